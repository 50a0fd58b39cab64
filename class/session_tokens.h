// The logged-in sessions of the server, one random token each (the cookie's value): 256 bits
// from the kernel in base64url, 43 characters. A token lasts a fixed time from its login, ends
// at logout, and all of a person's end when their code is reset. Not safe from two threads at
// once: the server calls it from the one thread of its requests.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>

#include "class/clock.h"
#include "class/login.h"

namespace Class {

inline constexpr Duration SessionLifetime = std::chrono::hours(8);

class SessionTokens {
 public:
  explicit SessionTokens(Clock clock, Duration lifetime = SessionLifetime);

  std::string Issue(const Person& person);
  // The person of a live token; an expired one is forgotten and gives nothing.
  std::optional<Person> Find(const std::string& token);
  // How long the token has left (for the cookie's Max-Age); zero when it is not live.
  Duration Left(const std::string& token);
  void End(const std::string& token);
  void EndAllOf(const std::string& id);
  std::size_t Live();

 private:
  struct Entry {
    Person Who;
    Instant Expires;
  };
  void DropExpired(Instant now);
  Clock Now;
  Duration Lifetime;
  std::unordered_map<std::string, Entry> Entries;
};

}  // namespace Class
