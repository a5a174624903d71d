// A new user's walk over the closing demo through the expedition screen as the other modules
// open it: the releases billed by purchase order, the packaging steps of a remittance and a
// sale, and a refusal at the release.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/Ui.h"
#include "protocols/rmx/RmxClosing.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/StepResult.h"

#include <QDate>
#include <array>
#include <atomic>
#include <optional>
#include <thread>

using namespace testing_support;

namespace {

using Screen = ::VIZOR_FRMPSS_RMX;
const QString V = QStringLiteral("VANTORIS");

class RmxClosingDemoTest : public ScreenTest {
protected:
    void prepare() override { login::edit().companyCode = QStringLiteral("1"); }
    void TearDown() override {
        ui::Forms::unloadAll();
        db::rollbackAll();
        g::resetAll();
        login::clear();
        ScreenTest::TearDown();
    }
    Screen& open(const char* context, const char* stepCaption, const char* rmx) {
        ui::Forms::unloadAll();
        g::resetAll();
        g::CONTEXTO_CHAMADOR = QString::fromUtf8(context);
        Screen& s = ui::Forms::get<Screen>();
        s.CMBSEL->pick(QString::fromUtf8(stepCaption));
        ui::sendKeys(s.TXTRMX, QString::fromLatin1(rmx) + QStringLiteral("\r"));
        return s;
    }
    void noMessages() {
        for (const auto& m : ui->messages) ADD_FAILURE() << m.text.toStdString();
        ui->clear();
    }
    QString text(const QString& q) { return one(V, q).toString(); }
    qint64 number(const QString& q) { return one(V, q).toLongLong(); }
};

TEST_F(RmxClosingDemoTest, AReleaseBilledByPurchaseOrderWritesItsReceivableInThreeCollectedInstalments) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "300001");
    noMessages();
    const RmxRecord& r = s.record();
    EXPECT_EQ(r.tfc, QStringLiteral("FOC"));
    EXPECT_EQ(r.opfi, 15);
    EXPECT_EQ(r.tOpfi, 3);
    EXPECT_EQ(r.tpar, 3);
    EXPECT_EQ(r.geraReceita, QStringLiteral("SIM"));
    EXPECT_EQ(r.geraFatura, QStringLiteral("SIM"));
    EXPECT_EQ(r.units.rows.size(), 2);

    s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    const QString note = QStringLiteral("ENTREGAR NA DOCA \"B\" - D'ÁGUA; NÃO EMPILHAR");
    s.TXTOBS_LDP->setText(note);
    s.BtConcluir->click();
    noMessages();

    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 300001")), 502);
    EXPECT_EQ(text(QStringLiteral("SELECT OBS_LDP FROM VIZOR_RMX_POSICAO WHERE RMX = 300001")), note);
    EXPECT_EQ(text(QStringLiteral("SELECT GROUP_CONCAT(SPK ORDER BY NR_OS) FROM OS_ARQUIVO_POSICAO WHERE NR_OS IN (300011, 300012)")),
              QStringLiteral("502,502"));
    // The fiscal billing sums the units' two revenue lines; the receivable is what the document bills.
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(vTotFAT + 0, '/', COUNT(R.ID)) FROM fatlog_fatfiscal F"
                                  " JOIN fatlog_fatfiscal_relfat R ON R.NR_FAT = F.NR_FAT WHERE F.NR_FISCAL = 300001 GROUP BY F.NR_FAT")),
              QStringLiteral("1700.0000/2"));
    const QString receita = text(QStringLiteral("SELECT NR_RECEITA FROM FIN_RECEITA WHERE NR_FISCAL = 300001"));
    ASSERT_FALSE(receita.isEmpty());
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(vRECEITA + 0, '/', OPFI, '/', TPAR, '/', NR_OCC) FROM FIN_RECEITA WHERE NR_RECEITA = ") + receita),
              QStringLiteral("1700.0000/15/3/300001"));
    EXPECT_EQ(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NR_PAR, '=', vFATURA + 0) ORDER BY NR_PAR) FROM fin_receita_fatura WHERE NR_RECEITA = ") +
                   receita),
              QStringLiteral("001/003=566.6700,002/003=566.6700,003/003=566.6600"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(DISTINCT B.NR_FATURA) FROM fin_opfi_boleto B JOIN fin_receita_fatura F ON F.NR_FATURA = B.NR_FATURA"
                                    " WHERE F.NR_RECEITA = ") + receita),
              3);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fatlog_faturamento WHERE NR_RECEITA = ") + receita), 1);
}

