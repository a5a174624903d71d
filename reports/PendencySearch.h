#pragma once
#include "forms/GroupedLayout.h"
#include "common/GridTable.h"
#include "common/SqlText.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <limits>

namespace ui { class FlexGrid; }

// The two searches of the fiscal-pendency console over the return ledger: the analytic one
// (one row per pending ledger row) and the grouped one (one row per group of the ticked
// boxes, with the summed quantity). Each takes what the console's labels and boxes hold as
// one Filter value and returns the grid's rows as texts, cell by cell, in the columns of
// the analytic layout or of the grouped layout (forms/GroupedLayout). One statement each;
// every value is bound.
namespace pendency {

struct Filter {
    QString report;                       // LBLcREL: "45" to "48" bound the status
    // The period panel.
    QString dateField;                    // CMBFILTRO: "EMISSÃO" or "NF ENTRADA"
    QString mode;                         // CMBDATA
    QString date, start, end;             // MSKDATA, MSKDATAINICIO, MSKDATAFIM (as masked)
    // The party.
    QString partyKind;                    // LBLIDtRS
    QString partyName;                    // CMBRAZAOSOCIAL's text
    QString partyClass;                   // LBLIDcRS
    QString scope;                        // LBLTIPOCST_RS
    QString cmz, crs;                     // LBLCMZ, LBLCRS
    // Documents.
    QString entryNumber;                  // TXTNR_NFE
    QString entryDate = QStringLiteral("__/__/____");   // MSKDT_NFE
    QString docNumber;                    // TXTDOCFISCAL
    QString docDate = QStringLiteral("__/__/____");     // MSKDTDOCFISCAL
    QString receipt;                      // TXTRMR (fiscal management console)
    // Chosen codes.
    QString product, equipment, productClass;          // LBLCODPROD, LBLEQP, LBLCLPROD
    QString sector, account, service, status, occ;     // LBLcSetor, LBLCCSP, LBLCS, LBLSPK, LBLNR_OCC
    QString returnState;                  // LBLStDev
    QString itemSituation;                // CMBSIT_ITEM ("TODOS": none)
    // Typed order keys.
    QString customerSerial, internalControl, unitSerial, erm;   // TXTSERIAL_CLIENTE, TXTCTRL_INTERNO, TXTSERIE_PECA, TXTNR_ERM
    // The view.
    QString order;                        // CMBORDENAR
    bool detailed = false;                // CMBGRID reads "DETALHADA"
    grouping::Ticked boxes;               // the grouping boxes of the grouped view
    QDate workingDate;                    // "DIAS" counts up to it

    bool matrizFilial() const { return scope == QLatin1String("MATRIZ + FILIAL"); }
};

// The analytic layout: 30 columns, 32 in "DETALHADA".
enum AnalyticColumn {
    A_ID, A_OS, A_CODIGO, A_PRODUTO, A_PN, A_SERIE, A_CTRLI, A_PRNFE, A_RMR, A_NOTA_ENTRADA, A_RAZAO, A_CCSP, A_DM, A_SITITEM,
    A_OCC, A_SETOR, A_SSERV, A_DIAS, A_RMX, A_NR_FISCAL, A_NF_SAIDA, A_TIPO_CTRLS, A_NR_CTRLS, A_NR_ERM, A_DT_ERM, A_DT_EM,
    A_SLA, A_STATUS, A_SERIAL_CLIENTE, A_EQUIPAMENTO, A_VEM, A_PROTOCOLO_VEM, A_COLUMNS
};
// The analytic layout's table, each column keyed by its AnalyticColumn.
gridtable::Columns analyticColumns(bool detailed);

struct Result {
    QList<QStringList> rows;   // the cells of each grid row, from column 0
    qint64 total = 0;          // grouped: the sum of the quantities
};

// The statements, as the searches send them (for a look at the plan).
SqlText analyticStatement(const Filter& f);
SqlText groupedStatement(const Filter& f);

// The fiscal management console's pendency search: " WHERE" and its conditions over the ledger
// A (active, status up to 600), the product P and the filters of the same table as the report
// console's searches: period on A.DT_EM or A.DT_NFE, party, RMR, entry note and its date,
// product, sector and purchase order.
void consoleConditions(SqlText& sql, const Filter& f);

// Both open the business connection themselves. A date of the period that cannot be read
// is a run-time error (the panel checked it before).
Result analytic(const Filter& f);
Result grouped(const Filter& f);

// A screen of the analytic search in unit order ("TEMPO"): the rows of the units after
// `afterUnit`, read from the ledger's unit index, about `rows` of them and each unit whole.
// `more` says a later screen may hold rows; the next starts after `lastUnit`.
constexpr int kAnalyticScreen = 100;
struct Screen {
    Result result;
    qint64 lastUnit = 0;
    bool more = false;
};
SqlText analyticScreenStatement(const Filter& f, qint64 afterUnit, int rows = kAnalyticScreen);
Screen analyticScreen(const Filter& f, qint64 afterUnit = std::numeric_limits<qint64>::min(), int rows = kAnalyticScreen);
// Appends the rows under the grid's last row.
void appendToGrid(const Result& r, ui::FlexGrid& grid);

// Writes the rows into a grid laid out for them, from row 1 on, under its header row; a row
// wider than the grid keeps only the grid's columns.
void fillGrid(const Result& r, ui::FlexGrid& grid);

} // namespace pendency
