// The RMR steps that write, called with the record as values: status rules, send, resend and
// reception of a refusal, release, refusal, central stock entry and reversal; one transaction
// each, and two workstations on one record.
#include "db/Connection.h"
#include "db/Sql.h"
#include "protocols/StockEntry.h"
#include "protocols/rmr/RmrQueries.h"
#include "protocols/rmr/RmrStatusRules.h"
#include "protocols/rmr/RmrWriters.h"
#include "tests/protocols/RmrFixture.h"
#include "tests/protocols/StepRecords.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <atomic>
#include <thread>

using namespace rmr_test;

namespace {

class RmrWritersTest : public RmrScreenTest {
protected:
    QString q(const QString& query) { return one(V, query).toString(); }
    QString spk(const char* table, const char* keyCol, qint64 key) {
        return q(QStringLiteral("SELECT SPK FROM %1 WHERE %2 = %3").arg(QLatin1String(table), QLatin1String(keyCol)).arg(key));
    }
    static RmrRecord rec(const char* prc, const char* pke, const char* state, qint64 rmr, int type) {
        return step_records::rmrRecord(prc, pke, state, rmr, type);
    }
    static void items(RmrRecord& r, std::initializer_list<std::pair<qint64, bool>> keys) { step_records::rmrItems(r, keys); }
    static RmrRecord sendOf(const char* pke, qint64 rmr, int type, qint64 loaded, qint64 dPSS, qint64 setor) {
        return step_records::rmrSend(pke, rmr, type, loaded, dPSS, setor);
    }
    static RmrRecord atDestination(const char* prc, const char* pke, qint64 rmr, int type, qint64 envio, qint64 loaded) {
        return step_records::rmrAtDestination(prc, pke, rmr, type, envio, loaded);
    }
    // The reversal of a release as its screen hands it: the dispatch opened at its status now,
    // with its count, and a justification.
    RmrRecord reversalOf(qint64 rmr, qint64 envio) {
        RmrRecord r = rec("97599", "9407", "CONCLUIR", rmr, 1);
        r.selection = rmr::Selection::Envio;
        r.nEnvio = envio;
        r.spk = one(V, QStringLiteral("SELECT SPK FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(envio)).toLongLong();
        r.dispatchCount = step_records::rmrDispatchCount(envio);
        r.justificativa = QStringLiteral("LIBERADO POR ENGANO");
        return r;
    }
    // A refused dispatch as receiving takes it back (step 182): sent again (position 1) to the
    // laboratory, or back to waiting (2).
    static RmrRecord receivedBack(qint64 rmr, qint64 envio, int position) {
        RmrRecord r = rec("97501", "182", "LIBERAR RECUSA", rmr, 1);
        r.nEnvio = envio;
        r.dispatchCount = step_records::rmrDispatchCount(envio);
        r.spk = 30;
        r.sitRncp = position;
        r.destino = 10;
        r.setor = 230041;
        r.tipoEntrega = 2;
        r.tipoEnvio = 1;
        return r;
    }
    int dispatches(qint64 rmr) { return count(V, QStringLiteral("VIZOR_RMR_POSICAO"), QStringLiteral("RMR = %1").arg(rmr)); }
};

// ---------------------------------------------------------------------------------------------
// Status rules.

TEST_F(RmrWritersTest, StatusRulesGiveEachStepItsStatus) {
    struct Case {
        const char *prc, *state, *pke, *type, *dPSS, *sitLdp, *sitRncp, *ccsp;
        int srep;
        const char* want;
    };
    const Case cases[] = {
        // Receiving: sends by step and destination, the refusal received back, the specific phase.
        {"97501", "ENVIAR", "176", "1", "10", "", "", "", 0, "200"},
        {"97501", "ENVIAR", "176", "1", "2", "", "", "", 0, "300"},
        {"97501", "ENVIAR", "176", "3", "11", "", "", "", 0, "353"},
        {"97501", "ENVIAR", "177", "8", "3", "", "", "", 0, "110"},
        {"97501", "ENVIAR", "178", "2", "4", "", "", "", 0, "421"},
        {"97501", "ENVIAR", "179", "7", "2", "", "", "", 0, "300"},
        {"97501", "ENVIAR", "180", "1", "11", "", "", "", 0, "299"},
        {"97501", "ENVIAR", "182", "1", "10", "", "", "", 0, ""},
        {"97501", "LIBERAR RECUSA", "182", "1", "", "", "1", "", 0, "300"},
        {"97501", "LIBERAR RECUSA", "182", "2", "", "", "1", "", 0, "351"},
        {"97501", "LIBERAR RECUSA", "182", "5", "", "", "2", "", 0, "110"},
        {"97501", "LIBERAR RECUSA", "182", "1", "", "", "2", "", 0, "49"},
        {"97501", "LIBERAR RECUSA", "182", "1", "", "", "3", "", 0, ""},
        {"97501", "RECEBER PROTRECUSADO", "182", "1", "", "", "", "", 0, "999"},
        {"97501", "AT.ESPECIFICO", "176", "1", "5", "", "", "", 0, "300"},
        {"97501", "AT.ESPECIFICO", "176", "3", "10", "", "", "", 0, ""},
        {"97501", "AT.ESPECIFICO", "176", "12", "", "", "", "", 0, "110"},
        // A send under production control has no rule.
        {"97502", "ENVIAR", "176", "1", "10", "", "", "", 0, ""},
        // Stock and quality control.
        {"97503", "LIBERAR", "190", "8", "", "1", "", "", 0, "999"},
        {"97503", "AT.ESPECIFICO", "190", "8", "", "1", "", "", 0, "104"},
        {"97503", "RECUSAR", "190", "8", "", "2", "", "", 0, "104"},
        {"97504", "LIBERAR", "189", "2", "", "1", "", "", 0, "999"},
        {"97504", "AT.ESPECIFICO", "189", "2", "", "1", "", "", 0, "430"},
        {"97504", "AT.ESPECIFICO", "189", "3", "", "1", "", "", 0, "440"},
        {"97504", "AT.ESPECIFICO", "186", "3", "", "1", "", "", 0, ""},
        {"97504", "RECUSAR", "189", "2", "", "2", "", "", 0, "30"},
        // The other departments: release, refusal, units by service class and repair position.
        {"97505", "LIBERAR", "186", "1", "", "1", "", "", 0, "999"},
        {"97505", "LIBERAR", "186", "1", "", "2", "", "", 0, "30"},
        {"97505", "AT.ESPECIFICO", "186", "1", "", "1", "", "13", 0, "203"},
        {"97505", "AT.ESPECIFICO", "186", "1", "", "1", "", "11", 0, "201"},
        {"97505", "AT.ESPECIFICO", "186", "3", "", "1", "", "", 7, "251"},
        {"97505", "AT.ESPECIFICO", "186", "3", "", "1", "", "", 11, ""},
        {"97505", "AT.ESPECIFICO", "186", "7", "", "1", "", "", 0, ""},
        {"97502", "AT.ESPECIFICO", "185", "3", "", "1", "", "", 9, "301"},
        {"97506", "AT.ESPECIFICO", "187", "3", "", "1", "", "", 9, "253"},
        {"97506", "AT.ESPECIFICO", "187", "7", "", "1", "", "", 0, "301"},
        {"97505", "AT.ESPECIFICO", "186", "5", "", "2", "", "", 0, "37"},
        {"97505", "AT.ESPECIFICO", "186", "10", "", "2", "", "", 0, "48"},
        {"97505", "AT.ESPECIFICO", "186", "99", "", "2", "", "", 0, ""},
        {"97505", "RECUSAR", "186", "1", "", "2", "", "", 0, "30"},
        {"97599", "CONCLUIR", "9407", "1", "", "", "", "", 0, ""},
    };
    for (const Case& c : cases) {
        // A code of the table; an empty one is none.
        auto code = [](const char* t) { return *t ? std::optional<qint64>(QByteArray(t).toLongLong()) : std::nullopt; };
        rmr::StatusInput in;
        in.prc = rmr::Proc(QByteArray(c.prc).toInt());
        in.state = rmr::stateNamed(QString::fromLatin1(c.state));
        in.pke = QByteArray(c.pke).toInt();
        in.type = code(c.type);
        in.dPss = code(c.dPSS);
        in.sitLdp = code(c.sitLdp);
        in.sitRncp = code(c.sitRncp);
        in.ccsp = code(c.ccsp);
        in.srep = c.srep;
        const std::optional<qint64> want = code(c.want);
        EXPECT_EQ(rmr::statusFor(in), want ? std::optional<int>(int(*want)) : std::nullopt) << c.prc << " " << c.state << " " << c.pke << " type " << c.type;
    }
    // No rule keeps what the label held.
    RmrRecord r = rec("97502", "176", "ENVIAR", 1, 1);
    r.spkNew = 200;
    EXPECT_FALSE(rmr::ATUALIZAR_STATUS_VANTORIS(r));
    EXPECT_EQ(r.spkNew, 200);
}

// ---------------------------------------------------------------------------------------------
// Send.

TEST_F(RmrWritersTest, SendOfServiceUnitsWritesDispatchItemsPositionsAndClosesTheHeaderOnceAllLeft) {
    RmrRecord r = sendOf("176", 260010, 1, 49, 10, 230041);
    items(r, {{260210, true}, {260211, false}});
    r.obsEnvio = QStringLiteral("NOTA 'COM' ASPAS; -- E TRAÇOS");
    auto o = rmr::CONCLUIR(r);
    ASSERT_TRUE(o.ok()) << o.refusal().text.toStdString();
    EXPECT_TRUE(o.value());
    const qint64 first = r.nEnvio.value_or(0);
    ASSERT_GT(first, 0);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, QTDE, CF_EVP, OBS_EVP, SPK, SIT_REG,"
                               " IFNULL(DT_LDP, 'sem decisao')) FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(first)),
              QStringLiteral("260010|2|1|10|230041|1|1|NOTA 'COM' ASPAS; -- E TRAÇOS|200|E|sem decisao"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(nENVIO, '/', SPK) FROM VIZOR_RMR_RELDADOS WHERE NR_OS = 260210")), QStringLiteral("%1/200").arg(first));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(IFNULL(nENVIO, '-'), '/', SPK) FROM VIZOR_RMR_RELDADOS WHERE NR_OS = 260211")), QStringLiteral("-/49"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_OS, '/', SPK) FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 260210")), QStringLiteral("1/200"));
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260010), QStringLiteral("49"));   // one item still waits

