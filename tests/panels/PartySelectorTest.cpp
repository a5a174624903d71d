/*
 * Exercises the party selector panel, where a kind of party and then a name are picked, on seven
 * host screens against a small seeded database. Each test takes a host and calls loadKinds() first
 * to fill both lists, then picks entries and reads the outcome from the host's captions and the
 * panel's frames. Picking a name runs the lookup, and for a head office it also opens the branch
 * chooser from inside that same pick. A handler for the chooser therefore has to be registered
 * with ui->onShow before the name is picked. The hosts differ in the kinds they offer, the table
 * they look in and the labels they fill, and those differences are part of what is checked.
 */
#include "common/TrapCodes.h"
#include "tests/panels/PanelTest.h"

#include <QFont>

using namespace panels_test;

namespace {

// The tests share these seeded rows and refer to them by code, so a changed name, class or
// head-office code here shifts expectations in several tests at once.
class PartySelectorTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Customer 100 has no head office; 200 carries its own code as CMZ, and its branch 201
        // points to 200 under the same legal name. Only 100 has a billing row. The company's legal
        // and trade names differ, so a test can tell which one a host used.
        sql(V, QStringLiteral(
            "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (1, 'CLIENTE'), (10, 'EMPRESA'), (4, 'FORNECEDOR');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, SPK) VALUES"
            " (100, 1, 1, NULL, 'ACME LTDA', 'ACME', NULL, NULL),"
            " (200, 1, 3, 200, 'MATRIZ SA', 'MATRIZ', 'MATRIZ SA', NULL),"
            " (201, 1, 4, 200, 'MATRIZ SA', 'MATRIZ NORTE', 'FILIAL NORTE', NULL),"
            " (300, 1, 1, 77, 'O''BRIEN COMERCIO', NULL, NULL, NULL);"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (cRS, TFOP, TPL_OCC, cTFC) VALUES (100, 'A', 'B', 'C');"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL) VALUES (500, 4, 1, NULL, 'PECAS BR');"
            "INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, EaSis) VALUES"
            " (10, 10, 4, 9, 'GRUPO UM LTDA', 'GRUPO UM', 'UM', 'N');"));
    }
    // Returns the entries in list order, so a comparison with it checks order and duplicates as
    // well as content.
    static QStringList items(const ui::ComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->ListCount(); ++i) l << c->List(i);
        return l;
    }
};

