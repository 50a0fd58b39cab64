/*
 * Reads numbers from typed console lines and repeats until they are usable. There are two levels
 * of refusal: ReadUntilNumbers repeats only the read when the text is not a number, while the Ask
 * loops repeat the whole prompt when a number fails the caller's test.
 */
#include "lab1/answers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "lab1/lines.h"
#include "lab1/list_input.h"
#include "runtime/cp866.h"

namespace Answers {

namespace {

// The console ends the program itself when standard input ends, so every call gives a line.
std::optional<std::string> TypedLine() {
  return Console::ReadLn();
}

// Kept out of the template below: clang 14 leaves a consteval literal inside a function
// template unevaluated and fails at link time.
constexpr std::string_view NotANumber = "Ошибка в записи числа, повторите ввод"_cp866;

// Taking the reader as a parameter lets integers and reals share one loop. Any status but
// NotANumber ends it.
template <typename Read, typename T>
void ReadUntilNumbers(Read read, std::span<T> values) {
  while (read(TypedLine, values) == ListInput::Status::NotANumber) Lines::Text(NotANumber);
}

// A Prompt's strings live only until the caller's full expression ends: long enough for the Ask
// loops to write them again, but a Prompt must not be stored.
void WritePrompt(Prompt prompt) {
  for (std::string_view line : prompt) Lines::Text(line);
}

void Refuse(std::string_view refusal) {
  Lines::Empty();
  Lines::Text(refusal);
  Lines::Empty();
}

}  // namespace

int32_t ReadInteger() {
  int32_t value = 0;
  ReadUntilNumbers(ListInput::ReadIntegers, std::span(&value, 1));
  return value;
}

float ReadReal() {
  float value = 0;
  ReadUntilNumbers(ListInput::ReadReals, std::span(&value, 1));
  return value;
}

void ReadReals(std::span<float> values) {
  ReadUntilNumbers(ListInput::ReadReals, values);
}

int32_t AskInteger(Prompt prompt, const std::function<bool(int32_t)>& accept,
                   std::string_view refusal) {
  for (;;) {
    WritePrompt(prompt);
    const int32_t value = ReadInteger();
    // With a test of n >= 1, typing "abc" never gets here, while 0 does and brings the refusal and
    // the prompt again.
    if (accept(value)) return value;
    Refuse(refusal);
  }
}

float AskReal(Prompt prompt, const std::function<bool(float)>& accept, std::string_view refusal) {
  float value = 0;
  AskReals(prompt, std::span(&value, 1), accept, refusal);
  return value;
}

void AskReals(Prompt prompt, std::span<float> values, const std::function<bool(float)>& accept,
              std::string_view refusal) {
  for (;;) {
    WritePrompt(prompt);
    ReadReals(values);
    // One bad value means all are typed again, over the old ones. An empty span passes.
    if (std::all_of(values.begin(), values.end(), accept)) return;
    Refuse(refusal);
  }
}

std::string_view WrongData() {
  return "Данные введены невеpно !!"_cp866;
}
std::string_view PointlessTrials() {
  return "Данное число опытов не имеет смысла !"_cp866;
}

}  // namespace Answers
