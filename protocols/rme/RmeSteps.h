#pragma once
// What the internal dispatch screen does for each department and step, as data: the
// department of a caller context, the department buttons, the queue or list a step offers,
// the presets of a new RME, the lists each state fills, the status each list waits for and
// what a click on the result grid does. Every function takes the screen's label texts and
// answers by value; the screen only carries out the answer.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace rme {

// Procedure codes of the departments (LBLPRC).
inline const QString kProducao = QStringLiteral("97601");
inline const QString kEmbalagem = QStringLiteral("97602");
inline const QString kExpedicao = QStringLiteral("97603");
inline const QString kEstoque = QStringLiteral("97604");
inline const QString kQualidade = QStringLiteral("97605");
inline const QString kLaboratorio = QStringLiteral("97606");
inline const QString kFerramentaria = QStringLiteral("97607");
inline const QString kDetalhe = QStringLiteral("97902");
inline const QString kOutro = QStringLiteral("97699");

// The step the detail mode goes to by itself.
inline const QString kStepDetalhe = QStringLiteral("5310");

// The procedure code of a caller context, compared exactly; "97699" when none matches.
QString procedureOf(const QString& context);

// The six department buttons of production control, each with the step it chooses there.
struct DeptButton {
    QString name, caption;
    int step;
    bool shownAtStart;   // BTGARVO stays hidden
};
const QList<DeptButton>& departmentButtons();

// The department and sector texts of a route: issuer, passage, destination. A text left
// empty keeps what the label shows.
struct Route {
    QString issuer, passage, destination;
};
// By RME type, when the type has fixed texts ("6" and "25").
std::optional<Route> routeOfType(const QString& idtRme);
// By department and step when an RME is shown.
std::optional<Route> routeOfShownStep(const QString& prc, const QString& pke);
// By department and step when the destination department is chosen.
std::optional<Route> routeOfDepartment(const QString& prc, const QString& pke);

// What a step offers once chosen (state "INFORMAR").
enum class Loader { None, Queue, Units, StockUnits };
struct StepOffer {
    Loader loader = Loader::None;
    QString idtRme;          // preset type code; empty keeps the current one
    bool showTypeText = false;   // CMBTIPO_RME shows the type's text (of the preset or the current code)
    QString typeText;        // a fixed text for CMBTIPO_RME instead of the looked-up one
    QString help;            // the help line, when the step has its own
};
bool isQueueStep(const QString& pke);
StepOffer offerOf(const QString& prc, const QString& pke);

// The presets of a new RME built from the marked units (state "CONFIRMAR").
enum class ItemCopy { None, StockUnits, ServiceUnits };
struct NewRme {
    QString idtRme, typeText;        // empty: no type preset
    QString idtPss, protocolText;    // empty: no protocol preset
    bool typeLabelFromList = false;  // LBLTIPO_RME takes the list's text
    QString dPss;                    // destination code; empty keeps the current one
    ItemCopy items = ItemCopy::None;
};
NewRme newRmeOf(const QString& prc, const QString& pke);

// The RME types a step may use (state "INFORMAR").
struct TypeList {
    enum Kind { Keep, ByDestination, ByFlag, ByPassage } kind = Keep;
    QString keyColumn, key;    // the column and value the types are read by
    QString destination;       // ByFlag: DESTINO as well
};
TypeList typeListOf(const QString& prc, const QString& pke);
// Quality control and the laboratory list the sectors of department 4 as the query filter.
bool listsQuerySectors(const QString& prc);

// The one list an RME state loads ("CONFIRMAR", "SEL").
enum class StageList { DestinationPosition, PassagePosition, RefusalSituation, ReversalReasons, DeliveryAndDispatch };
StageList stageListOf(const QString& prc, const QString& pke);

// The status the RME queue of a department and step waits for; none: every active RME.
std::optional<int> queueStatusOf(const QString& prc, const QString& pke);
// The position status the service-order units of a department, step and type must hold.
std::optional<int> unitStatusOf(const QString& prc, const QString& pke, const QString& idtRme);
// The audited stock units of a quality-control step: the table they come from and their status.
struct StockUnits {
    enum Source { None, Inspection, OrderLinks } source = None;
    std::optional<int> spk;
};
StockUnits stockUnitsOf(const QString& pke);

// What a click on a data row of the result grid does.
enum class Click { Nothing, Open, Mark, NumberOnly };
Click clickOf(const QString& prc, const QString& pke, const QString& stepText);

// What a chosen destination does to the department choice.
struct DestinationEffect {
    bool disableDepartment = false;
    std::optional<int> presetDepartment;
    bool emptyChoice = false;
    bool enableSector = false;
};
DestinationEffect destinationEffectOf(const QString& prc, const QString& pke, const QString& dPss);


// How an RME state lays out the tabs of an RME shown, by department and step.
struct ShownTabs {
    bool destination = false;        // tab 6, the release stamp signed now
    bool passageBoth = false;        // tab 5 with both inner tabs, frames disabled
    bool passageReceipt = false;     // tab 5, inner tab 0 enabled, receipt stamp signed now
    bool passageHandOn = false;      // tab 5, inner tab 1 enabled, hand-on stamp signed now
};
ShownTabs shownTabsOf(const QString& prc, const QString& pke);

} // namespace rme
