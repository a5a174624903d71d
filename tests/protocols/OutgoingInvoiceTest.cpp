/*
 * Closes fiscal document 290001 in a test database and reads back what the invoice writers stored:
 * header, additional data, numbered item rows and transport rows. SetUp() seeds the tables from
 * one SQL script and loads a fresh record from them; the tests then alter that record or the
 * seeded rows before they call a writer. A full closing makes two passes in one transaction,
 * writeOutgoingDocument() and then storeItemTotals(), which sums the item rows the first pass
 * wrote. Other tests call single writers, close from two threads at once, or compose the
 * complementary text from a record built by hand.
 */
#include "common/Globals.h"
#include "forms/IndustryGrids.h"
#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "protocols/RmxGrids.h"
#include "protocols/invoice/AdditionalData.h"
#include "protocols/invoice/ComplementaryText.h"
#include "protocols/invoice/FiscalRecord.h"
#include "protocols/invoice/ItemRows.h"
#include "protocols/invoice/OutgoingInvoice.h"
#include "protocols/invoice/TransportRows.h"
#include "tests/support/DbTest.h"
#include "tests/support/RmxHost.h"
#include "tests/support/SignIn.h"
#include "tests/support/StepResult.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace testing_support;
using Rows = step::Result<int>;

namespace {

const QString V = QStringLiteral("VANTORIS");

// The outgoing document 290001 of RMX 290001 (an industrialization returned inside the state):
// two order lines, two labour lines (300 and 100) and three input lines; its operation 41
// points at a text for the tax authority.
const char* kDocument =
    "INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TIPO_ITEM, TITEN) VALUES (4, 'REVENDA', '00');"
    "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM, ORIG, GENERO, IdTITEN, SIT_REG) VALUES"
    " (290001, 'P290001', 'PLACA Z', '84733041', 0, '84', 4, 'E'),"
    " (290002, 'MO290002', 'REPARO DE PLACA', '00000000', 0, NULL, 4, 'E'),"
    " (290003, 'IN290003', 'CAPACITOR', '85322200', 0, '85', 4, 'E');"
    "INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPK, vTotDESC, vTotFRETE, SIT_REG) VALUES (290001, 501, 5, 7, 'E'), (290002, 501, NULL, NULL, 'X');"
    "INSERT INTO vizor_rmx_arqpedido (RMX, Item, CODPROD, qCom, uCOM, qTrib, uTRIB, NCM, vUnCom, vUnTrib, vProd, IDcstICMS,"
    " vBC_ICMS, pICMS, vICMS, vBC_PIS, vPIS, vBC_COFINS, vCOFINS, CFOP, vNF, SIT_REG) VALUES"
    " (290001, 1, 290001, 2, 'UN', 2, 'UN', '84733041', 500, 500, 1000, 1, 1000, 18, 180, 1000, 16.5, 1000, 76, '5.124', 1000, 'E'),"
    " (290001, 2, 290001, 1, 'UN', 1, 'UN', '84733041', 250.5, 250.5, 250.5, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '5.124', 250.5, 'E'),"
    " (290001, 3, 290001, 9, 'UN', 9, 'UN', NULL, 1, 1, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X');"
    "INSERT INTO ind_op (NR_OP, CODPROD, PN_CLIENTE) VALUES (290001, 290002, 'PN-MO');"
    "INSERT INTO ind_maodeobra (NR_IMO, NR_FISCAL, NR_OP, vTotProd, vTotNF, vTotDesc, uCOM, qCom, vUnCom, IDcstPIS, vTotBC_PIS, pPis,"
    " vTotPIS, IDcstCofins, vTotBC_Cofins, pCofins, vTotCofins) VALUES"
    " (290001, 290001, 290001, 300, 300, 0, 'UN', 1, 300, 1, 300, 1.65, 4.95, 1, 300, 7.6, 22.8),"
    " (290002, 290001, 290001, 100, 100, 0.01, 'UN', 2, 50, 1, 100, 1.65, 1.65, 1, 100, 7.6, 7.6);"
    "INSERT INTO ind_insumos (NR_INS, NR_OP, NR_FISCAL) VALUES (290001, 290001, 290001);"
    "INSERT INTO ind_insumos_arqpedido (ID, NR_INS, ITEM, xProd, PN_CLIENTE, CODPROD, NCM, ORIG, IdTITEN, qCom, uCOM, vUnCom, qTrib, uTRIB,"
    " vUnTrib, vProd, vFrete, IDcstICMS, vBC_ICMS, pICMS, vICMS, vBC_PIS, pPIS, vPIS, vBC_COFINS, pCOFINS, vCOFINS, CFOP, vNF) VALUES"
    " (290001, 290001, 1, 'CAPACITOR 10UF', 'PN-C1', 290003, '85322200', '1', 4, 10, 'UN', 0.5, 10, 'UN', 0.5, 5, 0, 1, 5, 18, 0.9,"
    "  5, 1.65, 0.08, 5, 7.6, 0.38, '5.124', 5),"
    " (290002, 290001, 2, 'RESISTOR', 'PN-R1', 290003, '85332190', '0', 4, 100, 'UN', 0.1, 100, 'UN', 0.1, 10, 0.01, 1, 10, 18, 1.8,"
    "  10, 1.65, 0.17, 10, 7.6, 0.76, '5.124', 10),"
    " (290003, 290001, 3, 'SOLDA', NULL, 290003, NULL, '0', 4, 1, 'KG', 80, 1, 'KG', 80, 80, NULL, 1, 80, 18, 14.4,"
    "  80, 1.65, 1.32, 80, 7.6, 6.08, '5.124', 80);"
    "INSERT INTO FISCALZTR_OFE (OFE, OPERACAO_ESPECIFICA, SIT_REG, cDAF) VALUES ('41', 'RETORNO DE INDUSTRIALIZACAO', 'E', 290001),"
    " ('42', 'SEM TEXTO', 'E', 290099), ('43', 'SEM CODIGO', 'E', NULL);"
    "INSERT INTO fiscal_rf_dadosad_fisco (cDAF, DADOS_ADFISCO, SIT_REG) VALUES (290001, 'SUSPENSAO DO ICMS - ART. 402 DO RICMS', 'E');";

// Text of a column, a decimal without its trailing zeros ("18.0000" reads "18"), "NULL" for null.
QString plain(const QVariant& v) {
    // Null is tested before the conversion because a null QVariant converts to an empty string,
    // which could not be told from a stored empty text.
    if (v.isNull()) return QStringLiteral("NULL");
    QString t = v.toString();
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    // Only a text that is wholly one decimal is trimmed. An integer such as 100 keeps its zeros,
    // and a joined text such as "300.0000|18.0000" does not match because of the bar, which is why
    // expectations on CONCAT_WS columns show four decimals while single columns do not.
    if (decimal.match(t).hasMatch()) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        // Trimming "5.0000" leaves "5.", so the point goes too and the result is "5"; "0.0000"
        // ends as "0".
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

// Fixture of the closing tests: it owns the seeded document, the record loaded from it, and
// helpers that read one value, count rows or run a closing. Each test gets its own fixture object,
// so changes to the record do not reach the next test.
class OutgoingInvoiceTest : public DbTest {
protected:
    // The order matters: the globals are reset before the sign-in, and the script runs before
    // record(), which reads the order, labour and input lines back from the seeded tables.
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        signIn();
        sql(V, QString::fromUtf8(kDocument));
        r = record();
    }
    // Transactions left open by a failed test are rolled back before anything else, so that their
    // locks do not stand in the way of the base class or of the next test.
    void TearDown() override {
        db::rollbackAll();
        g::resetAll();
        login::clear();
        DbTest::TearDown();
    }

    // The RMX as the expedition screen loads it for the closing: pre-invoice type 4 of a
    // customer that is not flagged, the company under the normal regime, taxed labour.
    RmxRecord record() {
        // Builds a new record on each call, so a test that changes the tables calls it again to
        // see its changes. The scalar fields are set by hand; the three grids come from the
        // database.
        RmxRecord x;
        x.rmx = 290001;
        x.idtRmx = 1;
        x.nrFiscal = 290001;
        x.spkNew = 502;
        x.ofe = 41;
        x.prnf = 4;
        x.stDev = 1;
        x.geraReceita = QStringLiteral("SIM");
        x.ibmMark = QStringLiteral("N");
        x.crtEmit = 3;
        // The rates go through take() as label texts with a decimal comma, the way a screen
        // delivers them, so the parsing of "1,65" is exercised as well.
        x.take(QStringLiteral("LBLpIcms"), QStringLiteral("18"));
        x.take(QStringLiteral("LBLpPis"), QStringLiteral("1,65"));
        x.take(QStringLiteral("LBLpCofins"), QStringLiteral("7,6"));
        x.ufOrig = QStringLiteral("SP");
        x.ufDest = QStringLiteral("SP");
        x.nrCtrl = 4512;
        x.pnCliente = QStringLiteral("PN-A");
        x.partNDiverge = QStringLiteral("PN-B");
        // With this contract the labour is taxed: the first labour row gets ICMS situation 1 with
        // base, rate and value. Contracts 4 and 0 give situation 17 and none of these.
        x.operacaoFiscalContrato = 3;
        x.vServ = Money::fromUnits(400);
        x.vTotServ = Money::fromUnits(400);
        x.vTotDesc = Money::fromUnits(5);
        x.vTotFrete = Money::fromUnits(7);
        x.vTotProd = Money::fromUnits(1250);
        {
            // The grid loader needs a form to work on. The form exists only inside this block, and
            // the loaded lines are used from the record after it is gone.
            VIZOR_FRMPSS_RMX host;
            x.orderLines = rmxgrids::CARREGAR_GRIDPEDIDO(&host, {.rmx = x.rmx, .nrFiscal = x.nrFiscal});
        }
        // The labour and input readers take a document number but no connection, so the scope has
        // to be open before they are called and stay open until both have returned.
        shared::ConnectionScope conn(V);
        x.labourLines = industry::labourLines(290001);
        x.inputLines = industry::inputLines(290001);
        return x;
    }

    // Reads one value as plain() text. The three texts are substituted in one pass, so a percent
    // sign in one of them is not taken for a placeholder of the next. The condition ends the
    // statement, so a caller may append ORDER BY and LIMIT to it, as several tests do to choose
    // the first row.
    QString at(const QString& column, const QString& where, const QString& table = QStringLiteral("FISCAL_ARQLF_RELNOTA")) {
        return plain(one(V, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, where)));
    }
    // Finds a row of document 290001 by its item number. Annulled rows are not filtered out, so
    // the number must be unique in the document for the answer to be certain.
    QString item(int n, const QString& column) { return at(column, QStringLiteral("NR_FISCAL = 290001 AND Item = %1").arg(n)); }
    int items(const QString& where = QStringLiteral("NR_FISCAL = 290001")) { return count(V, QStringLiteral("FISCAL_ARQLF_RELNOTA"), where); }

