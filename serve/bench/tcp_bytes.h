// The bytes a TCP socket has received, as the kernel counts them: what crossed the wire above
// TCP (WebSocket frames and the HTTP before them).
#pragma once

#include <cstdint>

namespace ServeBench {

std::uint64_t BytesReceived(int socket);

}  // namespace ServeBench
