// The RCFI screen over a book of reports, one in 400 of the small book's open and the rest
// answered (so both books list the same open reports), of the four types in turn: the support side's list of the open reports of one type (one statement, under
// 50 ms), one report shown by its number (at most three statements, under 50 ms) and one report
// filed (one transaction of at most three statements); each within 2x of its time on the small book.
//   TESRON_BENCH_RCFI_SMALL (default 10000), TESRON_BENCH_RCFI_LARGE (default 1000000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/support/RcfiRecord.h"
#include "tools/support/SIS_FRMRCFI.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// kFirst is the lowest key of the book and g_last the highest key of the book being timed;
// together they bound the numbers showReport draws. g_openUpTo is the last key that may be open,
// fixed at the end of the small book.
qint64 kFirst = 0, g_last = 0, g_openUpTo = 0;
// Recounted by each fillBook call; openList compares the grid with it, so it must be current
// before the list is timed.
int g_openOfType1 = 0;

SIS_FRMRCFI& screen() { return *ui::Forms::byNameAs<SIS_FRMRCFI>(QStringLiteral("SIS_FRMRCFI")); }

void openList(benchmark::State& state) {
    SIS_FRMRCFI& f = screen();
    bench::Sent sent;
    for (auto _ : state) {
        const bench::Sent::Mark before = bench::Sent::mark();
        f.CARREGAR_GRIDFLUXO_TRABALHO();
        sent.add(before);
        // Rows() counts the header row too, hence the minus one.
        if (f.GRIDDADOS->Rows() - 1 != g_openOfType1) bench::refuse(state, "the open reports of type 1 were not listed");
    }
    sent.into(state);
    state.counters["rows"] = g_openOfType1;
}

void showReport(benchmark::State& state) {
    SIS_FRMRCFI& f = screen();
    // A fixed non-zero seed makes each call draw the same sequence of reports; xorshift started at
    // zero would stay at zero.
    quint64 x = 88172645463325252ull;
    bench::Sent sent;
    for (auto _ : state) {
        x ^= x << 13; x ^= x >> 7; x ^= x << 17;
        // The remainder is taken unsigned, since a draw above the signed range would otherwise
        // turn negative. With kFirst 1000001 and g_last 1010000 it runs from 0 to 9999, so both
        // end keys can be drawn.
        const QString nr = QString::number(kFirst + qint64(x % quint64(g_last - kFirst + 1)));
        f.LBLRCFI->setCaption(nr);
        const bench::Sent::Mark before = bench::Sent::mark();
        f.MOSTRAR_DADOS();
        sent.add(before);
        // fillBook titles each report with its own number, so a title left from the previous draw
        // does not pass unless the same number came up twice running.
        if (f.TXTTITULO_RCFI->Text() != QStringLiteral("RELATO ") + nr) bench::refuse(state, "the report was not shown");
    }
    sent.into(state);
}

void fileReport(benchmark::State& state) {
    bench::Sent sent;
    rcfi::Report r;
    r.tipo = 3;   // not of the type the open list times
    r.cms = 15;
    r.cfs = 224;
    r.pke = 2020;
    r.prioridade = QStringLiteral("BAIXA");
    r.titulo = QStringLiteral("RELATO NOVO");
    r.detalhe = QStringLiteral("DETALHE");
    r.cus = 1;
    r.em = QDateTime(testing_support::today(), QTime(10, 0));
    for (auto _ : state) {
        const bench::Sent::Mark before = bench::Sent::mark();
        const qint64 nr = rcfi::solicitar(r).value();
        sent.add(before);
        if (nr <= 0) bench::refuse(state, "no protocol number");
    }
    sent.into(state);
}

const std::vector<screen_bench::Timed> kOps = {
    {"CARREGAR_GRIDFLUXO_TRABALHO", openList, screen_bench::kFirstScreenMs, true},
    {"MOSTRAR_DADOS", showReport, 50, true},
    {"GRAVAR_RCFI", fileReport, 0, true},
};

