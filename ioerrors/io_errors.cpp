/*
 * Turns pending I/O result codes into console messages, and separately writes the error box of a
 * failed fit. IOCheck drives the first path: it takes the code, looks it up with ErrorMessage, and
 * hands a known text to ReportError or writes an unknown code out itself. DisplayError shares
 * nothing with that path; its flag chooses between the result file and the screen.
 */
#include "ioerrors/io_errors.h"

#include <string>

#include "console/console.h"
#include "runtime/io_result.h"
#include "runtime/number_format.h"
#include "runtime/text_file.h"

namespace IOErrors {

namespace {
// Written like any character, so that it rings on the terminal and shows in a stream.
constexpr std::string_view Bell = "\a";
}  // namespace

// The empty result is the signal IOCheck tests for an unknown code, so no case may return an empty
// text. Code 0 also falls to the default.
std::string_view ErrorMessage(int code) {
  switch (code) {
    case 2:
      return "File not found.";
    case 3:
      return "Path not found.";
    case 4:
      return "Too many open files.";
    case 5:
      return "File access denied.";
    case 6:
      return "Invalid file handle.";
    case 12:
      return "Invalid file access code.";
    case 15:
      return "Invalid drive number.";
    case 16:
      return "Cannot remove current directory.";
    case 17:
      return "Cannot rename across drives.";
    case 100:
      return "Disk read error.";
    case 101:
      return "Disk write error.";
    case 102:
      return "File not assigned.";
    case 103:
      return "File not open.";
    case 104:
      return "File not open for input.";
    case 105:
      return "File not open for output.";
    case 106:
      return "Invalid numeric format.";
    case 150:
      return "Disk is write-protected.";
    case 151:
      return "Unknown unit.";
    case 152:
      return "Drive not ready.";
    case 153:
      return "Unknown command.";
    case 154:
      return "CRC error in data.";
    case 155:
      return "Bad drive request structure length.";
    case 156:
      return "Disk seek error.";
    case 157:
      return "Unknown media type.";
    case 158:
      return "Sector not found.";
    case 159:
      return "Printer out of paper.";
    case 160:
      return "Device write fault.";
    case 161:
      return "Device read fault.";
    case 162:
      return "Hardware failure.";
    default:
      return {};
  }
}

std::string UnidentifiedMessage(int code) {
  return "Unidentified error message = " + FormatInt(code) + ". See manual.";
}

void ReportError(std::string_view text) {
  Console::WriteLn();
  Console::Write(Bell);
  Console::WriteLn(text.substr(0, 80));
  Console::WriteLn();
}

bool IOCheck() {
  // Kept in a local because the test, the lookup and the unidentified message must all see the
  // same code.
  const int code = IOResult();
  if (code == 0) return false;
  const std::string_view message = ErrorMessage(code);
  if (!message.empty()) {
    ReportError(message);
  } else {
    // Unlike ReportError, this leaves the bell on a line of its own and puts the message on the
    // next one. Code 7, for example, has no case and comes here.
    Console::WriteLn();
    Console::Write(Bell);
    Console::WriteLn();
    Console::WriteLn(UnidentifiedMessage(code));
    Console::WriteLn();
  }
  return true;
}

void DisplayError(TextFile& out, bool toScreen) {
  constexpr std::string_view Rule = "               !! --------------------------- !!";
  // The file gets the box as plain text and the screen attribute is not touched; on the screen
  // path, out is not used.
  if (!toScreen) {
    out.WriteLn(Rule);
    out.WriteLn("               !!            ERROR            !!");
    out.WriteLn(Rule);
    out.WriteLn();
    return;
  }
  // Saved because the intensity calls below change it; restoring it before the last line end lets
  // later output keep the caller's attribute.
  const uint8_t attr = Console::GetTextAttr();
  Console::HighVideo();
  Console::WriteLn(Rule);
  // The three pieces must add up to the same middle line as in the file, or the right edge of the
  // box shifts.
  Console::Write("               !!            ");
  Console::LowVideo();
  Console::Write("ERROR            ");
  Console::HighVideo();
  Console::WriteLn("!!");
  Console::WriteLn(Rule);
  Console::TextAttr(attr);
  Console::WriteLn();
}

}  // namespace IOErrors
