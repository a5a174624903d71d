// The fiscal-document search over a large fiscal book of every model (55, 3, 99) and issuer (own,
// third party): a typed number of each kind resolved to its viewer, one customer's month listed,
// and the first screen of the list of every active outgoing document, each under 50 ms and
// within twice its time on a 1% book (the two timed in alternating rounds). The first screen
// holds the first rows of the whole list in its order, its count said as "more than"; the whole
// list, scrolled to its end, is checked row by row and its time reported beside it.
//   TESRON_BENCH_DOCS (default 1000000): fiscal documents, with their NF-e or service-invoice
//   rows, access keys and protocols; a thousand customers and suppliers, each the party of a run
//   of a thousand documents (one customer's month is the same list on both books).
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using Search = FISCAL_FRMDETALHE_DOCFISCAL;
const QString V = QStringLiteral("VANTORIS");
qint64 kFirst = 0;   // the book's documents and numbers, above every key the database holds
qint64 kParty = 0;   // its customers and suppliers
std::unique_ptr<testing_support::TestDatabase> g_db;
std::vector<std::unique_ptr<ui::Forms::Replacement>> g_viewers;

// A document's model, issuer and direction by its number: seven in ten NF-e, one model 3, two
// service invoices; issuers alternate by tens; a third of the own ones come in.
const QString kModel = QStringLiteral("CASE WHEN MOD(seq, 10) < 7 THEN 55 WHEN MOD(seq, 10) = 7 THEN 3 ELSE 99 END");
const QString kIssuer = QStringLiteral("MOD(seq DIV 10, 2)");
const QString kDirection = QStringLiteral("IF(MOD(seq DIV 10, 2) = 0 AND MOD(seq, 3) = 0, 0, 1)");
const QString kNfe = QStringLiteral("MOD(seq, 10) < 8");
// Each party issues or receives a run of a thousand documents of the book, over the year: a
// party of the small book has the same documents in the whole one, which is bigger by its parties.
const QString kCustomer = QStringLiteral("MOD((seq - %1) DIV 1000, 1000)");

std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDcRS, IDsitdf, OFE, PRNF,"
                                  " CNOP, SPK, tpEmis, idDest, finNFe, vTotProd, vTotNF, DT_EM, DT_NFE, SIT_REG)"
                                  " SELECT seq, seq, %1, %2, %3, IF(%1 = 0, 1, 4), %4 + %5, %4 + %5, 1, 0, '5916', 1,"
                                  " 280001, 515, 1, 1, 1, 100, 100, CURDATE() - INTERVAL MOD(seq, 365) DAY, CURDATE() - INTERVAL MOD(seq, 365) DAY,"
                                  " 'E' FROM ")
                       .arg(kIssuer, kDirection, kModel)
                       .arg(kParty)
                       .arg(kCustomer.arg(kFirst)) +
                   seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) SELECT seq, seq,"
                                  " CURDATE() - INTERVAL MOD(seq, 365) DAY, CURDATE(), 'E' FROM ") +
                   seq + QStringLiteral(" WHERE %1 AND %2 = 0").arg(kNfe, kIssuer);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, SIT_REG) SELECT seq, LPAD(seq, 44, '3'), 'E' FROM ") + seq +
                   QStringLiteral(" WHERE %1 AND %2 = 0").arg(kNfe, kIssuer);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, IDdDFe, NR_DF, DT_DF, DT_NFE, SIT_REG) SELECT seq, seq, seq,"
                                  " CURDATE() - INTERVAL MOD(seq, 365) DAY, CURDATE() - INTERVAL MOD(seq, 365) DAY, 'E' FROM ") +
                   seq + QStringLiteral(" WHERE %1 AND %2 = 1").arg(kNfe, kIssuer);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, SIT_REG) SELECT seq, LPAD(seq, 44, '4'), 'E' FROM ") +
                   seq + QStringLiteral(" WHERE %1 AND %2 = 1").arg(kNfe, kIssuer);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) SELECT seq, seq, 'E' FROM ") + seq +
                   QStringLiteral(" WHERE %1 AND %2 = 0 AND %3 = 1").arg(kNfe, kIssuer, kDirection);
        },
        [](const QString& seq) { return QStringLiteral("INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, SIT_REG) SELECT seq, 1, 515, 'E' FROM ") + seq; },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (NR_FISCAL, RMR, SIT_REG) SELECT seq, seq, 'E' FROM ") + seq +
                   QStringLiteral(" WHERE %1 AND (%2 = 1 OR %3 = 0)").arg(kNfe, kIssuer, kDirection);
        },
        [](const QString& seq) { return QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, SPK, SIT_REG) SELECT seq, 1, 8, 550, 'E' FROM ") + seq; },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFAT, NR_FISCAL, St_NFSe, SPK, SIT_REG) SELECT seq, seq, seq, '1', 512, 'E' FROM ") +
                   seq + QStringLiteral(" WHERE NOT %1 AND %2 = 0").arg(kNfe, kIssuer);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) SELECT seq, seq, CURDATE(), 'E' FROM ") +
                   seq + QStringLiteral(" WHERE NOT %1 AND %2 = 0").arg(kNfe, kIssuer);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_FISCAL, NR_NFSe, NR_DESPESA, SPK, SIT_REG)"
                                  " SELECT seq, seq, seq, seq, 512, 'E' FROM ") +
                   seq + QStringLiteral(" WHERE NOT %1 AND %2 = 1").arg(kNfe, kIssuer);
        },
    };
}

