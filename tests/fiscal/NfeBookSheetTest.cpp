// The FAEF bookkeeping sheet through each viewer's "Ficha AEF" button on the recording printer:
// the heading of each variant from the viewer's labels, the document totals with their texts for
// a null, the items and the bookkeeping lines from the database at their tab columns, the four
// taxes over the active bookkeeping lines, the debit or credit word, the closing lines and the one
// footer on page 1. No dialog, one job per press, nothing when the document has no key.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "fiscal/FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "fiscal/DocumentKeys.h"
#include "panels/viewer/HandOver.h"
#include "platform/Controls.h"
#include "platform/Printer.h"
#include "tests/support/DbTest.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SheetPages.h"
#include "tests/support/SignIn.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
const QString kCompany = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
const QString kFicha = QStringLiteral("FICHA IMPRESSA COM SUCESSO!!!!");
using Items = QList<ui::PrintedText>;

// A document with totals (some null), three item rows (one annulled, one of a product that is
// gone) and four bookkeeping lines, two of them active; a second document with no rows at all.
const char* const kDocument = R"(
INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (9101, 'NB-230', 'NOTEBOOK NB-230', 'E');
INSERT INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, SIT_REG) VALUES (1, '00', 'E');
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, tpNF, SIT_REG, vTotProd, vTotNF, vTotFRETE, vTotSEGURO, vTotOUTROS, vTotDESC, vTotBCICMS,
  vTotICMS, vTotIPI, vTotIPIdev, vTotBCIST, vTotIST, vTotABTTRIB, vTotTRIB, vTotBCPis, vTotPis, vTotPisST, vTotBCCofins, vTotCofins,
  vTotCofinsST, vTotFCP, vTotFCPST, vTotFCPSTRet, vTotICMSUF_Dest, vTotICMSUF_Rem, vTotFCPUF_Dest)
VALUES (429001, 123, 1, 'E', 1234.50, 1300.00, 12.50, NULL, 0, 0, NULL, 222.21, 10, 0, 0, 0, 0, NULL, 1234.5, 3.65, 0, 1234.5, 1234.5,
  0, 0, 0, 0, 0, 3.25, -1.5);
INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, ITEM, CODPROD, IDcstICMS, cPROD, NCM, CFOP, uCOM, qCom, vUnCom, vProd, uTRIB, qTrib,
  vUnTrib, vBC_ICMS, pICMS, vICMS, vFrete, vSeguro, vOutros, vDesc, vIPI, vIST, vNF, SIT_REG) VALUES
 (42901, 429001, 1, 9101, 1, 'NB230-A', '84713012', '5102', 'UN', 2, 617.25, 1234.5, 'UN', 2, 617.25, 1234.5, 18, 222.21, 12.5, NULL, 0, 0,
  10, 3.33, 1257, 'E'),
 (42902, 429001, 2, 9999, NULL, 'GONE-1', '84713019', '5949', 'PC', 1, 0.5, 0.5, 'PC', 1, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  NULL, NULL, 0.5, 'F'),
 (42903, 429001, 3, 9101, 1, 'ANULADO-1', '84713012', '5102', 'UN', 1, 1, 1, 'UN', 1, 1, 1, 18, 0.18, 0, 0, 0, 0, 0, 0, 1, 'X');
INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRNF, COD_INF_ITEM, CFOP_E, vCONTABIL, VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_IPI, ALIQ_IPI,
  VL_IPI, VL_BC_PIS, ALIQ_PIS, VL_PIS, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS, SIT_REG) VALUES
 (429001, 42901, 'INF-01', '5102', 1257, 1234.5, 18, 999.50, 1234.5, 0.81, 10, 1234.5, 0.65, 1.65, 1234.5, 3, 7.60, 'E'),
 (429001, 42999, 'INF-02', '5949', 0.5, 0.5, 18, 0.75, NULL, NULL, NULL, 0.5, 0.65, 2, 0.5, 3, 1226.90, 'E'),
 (429001, 42901, 'INF-03', '5102', 100, 100, 18, 100, 100, 10, 10, 100, 1, 1, 100, 3, 3, 'F'),
 (429002, 42901, 'INF-04', '5102', 50, 50, 18, 50, 50, 10, 5, 50, 1, 1, 50, 3, 3, 'E');
)";

