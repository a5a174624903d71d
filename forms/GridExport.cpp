#include "forms/GridExport.h"
#include "platform/ExcelExport.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

const QString kExportFailed = QStringLiteral("NÃO FOI POSSIVEL EXPORTAR OS DADOS PARA O EXCEL ,A PLANILHA NÃO FOI GERADA");
const QString kExportSaved = QStringLiteral("A PLANILHA FOI GRAVADA NO ARQUIVO ");
const QString kExportNotOpened = QStringLiteral(" - NENHUM PROGRAMA DE PLANILHAS DESTA ESTAÇÃO PODE ABRI-LA");

namespace {
const QString kTitle = QStringLiteral("Exportar para o Excel");
}

QString exportFolder() {
    const QString env = qEnvironmentVariable("TESRON_EXPORT_DIR");
    if (!env.isEmpty()) return env;
    // The workbook stays where the user can find it again after closing the spreadsheet.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ui::seam().isScripted()) {
        // A scripted run's workbooks go with it, never left behind in the shared temporary folder.
        static const QTemporaryDir scratch;
        if (scratch.isValid()) return scratch.path();
    }
    if (ui::seam().isScripted() || docs.isEmpty()) return QDir::tempPath();
    return QDir(docs).filePath(QStringLiteral("VANTORIS"));
}

bool modExportaGridExcel(const ui::FlexGrid& grid, const QString& title, const QString& legend) {
    if (grid.Rows() <= 1) return false;   // only the header row: nothing to export
    QString name = title;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    if (name.isEmpty()) name = QStringLiteral("GRID");
    QDir().mkpath(exportFolder());
    const QString path = QDir(exportFolder()).filePath(
        name.left(40) + QStringLiteral("_") + ui::Now().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz")) + QStringLiteral(".xlsx"));
    QString why;
    if (!ui::writeGridXlsx(grid, path, title, legend, &why)) {
        ui::MsgBox(kExportFailed, ui::vbOKOnly | ui::vbExclamation, kTitle);
        return false;
    }
    // Shown in the desktop's spreadsheet program where there is one; where it was saved is told either way.
    const bool shown = ui::seam().openFile(path);
    ui::MsgBox(kExportSaved + QDir::toNativeSeparators(path) + (shown ? QString() : kExportNotOpened),
               ui::vbOKOnly | (shown ? ui::vbInformation : ui::vbExclamation), kTitle);
    return true;
}
