// The help over a large documentation tree: each list of the process manual's tree filled in
// one statement (under 50 ms), the form statistics per module in one statement (under 100 ms),
// a typed status looked up (under 20 ms) and the general subject table printed to PDF (under
// 2 s); the process query's first screen of one module's steps and of every step (under 50 ms,
// its rows the start of the whole answer, each in two statements: the rows and the count up to
// its bound), the statistics of every step in one statement (under 100 ms) and a listing of (at
// most) 10,000 of its rows to PDF (under 3 s); the whole result of every step in the grid is
// reported beside its first screen. Each is measured on a 1% book and on the whole one in alternating rounds,
// and must stay within twice its small-book time (the statistics too: they read the counts the
// registers' triggers keep), the prints excepted: the subject table, a hundred times longer,
// within 150 times, and the listing, ten times longer, within 15 times. The module searched is
// the bench's own, of the same 250 steps in both books.
//   TESRON_BENCH_STEPS (default 100000): process steps, five to a procedure; a fifth as many
//   procedures, twenty to a topic; topics four to a subject; 5000 subjects and 5000 forms
//   over the 18 modules at the whole size.
#include "bench/ScreenBench.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SheetPages.h"
#include "tests/support/SignIn.h"
#include "tools/help/ManualSheets.h"
#include "tools/help/SIS_FRMAJUDA.h"
#include "tools/help/SIS_FRMAJUDA_CSTA_PKEPRC.h"
#include "tools/help/SIS_FRMAJUDA_MANUAL_PROCESSO.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Manual = SIS_FRMAJUDA_MANUAL_PROCESSO;
const QString DOC = QStringLiteral("VANTORIS_DOC");
qint64 kFirst = 0;   // the book's keys, above every key of the documentation tables
constexpr qint64 kOwnModule = 500000;   // the bench module's keys, after kFirst
std::unique_ptr<testing_support::TestDatabase> g_db;

struct Sizes {
    qint64 steps, procedures, topics, subjects, forms;
    static Sizes of(qint64 steps) { return {steps, steps / 5, steps / 100, steps / 20, steps / 20}; }
};

