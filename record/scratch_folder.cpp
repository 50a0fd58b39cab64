#include "record/scratch_folder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "record/modes.h"

namespace Record::ScratchFolder {

namespace {

namespace fs = std::filesystem;

volatile sig_atomic_t Child = 0;

// A signal meant for the replay (a hang-up, a kill) goes on to the program, which ends by it;
// the wait then removes the folder.
void PassOn(int sig) {
  if (Child > 0) kill(Child, sig);
}

// A regular file reached through folders alone: a record's files/ that leads elsewhere by a
// link is not followed.
bool PlainFile(const fs::path& base, const std::string& name) {
  std::error_code ec;
  fs::path at = base;
  for (const auto& part : fs::path(name)) {
    if (!fs::is_directory(fs::symlink_status(at, ec))) return false;
    at /= part;
  }
  return fs::is_regular_file(fs::symlink_status(at, ec));
}

[[noreturn]] void RefuseAndRemove(const fs::path& folder, const std::string& why) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  Refuse(why);
}

}  // namespace

std::string Make(const Session& session, const std::string& recordDir) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/problab-replay-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    Refuse("the replay cannot make its scratch folder " + pattern + " (" + std::strerror(errno) +
           ")");
  const fs::path folder = pattern, files = fs::path(recordDir) / "files";
  std::error_code ec;
  for (const std::string& name : session.Folders)
    if (fs::create_directories(folder / name, ec); ec)
      RefuseAndRemove(folder, "the replay cannot make the folder " + name + " in " + pattern +
                                  " (" + ec.message() + ")");
  for (const std::string& name : session.Files) {
    if (!PlainFile(files, name)) {
      std::fprintf(stderr, "problab: the record keeps no files/%s; replayed without it\n",
                   name.c_str());
      continue;
    }
    fs::create_directories((folder / name).parent_path(), ec);
    if (!fs::copy_file(files / name, folder / name, fs::copy_options::overwrite_existing, ec))
      RefuseAndRemove(folder, "the replay cannot copy files/" + name + " into " + pattern + " (" +
                                  ec.message() + ")");
  }
  for (const std::string& name : session.Outside)
    std::fprintf(stderr,
                 "problab: the recorded run used %s, outside its working folder, which a record "
                 "does not keep: the replay cannot reproduce it\n",
                 name.c_str());
  return pattern;
}

void EnterAndRemoveAfter(const std::string& folder) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0)
    RefuseAndRemove(folder, std::string("the replay cannot start (") + std::strerror(errno) + ")");
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) Refuse("the replay cannot enter its scratch folder " + folder);
    return;
  }
  Child = pid;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction sa {};
    sigaction(sig, nullptr, &sa);
    if (sa.sa_handler == SIG_IGN) continue;  // a background job's, as the program has it
    sa.sa_handler = PassOn;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
  // Ended by a signal: this process ends by the same one, as the shell expects.
  const int sig = WTERMSIG(status);
  signal(sig, SIG_DFL);
  raise(sig);
  _exit(128 + sig);
}

}  // namespace Record::ScratchFolder
