// One session: a work running in its pseudo-terminal, and the one viewer (a WebSocket) that
// shows it now, if any. Bytes go both ways unchanged; while the viewer's queue is over a bound
// the pseudo-terminal is not read, so a work that writes fast waits for the slowest reader
// instead of growing the server. Without a viewer the output is read and dropped: the next
// viewer gets the screen repainted.
#pragma once

#include <sys/types.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "serve/protocol.h"
#include "serve/session_folder.h"
#include "serve/work_process.h"

namespace Serve {

using Clock = std::chrono::steady_clock;

// The WebSocket side, as the session sees it.
class Viewer {
 public:
  virtual ~Viewer() = default;
  virtual void SendOutput(std::string_view bytes) = 0;  // a binary frame (or part of one)
  virtual void SendControl(std::string json) = 0;       // a text frame
  virtual std::size_t Queued() const = 0;               // bytes not yet written
  virtual void Replaced() = 0;                          // another viewer took the session: close
  virtual void InputDrained() = 0;  // the work took the keys: read the socket again
};

inline constexpr std::size_t OutputBound = 256 * 1024;
// Output that follows other output this soon is gathered for this long, so that a screen
// painted in many small writes crosses as a few frames, while a key's echo after a pause goes
// at once.
inline constexpr auto GatherTime = std::chrono::milliseconds(5);
inline constexpr std::size_t InputBound = 64 * 1024;

class WorkSession : public std::enable_shared_from_this<WorkSession> {
 public:
  struct Info {
    std::string Id;
    std::string Owner;  // who may attach: the browser that started it
    std::string Work;   // a name from the suite's table
    SessionPlace Place;
    Clock::time_point Since;
  };

  WorkSession(boost::asio::io_context& io, Info info);
  ~WorkSession();

  // Starts the work at the viewer's size; false (and error) when it could not be started.
  bool Start(const Launch& launch, std::string& error);

  void Attach(const std::shared_ptr<Viewer>& viewer);
  void Detach(const Viewer* viewer);  // its socket closed
  void Input(std::string_view bytes);
  bool InputFull() const { return InputQueued >= InputBound; }
  void Resize(const TerminalSize& size, bool repaint);
  void OutputDrained();  // the viewer's queue fell below the bound

  // The end: the reaper's exit status, or a hang-up after the grace or idle time.
  void Exited(int status);
  void HangUp();
  void Kill();

  const Info& About() const { return I; }
  pid_t Pid() const { return ProcessId; }
  bool Running() const { return !Ended; }
  bool Attached() const { return !CurrentViewer.expired(); }
  Clock::time_point DetachedSince() const { return Detached; }
  Clock::time_point LastInput() const { return LastKey; }
  Clock::time_point EndedAt() const { return EndTime; }
  Clock::time_point HungUpAt() const { return HangUpTime; }
  bool HungUp() const { return HangUpTime != Clock::time_point(); }
  std::string EndedJson() const;  // the ended frame, once ended

 private:
  void ReadOutput();
  void ReadOutputSoon(bool large);
  void WriteInput();
  void MaybeEnd();

  Info I;
  boost::asio::posix::stream_descriptor Master;
  boost::asio::steady_timer Linger, Gather;
  bool Lingering = false;
  pid_t ProcessId = -1;
  std::weak_ptr<Viewer> CurrentViewer;
  std::vector<char> ReadBuffer;
  bool Reading = false, OutputPaused = false, PtyClosed = false, ExitSeen = false, Ended = false;
  std::deque<std::string> InputQueue;
  std::size_t InputQueued = 0;
  bool Writing = false;
  int ExitStatus = 0;
  std::string EndLine;
  Clock::time_point LastOutput, Detached = Clock::now(), LastKey = Clock::now(), EndTime, HangUpTime;
};

// How the work ended, from the record's session file: "complete", "early: ..." or "" when
// the record says nothing.
std::string RecordedEnd(const std::string& recordDir);

}  // namespace Serve
