#include "console/renderer.h"

#include <algorithm>
#include <array>

namespace Console::Renderer {

namespace {

constexpr Cell Blank{' ', 7};

bool Same(const Cell& a, const Cell& b) {
  return a.Char == b.Char && a.Attr == b.Attr;
}
bool IsBlank(const Cell& c) {
  return Same(c, Blank);
}

void AppendNumber(std::string& out, int n) {
  out += std::to_string(n);
}

// CSI n <letter>, with n left out when it is 1.
void AppendCsi(std::string& out, int n, char letter) {
  out += "\x1b[";
  if (n != 1) AppendNumber(out, n);
  out += letter;
}

std::string BuildSgr(uint8_t attr) {
  if (attr == 7) return "\x1b[0m";
  if (attr == 15) return "\x1b[0;1m";
  if (attr == 112) return "\x1b[0;7m";
  // DOS colour order (blue, green, cyan, red, ...) to the ANSI order (red, green, yellow, ...).
  static constexpr std::array<int, 8> Ansi = {0, 4, 2, 6, 1, 5, 3, 7};
  const int fg = attr & 15, bg = (attr >> 4) & 7;
  std::string s = "\x1b[0";
  if (attr & 128) s += ";5";  // blink
  if (!(fg == 7 && bg == 0)) {
    s += ';';
    AppendNumber(s, (fg >= 8 ? 90 : 30) + Ansi[fg & 7]);
  }
  if (bg != 0) {
    s += ';';
    AppendNumber(s, 40 + Ansi[bg]);
  }
  s += 'm';
  return s;
}

void SetAttr(TermState& term, uint8_t attr, std::string& out) {
  if (term.Attr == attr) return;
  out += SgrFrom(term.Attr, attr);
  term.Attr = attr;
}

void PutCell(TermState& term, const Cell& c, const Glyphs::Table& glyphs, std::string& out) {
  SetAttr(term, c.Attr, out);
  out += glyphs[c.Char];
  // After the last column the terminal holds a pending wrap: treat the column as unknown, so
  // the next move is one that clears it.
  term.X = term.X + 1 >= term.Cols ? -1 : term.X + 1;
}

void Scroll(Frame& shown, const ScreenModel::ScrollHint& h, TermState& term, std::string& out) {
  const int top = std::max(h.Top, 0), bottom = std::min(h.Bottom, shown.Rows - 1);
  const int height = bottom - top + 1, n = h.Lines;
  if (height < 2 || n <= 0 || n >= height) return;  // nothing to keep: the diff draws it
  // Rows enter blank in the current colours: make them the default ones.
  SetAttr(term, 7, out);
  const bool region = !(top == 0 && bottom == term.Rows - 1);
  if (region) {
    // DECSTBM: the scrolling region; it sends the cursor home.
    out += "\x1b[";
    AppendNumber(out, top + 1);
    out += ';';
    AppendNumber(out, bottom + 1);
    out += 'r';
    term.X = term.Y = 0;
  }
  MoveTo(term, 0, bottom, out);
  out.append(n, '\n');  // a line feed at the region's bottom scrolls it
  term.X = -1;          // the line feed may or may not return the carriage
  if (region) {
    out += "\x1b[r";  // DECSTBM: the whole screen again; cursor home
    term.X = term.Y = 0;
  }
  const auto row = [&shown](int y) { return shown.Cells.begin() + y * shown.Cols; };
  std::copy(row(top + n), row(bottom + 1), row(top));
  std::fill(row(bottom + 1 - n), row(bottom + 1), Blank);
}

void Erase(Frame& shown, TermState& term, std::string& out) {
  SetAttr(term, 7, out);
  out += "\x1b[2J";  // ED: erase the whole display (the cursor stays)
  std::fill(shown.Cells.begin(), shown.Cells.end(), Blank);
  shown.Unknown = false;
}

void UpdateRow(Frame& shown, const Frame& wanted, int y, TermState& term,
               const Glyphs::Table& glyphs, std::string& out) {
  const int cols = wanted.Cols;
  int first = 0;
  while (first < cols && Same(shown.At(first, y), wanted.At(first, y))) ++first;
  if (first == cols) return;
  int last = cols - 1;
  while (Same(shown.At(last, y), wanted.At(last, y))) --last;

  // EL erases a blank tail at once when enough of it has to change.
  int tail = cols;
  while (tail > 0 && IsBlank(wanted.At(tail - 1, y))) --tail;
  const int eraseFrom = std::max(tail, first);
  int tailChanges = 0;
  for (int x = eraseFrom; x <= last; ++x) tailChanges += !Same(shown.At(x, y), wanted.At(x, y));
  const bool useErase = eraseFrom <= last && tailChanges >= 4;
  const int writeEnd = useErase ? eraseFrom - 1 : last;

  int x = first;
  while (x <= writeEnd) {
    if (!Same(shown.At(x, y), wanted.At(x, y))) {
      MoveTo(term, x, y, out);
      PutCell(term, wanted.At(x, y), glyphs, out);
      ++x;
      continue;
    }
    // A run of unchanged cells: write through it when that is cheaper than a move.
    int gapEnd = x;
    while (gapEnd <= writeEnd && Same(shown.At(gapEnd, y), wanted.At(gapEnd, y))) ++gapEnd;
    if (gapEnd > writeEnd) break;
    std::size_t through = 0;
    bool sameAttr = term.X == x && term.Y == y;
    for (int g = x; g < gapEnd && sameAttr; ++g) {
      sameAttr = wanted.At(g, y).Attr == term.Attr;
      through += glyphs[wanted.At(g, y).Char].size();
    }
    TermState probe = term;
    std::string move;
    MoveTo(probe, gapEnd, y, move);
    if (sameAttr && through <= move.size()) {
      for (int g = x; g < gapEnd; ++g) PutCell(term, wanted.At(g, y), glyphs, out);
    } else {
      out += move;
      term = probe;
    }
    x = gapEnd;
  }
  if (useErase) {
    MoveTo(term, eraseFrom, y, out);
    SetAttr(term, 7, out);
    out += "\x1b[K";  // EL: erase to the end of the line
  }
  std::copy(wanted.Cells.begin() + y * cols, wanted.Cells.begin() + (y + 1) * cols,
            shown.Cells.begin() + y * cols);
}

}  // namespace

void Frame::Resize(int rows, int cols) {
  Rows = rows;
  Cols = cols;
  Cells.assign(static_cast<std::size_t>(rows) * cols, Blank);
  Unknown = true;
}

std::string_view Sgr(uint8_t attr) {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int a = 0; a < 256; ++a) t[a] = BuildSgr(static_cast<uint8_t>(a));
    return t;
  }();
  return table[attr];
}

