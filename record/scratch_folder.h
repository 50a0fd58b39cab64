// The working folder of a replay: a fresh folder under TMPDIR that holds the files the recorded
// run read (the record's files/) and the folders it wrote into, and nothing else. The replay
// runs in it, so nothing of the folder it was started from is read or written, and it is
// removed when the replay ends, however it ends.
#pragma once

#include <string>

#include "record/session_file.h"

namespace Record::ScratchFolder {

// Creates and fills the folder for the session of the record in recordDir; a folder that
// cannot be made, or a files/ entry that is a link, not a regular file or larger than the
// limits (record_limits.h), is a refusal (exit code 2) that leaves no folder behind. A file of
// the session missing from files/ is told on standard error, and the replay goes on without it.
// Given the teacher's files (teacherDir not empty), each file the record kept must be the
// teacher's file of its name: otherwise otherFile tells the first one that is not (the verdict),
// and the folder holds the record's files all the same.
std::string Make(const Session& session, const std::string& recordDir,
                 const std::string& teacherDir, std::string& otherFile);

// Goes on in a child process working in folder, and returns there only: this process waits
// for it, removes the folder and ends as the child ended.
void EnterAndRemoveAfter(const std::string& folder);

}  // namespace Record::ScratchFolder
