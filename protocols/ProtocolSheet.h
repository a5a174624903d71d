#pragma once
#include "forms/SheetFrame.h"

#include <QList>
#include <QString>

namespace ui { class FlexGrid; }

// The printed protocols of the receipt (RMR) and internal-dispatch (RME) screens: every sheet
// is a row of the member table (sheet()) run by the frame of forms/SheetFrame.h.
namespace protocol_sheet {

// The company, user, working date and time every sheet may print.
Inputs commonInputs();

// The member of that name; every printout of both screens is one.
const Sheet& sheet(const QString& name);
const QList<Sheet>& sheets();

// The Code 39 stock label of one item row of the RME's grid (product code 2, name 3, product
// id 7, serial 8, internal control label 9) as one print job on the current printer.
void IMPRIMIR_ETIQUETA(const ui::FlexGrid& grid, qint64 row);

} // namespace protocol_sheet
