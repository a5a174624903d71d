#pragma once
// The rows a table's insert triggers derive from each new row (the pieces of the names), made
// for a benchmark's book in bulk: a trigger writes a new row's pieces under random keys, one
// row at a time, which a book of a million rows cannot wait for. While the book's base rows are
// written the triggers are set aside; then each trigger's own statement, run over the new base
// rows, writes their pieces in the order of the trigger table's key, one slice of the keys per
// statement (each slice its own range, written a page at a time), slices side by side.
// The triggers come back as the schema makes them. Then every base row's pieces are compared
// with what the triggers' statements give for it (counted and summed by a hash of each row, per
// range of the keys), and a sample drawn at random from every key of the fill is written again
// through the triggers themselves, its pieces compared with the bulk's: the first finds any row
// the bulk missed or made wrong, the second any way the bulk's statements part from the triggers.
// Only the book's own database changes, and only for the time of the fill.
#include "bench/Bench.h"
#include "db/Schema.h"
#include "tests/support/DbTest.h"
#include "tests/support/SchemaReads.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <cstdio>
#include <thread>
#include <vector>

namespace bench {

class DerivedRows {
public:
    // The insert triggers of `table` (of the main database), whose key column is `key`.
    DerivedRows(testing_support::TestDatabase& db, QString table, QString key)
        : m_db(db), m_table(std::move(table)), m_key(std::move(key)) {
        const QString V = QStringLiteral("VANTORIS");
        namespace reads = testing_support::schema_reads;
        QSqlQuery q = read(reads::insertTriggers(m_db.dbName(V), m_table.toLower()));
        QStringList names;
        while (q.next()) names << q.value(0).toString();
        const QStringList schema = db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema"))).statements.value(V);
        // CREATE TRIGGER name AFTER INSERT ON table FOR EACH ROW [FOLLOWS other] INSERT IGNORE INTO
        // target (columns) SELECT list FROM sources WHERE condition
        static const QRegularExpression shape(
            QStringLiteral(R"(^\s*CREATE\s+TRIGGER\s+(\w+)\s+AFTER\s+INSERT\s+ON\s+\w+\s+FOR\s+EACH\s+ROW\s+(?:(?:FOLLOWS|PRECEDES)\s+\w+\s+)?)"
                           R"(INSERT\s+IGNORE\s+INTO\s+(\w+)\s*\(([^)]*)\)\s*SELECT\s+(.*?)\s+FROM\s+(.*?)\s+WHERE\s+(.*?)\s*;?\s*$)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        for (const QString& name : names) {
            Trigger t;
            for (const QString& st : schema) {
                const QRegularExpressionMatch m = shape.match(st);
                if (!m.hasMatch() || m.captured(1).compare(name, Qt::CaseInsensitive) != 0) continue;
                t.name = m.captured(1);
                t.create = st;
                t.target = m.captured(2);
                for (const QString& c : m.captured(3).split(QLatin1Char(','))) t.columns << c.trimmed();
                t.select = splitList(onBase(m.captured(4)));
                t.from = onBase(m.captured(5));
                t.where = onBase(m.captured(6));
                // A position or a length in the name is at most its length: said outright, the
                // server reads only those values of each sequence.
                static const QRegularExpression length(QStringLiteral(R"(CHAR_LENGTH\((A\.\w+)\))"), QRegularExpression::CaseInsensitiveOption);
                static const QRegularExpression sequence(QStringLiteral(R"(\b(seq_\d+_to_\d+(?:_step_\d+)?)(?:\s+(?:AS\s+)?(?!JOIN\b|WHERE\b)(\w+))?)"),
                                                         QRegularExpression::CaseInsensitiveOption);
                const QString measured = length.match(t.where).captured(1);
                for (auto it = sequence.globalMatch(t.from); it.hasNext() && !measured.isEmpty();) {
                    const QRegularExpressionMatch s = it.next();
                    t.bounds += QStringLiteral(" AND %1.seq <= CHAR_LENGTH(%2)").arg(s.captured(2).isEmpty() ? s.captured(1) : s.captured(2), measured);
                }
            }
            if (t.name.isEmpty() || t.select.size() != t.columns.size() || !t.columns.contains(QStringLiteral("CHAVE")))
                fail(QStringLiteral("the trigger %1 of %2 is not one whose rows can be made in bulk").arg(name, m_table));
            QSqlQuery pk = read(reads::primaryKey(m_db.dbName(V), t.target.toLower()));
            while (pk.next()) t.primaryKey << pk.value(0).toString();
            // The column that carries the base row's key, those a constant fills, and the
            // lengths a text column cuts its value to.
            for (int i = 0; i < t.columns.size(); ++i) {
                if (t.select[i].compare(QStringLiteral("A.") + m_key, Qt::CaseInsensitive) == 0) t.keyColumn = t.columns[i];
                static const QRegularExpression constant(QStringLiteral(R"(^(-?\d+|'[^']*')$)"));
                if (constant.match(t.select[i]).hasMatch()) t.constants << QStringLiteral("T.%1 = %2").arg(t.columns[i], t.select[i]);
            }
            if (t.keyColumn.isEmpty()) fail(QStringLiteral("no column of %1 carries the key of %2").arg(t.target, m_table));
            QSqlQuery len = read(reads::textLengths(m_db.dbName(V), t.target.toLower()));
            while (len.next()) t.lengths[len.value(0).toString().toUpper()] = len.value(1).toLongLong();
            m_triggers.push_back(t);
        }
    }
    ~DerivedRows() {
        // A fill that threw leaves the triggers as it found them (as far as the server lets it).
        if (!m_suspended) return;
        try {
            restore();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the triggers of %s could not be made again: %s\n", m_table.toStdString().c_str(), e.what());
        }
    }
    DerivedRows(const DerivedRows&) = delete;
    DerivedRows& operator=(const DerivedRows&) = delete;

    // The base rows `write` adds, keys from..to, with the rows their triggers derive, the time
    // each part took printed; then every base row's pieces compared with the triggers'
    // statements (compareAll()), and a sample of them (500 drawn at random, the first and the
    // last) written again through the triggers (check()): empty when their rows came out as the
    // bulk made them, else what differed.
    template <class Write>
    QString fill(qint64 from, qint64 to, Write&& write) {
        QElapsedTimer t;
        t.start();
        suspend();
        write();
        const double base = t.elapsed() / 1000.0;
        // Every trigger's slices of keys, each one statement, taken in turn by connections side by side.
        std::vector<std::pair<const Trigger*, int>> slices;
        for (const Trigger& tr : m_triggers)
            for (int k = 0; k < kKeySlices; ++k) slices.emplace_back(&tr, k);
        sideBySide(slices.size(), QStringLiteral("the pieces of %1 %2..%3: ").arg(m_table).arg(from).arg(to),
                   [&](size_t i) { return derivation(*slices[i].first, slices[i].second, from, to); }, [](size_t, QSqlQuery&) {});
        restore();
        std::printf("%s %lld..%lld: base rows in %.1f s, their pieces in %.1f s\n", m_table.toStdString().c_str(), from, to, base,
                    t.elapsed() / 1000.0 - base);
        std::fflush(stdout);
        QElapsedTimer compared;
        compared.start();
        QStringList differ;
        m_compared = 0;
        const QString whole = compareAll(from, to);
        if (!whole.isEmpty()) differ << whole;
        const double wholeTook = compared.elapsed() / 1000.0;
        // A random sample, the same in every run of the same keys: each key of the fill as likely
        // as any other, whatever its class.
        QList<qint64> sample;
        for (QSqlQuery q = query(QStringLiteral("(SELECT %1 FROM %2 WHERE %1 BETWEEN %3 AND %4 ORDER BY RAND(%5) LIMIT %6)"
                                                " UNION (SELECT MIN(%1) FROM %2 WHERE %1 BETWEEN %3 AND %4)"
                                                " UNION (SELECT MAX(%1) FROM %2 WHERE %1 BETWEEN %3 AND %4)")
                                         .arg(m_key, m_table)
                                         .arg(from)
                                         .arg(to)
                                         .arg((from * 7919 + to) % 1000003)
                                         .arg(kSample));
             q.next();)
            if (!q.value(0).isNull()) sample << q.value(0).toLongLong();
        m_checked = sample.size();
        if (sample.isEmpty()) differ << QStringLiteral("no base rows written");
        else if (const QString through = check(sample); !through.isEmpty()) differ << through;
        std::printf("%s %lld..%lld: %lld pieces compared with the triggers' statements in %.1f s, %d rows written again through the triggers in %.1f s\n",
                    m_table.toStdString().c_str(), from, to, m_compared, wholeTook, m_checked, compared.elapsed() / 1000.0 - wholeTook);
        std::fflush(stdout);
        return differ.join(QStringLiteral("; "));
    }
    // The last fill's check as an answer of the run: `differ`, what fill() gave.
    void answer(Targets& t, const QString& differ, qint64 from, qint64 to) const {
        t.answer(QStringLiteral("pieces made in bulk, as the triggers make them (%1 %2..%3: every row, %4 through the triggers)")
                     .arg(m_table)
                     .arg(from)
                     .arg(to)
                     .arg(m_checked)
                     .toStdString(),
                 differ.isEmpty() ? "the same" : differ.toStdString(), "the same", differ.isEmpty());
    }

    // The base rows of `keys` written again through the triggers (deleted, their pieces with
    // them, and inserted as they were): empty when the pieces came out as the bulk made them,
    // else what differed.
    QString check(const QList<qint64>& keys) {
        QStringList list;
        for (qint64 k : keys) list << QString::number(k);
        const QString in = QStringLiteral(" IN (%1)").arg(list.join(QLatin1Char(',')));
        QStringList columns;
        for (QSqlQuery q = read(testing_support::schema_reads::writtenColumns(m_db.dbName(QStringLiteral("VANTORIS")), m_table.toLower()));
             q.next();)
            columns << q.value(0).toString();
        const QString cols = columns.join(QStringLiteral(", "));
        // A piece table has no index of the base key: the sample's rows are found by their own
        // keys, those the trigger's statement gives for the sample (the bulk's statements are the
        // triggers' own, narrowed: they cannot write a row the triggers would not).
        const auto found = [&](const Trigger& t) {
            QStringList derived, joined, taken;
            for (int i = 0; i < t.columns.size(); ++i) {
                derived << t.select[i] + QStringLiteral(" AS ") + t.columns[i];
                taken << QStringLiteral("T.") + t.columns[i];
            }
            for (const QString& c : t.primaryKey) joined << QStringLiteral("T.%1 = D.%1").arg(c);
            return QStringLiteral("SELECT %1 FROM (SELECT DISTINCT %2 FROM bench_base A STRAIGHT_JOIN %3 WHERE %4) D STRAIGHT_JOIN %5 T ON %6")
                .arg(taken.join(QStringLiteral(", ")), derived.join(QStringLiteral(", ")), t.from, t.where, t.target,
                     joined.join(QStringLiteral(" AND ")));
        };
        QString sql = QStringLiteral("CREATE TEMPORARY TABLE bench_base AS SELECT %1 FROM %2 WHERE %3%4;").arg(cols, m_table, m_key, in);
        for (size_t i = 0; i < m_triggers.size(); ++i) sql += QStringLiteral("CREATE TEMPORARY TABLE bench_bulk_%1 AS ").arg(i) + found(m_triggers[i]) + QLatin1Char(';');
        // Deleted (the pieces go with them: else what is written again would say nothing) and
        // written again through the triggers.
        sql += QStringLiteral("DELETE FROM %1 WHERE %2%3;").arg(m_table, m_key, in);
        run(sql);
        QStringList differ;
        for (const Trigger& tr : m_triggers)
            if (const qint64 left = one(QStringLiteral("SELECT COUNT(*) FROM (%1) X").arg(found(tr))); left > 0)
                differ << QStringLiteral("%1: %2 rows left when their base rows were deleted").arg(tr.target).arg(left);
        run(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM bench_base;").arg(m_table, cols));
        for (size_t i = 0; i < m_triggers.size(); ++i) {
            const Trigger& tr = m_triggers[i];
            const QString made = found(tr), bulk = QStringLiteral("SELECT * FROM bench_bulk_%1").arg(i);
            const qint64 missing = one(QStringLiteral("SELECT COUNT(*) FROM (%1 EXCEPT %2) X").arg(made, bulk));
            const qint64 extra = one(QStringLiteral("SELECT COUNT(*) FROM (%1 EXCEPT %2) X").arg(bulk, made));
            const qint64 rows = one(QStringLiteral("SELECT COUNT(*) FROM bench_bulk_%1").arg(i));
            if (missing + extra > 0 || rows == 0)
                differ << QStringLiteral("%1: %2 of the triggers' rows not made in bulk, %3 made in bulk only (of %4)")
                              .arg(tr.target)
                              .arg(missing)
                              .arg(extra)
                              .arg(rows);
        }
        QString drop = QStringLiteral("DROP TEMPORARY TABLE bench_base;");
        for (size_t i = 0; i < m_triggers.size(); ++i) drop += QStringLiteral("DROP TEMPORARY TABLE bench_bulk_%1;").arg(i);
        run(drop);
        return differ.join(QStringLiteral("; "));
    }

    // Every derived row of the base rows from..to against what the triggers' statements give for
    // them: for each trigger's table, per range of the base keys, the rows and the sum of a hash
    // of each (the bulk's rows as they are, the statement's rows made distinct as the table's key
    // makes them). Empty when every range agrees, else which ranges do not.
    QString compareAll(qint64 from, qint64 to) {
        if (to < from) return {};
        const qint64 width = std::max<qint64>(1, (to - from + kRanges) / kRanges);
        // A 64-bit hash of a row's text, of two checksums of different polynomials (a checksum
        // of the text with something added is a function of the text's own: no more bits), its
        // sums taken modulo a prime so they fit a key.
        const auto hash = [](const QString& text) { return QStringLiteral("((CRC32(%1) << 32) | CRC32C(%1))").arg(text); };
        struct Statement {
            int trigger;
            bool derived;
            QString sql;
        };
        std::vector<Statement> statements;
        for (int i = 0; i < int(m_triggers.size()); ++i) {
            const Trigger& t = m_triggers[i];
            QStringList made, stored;
            for (int c = 0; c < t.columns.size(); ++c) {
                const qint64 cut = t.lengths.value(t.columns[c].toUpper(), 0);
                made << (cut > 0 ? QStringLiteral("LEFT(%1, %2)").arg(t.select[c]).arg(cut) : t.select[c]);
                stored << QStringLiteral("T.") + t.columns[c];
            }
            const QString madeRow = QStringLiteral("CONCAT_WS('|', %1)").arg(made.join(QStringLiteral(", ")));
            // The statement's rows made distinct as the table's key makes them (a row's hash holds
            // the whole row, its base key among them), a few whole ranges per statement: each
            // statement's distinct rows fit in memory.
            const qint64 perSlice = std::max<qint64>(1, kSliceKeys / width) * width;
            for (qint64 lo = from; lo <= to; lo += perSlice)
                statements.push_back({i, true,
                                      QStringLiteral("SELECT r, COUNT(*), CAST(MOD(SUM(h), %1) AS UNSIGNED) FROM (SELECT DISTINCT (A.%2 - %3) DIV %4 AS r, %5 AS h"
                                                     " FROM %6 A STRAIGHT_JOIN %7 WHERE A.%2 BETWEEN %8 AND %9 AND (%10)%11) P GROUP BY r")
                                          .arg(kPrime)
                                          .arg(m_key)
                                          .arg(from)
                                          .arg(width)
                                          .arg(hash(madeRow), m_table, t.from)
                                          .arg(lo)
                                          .arg(std::min(to, lo + perSlice - 1))
                                          .arg(t.where, t.bounds)});
            // The table's rows, a slice of its own keys per statement.
            const QString chave = QStringLiteral("T.CHAVE");
            const qint64 slice = (Q_INT64_C(1) << 32) / kKeySlices;
            for (int k = 0; k < kKeySlices; ++k)
                statements.push_back({i, false,
                                      QStringLiteral("SELECT (T.%1 - %2) DIV %3 AS r, COUNT(*), CAST(MOD(SUM(%4), %5) AS UNSIGNED) FROM %6 T WHERE T.%1 BETWEEN %2 AND %7"
                                                     " AND %8 BETWEEN %9 AND %10%11 GROUP BY r")
                                          .arg(t.keyColumn)
                                          .arg(from)
                                          .arg(width)
                                          .arg(hash(QStringLiteral("CONCAT_WS('|', %1)").arg(stored.join(QStringLiteral(", ")))))
                                          .arg(kPrime)
                                          .arg(t.target)
                                          .arg(to)
                                          .arg(chave)
                                          .arg(k * slice)
                                          .arg((k + 1) * slice - 1)
                                          .arg(t.constants.isEmpty() ? QString() : QStringLiteral(" AND ") + t.constants.join(QStringLiteral(" AND ")))});
        }
        // Per trigger and range: rows and hash sum, as the table holds them and as the statement gives them.
        struct Sums {
            qint64 rows = 0;
            quint64 hash = 0;
        };
        std::vector<std::map<qint64, Sums>> stored(m_triggers.size()), wanted(m_triggers.size());
        std::mutex into;
        const auto add = [](Sums& s, qint64 rows, quint64 hash) {
            s.rows += rows;
            s.hash = (s.hash + hash) % kPrime;   // each under 2^61: the sum fits
        };
        sideBySide(statements.size(), QStringLiteral("the pieces of %1 %2..%3 could not be compared: ").arg(m_table).arg(from).arg(to),
                   [&](size_t i) { return statements[i].sql; },
                   [&](size_t i, QSqlQuery& q) {
                       const Statement& st = statements[i];
                       const std::lock_guard<std::mutex> lock(into);
                       while (q.next()) add((st.derived ? wanted : stored)[st.trigger][q.value(0).toLongLong()], q.value(1).toLongLong(), q.value(2).toULongLong());
                   });
        QStringList differ;
        for (size_t i = 0; i < m_triggers.size(); ++i) {
            int parted = 0;
            QString first;
            std::set<qint64> ranges;
            for (const auto& [r, sums] : stored[i]) ranges.insert(r);
            for (const auto& [r, sums] : wanted[i]) ranges.insert(r);
            for (const qint64 r : ranges) {
                const Sums has = stored[i].count(r) ? stored[i].at(r) : Sums{}, want = wanted[i].count(r) ? wanted[i].at(r) : Sums{};
                m_compared += want.rows;
                if (has.rows == want.rows && has.hash == want.hash) continue;
                if (parted++ == 0)
                    first = QStringLiteral("first keys %1..%2: %3 rows where the triggers' statement gives %4%5")
                                .arg(from + r * width)
                                .arg(std::min(to, from + (r + 1) * width - 1))
                                .arg(has.rows)
                                .arg(want.rows)
                                .arg(has.rows == want.rows ? QStringLiteral(", not the same") : QString());
            }
            if (parted > 0)
                differ << QStringLiteral("%1: the pieces of %2 of %3 ranges of keys differ (%4)").arg(m_triggers[i].target).arg(parted).arg(ranges.size()).arg(first);
        }
        return differ.join(QStringLiteral("; "));
    }

private:
    struct Trigger {
        QString name, create, target, from, where;
        QString bounds;   // each sequence's value within the name's length, as the condition implies
        QStringList columns, select, primaryKey;
        QString keyColumn;        // the target's column that carries the base row's key
        QStringList constants;    // "T.column = value" for each column the trigger fills with a constant
        QHash<QString, qint64> lengths;   // the characters a text column keeps, by column
    };
    static constexpr int kKeySlices = 8;   // of the 32-bit piece keys
    static constexpr int kWriters = 4;     // connections writing slices side by side
    static constexpr int kSample = 500;    // base rows written again through the triggers
    static constexpr qint64 kRanges = 1000;   // of the base keys, compared each on its own
    static constexpr qint64 kSliceKeys = 5000;   // base keys a statement of the comparison makes the rows of
    static constexpr quint64 kPrime = (quint64(1) << 61) - 1;

    // `count` statements (`sql(i)`), taken in turn by connections side by side, each's rows handed
    // to `rows(i, query)`; the first failure ends the run, told after `what`.
    template <class Sql, class Rows>
    void sideBySide(size_t count, const QString& what, Sql&& sql, Rows&& rows) const {
        std::atomic<size_t> next{0};
        std::vector<QString> failures(kWriters);
        std::vector<std::thread> workers;
        for (int w = 0; w < kWriters; ++w)
            workers.emplace_back([&, w] {
                // The thread's own connection to the server.
                QSqlQuery q(testing_support::TestDatabase::admin());
                if (!q.exec(QStringLiteral("USE `%1`").arg(m_db.dbName(QStringLiteral("VANTORIS"))))) failures[w] = q.lastError().text();
                for (size_t i = next++; i < count && failures[w].isEmpty(); i = next++) {
                    const QString text = sql(i);
                    if (!q.exec(text)) failures[w] = q.lastError().text() + QStringLiteral(" [") + text.left(300) + QLatin1Char(']');
                    else rows(i, q);
                }
            });
        for (std::thread& w : workers) w.join();
        for (const QString& f : failures)
            if (!f.isEmpty()) fail(what + f);
    }

    // A trigger's statement over the base table's rows (A) instead of the new row.
    static QString onBase(QString sql) {
        static const QRegularExpression row(QStringLiteral(R"(\bNEW\.)"), QRegularExpression::CaseInsensitiveOption);
        return sql.replace(row, QStringLiteral("A."));
    }
    // The items of a select list, split at its top-level commas.
    static QStringList splitList(const QString& list) {
        QStringList out;
        int depth = 0, start = 0;
        bool quoted = false;
        for (int i = 0; i < list.size(); ++i) {
            const QChar c = list.at(i);
            if (c == QLatin1Char('\'')) quoted = !quoted;
            else if (!quoted && c == QLatin1Char('(')) ++depth;
            else if (!quoted && c == QLatin1Char(')')) --depth;
            else if (!quoted && depth == 0 && c == QLatin1Char(',')) {
                out << list.mid(start, i - start).trimmed();
                start = i + 1;
            }
        }
        out << list.mid(start).trimmed();
        return out;
    }
    void suspend() {
        QString sql;
        for (const Trigger& t : m_triggers) sql += QStringLiteral("DROP TRIGGER IF EXISTS %1;").arg(t.name);
        run(sql);
        m_suspended = true;
    }
    void restore() {
        m_suspended = false;
        for (const Trigger& t : m_triggers) run(QStringLiteral("DROP TRIGGER IF EXISTS %1;").arg(t.name) + t.create + QLatin1Char(';'));
    }

    // The trigger's statement over the base rows from..to, for one slice of its table's keys,
    // the rows in the order of that table's key.
    QString derivation(const Trigger& t, int k, qint64 from, qint64 to) const {
        QStringList order;
        for (const QString& c : t.primaryKey) order << QString::number(t.columns.indexOf(c) + 1);
        const QString chave = t.select.at(t.columns.indexOf(QStringLiteral("CHAVE")));
        const qint64 slice = (Q_INT64_C(1) << 32) / kKeySlices;
        return QStringLiteral("INSERT IGNORE INTO %1 (%2) SELECT %3 FROM %4 A STRAIGHT_JOIN %5 WHERE A.%6 BETWEEN %7 AND %8 AND (%9)")
                   .arg(t.target, t.columns.join(QStringLiteral(", ")), t.select.join(QStringLiteral(", ")), m_table, t.from, m_key)
                   .arg(from)
                   .arg(to)
                   .arg(t.where) +
               t.bounds +
               QStringLiteral(" AND (%1) BETWEEN %2 AND %3 ORDER BY %4").arg(chave).arg(k * slice).arg((k + 1) * slice - 1).arg(order.join(QStringLiteral(", ")));
    }

    QSqlQuery query(const QString& sql) const {
        QSqlQuery q(testing_support::TestDatabase::admin());
        if (!q.exec(QStringLiteral("USE `%1`").arg(m_db.dbName(QStringLiteral("VANTORIS")))) || !q.exec(sql))
            fail(q.lastError().text() + QStringLiteral(" [") + sql.left(300) + QLatin1Char(']'));
        return q;
    }
    // A read of the server's catalogue (testing_support::schema_reads).
    static QSqlQuery read(const testing_support::SchemaRead& r) {
        try {
            return testing_support::runRead(testing_support::TestDatabase::admin(), r);
        } catch (const std::exception& e) {
            fail(std::string(e.what()));
        }
    }
    qint64 one(const QString& sql) const {
        QSqlQuery q = query(sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    void run(const QString& sql) { m_db.sql(QStringLiteral("VANTORIS"), sql); }

    testing_support::TestDatabase& m_db;
    QString m_table, m_key;
    std::vector<Trigger> m_triggers;
    bool m_suspended = false;
    int m_checked = 0;
    qint64 m_compared = 0;
};

} // namespace bench
