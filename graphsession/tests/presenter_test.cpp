// The presenters' bytes: sixel decoded back, the kitty sequence, the braille picture, the
// probe over scripted replies, and PNG images read back with libpng.
#include "graphsession/presenter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphkit/graphkit.h"
#include "graphkit/kit_state.h"
#include "graphkit/png_image.h"
#include "graphkit/render.h"
#include "graphkit/tests/sample_pictures.h"
#include "graphsession/encoders.h"
#include "graphsession/text_picture.h"
#include "testsupport/png_file.h"
#include "testsupport/scratch_dir.h"

namespace GraphKit {
namespace {

using ProgramRun::ReadPng;

// A small sixel reader: the raster size, colour selections, repeats, "$" and "-".
Bitmap DecodeSixel(const std::string& s, int& registers, bool& transparent) {
  EXPECT_EQ(s.rfind("\x1bP", 0), 0u);
  const size_t q = s.find('q');
  transparent = s.substr(2, q - 2) == "0;1;0";
  size_t i = q + 1;
  int pan, pad, w = 0, h = 0;
  EXPECT_EQ(std::sscanf(s.c_str() + i, "\"%d;%d;%d;%d", &pan, &pad, &w, &h), 4);
  Bitmap b(w, h);
  i = s.find_first_of("#!-$?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
                      s.find(';', s.find(';', s.find(';', i) + 1) + 1) + 1);
  registers = 0;
  int x = 0, band = 0;
  auto number = [&] {
    int v = 0;
    while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    return v;
  };
  while (i < s.size() && s[i] != '\x1b') {
    const char c = s[i];
    if (c == '#') {
      ++i;
      number();
      if (s[i] == ';') {  // a colour definition: #n;2;r;g;b
        ++registers;
        while (s[i] == ';') {
          ++i;
          number();
        }
      }
    } else if (c == '-') {
      ++band;
      x = 0;
      ++i;
    } else if (c == '$') {
      x = 0;
      ++i;
    } else {
      int repeat = 1;
      if (c == '!') {
        ++i;
        repeat = number();
      }
      const int bits = s[i++] - 63;
      for (int r = 0; r < repeat; ++r, ++x)
        for (int k = 0; k < 6; ++k)
          if (bits & (1 << k)) b.Set(x, band * 6 + k, true);
    }
  }
  return b;
}

TEST(Sixel, DecodesBackToTheSameImage) {
  Kit::Reset();
  Samples::DeviationChart();
  const Bitmap chart = Encode::Resample(Screen().Pixels, 640, 480);
  const Bitmap tiny = [] {
    Bitmap b(7, 8);  // a lit pixel at the end of a band, and a last band of two rows
    b.Set(6, 0, true);
    b.Set(0, 7, true);
    return b;
  }();
  for (const Bitmap* b : {&chart, &tiny}) {
    const std::string sixel = Encode::Sixel(*b);
    int registers = 0;
    bool transparent = false;
    EXPECT_TRUE(Bitmap(DecodeSixel(sixel, registers, transparent)) == *b);
    EXPECT_EQ(registers, 1);
    EXPECT_EQ(std::count(sixel.begin(), sixel.end(), '#'), 2);  // defined, then selected once
    EXPECT_TRUE(transparent);
    // No empty sixels at the end of a band.
    EXPECT_EQ(sixel.find("?-"), std::string::npos);
    EXPECT_EQ(sixel.find("?\x1b\\"), std::string::npos);
  }
  EXPECT_NE(Encode::Sixel(chart).find('!'), std::string::npos);  // long runs are coded
  // An empty image is the header and the bands' separators only.
  EXPECT_EQ(Encode::Sixel(Bitmap(10, 12)), "\x1bP0;1;0q\"1;1;10;12#0;2;100;100;100#0-\x1b\\");
}

std::string FromBase64(const std::string& s) {
  std::string out;
  uint32_t v = 0;
  int bits = 0;
  for (char c : s) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (c == '=') break;
    v = (v << 6) | static_cast<uint32_t>(std::strchr(digits, c) - digits);
    if ((bits += 6) >= 8) out += static_cast<char>((v >> (bits -= 8)) & 0xFF);
  }
  return out;
}

TEST(Kitty, ThePngInQuietChunks) {
  std::string payload;
  for (int i = 0; i < 7000; ++i) payload += static_cast<char>(i * 7);
  const std::string seq = Encode::KittyShow(payload, 1);
  std::vector<std::string> controls, data;
  for (size_t at = 0; at < seq.size();) {
    ASSERT_EQ(seq.compare(at, 3, "\x1b_G"), 0);
    const size_t semi = seq.find(';', at), end = seq.find("\x1b\\", at);
    controls.push_back(seq.substr(at + 3, semi - at - 3));
    data.push_back(seq.substr(semi + 1, end - semi - 1));
    at = end + 2;
  }
  ASSERT_EQ(controls.size(), 3u);  // 3072 + 3072 + 856 bytes
  EXPECT_EQ(controls[0], "a=T,f=100,i=1,C=1,q=2,m=1");
  EXPECT_EQ(controls[1], "q=2,m=1");
  EXPECT_EQ(controls[2], "q=2,m=0");
  std::string joined;
  for (const std::string& d : data) {
    EXPECT_LE(d.size(), 4096u);
    joined += FromBase64(d);
  }
  EXPECT_EQ(joined, payload);
  // Leaving deletes the image before the alternate screen is left.
  const std::string leave = Present::LeaveBytes(Present::Mode::Kitty);
  EXPECT_EQ(leave.find("\x1b_Ga=d,d=I,i=1,q=2\x1b\\"), 0u);
  EXPECT_NE(leave.find("\x1b[?1049l"), std::string::npos);
  // Under the line of a window too small no kitty image stands; a cleared screen takes the
  // others.
  EXPECT_EQ(Present::HideBytes(Present::Mode::Kitty), "\x1b_Ga=d,d=I,i=1,q=2\x1b\\");
  EXPECT_EQ(Present::HideBytes(Present::Mode::Sixel), "");
  EXPECT_EQ(Present::HideBytes(Present::Mode::Text), "");
}

TEST(Png, SavedOneBitWhiteOnBlackAndReadBack) {
  Kit::Reset();
  Samples::ApproximationPlot();
  const ProgramRun::ScratchDir dir;
  const std::string path = (dir / "picture.png").string();
  ASSERT_TRUE(SavePng(Screen().Pixels, path));
  const std::string data = ProgramRun::ReadAll(path);
  int depth = 0, colourType = -1;
  const Bitmap back = ReadPng(data, depth, colourType);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(colourType, PNG_COLOR_TYPE_GRAY);
  EXPECT_EQ(back.Width, 640);
  EXPECT_EQ(back.Height, 200);
  EXPECT_TRUE(back == Screen().Pixels);
  // The kit's own reader, which a replay compares pictures with, gives the same bitmap.
  Bitmap decoded;
  EXPECT_TRUE(DecodePng(data, decoded));
  EXPECT_TRUE(decoded == Screen().Pixels);
  EXPECT_FALSE(DecodePng(data.substr(0, 40), decoded));
  EXPECT_FALSE(DecodePng("not a picture", decoded));
  EXPECT_FALSE(SavePng(Screen().Pixels, "/nonexistent-folder/picture-001.png"));
}

TEST(Braille, DotsOfEachPositionAndOnePixelLinesSurvive) {
  Picture p;
  // With 320 x 200 cells... one cell per 2 x 4 pixels: 320 x 50 cells gives dots = pixels.
  const int dx[8] = {0, 0, 0, 1, 1, 1, 0, 1}, dy[8] = {0, 1, 2, 0, 1, 2, 3, 3};
  for (int k = 0; k < 8; ++k) {
    p.Clear();
    p.Pixels.Set(dx[k], dy[k], true);
    const std::string out = Encode::Braille(p, 320, 50);
    const char32_t u = 0x2800 + (1u << k);
    const std::string cell = {static_cast<char>(0xE0 | (u >> 12)),
                              static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (u & 0x3F))};
    EXPECT_EQ(out.substr(0, 6 + 3), "\x1b[1;1H" + cell) << k;
  }
  // A one-pixel line through a picture shrunk five times across and twice down.
  p.Clear();
  for (int x = 0; x < 640; ++x) p.Pixels.Set(x, 101, true);
  const std::string out = Encode::Braille(p, 64, 25);
  const size_t row = out.find("\x1b[13;1H");
  ASSERT_NE(row, std::string::npos);
  const std::string line = out.substr(row + 7, out.find("\x1b[", row + 1) - row - 7);
  EXPECT_EQ(line.size(), 64u * 3);  // every cell has a dot
  EXPECT_EQ(line.find(' '), std::string::npos);
}

