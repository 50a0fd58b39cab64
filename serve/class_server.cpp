/*
 * Answers the requests of a class and follows each attempt from its start to its verdict. Open
 * must succeed first: it gives the registry the Place callback, takes up the attempts on disk and
 * starts the timer. Place makes an attempt's folder and enters it in Ongoing; Watch takes it out
 * once the session has ended and passes the folder to Verdicts, whose callback leads on to Copies.
 * Handle sorts requests by path and role, and its helpers read the class folder through the
 * functions of the attempts and pages.
 */
#include "serve/class_server.h"

#include <unistd.h>

#include <cstdio>

#include "class/class_folder.h"
#include "class/student_folders.h"
#include "class/student_id.h"
#include "runtime/cp866.h"
#include "serve/class_attempts.h"
#include "serve/session_folder.h"

namespace Serve {

namespace {

// An ended session is noticed, and its record sent to be checked, after about half a second at
// most.
constexpr auto WatchEvery = std::chrono::milliseconds(500);

StringResponse Json(const Request& req, http::status status, std::string body) {
  return PlainReply(req, status, "application/json", std::move(body));
}

StringResponse Refused(const Request& req) {
  return MessagePage(http::status::forbidden, "Доступ запрещен.", req.version(), req.keep_alive());
}

StringResponse Missing(const Request& req) {
  return MessagePage(http::status::not_found, "Нет такой страницы.", req.version(),
                     req.keep_alive());
}

StringResponse NotLoggedIn(const Request& req) {
  // For the pages' scripts, which need a status and a key; a browser asking for a page gets
  // login.html instead.
  return Json(req, http::status::unauthorized, "{\"error\":\"login\"}");
}

// The value of NAME= in the request's query, as it came.
std::string QueryValue(std::string_view target, std::string_view name) {
  const std::size_t q = target.find('?');
  if (q == std::string_view::npos) return {};
  std::string_view query = target.substr(q + 1);
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    // The length test keeps pair[name.size()] within the pair, and the '=' keeps "attempts=x" from
    // passing for "attempt".
    if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
      return std::string(pair.substr(name.size() + 1));
    // From "x=1&attempt=a" this drops 4 characters, the pair and its '&', and leaves "attempt=a".
    // The last pair has no '&' after it, hence the min.
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
  }
  return {};
}

}  // namespace

ClassServer::ClassServer(boost::asio::io_context& io, Registry& registry, const Page& page,
                         std::string classDir, std::string launcher, bool tls, Class::Clock clock)
    : Sessions(registry),
      ThePage(page),
      Dir(std::move(classDir)),
      Login(io, Dir, tls, std::move(clock)),
      Copies(io),
      Verdicts(io, std::move(launcher), Class::VariantsDir(Dir), [this](const std::string& dir) { Copies.Compare(dir); }),
      Watcher(io) {}

// Returns false with the reason in UTF-8 when the roster cannot be read, and then nothing has been
// set up.
bool ClassServer::Open(std::string& error) {
  const auto roster = Class::LoadRoster(Dir, error);
  if (!roster) {
    error = Cp866::ToUtf8(error);
    return false;
  }
  Sessions.PlaceWith([this](const std::string& owner, const std::string& work,
                            const std::string& id,
                            std::string& refusal) { return Place(owner, work, id, refusal); });
  // Attempts left unchecked by an earlier run of the server (it stopped while they ran).
  for (const Class::Student& s : roster->Students)
    for (const Attempt& a : AttemptsOf(Dir, s.Id)) {
      const std::string dir = Class::RecordsDir(Dir) + "/" + s.Id + "/" + a.Name;
      // A kept verdict is not worked out again: the attempt just rejoins those compared for
      // copies. The others are checked now, and reach Copies through the callback of Verdicts.
      if (a.Checked)
        Copies.Know(dir);
      else
        Verdicts.Check(dir);
    }
  Watch();
  return true;
}