// Nothing is picked here: both lists and the default kind must come from loadKinds() alone.
// Customer 201 shares its legal name with 200, yet MATRIZ SA may appear once only.
TEST_F(PartySelectorTest, EachHostOffersItsKindsAndStartsWithCustomers) {
    struct Case { PanelHostBase* h; QStringList kinds; };
    const QList<Case> cases = {
        {&host<MORVAN_FRMVELDO_ORDEMSERVICO>(), {"CLIENTE", "EMPRESA"}},
        {&host<MORVAN_FRMCSTRELESTATISTICA>(), {"CLIENTE", "EMPRESA"}},
        {&host<VIZOR_FRMGERENCIAFISCAL>(), {"CLIENTE", "EMPRESA"}},
        {&host<VIZOR_FRMRELATORIOS>(), {"CLIENTE", "EMPRESA"}},
        {&host<MORVAN_FRMANALISEFALHA>(), {"CLIENTE"}},
        {&host<VIZOR_FRMPSS_RMR>(), {"CLIENTE", "EMPRESA", "FORNECEDOR"}},
        {&host<VIZOR_FRMPSS_RME>(), {"CLIENTE", "EMPRESA", "FORNECEDOR"}},
    };
    for (const Case& c : cases) {
        c.h->party->loadKinds();
        EXPECT_EQ(items(c.h->party->CMBTIPORAZAO), c.kinds) << c.h->formName().toStdString();
        EXPECT_EQ(c.h->party->CMBTIPORAZAO->Text(), QStringLiteral("CLIENTE"));
        // Branches are reached through the chooser only.
        EXPECT_EQ(items(c.h->party->CMBRAZAOSOCIAL), (QStringList{"ACME LTDA", "MATRIZ SA", "O'BRIEN COMERCIO"}));
    }
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(PartySelectorTest, PickedPartyFillsTheLabelsAndShowsTheChosenFace) {
    auto& h = host<VIZOR_FRMGERENCIAFISCAL>();
    h.party->loadKinds();
    // Hidden beforehand, so that finding it shown later proves the pick did it.
    h.host.BTPESQUISAR()->setVisible(false);
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ACME LTDA"));
    EXPECT_EQ(h.caption("LBLCRS"), QStringLiteral("100"));
    EXPECT_EQ(h.caption("LBLIDtRS"), QStringLiteral("1"));
    EXPECT_EQ(h.caption("LBLIDcRS"), QStringLiteral("1"));
    // Row 100 has a NULL CMZ, which must arrive as an empty caption.
    EXPECT_EQ(h.caption("LBLCMZ"), QString());
    EXPECT_EQ(h.caption("LBLMATRIZ"), QStringLiteral("ACME LTDA"));
    EXPECT_EQ(h.party->LBLRAZAOSOCIAL->Caption(), QStringLiteral("ACME LTDA"));
    // RAZAO marks a party taken without a branch choice on this host; the
    // MORVAN_FRMVELDO_ORDEMSERVICO screen leaves the same label empty for the same customer.
    EXPECT_EQ(h.caption("LBLTIPOCST_RS"), QStringLiteral("RAZAO"));
    // The two frames swap: the one with the lists gives way to the one showing the chosen name,
    // and LBLRAZAOSOCIAL_Click swaps them back.
    EXPECT_FALSE(shown(h.party->FRARAZAOSOCIAL));
    EXPECT_TRUE(shown(h.party->FRAMOSTRARRS));
    EXPECT_TRUE(shown(h.host.BTPESQUISAR()));
    // ACME LTDA has 9 characters, below the first limit of 20, so it gets the largest size.
    EXPECT_EQ(h.party->LBLRAZAOSOCIAL->font().pointSize(), 14);
    EXPECT_TRUE(ui->shownForms.isEmpty());   // no head office, no chooser

    // Back to the selection: the code is dropped, the names are listed again.
    h.party->LBLRAZAOSOCIAL_Click();
    EXPECT_TRUE(shown(h.party->FRARAZAOSOCIAL));
    EXPECT_FALSE(shown(h.party->FRAMOSTRARRS));
    EXPECT_EQ(h.caption("LBLCRS"), QString());
    EXPECT_EQ(h.party->LBLRAZAOSOCIAL->Caption(), QString());
    // Four customers are seeded but three names are listed, as the branch is left out.
    EXPECT_EQ(h.party->CMBRAZAOSOCIAL->ListCount(), 3);
}

TEST_F(PartySelectorTest, NameNotFoundLeavesNoEarlierPartyBehind) {
    auto& h = host<VIZOR_FRMPSS_RME>();
    h.party->loadKinds();
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("O'BRIEN COMERCIO"));   // an apostrophe is a plain value
    EXPECT_EQ(h.caption("LBLCRS"), QStringLiteral("300"));
    EXPECT_EQ(h.caption("LBLCMZ"), QStringLiteral("77"));
    // Kept as a baseline: one successful pick has re-armed the host once, and the failed lookup
    // below must not add to it.
    const int rearms = h.rearms;
    EXPECT_EQ(rearms, 1);
    h.party->LBLRAZAOSOCIAL_Click();
    ui::sendKeys(h.party->CMBRAZAOSOCIAL, QStringLiteral("NINGUEM"));   // typing alone runs no lookup
    // Going back to the selection drops LBLCRS but leaves LBLCMZ, so 77 is still here for the
    // failed lookup to clear.
    EXPECT_EQ(h.caption("LBLCMZ"), QStringLiteral("77"));
    // The whole string has to be compared as a name. Read as part of the SQL text, its OR would
    // hold for every row and the labels would be filled.
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("NINGUEM' OR '1'='1"));
    for (const char* l : {"LBLCRS", "LBLCMZ", "LBLIDcRS", "LBLMATRIZ"}) EXPECT_EQ(h.caption(l), QString()) << l;
    EXPECT_TRUE(shown(h.party->FRARAZAOSOCIAL));
    EXPECT_EQ(h.rearms, rearms);
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(PartySelectorTest, KindListTakesNoTypingAndKindCodeHostsWriteTheKind) {
    auto& h = host<VIZOR_FRMPSS_RMR>();
    h.party->loadKinds();
    // This host already has the code of the default kind after loadKinds(), before anything is
    // picked.
    EXPECT_EQ(h.caption("LBLIDtRS"), QStringLiteral("1"));
    ui::sendKeys(h.party->CMBTIPORAZAO, QStringLiteral("XYZ"));
    EXPECT_EQ(h.party->CMBTIPORAZAO->Text(), QStringLiteral("CLIENTE"));
    h.party->CMBTIPORAZAO->pick(QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(h.caption("LBLIDtRS"), QStringLiteral("4"));
    // Changing the kind refills the name list from that kind's own table, so the customers are
    // gone.
    EXPECT_EQ(items(h.party->CMBRAZAOSOCIAL), QStringList{"PECAS BR"});
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("PECAS BR"));
    EXPECT_EQ(h.caption("LBLCRS"), QStringLiteral("500"));
    EXPECT_EQ(h.party->classVariable, 1);   // the RMR screen keeps the class in a variable
    // The list was filled earlier and still offers FORNECEDOR, but the code is looked up again at
    // the pick. With the row gone it becomes 0 and a message is shown, instead of the earlier 4
    // staying.
    sql(V, QStringLiteral("DELETE FROM SIS_RS_IDTIPO WHERE IDtRS = 4"));
    h.party->CMBTIPORAZAO->pick(QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(h.caption("LBLIDtRS"), QStringLiteral("0"));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!")});
}

TEST_F(PartySelectorTest, CompanyKindListsTheGroupOnThePendencyConsoleAndLooksUpByTradeName) {
    auto& h = host<VIZOR_FRMRELATORIOS>();
    h.party->loadKinds();
    h.party->CMBTIPORAZAO->pick(QStringLiteral("EMPRESA"));
    // The list holds the trade name (FANTASIA), while the label checked below shows the legal
    // name, GRUPO UM LTDA, from the same row.
    EXPECT_EQ(items(h.party->CMBRAZAOSOCIAL), QStringList{"GRUPO UM"});
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("GRUPO UM"));
    EXPECT_EQ(h.caption("LBLCRS"), QStringLiteral("10"));
    EXPECT_EQ(h.caption("LBLIDtRS"), QStringLiteral("10"));
    EXPECT_EQ(h.party->LBLRAZAOSOCIAL->Caption(), QStringLiteral("GRUPO UM LTDA"));
    EXPECT_EQ(h.tabsOff, QList<int>{7});   // the console's hook withdrew the result tab
    h.caption("LBLTIPOCST_RS");
    // Set by hand so there is a condition to lose: the click on LBLTIPORS must empty it together
    // with the party code.
    h.host.setCaption(QStringLiteral("LBLTIPOCST_RS"), QStringLiteral("MATRIZ"));
    h.party->LBLTIPORS_Click();
    EXPECT_EQ(h.caption("LBLTIPOCST_RS"), QString());
    EXPECT_EQ(h.caption("LBLCRS"), QString());
}

