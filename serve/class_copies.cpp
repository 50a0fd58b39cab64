/*
 * Finds attempts of different students with equal record fingerprints and notes each in the
 * other's folder. Compare sends the reading of a record to the pool's one thread, and Found takes
 * the digest back on the io_context, where it is matched against those in Alike. Alike and Pending
 * are not touched on the pool's thread, so they need no lock as long as Know and Compare are
 * called on the io_context's thread.
 */
#include "serve/class_copies.h"

#include <openssl/evp.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <cstdio>
#include <tuple>

#include "launcher/class_records.h"

namespace Serve {

namespace asio = boost::asio;

namespace {

// Cannot equal a real digest, which is 64 hexadecimal characters.
constexpr std::string_view Unreadable = "none";

std::string Sha256(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += Hex[digest[i] >> 4];
    out += Hex[digest[i] & 15];
  }
  return out;
}

std::string DigestOf(const std::string& recordDir) {
  std::vector<std::string> missing;
  const auto records = Launcher::FindRecords({recordDir}, missing);
  if (records.size() != 1 || !records[0].Readable) return std::string(Unreadable);
  return Sha256(records[0].Fingerprint);
}

// DIR/records/ID/ATTEMPT: the student and the attempt.
CopyOf AttemptOf(const std::string& recordDir) {
  // "/c/records/s01/lab1-2024-05-06-2" gives student "s01" and attempt "lab1-2024-05-06-2"; a
  // slash at the end would leave the attempt empty.
  const std::size_t slash = recordDir.rfind('/');
  const std::size_t before = recordDir.rfind('/', slash - 1);
  return {recordDir.substr(before + 1, slash - before - 1), recordDir.substr(slash + 1)};
}

// False when the copies could not be kept.
bool Add(const std::string& recordDir, const CopyOf& other) {
  std::vector<CopyOf> copies = LoadCopies(recordDir);
  if (std::find(copies.begin(), copies.end(), other) != copies.end()) return true;
  copies.push_back(other);
  std::sort(copies.begin(), copies.end(), [](const CopyOf& a, const CopyOf& b) {
    return std::tie(a.Student, a.Attempt) < std::tie(b.Student, b.Attempt);
  });
  if (SaveCopies(recordDir, copies)) return true;
  std::fprintf(stderr, "problab serve: cannot keep the copies in %s\n", recordDir.c_str());
  return false;
}

}  // namespace

CopyFinder::CopyFinder(asio::io_context& io) : Io(io) {}

// Waits for the readings under way, since they use this object.
CopyFinder::~CopyFinder() { Reading.join(); }

void CopyFinder::Know(const std::string& recordDir) {
  std::string digest = ReadWhole(recordDir + "/" + FingerprintFile);
  // The line end is the sign of a kept digest: a missing file reads as "" and is compared afresh.
  if (!digest.ends_with('\n')) return Compare(recordDir);
  digest.pop_back();
  if (digest != Unreadable) Alike[digest].push_back({AttemptOf(recordDir), recordDir});
}

void CopyFinder::Compare(const std::string& recordDir) {
  // An attempt already waiting for its digest is not read twice.
  if (!Pending.insert(recordDir).second) return;
  asio::post(Reading, [this, recordDir] {
    std::string digest = DigestOf(recordDir);
    asio::post(Io, [this, recordDir, digest = std::move(digest)] { Found(recordDir, digest); });
  });
}

// The copies are kept before the digest, and the digest only when they are, so that an attempt
// whose digest is kept has its copies kept too; one compared again after a stop or a failed
// write finds those kept already.
void CopyFinder::Found(const std::string& recordDir, const std::string& digest) {
  Pending.erase(recordDir);
  const CopyOf self = AttemptOf(recordDir);
  bool kept = true;
  if (digest != Unreadable) {
    auto& alike = Alike[digest];
    bool known = false;
    for (const auto& [other, otherDir] : alike) {
      known = known || otherDir == recordDir;
      if (other.Student == self.Student) continue;
      // Add stands before kept, so one failed write does not stop the others from being tried.
      kept = Add(recordDir, other) && kept;
      kept = Add(otherDir, self) && kept;
    }
    if (!known) alike.push_back({self, recordDir});
  }
  // "none" is kept too, so an unreadable record is not read again at the next start.
  if (kept && !ReplaceFile(recordDir + "/" + FingerprintFile, digest + "\n"))
    std::fprintf(stderr, "problab serve: cannot keep the fingerprint in %s\n", recordDir.c_str());
}

}  // namespace Serve
