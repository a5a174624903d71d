// The internal dispatch screen's printing: which paper a step prints, on which device, after
// which question; the Code 39 stock label of a unit; the reprint; the release button's check box;
// the PDF back end's files of one run.
#include "common/Globals.h"
#include "forms/Listing.h"
#include "common/LoginContext.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "base/RuntimeError.h"
#include "protocols/rme/RmePrinting.h"
#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "tests/support/DbTest.h"
#include "tests/support/PdfWords.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

using namespace testing_support;

namespace {

using Screen = ::VIZOR_FRMPSS_RME;
const QString V = QStringLiteral("VANTORIS");
const QString kLaser = QStringLiteral("LASER_RELATORIO"), kZebra = QStringLiteral("ZEBRA_ETQ");
const QString kLabelTitle = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS");
const QString kProtocolTitle = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");
const QString kReprinted = QStringLiteral("Documento Reimpresso Com Sucesso !!!");

QString labelQuestion(const QString& device) {
    return QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> ") + device +
           QStringLiteral(" - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA");
}
QString protocolQuestion(const QString& device) {
    return QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA ") + device +
           QStringLiteral(" PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RME");
}

class RmePrintingTest : public DbTest {
protected:
    RmePrintingTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        ui::printer().reset();
        loadDemo();
        LoginContext& who = signIn(1, QDate(2026, 3, 14));
        who.userName = QStringLiteral("TESTE DA QUALIDADE");
        who.companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
        g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
        ui->clear();
        if (demoPrinters()) return;
        sql(V, QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'laser_relatorio', DEVICE_ETIQUETA = 'ZEBRA_ETQ'"
                              " WHERE cCUVNT = 1"));
        ui->printing.installed = {QStringLiteral("PDF_GENERICO"), kLaser, kZebra};
        ui->printing.defaultPrinter = QStringLiteral("PDF_GENERICO");
    }
    void TearDown() override {
        ui::printer().reset();
        DbTest::TearDown();
    }
    // The demo workstation's printers as the demo rows have them, on the system's queues.
    virtual bool demoPrinters() const { return false; }
    // The screen with a step, a type and stock units in its item grid, as a release leaves it.
    Screen& screen(const QString& prc, const QString& pke, const QString& type, int units) {
        Screen& s = ui::Forms::get<Screen>();
        s.LBLPRC->setCaption(prc);
        s.LBLPKE->setCaption(pke);
        s.setCap(QStringLiteral("LBLIDtRME"), type);
        s.setCap(QStringLiteral("LBLRME"), QStringLiteral("250301"));
        s.GRIDRELDADOS->setRows(units + 1);
        for (int r = 1; r <= units; ++r) {
            s.GRIDRELDADOS->setTextMatrix(r, 1, QStringLiteral("2500%1").arg(r));
            s.GRIDRELDADOS->setTextMatrix(r, 2, QStringLiteral("NB-25%1").arg(r));
            s.GRIDRELDADOS->setTextMatrix(r, 3, QStringLiteral("NOTEBOOK DEMO %1").arg(r));
            s.GRIDRELDADOS->setTextMatrix(r, 7, QStringLiteral("25040%1").arg(r));
            s.GRIDRELDADOS->setTextMatrix(r, 8, QStringLiteral("SN25-%1").arg(r));
            s.GRIDRELDADOS->setTextMatrix(r, 9, QStringLiteral("E25040%1").arg(r));
        }
        return s;
    }
    QStringList titles() const {
        QStringList out;
        for (const auto& m : ui->messages) out << m.title;
        return out;
    }
    // The quality-control release of the audited stock units to stock, from the screen's start,
    // answering yes to the label and the protocol questions.
    Screen& releaseAudited(std::initializer_list<const char*> units) {
        Screen& s = ui::Forms::get<Screen>();
        s.BTCANCELAR->click();
        s.CMBSEL->pick(QStringLiteral("CQ05-ENVIAR ESTOQUE AUDITADO P/ESTOQUE"));
        for (const char* unit : units) {
            int row = -1;
            for (int r = 1; r < s.GRIDDADOS->Rows(); ++r)
                if (s.GRIDDADOS->TextMatrix(r, 7) == QLatin1String(unit)) row = r;
            EXPECT_GT(row, 0) << unit;
            if (row > 0) s.GRIDDADOS->clickCell(row, 0);
        }
        s.BTCONFIRMAR->click();
        EXPECT_EQ(s.state(), QStringLiteral("ENVIAR"));
        s.CMBNOME_SETOR->pick(QStringLiteral("ESTOQUE"));
        ui->clear();
        ui->answer(ui::vbYes);
        ui->answer(ui::vbYes);
        s.BTLIBERAR->click();
        return s;
    }
    // Each job as its device and what it is: "LABEL <product id>" or the sheet's title.
    QStringList jobs() const {
        QStringList out;
        for (const ui::PrintJob& j : ui->printing.jobs) {
            QString what;
            for (const ui::PrintedText& t : j.pages.front().items) {
                if (t.font == ui::kCode39Font && t.text.startsWith(QLatin1String("IDPROD"))) what = QStringLiteral("LABEL ") + t.text.mid(6);
                if (t.text.contains(QLatin1String("RME - ")) && what.isEmpty()) what = t.text.trimmed();
            }
            out << j.device + QStringLiteral(" ") + what;
        }
        return out;
    }
};

