/*
 * Pins down the shared I/O result code, which reading takes and clears and which keeps the first
 * failure until then, and the mapping from errno values to DOS codes for reading and for writing.
 */
#include "runtime/io_result.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(IOResult, TakenOnceAndFirstFailureKept) {
  IOResult();
  SetIOResult(0);
  EXPECT_EQ(IOResult(), 0);
  // The 0 after the 2 does not clear it, and the 101 does not replace it.
  SetIOResult(2);
  SetIOResult(0);
  SetIOResult(101);
  EXPECT_EQ(IOResult(), 2);
  EXPECT_EQ(IOResult(), 0);
}

TEST(IOResult, ErrnoTable) {
  struct Case {
    int Err, Reading, Writing;
  };
  const Case cases[] = {
      {ENOENT, 2, 2}, {ENOTDIR, 3, 3},    {ENAMETOOLONG, 3, 3}, {ELOOP, 3, 3},      {EMFILE, 4, 4},
      {ENFILE, 4, 4}, {EACCES, 5, 5},     {EPERM, 5, 5},        {EISDIR, 5, 5},     {EROFS, 5, 5},
      {EBADF, 6, 6},  {ENOSPC, 100, 101}, {EIO, 100, 101},      {EDQUOT, 100, 101}, {0, 100, 101},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IOCodeFromErrno(c.Err, false), c.Reading) << c.Err;
    EXPECT_EQ(IOCodeFromErrno(c.Err, true), c.Writing) << c.Err;
  }
}

}  // namespace
