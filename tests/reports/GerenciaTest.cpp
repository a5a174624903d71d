// The fiscal management console through the scripted seam on the demo book: the procedure, step
// and state flow, the list presets, the search check's refusals, the pendency search against the
// console's demo ledger (status bound, active rows, days waited, sector "TODOS", the purchase
// order, a search after "Cancelar"), the print dispatch and its eight listings, the export.
#include "common/Globals.h"
#include "forms/Listing.h"
#include "reports/GerenciaListings.h"
#include "reports/GerenciaSearch.h"
#include "reports/VIZOR_FRMGERENCIAFISCAL.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tests/support/XlsxReader.h"
#include "platform/Printer.h"

#include <QSet>
#include <QTemporaryDir>
#include <iostream>

using namespace testing_support;

namespace {

using Console = VIZOR_FRMGERENCIAFISCAL;
// The first two are picked as list entries and the last two compared whole with the message shown,
// so spelling, accents and spacing must match the console's own texts to the letter.
const QString kProcedure = QStringLiteral("GERENCIA FISCAL - PENDENCIA FISCAL DE SERVIÇO");
const QString kConsult = QStringLiteral("GF-CONSULTAR PENDENCIA FISCAL");
const QString kNothing = QStringLiteral("NÃO FOI LOCALIZADO NEHUNA OC !");
const QString kChooseOne = QStringLiteral("E NECESSARIO SELECIONAR PELO MENOS UMA OPÇÃO ,RAZAO SOCIAL ,PRODUTO OU DOCUMENTO FISCAL");

// The helpers put a console into a known condition and read it back. They write straight into its
// labels and boxes, so a test can choose a party or product without going through the selectors'
// own lookups.
class GerenciaTest : public ScreenTest {
protected:
    // The installed names are picked to tell printing routes apart: the default is "Jato", while
    // the print test makes "Laser" the report printer and the label printer the current one, so
    // the device of a job shows which rule chose it.
    void prepare() override {
        // Exported workbooks go to the fixture's temporary folder, which is removed together with
        // it.
        qputenv("TESRON_EXPORT_DIR", dir.path().toUtf8());
        ui::printer().reset();
        ui->printing.installed = {QStringLiteral("Laser"), QStringLiteral("Jato"), QStringLiteral("ZEBRA_ETIQUETA")};
        ui->printing.defaultPrinter = QStringLiteral("Jato");
        ui->clear();
    }
    // The procedure has to be picked before the step, because the step list appears only once a
    // procedure is chosen. The console comes back in state CONSULTAR with the message record
    // emptied, so a test can count messages from zero.
    Console& consult() {
        Console& f = ui::Forms::get<Console>();
        f.CMBSELECAO->pick(kProcedure);
        f.CMBSEL->pick(kConsult);
        ui->clear();
        return f;
    }
    // A party as the selector leaves it for a customer with no branches.
    static void customer(Console& f, int crs, const QString& name) {
        // Both the box text and the label are set, because the name is held in two places;
        // "Cancelar" is later checked to empty the label.
        f.party->CMBRAZAOSOCIAL->setText_(name);
        f.party->LBLRAZAOSOCIAL->setCaption(name);
        // The code is held as caption text; the party test passes 2001 here and counts the ledger
        // rows with CRS = 2001 to get its expected number.
        f.host.setCaption(QStringLiteral("LBLCRS"), QString::number(crs));
        f.host.setCaption(QStringLiteral("LBLIDtRS"), QStringLiteral("1"));
        f.host.setCaption(QStringLiteral("LBLTIPOCST_RS"), QStringLiteral("RAZAO"));
    }
    // All four labels are overwritten on each call, so a test can go from one product to another
    // without leaving a piece of the first behind.
    static void chooseProduct(Console& f, int codprod, const QString& code, const QString& pn, const QString& name) {
        f.product->LBLCODPROD->setCaption(QString::number(codprod));
        f.product->LBLCODIGO->setCaption(code);
        f.product->LBLPNCLIENTE->setCaption(pn);
        f.product->LBLPRODUTO->setCaption(name);
    }
    // Reads one grid column from row 1, as row 0 holds the headings. The result is sorted so that
    // comparisons don't depend on the grid's order, and repeats are kept so that a row listed
    // twice fails. A grid with headings alone gives an empty list.
    static QStringList column(const Console& f, int c) {
        QStringList out;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) out << f.GRIDDADOS->TextMatrix(r, c);
        out.sort();
        return out;
    }
    // Gives the indexes of the visible tabs in ascending order, so a comparison with {0, 1} also
    // proves that the result page, tab 2, is hidden.
    static QList<int> tabsShown(const Console& f) {
        QList<int> t;
        for (int i = 0; i < f.TABGERAL->Tabs(); ++i)
            if (f.TABGERAL->TabVisible(i)) t << i;
        return t;
    }
    // Joined into the failure output of assertions, so that an unexpected refusal shows its
    // message text and not just a wrong count.
    QString errors() const { return ui->texts().join(QLatin1Char('\n')); }
    QTemporaryDir dir;
};

