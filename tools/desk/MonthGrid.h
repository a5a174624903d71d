#pragma once
#include <QString>
#include <array>

// The days of a month in a week grid of seven columns, Monday first, and five rows. A month
// that reaches a sixth week shares the fifth row's cells: "23/30" as paper calendars print it.
namespace monthgrid {

using Cells = std::array<std::array<QString, 7>, 5>;   // [row][weekday], Monday = 0

Cells layout(int month, int year);

} // namespace monthgrid
