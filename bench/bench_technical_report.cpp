// The technical report screen over a book of service orders, an active report for every
// second order (an annulled one beside it for every tenth): an order number typed and Enter,
// which checks the key, finds the active report and shows the order with it (statements
// counted). It must take under 50 ms with the large book, with a bounded number of
// statements, and stay within 2x of its time with the small book (it reads by index).
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "platform/ScriptedUi.h"
#include "service/laudotecnico/ZIVEZUVA_FRMLAUDO_TECNICO.h"

#include <benchmark/benchmark.h>

namespace {

using Report = ZIVEZUVA_FRMLAUDO_TECNICO;
bench_book::Orders g_book;

Report& screen() { return *ui::Forms::byNameAs<Report>(QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO")); }

// An order that has a report: every second one.
qint64 someOrder(quint64& x) {
    const qint64 n = g_book.some(x);
    return n % 2 == 0 ? n : (n + 1 <= g_book.last ? n + 1 : n - 1);
}

void showOrder(benchmark::State& state) {
    Report& f = screen();
    quint64 x = 88172645463325252ull;
    screen_bench::Statements counted(state);
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 nr = someOrder(x);
        f.setState(QStringLiteral("INFORMAR"));
        f.INICIAR_TELA();
        f.OPTOS->click();
        f.TXTNUMERO->setText(QString::number(nr));
        state.ResumeTiming();
        counted([&] { ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r")); });
        if (f.cap(QStringLiteral("LBLOSSC")) != QString::number(nr) || f.CMBSEMCONSERTO->Text() != QStringLiteral("ATIVO"))
            bench::refuse(state, "the order and its active report were not shown");
    }
}

const std::vector<screen_bench::Timed> kOps = {
    {"CONSISTE+MOSTRAR_DADOS", showOrder, screen_bench::kFirstScreenMs, true},
};

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    auto tables = bench_book::serviceOrderTables(QStringLiteral("308"));
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_LAUDOTECNICO (NR_OS, CF_TEC, DT_TEC, HR_TEC, DETALHE, OBSERVACAO, SIT_REG)"
                              " SELECT seq, 1, CURDATE(), '08:00:00', 'ATIVO', 'LAUDO', 'E' FROM ") + seq + QStringLiteral(" WHERE MOD(seq, 2) = 0");
    });
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_LAUDOTECNICO (NR_OS, CF_TEC, DT_TEC, HR_TEC, DETALHE, OBSERVACAO, SIT_REG)"
                              " SELECT seq, 1, CURDATE(), '09:00:00', 'ANULADO', 'LAUDO', 'X' FROM ") + seq + QStringLiteral(" WHERE MOD(seq, 10) = 0");
    });
    bench_book::fill(db, from, to, tables);
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, OS_LAUDOTECNICO;"));
}

} // namespace

int main(int argc, char** argv) {
    return bench_book::serviceScreenRun(
        "bench_technical_report", argc, argv, g_book, {QStringLiteral("OS_LAUDOTECNICO.NR_OS")},
        [] { screen().CMBSEL->pick(QStringLiteral("LT02-CONSULTAR LAUDO TECNICO")); }, fillBook, kOps,
        {{"statements per order shown", "CONSISTE+MOSTRAR_DADOS", 4}});
}