// The rows of the book from `from` (0-based) up to, not including, `to` of each table.
void fill(const Sizes& from, const Sizes& to) {
    auto range = [](qint64 a, qint64 b) { return QStringLiteral("seq_%1_to_%2").arg(a).arg(b - 1); };
    QString sql;
    if (to.subjects > from.subjects)
        sql += QStringLiteral("INSERT INTO vantoris_doc_ast (AST, ASSUNTO, LAST, FAIXA, PASTA, SIT_REG) SELECT %1 + seq,"
                              " CONCAT('ASSUNTO DE BANCADA ', LPAD(seq, 6, '0')), CONCAT('L', seq), 'FAIXA', 'PASTA', 'E' FROM %2;")
                   .arg(kFirst)
                   .arg(range(from.subjects, to.subjects));
    if (to.topics > from.topics)
        sql += QStringLiteral("INSERT INTO vantoris_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) SELECT %1 + seq, %1 + seq DIV 4,"
                              " CONCAT('TOPICO DE BANCADA ', LPAD(seq, 6, '0')), 'E' FROM %2;")
                   .arg(kFirst)
                   .arg(range(from.topics, to.topics));
    if (to.procedures > from.procedures)
        sql += QStringLiteral("INSERT INTO vantoris_doc_ast_procedimento (PRC, TOP, CFS, NOME_PROCEDIMENTO, SIT_REG) SELECT %1 + seq,"
                              " %1 + seq DIV 20, %1 + MOD(seq, 5000), CONCAT('PROCEDIMENTO DE BANCADA ', LPAD(seq, 6, '0')), 'E' FROM %2;")
                   .arg(kFirst)
                   .arg(range(from.procedures, to.procedures));
    if (to.steps > from.steps)
        sql += QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, PRC, SEL, IDPKE, SIT_REG) SELECT %1 + seq, %1 + seq DIV 5,"
                              " CONCAT('PASSO DE BANCADA ', LPAD(seq, 7, '0')), NULLIF(MOD(seq, 12), 0), 'E' FROM %2;")
                   .arg(kFirst)
                   .arg(range(from.steps, to.steps));
    if (to.forms > from.forms)
        sql += QStringLiteral("INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, REV19, SIT_REG) SELECT %1 + seq,"
                              " CONCAT('FORMULARIO_BANCADA_', seq), 1 + MOD(seq, 18), IF(MOD(seq, 3) = 0, 'OK', NULL), 'E' FROM %2;")
                   .arg(kFirst)
                   .arg(range(from.forms, to.forms));
    // A module of the bench's own, the same in both books: 50 forms, a procedure each, five
    // steps to a procedure; its search must not grow with the rest of the register.
    if (from.steps == 0)
        sql += QStringLiteral("INSERT INTO VANTORIS18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES (99, 'MODULO DE BANCADA', 'E');"
                              "INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) SELECT %1 + seq,"
                              " CONCAT('FORMULARIO_MODULO_BANCADA_', seq), 99, 'E' FROM seq_0_to_49;"
                              "INSERT INTO vantoris_doc_ast_procedimento (PRC, TOP, CFS, NOME_PROCEDIMENTO, SIT_REG) SELECT %1 + seq,"
                              " %2, %1 + seq, CONCAT('PROCEDIMENTO DO MODULO DE BANCADA ', seq), 'E' FROM seq_0_to_49;"
                              "INSERT INTO vantoris_doc_pke_processo (PKE, PRC, SEL, IDPKE, SIT_REG) SELECT %1 + seq, %1 + seq DIV 5,"
                              " CONCAT('PASSO DO MODULO DE BANCADA ', seq), 11, 'E' FROM seq_0_to_249;")
                   .arg(kFirst + kOwnModule)
                   .arg(kFirst + kOwnModule);
    g_db->sql(DOC, sql + QStringLiteral("ANALYZE TABLE vantoris_doc_ast, vantoris_doc_ast_topico, vantoris_doc_ast_procedimento,"
                                        " vantoris_doc_pke_processo, VANTORIS18_FORMULARIO;"));
}

Manual& manual() { return ui::Forms::get<Manual>(); }
using Query = SIS_FRMAJUDA_CSTA_PKEPRC;
Query& query() { return ui::Forms::get<Query>(); }
constexpr int kListed = 10000;

// The query at its filters, with only the module chosen (or nothing).
void queryAt(const QString& module) {
    Query& f = query();
    if (f.state() != QLatin1String("INFORMAR")) f.CMBSEL->pick(QStringLiteral("CP01-CONSULTAR OS PROCESSOS DOCUMENTADOS"));
    f.BTAPAGADOR_Click();
    if (!module.isEmpty()) f.CMBMODULOVANTORIS->pick(module);
}
int searched() {
    query().CARREGAR_GRIDPROCESSO();
    return query().GRIDDADOS->Rows() - 1;
}
// The first screen of a search: its rows when they are the first rows of the whole answer, in
// its order (`start`, the keys of the answer's first screen), else none.
int firstScreen(const QStringList& start) {
    const int rows = searched();
    for (int r = 1; r <= rows; ++r)
        if (r > start.size() || query().GRIDDADOS->TextMatrix(r, 0) != start.at(r - 1)) return -1;
    return rows == start.size() ? rows : -1;
}
SIS_FRMAJUDA& hub() { return ui::Forms::get<SIS_FRMAJUDA>(); }

// A tree list of the book's first parent at a level, filled by the shared loader.
int treeList(ui::ComboBox* list, const char* table, const char* name, const char* key) {
    ui::Label code(QStringLiteral("LBLCODIGO"), nullptr, QString::number(kFirst));
    CARREGAR_COMBO_DOC_FILTRO(list, QString::fromLatin1(table), QString::fromLatin1(name), QString::fromLatin1(key), &code);
    return list->ListCount();
}

