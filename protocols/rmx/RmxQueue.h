#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace ui { class FlexGrid; }

// The protocol queue of the expedition screen: the active RMXs waiting for the chosen step,
// one grid row per RMX whatever its joins, in eight columns.
namespace rmxqueue {

// The status a mode's step waits at: 501 for the expedition's release and check (1224,
// 1225), 470, 475 and 472 for the packaging steps 1226, 1227 and 1228; none otherwise
// (the quality-control mode lists every active RMX).
std::optional<int> statusOfStep(int prc, int pke);

struct Filter {
    std::optional<int> status;    // an RMX whose status has no catalogue row is then left out
    std::optional<qint64> type;   // IDtRMX; none: every type
};

// The counters under the queue's grid.
struct Counters {
    int rows = 0;          // the RMXs the queue lists
    qint64 quantity = 0;   // the sum of their QTD_TotI
    // False while the queue is longer than it was counted (parts::kCountedUpTo RMXs) and its
    // last screen is not shown: it holds more than these, and the captions say "mais de".
    bool exact = true;
};
// "Foram selecionados >> " and the rows, "Qtde Total de Registros >> " and the quantity.
QString rowsCaption(const Counters& c);
QString quantityCaption(const Counters& c);

struct Loaded {
    // The counters as they stand: updated as later screens are appended.
    std::shared_ptr<const Counters> counters = std::make_shared<const Counters>();
    const Counters& count() const { return *counters; }
    // Appends the next screen of rows to the grid and says whether any may remain; empty when
    // the first screen held them all. The grid calls it (setMoreRows) as it is scrolled to its end.
    std::function<bool()> more;
};

// Rows of the grid's first screen; the rest arrive a screen at a time as the user scrolls.
constexpr int kFirstScreen = 100;

// Clears the grid and writes the eight titles.
void AJUSTAR_GRIDRMX(ui::FlexGrid* grid);
// Lays out the grid and fills its first `screen` rows (ordered by RMX number); `more` gives
// the next rows in the same order. The counters are the whole queue's, counted up to
// parts::kCountedUpTo RMXs (a longer queue is never read whole to count it).
Loaded CARREGAR_GRIDRMX(ui::FlexGrid* grid, const Filter& filter, int screen = kFirstScreen);

} // namespace rmxqueue
