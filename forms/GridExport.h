#pragma once
#include <QString>

namespace ui { class FlexGrid; }

// Exports a result grid to a new workbook and opens it for the user in the desktop's spreadsheet
// program, where there is one: the title in B1, the grid (headers first) from row 3, hidden
// columns left out, the legend two rows below the table. The user is told the workbook's full
// path, and a failure. A grid with only its header row exports nothing. Returns true when the
// workbook was written.
bool modExportaGridExcel(const ui::FlexGrid& grid, const QString& title, const QString& legend = QString());

// Folder the workbooks go to: $TESRON_EXPORT_DIR, else the user's documents folder
// ("VANTORIS" under it; the temporary folder under the scripted seam).
QString exportFolder();

extern const QString kExportFailed;
extern const QString kExportSaved;       // followed by the workbook's path
extern const QString kExportNotOpened;   // after the path, when no program opened it
