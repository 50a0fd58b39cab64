// The verdicts of a class's attempts, worked out in the background: each ended attempt's record
// is checked (record_check.h) by a child process whose output is read as it comes, a few at a
// time, and the verdict is kept beside the record. Nothing of it runs on a request's path, and a
// record that has a verdict is never checked again.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Serve {

class VerdictKeeper {
 public:
  // kept: told of each record whose verdict has just been kept.
  // teacherFiles: the class's variants, against which each record's files are checked.
  VerdictKeeper(boost::asio::io_context& io, std::string launcher, std::string teacherFiles,
                std::function<void(const std::string&)> kept);
  // Queues the record of an ended attempt, unless it has a verdict or is queued already.
  void Check(const std::string& recordDir);
  bool Busy() const { return !Queue.empty() || Running > 0; }

 private:
  struct Job;
  void StartNext();
  void Read(const std::shared_ptr<Job>& job);
  void Done(const std::shared_ptr<Job>& job);

  boost::asio::io_context& Io;
  std::string Launcher;
  std::string TeacherFiles;
  std::function<void(const std::string&)> Kept;
  std::deque<std::string> Queue;
  std::set<std::string> Known;  // queued or being checked
  int Running = 0;
};

}  // namespace Serve