    RmrRecord second = sendOf("176", 260010, 1, 49, 10, 230041);
    items(second, {{260210, false}, {260211, true}});
    ASSERT_TRUE(rmr::CONCLUIR(second).ok());
    EXPECT_GT(second.nEnvio.value_or(0), first);
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260010), QStringLiteral("999"));
}

TEST_F(RmrWritersTest, SendOfPurchasesAndGoodsReturnsByType) {
    // Type 5: every active item once, the purchase, the resale book and the entry document.
    RmrRecord five = sendOf("178", 260012, 5, 37, 4, 8);
    items(five, {{260401, true}, {260402, false}});
    ASSERT_TRUE(rmr::CONCLUIR(five).ok());
    const qint64 n5 = five.nEnvio.value_or(0);
    EXPECT_EQ(q(QStringLiteral("SELECT QTDE FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(n5)), QStringLiteral("2"));
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RMR_RELDADOS"), QStringLiteral("RMR = 260012 AND nENVIO = %1 AND SPK = 421").arg(n5)), 2);
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260012), QStringLiteral("999"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM COMPRA WHERE RMR = 260012")), QStringLiteral("421"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM FISCAL_LFRELESTQVDA WHERE RMR = 260012")), QStringLiteral("421,421"));
    EXPECT_EQ(spk("FISCAL_ARQLF", "NR_FISCAL", 260312), QStringLiteral("421"));

    // Type 8: the dispatch and the purchase; no item rows.
    RmrRecord eight = sendOf("177", 260013, 8, 38, 3, 7);
    ASSERT_TRUE(rmr::CONCLUIR(eight).ok());
    EXPECT_EQ(dispatches(260013), 1);
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260013), QStringLiteral("999"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM COMPRA WHERE RMR = 260013")), QStringLiteral("110"));

    // Type 12: the marked stock unit by IDProd and the goods return.
    RmrRecord twelve = sendOf("177", 260014, 12, 41, 3, 7);
    twelve.nDevMerc = 260001;
    items(twelve, {{260403, true}});
    ASSERT_TRUE(rmr::CONCLUIR(twelve).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(nENVIO, '/', SPK) FROM VIZOR_RMR_RELDADOS WHERE IDProd = 260403")),
              QStringLiteral("%1/110").arg(twelve.nEnvio.value_or(0)));
    EXPECT_EQ(spk("devmerc", "nDevMerc", 260001), QStringLiteral("110"));
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260014), QStringLiteral("999"));

    // Type 3: the unit's open outsourced-repair rows take the status, its closed one does not.
    RmrRecord three = sendOf("178", 260011, 3, 46, 4, 8);
    items(three, {{260212, true}});
    ASSERT_TRUE(rmr::CONCLUIR(three).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM OS_CTRLEPF WHERE NR_OS = 260212")), QStringLiteral("421"));
}

