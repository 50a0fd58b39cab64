// What the server's tests share: the server started as a process in a scratch folder on a free
// loopback port, plain HTTP requests, and a scripted WebSocket client.
#pragma once

#include <sys/types.h>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ServeTest {

using namespace std::chrono_literals;

class ServerProcess {
 public:
  // Starts build/bin/problab-serve --listen 127.0.0.1:0 --folder (a scratch folder) plus args.
  explicit ServerProcess(const std::vector<std::string>& args = {});
  ~ServerProcess();
  unsigned short Port() const { return ListenPort; }
  pid_t Pid() const { return ProcessId; }
  const std::string& Folder() const { return Dir; }
  long RssKiB() const;  // the server's resident set
  bool Alive() const;

 private:
  std::string Dir;
  pid_t ProcessId = -1;
  unsigned short ListenPort = 0;
};

struct HttpReply {
  int Status = 0;  // 0: no reply (closed, timed out)
  std::string Head, Body;
};
// Sends raw bytes and reads until the server closes or the reply is whole; afterHead is sent
// once the reply's head has come.
HttpReply RawRequest(unsigned short port, const std::string& bytes,
                     std::chrono::milliseconds wait = 3s, const std::string& afterHead = "");
HttpReply Get(unsigned short port, const std::string& target, const std::string& cookie = "");
// The browser cookie that the page hands out.
std::string NewBrowser(unsigned short port);

struct Frame {
  bool Text = false;
  std::string Data;
};

class SocketClient {
 public:
  SocketClient(unsigned short port, const std::string& target, const std::string& cookie,
               const std::string& origin = "");
  bool Open() const { return Opened; }
  void Text(const std::string& text);
  void Binary(const std::string& bytes);
  // The next frame, or nothing when none comes in time or the socket closed.
  std::optional<Frame> Next(std::chrono::milliseconds wait = 10s);
  // Binary frames until their bytes hold the text; the control frames met on the way are kept.
  bool WaitFor(const std::string& text, std::chrono::milliseconds wait = 20s);
  // Frames until a text frame holding the text comes.
  std::optional<std::string> WaitForControl(const std::string& text,
                                            std::chrono::milliseconds wait = 20s);
  std::string Output;                 // every binary byte received
  std::vector<std::string> Controls;  // every text frame received
  void Close();

 private:
  boost::asio::io_context Io;
  boost::beast::websocket::stream<boost::beast::tcp_stream> Ws;
  boost::beast::flat_buffer Buffer;
  bool Opened = false;
};

// "\n" of the test key files as the Enter key of a terminal.
std::string TerminalKeys(std::string keys);
std::string ReadFile(const std::string& path);
// A JSON string field of a control frame ("" when missing).
std::string Field(const std::string& json, const std::string& name);
// problab replay DIR: its exit code and standard output.
int Replay(const std::string& recordDir, std::string& output);

}  // namespace ServeTest
