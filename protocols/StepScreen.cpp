/*
 * Reads a form's controls and its item grid into plain strings, changing neither.
 */
#include "protocols/StepScreen.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"

namespace stepscreen {

QString controlText(const FormFrame& form, const QString& name, const std::function<QString(const QString&)>& caption) {
    if (name == QLatin1String("LBLPRC")) return form.LBLPRC->Caption();
    if (name == QLatin1String("LBLPKE")) return form.LBLPKE->Caption();
    // Comes from the frame's state, not from a label's caption.
    if (name == QLatin1String("LBLPROCESSO")) return form.state();
    if (name == QLatin1String("LBLSPK")) return form.LBLSPK->Caption();
    if (name == QLatin1String("LBLSPK_NEW")) return form.LBLSPK_NEW->Caption();
    // The prefix alone decides the control type asked for, so a control's name must match its
    // kind.
    if (name.startsWith(QLatin1String("TXT"))) return form.control<ui::TextBox>(name)->text();
    if (name.startsWith(QLatin1String("CMB"))) return form.control<ui::ComboBox>(name)->Text();
    return caption(name);
}

QList<QStringList> gridRows(const ui::FlexGrid* grid) {
    QList<QStringList> rows;
    // Row 0 is the header; a grid holding nothing else gives an empty list.
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c) cells << grid->TextMatrix(r, c);
        rows << cells;
    }
    return rows;
}

} // namespace stepscreen
