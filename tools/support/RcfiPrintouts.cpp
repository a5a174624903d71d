#include "tools/support/RcfiPrintouts.h"
#include "common/Listing.h"
#include "platform/Printer.h"

namespace support {

void drawLines(const QList<SheetLine>& lines) {
    ui::Printer& p = ui::printer();
    for (const SheetLine& l : lines) {
        if (l.size > 0) p.setFontSize(l.size);
        if (l.bold >= 0) p.setFontBold(l.bold == 1);
        switch (l.kind) {
        case SheetLine::Text: p.print(l.text); break;
        case SheetLine::Rule:
            IMPRIMIR_LINHA(l.text);
            p.print();   // what follows a rule starts on the next line
            break;
        case SheetLine::Blank:
            for (int i = 0; i < l.times; ++i) p.print();
            break;
        }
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
    l << SheetLine{SheetLine::Blank, {}, 14};
    l << SheetLine{SheetLine::Rule, QStringLiteral(".")};
    l << SheetLine{SheetLine::Blank, {}, 0, -1, space};
    return l;
}

} // namespace support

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
    const int big = p.TextHeight(), rows14 = 3 + 1 + 1 + 12;
    p.setFontSize(10);
    const int small = p.TextHeight(), rows10 = 6;
    if (p.CurrentY() + rows14 * big + rows10 * small > p.ScaleHeight()) p.NewPage();
    support::drawLines(second);
    p.EndDoc();
}
