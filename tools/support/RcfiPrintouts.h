#pragma once
#include <QList>
#include <QString>

// The support channel's printed sheets, drawn line by line on the program's printer from
// tables of lines; nothing is read from the database while printing.
namespace support {

// One line of a sheet: a text, a rule of a pattern (IMPRIMIR_LINHA, the line then ended) or
// blank lines; a size above 0 and a bold of 0 or 1 change the font before it.
struct SheetLine {
    enum Kind { Text, Rule, Blank } kind = Text;
    QString text;            // the text, or the rule's pattern
    double size = 0;
    int bold = -1;
    int times = 1;           // blank lines
};

// Draws the lines in order from where the printer stands.
void drawLines(const QList<SheetLine>& lines);
// The lines of one copy of the blank RCFI form: heading, the three fields and `space` blank
// lines to write in.
QList<SheetLine> rcfiOffCopy(int space, bool secondCopy);

} // namespace support

// The blank RCFI paper form, two copies with a cut line between them, portrait.
void RELATORIO_RCFI_OFF();
