#include "serve/bench/terminal_answers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ServeBench {

namespace {

constexpr std::pair<std::string_view, std::string_view> Answers[] = {
    {"\x1b[c", "\x1b[?63;1;4;22c"},    // device attributes: sixel (4)
    {"\x1b[14t", "\x1b[4;500;800t"},   // the text area: 500 x 800 pixels
    {"\x1b[16t", "\x1b[6;20;10t"},     // a cell: 20 x 10 pixels
};
constexpr std::size_t LongestQuery = 5;

}  // namespace

std::string TerminalAnswers::To(std::string_view bytes) {
  const std::string text = Tail + std::string(bytes);
  // A query wholly inside the kept tail was answered with the bytes before.
  std::vector<std::pair<std::size_t, std::string_view>> found;
  for (const auto& [query, answer] : Answers)
    for (std::size_t at = text.find(query); at != std::string::npos;
         at = text.find(query, at + 1))
      if (at + query.size() > Tail.size()) found.emplace_back(at, answer);
  std::sort(found.begin(), found.end());
  std::string out;
  for (const auto& f : found) out += f.second;
  Tail = text.substr(text.size() - std::min(text.size(), LongestQuery - 1));
  return out;
}

}  // namespace ServeBench
