// What a terminal of sixel pictures (xterm as a VT340) answers to the queries the works send:
// the device attributes, the window in pixels and the cell in pixels. The kitty graphics query
// gets no answer, as from xterm.
#pragma once

#include <string>
#include <string_view>

namespace ServeBench {

class TerminalAnswers {
 public:
  // The answers to the queries in the bytes (which may be cut anywhere), in order.
  std::string To(std::string_view bytes);

 private:
  std::string Tail;  // the end of the last bytes, where a query may have been cut
};

}  // namespace ServeBench