Search& search() { return *ui::Forms::byNameAs<Search>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL")); }

// The screen back at its start.
void restart() {
    search().setState(QStringLiteral("INICIAR"));
    search().INICIAR_TELA();
}

// The screen on a model and issuer (and direction), picked only when it shows others.
void on(const QString& model, const QString& issuer, const QString& direction = QStringLiteral("1-Saida"), const QString& kind = QString()) {
    Search& f = search();
    if (f.CMBMODELOFISCAL->Text() != model || f.CMBIDENTIFICAO_EMISSOR->Text() != issuer ||
        (!kind.isEmpty() && f.CMBTIPODOC->findText(kind) < 0 && f.CMBTIPO_NF->Text() == direction)) {
        restart();
        f.CMBMODELOFISCAL->pick(model);
        f.CMBIDENTIFICAO_EMISSOR->pick(issuer);
    }
    if (f.CMBTIPO_NF->isEnabled() && f.CMBTIPO_NF->Text() != direction) f.CMBTIPO_NF->pick(direction);
}

// A number of a kind typed and Enter: 1 when its viewer opened (the screen brought to the
// model, issuer, direction and kind by `on` first).
int resolve(const QString& kind, const QString& number) {
    Search& f = search();
    int enter = 13;
    if (kind == QLatin1String("Chave Acesso")) {
        f.TXTCHAVE_PESQUISA->setText_(number);
        f.TXTCHAVE_PESQUISA_KeyPress(enter);
    } else {
        f.TXTNUMERO->setText_(number);
        f.TXTNUMERO_KeyPress(enter);
    }
    return f.state().startsWith(QLatin1String("DETALHAR")) && !f.lastViewer().isEmpty() ? 1 : 0;
}

int listed() {
    Search& f = search();
    f.BTPESQUISAR_Click();
    return int(f.results->records().size());
}

QString key(qint64 n, char pad) { return QString::number(n).rightJustified(44, QLatin1Char(pad)); }

// A document of the small book of each shape: model 55 own outgoing, own incoming, received;
// model 3 own; service invoices own and received.
struct Targets {
    qint64 ownOut, ownIn, received, model3, nfseOwn, nfseThird;
};
Targets targets() {
    Targets t{};
    for (qint64 s = kFirst + 20;; ++s) {
        const int m = int(s % 10), issuer = int((s / 10) % 2);
        const bool in = issuer == 0 && s % 3 == 0;
        if (m < 7 && issuer == 0 && !in && !t.ownOut) t.ownOut = s;
        if (m < 7 && issuer == 0 && in && !t.ownIn) t.ownIn = s;
        if (m < 7 && issuer == 1 && !t.received) t.received = s;
        if (m == 7 && issuer == 0 && !in && !t.model3) t.model3 = s;
        if (m >= 8 && issuer == 0 && !t.nfseOwn) t.nfseOwn = s;
        if (m >= 8 && issuer == 1 && !t.nfseThird) t.nfseThird = s;
        if (t.ownOut && t.ownIn && t.received && t.model3 && t.nfseOwn && t.nfseThird) return t;
    }
}

// The defaults again: no party, no period.
void defaults() {
    if (!search().period->CMBDATA->Text().isEmpty()) restart();
}

std::vector<screen_bench::Run> runs(int monthRows, int outgoingRows) {
    const Targets t = targets();
    const QString nfe = QStringLiteral("Nota Fiscal Eletrônica-Nfe"), m3 = QStringLiteral("Nota Fiscal Avulsa-Modelo 3"),
                  nfse = QStringLiteral("Nota Fiscal de Serviço-NFSe"), own = QStringLiteral("EMISSÃO PROPRIA"),
                  third = QStringLiteral("EMISSÃO DE TERCEIROS"), out = QStringLiteral("1-Saida"), in = QStringLiteral("0-Entrada");
    auto r = [](const std::string& name, const QString& model, const QString& issuer, const QString& direction, const QString& kind,
                const QString& number) {
        return screen_bench::Run{name, [=] { return resolve(kind, number); }, 1, [=] {
                                     on(model, issuer, direction, kind);
                                     search().CMBTIPODOC->pick(kind);
                                 }};
    };
    const QString month = ui::ScriptedUi::today().toString(QStringLiteral("MM/yyyy"));
    return {
        r("NR DF own", nfe, own, out, QStringLiteral("NR DF"), QString::number(t.ownOut)),
        r("NR FISCAL own", nfe, own, out, QStringLiteral("NR FISCAL"), QString::number(t.ownOut)),
        r("RMX", nfe, own, out, QStringLiteral("RMX"), QString::number(t.ownOut)),
        r("Chave Acesso own", nfe, own, out, QStringLiteral("Chave Acesso"), key(t.ownOut, '3')),
        r("RMR own incoming", nfe, own, in, QStringLiteral("RMR"), QString::number(t.ownIn)),
        r("NR NFA model 3", m3, own, out, QStringLiteral("NR NFA"), QString::number(t.model3)),
        r("NR DF received", nfe, third, out, QStringLiteral("NR DF"), QString::number(t.received)),
        r("Chave Acesso received", nfe, third, out, QStringLiteral("Chave Acesso"), key(t.received, '4')),
        r("RMR received", nfe, third, out, QStringLiteral("RMR"), QString::number(t.received)),
        r("NR NFSe own", nfse, own, out, QStringLiteral("NR NFSe"), QString::number(t.nfseOwn)),
        r("NR PRNFSE", nfse, own, out, QStringLiteral("NR PRNFSE"), QString::number(t.nfseOwn)),
        r("NR NFSe received", nfse, third, out, QStringLiteral("NR NFSe"), QString::number(t.nfseThird)),
        r("NR DESPESA", nfse, third, out, QStringLiteral("NR DESPESA"), QString::number(t.nfseThird)),
        {"one customer's month", listed, monthRows,
         [=] {
             on(nfe, own);
             Search& f = search();
             if (f.party->CMBRAZAOSOCIAL->Text().isEmpty()) f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("CLIENTE DE BANCADA 0007"));
             if (f.period->CMBDATA->Text() != QLatin1String("MES/ANO")) {
                 f.period->CMBFILTRO->pick(QStringLiteral("Data Emissão"));
                 f.period->CMBDATA->pick(QStringLiteral("MES/ANO"));
                 f.period->MSKDATA->setText(month);
             }
         }},
        // A list of a thousand records or fewer comes whole.
        {"every active outgoing document", listed, outgoingRows > 1000 ? viewer::ResultPages::kScreen : outgoingRows, defaults},
    };
}

