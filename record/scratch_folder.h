// The working folder of a replay: a fresh folder under TMPDIR that holds the files the recorded
// run read (the record's files/) and the folders it wrote into, and nothing else. The replay
// runs in it, so nothing of the folder it was started from is read or written, and it is
// removed when the replay ends, however it ends.
#pragma once

#include <string>

#include "record/session_file.h"

namespace Record::ScratchFolder {

// Creates and fills the folder for the session of the record in recordDir; a folder that
// cannot be made is a refusal (exit code 2). A file of the session missing from files/ is told
// on standard error, and the replay goes on without it.
std::string Make(const Session& session, const std::string& recordDir);

// Goes on in a child process working in folder, and returns there only: this process waits
// for it, removes the folder and ends as the child ended.
void EnterAndRemoveAfter(const std::string& folder);

}  // namespace Record::ScratchFolder
