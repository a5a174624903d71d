#include "forms/PendencyListing.h"
#include "common/step/Parse.h"
#include "forms/Listing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"

namespace listing {

using gridtable::Column;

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

const gridtable::Columns& columnsOf(const Member& m, const Controls& c) {
    return c.partyScope == kMatrizFilial && !m.headOfficeColumns.isEmpty() ? m.headOfficeColumns : m.columns;
}

// A heading or a body cell as printed: its text, or a number printed with its blanks.
struct Piece {
    QString text;
    bool isNumber = false;
    long long number = 0;
};

QString numberText(long long n) { return QStringLiteral(" ") + QString::number(n) + QStringLiteral(" "); }

int widthOf(const ui::Printer& p, const Piece& piece) {
    return p.TextWidth(piece.isNumber ? numberText(piece.number) : piece.text);
}

// The text in lines no wider than the room: broken at blanks, a word wider than the room after
// its last dash or slash that fits, else where it reaches the room (never inside a letter
// written as two code units).
QStringList wrapped(const ui::Printer& p, const QString& text, int room) {
    if (text.isEmpty() || p.TextWidth(text) <= room) return {text};
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '));
    for (int w = 0; w < words.size(); ++w) {
        QString word = words[w];
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (p.TextWidth(joined) <= room) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line.clear();
        while (!word.isEmpty() && p.TextWidth(word) > room) {
            int lo = 0, hi = int(word.size());   // the first lo characters fit, the first hi do not
            while (hi - lo > 1) {
                const int mid = (lo + hi) / 2;
                if (p.TextWidth(firstChars(word, mid)) <= room) lo = mid;
                else hi = mid;
            }
            QString head = firstChars(word, std::max(lo, word.at(0).isHighSurrogate() ? 2 : 1));
            // Rather after a dash or a slash of the word, where one fits.
            const int mark = int(std::max(head.lastIndexOf(QLatin1Char('-')), head.lastIndexOf(QLatin1Char('/'))));
            if (mark > 0 && mark + 1 < head.size()) head = head.left(mark + 1);
            lines << head;
            word = word.mid(head.size());
        }
        line = word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// Where the columns of a listing go on its sheet. Each column is a box from its first tab: the
// heading and the value keep their places in it, and it is as wide as its heading and its widest
// value with a blank after. The columns stand at their tabs while they have room there; one that
// needs more pushes the ones after it along, and the line is pulled back from the page's edge
// when it would run past it. When the sheet cannot hold every value whole, each column keeps
// its heading and the room its design gives (the cut), the room left goes to the widest ones, and
// a value longer than its column wraps onto the lines below. Two values never print alike.
class Layout {
public:
    Layout(const ui::Printer& p, const gridtable::Columns& columns, const QList<QList<Piece>>& headings, const QList<QList<Piece>>& rows)
        : m_unit(p.averageCharWidth()), m_gap(p.TextWidth(QStringLiteral(" "))) {
        const int n = int(columns.size());
        auto at = [this](int tab) { return (std::max(1, tab) - 1) * m_unit; };
        // The printer draws a little short of the margin (glyphs come out a little wider than
        // measured): a line that ends there is not condensed. A design wider than the paper keeps
        // its width, and the printer condenses its lines to the paper.
        const int paper = p.ScaleWidth() - (p.ScaleWidth() + 199) / 200;
        int edge = paper;
        for (int i = 0; i < n; ++i)
            if (at(columns[i].tab) >= paper)
                for (const QList<Piece>& h : headings) edge = std::max(edge, at(columns[i].tab) + widthOf(p, h[i]));
        QList<int> need(n, 0), least(n, 0);
        m_x.resize(n);
        m_x0.resize(n);
        m_heading.resize(n);
        m_heading2.resize(n);
        m_value.resize(n);
        for (int i = 0; i < n; ++i) {
            const Column& c = columns[i];
            const int valueTab = c.valueTab >= 0 ? c.valueTab : c.tab;
            const int first = c.firstTab >= 0 ? c.firstTab : c.tab;
            const int start = std::min({at(c.tab), at(valueTab), at(first)});
            m_x[i] = start;
            m_x0[i] = start;
            m_heading[i] = at(c.tab) - start;
            m_heading2[i] = at(first) - start;
            m_value[i] = at(valueTab) - start;
            for (const QList<Piece>& h : headings) {
                const int offset = &h == &headings.front() ? m_heading2[i] : m_heading[i];
                need[i] = std::max(need[i], offset + widthOf(p, h[i]) + m_gap);
            }
            least[i] = need[i];
            int widest = 0;
            for (const QList<Piece>& r : rows) widest = std::max(widest, widthOf(p, r[i]));
            const int whole = m_value[i] + widest + m_gap;
            need[i] = std::max(need[i], whole);
            // Numbers never wrap; a text keeps at least the room its design gives it.
            const bool number = c.key == Column::kItemNumber || c.sixDigits;
            least[i] = std::max(least[i], number ? whole : std::min(whole, m_value[i] + c.cut * m_unit + m_gap));
        }
        const int last = n - 1;
        for (int i = 1; i < n; ++i) m_x[i] = std::max(m_x[i], m_x[i - 1] + need[i - 1]);
        int limit = edge + m_gap;   // the last column needs no blank after it
        for (int i = last; i >= 0; --i) {
            m_x[i] = std::min(m_x[i], limit - need[i]);
            limit = m_x[i];
        }
        m_room = need;
        if (n == 0 || m_x[0] >= 0) return;
        // The sheet is too narrow for every value whole: each column keeps the room its design
        // gives it before the next column (no less than its least, no more than its widest value;
        // the last one its least), and what is left goes in equal shares to those that want more;
        // without room for the design, each column starts from its least.
        QList<int> designed(n);
        for (int i = 0; i < n; ++i)
            designed[i] = i + 1 < n ? std::max(least[i], std::min(need[i], at(columns[i + 1].tab) - m_x0[i])) : least[i];
        int left = edge + m_gap;
        for (int r : designed) left -= r;
        if (left >= 0) {
            m_room = designed;
        } else {
            m_room = least;
            left = edge + m_gap;
            for (int r : least) left -= r;
        }
        for (int wanting = n; left > 0 && wanting > 0;) {
            wanting = 0;
            for (int i = 0; i < n; ++i) wanting += m_room[i] < need[i];
            if (wanting == 0) break;
            const int share = std::max(1, left / wanting);
            for (int i = 0; i < n && left > 0; ++i) {
                const int more = std::min({share, need[i] - m_room[i], left});
                if (more <= 0) continue;
                m_room[i] += more;
                left -= more;
            }
        }
        for (int i = 0; i < n; ++i) m_x[i] = i == 0 ? 0 : m_x[i - 1] + m_room[i - 1];
    }

    // The lines of one heading or body line, each a piece per column (empty when nothing goes there).
    QList<QList<Piece>> lines(const ui::Printer& p, const QList<Piece>& pieces, bool heading, bool firstPage) const {
        QList<QList<Piece>> out;
        for (int i = 0; i < pieces.size(); ++i) {
            QStringList parts{pieces[i].text};
            if (!pieces[i].isNumber) parts = wrapped(p, pieces[i].text, m_room[i] - m_gap - offset(i, heading, firstPage));
            for (int k = 0; k < parts.size(); ++k) {
                while (out.size() <= k) out << QList<Piece>(pieces.size());
                Piece piece = pieces[i];
                piece.text = parts[k];
                out[k][i] = piece;
            }
        }
        return out;
    }
    int x(int i, bool heading, bool firstPage) const { return m_x[i] + offset(i, heading, firstPage); }

private:
    int offset(int i, bool heading, bool firstPage) const { return heading ? (firstPage ? m_heading2[i] : m_heading[i]) : m_value[i]; }
    int m_unit, m_gap;
    QList<int> m_x, m_x0, m_room, m_heading, m_heading2, m_value;   // m_x0: where the design puts each column
};

// Prints the lines of a heading or body line (Layout::lines): each piece at its column, a wrapped
// one going on under it on the lines after. The first line starts a new line when one is open;
// the last is left open.
int drawLines(ui::Printer& p, const Layout& layout, const QList<QList<Piece>>& lines, bool heading, bool firstPage) {
    for (int k = 0; k < lines.size(); ++k) {
        if (k > 0 || p.CurrentX() > 0) p.print();
        for (int i = 0; i < lines[k].size(); ++i) {
            const Piece& piece = lines[k][i];
            if (!piece.isNumber && piece.text.isEmpty()) continue;
            p.setCurrentX(std::max(p.CurrentX(), layout.x(i, heading, firstPage)));
            if (piece.isNumber) p.print(piece.number, ui::Semi);
            else p.print(piece.text, ui::Semi);
        }
    }
    return std::max<int>(1, int(lines.size()));
}

int printLines(ui::Printer& p, const Layout& layout, const QList<Piece>& pieces, bool heading, bool firstPage) {
    return drawLines(p, layout, layout.lines(p, pieces, heading, firstPage), heading, firstPage);
}

QList<Piece> headingsOf(const Member& m, const Controls& ctl, bool firstPage) {
    QList<Piece> line;
    for (const Column& c : columnsOf(m, ctl)) {
        Piece h;
        h.text = firstPage && !c.firstPrinted.isEmpty() ? c.firstPrinted : switched(c, ctl) ? c.altPrinted : c.printed;
        line << h;
    }
    return line;
}

void headingBlock(ui::Printer& p, const Layout& layout, const Member& m, const Controls& ctl, bool firstPage) {
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
    printLines(p, layout, headingsOf(m, ctl, firstPage), true, firstPage);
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
    if (c.numberOnly) return cell.section(QStringLiteral(" - "), 0, 0);
    if (c.codeOnly) return cell.section(QLatin1Char('-'), 0, 0);
    if (c.sixDigits) {
        const std::optional<qint64> v = parse::whole(cell);
        if (v && *v >= 0) return QStringLiteral("%1").arg(*v, 6, 10, QLatin1Char('0'));
        return cell;
    }
    return cell;
}

gridtable::Column printedColumn(int tab, const QString& heading, int key, int cut) {
    Column c;
    c.tab = tab;
    c.printed = heading;
    c.key = key;
    c.cut = cut;
    return c;
}

int placeOf(const Member& m, int key) {
    if (key < 0) return -1;
    return m.shown.isEmpty() ? key : gridtable::position(m.shown, key);
}

namespace {

Outcome drawListing(const Member& m, const Controls& c, const ui::FlexGrid& grid) {
    ui::Printer& p = ui::printer();
    Outcome out;
    p.setDocumentName((m.fixedTitle.isEmpty() ? c.title : m.fixedTitle).simplified());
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

    // Every grid row takes a place and a number, printed or not; the rows whose key cell has a
    // value print, each cell whole.
    const gridtable::Columns& columns = columnsOf(m, c);
    QList<int> sources, joins;
    for (const Column& col : columns) {
        sources << placeOf(m, switched(col, c) ? col.altKey : col.key);
        joins << placeOf(m, col.joinedKey);
    }
    const int keyAt = placeOf(m, m.keyColumn);
    const int rows = grid.Rows();
    QList<QList<Piece>> body;
    QList<int> bodyRow(std::max(0, rows), -1);
    for (int r = 1; r < rows; ++r) {
        if (keyAt < 0 || keyAt >= grid.Cols() || grid.TextMatrix(r, keyAt).isEmpty()) continue;
        QList<Piece> line(columns.size());
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].key == Column::kItemNumber) {
                line[i].isNumber = true;
                line[i].number = r;
                continue;
            }
            line[i].text = sources[i] >= 0 && sources[i] < grid.Cols() ? cellText(columns[i], grid.TextMatrix(r, sources[i])) : QString();
            const int joined = joins[i];
            if (joined >= 0 && joined < grid.Cols()) line[i].text += QStringLiteral("-") + grid.TextMatrix(r, joined);
        }
        bodyRow[r] = int(body.size());
        body << line;
    }
    const Layout layout(p, columns, {headingsOf(m, c, true), headingsOf(m, c, false)}, body);
    headingBlock(p, layout, m, c, true);

    // The page's row count starts at 15 for the title block; a row takes a place for each line it
    // prints on. A row that passes the member's break value, or that the paper has no room for
    // above the page footer, opens the next page under the heading block again.
    const QString version = QStringLiteral("1.01"), kind = QStringLiteral("NORMAL");
    ui::FramedPages frame({[&](int page) { IMPRIMIR_RODAPE(m.footerCode, version, kind, page); },
                           [&] { headingBlock(p, layout, m, c, false); }});
    int line15 = 15;
    for (int r = 1; r < rows; ++r) {
        ++out.items;
        const int at = bodyRow[r];
        const QList<QList<Piece>> lines = at < 0 ? QList<QList<Piece>>{} : layout.lines(p, body[at], false, false);
        const int count = std::max(1, int(lines.size()));
        line15 += count;
        if (line15 > m.breakAbove || (at >= 0 && !p.roomFor([&] { drawLines(p, layout, lines, false, false); }))) {
            p.breakPage();
            line15 = count - 1;
        }
        if (at >= 0) drawLines(p, layout, lines, false, false);
    }
    p.print();
    p.lastPage([&] { IMPRIMIR_RODAPE(m.footerCode, version, kind, p.Page()); });
    out.pages = p.Page();
    p.EndDoc();
    return out;
}

} // namespace

Outcome IMPRIMIR_LISTAGEM(const Member& m, const Controls& c, const ui::FlexGrid& grid) {
    return ui::printer().ownPages([&] { return drawListing(m, c, grid); });
}

} // namespace listing