std::optional<Registry::Placement> ClassServer::Place(const std::string& owner,
                                                      const std::string& work,
                                                      const std::string& id, std::string& refusal) {
  int running = 0;
  // The registry may still list sessions that have ended; those do not count against the limit.
  for (const auto& s : Sessions.OfOwner(owner)) running += s->Running() ? 1 : 0;
  if (running >= SessionsPerStudent) {
    refusal = "too-many";
    return std::nullopt;
  }
  std::string error;
  const auto now = std::chrono::system_clock::now();
  const auto own = Class::StudentFolder(Dir, owner, error);
  // Tried just when the student's own folder is there, so a failure with that one leaves no empty
  // attempt folder behind.
  const auto record = own ? Class::NewAttemptFolder(Dir, owner, work, now, error) : std::nullopt;
  if (!record) {
    std::fprintf(stderr, "problab serve: %s\n", Cp866::ToUtf8(error).c_str());
    refusal = "failed";
    return std::nullopt;
  }
  Registry::Placement p;
  p.Place = {*record, *own, *record};
  // The works see no other student's folder, and none of the class's records but their own.
  p.Hidden = Dir;
  p.Writable = {*own, *record};
  // The folder's name is the attempt's name, the same that AttemptsOf gives, so the pages can
  // match running attempts with those on disk.
  const std::string attempt = record->substr(record->rfind('/') + 1);
  // Kept under the session's id, by which Watch asks the registry whether it still runs.
  Ongoing[id] = {{owner, attempt, work, now}, *record};
  return p;
}

// An attempt's record is checked once its session has ended; one whose work never started
// left an empty folder, which is no attempt.
void ClassServer::Watch() {
  for (auto it = Ongoing.begin(); it != Ongoing.end();) {
    // A session the registry no longer knows counts as ended, like one that has stopped.
    const auto session = Sessions.Find(it->first);
    if (session && session->Running()) {
      ++it;
      continue;
    }
    // rmdir removes an empty folder and nothing else, so its failure is the sign that there is a
    // record to check.
    if (rmdir(it->second.RecordDir.c_str()) != 0) Verdicts.Check(it->second.RecordDir);
    it = Ongoing.erase(it);
  }
  // The timer is set anew on each round. When it is cancelled, as on destruction, the handler gets
  // an error and the rounds end without touching this object.
  Watcher.expires_after(WatchEvery);
  Watcher.async_wait([this](boost::system::error_code e) {
    if (!e) Watch();
  });
}

std::vector<RunningAttempt> ClassServer::Running() const {
  std::vector<RunningAttempt> out;
  for (const auto& [id, p] : Ongoing) out.push_back(p.About);
  return out;
}

std::string ClassServer::OwnerOf(const Request& req) {
  const auto who = Login.Who(req);
  // The teacher gets "" just as someone not logged in does: neither is a student who can own a
  // session.
  return who && !who->IsTeacher ? who->Id : std::string();
}

Response ClassServer::PageFile(const Request& req, const std::string& name) {
  const StaticFile* file = ThePage.Find(name);
  if (file == nullptr) return Missing(req);
  StringResponse res = PlainReply(req, http::status::ok, file->Type, file->Body);
  // Scripts come from this server alone, with WebAssembly allowed to compile; styles may be inline
  // and images may be data or blob addresses. No other page may put this one in a frame.
  res.set("Content-Security-Policy",
          "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; img-src 'self' data: blob:; "
          "style-src 'self' 'unsafe-inline'; frame-ancestors 'none'");
  return res;
}

// False means that the path is not one of the class's and answer has not been called, so the
// caller must serve it. True means that the reply has been given or, for a login, will come later.
bool ClassServer::Handle(const Request& req, const std::string& address,
                         const std::function<void(Response)>& answer) {
  const std::string_view target = req.target();
  const std::string_view path = target.substr(0, target.find('?'));
  const bool post = req.method() == http::verb::post;
  // Comes before any POST is acted on, login and logout included, so that a page of another origin
  // cannot have one carried out.
  if (post && !OriginAllowed(req)) {
    answer(Refused(req));
    return true;
  }
  if (post && path == "/api/class/login") {
    Login.LogIn(req, address, answer);
    return true;
  }
  if (post && path == "/api/class/logout") {
    answer(Login.LogOut(req));
    return true;
  }
  // The role, not the name, decides what is shown: any path ending in ".html" gives the login,
  // teacher or student page.
  const bool page = path == "/" || path == "/teacher" || path.ends_with(".html");
  if (!page && !path.starts_with("/api/class/") && !path.starts_with("/class/")) return false;
  const auto who = Login.Who(req);
  if (page) {
    if (!who)
      answer(PageFile(req, "login.html"));
    else if (who->IsTeacher)
      answer(PageFile(req, "teacher.html"));
    else if (path == "/teacher")
      answer(Refused(req));
    else
      answer(PageFile(req, "student.html"));
    return true;
  }
  // From here on who holds a person, which the branches below rely on.
  if (!who) {
    answer(NotLoggedIn(req));
    return true;
  }
  // Taken by POST alone, since it changes the marks; with another method the path ends at the 404
  // below.
  if (post && path == "/api/class/hand-in") {
    answer(HandIn(req, *who));
  } else if (path == "/api/class/me") {
    std::vector<std::string> files;
    // The teacher has no folder of results, and the reply for the teacher does not use files.
    if (!who->IsTeacher)
      if (std::string error; const auto own = Class::StudentFolder(Dir, who->Id, error))
        files = ResultFiles(*own);
    answer(who->IsTeacher ? Json(req, http::status::ok, "{\"teacher\":true}")
                          : Json(req, http::status::ok, StudentJson(Dir, *who, files, Running())));
  } else if (path == "/api/class/table" || path == "/class/table.csv") {
    if (!who->IsTeacher)
      answer(Refused(req));
    else if (path == "/api/class/table")
      answer(Json(req, http::status::ok, TableJson(Dir, Running())));
    else {
      StringResponse res =
          PlainReply(req, http::status::ok, "text/csv; charset=utf-8", TableCsv(Dir));
      res.set(http::field::content_disposition, "attachment; filename=\"class.csv\"");
      answer(std::move(res));
    }
  } else if (path.starts_with("/class/records/")) {
    // 15 is the length of "/class/records/", as 13 below is that of "/class/files/"; a changed
    // prefix needs its number changed too.
    answer(Record(req, *who, path.substr(15)));
  } else if (path.starts_with("/class/files/")) {
    answer(OwnFile(req, *who, path.substr(13)));
  } else {
    answer(Missing(req));
  }
  return true;
}

