// Where a connection that the listener accepted starts: plain or over TLS. Each is built in a
// file of its own, since each stream type instantiates the whole HTTP and WebSocket machinery.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

namespace Serve {

struct Shared;

void StartPlain(boost::asio::ip::tcp::socket socket, Shared& shared);
// The TLS handshake first, within the request time; a failed one just closes the socket.
void StartTls(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, Shared& shared);

}  // namespace Serve
