// One client connection, over TCP or TLS: HTTP requests one after the other until it asks for
// a WebSocket, which then carries one session. Every read has a bound on its size and time, so
// a client that sends rubbish, too much or nothing loses its own connection and nothing else.
#pragma once

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "serve/class_server.h"
#include "serve/registry.h"
#include "serve/routes.h"

namespace Serve {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

// The server's shared state, as a connection needs it.
struct Shared {
  Registry& Sessions;
  const Page& ThePage;
  bool Tls;
  // Raised and lowered by ConnectionToken, so no closing path has to adjust it by hand.
  int Connections = 0;
  int MaxConnections = 0;
  ClassServer* Class = nullptr;  // with --class

  // Whose sessions a request may see: its browser's, or in a class its student's.
  std::string OwnerOf(const Request& req) const {
    return Class ? Class->OwnerOf(req) : BrowserOf(req);
  }
};

// Counts a live connection for as long as it lives.
class ConnectionToken {
 public:
  explicit ConnectionToken(Shared& s) : S(s) { ++S.Connections; }
  ~ConnectionToken() { --S.Connections; }
  ConnectionToken(const ConnectionToken&) = delete;
  ConnectionToken& operator=(const ConnectionToken&) = delete;

 private:
  Shared& S;
};

inline constexpr auto RequestTime = std::chrono::seconds(15);
inline constexpr std::size_t HeaderLimit = 8192;

// Runs one WebSocket after the upgrade: keys go from Take to the session, output and control
// messages through Out to Write. Each pending operation holds a shared_ptr to the viewer, so it
// outlives its handlers, and at most one read and one write are in flight.
template <class Stream>
class SocketViewer : public Viewer, public std::enable_shared_from_this<SocketViewer<Stream>> {
 public:
  SocketViewer(Stream&& stream, Shared& shared, std::unique_ptr<ConnectionToken> token)
      : Ws(std::move(stream)), S(shared), Token(std::move(token)) {}

