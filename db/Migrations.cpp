#include "db/Migrations.h"
#include "db/ColumnFit.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/SqlError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <algorithm>
#include <numeric>

namespace db {

const QString kStepTable = QStringLiteral("tesron_migracao");
// MariaDB's default, strict for every engine.
const QString kStepSqlMode = QStringLiteral("STRICT_TRANS_TABLES,STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION");

QString stepSessionStatement() { return QStringLiteral("SET SESSION sql_mode = '%1'").arg(kStepSqlMode); }

namespace detail {
QStringList builtStepFiles();   // "main/0001-baseline <sha256>", ... (generated at build time)
}

namespace {

const auto kCi = QRegularExpression::CaseInsensitiveOption;

} // namespace

QString stepTableStatement(const QString& database) {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS `%1`.`%2` (\n"
                          "  PASSO INT NOT NULL PRIMARY KEY,\n"
                          "  NOME VARCHAR(120) NOT NULL,\n"
                          "  CHECKSUM CHAR(64) NOT NULL,\n"
                          "  APLICADO_EM DATETIME NOT NULL\n"
                          ") ENGINE=InnoDB")
        .arg(database, kStepTable);
}

namespace {

int serverCode(const QSqlError& e) { return e.nativeErrorCode().toInt(); }

[[noreturn]] void failed(const QSqlQuery& q, const QString& what) {
    throw SqlError(serverWords(q.lastError()) + QStringLiteral(" [") + what.left(200) + QLatin1Char(']'), serverCode(q.lastError()));
}

void exec(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) failed(q, sql);
}

QString quoted(const QString& name) { return QLatin1Char('`') + name + QLatin1Char('`'); }

// A name as a statement may write it: bare or between backticks.
const QString kName = QStringLiteral("`?([A-Za-z0-9_$]+)`?");

bool rowStatement(const QString& st) {
    static const QRegularExpression re(QStringLiteral(R"(^\s*(INSERT|UPDATE|DELETE|REPLACE)\b)"), kCi);
    return re.match(st).hasMatch();
}

} // namespace

void runStatement(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    if (values.isEmpty()) return exec(q, sql);
    if (!q.prepare(sql)) failed(q, sql);
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) failed(q, sql);
}

QString folderOfPurpose(const QString& purpose) {
    if (purpose == QLatin1String("VANTORIS")) return QStringLiteral("main");
    if (purpose == QLatin1String("VANTORIS_DOC")) return QStringLiteral("documentation");
    if (purpose == QLatin1String("PELUMA")) return QStringLiteral("settings");
    if (purpose == QLatin1String("VANTORIS_LOG")) return QStringLiteral("log");
    return QString();
}

StepLists readSteps(const QString& root) {
    static const QRegularExpression fileName(QStringLiteral(R"(^([0-9]{4})-([a-z0-9]+(?:-[a-z0-9]+)*)\.sql$)"));
    StepLists out;
    for (const QString& purpose : setupPurposes()) {
        const QString folder = root + QLatin1Char('/') + folderOfPurpose(purpose);
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        QVector<Step>& steps = out[purpose];
        for (const QString& f : files) {
            const auto m = fileName.match(f);
            if (!m.hasMatch()) throw SqlError(QStringLiteral("a step's file is named NNNN-what.sql: ") + folder + QLatin1Char('/') + f);
            Step s;
            s.number = m.captured(1).toInt();
            s.name = f.chopped(4);
            if (s.number != steps.size() + 1)
                throw SqlError(QStringLiteral("the steps of %1 are numbered 1, 2, 3 ... without a gap: %2").arg(folder, f));
            QFile file(folder + QLatin1Char('/') + f);
            if (!file.open(QIODevice::ReadOnly)) throw SqlError(QStringLiteral("cannot read ") + file.fileName());
            const QByteArray bytes = file.readAll();
            s.checksum = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
            const SqlScript script = parseSqlScript(QString::fromUtf8(bytes), file.fileName());
            for (const QStringList& part : script.statements) s.statements << part;
            steps.push_back(s);
        }
    }
    return out;
}

const StepLists& sourceSteps() {
    static const StepLists steps = readSteps(sourceFile(QStringLiteral("db/migrations")));
    return steps;
}

void refuseStepsNotBuilt(const StepLists& steps, const QString& root) {
    for (const QString& purpose : setupPurposes()) {
        const QString folder = root + QLatin1Char('/') + folderOfPurpose(purpose) + QLatin1Char('/');
        const QHash<QString, QString> built = builtStepChecksums(purpose);
        QStringList read;
        const QString closing = QStringLiteral(" Nothing was changed: use the step files this program was built with (the folder %1), "
                                               "or the program built from these files.")
                                    .arg(root);
        for (const Step& s : steps.value(purpose)) {
            read << s.name;
            if (!built.contains(s.name))
                throw SqlError(QStringLiteral("%1%2.sql is a step this program was not built with: its sign-in would not know it.%3")
                                   .arg(folder, s.name, closing));
            if (built.value(s.name) != s.checksum)
                throw SqlError(QStringLiteral("%1%2.sql is not the file this program was built with (its checksum %3, the program's %4): "
                                              "a released step was edited, and the sign-in would refuse a database that applied it.%5")
                                   .arg(folder, s.name, s.checksum, built.value(s.name), closing));
        }
        for (const QString& name : builtStepNames(purpose))
            if (!read.contains(name))
                throw SqlError(QStringLiteral("%1%2.sql, a step this program was built with, is missing: the sign-in would refuse a "
                                              "database without it.%3")
                                   .arg(folder, name, closing));
    }
}

QHash<QString, QString> builtStepChecksums(const QString& purpose) {
    const QString prefix = folderOfPurpose(purpose) + QLatin1Char('/');
    QHash<QString, QString> out;
    for (const QString& f : detail::builtStepFiles())
        if (f.startsWith(prefix)) out.insert(f.section(QLatin1Char(' '), 0, 0).mid(prefix.size()), f.section(QLatin1Char(' '), 1));
    return out;
}

QStringList builtStepNames(const QString& purpose) {
    QStringList names = builtStepChecksums(purpose).keys();
    names.sort();
    return names;
}

QString madeBeforeVersionsStatement(const QString& database) {
    return QStringLiteral("INSERT IGNORE INTO %1.%2 (PASSO, NOME, CHECKSUM, APLICADO_EM) VALUES (-2, 'made before the schema had versions', '', NOW())")
        .arg(quoted(database), quoted(kStepTable));
}

namespace {
// Step 0 is the demo's record (db/Demo.h), -1 the cluster's lock (db/Accounts.h): none of the schema's.
QString appliedStepsQuery(const QString& database) {
    return QStringLiteral("SELECT PASSO, NOME, CHECKSUM FROM `%1`.`%2` WHERE PASSO > 0 ORDER BY PASSO").arg(database, kStepTable);
}
constexpr int kNoSuchTable = 1146;
} // namespace

std::optional<QVector<AppliedStep>> appliedStepsHere(const QString& database) {
    QVector<AppliedStep> out;
    try {
        for (Recordset rs(appliedStepsQuery(database)); !rs.EOF_(); rs.MoveNext())
            out.push_back({rs.valueAt(0).toInt(), rs.valueAt(1).toString(), rs.valueAt(2).toString()});
    } catch (const NoAnswer&) {
        throw;
    } catch (const SqlError& e) {
        if (e.serverCode() == kNoSuchTable) return std::nullopt;
        throw;
    }
    return out;
}

std::optional<QVector<AppliedStep>> appliedSteps(QSqlDatabase c, const QString& database) {
    QSqlQuery q(c);
    const QString sql = appliedStepsQuery(database);
    if (!q.exec(sql)) {
        if (serverCode(q.lastError()) == kNoSuchTable) return std::nullopt;
        failed(q, sql);
    }
    QVector<AppliedStep> out;
    while (q.next()) out.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

namespace {

// Released steps whose text was mended in place, with each checksum the step was released with
// before: a database that records one of them holds what the step's text makes now. Kept here,
// in the program, so that no file a site can edit lets another checksum through.
struct EarlierText {
    const char* step;
    const char* now;      // the file's checksum today
    const char* before;   // a checksum it was released with
};
const EarlierText kEarlierTexts[] = {
    // The main database's baseline emptied a purchase request's TE that was no number; it now
    // leaves it to the fit check, which refuses it. Applied, both made the same structure.
    {"0001-baseline", "63f9eadbb638f7aace16cd293698f0a8f9846558ea94c9005ac08f30bd09e4f3", "7c009b56980941ae7c338945fb66788d152150748efc034ac68f1c1832b1621e"},
};

bool sameStep(const QString& name, const QString& file, const QString& recorded) {
    if (file == recorded) return true;
    for (const EarlierText& e : kEarlierTexts)
        if (name == QLatin1String(e.step) && file == QLatin1String(e.now) && recorded == QLatin1String(e.before)) return true;
    return false;
}

} // namespace

VersionGap compareSteps(const QStringList& known, const QVector<AppliedStep>& applied, const QHash<QString, QString>& checksums) {
    VersionGap g;
    QSet<QString> recorded;
    for (const AppliedStep& a : applied) recorded.insert(a.name);
    for (const QString& k : known)
        if (!recorded.contains(k)) {
            if (g.missing++ == 0) g.firstMissing = k;
        }
    const QSet<QString> knownSet(known.begin(), known.end());
    for (const AppliedStep& a : applied)
        if (!knownSet.contains(a.name)) {
            g.unknown = a.name;
            break;
        }
    for (const AppliedStep& a : applied)
        if (checksums.contains(a.name) && !sameStep(a.name, checksums.value(a.name), a.checksum)) {
            g.altered = a.name;
            g.recordedChecksum = a.checksum;
            g.knownChecksum = checksums.value(a.name);
            break;
        }
    return g;
}

ValueRefusal::ValueRefusal(const QString& finding, const QString& mend, qint64 rows, bool mendsEvery, bool needsValue)
    : SqlError(finding + QStringLiteral(" Give those rows a value the new definition holds, then run the set-up again.")),
      m_finding(finding), m_mend(mend), m_rows(rows), m_every(mendsEvery), m_needsValue(needsValue) {}

// ---- structure ----

QString TableShape::text() const {
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n) %3").arg(quoted(name), (columns + keys).join(QStringLiteral(",\n  ")), options);
}

