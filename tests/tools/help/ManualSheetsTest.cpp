// The manual's printouts on the recording print back end: the cover sheets of each level with
// their rows and sizes, the reports sheets, the general tables with their page breaks and
// footers, the labels and the printer each button makes current.
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"
#include "tests/support/SheetPages.h"
#include "tests/tools/help/HelpFixture.h"
#include "tools/help/ManualSheets.h"
#include "tools/help/SIS_FRMAJUDA_MANUAL_PROCESSO.h"

using namespace testing_support;

namespace {

const QString DOC = QStringLiteral("VANTORIS_DOC");

class ManualSheetsTest : public HelpTest {
protected:
    void SetUp() override {
        HelpTest::SetUp();
        ui::printer().reset();
        ui->printing.installed = {QStringLiteral("LASER"), QStringLiteral("ZEBRA_ETIQUETA")};
        ui->printing.defaultPrinter = QStringLiteral("LASER");
    }
    const ui::PrintJob& job(int i = 0) const { return ui->printing.jobs.at(i); }
    static QStringList texts(const ui::PrintJob& j) {
        QStringList l;
        for (const ui::PrintedPage& p : j.pages) l << p.texts();
        return l;
    }
    // The piece with this text (the first), or an empty one.
    static ui::PrintedText piece(const ui::PrintedPage& p, const QString& text) {
        for (const ui::PrintedText& t : p.items)
            if (t.text == text) return t;
        return {};
    }
    static int column(int tab) { return (tab <= 1 ? 0 : tab - 1) * ui::printer().averageCharWidth(); }
    SIS_FRMAJUDA_MANUAL_PROCESSO& walked(const QString& step = QStringLiteral("MP01-ARVORE DOS PROCESSOS")) {
        auto& f = ui::Forms::get<SIS_FRMAJUDA_MANUAL_PROCESSO>();
        f.CMBSEL->pick(QStringLiteral("MP01-ARVORE DOS PROCESSOS"));
        f.CMBDOC_AST->pick(QStringLiteral("DOCUMENTAÇÃO DO SISTEMA"));
        f.CMBDOC_TOPICO->pick(QStringLiteral("AJUDA DO SISTEMA"));
        f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("AJUDA - MANUAL DE PROCESSOS VANTORIS"));
        f.CMBPROCESSOS->pick(step);
        return f;
    }
};