// The steps build on each other and can't be reordered: INICIAR, then SELECAO after the procedure,
// RELATORIO after the reports step, INICIAR again after "Cancelar", and CONSULTAR at the end.
TEST_F(GerenciaTest, ProcedureThenStepGiveTheStatesAndTheListPresets) {
    Console& f = ui::Forms::get<Console>();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("GERENCIA FISCAL"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("PENDENCIA FISCAL DE SERVIÇO - SELECIONE UMA DAS OPÇOES"));
    ASSERT_EQ(f.CMBSELECAO->ListCount(), 1);
    // isVisibleTo asks whether the control would show if the form itself were shown, so these
    // checks hold without a window on screen.
    EXPECT_TRUE(f.FRADADOS->isVisibleTo(&f));
    EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
    EXPECT_FALSE(f.CMBSEL->isVisibleTo(&f));
    EXPECT_FALSE(f.CMBOPCAO->isVisibleTo(&f));

    f.CMBSELECAO->pick(kProcedure);
    EXPECT_EQ(f.state(), QStringLiteral("SELECAO"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14051"));
    ASSERT_EQ(f.CMBSEL->ListCount(), 3);
    EXPECT_TRUE(f.CMBSEL->isVisibleTo(&f));

    // A step that is neither the consult nor the reports keeps the state; the reports step
    // shows its help and nothing more.
    f.CMBSEL->pick(QStringLiteral("GF-CONFERIR DOCUMENTO FISCAL"));
    EXPECT_EQ(f.state(), QStringLiteral("SELECAO"));
    // The step's number moves to 358 although the state stays, which proves that the pick was
    // taken and not ignored.
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("358"));
    f.CMBSEL->pick(QStringLiteral("RELATORIOS"));
    EXPECT_EQ(f.state(), QStringLiteral("RELATORIO"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIO DISPONIVEL"));
    EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));

    // "Cancelar" goes back to the very start and not to the step choice, so the procedure has to
    // be picked again before the step.
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    f.CMBSELECAO->pick(kProcedure);
    f.CMBSEL->pick(kConsult);
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("356"));
    // The result page, tab 2, stays hidden until a search finds rows.
    EXPECT_EQ(tabsShown(f), (QList<int>{0, 1}));
    EXPECT_EQ(f.TABGERAL->Tab(), 0);
    EXPECT_FALSE(f.FRAOPCAO->isEnabled());
    EXPECT_FALSE(f.FRAIBM->isVisibleTo(&f));
    // Entering the consult doesn't offer the search by itself; in these tests it appears once a
    // filter handler such as CMBORDENAR_Click has run.
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_FALSE(f.BTIMPRESSAO->isVisibleTo(&f));
    EXPECT_EQ(f.CMBOPCAO->Text(), QString());

    // Each row gives a list, the text it must start with, its last entry and its length. An empty
    // text is a real expectation, unlike nullptr: CMBDATA offers three kinds but starts with none
    // chosen, so no period applies by default.
    const struct {
        ui::ComboBox* list;
        const char* text;
        const char* last;   // nullptr: not looked at
        int count;          // -1: not looked at
    } presets[] = {
        {f.party->CMBTIPORAZAO, "CLIENTE", "EMPRESA", 2}, {f.CMBPRAZO, "TODOS", "FORA PRAZO", 3},
        {f.CMBSETOR, "TODOS", "TODOS", -1},               {f.CMBITEM, "TODOS", "TODOS", -1},
        {f.CMBDM, "TODOS", "TODOS", -1},                  {f.CMBNOME_CCSP, "TODAS", "TODAS", -1},
        {f.period->CMBFILTRO, "EMISSÃO", "NF ENTRADA", 2}, {f.period->CMBDATA, "", "PERIODO", 3},
        {f.fiscal->CMBMODELOFISCAL, "Nota Fiscal Eletrônica-Nfe", nullptr, -1},
    };
    for (const auto& p : presets) {
        EXPECT_EQ(p.list->Text(), QString::fromUtf8(p.text)) << p.list->objectName().toStdString();
        if (p.last) EXPECT_EQ(p.list->List(p.list->ListCount() - 1), QString::fromUtf8(p.last)) << p.list->objectName().toStdString();
        if (p.count >= 0) EXPECT_EQ(p.list->ListCount(), p.count) << p.list->objectName().toStdString();
    }
    EXPECT_GT(f.CMBSETOR->ListCount(), 1);

    // Letters are dropped where digits go; the period kind takes no typing.
    for (ui::KeyPressTarget* box : {static_cast<ui::KeyPressTarget*>(f.osKeys->TXTNR_OS), static_cast<ui::KeyPressTarget*>(f.occ->TXTORDEMCOMPRA),
                                    static_cast<ui::KeyPressTarget*>(f.TXTRMR)}) {
        // KeyPress takes the key by reference and sets it to 0 to drop it, so a copy is passed and
        // then inspected. Comma and point are dropped as well, leaving whole numbers only.
        for (int key : {int('A'), int(','), int('.')}) {
            int k = key;
            box->KeyPress(k);
            EXPECT_EQ(k, 0);
        }
        // Backspace (8) and Enter (13) have to pass along with the digits, or the user could
        // neither correct the box nor leave it by keyboard.
        for (int key : {int('7'), 8, 13}) {
            int k = key;
            box->KeyPress(k);
            EXPECT_EQ(k, key);
        }
    }
    int k = '1';
    f.period->CMBDATA->KeyPress(k);
    EXPECT_EQ(k, 0);
}