QString TriggerShape::text() const {
    return QStringLiteral("CREATE TRIGGER %1 %2 %3 ON %4 FOR EACH ROW %5").arg(quoted(name), timing, event, quoted(table), body);
}

int Structure::table(const QString& name) const {
    for (int i = 0; i < tables.size(); ++i)
        if (tables[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

namespace {

QString keyName(const QString& line) {
    static const QRegularExpression named(QStringLiteral(R"(^(?:UNIQUE |FULLTEXT |SPATIAL )?KEY `([^`]+)`)"));
    static const QRegularExpression constraint(QStringLiteral(R"(^CONSTRAINT `([^`]+)`)"));
    if (line.startsWith(QLatin1String("PRIMARY KEY"))) return QStringLiteral("PRIMARY");
    if (const auto m = named.match(line); m.hasMatch()) return m.captured(1);
    if (const auto m = constraint.match(line); m.hasMatch()) return QStringLiteral("CONSTRAINT ") + m.captured(1);
    return QString();
}

QString columnName(const QString& line) {
    const int end = line.indexOf(QLatin1Char('`'), 1);
    return line.startsWith(QLatin1Char('`')) && end > 0 ? line.mid(1, end - 1) : QString();
}

// A column definition after its name.
QString afterName(const QString& line) {
    const int end = line.indexOf(QLatin1Char('`'), 1);
    return line.startsWith(QLatin1Char('`')) && end > 0 ? line.mid(end + 1).trimmed() : line;
}

// The baseline's definition of a column, with the live column's type where that holds more of
// the same kind: a site's rows rely on what an earlier version let them hold.
QString keptWider(const QString& liveLine, const QString& refLine) {
    const ColumnType live = parseColumnType(afterName(liveLine));
    const ColumnType ref = parseColumnType(afterName(refLine));
    if (!live.valid() || !ref.valid() || !wider(live, ref)) return refLine;
    QString out = refLine;
    const int at = out.indexOf(ref.text, 0, Qt::CaseInsensitive);
    return at < 0 ? refLine : out.replace(at, ref.text.size(), live.text);
}

// A CREATE TABLE statement as the server writes it back: one element a line.
TableShape parseTable(const QString& text) {
    static const QRegularExpression head(QStringLiteral(R"(^CREATE TABLE `([^`]+)` \($)"));
    static const QRegularExpression counter(QStringLiteral(R"( AUTO_INCREMENT=[0-9]+)"));
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    const auto h = head.match(lines.value(0));
    if (lines.size() < 3 || !h.hasMatch() || !lines.last().startsWith(QLatin1String(") ")))
        throw SqlError(QStringLiteral("a table's definition of a form the steps cannot read: ") + text.left(200));
    TableShape t;
    t.name = h.captured(1).toLower();
    t.options = lines.last().mid(2);
    t.options.remove(counter);
    for (int i = 1; i + 1 < lines.size(); ++i) {
        QString l = lines[i];
        if (!l.startsWith(QLatin1String("  "))) throw SqlError(QStringLiteral("a table's definition of a form the steps cannot read: ") + text.left(200));
        l = l.mid(2);
        if (i + 2 < lines.size()) {
            if (!l.endsWith(QLatin1Char(','))) throw SqlError(QStringLiteral("a table's definition of a form the steps cannot read: ") + text.left(200));
            l.chop(1);
        }
        if (l.startsWith(QLatin1Char('`'))) {
            t.columns << l;
            t.columnNames << columnName(l);
        } else {
            const QString k = keyName(l);
            if (k.isEmpty()) throw SqlError(QStringLiteral("a table's element of a form the steps cannot read: ") + l);
            t.keys << l;
            t.keyNames << k;
        }
    }
    return t;
}

TriggerShape parseTrigger(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral(R"(^CREATE TRIGGER `([^`]+)` (BEFORE|AFTER) (INSERT|UPDATE|DELETE) ON `([^`]+)` FOR EACH ROW (.*)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) throw SqlError(QStringLiteral("a trigger's definition of a form the steps cannot read: ") + text.left(200));
    return {m.captured(1), m.captured(4).toLower(), m.captured(2), m.captured(3), m.captured(5)};
}

QString optionValue(const QString& options, const QString& key) {
    const QRegularExpression re(QStringLiteral("(?:^| )") + key + QStringLiteral("=([^ ]+)"));
    const auto m = re.match(options);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A column's definition naming the character set and collation of its text: its own, or else
// its table's.
QString withCharset(const QString& definition, const QString& tableCharset, const QString& tableCollation) {
    const ColumnType t = parseColumnType(definition);
    if (tableCharset.isEmpty() || !holdsText(t) || !t.charset.isEmpty()) return definition;
    return definition + QStringLiteral(" CHARACTER SET ") + tableCharset +
           (tableCollation.isEmpty() ? QString() : QStringLiteral(" COLLATE ") + tableCollation);
}

// Replaces a column's name inside a key's column list (not in the key's own name).
QString renamedInKey(const QString& key, const QString& from, const QString& to) {
    const int open = key.indexOf(QLatin1Char('('));
    if (open < 0) return key;
    QString tail = key.mid(open);
    tail.replace(quoted(from), quoted(to), Qt::CaseInsensitive);
    return key.left(open) + tail;
}

int indexOfName(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

Structure readStructure(QSqlDatabase c, const QString& database) {
    Structure s;
    QSqlQuery q(c);
    q.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE'"
                             " ORDER BY TABLE_NAME"));
    q.addBindValue(database);
    if (!q.exec()) failed(q, QStringLiteral("information_schema.TABLES"));
    QStringList names;
    while (q.next()) names << q.value(0).toString();
    for (const QString& n : names) {
        if (n.compare(kStepTable, Qt::CaseInsensitive) == 0) continue;
        exec(q, QStringLiteral("SHOW CREATE TABLE %1.%2").arg(quoted(database), quoted(n)));
        if (!q.next()) throw SqlError(QStringLiteral("SHOW CREATE TABLE ") + n);
        const QString text = q.value(1).toString();
        TableShape t = parseTable(text);
        // What the shape keeps must write the table back as the server did, less its counter.
        static const QRegularExpression counter(QStringLiteral(R"( AUTO_INCREMENT=[0-9]+)"));
        if (t.text() != QString(text).remove(counter).replace(QLatin1String("CREATE TABLE `") + n, QLatin1String("CREATE TABLE `") + t.name))
            throw SqlError(QStringLiteral("a table's definition of a form the steps cannot read: ") + text.left(200));
        s.tables.push_back(t);
    }
    // Triggers are listed only to an account that may make them.
    q.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM information_schema.USER_PRIVILEGES WHERE PRIVILEGE_TYPE = 'TRIGGER')"
                             " + (SELECT COUNT(*) FROM information_schema.SCHEMA_PRIVILEGES WHERE PRIVILEGE_TYPE = 'TRIGGER'"
                             " AND ? LIKE TABLE_SCHEMA)"));
    q.addBindValue(database);
    if (!q.exec() || !q.next()) failed(q, QStringLiteral("information_schema.USER_PRIVILEGES"));
    s.triggersKnown = q.value(0).toInt() > 0;
    // By the table's schema, which is the trigger's: the server then reads that database's
    // folder alone, for the trigger's own every database's on the server.
    q.prepare(QStringLiteral("SELECT TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_STATEMENT"
                             " FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = ?"
                             " ORDER BY EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER"));
    q.addBindValue(database);
    if (!q.exec()) failed(q, QStringLiteral("information_schema.TRIGGERS"));
    while (q.next())
        s.triggers.push_back({q.value(0).toString(), q.value(1).toString().toLower(), q.value(2).toString(), q.value(3).toString(),
                              q.value(4).toString()});
    return s;
}

Structure parseStructure(const QStringList& statements) {
    static const QRegularExpression table(QStringLiteral(R"(^\s*CREATE TABLE\s)"));
    static const QRegularExpression trigger(QStringLiteral(R"(^\s*CREATE TRIGGER\s)"));
    Structure s;
    for (const QString& st : statements) {
        if (table.match(st).hasMatch()) s.tables.push_back(parseTable(st));
        else if (trigger.match(st).hasMatch()) s.triggers.push_back(parseTrigger(st));
        else throw SqlError(QStringLiteral("not a table's nor a trigger's definition: ") + st.left(200));
    }
    return s;
}

QStringList structureStatements(const Structure& s) {
    QStringList out;
    for (const TableShape& t : s.tables) out << t.text();
    for (const TriggerShape& t : s.triggers) out << t.text();
    return out;
}

QStringList comparableStatements(Structure s) {
    for (TableShape& t : s.tables) {
        QVector<int> order(t.keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const bool pa = t.keyNames[a] == QLatin1String("PRIMARY"), pb = t.keyNames[b] == QLatin1String("PRIMARY");
            return pa != pb ? pa : t.keys[a] < t.keys[b];
        });
        QStringList keys, names;
        for (int i : order) {
            keys << t.keys[i];
            names << t.keyNames[i];
        }
        t.keys = keys;
        t.keyNames = names;
    }
    return structureStatements(s);
}

// ---- bringing a database to the baseline ----

bool BringForward::structural() const {
    return columnsAdded || columnsChanged || keys || obsoleteTriggers || obsoleteTables || obsoleteKeys || renamed;
}

QString BringForward::summary() const {
    QStringList parts;
    auto add = [&](int n, const char* one, const char* many) {
        if (n) parts << QString::fromLatin1(n == 1 ? one : many).arg(n);
    };
    add(tablesMade.size(), "%1 table made", "%1 tables made");
    if (columnsAdded)
        parts << QStringLiteral("%1 %2 added in %3 %4")
                     .arg(columnsAdded)
                     .arg(columnsAdded == 1 ? QStringLiteral("column") : QStringLiteral("columns"))
                     .arg(columnTables)
                     .arg(columnTables == 1 ? QStringLiteral("table") : QStringLiteral("tables"));
    add(renamed, "%1 column renamed", "%1 columns renamed");
    add(columnsChanged, "%1 column type changed", "%1 column types changed");
    add(keptWider, "%1 wider column kept", "%1 wider columns kept");
    add(keys, "%1 index added or widened", "%1 indexes added or widened");
    add(triggersMade, "%1 trigger made", "%1 triggers made");
    add(obsoleteTriggers, "%1 obsolete trigger dropped", "%1 obsolete triggers dropped");
    add(obsoleteTables, "%1 obsolete table dropped", "%1 obsolete tables dropped");
    add(obsoleteKeys, "%1 obsolete index dropped", "%1 obsolete indexes dropped");
    return parts.join(QStringLiteral(", "));
}

namespace {

// What the baseline's statements before the structure do to a database: each applies to
// what the database holds, and the structure to compare with is the one left after it.
void prepare(Structure& cur, const QString& st, BringForward& out) {
    static const QRegularExpression dropTrigger(QStringLiteral(R"(^DROP TRIGGER IF EXISTS )") + kName + QStringLiteral("$"), kCi);
    static const QRegularExpression dropTable(QStringLiteral(R"(^DROP TABLE IF EXISTS )") + kName + QStringLiteral("$"), kCi);
    static const QRegularExpression dropKey(
        QStringLiteral(R"(^ALTER TABLE )") + kName + QStringLiteral(R"( DROP (?:INDEX|KEY) IF EXISTS )") + kName + QStringLiteral("$"), kCi);
    static const QRegularExpression change(QStringLiteral(R"(^ALTER TABLE )") + kName +
                                               QStringLiteral(R"( CHANGE (?:COLUMN )?IF EXISTS )") + kName + QStringLiteral(R"( (`[^`]+` .*)$)"),
                                           kCi | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rows(QStringLiteral(R"(^(?:UPDATE |DELETE .*?FROM |INSERT (?:IGNORE )?INTO ))") + kName,
                                         kCi | QRegularExpression::DotMatchesEverythingOption);
    const QString s = st.simplified();
    if (const auto m = dropTrigger.match(s); m.hasMatch()) {
        const auto it = std::find_if(cur.triggers.begin(), cur.triggers.end(),
                                     [&](const TriggerShape& t) { return t.name.compare(m.captured(1), Qt::CaseInsensitive) == 0; });
        if (it != cur.triggers.end()) {
            cur.triggers.erase(it);
            ++out.obsoleteTriggers;
        } else if (cur.triggersKnown) {
            return;
        }
        out.statements << st;
        return;
    }
    if (const auto m = dropTable.match(s); m.hasMatch()) {
        const int i = cur.table(m.captured(1));
        if (i < 0) return;
        cur.triggers.erase(std::remove_if(cur.triggers.begin(), cur.triggers.end(),
                                          [&](const TriggerShape& t) { return t.table == cur.tables[i].name; }),
                           cur.triggers.end());
        cur.tables.remove(i);
        ++out.obsoleteTables;
        out.statements << st;
        return;
    }
    if (const auto m = dropKey.match(s); m.hasMatch()) {
        const int i = cur.table(m.captured(1));
        if (i < 0) return;
        TableShape& t = cur.tables[i];
        const int k = indexOfName(t.keyNames, m.captured(2));
        if (k < 0) return;
        t.keys.remove(k);
        t.keyNames.remove(k);
        ++out.obsoleteKeys;
        out.statements << st;
        return;
    }
    if (const auto m = change.match(st.trimmed()); m.hasMatch()) {
        const int i = cur.table(m.captured(1));
        if (i < 0) return;
        TableShape& t = cur.tables[i];
        const int c = indexOfName(t.columnNames, m.captured(2));
        const QString line = m.captured(3);
        const QString to = columnName(line);
        if (c < 0 || indexOfName(t.columnNames, to) >= 0) return;
        if (afterName(t.columns[c]) != afterName(line)) out.changes.push_back({t.name, t.columnNames[c], afterName(t.columns[c]), afterName(line)});
        t.columns[c] = line;
        t.columnNames[c] = to;
        for (QString& k : t.keys) k = renamedInKey(k, m.captured(2), to);
        ++out.renamed;
        out.statements << st;
        return;
    }
    if (const auto m = rows.match(s); m.hasMatch()) {
        if (cur.table(m.captured(1)) >= 0) out.statements << st;
        return;
    }
    throw SqlError(QStringLiteral("a statement of the baseline of a form the steps cannot apply: ") + st.left(200));
}

bool counts(const QString& column) { return column.contains(QLatin1String(" AUTO_INCREMENT")); }


int countingColumn(const TableShape& t) {
    for (int i = 0; i < t.columns.size(); ++i)
        if (counts(t.columns[i])) return i;
    return -1;
}

void compareTable(const TableShape& liveShape, const TableShape& ref, BringForward& out) {
    QStringList clauses;
    // A row counter the baseline does not have: where the baseline counts its rows in a column
    // the table lacks, the counter becomes that column, its numbers kept; else it stops counting
    // (and holding the key), kept with its values for whoever reads them.
    TableShape live = liveShape;
    const int liveCounter = countingColumn(live);
    if (liveCounter >= 0 && indexOfName(ref.columnNames, live.columnNames[liveCounter]) < 0) {
        const int refCounter = countingColumn(ref);
        const QString from = live.columnNames[liveCounter];
        if (refCounter >= 0 && indexOfName(live.columnNames, ref.columnNames[refCounter]) < 0) {
            const QString to = ref.columnNames[refCounter];
            out.statements << QStringLiteral("ALTER TABLE %1 CHANGE COLUMN %2 %3").arg(quoted(ref.name), quoted(from), ref.columns[refCounter]);
            if (afterName(live.columns[liveCounter]) != afterName(ref.columns[refCounter]))
                out.changes.push_back({ref.name, from, afterName(live.columns[liveCounter]), afterName(ref.columns[refCounter])});
            live.columns[liveCounter] = ref.columns[refCounter];
            live.columnNames[liveCounter] = to;
            for (QString& k : live.keys) k = renamedInKey(k, from, to);
            ++out.renamed;
        } else {
            QString line = live.columns[liveCounter];
            line.remove(QLatin1String(" AUTO_INCREMENT")).replace(QLatin1String(" NOT NULL"), QLatin1String(" DEFAULT NULL"));
            clauses << QStringLiteral("MODIFY COLUMN ") + line;
            live.columns[liveCounter] = line;
        }
    }
    const QString collation = optionValue(ref.options, QStringLiteral("COLLATE"));
    const bool recollate = !collation.isEmpty() && optionValue(live.options, QStringLiteral("COLLATE")) != collation;
    // The character set and collation each column holds its text in, before and after: the fit
    // check weighs them.
    const QString liveCharset = optionValue(live.options, QStringLiteral("CHARSET"));
    const QString newCharset = recollate ? optionValue(ref.options, QStringLiteral("CHARSET")) : liveCharset;
    const QString liveCollation = optionValue(live.options, QStringLiteral("COLLATE"));
    const QString newCollation = recollate ? collation : liveCollation;
    if (recollate)
        out.statements << QStringLiteral("ALTER TABLE %1 CONVERT TO CHARACTER SET %2 COLLATE %3")
                              .arg(quoted(ref.name), optionValue(ref.options, QStringLiteral("CHARSET")), collation);
    // The columns both have, in the live table's order: when it is not the baseline's, each
    // column is placed again.
    QStringList liveOrder;
    for (const QString& n : live.columnNames)
        if (indexOfName(ref.columnNames, n) >= 0) liveOrder << n.toLower();
    QStringList refOrder;
    for (const QString& n : ref.columnNames)
        if (indexOfName(live.columnNames, n) >= 0) refOrder << n.toLower();
    const bool reorder = liveOrder != refOrder;
    int added = 0;
    QString prev;
    for (int i = 0; i < ref.columns.size(); ++i) {
        const QString& line = ref.columns[i];
        const QString place = prev.isEmpty() ? QStringLiteral(" FIRST") : QStringLiteral(" AFTER ") + quoted(prev);
        const int l = indexOfName(live.columnNames, ref.columnNames[i]);
        if (l < 0) {
            clauses << QStringLiteral("ADD COLUMN ") + line + place;
            ++added;
        } else {
            const QString kept = keptWider(live.columns[l], line);
            if (kept != line) ++out.keptWider;
            if (live.columns[l] != kept || recollate || reorder) {
                clauses << QStringLiteral("MODIFY COLUMN ") + kept + (reorder ? place : QString());
                const QString from = withCharset(afterName(live.columns[l]), liveCharset, liveCollation),
                              to = withCharset(afterName(kept), newCharset, newCollation);
                if (live.columns[l] != kept) ++out.columnsChanged;
                const ColumnType was = parseColumnType(from), now = parseColumnType(to);
                if (live.columns[l] != kept || was.charset != now.charset || was.collation != now.collation)
                    out.changes.push_back({ref.name, ref.columnNames[i], from, to});
            }
        }
        prev = ref.columnNames[i];
    }
    for (int i = 0; i < ref.keys.size(); ++i) {
        const int l = indexOfName(live.keyNames, ref.keyNames[i]);
        if (l >= 0 && live.keys[l] == ref.keys[i]) continue;
        if (l >= 0) {
            const QString& n = ref.keyNames[i];
            if (n == QLatin1String("PRIMARY")) clauses << QStringLiteral("DROP PRIMARY KEY");
            else if (n.startsWith(QLatin1String("CONSTRAINT "))) clauses << QStringLiteral("DROP CONSTRAINT ") + quoted(n.mid(11));
            else clauses << QStringLiteral("DROP KEY ") + quoted(n);
        }
        clauses << QStringLiteral("ADD ") + ref.keys[i];
        ++out.keys;
    }
    const QString engine = optionValue(ref.options, QStringLiteral("ENGINE"));
    if (!engine.isEmpty() && optionValue(live.options, QStringLiteral("ENGINE")) != engine) clauses << QStringLiteral("ENGINE=") + engine;
    if (!clauses.isEmpty()) out.statements << QStringLiteral("ALTER TABLE %1\n  %2").arg(quoted(ref.name), clauses.join(QStringLiteral(",\n  ")));
    if (added) {
        out.columnsAdded += added;
        ++out.columnTables;
    }
}

void compareTriggers(const Structure& live, const Structure& ref, BringForward& out) {
    QHash<QString, int> liveAt;   // lower-case name -> index
    for (int i = 0; i < live.triggers.size(); ++i) liveAt.insert(live.triggers[i].name.toLower(), i);
    for (int from = 0; from < ref.triggers.size();) {
        const TriggerShape& first = ref.triggers[from];
        int to = from;
        while (to < ref.triggers.size() && ref.triggers[to].table == first.table && ref.triggers[to].timing == first.timing &&
               ref.triggers[to].event == first.event)
            ++to;
        bool differs = !live.triggersKnown;
        int lastAt = -1;
        for (int i = from; i < to && !differs; ++i) {
            const TriggerShape& r = ref.triggers[i];
            const int at = liveAt.value(r.name.toLower(), -1);
            if (at < 0) {
                differs = true;
                break;
            }
            const TriggerShape& l = live.triggers[at];
            // The live list is in each group's order: a trigger found before its predecessor runs before it.
            differs = l.table != r.table || l.timing != r.timing || l.event != r.event || l.body != r.body || at < lastAt;
            lastAt = at;
        }
        if (differs) {
            for (int i = from; i < to; ++i)
                if (!live.triggersKnown || liveAt.contains(ref.triggers[i].name.toLower()))
                    out.statements << QStringLiteral("DROP TRIGGER IF EXISTS ") + quoted(ref.triggers[i].name);
            for (int i = from; i < to; ++i) {
                const TriggerShape& r = ref.triggers[i];
                out.statements << r.text();
                // Made again only to keep the group's order: not counted.
                const int at = liveAt.value(r.name.toLower(), -1);
                const bool same = live.triggersKnown && at >= 0 && live.triggers[at].table == r.table &&
                                  live.triggers[at].timing == r.timing && live.triggers[at].event == r.event && live.triggers[at].body == r.body;
                if (!same) ++out.triggersMade;
            }
        }
        from = to;
    }
}

struct Baseline {
    QStringList preparation;
    Structure reference;
};

const Baseline& baselineOf(const Step& step) {
    // Parsed once per step text: the reference of a database of some five hundred tables.
    static QHash<QString, Baseline> cache;
    auto it = cache.find(step.checksum);
    if (it != cache.end()) return *it;
    static const QRegularExpression structure(QStringLiteral(R"(^\s*CREATE (TABLE|TRIGGER)\s)"));
    Baseline b;
    QStringList shapes;
    for (const QString& st : step.statements) {
        if (structure.match(st).hasMatch()) shapes << st;
        else if (!shapes.isEmpty()) throw SqlError(QStringLiteral("the baseline's statements before the structure come first: ") + st.left(200));
        else b.preparation << st;
    }
    b.reference = parseStructure(shapes);
    return *cache.insert(step.checksum, b);
}

} // namespace

BringForward bringForward(const Structure& live, const Step& baseline) {
    const Baseline& b = baselineOf(baseline);
    Structure cur = live;
    BringForward out;
    for (const QString& st : b.preparation) prepare(cur, st, out);
    for (const TableShape& ref : b.reference.tables) {
        const int i = cur.table(ref.name);
        if (i < 0) {
            out.statements << ref.text();
            out.tablesMade << ref.name;
        } else {
            compareTable(cur.tables[i], ref, out);
        }
    }
    compareTriggers(cur, b.reference, out);
    return out;
}

// ---- applying the steps ----

bool MigrateReport::changed() const {
    for (const QStringList& a : applied)
        if (!a.isEmpty()) return true;
    return false;
}

QString MigrateReport::line(const QHash<QString, QString>& databaseOf) const {
    QStringList parts;
    for (const QString& p : setupPurposes()) {
        const QStringList steps = applied.value(p);
        if (steps.isEmpty()) continue;
        const QString database = databaseOf.value(p);
        const auto b = brought.find(p);
        if (b == brought.end()) {
            parts << database + QStringLiteral(": ") + steps.join(QStringLiteral(", "));
            continue;
        }
        const QString what = b->summary();
        QString part = database +
                       (unversioned.contains(database) ? QStringLiteral(", made before the schema had versions: ") : QStringLiteral(": the baseline, ")) +
                       (what.isEmpty() ? QStringLiteral("nothing was missing") : what);
        if (steps.size() > 1) part += QStringLiteral(", then ") + steps.mid(1).join(QStringLiteral(", "));
        parts << part;
    }
    if (parts.isEmpty()) return QString();
    return QStringLiteral("Schema brought up to date: ") + parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

namespace {

QSet<QString> tablesOf(QSqlDatabase c, const QString& database) {
    QSqlQuery q(c);
    q.prepare(QStringLiteral("SELECT LOWER(TABLE_NAME) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"));
    q.addBindValue(database);
    if (!q.exec()) failed(q, QStringLiteral("information_schema.TABLES"));
    QSet<QString> out;
    while (q.next()) out.insert(q.value(0).toString());
    out.remove(kStepTable);
    return out;
}

// A database with tables and no step recorded, whose step table is missing or was made for the
// cluster's lock on those tables.
bool madeBeforeVersions(QSqlDatabase c, const QString& database, const std::optional<QVector<AppliedStep>>& applied) {
    if (applied && !applied->isEmpty()) return false;
    if (tablesOf(c, database).isEmpty()) return false;
    if (!applied) return true;
    QSqlQuery q(c);
    exec(q, QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE PASSO = -2").arg(quoted(database), quoted(kStepTable)));
    return q.next() && q.value(0).toInt() > 0;
}

// A database that records a step the list does not hold, or one from another file: refused
// before anything changes, by the set-up and by the script it prints alike.
void refuseRecorded(QSqlDatabase c, const QString& database, const QVector<Step>& steps) {
    const auto applied = appliedSteps(c, database);
    if (!applied) return;
    QStringList known;
    QHash<QString, QString> checksum;
    for (const Step& s : steps) {
        known << s.name;
        checksum.insert(s.name, s.checksum);
    }
    const VersionGap g = compareSteps(known, *applied, checksum);
    if (g.ahead())
        throw SqlError(QStringLiteral("%1 records step %2, which this version does not know: a newer version already brought it "
                                      "forward. Nothing was changed; run the newer version's tesron-setup.")
                           .arg(database, g.unknown));
    if (!g.altered.isEmpty())
        throw SqlError(QStringLiteral("%1 records step %2 from a file other than this version's (checksum %3, the file's %4): "
                                      "a released step was edited. Nothing was changed.")
                           .arg(database, g.altered, g.recordedChecksum, g.knownChecksum));
}

void refuseUnknown(QSqlDatabase c, const QHash<QString, QString>& databaseOf, const StepLists& steps) {
    for (const QString& p : setupPurposes())
        if (databaseOf.contains(p)) refuseRecorded(c, databaseOf.value(p), steps.value(p));
}

QString recordStatement(const QString& database, const Step& s) {
    return QStringLiteral("INSERT INTO `%1`.`%2` (PASSO, NOME, CHECKSUM, APLICADO_EM) VALUES (%3, '%4', '%5', NOW())")
        .arg(database, kStepTable)
        .arg(s.number)
        .arg(s.name, s.checksum);
}

} // namespace

QStringList clausesOf(const QString& text) {
    QStringList out;
    QString piece;
    int depth = 0;
    bool inQuote = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\'')) inQuote = !inQuote;
        if (!inQuote && c == QLatin1Char('(')) ++depth;
        if (!inQuote && c == QLatin1Char(')')) --depth;
        if (!inQuote && depth == 0 && c == QLatin1Char(',')) {
            out << piece.trimmed();
            piece.clear();
        } else {
            piece += c;
        }
    }
    out << piece.trimmed();
    return out;
}

QStringList counterResets(QSqlDatabase c, const QString& database, const QStringList& statements) {
    static const QRegularExpression insert(QStringLiteral(R"(^\s*(?:INSERT\s+(?:IGNORE\s+)?INTO|REPLACE\s+(?:INTO\s+)?)\s*)") + kName, kCi);
    QStringList tables;
    for (const QString& st : statements)
        if (const auto m = insert.match(st); m.hasMatch() && !tables.contains(m.captured(1).toLower())) tables << m.captured(1).toLower();
    if (tables.isEmpty()) return {};
    QSqlQuery q(c);
    q.prepare(QStringLiteral("SELECT DISTINCT TABLE_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND EXTRA LIKE '%auto_increment%'"));
    q.addBindValue(database);
    if (!q.exec()) failed(q, QStringLiteral("information_schema.COLUMNS"));
    QStringList out;
    while (q.next())
        if (tables.contains(q.value(0).toString().toLower()))
            out << QStringLiteral("ALTER TABLE %1.%2 AUTO_INCREMENT = 1").arg(quoted(database), quoted(q.value(0).toString()));
    out.sort();
    return out;
}

namespace {

// A column a pending step defines otherwise, and the rows a step before it sets on purpose
// (an UPDATE of that one column): those are mended, not cut.
struct PendingChange {
    ColumnChange change;
    ColumnType from, to;   // as the table keeps them: a text in its own set and collation, else the table's
    int statement = 0;     // the statement that makes it: one statement's changes are made at once
    QStringList mended;    // conditions
};

// What the server reads as DEFAULT where a set is named: the database's own.
QString setNamed(const QString& named, const QString& databaseCharset) {
    return named.compare(QLatin1String("DEFAULT"), Qt::CaseInsensitive) == 0 ? databaseCharset : named;
}

// The columns holding a site's values that the pending steps define otherwise: the baseline's
// from what it brings forward, a later step's from its ALTER TABLE clauses, each against the
// definition the steps before it leave. A text column's set and collation are its own or its
// table's, as the statements before it leave the table's; a CONVERT TO changes every text
// column of its table, those its statement defines too.
QVector<PendingChange> pendingChanges(const Structure& live, const QVector<Step>& pending, const TextDefaults& server,
                                      const QString& databaseCharset) {
    static const QRegularExpression update(QStringLiteral(R"(^\s*UPDATE\s+)") + kName + QStringLiteral(R"(\s+SET\s+)") + kName +
                                               QStringLiteral(R"(\s*=\s*([^,]+?)\s+WHERE\s+(.+)$)"),
                                           kCi | QRegularExpression::DotMatchesEverythingOption);
    // Every form of ALTER TABLE the steps' check lets through (db/StepChecks.cpp).
    static const QRegularExpression alter(QStringLiteral(R"(^\s*ALTER\s+(?:ONLINE\s+)?TABLE\s+(?:IF\s+EXISTS\s+)?)") + kName + QStringLiteral(R"(\s+(.*)$)"),
                                          kCi | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression modify(QStringLiteral(R"(^MODIFY\s+(?:COLUMN\s+)?(?:IF\s+EXISTS\s+)?)") + kName + QStringLiteral(R"(\s+(.*)$)"),
                                           kCi | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression change(QStringLiteral(R"(^CHANGE\s+(?:COLUMN\s+)?(?:IF\s+EXISTS\s+)?)") + kName + QStringLiteral(R"(\s+)") +
                                               kName + QStringLiteral(R"(\s+(.*)$)"),
                                           kCi | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression convert(
        QStringLiteral(R"(^CONVERT\s+TO\s+(?:CHARACTER\s+SET|CHARSET)\s+`?([A-Za-z0-9_]+)`?(?:\s+COLLATE\s+`?([A-Za-z0-9_]+)`?)?\s*$)"), kCi);
    // A table's options: its set and collation for the columns that name neither.
    static const QRegularExpression option(QStringLiteral(R"(^(?:ENGINE|DEFAULT|CHARACTER|CHARSET|COLLATE)\b)"), kCi);
    static const QRegularExpression optionSet(QStringLiteral(R"((?:^|\s)(?:DEFAULT\s+)?(?:CHARACTER\s+SET|CHARSET)\s*=?\s*`?([A-Za-z0-9_]+))"), kCi);
    static const QRegularExpression optionOrder(QStringLiteral(R"((?:^|\s)(?:DEFAULT\s+)?COLLATE\s*=?\s*`?([A-Za-z0-9_]+))"), kCi);
    struct Column {
        QString table, liveName;
        ColumnType type;
    };
    QHash<QString, Column> current;        // "table.column" in lower case, as the steps so far leave it
    QHash<QString, TextDefaults> tables;   // lower-case name -> its text columns' set and collation, likewise
    auto keyOf = [](const QString& table, const QString& column) { return (table + QLatin1Char('.') + column).toLower(); };
    for (const TableShape& t : live.tables) {
        const TextDefaults& text = *tables.insert(t.name, tableTextDefaults(server, t.options));
        for (int i = 0; i < t.columns.size(); ++i)
            current.insert(keyOf(t.name, t.columnNames[i]), {t.name, t.columnNames[i], inTable(parseColumnType(afterName(t.columns[i])), text)});
    }
    QHash<QString, QStringList> mended;   // "table.column" of the live database -> conditions
    auto mends = [&](const QString& st) {
        if (const auto m = update.match(st); m.hasMatch()) {
            const auto it = current.find(keyOf(m.captured(1), m.captured(2)));
            if (it != current.end()) mended[keyOf(it->table, it->liveName)] << m.captured(4).trimmed();
        }
    };
    QVector<PendingChange> out;
    int statement = 0;
    // `was`, when given: the type as the change reads it.
    auto note = [&](const QString& table, const QString& from, const QString& to, const QString& definition, const ColumnType& type,
                    const std::optional<ColumnType>& was = std::nullopt) {
        const auto it = current.find(keyOf(table, from));
        if (it == current.end()) return;   // made by a pending step: no site's value in it yet
        Column c = *it;
        out.push_back({{c.table, c.liveName, QString(), definition}, was.value_or(c.type), type, statement, mended.value(keyOf(c.table, c.liveName))});
        current.erase(it);
        c.type = type;
        current.insert(keyOf(table, to), c);
    };
    for (const Step& s : pending) {
        if (s.number == 1) {
            for (const QString& st : baselineOf(s).preparation) mends(st);
            // A table the baseline gives another collation it converts.
            const QHash<QString, TextDefaults> before = tables;
            for (const TableShape& ref : baselineOf(s).reference.tables)
                if (tables.contains(ref.name) && !optionValue(ref.options, QStringLiteral("COLLATE")).isEmpty())
                    tables.insert(ref.name, tableTextDefaults(server, ref.options));
            for (const ColumnChange& c : bringForward(live, s).changes)
                note(c.table, c.column, c.column, c.to, inTable(parseColumnType(c.to), tables.value(c.table.toLower(), server)),
                     inTable(parseColumnType(c.from), before.value(c.table.toLower(), server)));
            continue;
        }
        for (const QString& st : s.statements) {
            mends(st);
            const auto a = alter.match(st);
            if (!a.hasMatch()) continue;
            ++statement;
            const QString table = a.captured(1).toLower();
            const auto text = tables.find(table);
            if (text == tables.end()) continue;   // made by a pending step
            // The table's options first: a column the statement defines takes its new set.
            const QStringList clauses = clausesOf(a.captured(2));
            std::optional<std::pair<QString, QString>> convertTo;
            for (const QString& clause : clauses) {
                if (const auto m = convert.match(clause); m.hasMatch()) {
                    const QString set = setNamed(m.captured(1), databaseCharset);
                    const QString order = m.captured(2).compare(QLatin1String("DEFAULT"), Qt::CaseInsensitive) == 0 ? QString() : m.captured(2);
                    convertTo = {set, order};
                    *text = retabled(*text, set, order);
                } else if (option.match(clause).hasMatch()) {
                    *text = retabled(*text, setNamed(optionSet.match(clause).captured(1), databaseCharset), optionOrder.match(clause).captured(1));
                }
            }
            struct Defined {
                QString from, to, definition;
                ColumnType type;
            };
            QVector<Defined> defined;
            for (const QString& clause : clauses) {
                if (const auto m = modify.match(clause); m.hasMatch())
                    defined.push_back({m.captured(1), m.captured(1), m.captured(2).trimmed(), inTable(parseColumnType(m.captured(2)), *text)});
                else if (const auto m = change.match(clause); m.hasMatch())
                    defined.push_back({m.captured(1), m.captured(2), m.captured(3).trimmed(), inTable(parseColumnType(m.captured(3)), *text)});
            }
            if (convertTo) {
                // Whatever the statement names, every text column ends in the set it converts to.
                QSet<QString> named;
                for (Defined& d : defined) {
                    d.type = converted(d.type, convertTo->first, convertTo->second, server);
                    named.insert(d.from.toLower());
                }
                for (const Column& c : std::as_const(current))
                    if (c.table == table && holdsText(c.type) && !named.contains(c.liveName.toLower()))
                        defined.push_back({c.liveName, c.liveName, QString(), converted(c.type, convertTo->first, convertTo->second, server)});
            }
            for (const Defined& d : defined) note(table, d.from, d.to, d.definition, d.type);
        }
    }
    return out;
}

// The columns of a table's primary key, as its definition names them.
QStringList primaryKeyOf(const TableShape& t) {
    static const QRegularExpression name(QStringLiteral("`([^`]+)`"));
    QStringList out;
    for (int i = 0; i < t.keys.size(); ++i)
        if (t.keyNames[i] == QLatin1String("PRIMARY"))
            for (auto it = name.globalMatch(t.keys[i].mid(t.keys[i].indexOf(QLatin1Char('(')))); it.hasNext();) out << it.next().captured(1);
    return out;
}

// A unique key's columns, each with the characters it takes of it (0: all).
struct UniqueKey {
    QString name;
    QVector<std::pair<QString, int>> columns;
};
QVector<UniqueKey> uniqueKeysOf(const TableShape& t) {
    static const QRegularExpression part(QStringLiteral(R"(`([^`]+)`(?:\(([0-9]+)\))?)"));
    QVector<UniqueKey> out;
    for (int i = 0; i < t.keys.size(); ++i) {
        if (t.keyNames[i] != QLatin1String("PRIMARY") && !t.keys[i].startsWith(QLatin1String("UNIQUE KEY "))) continue;
        UniqueKey k{t.keyNames[i], {}};
        for (auto it = part.globalMatch(t.keys[i].mid(t.keys[i].indexOf(QLatin1Char('(')))); it.hasNext();) {
            const auto m = it.next();
            k.columns.push_back({m.captured(1), m.captured(2).toInt()});
        }
        out.push_back(k);
    }
    return out;
}

// A column's type as a refusal names it, with its character set where the other's differs,
// and its collation where only that differs and `collation` is asked.
QString described(const ColumnType& t, const ColumnType& other, bool collation = false) {
    if (!t.charset.isEmpty() && !other.charset.isEmpty() && t.charset != other.charset) return t.text + QStringLiteral(" character set ") + t.charset;
    if (collation && !t.collation.isEmpty() && !other.collation.isEmpty() && t.collation != other.collation)
        return t.text + QStringLiteral(" collate ") + t.collation;
    return t.text;
}

// A type whose values are bytes: read as they are, never as text in a character set.
bool holdsBytes(const ColumnType& t) {
    static const QStringList families{QStringLiteral("binary"),   QStringLiteral("varbinary"), QStringLiteral("tinyblob"), QStringLiteral("blob"),
                                      QStringLiteral("mediumblob"), QStringLiteral("longblob"), QStringLiteral("bit")};
    return families.contains(t.family);
}

bool holdsNumber(const ColumnType& t) {
    static const QStringList families{QStringLiteral("tinyint"), QStringLiteral("smallint"), QStringLiteral("mediumint"), QStringLiteral("int"),
                                      QStringLiteral("integer"), QStringLiteral("bigint"),   QStringLiteral("decimal"),   QStringLiteral("numeric"),
                                      QStringLiteral("float"),   QStringLiteral("double"),   QStringLiteral("year")};
    return families.contains(t.family);
}

// A column read for a refusal: as the server writes its value (a date as 2026-12-01 10:30:00, a
// decimal with its scale), bytes as they are.
QString readAsShown(const QString& column, const ColumnType& t) {
    return holdsBytes(t) ? column : QStringLiteral("CAST(%1 AS CHAR)").arg(column);
}

bool isControl(QChar c) { return c.category() == QChar::Other_Control; }

bool printable(const QByteArray& bytes, QString& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8(bytes);
    if (utf8.hasError()) return false;
    return std::none_of(text.begin(), text.end(), isControl);
}

// A character a statement's text writes after a backslash (\0, \n, ...), or none.
QChar escapeOf(QChar c) {
    switch (c.unicode()) {
    case 0: return QLatin1Char('0');
    case '\b': return QLatin1Char('b');
    case '\n': return QLatin1Char('n');
    case '\r': return QLatin1Char('r');
    case '\t': return QLatin1Char('t');
    case 0x1A: return QLatin1Char('Z');
    default: return QChar();
    }
}

// A text a refusal shows: the characters a terminal would not print as themselves (a NUL ends
// the printed line there) written as a statement's text writes them, any other as \xNN, a
// backslash then doubled so that the two are told apart. Unchanged when it holds none.
QString withoutControls(const QString& text) {
    if (std::none_of(text.begin(), text.end(), isControl)) return text;
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) out += QLatin1String("\\\\");
        else if (!escapeOf(c).isNull()) out += QLatin1Char('\\') + escapeOf(c);
        else if (isControl(c)) out += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else out += c;
    }
    return out;
}

QString hexShown(const QByteArray& bytes) {
    return QStringLiteral("0x") + QString::fromLatin1(bytes.left(20).toHex().toUpper()) + (bytes.size() > 20 ? QStringLiteral("...") : QString());
}

// A value as a refusal shows it: quoted, cut when long; bytes that are no text as a hex literal.
QString shown(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    QString text = v.toString();
    if (v.metaType().id() == QMetaType::QByteArray && !printable(v.toByteArray(), text)) return hexShown(v.toByteArray());
    QString out = withoutControls(text.left(40));
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + (text.size() > 40 ? QStringLiteral("...'") : QStringLiteral("'"));
}

// A key's value as a refusal names its row: as the server writes it, bytes that are no text as
// a hex literal.
QString keyShown(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    QString text = v.toString();
    if (v.metaType().id() == QMetaType::QByteArray && !printable(v.toByteArray(), text)) return hexShown(v.toByteArray());
    return withoutControls(text);
}

// The rows a refusal's statement names by their key, at most.
constexpr int kMendKeys = 100;

// A key's value, read by readAsShown, as a statement writes it.
QString sqlLiteral(const QVariant& v, const ColumnType& t) {
    if (v.isNull()) return QStringLiteral("NULL");
    if (holdsBytes(t)) return QStringLiteral("X'") + QString::fromLatin1(v.toByteArray().toHex().toUpper()) + QLatin1Char('\'');
    QString text = v.toString();
    if (holdsNumber(t)) return text;
    // A control character no escape writes: the text by its bytes, in the set it was read in.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return isControl(c) && escapeOf(c).isNull(); }))
        return QStringLiteral("_utf8mb4 X'") + QString::fromLatin1(text.toUtf8().toHex().toUpper()) + QLatin1Char('\'');
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\'')) out += QLatin1String("''");
        else if (!escapeOf(c).isNull()) out += QLatin1Char('\\') + escapeOf(c);
        else out += c;
    }
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// The rows `where` (from " FROM ... WHERE ...") names: how many, the longest value of `column`
// (of type `type`), and the first by their key, each with its value; read once for the refusal
// and its statement.
struct NamedRows {
    qint64 count = 0;
    qint64 longest = 0;     // characters
    QString list;
    QString table;          // the table's name, and its key's columns: none for a table without a key
    QStringList keyColumns;
    QStringList keys;       // the first kMendKeys + 1 rows' keys as a statement writes them
};
NamedRows namedRows(QSqlQuery& q, const TableShape* table, const QString& column, const ColumnType& type, const QString& where) {
    NamedRows out;
    exec(q, QStringLiteral("SELECT COUNT(*), MAX(CHAR_LENGTH(%1))").arg(column) + where);
    q.next();
    out.count = q.value(0).toLongLong();
    out.longest = q.value(1).toLongLong();
    if (out.count == 0) return out;
    if (table) {
        out.table = table->name;
        out.keyColumns = primaryKeyOf(*table);
    }
    QStringList key, keyRead;
    QVector<ColumnType> keyTypes;
    for (const QString& k : out.keyColumns) {
        key << quoted(k);
        const int c = indexOfName(table->columnNames, k);
        keyTypes << (c >= 0 ? parseColumnType(afterName(table->columns[c])) : ColumnType());
        keyRead << readAsShown(quoted(k), keyTypes.last());
    }
    QStringList named;
    exec(q, QStringLiteral("SELECT ") + readAsShown(column, type) + (key.isEmpty() ? QString() : QStringLiteral(", ") + keyRead.join(QStringLiteral(", "))) +
                where +
                (key.isEmpty() ? QStringLiteral(" LIMIT 5")
                               : QStringLiteral(" ORDER BY %1 LIMIT %2").arg(key.join(QStringLiteral(", "))).arg(kMendKeys + 1)));
    const QString keyNames = out.keyColumns.join(QLatin1Char(' '));
    while (q.next()) {
        QStringList shownKey, one;
        for (int i = 0; i < key.size(); ++i) {
            shownKey << keyShown(q.value(1 + i));
            one << sqlLiteral(q.value(1 + i), keyTypes[i]);
        }
        if (named.size() < 5)
            named << (keyNames.isEmpty() ? shown(q.value(0)) : QStringLiteral("%1 %2 holds %3").arg(keyNames, shownKey.join(QLatin1Char(' ')), shown(q.value(0))));
        if (!one.isEmpty()) out.keys << (one.size() == 1 ? one.first() : QStringLiteral("(%1)").arg(one.join(QStringLiteral(", "))));
    }
    if (out.count > named.size()) named << QStringLiteral("%1 more").arg(out.count - named.size());
    out.list = named.join(QStringLiteral(", "));
    return out;
}

// The statement that gives the rows named, by their key, a value the new definition `to`
// holds: NULL, or the VALUE the operator chooses. Empty for a table without a key; `every`
// false when it names only the first rows.
QString mendOf(const QString& database, const NamedRows& rows, const QString& column, const ColumnType& to, bool& every) {
    every = rows.keys.size() <= kMendKeys;
    if (rows.keyColumns.isEmpty()) return QString();
    const QStringList& keyColumns = rows.keyColumns;
    const QString keyList = keyColumns.size() == 1 ? keyColumns.first() : QStringLiteral("(%1)").arg(keyColumns.join(QStringLiteral(", ")));
    return QStringLiteral("UPDATE %1.%2 SET %3 = %4 WHERE %5 IN (%6)")
        .arg(database, rows.table, column, to.notNull ? QStringLiteral("VALUE") : QStringLiteral("NULL"), keyList,
             rows.keys.mid(0, kMendKeys).join(QStringLiteral(", ")));
}

// A unique key the changes of one statement would make compare otherwise, while rows it held
// apart would then hold one value of it: the server stops that statement.
void refuseKeyClashes(QSqlQuery& q, const QString& database, const TableShape& table, const QVector<const PendingChange*>& changes) {
    QHash<QString, const PendingChange*> changed;   // lower-case column -> its change
    for (const PendingChange* pc : changes) changed.insert(pc->change.column.toLower(), pc);
    for (const UniqueKey& k : uniqueKeysOf(table)) {
        QVector<KeyPart> parts;
        const PendingChange* first = nullptr;
        QStringList names;
        for (const auto& [column, prefix] : k.columns) {
            names << column;
            const PendingChange* pc = changed.value(column.toLower());
            if (!pc) {
                parts.push_back({quoted(column), {}, {}, prefix});
                continue;
            }
            parts.push_back({quoted(column), pc->from, pc->to, prefix});
            if (!first && comparesOtherwise({parts.last()})) first = pc;
        }
        if (!first) continue;
        const QString where = QStringLiteral(" FROM %1.%2 WHERE %3")
                                  .arg(quoted(database), quoted(table.name), keyClashCondition(quoted(database) + QLatin1Char('.') + quoted(table.name), parts));
        const NamedRows rows = namedRows(q, &table, quoted(first->change.column), first->from, where);
        if (rows.count == 0) continue;
        throw ValueRefusal(QStringLiteral("%1: the steps would make %2.%3 %4 (it is %5), and %6 rows would then hold one value of its unique "
                                      "key %7 (%8): %9. ")
                           .arg(database, table.name, first->change.column, described(first->to, first->from, true),
                                described(first->from, first->to, true))
                           .arg(rows.count)
                           .arg(k.name, names.join(QStringLiteral(", ")), rows.list) +
                       QStringLiteral("Nothing was changed."),
                       // Which of them keeps its value is the operator's to choose: no statement.
                       QString(), rows.count, true, false);
    }
}

// Before anything changes: a column the pending steps would narrow or retype while it holds
// values the new definition cannot hold unchanged stops the run, naming what holds them; so
// does a unique key they would make compare otherwise while rows it held apart would then
// hold one value of it.
void refuseCuts(QSqlDatabase c, const QString& database, const QVector<Step>& pending) {
    if (pending.isEmpty()) return;
    const Structure live = readStructure(c, database);
    if (live.tables.isEmpty()) return;
    QSqlQuery q(c);
    q.prepare(QStringLiteral("SELECT DEFAULT_CHARACTER_SET_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"));
    q.addBindValue(database);
    if (!q.exec()) failed(q, QStringLiteral("information_schema.SCHEMATA"));
    const QString databaseCharset = q.next() ? q.value(0).toString() : QString();
    const QVector<PendingChange> changes = pendingChanges(live, pending, serverTextDefaults(c), databaseCharset);
    for (const PendingChange& pc : changes) {
        const ColumnChange& ch = pc.change;
        const ColumnType &to = pc.to, &from = pc.from;
        const QString column = quoted(ch.column);
        QString misfit = misfitCondition(column, to, from);
        if (misfit.isEmpty()) continue;
        for (const QString& m : pc.mended) misfit = QStringLiteral("(%1) AND NOT (%2)").arg(misfit, m);
        const QString where = QStringLiteral(" FROM %1.%2 WHERE %3").arg(quoted(database), quoted(ch.table), misfit);
        const int t = live.table(ch.table);
        const NamedRows rows = namedRows(q, t >= 0 ? &live.tables[t] : nullptr, column, from, where);
        if (rows.count == 0) continue;
        bool every = true;
        const QString mend = mendOf(database, rows, ch.column, to, every);
        throw ValueRefusal(QStringLiteral("%1: the steps would make %2.%3 %4 (it is %5), and %6 %7 a value that does not fit unchanged "
                                      "(the longest is %8 characters long): %9. ")
                           .arg(database, ch.table, ch.column, described(to, from) + (to.notNull ? QStringLiteral(" not null") : QString()),
                                described(from, to))
                           .arg(rows.count)
                           .arg(rows.count == 1 ? QStringLiteral("row holds") : QStringLiteral("rows hold"))
                           .arg(rows.longest)
                           .arg(rows.list) +
                       QStringLiteral("Nothing was changed."),
                       mend, rows.count, every, to.notNull);
    }
    // One statement's changes at once, table by table.
    QMap<std::pair<int, QString>, QVector<const PendingChange*>> byStatement;
    for (const PendingChange& pc : changes) byStatement[{pc.statement, pc.change.table.toLower()}] << &pc;
    for (auto it = byStatement.begin(); it != byStatement.end(); ++it)
        if (const int t = live.table(it.key().second); t >= 0) refuseKeyClashes(q, database, live.tables[t], it.value());
}

// The step session on a connection for as long as it lives, then the session's own mode again.
struct StepSession {
    explicit StepSession(QSqlDatabase c) : q(c) {
        exec(q, QStringLiteral("SET @tesron_sql_mode = @@SESSION.sql_mode"));
        exec(q, stepSessionStatement());
    }
    ~StepSession() { q.exec(QStringLiteral("SET SESSION sql_mode = @tesron_sql_mode")); }
    QSqlQuery q;
};

// The steps of the list that a database does not record, in order.
QVector<Step> pendingOf(const QVector<Step>& steps, const std::optional<QVector<AppliedStep>>& applied) {
    QSet<QString> done;
    if (applied)
        for (const AppliedStep& a : *applied) done.insert(a.name);
    QVector<Step> out;
    for (const Step& s : steps)
        if (!done.contains(s.name)) out.push_back(s);
    return out;
}

// A step's statements as a run makes them, against the structure the database holds before it.
QStringList runStatements(QSqlDatabase c, const QString& database, const QVector<Step>& steps, const Step& s, BringForward* brought = nullptr) {
    if (s.number == 1) {
        BringForward b = bringForward(readStructure(c, database), s);
        if (brought) *brought = b;
        return b.statements;
    }
    if (makesTriggerAccount(s)) return triggerAccountStatements(steps, s);
    return s.statements;
}

QString checkQueryOf(QSqlDatabase c, const QString& database, const QVector<Step>& steps, const QVector<Step>& pending) {
    QVector<PendingStatements> list;
    for (const Step& s : pending) list.push_back({s.name, runStatements(c, database, steps, s), s.number == 1});
    return stepCheckQuery(database, steps, list);
}

} // namespace

