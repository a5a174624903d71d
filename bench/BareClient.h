#pragma once
// The bare C client over the same Unix socket, the physical limit the program's statements
// are measured against, and the server's own counts of what it was asked.
#include "bench/Bench.h"
#include "db/Sql.h"
#include "tests/support/DbTest.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <csignal>
#include <mysql.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench_bare {

class Connection {
public:
    Connection(const testing_support::TestDatabase& db, const QString& purpose) : m_mysql(mysql_init(nullptr)) {
        const QByteArray sock = testing_support::TestDatabase::socket().toUtf8(), user = db.clientUser().toUtf8(),
                         pw = db.clientPassword().toUtf8(), name = db.dbName(purpose).toUtf8();
        if (!mysql_real_connect(m_mysql, "localhost", user.constData(), pw.constData(), name.constData(), 0, sock.constData(), 0))
            throw std::runtime_error(mysql_error(m_mysql));
    }
    ~Connection() { mysql_close(m_mysql); }
    MYSQL* handle() const { return m_mysql; }
    void query(const char* sql) {
        if (mysql_query(m_mysql, sql) != 0) throw std::runtime_error(mysql_error(m_mysql));
        if (MYSQL_RES* r = mysql_store_result(m_mysql)) mysql_free_result(r);
    }
private:
    MYSQL* m_mysql;
};

// One statement prepared once, with its values bound once: what is left to time is the
// execute and the reading of its rows.
class Statement {
public:
    Statement(MYSQL* m, const QString& sql, const db::Params& params = {}) : m_stmt(mysql_stmt_init(m)) {
        const QByteArray text = sql.toUtf8();
        if (mysql_stmt_prepare(m_stmt, text.constData(), text.size()) != 0) throw std::runtime_error(mysql_stmt_error(m_stmt));
        bind(params);
    }
    // Values for the next runs, converted now so that a run only sends them.
    void bind(const db::Params& params) {
        m_binds.clear();
        m_texts.clear();
        m_binds.resize(params.size());
        m_texts.reserve(params.size());
        m_numbers.resize(params.size());
        m_times.resize(params.size());
        for (int i = 0; i < params.size(); ++i) {
            const QVariant& v = params[i];
            MYSQL_BIND& b = m_binds[size_t(i)];
            b = MYSQL_BIND{};
            if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull())) {
                b.buffer_type = MYSQL_TYPE_NULL;
            } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::Bool) {
                m_numbers[size_t(i)] = v.toLongLong();
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &m_numbers[size_t(i)];
            } else if (v.typeId() == QMetaType::Double) {
                const double d = v.toDouble();
                std::memcpy(&m_numbers[size_t(i)], &d, sizeof d);
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &m_numbers[size_t(i)];
            } else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QTime) {
                MYSQL_TIME& t = m_times[size_t(i)];
                t = MYSQL_TIME{};
                const QDate d = v.toDate();
                const QTime tm = v.toTime();
                if (d.isValid()) { t.year = d.year(); t.month = d.month(); t.day = d.day(); }
                if (tm.isValid()) { t.hour = tm.hour(); t.minute = tm.minute(); t.second = tm.second(); }
                const int type = v.typeId();
                t.time_type = type == QMetaType::QDate ? MYSQL_TIMESTAMP_DATE : type == QMetaType::QTime ? MYSQL_TIMESTAMP_TIME : MYSQL_TIMESTAMP_DATETIME;
                b.buffer_type = type == QMetaType::QDate ? MYSQL_TYPE_DATE : type == QMetaType::QTime ? MYSQL_TYPE_TIME : MYSQL_TYPE_DATETIME;
                b.buffer = &t;
            } else {
                m_texts.push_back(v.toString().toUtf8());
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = m_texts.back().data();
                b.buffer_length = m_texts.back().size();
            }
        }
    }
    ~Statement() { mysql_stmt_close(m_stmt); }
    void run() {
        if (!m_binds.empty()) mysql_stmt_bind_param(m_stmt, m_binds.data());
        if (mysql_stmt_execute(m_stmt) != 0) throw std::runtime_error(mysql_stmt_error(m_stmt));
        if (mysql_stmt_field_count(m_stmt) > 0) {
            mysql_stmt_store_result(m_stmt);
            while (mysql_stmt_fetch(m_stmt) == 0) {}
            mysql_stmt_free_result(m_stmt);
        }
    }
