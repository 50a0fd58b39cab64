#include "record/kept_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "record/plain_files.h"
#include "record/working_folder.h"

namespace Record {

namespace {

// What a file held before it is appended to, read by its name (the program's descriptor is
// open for writing only); nothing when the name no longer leads to the same file.
std::string ReadBack(const std::string& name, const struct stat& opened) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat st {};
  std::string bytes;
  if (fstat(fd, &st) != 0 || st.st_dev != opened.st_dev || st.st_ino != opened.st_ino ||
      !S_ISREG(st.st_mode) || !ReadRest(fd, bytes))
    bytes.clear();
  close(fd);
  return bytes;
}

}  // namespace

std::string KeptFiles::Opened(FileOpening how, const std::string& name, int fd,
                              std::string_view bytes, SessionWriter& session, bool& copied) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return {};
  const std::pair id{st.st_dev, st.st_ino};
  const bool writtenByTheRun = Written.count(id) != 0;
  if (how == FileOpening::Read) return writtenByTheRun ? "" : Keep(name, bytes, session, copied);

  // Appending keeps what the file held before, as a read would.
  std::string lines;
  if (how == FileOpening::Append && !writtenByTheRun)
    lines = Keep(name, InsideWorkingFolder(name) ? ReadBack(name, st) : "", session, copied);
  Written.insert(id);
  if (!InsideWorkingFolder(name)) {
    if (Seen.insert(name).second) lines += session.Outside(name);
    return lines;
  }
  const std::string folder = FolderOf(name);
  if (!folder.empty() && Folders.insert(folder).second) lines += session.Folder(folder);
  return lines;
}

std::string KeptFiles::Keep(const std::string& name, std::string_view bytes, SessionWriter& session,
                            bool& copied) {
  if (!Seen.insert(name).second) return {};
  if (!InsideWorkingFolder(name)) return session.Outside(name);
  const std::string files = Dir + "/files", folder = FolderOf(name);
  if (!MakeDirectories(folder.empty() ? files : files + "/" + folder) ||
      !WriteFile(files + "/" + name, bytes))
    copied = false;
  return session.File(name);
}

}  // namespace Record