    // Two workstations closing the document at once (header, additional data, items, totals in
    // one transaction each): how many wrote it, how many were told it was written, and what
    // else either met (another refusal's text, a failure).
    struct Closings {
        // The two counters add up to 2 when each station ended in one of the expected ways;
        // otherwise the text in other says what happened instead.
        int wrote = 0, told = 0;
        std::string other;
    };
    // Runs the closing in two threads that start together, each on its own copy of the record, and
    // waits for both. A station ends in one of three ways: it commits, it is refused because the
    // document is already written, or its text is kept for the test to report.
    Closings closeFromTwoStations() {
        // Both threads update these counters, hence the atomics. The two texts need no lock
        // because each thread writes its own slot and they are read only after both joins.
        std::atomic<int> ready{0}, wrote{0}, told{0};
        std::string other[2];
        auto station = [&](int w) {
            // The writers take the record by reference and change it, for instance its CFOP and
            // its texts, so two threads on one record would race.
            RmxRecord x = r;
            ++ready;
            while (ready < 2) std::this_thread::yield();
            try {
                // The isolation level is set before the transaction opens and by each thread for
                // itself, because each station works on its own connection.
                step::readCommitted();
                db::Transaction tx;
                const Rows first = invoice::writeOutgoingDocument(x);
                // A refusal of the first pass is carried over as the result of the second, so one
                // test of second covers both, and no totals are stored for a document whose rows
                // were not written.
                const Rows second = first.ok() ? invoice::storeItemTotals(x) : first;
                if (second.ok()) {
                    // The station counts itself as the writer only after the commit has returned;
                    // a commit that throws lands in the handlers below instead.
                    tx.commit();
                    ++wrote;
                } else if (second.refusal().text == QStringLiteral("O DOCUMENTO FISCAL 290001 JÁ FOI GRAVADO - NADA FOI GRAVADO")) {
                    ++told;
                } else {
                    other[w] = refusalText(second).toStdString();
                }
            } catch (const std::exception& e) {
                // The exception must not leave the thread function, since that would terminate the
                // whole test program. It is turned into text after the thread's open work is
                // rolled back.
                db::rollbackAll();
                other[w] = e.what();
            } catch (...) {
                db::rollbackAll();
                other[w] = "a failure";
            }
            // Qt lets a database connection be used only in the thread that created it, so each
            // thread gives up its connections before it ends, on the failing paths as well.
            db::resetConnections();
        };
        std::thread t1(station, 0), t2(station, 1);
        t1.join();
        t2.join();
        return {wrote.load(), told.load(), other[0] + other[1]};
    }
    QString header(const QString& column) { return at(column, QStringLiteral("NR_FISCAL = 290001"), QStringLiteral("FISCAL_ARQLF")); }

    // The two passes of the closing in one transaction, as the closing runs them.
    void close(RmxRecord& x) {
        // The assertions below return from this helper only, not from the calling test, so after a
        // failure the test goes on with an uncommitted closing. They also require the helper to
        // return void.
        step::readCommitted();
        db::Transaction tx;
        const Rows first = invoice::writeOutgoingDocument(x);
        ASSERT_TRUE(first.ok()) << refusalText(first).toStdString();
        const Rows second = invoice::storeItemTotals(x);
        ASSERT_TRUE(second.ok()) << refusalText(second).toStdString();
        tx.commit();
    }

    // The record the tests work on. Writers get it by reference and leave results in it, so a test
    // that needs the loaded values again takes a copy first or calls record().
    RmxRecord r;
};

// Follows one complete closing from the item rows to the header. The rows are 2 order + 2 labour +
// 3 input = 7; the order line seeded as annulled is not copied.
TEST_F(OutgoingInvoiceTest, TheClosingWritesTheDocumentAndItsHeaderTotalsAreTheItemsSums) {
    close(r);
    // Items: the two active order lines, the labour lines after them, the input lines last.
    EXPECT_EQ(items(), 7);
    // Order rows have no OP_CTRL, and CONCAT would turn the whole entry to NULL for them, so
    // IFNULL keeps them in the list as "1:" and "2:".
    EXPECT_EQ(one(V, "SELECT GROUP_CONCAT(CONCAT(Item, ':', IFNULL(OP_CTRL, '')) ORDER BY Item) FROM FISCAL_ARQLF_RELNOTA").toString(),
              QStringLiteral("1:,2:,3:SERVIÇO,4:SERVIÇO,5:INSUMO,6:INSUMO,7:INSUMO"));
    EXPECT_EQ(items(QStringLiteral("SPK = 502 AND SIT_REG = 'E' AND CUS = 1 AND DT_EM IS NOT NULL")), 7);
    // Taxed labour: the service total (400) is the ICMS base once, shared 300/100 by the lines' totals.
    EXPECT_EQ(item(3, "CONCAT_WS('|', CFOP, xPROD, IDcstICMS, modBC_ICMS, vBC_ICMS, pICMS, vICMS, OP_IST, OP_IPI)"),
              QStringLiteral("5.124|MAO DE OBRA|1|3|300.0000|18.0000|54.0000|N|N"));
    // The second labour line's order line has no ICMS rate: no rate, a nil ICMS; a discount
    // of 0,01 stays, the fixed freight of 0,00 is none.
    EXPECT_EQ(item(4, "CONCAT_WS('|', vBC_ICMS, IFNULL(pICMS, '-'), vICMS, vDesc, IFNULL(vFrete, '-'), vPIS, IDcstPIS, vCOFINS, vNF)"),
              QStringLiteral("100.0000|-|0.0000|0.0100|-|1.6500|1|7.6000|100.0000"));
    // The closing writes the CFOP back to the record. It is 5.124 here because origin and
    // destination are the same state; a different state gives 6.124.
    EXPECT_EQ(r.cfops, QStringLiteral("5.124"));
    // Inputs: their own cells under the normal regime; a freight of 0,00 is no freight.
    EXPECT_EQ(item(5, "CONCAT_WS('|', xPROD, orig, IDcstICMS, vBC_ICMS, pICMS, vICMS, CFOP, IFNULL(vFrete, 'null'), ID_INSUMO)"),
              QStringLiteral("CAPACITOR 10UF|1|1|5.0000|18.0000|0.9000|5.124|null|290001"));
    // The smallest amount above zero is kept, while the 0,00 of the input line before it was
    // stored as null.
    EXPECT_EQ(item(6, "vFrete"), QStringLiteral("0.01"));

    // Additional data: the operation's text for the tax authority and the type-4 text for the customer.
    EXPECT_EQ(at("CONCAT_WS('|', cDAF, infAdFisco, nDarRef, SIT_REG)", "NR_FISCAL = 290001", "fiscal_arqlf_dadosad"),
              QStringLiteral("290001|SUSPENSAO DO ICMS - ART. 402 DO RICMS|0|E"));
    EXPECT_EQ(at("infAdCpl", "NR_FISCAL = 290001", "fiscal_arqlf_dadosad"),
              QStringLiteral("RMX .: 000290001   PRENOTA .: 000290001 RET REF NF.:4512PN CLIENTE .:PN-A -  DEVOLUCAO DE ITEM DIVERGENTE"
                             " - DEVOLUÇÃO DO PRODUTO REPARADO  CHEGOU PN-B NO LUGAR DE PN-A"));
    // The composed texts go to the additional data row only: after the closing the record's own
    // text fields are still empty.
    EXPECT_TRUE(r.infAdCpl.isEmpty());
    EXPECT_TRUE(r.infAdFisco.isEmpty());

    // Header: the status, and each total the sum of the active items, to the ten-thousandth.
    EXPECT_EQ(header("SPK"), QStringLiteral("502"));
    // Each pair is a header total and the item column it must be the sum of.
    const char* const sums[][2] = {
        {"vTotProd", "vProd"},      {"vTotFRETE", "vFrete"},   {"vTotSEGURO", "vSeguro"},  {"vTotOUTROS", "vOutros"},
        {"vTotDESC", "vDesc"},      {"vTotBCICMS", "vBC_ICMS"}, {"vTotICMS", "vICMS"},     {"vTotBCIST", "vBC_IST"},
        {"vTotIST", "vIST"},        {"vTotIPI", "vIPI"},       {"vTotBCPis", "vBC_PIS"},   {"vTotPIS", "vPIS"},
        {"vTotBCCOFINS", "vBC_COFINS"}, {"vTotCOFINS", "vCOFINS"}, {"vTotFCP", "vFCP"},   {"vTotICMSUF_Dest", "vICMSUFDest"},
    };
    for (const auto& s : sums) {
        // SUM over a column that no item fills gives NULL, and IFNULL turns that into 0. The
        // header must therefore hold a zero in such totals: a NULL there would read "NULL" and
        // fail the comparison.
        const QString items = plain(one(V, QStringLiteral("SELECT CAST(IFNULL(SUM(%1), 0) AS DECIMAL(19,4)) FROM FISCAL_ARQLF_RELNOTA"
                                                          " WHERE NR_FISCAL = 290001 AND SIT_REG = 'E'")
                                               .arg(QString::fromLatin1(s[1]))));
        EXPECT_EQ(header(QString::fromLatin1(s[0])), items) << s[0];
    }
    EXPECT_EQ(header("vTotProd"), QStringLiteral("1745.5"));   // 1000 + 250,50 + 300 + 100 + 5 + 10 + 80
    EXPECT_EQ(header("vTotICMS"), QStringLiteral("251.1"));    // 180 + 54 + 0 + 0,90 + 1,80 + 14,40
    // The discount and freight loaded with the record are gone: the items carry 0,01 and 0,01.
    EXPECT_EQ(header("vTotDESC"), QStringLiteral("0.01"));
    EXPECT_EQ(header("vTotFRETE"), QStringLiteral("0.01"));
    // Each item's vNF equals its product value in the seed, so the document total equals vTotProd:
    // 1000 + 250,50 + 300 + 100 + 5 + 10 + 80 = 1745,50.
    EXPECT_EQ(header("vTotNF"), QStringLiteral("1745.5"));
    // The other document is left alone.
    EXPECT_EQ(at("SPK", "NR_FISCAL = 290002", "FISCAL_ARQLF"), QStringLiteral("501"));
}

