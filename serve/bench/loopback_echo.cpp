/*
 * Times single bytes sent to a forked child that echoes them over a loopback TCP connection, and
 * returns the median in microseconds. The parent listens before forking, so its connect can
 * succeed even if the child has not reached accept yet.
 */
#include "serve/bench/loopback_echo.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ServeBench {

namespace {

void NoDelay(int socket) {
  // Turns off Nagle's algorithm, so that a small write is not held back for an earlier
  // acknowledgement.
  const int one = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

}  // namespace

double LoopbackRoundTrip(int samples) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which lets bind choose a free one; getsockname then writes the chosen
  // port into the address that connect uses.
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
      listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size) != 0)
    throw std::runtime_error("a loopback listener");
  const pid_t echo = fork();
  if (echo == 0) {
    const int s = accept(listener, nullptr, nullptr);
    NoDelay(s);
    char c;
    while (read(s, &c, 1) == 1)
      if (write(s, &c, 1) != 1) break;
    _exit(0);
  }
  close(listener);
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(s, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0)
    throw std::runtime_error("a loopback connection");
  NoDelay(s);
  std::vector<double> times;
  for (int i = 0; i < samples; ++i) {
    char c = '1';
    const auto sent = std::chrono::steady_clock::now();
    if (write(s, &c, 1) != 1) break;
    pollfd p{s, POLLIN, 0};
    // A reply missing for two seconds ends the sampling, and the median is taken from the samples
    // gathered so far.
    if (poll(&p, 1, 2000) <= 0 || read(s, &c, 1) != 1) break;
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - sent).count());
    // As long a pause as between the echoed keys, so that both ends fall asleep as they do.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Closing comes before waitpid: the child's read then returns 0, its loop ends and it exits.
  close(s);
  waitpid(echo, nullptr, 0);
  if (times.empty()) throw std::runtime_error("no loopback echo");
  std::sort(times.begin(), times.end());
  // For an even count this is the upper of the two middle values: 200 samples give index 100.
  return times[times.size() / 2];
}

}  // namespace ServeBench
