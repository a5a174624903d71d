#include "forms/Frame.h"
#include "common/Globals.h"
#include "common/TrapCodes.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

#include <QGridLayout>
#include <QKeyEvent>

#include <array>
#include <stdexcept>

using namespace testing_support;

namespace {

// A small screen on the frame: two steps, a search panel and a record panel.
// The test screen's handlers' codes, as a folder's catalogue holds them.
const bool kCodes = trapcodes::addTable("tests/common/FrameTest.tsv", "TESTE_FRMFRAME\tMOSTRAR_DADOS\tT-0901-00005\n");

class TESTE_FRMFRAME : public FormFrame {
    Q_OBJECT
public:
    TESTE_FRMFRAME() : FormFrame(Options{QStringLiteral("TESTE-FRAME"), 901, true, true}) {
        FRAPESQUISA = new ui::Frame(QStringLiteral("FRAPESQUISA"), this);
        FRADADOS = new ui::Frame(QStringLiteral("FRADADOS"), this);
        TXTNUMERO = new ui::TextBox(QStringLiteral("TXTNUMERO"), FRAPESQUISA);
        BTCONCLUIR = new ui::CommandButton(QStringLiteral("BTCONCLUIR"), this, QStringLiteral("Concluir"));
        addPanel(FRAPESQUISA);
        addPanel(FRADADOS);
        addActionButton(BTCONCLUIR);
        setStates({
            {QStringLiteral("INICIAR"), {}, {}, {}, QStringLiteral("ESCOLHA O PROCESSO"), CMBSEL},
            {QStringLiteral("INFORMAR"), {}, {FRAPESQUISA}, {}, QStringLiteral("INFORME O NUMERO"), TXTNUMERO},
            {QStringLiteral("SEL"), {}, {FRADADOS}, {BTCONCLUIR}, QStringLiteral("CONFIRA E CONCLUA"), nullptr},
        });
        // The record's work sees the view the table gave; a state without a row still has its work.
        setStateWork({{QStringLiteral("SEL"), [this] { worked << (FRADADOS->isVisibleTo(this) ? "SEL shown" : "SEL hidden"); }},
                      {QStringLiteral("FECHAR"), [this] {
                           worked << "FECHAR";
                           if (failWork) throw ui::RuntimeError(QStringLiteral("x"));
                       }}});
        setStatusRules({{QString(), QStringLiteral("9001"), QStringLiteral("SEL"), QStringLiteral("401")}});
    }
    void LIMPAR_CAMPOS() override { TXTNUMERO->clear(); ++clears; }
    void MOSTRAR_DADOS() override {
        proc(QStringLiteral("MOSTRAR_DADOS"), [this] { ++loads; if (failLoad) throw ui::RuntimeError(QStringLiteral("x")); });
    }
    ui::Frame* FRAPESQUISA;
    ui::Frame* FRADADOS;
    ui::TextBox* TXTNUMERO;
    ui::CommandButton* BTCONCLUIR;
    int clears = 0, loads = 0;
    bool failLoad = false, failWork = false;
    QStringList worked;

protected:
    // The number is required.
    step::InputCheck validate() override {
        if (!TXTNUMERO->text().isEmpty()) return step::InputCheck::admit();
        refuse(QStringLiteral("INFORME O NUMERO"), TXTNUMERO);
        return step::InputCheck::refuse();
    }
};
TESRON_REGISTER_FORM(TESTE_FRMFRAME)

// A screen declared as data: its controls as a list and its states as the table, with
// what each state enables, disables, captions and offers of a tab strip.
class TESTE_FRMLISTA : public FormFrame {
    Q_OBJECT
public:
    static Options options() {
        Options o{QStringLiteral("TESTE-LISTA"), 901};
        o.cancelByState = true;
        return o;
    }
    TESTE_FRMLISTA() : FormFrame(options()) {
        using K = Kind;
        setControls({
            {K::Frame, QStringLiteral("FRAPESQUISA"), {}, 120, 600, 6000, 2000, QStringLiteral("PESQUISA")},
            {K::Label, QStringLiteral("LBLT_NUMERO"), QStringLiteral("FRAPESQUISA"), 120, 300, 1500, 255, QStringLiteral("NUMERO")},
            {K::TextBox, QStringLiteral("TXTNUMERO"), QStringLiteral("FRAPESQUISA"), 1800, 300, 1500, 315, {}, 3, 6},
            {K::SecretBox, QStringLiteral("TXTSENHA"), QStringLiteral("FRAPESQUISA"), 1800, 700, 1500, 315, {}, 1},
            {K::ComboBox, QStringLiteral("CMBTIPO"), QStringLiteral("FRAPESQUISA"), 1800, 1100, 2500, 315, {}, 2},
            {K::Option, QStringLiteral("OPTOS"), QStringLiteral("FRAPESQUISA"), 120, 1500, 1200, 300, QStringLiteral("OS")},
            {K::Check, QStringLiteral("CHKTODOS"), QStringLiteral("FRAPESQUISA"), 1500, 1500, 1200, 300, QStringLiteral("TODOS")},
            {K::Box, QStringLiteral("LBLVALOR"), {}, 6300, 600, 2000, 315},
            {K::Field, QStringLiteral("LBLOCULTO")},
            {K::Button, QStringLiteral("BTCONCLUIR"), {}, 120, 7000, 1200, 450, QStringLiteral("Concluir"), 4},
            {K::Existing, QStringLiteral("BTCANCELAR"), QStringLiteral("FRAPESQUISA"), 4500, 1500, 1200, 450, QStringLiteral("&Cancelar")},
        });
        TABDADOS = new ui::TabStrip(QStringLiteral("TABDADOS"), this, {QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Tres")});
        ui::Frame* search = control<ui::Frame>(QStringLiteral("FRAPESQUISA"));
        auto* conclude = control<ui::CommandButton>(QStringLiteral("BTCONCLUIR"));
        auto* number = control<ui::TextBox>(QStringLiteral("TXTNUMERO"));
        addPanel(search);
        addActionButton(conclude);
        setStates({
            {QStringLiteral("INICIAR"), {}, {}, {}, QStringLiteral("ESCOLHA"), CMBSEL, {}, {search}, {{conclude, QStringLiteral("Concluir")}},
             {{TABDADOS, {2}, 2}}},
            {QStringLiteral("INFORMAR"), {}, {search}, {BTCANCELAR}, QStringLiteral("INFORME"), number, {search}, {number},
             {{conclude, QStringLiteral("Gravar")}}, {{TABDADOS, {0, 1}, 1}}},
        });
    }
    ui::TabStrip* TABDADOS;
};
TESRON_REGISTER_FORM(TESTE_FRMLISTA)

// A screen whose controls sit in cells of layouts, whose start offers a button by the
// procedure, and whose start captions a tab of its own.
class TESTE_FRMCELULAS : public FormFrame {
    Q_OBJECT
public:
    TESTE_FRMCELULAS() : FormFrame(Options{QStringLiteral("TESTE-CELULAS"), 901}) {
        using K = Kind;
        const auto stretched = [](Control c, int stretch) {
            c.cell->stretch = stretch;
            return c;
        };
        TABDADOS = new ui::TabStrip(QStringLiteral("TABDADOS"), this, {QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Tres")});
        new ui::TextBox(QStringLiteral("TXTFEITO"), this);
        setControls({
            {K::Frame, QStringLiteral("FRADADOS"), {}, 120, 600, 6000, 3000, QStringLiteral("DADOS")},
            Control::inCell(K::Label, QStringLiteral("LBLT_NOME"), QStringLiteral("FRADADOS"), 0, 0, QStringLiteral("NOME")),
            stretched(Control::inCell(K::Box, QStringLiteral("LBLNOME"), QStringLiteral("FRADADOS"), 0, 1, {}, 2), 3),
            Control::inCell(K::RowLayout, QStringLiteral("LINHA"), QStringLiteral("FRADADOS"), 1, 0, {}, 3),
            Control::inBox(K::Button, QStringLiteral("BTUM"), QStringLiteral("LINHA"), QStringLiteral("Um")),
            Control::inBox(K::Button, QStringLiteral("BTDOIS"), QStringLiteral("LINHA"), QStringLiteral("Dois"), 1),
            Control::inBox(K::Button, QStringLiteral("BTZERO"), QStringLiteral("LINHA"), QStringLiteral("Zero"), 0, 0),
            Control::inCell(K::Existing, QStringLiteral("TXTFEITO"), QStringLiteral("FRADADOS"), 2, 2, {}, 1, 2),
            Control::inBox(K::Label, QStringLiteral("LBLPAGINA"), QStringLiteral("TABDADOS/1"), QStringLiteral("PAGINA")),
            {K::Button, QStringLiteral("BTDETALHE"), {}, 120, 7000, 1200, 450, QStringLiteral("Detalhe")},
            {K::Button, QStringLiteral("BTINICIAR"), {}, 1500, 7000, 1200, 450, QStringLiteral("Iniciar")},
        });
        auto* detail = control<ui::CommandButton>(QStringLiteral("BTDETALHE"));
        auto* start = control<ui::CommandButton>(QStringLiteral("BTINICIAR"));
        addActionButton(detail);
        addActionButton(start);
        setStates({
            {QStringLiteral("INICIAR"), {}, {}, {detail}, QStringLiteral("DETALHE"), CMBSEL, {}, {}, {},
             {{TABDADOS, {2}, 2, {{2, QStringLiteral("Informação")}}}}, QStringLiteral("9900")},
            {QStringLiteral("INICIAR"), {}, {}, {start}, QStringLiteral("ESCOLHA"), CMBSEL, {}, {}, {}, {{TABDADOS, {2}, 2}}},
            {QStringLiteral("INFORMAR"), {}, {}, {}, QStringLiteral("INFORME"), nullptr, {}, {}, {}, {{TABDADOS, Tabs::all(TABDADOS), 0}}},
        });
    }
    ui::TabStrip* TABDADOS;
};
TESRON_REGISTER_FORM(TESTE_FRMCELULAS)

// A screen whose record decides part of what a state shows: a frame and a tab shown only
// for a flagged record, a confirmation that keeps the help line of the step before it for a
// flagged record, panels enabled again in each state, no help line where a state has none,
// and work every state does before its own.
class TESTE_FRMCONDICAO : public FormFrame {
    Q_OBJECT
public:
    TESTE_FRMCONDICAO() : FormFrame({.title = QStringLiteral("TESTE-CONDICAO"), .formCode = 901, .enablesPanels = true, .hidesEmptyHelp = true}) {
        FRADADOS = new ui::Frame(QStringLiteral("FRADADOS"), this);
        FRAEXTRA = new ui::Frame(QStringLiteral("FRAEXTRA"), this);
        TXTEXTRA = new ui::TextBox(QStringLiteral("TXTEXTRA"), FRAEXTRA);
        TABDADOS = new ui::TabStrip(QStringLiteral("TABDADOS"), this, {QStringLiteral("Um"), QStringLiteral("Dois")});
        addPanel(FRADADOS);
        addPanel(FRAEXTRA);
        const auto flagged = [this] { return flag; };
        setStates({
            {QStringLiteral("INICIAR"), {}, {}, {}, QStringLiteral("ESCOLHA"), CMBSEL},
            {QStringLiteral("INFORMAR"), {}, {FRADADOS}, {}, QStringLiteral("INFORME"), nullptr, {}, {FRADADOS}},
            {QStringLiteral("SEL"), {}, {FRADADOS}, {}, QString(), TXTEXTRA, {}, {}, {}, {{TABDADOS, {0}, 0}}, {},
             {{flagged, {FRAEXTRA}, {{TABDADOS, 1}}, true}}},
            {QStringLiteral("CONFIRMAR"), {}, {FRADADOS}, {}, QStringLiteral("CONFIRME"), nullptr, {}, {}, {}, {}, {}, {}, flagged},
        });
        setEveryStateWork([this] { worked << QStringLiteral("every ") + state(); });
        setStateWork({{QStringLiteral("SEL"), [this] { worked << QStringLiteral("own SEL"); }}});
    }
    ui::Frame* FRADADOS;
    ui::Frame* FRAEXTRA;
    ui::TextBox* TXTEXTRA;
    ui::TabStrip* TABDADOS;
    bool flag = false;
    QStringList worked;
};
TESRON_REGISTER_FORM(TESTE_FRMCONDICAO)

class FrameTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral(
            "INSERT INTO vantoris_doc_ast_procedimento (PRC, CFS, NOME_PROCEDIMENTO, SIT_REG) VALUES (9900, 901, 'TESTE DE FRAME', 'E');"
            "INSERT INTO vantoris_doc_pke_processo (PKE, PRC, SEL, SIT_REG) VALUES (9002, 9900, 'B-SEGUNDO PASSO', 'E'), (9001, 9900, 'A-PRIMEIRO PASSO', 'E'), (9003, 9900, 'Z-INATIVO', 'X');"));
    }
};

TEST_F(FrameTest, LoadIdentifiesAndOffersStepsInTextOrder) {
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    auto& f = ui::Forms::get<TESTE_FRMFRAME>();
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("TESTE-FRAME"));
    EXPECT_EQ(g::CONTEXTO_ANTERIOR, QStringLiteral("TESSIRONDO"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("TESTE-FRAME"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.LBLCFS->Caption(), QStringLiteral("901"));
    EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("TESTE DE FRAME"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("9900"));
    ASSERT_EQ(f.CMBSEL->ListCount(), 2);
    EXPECT_EQ(f.CMBSEL->List(0), QStringLiteral("A-PRIMEIRO PASSO"));
    EXPECT_EQ(f.CMBSEL->List(1), QStringLiteral("B-SEGUNDO PASSO"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("ESCOLHA O PROCESSO"));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_EQ(f.geometry().width(), 800);
}

TEST_F(FrameTest, StateSequenceStepRecordCancel) {
    auto& f = ui::Forms::get<TESTE_FRMFRAME>();
    f.CMBSEL->pick(QString());   // empty text: nothing happens
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    f.CMBSEL->pick(QStringLiteral("A-PRIMEIRO PASSO"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("9001"));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_TRUE(f.FRAPESQUISA->isVisibleTo(&f));
    EXPECT_FALSE(f.FRADADOS->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("INFORME O NUMERO"));
    f.setState(QStringLiteral("SEL"));
    f.INICIAR_TELA();
    EXPECT_EQ(f.loads, 1);
    EXPECT_TRUE(f.FRADADOS->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCONCLUIR->isVisibleTo(&f));
    f.ATUALIZAR_STATUS_VANTORIS();
    EXPECT_EQ(f.LBLSPK_NEW->Caption(), QStringLiteral("401"));
    EXPECT_FALSE(f.refusedWithoutNextStatus());
    // A state the status table has no row for leaves no next status behind, and the step is refused.
    f.setState(QStringLiteral("INFORMAR"));
    f.LBLSPK->setCaption(QStringLiteral("400"));
    f.ATUALIZAR_STATUS_VANTORIS();
    EXPECT_TRUE(f.LBLSPK_NEW->Caption().isEmpty());
    ui->clear();
    EXPECT_TRUE(f.refusedWithoutNextStatus());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO EXISTE STATUS DEFINIDO PARA ESTE PROCESSO NESTA SITUAÇÃO - STATUS ATUAL >> 400 - O PROCESSO NÃO FOI "
                                              "GRAVADO, POR FAVOR INFORME AO SUPERVISOR"));
    EXPECT_TRUE(f.lastCheck().refused());
    f.setState(QStringLiteral("SEL"));
    f.INICIAR_TELA();
    const int clears = f.clears;
    f.TXTNUMERO->setText(QStringLiteral("123"));
    f.BTCANCELAR_Click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.clears, clears + 1);
    EXPECT_TRUE(f.TXTNUMERO->text().isEmpty());
    EXPECT_FALSE(f.FRADADOS->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCONCLUIR->isVisibleTo(&f));
    EXPECT_EQ(f.CMBSEL->ListCount(), 2);
}

// A state's work runs once the table has shown the state, in the trap, for that state alone.
TEST_F(FrameTest, StateWorkRunsAfterItsStateIsShown) {
    auto& f = ui::Forms::get<TESTE_FRMFRAME>();
    EXPECT_TRUE(f.worked.isEmpty());
    f.setState(QStringLiteral("SEL"));
    f.MOSTRAR_OBJETOS();
    f.setState(QStringLiteral("FECHAR"));
    f.MOSTRAR_OBJETOS();
    EXPECT_EQ(f.worked, (QStringList{QStringLiteral("SEL shown"), QStringLiteral("FECHAR")}));
    // The row-less state shows nothing of the last one.
    EXPECT_FALSE(f.FRADADOS->isVisibleTo(&f));
    f.setState(QStringLiteral("INFORMAR"));
    f.MOSTRAR_OBJETOS();
    EXPECT_EQ(f.worked.size(), 2);
    // A failing work is reported as the showing of the objects.
    f.failWork = true;
    f.setState(QStringLiteral("FECHAR"));
    EXPECT_THROW(f.MOSTRAR_OBJETOS(), ui::ProgramEnded);
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("MOSTRAR_OBJETOS"));
}

// The frame keeps the check of the step last asked for: a later admitted check clears a refusal.
TEST_F(FrameTest, TheLastCheckIsTheLatestStepsCheck) {
    auto& f = ui::Forms::get<TESTE_FRMFRAME>();
    EXPECT_TRUE(f.lastCheck().admitted());
    ui->clear();
    EXPECT_TRUE(f.check().refused());
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("INFORME O NUMERO")});
    EXPECT_TRUE(f.lastCheck().refused());
    f.TXTNUMERO->setText(QStringLiteral("12"));
    f.CONSISTE();
    EXPECT_TRUE(f.lastCheck().admitted());
    // A step refused after its check passed reads as refused.
    f.LBLSPK_NEW->setCaption(QString());
    EXPECT_TRUE(f.refusedWithoutNextStatus());
    EXPECT_TRUE(f.lastCheck().refused());
}

