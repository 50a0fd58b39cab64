#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/glyphs.h"

namespace Console {
namespace {

using KeyDecoder::Decode;
using KeyDecoder::Kind;
using Keys = std::vector<int>;  // an extended key as 0 and its scan code

// Decodes the bytes as arriving in pieces of the given size, then the end of input.
Keys DecodeAll(const std::string& bytes, std::size_t piece, const KeyDecoder::Options& options) {
  KeyDecoder::State state;
  Keys keys;
  std::string buffer;
  auto drain = [&](bool atEnd) {
    for (;;) {
      const KeyDecoder::Result r = Decode(buffer, atEnd, options, state);
      if (r.What == Kind::Partial) {
        EXPECT_TRUE(!atEnd || buffer.empty()) << "partial at the end";
        return;
      }
      EXPECT_LE(r.Used, buffer.size());
      if (r.Used == 0 && r.What == Kind::Drop && buffer.empty()) return;
      buffer.erase(0, r.Used);
      if (r.What == Kind::Key) {
        keys.push_back(r.Code);
        if (r.Code == 0) keys.push_back(r.Scan);
      }
    }
  };
  for (std::size_t i = 0; i < bytes.size(); i += piece) {
    buffer += bytes.substr(i, piece);
    drain(false);
  }
  drain(true);
  return keys;
}

Keys DecodeAll(const std::string& bytes, const KeyDecoder::Options& options = {}) {
  const Keys whole = DecodeAll(bytes, bytes.size() + 1, options);
  // The same keys however the bytes arrive.
  for (std::size_t piece : {1, 2, 3, 5}) EXPECT_EQ(DecodeAll(bytes, piece, options), whole);
  return whole;
}

struct Case {
  std::string Bytes;
  Keys Want;
};

TEST(KeyDecoder, KeysOfATerminal) {
  const std::vector<Case> cases = {
      {"a", {'a'}},
      {"\r", {13}},
      {"\n", {13}},
      {"\r\n", {13}},  // one Enter
      {"\n\n\r\r", {13, 13, 13, 13}},
      {"\x7f\b", {8, 8}},
      {"\x01\x04\x19", {1, 4, 25}},  // Ctrl-A, Ctrl-D, Ctrl-Y
      {"\t", {9}},
      {std::string(1, '\0') + "x", {'x'}},
      {"\x1b", {27}},
      {"\x1b\x1b", {27, 27}},
      {"\x1bx", {27, 'x'}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {0, 72, 0, 80, 0, 77, 0, 75}},
      {"\x1bOA\x1bOB\x1bOC\x1bOD", {0, 72, 0, 80, 0, 77, 0, 75}},
      {"\x1b[1;5C\x1b[1;2A", {0, 77, 0, 72}},
      {"\x1b[H\x1b[F\x1bOH\x1bOF", {0, 71, 0, 79, 0, 71, 0, 79}},
      {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {0, 71, 0, 79, 0, 71, 0, 79}},
      {"\x1b[2~\x1b[3~\x1b[3;5~\x1b[5~\x1b[6~", {0, 82, 0, 83, 0, 83, 0, 73, 0, 81}},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {0, 59, 0, 60, 0, 61, 0, 62}},
      {"\x1b[11~\x1b[15~\x1b[17~\x1b[21~", {0, 59, 0, 63, 0, 64, 0, 68}},
      {"\x1b[12~\x1b[13~\x1b[14~\x1b[18~\x1b[19~\x1b[20~",
       {0, 60, 0, 61, 0, 62, 0, 65, 0, 66, 0, 67}},
      {"\x1b[Q\x1b[S\x1b[R\x1bOZ", {0, 60, 0, 62}},
      {"\x1b[[A\x1b[[E", {0, 59, 0, 63}},
      {"\x1b[1;2P", {0, 59}},
      {"\x1b[Z", {0, 15}},
      {"\x1bOM", {13}},
      // UTF-8 to CP866, '?' for what CP866 lacks or what is broken.
      {"\xd0\x94\xd1\x91", {0x84, 0xF1}},  // "Дё"
      {"\xe2\x95\x90", {0xCD}},            // "═"
      {"\xe2\x82\xac", {'?'}},             // "€"
      {"\xd0"
       "A",
       {'?', 'A'}},              // a lead byte without its continuation
      {"\x80\xbf", {'?', '?'}},  // stray continuation bytes
      {"\xc0\x80", {'?'}},       // an over-long form
      {"\xd0", {'?'}},           // cut off by the end of input
      // Replies to the graphics probe and cursor reports are no keys.
      {"\x1b[?62;4c"
       "a",
       {'a'}},
      {"\x1b_Gi=31;OK\x1b\\"
       "b",
       {'b'}},
      {"\x1b_Gi=31;EINVAL:bad\x07"
       "c",
       {'c'}},
      {"\x1b[12;40R"
       "d",
       {'d'}},
      {"\x1bP>|xterm\x1b\\"
       "e",
       {'e'}},
      // Unknown and broken sequences are dropped whole; a stray byte starts the next key.
      {"\x1b[99~x", {'x'}},
      {"\x1b[1;\r", {13}},
      {"\x1b[12", {}},
      {"\x1bO", {}},
      {"\x1b[1 q"
       "z",
       {'z'}},
      {"\x1b[" + std::string(200, '1') + "A" + "k", {'k'}},
      {"\x1b[" + std::string(200, '1'), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeAll(c.Bytes), c.Want) << testing::PrintToString(c.Bytes);
}

TEST(KeyDecoder, EraseCharacterAndStreamEsc) {
  KeyDecoder::Options options;
  options.Erase = 0x15;  // an unusual VERASE
  EXPECT_EQ(DecodeAll("\x15", options), Keys{8});
  // In a plain stream an Esc followed by anything but "[" or "O" is the Esc key.
  KeyDecoder::Options stream;
  stream.TerminalReplies = false;
  EXPECT_EQ(DecodeAll("\x1b_G", stream), (Keys{27, '_', 'G'}));
  EXPECT_EQ(DecodeAll("\x1b[A", stream), (Keys{0, 72}));
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
  KeyDecoder::State state;
  const KeyDecoder::Options options;
  EXPECT_EQ(Decode("\x1b", false, options, state).What, Kind::Partial);
  EXPECT_EQ(Decode("\x1b[", false, options, state).What, Kind::Partial);
  const KeyDecoder::Result esc = Decode("\x1b", true, options, state);
  EXPECT_EQ(esc.What, Kind::Key);
  EXPECT_EQ(esc.Code, 27);
  EXPECT_EQ(esc.Used, 1u);
}

TEST(KeyDecoder, LegacyCodesetInput) {
  const auto table = Glyphs::InputTable("KOI8-R");
  KeyDecoder::Options options;
  options.Utf8 = false;
  options.HighBytes = &table;
  // KOI8-R "Дя╬" (0xE4 0xD1 0xBE) to CP866.
  EXPECT_EQ(DecodeAll("\xe4\xd1\xbe", options), (Keys{0x84, 0xEF, 0xCE}));
}

TEST(KeyDecoder, LongLinesAndRandomBytes) {
  std::string line(100000, 'w');
  line += "\r\n";
  const Keys keys = DecodeAll(line, 4096, {});
  ASSERT_EQ(keys.size(), 100001u);
  EXPECT_EQ(keys.back(), 13);

  std::mt19937 rng(866);
  for (int round = 0; round < 300; ++round) {
    std::string bytes(1 + rng() % 400, '\0');
    for (char& b : bytes) {
      // Many Esc, brackets and digits, so that sequences of every shape come up.
      const int k = static_cast<int>(rng() % 10);
      b = static_cast<char>(k == 0 ? 0x1b : k == 1 ? '[' : k == 2 ? '0' + rng() % 10 : rng());
    }
    const Keys got = DecodeAll(bytes);
    for (std::size_t i = 0; i < got.size(); ++i) {
      ASSERT_GE(got[i], 0);
      ASSERT_LE(got[i], 255);
      if (got[i] == 0) {
        ASSERT_LT(i + 1, got.size());
        const int scan = got[++i];
        EXPECT_TRUE(scan == 15 || (scan >= 59 && scan <= 68) || (scan >= 71 && scan <= 83)) << scan;
      }
    }
    EXPECT_LE(got.size(), bytes.size() * 2);
  }
}

}  // namespace
}  // namespace Console
