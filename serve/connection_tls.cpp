/*
 * Shakes hands over TLS and then gives the encrypted stream to an HttpConnection.
 */
#include "serve/connection.h"
#include "serve/connection_start.h"

namespace Serve {

void StartTls(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, Shared& shared) {
  using Stream = beast::ssl_stream<beast::tcp_stream>;
  auto stream = std::make_shared<Stream>(std::move(socket), tls);
  beast::get_lowest_layer(*stream).expires_after(RequestTime);
  // Counts the connection during the handshake already; HttpConnection takes a token of its own,
  // so for a moment both count.
  auto token = std::make_shared<ConnectionToken>(shared);
  stream->async_handshake(boost::asio::ssl::stream_base::server,
                          [stream, token, &shared](beast::error_code e) {
                            if (e) return;
                            std::make_shared<HttpConnection<Stream>>(std::move(*stream), shared)
                                ->Run();
                          });
}

}  // namespace Serve
