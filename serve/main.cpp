// problab serve (started by the launcher's serve verb): the works in browser tabs.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "launcher/program_dir.h"
#include "serve/options.h"
#include "serve/server.h"
#include "suite/command_line.h"

namespace {

// The first candidate that exists: the installed tree's place, then the build tree's.
std::string FirstThere(const std::vector<std::string>& candidates, int mode) {
  // access also asks for the right in mode: a launcher that may not be run is passed over, and
  // with no match the result is empty.
  for (const std::string& c : candidates)
    if (access(c.c_str(), mode) == 0) return c;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const Serve::Parsed parsed = Serve::ParseOptions({argv + 1, argv + argc});
  if (!parsed.Value) {
    Suite::WriteText(stderr, "problab serve: " + parsed.Error + "\n");
    return 2;
  }
  // A copy, since the folders below are replaced by their real paths.
  Serve::Options options = *parsed.Value;
  if (options.Help) {
    Suite::WriteText(stdout, Serve::HelpText());
    return 0;
  }
  char resolved[PATH_MAX];
  // Makes the path absolute and free of symbolic links, and fails when it does not exist, so a
  // mistyped folder ends here with status 2, like a bad option.
  if (realpath(options.Folder.c_str(), resolved) == nullptr) {
    std::perror(("problab serve: " + options.Folder).c_str());
    return 2;
  }
  options.Folder = resolved;
  if (!options.ClassDir.empty()) {
    if (realpath(options.ClassDir.c_str(), resolved) == nullptr) {
      std::perror(("problab serve: " + options.ClassDir).c_str());
      return 2;
    }
    options.ClassDir = resolved;
  }
  const std::string own = Launcher::OwnFolder();
  const std::string launcher =
      FirstThere({own + "/" PROBLAB_BINDIR_FROM_PROGRAMDIR "/problab", own + "/problab"}, X_OK);
  const std::string page =
      FirstThere({own + "/" PROBLAB_WEBDIR_FROM_PROGRAMDIR, own + "/../web-page"}, R_OK);
  // A missing launcher is a fault of the installation and not of the arguments, hence status 1
  // instead of 2.
  if (launcher.empty()) {
    std::fprintf(stderr, "problab serve: the problab command is not beside %s\n", own.c_str());
    return 1;
  }
  return Serve::Run(options, launcher, page + "/");
}
