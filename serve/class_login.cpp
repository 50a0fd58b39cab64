/*
 * Turns an identifier and a code into a session cookie, and a cookie back into a person. LogIn
 * checks the form and the limits on the requests' thread, has the code verified on the Hashing
 * thread, then posts back to the io_context to count the result, issue a token and answer. Who
 * looks a token up after dropping those whose code has changed, which it tells by the hash kept in
 * HashAtLogin. Limit, Tokens, Checking and HashAtLogin are used on the requests' thread alone and
 * have no lock.
 */
#include "serve/class_login.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "class/class_folder.h"
#include "class/student_id.h"
#include "runtime/cp866.h"
#include "serve/protocol.h"

namespace Serve {

namespace asio = boost::asio;

namespace {

std::string Header(const Request& req, std::string_view name) {
  const auto it = req.find(name);
  return it == req.end() ? std::string() : std::string(it->value());
}

StringResponse Json(const Request& req, http::status status, const std::string& body) {
  return PlainReply(req, status, "application/json", body);
}

std::string HashOf(const Class::Roster& roster, const std::string& id) {
  // The teacher is not among the roster's students, so that hash comes from a field of its own. An
  // identifier the roster does not hold gives "", which ForgetChangedCodes takes for a change from
  // the hash kept at login.
  if (id == Class::TeacherId) return roster.TeacherHash;
  const Class::Student* s = roster.Find(id);
  return s ? s->Hash : std::string();
}

bool SameTime(const timespec& a, const timespec& b) {
  // The nanoseconds count too, so two replacements of the class file within one second can be told
  // apart.
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

std::string SessionTokenOf(const Request& req) {
  // A value of another length or with other characters is not taken as a token. The cast is needed
  // because isalnum is undefined for a negative char.
  return CookieValue(req, SessionCookie, [](std::string_view value) {
    return value.size() == 43 && std::all_of(value.begin(), value.end(), [](char c) {
             return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
  });
}

ClassLogin::ClassLogin(asio::io_context& io, std::string classDir, bool tls, Class::Clock clock)
    : Io(io), Dir(std::move(classDir)), Tls(tls), Limit(clock), Tokens(clock) {}

ClassLogin::~ClassLogin() {
  // Waits for the checks under way, since they use this object.
  Hashing.join();
}

void ClassLogin::LogIn(const Request& req, const std::string& address,
                       std::function<void(Response)> answer) {
  const std::string id = Header(req, IdHeader), code = Header(req, CodeHeader);
  // Refused before the limit is asked and before any hashing, so a malformed login neither counts
  // as a failure nor occupies the Hashing thread.
  if (!Class::IsValidId(id) || code.empty() || code.size() > 64)
    return answer(Json(req, http::status::bad_request, "{\"error\":\"form\"}"));
  // One check at a time per identifier, so that failures are counted before the next begins.
  const auto wait = Limit.WaitFor(address, id);
  if (wait > Class::Duration::zero() || Checking[id] > 0) {
    // Rounded up so that the client does not come back too early: 1.2 s gives 2. When only a check
    // under way stands in the way the wait is zero, and the reply says 1.
    const auto seconds = std::max<long>(1, std::chrono::ceil<std::chrono::seconds>(wait).count());
    StringResponse res = Json(req, http::status::too_many_requests,
                              "{\"error\":\"wait\",\"seconds\":" + std::to_string(seconds) + "}");
    res.set(http::field::retry_after, std::to_string(seconds));
    return answer(std::move(res));
  }
  ++Checking[id];
  asio::post(Hashing, [this, req, address, id, code, answer = std::move(answer)]() mutable {
    std::string error, hash;
    std::optional<Class::Person> person;
    // The roster is read at each login, so a code set while the server runs counts without a
    // restart.
    if (const auto roster = Class::LoadRoster(Dir, error)) {
      person = Class::VerifyCode(*roster, id, code);
      if (person) hash = HashOf(*roster, id);
    } else {
      std::fprintf(stderr, "problab serve: %s\n", Cp866::ToUtf8(error).c_str());
    }
    asio::post(Io, [this, req = std::move(req), address, id, person, hash,
                    answer = std::move(answer)]() mutable {
      --Checking[id];
      if (Checking[id] == 0) Checking.erase(id);
      if (!person) {
        Limit.Failed(address, id);
        return answer(Json(req, http::status::forbidden, "{\"error\":\"wrong\"}"));
      }
      Limit.Succeeded(id);
      // Taken from the same roster the code was verified against, for later comparison with the
      // file.
      HashAtLogin[id] = hash;
      const std::string token = Tokens.Issue(*person);
      const auto left = std::chrono::duration_cast<std::chrono::seconds>(Tokens.Left(token));
      StringResponse res =
          Json(req, http::status::ok,
               std::string("{\"teacher\":") + (person->IsTeacher ? "true" : "false") + "}");
      // Max-Age is the life left to the token, so cookie and token run out together. Secure is set
      // just under TLS, since a browser does not send such a cookie over plain HTTP.
      res.set(http::field::set_cookie, std::string(SessionCookie) + "=" + token +
                                           "; Path=/; Max-Age=" + std::to_string(left.count()) +
                                           "; HttpOnly; SameSite=Strict" + (Tls ? "; Secure" : ""));
      answer(std::move(res));
    });
  });
}

Response ClassLogin::LogOut(const Request& req) {
  Tokens.End(SessionTokenOf(req));
  StringResponse res = Json(req, http::status::ok, "{}");
  // The same name and Path as at login, or the browser would keep the old cookie beside this one.
  res.set(http::field::set_cookie, std::string(SessionCookie) +
                                       "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict" +
                                       (Tls ? "; Secure" : ""));
  return res;
}

std::optional<Class::Person> ClassLogin::Who(const Request& req) {
  const std::string token = SessionTokenOf(req);
  if (token.empty()) return std::nullopt;
  // Must come before Find, or a login made with a replaced code would still be found by this
  // request.
  ForgetChangedCodes();
  return Tokens.Find(token);
}

// A code reset (problab class reset) while the server runs ends the logins made with the old
// one: the class file is read again whenever it has been replaced.
void ClassLogin::ForgetChangedCodes() {
  struct stat st {};
  // Without a new modification time this costs one stat and no reading. RosterChanged starts at
  // zero, so the first call normally reads the file.
  if (stat(Class::ClassFile(Dir).c_str(), &st) != 0 || SameTime(st.st_mtim, RosterChanged)) return;
  RosterChanged = st.st_mtim;
  std::string error;
  const auto roster = Class::LoadRoster(Dir, error);
  if (!roster) return;
  for (auto it = HashAtLogin.begin(); it != HashAtLogin.end();) {
    // A new class file ends just the logins whose hash differs; other people stay logged in.
    if (HashOf(*roster, it->first) == it->second) {
      ++it;
      continue;
    }
    Tokens.EndAllOf(it->first);
    it = HashAtLogin.erase(it);
  }
}

}  // namespace Serve
