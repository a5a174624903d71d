#pragma once
#include "panels/viewer/RecordBinder.h"

#include <QString>

namespace viewer { class RecordScreen; }

// The viewers that find an outgoing NF-e of the fiscal book by its NF-e number (the received
// CT-e and the correction-letter screens): one record statement over the number, in the own
// NF-e register or the received one, and the party panel with the own company as the issuer
// of an own outgoing document. Members differ only in the rows below.
namespace nfenumber {

// Which NF-e register the number is looked up in.
enum class Register { Own, Received };

// A member of the family: its record rules and the labels its party panel writes the own
// company's state, state code and municipality code into.
struct Member {
    QString ufLabel, cufLabel, cmunLabel;
    QString partyCode;              // MOSTRAR_RAZAO's error code
    // Extra labels the member fills from the record (its own pages).
    QList<viewer::Binding> extra;
    // The receivable value shows only for an outgoing document of this register.
    bool receivableOwnOnly = false;
};
const Member& cteReceived();        // FISCAL_SUBFRMCTe_TERCERO_DETALHE
const Member& cce();                // FISCAL_FRMCCe_DETALHE

// The record of the number bound as its one key: one row per document whatever its volumes,
// receivables, collections or expedition rows (the first of each by key). A received-register
// record selects none of the own register's stamp columns: its labels stay empty.
const viewer::Record& record(const Member& m, Register r);

// The key of a typed or handed number: a whole number within 32 bits above 0; else none.
std::optional<qint64> number(const QString& text);

// MOSTRAR_RAZAO: the party (customer "1" or supplier "4") on its side, the own company on the
// other; a party kind or code the panel cannot read shows no party; a missing party row says so.
void MOSTRAR_RAZAO(viewer::RecordScreen* v, const Member& m);

} // namespace nfenumber
