/*
 * Turns a Case into lines of text and back, and derives a file name from that text. Write puts out
 * a key and a value per line; Read splits at the first space and picks the field by key, refusing
 * unknown keys, so a key added to one must be added to the other. Escape and Unescape keep control
 * bytes in keys and replies from breaking the line structure.
 */
#include "fuzz/cases.h"

#include <cstdio>
#include <sstream>

namespace Fuzz {

namespace {

std::string Escape(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    // The backslash is escaped as well, so in the output it can only start an escape; a line feed
    // becomes \x0a and cannot end the line early.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out;
}

// Appends to bytes without clearing it; after a false return it still holds what was decoded
// before the bad escape.
bool Unescape(const std::string& text, std::string& bytes) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes += text[i];
      continue;
    }
    // An escape takes four characters: at i = 0 a text of size 4 passes, while the three
    // characters \x4 are refused.
    if (i + 3 >= text.size()) return false;
    if (text[i + 1] != 'x') return false;
    bytes += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
    // With the loop's own increment this steps over all four characters.
    i += 3;
  }
  return true;
}

}  // namespace

std::string Write(const Case& c) {
  const Stream& s = c.Keys;
  std::ostringstream out;
  out << "# found: " << c.Found << "\n";
  out << "program " << s.Program << "\n";
  out << "channel " << Name(s.Via) << "\n";
  // These lines are left out for a pipe, so reading such a case back gives the defaults of Stream.
  if (s.Via == Channel::Pty) {
    out << "ending " << Name(s.End) << "\n";
    out << "graphics " << s.Graphics << "\n";
    out << "size " << s.Columns << "x" << s.Rows << "\n";
    if (s.Graphics == "auto") out << "reply " << Escape(s.ProbeReply) << "\n";
    if (s.Koi8) out << "locale ru_RU.KOI8-R\n";
  }
  out << "rout " << (s.Rout ? "yes" : "no") << "\n";
  out << "pictures " << (s.Pictures ? "yes" : "no") << "\n";
  if (s.Record) out << "record yes\n";
  // One chunk a line: the minimiser's units, so that a reader sees the answers one by one.
  for (const std::string& chunk : s.Chunks) out << "keys " << Escape(chunk) << "\n";
  return out.str();
}

bool Read(const std::string& text, Case& c, std::string& error) {
  std::istringstream in(text);
  Stream& s = c.Keys;
  // Starting from a fresh Stream gives omitted lines their defaults and keeps old chunks from
  // preceding the new ones.
  s = Stream{};
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    // Must come before the general test for '#', which would drop this line as a comment.
    if (line.rfind("# found: ", 0) == 0) {
      c.Found = line.substr(9);
      continue;
    }
    if (line[0] == '#') continue;
    const auto space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "program") {
      s.Program = value;
    } else if (key == "channel") {
      if (value != "pipe" && value != "pty") return error = "bad channel " + value, false;
      s.Via = value == "pipe" ? Channel::Pipe : Channel::Pty;
    } else if (key == "ending") {
      if (value == "close")
        s.End = Ending::Close;
      else if (value == "ctrl-c")
        s.End = Ending::CtrlC;
      else if (value == "sigterm")
        s.End = Ending::Term;
      else
        return error = "bad ending " + value, false;
    } else if (key == "graphics") {
      s.Graphics = value;
    } else if (key == "size") {
      if (std::sscanf(value.c_str(), "%dx%d", &s.Columns, &s.Rows) != 2)
        return error = "bad size", false;
    } else if (key == "reply") {
      if (!Unescape(value, s.ProbeReply)) return error = "bad escape in " + line, false;
    } else if (key == "locale") {
      if (value != "ru_RU.KOI8-R") return error = "bad locale " + value, false;
      s.Koi8 = true;
    } else if (key == "rout") {
      s.Rout = value == "yes";
    } else if (key == "record") {
      s.Record = value == "yes";
    } else if (key == "pictures") {
      s.Pictures = value == "yes";
    } else if (key == "keys") {
      std::string bytes;
      if (!Unescape(value, bytes)) return error = "bad escape in " + line, false;
      s.Chunks.push_back(bytes);
    } else {
      return error = "unknown line " + line, false;
    }
  }
  // The program is the one setting that a case cannot leave out.
  if (s.Program.empty()) return error = "no program", false;
  return true;
}

std::string FileName(const Case& c, Fault kind) {
  uint64_t h = 1469598103934665603ull;
  // Found is blanked before hashing, so the same stream gets the same hash whatever detail was
  // noted with it.
  for (unsigned char ch : Write(Case{c.Keys, ""})) h = (h ^ ch) * 1099511628211ull;
  char hash[9];
  // The low 32 bits make eight hex digits, which with the closing null fill hash exactly.
  std::snprintf(hash, sizeof hash, "%08llx", static_cast<unsigned long long>(h & 0xFFFFFFFFu));
  return c.Keys.Program + "-" + Name(c.Keys.Via) + "-" + Name(kind) + "-" + hash + ".case";
}

}  // namespace Fuzz