// /class/records/ID/ATTEMPT/report (the work's report), .../replay (the replay's) or .../check
// (what the check said):
// the student's own, or any for the teacher.
Response ClassServer::Record(const Request& req, const Class::Person& who, std::string_view rest) {
  // In "s01/lab1-2024-05-06-2/report" a is 4 and b is 22, which leaves "report" from 23. With no
  // slash at all a + 1 wraps to 0, and the next line refuses the path.
  const std::size_t a = rest.find('/'), b = rest.find('/', a + 1);
  if (a == std::string_view::npos || b == std::string_view::npos) return Missing(req);
  const std::string id(rest.substr(0, a)), attempt(rest.substr(a + 1, b - a - 1));
  const std::string_view what = rest.substr(b + 1);
  if (!Class::IsValidId(id) || id == Class::TeacherId) return Missing(req);
  // Asked before the disk is read, so a student gets the same refusal whether or not the other's
  // attempt exists.
  if (!who.IsTeacher && who.Id != id) return Refused(req);
  const auto attempts = Class::AttemptFolders(Dir, id);
  // The name must equal one of the folders listed, so text such as ".." from the request does not
  // become part of dir.
  if (std::find(attempts.begin(), attempts.end(), attempt) == attempts.end()) return Missing(req);
  const std::string dir = Class::RecordsDir(Dir) + "/" + id + "/" + attempt;
  if (what == "check") {
    const auto v = LoadVerdict(dir);
    if (!v) return Missing(req);
    return PlainReply(req, http::status::ok, "text/plain; charset=utf-8", v->Detail);
  }
  if (what != "report" && what != "replay") return Missing(req);
  // What is asked for selects one of two fixed file names; the request's own text is not used as a
  // file name.
  const int fd = OpenInside(dir, what == "report" ? "report.html" : ReplayReport);
  return fd < 0 ? Response(Missing(req)) : FileReply(req, fd);
}

// /class/files/PATH: a file of the student's own folder.
Response ClassServer::OwnFile(const Request& req, const Class::Person& who, std::string_view rest) {
  if (who.IsTeacher) return Missing(req);
  const auto name = PercentDecoded(rest);
  std::string error;
  const auto own = Class::StudentFolder(Dir, who.Id, error);
  // A path that does not decode and a folder that cannot be had are both answered as a missing
  // page.
  if (!name || !own) return Missing(req);
  const int fd = OpenInside(*own, *name);
  // "results/out.txt" is passed on as "out.txt". Without a slash rfind gives npos, npos + 1 is 0,
  // and the whole name is passed.
  return fd < 0 ? Response(Missing(req)) : FileReply(req, fd, name->substr(name->rfind('/') + 1));
}

Response ClassServer::HandIn(const Request& req, const Class::Person& who) {
  const std::string attempt = QueryValue(req.target(), "attempt");
  // MarkHandedIn writes the mark, so it stands last and runs just for a student who named an
  // attempt. An unknown attempt, one still running and a failed write get the same reply.
  if (who.IsTeacher || attempt.empty() || !MarkHandedIn(Dir, who.Id, attempt))
    return Json(req, http::status::bad_request, "{\"error\":\"attempt\"}");
  return Json(req, http::status::ok, "{}");
}

}  // namespace Serve
