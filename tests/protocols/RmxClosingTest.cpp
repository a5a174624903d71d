// The closing and the refusal of an RMX step over the demo's expedition protocols: what each
// writes, in one transaction, once.
#include "common/step/Parse.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "platform/Ui.h"
#include "protocols/rmx/RmxClosing.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "tests/protocols/StepRecords.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/StepResult.h"

#include <QDate>
#include <QSqlQuery>
#include <thread>

using namespace testing_support;
using rmxsteps::Step;

namespace {

using Screen = ::VIZOR_FRMPSS_RMX;
const QString V = QStringLiteral("VANTORIS");

// Revenue lines of the demo unit 290001 (RMX 290001): what the fiscal billing sums.
const char* kRevenue =
    "INSERT INTO FATLOG_ARQRELFAT (IDFat, CCSP, vVDA, vSERV, vFat, SPK, SIT_REG) VALUES"
    " (300001, 519, 0.00, 850.00, 850.00, 739, 'E'), (300002, 519, 100.00, 0.01, 100.01, 739, 'E'), (300003, 519, 5, 5, 10, 739, 'X');"
    "INSERT INTO FATLOG_ARQRELFAT_SERV (IDFat, NR_OS, SIT_REG) VALUES (300001, 290001, 'E'), (300002, 290001, 'E'), (300003, 290001, 'E');"
    "INSERT IGNORE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SIT_REG) VALUES (15, 'BOLETO BANCARIO ITAU', 'E');"
    "INSERT INTO OS_DISPONIVEL (NR_OS, SDISP, SIT_OS, SIT_REG) VALUES (290001, 'S', 5, 'E');"
    "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, PKE, COMENTARIO, SPK, SIT_REG) VALUES ('RMX', 290001, 220, 'AGUARDANDO', 501, 'E');";

class RmxClosingTest : public ScreenTest {
protected:
    void prepare() override {
        LoginContext& who = login::edit();
        who.companyCode = QStringLiteral("1");
        sql(V, QString::fromUtf8(kRevenue));
        demoBillings = number(QStringLiteral("SELECT COUNT(*) FROM fatlog_faturamento"));
        ui->clear();
    }
    void TearDown() override {
        db::rollbackAll();
        g::resetAll();
        login::clear();
        ScreenTest::TearDown();
    }
    // The RMX as the expedition screen loads it at the release step.
    Screen& open(const char* context, const char* stepCaption, const char* rmx) { return step_records::rmxOpened(context, stepCaption, rmx); }
    // A release of 290001 billed by purchase order in three instalments of operation 15.
    RmxRecord billed(Screen& s) {
        RmxRecord r = s.record();
        r.tfc = QStringLiteral("FOC");
        r.geraReceita = QStringLiteral("SIM");
        r.geraFatura = QStringLiteral("SIM");
        r.tOpfi = 3;
        r.tpar = 3;
        r.opfi = 15;
        r.ofe = 916;
        r.dtVcto = QDate(2027, 1, 20);
        return r;
    }
    Step release(const char* position = "OK-LIBERAR", int code = 1) { return step_records::rmxRelease(position, code); }
    QString text(const QString& q) { return one(V, q).toString(); }
    qint64 number(const QString& q) { return one(V, q).toLongLong(); }
    // Rows written by the billing and receivable writers.
    qint64 billingRows() {
        return number(QStringLiteral("SELECT (SELECT COUNT(*) FROM fatlog_fatfiscal WHERE NR_FISCAL = 290001)"
                                     " + (SELECT COUNT(*) FROM FIN_RECEITA WHERE NR_FISCAL = 290001)"
                                     " + (SELECT COUNT(*) FROM fin_receita_fatura WHERE SPK IN (718, 719))"
                                     " + (SELECT COUNT(*) FROM fin_opfi_boleto) + (SELECT COUNT(*) FROM FIN_AF_PDCIA)"
                                     " + (SELECT COUNT(*) FROM fatlog_faturamento)")) -
               demoBillings;   // the demo's own billings aside
    }
    qint64 demoBillings = 0;
};

TEST_F(RmxClosingTest, ReleaseBilledByOrderWritesEveryTableOnce) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    ASSERT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
    const step::Result<RmxRecord> o = rmxclose::concluir(billed(s), release());
    ASSERT_TRUE(o.ok()) << refusalText(o).toStdString();