TEST_F(FrameTest, OpenerWriteThenRestartRunsStartTwice) {
    auto& f = ui::Forms::get<TESTE_FRMFRAME>();   // first touch loads it
    f.setState(QStringLiteral("INICIAR"));
    f.INICIAR_TELA();
    EXPECT_EQ(f.clears, 2);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 2);
    f.BtSair_Click();
    EXPECT_FALSE(ui::Forms::isLoaded<TESTE_FRMFRAME>());
    auto& again = ui::Forms::get<TESTE_FRMFRAME>();
    EXPECT_EQ(again.clears, 1);
}

TEST_F(FrameTest, KeyPreviewUpperCasesTypedLetters) {
    auto& f = ui::Forms::get<TESTE_FRMFRAME>();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("abç1"));
    EXPECT_EQ(f.TXTNUMERO->text(), QStringLiteral("ABÇ1"));
    ui::sendKeys(f.CMBSEL, QStringLiteral("x"));   // selection lists take no typing
    EXPECT_TRUE(f.CMBSEL->currentText().isEmpty());
}

TEST_F(FrameTest, UnknownFormCodeStillOpensWithNotFoundTexts) {
    sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral("DELETE FROM vantoris_doc_ast_procedimento"));
    auto& f = ui::Forms::get<TESTE_FRMFRAME>();
    EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 0);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
}

