#pragma once
#include "common/GridTable.h"

#include <optional>

namespace ui { class Form; }

// The fiscal billing grid of the issued service-invoice viewer (GRIDFATURAMENTO): the fiscal
// billings of an invoice billing, with the billed document, the customer named from the
// register of its kind, the purchase order, the totals, the expedition, the own NF-e and the
// exit control with its ERM protocol. One row per relation row and partner row, their count
// on LBLITENSELECIONADOS_fat. The key is bound; nothing is written.
namespace fiscalbilling {

const gridtable::Columns& columns();
void AJUSTAR_GRIDFAT(ui::Form* host);
// No billing: the header alone, no message. A billing without an active relation row:
// "NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !".
gridtable::Load CARREGAR_GRIDFAT(ui::Form* host, std::optional<qint64> nFat);

} // namespace fiscalbilling
