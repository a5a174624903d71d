// The address book over a large book: one owner's contact list in one statement (under
// 50 ms) and a postal-code fill, the lookup and the address chain (under 20 ms, two
// statements), each measured on a 1% book and on the whole one in alternating rounds, and
// within twice its small-book time. Every owner has the same hundred contacts in both books.
//   TESRON_BENCH_CONTACTS (default 100000): contacts, a hundred to an owner.
//   TESRON_BENCH_POSTAL_CODES (default 1000000): postal codes, all of one district.
#include "bench/ScreenBench.h"
#include "common/Globals.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tools/desk/SIS_FRMAGENDA.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString V = QStringLiteral("VANTORIS");
constexpr qint64 kPerOwner = 100;
qint64 kFirst = 0;
std::unique_ptr<testing_support::TestDatabase> g_db;

struct Sizes {
    qint64 contacts, codes;
};

// Contacts from..to spread over to.contacts / 100 owners (user 1 among them), and postal codes.
void fill(const Sizes& from, const Sizes& to) {
    auto range = [](qint64 a, qint64 b) { return QStringLiteral("seq_%1_to_%2").arg(a).arg(b - 1); };
    const qint64 owners = std::max<qint64>(to.contacts / kPerOwner, 1);
    QString sql;
    // A new book: the contacts spread again over the owners of the larger one.
    sql += QStringLiteral("DELETE FROM SIS_AGENDA WHERE NR_CONTATO >= %1;").arg(kFirst);
    sql += QStringLiteral("INSERT INTO SIS_AGENDA (NR_CONTATO, CF, DT_CADE, RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, BAIRRO, CIDADE,"
                          " ESTADO, FAX, teleFONE, CELULAR, EMAIL) SELECT %1 + seq, 1 + MOD(seq, %2), CURDATE(),"
                          " CONCAT('CONTATO DE BANCADA ', LPAD(seq, 7, '0')), CONCAT('BANCADA ', LPAD(seq, 7, '0')),"
                          " ELT(1 + MOD(seq, 3), 'F', 'P', 'T'), 'RUA DA BANCADA', 'CENTRO', 'SAO PAULO', 'SP', '____.____',"
                          " '3251.4400', '9912.3344', 'bancada@exemplo.com.br' FROM %3;")
               .arg(kFirst)
               .arg(owners)
               .arg(range(0, to.contacts));
    if (to.codes > from.codes)
        sql += QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO, ENDERECO, CLG, TIPO_CEP, NUMERO, CCE, COMPLEMENTO) SELECT %1 + seq,"
                              " CONCAT(LPAD(seq DIV 1000, 5, '0'), '-', LPAD(MOD(seq, 1000), 3, '0')), 580001, 'DA BANCADA', 580001,"
                              " IF(MOD(seq, 2) = 0, 'NORMAL', 'ESPECIAL'), '10', 580001, 'BLOCO A' FROM %2;")
                   .arg(kFirst)
                   .arg(range(from.codes, to.codes));
    g_db->sql(V, sql + QStringLiteral("ANALYZE TABLE SIS_AGENDA, ZTR_CEP;"));
}

SIS_FRMAGENDA& book() { return ui::Forms::get<SIS_FRMAGENDA>(); }

std::vector<screen_bench::Run> runs() {
    return {
        {"one owner's contacts",
         [] {
             ui::sendKeys(book().TXTPESQUISA, QStringLiteral("\r"));
             return int(book().listed().size());
         },
         int(kPerOwner),
         [] {
             SIS_FRMAGENDA& f = book();
             if (f.state() != QLatin1String("INFORMAR")) f.CMBSEL->pick(QStringLiteral("AGENDA-CONSULTAR CONTATOS"));
             f.OPTCOMECA->setValue(true);
             f.TXTPESQUISA->setText_(QStringLiteral("BANCADA"));
         }},
        {"postal-code fill",
         [] {
             ui::sendKeys(book().MSKCEP, QStringLiteral("\r"));
             return book().LBLTIPOCEP->Caption() == QLatin1String("ESPECIAL") ? 1 : 0;
         },
         1,
         [] {
             book().LBLTIPOCEP->setCaption(QString());
             book().MSKCEP->setText(QStringLiteral("00000-123"));
         }},
    };
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const Sizes large{bench::size("TESRON_BENCH_CONTACTS", 100000, 1000), bench::size("TESRON_BENCH_POSTAL_CODES", 1000000, 10000)};
    const Sizes small{std::max<qint64>(large.contacts / 100, kPerOwner * 2), std::max<qint64>(large.codes / 100, 1000)};

    kFirst = screen_bench::demoBook(g_db, V, {QStringLiteral("SIS_AGENDA.NR_CONTATO"), QStringLiteral("ZTR_CEP.IDcep")}, 1000000);
    bench::Targets t("bench_address_book");
    fill(Sizes{0, 0}, small);
    bench::TwoBooks books(*g_db);
    fill(small, large);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return screen_bench::measure(argc, argv, runs()); });
    benchmark::Shutdown();

    t.equal("contacts in the book",
            g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_AGENDA WHERE NR_CONTATO >= %1").arg(kFirst)).toDouble(), double(large.contacts));
    t.equal("postal codes in the book",
            g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep >= %1").arg(kFirst)).toDouble(), double(large.codes));
    screen_bench::report(t, atSmall, atLarge, {{"one owner's contacts", {screen_bench::kFirstScreenMs, 1}}, {"postal-code fill", {20.0, 2}}});
    return screen_bench::finishScreens(t, screens.seam, g_db);
}

int main(int argc, char** argv) {
    return screen_bench::guardedScreens("bench_address_book", [&] { return run(argc, argv); });
}
