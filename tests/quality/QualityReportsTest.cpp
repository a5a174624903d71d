// The quality-control report builders over small fixtures worked out by hand: the internal
// index per part number and in total, the yield counters and per-part yields, the ranking,
// the repaired totals and the external index, the service report rows, the print rows,
// and two workstations building at once.
#include "quality/QualityReports.h"
#include "quality/WarrantyService.h"
#include "platform/FlexGrid.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbTest.h"

#include <atomic>
#include <cmath>
#include <thread>

using namespace testing_support;
using namespace qcreports;

namespace {

const QString V = QStringLiteral("VANTORIS");

Filters month(const QString& mmYyyy, qint64 ws = 1) {
    Filters f;
    f.workstation = ws;
    f.dateChoice = QStringLiteral("CHEGADA");
    f.mode = QStringLiteral("MES/ANO");
    f.date = mmYyyy;
    f.partyKind = QStringLiteral("CLIENTE");
    return f;
}

// From one day to another, both included.
Filters between(const char* start, const char* end) {
    Filters f = month(QString());
    f.mode = QStringLiteral("PERIODO");
    f.start = QString::fromLatin1(start);
    f.end = QString::fromLatin1(end);
    return f;
}

class QualityReportsTest : public DbTest {
protected:
    QString q(const QString& sql) { return one(V, sql).toString(); }
    // The workstation's scratch rows as "col|col|..." lines, in ITEM order.
    QString rows(const QString& table, const QString& cols, qint64 ws = 1, const QString& order = QStringLiteral("ITEM")) {
        return q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', %1) ORDER BY %4 SEPARATOR ';') FROM %2 WHERE cCUVNT = %3")
                     .arg(cols, table)
                     .arg(ws)
                     .arg(order));
    }
};

// ---------------------------------------------------------------- report 05

class InternalIndexTest : public QualityReportsTest {
protected:
    void SetUp() override {
        QualityReportsTest::SetUp();
        // Part A: three audits (1 1 0 approved, 0 0 1 rejected); B one audit rejected 3 times
        // over; C two audits of five units. A fourth A audit falls in April; an EMPRESA audit.
        sql(V, QStringLiteral(
            "INSERT INTO OS_POSICAO_VELDO (ID, NR_OS, DT_CTRL, TIPO_RS, CRS, CMZ, PARTNUMBER, QTA, QTAP, QTRP) VALUES"
            " (1, 3, '2026-03-01', 'CLIENTE', 2001, 2001, 'A', 1, 1, 0),"
            " (2, 1, '2026-03-02', 'CLIENTE', 2003, 2003, 'B', 1, NULL, 3),"
            " (3, 2, '2026-03-31', 'CLIENTE', 2002, 2001, 'A', 1, 1, NULL),"
            " (4, 5, '2026-03-15', 'CLIENTE', 2001, 2001, 'A', 1, 0, 1),"
            " (5, 4, '2026-03-16', 'CLIENTE', 2003, 2003, 'C', 5, 4, 1),"
            " (6, 6, '2026-03-17', 'CLIENTE', 2003, 2003, 'C', 5, 5, 0),"
            " (7, 7, '2026-04-01', 'CLIENTE', 2001, 2001, 'A', 1, 0, 1),"
            " (8, 8, '2026-03-10', 'EMPRESA', 10, 10, 'D', 1, 1, 0)"));
    }
};

TEST_F(InternalIndexTest, PerPartIndexDividesByAuditRowsAndTheTotalByAuditedQuantity) {
    const InternalIndex r = GERAR_RELATORIO_05(month(QStringLiteral("03/2026")));
    EXPECT_EQ(r.parts, 3);
    EXPECT_EQ(r.audited, 14);
    EXPECT_EQ(r.approved, 11);
    EXPECT_EQ(r.rejected, 5);
    ASSERT_TRUE(r.index);
    EXPECT_DOUBLE_EQ(*r.index, 1.0 - 5.0 / 14.0);
    // First appearance as recorded: A, B, C. B's index falls below 0: one row rejected three times.
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_VELDO"), QStringLiteral("ITEM, PARTNUMBER, QTDE, QTA, QTR, ROUND(IQPN, 4)")),
              QStringLiteral("1|A|3|2|1|66.6667;2|B|1|0|3|-200.0000;3|C|2|9|1|50.0000"));
    EXPECT_EQ(formatHashDot00(q(QStringLiteral("SELECT IQPN FROM RELATORIO_VELDO WHERE PARTNUMBER = 'A'")).toDouble()).replace(',', '.'),
              QStringLiteral("66.67"));
}

TEST_F(InternalIndexTest, PartyScopeAndOrderChooseTheRows) {
    struct Case {
        const char* kind;
        const char* crs;
        const char* cmz;
        const char* scope;
        const char* order;
        const char* expected;
    };
    const Case cases[] = {
        // "TEMPO" numbers the parts by order number: B (order 1) before A (order 2).
        {"CLIENTE", "", "", "", "TEMPO", "1|B|1;2|A|3;3|C|2"},
        // The head office with its branches: every A audit of 2001 and 2002.
        {"CLIENTE", "2001", "2001", "MATRIZ + FILIAL", "", "1|A|3"},
        // The one branch.
        {"CLIENTE", "2002", "2001", "FILIAL", "", "1|A|1"},
        // "EMPRESA" ignores the chosen party.
        {"EMPRESA", "2001", "2001", "", "", "1|D|1"},
    };
    for (const Case& c : cases) {
        Filters f = month(QStringLiteral("03/2026"));
        f.partyKind = QString::fromLatin1(c.kind);
        f.crs = QString::fromLatin1(c.crs);
        f.cmz = QString::fromLatin1(c.cmz);
        f.scope = QString::fromLatin1(c.scope);
        f.order = QString::fromLatin1(c.order);
        GERAR_RELATORIO_05(f);
        EXPECT_EQ(rows(QStringLiteral("RELATORIO_VELDO"), QStringLiteral("ITEM, PARTNUMBER, QTDE")), QString::fromLatin1(c.expected))
            << c.kind << " " << c.crs << " " << c.scope << " " << c.order;
    }
}

TEST_F(InternalIndexTest, NothingAuditedLeavesTheIndexWithoutValueAndNoRows) {
    GERAR_RELATORIO_05(month(QStringLiteral("03/2026")));
    const InternalIndex r = GERAR_RELATORIO_05(month(QStringLiteral("03/2019")));
    EXPECT_EQ(r.parts, 0);
    EXPECT_EQ(r.audited, 0);
    EXPECT_FALSE(r.index);
    EXPECT_EQ(count(V, QStringLiteral("RELATORIO_VELDO")), 0);
}

