#pragma once
// The small book kept beside the large one, so the two are timed in rounds that alternate
// (small, large, large, small, ...) instead of one after the other: whatever the machine's
// other load does over a run falls on both books alike, and each figure is the median of its
// rounds. Once the small book is written it is copied into a database set of the run's own, and
// the benchmark's own set goes on to grow into the large book. To time a book its tables are put
// in the benchmark's set, the other book's in the copy's (each table renamed across, its pages
// untouched): the program, its settings and every name it keeps of a database stay the same, and
// what the benchmark checks or puts back between its calls is done on the book the calls ran on.
#include "bench/Bench.h"
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbSets.h"
#include "tests/support/DbTest.h"
#include "tests/support/SchemaReads.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class TwoBooks {
public:
    // The set `book` as it stands now, the small book, copied into a set of the run's own
    // (dropped with the benchmark's). `book` goes on growing into the large book.
    explicit TwoBooks(testing_support::TestDatabase& book) : m_book(book) {
        QElapsedTimer took;
        took.start();
        const QByteArray settings = qgetenv("KELBO_DIR");
        m_copy = std::make_unique<testing_support::TestDatabase>(testing_support::DbSet::Kind::Empty);
        own(*m_copy);
        // The new set pointed the settings at its own folder: the program goes on with the book's.
        qputenv("KELBO_DIR", settings);
        db::resetConnections();
        QSet<QString> seen;
        int tables = 0;
        qint64 rows = 0;
        const QHash<QString, QString> databases = m_book.databases();
        try {
            for (auto it = databases.begin(); it != databases.end(); ++it)
                if (!seen.contains(it.value())) {
                    seen.insert(it.value());
                    Pair p{it.key(), it.value(), m_copy->dbName(it.key()), {}, {}};
                    copy(p, tables, rows);
                    m_pairs.push_back(p);
                }
        } catch (...) {
            // Half a copy is no set to hand on.
            disown(*m_copy);
            try {
                m_copy->drop();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "the small book's copy could not be dropped: %s\n", e.what());
            }
            throw;
        }
        std::printf("the small book kept beside the large one: %lld rows of %d tables copied in %.1f s\n", rows, tables, took.elapsed() / 1000.0);
        std::fflush(stdout);
    }
    ~TwoBooks() {
        try {
            use(Book::Large);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the large book could not be put back: %s\n", e.what());
        }
        // Dropped here unless the benchmark's end dropped it with its own, in a quick run too:
        // what was written to its tables while they stood in the benchmark's set is on the
        // other set's record, so its next holder would not empty them.
        const auto& o = detail::owned();
        const bool dropped = fullSize() && std::find(o.begin(), o.end(), m_copy.get()) == o.end();
        disown(*m_copy);
        if (!dropped) {
            try {
                m_copy->drop();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "the small book's copy could not be dropped: %s\n", e.what());
            }
        }
        const QByteArray settings = qgetenv("KELBO_DIR");
        m_copy.reset();
        qputenv("KELBO_DIR", settings);
        db::resetConnections();
    }
    TwoBooks(const TwoBooks&) = delete;
    TwoBooks& operator=(const TwoBooks&) = delete;

    Book inUse() const { return m_using; }
    // The benchmark's set: whichever book is in use.
    testing_support::TestDatabase& current() { return m_book; }
    // The set of the run's own: the book not in use.
    testing_support::TestDatabase& other() { return *m_copy; }

    // The book in the benchmark's set, from the program's next statement on: the two sets trade
    // their tables (each table's triggers set aside meanwhile: a table leaves its database only
    // without them), the program's connections opened afresh. A trade the server refuses leaves
    // both books where they stood, each with its triggers, and throws.
    void use(Book b) {
        if (b == m_using) return;
        QElapsedTimer took;
        took.start();
        db::rollbackAll();
        db::resetConnections();
        for (size_t i = 0; i < m_pairs.size(); ++i)
            if (const QString refused = trade(m_pairs[i]); !refused.isEmpty()) {
                // The databases traded before it trade back.
                for (size_t j = i; j-- > 0;)
                    if (const QString again = trade(m_pairs[j]); !again.isEmpty())
                        std::fprintf(stderr, "the books' %s tables could not trade back: %s\n", qPrintable(m_pairs[j].purpose), qPrintable(again));
                throw std::runtime_error(QStringLiteral("the books could not trade their %1 tables: %2").arg(m_pairs[i].purpose, refused).toStdString());
            }
        m_using = b;
        std::printf("the %s book in use (%.1f s)\n", b == Book::Small ? "small" : "large", took.elapsed() / 1000.0);
        std::fflush(stdout);
    }

    // `measure(book)` on each book in turn, the book put in use first (bench::alternate). The
    // large book is left in use.
    template <class Measure>
    auto alternate(Measure&& measure) {
        auto figures = bench::alternate([&](Book b) {
            use(b);
            return measure(b);
        });
        use(Book::Large);
        return figures;
    }

