// The RME steps that write, called with the step as values: status rules, the release's
// decision table, new RMEs of service-order units, audited stock units and linked stock units,
// the receipt of an existing RME, the stock entry, abandoning, refusal and reversal; one
// transaction each, bad input, and two workstations at once.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "protocols/rme/RmeStatusRules.h"
#include "protocols/rme/RmeWriters.h"
#include "tests/protocols/StepRecords.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <atomic>
#include <thread>

using namespace testing_support;

namespace {

// The refusal's text; empty for a step that went through.
template <class T>
QString why(const step::Result<T>& r) {
    return r.refused() ? r.refusal().text : QString();
}
// A release's result as the others', for the races between them.
step::Result<> asDone(const step::Result<bool>& r) { return r.ok() ? step::Result<>() : r.refusedAs<step::Done>(); }

const QString V = QStringLiteral("VANTORIS");

class RmeWritersTest : public ScreenTest {
protected:
    QString q(const QString& query) { return one(V, query).toString(); }
    QString spk(const char* table, const char* keyCol, qint64 key) {
        return q(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(IFNULL(SPK, 'null') ORDER BY 1), 'none') FROM %1 WHERE %2 = %3")
                     .arg(QLatin1String(table), QLatin1String(keyCol))
                     .arg(key));
    }
    static RmeStep base(const char* prc, const char* pke, const char* rme, const char* type) { return step_records::rmeBase(prc, pke, rme, type); }
    // The item grid's rows of a new RME, one per unit key, every cell as shown.
    static QList<QStringList> itemRows(const char* kind, const QList<qint64>& keys) {
        QList<QStringList> rows;
        int item = 0;
        for (qint64 k : keys) {
            QStringList row;
            for (int c = 0; c < 37; ++c) row << QString();
            row[0] = QString::number(++item);
            row[RmeStep::kKind] = QString::fromLatin1(kind);
            row[RmeStep::kKey] = QString::number(k);
            row[RmeStep::kQuantity] = item == 1 ? QString() : QStringLiteral("1");
            row[RmeStep::kProduct] = QStringLiteral("240001");
            row[RmeStep::kPartNumber] = QStringLiteral("PN-") + QString::number(k);
            row[RmeStep::kSerial] = QStringLiteral("SN-") + QString::number(k);
            row[RmeStep::kControlLabel] = QStringLiteral("CQ") + QString::number(k);
            rows << row;
        }
        return rows;
    }
    // A new RME as the screen prepares it, one item per unit key.
    static RmeStep newRme(const char* pke, const char* type, const char* kind, const QList<qint64>& keys) {
        RmeStep s = step_records::rmeNew(pke, type);
        s.obsEnvio = QStringLiteral("ENVIO D'AGUA");
        s.quantity = keys.size();
        int item = 0;
        for (const QStringList& row : itemRows(kind, keys)) s.items << rme::itemOf(row, ++item).value();
        return s;
    }
    // What a label of the screen shows for the record.
    static QString label(const RmeStep& s, const char* name) { return step::shown(s, *step::row(rmeLabels(), QString::fromLatin1(name))); }
    // The record as the screen takes it back from its controls, showing it except for `text` in
    // the control `name`, with the item grid's rows given.
    static step::Result<RmeStep> asTaken(const RmeStep& s, const QList<QStringList>& rows, const char* name = "", const QString& text = {}) {
        step::Result<RmeStep> t = rme::taken(
            [&](const QString& n) { return n == QLatin1String(name) ? text : step::shown(s, *step::row(rmeLabels(), n)); }, rows);
        if (t.ok()) {
            t->user = s.user;
            t->releasedWhenShown = s.releasedWhenShown;
            t->refusedWhenShown = s.refusedWhenShown;
        }
        return t;
    }
    // An existing RME opened at a step, with what the display showed.
    static RmeStep shown(const char* prc, const char* pke, qint64 rme, const char* type, const char* status) {
        return step_records::rmeShown(prc, pke, rme, type, status);
    }
    int rmes() { return count(V, QStringLiteral("VIZOR_RME")); }
    int rowsOf(qint64 rme) {
        return count(V, QStringLiteral("VIZOR_RME"), QStringLiteral("RME = %1").arg(rme)) +
               count(V, QStringLiteral("VIZOR_RME_RELDADOS"), QStringLiteral("RME = %1").arg(rme)) +
               count(V, QStringLiteral("VIZOR_RME_POSICAO"), QStringLiteral("RME = %1").arg(rme));
    }
};

// ---------------------------------------------------------------------------------------------
// Status rules and the decision table.

