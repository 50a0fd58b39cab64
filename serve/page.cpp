/*
 * Reads each regular file of one folder into a map under its bare name, with a Content-Type chosen
 * by extension; lookups are then answered from that map alone.
 */
#include "serve/page.h"

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace Serve {

namespace {

// Case matters, so "A.PNG" gets the last type. Reply sends nosniff beside it, so the browser will
// not guess a better one.
std::string TypeOf(const std::string& name) {
  const auto ends = [&](const char* e) { return name.ends_with(e); };
  if (ends(".html")) return "text/html; charset=utf-8";
  if (ends(".js")) return "text/javascript; charset=utf-8";
  if (ends(".css")) return "text/css; charset=utf-8";
  if (ends(".svg")) return "image/svg+xml";
  if (ends(".png")) return "image/png";
  return "application/octet-stream";
}

}  // namespace

bool Page::Load(const std::string& folder) {
  DIR* d = opendir(folder.c_str());
  if (d == nullptr) return false;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    const std::string path = folder + "/" + name;
    struct stat st {};
    // The dot test drops "." and ".." along with hidden files; subfolders are not entered.
    if (name[0] == '.' || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    Files[name] = {TypeOf(name), body.str()};
  }
  closedir(d);
  return Files.count("index.html") != 0;
}

// The pointer is into the map, so it must not outlive the Page.
const StaticFile* Page::Find(const std::string& name) const {
  const auto it = Files.find(name);
  return it == Files.end() ? nullptr : &it->second;
}

}  // namespace Serve
