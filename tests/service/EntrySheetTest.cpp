// The entry sheet, walked through its screen on the demo orders: the queue, the lookup by each
// key kind, the display of an IBM, an ordinary and a party-43 order, the correction under step
// 486 with and without an entry sheet, the refusals that write nothing, and two workstations
// giving one serial. The checklist, label and photo rules are tables of cases.
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "service/fichaentrada/EntrySheetRules.h"
#include "service/fichaentrada/ZIVEZUVA_FRMCSTA_FICHAENTRADA.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/StepResult.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <atomic>
#include <mutex>
#include <thread>

using namespace testing_support;

namespace {

using Sheet = ZIVEZUVA_FRMCSTA_FICHAENTRADA;
// Schema name handed to the query helpers and to ConnectionScope, so checks and worker threads
// read the same database.
const QString V = QStringLiteral("VANTORIS");
// Picking this entry puts 486 in LBLPKE, the step whose queue rows the grid then lists.
const QString kStep = QStringLiteral("FE-CORRIGIR A FICHA DE ENTRADA DA OS");

// Counts from the scripted clock, not the machine's, so ages and delivery dates stay exact on
// whatever day the test runs. Written as the screen shows dates; checks on stored columns use the
// ISO form instead.
QString day(int offset) { return ui::ScriptedUi::today().addDays(offset).toString(QStringLiteral("dd/MM/yyyy")); }

// The helpers form a ladder, each standing on the one before: open, stepChosen, lookUp, shown,
// correcting. They return the same registered form each time, so what one lookup leaves behind is
// what the next one meets; a test must cancel or save before climbing again.
class EntrySheetTest : public ScreenTest {
protected:
    Sheet& open() { return *ui::Forms::byNameAs<Sheet>(Sheet::registeredName()); }
    // Leaves the screen in INFORMAR, ready for a key. The step combo is disabled after the pick,
    // so calling this twice needs a BTCANCELAR or a completed save in between.
    Sheet& stepChosen() {
        Sheet& f = open();
        f.CMBSEL->pick(kStep);
        return f;
    }
    // The kind is a pointer to member so that a table of cases can name a button before a form
    // exists. It is clicked before typing because the key filter depends on the kind, and the
    // carriage return at the end of the key starts the search.
    Sheet& lookUp(ui::OptionButton* Sheet::*kind, const QString& key) {
        Sheet& f = stepChosen();
        (f.*kind)->click();
        ui::sendKeys(f.TXTNUMERO, key + QStringLiteral("\r"));
        return f;
    }
    // Expects a lookup without messages. It looks at what has been collected so far, so a message
    // left over from an earlier step must be removed with ui->clear() first, or this fails for the
    // wrong reason.
    Sheet& shown(const QString& order) {
        Sheet& f = lookUp(&Sheet::OPTOS, order);
        EXPECT_EQ(lastMessage(), QString()) << order.toStdString();
        EXPECT_EQ(f.LBLOS->Caption(), order);
        return f;
    }
    // ALTERAR holds right after the click; a refused save moves the state on to ENCERRAR, which
    // the refusal tests check for themselves.
    Sheet& correcting(const QString& order) {
        Sheet& f = shown(order);
        f.BtAlterar->click();
        EXPECT_EQ(f.state(), QStringLiteral("ALTERAR"));
        return f;
    }
    // An empty string stands for no message at all, which is why tests compare with QString() to
    // say that nothing was shown.
    QString lastMessage() const { return ui->messages.empty() ? QString() : ui->last().text; }
    // Reads one column per query and turns a database null into the text <null>, so an expected
    // list can tell a column never filled from one holding an empty text. The condition should
    // match a single row.
    QStringList row(const QString& table, const QStringList& cols, const QString& where) {
        QStringList out;
        for (const QString& c : cols)
            out << one(V, QStringLiteral("SELECT COALESCE(%1, '<null>') FROM %2 WHERE %3").arg(c, table, where)).toString();
        return out;
    }
    // Every row the correction may touch, as text: compared before and after a refusal.
    QString snapshot() {
        QStringList out;
        // ORDER BY inside each GROUP_CONCAT makes equal data give equal text. Orders are limited
        // to 200001 to 200005, but the two sheet tables are read whole, so a sheet inserted by
        // mistake changes the result as much as an edited one.
        for (const char* q : {"SELECT GROUP_CONCAT(NR_OS, ':', COALESCE(SERIE_PECA, ''), ':', SIT_REG ORDER BY NR_OS) FROM OS WHERE NR_OS BETWEEN 200001 AND 200005",
                              "SELECT GROUP_CONCAT(NR_OS, ':', COALESCE(SERIE_PECA, '') ORDER BY ID) FROM FISCAL_LFRELRETORNO WHERE NR_OS BETWEEN 200001 AND 200005",
                              "SELECT GROUP_CONCAT(CONCAT_WS(':', NRFE, NR_OS, OBS_FENTRADA, TP_SERV, DT_PASV, CDEF, FILIAL_CLI, CLIENTE_CLI, ME1) ORDER BY NRFE) FROM OS_FICHAENTRADA",
                              "SELECT GROUP_CONCAT(CONCAT_WS(':', NRFE, IBM_52S, CDI_REF, CDI_FIL, CDI_RECPCAO, BOD) ORDER BY NRFE) FROM OS_FICHAENTRADA_IBM"})
            out << one(V, QString::fromLatin1(q)).toString();
        return out.join(QLatin1Char('|'));
    }
    // Returns the visible indexes rather than a count, so one comparison proves both which tabs
    // are shown and which are hidden.
    static QList<int> tabs(ui::TabStrip* t) {
        QList<int> out;
        for (int i = 0; i < t->Tabs(); ++i)
            if (t->TabVisible(i)) out << i;
        return out;
    }
    // The class-7 accessory answers of a notebook, all given.
    static void answerAll(Sheet& f) {
        // isVisibleTo asks whether the combo would show if its frame did, which works although the
        // form is never put on the screen here. Combos hidden for the order's product class stay
        // empty.
        for (ui::ComboBox* c : f.CMBE)
            if (c->isVisibleTo(f.FRAENTRADA)) c->setText_(QStringLiteral("SIM"));
    }
};

TEST_F(EntrySheetTest, OpensOnAnEmptyQueueAndAStepListsTheUsersQueue) {
    const QString before = g::FORMULARIO_ATUAL;
    Sheet& f = open();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_TRUE(f.LBLOS->Caption().isEmpty());
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("CSTA FICHA ENTRADA OS"));
    // Opening the sheet must leave the global current form name alone, although the sheet fills
    // its own caption label.
    EXPECT_EQ(g::FORMULARIO_ATUAL, before);
    EXPECT_EQ(f.TABGERAL->Tab(), 3);
    EXPECT_EQ(tabs(f.TABGERAL), QList<int>{3});
    // The header counts as a row, so 1 means an empty queue and the 4 expected further down means
    // three orders.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(f.GRIDDADOS->Cols(), 10);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 9), QStringLiteral("STATUS DO PROCESSO VANTORIS"));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_TRUE(f.BtSair->isVisibleTo(&f));
    EXPECT_FALSE(f.BtAlterar->isVisibleTo(&f));
    EXPECT_FALSE(f.BTSALVAR->isVisibleTo(&f));
    EXPECT_TRUE(ui->messages.empty());

    // An empty pick is no choice: the screen stays in SEL instead of listing a queue for no step.
    f.CMBSEL->pick(QString());
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));

    // Another user's row, another step's and another kind's are not listed.
    sql(V, QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, PKE, CUS, SIT_REG) VALUES ('OS', 200004, 486, 2, 'E'),"
                          " ('OS', 200004, 487, 1, 'E'), ('RMR', 200004, 486, 1, 'E')"));
    // The three inserted rows each miss on one column: CUS 2, PKE 487 or CTRL RMR. All name order
    // 200004, so a filter that dropped one condition would lift the grid above four rows.
    f.CMBSEL->pick(kStep);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("486"));
    EXPECT_FALSE(f.CMBSEL->isEnabled());
    EXPECT_EQ(tabs(f.TABGERAL), (QList<int>{3, 4}));
    EXPECT_EQ(f.TABGERAL->Tab(), 4);
    // The internal control number is the key kind preselected on entering INFORMAR; tests that
    // type without clicking a kind rely on it.
    EXPECT_EQ(f.LBLCTRL->Caption(), QStringLiteral("CTRLI"));
    EXPECT_EQ(f.LBLMOSTRAOS->Caption(), QStringLiteral("CONTROLE INTERNO"));
    ASSERT_EQ(f.GRIDDADOS->Rows(), 4);
    // One cell per grid column. The ninth joins the invoice number, padded to nine digits, with
    // its date: 200101 becomes 000200101, then a dash and the day a week ago.
    const QStringList line = {QStringLiteral("200001"), QStringLiteral("PN-NB200"), QStringLiteral("NOTEBOOK NB-200"), QStringLiteral("P200001"),
                              QStringLiteral("SN-200001"), QStringLiteral("TESTE DA QUALIDADE"), QStringLiteral("CONFERIR A ETIQUETA 52S"),
                              QStringLiteral("IBM DEMONSTRACAO DO BRASIL LTDA"), QStringLiteral("000200101-") + day(-7),
                              QStringLiteral("400-AGUARDANDO CONTROLE DE QUALIDADE")};
    for (int c = 0; c < line.size(); ++c) EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, c), line[c]) << c;
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(2, 0), QStringLiteral("200002"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(3, 0), QStringLiteral("200003"));
}

