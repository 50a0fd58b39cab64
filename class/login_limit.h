// The limit on failed codes: a login is refused, before any code is checked, while its address
// or the identifier it names has had too many failures within the window. Each key keeps the
// times of its last failures only, and keys whose failures are all older than the window are
// dropped, so the memory stays bounded by the failures of one window. Not safe from two threads
// at once: the server calls it from the one thread of its requests.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <unordered_map>

#include "class/clock.h"

namespace Class {

struct FailureLimit {
  int MaxFailures;
  Duration Window;
};

// Defaults: a whole class may sit behind one address (a lab's NAT), one student rarely mistypes
// five times.
inline constexpr FailureLimit AddressLimit{30, std::chrono::minutes(10)};
inline constexpr FailureLimit IdLimit{5, std::chrono::minutes(10)};

// Failures counted for one kind of key.
class FailureCounter {
 public:
  explicit FailureCounter(FailureLimit limit) : Limit(limit) {}
  // Zero when the key may try now, else how long it must wait.
  Duration WaitFor(const std::string& key, Instant now);
  void Failed(const std::string& key, Instant now);
  void Forget(const std::string& key) { Failures.erase(key); }
  std::size_t Keys() const { return Failures.size(); }

 private:
  void Prune(std::deque<Instant>& times, Instant now) const;
  void Sweep(Instant now);
  FailureLimit Limit;
  std::unordered_map<std::string, std::deque<Instant>> Failures;
  Instant LastSweep{};
};

class LoginLimit {
 public:
  explicit LoginLimit(Clock clock, FailureLimit perAddress = AddressLimit,
                      FailureLimit perId = IdLimit);
  // Zero when a login from the address for the identifier may be checked now, else how long
  // until it may.
  Duration WaitFor(const std::string& address, const std::string& id);
  void Failed(const std::string& address, const std::string& id);
  // A right code clears the identifier's failures (not the address's: others share it).
  void Succeeded(const std::string& id);

 private:
  Clock Now;
  FailureCounter ByAddress, ById;
};

}  // namespace Class