TEST(Braille, TextIsWrittenAsCharactersNearItsCells) {
  Kit::Reset();
  DrawLine(0, 100, 639, 100);
  DrawText(320, 98, 1, "AB C");  // over the line: moved off it
  DrawText(630, 0, 1, "EDGE");   // would run off the right: moved left
  DrawText(200, 150, 1, "-5");   // apart in pixels, but one cell wide each: "5" would
  DrawText(212, 150, 1, "5");    // go into the cell of "-5"'s "5"
  GotoXY(1, 25);
  Kit::WriteAtCursor(
      "\x8b"
      "ok");  // standard output, Cyrillic El
  const std::string out = Encode::Braille(Screen(), 64, 25);
  auto row = [&](int r) {
    const std::string cup = "\x1b[" + std::to_string(r) + ";1H";
    const size_t at = out.find(cup) + cup.size();
    return out.substr(at, out.find("\x1b[", at) - at);
  };
  // The line (y 100: dot 50 of 100, row 12 counted from 0) keeps a dot in every cell, also
  // where the text was; the text goes to a row beside it, from column 320 * 64 / 640 = 32, with
  // the blank that keeps it from whatever is drawn after it.
  EXPECT_EQ(row(13).size(), 64u * 3);
  EXPECT_EQ(row(13).find(' '), std::string::npos);
  EXPECT_TRUE(row(12) == std::string(32, ' ') + "AB C " ||
              row(14) == std::string(32, ' ') + "AB C ")
      << row(12) << "|" << row(14);
  EXPECT_EQ(row(1).substr(row(1).size() - 4), "EDGE");
  // y 150..155 is row 153 * 25 / 200 = 19 (20 counted from 1): "-5" from column 20; the "5"
  // beside it with a blank between, or on a row of its own.
  EXPECT_EQ(row(20).find("-5"), 20u);
  EXPECT_EQ(row(20).find("-55"), std::string::npos);
  EXPECT_TRUE(row(20).find("-5 5") == 20 || row(19).find('5') != std::string::npos ||
              row(21).find('5') != std::string::npos)
      << row(19) << "|" << row(20) << "|" << row(21);
  EXPECT_EQ(row(25).rfind("Лok", 0), 0u);
}

