#pragma once
#include <QString>
#include <optional>

namespace ui { class FlexGrid; }

// The protocol queue of the expedition screen: the active RMXs waiting for the chosen step,
// one grid row per RMX whatever its joins, in eight columns.
namespace rmxqueue {

// The status a mode's step waits at: 501 for the expedition's release and check (1224,
// 1225), 470, 475 and 472 for the packaging steps 1226, 1227 and 1228; none otherwise
// (the quality-control mode lists every active RMX).
std::optional<int> statusOfStep(const QString& prc, const QString& pke);

struct Filter {
    std::optional<int> status;    // an RMX whose status has no catalogue row is then left out
    std::optional<qint64> type;   // IDtRMX; none: every type
};

struct Loaded {
    int rows = 0;
    qint64 quantity = 0;   // the sum of the listed RMXs' QTD_TotI
};

// Clears the grid and writes the eight titles.
void AJUSTAR_GRIDRMX(ui::FlexGrid* grid);
// Lays out and fills the grid in one statement (ordered by RMX number).
Loaded CARREGAR_GRIDRMX(ui::FlexGrid* grid, const Filter& filter);

} // namespace rmxqueue
