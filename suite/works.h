// The eight works of the suite as the launcher lists them and as each program describes itself
// in its --help: the name, one line on what it does, and the files it reads and writes.
// Texts are CP866, like every text inside the programs.
#pragma once

#include <array>
#include <string_view>

namespace Suite {

struct Work {
  std::string_view Name;
  std::string_view Summary;  // one line, no line end
  std::string_view Files;    // lines ending in "\n"
  bool SeedsFromClock;       // PROBLAB_CLOCK changes what it draws
  bool ShowsPictures;        // PROBLAB_GRAPHICS and PROBLAB_PICTURES apply
  // It reads back files of its own, and a damaged one stops it with "Runtime error 106"; no
  // typed answer does.
  bool StopsOnDamagedFile = false;
  // The least terminal window its screens need.
  int LeastColumns = 80, LeastRows = 24;
};

const std::array<Work, 8>& Works();
// nullptr when the name is not one of the works.
const Work* FindWork(std::string_view name);

}  // namespace Suite