// A single-byte codeset has no braille: half blocks and the codeset's glyphs, here a table
// that shows each CP866 byte as its number.
TEST(Braille, HalfBlocksAndTheCodesetsGlyphsWithoutUtf8) {
  std::array<std::string, 256> glyphs;
  for (int b = 0; b < 256; ++b) glyphs[b] = "{" + std::to_string(b) + "}";
  glyphs[' '] = " ";
  struct Case {
    bool Upper, Lower;
    std::string Cell;
  };
  // 640 x 100 cells of 1 x 2 dots: a dot is a pixel.
  for (const Case& c :
       {Case{true, false, "{223}"}, Case{false, true, "{220}"}, Case{true, true, "{219}"}}) {
    Picture p;
    p.Pixels.Set(0, 0, c.Upper);
    p.Pixels.Set(0, 1, c.Lower);
    EXPECT_EQ(Encode::Braille(p, 640, 100, &glyphs).substr(0, 6 + c.Cell.size()),
              "\x1b[1;1H" + c.Cell);
  }
  Kit::Reset();
  GotoXY(1, 25);
  Kit::WriteAtCursor(
      "\x8b"
      "ok");
  const std::string out = Encode::Braille(Screen(), 64, 25, &glyphs);
  EXPECT_NE(out.find("\x1b[25;1H{139}{111}{107}"), std::string::npos);
  EXPECT_EQ(out.find("\xe2"), std::string::npos);  // no UTF-8 braille anywhere
}

