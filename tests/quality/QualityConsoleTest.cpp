// The report console walked as a user would over the demo data: identity by entry text,
// steps and reports, the filter lists, the validation before a search, the reports of
// step 6520 with their tabs, the warranty-service grid per report code, its export, and
// the printed listing of each grouping and the drawn reports.
#include "common/Globals.h"
#include "quality/MORVAN_FRMCSTRELESTATISTICA.h"
#include "quality/WarrantyService.h"
#include "platform/Controls.h"
#include "platform/Printer.h"
#include "platform/TabStrip.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/SignIn.h"
#include "tests/support/XlsxReader.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>

using namespace testing_support;

namespace {

using Form = MORVAN_FRMCSTRELESTATISTICA;
// First argument of the count and one helpers, naming the schema in which the report tables and
// demo audits are looked up.
const QString V = QStringLiteral("VANTORIS");
// Entries of the step combo, picked by their full text, so accents and spacing must match what the
// form lists.
const QString kQuality = QStringLiteral("CQ-RELATORIOS DE QUALIDADE");
const QString kWarranty = QStringLiteral("CQ-RELATORIO GARANTIA DE SERVIÇO");
const QString kWarrantyPrint = QStringLiteral("CQ-IMPRIMIR GARANTIA DE SERVIÇO");

// Gives the tests short ways to drive the form and to read back its grid, messages and print jobs.
// Messages, opened files and print jobs pile up in the shared ui object, so a test clears them
// before it counts what one action produced.
class QualityConsoleTest : public ScreenTest {
protected:
    void prepare() override {
        login::edit().companyName = QStringLiteral("EMPRESA DEMONSTRACAO LTDA");
        // The entry text has to be in place before open() builds the form, because it decides the
        // mode: this one leads to process 92201 with three steps in the list.
        g::CONTEXTO_CHAMADOR = QStringLiteral("RELATORIO-VELDO");
    }
    Form& open() { return ui::Forms::get<Form>(); }
    // The step is picked before the report, since the report list belongs to the chosen step: step
    // 6520 offers six reports.
    Form& report(const QString& step, const QString& name) {
        Form& f = open();
        f.CMBSEL->pick(step);
        f.CMBOPCAO->pick(name);
        return f;
    }
    // The demo's months: from 120 days ago to today.
    void lastMonths(Form& f) {
        f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
        // The dates count back from the scripted day, in the day-first form the masks take. The
        // 120 days also appear in the SQL sum that checks report 05, so the two must change
        // together.
        f.period->MSKDATAINICIO->setText(ui::ScriptedUi::today().addDays(-120).toString(QStringLiteral("dd/MM/yyyy")));
        f.period->MSKDATAFIM->setText(ui::ScriptedUi::today().toString(QStringLiteral("dd/MM/yyyy")));
    }
    // Sets the party's code and name directly, without a lookup. Empty texts undo an earlier
    // choice, which the listing test relies on between its cases.
    void chooseParty(Form& f, const QString& crs, const QString& name) {
        f.host.setCaption(QStringLiteral("LBLCRS"), crs);
        f.party->CMBRAZAOSOCIAL->setText_(name);
        if (f.party->LBLRAZAOSOCIAL) f.party->LBLRAZAOSOCIAL->setCaption(name);
    }
    // Row 0 holds the headings, so reading starts at 1. A grid of four rows gives three values,
    // and one with headings alone gives an empty list.
    QStringList column(ui::FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
        return out;
    }
    // Falls back to an empty text when no message was shown, so a comparison fails plainly without
    // reading a message that isn't there.
    QString why() { return ui->messages.isEmpty() ? QString() : ui->last().text; }
    // Joins the texts of all pages of all jobs still held. Unless the jobs are cleared first,
    // texts of an earlier print would satisfy a check on a later one.
    QStringList printed() {
        QStringList out;
        for (const ui::PrintJob& j : ui->printing.jobs)
            for (const ui::PrintedPage& p : j.pages) out << p.texts();
        return out;
    }
    // The printed texts that run past the printable width of their page (a rule measured whole
    // may come out a fraction of a character wider than its dashes add up to).
    QStringList offThePage() {
        // Uses the shared printer as a ruler and leaves it with the settings of the last text
        // measured. An empty result means that every text fits.
        QStringList out;
        ui::Printer& pr = ui::printer();
        for (const ui::PrintJob& j : ui->printing.jobs) {
            // The printable width depends on the orientation, so each job's own must be set before
            // its texts are compared with ScaleWidth.
            pr.setOrientation(j.orientation);
            for (const ui::PrintedPage& page : j.pages)
                for (const ui::PrintedText& t : page.items) {
                    // TextWidth measures with the printer's current font, so name, size and weight
                    // are restored for each text before it is measured.
                    pr.setFontName(t.font);
                    pr.setFontSize(t.size);
                    pr.setFontBold(t.bold);
                    // With a width of 1000 and an average character of 10, a text at 900 passes
                    // when it is 105 wide (1005) and is listed when it is 111 wide (1011).
                    if (t.x + pr.TextWidth(t.text) > pr.ScaleWidth() + pr.averageCharWidth()) out << t.text;
                }
        }
        return out;
    }
};

// Walks the form through its modes first, then through the states INICIAR, INFORMAR and RELATORIO
// and back by the cancel button.
TEST_F(QualityConsoleTest, EntryTextModeButtonsAndStates) {
    Form& f = open();
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("92201"));
    EXPECT_EQ(f.LBLMDADOS->Caption(), QStringLiteral("RELATORIO TESSIRONDO"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 3);
    EXPECT_EQ(f.TABGERAL->Tab(), 8);
    for (QWidget* b : {f.BTCSTA, f.BTESTATISTICA_VELDO, f.BTESTATISTICA_AF}) EXPECT_TRUE(b->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_FALSE(f.BTFICHA->isVisibleTo(&f));

    struct Case {
        ui::CommandButton* button;
        const char* prc;
        const char* title;
    };
    // The three buttons are pressed in turn on the same form, so each case also shows that a mode
    // can be entered from the one before it. Each switch goes back to INICIAR and leaves a single
    // step to choose.
    for (const Case& c : {Case{f.BTESTATISTICA_VELDO, "92301", "ESTATISTICA DE AUDITORIA"}, {f.BTESTATISTICA_AF, "92310", "ESTATISTICA DE ANALISE DE FALHA"},
                          {f.BTCSTA, "92101", "CONSULTA VELDO"}}) {
        c.button->click();
        EXPECT_EQ(f.LBLPRC->Caption(), QString::fromLatin1(c.prc));
        EXPECT_EQ(f.LBLMDADOS->Caption(), QString::fromLatin1(c.title));
        EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(f.CMBSEL->ListCount(), 1);
    }

    // The entry text is assigned again before the form is unloaded, so the next one starts in the
    // report mode whatever the mode buttons did meanwhile.
    g::CONTEXTO_CHAMADOR = QStringLiteral("RELATORIO-VELDO");
    f.Unload();
    // A new reference is taken because the old one must not be used once its form has been
    // unloaded.
    Form& again = open();
    again.CMBSEL->pick(kQuality);
    EXPECT_EQ(again.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(again.LBLPKE->Caption(), QStringLiteral("6520"));
    EXPECT_EQ(again.CMBOPCAO->ListCount(), 6);
    EXPECT_FALSE(again.BTCANCELAR->isVisibleTo(&again));
    int key = 'a';
    // KeyPress takes the key by reference; a handler swallows a key by setting it to 0.
    again.CMBOPCAO->KeyPress(key);
    EXPECT_EQ(key, 0);   // the report list takes no typing
    again.CMBOPCAO->pick(QStringLiteral("05-INDICE DE QUALIDADE INTERNO"));
    EXPECT_EQ(again.state(), QStringLiteral("RELATORIO"));
    EXPECT_EQ(again.LBLcREL->Caption(), QStringLiteral("180005"));
    EXPECT_EQ(again.reportNumber(), 5);
    EXPECT_EQ(again.period->CMBFILTRO->ListCount(), 3);
    EXPECT_EQ(again.CMBORDENAR->ListCount(), 5);
    EXPECT_EQ(again.CMBPRAZO->ListCount(), 3);
    EXPECT_EQ(again.TABGERAL->Tab(), 0);
    EXPECT_TRUE(again.BTCANCELAR->isVisibleTo(&again));
    // The result tab stays hidden until a search has run; the report 05 test finds it visible
    // afterwards.
    EXPECT_FALSE(again.TABGERAL->TabVisible(2));
    again.BTCANCELAR->click();
    EXPECT_EQ(again.state(), QStringLiteral("INICIAR"));
}

// Follows the order of the checks: missing dates, then a wrong period, then the missing party.
// RELATORIO_YIELD, the table of report 02, serves as the witness: as long as it has no rows, no
// refused search got as far as building the report.
TEST_F(QualityConsoleTest, ValidationRunsBeforeAnyBuilder) {
    Form& f = report(kQuality, QStringLiteral("02-YIELD DO REPARO"));
    // The preset period wants its dates.
    f.BTPESQUISAR_Click();
    EXPECT_EQ(why(), QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"));
    EXPECT_EQ(count(V, QStringLiteral("RELATORIO_YIELD")), 0);
    // An end before the start, an impossible day, the end missing: the period check refuses.
    struct Case {
        const char* start;
        const char* end;
    };
    // The dates are read day first, so "01/13/2026" fails for its month 13. Read month first it
    // would be 13 January, a valid start before the end date.
    for (const Case& c : {Case{"10/03/2026", "01/03/2026"}, {"31/02/2026", "10/03/2026"}, {"01/03/2026", "__/__/____"}, {"01/13/2026", "01/03/2026"}}) {
        f.period->MSKDATAINICIO->setText(QString::fromLatin1(c.start));
        f.period->MSKDATAFIM->setText(QString::fromLatin1(c.end));
        // Drops the messages of the previous case. The refusal itself is read from lastCheck(), so
        // the wording of the period message is not fixed here.
        ui->clear();
        f.BTPESQUISAR_Click();
        EXPECT_TRUE(f.lastCheck().refused()) << c.start << " " << c.end;
        EXPECT_EQ(count(V, QStringLiteral("RELATORIO_YIELD")), 0) << c.start << " " << c.end;
    }
    // The note number takes digits only.
    int key = 'A';
    f.fiscal->TXTDOCFISCAL->KeyPress(key);
    EXPECT_EQ(key, 0);
    // Report 02 wants a party.
    lastMonths(f);
    ui->clear();
    f.BTPESQUISAR_Click();
    EXPECT_EQ(why(), QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL"));
    // After a refusal the button stays, so the user can correct the filter and search again; a
    // search that runs hides it.
    EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_EQ(count(V, QStringLiteral("RELATORIO_YIELD")), 0);
}

// Runs six reports one after the other on one form, picking the step again before each new report.
// This also covers what one report might leave behind for the next: grid headings, tabs and
// buttons.
TEST_F(QualityConsoleTest, EachQualityReportShowsItsResultAndFigures) {
    // Report 05: the internal index of the demo audits.
    Form& f = report(kQuality, QStringLiteral("05-INDICE DE QUALIDADE INTERNO"));
    lastMonths(f);
    f.BTPESQUISAR_Click();
    // The result tab depends on the report: 05 opens tab 6, 02 opens 5, 03 opens 7 and 14 opens 2.
    EXPECT_EQ(f.TABGERAL->Tab(), 6);
    EXPECT_TRUE(f.TABGERAL->TabVisible(2));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 5), QStringLiteral("IQPN %"));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 4);   // three part numbers
    EXPECT_EQ(f.LBLCLIENTE->Caption(), QStringLiteral("TODOS OS CLIENTES"));
    EXPECT_FALSE(f.LBLINDICEQEXT->Caption().isEmpty());
    // The expected total comes straight from the audit table over the same 120 days, so the check
    // follows the demo data and needs no fixed number.
    EXPECT_EQ(f.LBLQTITENSAUDITADO->Caption().toInt(), one(V, QStringLiteral("SELECT SUM(QTA) FROM OS_POSICAO_VELDO WHERE DT_CTRL >= CURDATE() - INTERVAL 120 DAY")).toInt());
    // The buttons trade places after a search that found rows: searching goes away and printing
    // appears.
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_TRUE(f.BtImp->isVisibleTo(&f));

    // Printing it draws the index report from its print row.
    f.BtImp_Click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    QStringList texts = printed();
    EXPECT_TRUE(texts.contains(QStringLiteral("INDICE DE QUALIDADE INTERNO")));
    EXPECT_TRUE(texts.contains(QStringLiteral("RREL05")));
    EXPECT_TRUE(texts.contains(f.LBLINDICEQEXT->Caption()));
    EXPECT_EQ(offThePage(), QStringList{});   // the footer's page number too

    // Report 02 for BETA: yield tabs and the ranked grid.
    f.CMBSEL->pick(kQuality);
    f.CMBOPCAO->pick(QStringLiteral("02-YIELD DO REPARO"));
    lastMonths(f);
    // Without this choice the search would be refused, as the validation test shows for report 02.
    chooseParty(f, QStringLiteral("2003"), QStringLiteral("BETA SERVICOS INDUSTRIAIS S/A"));
    f.BTPESQUISAR_Click();
    EXPECT_EQ(f.TABGERAL->Tab(), 5);
    EXPECT_TRUE(f.TABGERAL->TabVisible(4));
    EXPECT_EQ(f.LBLCLIENTEYIELD->Caption(), QStringLiteral("BETA SERVICOS INDUSTRIAIS S/A"));
    EXPECT_EQ(f.LBLTOTALENVIADO->Caption().toInt(), int(f.yield.QT_ENVIO));
    // Keeps the comparison above from passing on two zeros.
    EXPECT_GT(f.yield.QT_ENVIO, 0);
    EXPECT_TRUE(f.LBLINDICE[0]->Caption().endsWith(QLatin1Char('%')));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 2), QStringLiteral("YIELD"));
    // The first column is a rank counted from 1, so three ranked rows read 1, 2, 3 from the top.
    EXPECT_EQ(column(f.GRIDDADOS, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Report 05 was printed earlier in this test; its job must go before exactly one is expected.
    ui->printing.jobs.clear();
    f.BtImp_Click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_TRUE(printed().contains(QStringLiteral("RREL02")));
    EXPECT_TRUE(printed().contains(QString::number(f.yield.QT_ENVIO)));
    EXPECT_EQ(offThePage(), QStringList{});

    // Report 03: the external index.
    f.CMBSEL->pick(kQuality);
    f.CMBOPCAO->pick(QStringLiteral("03-INDICE DE QUALIDADE EXTERNO"));
    lastMonths(f);
    f.BTPESQUISAR_Click();
    EXPECT_EQ(f.TABGERAL->Tab(), 7);
    EXPECT_EQ(f.LBLQTDEREPARADO->Caption().toInt(), int(f.repaired.TOTAL_REPARADO_OK));
    EXPECT_FALSE(f.LBLINDICEQEXTERNA->Caption().isEmpty());

    // Report 14: the service rows of account 23, their code texts, one STS without text.
    f.CMBSEL->pick(kQuality);
    f.CMBOPCAO->pick(QStringLiteral("14-RELATORIO DE SERVIÇO GARANTIA 23"));
    lastMonths(f);
    f.BTPESQUISAR_Click();
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 0), QStringLiteral("NROS"));
    const QStringList sts = column(f.GRIDDADOS, 10);
    EXPECT_FALSE(sts.isEmpty());
    // A service status reads as a code, " - " and its text. An empty cell is accepted as well, for
    // the row whose status has no text; a bare code would fail.
    for (const QString& s : sts) EXPECT_TRUE(s.isEmpty() || s.contains(QStringLiteral(" - "))) << s.toStdString();
    for (const QString& name : column(f.GRIDDADOS, 2)) EXPECT_FALSE(name.isEmpty());
    // "&Imprimir" of report 14 prints nothing.
    ui->printing.jobs.clear();
    f.BtImp_Click();
    EXPECT_TRUE(ui->printing.jobs.isEmpty());

