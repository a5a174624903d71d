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

#include <QElapsedTimer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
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
        for (auto it = databases.begin(); it != databases.end(); ++it)
            if (!seen.contains(it.value())) {
                seen.insert(it.value());
                Pair p{it.key(), it.value(), m_copy->dbName(it.key()), {}, {}};
                copy(p, tables, rows);
                m_pairs.push_back(p);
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

    // The book in the benchmark's set, from the program's next statement on: the two sets trade
    // their tables (each table's triggers set aside meanwhile: a table leaves its database only
    // without them), the program's connections opened afresh.
    void use(Book b) {
        if (b == m_using) return;
        QElapsedTimer took;
        took.start();
        db::rollbackAll();
        db::resetConnections();
        for (const Pair& p : m_pairs) {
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
            if (!renames.isEmpty() && !q.exec(QStringLiteral("RENAME TABLE ") + renames.join(QStringLiteral(", "))))
                fail(QStringLiteral("the books could not trade their tables: ") + q.lastError().text());
            for (const Trigger& t : p.triggers) {
                m_book.sql(p.purpose, t.create);
                m_copy->sql(p.purpose, t.create);
            }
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

    // The rows of every table of the pair's book database into its copy (of the same schema, its
    // tables empty), the copy's triggers set aside meanwhile (a row copied would make its derived
    // rows again, or count itself twice), then the tables that got rows analysed.
    void copy(Pair& p, int& tables, qint64& rows) {
        const QString name = QStringLiteral("bench-two-books");
        QStringList counters;
        {
            QSqlDatabase c = db::openAdmin(name, testing_support::TestDatabase::socket());
            QSqlQuery q(c);
            const auto run = [&](const QString& sql) {
                if (!q.exec(sql)) fail(QStringLiteral("the small book's copy: ") + q.lastError().text() + QStringLiteral(" [") + sql.left(300) + QLatin1Char(']'));
            };
            run(QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '%1'"
                               " ORDER BY EVENT_OBJECT_TABLE, EVENT_MANIPULATION, ACTION_TIMING, ACTION_ORDER")
                    .arg(p.copy));
            QStringList names, drops;
            while (q.next()) names << q.value(0).toString();
            for (const QString& t : names) {
                run(QStringLiteral("SHOW CREATE TRIGGER `%1`.`%2`").arg(p.copy, t));
                if (!q.next()) fail(QStringLiteral("the small book's copy: no statement for the trigger ") + t);
                p.triggers.push_back({t, q.value(2).toString()});
                drops << QStringLiteral("DROP TRIGGER `%1`;").arg(t);
            }
            if (!drops.isEmpty()) m_copy->sql(p.purpose, drops.join(QLatin1Char(' ')));
            run(QStringLiteral("SET SESSION foreign_key_checks = 0, unique_checks = 0, sql_mode = CONCAT(@@sql_mode, ',NO_AUTO_VALUE_ON_ZERO')"));
            run(QStringLiteral("SELECT C.TABLE_NAME, GROUP_CONCAT(CONCAT('`', C.COLUMN_NAME, '`') ORDER BY C.ORDINAL_POSITION)"
                               " FROM information_schema.COLUMNS C JOIN information_schema.TABLES T"
                               " ON T.TABLE_SCHEMA = C.TABLE_SCHEMA AND T.TABLE_NAME = C.TABLE_NAME AND T.TABLE_TYPE = 'BASE TABLE'"
                               " WHERE C.TABLE_SCHEMA = '%1' AND C.EXTRA NOT LIKE '%GENERATED%' GROUP BY C.TABLE_NAME")
                    .arg(p.book));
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
                    if (!q.next() || q.value(0).toLongLong() != 0)
                        fail(QStringLiteral("the small book's copy: %1 holds rows of its own in the new set").arg(table));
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
            run(QStringLiteral("SELECT B.TABLE_NAME, B.AUTO_INCREMENT FROM information_schema.TABLES B JOIN information_schema.TABLES C"
                               " ON C.TABLE_SCHEMA = '%2' AND C.TABLE_NAME = B.TABLE_NAME WHERE B.TABLE_SCHEMA = '%1' AND B.AUTO_INCREMENT > C.AUTO_INCREMENT")
                    .arg(p.book, p.copy));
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
