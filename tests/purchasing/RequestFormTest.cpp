// The purchase-request screen walked as a supervisor and a requester walk it, over the demo
// requests: every row each action names is read back.
#include "common/ChangedElsewhere.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "platform/ScriptedUi.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "purchasing/RequestTypes.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QTextCursor>

using namespace testing_support;

namespace {

using Form = COMPRA_FRMSOLICITACOMPRA;
const QString V = QStringLiteral("VANTORIS");
// The steps the screen offers are kept in this second schema, apart from the purchase tables in V.
const QString DOC = QStringLiteral("VANTORIS_DOC");
// Must match the entry of the step list letter for letter, since the tests pick by this text and
// compare the list with it.
const QString kPosicionar = QStringLiteral("SCPRA-POSICIONAR SOLICITAÇÃO (SUPERVISOR)");
const QString kSolicitar = QStringLiteral("SCPRA-SOLICITAR COMPRA");

// Drives the real screen by its own controls and handlers, then checks two sides: what the form
// shows (state, tab, captions, messages) and what the rows hold. Messages and menus go through a
// scripted ui, so answers are queued before the click that asks for them. Changes by other
// stations or modules are played with direct SQL.
class RequestFormTest : public ScreenTest {
protected:
    // This name is what the buyer label and the position column are compared with later.
    void prepare() override { login::edit().userName = QStringLiteral("TESTE DA QUALIDADE"); }
    // The screen as the main window's menu opens it.
    Form& fromMenu() {
        // The context must be set before the form is fetched, because the screen takes its
        // procedure from it; VELDO leads to 8199.
        g::CONTEXTO_CHAMADOR = QStringLiteral("VELDO");
        return ui::Forms::get<Form>();
    }
    // The screen under a purchase context, where the entry and the supervisor's list are.
    Form& underPurchase() {
        // Step 706 is filed under 8101, the procedure the SCPRA context runs, before the screen
        // opens and fills its list of steps.
        sql(DOC, QStringLiteral("UPDATE vantoris_doc_pke_processo SET PRC = 8101, CMER = NULL WHERE PKE = 706"));
        g::CONTEXTO_CHAMADOR = QStringLiteral("SCPRA");
        return ui::Forms::get<Form>();
    }
    // Row 0 holds the headings, so the search starts at 1. The text must match exactly, and -1
    // means no such row.
    static int rowOf(ui::FlexGrid* g, int col, const QString& text) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col) == text) return r;
        return -1;
    }
    // The columns of the first matching row joined by "|", "NULL" for a null value.
    QString cols(const QString& table, const QString& columns, const QString& where) {
        // Nulls are spelled out because CONCAT_WS would skip them and shift the fields after them.
        QStringList parts;
        for (const QString& c : columns.split(QLatin1Char(','))) parts << QStringLiteral("IFNULL(CAST(%1 AS CHAR), 'NULL')").arg(c.trimmed());
        return one(V, QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2 WHERE %3 LIMIT 1").arg(parts.join(QLatin1Char(',')), table, where))
            .toString();
    }
    QString item(int nr, int item, const QString& columns) {
        return cols(QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), columns, QStringLiteral("NR_SCPRA = %1 AND ITEM = %2").arg(nr).arg(item));
    }
    // Gives empty text when no message was shown, so it can also be used in the failure output of
    // checks that expect none.
    QString last() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
    // The form in which MySQL casts a date to text, for comparison with cols().
    static QString day() { return today().toString(QStringLiteral("yyyy-MM-dd")); }
    // A request typed by its number, in the supervisor's step of the menu.
    Form& typed(int nr) {
        Form& f = fromMenu();
        f.CMBSEL->pick(kPosicionar);
        // The trailing carriage return is the Enter key that submits the number; without it
        // nothing would be looked up.
        ui::sendKeys(f.TXTNUMERO, QString::number(nr) + QStringLiteral("\r"));
        return f;
    }
    // Column 1 holds the item number. ASSERT needs a function returning void, and it leaves only
    // this helper: the calling test goes on after a missing row.
    static void clickItem(Form& f, int item) {
        const int r = rowOf(f.GRIDPEDIDO, 1, QString::number(item));
        ASSERT_GT(r, 0) << item;
        f.GRIDPEDIDO->clickCell(r, 1);
    }
};