TEST(Probe, ChoosesFromTheScriptedReplies) {
  using Present::Arrival;
  using Present::Mode;
  const std::string kittyOk = "\x1b_Gi=31;OK\x1b\\";
  struct Case {
    const char* Name;
    std::vector<Arrival> Replies;
    Mode Expected;
  };
  const Case cases[] = {
      {"kitty", {{20, kittyOk + "\x1b[?62;22c"}}, Mode::Kitty},
      {"kitty and sixel", {{20, kittyOk}, {25, "\x1b[?62;4;22c"}}, Mode::Kitty},
      {"sixel", {{30, "\x1b[?62;4;6;22c"}}, Mode::Sixel},
      {"sixel, the reply in pieces", {{30, "\x1b[?6"}, {40, "2;4"}, {45, "c"}}, Mode::Sixel},
      {"attribute 4 last", {{5, "\x1b[?1;4c"}}, Mode::Sixel},
      {"no attribute 4 (only 14 and 44)", {{5, "\x1b[?64;14;44c"}}, Mode::Text},
      {"a kitty error reply", {{5, "\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?62c"}}, Mode::Text},
      {"silence", {}, Mode::Text},
      {"a late reply", {{1500, kittyOk + "\x1b[?62;4c"}}, Mode::Text},
      {"the kitty reply after the time-out", {{900, "\x1b[?62c"}, {1200, kittyOk}}, Mode::Text},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Present::ProbeScripted(c.Replies, 1000), c.Expected) << c.Name;
  EXPECT_EQ(Present::ProbeRequest.substr(Present::ProbeRequest.size() - 3), "\x1b[c");  // DA1 last
  EXPECT_GT(Present::ProbeTimeoutMs(true), Present::ProbeTimeoutMs(false));
  EXPECT_LE(Present::ProbeTimeoutMs(false), 1000);
}

