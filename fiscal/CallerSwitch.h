#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace ui { class Form; }
namespace viewer { struct HandOver; struct Member; }

// The caller switch of the NF-e detail screens (item annex, transport annex, party detail):
// the caller context the screen received, compared exactly, names its opener and which of the
// opener's labels it hands over (the keys of its typed hand-over); a context no row names
// copies nothing and the screen opens empty.
namespace callerswitch {

struct Row {
    QString screen;          // the screen the row serves
    QString context;         // compared exactly, letter case and blanks included
    QString opener;          // the form that opens it with this context
    QStringList copied;      // labels taken from the hand-over, in this order
    QStringList shown;       // labels shown once copied
    QStringList hidden;      // labels hidden
    QString caption;         // LBLmNFVXML's caption; empty: the design's
    bool ownCompany = false; // LBLCRS is the signed-in company's party code, LBLIDtRS "10"
    bool nineDigits = false; // LBLNR_DF rewritten with the mask "000000000"
};

const QList<Row>& rows();
// The row of a screen for a context; nullptr when none.
const Row* find(const QString& screen, const QString& context);
// Copies the hand-over's labels into the screen as its row says (IDENTIFICAR_OUTROFORMULARIO);
// false, touching nothing, when no row names the context.
bool apply(ui::Form* screen, const QString& screenName, const QString& context, const viewer::HandOver& h);
// A detail screen's member: its names and procedures' error codes, the opener's numbers across
// its banner (shown only where the switch copies them) and the switch as its way of taking keys;
// `fullScreen` false: the load leaves the window where it is.
viewer::Member member(const QString& screenName, const QString& title, int formCode, const QString& caption,
                      const QList<std::pair<const char*, const char*>>& codes, bool fullScreen = true);
// A document number as nine digits with leading zeros; empty or not a number: as it is.
QString nineDigits(const QString& number);

} // namespace callerswitch