TEST_F(InternalIndexTest, PeriodKindsSelectTheirRealDates) {
    sql(V, QStringLiteral("INSERT INTO OS_POSICAO_VELDO (NR_OS, DT_CTRL, TIPO_RS, PARTNUMBER, QTA, QTAP, QTRP) VALUES"
                          " (20, '2024-02-29', 'CLIENTE', 'L', 1, 1, 0), (21, '2024-03-01', 'CLIENTE', 'L', 1, 1, 0),"
                          " (22, '2024-06-30', 'CLIENTE', 'L', 1, 1, 0), (23, '2024-07-01', 'CLIENTE', 'L', 1, 1, 0),"
                          " (24, '2024-12-31', 'CLIENTE', 'L', 1, 1, 0)"));
    struct Case {
        const char* mode;
        const char* date;
        const char* start;
        const char* end;
        const char* year;
        const char* part;
        int audits;
    };
    const Case cases[] = {
        {"BIMESTRE", "", "", "", "2024", "1", 1},     // 29 February is in the first bimester
        {"BIMESTRE", "", "", "", "2024", "2", 1},
        {"TRIMESTRE", "", "", "", "2024", "2", 1},    // 30 June closes the second quarter
        {"SEMESTRE", "", "", "", "2024", "1", 3},
        {"SEMESTRE", "", "", "", "2024", "2", 2},     // 31 December included
        {"ANO", "2024", "", "", "", "", 5},
        {"MES/ANO", "02/2024", "", "", "", "", 1},
        {"PERIODO", "", "29/02/2024", "01/03/2024", "", "", 2},   // both days included
        {"MES/ANO", "__/____", "", "", "", "", 15 + 5},   // an untyped month adds no condition
    };
    for (const Case& c : cases) {
        Filters f = month(QString());
        f.mode = QString::fromLatin1(c.mode);
        f.date = QString::fromLatin1(c.date);
        f.start = QString::fromLatin1(c.start);
        f.end = QString::fromLatin1(c.end);
        f.year = QString::fromLatin1(c.year);
        f.part = QString::fromLatin1(c.part);
        const InternalIndex r = GERAR_RELATORIO_05(f);
        EXPECT_EQ(r.audited, c.audits) << c.mode << " " << c.date << c.start << c.year << "/" << c.part;
    }
}

// A period across the turn of a year counts its days on both sides; a party or a period that
// holds no audit empties the workstation's rows and leaves the index without value.
TEST_F(InternalIndexTest, PeriodsAcrossAYearAndFiltersThatFindNothing) {
    sql(V, QStringLiteral("INSERT INTO OS_POSICAO_VELDO (NR_OS, DT_CTRL, TIPO_RS, CRS, CMZ, PARTNUMBER, QTA, QTAP, QTRP) VALUES"
                          " (30, '2025-12-30', 'CLIENTE', 2001, 2001, 'Y', 2, 2, 0), (31, '2025-12-31', 'CLIENTE', 2001, 2001, 'Y', 1, 0, 1),"
                          " (32, '2026-01-01', 'CLIENTE', 2001, 2001, 'Y', 1, 1, 0), (33, '2026-01-02', 'CLIENTE', 2003, 2003, 'Z', 3, 3, 0),"
                          " (34, '2026-01-03', 'CLIENTE', 2001, 2001, 'Y', 1, 1, 0)"));
    InternalIndex r = GERAR_RELATORIO_05(between("31/12/2025", "02/01/2026"));
    EXPECT_EQ(r.audited, 5);
    EXPECT_EQ(r.approved, 4);
    EXPECT_EQ(r.rejected, 1);
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_VELDO"), QStringLiteral("ITEM, PARTNUMBER, QTDE, QTA, QTR")), QStringLiteral("1|Y|2|1|1;2|Z|1|3|0"));
    // March to the end of April crosses a month: A's April audit joins its March ones.
    r = GERAR_RELATORIO_05(between("01/03/2026", "30/04/2026"));
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_VELDO"), QStringLiteral("ITEM, PARTNUMBER, QTDE")), QStringLiteral("1|A|4;2|B|1;3|C|2"));
    EXPECT_EQ(r.audited, 15);

    struct Case {
        const char* crs;
        const char* cmz;
        const char* scope;
        const char* start;
        const char* end;
    };
    const Case nothing[] = {
        {"2002", "", "", "31/12/2025", "02/01/2026"},                 // a customer without audits then
        {"", "9999", "MATRIZ + FILIAL", "01/03/2026", "31/03/2026"},  // a head office without any
        {"", "", "", "02/04/2026", "29/12/2025"},                     // a period that ends before it starts
    };
    for (const Case& c : nothing) {
        GERAR_RELATORIO_05(month(QStringLiteral("03/2026")));
        Filters f = between(c.start, c.end);
        f.crs = QString::fromLatin1(c.crs);
        f.cmz = QString::fromLatin1(c.cmz);
        f.scope = QString::fromLatin1(c.scope);
        r = GERAR_RELATORIO_05(f);
        EXPECT_EQ(r.parts, 0) << c.crs << c.cmz << " " << c.start;
        EXPECT_EQ(r.audited + r.approved + r.rejected, 0) << c.crs << c.cmz << " " << c.start;
        EXPECT_FALSE(r.index) << c.crs << c.cmz << " " << c.start;
        EXPECT_EQ(count(V, QStringLiteral("RELATORIO_VELDO")), 0) << c.crs << c.cmz << " " << c.start;
    }
}

// The audits of the period are read once, from their index alone, whatever the table holds
// outside it; the totals are the parts' sums, and each part's index is the figure the server
// makes of its counters, bit for bit, over every pair of counters up to 30.
TEST_F(InternalIndexTest, EachAuditOfThePeriodIsReadOnceAndThePartIndexIsTheServersFigure) {
    sql(V, QStringLiteral(
        "INSERT INTO OS_POSICAO_VELDO (NR_OS, DT_CTRL, TIPO_RS, CRS, CMZ, PARTNUMBER, QTA, QTAP, QTRP)"
        " SELECT 100 + seq, DATE('2024-01-01') + INTERVAL MOD(seq, 300) DAY, 'CLIENTE', 2001, 2001, 'A', 1, 1, 0 FROM seq_1_to_3000;"
        // Part N<n>R<r>: n audits, the first rejected r times over, so the part's QTR is r.
        "INSERT INTO OS_POSICAO_VELDO (NR_OS, DT_CTRL, TIPO_RS, CRS, CMZ, PARTNUMBER, QTA, QTAP, QTRP)"
        " SELECT 10000 + 1000 * N.seq + 30 * R.seq + K.seq, '2026-03-20', 'CLIENTE', 2005, 2005, CONCAT('N', N.seq, 'R', R.seq), 2, 1,"
        " IF(K.seq = 1, R.seq, 0) FROM seq_1_to_30 N JOIN seq_0_to_30 R JOIN seq_1_to_30 K ON K.seq <= N.seq;"
        "ANALYZE TABLE OS_POSICAO_VELDO;"));
    const bool counted = countsRows(V);
    const QString read = QStringLiteral("SELECT IFNULL(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS"
                                        " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'os_posicao_veldo'");
    const QString period = QStringLiteral(" FROM OS_POSICAO_VELDO WHERE DT_CTRL >= '2026-03-01' AND DT_CTRL < '2026-04-01' AND TIPO_RS = 'CLIENTE'");
    const qint64 inMonth = one(V, QStringLiteral("SELECT COUNT(*)") + period).toLongLong();
    const qint64 before = counted ? one(V, read).toLongLong() : 0;
    const InternalIndex r = GERAR_RELATORIO_05(month(QStringLiteral("03/2026")));
    if (counted) EXPECT_LE(one(V, read).toLongLong() - before, inMonth + 1);
    EXPECT_EQ(r.parts, 3 + 30 * 31);
    EXPECT_EQ(r.audited, one(V, QStringLiteral("SELECT SUM(QTA)") + period).toLongLong());
    EXPECT_EQ(r.approved, one(V, QStringLiteral("SELECT SUM(QTAP)") + period).toLongLong());
    EXPECT_EQ(r.rejected, one(V, QStringLiteral("SELECT SUM(QTRP)") + period).toLongLong());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SUM(QTDE), '|', SUM(QTA), '|', SUM(QTR)) FROM RELATORIO_VELDO WHERE cCUVNT = 1")),
              q(QStringLiteral("SELECT CONCAT(COUNT(*), '|', SUM(QTAP), '|', SUM(QTRP))") + period));
    EXPECT_EQ(one(V, QStringLiteral("SELECT COUNT(*) FROM RELATORIO_VELDO WHERE cCUVNT = 1"
                                    " AND NOT (IQPN <=> CASE WHEN QTR = 0 THEN 100 ELSE (1 - QTR * 1e0 / QTDE) * 100 END)")).toInt(),
              0);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(QTDE, '|', QTA, '|', QTR, '|', ROUND(IQPN, 4)) FROM RELATORIO_VELDO WHERE cCUVNT = 1 AND PARTNUMBER = 'N7R3'")),
              QStringLiteral("7|7|3|57.1429"));
}

