// The internal dispatch screen as quality control opens it from the menu: its steps and work
// queue, what each step lists, marking units and preparing a new RME from them, opening an
// RME by click and by number with every tab filled, the detail and reversal modes.
#include "app/ABERTURA.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "platform/Ui.h"
#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <QStackedWidget>

using namespace testing_support;

namespace {

using Screen = ::VIZOR_FRMPSS_RME;
// The tests pass this as the database of sql() and one(). The step texts live in another one,
// VANTORIS_DOC, so a fixture that adds steps must name that database instead.
const QString V = QStringLiteral("VANTORIS");
const QString kNothing = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
// ANumberThatNamesNoActiveRmeOpensNothing compares the whole message for equality, so the missing
// space after the comma and the trailing space are part of the expected text.
const QString kNotFound = QStringLiteral(
    "RME NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,"
    "OU SE O MESMO NÃO FOI EXCLUIDO ");
// Step texts double as keys: step() hands them to CMBSEL->pick(), so they have to match the list
// entry letter for letter. This one leads to step 5950, as LBLPKE shows in the department button
// test.
const QString kReceive = QStringLiteral("CQ01-RECEBER RME NA QUALIDADE");
const QString kToLab = QStringLiteral("CQ07-ENVIAR OS GARANTIA P/LABORATORIO");
// prepare() signs this name in, and the demo rows carry it as well: it is expected both in stamps
// the screen makes for a new RME and in those read from stored ones.
const QString kUser = QStringLiteral("TESTE DA QUALIDADE");

// The day comes from the scripted UI and is written with two-digit day and month, so the 7th of
// March starts with 07/03. Expected stamps and date cells are built with the same form.
QString today() { return ui::ScriptedUi::today().toString(QStringLiteral("dd/MM/yyyy")); }

// Each test gets the signed-in user and the quality control context from prepare(), then drives
// the one open screen through its widgets. The helpers turn grid columns and messages into values
// that can be compared.
class RmeScreenTest : public ScreenTest {
protected:
    // Tests that say nothing about the context rely on the one set here. A test for another mode
    // overwrites g::CONTEXTO_CHAMADOR before its first screen() call, or presses BTCANCELAR
    // afterwards, because the screen takes the context over only when it starts.
    void prepare() override {
        LoginContext& who = login::edit();
        who.userName = kUser;
        g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    }
    // Repeated calls give the form that is already open, with its state. After BtSair has closed
    // it, the next call starts a new one that reads the caller context again; the loops over
    // contexts depend on this.
    Screen& screen() { return ui::Forms::get<Screen>(); }
    // Picks the step on a screen that is at its start. To choose a step again on a screen in use,
    // the tests click BTCANCELAR first.
    Screen& step(const QString& text) {
        Screen& s = screen();
        s.CMBSEL->pick(text);
        return s;
    }
    // The rows of this screen's demo (keys 240000 to 249999), in the grid's order.
    static QStringList ours(const ui::FlexGrid* g, int c) {
        // Only demo keys are kept, so other rows in the shared tables cannot upset an exact
        // comparison. A cell that is not a number converts to 0 and drops out too.
        QStringList out;
        for (const QString& k : column(g, c))
            if (k.toLongLong() >= 240000 && k.toLongLong() <= 249999) out << k;
        return out;
    }
    // Turns a key into its grid row: column() leaves the header out, so the key at index 2 is in
    // row 3. A missing key gives -1 + 1 = 0, the header row, where a click opens or marks nothing;
    // a test that must notice this has to check for a row above 0.
    static int rowOf(const ui::FlexGrid* g, int c, const QString& key) { return int(column(g, c).indexOf(key)) + 1; }
    // The text of the latest message, or an empty string when there was none, so it serves both
    // for comparisons and as the explanation printed by a failed check. Tests call ui->clear()
    // before the action they examine, or an older message would be read.
    QString why() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
    // Setting the text is only half of it: the carriage return, sent as the Enter key, is what
    // makes the screen look the number up.
    void typeNumber(Screen& s, const QString& number) {
        s.TXTNUMERO->setText(number);
        ui::sendKeys(s.TXTNUMERO, QStringLiteral("\r"));
    }
};

TEST_F(RmeScreenTest, TheMenuOpensQualityControlOnTheWorkQueueOfTheRmeSteps) {
    auto& main = ui::Forms::get<ABERTURA>();
    // Drops whatever opening the main form recorded, so that the empty message list checked
    // further down speaks for the RME screen alone.
    ui->clear();
    // The checks run inside the onShow callback. Without this flag the test would pass silently if
    // the menu never showed the screen, since none of them would be reached.
    bool walked = false;
    // The callback is registered before the menu click because it runs while MNU_RME_Click() is
    // showing the form. The name given here selects the form, which is why the cast to Screen
    // holds.
    ui->onShow(QStringLiteral("VIZOR_FRMPSS_RME"), [&](ui::Form* f) {
        auto& s = *static_cast<Screen*>(f);
        walked = true;
        EXPECT_EQ(s.windowTitle(), QStringLiteral("PROTOCOLO RME"));
        EXPECT_EQ(s.LBLFORMULARIO->Caption(), QStringLiteral("VIZOR-RME"));
        EXPECT_EQ(s.LBLPRC->Caption(), QStringLiteral("97605"));
        EXPECT_EQ(s.LBLENTRFORM->Caption(), QStringLiteral("TESSIRONDO"));
        EXPECT_EQ(s.LBLSELECAO->Caption(), QStringLiteral("RME - CONTROLE DE QUALIDADE TESSIRONDO"));
        EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
        // The list goes from CQ07 straight to CQ09. A later test inserts a CQ08 row of its own,
        // which appears only there.
        EXPECT_EQ(items(s.CMBSEL), (QStringList{"CQ01-RECEBER RME NA QUALIDADE", "CQ02-ENVIAR ESTOQUE AUDITADO P/CTRLE PRODUÇÃO",
                                                "CQ03-ENVIAR ESTOQUE AUDITADO P/EMBALAGEM", "CQ04-ENVIAR ESTOQUE P/LABORATORIO",
                                                "CQ05-ENVIAR ESTOQUE AUDITADO P/ESTOQUE", "CQ06-ENVIAR ESTOQUE VINCULADO A OS",
                                                "CQ07-ENVIAR OS GARANTIA P/LABORATORIO", "CQ09-CONSULTAR RME"}));
        // The work queue of the steps 430 to 452, both ends included.
        ASSERT_TRUE(shown(s.GRIDDADOS));
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 5), QStringLiteral("PKE-PROCESSO VANTORIS A EXECUTAR"));
        // The queue can hold processes of other kinds, so only rows with RME in column 1 are
        // collected, each as number, colon and step text. An RME without a step text still
        // appears, as 240003 does with nothing after the colon.
        QStringList steps;
        for (int r = 1; r < s.GRIDDADOS->Rows(); ++r)
            if (s.GRIDDADOS->TextMatrix(r, 1) == QLatin1String("RME")) steps << s.GRIDDADOS->TextMatrix(r, 2) + QLatin1Char(':') + s.GRIDDADOS->TextMatrix(r, 5);
        EXPECT_EQ(steps, (QStringList{"240001:430-RME-AGUARDA RECEBIMENTO", "240002:441-RME-AGUARDA ENVIO", "240003:"}));
        const int first = rowOf(s.GRIDDADOS, 2, QStringLiteral("240001"));
        // The queue joins user, day and hour with bare hyphens and leaves the seconds out, unlike
        // the labels of an opened RME, which use spaced hyphens and a full time.
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(first, 6), kUser + QLatin1Char('-') + today() + QStringLiteral("-11:00"));
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(first, 7), QStringLiteral("439-RME AGUARDA RECEBIMENTO NA QUALIDADE"));
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(rowOf(s.GRIDDADOS, 2, QStringLiteral("240003")), 6), QString());   // no creator
        EXPECT_EQ(s.TABGERAL->Tab(), 7);
        EXPECT_EQ(s.LBLAJUDA->Caption(), QStringLiteral("SELECIONE UMA DAS OPÇOES"));
        EXPECT_TRUE(s.BTCSTAR_RME->isVisibleTo(&s));
        EXPECT_FALSE(s.BTCANCELAR->isVisibleTo(&s));
        // The department buttons belong to other contexts; production control, for example, shows
        // five of them. The streamed object name tells which button broke the rule.
        for (ui::CommandButton* b : s.departmentButtons) EXPECT_FALSE(b->isVisibleTo(&s)) << b->objectName().toStdString();
        // With no step chosen a click on the queue, header or row, opens nothing.
        s.GRIDDADOS->clickCell(0, 0);
        s.GRIDDADOS->clickCell(first, 0);
        EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
        EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
        // The form is closed from inside the callback, and the checks after the menu click depend
        // on it: by then the screen must be unloaded.
        s.BtSair->click();
    });
    main.MNU_RME_Click();
    EXPECT_TRUE(walked);
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_FALSE(ui::Forms::isLoaded<Screen>());
}