    // RMX, items, passage.
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001")), 502);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_RELDADOS WHERE RMX = 290001 AND SPK <> 502")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT SIT_LDP FROM VIZOR_RMX_POSICAO WHERE RMX = 290001")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT CF_LDP FROM VIZOR_RMX_POSICAO WHERE RMX = 290001")), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT OBS_LDP FROM VIZOR_RMX_POSICAO WHERE RMX = 290001")), QStringLiteral("ENTREGAR NA DOCA \"B\" - D'ÁGUA"));
    // The unit: position, availability, return ledger, customer-order item.
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(SIT_OS, '/', SPK) FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 290001")), QStringLiteral("9/502"));
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(SDISP, SIT_OS, SIT_FAT, NR_FISCAL) FROM OS_DISPONIVEL WHERE NR_OS = 290001 AND SIT_REG = 'E'")),
              QStringLiteral("F9F290001"));
    // The fiscal billing: the active revenue lines of the unit, each related once.
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(vTotServ + 0, '/', vTotVda + 0, '/', vTotFAT + 0, '/', SPK) FROM fatlog_fatfiscal WHERE NR_FISCAL = 290001 AND NR_FAT = ") +
                   QString::number(o.value().nrFat.value_or(0))),
              QStringLiteral("850.0100/100.0000/950.0100/718"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fatlog_fatfiscal_relfat WHERE NR_FAT = ") + QString::number(o.value().nrFat.value_or(0))), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM FATLOG_ARQRELFAT WHERE IDFat IN (300001, 300002) AND SPK = 718")), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM FATLOG_ARQRELFAT WHERE IDFat = 300003")), 739);
    // The receivable by the formula, its three instalments adding up to it, one collection request each.
    const QString receita = QString::number(o.value().nrReceita.value_or(0));
    const Money expected = rmxclose::receivableOf([&] {
        RmxRecord r = o.value();
        r.vTotFat = Money::parse(QStringLiteral("950,01"));
        return r;
    }());
    EXPECT_EQ(text(QStringLiteral("SELECT CAST(vRECEITA AS CHAR) FROM FIN_RECEITA WHERE NR_RECEITA = ") + receita), expected.toDecimalString());
    EXPECT_EQ(text(QStringLiteral("SELECT GROUP_CONCAT(NR_PAR ORDER BY NR_PAR) FROM fin_receita_fatura WHERE NR_RECEITA = ") + receita),
              QStringLiteral("001/003,002/003,003/003"));
    EXPECT_EQ(text(QStringLiteral("SELECT CAST(SUM(vFATURA) AS CHAR) FROM fin_receita_fatura WHERE NR_RECEITA = ") + receita), expected.toDecimalString());
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura F JOIN fin_opfi_boleto B ON B.NR_FATURA = F.NR_FATURA WHERE F.NR_RECEITA = ") +
                     receita),
              3);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(DISTINCT DT_VCTO) FROM fin_receita_fatura WHERE NR_RECEITA = ") + receita), 1);
    // The invoice billing, the receivable naming it, the link to the fiscal billing.
    EXPECT_EQ(text(QStringLiteral("SELECT nFAT FROM FIN_RECEITA WHERE NR_RECEITA = ") + receita), o.value().caption(QStringLiteral("LBLnFat")));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM FATLOG_FATURAMENTO_RELFAT WHERE nFat = ") + QString::number(o.value().nFat.value_or(0)) +
                     QStringLiteral(" AND NR_FAT = ") + QString::number(o.value().nrFat.value_or(0))),
              1);
    // The work-queue row of a release stays as it was.
    EXPECT_EQ(text(QStringLiteral("SELECT COMENTARIO FROM FLUXO_TRABALHO WHERE NR_CTRL = 290001")), QStringLiteral("AGUARDANDO"));

    // A second closing of the same RMX writes nothing more.
    const qint64 before = billingRows();
    const step::Result<RmxRecord> again = rmxclose::concluir(billed(s), release());
    ASSERT_FALSE(again.ok());
    EXPECT_TRUE(again.refusal().text.contains(QStringLiteral("MUDOU PARA 502"))) << refusalText(again).toStdString();
    EXPECT_EQ(billingRows(), before);
}

TEST_F(RmxClosingTest, InstalmentsAreRoundedOnceAndTheLastTakesTheRemainder) {
    struct Case {
        const char* total;
        int n;
        const char* parts;
    };
    const Case cases[] = {{"100,00", 3, "33.3300,33.3300,33.3400"}, {"0,05", 2, "0.0200,0.0300"}, {"10,00", 1, "10.0000"},
                          {"0,03", 2, "0.0200,0.0100"}, {"1.000,01", 4, "250.0000,250.0000,250.0000,250.0100"}};
    for (const Case& c : cases) {
        QStringList parts;
        Money sum;
        for (const Money& m : rmxclose::splitInstalments(*Money::parse(QString::fromUtf8(c.total)), c.n)) {
            parts << m.toDecimalString();
            sum += m;
        }
        EXPECT_EQ(parts.join(QLatin1Char(',')), QString::fromLatin1(c.parts)) << c.total;
        EXPECT_EQ(sum, *Money::parse(QString::fromUtf8(c.total)));
    }
}

