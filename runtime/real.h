// The real type of the suite. The DOS edition's 6-byte real had 11-12 significant digits;
// double carries more, and every printed figure is rounded by the number formats.
#pragma once

using Real = double;
