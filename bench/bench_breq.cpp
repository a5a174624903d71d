// The support console over an error register of ten modules with five occurrences per error, the
// errors of the first (small) book's keys one in four open and every other error closed: the first
// screen of one module's open errors (the start of the list by day, two statements: the rows and
// the count up to its bound; under 50 ms), one error shown with its occurrences (three statements:
// the error, its issuer's name, the occurrences; under 50 ms), a correction filed from an error and
// closed at once by "Conclui&r" (one transaction of at most nine statements, its begin and commit
// included: the protocol, the error's link, the protocol's status, the position, the errors closed,
// the process's status), each within 2x of its time on the small book; and a listing "CONSULTA DE
// ERROS" of 10,000 rows to a PDF file under 3 s, a print of the whole list timed by itself.
//   TESRON_BENCH_BREQ_SMALL (default 10000), TESRON_BENCH_BREQ_LARGE (default 1000000),
//   TESRON_BENCH_BREQ_LISTING (default 10000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SheetPages.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/support/BreqRecord.h"
#include "tools/support/RcfiPrintouts.h"
#include "tools/support/SIS_FRMBREQ.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString DOC = QStringLiteral("VANTORIS_DOC");
constexpr int kModules = 10, kOccurrences = 5, kListed = 100;   // the module listed: CMS 100
constexpr int kScreen = 100;   // the rows of a first screen
qint64 kFirst = 0, g_smallLast = 0, g_last = 0;
int g_openListed = 0;
QStringList g_firstScreen;   // the first screen of the module's open errors, by day and number
ui::ScriptedUi* g_seam = nullptr;
int g_listingRows = 0;
QList<qint64> g_pool;   // open errors of the other modules, filed in turn and opened again
int g_next = 0;

SIS_FRMBREQ& screen() { return *ui::Forms::byNameAs<SIS_FRMBREQ>(QStringLiteral("SIS_FRMBREQ")); }

template <class Fn>
void counted(benchmark::State& state, Fn&& fn) {
    bench::Sent sent;
    for (auto _ : state) {
        const bench::Sent::Mark before = bench::Sent::mark();
        if (!fn()) return;
        sent.add(before);
    }
    sent.into(state);
}

void listModule(benchmark::State& state) {
    SIS_FRMBREQ& f = screen();
    counted(state, [&] {
        // An error shown leaves its day and form in the filters.
        f.MSKDATAEMISSAO->setText(QStringLiteral("__/__/____"));
        f.LBLCODCFS->setCaption(QString());
        f.CARREGAR_GRIDERRO();
        bool first = f.GRIDERRO->Rows() - 1 == g_firstScreen.size();
        for (int r = 1; first && r < f.GRIDERRO->Rows(); ++r) first = f.GRIDERRO->TextMatrix(r, 0) == g_firstScreen.at(r - 1);
        if (!first) {
            bench::refuse(state, "the first screen is not the start of the module's open errors");
        }
        return true;
    });
    state.counters["rows"] = double(g_firstScreen.size());
}

void showError(benchmark::State& state) {
    SIS_FRMBREQ& f = screen();
    quint64 x = 88172645463325252ull;
    counted(state, [&] {
        x ^= x << 13; x ^= x >> 7; x ^= x << 17;
        const qint64 nr = kFirst + qint64(x % quint64(g_last - kFirst + 1));
        f.LBLNR_ERRO->setCaption(QString::number(nr));
        f.MOSTRAR_DADOS_ERRO();
        if (f.LBLCOD_ERRO->Caption() != QStringLiteral("B-%1").arg(nr) || f.GRIDDETALHE_ERRO->Rows() != kOccurrences + 1) {
            bench::refuse(state, "the error was not shown with its occurrences");
        }
        return true;
    });
}

