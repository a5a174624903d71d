/*
 * Prepares the company rows and fixed price routines that verdict tests start from, and gives them
 * helpers to add an order, build a matching unit, record it and read the result back. The price
 * routines are state outside the fixture, set before each test and restored after it. An order
 * must be added before its unit is built, because the unit carries the change count read from the
 * order's position at that moment.
 */
#pragma once
#include "forms/Refusals.h"
#include "quality/PriceRoutines.h"
#include "quality/VerdictUnit.h"
#include "quality/VerdictWriters.h"
#include "common/step/Parse.h"
#include "db/Connection.h"
#include "rules/serviceorder/PositionAsShown.h"
#include "tests/support/DbTest.h"

#include <QStringList>
#include <ostream>

// A small world of repaired units waiting for quality control.
class VerdictTest : public testing_support::DbTest {
public:
    void sqlMain(const QString& statements) { sql(QStringLiteral("VANTORIS"), statements); }

protected:
    void SetUp() override {
        DbTest::SetUp();
        sql(QStringLiteral("PELUMA"), QStringLiteral(
            "INSERT INTO PELUMA_GERAL (cRSS, RME, SIT_REG) VALUES (1, 'S', 'E');"
            "INSERT INTO PELUMA_REVZIVEZUVA (cRSS, INFOSERVICE, SIT_REG) VALUES (1, 'S', 'E');"));
        PriceRoutines p;
        p.CALCULAR_CUSTO_HORA_TECNICA = [](qint64, qint64) { return Money::fromDouble(25.5); };
        // The routines that capture the fixture read its price members when called, not now, so a
        // test may change partsCost or the prices at any point before recording.
        p.CALCULAR_CUSTO_PECAS_OS = [this](qint64) { return Money::fromDouble(partsCost); };
        p.OBTER_VALOR_PECA_ORCAMENTO = [](qint64) { return Money::fromDouble(80.0); };
        p.CALCULAR_COMISSAO_SERVICO = [](qint64, qint64) { return Money::fromDouble(0.0); };
        p.CALCULAR_VALOR_TERCEIRIZADO = [](qint64) { return Money::fromDouble(0.0); };
        p.OBTER_VALOR_FATURAMENTO = [this](qint64, qint64, qint64, qint64) { return Money::fromDouble(priceFat); };
        p.OBTER_CONTRATO_SERVICO = [this](qint64, qint64, qint64, qint64, qint64) { return Money::fromDouble(priceServ); };
        p.OBTER_VALOR_VENDA_CONTRATO = [this](qint64, qint64, qint64, qint64) { return Money::fromDouble(priceVda); };
        setPriceRoutines(p);
    }
    void TearDown() override {
        // Some installed routines hold a pointer to this fixture, so they must be replaced before
        // it is destroyed.
        setPriceRoutines(defaultPriceRoutines());
        DbTest::TearDown();
    }

    // An order at status spk with its position, work-queue row and open technician sheet.
    void addOrder(int os, int spk = 400) {
        // One arg(os) fills every %1 and the next fills every %2, so position and work queue start
        // at the same status. The sheet starts open with SPR 1 and situation E; recording turns
        // that into F.
        sql(QStringLiteral("VANTORIS"), QStringLiteral(
            "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, S_PROD, SIT_OS, StDEV, SPK, SIT_REG) VALUES (%1, 5, 3, 0, %2, 'E');"
            "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, PKE, COMENTARIO, SPK, SIT_REG) VALUES ('OS', %1, 1186, 'AG.VELDO', %2, 'E');"
            "INSERT INTO OS_ARQUIVO_SERVICO_RELFICHATECNICA (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, TOT_HORA, SPR, SIT_REG) VALUES (%1, 7, '2026-12-18', '08:00:00', 90, 1, 'E');"
            "INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, SIT_REG) VALUES (%1, 1, '2026-12-18', '10:00:00', 'REPARADO', 7, 'T', 'E');")
                .arg(os).arg(spk));
    }

