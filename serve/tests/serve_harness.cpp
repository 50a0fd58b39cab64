/*
 * Starts the server under test as a child process and talks to it from outside, with raw HTTP
 * bytes or WebSocket frames. The port is learnt from the child's standard error, so a
 * ServerProcess must be built before a request or a socket can be aimed at it. Reads run on an
 * io_context local to the call or to the client, and only while RunUntil drives it, so nothing is
 * received between calls. SocketClient sorts the frames it reads into Output and Controls, which
 * its waiting methods search. A read that fails or times out ends that client for good.
 */
#include "serve/tests/serve_harness.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ServeTest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Runs the io_context until the flag is set or the time is up.
bool RunUntil(asio::io_context& io, const bool& done, std::chrono::milliseconds wait) {
  // An io_context that ran out of work stays stopped, and without this a second call would run no
  // handler.
  io.restart();
  const auto end = std::chrono::steady_clock::now() + wait;
  while (!done && std::chrono::steady_clock::now() < end)
    io.run_one_for(end - std::chrono::steady_clock::now());
  return done;
}

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& args) {
  char pattern[] = "/tmp/problab-serve-test.XXXXXX";
  // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable array.
  Dir = mkdtemp(pattern);
  {
    std::ofstream rout(Dir + "/Rout", std::ios::binary);
    rout << "out/\r\n";
  }
  int err[2];
  if (pipe(err) != 0) throw std::runtime_error("pipe");
  ProcessId = fork();
  if (ProcessId == 0) {
    dup2(err[1], 2);
    close(err[0]);
    // Port 0 lets the system pick a free port, so servers of tests run side by side do not
    // collide.
    std::vector<std::string> all = {PROBLAB_BIN_DIR "/problab-serve", "--listen", "127.0.0.1:0",
                                    "--folder", Dir};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers lead into the strings of all, which must not change from here to execv.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv failed. _exit skips the exit handlers and the buffered output copied
    // from the test process.
    _exit(127);
  }
  // While the parent held this end open, the read below would never see the end of the pipe if the
  // server died at start.
  close(err[1]);
  // The start-up line names the port: "problab serve: http://127.0.0.1:PORT/ ...".
  std::string text;
  char c;
  // One byte at a time, so that nothing after the line is taken and the forwarding child gets the
  // rest.
  while (read(err[0], &c, 1) == 1) {
    text += c;
    if (c == '\n' && text.find("://127.0.0.1:") != std::string::npos) break;
  }
  const auto at = text.find("://127.0.0.1:");
  if (at != std::string::npos)
    ListenPort = static_cast<unsigned short>(std::stoi(text.substr(at + 13)));
  // The rest of its standard error goes on to the test's.
  if (fork() == 0) {
    while (read(err[0], &c, 1) == 1) (void)!write(2, &c, 1);
    // The pipe ends when the last holder of its write end is gone, so this child outlives the
    // server only briefly.
    _exit(0);
  }
  close(err[0]);
  if (ListenPort == 0) throw std::runtime_error("problab-serve did not start: " + text);
}

ServerProcess::~ServerProcess() {
  if (ProcessId > 0) {
    kill(ProcessId, SIGTERM);
    // Waits for the exit before the folder is removed, so the server is no longer writing there.
    waitpid(ProcessId, nullptr, 0);
  }
  std::system(("rm -rf '" + Dir + "'").c_str());
}

long ServerProcess::RssKiB() const {
  std::ifstream in("/proc/" + std::to_string(ProcessId) + "/status");
  std::string line;
  // The number starts after the 6 characters of "VmRSS:"; stol skips the blanks before it and
  // stops at the unit.
  while (std::getline(in, line))
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return -1;
}

bool ServerProcess::Alive() const {
  // With WNOHANG the result is 0 while the child runs. Once it has exited the call collects it and
  // returns its id, and later calls return -1.
  return waitpid(ProcessId, nullptr, WNOHANG) == 0;
}

HttpReply RawRequest(unsigned short port, const std::string& bytes, std::chrono::milliseconds wait,
                     const std::string& afterHead) {
  asio::io_context io;
  tcp::socket s(io);
  beast::error_code e;
  s.connect({asio::ip::make_address("127.0.0.1"), port}, e);
  HttpReply reply;
  if (e) return reply;
  asio::write(s, asio::buffer(bytes), e);
  std::string got;
  char buffer[65536];
  bool done = false, sentAfter = false;
  // Each read's handler calls more again until the reply is whole or an error, such as the
  // server's close, ends the chain.
  std::function<void()> more = [&] {
    s.async_read_some(asio::buffer(buffer), [&](beast::error_code re, std::size_t n) {
      got.append(buffer, n);
      const auto head = got.find("\r\n\r\n");
      if (head != std::string::npos && !afterHead.empty() && !sentAfter) {
        sentAfter = true;
        beast::error_code we;
        asio::write(s, asio::buffer(afterHead), we);
      }
      if (re) {
        done = true;
      } else if (head != std::string::npos) {
        // With the head's end at 100 and a length of 20, the reply is whole at 100 + 4 + 20 = 124
        // bytes. The header counts only when it stands before the head's end, not in the body.
        const auto length = got.find("Content-Length: ");
        if (length != std::string::npos && length < head &&
            got.size() >= head + 4 + std::stoul(got.substr(length + 16)))
          done = true;
        else
          more();
      } else {
        more();
      }
    });
  };
  more();
  RunUntil(io, done, wait);
  const auto head = got.find("\r\n\r\n");
  // The status follows the 9 characters of "HTTP/1.1 "; without that beginning Status stays 0.
  if (got.starts_with("HTTP/1.1 ")) reply.Status = std::stoi(got.substr(9));
  reply.Head = got.substr(0, head);
  if (head != std::string::npos) reply.Body = got.substr(head + 4);
  return reply;
}

