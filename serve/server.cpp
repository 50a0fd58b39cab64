/*
 * Starts the server and keeps it running on one event loop. Run loads the page, sets up TLS when a
 * certificate is named, builds the registry and the optional class, and only then binds the
 * address, so a bad setup ends with exit code 1 before a client is accepted. Listener accepts
 * sockets one after another and hands each to an HttpConnection, plain or over TLS, or answers it
 * with a ready 503 when the bound in Shared is reached. Shared and the objects it refers to live
 * on Run's stack and must outlast the loop.
 */
#include "serve/server.h"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <cstdio>

#include "serve/connection.h"

namespace Serve {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

std::string BusyReply() {
  const std::string body =
      "<!DOCTYPE html><meta charset=\"utf-8\"><p>Сервер перегружен, попробуйте позже.</p>\n";
  // Content-Length counts bytes, which body.size() gives; a Cyrillic letter takes two in UTF-8.
  return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/html; charset=utf-8\r\n"
         "Connection: close\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The folder above the launcher's (bin/): the works' folder lies in it too, installed or built.
std::string ProgramTree(const std::string& launcher) {
  char resolved[PATH_MAX];
  if (realpath(launcher.c_str(), resolved) == nullptr) return {};
  std::string tree = resolved;
  // /opt/p/bin/problab becomes /opt/p/bin, then /opt/p. The floor of 1 keeps the root: /problab
  // gives "/", not an empty path.
  for (int up = 0; up < 2; ++up) tree = tree.substr(0, std::max<std::size_t>(tree.rfind('/'), 1));
  return tree;
}

// Every connection is a descriptor: as many as the system allows.
int RaiseDescriptorLimit() {
  rlimit r{};
  getrlimit(RLIMIT_NOFILE, &r);
  r.rlim_cur = r.rlim_max;
  setrlimit(RLIMIT_NOFILE, &r);
  // Read again because setrlimit may be refused; the cap of 1048576 lets even an unlimited value
  // fit an int.
  getrlimit(RLIMIT_NOFILE, &r);
  return static_cast<int>(std::min<rlim_t>(r.rlim_cur, 1 << 20));
}

class Listener {
 public:
  Listener(asio::io_context& io, tcp::endpoint at, Shared& shared, asio::ssl::context* tls)
      : Io(io), Acceptor(io, at), S(shared), Tls(tls) {}
  unsigned short Port() const { return Acceptor.local_endpoint().port(); }

  void Accept() {
    // The handler holds a bare this, so the Listener must outlive the loop's run. Asio never calls
    // it from inside async_accept, so the calls do not nest.
    Acceptor.async_accept(Io, [this](beast::error_code e, tcp::socket socket) {
      if (!e) Take(std::move(socket));
      Accept();
    });
  }

 private:
  void Take(tcp::socket socket) {
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    if (S.Connections >= S.MaxConnections) {
      // asio::buffer only points at the bytes, so the text is static, and the handler's shared
      // pointer keeps the socket open until the write ends.
      static const std::string busy = BusyReply();
      auto held = std::make_shared<tcp::socket>(std::move(socket));
      asio::async_write(*held, asio::buffer(busy), [held](beast::error_code, std::size_t) {
        beast::error_code closing;
        held->close(closing);
      });
      return;
    }
    if (Tls == nullptr) {
      std::make_shared<HttpConnection<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)), S)
          ->Run();
      return;
    }
    auto stream = std::make_shared<beast::ssl_stream<beast::tcp_stream>>(std::move(socket), *Tls);
    // The deadline sits on the TCP layer under TLS; a client that stalls in the handshake fails
    // with an error and its stream is dropped.
    beast::get_lowest_layer(*stream).expires_after(RequestTime);
    // The handler owns the token, which therefore lasts until the handshake has failed or the
    // HttpConnection has been started.
    auto token = std::make_shared<ConnectionToken>(S);
    stream->async_handshake(asio::ssl::stream_base::server, [this, stream,
                                                             token](beast::error_code e) {
      if (e) return;
      std::make_shared<HttpConnection<beast::ssl_stream<beast::tcp_stream>>>(std::move(*stream), S)
          ->Run();
    });
  }

  asio::io_context& Io;
  tcp::acceptor Acceptor;
  Shared& S;
  // Null means plain HTTP; otherwise it points at the context owned by Run.
  asio::ssl::context* Tls;
};

}  // namespace

