// The personal codes of a class: sixteen digits in four groups ("4821-0937-5562-1408", 53 bits),
// typed the same on any keyboard layout, stored only as yescrypt hashes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Class {

inline constexpr int CodeDigits = 16;

// A fresh code from the kernel's generator, in its printed form.
std::string NewCode();
// The sixteen digits of a typed code, without the dashes and spaces one may type between
// them; nothing when it holds anything else or the wrong number of digits.
std::optional<std::string> CodeDigitsOf(std::string_view typed);

// A fresh code with its hash, or nothing when libcrypt cannot hash (the class is then left
// as it was rather than given a code that nobody could log in with).
struct IssuedCode {
  std::string Code, Hash;
};
std::optional<IssuedCode> IssueCode();

// The yescrypt hash of a code (of its digits), with a fresh salt; empty when libcrypt fails.
std::string HashCode(std::string_view code);
// Whether the typed code is the one of the hash. Takes the time of one hash whatever it is
// given, so that how long an answer takes tells nothing.
bool CodeMatches(std::string_view typed, const std::string& hash);
// Whether the text has the form of a hash that HashCode gives.
bool LooksLikeHash(std::string_view text);

}  // namespace Class