// ---------------------------------------------------------------- report 02

class YieldTest : public QualityReportsTest {
protected:
    void SetUp() override {
        QualityReportsTest::SetUp();
        // Part P: six good under 19 (one without defect), one good under 21, one under 4,
        // two without repair, all billed; one not billed yet; one of another service class;
        // one in another month. Part Q: one billed good under 19.
        QString values;
        auto add = [&](int os, const char* pn, int cs, const char* fat, const char* item, int ccsp, const char* ndf, const char* day) {
            if (!values.isEmpty()) values += QStringLiteral(",");
            values += QStringLiteral(" (%1, %2, 'CLIENTE', 2001, 2001, '%3', '%3', %4, %5, %6, %7, '%8')")
                          .arg(os)
                          .arg(cs)
                          .arg(QString::fromLatin1(pn))
                          .arg(fat ? QStringLiteral("'%1'").arg(QString::fromLatin1(fat)) : QStringLiteral("NULL"),
                               item ? QStringLiteral("'%1'").arg(QString::fromLatin1(item)) : QStringLiteral("NULL"))
                          .arg(ccsp)
                          .arg(ndf ? QStringLiteral("'S'") : QStringLiteral("NULL"))
                          .arg(QString::fromLatin1(day));
        };
        for (int i = 0; i < 6; ++i) add(100 + i, "P", 1, "F", "OK", 19, i == 0 ? "S" : nullptr, "2026-03-05");
        add(106, "P", 1, "F", "OK", 21, nullptr, "2026-03-06");
        add(107, "P", 1, "F", "OK", 4, nullptr, "2026-03-07");
        add(108, "P", 1, "F", "SEM REPARO", 19, nullptr, "2026-03-08");
        add(109, "P", 1, "F", "SEM REPARO", 23, nullptr, "2026-03-09");
        add(110, "P", 1, nullptr, nullptr, 19, nullptr, "2026-03-10");
        add(111, "P", 2, "F", "OK", 19, nullptr, "2026-03-10");
        add(112, "P", 1, "F", "OK", 19, nullptr, "2026-04-01");
        add(113, "Q", 1, "F", "OK", 19, nullptr, "2026-03-11");
        sql(V, QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CS, TIPO_RS, CRS, CMZ, CODIGO, PARTNUMBER, SIT_FAT, SIT_ITEM, CCSP, NDF, DT_RECM) VALUES")
                   + values);
    }
};

TEST_F(YieldTest, CountersAndOverallYieldsOfTheBilledUnits) {
    Filters f = month(QStringLiteral("03/2026"));
    f.partNumber = QStringLiteral("P");
    const YieldCounters y = GERAR_RELATORIO_02(f);
    EXPECT_EQ(y.QT_ENVIO, 10);
    EXPECT_EQ(y.QT_TOTALDEV, 10);
    EXPECT_EQ(y.QT_DEVRPOK, 5);
    EXPECT_EQ(y.QT_DEVRPOK_SDEF, 1);
    EXPECT_EQ(y.QT_DEVRPORCA, 1);
    EXPECT_EQ(y.QT_DEVRP, 7);
    EXPECT_EQ(y.QT_DEVPERDA, 2);
    EXPECT_EQ(y.QT_DEVDEV, 2);
    ASSERT_TRUE(y.IDC_YIELDGROSS && y.IDC_YIELDNET);
    EXPECT_DOUBLE_EQ(*y.IDC_YIELDGROSS, 70.0);
    EXPECT_EQ(*y.IDC_YIELDNET, 88);   // 100 x 7 / 8 = 87.5, halves to the even neighbour
    // One yield row for P over the same units, the one not yet billed pending.
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"),
                   QStringLiteral("PARTNUMBER, QTDE_ENVIADO, QTDE_ENVIADORP, QTDE_ENVIADOGS, QTDE_PDTE, QTDE_REPARADO, QTDE_GOOD19,"
                                  " QTDE_GOOD21, QTDE_GOOD4, QTDE_GOOD23, QTDE_DEV, QTDE_PERDA, QTDE_DEVGS, QTDE_DEVRP"),
                   1, QStringLiteral("PARTNUMBER")),
              QStringLiteral("P|11|9|2|1|8|6|1|1|0|2|2|1|1"));

    CALCULAR_YIELDPN(1);
    AJUSTAR_INDICE(1);
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"), QStringLiteral("ITEM, ROUND(IYIELD, 4), ROUND(IYIELDGROSS, 4), ROUND(IYIELDNET, 4), ROUND(IDREP, 4)")),
              QStringLiteral("1|72.7273|77.7778|77.7778|90.9091"));
}

TEST_F(YieldTest, NothingReceivedLeavesBothYieldsWithoutValue) {
    const YieldCounters y = GERAR_RELATORIO_02(month(QStringLiteral("03/2019")));
    EXPECT_EQ(y.QT_ENVIO, 0);
    EXPECT_FALSE(y.IDC_YIELDGROSS);
    EXPECT_FALSE(y.IDC_YIELDNET);
    EXPECT_EQ(y.parts, 0);
}