TEST_F(RmrWritersTest, RefusedSendsWriteNothing) {
    const int before = count(V, QStringLiteral("VIZOR_RMR_POSICAO"));
    struct Case {
        const char* why;
        std::function<void(RmrRecord&)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"no item marked", [](RmrRecord& r) { r.items.clear(); }, "NENHUM ITEM FOI MARCADO"},
        {"no status rule", [](RmrRecord& r) { r.prc = rmr::Proc::Producao; }, "NÃO HÁ REGRA DE STATUS"},
        {"no RMR", [](RmrRecord& r) { r.rmr.reset(); }, "O CAMPO RMR NÃO TRAZ UM NÚMERO VÁLIDO"},
        {"empty RMR type", [](RmrRecord& r) { r.tipoRmr.reset(); }, "O CAMPO TIPO DE RMR"},
        {"sector code out of range", [](RmrRecord& r) { r.setor = 0; }, "O CAMPO SETOR"},
        {"note too long", [](RmrRecord& r) { r.obsEnvio = QString(256, QLatin1Char('X')); }, "A OBSERVAÇÃO DO ENVIO TEM NO MAXIMO 255 CARACTERES"},
        {"header moved on", [](RmrRecord& r) { r.spk = 48; }, "FOI ALTERADO POR OUTRA ESTAÇÃO"},
    };
    for (const Case& c : cases) {
        RmrRecord r = sendOf("176", 260010, 1, 49, 10, 230041);
        items(r, {{260210, true}});
        c.spoil(r);
        const auto o = rmr::CONCLUIR(r);
        EXPECT_FALSE(o.ok()) << c.why;
        EXPECT_TRUE(o.refusal().text.contains(QString::fromUtf8(c.says))) << c.why << ": " << o.refusal().text.toStdString();
        EXPECT_TRUE(o.refusal().text.contains(QStringLiteral("NADA FOI GRAVADO"))) << c.why;
        EXPECT_EQ(r.state, rmr::State::Enviar) << c.why;
    }
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RMR_POSICAO")), before);
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RMR_RELDADOS WHERE NR_OS = 260210")), QStringLiteral("49"));
}

// A screen shows the RMR waiting; meanwhile another sends its item, the destination refuses it
// and it is taken back to waiting: header and item are at the statuses the first screen shows.
// That screen never saw the refusal, so its send is refused and writes nothing; read again, the
// same send goes.
TEST_F(RmrWritersTest, ASendFromAScreenReadBeforeASendRefusedAndTakenBackIsRefused) {
    RmrRecord stale = sendOf("176", 260010, 1, 49, 10, 230041);
    items(stale, {{260210, true}});
    RmrRecord other = sendOf("176", 260010, 1, 49, 10, 230041);
    items(other, {{260210, true}});
    ASSERT_TRUE(rmr::CONCLUIR(other).ok());
    // Refused at the destination and taken back: the rows the reception of the refusal leaves.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_POSICAO SET SPK = 999, DT_LNCP = CURDATE() WHERE nENVIO = %1;"
                          "UPDATE VIZOR_RMR_RELDADOS SET SPK = 49 WHERE RMR = 260010 AND NR_OS = 260210;"
                          "UPDATE VIZOR_RMR SET SPK = 49 WHERE RMR = 260010").arg(other.nEnvio.value_or(0)));
    const int before = dispatches(260010);

    const auto o = rmr::CONCLUIR(stale);
    ASSERT_TRUE(o.refused()) << "a send decided on a screen that never saw the refusal was written";
    EXPECT_TRUE(o.moved());
    EXPECT_EQ(o.refusal().text, QStringLiteral("O RMR 260010 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO, A LISTA FOI ATUALIZADA"));
    EXPECT_EQ(dispatches(260010), before);
    EXPECT_EQ(spk("VIZOR_RMR_RELDADOS", "NR_OS", 260210), QStringLiteral("49"));

    RmrRecord fresh = sendOf("176", 260010, 1, 49, 10, 230041);
    items(fresh, {{260210, true}});
    ASSERT_TRUE(rmr::CONCLUIR(fresh).ok());
    EXPECT_EQ(dispatches(260010), before + 1);
}

TEST_F(RmrWritersTest, AFailingWriterLeavesNoRow) {
    // The unit's position refuses its update: the dispatch already inserted goes back with it.
    sql(V, QStringLiteral("CREATE TRIGGER rmr_falha BEFORE UPDATE ON OS_ARQUIVO_POSICAO FOR EACH ROW "
                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"));
    const int before = count(V, QStringLiteral("VIZOR_RMR_POSICAO"));
    RmrRecord r = sendOf("176", 260010, 1, 49, 10, 230041);
    items(r, {{260210, true}});
    EXPECT_ANY_THROW(rmr::CONCLUIR(r));
    db::rollbackAll();
    db::resetConnections();
    sql(V, QStringLiteral("DROP TRIGGER rmr_falha"));
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RMR_POSICAO")), before);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(IFNULL(nENVIO, '-'), '/', SPK) FROM VIZOR_RMR_RELDADOS WHERE NR_OS = 260210")), QStringLiteral("-/49"));
}

// ---------------------------------------------------------------------------------------------
// A refused dispatch received back.

TEST_F(RmrWritersTest, ARefusalTakenBackIsSentAgainToItsDestinationOrReturnsToWaiting) {
    RmrRecord again = receivedBack(260030, 260520, 1);
    again.obsLncp = QStringLiteral("FONTE ENCONTRADA");
    const auto o = rmr::CONCLUIR(again);
    ASSERT_TRUE(o.ok()) << o.refusal().text.toStdString();
    EXPECT_TRUE(o.value());
    const qint64 next = again.nEnvio.value_or(0);
    EXPECT_GT(next, 260520);
    // The refused row keeps its decision and refusal and takes the reception; the new row waits
    // at the laboratory's list with the unit.
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', SIT_LDP, SIT_RNCP, OBS_RNCP, OBS_LNCP, CF_LNCP IS NOT NULL, SPK) FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260520")),
              QStringLiteral("2|1|FALTA FONTE|FONTE ENCONTRADA|1|999"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', dPSS, cSetor, QTDE, SPK) FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(next)),
              QStringLiteral("10|230041|1|200"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(nENVIO, '/', SPK) FROM VIZOR_RMR_RELDADOS WHERE NR_OS = 260220")), QStringLiteral("%1/200").arg(next));
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260030), QStringLiteral("999"));

    RmrRecord stays = rec("97501", "182", "LIBERAR RECUSA", 260031, 1);
    stays.nEnvio = 260521;
    stays.dispatchCount = step_records::rmrDispatchCount(260521);
    stays.spk = 30;
    stays.sitRncp = 2;
    stays.destino = 10;
    const auto s = rmr::CONCLUIR(stays);
    ASSERT_TRUE(s.ok());
    EXPECT_FALSE(s.value());
    EXPECT_EQ(dispatches(260031), 1);
    EXPECT_EQ(spk("VIZOR_RMR_RELDADOS", "NR_OS", 260221), QStringLiteral("49"));
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260031), QStringLiteral("49"));
    EXPECT_EQ(spk("VIZOR_RMR_POSICAO", "nENVIO", 260521), QStringLiteral("999"));
    // Taken back once: a second reception finds it gone from the list.
    stays.state = rmr::State::LiberarRecusa;
    const auto twice = rmr::CONCLUIR(stays);
    EXPECT_FALSE(twice.ok());
    EXPECT_TRUE(twice.moved());
}

