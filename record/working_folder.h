// The names a record keeps and a replay opens: those inside the program's working folder. A
// replay runs in a scratch folder of its own, so a name that leads out of it (an absolute one,
// one with a ".." part) would reach the files of whoever replays.
#pragma once

#include <string>
#include <string_view>

namespace Record {

// Relative, without a ".." part, not empty, and on one line (the session notes it on one).
bool InsideWorkingFolder(std::string_view name);
// The folder a name inside the working folder lies in, as "out" for "out/r1" or "./out//r1";
// empty for a name in the working folder itself.
std::string FolderOf(std::string_view name);

}  // namespace Record
