// The quality-control report builders and the warranty-service grid over one month, on a
// small and a large book: 100,000 and 1,000,000 rows in each source (audits, return
// ledger, closed service rows, orders), a thousand rows a day, so the month holds the same
// rows in both and only the index finds it. A report's grid and totals are the screen its
// user waits for: each report's month must stay under 50 ms and the large book within
// twice the small one. The warranty grid loads its whole list (100 ms for the month). The
// statements of each build are counted. Reports 03 and 05 also build a whole year of the
// large book (365,000 rows of each source) under 500 ms, the warranty grid its year's list
// under 1 s, and the plans of their reading statements (EXPLAIN) must read each source
// through an index, no index twice, the reports' sources from the index alone.
//   TESRON_BENCH_QR_SMALL (default 100000), TESRON_BENCH_QR_LARGE (default 1000000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"
#include "quality/QualityReports.h"
#include "quality/WarrantyService.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QMap>
#include <QSet>
#include <map>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;

// Rows a day: a thousand at the real sizes, the same share of them in a quick run, so that
// the month the builds read lies inside the small book at any scale.
qint64 g_perDay = 1000;

QString day() { return QStringLiteral("DATE('2025-01-01') + INTERVAL (seq DIV %1) DAY").arg(g_perDay); }

void fill(qint64 from, qint64 to) {
    std::vector<bench_book::TableFill> tables{
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_POSICAO_VELDO (NR_OS, DT_CTRL, TIPO_RS, CRS, CMZ, PARTNUMBER, QTA, QTAP, QTRP)"
                                  " SELECT seq, %1, 'CLIENTE', 1 + MOD(seq, 50), 1 + MOD(seq, 50), CONCAT('PN', MOD(seq, 200)), 1,"
                                  " IF(MOD(seq, 10) = 0, 0, 1), IF(MOD(seq, 10) = 0, 1, 0) FROM ").arg(day()) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CS, DT_RECM, DT_NFE, TIPO_RS, CRS, CMZ, CODIGO, PARTNUMBER, SIT_FAT,"
                                  " SIT_ITEM, CCSP, NR_NFE, RAZAO_SOCIAL, SIT_REG) SELECT seq, 1, %1, %1, 'CLIENTE', 1 + MOD(seq, 50), 1 + MOD(seq, 50),"
                                  " CONCAT('PN', MOD(seq, 200)), CONCAT('PN', MOD(seq, 200)), IF(MOD(seq, 9) = 0, NULL, 'F'),"
                                  " ELT(1 + MOD(seq, 5), 'OK', 'OK', 'OK', 'DIVERGENTE', 'SEM REPARO'),"
                                  " IF(MOD(seq, 10) = 0, 316 + 100 * MOD(seq DIV 10, 3), ELT(1 + MOD(seq, 4), 19, 21, 4, 23)),"
                                  " seq DIV 20, CONCAT('CLIENTE ', MOD(seq, 50)), 'E' FROM ").arg(day()) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_EM, TIPO_RS, CRS, CMZ, SIT_OS, SIT_ITEM, CCSP, CTR, CS, PARTNUMBER, SIT_REG)"
                                  " SELECT seq, %1, 'CLIENTE', 1 + MOD(seq, 50), 1 + MOD(seq, 50), 'F',"
                                  " ELT(1 + MOD(seq, 5), 'OK', 'OK', 'OK', 'S/C REPARO', 'SEM REPARO'), ELT(1 + MOD(seq, 4), 19, 21, 4, 23),"
                                  " MOD(seq, 20), 1, CONCAT('PN', MOD(seq, 200)), 'E' FROM ").arg(day()) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, DT_EM, SIT_REG)"
                                  " SELECT seq, 1 + MOD(seq, 500), CONCAT('P', seq), CONCAT('SN', seq), CONCAT('PN', MOD(seq, 200)), %1, 'E' FROM ").arg(day()) + seq;
        },
    };
    bench_book::fill(*g_db, from, to, tables);
}

// The month of days 30 to 59 of the book.
qcreports::Filters month() {
    qcreports::Filters f;
    f.workstation = 1;
    f.dateChoice = QStringLiteral("CHEGADA");
    f.mode = QStringLiteral("PERIODO");
    f.start = QStringLiteral("31/01/2025");
    f.end = QStringLiteral("01/03/2025");
    f.partyKind = QStringLiteral("CLIENTE");
    return f;
}

using screen_bench::Build;

qint64 run02() {
    qcreports::Filters f = month();
    f.crs = QStringLiteral("7");
    const qcreports::YieldCounters c = qcreports::GERAR_RELATORIO_02(f);
    qcreports::CALCULAR_YIELDPN(1);
    qcreports::AJUSTAR_INDICE(1);
    return c.QT_TOTALDEV;
}
qint64 run03() { return qcreports::GERAR_RELATORIO_03(month()).QT_TOTALSERV; }
qint64 run05() { return qcreports::GERAR_RELATORIO_05(month()).audited; }
qint64 runWarranty() {
    static ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, 1);
    qcreports::Filters f = month();
    f.dateChoice = QStringLiteral("Data Emissão");
    return warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f);
}