    // Report 01 over the closed entry notes; a report with no builder only hides the button.
    f.CMBSEL->pick(kQuality);
    f.CMBOPCAO->pick(QStringLiteral("01-NIVEL DE SERVIÇO (SLA)"));
    lastMonths(f);
    f.BTPESQUISAR_Click();
    EXPECT_GT(f.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 11), QStringLiteral("DIAS"));
    f.CMBSEL->pick(kQuality);
    f.CMBOPCAO->pick(QStringLiteral("04-PENDENCIAS DO CONTROLE DE QUALIDADE"));
    lastMonths(f);
    // Cleared just before the search, so that the silence checked below belongs to report 04
    // alone.
    ui->clear();
    f.BTPESQUISAR_Click();
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
}

TEST_F(QualityConsoleTest, AnEmptyResultSaysSoAndHidesThePrint) {
    Form& f = report(kQuality, QStringLiteral("05-INDICE DE QUALIDADE INTERNO"));
    // The first year the calendar knows: no audit in its January.
    const QString year = one(V, QStringLiteral("SELECT MIN(ANO) FROM VANTORIS_ANOS")).toString();
    // The whole of January is a valid period, so the search passes the checks and the message
    // comes from the empty result.
    f.period->MSKDATAINICIO->setText(QStringLiteral("01/01/") + year);
    f.period->MSKDATAFIM->setText(QStringLiteral("31/01/") + year);
    f.BTPESQUISAR_Click();
    EXPECT_EQ(why(), QStringLiteral("NÃO FOI LOCALIZADO NEHUNA OC !"));
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
    // One row means the headings alone: rows of an earlier result must not remain.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_TRUE(f.LBLINDICEQEXT->Caption().isEmpty());   // nothing audited: no index
}

