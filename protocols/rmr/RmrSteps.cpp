/*
 * Holds the fixed tables that describe step codes and procedures, and answers lookups in them. One
 * builder fills the rows of steps that send whole RMRs, another those of steps that work on
 * existing dispatches; what they do not set keeps the defaults of Step. The tables are static and
 * built on first use, so the references and pointers handed out stay valid. An unknown step gets a
 * default row, whereas an unknown procedure gets a null pointer that callers have to test.
 */
#include "protocols/rmr/RmrSteps.h"

#include <QSet>
#include <vector>

namespace rmr {

namespace {

using D = Step::Dispatch;

// These maps go from RMR type to item status and differ by step: type 4 is sent with 41 from stock
// but with 42 from quality. A type left out has no entry.
const QHash<int, int> kLaboratory = {{1, 49}, {3, 47}, {7, 36}, {9, 40}};
const QHash<int, int> kStock = {{8, 38}, {4, 41}, {12, 41}, {11, 38}};
const QHash<int, int> kQuality = {{2, 48}, {3, 46}, {5, 37}, {14, 37}, {15, 37}, {4, 42}, {12, 42}};
const QHash<int, int> kProduction = {{1, 49}, {7, 36}, {9, 40}};

// Leaves `dispatches` false, the kind at Send and the tab at 3, which are the defaults.
Step send(int pke, const char* flag, std::optional<qint64> department, qint64 destination, const QHash<int, int>& items) {
    Step s;
    s.pke = pke;
    s.typeFlag = QString::fromLatin1(flag);
    s.department = department;
    s.destination = destination;
    s.itemStatus = items;
    return s;
}

// Sets no type flag, department, destination or item status, as those belong to the send steps.
Step onDispatch(int pke, int status, D kind, bool readOnly, int tab) {
    Step s;
    s.pke = pke;
    s.dispatches = true;
    s.listStatus = status;
    s.dispatch = kind;
    s.readOnlyDispatch = readOnly;
    s.currentTab = tab;
    return s;
}

const QHash<int, Step>& steps() {
    static const QHash<int, Step> table = [] {
        const std::optional<qint64> none;
        std::vector<Step> rows = {
            send(176, "LABO", none, 10, kLaboratory),
            send(177, "ESTQ", none, 3, kStock),
            send(178, "VELDO", 14, 4, kQuality),
            send(179, "GARVO", 15, 2, kProduction),
            send(180, "FERR", none, 11, kProduction),
            onDispatch(182, 30, D::TakeBack, false, 5),
            onDispatch(185, 300, D::Release, true, 4),
            onDispatch(186, 200, D::Release, true, 4),
            onDispatch(187, 299, D::Release, true, 4),
            onDispatch(189, 421, D::Release, true, 4),
            onDispatch(190, 110, D::Release, false, 4),
            onDispatch(9410, 200, D::ReadOnly, true, 3),
            // The reversal of a release: the released dispatches, the justification in front.
            onDispatch(9407, 999, D::Reversal, true, 6),
        };
        // The cover print and the protocol's reprint open the RMR as it is: no dispatch preset.
        for (int pke : {181, 9411}) {
            // Without rows of their own these codes would get the default row, whose dispatch kind
            // is Send.
            Step s;
            s.pke = pke;
            s.dispatch = D::None;
            rows.push_back(s);
        }
        QHash<int, Step> t;
        // Keyed by step code, so a second row with the same code would silently replace the first.
        for (const Step& s : rows) t.insert(s.pke, s);
        return t;
    }();
    return table;
}

} // namespace

const Procedure* procedure(Proc prc) {
    static const QHash<int, Procedure> table = [] {
        QHash<int, Procedure> t;
        for (const Procedure& p : {Procedure{Proc::Recebimento, QString(), std::nullopt, true},
                                   Procedure{Proc::Producao, QStringLiteral("GARVO"), std::nullopt, false},
                                   Procedure{Proc::Estoque, QStringLiteral("ESTQ"), std::nullopt, false},
                                   Procedure{Proc::Qualidade, QStringLiteral("VELDO"), std::nullopt, false},
                                   Procedure{Proc::Laboratorio, QStringLiteral("LABO"), 4, false},
                                   Procedure{Proc::Ferramentaria, QStringLiteral("FERR"), std::nullopt, false}})
            t.insert(int(p.prc), p);
        return t;
    }();
    // None, Estorno and Detalhe have no entry and answer null, like any unlisted number.
    const auto it = table.constFind(int(prc));
    return it == table.constEnd() ? nullptr : &*it;
}

const Step& step(int pke) {
    // The fallback row carries pke 0, not the code asked for.
    static const Step other;
    const auto it = steps().constFind(pke);
    return it == steps().constEnd() ? other : *it;
}

// An empty optional equals no number, so a record without a type answers false.
bool stockUnitType(std::optional<qint64> type) { return type == 5 || type == 8 || type == 12; }

bool stockTabType(std::optional<qint64> type) {
    static const QSet<qint64> types = {4, 5, 6, 8, 11, 12, 14, 15};
    return type && types.contains(*type);
}

} // namespace rmr
