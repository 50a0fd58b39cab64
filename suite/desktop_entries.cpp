// Writes one desktop entry per work into the folder given (problab-NAME.desktop, UTF-8), from
// the table of works, so that a graphical lab starts a work from its menu in a terminal.
#include <cstdio>
#include <string>

#include "runtime/cp866.h"
#include "suite/works.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: desktop_entries FOLDER\n");
    return 2;
  }
  for (const Suite::Work& w : Suite::Works()) {
    const std::string name(w.Name);
    const std::string path = std::string(argv[1]) + "/problab-" + name + ".desktop";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
      std::perror(path.c_str());
      return 1;
    }
    const std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=problab " +
        name +
        "\n"
        "Comment=" +
        Cp866::ToUtf8(w.Summary) +
        "\n"
        "Exec=problab " +
        name +
        "\n"
        "Terminal=true\n"
        "Categories=Education;Math;\n"
        "Keywords=probability;statistics;" +
        Cp866::ToUtf8("вероятность;статистика;"_cp866) + "\n";
    const bool written = std::fputs(text.c_str(), f) >= 0;
    if (std::fclose(f) != 0 || !written) {
      std::perror(path.c_str());
      return 1;
    }
  }
  return 0;
}
