// The records a batch check is given: each folder named is a record (it holds a session file),
// or a folder of records one level down. Each record's session is read as the replay reads it
// (a regular file within its limit), for the table's facts: the work, the date, the first clock,
// whether PROBLAB_CLOCK fixed it, the version, and what two copies of one work share.
#pragma once

#include <string>
#include <vector>

namespace Launcher {

struct ClassRecord {
  std::string Dir;   // as found: the folder named, or it and the record's name
  std::string Name;  // the record's own folder name
  bool Readable = false;
  std::string Problem;  // why the session cannot be read, when it cannot
  std::string Program, Version, Date, FirstClock;
  bool FixedClock = false;
  // The program, the clock and every key and clock read: two records alike here are one work.
  std::string Fingerprint;
};

// The records in the folders named, in the order given, each folder's records by name; a folder
// that holds no record is told in missing.
std::vector<ClassRecord> FindRecords(const std::vector<std::string>& dirs,
                                     std::vector<std::string>& missing);

}  // namespace Launcher
