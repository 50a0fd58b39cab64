// The key streams of the random-input test: for each program, seeded mixes of plausible answers
// and rubbish, cut into chunks (a typed answer, a key, a piece of rubbish) that the minimiser
// can drop one by one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Fuzz {

enum class Channel { Pipe, Pty };

// How a run on the pseudo-terminal ends once the stream is typed (a run on a pipe always ends
// by closing the pipe): the master closed (a hang-up), Ctrl-C typed, or SIGTERM sent.
enum class Ending { Close, CtrlC, Term };

struct Stream {
  std::string Program;
  Channel Via = Channel::Pipe;
  Ending End = Ending::Close;
  std::string Graphics;  // PROBLAB_GRAPHICS on the pseudo-terminal
  int Columns = 80, Rows = 24;
  bool Rout = true;       // the scratch directory holds a Rout file
  bool Pictures = false;  // PROBLAB_PICTURES set
  // With PROBLAB_GRAPHICS=auto, what the terminal answers to the program's query of its
  // graphics (nothing, a sixel or kitty terminal, a plain one, a broken reply).
  std::string ProbeReply;
  // On the pseudo-terminal a share of the streams run in a single-byte locale (ru_RU.KOI8-R),
  // where the console converts both ways through its tables instead of UTF-8.
  bool Koi8 = false;
  // The run keeps a record (PROBLAB_RECORD), which a second run in a fresh directory replays:
  // the replay must confirm it.
  bool Record = false;
  std::vector<std::string> Chunks;

  std::string Bytes() const;
};

const std::vector<std::string>& Programs();

Stream Generate(const std::string& program, Channel via, uint64_t seed);

// The names used in case files and in the counts.
const char* Name(Channel via);
const char* Name(Ending end);

}  // namespace Fuzz
