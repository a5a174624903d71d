/*
 * Runs the RMX step rules against a test database and checks the status a step yields, the
 * commands a release position offers and the inputs that make a step refused. The tests fill an
 * RmxRecord with the business data and a Step with the process, phase and position, then pass both
 * to the rmxsteps functions. Results come back in two ways: values written into the record itself,
 * and messages collected in ui. Tests that count messages clear ui first, so that the count covers
 * one call only. The status rules are driven by one table of cases, while the release, payment and
 * packaging checks all go through consiste.
 */
#include "common/Globals.h"
#include "protocols/rmx/RmxSteps.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

using namespace testing_support;
using rmxsteps::Step;

namespace {

// Database that holds the payment tables; the company setting used by the status rules lives in
// PELUMA instead.
const QString V = QStringLiteral("VANTORIS");

// One row of input and expected status. All columns except the two position codes are text, and
// prc and pke must be readable whole numbers because the loop dereferences their parsed values
// without a check.
struct RuleCase {
    const char* prc;
    const char* pke;
    const char* phase;
    const char* type;
    int ldp;               // the position codes: LDP 1 released, 2 not conforming, 9 a code no rule names
    int rpp;               // RPP 1 released, 2 not conforming, 3 to be released
    const char* receita;
    const char* tfc;
    const char* prnf;
    const char* ibm;
    const char* ofe;
    const char* setting;   // CTRLESERV_FILIAL of the signed-in company; nullptr: no row
    const char* expected;  // LBLSPK_NEW after the rule, starting from "111"
};

// Each row names what changes against the neighbouring rows of the cascade.
const RuleCase kRuleCases[] = {
    {"97703", "1224", "FECHAR FISCAL", "2", 1, 0, "", "", "", "", "", "FISCAL", "510"},
    {"97703", "1224", "FECHAR FISCAL", "2", 1, 0, "", "", "", "", "", "OUTRO", "502"},
    {"97703", "1224", "FECHAR FISCAL", "2", 1, 0, "", "", "", "", "", nullptr, "502"},
    {"97703", "1224", "ENCERRAR", "3", 1, 0, "", "", "", "", "", nullptr, "510"},
    {"97703", "1224", "FECHAR RMX", "5", 1, 0, "", "", "", "", "", nullptr, "520"},
    {"97703", "1224", "FECHAR RMX", "1", 1, 0, "", "", "", "", "", nullptr, "502"},
    {"97703", "1224", "FECHAR RMX", "1", 2, 0, "", "", "", "", "", nullptr, "472"},
    {"97703", "1224", "FECHAR RMX", "1", 9, 0, "", "", "", "", "", nullptr, "111"},
    {"97703", "1225", "FECHAR FISCAL", "1", 1, 0, "", "", "", "", "", nullptr, "111"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "NAO", "FFC", "1", "", "", nullptr, "719"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "NAO", "FFC", "4", "", "", nullptr, "111"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "SIM", "FOC", "7", "", "", nullptr, "718"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "SIM", "FOC", "4", "S", "", nullptr, "718"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "SIM", "FOC", "4", "N", "30", nullptr, "719"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "SIM", "FOC", "4", "N", "12", nullptr, "111"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "SIM", "FFC", "4", "", "", nullptr, "705"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "SIM", "FCL", "4", "", "", nullptr, "716"},
    {"97703", "1224", "FATFISCAL", "1", 0, 0, "SIM", "FAP", "4", "", "", nullptr, "718"},
    {"97703", "1224", "FATCOBRA", "1", 0, 0, "", "FOC", "4", "N", "12", nullptr, "719"},
    {"97703", "1224", "FATCOBRA", "1", 0, 0, "", "FOC", "7", "N", "", nullptr, "718"},
    {"97703", "1224", "FATCOBRA", "1", 0, 0, "", "FOC", "4", "S", "", nullptr, "718"},
    {"97703", "1224", "FATCOBRA", "1", 0, 0, "", "FFC", "4", "", "", nullptr, "705"},
    {"97703", "1224", "FATCOBRA", "1", 0, 0, "", "FCL", "4", "", "", nullptr, "716"},
    {"97703", "1224", "FATCOBRA", "1", 0, 0, "", "FDC", "4", "", "", nullptr, "718"},
    {"97703", "1224", "RECUSAR", "1", 0, 0, "", "", "", "", "", nullptr, "472"},
    {"97703", "1224", "SEL", "1", 1, 0, "", "", "", "", "", nullptr, "111"},
    {"97704", "1226", "CONCLUIR", "3", 0, 3, "", "", "", "", "", nullptr, "475"},
    {"97704", "1226", "CONCLUIR", "5", 0, 1, "", "", "", "", "", nullptr, "475"},
    {"97704", "1226", "CONCLUIR", "3", 0, 2, "", "", "", "", "", nullptr, "473"},
    {"97704", "1226", "CONCLUIR", "1", 0, 1, "", "", "", "", "", nullptr, "474"},
    {"97704", "1226", "CONCLUIR", "1", 0, 3, "", "", "", "", "", nullptr, "111"},
    {"97704", "1226", "CONCLUIR", "1", 0, 2, "", "", "", "", "", nullptr, "473"},
    {"97704", "1227", "CONCLUIR", "1", 0, 0, "", "", "", "", "", nullptr, "501"},
    {"97704", "1228", "CONCLUIR", "1", 0, 0, "", "", "", "", "", nullptr, "480"},
    {"97704", "1226", "AT.ESPECIFICO", "5", 0, 1, "", "", "", "", "", nullptr, "111"},
    {"97704", "1226", "AT.ESPECIFICO", "3", 0, 1, "", "", "", "", "", nullptr, "474"},
    {"97704", "1226", "AT.ESPECIFICO", "1", 0, 1, "", "", "", "", "", nullptr, "454"},
    {"97704", "1226", "AT.ESPECIFICO", "3", 0, 2, "", "", "", "", "", nullptr, "473"},
    {"97704", "1227", "AT.ESPECIFICO", "3", 0, 0, "", "", "", "", "", nullptr, "501"},
    {"97704", "1228", "AT.ESPECIFICO", "3", 0, 0, "", "", "", "", "", nullptr, "111"},
    {"97705", "1224", "FECHAR FISCAL", "1", 1, 1, "", "", "", "", "", nullptr, "111"},
};

class RmxStepsTest : public DbTest {
protected:
    // The globals are shared by the tests in one process, so they are reset before signing in.
    // With the two swapped, the reset would discard whatever the sign-in had put there.
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        signIn();
    }
};