TEST_F(EntrySheetTest, TheQueueListsInactiveRowsAndLeavesUnknownValuesEmpty) {
    // An inactive row of the user and step still shows; an order without an entry document and a
    // status without catalogue text show empty cells; one line per row whatever the joins hold.
    sql(V, QStringLiteral("UPDATE FLUXO_TRABALHO SET SIT_REG = 'F', SPK = 12345 WHERE NR_CTRL = 200002 AND PKE = 486;"
                          "DELETE FROM FISCAL_ARQLF_ARQENTRADA WHERE RMR = 200002;"
                          "INSERT INTO FISCAL_ARQLF_ARQENTRADA (NR_FISCAL, RMR, SIT_REG) VALUES (200004, 200001, 'E');"
                          "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (200001, 'PN-NB200-B', 61, 'E')"));
    Sheet& f = stepChosen();
    // Order 200001 now has two entry documents and two customer part numbers. A plain join would
    // list it several times and push the count past the header and three orders.
    ASSERT_EQ(f.GRIDDADOS->Rows(), 4);
    // With two candidates for each cell, the part number and invoice the order had before must
    // still be the ones shown, not the rows just added.
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 1), QStringLiteral("PN-NB200"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 8), QStringLiteral("000200101-") + day(-7));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(2, 0), QStringLiteral("200002"));
    EXPECT_TRUE(f.GRIDDADOS->TextMatrix(2, 8).isEmpty());
    // Status 12345 was written to the row and has no catalogue text, so the cell is empty instead
    // of showing a bare number.
    EXPECT_TRUE(f.GRIDDADOS->TextMatrix(2, 9).isEmpty());
    // The customer name disappears together with the deleted entry document, yet the order keeps
    // its line in the queue.
    EXPECT_TRUE(f.GRIDDADOS->TextMatrix(2, 7).isEmpty());
}

TEST_F(EntrySheetTest, EachKeyKindFindsTheOrderAndOffersTheCorrection) {
    // The control number appears twice because it is accepted both bare and with its leading P;
    // both forms must reach order 200001.
    const struct {
        ui::OptionButton* Sheet::*kind;
        const char* key;
        const char* control;
    } cases[] = {
        {&Sheet::OPTOS, "200001", "OS"}, {&Sheet::OPTSERIE, "SN-200001", "SERIE"},
        {&Sheet::OPTCTRLI, "200001", "CTRLI"}, {&Sheet::OPTCTRLI, "P200001", "CTRLI"},
    };
    for (const auto& c : cases) {
        ui->clear();
        Sheet& f = lookUp(c.kind, QString::fromLatin1(c.key));
        EXPECT_EQ(lastMessage(), QString()) << c.key;
        EXPECT_EQ(f.LBLCTRL->Caption(), QString::fromLatin1(c.control));
        EXPECT_EQ(f.LBLOS->Caption(), QStringLiteral("200001")) << c.key;
        // SEL is also the state with nothing loaded, so the state alone does not tell whether an
        // order is shown; LBLOS does.
        EXPECT_EQ(f.state(), QStringLiteral("SEL"));
        // The queue and lookup tabs give way to the order's. Tab 2 belongs to the product photo,
        // so an order without one, such as 200002, shows tabs 0 and 1.
        EXPECT_EQ(tabs(f.TABGERAL), (QList<int>{0, 1, 2}));
        EXPECT_EQ(f.TABGERAL->Tab(), 0);
        EXPECT_TRUE(f.BtAlterar->isVisibleTo(&f));
        EXPECT_FALSE(f.FRAFICHAENTRADA->isEnabled());
        // Brings the step combo back; without it the next pass could not choose the step again.
        f.BTCANCELAR->click();
        EXPECT_EQ(f.state(), QStringLiteral("SEL"));
        EXPECT_TRUE(f.LBLOS->Caption().isEmpty());
    }
    // An unknown key: the gate's message, the lookup stays.
    Sheet& f = lookUp(&Sheet::OPTOS, QStringLiteral("209999"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA")));
    EXPECT_TRUE(f.LBLOS->Caption().isEmpty());
    // A failed lookup leaves the queue and key tabs in place, so the user can type another key
    // without choosing the step again.
    EXPECT_EQ(tabs(f.TABGERAL), (QList<int>{3, 4}));
}

TEST_F(EntrySheetTest, TheKeyBoxFiltersByKindAndRefusesAnEmptyOrBareKey) {
    // The keys go through the box one by one and no carriage return follows, so these cases test
    // the filter without a search. The control number keeps one P, so PP12 leaves P12. The order
    // number keeps digits, so P12a.,3 leaves 123. The serial is put in upper case and loses its P,
    // while quotes and accented letters pass.
    const struct {
        ui::OptionButton* Sheet::*kind;
        const char* typed;
        const char* kept;
    } cases[] = {
        {&Sheet::OPTCTRLI, "P123456", "P123456"}, {&Sheet::OPTCTRLI, "PP12", "P12"},
        {&Sheet::OPTOS, "P12a.,3", "123"},        {&Sheet::OPTSERIE, "ab-P9", "AB-9"}, {&Sheet::OPTSERIE, "x'\"é", "X'\"É"},
    };
    for (const auto& c : cases) {
        Sheet& f = stepChosen();
        (f.*c.kind)->click();
        ui::sendKeys(f.TXTNUMERO, QString::fromUtf8(c.typed));
        EXPECT_EQ(f.TXTNUMERO->text(), QString::fromUtf8(c.kept)) << c.typed;
        f.BTCANCELAR->click();
    }
    // Backspace lets one P in again.
    Sheet& b = stepChosen();
    ui::sendKeys(b.TXTNUMERO, QStringLiteral("P1P"));
    // The counter counts keystrokes, not letters kept: the second P was dropped from the box but
    // still raised it to 2.
    EXPECT_EQ(b.P_DIGITADOS, 2);
    ui::sendKeys(b.TXTNUMERO, QStringLiteral("\b"));
    // One backspace sets the counter back to zero rather than lowering it by one, although a P is
    // still in the box. The box is therefore cleared before the next P is typed.
    EXPECT_EQ(b.P_DIGITADOS, 0);
    b.TXTNUMERO->clear();
    ui::sendKeys(b.TXTNUMERO, QStringLiteral("P"));
    EXPECT_EQ(b.TXTNUMERO->text(), QStringLiteral("P"));
    b.BTCANCELAR->click();

    // A P typed under the order kind still counts: switching to the label kind drops the next.
    Sheet& f = stepChosen();
    f.OPTOS->click();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("P"));
    f.OPTCTRLI->click();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("P1"));
    // The P typed under the order kind never reached the box, but it raised the counter and the
    // change of kind did not reset it. The P typed now is the second one and is dropped, leaving
    // the 1.
    EXPECT_EQ(f.TXTNUMERO->text(), QStringLiteral("1"));

    const struct {
        ui::OptionButton* Sheet::*kind;
        const char* message;
    } empties[] = {{&Sheet::OPTOS, "FAVOR INFORMAR O NUMERO DA OS"},
                   {&Sheet::OPTCTRLI, "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"},
                   {&Sheet::OPTSERIE, "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"}};
    // The box still holds the 1 typed above when the first kind is clicked. Getting the prompt for
    // an empty key rather than a search shows that changing the kind empties the box.
    for (const auto& e : empties) {
        ui->clear();
        (f.*e.kind)->click();
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
        EXPECT_EQ(lastMessage(), QString::fromUtf8(e.message));
        EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    }
    ui->clear();
    f.BTCANCELAR->click();
    // The returned reference is not needed: f is the same form. The new step choice brings back
    // the control number kind, under which a P may be typed.
    stepChosen();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("P\r"));
    // A bare P is not an empty key and gets its own message. That it reached the box at all shows
    // the P counter was back at zero after the cancel.
    EXPECT_EQ(lastMessage(), QStringLiteral("FAVOR INFORMAR O NUMERO CORRETO"));
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
}