QString pendingChecks(QSqlDatabase c, const QString& database, const QVector<Step>& steps) {
    return stepCheckScript(checkQueryOf(c, database, steps, pendingOf(steps, appliedSteps(c, database))));
}

MigrateReport migrate(QSqlDatabase admin, const QHash<QString, QString>& databaseOf, const StepLists& steps, const MigrateOptions& options) {
    refuseUnknown(admin, databaseOf, steps);
    // Made before the schema had versions: tables, and no step table yet (the caller's record
    // of what it was asked may make one).
    QSet<QString> unversioned;
    for (const QString& p : setupPurposes())
        if (databaseOf.contains(p)) {
            const auto applied = appliedSteps(admin, databaseOf.value(p));
            QVector<Step> weighed = pendingOf(steps.value(p), applied);
            // The caller's mends come first: the values as they leave them are weighed.
            Step mends;
            for (const MigrateOptions::RowMend& m : options.mends)
                if (m.purpose == p) mends.statements << m.statement;
            if (!weighed.isEmpty() && !mends.statements.isEmpty()) weighed.prepend(mends);
            refuseCuts(admin, databaseOf.value(p), weighed);
            refuseStepChecks(admin, checkQueryOf(admin, databaseOf.value(p), steps.value(p), pendingOf(steps.value(p), applied)));
            if (madeBeforeVersions(admin, databaseOf.value(p), applied)) unversioned.insert(databaseOf.value(p));
        }
    const StepSession session(admin);
    MigrateReport report;
    QSqlQuery q(admin);
    // Before the caller's record: a run stopped after it finds them made, with the caller's
    // options or without.
    for (const MigrateOptions::RowMend& m : options.mends) {
        if (!databaseOf.contains(m.purpose)) continue;
        exec(q, QStringLiteral("USE %1").arg(quoted(databaseOf.value(m.purpose))));
        if (q.exec(m.statement)) {
            if (q.numRowsAffected() > 0) report.said << m.said;
        } else if (const int code = serverCode(q.lastError()); code != 1146 && code != 1054) {
            failed(q, m.statement);   // no such table or column: no such row either
        }
    }
    if (options.beforeChanges) options.beforeChanges();
    for (const QString& p : setupPurposes()) {
        if (!databaseOf.contains(p)) continue;
        const QString database = databaseOf.value(p);
        const auto applied = appliedSteps(admin, database);
        const QVector<Step> pending = pendingOf(steps.value(p), applied);
        if (pending.isEmpty()) continue;
        const QSet<QString> before = tablesOf(admin, database);
        if (unversioned.contains(database)) report.unversioned << database;
        exec(q, stepTableStatement(database));
        exec(q, QStringLiteral("USE %1").arg(quoted(database)));
        QString last = applied && !applied->isEmpty() ? applied->last().name : QString();
        for (const Step& s : pending) {
            BringForward b;
            const QStringList statements = runStatements(admin, database, steps.value(p), s, &b);
            if (s.number == 1) report.brought.insert(p, b);
            const bool oneTransaction = std::all_of(statements.begin(), statements.end(), rowStatement);
            if (oneTransaction)
                for (const QString& st : counterResets(admin, database, statements)) exec(q, st);
            if (oneTransaction && !admin.transaction()) throw SqlError(serverWords(admin.lastError()));
            for (int i = 0; i < statements.size(); ++i) {
                QStringList run;
                if (options.inject && options.inject->purpose == p && options.inject->step == s.number && options.inject->before == i)
                    run << options.inject->statement;
                run << statements[i];
                for (const QString& st : run) {
                    if (q.exec(st)) continue;
                    const QSqlError e = q.lastError();
                    if (oneTransaction) admin.rollback();
                    throw SqlError(QStringLiteral("%1: step %2 failed at its statement %3 of %4: %5\n  [%6]\n%1 stays at %7; the next "
                                                  "run of tesron-setup takes the step up again.")
                                       .arg(database, s.name)
                                       .arg(i + 1)
                                       .arg(statements.size())
                                       .arg(serverWords(e), st.left(300),
                                            last.isEmpty() ? QStringLiteral("no step") : QStringLiteral("step ") + last),
                                   serverCode(e));
                }
            }
            if (!q.exec(recordStatement(database, s))) {
                const QSqlError e = q.lastError();
                if (oneTransaction) admin.rollback();
                throw SqlError(serverWords(e), serverCode(e));
            }
            if (oneTransaction && !admin.commit()) throw SqlError(serverWords(admin.lastError()));
            report.applied[p] << s.name;
            last = s.name;
        }
        QStringList made;
        for (const QString& t : tablesOf(admin, database))
            if (!before.contains(t)) made << t;
        made.sort();
        report.tablesMade.insert(p, made);
    }
    return report;
}

