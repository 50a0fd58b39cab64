// Who is logged in to a class: the login (an identifier and a code, sent in request headers so
// that no form of another site can send them), its limits, the session cookie and the logout.
// A code is checked on a thread of its own, since a yescrypt hash takes a while and the one
// thread of the requests also relays every terminal; the limits and the tokens stay on that
// thread.
#pragma once

#include <sys/stat.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "class/clock.h"
#include "class/login.h"
#include "class/login_limit.h"
#include "class/session_tokens.h"
#include "serve/routes.h"

namespace Serve {

inline constexpr std::string_view SessionCookie = "problab_session";
inline constexpr std::string_view IdHeader = "X-Problab-Id";
inline constexpr std::string_view CodeHeader = "X-Problab-Code";

class ClassLogin {
 public:
  ClassLogin(boost::asio::io_context& io, std::string classDir, bool tls, Class::Clock clock);
  ~ClassLogin();

  // POST /api/class/login: the reply comes later, on the requests' thread.
  void LogIn(const Request& req, const std::string& address, std::function<void(Response)> answer);
  // POST /api/class/logout: the token ended, the cookie cleared.
  Response LogOut(const Request& req);
  // The person of the request's cookie, while its token lives and their code is unchanged.
  std::optional<Class::Person> Who(const Request& req);

 private:
  void ForgetChangedCodes();

  boost::asio::io_context& Io;
  std::string Dir;
  bool Tls;
  Class::LoginLimit Limit;
  Class::SessionTokens Tokens;
  std::map<std::string, int> Checking;  // checks under way per identifier
  std::map<std::string, std::string> HashAtLogin;
  timespec RosterChanged{};
  boost::asio::thread_pool Hashing{1};
};

// The token of the request's session cookie, or "".
std::string SessionTokenOf(const Request& req);

}  // namespace Serve
