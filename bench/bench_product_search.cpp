// Product picker searches over a register of products (1,000,000 unless --products=N or
// TESRON_BENCH_PRODUCTS says otherwise; first a hundredth of it) with their stock, quantity, value, customer part-number and maker rows, each
// search filling the picker's grid as the screen does. Every first screen takes under 20 ms on
// the large book and within twice its time on the small one (the medians of repetitions); the
// names' pieces of both books are made in bulk (bench::DerivedRows) and checked against the
// triggers'. Prints the rows and the statements each search issues.
//
// The name search "COMEÇO" is a range on the (SIT_REG, TC, NOME_PRODUTO) index, "FIM" (ends
// with) one on the rows of the text's ending (SIS_PRODUTO_NOME_FIM), which keep the names in
// order. "Q.Q PARTE" (contains) looks the text up in a window
// of the kind's next names in order; when they hold too few, a text of one or two characters
// reads its own piece's rows (SIS_PRODUTO_NOME_PEDACO_CURTO), which keep the names in order, from
// the window's end, a screen at a time, and a longer one its rarest piece's rows (of three
// characters, or of six from six on) the same way, testing the name on each: a rare text
// ("MOD 199999", one row), one whose rows are the same at any register size above 130,000
// ("MOD 12", 10,000 rows), a common one ("HDMI", a twentieth of the register), one of common
// pieces found together only far down the names' order ("CABO LED", a 400th), and one of common
// pieces never found together ("CABO MOD 1"). Every name of "ANTENA" is a service's, so a
// commerce search meets a twentieth of the register of the other kind ahead of its own names.
#include "bench/DerivedRows.h"
#include "bench/MedianReporter.h"
#include "bench/ScreenBench.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/ProductQuery.h"
#include "panels/SIS_FRMACESSO_CSTPRODUTO.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

int g_products = 1000000;
std::unique_ptr<testing_support::TestDatabase> g_db;

// The makers, brands, categories and customers the products name.
void fillLists() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE) SELECT seq, CONCAT('FABRICANTE ', seq) FROM seq_1_to_50;"
        "INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, MARCA, CFABR) SELECT seq, CONCAT('MARCA ', seq), 1 + seq % 50 FROM seq_1_to_200;"
        "INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_CATEGORIA (cCATEG, CATEGORIA) SELECT seq, CONCAT('CATEGORIA ', seq) FROM seq_1_to_30;"
        "INSERT INTO SIS_PRODUTO_PARTN (cPARTN, PARTN, IDtRS) SELECT seq, CONCAT('CLIENTE ', seq), 1 FROM seq_1_to_5;"));
}