TEST_F(PartySelectorTest, QualityWorkstationLooksUpCustomersWithTheirBillingSettings) {
    auto& h = host<MORVAN_FRMVELDO_ORDEMSERVICO>();
    h.party->loadKinds();
    h.host.BTPESQUISAR()->setVisible(false);
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ACME LTDA"));
    EXPECT_EQ(h.caption("LBLCRS"), QStringLiteral("100"));
    // A, B and C come from the billing row joined by customer code 100, not from the customer row
    // itself.
    EXPECT_EQ(h.caption("LBLTFOP"), QStringLiteral("A"));
    EXPECT_EQ(h.caption("LBLTPL_OCC"), QStringLiteral("B"));
    EXPECT_EQ(h.caption("LBLcTFC"), QStringLiteral("C"));
    EXPECT_TRUE(shown(h.host.BTPESQUISAR()));
    // Picked straight after the first party, without returning to the selection, so the A left in
    // LBLTFOP has to be overwritten.
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("O'BRIEN COMERCIO"));
    EXPECT_EQ(h.caption("LBLTFOP"), QString());   // no billing row: emptied
    // A company name is looked up among the customers: not found, the search button still shows.
    h.host.BTPESQUISAR()->setVisible(false);
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("GRUPO UM"));
    EXPECT_EQ(h.caption("LBLCRS"), QString());
    EXPECT_TRUE(shown(h.host.BTPESQUISAR()));
}