// Adds the reports from..to, then refreshes what depends on the table's content. Needs g_openUpTo
// set beforehand: keys above it are all answered, so growing the book leaves the open list as it
// was.
void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    bench_book::fill(db, from, to, {[](const QString& seq) {
        const QString open = QStringLiteral("MOD(seq, 400) = 0 AND seq <= %1").arg(g_openUpTo);
        // The type comes from seq DIV 400 because open keys are multiples of 400, and MOD(seq, 4)
        // would give them all type 1. Key 400 gets type 2, 800 type 3, 1200 type 4 and 1600 type
        // 1. One arg() call fills every %1 with the open condition, so status and answer columns
        // agree.
        return QStringLiteral("INSERT INTO VANTORIS_RCFI (RCFI, IDtRCFI, CMS, CFS, PKE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, SPK,"
                              " SIT_REG, pTecSis, sTecSis, jRCFI)"
                              " SELECT seq, 1 + MOD(seq DIV 400, 4), 15, 224, 2020 + MOD(seq, 3), 'MEDIA', CONCAT('RELATO ', seq), 'DETALHE',"
                              " 1 + MOD(seq, 2), CURDATE() - INTERVAL MOD(seq, 900) DAY, '10:00:00',"
                              " IF(%1, 970, 999), 'E', IF(%1, NULL, 1), IF(%1, NULL, 11), IF(%1, NULL, 111) FROM ").arg(open) + seq;
    }});
    // The bulk insert shifts the key distribution; fresh statistics let the optimizer plan the
    // timed statements for the book's present size.
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE VANTORIS_RCFI;"));
    // Counted from the table rather than worked out from the sizes, so matching reports that were
    // there before the fill are included.
    g_openOfType1 = db.one(QStringLiteral("VANTORIS"),
                           QStringLiteral("SELECT COUNT(*) FROM VANTORIS_RCFI WHERE SIT_REG = 'E' AND SPK = 970 AND IDtRCFI = 1")).toInt();
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    ui::ScriptedUi& scripted = screens.seam;
    const qint64 small = bench::size("TESRON_BENCH_RCFI_SMALL", 10000, 100);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_RCFI_LARGE", 1000000));

    std::unique_ptr<testing_support::TestDatabase> db;
    screen_bench::demo(db);
    kFirst = bench::keyAbove(*db, QStringLiteral("VANTORIS"), {QStringLiteral("VANTORIS_RCFI.RCFI")}, 1000000);
    // Inclusive: kFirst 1000001 with 10000 reports gives 1010000. It has to precede the first
    // fillBook call, whose open condition reads it.
    g_openUpTo = kFirst + small - 1;
    testing_support::signIn(1, testing_support::today());
    // openList picks no type or filter itself; it lists with whatever state the screen holds from
    // here on.
    screen().BTPOSICAO_Click();

    bench::Targets t("bench_rcfi");
    // The last callback hands over the end key of the book in use, which showReport needs as the
    // upper bound of its draw.
    const auto [atSmall, atLarge] = screen_bench::onTwoBooks(
        *db, kFirst, small, large, [&](qint64 from, qint64 to) { fillBook(from, to, *db); },
        [&](const std::string& book) { return screen_bench::measureTimed(argc, argv, kOps, t, book); }, " reports",
        [&](qint64 last) { g_last = last; });
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    screen_bench::statementLimits(t, atLarge, {{"statements per open list", "CARREGAR_GRIDFLUXO_TRABALHO", 1},
                                               {"statements per report shown", "MOSTRAR_DADOS", 3},
                                               {"statements per report filed", "GRAVAR_RCFI", 3}});
    return screen_bench::finishScreens(t, scripted, db);
}

int main(int argc, char** argv) {
    return screen_bench::guardedScreens("bench_rcfi", [&] { return run(argc, argv); });
}