void fileAndClose(benchmark::State& state) {
    breq::Protocol p;
    p.nr = breq::kNovo;
    p.tipo = QString::number(breq::kTipoCes);
    p.pke = QStringLiteral("1187");
    p.prc = QStringLiteral("14001");
    p.cms = QStringLiteral("101");
    p.titulo = QStringLiteral("CORREÇÃO");
    p.detalhe = QStringLiteral("DETALHE");
    p.prioridade = QStringLiteral("BAIXA");
    p.modulo = QStringLiteral("MODULO 101");
    p.formulario = QStringLiteral("FORMULARIO");
    const breq::Position pos{breq::kEncerrar, QStringLiteral("CORRIGIDO"), QString(), QString()};
    const breq::Stamp s{1, testing_support::today(), QTime(10, 0)};
    if (g_pool.isEmpty()) bench::refuse(state, "no open error to file");
    bench::Sent sent;
    for (auto _ : state) {
        const qint64 erro = g_pool[g_next++ % g_pool.size()];
        p.nrErro = QString::number(erro);
        const bench::Sent::Mark before = bench::Sent::mark();
        const step::Result<qint64> r = breq::concluir(p, pos, s);
        sent.add(before);
        if (r.refused() || r.value() <= 0) bench::refuse(state, r.refused() ? r.refusal().text.toStdString() : std::string("no protocol"));
        // The error opens again for a later turn.
        state.PauseTiming();
        {
            shared::ConnectionScope c(DOC);
            db::Execute(QStringLiteral("UPDATE VANTORIS_ERRO SET SPK = 975, NR_BREQ = NULL WHERE NR_ERRO = ?"), {erro});
        }
        state.ResumeTiming();
    }
    sent.into(state);
}

std::unique_ptr<ui::FlexGrid> listingGrid(int rows) {
    auto grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDERRO"), nullptr, rows + 1, 13);
    for (int r = 1; r <= rows; ++r) {
        grid->setTextMatrix(r, 0, QString::number(500000 + r));
        grid->setTextMatrix(r, 1, QStringLiteral("S-0113-%1").arg(r % 1000, 5, 10, QLatin1Char('0')));
        grid->setTextMatrix(r, 2, QStringLiteral("CARREGAR_GRID_DO_PROCESSO_%1").arg(r % 97));
        grid->setTextMatrix(r, 3, QStringLiteral("19/12/2026"));
        grid->setTextMatrix(r, 4, QStringLiteral("10:00:00"));
        grid->setTextMatrix(r, 6, QStringLiteral("VIZOR"));
        grid->setTextMatrix(r, 7, QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"));
        grid->setTextMatrix(r, 8, QStringLiteral("1187-CQ-AUDITAR LOTE"));
        grid->setTextMatrix(r, 9, QStringLiteral("14001-VELDO - CONTROLE DE QUALIDADE"));
        grid->setTextMatrix(r, 10, QStringLiteral("0001-INSPEÇÃO DE SERVIÇO"));
        grid->setTextMatrix(r, 11, QStringLiteral("0001-CONTROLE DE QUALIDADE"));
    }
    return grid;
}

void listingToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    // Put back however the run ends (a refusal ends it at once).
    const auto putBack = qScopeGuard([kelbo = qgetenv("KELBO_DIR")] {
        for (const QString& f : g_seam->openedFiles) QFile::remove(f);
        g_seam->openedFiles.clear();
        g_seam->printing.realOutput = false;
        qputenv("KELBO_DIR", kelbo);
    });
    qputenv("KELBO_DIR", dir.path().toUtf8());
    g_seam->printing.realOutput = true;
    const auto grid = listingGrid(g_listingRows);
    listing::Controls c;
    c.company = QStringLiteral("EMPRESA DEMONSTRACAO LTDA");
    c.title = QStringLiteral("CONSULTA DE ERROS -SISTEMA VANTORIS");
    c.selected = QStringLiteral("Foram selecionados >> %1 Items").arg(g_listingRows);
    for (auto _ : state) {
        state.PauseTiming();
        g_seam->printing.jobs.clear();
        for (const QString& f : g_seam->openedFiles) QFile::remove(f);
        g_seam->openedFiles.clear();
        ui::printer().setDeviceName(QString());
        state.ResumeTiming();
        const listing::Outcome o = RELATORIO_CONSULTA_ERROS(QStringLiteral("GERAL"), c, *grid);
        state.PauseTiming();
        // 60 rows on the first page and 76 on each further one, or what the paper holds, each page
        // on a sheet of paper of its own.
        const QString fault = [&]() -> QString {
            if (g_seam->printing.jobs.size() != 1) return QStringLiteral("not one job");
            const ui::PrintJob& job = g_seam->printing.jobs.front();
            if (o.items != g_listingRows || o.pages != job.pages.size())
                return QStringLiteral("%1 rows counted on %2 pages of a job of %3").arg(o.items).arg(o.pages).arg(job.pages.size());
            if (job.sheets != job.pages.size()) return QStringLiteral("%1 pages on %2 sheets of paper").arg(job.pages.size()).arg(job.sheets);
            return testing_support::rowsPerPageFault(job, g_listingRows, 60, 76,
                                                     [](const ui::PrintedText& t, int r) { return t.text == QString::number(500000 + r); });
        }();
        if (!fault.isEmpty()) bench::refuse(state, "the listing's pages: " + fault.toStdString());
        if (g_seam->openedFiles.size() != 1 || QFile(g_seam->openedFiles.front()).size() == 0) bench::refuse(state, "no PDF written");
        state.ResumeTiming();
    }
    state.counters["rows"] = g_listingRows;
}