TEST_F(GerenciaTest, SearchIsRefusedWithoutPartyProductOrDocumentAndForAnUnknownOrder) {
    Console& f = consult();
    // Calling the ordering handler brings the search button out without setting a party, product
    // or document, so the refusal that follows comes from the missing choice.
    f.CMBORDENAR_Click();
    ASSERT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
    f.BTPESQUISAR->click();
    ASSERT_EQ(ui->messages.size(), 1u) << errors().toStdString();
    EXPECT_EQ(ui->last().text, kChooseOne);
    EXPECT_TRUE(f.lastCheck().refused());
    // The button stays after a refusal, so the user can complete the filters and press it again.
    EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));

    // An order the register has not: its message, the box emptied, no search.
    ui->clear();
    // A chosen product satisfies the first check, which lets the search get as far as looking up
    // the order.
    chooseProduct(f, 14032, QStringLiteral("GF-320"), QStringLiteral("PN-GF-320"), QStringLiteral("ROTEADOR GF-320"));
    // The quote could end an SQL literal and the percent sign match anything under LIKE, so the
    // text must be looked up exactly as typed and simply not be found.
    f.occ->TXTORDEMCOMPRA->setText(QStringLiteral("99'%"));
    f.BTPESQUISAR->click();
    ASSERT_EQ(ui->messages.size(), 1u) << errors().toStdString();
    EXPECT_EQ(ui->last().text, QStringLiteral("ORDEM DE COMPRA NÃO LOCALIZADA NO SISTEMA"));
    // The emptied box also matters to the next step: the period search below carries no order, so
    // its refusal comes from the date.
    EXPECT_EQ(f.occ->TXTORDEMCOMPRA->Text(), QString());
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));

    // A half-typed day is refused by the period's message, not searched.
    ui->clear();
    f.period->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
    // Underscores are the unfilled places of the date mask: here the month has one digit and the
    // year none.
    f.period->MSKDATA->setText(QStringLiteral("12/0_/____"));
    f.BTPESQUISAR->click();
    EXPECT_TRUE(f.lastCheck().refused());
    EXPECT_FALSE(ui->messages.empty());
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
}

