/*
 * Prints the support sheets in two ways. The BREQ sheet and the blank RCFI form are built as lists
 * of SheetLine values and drawn by one routine, while the error listing is only described, as
 * columns and settings, and handed to the shared listing code with the grid. A size or weight set
 * by one line stays in force until another changes it, so the lines depend on their order. The two
 * sheet functions set page and font before the first line and end the document after the last.
 */
#include "tools/support/RcfiPrintouts.h"
#include "forms/Listing.h"
#include "platform/Printer.h"

namespace support {

void drawLines(const QList<SheetLine>& lines) {
    ui::Printer& p = ui::printer();
    // Rules in a row print once, however many there are: a skipped rule still counts as the last
    // line, and its font change has already been applied. A Blank breaks the run even with times
    // 0, which prints nothing. The flag starts anew with each call, so a call's first rule is
    // drawn.
    bool afterRule = false;
    for (const SheetLine& l : lines) {
        if (l.size > 0) p.setFontSize(l.size);
        if (l.bold >= 0) p.setFontBold(l.bold == 1);
        switch (l.kind) {
        case SheetLine::Text:
            if (l.tab >= 0 && l.open) p.print(ui::Tab(l.tab), l.text, ui::Semi);
            else if (l.tab >= 0) p.print(ui::Tab(l.tab), l.text);
            else if (l.open) p.print(l.text, ui::Semi);
            else p.print(l.text);
            break;
        case SheetLine::Rule:
            if (afterRule) break;
            IMPRIMIR_LINHA(l.text);
            p.print();   // what follows a rule starts on the next line
            break;
        case SheetLine::Blank:
            for (int i = 0; i < l.times; ++i) p.print();
            break;
        }
        afterRule = l.kind == SheetLine::Rule;
    }
}

QList<SheetLine> rcfiOffCopy(int space, bool secondCopy) {
    const QString dashes = QString(129, QLatin1Char('-'));
    QList<SheetLine> l = {
        {SheetLine::Text, dashes, 14, 1},
        {SheetLine::Text, QStringLiteral("   RCFI - Relatorio de Comunicação Falha Interna - VANTORIS  ")},
        {SheetLine::Text, dashes},
    };
    // The first copy's blank line is of the fields' size, the second's of the heading's.
    if (secondCopy) l << SheetLine{SheetLine::Blank};
    else l << SheetLine{SheetLine::Blank, {}, 10};
    l << SheetLine{SheetLine::Text, QStringLiteral("Usuario >>.:----------------------------------------------------------------"), 10};
    l << SheetLine{SheetLine::Blank};
    l << SheetLine{SheetLine::Text, QStringLiteral("Data Hora :--------/--------/--------------  HORA :------/-------")};
    l << SheetLine{SheetLine::Blank};
    l << SheetLine{SheetLine::Text, QStringLiteral("RCFI Solicitação .: ( )CORRIGIR       ( )IMPLANTAR    ( ) ORIENTAR")};
    // The size is 14 again from here, so the writing space is made of rows of the heading's size.
    // RELATORIO_RCFI_OFF counts the rows of a copy by hand, so a line added or resized here has to
    // be counted there too.
    l << SheetLine{SheetLine::Blank, {}, 14};
    l << SheetLine{SheetLine::Rule, QStringLiteral(".")};
    l << SheetLine{SheetLine::Blank, {}, 0, -1, space};
    return l;
}

QList<SheetLine> breqLines(const BreqSheet& s) {
    const SheetLine rule{SheetLine::Rule, QStringLiteral("-")};
    auto text = [](const QString& t, double size = 0, int bold = -1) { return SheetLine{SheetLine::Text, t, size, bold}; };
    QList<SheetLine> l;
    l << SheetLine{SheetLine::Rule, QStringLiteral("-"), 18, 1};
    // The heading starts at column 5 and leaves its line open, so the number lands on the same
    // line at column 58 and closes it.
    SheetLine heading = text(QStringLiteral("BREQ-SISTEMA VANTORIS18 "));
    heading.tab = 5;
    heading.open = true;
    SheetLine number = text(s.nr);
    number.tab = 58;
    l << heading << number << rule;
    if (s.tipo == QLatin1String("1")) {
        l << text(QStringLiteral("CORREÇOES DE ERROS DO SISTEMA VANTORIS - NR ERRO >> ") + s.nrErro, 14);
        l << text(QStringLiteral("ERRO >> ") + s.erro);
    } else if (s.tipo == QLatin1String("3")) {
        l << text(QStringLiteral("IMPLANTAÇÃO DO SISTEMA VANTORIS - NR BREQ >> ") + s.nr, 14);
        l << text(QStringLiteral("PDS >> ") + s.titulo);
        l << text(QStringLiteral("STATUS PROCESSO >> ") + s.statusPds, 10);
    } else {
        // Nothing is printed, but the size becomes 14 and the rules before and after stay apart;
        // without this entry they would print as one.
        l << SheetLine{SheetLine::Blank, {}, 14, -1, 0};
    }
    l << rule;
    // Sets size 10 without printing, and keeps the rules above and below apart when there is no
    // priority, so both are drawn.
    l << SheetLine{SheetLine::Blank, {}, 10, -1, 0};
    if (!s.prioridade.isEmpty()) l << text(QStringLiteral("PRIORIDADE-> ") + s.prioridade);
    l << rule;
    // Each of these lines depends on the name, not on its code, and an empty name leaves no gap.
    // With all four empty, the rules above and below meet and print as one.
    if (!s.assunto.isEmpty()) l << text(QStringLiteral("ASSUNTO .:") + s.assunto);
    if (!s.topico.isEmpty()) l << text(QStringLiteral("TÓPICO .:") + s.top + QStringLiteral(" - ") + s.topico);
    if (!s.procedimento.isEmpty()) l << text(QStringLiteral("PROCEDIMENTO .:") + s.prc + QStringLiteral(" - ") + s.procedimento);
    if (!s.processo.isEmpty()) l << text(QStringLiteral("PROCESSO .:") + s.pke + QStringLiteral("-") + s.processo);
    l << rule << SheetLine{SheetLine::Blank};
    if (!s.modulo.isEmpty()) l << text(QStringLiteral("MODULO DO SISTEMA .:") + s.cms + QStringLiteral("-") + s.modulo);
    if (!s.formulario.isEmpty()) l << text(QStringLiteral("FORMULARIO DO SISTEMA .:") + s.cfs + QStringLiteral("-") + s.formulario);
    l << rule << SheetLine{SheetLine::Blank};
    if (s.tipo == QLatin1String("1") || s.tipo == QLatin1String("3")) {
        l << text(s.tipo == QLatin1String("1") ? QStringLiteral("DETALHES DO ERRO  ") : QStringLiteral("DETALHES DA IMPLANTAÇÃO  "), 0, 1);
        l << text(s.detalhe, 0, 0);
    }
    // For a type other than 1 and 3 this is what ends the bold that has been on since the first
    // rule.
    l << SheetLine{SheetLine::Blank, {}, 10, 0, 2} << rule << SheetLine{SheetLine::Blank};
    l << text(QStringLiteral("SISTEMA VANTORIS - Data ____/____/____ Hora .:___:___   - OBSERVAÇOES "), 10, 1);
    l << rule << SheetLine{SheetLine::Blank};
    return l;
}

QString chaveRelatorio(bool modulo, bool formulario, bool usuario) {
    QString k;
    if (modulo) k += QStringLiteral("+MODULO");
    if (formulario) k += QStringLiteral("+FORMULARIO");
    if (usuario) k += QStringLiteral("+USUARIO");
    return k.isEmpty() ? QStringLiteral("GERAL") : k;
}

listing::Member consultaErros(const QString& chave) {
    // The whole key is compared: +MODULO takes its own tabs, while +MODULO+USUARIO and GERAL take
    // the general ones.
    const bool a = chave == QLatin1String("+MODULO");
    listing::Member m;
    m.name = QStringLiteral("RELATORIO_CONSULTA_ERROS");
    m.footerCode = QStringLiteral("0051-RDPDFISCALRSNF");
    m.breakAbove = 75;
    m.echoes = {};
    m.statusLine = false;
    m.countAtMargin = true;
    m.reportFontSize = 6;
    m.tableFontSize = 6;
    m.keyColumn = 1;
    auto col = [](int tab, const char* heading, int source, int cut) { return listing::printedColumn(tab, QString::fromLatin1(heading), source, cut); };
    // The procedure, topic and subject print their codes: the grid shows each with its name, which
    // printed whole would wrap every row onto lines of its own.
    auto code = [&col](int tab, const char* heading, int source, int cut) {
        gridtable::Column c = col(tab, heading, source, cut);
        c.codeOnly = true;
        return c;
    };
    // Tab and cut change together: PROCESSO starts at 230 and is cut at 40 for +MODULO, else at
    // 200 and 60, so counted in characters it ends by 270 or 260, before PRC at 285. Source 5 has
    // no entry and is not printed.
    m.columns = {col(0, "Nr", 0, 0),
                 col(10, "CODIGO", 1, 0),
                 col(30, "ERRO", 2, 30),
                 col(a ? 100 : 90, "DATA", 3, 0),
                 col(a ? 115 : 105, "HORA", 4, 0),
                 col(a ? 130 : 125, "MODULO", 6, 25),
                 col(a ? 180 : 150, "FORMULARIO", 7, 40),
                 col(a ? 230 : 200, "PROCESSO", 8, a ? 40 : 60),
                 code(285, "PRC", 9, 4),
                 code(295, "TOP", 10, 4),
                 code(305, "AST", 11, 4)};
    return m;
}

} // namespace support

