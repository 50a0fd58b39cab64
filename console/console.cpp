// The console API: the virtual screen and the backend chosen at start.
#include "console/console.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "console/console_state.h"
#include "console/glyphs.h"
#include "console/input.h"
#include "console/observer.h"
#include "console/restore.h"
#include "console/screen_log.h"
#include "console/signals.h"
#include "console/stream_backend.h"
#include "console/terminal_backend.h"
#include "runtime/cp866.h"
#include "runtime/generator.h"
#include "runtime/messages.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"

namespace Console {

namespace State {
ScreenModel::Screen Model;
bool TerminalOut = false;
bool Graphics = false;
GraphicsHooks Hooks;
}  // namespace State

using namespace State;

namespace {

constexpr uint16_t NormalShape = 0x0607;
constexpr uint16_t HiddenBit = 0x2000;  // as on DOS: start line bit 5 hides the cursor

bool Started = false;
bool Finished = false;
bool OwnsTerminal = false;  // raw mode was set on a terminal that is also the output
// Since the last key: the program placed text itself, and cleared the screen (for the record).
bool PlacedSinceKey = false, ClearedSinceKey = false;
uint16_t Shape = NormalShape;
int WakePipe[2] = {-1, -1};
termios RawModes{};
std::array<uint8_t, 128> HighBytes{};
// Set before main, so it must not wait for this file's dynamic initialisation.
constinit Observer Watch;
Terminal::Size Least{0, 0};

// Sends what the screen shows: the terminal is updated, the stream flushed.
void Present(bool force) {
  if (!TerminalOut)
    StreamBackend::Flush();
  else if (!Graphics)
    TerminalBackend::Update(Model, CursorVisible(), force);
}

void BeforeWait() {
  if (Graphics) {
    if (Hooks.BeforeWait) Hooks.BeforeWait();
    if (!TerminalOut) StreamBackend::Flush();
    ScreenLog::LogGraphics();
    if (Watch.BeforeWait) Watch.BeforeWait();
    return;
  }
  Present(true);
  ScreenLog::LogScreen(Model);
  if (Watch.BeforeWait) Watch.BeforeWait();
}

// A window smaller than the program needs shows a line saying so in place of the screen or
// the picture, and no key is taken until it has grown, so nothing is typed into a screen that
// cannot be seen. What is typed meanwhile stays unread, in order, for the screen drawn whole
// again: type-ahead is kept as everywhere else, and a key read blind would act on a screen
// unseen.
bool MustHold() {
  if (!TerminalOut || !TerminalBackend::TooSmall()) return false;
  if (Graphics && Hooks.Hide) Hooks.Hide();
  TerminalBackend::ShowSizeNote(!Graphics);
  return true;
}

void OnWake() {
  if (!TerminalOut) return;
  if (!Graphics)
    TerminalBackend::Update(Model, CursorVisible(), true);
  else if (!MustHold() && Hooks.Redraw)  // a picture too waits for the window to grow
    Hooks.Redraw();
}

void Finish() {
  if (Finished) return;
  Finished = true;
  if (!TerminalOut) {
    StreamBackend::Flush();
    Restore::Run();
    return;
  }
  // After the graphics prefix the terminal's cursor and colours are not known.
  TerminalBackend::Forget();
  Restore::RunWith(Graphics ? std::string() : TerminalBackend::FinalUpdate(Model, CursorVisible()));
  Messages::SetWarningHolder(nullptr);
}

[[noreturn]] void EndOfInput(bool hungUp) {
  if (Watch.EndOfInput) Watch.EndOfInput();
  if (hungUp) Restore::MarkHungUp();
  if (hungUp && isatty(STDERR_FILENO)) RunTime::Halt(1);
  RunTime::HaltWithMessage(Messages::Line("стандартный ввод кончился"_cp866).c_str(), 1);
}

void ErrorWriter(const char* cp866Text) {
  // The message belongs on the text screen, which the restore brings back.
  Graphics = false;
  WriteLn(cp866Text);
}

void ScreenWriter(std::string_view cp866) {
  Write(cp866);
}

void FollowCursor() {
  if (TerminalOut && !TerminalBackend::LineMode()) TerminalBackend::FollowUp(Model.Y);
}

// The first call that places text itself ends the terminal's line mode.
void Place() {
  Start();
  PlacedSinceKey = true;
  if (TerminalOut && TerminalBackend::LineMode()) TerminalBackend::TakeOver();
}

// An observer may keep the text screen as the program shows it when it takes a key.
void ShowScreenAtKey() {
  if (!Graphics && Watch.ScreenAtKey) Watch.ScreenAtKey(PlacedSinceKey, ClearedSinceKey);
  PlacedSinceKey = ClearedSinceKey = false;
}

void SetRawMode() {
  termios saved{};
  if (!isatty(STDIN_FILENO) || tcgetpgrp(STDIN_FILENO) != getpgrp() ||
      tcgetattr(STDIN_FILENO, &saved) != 0)
    return;
  Restore::SaveModes(STDIN_FILENO, saved);
  RawModes = saved;
  // No echo, no line editing, no flow control, CR as typed; signals stay.
  RawModes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  RawModes.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
  RawModes.c_cc[VMIN] = 1;
  RawModes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &RawModes);
  OwnsTerminal = TerminalOut;
}

// Only someone typing at the terminal waits for a larger window; a replay goes on.
void ApplyLeastSize() {
  if (TerminalOut && isatty(STDIN_FILENO)) TerminalBackend::SetLeastSize(Least.Columns, Least.Rows);
}

}  // namespace