TEST_F(ManualSheetsTest, CoverButtonsPrintOnTheReportPrinterAndConfirm) {
    start();
    SIS_FRMAJUDA_MANUAL_PROCESSO& f = walked();
    ui->clear();
    struct Case {
        QPushButton* button;
        QString title;
        QStringList has;   // texts the sheet carries
    };
    const Case cases[] = {
        {f.BTimprAST, QStringLiteral(" AST-ASSUNTOS DO SISTEMA VANTORIS"),
         {QStringLiteral("AST"), QStringLiteral("5"), QStringLiteral("DOCUMENTAÇÃO DO SISTEMA"), QStringLiteral("TOPICOS"),
          QStringLiteral("AJUDA DO SISTEMA"), QStringLiteral("PRODUTOS")}},
        {f.BTimprTOP, QStringLiteral(" DTO-TOPICOS DO SISTEMA VANTORIS"),
         {QStringLiteral("7"), QStringLiteral("AJUDA DO SISTEMA"), QStringLiteral("AJUDA - CENTRAL DE AJUDA VANTORIS"),
          QStringLiteral("AJUDA - MANUAL DE PROCESSOS VANTORIS"), QStringLiteral("AJUDA - CONSULTA RAPIDA DE PROCESSOS")}},
        {f.BTimprPRC, QStringLiteral(" DPRC-PROCEDIMENTOS DO SISTEMA VANTORIS"),
         {QStringLiteral("14501"), QStringLiteral("MP01-ARVORE DOS PROCESSOS"), QStringLiteral("MP03-ETIQUETAS DE PASTA E ASF")}},
        {f.BTimprPKE, QStringLiteral(" DPKE-PROCESSOS DO SISTEMA VANTORIS"),
         {QStringLiteral("PKE"), QStringLiteral("9991"), QStringLiteral("MP01-ARVORE DOS PROCESSOS")}},
        {f.BTRELATORIO, QStringLiteral(" RELATORIOS VANTORIS"),
         {QStringLiteral("CAPA DO MANUAL DE PROCESSOS"), QStringLiteral("TABELA GERAL DE ASSUNTOS")}},
    };
    int jobs = 0;
    for (const Case& c : cases) {
        c.button->click();
        ASSERT_EQ(ui->printing.jobs.size(), ++jobs) << c.title.toStdString();
        const ui::PrintJob& j = ui->printing.jobs.back();
        EXPECT_TRUE(j.device.isEmpty()) << "the workstation's report printer is PDF: a file";
        EXPECT_EQ(j.orientation, 1);
        EXPECT_EQ(j.paperSize, 9);
        EXPECT_EQ(j.pages.size(), 1);
        const QStringList t = texts(j);
        EXPECT_TRUE(t.contains(QStringLiteral("VANTORIS 18")));
        EXPECT_TRUE(t.contains(c.title)) << c.title.toStdString();
        for (const QString& h : c.has) EXPECT_TRUE(t.contains(h)) << c.title.toStdString() << ": " << h.toStdString();
        EXPECT_EQ(ui->last().text, QStringLiteral("RELATORIO IMPRESSO COM SUCESSO"));
        EXPECT_EQ(ui->last().buttons(), ui::vbOKOnly);
    }
    EXPECT_EQ(f.LBLPRINT->Caption(), QStringLiteral("PDF"));
    // The report list leaves out the broken links on the sheet too.
    EXPECT_FALSE(texts(ui->printing.jobs.back()).contains(QStringLiteral(" 99 ")));

    // The table buttons of the lower levels print nothing and say nothing: they rest.
    ui->clear();
    for (QPushButton* b : {f.BTimprTABTOP, f.BTimprTABPRC, f.BTimprTABPKE}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->toolTip().isEmpty());
        b->click();
    }
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(ManualSheetsTest, CoverSheetLinesStandAtTheirColumnsAndLongNamesPrintSmaller) {
    const QString fifty(50, QLatin1Char('P')), fiftyOne = QStringLiteral("D'ÁGUA \"%1\"").arg(QString(42, QLatin1Char('Q')));
    ASSERT_EQ(fiftyOne.size(), 51);
    sql(DOC, QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES "
                            "(9801, '%1', 9800, 'E'), (9802, '%2', 9800, 'E'), (9803, NULL, 9800, 'E')")
                 .arg(fifty, QString(fiftyOne).replace(QLatin1Char('\''), QStringLiteral("''"))));
    start();
    manual::Path path;
    path.ast = QStringLiteral("5");
    path.subject = QStringLiteral("DOCUMENTAÇÃO DO SISTEMA");
    path.top = QStringLiteral("7");
    path.topic = QStringLiteral("AJUDA DO SISTEMA");
    path.prc = QStringLiteral("9800");
    for (const QString& name : {fifty, fiftyOne}) {
        ui->printing.jobs.clear();
        path.procedure = name;
        manual::printCover(manual::Cover::Procedure, path);
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const ui::PrintedPage& page = job().pages.front();
        // The name line of the procedure block, then the steps at column 8 by their own length.
        const QList<ui::PrintedText> named = [&] {
            QList<ui::PrintedText> l;
            for (const ui::PrintedText& t : page.items)
                if (t.text == name) l << t;
            return l;
        }();
        ASSERT_EQ(named.size(), 2) << name.toStdString();
        EXPECT_EQ(named[0].size, name.size() > 50 ? 14 : 16);
        EXPECT_EQ(named[0].x, 0);
        EXPECT_EQ(piece(page, fifty).size, 16);
        EXPECT_EQ(piece(page, fiftyOne).size, 14);
        EXPECT_TRUE(piece(page, QStringLiteral("VANTORIS 18")).bold);
        // The step without a text leaves no trace, not even its code.
        EXPECT_FALSE(page.texts().contains(QStringLiteral(" 9803 ")));
        EXPECT_TRUE(page.texts().contains(QStringLiteral(" 9801 ")));
    }
}