TEST_F(RmeWritersTest, StatusRulesGiveEachStepItsStatus) {
    struct Case {
        const char *prc, *pke, *state, *type, *sitRpp, *sitLdp, *rstr, *gar, *item, *want;
    };
    const Case cases[] = {
        {"97601", "206", "CONCLUIR", "10", "", "", "", "", "", "999"},
        {"97601", "206", "AT.ESPECIFICO", "10", "", "", "S", "S", "", "450"},
        {"97601", "206", "AT.ESPECIFICO", "10", "", "", "S", "", "", "310"},
        {"97601", "206", "AT.ESPECIFICO", "10", "", "", "", "S", "", "308"},
        {"97601", "206", "AT.ESPECIFICO", "11", "", "", "", "", "", ""},
        {"97601", "209", "AT.ESPECIFICO", "", "", "", "", "", "", "289"},
        {"97602", "213", "CONCLUIR", "06", "", "", "", "", "", "459"},
        {"97602", "213", "CONCLUIR", "1", "1", "", "", "", "OK", "454"},
        {"97602", "213", "CONCLUIR", "1", "1", "", "", "", "DIVERGENTE", ""},
        {"97602", "213", "CONCLUIR", "", "", "", "", "", "", ""},
        {"97602", "215", "CONCLUIR", "3", "", "", "", "", "", "497"},
        {"97602", "215", "CONCLUIR", "4", "", "", "", "", "", "499"},
        {"97603", "217", "CONCLUIR", "1", "", "", "", "", "", ""},
        {"97604", "221", "AT.ESPECIFICO", "6", "", "1", "", "", "", "104"},
        {"97604", "221", "AT.ESPECIFICO", "7", "", "1", "", "", "", ""},
        {"97605", "5953", "CONCLUIR", "29", "", "", "", "", "", "451"},
        {"97605", "5953", "AT.ESTOQUE", "29", "", "", "", "", "", ""},
        {"97605", "5954", "ENCERRAR", "6", "", "", "", "", "", "999"},
        {"97605", "5956", "AT.ESPECIFICO", "27", "", "", "", "", "", "289"},
        {"97606", "225", "AT.ESPECIFICO", "27", "", "", "", "", "", "201"},
        {"97606", "225", "CONCLUIR", "27", "", "", "", "", "", "999"},
        {"97607", "225", "CONCLUIR", "27", "", "", "", "", "", ""},
        {"97699", "9421", "ESTORNAR", "27", "", "", "", "", "", "431"},
        {"97699", "218", "CONCLUIR", "1", "", "", "", "", "", ""},
        {"97902", "5310", "CONCLUIR", "27", "", "", "", "", "", ""},
    };
    // The step's facts as the screen shows them, read into the rules' input.
    for (const Case& c : cases) {
        RmeStep s = base(c.prc, c.pke, "1", c.type);
        s.state = rme::stateNamed(QString::fromLatin1(c.state));
        ASSERT_TRUE(rme::take(s, QStringLiteral("LBLSIT_RPP"), QString::fromLatin1(c.sitRpp)).ok());
        ASSERT_TRUE(rme::take(s, QStringLiteral("LBLSIT_LDP"), QString::fromLatin1(c.sitLdp)).ok());
        s.rstrRi = QString::fromLatin1(c.rstr);
        s.gar = QString::fromLatin1(c.gar);
        s.sitItem = QString::fromLatin1(c.item);
        const std::optional<qint64> want = *c.want ? std::optional<qint64>(QByteArray(c.want).toLongLong()) : std::nullopt;
        EXPECT_EQ(rme::statusFor(rme::StatusInput::of(s)), want) << c.prc << ' ' << c.pke << ' ' << c.state << " type " << c.type;
    }
    // No rule keeps the previous phase's status.
    RmeStep s = base("97601", "206", "1", "11");
    s.spkNew = 999;
    s.state = rme::State::AtEspecifico;
    EXPECT_FALSE(rme::ATUALIZAR_STATUS_VANTORIS(s));
    EXPECT_EQ(s.spkNew, 999);
}

TEST_F(RmeWritersTest, TheDecisionTableChoosesTheWritersByDepartmentStepAndType) {
    using enum rme::Op;
    struct Case {
        const char *prc, *pke, *type, *recusa;
        QList<rme::Op> want;
    };
    const QList<Case> cases = {
        {"97601", "209", "5", "", {Posicao, Imprimir}},
        {"97601", "206", "9", "", {Posicao}},
        {"97602", "213", "1", "", {}},
        {"97604", "221", "7", "", {EstoqueCentral, Posicao, Lfrelestqvda}},
        {"97604", "221", "6", "", {EstoqueCentral, Lfrelestqvda}},
        {"97604", "221", "5", "", {EstoqueCentral}},
        {"97604", "219", "6", "", {}},
        {"97605", "5954", "6", "", {Encerrar, VeldoDetalhe, AtEstoque, Lfrelestqvda, Imprimir}},
        {"97605", "5952", "2", "", {Encerrar, VeldoDetalhe, Imprimir}},
        {"97605", "5955", "32", "", {LfrelestqvdaOs, Imprimir}},
        {"97605", "5956", "27", "", {Posicao, Imprimir}},
        {"97605", "5950", "1", "", {Imprimir}},
        {"97605", "5950", "6", "", {AtEstoque, Lfrelestqvda, Imprimir}},
        {"97606", "227", "10", "", {Posicao, Imprimir}},
        {"97606", "225", "2", "", {Posicao}},
        {"97607", "1541", "1", "", {}},
        {"97699", "218", "1", "REENVIAR - ESTA OK", {Abortar}},
        {"97699", "218", "2", "REENVIAR - ESTA OK", {}},
        {"97699", "217", "04", "RECEBER NÃO CONFORME", {EstornarRemessa}},
        {"97699", "217", "1", "RECEBER NÃO CONFORME", {}},
        {"97699", "206", "1", "", {Posicao, Disponivel}},
        {"97699", "206", "06", "", {Lfrelestqvda, LfrelestqvdaOs}},
        {"97902", "206", "7", "", {Posicao, Disponivel, Lfrelestqvda}},
        {"97699", "206", "", "", {}},
    };
    for (const Case& c : cases) {
        RmeStep s = base(c.prc, c.pke, "1", c.type);
        s.recusa = QString::fromUtf8(c.recusa);
        EXPECT_EQ(rme::releaseWriters(s.prc, s.stepCode(), s.tipoRme, s.refusalHandling()), c.want) << c.prc << ' ' << c.pke << " type " << c.type;
    }
}

// ---------------------------------------------------------------------------------------------
// New RMEs.

TEST_F(RmeWritersTest, ANewRmeOfServiceOrderUnitsWritesHeaderItemsStageAndPositions) {
    RmeStep s = newRme("5956", "27", "OS", {270001, 270002});
    s.spkNew = 144;   // an earlier action's status never reaches this one
    const step::Result<bool> o = rme::LIBERAR(s);
    ASSERT_TRUE(o.ok()) << why(o).toStdString();
    EXPECT_TRUE(o.ok() && o.value());
    const qint64 rme = s.rme.value_or(0);
    ASSERT_GT(rme, 0);
    EXPECT_EQ(s.spkNew, 289);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, OBSERVACAO, CUS, DT_EM = CURDATE(), SPK, SIT_REG)"
                               " FROM VIZOR_RME WHERE RME = %1").arg(rme)),
              QStringLiteral("27|51|1|2|2|ENVIO D'AGUA|1|1|289|E"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', ITEM, CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SPK,"
                               " IFNULL(SIT_ITEM, 'null'), IFNULL(QTD_VOL, 'null')) ORDER BY ITEM SEPARATOR ' ') FROM VIZOR_RME_RELDADOS WHERE RME = %1")
                    .arg(rme)),
              QStringLiteral("1:OS:270001:1:240001:PN-270001:CQ270001:SN-270001:289:null:null 2:OS:270002:1:240001:PN-270002:CQ270002:SN-270002:289:null:null"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP = CURDATE(), OBS_EVP, SPK,"
                               " IFNULL(DT_LDP, 'null')) FROM VIZOR_RME_POSICAO WHERE RME = %1").arg(rme)),
              QStringLiteral("2|1|10|4|230041|1|1|ENVIO D'AGUA|289|null"));
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270001), QStringLiteral("289"));
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270002), QStringLiteral("289"));
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270003), QStringLiteral("431"));
    // The next RME gets its own number and numbers its items from 1 again.
    RmeStep next = newRme("5956", "27", "OS", {270003});
    ASSERT_TRUE(rme::LIBERAR(next).ok());
    EXPECT_GT(next.rme.value_or(0), rme);
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(ITEM) FROM VIZOR_RME_RELDADOS WHERE RME = ") + label(next, "LBLRME")), QStringLiteral("1"));
    // A unit no longer at the status it was listed at rolls the whole release back, naming it.
    const int before = rmes();
    RmeStep again = newRme("5956", "27", "OS", {270004, 270001});
    const step::Result<bool> refused = rme::LIBERAR(again);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.moved());
    EXPECT_TRUE(why(refused).contains(QStringLiteral("OS 270001"))) << why(refused).toStdString();
    EXPECT_EQ(label(again, "LBLRME"), QStringLiteral("Novo"));
    EXPECT_EQ(rmes(), before);
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270004), QStringLiteral("431"));
}

