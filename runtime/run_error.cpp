#include "runtime/run_error.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/cp866.h"
#include "runtime/text_file.h"

namespace RunTime {

namespace {

constexpr int MaxHooks = 16;
void (*Hooks[MaxHooks])() = {};
int HookCount = 0;

void WriteToStderr(const char* cp866Text) {
  const std::string text = Cp866::ToLocale(cp866Text) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void (*ErrorWriter)(const char*) = WriteToStderr;

// Hooks run once: a hook that ends the program again (or a second RunError from inside a hook)
// only skips the hooks already taken.
void RunHooks() {
  while (HookCount > 0) {
    void (*hook)() = Hooks[--HookCount];
    hook();
  }
}

bool Exiting = false;

[[noreturn]] void End(int exitCode) {
  RunHooks();
  FlushOpenTextFiles();
  std::fflush(stdout);
  std::fflush(stderr);
  // A second exit from inside exit() (a static destructor that halts) would be undefined.
  if (Exiting) _exit(exitCode);
  Exiting = true;
  std::exit(exitCode);
}

}  // namespace

void AddExitHook(void (*hook)()) {
  if (hook == nullptr || HookCount == MaxHooks) return;
  Hooks[HookCount++] = hook;
}

void SetErrorWriter(void (*writer)(const char* cp866Text)) {
  ErrorWriter = writer != nullptr ? writer : WriteToStderr;
}

void Halt(int exitCode) {
  End(exitCode);
}

void RunError(int code) {
  const std::string text = "Runtime error " + std::to_string(code);
  ErrorWriter(text.c_str());
  End(code);
}

void HaltWithMessage(const char* localeText, int exitCode) {
  RunHooks();
  const std::string text = std::string(localeText) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  End(exitCode);
}

}  // namespace RunTime
