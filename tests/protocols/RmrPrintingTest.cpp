// The receipt screen's printouts as a user starts them: the stock-items list of each stock
// book and its button, the cover sheet that ends the work on the RMR, the reprint of a dispatch,
// and the dispatch sheet a send prints once its rows are committed.
#include "db/Sql.h"
#include "platform/Printer.h"
#include "base/RuntimeError.h"
#include "tests/protocols/RmrFixture.h"

using namespace rmr_test;

namespace {

class RmrPrintingTest : public RmrScreenTest {
protected:
    void SetUp() override {
        RmrScreenTest::SetUp();
        ui::printer().reset();
        // The print server's default queue, and the workstation's own report printer beside it.
        ui->printing.installed = {QStringLiteral("LASER_RELATORIO"), QStringLiteral("LASER_QUALIDADE")};
        ui->printing.defaultPrinter = QStringLiteral("LASER_RELATORIO");
        sql(V, QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'laser_qualidade' WHERE cCUVNT = 1"));
    }
    void TearDown() override {
        Form::printDispatchSheet = nullptr;
        ui::printer().reset();
        RmrScreenTest::TearDown();
    }
    // The quality department's screen switched to its reprint procedure, a reprint step chosen and a number typed.
    Form& reprinting(const QString& stepText, const QString& number) {
        Form& f = screen(97504);
        ui->pickMenu(QStringLiteral("REIMPRIMIR"));
        f.Form_MouseUp(2);
        EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("97599"));
        f.CMBSEL->pick(stepText);
        type(f, number);
        return f;
    }
    Form& opened(const QString& stepText, int prc, const QString& number) {
        Form& f = step(stepText, prc);
        type(f, number);
        return f;
    }
    // The texts of the last job, in print order.
    QStringList printed() const {
        QStringList out;
        if (ui->printing.jobs.isEmpty()) return out;
        for (const ui::PrintedPage& p : ui->printing.jobs.back().pages) out << p.texts();
        return out;
    }
    // The running numbers and the first field printed behind each.
    QStringList rows(int field = 1) const {
        QStringList out;
        const QStringList t = printed();
        for (int i = 0; i + field < t.size(); ++i)
            if (t[i].startsWith(QLatin1Char(' ')) && t[i].endsWith(QLatin1Char(' ')) && t[i].trimmed().toLongLong() > 0 && t[i + 1] != QLatin1String(" "))
                out << t[i].trimmed() + QLatin1Char(':') + t[i + field];
        return out;
    }
};

// The list of stock units of each stock book: finished units in, annulled out; the button shows
// with the rows, prints them, hides, and a click on the grid brings it back.
TEST_F(RmrPrintingTest, StockItemsListOfEachBookAndItsButton) {
    struct Case {
        QString step;
        const char* rmr;
        const char* book;
        QStringList units;
    };
    const Case cases[] = {
        {S178, "250001", "1", {"250401", "250402", "250404", "250405"}},
        {S177, "250002", "3", {"250411", "250412"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rmr);
        ui->clear();
        Form& f = opened(c.step, 97501, QString::fromLatin1(c.rmr));
        ASSERT_EQ(f.state(), QStringLiteral("ENVIAR")) << why().toStdString();
        EXPECT_EQ(f.cap(QStringLiteral("LBLTE")), QString::fromLatin1(c.book));
        EXPECT_EQ(column(f.GRIDRELESTOQUE, 0), c.units);
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> %1 Items").arg(c.units.size()));
        ASSERT_TRUE(f.BTIMPRELEST->isVisibleTo(&f));
        ASSERT_TRUE(f.BTIMPRELEST->isEnabled());
        ui->printing.jobs.clear();
        f.BTIMPRELEST->click();
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        EXPECT_EQ(ui->printing.jobs.front().orientation, 1);
        const QStringList t = printed();
        EXPECT_TRUE(t.contains(QStringLiteral("                         RMR - RELESTQ >>>>>>  ") + QString::fromLatin1(c.rmr)));
        EXPECT_TRUE(t.contains(f.LBLITENSELECIONADOS->Caption()));
        QStringList listed;
        for (const QString& r : rows()) listed << r.section(QLatin1Char(':'), 1);
        EXPECT_EQ(listed, c.units);
        EXPECT_TRUE(t.contains(QStringLiteral("REL_RMR_RELESTQ")));
        EXPECT_FALSE(f.BTIMPRELEST->isVisibleTo(&f));
        f.GRIDRELESTOQUE_Click();
        EXPECT_TRUE(f.BTIMPRELEST->isVisibleTo(&f));
        EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
        EXPECT_FALSE(ui->ended);
    }
    // A unit without a product row keeps its number and prints nothing.
    Form& f = opened(S178, 97501, QStringLiteral("250001"));
    f.GRIDRELESTOQUE->setTextMatrix(2, 1, QString());
    ui->printing.jobs.clear();
    f.BTIMPRELEST_Click();
    EXPECT_EQ(rows(), (QStringList{"1:250401", "3:250404", "4:250405"}));
}

// "&Imprimir" at the cover step prints the cover of the marked items and takes the screen back
// to "INICIAR"; the sheet shows what the screen held before.
TEST_F(RmrPrintingTest, CoverSheetPrintsTheMarkedItemsAndEndsTheWork) {
    Form& f = opened(S181, 97501, QStringLiteral("250003"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    ASSERT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));
    ASSERT_TRUE(f.BTIMPRIMIR->isEnabled());
    EXPECT_FALSE(f.BTREIMPRIMIR->isVisibleTo(&f));
    const int row = rowOf(f.GRIDRELDADOS, 3, QStringLiteral("250202"));
    ASSERT_GT(row, 0);
    // Every item comes marked; the user takes one off the sheet.
    ASSERT_EQ(column(f.GRIDRELDADOS, 0), (QStringList{"SIM", "SIM", "SIM"}));
    f.GRIDRELDADOS->setRow(row);
    f.GRIDRELDADOS_Click();
    ASSERT_TRUE(f.GRIDRELDADOS->TextMatrix(row, 0).isEmpty());
    ui->printing.jobs.clear();
    f.BTIMPRIMIR->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const QStringList t = printed();
    EXPECT_TRUE(t.contains(QStringLiteral("        RMR     ROSTO RMR .:  250003")));
    EXPECT_TRUE(t.contains(QStringLiteral("Protocolo de Recebimento-RMR-Entregar ao Destinatario")));
    EXPECT_EQ(rows(), (QStringList{"1:250201", "2:250203"}));
    EXPECT_TRUE(t.contains(QStringLiteral("CI250201")));
    EXPECT_FALSE(t.contains(QStringLiteral("CI250202")));
    EXPECT_TRUE(t.contains(QStringLiteral("REL_RMR_ENVIO_SERV")));
    EXPECT_FALSE(t.contains(QStringLiteral("REIMPRESSÃO")));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_FALSE(f.BTIMPRIMIR->isVisibleTo(&f));
}

// "Reimprimir" at the step 9410 lists every item of the dispatch, marked or not, shows its
// message after the job went out and hides itself; the record stays on screen, unchanged.
TEST_F(RmrPrintingTest, ReprintListsTheWholeDispatchAndSaysSoAfterIt) {
    Form& f = reprinting(S9410, QStringLiteral("250501"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    ASSERT_TRUE(f.BTREIMPRIMIR->isVisibleTo(&f));
    const QString spk = one(V, QStringLiteral("SELECT GROUP_CONCAT(SPK ORDER BY ITEM) FROM VIZOR_RMR_RELDADOS WHERE RMR = 250003")).toString();
    ui->clear();
    f.BTREIMPRIMIR->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(rows(), (QStringList{"1:250201", "2:250202"}));
    const QStringList t = printed();
    EXPECT_TRUE(t.contains(QStringLiteral(" RMR     Destino -> 10-LABORATORIO Envio .:  250501")));
    EXPECT_TRUE(t.contains(QStringLiteral("Destino .: 10-LABORATORIO")));
    EXPECT_FALSE(t.contains(QStringLiteral("REIMPRESSÃO")));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(why(), QStringLiteral("Relatorio Reimpresso Com Sucesso!!!!"));
    EXPECT_FALSE(f.BTREIMPRIMIR->isVisibleTo(&f));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(one(V, QStringLiteral("SELECT GROUP_CONCAT(SPK ORDER BY ITEM) FROM VIZOR_RMR_RELDADOS WHERE RMR = 250003")).toString(), spk);
}

// "Reimprimir" at the step 9411 opens the RMR as it is (no new dispatch) and prints the items
// marked on its grid; with none marked nothing goes out, the user is told and may mark and retry.
TEST_F(RmrPrintingTest, TheProtocolsReprintPrintsTheMarkedItemsOrNothing) {
    Form& f = reprinting(S9411, QStringLiteral("250003"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    EXPECT_NE(f.cap(QStringLiteral("LBLnENVIO")), QStringLiteral("NOVO"));
    ASSERT_TRUE(f.BTREIMPRIMIR->isVisibleTo(&f));
    ASSERT_EQ(column(f.GRIDRELDADOS, 3), (QStringList{"250201", "250202", "250203"}));
    const int dispatches = count(V, QStringLiteral("VIZOR_RMR_POSICAO"));
    ui->clear();
    f.BTREIMPRIMIR->click();
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(why(), QStringLiteral("NENHUM ITEM SELECIONADO PARA REIMPRIMIR - NADA FOI IMPRESSO, POR FAVOR MARQUE OS ITENS DO ENVIO"));
    EXPECT_TRUE(f.BTREIMPRIMIR->isVisibleTo(&f));
    for (int row : {1, 3}) {
        f.GRIDRELDADOS->setRow(row);
        f.GRIDRELDADOS_Click();
    }
    ui->clear();
    f.BTREIMPRIMIR->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(rows(), (QStringList{"1:250201", "2:250203"}));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("Relatorio Reimpresso Com Sucesso!!!!")});
    EXPECT_FALSE(f.BTREIMPRIMIR->isVisibleTo(&f));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RMR_POSICAO")), dispatches);
}

// A send prints the dispatch sheet of the new dispatch once its transaction has committed,
// from what the screen shows, with the marked items only.
TEST_F(RmrPrintingTest, ASendPrintsItsSheetAfterTheCommit) {
    bool inside = true;
    QString dispatch;
    Form::printDispatchSheet = [&](Form& f) {
        inside = db::inTransaction();
        dispatch = f.cap(QStringLiteral("LBLnENVIO"));
        f.RELATORIO_REL_RMR_ENVIO_SERV();
    };
    Form& f = opened(S176, 97501, QStringLiteral("250003"));
    ASSERT_EQ(f.state(), QStringLiteral("ENVIAR")) << why().toStdString();
    const int row = rowOf(f.GRIDRELDADOS, 3, QStringLiteral("250203"));
    ASSERT_GT(row, 0);
    if (f.GRIDRELDADOS->TextMatrix(row, 0) != QLatin1String("SIM")) {
        f.GRIDRELDADOS->setRow(row);
        f.GRIDRELDADOS_Click();
    }
    if (f.CMBNOME_SETOR->Text().isEmpty() || f.cap(QStringLiteral("LBLcSetor")).isEmpty()) f.CMBNOME_SETOR->pick(f.CMBNOME_SETOR->List(0));
    f.TXTOBS_ENVIO->setText(QStringLiteral("ENVIO COM PROTOCOLO"));
    ui->printing.jobs.clear();
    f.BtConcluir->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1) << why().toStdString();
    EXPECT_FALSE(inside);
    const QString n = one(V, QStringLiteral("SELECT MAX(nENVIO) FROM VIZOR_RMR_POSICAO WHERE RMR = 250003")).toString();
    EXPECT_EQ(dispatch, n);
    const QStringList t = printed();
    EXPECT_TRUE(t.contains(QStringLiteral(" RMR     Destino -> 10-LABORATORIO Envio .:  ") + n));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1:250203")});
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
}

// The sheets go to the workstation's report printer, whether the print server has a default queue
// or none (then no PDF file is written in its place); a workstation with no printer of its own
// prints on the current one.
TEST_F(RmrPrintingTest, TheSheetsGoToTheWorkstationsReportPrinter) {
    struct Case {
        const char* byDefault;
        bool ownPrinter;
        const char* device;
    };
    for (const Case c : {Case{"LASER_RELATORIO", true, "LASER_QUALIDADE"}, Case{"", true, "LASER_QUALIDADE"},
                         Case{"LASER_RELATORIO", false, "LASER_RELATORIO"}}) {
        SCOPED_TRACE(std::string(c.byDefault) + (c.ownPrinter ? " with" : " without") + " a printer of its own");
        if (!c.ownPrinter) sql(V, QStringLiteral("DELETE FROM vantoris_computador_printer WHERE cCUVNT = 1"));
        ui::printer().reset();
        ui->printing.defaultPrinter = QString::fromLatin1(c.byDefault);
        Form& reprint = reprinting(S9410, QStringLiteral("250501"));
        ASSERT_EQ(reprint.state(), QStringLiteral("SEL")) << why().toStdString();
        ui->printing.jobs.clear();
        reprint.BTREIMPRIMIR->click();
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        EXPECT_EQ(ui->printing.jobs.front().device, QLatin1String(c.device));
        EXPECT_TRUE(ui->printing.jobs.front().file.isEmpty());
        Form& cover = opened(S181, 97501, QStringLiteral("250003"));
        ASSERT_EQ(cover.state(), QStringLiteral("SEL")) << why().toStdString();
        ui->printing.jobs.clear();
        cover.BTIMPRIMIR->click();
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        EXPECT_EQ(ui->printing.jobs.front().device, QLatin1String(c.device));
    }
}

// A printer that fails ends the program under the dispatch sheet's code, before the reprint's
// success message.
TEST_F(RmrPrintingTest, APrinterThatFailsIsReportedUnderTheSheetsCodeWithoutSuccess) {
    Form& f = reprinting(S9410, QStringLiteral("250501"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    ui->clear();
    // The workstation's printer is no queue of the system's: the job fails as it starts.
    ui->printing.realOutput = true;
    EXPECT_THROW(f.BTREIMPRIMIR->click(), ui::ProgramEnded);
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_FALSE(ui->texts().contains(QStringLiteral("Relatorio Reimpresso Com Sucesso!!!!")));
    EXPECT_EQ(count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO"),
                    QStringLiteral("COD_ERRO = 'D-0144-00088' AND ERRO = 'RELATORIO_REL_RMR_ENVIO_SERV' AND PKE = '9410'")), 1);
}

} // namespace