TEST_F(YieldTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        qint64 num, den, expected;
    };
    for (const Case& c : {Case{33, 40, 82}, {7, 8, 88}, {167, 200, 84}, {1, 3, 33}, {2, 3, 67}, {0, 5, 0}, {5, 5, 100}, {1, 200, 0}, {3, 200, 2}})
        EXPECT_EQ(percentHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

// The totals over two parts are the parts' billed units summed; the ledger is read once, and
// only the customer's rows of the period, however many it has elsewhere and others have in it.
TEST_F(YieldTest, TheLedgerIsReadOnceOverTheCustomersPeriod) {
    sql(V, QStringLiteral(
        "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CS, TIPO_RS, CRS, CMZ, CODIGO, PARTNUMBER, SIT_FAT, SIT_ITEM, CCSP, DT_RECM)"
        " SELECT 1000 + seq, 1, 'CLIENTE', IF(seq <= 1500, 2001, 3000 + MOD(seq, 7)), 2001, 'P', 'P', 'F', 'OK', 19,"
        " IF(seq <= 1500, DATE('2025-01-01') + INTERVAL MOD(seq, 300) DAY, DATE('2026-03-01') + INTERVAL MOD(seq, 28) DAY) FROM seq_1_to_3000;"
        "ANALYZE TABLE FISCAL_LFRELRETORNO;"));
    const bool counted = countsRows(V);
    const QString read = QStringLiteral("SELECT IFNULL(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS"
                                        " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'fiscal_lfrelretorno'");
    const qint64 inMonth = one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELRETORNO WHERE CRS = 2001"
                                                 " AND DT_RECM >= '2026-03-01' AND DT_RECM < '2026-04-01'")).toLongLong();
    Filters f = month(QStringLiteral("03/2026"));
    f.crs = QStringLiteral("2001");
    const qint64 before = counted ? one(V, read).toLongLong() : 0;
    const YieldCounters y = GERAR_RELATORIO_02(f);
    if (counted) EXPECT_LE(one(V, read).toLongLong() - before, inMonth + 1);
    EXPECT_EQ(y.QT_ENVIO, 11);
    EXPECT_EQ(y.QT_TOTALDEV, 11);
    EXPECT_EQ(y.QT_DEVRPOK, 6);
    EXPECT_EQ(y.QT_DEVRPOK_SDEF, 1);
    EXPECT_EQ(y.QT_DEVPERDA, 2);
    EXPECT_EQ(y.parts, 2);
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"), QStringLiteral("ID, PARTNUMBER, QTDE_ENVIADO, QTDE_PDTE, QTDE_GOOD19"), 1, QStringLiteral("ID")),
              QStringLiteral("1|P|11|1|6;2|Q|1|0|1"));
}

TEST_F(YieldTest, PerPartFiguresAndRanking) {
    // The worked row, a row without good units, a row whose net divisor is 0, and another
    // workstation's row that the ranking leaves alone.
    sql(V, QStringLiteral(
        "INSERT INTO RELATORIO_YIELD (ID, cCUVNT, PARTNUMBER, QTDE_GOOD19, QTDE_GOOD21, QTDE_GOOD4, QTDE_GOOD23, QTDE_ENVIADO,"
        " QTDE_ENVIADORP, QTDE_BAD, QTDE_SCRAP, QTDE_DIVID, QTDE_DEV, QTDE_PDTE) VALUES"
        " (1, 1, 'W', 2, 1, 1, 0, 5, 4, 1, 0, 0, 3, 1),"
        " (2, 1, 'Z', 0, 0, 0, 0, 4, 4, 1, 0, 0, 0, 0),"
        " (3, 1, 'N', 1, 0, 0, 0, 2, 2, 1, 1, 0, 0, 0),"
        " (1, 2, 'X', 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0)"));
    CALCULAR_YIELDPN(1);
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"),
                   QStringLiteral("PARTNUMBER, ROUND(IYIELD, 4), ROUND(IYIELDGROSS, 4), IFNULL(ROUND(IYIELDNET, 4), 'none'), ROUND(IDREP, 4)"), 1,
                   QStringLiteral("ID")),
              QStringLiteral("W|80.0000|75.0000|100.0000|80.0000;Z|0.0000|0.0000|0.0000|100.0000;N|50.0000|50.0000|none|100.0000"));
    EXPECT_EQ(q(QStringLiteral("SELECT IFNULL(IYIELD, 'none') FROM RELATORIO_YIELD WHERE cCUVNT = 2")), QStringLiteral("none"));

    sql(V, QStringLiteral("UPDATE RELATORIO_YIELD SET IYIELD = CASE ID WHEN 1 THEN 0.9 WHEN 2 THEN 0.5 WHEN 3 THEN 0.7 END WHERE cCUVNT = 1"));
    AJUSTAR_INDICE(1);
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"), QStringLiteral("ID, ITEM"), 1, QStringLiteral("ID")), QStringLiteral("1|3;2|1;3|2"));
    EXPECT_EQ(q(QStringLiteral("SELECT IFNULL(ITEM, 'none') FROM RELATORIO_YIELD WHERE cCUVNT = 2")), QStringLiteral("none"));
}

// ---------------------------------------------------------------- report 03

class RepairedTotalsTest : public QualityReportsTest {
protected:
    void SetUp() override {
        QualityReportsTest::SetUp();
        sql(V, QStringLiteral(
            "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_EM, TIPO_RS, CRS, CMZ, SIT_OS, SIT_ITEM, CCSP, CTR, CS, PARTNUMBER) VALUES"
            " (1, '2026-03-01', 'CLIENTE', 2001, 2001, 'F', 'OK', 19, 15, 1, 'A'),"
            " (2, '2026-03-02', 'CLIENTE', 2001, 2001, 'F', 'OK', 19, 15, 1, 'A'),"
            " (3, '2026-03-03', 'CLIENTE', 2001, 2001, 'F', 'OK', 19, 3, 1, 'A'),"
            " (4, '2026-03-04', 'CLIENTE', 2001, 2001, 'F', 'OK', 21, NULL, 1, 'A'),"
            " (5, '2026-03-05', 'CLIENTE', 2001, 2001, 'F', 'OK', 23, NULL, 1, 'B'),"
            " (6, '2026-03-06', 'CLIENTE', 2001, 2001, 'F', 'SEM REPARO', 19, NULL, 10, 'B'),"
            " (7, '2026-03-07', 'CLIENTE', 2001, 2001, 'F', 'S/C REPARO', 19, NULL, 1, 'B'),"
            " (8, '2026-03-08', 'CLIENTE', 2001, 2001, 'F', 'DIVERGENTE', 19, NULL, 1, 'C'),"
            " (9, '2026-03-09', 'CLIENTE', 2001, 2001, NULL, 'OK', 23, NULL, 1, 'B'),"
            " (10, '2025-03-09', 'CLIENTE', 2001, 2001, 'F', 'OK', 23, NULL, 1, 'B')"));
    }
};

TEST_F(RepairedTotalsTest, CountersAndExternalIndexOfTheClosedRows) {
    const RepairedTotals t = GERAR_RELATORIO_03(month(QStringLiteral("03/2026")));
    EXPECT_EQ(t.QT_TOTALSERV, 8);
    EXPECT_EQ(t.TOTAL_REPARADO_OK, 5);
    EXPECT_EQ(t.QT_REPOK_SDEF, 2);
    EXPECT_EQ(t.QT_REPOK, 1);
    EXPECT_EQ(t.QT_REPORCA, 1);
    EXPECT_EQ(t.TOTAL_GARANTIA23, 1);
    EXPECT_EQ(t.QT_TOTALREPRP, 4);
    EXPECT_EQ(t.QT_TOTALREPGSV, 1);
    EXPECT_EQ(t.QT_REPPERDA, 3);
    EXPECT_EQ(t.QT_REPDEV, 1);
    EXPECT_EQ(t.QT_REPDEVGA, 1);
    EXPECT_EQ(t.QT_REPDEVRP, 0);
    EXPECT_EQ(t.QT_REPSCRAP, 1);
    EXPECT_EQ(t.QT_REPDIVID, 1);
    ASSERT_TRUE(t.INDICE_QUALIDADE_EXTERNO);
    EXPECT_DOUBLE_EQ(*t.INDICE_QUALIDADE_EXTERNO, 80.0);
    // Per part number, ranked by index: B (one good, under 23) 0, A 100, C without good repair last.
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"), QStringLiteral("ITEM, PARTNUMBER, QTDE_ENVIADO, QTDE_REPARADO, QTDE_GOOD23, IFNULL(ROUND(IDQE, 2), 'none')")),
              QStringLiteral("1|B|3|1|1|0.00;2|A|4|4|0|100.00;3|C|1|0|0|none"));
}