void RELATORIO_BREQ(const support::BreqSheet& sheet) {
    ui::Printer& p = ui::printer();
    p.setDocumentName(QStringLiteral("BREQ-SISTEMA VANTORIS18 ") + sheet.nr);
    p.setOrientation(1);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    IMPRIMIR_CABECALHO_REDUZIDO(sheet.company);
    p.print();
    support::drawLines(support::breqLines(sheet));
    p.EndDoc();
}

listing::Outcome RELATORIO_CONSULTA_ERROS(const QString& chave, const listing::Controls& controls, const ui::FlexGrid& grid) {
    return listing::IMPRIMIR_LISTAGEM(support::consultaErros(chave), controls, grid);
}

void RELATORIO_RCFI_OFF() {
    using support::SheetLine;
    ui::Printer& p = ui::printer();
    p.setDocumentName(QStringLiteral("RCFI - Relatorio de Comunicação Falha Interna"));
    p.setOrientation(1);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    // The first copy, then the cut line between the two.
    support::drawLines(support::rcfiOffCopy(17, false) + QList<SheetLine>{{SheetLine::Rule, QStringLiteral("-")}});
    // The second copy goes on the same sheet when it fits, else on a sheet of its own.
    const QList<SheetLine> second = support::rcfiOffCopy(12, true);
    p.setFontSize(14);
    // TextHeight measures in the current font, hence the size change before each reading. The 17
    // and 6 rows stand for rcfiOffCopy(12, true), whose space is the last 12 here. With heights of
    // 300 and 200 the copy needs 17 x 300 + 6 x 200 = 6300, so on a page 15000 high it stays on
    // the sheet up to a CurrentY of 8700.
    const int big = p.TextHeight(), rows14 = 3 + 1 + 1 + 12;
    p.setFontSize(10);
    const int small = p.TextHeight(), rows10 = 6;
    if (p.CurrentY() + rows14 * big + rows10 * small > p.ScaleHeight()) p.NewPage();
    support::drawLines(second);
    p.EndDoc();
}
