#pragma once
// What every benchmark shares: the sizes it runs at (the real ones, or a share of them for a
// quick run), keys above whatever the database already holds, the targets it checks and the
// table it prints of them, and the way out of a failure (the message, the databases dropped,
// status 1).
//   TESRON_BENCH_SCALE (default 1): the share of the real sizes to fill. Below 1 the run checks
//   the answers (rows, counts) and prints the timings without judging them.
//   TESRON_BENCH_TABLE: a file the targets are appended to, one tab-separated line each
//   (benchmark, measure, figure, target, holds), for bench/run-all.
#include "bench/Verdict.h"
#include "db/Connection.h"
#include "tests/support/DbTest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <functional>
#include <map>
#include <malloc.h>
#include <atomic>
#include <thread>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace bench {

inline double scale() {
    static const double s = [] {
        bool ok = false;
        const double v = qEnvironmentVariable("TESRON_BENCH_SCALE").toDouble(&ok);
        return ok && v > 0 ? std::min(v, 1.0) : 1.0;
    }();
    return s;
}

// Timings are judged only at the real sizes.
inline bool fullSize() { return scale() >= 1.0; }

// A size of the run: the environment's `env` when set, else `real`, times the scale, at least `least`.
inline qint64 size(const char* env, qint64 real, qint64 least = 1) {
    bool ok = false;
    const qint64 v = qEnvironmentVariable(env).toLongLong(&ok);
    const qint64 base = ok && v > 0 ? v : real;
    return std::max(least, qint64(std::llround(double(base) * scale())));
}

// What a timed run's calls sent: their statements, and the wait on the database of the call
// that waited least among those that sent the most statements. The wait is what of a screen's
// time its book can change (its own work on the rows it shows is the same on either book), and
// the least of it is what the machine's other load touched least: the figure a screen's growth
// over its small book is judged on. A call that found its answer kept and sent less is not the
// screen's work.
class Sent {
public:
    struct Mark {
        quint64 statements;
        qint64 nanos;
    };
    static Mark mark() { return {db::statementCount(), db::statementNanos()}; }
    // One call, from its mark on.
    void add(const Mark& since) {
        const quint64 sent = db::statementCount() - since.statements;
        const qint64 waited = db::statementNanos() - since.nanos;
        m_statements += sent;
        if (m_calls == 0 || sent > m_most) m_most = sent, m_least = waited;
        else if (sent == m_most) m_least = std::min(m_least, waited);
        ++m_calls;
    }
    template <class Fn>
    decltype(auto) operator()(Fn&& fn) {
        struct Count {
            Sent& s;
            Mark since;
            ~Count() { s.add(since); }
        } count{*this, mark()};
        return fn();
    }
    double perCall() const { return double(m_statements) / double(std::max<quint64>(m_calls, 1)); }
    double leastWaitMs() const { return m_calls ? double(m_least) / 1e6 : std::nan(""); }
    // The run's counters: its statements per call, the least wait in milliseconds.
    void into(benchmark::State& state) const {
        state.counters["statements"] = perCall();
        if (m_calls) state.counters["wait_ms"] = leastWaitMs();
    }

private:
    quint64 m_statements = 0, m_calls = 0, m_most = 0;
    qint64 m_least = 0;
};

namespace detail {
inline bool& inRounds() {
    static bool on = false;
    return on;
}
} // namespace detail

// Rounds that alternate the books (bench::TwoBooks::alternate): each book timed this many times,
// one repetition a round; the figures are the medians over the rounds.
inline int rounds() { return fullSize() ? 5 : 2; }

// The repetitions of each timed operation in one measurement: one in a round of alternating
// books, else three at the real sizes and two in a quick run.
inline int repetitions() { return detail::inRounds() ? 1 : fullSize() ? 3 : 2; }

// The repetitions of a timed operation: medians of runs of half a second at the real sizes (of
// a third of a second in each round of alternating books), of single iterations in a quick run.
inline benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* b) {
    // The first calls of a run warm what the book's pages and the statements' plans need:
    // untimed, so the small book is not timed colder than the large one.
    if (fullSize()) b->MinTime(detail::inRounds() ? 0.3 : 0.5)->MinWarmUpTime(0.1);
    else b->Iterations(1);
    return b->Repetitions(repetitions())->ReportAggregatesOnly(true);
}

