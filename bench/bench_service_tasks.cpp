// The service tasks over a large book: one employee's work list in one statement (under
// 50 ms) and a new task in one transaction (its isolation, begin, the insert, commit), each measured on a 1% book and on the
// whole one in alternating rounds, and within twice its small-book time. Every employee has the same thousand tasks
// in both books; TESTE (user 1) is employee 1001, and the new tasks go to employee 1002.
//   TESRON_BENCH_TASKS (default 1000000): tasks, a thousand to an employee.
#include "bench/ScreenBench.h"
#include "common/Globals.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tools/tasks/SIS_FRMGERSERV.h"
#include "tools/tasks/ServiceTask.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString V = QStringLiteral("VANTORIS");
constexpr qint64 kPerEmployee = 1000;
qint64 kFirst = 0;
int g_demoTasks = 0;   // the demo's own tasks of employee 1001
std::unique_ptr<testing_support::TestDatabase> g_db;

// Tasks 0..to, a thousand to each of to / 1000 employees (1001 among them), of every status.
// Tasks are written as a team works: each run of ten thousand tasks belongs to ten employees in
// turn, so an employee's tasks lie one in ten rows apart in either book and the list's figure
// weighs the statement, not how far apart the rows of a larger book happen to lie.
void fill(qint64 to) {
    const qint64 run = std::min<qint64>(to, kPerEmployee * 10);
    const qint64 team = std::max<qint64>(run / kPerEmployee, 1);
    const QString who = QStringLiteral("(seq DIV %1 * %2 + MOD(seq, %2))").arg(run).arg(team);
    QString sql;
    // A new book: the tasks laid out again for the employees of the larger one.
    sql += QStringLiteral("DELETE FROM SIS_GERSERV WHERE NR_GERSERV >= %1;").arg(kFirst);
    sql += QStringLiteral("INSERT INTO SIS_GERSERV (NR_GERSERV, STATUS, DT_EM, HORA, CF, TP_SERV, ACAO, CODIGO_TAREFA, TEXTO, NOME_USUARIO,"
                          " NOME_EMITENTE, SPK) SELECT %1 + seq, ELT(1 + MOD(seq, 3), 'NORMAL', 'IMEDIATO', 'URGENTE'),"
                          " CURDATE() - INTERVAL MOD(seq, 300) DAY, '09:00:00', IF(%2 = 0, 1001, %1 + %2), 'INTERNO',"
                          " 'SERVIÇO INTERNO', 570001, CONCAT('TAREFA DE BANCADA ', seq), 'FUNCIONARIO DE BANCADA', 'EMITENTE DE BANCADA',"
                          " ELT(1 + MOD(seq DIV %3, 3), 850, 851, 852) FROM seq_0_to_%4;")
               .arg(kFirst)
               .arg(who)
               .arg(team)
               .arg(to - 1);
    g_db->sql(V, sql + QStringLiteral("ANALYZE TABLE SIS_GERSERV;"));
}

SIS_FRMGERSERV& screen() { return ui::Forms::get<SIS_FRMGERSERV>(); }

std::vector<screen_bench::Run> runs() {
    return {
        {"one employee's list",
         [] {
             screen().CMBOPCAO_Click();
             return screen().GRIDGERSERV->Rows() - 1;
         },
         int(kPerEmployee) + g_demoTasks,
         [] { screen().CMBOPCAO->setText_(gerserv::kOpAndamento); }},
        {"a new task",
         [] {
             gerserv::NewTask t;
             t.cf = QStringLiteral("1002");
             t.status = QStringLiteral("NORMAL");
             t.dtEm = ui::ScriptedUi::today();
             t.tpServ = QStringLiteral("INTERNO");
             t.acao = QStringLiteral("SERVIÇO INTERNO");
             t.codigoTarefa = QStringLiteral("570001");
             t.texto = QStringLiteral("NOVA TAREFA DE BANCADA");
             t.nomeUsuario = QStringLiteral("USUARIO SEM MODULO");
             const step::Result<qint64> w = gerserv::incluir(t);
             return w.ok() && w.value() > 0 ? 1 : 0;
         },
         1},
    };
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 large = std::max<qint64>(bench::size("TESRON_BENCH_TASKS", 1000000, 10000), kPerEmployee * 10);
    const qint64 small = std::max<qint64>(large / 100, kPerEmployee);

    kFirst = screen_bench::demoBook(g_db, V, {QStringLiteral("SIS_GERSERV.NR_GERSERV"), QStringLiteral("SIS_RS_FUNCIONARIO.CRS")}, 1000000);
    g_demoTasks = g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_GERSERV WHERE CF = 1001")).toInt();
    bench::Targets t("bench_service_tasks");
    fill(small);
    bench::TwoBooks books(*g_db);
    fill(large);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return screen_bench::measure(argc, argv, runs()); });
    benchmark::Shutdown();

    t.equal("tasks in the book",
            g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_GERSERV WHERE NR_GERSERV >= %1 AND NR_GERSERV < %2").arg(kFirst).arg(kFirst + large))
                .toDouble(),
            double(large));
    t.equal("the employee's tasks", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_GERSERV WHERE CF = 1001")).toDouble(),
            double(kPerEmployee + g_demoTasks));
    screen_bench::report(t, atSmall, atLarge, {{"one employee's list", {screen_bench::kFirstScreenMs, 1}}, {"a new task", {20.0, 4}}});
    return screen_bench::finishScreens(t, screens.seam, g_db);
}

int main(int argc, char** argv) {
    return screen_bench::guardedScreens("bench_service_tasks", [&] { return run(argc, argv); });
}
