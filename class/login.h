// Who a code belongs to: a login gives an identifier (the teacher's is TeacherId) and a code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "class/roster.h"

namespace Class {

struct Person {
  bool IsTeacher = false;
  std::string Id;    // TeacherId for the teacher
  std::string Name;  // UTF-8; empty for the teacher
};

// The person whose code this is, or nothing. An unknown identifier costs the same hash as a
// known one, so the time of a refusal does not tell which identifiers exist.
std::optional<Person> VerifyCode(const Roster& roster, std::string_view id, std::string_view code);

}  // namespace Class
