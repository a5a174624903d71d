#include "tests/support/DbSets.h"
#include "db/Accounts.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "tests/support/DbFixture.h"
#include "tests/support/SchemaReads.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {
namespace {

// The sets a run may grow to, whatever its tests at once: a test may find only sets of another
// kind than it wants free, and makes one.
constexpr int kLeastPool = 64;
// A table with more rows written than this is truncated rather than emptied row by row.
constexpr qint64 kTruncateAbove = 2000;
// The server's counts of tables put out of its table dictionary (when idle and when busy).
constexpr char kPutOut[] = "innodb_dict_lru_count%";

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

void exec(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) fail(q.lastError().text() + QStringLiteral(" [") + sql.left(200) + QLatin1Char(']'));
}

} // namespace

void dropDatabase(const QString& name) {
    QSqlQuery q(TestDatabase::admin());
    const QString sql = QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name);
    for (int attempt = 0;; ++attempt) {
        if (q.exec(sql)) return;
        const QString error = q.lastError().text();
        if (attempt == 3 || q.lastError().nativeErrorCode() != QLatin1String("1010"))
            fail(error + QStringLiteral(" [") + sql + QLatin1Char(']'));
        QString datadir;
        if (q.exec(QStringLiteral("SELECT @@datadir")) && q.next()) datadir = q.value(0).toString();
        QDir folder(QDir(datadir).filePath(name));
        const QStringList left = folder.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        std::fprintf(stderr, "DROP DATABASE %s left %s; removing them\n", qPrintable(name), qPrintable(left.join(QLatin1Char(' '))));
        for (const QString& f : left) {
            const QString path = folder.filePath(f);
            if (QFileInfo(path).isDir()) QDir(path).removeRecursively();
            else QFile::remove(path);
        }
        QThread::msleep(50);
    }
}

namespace {

// ---- the scripts, and which table each statement makes or fills ----

struct Statement {
    QString table;   // lower case; empty for a statement tied to no table
    QString text;
};

struct Scripts {
    db::SqlScript schema, demo;
    QHash<QString, QVector<Statement>> schemaOf, demoOf;   // by purpose, in file order
    // The row statements of the steps after the baseline (the reference rows every set holds,
    // and backfills), by purpose in step order.
    QHash<QString, QVector<Statement>> stepRowsOf;
};

QString targetTable(const QString& st, const QVector<QRegularExpression>& forms) {
    for (const QRegularExpression& re : forms) {
        const auto m = re.match(st);
        if (m.hasMatch()) return m.captured(1).toLower();
    }
    return QString();
}

QHash<QString, QVector<Statement>> byTable(const db::SqlScript& s, const QVector<QRegularExpression>& forms) {
    QHash<QString, QVector<Statement>> out;
    for (auto it = s.statements.begin(); it != s.statements.end(); ++it)
        for (const QString& st : it.value()) out[it.key()].push_back({targetTable(st, forms), st});
    return out;
}

// The scripts' files as they stand (names, sizes, times): a set built from other files is built again.
const QString& scriptsHash() {
    static const QString hash = [] {
        QCryptographicHash h(QCryptographicHash::Sha1);
        QStringList files;
        for (const char* folder : {"db/schema", "db/demo"}) {
            const QString dir = db::sourceFile(QLatin1String(folder));
            files << dir + QStringLiteral("/manifest.txt") << db::manifestFiles(dir);
        }
        // The sets are made by the schema's steps.
        const QString steps = db::sourceFile(QStringLiteral("db/migrations"));
        for (const QString& p : db::setupPurposes()) {
            const QDir dir(steps + QLatin1Char('/') + db::folderOfPurpose(p));
            for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) files << dir.filePath(f);
        }
        for (const QString& file : files) {
            struct stat st;
            if (::stat(file.toLocal8Bit().constData(), &st) != 0) fail(QStringLiteral("cannot read ") + file);
            h.addData(QStringLiteral("%1 %2 %3.%4\n").arg(file).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec).toUtf8());
        }
        return QString::fromLatin1(h.result().toHex().left(16));
    }();
    return hash;
}

const Scripts& scripts() {
    static const Scripts s = [] {
        Scripts r;
        r.schema = db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema")));
        r.demo = db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo")));
        const auto opt = QRegularExpression::CaseInsensitiveOption;
        const QString name = QStringLiteral("`?([A-Za-z0-9_$]+)`?");
        r.schemaOf = byTable(r.schema, {
            QRegularExpression(QStringLiteral(R"(^\s*CREATE\s+(?:OR\s+REPLACE\s+)?TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?)") + name, opt),
            QRegularExpression(QStringLiteral(R"(^\s*CREATE\s+(?:OR\s+REPLACE\s+)?(?:DEFINER\s*=\s*\S+\s+)?TRIGGER\s+(?:IF\s+NOT\s+EXISTS\s+)?\S+\s+(?:BEFORE|AFTER)\s+\w+\s+ON\s+)") + name, opt),
            QRegularExpression(QStringLiteral(R"(^\s*CREATE\s+(?:UNIQUE\s+|FULLTEXT\s+)?INDEX\s+\S+\s+ON\s+)") + name, opt),
            QRegularExpression(QStringLiteral(R"(^\s*ALTER\s+TABLE\s+)") + name, opt),
            QRegularExpression(QStringLiteral(R"(^\s*CREATE\s+(?:OR\s+REPLACE\s+)?VIEW\s+)") + name, opt),
        });
        const QVector<QRegularExpression> rowForms{
            QRegularExpression(QStringLiteral(R"(^\s*(?:INSERT|REPLACE)\s+(?:IGNORE\s+)?INTO\s+)") + name, opt),
            QRegularExpression(QStringLiteral(R"(^\s*UPDATE\s+)") + name, opt),
            QRegularExpression(QStringLiteral(R"(^\s*DELETE\s+FROM\s+)") + name, opt),
        };
        r.demoOf = byTable(r.demo, rowForms);
        db::SqlScript stepRows;
        static const QRegularExpression row(QStringLiteral(R"(^\s*(INSERT|UPDATE|DELETE|REPLACE)\b)"), opt);
        for (auto it = db::sourceSteps().begin(); it != db::sourceSteps().end(); ++it)
            for (const db::Step& step : it.value())
                if (step.number > 1 && std::all_of(step.statements.begin(), step.statements.end(),
                                                   [](const QString& st) { return row.match(st).hasMatch(); }))
                    stepRows.statements[it.key()] << step.statements;
        r.stepRowsOf = byTable(stepRows, rowForms);
        return r;
    }();
    return s;
}

