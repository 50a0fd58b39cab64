/*
 * Holds one pending code for the whole program, so a code not taken after one operation is still
 * there after the next.
 */
#include "runtime/io_result.h"

#include <cerrno>

namespace {
int Pending = 0;
}

int IOResult() {
  const int code = Pending;
  Pending = 0;
  return code;
}

void SetIOResult(int code) {
  // After 2 and then 101, the caller takes 2; a 0 never clears a failure.
  if (Pending == 0) Pending = code;
}

int IOCodeFromErrno(int err, bool writing) {
  switch (err) {
    case ENOENT:
      return IOCodes::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return IOCodes::PathNotFound;
    case EMFILE:
    case ENFILE:
      return IOCodes::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
      return IOCodes::AccessDenied;
    case EBADF:
      return IOCodes::InvalidFileHandle;
    // Only here does the direction of the transfer matter.
    default:
      // ENOSPC, EDQUOT, EFBIG, EIO and whatever else, errno 0 included: the call failed.
      return writing ? IOCodes::DiskWriteError : IOCodes::DiskReadError;
  }
}
