// The RCFI screen on the demo book: a user files a report on a process step, finds it by its
// number, and the support side lists the open reports and answers them.
#include "common/Globals.h"
#include "db/Connection.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "platform/Printer.h"
#include "tests/support/DbTest.h"
#include "tests/support/Heard.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/support/RcfiRecord.h"
#include "tools/support/SIS_FRMRCFI.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSet>
#include <QStackedWidget>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
// The path from subject to step that the tests file under; the step at its end is stored as PKE
// 9921.
const QString kSistema = QStringLiteral("SISTEMA"), kAcesso = QStringLiteral("ACESSO AO SISTEMA"),
              kProcAcesso = QStringLiteral("ACESSO AO SISTEMA VANTORIS - TESSIRONDO"), kStepAcesso = QStringLiteral("ACESSO-IDENTIFICAR O USUARIO");
// The common start of the refusals; the name of the missing field follows it directly.
const QString kObrigatorio = QStringLiteral("Informação Obrigatoria Ausente !! ");

// The tests work on the demo reports numbered from 540001 and on the two sides of the screen.
// fillReport prepares a user's report, openFromList and answer act for the support side, and
// column reads back from the table what either of them wrote.
class RcfiScreenTest : public ScreenTest {
protected:
    // The name turns up in the issue caption of a new report and is what the blank form must not
    // print.
    void prepare() override { login::edit().userName = QStringLiteral("TESTE DA QUALIDADE"); }
    // Hands back the form already loaded, if there is one, so tests that need a fresh screen
    // unload it first.
    SIS_FRMRCFI& screen() { return ui::Forms::get<SIS_FRMRCFI>(); }
    // The same screen as a user of another access level sees it.
    SIS_FRMRCFI& screenAsOrdinaryUser() {
        // The level is lowered before the screen is fetched, so that a screen opened by this call
        // finds the new value. One that is already open has to be unloaded beforehand.
        sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET NA_SHA = 1 WHERE CUS = 1"));
        return screen();
    }
    // Goes from the top down, since each pick fills the list of the next level.
    static void chooseStep(SIS_FRMRCFI& f) {
        f.CMBDOC_AST->pick(kSistema);
        f.CMBDOC_TOPICO->pick(kAcesso);
        f.CMBDOC_PROCEDIMENTO->pick(kProcAcesso);
        f.CMBPROCESSOS->pick(kStepAcesso);
    }
    // A report ready to confirm: step 2020, a type, the tree down to a step, title and detail.
    static void fillReport(SIS_FRMRCFI& f, const QString& type, const QString& title, const QString& detail) {
        // Starts the request before anything is filled in: this is what puts the screen in the
        // state SOLICITAR and clears what an earlier report left in the fields.
        f.BTSOLICITAR_Click();
        // The type comes before the tree because picking it fills in the module's code, which is
        // empty until then.
        f.CMBTIPO_RCFI->pick(type);
        chooseStep(f);
        ui::sendKeys(f.TXTTITULO_RCFI, title);
        ui::sendKeys(f.TXTDETALHE_RCFI, detail);
    }
    // Collects the report numbers from the grid, skipping row 0, which holds the headings. They
    // are sorted so that a comparison does not depend on the grid's order; sorting as text is
    // enough because the numbers have the same length.
    static QStringList listed(const SIS_FRMRCFI& f) {
        QStringList out;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) out << f.GRIDDADOS->TextMatrix(r, 0);
        out.sort();
        return out;
    }
    // The second argument may be any SQL expression, and some tests pass CONCAT_WS or IFNULL. A
    // NULL comes back as an empty string, so where the difference from '' matters the test asks in
    // SQL instead.
    QString column(const QString& nr, const QString& col) {
        return one(V, QStringLiteral("SELECT %1 FROM VANTORIS_RCFI WHERE RCFI = %2").arg(col, nr)).toString();
    }
    // Counts the demo reports too, so tests compare it with the count taken before their own
    // action.
    int reports() { return count(V, QStringLiteral("VANTORIS_RCFI")); }
    // Opens an open report from the support side's list as the support user.
    SIS_FRMRCFI& openFromList(const QString& nr) {
        auto& f = screen();
        f.BTPOSICAO_Click();
        // The list opens narrowed to the users' CORRIGIR reports, which holds 540001 alone;
        // without this click the other open reports would not be found.
        f.OPTTODOS->click();
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r)
            if (f.GRIDDADOS->TextMatrix(r, 0) == nr) {
                // The click handler opens the current row, so the row has to be set first.
                f.GRIDDADOS->setRow(r);
                f.GRIDDADOS_Click();
                return f;
            }
        // Reached when the number is not among the open reports, for instance because an earlier
        // answer closed it. Throwing ends the test with a reason, as there is no screen to return.
        throw std::runtime_error("the report is not on the list");
    }
    // Makes the three choices an answer needs, in the order position, solution, justification. The
    // text and the closing date are left to the caller, because they are optional.
    static void answer(SIS_FRMRCFI& f, const QString& position, const QString& solution, const QString& justification) {
        f.TABGERAL->setTab(SIS_FRMRCFI::kTabSolucao);
        f.CMBPOSICAO_TEC->pick(position);
        f.CMBSOLUCAO_TECNICA->pick(solution);
        f.CMBJUSTIFICATIVA_RCFI->pick(justification);
    }
};

// Opens the screen twice, first with the support level and then with a lower one. The second half
// also shows that hiding the button is not the only guard: the same action reached through the
// list of steps is refused as well.
TEST_F(RcfiScreenTest, OpensOnItsStartWithTheSupportButtonForTheSupportLevelOnly) {
    auto& f = screen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA VANTORIS"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("22401"));
    EXPECT_EQ(f.LBLSHNA->Caption(), QStringLiteral("5"));
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMRCFI::kTabInformacao);
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NÃO"));
    // The element type is spelled out because the controls are of different classes and a plain
    // braced list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{f.BtSair, f.BTRCFIOFF, f.BTCSTA, f.BTSOLICITAR, f.BTPOSICAO})
        EXPECT_TRUE(shown(f, w)) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f.BTCANCELAR, f.BTCONFIRMAR, f.BtConcluir, f.BTPESQUISAR})
        EXPECT_FALSE(shown(f, w)) << w->objectName().toStdString();
    // These tabs come up later, when a step of the work needs them.
    for (int t : {3, 4, 5}) EXPECT_FALSE(f.TABGERAL->TabVisible(t));
    // The screen would otherwise be handed back as it is, with the buttons of the higher level.
    f.Unload();

    auto& g = screenAsOrdinaryUser();
    EXPECT_FALSE(shown(g, g.BTPOSICAO));
    // The list of steps names the support's answer, and it is refused all the same.
    ui->clear();
    // Choosing the step in this list acts at once, without any further button.
    g.CMBSEL->pick(QStringLiteral("RCFI-RESPONDER PROTOCOLO"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, SIS_FRMRCFI::kSoSuporte);
    // The refusal leaves the screen at its start and the result tab closed, so nothing of the
    // support side was entered.
    EXPECT_EQ(g.state(), QStringLiteral("INICIAR"));
    EXPECT_FALSE(g.TABGERAL->TabVisible(SIS_FRMRCFI::kTabResultado));
}

