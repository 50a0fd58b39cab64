// The folders of a session on the server's disk: where its work runs, holding a copy of the
// server folder's variant files, and where its record is kept; and the files a student may
// download from them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Serve {

struct SessionPlace {
  std::string Dir;        // the session's folder
  std::string WorkDir;    // the work's working folder
  std::string RecordDir;  // PROBLAB_RECORD (made by the work itself)
};

// DIR/sessions/WORK-DATE-ID/{work,record}; the variant files are the regular files at the top of
// DIR (vargen's variants, Rout), each up to a size that no variant file comes near.
std::optional<SessionPlace> MakeSessionPlace(const std::string& serverDir, const std::string& work,
                                             const std::string& id, std::string& error);
std::string SessionsRoot(const std::string& serverDir);

// The result files of the work: regular files under WorkDir (no links followed), as relative
// paths, at most a few levels deep.
std::vector<std::string> ResultFiles(const std::string& workDir);

// A file of a session opened for reading, when the relative path names one of ResultFiles (or
// the report): each component opened below the one before with O_NOFOLLOW, so no name leads out
// of the folder. -1 when it does not.
int OpenInside(const std::string& dir, const std::string& relative);

}  // namespace Serve