// Closes the document, then tries again with a record that differs from the first in its customer
// flag, operation and total, so that any write by the second attempt would show.
TEST_F(OutgoingInvoiceTest, ASecondClosingIsToldTheDocumentWasWrittenAndWritesNothingMore) {
    close(r);
    // A snapshot of each row's key, number, ICMS base and item text. The keys are included because
    // rows deleted and inserted again would carry the same numbers but new keys.
    const QString before = one(V, "SELECT GROUP_CONCAT(CONCAT_WS('|', IDpRNF, Item, vBC_ICMS, infAdProd) ORDER BY IDpRNF) FROM FISCAL_ARQLF_RELNOTA").toString();
    RmxRecord again = record();
    again.ibmMark = QStringLiteral("S");   // the customer text too goes with the first closing only
    again.ofe = 42;
    // If the refused closing touched the header, this 1 would replace the stored 1745,50.
    again.vTotProd = Money::fromUnits(1);
    {
        step::readCommitted();
        db::Transaction tx;
        const Rows w = invoice::writeOutgoingDocument(again);
        ASSERT_FALSE(w.ok());
        EXPECT_EQ(w.refusal().text, QStringLiteral("O DOCUMENTO FISCAL 290001 JÁ FOI GRAVADO - NADA FOI GRAVADO"));
    }
    EXPECT_EQ(items(), 7);
    EXPECT_EQ(count(V, "fiscal_arqlf_dadosad"), 1);
    EXPECT_EQ(at("cDAF", "NR_FISCAL = 290001", "fiscal_arqlf_dadosad"), QStringLiteral("290001"));
    EXPECT_EQ(one(V, "SELECT GROUP_CONCAT(CONCAT_WS('|', IDpRNF, Item, vBC_ICMS, infAdProd) ORDER BY IDpRNF) FROM FISCAL_ARQLF_RELNOTA").toString(), before);
    // The total is still the sum stored by the first closing.
    EXPECT_EQ(header("vTotProd"), QStringLiteral("1745.5"));
}

// Makes the database reject the input rows, which come last, so the failure strikes when the
// header, the additional data, the order rows and the labour rows have already been handled.
TEST_F(OutgoingInvoiceTest, AFailureInTheInputWriterLeavesNoRow) {
    // The trigger is created over the administrator connection, which has to select the test
    // database by name first. It raises an error for INSUMO rows and lets other rows pass.
    QSqlQuery q(TestDatabase::admin());
    ASSERT_TRUE(q.exec(QStringLiteral("USE `%1`").arg(dbName(V))));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER trava_insumo BEFORE INSERT ON FISCAL_ARQLF_RELNOTA FOR EACH ROW BEGIN "
                                      "IF NEW.OP_CTRL = 'INSUMO' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'insumo'; END IF; END")));
    step::readCommitted();
    // The exception leaves the block before the commit is reached. A refusal instead of an
    // exception would fail the test, because nothing would be thrown.
    EXPECT_ANY_THROW({
        db::Transaction tx;
        if (invoice::writeOutgoingDocument(r).ok()) tx.commit();
    });
    db::rollbackAll();
    EXPECT_EQ(items(), 0);
    EXPECT_EQ(count(V, "fiscal_arqlf_dadosad"), 0);
    // Still the seeded status: a header left at 502 would make a document without items look
    // closed.
    EXPECT_EQ(header("SPK"), QStringLiteral("501"));
    EXPECT_EQ(header("vTotDESC"), QStringLiteral("5"));
}

// The labour rows are numbered from the highest item read; another writer takes that number
// between the reading and the insert (an annulled row, so the document still counts as
// unwritten). The unique key stops the insert and the closing runs again whole.
TEST_F(OutgoingInvoiceTest, AnItemNumberTakenBeforeItsRowIsWrittenRunsTheClosingAgain) {
    // One case per outcome: a closing that succeeds on its second try, and one that uses up its
    // reruns and fails.
    struct Case {
        const char* name;
        int takes;   // how many tries find their first labour number taken
        bool written;
    };
    // The second case takes a number on the first try and on each permitted rerun, so no try is
    // left that could succeed.
    for (const Case c : {Case{"taken once", 1, true}, Case{"taken on every try", 1 + db::kUnitReruns, false}}) {
        SCOPED_TRACE(c.name);
        // Emptied, not deleted from: an earlier holder's deleted items linger until the server
        // purges them, and the closing's key check would lock them against the other writer,
        // which here waits inside the closing.
        sql(V, QStringLiteral("TRUNCATE TABLE FISCAL_ARQLF_RELNOTA; DELETE FROM fiscal_arqlf_dadosad;"
                              " UPDATE FISCAL_ARQLF SET SPK = 501 WHERE NR_FISCAL = 290001"));
        RmxRecord x = r;
        int taken = 0;
        // Each try copies items 1 and 2 and reads past the rows taken before it.
        db::setStatementObserver([&](const QString&, const QString& sql, const db::Params&) {
            // Only an insert into the item table counts, and only while takes remain; other
            // statements pass untouched. The parameter named sql hides the fixture's helper of
            // that name, hence the this-> below.
            if (taken >= c.takes || !sql.startsWith(QLatin1String("INSERT INTO FISCAL_ARQLF_RELNOTA ("))) return;
            // The first try finds items 1 and 2 and wants number 3, so 3 is taken. The next try
            // also reads the annulled row 3 and wants 4, which is 3 + 1. The number therefore
            // moves on with each take.
            this->sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, SIT_REG) VALUES (290001, %1, 'X')").arg(3 + taken));
            ++taken;
        });
        step::readCommitted();
        // The counter runs on through the program and is not reset here, so the test compares the
        // difference and not the value.
        const quint64 reruns = db::reruns();
        QString failure;
        try {
            // Unlike close(), this opens no transaction around the call: the writer has to own the
            // unit of work to be able to run it again from the start.
            const Rows w = invoice::writeOutgoingDocument(x);
            EXPECT_TRUE(w.ok()) << refusalText(w).toStdString();
        } catch (const db::SqlError& e) {
            failure = QString::fromUtf8(e.what());
        }
        // The observer holds references to locals of this loop, so it must be removed before they
        // go out of scope. It would also take numbers in later statements.
        db::setStatementObserver({});
        // Rolling back before the checks means that whatever they find was committed by the writer
        // itself.
        db::rollbackAll();
        // One take costs one rerun. With 1 + kUnitReruns takes the last failure has no rerun after
        // it, so the count stops at kUnitReruns.
        EXPECT_EQ(db::reruns() - reruns, quint64(std::min(c.takes, db::kUnitReruns)));
        // The other writer's rows survive each rollback of the closing, one row for each number it
        // took.
        EXPECT_EQ(items(QStringLiteral("NR_FISCAL = 290001 AND SIT_REG = 'X'")), c.takes);
        if (c.written) {
            EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
            // Two order lines, two labour and three input lines, numbered after the taken item.
            EXPECT_EQ(at("GROUP_CONCAT(Item ORDER BY Item)", QStringLiteral("NR_FISCAL = 290001 AND SIT_REG = 'E'")),
                      QStringLiteral("1,2,4,5,6,7,8"));
            EXPECT_EQ(header("SPK"), QStringLiteral("502"));
        } else {
            // Once the reruns are used up, the database error itself reaches the caller, and it
            // names the unique key that stopped the insert.
            EXPECT_TRUE(failure.contains(QLatin1String("uq_fiscal_arqlf_relnota_item"))) << failure.toStdString();
            EXPECT_EQ(items(QStringLiteral("NR_FISCAL = 290001 AND SIT_REG = 'E'")), 0);
            EXPECT_EQ(header("SPK"), QStringLiteral("501"));
        }
        // The reruns are silent: the user sees no message for them, whether the closing succeeds
        // in the end or not.
        EXPECT_TRUE(ui->messages.isEmpty());
    }
}