TEST_F(RepairedTotalsTest, AccountMappingAndIndexEdges) {
    sql(V, QStringLiteral("DELETE FROM OS_ARQUIVO_SERVICO;"
                          "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_EM, TIPO_RS, SIT_OS, SIT_ITEM, CCSP, CS) VALUES"
                          " (1, '2026-03-01', 'CLIENTE', 'F', 'OK', 1, 1), (2, '2026-03-01', 'CLIENTE', 'F', 'OK', 3, 1),"
                          " (3, '2026-03-01', 'CLIENTE', 'F', 'OK', 17, 1), (4, '2026-03-01', 'CLIENTE', 'F', 'SEM REPARO', 17, 1)"));
    RepairedTotals t = GERAR_RELATORIO_03(month(QStringLiteral("03/2026")));
    EXPECT_EQ(t.QT_REPOK, 1);       // account 1 counts as 19
    EXPECT_EQ(t.QT_REPORCA, 1);     // account 3 as 21
    EXPECT_EQ(t.TOTAL_REPARADO_OK, 3);   // account 17 only here
    EXPECT_EQ(t.QT_REPDEV, 1);
    EXPECT_EQ(t.QT_REPDEVRP, 1);
    ASSERT_TRUE(t.INDICE_QUALIDADE_EXTERNO);
    EXPECT_DOUBLE_EQ(*t.INDICE_QUALIDADE_EXTERNO, 100.0);   // nothing under 23

    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_SERVICO SET CCSP = 23 WHERE NR_OS = 3"));
    t = GERAR_RELATORIO_03(month(QStringLiteral("03/2026")));
    EXPECT_EQ(plainNumber(*t.INDICE_QUALIDADE_EXTERNO).replace(',', '.'), QStringLiteral("66.6666666666667"));

    t = GERAR_RELATORIO_03(month(QStringLiteral("03/2020")));
    EXPECT_EQ(t.QT_TOTALSERV, 0);
    EXPECT_FALSE(t.INDICE_QUALIDADE_EXTERNO);   // no good repair: no index
}

// Texts compare by the server's collation and nulls count as not good; each service row is
// read once, from the day index alone, whatever the table holds outside the period.
TEST_F(RepairedTotalsTest, EachRowOfThePeriodIsReadOnceAndTextsCompareAsTheServerDoes) {
    sql(V, QStringLiteral(
        "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_EM, TIPO_RS, CRS, CMZ, SIT_OS, SIT_ITEM, CCSP, CTR, CS, PARTNUMBER) VALUES"
        " (11, '2026-03-11', 'CLIENTE', 2001, 2001, 'F', 'ok', 19, 15, 1, NULL),"
        " (12, '2026-03-12', 'CLIENTE', 2001, 2001, 'F', NULL, 19, NULL, 1, NULL),"
        " (13, '2026-03-20', 'CLIENTE', 2001, 2001, 'F', 'Sem Reparo', 4, NULL, 10, 'a');"
        "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_EM, TIPO_RS, SIT_OS, SIT_ITEM, CCSP, CS, PARTNUMBER)"
        " SELECT 100 + seq, DATE('2024-01-01') + INTERVAL MOD(seq, 300) DAY, 'CLIENTE', 'F', 'OK', 23, 1, 'A' FROM seq_1_to_3000;"
        "ANALYZE TABLE OS_ARQUIVO_SERVICO;"));
    const bool counted = countsRows(V);
    const QString read = QStringLiteral("SELECT IFNULL(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS"
                                        " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'os_arquivo_servico'");
    const qint64 inMonth = one(V, QStringLiteral("SELECT COUNT(*) FROM OS_ARQUIVO_SERVICO WHERE DT_EM >= '2026-03-01' AND DT_EM < '2026-04-01'")).toLongLong();
    const qint64 before = counted ? one(V, read).toLongLong() : 0;
    const RepairedTotals t = GERAR_RELATORIO_03(month(QStringLiteral("03/2026")));
    if (counted) EXPECT_LE(one(V, read).toLongLong() - before, inMonth + 1);
    EXPECT_EQ(t.QT_TOTALSERV, 11);
    EXPECT_EQ(t.TOTAL_REPARADO_OK, 6);     // 'ok' is good
    EXPECT_EQ(t.QT_REPOK_SDEF, 3);
    EXPECT_EQ(t.QT_REPOK, 1);
    EXPECT_EQ(t.QT_REPPERDA, 5);           // a row without result is a loss
    EXPECT_EQ(t.QT_REPDEV, 2);
    EXPECT_EQ(t.QT_REPDEVGA, 2);
    EXPECT_EQ(t.QT_REPDEVRP, 0);
    EXPECT_EQ(t.QT_REPNDF, 0);
    EXPECT_EQ(t.parts, 4);
    // Part numbers group by the collation too ("a" is "A"); the rows without one are a part.
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"),
                   QStringLiteral("ITEM, ID, IFNULL(UPPER(PARTNUMBER), '-'), QTDE_ENVIADO, QTDE_REPARADO, QTDE_GOOD19, QTDE_GOOD21, QTDE_GOOD4,"
                                  " QTDE_GOOD23, QTDE_SCRAP, QTDE_DIVID, QTDE_BAD, QTDE_DEV, QTDE_PERDA, IFNULL(ROUND(IDQE, 2), 'none')")),
              QStringLiteral("1|3|B|3|1|0|0|0|1|1|0|0|1|2|0.00;2|1|-|2|1|1|0|0|0|0|0|0|0|1|100.00;3|2|A|5|4|3|1|0|0|0|0|0|1|1|100.00;"
                             "4|4|C|1|0|0|0|0|0|0|1|0|0|1|none"));
}

