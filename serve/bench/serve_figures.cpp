// The figures of problab serve: a hundred sessions of work 7 at once over loopback, each typed
// by a scripted client that answers the terminal's queries; the server's own CPU time and
// memory against its works', the bytes on the wire against the works' output, and the time from
// a key to its echo through the server against a bare pseudo-terminal, side by side. Prints the
// table and fails when a figure misses its goal.
#include <dirent.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "serve/bench/cpu_group.h"
#include "serve/bench/echo_side.h"
#include "serve/bench/loopback_echo.h"
#include "serve/bench/scripted_session.h"
#include "serve/tests/serve_harness.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Sessions = 100;
constexpr int EchoSamples = 200;

struct ProcessTimes {
  double Own = 0, Children = 0;  // seconds: the server's, and its reaped works'
};

ProcessTimes TimesOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::vector<double> f;
  for (std::string field; fields >> field && f.size() < 15;) f.push_back(std::atof(field.c_str()));
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  // After the name: state is field 3, utime 14, stime 15, cutime 16, cstime 17.
  return {(f[11] + f[12]) / tick, (f[13] + f[14]) / tick};
}

long StatusKiB(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(key + ":")) return std::stol(line.substr(key.size() + 1));
  return -1;
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> RecordFolders(const std::string& serverFolder) {
  std::vector<std::string> out;
  const std::string root = serverFolder + "/sessions";
  if (DIR* d = opendir(root.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') out.push_back(root + "/" + e->d_name + "/record");
    closedir(d);
  }
  return out;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Past the title screens to the first line the work reads, then a digit and its erasure, over
// and over: the time to the first byte back after each key.
void TimeEchoes(ServeBench::EchoSide& bare, ServeBench::EchoSide& served, std::vector<double>& b,
                std::vector<double>& s) {
  for (ServeBench::EchoSide* side : {&bare, &served}) {
    side->Settle(300ms);
    for (int i = 0; i < 2; ++i) {
      side->Send("\r");
      side->Settle(300ms);
    }
  }
  for (int i = 0; i < EchoSamples; ++i) {
    for (auto [side, into] : {std::pair{&bare, &b}, std::pair{&served, &s}}) {
      const std::string key = i % 2 ? "\x7f" : "1";
      const auto sent = Clock::now();
      side->Send(key);
      if (!side->Receive(2s)) throw std::runtime_error("no echo");
      into->push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
      side->Settle(20ms);
    }
  }
}

struct Row {
  std::string Figure, Measured;
  double Value, Goal;
};

}  // namespace

int main() {
  std::vector<Row> table;
  ServeTest::ServerProcess server({"--max-sessions", std::to_string(Sessions)});
  std::this_thread::sleep_for(200ms);
  ServeBench::CpuGroup group(server.Pid());
  const ProcessTimes before = TimesOf(server.Pid());
  const double groupBefore = group.Usable() ? group.Seconds() : 0;
  const long idleKiB = StatusKiB(server.Pid(), "VmRSS");

  // The hundred sessions.
  const std::vector<std::string> keys = Lines(PROBLAB_SOURCE_DIR "/lab7/tests/data/full_run.keys");
  boost::asio::io_context io;
  std::vector<std::shared_ptr<ServeBench::ScriptedSession>> sessions;
  for (int i = 0; i < Sessions; ++i) {
    sessions.push_back(std::make_shared<ServeBench::ScriptedSession>(
        io, server.Port(), ServeTest::NewBrowser(server.Port()), "lab7", keys));
    sessions.back()->Start();
  }
  const auto start = Clock::now();
  io.run_for(300s);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  int complete = 0;
  std::uint64_t payload = 0, wire = 0;
  for (const auto& s : sessions) {
    if (!s->Error.empty()) std::fprintf(stderr, "serve figures: a session: %s\n", s->Error.c_str());
    complete += s->Ended && s->End == "complete";
    payload += s->Payload;
    wire += s->WireBytes;
  }
  // The works are reaped once their terminals are read to the end.
  std::this_thread::sleep_for(500ms);
  const ProcessTimes after = TimesOf(server.Pid());
  const double groupAfter = group.Usable() ? group.Seconds() : 0;
  const long peakKiB = StatusKiB(server.Pid(), "VmHWM");

  // Every record replayed, eight at a time.
  const std::vector<std::string> records = RecordFolders(server.Folder());
  std::vector<std::future<bool>> verdicts;
  std::atomic<std::size_t> next{0};
  for (int t = 0; t < 8; ++t)
    verdicts.push_back(std::async(std::launch::async, [&] {
      bool all = true;
      for (std::size_t i; (i = next++) < records.size();) {
        std::string out;
        const bool ok = ServeTest::Replay(records[i], out) == 0 &&
                        out.find("подтверждена") != std::string::npos;
        if (!ok) std::fprintf(stderr, "serve figures: %s: %s\n", records[i].c_str(), out.c_str());
        all = all && ok;
      }
      return all;
    }));
  int confirmed = 0;
  for (auto& v : verdicts) confirmed += v.get();
  confirmed = confirmed == 8 ? static_cast<int>(records.size()) : -1;

  // The works' time: the group's less the server's own where there is a group, else the
  // children the server reaped (which leave out what runs inside bubblewrap).
  const double own = after.Own - before.Own;
  const double works = group.Usable() ? groupAfter - groupBefore - own
                                      : after.Children - before.Children;
  char text[200];
  std::snprintf(text, sizeof text, "%d of %d complete in %.1f s, %d records confirmed", complete,
                Sessions, wall, confirmed);
  table.push_back({"sessions of lab7 at once", text, complete == Sessions && confirmed == Sessions ? 1.0 : 0.0, 1});
  std::snprintf(text, sizeof text, "server %.2f s, works %.2f s (%s)", own, works,
                group.Usable() ? "control group" : "reaped children");
  table.push_back({"server CPU / works' CPU", text, works > 0 ? own / works : 1e9, 0.2});
  std::snprintf(text, sizeof text, "peak %.1f MiB, idle %.1f MiB", peakKiB / 1024.0, idleKiB / 1024.0);
  table.push_back({"server memory beyond idle, MiB", text, (peakKiB - idleKiB) / 1024.0, 8});
  std::snprintf(text, sizeof text, "%llu on the wire, %llu of the works",
                static_cast<unsigned long long>(wire), static_cast<unsigned long long>(payload));
  table.push_back({"wire bytes / works' bytes", text, payload ? double(wire) / double(payload) : 1e9, 1.05});

  // The key echo, side by side with a bare pseudo-terminal.
  char pattern[] = "/tmp/problab-serve-echo.XXXXXX";
  const std::string bareFolder = mkdtemp(pattern);
  std::ofstream(bareFolder + "/Rout", std::ios::binary) << "out/\r\n";
  std::vector<double> bare, served;
  {
    ServeBench::PtySide pty(PROBLAB_BIN_DIR "/problab", "lab7", bareFolder);
    ServeBench::SocketSide socket(server.Port(), ServeTest::NewBrowser(server.Port()), "lab7");
    TimeEchoes(pty, socket, bare, served);
  }
  std::system(("rm -rf '" + bareFolder + "'").c_str());
  const double b = Median(bare), s = Median(served);
  std::snprintf(text, sizeof text, "median %.0f us served, %.0f us bare (%d keys each)", s, b,
                EchoSamples);
  table.push_back({"key echo, served / bare pty", text, s / b, 1.5});
  // Not a goal: what any relay in a process of its own adds at the least, for reading the echo.
  const double loopback = ServeBench::LoopbackRoundTrip(EchoSamples);

  bool met = true;
  std::printf("%-34s %-56s %8s %6s\n", "figure", "measured", "value", "goal");
  for (const Row& r : table) {
    const bool ok = r.Figure.starts_with("sessions") ? r.Value >= r.Goal : r.Value <= r.Goal;
    met = met && ok;
    std::printf("%-34s %-56s %8.3f %s%5.2f%s\n", r.Figure.c_str(), r.Measured.c_str(), r.Value,
                r.Figure.starts_with("sessions") ? ">=" : "<=", r.Goal, ok ? "" : "  MISSED");
  }
  std::printf("a bare loopback round trip between two processes: median %.0f us, so a relay's "
              "least echo is %.2f x the bare pty's\n",
              loopback, (b + loopback) / b);
  return met ? 0 : 1;
}