TEST_F(QualityConsoleTest, WarrantyGridPerReportCodeAndItsExport) {
    // The accounts are listed in sorted order, because the test sorts what it finds in the grid
    // before comparing.
    struct Case {
        const char* report;
        QStringList accounts;
    };
    const Case cases[] = {{"GARANTIA DE SERVIÇO - CONTA 316", {QStringLiteral("316")}},
                          {"GARANTIA DE SERVIÇO - CONTA 416", {QStringLiteral("416")}},
                          {"GARANTIA DE SERVIÇO - CONTA 516", {QStringLiteral("516")}},
                          {"GARANTIA DE SERVIÇO - TODAS AS CONTAS", {QStringLiteral("316"), QStringLiteral("416"), QStringLiteral("516")}}};
    Form& f = open();
    // The four codes run on one form, so rows left over from the previous account would show up as
    // an extra account in the next comparison.
    for (const Case& c : cases) {
        f.CMBSEL->pick(kWarranty);
        f.CMBOPCAO->pick(QString::fromUtf8(c.report));
        EXPECT_EQ(f.period->CMBFILTRO->Text(), QStringLiteral("Data Emissão"));
        EXPECT_EQ(f.CMBORDENAR->Text(), QStringLiteral("Ordem de Serviço"));
        lastMonths(f);
        f.BTPESQUISAR_Click();
        const QStringList acc = column(f.GRIDDADOS, warranty::CCSP);
        ASSERT_FALSE(acc.isEmpty()) << c.report;
        // Reduces the account column to its distinct values: 416, 316, 316, 516 becomes 316, 416,
        // 516. Sorting as text is enough because all the codes have three digits.
        QStringList seen = acc;
        seen.removeDuplicates();
        seen.sort();
        EXPECT_EQ(seen, c.accounts) << c.report;
        // One row per order, in order number.
        QStringList os = column(f.GRIDDADOS, warranty::OS);
        QStringList unique = os;
        unique.removeDuplicates();
        // Removing duplicates must not shorten the list; an order that came back twice, for
        // instance through a join, would make the sizes differ.
        EXPECT_EQ(unique.size(), os.size());
        EXPECT_TRUE(f.BTEXCEL->isVisibleTo(&f));
        EXPECT_TRUE(f.BtImp->isVisibleTo(&f));
    }
    // The last grid to a workbook, read back.
    f.BTEXCEL_Click();
    EXPECT_FALSE(f.BTEXCEL->isVisibleTo(&f));   // until the next search that loads rows
    ASSERT_EQ(ui->openedFiles.size(), 1);
    const QHash<QString, QString> cells = readSheet(ui->openedFiles.front());
    // The sheet has its headings in row 3 and its data from row 4, so grid row 1 is sheet row 4.
    // Order numbers stand in column B and accounts in column L.
    EXPECT_EQ(cells.value(QStringLiteral("B3")), QStringLiteral("OS"));
    EXPECT_EQ(cells.value(QStringLiteral("B4")), f.GRIDDADOS->TextMatrix(1, warranty::OS));
    EXPECT_EQ(cells.value(QStringLiteral("L4")), f.GRIDDADOS->TextMatrix(1, warranty::CCSP));
}

