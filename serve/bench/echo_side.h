// The two ends whose key echo is timed side by side: a work in a bare pseudo-terminal, and the
// same work through the server's WebSocket. Both answer the work's terminal queries.
#pragma once

#include <sys/types.h>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <optional>
#include <string>

#include "serve/bench/terminal_answers.h"

namespace ServeBench {

class EchoSide {
 public:
  virtual ~EchoSide() = default;
  virtual void Send(const std::string& keys) = 0;
  // Waits up to the time for the work's bytes; false when none came.
  bool Receive(std::chrono::milliseconds wait);
  // Reads until nothing has come for the time.
  void Settle(std::chrono::milliseconds quiet);
  std::string Output;

 protected:
  // The next bytes of the work ("" for a control frame), or nothing in the time.
  virtual std::optional<std::string> ReadFor(std::chrono::milliseconds wait) = 0;
  TerminalAnswers Answers;
};

// problab WORK in a pseudo-terminal of 80 x 25 in the folder, recorded into its record/.
class PtySide : public EchoSide {
 public:
  PtySide(const std::string& launcher, const std::string& work, const std::string& folder);
  ~PtySide() override;
  void Send(const std::string& keys) override;

 private:
  std::optional<std::string> ReadFor(std::chrono::milliseconds wait) override;
  int Master = -1;
  pid_t Pid = -1;
};

class SocketSide : public EchoSide {
 public:
  SocketSide(unsigned short port, const std::string& cookie, const std::string& work);
  void Send(const std::string& keys) override;

 private:
  // A read that outlives a wait which timed out: the frame it brings is the next one.
  std::optional<std::string> ReadFor(std::chrono::milliseconds wait) override;
  boost::asio::io_context Io;
  boost::beast::websocket::stream<boost::beast::tcp_stream> Ws;
  boost::beast::flat_buffer In;
  bool Reading = false;
  std::optional<std::string> Arrived;
};

}  // namespace ServeBench
