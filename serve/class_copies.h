// Copies between students: two attempts of different students whose records have the same
// program, clock and keys (the batch check's fingerprint, launcher/class_records.h) are one
// work handed in twice. Each attempt's fingerprint is worked out once, after its verdict, on a
// thread of its own (a session may be megabytes), and kept beside the record as a digest; the
// attempts found alike are kept beside each of them (class_attempts.h), so neither a request
// nor a restart works anything out again.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "serve/class_attempts.h"

namespace Serve {

// The digest of the record's fingerprint, or "none" for a record that cannot be read.
inline constexpr const char* FingerprintFile = "fingerprint";

class CopyFinder {
 public:
  explicit CopyFinder(boost::asio::io_context& io);
  ~CopyFinder();
  // At start, for an attempt that has its verdict: its kept digest joins those compared, or,
  // when it has none (the server stopped before it was kept), it is compared now.
  void Know(const std::string& recordDir);
  // An attempt whose verdict has been kept (DIR/records/ID/ATTEMPT): its fingerprint against
  // the other students' attempts.
  void Compare(const std::string& recordDir);
  bool Busy() const { return !Pending.empty(); }

 private:
  void Found(const std::string& recordDir, const std::string& digest);

  boost::asio::io_context& Io;
  std::map<std::string, std::vector<std::pair<CopyOf, std::string>>> Alike;  // digest: attempts
  std::set<std::string> Pending;
  boost::asio::thread_pool Reading{1};
};

}  // namespace Serve