// Every type a user may choose, filed on a step of the tree: the row as typed, the thank-you
// message with the number this insert produced, and the screen back at its start.
TEST_F(RcfiScreenTest, FilesAReportOfEachTypeOnAStep) {
    // One screen serves all three filings, so the second and third also prove that the first left
    // it fit for a new report.
    auto& f = screen();
    // A null priority means that no option is clicked and BAIXA is expected. The code is the value
    // each type is stored with in IDtRCFI.
    const struct { const char* type; int code; const char* priority; } cases[] = {
        {"CORRIGIR", 1, nullptr}, {"IMPLANTAR", 2, "SUPER ALTA"}, {"ORIENTAR", 3, "MEDIA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Both quote characters are in the title and an apostrophe pair in the detail, so text put
        // into a statement without escaping would fail or come back altered.
        const QString title = QStringLiteral("Tela do D'Ávila \"travou\" ") + QString::fromLatin1(c.type);
        const QString detail = QStringLiteral("Ao identificar o usuário a tela fechou; 'aspas' e acentuação: ção.");
        fillReport(f, QString::fromLatin1(c.type), title, detail);
        EXPECT_EQ(f.LBLRCFI->Caption(), QStringLiteral("Novo"));
        EXPECT_TRUE(f.LBLFC_DT_HR_EM_RCFI->Caption().startsWith(QStringLiteral("TESTE DA QUALIDADE - ") + brToday()));
        EXPECT_EQ(f.LBLcMS_RCFI->Caption(), QStringLiteral("15"));
        // The module was filled in by the type and cannot be changed by hand.
        EXPECT_FALSE(f.CMBMODULO->isEnabled());
        EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMRCFI::kTabDiagnostico);
        EXPECT_TRUE(shown(f, f.BTCONFIRMAR));
        if (c.priority) {
            // The option is found by its caption. Should no caption match, nothing is clicked and
            // the check of PRI further down fails with BAIXA.
            for (ui::OptionButton* o : {f.OPTPRI_SUPERALTA, f.OPTPRI_ALTA, f.OPTPRI_MEDIA, f.OPTPRI_BAIXA})
                if (o->text() == QLatin1String(c.priority)) o->click();
        }
        // Set after the form was filled in, so the stored 14:05:59 shows that the time is taken at
        // the confirmation and not when the request was started.
        ui->setNow(QDateTime(today(), QTime(14, 5, 59)));
        ui->clear();
        const int before = reports();
        f.BTCONFIRMAR_Click();
        ASSERT_EQ(reports(), before + 1);
        // The new report has the highest number, so the maximum finds it among the demo reports.
        const QString nr = one(V, QStringLiteral("SELECT MAX(RCFI) FROM VANTORIS_RCFI")).toString();
        // One condition for the whole row. The two NULL tests make sure that a fresh report
        // carries no sign of an answer: neither a position nor a closing date.
        EXPECT_EQ(count(V, QStringLiteral("VANTORIS_RCFI"),
                        QStringLiteral("RCFI = %1 AND IDtRCFI = %2 AND CMS = 15 AND CFS = 224 AND PKE = 9921 AND CUS = 1 AND DT_EM = '%3' "
                                       "AND HR_EM = '14:05:59' AND SPK = 970 AND SIT_REG = 'E' AND pTecSis IS NULL AND DT_FIM IS NULL")
                            .arg(nr)
                            .arg(c.code)
                            .arg(isoToday())),
                  1);
        EXPECT_EQ(column(nr, QStringLiteral("PRI")), QString::fromLatin1(c.priority ? c.priority : "BAIXA"));
        // Title and detail are read on their own and compared as text, since their apostrophes
        // would end a quoted value in the condition above.
        EXPECT_EQ(column(nr, QStringLiteral("TITULO_RCFI")), title);
        EXPECT_EQ(column(nr, QStringLiteral("DETALHE_RCFI")), detail);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->last().title, SIS_FRMRCFI::kTituloAgradecimento);
        EXPECT_EQ(ui->last().icon(), ui::vbInformation);
        // The words after the number are part of the search, so the whole number has to match and
        // not just its first digits.
        EXPECT_TRUE(ui->last().text.contains(QStringLiteral("ANOTE O NR DO SEU PROTOCOLO >>> ") + nr + QStringLiteral("- A SUA")));
        EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMRCFI::kTabInformacao);
    }
}

// The module's code is heard once, after the caption over its list and it: the caption while the
// code is empty, then the caption and the code; the caption is the label of both.
TEST_F(RcfiScreenTest, TheModuleCodeIsHeardOnceAfterItsCaption) {
    auto& f = screen();
    f.BTSOLICITAR_Click();
    QWidget* caption = f.findChild<ui::Label*>(QStringLiteral("LBLMMODULO"));
    // The label is found by its object name, so a renamed one gives null; the test stops before
    // using it.
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(shown(f, f.LBLcMS_RCFI));
    const QString said = QStringLiteral("MODULO SISTEMA ONDE OCORREU FATO.:");
    EXPECT_EQ(f.LBLcMS_RCFI->Caption(), QString());
    EXPECT_EQ(heard(f.LBLcMS_RCFI), said);
    // Picking the type is what turns the empty code into 15, the change the next checks listen
    // for.
    f.CMBTIPO_RCFI->pick(QStringLiteral("CORRIGIR"));
    ASSERT_EQ(f.LBLcMS_RCFI->Caption(), QStringLiteral("15"));
    EXPECT_EQ(heard(f.LBLcMS_RCFI), said + QStringLiteral(" 15"));
    // Exactly one label speaks for the code, which is why the caption is not heard twice.
    EXPECT_EQ(labelsOf(f.LBLcMS_RCFI), QStringList{said});
    EXPECT_TRUE(isLabelFor(caption, f.LBLcMS_RCFI));
    EXPECT_TRUE(isLabelFor(caption, f.CMBMODULO));
    // Heard by itself the caption says only its own text; if it included the code, the 15 would be
    // spoken here and again at the code's label.
    EXPECT_EQ(heard(caption), said);
}

