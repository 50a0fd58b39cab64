// The lines a program of the suite writes to its user beyond its screens: warnings and the
// reasons of refusals, Russian like the screens, in the codeset of the user's locale, and with
// the system's own words for a failed call, in the user's language.
#pragma once

#include <string>
#include <string_view>

namespace Messages {

// The system's text for an error number (errno), in the language of the user's locale
// (LC_MESSAGES) and the codeset of its character category.
std::string SystemError(int error);

// "problab: " and the CP866 text, in the locale's codeset; then ": " and the system's text when
// error is not 0. A name the user gave (a path) is in the locale's codeset already: it goes
// between the pieces as it came, through Quote.
std::string Line(std::string_view cp866, int error = 0);
std::string Line(std::string_view cp866Before, std::string_view localeName,
                 std::string_view cp866After, int error = 0);

// Writes a warning line (without its line end) to standard error, or hands it to the holder
// set: the console holds warnings while its screen is on the terminal, so that none is written
// into the middle of a screen.
void Warn(std::string_view localeLine);
void SetWarningHolder(void (*hold)(std::string_view localeLine));

}  // namespace Messages
