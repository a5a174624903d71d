#pragma once
// What the screen benchmarks share: each operation timed with the statements it sends and the
// rows it shows, measured on a small book and on the whole one, and the targets that compare
// both with the limits (rows, time, ratio to the small book, statements).
#include "bench/Bench.h"
#include "bench/DerivedRows.h"
#include "bench/MedianReporter.h"
#include "bench/TwoBooks.h"
#include "common/SqlText.h"
#include "common/step/Step.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace screen_bench {

// What a user waits for before a screen shows, at the real size, whatever the book holds.
constexpr double kFirstScreenMs = 50.0;

struct Run {
    std::string name;
    std::function<int()> call;   // the rows the operation shows
    int expected;
    std::function<void()> setup = {};   // brings the screen to the operation before each call, untimed and uncounted
};

struct Result {
    // A run that stopped has no figures (NaN): no target of them holds.
    double ms = std::nan(""), statements = std::nan(""), rows = -1;
    double wait = std::nan("");   // the least wait on the database of a call (bench::Sent)
    std::string error;   // why a run stopped, when one did
    // Over rounds (medianOfRounds): the least round's time and wait beside the medians.
    double leastMs = std::nan(""), leastWait = std::nan("");
    bench::Figure time() const { return {ms, std::isnan(leastMs) ? ms : leastMs}; }
    bench::Figure waited() const { return {wait, std::isnan(leastWait) ? wait : leastWait}; }
};
using Results = std::map<std::string, Result>;

inline void timeCall(benchmark::State& state, const std::function<int()>& call, int expected, const std::function<void()>& setup = {}) {
    bench::Sent sent;
    int rows = 0;
    for (auto _ : state) {
        if (setup) {
            state.PauseTiming();
            setup();
            state.ResumeTiming();
        }
        rows = sent(call);
    }
    state.counters["rows"] = rows;
    sent.into(state);
    if (rows != expected) bench::refuse(state, "unexpected row count " + std::to_string(rows));
}

// The medians of every run (bench::timed repetitions).
inline Results measure(int argc, char** argv, const std::vector<Run>& runs) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Initialize(&argc, argv);
    for (const Run& r : runs)
        bench::timed(bench::add(r.name, [call = r.call, expected = r.expected, setup = r.setup](benchmark::State& st) {
            timeCall(st, call, expected, setup);
        })->Unit(benchmark::kMillisecond));
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Results out;
    for (const Run& r : runs) {
        Result& o = out[r.name];
        if (reporter.millis.count(r.name)) {
            o.ms = reporter.millis.at(r.name);
            o.statements = reporter.statements.count(r.name) ? reporter.statements.at(r.name) : 0;
            o.rows = reporter.rows.count(r.name) ? reporter.rows.at(r.name) : -1;
            if (reporter.waits.count(r.name)) o.wait = reporter.waits.at(r.name);
        } else {
            o.error = reporter.errors.count(r.name) ? reporter.errors.at(r.name) : "not run";
        }
    }
    return out;
}

// The rounds of one book as one (bench::TwoBooks::alternate): each run's figures the medians of
// its rounds; a run that stopped in any round stopped.
inline Results medianOfRounds(const std::vector<Results>& rounds) {
    std::map<std::string, std::vector<const Result*>> all;
    for (const Results& r : rounds)
        for (const auto& [name, result] : r) all[name].push_back(&result);
    Results out;
    for (const auto& [name, results] : all) {
        Result& o = out[name];
        std::vector<double> ms, statements, rows, wait;
        for (const Result* r : results) {
            if (!r->error.empty() && o.error.empty()) o.error = r->error;
            ms.push_back(r->ms), statements.push_back(r->statements), rows.push_back(r->rows), wait.push_back(r->wait);
        }
        if (!o.error.empty()) continue;
        o.ms = bench::median(ms), o.statements = bench::median(statements), o.rows = bench::median(rows), o.wait = bench::median(wait);
        std::vector<double> leastMs, leastWait;
        for (const Result* r : results) leastMs.push_back(r->time().least), leastWait.push_back(r->waited().least);
        o.leastMs = bench::leastOf(leastMs), o.leastWait = bench::leastOf(leastWait);
    }
    return out;
}

// Each operation's answer on both books (its run came through), its time and statements on
// the large book within their limits, within `times` its time on the small book.
struct Limit {
    double ms, statements;
    double times = 2.0;
    double slackMs = bench::Targets::kGrowthSlackMs;   // its growth over the small book at the most
};