// The module's general topic gathers procedures of other topics through the module map: one
// chosen there is that procedure, with its steps, as under its own topic.
TEST_F(RcfiScreenTest, AProcedureChosenUnderTheModulesGeneralTopicOffersItsSteps) {
    auto& f = screen();
    f.BTSOLICITAR_Click();
    f.CMBTIPO_RCFI->pick(QStringLiteral("CORRIGIR"));
    f.CMBDOC_AST->pick(QStringLiteral("SUPORTE AO USUARIO"));
    // This topic gathers procedures that belong elsewhere, so the pick below must find the
    // procedure by what it is and not by the topic it was listed under.
    f.CMBDOC_TOPICO->pick(QStringLiteral("PROCESSOS GERAIS DO MODULO"));
    const QString rcfi = QStringLiteral("RCFI - RELATORIO DE COMUNICAÇÃO COM O SUPORTE");
    QStringList procedures;
    for (int i = 0; i < f.CMBDOC_PROCEDIMENTO->ListCount(); ++i) procedures << f.CMBDOC_PROCEDIMENTO->List(i);
    // On failure the whole list is printed, which shows whether the procedure is missing or just
    // named differently.
    ASSERT_TRUE(procedures.contains(rcfi)) << procedures.join(QLatin1Char('|')).toStdString();
    ui->clear();
    f.CMBDOC_PROCEDIMENTO->pick(rcfi);
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    // The same code that the demo report 540005 shows for this procedure, so it is resolved to the
    // procedure itself and not to the general topic.
    EXPECT_EQ(f.LBLTPPAST->Caption(), QStringLiteral("22401"));
    QStringList steps;
    for (int i = 0; i < f.CMBPROCESSOS->ListCount(); ++i) steps << f.CMBPROCESSOS->List(i);
    EXPECT_TRUE(steps.contains(QStringLiteral("RCFI-SOLICITAR SUPORTE"))) << steps.join(QLatin1Char('|')).toStdString();
}

// Each missing entry refuses with its own field, in the order of the checks; nothing is written.
TEST_F(RcfiScreenTest, EachMissingEntryIsRefusedAndNothingIsWritten) {
    auto& f = screen();
    // The cases stand in the order of the checks, and pair selects which of two titles the refusal
    // carries. Three of them are less plain: a topic code of "0" counts as missing, picking the
    // same procedure again empties the step, and the title case also empties the detail to show
    // that the title is checked first.
    const struct { const char* field; bool pair; std::function<void(SIS_FRMRCFI&)> spoil; } cases[] = {
        {"Modulo do Sistema", true, [](SIS_FRMRCFI& s) { s.LBLcMS_RCFI->setCaption(QString()); }},
        {"Assunto do Sistema", true, [](SIS_FRMRCFI& s) { s.CMBDOC_AST->setText_(QString()); }},
        {"Topico do Sistema", true, [](SIS_FRMRCFI& s) { s.LBLTOP->setCaption(QStringLiteral("0")); }},
        {"Procedimento do Sistema", true, [](SIS_FRMRCFI& s) { s.CMBDOC_PROCEDIMENTO->setText_(QString()); }},
        {"Processo do Sistema", true, [](SIS_FRMRCFI& s) { s.CMBDOC_PROCEDIMENTO->pick(kProcAcesso); }},
        {"Titulo do RCFI", false, [](SIS_FRMRCFI& s) { s.TXTTITULO_RCFI->setText_(QString()); s.TXTDETALHE_RCFI->setText_(QString()); }},
        {"Detalhe do RCFI", false, [](SIS_FRMRCFI& s) { s.TXTDETALHE_RCFI->setText_(QString()); }},
    };
    const int before = reports();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // A refused report leaves the screen in the state SOLICITAR, so each round cancels first.
        // In the first round there is nothing to cancel and the call does no harm to the case.
        f.BTCANCELAR_Click();
        // Fills in everything, so that the single entry spoiled next is the only reason left for a
        // refusal.
        fillReport(f, QStringLiteral("CORRIGIR"), QStringLiteral("Titulo"), QStringLiteral("Detalhe"));
        c.spoil(f);
        ui->clear();
        f.BTCONFIRMAR_Click();
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_TRUE(ui->last().text.startsWith(kObrigatorio + QString::fromLatin1(c.field) + QStringLiteral(" !! não Foi Informado")));
        EXPECT_EQ(ui->last().title, c.pair ? QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario")
                                           : QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
        // The request stays open after a refusal, and the user can add what is missing.
        EXPECT_EQ(f.state(), QStringLiteral("SOLICITAR"));
    }
    EXPECT_EQ(reports(), before);
}

TEST_F(RcfiScreenTest, TitleAndDetailAreCappedWithAMessage) {
    auto& f = screen();
    // Passes an empty title and detail, so that the lengths below count only the keys sent by this
    // test.
    fillReport(f, QStringLiteral("CORRIGIR"), QString(), QString());
    ui->clear();
    // Sends 65 keys for 60 places: the 61st a and the four b are dropped. Since a b would show up
    // if later keys pushed out earlier ones, the check also proves that the start of the text is
    // what stays.
    ui::sendKeys(f.TXTTITULO_RCFI, QString(61, QLatin1Char('a')) + QString(4, QLatin1Char('b')));
    EXPECT_EQ(f.TXTTITULO_RCFI->Text(), QString(60, QLatin1Char('a')));
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_EQ(ui->last().text, QStringLiteral("O TITULO DO RCFI TEM NO MAXIMO 60 CARACTERES"));
    ui->clear();
    // One key more than fits, the smallest excess that has to bring up the message.
    ui::sendKeys(f.TXTDETALHE_RCFI, QString(256, QLatin1Char('d')));
    EXPECT_EQ(f.TXTDETALHE_RCFI->Text().size(), 255);
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_EQ(ui->last().text, QStringLiteral("O DETALHE DO RCFI TEM NO MAXIMO 255 CARACTERES"));
}

