/*
 * Answers plain HTTP requests: Route cuts off the query and picks a JSON list, a session's file or
 * a page file by the path. Text replies get their common headers in Reply, opened files in
 * FileReply. Sessions are only read here, and those listed or downloaded must belong to the
 * Context's Owner. The readers of cookies, Origin and socket target need no session, so they can
 * be used before one is made or found.
 */
#include "serve/routes.h"

#include "runtime/cp866.h"
#include "serve/protocol.h"
#include "suite/works.h"

namespace Serve {

namespace {

constexpr std::string_view Cookie = "problab_browser";

// RFC 5987's form for a file name: every byte but letters, digits and a few marks as %XX.
std::string PercentEncoded(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Unsigned, so that u >> 4 stays within 0 to 15 for bytes from 0x80 up: the byte D0 becomes
    // "%D0".
    const auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == '.' ||
        c == '-' || c == '_') {
      out += c;
    } else {
      static constexpr char Hex[] = "0123456789ABCDEF";
      out += '%';
      out += Hex[u >> 4];
      out += Hex[u & 15];
    }
  }
  return out;
}

StringResponse Reply(const Request& req, http::status status, std::string type, std::string body) {
  StringResponse res{status, req.version()};
  res.set(http::field::server, "problab");
  res.set(http::field::content_type, type);
  res.set(http::field::cache_control, "no-store");
  res.set("X-Content-Type-Options", "nosniff");
  res.set("X-Frame-Options", "DENY");
  res.keep_alive(req.keep_alive());
  res.body() = std::move(body);
  // Sets Content-Length from the body, so it must come after the body is in place.
  res.prepare_payload();
  return res;
}

StringResponse NotFound(const Request& req) {
  return MessagePage(http::status::not_found, "Нет такой страницы.", req.version(),
                     req.keep_alive());
}

std::string WorksJson() {
  std::string out = "[";
  for (const Suite::Work& w : Suite::Works()) {
    // The opening bracket is one character, so a longer string already holds a work and needs a
    // comma.
    if (out.size() > 1) out += ",";
    out += "{\"name\":" + JsonString(w.Name) +
           ",\"summary\":" + JsonString(Cp866::ToUtf8(w.Summary)) + "}";
  }
  return out + "]";
}

std::string SessionsJson(const Registry& r, const std::string& owner) {
  std::string running, ended;
  // A request without an owner gets two empty lists.
  if (!owner.empty())
    for (const auto& s : r.OfOwner(owner)) {
      if (s->Running()) {
        if (!running.empty()) running += ",";
        running += "{\"id\":" + JsonString(s->About().Id) +
                   ",\"work\":" + JsonString(s->About().Work) +
                   ",\"attached\":" + (s->Attached() ? "true" : "false") + "}";
      } else {
        if (!ended.empty()) ended += ",";
        ended += s->EndedJson();
      }
    }
  return "{\"running\":[" + running + "],\"ended\":[" + ended + "]}";
}

// /s/ID/report or /s/ID/files/PATH of a session of this browser.
Response Download(const Request& req, const Context& c, std::string_view rest) {
  // rest is what follows "/s/": from "ID/files/a.txt" the id and its slash are taken off, leaving
  // "files/a.txt", and then the name "a.txt".
  const std::string id(rest.substr(0, rest.find('/')));
  const auto session = IsId(id) ? c.Sessions.Find(id) : nullptr;
  const std::string& owner = c.Owner;
  // An unknown session and another owner's give the same 404, so the reply does not tell whether
  // the id exists.
  if (!session || owner.empty() || session->About().Owner != owner) return NotFound(req);
  // With no slash after the id, min stops at the end; rest is then empty and matches neither form
  // below.
  rest.remove_prefix(std::min(rest.size(), id.size() + 1));
  std::string dir, name, download;
  if (rest == "report") {
    dir = session->About().Place.RecordDir;
    name = "report.html";
  } else if (rest.starts_with("files/")) {
    // Decoded after the path was split, so %2F can still put a slash in the name. OpenInside
    // therefore gets the folder and the name separately.
    const auto decoded = PercentDecoded(rest.substr(6));
    if (!decoded) return NotFound(req);
    dir = session->About().Place.WorkDir;
    name = *decoded;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    download = name.substr(name.rfind('/') + 1);
  } else {
    return NotFound(req);
  }
  const int fd = OpenInside(dir, name);
  if (fd < 0) return NotFound(req);
  return FileReply(req, fd, download);
}

}  // namespace

StringResponse PlainReply(const Request& req, http::status status, std::string type,
                          std::string body) {
  return Reply(req, status, std::move(type), std::move(body));
}

Response FileReply(const Request& req, int fd, const std::string& downloadName) {
  FileResponse res{http::status::ok, req.version()};
  boost::beast::file file;
  // From here file owns fd and closes it on the error return too.
  file.native_handle(fd);
  boost::beast::error_code e;
  res.body().reset(std::move(file), e);
  if (e) return NotFound(req);
  res.prepare_payload();
  res.set(http::field::server, "problab");
  res.set("X-Content-Type-Options", "nosniff");
  res.set(http::field::cache_control, "no-store");
  if (downloadName.empty()) {
    res.set(http::field::content_type, "text/html; charset=utf-8");
    // The report is a document of its own: no script, nothing fetched.
    res.set("Content-Security-Policy",
            "default-src 'none'; img-src data:; style-src 'unsafe-inline'; sandbox");
  } else {
    // A generic type sent as an attachment makes the browser save the file, not show it, whatever
    // it holds.
    res.set(http::field::content_type, "application/octet-stream");
    res.set(http::field::content_disposition,
            "attachment; filename*=UTF-8''" + PercentEncoded(downloadName));
  }
  res.keep_alive(req.keep_alive());
  return res;
}

