/*
 * Prints one protocol sheet as a single print job from a Sheet description, a hash of named screen
 * values and a grid. IMPRIMIR_PROTOCOLO runs drawProtocol, which sends the opening, title block,
 * column headings, item rows and closing block in that order. Lines and steps are plain data:
 * holds decides whether a line appears, valueOf turns its pieces into text, and printLine and
 * runSteps send the result out. The printing functions share ui::printer(), so a font, bold
 * setting or open line left by one call carries over to the next, and the order of calls is the
 * layout.
 */
#include "forms/SheetFrame.h"
#include "common/step/Parse.h"
#include "forms/Listing.h"
#include "forms/PendencyListing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"

#include <algorithm>

namespace protocol_sheet {

namespace {

const QString kVersion = QStringLiteral("1.01");
const QString kNormal = QStringLiteral("NORMAL");
const QString kArial = QStringLiteral("Arial");
// LINHA counts taken rows, not measured paper. It starts at 12 and is raised before the test, so
// the first page takes at most 66 rows (13 to 78). A list of 56 rows ends at 68 and may keep the
// closing block on its page; 57 rows end at 69 and push it to the next.
constexpr qint64 kFirstLine = 12, kLastLine = 78, kFullPage = 68;
const char* const kRecebido =
    "Recebido Por .:___________________________________________________ Data ____/____/____ Hora .:___:___";

// The first kind that applies wins: fixed text, count, year and month, leading zeros, then the raw
// value.
QString valueOf(const Inputs& in, const Piece& piece) {
    if (piece.input.isEmpty()) return piece.text;
    // The "0" stands in only for an input absent from the hash; one present with empty text prints
    // just the two blanks.
    if (piece.number) return QLatin1Char(' ') + in.value(piece.input, QStringLiteral("0")) + QLatin1Char(' ');
    const QString value = in.value(piece.input);
    if (piece.yearMonth) {
        // "##/##": the last two digits after a slash; what is no number prints nothing.
        const std::optional<qint64> v = parse::whole(value);
        if (!v || *v < 0) return QString();
        const QString digits = *v == 0 ? QString() : QString::number(*v);
        // 2403 gives "24/03", 5 gives "/5" and 0 gives "/". The max is needed because left() with
        // a negative length returns the whole string, which would turn 5 into "5/5".
        return digits.left(std::max<qsizetype>(0, digits.size() - 2)) + QLatin1Char('/') + digits.right(2);
    }
    if (piece.zeros > 0) {
        const std::optional<qint64> v = parse::whole(value);
        // With zeros at 4, "57" prints as "0057" and "12345" stays whole. Negative numbers and
        // text that is no number fall through to the raw value.
        if (v && *v >= 0) return QStringLiteral("%1").arg(*v, piece.zeros, 10, QLatin1Char('0'));
    }
    return value;
}

void ending(int count = 1) {
    for (int i = 0; i < count; ++i) ui::printer().print();
}

// An empty face keeps the current one and changes only the size. Nothing restores the font
// afterwards.
void setFont(const QString& face, double size) {
    ui::Printer& p = ui::printer();
    if (!face.isEmpty()) p.setFontName(face);
    p.setFontSize(size);
}

// The rule, the headings at their columns and the second rule, left open.
void headings(const Sheet& s, const QString& first, const QString& second) {
    ui::Printer& p = ui::printer();
    IMPRIMIR_LINHA(first);
    for (const Column& c : s.columns) p.print(ui::Tab(c.tab), c.printed, ui::Semi);
    ending();
    IMPRIMIR_LINHA(second);
}

void printRow(const QList<Column>& columns, const ui::FlexGrid& grid, int row, qint64 number) {
    ui::Printer& p = ui::printer();
    // A key outside the grid's columns prints as blank instead of reaching TextMatrix.
    auto cell = [&](int c) { return c >= 0 && c < grid.Cols() ? grid.TextMatrix(row, c) : QString(); };
    for (const Column& c : columns) {
        if (c.key == Column::kItemNumber) p.print(ui::Tab(c.tab), static_cast<long long>(number), ui::Semi);
        else if (c.key == Column::kTick) p.print(ui::Tab(c.tab), QStringLiteral("------"));
        else if (c.nextZone) p.print(ui::Tab(c.tab), cellText(c, cell(c.key)), ui::Comma);
        else p.print(ui::Tab(c.tab), cellText(c, cell(c.key)), ui::Semi);
    }
}

// The headings, then each row with its key from a new line (the tab column 0 the line has
// passed), and the line ended.
void printTable(const Step& t, const Grids& tables) {
    ui::Printer& p = ui::printer();
    for (const Column& c : t.columns) p.print(ui::Tab(c.tab), c.printed, ui::Semi);
    if (const ui::FlexGrid* g = tables.value(t.grid)) {
        const int rows = g->Rows();
        // Row 0 is skipped. The grid row itself serves as the item number, so a row without its
        // key leaves a gap: with row 2 blank, the numbers run 1, 3. The item list numbers by its
        // own counter instead.
        for (int r = 1; r < rows; ++r)
            if (t.keyColumn < g->Cols() && !g->TextMatrix(r, t.keyColumn).isEmpty()) printRow(t.columns, *g, r, r);
    }
    ending();
}

void runSteps(const Inputs& in, const QList<Step>& steps, const Grids& tables) {
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Font: setFont(step.face, step.size); break;
        case Step::Print: printLine(in, step.line); break;
        case Step::End: ending(step.count); break;
        case Step::Table:
            if (holds(in, step.line)) printTable(step, tables);
            break;
        }
    }
}