// ---- where the pool keeps its locks and states ----

QString stateDir() {
    static const QString dir = [] {
        QString d = QString::fromLocal8Bit(qgetenv("TESRON_TEST_STATE"));
        if (d.isEmpty()) {
            const QFileInfo sock(TestDatabase::socket());
            if (QFileInfo(sock.absolutePath()).isWritable()) d = sock.absolutePath() + QStringLiteral("/sets");
            else d = QDir::tempPath() + QStringLiteral("/tesron-sets-") +
                     QString::fromLatin1(QCryptographicHash::hash(sock.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
        }
        if (!QDir().mkpath(d)) fail(QStringLiteral("cannot create ") + d);
        return d;
    }();
    return dir;
}

QString lockPath(int k) { return stateDir() + QStringLiteral("/set%1.lock").arg(k); }
QString statePath(int k) { return stateDir() + QStringLiteral("/set%1.state").arg(k); }
QString ddlPath(int k) { return stateDir() + QStringLiteral("/set%1.ddl").arg(k); }
// A set put aside: its reset failed, and it is built anew once nothing better is free.
QString asidePath(int k) { return stateDir() + QStringLiteral("/set%1.aside").arg(k); }
// What was put aside during the run, one line each, for the run's end to tell: what the run met
// broken, and apart from it what a test of the pool broke on purpose.
QString asideLogPath() { return stateDir() + QStringLiteral("/put-aside.log"); }
QString asideOnPurposeLogPath() { return stateDir() + QStringLiteral("/put-aside-on-purpose.log"); }
QString refPath() { return stateDir() + QStringLiteral("/schema-") + scriptsHash() + QStringLiteral(".ref"); }

int lockSet(int k, bool wait) {
    const int fd = ::open(lockPath(k).toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) fail(QStringLiteral("cannot open ") + lockPath(k));
    if (::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QString userOf(int k) { return QStringLiteral("tset%1").arg(k); }

QHash<QString, QString> databasesOf(int k) {
    QHash<QString, QString> dbs;
    for (const QString& p : db::setupPurposes()) dbs.insert(p, QStringLiteral("tset%1_").arg(k) + db::defaultDatabaseName(p));
    return dbs;
}

// "PURPOSE.table" for a row of an information_schema view.
QString keyOf(const QHash<QString, QString>& dbs, const QString& schema, const QString& table) {
    for (auto it = dbs.begin(); it != dbs.end(); ++it)
        if (it.value().compare(schema, Qt::CaseInsensitive) == 0) return it.key() + QLatin1Char('.') + table.toLower();
    return QString();
}

QString purposeOf(const QString& key) { return key.section(QLatin1Char('.'), 0, 0); }
QString tableOf(const QString& key) { return key.section(QLatin1Char('.'), 1); }

// ---- what the server says about a set ----

struct ServerMark {
    QString day;          // the server's date: the demo rows carry it
    qint64 started = 0;   // the server's start, in seconds
    qint64 ddl = 0;       // structure statements run on the server since it started
    bool userstat = false;
};

ServerMark serverMark() {
    QSqlQuery q(TestDatabase::admin());
    // Statements that change structure; ALTER and TRUNCATE are left out because resets run them.
    exec(q, QStringLiteral(
        "SELECT UNIX_TIMESTAMP(SYSDATE()) - (SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'UPTIME'),"
        " @@userstat, (SELECT SUM(VARIABLE_VALUE) FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME IN ("
        "'COM_CREATE_TABLE','COM_DROP_TABLE','COM_RENAME_TABLE','COM_CREATE_INDEX','COM_DROP_INDEX','COM_CREATE_TRIGGER',"
        "'COM_DROP_TRIGGER','COM_CREATE_VIEW','COM_DROP_VIEW','COM_CREATE_PROCEDURE','COM_DROP_PROCEDURE',"
        "'COM_CREATE_FUNCTION','COM_DROP_FUNCTION','COM_CREATE_SEQUENCE','COM_DROP_SEQUENCE','COM_CREATE_EVENT','COM_DROP_EVENT')),"
        " CURDATE()"));
    q.next();
    ServerMark m;
    m.started = q.value(0).toLongLong();
    m.userstat = q.value(1).toInt() != 0;
    m.ddl = q.value(2).toLongLong();
    m.day = q.value(3).toDate().toString(Qt::ISODate);
    return m;
}

// The server's files of the set's definitions (tables, views, triggers), each with its
// inode, size and time: any structure statement changes one. Empty when the server's
// data folder cannot be read from here.
QByteArray structureStamp(const QHash<QString, QString>& dbs) {
    static const QByteArray dataDir = [] {
        QSqlQuery q(TestDatabase::admin());
        exec(q, QStringLiteral("SELECT @@datadir"));
        q.next();
        return q.value(0).toString().toLocal8Bit();
    }();
    static const char* const kinds[] = {".frm", ".TRG", ".TRN", ".par", ".opt"};
    QStringList names = dbs.values();
    names.sort();
    QByteArray all;
    for (const QString& d : names) {
        const QByteArray path = dataDir + '/' + d.toLocal8Bit();
        DIR* dir = ::opendir(path.constData());
        if (!dir) return QByteArray();
        QVector<QByteArray> lines;
        while (const dirent* e = ::readdir(dir)) {
            const char* dot = std::strrchr(e->d_name, '.');
            if (!dot || std::none_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return std::strcmp(dot, k) == 0; }))
                continue;
            struct stat st;
            if (::fstatat(::dirfd(dir), e->d_name, &st, 0) != 0) continue;
            lines.push_back(QByteArray(e->d_name) + ' ' + QByteArray::number(quint64(st.st_ino)) + ' ' + QByteArray::number(qint64(st.st_size)) +
                            ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec)));
        }
        ::closedir(dir);
        std::sort(lines.begin(), lines.end());
        all += d.toLocal8Bit() + '\n';
        for (const QByteArray& l : lines) all += l + '\n';
    }
    return QCryptographicHash::hash(all, QCryptographicHash::Sha1).toHex();
}