// Each pass sets a context, opens a fresh screen and closes it again. The process number follows
// from the context, while the entry label repeats the context as given, even when no mode matches
// it.
TEST_F(RmeScreenTest, TheCallerContextDecidesTheModeComparedExactly) {
    struct Case {
        QString context, prc, entry;
        QStringList steps;
    };
    // The last three rows are near misses: lower case, a trailing space and an empty text. They
    // all fall to 97699 with no steps. ESTORNAR and REIMPRIMIR share that number but offer
    // different steps, so the number alone does not identify the mode.
    const QList<Case> cases = {
        {"TESSIRONDO", "97605", "TESSIRONDO", {}},
        {"DETALHAR", "97902", "DETALHAR", {"DT01-DETALHAR RME"}},
        {"ESTORNAR", "97699", "ESTORNAR", {"ES01-ESTORNAR RME"}},
        {"REIMPRIMIR", "97699", "REIMPRIMIR", {"RI01-REIMPRIMIR RME"}},
        {"tessirondo", "97699", "tessirondo", {}},
        {"TESSIRONDO ", "97699", "TESSIRONDO ", {}},
        {"", "97699", "", {}},
    };
    for (const Case& c : cases) {
        g::CONTEXTO_CHAMADOR = c.context;
        ui->clear();
        Screen& s = screen();
        EXPECT_EQ(s.LBLPRC->Caption(), c.prc) << c.context.toStdString();
        EXPECT_EQ(s.LBLENTRFORM->Caption(), c.entry) << c.context.toStdString();
        // The quality control row has an empty step list in the table only because another test
        // checks its eight steps; comparing it here would fail.
        if (c.prc != QLatin1String("97605")) {
            // 97902 goes on by itself to its step, whose text is then the list's text.
            EXPECT_EQ(items(s.CMBSEL), c.steps) << c.context.toStdString();
        }
        // An empty step list is announced with a message. The condition leaves out 97605, whose
        // empty entry in the table means unchecked, not empty.
        if (c.steps.isEmpty() && c.prc == QLatin1String("97699"))
            EXPECT_EQ(why(), QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA")) << c.context.toStdString();
        // Closing is what lets the next pass work: the following screen() call has to start a new
        // form to take over the next context.
        s.BtSair->click();
    }
}

TEST_F(RmeScreenTest, EachQualityControlStepListsWhatItOffers) {
    // A further step of quality control that the screen gives no source of units.
    sql(QStringLiteral("VANTORIS_DOC"),
        QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES (5958, 'CQ08-ENVIAR OUTROS', 97605, 'E')"));
    // An empty typeText, types or header0 means that the matching check is skipped or replaced,
    // whereas type and message are compared on every pass, so an empty value there demands an
    // empty label or no message.
    struct Case {
        QString step;
        QString header0;       // the list's first column title
        // Lists of RMEs carry their key in column 0. Lists of units have the SEL mark there and
        // the key in column 7.
        int keyColumn;
        QStringList keys;      // the demo's rows listed
        QString type;          // LBLIDtRME after the step
        QString typeText;      // CMBTIPO_RME's text
        QStringList types;     // the type list offered
        QString message;
    };
    // The trailing space of the type 27 text is part of the stored value, and equality checks fail
    // without it.
    const QString t6 = QStringLiteral("6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK"), t27 = QStringLiteral("27-ORDEM DE SERVIÇO GAR P/REPARO "),
                  t29 = QStringLiteral("29-IDPROD-PRODUTO DO ESTOQUE P/LABORATORIO");
    // CQ02, CQ03 and CQ05 list the same three stock units and differ in the types they offer;
    // 240013 shows up only under CQ06. CQ04 presets type 29 but loads no list, and the inserted
    // CQ08 loads an empty one with a message.
    const QList<Case> cases = {
        {kReceive, "RME", 0, {"240001", "240002"}, "", "", {"2-ORDEM DE SERVIÇO-ENVIAR P/TESSIRONDO"}, ""},
        {"CQ02-ENVIAR ESTOQUE AUDITADO P/CTRLE PRODUÇÃO", "SEL", 7, {"240011", "240012", "240014"}, "", "",
         {"31-IDPROD-ESTOQUE AUDITADO P/CTRLE PRODUÇÃO"}, ""},
        {"CQ03-ENVIAR ESTOQUE AUDITADO P/EMBALAGEM", "SEL", 7, {"240011", "240012", "240014"}, "", "", {t6}, ""},
        {"CQ04-ENVIAR ESTOQUE P/LABORATORIO", "", 0, {}, "29", "", {t27, t29}, ""},
        {"CQ05-ENVIAR ESTOQUE AUDITADO P/ESTOQUE", "SEL", 7, {"240011", "240012", "240014"}, "6", t6, {t6}, ""},
        {"CQ06-ENVIAR ESTOQUE VINCULADO A OS", "SEL", 7, {"240013"}, "", "", {"32-IDPROD-ESTOQUE VINCULADO A OS P/EXPEDIÇÃO"}, ""},
        {kToLab, "SEL", 7, {"240001", "240002", "240003"}, "27", t27, {t27, t29}, ""},
        {"CQ08-ENVIAR OUTROS", "SEL", 7, {}, "", "", {}, kNothing},
        {"CQ09-CONSULTAR RME", "RME", 0, {"240001", "240002", "240003"}, "", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.toStdString());
        Screen& s = screen();
        // The screen stays open through the loop, so each pass first returns it to its start. That
        // also brings back the work queue, which is saved next for the step that leaves the grid
        // alone.
        s.BTCANCELAR->click();
        const QStringList workQueue = column(s.GRIDDADOS, 2);
        ui->clear();
        s.CMBSEL->pick(c.step);
        EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
        EXPECT_EQ(why(), c.message);
        EXPECT_EQ(s.cap(QStringLiteral("LBLIDtRME")), c.type);
        if (!c.typeText.isEmpty()) EXPECT_EQ(s.CMBTIPO_RME->Text(), c.typeText);
        if (!c.types.isEmpty()) EXPECT_EQ(items(s.CMBTIPO_RME), c.types);
        // A step without a loader must leave the grid as it was, so column 2 is compared with the
        // copy taken before the pick. The checks on headers, tabs and counters below would not
        // apply, hence the continue.
        if (c.header0.isEmpty()) {
            EXPECT_EQ(column(s.GRIDDADOS, 2), workQueue);   // no loader ran
            continue;
        }
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 0), c.header0);
        EXPECT_EQ(ours(s.GRIDDADOS, c.keyColumn), c.keys);
        EXPECT_EQ(s.TABGERAL->Tab(), 7);
        EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{7, 8}));
        if (c.message.isEmpty()) {
            // The header counts as a row, so a grid of 4 rows announces 3 items. The number covers
            // the whole list, including rows outside the demo range that ours() filters out.
            EXPECT_EQ(s.cap(QStringLiteral("LBLITENSELECIONADOS")),
                      QStringLiteral("Foram selecionados >> %1 Items").arg(s.GRIDDADOS->Rows() - 1));
            EXPECT_TRUE(s.LBLITENSELECIONADOS->isVisibleTo(&s));
        } else {
            // One row is the header alone: an empty result still replaces the previous list, and
            // without units there is nothing for the mark-all button to do.
            EXPECT_EQ(s.GRIDDADOS->Rows(), 1);
            EXPECT_FALSE(s.BTMARCAR->isVisibleTo(&s));
        }
    }
    // Stock units at 5952: the help line, and the sectors of department 15 for the query.
    Screen& s = screen();
    s.BTCANCELAR->click();
    s.CMBSEL->pick(QStringLiteral("CQ03-ENVIAR ESTOQUE AUDITADO P/EMBALAGEM"));
    EXPECT_EQ(s.LBLAJUDA->Caption(), QStringLiteral("Selecione os Itens Que Deseja Enviar "));
    EXPECT_EQ(items(s.CMBNOME_SETOR_CSTA), QStringList{"LINHA DE RESTRIÇÃO"});
    EXPECT_EQ(s.cap(QStringLiteral("LBLcDepto_csta")), QStringLiteral("4"));
}