// What a user waits on before a screen shows is held to its growth in milliseconds too; an
// operation allowed longer (a PDF, a listing, a batch written) keeps the ratio alone: on a quiet
// machine its own noise is wider than the slack.
constexpr double kGrowthUpToMs = 100.0;
inline void grows(bench::Targets& t, const std::string& name, const bench::Figure& small, const bench::Figure& large, double limitMs, double times,
                  double slackMs, const bench::Figure& smallWait = {}, const bench::Figure& largeWait = {}) {
    if (limitMs > 0 && limitMs <= kGrowthUpToMs) t.grows(name, small, large, times, slackMs, smallWait, largeWait);
    else t.ratio(name, small, large, times);
}

// The run's answer on a book (its rows as expected: the run came through); its result when it did.
inline const Result* answered(bench::Targets& targets, const Results& book, const std::string& name, const std::string& which) {
    const auto it = book.find(name);
    const bool ran = it != book.end() && it->second.error.empty();
    targets.answer(name + " rows" + which, ran ? std::to_string(int(it->second.rows)) : (it == book.end() ? "not run" : it->second.error),
                   "as expected", ran);
    return ran ? &it->second : nullptr;
}

inline void report(bench::Targets& targets, const Results& small, const Results& large, const std::map<std::string, Limit>& limits) {
    for (const auto& [name, limit] : limits) {
        const Result* atSmall = answered(targets, small, name, " (small book)");
        const Result* atLarge = answered(targets, large, name, "");
        // A run that stopped has no figures: none of its targets holds.
        const double none = std::nan("");
        const double ms = atLarge ? atLarge->ms : none;
        targets.atMost(name, ms, limit.ms, " ms");
        grows(targets, name, atSmall ? atSmall->time() : none, atLarge ? atLarge->time() : none, limit.ms, limit.times, limit.slackMs,
              atSmall ? atSmall->waited() : none, atLarge ? atLarge->waited() : none);
        targets.noMoreThan(name + " statements", atLarge ? atLarge->statements : none, limit.statements, "", true);
    }
}

// Runs that time no screen a user waits for (several screens' parts together, a list read
// whole): their answers checked on both books, their times and statements told beside.
inline void tell(bench::Targets& targets, const Results& small, const Results& large, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        for (const auto* book : {&small, &large}) {
            const std::string which = book == &small ? " (small book)" : "";
            if (const Result* r = answered(targets, *book, name, which)) {
                targets.note(name + which, r->ms, " ms");
                targets.note(name + " statements" + which, r->statements, "");
            }
        }
    }
}

} // namespace screen_bench

