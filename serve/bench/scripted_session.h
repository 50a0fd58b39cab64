// One session driven as a student would over the server: the work's lines typed one at a time
// once its screen is quiet, and its terminal queries answered. Asynchronous, so that a hundred
// of them run on one thread.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "serve/bench/terminal_answers.h"

namespace ServeBench {

class ScriptedSession : public std::enable_shared_from_this<ScriptedSession> {
 public:
  ScriptedSession(boost::asio::io_context& io, unsigned short port, std::string cookie,
                  std::string work, std::vector<std::string> lines);
  void Start();

  bool Ended = false;
  std::string End;              // how the server says the work ended
  std::string Error;            // why the session failed, if it did
  std::uint64_t Payload = 0;    // the work's bytes, as the binary frames carried them
  std::uint64_t WireBytes = 0;  // what the socket received, the HTTP reply included

 private:
  void Read();
  void Take(bool text, std::string data);
  void Send(std::string bytes, bool text = false);
  void Write();
  void Fail(const std::string& what, const boost::beast::error_code& e);

  boost::beast::websocket::stream<boost::beast::tcp_stream> Ws;
  boost::asio::steady_timer Quiet;
  unsigned short Port;
  std::string Cookie, Work;
  std::vector<std::string> Lines;
  std::size_t NextLine = 0;
  TerminalAnswers Answers;
  boost::beast::flat_buffer In;
  std::deque<std::pair<bool, std::string>> Out;
  bool Writing = false;
};

}  // namespace ServeBench