// Crosses four document numbers with eleven writers, 44 calls in all. Each must be refused before
// it writes, so the tables are checked once at the end.
TEST_F(OutgoingInvoiceTest, WithoutAnActiveDocumentEveryWriterRefusesAndWritesNothing) {
    struct Case {
        const char* nr;
        const char* text;
    };
    const Case cases[] = {
        {"", "NÃO TEM DOCUMENTO FISCAL DE SAIDA"},
        {"ABC", "NÃO TEM DOCUMENTO FISCAL DE SAIDA"},
        {"290002", "NÃO FOI LOCALIZADO OU NÃO ESTA ATIVO"},   // annulled
        {"290077", "NÃO FOI LOCALIZADO OU NÃO ESTA ATIVO"},
    };
    using W = Rows (*)(RmxRecord&);
    // The writers share one signature, so a new one can be covered by adding it here. The list
    // holds the single steps as well as the two passes, because each step must check the document
    // itself and not rely on its caller.
    const W writers[] = {invoice::GRAVAR_FISCAL_ARQLF, invoice::GRAVAR_FISCAL_ARQLF_DADOSAD, invoice::GRAVAR_RELNOTA,
                         invoice::GRAVAR_RELNOTA_MAODEOBRA, invoice::GRAVAR_RELNOTA_INSUMO, invoice::GRAVAR_RELNOTA_SERVICO,
                         invoice::GRAVAR_RELNOTA_VENDA, invoice::GRAVAR_RELNOTA_RETORNO, invoice::GRAVAR_FISCAL,
                         invoice::writeOutgoingDocument, invoice::storeItemTotals};
    for (const Case& c : cases) {
        for (W w : writers) {
            RmxRecord x = r;
            // The empty text and "ABC" are no whole number, so the record is left without a
            // document number; the other two are valid numbers that lead to no active document.
            x.nrFiscal = parse::whole(QString::fromLatin1(c.nr));
            const Rows out = w(x);
            ASSERT_FALSE(out.ok()) << c.nr;
            EXPECT_TRUE(out.refusal().text.contains(QString::fromUtf8(c.text))) << refusalText(out).toStdString();
        }
    }
    // The condition holds for each row, so this counts the whole table: a row stored under another
    // number or under none would be found too.
    EXPECT_EQ(items(QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(items(QStringLiteral("NR_FISCAL IS NULL")), 0);
    EXPECT_EQ(count(V, "fiscal_arqlf_dadosad"), 0);
    EXPECT_EQ(count(V, "FISCAL_ARQLF_TRANSP"), 0);
    EXPECT_EQ(at("SPK", "NR_FISCAL = 290002", "FISCAL_ARQLF"), QStringLiteral("501"));
}

// Uses one document through four steps in a row: totals, then a sale, then totals without a
// status, then a bad status. Each expectation builds on what the step before it stored.
TEST_F(OutgoingInvoiceTest, TheHeaderWritesEveryTotalZeroIncludedAndOnlyTheStatusOfASale) {
    r.vTotDesc = Money();           // the discount was taken off
    r.vTotFrete = std::nullopt;     // not shown: left as stored
    r.vTotProd = *Money::parse(QStringLiteral("1.234,5678"));
    EXPECT_TRUE(invoice::GRAVAR_FISCAL_ARQLF(r).ok());
    // A discount of zero is a value and replaces the stored 5, while an absent freight leaves the
    // stored 7. The difference between Money() and nullopt is therefore meaningful to this writer.
    EXPECT_EQ(header("CONCAT_WS('|', SPK, vTotDESC, vTotFRETE, vTotProd)"), QStringLiteral("502|0.0000|7.0000|1234.5678"));

    RmxRecord sale = r;
    // This type makes the record a sale. The closing then writes the header status alone, and that
    // status is 520 whatever the record asked for.
    sale.idtRmx = 5;
    sale.spkNew = 502;
    sale.vTotProd = Money::fromUnits(1);
    const Rows w = invoice::writeOutgoingDocument(sale);
    EXPECT_TRUE(w.ok());
    // The status used is written back to the record, so the caller sees 520 in place of its 502.
    EXPECT_EQ(sale.spkNew, 520);
    // The total stays at 1234,5678 although the sale's record says 1.
    EXPECT_EQ(header("CONCAT_WS('|', SPK, vTotProd)"), QStringLiteral("520|1234.5678"));
    // A sale gets neither additional data nor item rows.
    EXPECT_EQ(items(), 0);
    EXPECT_EQ(count(V, "fiscal_arqlf_dadosad"), 0);
    // Written once: a second writing is told so.
    RmxRecord twice = sale;
    // The record asks for 502 again, as a newly loaded one would, so the refusal must come from
    // the stored document.
    twice.spkNew = 502;
    const Rows again = invoice::writeOutgoingDocument(twice);
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.refusal().text, QStringLiteral("O DOCUMENTO FISCAL 290001 JÁ FOI GRAVADO - NADA FOI GRAVADO"));

    // Without a status only the totals are written; the status stays.
    r.spkNew.reset();
    r.vTotProd = Money::fromUnits(2);
    // The header step alone accepts a document that is already written, and overwrites its totals.
    // The refusal of a second writing belongs to writeOutgoingDocument().
    EXPECT_TRUE(invoice::GRAVAR_FISCAL_ARQLF(r).ok());
    EXPECT_EQ(header("CONCAT_WS('|', SPK, vTotProd, SIT_REG)"), QStringLiteral("520|2.0000|E"));

    // A status that is not a number is refused as it is taken.
    const auto bad = step::run([&] { r.take(QStringLiteral("LBLSPK_NEW"), QStringLiteral("50X")); });
    ASSERT_TRUE(bad.refused());
    EXPECT_TRUE(bad.refusal().text.contains(QStringLiteral("50X")));
    // The refused status changed nothing in the database, as no writer was called.
    EXPECT_EQ(header("CONCAT_WS('|', SPK, vTotProd)"), QStringLiteral("520|2.0000"));
}

// The labour and input rows depend on four fields together. Seven rows mean that all the item
// steps ran, two that only the order lines were copied.
TEST_F(OutgoingInvoiceTest, TheItemStepsRunOnlyForAnIndustrialization) {
    struct Case {
        const char* ofe;
        const char* prnf;
        const char* stdev;
        const char* receita;
        int rows;
    };
    // The first three cases are accepted pairs of pre-invoice type and stDev: 4 with 1, 6 with 7
    // and 7 with 1. Each of the last four changes exactly one field of the first case, so each
    // condition is seen to block the steps by itself.
    const Case cases[] = {
        {"41", "4", "1", "SIM", 7}, {"41", "6", "7", "SIM", 7}, {"41", "7", "1", "SIM", 7},
        {"30", "4", "1", "SIM", 2}, {"41", "1", "1", "SIM", 2}, {"41", "4", "2", "SIM", 2}, {"41", "4", "1", "NAO", 2},
    };
    for (const Case& c : cases) {
        // The order lines would be numbered and counted on top of the previous case's rows without
        // this.
        sql(V, QStringLiteral("DELETE FROM FISCAL_ARQLF_RELNOTA"));
        RmxRecord x = r;
        x.ofe = parse::whole(QString::fromLatin1(c.ofe));
        x.prnf = parse::whole(QString::fromLatin1(c.prnf));
        x.stDev = parse::whole(QString::fromLatin1(c.stdev));
        x.geraReceita = QString::fromLatin1(c.receita);
        const Rows w = invoice::GRAVAR_RELNOTA(x);
        EXPECT_TRUE(w.ok());
        EXPECT_EQ(items(), c.rows) << c.ofe << " " << c.prnf << " " << c.stdev << " " << c.receita;
    }
}

// The item text of a flagged customer has two destinations, depending on whether the document has
// input lines. Both are tried with one record, the input lines being removed in between.
TEST_F(OutgoingInvoiceTest, AnIbmCustomersItemTextGoesOnTheServiceRowsOrTheLastInputRow) {
    r.ibmMark = QStringLiteral("S");
    // The apostrophe checks that the text reaches the database unchanged and does not end the SQL
    // literal early.
    r.occ = QStringLiteral("OCC-77'A");
    r.qtdeItens = Money::fromUnits(3);
    r.vOcc = *Money::parse(QStringLiteral("1.250,00"));
    r.vReceita = *Money::parse(QStringLiteral("3.750,50"));
    // The amounts appear as plain numbers without grouping or trailing zeros: 1.250,00 becomes
    // 1250 and 3.750,50 becomes 3750.5.
    const QString text = QStringLiteral("## OCC = OCC-77'A ## QTD = 3 ## UNIT PRICE = 1250 ## AMOUNT = 3750.5");
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA(r).ok());
    // With input lines only the last input row carries it.
    EXPECT_EQ(items(QStringLiteral("infAdProd IS NOT NULL")), 1);
    EXPECT_EQ(item(7, "infAdProd"), text);

    // Without input lines every service row of the document gets it.
    sql(V, QStringLiteral("DELETE FROM FISCAL_ARQLF_RELNOTA; DELETE FROM ind_insumos_arqpedido; DELETE FROM ind_insumos"));
    // The record holds its own copy of the lines, so it has to be emptied along with the tables;
    // otherwise GRAVAR_RELNOTA() would still see three input lines.
    r.inputLines = {};
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA(r).ok());
    EXPECT_EQ(items(), 4);
    // The apostrophe is doubled here because the text is a literal inside the condition; the
    // stored text has one.
    EXPECT_EQ(items(QStringLiteral("infAdProd = %1").arg(QStringLiteral("'## OCC = OCC-77''A ## QTD = 3 ## UNIT PRICE = 1250 ## AMOUNT = 3750.5'"))), 2);
    EXPECT_EQ(items(QStringLiteral("OP_CTRL = 'SERVIÇO' AND infAdProd IS NOT NULL")), 2);
    // The input member reads the lines again: none now, so it writes nothing.
    const Rows none = invoice::GRAVAR_RELNOTA_INSUMO(r);
    EXPECT_TRUE(none.ok());
    EXPECT_EQ(none.value(), 0);
    EXPECT_EQ(items(), 4);
}