namespace detail {
// What bench::refuse throws for bench::add to take.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace detail

// A run's own refusal (its answer is not the one expected): the run stops here, reported with
// `why` (MedianReporter::errors: the answer's row says NO with it), and the benchmark goes on to
// its table and exits 1. The library would abort the process on a timing call after a run's
// error (SkipWithError, then PauseTiming or ResumeTiming) and goes on with the loop after one,
// so the run leaves its function at once, by what the wrapper bench::add takes. A run registered
// otherwise ends the benchmark with its message and status 1 (bench::guarded).
[[noreturn]] inline void refuse(benchmark::State& state, const std::string& why) {
    state.SkipWithError(why.c_str());
    throw detail::Refused(why);
}

// Registers a run whose refusal (bench::refuse) ends that run only. Every run of a benchmark is
// registered here.
template <class Fn>
benchmark::internal::Benchmark* add(const std::string& name, Fn&& fn) {
    return benchmark::RegisterBenchmark(name.c_str(), [fn = std::forward<Fn>(fn)](benchmark::State& state) mutable {
        try {
            fn(state);
        } catch (const detail::Refused&) {
        }
    });
}

enum class Book { Small, Large };

// A figure kept by name over its rounds: its median, and its least round where that is kept
// apart; none (NaN) when it was not kept.
inline Figure figureOf(const std::map<std::string, double>& medians, const std::map<std::string, double>& leasts, const std::string& name) {
    const auto m = medians.find(name);
    if (m == medians.end()) return {};
    const auto l = leasts.find(name);
    return {m->second, l == leasts.end() ? m->second : l->second};
}

// A book's figures kept by name, each the median of its rounds; the least round's beside.
struct Figures : std::map<std::string, double> {
    std::map<std::string, double> least;
    // A figure over its rounds; none (NaN) when it was not kept.
    Figure of(const std::string& name) const { return figureOf(*this, least, name); }
};

// The rounds of one book as one, for figures kept by name: each the median of its rounds.
inline Figures medianOfRounds(const std::vector<std::map<std::string, double>>& rounds) {
    std::map<std::string, std::vector<double>> all;
    for (const auto& r : rounds)
        for (const auto& [name, v] : r) all[name].push_back(v);
    Figures out;
    for (auto& [name, vs] : all) {
        if (const double least = leastOf(vs); !std::isnan(least)) out.least[name] = least;
        out[name] = median(std::move(vs));
    }
    return out;
}

// `measure(book)` on each book in turn, rounds() times each, in the order small, large, large,
// small, ... (neither always first after the other), bench::timed giving one repetition a round;
// each book's figures the medians of its rounds (medianOfRounds of what `measure` gives). The
// books are the two sizes a benchmark compares: two sets of tables (bench::TwoBooks), or two
// counts of rows a call is given.
template <class Measure>
auto alternate(Measure&& measure) {
    using R = std::decay_t<std::invoke_result_t<Measure&, Book>>;
    std::vector<R> small, large;
    struct InRounds {
        InRounds() { detail::inRounds() = true; }
        ~InRounds() { detail::inRounds() = false; }
    } inRounds;
    const int n = rounds();
    for (int r = 0; r < n; ++r)
        for (const Book b : r % 2 ? std::array{Book::Large, Book::Small} : std::array{Book::Small, Book::Large}) {
            std::printf("round %d of %d, %s book\n", r + 1, n, b == Book::Small ? "small" : "large");
            std::fflush(stdout);
            (b == Book::Small ? small : large).push_back(measure(b));
        }
    return std::pair{medianOfRounds(small), medianOfRounds(large)};
}

// The arguments for benchmark::Initialize: a quick run gives benchmarks that set no time of
// their own a hundredth of a second each.
inline std::vector<char*> args(int argc, char** argv) {
    static char quick[] = "--benchmark_min_time=0.01";
    std::vector<char*> out(argv, argv + argc);
    if (!fullSize()) out.push_back(quick);
    out.push_back(nullptr);
    return out;
}

namespace detail {
inline std::vector<testing_support::TestDatabase*>& owned() {
    static std::vector<testing_support::TestDatabase*> dbs;
    return dbs;
}
inline std::string& name() {
    static std::string n = "benchmark";
    return n;
}
} // namespace detail

// The benchmark's databases, dropped when it ends or fails (a set given up before that is
// disowned).
inline void own(testing_support::TestDatabase& db) { detail::owned().push_back(&db); }
inline void disown(testing_support::TestDatabase& db) {
    auto& o = detail::owned();
    o.erase(std::remove(o.begin(), o.end(), &db), o.end());
}

// A real book is dropped: emptying it would cost its next holder more than making the set anew.
// A quick run's book is small, and its set is shared with the tests: its next holder empties the
// tables it wrote, far sooner than it would make a dropped set again.
inline void drop(testing_support::TestDatabase& db) {
    if (!fullSize()) return;
    try {
        db.drop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: its databases could not be dropped: %s\n", detail::name().c_str(), e.what());
    }
}
inline void dropDatabases() {
    for (testing_support::TestDatabase* db : std::exchange(detail::owned(), {})) drop(*db);
}

// Waits (at most a minute) until the server has written out the pages a fill left changed in its
// buffer pool and purged what the fill's transactions left behind, so the timings that follow are
// those of a server at rest, as a user's is, not of one still busy with a bulk load.
// A quick run's fills are small, and its server is shared with the tests: it does not wait.
inline void settle(testing_support::TestDatabase& db) {
    if (!fullSize()) return;
    const QString V = QStringLiteral("VANTORIS");
    auto value = [&](const QString& q) { return db.one(V, q).toLongLong(); };
    const QString dirty = QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS"
                                         " WHERE VARIABLE_NAME = 'INNODB_BUFFER_POOL_PAGES_DIRTY'");
    const QString history = QStringLiteral("SELECT IFNULL(MAX(COUNT), 0) FROM information_schema.INNODB_METRICS WHERE NAME = 'trx_rseg_history_len'");
    const double was = db.one(V, QStringLiteral("SELECT @@innodb_max_dirty_pages_pct")).toDouble();
    const qint64 capacity = value(QStringLiteral("SELECT @@innodb_io_capacity")), most = value(QStringLiteral("SELECT @@innodb_io_capacity_max"));
    // Meanwhile the pages go out as fast as the server can write them, not at a disk's pace.
    db.sql(V, QStringLiteral("SET GLOBAL innodb_max_dirty_pages_pct = 0; SET GLOBAL innodb_io_capacity_max = 200000;"
                             " SET GLOBAL innodb_io_capacity = 100000;"));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000 && (value(dirty) > 100 || value(history) > 1000)) QThread::msleep(200);
    db.sql(V, QStringLiteral("SET GLOBAL innodb_max_dirty_pages_pct = %1; SET GLOBAL innodb_io_capacity = %2; SET GLOBAL innodb_io_capacity_max = %3;")
                  .arg(was)
                  .arg(capacity)
                  .arg(most));
    std::printf("server at rest after %.1f s\n", waited.elapsed() / 1000.0);
}

