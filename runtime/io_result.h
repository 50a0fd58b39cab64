// Input/output result codes: every file operation leaves a pending code (0 = success) that
// the caller takes with IOResult(), which also clears it. errno maps onto the DOS numbers.
#pragma once

namespace IOCodes {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidFileHandle = 6;
inline constexpr int DiskReadError = 100;
inline constexpr int DiskWriteError = 101;
inline constexpr int FileNotAssigned = 102;
inline constexpr int FileNotOpen = 103;
inline constexpr int FileNotOpenForInput = 104;
inline constexpr int FileNotOpenForOutput = 105;
inline constexpr int InvalidNumericFormat = 106;
}  // namespace IOCodes

// Takes and clears the pending code.
int IOResult();
// Sets the pending code; the first failure is kept until taken (later successes do not hide it).
void SetIOResult(int code);
// The DOS code of the errno of a failed call; writing selects 101 rather than 100 for plain I/O
// failures (ENOSPC, EIO, EDQUOT, ...). Never 0: the call did fail, even if errno says nothing.
int IOCodeFromErrno(int err, bool writing);