  void Accept(const Request& req, SocketTarget target, std::string owner) {
    Target = std::move(target);
    Owner = std::move(owner);
    // The HTTP deadline is still set on the TCP stream and would cut the WebSocket off. Its own
    // timeouts take over, with pings so that a quiet but live browser stays.
    beast::get_lowest_layer(Ws).expires_never();
    Ws.set_option(websocket::stream_base::timeout{RequestTime, std::chrono::seconds(60), true});
    Ws.read_message_max(InputBound);
    Ws.auto_fragment(false);
    Ws.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& res) { res.set(http::field::server, "problab"); }));
    Ws.async_accept(req, [self = this->shared_from_this()](beast::error_code e) {
      if (!e) self->Opened();
    });
  }

  void SendOutput(std::string_view bytes) override {
    if (Closed) return;
    // While a write runs, the front frame's bytes are in use and must not move, so output joins
    // the last frame only when that is another one. With one frame being written, 1 > 1 fails and
    // a new frame starts; the next output finds 2 > 1 and joins it.
    if (Out.size() > (Writing ? 1U : 0U) && Out.back().Kind == Frame::Binary)
      Out.back().Data.append(bytes);
    else
      Out.push_back({Frame::Binary, std::string(bytes)});
    QueuedBytes += bytes.size();
    Write();
  }
  void SendControl(std::string json) override {
    if (Closed) return;
    QueuedBytes += json.size();
    Out.push_back({Frame::Text, std::move(json)});
    Write();
  }
  std::size_t Queued() const override { return QueuedBytes; }
  void Replaced() override {
    // Let go of first, so that Lost does not detach a session this viewer has given up.
    Session.reset();
    SendControl(RefusedFrame("taken"));
    Finish();
  }
  void InputDrained() override { Read(); }

 private:
  struct Frame {
    enum Kinds { Binary, Text, Close } Kind;
    std::string Data;
  };

  void Opened() {
    if (!Target.Resume.empty()) {
      auto s = S.Sessions.Find(Target.Resume);
      // Someone else's session gets the same answer as one that does not exist, and an empty owner
      // matches nothing, not even a session without an owner.
      if (!s || Owner.empty() || s->About().Owner != Owner) {
        SendControl(RefusedFrame("no-session"));
        Finish();
        return;
      }
      Session = s;
      Repaint = true;
      // Queued before Attach, so that the browser has the session's id ahead of any output that
      // attaching brings.
      SendControl(SessionFrame(s->About().Id, s->About().Work));
      s->Attach(this->shared_from_this());
    } else if (S.Sessions.Full()) {
      SendControl(RefusedFrame("busy"));
      Finish();
      return;
    }
    Read();
  }

  // Nothing more after what is queued: the socket closes once it is written.
  void Finish() {
    if (Closed) return;
    // Queued before Closed is set, and Closed then keeps anything from being added after it.
    Out.push_back({Frame::Close, {}});
    Closed = true;
    Write();
  }

  void Read() {
    if (Reading || Gone) return;
    Reading = true;
    Ws.async_read(In, [self = this->shared_from_this()](beast::error_code e, std::size_t) {
      self->Reading = false;
      if (e) return self->Lost();
      self->Take();
      self->In.consume(self->In.size());
      // A full session stops the reading until InputDrained, so the client is held back by TCP
      // instead of its input piling up here.
      if (!(self->Session && self->Session->InputFull())) self->Read();
    });
  }

  void Take() {
    const std::string_view data(static_cast<const char*>(In.cdata().data()), In.size());
    if (Ws.got_binary()) {
      if (Session) Session->Input(data);
      return;
    }
    const auto size = ParseResize(data);
    if (!size || Closed) return;
    if (Session) {
      Session->Resize(*size, Repaint);
      Repaint = false;
      return;
    }
    if (Target.Work.empty()) return;
    auto created = S.Sessions.Create(Owner, Target.Work, *size);
    // Emptied so that a further size cannot create a second session over this socket.
    Target.Work = {};
    if (!created.Session) {
      SendControl(RefusedFrame(created.Refusal));
      Finish();
      return;
    }
    Session = created.Session;
    SendControl(SessionFrame(Session->About().Id, Session->About().Work));
    Session->Attach(this->shared_from_this());
  }

  void Write() {
    if (Writing || Out.empty() || Gone) return;
    Writing = true;
    // The deque keeps this reference valid while frames are added behind it; the frame stays at
    // the front until its write ends.
    Frame& f = Out.front();
    auto done = [self = this->shared_from_this()](beast::error_code e, std::size_t) {
      self->Writing = false;
      self->QueuedBytes -= self->Out.front().Data.size();
      const bool closing = self->Out.front().Kind == Frame::Close;
      self->Out.pop_front();
      if (e || closing) return self->Lost();
      // May queue more output and so start the next write itself; the Write below then finds
      // Writing set and returns.
      if (self->Session && self->QueuedBytes < OutputBound) self->Session->OutputDrained();
      self->Write();
    };
    if (f.Kind == Frame::Close) {
      Ws.async_close(websocket::close_code::normal,
                     [done](beast::error_code e) mutable { done(e, 0); });
      return;
    }
    Ws.text(f.Kind == Frame::Text);
    Ws.async_write(boost::asio::buffer(f.Data), std::move(done));
  }

  // The socket is gone (closed, failed, timed out): the session waits for its browser.
  void Lost() {
    // A failed read and a failed write both come here, and closing the socket below makes the
    // other one fail too; the first call does the work.
    if (Gone) return;
    Gone = Closed = true;
    if (Session) Session->Detach(this);
    Session.reset();
    beast::error_code ignored;
    beast::get_lowest_layer(Ws).socket().close(ignored);
  }

  websocket::stream<Stream> Ws;
  Shared& S;
  std::unique_ptr<ConnectionToken> Token;
  SocketTarget Target;
  std::string Owner;
  std::shared_ptr<WorkSession> Session;
  beast::flat_buffer In;
  std::deque<Frame> Out;
  std::size_t QueuedBytes = 0;
  // Closed: nothing more may be queued, though what is queued still goes out. Gone: the socket is
  // finished, which sets Closed as well.
  bool Reading = false, Writing = false, Closed = false, Gone = false, Repaint = false;
};

