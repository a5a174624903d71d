// Prepares a private server: creates the databases with the schema and demo data
// on first start, and writes the INI files when none exist.
#include "db/Connection.h"
#include "db/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString socket, user = QStringLiteral("tesron"), password = QStringLiteral("tesron");
    const QStringList a = app.arguments();
    for (int i = 1; i + 1 < a.size(); i += 2) {
        if (a[i] == QLatin1String("--socket")) socket = a[i + 1];
        else if (a[i] == QLatin1String("--user")) user = a[i + 1];
        else if (a[i] == QLatin1String("--password")) password = a[i + 1];
    }
    if (socket.isEmpty()) {
        std::fprintf(stderr, "usage: tesron-setup --socket PATH [--user U --password P]\n");
        return 2;
    }
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("setup"));
    admin.setHostName(QStringLiteral("localhost"));
    admin.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
    admin.setUserName(user);
    admin.setPassword(password);
    if (!admin.open()) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(admin.lastError().text()));
        return 1;
    }
    QHash<QString, QString> dbs;
    for (const QString& p : db::setupPurposes()) dbs.insert(p, db::defaultDatabaseName(p));
    QSqlQuery q(admin);
    q.exec(QStringLiteral("SHOW DATABASES LIKE 'vantoris18'"));
    const bool fresh = !q.next();
    try {
        if (fresh) {
            for (const QString& d : dbs)
                q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(d));
            db::applyScript(admin, db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema"))), dbs);
            db::applyScript(admin, db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo"))), dbs);
            std::printf("Databases created with the demo data.\n");
        }
        const QString folder = db::settingsFolder();
        if (!QFile::exists(db::iniFileFor(QStringLiteral("VANTORIS")))) {
            db::writeIniFiles(folder, socket, user, password, dbs);
            std::printf("Connection files written to %s\n", qPrintable(folder));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
