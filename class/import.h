// problab class import DIR FILE: the students of a spreadsheet's CSV (csv.h) added at once,
// their codes printed as a table to hand out. The first column is the identifier, the second
// the name, further columns are left alone; a first row whose first cell is a heading (not an
// identifier, or one of "id", "login", "student") is taken as the headings. Nothing is added
// unless every row can be: each bad row is named on standard error.
#pragma once

#include <string>

namespace Class {

int Import(const std::string& dir, const std::string& file);

}  // namespace Class
