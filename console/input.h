// Keys from standard input: the bytes read but not yet decoded, the queue of decoded keys, and
// the waits. A key is decoded only when the program needs one (or asks whether one is waiting
// on a terminal), so every key that is not already queued is preceded by the before-wait step
// (render, screen log), whatever the timing of the input. End of input is not a key: it calls
// the end-of-input handler, which does not return.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/key_decoder.h"

namespace Console::Input {

struct Handlers {
  std::function<void()> BeforeWait;  // about to wait for a key that is not queued
  std::function<void()> OnWake;      // a signal woke the wait (resize, continue)
  void (*EndOfInput)(bool hungUp) = nullptr;
  // While true no key is taken (the window is too small to show the screen): the wait is for
  // a signal alone (the resize), and what is typed stays unread.
  std::function<bool()> MustHold;
};

// fd is read; terminal selects the Esc timeout and the terminal replies; wakeFd (or -1) is the
// read end of a pipe that signal handlers write to.
void Configure(int fd, bool terminal, const KeyDecoder::Options& options, int wakeFd,
               Handlers handlers);
inline constexpr int EscTimeoutMs = 40;

// A replay: the keys come from the record instead of the file descriptor, each one when a key
// that is not queued is needed (next gives false at the end of the record, which is the end of
// input), and a test for a waiting key answers as the recorded run found it.
void ReplayKeys(bool (*next)(uint8_t& code, uint8_t& scan), bool (*waiting)());

bool HaveKey();
uint8_t TakeKey();  // the front of the queue; call only when HaveKey()
void WaitForKey();  // until a key is queued
// On a terminal: takes what has arrived and decodes one key if it is complete. In a stream the
// input is only read when a key is needed, so this tells only of keys already queued.
bool KeyPressed();
void DiscardQueued();
// After a terminal request: collects bytes until complete(reply) or the timeout. The bytes also
// stay as input, where the decoder drops the replies and keeps typed keys.
std::string CollectReply(const std::function<bool(std::string_view)>& complete, int timeoutMs);

}  // namespace Console::Input
