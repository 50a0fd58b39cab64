// problab serve --class over HTTP and WebSocket: the login and its limits, the session cookie,
// a student kept to their own sessions and records, and the teacher's table of attempts whose
// verdicts come in the background: confirmed, edited on disk after the work, ended early, copied
// from another student.
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

#include "class/class_folder.h"
#include "class/student_folders.h"
#include "serve/class_login.h"
#include "serve/tests/serve_harness.h"

namespace ServeTest {
namespace {

namespace fs = std::filesystem;

// The command goes through the shell and only its standard output is returned, so callers that
// want messages too add 2>&1. The exit status is dropped: a failure shows in what is missing from
// the text.
std::string Command(const std::string& command) {
  FILE* p = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
  pclose(p);
  return out;
}

// Takes the first code of the form 1234-5678-9012-3456. With none the result is empty, and a
// failed setup shows later as a refused login.
std::string CodeIn(const std::string& printed) {
  std::smatch m;
  return std::regex_search(printed, m, std::regex("\\d{4}-\\d{4}-\\d{4}-\\d{4}")) ? m.str() : "";
}

// A class of a teacher and two students, made by problab class, with a variant file.
struct ClassFolder {
  // mkdtemp writes the final name into pattern, so it must be a writable array. init comes before
  // the two add commands, which work on the folder it has filled.
  ClassFolder() {
    char pattern[] = "/tmp/problab-class-test.XXXXXX";
    Dir = mkdtemp(pattern);
    const std::string bin = PROBLAB_BIN_DIR "/problab class ";
    Teacher = CodeIn(Command(bin + "init '" + Dir + "' 2>&1"));
    Ivanov = CodeIn(Command(bin + "add '" + Dir + "' ivanov 'Ivanov Ivan' 2>&1"));
    Petrov = CodeIn(Command(bin + "add '" + Dir + "' petrov 'Petrov Petr' 2>&1"));
    // Binary mode keeps the CRLF as written; a later test compares the downloaded file byte for
    // byte.
    std::ofstream(Dir + "/variants/Rout", std::ios::binary) << "out/\r\n";
  }
  // Tests declare the folder before their server, so the server is destroyed first and no longer
  // uses the files removed here.
  ~ClassFolder() { fs::remove_all(Dir); }
  std::string Records(const std::string& id) const { return Dir + "/records/" + id; }
  std::string Dir, Teacher, Ivanov, Petrov;
};

// Extra headers are pasted in as they are, so each must end with its own CRLF. The body is empty.
HttpReply Post(unsigned short port, const std::string& target, const std::string& headers) {
  return RawRequest(port, "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
                              "Content-Length: 0\r\nConnection: close\r\n\r\n");
}

// Both the identifier and the code travel in headers, leaving the target and the body without
// them.
HttpReply LogIn(unsigned short port, const std::string& id, const std::string& code) {
  return Post(port, "/api/class/login",
              "X-Problab-Id: " + id + "\r\nX-Problab-Code: " + code + "\r\n");
}

// The session cookie of a login reply ("problab_session=TOKEN"), or "".
std::string CookieOf(const HttpReply& r) {
  // The 43 characters are required, so the empty cookie that a logout sends does not count as a
  // session.
  std::smatch m;
  return std::regex_search(r.Head, m, std::regex("problab_session=[A-Za-z0-9_-]{43}")) ? m.str()
                                                                                       : "";
}

// A refused login gives "", and requests made with it then go out without a session.
std::string Session(unsigned short port, const std::string& id, const std::string& code) {
  return CookieOf(LogIn(port, id, code));
}

// The steps build on each other: one server is used throughout, and the cookie of the successful
// login serves until the logout ends it.
TEST(ServeClass, LogsInWithTheCodeAndOutWithTheCookie) {
  ClassFolder c;
  ServerProcess server({"--class", c.Dir});
  const unsigned short port = server.Port();
  EXPECT_NE(Get(port, "/").Body.find("login.js"), std::string::npos) << "the login page first";
  EXPECT_EQ(Get(port, "/api/class/me").Status, 401);

  // The code is a real one but belongs to petrov, so it is the pairing with the identifier that is
  // refused.
  const HttpReply wrong = LogIn(port, "ivanov", c.Petrov);
  EXPECT_EQ(wrong.Status, 403);
  EXPECT_EQ(CookieOf(wrong), "");
  // A malformed identifier is told apart as a bad request, while an unknown one gets the same 403
  // as a wrong code.
  EXPECT_EQ(LogIn(port, "../etc", c.Ivanov).Status, 400);
  EXPECT_EQ(LogIn(port, "nobody", c.Ivanov).Status, 403);

  // Dashes and spaces may be typed or left out.
  std::string typed = c.Ivanov;
  std::replace(typed.begin(), typed.end(), '-', ' ');
  const HttpReply right = LogIn(port, "ivanov", typed);
  ASSERT_EQ(right.Status, 200) << right.Head;
  // Max-Age is matched only by its first digits: eight hours are 28800 seconds, and a second less,
  // 28799, passes too.
  for (const char* attribute : {"; Path=/", "; Max-Age=28", "; HttpOnly", "; SameSite=Strict"})
    EXPECT_NE(right.Head.find(attribute), std::string::npos) << attribute;
  EXPECT_EQ(right.Head.find("; Secure"), std::string::npos) << "no TLS here";
  const std::string cookie = CookieOf(right);
  EXPECT_NE(Get(port, "/", cookie).Body.find("student.js"), std::string::npos);
  const HttpReply me = Get(port, "/api/class/me", cookie);
  EXPECT_NE(me.Body.find("\"name\":\"Ivanov Ivan\""), std::string::npos) << me.Body;
  // The same address serves a different page for each role; the teacher logs in under the fixed
  // identifier teacher.
  EXPECT_NE(Get(port, "/", Session(port, "teacher", c.Teacher)).Body.find("teacher.js"),
            std::string::npos);

  // Max-Age=0 makes the browser forget the cookie. Sending the old value once more shows that the
  // server has forgotten it too.
  const HttpReply out = Post(port, "/api/class/logout", "Cookie: " + cookie + "\r\n");
  EXPECT_NE(out.Head.find("problab_session=; Path=/; Max-Age=0"), std::string::npos) << out.Head;
  EXPECT_EQ(Get(port, "/api/class/me", cookie).Status, 401) << "the token ended with the logout";
  // This token has the right length and letters but was never issued, so a check of its form alone
  // would let it through.
  EXPECT_EQ(Get(port, "/api/class/me", "problab_session=" + std::string(43, 'A')).Status, 401);
  // A page of another site cannot log anyone out or in.
  EXPECT_EQ(Post(port, "/api/class/login",
                 "Origin: http://evil.example\r\nX-Problab-Id: ivanov\r\nX-Problab-Code: " +
                     c.Ivanov + "\r\n")
                .Status,
            403);
}

TEST(ServeClass, FailedCodesAreLimitedPerIdentifier) {
  ClassFolder c;
  ServerProcess server({"--class", c.Dir});
  const unsigned short port = server.Port();
  // Five wrong codes are each answered with 403; the limit shows from the sixth try on.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LogIn(port, "ivanov", c.Petrov).Status, 403) << i;
  const HttpReply limited = LogIn(port, "ivanov", c.Ivanov);
  EXPECT_EQ(limited.Status, 429) << "even the right code waits";
  EXPECT_NE(limited.Head.find("Retry-After: "), std::string::npos);
  // Both students come from the same address here, so the count that blocks ivanov is not kept by
  // address alone.
  EXPECT_EQ(LogIn(port, "petrov", c.Petrov).Status, 200) << "another student is not kept out";
}

// The limits and the cookie's life in time, with the clock moved instead of waited for.
TEST(ServeClass, ACookieExpiresAndALimitEndsWithItsWindow) {
  ClassFolder c;
  boost::asio::io_context io;
  Class::Instant now = std::chrono::steady_clock::now();
  // The clock reads now by reference, so changing the variable moves time for the limit and the
  // cookie alike. The true argument stands for TLS and shows in the Secure attribute checked
  // below.
  Serve::ClassLogin login(io, c.Dir, true, [&now] { return now; });
  // Calls the login directly, without a server or a socket, and returns once its reply has
  // arrived.
  const auto attempt = [&](const std::string& id, const std::string& code) {
    Serve::Request req{Serve::http::verb::post, "/api/class/login", 11};
    req.set(Serve::IdHeader, id);
    req.set(Serve::CodeHeader, code);
    std::optional<Serve::Response> got;
    login.LogIn(req, "10.0.0.1", [&got](Serve::Response r) { got = std::move(r); });
    // The reply comes from the hashing thread through the context.
    const auto busy = boost::asio::make_work_guard(io);
    // The context may have run out of work and stopped after the attempt before; a stopped context
    // runs no handlers until restarted.
    io.restart();
    while (!got) io.run_one();
    // std::get throws if the reply is of another kind, which fails the test.
    return std::get<Serve::StringResponse>(std::move(*got));
  };
  for (int i = 0; i < 5; ++i) attempt("ivanov", c.Petrov);
  // The sixth attempt has the right code and is still refused, so the 200 after the clock moves
  // comes from the time passed alone.
  EXPECT_EQ(attempt("ivanov", c.Ivanov).result(), Serve::http::status::too_many_requests);
  now += std::chrono::minutes(11);
  const Serve::StringResponse ok = attempt("ivanov", c.Ivanov);
  ASSERT_EQ(ok.result(), Serve::http::status::ok);
  const std::string setCookie(ok[Serve::http::field::set_cookie]);
  EXPECT_NE(setCookie.find("; Secure"), std::string::npos) << "under TLS";
  Serve::Request later{Serve::http::verb::get, "/", 11};
  // Only the part before the first semicolon goes back to a server: name and value, without the
  // attributes.
  later.set(Serve::http::field::cookie, setCookie.substr(0, setCookie.find(';')));
  now += std::chrono::hours(7);
  EXPECT_TRUE(login.Who(later));
  // Together with the seven hours above this is 8 h 1 s after the login. The use at seven hours
  // has not prolonged the session.
  now += std::chrono::hours(1) + std::chrono::seconds(1);
  EXPECT_FALSE(login.Who(later)) << "expired after eight hours";
}

// The sessions of a student's works over WebSocket.
struct Work {
  // Connects, sends the terminal's size and waits for the server to name the session. Id stays
  // empty when no such message comes, and tests check that before they rely on it.
  Work(unsigned short port, const std::string& cookie, const std::string& target)
      : Client(port, target, cookie) {
    Client.Text("resize 100 30 800 480");
    if (auto s = Client.WaitForControl("\"session\"")) Id = Field(*s, "id");
  }
  SocketClient Client;
  std::string Id;
};

// A failed ASSERT returns from this helper only; the test that called it goes on to its own
// checks.
void RunLab1ToItsEnd(Work& w) {
  // The title shows that the work is running before the recorded keys are sent.
  ASSERT_TRUE(w.Client.WaitFor("ЛАБОРАТОРНАЯ"));
  w.Client.Binary(TerminalKeys(ReadFile(PROBLAB_SOURCE_DIR "/lab1/tests/data/full_run.keys")));
  const auto ended = w.Client.WaitForControl("\"ended\"", 60s);
  ASSERT_TRUE(ended);
  EXPECT_EQ(Field(*ended, "end"), "complete");
}

// The table's JSON once every attempt of it has a verdict (or after a minute).
std::string TableWhenChecked(unsigned short port, const std::string& teacher, int attempts) {
  std::string body;
  // 240 rounds of 250 ms make the minute. When it runs out the last table is returned as it is, so
  // that the caller's checks fail and can print it.
  for (int i = 0; i < 240; ++i) {
    body = Get(port, "/api/class/table", teacher).Body;
    // Counts the key with its quotes and colon, so words inside the values do not add to it. All
    // students' attempts are counted together.
    std::size_t verdicts = 0;
    for (std::size_t at = body.find("\"verdict\":"); at != std::string::npos;
         at = body.find("\"verdict\":", at + 1))
      ++verdicts;
    if (static_cast<int>(verdicts) >= attempts) break;
    std::this_thread::sleep_for(250ms);
  }
  return body;
}

// An attempt of a student in the table's JSON.
std::string AttemptJson(const std::string& table, const std::string& student,
                        const std::string& name) {
  // The student is found first and the attempt only after that place, as two students may have
  // attempts of the same name.
  const std::size_t of = table.find("{\"id\":\"" + student + "\"");
  const std::size_t at =
      of == std::string::npos ? of : table.find("{\"name\":\"" + name + "\"", of);
  // The cut ends at the first closing brace. When the attempt lists copies, that brace belongs to
  // the first copy, so whatever follows it is not in the result.
  return at == std::string::npos ? "" : table.substr(at, table.find('}', at) - at + 1);
}

// The session is still running while others try to reach it, and is played to its end afterwards,
// which shows that those tries did not disturb it.
TEST(ServeClass, AStudentSeesOnlyTheirOwnSessionsAndRecords) {
  ClassFolder c;
  ServerProcess server({"--class", c.Dir, "--grace", "60"});
  const unsigned short port = server.Port();
  const std::string ivanov = Session(port, "ivanov", c.Ivanov),
                    petrov = Session(port, "petrov", c.Petrov),
                    teacher = Session(port, "teacher", c.Teacher);
  Work w(port, ivanov, "/ws?work=lab1");
  ASSERT_FALSE(w.Id.empty());
  // The work runs in the student's own folder, with the variant files, and the record is the
  // first attempt of the day.
  EXPECT_TRUE(fs::exists(c.Dir + "/students/ivanov/Rout"));
  const auto attempts = Class::AttemptFolders(c.Dir, "ivanov");
  ASSERT_EQ(attempts.size(), 1U);
  // The middle of the name is today's date, so only the work and the number are compared.
  EXPECT_TRUE(attempts[0].starts_with("lab1-") && attempts[0].ends_with("-1")) << attempts[0];
  EXPECT_NE(
      Get(port, "/api/class/table", teacher).Body.find("\"running\":[{\"student\":\"ivanov\""),
      std::string::npos);

  EXPECT_NE(Get(port, "/api/sessions", ivanov).Body.find(w.Id), std::string::npos);
  EXPECT_EQ(Get(port, "/api/sessions", petrov).Body.find(w.Id), std::string::npos);
  // The id is a real, running one; knowing it is not enough without its owner's cookie.
  SocketClient stranger(port, "/ws?resume=" + w.Id, petrov);
  EXPECT_TRUE(stranger.WaitForControl("no-session", 5s)) << "another student's session";
  SocketClient nobody(port, "/ws?work=lab1", "");
  EXPECT_FALSE(nobody.Open()) << "no work without a login";
  RunLab1ToItsEnd(w);

  const std::string report = "/class/records/ivanov/" + attempts[0] + "/report";
  EXPECT_EQ(Get(port, report, ivanov).Status, 200);
  EXPECT_EQ(Get(port, report, teacher).Status, 200);
  // Refused, or no such thing: other students' records, the teacher's pages, paths that lead out.
  const struct {
    // Paths that climb are tried both plain and with %2F, since the encoded slash becomes a
    // separator only when decoded. Petrov's record x does not exist, yet the answer is 403:
    // ownership is judged before existence.
    const char* Target;
    int Status;
  } refusals[] = {
      {"/teacher", 403},
      {"/api/class/table", 403},
      {"/class/table.csv", 403},
      {"/class/records/petrov/x/report", 403},
      {"/class/records/ivanov/..%2F..%2Fclass/report", 404},
      {"/class/records/ivanov/../../class/report", 404},
      {"/class/records/teacher/x/report", 404},
      {"/class/files/..%2F..%2Fclass", 404},
      {"/class/files/../petrov/Rout", 404},
  };
  for (const auto& r : refusals)
    EXPECT_EQ(Get(port, r.Target, ivanov).Status, r.Status) << r.Target;
  // The same report was just served to ivanov and the teacher, so the refusal depends on who asks.
  EXPECT_EQ(Get(port, report, petrov).Status, 403) << "ivanov's report for petrov";
  EXPECT_EQ(Get(port, "/class/files/Rout", ivanov).Body, "out/\r\n");

  // The verdict is worked out in the background after the work ends, so the table is polled, not
  // read once.
  const std::string table = TableWhenChecked(port, teacher, 1);
  EXPECT_NE(AttemptJson(table, "ivanov", attempts[0]).find("\"verdict\":\"confirmed\""),
            std::string::npos)
      << table;
}

TEST(ServeClass, AStudentRunsAFewSessionsAtOnce) {
  ClassFolder c;
  ServerProcess server({"--class", c.Dir});
  const std::string ivanov = Session(server.Port(), "ivanov", c.Ivanov);
  // The works stay in the vector so that their connections remain open and go on counting toward
  // the limit.
  std::vector<std::unique_ptr<Work>> works;
  for (int i = 0; i < 3; ++i) {
    works.push_back(std::make_unique<Work>(server.Port(), ivanov, "/ws?work=lab1"));
    EXPECT_FALSE(works.back()->Id.empty()) << i;
  }
  // A bare client is used because a refusal is expected; Work would wait for a session message
  // instead.
  SocketClient fourth(server.Port(), "/ws?work=lab1", ivanov);
  fourth.Text("resize 100 30 800 480");
  EXPECT_TRUE(fourth.WaitForControl("too-many", 5s));
  Work other(server.Port(), Session(server.Port(), "petrov", c.Petrov), "/ws?work=lab1");
  EXPECT_FALSE(other.Id.empty()) << "the limit is each student's own";
}

// Three attempts: ivanov's complete, petrov's ended early, petrov's complete one edited on
// disk before it was checked. Verdicts are kept beside the records, so a restart checks only
// what has none.
TEST(ServeClass, TheTeachersTableTellsConfirmedEditedAndEndedEarly) {
  ClassFolder c;
  std::string early, edited, confirmed;
  {
    // The short grace period lets the dropped session end soon. The block closes this server
    // before the records are changed by hand.
    ServerProcess server({"--class", c.Dir, "--grace", "1"});
    const unsigned short port = server.Port();
    const std::string ivanov = Session(port, "ivanov", c.Ivanov),
                      petrov = Session(port, "petrov", c.Petrov);
    {
      Work w(port, ivanov, "/ws?work=lab1");
      RunLab1ToItsEnd(w);
    }
    {
      Work w(port, petrov, "/ws?work=lab1");
      ASSERT_TRUE(w.Client.WaitFor("ЛАБОРАТОРНАЯ"));
      // One Enter gets the work going without finishing it, so the record has a beginning but no
      // complete end.
      w.Client.Binary("\r");
      w.Client.Close();  // and not back within the grace period
    }
    std::string table;
    // Waits up to 20 seconds, 80 times 250 ms, for the hang-up to be recorded, so petrov's second
    // work starts only after the first has ended.
    for (int i = 0; i < 80 && table.find("early: hang-up") == std::string::npos; ++i) {
      std::this_thread::sleep_for(250ms);
      table = Get(port, "/api/class/table", Session(port, "teacher", c.Teacher)).Body;
    }
    // The record is edited before the server checks it: a verdict left by an earlier server
    // would be kept, so this one's is removed with it.
    {
      Work w(port, petrov, "/ws?work=lab1");
      RunLab1ToItsEnd(w);
    }
  }
  const auto ivanovs = Class::AttemptFolders(c.Dir, "ivanov"),
             petrovs = Class::AttemptFolders(c.Dir, "petrov");
  ASSERT_EQ(ivanovs.size(), 1U);
  // Petrov's attempts are listed in the order they were made: the one cut short, then the complete
  // one.
  ASSERT_EQ(petrovs.size(), 2U);
  confirmed = ivanovs[0];
  early = petrovs[0];
  edited = petrovs[1];
  const std::string editedDir = c.Records("petrov") + "/" + edited;
  fs::remove(editedDir + "/verdict");
  std::string transcript = ReadFile(editedDir + "/transcript.txt");
  // Starting from the middle lands in the body of the transcript, and a digit is swapped for a
  // digit, so the length stays the same.
  const std::size_t digit = transcript.find_first_of("123456789", transcript.size() / 2);
  ASSERT_NE(digit, std::string::npos);
  // The new digit always differs from the old: 3 becomes 9, and 9 becomes 8.
  transcript[digit] = transcript[digit] == '9' ? '8' : '9';
  std::ofstream(editedDir + "/transcript.txt", std::ios::binary) << transcript;
  // Noted before the second server starts; an equal time afterwards shows that the file was not
  // written again.
  const auto kept = fs::last_write_time(c.Records("ivanov") + "/" + confirmed + "/verdict");

  ServerProcess again({"--class", c.Dir});
  const std::string teacher = Session(again.Port(), "teacher", c.Teacher);
  // Three attempts are awaited: one of ivanov's and two of petrov's.
  const std::string table = TableWhenChecked(again.Port(), teacher, 3);
  const std::string a = AttemptJson(table, "ivanov", confirmed),
                    b = AttemptJson(table, "petrov", early),
                    d = AttemptJson(table, "petrov", edited);
  EXPECT_NE(a.find("\"verdict\":\"confirmed\""), std::string::npos) << a;
  EXPECT_NE(a.find("\"handedIn\":true"), std::string::npos) << a;
  EXPECT_NE(b.find("\"verdict\":\"ended-early\""), std::string::npos) << b;
  EXPECT_NE(b.find("\"end\":\"early: hang-up (SIGHUP)\""), std::string::npos) << b;
  EXPECT_NE(b.find("\"handedIn\":false"), std::string::npos) << "an early end is not handed in";
  // The summary begins with the Russian word for line, so it says where the transcript departs.
  EXPECT_NE(d.find("\"verdict\":\"differs\""), std::string::npos) << d;
  EXPECT_NE(d.find("\"summary\":\"строка "), std::string::npos) << d;
  // Being handed in and being confirmed are separate: the edited attempt counts as handed in
  // although its verdict is differs.
  EXPECT_NE(d.find("\"handedIn\":true"), std::string::npos) << "the last complete one";
  EXPECT_EQ(fs::last_write_time(c.Records("ivanov") + "/" + confirmed + "/verdict"), kept)
      << "a kept verdict is not worked out again";
  EXPECT_NE(Get(again.Port(), "/class/records/petrov/" + edited + "/check", teacher)
                .Body.find("не подтверждена"),
            std::string::npos);
  const HttpReply replay =
      Get(again.Port(), "/class/records/petrov/" + edited + "/replay", teacher);
  EXPECT_EQ(replay.Status, 200);
  EXPECT_NE(replay.Body.find("<html"), std::string::npos) << "the replay's own report";

  const std::string csv = Get(again.Port(), "/class/table.csv", teacher).Body;
  // Each work takes three columns: the number of attempts, the one handed in and its verdict.
  // "0,,," is a work never tried, and "2," followed by the edited attempt says two were made and
  // this one counts.
  EXPECT_NE(csv.find("\r\npetrov,Petrov Petr,0,,,0,,,0,,,2," + edited + ",не подтверждена"),
            std::string::npos)
      << csv;
  // The comma directly before the word matters: the text for an unconfirmed attempt contains the
  // same word after a "не".
  EXPECT_NE(csv.find("\r\nivanov,Ivanov Ivan,0,,,0,,,0,,,1," + confirmed + ",подтверждена"),
            std::string::npos)
      << csv;

  // The student hands in the early one instead: the mark is theirs to choose.
  const std::string petrov = Session(again.Port(), "petrov", c.Petrov);
  EXPECT_EQ(Post(again.Port(), "/api/class/hand-in?attempt=" + early, "Cookie: " + petrov + "\r\n")
                .Status,
            200);
  // The refused request must also leave the choice just made in place, which the table read next
  // confirms.
  EXPECT_EQ(Post(again.Port(), "/api/class/hand-in?attempt=lab3-2026-01-01-1",
                 "Cookie: " + petrov + "\r\n")
                .Status,
            400)
      << "no attempt of petrov's";
  const std::string after = Get(again.Port(), "/api/class/table", teacher).Body;
  EXPECT_NE(AttemptJson(after, "petrov", early).find("\"handedIn\":true"), std::string::npos);
  EXPECT_NE(AttemptJson(after, "petrov", edited).find("\"handedIn\":false"), std::string::npos);
}

// An attempt of lab1 recorded as the work records itself, with the clock fixed, into the
// student's records.
void RecordLab1(const ClassFolder& c, const std::string& id, const std::string& attempt,
                const std::string& clock) {
  // Only the parent folder is made here; the attempt's own folder is left for the work to create.
  fs::create_directories(c.Records(id));
  const std::string record = c.Records(id) + "/" + attempt;
  // The work runs among the variant files, takes its keys from standard input and has its output
  // thrown away, so a failure is seen only by the missing session file below.
  Command("cd '" + c.Dir + "/variants' && PROBLAB_RECORD='" + record + "' PROBLAB_CLOCK=" + clock +
          " " PROBLAB_BIN_DIR "/lab1 < " PROBLAB_SOURCE_DIR "/lab1/tests/data/full_run.keys "
          ">/dev/null 2>&1");
  ASSERT_TRUE(fs::exists(record + "/session")) << record;
}

// The same clock and keys in two students' records: each is the other's copy, in the table, in
// the CSV and (without the other's name) on the student's page; one student's own retry is
// nobody's copy, nor is a record with another clock.
TEST(ServeClass, TheTeachersTableTellsACopyFromAnotherStudent) {
  ClassFolder c;
  // Both students get the same two attempt names, so a match has to be told by student and name
  // together.
  const std::string first = "lab1-2026-01-01-1", second = "lab1-2026-01-01-2";
  RecordLab1(c, "ivanov", first, "10:00:00.00");
  RecordLab1(c, "petrov", first, "10:00:00.00");
  RecordLab1(c, "ivanov", second, "10:00:00.00");
  // The keys equal those of the other three records; only the clock differs, and that alone must
  // keep this one from being a copy.
  RecordLab1(c, "petrov", second, "11:30:00.00");
  std::string table, teacher;
  std::optional<fs::file_time_type> kept;
  // The first round works out the verdicts and copies; the second starts a new server on the same
  // folder and must find them already there.
  for (int run = 0; run < 2; ++run) {
    ServerProcess server({"--class", c.Dir});
    teacher = Session(server.Port(), "teacher", c.Teacher);
    // The returned text is not used, only the wait: the copies depend on fingerprints, which are
    // awaited separately before the table is read again.
    TableWhenChecked(server.Port(), teacher, 4);
    // True once all four records, two for each student, have a fingerprint file.
    const auto compared = [&] {
      for (const char* id : {"ivanov", "petrov"})
        for (const std::string& a : {first, second})
          if (!fs::exists(c.Records(id) + "/" + a + "/fingerprint")) return false;
      return true;
    };
    for (int i = 0; i < 80 && !compared(); ++i) std::this_thread::sleep_for(250ms);
    table = Get(server.Port(), "/api/class/table", teacher).Body;
    const std::string ivanov1 = AttemptJson(table, "ivanov", first),
                      ivanov2 = AttemptJson(table, "ivanov", second),
                      petrov1 = AttemptJson(table, "petrov", first),
                      petrov2 = AttemptJson(table, "petrov", second);
    EXPECT_NE(ivanov1.find("\"copies\":[{\"student\":\"petrov\",\"attempt\":\"" + first),
              std::string::npos)
        << ivanov1;
    EXPECT_NE(ivanov2.find("\"copies\":[{\"student\":\"petrov\",\"attempt\":\"" + first),
              std::string::npos)
        << "a retry with the same keys is a copy of the other's still: " << ivanov2;
    EXPECT_NE(petrov1.find("\"copies\":[{\"student\":\"ivanov\""), std::string::npos) << petrov1;
    EXPECT_EQ(petrov2.find("\"copies\""), std::string::npos) << "another clock: " << petrov2;
    const auto copies = ReadFile(c.Records("petrov") + "/" + first + "/copies");
    // Petrov's first attempt matches both of ivanov's, so both are listed, one to a line as
    // student and attempt.
    EXPECT_EQ(copies, "ivanov " + first + "\nivanov " + second + "\n");
    EXPECT_EQ(ReadFile(c.Records("ivanov") + "/" + second + "/copies"), "petrov " + first + "\n")
        << "nobody copies from themselves";

    const std::string csv = Get(server.Port(), "/class/table.csv", teacher).Body;
    // The last complete attempt is the one handed in, so ivanov's row is about his second, which
    // carries the remark on the copy.
    EXPECT_NE(csv.find(",2," + second + ",подтверждена; копия работы petrov"), std::string::npos)
        << csv;
    // The comma right after the verdict shows there is no such remark: petrov's row is about the
    // second attempt, the one with its own clock.
    EXPECT_NE(csv.find("\r\npetrov,Petrov Petr,0,,,0,,,0,,,2," + second + ",подтверждена,0,,"),
              std::string::npos)
        << csv;
    const std::string me =
        Get(server.Port(), "/api/class/me", Session(server.Port(), "petrov", c.Petrov)).Body;
    // The student's page still marks the first attempt as copied, though it is not the one handed
    // in.
    EXPECT_NE(me.find("\"copied\":true"), std::string::npos) << me;
    EXPECT_EQ(me.find("ivanov"), std::string::npos) << "another student's name on the page: " << me;

    const auto written = fs::last_write_time(c.Records("petrov") + "/" + first + "/copies");
    // Empty in the first round, which only notes the time; the second round compares its own with
    // it.
    if (kept) {
      EXPECT_EQ(written, *kept) << "a restart finds the copies kept";
    }
    kept = written;
  }
}

}  // namespace
}  // namespace ServeTest