private:
    struct Trigger {
        QString name, create;
    };
    // A database of the book's set and its copy's: its base tables and its triggers (the same in
    // both: the two sets are of one schema).
    struct Pair {
        QString purpose, book, copy;
        QStringList tables;
        std::vector<Trigger> triggers;
    };

    // The pair's two databases trade their tables in one statement, each table's triggers set
    // aside meanwhile and made again after, whether the server traded them or not (a RENAME it
    // refuses moves none). The server's words when it refused.
    QString trade(const Pair& p) {
        QStringList drops;
        for (const Trigger& t : p.triggers) drops << QStringLiteral("DROP TRIGGER IF EXISTS `%1`;").arg(t.name);
        if (!drops.isEmpty()) {
            m_book.sql(p.purpose, drops.join(QLatin1Char(' ')));
            m_copy->sql(p.purpose, drops.join(QLatin1Char(' ')));
        }
        QStringList renames;
        for (int i = 0; i < p.tables.size(); ++i) {
            const QString t = p.tables[i], aside = QStringLiteral("bench_two_books_%1").arg(i);
            renames << QStringLiteral("`%1`.`%2` TO `%1`.`%3`, `%4`.`%2` TO `%1`.`%2`, `%1`.`%3` TO `%4`.`%2`").arg(p.book, t, aside, p.copy);
        }
        QSqlQuery q(testing_support::TestDatabase::admin());
        const bool traded = renames.isEmpty() || q.exec(QStringLiteral("RENAME TABLE ") + renames.join(QStringLiteral(", ")));
        const QString refused = traded ? QString() : q.lastError().text();
        for (const Trigger& t : p.triggers) {
            m_book.sql(p.purpose, t.create);
            m_copy->sql(p.purpose, t.create);
        }
        return refused;
    }

    // The rows of every table of the pair's book database into its copy (of the same schema, its
    // tables empty), the copy's triggers set aside meanwhile (a row copied would make its derived
    // rows again, or count itself twice), then the tables that got rows analysed.
    void copy(Pair& p, int& tables, qint64& rows) {
        const QString name = QStringLiteral("bench-two-books");
        QStringList counters;
        {
            QSqlDatabase c = db::openAdmin(name, testing_support::TestDatabase::socket());
            QSqlQuery q(c);
            const auto failed = [](const QString& why) { return std::runtime_error((QStringLiteral("the small book's copy: ") + why).toStdString()); };
            const auto run = [&](const QString& sql) {
                if (!q.exec(sql)) throw failed(q.lastError().text() + QStringLiteral(" [") + sql.left(300) + QLatin1Char(']'));
            };
            const auto read = [&](const testing_support::SchemaRead& r) {
                try {
                    q = testing_support::runRead(c, r);
                } catch (const std::exception& e) {
                    throw failed(QString::fromStdString(e.what()));
                }
            };
            read(testing_support::schema_reads::triggerNames(p.copy));
            QStringList names, drops;
            while (q.next()) names << q.value(0).toString();
            for (const QString& t : names) {
                run(QStringLiteral("SHOW CREATE TRIGGER `%1`.`%2`").arg(p.copy, t));
                if (!q.next()) throw failed(QStringLiteral("no statement for the trigger ") + t);
                p.triggers.push_back({t, q.value(2).toString()});
                drops << QStringLiteral("DROP TRIGGER `%1`;").arg(t);
            }
            if (!drops.isEmpty()) m_copy->sql(p.purpose, drops.join(QLatin1Char(' ')));
            run(QStringLiteral("SET SESSION foreign_key_checks = 0, unique_checks = 0, sql_mode = CONCAT(@@sql_mode, ',NO_AUTO_VALUE_ON_ZERO')"));
            read(testing_support::schema_reads::copiedColumns(p.book));
            std::vector<std::pair<QString, QString>> columns;
            while (q.next()) columns.emplace_back(q.value(0).toString(), q.value(1).toString());
            QStringList filled;
            for (const auto& [table, cols] : columns) {
                p.tables << table;
                const QString insert = QStringLiteral(" INTO `%1`.`%3` (%4) SELECT %4 FROM `%2`.`%3`").arg(p.copy, p.book, table, cols);
                ++tables;
                if (!q.exec(QStringLiteral("INSERT") + insert)) {
                    // A table an empty set holds rows in already (the schema's own record of its
                    // steps): those rows stay, and must be the book's.
                    if (q.lastError().nativeErrorCode() != QLatin1String("1062")) run(QStringLiteral("INSERT") + insert);
                    run(QStringLiteral("INSERT IGNORE") + insert);
                    run(QStringLiteral("SELECT (SELECT COUNT(*) FROM `%1`.`%3`) - (SELECT COUNT(*) FROM `%2`.`%3`)").arg(p.copy, p.book, table));
                    if (!q.next() || q.value(0).toLongLong() != 0) throw failed(QStringLiteral("%1 holds rows of its own in the new set").arg(table));
                    continue;
                }
                if (q.numRowsAffected() > 0) {
                    rows += q.numRowsAffected();
                    filled << QStringLiteral("`%1`.`%2`").arg(p.copy, table);
                }
            }
            for (int i = 0; i < filled.size(); i += 50) run(QStringLiteral("ANALYZE TABLE ") + filled.mid(i, 50).join(QStringLiteral(", ")));
            // Keys the book generates start where they did there (a benchmark may have set them
            // above its book), not above the rows copied.
            read(testing_support::schema_reads::countersAbove(p.book, p.copy));
            while (q.next()) counters << QStringLiteral("ALTER TABLE `%1` AUTO_INCREMENT = %2;").arg(q.value(0).toString()).arg(q.value(1).toLongLong());
            c.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (!counters.isEmpty()) m_copy->sql(p.purpose, counters.join(QLatin1Char(' ')));
        for (const Trigger& t : p.triggers) m_copy->sql(p.purpose, t.create);
    }

    testing_support::TestDatabase& m_book;                  // the benchmark's set: the book in use
    std::unique_ptr<testing_support::TestDatabase> m_copy;   // the other book
    std::vector<Pair> m_pairs;
    Book m_using = Book::Large;
};

} // namespace bench