// A date the period check refuses, half-typed or impossible, leaves its box at once, and the
// box takes the focus for the date to be typed again; two whole dates out of order both stay.
TEST_F(GerenciaTest, ARefusedPeriodDateLeavesItsBox) {
    Console& f = consult();
    chooseProduct(f, 14031, QStringLiteral("GF-310"), QStringLiteral("PN-GF-310-A"), QStringLiteral("MONITOR"));
    const QString start = today().addDays(-30).toString(QStringLiteral("dd/MM/yyyy"));
    // The words "today" and "start" in the date fields are placeholders replaced when the case
    // runs, start being thirty days before today. A filled date means the single box is used; an
    // empty one means the two interval boxes are.
    struct Case {
        const char* mode;
        const char *date, *from, *to;
        const char* emptied;   // the box left empty; none: every box keeps its text
    };
    // The last row runs from today back to thirty days ago: both dates are whole and valid, only
    // their order is wrong, so no box is emptied. The other rows each hold exactly one date that
    // can't stand.
    const Case cases[] = {
        {"DIA/MES/ANO", "12/0_/____", "", "", "MSKDATA"},
        {"DIA/MES/ANO", "31/02/2027", "", "", "MSKDATA"},
        {"MES/ANO", "13/2026", "", "", "MSKDATA"},
        {"PERIODO", "", "12/0_/____", "today", "MSKDATAINICIO"},
        {"PERIODO", "", "start", "31/02/2027", "MSKDATAFIM"},
        {"PERIODO", "", "today", "start", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.date + c.from + " " + c.to);
        // Turns the two placeholder words into real dates and passes any other text through, so
        // half-typed dates reach the box unchanged.
        auto typed = [&](const char* t) {
            const QString v = QString::fromLatin1(t);
            return v == QLatin1String("today") ? brToday() : v == QLatin1String("start") ? start : v;
        };
        // The kind is picked before the text is typed, since 13/2026 is a month and year while the
        // other rows type a day, month and year.
        f.period->CMBDATA->pick(QString::fromLatin1(c.mode));
        ui::MaskEdBox* single = f.period->MSKDATA;
        if (*c.date) single->setText(typed(c.date));
        else {
            f.period->MSKDATAINICIO->setText(typed(c.from));
            f.period->MSKDATAFIM->setText(typed(c.to));
        }
        // Taken after typing and before the press, so "keeps its text" is judged against what the
        // box really held and not against the literal in the table.
        const QString before[] = {single->Text(), f.period->MSKDATAINICIO->Text(), f.period->MSKDATAFIM->Text()};
        ui->clear();
        f.BTPESQUISAR->click();
        EXPECT_TRUE(f.lastCheck().refused());
        EXPECT_FALSE(ui->messages.empty());
        EXPECT_FALSE(f.TABGERAL->TabVisible(2));
        ui::MaskEdBox* boxes[] = {single, f.period->MSKDATAINICIO, f.period->MSKDATAFIM};
        for (int i = 0; i < 3; ++i) {
            // A hidden box takes no part in the chosen kind and may still hold text from an
            // earlier case, so it is passed over.
            if (!boxes[i]->isVisibleTo(&f)) continue;
            const bool emptied = c.emptied && boxes[i]->objectName() == QLatin1String(c.emptied);
            // An emptied mask box is compared with its own emptyText, because a mask may show
            // blanks where a plain box would be an empty string.
            EXPECT_EQ(boxes[i]->Text(), emptied ? boxes[i]->emptyText() : before[i]) << boxes[i]->objectName().toStdString();
        }
        // When no box is emptied, as with dates out of order, the focus is expected on the start
        // of the interval.
        QWidget* box = c.emptied ? f.findChild<QWidget*>(QString::fromLatin1(c.emptied)) : f.period->MSKDATAINICIO;
        QWidget* now = f.focusWidget();
        // The focus may sit on the box or on an editor inside it. Both tests are needed, because
        // isAncestorOf does not count a widget as its own ancestor.
        EXPECT_TRUE(now && (now == box || box->isAncestorOf(now))) << (now ? now->objectName().toStdString() : std::string("none"));
    }
    // The same for the document's date, which no search takes half-typed.
    f.period->CMBDATA->setText_(QString());
    // The period kind has just been emptied, so no period is in play and the refusal can come only
    // from the document's date.
    f.fiscal->MSKDTDOCFISCAL->setText(QStringLiteral("12/0_/____"));
    ui->clear();
    f.BTPESQUISAR->click();
    EXPECT_TRUE(f.lastCheck().refused());
    EXPECT_FALSE(ui->messages.empty());
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_TRUE(f.fiscal->MSKDTDOCFISCAL->isEmpty());
}

