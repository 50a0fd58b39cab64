#include "serve/record_check.h"

namespace Serve {

namespace {

constexpr std::string_view Confirmed = "Запись подтверждена";
constexpr std::string_view Differs = "Запись не подтверждена";

// The first line of the output that starts with the text.
std::string LineStarting(const std::string& output, std::string_view text) {
  for (std::size_t at = 0; at < output.size();) {
    const std::size_t end = std::min(output.find('\n', at), output.size());
    if (output.compare(at, text.size(), text) == 0) return output.substr(at, end - at);
    at = end + 1;
  }
  return {};
}

}  // namespace

std::vector<std::string> CheckCommand(const std::string& launcher, const std::string& recordDir) {
  return {launcher, "replay", recordDir};
}

Verdict ReadCheck(const std::string& output, const std::string& recordedEnd) {
  Verdict v;
  v.Detail = output;
  if (std::string line = LineStarting(output, Differs); !line.empty()) {
    v.Kind = "differs";
    v.Summary = std::move(line);
  } else if (std::string yes = LineStarting(output, Confirmed); !yes.empty()) {
    v.Kind = recordedEnd == "complete" ? "confirmed" : "early";
    v.Summary = std::move(yes);
  } else {
    v.Kind = "damaged";
    const std::size_t end = output.find('\n');
    v.Summary = output.substr(0, end);
  }
  return v;
}

}  // namespace Serve
