// The presenters: how a picture reaches the student, chosen once when graphics first starts
// (PROBLAB_GRAPHICS=auto|sixel|kitty|text|none), and what each one writes to the terminal.
// Everything here is pure: the choice works on the environment and the reply bytes, the
// frames are byte strings; session.cpp does the terminal I/O.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphkit/picture.h"

namespace GraphKit::Present {

enum class Mode { None, Text, Sixel, Kitty };

// The value of PROBLAB_GRAPHICS; an unset or empty variable is "auto" (nullopt for a bad one).
enum class Setting { Auto, None, Text, Sixel, Kitty };
std::optional<Setting> ParseSetting(const char* value);

// The probe: one write, the kitty graphics query and then the primary device attributes
// request (DA1), which every terminal answers last.
inline constexpr std::string_view ProbeRequest =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"  // APC G: query, 1x1 RGB pixel
    "\x1b[c";                                     // DA1
bool ProbeReplyComplete(std::string_view reply);  // the DA1 reply has come
Mode ModeFromReply(std::string_view reply);       // kitty, sixel (an attribute 4), else text
// Terminals that get text without a query: TERM linux, dumb, screen*, the terminals known to
// echo the query back, and a session inside screen (STY set).
bool SkipProbe(std::string_view term, bool insideScreen);
int ProbeTimeoutMs(bool overSsh);  // about a second, more over SSH

// The probe over a scripted terminal: bytes arriving at given times on a fake clock; what
// the terminal layer collects is what arrives before the time-out, up to the DA1 reply.
struct Arrival {
  int AtMs = 0;
  std::string Bytes;
};
Mode ProbeScripted(const std::vector<Arrival>& arrivals, int timeoutMs);

// The terminal as the presenters see it.
struct Geometry {
  int Columns = 80, Rows = 24;
  int PixelWidth = 0, PixelHeight = 0;  // of the text area; 0 when unknown
  // The glyph of each CP866 byte in a terminal's single-byte codeset; null for UTF-8.
  const std::array<std::string, 256>* Glyphs = nullptr;
  bool operator==(const Geometry&) const = default;
};

// Entering the picture (alternate screen, cursor hidden) and leaving it (image deleted,
// alternate screen left, cursor shown): the leave bytes are also the restore prefix.
std::string EnterBytes(Mode m);
std::string LeaveBytes(Mode m);
// What takes the picture off the alternate screen beyond a cleared screen: the kitty image.
std::string HideBytes(Mode m);
// One picture, drawn over whatever the alternate screen showed; notice, when not empty, goes
// on the last row of the text picture.
std::string FrameBytes(Mode m, const Picture& p, const Geometry& g, std::string_view notice = {});

}  // namespace GraphKit::Present
