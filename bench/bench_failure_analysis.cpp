// The warranty failure analysis over a book of service orders: the list of notes waiting for
// the visual inspection (10,000 notes at 430), the item list of a 200-unit note, the order
// panel of one unit (with its statement count) and one rejection verdict (with the statements
// it issues). The note list's first screen and the item list must each take under 50 ms
// with 1,000,000 orders, each within twice its time on a book of 1% (at least 40
// notes; the two timed in alternating rounds); the note list scrolled to its end is timed and
// its notes counted.
//   TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/MedianReporter.h"
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/ScriptedUi.h"
#include "quality/FailureVerdict.h"
#include "quality/MORVAN_FRMANALISEFALHA.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
qint64 kFirst = 0;                       // the book's first order, above every key the database holds
qint64 kUnitsPerNote = 100;              // TESRON_BENCH_UNITS_PER_NOTE
qint64 kNoteBase = 0;                    // notes and their protocols: (order - kFirst) / 100 + this, above every key
qint64 noteOf(qint64 order) { return (order - kFirst) / kUnitsPerNote + kNoteBase; }
qint64 g_last = 0;
qint64 g_bigNote = 0;                    // the note of 200 units
qint64 g_nextUnit = 0;                   // the next unit still waiting, for the verdicts
qint64 g_verdicts = 0;                   // rejections recorded so far
constexpr qint64 kVerdictsPerRepetition = 200;   // at the real sizes: each takes a unit of the book

MORVAN_FRMANALISEFALHA& form() { return ui::Forms::get<MORVAN_FRMANALISEFALHA>(); }

// The note list's first screen or, scrolled to its end, every screen after it too.
void listNotes(benchmark::State& state, bool scrolled) {
    auto& f = form();
    f.setCap(QStringLiteral("LBLRMR"), QString());
    f.setCap(QStringLiteral("LBLCRS"), QString());
    int rows = 0;
    bench::Sent sent;
    for (auto _ : state) {
        sent([&] {
            f.CARREGAR_GRIDNFE();
            if (scrolled)
                while (f.GRIDDADOS->fetchMoreRows()) {}
        });
        rows = f.GRIDDADOS->Rows();
    }
    sent.into(state);
    state.counters["rows"] = rows - 1;
    if (rows < 2) bench::refuse(state, "no note listed");
}
void noteGrid(benchmark::State& state) { listNotes(state, false); }
void noteGridAll(benchmark::State& state) { listNotes(state, true); }

// The note list's statement alone, without the grid.
void noteStatement(benchmark::State& state) {
    const QString sql = MORVAN_FRMANALISEFALHA::notesStatement() + QStringLiteral(" ORDER BY LF.NR_FISCAL");
    int rows = 0;
    for (auto _ : state) {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(sql, {testing_support::today()});
        db::FECHAR_CONEXAO();
        rows = rs.RecordCount();
    }
    state.counters["rows"] = rows;
}

void itemGrid(benchmark::State& state) {
    auto& f = form();
    f.setCap(QStringLiteral("LBLRMR"), QString::number(g_bigNote));
    int rows = 0;
    bench::Sent sent;
    for (auto _ : state) {
        sent([&] { f.CARREGAR_GRIDINSPECAO(); });
        rows = f.GRIDNOTA->Rows();
    }
    sent.into(state);
    state.counters["rows"] = rows - 1;
    if (rows != 201) bench::refuse(state, "the note does not hold 200 units");
}

void orderPanel(benchmark::State& state) {
    auto& f = form();
    f.setState(QStringLiteral("SEL"));
    bench::Sent sent;
    qint64 nr = kFirst;
    for (auto _ : state) {
        nr = nr + 7919 > g_last ? kFirst + (nr + 7919 - g_last) % (g_last - kFirst + 1) : nr + 7919;
        f.setCap(QStringLiteral("LBLOS"), QString::number(nr));
        const bench::Sent::Mark before = bench::Sent::mark();
        f.MOSTRAR_DADOS();
        sent.add(before);
    }
    sent.into(state);
}

// A rejection of account 16 ("bad"): every writer of its table row, in one transaction.
void rejection(benchmark::State& state) {
    bench::Sent sent;
    for (auto _ : state) {
        if (g_nextUnit > g_last) bench::refuse(state, "the book has no unit left waiting for its inspection");
        FailureUnit u;
        u.cus = 1;
        u.prc = falha::kAnalise;
        u.pke = falha::kStepInspecao;
        u.os = g_nextUnit;
        u.rmr = noteOf(g_nextUnit);
        u.spk = 430;
        u.positionCount = 0;   // as its screen reads a position the book added and nothing changed
        u.ccsp = 16;
        u.dm = QStringLiteral("N");
        u.sitItem = falha::Situation::Ok;
        u.inspection = falha::Inspection::Nao;
        u.reason = falha::Reason::SemConserto;
        u.situation = falha::Situation::SemConserto;
        u.observacao = QStringLiteral("PLACA QUEIMADA");
        g_nextUnit += 2;   // the even orders wait at 430
        const bench::Sent::Mark before = bench::Sent::mark();
        if (falha::GRAVAR_VEREDITO(u).refused()) bench::refuse(state, "the verdict was refused");
        ++g_verdicts;
        sent.add(before);
    }
    sent.into(state);
}