TEST_F(RmeScreenTest, AUnitListShowsEachUnitOnceWithItsOrderRestrictionAndLabel) {
    // A second entry sheet, return-ledger row and order item of 240001 repeat nothing.
    sql(V, QStringLiteral("INSERT INTO OS_FICHAENTRADA (NRFE, NR_OS, SIT_REG) VALUES (240091, 240001, 'E');"
                          "INSERT INTO OS_FICHAENTRADA_IBM (NRFE, IBM_52S) VALUES (240091, '52S-SEGUNDA');"
                          "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, IDtRS, NR_NFE, PN_CLIENTE, SIT_REG) VALUES (240001, 240003, 1, 99, 'OUTRO', 'E')"));
    Screen& s = step(kToLab);
    // The party kind of the search starts on customers: the group company's unit waits for its kind.
    ASSERT_EQ(ours(s.GRIDDADOS, 7), (QStringList{"240001", "240002", "240003"})) << why().toStdString();
    const ui::FlexGrid* g = s.GRIDDADOS;
    // Columns run from 0 to 36, and the table below reaches up to the last of them.
    EXPECT_EQ(g->Cols(), 37);
    EXPECT_EQ(g->TextMatrix(0, 34), QStringLiteral("DOCUMENTO"));
    const int a = rowOf(g, 7, QStringLiteral("240001")), b = rowOf(g, 7, QStringLiteral("240002")), c = rowOf(g, 7, QStringLiteral("240003"));
    // Each entry is row, column and expected text, so one loop can name the failing cell. Row a is
    // checked almost in full; b and c cover what differs, such as the missing label or the
    // restriction. Amounts use a point for thousands and a comma for decimals.
    const QList<std::tuple<int, int, QString>> cells = {
        {a, 0, ""}, {a, 1, "24001"}, {a, 2, "NB-240"}, {a, 3, "NOTEBOOK NB-240"}, {a, 4, "PN-NB240-A"}, {a, 5, "1"}, {a, 6, "OS"},
        {a, 8, "SN-NB-240001"}, {a, 9, "CQ240001"}, {a, 10, "CLI-240001"}, {a, 11, "1"}, {a, 12, "BANCADA NOTEBOOK"}, {a, 13, "OK"},
        {a, 14, "240001"}, {a, 15, "CLIENTE"}, {a, 16, "SIGMA SERVIÇOS DE TECNOLOGIA LTDA"}, {a, 17, "519"}, {a, 18, "240001"},
        {a, 19, "84713012"}, {a, 20, "0"}, {a, 21, "1"}, {a, 22, "IBM"}, {a, 23, ui::ScriptedUi::today().addDays(-6).toString("dd/MM/yyyy")},
        {a, 24, "1.520,50"}, {a, 25, "OC-SIGMA-2401"}, {a, 26, "240001"}, {a, 27, "L24"}, {a, 28, "A DEVOLVER"}, {a, 29, "1"},
        {a, 34, "52S-SIGMA-240001"}, {a, 35, "ETQ-NB240"}, {a, 36, "431-AGUARDANDO ENVIO PELA QUALIDADE"},
        // The branch shows its branch name; it carries no 52S label.
        {b, 16, "SIGMA FILIAL CAMPINAS"}, {b, 22, "IBM"}, {b, 34, ""}, {b, 25, ""},
        // The restriction and its position.
        {c, 12, "BANCADA MONITOR"}, {c, 28, "DEVOLVIDO"}, {c, 29, "2"}, {c, 30, "TAMPA TRINCADA"}, {c, 31, "PN-IMP240-X"},
        {c, 32, "NAO"}, {c, 33, "LACRE-24003"}, {c, 10, ""},
    };
    for (const auto& [r, col, text] : cells) EXPECT_EQ(g->TextMatrix(r, col), text) << "row " << r << " col " << col;
    EXPECT_TRUE(s.BTMARCAR->isVisibleTo(&s));
    // The search button stays hidden while no filter has been changed; the sector filter test
    // shows it appearing after a pick and vanishing after the search.
    EXPECT_FALSE(s.BTPESQUISAR->isVisibleTo(&s));
}

// The filter works in two stages: picking a sector only stores its code and reveals the search
// button, and the list changes when the search runs. Clearing the filter likewise needs a new
// search.
TEST_F(RmeScreenTest, TheSectorFilterNarrowsTheUnitsAndItsCaptionClearsIt) {
    Screen& s = step(kToLab);
    EXPECT_EQ(items(s.CMBNOME_SETOR_CSTA), (QStringList{"BANCADA MONITOR", "BANCADA NOTEBOOK"}));
    s.CMBNOME_SETOR_CSTA->pick(QStringLiteral("BANCADA MONITOR"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLcSetor_csta")), QStringLiteral("230042"));
    ASSERT_TRUE(s.BTPESQUISAR->isVisibleTo(&s));
    s.BTPESQUISAR->click();
    EXPECT_EQ(ours(s.GRIDDADOS, 7), QStringList{"240003"});
    EXPECT_FALSE(s.BTPESQUISAR->isVisibleTo(&s));
    // The handler behind the sector caption empties both the stored code and the visible name. If
    // either stayed, the screen would show one filter and search by another.
    s.LBLMSETOR_Click();
    EXPECT_EQ(s.cap(QStringLiteral("LBLcSetor_csta")), QString());
    EXPECT_EQ(s.CMBNOME_SETOR_CSTA->Text(), QString());
    s.BTPESQUISAR_Click();
    EXPECT_EQ(ours(s.GRIDDADOS, 7).size(), 3);
}

// The confirm button follows the number of marks, not the last click: it appears with the first
// mark, stays while another row is marked and goes with the last one.
TEST_F(RmeScreenTest, MarkingUnitsShowsConfirmOnlyWhileOneIsMarked) {
    Screen& s = step(kToLab);
    const int a = rowOf(s.GRIDDADOS, 7, QStringLiteral("240001")), c = rowOf(s.GRIDDADOS, 7, QStringLiteral("240003"));
    EXPECT_FALSE(s.BTCONFIRMAR->isVisibleTo(&s));
    s.GRIDDADOS->clickCell(0, 0);   // the header marks nothing
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 0), QStringLiteral("SEL"));
    // A click in another column, here 3, still toggles the mark in column 0: an unmarked row gets
    // SIM, and a second click empties the cell again.
    s.GRIDDADOS->clickCell(a, 3);
    s.GRIDDADOS->clickCell(c, 3);
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(a, 0), QStringLiteral("SIM"));
    EXPECT_TRUE(s.BTCONFIRMAR->isVisibleTo(&s));
    s.GRIDDADOS->clickCell(a, 3);   // unmarked; another is still marked
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(a, 0), QString());
    EXPECT_TRUE(s.BTCONFIRMAR->isVisibleTo(&s));
    s.GRIDDADOS->clickCell(c, 3);
    EXPECT_FALSE(s.BTCONFIRMAR->isVisibleTo(&s));
    EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));

    // Mark all, then unmark all.
    ASSERT_EQ(s.BTMARCAR->text(), QStringLiteral("MARCAR TODOS"));
    s.BTMARCAR->click();
    // Counted over the entire grid and not through ours(), because mark-all has to reach each
    // listed row, demo or not. The header is subtracted, so 4 grid rows need 3 marks.
    EXPECT_EQ(column(s.GRIDDADOS, 0).count(QStringLiteral("SIM")), s.GRIDDADOS->Rows() - 1);
    EXPECT_EQ(s.BTMARCAR->text(), QStringLiteral("DESMARCAR TODOS"));
    EXPECT_TRUE(s.BTCONFIRMAR->isVisibleTo(&s));
    s.BTMARCAR->click();
    EXPECT_EQ(column(s.GRIDDADOS, 0).count(QStringLiteral("SIM")), 0);
    EXPECT_FALSE(s.BTCONFIRMAR->isVisibleTo(&s));
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
}