TEST_F(PartySelectorTest, NameFontFollowsItsLength) {
    auto& h = host<MORVAN_FRMANALISEFALHA>();
    h.party->loadKinds();
    // The pairs sit on both sides of each limit: up to 19 characters give 14 points, 20 to 39 give
    // 12, 40 to 49 give 10, and 50 gives 8.
    for (auto [n, pts] : {std::pair{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}}) {
        const QString name(n, QLatin1Char('N'));
        // Row 900 is replaced in each round, so the delete must come first. The name is spliced in
        // unescaped, which works because it holds nothing but the letter N.
        sql(V, QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 900; INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL) VALUES (900, 1, 1, '%1')").arg(name));
        // Returning to the selection lists the names again, which brings in the row inserted just
        // above.
        h.party->LBLRAZAOSOCIAL_Click();
        h.party->CMBRAZAOSOCIAL->pick(name);
        EXPECT_EQ(h.party->LBLRAZAOSOCIAL->font().pointSize(), pts) << n;
    }
}

TEST_F(PartySelectorTest, HeadOfficeOpensTheChooserWithTheHostAsCaller) {
    auto& h = host<VIZOR_FRMGERENCIAFISCAL>();
    h.party->loadKinds();
    // Gives the host a state of its own, so the test can see it travel to the chooser as the
    // calling process.
    h.setState(QStringLiteral("SELECAO"));
    QString context, process;
    ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [&](ui::Form* f) {
        // Copied while the chooser is open, since that is when it reads who called it.
        context = g::CONTEXTO_CHAMADOR;
        process = g::PROCESSO_CHAMADOR;
        f->Unload();
    });
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("MATRIZ SA"));
    EXPECT_EQ(ui->shownForms, QStringList{QStringLiteral("SIS_SUBFRMFILIAL")});
    EXPECT_EQ(context, QStringLiteral("GERENCIA FISCAL"));
    EXPECT_EQ(process, QStringLiteral("SELECAO"));
    // Unloading the chooser with neither button leaves the looked-up head office in place.
    // BtCancela_Click, tested on the RME screen, empties the code instead.
    EXPECT_EQ(h.caption("LBLCRS"), QStringLiteral("200"));
}

TEST_F(PartySelectorTest, FailedLookupIsReportedUnderTheHostsCode) {
    // The host's row, as its folder's catalogue holds it (protocols/rme/TrapCodes.tsv).
    trapcodes::addTable("tests/panels/PartySelectorTest.tsv", "VIZOR_FRMPSS_RME\tCMBRAZAOSOCIAL_Click\tF-0248-00529\n");
    auto& h = host<VIZOR_FRMPSS_RME>();
    h.party->loadKinds();
    // Dropped only after loadKinds(), so loading succeeds and the lookup is the step that fails.
    sql(V, QStringLiteral("DROP TABLE SIS_RS_CLIENTE"));
    EXPECT_THROW(h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ACME LTDA")), ui::ProgramEnded);
    // The code is the one registered for this form and procedure pair, so both names must match
    // the table row.
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("F-0248-00529"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("CMBRAZAOSOCIAL_Click"));
}

} // namespace

#include "panels/SIS_SUBFRMFILIAL.h"