TEST_F(RequestFormTest, TheCallerGivesTheProcedureAndTheModuleOrContextTheType) {
    struct ProcedureCase { const char* context; const char* prc; const char* title; };
    // The context is matched exactly. Lower case or one trailing space already falls through to
    // 8199, the same as an unknown or empty context.
    const ProcedureCase procedures[] = {
        {"SCPRA", "8101", "SOLICITAÇÃO DE COMPRA"},        {"SCPRA - TECNICO", "8101", "SOLICITAÇÃO DE COMPRA"},
        {"ANALISE SCPRA", "8102", "ANALISE DE SOLICITAÇÃO DE COMPRA"}, {"STATUS COMPRA", "12701", "STATUS DE COMPRA"},
        {"analise scpra", "8199", "CMER-SPRA"},            {"ANALISE SCPRA ", "8199", "CMER-SPRA"},
        {"VELDO", "8199", "CMER-SPRA"},                    {"", "8199", "CMER-SPRA"},
    };
    for (const ProcedureCase& c : procedures) {
        const scpra::Procedure p = scpra::procedureFor(QString::fromUtf8(c.context));
        EXPECT_EQ(p.prc, QString::fromLatin1(c.prc)) << c.context;
        EXPECT_EQ(p.title, QString::fromUtf8(c.title)) << c.context;
    }
    struct TypeCase { int module; const char* context; int type, department, stock; const char* caption; bool chosen; };
    // The module is tried before the context: module 11 gives type 3 and module 8 gives type 12,
    // though both come with CECM. Module 99 has no row of its own, so the context decides there.
    // Only the row with chosen set leaves the type to the user.
    const TypeCase types[] = {
        {15, "VELDO", 17, 13, 2, "FINANCEIRO - SOLICITAÇÃO DE COMPRA", false},
        {15, "", 17, 13, 2, "FINANCEIRO - SOLICITAÇÃO DE COMPRA", false},
        {11, "CECM", 3, 7, 3, "TECNICO - SOLICITAÇÃO DE COMPRA", false},   // the module's row comes first
        {8, "CECM", 12, 4, 1, "CECM - SOLICITAÇÃO DE COMPRA", false},      // row 10 precedes row 11
        {3, "CEMP", 9, 2, 2, "FINANCEIRO - SOLICITAÇÃO DE COMPRA", false},
        {99, "CEMP", 14, 11, 5, "FINANCEIRO - SOLICITAÇÃO DE COMPRA", false},
        {99, "SUPERVISOR TECNICO", 15, 7, 2, "SUPERVISOR TECNICO - SOLICITAÇÃO DE COMPRA", true},
        {7, "", 16, 12, 2, "CTRL PRODUCAO - SOLICITAÇÃO DE COMPRA", false},
    };
    for (const TypeCase& c : types) {
        const auto t = scpra::typeFor(c.module, QString::fromUtf8(c.context));
        // Stops before the optional is dereferenced below.
        ASSERT_TRUE(t.has_value()) << c.module << c.context;
        EXPECT_EQ(t->type, c.type) << c.module << c.context;
        EXPECT_EQ(t->department, c.department) << c.module << c.context;
        EXPECT_EQ(t->stock, c.stock) << c.module << c.context;
        EXPECT_EQ(t->caption, QString::fromUtf8(c.caption)) << c.module << c.context;
        EXPECT_EQ(t->chosen, c.chosen) << c.module << c.context;
    }
    // Neither the module nor the context has a row, so there is no type and no fallback.
    EXPECT_FALSE(scpra::typeFor(99, QStringLiteral("VELDO")).has_value());
    // The list's table: "SUPERVISOR TECNICO" lists the technical department's requests.
    const std::pair<const char*, std::optional<int>> lists[] = {
        {"SUPERVISOR ADM", 5}, {"ADMINISTRACAO", 5}, {"SUPERVISOR TECNICO", 3}, {"TESSIRONDO", 17}, {"VELDO", std::nullopt}, {"tecnico", std::nullopt}};
    // This lookup goes by context alone and minds the case: tecnico in small letters finds
    // nothing.
    for (const auto& [ctx, type] : lists) EXPECT_EQ(scpra::listTypeFor(QString::fromLatin1(ctx)), type) << ctx;
}

TEST_F(RequestFormTest, FromTheMenuTheScreenRunsProcedure8199AndEveryStepAsksForANumber) {
    Form& f = fromMenu();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("FINANCEIRO - SOLICITAÇÃO DE COMPRA"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("8199"));
    EXPECT_EQ(f.LBLMDADOS->Caption(), QStringLiteral("CMER-SPRA"));
    EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("CMER - SOLICITAÇÃO DE COMPRA"));
    // Type 17, department 13 and stock 2 are the row that typeFor gives for module 15.
    EXPECT_EQ(f.LBLIDtSCPRA->Caption(), QStringLiteral("17"));
    EXPECT_EQ(f.LBLDOE->Caption(), QStringLiteral("13"));
    EXPECT_EQ(f.LBLCODESTQ->Caption(), QStringLiteral("2"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("SOLICITA COMPRA"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.TABGERAL->Tab(), 8);
    // Only the supervisor's step is offered here; the requester's step appears in the tests that
    // run under a purchase context.
    ASSERT_EQ(f.CMBSEL->ListCount(), 1);
    EXPECT_EQ(f.CMBSEL->List(0), kPosicionar);
    EXPECT_TRUE(f.BTSTATUSCOMPRA->isVisibleTo(&f));
    EXPECT_TRUE(f.BtSair->isVisibleTo(&f));
    // Nothing has been started yet, so there is nothing to cancel.
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));

    f.CMBSEL->pick(kPosicionar);
    // Under 8199 picking the step asks for a number, while under 8101 the same step opens a list
    // and the state becomes SUPERVISOR.
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("706"));
    EXPECT_EQ(f.TABGERAL->Tab(), 6);
    EXPECT_TRUE(f.TXTNUMERO->isVisibleTo(&f));
    // Letters and signs never reach the number; Backspace does.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("3a7,0.0-1\b1"));
    // Of the keys sent, 3, 7, 0, 0 and 1 get in, Backspace removes the 1, and the last 1 completes
    // 37001.
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("37001"));

    // Returning to the start keeps the type and lists the steps again.
    f.BTCANCELAR_Click();
    // Cancelling clears the typed number but must not lose the type, which was settled when the
    // screen opened.
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.TXTNUMERO->Text(), QString());
    EXPECT_EQ(f.LBLIDtSCPRA->Caption(), QStringLiteral("17"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 1);
}

