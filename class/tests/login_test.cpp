// What the server logs in with: a code checked against the class, the limit on failed codes
// per address and per identifier, and the session tokens with their expiry, all on a clock
// that the test moves.
#include "class/login.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "class/code.h"
#include "class/login_limit.h"
#include "class/session_tokens.h"

namespace {

using namespace std::chrono_literals;

// A clock that stands still until the test moves it.
struct TestClock {
  // Starts far from the zero Instant, so times a few hours back are still after it.
  Class::Instant Now = Class::Instant{} + 1000h;
  Class::Clock Get() {
    // The function reads Now through this at each call, so moving Now reaches the stores that
    // already hold the clock. The TestClock must outlive them and stay where it is, so the tests
    // declare it first.
    return [this] { return Now; };
  }
};

// The plain codes have to be kept here, because the roster gets only their hashes.
struct Codes {
  std::string Teacher = Class::NewCode(), Ivanov = Class::NewCode(), Petrova = Class::NewCode();
};

Class::Roster ClassOf(const Codes& codes) {
  Class::Roster roster;
  roster.TeacherHash = Class::HashCode(codes.Teacher);
  roster.Students.push_back({"ivanov", "Иванов Иван", Class::HashCode(codes.Ivanov)});
  roster.Students.push_back({"petrova", "Петрова Ольга", Class::HashCode(codes.Petrova)});
  return roster;
}

TEST(VerifyCode, GivesThePersonOfTheCodeAndNobodyElse) {
  const Codes codes;
  const Class::Roster roster = ClassOf(codes);
  struct Case {
    const char* Id;
    std::string Code;
    const char* Gives;  // the identifier, or nullptr
  };
  // A code counts only together with its own identifier: a right code under another person's name
  // gives nobody. The teacher is not among the students and is found under "teacher" by
  // TeacherHash.
  const Case cases[] = {
      {"ivanov", codes.Ivanov, "ivanov"},
      {"petrova", codes.Petrova, "petrova"},
      {"teacher", codes.Teacher, "teacher"},
      {"ivanov", codes.Petrova, nullptr},
      {"petrova", codes.Teacher, nullptr},
      {"teacher", codes.Ivanov, nullptr},
      {"nobody", codes.Ivanov, nullptr},
      {"../ivanov", codes.Ivanov, nullptr},
      {"", codes.Ivanov, nullptr},
      {"ivanov", "", nullptr},
      {"ivanov", "0000-0000-0000-0000", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Id) + " " + c.Code);
    const auto who = Class::VerifyCode(roster, c.Id, c.Code);
    if (c.Gives == nullptr) {
      EXPECT_FALSE(who.has_value());
      continue;
    }
    // Stops the test before an empty result is dereferenced. The last check below relies on this
    // too, as petrova's case has passed by then.
    ASSERT_TRUE(who.has_value());
    EXPECT_EQ(who->Id, c.Gives);
    EXPECT_EQ(who->IsTeacher, std::string(c.Gives) == "teacher");
  }
  EXPECT_EQ(Class::VerifyCode(roster, "petrova", codes.Petrova)->Name, "Петрова Ольга");
}

TEST(LoginLimit, StopsAnIdentifierAfterItsFailuresUntilTheWindowPasses) {
  TestClock clock;
  // The first pair limits an address, the second an identifier: 30 and 5 failures within ten
  // minutes.
  Class::LoginLimit limit(clock.Get(), {30, 10min}, {5, 10min});
  // The failures fall at minutes 0, 1, 2, 3 and 4, and the loop leaves the clock at minute 5.
  // Asking for the wait before each one shows that four failures do not stop anyone yet.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(limit.WaitFor("10.0.0.1", "ivanov"), Class::Duration::zero()) << i;
    limit.Failed("10.0.0.1", "ivanov");
    clock.Now += 1min;
  }
  // The first failure was five minutes ago: five more until it leaves the window.
  EXPECT_EQ(limit.WaitFor("10.0.0.1", "ivanov"), 5min);
  EXPECT_EQ(limit.WaitFor("10.0.0.2", "ivanov"), 5min) << "from any address";
  EXPECT_EQ(limit.WaitFor("10.0.0.1", "petrova"), Class::Duration::zero()) << "not the others";
  clock.Now += 5min - 1s;
  EXPECT_EQ(limit.WaitFor("10.0.0.1", "ivanov"), 1s);
  // Now it is exactly ten minutes since the first failure, and that already puts it outside the
  // window: four are left, one below the limit.
  clock.Now += 1s;
  EXPECT_EQ(limit.WaitFor("10.0.0.1", "ivanov"), Class::Duration::zero());
  // One more failure fills the window again: the oldest one still in it sets the wait.
  limit.Failed("10.0.0.1", "ivanov");
  // At minute 10 the window holds the failures of minutes 1, 2, 3, 4 and 10. The one of minute 1
  // leaves at minute 11, hence one minute.
  EXPECT_EQ(limit.WaitFor("10.0.0.1", "ivanov"), 1min);
}

