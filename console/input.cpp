/*
 * Bytes read from the descriptor gather in a raw buffer and are decoded one key at a time into a
 * queue, from which TakeKey pops. WaitForKey and KeyPressed share one poll-and-read step, the
 * first blocking until a key is queued, the second polling with no wait. A replay fills the same
 * queue from its record and bypasses reading and decoding. All state is file-wide, so Configure
 * has to supply the descriptor and handlers before the first wait.
 */
#include "console/input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>

namespace Console::Input {

namespace {

using Clock = std::chrono::steady_clock;

int Fd = 0;
bool Terminal = false;
int WakeFd = -1;
KeyDecoder::Options Options;
KeyDecoder::State State;
Handlers Handle;

std::string Raw;  // read, not yet decoded
// Bytes of Raw before this offset are already decoded; Unread() is the rest.
std::size_t RawPos = 0;
// An extended key takes two entries, 0 and then its scan code, so it needs two TakeKey calls.
std::deque<uint8_t> Queue;
Clock::time_point LastByte;
bool Ended = false;
bool HungUp = false;
bool (*ReplayNext)(uint8_t&, uint8_t&) = nullptr;
bool (*ReplayWaiting)() = nullptr;

std::string_view Unread() {
  return std::string_view(Raw).substr(RawPos);
}

// Advancing an offset avoids shifting the buffer for each key; the used front is erased only once
// it passes 4096 bytes.
void Consume(std::size_t n) {
  RawPos += n;
  if (RawPos >= Raw.size()) {
    Raw.clear();
    RawPos = 0;
  } else if (RawPos > 4096) {
    Raw.erase(0, RawPos);
    RawPos = 0;
  }
}

// Dropped sequences are consumed and decoding goes on behind them, so false means that only an
// unfinished sequence, or nothing, is left. With atEnd that remainder is settled as it stands: a
// lone ESC becomes key 27.
bool DecodeOneKey(bool atEnd) {
  for (;;) {
    const KeyDecoder::Result r = KeyDecoder::Decode(Unread(), atEnd, Options, State);
    if (r.What == KeyDecoder::Kind::Partial) return false;
    Consume(r.Used);
    if (r.What == KeyDecoder::Kind::Drop) continue;
    Queue.push_back(r.Code);
    if (r.Code == 0) Queue.push_back(r.Scan);
    return true;
  }
}

enum class Event { Data, Timeout, Wake, End };

Event ReadMore(int timeoutMs) {
  pollfd fds[2] = {{Fd, POLLIN, 0}, {WakeFd, POLLIN, 0}};
  const int r = poll(fds, WakeFd >= 0 ? 2 : 1, timeoutMs);
  if (r < 0) return errno == EINTR || errno == EAGAIN ? Event::Wake : Event::End;
  if (r == 0) return Event::Timeout;
  // The wake pipe goes first; input that is ready too stays in the descriptor for the next call.
  if (WakeFd >= 0 && (fds[1].revents & POLLIN)) {
    char drain[64];
    while (read(WakeFd, drain, sizeof drain) == static_cast<ssize_t>(sizeof drain)) {
    }
    return Event::Wake;
  }
  if (fds[0].revents == 0) return Event::Wake;
  char buf[4096];
  const ssize_t n = read(Fd, buf, sizeof buf);
  if (n > 0) {
    Raw.append(buf, static_cast<std::size_t>(n));
    LastByte = Clock::now();
    return Event::Data;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return Event::Wake;
  // A terminal that reads nothing or fails has hung up.
  HungUp = Terminal && (n == 0 || errno == EIO);
  return Event::End;
}

// Milliseconds until an unfinished sequence counts as complete: 15 ms after the last byte this
// gives 25, after 60 ms it gives 0, never a negative value, which poll would take as endless.
int EscWaitLeft() {
  const auto waited =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - LastByte).count();
  return static_cast<int>(std::max<long long>(0, EscTimeoutMs - waited));
}

bool Skipping() {
  return State.Skipping != KeyDecoder::State::Skip::None;
}

// A terminal sends its replies in one burst: a sequence still being skipped after a silence was
// typed (Alt-] is ESC ]), and the keys that follow are keys again.
void EndSkipAfterSilence() {
  if (Terminal && Skipping() && EscWaitLeft() == 0) {
    State.Skipping = KeyDecoder::State::Skip::None;
    State.StringEsc = false;
  }
}

[[noreturn]] void EndOfInput() {
  Handle.EndOfInput(HungUp);
  _exit(1);  // the handler does not return; this only keeps the promise
}

// Until a signal wakes the wait (a resize), leaving what is typed meanwhile unread.
void WaitForWake() {
  pollfd wake{WakeFd, POLLIN, 0};
  // Without a wake pipe the resize flag is looked at a few times a second.
  if (poll(&wake, WakeFd >= 0 ? 1 : 0, WakeFd >= 0 ? -1 : 200) > 0) {
    char drain[64];
    while (read(WakeFd, drain, sizeof drain) == static_cast<ssize_t>(sizeof drain)) {
    }
  }
}

void HoldWhileAsked() {
  while (Handle.MustHold && Handle.MustHold()) {
    WaitForWake();
    if (Handle.OnWake) Handle.OnWake();
  }
}

bool QueueReplayedKey() {
  uint8_t code = 0, scan = 0;
  if (!ReplayNext(code, scan)) return false;
  Queue.push_back(code);
  if (code == 0) Queue.push_back(scan);
  return true;
}

}  // namespace

void Configure(int fd, bool terminal, const KeyDecoder::Options& options, int wakeFd,
               Handlers handlers) {
  Fd = fd;
  Terminal = terminal;
  Options = options;
  // Overrides whatever the caller set: only a terminal sends replies that need skipping.
  Options.TerminalReplies = terminal;
  WakeFd = wakeFd;
  Handle = std::move(handlers);
}

void ReplayKeys(bool (*next)(uint8_t& code, uint8_t& scan), bool (*waiting)()) {
  ReplayNext = next;
  ReplayWaiting = waiting;
}

bool HaveKey() {
  return !Queue.empty();
}

uint8_t TakeKey() {
  const uint8_t k = Queue.front();
  Queue.pop_front();
  return k;
}

void WaitForKey() {
  // Comes before the queue test, so even a key already queued is held back.
  HoldWhileAsked();
  if (!Queue.empty()) return;
  if (Handle.BeforeWait) Handle.BeforeWait();
  if (ReplayNext) {
    if (!QueueReplayedKey()) EndOfInput();
    return;
  }
  for (;;) {
    HoldWhileAsked();  // the window may have shrunk during the wait
    // Decoding precedes reading because KeyPressed or CollectReply may have left bytes in Raw.
    if (DecodeOneKey(false)) return;
    if (Ended) {
      if (DecodeOneKey(true)) return;
      EndOfInput();
    }
    // A terminal sends a key's bytes together: an unfinished one waits only the Esc timeout.
    const int timeout = Terminal && (!Unread().empty() || Skipping()) ? EscWaitLeft() : -1;
    switch (ReadMore(timeout)) {
      case Event::Timeout:
        EndSkipAfterSilence();
        if (DecodeOneKey(true)) return;
        break;
      case Event::Wake:
        if (Handle.OnWake) Handle.OnWake();
        break;
      case Event::End:
        Ended = true;
        break;
      case Event::Data:
        break;
    }
  }
}

bool KeyPressed() {
  if (!Queue.empty()) return true;
  // The record is advanced only when it says a key was waiting.
  if (ReplayNext) return ReplayWaiting() && QueueReplayedKey();
  if (!Terminal) return false;
  for (bool more = true; more;) {
    switch (ReadMore(0)) {
      case Event::Data:
        break;
      case Event::Wake:
        if (Handle.OnWake) Handle.OnWake();
        break;
      case Event::End:
        // Keys still in the buffer are delivered before the end is reported.
        if (!DecodeOneKey(true)) EndOfInput();
        return true;
      case Event::Timeout:
        more = false;
        break;
    }
  }
  EndSkipAfterSilence();
  // A lone ESC therefore answers false until 40 ms have passed without another byte.
  return DecodeOneKey(!Unread().empty() && EscWaitLeft() == 0);
}

// Bytes not yet decoded survive this and can still become keys.
void DiscardQueued() {
  Queue.clear();
}

std::string CollectReply(const std::function<bool(std::string_view)>& complete, int timeoutMs) {
  // Reading only appends and nothing is consumed in this loop, so the offset stays valid.
  const std::size_t start = Raw.size();
  // A fixed deadline keeps wakes and partial data from extending the wait.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!Ended && !complete(std::string_view(Raw).substr(start))) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    if (ReadMore(static_cast<int>(left)) == Event::End) Ended = true;
  }
  return Raw.substr(start);
}

}  // namespace Console::Input
