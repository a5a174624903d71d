#include "common/PendencyListing.h"
#include "common/Listing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"

namespace listing {

const QString kMatrizFilial = QStringLiteral("MATRIZ + FILIAL");

namespace {

const QString kEmptyDate = QStringLiteral("__/__/____");

// The value an echo line prints only when it is chosen.
QString chosen(Echo e, const Controls& c) {
    switch (e) {
    case Echo::Customer: return c.customer;
    case Echo::Product: return c.productName;
    case Echo::PartNumber: return c.pnCliente;
    case Echo::Document: return c.docNumber;
    case Echo::ExitDocument: return c.docNumber;
    case Echo::PurchaseOrder: return c.occ;
    case Echo::Status:
    case Echo::StatusVantoris: return c.statusText;
    case Echo::Sector: return c.sector;
    case Echo::CustomerProduct: return c.customer;
    }
    return QString();
}

QString echoText(Echo e, const Controls& c) {
    switch (e) {
    case Echo::Customer: return QStringLiteral("RAZAO SOCIAL .:") + c.customer;
    case Echo::Product: return QStringLiteral("PRODUTO .:") + c.productCode + QStringLiteral("-") + c.productName;
    case Echo::PartNumber: return QStringLiteral("PN CLIENTE .:") + c.pnCliente;
    case Echo::Document: {
        QString line = QStringLiteral("NOTA FISCAL .:") + c.docNumber;
        if (!c.docDate.isEmpty() && c.docDate != kEmptyDate) line += QStringLiteral("-") + c.docDate;
        return line;
    }
    case Echo::ExitDocument: {
        QString line = QStringLiteral("NOTA FISCAL .:") + c.docNumber;
        if (!c.entryDate.isEmpty())
            line += QStringLiteral("-") + c.entryDate + QStringLiteral(" - PRNFE->") + c.preInvoice + QStringLiteral(" RMR -> ") + c.receipt;
        return line;
    }
    case Echo::PurchaseOrder: return QStringLiteral("ORDEM DE COMPRA .:") + c.occ + QStringLiteral(" - Data de Validade da OCC >> ") + c.occDeadline;
    case Echo::Status: return QStringLiteral("STATUS .:") + c.statusText;
    case Echo::StatusVantoris: return QStringLiteral("STATUS VANTORIS .:") + c.statusText;
    case Echo::Sector: return QStringLiteral("SETOR .:") + c.sector;
    case Echo::CustomerProduct:
        return QStringLiteral("RAZAO SOCIAL .:") + c.customer + QStringLiteral("-") + c.productCode + QStringLiteral("-") + c.pnCliente +
               QStringLiteral("-") + c.productName;
    }
    return QString();
}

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
    for (const EchoLine& e : m.echoes) {
        if (e.what == Echo::StatusVantoris) p.setFontSize(10);
        if (e.onlyWhenSet && chosen(e.what, c).isEmpty()) continue;
        p.print(echoText(e.what, c));
    }
    for (const QString& line : c.echoLines) p.print(line);
}

void filterLines(ui::Printer& p, const Member& m, const Controls& c) {
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(m.reportFontSize);
    if (m.countAtMargin) {
        p.print(ui::Tab(0), c.selected);
        p.setFontBold(false);
        return;
    }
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
    if (m.groupedLines) {
        p.print(ui::Tab(0), c.step + QStringLiteral("    Relatorio Sintético .: ") + c.variant + QStringLiteral("-") + c.reportKey +
                                QStringLiteral("      Agrupado por .:") + c.groupingKey + QStringLiteral(" - Ordenadas Por .: ") + c.order +
                                QStringLiteral("   "));
        p.print(ui::Tab(0), c.quantityTotal + QString(207, QLatin1Char(' ')) + c.selected, ui::Semi);
        p.print();
        return;
    }
    if (m.statusLine && !c.spk.isEmpty()) p.print(QStringLiteral("SPK .:") + c.statusText);
    p.print(ui::Tab(0), c.step + QStringLiteral("    Relatorio .: ") + c.variant + QStringLiteral("-") + c.reportKey
                            + QStringLiteral(" - Ordenadas Por .: ") + c.order,
            ui::Semi);
    p.print(ui::Tab(175), c.selected, ui::Semi);
    p.print();
}

bool switched(const Column& c, const Controls& ctl) {
    return (!c.altVariant.isEmpty() && ctl.variant == c.altVariant) || (!c.altReportKey.isEmpty() && ctl.reportKey == c.altReportKey);
}

// One piece of a heading or body line: a text, or a number printed with its blanks.
struct Piece {
    int tab = 0;
    QString text;
    bool whole = false;       // an order number: never cut
    bool isNumber = false;
    long long number = 0;
};

// The longest start of the text that is no wider than the room.
QString fitted(const ui::Printer& p, const QString& text, int room) {
    if (text.isEmpty() || p.TextWidth(text) <= room) return text;
    int lo = 0, hi = int(text.size());   // the first lo characters fit, the first hi do not
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (p.TextWidth(firstChars(text, mid)) <= room) lo = mid;
        else hi = mid;
    }
    return firstChars(text, lo);
}

