#pragma once
// What the internal dispatch screen does for each department and step, as data: the
// department of a caller context, the department buttons, the queue or list a step offers,
// the presets of a new RME, the lists each state fills, the status each list waits for and
// what a click on the result grid does. Every function takes the department, the step code
// and the codes the screen holds as values and answers by value; the screen only carries out
// the answer.
#include "protocols/rme/RmeStep.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace rme {

// The step the detail mode goes to by itself.
inline constexpr int kStepDetalhe = 5310;

// The department of a caller context, compared exactly; any other opener (97699) when none matches.
Dept procedureOf(const QString& context);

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
// By RME type, when the type has fixed texts (6 and 25).
std::optional<Route> routeOfType(std::optional<qint64> idtRme);
// By department and step when an RME is shown.
std::optional<Route> routeOfShownStep(Dept prc, int pke);
// By department and step when the destination department is chosen.
std::optional<Route> routeOfDepartment(Dept prc, int pke);

// What a step offers once chosen (state "INFORMAR").
enum class Loader { None, Queue, Units, StockUnits };
struct StepOffer {
    Loader loader = Loader::None;
    std::optional<qint64> idtRme;   // preset type code; none keeps the current one
    bool showTypeText = false;   // CMBTIPO_RME shows the type's text (of the preset or the current code)
    QString typeText;        // a fixed text for CMBTIPO_RME instead of the looked-up one
    QString help;            // the help line, when the step has its own
};
bool isQueueStep(int pke);
StepOffer offerOf(Dept prc, int pke);

// The presets of a new RME built from the marked units (state "CONFIRMAR").
enum class ItemCopy { None, StockUnits, ServiceUnits };
struct NewRme {
    std::optional<qint64> idtRme;    // none: no type preset
    QString typeText;
    std::optional<qint64> idtPss;    // none: no protocol preset
    QString protocolText;
    bool typeLabelFromList = false;  // LBLTIPO_RME takes the list's text
    std::optional<qint64> dPss;      // destination code; none keeps the current one
    ItemCopy items = ItemCopy::None;
};
NewRme newRmeOf(Dept prc, int pke);

// The RME types a step may use (state "INFORMAR").
struct TypeList {
    enum Kind { Keep, ByDestination, ByFlag, ByPassage } kind = Keep;
    QString keyColumn, key;    // the column and value the types are read by
    QString destination;       // ByFlag: DESTINO as well
};
TypeList typeListOf(Dept prc, int pke);
// Quality control and the laboratory list the sectors of department 4 as the query filter.
bool listsQuerySectors(Dept prc);

// The one list an RME state loads ("CONFIRMAR", "SEL").
enum class StageList { DestinationPosition, PassagePosition, RefusalSituation, ReversalReasons, DeliveryAndDispatch };
StageList stageListOf(Dept prc, int pke);

// The status the RME queue of a department and step waits for; none: every active RME.
std::optional<int> queueStatusOf(Dept prc, int pke);
// The position status the service-order units of a department, step and type must hold.
std::optional<int> unitStatusOf(Dept prc, int pke, std::optional<qint64> idtRme);
// The audited stock units of a quality-control step: the table they come from and their status.
struct StockUnits {
    enum Source { None, Inspection, OrderLinks } source = None;
    std::optional<int> spk;
};
StockUnits stockUnitsOf(int pke);

// What a click on a data row of the result grid does.
enum class Click { Nothing, Open, Mark, NumberOnly };
// `stepText` is the step's name as the step list shows it: one step is known by its name only.
Click clickOf(Dept prc, int pke, const QString& stepText);

// What a chosen destination does to the department choice.
struct DestinationEffect {
    bool disableDepartment = false;
    std::optional<int> presetDepartment;
    bool emptyChoice = false;
    bool enableSector = false;
};
DestinationEffect destinationEffectOf(Dept prc, int pke, std::optional<qint64> dPss);


// How an RME state lays out the tabs of an RME shown, by department and step.
struct ShownTabs {
    bool destination = false;        // tab 6, the release stamp signed now
    bool passageBoth = false;        // tab 5 with both inner tabs, frames disabled
    bool passageReceipt = false;     // tab 5, inner tab 0 enabled, receipt stamp signed now
    bool passageHandOn = false;      // tab 5, inner tab 1 enabled, hand-on stamp signed now
};
ShownTabs shownTabsOf(Dept prc, int pke);

} // namespace rme
