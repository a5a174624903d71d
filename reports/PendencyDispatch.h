#pragma once
#include <QString>

// The fiscal-pendency console's report key and print dispatch: which filters are in use
// (the report key), and which member of the pendency listing family prints a result for
// the step, view, report, variant and report key.
namespace pendency {

// What the report key reads of the console.
struct KeyInputs {
    QString account;        // LBLCCSP
    QString occ;            // LBLNR_OCC
    QString party;          // LBLCRS
    QString product;        // LBLCODPROD
    QString document;       // TXTDOCFISCAL
    QString sector;         // LBLcSetor
    QString itemSituation;  // CMBSIT_ITEM ("TODOS": none)
    QString status;         // LBLSPK
};

// The tokens of the filters in use, in key order; "GERAL" when none.
QString reportKey(const KeyInputs& in);

struct Choice {
    QString step;           // LBLPKE
    bool analytic = true;   // OPTANALITICO
    QString report;         // LBLcREL
    QString variant;        // CMBRELATORIO
    QString key;            // the report key
};

// The listing's procedure name; empty when the dispatch has none for the choice.
QString listingFor(const Choice& c);

} // namespace pendency
