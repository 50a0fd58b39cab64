// Delta debugging on a failing stream's chunks: drops pieces while the run still fails in the
// same way, so that a kept case holds only the keys that matter.
#pragma once

#include <functional>

#include "fuzz/streams.h"

namespace Fuzz {

// fails(s) runs s and says whether it fails as the original did; at most `budget` runs.
Stream Minimise(const Stream& failing, const std::function<bool(const Stream&)>& fails, int budget);

}  // namespace Fuzz
