#pragma once
#include "common/step/Record.h"
#include "common/step/Result.h"
#include "protocols/StepWrites.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace rme {

// The department that opened the screen, by its procedure code (LBLPRC). A code outside the
// list keeps its number: it is one of "any other opener".
enum class Dept : int {
    None = 0,
    Producao = 97601,
    Embalagem = 97602,
    Expedicao = 97603,
    Estoque = 97604,
    Qualidade = 97605,
    Laboratorio = 97606,
    Ferramentaria = 97607,
    Outro = 97699,
    Detalhe = 97902,
};

// How far the user came on the screen (LBLPROCESSO: INICIAR, INFORMAR, SEL, CONCLUIR, CONFIRMAR,
// ENVIAR, ESTORNAR), and the phases a step runs its status rules in (AT.ESPECIFICO, ENCERRAR,
// AT.ESTOQUE): the protocol screens' states. The state's name as the screen shows it, and the
// state of a name (None for one it has not).
using State = stepwrite::State;
inline QString nameOf(State s) { return stepwrite::stateName(s); }
inline State stateNamed(const QString& name) { return stepwrite::stateNamed(name); }

// The kind of unit an item or a unit row names (its CTRL): a service order, a stock unit.
enum class UnitKind { None, Os, Product };
UnitKind unitKind(const QString& ctrl);
QString ctrlOf(UnitKind k);   // as the CTRL column holds it; empty for none

// How a refused RME is handled where it comes back (CMBRECUSA).
enum class Recusa { Other, ReceberNaoConforme, ReenviarOk };

// The passage positions (SIT_RPP of ztr_protocolo_passagem_posicao) the dispatch flags follow.
enum class Passage : qint64 { Released = 1, NotConforming = 2, ToRelease = 3 };

} // namespace rme

// Everything a step of the internal dispatch screen hands to the code that records it: the
// department and step, the RME with its choices and stage entries, the facts of the RME shown
// and its items. The screen takes a fresh value for each action from its controls through
// rmeLabels() (rme::taken), so nothing of an earlier RME reaches the next one; the writers put
// their results (the new number, the new status, a stock entry's key) into it and the screen
// shows them back through the same table.
//
// Codes, keys and counts are numbers (none: an empty label); texts are what the user typed or
// chose and what the registers hold as texts (names, marks "S", situations "OK").
struct RmeStep {
    // Department, step and state; the signed-in user (none when nobody is).
    rme::Dept prc = rme::Dept::None;
    std::optional<qint64> pke;
    rme::State state = rme::State::None;
    std::optional<qint64> user;

    // The RME: its number (none while a new one is prepared, `fresh`), its status as shown and
    // the status the step's rules give.
    std::optional<qint64> rme;
    bool fresh = false;
    std::optional<qint64> spk, spkNew;
    // Its type, route, dispatch and delivery kinds, destination, department and sector.
    std::optional<qint64> tipoRme, tipoPss, tipoEnvio, tipoEntrega, destino, depto, setor;
    std::optional<qint64> quantity;   // the item grid's quantity total
    QString obsEnvio;

    // Stage entries: passage receipt and hand-on, release at the destination, refusal, each
    // with its position code; the refusal handling as chosen.
    std::optional<qint64> sitRpp, sitLdp, sitRncp, motivoRecusa;
    QString obsRpp, obsEpp, obsLdp;
    QString recusa, obsRncp;
    // The decisions the stage row held when the RME was shown: a release or refusal another
    // workstation recorded since then makes this one's step moved, not a second decision.
    bool releasedWhenShown = false, refusedWhenShown = false;

    // Facts of the RME shown that the status rules read, as the registers mark them.
    QString rstrRi, gar, sitItem;

    // Reversal: reason code and justification.
    std::optional<qint64> motivoEstorno;
    QString justificativa;

    // The party chosen in the search panel (stored by a stock entry) and its class.
    std::optional<qint64> partyKind, party, partyClass;
    // The key of the central stock entry a release made.
    std::optional<qint64> idEstq;

    // The items of a new RME: the rows of GRIDRELDADOS under its header, typed.
    struct Item {
        rme::UnitKind kind = rme::UnitKind::None;   // column 6: "OS" or "IDPROD"
        std::optional<qint64> key;                   // 7: the unit's key
        std::optional<qint64> count;                 // 5: the quantity; none counts 1
        std::optional<qint64> product;               // 14: the product key
        QString partNumber, serial, controlLabel;   // 4, 8, 9
    };
    QList<Item> items;
    static constexpr int kKind = 6, kKey = 7, kPartNumber = 4, kQuantity = 5, kSerial = 8, kControlLabel = 9, kProduct = 14;

    // The step code as the rules take it (0 for none).
    int stepCode() const { return pke ? int(*pke) : 0; }
    // The marks the status rules and writers compare, named here once.
    bool restricted() const { return rstrRi == QLatin1String("S"); }
    bool warranty() const { return gar == QLatin1String("S"); }
    bool firstItemOk() const { return sitItem == QLatin1String("OK"); }
    // The passage position chosen: released (packaging's step 212) or to be released (213).
    bool passageReleased() const { return sitRpp == qint64(rme::Passage::Released); }
    bool passageToRelease() const { return sitRpp == qint64(rme::Passage::ToRelease); }
    rme::Recusa refusalHandling() const;
};

// The record's labels and boxes: each control's name, its field and what it is (the step
// kit's table, the only place that names them).
const step::Fields<RmeStep>& rmeLabels();

namespace rme {

// A text as the control of that name shows it, into its field: refused, naming the value, for
// a text that does not read as the field's kind (the field keeps what it held).
step::Result<> take(RmeStep& s, const QString& name, const QString& text);
// One row of the item grid, cell by cell (item n, for the refusal).
step::Result<RmeStep::Item> itemOf(const QStringList& cells, int n);
// The record from the screen: every control of the table by `read` (its text by name) and, for
// a new RME, the item grid's rows (an RME shown records the units of its own rows); the first
// text that does not read refuses it.
step::Result<RmeStep> taken(const std::function<QString(const QString&)>& read, const QList<QStringList>& rows);

// Whether the step starts a new RME (LBLRME reads "Novo").
inline bool isNew(const RmeStep& s) { return s.fresh; }

} // namespace rme