TEST_F(RequestFormTest, ATypedNumberIsAdmittedOnlyByTheGate) {
    Form& f = fromMenu();
    f.CMBSEL->pick(kPosicionar);
    struct Case { const char* typed; const char* message; };
    // A request that is annulled or of another type gets the same answer as one that does not
    // exist. Only a request of the right type at the wrong status has its status named.
    const Case refused[] = {
        {"", "Informação Obrigatoria Ausente !! Numero da Solicitação de Compra !! não Foi Informado"},
        {"99999", "Solicitação de Compra não Localizado"},
        {"37003", "Solicitação de Compra não Localizado"},                                    // annulled
        {"1", "Solicitação de Compra não Localizado"},                                        // another type
        {"37004", "Por Favor Verificar o Processo ,status >>151-SOLICITAÇÃO APROVADA"},       // already approved
    };
    for (const Case& c : refused) {
        // Cleared for each case, so that exactly one message can be demanded below.
        ui->clear();
        // The text is set directly, replacing what the case before left; only the Enter goes
        // through the key handling.
        f.TXTNUMERO->setText_(QString::fromLatin1(c.typed));
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
        ASSERT_EQ(ui->messages.size(), 1) << c.typed;
        EXPECT_TRUE(last().startsWith(QString::fromUtf8(c.message))) << c.typed << " " << last().toStdString();
        // The state alone does not tell a refusal from an admitted request, which also ends in
        // SEL. The hidden first tab and lastCheck() do.
        EXPECT_EQ(f.state(), QStringLiteral("SEL")) << c.typed;
        EXPECT_FALSE(f.TABGERAL->TabVisible(0)) << c.typed;   // nothing loaded
        EXPECT_TRUE(f.lastCheck().refused());
    }
}

