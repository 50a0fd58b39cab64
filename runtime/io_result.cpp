#include "runtime/io_result.h"

#include <cerrno>

namespace {
int Pending = 0;
}

int IoResult() {
  const int code = Pending;
  Pending = 0;
  return code;
}

void SetIoResult(int code) {
  if (Pending == 0) Pending = code;
}

int IoCodeFromErrno(int err, bool writing) {
  switch (err) {
    case ENOENT:
      return IoCodes::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return IoCodes::PathNotFound;
    case EMFILE:
    case ENFILE:
      return IoCodes::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
      return IoCodes::AccessDenied;
    case EBADF:
      return IoCodes::InvalidFileHandle;
    default:
      // ENOSPC, EDQUOT, EFBIG, EIO and whatever else, errno 0 included: the call failed.
      return writing ? IoCodes::DiskWriteError : IoCodes::DiskReadError;
  }
}
