#pragma once
#include <QString>

namespace ui { class FlexGrid; }

// Exports a result grid to a new workbook and opens it for the user: the title in B1,
// the grid (headers first) from row 3, hidden columns left out, the legend two rows
// below the table. A grid with only its header row exports nothing. A failure is told
// to the user. Returns true when the workbook was written and opened.
bool modExportaGridExcel(const ui::FlexGrid& grid, const QString& title, const QString& legend = QString());

// Folder the workbooks go to: $TESRON_EXPORT_DIR, else the user's documents folder
// ("VANTORIS" under it; the temporary folder under the scripted seam).
QString exportFolder();

extern const QString kExportFailed;
extern const QString kExportNotOpened;