// ---------------------------------------------------------------------------------------------
// Release and refusal at the destination.

TEST_F(RmrWritersTest, QualityControlReleasesGuaranteeAndOutsourcedRepairUnits) {
    // Type 2: position 6 at 430, the return ledger 430, the entry document 430 once every item is done.
    // The grid on screen filtered down to one unit: the release still reaches both of the dispatch.
    RmrRecord two = atDestination("97504", "189", 260001, 2, 260501, 421);
    items(two, {{260201, true}});
    two.obsLdp = QStringLiteral("APROVADO");
    ASSERT_TRUE(rmr::LIBERAR(two).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', SIT_LDP, OBS_LDP, CF_LDP IS NOT NULL, DT_LDP IS NOT NULL, SPK) FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260501")),
              QStringLiteral("1|APROVADO|1|1|999"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM VIZOR_RMR_RELDADOS WHERE RMR = 260001")), QStringLiteral("999,999"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SIT_OS, '/', SPK) ORDER BY NR_OS) FROM OS_ARQUIVO_POSICAO WHERE NR_OS IN (260201, 260202)")),
              QStringLiteral("6/430,6/430"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM FISCAL_LFRELRETORNO WHERE NR_OS IN (260201, 260202)")), QStringLiteral("430,430"));
    EXPECT_EQ(spk("FISCAL_ARQLF", "NR_FISCAL", 260301), QStringLiteral("430"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = 260301")), QStringLiteral("430,430"));

    // Type 3: its open outsourced-repair row closes (952), the closed one stays; position 7 at 440; ledger 505.
    RmrRecord three = atDestination("97504", "189", 260002, 3, 260502, 421);
    items(three, {{260203, true}});
    ASSERT_TRUE(rmr::LIBERAR(three).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SPK, SIT_REG) ORDER BY NR_CTRLEPF) FROM OS_CTRLEPF WHERE NR_OS = 260203")),
              QStringLiteral("952F,952F"));
    EXPECT_EQ(three.srep, 2);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_OS, '/', SPK) FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 260203")), QStringLiteral("7/440"));
    EXPECT_EQ(spk("FISCAL_LFRELRETORNO", "NR_OS", 260203), QStringLiteral("505"));
    EXPECT_EQ(spk("FISCAL_ARQLF", "NR_FISCAL", 260302), QStringLiteral("505"));
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260002), QStringLiteral("999"));   // a release leaves the header
}

TEST_F(RmrWritersTest, LaboratoryReleaseByServiceClassStartsEachUnitFromTheReleaseStatus) {
    // Two units at the laboratory: class 13 gives 203, class 11 gives 201.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET nENVIO = 260530, SPK = 200 WHERE RMR = 260010;"
                          "UPDATE VIZOR_RMR_POSICAO SET RMR = 260010, SPK = 200, DT_LDP = NULL, SIT_LDP = NULL WHERE nENVIO = 260530"));
    RmrRecord r = atDestination("97505", "186", 260010, 1, 260530, 200);
    items(r, {{260210, true}, {260211, true}});
    ASSERT_TRUE(rmr::LIBERAR(r).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SIT_OS, '/', SPK) ORDER BY NR_OS) FROM OS_ARQUIVO_POSICAO WHERE NR_OS IN (260210, 260211)")),
              QStringLiteral("3/203,3/201"));
    // Type 3 at the laboratory: a unit whose repair position has no rule keeps the release's
    // status, not the previous unit's.
    sql(V, QStringLiteral("UPDATE OS_CTRLEPF SET sREP = '42' WHERE NR_OS = 260205;"
                          "UPDATE VIZOR_RMR_RELDADOS SET RMR = 260002, nENVIO = 260502 WHERE NR_OS = 260205;"
                          "UPDATE VIZOR_RMR_POSICAO SET SPK = 200 WHERE nENVIO = 260502;"
                          "UPDATE VIZOR_RMR_RELDADOS SET SPK = 200 WHERE nENVIO = 260502"));
    RmrRecord three = atDestination("97505", "186", 260002, 3, 260502, 200);
    items(three, {{260203, true}, {260205, true}});
    ASSERT_TRUE(rmr::LIBERAR(three).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SIT_OS, '/', SPK) ORDER BY NR_OS) FROM OS_ARQUIVO_POSICAO WHERE NR_OS IN (260203, 260205)")),
              QStringLiteral("3/251,3/999"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM OS_CTRLEPF WHERE NR_OS = 260205")), QStringLiteral("953"));   // paid in situation 9
}