// A general table's page takes the rows of its limit where the paper holds them with the footer
// below, else the rows the paper holds; the row after them opens the next page under the heading
// line again. Every page closes with the footer and its own number, the last with the page count.
TEST_F(ManualSheetsTest, TheGeneralTablesBreakTheirPagesAtTheirLimitsAndCloseEachWithItsFooter) {
    start();
    struct Case {
        manual::Table table;
        const char* fill;   // n rows from the sequence engine
        int rows, firstLimit;
        QString code, heading, rowText;
        int headingTab;
    };
    const char* subjects =
        "DELETE FROM vantoris_doc_ast; INSERT INTO vantoris_doc_ast (AST, ASSUNTO, LAST, FAIXA, PASTA) "
        "SELECT seq, CONCAT('ASSUNTO ', LPAD(seq, 4, '0')), CONCAT('L', seq), 'F', 'P' FROM seq_1_to_%1";
    const char* courses =
        "DELETE FROM vantoris_documento_cursos_afsd; INSERT INTO vantoris_documento_cursos_afsd (TITULO, DETALHE, CMS) "
        "SELECT CONCAT('T', seq), CONCAT('DETALHE ', LPAD(seq, 4, '0')), 15 FROM seq_1_to_%1";
    const Case cases[] = {
        {manual::Table::Subjects, subjects, 60, 95, QStringLiteral("DPS-001-AST-GERAL"), QStringLiteral("FAIXA"), QStringLiteral("ASSUNTO "), 120},
        {manual::Table::Subjects, subjects, 300, 95, QStringLiteral("DPS-001-AST-GERAL"), QStringLiteral("PASTA"), QStringLiteral("ASSUNTO "), 135},
        {manual::Table::Courses, courses, 250, 92, QStringLiteral("DPS-002-AFSDI-GERAL"), QStringLiteral("DETALHE"), QStringLiteral("DETALHE "), 15},
        {manual::Table::Courses, courses, 0, 92, QStringLiteral("DPS-002-AFSDI-GERAL"), QStringLiteral("TITULO"), QStringLiteral("DETALHE "), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " " + std::to_string(c.rows) + " rows");
        sql(DOC, c.rows > 0 ? QString::fromLatin1(c.fill).arg(c.rows) : QString::fromLatin1(c.fill).section(QLatin1Char(';'), 0, 0));
        ui->printing.jobs.clear();
        const qint64 pages = manual::printTable(c.table);
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const ui::PrintJob& j = job();
        EXPECT_EQ(pages, j.pages.size());
        QStringList rows;
        for (int p = 0; p < j.pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const ui::PrintedPage& page = j.pages[p];
            EXPECT_EQ(piece(page, c.heading).x, column(c.headingTab));
            EXPECT_EQ(piece(page, c.heading).size, 7);
            EXPECT_TRUE(page.texts().contains(c.code));
            EXPECT_TRUE(page.texts().contains(QStringLiteral(" %1 ").arg(p + 1)));
            int here = 0;
            for (const QString& t : page.texts())
                if (t.startsWith(c.rowText)) {
                    rows << t;
                    ++here;
                }
            // Never more rows than the table's limit; fewer only on a page the paper holds no more on.
            const int limit = p == 0 ? c.firstLimit : c.firstLimit + 1;
            EXPECT_LE(here, limit);
            if (p + 1 < j.pages.size() && here < limit) EXPECT_TRUE(pageFull(j, p, QStringLiteral("Arial"), 7, true));
        }
        QStringList expected;
        for (int r = 1; r <= c.rows; ++r) expected << c.rowText + QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(j.pages.size() > 1, c.rows > 90);
    }
}

