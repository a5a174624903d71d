// A screen that brings its own profile carries the panels as a known host does,
// with nothing of it written in the panels.
#include "tests/panels/PanelTest.h"

#include "common/TrapCodes.h"
#include "panels/FiscalDocFilter.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/ReceivedNfeFilter.h"

using namespace panels_test;

namespace own_host {

// Each setting here has a visible effect that the first test below checks, so a panel that ignored
// the profile would fail there.
HostProfile consultaProfile() {
    HostProfile p;
    p.formName = QStringLiteral("TESTE_FRMCONSULTA");
    p.title = QStringLiteral("CONSULTA TESTE");
    p.hookShowsSearch = true;
    p.hookHides = {QStringLiteral("BTEXCEL")};
    // FORNECEDOR comes first on purpose of the check: by code (1 before 4) or by alphabet CLIENTE
    // would lead, so only the profile's own order can pass.
    p.party.kinds = {QStringLiteral("FORNECEDOR"), QStringLiteral("CLIENTE")};
    p.party.step1 = PartyProfile::KindStep::KindCode;
    p.party.rearm = PartyProfile::Rearm::Hook;
    p.party.frameCaption = QStringLiteral("PARCEIRO");
    // The class of the found party goes to the selector's classVariable, and no LBLIDcRS label is
    // made.
    p.party.classInVariable = true;
    p.party.scopeOfParty = QStringLiteral("RAZAO");
    p.period = sixModePeriod(QStringLiteral("DATAS DA CONSULTA"));
    // Must follow the assignment above, which replaces the whole period profile and would undo a
    // mode set earlier.
    p.period.modes = PeriodProfile::Modes::Three;
    p.fiscalDoc.options = FiscalDocProfile::Options::OriginAndKind;
    p.receivedNfe.caption = QStringLiteral("NOTA RECEBIDA");
    return p;
}

class TESTE_FRMCONSULTA : public FormFrame {
    Q_OBJECT
public:
    // The host is built from a profile instead of one of the named Host values, which is why it
    // answers to Host::Own.
    TESTE_FRMCONSULTA() : FormFrame(Options{QStringLiteral("CONSULTA TESTE"), 9002, false}), host(this, consultaProfile()) {
        page = new QWidget(this);
        page->setGeometry(0, 40, 780, 460);
        // The object name has to equal the one listed in hookHides, since the profile knows the
        // button by name only.
        BTEXCEL = new ui::CommandButton(QStringLiteral("BTEXCEL"), this, QStringLiteral("&Exportar"));
        // Counts the calls, so a test can tell one re-arm from none or several.
        host.extraRearm = [this] { ++rearms; };
        party = new PartySelector(host, page);
        period = new PeriodPanel(host, page);
        fiscal = new FiscalDocFilter(host, page);
        nfe = new ReceivedNfeFilter(host, page);
    }
    void IDENTIFICAR_FORMULARIO() override {}

    SearchHost host;
    QWidget* page;
    ui::CommandButton* BTEXCEL;
    PartySelector* party;
    PeriodPanel* period;
    FiscalDocFilter* fiscal;
    ReceivedNfeFilter* nfe;
    int rearms = 0;
};

} // namespace own_host