bool State::CursorVisible() {
  return !(Shape & HiddenBit);
}

void Start() {
  if (Started) return;
  Started = true;
  TerminalOut = isatty(STDOUT_FILENO);
  const bool terminalIn = isatty(STDIN_FILENO);

  KeyDecoder::Options options;
  const std::string codeset = Cp866::LocaleCodeset();
  options.Utf8 = Glyphs::IsUtf8(codeset);
  if (!options.Utf8) {
    HighBytes = Glyphs::InputTable(codeset);
    options.HighBytes = &HighBytes;
  }
  SetRawMode();
  if (Restore::Saved() && RawModes.c_cc[VERASE] != _POSIX_VDISABLE)
    options.Erase = RawModes.c_cc[VERASE];
  if (pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) != 0) WakePipe[0] = WakePipe[1] = -1;
  Input::Configure(STDIN_FILENO, terminalIn, options, WakePipe[0],
                   {BeforeWait, OnWake, EndOfInput, MustHold});
  if (TerminalOut) TerminalBackend::Start();
  ApplyLeastSize();
  // An observer is told of an ending signal even when no terminal is to be given back.
  if (TerminalOut || Restore::Saved() || Watch.Signal)
    Signals::Install(WakePipe[1], Restore::Saved() ? &RawModes : nullptr, Watch.Signal);

  // A warning written while the screen is on the terminal would land in its middle: it waits
  // until the terminal is given back.
  if (TerminalOut && isatty(STDERR_FILENO)) Messages::SetWarningHolder(Restore::HoldNote);
  RunTime::SetErrorWriter(ErrorWriter);
  RunTime::AddExitHook(Finish);
  std::atexit(Finish);
  SetScreenWriter(ScreenWriter);
  ScreenLog::Open();
  Generator::CheckClockSetting();
}

namespace {
// Text placed elsewhere than after what was written last does not continue it.
void TellIfMoved(int x, int y) {
  if ((Model.X != x || Model.Y != y) && Watch.Moved) Watch.Moved();
}
}  // namespace

void ClrScr() {
  Place();
  ClearedSinceKey = true;
  ScreenModel::ClrScr(Model);
  if (Watch.Moved) Watch.Moved();
  FollowCursor();
}

void ClrEol() {
  Place();
  ScreenModel::ClrEol(Model);
}

void GotoXY(int x, int y) {
  Place();
  const int wasX = Model.X, wasY = Model.Y;
  ScreenModel::GotoXY(Model, x, y);
  TellIfMoved(wasX, wasY);
  FollowCursor();
}

int WhereX() {
  Start();
  return ScreenModel::WhereX(Model);
}

int WhereY() {
  Start();
  return ScreenModel::WhereY(Model);
}

void Window(int x1, int y1, int x2, int y2) {
  Place();
  const int wasX = Model.X, wasY = Model.Y;
  ScreenModel::Window(Model, x1, y1, x2, y2);
  TellIfMoved(wasX, wasY);
  FollowCursor();
}

void TextAttr(uint8_t attr) {
  Start();
  Model.Attr = attr;
}

uint8_t GetTextAttr() {
  Start();
  return Model.Attr;
}

