// The server's plain HTTP requests: the page, the list of works, a browser's sessions, and the
// downloads of a session's report and result files (only its own browser's, only files inside
// its folders). The WebSocket's address is read here too.
#pragma once

#include <boost/beast/http.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "serve/page.h"
#include "serve/registry.h"

namespace Serve {

namespace http = boost::beast::http;
using Request = http::request<http::empty_body>;
using StringResponse = http::response<http::string_body>;
using FileResponse = http::response<http::file_body>;
using Response = std::variant<StringResponse, FileResponse>;

struct Context {
  const Page& ThePage;
  const Registry& Sessions;
  bool Tls;
  std::string Owner;  // whose sessions the request may see: its browser, or a class's student
};

Response Route(const Request& request, const Context& context);

// A page in Russian with a status, for refusals (busy, bad request).
StringResponse MessagePage(http::status status, std::string_view russianUtf8, unsigned version,
                           bool keepAlive);

// A reply of the server's headers (no caching, no sniffing, no frames) with the body.
StringResponse PlainReply(const Request& request, http::status status, std::string type,
                          std::string body);
// A file opened for reading (it is closed in any case): a report shown as a document of its
// own, or, with a name, a download of that name.
Response FileReply(const Request& request, int fd, const std::string& downloadName = "");

// The first value of the request's cookie NAME that is valid, or "".
std::string CookieValue(const Request& request, std::string_view name,
                        bool (*valid)(std::string_view value));
// The browser's cookie, or "" when it has none (or a malformed one).
std::string BrowserOf(const Request& request);
// A browser's WebSocket comes from a page of this server: its Origin names the Host it asked.
// A client without Origin is not a browser page, and no page of another site can leave it out.
bool OriginAllowed(const Request& request);

// /ws?work=NAME (a new session of a work of the suite's table) or /ws?resume=ID.
struct SocketTarget {
  std::string_view Work;  // the table's own name, when a work is asked for
  std::string Resume;
};
std::optional<SocketTarget> ParseSocketTarget(std::string_view target);

// %XX decoded; nothing when a %XX is malformed or decodes to NUL.
std::optional<std::string> PercentDecoded(std::string_view text);

}  // namespace Serve