struct Variant {
    QString name;
    QString title, entry, closing, footer, word;
    QString direction;   // LBLtpNF
};
const Variant kOut{QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"),
                   QStringLiteral("   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe PROPRIO  >>> 000123  -  02/12/2026"),
                   QStringLiteral("LANÇAMENTO DO DOCUMENTO FISCAL - ARQLF - Nr Fiscal .:429001        RMX .: 7201"),
                   QStringLiteral("Emitido Por .:ANA - 02/12/2026 - 10:00:00"), QStringLiteral("FarlfDet01"), QStringLiteral("DEBITO"),
                   QStringLiteral("1")};
const Variant kIn{QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"),
                  QStringLiteral("   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe PROPRIO  >>> 000123  -  02/12/2026"),
                  QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:429001        RMR .: 88001"),
                  QStringLiteral("Emitido Por .:ANA - 02/12/2026 - 10:00:00"), QStringLiteral("FarlfDet01"), QStringLiteral("CREDITO"),
                  QStringLiteral("0")};
const Variant kThird{QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO"),
                     QStringLiteral("   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe TERCEIRO  >>> 000123  -  02/12/2026"),
                     QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:429001        RMR .: 88001"),
                     QStringLiteral("Entrada do Arquivo XML Por .:BETO - 03/12/2026"), QStringLiteral("FarlfDet02"), QStringLiteral("CREDITO"),
                     QStringLiteral("0")};

const ui::PrintedText* find(const Items& page, const QString& text) {
    for (const ui::PrintedText& t : page)
        if (t.text == text) return &t;
    return nullptr;
}
int countOf(const Items& page, const QString& text) {
    int n = 0;
    for (const ui::PrintedText& t : page) n += t.text == text;
    return n;
}
Items allOf(const ui::PrintJob& job) {
    Items out;
    for (const ui::PrintedPage& p : job.pages) out << p.items;
    return out;
}

class NfeBookSheetTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        signIn(1, ui::ScriptedUi::today()).companyName = kCompany;
        ui::printer().reset();
        ui->printing.installed = {QStringLiteral("LASER_RELATORIO")};
        ui->printing.defaultPrinter = QStringLiteral("LASER_RELATORIO");
        // A dialog would cancel: the sheet shows none.
        ui->setPrintDialog({false, 1, QString()});
        ui->clear();
        sql(V, QString::fromUtf8(kDocument));
    }
    void TearDown() override {
        ui::printer().reset();
        ui::Forms::unloadAll();
        DbTest::TearDown();
    }

    std::unique_ptr<viewer::RecordScreen> viewerOf(const Variant& v, const char* key = "429001") {
        std::unique_ptr<viewer::RecordScreen> s;
        if (v.name == kOut.name) s = std::make_unique<FISCAL_SUBFRMNFe_PROPRIO_SAIDA>();
        else if (v.name == kIn.name) s = std::make_unique<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA>();
        else s = std::make_unique<FISCAL_SUBFRMNFe_TERCEIRO>();
        const auto set = [&](const char* label, const QString& text) { s->setCap(QLatin1String(label), text); };
        set("LBLNR_DF", QStringLiteral("000123"));
        set("LBLdhEmi", QStringLiteral("02/12/2026"));
        set("LBLEMITENTE", QStringLiteral("GAMA PEÇAS \"LTDA\""));
        set("LBLDESTINATARIO", QStringLiteral("DELTA SERVIÇOS"));
        set("LBLtpNF", v.direction);
        set("LBLNR_FISCAL", QString::fromLatin1(key));
        set("LBLTLDF", QStringLiteral("1"));
        set("LBLLDF", QStringLiteral("LANCAMENTO NORMAL"));
        set("LBLNATUREZA_OPERACAO", QStringLiteral("VENDA"));
        set("LBLOPERACAO_ESPECIFICA", QStringLiteral("OFE-10"));
        set("LBLTIPO_PRENOTA", QStringLiteral("NORMAL"));
        set("LBLIDF_EM", QStringLiteral("0"));
        set("LBLTIPO_NF", v.direction == QLatin1String("1") ? QStringLiteral("1-Saida") : QStringLiteral("0-Entrada"));
        set("LBLnAEF", QStringLiteral("7001"));
        set("LBLTIPO_TLDF", QStringLiteral("ESCRITURACAO PADRAO"));
        if (auto* out = dynamic_cast<FISCAL_SUBFRMNFe_PROPRIO_SAIDA*>(s.get())) {
            set("LBLRMX", QStringLiteral("7201"));
            set("LBLIDENTIFICA_EMITENTE", QStringLiteral("0- Emissão própria"));
            set("LBLAAMM", QStringLiteral("2612"));
            set("LBLNFe_EMITIDAPOR", QStringLiteral("ANA - 02/12/2026 - 10:00:00"));
            (void)out;
        } else if (auto* in = dynamic_cast<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA*>(s.get())) {
            set("LBLRMR", QStringLiteral("88001"));
            set("LBLIDENTIFICAO_EMISSOR", QStringLiteral("0- Emissão própria"));
            set("LBLNFe_EMITIDAPOR", QStringLiteral("ANA - 02/12/2026 - 10:00:00"));
            in->AAMM_NOTA = QStringLiteral("2612");
        } else if (auto* third = dynamic_cast<FISCAL_SUBFRMNFe_TERCEIRO*>(s.get())) {
            set("LBLRMR", QStringLiteral("88001"));
            set("LBLIDENTIFICA_EMITENTE", QStringLiteral("1- Terceiros"));
            set("LBLFC_DT_HR_XML", QStringLiteral("BETO - 03/12/2026"));
            third->AAMM_NOTA = QStringLiteral("2612");
        }
        return s;
    }
    void press(viewer::RecordScreen& s) { s.findChild<ui::CommandButton*>(QStringLiteral("BTFEF"))->click(); }
    // The one job's sheet page (a short document: one page, one footer).
    Items printed() {
        EXPECT_EQ(ui->printing.jobs.size(), 1);
        if (ui->printing.jobs.isEmpty()) return {};
        const QList<Items> pages = sheetPages(ui->printing.jobs.front());
        EXPECT_EQ(pages.size(), 1);
        return pages.isEmpty() ? Items{} : pages.front();
    }
};

