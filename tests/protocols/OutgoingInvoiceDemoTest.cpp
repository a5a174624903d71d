// The demo's outgoing documents as the expedition screen loads them: each composes its
// complementary text, and the industrialisations close into their item rows.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Sql.h"
#include "platform/Ui.h"
#include "protocols/invoice/ComplementaryText.h"
#include "protocols/invoice/OutgoingInvoice.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/StepResult.h"

#include <QDate>

using namespace testing_support;

namespace {

using Screen = ::VIZOR_FRMPSS_RMX;
const QString V = QStringLiteral("VANTORIS");

class OutgoingInvoiceDemoTest : public ScreenTest {
protected:
    // Sets the company code and the caller context before a record is loaded. Both live outside
    // the fixture object, so the values stay in force until TearDown() clears them.
    void prepare() override {
        LoginContext& who = login::edit();
        who.companyCode = QStringLiteral("1");
        g::CONTEXTO_CHAMADOR = QStringLiteral("VELDO");
    }
    // Open transactions are rolled back first and the shared globals and login cleared next, so
    // that the base class tears down with no work pending and the next test starts signed out.
    void TearDown() override {
        db::rollbackAll();
        g::resetAll();
        login::clear();
        ScreenTest::TearDown();
    }
    // Drives the screen as a user would: it picks the query, types the number and ends with a
    // carriage return, which triggers the load. The record is returned by value, so a test can
    // alter its copy without touching the screen.
    RmxRecord loaded(const char* rmx) {
        Screen& s = ui::Forms::get<Screen>();
        s.CMBSEL->pick(QStringLiteral("CQ01-CONSULTAR PROTOCOLOS RMX"));
        ui::sendKeys(s.TXTRMX, QString::fromLatin1(rmx) + QStringLiteral("\r"));
        return s.record();
    }
};

TEST_F(OutgoingInvoiceDemoTest, EachMainPreInvoiceGroupComposesItsText) {
    struct Case {
        const char* rmx;
        const char* prnf;
        const char* piece;   // a phrase of the group's text
    };
    const Case cases[] = {
        {"290001", "1", "RETORNO MATERIAL REPARADO"},
        {"290002", "2", "RETORNO MATERIAL-BAD - PROCESSO - REPARO EM GARANTIA ESTENDIDASPG-28001 OCC - OC-ALFA-2902"},
        {"290004", "4", "DEVOLUCAO DE ITEM DIVERGENTE"},
        {"290007", "7", "-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: PN-NB100  Ordem de Compra - OCC -.: OC-BETA-2907- ITEM 001"},
        {"290011", "11", "ITEM SEM CONTRATO DE MANUTENÇÃO - RMX - 290011 PRENOTA -290011"},
    };
    for (const Case& c : cases) {
        const RmxRecord r = loaded(c.rmx);
        // A load that fails shows a message instead of throwing, so an empty message list is what
        // proves that the record can be used.
        ASSERT_TRUE(ui->messages.isEmpty()) << c.rmx << " " << ui->last().text.toStdString();
        EXPECT_EQ(r.prnf, QByteArray(c.prnf).toLongLong());
        const QString text = invoice::infAdCplText(r);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.piece))) << c.rmx << ": " << text.toStdString();
    }
}

TEST_F(OutgoingInvoiceDemoTest, TheIndustrialisationsCloseIntoTheirItemRows) {
    struct Case {
        const char* rmx;
        int contract;
        int labour, inputs;
        const char* icms;   // IDcstICMS of the labour rows
    };
    // The contract decides the ICMS situation of the labour rows: contract 3 gives 1 on both lines
    // of 290004, contract 4 gives 17 on the single line of 290007.
    const Case cases[] = {{"290004", 3, 2, 2, "1,1"}, {"290007", 4, 1, 1, "17"}};
    // The company under the normal regime: the operation's catalogue text goes to the tax authority.
    sql(QStringLiteral("PELUMA"), QStringLiteral("UPDATE PELUMA_FISCAL SET cRT = 3"));
    for (const Case& c : cases) {
        RmxRecord r = loaded(c.rmx);
        ASSERT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
        EXPECT_EQ(r.operacaoFiscalContrato, c.contract);
        EXPECT_EQ(r.labourLines.count, c.labour);
        EXPECT_EQ(r.inputLines.count, c.inputs);
        EXPECT_EQ(r.geraReceita, QStringLiteral("SIM"));
        r.spkNew = 502;
        step::readCommitted();
        // Both passes share this transaction and the commit comes after both were accepted, so
        // items and totals are stored together.
        db::Transaction tx;
        const step::Result<int> first = invoice::writeOutgoingDocument(r);
        ASSERT_TRUE(first.ok()) << refusalText(first).toStdString();
        const step::Result<int> second = invoice::storeItemTotals(r);
        ASSERT_TRUE(second.ok()) << refusalText(second).toStdString();
        tx.commit();
        const QString nr = QString::fromLatin1(c.rmx);
        // The leading 1 is the document's single order line: 290004 has 1 + 2 + 2 = 5 rows and
        // 290007 has 1 + 1 + 1 = 3.
        EXPECT_EQ(count(V, "FISCAL_ARQLF_RELNOTA", "NR_FISCAL = " + nr), 1 + c.labour + c.inputs);
        EXPECT_EQ(one(V, "SELECT GROUP_CONCAT(IDcstICMS ORDER BY Item) FROM FISCAL_ARQLF_RELNOTA WHERE OP_CTRL = 'SERVIÇO' AND xPROD = 'MAO DE OBRA'"
                         " AND NR_FISCAL = " + nr).toString(),
                  QString::fromLatin1(c.icms));
        EXPECT_EQ(one(V, "SELECT COUNT(*) FROM fiscal_arqlf_dadosad WHERE infAdFisco LIKE 'RETORNO DE INDUSTRIALIZACAO%' AND NR_FISCAL = " + nr).toInt(), 1);
        // The subtraction is done by the server on decimals and compared as text, so a difference
        // of even 0.0001 between the header and its active items fails.
        EXPECT_EQ(one(V, "SELECT CAST(vTotProd - (SELECT SUM(vProd) FROM FISCAL_ARQLF_RELNOTA WHERE SIT_REG = 'E' AND NR_FISCAL = " + nr +
                         ") AS CHAR) FROM FISCAL_ARQLF WHERE NR_FISCAL = " + nr).toString(),
                  QStringLiteral("0.0000"));
    }
}

} // namespace
