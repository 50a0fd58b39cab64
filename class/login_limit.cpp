/*
 * Counts failures per key in a sliding window and tells how long a key must wait. A login is held
 * to two such counters, one by address and one by identifier, and the longer wait wins; both are
 * given the same instant.
 */
#include "class/login_limit.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Class {

Duration FailureCounter::WaitFor(const std::string& key, Instant now) {
  Sweep(now);
  const auto found = Failures.find(key);
  if (found == Failures.end()) return Duration::zero();
  Prune(found->second, now);
  if (found->second.size() < static_cast<std::size_t>(Limit.MaxFailures)) return Duration::zero();
  // With a limit of 5 in 10 minutes and the oldest failure 4 minutes ago, the wait is 6 minutes:
  // then that failure expires and four remain. Prune has removed expired times, so the result is
  // above zero.
  return found->second.front() + Limit.Window - now;
}

void FailureCounter::Failed(const std::string& key, Instant now) {
  Sweep(now);
  auto& times = Failures[key];
  Prune(times, now);
  times.push_back(now);
  while (times.size() > static_cast<std::size_t>(Limit.MaxFailures)) times.pop_front();
}

void FailureCounter::Prune(std::deque<Instant>& times, Instant now) const {
  while (!times.empty() && times.front() + Limit.Window <= now) times.pop_front();
}

void FailureCounter::Sweep(Instant now) {
  // At most once a window, since a sweep walks every key.
  if (now - LastSweep < Limit.Window) return;
  LastSweep = now;
  for (auto it = Failures.begin(); it != Failures.end();) {
    Prune(it->second, now);
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    it = it->second.empty() ? Failures.erase(it) : std::next(it);
  }
}

LoginLimit::LoginLimit(Clock clock, FailureLimit perAddress, FailureLimit perId)
    : Now(std::move(clock)), ByAddress(perAddress), ById(perId) {}

Duration LoginLimit::WaitFor(const std::string& address, const std::string& id) {
  const Instant now = Now();
  return std::max(ByAddress.WaitFor(address, now), ById.WaitFor(id, now));
}

void LoginLimit::Failed(const std::string& address, const std::string& id) {
  const Instant now = Now();
  ByAddress.Failed(address, now);
  ById.Failed(id, now);
}

void LoginLimit::Succeeded(const std::string& id) {
  ById.Forget(id);
}

}  // namespace Class
