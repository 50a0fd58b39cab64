#include "console/key_decoder.h"

#include "runtime/cp866.h"

namespace Console::KeyDecoder {

namespace {

constexpr uint8_t Esc = 27;

Result Key(std::size_t used, uint8_t code) {
  return {Kind::Key, used, code, 0};
}
Result Extended(std::size_t used, uint8_t scan) {
  return {Kind::Key, used, 0, scan};
}
Result Drop(std::size_t used) {
  return {Kind::Drop, used, 0, 0};
}
Result Partial() {
  return {};
}

bool IsParam(uint8_t b) {
  return b >= 0x30 && b <= 0x3F;
}
bool IsIntermediate(uint8_t b) {
  return b >= 0x20 && b <= 0x2F;
}
bool IsFinal(uint8_t b) {
  return b >= 0x40 && b <= 0x7E;
}

// The first number of a parameter string ("5;3" gives 5), -1 when there is none.
int FirstParam(std::string_view params) {
  int n = -1;
  for (char c : params) {
    if (c < '0' || c > '9') break;
    n = (n < 0 ? 0 : n) * 10 + (c - '0');
    if (n > 1000) return -1;
  }
  return n;
}

// The keys of the control sequences: CSI (ESC [) or SS3 (ESC O), the final byte and, for the
// CSI "~" keys, the first parameter. Any other parameters (the modifiers of "1;5A") are not
// looked at. A sequence that is not here is dropped: a CSI R is a cursor position report, the
// rest are keys of no DOS key.
enum Introducer : uint8_t { Csi = 1, Ss3 = 2, Either = Csi | Ss3 };
constexpr int AnyParam = -1;

struct Sequence {
  Introducer By;
  uint8_t Final;
  int Param;
  uint8_t Code, Scan;  // the key: a character, or 0 and the scan code
};

constexpr uint8_t F(int n) {
  return static_cast<uint8_t>(ScanF1 + n - 1);
}

constexpr Sequence Sequences[] = {
    {Either, 'A', AnyParam, 0, ScanUp},
    {Either, 'B', AnyParam, 0, ScanDown},
    {Either, 'C', AnyParam, 0, ScanRight},
    {Either, 'D', AnyParam, 0, ScanLeft},
    {Either, 'H', AnyParam, 0, ScanHome},
    {Either, 'F', AnyParam, 0, ScanEnd},
    {Either, 'P', AnyParam, 0, F(1)},
    {Either, 'Q', AnyParam, 0, F(2)},
    {Ss3, 'R', AnyParam, 0, F(3)},
    {Either, 'S', AnyParam, 0, F(4)},
    {Csi, 'Z', AnyParam, 0, ScanShiftTab},
    {Ss3, 'M', AnyParam, 13, 0},  // keypad Enter
    {Csi, '~', 1, 0, ScanHome},
    {Csi, '~', 7, 0, ScanHome},
    {Csi, '~', 4, 0, ScanEnd},
    {Csi, '~', 8, 0, ScanEnd},
    {Csi, '~', 2, 0, ScanIns},
    {Csi, '~', 3, 0, ScanDel},
    {Csi, '~', 5, 0, ScanPgUp},
    {Csi, '~', 6, 0, ScanPgDn},
    {Csi, '~', 11, 0, F(1)},
    {Csi, '~', 12, 0, F(2)},
    {Csi, '~', 13, 0, F(3)},
    {Csi, '~', 14, 0, F(4)},
    {Csi, '~', 15, 0, F(5)},
    {Csi, '~', 17, 0, F(6)},
    {Csi, '~', 18, 0, F(7)},
    {Csi, '~', 19, 0, F(8)},
    {Csi, '~', 20, 0, F(9)},
    {Csi, '~', 21, 0, F(10)},
};

Result SequenceKey(Introducer by, std::string_view params, uint8_t final, std::size_t used) {
  const int param = final == '~' ? FirstParam(params) : AnyParam;
  for (const Sequence& s : Sequences)
    if ((s.By & by) != 0 && s.Final == final && s.Param == param)
      return {Kind::Key, used, s.Code, s.Scan};
  return Drop(used);
}

// The key of a complete CSI sequence, or a drop.
Result CsiKey(std::string_view params, uint8_t final, std::size_t used) {
  // Private parameters ("?", "<", ">", "=") are replies and mouse reports, never keys.
  if (!params.empty() && (params[0] < '0' || params[0] > ';')) return Drop(used);
  return SequenceKey(Csi, params, final, used);
}

// ESC [ ... : bytes[0] is Esc, bytes[1] is '['.
Result DecodeCsi(std::string_view bytes, bool atEnd, State& state) {
  // The console's form of F1..F5: ESC [ [ A..E.
  if (bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() == 3) return atEnd ? Drop(3) : Partial();
    const auto k = static_cast<uint8_t>(bytes[3]);
    if (k >= 'A' && k <= 'E') return Extended(4, static_cast<uint8_t>(ScanF1 + k - 'A'));
    return Drop(IsFinal(k) ? 4 : 3);
  }
  std::size_t i = 2;
  while (i < bytes.size() && IsParam(static_cast<uint8_t>(bytes[i]))) ++i;
  const std::size_t paramsEnd = i;
  while (i < bytes.size() && IsIntermediate(static_cast<uint8_t>(bytes[i]))) ++i;
  if (i == bytes.size()) {
    if (i > MaxSequence) {
      state.Skipping = State::Skip::Csi;
      state.Skipped = i;
      return Drop(i);
    }
    return atEnd ? Drop(i) : Partial();
  }
  const auto b = static_cast<uint8_t>(bytes[i]);
  if (!IsFinal(b)) return Drop(i);  // broken: the stray byte starts the next key
  // Over-long or with intermediates: no key of ours (and the same however the bytes came).
  if (i > MaxSequence || i - paramsEnd > 0) return Drop(i + 1);
  return CsiKey(bytes.substr(2, paramsEnd - 2), b, i + 1);
}

Result DecodeSs3(std::string_view bytes, bool atEnd) {
  std::size_t i = 2;
  while (i < bytes.size() && IsParam(static_cast<uint8_t>(bytes[i])) && i < 8) ++i;
  if (i == bytes.size()) return atEnd ? Drop(i) : Partial();
  const auto b = static_cast<uint8_t>(bytes[i]);
  if (!IsFinal(b)) return Drop(i);
  return SequenceKey(Ss3, {}, b, i + 1);
}

// Continues skipping an over-long sequence or a terminal string; Used may be 0 when the
// skip ends at the first byte.
Result ContinueSkip(std::string_view bytes, State& state) {
  std::size_t i = 0;
  if (state.Skipping == State::Skip::Csi) {
    while (i < bytes.size()) {
      const auto b = static_cast<uint8_t>(bytes[i]);
      if (IsParam(b) || IsIntermediate(b)) {
        ++i;
        continue;
      }
      if (IsFinal(b)) ++i;
      state.Skipping = State::Skip::None;
      break;
    }
    return Drop(i);
  }
  while (i < bytes.size()) {
    const auto b = static_cast<uint8_t>(bytes[i++]);
    ++state.Skipped;
    // A string ends with ST (ESC \) or BEL.
    if (b == 7 || (state.StringEsc && b == '\\') || state.Skipped > MaxString) {
      state.Skipping = State::Skip::None;
      state.StringEsc = false;
      break;
    }
    state.StringEsc = b == Esc;
  }
  return Drop(i);
}

Result DecodeUtf8(std::string_view bytes, bool atEnd) {
  const auto b0 = static_cast<uint8_t>(bytes[0]);
  const std::size_t len = (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0) return Key(1, '?');  // a stray continuation byte or an invalid lead byte
  std::size_t i = 1;
  while (i < len && i < bytes.size()) {
    if ((static_cast<uint8_t>(bytes[i]) & 0xC0) != 0x80) return Key(i, '?');
    ++i;
  }
  if (i < len) return atEnd ? Key(i, '?') : Partial();
  std::size_t pos = 0;
  const char32_t u = Cp866::DecodeUtf8(bytes.substr(0, len), pos);
  const int c = u < 0x80 ? -1 : Cp866::FromUnicode(u);  // an over-long form is no character
  return Key(len, c < 0 ? '?' : static_cast<uint8_t>(c));
}

Result DecodeOne(std::string_view bytes, bool atEnd, const Options& options, State& state) {
  const auto b = static_cast<uint8_t>(bytes[0]);
  if (b == Esc) {
    if (bytes.size() == 1) return atEnd ? Key(1, Esc) : Partial();
    const auto next = static_cast<uint8_t>(bytes[1]);
    if (next == '[') return DecodeCsi(bytes, atEnd, state);
    if (next == 'O') return DecodeSs3(bytes, atEnd);
    if (options.TerminalReplies &&
        (next == '_' || next == 'P' || next == ']' || next == '^' || next == 'X')) {
      state.Skipping = State::Skip::String;
      state.Skipped = 0;
      state.StringEsc = false;
      return Drop(2);
    }
    return Key(1, Esc);
  }
  if (b == 0) return Drop(1);
  if (b == 8 || b == 127 || b == options.Erase) return Key(1, 8);
  if (b == 13) return Key(1, 13);
  if (b == 10) return Key(1, 13);
  if (b < 0x80) return Key(1, b);
  if (options.Utf8) return DecodeUtf8(bytes, atEnd);
  return Key(1, options.HighBytes ? (*options.HighBytes)[b - 0x80] : '?');
}

}  // namespace

Result Decode(std::string_view bytes, bool atEnd, const Options& options, State& state) {
  if (state.Skipping != State::Skip::None) {
    if (bytes.empty()) return Partial();
    const Result r = ContinueSkip(bytes, state);
    if (r.Used > 0 || state.Skipping != State::Skip::None) return r;
  }
  if (bytes.empty()) return Partial();
  const bool lineFeedAfterCr = state.AfterCr && bytes[0] == 10;
  Result r = DecodeOne(bytes, atEnd, options, state);
  if (r.What == Kind::Partial) return r;
  if (lineFeedAfterCr) r = Drop(1);
  state.AfterCr = r.What == Kind::Key && r.Code == 13 && bytes[0] == 13;
  return r;
}

}  // namespace Console::KeyDecoder