// Searches once and prints eight times from the same grid. The party, note and product set between
// prints choose the layout and its heading lines, while the body keeps every row found by the
// search.
TEST_F(QualityConsoleTest, WarrantyListingOfEachGrouping) {
    Form& f = report(kWarranty, QStringLiteral("GARANTIA DE SERVIÇO - TODAS AS CONTAS"));
    lastMonths(f);
    f.BTPESQUISAR_Click();
    ASSERT_GT(f.GRIDDADOS->Rows(), 1);
    struct Case {
        bool party, doc, product;
        const char* footer;
    };
    // The eight combinations of three choices, each with the code printed for its layout. Party
    // and product without a note, for example, give "0078-GVSERVRSPROD". The last row has no
    // choice and so no code.
    const Case cases[] = {{true, false, false, "0078-GVSERVRS"},        {true, true, false, "0078-GVSERVRSNF"},
                          {true, false, true, "0078-GVSERVRSPROD"},     {true, true, true, "0078-GVSERVRSNFPR"},
                          {false, true, false, "0078-GVSERVNF"},        {false, true, true, "0078-GVSERVNFPROD"},
                          {false, false, true, "0078-GVSERVPROD"},      {false, false, false, nullptr}};
    for (const Case& c : cases) {
        // Each case sets all three choices, writing empty texts where one is off; otherwise a
        // party or note from the previous case would select the wrong layout.
        chooseParty(f, c.party ? QStringLiteral("2001") : QString(), c.party ? QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA") : QString());
        f.fiscal->TXTDOCFISCAL->setText(c.doc ? QStringLiteral("180500") : QString());
        f.product->LBLCODPROD->setCaption(c.product ? QStringLiteral("180001") : QString());
        f.product->LBLCODIGO->setCaption(c.product ? QStringLiteral("NB-180") : QString());
        ui->printing.jobs.clear();
        f.BtImp_Click();
        // No job exists in this case, so the checks on printed texts further down must be skipped.
        if (!c.footer) {
            // With nothing chosen there is no listing, and the user is told what is missing.
            EXPECT_EQ(f.AGRUPAR_POR, QStringLiteral("GERAL"));
            EXPECT_TRUE(ui->printing.jobs.isEmpty());
            EXPECT_EQ(why(), QStringLiteral("SELECIONE O CLIENTE, A NOTA FISCAL OU O PRODUTO PARA A IMPRESSÃO DO RELATORIO"));
            continue;
        }
        ASSERT_EQ(ui->printing.jobs.size(), 1) << c.footer;
        const QStringList t = printed();
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.footer))) << c.footer;
        // Comparing with the flag tests both directions: the heading line must be there when the
        // party is chosen and absent when it isn't. The next two lines do the same for note and
        // product.
        EXPECT_EQ(t.contains(QStringLiteral("RAZAO SOCIAL .:ALFA COMERCIO DE EQUIPAMENTOS LTDA")), c.party) << c.footer;
        EXPECT_EQ(t.contains(QStringLiteral("NOTA FISCAL .:180500")), c.doc) << c.footer;
        // The text ends at the dash because the test fills in the product's codes and no
        // description.
        EXPECT_EQ(t.contains(QStringLiteral("PRODUTO .:NB-180-")), c.product) << c.footer;
        // Every grid row is a body line: its order number as six digits.
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r)
            EXPECT_TRUE(t.contains(f.GRIDDADOS->TextMatrix(r, warranty::OS).rightJustified(6, QLatin1Char('0')))) << c.footer;
    }
    // Another layout prints nothing; the print step 7256 prints like 6521 but searches nothing.
    chooseParty(f, QStringLiteral("2001"), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    f.CMBRELATORIO->setText_(QStringLiteral("OUTRO"));
    ui->printing.jobs.clear();
    f.BtImp_Click();
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    // The form still holds the grid and party of the earlier searches here, so the hidden print
    // button shows that this step offers nothing to print after its search.
    f.CMBSEL->pick(kWarrantyPrint);
    f.CMBOPCAO->pick(QStringLiteral("GARANTIA DE SERVIÇO - CONTA 316"));
    lastMonths(f);
    ui->clear();
    f.BTPESQUISAR_Click();
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
}