TEST_F(RequestFormTest, TheSupervisorPositionsEachItemAndConcludesTheRequestIntoTheQueue) {
    // In the demo data request 37001 has item 1 already approved and items 2 and 3 still open.
    Form& f = typed(37001);
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.TABGERAL->Tab(), 1);
    EXPECT_EQ(f.LBLTIPOSCPRA->Caption(), QStringLiteral("TESSIRONDO - CONSUMO DA QUALIDADE"));
    EXPECT_EQ(f.LBLDEPARTAMENTO->Caption(), QStringLiteral("QUALIDADE - TESSIRONDO"));
    EXPECT_EQ(f.LBLTIPODEESTOQUE->Caption(), QStringLiteral("ESTOQUE DE CONSUMO"));
    EXPECT_EQ(f.LBLCOMPRADOR->Caption(), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(f.CMBSTATUSSCPRA->Text(), QStringLiteral("URGENTE"));
    EXPECT_EQ(f.TXTJUSTIFICATIVA->Text(), QStringLiteral("REPOSIÇÃO DOS CABOS DA BANCADA DE TESTE"));
    EXPECT_EQ(column(f.GRIDPEDIDO, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(column(f.GRIDPEDIDO, 7), (QStringList{QStringLiteral("APROVADA"), QString(), QString()}));
    // One cell joins who judged the item, the day and the time. It is empty for an open item.
    EXPECT_EQ(f.GRIDPEDIDO->TextMatrix(1, 9),
              QStringLiteral("TESTE DA QUALIDADE-") + today().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("-11:20"));
    // The first label counts the items, the second adds up their quantities.
    EXPECT_EQ(f.LBLITEMS->Caption(), QStringLiteral("3"));
    EXPECT_EQ(f.LBLQTDEITEM->Caption(), QStringLiteral("18"));
    // Two items nobody judged yet: nothing to conclude.
    EXPECT_FALSE(f.BtConcluir->isVisibleTo(&f));

    clickItem(f, 2);
    EXPECT_EQ(f.state(), QStringLiteral("POSICIONAR"));
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_EQ(f.LBLCODIGOPECA->Caption(), QStringLiteral("CB-1002"));
    // The box starts with the requested quantity, so approving without touching it accepts what
    // was asked for.
    EXPECT_EQ(f.TXTQTDE->Text(), QStringLiteral("6"));
    // An approval needs its quantity; nothing is written before it has one.
    f.TXTQTDE->setText_(QString());
    f.BTAPROVAR_Click();
    EXPECT_TRUE(last().contains(QStringLiteral("Quantidade do Pedido"))) << last().toStdString();
    // Read from the table, because a message alone would not prove that the write was held back.
    EXPECT_EQ(item(37001, 2, QStringLiteral("POSICAO_SCPRA, SPK")), QStringLiteral("NULL|150"));
    ui->clear();
    f.TXTQTDE->setText_(QStringLiteral("5"));
    f.CMBSTATUS->setText_(QStringLiteral("URGENTISSIMO"));
    f.BTAPROVAR_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // The requested 6 stays in QTDE_SOL while the approved 5 goes to QTDE_SCPRA, so both remain
    // readable. The item's own status moves from 150 to 151. The time is compared literally, so
    // the test relies on a clock standing at 09:30.
    EXPECT_EQ(item(37001, 2, QStringLiteral("POSICAO_SCPRA, QTDE_SOL, QTDE_SCPRA, STATUS_SCPRA, CF_PSCPRA, DT_PSCPRA, HR_PSCPRA, SPK")),
              QStringLiteral("APROVADA|6.0000|5.0000|URGENTISSIMO|1|%1|09:30:00|151").arg(day()));
    EXPECT_EQ(f.TABGERAL->Tab(), 1);
    // The position tab is closed after each judgement, so the next item has to be chosen from the
    // grid again.
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_FALSE(f.BTAPROVAR->isVisibleTo(&f));

    // The rejection of the next item carries nothing of the approved one.
    clickItem(f, 3);
    // A quantity left over from item 2 would otherwise be saved with item 3.
    EXPECT_EQ(f.TXTQTDENOVA->Text(), QString());
    f.BtReprovar_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // Quantity 2 and NORMAL are the item's own values, not the 5 and URGENTISSIMO entered just
    // before. A rejected item goes to 163.
    EXPECT_EQ(item(37001, 3, QStringLiteral("POSICAO_SCPRA, QTDE_SCPRA, STATUS_SCPRA, CF_PSCPRA, DT_PSCPRA, SPK")),
              QStringLiteral("REPROVADA|2.0000|NORMAL|1|%1|163").arg(day()));
    // Concluding becomes possible only now that the last of the three items has been judged.
    EXPECT_TRUE(f.BtConcluir->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU SAIR PARA SAIR DO PROCESSO ATUAL"));

    // The quotes and the semicolon must be stored as plain text; the check below reads them back.
    f.TXTJUSTIFICATIVA->setText_(QStringLiteral("CABOS APROVADOS; FONTE REPROVADA (HÁ ESTOQUE 'SOBRANDO')"));
    f.BtConcluir_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // One rejected item among approved ones sends the request to 990. Request 37002, with all its
    // items approved, goes to 151 in a later test.
    EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("SPK, JUSTIFICATIVA, SIT_REG"), QStringLiteral("NR_SCPRA = 37001")),
              QStringLiteral("990|CABOS APROVADOS; FONTE REPROVADA (HÁ ESTOQUE 'SOBRANDO')|E"));
    // Its queue row moves on with the request's status; 990 names no next step, nor anyone to act next.
    EXPECT_EQ(count(V, QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37001")), 1);
    // PKE 0 stands for no next step. The row is moved on and not doubled, which the count of 1
    // above shows.
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK, COMENTARIO"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37001")),
              QStringLiteral("0|990|OUTROS"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));

    // The request no longer waits for the supervisor.
    ui->clear();
    // The same gate that let the number in at the start now turns it away, because the status is
    // no longer 150.
    f.CMBSEL->pick(kPosicionar);
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("37001\r"));
    EXPECT_TRUE(last().startsWith(QStringLiteral("Por Favor Verificar o Processo ,status >>990"))) << last().toStdString();
}