// Rows changed per table since the server started (writes of triggers and rolled-back ones included).
QHash<QString, qint64> rowsChanged(const QHash<QString, QString>& dbs) {
    QHash<QString, qint64> out;
    QSqlQuery q = runRead(TestDatabase::admin(), schema_reads::rowsChanged(dbs.values()));
    while (q.next()) {
        const QString key = keyOf(dbs, q.value(0).toString(), q.value(1).toString());
        if (!key.isEmpty()) out[key] += q.value(2).toLongLong();
    }
    return out;
}

// For each table a trigger writes, the tables whose triggers write it ("PURPOSE.table" both):
// a table its triggers keep from several others holds, after a demo refill, only what the
// refilled ones wrote again, so its feeders are brought back with it.
QHash<QString, QSet<QString>> triggerFeeders(const QHash<QString, QString>& dbs) {
    QHash<QString, QSet<QString>> out;
    static const QRegularExpression written(QStringLiteral(R"(\b(?:INSERT\s+(?:IGNORE\s+)?INTO|UPDATE|DELETE\s+FROM|REPLACE\s+INTO)\s+`?([A-Za-z0-9_$]+)`?)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (auto it = dbs.begin(); it != dbs.end(); ++it) {
        QSqlQuery q = runRead(TestDatabase::admin(), schema_reads::triggerStatements(it.value()));
        while (q.next()) {
            const QString source = it.key() + QLatin1Char('.') + q.value(0).toString().toLower();
            for (auto m = written.globalMatch(q.value(1).toString()); m.hasNext();) {
                const QString target = it.key() + QLatin1Char('.') + m.next().captured(1).toLower();
                if (target != source) out[target].insert(source);
            }
        }
    }
    return out;
}

// Counters of the tables that have one; of the given tables only, when given.
QHash<QString, qint64> counters(const QHash<QString, QString>& dbs, const QSet<QString>* only = nullptr) {
    QHash<QString, qint64> out;
    for (auto it = dbs.begin(); it != dbs.end(); ++it) {
        QStringList names;
        if (only) {
            for (const QString& key : *only)
                if (purposeOf(key) == it.key()) names << tableOf(key);
            if (names.isEmpty()) continue;
        }
        QSqlQuery q = runRead(TestDatabase::admin(), schema_reads::counters(it.value(), names));
        while (q.next()) out.insert(it.key() + QLatin1Char('.') + q.value(0).toString().toLower(), q.value(1).toLongLong());
    }
    return out;
}

// The structure of every table, view and routine, one digest per name ("PURPOSE.name";
// routines under "PURPOSE." with no name). Database names are written as their purposes.
QHash<QString, QByteArray> structure(const QHash<QString, QString>& dbs) {
    QHash<QString, QCryptographicHash*> parts;
    auto add = [&](const QString& key, const QString& text) {
        auto*& h = parts[key];
        if (!h) h = new QCryptographicHash(QCryptographicHash::Sha1);
        QString t = text;
        for (auto it = dbs.begin(); it != dbs.end(); ++it) t.replace(it.value(), it.key(), Qt::CaseInsensitive);
        h->addData(t.toUtf8() + '\n');
    };
    for (const QString& d : dbs)
        for (const SchemaRead& read : schema_reads::structure(d)) {
            QSqlQuery q = runRead(TestDatabase::admin(), read);
            while (q.next()) {
                const QString key = keyOf(dbs, q.value(0).toString(), q.value(1).toString());
                if (!key.isEmpty()) add(key, q.value(2).toString());
            }
        }
    QHash<QString, QByteArray> out;
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        out.insert(it.key(), it.value()->result().toHex());
        delete it.value();
    }
    return out;
}

// ---- the reference: the structure and counters of a set just built from the schema ----

struct Reference {
    QHash<QString, QByteArray> structure;
    QHash<QString, qint64> start;   // first counter value of each table that has one
    // The schema's trigger feeders (triggerFeeders), read from the server once a run: the
    // read opens every table of a set and, with every test claiming at once, waits behind them.
    QHash<QString, QSet<QString>> feeders;
    bool valid = false;
};

Reference readReference() {
    Reference r;
    QFile f(refPath());
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w.size() != 3) continue;
        const QString key = QString::fromUtf8(w[1]);
        if (w[0] == "f") r.structure.insert(key, w[2]);
        else if (w[0] == "s") r.start.insert(key, w[2].toLongLong());
        else if (w[0] == "w") r.feeders[key].insert(QString::fromUtf8(w[2]));
    }
    r.valid = !r.structure.isEmpty();
    return r;
}

const Reference& reference() {
    static Reference r;
    if (!r.valid) r = readReference();
    if (!r.valid) fail(QStringLiteral("no schema reference in ") + stateDir());
    return r;
}

void writeReference(const QHash<QString, QString>& dbs) {
    if (QFile::exists(refPath())) return;
    QByteArray text;
    const auto s = structure(dbs);
    for (auto it = s.begin(); it != s.end(); ++it) text += "f " + it.key().toUtf8() + ' ' + it.value() + '\n';
    const auto c = counters(dbs);
    for (auto it = c.begin(); it != c.end(); ++it) text += "s " + it.key().toUtf8() + ' ' + QByteArray::number(it.value()) + '\n';
    const auto w = triggerFeeders(dbs);
    for (auto it = w.begin(); it != w.end(); ++it)
        for (const QString& source : it.value()) text += "w " + it.key().toUtf8() + ' ' + source.toUtf8() + '\n';
    QSaveFile f(refPath());
    if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + refPath());
    f.write(text);
    if (!f.commit()) fail(QStringLiteral("cannot write ") + refPath());
}

