// The products report of the three NF-e viewers through their "Rprod" buttons on the recording
// printer: the heading from the viewer's labels, each grid row at its tab column cut as the
// column says, rows without an item that still take a number and a line, the page break and the
// closing page under their codes, one job per copy numbered from page 1, and the cases that
// print nothing: Cancel, no copies, a document without its key. Nothing is written.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "fiscal/FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"
#include "fiscal/FISCAL_FRMCCe_DETALHE.h"
#include "fiscal/FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "fiscal/FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "fiscal/NfeSheets.h"
#include "platform/Controls.h"
#include "platform/Printer.h"
#include "tests/support/DbTest.h"
#include "tests/support/SheetPages.h"
#include "tests/support/SignIn.h"

#include <QRegularExpression>
#include <memory>

using namespace testing_support;

namespace {

const QString kCompany = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
const QString kMessage = QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!");

using Items = QList<ui::PrintedText>;

const ui::PrintedText* find(const Items& page, const QString& text) {
    for (const ui::PrintedText& t : page)
        if (t.text == text) return &t;
    return nullptr;
}
// The page's footer as "code pN".
QString footerOf(const Items& page) {
    for (int i = 2; i + 1 < page.size(); ++i)
        if (page[i].text == QStringLiteral("Pág .:")) return page[i - 2].text + QStringLiteral(" p") + page[i + 1].text.trimmed();
    return QString();
}
// The running numbers at the left margin, in order.
QStringList numbers(const Items& page) {
    QStringList out;
    for (const ui::PrintedText& t : page)
        if (t.x == 0 && t.text.startsWith(QLatin1Char(' ')) && t.text.endsWith(QLatin1Char(' ')) && t.text.trimmed().toLongLong() > 0)
            out << t.text.trimmed();
    return out;
}

// What each viewer's variant reads from its grid, by report column.
struct Variant {
    QString name;
    QString dateLabel;
    int os, product, pn, ctrli, serie, serialCliente, sit;
    int cols;
};
const Variant kOut{QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), QStringLiteral("LBLdhEmi"), 7, 3, 4, 9, 8, -1, 13, 14};
const Variant kIn{QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"), QStringLiteral("LBLdhEmi"), 3, 10, 8, 4, 5, -1, 7, 13};
const Variant kThird{QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO"), QStringLiteral("LBLDT_DF"), 3, 10, 8, 4, 5, 6, 7, 13};
const Variant kCteReceived{QStringLiteral("FISCAL_SUBFRMCTe_TERCERO_DETALHE"), QStringLiteral("LBLdhEmi"), 5, 3, 4, 6, 7, -1, 16, 17};
const Variant kCteOwn{QStringLiteral("FISCAL_FRMCTe_PROPRIO_DETALHE"), QStringLiteral("LBLDT_DF"), 5, 3, 4, 6, 7, -1, 16, 17};
const Variant kCce{QStringLiteral("FISCAL_FRMCCe_DETALHE"), QStringLiteral("LBLdhEmi"), 5, 3, 4, 6, 7, -1, 16, 17};
bool isCte(const Variant& v) { return v.name == kCteReceived.name || v.name == kCteOwn.name || v.name == kCce.name; }

class NfeSheetsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        signIn(1, ui::ScriptedUi::today()).companyName = kCompany;
        ui::printer().reset();
        ui->printing.installed = {QStringLiteral("LASER_RELATORIO")};
        ui->printing.defaultPrinter = QStringLiteral("LASER_RELATORIO");
        ui->clear();
    }
    void TearDown() override {
        ui::printer().reset();
        ui::Forms::unloadAll();
        DbTest::TearDown();
    }

    // The viewer with a document shown: its labels and n grid rows, each cell "R<row>C<col>",
    // the service order a number.
    std::unique_ptr<viewer::RecordScreen> viewerOf(const Variant& v, int rows) {
        std::unique_ptr<viewer::RecordScreen> s;
        if (v.name == kOut.name) s = std::make_unique<FISCAL_SUBFRMNFe_PROPRIO_SAIDA>();
        else if (v.name == kIn.name) s = std::make_unique<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA>();
        else if (v.name == kCteReceived.name) s = std::make_unique<FISCAL_SUBFRMCTe_TERCERO_DETALHE>();
        else if (v.name == kCteOwn.name) s = std::make_unique<FISCAL_FRMCTe_PROPRIO_DETALHE>();
        else if (v.name == kCce.name) s = std::make_unique<FISCAL_FRMCCe_DETALHE>();
        else s = std::make_unique<FISCAL_SUBFRMNFe_TERCEIRO>();
        s->setCap(QStringLiteral("LBLEMITENTE"), QStringLiteral("GAMA PEÇAS \"LTDA\""));
        s->setCap(QStringLiteral("LBLNR_DF"), QStringLiteral("000123"));
        s->setCap(v.dateLabel, QStringLiteral("02/12/2026"));
        s->setCap(QStringLiteral("LBLNR_FISCAL"), QStringLiteral("429001"));
        if (v.name == kOut.name) {
            s->setCap(QStringLiteral("LBLtpNF"), QStringLiteral("1"));
            s->setCap(QStringLiteral("LBLRMX"), QStringLiteral("7201"));
        }
        fill(gridOf(*s), rows, v.cols, v.os);
        return s;
    }
    static ui::FlexGrid* gridOf(viewer::RecordScreen& s) { return s.findChild<ui::FlexGrid*>(QStringLiteral("GRIDRELDADOS")); }
    static void fill(ui::FlexGrid* g, int rows, int cols, int osColumn) {
        g->setRows(rows + 1);
        g->setCols(cols);
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < cols; ++c) g->setTextMatrix(r, c, c == osColumn ? QString::number(1000 + r) : QStringLiteral("R%1C%2").arg(r).arg(c));
    }
    void press(viewer::RecordScreen& s, const char* button = "BTRPROD") { s.findChild<ui::CommandButton*>(QLatin1String(button))->click(); }
    // The viewer with its FFD labels and n item rows in GRIDPEDIDO ("R<row>C<col>").
    std::unique_ptr<viewer::RecordScreen> ffdViewerOf(const Variant& v, int rows) {
        auto s = viewerOf(v, 0);
        for (const char* l : {"LBLDESTINATARIO", "LBLRMR", "LBLTIPO_PRENOTA", "LBLFC_DT_HR_EM_RMR", "LBLnAEF", "LBLTIPO_OFE", "LBLOPERACAO_ESPECIFICA",
                              "LBLLDF", "LBLTIPO_TLDF", "LBLMODELO_FISCAL", "LBLSITUACAODOCFISCAL", "LBLDT_LDF", "LBLDT_VDF", "LBLTIPO_NF",
                              "LBLNATUREZA_OPERACAO", "LBLSTATUS_VANTORIS", "LBLTIPO_RMERC"})
            if (s->findChild<QWidget*>(QLatin1String(l))) s->setCap(QLatin1String(l), QStringLiteral("V_") + QLatin1String(l));
        s->setCap(QStringLiteral("LBLdhEmi"), QStringLiteral("02/12/2026"));
        if (auto* in = dynamic_cast<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA*>(s.get())) {
            in->setCap(QStringLiteral("LBLtpNF"), QStringLiteral("0"));
            in->setCap(QStringLiteral("LBLOCF"), QStringLiteral("OC-77"));
            in->setCap(QStringLiteral("LBLIDENTIFICAO_EMISSOR"), QStringLiteral("0- Emissão própria"));
            in->CFOP_DOCUMENTO = QStringLiteral("1949");
            in->AAMM_NOTA = QStringLiteral("2612");
        } else if (auto* out = dynamic_cast<FISCAL_SUBFRMNFe_PROPRIO_SAIDA*>(s.get())) {
            for (const char* l : {"LBLNR_FAT", "LBLFC_DT_HR_EM_RMX", "LBLNR_RECEITA", "LBLNR_ERM"})
                out->setCap(QLatin1String(l), QStringLiteral("V_") + QLatin1String(l));
            out->setCap(QStringLiteral("LBLORDEMCOMPRA"), QStringLiteral("OC-9 - ITEM 001"));
            out->setCap(QStringLiteral("LBLAAMM"), QStringLiteral("2612"));
            out->setCap(QStringLiteral("LBLIDENTIFICA_EMITENTE"), QStringLiteral("0- Emissão própria"));
            out->setCap(QStringLiteral("LBLnFat"), QStringLiteral("880"));
            out->setCap(QStringLiteral("LBLNR_CTRLS"), QStringLiteral("5501"));
            // Three instalments; the second without its number.
            ui::FlexGrid* pay = out->GRIDPAGAMENTO;
            pay->setRows(4);
            pay->setCols(15);
            for (int r = 1; r <= 3; ++r)
                for (int c = 0; c < 15; ++c) pay->setTextMatrix(r, c, QStringLiteral("P%1C%2").arg(r).arg(c));
            pay->setTextMatrix(2, 1, QString());
        } else if (auto* third = dynamic_cast<FISCAL_SUBFRMNFe_TERCEIRO*>(s.get())) {
            third->setCap(QStringLiteral("LBLVNRXML"), QStringLiteral("55"));
            third->setCap(QStringLiteral("LBLFC_DT_HR_XML"), QStringLiteral("ANA - 03/12/2026"));
            third->setCap(QStringLiteral("LBLIDENTIFICA_EMITENTE"), QStringLiteral("1- Terceiros"));
            third->AAMM_NOTA = QStringLiteral("2612");
        }
        fill(s->findChild<ui::FlexGrid*>(QStringLiteral("GRIDPEDIDO")), rows, 25, -1);
        return s;
    }
    // The item rows printed on a page: their codes (grid column 1).
    static int itemRows(const Items& page) {
        int n = 0;
        for (const ui::PrintedText& t : page) n += QRegularExpression(QStringLiteral("^R\\d+C1$")).match(t.text).hasMatch();
        return n;
    }
    QStringList messages() const { return ui->texts(); }
};