// Products from..to with their stock, quantity, value and customer part-number rows, in slices
// of a bounded size: each slice's statements commit on their own, so the server's undo and log
// stay the size of a slice, not of the book. The names' pieces are made in bulk after them
// (bench::DerivedRows).
QString fill(qint64 from, qint64 to, bench::DerivedRows& pieces) {
    constexpr qint64 kSlice = 20000;
    const QString differ = pieces.fill(from, to, [&] {
        for (qint64 first = from; first <= to; first += kSlice) {
            const QString n = QStringLiteral("%1_to_%2").arg(first).arg(std::min(to, first + kSlice - 1));
            g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
                // 20 first words x 20 second words: a two-word prefix holds 1/400 of the register.
                "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, CFABR, CMAR, NCM, IduCOM, SIT_REG)"
                " SELECT seq, CONCAT('P-', seq),"
                "  CONCAT(ELT(1 + seq % 20, 'CABO','FONTE','PLACA','TECLADO','MOUSE','MONITOR','BATERIA','CARREGADOR','TELA','DISCO',"
                "             'MEMORIA','CHIP','SENSOR','MOTOR','RELE','FUSIVEL','CONECTOR','ANTENA','LAMPADA','FILTRO'), ' ',"
                "         ELT(1 + (seq DIV 20) % 20, 'HDMI','USB','ATX','ABNT2','OPTICO','LED','LITIO','RAPIDO','LCD','SSD',"
                "             'DDR4','WIFI','TERMICO','PASSO','SOLIDO','RAPIDO','RJ45','DIGITAL','HALOGENA','LINHA'), ' MOD ', seq),"
                "  IF(seq % 10 = 7, 'S', 'E'), 1 + seq % 50, 1 + seq % 200, '85444200', 1, 'E'"
                " FROM seq_%1;"
                "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, cCATEG, CGRP, CTIT, CPE, SPE, EV, EC, ER, EA, EP, PARTNUMBER)"
                " SELECT seq, 1 + seq % 30, 1, 1, 1 + seq % 2, 1, 'S', 'N', 'N', 'N', 'N', CONCAT('PN-', seq) FROM seq_%1;"
                "INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL, QTD_SALDO, QTD_EV, QTD_EC, QTD_ER, QTD_EA)"
                " SELECT seq, seq % 7, seq % 7, seq % 7, 0, 0, 0 FROM seq_%1;"
                "INSERT INTO SIS_PRODUTO_ESTOQUE_VALOR (CODPROD, vAQCPRA, PRECO_RVDA, PRECO_VDA, cMO, CFMO)"
                " SELECT seq, seq % 1000, seq % 1000 + 10, seq % 1000 + 20, 1, 1 FROM seq_%1;"
                "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, NOME_PNCLIENTE, cPARTN, SIT_REG)"
                " SELECT seq, CONCAT('CLI-', seq), CONCAT('ITEM ', seq), 1 + seq % 5, 'E' FROM seq_%1 WHERE seq % 2 = 0;")
                .arg(n));
        }
    });
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "ANALYZE TABLE SIS_PRODUTO, SIS_PRODUTO_NOME_PEDACO, SIS_PRODUTO_NOME_PEDACO_CURTO, SIS_PRODUTO_NOME_PEDACO_LONGO, SIS_PRODUTO_NOME_FIM, SIS_PRODUTO_ESTOQUE, SIS_PRODUTO_ESTOQUE_QTDE, SIS_PRODUTO_ESTOQUE_VALOR, SIS_PRODUTO_PNCLIENTE;"));
    return differ;
}

SIS_FRMACESSO_CSTPRODUTO& picker() {
    g::CONTEXTO_CHAMADOR = QStringLiteral("CSTA RELESTOQUE");
    return ui::Forms::get<SIS_FRMACESSO_CSTPRODUTO>();
}

// One name search of the screen: the typed text and match mode, then Enter (the first screen
// of rows). `scrolled`: once timed, the grid is scrolled to its end and its rows counted.
void nameSearch(benchmark::State& state, const QString& text, picker::NameMatch m, bool scrolled = false) {
    auto& p = picker();
    p.CMBCSTESTOQUE->pick(QStringLiteral("DIRETO GRID"));
    (m == picker::NameMatch::Start ? p.OPTCOMECA : m == picker::NameMatch::End ? p.OPTFIM : p.OPTQQPARTE)->setValue(true);
    p.OPTQQPARTE->setValue(m == picker::NameMatch::Anywhere);
    p.TXTPESQUISA->setText(text);
    bench::Sent sent;
    for (auto _ : state) {
        const bench::Sent::Mark before = bench::Sent::mark();
        int key = 13;
        p.TXTPESQUISA_KeyPress(key);
        sent.add(before);
        QApplication::processEvents();
    }
    if (scrolled)
        while (p.GRIDESTOQUE->fetchMoreRows()) {}
    state.counters["rows"] = double(p.LINHA_GRID);
    sent.into(state);
}