void TextColor(int color) {
  TextAttr(static_cast<uint8_t>((GetTextAttr() & 0x70) | (color & 0x8F)));
}
void TextBackground(int color) {
  TextAttr(static_cast<uint8_t>((GetTextAttr() & 0x8F) | ((color & 7) << 4)));
}
void NormVideo() {
  TextAttr(7);
}
void HighVideo() {
  TextAttr(GetTextAttr() | 8);
}
void LowVideo() {
  TextAttr(GetTextAttr() & ~8);
}

void Write(std::string_view cp866) {
  Start();
  if (Graphics) {
    if (Hooks.Write) Hooks.Write(cp866);
    return;
  }
  if (Watch.Written) Watch.Written(cp866);
  if (!TerminalOut) {
    ScreenModel::Write(Model, cp866);
    StreamBackend::Write(cp866);
    return;
  }
  const bool lineMode = TerminalBackend::LineMode();
  for (char ch : cp866) {
    const auto c = static_cast<uint8_t>(ch);
    const ScreenModel::WriteEffect effect = ScreenModel::WriteChar(Model, c);
    if (lineMode)
      TerminalBackend::LineWrite(effect, c, Model.Attr);
    else if (effect == ScreenModel::WriteEffect::Bell)
      TerminalBackend::Bell();
    else
      TerminalBackend::FollowUp(Model.Y);
  }
  // Updates are held back while text pours out, but a finished line is sent at once: it may be
  // the last one before a long computation ("a series of trials is running").
  TerminalBackend::Update(Model, CursorVisible(), cp866.find('\n') != std::string_view::npos);
}

void WriteLn(std::string_view cp866) {
  Write(cp866);
  Write("\r\n");
}

char ReadKey() {
  Start();
  Input::WaitForKey();
  const uint8_t key = Input::TakeKey();
  ShowScreenAtKey();
  if (Watch.KeyTaken) Watch.KeyTaken(key);
  return static_cast<char>(key);
}

bool KeyPressed() {
  Start();
  if (TerminalOut && !Graphics) TerminalBackend::Update(Model, CursorVisible(), false);
  if (MustHold()) return false;
  // A key already queued answers by itself, in a replay too; only the other answers are kept.
  if (Input::HaveKey()) return true;
  const bool waiting = Input::KeyPressed();
  if (Watch.KeyWaiting) Watch.KeyWaiting(waiting);
  return waiting;
}

void WaitKey() {
  Start();
  Input::WaitForKey();
}

void Delay(int milliseconds) {
  Start();
  // Nobody watches a stream: the pause would only slow scripts down.
  if (!TerminalOut || milliseconds <= 0) return;
  Present(true);
  timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

void Beep() {
  Start();
  if (!TerminalOut) return;
  TerminalBackend::Bell();
  Present(true);
}

void Tone(int /*hertz*/, int milliseconds) {
  Beep();
  Delay(milliseconds);
}

void CursorOff() {
  SetCursorShape(HiddenBit);
}
void CursorOn() {
  SetCursorShape(NormalShape);
}

uint16_t GetCursorShape() {
  Start();
  return Shape;
}

void SetCursorShape(uint16_t shape) {
  Start();
  Shape = shape;
}

Cell ReadCell(int x, int y) {
  Start();
  return ScreenModel::ReadCell(Model, x, y);
}

void WriteCell(int x, int y, Cell cell) {
  Place();
  ScreenModel::WriteCell(Model, x, y, cell);
}

void BeginGraphics(GraphicsHooks hooks) {
  Start();
  // The text screen is complete on the terminal before the kit takes it.
  if (TerminalOut && !Graphics) TerminalBackend::Update(Model, CursorVisible(), true);
  Hooks = std::move(hooks);
  Graphics = true;
}

void EndGraphics() {
  Start();
  if (!Graphics) return;
  Graphics = false;
  Hooks = {};
  if (TerminalOut) {
    TerminalBackend::Forget();
    TerminalBackend::Update(Model, CursorVisible(), true);
  }
}

void SetLeastSize(int columns, int rows) {
  Least = {columns, rows};
  if (Started) ApplyLeastSize();
}

bool InGraphics() {
  return Graphics;
}

void Observe(const Observer& observer) {
  Watch = observer;
}

void TakeKeysFrom(bool (*next)(uint8_t& code, uint8_t& scan), bool (*waiting)()) {
  Input::ReplayKeys(next, waiting);
}

const ScreenModel::Screen& CurrentScreen() {
  return Model;
}

}  // namespace Console