// The decision table of the print step, answered as the users answer it.
TEST_F(RmePrintingTest, EachStepPrintsItsPaperOnItsDeviceAfterItsQuestion) {
    const QString stock = QStringLiteral("RME - ESTOQUE -  >>>>>>  250301"), envio = QStringLiteral("RME - RELATORIO DE ENVIO -  >>>>>>  250301");
    struct Case {
        const char* prc;
        const char* pke;
        const char* type;
        int units;
        QList<int> answers;
        QStringList questions;   // titles, in order
        QStringList printed;     // device and paper, in order
    };
    const QList<Case> cases = {
        // Labels yes, protocol yes: one label per item row on the label printer, then the stock sheet.
        {"97605", "5952", "6", 3, {ui::vbYes, ui::vbYes}, {kLabelTitle, kProtocolTitle},
         {kZebra + " LABEL 250401", kZebra + " LABEL 250402", kZebra + " LABEL 250403", kLaser + " " + stock}},
        {"97605", "5954", "2", 1, {ui::vbYes, ui::vbYes}, {kLabelTitle, kProtocolTitle}, {kZebra + " LABEL 250401", kLaser + " " + stock}},
        // Labels no, protocol yes: the protocol question still comes; a type other than 2 and 6.
        {"97605", "5952", "5", 2, {ui::vbNo, ui::vbYes}, {kLabelTitle, kProtocolTitle}, {kLaser + " " + envio}},
        // A step without labels asks only for the protocol; no to it prints nothing.
        {"97605", "5956", "5", 2, {ui::vbYes}, {kProtocolTitle}, {kLaser + " " + envio}},
        {"97605", "5951", "6", 2, {ui::vbNo}, {kProtocolTitle}, {}},
        // Yes to the labels of an empty grid prints none, and the protocol question follows.
        {"97605", "5950", "6", 0, {ui::vbYes, ui::vbNo}, {kLabelTitle, kProtocolTitle}, {}},
        {"97601", "209", "1", 1, {ui::vbYes}, {kProtocolTitle}, {kLaser + " " + envio}},
        {"97601", "207", "1", 1, {}, {}, {}},
        {"97606", "227", "1", 1, {ui::vbYes}, {kProtocolTitle}, {kLaser + " " + envio}},
        {"97606", "225", "1", 1, {}, {}, {}},
        {"97606", "230", "1", 1, {}, {}, {}},
        {"97602", "214", "1", 1, {}, {}, {}},
        {"97607", "226", "1", 1, {}, {}, {}},
        {"97902", "209", "1", 1, {}, {}, {}},
        // The reprint mode: no question, the protocol, then the message.
        {"97699", "9415", "6", 2, {}, {ui::kAppTitle}, {kLaser + " " + envio}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prc) + " " + c.pke + " type " + c.type);
        ui->clear();
        ui::printer().reset();
        Screen& s = screen(QString::fromLatin1(c.prc), QString::fromLatin1(c.pke), QString::fromLatin1(c.type), c.units);
        for (int a : c.answers) ui->answer(a);
        s.IMPRESSAO();
        EXPECT_FALSE(ui->ended) << ui->endReason.toStdString();
        EXPECT_EQ(titles(), c.questions);
        EXPECT_EQ(jobs(), c.printed);
        EXPECT_EQ(ui->unansweredQuestions, 0);
    }
    // The questions name the device that will print, and the reprint shows its message last.
    ui->clear();
    ui::printer().reset();
    Screen& s = screen(QStringLiteral("97605"), QStringLiteral("5955"), QStringLiteral("7"), 1);
    ui->answer(ui::vbYes);
    ui->answer(ui::vbYes);
    s.IMPRESSAO();
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[0].text, labelQuestion(QStringLiteral("ZEBRA_ETQ")));
    EXPECT_EQ(ui->messages[0].style, ui::vbYesNo);
    EXPECT_EQ(ui->messages[1].text, protocolQuestion(QStringLiteral("laser_relatorio")));
    EXPECT_EQ(s.cap(QStringLiteral("LBLPRINTER")), QStringLiteral("laser_relatorio"));
    ui->clear();
    s.LBLPRC->setCaption(QStringLiteral("97699"));
    s.IMPRESSAO();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, kReprinted);
    EXPECT_EQ(ui->messages[0].style, ui::vbOKOnly);
    EXPECT_EQ(ui->printing.jobs.size(), 1);
}