// The mark must read exactly "SIM". For MarkedUnlessReprint the reprint takes every row, and
// otherwise the case falls through to the mark test.
bool taken(const Sheet& s, const ui::FlexGrid& grid, int row, bool reprint) {
    switch (s.rows) {
    case Rows::All: return true;
    case Rows::MarkedUnlessReprint:
        if (reprint) return true;
        [[fallthrough]];
    case Rows::Marked: return grid.TextMatrix(row, 0) == QLatin1String("SIM");
    }
    return false;
}

bool isDispatchReprint(const Inputs& in) { return in.value(QStringLiteral("LBLPKE")) == QLatin1String("9410"); }

// A taken row without its key uses a number and a line and prints nothing.
bool hasKey(const Sheet& s, const ui::FlexGrid& grid, int row) { return s.keyColumn < grid.Cols() && !grid.TextMatrix(row, s.keyColumn).isEmpty(); }

} // namespace

// The line's conditions are not consulted here; a caller that cares asks holds first.
QString textOf(const Inputs& in, const Line& l) {
    QString out;
    for (const Piece& p : l.pieces) out += valueOf(in, p);
    return out;
}

// Conditions add up, and one with an empty name is switched off. An input missing from the hash
// reads as empty text, so it fails onlyWhen and nonZero, yet skips the line under skipWhen only if
// skipValue is empty too.
bool holds(const Inputs& in, const Line& l) {
    if (!l.onlyWhen.isEmpty() && in.value(l.onlyWhen).isEmpty()) return false;
    if (!l.skipWhen.isEmpty() && in.value(l.skipWhen) == l.skipValue) return false;
    if (!l.needs.isEmpty() && in.value(l.needs) != l.needsValue) return false;
    if (!l.nonZero.isEmpty()) {
        const std::optional<qint64> v = parse::whole(in.value(l.nonZero));
        if (!v || *v == 0) return false;
    }
    return true;
}

// Conditions come first, then pieces in order; an input used twice is listed twice.
QStringList namesOf(const Line& l) {
    QStringList out;
    for (const QString& c : {l.onlyWhen, l.skipWhen, l.needs, l.nonZero})
        if (!c.isEmpty()) out << c;
    for (const Piece& p : l.pieces)
        if (!p.input.isEmpty()) out << p.input;
    return out;
}

