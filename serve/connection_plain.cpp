/*
 * Starts a connection whose HTTP stream is the accepted socket itself, without encryption.
 */
#include "serve/connection.h"
#include "serve/connection_start.h"

namespace Serve {

void StartPlain(boost::asio::ip::tcp::socket socket, Shared& shared) {
  std::make_shared<HttpConnection<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)), shared)
      ->Run();
}

}  // namespace Serve
