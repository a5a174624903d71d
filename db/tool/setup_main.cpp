// Prepares a private server: creates the databases with the schema and demo data on
// first start, gives the client's database user a password of this install's own and
// rights on the module's databases only, and writes the INI files when none exist.
// It signs in as the server's owner, by socket identity.
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/SqlError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

const QString kClient = QStringLiteral("tesron");
// Every install before this one gave its client user this password.
const QString kOldPassword = QStringLiteral("tesron");

// The connection files of this server for the client's user: the ones to keep in step.
QStringList ownIniFiles(const QString& socket) {
    QStringList own;
    for (const QString& p : db::setupPurposes()) {
        QString server, user, password;
        const QString path = db::iniFileFor(p);
        if (db::readConnectionFile(path, server, user, password) && server == socket && user == kClient) own << path;
    }
    return own;
}

// The table a CREATE TABLE or INSERT INTO statement names, in lower case (the server folds it).
QString tableOf(const QString& statement, const QRegularExpression& re) {
    const auto m = re.match(statement);
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char('`')).toLower() : QString();
}

// A data folder made by an older version lacks the tables and triggers added since: the
// tables are made with the schema's own fill of them (from rows already there) and their demo
// rows, the triggers are made. Returns how many tables.
int addMissingTables(QSqlDatabase admin, const QHash<QString, QString>& dbs) {
    static const QRegularExpression create(QStringLiteral(R"(^\s*CREATE TABLE\s+(?:IF NOT EXISTS\s+)?(`[^`]+`|[^\s(`]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression insert(QStringLiteral(R"(^\s*INSERT\s+(?:IGNORE\s+)?INTO\s+(`[^`]+`|[^\s(`]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression trigger(QStringLiteral(R"(^\s*CREATE TRIGGER\s+(`[^`]+`|[^\s(`]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const db::SqlScript schema = db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema")));
    const db::SqlScript demo = db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo")));
    db::SqlScript missing;
    int added = 0;
    auto present = [&](const QString& sql, const QString& database) {
        QSqlQuery q(admin);
        q.prepare(sql);
        q.addBindValue(database);
        if (!q.exec()) throw db::SqlError(q.lastError().text());
        QSet<QString> names;
        while (q.next()) names << q.value(0).toString();
        return names;
    };
    for (auto it = schema.statements.begin(); it != schema.statements.end(); ++it) {
        const QString database = dbs.value(it.key());
        const QSet<QString> tables =
            present(QStringLiteral("SELECT LOWER(TABLE_NAME) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"), database);
        const QSet<QString> triggers =
            present(QStringLiteral("SELECT LOWER(TRIGGER_NAME) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ?"), database);
        QSet<QString> made;
        for (const QString& st : it.value()) {
            const QString t = tableOf(st, create);
            const QString g = tableOf(st, trigger);
            bool wanted;
            if (!t.isEmpty()) {
                wanted = !tables.contains(t);
                if (wanted) {
                    made << t;
                    ++added;
                }
            } else if (!g.isEmpty()) {
                wanted = !triggers.contains(g);
            } else {
                wanted = made.contains(tableOf(st, insert));
            }
            if (wanted) missing.statements[it.key()] << st;
        }
        for (const QString& st : demo.statements.value(it.key()))
            if (made.contains(tableOf(st, insert))) missing.statements[it.key()] << st;
    }
    if (!missing.statements.isEmpty()) db::applyScript(admin, missing, dbs);
    return added;
}

bool signsIn(const QString& socket, const QString& password) {
    bool ok = false;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("setup-client"));
        d.setHostName(QStringLiteral("localhost"));
        d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
        d.setUserName(kClient);
        d.setPassword(password);
        ok = d.open();
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup-client"));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString socket;
    const QStringList a = app.arguments();
    for (int i = 1; i + 1 < a.size(); i += 2)
        if (a[i] == QLatin1String("--socket")) socket = a[i + 1];
    if (socket.isEmpty()) {
        std::fprintf(stderr, "usage: tesron-setup --socket PATH\n");
        return 2;
    }
    try {
        QSqlDatabase admin = db::openAdmin(QStringLiteral("setup"), socket);
        QHash<QString, QString> dbs;
        for (const QString& p : db::setupPurposes()) dbs.insert(p, db::defaultDatabaseName(p));
        QSqlQuery q(admin);
        q.exec(QStringLiteral("SHOW DATABASES LIKE 'vantoris18'"));
        if (!q.next()) {
            for (const QString& d : dbs)
                q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(d));
            db::applyScript(admin, db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema"))), dbs);
            db::applyScript(admin, db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo"))), dbs);
            std::printf("Databases created with the demo data.\n");
        } else if (const int added = addMissingTables(admin, dbs)) {
            std::printf("%d tables this version added were made, with their demo rows.\n", added);
        }

        const bool existed = db::userExists(admin, kClient);
        const QStringList before = existed ? db::grantsOf(admin, kClient) : QStringList();
        if (!existed) db::setUserPassword(admin, kClient, db::newPassword());
        db::grantClientRights(admin, kClient, dbs.values());
        bool changed = existed && db::grantsOf(admin, kClient) != before;

        const QString folder = db::settingsFolder();
        const bool noFiles = !QFile::exists(db::iniFileFor(QStringLiteral("VANTORIS")));
        const QStringList own = ownIniFiles(socket);
        QString kept;
        if (!own.isEmpty()) {
            QString server, user;
            db::readConnectionFile(own.first(), server, user, kept);
        }
        // A password the files do not hold, or the one every older install shared, is replaced.
        if (noFiles || (!own.isEmpty() && (!existed || kept == kOldPassword || !signsIn(socket, kept)))) {
            const QString password = db::newPassword();
            db::setUserPassword(admin, kClient, password);
            if (noFiles) {
                db::writeIniFiles(folder, socket, kClient, password, dbs);
                std::printf("Connection files written to %s\n", qPrintable(folder));
            } else {
                for (const QString& f : own) db::rewriteIniPassword(f, password);
                changed = changed || existed;
            }
        }
        if (changed)
            std::printf("The database user %s now has a password of this install's own and rights on the module's "
                        "databases only; the connection files in %s were updated.\n",
                        qPrintable(kClient), qPrintable(folder));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
