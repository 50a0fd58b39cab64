/*
 * Runs problab class with the given arguments in a scratch folder and picks the printed codes out
 * of a text.
 */
#include "class_run.h"

#include <regex>

namespace ClassRun {

ProgramRun::Result Problab(const ProgramRun::ScratchDir& dir, const std::vector<std::string>& args,
                           const std::vector<std::string>& env) {
  ProgramRun::Spec spec;
  spec.Argv = {std::string(PROBLAB_BIN_DIR) + "/problab", "class"};
  spec.Argv.insert(spec.Argv.end(), args.begin(), args.end());
  // Relative paths in the arguments, such as "c", are taken from the scratch folder.
  spec.Dir = dir.Path;
  spec.Env = env;
  return ProgramRun::Run(spec);
}

std::vector<std::string> Codes(const std::string& text) {
  // The word bounds keep a longer run of digits from giving a code.
  static const std::regex code("\\b[0-9]{4}-[0-9]{4}-[0-9]{4}-[0-9]{4}\\b");
  std::vector<std::string> codes;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), code); it != std::sregex_iterator();
       ++it)
    codes.push_back(it->str());
  return codes;
}

}  // namespace ClassRun
