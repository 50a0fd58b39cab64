// Text from a record on its way to the terminal of whoever replays it. A record is a folder
// anyone can edit: a control character in a transcript line or a file name would otherwise
// reach the terminal as a command (an escape sequence that retitles, recolours or rewrites it).
#pragma once

#include <string>
#include <string_view>

namespace Record {

// The text with every C0 control, DEL and UTF-8-encoded C1 control written as a visible
// escape (\x1b, \x9b); everything else, Cyrillic included, stays as it is.
std::string Visible(std::string_view text);

}  // namespace Record