TEST_F(RmxClosingTest, OperationThirtyWritesNoInstalmentButBothBillingLogs) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    RmxRecord r = billed(s);
    r.ofe = 30;
    const step::Result<RmxRecord> o = rmxclose::concluir(r, release());
    ASSERT_TRUE(o.ok()) << refusalText(o).toStdString();
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura WHERE NR_RECEITA = ") + QString::number(o.value().nrReceita.value_or(0))), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fatlog_faturamento WHERE NR_RECEITA = ") + QString::number(o.value().nrReceita.value_or(0))), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM FATLOG_FATURAMENTO_RELFAT WHERE nFat = ") + QString::number(o.value().nFat.value_or(0))), 1);
}

TEST_F(RmxClosingTest, PaymentOperationChoosesCollectionOrPendingItem) {
    struct Case {
        const char* opfi;
        const char* tpar;
        const char* tOpfi;
        int instalments, requests, pending;
    };
    const Case cases[] = {{"1", "2", "3", 2, 0, 2}, {"7", "2", "3", 2, 0, 0}, {"3", "2", "1", 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opfi);
        // Each case closes the RMX and its document afresh.
        sql(V, QStringLiteral("UPDATE VIZOR_RMX SET SPK = 501 WHERE RMX = 290001; DELETE FROM fatlog_fatfiscal WHERE NR_FISCAL = 290001;"
                              " DELETE FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = 290001; DELETE FROM fiscal_arqlf_dadosad WHERE NR_FISCAL = 290001;"));
        Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
        RmxRecord r = billed(s);
        r.opfi = parse::whole(QString::fromLatin1(c.opfi));
        r.tpar = parse::whole(QString::fromLatin1(c.tpar));
        r.tOpfi = parse::whole(QString::fromLatin1(c.tOpfi));
        const step::Result<RmxRecord> o = rmxclose::concluir(r, release());
        ASSERT_TRUE(o.ok()) << refusalText(o).toStdString();
        const QString receita = QString::number(o.value().nrReceita.value_or(0));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura WHERE NR_RECEITA = ") + receita), c.instalments);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fin_opfi_boleto B JOIN fin_receita_fatura F ON F.NR_FATURA = B.NR_FATURA WHERE F.NR_RECEITA = ") +
                         receita),
                  c.requests);
        // Each pending item is its instalment's value, due date and currency, its title open.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA P JOIN fin_receita_fatura F ON F.NR_FATURA = P.NR_FATURA"
                                        " AND P.vPDCIA = F.vFATURA AND P.DT_VCTO = F.DT_VCTO AND P.cMO <=> F.cMO AND P.ST_TITULO = 'A'"
                                        " AND P.NR_FISCAL = 290001 WHERE F.NR_RECEITA = ") +
                         receita),
                  c.pending);
        if (c.tOpfi != std::string("3")) EXPECT_EQ(o.value().tpar, 1);
    }
}

TEST_F(RmxClosingTest, BadInputOrAFailingWriterLeavesNothing) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    const qint64 passages = number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_POSICAO WHERE DT_LDP IS NOT NULL"));
    {
        RmxRecord r = billed(s);
        r.tpar = 1000;
        const step::Result<RmxRecord> o = rmxclose::concluir(r, release());
        ASSERT_FALSE(o.ok());
        EXPECT_TRUE(o.refusal().text.contains(QStringLiteral("\"1000\""))) << refusalText(o).toStdString();
    }
    {
        // The collection request table refuses every row: the closing fails midway.
        sql(V, QStringLiteral("CREATE TRIGGER boleto_falha BEFORE INSERT ON fin_opfi_boleto FOR EACH ROW"
                              " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha'"));
        EXPECT_THROW(rmxclose::concluir(billed(s), release()), db::SqlError);
        db::rollbackAll();
        sql(V, QStringLiteral("DROP TRIGGER boleto_falha"));
    }
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001")), 501);
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 290001")), 501);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_POSICAO WHERE DT_LDP IS NOT NULL")), passages);
    EXPECT_EQ(billingRows(), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = 290001")), 0);
}