void BM_NameStart(benchmark::State& s) { nameSearch(s, QStringLiteral("CABO HDMI"), picker::NameMatch::Start, true); }
// A prefix that fills a first screen on both books (a twentieth of the register).
void BM_NameStartScreen(benchmark::State& s) { nameSearch(s, QStringLiteral("CABO"), picker::NameMatch::Start); }
void BM_NameEnd(benchmark::State& s) { nameSearch(s, QStringLiteral("345"), picker::NameMatch::End); }
void BM_NameAnywhere(benchmark::State& s) { nameSearch(s, QStringLiteral("HDMI"), picker::NameMatch::Anywhere); }
void BM_NameAnywhereSteady(benchmark::State& s) { nameSearch(s, QStringLiteral("MOD 12"), picker::NameMatch::Anywhere); }
void BM_NameAnywhereRare(benchmark::State& s) { nameSearch(s, QStringLiteral("MOD 199999"), picker::NameMatch::Anywhere); }
void BM_NameAnywhereFarDown(benchmark::State& s) { nameSearch(s, QStringLiteral("CABO LED"), picker::NameMatch::Anywhere); }
void BM_NameAnywhereNoneTogether(benchmark::State& s) { nameSearch(s, QStringLiteral("CABO MOD 1"), picker::NameMatch::Anywhere); }
void BM_NameAnywhereTwoCharacters(benchmark::State& s) { nameSearch(s, QStringLiteral("DM"), picker::NameMatch::Anywhere); }
// The first screen of a "containing" search, whatever the text: most names, a twentieth, none.
void BM_NameAnywhereOneCharacter(benchmark::State& s) { nameSearch(s, QStringLiteral("H"), picker::NameMatch::Anywhere); }
void BM_NameAnywhereMost(benchmark::State& s) { nameSearch(s, QStringLiteral("MOD"), picker::NameMatch::Anywhere); }
void BM_NameAnywhereNoneOfOne(benchmark::State& s) { nameSearch(s, QStringLiteral("Z"), picker::NameMatch::Anywhere); }
void BM_NameAnywhereNoneOfTwo(benchmark::State& s) { nameSearch(s, QStringLiteral("ZQ"), picker::NameMatch::Anywhere); }
// An ending that fills a first screen on both books (a hundredth of the register, every one of
// them far down the names' order).
void BM_NameEndScreen(benchmark::State& s) { nameSearch(s, QStringLiteral("45"), picker::NameMatch::End); }

// Each search timed as every screen is (bench::timed).
void timed(benchmark::internal::Benchmark* b) { bench::timed(b->Unit(benchmark::kMillisecond)); }

// The customer part-number search: scheme, number, Enter; the product then listed.
void BM_CustomerPartNumber(benchmark::State& state) {
    auto& p = picker();
    p.CMBCSTESTOQUE->pick(QStringLiteral("PN CLIENTE"));
    p.CMBPARTN->pick(QStringLiteral("CLIENTE 3"));
    bench::Sent sent;
    for (auto _ : state) {
        p.LBLCODPROD->setCaption(QString());
        p.TXTPNCLIENTE->setText(QStringLiteral("CLI-672"));
        const bench::Sent::Mark before = bench::Sent::mark();
        int key = 13;
        p.TXTPNCLIENTE_KeyPress(key);
        sent.add(before);
        QApplication::processEvents();
    }
    state.counters["rows"] = double(p.LINHA_GRID);
    sent.into(state);
}

// The stock part-number kind ("PARTNUMBER") of the code panel.
void BM_StockPartNumber(benchmark::State& state) {
    auto& p = picker();
    p.LBLCODPROD->setCaption(QString());
    p.CMBCSTESTOQUE->pick(QStringLiteral("PARTNUMBER"));
    p.TXTCODIGOESTOQUE->setText(QStringLiteral("PN-776"));
    bench::Sent sent;
    for (auto _ : state) {
        const bench::Sent::Mark before = bench::Sent::mark();
        int key = 13;
        p.TXTCODIGOESTOQUE_KeyPress(key);
        sent.add(before);
        QApplication::processEvents();
    }
    state.counters["rows"] = double(p.LINHA_GRID);
    sent.into(state);
}