// Once a filter changes after a search, Pesquisar is offered and the old result can no longer
// be printed or exported: each road a filter change takes withdraws both.
TEST_F(GerenciaTest, AFilterChangedAfterASearchWithdrawsPrintAndExport) {
    Console& f = consult();
    customer(f, 2001, QStringLiteral("ALFA"));
    chooseProduct(f, 14031, QStringLiteral("GF-310"), QStringLiteral("PN-GF-310-A"), QStringLiteral("MONITOR"));
    // Every entry changes the filters by another road: a handler called directly, a list pick, a
    // key typed into a box, a click on the period's label, or the choice of a period kind.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"ordering", [&] { f.CMBORDENAR_Click(); }},
        {"sector", [&] { f.CMBSETOR->pick(QStringLiteral("TODOS")); }},
        {"receipt", [&] { ui::sendKeys(f.TXTRMR, QStringLiteral("7")); }},
        {"period field", [&] { f.period->LBLMFILTRAR_Click(); }},
        {"period mode", [&] { f.period->CMBDATA->pick(QStringLiteral("MES/ANO")); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // The receipt number and period kind left by an earlier entry are removed first; a receipt
        // of 7 would otherwise narrow the next search, which has to find the unit again.
        f.TXTRMR->clear();
        f.period->CMBDATA->setText_(QString());
        ui->clear();
        f.BTPESQUISAR->click();
        // These are preconditions: unless the search found something and offered print and export,
        // their absence after the change would prove nothing.
        ASSERT_TRUE(f.BTIMPRESSAO->isVisibleTo(&f)) << errors().toStdString();
        ASSERT_TRUE(f.BTEXCEL->isVisibleTo(&f));
        ASSERT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
        c.change();
        EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
        EXPECT_FALSE(f.BTIMPRESSAO->isVisibleTo(&f));
        EXPECT_FALSE(f.BTEXCEL->isVisibleTo(&f));
    }
}

TEST_F(GerenciaTest, SearchListsActivePendencyUpToStatus600WithTheDaysWaited) {
    Console& f = consult();
    chooseProduct(f, 14031, QStringLiteral("GF-310"), QStringLiteral("PN-GF-310-A"), QStringLiteral("MONITOR"));
    f.CMBORDENAR_Click();
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << errors().toStdString();
    // Of the monitor's three units, one is past status 600 and one annulled; the one left shows
    // once, whatever its two part numbers.
    ASSERT_EQ(f.GRIDDADOS->Rows(), 2);
    ASSERT_EQ(f.GRIDDADOS->Cols(), 19);
    // Row 0 holds the headings, which is why one pending unit gives a grid of two rows.
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 10), QStringLiteral("RAZÃO SOCIAL"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 13), QStringLiteral("SITUAÇÃO DO ITEM"));
    // The note is dated ten days back yet nine days waited are expected, so P_DIAS is not simply
    // today minus the note's date. The status cell repeats the 410 of the P_SPK column in front of
    // its text.
    const struct {
        int col;
        QString value;
    } cells[] = {
        {gerencia::P_OS, QStringLiteral("14031")},          {gerencia::P_CODIGO, QStringLiteral("GF-310")},
        {gerencia::P_PN, QStringLiteral("PN-GF-310-A")},    {gerencia::P_SERIE, QStringLiteral("SN-GF-14031")},
        {gerencia::P_RMR, QStringLiteral("14031")},         {gerencia::P_NR_NFE, QStringLiteral("000014031")},
        {gerencia::P_DT_NFE, today().addDays(-10).toString(QStringLiteral("dd/MM/yyyy"))},
        {gerencia::P_OCC, QStringLiteral("14090")},         {gerencia::P_SETOR, QStringLiteral("BANCADA DE REPARO")},
        {gerencia::P_SPK, QStringLiteral("410")},           {gerencia::P_DIAS, QStringLiteral("9")},
        {gerencia::P_CCSP, QStringLiteral("519")},          {gerencia::P_STATUS, QStringLiteral("410-AGUARDANDO REPARO")},
    };
    for (const auto& c : cells) EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, c.col), c.value) << c.col;
    // No party was chosen here, so the test asks only that the search filled the name in from the
    // data.
    EXPECT_FALSE(f.GRIDDADOS->TextMatrix(1, gerencia::P_RAZAO).isEmpty());
    // The total, the label and the sentence must all agree with the grid's rows less its heading:
    // two rows, one item.
    EXPECT_EQ(f.TOTAL_ITENS, 1);
    EXPECT_EQ(f.LBLITG->Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 1 Items"));
    EXPECT_TRUE(f.TABGERAL->TabVisible(2));
    // A search that finds rows both shows the result page and moves to it, then swaps the search
    // button for print and export.
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_TRUE(f.BTIMPRESSAO->isVisibleTo(&f));
    EXPECT_TRUE(f.BTEXCEL->isVisibleTo(&f));
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));

    // Status 600 is still pending.
    chooseProduct(f, 14032, QStringLiteral("GF-320"), QStringLiteral("PN-GF-320"), QStringLiteral("ROTEADOR GF-320"));
    f.BTPESQUISAR->click();
    EXPECT_EQ(column(f, gerencia::P_OS), (QStringList{QStringLiteral("14032"), QStringLiteral("14034")}));

    // A period that holds none of them: the message, no result page, nothing to print.
    ui->clear();
    // Both units of the product were just listed without a period. An interval from five days ago
    // to today leaves them out, and one starting thirty days ago brings them back, so their dates
    // lie between those bounds.
    f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
    f.period->MSKDATAINICIO->setText(today().addDays(-5).toString(QStringLiteral("dd/MM/yyyy")));
    f.period->MSKDATAFIM->setText(brToday());
    f.BTPESQUISAR->click();
    ASSERT_EQ(ui->messages.size(), 1u) << errors().toStdString();
    EXPECT_EQ(ui->last().text, kNothing);
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
    // Only the heading row remains, so the two rows of the search before are not left on screen
    // under a message saying nothing was found.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_FALSE(f.BTIMPRESSAO->isVisibleTo(&f));
    EXPECT_FALSE(f.BTEXCEL->isVisibleTo(&f));
    // The period back over both units' own dates.
    f.period->MSKDATAINICIO->setText(today().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")));
    ui->clear();
    f.BTPESQUISAR->click();
    EXPECT_EQ(column(f, gerencia::P_OS), (QStringList{QStringLiteral("14032"), QStringLiteral("14034")}));
}

// Two departments name a sector alike in the demo register (EMBALAGEM): the list offers each
// sector once under a text of its own, and each entry picks its own sector's code.
TEST_F(GerenciaTest, TheSectorListOffersEachSectorOnceAndEachEntryPicksItsOwn) {
    Console& f = consult();
    QStringList entries;
    for (int i = 0; i < f.CMBSETOR->ListCount(); ++i) entries << f.CMBSETOR->List(i);
    // Two entries with the same text would fall together in the set and make it smaller than the
    // list.
    EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()).size(), entries.size()) << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(entries.last(), QStringLiteral("TODOS"));
    // The shared name must not appear bare, since nobody could tell which of the two sectors it
    // picks; each carries its department after a dash, while a name used once, such as TESTE
    // FINAL, stays plain.
    EXPECT_FALSE(entries.contains(QStringLiteral("EMBALAGEM")));
    const struct {
        const char* entry;
        const char* code;
    } cases[] = {{"EMBALAGEM - EXPEDICAO", "711"}, {"EMBALAGEM - VIZOR", "240191"}, {"TESTE FINAL", "702"}, {"TODOS", ""}};
    for (const auto& c : cases) {
        f.CMBSETOR->pick(QString::fromUtf8(c.entry));
        EXPECT_EQ(f.LBLcSetor->Caption(), QString::fromLatin1(c.code)) << c.entry;
    }
}

