#include "runtime/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "runtime/cp866.h"
#include "runtime/io_result.h"
#include "runtime/number_read.h"

namespace {

// The default screen: stdout in the locale's codeset. The CR of a DOS line end is dropped so
// that a redirected transcript has plain LF lines.
void WriteToStdout(std::string_view cp866) {
  std::string text = Cp866::ToLocale(cp866);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void (*ScreenWriter)(std::string_view) = WriteToStdout;
FileWatch Watch;

bool Allowed(const std::string& name) {
  if (Watch.Allow == nullptr || Watch.Allow(name)) return true;
  SetIOResult(IOCodes::AccessDenied);
  return false;
}

// A name as typed (CP866) in the locale's codeset. On DOS a final "." means "no extension", so
// "Rout." names the file Rout; "." and ".." stay as they are. A NUL inside the name would cut
// it short in the system call, so such a name names nothing.
bool LocalName(std::string_view cp866Name, std::string& name) {
  if (cp866Name.find('\0') != std::string_view::npos) return false;
  std::string n(cp866Name);
  const std::size_t slash = n.find_last_of('/');
  const std::string base = slash == std::string::npos ? n : n.substr(slash + 1);
  if (base.size() > 1 && base.back() == '.' && base != "..") n.pop_back();
  name = Cp866::ToLocale(n);
  return true;
}

// Data files hold a few dozen lines; anything beyond this is not one of them.
constexpr off_t MaxReadableSize = 16 << 20;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

void SetScreenWriter(void (*writer)(std::string_view cp866)) {
  ScreenWriter = writer != nullptr ? writer : WriteToStdout;
}

void SetFileWatch(const FileWatch& watch) {
  Watch = watch;
}

void FlushOpenTextFiles() {
  for (TextFile* f = TextFile::FirstWriting; f != nullptr; f = f->NextWriting) std::fflush(f->Out);
}

void TextFile::Link() {
  NextWriting = FirstWriting;
  FirstWriting = this;
}

void TextFile::Unlink() {
  for (TextFile** at = &FirstWriting; *at != nullptr; at = &(*at)->NextWriting) {
    if (*at == this) {
      *at = NextWriting;
      break;
    }
  }
  NextWriting = nullptr;
}

TextFile::~TextFile() {
  Close();
}

bool TextFile::IsOpen() const {
  return Out != nullptr || ToScreen || Reading;
}

bool TextFile::Reset(std::string_view cp866Name) {
  Close();
  std::string name;
  // An empty name would be the keyboard; no program reads it through a file.
  if (cp866Name.empty() || !LocalName(cp866Name, name)) {
    SetIOResult(IOCodes::FileNotFound);
    return false;
  }
  if (!Allowed(name)) return false;
  // O_NONBLOCK: a FIFO typed as a file name must not hang the open.
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    SetIOResult(IOCodeFromErrno(errno, false));
    return false;
  }
  // Only regular files are data: a device or a FIFO (/dev/zero, /dev/tty) typed as a name would
  // never end or would exhaust memory. A file larger than any data file is a read failure.
  struct stat st {};
  int err = 0;
  if (fstat(fd, &st) != 0)
    err = errno;
  else if (S_ISDIR(st.st_mode))
    err = EISDIR;
  else if (!S_ISREG(st.st_mode))
    err = EACCES;
  else if (st.st_size > MaxReadableSize)
    err = EFBIG;
  if (err != 0) {
    close(fd);
    SetIOResult(err == EFBIG ? IOCodes::DiskReadError : IOCodeFromErrno(err, false));
    return false;
  }
  std::string data;
  char buf[65536];
  while (data.size() <= static_cast<std::size_t>(MaxReadableSize)) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int readError = errno;
      close(fd);
      SetIOResult(IOCodeFromErrno(readError, false));
      return false;
    }
    data.append(buf, static_cast<std::size_t>(n));
  }
  if (Watch.Opened != nullptr) Watch.Opened(FileOpening::Read, name, fd, data);
  close(fd);
  // Ctrl-Z ends a DOS text file; whatever follows it is not text.
  const std::size_t eof = data.find('\x1A');
  if (eof != std::string::npos) data.resize(eof);
  Data = std::move(data);
  Pos = 0;
  Reading = true;
  return true;
}