// The plan alone, for the codes the table names and one it does not.
TEST_F(RmePrintingTest, PlanOfEachProcedureAndStep) {
    using rme::Dept;
    EXPECT_TRUE(rme::printPlan(Dept::Qualidade, 5955, 6).labels);
    EXPECT_FALSE(rme::printPlan(Dept::Qualidade, 5953, 6).labels);
    EXPECT_EQ(rme::printPlan(Dept::Qualidade, 5953, 6).sheet, QStringLiteral("RELATORIO_REL_RME_ENVIO_ESTOQUE"));
    EXPECT_EQ(rme::printPlan(Dept::Qualidade, 5953, 2).sheet, QStringLiteral("RELATORIO_REL_RME_ENVIO_ESTOQUE"));
    EXPECT_EQ(rme::printPlan(Dept::Qualidade, 5953, 5).sheet, QStringLiteral("RELATORIO_REL_RME_ENVIO"));
    EXPECT_EQ(rme::printPlan(Dept::Qualidade, 5953, std::nullopt).sheet, QStringLiteral("RELATORIO_REL_RME_ENVIO"));
    EXPECT_TRUE(rme::printPlan(Dept(97608), 5952, 6).sheet.isEmpty());
    const rme::PrintPlan reprint = rme::printPlan(Dept::Outro, 0, std::nullopt);
    EXPECT_TRUE(reprint.reprinted);
    EXPECT_FALSE(reprint.protocolQuestion);
}

// A workstation without a printer row, or whose row has no device for the purpose, names
// "INDISPONIVEL", and the documents go to the printer already current.
// A workstation without a printer for the purpose writes PDF files.
TEST_F(RmePrintingTest, NoPrinterForThePurposeNamesIndisponivelAndPrintsToPdfFiles) {
    sql(V, QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_ETIQUETA = NULL WHERE cCUVNT = 1"));
    Screen& s = screen(QStringLiteral("97605"), QStringLiteral("5952"), QStringLiteral("6"), 1);
    ui->answer(ui::vbYes);
    ui->answer(ui::vbYes);
    s.IMPRESSAO();
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[0].text, labelQuestion(QStringLiteral("INDISPONIVEL")));
    EXPECT_EQ(jobs(), (QStringList{QStringLiteral(" LABEL 250401"), kLaser + QStringLiteral(" RME - ESTOQUE -  >>>>>>  250301")}));

    sql(V, QStringLiteral("DELETE FROM vantoris_computador_printer WHERE cCUVNT = 1"));
    ui->clear();
    ui::printer().reset();
    ui->answer(ui::vbNo);
    ui->answer(ui::vbYes);
    s.IMPRESSAO();
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[1].text, protocolQuestion(QStringLiteral("INDISPONIVEL")));
    EXPECT_EQ(jobs(), QStringList{QStringLiteral(" RME - ESTOQUE -  >>>>>>  250301")});
}

