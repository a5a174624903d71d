#include "platform/ExcelExport.h"
#include "platform/FlexGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>
#include <xlsxwriter.h>

namespace ui {
namespace {

QString cellText(const QString& t) {
    if (t.size() == 1 && t.at(0).unicode() == 252) return QStringLiteral("Sim");
    if (t.size() == 1 && t.at(0).unicode() == 253) return QStringLiteral("Cancelado");
    return t;
}

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

} // namespace

bool writeGridXlsx(const FlexGrid& grid, const QString& path, const QString& title, const QString& legend, QString* error) {
    if (grid.Rows() <= 1) return fail(error, QStringLiteral("grade sem linhas de dados"));
    std::vector<int> cols;   // grid columns that reach the sheet, in order
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) != 0) cols.push_back(c);
    if (cols.empty()) return fail(error, QStringLiteral("grade sem colunas visíveis"));

    const QString tmp = QDir::tempPath();
    const QByteArray tmpDir = tmp.toUtf8();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmpDir.constData());
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    lxw_workbook* wb = workbook_new_opt(file.constData(), &options);
    if (!wb) return fail(error, QStringLiteral("não foi possível criar ") + path);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* titleFormat = workbook_add_format(wb);
    format_set_font_name(titleFormat, "Verdana");
    format_set_bold(titleFormat);

    QString why;
    auto check = [&](lxw_error e, const char* what) {
        if (e != LXW_NO_ERROR && why.isEmpty())
            why = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(lxw_strerror(e)));
    };
    auto writeText = [&](lxw_row_t r, lxw_col_t c, const QString& text, lxw_format* f) {
        if (text.size() > 32767) {
            if (why.isEmpty()) why = QStringLiteral("texto longo demais na linha %1").arg(r + 1);
            return;
        }
        check(worksheet_write_string(ws, r, c, text.toUtf8().constData(), f), "célula");
    };

    for (size_t i = 0; i < cols.size(); ++i) {
        const int tw = grid.ColWidth(cols[i]);
        const double chars = (tw < 0 ? FlexGrid::kDefaultColWidth : tw) / 15.0 / 7.0;
        check(worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), std::max(chars, 2.0), nullptr), "largura");
    }
    if (!title.isEmpty()) writeText(0, 1, title, titleFormat);

    // The grid region gets the look of an automatic table format: a bold,
    // filled header row with filters, thin borders, banded rows. Tables proper
    // are not available when rows are streamed.
    lxw_format* head = workbook_add_format(wb);
    format_set_bold(head);
    format_set_font_color(head, LXW_COLOR_WHITE);
    format_set_bg_color(head, 0x4F81BD);
    format_set_border(head, LXW_BORDER_THIN);
    lxw_format* band[2] = {workbook_add_format(wb), workbook_add_format(wb)};
    for (lxw_format* f : band) format_set_border(f, LXW_BORDER_THIN);
    format_set_bg_color(band[0], 0xDCE6F1);
    format_set_bg_color(band[1], 0xFFFFFF);

    const int rows = grid.Rows();
    for (int r = 0; r < rows && why.isEmpty(); ++r) {
        lxw_format* f = r == 0 ? head : band[r % 2];
        for (size_t i = 0; i < cols.size(); ++i) {
            const lxw_row_t sr = lxw_row_t(2 + r);
            const lxw_col_t sc = lxw_col_t(i);
            const QString& t = grid.ColWidth(cols[i]) > 0 ? grid.cell(r, cols[i]) : QString();
            if (t.isEmpty()) check(worksheet_write_blank(ws, sr, sc, f), "célula");
            else writeText(sr, sc, cellText(t), f);
        }
    }
    check(worksheet_autofilter(ws, 2, 0, lxw_row_t(2 + rows - 1), lxw_col_t(cols.size() - 1)), "filtro");
    if (!legend.isEmpty()) writeText(lxw_row_t(rows + 3), 0, legend, nullptr);

    const lxw_error closed = workbook_close(wb);
    if (!why.isEmpty()) {
        QFile::remove(path);
        return fail(error, why);
    }
    if (closed != LXW_NO_ERROR) {
        QFile::remove(path);
        return fail(error, QStringLiteral("gravação de %1: %2").arg(path, QString::fromUtf8(lxw_strerror(closed))));
    }
    return true;
}

} // namespace ui