// The statements of a release do not grow with its units: an RME of 40 units sends as many as
// one of a single unit, every unit moved and every item in grid order. A unit named twice is
// refused at its second item, as its first one moved it.
TEST_F(RmeWritersTest, ANewRmeSendsAsManyStatementsWhateverItsUnits) {
    constexpr qint64 kFirst = 2790000;
    sql(V, QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SIT_OS, SPK, SIT_REG) SELECT %1 + seq, 9, 431, 'E' FROM seq_1_to_41").arg(kFirst));
    auto statementsOf = [](RmeStep s) {
        const quint64 before = db::statementCount();
        const step::Result<bool> o = rme::LIBERAR(s);
        EXPECT_TRUE(o.ok()) << why(o).toStdString();
        return std::pair{db::statementCount() - before, label(s, "LBLRME")};
    };
    QList<qint64> many;
    for (int i = 1; i <= 40; ++i) many << kFirst + i;
    const auto [one, first] = statementsOf(newRme("5956", "27", "OS", {kFirst + 41}));
    const auto [forty, rme] = statementsOf(newRme("5956", "27", "OS", many));
    EXPECT_EQ(forty, one);
    QStringList items;
    for (int i = 1; i <= 40; ++i) items << QStringLiteral("%1:%2").arg(i).arg(kFirst + i);
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(ITEM, ':', NR_CTRL ORDER BY ID) FROM VIZOR_RME_RELDADOS WHERE RME = ") + rme), items.join(QLatin1Char(',')));
    EXPECT_EQ(count(V, QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS BETWEEN %1 AND %2 AND SPK = 289").arg(kFirst + 1).arg(kFirst + 41)), 41);

    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 431 WHERE NR_OS BETWEEN %1 AND %2").arg(kFirst + 1).arg(kFirst + 3));
    const int before = rmes();
    RmeStep twice = newRme("5956", "27", "OS", {kFirst + 1, kFirst + 2, kFirst + 1, kFirst + 3});
    const step::Result<bool> o = rme::LIBERAR(twice);
    EXPECT_FALSE(o.ok());
    EXPECT_TRUE(why(o).contains(QStringLiteral("OS %1").arg(kFirst + 1))) << why(o).toStdString();
    EXPECT_EQ(rmes(), before);
    EXPECT_EQ(count(V, QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS BETWEEN %1 AND %2 AND SPK = 431").arg(kFirst + 1).arg(kFirst + 3)), 3);
}

TEST_F(RmeWritersTest, ANewRmeOfStockUnitsClosesTheirInspectionAndMovesTheirBook) {
    struct Case {
        const char *pke, *type;
        QList<qint64> units;
        const char *inspection, *book, *links, *header;
    };
    const Case cases[] = {
        // Audited stock straight to stock, and through packaging: inspection closed, book at the send's status.
        {"5954", "6", {270011, 270012}, "999", "144", "none", "144"},
        {"5952", "6", {270013}, "999", "451", "none", "451"},
        // Stock linked to orders: the links move, the inspection and the book stay.
        {"5955", "32", {270015, 270016}, "none", "442", "289", "289"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pke);
        RmeStep s = newRme(c.pke, c.type, "IDPROD", c.units);
        const step::Result<bool> o = rme::LIBERAR(s);
        ASSERT_TRUE(o.ok()) << why(o).toStdString();
        const qint64 first = c.units.first();
        EXPECT_EQ(spk("MORVAN_ARQUIVO_VELDO_DETALHE", "IDPROD", first), QString::fromLatin1(c.inspection));
        EXPECT_EQ(spk("FISCAL_LFRELESTQVDA", "IDPROD", first), QString::fromLatin1(c.book));
        EXPECT_EQ(spk("fiscal_lfrelestqvda_os", "IDPROD", first), QString::fromLatin1(c.links));
        EXPECT_EQ(spk("VIZOR_RME", "RME", s.rme.value_or(0)), QString::fromLatin1(c.header));
        EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT CTRL) FROM VIZOR_RME_RELDADOS WHERE RME = ") + label(s, "LBLRME")), QStringLiteral("IDPROD"));
        // Every unit of the RME, each from its own item.
        for (qint64 k : c.units)
            EXPECT_EQ(spk(*c.inspection == 'n' ? "fiscal_lfrelestqvda_os" : "MORVAN_ARQUIVO_VELDO_DETALHE", "IDPROD", k),
                      QString::fromLatin1(*c.inspection == 'n' ? c.links : c.inspection))
                << k;
    }
    // An audited unit sent already is refused on the next RME; nothing of that RME stays.
    const int before = rmes();
    RmeStep s = newRme("5954", "6", "IDPROD", {270014, 270011});
    const step::Result<bool> o = rme::LIBERAR(s);
    EXPECT_FALSE(o.ok());
    EXPECT_TRUE(why(o).contains(QStringLiteral("IDPROD 270011"))) << why(o).toStdString();
    EXPECT_EQ(rmes(), before);
    EXPECT_EQ(spk("MORVAN_ARQUIVO_VELDO_DETALHE", "IDPROD", 270014), QStringLiteral("441"));
}

TEST_F(RmeWritersTest, AnOrderOnAnRmeIsNeverTakenForAStockUnit) {
    // A stock unit whose key is an order's number: a type 6 RME of that order leaves it alone.
    sql(V, QStringLiteral("INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, SPK, SIT_REG) VALUES (270001, 441, 'E')"));
    RmeStep s = newRme("5956", "6", "OS", {270001});
    const step::Result<bool> o = rme::LIBERAR(s);
    ASSERT_TRUE(o.ok()) << why(o).toStdString();
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270001), QStringLiteral("289"));
    EXPECT_EQ(spk("FISCAL_LFRELESTQVDA", "IDPROD", 270001), QStringLiteral("441"));
    // Received under quality control: the same.
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 439 WHERE RME = ") + label(s, "LBLRME"));
    RmeStep r = shown("97605", "5950", s.rme.value_or(0), "6", "439");
    ASSERT_TRUE(rme::LIBERAR(r).ok());
    EXPECT_EQ(spk("FISCAL_LFRELESTQVDA", "IDPROD", 270001), QStringLiteral("441"));
}

// ---------------------------------------------------------------------------------------------
// Existing RMEs.

TEST_F(RmeWritersTest, ReceivingAnRmeRecordsItsReleaseStageAndStatusWithoutNewItems) {
    RmeStep s = shown("97605", "5950", 270101, "2", "439");
    s.sitLdp = 1;
    s.obsLdp = QStringLiteral("RECEBIDO");
    for (qint64 unit : {270008, 270009}) {
        RmeStep::Item i;
        i.kind = rme::UnitKind::Os;
        i.key = unit;
        s.items << i;
    }
    const step::Result<bool> o = rme::LIBERAR(s);
    ASSERT_TRUE(o.ok()) << why(o).toStdString();
    EXPECT_TRUE(o.ok() && o.value());
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270101), QStringLiteral("451"));
    EXPECT_EQ(spk("VIZOR_RME_RELDADOS", "RME", 270101), QStringLiteral("451,451"));
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME_RELDADOS"), QStringLiteral("RME = 270101")), 2);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', CF_LDP, DT_LDP = CURDATE(), OBS_LDP, SIT_LDP, SPK, OBS_EVP) FROM VIZOR_RME_POSICAO WHERE RME = 270101")),
              QStringLiteral("1|1|RECEBIDO|1|451|REPARO CONCLUIDO"));
    // A second workstation that opened the same RME at 439 releases nothing.
    RmeStep late = shown("97605", "5950", 270101, "2", "439");
    const step::Result<bool> o2 = rme::LIBERAR(late);
    EXPECT_FALSE(o2.ok());
    EXPECT_TRUE(o2.moved());
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270101), QStringLiteral("451"));

    // Stock units received: the closing part puts their book at the receipt's status.
    RmeStep stock = shown("97605", "5950", 270102, "6", "439");
    ASSERT_TRUE(rme::LIBERAR(stock).ok());
    EXPECT_EQ(spk("FISCAL_LFRELESTQVDA", "IDPROD", 270020), QStringLiteral("451"));
}