// The statements of a send and of its release do not grow with the units: 30 units send as
// many as two of the same two service classes, and each unit gets its own class's status.
TEST_F(RmrWritersTest, SendAndReleaseSendAsManyStatementsWhateverTheirUnits) {
    sql(V, QStringLiteral(
        "INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SitRMERC, QTD_Itens, QTD_TotItens, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " VALUES (269001, 1, 1, 1, 1, 30, 30, 49, 1, '2025-06-02', '08:00:00', 'E'), (269002, 1, 1, 1, 1, 2, 2, 49, 1, '2025-06-02', '08:00:00', 'E');"
        "INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, SPK, SIT_REG)"
        " SELECT IF(seq > 30, 269002, 269001), seq, 0, 2690000 + seq, 230101, 1, 49, 'E' FROM seq_1_to_32;"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, RMR, SIT_OS, SPK, SIT_REG) SELECT 2690000 + seq, IF(seq > 30, 269002, 269001), 1, 49, 'E' FROM seq_1_to_32;"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CCSP, SPK, SIT_REG) SELECT 2690000 + seq, IF(seq > 30, 269002, 269001), 230101, IF(seq % 2 = 1, 13, 11), 49, 'E'"
        " FROM seq_1_to_32;"));
    auto sendAndRelease = [&](qint64 rmr, int from, int to) {
        RmrRecord send = sendOf("176", rmr, 1, 49, 10, 230041);
        for (int i = from; i <= to; ++i) {
            RmrRecord::Item it;
            it.key = 2690000 + i;
            it.marked = true;
            send.items << it;
        }
        quint64 before = db::statementCount();
        const auto sent = rmr::CONCLUIR(send);
        EXPECT_TRUE(sent.ok()) << sent.refusal().text.toStdString();
        const quint64 sending = db::statementCount() - before;
        RmrRecord release = atDestination("97505", "186", rmr, 1, send.nEnvio.value_or(0), 200);
        release.items = send.items;
        before = db::statementCount();
        const auto released = rmr::LIBERAR(release);
        EXPECT_TRUE(released.ok()) << released.refusal().text.toStdString();
        EXPECT_EQ(release.os, 2690000 + to);
        return std::pair{sending, db::statementCount() - before};
    };
    const auto two = sendAndRelease(269002, 31, 32);
    const auto thirty = sendAndRelease(269001, 1, 30);
    EXPECT_EQ(thirty.first, two.first);
    EXPECT_EQ(thirty.second, two.second);
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RMR_RELDADOS"), QStringLiteral("RMR = 269001 AND SPK = 999")), 30);
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT CONCAT(NR_OS % 2, ':', SIT_OS, '/', SPK) ORDER BY 1) FROM OS_ARQUIVO_POSICAO"
                               " WHERE NR_OS BETWEEN 2690001 AND 2690032")),
              QStringLiteral("0:3/201,1:3/203"));

    // An item marked twice goes once: the send is refused naming it, and nothing of it stays.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR SET SPK = 49 WHERE RMR = 269001;"
                          "UPDATE VIZOR_RMR_RELDADOS SET SPK = 49, nENVIO = NULL WHERE RMR = 269001;"
                          "UPDATE OS_ARQUIVO_POSICAO SET SPK = 49, SIT_OS = 1 WHERE RMR = 269001"));
    const int before = dispatches(269001);
    RmrRecord twice = sendOf("176", 269001, 1, 49, 10, 230041);
    items(twice, {{2690001, true}, {2690002, true}, {2690001, true}});
    const auto o = rmr::CONCLUIR(twice);
    EXPECT_FALSE(o.ok());
    EXPECT_TRUE(o.refusal().text.contains(QStringLiteral("2690001"))) << o.refusal().text.toStdString();
    EXPECT_EQ(dispatches(269001), before);
    EXPECT_EQ(count(V, QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("RMR = 269001 AND SPK = 49")), 30);
}

TEST_F(RmrWritersTest, StockReleaseEntersCentralStockOnceWithEachTypesEntryCode) {
    struct Case {
        qint64 rmr, envio;
        int type;
        qint64 te;
        std::optional<qint64> devmerc;
        const char *header, *cMIOE;
    };
    const Case cases[] = {
        {260020, 260510, 8, 1, std::nullopt, "104", "7"},
        {260021, 260511, 12, 1, 260002, "999", "32"},
        {260022, 260512, 5, 1, std::nullopt, "440", "null"},
    };
    for (const Case& c : cases) {
        RmrRecord r = atDestination("97503", "190", c.rmr, c.type, c.envio, 110);
        r.te = c.te;
        r.nDevMerc = c.devmerc;
        r.partyKind = 4;
        r.party = 3001;
        r.headOffice = 3001;
        const auto o = rmr::LIBERAR(r);
        ASSERT_TRUE(o.ok()) << c.type << o.refusal().text.toStdString();
        EXPECT_EQ(spk("VIZOR_RMR_POSICAO", "nENVIO", c.envio), QStringLiteral("999")) << c.type;
        EXPECT_EQ(spk("VIZOR_RMR", "RMR", c.rmr), QString::fromLatin1(c.header)) << c.type;
        EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(cMIOE, 'null'), NR_FISCAL, TE, cRS, cMZ, CTRL, NR_CTRL, SPK, SIT_REG) FROM ESTOQUE_CENTRAL"
                                   " WHERE CTRL = 'ENVIO' AND NR_CTRL = %1").arg(c.envio)),
                  QStringLiteral("%1|%2|1|3001|3001|ENVIO|%3|104|E").arg(QLatin1String(c.cMIOE)).arg(c.rmr + 300).arg(c.envio))
            << c.type;
        EXPECT_EQ(q(QStringLiteral("SELECT L.RMR FROM estoque_central_entrada L JOIN ESTOQUE_CENTRAL E ON E.IDestq = L.IDestq WHERE E.NR_CTRL = %1").arg(c.envio)),
                  QString::number(c.rmr));
        EXPECT_EQ(r.idEstq, one(V, QStringLiteral("SELECT IDestq FROM ESTOQUE_CENTRAL WHERE NR_CTRL = %1").arg(c.envio)).toLongLong());
        EXPECT_EQ(spk("FISCAL_ARQLF", "NR_FISCAL", c.rmr + 300), QStringLiteral("104"));
    }
    EXPECT_EQ(spk("devmerc", "nDevMerc", 260002), QStringLiteral("104"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM COMPRA WHERE RMR IN (260020, 260022)")), QStringLiteral("104,104"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK ORDER BY IDPROD) FROM FISCAL_LFRELESTQVDA WHERE RMR IN (260020, 260021, 260022)")),
              QStringLiteral("104,104,104"));
    // The same release again finds the dispatch decided: nothing more enters.
    RmrRecord again = atDestination("97503", "190", 260020, 8, 260510, 110);
    EXPECT_TRUE(rmr::LIBERAR(again).moved());
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CENTRAL")), 3);
}

TEST_F(RmrWritersTest, ReleaseOnlyInPositionOneAndRefusalReturnsTheRmrToWaiting) {
    RmrRecord notConforming = atDestination("97504", "189", 260003, 2, 260503, 421);
    notConforming.sitLdp = 2;
    items(notConforming, {{260204, true}});
    const auto o = rmr::LIBERAR(notConforming);
    EXPECT_FALSE(o.ok());
    EXPECT_TRUE(o.refusal().text.contains(QStringLiteral("RECUSAR")));
    EXPECT_EQ(spk("VIZOR_RMR_POSICAO", "nENVIO", 260503), QStringLiteral("421"));

    // Refusal at the laboratory of a type 1 unit: dispatch and items 30, position 1 at 30,
    // the header back at its waiting status 49.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET nENVIO = 260530, SPK = 200 WHERE RMR = 260010;"
                          "UPDATE VIZOR_RMR_POSICAO SET RMR = 260010, SPK = 200, DT_LDP = NULL, SIT_LDP = NULL WHERE nENVIO = 260530"));
    RmrRecord r = atDestination("97505", "186", 260010, 1, 260530, 200);
    r.state = rmr::State::Recusar;
    r.sitLdp = 2;
    r.motivoRecusa = 1;
    r.obsRncp = QStringLiteral("TELA QUEBRADA");
    items(r, {{260210, true}, {260211, true}});
    ASSERT_TRUE(rmr::RECUSAR(r).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', SIT_LDP, sRNCP, OBS_RNCP, DT_RNCP IS NOT NULL, DT_LDP IS NOT NULL, SPK) FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260530")),
              QStringLiteral("2|1|TELA QUEBRADA|1|1|30"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM VIZOR_RMR_RELDADOS WHERE RMR = 260010")), QStringLiteral("30,30"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SIT_OS, '/', SPK)) FROM OS_ARQUIVO_POSICAO WHERE NR_OS IN (260210, 260211)")),
              QStringLiteral("1/30,1/30"));
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260010), QStringLiteral("49"));
}

