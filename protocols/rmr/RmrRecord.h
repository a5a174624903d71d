#pragma once
#include "common/step/Record.h"
#include "common/step/Result.h"
#include "protocols/StepWrites.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <climits>
#include <functional>
#include <optional>

namespace rmr {

// Whose view the screen gives, by its procedure code (LBLPRC). A code outside the list keeps
// its number: its view is every other department's.
enum class Proc : int {
    None = 0,
    Recebimento = 97501,
    Producao = 97502,
    Estoque = 97503,
    Qualidade = 97504,
    Laboratorio = 97505,
    Ferramentaria = 97506,
    Estorno = 97599,
    Detalhe = 97901,
};
// The code as LBLPRC and the state table hold it.
inline QString codeOf(Proc p) { return QString::number(int(p)); }

// How far the user came on the screen (LBLPROCESSO: INICIAR, INFORMAR, SEL, SEL_DET, FECHAR,
// ENVIAR, LIBERAR, LIBERAR RECUSA, RECUSAR, CONCLUIR), and the phases a step runs its status
// rules in (RENVIAR, RECEBER PROTRECUSADO, AT.ESPECIFICO): the protocol screens' states. The
// state's name as the screen shows it, and the state of a name (None for one it has not).
using State = stepwrite::State;
inline QString nameOf(State s) { return stepwrite::stateName(s); }
inline State stateNamed(const QString& name) { return stepwrite::stateNamed(name); }

// What the step's list holds (LBLMSELECAO): dispatches or whole RMRs.
enum class Selection { None, Rmr, Envio };
QString nameOf(Selection s);

} // namespace rmr

// Everything the RMR steps' checks, status rules and writers read of the RMR or dispatch on
// screen. The screen takes a fresh value from its controls for every step through rmrLabels()
// (rmr::taken), so a writer never reads the screen nor the database for the record again; a
// writer puts its results (the new status, the number of a dispatch it inserted) into it and
// the screen shows them back through the same table (VIZOR_FRMPSS_RMR::takeBack()).
//
// Codes, keys and counts are numbers (none: an empty label), dates QDate; texts are what the
// user typed or chose and the names the registers hold.
struct RmrRecord {
    // Who and which step: the signed-in user (none when nobody is), procedure, step, state and
    // what the step's list holds.
    std::optional<qint64> user;
    rmr::Proc prc = rmr::Proc::None;
    std::optional<qint64> pke;
    rmr::State state = rmr::State::None;
    rmr::Selection selection = rmr::Selection::None;

    // The RMR: number, type, its status (or its dispatch's) as loaded, the next one (the status
    // rules write it), the item rows the grid loaded and the ones marked.
    std::optional<qint64> rmr, tipoRmr;
    std::optional<qint64> spk, spkNew;
    // The RMR's last dispatch read with the record (rmr::lastDispatchOf, 0 for none): the
    // screen's value, no label's; none when none was read.
    std::optional<qint64> lastDispatch;
    std::optional<qint64> qtdeItens, qtdeItensSel;

    // Its entry fiscal document (and who issued it: 0 the company, 1 a third party), the
    // received NF-e, the document's party, the stock type and the goods return of a type 12.
    std::optional<qint64> nrFiscal, idfEm, nrNfe;
    std::optional<QDate> dtNfe;
    std::optional<qint64> partyKind, party, headOffice;
    std::optional<qint64> te;
    std::optional<qint64> nDevMerc;

    // The dispatch: the one open, or the one a send prepares (`freshDispatch`, "NOVO", no
    // number until it is inserted); its destination, department, sector (and the sector's name
    // as chosen), delivery and dispatch kinds, and note.
    std::optional<qint64> nEnvio;
    // The open dispatch's change count read with it (rmr::dispatchCounted): the screen's value,
    // no label's; none when none was read.
    std::optional<qint64> dispatchCount;
    bool freshDispatch = false;
    std::optional<qint64> destino, depto, setor, tipoEntrega, tipoEnvio;
    QString sectorName;
    QString obsEnvio;

    // The destination's decision (position and note), its refusal (reason and note) and the
    // refusal's reception (position and note).
    std::optional<qint64> sitLdp;
    QString obsLdp;
    std::optional<qint64> motivoRecusa;
    QString obsRncp;
    std::optional<qint64> sitRncp;
    QString obsLncp;

    // The reversal: its reason as listed and the justification.
    QString motivoEstorno, justificativa;

    // The item grid, in grid order: the item's key is column 3 (a service order, or the stock
    // unit IDProd of types 5 and 12); a type 8 RMR lists its fiscal document's lines instead,
    // keyed by their product (column 1). Marked is column 0 reading "SIM".
    struct Item {
        std::optional<qint64> key;
        bool marked = false;
        std::optional<qint64> item, subitem;
        QString ctrlInterno, serie, situacao, pnCliente, produto, serialCliente;
    };
    QList<Item> items;
    QList<std::optional<qint64>> markedKeys() const {
        QList<std::optional<qint64>> out;
        for (const Item& i : items)
            if (i.marked) out << i.key;
        return out;
    }

    // What the writers leave: the last unit written and, in a release, the unit's service class
    // and the repair position of its outsourced-repair row (RMR type 3); the central stock
    // entry of a release at stock.
    std::optional<qint64> os, ccsp;
    int srep = 0;
    std::optional<qint64> idEstq;

    // The step code as the rules take it (0 for none), and the RMR type (0 for none).
    int stepCode() const { return pke && *pke >= INT_MIN && *pke <= INT_MAX ? int(*pke) : 0; }
    int typeCode() const { return tipoRmr && *tipoRmr >= INT_MIN && *tipoRmr <= INT_MAX ? int(*tipoRmr) : 0; }
};

// The record's labels and boxes: each control's name, its field and what it is (the step
// kit's table, the only place that names them).
const step::Fields<RmrRecord>& rmrLabels();

namespace rmr {

// The record from the screen: every control of the table by `read` (its text by name), and
// the item grid's rows, cell by cell as the grid shows them (a type 8 RMR: its fiscal
// document's lines); the first text that does not read refuses it, naming the value (an item's
// key only when the item is marked: an unmarked row goes nowhere).
step::Result<RmrRecord> taken(const std::function<QString(const QString&)>& read, const QList<QStringList>& rows);
// A text as the control of that name shows it, into its field; refused the same way.
step::Result<> take(RmrRecord& r, const QString& name, const QString& text);
// What the control of that name shows of the record.
QString shown(const RmrRecord& r, const QString& name);

} // namespace rmr