namespace {

using own_host::TESTE_FRMCONSULTA;

class OwnHostTest : public PanelTest {
protected:
    // The base SetUp comes first: it prepares the database and resets the globals before the rows
    // go in. The supplier has class 2 and kind code 4, different numbers, so a mix-up of the two
    // would show.
    void SetUp() override {
        PanelTest::SetUp();
        sql(V, QStringLiteral(
            "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (1, 'CLIENTE'), (4, 'FORNECEDOR');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL) VALUES (100, 1, 1, 'ACME LTDA');"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL) VALUES (500, 4, 2, NULL, 'PECAS BR');"));
    }
};

TEST_F(OwnHostTest, ThePanelsFollowTheHostsOwnProfile) {
    auto& h = host<TESTE_FRMCONSULTA>();
    EXPECT_TRUE(h.host.is(Host::Own));
    EXPECT_EQ(h.host.profile().title, QStringLiteral("CONSULTA TESTE"));

    // Its kinds, in its order; a kind pick writes the kind code.
    h.party->loadKinds();
    EXPECT_EQ(h.party->kinds(), (QStringList{QStringLiteral("FORNECEDOR"), QStringLiteral("CLIENTE")}));
    EXPECT_EQ(h.party->FRARAZAOSOCIAL->Caption(), QStringLiteral("PARCEIRO"));
    // The name is picked but the code is written: FORNECEDOR is kind 4 in the rows of SetUp.
    h.party->CMBTIPORAZAO->pick(QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(h.host.caption(QStringLiteral("LBLIDtRS")), QStringLiteral("4"));
    // A found party: its class kept apart, the host's scope written, the search re-armed by its hook.
    h.BTEXCEL->setVisible(true);
    // Both buttons start opposite to what the hook should leave, so the two visibility checks
    // below cannot pass by chance.
    h.host.BTPESQUISAR()->setVisible(false);
    h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("PECAS BR"));
    EXPECT_EQ(h.host.caption(QStringLiteral("LBLCRS")), QStringLiteral("500"));
    EXPECT_EQ(h.party->classVariable, 2);
    EXPECT_EQ(h.findChild<ui::Label*>(QStringLiteral("LBLIDcRS")), nullptr);
    EXPECT_EQ(h.host.caption(QStringLiteral("LBLTIPOCST_RS")), QStringLiteral("RAZAO"));
    // One re-arm in all, although both a kind and a party were picked.
    EXPECT_EQ(h.rearms, 1);
    EXPECT_TRUE(shown(h.host.BTPESQUISAR()));
    EXPECT_FALSE(shown(h.BTEXCEL));

    // Its period modes and caption, its fiscal document options, its received NF-e caption.
    EXPECT_EQ(h.period->FRADATAS->Caption(), QStringLiteral("DATAS DA CONSULTA"));
    h.period->loadDateFields({QStringLiteral("EMISSÃO")}, QStringLiteral("EMISSÃO"));
    // One date field was given, yet the list has three entries: they are the modes set by
    // Modes::Three.
    EXPECT_EQ(h.period->CMBDATA->ListCount(), 3);
    EXPECT_NE(h.fiscal->OPTPROPRIO, nullptr);
    // The OriginAndKind options leave this button uncreated, so its pointer stays null and code
    // using the panel must allow for that.
    EXPECT_EQ(h.fiscal->OPTNF_SAIDA, nullptr);
    EXPECT_EQ(h.nfe->FRANOTAENTRADA->Caption(), QStringLiteral("NOTA RECEBIDA"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(OwnHostTest, AFailureIsReportedUnderTheHostsOwnCode) {
    // The host's row, as its folder's catalogue holds it.
    trapcodes::addTable("tests/panels/OwnHostTest.tsv", "TESTE_FRMCONSULTA\tCMBRAZAOSOCIAL_Click\tT-0901-00011\n");
    auto& h = host<TESTE_FRMCONSULTA>();
    h.party->loadKinds();
    // Dropped after the kinds are loaded, so that the failure arises in the pick and not before
    // it.
    sql(V, QStringLiteral("DROP TABLE SIS_RS_CLIENTE"));
    // A reported failure ends the program by throwing ProgramEnded; catching it here lets the test
    // go on to read the globals.
    EXPECT_THROW(h.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ACME LTDA")), ui::ProgramEnded);
    // SetUp reset the globals, so the code can only come from this failure, found by form name and
    // procedure name in the row added above.
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("T-0901-00011"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("CMBRAZAOSOCIAL_Click"));
}

} // namespace

#include "OwnHostTest.moc"