// At the real sizes, the server's buffer pool sized to what the book needs of it, `megabytes`: no
// more than a quarter of the memory the machine has free (the server's files may be in memory
// too), no less than the 256 MB a server starts with. A quick run's server is shared with the
// tests: left as it is.
inline void bufferPool(testing_support::TestDatabase& db, qint64 megabytes) {
    if (!fullSize()) return;
    qint64 freeMb = 0;
    QFile f(QStringLiteral("/proc/meminfo"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("MemAvailable:")) freeMb = line.mid(13).trimmed().split(' ').value(0).toLongLong() / 1024;
    const qint64 chunk = 128, mb = std::max<qint64>(256, std::min(megabytes, freeMb / 4)) / chunk * chunk;
    // A server started with a larger pool (bench/run-all sizes it to the largest book) keeps it.
    const qint64 had = db.one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT @@innodb_buffer_pool_size")).toLongLong() / (1024 * 1024);
    if (had < mb) db.sql(QStringLiteral("VANTORIS"), QStringLiteral("SET GLOBAL innodb_buffer_pool_size = %1;").arg(mb * 1024 * 1024));
    std::printf("buffer pool of %lld MB (%lld MB asked, %lld MB free)\n", std::max(had, mb), megabytes, freeMb);
}

// Ends the run: the message, the databases dropped, status 1. Nothing else of the process runs
// (no destructors of a state the failure may have left half made).
[[noreturn]] inline void fail(const std::string& why) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s failed: %s\n", detail::name().c_str(), why.c_str());
    dropDatabases();
    std::fflush(stderr);
    std::_Exit(1);
}
[[noreturn]] inline void fail(const QString& why) { fail(why.toStdString()); }