TEST_F(RmxStepsTest, StatusRuleFollowsItsCascade) {
    for (const RuleCase& c : kRuleCases) {
        // All rows run inside one test and share the table. Without this delete, the FISCAL
        // setting of the first row would still be there for the third, which expects 502 for a
        // missing setting and not 510.
        sql(QStringLiteral("PELUMA"), QStringLiteral("DELETE FROM PELUMA_REVZIVEZUVA"));
        // A null setting must stay out of the insert: it stands for an absent row, which is a
        // different case from a row with another value such as OUTRO, even though both lead to
        // 502.
        if (c.setting)
            sql(QStringLiteral("PELUMA"),
                QStringLiteral("INSERT INTO PELUMA_REVZIVEZUVA (cRSS, CTRLESERV_FILIAL) VALUES (1, '%1')").arg(QLatin1String(c.setting)));
        RmxRecord r;
        // No rule in the table yields 111, so finding it afterwards shows that the rule left the
        // status alone.
        r.spkNew = 111;
        r.idtRmx = parse::whole(QString::fromUtf8(c.type));
        r.geraReceita = QString::fromUtf8(c.receita);
        r.tfc = QString::fromUtf8(c.tfc);
        r.prnf = parse::whole(QString::fromUtf8(c.prnf));
        r.ibmMark = QString::fromUtf8(c.ibm);
        // For FATFISCAL with receita SIM, tfc FOC and prnf 4, this value decides once the mark is
        // N: 30 gives 719, while 12 leaves 111. FATCOBRA with the same prnf, mark and 12 gives
        // 719, so the two phases cannot share one condition.
        r.ofe = parse::whole(QString::fromUtf8(c.ofe));
        Step s;
        s.prc = *parse::whole32(QString::fromUtf8(c.prc));
        s.pke = *parse::whole32(QString::fromUtf8(c.pke));
        s.processo = QString::fromUtf8(c.phase);
        // With FECHAR RMX and type 1, code 1 gives 502, 2 gives 472 and 9 changes nothing.
        s.codeLdp = c.ldp;
        // With CONCLUIR at 1226 and type 1, code 1 gives 474, 2 gives 473 and 3 changes nothing;
        // type 3 turns that last case into 475.
        s.codeRpp = c.rpp;
        rmxsteps::ATUALIZAR_STATUS_VANTORIS(r, s);
        // Converting to std::string makes this a comparison of contents, not of pointers. EXPECT
        // lets the remaining rows run after a mismatch, and the streamed fields tell which row
        // failed.
        EXPECT_EQ(r.caption(QStringLiteral("LBLSPK_NEW")).toStdString(), c.expected)
            << c.prc << " " << c.pke << " " << c.phase << " type " << c.type << " ldp " << c.ldp << " rpp " << c.rpp << " tfc " << c.tfc;
    }
}

