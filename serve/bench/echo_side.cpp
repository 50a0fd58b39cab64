/*
 * Gives a timing loop one interface to a work's output, whether it comes from a pseudo-terminal or
 * a WebSocket. Receive and Settle are built on each side's ReadFor, which returns bytes, an empty
 * string for a frame to be skipped, or nothing on timeout. What arrives is added to Output and run
 * through Answers, whose replies go back by Send, so terminal queries are answered only while
 * someone is receiving.
 */
#include "serve/bench/echo_side.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <stdexcept>
#include <vector>

namespace ServeBench {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

bool EchoSide::Receive(std::chrono::milliseconds wait) {
  const auto end = Clock::now() + wait;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() < 0) return false;
    const std::optional<std::string> bytes = ReadFor(left);
    if (!bytes) return false;
    // A skipped frame does not restart the wait: with 2000 ms allowed and a text frame at 300 ms,
    // about 1700 ms remain.
    if (bytes->empty()) continue;
    Output += *bytes;
    if (std::string answers = Answers.To(*bytes); !answers.empty()) Send(answers);
    return true;
  }
}

void EchoSide::Settle(std::chrono::milliseconds quiet) {
  // Each arrival starts the quiet time over.
  while (Receive(quiet)) {
  }
}

PtySide::PtySide(const std::string& launcher, const std::string& work, const std::string& folder) {
  winsize size{25, 80, 800, 500};
  std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + folder,
                                  "TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                  "PROBLAB_RECORD=" + folder + "/record"};
  // The pointers refer into env's strings, so env must not change after this loop. All of it is
  // built before the fork, leaving the child only chdir and exec.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  Pid = forkpty(&Master, nullptr, nullptr, &size);
  if (Pid < 0) throw std::runtime_error("forkpty");
  if (Pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    execle(launcher.c_str(), launcher.c_str(), work.c_str(), static_cast<char*>(nullptr),
           envp.data());
    // Reached only when exec fails; _exit keeps the child from running the parent's exit handlers
    // and flushing its copied buffers.
    _exit(127);
  }
}

PtySide::~PtySide() {
  close(Master);
  kill(Pid, SIGHUP);
  // Reaps the child so that it does not stay behind as a zombie.
  waitpid(Pid, nullptr, 0);
}

void PtySide::Send(const std::string& keys) {
  (void)!write(Master, keys.data(), keys.size());
}

std::optional<std::string> PtySide::ReadFor(std::chrono::milliseconds wait) {
  pollfd p{Master, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return std::nullopt;
  char buffer[65536];
  const ssize_t n = read(Master, buffer, sizeof buffer);
  // On Linux a master whose other end has closed fails with EIO instead of returning 0; both count
  // as nothing received.
  if (n <= 0) return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(n));
}

SocketSide::SocketSide(unsigned short port, const std::string& cookie, const std::string& work)
    : Ws(Io) {
  beast::get_lowest_layer(Ws).socket().connect({asio::ip::make_address("127.0.0.1"), port});
  beast::get_lowest_layer(Ws).socket().set_option(tcp::no_delay(true));
  Ws.set_option(websocket::stream_base::decorator(
      [cookie](websocket::request_type& r) { r.set(beast::http::field::cookie, cookie); }));
  Ws.read_message_max(64 << 20);
  Ws.handshake("127.0.0.1:" + std::to_string(port), "/ws?work=" + work);
  Ws.text(true);
  Ws.write(asio::buffer(std::string("resize 80 25 800 500")));
}

void SocketSide::Send(const std::string& keys) {
  Ws.binary(true);
  Ws.write(asio::buffer(keys));
}

std::optional<std::string> SocketSide::ReadFor(std::chrono::milliseconds wait) {
  // A stream allows one pending read at a time, so a call after a timeout picks up the read
  // already under way.
  if (!Reading) {
    Reading = true;
    Ws.async_read(In, [this](beast::error_code e, std::size_t) {
      Reading = false;
      if (e) throw std::runtime_error("the session's socket: " + e.message());
      // A text frame becomes an engaged but empty string, which ends this wait and is then passed
      // over by Receive.
      Arrived = Ws.got_text() ? std::string() : beast::buffers_to_string(In.data());
      In.consume(In.size());
    });
  }
  // An io_context that has run out of work stays stopped, and run_one_for would return at once
  // without this.
  Io.restart();
  const auto end = Clock::now() + wait;
  while (!Arrived && Clock::now() < end) Io.run_one_for(end - Clock::now());
  std::optional<std::string> got = std::move(Arrived);
  // A moved-from optional is still engaged; left so, the next call would return without waiting.
  Arrived.reset();
  return got;
}

}  // namespace ServeBench