TEST_F(ManualSheetsTest, LabelsGoToTheLabelPrinterAtTheirSizes) {
    start();
    auto& f = ui::Forms::get<SIS_FRMAJUDA_MANUAL_PROCESSO>();
    f.CMBSEL->pick(QStringLiteral("MP03-ETIQUETAS DE PASTA E ASF"));
    EXPECT_EQ(f.TXTPASTA->maxLength(), 4);
    EXPECT_EQ(f.TXTASF->maxLength(), 10);
    ui::sendKeys(f.TXTPASTA, QStringLiteral("p0512"));
    ui::sendKeys(f.TXTQTDPASTA, QStringLiteral("1/3"));
    f.BTETIQUETA->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(job().device, QStringLiteral("ZEBRA_ETIQUETA"));
    EXPECT_EQ(f.LBLPRINT->Caption(), QStringLiteral("ZEBRA_ETIQUETA"));
    const ui::PrintedPage& folder = job().pages.front();
    EXPECT_EQ(piece(folder, QStringLiteral("P051")).size, 76);
    EXPECT_TRUE(piece(folder, QStringLiteral("P051")).bold);
    EXPECT_EQ(piece(folder, QStringLiteral("1/3")).size, 24);
    EXPECT_EQ(ui->last().text, QStringLiteral("ETIQUETA IMPRESSO COM SUCESSO"));

    struct Case {
        int length;
        double size;
    };
    for (const Case& c : {Case{39, 12}, Case{40, 10}, Case{46, 10}, Case{47, 9}}) {
        ui->printing.jobs.clear();
        f.TXTASF->setText(QStringLiteral("ASF-0001"));
        f.TXTNOME_ASF->setText(QString(c.length, QLatin1Char('N')));
        f.TXTDETALHEAFS->setText(QStringLiteral("DETALHE DA ASF"));
        f.BTETQASF->click();
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const ui::PrintedPage& asf = job().pages.front();
        EXPECT_EQ(piece(asf, QStringLiteral("ASF-0001")).size, 46);
        EXPECT_EQ(piece(asf, QString(c.length, QLatin1Char('N'))).size, c.size) << c.length;
        EXPECT_EQ(piece(asf, QStringLiteral("DETALHE DA ASF")).size, 12);
        EXPECT_EQ(piece(asf, QStringLiteral("DETALHE DA ASF")).x, column(2));
    }
}

TEST_F(ManualSheetsTest, ThePrintLayoutSheetListsTheChosenReportsPrintouts) {
    start();
    SIS_FRMAJUDA_MANUAL_PROCESSO& f = walked();
    f.CMBRELATORIO->pick(QStringLiteral("CAPA DO MANUAL DE PROCESSOS"));
    ui->clear();
    f.BTRPS->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const ui::PrintedPage& page = job().pages.front();
    EXPECT_TRUE(page.texts().contains(QStringLiteral("RELATORIO - 3 - CAPA DO MANUAL DE PROCESSOS")));
    const ui::PrintedText grouped = piece(page, QStringLiteral("RPS-001-  CAPA DO ASSUNTO-  ASSUNTO"));
    EXPECT_EQ(grouped.x, column(8));
    EXPECT_EQ(grouped.size, 10);
    EXPECT_TRUE(page.texts().contains(QStringLiteral("RPS-002-  CAPA DO TOPICO")));
    EXPECT_EQ(piece(page, QStringLiteral("CAPA")).x, 0);
    EXPECT_FALSE(page.texts().contains(QStringLiteral("RPS-003-  TABELA DE ASSUNTOS")));
    EXPECT_EQ(ui->last().text, QStringLiteral("RELATORIO IMPRESSO COM SUCESSO"));
}

TEST_F(ManualSheetsTest, AMissingLabelPrinterIsToldAndNothingIsConfirmed) {
    start();
    ui->printing.installed = {QStringLiteral("LASER")};
    auto& f = ui::Forms::get<SIS_FRMAJUDA_MANUAL_PROCESSO>();
    f.CMBSEL->pick(QStringLiteral("MP03-ETIQUETAS DE PASTA E ASF"));
    ui::sendKeys(f.TXTPASTA, QStringLiteral("P1"));
    f.BTETIQUETA->click();
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_FALSE(ui->messages.isEmpty());
    EXPECT_NE(ui->last().text, QStringLiteral("ETIQUETA IMPRESSO COM SUCESSO"));
    EXPECT_FALSE(ui->ended);
}

} // namespace