// Each variant on a short document: the heading from the labels, the column headings and each
// value of a row at the same tab column, the cuts, the closing footer in 12 points on page 1,
// bold to the end of the job and off after it, one success message.
TEST_F(NfeSheetsTest, EachViewerPrintsItsProductsReport) {
    for (const Variant& v : {kOut, kIn, kThird, kCteReceived, kCteOwn, kCce}) {
        SCOPED_TRACE(v.name.toStdString());
        ui->printing.jobs.clear();
        ui->clear();
        auto s = viewerOf(v, 3);
        ui::FlexGrid* g = gridOf(*s);
        g->setTextMatrix(2, 1, QString());   // no item: a number and a line, nothing printed
        g->setTextMatrix(3, v.product, QString(45, QLatin1Char('N')));
        g->setTextMatrix(3, v.pn, QString(30, QLatin1Char('P')));
        g->setTextMatrix(3, v.serie, QStringLiteral("SERIE-67890-XYZ"));
        g->setTextMatrix(3, v.sit, QStringLiteral("SITUACAO-LONGA"));
        g->setTextMatrix(3, v.ctrli, QString(30, QLatin1Char('C')));
        if (v.serialCliente >= 0) g->setTextMatrix(3, v.serialCliente, QStringLiteral("SERIALCLIENTE-1"));
        press(*s);
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const ui::PrintJob& job = ui->printing.jobs.front();
        EXPECT_EQ(job.title, QStringLiteral("RELATORIO DE PRODUTOS NOTA FISCAL"));
        EXPECT_EQ(job.orientation, 1);
        const QList<Items> pages = sheetPages(job);
        ASSERT_EQ(pages.size(), 1);
        const Items& page = pages.front();
        EXPECT_TRUE(find(page, kCompany));
        const ui::PrintedText* title = find(page, QStringLiteral("                 RELATORIO DE PRODUTOS NOTA FISCAL "));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->size, 18);
        EXPECT_TRUE(title->bold);
        const ui::PrintedText* cliente = find(page, QStringLiteral("Cliente >>.:GAMA PEÇAS \"LTDA\""));
        ASSERT_TRUE(cliente);
        EXPECT_EQ(cliente->size, 14);
        EXPECT_TRUE(find(page, QStringLiteral("Nota Fiscal : 000000123-02/12/2026")));
        if (v.name == kOut.name) {
            EXPECT_TRUE(find(page, QStringLiteral("Nr Fiscal .: 429001")));
            EXPECT_TRUE(find(page, QStringLiteral("RMX .: 7201")));
        } else {
            // The key at column 15 of the same line.
            const ui::PrintedText* label = find(page, QStringLiteral("Nr Fiscal .:"));
            const ui::PrintedText* key = find(page, QStringLiteral("429001"));
            ASSERT_TRUE(label && key);
            EXPECT_EQ(key->y, label->y);
            EXPECT_GT(key->x, label->x);
            EXPECT_FALSE(find(page, QStringLiteral("RMX .: 7201")));
        }
        // Headings and values share their tab columns, in 8 points.
        auto sameColumn = [&](const char* heading, const QString& value) {
            const ui::PrintedText* h = find(page, QString::fromUtf8(heading));
            const ui::PrintedText* c = find(page, value);
            ASSERT_TRUE(h) << heading;
            ASSERT_TRUE(c) << value.toStdString();
            EXPECT_EQ(h->x, c->x) << heading;
            EXPECT_EQ(c->size, 8);
        };
        sameColumn("OS", QStringLiteral("001001"));
        sameColumn("Nome do Produto", QString(40, QLatin1Char('N')));
        sameColumn("PN CLIENTE", QString(25, QLatin1Char('P')));
        sameColumn("CTRLI", QString(30, QLatin1Char('C')));
        sameColumn("NR SERIE", QStringLiteral("SERIE-6789"));
        sameColumn("Sit Item", QStringLiteral("SITUACAO-L"));
        if (v.serialCliente >= 0) sameColumn("Serial Cliente", QStringLiteral("SERIALCLIE"));
        else EXPECT_FALSE(find(page, QStringLiteral("Serial Cliente")));
        EXPECT_FALSE(find(page, QStringLiteral("001002"))) << "the row without an item prints nothing";
        EXPECT_EQ(numbers(page), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
        EXPECT_EQ(footerOf(page), QStringLiteral("RELPROD p1"));
        const ui::PrintedText* code = find(page, QStringLiteral("RELPROD"));
        ASSERT_TRUE(code);
        EXPECT_EQ(code->size, 12);
        EXPECT_TRUE(code->bold);
        EXPECT_FALSE(ui::printer().FontBold()) << "plain type for whatever prints next";
        EXPECT_EQ(messages(), QStringList{kMessage});
    }
}