QString createDatabaseStatement(const QString& database) {
    return QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(quoted(database));
}

namespace {

// The pieces of a database's state, one text for the set-up's reading and the script's alike.
QString stepTableFound(const QString& database) {
    return QStringLiteral("EXISTS (SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = %1 AND TABLE_NAME = %2)")
        .arg(textLiteral(database), textLiteral(kStepTable));
}
QString stepsRecorded(const QString& database) {
    return QStringLiteral("SELECT CONCAT(COUNT(*), IF(COUNT(*) = 1, ' step', ' steps'), ' recorded', IF(COUNT(*) = 0, '', CONCAT(', the last ', "
                          "MAX(NOME), ' (list ', LEFT(SHA2(GROUP_CONCAT(PASSO, ' ', NOME, ' ', CHECKSUM ORDER BY PASSO SEPARATOR ','), 256), 12), ')'))) "
                          "FROM %1.%2 WHERE PASSO > 0")
        .arg(quoted(database), quoted(kStepTable));
}
QString tablesAndColumns(const QString& database) {
    const QString where = QStringLiteral("WHERE TABLE_SCHEMA = %1 AND TABLE_NAME <> %2").arg(textLiteral(database), textLiteral(kStepTable));
    return QStringLiteral("CONCAT((SELECT COUNT(*) FROM information_schema.TABLES %1), ' tables, ', "
                          "(SELECT COUNT(*) FROM information_schema.COLUMNS %1), ' columns')")
        .arg(where);
}
// A database without a step table records none: the cluster's lock may make the table first.
const char* kNoStepTable = "0 steps recorded";

} // namespace

