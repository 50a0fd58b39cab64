// The seven schemes of four elements of work 1 and their drawings.
#pragma once

#include <cstdint>

namespace Schemes {

// Writes the drawing of the scheme (a number other than 2..7 draws scheme 1), then 2 empty
// lines, "Сделайте рисунок Вашей схемы !" and 1 empty line.
void DrawScheme(int32_t schemeNumber);

}  // namespace Schemes