struct QueryAnswers {
    int module, every, listed;
    // The keys of each first screen: the first rows of the whole answer, in its order.
    QStringList moduleStart, everyStart;
};
constexpr int kScreen = 100;

ui::ScriptedUi* g_seam = nullptr;

// The rows of the one job a print sent when each stands on the page its count gives (`first` on
// the first page, `further` on each later one, or what the paper holds), each page on a sheet of
// paper of its own; else -1, the fault told.
int rowsOnTheirPages(const char* what, int rows, int first, int further, const std::function<bool(const ui::PrintedText&, int)>& isRow,
                     testing_support::RowPlaces places = testing_support::RowPlaces::OneLine) {
    QString fault;
    if (g_seam->printing.jobs.size() != 1) fault = QStringLiteral("not one job");
    else if (const ui::PrintJob& job = g_seam->printing.jobs.front(); job.sheets != job.pages.size())
        fault = QStringLiteral("%1 pages on %2 sheets of paper").arg(job.pages.size()).arg(job.sheets);
    else fault = testing_support::rowsPerPageFault(job, rows, first, further, isRow, places);
    g_seam->printing.jobs.clear();
    if (fault.isEmpty()) return rows;
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(fault));
    return -1;
}

std::vector<screen_bench::Run> runs(int forms, const QStringList& subjects, const QueryAnswers& q) {
    return {
        {"query: one module, first screen", [s = q.moduleStart] { return firstScreen(s); }, int(q.moduleStart.size()),
         [] { queryAt(QStringLiteral("MODULO DE BANCADA")); }},
        {"query: every step, first screen", [s = q.everyStart] { return firstScreen(s); }, int(q.everyStart.size()), [] { queryAt(QString()); }},
        // The whole result in the grid, as the listing and the export take it.
        {"query: every step, whole list",
         [] {
             query().listWhole();
             return query().GRIDDADOS->Rows() - 1;
         },
         q.every,
         [] {
             queryAt(QString());
             searched();
         }},
        {"query: status statistics",
         [] {
             query().MOSTRAR_ESTATISTICA_GERAL();
             return query().statistic(QStringLiteral("LBLTOTAL_PKE"))->Caption().toInt();
         },
         q.every},
        {"query: listing to PDF",
         [] {
             g_seam->printing.jobs.clear();
             if (!query().IMPRESSAO()) return 0;
             // The general listing: 40 places on the first page, 56 on each later one, a row taking
             // one for each line it prints on (its design is wider than the paper: a form's name
             // whole, ten columns before the revision, goes on on the lines below).
             const ui::FlexGrid& g = *query().GRIDDADOS;
             return rowsOnTheirPages(
                 "the process listing", g.Rows() - 1, 40, 56, [&g](const ui::PrintedText& t, int r) { return t.x == 0 && t.text == g.TextMatrix(r, 0); },
                 testing_support::RowPlaces::EachLine);
         },
         q.listed,
         [q] {
             // The widest result, cut to the rows the listing prints.
             Query& f = query();
             if (f.GRIDDADOS->Rows() - 1 != q.listed) {
                 queryAt(QString());
                 searched();
                 while (f.GRIDDADOS->Rows() - 1 < q.listed && f.GRIDDADOS->fetchMoreRows()) {}
                 f.GRIDDADOS->setMoreRows({});
                 f.GRIDDADOS->setRows(q.listed + 1);
             }
             f.CMBRELATORIO->setText_(QStringLiteral("PADRÃO"));
             f.IDENTIFICAR_RELATORIO();
         }},
        {"topics of a subject", [] { return treeList(manual().CMBDOC_TOPICO, "vantoris_doc_ast_topico", "NOME_TOPICO", "AST"); }, 4},
        {"procedures of a topic",
         [] { return treeList(manual().CMBDOC_PROCEDIMENTO, "vantoris_doc_ast_procedimento", "NOME_PROCEDIMENTO", "TOP"); }, 20},
        {"steps of a procedure", [] { return treeList(manual().CMBPROCESSOS, "vantoris_doc_pke_processo", "SEL", "PRC"); }, 5},
        {"form statistics",
         [] {
             manual().MOSTRAR_VANTORIS18();
             return manual().statistic(QStringLiteral("LBLTOTALFORMULARIO"))->Caption().toInt();
         },
         forms},
        {"status typed",
         [] {
             SIS_FRMAJUDA& f = hub();
             f.TXTNUMERO->clear();
             ui::sendKeys(f.TXTNUMERO, QStringLiteral("400\r"));
             return f.LBLSPK->Caption() == QLatin1String("400") ? 1 : 0;
         },
         1,
         [] {
             SIS_FRMAJUDA& f = hub();
             if (f.state() != QLatin1String("SPK")) f.CMBSEL->pick(QStringLiteral("AJ01-CONSULTAR STATUS DO PROCESSO-SPK"));
         }},
        {"general subject table to PDF",
         [subjects] {
             g_seam->printing.jobs.clear();
             const qint64 pages = manual::printTable(manual::Table::Subjects);
             if (g_seam->printing.jobs.size() != 1 || g_seam->printing.jobs.front().pages.size() != pages) return -1;
             // 95 rows on the first page, 96 on each later one.
             return rowsOnTheirPages("the subject table", int(subjects.size()), 95, 96,
                                     [&subjects](const ui::PrintedText& t, int r) { return t.x == 0 && t.text == subjects.at(r - 1); });
         },
         int(subjects.size())},
    };
}

