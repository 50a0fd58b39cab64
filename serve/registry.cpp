/*
 * Keeps running and ended sessions in one map and the process ids of running works in another.
 * Create fills both, the SIGCHLD handler takes a finished work out of the pid map, and a repeating
 * timer hangs up, kills and at last forgets sessions. The handlers and the public methods share
 * these maps without a lock, so they must not run at the same time.
 */
#include "serve/registry.h"

#include <signal.h>
#include <sys/random.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

namespace Serve {

namespace asio = boost::asio;

namespace {

// A hung-up work that has not ended after this is killed.
constexpr auto HangUpWait = std::chrono::seconds(10);
// Ended sessions stay listed for their browser (the report's links) this long, and at most
// this many of them.
constexpr std::size_t KeptEnded = 1000;

// A quarter of the shorter limit, kept within 250 ms and 30 s: the default 600 s gives 150 s, cut
// to 30 s; 3 s gives 0 in whole seconds, raised to 250 ms.
Clock::duration TickEvery(const Options& o) {
  const auto shortest = std::min(o.Grace, o.Idle);
  return std::clamp<Clock::duration>(shortest / 4, std::chrono::milliseconds(250),
                                     std::chrono::seconds(30));
}

}  // namespace

// getrandom may return fewer bytes than asked, so the loop goes on from got. Two digits a byte,
// leading zero kept, make the 32 characters IsId asks for.
std::string RandomId() {
  unsigned char raw[16];
  std::size_t got = 0;
  while (got < sizeof raw) {
    const ssize_t n = getrandom(raw + got, sizeof raw - got, 0);
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  std::string id;
  char hex[3];
  for (unsigned char c : raw) {
    std::snprintf(hex, sizeof hex, "%02x", c);
    id += hex;
  }
  return id;
}

bool IsId(std::string_view text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

Registry::Registry(asio::io_context& io, const Options& options, Launch base)
    : Io(io), Opts(options), Base(std::move(base)), Children(io, SIGCHLD), Ticker(io) {
  WaitForChildren();
  Tick();
}

Registry::Created Registry::Create(const std::string& owner, std::string_view work,
                                   const TerminalSize& size) {
  // Tested first, so that a refusal for lack of room leaves no folder behind.
  if (Full()) return {nullptr, "busy"};
  WorkSession::Info info{RandomId(), owner, std::string(work), {}, Clock::now()};
  std::string error;
  Placement placement;
  if (Place) {
    auto placed = Place(owner, info.Work, info.Id, error);
    if (!placed) return {nullptr, error};
    placement = std::move(*placed);
  } else {
    auto place = MakeSessionPlace(Opts.Folder, info.Work, info.Id, error);
    if (!place) {
      std::fprintf(stderr, "problab serve: %s\n", error.c_str());
      return {nullptr, "failed"};
    }
    placement.Place = *place;
    placement.Hidden = SessionsRoot(Opts.Folder);
  }
  info.Place = placement.Place;
  // A copy, so one session's folders and size do not reach the next launch.
  Launch launch = Base;
  launch.Work = info.Work;
  launch.WorkDir = placement.Place.WorkDir;
  launch.RecordDir = placement.Place.RecordDir;
  launch.HiddenDir = placement.Hidden;
  launch.Writable = placement.Writable;
  launch.Columns = size.Columns;
  launch.Rows = size.Rows;
  launch.PixelWidth = size.PixelWidth;
  launch.PixelHeight = size.PixelHeight;
  auto session = std::make_shared<WorkSession>(Io, info);
  if (!session->Start(launch, error)) {
    std::fprintf(stderr, "problab serve: %s\n", error.c_str());
    return {nullptr, "failed"};
  }
  Sessions[info.Id] = session;
  // Reap finds the session by this entry, and Running counts these entries, so a hung-up work
  // holds its place until it is reaped.
  ByPid[session->Pid()] = info.Id;
  return {session, {}};
}

std::shared_ptr<WorkSession> Registry::Find(const std::string& id) const {
  const auto it = Sessions.find(id);
  return it == Sessions.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<WorkSession>> Registry::OfOwner(const std::string& owner) const {
  std::vector<std::shared_ptr<WorkSession>> out;
  for (const auto& [id, s] : Sessions)
    if (s->About().Owner == owner) out.push_back(s);
  return out;
}

int Registry::Running() const {
  return static_cast<int>(ByPid.size());
}

void Registry::WaitForChildren() {
  Children.async_wait([this](boost::system::error_code e, int) {
    // A cancelled wait arrives with an error and returns without touching this, which may be gone
    // by then.
    if (e) return;
    Reap();
    WaitForChildren();
  });
}

void Registry::Reap() {
  int status = 0;
  // Several exits can arrive as one SIGCHLD, so children are collected until none is left. The -1
  // takes any child of the process; the status of one not in ByPid is dropped.
  for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;) {
    const auto it = ByPid.find(pid);
    if (it == ByPid.end()) continue;
    if (auto s = Find(it->second)) s->Exited(status);
    ByPid.erase(it);
  }
}

void Registry::Tick() {
  const auto now = Clock::now();
  std::vector<std::string> endedOrder;
  for (const auto& [id, s] : Sessions) {
    if (!s->Running()) {
      // Only noted here, since erasing the entry would break the loop over the map.
      endedOrder.push_back(id);
      continue;
    }
    // The idle limit holds for an attached session too; the grace period counts only without a
    // viewer.
    if (s->HungUp()) {
      if (now - s->HungUpAt() > HangUpWait) s->Kill();
    } else if ((!s->Attached() && now - s->DetachedSince() > Opts.Grace) ||
               now - s->LastInput() > Opts.Idle) {
      s->HangUp();
    }
  }
  // The oldest ended sessions go first, and none stays past the grace period twice over.
  std::sort(endedOrder.begin(), endedOrder.end(), [this](const auto& a, const auto& b) {
    return Sessions[a]->EndedAt() < Sessions[b]->EndedAt();
  });
  for (std::size_t i = 0; i < endedOrder.size(); ++i) {
    const auto& s = Sessions[endedOrder[i]];
    // size - i counts this session and the newer ones: of 1002 ended, i = 0 and 1 give 1002 and
    // 1001 and may go, while i = 2 gives 1000 and is within the limit. An attached session is kept
    // whatever its age.
    if (endedOrder.size() - i > KeptEnded || now - s->EndedAt() > 2 * Opts.Grace)
      if (!s->Attached()) Sessions.erase(endedOrder[i]);
  }
  Ticker.expires_after(TickEvery(Opts));
  Ticker.async_wait([this](boost::system::error_code e) {
    if (!e) Tick();
  });
}

}  // namespace Serve