HttpReply Get(unsigned short port, const std::string& target, const std::string& cookie) {
  return RawRequest(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                              (cookie.empty() ? "" : "Cookie: " + cookie + "\r\n") +
                              "Connection: close\r\n\r\n");
}

std::string NewBrowser(unsigned short port) {
  const HttpReply r = Get(port, "/");
  const auto at = r.Head.find("problab_browser=");
  // 16 characters of name and "=", then 32 of value: the pair can go into a Cookie header as it
  // is.
  return at == std::string::npos ? "" : r.Head.substr(at, 16 + 32);
}

SocketClient::SocketClient(unsigned short port, const std::string& target,
                           const std::string& cookie, const std::string& origin)
    : Ws(Io) {
  beast::error_code e;
  beast::get_lowest_layer(Ws).socket().connect({asio::ip::make_address("127.0.0.1"), port}, e);
  if (e) return;
  // Sends small frames, such as a single key, without waiting to join them with later ones.
  beast::get_lowest_layer(Ws).socket().set_option(tcp::no_delay(true));
  // The stream keeps this function and runs it at the handshake, so it holds copies of the cookie
  // and origin.
  Ws.set_option(beast::websocket::stream_base::decorator([=](beast::websocket::request_type& r) {
    if (!cookie.empty()) r.set(http::field::cookie, cookie);
    if (!origin.empty()) r.set(http::field::origin, origin);
  }));
  Ws.read_message_max(64 << 20);
  Ws.handshake("127.0.0.1:" + std::to_string(port), target, e);
  Opened = !e;
}

void SocketClient::Text(const std::string& text) {
  Ws.text(true);
  beast::error_code e;
  Ws.write(asio::buffer(text), e);
}

void SocketClient::Binary(const std::string& bytes) {
  Ws.binary(true);
  beast::error_code e;
  Ws.write(asio::buffer(bytes), e);
}

std::optional<Frame> SocketClient::Next(std::chrono::milliseconds wait) {
  if (!Opened) return std::nullopt;
  bool done = false;
  beast::error_code error;
  Ws.async_read(Buffer, [&](beast::error_code e, std::size_t) {
    error = e;
    done = true;
  });
  if (!RunUntil(Io, done, wait)) {
    // The handler writes to done and error, which are locals, so the cancelled read must finish
    // before the return. A read cut off midway cannot be resumed, hence Opened becomes false.
    beast::get_lowest_layer(Ws).socket().cancel();
    RunUntil(Io, done, 1s);
    Opened = false;
    return std::nullopt;
  }
  if (error) {
    Opened = false;
    return std::nullopt;
  }
  Frame f{Ws.got_text(), beast::buffers_to_string(Buffer.data())};
  // Emptied so that the next message does not start with this one's bytes. The statement below
  // appends binary data to Output; a text frame becomes a new entry of Controls and has "" added.
  Buffer.consume(Buffer.size());
  (f.Text ? Controls.emplace_back(f.Data) : Output) += f.Text ? "" : f.Data;
  return f;
}

bool SocketClient::WaitFor(const std::string& text, std::chrono::milliseconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  // Searches everything received so far, so a text split over two frames is found, and one that
  // came before the call counts.
  while (Output.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !Next(left)) return false;
  }
  return true;
}

std::optional<std::string> SocketClient::WaitForControl(const std::string& text,
                                                        std::chrono::milliseconds wait) {
  // Frames that WaitFor read on its way count first, so asking again for the same text returns the
  // same early frame.
  for (const auto& c : Controls)
    if (c.find(text) != std::string::npos) return c;
  const auto end = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    const auto f = Next(left);
    if (!f) return std::nullopt;
    if (f->Text && f->Data.find(text) != std::string::npos) return f->Data;
  }
}

void SocketClient::Close() {
  beast::error_code e;
  if (Opened) Ws.close(beast::websocket::close_code::normal, e);
  Opened = false;
}

std::string TerminalKeys(std::string keys) {
  for (char& c : keys)
    if (c == '\n') c = '\r';
  return keys;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Field(const std::string& json, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const auto at = json.find(key);
  if (at == std::string::npos) return {};
  // For {"id":"ab12"} the key is found at 1 and is 6 long, so the value runs from 7 to the quote
  // at 11: 11 - 1 - 6 = 4 characters. Escaped quotes are not handled.
  return json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
}

int Replay(const std::string& recordDir, std::string& output) {
  const std::string command =
      std::string(PROBLAB_BIN_DIR "/problab replay '") + recordDir + "' 2>&1";
  FILE* p = popen(command.c_str(), "r");
  char buffer[4096];
  output.clear();
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) output.append(buffer, n);
  const int status = pclose(p);
  // -1 stands for a replay that did not exit by itself, for example one ended by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ServeTest