TEST_F(EntrySheetTest, ShowsTheIbmOrderWholeAndTheNextOrderKeepsNothingOfIt) {
    Sheet& f = shown(QStringLiteral("200001"));
    // Labels are fetched by name through cap(). Some values depend on each other: an entry date of
    // day(-6) read today gives 6 in LBLDIAS, and LBLSPK repeats the number that opens the status
    // text.
    const struct {
        const char* label;
        QString text;
    } labels[] = {
        {"LBLOSMOSTRA", "200001"}, {"LBLRMR", "200001"}, {"LBLNR_NFE", "200101"}, {"LBLDT_NFE", day(-7)},
        {"LBLcPROD", "NB-200"}, {"LBLNOMEPRODUTO", "NOTEBOOK NB-200"}, {"LBLPN_CLIENTE", "PN-NB200"},
        {"LBLCTRLINTERNO", "P200001"}, {"LBLSERIE", "SN-200001"}, {"LBLCLIENTE", "IBM DEMONSTRACAO DO BRASIL LTDA"},
        {"LBLCRS", "2010"}, {"LBLIBM", "S"}, {"LBLCOBRA", "SIM"}, {"LBLTIPO_RS", "CLIENTE"}, {"LBLDATAENTRADA", day(-6)},
        {"LBLHORAENTRADA", "08:30:00"}, {"LBLFUNCIONARIO_RCBTO", "TESTE DA QUALIDADE"}, {"LBLDIAS", "6"},
        {"LBLSPK", "400"}, {"LBLSTATUSVANTORIS_OS", "400-AGUARDANDO CONTROLE DE QUALIDADE"}, {"LBLNRFENTRADA", "200001"},
        {"LBLMENTRADA", "NOTEBOOK"}, {"LBLME2", "DRIVER"},
    };
    for (const auto& l : labels) EXPECT_EQ(f.cap(QString::fromLatin1(l.label)), l.text) << l.label;
    // The colour depends on the order's situation; order 200002 below must change it to another
    // value, which proves it is set afresh on each lookup.
    EXPECT_EQ(f.L(QStringLiteral("LBLSITITEM"))->palette().color(QPalette::Window), ui::bgr(12648384));
    EXPECT_EQ(f.TXT52S->text(), QStringLiteral("52S1234567BR000000C001"));
    EXPECT_EQ(f.TXTREF->text(), QStringLiteral("REF-7781"));
    EXPECT_EQ(f.TXTFIL->text(), QStringLiteral("PC-0031"));
    EXPECT_EQ(f.TXTDEFEITOIBM->text(), QStringLiteral("NAO CARREGA A BATERIA"));
    EXPECT_EQ(f.TXTOBSERVENTRADA->Text(), QStringLiteral("UNIDADE COM RISCOS NA TAMPA"));
    EXPECT_EQ(f.TXTDEFEITOMENCIONADO->Text(), QStringLiteral("DESLIGA SOZINHO APOS ALGUNS MINUTOS"));
    EXPECT_EQ(f.CHKRECEBIDA->Value(), 1);   // stored "S"
    EXPECT_EQ(f.CHKDIVERGENTE->Value(), 0);
    EXPECT_TRUE(f.OPTBOA->Value());
    EXPECT_TRUE(f.OPTINTERMITENTE->Value());
    // The intermittent defect is shown by two controls, an option and a check box, and both must
    // follow the stored sheet.
    EXPECT_EQ(f.CHKINTERMITENTE->Value(), 1);
    EXPECT_EQ(f.MSKBOD->Text(), QStringLiteral("2024/11"));
    EXPECT_EQ(f.MSKLCD->Text(), QStringLiteral("2025/02"));
    EXPECT_EQ(f.CMBTIPOSERV->Text(), QStringLiteral("AGENDADO"));
    EXPECT_EQ(f.MSKDATAENTREGA->Text(), day(5));
    EXPECT_EQ(f.CMBDEFEITO->Text(), QStringLiteral("DESLIGA SOZINHO"));
    // The label holds the code behind the chosen defect text. It is this code, not the text, that
    // the save writes to CDEF.
    EXPECT_EQ(f.LBLCODIGODEFEITO->Caption(), QStringLiteral("200001"));
    EXPECT_EQ(f.CMBE[0]->Text(), QStringLiteral("SIM"));
    EXPECT_EQ(f.CMBE[1]->Text(), QStringLiteral("NÃO"));
    // A notebook has five accessory rows, so the combos at index 0 to 4 show and the sixth is
    // hidden.
    EXPECT_TRUE(f.CMBE[4]->isVisibleTo(f.TABOS->page(1)));
    EXPECT_FALSE(f.CMBE[5]->isVisibleTo(f.TABOS->page(1)));
    EXPECT_TRUE(f.FRAIBM->isVisibleTo(f.TABOS->page(2)));
    // The frame reports itself enabled even while the order is only shown, so this flag is no
    // proof that the block is locked; the next test tries its controls one by one.
    EXPECT_TRUE(f.FRAIBM52S->isEnabled());
    EXPECT_FALSE(f.FRAITAUTEC->isVisibleTo(f.TABOS->page(2)));
    EXPECT_FALSE(f.FRAMOSTRA->isVisibleTo(&f));
    EXPECT_FALSE(f.PCTPRODUTO->pixmap().isNull());
    EXPECT_FALSE(f.PCTPRODUTOA->pixmap().isNull());

    f.BTCANCELAR->click();
    // Order 200002 has no entry sheet, so the lookup finds no values to overwrite the old ones
    // with. Each field below held something for 200001 and must have been cleared on purpose.
    Sheet& g2 = shown(QStringLiteral("200002"));
    EXPECT_TRUE(g2.cap(QStringLiteral("LBLNRFENTRADA")).isEmpty());
    EXPECT_TRUE(g2.TXT52S->text().isEmpty());
    EXPECT_TRUE(g2.TXTREF->text().isEmpty());
    EXPECT_TRUE(g2.TXTOBSERVENTRADA->Text().isEmpty());
    EXPECT_TRUE(g2.TXTDEFEITOMENCIONADO->Text().isEmpty());
    EXPECT_EQ(g2.CHKRECEBIDA->Value(), 0);
    EXPECT_FALSE(g2.OPTBOA->Value());
    EXPECT_FALSE(g2.OPTINTERMITENTE->Value());
    // An empty masked box returns its mask with underscores, not an empty string; code that tests
    // for empty dates has to know this.
    EXPECT_EQ(g2.MSKBOD->Text(), QStringLiteral("____/__"));
    EXPECT_EQ(g2.MSKDATAENTREGA->Text(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(g2.CMBTIPOSERV->Text().isEmpty());
    EXPECT_TRUE(g2.CMBDEFEITO->Text().isEmpty());
    EXPECT_TRUE(g2.LBLCODIGODEFEITO->Caption().isEmpty());
    EXPECT_EQ(g2.cap(QStringLiteral("LBLCOBRA")), QStringLiteral("NÃO"));
    EXPECT_EQ(g2.cap(QStringLiteral("LBLMENTRADA")), QStringLiteral("MONITOR DE VIDEO"));
    EXPECT_TRUE(g2.CMBE[0]->Text().isEmpty());
    EXPECT_EQ(g2.L(QStringLiteral("LBLSITITEM"))->palette().color(QPalette::Window), ui::bgr(255));
    EXPECT_FALSE(g2.FRAIBM->isVisibleTo(g2.TABOS->page(2)));
    // This order has no product photo, so tab 2 must close again after the previous order had
    // opened it.
    EXPECT_EQ(tabs(g2.TABGERAL), (QList<int>{0, 1}));
    EXPECT_TRUE(g2.PCTPRODUTO->pixmap().isNull());
}

TEST_F(EntrySheetTest, TheShownIbmBlockTakesNoInputUntilTheCorrectionOpens) {
    Sheet& f = shown(QStringLiteral("200001"));
    // Real clicks and keys are used here instead of setValue, because it is user input that must
    // be ignored; the program itself still fills these controls when an order loads.
    f.CHKDIVERGENTE->click();
    f.CHKRECEBIDA->click();
    f.OPTRUIM->click();
    f.OPTAUSENTE->click();
    ui::sendKeys(f.MSKBOD, QStringLiteral("1999"));
    EXPECT_EQ(f.CHKDIVERGENTE->Value(), 0);
    EXPECT_EQ(f.CHKRECEBIDA->Value(), 1);
    // Checking the option that was on, not just the one clicked, shows that the click did not
    // clear the group either.
    EXPECT_TRUE(f.OPTBOA->Value());
    EXPECT_TRUE(f.OPTOK->Value());
    EXPECT_EQ(f.MSKBOD->Text(), QStringLiteral("2024/11"));

    // Saved unchanged, the block keeps what it held; in the correction the same clicks count.
    f.BtAlterar->click();
    answerAll(f);
    f.BTSALVAR->click();
    EXPECT_EQ(lastMessage(), QString());
    // The N proves that the ignored click on the divergence box did not travel into the table
    // through some other path than the control's value.
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA_IBM"), {"CDI_TIPO", "CDI_RECPCAO", "CDI_DIVID", "BOD"}, "NRFE = 200001"),
              (QStringList{"BOA", "S", "N", "2024/11"}));
    // The save closed the order, so it is looked up again before the same clicks are tried with
    // the correction open.
    Sheet& g2 = correcting(QStringLiteral("200001"));
    g2.CHKDIVERGENTE->click();
    g2.OPTRUIM->click();
    EXPECT_EQ(g2.CHKDIVERGENTE->Value(), 1);
    EXPECT_TRUE(g2.OPTRUIM->Value());
    EXPECT_TRUE(g2.MSKBOD->isEnabled());
}

TEST_F(EntrySheetTest, CorrectsTheIbmOrderUnderItsActiveSheetChangingTheSerialOnly) {
    // Sets two traps: a return row that is no longer active, whose serial must change while its F
    // stays, and a cancelled sheet for the same order, which must be neither loaded nor written.
    sql(V, QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET SIT_REG = 'F' WHERE NR_OS = 200001;"
                          "INSERT INTO OS_FICHAENTRADA (NR_OS, OBS_FENTRADA, SIT_REG) VALUES (200001, 'FICHA ANULADA', 'X')"));
    Sheet& f = correcting(QStringLiteral("200001"));
    EXPECT_EQ(tabs(f.TABGERAL), (QList<int>{0, 1}));
    // The correction opens on the entry tab and hides the photo tab, which the shown order had
    // offered.
    EXPECT_EQ(f.TABGERAL->Tab(), 1);
    EXPECT_TRUE(f.FRAFICHAENTRADA->isEnabled());
    EXPECT_TRUE(f.BTSALVAR->isVisibleTo(&f));
    EXPECT_FALSE(f.BtAlterar->isVisibleTo(&f));
    f.TXTSERIE->setText(QStringLiteral("SN-NOVO-1"));
    // Quotes, a long dash and Chinese characters must come back exactly as typed, which fails if
    // the text is pasted into the SQL or forced through a narrow character set.
    f.TXTOBSERVENTRADA->setText_(QStringLiteral("TAMPA COM 'RISCOS' – 缺口"));
    f.CMBTIPOSERV->pick(QStringLiteral("NORMAL"));
    // Choosing NORMAL fills the delivery date by itself, seven days from today; AGENDADO leaves it
    // to the calendar instead.
    EXPECT_EQ(f.MSKDATAENTREGA->Text(), day(7));
    f.OPTFIXO->click();
    f.CMBDEFEITO->pick(QStringLiteral("NAO INICIALIZA"));
    EXPECT_EQ(f.LBLCODIGODEFEITO->Caption(), QStringLiteral("200002"));
    f.TXTREF->clear();   // an empty yellow-label box keeps the stored value...
    f.TXTREF->setText(QStringLiteral("REF-NOVA"));
    f.MSKBOD->setText(QStringLiteral("____/__"));   // ...and so does an empty battery box
    // answerAll is left out on purpose: the stored answers are already complete, and it would turn
    // the second one into SIM where the check below expects the stored NÃO.
    f.BTSALVAR->click();
    EXPECT_EQ(lastMessage(), QString()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    // A successful save also clears the form, so the next correction has to start from a new
    // lookup.
    EXPECT_TRUE(f.LBLOS->Caption().isEmpty());
    EXPECT_TRUE(f.TXTSERIE->text().isEmpty());

    EXPECT_EQ(row(QStringLiteral("OS"), {"SERIE_PECA", "SIT_REG"}, "NR_OS = 200001"), (QStringList{"SN-NOVO-1", "E"}));
    EXPECT_EQ(row(QStringLiteral("FISCAL_LFRELRETORNO"), {"SERIE_PECA", "SIT_REG"}, "NR_OS = 200001"), (QStringList{"SN-NOVO-1", "F"}));
    // The service type is written to TP_SERV and PRAZO_AGSERV alike, the date is stored in ISO
    // form, and the fixed defect option becomes S in TDM.
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA"), {"OBS_FENTRADA", "TP_SERV", "PRAZO_AGSERV", "DT_PASV", "TDM", "CDEF", "ME1", "ME2"},
                  "NRFE = 200001"),
              (QStringList{QStringLiteral("TAMPA COM 'RISCOS' – 缺口"), "NORMAL", "NORMAL", ui::ScriptedUi::today().addDays(7).toString(Qt::ISODate), "S",
                           "200002", "SIM", "NÃO"}));
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA"), {"OBS_FENTRADA", "SIT_REG"}, "NR_OS = 200001 AND NRFE <> 200001"),
              (QStringList{"FICHA ANULADA", "X"}));
    // FILIAL_CLI repeats the FIL of the yellow label. BOD still holds 2024/11 because the emptied
    // battery box did not overwrite it.
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA_IBM"),
                  {"IBM_52S", "CDI_TIPO", "CDI_REF", "CDI_FIL", "CDI_RECPCAO", "CDI_DIVID", "FILIAL_CLI", "BOD", "LCD"}, "NRFE = 200001"),
              (QStringList{"52S1234567BR000000C001", "BOA", "REF-NOVA", "PC-0031", "S", "N", "PC-0031", "2024/11", "2025/02"}));
    // Still the active sheet and the cancelled one: the correction updated a row and did not
    // insert a third.
    EXPECT_EQ(count(V, QStringLiteral("OS_FICHAENTRADA"), QStringLiteral("NR_OS = 200001")), 2);

    // The order shows the correction; saving again unchanged changes nothing.
    const QString saved = snapshot();
    Sheet& again = correcting(QStringLiteral("200001"));
    EXPECT_EQ(again.cap(QStringLiteral("LBLSERIE")), QStringLiteral("SN-NOVO-1"));
    again.BTSALVAR->click();
    EXPECT_EQ(lastMessage(), QString());
    EXPECT_EQ(snapshot(), saved);
}