// A justification an earlier version stored longer than the box takes typed is shown whole and
// kept whole: typing adds nothing to it, and the print and the supervisor's conclusion write it
// back as it was.
TEST_F(RequestFormTest, AStoredJustificationLongerThanTheBoxIsShownPrintedAndConcludedWhole) {
    // The 430 characters are well over the 255 that the box takes as input. The text also holds
    // quotes and ends in a blank, so escaping and trimming would both show.
    const QString stored = QStringLiteral("TROCA DOS CABOS DA BANCADA, 'SEM' ESTOQUE; ").repeated(10);
    ASSERT_EQ(stored.size(), 430);
    // The quotes are doubled for the SQL text. replace() changes the string it is called on, so it
    // works on a copy and stored stays as the value to compare with.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA SET JUSTIFICATIVA = '%1' WHERE NR_SCPRA = 37001").arg(QString(stored).replace(QLatin1Char('\''), QStringLiteral("''"))));
    Form& f = typed(37001);
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(f.TXTJUSTIFICATIVA->Text(), stored);
    // With the cursor at the end, an accepted key would show as an X after the stored text.
    f.TXTJUSTIFICATIVA->moveCursor(QTextCursor::End);
    ui::sendKeys(f.TXTJUSTIFICATIVA, QStringLiteral("X"));
    EXPECT_EQ(f.TXTJUSTIFICATIVA->Text(), stored);
    f.IMPRESSAO();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // The print job gets its text through a table of its own, so it could be cut there even if the
    // box is right.
    EXPECT_EQ(one(V, QStringLiteral("SELECT JUSTIFICATIVA FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = 37001")).toString(), stored);

    clickItem(f, 2);
    // Items 2 and 3 must both be judged first, otherwise the conclusion is not offered.
    f.CMBSTATUS->setText_(QStringLiteral("NORMAL"));
    f.BTAPROVAR_Click();
    clickItem(f, 3);
    f.BtReprovar_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    f.BtConcluir_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // Concluding writes the justification back from the box, so a box that cut the text would lose
    // the rest of it here.
    EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("SPK, JUSTIFICATIVA"), QStringLiteral("NR_SCPRA = 37001")),
              QStringLiteral("990|") + stored);
}

TEST_F(RequestFormTest, UnderAPurchaseContextTheSupervisorListsTheRequestsAt150AndConcludesOneApproved) {
    // The context has to be SCPRA: from the menu the same step asks for a number and shows no
    // list.
    Form& f = underPurchase();
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("8101"));
    EXPECT_EQ(f.LBLMDADOS->Caption(), QStringLiteral("SOLICITAÇÃO DE COMPRA"));
    f.CMBSEL->pick(kPosicionar);
    // The list replaces typing a number; clicking a row later leads to the same SEL state.
    EXPECT_EQ(f.state(), QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(f.TABGERAL->Tab(), 7);
    // Only this module's type, only at 150, only active, in number order.
    EXPECT_EQ(column(f.GRIDDADOS, 0), (QStringList{QStringLiteral("37001"), QStringLiteral("37002"), QStringLiteral("37005")}));
    const int r = rowOf(f.GRIDDADOS, 0, QStringLiteral("37002"));
    // Codes are shown as names here: type, requester and department, and the status as number and
    // text.
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 1), QStringLiteral("TESSIRONDO - CONSUMO DA QUALIDADE"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 2), today().addDays(-2).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - 14:40"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 3), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 6), QStringLiteral("QUALIDADE - TESSIRONDO"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 8), QStringLiteral("150-SOLICITAÇÃO ABERTA"));

    // Loads the request of the clicked row, as a typed number would.
    f.GRIDDADOS->clickCell(r, 0);
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLnScpra->Caption(), QStringLiteral("37002"));
    // Both items are approved with the quantity and status the screen filled in, without typing
    // anything.
    for (int it : {1, 2}) {
        clickItem(f, it);
        f.BTAPROVAR_Click();
    }
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // Pressing the button below has a meaning only if the screen offers it, so the test stops here
    // if it is hidden.
    ASSERT_TRUE(f.BtConcluir->isVisibleTo(&f));
    f.BtConcluir_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // All items approved gives 151, and the queue row moves on to the next step, 707. Request
    // 37001, with a rejection, ended at 990 and step 0.
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM COMPRA_SCPRA WHERE NR_SCPRA = 37002")).toInt(), 151);
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37002")),
              QStringLiteral("707|151"));
}

