// What a WebSocket of a session carries besides the terminal's bytes (docs/serve.md): the
// client's control frames parsed, sizes clamped, and the server's control frames as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Serve {

struct TerminalSize {
  unsigned short Columns = 80, Rows = 25, PixelWidth = 0, PixelHeight = 0;
};

// "resize COLUMNS ROWS WIDTH HEIGHT" (pixels of the text area; 0 when unknown), clamped to
// what a work can use: at least 80 x 25, at most 500 x 200 cells and 16384 pixels a side.
// Nothing for any other text.
std::optional<TerminalSize> ParseResize(std::string_view text);

// A JSON string literal of UTF-8 text (quotes and control characters escaped).
std::string JsonString(std::string_view utf8);

// The server's control frames.
std::string SessionFrame(const std::string& id, std::string_view work);
std::string RefusedFrame(std::string_view reason);
std::string EndedFrame(int exitCode, std::string_view end, const std::string& id,
                       const std::vector<std::string>& files);

}  // namespace Serve