// ---- a set's state, kept next to its lock ----

QByteArray kindName(DbSet::Kind k) { return k == DbSet::Kind::Demo ? "demo" : k == DbSet::Kind::Fresh ? "fresh" : "empty"; }
DbSet::Kind kindNamed(const QByteArray& name) {
    return name == "demo" ? DbSet::Kind::Demo : name == "fresh" ? DbSet::Kind::Fresh : DbSet::Kind::Empty;
}

struct State {
    QString schema;                  // scripts' hash the set was built from
    DbSet::Kind kind = DbSet::Kind::Empty;
    ServerMark mark;
    QByteArray stamp;                // structureStamp when last brought back
    QHash<QString, qint64> changed;  // rows changed per table when last brought back
    QHash<QString, qint64> counter;  // counters of a demo set when built
    bool valid = false;
};

State readState(int k) {
    State s;
    QFile f(statePath(k));
    if (!f.open(QIODevice::ReadOnly)) return s;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w.size() < 2) continue;
        if (w[0] == "schema") s.schema = QString::fromLatin1(w[1]);
        else if (w[0] == "kind") s.kind = kindNamed(w[1]);
        else if (w[0] == "day") s.mark.day = QString::fromLatin1(w[1]);
        else if (w[0] == "server" && w.size() == 4) {
            s.mark.started = w[1].toLongLong();
            s.mark.ddl = w[2].toLongLong();
            s.mark.userstat = w[3] == "1";
            s.valid = true;
        } else if (w[0] == "stamp") s.stamp = w[1] == "-" ? QByteArray() : w[1];
        else if (w[0] == "c" && w.size() == 3) s.changed.insert(QString::fromUtf8(w[1]), w[2].toLongLong());
        else if (w[0] == "a" && w.size() == 3) s.counter.insert(QString::fromUtf8(w[1]), w[2].toLongLong());
    }
    s.valid = s.valid && s.schema == scriptsHash();
    return s;
}

void writeState(int k, const State& s) {
    QByteArray text = "schema " + s.schema.toLatin1() + "\nkind " + kindName(s.kind) +
                      "\nserver " + QByteArray::number(s.mark.started) + ' ' + QByteArray::number(s.mark.ddl) + ' ' +
                      (s.mark.userstat ? "1" : "0") + "\nday " + s.mark.day.toLatin1() + "\nstamp " + (s.stamp.isEmpty() ? QByteArray("-") : s.stamp) + '\n';
    for (auto it = s.changed.begin(); it != s.changed.end(); ++it)
        text += "c " + it.key().toUtf8() + ' ' + QByteArray::number(it.value()) + '\n';
    for (auto it = s.counter.begin(); it != s.counter.end(); ++it)
        text += "a " + it.key().toUtf8() + ' ' + QByteArray::number(it.value()) + '\n';
    QSaveFile f(statePath(k));
    if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + statePath(k));
    f.write(text);
    if (!f.commit()) fail(QStringLiteral("cannot write ") + statePath(k));
}

DbSet::Kind hintedKind(int k) {
    QFile f(statePath(k));
    if (!f.open(QIODevice::ReadOnly)) return DbSet::Kind::Empty;
    const QByteArray text = f.readAll();
    const int at = text.indexOf("\nkind ");
    return at < 0 ? DbSet::Kind::Empty : kindNamed(text.mid(at + 6, text.indexOf('\n', at + 1) - at - 6));
}

// The tests that hold sets at once: TESRON_TEST_SETS (./test gives it its -j), else the cores.
int plannedSets() {
    const int n = qEnvironmentVariableIntValue("TESRON_TEST_SETS");
    return n > 0 ? n : QThread::idealThreadCount();
}

// A set of each kind for each test at once. A test holds one set; a benchmark two (its book and
// the small book's copy), in the four places it takes of the run's: whatever the run's -j, the
// pool holds every set its tests hold at once.
int poolSize() { return std::max(kLeastPool, 2 * plannedSets()); }

// ---- bringing a set back ----

struct NeedsRebuild {};

// Runs the statements of one table of a set: a failure names the table before the server's words.
template <class Fn>
void onTable(const QString& database, const QString& table, Fn&& work) {
    try {
        work();
    } catch (const std::runtime_error& e) {
        fail(QStringLiteral("table `%1`.`%2`: %3").arg(database, table, QString::fromUtf8(e.what())));
    }
}

// How long the harness waits, while it brings a set back or builds one, for a lock another
// session holds. Nobody else writes a set's tables: such a wait is a stray session's, and the
// server's own limit for a table's lock is a day.
int g_waitLimit = 30;

// The limit on the admin session while it lives.
struct BoundedWaits {
    explicit BoundedWaits(QSqlQuery& q) : m_q(q) {
        exec(q, QStringLiteral("SET SESSION lock_wait_timeout = %1, innodb_lock_wait_timeout = %1").arg(g_waitLimit));
    }
    ~BoundedWaits() { m_q.exec(QStringLiteral("SET SESSION lock_wait_timeout = DEFAULT, innodb_lock_wait_timeout = DEFAULT")); }
    QSqlQuery& m_q;
};

// Key checks off on the admin session while tables are emptied and filled in any order.
struct KeyChecksOff {
    explicit KeyChecksOff(QSqlQuery& q) : m_q(q) { exec(q, QStringLiteral("SET SESSION foreign_key_checks = 0")); }
    ~KeyChecksOff() { m_q.exec(QStringLiteral("SET SESSION foreign_key_checks = 1")); }
    QSqlQuery& m_q;
};

