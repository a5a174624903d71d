/*
 * Tests the connection layer against a live database server: which INI file a purpose names, how
 * that file's lines become a server address, and what an open leaves behind. Most tests write an
 * INI file, call ABRIR_CONEXAO, then read the state that call sets: CONEXAO_ABERTA (-1 open, 0
 * not), LINHA_INI and lastOpenFailure. A statement then runs on the database opened last, so the
 * flag is checked before any query that needs it. Later tests cover bound values, nested
 * transactions and connections held per thread. The last two check number conversion and password
 * scrambling, and open no connection.
 */
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;

namespace db {
// A reason as its name, in a failure's message.
static void PrintTo(OpenFailure::Reason r, std::ostream* os) {
    using R = OpenFailure::Reason;
    // GoogleTest finds PrintTo by argument-dependent lookup, so the function has to stay in the
    // enum's own namespace; elsewhere a failed comparison would print raw bytes.
    static const std::pair<R, const char*> names[] = {
        {R::NoFile, "NoFile"}, {R::Incomplete, "Incomplete"}, {R::BadPort, "BadPort"}, {R::BadLine, "BadLine"},
        {R::Unreachable, "Unreachable"}, {R::NoAnswer, "NoAnswer"}, {R::HostNotAllowed, "HostNotAllowed"},
        {R::EncryptionRequired, "EncryptionRequired"}, {R::PlainRefused, "PlainRefused"}, {R::PasswordRefused, "PasswordRefused"},
        {R::CertificateUnreadable, "CertificateUnreadable"}, {R::CertificateRefused, "CertificateRefused"},
        {R::NotEncrypted, "NotEncrypted"}, {R::Refused, "Refused"},
    };
    // A reason missing from the table prints nothing, so a new one needs its entry here to show in
    // a message.
    for (const auto& [reason, name] : names)
        if (reason == r) *os << name;
}
} // namespace db