TEST_F(RmxClosingTest, ALabelThatIsNotANumberRefusesNamingItAndWritesNothing) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    struct Case {
        const char* label;
        const char* value;
        const char* named;   // what the message names
    };
    // The values the fiscal billing, the receivable and the instalments read: a text on their
    // labels that is not one is refused as it is taken, before anything is written.
    const Case cases[] = {{"LBLQTDEDEITEMS", "DOIS", "\"DOIS\" DE QUANTIDADE DE ITENS"},
                          {"LBLCFMO", "1,0X", "\"1,0X\" DE CAMBIO"},
                          {"LBLNR_OCC", "OC-2901", "\"OC-2901\" DE ORDEM DE COMPRA"},
                          {"LBLTPAR", "3.5", "\"3.5\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        RmxRecord r = billed(s);
        const auto taken = step::run([&] { r.take(QString::fromLatin1(c.label), QString::fromUtf8(c.value)); });
        const step::Result<RmxRecord> o = taken.refused() ? step::Result<RmxRecord>(taken.refusal()) : rmxclose::concluir(r, release());
        ASSERT_FALSE(o.ok());
        EXPECT_TRUE(o.refusal().text.contains(QString::fromUtf8(c.named))) << refusalText(o).toStdString();
        EXPECT_TRUE(o.refusal().text.endsWith(QStringLiteral("NADA FOI GRAVADO"))) << refusalText(o).toStdString();
    }
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001")), 501);
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 290001")), 501);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = 290001")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_POSICAO WHERE RMX = 290001 AND DT_LDP IS NOT NULL")), 0);
    EXPECT_EQ(billingRows(), 0);
}

TEST_F(RmxClosingTest, RefusalRecordsTheNonConformityAndTheQueueRow) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    Step st = release("NÃO CONFORME", 2);
    st.motivo = QStringLiteral("ETIQUETA-COLADA ERRADA");
    const step::Result<RmxRecord> o = rmxclose::recusar(s.record(), st);
    ASSERT_TRUE(o.ok()) << refusalText(o).toStdString();
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001")), 472);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_RELDADOS WHERE RMX = 290001 AND SPK <> 472")), 0);
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(CF_RRNC, '/', SIT_LDP, '/', RECUSA_EB, '/', DT_RRNC IS NOT NULL) FROM VIZOR_RMX_POSICAO WHERE RMX = 290001")),
              QStringLiteral("1/2/ETIQUETA-COLADA ERRADA/1"));
    // The work-queue row says the RMX was refused, at the status it now holds; nothing of the
    // billing is written.
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(COMENTARIO, '/', SPK, '/', SIT_REG) FROM FLUXO_TRABALHO WHERE NR_CTRL = 290001")),
              QStringLiteral("RMX RECUSADO NA EXPEDIÇÃO/472/E"));
    EXPECT_EQ(billingRows(), 0);
    // At step 220 the row takes the refusal's status.
    RmxRecord r = s.record();
    r.spkNew = 472;
    Step at220 = st;
    at220.pke = 220;
    db::Transaction tx;
    rmxclose::writers::GRAVAR_FLUXO_TRABALHO(r, at220);
    tx.commit();
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(COMENTARIO, '/', CFS, '/', SPK, '/', SIT_REG) FROM FLUXO_TRABALHO WHERE NR_CTRL = 290001")),
              QStringLiteral("RMX-EXPEDIÇÃO PRONTO PARA RETIRAR/208/472/E"));
}

TEST_F(RmxClosingTest, ViewerModeAndStepsWithoutStatusAreRefused) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    for (const int prc : {rmxsteps::kVeldo, rmxsteps::kExpedicao}) {
        Step st = release();
        st.prc = prc;
        if (st.prc == rmxsteps::kExpedicao) st.pke = 1225;
        EXPECT_FALSE(rmxclose::concluir(s.record(), st).ok()) << prc;
        EXPECT_FALSE(rmxclose::recusar(s.record(), st).ok()) << prc;
    }
    // A release position the rule gives no status for.
    EXPECT_FALSE(rmxclose::concluir(s.record(), release("OUTRA", 3)).ok());
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001")), 501);
}

TEST_F(RmxClosingTest, TwoWorkstationsClosingOneRmxCloseItOnce) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    const RmxRecord r = billed(s);
    // The other workstation holds the RMX's header row while this one closes.
    QSqlDatabase other = TestDatabase::admin();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec(QStringLiteral("USE ") + dbName(V)));
    ASSERT_TRUE(q.exec(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001 FOR UPDATE")));
    std::thread finisher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QSqlQuery u(other);
        u.exec(QStringLiteral("UPDATE VIZOR_RMX SET SPK = 502 WHERE RMX = 290001"));
        u.exec(QStringLiteral("COMMIT"));
    });
    const step::Result<RmxRecord> o = rmxclose::concluir(r, release());
    finisher.join();
    ASSERT_FALSE(o.ok());
    EXPECT_TRUE(o.refusal().text.contains(QStringLiteral("MUDOU PARA 502")));
    EXPECT_EQ(billingRows(), 0);
}