// Makes again every table whose structure differs from the schema and drops what the
// schema does not have; returns the tables made again (empty now).
QSet<QString> repairStructure(const QHash<QString, QString>& dbs) {
    const Reference& ref = reference();
    QSet<QString> remade;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto now = structure(dbs);
        QSet<QString> wrong, extra;
        for (auto it = ref.structure.begin(); it != ref.structure.end(); ++it)
            if (now.value(it.key()) != it.value()) wrong.insert(it.key());
        for (auto it = now.begin(); it != now.end(); ++it)
            if (!ref.structure.contains(it.key())) extra.insert(it.key());
        if (wrong.isEmpty() && extra.isEmpty()) return remade;
        if (attempt == 1) throw NeedsRebuild{};
        QSqlQuery q(TestDatabase::admin());
        KeyChecksOff off(q);
        for (const QString& key : wrong + extra) {
            if (tableOf(key).isEmpty()) throw NeedsRebuild{};   // routines: not ours to mend one by one
            onTable(dbs.value(purposeOf(key)), tableOf(key), [&] {
                exec(q, QStringLiteral("USE `%1`").arg(dbs.value(purposeOf(key))));
                if (!q.exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(tableOf(key))))
                    exec(q, QStringLiteral("DROP VIEW IF EXISTS `%1`").arg(tableOf(key)));
            });
        }
        for (const QString& key : wrong) {
            bool any = false;
            onTable(dbs.value(purposeOf(key)), tableOf(key), [&] {
                exec(q, QStringLiteral("USE `%1`").arg(dbs.value(purposeOf(key))));
                for (const Statement& st : scripts().schemaOf.value(purposeOf(key)))
                    if (st.table == tableOf(key)) { exec(q, st.text); any = true; }
            });
            if (!any) throw NeedsRebuild{};
            remade.insert(key);
        }
    }
    return remade;
}

QSet<QString> allStepTables() {
    QSet<QString> out;
    for (auto it = scripts().stepRowsOf.begin(); it != scripts().stepRowsOf.end(); ++it)
        for (const Statement& st : it.value()) {
            if (st.table.isEmpty()) fail(QStringLiteral("a step's row statement names no table: ") + st.text.left(200));
            out.insert(it.key() + QLatin1Char('.') + st.table);
        }
    return out;
}

// Runs the statements of the given tables, database by database.
void replay(QSqlQuery& q, const QHash<QString, QString>& dbs, const QHash<QString, QVector<Statement>>& of, const QSet<QString>& tables) {
    for (auto it = of.begin(); it != of.end(); ++it) {
        bool used = false;
        for (const Statement& st : it.value()) {
            if (!tables.contains(it.key() + QLatin1Char('.') + st.table)) continue;
            if (!used) {
                exec(q, QStringLiteral("USE `%1`").arg(dbs.value(it.key())));
                used = true;
            }
            onTable(dbs.value(it.key()), st.table, [&] { exec(q, st.text); });
        }
    }
}

// Empties the tables (their counters back at the schema's start), puts back the rows the
// steps wrote in them and, for a demo set, their demo rows in the demo files' order.
void restoreTables(const QHash<QString, QString>& dbs, const QSet<QString>& tables, const QHash<QString, qint64>& written,
                   const QHash<QString, qint64>& counterNow, const QHash<QString, qint64>& counterBuilt, bool stepRows, bool demo) {
    if (tables.isEmpty()) return;
    const Reference& ref = reference();
    QSqlQuery q(TestDatabase::admin());
    KeyChecksOff off(q);
    QSet<QString> demoTables;
    if (demo)
        for (auto it = scripts().demoOf.begin(); it != scripts().demoOf.end(); ++it)
            for (const Statement& st : it.value())
                if (st.table.isEmpty()) throw NeedsRebuild{};
                else demoTables.insert(it.key() + QLatin1Char('.') + st.table);
    const QSet<QString> stepTables = allStepTables();
    QStringList ordered(tables.begin(), tables.end());
    std::sort(ordered.begin(), ordered.end());
    QString current;
    for (const QString& key : ordered) {
        const QString dbName = dbs.value(purposeOf(key));
        if (dbName != current) {
            exec(q, QStringLiteral("USE `%1`").arg(dbName));
            current = dbName;
        }
        const QString t = tableOf(key);
        onTable(dbName, t, [&] {
            // The step table holds the steps that made the set, in an empty set too.
            if (t == db::kStepTable) {
                exec(q, QStringLiteral("DELETE FROM `%1`").arg(t));
                db::recordSteps(TestDatabase::admin(), dbName, db::sourceSteps().value(purposeOf(key)));
                return;
            }
            const bool hasCounter = ref.start.contains(key);
            const qint64 start = ref.start.value(key, 1);
            // The steps' rows come back with the keys the steps gave them, counted from the start.
            if (stepTables.contains(key)) {
                exec(q, QStringLiteral("%1 `%2`").arg(written.value(key) > kTruncateAbove ? QStringLiteral("TRUNCATE TABLE") : QStringLiteral("DELETE FROM"), t));
                if (hasCounter) exec(q, QStringLiteral("ALTER TABLE `%1` AUTO_INCREMENT = 1").arg(t));
                return;
            }
            if (written.value(key) > kTruncateAbove) {
                exec(q, QStringLiteral("TRUNCATE TABLE `%1`").arg(t));
                if (hasCounter && start != 1) exec(q, QStringLiteral("ALTER TABLE `%1` AUTO_INCREMENT = %2").arg(t).arg(start));
                return;
            }
            exec(q, QStringLiteral("DELETE FROM `%1`").arg(t));
            // The demo rows come back with the keys a fresh load gives them.
            const qint64 expected = demoTables.contains(key) ? counterBuilt.value(key, start) : start;
            if (hasCounter && (counterNow.value(key, start) != expected || demoTables.contains(key)))
                exec(q, QStringLiteral("ALTER TABLE `%1` AUTO_INCREMENT = %2").arg(t).arg(start));
        });
    }
    if (stepRows) replay(q, dbs, scripts().stepRowsOf, tables);
    if (demo) replay(q, dbs, scripts().demoOf, tables);
}

