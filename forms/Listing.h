#pragma once
#include <QString>

// Page frame of printed listings on the current printer, and the printer choice per
// workstation. The listing itself counts lines and pages and starts new pages; these
// routines neither start pages nor set fonts.

// Rule: whole copies of the pattern from the left margin while they fit the line.
void IMPRIMIR_LINHA(const QString& pattern);
// Header of wide listings at the top of the page; the line is left open.
void IMPRIMIR_CABECALHO(const QString& title);
void IMPRIMIR_CABECALHO_REDUZIDO(const QString& title);
// Footer of wide listings: rule, empty line, code, version, reprint mark, page; line ended.
// Returns 0, the caller's new line count.
int IMPRIMIR_RODAPE(const QString& code, const QString& version, const QString& kind, qint64 page);
// Footer of narrow listings; the line is left open.
int IMPRIMIR_RODAPE_REDUZIDO(const QString& code, const QString& version, const QString& kind, qint64 page);
// The workstation's printer for a purpose ("RELATORIO", "ETIQUETA", "CUPOM", "DANFE"),
// or "INDISPONIVEL".
QString OBTER_IMPRESSORA(const QString& purpose, qint64 cCUVNT);
// Makes the installed printer of that name (any case) current. "INDISPONIVEL", an empty name or
// "PDF" with no queue of that name: PDF files; any other name no queue has: the jobs are refused,
// naming it.
void SELECIONAR_IMPRESSORA(const QString& device);
// Makes the workstation's printer for the purpose current, as a screen does before it prints; a
// workstation with none keeps the printer that is current.
void useWorkstationPrinter(const QString& purpose);

extern const QString kImpressoraIndisponivel;   // "INDISPONIVEL"
