// The warranty failure analysis over a book of service orders: the list of notes waiting for
// the visual inspection (10,000 notes at 430), the item list of a 200-unit note, the order
// panel of one unit (with its statement count) and one rejection verdict (with the statements
// it issues). The two lists must take under 100 ms with 1,000,000 orders.
//   TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/MedianReporter.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/ScriptedUi.h"
#include "quality/FailureVerdict.h"
#include "quality/MORVAN_FRMANALISEFALHA.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
constexpr qint64 kFirst = 2000000;       // above every demo key range
qint64 kUnitsPerNote = 100;              // TESRON_BENCH_UNITS_PER_NOTE
constexpr qint64 kNoteBase = 1000000;    // notes and their protocols: order / 100 + this
qint64 g_last = 0;
qint64 g_bigNote = 0;                    // the note of 200 units
qint64 g_nextUnit = 0;                   // the next unit still waiting, for the verdicts

MORVAN_FRMANALISEFALHA& form() { return ui::Forms::get<MORVAN_FRMANALISEFALHA>(); }

void noteGrid(benchmark::State& state) {
    auto& f = form();
    f.setCap(QStringLiteral("LBLRMR"), QString());
    f.setCap(QStringLiteral("LBLCRS"), QString());
    int rows = 0;
    for (auto _ : state) {
        f.CARREGAR_GRIDNFE();
        rows = f.GRIDDADOS->Rows();
    }
    state.counters["notes"] = rows - 1;
    if (rows < 2) state.SkipWithError("no note listed");
}

// The note list's statement alone, without the grid.
void noteStatement(benchmark::State& state) {
    const QString sql = MORVAN_FRMANALISEFALHA::notesStatement() + QStringLiteral(" ORDER BY LF.NR_FISCAL");
    int rows = 0;
    for (auto _ : state) {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(sql, {QDate::currentDate()});
        db::FECHAR_CONEXAO();
        rows = rs.RecordCount();
    }
    state.counters["notes"] = rows;
}

void itemGrid(benchmark::State& state) {
    auto& f = form();
    f.setCap(QStringLiteral("LBLRMR"), QString::number(g_bigNote));
    int rows = 0;
    for (auto _ : state) {
        f.CARREGAR_GRIDINSPECAO();
        rows = f.GRIDNOTA->Rows();
    }
    state.counters["units"] = rows - 1;
    if (rows != 201) state.SkipWithError("the note does not hold 200 units");
}

void orderPanel(benchmark::State& state) {
    auto& f = form();
    f.setState(QStringLiteral("SEL"));
    quint64 statements = 0, loads = 0;
    qint64 nr = kFirst;
    for (auto _ : state) {
        nr = nr + 7919 > g_last ? kFirst + (nr + 7919 - g_last) : nr + 7919;
        f.setCap(QStringLiteral("LBLOS"), QString::number(nr));
        const quint64 before = db::statementCount();
        f.MOSTRAR_DADOS();
        statements += db::statementCount() - before;
        ++loads;
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(loads, 1));
}