// Empties the tables the steps write rows in, their counters back at the start: a set with no rows.
void emptyStepTables(const QHash<QString, QString>& dbs) {
    QSqlQuery q(TestDatabase::admin());
    KeyChecksOff off(q);
    for (const QString& key : allStepTables())
        onTable(dbs.value(purposeOf(key)), tableOf(key), [&] {
            exec(q, QStringLiteral("DELETE FROM `%1`.`%2`").arg(dbs.value(purposeOf(key)), tableOf(key)));
            exec(q, QStringLiteral("ALTER TABLE `%1`.`%2` AUTO_INCREMENT = 1").arg(dbs.value(purposeOf(key)), tableOf(key)));
        });
}

QSet<QString> allDemoTables() {
    QSet<QString> out;
    for (auto it = scripts().demoOf.begin(); it != scripts().demoOf.end(); ++it)
        for (const Statement& st : it.value()) out.insert(it.key() + QLatin1Char('.') + st.table);
    return out;
}

// Tables emptied by a noted TRUNCATE: the server counts no rows for it.
QSet<QString> truncatedIn(const QString& noted) {
    QSet<QString> out;
    static const QRegularExpression re(QStringLiteral(R"(^\s*TRUNCATE\s+(?:TABLE\s+)?`?([A-Za-z0-9_$]+)`?)"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const QString& line : noted.split(QLatin1Char('\n'))) {
        const auto m = re.match(line.section(QLatin1Char('\t'), 1));
        if (m.hasMatch()) out.insert(line.section(QLatin1Char('\t'), 0, 0) + QLatin1Char('.') + m.captured(1).toLower());
    }
    return out;
}

} // namespace

DbSet::DbSet(int index, int fd, Kind kind) : m_index(index), m_fd(fd), m_kind(kind), m_dbs(databasesOf(index)) {}

QString DbSet::clientUser() const { return userOf(m_index); }

DbSet::~DbSet() {
    if (m_fd >= 0) ::close(m_fd);
}

void DbSet::build(Kind kind) {
    QFile::remove(statePath(m_index));
    QFile::remove(ddlPath(m_index));
    QSqlQuery q(TestDatabase::admin());
    for (const QString& d : m_dbs) {
        dropDatabase(d);
        exec(q, QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(d));
    }
    db::setUserPassword(TestDatabase::admin(), userOf(m_index), db::newPassword());
    db::grantClientRights(TestDatabase::admin(), userOf(m_index), m_dbs.values());
    db::migrate(TestDatabase::admin(), m_dbs, db::sourceSteps());
    // The reference is the schema with no rows; the rows of the steps come back as they made them.
    emptyStepTables(m_dbs);
    writeReference(m_dbs);
    State s;
    s.schema = scriptsHash();
    s.kind = kind;
    if (kind != Kind::Empty) {
        db::applyScript(TestDatabase::admin(), stepRowsScript(), m_dbs);
        if (kind == Kind::Demo) db::applyScript(TestDatabase::admin(), scripts().demo, m_dbs);
        s.counter = counters(m_dbs);
    }
    s.mark = serverMark();
    s.stamp = structureStamp(m_dbs);
    s.changed = rowsChanged(m_dbs);
    writeState(m_index, s);
    QFile::remove(asidePath(m_index));
    m_kind = kind;
    m_changed = s.changed;
}

void DbSet::prepare(Kind kind, Aside aside) {
    QSqlQuery session(TestDatabase::admin());
    BoundedWaits waits(session);
    try {
        reset(kind);
    } catch (const std::exception& e) {
        // The set has no state now: its next taker builds it anew, once nothing better is free.
        const QString what = QStringLiteral("database set %1 (tset%1_*) could not be brought back as fresh: %2. It is put aside, and built anew "
                                            "when it is taken next.")
                                 .arg(m_index)
                                 .arg(QString::fromUtf8(e.what()));
        // The run's list says which test met it; one a test broke on purpose goes to a list of its own.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString name = test ? QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name()) : QString();
        const QString line = aside == Aside::OnPurpose
                                 ? QStringLiteral("set %1%2").arg(m_index).arg(test ? QStringLiteral(" (by ") + name + QLatin1Char(')') : QString())
                                 : what + (test ? QStringLiteral(" (met by ") + name + QLatin1Char(')') : QString());
        for (const QString& path : {asidePath(m_index), aside == Aside::OnPurpose ? asideOnPurposeLogPath() : asideLogPath()}) {
            QFile f(path);
            if (f.open(QIODevice::Append)) f.write(line.toUtf8() + '\n');
        }
        fail(what);
    }
}

QString DbSet::putAsideList() { return asideLogPath(); }
QString DbSet::putAsideOnPurposeList() { return asideOnPurposeLogPath(); }