QString recordedState(QSqlDatabase c, const QString& database) {
    QSqlQuery q(c);
    exec(q, QStringLiteral("SELECT ") + stepTableFound(database));
    const bool found = q.next() && q.value(0).toBool();
    QString out = QLatin1String(kNoStepTable);
    if (found) {
        exec(q, stepsRecorded(database));
        if (q.next()) out = q.value(0).toString();
    }
    exec(q, QStringLiteral("SELECT ") + tablesAndColumns(database));
    if (!q.next()) failed(q, QStringLiteral("information_schema.TABLES"));
    return out + QStringLiteral(", ") + q.value(0).toString();
}

QString recordedStateCheck(const QString& database, const QString& printed) {
    return QStringLiteral("DELIMITER $$\nBEGIN NOT ATOMIC\n  DECLARE found TEXT DEFAULT '%1';\n  DECLARE refusal TEXT;\n"
                          "  IF %2 THEN\n    EXECUTE IMMEDIATE %3;\n    SET found = @tesron_found;\n  END IF;\n"
                          "  SET found = CONCAT(found, ', ', %4);\n"
                          "  IF found <> %5 THEN\n"
                          "    SET refusal = CONCAT(%6, found, %7);\n"
                          "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = refusal;\n"
                          "  END IF;\nEND$$\nDELIMITER ;\n")
        .arg(QLatin1String(kNoStepTable), stepTableFound(database),
             textLiteral(QStringLiteral("SELECT (%1) INTO @tesron_found").arg(stepsRecorded(database))), tablesAndColumns(database), textLiteral(printed),
             textLiteral(QStringLiteral("%1 is no longer as it was when this script was printed (then %2; now ").arg(database, printed)),
             textLiteral(QStringLiteral("): the server moved on since, a set-up ran on it. Nothing was changed: print the steps again "
                                        "and run the new script.")));
}