TEST_F(EntrySheetTest, TheFirstSaveOfAnOrderWithoutSheetStoresEverythingFilled) {
    Sheet& f = correcting(QStringLiteral("200002"));
    f.TXTOBSERVENTRADA->setText_(QStringLiteral("SEM PEDESTAL"));
    f.TXTDEFEITOMENCIONADO->setText_(QStringLiteral("LINHAS NA TELA"));
    f.OPTINTERMITENTE->click();
    f.CMBDEFEITO->pick(QStringLiteral("TELA SEM IMAGEM"));
    f.CMBTIPOSERV->pick(QStringLiteral("AGENDADO"));
    // The calendar button appears with AGENDADO; clicking a day fills the masked date and closes
    // the calendar again.
    EXPECT_TRUE(f.BTAGENDADO->isVisibleTo(f.Frame4));
    f.BTAGENDADO->click();
    f.CALEND->clickDate(QDate(2031, 3, 20));
    EXPECT_EQ(f.MSKDATAENTREGA->Text(), QStringLiteral("20/03/2031"));
    EXPECT_FALSE(f.CALEND->isVisibleTo(f.Frame4));

    // The monitor asks its five accessories in order, "NÃO" counting as an answer.
    f.CMBE[0]->setText_(QStringLiteral("NÃO"));
    f.BTSALVAR->click();
    // The first accessory was answered NÃO and is not asked again, so the message is about the
    // second row, the drivers.
    EXPECT_EQ(lastMessage(), QStringLiteral("FAVOR INFORMAR SE O MONITOR ESTA COM OS DRIVERS DE INSTALAÇÃO  !"));
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÂO"));
    // After a refusal the correction stays open with what was typed, so the user can fill the gap
    // and save again, as the test does next.
    EXPECT_EQ(f.state(), QStringLiteral("ENCERRAR"));
    EXPECT_EQ(count(V, QStringLiteral("OS_FICHAENTRADA"), QStringLiteral("NR_OS = 200002")), 0);
    // Completes index 1 to 4. Together with the NÃO at index 0 these are the monitor's five rows;
    // the combos beyond them stay empty.
    for (int i = 1; i < 5; ++i) f.CMBE[i]->setText_(QStringLiteral("SIM"));
    // Drops the refusal just checked, so the empty list below speaks for the second save alone.
    ui->clear();
    f.BTSALVAR->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();

    const qint64 nrfe = one(V, QStringLiteral("SELECT NRFE FROM OS_FICHAENTRADA WHERE NR_OS = 200002")).toLongLong();
    // The sheet number is assigned on insert and is not known beforehand; it must lie above
    // 200003, the sheet of order 200003.
    EXPECT_GT(nrfe, 200003);
    // The intermittent option is stored as I. ME6 is null because a monitor has no sixth
    // accessory, and the branch is null because this customer has neither an IBM nor a party-43
    // block.
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA"),
                  {"RMR", "OBS_FENTRADA", "TP_SERV", "PRAZO_AGSERV", "DT_PASV", "TDM", "CDEF", "OBS_DEFMENCIONADO", "ME1", "ME5", "ME6",
                   "FILIAL_CLI", "SIT_REG"},
                  QStringLiteral("NRFE = %1").arg(nrfe)),
              (QStringList{"200002", "SEM PEDESTAL", "AGENDADO", "AGENDADO", "2031-03-20", "I", "200003", "LINHAS NA TELA", "NÃO", "SIM",
                           "<null>", "<null>", "E"}));
    // Not an IBM customer: no IBM block; the serial was not given: it stays.
    EXPECT_EQ(count(V, QStringLiteral("OS_FICHAENTRADA_IBM"), QStringLiteral("NRFE = %1").arg(nrfe)), 0);
    EXPECT_EQ(row(QStringLiteral("OS"), {"SERIE_PECA"}, "NR_OS = 200002"), QStringList{"SN-200002"});
}