TEST_F(RmeWritersTest, ProductionControlReceivesAnRmeAndSendsUnitsItListed) {
    // Step 206 at 350: the header closes (999), the units take the type's status (9: 301).
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 350, IDtRME = 9 WHERE RME = 270101"));
    RmeStep s = shown("97601", "206", 270101, "9", "350");
    s.sitLdp = 1;
    const step::Result<bool> o = rme::LIBERAR(s);
    ASSERT_TRUE(o.ok()) << why(o).toStdString();
    EXPECT_FALSE(!o.ok() || o.value());
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270101), QStringLiteral("999"));
    EXPECT_EQ(spk("VIZOR_RME_RELDADOS", "RME", 270101), QStringLiteral("999,999"));
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270008), QStringLiteral("301"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', SIT_LDP, SPK) FROM VIZOR_RME_POSICAO WHERE RME = 270101")), QStringLiteral("1|999"));
    // Step 209 of type 5: a new RME of units listed at 330, printed.
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 330 WHERE NR_OS IN (270003, 270004)"));
    RmeStep lab = newRme("209", "5", "OS", {270003, 270004});
    lab.prc = rme::Dept::Producao;
    const step::Result<bool> sent = rme::LIBERAR(lab);
    ASSERT_TRUE(sent.ok()) << why(sent).toStdString();
    EXPECT_TRUE(sent.ok() && sent.value());
    EXPECT_EQ(spk("VIZOR_RME", "RME", lab.rme.value_or(0)), QStringLiteral("289"));
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270003), QStringLiteral("289"));
    // A unit at another status is not taken by a step that lists at 330.
    RmeStep other = newRme("209", "5", "OS", {270001});
    other.prc = rme::Dept::Producao;
    EXPECT_FALSE(rme::LIBERAR(other).ok());
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270001), QStringLiteral("431"));
}

TEST_F(RmeWritersTest, StockReleasesEnterCentralStockOnceWithTheirOwnKey) {
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 144 WHERE RME IN (270102, 270101)"));
    const QDate working = ui::ScriptedUi::today().addDays(-3);   // the entry is dated the working date
    signIn(1, working);
    RmeStep s = shown("97604", "221", 270102, "6", "144");
    s.sitLdp = 1;
    s.partyKind = 4;
    s.party = 240001;
    s.partyClass = 1;   // the party's class stays the party's
    const step::Result<bool> o = rme::LIBERAR(s);
    ASSERT_TRUE(o.ok()) << why(o).toStdString();
    EXPECT_FALSE(!o.ok() || o.value());
    const QString entry = q(QStringLiteral("SELECT IDestq FROM ESTOQUE_CENTRAL WHERE CTRL = 'RME' AND NR_CTRL = 270102"));
    ASSERT_FALSE(entry.isEmpty());
    EXPECT_EQ(label(s, "LBLIDEstq"), entry);
    EXPECT_EQ(s.partyClass, 1);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', cMIOE, IFNULL(NR_FISCAL, 'null'), TE, IDtRS, cRS, IFNULL(cMZ, 'null'), CUS, SPK, SIT_REG, DT_EM)"
                               " FROM ESTOQUE_CENTRAL WHERE IDestq = ") + entry),
              QStringLiteral("7|null|1|4|240001|null|1|104|E|") + working.toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', IDestq, IFNULL(RMR, 'null'), RME) FROM estoque_central_entrada WHERE RME = 270102")),
              entry + QStringLiteral("|null|270102"));
    EXPECT_EQ(spk("FISCAL_LFRELESTQVDA", "IDPROD", 270020), QStringLiteral("104"));
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270102), QStringLiteral("104"));

    // Type 7 has no status rule: the entry keeps a null status, the RME and its orders keep theirs.
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET IDtRME = 7 WHERE RME = 270101"));
    RmeStep seven = shown("97604", "221", 270101, "7", "144");
    seven.sitLdp = 1;
    ASSERT_TRUE(rme::LIBERAR(seven).ok());
    EXPECT_EQ(spk("ESTOQUE_CENTRAL", "NR_CTRL", 270101), QStringLiteral("null"));
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270101), QStringLiteral("144"));
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270008), QStringLiteral("439"));
    // The same RME released again enters no second time.
    RmeStep twice = shown("97604", "221", 270101, "7", "144");
    const step::Result<bool> o2 = rme::LIBERAR(twice);
    EXPECT_FALSE(o2.ok());
    EXPECT_TRUE(why(o2).contains(QStringLiteral("JÁ DEU ENTRADA"))) << why(o2).toStdString();
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CENTRAL"), QStringLiteral("NR_CTRL = 270101")), 1);
}

