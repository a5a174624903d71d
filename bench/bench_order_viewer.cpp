// The service-order detail viewer over a book of service orders: showing one order with
// all its tabs (statements counted), the consultation list of a serial and the 52S
// exit-label list. Each must take under 50 ms with the large book and stay within 2x of its
// time with the small book (they read by key and index), the display in a bounded number of
// statements.
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"

#include <benchmark/benchmark.h>

namespace {

using Viewer = ZIVEZUVA_FRMORDEMSERVICO;
bench_book::Orders g_book;

Viewer& screen() { return *ui::Forms::byNameAs<Viewer>(Viewer::registeredName()); }

qint64 someOrder(quint64& x) { return g_book.some(x); }

void showOrder(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 88172645463325252ull;
    screen_bench::Statements counted(state);
    for (auto _ : state) {
        const qint64 nr = someOrder(x);
        v.LBLOS->setCaption(QString::number(nr));
        counted([&] { v.MOSTRAR_DADOS(); });
        if (v.cap(QStringLiteral("LBLSERIE")) != QStringLiteral("SN") + QString::number(nr)) bench::refuse(state, "the order was not shown");
    }
}

void serialList(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 2463534242ull;
    screen_bench::Statements counted(state);
    for (auto _ : state) {
        const qint64 nr = someOrder(x);
        v.LBLMOSTRARNR->setCaption(QStringLiteral("NUMERO DE SERIE"));
        v.TXTNUMERO->setText(QStringLiteral("SN") + QString::number(nr));
        v.LBLOS->setCaption(QString::number(nr));
        counted([&] { v.CARREGAR_GRIDCONSULTA(); });
        if (v.GRIDDADOS->Rows() < 2 || v.GRIDDADOS->TextMatrix(1, 0) != QString::number(nr)) bench::refuse(state, "the serial did not list its order");
    }
}

void exitLabelList(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 977;
    screen_bench::Statements counted(state);
    for (auto _ : state) {
        const qint64 nr = someOrder(x);
        v.ETIQUETA_PN = QStringLiteral("PB%1").arg(nr % 1000, 5, 10, QLatin1Char('0'));
        v.ETIQUETA_ANO = QStringLiteral("25");
        v.ETIQUETA_WEK = QStringLiteral("%1").arg(nr % 50 + 1, 2, 10, QLatin1Char('0'));
        v.ETIQUETA_SEQ = QStringLiteral("%1").arg(nr / 1000 % 1000, 3, 10, QLatin1Char('0'));
        counted([&] { v.CARREGAR_GRID52S(); });
        if (v.GRIDDADOS->Rows() < 2) bench::refuse(state, "the label listed nothing");
    }
}

const std::vector<screen_bench::Timed> kOps = {
    {"MOSTRAR_DADOS", showOrder, screen_bench::kFirstScreenMs, true},
    {"CARREGAR_GRIDCONSULTA/serie", serialList, screen_bench::kFirstScreenMs, true},
    {"CARREGAR_GRID52S", exitLabelList, screen_bench::kFirstScreenMs, true},
};

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    auto tables = bench_book::serviceOrderTables(QStringLiteral("999"));
    // One checklist line per order: 1000 part numbers, 50 weeks, sequence from the order.
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO CHKLIST_DETALHE (CHKLIST, ITEM, CTRL, NR_CTRL, PN_CLIENTE, ANO, WEK, SEQ, CODPROD, SERIE_PECA, SIT_REG)"
                              " SELECT seq, 1, 'OS', seq, CONCAT('PB', LPAD(MOD(seq, 1000), 5, '0')), '25', LPAD(MOD(seq, 50) + 1, 2, '0'),"
                              " LPAD(MOD(FLOOR(seq / 1000), 1000), 3, '0'), 1 + MOD(seq, 500), CONCAT('SN', seq), 'E' FROM ") + seq;
    });
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, SIT_REG)"
                              " SELECT seq, 1, CURDATE(), '08:00:00', 'REPARO CONCLUIDO', 1, 'T', 'E' FROM ") + seq;
    });
    bench_book::fill(db, from, to, tables);
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, CHKLIST_DETALHE, OS_ARQUIVO_SERVICO_RELDETALHE;"));
}

} // namespace

int main(int argc, char** argv) {
    return bench_book::serviceScreenRun(
        "bench_order_viewer", argc, argv, g_book, {QStringLiteral("CHKLIST_DETALHE.CHKLIST"), QStringLiteral("OS_ARQUIVO_SERVICO_RELDETALHE.NR_OS")},
        [] { screen(); }, fillBook, kOps, {{"statements per order shown", "MOSTRAR_DADOS", 16}});
}
