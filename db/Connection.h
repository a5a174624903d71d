#pragma once
#include <QSqlDatabase>
#include <QString>

namespace db {

// Outcome of the last ABRIR_CONEXAO: -1 opened, 0 failed.
extern thread_local int CONEXAO_ABERTA;
// The last line read from the INI file by the last ABRIR_CONEXAO.
extern thread_local QString LINHA_INI;

// $KELBO_DIR, else $XDG_CONFIG_HOME/kelbo, else ~/.config/kelbo.
QString settingsFolder();
// The INI file a purpose reads, or an empty text for a purpose the program does not know.
QString iniFileFor(const QString& purpose);

// The server, user and password a connection file names, as ABRIR_CONEXAO reads them
// (the password unscrambled); false when the file cannot be read.
bool readConnectionFile(const QString& path, QString& server, QString& user, QString& password);

// Makes the connection of the purpose current. Never shows a message.
// The physical connection is kept and reused while the purpose resolves to the
// same server, database, user and password; the INI file is reread only when it changed.
void ABRIR_CONEXAO(const QString& purpose);
// The current connection; a run-time error when none was opened.
QSqlDatabase CONEXAO_BANCO();
// Closes and releases the current connection (the physical one stays pooled).
void FECHAR_CONEXAO();
bool hasCurrentConnection();

// The keyless reversible scramble of INI password lines. Trims its argument.
QString EMBARALHAR_SENHA(QString& text);

// "12,5" -> 12.5; reads the number the text starts with (blanks inside skipped), ignoring the rest
// ("12abc" -> 12, "abc" -> 0).
double CONVERTER_TEXTO_VALOR(const QString& text);

// Drops the pooled connections and the values kept from earlier calls.
void resetConnections();
// Statements issued on this thread since start (for benchmarks).
quint64 statementCount();
void countStatement();

} // namespace db