TEST_F(EntrySheetTest, AnIbmSheetWithoutBlockGetsOneAndThePartyFortyThreeKeepsItsBranch) {
    // Removes the IBM block and leaves its sheet, so the save has to update one table and insert
    // into the other.
    sql(V, QStringLiteral("DELETE FROM OS_FICHAENTRADA_IBM WHERE NRFE = 200001"));
    Sheet& f = correcting(QStringLiteral("200001"));
    answerAll(f);
    f.TXTREF->setText(QStringLiteral("R1"));
    f.TXTFIL->setText(QStringLiteral("FIL-9"));
    f.TXTMATRICULAIBM->setText(QStringLiteral("M1"));
    f.TXTDEFEITOIBM->setText(QStringLiteral("D1"));
    // This label carries the letter M where the others have C; both are accepted, while X is
    // refused in the tests below.
    f.TXT52S->setText(QStringLiteral("52S7654321BR000000M999"));
    f.OPTRUIM->click();
    f.CHKDIVERGENTE->setValue(1);
    f.BTSALVAR->click();
    EXPECT_EQ(lastMessage(), QString());
    // The two check boxes are stored as S or N even when left off, so the untouched reception box
    // gives N. The battery date was left empty and becomes null, since there is no earlier value
    // to keep.
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA_IBM"),
                  {"IBM_52S", "CDI_TIPO", "CDI_REF", "CDI_FIL", "CDI_MATR", "CDI_RECPCAO", "CDI_DIVID", "FILIAL_CLI", "CLIENTE_CLI", "DEFEITO_IBM", "BOD"},
                  "NRFE = 200001"),
              (QStringList{"52S7654321BR000000M999", "RUIM", "R1", "FIL-9", "M1", "N", "S", "FIL-9", "<null>", "D1", "<null>"}));

    // Party 43: the ITAUTEC block opens, a filled branch is stored, an emptied customer is kept.
    Sheet& t = shown(QStringLiteral("200003"));
    EXPECT_TRUE(t.FRAITAUTEC->isVisibleTo(t.TABOS->page(2)));
    EXPECT_FALSE(t.FRAITAUTEC->isEnabled());
    EXPECT_TRUE(t.FRAPROCOMP->isVisibleTo(t.TABOS->page(2)));   // a DIEBOLD part number
    EXPECT_EQ(t.TXTFILIALITAUTEC->text(), QStringLiteral("FILIAL 0043-CENTRO"));
    EXPECT_EQ(t.TXTCLIITAUTEC->text(), QStringLiteral("CLIENTE 43-9001"));
    EXPECT_EQ(t.CHKSOLIDO->Value(), 1);
    t.BtAlterar->click();
    EXPECT_TRUE(t.FRAITAUTEC->isEnabled());
    t.TXTFILIALITAUTEC->setText(QStringLiteral("FILIAL 0043-NORTE"));
    // Emptying the box does not erase the stored customer: an empty field means unchanged here, as
    // the expected row shows.
    t.TXTCLIITAUTEC->clear();
    t.BTSALVAR->click();
    EXPECT_EQ(lastMessage(), QString());
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA"), {"FILIAL_CLI", "CLIENTE_CLI", "TDM"}, "NRFE = 200003"),
              (QStringList{"FILIAL 0043-NORTE", "CLIENTE 43-9001", "S"}));
}

TEST_F(EntrySheetTest, RefusedSavesShowWhyAndWriteNothing) {
    // Each edit spoils an otherwise complete correction, and the message names the check that must
    // stop it. 31/02/2031 fits the date mask but is no calendar day, and clearing FIL leaves the
    // yellow label half filled, since the REF is still there.
    const struct {
        const char* name;
        const char* order;
        std::function<void(Sheet&)> edit;
        QString message;
    } cases[] = {
        {"open serial", "200002", [](Sheet& f) { f.TXTSERIE->setText(QStringLiteral("SN-200004")); },
         QStringLiteral("JA EXISTE UMA ORDEM DE SERVIÇOS COM ESTE MESMO NUMERO DE SERIE EM ABERTO- POR FAVOR VERIFIQUE >OS 200004 CTRLINTERNO P200004")},
        {"no 52S", "200001", [](Sheet& f) { f.TXT52S->clear(); }, QStringLiteral("POR FAVOR INFORMAR A ETIQUETA 52S DO EQUIPAMENTO")},
        {"yellow label", "200001", [](Sheet& f) { f.TXTFIL->clear(); }, QStringLiteral("POR FAVOR - INFORME O CAMPO FIL DA ETIQUETA AMARELA")},
        {"country", "200001", [](Sheet& f) { f.TXT52S->setText(QStringLiteral("52S1234567AR000000C001")); },
         QStringLiteral("ETIQUETA IBM52S INVALIDA - PAIS INVALIDO")},
        {"letter", "200001",
         [](Sheet& f) {
             // The label has both a foreign country and a wrong letter. Choosing another supplier
             // lets the foreign country pass, so the check goes on to the letter; without this
             // click the country message would come first.
             f.OPTOUTROFOR->click();
             f.TXT52S->setText(QStringLiteral("52S1234567AR000000X001"));
         },
         QStringLiteral("ETIQUETA IBM52S INVALIDA - LETRA INVALIDA")},
        {"date", "200001", [](Sheet& f) { f.MSKDATAENTREGA->setText(QStringLiteral("31/02/2031")); },
         QStringLiteral("DATA DE ENTREGA INVALIDA - INFORME UMA DATA NO FORMATO DIA/MES/ANO")},
        {"accessory", "200001", [](Sheet& f) { f.CMBE[2]->setCurrentIndex(-1); },
         QStringLiteral("FAVOR INFORMAR SE O NOTEBOOK ESTA COM FONTE EXTERNA  !")},
    };
    for (const auto& c : cases) {
        ui->clear();
        const QString before = snapshot();
        Sheet& f = correcting(QString::fromLatin1(c.order));
        // Answers the accessories first, so that no case but the last can be stopped by an
        // accessory question.
        answerAll(f);
        // A marker in a field the snapshot reads: if a save wrote the sheet before noticing the
        // refusal, this text would show up.
        f.TXTOBSERVENTRADA->setText_(QStringLiteral("NAO DEVE SER GRAVADO"));
        c.edit(f);
        // Edits may raise messages of their own; clearing here leaves the ones caused by the save.
        ui->clear();
        f.BTSALVAR->click();
        EXPECT_EQ(lastMessage(), c.message) << c.name;
        EXPECT_EQ(f.state(), QStringLiteral("ENCERRAR")) << c.name;
        EXPECT_TRUE(f.lastCheck().refused()) << c.name;
        EXPECT_EQ(snapshot(), before) << c.name;
        // Puts the shared form back in SEL, so the next case loads stored values and not this
        // one's spoiled ones.
        f.BTCANCELAR->click();
    }
    // Cancelling a correction writes nothing either.
    ui->clear();
    // Read again after the loop, so the cancel is compared with the data as it stood just before
    // it.
    const QString before = snapshot();
    Sheet& f = correcting(QStringLiteral("200001"));
    f.TXTSERIE->setText(QStringLiteral("SN-CANCELADO"));
    f.BTCANCELAR->click();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
}

