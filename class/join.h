// One string of several pieces: the messages of the class folder are put together from CP866
// literals (string views) and strings, which operator+ does not join.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Class {

inline std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace Class