// Each viewer's sheet of a whole document: the variant's heading and closing, the totals as
// label and value with their texts for a null, the items and bookkeeping lines at their
// columns, the taxes of the active lines, the footer on page 1 and the message, and no dialog.
TEST_F(NfeBookSheetTest, EachViewerPrintsItsSheet) {
    for (const Variant& v : {kOut, kIn, kThird}) {
        SCOPED_TRACE(v.name.toStdString());
        ui->printing.jobs.clear();
        ui->clear();
        auto s = viewerOf(v);
        press(*s);
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const ui::PrintJob& job = ui->printing.jobs.front();
        EXPECT_EQ(job.orientation, 2);
        EXPECT_EQ(job.paperSize, 9);
        const Items page = printed();
        const auto at = [&](const QString& text) {
            const ui::PrintedText* t = find(page, text);
            EXPECT_TRUE(t) << text.toStdString();
            return t ? *t : ui::PrintedText{};
        };
        EXPECT_EQ(at(kCompany).size, 10);
        EXPECT_TRUE(find(page, QStringLiteral("VANTORIS18")));
        const ui::PrintedText title = at(v.title);
        EXPECT_EQ(title.size, 12);
        EXPECT_TRUE(title.bold);
        EXPECT_EQ(countOf(page, QString(177, QLatin1Char('*'))), 2);
        EXPECT_EQ(at(QStringLiteral("Emitente >>.:GAMA PEÇAS \"LTDA\"")).size, 14);
        at(QStringLiteral("Destinatario >>.:DELTA SERVIÇOS"));
        EXPECT_EQ(at(v.entry).size, 12);
        // The entry data lines and the first two totals on the line of "Tipo Nf.:".
        const ui::PrintedText entry = at(QStringLiteral("Lançamento DF.:LANCAMENTO NORMAL   Natureza de Operação.: VENDA"));
        EXPECT_EQ(entry.size, 8);
        EXPECT_TRUE(entry.bold);
        const ui::PrintedText ofe = at(QStringLiteral("Operação Fiscal Especifa (OFE) .:OFE-10   Prenota.: NORMAL"));
        EXPECT_GT(ofe.y, entry.y);
        const ui::PrintedText issuer = at(QStringLiteral("Emitente do Documento.:") +
                                          (v.name == kThird.name ? QStringLiteral("1- Terceiros") : QStringLiteral("0- Emissão própria")));
        const ui::PrintedText kind = at(QStringLiteral("Tipo Nf.:") + (v.direction == QLatin1String("1") ? QStringLiteral("1-Saida") : QStringLiteral("0-Entrada")));
        EXPECT_EQ(kind.y, issuer.y);
        EXPECT_EQ(at(QStringLiteral("Total Produto.:1234,5")).y, issuer.y);
        EXPECT_EQ(at(QStringLiteral("Total NF.:1300")).y, issuer.y);
        // The two totals lines, with the fixed texts of the null columns.
        const ui::PrintedText frete = at(QStringLiteral("Frete.:12,5"));
        EXPECT_GT(frete.y, issuer.y);
        for (const char* t : {"Seguro.:0,00", "Outras.:0", "BC ICM.:0,00", "ICMS.:222,21", "IPI.:10", "Total Trib.:0,00"})
            EXPECT_EQ(at(QString::fromLatin1(t)).y, frete.y) << t;
        const ui::PrintedText pis = at(QStringLiteral("BC PIS.:1234,5"));
        EXPECT_GT(pis.y, frete.y);
        for (const char* t : {"Pis.:3,65", "IRemet.:3,25", "FCPDest.:-1,5"}) EXPECT_EQ(at(QString::fromLatin1(t)).y, pis.y) << t;
        // The items: the active and finished rows, each value at its heading's column in 6 points.
        const ui::PrintedText code = at(QStringLiteral("COD ITEM"));
        EXPECT_EQ(code.size, 6);
        EXPECT_FALSE(code.bold);
        const ui::PrintedText first = at(QStringLiteral("NB230-A"));
        EXPECT_EQ(first.x, code.x);
        EXPECT_EQ(first.size, 6);
        EXPECT_EQ(at(QStringLiteral(" 42901 ")).x, at(QStringLiteral("IDpRNF")).x);
        EXPECT_EQ(at(QStringLiteral("NOTEBOOK NB-230")).x, at(QStringLiteral("NOME PRODUTO")).x);
        EXPECT_EQ(at(QStringLiteral(" 617,25 ")).y, first.y);
        EXPECT_EQ(at(QStringLiteral("00")).y, first.y);
        EXPECT_EQ(countOf(page, QStringLiteral(" 1257 ")), 2) << "the item total, and the first line's accounting value";
        const ui::PrintedText second = at(QStringLiteral("GONE-1"));
        EXPECT_GT(second.y, first.y);
        EXPECT_TRUE(find(page, QStringLiteral(" 42902 ")));
        EXPECT_FALSE(find(page, QStringLiteral("ANULADO-1"))) << "an annulled item";
        // vIST two columns left of its heading.
        EXPECT_LT(at(QStringLiteral(" 3,33 ")).x, at(QStringLiteral("vIST")).x);
        EXPECT_EQ(at(QStringLiteral(" 3,33 ")).y, first.y);
        // The bookkeeping heading and the lines of the document's active rows.
        const ui::PrintedText book = at(QStringLiteral("ESCRITURAÇÃO FISCAL DO DOCUMENTO - ARQSF - nAEF.:7001   AAMM .:2612"));
        EXPECT_EQ(book.size, 12);
        EXPECT_TRUE(book.bold);
        EXPECT_TRUE(at(QStringLiteral("IDtTLF-TIPO DE LANÇAMENTO DO DOCUMENTO FISCAL.:")).bold);
        const ui::PrintedText kindText = at(QStringLiteral("ESCRITURACAO PADRAO"));
        EXPECT_FALSE(kindText.bold);
        const ui::PrintedText inf = at(QStringLiteral("INF-01"));
        EXPECT_EQ(inf.x, at(QStringLiteral("cINFitem")).x);
        EXPECT_GT(inf.y, kindText.y);
        EXPECT_TRUE(find(page, QStringLiteral("INF-02")));
        EXPECT_FALSE(find(page, QStringLiteral("INF-03"))) << "a finished bookkeeping line";
        EXPECT_FALSE(find(page, QStringLiteral("INF-04"))) << "another document's line";
        // The booked item's product two columns right of its heading.
        const ui::PrintedText* heading = nullptr;
        const ui::PrintedText* name = nullptr;
        for (const ui::PrintedText& t : page) {
            if (t.text == QStringLiteral("NOME PRODUTO") && t.y > book.y) heading = &t;
            if (t.text == QStringLiteral("NOTEBOOK NB-230") && t.y == inf.y) name = &t;
        }
        ASSERT_TRUE(heading && name);
        EXPECT_GT(name->x, heading->x);
        // The apportionment: the sums of the active lines with the mask, under the variant's word.
        const ui::PrintedText head = at(QStringLiteral("APURAÇÃO DA ESCRITA FISCAL .:"));
        EXPECT_EQ(at(v.word).y, head.y);
        EXPECT_FALSE(find(page, v.word == QLatin1String("DEBITO") ? QStringLiteral("CREDITO") : QStringLiteral("DEBITO")));
        const ui::PrintedText icms = at(QStringLiteral("1.000,25"));
        EXPECT_GT(icms.y, head.y);
        EXPECT_TRUE(icms.bold);
        EXPECT_EQ(icms.size, 12);
        for (const char* t : {"ICMS .: ", "IPI .: ", "10,00", "PIS .: ", "3,65", "COFINS .: ", "1.234,50"}) EXPECT_EQ(at(QString::fromLatin1(t)).y, icms.y) << t;
        // The closing lines and the one footer.
        const ui::PrintedText closing = at(v.closing);
        EXPECT_EQ(closing.size, 10);
        EXPECT_TRUE(closing.bold);
        at(QStringLiteral("Departamento Fiscal - Visto : ____________________________ Data ____/____/____ Hora .:___:___\""));
        at(QStringLiteral("Contabilidade Fiscal - Visto : ____________________________ Data ____/____/____ Hora .:___:___\""));
        EXPECT_EQ(at(v.footer).size, 8);
        EXPECT_EQ(at(QStringLiteral("Pág .:")).y, at(v.footer).y);
        EXPECT_EQ(ui->texts(), QStringList{kFicha});
        EXPECT_FALSE(ui::printer().FontBold());
    }
}

