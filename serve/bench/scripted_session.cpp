/*
 * Drives one WebSocket session through callbacks: connect, handshake, then a read loop that hands
 * each frame to Take. Binary frames are counted, answered where they hold terminal queries, and
 * restart the quiet timer, whose expiry types the next line; a text frame announcing the end stops
 * the session. Output passes through a queue with one write in flight. Each pending operation
 * holds a shared pointer to the session, so the object must be owned by a shared_ptr before Start
 * is called.
 */
#include "serve/bench/scripted_session.h"

#include <boost/asio/ip/tcp.hpp>

#include "serve/bench/tcp_bytes.h"
#include "serve/tests/serve_harness.h"

namespace ServeBench {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
// How long the screen stays still before the next line is typed.
constexpr auto QuietTime = std::chrono::milliseconds(100);
}  // namespace

ScriptedSession::ScriptedSession(asio::io_context& io, unsigned short port, std::string cookie,
                                 std::string work, std::vector<std::string> lines)
    : Ws(io), Quiet(io), Port(port), Cookie(std::move(cookie)), Work(std::move(work)),
      Lines(std::move(lines)) {}

void ScriptedSession::Start() {
  auto self = shared_from_this();
  beast::get_lowest_layer(Ws).async_connect(
      tcp::endpoint(asio::ip::make_address("127.0.0.1"), Port), [self](beast::error_code e) {
        if (e) return self->Fail("connect", e);
        beast::get_lowest_layer(self->Ws).socket().set_option(tcp::no_delay(true));
        self->Ws.set_option(websocket::stream_base::decorator(
            [cookie = self->Cookie](websocket::request_type& r) {
              r.set(beast::http::field::cookie, cookie);
            }));
        self->Ws.read_message_max(64 << 20);
        self->Ws.async_handshake(
            "127.0.0.1:" + std::to_string(self->Port), "/ws?work=" + self->Work,
            [self](beast::error_code he) {
              if (he) return self->Fail("handshake", he);
              self->Send("resize 80 25 800 500", true);
              self->Read();
            });
      });
}

void ScriptedSession::Read() {
  Ws.async_read(In, [self = shared_from_this()](beast::error_code e, std::size_t) {
    if (e) return self->Ended ? void() : self->Fail("read", e);
    std::string data = beast::buffers_to_string(self->In.data());
    self->In.consume(self->In.size());
    self->Take(self->Ws.got_text(), std::move(data));
    if (!self->Ended) self->Read();
  });
}

void ScriptedSession::Take(bool text, std::string data) {
  if (text) {
    // Other text frames are ignored and leave the quiet timer as it was.
    if (data.find("\"ended\"") == std::string::npos) return;
    Ended = true;
    End = ServeTest::Field(data, "end");
    // Taken before the close begins, while the socket's handle is still open.
    WireBytes = BytesReceived(beast::get_lowest_layer(Ws).socket().native_handle());
    Quiet.cancel();
    Ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    return;
  }
  Payload += data.size();
  if (std::string answers = Answers.To(data); !answers.empty()) Send(std::move(answers));
  // Setting a new expiry cancels the pending wait, whose handler then gets an error and types
  // nothing. Output at 0 and 60 ms therefore brings the next line at about 160 ms, not 100.
  Quiet.expires_after(QuietTime);
  Quiet.async_wait([self = shared_from_this()](beast::error_code e) {
    // Once the lines run out the session only reads and answers queries until the work ends.
    if (e || self->Ended || self->NextLine == self->Lines.size()) return;
    self->Send(self->Lines[self->NextLine++] + "\r");
  });
}

void ScriptedSession::Send(std::string bytes, bool text) {
  // Adding to the back of a deque does not move its other elements, so the buffer of a write in
  // flight stays valid.
  Out.emplace_back(text, std::move(bytes));
  Write();
}

void ScriptedSession::Write() {
  // Beast allows one pending write per stream. Later messages wait in Out until the completion
  // handler calls Write again, and after the end nothing more is started.
  if (Writing || Out.empty() || Ended) return;
  Writing = true;
  Ws.text(Out.front().first);
  Ws.async_write(asio::buffer(Out.front().second),
                 [self = shared_from_this()](beast::error_code e, std::size_t) {
                   self->Writing = false;
                   // The front message is dropped only now because async_write does not copy the
                   // bytes it is given.
                   self->Out.pop_front();
                   if (e) return self->Fail("write", e);
                   self->Write();
                 });
}

void ScriptedSession::Fail(const std::string& what, const beast::error_code& e) {
  // The first failure is kept, since later ones may be mere consequences of it. Cancelling the
  // timer drops the line that was waiting to be typed.
  if (Error.empty()) Error = what + ": " + e.message();
  Quiet.cancel();
}

}  // namespace ServeBench
