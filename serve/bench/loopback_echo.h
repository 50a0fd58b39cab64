// The least a relay over loopback can add to a key's echo: one byte sent over TCP to another
// process that sends it straight back, timed. Two wake-ups and the loopback stack, no work.
#pragma once

namespace ServeBench {

// The median round trip in microseconds.
double LoopbackRoundTrip(int samples);

}  // namespace ServeBench