TEST_F(GerenciaTest, SectorOrderAndPartyFilterAndCancelCarriesNothingOver) {
    Console& f = consult();
    // Counts in the ledger directly, under the same active-row and status bounds as the search, so
    // the expected number follows the demo data. The condition passed in completes the trailing
    // AND and so can't be empty.
    const auto count = [&](const QString& where) {
        return one(QStringLiteral("VANTORIS"),
                   QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELRETORNO WHERE SIT_REG = 'E' AND SPK <= 600 AND ") + where)
            .toInt();
    };
    customer(f, 2001, QStringLiteral("ALFA"));
    // "TODOS" adds no sector: every pending row of the customer.
    f.CMBSETOR->pick(QStringLiteral("TODOS"));
    EXPECT_EQ(f.LBLcSetor->Caption(), QString());
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << errors().toStdString();
    EXPECT_EQ(f.GRIDDADOS->Rows() - 1, count(QStringLiteral("CRS = 2001")));
    // Guards the equality above, which would also hold if both the ledger count and the grid were
    // empty.
    EXPECT_GE(f.GRIDDADOS->Rows() - 1, 4);

    f.CMBSETOR->pick(QStringLiteral("TESTE FINAL"));
    EXPECT_EQ(f.LBLcSetor->Caption(), QStringLiteral("702"));
    f.BTPESQUISAR->click();
    EXPECT_EQ(column(f, gerencia::P_OS), QStringList{QStringLiteral("14032")});

    // The order's number as the register has it, not the typed text.
    f.CMBSETOR->pick(QStringLiteral("TODOS"));
    // Units 14031 and 14032 belong to different products, so this also shows that an order brings
    // in every product on it when none is chosen.
    f.occ->TXTORDEMCOMPRA->setText(QStringLiteral("14090"));
    f.BTPESQUISAR->click();
    EXPECT_EQ(f.host.caption(QStringLiteral("LBLNR_OCC")), QStringLiteral("14090"));
    EXPECT_EQ(column(f, gerencia::P_OS), (QStringList{QStringLiteral("14031"), QStringLiteral("14032")}));

    // After "Cancelar" no party, sector, order or period of that search filters again.
    f.CMBSETOR->pick(QStringLiteral("TESTE FINAL"));
    // The customer, the sector and the order are all still set at this point, which is what gives
    // the search at the end its meaning.
    f.BTCANCELAR->click();
    EXPECT_EQ(f.LBLcSetor->Caption(), QString());
    EXPECT_EQ(f.party->LBLRAZAOSOCIAL->Caption(), QString());
    // "Cancelar" left the console at its start, so procedure and step are picked again before any
    // filter is set.
    f.CMBSELECAO->pick(kProcedure);
    f.CMBSEL->pick(kConsult);
    chooseProduct(f, 14032, QStringLiteral("GF-320"), QStringLiteral("PN-GF-320"), QStringLiteral("ROTEADOR GF-320"));
    ui->clear();
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << errors().toStdString();
    // Unit 14034 is the proof: had the customer stayed along with either the sector or the order,
    // the searches above show that only 14032 could be left for this product.
    EXPECT_EQ(column(f, gerencia::P_OS), (QStringList{QStringLiteral("14032"), QStringLiteral("14034")}));
}

TEST(GerenciaDispatch, FiltersGiveTheReportCodeAndItsListing) {
    // With a party, a product gives 5 even when document and date are set too, a document without
    // product gives 6, and otherwise it is 4. Without a party, product and document give 9,
    // product 7, a document or a date alone 8, and nothing 4. A date next to a product changes
    // nothing.
    const struct {
        bool party, product, document, date;
        const char* code;
        const char* listing;
    } cases[] = {
        {false, false, false, false, "4", "RELATORIO_PDCIAFISCALRS"},
        {true, false, false, false, "4", "RELATORIO_PDCIAFISCALRS"},
        {true, false, false, true, "4", "RELATORIO_PDCIAFISCALRS"},
        {true, true, true, true, "5", "RELATORIO_PDCIAFISCALRSPROD"},
        {true, true, false, false, "5", "RELATORIO_PDCIAFISCALRSPROD"},
        {true, false, true, false, "6", "RELATORIO_PDCIAFISCALRSPRODDF"},
        {false, true, false, true, "7", "RELATORIO_PDCIAFISCALPROD"},
        {false, false, true, false, "8", "RELATORIO_PDCIAFISCALDF"},
        {false, false, false, true, "8", "RELATORIO_PDCIAFISCALDF"},
        {false, true, true, false, "9", "RELATORIO_PDCIAFISCALDFPROD"},
    };
    for (const auto& c : cases) {
        // The four flags are all bool and go by position, so swapping two of them would still
        // compile and quietly give another code.
        const QString code = gerencia::reportCode({c.party, c.product, c.document, c.date});
        EXPECT_EQ(code, QString::fromLatin1(c.code)) << c.party << c.product << c.document << c.date;
        const listing::Member* m = gerencia::memberOf(code);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->name, QString::fromLatin1(c.listing));
    }
    // Codes 4 to 11 make the eight; 10 and 11 are reached here by code and not by any filter
    // combination in the table.
    EXPECT_EQ(gerencia::listings().size(), 8);
    EXPECT_EQ(gerencia::memberOf(QStringLiteral("10"))->name, QStringLiteral("RELATORIO_PDCIAFISCALSETOR"));
    EXPECT_EQ(gerencia::memberOf(QStringLiteral("11"))->name, QStringLiteral("RELATORIO_PDCIAFISCALRSOCC"));
    // An unknown code gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(gerencia::memberOf(QStringLiteral("12")), nullptr);
}