// The query takes only process, step and phase, so it answers before a position is chosen. Its
// refusals agree with the table above: 97703 with 1225 and 97705 with 1224 both leave the status
// at 111 for FECHAR FISCAL.
TEST_F(RmxStepsTest, ClosingAndRefusalAreOfferedOnlyWhereTheRuleGivesAStatus) {
    EXPECT_TRUE(rmxsteps::stepHasStatus(97703, 1224, QStringLiteral("FECHAR FISCAL")));
    EXPECT_TRUE(rmxsteps::stepHasStatus(97703, 1224, QStringLiteral("RECUSAR")));
    EXPECT_FALSE(rmxsteps::stepHasStatus(97703, 1225, QStringLiteral("FECHAR FISCAL")));
    EXPECT_FALSE(rmxsteps::stepHasStatus(97705, 1224, QStringLiteral("FECHAR FISCAL")));
    EXPECT_FALSE(rmxsteps::stepHasStatus(97704, 1226, QStringLiteral("RECUSAR")));
    EXPECT_TRUE(rmxsteps::stepHasStatus(97704, 1228, QStringLiteral("CONCLUIR")));
}

TEST_F(RmxStepsTest, ReleasePositionChoosesTheCommand) {
    // Code 0 is the state with no position chosen, and it must offer neither command.
    const auto ok = rmxsteps::forReleasePosition(1), nc = rmxsteps::forReleasePosition(2), none = rmxsteps::forReleasePosition(0);
    EXPECT_TRUE(ok.concluir && !ok.recusar && !ok.refusalPanel);
    EXPECT_TRUE(!nc.concluir && nc.recusar && nc.refusalPanel);
    EXPECT_TRUE(!none.concluir && !none.recusar && !none.refusalPanel);
    EXPECT_EQ(rmxsteps::refusalReasons().size(), 5);
    EXPECT_EQ(rmxsteps::refusalReasons().first(), QStringLiteral("FALTANDO ITEMS"));
}

// A release that passes every check, then one field at a time broken.
RmxRecord releasable() {
    RmxRecord r;
    r.ofe = 12;
    r.cnop = 5;
    r.prnf = 2;
    // FFC keeps the base record clear of the purchase order check, which the cases below reach by
    // switching to FOC.
    r.tfc = QStringLiteral("FFC");
    r.modalidadeFrete = QStringLiteral("POR CONTA DO EMITENTE");
    // Zero is a real freight kind and differs from an absent one: resetting the field is refused,
    // while 0 passes and goes on to the carrier and exit control checks.
    r.modFrete = 0;
    r.nomeFrete = QStringLiteral("ENTREGA C/FRETE-TRANSPORTADORA");
    r.cTp = 7;
    r.tipoCtrls = QStringLiteral("COLETA");
    r.idtCtrls = 1;
    return r;
}