int Run(const Options& o, const std::string& launcher, const std::string& pageFolder) {
  // Without this, a write to a socket closed by the other side could kill the process instead of
  // returning an error.
  signal(SIGPIPE, SIG_IGN);
  Page page;
  if (!page.Load(pageFolder)) {
    std::fprintf(stderr, "problab serve: no page in %s (index.html)\n", pageFolder.c_str());
    return 1;
  }
  asio::io_context io(1);
  std::optional<asio::ssl::context> tls;
  if (!o.TlsCert.empty()) {
    tls.emplace(asio::ssl::context::tls_server);
    // What stays allowed is TLS 1.2 and later.
    tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                     asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                     asio::ssl::context::no_tlsv1_1);
    beast::error_code e;
    tls->use_certificate_chain_file(o.TlsCert, e);
    // The key is read only after the chain has loaded, so e still holds the first failure.
    if (!e) tls->use_private_key_file(o.TlsKey, asio::ssl::context::pem, e);
    if (e) {
      std::fprintf(stderr, "problab serve: TLS: %s\n", e.message().c_str());
      return 1;
    }
  }
  Launch base;
  base.Launcher = launcher;
  base.ProgramTree = ProgramTree(launcher);
  base.Sandbox = SandboxWorks();
  base.Limit = WorkLimits(o.MaxSessions);
  if (!base.Sandbox)
    std::fprintf(stderr,
                 "problab serve: bubblewrap is not usable here; works run with resource limits "
                 "only\n");
  Registry registry(io, o, base);
  Shared shared{registry, page, tls.has_value()};
  std::optional<ClassServer> inClass;
  if (!o.ClassDir.empty()) {
    inClass.emplace(io, registry, page, o.ClassDir, launcher, tls.has_value());
    std::string error;
    if (!inClass->Open(error)) {
      std::fprintf(stderr, "problab serve: --class %s: %s\n", o.ClassDir.c_str(), error.c_str());
      return 1;
    }
    shared.Class = &*inClass;
  }
  // Each session takes a descriptor for its terminal and one or two for its socket.
  shared.MaxConnections = std::max(64, RaiseDescriptorLimit() - o.MaxSessions - 32);
  beast::error_code e;
  const auto address = asio::ip::make_address(o.Address, e);
  std::optional<Listener> listener;
  try {
    // The acceptor opens, binds and listens in its constructor and throws on failure, such as a
    // port in use; the optional lets the listener outlive the try block.
    listener.emplace(io, tcp::endpoint(address, o.Port), shared, tls ? &*tls : nullptr);
  } catch (const boost::system::system_error& error) {
    std::fprintf(stderr, "problab serve: %s:%u: %s\n", o.Address.c_str(), o.Port,
                 error.code().message().c_str());
    return 1;
  }
  listener->Accept();
  if (!tls && !IsLoopback(o.Address))
    std::fprintf(stderr,
                 "problab serve: WARNING: no TLS on %s: keys and screens cross the network in "
                 "clear text\n",
                 o.Address.c_str());
  // An IPv6 address needs brackets before the port: ::1 is printed as [::1].
  const std::string host =
      o.Address.find(':') == std::string::npos ? o.Address : "[" + o.Address + "]";
  // The port is asked of the listener, so with port 0 the one the system chose is shown.
  std::fprintf(stderr, "problab serve: %s://%s:%u/ (%s %s%s)\n", tls ? "https" : "http",
               host.c_str(), listener->Port(), inClass ? "class" : "folder",
               (inClass ? o.ClassDir : o.Folder).c_str(),
               base.Sandbox ? ", bubblewrap" : "");
  // The signals arrive as loop events: stop makes run return, and Run leaves normally through its
  // destructors.
  asio::signal_set stop(io, SIGINT, SIGTERM);
  stop.async_wait([&io](beast::error_code, int) { io.stop(); });
  io.run();
  return 0;
}

}  // namespace Serve
