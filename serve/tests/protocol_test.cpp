// The server's protocol with a scripted WebSocket client: the page and the works, a work run to
// its end with its bytes, report and record, the reattach of a dropped connection, and the end
// of a session whose browser did not come back.
#include <dirent.h>
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/http.hpp>
#include <cstdlib>
#include <thread>

#include "runtime/cp866.h"
#include "serve/tests/serve_harness.h"
#include "suite/works.h"

namespace ServeTest {
namespace {

std::string SessionDir(const ServerProcess& server, const std::string& id) {
  const std::string root = server.Folder() + "/sessions";
  DIR* d = opendir(root.c_str());
  std::string found;
  while (dirent* e = d ? readdir(d) : nullptr)
    if (std::string(e->d_name).ends_with(id.substr(0, 8))) found = root + "/" + e->d_name;
  if (d) closedir(d);
  return found;
}

// Sends the tab's size, waits for the session and the work's title screen: the session's id
// ("" when either did not come).
std::string StartedAt80x25(SocketClient& client) {
  client.Text("resize 80 25 640 400");
  const auto started = client.WaitForControl("\"session\"");
  if (!started || !client.WaitFor("ЛАБОРАТОРНАЯ")) return {};
  return Field(*started, "id");
}

TEST(ServeProtocol, ServesThePageWithACookieAndTheSuitesWorks) {
  ServerProcess server;
  const HttpReply page = Get(server.Port(), "/");
  EXPECT_EQ(page.Status, 200);
  EXPECT_NE(page.Body.find("xterm.js"), std::string::npos);
  EXPECT_NE(page.Head.find("HttpOnly; SameSite=Strict"), std::string::npos);
  const HttpReply works = Get(server.Port(), "/api/works");
  for (const Suite::Work& w : Suite::Works()) {
    EXPECT_NE(works.Body.find("\"" + std::string(w.Name) + "\""), std::string::npos) << w.Name;
    EXPECT_NE(works.Body.find(Cp866::ToUtf8(w.Summary)), std::string::npos) << w.Name;
  }
  for (const char* name : {"xterm.js", "xterm.css", "addon-image.js", "addon-fit.js", "page.js"})
    EXPECT_EQ(Get(server.Port(), std::string("/") + name).Status, 200) << name;
}

// lab1 from its first screen to its end: Cyrillic arrives as the terminal's UTF-8, the end is
// told with the files to download, and the record that the server kept confirms.
TEST(ServeProtocol, RunsAWorkToItsEndAndItsRecordConfirms) {
  ServerProcess server;
  const std::string browser = NewBrowser(server.Port());
  SocketClient client(server.Port(), "/ws?work=lab1", browser);
  ASSERT_TRUE(client.Open());
  client.Text("resize 100 30 800 480");
  const auto started = client.WaitForControl("\"session\"");
  ASSERT_TRUE(started);
  const std::string id = Field(*started, "id");
  EXPECT_EQ(Field(*started, "work"), "lab1");
  ASSERT_TRUE(client.WaitFor("ЛАБОРАТОРНАЯ"));
  client.Binary(TerminalKeys(ReadFile(PROBLAB_SOURCE_DIR "/lab1/tests/data/full_run.keys")));
  const auto ended = client.WaitForControl("\"ended\"", 60s);
  ASSERT_TRUE(ended) << client.Output.substr(client.Output.size() -
                                             std::min<size_t>(2000, client.Output.size()));
  EXPECT_EQ(Field(*ended, "end"), "complete");
  EXPECT_NE(ended->find("\"code\":0"), std::string::npos);

  const HttpReply report = Get(server.Port(), "/s/" + id + "/report", browser);
  EXPECT_EQ(report.Status, 200);
  EXPECT_NE(report.Body.find("<html"), std::string::npos);
  EXPECT_EQ(Get(server.Port(), "/s/" + id + "/report", NewBrowser(server.Port())).Status, 404)
      << "another browser's session";
  std::string verdict;
  EXPECT_EQ(Replay(SessionDir(server, id) + "/record", verdict), 0) << verdict;
  EXPECT_NE(verdict.find("подтверждена"), std::string::npos) << verdict;
}

// A dropped connection: the same browser gets the session back with its screen repainted;
// another browser is refused it.
TEST(ServeProtocol, ReattachGivesTheSessionBackToItsBrowserOnly) {
  ServerProcess server;
  const std::string browser = NewBrowser(server.Port());
  std::string id;
  {
    SocketClient first(server.Port(), "/ws?work=lab3", browser);
    id = StartedAt80x25(first);
    ASSERT_FALSE(id.empty());
  }
  const HttpReply listed = Get(server.Port(), "/api/sessions", browser);
  EXPECT_NE(listed.Body.find(id), std::string::npos);
  EXPECT_EQ(Get(server.Port(), "/api/sessions", NewBrowser(server.Port())).Body.find(id),
            std::string::npos);

  SocketClient stranger(server.Port(), "/ws?resume=" + id, NewBrowser(server.Port()));
  EXPECT_TRUE(stranger.WaitForControl("no-session"));

  SocketClient again(server.Port(), "/ws?resume=" + id, browser);
  ASSERT_TRUE(again.WaitForControl("\"session\""));
  again.Text("resize 80 25 640 400");
  EXPECT_TRUE(again.WaitFor("ЛАБОРАТОРНАЯ")) << "the same size repaints too";
  again.Binary("\r");
  EXPECT_TRUE(again.WaitFor("Введите номер"));

  // A second tab of the same browser takes the session; the first is told so.
  SocketClient second(server.Port(), "/ws?resume=" + id, browser);
  EXPECT_TRUE(second.WaitForControl("\"session\""));
  EXPECT_TRUE(again.WaitForControl("taken"));
}

// Past the grace period without its browser the work is hung up, and the record says so.
TEST(ServeProtocol, ASessionLeftPastTheGraceEndsEarlyAsByAHangUp) {
  ServerProcess server({"--grace", "1"});
  const std::string browser = NewBrowser(server.Port());
  std::string id;
  {
    SocketClient client(server.Port(), "/ws?work=lab3", browser);
    id = StartedAt80x25(client);
    ASSERT_FALSE(id.empty());
    client.Binary("\r7\r");
    ASSERT_TRUE(client.WaitFor("7"));
  }
  std::string sessions;
  for (int i = 0; i < 100 && sessions.find("\"ended\":[{") == std::string::npos; ++i) {
    std::this_thread::sleep_for(100ms);
    sessions = Get(server.Port(), "/api/sessions", browser).Body;
  }
  EXPECT_NE(sessions.find("early: hang-up (SIGHUP)"), std::string::npos) << sessions;
  const std::string record = SessionDir(server, id) + "/record";
  EXPECT_NE(ReadFile(record + "/session").find("end early: hang-up (SIGHUP)"), std::string::npos);
  // The replay confirms it up to the hang-up and says it was cut off there.
  std::string verdict;
  EXPECT_EQ(Replay(record, verdict), 3) << verdict;
  EXPECT_NE(verdict.find("оборвана (терминал закрыт)"), std::string::npos) << verdict;
}

// A tab left open without a key past the idle time: the work is hung up all the same, and the
// tab is told how it ended.
TEST(ServeProtocol, ASessionWithoutKeysPastTheIdleTimeEndsEarly) {
  ServerProcess server({"--idle", "1"});
  SocketClient client(server.Port(), "/ws?work=lab3", NewBrowser(server.Port()));
  ASSERT_FALSE(StartedAt80x25(client).empty());
  const auto ended = client.WaitForControl("\"ended\"", 15s);
  ASSERT_TRUE(ended);
  EXPECT_EQ(Field(*ended, "end"), "early: hang-up (SIGHUP)");
}

// With a certificate and its key the server speaks HTTPS, and only HTTPS.
TEST(ServeProtocol, ServesOverTlsWithACertificate) {
  char pattern[] = "/tmp/problab-serve-tls.XXXXXX";
  const std::string dir = mkdtemp(pattern);
  const std::string made = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                           dir + "/key.pem' -out '" + dir + "/cert.pem' >/dev/null 2>&1";
  if (std::system(made.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";
  ServerProcess server({"--tls-cert", dir + "/cert.pem", "--tls-key", dir + "/key.pem"});

  namespace asio = boost::asio;
  namespace beast = boost::beast;
  asio::io_context io;
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.set_verify_mode(asio::ssl::verify_none);  // the certificate was made a moment ago
  beast::ssl_stream<beast::tcp_stream> stream(io, tls);
  beast::get_lowest_layer(stream).connect({asio::ip::make_address("127.0.0.1"), server.Port()});
  stream.handshake(asio::ssl::stream_base::client);
  beast::http::request<beast::http::empty_body> req{beast::http::verb::get, "/api/works", 11};
  req.set(beast::http::field::host, "127.0.0.1");
  beast::http::write(stream, req);
  beast::flat_buffer buffer;
  beast::http::response<beast::http::string_body> res;
  beast::http::read(stream, buffer, res);
  EXPECT_EQ(res.result_int(), 200);
  EXPECT_NE(res.body().find("\"lab7\""), std::string::npos);

  EXPECT_EQ(Get(server.Port(), "/api/works").Status, 0) << "plain HTTP on the TLS port";
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
}  // namespace ServeTest