TEST_F(RmxStepsTest, ReleaseChecksRefuseWithTheirMessagesInOrder) {
    // A case receives both record and step, since some faults sit in the business data and others
    // in the chosen position.
    struct Case {
        const char* name;
        std::function<void(RmxRecord&, Step&)> change;
        bool accepted;
        QStringList texts;   // beginnings of the messages shown, in order
    };
    // Most cases expect a single message, but a missing carrier together with a missing exit
    // control expects two, so the first of these checks must not end the run. Freight kind 9
    // passes with both of them absent.
    const QList<Case> cases = {
        {"all given", [](RmxRecord&, Step&) {}, true, {}},
        {"no position", [](RmxRecord&, Step& s) { s.posicaoLdp.clear(); }, false, {QStringLiteral("Informação Obrigatoria Ausente !! Situação")}},
        {"refused without reason", [](RmxRecord&, Step& s) { s.posicaoLdp = QStringLiteral("NÃO CONFORME"); s.codeLdp = rmxsteps::kLdpRefused; }, false,
         {QStringLiteral("Informação Obrigatoria Ausente !! Motivo da Recusa")}},
        {"no OFE", [](RmxRecord& r, Step&) { r.ofe = 0; }, false, {QStringLiteral("Informação do Processo Ausente Informação Obrigatoria do Processo !!!! OFE")}},
        {"no PRNF", [](RmxRecord& r, Step&) { r.prnf.reset(); }, false, {QStringLiteral("Informação do Processo Ausente Informação Obrigatoria do Processo !!!! PRNF")}},
        {"FOC without order", [](RmxRecord& r, Step&) { r.tfc = QStringLiteral("FOC"); r.ibmMark = QStringLiteral("S"); }, false,
         {QStringLiteral("ORDEM DE COMPRA NÃO FOI CAPTURADA")}},
        {"IBM class 26 needs no order", [](RmxRecord& r, Step&) { r.tfc = QStringLiteral("FOC"); r.ibmMark = QStringLiteral("S"); r.ccsp = 26; }, true, {}},
        {"no freight kind", [](RmxRecord& r, Step&) { r.modFrete.reset(); }, false, {QStringLiteral("Informação Obrigatoria Ausente !! Modalidade de Frete")}},
        {"no freight skips the rest", [](RmxRecord& r, Step&) { r.modFrete = 9; r.cTp.reset(); r.tipoCtrls.clear(); }, true, {}},
        {"no carrier and no exit control", [](RmxRecord& r, Step&) { r.cTp.reset(); r.tipoCtrls.clear(); }, false,
         {QStringLiteral("POR FAVOR INFORME O TRANSPORTADOR"), QStringLiteral("Informação Obrigatoria Ausente !! Tipo de Ctrle de Saida")}},
        {"no carrier alone", [](RmxRecord& r, Step&) { r.cTp.reset(); }, false, {QStringLiteral("POR FAVOR INFORME O TRANSPORTADOR")}},
    };
    for (const Case& c : cases) {
        ui->clear();
        // Record and step are built anew on each pass, so a field broken by one case cannot reach
        // the next.
        RmxRecord r = releasable();
        Step s;
        s.prc = rmxsteps::kExpedicao;
        s.pke = 1224;
        s.processo = QStringLiteral("FECHAR FISCAL");
        s.posicaoLdp = QStringLiteral("OK-LIBERAR");
        s.codeLdp = rmxsteps::kLdpReleased;
        // Applied after the defaults are set; any earlier and the assignments above would
        // overwrite the position a case clears or changes.
        c.change(r, s);
        EXPECT_EQ(rmxsteps::consiste(r, s), c.accepted) << c.name;
        // This has to be an ASSERT: the loop below indexes ui->messages by the expected count and
        // would read past its end if fewer had arrived.
        ASSERT_EQ(ui->messages.size(), c.texts.size()) << c.name;
        for (int i = 0; i < c.texts.size(); ++i) EXPECT_TRUE(ui->messages[i].text.startsWith(c.texts[i])) << c.name << ": " << ui->messages[i].text.toStdString();
    }
    // The refusal passes the expedition checks untouched.
    RmxRecord r;
    // The record is left blank and the step has no position, yet RECUSAR is accepted, whereas
    // FECHAR FISCAL is refused for a missing position alone.
    Step s{rmxsteps::kExpedicao, 1224, QStringLiteral("RECUSAR")};
    ui->clear();
    EXPECT_TRUE(rmxsteps::consiste(r, s));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(RmxStepsTest, PaymentLookupFillsTheLabelsOrRefuses) {
    // Order 300001 leads through form 28 to type 3, PARCELADO. Order 300002 uses form 29, which
    // has no type, so its lookup cannot be completed.
    sql(V, QStringLiteral("INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA) VALUES (15, 'BOLETO');"
                          "INSERT INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI) VALUES (3, 'PARCELADO');"
                          "INSERT INTO FINZTR_OPFI_FORMA (fOPFI, tOPFI, FORMA_OPFI) VALUES (28, 3, '28 DIAS'), (29, NULL, 'SEM TIPO');"
                          "INSERT INTO FIN_OCC (NR_OCC, OCC, fOPFI, OPFI, TPAR) VALUES (300001, 'OC-1', 28, 15, NULL), (300002, 'OC-2', 29, 15, 2);"));
    RmxRecord r = releasable();
    r.tfc = QStringLiteral("FOC");
    r.occ = QStringLiteral("OC-1");
    r.nrOcc = 300001;
    r.geraFatura = QStringLiteral("SIM");
    Step s{rmxsteps::kExpedicao, 1224, QStringLiteral("FECHAR FISCAL"), QStringLiteral("OK-LIBERAR")};
    EXPECT_TRUE(rmxsteps::consiste(r, s));
    EXPECT_EQ(r.opfi, 15);
    EXPECT_EQ(r.tOpfi, 3);
    EXPECT_EQ(r.tipoOpfi, QStringLiteral("PARCELADO"));
    EXPECT_EQ(r.tpar, 1);   // null instalments read one
    // The same record is reused on purpose: it still holds type 3 from the first order, so the
    // empty tOpfi expected below proves that a failed lookup clears the old value.
    r.nrOcc = 300002;
    ui->clear();
    EXPECT_FALSE(rmxsteps::consiste(r, s));
    EXPECT_FALSE(r.tOpfi);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Erro de Sistema de Informação da Ordem de Compra")));
}

TEST_F(RmxStepsTest, PackagingReceiptNeedsAPositionAndARefusalReason) {
    RmxRecord r;
    Step s{rmxsteps::kEmbalagem, 1226, QStringLiteral("CONCLUIR")};
    // The optional third argument receives the name of the control to focus when the step is
    // refused; the later calls leave it out.
    QString focus;
    EXPECT_FALSE(rmxsteps::consiste(r, s, &focus));
    EXPECT_EQ(focus, QStringLiteral("CMBPOSICAO_RPP"));
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR A POSIÇÃO DE RECEBIMENTO DA EMBALAGEM DO PROTOCOLO RMX"));
    // From here on the step is changed bit by bit, and each check relies on the values set before
    // it, so the order of these blocks matters.
    s.posicaoRpp = QStringLiteral("NÃO CONFORME");
    s.codeRpp = rmxsteps::kRppRefused;
    EXPECT_FALSE(rmxsteps::consiste(r, s));
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR O MOTIVO DA RECUSA DO RMX"));
    s.motivo = QStringLiteral("FALTANDO ITEMS");
    EXPECT_TRUE(rmxsteps::consiste(r, s));
    s.posicaoRpp = QStringLiteral("OK-LIBERADO");
    s.codeRpp = rmxsteps::kRppReleased;
    // The reason is removed to show that only a refused position requires one.
    s.motivo.clear();
    EXPECT_TRUE(rmxsteps::consiste(r, s));
    // Step 1228 is accepted with no position at all, the very input that was refused at 1226
    // above.
    s.pke = 1228;
    s.posicaoRpp.clear();
    s.codeRpp = 0;
    EXPECT_TRUE(rmxsteps::consiste(r, s));
}

} // namespace
