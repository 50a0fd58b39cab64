// The command line of problab serve: where it listens, the folder it keeps sessions in, its
// limits and its timeouts.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Serve {

struct Options {
  std::string Address = "127.0.0.1";
  unsigned short Port = 8080;
  std::string Folder = ".";
  std::string ClassDir;  // --class: students log in, their works and records in a class folder
  int MaxSessions = 100;
  std::string TlsCert, TlsKey;
  bool InsecureLan = false;
  std::chrono::seconds Grace{600};  // a dropped connection's session waits this long
  std::chrono::seconds Idle{7200};  // a session without a key for this long is ended
  bool Help = false;
};

// The options, or the reason (CP866) they are refused.
struct Parsed {
  std::optional<Options> Value;
  std::string Error;
};
Parsed ParseOptions(const std::vector<std::string>& args);

// The Russian help text, CP866.
std::string HelpText();

// Whether an address is on this machine only (127.0.0.0/8, ::1).
bool IsLoopback(const std::string& address);

}  // namespace Serve
