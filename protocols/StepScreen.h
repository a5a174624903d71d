#pragma once
#include "forms/Frame.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui { class FlexGrid; }

// How a protocol screen hands its step the record: what each control of the record's table
// holds, and the item grid's rows.
namespace stepscreen {

// The text of the control of that name as the record's table reads it: the frame keeps its
// procedure, step, state and status labels itself; a text box or a combo gives its text; any
// other name is a label of the screen (`caption`).
QString controlText(const FormFrame& form, const QString& name, const std::function<QString(const QString&)>& caption);

// The grid's rows below its header, cell by cell as it shows them.
QList<QStringList> gridRows(const ui::FlexGrid* grid);

} // namespace stepscreen