// What the statistics count and the subjects the subject table lists, in its order.
std::pair<int, QStringList> expected() {
    const int forms = g_db->one(DOC, QStringLiteral("SELECT COUNT(*) FROM VANTORIS18_FORMULARIO WHERE SIT_REG = 'E' AND CMS BETWEEN 1 AND 18")).toInt();
    QStringList subjects;
    db::ConnectionScope c(DOC);
    for (db::Recordset rs(QStringLiteral("SELECT AST FROM vantoris_doc_ast WHERE SIT_REG = 'E' ORDER BY AST")); !rs.EOF_(); rs.MoveNext())
        subjects << rs[0].toString();
    return {forms, subjects};
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    ui::ScriptedUi& scripted = screens.seam;
    g_seam = &scripted;
    // At 2,000 steps the subject table takes two pages: a quick run breaks a page too.
    const qint64 steps = bench::size("TESRON_BENCH_STEPS", 100000, 2000);
    const Sizes large = Sizes::of(steps), small = Sizes::of(std::max<qint64>(steps / 100, 1000));

    kFirst = screen_bench::demoBook(g_db, DOC,
                                    {QStringLiteral("vantoris_doc_ast.AST"), QStringLiteral("vantoris_doc_ast_topico.TOP"),
                                     QStringLiteral("vantoris_doc_ast_procedimento.PRC"), QStringLiteral("vantoris_doc_pke_processo.PKE"),
                                     QStringLiteral("VANTORIS18_FORMULARIO.CFS")},
                                    1000000);
    // The subject table goes to PDF files in the settings folder of the run's databases.
    scripted.printing.realOutput = true;
    bench::Targets t("bench_help");
    auto measureBook = [&] {
        const auto [forms, subjects] = expected();
        const auto count = [](const QString& where) {
            return g_db->one(DOC, QStringLiteral("SELECT COUNT(*) FROM vantoris_doc_pke_processo AS A"
                                                 " LEFT JOIN vantoris_doc_ast_procedimento AS B ON B.PRC = A.PRC"
                                                 " LEFT JOIN vantoris18_formulario AS F ON F.CFS = B.CFS WHERE A.SIT_REG = 'E'") + where)
                .toInt();
        };
        // The keys of a first screen, in the answer's order.
        const auto start = [](const QString& where) {
            QStringList keys;
            db::ConnectionScope c(DOC);
            for (db::Recordset rs(QStringLiteral("SELECT A.PKE FROM vantoris_doc_pke_processo AS A"
                                                 " LEFT JOIN vantoris_doc_ast_procedimento AS B ON B.PRC = A.PRC"
                                                 " LEFT JOIN vantoris18_formulario AS F ON F.CFS = B.CFS WHERE A.SIT_REG = 'E'") +
                                      where + QStringLiteral(" ORDER BY A.PKE LIMIT %1").arg(kScreen));
                 !rs.EOF_(); rs.MoveNext())
                keys << rs[0].toString();
            return keys;
        };
        const int every = count(QString());
        const QueryAnswers q{count(QStringLiteral(" AND F.CMS = 99")), every, std::min(every, kListed), start(QStringLiteral(" AND F.CMS = 99")),
                             start(QString())};
        return screen_bench::measure(argc, argv, runs(forms, subjects, q));
    };
    fill(Sizes{0, 0, 0, 0, 0}, small);
    bench::TwoBooks books(*g_db);
    fill(small, large);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return measureBook(); });
    benchmark::Shutdown();

    t.equal("process steps in the book",
            g_db->one(DOC, QStringLiteral("SELECT COUNT(*) FROM vantoris_doc_pke_processo WHERE PKE >= %1 AND PKE < %2").arg(kFirst).arg(kFirst + kOwnModule)).toDouble(), double(steps));
    screen_bench::report(t, atSmall, atLarge,
                         {{"topics of a subject", {50.0, 1}},
                          {"procedures of a topic", {50.0, 1}},
                          {"steps of a procedure", {50.0, 1}},
                          // The counts per module the register's triggers keep: a row per module.
                          {"form statistics", {100.0, 1}},
                          {"status typed", {20.0, 2}},
                          // A table of every subject grows with the book: held to its own time.
                          {"general subject table to PDF", {2000.0, 1, 150.0}},
                          // A search's first screen: its rows and the count up to the bound.
                          {"query: one module, first screen", {screen_bench::kFirstScreenMs, 2}},
                          // The server sorts every step of the small book for it (its plan for a
                          // small table) and walks the large book's key to the hundredth: its wait
                          // is 0.3 to 0.6 ms below the small book's, so 2 ms more would grow it by
                          // 1.4 ms only. Held to a millisecond.
                          {"query: every step, first screen", {screen_bench::kFirstScreenMs, 2, 2.0, 1.0}},
                          // The counts per status the steps' triggers keep: a row per status.
                          {"query: status statistics", {100.0, 1}},
                          // The small book lists all its steps, a tenth of the large one's listing.
                          {"query: listing to PDF", {3000.0, 0, 15.0}}});
    // The whole result, as the listing and the export read it: reported beside the first screen.
    for (const auto* book : {&atSmall, &atLarge}) {
        const auto it = book->find("query: every step, whole list");
        const bool ran = it != book->end() && it->second.error.empty();
        t.answer(std::string("query: every step, whole list rows") + (book == &atSmall ? " (small book)" : ""),
                 ran ? std::to_string(int(it->second.rows)) : "not run", "as expected", ran);
        t.note(std::string("query: every step, whole list") + (book == &atSmall ? " (small book)" : ""), ran ? it->second.ms : std::nan(""),
               " ms");
    }
    return screen_bench::finishScreens(t, screens.seam, g_db);
}

int main(int argc, char** argv) {
    // A screen's error trap ending the program fails the run with its messages.
    return screen_bench::guardedScreens("bench_help", [&] { return run(argc, argv); });
}
