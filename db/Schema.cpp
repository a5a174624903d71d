/*
 * Splits SQL scripts into statements grouped by target section, runs them on an administrator's
 * connection, and writes the connection files that go with the databases. loadSqlScript() takes
 * one script or a folder with a manifest and passes each file through parseSqlScript().
 * applyScript() then looks up each section's database by name and runs its statements there. The
 * same section names key the default database names and the connection files. Problems with
 * scripts, files and the server are raised as SqlError.
 */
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

// Keep it in step with setupPurposes(): a name unknown here gives an empty string, not an error.
QString defaultDatabaseName(const QString& p) {
    if (p == QLatin1String("VANTORIS")) return QStringLiteral("vantoris18");
    if (p == QLatin1String("VANTORIS_DOC")) return QStringLiteral("vantoris18_doc");
    if (p == QLatin1String("PELUMA")) return QStringLiteral("peluma");
    if (p == QLatin1String("VANTORIS_LOG")) return QStringLiteral("vantoris18_log");
    return QString();
}

// Reads the text once, character by character. The open quote, the open comment and the unfinished
// statement carry over from line to line, so a text or a statement may span several lines; a ';'
// inside a quote or a comment ends nothing.
SqlScript parseSqlScript(const QString& text, const QString& source) {
    SqlScript s;
    QString section = QStringLiteral("VANTORIS");
    QString cur;
    int made = 0;            // statements ended so far, for a refusal to say which
    QChar quote;             // the quote of an open text or name: ', " or `
    bool inComment = false;  // inside /* ... */
    const QString where = source.isEmpty() ? QStringLiteral("a script") : source;
    // Files the finished statement under the section in force at that moment, so a section marker
    // belongs after the ';' of the statement before it. Blank remains, as between two ';' in a
    // row, are dropped and not counted.
    const auto end = [&] {
        if (!cur.trimmed().isEmpty()) {
            s.statements[section] << cur.trimmed();
            ++made;
        }
        cur.clear();
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Markers and skipped lines are recognised just when the line starts outside quotes and
        // comments. A text that happens to contain a line like "-- @database x" keeps it.
        const bool between = quote.isNull() && !inComment;
        if (between && line.startsWith(QLatin1String("-- @database "))) {
            // 13 is the length of the marker with its trailing space, so what remains is the
            // section's name.
            section = line.mid(13).trimmed();
            continue;
        }
        if (between && (line.trimmed().startsWith(QLatin1String("--")) || line.trimmed().isEmpty()) && cur.trimmed().isEmpty()) continue;
        // The client's own command, which no server reads: a statement here ends at its ';'.
        if (between && cur.trimmed().isEmpty() && line.trimmed().section(QLatin1Char(' '), 0, 0).compare(QLatin1String("DELIMITER"), Qt::CaseInsensitive) == 0)
            throw SqlError(QStringLiteral("%1, statement %2: a DELIMITER line, which the server does not read; a statement here ends at its ';' "
                                          "and holds none inside [%3]")
                               .arg(where)
                               .arg(made + 1)
                               .arg(line.trimmed().left(160)));
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            // Null at the end of a line, so a two-character mark must stand on one line to be
            // recognised.
            const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
            if (inComment) {
                cur += c;
                if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                    cur += line.at(++i);
                    inComment = false;
                }
                continue;
            }
            if (!quote.isNull()) {
                // A backslash escapes the next character in a text, never in a name; a quote
                // written twice is one.
                cur += c;
                // In 'it\'s' the inner quote is passed over and the text goes on. Between
                // backticks a backslash is an ordinary character, so the next backtick closes the
                // name.
                if (c == QLatin1Char('\\') && quote != QLatin1Char('`') && !next.isNull()) {
                    cur += line.at(++i);
                } else if (c == quote && next == quote) {
                    cur += line.at(++i);
                } else if (c == quote) {
                    quote = QChar();
                }
                continue;
            }
            if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
                quote = c;
                cur += c;
                continue;
            }
            if (c == QLatin1Char(';')) {
                // The ';' itself is left out of the statement.
                end();
                continue;
            }
            // "-- " to the end of the line is no part of the statement; "#" to the end of the
            // line and /* ... */ stay in it, for the server (and the check of the steps) to read.
            if (c == QLatin1Char('-') && next == QLatin1Char('-') &&
                (i + 2 >= line.size() || line.at(i + 2).isSpace() || line.at(i + 2).unicode() < 32)) break;
            if (c == QLatin1Char('#')) {
                // The rest of the line is copied unread, so a quote or ';' in the remark neither
                // opens a text nor ends the statement.
                cur += line.mid(i);
                break;
            }
            if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                cur += c;
                cur += line.at(++i);
                inComment = true;
                continue;
            }
            cur += c;
        }
        // The line break that split() removed is put back. Without it a "#" remark would swallow
        // the next line, and texts over several lines would change.
        cur += QLatin1Char('\n');
    }
    if (!quote.isNull() || inComment)
        throw SqlError(QStringLiteral("%1, statement %2: %3 that never closes, so that what follows it would be read as a part of it [%4]")
                           .arg(where)
                           .arg(made + 1)
                           .arg(inComment ? QStringLiteral("a comment opened with /*")
                                          : QStringLiteral("a %1 opened with %2").arg(quote == QLatin1Char('`') ? QStringLiteral("name") : QStringLiteral("text"), quote),
                                cur.simplified().left(160)));
    // The last statement may lack its ';'.
    end();
    return s;
}

static QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw SqlError(QStringLiteral("file not found: ") + path);
    return QString::fromUtf8(f.readAll());
}

// The manifest's line order is the order in which the files are loaded. Blank lines and those
// starting with '#' are passed over; the rest are paths relative to the folder.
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
    if (!QFileInfo(path).isDir()) return parseSqlScript(readText(path), path);
    SqlScript all;
    for (const QString& file : manifestFiles(path)) {
        // Each file is parsed by itself: it starts in the default section again, and an unclosed
        // quote is reported for its own file. Statements of the same section are joined in file
        // order.
        const SqlScript one = parseSqlScript(readText(file), file);
        for (auto it = one.statements.begin(); it != one.statements.end(); ++it) all.statements[it.key()] << it.value();
    }
    return all;
}

// Runs section by section, so statements of different sections do not keep the order they had
// between them in the script. The first failure throws, and nothing here undoes the statements
// already run.
void applyScript(QSqlDatabase admin, const SqlScript& script, const QHash<QString, QString>& databaseOf) {
    QSqlQuery q(admin);
    for (auto it = script.statements.begin(); it != script.statements.end(); ++it) {
        const QString dbName = databaseOf.value(it.key());
        // Found out when the section's turn comes, so earlier sections may have run by then.
        if (dbName.isEmpty()) throw SqlError(QStringLiteral("no database for the section ") + it.key());
        if (!q.exec(QStringLiteral("USE `%1`").arg(dbName))) throw SqlError(serverWords(q.lastError()));
        for (const QString& st : it.value())
            if (!q.exec(st)) throw SqlError(serverWords(q.lastError()) + QStringLiteral(" [") + st.left(200) + QLatin1Char(']'));
    }
}

// Writes one file per entry of `databaseOf`, taking just the file name from iniFileFor() and
// placing it in `folder`. A folder that already exists keeps its permissions.
void writeIniFiles(const QString& folder, const QString& server, const QString& user, const QString& password,
                   const QHash<QString, QString>& databaseOf, const QString& baseFolder) {
    // A folder made here is its owner's only, like the files in it.
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (auto it = databaseOf.begin(); it != databaseOf.end(); ++it) {
        const QString path = iniFileFor(it.key());
        const QString file = folder + QLatin1Char('/') + QFileInfo(path).fileName();
        // A fresh copy for each file, so that each round starts from the password as it was
        // passed.
        QString pw = password;
        const QString scrambled = EMBARALHAR_SENHA(pw);
        QString text;
        text += QStringLiteral("[CONEXAO]\n");
        text += QStringLiteral("Servidor = ") + server + QLatin1Char('\n');
        text += QStringLiteral("Banco = ") + it.value() + QLatin1Char('\n');
        text += QStringLiteral("usuario=") + user + QLatin1Char('\n');
        text += QStringLiteral("Senha = ") + scrambled + QLatin1Char('\n');
        // The last line is a bare path without a key: the base folder, or the files' own folder
        // when none is given.
        text += (baseFolder.isEmpty() ? folder : baseFolder) + QLatin1Char('\n');
        writeOwnerOnly(file, text.toLatin1());
    }
}

QString sourceFile(const QString& relative) {
    const QByteArray env = qgetenv("TESRON_SOURCE_DIR");
    // The environment variable, when set and not empty, takes precedence over the path built into
    // the program.
    const QString base = env.isEmpty() ? QStringLiteral(TESRON_SOURCE_DIR) : QString::fromLocal8Bit(env);
    return base + QLatin1Char('/') + relative;
}

} // namespace db