TEST_F(EntrySheetTest, AClosedOrdersSerialAndAMissingLabelMarkedAbsentAreAccepted) {
    Sheet& f = correcting(QStringLiteral("200001"));
    answerAll(f);
    f.TXTSERIE->setText(QStringLiteral("SN-200005"));   // its order is closed (status 999)
    f.OPTAUSENTE->click();
    // The empty label passes because of the option clicked above; without it the same save is
    // refused, as the case named no 52S shows.
    f.TXT52S->clear();
    f.BTSALVAR->click();
    EXPECT_EQ(lastMessage(), QString());
    EXPECT_EQ(row(QStringLiteral("OS"), {"SERIE_PECA"}, "NR_OS = 200001"), QStringList{"SN-200005"});
    // An absent label is stored as null, not as an empty text, and the label held before is not
    // kept.
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA_IBM"), {"IBM_52S"}, "NRFE = 200001"), QStringList{"<null>"});
    // At status 599 the same serial is still open.
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 599 WHERE NR_OS = 200001"));
    // Order 200001 took the serial SN-200005 above and now stands at 599, below the closed status
    // 999. Order 200002 must therefore be refused, with 200001 named as the holder.
    Sheet& g2 = correcting(QStringLiteral("200002"));
    // This order has no stored sheet and so no answers; without them the save would stop at an
    // accessory instead of the serial.
    for (ui::ComboBox* c : g2.CMBE) c->setText_(QStringLiteral("SIM"));
    g2.TXTSERIE->setText(QStringLiteral("SN-200005"));
    g2.BTSALVAR->click();
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral(">OS 200001 CTRLINTERNO P200001")));
}

TEST_F(EntrySheetTest, TwoWorkstationsGivingOneSerialToTwoOrders) {
    for (int round = 0; round < 4; ++round) {
        // A serial of its own for each round, so a row left from an earlier round cannot cause the
        // refusal.
        const QString serial = QStringLiteral("SN-DUPLO-%1").arg(round);
        std::atomic<int> ready{0}, saved{0}, refused{0};
        // Runs on a thread of its own and calls the save directly, without the form. Results go
        // into atomics since both stations report at the same time.
        auto station = [&](qint64 order) {
            entrysheet::Correction c;
            c.nrOs = order;
            c.serial = serial;
            // The serial this order holds when the round starts; the update at the end of each
            // round restores it, which keeps this true for the next.
            c.shownSerial = QStringLiteral("SN-%1").arg(order);
            {
                // The scope ends before the start line, so the connection used for loading is not
                // held open while waiting.
                db::ConnectionScope conn(V);
                c.loadedSheet = entrysheet::storedSheet(order);
            }
            // Start line: each station reports that it has loaded, then spins until both have.
            // Without it the first thread could finish before the second began, and the two saves
            // would never meet.
            ++ready;
            while (ready < 2) std::this_thread::yield();
            try {
                const step::Result<qint64> r = entrysheet::save(c);
                // A refusal for another reason raises neither counter, so the checks after the
                // joins fail instead of taking it for the expected one.
                if (refusalText(r).isEmpty()) ++saved;
                else if (refusalText(r).contains(QStringLiteral("MESMO NUMERO DE SERIE"))) ++refused;
            } catch (const std::exception& e) {
                // Frees whatever the failed save had locked, so that the other station is not left
                // waiting. The exception must be caught here because one that leaves a thread
                // function ends the whole program.
                db::rollbackAll();
                ADD_FAILURE() << e.what();
            }
            // Connections are dropped by the thread that used them, before it ends.
            db::resetConnections();
        };
        std::thread a(station, 200002), b(station, 200003);
        a.join();
        b.join();
        // One winner and one loser exactly: two saved would mean a duplicate serial, two refused
        // that the stations had blocked each other.
        EXPECT_EQ(saved.load(), 1) << round;
        EXPECT_EQ(refused.load(), 1) << round;
        EXPECT_EQ(count(V, QStringLiteral("OS"), QStringLiteral("SERIE_PECA = '%1'").arg(serial)), 1);
        sql(V, QStringLiteral("UPDATE OS SET SERIE_PECA = CONCAT('SN-', NR_OS) WHERE NR_OS IN (200002, 200003)"));
    }
}

// Two workstations shown one order's sheet save it: the first is kept, the second is told the
// sheet changed and writes nothing; the screen says so and keeps the correction open.
TEST_F(EntrySheetTest, TwoWorkstationsSavingOneSheetKeepTheFirstAndTellTheSecond) {
    const QString kMoved = QStringLiteral("O REGISTRO DA FICHA DE ENTRADA DA OS 200001 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO"
                                          " - NADA FOI GRAVADO");
    // Builds what a workstation would send after looking at the sheet now. loadedSheet is the copy
    // the save compares with the stored row, so the moment of this call decides whether the
    // correction is current or stale.
    auto loaded = [](const QString& observation) {
        entrysheet::Correction c;
        c.nrOs = 200001;
        {
            db::ConnectionScope conn(V);
            c.loadedSheet = entrysheet::storedSheet(c.nrOs);
        }
        c.observation = observation;
        c.party = QStringLiteral("1");
        return c;
    };
    auto observation = [this] { return row(QStringLiteral("OS_FICHAENTRADA"), {"OBS_FENTRADA"}, "NRFE = 200001").value(0); };

    // In turn, both shown the sheet before either saved; then a serial given meanwhile.
    {
        // Both copies are taken before the first save; loading b after it would make b current and
        // the conflict would vanish.
        const entrysheet::Correction a = loaded(QStringLiteral("DA ESTACAO A")), b = loaded(QStringLiteral("DA ESTACAO B"));
        EXPECT_EQ(refusalText(entrysheet::save(a)), QString());
        const step::Result<qint64> second = entrysheet::save(b);
        EXPECT_EQ(refusalText(second), kMoved);
        // moved() tells a change by another station apart from an ordinary refusal, so callers
        // need not compare message texts.
        EXPECT_TRUE(second.moved());
        EXPECT_EQ(observation(), QStringLiteral("DA ESTACAO A"));
        // Loaded afresh after the first save, so its sheet is current and the serial is the one
        // thing that can be out of date.
        entrysheet::Correction serial = loaded(QStringLiteral("DA ESTACAO A"));
        // Given and shown serial are the same, so no change of serial is asked for. The save is
        // still refused once the order holds another one, which protects the other station's
        // serial from being put back.
        serial.serial = serial.shownSerial = one(V, QStringLiteral("SELECT SERIE_PECA FROM OS WHERE NR_OS = 200001")).toString();
        sql(V, QStringLiteral("UPDATE OS SET SERIE_PECA = 'SN-OUTRA-ESTACAO' WHERE NR_OS = 200001"));
        EXPECT_EQ(refusalText(entrysheet::save(serial)), kMoved);
        EXPECT_EQ(row(QStringLiteral("OS"), {"SERIE_PECA"}, "NR_OS = 200001"), QStringList{"SN-OUTRA-ESTACAO"});
    }
    // The screen: another workstation saves while the correction is open.
    {
        Sheet& f = correcting(QStringLiteral("200001"));
        answerAll(f);
        f.TXTOBSERVENTRADA->setText_(QStringLiteral("DA TELA"));
        // An ASSERT, since the rest means nothing unless the other station's save went through
        // while the form still held the older sheet.
        ASSERT_EQ(refusalText(entrysheet::save(loaded(QStringLiteral("DE OUTRA ESTACAO")))), QString());
        // Taken after the other station's save, so any difference afterwards comes from the
        // screen.
        const QString before = snapshot();
        ui->clear();
        f.BTSALVAR->click();
        // Compares the whole list of messages, so a second message after the refusal would fail as
        // well.
        EXPECT_EQ(ui->texts(), QStringList{kMoved});
        EXPECT_EQ(f.state(), QStringLiteral("ENCERRAR"));
        EXPECT_EQ(snapshot(), before);
    }
    // At once, five rounds: one saved, one told, the stored text the saved one's.
    for (int round = 0; round < 5; ++round) {
        std::atomic<int> ready{0}, saved{0}, moved{0};
        QString winner;
        std::mutex m;
        auto station = [&](const QString& text) {
            const entrysheet::Correction c = loaded(text);
            ++ready;
            while (ready < 2) std::this_thread::yield();
            try {
                const step::Result<qint64> r = entrysheet::save(c);
                if (refusalText(r).isEmpty()) {
                    ++saved;
                    // One station should get here per round, but if both did, the unguarded string
                    // would be written by two threads at once; the lock keeps such a failure
                    // readable.
                    const std::lock_guard<std::mutex> g(m);
                    winner = text;
                } else if (refusalText(r) == kMoved) {
                    ++moved;
                }
            } catch (const std::exception& e) {
                db::rollbackAll();
                ADD_FAILURE() << e.what();
            }
            db::resetConnections();
        };
        // Each loads before the other saves: the loads happen before the start line.
        std::thread a(station, QStringLiteral("RODADA %1 A").arg(round)), b(station, QStringLiteral("RODADA %1 B").arg(round));
        a.join();
        b.join();
        EXPECT_EQ(saved.load(), 1) << round;
        EXPECT_EQ(moved.load(), 1) << round;
        // Read after both joins, so winner needs no lock here. It proves that the station told it
        // had saved is the one whose text is stored.
        EXPECT_EQ(observation(), winner) << round;
    }
}