void printLine(const Inputs& in, const Line& l) {
    if (!holds(in, l)) return;
    ui::Printer& p = ui::printer();
    auto put = [&p](int tab, const QString& text, bool keep) {
        if (tab >= 0 && keep) p.print(ui::Tab(tab), text, ui::Semi);
        else if (tab >= 0) p.print(ui::Tab(tab), text);
        else if (keep) p.print(text, ui::Semi);
        else p.print(text);
    };
    int tab = l.tab;
    QString text;
    for (const Piece& piece : l.pieces) {
        // A piece with its own tab flushes what was gathered so far and starts a new run. Pieces
        // A, B at tab 40 and C print A with the line kept open, then "BC" at 40. When the very
        // first piece has a tab and the line has none, there is nothing to flush.
        if (piece.tab >= 0) {
            if (tab >= 0 || !text.isEmpty()) put(tab, text, true);
            tab = piece.tab;
            text.clear();
        }
        text += valueOf(in, piece);
    }
    // The last run is sent even when empty, so a line whose conditions hold always ends a line on
    // paper, while one whose conditions fail takes no space.
    put(tab, text, false);
}

Line line(QList<Piece> pieces, const char* onlyWhen, int tab) {
    Line l;
    l.pieces = std::move(pieces);
    if (onlyWhen) l.onlyWhen = QString::fromLatin1(onlyWhen);
    l.tab = tab;
    return l;
}

Step font(double size, const QString& face) {
    Step s;
    s.kind = Step::Font;
    s.face = face;
    s.size = size;
    return s;
}
Step say(QList<Piece> pieces, int tab) {
    Step s;
    s.kind = Step::Print;
    s.line = line(std::move(pieces), nullptr, tab);
    return s;
}
Step say(const char* text) { return say({T(text)}); }
Step end(int count) {
    Step s;
    s.kind = Step::End;
    s.count = count;
    return s;
}
// The step's line stays at its defaults, so the table prints unconditionally unless the caller
// sets conditions on that line.
Step table(const char* grid, QList<Column> columns, int keyColumn) {
    Step s;
    s.kind = Step::Table;
    s.grid = QString::fromLatin1(grid);
    s.columns = std::move(columns);
    s.keyColumn = keyColumn;
    return s;
}

Column col(int tab, const char* heading, int key, int cut) { return listing::printedColumn(tab, QString::fromUtf8(heading), key, cut); }

QString cellText(const Column& c, const QString& cell) {
    const QString text = listing::cellText(c, cell);
    // Six-digit columns are exempt from the cut, which could drop digits.
    return c.cut > 0 && !c.sixDigits ? listing::firstChars(text, c.cut) : text;
}

// This can be lower than the NR_ITEM a print returns, which also counts taken rows without their
// key: five taken rows, one of them without a key, give 4 here and 5 there.
int itemRows(const Sheet& s, const Inputs& in, const ui::FlexGrid& grid) {
    const bool reprint = isDispatchReprint(in);
    int n = 0;
    for (int r = 1; r < grid.Rows(); ++r) n += taken(s, grid, r, reprint) && hasKey(s, grid, r);
    return n;
}

