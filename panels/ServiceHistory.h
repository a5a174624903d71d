#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace ui { class FlexGrid; }

// The two read-only grids of an order's past on the service-order workstation: its service
// history lines and its technician-sheet rows. The loaders return the grid as data (caption
// row, widths in twips, one row of cell texts per database row); the screen shows it.
namespace veldo {

struct GridData {
    QStringList captions;
    QList<int> widths;
    QList<QStringList> rows;
    int centredColumn = -1;   // data cells of this column are centred both ways
};

GridData AJUSTAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE();
GridData CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE(const QString& nrOs);
GridData AJUSTAR_GRIDFICHATEC();
GridData CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA(const QString& nrOs);

// Lays the grid out from the data and writes its rows; the grid ends with the header and those rows.
void showGrid(ui::FlexGrid* grid, const GridData& d);

} // namespace veldo