const std::vector<screen_bench::Timed> kOps = {
    {"CARREGAR_GRIDERRO", listModule, screen_bench::kFirstScreenMs, true},
    {"MOSTRAR_DADOS_ERRO", showError, 50, true},
    {"CONCLUIR", fileAndClose, 0, true},
};

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    const QString doc = db.dbName(DOC);
    const qint64 smallLast = g_smallLast;
    bench_book::fill(db, from, to, {
        [doc, smallLast](const QString& seq) {
            return QStringLiteral("INSERT INTO %1.VANTORIS_ERRO (NR_ERRO, COD_ERRO, PKE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
                                  " SELECT seq, CONCAT('B-', seq), '1187', '14001', %2 + MOD(seq, %3), CONCAT('PROC_', MOD(seq, 300)), %4,"
                                  " 1 + MOD(seq, 3), CURDATE() - INTERVAL MOD(seq, 900) DAY, '10:00:00',"
                                  " IF(seq <= %5 AND MOD(seq DIV %3, 4) = 0, 975, 999), 'E' FROM ")
                       .arg(doc).arg(kListed).arg(kModules).arg(kOccurrences).arg(smallLast) + seq;
        },
        [doc](const QString& seq) {
            return QStringLiteral("INSERT INTO %1.VANTORIS_ERRO_RELDETALHE (NR_ERRO, cCUVNT, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG)"
                                  " SELECT s.seq, k.seq, CONCAT('ESTACAO', k.seq), 1, 'TESTE', CURDATE() - INTERVAL MOD(s.seq, 900) DAY,"
                                  " '10:00:00', 'E' FROM ").arg(doc) + seq + QStringLiteral(" AS s, seq_1_to_%1 AS k").arg(kOccurrences);
        },
    });
    db.sql(DOC, QStringLiteral("ANALYZE TABLE VANTORIS_ERRO, VANTORIS_ERRO_RELDETALHE;"));
}

// What the module's list shows on the book in use: its open errors, and its first screen.
void readListed(testing_support::TestDatabase& db) {
    g_openListed = db.one(DOC, QStringLiteral("SELECT COUNT(*) FROM VANTORIS_ERRO WHERE SIT_REG = 'E' AND SPK <> 999 AND CMS = %1").arg(kListed)).toInt();
    g_firstScreen.clear();
    shared::ConnectionScope c(DOC);
    for (db::Recordset rs(QStringLiteral("SELECT NR_ERRO FROM VANTORIS_ERRO WHERE SIT_REG = 'E' AND SPK <> 999 AND CMS = ? ORDER BY DT_EM, NR_ERRO LIMIT %1")
                              .arg(kScreen),
                          {kListed});
         !rs.EOF_(); rs.MoveNext())
        g_firstScreen << rs[0].toString();
}

