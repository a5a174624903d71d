#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace db {

// The purposes the default set-up keeps as separate databases on one server.
QStringList setupPurposes();            // VANTORIS, VANTORIS_DOC, PELUMA, VANTORIS_LOG
QString defaultDatabaseName(const QString& purpose);

// A script split into sections by "-- @database PURPOSE" lines, each a list of statements.
struct SqlScript {
    QHash<QString, QStringList> statements;   // purpose -> statements, in file order
};
// The statements as the server's client ends them: at a ';' outside a text ('...' or "...", with
// their backslash escapes and doubled quotes), a name (`...`) and a comment (-- , #, /* */). A
// "-- " comment is dropped; the others stay in their statement. A text, name or comment that
// never closes, or a DELIMITER line, is refused (SqlError) naming `source` and the statement.
SqlScript parseSqlScript(const QString& text, const QString& source = QString());
// A file, or a folder whose manifest.txt lists its files in load order; a run-time error when unreadable.
SqlScript loadSqlScript(const QString& path);
QStringList manifestFiles(const QString& folder);

// Runs each section on the database its purpose maps to, over an admin connection.
void applyScript(QSqlDatabase admin, const SqlScript& script, const QHash<QString, QString>& databaseOf);

// Writes one INI file per purpose in the settings folder layout; the password line scrambled.
void writeIniFiles(const QString& folder, const QString& server, const QString& user, const QString& password,
                   const QHash<QString, QString>& databaseOf, const QString& baseFolder = QString());

QString sourceFile(const QString& relative);   // a file of the source tree (schema, demo data)

} // namespace db