TEST_F(RmxClosingDemoTest, ObservationBoxesTakeWhatTheirColumnsHold) {
    const QString typed = QString(300, QLatin1Char('X'));
    struct Case {
        const char *context, *step, *rmx;
        ui::TextBox* Screen::*box;
    };
    // Each box where its step offers it.
    const Case cases[] = {{"EMBALAGEM", "EB01-RECEBER RMX NA EMBALAGEM", "280003", &Screen::TXTOBS_RPP},
                          {"EMBALAGEM", "EB02-ENTREGAR RMX A EXPEDIÇÃO", "280005", &Screen::TXTOBS_EPP},
                          {"EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "300002", &Screen::TXTOBS_LDP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Screen& s = open(c.context, c.step, c.rmx);
        noMessages();
        ui::sendKeys(s.*c.box, typed);
        EXPECT_EQ((s.*c.box)->text(), QString(255, QLatin1Char('X')));
    }
    Screen& s = ui::Forms::get<Screen>();
    s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    s.BtConcluir->click();
    noMessages();
    EXPECT_EQ(text(QStringLiteral("SELECT OBS_LDP FROM VIZOR_RMX_POSICAO WHERE RMX = 300002")), QString(255, QLatin1Char('X')));
}

TEST_F(RmxClosingDemoTest, OperationThirtyBillsWithoutInstalments) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "300002");
    noMessages();
    EXPECT_EQ(s.record().ofe, 30);
    s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    s.BtConcluir->click();
    noMessages();
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 300002")), 502);
    const QString receita = text(QStringLiteral("SELECT NR_RECEITA FROM FIN_RECEITA WHERE NR_FISCAL = 300002"));
    ASSERT_FALSE(receita.isEmpty());
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura WHERE NR_RECEITA = ") + receita), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fatlog_faturamento F JOIN FATLOG_FATURAMENTO_RELFAT L ON L.nFat = F.nFat"
                                    " WHERE F.NR_RECEITA = ") + receita),
              1);
}

TEST_F(RmxClosingDemoTest, TwoReleasesClosedAtOnceGetKeysOfTheirOwn) {
    QList<RmxRecord> records;
    rmxsteps::Step st;
    for (const char* rmx : {"300001", "300002"}) {
        Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", rmx);
        noMessages();
        s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
        records << s.record();
        st = s.step();
    }
    ui::Forms::unloadAll();
    std::atomic<int> ready{0};
    std::array<std::optional<step::Result<RmxRecord>>, 2> closed;
    auto station = [&](int k) {
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            closed[k].emplace(rmxclose::concluir(records[k], st));
        } catch (const std::exception& e) {
            db::rollbackAll();
            ADD_FAILURE() << e.what();
        }
        db::resetConnections();
    };
    std::thread a(station, 0), b(station, 1);
    a.join();
    b.join();
    ASSERT_TRUE(closed[0] && closed[1]);
    const std::array<step::Result<RmxRecord>, 2> outcomes{std::move(*closed[0]), std::move(*closed[1])};
    for (const step::Result<RmxRecord>& o : outcomes) ASSERT_TRUE(o.ok()) << refusalText(o).toStdString();
    // Each closing's keys are its own rows' keys.
    for (const step::Result<RmxRecord>& o : outcomes) {
        const QString nr = QString::number(o.value().nrFiscal.value_or(0));
        EXPECT_EQ(text(QStringLiteral("SELECT NR_FISCAL FROM fatlog_fatfiscal WHERE NR_FAT = ") + QString::number(o.value().nrFat.value_or(0))), nr);
        EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(NR_FISCAL, '/', nFAT) FROM FIN_RECEITA WHERE NR_RECEITA = ") + QString::number(o.value().nrReceita.value_or(0))),
                  nr + QLatin1Char('/') + QString::number(o.value().nFat.value_or(0)));
        EXPECT_EQ(text(QStringLiteral("SELECT NR_RECEITA FROM fatlog_faturamento WHERE nFat = ") + QString::number(o.value().nFat.value_or(0))),
                  QString::number(o.value().nrReceita.value_or(0)));
    }
    EXPECT_NE(outcomes[0].value().nrFat, outcomes[1].value().nrFat);
    EXPECT_NE(outcomes[0].value().nrReceita, outcomes[1].value().nrReceita);
    EXPECT_NE(outcomes[0].value().nFat, outcomes[1].value().nFat);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura F JOIN FIN_RECEITA R ON R.NR_RECEITA = F.NR_RECEITA"
                                    " WHERE R.NR_FISCAL = 300001")),
              3);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX WHERE RMX IN (300001, 300002) AND SPK = 502")), 2);
}