namespace {

Counters drawProtocol(const Sheet& s, const Inputs& in, const ui::FlexGrid& grid, const Grids& tables) {
    ui::Printer& p = ui::printer();
    Counters c;
    // simplified() trims the title and collapses runs of blanks, such as those valueOf puts around
    // a count.
    p.setDocumentName(textOf(in, s.title).simplified());
    auto pageHeader = [&] {
        IMPRIMIR_CABECALHO_REDUZIDO(in.value(QStringLiteral("LBLEMPRESA")));
        ending();
    };
    // F1, F2: the opening, either the receipt stub the destination signs or the page header.
    if (s.stub) {
        p.setFontSize(10);
        pageHeader();
        IMPRIMIR_LINHA(QStringLiteral("---"));
        ending();
        printLine(in, line({T("Destino .: "), In("CMBDESTINO_PSS")}, "CMBDESTINO_PSS"));
        ending();
        p.print(QString::fromLatin1(kRecebido));
        ending();
        printLine(in, s.stubLine);
        ending();
        IMPRIMIR_LINHA(QStringLiteral("---"));
        ending(3);
        setFont(kArial, 10);
        c.PAGINA = 0;
        ending();
    } else {
        if (s.portrait) p.setOrientation(1);
        setFont(kArial, 10);
        c.PAGINA = 0;
        pageHeader();
    }
    // F3: the title block; bold stays on to the end of the sheet.
    const QString stars(129, QLatin1Char('*'));
    p.setFontSize(s.titleSize);
    p.setFontBold(true);
    p.print(stars);
    printLine(in, s.title);
    p.print(stars);
    if (s.infoAt14) p.setFontSize(14);
    for (const Line& l : s.info) printLine(in, l);
    runSteps(in, s.body, tables);
    // F4: the column header block.
    setFont(kArial, 8);
    if (s.blankBeforeRule) ending();
    if (!s.extraHeaderLine.isEmpty()) p.print(in.value(s.extraHeaderLine));
    headings(s, s.firstRule, s.secondRule);
    c.NR_ITEM = 0;
    c.LINHA = kFirstLine;
    // F5: the item loop; the row that passes the last line, or that the paper has no room for
    // above the page footer, opens the next page under the header block again.
    ui::FramedPages frame({[&](int page) {
                               // A row can leave its line open, so it is ended before the footer.
                               ending();
                               IMPRIMIR_RODAPE_REDUZIDO(s.pageCode, kVersion, kNormal, page);
                           },
                           [&] { headings(s, s.repeatRule, s.repeatRule); }});
    const bool reprint = isDispatchReprint(in);
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!taken(s, grid, r, reprint)) continue;
        ++c.NR_ITEM;
        ++c.LINHA;
        const bool printed = hasKey(s, grid, r);
        // The trial drawing must match the printRow call below, number included, or the room
        // measured is not the room used.
        if (c.LINHA > kLastLine || (printed && !p.roomFor([&] { printRow(s.columns, grid, r, c.NR_ITEM); }))) {
            p.breakPage();
            c.LINHA = 0;
        }
        if (printed) printRow(s.columns, grid, r, c.NR_ITEM);
    }
    // F6: the end of the list; a page too full for the closing block and its footer is padded
    // (as far as the paper holds) and closed, and the closing block starts the next page.
    ending();
    const auto closingBlock = [&] {
        // The page number is read when the block is drawn, so the footer carries the page the
        // block lands on.
        runSteps(in, s.closing, tables);
        setFont(kArial, s.closingFooterSize);
        IMPRIMIR_RODAPE_REDUZIDO(s.closingCode, kVersion, kNormal, p.Page());
    };
    if (c.LINHA > kFullPage || !p.roomFor(closingBlock, false)) {
        // The new frame swaps in the endCode footer and has no header part, so the column headings
        // are not repeated above the closing block.
        p.setPageFrame({[&](int page) { IMPRIMIR_RODAPE_REDUZIDO(s.endCode, kVersion, kNormal, page); }, {}});
        for (qint64 pad = c.LINHA <= kLastLine ? kLastLine + 1 - c.LINHA : 0; pad > 0 && p.roomFor([] { ending(); }); --pad) ending();
        p.breakPage();
    }
    // F7, F8: the closing block and the closing footer, and the job goes to the printer.
    p.lastPage(closingBlock);
    c.PAGINA = p.Page();
    c.LINHA = 0;
    p.EndDoc();
    return c;
}

} // namespace

Counters IMPRIMIR_PROTOCOLO(const Sheet& s, const Inputs& in, const ui::FlexGrid& grid, const Grids& tables) {
    return ui::printer().ownPages([&] { return drawProtocol(s, in, grid, tables); });
}

} // namespace protocol_sheet