TEST_F(RmeWritersTest, OtherOpenersAbandonTheRmeOrReverseItsRemittance) {
    // Type 1 outside the abandoning steps: the units' dispatch flags by step and passage position.
    struct Flags {
        const char* pke;
        std::optional<rme::Passage> position;
        const char* want;
    };
    using P = rme::Passage;
    for (const Flags& f : {Flags{"212", P::NotConforming, "S-"}, Flags{"212", P::Released, "FE"}, Flags{"213", P::ToRelease, "FF"},
                           Flags{"213", P::Released, "S-"}, Flags{"214", std::nullopt, "SR"}}) {
        sql(V, QStringLiteral("UPDATE OS_DISPONIVEL SET SRE = 'S', SEXP = NULL WHERE NR_OS = 270007"));
        RmeStep d = shown("97699", f.pke, 270112, "1", "289");
        if (f.position) d.sitRpp = qint64(*f.position);
        ASSERT_TRUE(rme::LIBERAR(d).ok()) << f.pke;
        EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SRE, IFNULL(SEXP, '-')) FROM OS_DISPONIVEL WHERE NR_OS = 270007")), QString::fromLatin1(f.want))
            << f.pke << ' ' << (f.position ? int(*f.position) : 0);
    }
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270007), QStringLiteral("451"));   // no status rule for type 1 here

    // "REENVIAR - ESTA OK" on an RME of type 1: its units back at 360 in every table, header and
    // items deleted after its own rows were written; the stage row stays.
    RmeStep s = shown("97699", "218", 270112, "1", "289");
    s.recusa = QStringLiteral("REENVIAR - ESTA OK");
    s.obsRncp = QStringLiteral("VOLTA AO ENVIO");
    ASSERT_TRUE(rme::LIBERAR(s).ok());
    for (const char* t : {"OS", "OS_ARQUIVO_POSICAO", "OS_ARQUIVO_SERVICO", "OS_DISPONIVEL"}) EXPECT_EQ(spk(t, "NR_OS", 270007), QStringLiteral("360")) << t;
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SRE, RME) FROM OS_DISPONIVEL WHERE NR_OS = 270007")), QStringLiteral("S0"));
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME"), QStringLiteral("RME = 270112")), 0);
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME_RELDADOS"), QStringLiteral("RME = 270112")), 0);
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME_POSICAO"), QStringLiteral("RME = 270112")), 1);

    // "RECEBER NÃO CONFORME" on type 4: the remittance the RME carries is undone with it.
    RmeStep r = shown("97699", "217", 270121, "4", "289");
    r.recusa = QStringLiteral("RECEBER NÃO CONFORME");
    ASSERT_TRUE(rme::LIBERAR(r).ok());
    EXPECT_EQ(count(V, QStringLiteral("OS_CTRLEPF_RMT"), QStringLiteral("NR_RMT = 270201")), 0);
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME"), QStringLiteral("RME = 270121")), 0);
    EXPECT_EQ(spk("OS_CTRLEPF", "NR_CTRLEPF", 270301), QStringLiteral("382"));

    // Abandoning from the button: another type changes no unit; a new RME has nothing to abandon.
    RmeStep a = shown("97605", "5950", 270111, "27", "289");
    ASSERT_TRUE(rme::ABORTAR(a).ok());
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME"), QStringLiteral("RME = 270111")), 0);
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270005), QStringLiteral("289"));
    const int before = rmes();
    RmeStep fresh = newRme("5956", "27", "OS", {270001});
    ASSERT_TRUE(rme::ABORTAR(fresh).ok());
    EXPECT_EQ(rmes(), before);

    // An RME another workstation moved since it was shown is not abandoned.
    RmeStep late = shown("97605", "5950", 270113, "6", "288");
    const step::Result<> o = rme::ABORTAR(late);
    EXPECT_FALSE(o.ok());
    EXPECT_TRUE(o.moved());
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME"), QStringLiteral("RME = 270113")), 1);
}

TEST_F(RmeWritersTest, ARefusalRecordsItsStageOnceAndKeepsTheStatuses) {
    RmeStep s = shown("97605", "5950", 270103, "2", "439");
    s.sitLdp = 2;
    s.motivoRecusa = 1;
    s.sitRncp = 2;
    s.obsRncp = QStringLiteral("TAMPA AMASSADA");
    s.spkNew = 999;
    const step::Result<> o = rme::RECUSAR(s);
    ASSERT_TRUE(o.ok()) << why(o).toStdString();
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', CF_RNCP, DT_RNCP = CURDATE(), HR_RNCP IS NOT NULL, OBS_RNCP, SIT_RNCP, sRNCP, SPK)"
                               " FROM VIZOR_RME_POSICAO WHERE RME = 270103")),
              QStringLiteral("1|1|1|TAMPA AMASSADA|2|1|439"));
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270103), QStringLiteral("439"));
    EXPECT_EQ(spk("VIZOR_RME_RELDADOS", "RME", 270103), QStringLiteral("439"));
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270010), QStringLiteral("439"));
    // A second refusal finds it refused.
    RmeStep again = s;
    again.obsRncp = QStringLiteral("OUTRA");
    const step::Result<> twice = rme::RECUSAR(again);
    EXPECT_FALSE(twice.ok());
    EXPECT_TRUE(why(twice).contains(QStringLiteral("O RME 270103 JÁ FOI RECUSADO"))) << why(twice).toStdString();
    EXPECT_EQ(q(QStringLiteral("SELECT OBS_RNCP FROM VIZOR_RME_POSICAO WHERE RME = 270103")), QStringLiteral("TAMPA AMASSADA"));
    // Without a reason nothing is written.
    RmeStep none = shown("97605", "5950", 270101, "2", "439");
    EXPECT_FALSE(rme::RECUSAR(none).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT IFNULL(DT_RNCP, 'null') FROM VIZOR_RME_POSICAO WHERE RME = 270101")), QStringLiteral("null"));
}

