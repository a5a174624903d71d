#pragma once
#include "forms/PendencyListing.h"

#include <QList>
#include <QString>

// The support channel's printed sheets, drawn line by line on the program's printer from
// tables of lines; nothing is read from the database while printing.
namespace support {

// One line of a sheet: a text, a rule of a pattern (IMPRIMIR_LINHA, the line then ended) or
// blank lines; a size above 0 and a bold of 0 or 1 change the font before it. A rule right
// after a rule falls on the same line, as one.
struct SheetLine {
    enum Kind { Text, Rule, Blank } kind = Text;
    QString text;            // the text, or the rule's pattern
    double size = 0;
    int bold = -1;
    int times = 1;           // blank lines
    int tab = -1;            // a text at this column
    bool open = false;       // a text that leaves its line open for the next one
};

// Draws the lines in order from where the printer stands.
void drawLines(const QList<SheetLine>& lines);
// The lines of one copy of the blank RCFI form: heading, the three fields and `space` blank
// lines to write in.
QList<SheetLine> rcfiOffCopy(int space, bool secondCopy);

// The BREQ protocol on the console, as its controls show it.
struct BreqSheet {
    QString company;                       // LBLEMPRESA of the main window
    QString nr, tipo, nrErro, erro;        // LBLNR_BREQ, LBLIDtBREQ, LBLNR_ERRO, LBLERRO
    QString titulo, statusPds, prioridade; // TXTTITULO, CMBPOSICAO_PDS, the chosen priority's caption
    QString assunto, top, topico, prc, procedimento, pke, processo;   // the process tree
    QString cms, modulo, cfs, formulario;  // the search panel's module and form
    QString detalhe;                       // TXTDETALHE_BREQ
};
QList<SheetLine> breqLines(const BreqSheet& s);

// The error listing's key: "+MODULO", "+FORMULARIO", "+USUARIO" for the filters set, in this
// order, or "GERAL".
QString chaveRelatorio(bool modulo, bool formulario, bool usuario);
// The listing "CONSULTA DE ERROS" over the error grid: its own columns when the key is the
// module's alone, the general ones for every other key.
listing::Member consultaErros(const QString& chave);

} // namespace support

// The BREQ sheet of the protocol on the console, one page, portrait.
void RELATORIO_BREQ(const support::BreqSheet& sheet);
// "CONSULTA DE ERROS": the rows of GRIDERRO, landscape, with the page header and footers.
listing::Outcome RELATORIO_CONSULTA_ERROS(const QString& chave, const listing::Controls& controls, const ui::FlexGrid& grid);

// The blank RCFI paper form, two copies with a cut line between them, portrait.
void RELATORIO_RCFI_OFF();
