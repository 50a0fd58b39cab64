// Graphics mode on the real console: entering and leaving it, the presenter chosen once, the
// picture saved, handed to the observer and shown before every wait for a key, and the kit's
// error stop.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/console.h"
#include "graphkit/kit_state.h"
#include "graphkit/picture_files.h"
#include "graphkit/png_image.h"
#include "graphsession/graphsession.h"
#include "graphsession/observer.h"
#include "graphsession/presenter.h"
#include "runtime/cp866.h"
#include "runtime/messages.h"
#include "runtime/run_error.h"

namespace GraphKit {

namespace {

using Present::Mode;

struct Session {
  bool Chosen = false;
  Mode Presenter = Mode::None;
  std::string Notice;    // a bad PROBLAB_GRAPHICS value, told on the picture
  bool Entered = false;  // the alternate screen is on
  std::string LastFrame;
  // What LastFrame shows, and for which terminal; none before a presenter draws one, so that
  // a run without pictures keeps no second framebuffer.
  std::optional<Picture> LastShown;
  Present::Geometry LastGeometry;
  bool PixelSizeAsked = false;
  int AskedWidth = 0, AskedHeight = 0;
  std::optional<PictureFiles> Saved;  // PROBLAB_PICTURES
  bool SaveFailureTold = false;
};

Session& Current() {
  static Session session;
  return session;
}

// "CSI 4 ; height ; width t" or "CSI 6 ; height ; width t", the replies to CSI 14 t and 16 t.
bool SizeReply(std::string_view reply, int kind, int& height, int& width) {
  const std::string head = "\x1b[" + std::to_string(kind) + ";";
  const size_t at = reply.find(head);
  if (at == std::string_view::npos) return false;
  return std::sscanf(std::string(reply.substr(at + head.size())).c_str(), "%d;%dt", &height,
                     &width) == 2 &&
         height > 0 && width > 0;
}

Present::Geometry TerminalGeometry() {
  Session& s = Current();
  const Console::Terminal::Size size = Console::Terminal::GetSize();
  Present::Geometry g{size.Columns, size.Rows, size.PixelWidth, size.PixelHeight,
                      Console::Terminal::Utf8() ? nullptr : &Console::Terminal::Glyphs()};
  if (g.PixelWidth > 0 && g.PixelHeight > 0) return g;
  if (!s.PixelSizeAsked) {
    s.PixelSizeAsked = true;
    auto ends = [](std::string_view r) { return r.find('t') != std::string_view::npos; };
    int h = 0, w = 0;
    if (SizeReply(Console::Terminal::Query("\x1b[14t", ends, 500), 4, h, w)) {  // window pixels
      s.AskedWidth = w;
      s.AskedHeight = h;
    } else if (SizeReply(Console::Terminal::Query("\x1b[16t", ends, 500), 6, h, w)) {  // cell
      s.AskedWidth = w * g.Columns;
      s.AskedHeight = h * g.Rows;
    }
  }
  // Unknown still: cells of 8 x 16 pixels, which the common terminals have or exceed.
  g.PixelWidth = s.AskedWidth > 0 ? s.AskedWidth : 8 * g.Columns;
  g.PixelHeight = s.AskedHeight > 0 ? s.AskedHeight : 16 * g.Rows;
  return g;
}

Mode ChoosePresenter() {
  Session& s = Current();
  const char* value = std::getenv("PROBLAB_GRAPHICS");
  auto setting = Present::ParseSetting(value);
  const bool terminal = isatty(STDOUT_FILENO) != 0;
  if (!setting) {
    s.Notice = Messages::Line("PROBLAB_GRAPHICS="_cp866, value,
                              ": не auto, sixel, kitty, text и не none; рисунки - текстом"_cp866);
    if (!terminal) Messages::Warn(s.Notice);
    setting = Present::Setting::Text;
  }
  if (!terminal) return Mode::None;
  switch (*setting) {
    case Present::Setting::None:
      return Mode::None;
    case Present::Setting::Text:
      return Mode::Text;
    case Present::Setting::Sixel:
      return Mode::Sixel;
    case Present::Setting::Kitty:
      return Mode::Kitty;
    case Present::Setting::Auto:
      break;
  }
  const char* term = std::getenv("TERM");
  if (!Console::Terminal::Owned() ||
      Present::SkipProbe(term != nullptr ? term : "", std::getenv("STY") != nullptr))
    return Mode::Text;
  const bool ssh = std::getenv("SSH_CONNECTION") != nullptr || std::getenv("SSH_TTY") != nullptr;
  return Present::ModeFromReply(Console::Terminal::Query(
      Present::ProbeRequest, Present::ProbeReplyComplete, Present::ProbeTimeoutMs(ssh)));
}

// The folder of PROBLAB_PICTURES is made when it is missing (one level, as mkdir does), with a
// line saying so: "PROBLAB_PICTURES=pictures problab lab3" then works in a fresh folder.
void MakePictureFolder(const char* dir) {
  struct stat st {};
  if (stat(dir, &st) == 0 || errno != ENOENT) return;
  if (mkdir(dir, 0777) == 0)
    Messages::Warn(Messages::Line("создан каталог для рисунков "_cp866, dir, ""));
}

// Why a picture was not saved: the system's words for a failed write (a missing folder among
// them), or a libpng that cannot be loaded.
std::string SaveFailure(const std::string& path, const PictureFiles::Taken& t) {
  if (t.Error != 0) return Messages::Line("не удается сохранить рисунок "_cp866, path, "", t.Error);
  if (!PngLibraryLoads())
    return Messages::Line("не удается сохранить рисунок "_cp866, path,
                          std::string(": не загружается библиотека "_cp866) + PngLibraryName());
  return Messages::Line("не удается сохранить рисунок "_cp866, path,
                        ": библиотека libpng не смогла его закодировать"_cp866);
}

void SavePicture() {
  Session& s = Current();
  const char* dir = std::getenv("PROBLAB_PICTURES");
  if (dir == nullptr || *dir == '\0') return;
  if (!s.Saved) {
    MakePictureFolder(dir);
    s.Saved.emplace(dir);
  }
  const PictureFiles::Taken t = s.Saved->Take(Screen().Pixels);
  if (t.Failed && !s.SaveFailureTold) {
    Messages::Warn(SaveFailure(std::string(dir) + "/" + t.Name, t));
    s.SaveFailureTold = true;
  }
}

void ShowPicture() {
  Session& s = Current();
  if (s.Presenter == Mode::None) return;
  if (!s.Entered) {
    Console::Terminal::SetRestorePrefix(Present::LeaveBytes(s.Presenter));
    Console::Terminal::WriteRaw(Present::EnterBytes(s.Presenter));
    s.Entered = true;
    s.LastFrame.clear();
  }
  // Encoding a picture takes milliseconds: a program that refuses each key of a pasted line
  // waits thousands of times in a row while the same picture is on the terminal.
  const Present::Geometry geometry = TerminalGeometry();
  if (!s.LastFrame.empty() && geometry == s.LastGeometry && s.LastShown && Screen() == *s.LastShown)
    return;
  std::string frame = Present::FrameBytes(s.Presenter, Screen(), geometry, s.Notice);
  s.LastShown = Screen();
  s.LastGeometry = geometry;
  if (frame == s.LastFrame) return;  // the same picture is on the terminal already
  Console::Terminal::WriteRaw(frame);
  s.LastFrame = std::move(frame);
}

void BeforeWait() {
  SavePicture();
  if (const PictureObserver tell = PicturesObserved()) tell(Screen());
  ShowPicture();
}

// After a resize the picture is drawn for the new size; after Ctrl-Z and fg the terminal was
// given back (the alternate screen left), so it is entered again.
void Redraw() {
  Session& s = Current();
  if (!s.Entered) return;
  s.Entered = false;
  ShowPicture();
}

// The window is too small for the picture: it is taken off, once, and drawn anew when the
// window has grown.
void HidePicture() {
  Session& s = Current();
  if (!s.Entered || s.LastFrame.empty()) return;
  Console::Terminal::WriteRaw(Present::HideBytes(s.Presenter));
  s.LastFrame.clear();
}

void LeavePicture() {
  Session& s = Current();
  if (s.Entered) {
    Console::Terminal::WriteRaw(Present::LeaveBytes(s.Presenter));
    Console::Terminal::SetRestorePrefix({});
    s.Entered = false;
  }
  Console::EndGraphics();
}

void ErrorStop(int error, int procedure) {
  LeavePicture();
  Console::Window(1, 1, 80, 25);
  Console::GotoXY(1, 24);
  Console::Write(Kit::ErrorReport(error, procedure));
  Console::ClrEol();
  Console::GotoXY(1, 25);
  Console::Write(Kit::ErrorText(error));
  Console::ClrEol();
  RunTime::Halt(1);
}

void ConsoleWrite(std::string_view cp866) {
  Console::Write(cp866);
}

}  // namespace

void InitGraphic() {
  Session& s = Current();
  if (!s.Chosen) {
    Console::Start();
    s.Presenter = ChoosePresenter();
    s.Chosen = true;
  }
  Kit::Reset();
  Kit::SetHost({ErrorStop, ConsoleWrite});
  if (!Console::InGraphics())
    Console::BeginGraphics(
        {[](std::string_view text) { Kit::WriteAtCursor(text); }, BeforeWait, Redraw, HidePicture});
}

void LeaveGraphic() {
  if (Console::InGraphics()) LeavePicture();
}

}  // namespace GraphKit