// A period across the turn of a month or a year counts its days on both sides; a party, an entry
// note or a period that holds no closed service empties the workstation's rows.
TEST_F(RepairedTotalsTest, PeriodsAcrossMonthsAndYearsAndFiltersThatFindNothing) {
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_SERVICO SET NR_NFE = 500 WHERE NR_OS IN (1, 2);"
                          "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_EM, TIPO_RS, CRS, CMZ, SIT_OS, SIT_ITEM, CCSP, CTR, CS, PARTNUMBER) VALUES"
                          " (20, '2026-02-28', 'CLIENTE', 2001, 2001, 'F', 'OK', 23, NULL, 1, 'A'),"
                          " (21, '2025-12-31', 'CLIENTE', 2002, 2001, 'F', 'OK', 19, NULL, 1, 'D'),"
                          " (22, '2026-01-01', 'CLIENTE', 2002, 2001, 'F', 'OK', 23, NULL, 1, 'D'),"
                          " (23, '2026-01-02', 'CLIENTE', 2002, 2001, 'F', 'OK', 19, NULL, 1, 'D')"));
    RepairedTotals t = GERAR_RELATORIO_03(between("28/02/2026", "02/03/2026"));
    EXPECT_EQ(t.QT_TOTALSERV, 3);
    EXPECT_EQ(t.TOTAL_GARANTIA23, 1);
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"), QStringLiteral("ITEM, PARTNUMBER, QTDE_ENVIADO, QTDE_GOOD19, QTDE_GOOD23, ROUND(IDQE, 4)")),
              QStringLiteral("1|A|3|2|1|66.6667"));
    t = GERAR_RELATORIO_03(between("31/12/2025", "01/01/2026"));
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_YIELD"), QStringLiteral("ITEM, PARTNUMBER, QTDE_ENVIADO, QTDE_GOOD19, QTDE_GOOD23, ROUND(IDQE, 4)")),
              QStringLiteral("1|D|2|1|1|50.0000"));
    // The head office with its branches over the turn of the year, and its one entry note in March.
    Filters f = between("31/12/2025", "31/03/2026");
    f.scope = QStringLiteral("MATRIZ + FILIAL");
    f.cmz = QStringLiteral("2001");
    EXPECT_EQ(GERAR_RELATORIO_03(f).QT_TOTALSERV, 12);
    f.nfe = QStringLiteral("500");
    EXPECT_EQ(GERAR_RELATORIO_03(f).QT_TOTALSERV, 2);

    struct Case {
        const char* crs;
        const char* nfe;
        const char* start;
        const char* end;
    };
    const Case nothing[] = {
        {"2003", "", "01/03/2026", "31/03/2026"},      // a customer without closed services
        {"", "501", "01/03/2026", "31/03/2026"},       // an entry note that holds none
        {"2002", "500", "31/12/2025", "31/03/2026"},   // a customer and a note each with rows, never together
        {"", "", "03/01/2026", "27/02/2026"},          // the weeks between
    };
    for (const Case& c : nothing) {
        GERAR_RELATORIO_03(month(QStringLiteral("03/2026")));
        Filters g = between(c.start, c.end);
        g.crs = QString::fromLatin1(c.crs);
        g.nfe = QString::fromLatin1(c.nfe);
        t = GERAR_RELATORIO_03(g);
        EXPECT_EQ(t.parts, 0) << c.crs << " " << c.nfe << " " << c.start;
        EXPECT_EQ(t.QT_TOTALSERV + t.TOTAL_REPARADO_OK + t.QT_REPPERDA, 0) << c.crs << " " << c.nfe << " " << c.start;
        EXPECT_FALSE(t.INDICE_QUALIDADE_EXTERNO) << c.crs << " " << c.nfe << " " << c.start;
        EXPECT_EQ(count(V, QStringLiteral("RELATORIO_YIELD")), 0) << c.crs << " " << c.nfe << " " << c.start;
    }
}

// Each part's external index is the figure the server makes of its counters, bit for bit, over
// every pair of good repairs and repairs under account 23 up to 30.
TEST_F(RepairedTotalsTest, ThePartIndexIsTheServersFigure) {
    sql(V, QStringLiteral(
        "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_EM, TIPO_RS, CRS, CMZ, SIT_OS, SIT_ITEM, CCSP, CS, PARTNUMBER)"
        " SELECT 10000 + 1000 * N.seq + 31 * G.seq + K.seq, '2026-03-20', 'CLIENTE', 2001, 2001, 'F', 'OK', IF(K.seq <= G.seq, 23, 19), 1,"
        " CONCAT('N', N.seq, 'G', G.seq) FROM seq_1_to_30 N JOIN seq_0_to_30 G ON G.seq <= N.seq JOIN seq_1_to_30 K ON K.seq <= N.seq"));
    const RepairedTotals t = GERAR_RELATORIO_03(month(QStringLiteral("03/2026")));
    EXPECT_EQ(t.parts, 3 + 30 * 31 / 2 + 30);
    EXPECT_EQ(one(V, QStringLiteral("SELECT COUNT(*) FROM RELATORIO_YIELD WHERE cCUVNT = 1 AND NOT (IDQE <=> CASE WHEN QTDE_REPARADO = 0 THEN NULL"
                                    " ELSE (1 - QTDE_GOOD23 * 1e0 / QTDE_REPARADO) * 100 END)")).toInt(),
              0);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(QTDE_REPARADO, '|', QTDE_GOOD23, '|', ROUND(IDQE, 4)) FROM RELATORIO_YIELD WHERE cCUVNT = 1"
                               " AND PARTNUMBER = 'N7G3'")),
              QStringLiteral("7|3|57.1429"));
}

// ---------------------------------------------------------------- warranty service grid

// The warranty grid's filters for a month of the orders' own day.
static Filters byOrderDay(const QString& m) {
    Filters f = month(m);
    f.dateChoice = QStringLiteral("Data Emissão");
    f.periodShown = true;
    return f;
}

// A grid column's cells below its heading, one space apart.
static QString columnOf(const ui::FlexGrid& grid, int c) {
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r) out << grid.TextMatrix(r, c);
    return out.join(QLatin1Char(' '));
}

// One row per order: its latest active ledger row under the accounts, whatever rows of other
// accounts or inactive ones follow it; the ledger row's own filters apply to that row only.
// The ledger is read once.
TEST_F(QualityReportsTest, TheWarrantyGridShowsEachOrdersLatestRowReadingTheLedgerOnce) {
    sql(V, QStringLiteral(
        "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, DT_EM, SIT_REG) VALUES"
        " (1, 6001, 'P1', '2026-03-05', 'E'), (2, 6001, 'P2', '2026-03-06', 'E'), (3, 6001, 'P3', '2026-03-07', 'E'),"
        " (4, 6001, 'P4', '2026-03-08', 'E'), (5, 6001, 'P5', '2025-01-01', 'E');"
        "INSERT INTO FISCAL_LFRELRETORNO (ID, NR_OS, CCSP, TIPO_RS, CRS, CMZ, RAZAO_SOCIAL, NR_NFE, DT_NFE, SIT_REG) VALUES"
        " (10, 1, 316, 'CLIENTE', 2001, 2001, 'ALFA', 100, '2026-03-01', 'E'),"
        " (20, 1, 416, 'CLIENTE', 2002, 2002, 'BETA', 101, '2026-03-02', 'E'),"
        " (11, 2, 316, 'CLIENTE', 2001, 2001, 'ALFA', 102, '2026-03-01', 'E'),"
        " (21, 2, 416, 'CLIENTE', 2002, 2002, 'BETA', 103, '2026-03-02', 'X'),"
        " (12, 3, 516, 'CLIENTE', 2001, 2001, 'ALFA', 104, '2026-03-01', 'E'),"
        " (22, 3, 19, 'CLIENTE', 2002, 2002, 'BETA', 105, '2026-03-02', 'E'),"
        " (13, 4, 19, 'CLIENTE', 2001, 2001, 'ALFA', 106, '2026-03-01', 'E'),"
        " (14, 5, 316, 'CLIENTE', 2001, 2001, 'ALFA', 107, '2025-01-01', 'E');"));
    Filters f = byOrderDay(QStringLiteral("03/2026"));
    const bool counted = countsRows(V);
    const QString read = QStringLiteral("SELECT IFNULL(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS"
                                        " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'fiscal_lfrelretorno'");
    const auto shown = [](const ui::FlexGrid& g) {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, warranty::OS) + QLatin1Char(':') + g.TextMatrix(r, warranty::CCSP) + QLatin1Char(':') +
                       g.TextMatrix(r, warranty::NFE);
        return out.join(QLatin1Char(' '));
    };
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, 1);
    const qint64 before = counted ? one(V, read).toLongLong() : 0;
    EXPECT_EQ(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f), 3);
    if (counted) EXPECT_LE(one(V, read).toLongLong() - before, 8);
    EXPECT_EQ(shown(grid), QStringLiteral("1:416:101 2:316:102 3:516:104"));
    EXPECT_EQ(grid.TextMatrix(1, warranty::RAZAO), QStringLiteral("BETA"));
    // The party filter looks at the latest row: order 1's is BETA's.
    f.crs = QStringLiteral("2001");
    EXPECT_EQ(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f), 2);
    EXPECT_EQ(shown(grid), QStringLiteral("2:316:102 3:516:104"));
    // By the entry note's day: the latest rows' days, the order's own day aside.
    f.crs.clear();
    f.dateChoice = QStringLiteral("Data NFE");
    f.date = QStringLiteral("01/2025");
    EXPECT_EQ(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f), 1);
    EXPECT_EQ(shown(grid), QStringLiteral("5:316:107"));
    f.nfe = QStringLiteral("100");   // an earlier row's note finds nothing
    f.date = QStringLiteral("03/2026");
    EXPECT_EQ(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f), 0);
}

