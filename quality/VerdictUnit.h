#pragma once
#include "common/Money.h"
#include "common/step/Record.h"
#include "common/step/Result.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Everything the verdict writers read of one unit on the service-order quality-control
// workstation, as values: codes, keys and counts are numbers, amounts and rates Money, dates
// QDate, the marks the writers only test bools; texts are what the registers keep as texts
// (names, observations, and codes kept as written: the item's situation, DM, NCM); the billing
// profile's codes, text columns of the register, are read once as numbers. The workstation takes a fresh value for every unit from its labels through
// verdictLabels() (the only place that names them), so nothing of an earlier unit can reach the
// next one; the writers put their own results (new status, keys, values) back into it, and the
// workstation shows them through the same table.
struct VerdictUnit {
    // The verdict the unit is recorded under; the stock step is an approval's second status.
    enum class Decision { None, Approve, Reject, Stock };
    // The item's situation (SIT_ITEM) as far as the rules tell situations apart.
    enum class Item { Other, Ok, NoConditionsForRepair, NotRepaired, WithoutRepair, Divergent };
    // The packing the approval asks for (CMBEMBALAGEM).
    enum class Packing { None, Dispense, Normal, Urgent };

    // Login context and step.
    std::optional<qint64> cus;      // signed-in user
    std::optional<qint64> crss;     // registered company
    std::optional<qint64> pke;      // 1186, 1187 (batch), 1188, 1189 (outsourced return); 9310 the reversal
    std::optional<qint64> prc;      // 14001 (quality control) or 15999 (maintenance)
    Decision decision = Decision::None;
    int batchCount = 0;             // the unit's place in its batch (1-based) under step 1187

    // Order.
    std::optional<qint64> os;
    std::optional<qint64> spk;      // status the unit was judged at
    std::optional<qint64> spkHeld;  // status the position row must still hold when it differs (the block this screen wrote)
    // The position row's change count read with the status (serviceorder::positionCount): kept
    // as a value of the screen's, never a label's; none when none was read.
    std::optional<qint64> positionCount;
    std::optional<qint64> spkNew;   // the status engine's answer for the verdict
    std::optional<qint64> sProd, sitOs, stDev;
    std::optional<qint64> cs, ccsp; // service class and account
    bool internalDebit = false;     // the account is debited internally (not billed)
    std::optional<qint64> codProd, codProdDiv;
    QString pnCliente, ctrlInterno, serie, pnCorreto;
    QString sitItem;                // the item's situation as the order holds it
    QString dm;                     // the order's DM code as written
    std::optional<qint64> sts, ctr;
    std::optional<qint64> rmr, nfEntrada;   // the entry document
    std::optional<QDate> dtNfEntrada;
    std::optional<qint64> idtRs, idcRs, crs, cmz;   // the customer: party kind, customer kind, code, head office
    std::optional<qint64> codTec;   // technician who repaired the unit

    // Customer profile and IBM label.
    bool ibm = false;
    QString ibm52s;                 // the unit's 52S label
    QString week;                   // week shown at lookup (two digits); the checklist writes the week of the write
    // The customer's billing profile: TFOP, TPL_OCC and cTFC, none for a code that is no number ("N").
    std::optional<qint64> tfop, tplOcc, cTfc;
    QString ufOrig, ufDest, ncm;
    std::optional<qint64> orig;     // origin of the goods
    std::optional<qint64> crt;      // the company's tax regime

    // Customer purchase-order line: the one the approval check found, or the one the unit took.
    std::optional<qint64> idOcc;
    // The customer whose free line the approval takes inside its own transaction (0: none to take).
    qint64 occCustomer = 0;
    std::optional<qint64> cFamProd;
    std::optional<qint64> nrOcc;    // the purchase order of the line this unit tied, when it tied one

    // Values of the revenue line, written by its writer.
    std::optional<Money> vMaoObra, vLabo, vCtrq, vPeca, vPecaOrca, vComServ, vTerz, vVda, vServ, vFat;

    // Rates of the company's fiscal profile, in percent (an absent rate counts 0).
    std::optional<Money> pIcms, pIpi, pIss, pPis, pCofins, pIrpj, pCsll;

    // Approval and rejection frames.
    Packing packing = Packing::None;
    QString obsVeldo;                  // closing observation
    std::optional<qint64> reason;      // rejection reason
    QString obsReprovado;              // rejection observation
    QStringList chk;                   // check-up answers 1..9 (usually empty)

    // Results of the writers for this unit.
    std::optional<qint64> icq;         // audit record
    std::optional<qint64> spr;         // repair situation written on the technician sheet
    std::optional<qint64> chkList;     // checklist
    std::optional<qint64> idFat;       // revenue line
    QString seqYear, seqText, seqLetter;   // the 52S sequence of the checklist line
    int seqOrder = 0;

    // The marks the writers, the checks and the reversal test, named here once.
    Item item() const;
    bool itemOk() const { return item() == Item::Ok; }
    bool itemDivergent() const { return item() == Item::Divergent; }
    bool dmR() const { return dm == QLatin1String("R"); }   // released with its own order as OS_AS, billing situation R
    bool foc() const { return cTfc == 2; }   // billed on the customer's purchase order
    bool lineBacked() const { return tplOcc == 1; }   // the order line's backing is checked
    // The verdict ties a purchase-order line to the unit.
    bool lineTied() const { return tfop == 2 && tplOcc == 2; }
    // What the revenue line bills by: an IBM customer always from its purchase-order line, never tied here.
    bool billedFromLine() const { return ibm || foc(); }
    bool tiesLine() const { return !ibm && lineTied(); }
};

// The state the workstation records a unit under ("APROVAR", "REPROVAR", "AT.ESTOQUE") as a
// decision; any other state is none.
VerdictUnit::Decision decisionOf(const QString& state);
// The packing a text of CMBEMBALAGEM asks for.
VerdictUnit::Packing packingOf(const QString& text);

// The workstation's labels a unit takes, by name, with their fields and how each shows. The
// frame's own (LBLCUS, LBLcRSS, LBLPKE, LBLPRC, LBLSPK, LBLSPK_NEW) come first.
const step::Fields<VerdictUnit>& verdictLabels();

// The unit as a screen's labels show it: each row of verdictLabels() takes the text `caption`
// gives for its name. Refused, naming the value, for a text that does not read as its kind.
step::Result<VerdictUnit> takeUnit(const std::function<QString(const QString&)>& caption);
// What the label of that name shows for the unit; empty for a name the table has not.
QString shownOf(const VerdictUnit& u, const QString& label);
