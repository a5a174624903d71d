// The internal mail over a large book: one user's folder in one statement, the first screen of
// a sender party by the start of its name, by a rare text anywhere in it and by a text in every
// name (its rows the start of what a LIKE over the whole register finds, in its order), each
// under 50 ms, and a message sent in one transaction, each measured on a 1% book and on the
// whole one in alternating rounds, and within twice its small-book time. The user has the same thousand messages
// in both books.
//   TESRON_BENCH_MESSAGES (default 1000000): messages, a thousand to a user.
//   TESRON_BENCH_CUSTOMERS (default 200000): customers.
#include "bench/DerivedRows.h"
#include "bench/ScreenBench.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tools/mail/Message.h"
#include "tools/mail/SIS_FRMCORREIO.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString V = QStringLiteral("VANTORIS");
constexpr qint64 kPerUser = 1000;
qint64 kFirst = 0;
std::unique_ptr<testing_support::TestDatabase> g_db;

struct Sizes {
    qint64 messages, customers;
};

// Messages spread over messages / 1000 users (user 1 among them), a quarter of each user's new,
// and customers named "BANCADA nnnnnnn LTDA", their names' pieces made in bulk (checked: the
// run's answers).
void fill(const Sizes& from, const Sizes& to, bench::Targets& t) {
    auto range = [](qint64 a, qint64 b) { return QStringLiteral("seq_%1_to_%2").arg(a).arg(b - 1); };
    const qint64 users = std::max<qint64>(to.messages / kPerUser, 1);
    QString sql;
    sql += QStringLiteral("DELETE FROM SIS_CORREIO;");
    sql += QStringLiteral("INSERT INTO SIS_CORREIO (NR_MSG, cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, sMSG, CUS, DT_EM,"
                          " HR_EM, SPK, SIT_REG) SELECT %1 + seq, IF(MOD(seq, %2) = 0, 1, 100000 + MOD(seq, %2)), 1, 'REDATOR DE BANCADA',"
                          " CONCAT('EMITENTE ', LPAD(MOD(seq * 7919, 100000), 6, '0')), CONCAT('ASSUNTO ', seq), 'TEXTO DA MENSAGEM DE BANCADA',"
                          " 1 + MOD(seq, 3), 2, CURDATE() - INTERVAL MOD(seq, 300) DAY, '10:00:00',"
                          " ELT(1 + MOD(seq DIV %2, 4), 925, 926, 928, 925), 'E' FROM %3;")
               .arg(kFirst)
               .arg(users)
               .arg(range(0, to.messages));
    g_db->sql(V, sql);
    // The customers in slices, their pieces after them.
    constexpr qint64 kSlice = 20000;
    bench::DerivedRows pieces(*g_db, QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("CRS"));
    const QString differ = pieces.fill(kFirst + from.customers, kFirst + to.customers - 1, [&] {
        for (qint64 a = from.customers; a < to.customers; a += kSlice)
            g_db->sql(V, QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, CLASSE, CNPJ, IE, TELEFONE, IDcep, SIT_REG)"
                                        " SELECT %1 + seq, 1, 3, %1 + seq, CONCAT('BANCADA ', LPAD(seq, 7, '0'), ' LTDA'), 'J',"
                                        " CONCAT(LPAD(seq, 8, '0'), '/0001-00'), LPAD(seq, 12, '0'), '3251.4400', 580001, 'E' FROM %2;")
                             .arg(kFirst)
                             .arg(range(a, std::min(to.customers, a + kSlice))));
    });
    pieces.answer(t, differ, kFirst + from.customers, kFirst + to.customers - 1);
    g_db->sql(V, QStringLiteral("ANALYZE TABLE SIS_CORREIO, SIS_RS_CLIENTE, SIS_RS_NOME_PEDACO;"));
}

SIS_FRMCORREIO& mailScreen() { return ui::Forms::get<SIS_FRMCORREIO>(); }

// The party search of a new message, names by the option given.
void searching(ui::OptionButton* SIS_FRMCORREIO::*match, const QString& text) {
    SIS_FRMCORREIO& f = mailScreen();
    if (f.state() != QLatin1String("ANOTAR")) {
        f.CMBSEL->pick(QStringLiteral("CORREIO-NOVA MENSAGEM"));
        f.CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
        f.CMBTIPO_REMETENTE->pick(mail::kRemetenteRazao);
        f.CMBTIPORAZAO->pick(QStringLiteral("CLIENTE"));
        f.OPTPESQ_NOME->click();
    }
    (f.*match)->setValue(true);
    f.TXTPESQUISA->setText_(text);
}

int searched() {
    ui::sendKeys(mailScreen().TXTPESQUISA, QStringLiteral("\r"));
    return int(mailScreen().parties().records().size());
}

