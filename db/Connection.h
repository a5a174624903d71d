#pragma once
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace db {

namespace detail { struct Link; }

// Outcome of the last ABRIR_CONEXAO: -1 opened, 0 failed.
extern thread_local int CONEXAO_ABERTA;
// The last line read from the INI file by the last ABRIR_CONEXAO.
extern thread_local QString LINHA_INI;

// $KELBO_DIR, else $XDG_CONFIG_HOME/kelbo, else ~/.config/kelbo.
QString settingsFolder();
// The INI file a purpose reads, or an empty text for a purpose the program does not know.
QString iniFileFor(const QString& purpose);

// Where a connection file sends its connection. Its `Servidor` is a Unix socket's path, or a host
// name or address reached over TCP on the `Porta` line's port (the server's default, 3306, without
// one); "localhost" (or nothing) without a port is the client library's default socket. With a
// `Certificado` line (a PEM file: the server's own certificate, or the authority's that signed it)
// a TCP connection is encrypted, and the client library checks in the handshake, before the user
// and password are sent, that the server encrypts, that its certificate was signed by that file
// and that it is made out to the host connected to; without the line it is not encrypted.
struct ServerAddress {
    QString server;
    int port = 0;              // 0: none named
    QString certificate;       // empty: none named; as shown to the user
    QByteArray certificateFile;   // the line's bytes: the path opened
    bool badPort = false;      // the `Porta` line holds no port (1 to 65535)
    // Why the file's lines send the connection nowhere (a line refused, no server named): no
    // connection is opened to it. Empty when they name where it goes.
    QString refused;
    bool socket() const;
    // The host a TCP connection is opened to, which the certificate must name: 127.0.0.1 for
    // "localhost" with a port.
    QString host() const;
    // "127.0.0.2, PORTA 3306", "/run/mysqld/mysqld.sock": as the user is told it.
    QString shown() const;
};

// The server, user and password a connection file names, as ABRIR_CONEXAO reads them
// (the password unscrambled), and its database and address when asked; false when the file
// cannot be read.
bool readConnectionFile(const QString& path, QString& server, QString& user, QString& password, QString* database = nullptr,
                        ServerAddress* address = nullptr);

// Whether the address's server takes the user with the password, into `database` when one is
// named: a connection opened as the program opens its own, and closed. `why` holds the reason when not.
bool signsInAt(const ServerAddress& a, const QString& user, const QString& password, const QString& database, QString* why);

// Seconds a new connection waits for the server's answer before it counts as not answering.
int connectTimeout();

// The only way the client signs in: the one of every account the set-up makes. A server that asks
// for another (mysql_clear_password, dialog: the password in the clear) is refused before the
// password leaves this computer.
inline constexpr const char* kClientSignIn = "mysql_native_password";

// The largest certificate file a `Certificado` line may name: a server's certificate, or a chain
// of authorities, is some kilobytes.
inline constexpr qint64 kCertificateMaxBytes = 1024 * 1024;

// Why the last opening on this thread failed; cleared by the next that succeeds.
struct OpenFailure {
    enum class Reason {
        NoFile,              // the purpose's file is missing or cannot be read
        Incomplete,          // it names no user or no database
        BadPort,             // its port line holds no port
        BadLine,             // a line's value holds what names no server, or a character no connection carries
        Unreachable,         // nothing answered at that address
        NoAnswer,            // the server took the connection and did not answer in time
        HostNotAllowed,      // the server takes no connection from this computer
        EncryptionRequired,  // refused, and the server offers no encryption (it may require it)
        PlainRefused,        // refused unencrypted (no certificate line) by a server that offers encryption (it may require it)
        PasswordRefused,     // the server refused the user with that password
        CertificateUnreadable,   // the certificate line names no file that can be read (missing, a folder, a FIFO)
        CertificateRefused,  // the server's certificate failed the check: not signed by the file named, or made out to another host
        NotEncrypted,        // a certificate was named and the server offers no encryption
        UnsafeSignIn,        // the server asked for a sign-in other than kClientSignIn: the password was not sent
        Refused,             // any other refusal: the server's words say it
    };
    // For a bad line: what is wrong with it.
    enum class LineFault {
        NamesNoServer,   // the Servidor value holds a character no server's name or path has
        Nul,             // a NUL, which no connection carries
        Unread,          // it names a setting, but not as the program reads it (another case, a blank before it, a tab, a ":")
        Empty,           // it names a setting with no value
        NoServer,        // the file names no server, and no earlier file did
        WithoutServer,   // a Porta or Certificado line in a file that takes its server from an earlier file
        ByteOrderMark,   // the file begins with a UTF-8 byte-order mark
    };
    QString purpose, file, user;
    ServerAddress address;
    Reason reason = Reason::Refused;
    QString words;           // the server's or the client library's own words (for a bad port or line, the line's value)
    QString line;            // for a bad line: its name ("Servidor", "usuario", ...)
    LineFault fault = LineFault::NamesNoServer;
    int lineNumber = 0;      // for a bad line: its number in the file (1 for the first), 0 when it is no one line
    int waited = 0;          // for no answer: the seconds waited
};
const OpenFailure* lastOpenFailure();
// The failure in words, for an administrator's tool: what the file or the server said.
QString describe(const OpenFailure& f);

// Makes the connection of the purpose current. Never shows a message.
// The physical connection is kept and reused while the purpose resolves to the
// same server, database, user and password. The settings folder is the one named
// at the first call (or the first after resetConnections); an INI file is read at
// its first use and again only after the system told of a change in the folder
// (where it cannot be watched, when its size or time changed). A file that names
// no user or no database opens nothing.
// A pooled connection the server dropped is opened again, outside a transaction.
void ABRIR_CONEXAO(const QString& purpose);
// As ABRIR_CONEXAO, on a new physical connection (the pooled one is replaced):
// for writes that must not depend on a connection a failure may have left behind.
void openFresh(const QString& purpose);
// ABRIR_CONEXAO, and a run-time error when the connection could not be opened.
void openOrFail(const QString& purpose);

// The current connection; a run-time error when none was opened.
QSqlDatabase CONEXAO_BANCO();
// Closes and releases the current connection (the physical one stays pooled).
void FECHAR_CONEXAO();
bool hasCurrentConnection();
// The server a purpose's connection file names (an earlier file's when it names none).
QString serverOf(const QString& purpose);
// Where a purpose's connection file sends its connection (its server an earlier file's when it names none).
ServerAddress serverAddressOf(const QString& purpose);

// Makes the purpose's connection current and, when it ends, makes current again what
// was current before it. A purpose that cannot be opened is a run-time error and leaves
// no connection current.
class ConnectionScope {
public:
    explicit ConnectionScope(const QString& purpose);
    ~ConnectionScope();
    ConnectionScope(const ConnectionScope&) = delete;
    ConnectionScope& operator=(const ConnectionScope&) = delete;
private:
    void restore();
    struct Saved {
        detail::Link* link;
        QString purpose;
        quint64 generation;
    };
    std::optional<Saved> m_saved;
};

// The keyless reversible scramble of INI password lines. Trims its argument.
QString EMBARALHAR_SENHA(QString& text);

// "12,5" -> 12.5; reads the number the text starts with (blanks inside skipped), ignoring the rest
// ("12abc" -> 12, "abc" -> 0).
double CONVERTER_TEXTO_VALOR(const QString& text);

// Seconds a statement waits for the server before it fails (15 unless set); for
// connections opened afterwards. A statement that timed out is never sent again, and
// the server is not asked again for as long.
void setStatementTimeout(int seconds);
int statementTimeout();

// Drops the pooled connections and the values kept from earlier calls; the next call takes
// the settings folder from the environment again.
void resetConnections();
// Statements issued on this thread since start (for benchmarks).
quint64 statementCount();
void countStatement();
// Nanoseconds this thread waited on the server since start: statements prepared, carried out
// and their rows received, transactions begun and ended. What of a screen's time its book can
// change (for benchmarks).
qint64 statementNanos();
// Adds to statementNanos() the time from its making to the end of its scope: around a call that
// waits on the server.
class StatementClock {
public:
    StatementClock();
    ~StatementClock();
    StatementClock(const StatementClock&) = delete;
    StatementClock& operator=(const StatementClock&) = delete;
private:
    qint64 m_start;
};

} // namespace db
