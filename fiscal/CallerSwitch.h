#pragma once
#include "fiscal/DocumentKeys.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ui { class Form; }
namespace viewer { struct HandOver; struct Member; }

// The caller switch of the NF-e detail screens (item annex, transport annex, party detail):
// the caller context the screen received, compared exactly, names its opener and which fields
// of the opener's document it takes (its typed key); a context no row names copies nothing and
// the screen opens empty.
namespace callerswitch {

// The document a screen shows, read from its labels, as it hands it to a detail screen.
fiscalkeys::Document detailOf(const ui::Form& opener);

struct Row {
    QString screen;          // the screen the row serves
    QString context;         // compared exactly, letter case and blanks included
    QString opener;          // the form that opens it with this context
    unsigned copied = 0;     // the fields taken from the hand-over (fiscalkeys::Document::Field)
    QStringList shown;       // labels shown once copied
    QStringList hidden;      // labels hidden
    QString caption;         // LBLmNFVXML's caption; empty: the design's
    bool ownCompany = false; // LBLCRS is the signed-in company's party code, LBLIDtRS "10"
    // The document's number shown with this many digits, leading zeros: nine under the
    // annexes' mask, six as the viewers show it; 0 as the number is.
    int digits = 0;
};

const QList<Row>& rows();
// The row of a screen for a context; nullptr when none.
const Row* find(const QString& screen, const QString& context);
// Writes the fields of the hand-over's key into the screen as its row says
// (IDENTIFICAR_OUTROFORMULARIO); false, touching nothing, when no row names the context.
bool apply(ui::Form* screen, const QString& screenName, const QString& context, const viewer::HandOver& h);
// A detail screen's member: its names, the opener's numbers across its banner (shown only where
// the switch copies them) and the switch as its way of taking keys; `fullScreen` false: the load
// leaves the window where it is.
viewer::Member member(const QString& screenName, const QString& title, int formCode, const QString& caption, bool fullScreen = true);
// A document number with `width` digits, leading zeros; empty or not a number: as it is.
QString padded(const QString& number, int width);

} // namespace callerswitch
