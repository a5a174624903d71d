#include "protocols/rmr/RmrSteps.h"

#include <QSet>
#include <vector>

namespace rmr {

namespace {

using D = Step::Dispatch;

const QHash<int, int> kLaboratory = {{1, 49}, {3, 47}, {7, 36}, {9, 40}};
const QHash<int, int> kStock = {{8, 38}, {4, 41}, {12, 41}, {11, 38}};
const QHash<int, int> kQuality = {{2, 48}, {3, 46}, {5, 37}, {14, 37}, {15, 37}, {4, 42}, {12, 42}};
const QHash<int, int> kProduction = {{1, 49}, {7, 36}, {9, 40}};

Step send(const char* pke, const char* flag, const char* department, const char* destination, const QHash<int, int>& items) {
    Step s;
    s.pke = QString::fromLatin1(pke);
    s.typeFlag = QString::fromLatin1(flag);
    s.department = QString::fromLatin1(department);
    s.destination = QString::fromLatin1(destination);
    s.itemStatus = items;
    return s;
}

Step onDispatch(const char* pke, int status, D kind, bool readOnly, int tab) {
    Step s;
    s.pke = QString::fromLatin1(pke);
    s.dispatches = true;
    s.listStatus = status;
    s.dispatch = kind;
    s.readOnlyDispatch = readOnly;
    s.currentTab = tab;
    return s;
}

const QHash<QString, Step>& steps() {
    static const QHash<QString, Step> table = [] {
        std::vector<Step> rows = {
            send("176", "LABO", "", "10", kLaboratory),
            send("177", "ESTQ", "", "3", kStock),
            send("178", "VELDO", "14", "4", kQuality),
            send("179", "GARVO", "15", "2", kProduction),
            send("180", "FERR", "", "11", kProduction),
            onDispatch("182", 30, D::TakeBack, false, 5),
            onDispatch("185", 300, D::Release, true, 4),
            onDispatch("186", 200, D::Release, true, 4),
            onDispatch("187", 299, D::Release, true, 4),
            onDispatch("189", 421, D::Release, true, 4),
            onDispatch("190", 110, D::Release, false, 4),
            onDispatch("9410", 200, D::ReadOnly, true, 3),
        };
        // The cover print and the protocol's reprint open the RMR as it is: no dispatch preset.
        for (const char* pke : {"181", "9411"}) {
            Step s;
            s.pke = QString::fromLatin1(pke);
            s.dispatch = D::None;
            rows.push_back(s);
        }
        QHash<QString, Step> t;
        for (const Step& s : rows) t.insert(s.pke, s);
        return t;
    }();
    return table;
}

} // namespace

const Procedure* procedure(const QString& prc) {
    static const QHash<QString, Procedure> table = {
        {kReceiving, {kReceiving, QString(), QString(), true}},
        {QStringLiteral("97502"), {QStringLiteral("97502"), QStringLiteral("GARVO"), QString(), false}},
        {QStringLiteral("97503"), {QStringLiteral("97503"), QStringLiteral("ESTQ"), QString(), false}},
        {QStringLiteral("97504"), {QStringLiteral("97504"), QStringLiteral("VELDO"), QString(), false}},
        {QStringLiteral("97505"), {QStringLiteral("97505"), QStringLiteral("LABO"), QStringLiteral("4"), false}},
        {QStringLiteral("97506"), {QStringLiteral("97506"), QStringLiteral("FERR"), QString(), false}},
    };
    const auto it = table.constFind(prc);
    return it == table.constEnd() ? nullptr : &*it;
}

const Step& step(const QString& pke) {
    static const Step other;
    const auto it = steps().constFind(pke);
    return it == steps().constEnd() ? other : *it;
}

bool stockUnitType(const QString& type) {
    return type == QLatin1String("5") || type == QLatin1String("8") || type == QLatin1String("12");
}

bool stockTabType(const QString& type) {
    static const QSet<QString> types = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8"),
                                        QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("15")};
    return types.contains(type);
}

} // namespace rmr
