// The server's sessions: made on request within --max-sessions, found again by their browser,
// reaped when their work ends, and ended as by a hang-up after the grace period without a viewer
// or the idle time without a key.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "serve/options.h"
#include "serve/work_session.h"

namespace Serve {

class Registry {
 public:
  // base: what every work's launch shares (the launcher, the sandbox, the limits).
  Registry(boost::asio::io_context& io, const Options& options, Launch base);

  struct Created {
    std::shared_ptr<WorkSession> Session;
    std::string Refusal;  // "busy" or "failed" when there is none
  };
  Created Create(const std::string& owner, std::string_view work, const TerminalSize& size);

  // Where a session runs and keeps its record: by default a fresh folder under --folder with
  // a copy of its variant files; a class gives each student's own (serve/class_server.h).
  struct Placement {
    SessionPlace Place;
    std::string Hidden;                 // hidden from the work
    std::vector<std::string> Writable;  // the only places it writes
  };
  // The placement of a new session, or nothing with the refusal ("failed", ...) set.
  using Placer = std::function<std::optional<Placement>(
      const std::string& owner, const std::string& work, const std::string& id,
      std::string& refusal)>;
  void PlaceWith(Placer placer) { Place = std::move(placer); }
  bool Full() const { return Running() >= Opts.MaxSessions; }
  std::shared_ptr<WorkSession> Find(const std::string& id) const;
  std::vector<std::shared_ptr<WorkSession>> OfOwner(const std::string& owner) const;
  int Running() const;

 private:
  void WaitForChildren();
  void Reap();
  void Tick();

  boost::asio::io_context& Io;
  Options Opts;
  Launch Base;
  Placer Place;
  std::map<std::string, std::shared_ptr<WorkSession>> Sessions;
  std::map<pid_t, std::string> ByPid;
  boost::asio::signal_set Children;
  boost::asio::steady_timer Ticker;
};

// 128 random bits as hex: session ids and browser cookies.
std::string RandomId();
bool IsId(std::string_view text);

}  // namespace Serve