// Prints the pieces on one line, each at its tab; the first piece starts a new line when one
// is open. Each text is cut to its room: a heading ends by the next piece's tab, a cell a blank
// before it, the last one by the page's edge. A number is never cut: when one runs past the
// next tab, the next piece follows it on the same line, a blank after it. The line is left open.
void printLine(ui::Printer& p, const QList<Piece>& pieces, bool cells) {
    const int unit = p.averageCharWidth();
    const int gap = p.TextWidth(QStringLiteral(" "));
    const int edge = p.ScaleWidth();
    for (int i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const int x = (std::max(1, piece.tab) - 1) * unit;
        if (i == 0 || p.CurrentX() <= x) p.print(ui::Tab(piece.tab), ui::Semi);
        else if (!pieces[i - 1].isNumber) p.setCurrentX(p.CurrentX() + gap);   // a number ends with its blank
        if (piece.isNumber) {
            p.print(piece.number, ui::Semi);
            continue;
        }
        if (piece.whole) {
            p.print(piece.text, ui::Semi);
            continue;
        }
        // The last column reaches the page's edge, or at least eight columns past its tab (the
        // printer condenses a line a little wider than the paper).
        int end = std::max(edge, x + 8 * unit);
        if (i + 1 < pieces.size()) {
            const int next = (std::max(1, pieces[i + 1].tab) - 1) * unit;
            if (next > x) end = next - (cells ? gap : 0);
        }
        p.print(fitted(p, piece.text, end - p.CurrentX()), ui::Semi);
    }
}

const QList<Column>& columnsOf(const Member& m, const Controls& c) {
    return c.partyScope == kMatrizFilial && !m.headOfficeColumns.isEmpty() ? m.headOfficeColumns : m.columns;
}

void headingBlock(ui::Printer& p, const Member& m, const Controls& ctl, bool firstPage) {
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
    QList<Piece> line;
    for (const Column& c : columnsOf(m, ctl)) {
        Piece h;
        h.tab = firstPage && c.firstTab >= 0 ? c.firstTab : c.tab;
        h.text = firstPage && !c.firstHeading.isEmpty() ? c.firstHeading : switched(c, ctl) ? c.altHeading : c.heading;
        line << h;
    }
    printLine(p, line, false);
    p.print();
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
}

} // namespace

QString firstChars(const QString& text, int n) {
    if (n <= 0) return QString();
    if (n >= text.size()) return text;
    // A letter outside the first plane is two code units: keep both or neither.
    if (text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

QString cellText(const Column& c, const QString& cell) {
    if (c.sixDigits) {
        bool ok = false;
        const qint64 v = cell.trimmed().toLongLong(&ok);
        if (ok && v >= 0) return QStringLiteral("%1").arg(v, 6, 10, QLatin1Char('0'));
        return cell;
    }
    return c.cut > 0 ? firstChars(cell, c.cut) : cell;
}

Outcome IMPRIMIR_LISTAGEM(const Member& m, const Controls& c, const ui::FlexGrid& grid) {
    ui::Printer& p = ui::printer();
    Outcome out;
    p.setDocumentName((m.fixedTitle.isEmpty() ? c.title : m.fixedTitle).simplified());
    p.setBreaksOwnPages(true);
    if (m.a4) p.setPaperSize(9);
    p.setOrientation(2);
    if (m.boldInSetUp) p.setFontBold(true);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    IMPRIMIR_CABECALHO(c.company);
    p.print();
    titleBlock(p, m, c);
    filterLines(p, m, c);
    if (m.tableFontSize > 0) p.setFontSize(m.tableFontSize);
    headingBlock(p, m, c, true);

    const QList<Column>& columns = columnsOf(m, c);
    QList<Piece> line;
    line.reserve(columns.size());
    for (const Column& col : columns) {
        Piece piece;
        piece.tab = col.valueTab >= 0 ? col.valueTab : col.tab;
        piece.isNumber = col.gridColumn < 0;
        piece.whole = col.sixDigits;
        line << piece;
    }
    QList<int> sources;
    for (const Column& col : columns) sources << (switched(col, c) ? col.altGridColumn : col.gridColumn);

    // The page's row count starts at 15 for the title block; every grid row takes a place,
    // printed or not, and is numbered.
    int line15 = 15;
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        ++out.items;
        ++line15;
        if (line15 > m.breakAbove) {
            ++out.pages;
            p.print();
            line15 = IMPRIMIR_RODAPE(m.footerCode, QStringLiteral("1.01"), QStringLiteral("NORMAL"), out.pages);
            p.NewPage();
            headingBlock(p, m, c, false);
        }
        if (grid.TextMatrix(r, m.keyColumn).isEmpty()) continue;
        for (int i = 0; i < columns.size(); ++i) {
            if (line[i].isNumber) line[i].number = out.items;
            else line[i].text = sources[i] < grid.Cols() ? cellText(columns[i], grid.TextMatrix(r, sources[i])) : QString();
            const int joined = columns[i].joinedGridColumn;
            if (joined >= 0 && joined < grid.Cols()) line[i].text += QStringLiteral("-") + grid.TextMatrix(r, joined);
        }
        printLine(p, line, true);
    }
    p.print();
    ++out.pages;
    IMPRIMIR_RODAPE(m.footerCode, QStringLiteral("1.01"), QStringLiteral("NORMAL"), out.pages);
    p.EndDoc();
    return out;
}

} // namespace listing