std::string_view SgrFrom(int current, uint8_t attr) {
  if (current == attr) return {};
  if (current != 7 && attr != 7) return Sgr(attr);
  // From the default colours there is nothing to reset: every sequence without its "0;". To
  // them, the reset alone, and its 0 is the default parameter: "ESC [ m".
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int a = 0; a < 256; ++a) t[a] = "\x1b[" + BuildSgr(static_cast<uint8_t>(a)).substr(4);
    t[7] = "\x1b[m";
    return t;
  }();
  return table[attr];
}

void MoveTo(TermState& term, int x, int y, std::string& out) {
  if (term.X == x && term.Y == y) return;
  // CUP: absolute, always possible.
  std::string best = "\x1b[";
  if (y != 0 || x != 0) {
    AppendNumber(best, y + 1);
    if (x != 0) {
      best += ';';
      AppendNumber(best, x + 1);
    }
  }
  best += 'H';
  auto consider = [&best](const std::string& s) {
    if (s.size() < best.size()) best = s;
  };
  // Horizontal part from a known column (CUF/CUB/BS) or from column 0 after a CR.
  auto horizontal = [x](int from) {
    std::string s;
    if (from == x) return s;
    if (from < 0 || x == 0) {
      s = "\r";
      from = 0;
    }
    if (x > from)
      AppendCsi(s, x - from, 'C');  // CUF
    else if (x == from - 1)
      s += '\b';
    else if (x < from)
      AppendCsi(s, from - x, 'D');  // CUB
    return s;
  };
  // From column 0 after a CR.
  std::string fromReturn = "\r";
  if (x > 0) AppendCsi(fromReturn, x, 'C');  // CUF
  auto shortest = [](std::string a, std::string b) { return b.size() < a.size() ? b : a; };
  if (term.Y == y) {
    consider(term.X >= 0 ? shortest(horizontal(term.X), fromReturn) : horizontal(term.X));
  } else if (term.Y >= 0) {
    std::string s;
    AppendCsi(s, std::abs(y - term.Y), y > term.Y ? 'B' : 'A');  // CUD / CUU
    s += term.X >= 0 ? shortest(horizontal(term.X), fromReturn) : horizontal(term.X);
    consider(s);
    // The next row by a line feed: the cursor is above the bottom row, so this never scrolls.
    if (y == term.Y + 1) consider("\r\n" + fromReturn.substr(1));
  }
  out += best;
  term.X = x;
  term.Y = y;
}

void Update(Frame& shown, const Frame& wanted, std::span<const ScreenModel::ScrollHint> scrolls,
            const CursorTarget& cursor, TermState& term, const Glyphs::Table& glyphs,
            std::string& out) {
  if (shown.Rows != wanted.Rows || shown.Cols != wanted.Cols)
    shown.Resize(wanted.Rows, wanted.Cols);
  if (shown.Unknown) {
    Erase(shown, term, out);
  } else {
    for (const auto& h : scrolls) Scroll(shown, h, term, out);
    if (std::all_of(wanted.Cells.begin(), wanted.Cells.end(), IsBlank)) {
      const auto dirty = std::count_if(shown.Cells.begin(), shown.Cells.end(),
                                       [](const Cell& c) { return !IsBlank(c); });
      if (dirty > wanted.Cols) Erase(shown, term, out);
    }
  }
  for (int y = 0; y < wanted.Rows; ++y) UpdateRow(shown, wanted, y, term, glyphs, out);
  if (cursor.X >= 0 && cursor.Y >= 0 && cursor.X < wanted.Cols && cursor.Y < wanted.Rows)
    MoveTo(term, cursor.X, cursor.Y, out);
  if (term.CursorVisible != static_cast<int>(cursor.Visible)) {
    out += cursor.Visible ? "\x1b[?25h" : "\x1b[?25l";  // DECTCEM
    term.CursorVisible = cursor.Visible;
  }
}

}  // namespace Console::Renderer