TEST(Probe, TerminalsThatGetTextWithoutAQuery) {
  struct Case {
    const char* Term;
    bool InsideScreen;
    bool Skip;
  };
  const Case cases[] = {{"linux", false, true},         {"dumb", false, true},
                        {"screen", false, true},        {"screen.xterm-256color", false, true},
                        {"eterm-color", false, true},   {"", false, true},
                        {"xterm-256color", true, true}, {"xterm-256color", false, false},
                        {"xterm-kitty", false, false},  {"tmux-256color", false, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Present::SkipProbe(c.Term, c.InsideScreen), c.Skip)
        << c.Term << " " << c.InsideScreen;
}

TEST(Presenter, SettingsOfTheVariable) {
  using Present::Setting;
  EXPECT_EQ(Present::ParseSetting(nullptr), Setting::Auto);
  EXPECT_EQ(Present::ParseSetting(""), Setting::Auto);
  EXPECT_EQ(Present::ParseSetting("auto"), Setting::Auto);
  EXPECT_EQ(Present::ParseSetting("sixel"), Setting::Sixel);
  EXPECT_EQ(Present::ParseSetting("kitty"), Setting::Kitty);
  EXPECT_EQ(Present::ParseSetting("text"), Setting::Text);
  EXPECT_EQ(Present::ParseSetting("none"), Setting::None);
  EXPECT_EQ(Present::ParseSetting("Sixel"), std::nullopt);
  EXPECT_EQ(Present::ParseSetting("braille"), std::nullopt);
}

// The PNG inside a kitty frame, and the control keys of its first chunk.
std::string KittyPng(const std::string& frame, std::string& control) {
  const size_t at = frame.find("\x1b_Ga=T");
  if (at == std::string::npos) return {};
  control = frame.substr(at + 3, frame.find(';', at) - at - 3);
  std::string png;
  for (size_t k = at; k != std::string::npos; k = frame.find("\x1b_G", k + 1)) {
    const size_t semi = frame.find(';', k), end = frame.find("\x1b\\", k);
    png += FromBase64(frame.substr(semi + 1, end - semi - 1));
  }
  return png;
}

int ControlValue(const std::string& control, const std::string& key) {
  const size_t at = ("," + control).find("," + key + "=");
  return at == std::string::npos ? -1 : std::atoi(control.c_str() + at + key.size() + 1);
}

// The pixel presenters over the windows that students have: xterm with its default font (6 x 13
// cells, an inner border of 2 pixels each side in its reported size) and with the 9x18 font,
// kitty (no border in its report), and the 8 x 16 cells assumed when nothing is known; from
// 80 x 24 to 200 x 60, and a few small ones. The sixel image is the largest 4:3 frame that
// keeps the last row free and clear of the bottom 12 pixels (xterm scrolls a sixel image whose
// last band ends nearer), drawn at its own size; kitty gets the picture drawn at the pixel size
// of the cells to fill, and those cells.
TEST(Presenter, PixelFramesFillTheWindowAndNeverScroll) {
  Kit::Reset();
  Samples::ApproximationPlot();
  DrawLine(0, 199, 639, 199);
  DrawLine(639, 0, 639, 199);
  struct Case {
    const char* Terminal;
    int Columns, Rows, CellWidth, CellHeight, Border;
  };
  const Case cases[] = {{"xterm", 80, 24, 6, 13, 4},       {"xterm", 160, 50, 6, 13, 4},
                        {"xterm", 200, 60, 6, 13, 4},      {"xterm 9x18", 80, 24, 9, 18, 4},
                        {"xterm 9x18", 80, 25, 9, 18, 4},  {"xterm 9x18", 120, 40, 9, 18, 4},
                        {"xterm 9x18", 200, 60, 9, 18, 4}, {"kitty", 80, 24, 10, 21, 0},
                        {"kitty", 120, 36, 10, 21, 0},     {"kitty", 200, 60, 10, 21, 0},
                        {"unknown", 80, 24, 8, 16, 0},     {"small", 80, 10, 11, 22, 4},
                        {"narrow", 50, 50, 7, 14, 4},      {"tiny cells", 80, 24, 6, 10, 0}};
  for (const Case& c : cases) {
    const std::string name = std::string(c.Terminal) + " " + std::to_string(c.Columns) + "x" +
                             std::to_string(c.Rows) + " of " + std::to_string(c.CellWidth) + "x" +
                             std::to_string(c.CellHeight);
    const int textWidth = c.Columns * c.CellWidth, textHeight = c.Rows * c.CellHeight;
    const Present::Geometry g{c.Columns, c.Rows, textWidth + c.Border, textHeight + c.Border};

    const std::string frame = Present::FrameBytes(Present::Mode::Sixel, Screen(), g);
    int registers = 0;
    bool transparent = false;
    const Bitmap image = DecodeSixel(frame.substr(frame.find("\x1bP")), registers, transparent);
    const int bands = (image.Height + 5) / 6 * 6;
    const int limit = std::min(textHeight - c.CellHeight, textHeight - 12);
    EXPECT_EQ(image.Width, image.Height * 4 / 3) << name;
    EXPECT_LE(image.Width, textWidth) << name;
    EXPECT_LE(bands, limit) << name;  // the last row stays free, and xterm does not scroll
    // As large as that allows: the next size (6 rows, 8 columns more) would not fit.
    EXPECT_TRUE(image.Width + 8 > textWidth || bands + 6 > limit)
        << name << ": " << image.Width << "x" << image.Height;
    // Drawn at the frame's own size, not scaled; the lines on the screen's edges stay whole.
    EXPECT_TRUE(image == Render::AtSize(Screen(), image.Width, image.Height)) << name;
    for (int x = 0; x < image.Width; ++x) ASSERT_TRUE(image.Get(x, image.Height - 1)) << name;
    for (int y = 0; y < image.Height; ++y) ASSERT_TRUE(image.Get(image.Width - 1, y)) << name;

    std::string control;
    const std::string png =
        KittyPng(Present::FrameBytes(Present::Mode::Kitty, Screen(), g), control);
    int depth, colourType;
    const Bitmap shown = ReadPng(png, depth, colourType);
    const int across = ControlValue(control, "c"), down = ControlValue(control, "r");
    EXPECT_GE(across, 1) << name;
    EXPECT_LE(across, c.Columns) << name;
    EXPECT_GE(down, 1) << name;
    EXPECT_LE(down, c.Rows - 1) << name;
    // At the pixel size of the cells it fills, so that the terminal shows it as drawn.
    EXPECT_EQ(shown.Width, across * c.CellWidth) << name;
    EXPECT_EQ(shown.Height, down * c.CellHeight) << name;
    EXPECT_TRUE(shown == Render::AtSize(Screen(), shown.Width, shown.Height)) << name;
    // 4:3 within half a cell, and one row more would not fit.
    EXPECT_LE(std::abs(across * c.CellWidth * 3 - down * c.CellHeight * 4), 3 * c.CellWidth / 2 + 3)
        << name << ": " << across << "x" << down;
    EXPECT_TRUE(down + 1 > c.Rows - 1 || (down + 1) * c.CellHeight * 4 > 3 * textWidth)
        << name << ": " << across << "x" << down;
  }
  EXPECT_EQ(Present::EnterBytes(Present::Mode::Sixel).find("\x1b[?1049h"), 0u);
  EXPECT_NE(Present::LeaveBytes(Present::Mode::Text).find("\x1b[?1049l"), std::string::npos);
  EXPECT_EQ(Present::EnterBytes(Present::Mode::None), "");
  EXPECT_EQ(Present::FrameBytes(Present::Mode::None, Screen(), {}), "");
}

}  // namespace
}  // namespace GraphKit
