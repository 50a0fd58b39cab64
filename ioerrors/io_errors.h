// IOErrors: the input/output check shared by vargen and the graphics edition of the practicum.
// IOCheck takes the pending result code of the run time and reports it with the bell; the
// message table is also the one the text edition of the practicum prints without the bell.
#pragma once

#include <string_view>

class TextFile;

namespace IOErrors {

// The message of a DOS or run-time I/O code, empty for a code the table does not know.
std::string_view ErrorMessage(int code);
// "Unidentified error message = <code>. See manual."
std::string UnidentifiedMessage(int code);

// A line end, the bell, the text cut to 80 characters, a line end and an empty line.
void ReportError(std::string_view text);
// Takes the pending code and reports it; true when it was not 0 (0 reports nothing).
bool IOCheck();

// The error box of a failed fit, written into a result file; on the screen the word ERROR is
// in low intensity and the rest of the box in high intensity.
void DisplayError(TextFile& out, bool toScreen);

}  // namespace IOErrors
