// The record's and the replay's words to whoever runs them: Russian, as the works speak, in the
// codeset of the user's locale, with the system's own reasons in the user's language. Whatever
// came from a record (a name, a line) is passed through Visible, so no terminal command in it
// reaches the terminal.
#pragma once

#include <string>
#include <string_view>

namespace Record {

// strerror(err) in the language of the user's locale, as UTF-8.
std::string SystemError(int err);
// UTF-8 text in the codeset of the user's locale.
std::string InUserCodeset(std::string_view utf8);
// "problab: TEXT" as one line on standard error; TEXT is UTF-8.
void Tell(std::string_view utf8);

}  // namespace Record