// The statement alone, without the grid, for the prefix search.
void BM_NameStartQueryOnly(benchmark::State& state) {
    picker::ProductFilter f;
    f.kind = QStringLiteral("DIRETO GRID");
    f.nome = QStringLiteral("CABO HDMI");
    f.match = picker::NameMatch::Start;
    f.ordem = QStringLiteral("DESCRIÇÃO");
    qint64 rows = 0;
    for (auto _ : state) rows = picker::searchProducts(f).size();
    state.counters["rows"] = double(rows);
}

// "Q.Q PARTE" side by side, statements alone: the search through the pieces against the
// statement every "contains" search sent before them (the name test over the kind's name
// index, which a text of two characters still gets), run with the same text.
picker::ProductFilter containsFilter(const QString& text) {
    picker::ProductFilter f;
    f.kind = QStringLiteral("DIRETO GRID");
    f.nome = text;
    f.match = picker::NameMatch::Anywhere;
    f.comercio = true;
    f.te = QStringLiteral("TP");
    f.ordem = QStringLiteral("DESCRIÇÃO");
    return f;
}
void BM_ContainsQueryOnly(benchmark::State& state, const QString& text) {
    const picker::ProductFilter f = containsFilter(text);
    qint64 rows = 0;
    for (auto _ : state) rows = picker::searchProducts(f).size();
    state.counters["rows"] = double(rows);
}
void BM_ContainsByNameTest(benchmark::State& state, const QString& text) {
    QString statement;
    db::Params params;
    db::setStatementObserver([&](const QString&, const QString& sql, const db::Params& p) { statement = sql, params = p; });
    picker::searchProducts(containsFilter(QStringLiteral("DM")));
    db::setStatementObserver({});
    if (params.size() != 1 || !statement.contains(QLatin1String("FORCE INDEX"))) {
        bench::refuse(state, "the short text's statement is not the name test");
    }
    params = {picker::likePattern(text, picker::NameMatch::Anywhere)};
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    qint64 rows = 0;
    for (auto _ : state) {
        db::Recordset rs(statement, params);
        rows = 0;
        for (; !rs.EOF_(); rs.MoveNext(), ++rows)
            for (int i = 0; i < 7; ++i) benchmark::DoNotOptimize(rs[i].toString());   // as the search reads its rows
    }
    state.counters["rows"] = double(rows);
}

// Every search and statement timed, registered afresh for each round of the books.
void registerAll() {
    benchmark::ClearRegisteredBenchmarks();
    timed(bench::add("BM_NameAnywhereOneCharacter", BM_NameAnywhereOneCharacter));
    timed(bench::add("BM_NameAnywhereMost", BM_NameAnywhereMost));
    timed(bench::add("BM_NameAnywhereNoneOfOne", BM_NameAnywhereNoneOfOne));
    timed(bench::add("BM_NameAnywhereNoneOfTwo", BM_NameAnywhereNoneOfTwo));
    timed(bench::add("BM_NameStart", BM_NameStart));
    timed(bench::add("BM_NameStartScreen", BM_NameStartScreen));
    timed(bench::add("BM_NameEnd", BM_NameEnd));
    timed(bench::add("BM_NameEndScreen", BM_NameEndScreen));
    timed(bench::add("BM_NameAnywhere", BM_NameAnywhere));
    timed(bench::add("BM_NameAnywhereSteady", BM_NameAnywhereSteady));
    timed(bench::add("BM_NameAnywhereRare", BM_NameAnywhereRare));
    timed(bench::add("BM_NameAnywhereTwoCharacters", BM_NameAnywhereTwoCharacters));
    timed(bench::add("BM_NameAnywhereFarDown", BM_NameAnywhereFarDown));
    timed(bench::add("BM_NameAnywhereNoneTogether", BM_NameAnywhereNoneTogether));
    timed(bench::add("BM_CustomerPartNumber", BM_CustomerPartNumber));
    timed(bench::add("BM_StockPartNumber", BM_StockPartNumber));
    timed(bench::add("BM_NameStartQueryOnly", BM_NameStartQueryOnly));
    timed(bench::add("BM_ContainsQueryOnly/common", [](benchmark::State& s) { BM_ContainsQueryOnly(s, QStringLiteral("HDMI")); }));
    timed(bench::add("BM_ContainsByNameTest/common", [](benchmark::State& s) { BM_ContainsByNameTest(s, QStringLiteral("HDMI")); }));
    timed(bench::add("BM_ContainsQueryOnly/steady", [](benchmark::State& s) { BM_ContainsQueryOnly(s, QStringLiteral("MOD 12")); }));
    timed(bench::add("BM_ContainsByNameTest/steady", [](benchmark::State& s) { BM_ContainsByNameTest(s, QStringLiteral("MOD 12")); }));
    timed(bench::add("BM_ContainsQueryOnly/rare", [](benchmark::State& s) { BM_ContainsQueryOnly(s, QStringLiteral("MOD 199999")); }));
    timed(bench::add("BM_ContainsByNameTest/rare", [](benchmark::State& s) { BM_ContainsByNameTest(s, QStringLiteral("MOD 199999")); }));
}