TEST(LoginLimit, StopsAnAddressThatTriesManyIdentifiers) {
  TestClock clock;
  Class::LoginLimit limit(clock.Get(), {3, 10min}, {5, 10min});
  // Each identifier has a single failure, far below its own limit of 5, so only the address, now
  // at 3, can cause the wait. It holds even for "d", which has never failed.
  for (const char* id : {"a", "b", "c"}) limit.Failed("10.0.0.9", id);
  EXPECT_EQ(limit.WaitFor("10.0.0.9", "d"), 10min);
  EXPECT_EQ(limit.WaitFor("10.0.0.8", "d"), Class::Duration::zero());
  clock.Now += 10min;
  EXPECT_EQ(limit.WaitFor("10.0.0.9", "d"), Class::Duration::zero());
}

TEST(LoginLimit, ARightCodeClearsTheIdentifiersFailures) {
  TestClock clock;
  Class::LoginLimit limit(clock.Get(), {30, 10min}, {2, 10min});
  limit.Failed("10.0.0.1", "ivanov");
  // With a limit of 2, the next failure would already stop ivanov if this call did not clear the
  // first. After it the count goes 1, which is free, then 2, which waits.
  limit.Succeeded("ivanov");
  limit.Failed("10.0.0.1", "ivanov");
  EXPECT_EQ(limit.WaitFor("10.0.0.1", "ivanov"), Class::Duration::zero());
  limit.Failed("10.0.0.1", "ivanov");
  EXPECT_GT(limit.WaitFor("10.0.0.1", "ivanov"), Class::Duration::zero());
}

TEST(FailureCounter, ForgetsKeysWhoseFailuresAreAllOld) {
  TestClock clock;
  Class::FailureCounter counter({5, 10min});
  for (int i = 0; i < 1000; ++i) counter.Failed("id" + std::to_string(i), clock.Now);
  EXPECT_EQ(counter.Keys(), 1000u);
  clock.Now += 10min;
  // Keys takes no time, so this call is what tells the counter that ten minutes have passed.
  // Asking about one key drops the other 999 as well, which keeps old identifiers from piling up.
  EXPECT_EQ(counter.WaitFor("id1", clock.Now), Class::Duration::zero());
  EXPECT_EQ(counter.Keys(), 0u);
}

TEST(SessionTokens, AreRandomAndLastTheirLifetimeOnly) {
  TestClock clock;
  Class::SessionTokens tokens(clock.Get(), 8h);
  const Class::Person ivanov{false, "ivanov", "Иванов Иван"};
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string token = tokens.Issue(ivanov);
    EXPECT_EQ(token.size(), 43u);
    // The URL-safe Base64 alphabet without the padding sign, so a token can stand in a URL or a
    // cookie unescaped.
    EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                      "0123456789-_"),
              std::string::npos)
        << token;
    seen.insert(token);
  }
  // The set drops duplicates, so a repeated token would make it smaller than 100.
  EXPECT_EQ(seen.size(), 100u);

  // A second store, so that Live below counts one token and not the hundred issued above.
  Class::SessionTokens fresh(clock.Get(), 8h);
  const std::string token = fresh.Issue(ivanov);
  clock.Now += 8h - 1s;
  ASSERT_TRUE(fresh.Find(token).has_value());
  EXPECT_EQ(fresh.Find(token)->Name, "Иванов Иван");
  // Looking a token up does not prolong it: after two calls of Find the time left is still counted
  // from Issue.
  EXPECT_EQ(fresh.Left(token), 1s);
  // The lifetime ends exactly at eight hours: a token with zero time left is no longer found.
  clock.Now += 1s;
  EXPECT_FALSE(fresh.Find(token).has_value()) << "expired";
  EXPECT_EQ(fresh.Left(token), Class::Duration::zero());
  EXPECT_EQ(fresh.Live(), 0u);
  EXPECT_FALSE(fresh.Find("").has_value());
  EXPECT_FALSE(fresh.Find(*seen.begin()).has_value()) << "another store's token";
}

TEST(SessionTokens, LogoutAndAResetCodeEndThem) {
  TestClock clock;
  Class::SessionTokens tokens(clock.Get());
  const std::string first = tokens.Issue({false, "ivanov", "Иванов"});
  const std::string second = tokens.Issue({false, "ivanov", "Иванов"});
  const std::string teacher = tokens.Issue({true, "teacher", ""});
  tokens.End(first);
  EXPECT_FALSE(tokens.Find(first).has_value());
  EXPECT_TRUE(tokens.Find(second).has_value()) << "another tab's login stays";
  // Ends sessions by identifier, not by token, so ivanov's second login goes while the teacher's
  // stays.
  tokens.EndAllOf("ivanov");
  EXPECT_FALSE(tokens.Find(second).has_value());
  ASSERT_TRUE(tokens.Find(teacher).has_value());
  EXPECT_TRUE(tokens.Find(teacher)->IsTeacher);
  EXPECT_EQ(tokens.Live(), 1u);
  // Expired tokens go when new ones come, so the store holds the live ones only.
  clock.Now += Class::SessionLifetime;
  // The teacher's token has reached its full lifetime by now. Issuing this one removes it, so the
  // count is 1 and not 2.
  tokens.Issue({false, "petrova", "Петрова"});
  EXPECT_EQ(tokens.Live(), 1u);
}

}  // namespace
