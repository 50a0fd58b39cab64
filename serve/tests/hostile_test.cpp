// Hostile clients, one table: each gets an error or a closed socket, and the server stays up,
// keeps its memory, and a session beside them keeps answering at once.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <thread>

#include "serve/tests/serve_harness.h"

namespace ServeTest {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// One row of the table. Attack returns nothing and reports through gtest's checks; an ASSERT_ that
// fails inside it ends only that attack, and the test's loop goes on to its own checks.
struct Hostile {
  const char* Name;
  std::function<void(const ServerProcess&, const std::string& browser)> Attack;
};

// The header of a binary frame from a client (masked) that declares a payload of n bytes.
std::string FrameHeader(std::uint64_t n) {
  // 0x82 marks a whole message of binary type. In 0xff the top bit says the payload is masked, and
  // the other seven hold 127, which means that a 64-bit length follows.
  std::string h = "\x82\xff";
  // The length goes out with its highest byte first: for n = 2^62 that is 0x40 and then seven zero
  // bytes.
  for (int shift = 56; shift >= 0; shift -= 8) h += static_cast<char>((n >> shift) & 0xff);
  // The masking key ends the header. No payload follows, so the server has only the declared
  // length to act on.
  return h + std::string("\x01\x02\x03\x04", 4);
}

// A WebSocket handshake written by hand, then the bytes after its reply.
HttpReply Upgrade(unsigned short port, const std::string& target, const std::string& cookie,
                  const std::string& origin = "", const std::string& after = "") {
  // A 101 reply has no Content-Length, so after an accepted handshake the read lasts until the
  // server closes or the 2 s are up; what came by then is still returned.
  return RawRequest(port,
                    "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                        "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                        "Sec-WebSocket-Version: 13\r\nCookie: " +
                        cookie + "\r\n" + (origin.empty() ? "" : "Origin: " + origin + "\r\n") +
                        "\r\n",
                    2s, after);
}

// The rows run in this order against one server, so whatever a row leaves behind on it is there
// for the next.
const Hostile Cases[] = {
    {"malformed HTTP",
     [](const ServerProcess& s, const std::string&) {
       EXPECT_EQ(RawRequest(s.Port(), "GARBAGE \x01\x02 NOT HTTP\r\n\r\n").Status, 400);
     }},
    {"a header of a megabyte",
     [](const ServerProcess& s, const std::string&) {
       const HttpReply r =
           RawRequest(s.Port(), "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(1 << 20, 'a') +
                                    "\r\n\r\n");
       // Status 0 passes too: a server that stops reading and closes midway through the header may
       // leave no reply to parse.
       EXPECT_TRUE(r.Status == 400 || r.Status == 0) << r.Status;
     }},
    {"a request body where none is taken",
     [](const ServerProcess& s, const std::string&) {
       // The body is exactly the 5 bytes declared, so a wrong length cannot be what earns the 400.
       EXPECT_EQ(
           RawRequest(s.Port(), "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nabcde")
               .Status,
           400);
     }},
    {"a foreign Origin",
     [](const ServerProcess& s, const std::string& browser) {
       EXPECT_EQ(Upgrade(s.Port(), "/ws?work=lab3", browser, "http://evil.example").Status, 403);
       // This origin begins with the server's own address, so a check that compared only the
       // beginning would let it in.
       EXPECT_EQ(
           Upgrade(s.Port(), "/ws?work=lab3", browser, "http://127.0.0.1.evil.example").Status,
           403);
     }},
    {"a work not in the table, or a command in its name",
     [](const ServerProcess& s, const std::string& browser) {
       // The Origin header is left out and the cookie is valid, so only the target can cause the
       // refusal.
       for (const char* target :
            {"/ws?work=sh", "/ws?work=lab3;id", "/ws?work=../bin/sh", "/ws?resume=zz", "/ws"}) {
         EXPECT_EQ(Upgrade(s.Port(), target, browser).Status, 404) << target;
       }
     }},
    {"paths out of the page and out of a session",
     [](const ServerProcess& s, const std::string& browser) {
       // RawRequest sends each target as written; a usual HTTP client might resolve the ".."
       // itself and never put it to the server.
       for (const char* target : {"/../../etc/passwd", "/%2e%2e/etc/passwd",
                                  "/s/00000000000000000000000000000000/report",
                                  "/s/../../etc/passwd", "/CMakeLists.txt"})
         EXPECT_EQ(Get(s.Port(), target, browser).Status, 404) << target;
     }},
    {"a frame of 100 MB",
     [](const ServerProcess& s, const std::string& browser) {
       SocketClient c(s.Port(), "/ws?work=lab3", browser);
       ASSERT_TRUE(c.Open());
       // 104857600 bytes in one message. Binary drops the write's error, so a server that closes
       // midway does not fail the row at this point.
       c.Binary(std::string(100 << 20, 'x'));
       EXPECT_FALSE(c.WaitForControl("never", 5s)) << "the socket stays open";
     }},
    {"a frame header declaring 2^62 bytes",
     [](const ServerProcess& s, const std::string& browser) {
       const HttpReply r = Upgrade(s.Port(), "/ws?work=lab3", browser, "", FrameHeader(1ULL << 62));
       // The 101 shows that the frame header went to an open WebSocket and not to the HTTP parser.
       EXPECT_EQ(r.Status, 101);
       // Body holds the raw bytes after the handshake's head; 0x88 is the first byte of a close
       // frame.
       EXPECT_TRUE(r.Body.starts_with("\x88"))
           << "a close frame, not " << r.Body.size() << " bytes: " << r.Head;
     }},
    {"resizes to 0 x 0 and 100000 x 100000",
     [](const ServerProcess& s, const std::string& browser) {
       SocketClient c(s.Port(), "/ws?work=lab3", browser);
       c.Text("resize 0 0 0 0");
       ASSERT_TRUE(c.WaitFor("ЛАБОРАТОРНАЯ"));
       // Even rounds send 100000 and odd ones 0, so the last of the twenty is 0 and the plain size
       // after the loop has to bring the screen back.
       for (int i = 0; i < 20; ++i)
         c.Text(i % 2 ? "resize 0 0 0 0" : "resize 100000 100000 100000 100000");
       c.Text("resize 80 25 640 400");
       // Enter leaves the title screen; the prompt that follows shows that the work still takes
       // keys and draws.
       c.Binary("\r");
       EXPECT_TRUE(c.WaitFor("Введите номер"));
     }},
    {"a thousand idle connections",
     [](const ServerProcess& s, const std::string&) {
       // Each connection takes a descriptor of this process, and a common soft limit is 1024, so
       // it is raised to the hard limit. It stays raised for the rest of the run.
       rlimit r{};
       getrlimit(RLIMIT_NOFILE, &r);
       r.rlim_cur = r.rlim_max;
       setrlimit(RLIMIT_NOFILE, &r);
       // Declared before the sockets so that it is destroyed after them.
       asio::io_context io;
       std::vector<tcp::socket> idle;
       for (int i = 0; i < 1000; ++i) {
         idle.emplace_back(io);
         boost::system::error_code e;
         idle.back().connect({asio::ip::make_address("127.0.0.1"), s.Port()}, e);
       }
       const auto start = std::chrono::steady_clock::now();
       // The sockets in idle are still held here, so the request is timed with the connections
       // open.
       EXPECT_EQ(Get(s.Port(), "/api/works").Status, 200);
       EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
     }},
    {"a reader that never reads, with a work drawing pictures",
     [](const ServerProcess& s, const std::string& browser) {
       const long before = s.RssKiB();
       SocketClient c(s.Port(), "/ws?work=lab5", browser);
       c.Text("resize 300 100 3000 2000");
       // Keys that make lab5 draw, then resizes that make it draw again, none of it read.
       c.Binary("\r22\r\r\r51\x19\r");
       // The width changes from 299 to 300 and back, so no resize repeats the size before it.
       for (int i = 0; i < 200; ++i)
         c.Text(i % 2 ? "resize 300 100 3000 2000" : "resize 299 100 2990 2000");
       std::this_thread::sleep_for(3s);
       // The limit is 16 MiB, in the KiB that RssKiB returns.
       EXPECT_LT(s.RssKiB() - before, 16 * 1024) << "KiB grown";
     }},
};

TEST(ServeHostile, EachClientGetsAnErrorOrACloseAndTheOthersGoOn) {
  ServerProcess server;
  const std::string browser = NewBrowser(server.Port());
  // The session beside the attacks: its echo must come at once after each one.
  SocketClient bystander(server.Port(), "/ws?work=lab1", browser);
  bystander.Text("resize 80 25 640 400");
  ASSERT_TRUE(bystander.WaitFor("ЛАБОРАТОРНАЯ"));
  for (const Hostile& h : Cases) {
    SCOPED_TRACE(h.Name);
    h.Attack(server, browser);
    ASSERT_TRUE(server.Alive());
    // WaitFor searches all of Output, so a "9" left from an earlier row would pass at once without
    // a new echo.
    bystander.Output.clear();
    bystander.Binary("9");
    EXPECT_TRUE(bystander.WaitFor("9", 2s)) << "the session beside stalled";
    bystander.Binary("\x7f");
    // Takes one frame after the erasing key. If none comes within the second, Next marks the
    // client as closed and the following row's wait fails.
    bystander.Next(1s);
  }
}

}  // namespace
}  // namespace ServeTest