// Runs a benchmark's body; whatever it throws ends the run through fail().
inline int guarded(const char* benchmarkName, const std::function<int()>& body) {
    detail::name() = benchmarkName;
    int status = 1;
    try {
        status = body();
    } catch (const std::exception& e) {
        fail(std::string(e.what()));
    } catch (...) {
        fail(std::string("unknown failure"));
    }
    dropDatabases();
    std::fflush(stdout);
    return status;
}

// The first key at or above `floor`, a multiple of `round`, above every key the columns
// ("TABLE.COLUMN", of one purpose's database) hold: what the benchmark generates starts there.
inline qint64 keyAbove(testing_support::TestDatabase& db, const QString& purpose, const QStringList& columns, qint64 round,
                       qint64 floor = 0) {
    qint64 top = 0;
    for (const QString& c : columns) {
        const QString table = c.section(QLatin1Char('.'), 0, 0), column = c.section(QLatin1Char('.'), 1);
        top = std::max(top, db.one(purpose, QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(column, table)).toLongLong());
    }
    const qint64 above = (top / round + 1) * round;
    return std::max(above, (floor + round - 1) / round * round);
}

// The next of a run's draws, the same in every run (xorshift over `x`): a key from lo to hi.
inline qint64 draw(quint64& x, qint64 lo, qint64 hi) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return lo + qint64(x % quint64(hi - lo + 1));
}

// The process's peak resident size in kB since the last resetPeak() (since start without one).
inline long peakKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
inline long residentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
// Starts the peak afresh at the resident size of now.
inline void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The bytes the program holds on the heap now, in kB: what the allocator handed out and was not
// given back, whatever it keeps of freed memory (which the resident size counts).
inline long heapInUseKb() {
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
}