bool TextFile::OpenForWriting(std::string_view cp866Name, bool append) {
  Close();
  if (cp866Name.empty()) {
    ToScreen = true;
    return true;
  }
  std::string name;
  if (!LocalName(cp866Name, name)) {
    SetIOResult(append ? IOCodes::FileNotFound : IOCodes::PathNotFound);
    return false;
  }
  if (!Allowed(name)) return false;
  // O_NONBLOCK only for the open, so that a FIFO without a reader fails instead of hanging.
  const int flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : O_CREAT | O_TRUNC);
  const int fd = open(name.c_str(), flags, 0666);
  if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (fd < 0) {
    // Creating in a folder that does not exist is a missing path on DOS, not a missing file.
    const int err = errno;
    SetIOResult(!append && err == ENOENT ? IOCodes::PathNotFound : IOCodeFromErrno(err, true));
    return false;
  }
  Out = fdopen(fd, append ? "ab" : "wb");
  if (Out == nullptr) {
    const int err = errno;
    close(fd);
    SetIOResult(IOCodeFromErrno(err, true));
    return false;
  }
  if (Watch.Opened != nullptr)
    Watch.Opened(append ? FileOpening::Append : FileOpening::Write, name, fd, {});
  Link();
  return true;
}

bool TextFile::Rewrite(std::string_view cp866Name) {
  return OpenForWriting(cp866Name, false);
}
bool TextFile::Append(std::string_view cp866Name) {
  return OpenForWriting(cp866Name, true);
}

void TextFile::Close() {
  if (Out != nullptr) {
    Unlink();
    if (std::fclose(Out) != 0) SetIOResult(IOCodeFromErrno(errno, true));
    Out = nullptr;
  }
  ToScreen = false;
  Reading = false;
  Data.clear();
  Data.shrink_to_fit();
  Pos = 0;
}

void TextFile::Write(std::string_view cp866) {
  if (ToScreen) {
    ScreenWriter(cp866);
    return;
  }
  if (Out == nullptr) {
    SetIOResult(Reading ? IOCodes::FileNotOpenForOutput : IOCodes::FileNotOpen);
    return;
  }
  // Write-through: a full disk shows at this call, not at a close that nobody checks.
  if (std::fwrite(cp866.data(), 1, cp866.size(), Out) != cp866.size() || std::fflush(Out) != 0) {
    SetIOResult(IOCodeFromErrno(errno, true));
    std::clearerr(Out);
  }
}

void TextFile::WriteLn(std::string_view cp866) {
  std::string line(cp866);
  line += "\r\n";
  Write(line);
}

bool TextFile::CheckReading() const {
  if (Reading) return true;
  SetIOResult(IsOpen() ? IOCodes::FileNotOpenForInput : IOCodes::FileNotOpen);
  return false;
}

bool TextFile::Eof() const {
  if (!CheckReading()) return true;
  return Pos >= Data.size();
}

bool TextFile::Eoln() const {
  if (!CheckReading()) return true;
  return Pos >= Data.size() || IsLineEnd(Data[Pos]);
}

bool TextFile::SeekEof() {
  if (!CheckReading()) return true;
  while (Pos < Data.size() && (IsBlank(Data[Pos]) || IsLineEnd(Data[Pos]))) ++Pos;
  return Pos >= Data.size();
}

// Moves past one line end: CR LF, LF or a lone CR.
void TextFile::PassLineEnd() {
  if (Pos < Data.size() && Data[Pos] == '\r') ++Pos;
  if (Pos < Data.size() && Data[Pos] == '\n') ++Pos;
}

std::string TextFile::ReadLine() {
  if (!CheckReading()) return {};
  const std::size_t start = Pos;
  while (Pos < Data.size() && !IsLineEnd(Data[Pos])) ++Pos;
  std::string line = Data.substr(start, Pos - start);
  PassLineEnd();
  return line;
}

void TextFile::SkipLine() {
  ReadLine();
}

std::string TextFile::ReadChars(std::size_t count) {
  if (!CheckReading()) return {};
  const std::size_t start = Pos;
  while (Pos < Data.size() && Pos - start < count && !IsLineEnd(Data[Pos])) ++Pos;
  return Data.substr(start, Pos - start);
}

std::string TextFile::SkipToToken() {
  if (!CheckReading()) return {};
  SeekEof();
  const std::size_t start = Pos;
  while (Pos < Data.size() && !IsBlank(Data[Pos]) && !IsLineEnd(Data[Pos])) ++Pos;
  return Data.substr(start, Pos - start);
}

Real TextFile::ReadReal() {
  const std::string token = SkipToToken();
  // At the end of the file there is no token: the value is 0, as on DOS, without a code.
  if (token.empty()) return 0;
  Real value = 0;
  if (NumberRead::Val(token, value) != 0) SetIOResult(IOCodes::InvalidNumericFormat);
  return value;
}

int TextFile::ReadInteger() {
  const std::string token = SkipToToken();
  if (token.empty()) return 0;
  int16_t value = 0;
  if (NumberRead::Val(token, value) != 0) SetIOResult(IOCodes::InvalidNumericFormat);
  return value;
}