// The labour member by contract, states and charges; the input member by regime.
TEST_F(OutgoingInvoiceTest, TheLabourAndInputMembersFollowTheirRules) {
    // Each case crosses the two states, the labour contract and the company's regime, and gives
    // the expected first row of each kind.
    struct Case {
        const char* orig;
        const char* dest;
        int contract;
        const char* regime;
        const char* labour;   // CFOP|IDcstICMS|modBC|vBC|pICMS|vICMS of the first labour row
        const char* input;    // CFOP|IDcstICMS|vBC|pICMS|vICMS of the first input row
    };
    // The states decide the first digit of the CFOP, 5 within a state and 6 between two. Contract
    // 3 gives a labour row with base 300, 18 % and 54; contracts 4 and 0 give situation 17 and no
    // figures. Regime 3 keeps the input line's own ICMS cells, while regimes 1 and 2 give
    // situation 3 and none.
    const Case cases[] = {
        {"SP", "SP", 3, "3", "5.124|1|3|300|18|54", "5.124|1|5|18|0.9"},
        {"SP", "MG", 3, "3", "6.124|1|3|300|18|54", "6.124|1|5|18|0.9"},
        {"SP", "SP", 4, "1", "5.124|17|NULL|NULL|NULL|NULL", "5.124|3|NULL|NULL|NULL"},
        {"SP", "MG", 0, "2", "6.124|17|NULL|NULL|NULL|NULL", "6.124|3|NULL|NULL|NULL"},
    };
    for (const Case& c : cases) {
        sql(V, QStringLiteral("DELETE FROM FISCAL_ARQLF_RELNOTA"));
        RmxRecord x = r;
        x.ufOrig = QString::fromLatin1(c.orig);
        x.ufDest = QString::fromLatin1(c.dest);
        x.operacaoFiscalContrato = c.contract;
        x.crtEmit = parse::whole(QString::fromLatin1(c.regime));
        ASSERT_TRUE(invoice::GRAVAR_RELNOTA_MAODEOBRA(x).ok());
        ASSERT_TRUE(invoice::GRAVAR_RELNOTA_INSUMO(x).ok());
        // These texts are used as conditions, so the ordering and the limit travel inside them and
        // at() reads the row with the lowest number.
        const QString labour = QStringLiteral("OP_CTRL = 'SERVIÇO' ORDER BY Item LIMIT 1");
        const QString input = QStringLiteral("OP_CTRL = 'INSUMO' ORDER BY Item LIMIT 1");
        QStringList l, i;
        // The columns are read one at a time so that each passes through plain(): 300.0000 becomes
        // 300 and a null shows as NULL. CONCAT_WS would drop a null and shift the columns after
        // it.
        for (const char* col : {"CFOP", "IDcstICMS", "modBC_ICMS", "vBC_ICMS", "pICMS", "vICMS"}) l << at(QString::fromLatin1(col), labour);
        for (const char* col : {"CFOP", "IDcstICMS", "vBC_ICMS", "pICMS", "vICMS"}) i << at(QString::fromLatin1(col), input);
        EXPECT_EQ(l.join(QLatin1Char('|')), QString::fromLatin1(c.labour)) << c.orig << c.dest << c.contract;
        EXPECT_EQ(i.join(QLatin1Char('|')), QString::fromLatin1(c.input)) << c.regime;
        // The labour member leaves the CFOP it used in the record, where later steps find it.
        EXPECT_EQ(x.cfops, at("CFOP", labour));
        // Every row's PIS and COFINS come from its own cells, whatever the contract or regime.
        EXPECT_EQ(at("CONCAT_WS('|', OP_PIS, IDcstPIS, vBC_PIS, pPIS, vPIS, OP_COFINS, IDcstCOFINS, vCOFINS)", labour),
                  QStringLiteral("S|1|300.0000|1.6500|4.9500|S|1|22.8000"));
        // Two labour rows and three input rows; no order rows, since the two members were called
        // directly.
        EXPECT_EQ(items(QStringLiteral("OP_IPI = 'N' AND IDcstIPI IS NULL AND OP_IST = 'N' AND pMVAST IS NULL")), 5);
    }
}

TEST_F(OutgoingInvoiceTest, TaxedLabourSharesTheServiceTotalAndAShortOrderGridGivesEmptyCells) {
    // Three labour lines, one order line: the lines without an order line of their row get no rate.
    sql(V, QStringLiteral("INSERT INTO ind_maodeobra (NR_IMO, NR_FISCAL, NR_OP, vTotProd, vTotNF, uCOM, qCom, vUnCom) VALUES"
                          " (290003, 290001, 290001, 0.01, 0.01, 'UN', 1, 0.01);"
                          "UPDATE vizor_rmx_arqpedido SET SIT_REG = 'X' WHERE Item = 2"));
    // The record must be read again after the tables change, or it would still hold two labour
    // lines and two order lines.
    r = record();
    r.vTotServ = *Money::parse(QStringLiteral("1.000,00"));
    ASSERT_EQ(r.labourLines.count, 3);
    ASSERT_EQ(r.orderLines.count, 1);
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA_MAODEOBRA(r).ok());
    // 1000 shared by 300 / 100 / 0,01 to the cent, the last taking the remainder.
    EXPECT_EQ(one(V, "SELECT GROUP_CONCAT(CONCAT_WS('|', Item, vBC_ICMS, IFNULL(pICMS, '-'), IFNULL(vICMS, '-')) ORDER BY Item)"
                     " FROM FISCAL_ARQLF_RELNOTA").toString(),
              QStringLiteral("1|749.9800|18.0000|134.9964,2|249.9900|-|-,3|0.0300|-|-"));
    // The shares must add up to the service total exactly; rounding the last one by itself would
    // give 0,02 and lose a cent.
    EXPECT_EQ(plain(one(V, "SELECT CAST(SUM(vBC_ICMS) AS CHAR) FROM FISCAL_ARQLF_RELNOTA")), QStringLiteral("1000"));
}