QString pendingSteps(QSqlDatabase c, const QString& database, const QVector<Step>& steps) {
    refuseRecorded(c, database, steps);
    const auto applied = appliedSteps(c, database);
    QStringList known;
    for (const Step& s : steps) known << s.name;
    const QVector<Step> pending = pendingOf(steps, applied);
    if (pending.isEmpty()) return QStringLiteral("-- %1: up to date (%2).\n").arg(database, known.value(known.size() - 1));
    refuseCuts(c, database, pending);
    QSqlQuery q(c);
    runStatement(q, QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), {database});
    const bool exists = q.next() && q.value(0).toInt() > 0;
    QString out;
    if (!exists) out = QStringLiteral("-- %1: not on the server yet; this script makes it.\n%2;\n").arg(database, createDatabaseStatement(database));
    else if (madeBeforeVersions(c, database, applied)) out = QStringLiteral("-- %1, made before the schema had versions\n").arg(database);
    else out = QStringLiteral("-- %1\n").arg(database);
    // A value a statement would cut stops the script, on a server of any default.
    out += stepSessionStatement() + QStringLiteral(";\n");
    out += QStringLiteral("USE %1;\n").arg(quoted(database));
    out += stepTableStatement(database) + QStringLiteral(";\n");
    for (const Step& s : pending) {
        const QStringList statements = runStatements(c, database, steps, s);
        out += QStringLiteral("-- step %1\n").arg(s.name);
        // A step of rows is done whole or not at all, as the set-up does it.
        const bool oneTransaction = std::all_of(statements.begin(), statements.end(), rowStatement);
        if (oneTransaction) {
            for (const QString& st : counterResets(c, database, statements)) out += st + QStringLiteral(";\n");
            out += QStringLiteral("START TRANSACTION;\n");
        }
        for (const QString& st : statements) {
            // A statement holding semicolons of its own (a trigger's block) ends at another mark.
            if (st.contains(QLatin1Char(';'))) out += QStringLiteral("DELIMITER $$\n") + st + QStringLiteral("$$\nDELIMITER ;\n");
            else out += st + QStringLiteral(";\n");
        }
        out += recordStatement(database, s) + QStringLiteral(";\n");
        if (oneTransaction) out += QStringLiteral("COMMIT;\n");
    }
    return out;
}

void recordSteps(QSqlDatabase admin, const QString& database, const QVector<Step>& steps) {
    QSqlQuery q(admin);
    exec(q, stepTableStatement(database));
    for (const Step& s : steps) exec(q, QStringLiteral("REPLACE") + recordStatement(database, s).mid(6));
}

} // namespace db
