// The check of one attempt's record, run in the background once the attempt has ended. Today it
// is the replay of the record (problab replay DIR); the two functions here are all the class
// knows of it, so that a richer check can take their place.
#pragma once

#include <string>
#include <vector>

namespace Serve {

struct Verdict {
  // "confirmed", "differs", "early" (ended early, confirmed as far as it goes) or "damaged"
  // (the check could not read the record).
  std::string Kind;
  std::string Summary;  // one line, UTF-8: what the check said first
  std::string Detail;   // the check's whole output, UTF-8
};

// The command line that checks the record in recordDir; its output (standard output and error
// together, in a UTF-8 locale) goes to ReadCheck.
std::vector<std::string> CheckCommand(const std::string& launcher, const std::string& recordDir);
// What the output says of a record whose session ended as recordedEnd ("complete", "early: ...",
// or "" when the record says nothing).
Verdict ReadCheck(const std::string& output, const std::string& recordedEnd);

}  // namespace Serve
