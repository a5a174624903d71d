#pragma once
#include "panels/viewer/NumberSearch.h"
#include "panels/viewer/RecordBinder.h"

#include <QString>

namespace viewer { class RecordScreen; }
namespace items { struct Member; }

// The viewers that find an outgoing NF-e of the fiscal book by its NF-e number (the received
// CT-e and the correction-letter screens): one record statement over the number, in the own
// NF-e register or the received one, the party panel with the own company as the issuer of an
// own outgoing document, the items and the RMX's units or goods. Members differ only in the
// rows below.
namespace nfenumber {

// Which NF-e register the number is looked up in.
enum class Register { Own, Received };

// A member of the family: its record rules and the labels its party panel writes the own
// company's state, state code and municipality code into.
struct Member {
    QString ufLabel, cufLabel, cmunLabel;
    // Extra labels the member fills from the record (its own pages).
    QList<viewer::Binding> extra;
    // The receivable value shows only for an outgoing document of this register.
    bool receivableOwnOnly = false;
    // The member row of its items grid.
    const items::Member* items = nullptr;
};
const Member& cteReceived();        // FISCAL_SUBFRMCTe_TERCERO_DETALHE
const Member& cce();                // FISCAL_FRMCCe_DETALHE

// The record of the number bound as its one key: one row per document whatever its volumes,
// receivables, collections or expedition rows (the first of each by key). A received-register
// record selects none of the own register's stamp columns: its labels stay empty.
const viewer::Record& record(const Member& m, Register r);

// MOSTRAR_RAZAO: the party (customer "1" or supplier "4") on its side, the own company on the
// other; a party kind or code the panel cannot read shows no party; a missing party row says so.
void MOSTRAR_RAZAO(viewer::RecordScreen* v, const Member& m);

// MOSTRAR_DADOS's record of the number in LBLNR_DF in that register: a number that is no key
// reads nothing, one not found empties the record; the party panel and the items follow either
// way. True when a record was read.
bool showRecord(viewer::RecordScreen* v, const Member& m, Register r);
// The items of LBLNR_FISCAL, the units and the goods of LBLRMX, by the member's rows.
void CARREGAR_GRIDPEDIDO(viewer::RecordScreen* v, const Member& m);
void CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(viewer::RecordScreen* v, const Member& m);
void CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(viewer::RecordScreen* v, const Member& m);
// The RMX's list by its type (LBLIDtRMX): units for 1 and 2, goods for 5, none for any other.
void loadRmxList(viewer::RecordScreen* v, const Member& m);

// The number search of the viewers titled for CT-e documents (the own CT-e viewer and the
// correction-letter screen): the NF-e step over either origin, the unavailable steps, the
// pre-invoice and the free-text steps; the prompt and the direction an opener's key is read
// under are the screen's.
viewer::NumberSearch cteSearch(const QString& promptCaption, const QString& openerDirection);

} // namespace nfenumber
