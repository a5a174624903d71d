// The protocol sheets on the recording printer: every member of the family printed, the page
// break above line 78 with its page code and repeated header block, the end of the list that
// pads a full page, rows taken with an empty key cell, cut fields, rows taken by step, and each
// text at its tab column, font and size.
#include "common/LoginContext.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"
#include "protocols/ProtocolSheet.h"
#include "tests/support/SheetPages.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace protocol_sheet;

namespace {

using Items = QList<ui::PrintedText>;
using testing_support::sheetPages;

class ProtocolSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::printer().reset();
        seam.printing.installed = {QStringLiteral("LASER_RELATORIO")};
        seam.printing.defaultPrinter = QStringLiteral("LASER_RELATORIO");
        seam.setNow(QDateTime(QDate(2026, 3, 15), QTime(10, 20, 30)));
        LoginContext& who = testing_support::signIn(1, QDate(2026, 3, 14));
        who.userName = QStringLiteral("TESTE DA QUALIDADE");
        who.companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
    }
    void TearDown() override { ui::printer().reset(); }

    // A grid of n item rows, every row marked, its key cells and fields filled by row number.
    std::unique_ptr<ui::FlexGrid> grid(int n, int cols = 17) {
        auto g = std::make_unique<ui::FlexGrid>(QStringLiteral("GRID"), nullptr, n + 1, cols);
        for (int r = 1; r <= n; ++r) {
            g->setTextMatrix(r, 0, QStringLiteral("SIM"));
            for (int c = 1; c < cols; ++c) g->setTextMatrix(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
        }
        return g;
    }
    Inputs inputs() {
        Inputs in = commonInputs();
        for (const char* n : {"LBLRMR", "LBLRME", "LBLnENVIO", "LBLEMITENTE", "LBLNR_NFE", "LBLDT_NFE", "LBLTIPO_RMR", "LBLTIPO_RMERC",
                              "LBLNR_FISCAL", "LBLQTDEITENS", "LBLQTDEITENS_SEL", "LBLFC_DT_HR_EM_RMR", "LBLFC_DT_HR_EM_RME", "CMBDESTINO_PSS",
                              "CMBNOME_SETOR", "CMBNOME_DEPTO", "CMBTIPO_RME", "LBLEMISSOR_DEPTO_SETOR", "LBLQTDEITEMS", "LBLITENSELECIONADOS"})
            in.insert(QString::fromLatin1(n), QStringLiteral("V_") + QString::fromLatin1(n));
        in.insert(QStringLiteral("QTDE_LINHAS"), QStringLiteral("3"));
        return in;
    }
    const ui::PrintJob& print(const QString& name, const ui::FlexGrid& g, const Inputs& in) {
        last = IMPRIMIR_PROTOCOLO(sheet(name), in, g);
        EXPECT_FALSE(seam.printing.jobs.isEmpty());
        return seam.printing.jobs.back();
    }
    const ui::PrintJob& print(const QString& name, const ui::FlexGrid& g) { return print(name, g, inputs()); }
    QList<Items> pagesOf(const QString& name, const ui::FlexGrid& g, const Inputs& in) { return sheetPages(print(name, g, in)); }
    QList<Items> pagesOf(const QString& name, const ui::FlexGrid& g) { return sheetPages(print(name, g)); }
    static const ui::PrintedText* find(const Items& page, const QString& text) {
        for (const ui::PrintedText& t : page)
            if (t.text == text) return &t;
        return nullptr;
    }
    static bool has(const Items& page, const QString& text) { return find(page, text) != nullptr; }
    // The running numbers printed at column 0 of a page, in order.
    static QStringList numbers(const Items& page) {
        QStringList out;
        for (const ui::PrintedText& t : page)
            if (t.x == 0 && t.text.startsWith(QLatin1Char(' ')) && t.text.endsWith(QLatin1Char(' ')) && t.text.trimmed().toLongLong() > 0)
                out << t.text.trimmed();
        return out;
    }
    // The page's footer as "code pN", when it is the footer of that code.
    static QString footer(const Items& page, const QString& code) {
        for (int i = 0; i + 1 < page.size(); ++i)
            if (page[i].text == QStringLiteral("Pág .:") && i >= 2 && page[i - 2].text == code)
                return code + QStringLiteral(" p") + page[i + 1].text.trimmed();
        return QString();
    }
    // Whether page n of the last job has no room for one 8-point row more.
    bool full(int n) const { return testing_support::pageFull(seam.printing.jobs.back(), n, QStringLiteral("Arial"), 8, true); }
    static int ruleCount(const Items& page, const QString& pattern) {
        int n = 0;
        for (const ui::PrintedText& t : page)
            if (t.text.size() > pattern.size() * 10 && t.text == pattern.repeated(int(t.text.size() / pattern.size()))) ++n;
        return n;
    }

    ui::ScriptedUi seam;
    Counters last;
};