// Orders from..to, a hundred to a note, every other one still waiting for its inspection,
// with their notes and the notes' protocols.
void fillBook(qint64 from, qint64 to) {
    const QString note = QStringLiteral("(seq - %1) DIV %2 + %3").arg(kFirst).arg(kUnitsPerNote).arg(kNoteBase);
    bench_book::fill(*g_db, from, to, {
        [note](const QString& seq) {
            return QStringLiteral("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, CUS, DT_EM, SIT_REG)"
                                  " SELECT seq, %1, 1 + MOD(seq, 500), CONCAT('P', seq), CONCAT('SN', seq), 16, 'N', 'OK', 1, CURDATE(), 'E' FROM ")
                       .arg(note) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, S_PROD, SIT_OS, SPK, SIT_REG)"
                                  " SELECT seq, 1, 1, IF(MOD(seq, 2) = 0, 430, 505), 'E' FROM ") + seq;
        },
        [note](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_FISCAL, RMR, CRS, IDtRS, CCSP, CODPROD, CTRL_INTERNO, SERIE_PECA, NR_OCC,"
                                  " SIT_ITEM, SPK, SIT_REG)"
                                  " SELECT seq, %1, %1, 2003, 1, 16, 1 + MOD(seq, 500), CONCAT('P', seq), CONCAT('SN', seq), 500, 'OK',"
                                  " IF(MOD(seq, 2) = 0, 430, 505), 'E' FROM ").arg(note) + seq;
        },
    });
    bench_book::fill(*g_db, noteOf(from), noteOf(to), {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, IDtRS, CRS, CMZ, CNOP, SPK, CUS, DT_EM, SIT_REG)"
                                  " SELECT seq, seq, 1, 1, 2003, 2003, 170001, 430, 1, CURDATE() - INTERVAL MOD(seq, 30) DAY, 'E' FROM ") + seq;
        },
        [](const QString& seq) { return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) SELECT seq, seq, 'E' FROM ") + seq; },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) SELECT seq, seq, CURDATE(), 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SPK, CUS, DT_EM, SIT_REG) SELECT seq, 7, 2, 1, 430, 1, CURDATE(), 'E' FROM ") + seq;
        },
    });
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, FISCAL_ARQLF, FISCAL_ARQLF_ARQENTRADA,"
                                                         " FISCAL_ARQLF_NFe_TERCEIRO, SIS_PRODUTO_PNCLIENTE;"));
}

const std::vector<std::string> kRuns = {"CARREGAR_GRIDNFE", "notas: so a consulta", "CARREGAR_GRIDINSPECAO/200 itens", "MOSTRAR_DADOS/OS",
                                        "GRAVAR_VEREDITO/reprovado", "CARREGAR_GRIDNFE: every screen"};