namespace {

TEST_F(PartySelectorTest, ChooserTakesBackEachScopeOrCancels) {
    // An empty crs stands for a cancelled choice, and the expected frame and re-arm count are
    // derived from it.
    struct Case { const char* scope; QString crs, condition, name; };
    const QList<Case> cases = {
        {"FILIAL", QStringLiteral("201"), QStringLiteral("FILIAL"), QStringLiteral("FILIAL NORTE")},
        {"MATRIZ", QStringLiteral("200"), QStringLiteral("MATRIZ"), QStringLiteral("MATRIZ SA - MATRIZ")},
        {"MATRIZ E FILIAIS", QStringLiteral("200"), QStringLiteral("MATRIZ + FILIAL"), QStringLiteral("MATRIZ SA - MATRIZ E FILIAIS")},
        {"CANCELAR", QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        auto& h = host<VIZOR_FRMPSS_RME>();
        h.party->loadKinds();
        const QString scope = QString::fromLatin1(c.scope);
        // Registered anew in each round. It captures locals by reference, which holds because the
        // chooser is shown during the pick further down, while they are alive.
        ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [&](ui::Form* f) {
            // An unchecked cast, valid because the handler is registered for this form name alone.
            auto* ch = static_cast<SIS_SUBFRMFILIAL*>(f);
            EXPECT_EQ(ch->LBLCMZ->Caption(), QStringLiteral("200"));   // the RME screen hands its head-office code
            if (scope == QLatin1String("FILIAL")) ch->CMBRAZAO->pick(QStringLiteral("FILIAL NORTE"));
            else if (scope == QLatin1String("MATRIZ")) ch->OPTMATRIZ->click();
            else if (scope == QLatin1String("MATRIZ E FILIAIS")) ch->OPTMATRIZFILIAL->click();
            if (scope == QLatin1String("CANCELAR")) ch->BtCancela_Click();
            else ch->BtConfirma_Click();
        });
        const int rearms = h.rearms;
        h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("MATRIZ SA"));
        EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("VIZOR-RME"));
        // Code 200 is expected both for the head office alone and for it with its branches; only
        // the condition label tells these two apart.
        EXPECT_EQ(h.caption("LBLCRS"), c.crs) << c.scope;
        EXPECT_EQ(h.caption("LBLTIPOCST_RS"), c.condition) << c.scope;
        EXPECT_EQ(h.party->LBLRAZAOSOCIAL->Caption(), c.name) << c.scope;
        const bool cancelled = c.crs.isEmpty();
        EXPECT_EQ(shown(h.party->FRAMOSTRARRS), !cancelled) << c.scope;
        // Accepting a scope re-arms the host once and cancelling does not.
        EXPECT_EQ(h.rearms, rearms + (cancelled ? 0 : 1)) << c.scope;
        // Closes the round on this host and empties the list of shown forms, so the next scope
        // starts from a fresh opening.
        h.BtSair_Click();
        ui->shownForms.clear();
    }
}

} // namespace

namespace {

TEST_F(PartySelectorTest, QualityWorkstationTakesTheBranchIntoItsNameList) {
    auto& h = host<MORVAN_FRMVELDO_ORDEMSERVICO>();
    h.party->loadKinds();
    h.setState(QStringLiteral("AUDITAR_OS"));
    QString process;
    ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [&](ui::Form* f) {
        auto* ch = static_cast<SIS_SUBFRMFILIAL*>(f);
        process = g::PROCESSO_CHAMADOR;
        ch->CMBRAZAO->pick(QStringLiteral("FILIAL NORTE"));
        ch->BtConfirma_Click();
    });
    h.host.BTPESQUISAR()->setVisible(false);
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("MATRIZ SA"));
    EXPECT_EQ(process, QStringLiteral("AUDITAR_OS"));
    EXPECT_EQ(h.caption("LBLCRS"), QStringLiteral("201"));
    EXPECT_EQ(h.caption("LBLTIPOCST_RS"), QStringLiteral("FILIAL"));
    // This host puts the branch name into the name list itself, where the RME screen shows it in
    // LBLRAZAOSOCIAL.
    EXPECT_EQ(h.party->CMBRAZAOSOCIAL->Text(), QStringLiteral("FILIAL NORTE"));
    EXPECT_TRUE(shown(h.host.BTPESQUISAR()));
    // A later party that is no head office applies no branch condition.
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ACME LTDA"));
    EXPECT_EQ(h.caption("LBLTIPOCST_RS"), QString());
}

} // namespace
