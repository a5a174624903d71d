#pragma once
#include "common/GridTable.h"
#include "common/Money.h"

#include <QStringList>
#include <optional>

namespace ui { class FlexGrid; }

// The shared item-grid loaders of the NF-e viewers and the expedition screen. Each lays
// its grid out, runs one statement and writes one row per item, unit, instalment or
// volume whatever the joins; a missing key (none, or not a number) loads nothing and
// leaves the header only. They trap no errors: a failure goes to the calling procedure.

// The item rows of a fiscal record (annulled rows left out), in the 139 NF-e columns.
gridtable::Load CARREGAR_GRID_ITENS_NOTA(ui::FlexGrid* grid, std::optional<qint64> nrFiscal);

// The item rows of a document made from an RMX (annulled rows left out), in the 37 columns
// of the "RMX" layout, and their total quantity, exact.
struct RmxDocumentItems : gridtable::Load {
    Money quantity;
};
// The keys of the "RMX" layout's columns that a selection reads: the item number, the item row's
// key (IDpRNF), the product's code and name.
enum class RmxDocumentKey { Item, Line, Code, Name };
const gridtable::Columns& rmxDocumentColumns();
// `moreNumbers` names further item-row columns to read (as exact numbers) into the rows.
RmxDocumentItems CARREGAR_GRID_ITENS_NOTA_RMX(ui::FlexGrid* grid, std::optional<qint64> nrFiscal,
                                              const QStringList& moreNumbers = {});

// Both item grids of a document made from an RMX, its "RMX" layout and its NF-e one, from one
// reading of its item rows; the rows and total quantity of the first.
RmxDocumentItems CARREGAR_GRIDS_ITENS_NOTA(ui::FlexGrid* rmxGrid, ui::FlexGrid* nfeGrid, std::optional<qint64> nrFiscal);

// The units of an RMX (annulled rows left out), 19 columns; "NÃO HA ITENS DISPONIVEIS PARA
// LIBERAR MATERIAL" when it has none.
gridtable::Load CARREGAR_GRID_ITENS_RMX(ui::FlexGrid* grid, std::optional<qint64> rmx);

// The active instalments of a receivable: means, amount paid, form and change.
gridtable::Load CARREGAR_GRID_PAGAMENTOS(ui::FlexGrid* grid, std::optional<qint64> nrReceita);
void AJUSTAR_GRID_PAGAMENTOS(ui::FlexGrid* grid);
// Whose instalments the payment grid shows: a receivable's, or an expense's duplicates.
struct PaymentInstalments {
    QString table, key, order;
};
const PaymentInstalments& receivableInstalments();   // fin_receita_fatura by NR_RECEITA
const PaymentInstalments& expenseInstalments();      // FIN_DESPESA_DUPLICATA by NR_DESPESA
// The same four columns, one row per active instalment of that owner, in instalment order.
gridtable::Load CARREGAR_GRID_PAGAMENTOS(ui::FlexGrid* grid, const PaymentInstalments& of, std::optional<qint64> owner);

// The active transport volumes of a fiscal record.
gridtable::Load CARREGAR_GRID_VOLUMES(ui::FlexGrid* grid, std::optional<qint64> nrFiscal);
void AJUSTAR_GRID_VOLUMES(ui::FlexGrid* grid);

// The message of a unit grid that finds no unit.
extern const QString kSemItensParaLiberar;
