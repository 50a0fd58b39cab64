// problab class: the verbs that make and keep a class folder (class_folder.h). Each prints
// what it did, a code only once, when it is made; errors go to standard error.
#pragma once

namespace Class {

inline constexpr int CommandFailed = 1;  // the class could not be changed as asked
inline constexpr int UsageError = 2;     // the command line is not one of the verbs

// argv[0] is the command's own name, argv[1] the verb.
int RunCommand(int argc, char** argv);

}  // namespace Class
