#pragma once
#include <QList>
#include <QString>

namespace protocol_sheet { struct Sheet; }
namespace viewer { class RecordScreen; }

// The printed sheets of the NF-e viewers and the print commands of their buttons. A sheet reads
// the viewer's labels and grids as the viewer filled them; the products report and the FFD sheet
// run no statement, the FAEF sheet (NfeBookSheet) its three by the document's key; none writes.
namespace nfesheets {

// A print button of a viewer: the dialog or none, the sheet it runs once per copy and the message
// after printing. The button's click and the sheet trap under the viewer's catalogue rows.
struct Command {
    QString viewer, button;
    bool dialog = true;
    QString sheet;
    QString message;
};
const QList<Command>& commands();
// The command of a viewer's button; nullptr when the button has none (it rests).
const Command* command(const QString& viewer, const QString& button);

// The products report of the units or items behind the document, one variant per viewer, read
// from its grid GRIDRELDADOS. The CT-e and correction-letter viewers add rows of their own.
// Throws when the viewer has no variant.
const protocol_sheet::Sheet& productsReport(const QString& viewer);
// The FFD fiscal-document sheet of each viewer, from GRIDPEDIDO (the outgoing one also from GRIDPAGAMENTO).
const protocol_sheet::Sheet& ffd(const QString& viewer);

// Runs the button's command on the viewer: without the document's key nothing; the dialog when
// the command has one (Cancel: nothing printed, nothing said); the sheet once per copy, each its
// own job numbered from page 1; the message once, and only when a job was sent.
void press(viewer::RecordScreen* v, const QString& button);

} // namespace nfesheets
