#include "serve/work_session.h"

#include <signal.h>
#include <sys/wait.h>

#include <boost/asio/write.hpp>
#include <fstream>

namespace Serve {

namespace asio = boost::asio;

namespace {
// A read of this much or more found a stream, not a screen's small writes.
constexpr std::size_t LargeRead = 2048;
}  // namespace

WorkSession::WorkSession(asio::io_context& io, Info info)
    : I(std::move(info)), Master(io), Linger(io), Gather(io), ReadBuffer(16 * 1024) {}

WorkSession::~WorkSession() {
  boost::system::error_code ignored;
  Master.close(ignored);
}

bool WorkSession::Start(const Launch& launch, std::string& error) {
  const Started s = StartWork(launch);
  if (s.Pid < 0) {
    error = s.Error;
    return false;
  }
  ProcessId = s.Pid;
  Master.assign(s.Master);
  ReadOutput();
  return true;
}

void WorkSession::Attach(const std::shared_ptr<Viewer>& viewer) {
  if (auto old = CurrentViewer.lock(); old && old != viewer) old->Replaced();
  CurrentViewer = viewer;
  if (Ended) {
    viewer->SendControl(EndedJson());
    return;
  }
  if (OutputPaused) OutputDrained();
}

void WorkSession::Detach(const Viewer* viewer) {
  if (CurrentViewer.lock().get() != viewer) return;
  CurrentViewer.reset();
  Detached = Clock::now();
  if (OutputPaused) OutputDrained();
}

void WorkSession::Input(std::string_view bytes) {
  if (Ended || PtyClosed || bytes.empty()) return;
  LastKey = Clock::now();
  InputQueued += bytes.size();
  InputQueue.emplace_back(bytes);
  WriteInput();
}

void WorkSession::WriteInput() {
  if (Writing || InputQueue.empty() || PtyClosed) return;
  Writing = true;
  asio::async_write(Master, asio::buffer(InputQueue.front()),
                    [self = shared_from_this()](boost::system::error_code e, std::size_t) {
                      self->Writing = false;
                      const bool wasFull = self->InputFull();
                      self->InputQueued -= self->InputQueue.front().size();
                      self->InputQueue.pop_front();
                      if (e) {
                        self->InputQueue.clear();
                        self->InputQueued = 0;
                      }
                      if (wasFull && !self->InputFull())
                        if (auto v = self->CurrentViewer.lock()) v->InputDrained();
                      if (!e) self->WriteInput();
                    });
}

void WorkSession::ReadOutput() {
  if (Reading || PtyClosed) return;
  Reading = true;
  Master.async_read_some(asio::buffer(ReadBuffer),
                         [self = shared_from_this()](boost::system::error_code e, std::size_t n) {
                           self->Reading = false;
                           if (e) {  // EIO: every process of the work has closed the terminal
                             self->PtyClosed = true;
                             boost::system::error_code ignored;
                             self->Master.close(ignored);
                             self->MaybeEnd();
                             return;
                           }
                           auto viewer = self->CurrentViewer.lock();
                           if (viewer) viewer->SendOutput({self->ReadBuffer.data(), n});
                           if (viewer && viewer->Queued() >= OutputBound)
                             self->OutputPaused = true;
                           else
                             self->ReadOutputSoon(n >= LargeRead);
                         });
}

void WorkSession::ReadOutputSoon(bool large) {
  const auto now = Clock::now();
  // Twice the time: a read after a gathering wait is still part of the burst.
  const bool burst = now - LastOutput < 2 * GatherTime;
  LastOutput = now;
  // A large read: the output already gathers in the terminal faster than it is read.
  if (!burst || large) return ReadOutput();
  Reading = true;  // the gathering wait stands for the read
  Gather.expires_after(GatherTime);
  Gather.async_wait([self = shared_from_this()](boost::system::error_code) {
    self->Reading = false;
    self->ReadOutput();
  });
}

void WorkSession::OutputDrained() {
  if (!OutputPaused) return;
  OutputPaused = false;
  ReadOutput();
}

void WorkSession::Resize(const TerminalSize& size, bool repaint) {
  if (Ended || PtyClosed) return;
  SetSize(Master.native_handle(), size.Columns, size.Rows, size.PixelWidth, size.PixelHeight,
          repaint);
}

void WorkSession::Exited(int status) {
  ExitSeen = true;
  ExitStatus = status;
  MaybeEnd();
}

void WorkSession::HangUp() {
  if (Ended || HungUp()) return;
  HangUpTime = Clock::now();
  // As a terminal that hangs up: SIGHUP first, so that the work and its record know why its
  // input ends, then the master side closed.
  SignalForeground(Master.native_handle(), SIGHUP);
  boost::system::error_code ignored;
  Master.cancel(ignored);
  Master.close(ignored);
  PtyClosed = true;
}

void WorkSession::Kill() {
  if (!ExitSeen && ProcessId > 0) kill(-ProcessId, SIGKILL);
}

// The work has ended when its process is gone and its terminal is read to the end (its closing
// screen). What the work left behind holding the terminal is ended after a moment.
void WorkSession::MaybeEnd() {
  if (Ended || !ExitSeen) return;
  if (!PtyClosed) {
    if (Lingering) return;
    Lingering = true;
    Linger.expires_after(std::chrono::seconds(2));
    Linger.async_wait([self = shared_from_this()](boost::system::error_code) {
      if (!self->PtyClosed) {
        boost::system::error_code ignored;
        self->Master.close(ignored);
        self->PtyClosed = true;
        kill(-self->ProcessId, SIGKILL);
      }
      self->MaybeEnd();
    });
    return;
  }
  Ended = true;
  EndTime = Clock::now();
  EndLine = RecordedEnd(I.Place.RecordDir);
  if (auto v = CurrentViewer.lock()) v->SendControl(EndedJson());
}

std::string WorkSession::EndedJson() const {
  const int code = WIFEXITED(ExitStatus)
                       ? WEXITSTATUS(ExitStatus)
                       : 128 + (WIFSIGNALED(ExitStatus) ? WTERMSIG(ExitStatus) : 0);
  return EndedFrame(code, EndLine, I.Id, ResultFiles(I.Place.WorkDir));
}

std::string RecordedEnd(const std::string& recordDir) {
  std::ifstream in(recordDir + "/session");
  std::string line, end;
  while (std::getline(in, line))
    if (line.starts_with("end ")) end = line.substr(4);
  while (!end.empty() && (end.back() == '\r' || end.back() == ' ')) end.pop_back();
  return end;
}

}  // namespace Serve