// Serves requests in a circle: ReadRequest, OnRequest, Send and back, with no new read before the
// answer is written. An upgrade leaves the circle by giving the stream to a SocketViewer.
template <class Stream>
class HttpConnection : public std::enable_shared_from_this<HttpConnection<Stream>> {
 public:
  HttpConnection(Stream&& stream, Shared& shared)
      : S(std::move(stream)), Sh(shared), Token(std::make_unique<ConnectionToken>(shared)) {}

  void Run() { ReadRequest(); }

 private:
  void ReadRequest() {
    // A parser reads one message, so each request gets a new one; Buffer stays, since it may
    // already hold the start of the next request.
    Parser.emplace();
    Parser->header_limit(HeaderLimit);
    beast::get_lowest_layer(S).expires_after(RequestTime);
    http::async_read(S, Buffer, *Parser,
                     [self = this->shared_from_this()](beast::error_code e, std::size_t) {
                       self->OnRequest(e);
                     });
  }

  void OnRequest(beast::error_code e) {
    if (e == http::error::end_of_stream || e == beast::error::timeout ||
        e == boost::asio::error::operation_aborted || e == boost::asio::error::connection_reset ||
        e == boost::asio::error::eof) {
      return Close();
    }
    if (e) {
      Send(MessagePage(http::status::bad_request, "Неверный запрос.", 11, false));
      return;
    }
    Request req = Parser->release();
    if (websocket::is_upgrade(req)) return Upgrade(req);
    if (Sh.Class &&
        Sh.Class->Handle(req, PeerAddress(), [self = this->shared_from_this()](Response r) {
          self->Send(std::move(r));
        }))
      return;
    Send(Route(req, {Sh.ThePage, Sh.Sessions, Sh.Tls, Sh.OwnerOf(req)}));
  }

  void Upgrade(const Request& req) {
    const auto target = ParseSocketTarget(req.target());
    // Browsers do not hold WebSockets to the same-origin rule, so a page from elsewhere has to be
    // turned away here.
    if (!OriginAllowed(req))
      return Send(MessagePage(http::status::forbidden, "Чужая страница.", req.version(), false));
    if (!target)
      return Send(MessagePage(http::status::not_found, "Нет такой работы или сеанса.",
                              req.version(), false));
    std::string owner = Sh.OwnerOf(req);
    if (Sh.Class && owner.empty())
      return Send(
          MessagePage(http::status::forbidden, "Войдите по своему коду.", req.version(), false));
    // The token moves along with the stream, so the connection stays counted once; this object has
    // no stream from here on and ends with its last handler.
    auto viewer = std::make_shared<SocketViewer<Stream>>(std::move(S), Sh, std::move(Token));
    viewer->Accept(req, *target, std::move(owner));
  }

  void Send(Response response) {
    // Beast writes from the message in place, so it must outlive the asynchronous write.
    Reply = std::move(response);
    std::visit(
        [this](auto& res) {
          beast::get_lowest_layer(S).expires_after(RequestTime);
          http::async_write(S, res,
                            [self = this->shared_from_this(), keep = res.keep_alive()](
                                beast::error_code e, std::size_t) {
                              if (e || !keep) return self->Close();
                              self->ReadRequest();
                            });
        },
        Reply);
  }

  std::string PeerAddress() {
    beast::error_code e;
    const auto peer = beast::get_lowest_layer(S).socket().remote_endpoint(e);
    return e ? std::string() : peer.address().to_string();
  }

  void Close() {
    beast::error_code ignored;
    beast::get_lowest_layer(S).socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both,
                                                 ignored);
    beast::get_lowest_layer(S).close();
  }

  Stream S;
  Shared& Sh;
  std::unique_ptr<ConnectionToken> Token;
  beast::flat_buffer Buffer{HeaderLimit};
  std::optional<http::request_parser<http::empty_body>> Parser;
  Response Reply;
};

}  // namespace Serve