// What another workstation did since the screen showed it: a position on an item judged
// elsewhere writes nothing, the user is told and the grid reads what the row holds; a request
// that moved on elsewhere brings the start back; the same for an item deleted elsewhere.
TEST_F(RequestFormTest, AnActionOnWhatAnotherStationChangedWritesNothingAndTheScreenReadsItAgain) {
    Form& f = typed(37002);
    // Opening the item before the SQL below matters: the screen must hold the old state for the
    // change to count as made elsewhere.
    clickItem(f, 1);
    // Another supervisor approves the same item meanwhile, with a quantity of their own.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'APROVADA', QTDE_SCPRA = 3, CF_PSCPRA = 190002, "
                          "DT_PSCPRA = '%1', HR_PSCPRA = '09:29:00', SPK = 151 WHERE NR_SCPRA = 37002 AND ITEM = 1").arg(day()));
    // The screen still believes the item is open, so the write has to compare the row with what
    // was shown and stop.
    f.BtReprovar_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(last(), QStringLiteral("O ITEM 1 DA SOLICITAÇÃO DE COMPRA 37002 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
    // Everything is still as the other supervisor left it: their quantity, their code and status
    // 151.
    EXPECT_EQ(item(37002, 1, QStringLiteral("POSICAO_SCPRA, QTDE_SCPRA, CF_PSCPRA, SPK")), QStringLiteral("APROVADA|3.0000|190002|151"));
    // The row is searched again because the grid has been read anew since the item was clicked.
    const int r = rowOf(f.GRIDPEDIDO, 1, QStringLiteral("1"));
    EXPECT_EQ(f.GRIDPEDIDO->TextMatrix(r, 7), QStringLiteral("APROVADA"));
    EXPECT_EQ(f.GRIDPEDIDO->TextMatrix(r, 8), QStringLiteral("3"));
    // The name belongs to user 190002, so the cell comes from the changed row and not from the
    // user signed in here.
    EXPECT_TRUE(f.GRIDPEDIDO->TextMatrix(r, 9).startsWith(QStringLiteral("TECNICO DE LABORATORIO-"))) << f.GRIDPEDIDO->TextMatrix(r, 9).toStdString();
    EXPECT_EQ(f.TABGERAL->Tab(), 1);
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    // Judged again on what the grid now shows, it is written.
    ui->clear();
    // Clicking again takes up the state now shown in the grid. That is why the same button is
    // accepted this time, even over another's approval.
    clickItem(f, 1);
    f.BtReprovar_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // The other station's approval is replaced by the rejection, with user 1 and status 163.
    EXPECT_EQ(item(37002, 1, QStringLiteral("POSICAO_SCPRA, CF_PSCPRA, SPK")), QStringLiteral("REPROVADA|1|163"));

    // The request annulled elsewhere: nothing is written and the screen starts over.
    clickItem(f, 2);
    // This time the request itself changes while item 2 is open; the item's row is untouched.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = 37002"));
    f.BTAPROVAR_Click();
    // The message names the request, not the item, so the two kinds of conflict can be told apart.
    EXPECT_EQ(last(), QStringLiteral("O PEDIDO DE SOLICITAÇÃO DE COMPRA 37002 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
    EXPECT_EQ(item(37002, 2, QStringLiteral("POSICAO_SCPRA")), QStringLiteral("NULL"));
    // With the request gone there is nothing to go on with, while a changed item leaves the user
    // on the item grid.
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));

    // A requester's item deleted on another station: told, and the grid lists what is left.
    login::edit().accessLevel = 2;
    // From here on a plain g is this form; g:: still means the namespace of the globals.
    Form& g = underPurchase();
    g.CMBSEL->pick(kSolicitar);
    g.TXTJUSTIFICATIVA->setText_(QStringLiteral("DUAS ESTAÇÕES"));
    g.BTSALVAR_Click();
    // The rest needs a saved request and its number, so the test stops if the save did not go
    // through.
    ASSERT_EQ(g.state(), QStringLiteral("INCLUIR")) << last().toStdString();
    const int nr = g.LBLnScpra->Caption().toInt();
    sql(V, QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SIT_REG) VALUES "
                          "(%1, 1, 1, 2, 'E'), (%1, 2, 2, 3, 'E'), (%1, 3, 3, 1, 'E')").arg(nr));
    // The rows were inserted behind the screen's back, so the grid has to be told to read them.
    g.CARREGAR_GRIDSCPRA_ARQPEDIDO();
    clickItem(g, 1);
    ASSERT_EQ(g.state(), QStringLiteral("REPARO"));
    // Deleted after the click, so the screen still has item 1 open when the user deletes it.
    sql(V, QStringLiteral("DELETE FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = %1 AND ITEM = 1").arg(nr));
    ui->clear();
    // The answer to the confirmation is queued first, because the click below asks at once.
    ui->answer(ui::vbYes);
    g.BTEXCLUIR_Click();
    // A row that is already gone is reported as changed elsewhere, not passed over as if the
    // deletion had worked.
    EXPECT_EQ(last(), QStringLiteral("O ITEM 1 DA SOLICITAÇÃO DE COMPRA %1 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO").arg(nr));
    EXPECT_EQ(column(g.GRIDPEDIDO, 1), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    // Two items are left, so the request can still be closed from here.
    EXPECT_TRUE(g.BTENCERRARPEDIDO->isVisibleTo(&g));
}

