#include "db/Schema.h"
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/SqlError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

QStringList setupPurposes() {
    return {QStringLiteral("VANTORIS"), QStringLiteral("VANTORIS_DOC"), QStringLiteral("PELUMA"), QStringLiteral("VANTORIS_LOG")};
}

QString defaultDatabaseName(const QString& p) {
    if (p == QLatin1String("VANTORIS")) return QStringLiteral("vantoris18");
    if (p == QLatin1String("VANTORIS_DOC")) return QStringLiteral("vantoris18_doc");
    if (p == QLatin1String("PELUMA")) return QStringLiteral("peluma");
    if (p == QLatin1String("VANTORIS_LOG")) return QStringLiteral("vantoris18_log");
    return QString();
}

SqlScript parseSqlScript(const QString& text) {
    SqlScript s;
    QString section = QStringLiteral("VANTORIS");
    QString cur;
    bool inQuote = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!inQuote && line.startsWith(QLatin1String("-- @database "))) {
            section = line.mid(13).trimmed();
            continue;
        }
        if (!inQuote && (line.trimmed().startsWith(QLatin1String("--")) || line.trimmed().isEmpty()) && cur.trimmed().isEmpty()) continue;
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (c == QLatin1Char('\\') && inQuote && i + 1 < line.size()) { cur += c; cur += line.at(++i); continue; }
            if (c == QLatin1Char('\'')) inQuote = !inQuote;
            if (c == QLatin1Char(';') && !inQuote) {
                if (!cur.trimmed().isEmpty()) s.statements[section] << cur.trimmed();
                cur.clear();
                continue;
            }
            if (!inQuote && c == QLatin1Char('-') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('-') &&
                (i + 2 >= line.size() || line.at(i + 2) == QLatin1Char(' '))) break;   // comment to end of line
            cur += c;
        }
        cur += QLatin1Char('\n');
    }
    if (!cur.trimmed().isEmpty()) s.statements[section] << cur.trimmed();
    return s;
}

static QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw SqlError(QStringLiteral("file not found: ") + path);
    return QString::fromUtf8(f.readAll());
}

QStringList manifestFiles(const QString& folder) {
    QStringList files;
    const QStringList lines = readText(folder + QStringLiteral("/manifest.txt")).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        files << folder + QLatin1Char('/') + line;
    }
    return files;
}

SqlScript loadSqlScript(const QString& path) {
    if (!QFileInfo(path).isDir()) return parseSqlScript(readText(path));
    SqlScript all;
    for (const QString& file : manifestFiles(path)) {
        const SqlScript one = parseSqlScript(readText(file));
        for (auto it = one.statements.begin(); it != one.statements.end(); ++it) all.statements[it.key()] << it.value();
    }
    return all;
}

void applyScript(QSqlDatabase admin, const SqlScript& script, const QHash<QString, QString>& databaseOf) {
    QSqlQuery q(admin);
    for (auto it = script.statements.begin(); it != script.statements.end(); ++it) {
        const QString dbName = databaseOf.value(it.key());
        if (dbName.isEmpty()) throw SqlError(QStringLiteral("no database for the section ") + it.key());
        if (!q.exec(QStringLiteral("USE `%1`").arg(dbName))) throw SqlError(serverWords(q.lastError()));
        for (const QString& st : it.value())
            if (!q.exec(st)) throw SqlError(serverWords(q.lastError()) + QStringLiteral(" [") + st.left(200) + QLatin1Char(']'));
    }
}

void writeIniFiles(const QString& folder, const QString& server, const QString& user, const QString& password,
                   const QHash<QString, QString>& databaseOf, const QString& baseFolder) {
    // A folder made here is its owner's only, like the files in it.
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (auto it = databaseOf.begin(); it != databaseOf.end(); ++it) {
        const QString path = iniFileFor(it.key());
        const QString file = folder + QLatin1Char('/') + QFileInfo(path).fileName();
        QString pw = password;
        const QString scrambled = EMBARALHAR_SENHA(pw);
        QString text;
        text += QStringLiteral("[CONEXAO]\n");
        text += QStringLiteral("Servidor = ") + server + QLatin1Char('\n');
        text += QStringLiteral("Banco = ") + it.value() + QLatin1Char('\n');
        text += QStringLiteral("usuario=") + user + QLatin1Char('\n');
        text += QStringLiteral("Senha = ") + scrambled + QLatin1Char('\n');
        text += (baseFolder.isEmpty() ? folder : baseFolder) + QLatin1Char('\n');
        writeOwnerOnly(file, text.toLatin1());
    }
}

QString sourceFile(const QString& relative) {
    const QByteArray env = qgetenv("TESRON_SOURCE_DIR");
    const QString base = env.isEmpty() ? QStringLiteral(TESRON_SOURCE_DIR) : QString::fromLocal8Bit(env);
    return base + QLatin1Char('/') + relative;
}

} // namespace db
