#pragma once
// The statements of the RMR screen's lists and record, each built from plain values with
// every value bound. A value that is not the number its column holds matches nothing.
#include "common/SqlText.h"
#include "common/step/AsShown.h"

#include <QString>

namespace rmr {

// What the search panel and the filters hold when a work list loads.
struct ListFilter {
    QString pke;                       // LBLPKE
    QString partyKind, partyName;      // LBLIDtRS, the text of CMBRAZAOSOCIAL
    QString partyCode, headOffice;     // LBLCRS, LBLCMZ
    QString branchScope;               // LBLTIPOCST_RS
    QString nfeNumber, nfeDate;        // TXTNR_NFE, MSKDT_NFE ("dd/mm/yyyy" or "__/__/____")
    QString product;                   // LBLCODPROD
    QString rmrType, sector;           // LBLIDtRMR, LBLcSetor
    QString sort;                      // CMBORDENAR
    QString dateField, mode, date, start, end;   // the period panel
};

// The RMRs waiting for a send step: one row per RMR, in RMR order.
SqlText pendingList(const ListFilter& f);
// The dispatches waiting at the step's destination: one row per dispatch; under the reversal of
// a release, only those whose last decision is a release.
SqlText dispatchList(const ListFilter& f);

// The condition a dispatch row `alias` meets while its last decision is its destination's
// release: the release's stage written and no refusal, received back or not (a refusal received
// back stands at the status of a release, 999, too). Only such a release is reversed.
QString released(const QString& alias);

// The issuer of the RMR's first active entry document (IDF_EM).
SqlText issuer(qint64 rmr);
// The RMR's last dispatch, as a column over the header row `alias` (0 for none): its header's
// status can come back to one a screen showed (a send refused and taken back), never without a
// dispatch newer than the screen read.
QString lastDispatchOf(const QString& alias);
// The dispatch row and its change count beside it: its status comes back to one a screen showed
// (a release reversed), never its count.
const step::CountedBeside& dispatchCounted();
// The whole record: the RMR, or one active dispatch with its RMR and its change count
// (VERSAO_ENVIO), and the RMR's last dispatch (ULTIMO_ENVIO, read with it). ownIssue joins the
// company's own NF-e instead of the received one.
SqlText recordOf(bool dispatch, qint64 key, bool ownIssue);

// The items of an RMR or of one dispatch for the item grid.
struct ItemFilter {
    QString rmr, dispatch;      // LBLRMR, LBLnENVIO
    bool byDispatch = false;    // the step works on a dispatch
    bool stockUnits = false;    // RMR types 5, 8 and 12
    QString laboratorySector;   // LBLcSetor when the destination is the laboratory and a sector is chosen
    QString partNumber;         // TXTPARTNUMBER
    int status = 0;             // the item status the step waits for (0: any)
};
SqlText items(const ItemFilter& f);
// The product sectors of an RMR's units for the sector check.
SqlText itemSectors(qint64 rmr, int status);

SqlText dispatchHistory(qint64 rmr);
SqlText fiscalItems(qint64 rmr);
// The stock units of the stock book of a stock type ("1" resale, "3" service); empty text
// for a type without a book.
SqlText stockUnits(qint64 rmr, const QString& stockType);
// The party register row of a document's party (kinds 1, 4, 10, 28); empty for other kinds.
SqlText party(const QString& kind, qint64 crs);
SqlText goodsReturn(qint64 rmr);


} // namespace rmr
