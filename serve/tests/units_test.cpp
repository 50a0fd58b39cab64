// The server's parts without a server: the control frames, the command line, the safe opening
// of a session's files, and the back-pressure of a session on a work that writes without end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "serve/options.h"
#include "serve/protocol.h"
#include "serve/routes.h"
#include "serve/session_folder.h"
#include "serve/work_session.h"

namespace Serve {
namespace {

// Two outcomes are kept apart. A readable number out of range is moved to a usable one: 0 or -5
// columns become 80, 100000 become 500. A number too large to read, a missing or extra field, or a
// form like 1e3 refuses the whole frame.
TEST(ServeUnits, ResizeIsParsedStrictlyAndClampedToWhatAWorkUses) {
  struct Case {
    const char* Text;
    bool Valid;
    unsigned short Columns, Rows, Width, Height;
  } cases[] = {
      {"resize 100 30 800 480", true, 100, 30, 800, 480},
      {"resize 0 0 0 0", true, 80, 25, 0, 0},
      {"resize 100000 100000 100000 100000", true, 500, 200, 16384, 16384},
      {"resize -5 -5 -1 -1", true, 80, 25, 0, 0},
      {"resize 99999999999999999999 30 0 0", false, 0, 0, 0, 0},
      {"resize 100 30", false, 0, 0, 0, 0},
      {"resize 100 30 800 480 1", false, 0, 0, 0, 0},
      {"resize 1e3 30 0 0", false, 0, 0, 0, 0},
      {"hello", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto size = ParseResize(c.Text);
    ASSERT_EQ(size.has_value(), c.Valid) << c.Text;
    // A refused frame has no size to compare, and reading one from the empty optional would be
    // undefined.
    if (!size) continue;
    EXPECT_EQ(size->Columns, c.Columns) << c.Text;
    EXPECT_EQ(size->Rows, c.Rows) << c.Text;
    EXPECT_EQ(size->PixelWidth, c.Width) << c.Text;
    EXPECT_EQ(size->PixelHeight, c.Height) << c.Text;
  }
}

// An address beyond loopback needs --insecure-lan or both TLS files, and a certificate without its
// key is refused even on the default address. A host name is refused too, even localhost, and
// 70000 is above the highest port, 65535.
TEST(ServeUnits, OnlyLoopbackIsServedWithoutTlsUnlessAskedFor) {
  struct Case {
    std::vector<std::string> Args;
    bool Accepted;
  } cases[] = {
      {{}, true},
      {{"--listen", "127.0.0.2:9000"}, true},
      {{"--listen", "[::1]:9000"}, true},
      {{"--listen", "0.0.0.0:9000"}, false},
      {{"--listen", "0.0.0.0:9000", "--insecure-lan"}, true},
      {{"--listen", "0.0.0.0:9000", "--tls-cert", "c.pem", "--tls-key", "k.pem"}, true},
      {{"--tls-cert", "c.pem"}, false},
      {{"--listen", "localhost:9000"}, false},
      {{"--listen", "127.0.0.1:70000"}, false},
      {{"--max-sessions", "0"}, false},
      {{"--grace", "abc"}, false},
      {{"--folder"}, false},
      {{"--no-such-option"}, false},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& a : c.Args) joined += a + " ";
    EXPECT_EQ(ParseOptions(c.Args).Value.has_value(), c.Accepted) << joined;
  }
}

TEST(ServeUnits, DownloadsOpenOnlyRegularFilesInsideTheFolder) {
  char pattern[] = "/tmp/problab-serve-units.XXXXXX";
  const std::string dir = mkdtemp(pattern);
  mkdir((dir + "/work").c_str(), 0700);
  mkdir((dir + "/work/out").c_str(), 0700);
  // Each of these streams is a temporary that closes at the end of its statement, so the contents
  // are on file before anything is opened.
  std::ofstream(dir + "/work/res") << "result";
  std::ofstream(dir + "/work/out/701") << "stage";
  // Lies beside work, not in it, so it can be reached only by leaving the folder.
  std::ofstream(dir + "/secret") << "not the work's";
  // Two kinds of link are tried: here the last part of the path is one, and in "up/secret" a
  // directory on the way is.
  symlink((dir + "/secret").c_str(), (dir + "/work/link").c_str());
  symlink(dir.c_str(), (dir + "/work/up").c_str());
  struct Case {
    const char* Path;
    bool Opens;
  } cases[] = {
      {"res", true},         {"out/701", true}, {"../secret", false}, {"link", false},
      {"up/secret", false},  {"out", false},    {"", false},          {"/etc/passwd", false},
      {"out/../res", false}, {"./res", false},  {"res/", false},
  };
  for (const Case& c : cases) {
    // The caller owns the descriptor. "out/../res" and "./res" would lead to a file inside the
    // folder and are still refused, so the path's form counts and not just where it ends.
    const int fd = OpenInside(dir + "/work", c.Path);
    EXPECT_EQ(fd >= 0, c.Opens) << c.Path;
    if (fd >= 0) close(fd);
  }
  // The comparison fixes the order as well, and the links must not be listed.
  EXPECT_EQ(ResultFiles(dir + "/work"), (std::vector<std::string>{"out/701", "res"}));
  // An encoded slash becomes a real one, so OpenInside has to judge the decoded path.
  EXPECT_EQ(PercentDecoded("out%2F701").value_or("?"), "out/701");
  // A decoded zero byte would end the path early in a C call, so it is refused, as is an escape
  // with a digit missing.
  EXPECT_FALSE(PercentDecoded("a%00b"));
  EXPECT_FALSE(PercentDecoded("a%2"));
  std::system(("rm -rf '" + dir + "'").c_str());
}

// Runs the loop until done() or 20 s have passed; a loop that ran out of work (a session that
// stopped reading) is started again, so that only done() or the time ends it.
void RunUntil(boost::asio::io_context& io, const std::function<bool()>& done) {
  const auto end = Clock::now() + std::chrono::seconds(20);
  while (!done() && Clock::now() < end) {
    io.restart();
    // run_for returns at once when the loop has no work, so the sleep keeps the wait from
    // spinning.
    if (io.run_for(std::chrono::milliseconds(20)) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// A viewer that never writes anything out: the session must stop reading the terminal.
class StuckViewer : public Viewer {
 public:
  void SendOutput(std::string_view bytes) override { Received += bytes.size(); }
  void SendControl(std::string) override {}
  // While Stuck, every byte ever received counts as still waiting; afterwards the queue looks
  // empty.
  std::size_t Queued() const override { return Stuck ? Received : 0; }
  void Replaced() override {}
  void InputDrained() override {}
  std::size_t Received = 0;
  bool Stuck = true;
};

TEST(ServeUnits, ASessionStopsReadingWhileItsViewerIsBehind) {
  boost::asio::io_context io;
  char pattern[] = "/tmp/problab-serve-units.XXXXXX";
  const std::string dir = mkdtemp(pattern);
  auto session = std::make_shared<WorkSession>(
      io, WorkSession::Info{"id", "owner", "y", {dir, dir, dir + "/record"}, Clock::now()});
  Launch flood;
  flood.Launcher = "/usr/bin/yes";  // writes as fast as the terminal takes it
  flood.Work = "y";
  flood.WorkDir = dir;
  flood.RecordDir = dir + "/record";
  std::string error;
  ASSERT_TRUE(session->Start(flood, error)) << error;
  auto viewer = std::make_shared<StuckViewer>();
  session->Attach(viewer);
  // However slow the machine: until the bound is reached, then as long again as that took.
  const auto start = Clock::now();
  RunUntil(io, [&] { return viewer->Received >= OutputBound; });
  ASSERT_GE(viewer->Received, OutputBound);
  // The loop may have stopped for lack of work once the session quit reading, and run_for would
  // then return at once.
  io.restart();
  io.run_for(Clock::now() - start);
  // The 64 KiB leave room for the read that carried the count past the bound.
  EXPECT_LT(viewer->Received, OutputBound + 64 * 1024) << "read on past the bound";
  const std::size_t before = viewer->Received;
  // Cleared before OutputDrained, so that Queued already returns 0 if the session asks during that
  // call.
  viewer->Stuck = false;
  session->OutputDrained();
  // More than another whole bound must arrive, which leftovers within the 64 KiB allowance could
  // not make up.
  RunUntil(io, [&] { return viewer->Received > before + OutputBound; });
  EXPECT_GT(viewer->Received, before + OutputBound) << "reads again once drained";
  session->HangUp();
  session->Kill();
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
}  // namespace Serve