MedianReporter measure(int argc, char** argv, bench::Targets& t, const std::string& book) {
    return screen_bench::measureTimed(
        argc, argv,
        {{kRuns[0], noteGrid}, {kRuns[1], noteStatement}, {kRuns[2], itemGrid}, {kRuns[3], orderPanel}, {kRuns[4], rejection, 0, true, 0, kVerdictsPerRepetition}, {kRuns[5], noteGridAll}},
        t, book);
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    ui::ScriptedUi& scripted = screens.seam;
    const qint64 orders = bench::size("TESRON_BENCH_OS_LARGE", 1000000);
    kUnitsPerNote = bench_book::envSize("TESRON_BENCH_UNITS_PER_NOTE", 100);
    // The small book holds the note of 200 units and the units the verdicts of its rounds take
    // (every other order after the twelfth note, one a verdict).
    const qint64 small =
        std::min(orders, std::max({orders / 100, 40 * kUnitsPerNote, 12 * kUnitsPerNote + 2 * bench::rounds() * kVerdictsPerRepetition}));

    screen_bench::demo(g_db);
    kNoteBase = bench::keyAbove(*g_db, QStringLiteral("VANTORIS"),
                                {QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF_ARQENTRADA.RMR"), QStringLiteral("VIZOR_RMR.RMR"),
                                 QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO.NR_FISCAL"), QStringLiteral("FISCAL_LFRELRETORNO.RMR"),
                                 QStringLiteral("FISCAL_LFRELRETORNO.NR_FISCAL"), QStringLiteral("OS.RMR"), QStringLiteral("OS.NR_OS")},
                                1000000);
    kFirst = kNoteBase + (orders / kUnitsPerNote / 1000000 + 1) * 1000000;
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFamProd, SIT_REG)"
        " SELECT seq, CONCAT('B-', seq), CONCAT('PRODUTO DE BANCADA ', seq), 'S', 1, 'E' FROM seq_1_to_500;"
        // Two customer part numbers per product: each unit still lists once.
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-', seq), 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-ALT-', seq), 'E' FROM seq_1_to_500;"));
    g_last = kFirst + small - 1;
    fillBook(kFirst, g_last);
    // One note of 200 units: its neighbour's units join it.
    g_bigNote = kNoteBase + 10;
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET RMR = %1 WHERE RMR = %2;").arg(g_bigNote).arg(g_bigNote + 1));
    g_nextUnit = kFirst + 12 * kUnitsPerNote;   // beyond the big note

    testing_support::signIn(1, testing_support::today());
    g::CONTEXTO_CHAMADOR = QStringLiteral("ANALISE");
    auto& f = form();
    f.CMBSEL->pick(QStringLiteral("AF-INSPEÇÃO VISUAL DA NOTA FISCAL"));
    if (f.LBLPKE->Caption() != QLatin1String("204")) bench::fail(std::string("step 204 not offered"));

    bench::Targets t("bench_failure_analysis");
    bench::TwoBooks books(*g_db);
    fillBook(g_last + 1, kFirst + orders - 1);
    // Each book's verdicts take its own units, from the same first one.
    std::map<bench::Book, qint64> next{{bench::Book::Small, g_nextUnit}, {bench::Book::Large, g_nextUnit}}, verdicts;
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        const qint64 n = b == bench::Book::Small ? small : orders;
        g_last = kFirst + n - 1;
        g_nextUnit = next[b];
        const qint64 before = g_verdicts;
        MedianReporter r = measure(argc, argv, t, std::to_string(n) + " orders");
        next[b] = g_nextUnit;
        verdicts[b] += g_verdicts - before;
        return r;
    });
    benchmark::Shutdown();

    // Every note of the book waits for its inspection: the list grows by the notes added. The
    // verdicts of each book's rounds may have taken a note's last waiting units there.
    const auto rows = [](const MedianReporter& r, const std::string& n) { return r.rows.count(n) ? r.rows.at(n) : -1; };
    const auto closed = [&](bench::Book b) { return double(verdicts[b]) / double(kUnitsPerNote / 2) + 1; };
    const double added = double(noteOf(kFirst + orders - 1) - noteOf(kFirst + small - 1)), grown = rows(atLarge, kRuns[5]) - rows(atSmall, kRuns[5]);
    const double least = added - closed(bench::Book::Large), most = added + closed(bench::Book::Small);
    t.answer("CARREGAR_GRIDNFE: notes the large book adds (every screen)", std::to_string(qint64(grown)),
             std::to_string(qint64(least)) + ".." + std::to_string(qint64(most)), grown <= most && grown >= least);
    t.equal("notes listed by the statement alone", rows(atLarge, kRuns[1]), rows(atLarge, kRuns[5]));
    t.equal("CARREGAR_GRIDNFE notes on the first screen", rows(atLarge, kRuns[0]), std::min(100.0, rows(atLarge, kRuns[5])));
    t.equal("CARREGAR_GRIDINSPECAO units of the big note", rows(atLarge, kRuns[2]), 2 * double(kUnitsPerNote));
    for (const std::string& n : {kRuns[0], kRuns[2]}) {
        const double l = atLarge.time(n).median;
        t.atMost(n, l, screen_bench::kFirstScreenMs, " ms");
        t.grows(n, atSmall.time(n), atLarge.time(n), 2.0, bench::Targets::kGrowthSlackMs,
                atSmall.wait(n), atLarge.wait(n));
    }
    for (const std::string& n : {kRuns[1], kRuns[5]}) t.note(n, atLarge.time(n).median, " ms");
    // A figure that was not measured holds no target.
    const double panel = atLarge.statements.count(kRuns[3]) ? atLarge.statements.at(kRuns[3]) : NAN;
    const double verdict = atLarge.statements.count(kRuns[4]) ? atLarge.statements.at(kRuns[4]) : NAN;
    t.equal("statements per order panel", panel, 1);
    t.noMoreThan("statements per rejection verdict", verdict, 16, "", true);
    return screen_bench::finishScreens(t, scripted, g_db);
}

int main(int argc, char** argv) {
    return bench::guarded("bench_failure_analysis", [&] { return run(argc, argv); });
}