// A search's first screen as the grid shows it, against the first rows of the whole answer in
// its order (the statement that reads every row at once): the same products and part numbers,
// row for row. Empty when they agree; otherwise where they part.
QString firstScreenAgainstWhole(const QString& text, picker::NameMatch m) {
    auto& p = picker();
    p.CMBCSTESTOQUE->pick(QStringLiteral("DIRETO GRID"));
    (m == picker::NameMatch::Start ? p.OPTCOMECA : m == picker::NameMatch::End ? p.OPTFIM : p.OPTQQPARTE)->setValue(true);
    p.OPTQQPARTE->setValue(m == picker::NameMatch::Anywhere);
    p.TXTPESQUISA->setText(text);
    int key = 13;
    p.TXTPESQUISA_KeyPress(key);
    QApplication::processEvents();
    const QVector<picker::ProductRow> whole = picker::searchProducts(p.filter());
    const int shown = p.GRIDESTOQUE->Rows() - 1;
    if (whole.isEmpty()) return shown == 0 || p.GRIDESTOQUE->TextMatrix(1, 0).isEmpty() ? QString() : QStringLiteral("rows where none are");
    if (shown < std::min<int>(int(whole.size()), picker::ProductPages::kFirstScreen))
        return QStringLiteral("%1 rows shown of %2").arg(shown).arg(whole.size());
    for (int i = 0; i < shown; ++i) {
        if (i >= whole.size()) return QStringLiteral("row %1 beyond the answer").arg(i + 1);
        if (p.GRIDESTOQUE->TextMatrix(i + 1, 0) != whole[i].codprod || p.GRIDESTOQUE->TextMatrix(i + 1, 2) != whole[i].pnCliente)
            return QStringLiteral("row %1: %2/%3 where the answer has %4/%5")
                .arg(i + 1)
                .arg(p.GRIDESTOQUE->TextMatrix(i + 1, 0), p.GRIDESTOQUE->TextMatrix(i + 1, 2), whole[i].codprod, whole[i].pnCliente);
    }
    return {};
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_products = int(bench::size("TESRON_BENCH_PRODUCTS", g_products, 1000));
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--products=", 11) != 0) continue;
        g_products = std::max(1000, std::atoi(argv[i] + 11));
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    const int small = std::max(1000, g_products / 100);
    QApplication app(argc, argv);
    ui::ScriptedUi seam;
    // Its checks read a search's whole answer, up to a million rows, in one statement: longer
    // than a screen's statement is let take.
    db::setStatementTimeout(120);
    g_db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*g_db);
    // An empty set: the register is the book's alone, its codes from 1.
    if (bench::keyAbove(*g_db, QStringLiteral("VANTORIS"), {QStringLiteral("SIS_PRODUTO.CODPROD")}, 1) != 1)
        bench::fail(QStringLiteral("the register is not empty"));
    fillLists();
    // The book takes about 5 kB a product, its names' pieces most of it: the pool holds a fifth of
    // it, what the searches read and the pages the fill writes in order.
    bench::bufferPool(*g_db, g_products / 1000);
    std::vector<char*> a = bench::args(argc, argv);
    int n = int(a.size()) - 1;
    benchmark::Initialize(&n, a.data());
    bench::Targets t("bench_product_search");
    bench::DerivedRows pieces(*g_db, QStringLiteral("SIS_PRODUTO"), QStringLiteral("CODPROD"));
    const auto grow = [&](qint64 from, qint64 to) {
        QElapsedTimer filling;
        filling.start();
        const QString differ = fill(from, to, pieces);
        std::printf("products %lld..%lld with their stock rows written in %.1f s\n", from, to, filling.elapsed() / 1000.0);
        pieces.answer(t, differ, from, to);
        bench::settle(*g_db);
    };
    grow(1, small);
    bench::TwoBooks books(*g_db);
    grow(small + 1, g_products);
    const auto [atSmall, atLarge] = books.alternate([](bench::Book) {
        // The picker opened afresh on each book.
        ui::Forms::unloadAll();
        registerAll();
        MedianReporter r;
        benchmark::RunSpecifiedBenchmarks(&r);
        return r;
    });
    for (const bench::Book b : {bench::Book::Small, bench::Book::Large}) {
        books.use(b);
        const MedianReporter* c = b == bench::Book::Small ? &atSmall : &atLarge;
        const qint64 to = b == bench::Book::Small ? small : g_products;
        const std::string book = std::to_string(to) + " products";
        // Every first screen timed is the whole answer's first rows, in order.
        const std::pair<const char*, picker::NameMatch> screens[] = {
            {"H", picker::NameMatch::Anywhere},       {"MOD", picker::NameMatch::Anywhere},
            {"DM", picker::NameMatch::Anywhere},      {"Z", picker::NameMatch::Anywhere},
            {"ZQ", picker::NameMatch::Anywhere},      {"HDMI", picker::NameMatch::Anywhere},
            {"MOD 12", picker::NameMatch::Anywhere},  {"MOD 199999", picker::NameMatch::Anywhere},
            {"CABO LED", picker::NameMatch::Anywhere}, {"CABO MOD 1", picker::NameMatch::Anywhere},
            {"CABO", picker::NameMatch::Start},       {"CABO HDMI", picker::NameMatch::Start},
            {"45", picker::NameMatch::End},           {"345", picker::NameMatch::End}};
        for (const auto& [text, match] : screens) {
            const QString parted = firstScreenAgainstWhole(QString::fromUtf8(text), match);
            t.answer(std::string(match == picker::NameMatch::Start ? "start " : match == picker::NameMatch::End ? "end " : "contains ") + text +
                         ": first screen, in order (" + book + ")",
                     parted.isEmpty() ? "in order" : parted.toStdString(), "in order", parted.isEmpty());
        }
        ui::Forms::unloadAll();
        for (const auto& [name, why] : c->errors) t.answer(name + " (" + book + ")", why, "no failure", false);
        auto rows = [&](const char* name) { return c->rows.count(name) ? c->rows.at(name) : -1; };
        // What the register holds answers each search, however it is searched.
        t.answer("CABO HDMI: grid rows and the statement's rows (" + book + ")",
                 std::to_string(qint64(rows("BM_NameStart"))) + " / " + std::to_string(qint64(rows("BM_NameStartQueryOnly"))), "equal, > 0",
                 rows("BM_NameStart") > 0 && rows("BM_NameStart") == rows("BM_NameStartQueryOnly"));
        for (const char* text : {"common", "steady", "rare"}) {
            const std::string pieces = std::string("BM_ContainsQueryOnly/") + text, names = std::string("BM_ContainsByNameTest/") + text;
            t.answer(std::string("contains, ") + text + ": pieces' rows and the name test's (" + book + ")",
                     std::to_string(qint64(rows(pieces.c_str()))) + " / " + std::to_string(qint64(rows(names.c_str()))), "equal",
                     rows(pieces.c_str()) >= 0 && rows(pieces.c_str()) == rows(names.c_str()));
        }
        // "CABO LED" names a 400th of the register (each with one part-number row), a first screen
        // of them at most; "CABO MOD 1" is in no name.
        qint64 cabled = 0;
        for (qint64 seq = 20; seq <= to; seq += 20) cabled += (seq / 20) % 20 == 5;
        const qint64 firstScreen = std::min<qint64>(cabled, picker::ProductPages::kFirstScreen);
        t.answer("CABO LED / CABO MOD 1: first screen's rows (" + book + ")",
                 std::to_string(qint64(rows("BM_NameAnywhereFarDown"))) + " / " + std::to_string(qint64(rows("BM_NameAnywhereNoneTogether"))),
                 std::to_string(firstScreen) + " / 0", rows("BM_NameAnywhereFarDown") == firstScreen && rows("BM_NameAnywhereNoneTogether") == 0);
        // CLI-672 is product 672's (of customer 3), PN-776 product 776's: in both books, so each book
        // times the same lookup of one row and their ratio is the register's growth alone.
        const int customer = 1, stock = 1;
        t.answer("rows of the customer and the stock part number (" + book + ")",
                 std::to_string(qint64(rows("BM_CustomerPartNumber"))) + " / " + std::to_string(qint64(rows("BM_StockPartNumber"))),
                 std::to_string(customer) + " / " + std::to_string(stock), rows("BM_CustomerPartNumber") == customer && rows("BM_StockPartNumber") == stock);
    }
    benchmark::Shutdown();
    // Every first screen within its time and within twice its time on the small book: the
    // searches whose text fills a first screen on both books against their own, those whose
    // text fills it on the large book only ("CABO HDMI" and "CABO LED", a 400th of the register,
    // "345", a 1,000th) against the search of the same kind that fills it on the small book.
    const auto ms = [](const MedianReporter& r, const char* name) { return screen_bench::figure(r.millis, name); };
    const auto time = [](const MedianReporter& r, const char* name) { return r.time(name); };
    const auto wait = [](const MedianReporter& r, const char* name) { return r.wait(name); };
    struct Screen {
        const char* name;
        const char* small;   // the search it is held to on the small book
        double slackMs = bench::Targets::kGrowthSlackMs;
    };
    for (const Screen& s : {Screen{"BM_NameStart", "BM_NameStartScreen"}, Screen{"BM_NameStartScreen", nullptr},
                            Screen{"BM_NameEnd", "BM_NameEndScreen"}, Screen{"BM_NameEndScreen", nullptr}, Screen{"BM_NameAnywhere", nullptr},
                            Screen{"BM_NameAnywhereSteady", nullptr}, Screen{"BM_NameAnywhereRare", nullptr},
                            Screen{"BM_NameAnywhereTwoCharacters", nullptr}, Screen{"BM_NameAnywhereOneCharacter", nullptr, 2.0},
                            Screen{"BM_NameAnywhereMost", nullptr}, Screen{"BM_NameAnywhereNoneOfOne", nullptr},
                            Screen{"BM_NameAnywhereNoneOfTwo", nullptr}, Screen{"BM_NameAnywhereFarDown", "BM_NameAnywhere"},
                            Screen{"BM_NameAnywhereNoneTogether", nullptr}}) {
        const std::string name = std::string(s.name) + " (first screen)";
        t.atMost(name, ms(atLarge, s.name), 20, " ms");
        const char* against = s.small ? s.small : s.name;
        t.grows(s.small ? name + " against " + s.small : name, time(atSmall, against), time(atLarge, s.name), 2.0, s.slackMs, wait(atSmall, against),
                wait(atLarge, s.name));
    }
    // CLI-672 and PN-776 are in both books: each times the same lookup of one row.
    for (const char* name : {"BM_CustomerPartNumber", "BM_StockPartNumber"}) {
        t.note(name, ms(atLarge, name), " ms");
        t.grows(name, time(atSmall, name), time(atLarge, name), 2.0, bench::Targets::kGrowthSlackMs, wait(atSmall, name), wait(atLarge, name));
    }
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_product_search", [&] { return run(argc, argv); });
}