// The records of the list of every active outgoing document in its order (by NF-e number, the
// documents without one first), each record's NF-e rows in their key order.
QList<qint64> outgoingOrder() {
    QList<qint64> out;
    db::ConnectionScope conn(V);
    for (db::Recordset rs(QStringLiteral("SELECT A.NR_FISCAL FROM FISCAL_ARQLF A LEFT JOIN fiscal_arqlf_nfe_proprio K ON K.NR_FISCAL = A.NR_FISCAL"
                                         " WHERE A.SIT_REG = 'E' AND A.tpNF = 1 AND A.tpEmis = 1 ORDER BY K.NR_DF, A.NR_FISCAL, K.ID"));
         !rs.EOF_(); rs.MoveNext())
        out << rs[0].toLong();
    return out;
}

// What the list shows, checked against the whole answer: its first screen the answer's first
// rows in order with the count said as "more than", the rows scrolled to its end the whole
// answer in order with the exact count.
void checkOutgoing(bench::Targets& t, const std::string& book) {
    const QList<qint64> whole = outgoingOrder();
    Search& f = search();
    defaults();
    f.BTPESQUISAR_Click();
    const auto shown = [&f] {
        QList<qint64> out;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) out << f.GRIDDADOS->TextMatrix(r, 0).toLongLong();
        return out;
    };
    const QList<qint64> first = shown();
    const bool paged = whole.size() > 1000;
    t.answer("first screen: the first rows of the whole list, in order" + book, std::to_string(first.size()) + " rows", "as the list",
             first == whole.mid(0, first.size()) && first.size() == (paged ? viewer::ResultPages::kScreen : whole.size()));
    const QString more = QStringLiteral("Foram Selecionados mais de 1000 Items");
    t.answer("first screen's count" + book, f.LBLITENSELECIONADOS->Caption().toStdString(), paged ? more.toStdString() : "the exact count",
             paged ? f.LBLITENSELECIONADOS->Caption() == more : f.LBLITENSELECIONADOS->Caption().contains(QString::number(whole.size())));
    // The rest, as the user scrolls to the end: its time is told beside the first screen's, not
    // judged (it grows with the book).
    QElapsedTimer took;
    took.start();
    while (f.GRIDDADOS->fetchMoreRows()) {}
    if (paged) t.note("every active outgoing document, scrolled to its end" + book, double(took.nsecsElapsed()) / 1e6, " ms");
    t.answer("scrolled to its end: the whole list, in order" + book, std::to_string(f.GRIDDADOS->Rows() - 1) + " rows", std::to_string(whole.size()) + " rows",
             shown() == whole);
    t.answer("scrolled to its end: the exact count" + book, f.LBLITENSELECIONADOS->Caption().toStdString(), "the rows",
             f.LBLITENSELECIONADOS->Caption() == QStringLiteral("Foram Selecionados %1 Items").arg(whole.size()));
}