TEST_F(EntrySheetTest, APastedTextNeverBecomesAnAnswerOrAServiceType) {
    // Over-long and unlisted texts pasted into the pick lists: the save asks for the answer
    // instead of failing on the column, and stores neither.
    Sheet& f = correcting(QStringLiteral("200002"));
    // Answers all but the first combo, so the one question the save can ask is about the field
    // pasted into.
    for (int i = 1; i < 8; ++i) f.CMBE[i]->setText_(QStringLiteral("SIM"));
    QGuiApplication::clipboard()->setText(QStringLiteral("TALVEZ SIM OU NAO, CONFORME O CLIENTE"));
    for (ui::ComboBox* c : {f.CMBE[0], f.CMBTIPOSERV}) {
        // An editable combo takes its keys in its inner line edit, any other one itself; the event
        // is sent to whichever would receive it from the keyboard.
        QWidget* box = c->lineEdit() ? static_cast<QWidget*>(c->lineEdit()) : c;
        // Code 22 is the control character a keyboard sends with Ctrl+V, so the event looks like a
        // real paste and goes through the same key handling.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QApplication::sendEvent(box, &paste);
    }
    EXPECT_TRUE(f.CMBE[0]->Text().isEmpty());
    EXPECT_TRUE(f.CMBTIPOSERV->Text().isEmpty());
    ui->clear();
    f.BTSALVAR->click();
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("FAVOR INFORMAR SE O MONITOR ESTA COM CABO AC  !")});
    EXPECT_EQ(count(V, QStringLiteral("OS_FICHAENTRADA"), QStringLiteral("NR_OS = 200002")), 0);
    f.CMBE[0]->pick(QStringLiteral("NÃO"));
    f.BTSALVAR->click();
    // Once the accessory is answered the save goes through, and the pasted service type is stored
    // as null, not as a shortened text.
    EXPECT_EQ(row(QStringLiteral("OS_FICHAENTRADA"), {"ME1", "TP_SERV"}, "NR_OS = 200002"), (QStringList{"NÃO", "<null>"}));
}

// The keyboard goes from the new serial to the accessories under it, in reading order.
TEST_F(EntrySheetTest, TabGoesFromTheSerialToTheAccessories) {
    Sheet& f = correcting(QStringLiteral("200002"));
    // Names the base class explicitly so that plain QWidget::show runs. Tab moves the focus
    // between visible widgets, so the form has to be shown first.
    f.QWidget::show();
    f.TXTSERIE->setFocus();
    QList<QWidget*> seen;
    for (int i = 0; i < 3; ++i) {
        // Each key goes to the widget that has the focus at that moment, so the list records the
        // order a user would follow.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(f.focusWidget(), &tab);
        seen << f.focusWidget();
    }
    EXPECT_EQ(seen, (QList<QWidget*>{f.CMBE[0], f.CMBE[1], f.CMBE[2]}));
}

TEST_F(EntrySheetTest, LongTextIsCappedByItsBoxAndRefusedByTheRule) {
    Sheet& f = correcting(QStringLiteral("200002"));
    // Typing goes through the box and its limit: of 100 characters 60 stay.
    ui::sendKeys(f.TXTSERIE, QString(100, QLatin1Char('x')));
    EXPECT_EQ(f.TXTSERIE->text().size(), 60);
    // Uses a letter that takes two bytes in UTF-8, while the limit is checked in characters.
    f.TXTOBSERVENTRADA->setText_(QString(10240, QChar(0x00E7)));
    EXPECT_LE(f.TXTOBSERVENTRADA->Text().size(), 255);
    entrysheet::Correction c;
    c.nrOs = 200002;
    // One character over the limit of 255, handed straight to the save because the box would have
    // cut it: the rule must hold without the screen.
    c.observation = QString(256, QLatin1Char('a'));
    EXPECT_EQ(refusalText(entrysheet::save(c)), QStringLiteral("A OBSERVAÇÃO DE ENTRADA TEM NO MAXIMO 255 CARACTERES - NADA FOI GRAVADO"));
    EXPECT_EQ(count(V, QStringLiteral("OS_FICHAENTRADA"), QStringLiteral("NR_OS = 200002")), 0);
}

TEST_F(EntrySheetTest, APhotoShowsOnlyFromAPlainNameThatLoads) {
    // The name with ../PRODUTO/ would lead back to the very file that loads in the first case, so
    // its refusal comes from the form of the name and not from a missing file. FALTA.png is the
    // opposite: a plain name with no picture behind it.
    const struct {
        const char* foto;
        bool shown;
    } cases[] = {{"NB-200.png", true}, {"../PRODUTO/NB-200.png", false}, {"A/NB-200.png", false}, {"FALTA.png", false}, {nullptr, false}};
    for (const auto& c : cases) {
        sql(V, QStringLiteral("UPDATE OS_PRODUTO SET FOTO = %1 WHERE C_PROD = 'NB-200'")
                   .arg(c.foto ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.foto)) : QStringLiteral("NULL")));
        Sheet& f = shown(QStringLiteral("200001"));
        EXPECT_EQ(f.TABGERAL->TabVisible(2), c.shown) << (c.foto ? c.foto : "null");
        EXPECT_EQ(!f.PCTPRODUTO->pixmap().isNull(), c.shown) << (c.foto ? c.foto : "null");
        f.BTCANCELAR->click();
    }
}

TEST_F(EntrySheetTest, TheViewersButtonOpensTheSheetEmptyAndASerialIsCorrectedFromThere) {
    auto* viewer = ui::Forms::byNameAs<ZIVEZUVA_FRMORDEMSERVICO>(ZIVEZUVA_FRMORDEMSERVICO::registeredName());
    ASSERT_TRUE(viewer->BTDETALHE_FICHAENTRADA->isVisibleTo(viewer));
    EXPECT_TRUE(viewer->BTDETALHE_FICHAENTRADA->isEnabled());
    // Set inside the callback, so a sheet that never opened fails the test instead of skipping the
    // checks within.
    bool opened = false;
    // Has to be registered before the button is clicked, since it runs when the sheet is shown. It
    // plays the user's whole visit and leaves through BtSair, after which the viewer's click
    // returns.
    ui->onShow(Sheet::registeredName(), [&](ui::Form* form) {
        opened = true;
        auto& f = *static_cast<Sheet*>(form);
        EXPECT_TRUE(f.LBLOS->Caption().isEmpty());
        f.CMBSEL->pick(kStep);
        f.OPTCTRLI->click();
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("200003\r"));
        ASSERT_EQ(f.LBLOS->Caption(), QStringLiteral("200003"));
        f.BtAlterar->click();
        f.TXTSERIE->setText(QStringLiteral("SN-CORRIGIDO-200003"));
        f.BTSALVAR->click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
        f.BtSair->click();
    });
    viewer->BTDETALHE_FICHAENTRADA->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(row(QStringLiteral("OS"), {"SERIE_PECA"}, "NR_OS = 200003"), QStringList{"SN-CORRIGIDO-200003"});
    EXPECT_EQ(row(QStringLiteral("FISCAL_LFRELRETORNO"), {"SERIE_PECA"}, "NR_OS = 200003"), QStringList{"SN-CORRIGIDO-200003"});
}

