/*
 * Keeps logged-in people in a map from random token to person and end time. Issue adds an entry,
 * Find and Left check it against the clock given at construction, and expired entries go when Find
 * meets them or when Issue and Live sweep the map.
 */
#include "class/session_tokens.h"

#include <utility>

#include "class/random_bytes.h"

namespace Class {

namespace {

std::string NewToken() {
  static constexpr char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  unsigned char bytes[32];
  RandomBytes(bytes, sizeof bytes);
  std::string token;
  unsigned bits = 0;
  int held = 0;
  // Six bits make a character: 32 bytes are 256 bits, so 42 characters take 252 and the last 4
  // bits, shifted left by 2, make the 43rd. Bits that fall off the top of the accumulator have
  // already been written.
  for (const unsigned char b : bytes) {
    bits = (bits << 8) | b;
    held += 8;
    while (held >= 6) {
      held -= 6;
      token += Alphabet[(bits >> held) & 63];
    }
  }
  if (held > 0) token += Alphabet[(bits << (6 - held)) & 63];
  return token;
}

}  // namespace

SessionTokens::SessionTokens(Clock clock, Duration lifetime)
    : Now(std::move(clock)), Lifetime(lifetime) {}

std::string SessionTokens::Issue(const Person& person) {
  const Instant now = Now();
  // Tokens that nobody looks up again are removed here, so they do not pile up from login to
  // login.
  DropExpired(now);
  std::string token = NewToken();
  Entries[token] = Entry{person, now + Lifetime};
  return token;
}

std::optional<Person> SessionTokens::Find(const std::string& token) {
  const auto found = Entries.find(token);
  if (found == Entries.end()) return std::nullopt;
  if (found->second.Expires <= Now()) {
    Entries.erase(found);
    return std::nullopt;
  }
  return found->second.Who;
}

Duration SessionTokens::Left(const std::string& token) {
  const auto found = Entries.find(token);
  const Instant now = Now();
  if (found == Entries.end() || found->second.Expires <= now) return Duration::zero();
  return found->second.Expires - now;
}

void SessionTokens::End(const std::string& token) {
  Entries.erase(token);
}

void SessionTokens::EndAllOf(const std::string& id) {
  std::erase_if(Entries, [&](const auto& entry) { return entry.second.Who.Id == id; });
}

std::size_t SessionTokens::Live() {
  DropExpired(Now());
  return Entries.size();
}

void SessionTokens::DropExpired(Instant now) {
  std::erase_if(Entries, [&](const auto& entry) { return entry.second.Expires <= now; });
}

}  // namespace Class