// The rows the two lists should give, counted on the database.
std::pair<int, int> expectedRows() {
    const QDate t = ui::ScriptedUi::today();
    const QDate first(t.year(), t.month(), 1);
    const int month = g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF WHERE NR_FISCAL >= %1 AND SIT_REG = 'E' AND tpNF = 1"
                                                  " AND tpEmis = 1 AND IDtRS = 1 AND CRS = %2 AND DT_EM >= '%3' AND DT_EM < '%4'")
                                       .arg(kFirst)
                                       .arg(kParty + 7)
                                       .arg(first.toString(Qt::ISODate), first.addMonths(1).toString(Qt::ISODate)))
                          .toInt();
    const int outgoing = g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF A LEFT JOIN fiscal_arqlf_nfe_proprio K ON K.NR_FISCAL = A.NR_FISCAL"
                                                     " WHERE A.SIT_REG = 'E' AND A.tpNF = 1 AND A.tpEmis = 1"))
                             .toInt();
    return {month, outgoing};
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 docs = bench::size("TESRON_BENCH_DOCS", 1000000, 200);
    const qint64 small = std::max<qint64>(docs / 100, 100);

    screen_bench::demo(g_db);
    kFirst = bench::keyAbove(*g_db, V,
                             {QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF.NR_DF"), QStringLiteral("fiscal_arqlf_nfe_proprio.NR_DF"),
                              QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO.NR_DF"), QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO.IDdDFe"),
                              QStringLiteral("VIZOR_RMX.RMX"), QStringLiteral("VIZOR_RMR.RMR"), QStringLiteral("fiscal_arqlf_nfse.PR_NFSe"),
                              QStringLiteral("fiscal_arqlf_nfse_proprio.NR_NFSe"), QStringLiteral("fiscal_arqlf_nfseter_terceiro.NR_LCDF"),
                              QStringLiteral("fiscal_arqlf_nfseter_terceiro.NR_DESPESA"), QStringLiteral("FIN_RECEITA.nFAT")},
                             1000000);
    kParty = bench::keyAbove(*g_db, V, {QStringLiteral("SIS_RS_CLIENTE.CRS"), QStringLiteral("SIS_RS_FORNECEDOR.CRS")}, 100000);
    g_db->sql(V, QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG)"
                                " SELECT %1 + seq, 1, 1, %1 + seq, CONCAT('CLIENTE DE BANCADA ', LPAD(seq, 4, '0')), 'E' FROM seq_0_to_999;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG)"
                                " SELECT %1 + seq, 4, 1, %1 + seq, CONCAT('FORNECEDOR DE BANCADA ', LPAD(seq, 4, '0')), 'E' FROM seq_0_to_999;")
                                 .arg(kParty));
    testing_support::signIn(1, ui::ScriptedUi::today());
    for (const char* v : {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "FISCAL_SUBFRMNFe_TERCEIRO",
                          "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE"})
        g_viewers.push_back(std::make_unique<ui::Forms::Replacement>(QString::fromLatin1(v), [] { return new ui::Form(); }));

    bench::Targets t("bench_document_search");
    const QString analysed = QStringLiteral("FISCAL_ARQLF, fiscal_arqlf_nfe_proprio, fiscal_arqlf_nfe_proprio_chave, FISCAL_ARQLF_NFe_TERCEIRO,"
                                            " fiscal_arqlf_nfe_terceiro_chave, FISCAL_ARQLF_ARQSAIDA, FISCAL_ARQLF_ARQENTRADA, fiscal_arqlf_nfse,"
                                            " fiscal_arqlf_nfse_proprio, fiscal_arqlf_nfseter_terceiro");
    bench_book::fill(*g_db, kFirst, kFirst + small - 1, book());
    g_db->sql(V, QStringLiteral("ANALYZE TABLE %1;").arg(analysed));
    bench::TwoBooks books(*g_db);
    bench_book::fill(*g_db, kFirst + small, kFirst + docs - 1, book());
    g_db->sql(V, QStringLiteral("ANALYZE TABLE %1;").arg(analysed));
    std::map<bench::Book, std::pair<int, int>> rows;
    for (const bench::Book b : {bench::Book::Small, bench::Book::Large}) {
        books.use(b);
        rows[b] = expectedRows();
    }
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        restart();
        return screen_bench::measure(argc, argv, runs(rows[b].first, rows[b].second));
    });
    benchmark::Shutdown();
    // Timed before the list is scrolled to its end: the whole list in the grid, some 830,000 rows
    // on the large book, leaves the process slower for whatever runs after it.
    for (const bench::Book b : {bench::Book::Small, bench::Book::Large}) {
        books.use(b);
        restart();
        checkOutgoing(t, b == bench::Book::Small ? " (small book)" : "");
    }

    t.equal("documents in the book",
            g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF WHERE NR_FISCAL >= %1").arg(kFirst)).toDouble(), double(docs));
    std::map<std::string, screen_bench::Limit> limits;
    for (const auto& [name, r] : atLarge) {
        // The period check, the count of the records (as far as a whole list goes) and the list.
        if (name == "one customer's month") limits[name] = {screen_bench::kFirstScreenMs, 3};
        // The count, then the first screen: the records without an NF-e number, then the numbered
        // ones. Its wait grows with the book by about half a millisecond.
        else if (name == "every active outgoing document") limits[name] = {screen_bench::kFirstScreenMs, 3};
        else limits[name] = {screen_bench::kFirstScreenMs, 12};
    }
    screen_bench::report(t, atSmall, atLarge, limits);
    g_viewers.clear();
    ui::Forms::unloadAll();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_document_search", [&] { return run(argc, argv); });
}