TEST_F(FrameTest, FailureInAProcedureIsReportedUnderItsCodeAndEnds) {
    ASSERT_TRUE(kCodes);
    auto& f = ui::Forms::get<TESTE_FRMFRAME>();
    f.CMBSEL->pick(QStringLiteral("A-PRIMEIRO PASSO"));
    f.failLoad = true;
    f.setState(QStringLiteral("SEL"));
    EXPECT_THROW(f.INICIAR_TELA(), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("T-0901-00005"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("MOSTRAR_DADOS"));
    EXPECT_EQ(count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO"), QStringLiteral("COD_ERRO = 'T-0901-00005' AND PKE = '9001' AND PRC = '9900'")), 1);
}

// The list makes each control of its kind, on its parent, where it says, with its length,
// and in the Tab key's order it gives; a control the frame holds is moved and captioned.
TEST_F(FrameTest, ControlListMakesPlacesAndOrdersEachControl) {
    auto& f = ui::Forms::get<TESTE_FRMLISTA>();
    auto* search = f.control<ui::Frame>(QStringLiteral("FRAPESQUISA"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->parentWidget(), &f);
    EXPECT_EQ(search->title(), QStringLiteral("PESQUISA"));
    EXPECT_EQ(search->geometry(), QRect(ui::twips(120), ui::twips(600), ui::twips(6000), ui::twips(2000)));
    auto* number = f.control<ui::TextBox>(QStringLiteral("TXTNUMERO"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->parentWidget(), search);
    EXPECT_EQ(number->objectName(), QStringLiteral("TXTNUMERO"));
    EXPECT_EQ(number->maxLength(), 6);
    EXPECT_EQ(number->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(f.control<ui::TextBox>(QStringLiteral("TXTSENHA"))->echoMode(), QLineEdit::Password);
    EXPECT_NE(f.control<ui::ComboBox>(QStringLiteral("CMBTIPO")), nullptr);
    EXPECT_EQ(f.control<ui::OptionButton>(QStringLiteral("OPTOS"))->text(), QStringLiteral("OS"));
    EXPECT_EQ(f.control<ui::CheckBox>(QStringLiteral("CHKTODOS"))->text(), QStringLiteral("TODOS"));
    EXPECT_EQ(f.control<ui::Label>(QStringLiteral("LBLVALOR"))->frameShape(), QFrame::Panel);
    EXPECT_FALSE(f.control<ui::Label>(QStringLiteral("LBLOCULTO"))->isVisibleTo(&f));
    EXPECT_EQ(f.control<ui::Label>(QStringLiteral("LBLT_NUMERO"))->Caption(), QStringLiteral("NUMERO"));
    // A name of another kind is not that kind.
    EXPECT_EQ(f.control<ui::TextBox>(QStringLiteral("CMBTIPO")), nullptr);
    EXPECT_EQ(f.control<ui::TextBox>(QStringLiteral("TXTNADA")), nullptr);
    // The frame's own button, moved onto the search frame with its caption.
    EXPECT_EQ(f.control<ui::CommandButton>(QStringLiteral("BTCANCELAR")), f.BTCANCELAR);
    EXPECT_EQ(f.BTCANCELAR->parentWidget(), search);
    EXPECT_EQ(f.BTCANCELAR->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(f.BTCANCELAR->geometry().topLeft(), QPoint(ui::twips(4500), ui::twips(1500)));
    // Tab order 1, 2, 3, 4: the secret box, the list, the number, the button.
    QStringList order;
    const QStringList ordered{QStringLiteral("TXTSENHA"), QStringLiteral("CMBTIPO"), QStringLiteral("TXTNUMERO"), QStringLiteral("BTCONCLUIR")};
    QWidget* w = f.control<QWidget>(QStringLiteral("TXTSENHA"));
    for (int i = 0; i < 200 && order.size() < 4; ++i, w = w->nextInFocusChain())
        if (ordered.contains(w->objectName()) && !order.contains(w->objectName())) order << w->objectName();
    EXPECT_EQ(order, ordered);
}

// Each state row sets what it enables, disables and captions, and offers only its tabs of a
// strip with the one it names in front; "Cancelar" shows only where a row lists it.
TEST_F(FrameTest, StateRowsEnableCaptionAndOfferTabs) {
    auto& f = ui::Forms::get<TESTE_FRMLISTA>();
    auto* search = f.control<ui::Frame>(QStringLiteral("FRAPESQUISA"));
    auto* number = f.control<ui::TextBox>(QStringLiteral("TXTNUMERO"));
    auto* conclude = f.control<ui::CommandButton>(QStringLiteral("BTCONCLUIR"));
    EXPECT_FALSE(search->isVisibleTo(&f));
    EXPECT_FALSE(search->isEnabled());
    EXPECT_EQ(conclude->text(), QStringLiteral("Concluir"));
    EXPECT_FALSE(f.TABDADOS->TabVisible(0));
    EXPECT_FALSE(f.TABDADOS->TabVisible(1));
    EXPECT_TRUE(f.TABDADOS->TabVisible(2));
    EXPECT_EQ(f.TABDADOS->Tab(), 2);
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("ESCOLHA"));

    f.CMBSEL->pick(QStringLiteral("A-PRIMEIRO PASSO"));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_TRUE(search->isVisibleTo(&f));
    EXPECT_TRUE(search->isEnabled());
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(conclude->text(), QStringLiteral("Gravar"));
    EXPECT_TRUE(f.TABDADOS->TabVisible(0));
    EXPECT_TRUE(f.TABDADOS->TabVisible(1));
    EXPECT_FALSE(f.TABDADOS->TabVisible(2));
    EXPECT_EQ(f.TABDADOS->Tab(), 1);
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));

    // A state shown from the table alone, as the layout check shows each.
    ASSERT_EQ(f.stateTable().size(), 2);
    f.showState(f.stateTable()[0]);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_TRUE(f.LBLPKE->Caption().isEmpty());
    EXPECT_FALSE(search->isVisibleTo(&f));
    EXPECT_EQ(conclude->text(), QStringLiteral("Concluir"));
    EXPECT_EQ(f.TABDADOS->Tab(), 2);
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
}

// Each control of a cell row sits in its layout's cell with its spans, a box's controls in
// the order of their positions, inside a layout the list made; a page without a layout gets one.
TEST_F(FrameTest, CellRowsPutControlsIntoTheirLayoutsCells) {
    auto& f = ui::Forms::get<TESTE_FRMCELULAS>();
    auto* data = f.control<ui::Frame>(QStringLiteral("FRADADOS"));
    auto* grid = f.layoutOf<QGridLayout>(QStringLiteral("FRADADOS"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(data->layout(), grid);
    const auto cellOf = [grid](QWidget* w) {
        int row = -1, column = -1, rows = 0, columns = 0;
        const int i = grid->indexOf(w);
        if (i >= 0) grid->getItemPosition(i, &row, &column, &rows, &columns);
        return std::array<int, 4>{row, column, rows, columns};
    };
    const struct {
        const char* name;
        std::array<int, 4> cell;
    } cells[] = {{"LBLT_NOME", {0, 0, 1, 1}}, {"LBLNOME", {0, 1, 1, 2}}, {"TXTFEITO", {2, 2, 2, 1}}};
    for (const auto& c : cells) {
        QWidget* w = f.control<QWidget>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->parentWidget(), data) << c.name;
        EXPECT_EQ(cellOf(w), c.cell) << c.name;
    }
    EXPECT_EQ(f.control<ui::Label>(QStringLiteral("LBLNOME"))->frameShape(), QFrame::Panel);
    // A grid cell's stretch is its column's.
    EXPECT_EQ(grid->columnStretch(1), 3);
    EXPECT_EQ(grid->columnStretch(0), 0);
    EXPECT_EQ(f.control<ui::Label>(QStringLiteral("LBLT_NOME"))->Caption(), QStringLiteral("NOME"));
    // The row of buttons: a layout of the list, in its cell of the grid, the button at position 0 first.
    auto* line = f.layoutOf<QHBoxLayout>(QStringLiteral("LINHA"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parent(), grid);
    int row = -1, column = -1, rows = 0, columns = 0;
    for (int i = 0; i < grid->count(); ++i)
        if (grid->itemAt(i)->layout() == line) grid->getItemPosition(i, &row, &column, &rows, &columns);
    EXPECT_EQ((std::array<int, 4>{row, column, rows, columns}), (std::array<int, 4>{1, 0, 1, 3}));
    QStringList order;
    for (int i = 0; i < line->count(); ++i) order << line->itemAt(i)->widget()->objectName();
    EXPECT_EQ(order, (QStringList{QStringLiteral("BTZERO"), QStringLiteral("BTUM"), QStringLiteral("BTDOIS")}));
    EXPECT_EQ(line->stretch(2), 1);
    EXPECT_EQ(f.control<QWidget>(QStringLiteral("BTUM"))->parentWidget(), data);
    // A tab page without a layout gets a column for its box row.
    QWidget* page = f.TABDADOS->page(1);
    ASSERT_NE(qobject_cast<QVBoxLayout*>(page->layout()), nullptr);
    EXPECT_EQ(page->layout()->indexOf(f.control<QWidget>(QStringLiteral("LBLPAGINA"))), 0);
}

// A row naming a procedure holds only under it; a state's tab caption holds in that state and
// the tab has its built caption in the others; a row shown from the table is that row.
TEST_F(FrameTest, StateRowsByProcedureAndTabCaptionsByState) {
    auto& f = ui::Forms::get<TESTE_FRMCELULAS>();
    auto* detail = f.control<ui::CommandButton>(QStringLiteral("BTDETALHE"));
    auto* start = f.control<ui::CommandButton>(QStringLiteral("BTINICIAR"));
    ASSERT_EQ(f.LBLPRC->Caption(), QStringLiteral("9900"));
    EXPECT_TRUE(detail->isVisibleTo(&f));
    EXPECT_FALSE(start->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("DETALHE"));
    EXPECT_EQ(f.TABDADOS->TabCaption(2), QStringLiteral("Informação"));

    f.CMBSEL->pick(QStringLiteral("A-PRIMEIRO PASSO"));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_FALSE(detail->isVisibleTo(&f));
    EXPECT_EQ(f.TABDADOS->TabCaption(2), QStringLiteral("Tres"));
    EXPECT_TRUE(f.TABDADOS->TabVisible(2));

    // Another procedure's start.
    f.LBLPRC->setCaption(QStringLiteral("9901"));
    f.setState(QStringLiteral("INICIAR"));
    f.MOSTRAR_OBJETOS();
    EXPECT_FALSE(detail->isVisibleTo(&f));
    EXPECT_TRUE(start->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("ESCOLHA"));
    EXPECT_EQ(f.TABDADOS->TabCaption(2), QStringLiteral("Tres"));

    // Shown from the table: each row as it is, under its procedure, the screen's left as it was.
    const QList<FormFrame::StateView> table = f.stateTable();
    f.showState(table[0]);
    EXPECT_TRUE(detail->isVisibleTo(&f));
    EXPECT_FALSE(start->isVisibleTo(&f));
    EXPECT_EQ(f.TABDADOS->TabCaption(2), QStringLiteral("Informação"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("9901"));
    f.LBLPRC->setCaption(QStringLiteral("9900"));
    f.showState(table[1]);
    EXPECT_FALSE(detail->isVisibleTo(&f));
    EXPECT_TRUE(start->isVisibleTo(&f));
    EXPECT_EQ(f.TABDADOS->TabCaption(2), QStringLiteral("Tres"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("9900"));
}

// What a row shows while the record's condition holds comes before the focus; a row that keeps
// the help line leaves it as the state before left it while its condition holds; each state
// enables its panels again, shows no empty help line, and runs the work of every state first.
TEST_F(FrameTest, StateRowsByTheRecordsConditionAndTheHelpLine) {
    auto& f = ui::Forms::get<TESTE_FRMCONDICAO>();
    auto show = [&f](const char* state) {
        f.setState(QString::fromLatin1(state));
        f.MOSTRAR_OBJETOS();
    };
    EXPECT_TRUE(f.LBLAJUDA->isVisibleTo(&f));
    show("INFORMAR");
    EXPECT_TRUE(f.FRADADOS->isVisibleTo(&f));
    EXPECT_FALSE(f.FRADADOS->isEnabled());
    // The record without the flag: neither the frame nor its tab, and no help line for a state without help.
    show("SEL");
    EXPECT_TRUE(f.FRADADOS->isEnabled());
    EXPECT_FALSE(f.FRAEXTRA->isVisibleTo(&f));
    EXPECT_FALSE(f.FRAEXTRA->isEnabled());
    EXPECT_FALSE(f.TABDADOS->TabVisible(1));
    EXPECT_FALSE(f.LBLAJUDA->isVisibleTo(&f));
    EXPECT_NE(f.focusWidget(), f.TXTEXTRA);
    // With it: both, and the focus on the frame's field.
    f.flag = true;
    show("SEL");
    EXPECT_TRUE(f.FRAEXTRA->isVisibleTo(&f));
    EXPECT_TRUE(f.FRAEXTRA->isEnabled());
    EXPECT_TRUE(f.TABDADOS->TabVisible(1));
    EXPECT_EQ(f.focusWidget(), f.TXTEXTRA);
    EXPECT_EQ(f.worked, (QStringList{QStringLiteral("every INICIAR"), QStringLiteral("every INFORMAR"), QStringLiteral("every SEL"), QStringLiteral("own SEL"),
                                     QStringLiteral("every SEL"), QStringLiteral("own SEL")}));
    // The confirmation keeps the step's help line for the flagged record, its own for another.
    show("INFORMAR");
    show("CONFIRMAR");
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("INFORME"));
    EXPECT_TRUE(f.LBLAJUDA->isVisibleTo(&f));
    show("SEL");
    show("CONFIRMAR");
    EXPECT_FALSE(f.LBLAJUDA->isVisibleTo(&f));
    f.flag = false;
    show("CONFIRMAR");
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("CONFIRME"));
    EXPECT_TRUE(f.LBLAJUDA->isVisibleTo(&f));
}

// A row may keep the help line out of sight; while the screen stands still, a state leaves
// what shows as it stands and only its work runs.
TEST(FrameRows, AStateHidesItsHelpLineOrStandsStillWithItsWork) {
    struct Screen : FormFrame {
        ui::Frame* FRAUM;
        bool still = false;
        int worked = 0;
        Screen() : FormFrame(Options::dialog(QStringLiteral("TESTE-PARADO"), 902, 4000, 3000)) {
            FRAUM = new ui::Frame(QStringLiteral("FRAUM"), this);
            addPanel(FRAUM);
            setStates({{.state = QStringLiteral("INICIAR"), .show = {FRAUM}, .help = QStringLiteral("ESCOLHA")},
                       {.state = QStringLiteral("SEL"), .show = {FRAUM}, .help = QStringLiteral("DETALHE"), .helpLine = false}});
            setStateWork({{QStringLiteral("SEL"), [this] { ++worked; }}});
            setStandsStill([this] { return still; });
        }
    } f;
    f.setState(QStringLiteral("INICIAR"));
    f.MOSTRAR_OBJETOS();
    EXPECT_TRUE(f.LBLAJUDA->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("ESCOLHA"));
    f.setState(QStringLiteral("SEL"));
    f.MOSTRAR_OBJETOS();
    EXPECT_FALSE(f.LBLAJUDA->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("DETALHE"));
    EXPECT_TRUE(f.FRAUM->isVisibleTo(&f));
    EXPECT_EQ(f.worked, 1);

    // Standing still: what the last showing left stays, whatever the state's row says.
    f.FRAUM->setVisible(false);
    f.LBLAJUDA->setVisible(true);
    f.still = true;
    f.MOSTRAR_OBJETOS();
    EXPECT_FALSE(f.FRAUM->isVisibleTo(&f));
    EXPECT_TRUE(f.LBLAJUDA->isVisibleTo(&f));
    EXPECT_EQ(f.worked, 2);
}

// A screen whose list names a control two widgets share, or a grid's control without its
// cell, is refused when it is built.
TEST(FrameRows, AnExistingRowRefusesASharedNameAndAGridRowNeedsItsCell) {
    struct Screen : FormFrame {
        Screen() : FormFrame(Options::dialog(QStringLiteral("TESTE-DUPLO"), 901, 4000, 3000)) {
            auto* frame = new ui::Frame(QStringLiteral("FRAUM"), this);
            new ui::Label(QStringLiteral("LBLDUPLO"), this);
            new ui::Label(QStringLiteral("LBLDUPLO"), frame);
            new ui::Label(QStringLiteral("LBLUNICO"), frame);
        }
        void declare(const QList<Control>& rows) { setControls(rows); }
    };
    using K = FormFrame::Kind;
    using C = FormFrame::Control;
    {
        Screen s;
        EXPECT_THROW(s.declare({{K::Existing, QStringLiteral("LBLDUPLO"), QStringLiteral("FRAUM"), 0, 0, 1000, 300}}), std::logic_error);
    }
    {
        Screen s;
        EXPECT_THROW(s.declare({{K::Existing, QStringLiteral("LBLNENHUM")}}), std::logic_error);
    }
    {
        Screen s;
        EXPECT_THROW(s.declare({C::inCell(K::GridLayout, QStringLiteral("GRADE"), QStringLiteral("FRAUM"), 0, 0),
                                {K::Label, QStringLiteral("LBLSOLTO"), QStringLiteral("GRADE")}}),
                     std::logic_error);
    }
    {
        Screen s;
        s.declare({C::inCell(K::Existing, QStringLiteral("LBLUNICO"), QStringLiteral("FRAUM"), 1, 1)});
        EXPECT_NE(s.layoutOf<QGridLayout>(QStringLiteral("FRAUM")), nullptr);
    }
}

// A row naming a member fills it with the control it makes, finds (Existing) or the layout it
// makes; a member of another kind than the row's control is refused when the screen is built.
TEST(FrameRows, ARowFillsTheMemberItNamesAndRefusesAnotherKind) {
    struct Screen : FormFrame {
        Screen() : FormFrame(Options::dialog(QStringLiteral("TESTE-MEMBROS"), 901, 4000, 3000)) {
            new ui::Label(QStringLiteral("LBLANTES"), this);
        }
        void declare(const QList<Control>& rows) { setControls(rows); }
        // The member's own name names its control.
        void declareFrame() { setControls({{Kind::Frame, TESRON_MEMBER(FRAUM), {}, 0, 0, 3000, 2000}}); }
        ui::Frame* FRAUM = nullptr;
        ui::TextBox* TXTNOME = nullptr;
        ui::Label* LBLANTES = nullptr;
        ui::Label* caption = nullptr;
        QGridLayout* GRADE = nullptr;
    };
    using K = FormFrame::Kind;
    using C = FormFrame::Control;
    {
        Screen s;
        s.declareFrame();
        s.declare({{K::TextBox, FormFrame::Name(QStringLiteral("TXTNOME"), s.TXTNOME), QStringLiteral("FRAUM"), 120, 300, 1500, 315},
                   {K::Existing, FormFrame::Name(QStringLiteral("LBLANTES"), s.LBLANTES), QStringLiteral("FRAUM"), 120, 700, 1500, 255},
                   C::inCell(K::GridLayout, FormFrame::Name(QStringLiteral("GRADE"), s.GRADE), QStringLiteral("FRAUM"), 1, 0),
                   C::inCell(K::Label, FormFrame::Name(QStringLiteral("LBLM_NOME"), s.caption), QStringLiteral("GRADE"), 0, 0)});
        ASSERT_NE(s.FRAUM, nullptr);
        EXPECT_EQ(s.FRAUM, s.control<ui::Frame>(QStringLiteral("FRAUM")));
        ASSERT_NE(s.TXTNOME, nullptr);
        EXPECT_EQ(s.TXTNOME, s.control<ui::TextBox>(QStringLiteral("TXTNOME")));
        EXPECT_EQ(s.TXTNOME->parentWidget(), s.FRAUM);
        ASSERT_NE(s.LBLANTES, nullptr);
        EXPECT_EQ(s.LBLANTES->objectName(), QStringLiteral("LBLANTES"));
        EXPECT_EQ(s.LBLANTES->parentWidget(), s.FRAUM);
        ASSERT_NE(s.GRADE, nullptr);
        EXPECT_EQ(s.GRADE, s.layoutOf<QGridLayout>(QStringLiteral("GRADE")));
        ASSERT_NE(s.caption, nullptr);
        EXPECT_EQ(s.caption->objectName(), QStringLiteral("LBLM_NOME"));
    }
    {
        Screen s;
        EXPECT_THROW(s.declare({{K::Label, FormFrame::Name(QStringLiteral("TXTNOME"), s.TXTNOME)}}), std::logic_error);
    }
    {
        Screen s;
        EXPECT_THROW(s.declare({{K::Existing, FormFrame::Name(QStringLiteral("LBLANTES"), s.FRAUM)}}), std::logic_error);
    }
    {
        Screen s;
        EXPECT_THROW(s.declare({{K::RowLayout, FormFrame::Name(QStringLiteral("GRADE"), s.GRADE)}}), std::logic_error);
    }
}

// A row's events run the screen's handlers named after its control, with the event's
// arguments, once the list makes it; a control made by hand gets the same from TESRON_ON.
// An event the row does not name keeps what the control had.
TEST(FrameRows, ARowWiresTheEventsItNamesToItsControlsHandlers) {
    struct Screen : FormFrame {
        Screen() : FormFrame(Options::dialog(QStringLiteral("TESTE-EVENTOS"), 901, 4000, 3000)) {
            LBLMAO = new ui::Label(QStringLiteral("LBLMAO"), this);
            LBLPE = new ui::Label(QStringLiteral("LBLPE"), this);
            TESRON_ON(Click, LBLMAO, LBLPE);
            TESRON_ON(DblClick, LBLMAO);
            TIMUM = new ui::Timer(QStringLiteral("TIMUM"), this, 1000);
            TESRON_ON(Timer, TIMUM);
            setControls({{Kind::Button, TESRON_MEMBER(BTUM, Click), {}, 0, 0, 1000, 400, QStringLiteral("Um")},
                         {Kind::TextBox, TESRON_MEMBER(TXTUM, KeyPress, LostFocus), {}, 0, 500, 1000, 315},
                         {Kind::Check, TESRON_MEMBER(CHKUM), {}, 0, 900, 1000, 315},
                         {Kind::ComboBox, TESRON_MEMBER(CMBUM, Click), {}, 0, 1300, 1000, 315}});
        }
        void BTUM_Click() { heard << QStringLiteral("BTUM_Click"); }
        void TXTUM_KeyPress(int& key) {
            heard << QStringLiteral("TXTUM_KeyPress %1").arg(QChar(char16_t(key)));
            key = 'B';
        }
        void TXTUM_LostFocus() { heard << QStringLiteral("TXTUM_LostFocus"); }
        void CHKUM_Click() { heard << QStringLiteral("CHKUM_Click"); }
        void CMBUM_Click() { heard << QStringLiteral("CMBUM_Click ") + CMBUM->Text(); }
        void LBLMAO_Click() { heard << QStringLiteral("LBLMAO_Click"); }
        void LBLMAO_DblClick() { heard << QStringLiteral("LBLMAO_DblClick"); }
        void LBLPE_Click() { heard << QStringLiteral("LBLPE_Click"); }
        void TIMUM_Timer() { heard << QStringLiteral("TIMUM_Timer"); }
        ui::CommandButton* BTUM = nullptr;
        ui::TextBox* TXTUM = nullptr;
        ui::CheckBox* CHKUM = nullptr;
        ui::ComboBox* CMBUM = nullptr;
        ui::Label* LBLMAO = nullptr;
        ui::Label* LBLPE = nullptr;
        ui::Timer* TIMUM = nullptr;
        QStringList heard;
    };
    Screen s;
    s.BTUM->click();
    ui::sendKeys(s.TXTUM, QStringLiteral("a"));
    s.TXTUM->LostFocus();
    s.CHKUM->click();
    s.CMBUM->AddItem(QStringLiteral("DOIS"));
    s.CMBUM->pick(QStringLiteral("DOIS"));
    s.LBLMAO->Click();
    s.LBLMAO->DblClick();
    s.LBLPE->Click();
    s.TIMUM->fire();
    EXPECT_EQ(s.heard, (QStringList{QStringLiteral("BTUM_Click"), QStringLiteral("TXTUM_KeyPress A"), QStringLiteral("TXTUM_LostFocus"),
                                    QStringLiteral("CMBUM_Click DOIS"), QStringLiteral("LBLMAO_Click"), QStringLiteral("LBLMAO_DblClick"),
                                    QStringLiteral("LBLPE_Click"), QStringLiteral("TIMUM_Timer")}));
    // The box takes the key as its handler left it: the "a" typed, upper-cased by the form, is a "B".
    EXPECT_EQ(s.TXTUM->Text(), QStringLiteral("B"));
    EXPECT_FALSE(s.CHKUM->Click);
    EXPECT_FALSE(s.LBLPE->DblClick);
}

// What TESRON_MEMBER gives a row is no string: kept as a bare name it would lose the member
// it fills and the handlers it wires, so that does not compile.
static_assert(!std::is_convertible_v<FormFrame::Bound, QString>);
static_assert(!std::is_constructible_v<QString, FormFrame::Bound>);
static_assert(std::is_convertible_v<FormFrame::Bound, FormFrame::Name>);

} // namespace

#include "FrameTest.moc"
