/*
 * Checks how a program ends: its exit code, its text on stderr and the order of its exit hooks.
 * The death tests run each ending in a child process, so the hooks and the writer set there do not
 * carry over to other tests.
 */
#include "runtime/run_error.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using ::testing::ExitedWithCode;

void HookA() {
  std::fputs("A", stderr);
}
void HookB() {
  std::fputs("B", stderr);
}
void HookThatHalts() {
  std::fputs("H", stderr);
  RunTime::Halt(9);
}
void Writer(const char* text) {
  std::fprintf(stderr, "[%s]", text);
}

TEST(RunErrorDeathTest, MessageAndExitCode) {
  EXPECT_EXIT(RunTime::RunError(106), ExitedWithCode(106), "^Runtime error 106\n$");
  EXPECT_EXIT(RunTime::RunError(2), ExitedWithCode(2), "^Runtime error 2\n$");
}

TEST(RunErrorDeathTest, HaltWritesNothing) {
  EXPECT_EXIT(RunTime::Halt(), ExitedWithCode(0), "^$");
  EXPECT_EXIT(RunTime::Halt(7), ExitedWithCode(7), "^$");
}

TEST(RunErrorDeathTest, TheWriterGetsTheTextThenHooksRunOnceLastFirst) {
  EXPECT_EXIT(
      {
        RunTime::SetErrorWriter(Writer);
        RunTime::AddExitHook(HookA);
        RunTime::AddExitHook(HookB);
        RunTime::RunError(106);
      },
      ExitedWithCode(106), "^\\[Runtime error 106\\]BA$");
}

// B was added last and runs first. The hook that prints H then halts with 9, which goes on to the
// remaining hook A and replaces the exit code 1.
TEST(RunErrorDeathTest, AHookThatHaltsDoesNotRunTheHooksTwice) {
  EXPECT_EXIT(
      {
        RunTime::AddExitHook(HookA);
        RunTime::AddExitHook(HookThatHalts);
        RunTime::AddExitHook(HookB);
        RunTime::Halt(1);
      },
      ExitedWithCode(9), "^BHA$");
}

}  // namespace