// By the orders' day the ledger is bounded by the span of the period's order numbers; numbers
// need not follow the days, so an order inside the span but outside the period stays out, and
// a period without orders shows nothing. The reading leaves a caller's own work open.
TEST_F(QualityReportsTest, TheWarrantyGridByOrderDayKeepsThePeriodWhateverTheNumbers) {
    sql(V, QStringLiteral(
        "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, DT_EM, SIT_REG) VALUES"
        " (2, 6001, 'P2', '2026-03-31', 'E'), (5, 6001, 'P5', '2026-02-28', 'E'), (6, 6002, 'P6', '2026-04-01', 'E'),"
        " (9, 6001, 'P9', '2026-03-01', 'E'), (12, 6001, 'P12', '2026-03-15', 'E');"
        "INSERT INTO FISCAL_LFRELRETORNO (ID, NR_OS, CCSP, TIPO_RS, CRS, CMZ, RAZAO_SOCIAL, NR_NFE, DT_NFE, SIT_REG) VALUES"
        " (1, 2, 316, 'CLIENTE', 2001, 2001, 'ALFA', 100, '2026-03-01', 'E'),"
        " (2, 5, 316, 'CLIENTE', 2001, 2001, 'ALFA', 101, '2026-03-01', 'E'),"
        " (3, 6, 416, 'CLIENTE', 2001, 2001, 'ALFA', 102, '2026-03-01', 'E'),"
        " (4, 9, 516, 'CLIENTE', 2001, 2001, 'ALFA', 103, '2026-03-01', 'E'),"
        " (5, 1, 316, 'CLIENTE', 2001, 2001, 'ALFA', 104, '2026-03-01', 'E'),"
        " (6, 13, 316, 'CLIENTE', 2001, 2001, 'ALFA', 105, '2026-03-01', 'E');"));
    Filters f = byOrderDay(QStringLiteral("03/2026"));
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, 1);
    struct Case {
        const char* month;
        const char* codprod;
        int rows;
        const char* orders;
    } cases[] = {
        {"03/2026", "", 2, "2 9"},      // 5 and 6 lie between them, in other months; 12 has no warranty row
        {"02/2026", "", 1, "5"},
        {"04/2026", "", 1, "6"},
        {"04/2026", "6001", 0, ""},     // the month's only order is another product's
        {"05/2026", "", 0, ""},         // no order in the month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        f.date = QString::fromLatin1(c.month);
        f.codprod = QString::fromLatin1(c.codprod);
        EXPECT_EQ(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f), c.rows);
        EXPECT_EQ(columnOf(grid, warranty::OS), QString::fromLatin1(c.orders));
    }
    // Inside a caller's transaction the grid reads and the caller's work still commits.
    {
        db::Transaction tx;
        db::Execute(QStringLiteral("UPDATE OS SET CTRL_INTERNO = 'Q2' WHERE NR_OS = 2"));
        f.date = QStringLiteral("03/2026");
        f.codprod.clear();
        EXPECT_EQ(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f), 2);
        EXPECT_EQ(grid.TextMatrix(1, warranty::CTRLI), QStringLiteral("Q2"));
        tx.commit();
    }
    EXPECT_EQ(one(V, QStringLiteral("SELECT CTRL_INTERNO FROM OS WHERE NR_OS = 2")).toString(), QStringLiteral("Q2"));
}

// The order chosen sorts by the latest rows' own values (an earlier row's name or note day
// moves nothing), and every cell shows the order's, its product's and the latest row's values,
// empty where there are none.
TEST_F(QualityReportsTest, TheWarrantyGridSortsByTheLatestRowsAndShowsTheirCells) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (987654, 'C987654', 'PRODUTO DE TESTE', 'E');"
        "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, DT_EM, SIT_REG) VALUES"
        " (1, 987654, 'P1', 'S1', 'PN1', '2026-03-05', 'E'), (2, 987653, 'P2', NULL, NULL, '2026-03-06', 'E'),"
        " (3, 987654, 'P3', 'S3', 'PN3', '2026-03-07', 'E');"
        "INSERT INTO FISCAL_LFRELRETORNO (ID, NR_OS, CCSP, TIPO_RS, CRS, CMZ, RAZAO_SOCIAL, NR_NFE, DT_NFE, SIT_REG) VALUES"
        " (30, 1, 316, 'CLIENTE', 2001, 2001, 'ZETA', 200, '2026-03-01', 'E'),"
        " (40, 1, 416, 'CLIENTE', 2001, 2001, 'ALFA', 201, '2026-03-09', 'E'),"
        " (31, 2, 316, 'CLIENTE', 2001, 2001, 'BETA', 202, '2026-03-02', 'E'),"
        " (29, 3, 316, 'CLIENTE', 2001, 2001, 'AAA', 203, '2026-03-01', 'E'),"
        " (33, 3, 516, 'CLIENTE', 2001, 2001, 'CARLOS', NULL, '2026-03-05', 'E');"));
    Filters f = byOrderDay(QStringLiteral("03/2026"));
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, 1);
    const auto column = [&grid](int c) { return columnOf(grid, c); };
    struct Case {
        const char* order;
        const char* orders;
    };
    for (const Case& c : {Case{"Ordem de Serviço", "1 2 3"}, {"Razão Social", "1 2 3"}, {"Data da NF Entrada", "2 3 1"}, {"Data de Emissão", "1 2 3"}}) {
        f.order = QString::fromUtf8(c.order);
        EXPECT_EQ(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f), 3) << c.order;
        EXPECT_EQ(column(warranty::OS), QString::fromLatin1(c.orders)) << c.order;
    }
    f.order = QStringLiteral("Ordem de Serviço");
    ASSERT_EQ(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f), 3);
    QStringList rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < warranty::COLS; ++c) cells << grid.TextMatrix(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    EXPECT_EQ(rows.join(QLatin1Char(';')),
              QStringLiteral("1|1|P1|S1|C987654|PRODUTO DE TESTE|PN1|ALFA|201|09/03/2026|05/03/2026|416;"
                             "2|2|P2|||||BETA|202|02/03/2026|06/03/2026|316;"
                             "3|3|P3|S3|C987654|PRODUTO DE TESTE|PN3|CARLOS||05/03/2026|07/03/2026|516"));
}

