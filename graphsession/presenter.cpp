#include "graphsession/presenter.h"

#include <algorithm>
#include <cstring>

#include "graphkit/png_image.h"
#include "graphkit/render.h"
#include "graphsession/encoders.h"
#include "graphsession/text_picture.h"

namespace GraphKit::Present {

namespace {

constexpr int KittyImage = 1;

// Parameters of the DA1 reply ESC [ ? p1 ; p2 ... c, when the reply holds one.
std::optional<std::vector<int>> DeviceAttributes(std::string_view reply) {
  const size_t at = reply.find("\x1b[?");
  if (at == std::string_view::npos) return std::nullopt;
  std::vector<int> params;
  int value = -1;
  for (size_t i = at + 3; i < reply.size(); ++i) {
    const char c = reply[i];
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
      if (value > 100000) value = 100000;
    } else if (c == ';' || c == 'c') {
      params.push_back(value);
      value = -1;
      if (c == 'c') return params;
    } else {
      return DeviceAttributes(reply.substr(i));
    }
  }
  return std::nullopt;
}

// The image's size in the text area: the largest 4:3 frame, keeping one text row free below it
// so that nothing scrolls. Only whole cells count: xterm's pixel size includes its inner
// border, which is no place for the image. xterm scrolls a sixel image whose last band of 6
// pixel rows ends within 12 pixels of the bottom, and the bands are whole, so a sixel height
// is a multiple of 6 that stays clear of those rows too.
void PictureSize(Mode m, const Geometry& g, int& width, int& height) {
  const int columns = std::max(1, g.Columns), rows = std::max(1, g.Rows);
  const int cellWidth = g.PixelWidth / columns, cellHeight = g.PixelHeight / rows;
  int areaHeight = cellHeight * (rows - 1);
  if (m == Mode::Sixel) {
    areaHeight = std::min(areaHeight, cellHeight * rows - 12);
    areaHeight -= areaHeight % 6;
  }
  Encode::PixelSize(cellWidth * columns, areaHeight, width, height);
}

// The cells that a kitty image fills: whole rows within the frame, and the columns that come
// nearest to 4:3 with them.
struct CellSize {
  int Columns = 0, Rows = 0;
  int CellWidth = 1, CellHeight = 1;  // pixels
};
CellSize KittyCells(const Geometry& g) {
  const int columns = std::max(1, g.Columns), rows = std::max(1, g.Rows);
  const int cellWidth = std::max(1, g.PixelWidth / columns);
  const int cellHeight = std::max(1, g.PixelHeight / rows);
  int width, height;
  PictureSize(Mode::Kitty, g, width, height);
  const int down = std::clamp(height / cellHeight, 1, std::max(1, rows - 1));
  const int across =
      std::clamp((down * cellHeight * 4 / 3 + cellWidth / 2) / cellWidth, 1, columns);
  return {across, down, cellWidth, cellHeight};
}

}  // namespace

std::optional<Setting> ParseSetting(const char* value) {
  if (value == nullptr || *value == '\0' || std::strcmp(value, "auto") == 0) return Setting::Auto;
  if (std::strcmp(value, "none") == 0) return Setting::None;
  if (std::strcmp(value, "text") == 0) return Setting::Text;
  if (std::strcmp(value, "sixel") == 0) return Setting::Sixel;
  if (std::strcmp(value, "kitty") == 0) return Setting::Kitty;
  return std::nullopt;
}

bool ProbeReplyComplete(std::string_view reply) {
  return DeviceAttributes(reply).has_value();
}

Mode ModeFromReply(std::string_view reply) {
  if (reply.find("\x1b_Gi=31;OK") != std::string_view::npos) return Mode::Kitty;
  const auto attributes = DeviceAttributes(reply);
  if (attributes && std::find(attributes->begin(), attributes->end(), 4) != attributes->end())
    return Mode::Sixel;
  return Mode::Text;
}

bool SkipProbe(std::string_view term, bool insideScreen) {
  // Emacs's terminal emulators show unknown sequences as text.
  static constexpr std::string_view Echoing[] = {"eterm", "eterm-color", "emacs"};
  if (insideScreen || term.empty() || term == "dumb" || term == "linux" ||
      term.starts_with("screen"))
    return true;
  return std::find(std::begin(Echoing), std::end(Echoing), term) != std::end(Echoing);
}

int ProbeTimeoutMs(bool overSsh) {
  return overSsh ? 2500 : 1000;
}

Mode ProbeScripted(const std::vector<Arrival>& arrivals, int timeoutMs) {
  std::string reply;
  for (const Arrival& a : arrivals) {
    if (a.AtMs > timeoutMs) break;
    reply += a.Bytes;
    if (ProbeReplyComplete(reply)) break;
  }
  return ModeFromReply(reply);
}

std::string EnterBytes(Mode m) {
  if (m == Mode::None) return {};
  return "\x1b[?1049h\x1b[?25l";  // alternate screen on; cursor off (DECTCEM)
}

std::string LeaveBytes(Mode m) {
  if (m == Mode::None) return {};
  return HideBytes(m) +
         "\x1b[0m\x1b[2J\x1b[?1049l\x1b[?25h";  // SGR 0, ED 2, alternate screen off, cursor on
}

std::string HideBytes(Mode m) {
  return m == Mode::Kitty ? Encode::KittyDelete(KittyImage) : std::string();
}

namespace {

// Text in the terminal's codeset cut to a number of characters: in UTF-8 a character is its
// first byte and the continuation bytes after it.
std::string_view CutToColumns(std::string_view text, int columns, bool utf8) {
  std::size_t end = 0;
  for (int n = 0; end < text.size(); ++end) {
    const bool starts = !utf8 || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
    if (starts && n++ == columns) break;
  }
  return text.substr(0, end);
}

}  // namespace

std::string FrameBytes(Mode m, const Picture& p, const Geometry& g, std::string_view notice) {
  switch (m) {
    case Mode::None:
      return {};
    case Mode::Text: {
      int cols, rows;
      Encode::BrailleSize(g.Columns, g.Rows - (notice.empty() ? 0 : 1), cols, rows);
      std::string out = "\x1b[0m\x1b[2J" + Encode::Braille(p, cols, rows, g.Glyphs);  // SGR 0, ED 2
      if (!notice.empty())  // cut short of the last column, so that the screen never scrolls
        out += "\x1b[" + std::to_string(g.Rows) + ";1H" +
               std::string(CutToColumns(notice, std::max(0, g.Columns - 1), g.Glyphs == nullptr));
      return out;
    }
    case Mode::Sixel: {
      int w, h;
      PictureSize(m, g, w, h);
      // Black behind the picture (SGR 40, ED 2), then the image at the top-left (CUP).
      return "\x1b[0;40m\x1b[2J\x1b[H" + Encode::Sixel(Render::AtSize(p, w, h));
    }
    case Mode::Kitty: {
      // Drawn at the pixel size of the cells it fills, so that the terminal never resamples it.
      const CellSize cells = KittyCells(g);
      const Bitmap image =
          Render::AtSize(p, cells.Columns * cells.CellWidth, cells.Rows * cells.CellHeight);
      return Encode::KittyDelete(KittyImage) + "\x1b[0;40m\x1b[2J\x1b[H" +
             Encode::KittyShow(EncodePng(image), KittyImage, cells.Columns, cells.Rows);
    }
  }
  return {};
}

}  // namespace GraphKit::Present