// The year 2025: the first 365 days of the book.
qcreports::Filters year(qcreports::Filters f) {
    f.mode = QStringLiteral("ANO");
    f.date = QStringLiteral("2025");
    return f;
}
qint64 run03Year() { return qcreports::GERAR_RELATORIO_03(year(month())).QT_TOTALSERV; }
qint64 run05Year() { return qcreports::GERAR_RELATORIO_05(year(month())).audited; }
qint64 runWarrantyYear() {
    static ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, 1);
    qcreports::Filters f = year(month());
    f.dateChoice = QStringLiteral("Data Emissão");
    return warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f);
}

// What each build found in the month; the year's builds on the large book only.
const Build kBuilds[] = {{"RELATORIO_02", run02}, {"RELATORIO_03", run03}, {"RELATORIO_05", run05}, {"GARANTIA_SERVICO", runWarranty}};
const Build kYearBuilds[] = {{"RELATORIO_03 (um ano)", run03Year, true}, {"RELATORIO_05 (um ano)", run05Year, true},
                             {"GARANTIA_SERVICO (um ano)", runWarrantyYear, true}};

// The reading statements of a build (its SELECTs), with their values.
std::vector<std::pair<QString, db::Params>> readsOf(const Build& b) {
    std::vector<std::pair<QString, db::Params>> out;
    db::setStatementObserver([&out](const QString&, const QString& sql, const db::Params& params) {
        if (sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) out.emplace_back(sql, params);
    });
    b.run();
    db::setStatementObserver({});
    return out;
}