// The most the heap held above its size at the start, sampled every millisecond while it runs:
// the peak of what an operation holds, not of what the allocator kept from before.
class HeapPeak {
public:
    HeapPeak() : m_before(heapInUseKb()), m_peak(m_before) {
        m_sampler = std::thread([this] {
            while (!m_stop.load()) {
                note();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~HeapPeak() { stop(); }
    // Stops sampling; the growth in kB.
    long stop() {
        if (m_sampler.joinable()) {
            m_stop = true;
            m_sampler.join();
            note();
        }
        return std::max(0L, m_peak.load() - m_before);
    }

private:
    void note() {
        const long now = heapInUseKb();
        long was = m_peak.load();
        while (now > was && !m_peak.compare_exchange_weak(was, now)) {}
    }
    long m_before;
    std::atomic<long> m_peak;
    std::atomic<bool> m_stop{false};
    std::thread m_sampler;
};

// The targets a run checks and the table it prints of them.
class Targets {
public:
    explicit Targets(std::string benchmark) : m_benchmark(std::move(benchmark)) {}

    // An answer (rows, counts, what was written): judged in every run. The same answer given
    // again (in each round of alternating books) is one row, which holds while every one held
    // and tells the first that did not.
    void answer(const std::string& measure, const std::string& figure, const std::string& target, bool holds) {
        for (Row& r : m_rows)
            if (r.answer && r.measure == measure) {
                if (!holds && r.holds != Holds::No) r.figure = figure, r.target = target, r.holds = Holds::No;
                return;
            }
        add(measure, figure, target, holds ? Holds::Yes : Holds::No);
        m_rows.back().answer = true;
    }
    void equal(const std::string& measure, double figure, double want) {
        answer(measure, told(figure, ""), "= " + number(want), figure == want);
    }
    // A figure and its limit (time, ratio, statements, memory): judged at the real sizes only
    // (`always` for counts that do not depend on the size or the load).
    void atMost(const std::string& measure, double figure, double limit, const std::string& unit, bool always = false) {
        add(measure, told(figure, unit), "< " + number(limit) + unit,
            !(figure < limit) ? (always || fullSize() ? Holds::No : Holds::NotJudged) : (always || fullSize() ? Holds::Yes : Holds::NotJudged));
    }
    void noMoreThan(const std::string& measure, double figure, double limit, const std::string& unit, bool always = false) {
        add(measure, told(figure, unit), "<= " + number(limit) + unit,
            !(figure <= limit) ? (always || fullSize() ? Holds::No : Holds::NotJudged) : (always || fullSize() ? Holds::Yes : Holds::NotJudged));
    }
    // The figure on the real book within `times` its figure on the small one. Both are medians of
    // repetitions that each time a batch of runs (bench::timed), in rounds that alternate the books
    // where the benchmark keeps both (bench::TwoBooks), so an operation well under a millisecond is
    // measured, not rounded up: its tenfold growth fails as any other's. Where the least of the
    // rounds is known it fails only when that grew too (growthHolds): the medians move with the
    // machine's load, the least round does not, and a real slowdown raises both.
    // A time a user waits on (in milliseconds) is given `allowanceMs` (kGrowthAllowanceMs): its
    // ratio fails only when it is also slower by more than that (holdsAgainstSmall).
    void ratio(const std::string& measure, const Figure& small, const Figure& large, double times = 2.0, double allowanceMs = 0) {
        growth(measure + " (ratio to the small book)", small, large, times, allowanceMs, "the small book", "the large book");
    }
    // The other way round, for a call that costs the same at any size: the small book's figure
    // within `times` of the large book's, judged as ratio() judges the large one's.
    void reverseRatio(const std::string& measure, const Figure& small, const Figure& large, double times = 2.0, double allowanceMs = 0) {
        growth(measure + " (small book / large book)", large, small, times, allowanceMs, "the large book", "the small book");
    }
    // A first screen's time on the real book against the small one: within `times` of it, and
    // grown by less than `slackMs`. Once the small book takes over 2 ms the ratio alone lets a
    // screen take another 2 ms unseen; its growth in milliseconds does not. The growth is that of
    // its least wait on the database (bench::Sent) where the run counted it: the screen's own work
    // is the same on either book, and it moves with the machine's load by more than the slack.
    // The slack is kGrowthSlackMs but for a screen that grows with its book on a quiet machine,
    // whose own growth there plus about a millisecond it is given.
    // Its ratio is judged as a user feels it: more than `times` the small book's time and slower
    // by more than kGrowthAllowanceMs (holdsAgainstSmall), so the jitter of a call far under a
    // millisecond on a busy machine fails nothing and a screen slowed by 2 ms still does. Each
    // fails only when the least of its rounds grew too (growthHolds, growthWithin).
    void grows(const std::string& measure, const Figure& small, const Figure& large, double times = 2.0, double slackMs = kGrowthSlackMs,
               const Figure& smallWait = {}, const Figure& largeWait = {}) {
        ratio(measure, small, large, times, kGrowthAllowanceMs);
        const bool waited = std::isfinite(smallWait.median) && std::isfinite(largeWait.median);
        const Figure& s = waited ? smallWait : small;
        const Figure& l = waited ? largeWait : large;
        std::string figure = told(l.median - s.median, " ms");
        if (std::isfinite(l.median - s.median) && (hasLeast(s) || hasLeast(l))) figure += " (least " + number(l.least - s.least) + ")";
        add(measure + (waited ? " (its wait's growth over the small book)" : " (growth over the small book)"), figure,
            "< " + number(slackMs) + " ms", judged(growthWithin(s, l, slackMs)));
    }
    static constexpr double kGrowthSlackMs = 1.5;
    // A figure printed for the record, with no target.
    void note(const std::string& measure, double figure, const std::string& unit) { add(measure, told(figure, unit), "-", Holds::Note); }

    bool ok() const {
        return std::none_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.holds == Holds::No; });
    }

    // Prints the table (and appends it to TESRON_BENCH_TABLE); 0 when every judged target holds.
    int finish() const {
        std::printf("\n%s at %g of the real sizes%s\n", m_benchmark.c_str(), scale(), fullSize() ? "" : " (timings not judged)");
        std::printf("%-58s %18s %22s  %s\n", "measure", "figure", "target", "holds");
        for (const Row& r : m_rows) std::printf("%-58s %18s %22s  %s\n", r.measure.c_str(), r.figure.c_str(), r.target.c_str(), text(r.holds));
        std::printf("%s\n", ok() ? "every target holds" : "A TARGET DOES NOT HOLD");
        std::fflush(stdout);
        const QString path = qEnvironmentVariable("TESRON_BENCH_TABLE");
        if (!path.isEmpty()) {
            QFile f(path);
            if (f.open(QIODevice::Append)) {
                if (m_rows.empty()) f.write(QByteArray::fromStdString(m_benchmark + "\t(nothing measured)\t-\t-\tno\n"));
                for (const Row& r : m_rows)
                    f.write(QByteArray::fromStdString(m_benchmark + '\t' + r.measure + '\t' + r.figure + '\t' + r.target + '\t' + text(r.holds) + '\n'));
            }
        }
        return ok() && !m_rows.empty() ? 0 : 1;
    }

private:
    enum class Holds { Yes, No, NotJudged, Note };
    struct Row {
        std::string measure, figure, target;
        Holds holds;
        bool answer = false;
    };
    static Holds judged(bool holds) { return fullSize() ? (holds ? Holds::Yes : Holds::No) : Holds::NotJudged; }
    static const char* text(Holds h) {
        switch (h) {
        case Holds::Yes: return "yes";
        case Holds::No: return "NO";
        case Holds::NotJudged: return "not judged";
        case Holds::Note: return "-";
        }
        return "?";
    }
    // `grown` against `base`: a ratio (and its growth in milliseconds, with an allowance). A
    // book whose figure was not measured (its run stopped: its answer's row says why) is named in
    // its place.
    void growth(const std::string& measure, const Figure& base, const Figure& grown, double times, double allowanceMs, const char* baseBook,
                const char* grownBook) {
        const auto ratioOf = [&](double s, double l) {
            const double r = s > 0 ? l / s : 0;
            return allowanceMs > 0 ? number(r) + "x, " + signedMs(l - s) : number(r);
        };
        const auto measured = [](const Figure& f) { return std::isfinite(f.median) && f.median > 0; };
        std::string figure;
        if (!measured(base) || !measured(grown)) {
            figure = std::string("not measured on ") + (measured(base) ? grownBook : measured(grown) ? baseBook : "either book") +
                     " (its run stopped or did not run)";
        } else {
            figure = ratioOf(base.median, grown.median);
            if (hasLeast(base) || hasLeast(grown)) figure += " (least " + ratioOf(base.least, grown.least) + ")";
        }
        const std::string target = allowanceMs > 0 ? "<= " + number(times) + "x or <= " + signedMs(allowanceMs) : "<= " + number(times);
        add(measure, figure, target, judged(growthHolds(base, grown, times, allowanceMs)));
    }
    // A figure with its unit; one not measured (NaN: its run stopped) says so.
    static std::string told(double v, const std::string& unit) { return std::isnan(v) ? "not measured" : number(v) + unit; }
    // A figure whose least round is known apart from its median.
    static bool hasLeast(const Figure& f) { return std::isfinite(f.least) && f.least != f.median; }
    // A growth in milliseconds, its sign told.
    static std::string signedMs(double v) { return (v >= 0 ? "+" : "") + number(v) + " ms"; }
    // Three significant digits below 10: a figure of a few microseconds in milliseconds is told
    // as measured ("0.00412"), never rounded to nothing.
    static std::string number(double v) {
        char buf[64];
        if (v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v);
        else if (std::fabs(v) >= 100) std::snprintf(buf, sizeof buf, "%.0f", v);
        else if (std::fabs(v) >= 10) std::snprintf(buf, sizeof buf, "%.1f", v);
        else std::snprintf(buf, sizeof buf, "%.3g", v);
        return buf;
    }
    void add(const std::string& measure, const std::string& figure, const std::string& target, Holds holds) {
        m_rows.push_back({measure, figure, target, holds, false});
    }
    std::string m_benchmark;
    std::vector<Row> m_rows;
};

} // namespace bench
