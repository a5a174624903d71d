// What a step needs before its first statement, weighed by the account that runs it: the rights
// its statements use, and no trigger of a name it makes that is not one of the program's. One
// query serves both roads: the set-up runs it, the printed script runs it at its head and stops.
#include "db/Migrations.h"
#include "db/SqlError.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

const QString kTriggerAccount = QStringLiteral("'tesron_gatilhos'@'localhost'");

namespace {

const auto kCi = QRegularExpression::CaseInsensitiveOption;
const auto kAll = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
const QString kName = QStringLiteral("`?([A-Za-z0-9_$]+)`?");

// A text as a statement writes it.
QString literal(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

// An account as the server writes it back ('user'@'host' -> user@host).
QString accountText(const QString& account) {
    static const QRegularExpression re(QStringLiteral(R"(^['`"]?([^'`"@]*)['`"]?@['`"]?([^'`"]*)['`"]?$)"));
    const auto m = re.match(account.trimmed());
    return m.hasMatch() ? m.captured(1) + QLatin1Char('@') + m.captured(2) : account;
}

const QRegularExpression& triggerForm() {
    static const QRegularExpression re(QStringLiteral(R"(^\s*CREATE\s+(?:OR\s+REPLACE\s+)?(?:DEFINER\s*=\s*(\S+)\s+)?TRIGGER\s+(?:IF\s+NOT\s+EXISTS\s+)?)") +
                                           kName +
                                           QStringLiteral(R"(\s+(BEFORE|AFTER)\s+(INSERT|UPDATE|DELETE)\s+ON\s+)") + kName +
                                           QStringLiteral(R"(\s+FOR\s+EACH\s+ROW\s+(?:(?:FOLLOWS|PRECEDES)\s+`?[A-Za-z0-9_$]+`?\s+)?(.*)$)"),
                                       kAll);
    return re;
}

// The account running the check, and its role, as the server's privilege tables name grantees.
const QString kGrantees = QStringLiteral(
    "(CONCAT('''', SUBSTRING_INDEX(CURRENT_USER(), '@', 1), '''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), ''''), "
    "CONCAT('''', CURRENT_ROLE(), ''''))");

// True where the account holds `right` on the database (on the table too, where one is named):
// granted on the server, on the database (a pattern that matches it) or on the table.
QString held(const QString& right, const QString& database, const QString& table) {
    const QString what = right == QLatin1String("GRANT OPTION") ? QStringLiteral("IS_GRANTABLE = 'YES'")
                                                                : QStringLiteral("PRIVILEGE_TYPE = %1").arg(literal(right));
    QString out = QStringLiteral("EXISTS (SELECT 1 FROM information_schema.USER_PRIVILEGES WHERE GRANTEE IN %1 AND %2)"
                                 " OR EXISTS (SELECT 1 FROM information_schema.SCHEMA_PRIVILEGES WHERE GRANTEE IN %1 AND %2 AND %3 LIKE TABLE_SCHEMA)")
                      .arg(kGrantees, what, literal(database));
    if (!table.isEmpty())
        out += QStringLiteral(" OR EXISTS (SELECT 1 FROM information_schema.TABLE_PRIVILEGES WHERE GRANTEE IN %1 AND %2 AND TABLE_SCHEMA = %3"
                              " AND TABLE_NAME = %4)")
                   .arg(kGrantees, what, literal(database), literal(table));
    return out;
}

struct Need {
    QString right;
    QString table;     // weighed on the table too: a trigger's
    QString definer;   // SET USER: the account a trigger runs as, when it is not the one running
};

// The rights a statement uses, read from its form.
QVector<Need> needsOf(const QString& statement) {
    const QString st = statement.simplified();
    static const QRegularExpression grant(QStringLiteral(R"(^GRANT\s+(.+?)\s+ON\s+)"), kCi);
    static const QRegularExpression view(QStringLiteral(R"(^CREATE\s+(?:OR\s+REPLACE\s+)?(?:\S+\s*=\s*\S+\s+)*VIEW\b)"), kCi);
    static const QRegularExpression routine(QStringLiteral(R"(^CREATE\s+(?:OR\s+REPLACE\s+)?(?:DEFINER\s*=\s*\S+\s+)?(?:PROCEDURE|FUNCTION)\b)"), kCi);
    static const QRegularExpression index(QStringLiteral(R"(^(?:CREATE\s+(?:OR\s+REPLACE\s+)?(?:UNIQUE\s+|FULLTEXT\s+|SPATIAL\s+)?|DROP\s+)INDEX\b)"), kCi);
    struct Form {
        const char* pattern;
        QStringList rights;
    };
    static const QVector<std::pair<QRegularExpression, QStringList>> forms = [] {
        const Form list[] = {
            {R"(^CREATE\s+(?:OR\s+REPLACE\s+)?(?:TEMPORARY\s+)?TABLE\b)", {QStringLiteral("CREATE")}},
            {R"(^(?:CREATE|ALTER|DROP)\s+USER\b)", {QStringLiteral("CREATE USER")}},
            {R"(^ALTER\s+TABLE\b)", {QStringLiteral("ALTER")}},
            {R"(^(?:DROP\s+TABLE|DROP\s+VIEW|TRUNCATE)\b)", {QStringLiteral("DROP")}},
            {R"(^DROP\s+TRIGGER\b)", {QStringLiteral("TRIGGER")}},
            {R"(^DROP\s+(?:PROCEDURE|FUNCTION)\b)", {QStringLiteral("ALTER ROUTINE")}},
            {R"(^RENAME\s+TABLE\b)", {QStringLiteral("ALTER"), QStringLiteral("DROP"), QStringLiteral("CREATE"), QStringLiteral("INSERT")}},
            {R"(^INSERT\b)", {QStringLiteral("INSERT")}},
            {R"(^REPLACE\b)", {QStringLiteral("INSERT"), QStringLiteral("DELETE")}},
            {R"(^UPDATE\b)", {QStringLiteral("UPDATE"), QStringLiteral("SELECT")}},
            {R"(^DELETE\b)", {QStringLiteral("DELETE"), QStringLiteral("SELECT")}},
        };
        QVector<std::pair<QRegularExpression, QStringList>> out;
        for (const Form& f : list) out.push_back({QRegularExpression(QLatin1String(f.pattern), kCi), f.rights});
        return out;
    }();
    QVector<Need> out;
    if (const auto m = triggerForm().match(st); m.hasMatch()) {
        out.push_back({QStringLiteral("TRIGGER"), m.captured(5), QString()});
        if (!m.captured(1).isEmpty()) out.push_back({QStringLiteral("SET USER"), QString(), accountText(m.captured(1))});
        return out;
    }
    if (const auto m = grant.match(st); m.hasMatch()) {
        out.push_back({QStringLiteral("GRANT OPTION"), QString(), QString()});
        for (const QString& r : m.captured(1).split(QLatin1Char(','))) out.push_back({r.trimmed().toUpper(), QString(), QString()});
        return out;
    }
    if (view.match(st).hasMatch()) return {{QStringLiteral("CREATE VIEW"), QString(), QString()}};
    if (routine.match(st).hasMatch()) return {{QStringLiteral("CREATE ROUTINE"), QString(), QString()}};
    if (index.match(st).hasMatch()) return {{QStringLiteral("INDEX"), QString(), QString()}};
    for (const auto& [re, rights] : forms)
        if (re.match(st).hasMatch()) {
            for (const QString& r : rights) out.push_back({r, QString(), QString()});
            if (re.pattern().startsWith(QLatin1String("^INSERT")) && st.contains(QLatin1String("ON DUPLICATE KEY UPDATE"), Qt::CaseInsensitive))
                out.push_back({QStringLiteral("UPDATE"), QString(), QString()});
            if (st.indexOf(QRegularExpression(QStringLiteral(R"(\bSELECT\b)"), kCi), 1) > 0) out.push_back({QStringLiteral("SELECT"), QString(), QString()});
            break;
        }
    return out;
}

struct Made {
    QString name, table, timing, event, body, definer;
};

std::optional<Made> triggerOf(const QString& statement) {
    const auto m = triggerForm().match(statement);
    if (!m.hasMatch()) return std::nullopt;
    return Made{m.captured(2), m.captured(5), m.captured(3).toUpper(), m.captured(4).toUpper(), m.captured(6).trimmed(),
                m.captured(1).isEmpty() ? QString() : accountText(m.captured(1))};
}

// A body as the check compares it: its white space folded, on both sides.
QString folded(const QString& column) { return QStringLiteral("REGEXP_REPLACE(TRIM(%1), '[[:space:]]+', ' ')").arg(column); }

} // namespace

QStringList triggerAccountStatements(const QVector<Step>& steps, const Step& step) {
    // The triggers the steps before it leave, each by its last making, in the order they were
    // made: made again in that order, each table's triggers fire in the order a fresh install has.
    QStringList order;
    QHash<QString, QString> last;   // lower-case name -> its statement
    static const QRegularExpression drop(QStringLiteral(R"(^\s*DROP\s+TRIGGER\s+(?:IF\s+EXISTS\s+)?)") + kName, kCi);
    static const QRegularExpression head(QStringLiteral(R"(^\s*CREATE\s+(?:OR\s+REPLACE\s+)?(?:DEFINER\s*=\s*\S+\s+)?TRIGGER\s+(?:IF\s+NOT\s+EXISTS\s+)?)"), kCi);
    for (const Step& s : steps) {
        if (s.number >= step.number) break;
        for (const QString& st : s.statements) {
            if (const auto m = drop.match(st); m.hasMatch()) {
                order.removeAll(m.captured(1).toLower());
                last.remove(m.captured(1).toLower());
            } else if (const auto t = triggerOf(st)) {
                const QString key = t->name.toLower();
                order.removeAll(key);
                order << key;
                last.insert(key, QString(st).replace(head, QStringLiteral("CREATE OR REPLACE DEFINER = %1 TRIGGER ").arg(kTriggerAccount)));
            }
        }
    }
    QStringList out = step.statements;
    for (const QString& key : order) out << last.value(key);
    return out;
}

bool makesTriggerAccount(const Step& s) {
    static const QRegularExpression re(QStringLiteral(R"(^\s*CREATE\s+USER\s+IF\s+NOT\s+EXISTS\s+)") + QRegularExpression::escape(kTriggerAccount), kCi);
    return std::any_of(s.statements.begin(), s.statements.end(), [](const QString& st) { return re.match(st).hasMatch(); });
}

QString stepCheckQuery(const QString& database, const QVector<Step>& steps, const QVector<PendingStatements>& pending) {
    if (pending.isEmpty()) return QString();
    // The rights, each once, with the first step that needs it; every step writes its record.
    QVector<std::pair<Need, QString>> needs;
    auto add = [&](const Need& n, const QString& step) {
        for (const auto& [have, _] : needs)
            if (have.right == n.right && have.table.compare(n.table, Qt::CaseInsensitive) == 0 && have.definer == n.definer) return;
        needs.push_back({n, step});
    };
    add({QStringLiteral("CREATE"), QString(), QString()}, pending.first().step);
    add({QStringLiteral("INSERT"), QString(), QString()}, pending.first().step);
    for (const PendingStatements& p : pending)
        for (const QString& st : p.statements)
            for (const Need& n : needsOf(st)) add(n, p.step);
    QStringList lacking;
    for (const auto& [n, step] : needs) {
        QString right = n.right, place = n.table.isEmpty() ? database : QStringLiteral("%1.%2").arg(database, n.table);
        QString condition = held(n.right, database, n.table);
        if (!n.definer.isEmpty()) {
            // Another account's triggers: SET USER, or SUPER as before it had a name.
            right = QStringLiteral("SET USER (or SUPER)");
            place = QStringLiteral("the server, to make triggers that run as ") + n.definer;
            condition = QStringLiteral("CURRENT_USER() = %1 OR %2 OR %3")
                            .arg(literal(n.definer), held(QStringLiteral("SET USER"), database, QString()), held(QStringLiteral("SUPER"), database, QString()));
        }
        lacking << QStringLiteral("SELECT %1 AS r, %2 AS place, %3 AS step FROM DUAL WHERE NOT (%4)").arg(literal(right), literal(place), literal(step), condition);
    }
    // Each right once, with the places it is needed on and the first step that needs it.
    const QString rights = QStringLiteral("(SELECT CONCAT(%1, ': the account ', CURRENT_USER(), ' lacks rights the steps need: ', "
                                          "GROUP_CONCAT(said ORDER BY first SEPARATOR '; '), '. Grant them (docs/operations.md names every right the "
                                          "set-up needs), then run again.') FROM (SELECT CONCAT(r, ' on ', GROUP_CONCAT(place ORDER BY step SEPARATOR ', '), "
                                          "' (from step ', MIN(step), ')') AS said, MIN(step) AS first FROM (%2) lacking GROUP BY r) rights HAVING COUNT(*) > 0)")
                               .arg(literal(database), lacking.join(QStringLiteral(" UNION ALL ")));
    // Each trigger a later step makes: one of that name must be a making of the program's.
    QHash<QString, QStringList> ours;   // lower-case name -> conditions a trigger of the program's meets
    QStringList names;
    for (const Step& s : steps)
        for (const QString& st : s.statements)
            if (const auto t = triggerOf(st))
                ours[t->name.toLower()] << QStringLiteral("(EVENT_OBJECT_TABLE = %1 AND ACTION_TIMING = %2 AND EVENT_MANIPULATION = %3 AND %4 = %5)")
                                               .arg(literal(t->table), literal(t->timing), literal(t->event), folded(QStringLiteral("ACTION_STATEMENT")),
                                                    literal(t->body.simplified()));
    QStringList clash;
    for (const PendingStatements& p : pending) {
        if (p.baseline) continue;   // the baseline weighs every trigger against its own
        for (const QString& st : p.statements)
            if (const auto t = triggerOf(st); t && !names.contains(t->name.toLower())) {
                names << t->name.toLower();
                clash << QStringLiteral("(TRIGGER_NAME = %1 AND NOT (%2))").arg(literal(t->name), ours.value(t->name.toLower()).join(QStringLiteral(" OR ")));
            }
    }
    QString triggers = QStringLiteral("NULL");
    if (!clash.isEmpty())
        triggers = QStringLiteral("(SELECT CONCAT(%1, ': a trigger that is not the program''s bears the name of one the steps make: ', "
                                  "GROUP_CONCAT(CONCAT(TRIGGER_NAME, ' on the table ', EVENT_OBJECT_TABLE, ' (', ACTION_TIMING, ' ', EVENT_MANIPULATION, ')') "
                                  "SEPARATOR ', '), '. Give it another name (its logic is the site''s: keep its text) or drop it, then run again.') "
                                  "FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = %2 AND (%3) HAVING COUNT(*) > 0)")
                       .arg(literal(database), literal(database), clash.join(QStringLiteral(" OR ")));
    return QStringLiteral("SELECT CONCAT(NULLIF(CONCAT_WS(' ', %1, %2), ''), ' Nothing was changed.')").arg(rights, triggers);
}

void refuseStepChecks(QSqlDatabase c, const QString& query) {
    if (query.isEmpty()) return;
    QSqlQuery q(c);
    if (!q.exec(query) || !q.next()) throw SqlError(q.lastError().text() + QStringLiteral(" [the steps' checks]"));
    if (!q.value(0).isNull()) throw SqlError(q.value(0).toString());
}

QString stepCheckScript(const QString& query) {
    if (query.isEmpty()) return QString();
    // The server takes a condition's text of 512 characters at most.
    return QStringLiteral("DELIMITER $$\nBEGIN NOT ATOMIC\n  DECLARE refusal TEXT;\n  SET refusal = (%1);\n"
                          "  IF refusal IS NOT NULL THEN\n"
                          "    SET refusal = IF(CHAR_LENGTH(refusal) > 512, CONCAT(LEFT(refusal, 509), '...'), refusal);\n"
                          "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = refusal;\n"
                          "  END IF;\nEND$$\nDELIMITER ;\n")
        .arg(query);
}

} // namespace db
