#pragma once
#include "common/GridTable.h"

#include <QString>
#include <optional>

namespace ui { class Form; }

// The billing relation grid family: the revenue lines and service orders billed under a
// fiscal billing, with the unit, its entry note, the customer, the order, the
// outgoing documents and the exit control of each. One layout and one statement; the
// members differ in their grid, what they do without a billing number, whether they say
// so when the billing has no line; each traps under its host's rows.
namespace billingrel {

struct Member {
    QString grid;
    bool layoutWithoutKey = false;   // no billing number still lays the grid out
    bool tellsWhenEmpty = false;     // "NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"
};

const Member& rmx();                 // expedition screen, GRIDRELFAT on the "RelFat" tab
const Member& nfeProprioSaida();     // own outgoing NF-e viewer, GRIDRELFAT
const Member& nfseProprio();         // issued NFS-e viewer, GRIDRELDADOS

void AJUSTAR_GRIDARQRELFAT(ui::Form* host, const Member& m);
// One row per revenue line and service order of the billing; nothing without a number or for 0.
gridtable::Load CARREGAR_GRIDARQRELFAT(ui::Form* host, const Member& m, std::optional<qint64> nrFat);

} // namespace billingrel