StringResponse MessagePage(http::status status, std::string_view russianUtf8, unsigned version,
                           bool keepAlive) {
  // Reply takes only the version and keep-alive from a request, so one is made of these two.
  // russianUtf8 goes into the HTML unescaped, so callers must pass text that is valid there.
  Request req{http::verb::get, "/", version};
  req.keep_alive(keepAlive);
  return Reply(req, status, "text/html; charset=utf-8",
               "<!DOCTYPE html><html lang=\"ru\"><meta charset=\"utf-8\"><title>problab</title>"
               "<body style=\"background:#000;color:#ccc;font:16px monospace\"><p>" +
                   std::string(russianUtf8) + "</p></body></html>\n");
}

Response Route(const Request& req, const Context& c) {
  if (req.method() != http::verb::get && req.method() != http::verb::head)
    return MessagePage(http::status::method_not_allowed, "Неверный запрос.", req.version(), false);
  const std::string_view target = req.target();
  const std::string_view path = target.substr(0, target.find('?'));
  if (path == "/api/works") return Reply(req, http::status::ok, "application/json", WorksJson());
  if (path == "/api/sessions")
    return Reply(req, http::status::ok, "application/json", SessionsJson(c.Sessions, c.Owner));
  if (path.starts_with("/s/")) return Download(req, c, path.substr(3));
  if (path == "/ws")
    return MessagePage(http::status::bad_request, "Этот адрес - для страницы работы.",
                       req.version(), req.keep_alive());
  const std::string name = path == "/" ? "index.html" : std::string(path.substr(1));
  // Page keeps bare file names, so a name with a slash cannot be one of them.
  const StaticFile* file = name.find('/') == std::string::npos ? c.ThePage.Find(name) : nullptr;
  if (file == nullptr) return NotFound(req);
  StringResponse res = Reply(req, http::status::ok, file->Type, file->Body);
  // Replaces the no-store set by Reply: the browser may keep a copy but must ask again before
  // using it.
  res.set(http::field::cache_control, "no-cache");
  if (name == "index.html") {
    // 'wasm-unsafe-eval' lets the page compile WebAssembly without allowing eval of script text.
    res.set("Content-Security-Policy",
            "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; img-src 'self' data: blob:; "
            "style-src 'self' 'unsafe-inline'; "
            "frame-ancestors 'none'");
    // A valid cookie is left alone, as a new one would cut the browser off from the sessions owned
    // under the old. Secure is added only with TLS, since browsers hold such a cookie back from
    // plain HTTP.
    if (BrowserOf(req).empty())
      res.set(http::field::set_cookie, std::string(Cookie) + "=" + RandomId() +
                                           "; Path=/; HttpOnly; SameSite=Strict" +
                                           (c.Tls ? "; Secure" : ""));
  }
  return res;
}

std::string CookieValue(const Request& req, std::string_view name,
                        bool (*valid)(std::string_view value)) {
  const auto it = req.find(http::field::cookie);
  if (it == req.end()) return {};
  const std::string_view all = it->value();
  const std::string key = std::string(name) + "=";
  for (std::size_t at = all.find(key); at != std::string_view::npos; at = all.find(key, at + 1)) {
    // The match must start a cookie's name: looking for "a" in "ba=1; a=2", the one at 1 follows
    // "b" and is skipped, the one at 6 follows a space and counts.
    if (at != 0 && all[at - 1] != ' ' && all[at - 1] != ';') continue;
    const std::string_view rest = all.substr(at + key.size());
    const std::string_view value = rest.substr(0, rest.find(';'));
    // A rejected value does not end the search, as a later cookie of the same name may be valid.
    if (valid(value)) return std::string(value);
  }
  return {};
}

std::string BrowserOf(const Request& req) {
  return CookieValue(req, Cookie, IsId);
}

bool OriginAllowed(const Request& req) {
  const auto origin = req.find(http::field::origin);
  if (origin == req.end()) return true;
  const auto host = req.find(http::field::host);
  // With an Origin but no Host there is nothing to compare, so the answer is no.
  if (host == req.end()) return false;
  const std::string_view o = origin->value();
  const std::string h(host->value());
  // Compared whole, any port included. Both schemes pass, since the request itself does not say
  // which one was used.
  return o == "http://" + h || o == "https://" + h;
}

std::optional<SocketTarget> ParseSocketTarget(std::string_view target) {
  constexpr std::string_view Work = "/ws?work=", Resume = "/ws?resume=";
  if (target.starts_with(Work)) {
    const Suite::Work* w = Suite::FindWork(target.substr(Work.size()));
    if (w == nullptr) return std::nullopt;
    // A view of the table's name and not of target, so it does not depend on the request's
    // lifetime.
    return SocketTarget{w->Name, {}};
  }
  // All that follows the prefix must be the id, so a further parameter is refused. Whether such a
  // session exists is left to the caller.
  if (target.starts_with(Resume) && IsId(target.substr(Resume.size())))
    return SocketTarget{{}, std::string(target.substr(Resume.size()))};
  return std::nullopt;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two digits must follow the sign: in "a%4" i is 1 and the size 3, so the text is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const auto hex = [](char c) {
      return c >= '0' && c <= '9'   ? c - '0'
             : c >= 'a' && c <= 'f' ? c - 'a' + 10
             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                    : -1;
    };
    const int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
    // A NUL would cut the name short in a C path call.
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
    // "%41" gives 4 * 16 + 1 = 65, the letter A.
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

}  // namespace Serve