// The rows take the values the lines were loaded with: the grids show two decimals of a
// four-decimal amount or rate, and what they show never reaches the document.
TEST_F(OutgoingInvoiceTest, EveryMemberWritesTheLoadedValuesNotTheGridsRoundedText) {
    // The new values differ from each other in the third and fourth decimals, so a value that
    // passed through a two-decimal grid text is caught: 1.6543 would come back as 1.65.
    sql(V, QStringLiteral("UPDATE ind_maodeobra SET vTotProd = 300.0055, vTotBC_PIS = 300.1234, pPis = 1.6543, vTotPIS = 4.9657,"
                          " vTotBC_Cofins = 300.1234, pCofins = 7.6012, vTotCofins = 22.8131 WHERE NR_IMO = 290001;"
                          "UPDATE ind_insumos_arqpedido SET vBC_ICMS = 5.0049, pICMS = 18.0075, vICMS = 0.9013, vProd = 5.0049 WHERE ID = 290001;"
                          "UPDATE vizor_rmx_arqpedido SET vProd = 1000.0049, pICMS = 17.5055 WHERE Item = 1"));
    r = record();
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA_MAODEOBRA(r).ok());
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA_INSUMO(r).ok());
    // The CFOP is set here and not earlier because the labour member above overwrites it with its
    // own.
    r.cfops = QStringLiteral("5.102");
    r.prnf = 1;
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA_RETORNO(r).ok());
    // In the last row the ICMS base is 1000.0049, the line's product value, although the order
    // line's own base is still 1000: the return member takes its base from vProd.
    const struct {
        const char* where;
        const char* columns;
        const char* expected;
    } rows[] = {
        {"OP_CTRL = 'SERVIÇO' AND NR_IMO = 290001", "vProd, vBC_PIS, pPIS, vPIS, vBC_COFINS, pCOFINS, vCOFINS",
         "300.0055|300.1234|1.6543|4.9657|300.1234|7.6012|22.8131"},
        {"OP_CTRL = 'INSUMO' AND ID_INSUMO = 290001", "vProd, vBC_ICMS, pICMS, vICMS", "5.0049|5.0049|18.0075|0.9013"},
        {"OP_CTRL = 'RETORNO' ORDER BY Item LIMIT 1", "vProd, IDcstICMS, vBC_ICMS, pICMS", "1000.0049|1|1000.0049|17.5055"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(at(QStringLiteral("CONCAT_WS('|', %1)").arg(QString::fromLatin1(row.columns)), QString::fromUtf8(row.where)),
                  QString::fromLatin1(row.expected))
            << row.where;
}

// Two threads write the additional data of one document at the same moment, each without an outer
// transaction. The round is repeated because one run may happen not to overlap.
TEST_F(OutgoingInvoiceTest, TwoWorkstationsWritingOneDocumentsAdditionalDataLeaveOneRow) {
    for (int round = 0; round < 4; ++round) {
        sql(V, QStringLiteral("DELETE FROM fiscal_arqlf_dadosad"));
        std::atomic<int> ready{0}, wrote{0}, failed{0};
        auto station = [&]() {
            RmxRecord x = r;
            ++ready;
            while (ready < 2) std::this_thread::yield();
            try {
                const Rows w = invoice::GRAVAR_FISCAL_ARQLF_DADOSAD(x);
                // The result is the number of rows written, so the two stations together must
                // reach 1; the one that comes second adds nothing.
                if (w.ok()) wrote += w.value();
            } catch (...) {
                db::rollbackAll();
                ++failed;
            }
            db::resetConnections();
        };
        std::thread t1(station), t2(station);
        t1.join();
        t2.join();
        // Being second is not an error: the loser must not let a duplicate key exception out.
        EXPECT_EQ(failed.load(), 0);
        EXPECT_EQ(wrote.load(), 1);
        EXPECT_EQ(count(V, "fiscal_arqlf_dadosad", "NR_FISCAL = 290001 AND SIT_REG = 'E'"), 1);
    }
    // The key stops a second active row whoever writes it; an annulled one may stay beside it.
    EXPECT_ANY_THROW(sql(V, QStringLiteral("INSERT INTO fiscal_arqlf_dadosad (NR_FISCAL, cDAF, SIT_REG) VALUES (290001, 0, 'E')")));
    // The helper throws when a statement fails, as the line above relies on, so this insert is a
    // check too: the key must accept the annulled row.
    sql(V, QStringLiteral("INSERT INTO fiscal_arqlf_dadosad (NR_FISCAL, cDAF, SIT_REG) VALUES (290001, 0, 'X')"));
}

// The loser must end with the refusal and not with a lock or duplicate key error, which would
// appear in other.
TEST_F(OutgoingInvoiceTest, TwoWorkstationsClosingOneDocumentWriteItOnceAndTheSecondIsTold) {
    const Closings c = closeFromTwoStations();
    EXPECT_EQ(c.other, "");
    EXPECT_EQ(c.wrote, 1);
    EXPECT_EQ(c.told, 1);
    EXPECT_EQ(items(), 7);
    // Counted apart from the number of rows, because seven rows with a repeated item number would
    // pass the first count.
    EXPECT_EQ(one(V, "SELECT COUNT(DISTINCT Item) FROM FISCAL_ARQLF_RELNOTA").toInt(), 7);
    EXPECT_EQ(count(V, "fiscal_arqlf_dadosad"), 1);
    EXPECT_EQ(header("vTotProd"), QStringLiteral("1745.5"));
}

// The document closed again after its rows were taken away (as a benchmark does), by two
// workstations at once each time: written once a round, the other told, never a duplicate item.
TEST_F(OutgoingInvoiceTest, TwoWorkstationsClosingADocumentAgainAndAgainWriteItOnceEachTime) {
    for (int round = 0; round < 30; ++round) {
        // The status goes back to 501 together with the deletions, so that each round starts from
        // a document that counts as unwritten.
        sql(V, QStringLiteral("DELETE FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = 290001; DELETE FROM fiscal_arqlf_dadosad WHERE NR_FISCAL = 290001;"
                              "UPDATE FISCAL_ARQLF SET SPK = 501 WHERE NR_FISCAL = 290001;"));
        const Closings c = closeFromTwoStations();
        EXPECT_EQ(c.other, "") << "round " << round;
        EXPECT_EQ(c.wrote, 1) << "round " << round;
        EXPECT_EQ(c.told, 1) << "round " << round;
        EXPECT_EQ(items(), 7) << "round " << round;
    }
}

// The regime and the operation choose between the catalogue text, the Simples Nacional text and
// none. The cases also fix the catalogue code that is stored beside the text.
TEST_F(OutgoingInvoiceTest, TheTaxAuthorityTextByRegimeAndOperation) {
    struct Case {
        const char* regime;
        const char* ofe;
        const char* cdaf;
        const char* fisco;
    };
    // The credit in the text is computed from the record: 1.000,00 x 1,25 % = 12,50. Both figures
    // appear in it with a decimal comma.
    const QString sn = QStringLiteral(
        "NF Retorno refere se a NF4512 -  Nao incidencia ICMS conforme artigo 7 inciso X do RICMS-SP.Empresa optante do SIMPLES NACIONAL,"
        "nao gera direito a credito de ICMS,Permite aproveitar o valor-> 12,50aliquota -> 1,25% nos termos artigo 23 LC 123");
    // In the last column "SN" stands for the long text above and "NULL" is how at() shows a null.
    // Operation 42 keeps its code 290099 although no text is found for it; operation 43 and a
    // missing operation store 0.
    const Case cases[] = {
        {"3", "41", "290001", "SUSPENSAO DO ICMS - ART. 402 DO RICMS"},
        {"", "41", "290001", "SUSPENSAO DO ICMS - ART. 402 DO RICMS"},   // no regime: not Simples Nacional
        {"3", "42", "290099", "NULL"},                                   // a code without catalogue text
        {"3", "43", "0", "NULL"},
        {"3", "", "0", "NULL"},
        {"1", "41", "0", "NULL"},
        {"2", "36", "0", "SN"},
        {"1", "35", "0", "SN"},
    };
    for (const Case& c : cases) {
        sql(V, QStringLiteral("DELETE FROM fiscal_arqlf_dadosad"));
        RmxRecord x = r;
        x.crtEmit = parse::whole(QString::fromLatin1(c.regime));
        x.ofe = parse::whole(QString::fromLatin1(c.ofe));
        x.vTotNf = *Money::parse(QStringLiteral("1.000,00"));
        // Replaces the 18 % of the loaded record with the rate the Simples Nacional text quotes.
        x.take(QStringLiteral("LBLpIcms"), QStringLiteral("1,25"));
        ASSERT_TRUE(invoice::GRAVAR_FISCAL_ARQLF_DADOSAD(x).ok());
        EXPECT_EQ(at("cDAF", "NR_FISCAL = 290001", "fiscal_arqlf_dadosad"), QString::fromLatin1(c.cdaf)) << c.regime << c.ofe;
        const QString expected = QLatin1String(c.fisco) == QLatin1String("SN") ? sn : QString::fromLatin1(c.fisco);
        EXPECT_EQ(at("infAdFisco", "NR_FISCAL = 290001", "fiscal_arqlf_dadosad"), expected) << c.regime << c.ofe;
    }
    // A band rate that is not a number is refused as it is taken; nothing is written.
    sql(V, QStringLiteral("DELETE FROM fiscal_arqlf_dadosad"));
    RmxRecord x = r;
    x.crtEmit = 1;
    x.ofe = 36;
    x.vTotNf = Money::fromUnits(10);
    // The refusal may arise in take() or in the writer. The writer returns it as a result, so
    // step::refuse() raises it again and both paths end in bad.
    const auto bad = step::run([&] {
        x.take(QStringLiteral("LBLpIcms"), QStringLiteral("abc"));
        if (const auto written = invoice::GRAVAR_FISCAL_ARQLF_DADOSAD(x); written.refused()) step::refuse(written.refusal());
    });
    ASSERT_TRUE(bad.refused());
    EXPECT_TRUE(bad.refusal().text.contains(QStringLiteral("ALIQUOTA ICMS")));
    EXPECT_EQ(count(V, "fiscal_arqlf_dadosad"), 0);
}

// Each case has one unusable rate and everything else its writer needs. The refusal must name that
// label, and no item row may remain from the lines handled before it.
TEST_F(OutgoingInvoiceTest, ALabelThatIsNoNumberRefusesAndWritesNothing) {
    // A member fails on its second row's conversion: its first row is not kept either.
    sql(V, QStringLiteral("INSERT INTO vizor_rmx_arqpedido (RMX, Item, CODPROD, qCom, vProd, SIT_REG) VALUES (290001, 4, 290001, 1, 10, 'E')"));
    // Reads the added order line in, so the writers now have three lines to work through.
    r = record();
    struct Case {
        const char* label;
        const char* text;
        Rows (*writer)(RmxRecord&);
    };
    // A text such as "1,6x" is refused while the record takes it. An empty text is accepted as no
    // rate, and the refusal then comes from the writer that needs it.
    const Case cases[] = {
        {"LBLpPis", "1,6x", invoice::GRAVAR_RELNOTA_SERVICO},
        {"LBLpCofins", "", invoice::GRAVAR_RELNOTA_SERVICO},
        {"LBLpIcms", "dezoito", invoice::GRAVAR_RELNOTA_VENDA},
        {"LBLpPis", "", invoice::GRAVAR_RELNOTA_RETORNO},
    };
    for (const Case& c : cases) {
        RmxRecord x = r;
        x.cfops = QStringLiteral("5.102");
        x.vTotVda = Money::fromUnits(100);
        // A rate that is not a number is refused as it is taken, one that is absent by the writer.
        const auto taken = step::run([&] { x.take(QString::fromLatin1(c.label), QString::fromUtf8(c.text)); });
        // The writer runs only if the record took the text; otherwise the refusal already met is
        // checked in its place.
        const Rows w = taken.refused() ? Rows(taken.refusal()) : c.writer(x);
        ASSERT_FALSE(w.ok()) << c.label;
        EXPECT_TRUE(w.refusal().text.contains(QString::fromLatin1(c.label))) << refusalText(w).toStdString();
        EXPECT_EQ(items(), 0) << c.label;
    }
}

// Checks the tax columns that each order-line member derives from the CFOP and the pre-invoice
// type, on the first of the two rows it writes.
TEST_F(OutgoingInvoiceTest, TheOrderLineMembersByTheirCfopTables) {
    struct Case {
        Rows (*writer)(RmxRecord&);
        const char* cfops;
        const char* prnf;
        const char* expected;   // Item|OP_CTRL|CFOP|OP_IPI|IDcstIPI|OP_PIS|IDcstPIS|vPIS|OP_COFINS|IDcstCOFINS|vCOFINS of the first row
    };
    // The first line's share of the service total is 400 x 1000 / 1250,50 = 319,87, so its PIS is
    // 1,65 % of that, 5,2779, and its COFINS 7,6 %, 24,3101. Of the sale total 100 it gets 79,97,
    // hence 1,3195 and 6,0777. The return member shares nothing: for CFOP 5.102 its 16.5 and 76
    // are the order line's own cells.
    const Case cases[] = {
        // The service member sets its own CFOP, so its table always gives 01 on the service total.
        // The service total 400 and the sale total 100 are shared by the lines' totals (1000 and 250,50).
        {invoice::GRAVAR_RELNOTA_SERVICO, "5.949", "4", "1|SERVIÇO|5.124|N|NULL|S|1|5.2779|S|1|24.3101"},
        {invoice::GRAVAR_RELNOTA_VENDA, "5.102", "4", "1|VENDA|5.124|N|NULL|S|1|1.3195|S|1|6.0777"},
        {invoice::GRAVAR_RELNOTA_VENDA, "5.915", "4", "1|VENDA|5.124|N|NULL|N|0|NULL|N|0|NULL"},
        {invoice::GRAVAR_RELNOTA_VENDA, "5.949", "9", "1|VENDA|5.124|N|NULL|S|8|NULL|S|8|NULL"},
        {invoice::GRAVAR_RELNOTA_RETORNO, "5903", "4", "1|RETORNO|5903|N|NULL|S|7|NULL|N|0|NULL"},
        {invoice::GRAVAR_RELNOTA_RETORNO, "5.903", "4", "1|RETORNO|5.903|N|NULL|S|7|NULL|S|7|NULL"},
        {invoice::GRAVAR_RELNOTA_RETORNO, "", "4", "1|RETORNO|1|N|NULL|N|0|NULL|N|0|NULL"},
        {invoice::GRAVAR_RELNOTA_RETORNO, "5.102", "1", "1|RETORNO|5.102|N|NULL|S|1|16.5|S|1|76"},
        {invoice::GRAVAR_RELNOTA_RETORNO, "6.949", "7", "1|RETORNO|6.949|S|11|NULL|0|NULL|NULL|0|NULL"},
    };
    for (const Case& c : cases) {
        sql(V, QStringLiteral("DELETE FROM FISCAL_ARQLF_RELNOTA"));
        RmxRecord x = r;
        x.cfops = QString::fromLatin1(c.cfops);
        x.prnf = parse::whole(QString::fromLatin1(c.prnf));
        x.vTotVda = Money::fromUnits(100);
        const Rows w = c.writer(x);
        ASSERT_TRUE(w.ok()) << c.cfops << " " << refusalText(w).toStdString();
        // Both active order lines are written, whatever the CFOP.
        EXPECT_EQ(w.value(), 2);
        QStringList v;
        for (const char* col : {"Item", "OP_CTRL", "CFOP", "OP_IPI", "IDcstIPI", "OP_PIS", "IDcstPIS", "vPIS", "OP_COFINS", "IDcstCOFINS", "vCOFINS"})
            v << at(QString::fromLatin1(col), QStringLiteral("1 = 1 ORDER BY IDpRNF LIMIT 1"));
        EXPECT_EQ(v.join(QLatin1Char('|')), QString::fromUtf8(c.expected)) << c.cfops << " " << c.prnf;
    }
}

TEST_F(OutgoingInvoiceTest, TheReturnMemberNeverStoresTheStBaseAsTheIpiSituation) {
    // A value that no tax situation in this test uses, so it would be noticed at once if the ST
    // base landed in the IPI column.
    sql(V, QStringLiteral("UPDATE vizor_rmx_arqpedido SET vBC_IST = 77"));
    r = record();
    r.cfops = QStringLiteral("5.102");
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA_RETORNO(r).ok());
    EXPECT_EQ(items(QStringLiteral("IDcstIPI IS NULL AND OP_IPI = 'N'")), 2);
    // Items follow the document's highest; an IBM customer's return lists the units.
    r.tipoSerialProd = QStringLiteral("I");
    r.ibmMark = QStringLiteral("S");
    r.prnf = 2;
    // The first run left items 1 and 2. The second adds to them as 3 and 4 instead of replacing
    // them, since this member does not check for rows of its own.
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA_RETORNO(r).ok());
    EXPECT_EQ(r.serialProd, QStringLiteral("S"));
    EXPECT_EQ(one(V, "SELECT GROUP_CONCAT(Item ORDER BY Item) FROM FISCAL_ARQLF_RELNOTA").toString(), QStringLiteral("1,2,3,4"));
    // The heading is 32 characters long. Only that much is compared, because this record has no
    // units loaded.
    EXPECT_EQ(item(3, "infAdProd").left(32), QStringLiteral("Ctrl Interno do(s) Produto(s) .:"));
}

