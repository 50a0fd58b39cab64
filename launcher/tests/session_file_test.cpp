/*
 * Runs SessionProgram over a table of texts: it must yield the trimmed rest of the first line that
 * begins with the word program followed by a blank, or nullopt when no line gives a name.
 */
#include "launcher/session_file.h"

#include <gtest/gtest.h>

namespace {

TEST(SessionProgram, TakesTheFirstProgramLine) {
  struct Case {
    const char* Text;
    std::optional<std::string> Program;
  };
  const Case cases[] = {
      {"program lab3\n", "lab3"},
      {"clock 10:20:30.40\r\nprogram  lab5 \r\nprogram lab6\r\n", "lab5"},
      {"keys 3\nprogram\tvargen", "vargen"},
      {"program fittext extra words", "fittext extra words"},  // refused later as no work
      {"programs lab1\nprogram\n program lab1\n", std::nullopt},
      {"program \n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Launcher::SessionProgram(c.Text), c.Program) << c.Text;
}

}  // namespace
