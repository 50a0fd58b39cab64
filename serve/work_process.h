// A work started for a session: the launcher in a pseudo-terminal of its own, in the session's
// folder, under bubblewrap where it runs, and always under resource limits.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Serve {

struct Limits {
  long CpuSeconds = 1800;
  long MemoryBytes = 1024L << 20;  // address space: the works need a few MiB
  long Processes = 0;              // 0: not limited (see WorkLimits)
  long FileBytes = 64L << 20;
};

// The limits for a server that runs at most maxSessions works as one user: RLIMIT_NPROC counts
// every process of that user, so it is a share of the whole, not a count per work.
Limits WorkLimits(int maxSessions);

struct Launch {
  std::string Launcher;   // the problab command
  std::string Work;       // a name from the suite's table, never a client's text
  std::string WorkDir;    // the work's own folder, its only writable place
  std::string RecordDir;  // PROBLAB_RECORD; its parent is writable too
  std::string HiddenDir;  // the folder of all sessions, hidden from the work
  // When given, the only places it writes (else RecordDir's parent, which holds WorkDir).
  std::vector<std::string> Writable;
  // The tree of the launcher and the works (its bin/ and libexec/), kept in sight over the
  // sandbox's empty /tmp, where a build tree may lie.
  std::string ProgramTree;
  bool Sandbox = false;   // under bubblewrap
  Limits Limit;
  unsigned short Columns = 80, Rows = 25, PixelWidth = 0, PixelHeight = 0;
};

struct Started {
  pid_t Pid = -1;
  int Master = -1;  // the pseudo-terminal's master side, non-blocking
  std::string Error;
};
Started StartWork(const Launch& launch);

// Whether bubblewrap can make a sandbox here (it is installed and the kernel lets it).
bool SandboxWorks();

// The size of the terminal; the works redraw on the SIGWINCH that a change of it brings. With
// repaint, the signal is sent even when nothing changed, so that a new viewer gets the screen.
void SetSize(int master, unsigned short columns, unsigned short rows, unsigned short pixelWidth,
             unsigned short pixelHeight, bool repaint);

// A signal to the work's foreground process group, as the terminal itself would send it.
void SignalForeground(int master, int signal);

}  // namespace Serve