void DbSet::reset(Kind kind) {
    State s = readState(m_index);
    const ServerMark mark = serverMark();
    // A demo set of another day holds that day's dates.
    if (!s.valid || std::abs(s.mark.started - mark.started) > 2 || mark.userstat != s.mark.userstat ||
        (s.kind == Kind::Demo && s.mark.day != mark.day)) {
        build(kind);
        return;
    }
    // Until it is back, the set has no state: a reset cut off, by a failure or by the end of its
    // process, leaves it to be built anew rather than handed on as it is.
    if (!QFile::remove(statePath(m_index))) fail(QStringLiteral("cannot remove ") + statePath(m_index));
    try {
        const Reference& ref = reference();
        const QHash<QString, qint64> changedNow = rowsChanged(m_dbs);
        QHash<QString, qint64> written;   // rows changed per table since the set was last brought back
        QSet<QString> dirty;
        if (mark.userstat) {
            for (auto it = changedNow.begin(); it != changedNow.end(); ++it)
                if (it.value() != s.changed.value(it.key())) {
                    written.insert(it.key(), it.value() - s.changed.value(it.key()));
                    dirty.insert(it.key());
                }
        } else {
            // Without the statistics every table may have been written.
            for (auto it = ref.structure.begin(); it != ref.structure.end(); ++it)
                if (!tableOf(it.key()).isEmpty()) dirty.insert(it.key());
        }

        // Structure: the stamp sees every change of tables, views and triggers; routines and
        // events are seen in the notes only. Without a stamp, any structure statement on the server counts.
        QFile ddl(ddlPath(m_index));
        const QString noted = ddl.open(QIODevice::ReadOnly) ? QString::fromUtf8(ddl.readAll()) : QString();
        static const QRegularExpression routine(
            QStringLiteral(R"(^[^\t]*\t\s*(CREATE|DROP|ALTER)\s+(\S+\s+)*?(PROCEDURE|FUNCTION|EVENT|SEQUENCE)\b)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        const QByteArray stamp = structureStamp(m_dbs);
        const bool moved = !stamp.isEmpty() && !s.stamp.isEmpty() ? stamp != s.stamp || routine.match(noted).hasMatch()
                                                                  : !noted.isEmpty() || mark.ddl != s.mark.ddl;
        // Rows in a table the schema does not have: it was made since.
        const bool foreign = std::any_of(dirty.begin(), dirty.end(), [&](const QString& k) { return !ref.structure.contains(k); });
        dirty += truncatedIn(noted);
        // The statistics as they stand, while nothing was written since they were read: each
        // read of them goes through every table the server knows.
        std::optional<QHash<QString, qint64>> known = changedNow;
        if (moved || foreign) {
            known.reset();
            const QSet<QString> remade = repairStructure(m_dbs);
            // Demo rows of a table made again may feed other tables through its triggers.
            if (!remade.isEmpty() && s.kind == Kind::Demo) throw NeedsRebuild{};
            dirty += remade;
            for (auto it = dirty.begin(); it != dirty.end();)
                it = ref.structure.contains(*it) ? std::next(it) : dirty.erase(it);
        }

        // An insert that fails on a duplicate key moves the counter and writes no row; in an
        // empty set the duplicate is a row written since, in a demo set it may be a demo row.
        const QHash<QString, qint64>& built = s.kind != Kind::Empty ? s.counter : ref.start;
        auto watched = [&](const QSet<QString>& tables) {
            QSet<QString> w;
            for (const QString& key : tables)
                if (ref.start.contains(key)) w.insert(key);
            return w;
        };
        // A demo set made another kind loses every demo row; a set with the steps' rows made an
        // empty one loses those.
        if (s.kind == Kind::Demo && kind != Kind::Demo) dirty += allDemoTables();
        if (s.kind != Kind::Empty && kind == Kind::Empty) dirty += allStepTables();
        QSet<QString> watch = watched(dirty);
        if (s.kind != Kind::Empty)
            for (auto it = s.counter.begin(); it != s.counter.end(); ++it)
                if (it.value() != ref.start.value(it.key(), 1)) watch.insert(it.key());
        QHash<QString, qint64> counterNow = counters(m_dbs, &watch);
        for (auto it = counterNow.begin(); it != counterNow.end(); ++it)
            if (it.value() != built.value(it.key(), ref.start.value(it.key(), 1))) dirty.insert(it.key());

        // Triggers of an emptied or refilled table may write others: those are brought back too.
        const bool demoRows = s.kind == Kind::Demo && kind == Kind::Demo;
        const bool stepRows = s.kind != Kind::Empty && kind != Kind::Empty;
        // Adds to the tables brought back the feeders of `from` (and theirs), for a demo set; its
        // structure is the reference's by now (a changed one was repaired above).
        const QHash<QString, QSet<QString>>& feeders = ref.feeders;
        auto withFeeders = [&](QSet<QString> from) {
            if (!demoRows || from.isEmpty()) return;
            for (QSet<QString> next = std::move(from); !next.isEmpty();) {
                QSet<QString> added;
                for (const QString& t : next)
                    for (const QString& f : feeders.value(t))
                        if (!dirty.contains(f) && ref.structure.contains(f)) added.insert(f);
                dirty += added;
                next = added;
            }
        };
        withFeeders(dirty);
        for (int round = 0; !dirty.isEmpty(); ++round) {
            const auto before = known ? *known : rowsChanged(m_dbs);
            restoreTables(m_dbs, dirty, written, counterNow, s.counter, stepRows, demoRows);
            const auto after = rowsChanged(m_dbs);
            known = after;
            QSet<QString> more;
            for (auto it = after.begin(); it != after.end(); ++it)
                if (it.value() != before.value(it.key()) && !dirty.contains(it.key())) more.insert(it.key());
            if (more.isEmpty()) break;
            if (round == 2 || !mark.userstat) throw NeedsRebuild{};
            // A table a restore's triggers wrote comes back with every table that feeds it,
            // or it would hold only what the restored ones wrote again.
            const QSet<QString> had = dirty;
            dirty += more;
            withFeeders(more);
            const QSet<QString> w = watched(dirty - had);
            counterNow.insert(counters(m_dbs, &w));
        }
        // Rows only, no structure statements: the steps' rows, then the demo's.
        if (s.kind == Kind::Empty && kind != Kind::Empty) {
            db::applyScript(TestDatabase::admin(), stepRowsScript(), m_dbs);
            known.reset();
        }
        if (s.kind != Kind::Demo && kind == Kind::Demo) {
            db::applyScript(TestDatabase::admin(), scripts().demo, m_dbs);
            known.reset();
        }

        State fresh;
        fresh.schema = scriptsHash();
        fresh.kind = kind;
        if (kind != Kind::Empty) fresh.counter = s.kind == kind ? s.counter : counters(m_dbs);
        fresh.stamp = structureStamp(m_dbs);
        fresh.mark = fresh.stamp.isEmpty() ? serverMark() : mark;
        fresh.changed = known ? *known : rowsChanged(m_dbs);
        writeState(m_index, fresh);
        QFile::remove(ddlPath(m_index));
        m_kind = kind;
        m_changed = fresh.changed;
    } catch (const NeedsRebuild&) {
        build(kind);
    }
}

std::unique_ptr<DbSet> DbSet::claim(Kind kind) {
    QVector<int> existing;
    const int pool = poolSize();
    for (int k = 1; k <= pool; ++k)
        if (QFile::exists(statePath(k))) existing << k;
    // A set being made (a new one, or one put aside) that cannot be made is passed over, and said
    // so; a set whose reset fails fails its taker, which met it.
    QStringList unmade;
    auto take = [&](int k, Kind want, bool aside = false) -> std::unique_ptr<DbSet> {
        if (!aside && QFile::exists(asidePath(k))) return nullptr;
        const int fd = lockSet(k, false);
        if (fd < 0) return nullptr;
        const bool made = QFile::exists(statePath(k));
        std::unique_ptr<DbSet> s(new DbSet(k, fd, want));
        try {
            s->prepare(want);
        } catch (const std::exception& e) {
            if (made) throw;
            unmade << QString::fromUtf8(e.what());
            std::fprintf(stderr, "%s\n", e.what());
            return nullptr;
        }
        return s;
    };
    // A free set of the kind; then one with fewer rows given the rest (rows only, no structure
    // statements); then a new set while the pool is small; then any free one.
    for (int k : existing)
        if (hintedKind(k) == kind)
            if (auto s = take(k, kind)) return s;
    for (const Kind fewer : {Kind::Fresh, Kind::Empty})
        if (int(fewer) < int(kind))
            for (int k : existing)
                if (hintedKind(k) == fewer)
                    if (auto s = take(k, kind)) return s;
    const int limit = 2 * plannedSets();
    for (int k = 1; k <= pool && existing.size() < limit; ++k)
        if (!existing.contains(k))
            if (auto s = take(k, kind)) return s;
    // Any free one, a set put aside too.
    for (int k = 1; k <= pool; ++k)
        if (auto s = take(k, kind, true)) return s;
    fail(QStringLiteral("every database set is taken: the %1 of a pool for %2 tests at once (TESRON_TEST_SETS)").arg(pool).arg(plannedSets()) +
         (unmade.isEmpty() ? QString() : QStringLiteral("; those free could not be made: ") + unmade.join(QStringLiteral("; "))));
}

const db::SqlScript& stepRowsScript() {
    static const db::SqlScript script = [] {
        db::SqlScript out;
        for (auto it = scripts().stepRowsOf.begin(); it != scripts().stepRowsOf.end(); ++it)
            for (const Statement& st : it.value()) out.statements[it.key()] << st.text;
        return out;
    }();
    return script;
}

std::unique_ptr<DbSet> DbSet::claimIndex(int index, Kind kind) {
    const int fd = lockSet(index, true);
    if (fd < 0) fail(QStringLiteral("cannot lock set %1").arg(index));
    std::unique_ptr<DbSet> s(new DbSet(index, fd, kind));
    s->prepare(kind);
    return s;
}

bool DbSet::untouched() const {
    const auto now = rowsChanged(m_dbs);
    return now == m_changed && serverMark().userstat;
}

void DbSet::noteSchemaChange(const QString& purpose, const QString& statement) const {
    QFile f(ddlPath(m_index));
    if (!f.open(QIODevice::Append)) fail(QStringLiteral("cannot write ") + ddlPath(m_index));
    QString line = statement;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    f.write((purpose + QLatin1Char('\t') + line).toUtf8() + '\n');
}

void DbSet::discard() {
    QFile::remove(statePath(m_index));
    QFile::remove(ddlPath(m_index));
    for (const QString& d : m_dbs) dropDatabase(d);
}

void DbSet::buildSets(int count) {
    // The whole pool a run may grow to (a set of each kind for each test at once), made while the
    // server has nothing else to do: a set made during the run waits behind every running test's
    // statements, and each later one behind it.
    count = 2 * count;
    {
        QSqlQuery q(TestDatabase::admin());
        exec(q, QStringLiteral("SET GLOBAL innodb_monitor_enable = '%1'").arg(QLatin1String(kPutOut)));
        exec(q, QStringLiteral("SET GLOBAL innodb_monitor_reset = '%1'").arg(QLatin1String(kPutOut)));
    }
    std::vector<std::unique_ptr<DbSet>> held(count);
    auto make = [&](int k) {
        const int fd = lockSet(k, true);
        held[k - 1].reset(new DbSet(k, fd, Kind::Empty));
        held[k - 1]->prepare(Kind::Empty);
    };
    make(1);   // the first one also records the schema's reference
    // The server runs one structure statement at a time, but a few loads in turn keep it busy.
    std::atomic<int> next{2};
    std::exception_ptr failure;
    std::mutex m;
    std::vector<std::thread> pool;
    for (int t = 0; t < 3; ++t)
        pool.emplace_back([&] {
            try {
                for (int k; (k = next++) <= count;) make(k);
            } catch (...) {
                std::lock_guard<std::mutex> g(m);
                failure = std::current_exception();
            }
        });
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
    // The sets' own loads are done: later structure statements are someone else's.
    const ServerMark mark = serverMark();
    for (const auto& s : held) {
        State st = readState(s->index());
        st.mark = mark;
        writeState(s->index(), st);
    }
}

void DbSet::setWaitLimit(int seconds) { g_waitLimit = seconds; }

qint64 DbSet::tablesPutOut() {
    QSqlQuery q(TestDatabase::admin());
    exec(q, QStringLiteral("SELECT IFNULL(SUM(COUNT), 0) FROM information_schema.INNODB_METRICS WHERE NAME LIKE '%1'")
                .arg(QLatin1String(kPutOut)));
    q.next();
    return q.value(0).toLongLong();
}

void DbSet::dropSets() {
    QSqlQuery q(TestDatabase::admin());
    exec(q, QStringLiteral("SHOW DATABASES LIKE 'tset%'"));
    QStringList names;
    while (q.next()) names << q.value(0).toString();
    static const QRegularExpression re(QStringLiteral("^tset([0-9]+)_"));
    for (const QString& n : names) {
        const auto m = re.match(n);
        if (!m.hasMatch()) continue;
        const int k = m.captured(1).toInt();
        const int fd = lockSet(k, false);
        if (fd < 0) continue;   // still held: its holder keeps it
        dropDatabase(n);
        db::dropUser(TestDatabase::admin(), userOf(k));
        QFile::remove(statePath(k));
        QFile::remove(ddlPath(k));
        QFile::remove(asidePath(k));
        ::close(fd);
    }
    QFile::remove(refPath());
}

} // namespace testing_support