// 56 rows close on page 1; 57 end at line 69, so page 1 is closed under the end code and the
// closing footer stands alone on page 2; the 67th row breaks the list under "RPROD" and is the
// first row of page 2 below the headings again.
TEST_F(NfeSheetsTest, PagesBreakAndCloseUnderTheirCodes) {
    struct Case {
        int rows;
        QStringList footers;
    };
    for (const Variant& v : {kOut, kThird, kCteReceived, kCteOwn, kCce}) {
        const QString end = v.name == kOut.name ? QStringLiteral("RPROD p1") : QStringLiteral("RMX_ENVIO_SERV p1");
        const Case cases[] = {
            {0, {QStringLiteral("RELPROD p1")}},
            {56, {QStringLiteral("RELPROD p1")}},
            {57, {end, QStringLiteral("RELPROD p2")}},
            {66, {end, QStringLiteral("RELPROD p2")}},
            {67, {QStringLiteral("RPROD p1"), QStringLiteral("RELPROD p2")}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(v.name.toStdString() + " rows " + std::to_string(c.rows));
            ui->printing.jobs.clear();
            auto s = viewerOf(v, c.rows);
            press(*s);
            ASSERT_EQ(ui->printing.jobs.size(), 1);
            const QList<Items> pages = sheetPages(ui->printing.jobs.front());
            QStringList footers;
            int printed = 0;
            for (const Items& p : pages) {
                footers << footerOf(p);
                printed += int(numbers(p).size());
            }
            EXPECT_EQ(footers, c.footers);
            EXPECT_EQ(printed, c.rows);
            if (c.rows == 67) {
                EXPECT_EQ(numbers(pages[0]).size(), 66);
                EXPECT_EQ(numbers(pages[1]), QStringList{QStringLiteral("67")});
                EXPECT_TRUE(find(pages[1], QStringLiteral("Nome do Produto")));
                EXPECT_FALSE(find(pages[1], QStringLiteral("                 RELATORIO DE PRODUTOS NOTA FISCAL ")));
            }
        }
    }
}

// Three copies: three jobs, each numbered from page 1, and one message.
TEST_F(NfeSheetsTest, EachCopyIsItsOwnJob) {
    auto s = viewerOf(kIn, 67);
    ui->setPrintDialog({true, 3, QString()});
    press(*s);
    ASSERT_EQ(ui->printing.jobs.size(), 3);
    for (const ui::PrintJob& job : ui->printing.jobs) {
        const QList<Items> pages = sheetPages(job);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_EQ(footerOf(pages[0]), QStringLiteral("RPROD p1"));
        EXPECT_EQ(footerOf(pages[1]), QStringLiteral("RELPROD p2"));
    }
    EXPECT_EQ(messages(), QStringList{kMessage});
}

// Cancel, no copies and a document without its key: no job, none left open, nothing said.
TEST_F(NfeSheetsTest, NothingPrintedNothingSaid) {
    struct Case {
        const char* what;
        ui::PrintDialogResult dialog;
        bool key;
    };
    const Case cases[] = {
        {"cancel", {false, 1, QString()}, true},
        {"no copies", {true, 0, QString()}, true},
        {"no key", {true, 1, QString()}, false},
    };
    for (const Variant& v : {kOut, kIn, kThird, kCteReceived, kCteOwn, kCce})
        for (const Case& c : cases) {
            SCOPED_TRACE(v.name.toStdString() + " " + c.what);
            ui->clear();
            // The CT-e viewers have no FFD sheet.
            const bool noFfd = isCte(v);
            for (const char* button : {"BTRPROD", "BTFFD"}) {
                if (noFfd && QLatin1String(button) == QLatin1String("BTFFD")) continue;
                auto s = QLatin1String(button) == QLatin1String("BTRPROD") ? viewerOf(v, 2) : ffdViewerOf(v, 2);
                if (!c.key) s->setCap(QStringLiteral("LBLNR_FISCAL"), QString());
                ui->setPrintDialog(c.dialog);
                press(*s, button);
                EXPECT_TRUE(ui->printing.jobs.isEmpty()) << button;
                EXPECT_FALSE(ui::printer().jobOpen());
                EXPECT_TRUE(messages().isEmpty()) << button;
                EXPECT_FALSE(ui->ended);
            }
        }
}

// A sale's shipping request lays the outgoing viewer's grid out in eight columns: the columns
// the report reads beyond them print empty.
TEST_F(NfeSheetsTest, SaleGridOfEightColumnsPrintsWhatItHas) {
    for (const Variant& v : {kOut, kCteReceived, kCteOwn, kCce}) {
        SCOPED_TRACE(v.name.toStdString());
        ui->printing.jobs.clear();
        ui->clear();
        auto s = viewerOf(v, 2);
        fill(gridOf(*s), 2, 8, v.os);
        press(*s);
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const Items page = sheetPages(ui->printing.jobs.front()).front();
        EXPECT_TRUE(find(page, QStringLiteral("001001")));
        EXPECT_TRUE(find(page, QStringLiteral("R1C3")));
        EXPECT_TRUE(find(page, QStringLiteral("R1C4")));
        // The goods layout has no situation column: it prints empty.
        if (isCte(v)) EXPECT_TRUE(find(page, QStringLiteral("R1C6")) && find(page, QStringLiteral("R1C7")));
        EXPECT_EQ(numbers(page), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_EQ(messages(), QStringList{kMessage});
    }
}

// Labels of 10 KB print whole; the product name is still cut to 40.
TEST_F(NfeSheetsTest, LongLabelsPrintAsTheyAre) {
    auto s = viewerOf(kThird, 1);
    const QString big = QStringLiteral("Ação \"X\" ").repeated(1200);
    s->setCap(QStringLiteral("LBLEMITENTE"), big);
    gridOf(*s)->setTextMatrix(1, kThird.product, QString(10000, QChar(0x00D1)));
    press(*s);
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    QString all;
    for (const Items& p : sheetPages(ui->printing.jobs.front()))
        for (const ui::PrintedText& t : p) all += t.text;
    EXPECT_TRUE(all.contains(QStringLiteral("Cliente >>.:") + big.left(200)));
    EXPECT_TRUE(all.contains(QString(40, QChar(0x00D1))));
    EXPECT_FALSE(all.contains(QString(41, QChar(0x00D1))));
}

// The FFD sheet of the own incoming and the received viewer on a short document: the variant's
// document block, the bookkeeping month as "##/##" with the variant's tail, the issuer
// identification of each viewer, the items at their columns with the name cut to 50, rows
// without a code counted but not printed, and the closing footer after two empty lines on page 1.
TEST_F(NfeSheetsTest, FfdOfEachViewer) {
    const QString dash(130, QLatin1Char('-'));
    for (const Variant& v : {kIn, kThird}) {
        const bool received = v.name == kThird.name;
        SCOPED_TRACE(v.name.toStdString());
        ui->clear();
        auto s = ffdViewerOf(v, 3);
        ui::FlexGrid* g = s->findChild<ui::FlexGrid*>(QStringLiteral("GRIDPEDIDO"));
        g->setTextMatrix(2, 1, QString());
        g->setTextMatrix(3, 2, QString(60, QLatin1Char('N')));
        press(*s, "BTFFD");
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const QList<Items> pages = sheetPages(ui->printing.jobs.front());
        ASSERT_EQ(pages.size(), 1);
        const Items& page = pages.front();
        const ui::PrintedText* title = find(page, (received ? QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe TERCEIRO  >>> ")
                                                             : QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> ")) +
                                                        QStringLiteral("000123  -  02/12/2026"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->size, 12);
        EXPECT_TRUE(title->bold);
        EXPECT_EQ(find(page, QStringLiteral("Destinatario >>.:V_LBLDESTINATARIO"))->size, 14);
        EXPECT_TRUE(find(page, dash));
        if (received) {
            EXPECT_TRUE(find(page, QStringLiteral("  RMERC - RMR -> V_LBLRMR                  PRNFE( NR FISCAL ) .:  429001")));
            EXPECT_TRUE(find(page, QStringLiteral("IDtRMERC >>.:V_LBLTIPO_RMERC")));
            EXPECT_TRUE(find(page, QStringLiteral("  ENTRADA FISCAL XML - VNRXML -> 55")));
            EXPECT_TRUE(find(page, QStringLiteral("Emito Por  >>.:ANA - 03/12/2026")));
            EXPECT_TRUE(find(page, QStringLiteral("  ESCRITA FISCAL - nAEF -> V_LBLnAEF                  ANO/MES 26/12             ")));
            EXPECT_TRUE(find(page, QStringLiteral("DATA LDF >>.:V_LBLDT_LDF      DATA VDF .:V_LBLDT_VDF         tpNf .:V_LBLTIPO_NF          IDF_EM .:1- Terceiros")));
        } else {
            EXPECT_TRUE(find(page, QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:429001        RMR .: V_LBLRMR")));
            EXPECT_EQ(find(page, QStringLiteral("ORDEM DE COMPRA .: OC-77"))->size, 10);
            EXPECT_TRUE(find(page, QStringLiteral("  ESCRITA FISCAL - nAEF -> V_LBLnAEF                  ANO/MES 26/12             CFOP .: 1949")));
            EXPECT_TRUE(find(page, QStringLiteral("DATA LDF >>.:V_LBLDT_LDF      DATA VDF .:V_LBLDT_VDF         tpNf .:V_LBLTIPO_NF          IDF_EM .:0- Emissão própria")));
        }
        EXPECT_TRUE(find(page, QStringLiteral("SITUAÇÃO DO DOCUMENTO FISCAL >>.:V_LBLSITUACAODOCFISCAL")));
        EXPECT_TRUE(find(page, QStringLiteral("  STATUS PKE .:V_LBLSTATUS_VANTORIS")));
        EXPECT_EQ(find(page, QStringLiteral("  PRODUTOS"))->size, 12);
        auto sameColumn = [&](const char* heading, const QString& value) {
            const ui::PrintedText* h = find(page, QString::fromUtf8(heading));
            const ui::PrintedText* c = find(page, value);
            ASSERT_TRUE(h && c) << heading;
            EXPECT_EQ(h->x, c->x) << heading;
            EXPECT_EQ(c->size, 8);
        };
        sameColumn("Codigo", QStringLiteral("R1C1"));
        sameColumn("Nome do Produto", QString(50, QLatin1Char('N')));
        sameColumn("QTDE", QStringLiteral("R1C4"));
        sameColumn("NCM", QStringLiteral("R1C8"));
        sameColumn("vUnCom", QStringLiteral("R1C9"));
        sameColumn("vPROD", QStringLiteral("R1C11"));
        sameColumn("IDpRnf", QStringLiteral("R1C24"));
        EXPECT_EQ(find(page, QStringLiteral("R1C0"))->x, find(page, QStringLiteral("Item"))->x);
        EXPECT_FALSE(find(page, QStringLiteral("R2C2")));
        EXPECT_EQ(itemRows(page), 2);
        const QString code = received ? QStringLiteral("DPS-012-FFD-TERCEIRO") : QStringLiteral("DPS-011-FFD-PROPRIO");
        EXPECT_EQ(footerOf(page), code + QStringLiteral(" p1"));
        EXPECT_EQ(find(page, code)->size, 8);
        EXPECT_EQ(messages(), QStringList{kMessage});
    }
}

// Without its own incoming direction the receipt line is left out, and without an order the
// order line; an empty bookkeeping month prints the caption alone.
TEST_F(NfeSheetsTest, FfdLeavesOutWhatTheDocumentLacks) {
    auto s = ffdViewerOf(kIn, 1);
    auto* in = dynamic_cast<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA*>(s.get());
    in->setCap(QStringLiteral("LBLtpNF"), QString());
    in->setCap(QStringLiteral("LBLOCF"), QString());
    in->AAMM_NOTA.clear();
    press(*s, "BTFFD");
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const Items page = sheetPages(ui->printing.jobs.front()).front();
    for (const ui::PrintedText& t : page) {
        EXPECT_FALSE(t.text.startsWith(QStringLiteral("RMERC-Recebimento"))) << t.text.toStdString();
        EXPECT_FALSE(t.text.startsWith(QStringLiteral("ORDEM DE COMPRA"))) << t.text.toStdString();
    }
    EXPECT_TRUE(find(page, QStringLiteral("  ESCRITA FISCAL - nAEF -> V_LBLnAEF                  ANO/MES              CFOP .: 1949")));
}

// The FFD's pages: page 1 holds the rows the paper holds under its document blocks at 7 points
// (66 at the most), the next row first on page 2 under the headings again, which holds 79; a list
// that leaves no room for the closing block is closed on a page of its own; one footer code
// throughout, every page under its own number. The outgoing document's instalments take no part
// in the count.
TEST_F(NfeSheetsTest, FfdPagesBreakAndClose) {
    for (const Variant& v : {kIn, kOut}) {
        SCOPED_TRACE(v.name.toStdString());
        const auto pagesOf = [&](int rows) {
            SCOPED_TRACE(std::to_string(rows) + " rows");
            ui->printing.jobs.clear();
            auto s = ffdViewerOf(v, rows);
            // Item numbers as the document numbers its items.
            ui::FlexGrid* g = s->findChild<ui::FlexGrid*>(QStringLiteral("GRIDPEDIDO"));
            for (int r = 1; r <= rows; ++r) g->setTextMatrix(r, 0, QString::number(r));
            press(*s, "BTFFD");
            EXPECT_EQ(ui->printing.jobs.size(), 1);
            const QList<Items> pages = sheetPages(ui->printing.jobs.front());
            EXPECT_EQ(ui->printing.jobs.front().pages.size(), pages.size());
            int total = 0;
            for (int i = 0; i < pages.size(); ++i) {
                EXPECT_EQ(footerOf(pages[i]), QStringLiteral("DPS-011-FFD-PROPRIO p%1").arg(i + 1));
                total += itemRows(pages[i]);
            }
            EXPECT_EQ(total, rows);
            return pages;
        };
        EXPECT_EQ(pagesOf(0).size(), 1);
        const QList<Items> longList = pagesOf(66 + 79 + 1);
        ASSERT_EQ(longList.size(), 3);
        const int first = itemRows(longList[0]);
        EXPECT_GT(first, 30);
        EXPECT_LE(first, 66);
        EXPECT_EQ(itemRows(longList[1]), 79);
        EXPECT_TRUE(find(longList[2], QStringLiteral("Nome do Produto")));

        const QList<Items> next = pagesOf(first + 1);
        ASSERT_EQ(next.size(), 2);
        EXPECT_EQ(itemRows(next[1]), 1);
        EXPECT_TRUE(find(next[1], QStringLiteral("Nome do Produto")));

        int stays = first;
        while (stays > 0 && pagesOf(stays).size() > 1) --stays;
        EXPECT_LE(stays, 56);
        EXPECT_GT(stays, first - 10);
        const QList<Items> closed = pagesOf(stays + 1);
        ASSERT_EQ(closed.size(), 2);
        EXPECT_EQ(itemRows(closed[1]), 0);
    }
}

// The outgoing FFD on a short document: the pre-invoice line with the shipping request and the
// fiscal billing, the customer's order, the month of LBLAAMM, the fiscal billing line, the
// receivable with its instalments at their columns (one without its number left out) and the
// exit control, then the items from the outgoing layout, their key second.
TEST_F(NfeSheetsTest, FfdOfAnOutgoingDocument) {
    const QString dash(130, QLatin1Char('-'));
    auto s = ffdViewerOf(kOut, 3);
    ui::FlexGrid* g = s->findChild<ui::FlexGrid*>(QStringLiteral("GRIDPEDIDO"));
    g->setTextMatrix(2, 1, QString());
    g->setTextMatrix(3, 3, QString(60, QLatin1Char('N')));
    press(*s, "BTFFD");
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const ui::PrintJob& job = ui->printing.jobs.front();
    EXPECT_EQ(job.orientation, 1);
    const QList<Items> pages = sheetPages(job);
    ASSERT_EQ(pages.size(), 1);
    const Items& page = pages.front();
    const auto at = [&](const QString& text) {
        const ui::PrintedText* t = find(page, text);
        EXPECT_TRUE(t) << text.toStdString();
        return t ? *t : ui::PrintedText{};
    };
    EXPECT_EQ(at(QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> 000123  -  02/12/2026")).size, 12);
    EXPECT_EQ(at(QStringLiteral("Emitente >>.:GAMA PEÇAS \"LTDA\"")).size, 14);
    EXPECT_EQ(at(QStringLiteral("PRENOTA FISCAL                      Nr Fiscal .:429001        RMX .: 7201        NR FAT.: V_LBLNR_FAT")).size, 12);
    EXPECT_EQ(at(QStringLiteral("ORDEM DE COMPRA .: OC-9 - ITEM 001")).size, 10);
    EXPECT_EQ(at(QStringLiteral("Emito Por  >>.:V_LBLFC_DT_HR_EM_RMX")).size, 8);
    at(QStringLiteral("  ESCRITA FISCAL - nAEF -> V_LBLnAEF                  ANO/MES 26/12             "));
    at(QStringLiteral("DATA LDF >>.:V_LBLDT_LDF      DATA VDF .:V_LBLDT_VDF         tpNf .:V_LBLTIPO_NF          IDF_EM .:0- Emissão própria"));
    EXPECT_EQ(at(QStringLiteral("  FATURAMENTO - FISCAL - NR FAT .:V_LBLNR_FAT") + QString(21, QLatin1Char(' '))).size, 10);
    EXPECT_EQ(at(QStringLiteral("  FATURAMENTO - COBRANÇA - nFat .:880                     Nr Receita .:V_LBLNR_RECEITA")).size, 12);
    EXPECT_EQ(at(QStringLiteral("  CTRLE DE SAIDA - ERM .:V_LBLNR_ERM")).size, 12);
    EXPECT_TRUE(at(QStringLiteral("  STATUS PKE .:V_LBLSTATUS_VANTORIS")).bold);
    // The instalments under their headings in 8 points, each row on a line of its own.
    const struct {
        const char* heading;
        int column;
    } instalments[] = {{"PARCELA", 1}, {"DUPLICATA", 2}, {"VENCTO", 3}, {"VL FATURA", 4}, {"COBRANÇA", 5}, {"NR FATURA", 6}, {"NF.FATURA", 13}};
    for (const auto& i : instalments) {
        const ui::PrintedText h = at(QString::fromUtf8(i.heading));
        const ui::PrintedText first = at(QStringLiteral("P1C%1").arg(i.column)), third = at(QStringLiteral("P3C%1").arg(i.column));
        EXPECT_EQ(h.x, first.x) << i.heading;
        EXPECT_EQ(h.x, third.x) << i.heading;
        EXPECT_EQ(first.size, 8);
        EXPECT_GT(first.y, h.y);
        EXPECT_GT(third.y, first.y);
        EXPECT_FALSE(find(page, QStringLiteral("P2C%1").arg(i.column))) << "the instalment without its number";
    }
    EXPECT_EQ(at(QStringLiteral("P1C1")).y, at(QStringLiteral("P1C13")).y);
    EXPECT_LT(at(QStringLiteral("P3C1")).y, at(QStringLiteral("  CTRLE DE SAIDA - ERM .:V_LBLNR_ERM")).y);
    // The items from the outgoing layout.
    auto sameColumn = [&](const char* heading, const QString& value) {
        const ui::PrintedText h = at(QString::fromUtf8(heading)), c = at(value);
        EXPECT_EQ(h.x, c.x) << heading;
        EXPECT_EQ(c.size, 8);
    };
    sameColumn("Item", QStringLiteral("R1C0"));
    sameColumn("Codigo", QStringLiteral("R1C2"));
    sameColumn("Nome do Produto", QString(50, QLatin1Char('N')));
    sameColumn("QTDE", QStringLiteral("R1C5"));
    sameColumn("NCM", QStringLiteral("R1C9"));
    sameColumn("vUnCom", QStringLiteral("R1C10"));
    sameColumn("vPROD", QStringLiteral("R1C11"));
    sameColumn("IDpRnf", QStringLiteral("R1C1"));
    EXPECT_FALSE(find(page, QStringLiteral("R2C2"))) << "the item without its key";
    EXPECT_EQ(footerOf(page), QStringLiteral("DPS-011-FFD-PROPRIO p1"));
    EXPECT_FALSE(ui::printer().FontBold());
    EXPECT_EQ(messages(), QStringList{kMessage});
}

// What an outgoing document lacks leaves its block out, and nothing more: no receivable for an
// empty or 0 billing (the exit control still prints), no exit control without its number, no
// order line without an order, and none of the three blocks nor the pre-invoice line unless the
// document is outgoing.
TEST_F(NfeSheetsTest, FfdOfAnOutgoingDocumentLeavesOutWhatItLacks) {
    struct Case {
        const char* label;
        const char* value;
        bool preInvoice, receivable, exitControl, order;
    };
    const Case cases[] = {
        {"LBLnFat", "0", true, false, true, true},      {"LBLnFat", "", true, false, true, true},
        {"LBLNR_CTRLS", "", true, true, false, true},   {"LBLORDEMCOMPRA", "", true, true, true, false},
        {"LBLtpNF", "0", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + "=" + c.value);
        ui->printing.jobs.clear();
        auto s = ffdViewerOf(kOut, 1);
        s->setCap(QLatin1String(c.label), QString::fromLatin1(c.value));
        press(*s, "BTFFD");
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const Items page = sheetPages(ui->printing.jobs.front()).front();
        const auto starts = [&](const char* prefix) {
            for (const ui::PrintedText& t : page)
                if (t.text.startsWith(QString::fromUtf8(prefix))) return true;
            return false;
        };
        EXPECT_EQ(starts("PRENOTA FISCAL "), c.preInvoice);
        EXPECT_EQ(starts("  FATURAMENTO - COBRANÇA"), c.receivable);
        EXPECT_EQ(bool(find(page, QStringLiteral("PARCELA"))), c.receivable);
        EXPECT_EQ(bool(find(page, QStringLiteral("P1C1"))), c.receivable);
        EXPECT_EQ(starts("  CTRLE DE SAIDA"), c.exitControl);
        EXPECT_EQ(starts("ORDEM DE COMPRA"), c.order);
        EXPECT_TRUE(starts("  FATURAMENTO - FISCAL - NR FAT .:"));
        EXPECT_TRUE(find(page, QStringLiteral("R1C2")));
    }
}

// The button of each viewer no longer rests.
TEST_F(NfeSheetsTest, RprodButtonsHaveTheirCommand) {
    for (const Variant& v : {kOut, kIn, kThird}) {
        const nfesheets::Command* c = nfesheets::command(v.name, QStringLiteral("BTRPROD"));
        ASSERT_TRUE(c) << v.name.toStdString();
        EXPECT_TRUE(c->dialog);
        auto s = viewerOf(v, 0);
        EXPECT_TRUE(s->findChild<ui::CommandButton*>(QStringLiteral("BTRPROD"))->isEnabled());
    }
    for (const Variant& v : {kOut, kIn, kThird}) {
        const nfesheets::Command* c = nfesheets::command(v.name, QStringLiteral("BTFFD"));
        ASSERT_TRUE(c) << v.name.toStdString();
        EXPECT_TRUE(c->dialog);
    }
}

// Writes a PDF of each variant to look at (SHEETS_DIR, ROWS).
TEST_F(NfeSheetsTest, DISABLED_RenderPdf) {
    qputenv("KELBO_DIR", qgetenv("SHEETS_DIR"));
    ui->printing.realOutput = true;
    ui->printing.installed.clear();
    ui->printing.defaultPrinter.clear();
    const int rows = qEnvironmentVariableIntValue("ROWS") > 0 ? qEnvironmentVariableIntValue("ROWS") : 12;
    for (const Variant& v : {kOut, kIn, kThird}) {
        ui::printer().reset();
        auto s = viewerOf(v, rows);
        ui::FlexGrid* g = gridOf(*s);
        for (int r = 1; r <= rows; ++r) {
            g->setTextMatrix(r, v.product, r % 2 ? QStringLiteral("NOTEBOOK NB-230 COM CARREGADOR E BATERIA EXTRA") : QStringLiteral("MONITOR MN-24"));
            g->setTextMatrix(r, v.pn, QStringLiteral("PN-NB230-A-REVISAO-2026-XYZ"));
            g->setTextMatrix(r, v.ctrli, QStringLiteral("CI2502%1").arg(r, 2, 10, QLatin1Char('0')));
            g->setTextMatrix(r, v.serie, QStringLiteral("SN-NB-25%1-LONGO").arg(r, 2, 10, QLatin1Char('0')));
            g->setTextMatrix(r, v.sit, QStringLiteral("LABORATORIO"));
            if (v.serialCliente >= 0) g->setTextMatrix(r, v.serialCliente, QStringLiteral("CLI-250%1-XYZ").arg(r, 2, 10, QLatin1Char('0')));
        }
        press(*s);
        printf("%s %s\n", qPrintable(v.name), ui->printing.jobs.isEmpty() ? "" : qPrintable(ui->printing.jobs.back().file));
        ui::printer().reset();
        auto f = ffdViewerOf(v, rows);
        press(*f, "BTFFD");
        printf("FFD %s %s\n", qPrintable(v.name), ui->printing.jobs.isEmpty() ? "" : qPrintable(ui->printing.jobs.back().file));
    }
}

} // namespace
