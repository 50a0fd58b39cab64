// Which rows of the 80 x 25 screen a terminal with fewer rows shows. A screen that has blank
// rows to spare is shown whole but for them (lab5's menu keeps its help line on row 25 in a
// 24-row window); a full one shows the rows around the cursor.
#pragma once

#include <vector>

#include "console/screen_model.h"

namespace Console::View {

// The screen rows (0-based, top to bottom) that `rows` terminal rows show: all but the
// bottom-most blank rows when there are enough of them (never the row `keepRow`, where a visible
// cursor stands; -1 for none), else the `rows` rows from `top`.
std::vector<int> Rows(const ScreenModel::Screen& s, int rows, int top, int keepRow);
// True when the rows follow one another, as the terminal's own scroll keeps them.
bool Contiguous(const std::vector<int>& rows);

}  // namespace Console::View