// Each member over a grid of 42 rows: the first page holds 41, the last goes to page 2 under the
// heading block every later page repeats.
TEST(GerenciaListings, EveryMemberPrintsTwoPagesWithItsTitleEchoAndHeadings) {
    // This test has no fixture, so it sets up its own scripted seam and a single printer that is
    // also the default.
    ui::ScriptedUi seam;
    ui::printer().reset();
    seam.printing.installed = {QStringLiteral("Laser")};
    seam.printing.defaultPrinter = QStringLiteral("Laser");
    QWidget host;
    // 43 rows are one heading row plus the 42 rows of data.
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), &host, 43, gerencia::P_COLUMNS);
    for (int r = 1; r <= 42; ++r) {
        // Each cell first gets a text naming its column and row, such as c3r7, and the columns
        // checked below are then overwritten with realistic values.
        for (int c = 0; c < gerencia::P_COLUMNS; ++c) grid.setTextMatrix(r, c, QStringLiteral("c%1r%2").arg(c).arg(r));
        grid.setTextMatrix(r, gerencia::P_OS, QString::number(500 + r));
        grid.setTextMatrix(r, gerencia::P_PRODUTO, QStringLiteral("abcdefghij").repeated(6));
        grid.setTextMatrix(r, gerencia::P_NR_NFE, QStringLiteral("000014031"));
        grid.setTextMatrix(r, gerencia::P_DT_NFE, QStringLiteral("07/03/2026"));
    }
    listing::Controls c;
    c.company = QStringLiteral("EMPRESA DEMONSTRACAO LTDA");
    c.customer = QStringLiteral("ALFA");
    c.productCode = QStringLiteral("GF-310");
    c.pnCliente = QStringLiteral("PN-GF-310-A");
    c.productName = QStringLiteral("MONITOR");
    c.selected = QStringLiteral("Foram selecionados >> 42 Items");
    for (const gerencia::Listing& l : gerencia::listings()) {
        // The record is emptied for each listing, so exactly one job must come from each call.
        seam.printing.jobs.clear();
        const listing::Outcome out = listing::IMPRIMIR_LISTAGEM(l.member, c, grid);
        const std::string name = l.member.name.toStdString();
        EXPECT_EQ(out.pages, 2) << name;
        ASSERT_EQ(seam.printing.jobs.size(), 1) << name;
        const ui::PrintJob& job = seam.printing.jobs.front();
        ASSERT_EQ(job.pages.size(), 2) << name;
        EXPECT_EQ(job.paperSize, 9) << name;
        // The joined string finds a text anywhere on the page, while contains on the list of texts
        // further down matches only a whole printed piece, as needed for short headings such as
        // "Dias".
        const QString first = job.pages[0].texts().join(QLatin1Char('|')), second = job.pages[1].texts().join(QLatin1Char('|'));
        const bool product = l.code == QLatin1String("5");
        EXPECT_TRUE(first.contains(product ? QStringLiteral("CONSULTA PENDENCIA FISCAL - RAZÃO SOCIAL  - PRODUTO")
                                           : QStringLiteral("CONSULTA PENDENCIA FISCAL - RAZÃO SOCIAL")))
            << name;
        // For the other listings the bar after ALFA is the join separator, which proves that the
        // echo ends with the customer and that no product follows.
        EXPECT_TRUE(first.contains(product ? QStringLiteral("RAZAO SOCIAL .:ALFA-GF-310-PN-GF-310-A-MONITOR") : QStringLiteral("RAZAO SOCIAL .:ALFA|")))
            << name;
        EXPECT_TRUE(first.contains(QStringLiteral("Foram selecionados >> 42 Items"))) << name;
        // Code 4 alone words its first-page headings differently; on page 2 all eight listings
        // share the same ones.
        const bool model = l.code == QLatin1String("4");
        EXPECT_EQ(job.pages[0].texts().contains(QStringLiteral("Nota Fiscal Entrada")), model) << name;
        EXPECT_EQ(job.pages[0].texts().contains(QStringLiteral("Dias")), model) << name;
        EXPECT_TRUE(job.pages[1].texts().contains(QStringLiteral("Nota Entrada"))) << name;
        EXPECT_TRUE(job.pages[1].texts().contains(QStringLiteral("DIAS"))) << name;
        // Row 41 ends page 1, row 42 starts page 2; the note joins number and date; the name prints
        // whole past the forty characters of its design, the sheet having the room.
        EXPECT_TRUE(job.pages[0].texts().contains(QStringLiteral("000541"))) << name;
        // Order numbers were set to 500 plus the row and print with six digits, so row 41 reads
        // 000541 and row 42 reads 000542.
        EXPECT_TRUE(job.pages[1].texts().contains(QStringLiteral("000542"))) << name;
        EXPECT_TRUE(job.pages[1].texts().contains(QStringLiteral("000014031-07/03/2026"))) << name;
        EXPECT_TRUE(job.pages[1].texts().contains(QStringLiteral("abcdefghij").repeated(6))) << name;
        EXPECT_TRUE(second.contains(product ? QStringLiteral("PDCIAFISCALRSPROD") : QStringLiteral("PDCIAFISCALRS"))) << name;
    }
}

