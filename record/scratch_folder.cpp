#include "record/scratch_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "record/modes.h"
#include "record/plain_files.h"
#include "record/visible_text.h"
#include "record/working_folder.h"
#include "runtime/cp866.h"
#include "runtime/messages.h"

namespace Record::ScratchFolder {

namespace {

volatile sig_atomic_t Child = 0;

// A signal meant for the replay (a hang-up, a kill) goes on to the program, which ends by it;
// the wait then removes the folder.
void PassOn(int sig) {
  if (Child > 0) kill(Child, sig);
}

// A regular file reached through folders alone: a record's files/ that leads elsewhere by a
// link is not followed.
bool PlainFile(const std::string& base, const std::string& name) {
  struct stat st {};
  std::string at = base;
  for (std::size_t from = 0;; ++from) {
    if (lstat(at.c_str(), &st) != 0) return false;
    if (from > name.size()) return S_ISREG(st.st_mode);
    if (!S_ISDIR(st.st_mode)) return false;
    const std::size_t slash = std::min(name.find('/', from), name.size());
    at += "/" + name.substr(from, slash - from);
    from = slash;
  }
}

[[noreturn]] void RefuseAndRemove(const std::string& folder, const std::string& why) {
  RemoveTree(folder);
  Refuse(why);
}

}  // namespace

std::string Make(const Session& session, const std::string& recordDir) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string under = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  std::string folder = under + "/problab-replay-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr)
    Refuse(
        Messages::Line("повтору не удается создать временный каталог в "_cp866, under, "", errno));
  const std::string files = recordDir + "/files";
  for (const std::string& name : session.Folders)
    if (!MakeDirectories(folder + "/" + name))
      RefuseAndRemove(
          folder, Messages::Line("повтору не удается создать каталог "_cp866,
                                 Visible(name) + Cp866::ToLocale(" в "_cp866) + folder, "", errno));
  for (const std::string& name : session.Files) {
    std::string bytes;
    if (!PlainFile(files, name) || !ReadFile(files + "/" + name, bytes)) {
      Messages::Warn(
          Messages::Line("в записи нет files/"_cp866, Visible(name), "; повтор без него"_cp866));
      continue;
    }
    const std::string in = FolderOf(name);
    if (!MakeDirectories(in.empty() ? folder : folder + "/" + in) ||
        !WriteFile(folder + "/" + name, bytes))
      RefuseAndRemove(
          folder, Messages::Line("повтору не удается скопировать files/"_cp866,
                                 Visible(name) + Cp866::ToLocale(" в "_cp866) + folder, "", errno));
  }
  for (const std::string& name : session.Outside)
    Messages::Warn(Messages::Line(
        "записанный сеанс обращался к "_cp866, Visible(name),
        " вне своего рабочего каталога, а запись такого не хранит: повтор его не воспроизведет"_cp866));
  return folder;
}

void EnterAndRemoveAfter(const std::string& folder) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) RefuseAndRemove(folder, Messages::Line("повтор не удается начать"_cp866, errno));
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0)
      Refuse(Messages::Line("повтору не удается войти во временный каталог "_cp866, folder, "",
                            errno));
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
  RemoveTree(folder);
  if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
  // Ended by a signal: this process ends by the same one, as the shell expects.
  const int sig = WTERMSIG(status);
  signal(sig, SIG_DFL);
  raise(sig);
  _exit(128 + sig);
}

}  // namespace Record::ScratchFolder