TEST_F(RequestFormTest, ARequesterEntersAdjustsAndClosesARequest) {
    login::edit().accessLevel = 2;
    // The access level above is set before this call, so that it is in place when the screen
    // opens.
    Form& f = underPurchase();
    f.CMBSEL->pick(kSolicitar);
    EXPECT_EQ(f.state(), QStringLiteral("NOVO"));
    // The number is given by the save; until then the label holds this word.
    EXPECT_EQ(f.LBLnScpra->Caption(), QStringLiteral("NOVO"));
    EXPECT_EQ(f.LBLCOMPRADOR->Caption(), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(f.LBLCFSCPRA->Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.LBLTIPOSCPRA->Caption(), QStringLiteral("TESSIRONDO - CONSUMO DA QUALIDADE"));
    EXPECT_EQ(f.CMBSTATUSSCPRA->Text(), QStringLiteral("NORMAL"));
    // The module already fixed the type, so there is nothing to choose.
    EXPECT_FALSE(f.CMBTIPOSCPRA->isVisibleTo(&f));
    // Kept so that the refused save can be shown to have added no row.
    const int before = count(V, QStringLiteral("COMPRA_SCPRA"));

    // The justification is required; the type the module fixed counts as chosen.
    f.BTSALVAR_Click();
    EXPECT_TRUE(last().contains(QStringLiteral("Justificativa da Solicitação de Compra"))) << last().toStdString();
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA")), before);
    ui->clear();
    // At most 255 characters, pasted text included.
    f.TXTJUSTIFICATIVA->insertPlainText(QString(300, QLatin1Char('A')));
    // The insert of 300 characters is cut to 255. A longer text loaded from the database is left
    // whole, as the test on the stored justification shows.
    EXPECT_EQ(f.TXTJUSTIFICATIVA->Text().size(), 255);
    // The apostrophe must survive the save, as the row read back below shows.
    f.TXTJUSTIFICATIVA->setText_(QStringLiteral("PAPEL D'ÁGUA PARA A IMPRESSORA"));
    f.BTSALVAR_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("INCLUIR"));
    const int nr = f.LBLnScpra->Caption().toInt();
    // The demo requests listed earlier end at 37005, so a new number must lie above them.
    ASSERT_GT(nr, 37005);
    // Type 17, stock 2 and department 13 come from the module and not from the user. The request
    // starts at 150 and active.
    EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SPK, SIT_REG"),
                   QStringLiteral("NR_SCPRA = %1").arg(nr)),
              QStringLiteral("17|2|13|NORMAL|PAPEL D'ÁGUA PARA A IMPRESSORA|1|%1|09:30:00|150|E").arg(day()));

    // The stock module adds the items.
    sql(V, QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SIT_REG) VALUES "
                          "(%1, 1, 5, 2, 'E'), (%1, 2, 5, 3, 'E'), (%1, 3, 1, 1, 'E')").arg(nr));
    // The screen does not see the inserted rows until this reload. With items present the request
    // may be closed, so the button appears.
    f.CARREGAR_GRIDSCPRA_ARQPEDIDO();
    EXPECT_TRUE(f.BTENCERRARPEDIDO->isVisibleTo(&f));

    // Items 1 and 2 are the same product, so a change that went by product would hit both; the
    // checks below look at each of them.
    clickItem(f, 2);
    EXPECT_EQ(f.state(), QStringLiteral("REPARO"));
    EXPECT_EQ(f.LBLQTDE->Caption(), QStringLiteral("3"));
    // The item is only shown at first; the fields open with the click on the change button.
    EXPECT_FALSE(f.FRAALTERAR->isEnabled());
    f.BtAlterar_Click();
    EXPECT_EQ(f.state(), QStringLiteral("ALTERAR"));
    EXPECT_TRUE(f.BTCONFIRMAR->isVisibleTo(&f));
    ui::sendKeys(f.TXTQTDENOVA, QStringLiteral("7x"));
    // The letter is dropped by the quantity box, as in the number box.
    EXPECT_EQ(f.TXTQTDENOVA->Text(), QStringLiteral("7"));
    f.BTCONFIRMAR_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // A requester's change sets both the requested and the approved quantity to 7.
    EXPECT_EQ(item(nr, 2, QStringLiteral("QTDE_SOL, QTDE_SCPRA, SPK")), QStringLiteral("7.0000|7.0000|150"));
    EXPECT_EQ(item(nr, 1, QStringLiteral("QTDE_SOL, QTDE_SCPRA")), QStringLiteral("2.0000|NULL"));   // the same product, another item
    EXPECT_TRUE(f.BTENCERRARPEDIDO->isVisibleTo(&f));

    // Deleting the same product's other item: exactly that row goes.
    clickItem(f, 1);
    ui->answer(ui::vbYes);
    f.BTEXCLUIR_Click();
    // One of three rows is gone. The next two checks show it was item 1, although item 2 has the
    // same product.
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("NR_SCPRA = %1").arg(nr)), 2);
    EXPECT_EQ(item(nr, 1, QStringLiteral("ITEM")), QString());
    EXPECT_EQ(item(nr, 2, QStringLiteral("ITEM")), QStringLiteral("2"));
    clickItem(f, 3);
    // Each deletion asks once, so each needs an answer queued of its own.
    ui->answer(ui::vbYes);
    f.BTEXCLUIR_Click();
    // The last item stays: the request goes by annulment.
    clickItem(f, 2);
    ui->clear();
    f.BTEXCLUIR_Click();
    // Only the refusal appears. Deleting the last item would leave a request without items.
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(last(), QStringLiteral("O SISTEMA NÃO PERMITE A EXCLUSÃO DE UM UNICO ITEM , NESTE CASO PROCEDA COM A EXCLUSÃO DO PEDIDO"));
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("NR_SCPRA = %1").arg(nr)), 1);

    // Despite its name this does not annul the request: the next click still closes it, and the
    // queue row below is active at 150.
    f.BTANULAR_Click();
    ui->clear();
    f.BTENCERRARPEDIDO_Click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    // Closing puts the request in the queue for step 706, the supervisor's, which is where the
    // other tests pick it up. Nobody is assigned yet, so CF_FLX is 0.
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"),
                   QStringLiteral("CTRL, IDflx, CF_FLX, CFS, COMENTARIO, STATUS_FLX, PKE, CUS, DT_EM, HR_EM, SPK, SIT_REG"),
                   QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = %1").arg(nr)),
              QStringLiteral("SCPRA|9|0|30|OUTROS|NORMAL|706|1|%1|09:30:00|150|E").arg(day()));
}