// The open errors of the modules not listed, which the command files one by one.
void takePool() {
    g_pool.clear();
    g_next = 0;
    db::Recordset rs(QStringLiteral("SELECT NR_ERRO FROM VANTORIS_ERRO WHERE SIT_REG = 'E' AND SPK = 975 AND CMS <> ? AND NR_ERRO >= ? "
                                    "ORDER BY NR_ERRO"),
                     {kListed, kFirst});
    for (; !rs.EOF_(); rs.MoveNext()) g_pool << rs[QStringLiteral("NR_ERRO")].toLong();
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    ui::ScriptedUi& scripted = screens.seam;
    g_seam = &scripted;
    const qint64 small = bench::size("TESRON_BENCH_BREQ_SMALL", 10000, 400);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_BREQ_LARGE", 1000000));
    g_listingRows = int(bench::size("TESRON_BENCH_BREQ_LISTING", 10000, 200));

    std::unique_ptr<testing_support::TestDatabase> db;
    screen_bench::demo(db);
    kFirst = bench::keyAbove(*db, DOC, {QStringLiteral("VANTORIS_ERRO.NR_ERRO")}, 1000000);
    db->sql(DOC, QStringLiteral("INSERT IGNORE INTO VANTORIS18_MODULO (CMS, NOME_MODULO, SIT_REG) SELECT seq, CONCAT('MODULO ', seq), 'E' "
                                "FROM seq_%1_to_%2").arg(kListed).arg(kListed + kModules - 1));
    testing_support::signIn(3, testing_support::today());
    SIS_FRMBREQ& f = ui::Forms::get<SIS_FRMBREQ>();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5451));
    f.LBLCODCMS->setCaption(QString::number(kListed));
    f.CMBORDENAR->setText_(QStringLiteral("DATA EMISSAO"));

    bench::Targets t("bench_breq");
    g_smallLast = kFirst + small - 1;
    fillBook(kFirst, g_smallLast, *db);
    bench::TwoBooks books(*db);
    fillBook(g_smallLast + 1, kFirst + large - 1, *db);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        g_last = b == bench::Book::Small ? g_smallLast : kFirst + large - 1;
        readListed(*db);
        {
            shared::ConnectionScope c(DOC);
            takePool();
        }
        return screen_bench::measureTimed(argc, argv, kOps, t, std::to_string(b == bench::Book::Small ? small : large) + " errors");
    });
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    // The first screen and the count up to its bound.
    t.noMoreThan("statements per module listed", screen_bench::figure(atLarge.statements, "CARREGAR_GRIDERRO"), 2, "", true);
    t.noMoreThan("statements per error shown", screen_bench::figure(atLarge.statements, "MOSTRAR_DADOS_ERRO"), 3, "", true);
    t.noMoreThan("statements per correction filed and closed", screen_bench::figure(atLarge.statements, "CONCLUIR"), 9, "", true);

    const std::vector<screen_bench::Timed> listing = {{"RELATORIO_CONSULTA_ERROS", listingToPdf, 3000, false}};
    const MedianReporter printed = screen_bench::measureTimed(argc, argv, listing, t, std::to_string(g_listingRows) + " rows");
    t.atMost("RELATORIO_CONSULTA_ERROS to PDF", screen_bench::figure(printed.millis, "RELATORIO_CONSULTA_ERROS"), 3000, " ms");
    benchmark::Shutdown();
    return screen_bench::finishScreens(t, scripted, db);
}

int main(int argc, char** argv) {
    return bench::guarded("bench_breq", [&] { return run(argc, argv); });
}
