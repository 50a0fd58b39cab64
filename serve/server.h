// The server: it listens, gives each connection its HTTP and WebSocket handling (over TLS when
// a certificate is given), and refuses connections past a bound with a short page.
#pragma once

#include <string>

#include "serve/options.h"

namespace Serve {

// Runs until stopped by SIGINT or SIGTERM; the exit code of problab serve.
int Run(const Options& options, const std::string& launcher, const std::string& pageFolder);

}  // namespace Serve
