// problab serve --class DIR: the server as a class (docs/class.md). Students log in with their
// codes; each one's works run in their own folder and every session's record is kept as an
// attempt; the teacher's page tables them all, with verdicts worked out in the background.
// The class takes its own requests before the server's routes, and tells the routes and the
// WebSocket whose sessions a request may see: the logged-in student's, never a browser's.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "class/clock.h"
#include "serve/class_copies.h"
#include "serve/class_login.h"
#include "serve/class_pages.h"
#include "serve/class_verdicts.h"
#include "serve/page.h"
#include "serve/registry.h"
#include "serve/routes.h"

namespace Serve {

// The sessions a student may run at once.
inline constexpr int SessionsPerStudent = 3;

class ClassServer {
 public:
  ClassServer(boost::asio::io_context& io, Registry& registry, const Page& page,
              std::string classDir, std::string launcher, bool tls,
              Class::Clock clock = Class::SteadyClock());

  // Whether DIR is a class (its class file reads); the reason (UTF-8) when not.
  bool Open(std::string& error);

  // Takes a request of the class (its pages, the login, the records) and answers it, perhaps
  // later; false for one that the server's routes serve.
  bool Handle(const Request& req, const std::string& address,
              const std::function<void(Response)>& answer);
  // The student the request is logged in as, or "" (nobody, or the teacher, who runs no work).
  std::string OwnerOf(const Request& req);

 private:
  std::optional<Registry::Placement> Place(const std::string& owner, const std::string& work,
                                           const std::string& id, std::string& refusal);
  Response Record(const Request& req, const Class::Person& who, std::string_view rest);
  Response OwnFile(const Request& req, const Class::Person& who, std::string_view rest);
  Response HandIn(const Request& req, const Class::Person& who);
  Response PageFile(const Request& req, const std::string& name);
  std::vector<RunningAttempt> Running() const;
  void Watch();

  Registry& Sessions;
  const Page& ThePage;
  std::string Dir;
  ClassLogin Login;
  CopyFinder Copies;  // before the verdicts, which tell it of each one kept
  VerdictKeeper Verdicts;
  struct Placed {
    RunningAttempt About;
    std::string RecordDir;
  };
  std::map<std::string, Placed> Ongoing;  // by session id, until its verdict is asked for
  boost::asio::steady_timer Watcher;
};

}  // namespace Serve
