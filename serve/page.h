// The page's static files (the built web/ folder), read once at start: a request can name only
// a file that was there then, and nothing is read from disk for it.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Serve {

struct StaticFile {
  std::string Type;  // Content-Type
  std::string Body;
};

class Page {
 public:
  // False when the folder has no index.html.
  bool Load(const std::string& folder);
  const StaticFile* Find(const std::string& name) const;

 private:
  std::map<std::string, StaticFile> Files;
};

}  // namespace Serve