// ---- rules as tables ----------------------------------------------------------------

TEST(EntrySheetRules, TheAccessoryCheckAsksEachClassItsRowsInOrder) {
    const QStringList none(8, QString());
    // Fills the first n of eight answers and leaves the rest empty, so the first gap is at row n +
    // 1.
    auto answered = [](int n, const QString& a = QStringLiteral("SIM")) {
        QStringList l(8, QString());
        for (int i = 0; i < n; ++i) l[i] = a;
        return l;
    };
    // Rows count from 1. With three answers class 3 must stop at row 4, while class 6 is complete.
    // Codes are compared as plain text: 01 and a 1 after a blank are not class 1, so nothing is
    // asked for them.
    const struct {
        const char* code;
        QStringList answers;
        int row;   // 0: passes
        const char* question;
    } cases[] = {
        {"7", [] { QStringList l(8, QString()); l[0] = "SIM"; return l; }(), 2, "FAVOR INFORMAR SE O NOTEBOOK ESTA COM OS DRIVERS DE INSTALAÇÃO  !"},
        {"1", none, 1, "FAVOR INFORMAR SE O MONITOR ESTA COM CABO AC  !"},
        {"2", answered(7), 8, "FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM O CABO DE COMUNICAÇÃO USB  !"},
        {"3", answered(3), 4, "FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM OS CABOS DE COMUNICAÇÃO PARALELO OU SERIAL !"},
        {"4", answered(4, QStringLiteral("NÃO")), 0, ""},
        {"5", answered(2), 3, "FAVOR INFORMAR SE O APARELHO DE FAX ESTA COM SUPRIMENTO (TONER/CARTUCHO/FILME),EXETO FAX TERMICO  !"},
        {"6", answered(3), 0, ""},
        {"8", answered(4), 5, "FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM OS MANUAIS DE OPERAÇÃO INSTALAÇÃO  !"},
        {"10", none, 0, ""}, {"14", none, 0, ""}, {"9", none, 0, ""}, {"15", none, 0, ""}, {"", none, 0, ""}, {"01", none, 0, ""}, {" 1", none, 0, ""},
    };
    for (const auto& c : cases) {
        const auto gap = entrysheet::firstUnansweredAccessory(QString::fromLatin1(c.code), c.answers);
        // No gap is mapped to 0, which cannot be mistaken for a row because rows start at 1.
        EXPECT_EQ(gap ? gap->row : 0, c.row) << '"' << c.code << '"';
        if (gap) EXPECT_EQ(gap->question, QString::fromUtf8(c.question)) << c.code;
    }
    // Class 10 names two rows for the screen, yet the table above lets it pass with no answers:
    // having a row does not make the answer compulsory.
    const auto ten = entrysheet::accessoryLayout(QStringLiteral("10"));
    EXPECT_EQ(ten.rows, (QStringList{"CABO AC", "FONTE"}));
    EXPECT_FALSE(entrysheet::accessoryLayout(QStringLiteral("12")).namesClass);
    // The trailing blank is part of the name and is compared too.
    EXPECT_EQ(entrysheet::accessoryLayout(QStringLiteral("14")).className, QStringLiteral("IMPRESSORA 40 COLUNAS "));
    EXPECT_EQ(entrysheet::accessoryLayout(QStringLiteral("01")).className, QStringLiteral("OUTROS EQUIPAMENTOS"));
    EXPECT_TRUE(entrysheet::accessoryLayout(QStringLiteral("01")).rows.isEmpty());
}

TEST(EntrySheetRules, The52SLabelByItsSituation) {
    using S = entrysheet::LabelSituation;
    // The second and third labels differ from the good one in one place each: AR for BR as the
    // country, X for C as the letter.
    const QString good = QStringLiteral("52S1234567BR000000C001"), foreign = QStringLiteral("52S1234567AR000000C001"),
                  letter = QStringLiteral("52S1234567BR000000X001");
    const QString country = QStringLiteral("ETIQUETA IBM52S INVALIDA - PAIS INVALIDO"), badLetter = QStringLiteral("ETIQUETA IBM52S INVALIDA - LETRA INVALIDA");
    // The country is checked before the letter, except for another supplier. An empty label
    // therefore fails on the country under Ok but on the letter under OtherSupplier, and a label
    // cut off after BR passes the country and fails on the letter. The last column tells whether
    // the refusal also empties the box, which for a wrong country depends on the situation.
    const struct {
        QString label;
        S situation;
        QString refusal;
        bool empties;
    } cases[] = {
        {good, S::PartNumberOnInvoice, {}, false}, {foreign, S::PartNumberOnInvoice, country, true}, {foreign, S::OtherSupplier, {}, false},
        {foreign, S::Ok, country, false},          {letter, S::Ok, badLetter, true},                 {letter, S::OtherSupplier, badLetter, true},
        {QString(), S::Ok, country, false},        {QString(), S::Missing, country, false},          {QString(), S::OtherSupplier, badLetter, true},
        {QStringLiteral("52S1234567BR"), S::Ok, badLetter, true},
    };
    for (const auto& c : cases) {
        const auto r = entrysheet::check52S(c.label, c.situation);
        EXPECT_EQ(r.refusal, c.refusal) << c.label.toStdString() << int(c.situation);
        EXPECT_EQ(r.emptiesLabel, c.empties) << c.label.toStdString() << int(c.situation);
    }
    // The part number is the seven digits after 52S.
    EXPECT_EQ(entrysheet::check52S(good, S::Ok).partNumber, QStringLiteral("1234567"));
}

TEST(EntrySheetRules, YellowLabelReadingTimeAndPhotoNames) {
    // Arguments run REF, FIL, MATR, DEFEITO and the field index starts at 0, so a filled REF with
    // an empty FIL gives 1. Once one field is filled, the first empty one is reported.
    EXPECT_EQ(entrysheet::firstYellowGap("R", "", "", "")->field, 1);
    EXPECT_EQ(entrysheet::firstYellowGap("R", "F", "M", "")->message, QStringLiteral("POR FAVOR - INFORME O CAMPO DEFEITO DA ETIQUETA AMARELA"));
    EXPECT_EQ(entrysheet::firstYellowGap(" ", " ", " ", " "), std::nullopt);   // blanks count as text

    // The result is not the time elapsed: one second gives 99 and two give 0, but 41 seconds
    // across a minute give -1 and a full hour gives 0 again.
    EXPECT_EQ(entrysheet::readingTime("10:15:20", "10:15:21"), 99);
    EXPECT_EQ(entrysheet::readingTime("10:15:20", "10:15:22"), 0);
    EXPECT_EQ(entrysheet::readingTime("10:15:20", "10:16:01"), -1);
    EXPECT_EQ(entrysheet::readingTime("10:15:20", "11:15:20"), 0);

    // A name that passes gives two paths, the picture itself and the one of the same name in
    // subfolder A.
    const auto p = entrysheet::photoPaths(QStringLiteral("F"), QStringLiteral("P1.JPG"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->first, QStringLiteral("F/FOTOS/PRODUTO/P1.JPG"));
    EXPECT_EQ(p->second, QStringLiteral("F/FOTOS/PRODUTO/A/P1.JPG"));
    // Two dots in a row are refused even inside a name, as in x..jpg, along with either slash, a
    // drive colon and a leading blank.
    for (const char* bad : {"", "..", "../x.jpg", "a/b.jpg", "a\\b.jpg", "C:x.jpg", "x..jpg", " P1.JPG"})
        EXPECT_FALSE(entrysheet::photoPaths(QStringLiteral("F"), QString::fromLatin1(bad))) << bad;
    // Without a base folder there is no path at all, rather than one starting at the root.
    EXPECT_FALSE(entrysheet::photoPaths(QString(), QStringLiteral("P1.JPG")));
}

} // namespace

