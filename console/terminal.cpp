// The real terminal for the presenters of the graphics kit.
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/console.h"
#include "console/console_state.h"
#include "console/glyphs.h"
#include "console/input.h"
#include "console/restore.h"
#include "console/terminal_backend.h"
#include "runtime/cp866.h"

namespace Console::Terminal {

bool Shows() {
  Start();
  return State::TerminalOut;
}

// A background job's process group differs from the terminal's foreground group, so it gets false
// and Query sends nothing.
bool Owned() {
  Start();
  return State::TerminalOut && isatty(STDIN_FILENO) && Restore::Saved() &&
         tcgetpgrp(STDOUT_FILENO) == getpgrp();
}

// Worked out once, at the first call; a later locale change is not seen.
bool Utf8() {
  static const bool utf8 = Glyphs::IsUtf8(Cp866::LocaleCodeset());
  return utf8;
}

const std::array<std::string, 256>& Glyphs() {
  return Glyphs::Locale();
}

// When ioctl fails or reports a zero row or column count, the default-constructed Size is
// returned.
Size GetSize() {
  Size size;
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    size.Columns = ws.ws_col;
    size.Rows = ws.ws_row;
    size.PixelWidth = ws.ws_xpixel;
    size.PixelHeight = ws.ws_ypixel;
  }
  return size;
}

// Waiting text goes out first to keep the output in order; Forget then makes the next update set
// cursor and colours afresh.
void WriteRaw(std::string_view bytes) {
  Start();
  if (!State::TerminalOut) return;
  TerminalBackend::FlushPending();
  TerminalBackend::WriteAll(bytes);
  TerminalBackend::Forget();
}

// Returns an empty string when the terminal is not owned. Forget is not called here, so a request
// must leave cursor and colours as they were.
std::string Query(std::string_view request, const std::function<bool(std::string_view)>& complete,
                  int timeoutMs) {
  if (!Owned()) return {};
  TerminalBackend::FlushPending();
  TerminalBackend::WriteAll(request);
  return Input::CollectReply(complete, timeoutMs);
}

void SetRestorePrefix(std::string bytes) {
  Start();
  Restore::SetPrefix(bytes);
}

}  // namespace Console::Terminal