TEST_F(RmeWritersTest, AReversalAnnulsTheRmeLogsItAndGivesItsOrdersTheirStatusBack) {
    RmeStep s = shown("97699", "9421", 270111, "27", "289");
    s.motivoEstorno = 2;
    s.justificativa = QStringLiteral("UNIDADES TROCADAS");
    ASSERT_TRUE(rme::ESTORNAR(s).ok());
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270005), QStringLiteral("431"));
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270006), QStringLiteral("431"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_REG, SPK) FROM VIZOR_RME WHERE RME = 270111")), QStringLiteral("X900"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SIT_REG, SPK)) FROM VIZOR_RME_RELDADOS WHERE RME = 270111")), QStringLiteral("X900,X900"));
    const QString reg = q(QStringLiteral("SELECT NR_REGEST FROM SIS_REG_ESTORNO WHERE CTRL = 'RME' AND NR_CTRL = 270111"));
    ASSERT_FALSE(reg.isEmpty());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', PKE, CES, JUSTIFICATIVA, CUS) FROM SIS_REG_ESTORNO WHERE NR_REGEST = ") + reg),
              QStringLiteral("9421|2|UNIDADES TROCADAS|1"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(CAMPO, ':', INFORMACAO) ORDER BY INFORMACAO) FROM SIS_REG_ESTORNO_DETALHE WHERE NR_REGEST = ") + reg),
              QStringLiteral("OS:270005,OS:270006"));
    // Reversed once: a second reversal finds it annulled.
    EXPECT_FALSE(rme::ESTORNAR(s).ok());
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("NR_CTRL = 270111")), 1);

    // Service orders on a type without a reversal status: refused, nothing written.
    RmeStep one = shown("97699", "9421", 270112, "1", "289");
    const step::Result<> o = rme::ESTORNAR(one);
    EXPECT_FALSE(o.ok());
    EXPECT_TRUE(why(o).contains(QStringLiteral("NÃO TEM STATUS DE ESTORNO"))) << why(o).toStdString();
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_REG, SPK) FROM VIZOR_RME WHERE RME = 270112")), QStringLiteral("E289"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("NR_CTRL = 270112")), 0);
    // Stock units only: reversed, their rows left as they are.
    RmeStep stock = shown("97699", "9421", 270113, "6", "451");
    ASSERT_TRUE(rme::ESTORNAR(stock).ok());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_REG, SPK) FROM VIZOR_RME WHERE RME = 270113")), QStringLiteral("X900"));
    EXPECT_EQ(spk("FISCAL_LFRELESTQVDA", "IDPROD", 270019), QStringLiteral("451"));
}

// ---------------------------------------------------------------------------------------------
// Bad input, failures, statuses no rule gives.

TEST_F(RmeWritersTest, BadInputNeverReachesAStatement) {
    // The screen's texts, taken back into the step: one that is no number, or a number no key
    // or column holds, is refused naming its field before any statement.
    struct Case {
        const char* what;
        const char* control;
        QString text;
        const char* field;
    };
    const QList<Case> cases = {
        {"number with letters", "LBLRME", QStringLiteral("27010A"), "RME"},
        {"empty number", "LBLRME", QString(), "RME"},
        {"number beyond 32 bits", "LBLRME", QStringLiteral("99999999999"), "RME"},
        {"note too long", "TXTOBS_LDP", QString(256, QLatin1Char('A')), "OBSERVAÇÃO DO DESTINATARIO"},
        {"position not a number", "LBLSIT_LDP", QStringLiteral("OK"), "POSIÇÃO"},
    };
    db::statementCount();
    for (const Case& c : cases) {
        RmeStep s = shown("97605", "5950", 270101, "2", "439");
        s.sitLdp = 1;
        const quint64 before = db::statementCount();
        step::Result<RmeStep> t = asTaken(s, {}, c.control, c.text);
        const step::Result<bool> o = t.refused() ? t.refusedAs<bool>() : rme::LIBERAR(t.value());
        EXPECT_FALSE(o.ok()) << c.what;
        EXPECT_TRUE(why(o).contains(QString::fromUtf8(c.field))) << c.what << ": " << why(o).toStdString();
        EXPECT_EQ(db::statementCount(), before) << c.what;
    }
    // New RMEs: a type, a route, a unit key, a quantity or a product that is no number.
    struct Spoil {
        const char* control;
        const char* text;
        int row = -1, cell = -1;
    };
    for (const Spoil& spoil : {Spoil{"LBLIDtRME", "2X"}, Spoil{"LBLcSetor", "BANCADA"}, Spoil{"", "27O001", 0, RmeStep::kKey},
                               Spoil{"", "-1", 0, RmeStep::kQuantity}, Spoil{"", "NB-240", 1, RmeStep::kProduct}}) {
        SCOPED_TRACE(spoil.text);
        const int before = rmes();
        const RmeStep s = newRme("5956", "27", "OS", {270001, 270002});
        QList<QStringList> rows = itemRows("OS", {270001, 270002});
        if (spoil.row >= 0) rows[spoil.row][spoil.cell] = QString::fromLatin1(spoil.text);
        const quint64 statements = db::statementCount();
        step::Result<RmeStep> t = asTaken(s, rows, spoil.control, QString::fromLatin1(spoil.text));
        EXPECT_FALSE(t.refused() ? false : rme::LIBERAR(t.value()).ok());
        EXPECT_EQ(db::statementCount(), statements);
        EXPECT_EQ(rmes(), before);
        EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270001), QStringLiteral("431"));
    }
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270101), QStringLiteral("439"));
}

// The failure the release runs into (or its refusal), as its text; empty when it ran through.
QString failureOf(RmeStep& s) {
    try {
        const step::Result<bool> released = rme::LIBERAR(s);
        if (released.refused()) return released.refusal().text;
    } catch (const std::exception& e) {
        db::rollbackAll();
        db::resetConnections();
        return QString::fromStdString(e.what());
    }
    return QString();
}