namespace {

// Writes a complete file whose separators differ on purpose (" = " and "="). The four values go in
// with one arg call, so a "%1" inside a value is not replaced in turn. The text ends up as
// Latin-1, which limits the values to that character set.
QByteArray iniFor(const QString& server, const QString& database, const QString& user, const QString& password) {
    // EMBARALHAR_SENHA trims the string it is given in place, so it needs a copy it can change.
    QString pw = password;
    return QStringLiteral("Servidor = %1\nBanco = %2\nusuario=%3\nSenha = %4\n/srv/base\n")
        .arg(server, database, user, db::EMBARALHAR_SENHA(pw)).toLatin1();
}

class ConnectionTest : public DbFixture {};

// Several purposes may share a file: IMPRESSAO and VANTORIS_IMPR both give VANTORIS18_IMPR.INI.
// Names match by exact case, so "vantoris" gives an empty path, as an unknown name does.
TEST_F(ConnectionTest, PurposesMapToTheirIniFiles) {
    // An empty file marks a purpose that must give no path at all.
    struct Case { const char* purpose; const char* file; };
    const Case cases[] = {
        {"VANTORIS", "VANTORIS18.INI"}, {"VANTORIS_LOG", "VANTORIS18_LOG.INI"}, {"IMPRESSAO", "VANTORIS18_IMPR.INI"},
        {"CEP", "VANTORIS18_CEP.INI"}, {"VANTORIS18_CEP", "VANTORIS18_CEP.INI"}, {"VANTORIS_DOC", "VANTORIS18_DOC.INI"},
        {"VANTORIS_IMPR", "VANTORIS18_IMPR.INI"}, {"PELUMA", "VANTORIS18_PELUMA.INI"},
        {"VANTORIS_PELUMA", "VANTORIS18_PELUMA.INI"}, {"VANTORIS_SPED", "VANTORIS18_SPED.INI"},
        {"VANTORIS_ZTR", "VANTORIS18_ZTR.INI"}, {"FINANCEIRO", "FINANCEIRO.INI"}, {"vantoris", ""}, {"OUTRO", ""},
    };
    for (const auto& c : cases) {
        const QString f = db::iniFileFor(QLatin1String(c.purpose));
        if (*c.file) EXPECT_EQ(f, iniFolder() + QLatin1Char('/') + QLatin1String(c.file)) << c.purpose;
        else EXPECT_TRUE(f.isEmpty()) << c.purpose;
    }
}

TEST_F(ConnectionTest, OpensEachPurposeOnItsOwnDatabase) {
    // The purposes are opened one after another without a reset, so each pass also checks that the
    // new database replaces the one before it as the target of scalar.
    for (const QString& p : {QStringLiteral("VANTORIS"), QStringLiteral("VANTORIS_DOC"), QStringLiteral("PELUMA"), QStringLiteral("VANTORIS_LOG")}) {
        db::ABRIR_CONEXAO(p);
        ASSERT_EQ(db::CONEXAO_ABERTA, -1) << p.toStdString();
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT DATABASE()")).toString(), dbName(p));
    }
    // LINHA_INI holds the last line of the file read last, here the one for VANTORIS_LOG, which is
    // expected to end with the INI folder.
    EXPECT_EQ(db::LINHA_INI, iniFolder());
}

// An open that fails tells it by the flag alone: no exception leaves ABRIR_CONEXAO, or the test
// would fail.
TEST_F(ConnectionTest, UnknownPurposeOrMissingFileFailsQuietly) {
    db::ABRIR_CONEXAO(QStringLiteral("vantoris"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    db::ABRIR_CONEXAO(QStringLiteral("FINANCEIRO"));   // no file written for it
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
}

TEST_F(ConnectionTest, ServerDownOrWrongPasswordFailsQuietly) {
    // Socket, database and user are the right ones, and iniFor scrambles the wrong password
    // properly, so the password alone can cause the refusal.
    writeIni(QStringLiteral("VANTORIS18.INI"), iniFor(TestDatabase::socket(), dbName(QStringLiteral("VANTORIS")), m_db->clientUser(), QStringLiteral("errada")));
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    writeIni(QStringLiteral("VANTORIS18.INI"), iniFor(QStringLiteral("/nonexistent/mysqld.sock"), QStringLiteral("x"), QStringLiteral("tesron"), QStringLiteral("tesron")));
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    // With nothing open, a query raises ui::RuntimeError rather than returning an empty value.
    EXPECT_THROW(db::scalar(QStringLiteral("SELECT 1")), ui::RuntimeError);
}

TEST_F(ConnectionTest, LineRulesKeysColumnsLastWinsAndKeptValues) {
    const QString sock = TestDatabase::socket();
    // A changeable copy, since scrambling trims its argument.
    QString pw = m_db->clientPassword();
    const QString scr = db::EMBARALHAR_SENHA(pw);
    // Lower-case key ignored, later lines win, trailing blanks removed, missing Banco kept from before.
    const QByteArray text = (QStringLiteral("senha = lixo\nServidor = /wrong\nServidor = ") + sock +
                             QStringLiteral("  \nusuario=ninguem\nusuario=") + m_db->clientUser() + QStringLiteral("  \nSenha = ") + scr +
                             QStringLiteral("\r\nBanco = ") + dbName(QStringLiteral("VANTORIS_LOG")) + QStringLiteral("\nULTIMA LINHA")).toLatin1();
    // The Banco line names the VANTORIS_LOG database in the file of VANTORIS: the database opened
    // must come from the file, not from the purpose. The "\r\n" after the password checks that a
    // carriage return does not become part of it.
    writeIni(QStringLiteral("VANTORIS18.INI"), text);
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT DATABASE()")).toString(), dbName(QStringLiteral("VANTORIS_LOG")));
    // The last line is kept whole even though it is no setting and has no line break after it.
    EXPECT_EQ(db::LINHA_INI, QStringLiteral("ULTIMA LINHA"));

    // Without a Banco line nothing is opened: the previous call's database belongs to another purpose.
    writeIni(QStringLiteral("VANTORIS18_DOC.INI"), (QStringLiteral("Servidor = ") + sock + QStringLiteral("\n")).toLatin1());
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    // The file was read to its end although nothing was opened, so LINHA_INI already belongs to
    // this call.
    EXPECT_EQ(db::LINHA_INI, QStringLiteral("Servidor = ") + sock);

    // Without a server or password line the values of the previous call are used.
    writeIni(QStringLiteral("VANTORIS18_DOC.INI"), (QStringLiteral("Banco = ") + dbName(QStringLiteral("VANTORIS_DOC")) + QStringLiteral("\nusuario=") + m_db->clientUser() + QStringLiteral("\n")).toLatin1());
    // The order of the steps matters here: the server comes from the failed call just above and
    // the password from the first file, so both must outlive a call that opened nothing.
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT DATABASE()")).toString(), dbName(QStringLiteral("VANTORIS_DOC")));
    EXPECT_EQ(db::LINHA_INI, QStringLiteral("usuario=") + m_db->clientUser());
}

// The port and certificate lines, read by their names and `=` (blanks around it or not); how each
// address is reached follows from them.
TEST_F(ConnectionTest, PortAndCertificateLinesNameHowTheServerIsReached) {
    // Each row gives a file's first lines and the address they must produce. A port of 0 means
    // that none was read, either because the line is absent or because its value is no port;
    // shown() then writes 3306. For example, "Porta = 70000" is above the largest port, 65535, so
    // it gives port 0, badPort true and "PORTA 3306".
    const struct {
        // The host is empty for a socket. "localhost" alone is a socket, but with a port line it
        // becomes a TCP address; a path stays a socket even with a port, which is read but not
        // shown.
        const char *lines, *certificate, *shown, *host;
        int port;
        bool badPort, socket;
        bool refused = false;   // a line names a setting not as it is read: the file reaches nothing
    } cases[] = {
        {"Servidor = 192.0.2.10\n", "", "192.0.2.10, PORTA 3306", "192.0.2.10", 0, false, false},
        {"Servidor = 192.0.2.10\nPorta = 3307\n", "", "192.0.2.10, PORTA 3307", "192.0.2.10", 3307, false, false},
        {"Servidor = 192.0.2.10\nPorta=3307\n", "", "192.0.2.10, PORTA 3307", "192.0.2.10", 3307, false, false},
        {"Servidor = 192.0.2.10\nPorta =3307\n", "", "192.0.2.10, PORTA 3307", "192.0.2.10", 3307, false, false},
        {"Servidor = 192.0.2.10\nPorta= 3307  \n", "", "192.0.2.10, PORTA 3307", "192.0.2.10", 3307, false, false},
        {"Servidor = 192.0.2.10\nPorta = 3307\nPorta = 3308  \n", "", "192.0.2.10, PORTA 3308", "192.0.2.10", 3308, false, false},
        {"Servidor = 192.0.2.10\nPorta = 33o6\n", "", "192.0.2.10, PORTA 3306", "192.0.2.10", 0, true, false},
        {"Servidor = 192.0.2.10\nPorta = 70000\n", "", "192.0.2.10, PORTA 3306", "192.0.2.10", 0, true, false},
        {"Servidor = 192.0.2.10\nPorta 3307\n", "", "192.0.2.10, PORTA 3306", "192.0.2.10", 0, false, false, true},   // no `=`: refused
        {"Servidor = 192.0.2.10\nporta = 3307\n", "", "192.0.2.10, PORTA 3306", "192.0.2.10", 0, false, false, true},   // another case: refused
        {"Servidor = 192.0.2.10\nPorta = +3307\n", "", "192.0.2.10, PORTA 3306", "192.0.2.10", 0, true, false},   // digits only
        {"Servidor = 192.0.2.10\nPortaria = 5\n", "", "192.0.2.10, PORTA 3306", "192.0.2.10", 0, false, false},   // another module's line
        {"Servidor = servidor.empresa\nCertificado = /etc/kelbo/ca.pem \n", "/etc/kelbo/ca.pem", "servidor.empresa, PORTA 3306", "servidor.empresa", 0,
         false, false},
        // A path written in UTF-8, as a shell writes it: its bytes are the path.
        {"Servidor = 192.0.2.10\nCertificado=/etc/kelbo/certifica\xc3\xa7\xc3\xa3o.pem\n", "/etc/kelbo/certifica\xc3\xa7\xc3\xa3o.pem",
         "192.0.2.10, PORTA 3306", "192.0.2.10", 0, false, false},
        {"Servidor = /run/mysqld/mysqld.sock\nPorta = 3307\n", "", "/run/mysqld/mysqld.sock", "", 3307, false, true},
        {"Servidor = localhost\n", "", "localhost", "", 0, false, true},
        // Over TCP to this computer: the certificate is checked for 127.0.0.1.
        {"Servidor = localhost\nPorta = 3307\n", "", "localhost, PORTA 3307", "127.0.0.1", 3307, false, false},
    };
    for (const auto& c : cases) {
        writeIni(QStringLiteral("VANTORIS18.INI"), QByteArray(c.lines) + "usuario=tesron\n/base\n");
        QString server, user, password;
        db::ServerAddress a;
        // Reading succeeds even for a bad port or a refused line: those faults are reported in the
        // address, so the caller has to look at badPort and refused as well as the result.
        ASSERT_TRUE(db::readConnectionFile(db::iniFileFor(QStringLiteral("VANTORIS")), server, user, password, nullptr, &a)) << c.lines;
        EXPECT_EQ(a.port, c.port) << c.lines;
        EXPECT_EQ(a.badPort, c.badPort) << c.lines;
        EXPECT_EQ(!a.refused.isEmpty(), c.refused) << c.lines << a.refused.toStdString();
        EXPECT_EQ(a.socket(), c.socket) << c.lines;
        // The same path is kept twice, as text decoded from UTF-8 and as the raw bytes of the
        // file. In the accented row the two letters are two characters in the first and four bytes
        // in the second.
        EXPECT_EQ(a.certificate, QString::fromUtf8(c.certificate)) << c.lines;
        EXPECT_EQ(a.certificateFile, QByteArray(c.certificate)) << c.lines;
        EXPECT_EQ(a.shown(), QLatin1String(c.shown)) << c.lines;
        EXPECT_EQ(a.host(), QLatin1String(c.host)) << c.lines;
        EXPECT_EQ(user, QStringLiteral("tesron")) << c.lines;
    }
}

// A value no server's address holds opens nothing, and never another server: no value of a file
// becomes an option of the connection. The test's server is what the injected option names.
TEST_F(ConnectionTest, AServerLineThatNamesNoServerOrAnotherOneOpensNothing) {
    const QString sock = TestDatabase::socket();
    QString pw = m_db->clientPassword();
    using R = db::OpenFailure::Reason;
    // The first server starts with a slash and is taken whole as a socket path, which does not
    // exist: Unreachable, with no line to blame. The next three hold a semicolon, a blank or a tab
    // in what should be a host name, and are refused as a line.
    const struct {
        QString server;
        // Bytes rather than a string, joined with an explicit length of 2, because a plain C
        // string would end at the NUL and the case would test nothing.
        QByteArray user;
        R reason;
        const char* line;
    } cases[] = {
        {QStringLiteral("/nonexistent/x.sock;UNIX_SOCKET=") + sock, m_db->clientUser().toLatin1(), R::Unreachable, ""},
        {QStringLiteral("x;UNIX_SOCKET=") + sock, m_db->clientUser().toLatin1(), R::BadLine, "Servidor"},
        {QStringLiteral("localhost UNIX_SOCKET=") + sock, m_db->clientUser().toLatin1(), R::BadLine, "Servidor"},
        {QStringLiteral("127.0.0.1\tx"), m_db->clientUser().toLatin1(), R::BadLine, "Servidor"},
        // A NUL would end the user the library reads before the one the file holds.
        {sock, m_db->clientUser().toLatin1() + QByteArray("\0x", 2), R::BadLine, "usuario"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server.toStdString());
        // Database, user and password are the real ones in the server cases, so if the UNIX_SOCKET
        // part were obeyed the open would succeed and the flag would be -1.
        writeIni(QStringLiteral("VANTORIS18.INI"), "Servidor = " + c.server.toLatin1() + "\nBanco = " + dbName(QStringLiteral("VANTORIS")).toLatin1() +
                                                       "\nusuario=" + c.user + "\nSenha = " + db::EMBARALHAR_SENHA(pw).toLatin1() + "\n/base\n");
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        EXPECT_EQ(db::CONEXAO_ABERTA, 0);
        EXPECT_FALSE(db::hasCurrentConnection());
        ASSERT_NE(db::lastOpenFailure(), nullptr);
        EXPECT_EQ(db::lastOpenFailure()->reason, c.reason) << db::lastOpenFailure()->words.toStdString();
        EXPECT_EQ(db::lastOpenFailure()->line, QLatin1String(c.line));
        // The failure quotes the server value as the file holds it, the tab included. The user's
        // case is left out, since its words are about another line.
        if (c.reason == R::BadLine && QLatin1String(c.line) == QLatin1String("Servidor")) EXPECT_EQ(db::lastOpenFailure()->words, c.server);
    }
}

// A certificate line that names no file the client can read as one (missing, a folder, a FIFO, a
// device) is refused at once: nothing is asked of the server, and a FIFO never holds the start.
TEST_F(ConnectionTest, ACertificateThatIsNoReadableFileIsRefusedBeforeTheServerIsAsked) {
    // Where the file sends the connection: a port that takes connections and is never asked.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The port stays 0, so the system picks a free one at bind; getsockname below reads back
    // which.
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof at;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    // From here the system completes connections by itself and queues them, so a client that
    // reaches this port leaves a trace without anyone accepting it.
    ASSERT_EQ(::listen(listener, 8), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &n), 0);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("servidor.pem"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The words are a part of the message that tells this cause from the others, as all five share
    // one reason.
    const struct {
        QString path;
        const char* words;
    } cases[] = {
        {fifo, "FIFO"},
        {dir.path(), "folder"},
        {dir.filePath(QStringLiteral("nenhum.pem")), "No such file"},
        {QStringLiteral("/dev/null"), "not a regular file"},
        // Hundreds of megabytes would hold the start while the library read them: refused by its size.
        {dir.filePath(QStringLiteral("enorme.pem")), "more than a certificate file holds"},
    };
    {
        // The inner block closes the file before any case opens it. Its size is 200 * 1024 * 1024
        // = 209,715,200 bytes.
        QFile big(dir.filePath(QStringLiteral("enorme.pem")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(200LL * 1024 * 1024));   // sparse: no disk taken
    }
    // A start held by the FIFO is let go after a while, so the test fails instead of hanging.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread release([&] {
        std::unique_lock lock(m);
        // The predicate is checked before waiting and after each wake-up, so neither an early
        // notification nor a spurious one misleads the thread. It returns true once done is set,
        // and false when the ten seconds, counted once for the whole loop, run out.
        if (cv.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) return;
        // On Linux, opening a FIFO for reading and writing does not block. It provides the writer
        // that a blocked reader waits for, and closing it then gives that reader an end of file.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    });
    QString pw = m_db->clientPassword();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The port is put in first, as %1; the second call fills the lowest markers left, %2 to
        // %4, in order. The port is stored in network byte order, hence ntohs.
        writeIni(QStringLiteral("VANTORIS18.INI"),
                 (QStringLiteral("Servidor = 127.0.0.1\nPorta = %1\nCertificado = %2\nBanco = x\nusuario=%3\nSenha = %4\n/base\n")
                      .arg(ntohs(at.sin_port))
                      .arg(c.path, m_db->clientUser(), db::EMBARALHAR_SENHA(pw)))
                     .toUtf8());
        QElapsedTimer t;
        t.start();
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        // A start held by the FIFO would last until the ten-second release, far beyond this
        // one-second limit, so the two cannot be confused.
        EXPECT_LT(t.elapsed(), 1000) << "the certificate's file held the start";
        EXPECT_EQ(db::CONEXAO_ABERTA, 0);
        ASSERT_NE(db::lastOpenFailure(), nullptr);
        EXPECT_EQ(db::lastOpenFailure()->reason, db::OpenFailure::Reason::CertificateUnreadable);
        EXPECT_TRUE(db::lastOpenFailure()->words.contains(QLatin1String(c.words))) << db::lastOpenFailure()->words.toStdString();
        EXPECT_EQ(db::lastOpenFailure()->address.certificate, c.path);
        // The listener is non-blocking: with no connection queued, accept4 returns -1 at once. A
        // descriptor here would mean that the client had connected.
        const int asked = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        EXPECT_LT(asked, 0) << "the server was asked before the certificate's file was read";
        if (asked >= 0) ::close(asked);
    }
    {
        // Set under the lock, so the change cannot fall between the thread's check of done and its
        // sleep, where the notification would be lost.
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_all();
    release.join();
    ::close(listener);
}

// A socket's file opens as before, unencrypted, its certificate line ignored; a port line that holds
// no port opens nothing and says why.
TEST_F(ConnectionTest, ASocketsFileOpensAsBeforeAndABadPortOpensNothing) {
    QString pw = m_db->clientPassword();
    const QByteArray file = iniFor(TestDatabase::socket(), dbName(QStringLiteral("VANTORIS")), m_db->clientUser(), pw);
    // The certificate's path names no file to read. Over TCP that stops the open, as the test
    // above shows; through a socket it must not matter.
    writeIni(QStringLiteral("VANTORIS18.INI"), "Certificado = /nada/ca.pem\n" + file);
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    // The server reports an empty cipher for a session that is not encrypted.
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME = 'Ssl_cipher'")).toString(),
              QString());
    EXPECT_EQ(db::lastOpenFailure(), nullptr);

    // The same socket file opened a moment ago and needs no port, yet a port line without a number
    // still stops it. The failure must quote the value as written and name the file it came from.
    writeIni(QStringLiteral("VANTORIS18.INI"), "Porta = tres\n" + file);
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    ASSERT_NE(db::lastOpenFailure(), nullptr);
    EXPECT_EQ(db::lastOpenFailure()->reason, db::OpenFailure::Reason::BadPort);
    EXPECT_EQ(db::lastOpenFailure()->words, QStringLiteral("tres"));
    EXPECT_EQ(db::lastOpenFailure()->file, db::iniFileFor(QStringLiteral("VANTORIS")));
}

TEST_F(ConnectionTest, ServerValueStartsAtItsFixedColumn) {
    // The separator fills characters 9 to 11 ("  =", "=  "): the value is read from character 12 on,
    // as the product's other modules read it. Anything else there would cut the value meant
    // ("Servidor=XY/path" read from character 12 is the path; "Servidor=192.168.1.5" another address): refused.
    QString pw = m_db->clientPassword();
    const QString rest = QStringLiteral("\nBanco = ") + dbName(QStringLiteral("VANTORIS")) + QStringLiteral("\nusuario=") + m_db->clientUser() +
                         QStringLiteral("\nSenha = ") + db::EMBARALHAR_SENHA(pw) + QStringLiteral("\n");
    // "Servidor" takes characters 1 to 8 and both separators take three, so the socket's path
    // starts at character 12 either way.
    for (const char* separator : {"  =", "=  "}) {
        writeIni(QStringLiteral("VANTORIS18.INI"), (QStringLiteral("Servidor") + QLatin1String(separator) + TestDatabase::socket() + rest).toLatin1());
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        EXPECT_EQ(db::CONEXAO_ABERTA, -1) << separator;
    }
    writeIni(QStringLiteral("VANTORIS18.INI"), (QStringLiteral("Servidor=XY") + TestDatabase::socket() + rest).toLatin1());
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    ASSERT_NE(db::lastOpenFailure(), nullptr);
    EXPECT_EQ(db::lastOpenFailure()->reason, db::OpenFailure::Reason::BadLine);
    // Compared as integers, so a failed check prints two readable numbers.
    EXPECT_EQ(int(db::lastOpenFailure()->fault), int(db::OpenFailure::LineFault::Unread));
    // Lines are counted from 1, and Servidor is the first of this file.
    EXPECT_EQ(db::lastOpenFailure()->lineNumber, 1);
}

// The file is read at each open: the same purpose moves to another database once its file is
// rewritten, and opens nothing once the file is gone, although the server still answers.
TEST_F(ConnectionTest, ChangedIniFileIsReread) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    writeIni(QStringLiteral("VANTORIS18.INI"), iniFor(TestDatabase::socket(), dbName(QStringLiteral("PELUMA")), m_db->clientUser(), m_db->clientPassword()) + "outra\n");
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT DATABASE()")).toString(), dbName(QStringLiteral("PELUMA")));
    QFile::remove(iniFolder() + QStringLiteral("/VANTORIS18.INI"));
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
}

TEST_F(ConnectionTest, FailedStatementRaisesAndValuesAreBound) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_THROW(db::Execute(QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE")), db::SqlError);
    // A quote, a backslash, both LIKE wildcards, double quotes and characters outside Latin-1
    // would break or change a statement built by joining text. They take 18 characters, so
    // left(120) keeps all of them and the first 102 of the z's.
    const QString nasty = QStringLiteral("O'Brien\\ %_ \"x\" 名前") + QString(300, QLatin1Char('z'));
    db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES (?)"), {nasty.left(120)});
    // The value is bound in the WHERE too, so the row is found only if both statements carried it
    // unchanged.
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE NOME = ?"), {nasty.left(120)}).toString(), nasty.left(120));
}

TEST_F(ConnectionTest, TransactionCommitsTogetherOrNotAtAll) {
    {
        db::Transaction tx;
        db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES ('A')"));
        {
            // The commit of an inner step makes nothing permanent: the outer one decides for both
            // rows, and leaving it without a commit takes B away along with A.
            db::Transaction inner;
            db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES ('B')"));
            inner.commit();
        }
        // no commit: both go
    }
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("SIS_SRS_USUARIO")), 0);
    {
        db::Transaction tx;
        db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES ('A')"));
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));   // reopening inside the step keeps it
        db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES ('B')"));
        tx.commit();
    }
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("SIS_SRS_USUARIO")), 2);
    {
        db::Transaction tx;
        db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES ('C')"));
        // Ends the step while tx still exists, so its destructor later runs with no transaction
        // left to undo. The count stays at the 2 rows committed by the block above.
        db::rollbackAll();
    }
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("SIS_SRS_USUARIO")), 2);
}