// ---------------------------------------------------------------------------------------------
// The release right.

TEST_F(RmrWritersTest, ReleaseRightBySectorAndLevel) {
    const qint64 cus = login::context().userCode;
    sql(V, QStringLiteral("INSERT INTO SIS_FUNCIONARIO (CF, SETOR, SIT_REG) VALUES (%1, 7, 'E')").arg(cus));
    struct Case {
        const char *nivel, *lrmr, *sup, *setor;
        const char* says;   // empty: allowed
    };
    const Case cases[] = {
        {"TOTAL", "N", "N", "TESSIRONDO", ""},
        {"RESTRITO", "S", "S", "TESSIRONDO", ""},
        {"RESTRITO", "S", "N", "TESSIRONDO", "USUARIO SEM PERMISSÃO PARA LIBERAR RMR -VELDO QUALIDADE -GARANTIA"},
        {"RESTRITO", "N", "S", "TESSIRONDO", "USUARIO SEM PERMISSÃO PARA LIBERAR RMR"},
        {"RESTRITO", "S", "N", "ESTOQUE", ""},
        {"RESTRITO", "S", "N", "BANCADA NOTEBOOK", "USUARIO NÃO TEM A PERMISSÃO PARA LIBERAR RMR - DESTE DEPARTAMENTO"},
        {"RESTRITO", "S", "N", "CTRL PRODUÇÃO", ""},
        {"RESTRITO", "N", "N", "ESTOQUE", "USUARIO SEM PERMISSÃO PARA LIBERAR RMR"},
    };
    for (const Case& c : cases) {
        sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET NIVEL_ACESSO = '%1', P_LRMR = '%2', N_SUP = '%3' WHERE CUS = %4")
                   .arg(QLatin1String(c.nivel), QLatin1String(c.lrmr), QLatin1String(c.sup))
                   .arg(cus));
        RmrRecord r = atDestination("97504", "189", 260001, 2, 260501, 421);
        r.sectorName = QString::fromUtf8(c.setor);
        const auto o = rmr::CONSISTE_ACESSO(r);
        EXPECT_EQ(o.ok(), !*c.says) << c.nivel << c.lrmr << c.sup << " " << c.setor;
        EXPECT_EQ(o.ok() ? QString() : o.refusal().text, QString::fromUtf8(c.says)) << c.setor;
    }
}

// ---------------------------------------------------------------------------------------------
// Reversal.

TEST_F(RmrWritersTest, ReversalLogsEveryServiceOrderAndGivesAReleaseBackItsWaitingStatus) {
    RmrRecord r = reversalOf(260040, 260530);
    r.motivoEstorno = QStringLiteral("LIBERAÇÃO DO LABORATORIO POR ENGANO");
    r.justificativa = QStringLiteral("LIBERADO SEM TESTE");
    ASSERT_TRUE(rmr::ESTORNAR(r).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', PKE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, SIT_REG) FROM SIS_REG_ESTORNO WHERE CTRL = 'RMR'")),
              QStringLiteral("9407|RMR|260040|26003|LIBERADO SEM TESTE|E"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('.', D.TABELA, D.CAMPO, D.INFORMACAO) ORDER BY D.ID_LINHA) FROM SIS_REG_ESTORNO_DETALHE D"
                               " JOIN SIS_REG_ESTORNO E ON E.NR_REGEST = D.NR_REGEST WHERE E.CTRL = 'RMR'")),
              QStringLiteral("VIZOR_RMR_RELDADOS.NR_OS.260222,VIZOR_RMR_POSICAO.CF_LDP.230002,VIZOR_RMR_POSICAO.DT_LDP.%1,"
                             "VIZOR_RMR_POSICAO.HR_LDP.12:40:00,VIZOR_RMR_POSICAO.OBS_LDP.REPARO CONCLUIDO,VIZOR_RMR_POSICAO.SIT_LDP.1")
                  .arg(q(QStringLiteral("SELECT CURDATE()"))));
    EXPECT_EQ(spk("VIZOR_RMR_POSICAO", "nENVIO", 260530), QStringLiteral("200"));
    EXPECT_EQ(spk("VIZOR_RMR_RELDADOS", "NR_OS", 260222), QStringLiteral("200"));
    // Undecided again at its destination: the release's stage is gone, its sending stays.
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(CF_LDP, '-'), IFNULL(DT_LDP, '-'), IFNULL(HR_LDP, '-'), IFNULL(OBS_LDP, '-'),"
                               " IFNULL(SIT_LDP, '-'), DT_EVP IS NOT NULL) FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260530")),
              QStringLiteral("-|-|-|-|-|1"));

    // Another step logs only; 9407 without a dispatch on screen is refused.
    RmrRecord other = rec("97599", "9236", "CONCLUIR", 260001, 2);
    ASSERT_TRUE(rmr::ESTORNAR(other).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', CES, IFNULL(JUSTIFICATIVA, 'null')) FROM SIS_REG_ESTORNO WHERE NR_CTRL = 260001")), QStringLiteral("0|null"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO_DETALHE"), QStringLiteral("INFORMACAO IN ('260201', '260202')")), 2);
    EXPECT_EQ(spk("VIZOR_RMR_POSICAO", "nENVIO", 260501), QStringLiteral("421"));
    RmrRecord none = rec("97599", "9407", "CONCLUIR", 260001, 2);
    EXPECT_FALSE(rmr::ESTORNAR(none).ok());
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'RMR'")), 2);
}