// A document with no active header, no items and no bookkeeping lines: no totals at all, no
// list headings, four taxes of 0,00; without the book entry and launch type their lines are left
// out; the own incoming sheet's word follows the direction, the received one's never does, and
// only the received sheet prints the receipt block of an outgoing direction.
TEST_F(NfeBookSheetTest, AnEmptyDocumentAndWhatTheLabelsLeaveOut) {
    for (const Variant& v : {kOut, kIn, kThird}) {
        SCOPED_TRACE(v.name.toStdString());
        ui->printing.jobs.clear();
        auto s = viewerOf(v, "429077");
        s->setCap(QStringLiteral("LBLTLDF"), QString());
        s->setCap(QStringLiteral("LBLTIPO_TLDF"), QString());
        const QString flipped = v.direction == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
        s->setCap(QStringLiteral("LBLtpNF"), flipped);
        press(*s);
        const Items page = printed();
        for (const ui::PrintedText& t : page) {
            EXPECT_FALSE(t.text.startsWith(QStringLiteral("Total"))) << t.text.toStdString();
            EXPECT_FALSE(t.text.startsWith(QStringLiteral("Frete.:"))) << t.text.toStdString();
            EXPECT_FALSE(t.text.startsWith(QStringLiteral("Lançamento DF"))) << t.text.toStdString();
            EXPECT_FALSE(t.text.startsWith(QStringLiteral("IDtTLF"))) << t.text.toStdString();
        }
        EXPECT_FALSE(find(page, QStringLiteral("COD ITEM")));
        EXPECT_FALSE(find(page, QStringLiteral("VL CONTABIL")));
        EXPECT_EQ(countOf(page, QStringLiteral("0,00")), 4);
        const bool outgoingWord = v.name != kThird.name && flipped == QLatin1String("1");
        EXPECT_TRUE(find(page, outgoingWord ? QStringLiteral("DEBITO") : QStringLiteral("CREDITO")));
        bool receipt = false, exit = false;
        for (const ui::PrintedText& t : page) {
            receipt |= t.text.startsWith(QStringLiteral("RMERC-Recebimento"));
            exit |= t.text.startsWith(QStringLiteral("LANÇAMENTO DO DOCUMENTO FISCAL"));
        }
        EXPECT_EQ(receipt, v.name == kThird.name || (v.name == kIn.name && flipped == QLatin1String("0")));
        EXPECT_EQ(exit, v.name == kOut.name && flipped == QLatin1String("1"));
        EXPECT_TRUE(find(page, QStringLiteral("ESCRITURAÇÃO FISCAL DO DOCUMENTO - ARQSF - nAEF.:7001   AAMM .:2612")));
        EXPECT_TRUE(find(page, v.footer));
    }
}