TEST_F(ConnectionTest, NewRowReturnsItsOwnKeyUnderConcurrentInserts) {
    std::vector<qint64> a, b;
    const QByteArray dir = qgetenv("KELBO_DIR");
    // Runs in each thread with a list of its own, so the lists need no lock. The open is inside
    // the worker because connections belong to the thread that opens them.
    auto worker = [&](std::vector<qint64>& keys) {
        for (int i = 0; i < 50; ++i) {
            db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
            keys.push_back(db::NewRow(QStringLiteral("SIS_SRS_USUARIO")).set(QStringLiteral("NOME"), QStringLiteral("x")).Update());
        }
        // Releases this thread's connections before it ends.
        db::resetConnections();
    };
    std::thread t1(worker, std::ref(a)), t2(worker, std::ref(b));
    t1.join();
    t2.join();
    // A set drops duplicates: 2 threads times 50 rows give 100 keys, and a single key handed to
    // both threads would leave 99.
    std::set<qint64> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    EXPECT_EQ(all.size(), 100u);
}

// A thread (or, at exit, the program) may release its databases from a destructor that runs
// after the thread's own connections went: the release finds nothing left and touches nothing.
TEST_F(ConnectionTest, ReleasingAfterTheThreadsConnectionsWentTouchesNothing) {
    // Its destructor makes the late release. The expectation inside checks that no transaction is
    // reported once the connections are gone.
    struct LateRelease {
        bool armed = false;
        ~LateRelease() {
            if (!armed) return;
            db::rollbackAll();
            db::resetConnections();
            EXPECT_FALSE(db::inTransaction());
        }
    };
    std::thread t([] {
        // Made before the connections, so destroyed after them.
        thread_local LateRelease late;
        late.armed = true;
        // These opens create the thread's connections after late. Thread-local objects are
        // destroyed in reverse order of construction, so the connections go first and the
        // destructor of late runs without them.
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    });
    // A thread's thread-local destructors finish before join returns, so the expectation in
    // LateRelease still counts for this test.
    t.join();
}

