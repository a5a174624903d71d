#pragma once
#include "common/step/Record.h"
#include "common/step/Result.h"
#include "quality/FailureRules.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One inspected unit as the failure-analysis writers read it, as values: codes, keys and steps
// are numbers, the verdict, the reason, the situations and the action values of FailureRules,
// the entering NF-e's date a QDate, the marks the writers only test bools; texts are what the
// registers keep as texts (the part numbers, the observation, the order's DM code as written).
// The screen takes a fresh value for every verdict through failureLabels() (the only place that
// names its labels) and the rules' readers of its lists, so nothing of an earlier unit reaches
// the next one; the verdict puts its own results (new status, remapped account, the return mark
// on the order) back into it.
struct FailureUnit {
    // Login context, procedure and step.
    std::optional<qint64> cus;     // signed-in user
    std::optional<qint64> prc;     // falha::kAnalise or falha::kManutencao
    std::optional<qint64> pke;     // the step: 204, 9305
    QString stepText;              // the step as the step list names it
    std::optional<qint64> cfs = 161;

    // The order as the panel showed it.
    std::optional<qint64> os, rmr;
    std::optional<qint64> spk;     // the position's status when the order was shown
    std::optional<qint64> positionCount;   // its change count read with it (serviceorder::positionCount); none: none read
    std::optional<qint64> ccsp, cs, sitOs, codProd;
    QString dm;                    // the order's DM code as written
    falha::Situation sitItem = falha::Situation::None;   // the order's own situation
    QString pnCliente, ctrlInterno, serie;
    std::optional<qint64> nrNfe;   // the entering NF-e
    std::optional<QDate> dtNfe;
    std::optional<qint64> idtRs, crs, cmz;
    bool ibm = false;

    // The verdict panel.
    falha::Inspection inspection = falha::Inspection::None;
    falha::Reason reason = falha::Reason::None;
    falha::Situation situation = falha::Situation::None;   // the verdict's: OK or the reason's
    std::optional<qint64> rstr;    // restriction kind chosen
    QString pnCorreto;             // correct part number (restriction kind 1)
    falha::Action action = falha::Action::None;   // action of a sale-warranty unit
    QString actionTyped;           // and its text as chosen or typed, for a refusal naming it
    QString observacao;

    // Results.
    std::optional<qint64> spkNew;

    // The marks the writers test, named here once.
    bool released() const { return inspection == falha::Inspection::Liberado; }
    bool saleWarranty() const { return ccsp == falha::kContaVenda; }
    bool returned() const { return situation == falha::Situation::ScReparo || situation == falha::Situation::SemConserto; }
    bool dmReturned() const { return dm == QLatin1String("R"); }   // the order came back: released as its own, billing R
    bool dmHeld() const { return dm == QLatin1String("X"); }
    // The step that blocks the return for a time and sends the same material back: a mark only
    // its text tells.
    bool blocksReturn() const { return stepText == QStringLiteral("02-BLOQUEAR DEVOLUÇÃO P/TEMPO-DEVOLVER MESMO MATERIAL"); }
};

// The screen's labels a unit takes, by name, with their fields and how each shows.
const step::Fields<FailureUnit>& failureLabels();
// The unit as the screen's labels show it (`text` gives a label's caption by name); refused,
// naming the value, for a text that does not read as its kind. The screen adds what its
// other controls hold and what it kept (the user, the status shown, the verdict panel).
step::Result<FailureUnit> takeFailureUnit(const std::function<QString(const QString&)>& text);

// The closing of a received note.
struct FailureClosing {
    std::optional<qint64> rmr;        // the note's receipt protocol
    std::optional<qint64> nrFiscal;   // its fiscal record (none: no fiscal row changes)
    bool ibm = false;
    QList<qint64> orders;             // the orders of the note's item grid, top to bottom
    QString week;                     // week/year "SS/AA" of an IBM customer's units; empty: not written
    bool doa = false;
};

namespace falha {

// The longest observation the analysis record keeps.
constexpr int kObservacaoMax = 255;

// Status and account of the verdict (the engine and the remap), into the unit; false when no
// status follows the verdict.
bool ATUALIZAR_STATUS_VANTORIS(FailureUnit& u);

// Records the verdict of one unit, every write of its plan or none, as one step (step::run):
// the new status, or the refusal with nothing written and the unit as handed (moved(): the
// order moved on since it was shown). A database failure propagates to the caller's error trap
// with the verdict rolled back.
step::Result<qint64> GRAVAR_VEREDITO(FailureUnit& u);

// Closes the note: its fiscal record to 505 and, for an IBM customer, the week and DOA mark on
// the analysis rows of its orders; one step. Refused with why it stayed open.
step::Result<> ENCERRAR_NOTA(const FailureClosing& c);

} // namespace falha
