#pragma once
// The lists of the internal dispatch screen: the RMEs waiting for a step, the items of one
// RME, the service-order units and the audited stock units a new RME may carry, and the
// chosen units copied into the items of a new RME. Each loader lays its grid out anew,
// reads with one statement (every typed value bound) and answers what it loaded; the
// screen shows the messages, counts and buttons.
#include "common/SqlText.h"
#include "protocols/rme/RmeSteps.h"

#include <QString>
#include <optional>

namespace ui { class FlexGrid; }

namespace rme {

// The search panel's filters of the service-order units: the codes the screen holds and what
// the user typed or chose.
struct UnitFilters {
    Dept prc = Dept::None;             // LBLPRC, LBLPKE, LBLIDtRME: the status condition
    int pke = 0;
    std::optional<qint64> idtRme;
    std::optional<qint64> sector;      // LBLcSetor_csta; 0 is none
    std::optional<qint64> partyKind, partyClass;   // LBLIDtRS, LBLIDcRS
    std::optional<qint64> party, headOffice;       // LBLCRS, LBLCMZ (0 is none)
    std::optional<qint64> product;     // LBLCODPROD
    QString controlLabel;              // TXTNUMERO
    QString nfe;                       // TXTNR_NFE, as typed
    QString order;                     // CMBORDENAR
};
// The sort choices the search panel offers, preset last.
const QStringList& sortChoices();

// The statement of the service-order unit list.
SqlText unitQuery(const UnitFilters& f);
// Lays GRIDDADOS out as "RMX-S" and lists the units; the number of rows.
int CARREGAR_GRIDMATERIAL(ui::FlexGrid* grid, const UnitFilters& f);
// Lays GRIDDADOS out as "RME-X" and lists the audited stock units of a quality-control step;
// a step with no source lists nothing.
int CARREGAR_GRIDMATERIAL_ESTOQUE(ui::FlexGrid* grid, int pke);

// The RME queue of a department and step, optionally of one type.
struct QueueLoad {
    int count = 0;
    qint64 quantity = 0;   // sum of the listed RMEs' QTDE
};
void AJUSTAR_GRIDRME(ui::FlexGrid* grid);
QueueLoad CARREGAR_GRIDRME(ui::FlexGrid* grid, Dept prc, int pke, std::optional<qint64> type);
// The active items of an RME in layout "RME": their count and quantity total.
QueueLoad CARREGAR_GRIDRME_RELDADOS(ui::FlexGrid* grid, qint64 rme);

// The marked rows ("SIM" in column 0) of a unit list copied into the items of a new RME,
// numbered from 1; how many (0: none) and the quantity total: the volumes of service units,
// the quantities of stock units.
struct Chosen {
    int items = 0;
    qint64 quantity = 0;
};
Chosen copyChosen(const ui::FlexGrid& units, ui::FlexGrid* items, ItemCopy kind);

} // namespace rme