// A printer the workstation names that no queue has: the user is told which, nothing is printed
// and nothing is said to be; the release screen goes on.
TEST_F(RmePrintingTest, APrinterNoQueueHasIsNamedAndNothingIsPrinted) {
    sql(V, QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'LASER_SUMIDA' WHERE cCUVNT = 1"));
    Screen& s = screen(QStringLiteral("97699"), QStringLiteral("9430"), QStringLiteral("1"), 1);
    s.BTREIMPRIMIR->click();
    EXPECT_FALSE(ui->ended);
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_EQ(ui->texts(), QStringList{ui::refusalText(QStringLiteral("LASER_SUMIDA"), QStringLiteral("NÃO FOI ENCONTRADA NESTA ESTAÇÃO"))});
}

class DemoLabelQueueTest : public RmePrintingTest {
protected:
    bool demoPrinters() const override { return true; }
};

// The demo workstation's labels go to its label printer: the queue `./run` gives its print
// server under the device's name takes each label under its name, while the protocol, on a
// workstation whose report printer is "PDF" and no queue of that name, is a PDF file.
TEST_F(DemoLabelQueueTest, LabelsReachTheLabelQueueRunGivesTheDemoWorkstation) {
    PrivateCups cups;
    ASSERT_TRUE(cups.running()) << cups.error().toStdString();
    ASSERT_TRUE(cups.addDemoQueues()) << cups.error().toStdString();
    ui->printing.realOutput = true;
    ui->printing.systemQueues = true;
    Screen& s = screen(QStringLiteral("97605"), QStringLiteral("5952"), QStringLiteral("6"), 2);
    ui->answer(ui::vbYes);
    ui->answer(ui::vbYes);
    s.IMPRESSAO();
    EXPECT_FALSE(ui->ended) << ui->endReason.toStdString();
    // The protocol went to a file no dialog named: the user is told where at once.
    ASSERT_EQ(titles(), (QStringList{kLabelTitle, kProtocolTitle, QStringLiteral("IMPRESSÃO")})) << ui->texts().join(QLatin1Char('\n')).toStdString();
    const QString device = OBTER_IMPRESSORA(QStringLiteral("ETIQUETA"), 1);
    EXPECT_EQ(ui->messages[0].text, labelQuestion(device));
    const QList<PrivateCups::Job> got = cups.received(2);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].title, QStringLiteral("ETIQUETA IDPROD250401"));
    EXPECT_EQ(got[1].title, QStringLiteral("ETIQUETA IDPROD250402"));
    EXPECT_TRUE(pdfWords(got[1].file).value(0).text().contains(QStringLiteral("NOTEBOOK DEMO 2")));
    // The protocol alone went to a file.
    ASSERT_EQ(ui->printing.jobs.size(), 3);
    EXPECT_EQ(ui->printing.jobs[0].device, device);
    EXPECT_TRUE(ui->printing.jobs[0].file.isEmpty());
    EXPECT_FALSE(ui->printing.jobs[2].file.isEmpty());
    EXPECT_EQ(ui->openedFiles.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("O DOCUMENTO FOI GRAVADO NO ARQUIVO PDF ") + QDir::toNativeSeparators(ui->printing.jobs[2].file));
}