TEST_F(RmeScreenTest, AMarkedUnitOfAFlaggedCustomerWithoutItsLabelIsNotConfirmed) {
    Screen& s = step(kToLab);
    const int a = rowOf(s.GRIDDADOS, 7, QStringLiteral("240001")), b = rowOf(s.GRIDDADOS, 7, QStringLiteral("240002")),
              c = rowOf(s.GRIDDADOS, 7, QStringLiteral("240003"));
    // A second flagged unit without a label below: the message names the upper one only.
    sql(V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET ETIQUETA = 'IBM' WHERE CRS = 240003"));
    s.BTPESQUISAR_Click();
    s.GRIDDADOS->clickCell(a, 0);
    s.GRIDDADOS->clickCell(b, 0);
    s.GRIDDADOS->clickCell(c, 0);
    ui->clear();
    s.BTCONFIRMAR->click();
    // One message for two units at fault shows that the check walks down the rows and stops at the
    // first, 240002, which stands above 240003.
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Por Favor Verifique a OS 240002 Esta sem 52S Informada"));
    EXPECT_EQ(ui->last().icon(), 0);
    // The refusal is recorded as well as shown. The empty LBLRME and the unchanged tabs then show
    // that the check comes before any preparation of the RME.
    EXPECT_TRUE(s.lastCheck().refused());
    EXPECT_EQ(s.cap(QStringLiteral("LBLRME")), QString());   // nothing prepared
    EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{7, 8}));
    // Without the unlabelled units the RME is prepared.
    s.GRIDDADOS->clickCell(b, 0);
    s.GRIDDADOS->clickCell(c, 0);
    ui->clear();
    s.BTCONFIRMAR->click();
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(s.state(), QStringLiteral("ENVIAR"));
}