// The first screen of a search: its rows when they are the first of the whole answer, in its
// order (`start`: the codes of the whole answer's first screen), else none.
int firstScreen(const QStringList& start) {
    const int rows = searched();
    const auto& records = mailScreen().parties().records();
    for (int i = 0; i < rows; ++i)
        if (i >= start.size() || records.at(i).text(QStringLiteral("CRS")) != start.at(i)) return -1;
    return rows == start.size() ? rows : -1;
}

// The codes of the customers a LIKE over the whole register finds first, in name order.
QStringList startOf(const QString& pattern) {
    QStringList keys;
    db::ConnectionScope c(V);
    for (db::Recordset rs(QStringLiteral("SELECT CRS FROM SIS_RS_CLIENTE WHERE SIT_REG = 'E' AND RAZAO_SOCIAL LIKE ? ORDER BY RAZAO_SOCIAL, CRS LIMIT 100"),
                          {pattern});
         !rs.EOF_(); rs.MoveNext())
        keys << rs[0].toString();
    return keys;
}

std::vector<screen_bench::Run> runs() {
    const QStringList start = startOf(QStringLiteral("BANCADA 000012%")), anywhere = startOf(QStringLiteral("%000012%")),
                      common = startOf(QStringLiteral("%LTDA%"));
    return {
        {"one user's folder",
         [] {
             mailScreen().CMBOPCAO->pick(QStringLiteral("MENSAGEM MOVAS"));
             return int(mailScreen().folder().records().size());
         },
         int(kPerUser / 2),
         [] {
             SIS_FRMCORREIO& f = mailScreen();
             if (f.state() != QLatin1String("CONSULTAR")) f.BTCANCELAR->click();
             f.CMBOPCAO->setText_(QString());
         }},
        {"party by name start", [start] { return firstScreen(start); }, int(start.size()),
         [] { searching(&SIS_FRMCORREIO::OPTCOMECA, QStringLiteral("BANCADA 000012")); }},
        {"party by name anywhere", [anywhere] { return firstScreen(anywhere); }, int(anywhere.size()),
         [] { searching(&SIS_FRMCORREIO::OPTQQPARTE, QStringLiteral("000012")); }},
        // A text in every name: the first screen of them.
        {"party by a common name part", [common] { return firstScreen(common); }, int(common.size()),
         [] { searching(&SIS_FRMCORREIO::OPTQQPARTE, QStringLiteral("LTDA")); }},
        {"sending one message",
         [] {
             mail::Message m;
             m.recipient = 2;
             m.senderKind = mail::kRemetenteUsuario;
             m.emitente = QStringLiteral("TESTE DA QUALIDADE");
             m.assunto = QStringLiteral("ASSUNTO DE BANCADA");
             m.texto = QStringLiteral("TEXTO DE BANCADA");
             m.sMsg = QStringLiteral("1");
             const mail::Result r = mail::send(m, {1, QStringLiteral("TESTE DA QUALIDADE"), ui::ScriptedUi::today(), QTime(10, 0)});
             return r.refused() || r.value() <= 0 ? 0 : 1;
         },
         1},
    };
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const Sizes large{bench::size("TESRON_BENCH_MESSAGES", 1000000, kPerUser * 2), bench::size("TESRON_BENCH_CUSTOMERS", 200000, 200)};
    const Sizes small{std::max<qint64>(large.messages / 100, kPerUser * 2), std::max<qint64>(large.customers / 100, 200)};

    kFirst = screen_bench::demoBook(g_db, V, {QStringLiteral("SIS_CORREIO.NR_MSG"), QStringLiteral("SIS_RS_CLIENTE.CRS")}, 1000000);
    login::edit().userName = QStringLiteral("TESTE DA QUALIDADE");
    bench::Targets t("bench_mail");
    fill(Sizes{0, 0}, small, t);
    bench::TwoBooks books(*g_db);
    fill(small, large, t);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return screen_bench::measure(argc, argv, runs()); });
    benchmark::Shutdown();

    t.equal("messages in the book",
            g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_CORREIO WHERE NR_MSG >= %1 AND NR_MSG < %2").arg(kFirst).arg(kFirst + large.messages))
                .toDouble(),
            double(large.messages));
    t.equal("customers in the book", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CLIENTE WHERE CRS >= %1").arg(kFirst)).toDouble(),
            double(large.customers));
    screen_bench::report(t, atSmall, atLarge,
                         {{"one user's folder", {screen_bench::kFirstScreenMs, 1}},
                          {"party by name start", {screen_bench::kFirstScreenMs, 1}},
                          // Through the rarest piece of the text: the piece chosen, then the rows.
                          {"party by name anywhere", {screen_bench::kFirstScreenMs, 2}},
                          {"party by a common name part", {screen_bench::kFirstScreenMs, 2}},
                          {"sending one message", {50.0, 4}}});
    return screen_bench::finishScreens(t, screens.seam, g_db);
}

int main(int argc, char** argv) {
    return screen_bench::guardedScreens("bench_mail", [&] { return run(argc, argv); });
}