// Runs at the lower level on purpose: the lookup by number is open to every user, and the answer
// it shows must be read-only. The demo report 540005 is closed, so every part of an answer is
// there to be seen.
TEST_F(RcfiScreenTest, FindsAReportByItsNumberAndSaysWhenThereIsNone) {
    auto& f = screenAsOrdinaryUser();
    f.BTCSTA_Click();
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMRCFI::kTabPesquisa);
    // Digits only: letters, signs and a pasted text lose every other character.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("54a0.0,0-5"));
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("540005"));
    ui->clear();
    // Enter in the number box starts the search; no button is pressed.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLRCFI->Caption(), QStringLiteral("540005"));
    EXPECT_EQ(f.CMBTIPO_RCFI->Text(), QStringLiteral("CORRIGIR"));
    EXPECT_EQ(f.LBLPKE_RCFI->Caption(), QStringLiteral("2022"));
    EXPECT_EQ(f.CMBPROCESSOS->Text(), QStringLiteral("RCFI-RESPONDER PROTOCOLO"));
    EXPECT_EQ(f.LBLTPPAST->Caption(), QStringLiteral("22401"));
    EXPECT_EQ(f.LBLAST->Caption(), QStringLiteral("3"));
    EXPECT_EQ(f.CMBDOC_AST->Text(), QStringLiteral("SUPORTE AO USUARIO"));
    EXPECT_TRUE(f.OPTPRI_SUPERALTA->Value());
    EXPECT_EQ(f.TXTTITULO_RCFI->Text(), QStringLiteral("Resposta não gravou"));
    // The demo's dates are laid out relative to the current day, so the expected texts are
    // computed from it: issued 30 days ago and closed 20 days ago.
    EXPECT_EQ(f.LBLFC_DT_HR_EM_RCFI->Caption(),
              QStringLiteral("USUARIO SEM MODULO - ") + today().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - 09:12:00"));
    EXPECT_EQ(f.LBLSPK->Caption(), QStringLiteral("999"));
    EXPECT_EQ(f.LBLSTATUSVANTORIS->Caption(), QStringLiteral("999-PROCESSO ENCERRADO"));
    EXPECT_EQ(f.CMBPOSICAO_TEC->Text(), QStringLiteral("RESOLVIDO - PROTOCOLO ENCERRADO"));
    EXPECT_EQ(f.LBLjRCFI->Caption(), QStringLiteral("111"));
    EXPECT_EQ(f.MSKDT_FIM->Text(), today().addDays(-20).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(f.TXTSOLUCAO->Text(), QStringLiteral("Corrigido na versão 18.0.4."));
    // Anyone sees the answer; only the support side may change it.
    EXPECT_TRUE(shown(f, f.FRASOLUCAO));
    // The frame is shown but disabled, so its controls can be read and not changed.
    EXPECT_FALSE(f.FRASOLUCAO->isEnabled());
    EXPECT_FALSE(shown(f, f.BtConcluir));

    // The first number simply does not exist. The second does not fit a 32-bit integer, whose
    // highest value is 2147483647, and must still end in the plain message that nothing was found.
    const struct { const char* typed; } missing[] = {{"999999"}, {"99999999999"}};
    for (const auto& m : missing) {
        SCOPED_TRACE(m.typed);
        f.BTCANCELAR_Click();
        f.BTCSTA_Click();
        ui->clear();
        ui::sendKeys(f.TXTNUMERO, QString::fromLatin1(m.typed) + QStringLiteral("\r"));
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->last().text, QStringLiteral(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"));
        // The box is emptied and the search tab stays in front, ready for another number.
        EXPECT_TRUE(f.TXTNUMERO->Text().isEmpty());
        EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMRCFI::kTabPesquisa);
        EXPECT_TRUE(f.LBLRCFI->Caption().isEmpty());
    }
}

// Nothing of a report shown or filed before stays on the screen for the next one.
TEST_F(RcfiScreenTest, ANewReportOrDisplayKeepsNothingOfThePreviousOne) {
    // Starts from a report that has every field filled, answer included, because only then can a
    // leftover be noticed.
    auto& f = screen();
    f.BTCSTA_Click();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("540005\r"));
    ASSERT_EQ(f.LBLRCFI->Caption(), QStringLiteral("540005"));
    f.BTCANCELAR_Click();
    f.BTSOLICITAR_Click();
    EXPECT_EQ(f.LBLRCFI->Caption(), QStringLiteral("Novo"));
    // These labels hold the codes behind the lists. A code left over here would not stand out
    // beside an empty list, yet it could be stored with the next report.
    for (ui::Label* l : {f.LBLIDtRCFI, f.LBLcMS_RCFI, f.LBLAST, f.LBLTOP, f.LBLTPPAST, f.LBLPKE_RCFI, f.LBLpTecSis, f.LBLsTecSis, f.LBLjRCFI,
                         f.LBLCFS_RCFI})
        EXPECT_TRUE(l->Caption().isEmpty()) << l->objectName().toStdString();
    for (ui::ComboBox* c : {f.CMBTIPO_RCFI, f.CMBDOC_AST, f.CMBDOC_TOPICO, f.CMBDOC_PROCEDIMENTO, f.CMBPROCESSOS, f.CMBPOSICAO_TEC,
                            f.CMBSOLUCAO_TECNICA, f.CMBJUSTIFICATIVA_RCFI})
        EXPECT_TRUE(c->Text().isEmpty()) << c->objectName().toStdString();
    EXPECT_TRUE(f.TXTTITULO_RCFI->Text().isEmpty());
    EXPECT_TRUE(f.TXTDETALHE_RCFI->Text().isEmpty());
    EXPECT_TRUE(f.TXTSOLUCAO->Text().isEmpty());
    // This is how the masked box reads when no date has been typed.
    EXPECT_EQ(f.MSKDT_FIM->Text(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(f.OPTPRI_BAIXA->Value());
    // The screen's own code is not part of a report and has to survive the clearing, unlike
    // LBLCFS_RCFI, which is emptied above.
    EXPECT_EQ(f.LBLCFS->Caption(), QStringLiteral("224"));

    // A report without an answer after one with it: no earlier answer shows.
    f.BTCANCELAR_Click();
    f.BTCSTA_Click();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("540005\r"));
    f.BTCANCELAR_Click();
    f.BTCSTA_Click();
    // 540001 has no answer yet, so anything seen in the answer's fields could only come from
    // 540005, shown just before.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("540001\r"));
    EXPECT_TRUE(f.CMBPOSICAO_TEC->Text().isEmpty());
    EXPECT_TRUE(f.LBLjRCFI->Caption().isEmpty());
    EXPECT_EQ(f.MSKDT_FIM->Text(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(f.TXTSOLUCAO->Text().isEmpty());
    // The priority follows the report as well: 540005 had SUPER ALTA checked.
    EXPECT_TRUE(f.OPTPRI_ALTA->Value());
    EXPECT_EQ(f.LBLCFS_RCFI->Caption(), QStringLiteral("224"));
}

// The support side answers with each position: the status it gives and the fields written only
// when given; a position without a status writes nothing.
TEST_F(RcfiScreenTest, TheSupportAnswersWithEachPosition) {
    // Each row answers another demo report. An empty typed text or date stands for an entry the
    // support user left out, and spk is the status the position must give: 999, 971 or 972.
    const struct { const char* nr; const char* position; const char* solution; const char* justification; const char* typed; const char* date; int spk; } cases[] = {
        {"540001", "RESOLVIDO - PROTOCOLO ENCERRADO", "CORREÇÃO APLICADA NO SISTEMA", "FALHA DE PROGRAMA CORRIGIDA", "Versão corrigida", "15/12/2026", 999},
        {"540002", "EM ANALISE PELO SUPORTE", "ERRO REPRODUZIDO, EM ESTUDO", "FALHA EM ANALISE", "", "", 971},
        {"540003", "ENCAMINHADO AO DESENVOLVIMENTO", "NOVA OPÇÃO A IMPLANTAR", "IMPLANTAÇÃO PROGRAMADA", "Na 18.1", "", 972},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nr);
        const QString nr = QString::fromLatin1(c.nr);
        // The report is opened from the list anew each time, as a concluded answer returns the
        // screen to its start.
        auto& f = openFromList(nr);
        EXPECT_EQ(f.state(), QStringLiteral("SEL_POSICAO"));
        EXPECT_FALSE(f.FRASOLICITA->isEnabled());
        EXPECT_TRUE(f.FRASOLUCAO->isEnabled());
        answer(f, QString::fromUtf8(c.position), QString::fromUtf8(c.solution), QString::fromUtf8(c.justification));
        EXPECT_TRUE(shown(f, f.BtConcluir));
        ui::sendKeys(f.TXTSOLUCAO, QString::fromUtf8(c.typed));
        // The first character decides: an empty text leaves the date box untouched, and the column
        // is then expected to be empty. A typed 15/12/2026 is stored as 2026-12-15.
        if (*c.date) f.MSKDT_FIM->setText(QString::fromLatin1(c.date));
        ui->clear();
        f.BtConcluir_Click();
        // A good answer brings no message; the return to INICIAR is the sign that it was taken.
        EXPECT_TRUE(ui->messages.isEmpty());
        EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(column(nr, QStringLiteral("SPK")), QString::number(c.spk));
        // Even an answer with status 999 leaves the row active: closing changes SPK, not SIT_REG.
        EXPECT_EQ(column(nr, QStringLiteral("SIT_REG")), QStringLiteral("E"));
        EXPECT_EQ(column(nr, QStringLiteral("SOLUCAO")), QString::fromUtf8(c.typed));
        EXPECT_EQ(column(nr, QStringLiteral("DT_FIM")), *c.date ? QStringLiteral("2026-12-15") : QString());
        EXPECT_FALSE(column(nr, QStringLiteral("jRCFI")).isEmpty());
    }

    // Position 4 gives no status: refused, and the report stays as it was.
    auto& f = openFromList(QStringLiteral("540004"));
    answer(f, QStringLiteral("AGUARDANDO RETORNO DO USUARIO"), QStringLiteral("PEDIDO DE INFORMAÇÃO AO USUARIO"),
           QStringLiteral("SEM RETORNO DO USUARIO"));
    ui::sendKeys(f.TXTSOLUCAO, QStringLiteral("x"));
    ui->clear();
    f.BtConcluir_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, rcfi::kSemStatus);
    // Asked in SQL, because column() would show a NULL and an empty text alike and so could not
    // prove that nothing was written.
    EXPECT_EQ(count(V, QStringLiteral("VANTORIS_RCFI"), QStringLiteral("RCFI = 540004 AND SPK = 970 AND pTecSis IS NULL AND SOLUCAO IS NULL")), 1);
}

// A seam that notes what the closing-date box showed behind each message box.
struct WatchingDate : ui::ScriptedUi {
    // While this is null nothing is noted. The test sets it once a screen is open and resets it
    // before the screen is left.
    SIS_FRMRCFI* form = nullptr;
    QStringList behind;
    int msgBox(const QString& text, int style, const QString& title) override {
        // The box is read before the message goes on to the scripted seam, so the text noted is
        // what the user would see behind it.
        if (form) behind << form->MSKDT_FIM->Text();
        return ScriptedUi::msgBox(text, style, title);
    }
};

// A date typed in part or impossible is refused once, on leaving the box or at Concluir: the box
// is emptied before the refusal shows, so the refused date never stays beside it, the focus goes
// back into it, and nothing is written. Nothing of the refused date is left behind: the next
// Concluir writes the answer without it.
TEST_F(RcfiScreenTest, AClosingDateTypedInPartOrImpossibleIsRefusedOnceAndTheNextConcluirWrites) {
    // The old seam is destroyed before the new one is built. A single reset with the new object
    // would have had both alive for a moment.
    ui.reset();
    // ui owns the object; this pointer only gives access to the members that the base type does
    // not have, and stays good while ui holds it.
    auto* watching = new WatchingDate;
    ui.reset(watching);
    const QString dayOfMonth = QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
    // April has 30 days, and February 2027 has 28 because 2027 is not a leap year. In the third
    // the month is typed halfway and the mask's underscore remains, which is reported as a wrong
    // month and not as a wrong day.
    const struct { const char* typed; QString message; } cases[] = {
        {"31/04/2026", dayOfMonth}, {"31/02/2027", dayOfMonth}, {"12/1_/2026", QStringLiteral("O MES INFORMADO NÃO E VALIDO ")}};
    for (const auto& c : cases) {
        // The same refusal has two ways in, and each has to give it exactly once.
        for (bool leaving : {true, false}) {
            SCOPED_TRACE(std::string(c.typed) + (leaving ? " leaving the box" : " at Concluir"));
            // Since a refused answer writes nothing, 540001 stays open and can be opened from the
            // list again in every round.
            auto& f = openFromList(QStringLiteral("540001"));
            watching->form = &f;
            answer(f, QStringLiteral("RESOLVIDO - PROTOCOLO ENCERRADO"), QStringLiteral("CORREÇÃO APLICADA NO SISTEMA"),
                   QStringLiteral("FALHA DE PROGRAMA CORRIGIDA"));
            f.MSKDT_FIM->setText(QString::fromLatin1(c.typed));
            // Takes the focus out of the date box first; otherwise the check below that it came
            // back would pass without anything having moved it.
            f.BtConcluir->setFocus();
            ui->clear();
            watching->behind.clear();
            if (leaving) f.MSKDT_FIM_LostFocus();
            else f.BtConcluir_Click();
            EXPECT_EQ(ui->texts(), QStringList{c.message});
            // One entry, and an empty mask: a single message was shown, and the date was already
            // gone when it appeared.
            EXPECT_EQ(watching->behind, QStringList{QStringLiteral("__/__/____")});
            EXPECT_EQ(f.MSKDT_FIM->Text(), QStringLiteral("__/__/____"));
            // The focus sits in the line edit inside the masked box, not in the box itself.
            EXPECT_EQ(f.focusWidget(), f.MSKDT_FIM->line());
            EXPECT_EQ(column(QStringLiteral("540001"), QStringLiteral("SPK")), QStringLiteral("970"));
            // The cancel that follows is not watched, and the pointer does not outlive the use of
            // this screen.
            watching->form = nullptr;
            f.BTCANCELAR_Click();
        }
    }
    // The second part: after a refusal, Concluir is pressed again without touching the date. The
    // answer must go through with the status of its position, 972, and no closing date.
    auto& f = openFromList(QStringLiteral("540001"));
    answer(f, QStringLiteral("ENCAMINHADO AO DESENVOLVIMENTO"), QStringLiteral("NOVA OPÇÃO A IMPLANTAR"), QStringLiteral("IMPLANTAÇÃO PROGRAMADA"));
    ui::sendKeys(f.TXTSOLUCAO, QStringLiteral("Na 18.1"));
    f.MSKDT_FIM->setText(QStringLiteral("31/02/2027"));
    ui->clear();
    f.MSKDT_FIM_LostFocus();
    ASSERT_EQ(ui->texts(), QStringList{dayOfMonth});
    ui->clear();
    f.BtConcluir_Click();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(column(QStringLiteral("540001"), QStringLiteral("SPK")), QStringLiteral("972"));
    EXPECT_EQ(column(QStringLiteral("540001"), QStringLiteral("DT_FIM")), QString());
    EXPECT_EQ(column(QStringLiteral("540001"), QStringLiteral("SOLUCAO")), QStringLiteral("Na 18.1"));
}

// The answer's writer on its own: the support level only, and of two support users answering
// one report as they both saw it, the second is told and nothing of his is written, whether
// or not the first answer changed the status.
TEST_F(RcfiScreenTest, AnAnswerGivenElsewhereSinceTheReportWasShownIsRefused) {
    // The base answer for report 540002, with position 2, an empty date mask, a shown count of 0
    // and user 1. The cases copy it and change only what they are about.
    const rcfi::Answer first{QStringLiteral("540002"), QStringLiteral("2"), QStringLiteral("21"), QStringLiteral("211"),
                             QStringLiteral("__/__/____"), QStringLiteral("Primeira"), QString(), 0, 1};
    rcfi::Answer ordinary = first;
    // Same answer, other user: the refusal is about the access level.
    ordinary.cus = 2;
    const auto refused = rcfi::responder(ordinary);
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(refused.refusal().text, rcfi::kSemAcesso);

    struct Case {
        const char* what;
        const char* firstPosition;    // what the first answer sets
        const char* secondPosition;
        const char* spk;              // the status the first leaves
    };
    // Position 2 leaves status 971, the value the report already had. In the first and third case
    // a comparison of the status alone would therefore notice nothing; it is the count in VERSAO
    // that gives the first answer away.
    const Case cases[] = {
        {"the status kept", "2", "2", "971"},
        {"the status changed", "1", "2", "999"},
        {"the second would close it", "2", "1", "971"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the report back before each case with the count at 0, the value both answers claim
        // to have seen.
        sql(V, QStringLiteral("UPDATE VANTORIS_RCFI SET SPK = 971, pTecSis = NULL, SOLUCAO = NULL, VERSAO = 0 WHERE RCFI = 540002"));
        // Both answers are copied from the same state, as two screens that read the report before
        // either wrote. The first raises the count to 1, so the second, still carrying 0, no
        // longer matches.
        rcfi::Answer a = first, b = first;
        a.pTecSis = QString::fromLatin1(c.firstPosition);
        b.pTecSis = QString::fromLatin1(c.secondPosition);
        b.solucao = QStringLiteral("Segunda");
        EXPECT_TRUE(rcfi::responder(a).ok());
        // The second answer runs on new connections, so it depends on what the first one really
        // stored.
        db::resetConnections();
        const auto late = rcfi::responder(b);
        ASSERT_TRUE(late.refused());
        // moved() marks a refusal caused by a change to the report since it was shown.
        EXPECT_TRUE(late.moved());
        EXPECT_EQ(late.refusal().text, QStringLiteral("O RCFI 540002 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
        // In the first case the row must read 971|2|Primeira|1: status, position and text of the
        // first answer and a count raised once. Any trace of the second would change one of the
        // four parts.
        EXPECT_EQ(column(QStringLiteral("540002"), QStringLiteral("CONCAT_WS('|', SPK, pTecSis, SOLUCAO, VERSAO)")),
                  QString::fromLatin1(c.spk) + QLatin1Char('|') + QString::fromLatin1(c.firstPosition) + QStringLiteral("|Primeira|1"));
    }

    // The same answer again, as the report now stands, is no conflict; a field left empty keeps its value.
    rcfi::Answer again = first;
    // The last case left the count at 1, and this answer says it saw 1, so it is accepted and
    // raises it to 2. Its text is empty, which leaves the stored one in place.
    again.versionShown = 1;
    again.solucao.clear();
    EXPECT_TRUE(rcfi::responder(again).ok());
    EXPECT_EQ(column(QStringLiteral("540002"), QStringLiteral("CONCAT_WS('|', SOLUCAO, VERSAO)")), QStringLiteral("Primeira|2"));
    // A screen that read no count writes nothing.
    again.versionShown.reset();
    // Without a count there is nothing to compare, and the writer refuses instead of taking the
    // missing value for a match.
    ASSERT_TRUE(rcfi::responder(again).refused());
}

// A report no longer active (annulled elsewhere) is told as gone, not as changed: the answer
// writes nothing either way.
TEST_F(RcfiScreenTest, AnAnswerToAReportAnnulledElsewhereIsToldItIsGone) {
    // Makes the count agree with the 0 in the answer, so the refusal below can come only from the
    // report's state.
    sql(V, QStringLiteral("UPDATE VANTORIS_RCFI SET VERSAO = 0 WHERE RCFI = 540002"));
    const rcfi::Answer a{QStringLiteral("540002"), QStringLiteral("2"), QStringLiteral("21"), QStringLiteral("211"),
                         QStringLiteral("__/__/____"), QStringLiteral("Resposta"), QString(), 0, 1};
    sql(V, QStringLiteral("UPDATE VANTORIS_RCFI SET SIT_REG = 'X' WHERE RCFI = 540002"));
    const auto gone = rcfi::responder(a);
    ASSERT_TRUE(gone.refused());
    // Being gone also counts as moved; just the text differs from that of a changed report.
    EXPECT_TRUE(gone.moved());
    EXPECT_EQ(gone.refusal().text, QStringLiteral("O RCFI 540002 JÁ FOI EXCLUÍDO POR OUTRA ESTAÇÃO - NADA FOI GRAVADO"));
    // The dash stands for NULL, which an empty string from column() could not be told from.
    EXPECT_EQ(column(QStringLiteral("540002"), QStringLiteral("IFNULL(SOLUCAO, '-')")), QStringLiteral("-"));
}

// Two support users with the same report on screen: the one who concludes second is told, and
// his screen shows the report as the first left it.
TEST_F(RcfiScreenTest, TheScreenOfTheLaterAnswerIsToldAndShowsTheReportAgain) {
    // Plays the conflict through the screen itself, from the refused answer to the accepted one.
    // The screen has to read the report again after the refusal, or its old count would have every
    // later attempt refused too.
    auto& f = openFromList(QStringLiteral("540002"));
    answer(f, QStringLiteral("EM ANALISE PELO SUPORTE"), QStringLiteral("ERRO REPRODUZIDO, EM ESTUDO"), QStringLiteral("FALHA EM ANALISE"));
    f.TXTSOLUCAO->setText_(QStringLiteral("Minha solução"));
    // Meanwhile another workstation answered it, leaving the status as this screen shows it.
    sql(V, QStringLiteral("UPDATE VANTORIS_RCFI SET SPK = 970, SOLUCAO = 'Dada na outra estação', VERSAO = VERSAO + 1 WHERE RCFI = 540002"));
    ui->clear();
    f.BtConcluir_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("O RCFI 540002 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
    EXPECT_EQ(column(QStringLiteral("540002"), QStringLiteral("CONCAT_WS('|', SPK, SOLUCAO)")), QStringLiteral("970|Dada na outra estação"));
    // The text the user had typed gives way to the stored one, so he sees what the other answer
    // says before writing his own.
    EXPECT_EQ(f.TXTSOLUCAO->Text(), QStringLiteral("Dada na outra estação"));
    // Shown again, with the count it now has: the user's answer over it is taken.
    answer(f, QStringLiteral("EM ANALISE PELO SUPORTE"), QStringLiteral("ERRO REPRODUZIDO, EM ESTUDO"), QStringLiteral("FALHA EM ANALISE"));
    f.TXTSOLUCAO->setText_(QStringLiteral("Minha solução"));
    ui->clear();
    f.BtConcluir_Click();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
    // The count went from 0 to 1 with the other workstation's answer and to 2 with this one.
    EXPECT_EQ(column(QStringLiteral("540002"), QStringLiteral("CONCAT_WS('|', SOLUCAO, VERSAO)")), QStringLiteral("Minha solução|2"));
}

// The support side's list: open reports only, narrowed by the options as their captions say.
TEST_F(RcfiScreenTest, TheOpenListFollowsItsOptions) {
    // The list holds the four open reports 540001 to 540004. Three come under OPTUSUARIO, one for
    // each type, and 540004 under OPTCES.
    auto& f = screen();
    f.BTPOSICAO_Click();
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMRCFI::kTabResultado);
    EXPECT_EQ(listed(f), QStringList{QStringLiteral("540001")});   // "USUARIO" with "Corrigir"
    // The options are given as pointers to members, so the table names them without belonging to
    // one screen object; each is applied to f inside the loop.
    const struct { ui::OptionButton* SIS_FRMRCFI::*option; QStringList rows; } cases[] = {
        {&SIS_FRMRCFI::OPTUSUARIO_IMPLEMENTAR, {QStringLiteral("540002")}},
        {&SIS_FRMRCFI::Option3, {QStringLiteral("540003")}},
        {&SIS_FRMRCFI::OPTUSUARIO_TODOS, {QStringLiteral("540001"), QStringLiteral("540002"), QStringLiteral("540003")}},
        {&SIS_FRMRCFI::OPTCES, {QStringLiteral("540004")}},
        {&SIS_FRMRCFI::OPTTODOS, {QStringLiteral("540001"), QStringLiteral("540002"), QStringLiteral("540003"), QStringLiteral("540004")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((f.*(c.option))->objectName().toStdString());
        // The type options narrow the users' reports, so that group is chosen first. OPTCES and
        // OPTTODOS stand beside the group and are clicked alone.
        if (c.option != &SIS_FRMRCFI::OPTCES && c.option != &SIS_FRMRCFI::OPTTODOS) f.OPTUSUARIO->click();
        (f.*(c.option))->click();
        EXPECT_EQ(listed(f), c.rows);
    }
    // The row's cells.
    f.OPTTODOS->click();
    // The row is found by the report's number, so the cells are checked wherever the list places
    // it.
    int row = 1;
    while (f.GRIDDADOS->TextMatrix(row, 0) != QLatin1String("540001")) ++row;
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(row, 1), QStringLiteral("CORRIGIR"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(row, 2), QStringLiteral("ALTA"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(row, 3), QStringLiteral("CONTROLE DE QUALIDADE"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(row, 4), QStringLiteral("1186-CQ-AUDITAR ORDEM DE SERVIÇO"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(row, 8), QStringLiteral("15-VIZOR"));
    // The list joins name, date and time with hyphens and drops the seconds, unlike the caption on
    // the report's own page.
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(row, 10),
              QStringLiteral("TESTE DA QUALIDADE-") + today().addDays(-12).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("-08:41"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(row, 12), QStringLiteral("970-RCFI ABERTO"));
}

// The search's filters restrict the list as their captions say.
TEST_F(RcfiScreenTest, TheSearchFollowsEveryFilterShown) {
    // Days counted back from today, like the dates of the demo reports.
    const QString d12 = today().addDays(-12).toString(QStringLiteral("dd/MM/yyyy"));
    const QString d10 = today().addDays(-10).toString(QStringLiteral("dd/MM/yyyy"));
    const QString d20 = today().addDays(-20).toString(QStringLiteral("dd/MM/yyyy"));
    // Each case sets its filter on a fresh screen and names the reports that must remain. The
    // period starts on the very day 540001 was issued, so its first day is included. The
    // closing-date case finds 540005, issued 30 days ago and closed 20 days ago, which shows that
    // the chosen date field is the one compared.
    const struct { const char* name; std::function<void(SIS_FRMRCFI&)> set; QStringList rows; } cases[] = {
        {"status", [](SIS_FRMRCFI& f) { f.CMBSTATUS->pick(QStringLiteral("999-PROCESSO ENCERRADO")); },
         {QStringLiteral("540005"), QStringLiteral("540008")}},
        {"tipo", [](SIS_FRMRCFI& f) { f.CMBTIPO_RCFI->pick(QStringLiteral("ORIENTAR")); },
         {QStringLiteral("540003"), QStringLiteral("540007"), QStringLiteral("540010")}},
        {"tipo e assunto", [](SIS_FRMRCFI& f) {
             f.CMBTIPO_RCFI->pick(QStringLiteral("CORRIGIR"));
             f.CMBDOC_AST->pick(QStringLiteral("CONTROLE DE QUALIDADE"));
         }, {QStringLiteral("540001")}},
        {"emissao no periodo", [&](SIS_FRMRCFI& f) {
             f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
             f.period->MSKDATAINICIO->setText(d12);
             f.period->MSKDATAFIM->setText(d10);
         }, {QStringLiteral("540001"), QStringLiteral("540002"), QStringLiteral("540003")}},
        {"fechamento no dia", [&](SIS_FRMRCFI& f) {
             f.period->CMBFILTRO->pick(QStringLiteral("Data Fechamento"));
             f.period->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
             f.period->MSKDATA->setText(d20);
         }, {QStringLiteral("540005")}},
        {"razao social do usuario", [](SIS_FRMRCFI& f) { f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("USUARIO SEM MODULO")); },
         {QStringLiteral("540002"), QStringLiteral("540004"), QStringLiteral("540005"), QStringLiteral("540007"), QStringLiteral("540010")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A filter set by one case would narrow the next, so every case begins with a new screen.
        ui::Forms::unloadAll();
        auto& f = screen();
        f.BTCSTA_Click();
        EXPECT_EQ(f.CMBSTATUS->ListCount(), 4);
        c.set(f);
        ui->clear();
        f.BTPESQUISAR_Click();
        EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMRCFI::kTabResultado);
        // The options belong to the support side's list; a search is narrowed by its filters and
        // does not show them.
        EXPECT_FALSE(shown(f, f.OPTTODOS));
        EXPECT_EQ(listed(f), c.rows);
    }
    // No filter: every user's reports, whatever their status.
    ui::Forms::unloadAll();
    auto& f = screen();
    f.BTCSTA_Click();
    f.BTPESQUISAR_Click();
    // All ten demo reports, open and closed; the support side's list stops at the four open ones.
    EXPECT_EQ(listed(f).size(), 10);
    // A row of the search opens its report; its answer stays read-only outside the support's list.
    f.GRIDDADOS->setRow(1);
    f.GRIDDADOS_Click();
    // The same state as when a report is opened from the support side's list.
    EXPECT_EQ(f.state(), QStringLiteral("SEL_POSICAO"));
    // f.listed() gives the records the screen holds, not the sorted numbers of the fixture's
    // helper. Grid row 1 must open the first of them, as row 0 is the heading.
    EXPECT_EQ(f.LBLRCFI->Caption(), f.listed().first().text(QStringLiteral("RCFI")));
}

TEST_F(RcfiScreenTest, TheBlankFormPrintsTwoCopiesAndNothingElse) {
    auto& f = screen();
    ui->printing.jobs.clear();
    ui->clear();
    f.BTRCFIOFF_Click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const ui::PrintJob& job = ui->printing.jobs.back();
    EXPECT_EQ(job.orientation, 1);
    QStringList texts;
    // The texts of all pages are joined, so the counts of 2 hold whether the copies share a page
    // or take one each.
    for (const ui::PrintedPage& p : job.pages) texts += p.texts();
    EXPECT_EQ(texts.count(QStringLiteral("   RCFI - Relatorio de Comunicação Falha Interna - VANTORIS  ")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("RCFI Solicitação .: ( )CORRIGIR       ( )IMPLANTAR    ( ) ORIENTAR")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Usuario >>.:----------------------------------------------------------------")), 2);
    // TESTE begins the name of the signed-in user; finding it would mean that the blank form had
    // been filled in with his data.
    for (const QString& t : texts) EXPECT_FALSE(t.contains(QStringLiteral("TESTE"))) << t.toStdString();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Relatorio Impresso Com Sucesso"));
}

// The report's page as the keyboard walks it: the title, then the detail beneath it, then the
// priority, entered at the option checked (BAIXA until another is chosen).
TEST_F(RcfiScreenTest, TheTabKeyGoesFromTheTitleToTheDetailAndThenToTheCheckedPriority) {
    // Focus is moved with real key events, so the test follows the order the widgets really have
    // and not just the one they were declared in.
    auto& f = screen();
    fillReport(f, QStringLiteral("CORRIGIR"), QStringLiteral("Titulo"), QString());
    ASSERT_EQ(f.TABGERAL->Tab(), SIS_FRMRCFI::kTabDiagnostico);
    // Qt's own show is named explicitly: Tab moves only between visible widgets, so the window has
    // to be really shown.
    f.QWidget::show();
    f.activateWindow();
    // Lets the pending show and activation events be handled before the first key is sent.
    QCoreApplication::processEvents();
    // Sends one Tab to the widget that has the focus within this form and returns the one that has
    // it afterwards. sendEvent delivers at once, so the result can be read straight away.
    auto tab = [&f] {
        QWidget* from = f.focusWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &press);
        return f.focusWidget();
    };
    f.TXTTITULO_RCFI->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.TXTTITULO_RCFI, f.focusWidget());
    EXPECT_EQ(tab(), static_cast<QWidget*>(f.TXTDETALHE_RCFI));
    // The group is entered at its checked option, not at the first one in it.
    EXPECT_EQ(tab(), static_cast<QWidget*>(f.OPTPRI_BAIXA));
    f.OPTPRI_MEDIA->click();
    // Back to the title, as the focus is inside the priority group now. The first Tab reaches the
    // detail, which was checked above, and the second must find the newly checked option.
    f.TXTTITULO_RCFI->setFocus(Qt::TabFocusReason);
    tab();
    EXPECT_EQ(tab(), static_cast<QWidget*>(f.OPTPRI_MEDIA));
    f.QWidget::hide();
}

} // namespace