TEST_F(RequestFormTest, AnnullingARequestAnnulsItAndAllItsItems) {
    Form& f = underPurchase();
    f.CMBSEL->pick(kSolicitar);
    f.TXTJUSTIFICATIVA->setText_(QStringLiteral("PEDIDO ERRADO"));
    f.BTSALVAR_Click();
    const int nr = f.LBLnScpra->Caption().toInt();
    sql(V, QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SIT_REG) VALUES "
                          "(%1, 1, 1, 2, 'E'), (%1, 2, 2, 3, 'E'), (%1, 3, 3, 1, 'E')").arg(nr));
    // Cancelled: nothing changes.
    ui->answer(ui::vbCancel);
    // The button asks before it acts, and this first answer takes it back.
    f.BtAbortar_Click();
    // The three items are still active, so the question comes before the first write.
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("NR_SCPRA = %1 AND SIT_REG = 'E'").arg(nr)), 3);
    ui->answer(ui::vbOK);
    f.BtAbortar_Click();
    EXPECT_EQ(ui->last().text, QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"));
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA"), QStringLiteral("NR_SCPRA = %1 AND SIT_REG = 'X'").arg(nr)), 1);
    // The items are annulled with their request; none may stay active under an annulled one.
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("NR_SCPRA = %1 AND SIT_REG = 'X'").arg(nr)), 3);
    // Annulling changes SIT_REG only. The status stays at 150, so a reader has to look at both
    // columns.
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM COMPRA_SCPRA WHERE NR_SCPRA = %1").arg(nr)).toInt(), 150);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
}

TEST_F(RequestFormTest, TheTechnicalSupervisorChoosesTheTypeAndASaveWithoutOneIsRefused) {
    g::CONTEXTO_CHAMADOR = QStringLiteral("SCPRA");
    // Module 99 has no type row, so the type has to come from the context.
    login::edit().module = 99;
    // Replaces the context set two lines above; this is the value the screen opens with.
    g::CONTEXTO_CHAMADOR = QStringLiteral("SUPERVISOR TECNICO");
    Form& f = ui::Forms::get<Form>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("SUPERVISOR TECNICO - SOLICITAÇÃO DE COMPRA"));
    // For this context typeFor leaves the type open, and the screen offers the two types to choose
    // from.
    EXPECT_EQ(f.CMBTIPOSCPRA->ListCount(), 2);
    // This context runs 8199 and no step is filed under it: the list loader says so.
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("8199"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 0);
    // An empty step list is reported by a message, so the user is not left with an empty box and
    // no reason.
    EXPECT_EQ(last(), QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
}

TEST_F(RequestFormTest, ThePopUpMenuRestartsTheScreenInItsMode) {
    Form& f = fromMenu();
    // The choice is queued first, because the menu opens and takes its answer within the call
    // below.
    ui->pickMenu(QStringLiteral("MANUTENÇÃO"));
    f.Form_MouseUp(2);
    // Stops before back() is called on an empty list.
    ASSERT_FALSE(ui->menus.isEmpty());
    EXPECT_EQ(ui->menus.back(), (QStringList{QStringLiteral("ESTORNAR"), QStringLiteral("MANUTENÇÃO"), QStringLiteral("REIMPRIMIR")}));
    // The choice MANUTENÇÃO is noted in this label as REPARO, and the screen then starts again in
    // that mode.
    EXPECT_EQ(f.LBLOUTROFORM->Caption(), QStringLiteral("REPARO"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    // The restart keeps the procedure of the context the screen was opened from.
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("8199"));
}

} // namespace