private:
    MYSQL_STMT* m_stmt;
    std::vector<MYSQL_BIND> m_binds;
    std::vector<QByteArray> m_texts;
    std::vector<long long> m_numbers;
    std::vector<MYSQL_TIME> m_times;
};

// What every client asked the server since start, read over the administrator's connection
// in text queries that are not among the counters read.
struct Counters {
    qint64 prepare = 0, execute = 0, reset = 0, fetch = 0, begin = 0, commit = 0, rollback = 0;
    qint64 roundTrips() const { return prepare + execute + reset + fetch + begin + commit + rollback; }
    Counters operator-(const Counters& o) const {
        return {prepare - o.prepare, execute - o.execute, reset - o.reset, fetch - o.fetch, begin - o.begin, commit - o.commit, rollback - o.rollback};
    }
};

inline Counters serverCounters() {
    QSqlQuery q(testing_support::TestDatabase::admin());
    q.exec(QStringLiteral("SHOW GLOBAL STATUS WHERE Variable_name IN ('Com_stmt_prepare', 'Com_stmt_execute', 'Com_stmt_reset',"
                          " 'Com_stmt_fetch', 'Com_begin', 'Com_commit', 'Com_rollback')"));
    Counters c;
    while (q.next()) {
        const QString n = q.value(0).toString();
        const qint64 v = q.value(1).toLongLong();
        if (n == QLatin1String("Com_stmt_prepare")) c.prepare = v;
        else if (n == QLatin1String("Com_stmt_execute")) c.execute = v;
        else if (n == QLatin1String("Com_stmt_reset")) c.reset = v;
        else if (n == QLatin1String("Com_stmt_fetch")) c.fetch = v;
        else if (n == QLatin1String("Com_begin")) c.begin = v;
        else if (n == QLatin1String("Com_commit")) c.commit = v;
        else if (n == QLatin1String("Com_rollback")) c.rollback = v;
    }
    return c;
}

// Processes that only spin, beside a side-by-side measure: the machine as busy as a shared one,
// so that what the program spends beyond the bare client shows as it does under load.
//   TESRON_BENCH_BUSY (default 15): how many, at the real sizes; none in a quick run.
class BusyProcesses {
public:
    BusyProcesses() {
        bool ok = false;
        const int asked = qEnvironmentVariableIntValue("TESRON_BENCH_BUSY", &ok);
        const int n = !bench::fullSize() ? 0 : ok && asked >= 0 ? asked : 15;
        const pid_t parent = ::getpid();
        for (int i = 0; i < n; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                // Gone with the benchmark, however it ends.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (::getppid() != parent) ::_exit(0);
                for (volatile unsigned long spin = 0;; spin = spin + 1) {}
            }
            if (pid > 0) m_pids.push_back(pid);
        }
    }
    ~BusyProcesses() {
        for (pid_t pid : m_pids) ::kill(pid, SIGKILL);
        for (pid_t pid : m_pids) ::waitpid(pid, nullptr, 0);
    }
    BusyProcesses(const BusyProcesses&) = delete;
    BusyProcesses& operator=(const BusyProcesses&) = delete;
    int count() const { return int(m_pids.size()); }

private:
    std::vector<pid_t> m_pids;
};

struct SideBySide {
    double a = 0, b = 0;   // seconds per run, medians of the blocks
    double ratio = 0;      // a / b, the median of the blocks' own ratios
};

// `a` and `b` measured in alternating blocks so that both see the same load on a shared
// machine.
template <class A, class B>
SideBySide sideBySide(int rounds, int perBlockA, int perBlockB, A&& a, B&& b) {
    std::vector<double> ta, tb, ratios;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < perBlockA; ++i) a();
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < perBlockB; ++i) b();
        auto t2 = std::chrono::steady_clock::now();
        ta.push_back(std::chrono::duration<double>(t1 - t0).count() / perBlockA);
        tb.push_back(std::chrono::duration<double>(t2 - t1).count() / perBlockB);
        ratios.push_back(ta.back() / tb.back());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {median(ta), median(tb), median(ratios)};
}

} // namespace bench_bare