// A list longer than a page flows on without a break of its own and without its headings again:
// headings once, every page closed by the footer with its own number. Two presses, after an FFD
// on the same viewer: two jobs, each numbered from page 1. On paper, each sheet of it read by
// itself carries its own number, and the lines run on in order.
TEST_F(NfeBookSheetTest, LongListsFlowOnUnderAFooterOnEveryPageAndEachPressIsOneJob) {
    QString rows;
    for (int i = 1; i <= 150; ++i)
        rows += QStringLiteral("%1(429001, 42901, 'R%2', '5102', 1, 1, 18, 0.01, 0, 0, 0, 0, 0, 0, 0, 0, 0.01, 'E')")
                    .arg(i > 1 ? QStringLiteral(",") : QString())
                    .arg(i, 3, 10, QLatin1Char('0'));
    sql(V, QStringLiteral("INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRNF, COD_INF_ITEM, CFOP_E, vCONTABIL, VL_BC_ICMS, ALIQ_ICMS, VL_ICMS,"
                          " VL_BC_IPI, ALIQ_IPI, VL_IPI, VL_BC_PIS, ALIQ_PIS, VL_PIS, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS, SIT_REG) VALUES ") +
               rows);
    auto s = viewerOf(kIn);
    ui->setPrintDialog({true, 1, QString()});
    s->findChild<ui::CommandButton*>(QStringLiteral("BTFFD"))->click();
    press(*s);
    press(*s);
    ASSERT_EQ(ui->printing.jobs.size(), 3);
    for (int j = 1; j < 3; ++j) {
        const ui::PrintJob& job = ui->printing.jobs[j];
        EXPECT_GT(job.pages.size(), 1);
        const Items all = allOf(job);
        EXPECT_EQ(countOf(all, QStringLiteral("VL CONTABIL")), 1);
        EXPECT_EQ(countOf(all, kCompany), 1);
        const QList<Items> pages = sheetPages(job);
        ASSERT_EQ(pages.size(), job.pages.size());
        for (int n = 0; n < pages.size(); ++n) {
            EXPECT_TRUE(find(job.pages[n].items, QStringLiteral("FarlfDet01"))) << "page " << n + 1;
            EXPECT_EQ(pages[n].back().text.trimmed(), QString::number(n + 1));
        }
        EXPECT_TRUE(find(all, QStringLiteral("1.001,75"))) << "999,50 + 0,75 + 150 x 0,01";
    }
    EXPECT_EQ(ui->texts(), (QStringList{QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"), kFicha, kFicha}));

    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    ui->printing.realOutput = true;
    ui->printing.installed.clear();
    ui->printing.defaultPrinter.clear();
    ui::printer().useDefaultDevice();
    ui->printing.jobs.clear();
    press(*s);
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const QStringList faults = rowPageFaults(ui->printing.jobs.front().file, QStringLiteral("R"), 150);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A document without its key: no job, none open, nothing said; nothing is read or written.
TEST_F(NfeBookSheetTest, NoKeyPrintsNothing) {
    for (const Variant& v : {kOut, kIn, kThird}) {
        SCOPED_TRACE(v.name.toStdString());
        auto s = viewerOf(v, "");
        press(*s);
        EXPECT_TRUE(ui->printing.jobs.isEmpty());
        EXPECT_FALSE(ui::printer().jobOpen());
        EXPECT_TRUE(ui->texts().isEmpty());
        EXPECT_FALSE(ui->ended);
    }
}

} // namespace

namespace {

// The demo's documents through the viewers as the search opens them: the outgoing FFD of two
// pages with its three instalments and exit control, and the four taxes of each FAEF sheet.
class DemoSheetsTest : public ScreenTest {
protected:
    void prepare() override {
        ui::printer().reset();
        ui->printing.installed = {QStringLiteral("LASER_RELATORIO")};
        ui->printing.defaultPrinter = QStringLiteral("LASER_RELATORIO");
    }
    void TearDown() override {
        ui::printer().reset();
        ui::Forms::unloadAll();
        ScreenTest::TearDown();
    }
    // The texts of the one job a button of the document's viewer sends, by sheet page.
    QList<Items> printed(const char* screen, const char* context, const fiscalkeys::Document& key, const char* button) {
        ui->printing.jobs.clear();
        viewer::HandOver h;
        h.caller = QString::fromLatin1(context);
        h.key = viewer::RecordKey(key);
        ui::Form* f = viewer::registry::handOver(QString::fromLatin1(screen), h);
        f->findChild<ui::CommandButton*>(QLatin1String(button))->click();
        EXPECT_EQ(ui->printing.jobs.size(), 1) << button;
        return ui->printing.jobs.isEmpty() ? QList<Items>{} : sheetPages(ui->printing.jobs.front());
    }
};

TEST_F(DemoSheetsTest, TheDemoDocumentsPrintEveryBlock) {
    const fiscalkeys::Document out{.record = 445101, .direction = fiscalkeys::Direction::Exit};
    const QList<Items> ffd = printed("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "DETALHE NFe-NFe PROPRIA", out, "BTFFD");
    ASSERT_EQ(ffd.size(), 2);
    const Items& first = ffd.front();
    for (const char* t : {"44511/1", "44511/2", "44511/3", "  CTRLE DE SAIDA - ERM .:445401", "ORDEM DE COMPRA .: OC-BETA-44511 - ITEM 001"})
        EXPECT_TRUE(find(first, QString::fromUtf8(t))) << t;
    bool receivable = false;
    for (const ui::PrintedText& t : first) receivable |= t.text.startsWith(QStringLiteral("  FATURAMENTO - COBRANÇA - nFat .:445701"));
    EXPECT_TRUE(receivable);
    EXPECT_TRUE(find(ffd.back(), QStringLiteral("Nome do Produto"))) << "the items go on under their headings";
    // The bookkeeping sheets run over several pages, each closed by its footer and number.
    const auto whole = [](const QList<Items>& pages, const char* code) {
        Items all;
        for (int n = 0; n < pages.size(); ++n) {
            EXPECT_TRUE(find(pages[n], QString::fromLatin1(code))) << "page " << n + 1;
            EXPECT_EQ(pages[n].back().text.trimmed(), QString::number(n + 1));
            all << pages[n];
        }
        return all;
    };
    const QList<Items> aef = printed("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "DETALHE NFe-NFe PROPRIA", out, "BTFEF");
    ASSERT_FALSE(aef.isEmpty());
    const Items aefAll = whole(aef, "FarlfDet01");
    for (const char* t : {"144,00", "40,00", "13,20", "60,80", "DEBITO", "ESCRITURAÇÃO FISCAL DO DOCUMENTO - ARQSF - nAEF.:445101   AAMM .:2612",
                          "2-OPERAÇÃO COM DÉBITO DO IMPOSTO"})
        EXPECT_TRUE(find(aefAll, QString::fromUtf8(t))) << t;

    const QList<Items> in = printed("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "DETALHE NFe-NFe PROPRIA",
                                    {.record = 445201, .number = 44521, .direction = fiscalkeys::Direction::Entry},
                                    "BTFEF");
    ASSERT_FALSE(in.isEmpty());
    const Items inAll = whole(in, "FarlfDet01");
    for (const char* t : {"64,80", "18,00", "5,94", "27,36", "CREDITO"}) EXPECT_TRUE(find(inAll, QString::fromUtf8(t))) << t;
    const QList<Items> third = printed("FISCAL_SUBFRMNFe_TERCEIRO", "DETALHE NFe-NFe TERCEIRO",
                                       {.record = 445301, .model = 55},
                                       "BTFEF");
    ASSERT_FALSE(third.isEmpty());
    const Items thirdAll = whole(third, "FarlfDet02");
    for (const char* t : {"129,60", "36,00", "11,88", "54,72", "CREDITO", "Frete.:12,5", "Seguro.:0,00"})
        EXPECT_TRUE(find(thirdAll, QString::fromUtf8(t))) << t;
}

// On paper: every word of each variant inside the printable area, in landscape, with values as
// wide as a document's amounts grow (millions, four decimals) and a long list flowing on.
TEST_F(NfeBookSheetTest, EachSheetLiesInsideThePrintableArea) {
    ui->printing.realOutput = true;
    ui->printing.installed.clear();
    ui->printing.defaultPrinter.clear();
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET vNF = 9999999.99, vProd = 9999999.99, vIST = 999999.99 WHERE IDpRNF = 42901;"
                          "INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRNF, COD_INF_ITEM, CFOP_E, vCONTABIL, VL_BC_ICMS, ALIQ_ICMS, VL_ICMS,"
                          " VL_BC_IPI, ALIQ_IPI, VL_IPI, VL_BC_PIS, ALIQ_PIS, VL_PIS, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS, SIT_REG)"
                          " SELECT 429001, 42901, 'INF-WIDE', '5102', 99999.99, 99999.99, 18, 17999.99, 99999.99, 15, 14999.99, 99999.99, 1.65,"
                          " 1650.99, 99999.99, 7.6, 9999999.99, 'E' FROM seq_1_to_120"));
    for (const Variant& v : {kOut, kIn, kThird}) {
        SCOPED_TRACE(v.name.toStdString());
        ui->printing.jobs.clear();
        ui::printer().reset();
        auto s = viewerOf(v);
        press(*s);
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        QString error;
        const QList<PdfPage> pages = pdfWords(ui->printing.jobs.front().file, &error);
        ASSERT_GT(pages.size(), 1) << error.toStdString();
        for (const PdfPage& page : pages) EXPECT_GT(page.width, page.height);
        EXPECT_EQ(sheetFaults(pages, 18, false), QStringList{});
    }
}

// Writes a PDF of each variant to look at into SHEETS_DIR (ROWS bookkeeping lines more).
TEST_F(NfeBookSheetTest, DISABLED_RenderPdf) {
    ui->printing.realOutput = true;
    ui->printing.installed.clear();
    ui->printing.defaultPrinter.clear();
    const int rows = qEnvironmentVariableIntValue("ROWS");
    for (int i = 0; i < rows; ++i)
        sql(V, QStringLiteral("INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRNF, COD_INF_ITEM, CFOP_E, vCONTABIL, VL_BC_ICMS, ALIQ_ICMS, VL_ICMS,"
                              " VL_BC_IPI, ALIQ_IPI, VL_IPI, VL_BC_PIS, ALIQ_PIS, VL_PIS, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS, SIT_REG) VALUES"
                              " (429001, 42901, 'INF-%1', '5102', 1234567.89, 1234567.89, 18, 222222.22, 1234567.89, 10, 123456.79, 1234567.89,"
                              " 1.65, 20370.37, 1234567.89, 7.6, 93827.16, 'E')")
                   .arg(i));
    for (const Variant& v : {kOut, kIn, kThird}) {
        ui::printer().reset();
        auto s = viewerOf(v);
        press(*s);
        ASSERT_FALSE(ui->printing.jobs.isEmpty());
        const QString to = qEnvironmentVariable("SHEETS_DIR") + QStringLiteral("/FAEF_") + v.name + QStringLiteral(".pdf");
        QFile::remove(to);
        QFile::copy(ui->printing.jobs.back().file, to);
        printf("FAEF %s\n", qPrintable(to));
    }
}

} // namespace
