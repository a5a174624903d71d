#include "common/PendencyListing.h"
#include "common/Listing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"

namespace listing {

namespace {

const QString kEmptyDate = QStringLiteral("__/__/____");

void titleBlock(ui::Printer& p, const Member& m, const Controls& c) {
    p.setFontSize(18);
    p.setFontBold(true);
    const QString stars(129, QLatin1Char('*'));
    p.print(stars);
    if (m.fixedTitle.isEmpty()) p.print(ui::Tab(15), c.title);
    else p.print(m.fixedTitle);
    p.print(stars);
    if (!m.fixedTitle.isEmpty()) p.print();
    p.setFontSize(14);
    for (Echo e : m.echoes) {
        switch (e) {
        case Echo::Customer: p.print(QStringLiteral("RAZAO SOCIAL .:") + c.customer); break;
        case Echo::Product: p.print(QStringLiteral("PRODUTO .:") + c.productCode + QStringLiteral("-") + c.productName); break;
        case Echo::PartNumber: p.print(QStringLiteral("PN CLIENTE .:") + c.pnCliente); break;
        case Echo::Document: {
            QString line = QStringLiteral("NOTA FISCAL .:") + c.docNumber;
            if (!c.docDate.isEmpty() && c.docDate != kEmptyDate) line += QStringLiteral("-") + c.docDate;
            p.print(line);
            break;
        }
        }
    }
}

void filterLines(ui::Printer& p, const Member& m, const Controls& c) {
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    if (m.countLineOnly) {
        p.print(QString(290, QLatin1Char(' ')) + c.selected, ui::Semi);
        p.print();
        return;
    }
    QString period;
    if (c.periodMode == QLatin1String("PERIODO"))
        period = QStringLiteral("Filtro.: ") + c.dateField + QStringLiteral(" Periodo-Inicio ") + c.start + QStringLiteral(" Fin ") + c.end;
    else if (c.periodMode == QLatin1String("DIA/MES/ANO"))
        period = QStringLiteral("Filtro.: ") + c.dateField + QStringLiteral(" DIA/MES/ANO ") + c.date;
    else if (c.periodMode == QLatin1String("MES/ANO"))
        period = QStringLiteral("Filtro.: ") + c.dateField + QStringLiteral(" MES/ANO ") + c.date;
    if (!period.isEmpty()) p.print(QString(), period, ui::Semi);
    if (m.statusLine && !c.spk.isEmpty()) p.print(QStringLiteral("SPK .:") + c.statusText);
    p.print(ui::Tab(0), c.step + QStringLiteral("    Relatorio .: ") + c.variant + QStringLiteral("-") + c.reportKey
                            + QStringLiteral(" - Ordenadas Por .: ") + c.order,
            ui::Semi);
    p.print(ui::Tab(175), c.selected, ui::Semi);
    p.print();
}

bool switched(const Column& c, const Controls& ctl) { return !c.altVariant.isEmpty() && ctl.variant == c.altVariant; }

void headingBlock(ui::Printer& p, const Member& m, const Controls& ctl) {
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
    for (const Column& c : m.columns) p.print(ui::Tab(c.tab), switched(c, ctl) ? c.altHeading : c.heading, ui::Semi);
    p.print();
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
}

} // namespace

QString cellText(const Column& c, const QString& cell) {
    if (c.sixDigits) {
        bool ok = false;
        const qint64 v = cell.trimmed().toLongLong(&ok);
        if (ok && v >= 0) return QStringLiteral("%1").arg(v, 6, 10, QLatin1Char('0'));
        return cell;
    }
    return c.cut > 0 ? cell.left(c.cut) : cell;
}

Outcome IMPRIMIR_LISTAGEM(const Member& m, const Controls& c, const ui::FlexGrid& grid) {
    ui::Printer& p = ui::printer();
    Outcome out;
    p.setDocumentName((m.fixedTitle.isEmpty() ? c.title : m.fixedTitle).simplified());
    p.setBreaksOwnPages(true);
    if (m.a4) p.setPaperSize(9);
    p.setOrientation(2);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    IMPRIMIR_CABECALHO(c.company);
    p.print();
    titleBlock(p, m, c);
    filterLines(p, m, c);
    headingBlock(p, m, c);

    // The page's row count starts at 15 for the title block; every grid row takes a place,
    // printed or not, and is numbered.
    int line = 15;
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        ++out.items;
        ++line;
        if (line > m.breakAbove) {
            ++out.pages;
            p.print();
            line = IMPRIMIR_RODAPE(m.footerCode, QStringLiteral("1.01"), QStringLiteral("NORMAL"), out.pages);
            p.NewPage();
            headingBlock(p, m, c);
        }
        if (grid.TextMatrix(r, m.keyColumn).isEmpty()) continue;
        p.print(ui::Tab(0), static_cast<long long>(out.items), ui::Semi);
        for (const Column& col : m.columns) {
            const int source = switched(col, c) ? col.altGridColumn : col.gridColumn;
            if (source < 0) continue;
            const int tab = col.valueTab >= 0 ? col.valueTab : col.tab;
            p.print(ui::Tab(tab), cellText(col, grid.TextMatrix(r, source)), ui::Semi);
        }
    }
    p.print();
    ++out.pages;
    IMPRIMIR_RODAPE(m.footerCode, QStringLiteral("1.01"), QStringLiteral("NORMAL"), out.pages);
    p.EndDoc();
    return out;
}

} // namespace listing