// A label printer the workstation lacks, or whose queue refuses the job, is told once: the
// labels stop there, and the protocol's question and sheet still follow.
TEST_F(RmePrintingTest, ALabelPrinterThatCannotPrintStopsTheLabelsAndStillOffersTheProtocol) {
    const QString sheet = kLaser + QStringLiteral(" RME - ESTOQUE -  >>>>>>  250301");
    struct Case {
        const char* what;
        const char* device;    // the workstation's label printer
        bool refuses;          // its queue refuses every job
        QString told;
    };
    const Case cases[] = {
        {"missing", "ZEBRA_SUMIDA", false, ui::refusalText(QStringLiteral("ZEBRA_SUMIDA"), QStringLiteral("NÃO FOI ENCONTRADA NESTA ESTAÇÃO"))},
        {"refusing", "ZEBRA_ETQ", true, ui::refusalText(kZebra, QStringLiteral("a fila não aceita trabalhos"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(V, QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_ETIQUETA = '%1' WHERE cCUVNT = 1").arg(QLatin1String(c.device)));
        ui->clear();
        ui::printer().reset();
        ui->printing.refusing = c.refuses ? QStringList{kZebra} : QStringList{};
        Screen& s = screen(QStringLiteral("97605"), QStringLiteral("5952"), QStringLiteral("6"), 3);
        ui->answer(ui::vbYes);
        ui->answer(ui::vbYes);
        s.IMPRESSAO();
        EXPECT_FALSE(ui->ended) << ui->endReason.toStdString();
        ASSERT_EQ(ui->messages.size(), 3) << ui->texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ui->messages[0].title, kLabelTitle);
        EXPECT_EQ(ui->messages[1].text, c.told);
        EXPECT_EQ(ui->messages[2].title, kProtocolTitle);
        EXPECT_EQ(jobs().value(jobs().size() - 1), sheet);
        EXPECT_EQ(ui->unansweredQuestions, 0);
    }

    // The same from the release: the RME is recorded, then the protocol is offered and printed.
    sql(V, QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_ETIQUETA = 'ZEBRA_SUMIDA' WHERE cCUVNT = 1"));
    ui->printing.refusing.clear();
    ui::printer().reset();
    ui::Forms::unloadAll();
    Screen& s = releaseAudited({"250404"});
    const QString rme = one(V, QStringLiteral("SELECT MAX(RME) FROM VIZOR_RME")).toString();
    EXPECT_EQ(titles(), (QStringList{kLabelTitle, QStringLiteral("ATENÇÃO"), kProtocolTitle}));
    EXPECT_EQ(jobs(), QStringList{kLaser + " RME - ESTOQUE -  >>>>>>  " + rme});
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
}

// The label: the product code, the product id's barcode "*" "IDPROD" id "*" at column 2, the
// plain line, the name, the code in 30 points and the serial's barcode at column 14; lower
// case and characters Code 39 lacks reach the face as they are.
TEST_F(RmePrintingTest, StockLabelCarriesTheTwoBarcodesAtTheirColumns) {
    Screen& s = screen(QStringLiteral("97605"), QStringLiteral("5952"), QStringLiteral("6"), 2);
    s.GRIDRELDADOS->setTextMatrix(2, 8, QStringLiteral("ab9-ç"));
    s.GRIDRELDADOS->setTextMatrix(2, 7, QStringLiteral("123"));
    g::CONTADOR = 2;
    s.IMPRIMIR_ETIQUETA_ESTOQUE();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const ui::PrintJob& job = ui->printing.jobs.front();
    ASSERT_EQ(job.pages.size(), 1);
    const QList<ui::PrintedText>& items = job.pages.front().items;
    EXPECT_EQ(g::CONTADOR, 2);
    // The lines in order: the Code 39 runs grouped by line.
    QMap<int, QString> code39, arial;
    QMap<int, int> firstX;
    for (const ui::PrintedText& t : items) {
        const bool bars = t.font == ui::kCode39Font || (!t.bars.isEmpty());
        if (t.size == 38 || bars) {
            if (!firstX.contains(t.y)) firstX[t.y] = t.x;
            code39[t.y] += t.text;
            if (t.font == ui::kCode39Font) {
                EXPECT_FALSE(t.bars.isEmpty());
                EXPECT_FALSE(t.bold);
            }
        } else {
            arial[t.y] += t.text + QLatin1Char('|');
        }
    }
    ASSERT_EQ(code39.size(), 2);
    const QList<int> lines = code39.keys();
    EXPECT_EQ(code39[lines[0]], QStringLiteral("*IDPROD123*"));
    EXPECT_EQ(code39[lines[1]].toUpper(), QStringLiteral("*AB9-Ç*"));
    bool fallback = false;
    for (const ui::PrintedText& t : items)
        if (t.text == QStringLiteral("ç") && t.size == 38) fallback = true;
    EXPECT_TRUE(fallback);
    ui::Printer& p = ui::printer();
    p.setFontName(ui::kCode39Font);
    p.setFontSize(38);
    const int c39 = p.averageCharWidth();
    EXPECT_EQ(firstX[lines[0]], 1 * c39);
    EXPECT_EQ(firstX[lines[1]], 13 * c39);
    const QString plain = QStringLiteral("CODIGO.: NB-252      CTRLI.: E250402     SERIE.: ab9-ç|");
    QStringList texts = arial.values();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("NB-252|"), plain, QStringLiteral("NOTEBOOK DEMO 2|"), QStringLiteral("NB-252|"), plain}));
    for (const ui::PrintedText& t : items)
        if (t.text == QLatin1String("NB-252") && t.size == 30) EXPECT_EQ(t.y, lines[1]);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    for (const ui::PrintedText& t : items)
        if (t.text.startsWith(QLatin1String("CODIGO.: "))) EXPECT_EQ(t.x, 3 * p.averageCharWidth());

    // An empty row leaves the barcodes their fixed texts.
    ui->printing.jobs.clear();
    s.GRIDRELDADOS->setRows(3);
    for (int c = 0; c < s.GRIDRELDADOS->Cols(); ++c) s.GRIDRELDADOS->setTextMatrix(2, c, QString());
    s.IMPRIMIR_ETIQUETA_ESTOQUE();
    QString bars;
    for (const ui::PrintedText& t : ui->printing.jobs.front().pages.front().items)
        if (t.font == ui::kCode39Font) bars += t.text + QLatin1Char('|');
    EXPECT_EQ(bars, QStringLiteral("*|IDPROD|*|*|*|"));
}

// On the PDF back end the labels and the protocol of one run are files of one folder, which the
// viewer opens once, after the last of them.
TEST_F(RmePrintingTest, OneRunOfPdfFilesOpensOnce) {
    sql(V, QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'PDF', DEVICE_ETIQUETA = 'PDF' WHERE cCUVNT = 1"));
    ui->printing.realOutput = true;
    ui->printing.installed.clear();
    ui->printing.defaultPrinter.clear();
    Screen& s = screen(QStringLiteral("97605"), QStringLiteral("5952"), QStringLiteral("6"), 3);
    ui->answer(ui::vbYes);
    ui->answer(ui::vbYes);
    s.IMPRESSAO();
    ASSERT_EQ(ui->printing.jobs.size(), 4);
    ASSERT_EQ(ui->openedFiles.size(), 1);
    const QString folder = ui->openedFiles.front();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    QStringList files;
    for (const ui::PrintJob& j : ui->printing.jobs) {
        EXPECT_EQ(QFileInfo(j.file).absolutePath(), QFileInfo(folder).absoluteFilePath());
        EXPECT_GT(QFileInfo(j.file).size(), 0);
        files << QFileInfo(j.file).fileName();
    }
    QStringList sorted = files;
    sorted.sort();
    EXPECT_EQ(files, sorted);   // named in the order they were sent
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);
    // One sheet alone opens as its file.
    ui->clear();
    s.LBLPRC->setCaption(QStringLiteral("97699"));
    s.IMPRESSAO();
    ASSERT_EQ(ui->openedFiles.size(), 1);
    EXPECT_TRUE(ui->openedFiles.front().endsWith(QLatin1String(".pdf")));
}

// "Reimprimir" prints the RME on the screen in its reprint mode; the certification box shows and
// hides the release button, grayed leaves it.
TEST_F(RmePrintingTest, ReprintButtonAndCertificationBox) {
    Screen& s = screen(QStringLiteral("97699"), QStringLiteral("9415"), QStringLiteral("1"), 2);
    s.BTREIMPRIMIR->setVisible(true);
    EXPECT_TRUE(s.BTREIMPRIMIR->isEnabled());
    s.BTREIMPRIMIR->click();
    EXPECT_EQ(jobs(), QStringList{kLaser + QStringLiteral(" RME - RELATORIO DE ENVIO -  >>>>>>  250301")});
    EXPECT_EQ(ui->last().text, kReprinted);

    s.BTLIBERAR->setVisible(false);
    s.CHKOK->setValue(1);
    EXPECT_FALSE(s.BTLIBERAR->isHidden());
    s.CHKOK->setValue(2);
    EXPECT_FALSE(s.BTLIBERAR->isHidden());
    s.CHKOK->setValue(0);
    EXPECT_TRUE(s.BTLIBERAR->isHidden());
    s.CHKOK->setValue(2);
    EXPECT_TRUE(s.BTLIBERAR->isHidden());
}

// The release's printing seam runs the print step, which opens no transaction.
TEST_F(RmePrintingTest, TheReleaseSeamIsThePrintStep) {
    ASSERT_TRUE(Screen::printRelease);
    Screen& s = screen(QStringLiteral("97699"), QStringLiteral("9415"), QStringLiteral("1"), 1);
    Screen::printRelease(s);
    EXPECT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_FALSE(db::inTransaction());
}

// A quality-control release of audited stock units prints, once its rows are committed, one
// label per unit and then the stock sheet of the new RME, each after its question.
TEST_F(RmePrintingTest, AReleasePrintsTheLabelsAndTheStockSheetAfterItsCommit) {
    bool inside = true;
    QString status;
    const std::function<void(Screen&)> printing = Screen::printRelease;
    Screen::printRelease = [&](Screen& s) {
        inside = db::inTransaction();
        status = one(V, QStringLiteral("SELECT SPK FROM VIZOR_RME WHERE RME = ") + s.cap(QStringLiteral("LBLRME"))).toString();
        s.IMPRESSAO();
    };
    Screen& s = releaseAudited({"250404", "250405"});
    Screen::printRelease = printing;
    EXPECT_FALSE(inside);
    const QString rme = one(V, QStringLiteral("SELECT MAX(RME) FROM VIZOR_RME")).toString();
    EXPECT_FALSE(status.isEmpty());
    EXPECT_EQ(titles(), (QStringList{kLabelTitle, kProtocolTitle}));
    EXPECT_EQ(jobs(), (QStringList{kZebra + " LABEL 250404", kZebra + " LABEL 250405", kLaser + " RME - ESTOQUE -  >>>>>>  " + rme}));
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
}

// A printer that fails ends the program under the printout's own code: the labels already sent
// stay sent, the protocol is not printed and no success message shows.
TEST_F(RmePrintingTest, APrinterThatFailsIsReportedUnderThePrintoutsCodeWithoutSuccess) {
    ui->printing.realOutput = true;
    Screen& s = screen(QStringLiteral("97605"), QStringLiteral("5952"), QStringLiteral("6"), 2);
    ui->answer(ui::vbYes);
    ui->answer(ui::vbYes);
    EXPECT_THROW(s.IMPRESSAO(), ui::ProgramEnded);
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_EQ(titles().value(0), kLabelTitle);
    EXPECT_FALSE(titles().contains(kProtocolTitle));
    EXPECT_EQ(count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO"),
                    QStringLiteral("COD_ERRO = 'Q696074' AND ERRO = 'IMPRIMIR_ETIQUETA_ESTOQUE' AND PKE = '5952'")), 1);

    ui->clear();
    ui::printer().reset();
    Screen& r = screen(QStringLiteral("97699"), QStringLiteral("9430"), QStringLiteral("1"), 1);
    EXPECT_THROW(r.BTREIMPRIMIR->click(), ui::ProgramEnded);
    EXPECT_FALSE(ui->texts().contains(kReprinted));
    EXPECT_EQ(count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO"),
                    QStringLiteral("COD_ERRO = 'Q696091' AND ERRO = 'RELATORIO_REL_RME_ENVIO' AND PKE = '9430'")), 1);
}

} // namespace