namespace screen_bench {

// An operation timed by its own function (which stops its run with an error when the answer
// is wrong), its time limit on the large book (0: none) and whether it must stay within twice
// its time on the small book.
struct Timed {
    std::string name;
    void (*fn)(benchmark::State&);
    double ms = 0;
    bool flat = true;
    double statements = 0;   // its statements on the large book at the most, whatever its units (0: not judged here)
    // Iterations of each repetition at the real sizes (0: as many as half a second takes): an
    // operation that uses up what the book holds for it (a unit it records) runs a known number.
    qint64 iterations = 0;
    double slackMs = bench::Targets::kGrowthSlackMs;   // its growth over the small book at the most (when flat)
};

inline MedianReporter measureTimed(int argc, char** argv, const std::vector<Timed>& ops, bench::Targets& t, const std::string& book) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> names;
    for (const Timed& o : ops) {
        benchmark::internal::Benchmark* b = bench::add(o.name, o.fn)->Unit(benchmark::kMillisecond);
        if (o.iterations > 0 && bench::fullSize()) b->Iterations(o.iterations)->Repetitions(bench::repetitions())->ReportAggregatesOnly(true);
        else bench::timed(b);
        names.push_back(o.name);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    answers(t, reporter, names, book);
    return reporter;
}

// A figure of a run; none (NaN, which holds no target) for a run that did not come through.
inline double figure(const std::map<std::string, double>& m, const std::string& name) {
    const auto it = m.find(name);
    return it == m.end() ? std::nan("") : it->second;
}

inline void judgeTimed(bench::Targets& t, const MedianReporter& small, const MedianReporter& large, const std::vector<Timed>& ops) {
    for (const Timed& o : ops) {
        const double l = figure(large.millis, o.name);
        if (o.ms > 0) t.atMost(o.name, l, o.ms, " ms");
        else t.note(o.name, l, " ms");
        if (o.flat) grows(t, o.name, small.time(o.name), large.time(o.name), o.ms, 2.0, o.slackMs, small.wait(o.name), large.wait(o.name));
        if (o.statements > 0) t.noMoreThan(o.name + " statements", figure(large.statements, o.name), o.statements, "", true);
    }
}

// The text of a write's refusal; none for a write that went through.
template <class T>
std::optional<QString> refusalOf(const step::Result<T>& r) {
    return r.ok() ? std::nullopt : std::optional<QString>(r.refusal().text);
}

// A write timed alone: `prepare(state)` (untimed) makes what `write` takes, a refusal of the
// write stops the run with its text, and `written()` (untimed) tells whether it left every unit
// written. The statements it sends are counted.
template <class Prepare, class Write, class Written>
void timeWrite(benchmark::State& state, Prepare&& prepare, Write&& write, Written&& written) {
    bench::Sent sent;
    for (auto _ : state) {
        state.PauseTiming();
        auto input = prepare(state);
        state.ResumeTiming();
        const auto o = sent([&] { return write(input); });
        if (const auto refused = refusalOf(o)) bench::refuse(state, refused->toStdString());
        state.PauseTiming();
        if (!written()) bench::refuse(state, "not every unit was written");
        state.ResumeTiming();
    }
    sent.into(state);
}

// The operations measured on the book's first `small` items and on the book grown to `large`,
// in rounds that alternate the two (bench::TwoBooks): `fill(from, to)` adds the items from..to
// (the first is `first`) to the set `db`, `measure(book)` is told the book's size and `what`
// it holds, and `at(last)` the last item of the book in use before each of its rounds.
template <class Measure>
auto onTwoBooks(testing_support::TestDatabase& db, qint64 first, qint64 small, qint64 large,
                const std::function<void(qint64, qint64)>& fill, Measure&& measure, const std::string& what,
                const std::function<void(qint64)>& at = {}) {
    fill(first, first + small - 1);
    bench::TwoBooks books(db);
    fill(first + small, first + large - 1);
    auto figures = books.alternate([&](bench::Book b) {
        const qint64 n = b == bench::Book::Small ? small : large;
        if (at) at(first + n - 1);
        return measure(std::to_string(n) + what);
    });
    benchmark::Shutdown();
    return figures;
}

// Statements an operation sends on the large book at the most, whatever its units.
struct StatementLimit {
    std::string measure, op;
    double most;
};

inline void statementLimits(bench::Targets& t, const MedianReporter& large, const std::vector<StatementLimit>& limits) {
    for (const StatementLimit& l : limits) t.noMoreThan(l.measure, figure(large.statements, l.op), l.most, "", true);
}

// A screen benchmark's end: the last message its screens showed (what a refused answer was
// told), the screens unloaded, the databases dropped, the targets' verdict.
template <class Db>
int finishScreens(bench::Targets& t, const ui::ScriptedUi& scripted, std::unique_ptr<Db>& db) {
    if (!scripted.messages.isEmpty()) std::fprintf(stderr, "shown: %s\n", scripted.messages.back().text.toStdString().c_str());
    ui::Forms::unloadAll();
    bench::dropDatabases();
    db.reset();
    return t.finish();
}

} // namespace screen_bench

namespace screen_bench {

// What a run's screens showed, kept past the seam (which goes with the run's scope) for the
// text of a failure.
inline QStringList& shown() {
    static QStringList s;
    return s;
}

namespace detail {
struct Offscreen {
    Offscreen() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};
struct KeepShown {
    const ui::ScriptedUi& seam;
    ~KeepShown() {
        for (const auto& m : seam.messages) shown() << m.text;
    }
};
} // namespace detail

// A screen benchmark's process: the application on the offscreen platform (unless one is
// named), the scripted seam, and what the seam showed kept when the run ends.
struct Screens : private detail::Offscreen {
    Screens(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
    ui::ScriptedUi seam;
    detail::KeepShown keep{seam};
};

// main() of a screen benchmark: the run guarded (bench::guarded), the program ending on the way
// made its failure, with what the screens showed.
inline int guardedScreens(const char* name, const std::function<int()>& run) {
    return bench::guarded(name, [&] {
        try {
            return run();
        } catch (const ui::ProgramEnded& e) {
            bench::fail(QStringLiteral("the program ended (%1): %2").arg(e.why, shown().join(QStringLiteral(" | "))));
        }
    });
}

// The demo's database set, of the run's own (dropped when it ends or fails); demoBook() with user
// 1 signed in on the seam's day: the first key the run generates, at or above `floor`, above every key the
// columns hold.
inline testing_support::TestDatabase& demo(std::unique_ptr<testing_support::TestDatabase>& db) {
    db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*db);
    db->loadDemo();
    return *db;
}
inline qint64 demoBook(std::unique_ptr<testing_support::TestDatabase>& db, const QString& purpose, const QStringList& keys, qint64 floor) {
    demo(db);
    const qint64 first = bench::keyAbove(*db, purpose, keys, floor);
    testing_support::signIn(1, ui::ScriptedUi::today());
    return first;
}

// An empty database set of the run's own: the book's keys start at 1, above nothing the
// columns hold (the run ends when they hold any).
inline void emptyBook(std::unique_ptr<testing_support::TestDatabase>& db, const QStringList& keys) {
    db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*db);
    if (bench::keyAbove(*db, QStringLiteral("VANTORIS"), keys, 1) != 1) bench::fail(QStringLiteral("the book's tables are not empty"));
}