TEST_F(RmxClosingTest, PackagingStepsMoveTheRmxAndItsUnits) {
    struct Case {
        const char* step;
        int from;
        const char* position;
        int code;
        int spk;
        const char* stamp;   // the passage column the step fills
    };
    const Case cases[] = {{"1226", 470, "OK-LIBERADO", 1, 474, "DT_RPP"},
                          {"1226", 470, "NÃO CONFORME", 2, 473, "DT_RRNC"},
                          {"1227", 475, "", 0, 501, "DT_EPP"},
                          {"1228", 472, "", 0, 480, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        sql(V, QStringLiteral("UPDATE VIZOR_RMX SET SPK = %1 WHERE RMX = 290001;"
                              " UPDATE VIZOR_RMX_POSICAO SET DT_RPP = NULL, DT_RRNC = NULL, DT_EPP = NULL WHERE RMX = 290001;"
                              " UPDATE OS_ARQUIVO_POSICAO SET SPK = 0 WHERE NR_OS = 290001")
                       .arg(c.from));
        Screen& s = open("VELDO", "CQ01-CONSULTAR PROTOCOLOS RMX", "290001");
        Step st;
        st.prc = rmxsteps::kEmbalagem;
        st.pke = *parse::whole32(QString::fromLatin1(c.step));
        st.posicaoRpp = QString::fromUtf8(c.position);
        st.codeRpp = c.code;
        st.motivo = QStringLiteral("FALTANDO ITEMS");
        const step::Result<RmxRecord> o = rmxclose::concluir(s.record(), st);
        ASSERT_TRUE(o.ok()) << refusalText(o).toStdString();
        EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001")), c.spk);
        // Type 1: the units take the status of the specific update.
        if (std::string(c.step) == "1226")
            EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 290001")), c.code == 1 ? 454 : 473);
        if (c.stamp)
            EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_POSICAO WHERE RMX = 290001 AND %1 IS NOT NULL").arg(QLatin1String(c.stamp))), 1);
        g::resetAll();
        ui::Forms::unloadAll();
    }
}

} // namespace

namespace {

class RmxClosingScreenTest : public RmxClosingTest {};

TEST_F(RmxClosingScreenTest, ReleasePositionOffersConcluirAndTheClosingReturnsToTheQueue) {
    sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, SIT_REG) VALUES (300001, 290001, 9, 'E')"));
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    ASSERT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
    EXPECT_FALSE(s.BtConcluir->isVisible());
    s.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
    EXPECT_TRUE(s.BTRECUSAR->isVisibleTo(&s));
    EXPECT_FALSE(s.BtConcluir->isVisibleTo(&s));
    EXPECT_EQ(s.CMBMOTIVORECUSA->ListCount(), 5);
    s.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
    EXPECT_EQ(s.CMBMOTIVORECUSA->ListCount(), 5);   // cleared before it is filled
    s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    EXPECT_TRUE(s.BtConcluir->isVisibleTo(&s));
    EXPECT_TRUE(s.BtConcluir->isEnabled());
    EXPECT_FALSE(s.BTRECUSAR->isVisibleTo(&s));
    EXPECT_FALSE(s.FRADADOS_RMX_RECUSA->isVisibleTo(&s));
    s.BtConcluir->click();
    for (const auto& m : ui->messages) ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001")), 502);
    EXPECT_TRUE(s.state() == QStringLiteral("INFORMAR") || s.state() == QStringLiteral("SEL") || s.state() == QStringLiteral("INICIAR"))
        << s.state().toStdString();
    EXPECT_TRUE(!s.record().rmx || s.state() == QStringLiteral("INICIAR"));
}

TEST_F(RmxClosingScreenTest, RefusalFromTheScreenNeedsNoReasonCheckAndGoesBackToTheStart) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "290001");
    s.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
    s.CMBMOTIVORECUSA->pick(QStringLiteral("FALTANDO ITEMS"));
    s.BTRECUSAR->click();
    for (const auto& m : ui->messages) ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 290001")), 472);
    EXPECT_EQ(text(QStringLiteral("SELECT RECUSA_EB FROM VIZOR_RMX_POSICAO WHERE RMX = 290001")), QStringLiteral("FALTANDO ITEMS"));
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
}

} // namespace