// A release reversed waits at its destination undecided, and is released or refused again as
// any dispatch there; a screen that read the dispatch before a release and its reversal finds
// its status again, never its count, and is refused with nothing written.
TEST_F(RmrWritersTest, AReleaseReversedIsDecidedAgainAndAScreenReadBeforeItIsRefused) {
    const QString kChanged = QStringLiteral("O ENVIO 260530 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO, A LISTA FOI ATUALIZADA");
    auto row = [&] {
        return q(QStringLiteral("SELECT CONCAT_WS('|', P.SPK, P.DT_LDP IS NOT NULL, IFNULL(P.SIT_LDP, '-'), P.DT_RNCP IS NOT NULL, I.SPK)"
                                " FROM VIZOR_RMR_POSICAO P JOIN VIZOR_RMR_RELDADOS I ON I.nENVIO = P.nENVIO WHERE P.nENVIO = 260530"));
    };
    auto atLab = [] {
        RmrRecord r = step_records::rmrAtDestination("97505", "186", 260040, 1, 260530, 200);
        step_records::rmrItems(r, {{260222, true}});
        r.obsLdp = QStringLiteral("REPARO CONCLUIDO");
        return r;
    };
    // Each step on a record of its own, as each screen hands one.
    auto run = [](step::Result<> (*action)(RmrRecord&), RmrRecord r) { return action(r); };
    auto refusalOf = [](RmrRecord r) {
        r.state = rmr::State::Recusar;
        r.sitLdp = 2;
        r.motivoRecusa = 1;
        r.obsRncp = QStringLiteral("SEM FONTE");
        return r;
    };
    // Released at the laboratory (the book's row), reversed: undecided at 200 again.
    ASSERT_TRUE(run(rmr::ESTORNAR, reversalOf(260040, 260530)).ok());
    ASSERT_EQ(row(), QStringLiteral("200|0|-|0|200"));
    const RmrRecord readBefore = atLab();   // a screen that reads it now and waits

    // Released again, and a screen on the released dispatch that waits too.
    RmrRecord again = atLab();
    const auto released = rmr::LIBERAR(again);
    ASSERT_TRUE(released.ok()) << released.refusal().text.toStdString();
    ASSERT_EQ(row(), QStringLiteral("999|1|1|0|999"));
    const RmrRecord reversalReadBefore = reversalOf(260040, 260530);
    ASSERT_TRUE(run(rmr::ESTORNAR, reversalOf(260040, 260530)).ok());
    ASSERT_TRUE(run(rmr::LIBERAR, atLab()).ok());
    ASSERT_EQ(row(), QStringLiteral("999|1|1|0|999"));

    // The reversal read before the reversal and the release since: refused, the release stays.
    RmrRecord staleReversal = reversalReadBefore;
    const auto r1 = rmr::ESTORNAR(staleReversal);
    ASSERT_TRUE(r1.refused()) << "a reversal decided on a screen that never saw the reversal and the release again was written";
    EXPECT_TRUE(r1.moved());
    EXPECT_EQ(r1.refusal().text, kChanged);
    EXPECT_EQ(row(), QStringLiteral("999|1|1|0|999"));
    ASSERT_TRUE(run(rmr::ESTORNAR, reversalOf(260040, 260530)).ok());
    ASSERT_EQ(row(), QStringLiteral("200|0|-|0|200"));

    // Its status is the one the screen read before, but not its count: neither decision passes.
    const int logged = count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'RMR'"));
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refusal" : "release");
        RmrRecord stale = refuse ? refusalOf(readBefore) : readBefore;
        const auto o = refuse ? rmr::RECUSAR(stale) : rmr::LIBERAR(stale);
        ASSERT_TRUE(o.refused()) << "a decision made on a screen that never saw the release and its reversal was written";
        EXPECT_TRUE(o.moved());
        EXPECT_EQ(o.refusal().text, kChanged);
        EXPECT_EQ(row(), QStringLiteral("200|0|-|0|200"));
    }

    // Read again, it is refused: the refusal's stages, the RMR back at receiving.
    RmrRecord refused = refusalOf(atLab());
    const auto o = rmr::RECUSAR(refused);
    ASSERT_TRUE(o.ok()) << o.refusal().text.toStdString();
    EXPECT_EQ(row(), QStringLiteral("30|1|2|1|30"));
    EXPECT_EQ(spk("VIZOR_RMR", "RMR", 260040), QStringLiteral("49"));
    // A refusal is no release to reverse: refused, nothing logged or changed.
    const auto notReleased = run(rmr::ESTORNAR, reversalOf(260040, 260530));
    ASSERT_TRUE(notReleased.refused());
    EXPECT_EQ(notReleased.refusal().text, QStringLiteral("O ENVIO 260530 NÃO ESTÁ LIBERADO - NADA FOI GRAVADO"));
    EXPECT_EQ(row(), QStringLiteral("30|1|2|1|30"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'RMR'")), logged);
}

// A refusal received back stands at 999 as a release does, whether its items went again or back to
// waiting: the reversal's list leaves it out, opening it says why before anything is filled, and
// its reversal is refused with nothing written. A release is listed, reversed, and listed again
// once released again.
TEST_F(RmrWritersTest, OnlyADispatchWhoseLastDecisionIsAReleaseIsListedAndReversed) {
    auto takenBack = [&](qint64 rmr, qint64 envio, int position) {
        RmrRecord r = receivedBack(rmr, envio, position);
        r.obsLncp = QStringLiteral("RECEBIDO DE VOLTA");
        const auto o = rmr::CONCLUIR(r);
        ASSERT_TRUE(o.ok()) << o.refusal().text.toStdString();
    };
    takenBack(260030, 260520, 1);   // sent again
    takenBack(260031, 260521, 2);   // back to waiting
    ASSERT_EQ(spk("VIZOR_RMR_POSICAO", "nENVIO", 260520), QStringLiteral("999"));
    ASSERT_EQ(spk("VIZOR_RMR_POSICAO", "nENVIO", 260521), QStringLiteral("999"));
    // This book's dispatches the reversal lists.
    auto listed = [] {
        rmr::ListFilter f;
        f.pke = QStringLiteral("9407");
        const SqlText sql = rmr::dispatchList(f);
        db::ConnectionScope c(V);
        db::Recordset rs(sql.text, sql.params);
        QStringList out;
        for (; !rs.EOF_(); rs.MoveNext())
            if (rs["RMR"].toLong() >= 260000 && rs["RMR"].toLong() < 270000) out << rs["nENVIO"].toString();
        return out;
    };
    EXPECT_EQ(listed(), QStringList{QStringLiteral("260530")});

    const QString none = QStringLiteral(" - NÃO HÁ LIBERAÇÃO PARA ESTORNAR");
    struct Case {
        qint64 rmr, envio;
        QString why;
    };
    const Case cases[] = {
        {260030, 260520, QStringLiteral("O ENVIO 260520 FOI RECUSADO PELO DESTINO, NÃO LIBERADO") + none},
        {260031, 260521, QStringLiteral("O ENVIO 260521 FOI RECUSADO PELO DESTINO, NÃO LIBERADO") + none},
        {260001, 260501, QStringLiteral("O ENVIO 260501 AINDA NÃO FOI LIBERADO PELO DESTINO") + none},
        {260040, 299999, QStringLiteral("O ENVIO 299999 NÃO ESTÁ MAIS ATIVO") + none},
        {260040, 260530, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.envio);
        EXPECT_EQ(rmr::notReversible(c.envio), c.why);
        if (c.why.isEmpty() || c.envio == 299999) continue;
        // A screen that opened it anyway: refused, nothing logged or changed.
        const QString before = q(QStringLiteral("SELECT CONCAT_WS('|', SPK, DT_LDP IS NOT NULL, DT_RNCP IS NOT NULL) FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(c.envio));
        RmrRecord r = reversalOf(c.rmr, c.envio);
        const auto o = rmr::ESTORNAR(r);
        ASSERT_TRUE(o.refused());
        EXPECT_EQ(o.refusal().text, QStringLiteral("O ENVIO %1 NÃO ESTÁ LIBERADO - NADA FOI GRAVADO").arg(c.envio));
        EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', SPK, DT_LDP IS NOT NULL, DT_RNCP IS NOT NULL) FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(c.envio)), before);
    }
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'RMR'")), 0);

    // The release reversed waits at the laboratory, undecided: no longer listed; released again, it is.
    RmrRecord back = reversalOf(260040, 260530);
    ASSERT_TRUE(rmr::ESTORNAR(back).ok());
    EXPECT_EQ(listed(), QStringList());
    EXPECT_EQ(rmr::notReversible(260530), QStringLiteral("O ENVIO 260530 AINDA NÃO FOI LIBERADO PELO DESTINO") + none);
    RmrRecord again = step_records::rmrAtDestination("97505", "186", 260040, 1, 260530, 200);
    step_records::rmrItems(again, {{260222, true}});
    ASSERT_TRUE(rmr::LIBERAR(again).ok());
    EXPECT_EQ(listed(), QStringList{QStringLiteral("260530")});
    EXPECT_EQ(rmr::notReversible(260530), QString());
}

// ---------------------------------------------------------------------------------------------
// Two workstations at once.

template <class Action>
void race(Action action, std::atomic<int>& done, std::atomic<int>& refused) {
    std::atomic<int> ready{0};
    auto station = [&] {
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            (action().ok() ? done : refused)++;
        } catch (const std::exception& e) {
            db::rollbackAll();
            ADD_FAILURE() << e.what();
        }
        db::resetConnections();
    };
    std::thread a(station), b(station);
    a.join();
    b.join();
}

TEST_F(RmrWritersTest, TwoWorkstationsMakeOneDecisionEach) {
    // The same items sent twice: one dispatch.
    {
        std::atomic<int> done{0}, refused{0};
        race([this] {
            RmrRecord r = sendOf("176", 260010, 1, 49, 10, 230041);
            items(r, {{260210, true}, {260211, true}});
            return rmr::CONCLUIR(r);
        }, done, refused);
        EXPECT_EQ(done.load(), 1);
        EXPECT_EQ(refused.load(), 1);
        EXPECT_EQ(dispatches(260010), 0 + 1);
        EXPECT_EQ(q(QStringLiteral("SELECT COUNT(DISTINCT nENVIO) FROM VIZOR_RMR_RELDADOS WHERE RMR = 260010")), QStringLiteral("1"));
    }
    // Release against refusal of one dispatch: one decision.
    {
        std::atomic<int> done{0}, refused{0};
        std::atomic<int> turn{0};
        race([&] {
            RmrRecord r = atDestination("97504", "189", 260003, 2, 260503, 421);
            items(r, {{260204, true}});
            if (turn++ == 0) return rmr::LIBERAR(r);
            r.state = rmr::State::Recusar;
            r.sitLdp = 2;
            r.motivoRecusa = 1;
            return rmr::RECUSAR(r);
        }, done, refused);
        EXPECT_EQ(done.load(), 1);
        EXPECT_EQ(refused.load(), 1);
        const QString d = spk("VIZOR_RMR_POSICAO", "nENVIO", 260503);
        EXPECT_TRUE(d == QLatin1String("999") || d == QLatin1String("30")) << d.toStdString();
        EXPECT_EQ(spk("VIZOR_RMR_RELDADOS", "NR_OS", 260204), d);
    }
    // Two stock releases: one entry.
    {
        std::atomic<int> done{0}, refused{0};
        race([] {
            RmrRecord r = atDestination("97503", "190", 260020, 8, 260510, 110);
            r.te = 1;
            return rmr::LIBERAR(r);
        }, done, refused);
        EXPECT_EQ(done.load(), 1);
        EXPECT_EQ(refused.load(), 1);
        EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CENTRAL")), 1);
        EXPECT_EQ(count(V, QStringLiteral("estoque_central_entrada")), 1);
    }
}

TEST_F(RmrWritersTest, AnActionOnOneRmrNeverWaitsForAnotherRmrsOpenStep) {
    // Another workstation holds RMR 260001 mid-step: its header, its dispatch and its items.
    const QString db = dbName(V);
    std::atomic<int> stage{0};
    std::thread holder([&] {
        QSqlDatabase c = testing_support::TestDatabase::admin();
        QSqlQuery h(c);
        h.exec(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"));
        h.exec(QStringLiteral("START TRANSACTION"));
        h.exec(QStringLiteral("SELECT SPK FROM %1.VIZOR_RMR WHERE RMR = 260001 FOR UPDATE").arg(db));
        h.exec(QStringLiteral("SELECT SPK FROM %1.VIZOR_RMR_POSICAO WHERE nENVIO = 260501 FOR UPDATE").arg(db));
        h.exec(QStringLiteral("SELECT SPK FROM %1.VIZOR_RMR_RELDADOS WHERE RMR = 260001 AND SIT_REG = 'E' FOR UPDATE").arg(db));
        h.exec(QStringLiteral("UPDATE %1.OS_ARQUIVO_POSICAO SET SPK = SPK WHERE NR_OS IN (260201, 260202)").arg(db));
        stage = 1;
        while (stage < 2) std::this_thread::yield();
        h.exec(QStringLiteral("ROLLBACK"));
    });
    while (stage < 1) std::this_thread::yield();
    QElapsedTimer t;
    t.start();
    RmrRecord send = sendOf("176", 260010, 1, 49, 10, 230041);
    items(send, {{260210, true}, {260211, true}});
    const bool sent = rmr::CONCLUIR(send).ok();
    RmrRecord release = atDestination("97504", "189", 260002, 3, 260502, 421);
    items(release, {{260203, true}});
    const bool released = rmr::LIBERAR(release).ok();
    const qint64 ms = t.elapsed();
    stage = 2;
    holder.join();
    EXPECT_TRUE(sent);
    EXPECT_TRUE(released);
    EXPECT_LT(ms, 5000) << "an action waited on another RMR's locks";
}

} // namespace