// What the counted calls sent (bench::Sent), kept as the run's counters when it goes (at the
// end of the timed loop's scope).
class Statements {
public:
    explicit Statements(benchmark::State& state) : m_state(state) {}
    ~Statements() { m_sent.into(m_state); }
    Statements(const Statements&) = delete;
    Statements& operator=(const Statements&) = delete;
    template <class Fn>
    decltype(auto) operator()(Fn&& fn) {
        return m_sent(std::forward<Fn>(fn));
    }

private:
    benchmark::State& m_state;
    bench::Sent m_sent;
};

// A report built on each book: its name, the count it answers, whether it is built on the large
// book only.
struct Build {
    const char* name;
    qint64 (*run)();
    bool largeOnly = false;
};

// The builds timed on the books: each warmed, then its answer (by run name, "NAME/rows") and its
// statements (by name, on the large book) kept, and its time measured into the reporter.
struct Builds {
    std::map<std::string, quint64> statements;
    std::map<std::string, qint64> found;
    static std::string runName(const Build& b, qint64 rows) { return std::string(b.name) + "/" + std::to_string(rows); }
    // On a book of `rows` (the large one when `large`), its tables (`tables`, as ANALYZE takes
    // them) analysed first.
    void runAt(testing_support::TestDatabase& db, const QString& tables, const std::vector<Build>& builds, qint64 rows, bool large,
               MedianReporter& reporter) {
        db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE %1;").arg(tables));
        bench::settle(db);
        benchmark::ClearRegisteredBenchmarks();
        for (const Build& b : builds) {
            if (b.largeOnly && !large) continue;
            b.run();
            const quint64 before = db::statementCount();
            found[runName(b, rows)] = b.run();
            if (large || !statements.count(b.name)) statements[b.name] = db::statementCount() - before;
            auto* r = bench::add(runName(b, rows).c_str(), [run = b.run](benchmark::State& st) {
                bench::Sent sent;
                for (auto _ : st) sent(run);
                sent.into(st);
            })->Unit(benchmark::kMillisecond);
            // Warmed again untimed just before: the book read by the one timed before it is not this one's.
            if (bench::fullSize()) r->MinTime(0.3)->MinWarmUpTime(0.1)->Repetitions(bench::repetitions())->ReportAggregatesOnly(true);
            else bench::timed(r);
        }
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    // The same on both books, in rounds that alternate them (bench::TwoBooks): the medians of
    // each book's rounds into `reporter`, under each book's run names.
    void alternate(bench::TwoBooks& books, const QString& tables, const std::vector<Build>& builds, qint64 small, qint64 large,
                   MedianReporter& reporter) {
        const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
            MedianReporter r;
            runAt(books.current(), tables, builds, b == bench::Book::Small ? small : large, b == bench::Book::Large, r);
            return r;
        });
        reporter = MedianReporter::median({reporter, atSmall, atLarge});
    }
};

// How the statement's plan reads the table it names `table`: on an index, never a whole-table
// scan.
inline void judgeIndexed(bench::Targets& t, const std::string& measure, const SqlText& sql, const QString& table, const std::string& target) {
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    QString how;
    bool indexed = false;
    for (db::Recordset rs(QStringLiteral("EXPLAIN ") + sql.text, sql.params); !rs.EOF_(); rs.MoveNext()) {
        if (rs["table"].toString() != table) continue;
        const QString type = rs["type"].toString(), key = rs["key"].toString();
        how = type + QLatin1Char(' ') + (key.isEmpty() ? QStringLiteral("-") : key);
        indexed = type != QLatin1String("ALL") && type != QLatin1String("index") && !key.isEmpty();
    }
    t.answer(measure, how.toStdString(), target, indexed);
}

// `count` products of the register numbered from 1, "PRODUTO n", coded "Cn", their names' pieces
// made in bulk (bench::DerivedRows; a run whose pieces differ from the triggers' ends).
inline void products(testing_support::TestDatabase& db, qint64 count) {
    bench::DerivedRows pieces(db, QStringLiteral("SIS_PRODUTO"), QStringLiteral("CODPROD"));
    const QString differ = pieces.fill(1, count, [&] {
        db.sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) SELECT seq, CONCAT('C', seq),"
                                                          " CONCAT('PRODUTO ', seq), 'E' FROM seq_1_to_%1;")
                                               .arg(count));
    });
    if (!differ.isEmpty()) bench::fail(QStringLiteral("the products' name pieces made in bulk differ from the triggers': ") + differ);
}

} // namespace screen_bench