// The workstation's printer "PDF" is the print queue of that name when there is one: the listing
// reaches it under its title, and when the queue refuses jobs the user is told so once.
TEST_F(QualityConsoleTest, WarrantyListingToAQueueNamedPdfAndToOneThatRefuses) {
    // The rest of the test needs a running print server with the queue in place, so a failure to
    // set up either one ends it here with the server's own error text.
    PrivateCups cups;
    ASSERT_TRUE(cups.running()) << cups.error().toStdString();
    ASSERT_TRUE(cups.addQueue(QStringLiteral("PDF"))) << cups.error().toStdString();
    // Both switches are needed before the print: one sends output for real, the other lets the
    // printer name be looked up among the system's queues.
    ui->printing.realOutput = true;
    ui->printing.systemQueues = true;
    Form& f = report(kWarranty, QStringLiteral("GARANTIA DE SERVIÇO - TODAS AS CONTAS"));
    lastMonths(f);
    f.BTPESQUISAR_Click();
    ASSERT_GT(f.GRIDDADOS->Rows(), 1);
    chooseParty(f, QStringLiteral("2001"), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    ui->clear();
    f.BtImp_Click();
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // The listing went to the queue, so no file may have been opened for the user in its place.
    EXPECT_TRUE(ui->openedFiles.isEmpty());
    const QList<PrivateCups::Job> got = cups.received(1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].title, QStringLiteral("GARANTIA DE SERVIÇO - TODAS AS CONTAS"));

    // The queue keeps its name and only stops taking jobs, so the second print finds the same
    // printer and fails at the handover.
    ASSERT_TRUE(cups.rejectJobs(QStringLiteral("PDF"))) << cups.error().toStdString();
    ui->clear();
    f.BtImp_Click();
    EXPECT_FALSE(ui->ended);
    // Exactly one message is required before its text is read, which also rules out one message
    // per page or per line.
    ASSERT_EQ(ui->messages.size(), 1);
    // Only the beginning and the end of the message are fixed; what stands between them may vary.
    EXPECT_TRUE(why().startsWith(QStringLiteral("A IMPRESSORA PDF "))) << why().toStdString();
    EXPECT_TRUE(why().endsWith(QStringLiteral("NADA FOI IMPRESSO")));
    // Still the one job from the first print: the refused one left nothing in the queue.
    EXPECT_EQ(cups.received().size(), 1);
}

} // namespace

