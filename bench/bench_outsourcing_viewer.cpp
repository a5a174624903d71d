// The outsourced-repair detail viewer over a book of service orders, one outsourcing record
// for every fifth order: the record list of an order and the display of a record with all its
// tabs (statements counted). Both must take under 50 ms with the large book, with a bounded
// number of statements, and stay within 2x of their time with the small book (they read by index).
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "service/ctrlepf/CTRLEPROD_FRMCTRLEPF_DETALHE.h"

#include <benchmark/benchmark.h>

namespace {

using Viewer = CTRLEPROD_FRMCTRLEPF_DETALHE;
bench_book::Orders g_book;

Viewer& screen() { return *ui::Forms::byNameAs<Viewer>(QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE")); }

// An order that has a record: every fifth one.
qint64 someOrder(quint64& x) {
    const qint64 n = g_book.some(x);
    return n - n % 5 >= g_book.first ? n - n % 5 : n - n % 5 + 5;
}

void listRecords(Viewer& v, qint64 nr) {
    v.LBLMOSTRARNR->setCaption(QStringLiteral("ORDEM DE SERVIÇO"));
    v.LBLOS->setCaption(QString::number(nr));
    v.CARREGAR_GRIDCONSULTA();
}

void recordList(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 2463534242ull;
    screen_bench::Statements counted(state);
    for (auto _ : state) {
        const qint64 nr = someOrder(x);
        counted([&] { listRecords(v, nr); });
        if (v.GRIDDADOS->Rows() < 2 || v.GRIDDADOS->TextMatrix(1, 4) != QString::number(nr)) bench::refuse(state, "the order's record was not listed");
    }
}

void showRecord(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 88172645463325252ull;
    screen_bench::Statements counted(state);
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 nr = someOrder(x);
        listRecords(v, nr);
        state.ResumeTiming();
        counted([&] { v.GRIDDADOS->clickCell(1, 0); });
        if (v.cap(QStringLiteral("LBLNR_CTRLEPF")) != QString::number(nr)) bench::refuse(state, "the record was not shown");
        state.PauseTiming();
        v.setState(QStringLiteral("INFORMAR"));
        state.ResumeTiming();
    }
}

const std::vector<screen_bench::Timed> kOps = {
    {"CARREGAR_GRIDCONSULTA", recordList, screen_bench::kFirstScreenMs, true},
    {"MOSTRAR_DADOS", showRecord, screen_bench::kFirstScreenMs, true},
};

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    auto tables = bench_book::serviceOrderTables(QStringLiteral("301"));
    // The record's own number is the order's, so the check can name it.
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, IDtCTRLEPF, NR_ENVIO, cCSF, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
                              " SELECT seq, seq, 1, seq, 1, 1, CURDATE(), '08:00:00', 301, 'E' FROM ") + seq + QStringLiteral(" WHERE MOD(seq, 5) = 0");
    });
    bench_book::fill(db, from, to, tables);
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, OS_CTRLEPF;"));
}

} // namespace

int main(int argc, char** argv) {
    return bench_book::serviceScreenRun("bench_outsourcing_viewer", argc, argv, g_book,
                                        {QStringLiteral("OS_CTRLEPF.NR_CTRLEPF"), QStringLiteral("OS_CTRLEPF.NR_OS")}, [] { screen(); }, fillBook,
                                        kOps,
                                        {{"statements per record list", "CARREGAR_GRIDCONSULTA", 2},
                                         {"statements per record shown", "MOSTRAR_DADOS", 12}});
}