// Each source table the build's statements read (by the name the statement gives it), and
// how: every source in the plan, each of its indexes read once (a source read twice through
// one index, or whole, fails), the `covered` ones from the index alone; the warranty grid
// meets the orders twice, their period's date index for the span of its numbers, then the
// few warranted orders by key.
void judgePlan(bench::Targets& t, const Build& b, const QStringList& sources, bool covered = false) {
    QMap<QString, int> times;
    QSet<QString> seen;
    QStringList how;
    bool indexed = true;
    for (const auto& [sql, params] : readsOf(b)) {
        db::ConnectionScope conn(QStringLiteral("VANTORIS"));
        for (db::Recordset rs(QStringLiteral("EXPLAIN ") + sql, params); !rs.EOF_(); rs.MoveNext()) {
            const QString table = rs["table"].toString();
            if (!sources.contains(table, Qt::CaseInsensitive)) continue;
            const QString type = rs["type"].toString(), key = rs["key"].toString();
            times[table.toUpper() + QLatin1Char(' ') + key] += 1;
            seen << table.toUpper();
            how << table + QLatin1Char(' ') + type + QLatin1Char(' ') + (key.isEmpty() ? QStringLiteral("-") : key);
            if (type == QLatin1String("ALL") || type == QLatin1String("index") || key.isEmpty()) indexed = false;
            if (covered && !rs["Extra"].toString().contains(QLatin1String("Using index"))) indexed = false;
        }
    }
    bool once = seen.size() == sources.size();
    for (int n : times) once = once && n == 1;
    t.answer(std::string(b.name) + " plan", how.join(QStringLiteral(", ")).toStdString(),
             covered ? "each source's index once, the index alone" : "each source's index once, on an index", once && indexed);
}
screen_bench::Builds g_builds;
std::string runName(const Build& b, qint64 rows) { return screen_bench::Builds::runName(b, rows); }

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    login::edit().workingDate = QDate(2025, 6, 15);
    const qint64 small = bench::size("TESRON_BENCH_QR_SMALL", 100000, 100);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_QR_LARGE", 1000000));
    g_perDay = std::max<qint64>(1, bench::size("TESRON_BENCH_QR_PER_DAY", 1000));
    screen_bench::emptyBook(g_db, {QStringLiteral("OS.NR_OS"), QStringLiteral("FISCAL_LFRELRETORNO.NR_OS"), QStringLiteral("OS_ARQUIVO_SERVICO.NR_OS"),
                                   QStringLiteral("OS_POSICAO_VELDO.NR_OS")});
    screen_bench::products(*g_db, 500);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    std::vector<Build> builds(std::begin(kBuilds), std::end(kBuilds));
    builds.insert(builds.end(), std::begin(kYearBuilds), std::end(kYearBuilds));
    const QString analysed = QStringLiteral("OS_POSICAO_VELDO, FISCAL_LFRELRETORNO, OS_ARQUIVO_SERVICO, OS");
    fill(1, small);
    bench::TwoBooks books(*g_db);
    fill(small + 1, large);
    g_builds.alternate(books, analysed, builds, small, large, reporter);
    benchmark::Shutdown();

    bench::Targets t("bench_quality_reports");
    for (const Build& b : kBuilds) {
        const qint64 a = g_builds.found[runName(b, small)], c = g_builds.found[runName(b, large)];
        // The month holds the same rows in both books.
        t.answer(std::string(b.name) + " found in the month", std::to_string(c), "same as small book (" + std::to_string(a) + "), > 0", a == c && c > 0);
    }
    answers(t, reporter, [&] {
        std::vector<std::string> names;
        for (const Build& b : kBuilds) names.push_back(runName(b, small)), names.push_back(runName(b, large));
        return names;
    }());
    // The year's answers, found another way: every closed service row of 2025, the audited
    // quantity of 2025, and every order of 2025 with a ledger row under the warranty accounts.
    const QString V = QStringLiteral("VANTORIS");
    const qint64 served = g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM OS_ARQUIVO_SERVICO WHERE DT_EM >= '2025-01-01' AND DT_EM < '2026-01-01'"
                                                      " AND SIT_OS = 'F' AND TIPO_RS = 'CLIENTE'")).toLongLong();
    const qint64 audited = g_db->one(V, QStringLiteral("SELECT SUM(QTA) FROM OS_POSICAO_VELDO WHERE DT_CTRL >= '2025-01-01' AND DT_CTRL < '2026-01-01'"
                                                       " AND TIPO_RS = 'CLIENTE'")).toLongLong();
    const qint64 warranted = g_db->one(V, QStringLiteral("SELECT COUNT(DISTINCT R.NR_OS) FROM FISCAL_LFRELRETORNO R JOIN OS A ON A.NR_OS = R.NR_OS"
                                                         " WHERE R.SIT_REG = 'E' AND R.CCSP IN (316, 416, 516)"
                                                         " AND A.DT_EM >= '2025-01-01' AND A.DT_EM < '2026-01-01'")).toLongLong();
    const qint64 yearFound[] = {served, audited, warranted};
    static_assert(std::size(yearFound) == std::size(kYearBuilds));
    for (size_t i = 0; i < std::size(kYearBuilds); ++i) {
        const Build& b = kYearBuilds[i];
        const qint64 found = g_builds.found[runName(b, large)];
        t.answer(std::string(b.name) + " found", std::to_string(found), std::to_string(yearFound[i]) + ", > 0", found == yearFound[i] && found > 0);
    }
    answers(t, reporter, [&] {
        std::vector<std::string> names;
        for (const Build& b : kYearBuilds) names.push_back(runName(b, large));
        return names;
    }());
    for (const Build& b : kBuilds) {
        const double c = screen_bench::figure(reporter.millis, runName(b, large));
        const bench::Figure a = reporter.time(runName(b, small)), l = reporter.time(runName(b, large));
        // The reports' grids are their first screens; the warranty grid is its whole list.
        const bool list = QByteArray(b.name) == "GARANTIA_SERVICO";
        t.atMost(std::string(b.name) + (list ? " (a month, the whole list)" : " (a month)"), c, list ? 100 : 50, " ms");
        if (list) t.ratio(std::string(b.name) + " (a month)", a, l, 2.0, bench::kGrowthAllowanceMs);
        else
            t.grows(std::string(b.name) + " (a month)", a, l, 2.0, bench::Targets::kGrowthSlackMs, reporter.wait(runName(b, small)),
                    reporter.wait(runName(b, large)));
        t.note(std::string(b.name) + " statements", double(g_builds.statements[b.name]), "");
    }
    for (const Build& b : kYearBuilds) {
        const bool list = QByteArray(b.name).startsWith("GARANTIA_SERVICO");
        t.atMost(std::string(b.name) + (list ? " (the whole list)" : ""), screen_bench::figure(reporter.millis, runName(b, large)), list ? 1000 : 500,
                 " ms");
        t.note(std::string(b.name) + " statements", double(g_builds.statements[b.name]), "");
    }
    judgePlan(t, kBuilds[1], {QStringLiteral("OS_ARQUIVO_SERVICO")}, true);
    judgePlan(t, kYearBuilds[0], {QStringLiteral("OS_ARQUIVO_SERVICO")}, true);
    judgePlan(t, kBuilds[2], {QStringLiteral("OS_POSICAO_VELDO")}, true);
    judgePlan(t, kYearBuilds[1], {QStringLiteral("OS_POSICAO_VELDO")}, true);
    // The ledger is R, the orders A.
    judgePlan(t, kBuilds[3], {QStringLiteral("R"), QStringLiteral("A")});
    judgePlan(t, kYearBuilds[2], {QStringLiteral("R"), QStringLiteral("A")});
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_quality_reports", [&] { return run(argc, argv); });
}