// ---------------------------------------------------------------- report 14 and 01

TEST_F(QualityReportsTest, ServiceReportWritesOneRowPerClosedOrderOfAccount23) {
    sql(V, QStringLiteral(
        "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA) VALUES (11, 180001, 'C11', 'S11'), (12, 999, 'C12', 'S12'), (13, 180001, 'C13', 'S13');"
        "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_RECM, TIPO_RS, CRS, SIT_OS, CCSP, RMR, OBS_DEFMENCIONADO, TDA, OBS_DEFAPRESENTADO,"
        " OBS_CONCLUIR, STS, CTR) VALUES"
        " (11, '2026-03-01', 'CLIENTE', 2001, 'F', 23, 9, 'NAO LIGA', 'S', 'FONTE', 'TROCA', 12, 1),"
        " (12, '2026-03-02', 'CLIENTE', 2001, 'F', 23, 5, NULL, NULL, NULL, NULL, NULL, NULL),"
        " (13, '2026-03-03', 'CLIENTE', 2001, NULL, 23, 1, NULL, NULL, NULL, NULL, NULL, NULL),"
        " (14, '2026-03-04', 'CLIENTE', 2001, 'F', 19, 1, NULL, NULL, NULL, NULL, NULL, NULL)"));
    Filters f = month(QStringLiteral("03/2026"));
    f.order = QStringLiteral("TEMPO");   // by receipt protocol
    EXPECT_EQ(GERAR_RELATORIO_14(f), 2);
    EXPECT_EQ(rows(QStringLiteral("`RELATORIO_SERVIÇO`"),
                   QStringLiteral("ITEM, NR_OS, C_PROD, CTRL_INTERNO, SERIE_PECA, IFNULL(OBSDEFMENCIONADO, '-'), IFNULL(STS, '-'), IFNULL(CTR, '-')")),
              QStringLiteral("1|12|999|C12|S12|-|-|-;2|11|180001|C11|S11|NAO LIGA|12|1"));
    // Without the period frame the period adds nothing; another party finds nothing.
    f.mode = QStringLiteral("MES/ANO");
    f.date = QStringLiteral("01/2020");
    f.periodShown = false;
    EXPECT_EQ(GERAR_RELATORIO_14(f), 2);
    f.crs = QStringLiteral("2003");
    EXPECT_EQ(GERAR_RELATORIO_14(f), 0);
    EXPECT_EQ(count(V, QStringLiteral("`RELATORIO_SERVIÇO`")), 0);
}

TEST_F(QualityReportsTest, ServiceLevelRowsOfTheClosedEntryNotes) {
    sql(V, QStringLiteral(
        "INSERT INTO FISCAL_LFENTRADA (NR_LFE, NR_NFE, DT_NFE, DT_RECM, DT_FIM, TIPO_RS, CRS, CMZ, RAZAO_SOCIAL, OC, SPK) VALUES"
        " (1, 501, '2026-03-01', '2026-03-02', '2026-03-12', 'CLIENTE', 2001, 2001, 'ALFA', 'OC-1', 990),"
        " (2, 502, '2026-03-03', '2026-03-04', NULL, 'CLIENTE', 2001, 2001, 'ALFA', 'OC-2', 500);"
        "INSERT INTO FISCAL_LFENTRADA_DETALHE (NR_LFE, C_PROD, PARTNUMBER, QTDE) VALUES (1, '180001', 'NB-180', 2), (1, '180002', 'MN-182', 1), (2, '180001', 'NB-180', 1)"));
    EXPECT_EQ(GERAR_RELATORIO_01(month(QStringLiteral("03/2026"))), 2);
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_VELDO"), QStringLiteral("ITEM, NR_NFE, C_PROD, QTDE, DIAS")),
              QStringLiteral("1|501|180001|2|10;2|501|180002|1|10"));
}

// ---------------------------------------------------------------- print rows and workstations

TEST_F(QualityReportsTest, PrintRowsAreOnePerWorkstation) {
    YieldCounters y;
    y.QT_ENVIO = 10;
    y.IDC_YIELDNET = 88;
    RepairedTotals r;
    r.TOTAL_REPARADO_OK = 5;
    r.TOTAL_GARANTIA23 = 1;
    PrintHeading h{QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("ALFA"), QStringLiteral("NOTEBOOK")};
    GRAVAR_IMPR_RELATORIO(1, h, y, r);
    GRAVAR_IMPR_RELATORIO(2, h, y, r);
    y.QT_ENVIO = 12;
    GRAVAR_IMPR_RELATORIO(1, h, y, r);
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', cCUVNT, QT_ENVIO, QT_TOTALREP, QT_REPGAR, IDC_YIELDNET, IFNULL(IDC_YIELDGROSS, '-'), DT_I)"
                               " ORDER BY cCUVNT) FROM IMPR_RELATORIO")),
              QStringLiteral("1|12|5|1|88|-|2026-03-01,2|10|5|1|88|-|2026-03-01"));
    IndexPrint p;
    p.IQI = QStringLiteral("90.00");
    GRAVAR_IMPR_RELVELDO(3, p);
    GRAVAR_IMPR_RELVELDO(3, p);
    EXPECT_EQ(count(V, QStringLiteral("IMPR_RELVELDO")), 1);
}

TEST_F(InternalIndexTest, TwoWorkstationsBuildingAtOnceKeepTheirOwnRows) {
    std::atomic<int> ready{0};
    auto station = [&](qint64 ws, const char* crs) {
        Filters f = month(QStringLiteral("03/2026"), ws);
        f.crs = QString::fromLatin1(crs);
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            for (int i = 0; i < 20; ++i) GERAR_RELATORIO_05(f);
        } catch (const std::exception& e) {
            db::rollbackAll();
            ADD_FAILURE() << e.what();
        }
        db::resetConnections();
    };
    std::thread a(station, 7, "2001"), b(station, 8, "2003");
    a.join();
    b.join();
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_VELDO"), QStringLiteral("ITEM, PARTNUMBER, QTDE"), 7), QStringLiteral("1|A|2"));
    EXPECT_EQ(rows(QStringLiteral("RELATORIO_VELDO"), QStringLiteral("ITEM, PARTNUMBER, QTDE"), 8), QStringLiteral("1|B|1;2|C|2"));
}

TEST(QualityReportFormats, NumberTextsOfTheTabs) {
    struct Case {
        double v;
        const char* hashDot;
    };
    for (const Case& c : {Case{0.5, ".50"}, {100, "100.00"}, {66.6666, "66.67"}, {-200, "-200.00"}, {0, ".00"}})
        EXPECT_EQ(formatHashDot00(c.v).replace(',', '.'), QString::fromLatin1(c.hashDot)) << c.v;
    EXPECT_EQ(plainNumber(100.0 / 3.0).replace(',', '.'), QStringLiteral("33.3333333333333"));
    EXPECT_EQ(plainNumber(70.0), QStringLiteral("70"));
}

} // namespace