TEST_F(RmxClosingDemoTest, PackagingReceivesARemittanceAndHandsOverASale) {
    {
        Screen& s = open("EMBALAGEM", "EB01-RECEBER RMX NA EMBALAGEM", "280003");
        noMessages();
        s.CMBPOSICAO_RPP->pick(QStringLiteral("OK-LIBERADO"));
        ASSERT_TRUE(s.BtConcluir->isVisibleTo(&s));
        s.BtConcluir->click();
        noMessages();
        // A remittance waits for the hand-over; its remittance takes the receipt's own status.
        EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 280003")), 475);
        EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM OS_CTRLEPF_RMT WHERE NR_RMT = 280003")), 474);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_POSICAO WHERE RMX = 280003 AND DT_RPP IS NOT NULL AND SIT_RPP = 1")), 1);
    }
    {
        Screen& s = open("EMBALAGEM", "EB02-ENTREGAR RMX A EXPEDIÇÃO", "280005");
        noMessages();
        s.CHKOK->setValue(1);
        ASSERT_TRUE(s.BtConcluir->isVisibleTo(&s));
        s.BtConcluir->click();
        noMessages();
        EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 280005")), 501);
        EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VENDA WHERE nVDA = 280005")), 501);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_POSICAO WHERE RMX = 280005 AND DT_EPP IS NOT NULL")), 1);
    }
    {
        // The refused RMX loads at its step; the step has no passage to choose, so the screen
        // offers no command for it.
        Screen& s = open("EMBALAGEM", "EB03-ENCERRAR RMX RECUSADO", "280006");
        noMessages();
        EXPECT_EQ(s.record().rmx, 280006);
    }
}

TEST_F(RmxClosingDemoTest, ARefusedReleaseGoesBackToThePackaging) {
    Screen& s = open("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "300001");
    noMessages();
    s.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
    s.CMBMOTIVORECUSA->pick(QStringLiteral("QUALIDADE DA(S) EMBALAGEM(S)"));
    s.TXTOBS_LDP->setText(QStringLiteral("CAIXA \"2\" AMASSADA"));
    s.BTRECUSAR->click();
    noMessages();
    EXPECT_EQ(number(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = 300001")), 472);
    EXPECT_EQ(text(QStringLiteral("SELECT CONCAT(RECUSA_EB, '/', OBS_RRNC) FROM VIZOR_RMX_POSICAO WHERE RMX = 300001")),
              QStringLiteral("QUALIDADE DA(S) EMBALAGEM(S)/CAIXA \"2\" AMASSADA"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA WHERE NR_FISCAL = 300001")), 0);
}

} // namespace
