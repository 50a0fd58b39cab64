/*
 * Turns a program name, a channel and a seed into one Stream: the chunks of keys to send and, for
 * a pseudo-terminal, the terminal they are typed at. Generate owns the single Rng, and every
 * helper draws from it by reference, so adding, removing or moving one draw changes all that
 * follows for the same seed. The chunks come either from a recorded session with random edits or
 * from loose keys, both fed by the program's vocabulary and the shared lists of odd input. Filters
 * run over the finished chunks last, because any earlier step may bring in what they remove.
 */
#include "fuzz/streams.h"

#include <map>

#include "fuzz/rng.h"

namespace Fuzz {

namespace {

// What a student would type at the program's prompts, and whole sessions to mutate. "\n" in a
// session stands for Enter, which each channel types in its own way.
struct Vocabulary {
  // Single entries without their Enter; Plausible decides whether one follows.
  std::vector<std::string> Answers;
  // Whole runs of input; SessionChunks cuts them at each "\n".
  std::vector<std::string> Sessions;
};

// These strings are built during static initialisation and read when the table below is first
// built, so Vocabularies must not be called from another file's static initialiser.
const std::string Up = "\x1b[A", Down = "\x1b[B", Right = "\x1b[C", Left = "\x1b[D", Esc = "\x1b";

// Built on the first call and shared afterwards, so references into it stay valid for the rest of
// the program. Some literals are split in two on purpose: a hex escape takes every hex digit after
// it, so "\x19" must end before "50" or the compiler would read one oversized escape.
const std::map<std::string, Vocabulary>& Vocabularies() {
  static const std::map<std::string, Vocabulary> v = {
      {"vargen",
       {{"1", "5", "10", "0", "11", "y", "n", "Y", "N"},
        {"5\nn", "2\nN", "5\nxy7\nn", "1\ny\n10\nn"}}},
      {"fittext",
       {{"1", "2", "3", "0",   "4",    "7",       "10",   "6", "5",  "y",
         "n", "x", "r", "out", "res1", "7Deviat", "full", "q", "r2", "nx"},
        {"2\n4\n1\nout\n2\n0\ny", "1\n7\n", "3\n7\n9\n0\nnabc\nn1\n9\n7\n0\nx\n2\ny0\ny",
         "2\n7\n1\nr2\n2\nn0\ny", "1\n3\n2\n2\n2\n2\n2\n2\n2\n3\nbad\n2\n0\ny",
         "2\n3\n3\n\n2\n0\ny"}}},
      {"fitgraph",
       {{"1", "2", "3", "0", "4", "7", "10", "6", "y", "n", "x", "r", "good", "bad", "q2", "nx0",
         "full"},
        {"1\n2\n3\n2\n1\n0\ny", "2\n02\n1\nr\n2\nnx0\ny",
         "1\n3\n2\n2\n2\n2\n2\n2\nq2\n3\nbad\n2\n1\ngood\n2\nnx0\ny", "3\n7\n\n\n0\ny"}}},
      {"lab1",
       {{"317", "12", "1", "100", "0", "250", "2", "0.9,0.9", "0.9 0.9", "0.05", "500", "600",
         "0.5", "3", "1000", "0.99"},
        {"317\n12\n1\n100\n0\n0\n0\n1\n250\n1\n1\n2\n1\n0.9,0.9\n0.9 "
         "0.9\n1\n1\n0.05\n500\n0\n1\n600"
         "\n1\n1\n0\n1\n"}}},
      {"lab3",
       {{"14", "30", "1", "2", "3", "4", "5", "0", "1.0", "0.5", "1001", "q", "w", "x"},
        {"x\nabc\n-2\n\n3\nzz\n0\n1001\n99999\n25 "
         "extra\na\n\nq\n\n\n\nw\nq\n1\nx\n\nx\n1\n3\n\n1\n5"
         "\n\n0\nrubbish\n1.0\n30\n\n\n\n\n\n\n2\n\n0\n0.5\n\n",
         "\n14\n30\n"}}},
      {"lab5",
       {{"1", "2", "3", "50", "49", "200", "201", "400", "401", "0", "y", "n", "+", "7", Up, Down,
         Esc},
        {"x" + Up + "\n22\nz\n\n56341\n7\n",
         "\n3\nx" + Esc +
             "1999\n49\nx\x19"
             "50\n29\n0\n+\n3\n\n\n3" +
             Esc + "abc\n",
         "\n22\n\n\n51505"
         "7abc\n",
         "\n70\n401\n1\n2\n400\n0\ny2\n\nn\n"}}},
      {"lab6",
       {{"50", "60", "5", "70", "1,5", "1", "2", "0", "Y", "n", "49", "200", "1e200", "0.5"},
        {"\n50\n\n\n60\n1\n\nnY70\n1,5\n", "\n50\n\n\n60\nx\n", "\n50\n\n\n5\n1e200\n", "\n5O\n"}}},
      {"lab7",
       {{"1", "2", "3", "4", "5", "0", "1.0", "0.5", "10", "30"},
        {"\n\n1\n1\n1.0\n\n\n2\n4\n\n3\n\n\n4\n\n5\n\n0\n\n"}}},
  };
  return v;
}

// On a terminal the Enter key sends a carriage return, hence 90% "\r" there. On a pipe the draw
// gives 80% "\n", 10% "\r\n" and 10% a lone "\r", so line reading meets every common line ending.
std::string Enter(Rng& rng, Channel via) {
  if (via == Channel::Pty) return rng.Chance(90) ? "\r" : "\n";
  const std::size_t k = rng.Below(10);
  return k < 8 ? "\n" : k == 8 ? "\r\n" : "\r";
}

// Escape sequences of arrow, editing and function keys, in both the "[" and "O" forms where
// terminals differ, with Tab, the two Backspace codes, a bare Esc and a bracketed paste.
const std::vector<std::string>& SpecialKeys() {
  static const std::vector<std::string> keys = {
      "\x1b[A",   "\x1b[B",   "\x1b[C",    "\x1b[D",
      "\x1bOA",   "\x1bOD",   "\x1b[H",    "\x1b[F",
      "\x1b[1~",  "\x1b[4~",  "\x1b[5~",   "\x1b[6~",
      "\x1b[2~",  "\x1b[3~",  "\x1bOP",    "\x1bOQ",
      "\x1bOR",   "\x1bOS",   "\x1b[15~",  "\x1b[17~",
      "\x1b[21~", "\x1b[24~", "\x1b[1;5C", "\x1b[1;2A",
      "\x1b[Z",   "\x1b",     "\t",        "\x7f",
      "\b",       "\x1b\x1b", "\x1bx",     "\x1b[200~pasted\x1b[201~"};
  return keys;
}

// Mostly sequences cut before their final byte, which leave a key parser waiting and may make it
// swallow the next chunk. Others carry a parameter too large for any integer, too many parameters,
// or a terminal report that is no key at all.
const std::vector<std::string>& BrokenEscapes() {
  static const std::vector<std::string> keys = {
      "\x1b[",
      "\x1b[1",
      "\x1b[1;",
      "\x1b[99999999999999999999~",
      "\x1bO",
      "\x1b]",
      "\x1b]0;title",
      "\x1bP",
      "\x1bPq#0;2;0;0;0",
      "\x1b[?",
      "\x1b[<0;1;1M",
      "\x1b[M",
      "\x1b_Gi=1",
      "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20m",
      "\x1b[6n",
      "\x1b[?62;4c",
      "\x1b[8;24;80t",
      "\x1b[O",
      "\x1b[[A"};
  return keys;
}

// Text at the edges of number parsing: just past the 16, 32 and 64-bit limits (-2147483649 is one
// below the 32-bit minimum), doubles that overflow or underflow, half-written exponents, decimal
// commas, and digits that are not ASCII, such as "\xd9\xa3", the Arabic-Indic three.
const std::vector<std::string>& OddNumbers() {
  static const std::vector<std::string> n = {"0,5",
                                             "1,5",
                                             "99999999999999999999",
                                             "1e999",
                                             "-1e999",
                                             "1e-999",
                                             "-",
                                             ".",
                                             "+",
                                             "1e",
                                             "1e+",
                                             "NaN",
                                             "inf",
                                             "-0",
                                             "0x10",
                                             "1.0.0",
                                             "  7  ",
                                             "+3",
                                             "007",
                                             "-2147483649",
                                             "2147483648",
                                             "4294967296",
                                             "9223372036854775808",
                                             "65536",
                                             "32768",
                                             "-32769",
                                             "2000000000",
                                             "0.000000001",
                                             "1E308",
                                             "3.4E38",
                                             "1.7E308",
                                             "5e-324",
                                             ".5",
                                             "5.",
                                             "1 2 3",
                                             "\xd0\xb0",
                                             "\xd9\xa3",
                                             "1\t2",
                                             "",
                                             " ",
                                             "12345678901234567890123456789012345678901234567890"};
  return n;
}

// Always printable ASCII or a space, so a run of these never holds an Enter or a control key by
// accident.
char Letter(Rng& rng) {
  static const std::string letters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "
      ".,;:!?-+*/=()[]{}<>@#$%^&_|~'\"";
  return letters[rng.Below(letters.size())];
}

// Gives n letters but 2n bytes, since every code here lies in the two-byte range of UTF-8. For
// example 0x416 splits into 0xC0 | 0x10 = 0xD0 and 0x80 | 0x16 = 0x96.
std::string Cyrillic(Rng& rng, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const int c = 0x410 + rng.Between(0, 0x3F);  // А..я
    if (rng.Chance(5)) {
      s += "\xd1\x91";  // ё
      continue;
    }
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Here n counts pieces, not bytes. The list has stray continuation bytes, overlong forms, a
// surrogate, a code above U+10FFFF and characters cut short, but also a few valid ones, so that a
// decoder has to recover between bad and good. Neighbouring pieces can also join into a valid
// character.
std::string InvalidUtf8(Rng& rng, int n) {
  static const std::vector<std::string> odd = {"\x80",
                                               "\xbf",
                                               "\xc0\x80",
                                               "\xc1\xbf",
                                               "\xe0\x80\x80",
                                               "\xed\xa0\x80",
                                               "\xf4\x90\x80\x80",
                                               "\xf8\x88\x80\x80\x80",
                                               "\xfe",
                                               "\xff",
                                               "\xd0",
                                               "\xe2\x82",
                                               "\xf0\x9f\x98",
                                               "\xf0\x9f\x98\x80",
                                               "\xe2\x82\xac",
                                               "\xef\xbb\xbf"};
  std::string s;
  for (int i = 0; i < n; ++i)
    s +=
        rng.Chance(50) ? rng.Pick(odd) : std::string(1, static_cast<char>(rng.Between(0x80, 0xFF)));
  return s;
}

// The range includes NUL, so the result must be handled by its length and not as a C string. It
// also includes "\r" and "\n", which submit a line, and the signal keys that DropSignalKeys takes
// out later.
std::string ControlBytes(Rng& rng, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(rng.Chance(90) ? rng.Between(0, 31) : 127);
  return s;
}

std::string Letters(Rng& rng, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += Letter(rng);
  return s;
}

// Picks one of nine kinds with equal chance. Where the Enter is left out, the text stays on the
// input line and runs into the next chunk, which is a case of its own for the program.
std::string Rubbish(Rng& rng, Channel via) {
  switch (rng.Below(9)) {
    case 0:
      return Letters(rng, rng.Between(1, 20)) + Enter(rng, via);
    case 1:
      return Cyrillic(rng, rng.Between(1, 12)) + (rng.Chance(60) ? Enter(rng, via) : "");
    case 2:
      return InvalidUtf8(rng, rng.Between(1, 8)) + (rng.Chance(50) ? Enter(rng, via) : "");
    case 3:
      return ControlBytes(rng, rng.Between(1, 6));
    case 4:
      return rng.Pick(SpecialKeys());
    case 5:
      return rng.Pick(BrokenEscapes()) + (rng.Chance(50) ? std::string(1, Letter(rng)) : "");
    case 6:
      return rng.Pick(OddNumbers()) + Enter(rng, via);
    // Only 15% of these draws reach the full length; the others stay at 100 to 300 letters.
    case 7: {
      // A pasted line of 10 000 bytes: letters, digits, Cyrillic or a mix.
      if (!rng.Chance(15)) return Letters(rng, rng.Between(100, 300)) + Enter(rng, via);
      std::string s;
      const std::size_t kind = rng.Below(3);
      while (s.size() < 10000)
        s += kind == 0 ? Letters(rng, 50) : kind == 1 ? std::string(50, '9') : Cyrillic(rng, 25);
      s.resize(10000);
      // A cut at a fixed byte count could split a two-byte letter. A lead byte such as 0xD0 masks
      // to 0xC0 and becomes 'x', while a continuation byte masks to 0x80 and stays. Pieces are 50
      // bytes, so 200 of them fill the line exactly; the check matters once that length changes.
      if ((static_cast<unsigned char>(s.back()) & 0xC0) == 0xC0) s.back() = 'x';
      return s + Enter(rng, via);
    }
    default:
      // A burst of 2 to 40 equal line ends answers many prompts in a row with nothing. It bypasses
      // Enter, so both characters are equally likely on either channel.
      return std::string(static_cast<std::size_t>(rng.Between(2, 40)),
                         rng.Chance(50) ? '\r' : '\n');
  }
}

std::string Plausible(Rng& rng, const Vocabulary& v, Channel via) {
  // Out of 20: 13 an answer with Enter, 2 a bare Enter, 2 an answer without one, 1 a made-up
  // number and 2 a special key.
  const std::size_t k = rng.Below(20);
  if (k < 13) return rng.Pick(v.Answers) + Enter(rng, via);
  if (k < 15) return Enter(rng, via);
  if (k < 17) return rng.Pick(v.Answers);  // a one-key answer needs no Enter
  if (k < 18) {
    // A number with the student's own slips: a decimal comma, a sign, a long tail.
    std::string n = std::to_string(rng.Between(0, 1000));
    // The fraction is printed as a plain integer, so 250 and 17 give "250,17" or "250.17", and
    // leading zeros after the mark never occur.
    if (rng.Chance(50)) n += (rng.Chance(50) ? "." : ",") + std::to_string(rng.Between(0, 999));
    if (rng.Chance(20)) n = "-" + n;
    return n + Enter(rng, via);
  }
  return rng.Pick(SpecialKeys());
}

// A session split at its Enters, each piece typed with its Enter.
std::vector<std::string> SessionChunks(Rng& rng, const std::string& session, Channel via) {
  // "2\nN" becomes "2" with its Enter, then "N" alone. An empty line still yields a chunk that is
  // just Enter, and each Enter is drawn separately, so one session on a pipe can mix line endings.
  std::vector<std::string> chunks;
  std::string piece;
  for (char c : session) {
    if (c == '\n') {
      chunks.push_back(piece + Enter(rng, via));
      piece.clear();
    } else {
      piece += c;
    }
  }
  // A tail without "\n" is a key that needs no Enter, so none is added; a session ending in "\n"
  // leaves no empty chunk behind.
  if (!piece.empty()) chunks.push_back(piece);
  return chunks;
}

// The pseudo-terminal's line discipline turns Ctrl-C and Ctrl-\ into signals that end the run
// early. Ctrl-Z stays: the program gives the terminal back and takes it again, and its stop
// itself is void in the run's process group, which no shell of the session owns.
void DropSignalKeys(std::string& s) {
  // A chunk made only of these two bytes becomes empty but keeps its place in the list.
  std::string kept;
  for (char c : s)
    if (c != '\x03' && c != '\x1c') kept += c;
  s = kept;
}

// Work 1 takes any series up to 2^31 - 1 trials, and 10^9 of them are seconds of honest work
// (a minute under the sanitizers) that nothing on a pipe can interrupt; on the pseudo-terminal
// the ending of the run interrupts it.
void KeepSeriesShort(std::string& chunk) {
  std::size_t digits = 0;
  while (digits < chunk.size() && chunk[digits] >= '0' && chunk[digits] <= '9') ++digits;
  // Only a chunk that is nothing but digits and line ends goes on. The limit of 10 digits also
  // keeps stoll in range, and the zero check keeps it from throwing on an empty string.
  if (digits == 0 || digits > 10 || chunk.find_first_not_of("\r\n", digits) != std::string::npos)
    return;
  const long long n = std::stoll(chunk.substr(0, digits));
  // "2000000000\n" becomes "1000\n" with its own line end kept. 99999999 is short enough to stay,
  // and 2147483648 stays because it is beyond the range the program takes.
  if (n >= 100000000 && n <= 2147483647) chunk = "1000" + chunk.substr(digits);
}

// The terminal of a stream on the pseudo-terminal: the graphics asked for (and the answer to
// the program's query of them), the ending, the codeset and the size.
void DrawTerminal(Rng& rng, Stream& s) {
  // Shares out of 20: text 8, none 3, sixel 3, kitty 2, auto 4.
  const std::size_t g = rng.Below(20);
  s.Graphics = g < 8 ? "text" : g < 11 ? "none" : g < 14 ? "sixel" : g < 16 ? "kitty" : "auto";
  // Only "auto" gets a reply. The choices include device attributes with and without 4, the code
  // for sixel, a kitty acceptance and a refusal, a reply cut before its final "c", and an
  // unrelated colour report in front.
  if (s.Graphics == "auto")
    s.ProbeReply = rng.Pick(std::vector<std::string>{
        "", "\x1b[?62;4;22c", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", "\x1b[?1;2c", "\x1b[?62;4",
        "\x1b_Gi=31;ENOTSUP\x1b\\\x1b[?64;1;2;4;6;9;15;18;21;22c", "\x1b[?c",
        "\x1b]11;rgb:0/0/0\x07\x1b[?4c"});
  // Half the runs end by closing, 30% by Ctrl-C and 20% by SIGTERM.
  const std::size_t e = rng.Below(10);
  s.End = e < 5 ? Ending::Close : e < 8 ? Ending::CtrlC : Ending::Term;
  s.Koi8 = rng.Chance(15);
  if (rng.Chance(20)) {
    // A larger window, or one smaller than the works need: then the work holds every key behind
    // its size line until the ending reaches it there.
    const bool small = rng.Chance(25);
    // Overall 5% of terminals are 60 by 18 and 15% are 100 by 30; the rest keep the size Stream
    // starts with.
    s.Columns = small ? 60 : 100;
    s.Rows = small ? 18 : 30;
  }
}

// A whole session with slips: answers replaced, rubbish put in, keys doubled or lost, and now
// and then more keys after its end.
std::vector<std::string> SessionWithSlips(Rng& rng, const Vocabulary& v, Channel via) {
  std::vector<std::string> chunks = SessionChunks(rng, rng.Pick(v.Sessions), via);
  const int edits = rng.Between(1, 6);
  for (int i = 0; i < edits; ++i) {
    // The position may equal the size, so rubbish can also land after the last chunk. The other
    // edits need an existing chunk and do nothing there, which also covers a list that earlier
    // erasures have emptied.
    const std::size_t at = rng.Below(chunks.size() + 1);
    switch (rng.Below(5)) {
      case 0:
      case 1:
        chunks.insert(chunks.begin() + static_cast<long>(at), Rubbish(rng, via));
        break;
      case 2:
        if (at < chunks.size()) chunks[at] = Plausible(rng, v, via);
        break;
      case 3:
        // The inserted element lives in the same vector; insert by const reference has to allow
        // for that, so no separate copy is needed.
        if (at < chunks.size()) chunks.insert(chunks.begin() + static_cast<long>(at), chunks[at]);
        break;
      default:
        if (at < chunks.size()) chunks.erase(chunks.begin() + static_cast<long>(at));
    }
  }
  // Keys past the session's end reach a program that may be finishing or already gone.
  if (rng.Chance(30))
    for (int i = rng.Between(1, 10); i > 0; --i) chunks.push_back(Plausible(rng, v, via));
  return chunks;
}

// Keys with no session behind them: plausible answers, some of them rubbish.
std::vector<std::string> LooseKeys(Rng& rng, const Vocabulary& v, Channel via) {
  std::vector<std::string> chunks;
  const int n = rng.Between(3, 40);
  // Drawn once per stream, not per key, so some streams are mostly sensible and get deep into the
  // program while others are half rubbish.
  const int rubbish = rng.Pick(std::vector<int>{10, 25, 50});
  for (int i = 0; i < n; ++i)
    chunks.push_back(rng.Chance(rubbish) ? Rubbish(rng, via) : Plausible(rng, v, via));
  return chunks;
}

}  // namespace

// Each name here must also be a key in Vocabularies, because Generate looks it up with at().
const std::vector<std::string>& Programs() {
  static const std::vector<std::string> p = {"vargen", "fittext", "fitgraph", "lab1",
                                             "lab3",   "lab5",    "lab6",     "lab7"};
  return p;
}

const char* Name(Channel via) {
  return via == Channel::Pipe ? "pipe" : "pty";
}

const char* Name(Ending end) {
  return end == Ending::Close ? "close" : end == Ending::CtrlC ? "ctrl-c" : "sigterm";
}

// Joins the chunks in order; where one ended and the next began is lost.
std::string Stream::Bytes() const {
  std::string s;
  for (const std::string& c : Chunks) s += c;
  return s;
}

Stream Generate(const std::string& program, Channel via, uint64_t seed) {
  Rng rng(seed);
  // An unknown program name throws std::out_of_range here, before anything is generated.
  const Vocabulary& v = Vocabularies().at(program);
  Stream s;
  s.Program = program;
  s.Via = via;
  s.Rout = rng.Chance(70);
  s.Pictures = rng.Chance(10);
  s.Record = rng.Chance(15);
  // These draws come before the keys, so one seed gives different chunks on the two channels. On a
  // pipe the terminal fields keep their defaults.
  if (via == Channel::Pty) DrawTerminal(rng, s);
  s.Chunks = rng.Chance(55) ? SessionWithSlips(rng, v, via) : LooseKeys(rng, v, via);
  // This has to follow all the edits, since ControlBytes can put either signal key into any chunk.
  if (via == Channel::Pty)
    for (std::string& c : s.Chunks) DropSignalKeys(c);
  // OddNumbers holds 2000000000, so a long series can turn up as rubbish as well as from a
  // session.
  if (program == "lab1" && via == Channel::Pipe)
    for (std::string& c : s.Chunks) KeepSeriesShort(c);
  return s;
}

}  // namespace Fuzz
