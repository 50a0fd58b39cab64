#include "record/scratch_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "record/messages.h"
#include "record/modes.h"
#include "record/plain_files.h"
#include "record/record_limits.h"
#include "record/working_folder.h"

namespace Record::ScratchFolder {

namespace {

volatile sig_atomic_t Child = 0;

// A signal meant for the replay (a hang-up, a kill) goes on to the program, which ends by it;
// the wait then removes the folder.
void PassOn(int sig) {
  if (Child > 0) kill(Child, sig);
}

[[noreturn]] void RefuseAndRemove(const std::string& folder, const std::string& why) {
  RemoveTree(folder);
  Refuse(why);
}

}  // namespace

std::string Make(const Session& session, const std::string& recordDir,
                 const std::string& teacherDir, std::string& otherFile) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string under = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  std::string folder = under + "/problab-replay-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr)
    Refuse("повтору не удаётся создать временный каталог в " + under + " (" + SystemError(errno) +
           ")");
  const std::string files = recordDir + "/files";
  for (const std::string& name : session.Folders)
    if (!MakeDirectories(folder + "/" + name))
      RefuseAndRemove(folder, "повтору не удаётся создать каталог " + name + " в " + folder + " (" +
                                  SystemError(errno) + ")");
  std::size_t copied = 0;
  for (const std::string& name : session.Files) {
    std::string bytes, why;
    if (!ReadRecordFile(files, name, Limits::KeptFile, bytes, why)) {
      if (errno != ENOENT)
        RefuseAndRemove(folder, "файл записи files/" + name + " отклонён: " + why);
      if (!teacherDir.empty()) {
        if (otherFile.empty()) otherFile = "в записи нет files/" + name + ", который работа прочитала";
      } else {
        Tell("в записи нет files/" + name + "; повтор идёт без него");
      }
      continue;
    }
    copied += bytes.size();
    if (copied > Limits::KeptFiles)
      RefuseAndRemove(folder, "файлы записи (files/) вместе больше " + SizeText(Limits::KeptFiles));
    // The first file that is not the teacher's names the fault; the work is replayed on the
    // record's own files all the same, so that its page can be read. A name the teacher's
    // folder does not hold is the student's own file (a stage's result, which the next stage
    // reads) and is not judged.
    std::string theirs;
    if (!teacherDir.empty() && otherFile.empty()) {
      if (!ReadRecordFile(teacherDir, name, Limits::KeptFile, theirs, why)) {
        if (errno != ENOENT)
          otherFile = "у преподавателя не читается файл " + name + " (" + teacherDir + ": " + why +
                      ")";
      } else if (theirs != bytes)
        otherFile = "files/" + name + " не совпадает с файлом " + name + " в " + teacherDir;
    }
    const std::string in = FolderOf(name);
    if (!MakeDirectories(in.empty() ? folder : folder + "/" + in) ||
        !WriteFile(folder + "/" + name, bytes))
      RefuseAndRemove(folder, "повтору не удаётся скопировать files/" + name + " в " + folder +
                                  " (" + SystemError(errno) + ")");
  }
  for (const std::string& name : session.Outside)
    Tell("записанная работа открывала " + name +
         " вне своего рабочего каталога; такого файла запись не хранит, и повтор его не "
         "воспроизведёт");
  return folder;
}

void EnterAndRemoveAfter(const std::string& folder) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) RefuseAndRemove(folder, "повтор не удаётся начать (" + SystemError(errno) + ")");
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0)
      Refuse("повтору не удаётся войти в свой временный каталог " + folder + " (" +
             SystemError(errno) + ")");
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