TEST_F(RmeWritersTest, AWriterThatFailsLeavesNoRowOfTheRelease) {
    QSqlDatabase admin = TestDatabase::admin();
    QSqlQuery t(admin);
    ASSERT_TRUE(t.exec(QStringLiteral("CREATE TRIGGER %1.rme_fails BEFORE UPDATE ON %1.OS_ARQUIVO_POSICAO FOR EACH ROW"
                                      " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha provocada'")
                           .arg(dbName(V))));
    const int before = rmes();
    const int stages = count(V, QStringLiteral("VIZOR_RME_POSICAO"));
    RmeStep s = newRme("5956", "27", "OS", {270001, 270002});
    EXPECT_TRUE(failureOf(s).contains(QStringLiteral("falha provocada")));
    EXPECT_EQ(rmes(), before);
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME_POSICAO")), stages);
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME_RELDADOS"), QStringLiteral("NR_CTRL = 270001")), 0);
    // An existing RME: its header keeps its status.
    RmeStep r = shown("97605", "5950", 270101, "2", "439");
    r.sitLdp = 1;
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET IDtRME = 6 WHERE RME = 270101"));
    t.exec(QStringLiteral("DROP TRIGGER %1.rme_fails").arg(dbName(V)));
    ASSERT_TRUE(t.exec(QStringLiteral("CREATE TRIGGER %1.rme_fails BEFORE UPDATE ON %1.FISCAL_LFRELESTQVDA FOR EACH ROW"
                                      " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha provocada'")
                           .arg(dbName(V))));
    sql(V, QStringLiteral("UPDATE VIZOR_RME_RELDADOS SET CTRL = 'IDPROD', NR_CTRL = 270020 WHERE RME = 270101"));
    r.tipoRme = 6;
    EXPECT_TRUE(failureOf(r).contains(QStringLiteral("falha provocada")));
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270101), QStringLiteral("439"));
    EXPECT_EQ(q(QStringLiteral("SELECT IFNULL(DT_LDP, 'null') FROM VIZOR_RME_POSICAO WHERE RME = 270101")), QStringLiteral("null"));
}

