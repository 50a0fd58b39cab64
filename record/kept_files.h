// What a record keeps of the files a program opens, so that its replay finds the same working
// folder: a copy of each file the program read that was there before the run (files/NAME, as
// the program named it), the folders its written files went into, and the names it used outside
// its working folder, which no record keeps. A file the run wrote itself and read back (a stage
// file drawn later) is no input of the run and is not kept.
#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "record/session_file.h"
#include "runtime/text_file.h"

namespace Record {

class KeptFiles {
 public:
  explicit KeptFiles(std::string recordDir = {}) : Dir(std::move(recordDir)) {}

  // The session lines for one opening (none when nothing is new); copied turns false when a
  // copy could not be written (errno tells why).
  std::string Opened(FileOpening how, const std::string& name, int fd, std::string_view bytes,
                     SessionWriter& session, bool& copied);

 private:
  std::string Keep(const std::string& name, std::string_view bytes, SessionWriter& session,
                   bool& copied);
  std::string Dir;
  std::set<std::pair<dev_t, ino_t>> Written;  // by identity: one file may have many names
  std::set<std::string> Seen, Folders;
};

}  // namespace Record
