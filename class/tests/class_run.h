// The class commands as a teacher runs them: problab class through the launcher of the build
// tree, in a scratch folder, and the codes they print.
#pragma once

#include <string>
#include <vector>

#include "testsupport/program_run.h"

namespace ClassRun {

ProgramRun::Result Problab(const ProgramRun::ScratchDir& dir, const std::vector<std::string>& args,
                           const std::vector<std::string>& env = {});
// Every code (DDDD-DDDD-DDDD-DDDD) in the text, in order.
std::vector<std::string> Codes(const std::string& text);

}  // namespace ClassRun
