#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The tax frames of the NF-e item annex by situation code (ICMS, IPI, PIS, COFINS): what each
// tax's tab hides first, then the rules tested in order on the code its loader wrote, each
// showing (or hiding) its frames and caption/value pairs. A later rule may hide what an earlier
// one showed. Codes compare as exact texts.
namespace itemtax {

// A caption of a tax's caption array (LBLMICMS(n) is the label "LBLMICMS_n") with the value
// labels shown and hidden with it.
struct Pair {
    QString array;
    int index;
    QString caption;
    QStringList values;
    QStringList alsoHidden;   // hidden with the pair, never shown by it
    QString name() const { return array + QLatin1Char('_') + QString::number(index); }
};

// What a rule sees of the item.
struct Item {
    QString code;         // the situation code's label
    QString name;         // LBLNOME_CSTICMS
    QString relief;       // LBLMOTIVO_DesonICMS
    bool fcp = false;     // FLAG_FCP "S"
};

struct Rule {
    QString id;                               // "R1" ...
    QStringList codes;                        // the codes it matches; empty: decided by `test` alone
    std::function<bool(const Item&)> test;    // a further test (or the whole one); empty: none
    QStringList show;                         // frames and labels made visible
    QList<int> pairs;                         // pairs of the tax's array made visible
    QStringList hide;                         // frames and labels hidden
};

struct Tax {
    QString name;           // "ICMS", "IPI", "PIS", "COFINS"
    int tab;                // page of TABTRIBUTOS
    QString codeLabel;      // LBLCST_ICMS ...
    QString codeFrame;      // FRACST_ICMS ...: shown with the tab
    QString mainFrame;      // FRAICMS ...: hidden first
    QList<int> hiddenPairs; // pairs hidden first
    QStringList hidden;     // frames and labels hidden first
    QList<Rule> rules;
};

const QList<Pair>& pairs();
const Pair* pair(const QString& array, int index);
const QList<Tax>& taxes();
const Tax& tax(const QString& name);
// Whether a rule holds for an item.
bool holds(const Rule& r, const Item& item);

} // namespace itemtax
