#include "console/restore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Console::Restore {

namespace {

constexpr std::size_t Room = 8192;

// Two copies of the bytes, so a signal arriving while one is rewritten uses the other.
struct Bytes {
  char Data[Room];
  std::size_t Size;
};
Bytes Copies[2];
volatile sig_atomic_t Current = 0;
char PrefixData[Room / 2];
std::size_t PrefixSize = 0;
char TailData[Room / 2];
std::size_t TailSize = 0;

char NotesData[Room / 2];
volatile sig_atomic_t NotesSize = 0;

int ModesFd = -1;
termios Modes{};
volatile sig_atomic_t IsHungUp = 0;
volatile sig_atomic_t Done = 0;

void Rebuild() {
  const int next = 1 - Current;
  Bytes& b = Copies[next];
  std::memcpy(b.Data, PrefixData, PrefixSize);
  std::memcpy(b.Data + PrefixSize, TailData, TailSize);
  b.Size = PrefixSize + TailSize;
  Current = next;
}

void Store(std::string_view bytes, char* data, std::size_t& size) {
  size = std::min(bytes.size(), Room / 2);
  std::memcpy(data, bytes.data(), size);
  Rebuild();
}

// Async-signal-safe, as Run is.
void WriteNotes() {
  if (IsHungUp) return;
  const std::size_t size = static_cast<std::size_t>(NotesSize);
  std::size_t sent = 0;
  while (sent < size) {
    const ssize_t n = write(STDERR_FILENO, NotesData + sent, size - sent);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  NotesSize = 0;
}

}  // namespace

void SaveModes(int fd, const termios& modes) {
  ModesFd = fd;
  Modes = modes;
}

bool Saved() {
  return ModesFd >= 0;
}

void SetPrefix(std::string_view bytes) {
  Store(bytes, PrefixData, PrefixSize);
}
void SetTail(std::string_view bytes) {
  Store(bytes, TailData, TailSize);
}

void HoldNote(std::string_view line) {
  const std::size_t size = static_cast<std::size_t>(NotesSize);
  if (size + line.size() + 1 > sizeof NotesData) return;
  std::memcpy(NotesData + size, line.data(), line.size());
  NotesData[size + line.size()] = '\n';
  NotesSize = static_cast<sig_atomic_t>(size + line.size() + 1);
}

void MarkHungUp() {
  IsHungUp = 1;
}
bool HungUp() {
  return IsHungUp != 0;
}

void Run() {
  if (Done) return;
  Done = 1;
  // A hang-up may come from a terminal that is gone, or from kill while it is still shown (the
  // picture then is to be left all the same): the bytes are offered without waiting, which a
  // terminal that is gone refuses at once.
  const int flags = IsHungUp ? fcntl(STDOUT_FILENO, F_GETFL) : -1;
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  const Bytes& b = Copies[Current];
  std::size_t sent = 0;
  while (sent < b.Size) {
    const ssize_t n = write(STDOUT_FILENO, b.Data + sent, b.Size - sent);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags);
  if (ModesFd >= 0) tcsetattr(ModesFd, TCSADRAIN, &Modes);
  WriteNotes();
}

void RunWith(std::string_view update) {
  if (Done) return;
  if (update.empty() || IsHungUp) return Run();
  const Bytes& b = Copies[Current];
  std::string all(b.Data, PrefixSize);
  all += update;
  all.append(b.Data + PrefixSize, b.Size - PrefixSize);
  Done = 1;
  std::size_t sent = 0;
  while (sent < all.size()) {
    const ssize_t n = write(STDOUT_FILENO, all.data() + sent, all.size() - sent);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  if (ModesFd >= 0) tcsetattr(ModesFd, TCSADRAIN, &Modes);
  WriteNotes();
}

void Rearm() {
  Done = 0;
}

}  // namespace Console::Restore
