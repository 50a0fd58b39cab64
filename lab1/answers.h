// The student's answers, read as list input from typed lines (see list_input.h). A read whose
// line holds something that is not a number is refused with one short line and read again from
// its first number. The Ask forms write their prompt lines, read, and while the answer is not
// acceptable write an empty line, the refusal, an empty line and the prompt again.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

namespace Answers {

int32_t ReadInteger();
float ReadReal();
void ReadReals(std::span<float> values);

using Prompt = std::initializer_list<std::string_view>;

int32_t AskInteger(Prompt prompt, const std::function<bool(int32_t)>& accept,
                   std::string_view refusal);
float AskReal(Prompt prompt, const std::function<bool(float)>& accept, std::string_view refusal);
// All values in one read; the whole read is refused when one value is not acceptable.
void AskReals(Prompt prompt, std::span<float> values, const std::function<bool(float)>& accept,
              std::string_view refusal);

// The refusals of the work.
std::string_view WrongData();  // "Данные введены невеpно !!"
std::string_view PointlessTrials();  // "Данное число опытов не имеет смысла !"

}  // namespace Answers