    VerdictUnit unit(int os, const QString& cs, const QString& ccsp, const QString& verdict = QStringLiteral("APROVAR")) {
        VerdictUnit u;
        u.cus = 1;
        u.crss = 1;
        u.pke = 1186;
        u.prc = 14001;
        u.decision = decisionOf(verdict);
        u.os = os;
        // Matches the default of addOrder(). A test that adds its order at another status has to
        // set this field too.
        u.spk = 400;
        // Read once, here. An order added or changed after this point leaves the unit with an
        // outdated count.
        u.positionCount = countOf(os);
        u.cs = parse::whole(cs);
        u.ccsp = parse::whole(ccsp);
        u.codProd = 5001;
        u.pnCliente = QStringLiteral("PN12345");
        // The order number is part of the control and serial texts, so two units in one test never
        // share them.
        u.ctrlInterno = QStringLiteral("CI-") + QString::number(os);
        u.serie = QStringLiteral("SN-") + QString::number(os);
        u.sitItem = QStringLiteral("OK");
        u.dm = QStringLiteral("N");
        u.sts = 3;
        u.ctr = 4;
        u.rmr = 700;
        u.nfEntrada = 4455;
        u.dtNfEntrada = QDate(2024, 3, 5);
        u.idtRs = 1;
        u.crs = 300;
        u.cmz = 0;
        u.crt = 1;
        // The rates are given as text with a decimal comma, so 18,00 means 18 percent.
        u.pIcms = Money::parse(QStringLiteral("18,00"));
        u.pIss = Money::parse(QStringLiteral("5,00"));
        u.pPis = Money::parse(QStringLiteral("1,65"));
        u.pCofins = Money::parse(QStringLiteral("7,60"));
        u.pIrpj = Money::parse(QStringLiteral("4,80"));
        u.pCsll = Money::parse(QStringLiteral("2,88"));
        u.packing = VerdictUnit::Packing::Normal;
        u.obsVeldo = QStringLiteral("UNIDADE OK");
        // Only a rejected unit gets a reason and a rejection note; for other verdicts both keep
        // their initial values.
        if (u.decision == VerdictUnit::Decision::Reject) {
            u.reason = 12;
            u.obsReprovado = QStringLiteral("RISCO NA TAMPA");
        }
        return u;
    }
    // The change count of the order's position as a screen reads it with the status.
    static std::optional<qint64> countOf(int os) {
        // The scope lives until the result has been formed, so the connection stays in place for
        // the whole read.
        db::ConnectionScope c(QStringLiteral("VANTORIS"));
        return serviceorder::positionCount(os);
    }
    // The unit recorded as its screen records it: the refusal shown once the step has ended.
    static bool conclude(VerdictUnit& u) {
        // The unit is passed by reference, so a test can look at it again afterwards. A refusal
        // becomes a message only after the call has returned, and tests find it through ui.
        const step::Result<qint64> recorded = veldo::CONCLUIR_UNIDADE(u);
        if (recorded.refused()) step::show(recorded.refusal());
        return recorded.ok();
    }

    // The columns of the first matching row, "NULL" for a null value.
    QStringList row(const QString& table, const QStringList& cols, const QString& where) {
        QStringList parts;
        // CONCAT_WS skips nulls, which would shift the later columns. With the replacement, a null
        // SPR beside F reads as NULL|F and splits into two entries instead of one.
        for (const QString& c : cols) parts << QStringLiteral("IFNULL(CAST(%1 AS CHAR), 'NULL')").arg(c);
        const QVariant v = one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2 WHERE %3 LIMIT 1")
                                                                .arg(parts.join(QLatin1Char(',')), table, where));
        // No matching row gives an empty list, which differs from a row of nulls. A value that
        // itself contains a bar would be split in two.
        return v.isNull() ? QStringList() : v.toString().split(QLatin1Char('|'));
    }
    // A null or absent result reads as 0, so an expected 0 does not prove that the row exists;
    // pair it with rows() where that matters.
    double num(const QString& query) { return one(QStringLiteral("VANTORIS"), query).toDouble(); }
    int rows(const QString& table, const QString& where = QString()) { return count(QStringLiteral("VANTORIS"), table, where); }

    double partsCost = 300.0;
    // The defaults add up: 60 for service and 40 for sale make the 100 billed.
    double priceFat = 100.0, priceServ = 60.0, priceVda = 40.0;
};