// A rejection of account 16 ("bad"): every writer of its table row, in one transaction.
void rejection(benchmark::State& state) {
    quint64 statements = 0, verdicts = 0;
    for (auto _ : state) {
        FailureUnit u;
        u.LBLCUS = QStringLiteral("1");
        u.LBLPRC = QStringLiteral("14201");
        u.LBLPKE = QStringLiteral("204");
        u.LBLOS = QString::number(g_nextUnit);
        u.LBLRMR = QString::number(g_nextUnit / kUnitsPerNote + kNoteBase);
        u.LBLSPK = QStringLiteral("430");
        u.LBLCCSP = QStringLiteral("16");
        u.LBLDM = QStringLiteral("N");
        u.LBLSITITEM = QStringLiteral("OK");
        u.CMBINSPECAO = QStringLiteral("NÃO");
        u.CMBMOTIVODEV = QStringLiteral("DEVOLVER S/CONSERTO(BAD)");
        u.LBLSITITEM_SEL = QStringLiteral("S/CONSERTO");
        u.TXTOBSINSP = QStringLiteral("PLACA QUEIMADA");
        g_nextUnit += 2;   // the even orders wait at 430
        const quint64 before = db::statementCount();
        if (!falha::GRAVAR_VEREDITO(u)) state.SkipWithError("the verdict was refused");
        statements += db::statementCount() - before;
        ++verdicts;
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(verdicts, 1));
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    const qint64 orders = bench_book::envSize("TESRON_BENCH_OS_LARGE", 1000000);
    kUnitsPerNote = bench_book::envSize("TESRON_BENCH_UNITS_PER_NOTE", 100);
    g_last = kFirst + orders - 1;

    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->loadDemo();
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFamProd, SIT_REG)"
        " SELECT seq, CONCAT('B-', seq), CONCAT('PRODUTO DE BANCADA ', seq), 'S', 1, 'E' FROM seq_1_to_500;"
        // Two customer part numbers per product: each unit still lists once.
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-', seq), 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-ALT-', seq), 'E' FROM seq_1_to_500;"));
    // Units: a hundred per note, every other one still waiting for its inspection.
    const QString note = QStringLiteral("seq DIV %1 + %2").arg(kUnitsPerNote).arg(kNoteBase);
    bench_book::fill(*g_db, kFirst, g_last, {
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
    const qint64 firstNote = kFirst / kUnitsPerNote + kNoteBase, lastNote = g_last / kUnitsPerNote + kNoteBase;
    bench_book::fill(*g_db, firstNote, lastNote, {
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
    // One note of 200 units: its neighbour's units join it.
    g_bigNote = firstNote + 10;
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET RMR = %1 WHERE RMR = %2;"
                                                         "ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, FISCAL_ARQLF, FISCAL_ARQLF_ARQENTRADA,"
                                                         " FISCAL_ARQLF_NFe_TERCEIRO, SIS_PRODUTO_PNCLIENTE;")
                                               .arg(g_bigNote)
                                               .arg(g_bigNote + 1));
    g_nextUnit = (g_bigNote + 20 - kNoteBase) * kUnitsPerNote;   // beyond the big note

    testing_support::signIn(1, QDate::currentDate());
    g::CONTEXTO_CHAMADOR = QStringLiteral("ANALISE");
    auto& f = form();
    f.CMBSEL->pick(QStringLiteral("AF-INSPEÇÃO VISUAL DA NOTA FISCAL"));
    if (f.LBLPKE->Caption() != QLatin1String("204")) {
        std::fprintf(stderr, "step 204 not offered\n");
        return 2;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("CARREGAR_GRIDNFE/10000 notas", noteGrid)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("notas: so a consulta", noteStatement)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("CARREGAR_GRIDINSPECAO/200 itens", itemGrid)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("MOSTRAR_DADOS/OS", orderPanel)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("GRAVAR_VEREDITO/reprovado", rejection)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = !reporter.millis.empty();
    std::printf("\n%-36s %10s\n", "operation", "ms");
    for (const auto& [name, ms] : reporter.millis) {
        const bool list = name.rfind("CARREGAR_", 0) == 0;
        std::printf("%-36s %10.2f%s\n", name.c_str(), ms, !list || ms < 100.0 ? "" : "  OVER 100 ms");
        ok = ok && (!list || ms < 100.0);
    }
    const double panel = reporter.statements["MOSTRAR_DADOS/OS"], verdict = reporter.statements["GRAVAR_VEREDITO/reprovado"];
    std::printf("statements per order panel: %.1f (bound 1)\n", panel);
    std::printf("statements per rejection verdict: %.1f (bound 16)\n", verdict);
    ok = ok && panel == 1 && verdict > 0 && verdict <= 16;
    std::printf("%s with %lld orders\n", ok ? "within 100 ms and the statement bounds" : "OVER THE LIMIT", orders);
    if (!scripted.messages.isEmpty()) std::fprintf(stderr, "shown: %s\n", scripted.messages.back().text.toStdString().c_str());
    ui::Forms::unloadAll();
    g_db.reset();
    return ok ? 0 : 1;
}
