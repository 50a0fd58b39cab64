/*
 * Expands the constant rows into the working table and answers lookups from it. LoadVariantTable
 * fills the two arrays that the other functions read, so it has to run before them.
 */
#include "lab7/variant_table.h"

#include <array>

#include "runtime/pascal_array.h"

namespace VariantTable {

namespace {

struct OwnRow {
  std::array<Real, 5> C;
  int16_t Order;
};

constexpr std::array<OwnRow, 10> OwnRows = {{
    {{1, 1, 1, 1, -3}, 4},
    {{-0.8, 1.3, -3.8, 7, 0}, 4},
    {{-1.5, 1.5, 1.5, 1.5, 1}, 4},
    {{1.5, -1.5, 1.5, 1.5, 0}, 3},
    {{1.5, 0, -4.5, 0, 3}, 5},
    {{1.5, 0, -4.5, 0, 3}, 4},
    {{1, 1.2, -6, 0, 6}, 4},
    {{2, 0, -5, 0, 4}, 5},
    {{1, 0, -3, 0, 0}, 4},
    {{0.5, 0, -4, 0, 8}, 5},
}};

Array<Array<Real, 1, 10>, 1, NumVariants> Table;
Array<int16_t, 1, NumVariants> Orders;

}  // namespace

void LoadVariantTable() {
  // Clearing first leaves rows 21 to 25 at zero, order included, since neither later loop reaches
  // them.
  for (int row = 1; row <= NumVariants; ++row) {
    Table[row].Fill(0);
    Orders[row] = 0;
  }
  // A source row has five entries, so entries 6 to 10 keep their zeros.
  for (int row = 1; row <= 10; ++row) {
    for (int k = 1; k <= 5; ++k) Table[row][k] = OwnRows[row - 1].C[k - 1];
    Orders[row] = OwnRows[row - 1].Order;
  }
  for (int row = 1; row <= 10; ++row) {
    // 0 - x rather than -x: a zero stays a plain zero and prints without a sign.
    for (int k = 1; k <= 6; ++k) Table[row + 10][k] = 0 - Table[row][k];
    // Negation does not change the order: row 1 and row 11 both have 4.
    Orders[row + 10] = Orders[row];
  }
}

Real Entry(int row, int k) {
  return Table[row][k];
}

int16_t Order(int row) {
  return Orders[row];
}

void VariantCoefficients(int row, PolyRegression::Vector& a) {
  a.Fill(0);
  a[0] = Table[row][1];
  for (int k = 1; k <= 10; ++k) a[k] = Table[row][k];
}

}  // namespace VariantTable
