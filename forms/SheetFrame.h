#pragma once
#include "common/GridTable.h"

#include <QHash>
#include <QList>
#include <QString>

namespace ui { class FlexGrid; }

// The frame of the printed protocol sheets, shared by the receipt and dispatch protocols and
// the fiscal documents' products report: the opening (a receipt stub the destination signs,
// or the page header), the title block in 18-point bold between two star lines, the
// information lines, the column header block, the item loop over the grid's rows with a page
// break above line 78, the end of the list, the closing block and the closing footer. What
// differs from sheet to sheet is a row of a member table. A sheet reads the screen's values it
// is given and the grid, and writes nothing.
namespace protocol_sheet {

// A piece of a printed line: fixed text, or the value of a screen input by name.
struct Piece {
    QString text;
    QString input;
    bool number = false;   // the input is a count: printed as numbers print, a blank each side
    int zeros = 0;         // a whole number shorter than this many digits gets leading zeros
    bool yearMonth = false;  // year and month digits as "##/##"
    int tab = -1;          // starts at this tab column of the line; -1: right after the piece before
};
inline Piece T(const char* text) { return {QString::fromUtf8(text), QString()}; }
inline Piece In(const char* input) { return {QString(), QString::fromLatin1(input)}; }
inline Piece Num(const char* input) { return {QString(), QString::fromLatin1(input), true}; }
inline Piece Zeros(const char* input, int digits) { return {QString(), QString::fromLatin1(input), false, digits}; }
inline Piece YearMonth(const char* input) {
    Piece p{QString(), QString::fromLatin1(input)};
    p.yearMonth = true;
    return p;
}
inline Piece At(int tab, Piece piece) {
    piece.tab = tab;
    return piece;
}

// One printed line: its pieces joined with nothing between them.
struct Line {
    QList<Piece> pieces;
    QString onlyWhen;   // printed only when this input has text
    QString skipWhen, skipValue;   // not printed when this input reads that value
    QString needs, needsValue;     // printed only when this input reads that value
    QString nonZero;    // printed only when this input reads as a whole number other than 0
    int tab = -1;       // at this tab column; -1: where the line starts
};

// A line of those pieces, printed only when onlyWhen has text, at that tab column.
Line line(QList<Piece> pieces, const char* onlyWhen = nullptr, int tab = -1);

// A column of the item list is a printed column of the one column table (gridtable::Column):
// its printed heading and, at its tab, the value of the grid column its key names (the sheets'
// grids are keyed by their columns' places), the running item number NR_ITEM (kItemNumber) or
// the blank to tick (kTick), which ends the row.
using gridtable::Column;

// A statement of a block around the item list.
struct Step {
    enum Kind { Font, Print, End, Table } kind = End;
    QString face;       // Font: the face ("Arial")
    double size = 0;    // Font: the size in points
    Line line;          // Print: the line; Table: its conditions only
    int count = 1;      // End: this many ending statements
    // Table: another grid of the screen, its headings on one row and then its rows 1 to Rows - 1,
    // each printed when its key cell has text, every row from a new line; the line ended after
    // them. Its rows take no part in the line count.
    QString grid;
    QList<Column> columns;
    int keyColumn = 1;
};

// Statements: a font (face and size), a line, this many line ends.
Step font(double size, const QString& face = QStringLiteral("Arial"));
Step say(QList<Piece> pieces, int tab = -1);
Step say(const char* text);
Step end(int count = 1);
Step table(const char* grid, QList<Column> columns, int keyColumn = 1);

// A printed column of a grid's cells, the design giving it `cut` characters (0: its heading's).
Column col(int tab, const char* heading, int key, int cut = 0);

enum class Rows {
    All,                    // every grid row
    Marked,                 // rows whose column 0 is "SIM"
    MarkedUnlessReprint     // marked rows, every row at the reprint step 9410
};

// A member of the family.
struct Sheet {
    QString name;                  // the screen's procedure that prints it, and traps under its catalogue row
    bool portrait = false;         // sets portrait orientation before anything else
    bool stub = false;             // opens with the receipt stub
    Line stubLine;                 // the stub's summary line
    bool blankBeforeTitle = false; // an empty line between the opening and the title block
    double titleSize = 18;         // the title block's font size
    Line title;
    bool infoAt14 = true;          // the information lines in 14 points (else they stay at 18)
    QList<Line> info;
    QList<Step> body;              // after the information lines, before the column header block
    // Column header block: an empty line before the first rule, a line of its own (an input)
    // before it, the rules' patterns, and the pattern of both rules when it repeats after a break.
    bool blankBeforeRule = true;
    QString extraHeaderLine;
    QString firstRule = QStringLiteral("-.-"), secondRule = QStringLiteral("-.-"), repeatRule = QStringLiteral("-.-");
    QList<Column> columns;
    Rows rows = Rows::All;
    int keyColumn = 1;             // a taken row prints only when this cell has text
    QString pageCode;              // footer at a break inside the list
    QString endCode;               // footer before a new page at the end of the list
    QString closingCode;           // closing footer
    double closingFooterSize = 8;  // its font size
    QList<Step> closing;
};

// The values a sheet prints by name (the screen's labels and lists, LBLEMPRESA, LBLUSUARIO,
// DATA_SISTEMA, HORA), filled by the screen from what it shows.
using Inputs = QHash<QString, QString>;
// What a sheet leaves in its counters: last page number, lines used on the last page, rows taken.
struct Counters {
    qint64 PAGINA = 0;
    qint64 LINHA = 0;
    qint64 NR_ITEM = 0;
};

// The further grids a sheet's tables read, by name; a table whose grid is missing prints its
// headings alone.
using Grids = QHash<QString, const ui::FlexGrid*>;

// Prints one complete document of the member from the inputs and the grid's rows 1 to
// Rows - 1, and ends it (one print job). A printer failure is a run-time error.
Counters IMPRIMIR_PROTOCOLO(const Sheet& sheet, const Inputs& inputs, const ui::FlexGrid& grid, const Grids& tables = {});

// Prints a line of the inputs as the sheets do, when its conditions hold: a piece at a tab
// column of its own ends the text before it there, the position kept; the line is ended.
void printLine(const Inputs& inputs, const Line& line);
// A line's pieces joined, as printed (its tab columns left out).
QString textOf(const Inputs& inputs, const Line& line);
// Whether a line's conditions hold for the inputs.
bool holds(const Inputs& inputs, const Line& line);
// The inputs a line names: its pieces' and its conditions'.
QStringList namesOf(const Line& line);

// The item rows the member would print from the grid (taken, with their key cell filled).
int itemRows(const Sheet& sheet, const Inputs& inputs, const ui::FlexGrid& grid);

// A cell as a column prints it: whole, or a six-digit number.
QString cellText(const Column& column, const QString& cell);

} // namespace protocol_sheet
