#include "class/code.h"

#include <crypt.h>

#include <cstring>
#include <memory>

#include "class/random_bytes.h"

namespace Class {

namespace {

constexpr std::string_view Yescrypt = "$y$";

// The hash of a string that no typed code can be: the work of a real check is done for an
// unreadable code too.
const std::string& UnmatchableHash() {
  static const std::string hash = HashCode("-");
  return hash;
}

// crypt_data is large (about 32 KiB): kept off the stack.
std::string Crypt(std::string_view phrase, const char* setting) {
  auto data = std::make_unique<crypt_data>();
  std::memset(data.get(), 0, sizeof *data);
  const std::string text(phrase);
  const char* out = crypt_r(text.c_str(), setting, data.get());
  // A failed crypt_r gives a string starting with '*' (or nothing), never a hash.
  if (out == nullptr || out[0] == '*') return {};
  return out;
}

bool SameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

}  // namespace

std::string NewCode() {
  std::uint64_t bound = 1;
  for (int i = 0; i < CodeDigits; ++i) bound *= 10;
  std::string digits = std::to_string(RandomBelow(bound));
  digits.insert(0, static_cast<std::size_t>(CodeDigits) - digits.size(), '0');
  std::string code;
  for (int i = 0; i < CodeDigits; ++i) {
    if (i > 0 && i % 4 == 0) code += '-';
    code += digits[static_cast<std::size_t>(i)];
  }
  return code;
}

std::optional<IssuedCode> IssueCode() {
  IssuedCode issued{NewCode(), {}};
  issued.Hash = HashCode(issued.Code);
  if (issued.Hash.empty()) return std::nullopt;
  return issued;
}

std::optional<std::string> CodeDigitsOf(std::string_view typed) {
  std::string digits;
  for (const char c : typed) {
    if (c >= '0' && c <= '9')
      digits += c;
    else if (c != '-' && c != ' ')
      return std::nullopt;
    if (digits.size() > static_cast<std::size_t>(CodeDigits)) return std::nullopt;
  }
  if (digits.size() != static_cast<std::size_t>(CodeDigits)) return std::nullopt;
  return digits;
}

std::string HashCode(std::string_view code) {
  char setting[CRYPT_GENSALT_OUTPUT_SIZE];
  // No random bytes given: libcrypt takes its salt from the kernel itself; 0 is its default cost.
  if (crypt_gensalt_rn(Yescrypt.data(), 0, nullptr, 0, setting, sizeof setting) == nullptr)
    return {};
  const auto digits = CodeDigitsOf(code);
  return Crypt(digits ? *digits : std::string(code), setting);
}

bool CodeMatches(std::string_view typed, const std::string& hash) {
  const auto digits = CodeDigitsOf(typed);
  const bool usable = digits.has_value() && LooksLikeHash(hash);
  const std::string& against = usable ? hash : UnmatchableHash();
  const std::string again = Crypt(usable ? *digits : std::string("0"), against.c_str());
  return usable && !again.empty() && SameBytes(again, hash);
}

bool LooksLikeHash(std::string_view text) {
  if (text.substr(0, Yescrypt.size()) != Yescrypt || text.size() < 20) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' ||
          c == '.' || c == '/'))
      return false;
  return true;
}

}  // namespace Class