// Every member of the family, with an empty list: the opening, the title block, the header
// block and the closing block on one page, whose closing footer carries page 1.
TEST_F(ProtocolSheetTest, EveryMemberPrintsAnEmptyListOnOnePage) {
    struct Case {
        const char* name;
        const char* title;      // the title line
        const char* closing;    // the closing footer's code
        const char* lastLine;   // a line of the closing block
    };
    const Case cases[] = {
        {"RELATORIO_REL_RMR_ENVIO_SERV", " RMR     Destino -> V_CMBDESTINO_PSS Envio .:  V_LBLnENVIO", "REL_RMR_ENVIO_SERV",
         "Enviado Por .:TESTE DA QUALIDADE-14/03/2026-10:20:30"},
        {"RELATORIO_REL_RMR_ENVIO_SERV_ROSTO", "        RMR     ROSTO RMR .:  V_LBLRMR", "REL_RMR_ENVIO_SERV",
         "Protocolo de Recebimento-RMR-Entregar ao Destinatario"},
        {"RELATORIO_REL_RMR_ENVIO_SERV_SIMPLES", "        RMR     Destino -> V_CMBDESTINO_PSS    Envio .:  V_LBLnENVIO", "REL_RMR_ENVIO_SERV",
         "Recebido Por .:___________________________________________________ Data ____/____/____ Hora .:___:___"},
        {"RELATORIO_REL_RMR_ENVIO_COM", "                         RMR - PRODUTOS - ESTOQUE >>>>>>  V_LBLRMR", "REL_RMR_ENVIO_SERV",
         "Conferir o CODIGO DO PRODUTO E A QTDE "},
        {"RELATORIO_REL_RMR_ENVIO_COM_ROSTO", "                         RMR - PRODUTOS - ESTOQUE >>>>>>  V_LBLRMR", "REL_RMR_ENVIO_SERV",
         "Protocolo de Recebimento-RMR-Entregar ao Destinatario"},
        {"RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO", "       RMR - SERVIÇO HOMOLOGAÇÃO - GARVO >> V_LBLRMR", "REL_RMR_ENVIO_SERV",
         "Emitido Por .:V_LBLFC_DT_HR_EM_RMR"},
        {"RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ROSTO", "       RMR - SERVIÇO HOMOLOGAÇÃO - GARVO >> V_LBLRMR", "REL_RMR_ENVIO_SERV",
         "Protocolo de Recebimento-RMR-Entregar ao Destinatario"},
        {"RELATORIO_REL_RMR_RETORNO_CTRLEPF", "                         RMR - RETORNO CTRLEPF - GARVO >>>>>>  V_LBLRMR", "REL_RMR_ENVIO_SERV",
         "Recebido Por .:___________________________________________________ Data ____/____/____ Hora .:___:___"},
        {"RELATORIO_REL_RMR_RETORNO_CTRLEPF_ROSTO", "                         RMR - RETORNO CTRLEPF - GARVO >>>>>>  V_LBLRMR",
         "REL_RMR_ENVIO_SERV", "Protocolo de Recebimento-RMR-Entregar ao Destinatario"},
        {"RELATORIO_REL_RMR_RELESTOQUE", "                         RMR - RELESTQ >>>>>>  V_LBLRMR", "REL_RMR_RELESTQ", "V_LBLITENSELECIONADOS"},
        {"RELATORIO_REL_RME_ENVIO", "                         RME - RELATORIO DE ENVIO -  >>>>>>  V_LBLRME", "REL_RME_ENVIO",
         "RME-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"},
        {"RELATORIO_REL_RME_ENVIO_ESTOQUE", "                         RME - ESTOQUE -  >>>>>>  V_LBLRME", "REL_RME_ESTOQUE",
         "Estoque-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"},
        {"RELATORIO_REL_RME_ENVIO_PRODUCAO", "                         RME - RELATORIO DE ENVIO -  >>>>>>  V_LBLRME", "REL_RME_ENVIO",
         "ORIGEM .: CONTROLE DE PRODUÇÃO"},
    };
    ASSERT_EQ(sheets().size(), std::size(cases));
    const auto empty = grid(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seam.printing.jobs.clear();
        const ui::PrintJob& job = print(QString::fromLatin1(c.name), *empty);
        ASSERT_EQ(seam.printing.jobs.size(), 1);
        ASSERT_EQ(job.pages.size(), 1);
        const QList<Items> pages = sheetPages(job);
        ASSERT_EQ(pages.size(), 1);
        const Items& page = pages.front();
        EXPECT_TRUE(has(page, QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA")));
        EXPECT_TRUE(has(page, QString(129, QLatin1Char('*'))));
        EXPECT_TRUE(has(page, QString::fromUtf8(c.title)));
        EXPECT_TRUE(has(page, QString::fromUtf8(c.lastLine)));
        EXPECT_EQ(footer(page, QString::fromLatin1(c.closing)), QString::fromLatin1(c.closing) + QStringLiteral(" p1"));
        EXPECT_TRUE(has(page, QStringLiteral("Versão.:1.01")));
        EXPECT_FALSE(has(page, QStringLiteral("REIMPRESSÃO")));
        EXPECT_TRUE(numbers(page).isEmpty());
        EXPECT_EQ(last.PAGINA, 1);
        EXPECT_EQ(last.NR_ITEM, 0);
        EXPECT_EQ(last.LINHA, 0);
    }
}

// 66 rows fill the first page (the closing block then needs a new one); the 67th row breaks
// the list itself: the page footer with the page code and page 1, the header block again with
// the sheet's rule, and the 67th row first on page 2, where the closing block follows. A sheet
// whose first page the paper cannot hold with 66 rows at 7 points (a receipt stub above the
// title) breaks it after the last row the paper holds, the same way.
TEST_F(ProtocolSheetTest, SixtySeventhRowBreaksThePageUnderItsCode) {
    struct Case {
        const char* name;
        const char* pageCode;
        const char* endCode;
        const char* repeatRule;
        const char* closing;
        bool paperHolds66;
    };
    const Case cases[] = {
        {"RELATORIO_REL_RMR_ENVIO_SERV", "RMR_ENVIO_SERV", "RMR_ENVIO_SERV", "-.-", "REL_RMR_ENVIO_SERV", false},
        {"RELATORIO_REL_RMR_ENVIO_COM", "RMR_ENVIO_SERV", "RMR_ENVIO_COM", "-.-", "REL_RMR_ENVIO_SERV", true},
        {"RELATORIO_REL_RMR_RELESTOQUE", "REL_RMR_RELESTQ", "REL_RMR_RELESTQ", "-.-", "REL_RMR_RELESTQ", true},
        {"RELATORIO_REL_RME_ENVIO", "RMX_ENVIO", "RMX_RME_ESTOQUE", "-", "REL_RME_ENVIO", false},
        {"RELATORIO_REL_RME_ENVIO_ESTOQUE", "RMX_ENVIO", "RMX_RME_ESTOQUE", "-", "REL_RME_ESTOQUE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name), code = QString::fromLatin1(c.pageCode), endCode = QString::fromLatin1(c.endCode),
                      rule = QString::fromLatin1(c.repeatRule), closing = QString::fromLatin1(c.closing);
        const auto full66 = grid(66);
        const QList<Items> one = pagesOf(name, *full66);
        ASSERT_EQ(one.size(), 2);
        const int first = int(numbers(one[0]).size());
        if (c.paperHolds66) {
            EXPECT_EQ(first, 66);
            EXPECT_EQ(footer(one[0], endCode), endCode + QStringLiteral(" p1"));
            EXPECT_TRUE(numbers(one[1]).isEmpty());
            EXPECT_FALSE(has(one[1], QStringLiteral("Visto")));
        } else {
            EXPECT_LT(first, 66);
            EXPECT_TRUE(full(0)) << "page 1 ends with room for a row more";
            EXPECT_EQ(footer(one[0], code), code + QStringLiteral(" p1"));
            EXPECT_EQ(int(numbers(one[1]).size()), 66 - first);
        }

        const auto more = grid(67);
        const QList<Items> two = pagesOf(name, *more);
        ASSERT_EQ(two.size(), 2);
        EXPECT_EQ(numbers(two[0]).size(), first);
        EXPECT_EQ(footer(two[0], code), code + QStringLiteral(" p1"));
        QStringList rest;
        for (int r = first + 1; r <= 67; ++r) rest << QString::number(r);
        EXPECT_EQ(numbers(two[1]), rest);
        // Page 2 opens on a new sheet with the rules and the headings, no page header or title.
        const ui::PrintJob& job = seam.printing.jobs.back();
        EXPECT_EQ(job.pages.size(), 2);
        const QString top = job.pages.last().items.front().text;
        EXPECT_EQ(top, rule.repeated(int(top.size() / rule.size())));
        EXPECT_EQ(ruleCount(two[1], rule), rule == QLatin1String("-") ? 3 : 2);   // with the footer's "-" rule
        EXPECT_TRUE(has(two[1], QStringLiteral("Visto")));
        EXPECT_FALSE(has(two[1], QString(129, QLatin1Char('*'))));
        EXPECT_FALSE(has(two[1], QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA")));
        EXPECT_EQ(footer(two[1], closing), closing + QStringLiteral(" p2"));
        EXPECT_EQ(last.PAGINA, 2);
        EXPECT_EQ(last.NR_ITEM, 67);
    }
    // The later pages take 79 rows: the rows after the first page's, 79 of them on page 2, and
    // the next row breaks it.
    const auto g = grid(200);
    const QList<Items> three = pagesOf(QStringLiteral("RELATORIO_REL_RMR_ENVIO_SERV"), *g);
    ASSERT_EQ(three.size(), 3);
    const int first = int(numbers(three[0]).size());
    EXPECT_EQ(numbers(three[1]).size(), 79);
    EXPECT_EQ(numbers(three[1]).front(), QString::number(first + 1));
    EXPECT_EQ(footer(three[1], QStringLiteral("RMR_ENVIO_SERV")), QStringLiteral("RMR_ENVIO_SERV p2"));
    EXPECT_EQ(numbers(three[2]).front(), QString::number(first + 80));
}

// A list that ends in the last lines of a page pads it, closes it with the end-of-list code and
// puts the closing block and the closing footer on a new page; one row fewer keeps them on page 1.
// That is after 56 rows where the paper holds the page at 7 points; where it does not (a receipt
// stub above the title), after the last row that leaves the paper room for the closing block.
TEST_F(ProtocolSheetTest, AListEndingInTheLastLinesMovesTheClosingBlockToANewPage) {
    struct Case {
        const char* name;
        const char* endCode;
        const char* closing;
        const char* closingLine;
        bool paperHolds56;
    };
    const Case cases[] = {
        {"RELATORIO_REL_RMR_ENVIO_SERV", "RMR_ENVIO_SERV", "REL_RMR_ENVIO_SERV", "Certifique A SITUAÇÃO DO PRODUTO", false},
        {"RELATORIO_REL_RMR_ENVIO_COM", "RMR_ENVIO_COM", "REL_RMR_ENVIO_SERV", "Conferir o CODIGO DO PRODUTO E A QTDE ", true},
        {"RELATORIO_REL_RME_ENVIO", "RMX_RME_ESTOQUE", "REL_RME_ENVIO", "Total De Items >> V_LBLQTDEITEMS", false},
        {"RELATORIO_REL_RMR_RELESTOQUE", "REL_RMR_RELESTQ", "REL_RMR_RELESTQ", nullptr, true},
        {"RELATORIO_REL_RMR_ENVIO_SERV_ROSTO", "RMR_ENVIO_SERV", "REL_RMR_ENVIO_SERV", "Protocolo de Recebimento-RMR-Entregar ao Destinatario", true},
    };
    ui::Printer& p = ui::printer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name), closing = QString::fromLatin1(c.closing);
        // The most rows whose closing block stays on page 1.
        int stays = 56;
        for (;; --stays) {
            ASSERT_GT(stays, 0);
            const auto g = grid(stays);
            if (pagesOf(name, *g).size() == 1) break;
        }
        EXPECT_EQ(stays == 56, c.paperHolds56) << stays << " rows keep the closing block on page 1";
        const auto gStays = grid(stays);
        const QList<Items> fits = pagesOf(name, *gStays);
        ASSERT_EQ(fits.size(), 1);
        EXPECT_EQ(footer(fits[0], closing), closing + QStringLiteral(" p1"));
        EXPECT_EQ(last.LINHA, 0);

        const auto gMoved = grid(stays + 1);
        const QList<Items> moved = pagesOf(name, *gMoved);
        ASSERT_EQ(moved.size(), 2);
        const QString endCode = QString::fromLatin1(c.endCode);
        EXPECT_EQ(footer(moved[0], endCode), endCode + QStringLiteral(" p1"));
        EXPECT_EQ(footer(moved[1], closing), closing + QStringLiteral(" p2"));
        EXPECT_TRUE(numbers(moved[1]).isEmpty());
        if (c.closingLine) {
            EXPECT_FALSE(has(moved[0], QString::fromUtf8(c.closingLine)));
            EXPECT_TRUE(has(moved[1], QString::fromUtf8(c.closingLine)));
        }
        EXPECT_EQ(last.PAGINA, 2);
        // The closing block starts the new sheet at its top.
        const ui::PrintJob& job = seam.printing.jobs.back();
        EXPECT_EQ(job.pages.size(), 2);
        EXPECT_EQ(job.pages.last().items.front().y, 0);
        // The padding: the list's ending statement and ten more, eleven empty lines between the
        // last row and the page footer's rule (on the sheet whose rows fit the paper); where the
        // paper is shorter, the page is padded down to its foot.
        const ui::PrintedText* row = find(moved[0], QStringLiteral(" %1 ").arg(stays + 1));
        const ui::PrintedText* rule = nullptr;
        for (const ui::PrintedText& t : moved[0])
            if (t.text.size() > 10 && t.text.count(QLatin1Char('-')) == t.text.size()) rule = &t;
        ASSERT_TRUE(row && rule);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(8);
        p.setFontBold(true);
        if (c.paperHolds56) EXPECT_EQ(rule->y - row->y, 12 * p.lineHeight());
        else EXPECT_TRUE(full(0)) << "the end of the list leaves room on page 1";
    }
}

// A taken row whose key cell is empty uses a number and a line and prints nothing; the rows the
// sheet does not take are passed over without a number.
TEST_F(ProtocolSheetTest, RowsTakenByStepAndEmptyKeyCells) {
    auto g = grid(5);
    g->setTextMatrix(2, 0, QString());                // not marked
    g->setTextMatrix(3, 1, QString());                // marked, no item number
    g->setTextMatrix(4, 0, QStringLiteral("sim"));    // not the mark
    // Marked rows only: rows 1, 3 (number 2, printed nothing) and 5 (number 3).
    Inputs in = inputs();
    in.insert(QStringLiteral("LBLPKE"), QStringLiteral("9411"));
    Items page = pagesOf(QStringLiteral("RELATORIO_REL_RMR_ENVIO_SERV"), *g, in)[0];
    EXPECT_EQ(numbers(page), (QStringList{"1", "3"}));
    EXPECT_EQ(last.NR_ITEM, 3);
    EXPECT_FALSE(has(page, QStringLiteral("R3C10")));
    EXPECT_TRUE(has(page, QStringLiteral("R5C10")));
    // The reprint step 9410 lists every row of the dispatch, marked or not.
    in.insert(QStringLiteral("LBLPKE"), QStringLiteral("9410"));
    EXPECT_EQ(numbers(pagesOf(QStringLiteral("RELATORIO_REL_RMR_ENVIO_SERV"), *g, in)[0]), (QStringList{"1", "2", "4", "5"}));
    // The cover and the other marked-row sheets know no reprint step.
    for (const char* name : {"RELATORIO_REL_RMR_ENVIO_SERV_ROSTO", "RELATORIO_REL_RMR_ENVIO_SERV_SIMPLES", "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO",
                             "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ROSTO", "RELATORIO_REL_RMR_RETORNO_CTRLEPF", "RELATORIO_REL_RMR_RETORNO_CTRLEPF_ROSTO"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(numbers(pagesOf(QString::fromLatin1(name), *g, in)[0]), (QStringList{"1", "3"}));
    }
    // Every row of the goods, stock-items and RME sheets; the RME stock sheet's key is the product code.
    for (const char* name : {"RELATORIO_REL_RMR_ENVIO_COM", "RELATORIO_REL_RMR_ENVIO_COM_ROSTO", "RELATORIO_REL_RMR_RELESTOQUE",
                             "RELATORIO_REL_RME_ENVIO", "RELATORIO_REL_RME_ENVIO_PRODUCAO"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(numbers(pagesOf(QString::fromLatin1(name), *g, in)[0]), (QStringList{"1", "2", "4", "5"}));
    }
    g->setTextMatrix(4, 2, QString());
    EXPECT_EQ(numbers(pagesOf(QStringLiteral("RELATORIO_REL_RME_ENVIO_ESTOQUE"), *g, in)[0]), (QStringList{"1", "2", "3", "5"}));
}

// Fields cut where the layout cuts them, order numbers in six digits, the rest whole, each at
// its column in the item font; bad text prints as it stands.
TEST_F(ProtocolSheetTest, FieldsAtTheirColumnsCutWhereTheLayoutCuts) {
    auto g = grid(2);
    const QString huge = QStringLiteral("Notebook \"gamer\" 15,6' ") + QString(10240, QLatin1Char('z'));
    const QString pn30 = QStringLiteral("PN-123456789012345678901234567");
    const QString serial = QStringLiteral("SERIAL-0123456789");
    const QString cyrillic = QStringLiteral("ЖУРНАЛ-日本語");
    g->setTextMatrix(1, 3, QStringLiteral("123"));
    g->setTextMatrix(1, 10, huge);
    g->setTextMatrix(1, 8, pn30);
    g->setTextMatrix(1, 5, serial);
    g->setTextMatrix(1, 4, QStringLiteral("E-ÇÃO"));
    g->setTextMatrix(1, 12, cyrillic);
    g->setTextMatrix(1, 7, QString());
    // A whole field of 10 KB runs past the next columns, which go on the next line.
    g->setTextMatrix(2, 4, huge);
    const Items page = pagesOf(QStringLiteral("RELATORIO_REL_RMR_ENVIO_SERV"), *g)[0];
    ui::Printer& p = ui::printer();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(true);
    const int avg = p.averageCharWidth();
    struct Expect {
        QString text;
        int column;
    };
    const Expect expected[] = {{QStringLiteral(" 1 "), 0},  {QStringLiteral("000123"), 6}, {huge.left(40), 15},  {pn30.left(25), 63},
                               {QStringLiteral("E-ÇÃO"), 83}, {serial.left(10), 93},        {cyrillic, 107}};
    const ui::PrintedText* first = find(page, QStringLiteral(" 1 "));
    ASSERT_TRUE(first);
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.text.left(30).toStdString());
        const ui::PrintedText* t = find(page, e.text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->font, QStringLiteral("Arial"));
        EXPECT_EQ(t->size, 8);
        EXPECT_TRUE(t->bold);   // bold from the title block on
        // A field wider than its columns pushes the next one to the same column of the next line.
        EXPECT_GE(t->y, first->y);
        EXPECT_EQ(t->x, std::max(0, e.column - 1) * avg);
    }
    EXPECT_FALSE(has(page, QStringLiteral("R1C7")));
    const ui::PrintedText* whole = find(page, huge);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->x, 82 * avg);
    int ticks = 0;
    for (const ui::PrintedText& t : page)
        if (t.text == QLatin1String("------")) {
            EXPECT_EQ(t.x, 139 * avg);
            ++ticks;
        }
    EXPECT_EQ(ticks, 2);
    EXPECT_GT(find(page, QStringLiteral("R2C12"))->y, whole->y);
    // The headings at the same columns, the title in 18-point bold, the information in 14.
    EXPECT_EQ(find(page, QStringLiteral("Nome do Produto"))->x, 14 * avg);
    EXPECT_EQ(find(page, QStringLiteral("Serial Cliente"))->x, 106 * avg);
    EXPECT_EQ(find(page, QStringLiteral("Visto"))->x, 139 * avg);
    EXPECT_LE(139 * avg + p.TextWidth(QStringLiteral("------")), p.ScaleWidth());   // the last column fits a portrait page
    const ui::PrintedText* title = find(page, QStringLiteral(" RMR     Destino -> V_CMBDESTINO_PSS Envio .:  V_LBLnENVIO"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->size, 18);
    EXPECT_TRUE(title->bold);
    const ui::PrintedText* info = find(page, QStringLiteral("TIPO DE RMR : V_LBLTIPO_RMR"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->size, 14);
    // The stub: the page header at the top in 10 points, the summary line with the date and time.
    const ui::PrintedText* company = find(page, QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA"));
    ASSERT_TRUE(company);
    EXPECT_EQ(company->y, 0);
    EXPECT_EQ(company->size, 10);
    EXPECT_FALSE(company->bold);
    EXPECT_TRUE(has(page, QStringLiteral("ENVIO .:V_LBLnENVIO Nr Fiscal .:V_LBLNR_FISCAL     RMR .: V_LBLRMR    Setor .: V_CMBNOME_SETOR"
                                         "    Qtde Items .: V_LBLQTDEITENS_SEL Data .: 14/03/2026 Hora .: 10:20:30")));
    EXPECT_TRUE(has(page, QStringLiteral("Destino .: V_CMBDESTINO_PSS")));

    // The RME sheet prints serials and situations whole, the receipt's count as a number, its
    // information lines in 18 points; an empty destination drops the stub line only.
    auto r = grid(1);
    r->setTextMatrix(1, 8, serial);
    r->setTextMatrix(1, 13, huge.left(30));
    Inputs in = inputs();
    in.insert(QStringLiteral("CMBDESTINO_PSS"), QString());
    in.insert(QStringLiteral("CMBNOME_DEPTO"), QString());
    const Items rme = pagesOf(QStringLiteral("RELATORIO_REL_RME_ENVIO"), *r, in)[0];
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(true);
    EXPECT_EQ(find(rme, serial)->x, 94 * avg);
    EXPECT_TRUE(has(rme, huge.left(30)));
    EXPECT_TRUE(has(rme, QStringLiteral("RME .:V_LBLRME    Setor .: V_CMBNOME_SETOR    Qtde Items .:  3  Data .: 14/03/2026 Hora .: 10:20:30")));
    EXPECT_FALSE(has(rme, QStringLiteral("Destino .: ")));
    EXPECT_TRUE(has(rme, QStringLiteral("DESTINO .: ")));
    EXPECT_FALSE(has(rme, QStringLiteral("DEPARTAMENTO .: ")));
    EXPECT_TRUE(has(rme, QStringLiteral("SETOR .: V_CMBNOME_SETOR")));
    EXPECT_EQ(find(rme, QStringLiteral("TIPO RME .: V_CMBTIPO_RME"))->size, 18);
    const ui::PrintedText* total = find(rme, QStringLiteral("Total De Items >> V_LBLQTDEITEMS"));
    ASSERT_TRUE(total);
    p.setFontSize(12);
    EXPECT_EQ(total->x, 19 * p.averageCharWidth());
}

// The stock-items list moves to the next print zone after the control label and the serial.
TEST_F(ProtocolSheetTest, StockItemsListMovesToTheNextZoneAfterLabelAndSerial) {
    auto g = grid(1, 5);
    g->setTextMatrix(1, 0, QStringLiteral("250011"));
    g->setTextMatrix(1, 3, QStringLiteral("E250011"));
    g->setTextMatrix(1, 4, QStringLiteral("SN-1"));
    ui::printer().setOrientation(2);
    const Items page = pagesOf(QStringLiteral("RELATORIO_REL_RMR_RELESTOQUE"), *g)[0];
    EXPECT_EQ(seam.printing.jobs.back().orientation, 1);   // portrait before anything else
    ui::Printer& p = ui::printer();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(true);
    const int avg = p.averageCharWidth();
    const ui::PrintedText* row = find(page, QStringLiteral(" 1 "));
    ASSERT_TRUE(row);
    EXPECT_EQ(find(page, QStringLiteral("250011"))->x, 6 * avg);
    EXPECT_EQ(find(page, QStringLiteral("E250011"))->x, 92 * avg);
    EXPECT_EQ(find(page, QStringLiteral("SN-1"))->x, 116 * avg);
    EXPECT_EQ(find(page, QStringLiteral("------"))->y, row->y);
    EXPECT_TRUE(has(page, QStringLiteral("V_LBLITENSELECIONADOS")));
}

// A list of more rows than 16 bits count numbers them on, every page under its own number.
TEST_F(ProtocolSheetTest, CountersPassSixteenBits) {
    const auto g = grid(33000, 3);
    const QList<Items> pages = pagesOf(QStringLiteral("RELATORIO_REL_RMR_RELESTOQUE"), *g);
    EXPECT_EQ(last.NR_ITEM, 33000);
    EXPECT_EQ(last.PAGINA, pages.size());
    EXPECT_EQ(seam.printing.jobs.back().pages.size(), pages.size());
    // 66 rows on page 1, 79 on each later one, fewer where the paper holds fewer (a five-digit
    // item number passes the next column and takes a line of its own).
    EXPECT_GE(pages.size(), 1 + 417 + 1);
    EXPECT_EQ(numbers(pages[1]).size(), 79);
    EXPECT_TRUE(has(pages[pages.size() - 2], QStringLiteral(" 33000 ")) || has(pages.last(), QStringLiteral(" 33000 ")));
    for (int n = 0; n + 1 < pages.size(); ++n) {
        const QString code = footer(pages[n], QStringLiteral("REL_RMR_RELESTQ"));
        ASSERT_EQ(code, QStringLiteral("REL_RMR_RELESTQ p%1").arg(n + 1));
    }
    EXPECT_EQ(footer(pages.last(), QStringLiteral("REL_RMR_RELESTQ")), QStringLiteral("REL_RMR_RELESTQ p%1").arg(pages.size()));
}

// Writes a PDF of each sheet kind and of a label, with demo-like values, under $SHEETS_DIR.
TEST_F(ProtocolSheetTest, DISABLED_RenderPdf) {
    qputenv("KELBO_DIR", qgetenv("SHEETS_DIR"));
    seam.printing.realOutput = true;
    seam.printing.installed.clear();
    seam.printing.defaultPrinter.clear();
    Inputs in = commonInputs();
    const QHash<QString, QString> values = {
        {"LBLRMR", "250003"}, {"LBLRME", "250301"}, {"LBLnENVIO", "250501"}, {"LBLEMITENTE", "ALFA INFORMATICA LTDA"}, {"LBLNR_NFE", "000250903"},
        {"LBLDT_NFE", "13/03/2026"}, {"LBLTIPO_RMR", "SERVIÇO"}, {"LBLTIPO_RMERC", "RECEBIMENTO PARA REPARO"}, {"LBLNR_FISCAL", "250303"},
        {"LBLQTDEITENS", "3"}, {"LBLQTDEITENS_SEL", "2"}, {"LBLFC_DT_HR_EM_RMR", "TESTE - 13/03/2026 - 08:25:00"},
        {"LBLFC_DT_HR_EM_RME", "TESTE DA QUALIDADE - 14/03/2026 - 10:15:00"}, {"CMBDESTINO_PSS", "10-LABORATORIO"}, {"CMBNOME_SETOR", "LABORATORIO"},
        {"CMBNOME_DEPTO", "14-TESSIRONDO"}, {"CMBTIPO_RME", "6-ESTOQUE"}, {"LBLEMISSOR_DEPTO_SETOR", "Depto .: 14-TESSIRONDO Setor .:8-CQ"},
        {"LBLQTDEITEMS", "2"}, {"LBLITENSELECIONADOS", "Foram selecionados >> 3 Items"}, {"QTDE_LINHAS", "2"}};
    for (auto it = values.begin(); it != values.end(); ++it) in.insert(it.key(), it.value());
    const int rows = qEnvironmentVariableIntValue("ROWS") > 0 ? qEnvironmentVariableIntValue("ROWS") : 12;
    // Each layout's grid: the receipt's items, the goods of a fiscal document, the stock units,
    // the internal dispatch's items.
    auto fill = [rows](const std::function<QStringList(int)>& row) {
        auto g = std::make_unique<ui::FlexGrid>(QStringLiteral("GRID"), nullptr, rows + 1, 17);
        for (int r = 1; r <= rows; ++r) {
            const QStringList cells = row(r);
            for (int c = 0; c < cells.size(); ++c) g->setTextMatrix(r, c, cells[c]);
        }
        return g;
    };
    auto two = [](int r) { return QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0')); };
    const auto rmrGrid = fill([&](int r) {
        return QStringList{"SIM", QString::number(r), "0", QString::number(2502 + r), "CI2502" + two(r), "SN-NB-25" + two(r), "LAB", "OK",
                           "PN-NB230-A", "NB-230", r % 2 ? "NOTEBOOK NB-230" : "MONITOR MN-24", "", "CLI-250" + two(r)};
    });
    const auto comGrid = fill([&](int r) { return QStringList{QString::number(r), "230103", "2", "FT-500", "FONTE ATX 500W", "PN-FT500"}; });
    const auto stockGrid = fill([&](int r) { return QStringList{"2504" + two(r), "KB-230", "TECLADO KB-230", "CI2504" + two(r), "SN-KB-25" + two(r)}; });
    const auto rmeGrid = fill([&](int r) {
        return QStringList{"", "230104", "KB-230", "TECLADO KB-230", "PN-KB230", "", "IDPROD", "2504" + two(r), "SN-KB-25" + two(r),
                           "CI2504" + two(r), "", "", "", ""};
    });
    for (const Sheet& s : sheets()) {
        ui::printer().reset();
        const ui::FlexGrid& g = s.name.startsWith(QLatin1String("RELATORIO_REL_RME")) ? *rmeGrid
                                : s.name.contains(QLatin1String("_COM"))             ? *comGrid
                                : s.name.contains(QLatin1String("RELESTOQUE"))       ? *stockGrid
                                                                                       : *rmrGrid;
        IMPRIMIR_PROTOCOLO(s, in, g);
        printf("%s %s\n", qPrintable(s.name), qPrintable(seam.printing.jobs.back().file));
    }
    auto l = std::make_unique<ui::FlexGrid>(QStringLiteral("GRID"), nullptr, 2, 14);
    l->setTextMatrix(1, 2, QStringLiteral("KB-230"));
    l->setTextMatrix(1, 3, QStringLiteral("TECLADO KB-230"));
    l->setTextMatrix(1, 7, QStringLiteral("250404"));
    l->setTextMatrix(1, 8, QStringLiteral("SN-KB-2504"));
    l->setTextMatrix(1, 9, QStringLiteral("CI250404"));
    ui::printer().reset();
    IMPRIMIR_ETIQUETA(*l, 1);
    printf("LABEL %s\n", qPrintable(seam.printing.jobs.back().file));
}

} // namespace