namespace {

// The chosen product's values stand whole inside their frame and clear of its eraser, on the
// console as on the workstation, though the console gives the panel about half the width.
TEST_F(QualityConsoleTest, TheChosenProductShowsWholeBesideTheOtherFilters) {
    Form& f = report(kQuality, QStringLiteral("01-NIVEL DE SERVIÇO (SLA)"));
    // Named through QWidget so that the plain widget call is used, whatever show() the form class
    // itself may offer. The layout has to be real, because the checks below measure it.
    f.QWidget::show();
    f.TABGERAL->setTab(0);
    f.product->OPTBUSCA_CODIGO_Click();
    // The trailing "\r" is the Enter key, which confirms the typed code and makes the panel show
    // the chosen product.
    ui::sendKeys(f.product->TXTCODPECA, QStringLiteral("NB-5001\r"));
    // Lets pending layout and paint events run; before that the geometries could still be those
    // from before the product appeared.
    QCoreApplication::processEvents();
    ProductPanel* p = f.product;
    ASSERT_TRUE(p->FRAPRODUTO_SELECIONADO->isVisibleTo(&f));
    EXPECT_EQ(p->LBLPRODUTO->Caption(), QStringLiteral("NOTEBOOK ALFA N14 - REPARO"));
    // rect() starts at 0,0 in the frame's own coordinates, while geometry() is relative to a
    // widget's parent. The comparison holds only as long as the labels and the eraser are direct
    // children of this frame.
    const QRect frame = p->FRAPRODUTO_SELECIONADO->rect();
    for (ui::Label* l : {p->LBLCODIGO, p->LBLPNCLIENTE, p->LBLPRODUTO}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_TRUE(frame.contains(l->geometry()));
        EXPECT_FALSE(l->geometry().intersects(p->BTAPAGADOR->geometry()));
        const QFontMetrics fm(l->font());
        // Word wrap breaks between words, so a word wider than the label would be cut. "NOTEBOOK
        // ALFA N14 - REPARO" is tested as five pieces, each against the full width.
        for (const QString& word : l->Caption().split(QLatin1Char(' '), Qt::SkipEmptyParts)) EXPECT_LE(fm.horizontalAdvance(word), l->width());
        // The height that the wrapped text needs at the present width must fit the label, with two
        // pixels of tolerance.
        EXPECT_LE(l->heightForWidth(l->width()), l->height() + 2);
    }
}

} // namespace