// Walks three steps from marked rows to a prepared RME. What depends on the step comes from the
// table; delivery 2-ELEVADOR and dispatch 1-NORMAL are expected for each of them, so they stand as
// fixed values in the loop.
TEST_F(RmeScreenTest, ANewRmeTakesItsPresetsAndTheMarkedUnitsAsItsItems) {
    struct Case {
        QString step;
        QStringList marked;   // keys of column 7 to mark
        QString type, typeText, route, routeText, destination, destinationText, department;
        QString itemLayout34;   // title of item column 34
        QString lastColumn34;   // column 34 of the last item
        QString quantity;
        bool departmentEnabled;
    };
    // Quantity is the sum over the items, not their number: the three units of CQ05 give 6, and
    // since 240012 alone gives 3 under CQ03, the other two bring 3 between them. The two service
    // units count 1 each, which makes 2.
    const QList<Case> cases = {
        {kToLab, {"240001", "240003"}, "27", "27-ORDEM DE SERVIÇO GAR P/REPARO ", "51", "51-RME-TESSIRONDO-LABORATORIO", "10", "10-LABORATORIO",
         "LABORATORIO DE REPARO", "PRINT", "", "2", false},
        {"CQ05-ENVIAR ESTOQUE AUDITADO P/ESTOQUE", {"240011", "240012", "240014"}, "6", "6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK", "55",
         "55-RME-TESSIRONDO-ESTOQUE", "3", "3-ESTOQUE", "", "Rastro", "SIM", "6", true},
        {"CQ03-ENVIAR ESTOQUE AUDITADO P/EMBALAGEM", {"240012"}, "6", "6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK", "21",
         "21-RME-TESSIRONDO-EMBALAGEM-ESTOQUE", "3", "3-ESTOQUE", "ESTOQUE", "Rastro", "SIM", "3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.toStdString());
        Screen& s = screen();
        // Cancelling drops the RME prepared in the previous pass, so that the presets checked
        // below cannot be leftovers.
        s.BTCANCELAR->click();
        s.CMBSEL->pick(c.step);
        // The keys in the table stand in grid order, because the items are later compared with
        // this same list and are numbered by row, not by the order of the clicks.
        for (const QString& k : c.marked) s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 7, k), 0);
        ui->clear();
        s.BTCONFIRMAR->click();
        ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
        EXPECT_EQ(s.state(), QStringLiteral("ENVIAR"));
        EXPECT_EQ(s.cap(QStringLiteral("LBLRME")), QStringLiteral("Novo"));
        EXPECT_EQ(s.cap(QStringLiteral("LBLIDtRME")), c.type);
        EXPECT_EQ(s.CMBTIPO_RME->Text(), c.typeText);
        EXPECT_EQ(s.cap(QStringLiteral("LBLTIPO_RME")), c.typeText);
        EXPECT_EQ(s.cap(QStringLiteral("LBLIDtPSS")), c.route);
        EXPECT_EQ(s.cap(QStringLiteral("LBLTIPO_PROTOCOLO")), c.routeText);
        EXPECT_EQ(s.cap(QStringLiteral("LBLdPSS")), c.destination);
        EXPECT_EQ(s.CMBDESTINO_PSS->Text(), c.destinationText);
        EXPECT_EQ(s.CMBNOME_DEPTO->Text(), c.department);
        EXPECT_EQ(s.CMBNOME_DEPTO->isEnabled(), c.departmentEnabled);
        EXPECT_EQ(s.cap(QStringLiteral("LBLIDtENTREGA")), QStringLiteral("2"));
        EXPECT_EQ(s.CMBTIPO_ENTREGA->Text(), QStringLiteral("2-ELEVADOR"));
        EXPECT_EQ(s.cap(QStringLiteral("LBLIDtENVIO")), QStringLiteral("1"));
        EXPECT_EQ(s.CMBTIPO_ENVIO->Text(), QStringLiteral("1-NORMAL"));
        EXPECT_EQ(s.cap(QStringLiteral("LBLnENVIO")), QStringLiteral("NOVO"));
        // Only the start is compared, user and day, since the time of day that follows is the
        // moment of the confirmation.
        EXPECT_TRUE(s.cap(QStringLiteral("LBLFC_DT_HR_ENVIO")).startsWith(kUser + QStringLiteral(" - ") + today() + QStringLiteral(" - ")));
        EXPECT_TRUE(s.cap(QStringLiteral("LBLFC_DT_HR_EM_RME")).startsWith(kUser + QStringLiteral(" - ")));
        EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{0, 1, 2, 3}));
        EXPECT_EQ(s.TABGERAL->Tab(), 0);
        EXPECT_TRUE(shown(s.LBLMSG_ENVIO));
        // The items, numbered in the order of the marked rows; both counters.
        const ui::FlexGrid* items = s.GRIDRELDADOS;
        // The local name items hides the helper function items() until the end of the loop body;
        // the call to the helper further down works because it stands outside.
        EXPECT_EQ(items->TextMatrix(0, 0), QStringLiteral("ITEM"));
        EXPECT_EQ(items->TextMatrix(0, 34), c.itemLayout34);
        EXPECT_EQ(column(items, 7), c.marked);
        QStringList numbers;
        for (int i = 1; i <= c.marked.size(); ++i) numbers << QString::number(i);
        EXPECT_EQ(column(items, 0), numbers);
        EXPECT_EQ(items->TextMatrix(items->Rows() - 1, 34), c.lastColumn34);
        EXPECT_EQ(s.LBLITEMS->Caption(), QString::number(c.marked.size()));
        EXPECT_EQ(s.LBLQTDEITEMS->Caption(), c.quantity);
        // Release is offered.
        EXPECT_TRUE(s.BTLIBERAR->isEnabled());
        EXPECT_EQ(s.BTLIBERAR->toolTip(), QStringLiteral("HABILITA VOCE A ENCERRAR O PEDIDO"));
        // The fixture has a method called step, yet step:: still means the namespace, because name
        // lookup before :: ignores functions. The screen hands its content over as a value or a
        // refusal, so ok() is asserted before the value is used.
        const step::Result<RmeStep> taken = s.step();
        ASSERT_TRUE(taken.ok()) << taken.refusal().text.toStdString();
        EXPECT_EQ(taken->items.size(), c.marked.size());
        // Renders the quantity from the step value through its label definition, and so checks
        // that the collected data, not just the label on the screen, add up to the same total.
        EXPECT_EQ(step::shown(taken.value(), *step::row(rmeLabels(), QStringLiteral("LBLQTDEITEMS"))), c.quantity);
    }
    // The service units' item keeps its 52S label; the route names the laboratory.
    Screen& s = screen();
    s.BTCANCELAR->click();
    s.CMBSEL->pick(kToLab);
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 7, QStringLiteral("240001")), 0);
    s.BTCONFIRMAR->click();
    // In the loop the last laboratory item was 240003, with an empty column 34. Marking only
    // 240001 shows that a label, where there is one, is carried over from the unit list.
    EXPECT_EQ(s.GRIDRELDADOS->TextMatrix(1, 34), QStringLiteral("52S-SIGMA-240001"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLcDepto")), QStringLiteral("4"));
    EXPECT_EQ(items(s.CMBNOME_SETOR), (QStringList{"BANCADA MONITOR", "BANCADA NOTEBOOK"}));
    EXPECT_EQ(s.cap(QStringLiteral("LBLEMISSOR_DEPTO_SETOR")), QStringLiteral("Depto .: 14-TESSIRONDO Setor .:8-CQ"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLDESTINO_DEPTO_SETOR")), QStringLiteral("Depto .: 4-LABORATORIO INTERNO"));
    // A sector chosen sets its code; a text the list does not hold sets none.
    s.CMBNOME_SETOR->pick(QStringLiteral("BANCADA NOTEBOOK"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLcSetor")), QStringLiteral("230041"));
    // The code was preset to 1. The text is set directly and the click handler called by hand,
    // which looks it up again; with no match the old code has to go, or the RME would be sent with
    // a kind other than the one shown.
    s.CMBTIPO_ENVIO->setText_(QStringLiteral("ENVIO QUE NAO EXISTE"));
    s.CMBTIPO_ENVIO_Click();
    EXPECT_EQ(s.cap(QStringLiteral("LBLIDtENVIO")), QString());
}

// Opens 240002 first because it has all its stages filled, then 240001, which has fewer, and
// finally a number that does not exist. Anything the display fails to reset therefore remains
// visible and breaks a check.
TEST_F(RmeScreenTest, AnRmeOpensByClickAndByNumberWithEveryTabAndNothingOfThePreviousOne) {
    Screen& s = step(kReceive);
    ASSERT_EQ(ours(s.GRIDDADOS, 0), (QStringList{"240001", "240002"}));
    // The position list is still empty in the queue; opening an RME at a receiving step fills it,
    // as the later check with two entries shows.
    EXPECT_EQ(items(s.CMBPOSICAO_LDP).size(), 0);
    s.GRIDDADOS->clickCell(0, 0);
    EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 0, QStringLiteral("240002")), 2);
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(s.state(), QStringLiteral("CONCLUIR"));
    // A click on a row also puts its number into the number field, so both ways of opening leave
    // the field with the RME shown.
    EXPECT_EQ(s.TXTNUMERO->text(), QStringLiteral("240002"));
    const QString at = kUser + QStringLiteral(" - ") + today() + QStringLiteral(" - ");
    // The times can be given in full here because they come from stored rows: sent at 10:20,
    // received in passage at 10:40 and delivered at 11:05. For a new RME only the start of such a
    // stamp can be compared.
    const QList<std::pair<const char*, QString>> labels = {
        {"LBLRME", "240002"}, {"LBLIDtRME", "6"}, {"LBLTIPO_RME", "6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK"}, {"LBLIDtPSS", "21"},
        {"LBLTIPO_PROTOCOLO", "21-RME-TESSIRONDO-EMBALAGEM-ESTOQUE"}, {"LBLFC_DT_HR_EM_RME", at + "10:20:00"},
        {"LBLFC_DT_HR_ENVIO", at + "10:20:00"}, {"LBLnENVIO", "2"}, {"LBLIDtENTREGA", "2"}, {"LBLIDtENVIO", "1"}, {"LBLdPSS", "3"},
        {"LBLcDepto", "12"}, {"LBLcSetor", "7"}, {"LBLFC_DT_HR_EM_RPP", at + "10:40:00"}, {"LBLSIT_RPP", "1"},
        {"LBLFC_DT_HR_EM_EPP", at + "11:05:00"}, {"LBLSPK", "439"}, {"LBLSTATUS_VANTORIS", "439-RME AGUARDA RECEBIMENTO NA QUALIDADE"},
        {"LBLRSTR_RI", "N"}, {"LBLGAR", "N"},
        // Type 6 names its route.
        {"LBLEMISSOR_DEPTO_SETOR", "Depto .: 14-TESSIRONDO Setor .:8-CQ"}, {"LBLPASSAGEM_DEPTO_SETOR", "Depto .: 19-VIZOR Setor .:11-EMBALAGEM"},
        {"LBLDESTINO_DEPTO_SETOR", "Depto .: 12-ESTOQUE Setor .:7-ESTOQUE"},
    };
    for (const auto& [name, value] : labels) EXPECT_EQ(s.cap(QString::fromLatin1(name)), value) << name;
    EXPECT_EQ(s.CMBTIPO_RME->Text(), QStringLiteral("6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK"));
    // The expected text is read from the table by its code instead of being spelled out, so the
    // check is that code 2 is translated by the right table, whatever that table holds.
    EXPECT_EQ(s.CMBTIPO_ENTREGA->Text(), one(V, QStringLiteral("SELECT TIPO_ENTREGA FROM ztr_protocolo_envio_tipoentrega WHERE IDtENTREGA = 2")).toString());
    EXPECT_EQ(s.CMBTIPO_ENVIO->Text(), one(V, QStringLiteral("SELECT TIPO_ENVIO FROM ztr_protocolo_envio WHERE IDtENVIO = 1")).toString());
    EXPECT_EQ(s.CMBDESTINO_PSS->Text(), QStringLiteral("3-ESTOQUE"));
    EXPECT_EQ(s.CMBNOME_DEPTO->Text(), QStringLiteral("ESTOQUE"));
    EXPECT_EQ(s.CMBNOME_SETOR->Text(), QStringLiteral("ESTOQUE"));
    EXPECT_EQ(s.CMBPOSICAO_RPP->Text(), QStringLiteral("OK-LIBERADO"));
    EXPECT_EQ(s.TXTOBS_ENVIO->text(), QStringLiteral("AUDITADO OK"));
    EXPECT_EQ(s.TXTOBS_RPP->text(), QStringLiteral("RECEBIDO NA EMBALAGEM"));
    EXPECT_EQ(s.TXTOBS_EPP->text(), QStringLiteral("ENTREGUE AO ESTOQUE"));
    // The receiving step's position list on tab 6; tabs 0 to 3, the first three read only.
    EXPECT_EQ(items(s.CMBPOSICAO_LDP), (QStringList{"NÃO CONFORME", "OK-LIBERAR"}));
    EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{0, 1, 2, 3, 6}));
    EXPECT_EQ(s.TABGERAL->Tab(), 0);
    EXPECT_FALSE(s.FRAPRENOTA_RME->isEnabled());
    EXPECT_FALSE(s.FRAENVIO_DETALHE->isEnabled());
    EXPECT_TRUE(s.FRAPRODUTOS->isEnabled());
    EXPECT_TRUE(s.FRASTATUS_VANTORIS->isVisibleTo(&s));
    EXPECT_TRUE(s.BTCANCELAR->isVisibleTo(&s));
    // The items in layout "RME".
    EXPECT_EQ(s.GRIDRELDADOS->Cols(), 19);
    EXPECT_EQ(column(s.GRIDRELDADOS, 7), (QStringList{"240011", "240012"}));
    // Quantities per item, 2 and 3, so this RME carries 5 pieces in two items.
    EXPECT_EQ(column(s.GRIDRELDADOS, 5), (QStringList{"2", "3"}));
    EXPECT_EQ(column(s.GRIDRELDADOS, 6), (QStringList{"IDPROD", "IDPROD"}));
    EXPECT_EQ(s.GRIDRELDADOS->TextMatrix(1, 3), QStringLiteral("MEMORIA DDR4 16GB"));

    // By number: the next RME shows nothing of this one (no passage stages, no type-6 route).
    s.BTCANCELAR->click();
    s.CMBSEL->pick(kReceive);
    typeNumber(s, QStringLiteral("240001"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(s.cap(QStringLiteral("LBLRME")), QStringLiteral("240001"));
    // For 240002 the passage and route labels were filled a moment ago. They have to be emptied
    // explicitly, since 240001 has no values that would overwrite them.
    for (const char* name : {"LBLFC_DT_HR_EM_RPP", "LBLSIT_RPP", "LBLFC_DT_HR_EM_EPP", "LBLEMISSOR_DEPTO_SETOR", "LBLPASSAGEM_DEPTO_SETOR",
                             "LBLDESTINO_DEPTO_SETOR", "LBLSITITEM"})
        EXPECT_EQ(s.cap(QString::fromLatin1(name)), QString()) << name;
    EXPECT_EQ(s.CMBPOSICAO_RPP->Text(), QString());
    EXPECT_EQ(s.TXTOBS_RPP->text(), QString());
    EXPECT_EQ(s.cap(QStringLiteral("LBLGAR")), QStringLiteral("S"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLTIPO_PROTOCOLO")), QStringLiteral("24-RME-CTRLE DE PRODUÇÃO-TESSIRONDO"));
    EXPECT_EQ(column(s.GRIDRELDADOS, 7), (QStringList{"240006", "240007"}));
    EXPECT_EQ(s.GRIDRELDADOS->TextMatrix(1, 16), QStringLiteral("SIGMA SERVIÇOS DE TECNOLOGIA LTDA"));

    // An RME the display does not find leaves nothing of the one shown.
    s.setCap(QStringLiteral("LBLRME"), QStringLiteral("249999"));
    s.MOSTRAR_DADOS();
    for (const char* name : {"LBLIDtRME", "LBLTIPO_RME", "LBLTIPO_PROTOCOLO", "LBLFC_DT_HR_ENVIO", "LBLdPSS", "LBLSPK", "LBLSTATUS_VANTORIS", "LBLGAR"})
        EXPECT_EQ(s.cap(QString::fromLatin1(name)), QString()) << name;
    EXPECT_EQ(s.CMBDESTINO_PSS->Text(), QString());
    EXPECT_EQ(s.TXTOBS_ENVIO->text(), QString());
    // Only the header row is left, so the items of the previous RME are gone too.
    EXPECT_EQ(s.GRIDRELDADOS->Rows(), 1);
}

TEST_F(RmeScreenTest, ANumberThatNamesNoActiveRmeOpensNothing) {
    // The row of 240002 stays in the table and only its register state changes from E to X, so the
    // lookup has to test the state and not just the existence of the number.
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SIT_REG = 'X' WHERE RME = 240002"));
    // Five ways to miss: a deactivated RME, an unused number, digits with a letter, a number
    // beyond the 32-bit limit of 2147483647, and text with quotes. All end in the same message and
    // leave the list in place.
    for (const QString& typed : {QStringLiteral("240002"), QStringLiteral("249999"), QStringLiteral("12A"), QStringLiteral("99999999999"),
                                 QStringLiteral("1' OR '1'='1")}) {
        SCOPED_TRACE(typed.toStdString());
        Screen& s = screen();
        s.BTCANCELAR->click();
        s.CMBSEL->pick(kReceive);
        ui->clear();
        typeNumber(s, typed);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(why(), kNotFound);
        EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 0), QStringLiteral("RME"));   // the queue stays
        EXPECT_FALSE(s.FRASTATUS_VANTORIS->isVisibleTo(&s));
    }
    // An empty number is refused without a word.
    Screen& s = screen();
    ui->clear();
    typeNumber(s, QString());
    EXPECT_TRUE(ui->messages.isEmpty());
    // With no message to look at, the recorded result is the only sign that the empty number was
    // refused and not simply ignored.
    EXPECT_TRUE(s.lastCheck().refused());
    EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
}

TEST_F(RmeScreenTest, TheDetailModeGoesToItsStepAndOpensAnyRme) {
    Screen& s = screen();
    // The button on the start screen switches to the detail mode and goes on to its only step by
    // itself. No entry is picked here, yet the step text and the state INFORMAR are already there.
    s.BTCSTAR_RME->click();
    EXPECT_EQ(s.LBLPRC->Caption(), QStringLiteral("97902"));
    EXPECT_EQ(s.LBLPKE->Caption(), QStringLiteral("5310"));
    EXPECT_EQ(s.CMBSEL->Text(), QStringLiteral("DT01-DETALHAR RME"));
    EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
    // The detail step offers no list, only the tab for the number, so typing is the way in.
    EXPECT_EQ(visibleTabs(s.TABGERAL), QList<int>{8});
    EXPECT_EQ(s.TABGERAL->Tab(), 8);
    typeNumber(s, QStringLiteral("240003"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(s.state(), QStringLiteral("CONCLUIR"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLTIPO_RME")), QStringLiteral("27-ORDEM DE SERVIÇO GAR P/REPARO "));
    // The detail mode accepts an RME whatever its status: 240003 opens here at 289, while the
    // receiving step of production control refuses the same RME for that status.
    EXPECT_EQ(s.cap(QStringLiteral("LBLSTATUS_VANTORIS")), QStringLiteral("289-AGUARDANDO EMBALAGEM"));
    // No tab for recording a stage is added, unlike at the receiving steps, where tab 5 or 6 joins
    // the first four.
    EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(column(s.GRIDRELDADOS, 7), QStringList{"240005"});
    // The product picker leaves the screen's own title as the caller context: the mode stays.
    g::CONTEXTO_CHAMADOR = QStringLiteral("VIZOR-RME");
    s.BTCANCELAR->click();
    EXPECT_EQ(s.LBLPRC->Caption(), QStringLiteral("97902"));
    EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
}

TEST_F(RmeScreenTest, TheReversalModeTakesEffectAtTheNextStartAndCaptionsItsTab) {
    Screen& s = step(kReceive);
    // The answer to the popup menu is set in advance, because the menu opens and waits for its
    // choice within Form_MouseUp().
    ui->pickMenu(QStringLiteral("ESTORNAR"));
    s.Form_MouseUp(Qt::RightButton);
    ASSERT_EQ(ui->menus.size(), 1);
    EXPECT_EQ(ui->menus.first(), (QStringList{"ESTORNAR", "MANUTENÇÃO", "REIMPRIMIR"}));
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("ESTORNAR"));
    EXPECT_EQ(s.LBLPRC->Caption(), QStringLiteral("97605"));   // not before the next start
    // Cancelling restarts the screen, and only the start reads the caller context. Until then the
    // screen keeps working in the mode it was opened in.
    s.BTCANCELAR->click();
    EXPECT_EQ(s.LBLPRC->Caption(), QStringLiteral("97699"));
    EXPECT_EQ(s.LBLENTRFORM->Caption(), QStringLiteral("ESTORNAR"));
    EXPECT_EQ(items(s.CMBSEL), QStringList{"ES01-ESTORNAR RME"});
    s.CMBSEL->pick(QStringLiteral("ES01-ESTORNAR RME"));
    EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{7, 8}));
    typeNumber(s, QStringLiteral("240003"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(s.TABGERAL->TabCaption(7), QStringLiteral("Estornar"));
    // Tab 7 serves two purposes: before the RME is open it shows the result list, afterwards the
    // reversal frame under another caption. The two frames must swap, so one is checked as shown
    // and the other as hidden.
    EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{0, 1, 2, 3, 7}));
    EXPECT_TRUE(shown(s.FRAESTORNAR));
    EXPECT_FALSE(shown(s.FRARESULTADO));
    EXPECT_EQ(items(s.CMBJUSTIFICATIVA), (QStringList{"RME EMITIDO POR ENGANO", "UNIDADE ERRADA NO RME"}));
    s.CMBJUSTIFICATIVA->pick(QStringLiteral("UNIDADE ERRADA NO RME"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLCES")), QStringLiteral("2"));
    // Choosing a reason is not enough: the reversal button appears only while the confirmation box
    // is ticked, and unticking hides it again.
    EXPECT_FALSE(s.BTESTORNAR->isVisibleTo(&s));
    s.CHKESTORNO->click();
    EXPECT_TRUE(s.BTESTORNAR->isVisibleTo(&s));
    EXPECT_TRUE(s.BTESTORNAR->isEnabled());
    s.CHKESTORNO->click();
    EXPECT_FALSE(s.BTESTORNAR->isVisibleTo(&s));
    // The next start shows the work queue under its own caption again.
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    s.BTCANCELAR->click();
    // The caption was changed for the reversal, so the start has to restore it; otherwise the work
    // queue would stand under Estornar.
    EXPECT_EQ(s.TABGERAL->TabCaption(7), QStringLiteral("Resultado"));
    EXPECT_FALSE(s.CHKESTORNO->Value());
}

// Steps of the other departments, reached through their caller contexts.
const char* kDepartmentSteps =
    "INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES"
    " (206, 'GP01-RECEBER RME NO CTRL PRODUÇÃO', 97601, 'E'), (207, 'GP02-ENVIAR P/EXPEDIÇÃO', 97601, 'E'),"
    " (208, 'GP03-ENVIAR P/ESTOQUE', 97601, 'E'), (209, 'GP04-ENVIAR P/LABORATORIO', 97601, 'E'),"
    " (210, 'GP05-ENVIAR P/TESSIRONDO', 97601, 'E'), (211, 'GP06-ENVIAR P/FERRAMENTARIA', 97601, 'E'),"
    " (213, 'EB11-RECEBER RME NA EMBALAGEM', 97602, 'E'), (214, 'EB12-LIBERAR RME DA EMBALAGEM', 97602, 'E'),"
    " (217, 'EX01-RECEBER MATERIAL P/EXPEDIÇÃO', 97603, 'E'), (225, 'LB01-RECEBER RME NO LABORATORIO', 97606, 'E')";

// Each button is a shortcut to a step: it sets the step number and loads the units without a pick
// in CMBSEL. The steps are inserted before the screen first opens, so that its start finds them.
TEST_F(RmeScreenTest, ProductionControlsButtonsChooseTheirSteps) {
    sql(QStringLiteral("VANTORIS_DOC"), QString::fromUtf8(kDepartmentSteps));
    g::CONTEXTO_CHAMADOR = QStringLiteral("CTRLE PRODUCAO");
    Screen& s = screen();
    ASSERT_EQ(s.LBLPRC->Caption(), QStringLiteral("97601"));
    QStringList shown;
    // Collected in the order of departmentButtons, so the comparison fixes the order as well as
    // the choice. The local list shown hides the helper of that name within this test.
    for (ui::CommandButton* b : s.departmentButtons)
        if (b->isVisibleTo(&s)) shown << b->objectName();
    EXPECT_EQ(shown, (QStringList{"BTEXPEDICAO", "BTESTOQUE", "BTLABORATORIO", "BTVELDO", "BTFERRAMENTARIA"}));
    // BTGARVO is not among the five visible buttons, yet it leads to a step too, the same 209 as
    // BTLABORATORIO. The table therefore has six buttons for five steps.
    const QList<std::pair<const char*, const char*>> buttons = {
        {"BTEXPEDICAO", "207"}, {"BTESTOQUE", "208"}, {"BTLABORATORIO", "209"}, {"BTGARVO", "209"}, {"BTVELDO", "210"}, {"BTFERRAMENTARIA", "211"}};
    for (const auto& [name, step] : buttons) {
        SCOPED_TRACE(name);
        s.BTCANCELAR->click();
        ui->clear();
        s.button(QString::fromLatin1(name))->click();
        EXPECT_EQ(s.LBLPKE->Caption(), QString::fromLatin1(step));
        EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 0), QStringLiteral("SEL"));   // the units of the step
    }
    // Belongs to the last pass of the loop: the step behind BTFERRAMENTARIA, 211, presets type 20.
    EXPECT_EQ(s.cap(QStringLiteral("LBLIDtRME")), QStringLiteral("20"));
    // Under another department a button only takes again the step shown, and nothing while none is.
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    s.BTCANCELAR->click();
    s.departmentButtons.first()->click();
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
    s.CMBSEL->pick(kReceive);
    // The button leads nowhere of its own in this context, but it takes the chosen step again, so
    // 5950 stays in place instead of being lost.
    s.departmentButtons.first()->click();
    EXPECT_EQ(s.LBLPKE->Caption(), QStringLiteral("5950"));
    EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
}

TEST_F(RmeScreenTest, EachReceivingDepartmentShowsTheStageItRecordsAndChecksIt) {
    sql(QStringLiteral("VANTORIS_DOC"), QString::fromUtf8(kDepartmentSteps));
    // Moves two demo RMEs to the statuses the packing and dispatch steps wait for, 451 and 497,
    // and adds 240009 with status 350 and one item for production control. Without this the steps
    // would not list or accept them.
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 451 WHERE RME = 240001; UPDATE VIZOR_RME SET SPK = 497 WHERE RME = 240002;"
                          "INSERT INTO VIZOR_RME (RME, IDtRME, QTDE, SPK, CUS, DT_EM, HR_EM, SIT_REG) VALUES (240009, 2, 1, 350, 1, CURDATE(), '12:00:00', 'E');"
                          "INSERT INTO VIZOR_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, SIT_REG) VALUES (240009, 1, 'OS', 240004, 1, 'E')"));
    // An empty passageTabs means the inner tabs are not checked. An empty required means that the
    // step check must let the RME pass without a message.
    struct Case {
        const char *context, *step, *rme;
        bool byClick;
        QList<int> tabs, passageTabs;
        QString required;                 // the field the step check asks for first
    };
    // The tabs show which stage a step records: 5 for the passage, 6 for the recipient, and both
    // for EX01. The same RME 240002 serves EB12 and EX01, since nothing is saved between the
    // passes.
    const QList<Case> cases = {
        {"EMBALAGEM", "EB11-RECEBER RME NA EMBALAGEM", "240001", true, {0, 1, 2, 3, 5}, {0}, "Posição do Recebimento do Material"},
        {"EMBALAGEM", "EB12-LIBERAR RME DA EMBALAGEM", "240002", true, {0, 1, 2, 3, 5}, {0, 1}, ""},
        {"EXPEDICAO", "EX01-RECEBER MATERIAL P/EXPEDIÇÃO", "240002", false, {0, 1, 2, 3, 5, 6}, {0, 1}, "Situação da Recusa"},
        {"LABORATORIO", "LB01-RECEBER RME NO LABORATORIO", "240003", true, {0, 1, 2, 3, 6}, {}, "Posição do Destinatario"},
        {"CTRLE PRODUCAO", "GP01-RECEBER RME NO CTRL PRODUÇÃO", "240009", true, {0, 1, 2, 3, 6}, {}, "Posição do Destinatario"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.step);
        g::CONTEXTO_CHAMADOR = QString::fromLatin1(c.context);
        Screen& s = screen();
        s.BTCANCELAR->click();
        s.CMBSEL->pick(QString::fromUtf8(c.step));
        ui->clear();
        if (c.byClick) {
            // The row is asserted to be above 0, because a missing RME would turn into a click on
            // the header and fail later with a less helpful message.
            const int row = rowOf(s.GRIDDADOS, 0, QString::fromLatin1(c.rme));
            ASSERT_GT(row, 0);
            s.GRIDDADOS->clickCell(row, 0);
        } else {
            typeNumber(s, QString::fromLatin1(c.rme));
        }
        ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
        ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR"));
        EXPECT_EQ(s.cap(QStringLiteral("LBLRME")), QString::fromLatin1(c.rme));
        EXPECT_EQ(visibleTabs(s.TABGERAL), c.tabs);
        if (!c.passageTabs.isEmpty()) EXPECT_EQ(visibleTabs(s.TABPASSAGEM), c.passageTabs);
        ui->clear();
        SCOPED_TRACE(("step " + s.LBLPKE->Caption() + " recusa " + s.CMBRECUSA->Text()).toStdString());
        // Runs the step check directly on the freshly opened RME, with no field filled in. The
        // first field it asks for is thus the first one this stage requires.
        s.CONSISTE();
        if (c.required.isEmpty()) {
            EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
            EXPECT_TRUE(s.lastCheck().admitted());
        } else {
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_TRUE(why().contains(c.required)) << why().toStdString();
            EXPECT_TRUE(s.lastCheck().refused());
        }
        s.BtSair->click();
    }
    // The gate refuses an RME whose status the step does not wait for; the queue stays.
    g::CONTEXTO_CHAMADOR = QStringLiteral("CTRLE PRODUCAO");
    Screen& s = screen();
    s.CMBSEL->pick(QStringLiteral("GP01-RECEBER RME NO CTRL PRODUÇÃO"));
    ui->clear();
    typeNumber(s, QStringLiteral("240003"));
    ASSERT_EQ(ui->messages.size(), 1);
    // The refusal names the status the RME is in, so the user can see which stage it is waiting
    // for.
    EXPECT_TRUE(why().contains(QStringLiteral("289-AGUARDANDO EMBALAGEM"))) << why().toStdString();
    EXPECT_EQ(s.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 0), QStringLiteral("RME"));
}

// The position chosen in the passage stage decides between two exits: release, or the refusal tab
// with its own button. Only one exit is open at a time, and going back to the first position has
// to undo the other.
TEST_F(RmeScreenTest, APassagePositionReleasesOrOpensTheRefusal) {
    sql(QStringLiteral("VANTORIS_DOC"), QString::fromUtf8(kDepartmentSteps));
    // Status 451 is what puts 240001 on the list of this receiving step.
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 451 WHERE RME = 240001"));
    g::CONTEXTO_CHAMADOR = QStringLiteral("EMBALAGEM");
    Screen& s = screen();
    s.CMBSEL->pick(QStringLiteral("EB11-RECEBER RME NA EMBALAGEM"));
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 0, QStringLiteral("240001")), 0);
    ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR"));
    EXPECT_TRUE(s.FRAPRENOTA_PASSAGEM->isEnabled());
    // The stamp is filled as soon as the RME opens, before a position is chosen.
    EXPECT_TRUE(s.cap(QStringLiteral("LBLFC_DT_HR_EM_RPP")).startsWith(kUser + QStringLiteral(" - ") + today()));
    // Code 2 opens tab 4 and moves to it at once, stamps the refusal with the user and takes the
    // release button away, so material marked as not conforming cannot be released.
    s.CMBPOSICAO_RPP->pick(QStringLiteral("NÃO CONFORME"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLSIT_RPP")), QStringLiteral("2"));
    EXPECT_TRUE(s.TABGERAL->TabVisible(4));
    EXPECT_EQ(s.TABGERAL->Tab(), 4);
    EXPECT_FALSE(s.BTLIBERAR->isVisibleTo(&s));
    EXPECT_TRUE(s.cap(QStringLiteral("LBLFC_DT_HR_RNCP")).startsWith(kUser));
    // Guards the next line, which takes the first entry, whatever its text. Choosing a reason sets
    // its code and brings up the refuse button.
    ASSERT_GT(s.CMBRECUSA->ListCount(), 0);
    s.CMBRECUSA->pick(s.CMBRECUSA->List(0));
    EXPECT_FALSE(s.cap(QStringLiteral("LBLsRNCP")).isEmpty());
    EXPECT_TRUE(s.BTRECUSAR->isVisibleTo(&s));
    EXPECT_TRUE(s.BTRECUSAR->isEnabled());
    s.CMBPOSICAO_RPP->pick(QStringLiteral("OK-LIBERADO"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLSIT_RPP")), QStringLiteral("1"));
    EXPECT_FALSE(s.TABGERAL->TabVisible(4));
    EXPECT_TRUE(s.BTLIBERAR->isVisibleTo(&s));
}

// Fills in one missing choice after another and runs the check again each time. It stops at the
// first gap, so each message also tells the order in which the fields are examined.
TEST_F(RmeScreenTest, TheSendingCheckAsksForEachDispatchChoiceInTurn) {
    sql(V, QStringLiteral("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, cSetor, cDepto, NOME_SETOR) VALUES (240049, 240049, 4, 'TODOS')"));
    Screen& s = step(kToLab);
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 7, QStringLiteral("240001")), 0);
    s.BTCONFIRMAR->click();
    ASSERT_EQ(s.state(), QStringLiteral("ENVIAR"));
    // A prepared RME is in state ENVIAR, so the lambda sets CONCLUIR before it runs the check. It
    // returns the message, or an empty string when the check had nothing to ask.
    auto check = [&] {
        ui->clear();
        s.setState(QStringLiteral("CONCLUIR"));
        s.CONSISTE();
        return ui->messages.isEmpty() ? QString() : why();
    };
    EXPECT_TRUE(check().contains(QStringLiteral("Setor do Departamento")));
    // The check also moves to the tab that holds the missing field, here tab 1.
    EXPECT_EQ(s.TABGERAL->Tab(), 1);
    s.CMBNOME_SETOR->pick(QStringLiteral("TODOS"));
    EXPECT_EQ(check(), QStringLiteral("POR FAVOR SELECIONE UM DEPTO,SE  DESEJA ENVIAR"));
    s.CMBNOME_SETOR->pick(QStringLiteral("BANCADA NOTEBOOK"));
    EXPECT_EQ(check(), QString());
    EXPECT_TRUE(s.lastCheck().admitted());
    // A dispatch kind the list does not hold has no code: asked for again.
    s.CMBTIPO_ENVIO->setText_(QStringLiteral("OUTRO"));
    s.CMBTIPO_ENVIO_Click();
    EXPECT_TRUE(check().contains(QStringLiteral("Tipo de Envio")));
    // No type at all comes first.
    s.setCap(QStringLiteral("LBLIDtRME"), QString());
    // The dispatch kind is still missing from the step before, and still the type is asked for,
    // which shows that it is examined earlier.
    EXPECT_TRUE(check().contains(QStringLiteral("Tipo de RME")));
}


// An opened RME offers "Reimprimir" on the reprint steps only; the start offers the detail and
// no "Cancelar", and takes the reprint away again.
TEST_F(RmeScreenTest, OnlyTheReprintStepsOfferReimprimirOnAnOpenedRme) {
    Screen& s = screen();
    // Step numbers and whether they offer the reprint. The packing step 213, the receiving step
    // 5950 and an empty number stand for the cases that do not.
    const struct {
        const char* pke;
        bool reprint;
    } cases[] = {{"9415", true}, {"9416", true}, {"9417", true}, {"9430", true}, {"213", false}, {"5950", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pke);
        // The step number and state are set by hand and the button logic is called directly, so no
        // RME or step row is needed in the database.
        s.LBLPKE->setCaption(QString::fromLatin1(c.pke));
        s.setState(QStringLiteral("SEL"));
        s.MOSTRAR_BOTOES();
        EXPECT_EQ(s.BTREIMPRIMIR->isVisibleTo(&s), c.reprint);
        EXPECT_TRUE(s.BTCANCELAR->isVisibleTo(&s));
        EXPECT_TRUE(s.BtSair->isVisibleTo(&s));
        EXPECT_FALSE(s.BTCSTAR_RME->isVisibleTo(&s));
        // An opened RME has no help line of its own: no empty band stands under it.
        s.MOSTRAR_OBJETOS();
        EXPECT_FALSE(s.LBLAJUDA->isVisibleTo(&s));
    }
    // At the start the two buttons trade places: cancel has nothing to cancel and disappears, and
    // the way into the detail mode comes back.
    s.setState(QStringLiteral("INICIAR"));
    s.MOSTRAR_BOTOES();
    EXPECT_FALSE(s.BTREIMPRIMIR->isVisibleTo(&s));
    EXPECT_FALSE(s.BTCANCELAR->isVisibleTo(&s));
    EXPECT_TRUE(s.BTCSTAR_RME->isVisibleTo(&s));
}

} // namespace