// The complementary text by pre-invoice type and the unit's values.
TEST(ComplementaryText, TheDecisionTableComposesTheTextOfTheFirstRowThatHolds) {
    // A case lists only the values that matter to its row of the table; the rest of the record
    // stays empty.
    struct Case {
        const char* prnf;
        QList<QPair<const char*, const char*>> values;
        const char* text;   // after the Head "RMX .: 000000123   PRENOTA .: 000004567"; "-" none; "!" with no Head
    };
    // Several rows differ from a neighbour by one value to pin down which row is chosen. Numbers
    // are padded in some places and not in others: the head has 000000123 where the body says RMX
    // - 123, and item 7 of an order becomes 007.
    const Case cases[] = {
        {"1", {{"LBLTFC", "FFC"}}, " RET REF NF.:000000009-01/12/2026 -  RETORNO MATERIAL REPARADO"},
        {"1", {{"LBLTFC", "FOC"}}, "-"},
        {"1", {{"LBLTFC", "FOC"}, {"LBLOCC", "OC1"}, {"LBLITEM_OCC", "7"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL REPARADO - ORDEM COMPRA - OC1 ITEM - 007"},
        // The type is a number: "01" on its label is type 1.
        {"01", {{"LBLTFC", "FFC"}}, " RET REF NF.:000000009-01/12/2026 -  RETORNO MATERIAL REPARADO"},
        {"2", {{"LBLIBM", "S"}}, "-"},
        {"2", {{"LBLIBM", "S"}, {"LBLRSTR", "4"}, {"SELS", "S"}, {"LBLPSIBM", "PROC"}, {"SPGIBM", "SPG"}, {"LBLOCC", "OC1"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL-BAD - PROCESSO - PROCSPG OCC - OC1"},
        {"2", {{"LBLIBM", "S"}, {"LBLRSTR", "4"}, {"LBLCP_IBM", "13"}, {"LBLPSIBM", "PROC"}, {"LBLOCC", "OC1"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL-BAD - PROCESSO - PROC OCC - OC1 REDBREFPR"},
        {"02", {{"LBLIBM", "N"}}, " RET REF NF.:000000009-01/12/2026 -  RETORNO MATERIAL SEM CONSERTO "},   // other types as numbers
        {"6", {}, "ORÇAMENTO"},
        {"7", {{"LBLIBM", "N"}, {"LBLPNCLIENTE", "PN1"}}, "!NFE.:000000009-01/12/2026-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: PN1"},
        {"7", {{"LBLIBM", "S"}, {"LBLPNCLIENTE", "PN1"}, {"LBLOCC", "OC1"}},
         "  NFE.:000000009-01/12/2026-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: PN1   Ordem de Compra - OCC -.: OC1"},
        {"10", {{"LBLIBM", "S"}, {"LBLOCC", "OC1"}},
         "!NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL SEM REPARO - DIVID-BAD - RMX = 123 PRENOTA -4567 OCC -OC1"},
        {"10", {{"LBLIBM", "N"}, {"LBLStDev", "7"}}, "-"},
        {"10", {{"LBLIBM", "N"}, {"LBLStDev", "8"}, {"LBLRSTR", "2"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  DEVOLUCAO DE ITEM DIVERGENTE-DEVOLUÇÃO SEM REPARO "},
        {"11", {{"LBLRSTR", "4"}, {"LBLIBM", "S"}}, "-"},   // the return classification has no source
        {"11", {}, " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 - RETORNO MATERIAL SEM REPARO - RMX - 123 PRENOTA -4567"},
        {"11", {{"LBLOCC", "OC1"}}, " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 - RETORNO MATERIAL SEM REPARO - RMX - 123 PRENOTA -4567 OC -- OC1"},
        {"11", {{"LBLRSTR", "8"}, {"LBLOFE", "55"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL SEM REPARO  - ITEM ENVIADO P/TESTES DE HOMOLOGAÇÃO - RMX - 123 PRENOTA -4567"},
        {"12", {{"LBLIBM", "S"}, {"LBLOCC", "OC1"}, {"LBLCP_IBM", "8"}, {"LBLPSIBM", "P"}, {"SPGIBM", "X"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL REPARADO - GOOD -GARANTIA SEM DEFEITO - NDF - RMX - 123 PRENOTA -4567"
         " PROCESSO -- P OC -- OC1"},
        {"15", {{"LBLIBM", "S"}, {"LBLCP_IBM", "13"}, {"LBLPSIBM", "P"}, {"LBLOCC", "OC1"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL EM GARANTIA VENDA - GOOD - RMX - 123 PRENOTA -4567 PROCESSO - P OCC - OC1"},
        {"16", {{"LBLIBM", "S"}, {"SELS", "S"}, {"LBLPSIBM", "P"}, {"SPGIBM", "X"}, {"LBLOCC", "OC1"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL  BAD - RMX - 123 PRENOTA -4567 PROCESSO - PX OCC - OC1"},
        {"16", {{"LBLIBM", "S"}, {"LBLCP_IBM", "15"}, {"LBLPSIBM", "P"}, {"LBLOCC", "OC1"}},
         " NFe Refere se a Nota de Entrada Nr.:000000009-01/12/2026 -  RETORNO MATERIAL BAD - RMX - 123 PRENOTA -4567 PROCESSO - P OC - OC1 REDBREFPR"},
        {"18", {{"LBLOFE", "40"}}, " REMESSA DE MATERIAL P/CONSERTO EM GARANTIA - RMX - 123 PRENOTA -4567"},
        {"55", {}, " RETORNO DE MATERIAL DE TESTE HOMOLAGAÇÃO - RMX - 123 PRENOTA -4567"},
        {"14", {{"LBLIBM", "S"}}, "-"},
        {"19", {}, "-"},
        {"", {}, "-"},
        {"X", {}, "-"},
    };
    for (const Case& c : cases) {
        // The record is built from nothing for each case, so no value of one case can decide the
        // next. No database is involved, which is why this is a plain TEST.
        RmxRecord x;
        x.rmx = 123;
        x.nrFiscal = 4567;
        x.ctrl = QStringLiteral("NFE");
        x.nrNfe = 9;
        x.dtNfe = QDate(2026, 12, 1);
        // The type goes through the same parser as elsewhere, so "01" and "1" select the same row,
        // while "" and "X" leave the record without a type and give no text.
        x.prnf = parse::whole(QString::fromLatin1(c.prnf));
        for (const auto& [name, value] : c.values) {
            const QString n = QString::fromLatin1(name), v = QString::fromUtf8(value);
            // Two values have no label of their own and are set on the record directly. The others
            // must be labels the record knows; a misspelt name fails the test instead of being
            // dropped and leaving a case that tests nothing.
            if (n == QLatin1String("SELS")) x.sels = v;
            else if (n == QLatin1String("SPGIBM")) x.spgIbm = v;
            else if (RmxRecord::labels().contains(n)) x.take(n, v);
            else ADD_FAILURE() << name;
        }
        const QString text = QString::fromUtf8(c.text);
        QString expected;
        // Turns the short notation into the full text: "-" means an empty result, a leading "!" is
        // cut off and the rest compared as it stands, and any other text gets the head put before
        // it.
        if (text == QLatin1String("-")) expected = QString();
        else if (text.startsWith(QLatin1Char('!'))) expected = text.mid(1);
        else expected = QStringLiteral("RMX .: 000000123   PRENOTA .: 000004567") + text;
        EXPECT_EQ(invoice::infAdCplText(x), expected) << "type " << c.prnf << " " << text.toStdString();
    }
}

TEST_F(OutgoingInvoiceTest, QuotesAndLongTextsAreStoredAsComposed) {
    // Type 1 with these three values is a combination whose text includes the purchase order, so
    // the quotes and the long run end up in the composed text.
    r.prnf = 1;
    r.tfc = QStringLiteral("FOC");
    r.occ = QStringLiteral("OC \"7\" d'Ávila ") + QString(3000, QLatin1Char('x'));
    r.itemOcc = 1;
    const QString composed = invoice::infAdCplText(r);
    // Without this guard the test could pass on a short text that never contained the order.
    ASSERT_GT(composed.size(), 3000);
    ASSERT_TRUE(invoice::GRAVAR_FISCAL_ARQLF_DADOSAD(r).ok());
    EXPECT_EQ(one(V, "SELECT infAdCpl FROM fiscal_arqlf_dadosad").toString(), composed);
}

// Follows the three transport writers: GRAVAR_FISCAL() creates the transport record and leaves its
// key in the record, and the carrier and control writers store their rows under that key.
TEST_F(OutgoingInvoiceTest, TransportRowsTakeTheirOwnKeysAndAreWrittenOnce) {
    // The carrier's address is reached in steps, from postal code to district, city and state. The
    // second district has no city, which breaks the chain for carrier 290002. Transport record
    // 290050 belongs to another document and must not be picked up.
    sql(V, QStringLiteral("INSERT INTO ZTR_UF (cUF, UF) VALUES (35, 'SP');"
                          "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (3550308, 'SAO PAULO', 35);"
                          "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (290001, 'CENTRO', 3550308), (290002, 'SEM CIDADE', NULL);"
                          "INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO, ENDERECO) VALUES (290001, '01001000', 290001, 'PRACA DA SE'),"
                          " (290002, '09999000', 290002, 'RUA SEM CIDADE');"
                          "INSERT INTO SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, CNPJ, CPF, IE, IDcep, SIT_REG) VALUES"
                          " (290001, 'TRANSPORTES D''OESTE', '12345678000199', NULL, '111', 290001, 'E'),"
                          " (290002, 'FRETE SEM CIDADE', NULL, '12345678909', NULL, 290002, 'E');"
                          "INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, SIT_REG) VALUES (290050, 290099, 'E');"));
    r.modFrete = 0;
    r.cTp = 290001;
    r.cFrete.reset();
    r.idtCtrls = 3;
    r.ttcm = 2;
    // This must run before the other two writers, which need the key it produces.
    ASSERT_TRUE(invoice::GRAVAR_FISCAL(r).ok());
    const QString key = at("IDTransp", "NR_FISCAL = 290001", "FISCAL_ARQLF_TRANSP");
    EXPECT_EQ(r.caption(QStringLiteral("LBLIDtransp")), key);
    EXPECT_NE(key, QStringLiteral("290050"));
    // A freight mode of 0 is stored as 0 and not as null; the fields the record lacks are stored
    // as null.
    EXPECT_EQ(at("CONCAT_WS('|', ModFrete, cTP, IFNULL(cFRETE, 'null'), IFNULL(CFOP, 'null'), SIT_REG)", "NR_FISCAL = 290001", "FISCAL_ARQLF_TRANSP"),
              QStringLiteral("0|290001|null|null|E"));
    ASSERT_TRUE(invoice::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(r).ok());
    ASSERT_TRUE(invoice::GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS(r).ok());
    EXPECT_EQ(at("CONCAT_WS('|', CNPJ, IFNULL(CPF, 'null'), TRANSPORTADOR, IE, ENDERECO, cMun, UF)", "IDTransp = " + key, "FISCAL_ARQLF_TRANSP_PORTADOR"),
              QStringLiteral("12345678000199|null|TRANSPORTES D'OESTE|111|PRACA DA SE|3550308|SP"));
    EXPECT_EQ(at("CONCAT_WS('|', IDtCTRLS, TTCM)", "IDTransp = " + key, "fiscal_arqlf_transp_ctrls"), QStringLiteral("3|2"));

    // A second run adopts the record and adds nothing.
    RmxRecord again = r;
    // Without its key the record is like one loaded anew, so the key has to be found through the
    // document number. The different carrier would show if the stored rows were rewritten.
    again.idTransp.reset();
    again.cTp = 290002;
    // GRAVAR_FISCAL() comes first in this list too, because it restores the key the next two look
    // for.
    for (auto w : {invoice::GRAVAR_FISCAL, invoice::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR, invoice::GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS}) {
        const Rows out = w(again);
        EXPECT_TRUE(out.ok());
        EXPECT_EQ(out.value(), 0);
    }
    EXPECT_EQ(again.caption(QStringLiteral("LBLIDtransp")), key);
    EXPECT_EQ(count(V, "FISCAL_ARQLF_TRANSP", "NR_FISCAL = 290001"), 1);
    EXPECT_EQ(count(V, "FISCAL_ARQLF_TRANSP_PORTADOR"), 1);
    EXPECT_EQ(count(V, "fiscal_arqlf_transp_ctrls"), 1);

    // Without a carrier or a transport key the carrier writer does nothing; an unknown carrier writes nothing.
    RmxRecord none = r;
    none.cTp.reset();
    EXPECT_EQ(invoice::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(none).value(), 0);
    // The stored carrier row has to go first: while it exists the writer adds nothing, and the
    // zero below would not prove anything about the unknown carrier.
    sql(V, QStringLiteral("DELETE FROM FISCAL_ARQLF_TRANSP_PORTADOR"));
    none.cTp = 290077;
    EXPECT_EQ(invoice::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(none).value(), 0);
    // A carrier whose postal code has no city: no municipality nor state.
    none.cTp = 290002;
    // A broken address chain does not stop the row: it is written with a null municipality and
    // state.
    EXPECT_EQ(invoice::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(none).value(), 1);
    EXPECT_EQ(at("CONCAT_WS('|', IFNULL(CNPJ, 'null'), CPF, IFNULL(cMun, 'null'), IFNULL(UF, 'null'))", "1 = 1", "FISCAL_ARQLF_TRANSP_PORTADOR"),
              QStringLiteral("null|12345678909|null|null"));
}

} // namespace

namespace {

// Lists the serials of a product's units in the form the customer asked for, first by calling the
// list function directly and then through the return member.
TEST_F(OutgoingInvoiceTest, TheUnitListOfAProductByTheCustomersSetting) {
    // Two units are of product 290001 and one of 290003, so a list that ignored the product would
    // be seen. The second unit has a customer serial of zeros only.
    sql(V, QStringLiteral("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP) VALUES"
                          " (290101, 2001, 290001, '0001234', 'SN-A', 'CL-A', 519), (290102, 2001, 290001, '0001240', 'SN-B', '00000000', 519),"
                          " (290103, 2001, 290003, '0009999', 'SN-C', 'CL-C', 519);"
                          "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, QTDE, OS_ADECLI, OS_UTIL, QTD_VOL, SIT_ITEM, SPK, SIT_REG) VALUES"
                          " (290001, 1, 0, 290001, 1, 290101, 290101, 1, 'OK', 502, 'E'), (290001, 2, 0, 290001, 1, 290102, 290102, 1, 'OK', 502, 'E'),"
                          " (290001, 3, 0, 290003, 1, 290103, 290103, 1, 'OK', 502, 'E');"));
    {
        // As in record(), the form is needed only while the grid loads.
        VIZOR_FRMPSS_RMX host;
        r.units = rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(&host, r.rmx);
    }
    ASSERT_EQ(r.units.count, 3);
    struct Case {
        const char* kind;
        qint64 product;
        const char* list;
    };
    // With kind C the second unit falls back to its own serial, SN-B. Kind N gives the same
    // internal control numbers as kind I. A product without units still gets the heading, with
    // nothing after it.
    const Case cases[] = {
        {"C", 290001, "Serial Cliente do(s) Produto(s) .:-CL-A-SN-B"},   // "00000000" is no customer serial
        {"S", 290001, "Numero de Serie do(s) Produto(s) .:-SN-A-SN-B"},
        {"I", 290001, "Ctrl Interno do(s) Produto(s) .:-0001234-0001240"},
        {"N", 290003, "Ctrl Interno do(s) Produto(s) .:-0009999"},
        {"C", 290002, "Serial Cliente do(s) Produto(s) .:"},
    };
    for (const Case& c : cases) {
        r.tipoSerialProd = QString::fromLatin1(c.kind);
        EXPECT_EQ(invoice::OBTER_SERIAL_PRODUTO(r, c.product), QString::fromLatin1(c.list)) << c.kind;
    }
    // The return member puts the list on each row of an IBM customer's return.
    r.tipoSerialProd = QStringLiteral("I");
    r.ibmMark = QStringLiteral("S");
    r.prnf = 3;
    r.cfops = QStringLiteral("5.916");
    ASSERT_TRUE(invoice::GRAVAR_RELNOTA_RETORNO(r).ok());
    // Both order lines are of product 290001, so both rows carry its two units, and the unit of
    // 290003 appears in neither.
    EXPECT_EQ(items(QStringLiteral("infAdProd = 'Ctrl Interno do(s) Produto(s) .:-0001234-0001240'")), 2);
}

} // namespace