TEST(ConversionTest, ConverterTextoValor) {
    struct Case { const char* in; double out; };
    // The comma acts as the decimal point, blanks are dropped and reading stops at the first
    // character that cannot continue the number. So "1.234,56" gives 1.234, since the point is
    // already taken as decimal, "1 2 3" gives 123, and text with no number gives 0.
    const Case cases[] = {
        {"12,5", 12.5}, {"1.234,56", 1.234}, {"", 0}, {"abc", 0}, {"  7,25 kg", 7.25},
        {"-3,5", -3.5}, {"1 2 3", 123}, {"2,5E2", 250}, {"+4", 4}, {".5", 0.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(db::CONVERTER_TEXTO_VALOR(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(ScrambleTest, TrimsAndUndoesItself) {
    const char* cases[] = {"  senha  ", "1234", "Ção ÿ~!", "a b c", "", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"};
    for (const char* c : cases) {
        QString arg = QString::fromUtf8(c);
        const QString scr = db::EMBARALHAR_SENHA(arg);
        // The call also trims its argument in place, so arg, not the original text, is what the
        // scrambled form must lead back to.
        EXPECT_EQ(arg, QString::fromUtf8(c).trimmed()) << c;
        EXPECT_EQ(scr.size(), arg.size());
        QString again = scr;
        // Scrambling is its own inverse, so one function serves both to write a password and to
        // read it.
        EXPECT_EQ(db::EMBARALHAR_SENHA(again), arg) << c;
        // A text of one character or none is not required to change.
        if (arg.size() > 1) EXPECT_NE(scr, arg) << c;
        // A blank at either end would be lost when the INI line or the next call trims the value,
        // and the password could not be restored.
        EXPECT_FALSE(scr.startsWith(QLatin1Char(' ')) || scr.endsWith(QLatin1Char(' ')));
    }
}

} // namespace