TEST_F(GerenciaTest, PrintOnePressOneCopyOnTheReportPrinterThenExport) {
    // Another screen made the label printer current; the listing goes to the workstation's
    // report printer, and without one to the default printer.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'Laser' WHERE cCUVNT = 1;"));
    // With the label printer current, the device tells the route: LASER comes from the
    // workstation's row, JATO from the default, and ZEBRA_ETIQUETA would mean that the current
    // printer was kept.
    SELECIONAR_IMPRESSORA(QStringLiteral("ZEBRA_ETIQUETA"));
    Console& f = consult();
    customer(f, 2001, QStringLiteral("ALFA"));
    chooseProduct(f, 14031, QStringLiteral("GF-310"), QStringLiteral("PN-GF-310-A"), QStringLiteral("MONITOR"));
    f.BTPESQUISAR->click();
    ASSERT_TRUE(f.BTIMPRESSAO->isVisibleTo(&f)) << errors().toStdString();
    ui->printing.jobs.clear();
    f.BTIMPRESSAO->click();
    // Customer and product together give code 5, the listing whose echo line names both.
    EXPECT_EQ(f.LBLcRelVnt->Caption(), QStringLiteral("5"));
    ASSERT_EQ(ui->printing.jobs.size(), 1) << errors().toStdString();
    EXPECT_EQ(ui->printing.jobs.front().device.toUpper(), QStringLiteral("LASER"));
    EXPECT_TRUE(ui->printing.jobs.front().pages.front().texts().contains(QStringLiteral("RAZAO SOCIAL .:ALFA-GF-310-PN-GF-310-A-MONITOR")));
    // Printing withdraws its own button, so a second press can't send another copy; a new search
    // is needed first.
    EXPECT_FALSE(f.BTIMPRESSAO->isVisibleTo(&f));

    sql(QStringLiteral("VANTORIS"), QStringLiteral("DELETE FROM vantoris_computador_printer WHERE cCUVNT = 1;"));
    // The label printer is made current again, so that the fallback to the default is tested from
    // the same starting point as the first print.
    SELECIONAR_IMPRESSORA(QStringLiteral("ZEBRA_ETIQUETA"));
    // Puts the console back to searching with the filters kept, so the second search finds the
    // same unit, as cell B4 of the export shows.
    f.host.ATUALIZAR_PESQUISA();
    f.BTPESQUISAR->click();
    ui->printing.jobs.clear();
    f.BTIMPRESSAO->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(ui->printing.jobs.front().device.toUpper(), QStringLiteral("JATO"));

    // The export follows a print of the same result, so printing must leave it available; the
    // export then withdraws its own button.
    f.BTEXCEL->click();
    ASSERT_EQ(ui->openedFiles.size(), 1u);
    // The sheet has its title in row 1, the headings in row 3 and the data from row 4 on, with the
    // unit's number in column B.
    const QHash<QString, QString> cells = readSheet(ui->openedFiles.front());
    EXPECT_EQ(cells.value(QStringLiteral("B1")), QStringLiteral("GERENCIADOR FISCAL VIZOR"));
    EXPECT_EQ(cells.value(QStringLiteral("A3")), QStringLiteral("ID"));
    EXPECT_EQ(cells.value(QStringLiteral("B4")), QStringLiteral("14031"));
    EXPECT_FALSE(f.BTEXCEL->isVisibleTo(&f));
}

} // namespace