TEST_F(RmeWritersTest, AStepNoRuleGivesAStatusLeavesEveryStatusAsItIs) {
    // Expedition releases with an earlier action's status in the label: the stage, no status.
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 500 WHERE RME = 270101"));
    RmeStep s = shown("97603", "219", 270101, "2", "500");
    s.spkNew = 999;
    ASSERT_TRUE(rme::LIBERAR(s).ok());
    EXPECT_EQ(spk("VIZOR_RME", "RME", 270101), QStringLiteral("500"));
    EXPECT_EQ(spk("VIZOR_RME_RELDADOS", "RME", 270101), QStringLiteral("439,439"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', DT_LDP = CURDATE(), SPK) FROM VIZOR_RME_POSICAO WHERE RME = 270101")), QStringLiteral("1|439"));
    // Another opener, type 7: positions and stock book keep their status, never null.
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET IDtRME = 7 WHERE RME = 270103"));
    RmeStep seven = shown("97699", "206", 270103, "7", "439");
    seven.spkNew = 999;
    ASSERT_TRUE(rme::LIBERAR(seven).ok());
    EXPECT_EQ(spk("OS_ARQUIVO_POSICAO", "NR_OS", 270010), QStringLiteral("439"));
    EXPECT_FALSE(seven.spkNew);
}

TEST_F(RmeWritersTest, TheNextItemOfAnRmeIsCountedByItsNumber) {
    db::ConnectionScope c(V);
    EXPECT_EQ(PROXIMO_ITEM(QStringLiteral("RME"), 270101, 0), 3);
    EXPECT_EQ(PROXIMO_ITEM(QStringLiteral("RME"), 279999, 0), 1);
}

// ---------------------------------------------------------------------------------------------
// Two workstations at once.

template <class Action>
void race(Action action, std::atomic<int>& done, std::atomic<int>& refused) {
    std::atomic<int> ready{0};
    std::atomic<int> turn{0};
    auto station = [&] {
        const int me = turn++;
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            (action(me).ok() ? done : refused)++;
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

TEST_F(RmeWritersTest, TwoWorkstationsCreateDistinctRmesAndTakeEachUnitOnce) {
    // Different units at once: two numbers, each with its items 1 to n.
    {
        std::atomic<int> done{0}, refused{0};
        QStringList numbers[2];
        race([&](int me) {
            RmeStep s = me == 0 ? newRme("5956", "27", "OS", {270001, 270002}) : newRme("5956", "27", "OS", {270003, 270004});
            const step::Result<bool> o = rme::LIBERAR(s);
            numbers[me] << label(s, "LBLRME");
            return o;
        }, done, refused);
        ASSERT_EQ(done.load(), 2);
        EXPECT_NE(numbers[0], numbers[1]);
        for (const QStringList& n : numbers)
            EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(ITEM ORDER BY ITEM) FROM VIZOR_RME_RELDADOS WHERE RME = ") + n.first()), QStringLiteral("1,2"));
    }
    // One audited unit on two RMEs at once: one wins, the other leaves nothing.
    {
        const int before = rmes();
        std::atomic<int> done{0}, refused{0};
        race([](int) {
            RmeStep s = newRme("5954", "6", "IDPROD", {270012});
            return rme::LIBERAR(s);
        }, done, refused);
        EXPECT_EQ(done.load(), 1);
        EXPECT_EQ(refused.load(), 1);
        EXPECT_EQ(rmes(), before + 1);
        EXPECT_EQ(count(V, QStringLiteral("VIZOR_RME_RELDADOS"), QStringLiteral("NR_CTRL = 270012 AND CTRL = 'IDPROD'")), 1);
    }
    // One RME released on two workstations: one stage.
    {
        std::atomic<int> done{0}, refused{0};
        race([](int me) {
            RmeStep s = shown("97605", "5950", 270101, "2", "439");
            s.sitLdp = 1;
            s.obsLdp = QStringLiteral("ESTACAO ") + QString::number(me);
            return rme::LIBERAR(s);
        }, done, refused);
        EXPECT_EQ(done.load(), 1);
        EXPECT_EQ(refused.load(), 1);
        EXPECT_EQ(spk("VIZOR_RME", "RME", 270101), QStringLiteral("451"));
    }
}

// One RME received at one workstation and refused at another, both shown it unmoved: one
// decision stays, the other workstation is told the RME moved and writes nothing.
TEST_F(RmeWritersTest, AnRmeReleasedAtOneWorkstationAndRefusedAtAnotherKeepsOneDecision) {
    auto reset = [this] {
        sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 439 WHERE RME = 270103"));
        sql(V, QStringLiteral("UPDATE VIZOR_RME_RELDADOS SET SPK = 439 WHERE RME = 270103"));
        sql(V, QStringLiteral("UPDATE VIZOR_RME_POSICAO SET SPK = 439, CF_LDP = NULL, DT_LDP = NULL, HR_LDP = NULL, OBS_LDP = NULL, SIT_LDP = NULL,"
                              " CF_RNCP = NULL, DT_RNCP = NULL, HR_RNCP = NULL, OBS_RNCP = NULL, SIT_RNCP = NULL, sRNCP = NULL WHERE RME = 270103"));
    };
    auto release = [] {
        RmeStep s = shown("97605", "5950", 270103, "2", "439");
        s.sitLdp = 1;
        s.obsLdp = QStringLiteral("RECEBIDO");
        return s;
    };
    auto refusal = [] {
        RmeStep s = shown("97605", "5950", 270103, "2", "439");
        s.sitLdp = 2;
        s.motivoRecusa = 1;
        s.sitRncp = 2;
        s.obsRncp = QStringLiteral("TAMPA AMASSADA");
        return s;
    };
    // The decisions on the stage row and the header's status: "LDP|451" or "RNCP|439".
    auto decision = [this] {
        return q(QStringLiteral("SELECT CONCAT_WS('|', CONCAT_WS('+', IF(P.DT_LDP IS NULL, NULL, 'LDP'), IF(P.DT_RNCP IS NULL, NULL, 'RNCP')), H.SPK)"
                                " FROM VIZOR_RME_POSICAO P JOIN VIZOR_RME H ON H.RME = P.RME WHERE P.RME = 270103"));
    };
    auto toldMoved = [](const auto& o) {
        return !o.ok() && o.moved() && why(o).contains(QStringLiteral("FOI ALTERADO POR OUTRA ESTAÇÃO")) && why(o).contains(QStringLiteral("NADA FOI GRAVADO"));
    };

    // In turn: the second workstation acts on what it was shown before the first wrote.
    for (const bool releaseFirst : {true, false}) {
        reset();
        RmeStep a = release(), b = refusal();
        const step::Result<> first = releaseFirst ? asDone(rme::LIBERAR(a)) : rme::RECUSAR(b);
        const step::Result<> second = releaseFirst ? rme::RECUSAR(b) : asDone(rme::LIBERAR(a));
        ASSERT_TRUE(first.ok()) << why(first).toStdString();
        EXPECT_TRUE(toldMoved(second)) << releaseFirst << ": " << why(second).toStdString();
        EXPECT_EQ(decision(), releaseFirst ? QStringLiteral("LDP|451") : QStringLiteral("RNCP|439"));
        EXPECT_EQ(spk("VIZOR_RME_RELDADOS", "RME", 270103), releaseFirst ? QStringLiteral("451") : QStringLiteral("439"));
    }
    // A release that gives no status (the expedition's step 217) still keeps a refusal out.
    {
        reset();
        RmeStep a = shown("97603", "217", 270103, "2", "439"), b = refusal();
        a.sitLdp = 1;
        b.prc = rme::Dept::Expedicao;
        b.pke = 217;
        ASSERT_TRUE(rme::LIBERAR(a).ok());
        const step::Result<> late = rme::RECUSAR(b);
        EXPECT_TRUE(toldMoved(late)) << why(late).toStdString();
        EXPECT_EQ(decision(), QStringLiteral("LDP|439"));
    }
    // Shown refused, the RME is received where refused RMEs are: the expedition's step 217.
    {
        reset();
        RmeStep refused = refusal();
        ASSERT_TRUE(rme::RECUSAR(refused).ok());
        RmeStep back = shown("97603", "217", 270103, "2", "439");
        back.sitLdp = 1;
        back.refusedWhenShown = true;
        const step::Result<bool> o = rme::LIBERAR(back);
        EXPECT_TRUE(o.ok()) << why(o).toStdString();
        EXPECT_EQ(decision(), QStringLiteral("LDP+RNCP|439"));
    }
    // At once, five rounds.
    for (int round = 0; round < 5; ++round) {
        reset();
        std::atomic<int> done{0}, refused{0};
        std::atomic<int> moved{0};
        race([&](int me) {
            // The workstation that starts first takes turns between the two decisions.
            const bool releases = (me + round) % 2 == 0;
            RmeStep s = releases ? release() : refusal();
            const step::Result<> o = releases ? asDone(rme::LIBERAR(s)) : rme::RECUSAR(s);
            if (toldMoved(o)) ++moved;
            return o;
        }, done, refused);
        EXPECT_EQ(done.load(), 1) << "round " << round;
        EXPECT_EQ(refused.load(), 1) << "round " << round;
        EXPECT_EQ(moved.load(), refused.load()) << "round " << round;
        const QString d = decision();
        EXPECT_TRUE(d == QLatin1String("LDP|451") || d == QLatin1String("RNCP|439")) << "round " << round << ": " << d.toStdString();
    }
}

TEST_F(RmeWritersTest, AReleaseNeverWaitsForAnotherRmesOpenStep) {
    // Another workstation holds RME 270101 mid-step: its header, items, stage and units.
    const QString db = dbName(V);
    std::atomic<int> stage{0};
    std::thread holder([&] {
        QSqlDatabase c = TestDatabase::admin();
        QSqlQuery h(c);
        h.exec(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"));
        h.exec(QStringLiteral("START TRANSACTION"));
        h.exec(QStringLiteral("SELECT SPK FROM %1.VIZOR_RME WHERE RME = 270101 FOR UPDATE").arg(db));
        h.exec(QStringLiteral("UPDATE %1.VIZOR_RME_RELDADOS SET SPK = SPK WHERE RME = 270101").arg(db));
        h.exec(QStringLiteral("UPDATE %1.VIZOR_RME_POSICAO SET SPK = SPK WHERE RME = 270101").arg(db));
        h.exec(QStringLiteral("UPDATE %1.OS_ARQUIVO_POSICAO SET SPK = SPK WHERE NR_OS IN (270008, 270009)").arg(db));
        stage = 1;
        while (stage < 2) std::this_thread::yield();
        h.exec(QStringLiteral("ROLLBACK"));
    });
    while (stage < 1) std::this_thread::yield();
    QElapsedTimer t;
    t.start();
    RmeStep other = shown("97605", "5950", 270102, "6", "439");
    const bool received = rme::LIBERAR(other).ok();
    RmeStep created = newRme("5956", "27", "OS", {270001});
    const bool sent = rme::LIBERAR(created).ok();
    const qint64 ms = t.elapsed();
    stage = 2;
    holder.join();
    EXPECT_TRUE(received);
    EXPECT_TRUE(sent);
    EXPECT_LT(ms, 5000) << "a release waited on another RME's locks";
}

} // namespace
