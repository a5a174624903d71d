#include "app/SignInChecks.h"
#include "base/RuntimeError.h"
#include "db/Connection.h"
#include "forms/ErrorReporter.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

// A port (or a Unix socket) where nothing of the site's is: a connection that reaches it went
// where the file does not send it. It takes each connection, counts it and closes it at once.
class Decoy {
public:
    // An address and port; port 0 takes a free one.
    Decoy(const QString& address, int port) : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(port));
        ::inet_pton(AF_INET, address.toLatin1().constData(), &a.sin_addr);
        socklen_t n = sizeof a;
        m_ok = ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(m_fd, 16) == 0 &&
               ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n) == 0;
        m_port = ntohs(a.sin_port);
        m_name = QStringLiteral("%1:%2").arg(address).arg(m_port);
        start();
    }
    explicit Decoy(const QString& socketPath) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath);
        qstrncpy(a.sun_path, path.constData(), sizeof a.sun_path);
        m_ok = ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(m_fd, 16) == 0;
        m_name = socketPath;
        start();
    }
    ~Decoy() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        ::close(m_fd);
    }
    Decoy(const Decoy&) = delete;
    Decoy& operator=(const Decoy&) = delete;
    bool ok() const { return m_ok; }
    int port() const { return m_port; }
    QString name() const { return m_name; }
    // The connections taken since the last call.
    int taken() {
        // One round of the loop more, for a connection a moment old.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return m_taken.exchange(0);
    }

private:
    void start() {
        if (!m_ok) return;
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0) continue;
                for (int fd; (fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                    ++m_taken;
                    ::close(fd);
                }
            }
        });
    }
    int m_fd;
    bool m_ok = false;
    int m_port = 0;
    QString m_name;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_taken{0};
    std::thread m_thread;
};

// A loopback port that serves one test's fake server: its descriptor, taken in turn.
class Listener {
public:
    Listener() : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 16) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            ADD_FAILURE() << "no loopback port to listen on";
        m_port = ntohs(a.sin_port);
    }
    ~Listener() { ::close(m_fd); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int fd() const { return m_fd; }
    int port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};

// A loopback address of the 127.0.0.0/8 network whose port 3306 is free: the port a file's lines
// that named no port would fall back to.
std::unique_ptr<Decoy> decoyOnTheDefaultPort(QString& address) {
    for (int tries = 0; tries < 50; ++tries) {
        address = QStringLiteral("127.0.%1.%2").arg(QRandomGenerator::global()->bounded(1, 255)).arg(QRandomGenerator::global()->bounded(2, 255));
        auto d = std::make_unique<Decoy>(address, 3306);
        if (d->ok()) return d;
    }
    return nullptr;
}

// A connection file's lines as an administrator may write them. `@A` stands for the address whose
// port 3306 is a decoy, `@P` for the port of the decoy at 127.0.0.1. Each is refused, naming its
// line (`line`: its number, 0 for the file as a whole) and saying what of it is wrong.
struct Spelling {
    const char* name;
    QByteArray lines;
    int line;
    const char* box;    // what the window's box says of it
    const char* tool;   // what tesron-setup --print-sql says of it
};

const char* const kUnreadBox = ", MAS NÃO COMO ELA É LIDA";
const char* const kUnreadTool = "but is not written as it is read";
const char* const kEmptyBox = " SEM VALOR";
const char* const kEmptyTool = "with no value";

std::vector<Spelling> spellings() {
    const QByteArray tcp = "Servidor = 127.0.0.1\nPorta = @P\n";
    return {
        // A certificate line not read would have the workstation connect unencrypted, unchecked.
        {"a tab around the certificate's =", tcp + "Certificado\t=\t/etc/kelbo/ca.pem\n", 3, kUnreadBox, kUnreadTool},
        {"the certificate's name in lower case", tcp + "certificado = /etc/kelbo/ca.pem\n", 3, kUnreadBox, kUnreadTool},
        {"a blank before the certificate's name", tcp + " Certificado = /etc/kelbo/ca.pem\n", 3, kUnreadBox, kUnreadTool},
        {"a colon after the certificate's name", tcp + "Certificado: /etc/kelbo/ca.pem\n", 3, kUnreadBox, kUnreadTool},
        {"a certificate line with no value", tcp + "Certificado =\n", 3, kEmptyBox, kEmptyTool},
        {"a later empty certificate line", tcp + "Certificado = /etc/kelbo/ca.pem\nCertificado = \n", 4, kEmptyBox, kEmptyTool},
        // A port line not read would go to the default port.
        {"a tab around the port's =", "Servidor = @A\nPorta\t=\t3306\n", 2, kUnreadBox, kUnreadTool},
        {"a port line with no value", "Servidor = @A\nPorta =\n", 2, kEmptyBox, kEmptyTool},
        {"a NUL in the port", "Servidor = @A\nPorta = 3306" + QByteArray(1, '\0') + "6\n", 2, " TRAZ UM CARACTERE NULO", "holds a NUL"},
        // A server line not read would go to this computer, or the library's default socket.
        {"a server line with no value", "Servidor =\nPorta = @P\n", 1, kEmptyBox, kEmptyTool},
        {"a server line of blanks", "Servidor =    \nPorta = @P\n", 1, kEmptyBox, kEmptyTool},
        {"the server's = without blanks", "Servidor=127.0.0.1\nPorta = @P\n", 1, kUnreadBox, kUnreadTool},
        {"the server's name in lower case", "servidor = 127.0.0.1\nPorta = @P\n", 1, kUnreadBox, kUnreadTool},
        {"a byte-order mark before the server line", "\xEF\xBB\xBFServidor = 127.0.0.1\nPorta = @P\n", 1, "O ARQUIVO COMEÇA COM A MARCA DE UTF-8",
         "byte-order mark"},
        {"a port without a server", "Porta = @P\n", 0, "O ARQUIVO TEM A LINHA Porta, MAS NÃO A LINHA Servidor", "it has a Porta line but no Servidor line"},
        {"no server line at all", "", 0, "O ARQUIVO NÃO NOMEIA O SERVIDOR (LINHA Servidor)", "it names no server"},
    };
}

// A server, or a go-between, that greets the client as a MariaDB server does and then asks it to
// sign in another way (an authentication switch), keeping every byte the client sends.
class SwitchingServer {
public:
    // `greets`: the sign-in its greeting names; `asks`: the one it switches to, with the data the
    // plugin reads first (for dialog: a password question).
    SwitchingServer(QByteArray greets, QByteArray asks, QByteArray data) : m_greets(std::move(greets)), m_asks(std::move(asks)), m_data(std::move(data)) {
        m_thread = std::thread([this] { serve(); });
    }
    ~SwitchingServer() {
        m_stop = true;
        m_thread.join();
    }
    int port() const { return m_listener.port(); }
    QByteArray received() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    static QByteArray packet(quint8 seq, const QByteArray& payload) {
        QByteArray out;
        out.append(char(payload.size() & 0xff)).append(char((payload.size() >> 8) & 0xff)).append(char((payload.size() >> 16) & 0xff));
        return out.append(char(seq)).append(payload);
    }
    // What the client sends within a second, kept.
    void readFor(int fd, int ms) {
        char buf[4096];
        for (pollfd p{fd, POLLIN, 0}; ::poll(&p, 1, ms) > 0;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) return;
            std::lock_guard lock(m_mutex);
            m_received.append(buf, n);
        }
    }
    void serve() {
        while (!m_stop) {
            pollfd p{m_fd(), POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            const int fd = ::accept4(m_fd(), nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            const quint32 caps = 1 /* long password */ | 8 /* with db */ | 0x200 /* 4.1 */ | 0x2000 /* transactions */ |
                                 0x8000 /* secure connection */ | 0x20000 /* multi results */ | 0x80000 /* plugin auth */;
            QByteArray g;
            g.append(char(10)).append("5.5.5-10.11.0-MariaDB").append('\0');
            g.append("\x07\0\0\0", 4).append("abcdefgh").append('\0');
            g.append(char(caps & 0xff)).append(char((caps >> 8) & 0xff)).append(char(0x21)).append("\x02\0", 2);
            g.append(char((caps >> 16) & 0xff)).append(char((caps >> 24) & 0xff)).append(char(21)).append(QByteArray(10, '\0'));
            g.append("ijklmnopqrst").append('\0').append(m_greets).append('\0');
            const QByteArray greeting = packet(0, g);
            if (::write(fd, greeting.constData(), greeting.size()) == greeting.size()) {
                readFor(fd, 1000);
                const QByteArray change = packet(2, QByteArray(1, char(0xfe)) + m_asks + '\0' + m_data);
                if (::write(fd, change.constData(), change.size()) == change.size()) readFor(fd, 1000);
            }
            ::close(fd);
        }
    }
    int m_fd() const { return m_listener.fd(); }

    Listener m_listener;
    QByteArray m_greets, m_asks, m_data;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_thread;
};

class ConnectionFileLinesTest : public DbTest {
protected:
    // Each spelling written into the main file (the others as the set-up wrote them), with decoys
    // where a line passed over would send the connection; `check` reads what the road said.
    void eachSpelling(const std::function<void(const Spelling&, const QString& said)>& road,
                      const std::function<QString()>& attempt) {
        ASSERT_TRUE(elsewhere.isValid());
        QString address;
        const auto onDefaultPort = decoyOnTheDefaultPort(address);
        ASSERT_TRUE(onDefaultPort) << "no loopback address has port 3306 free";
        Decoy local(QStringLiteral("127.0.0.1"), 0);
        ASSERT_TRUE(local.ok());
        decoys = {onDefaultPort.get(), &local};
        QString pw = QStringLiteral("segredo");
        const QByteArray rest = "Banco = " + dbName(V).toLatin1() + "\nusuario=" + m_db->clientUser().toLatin1() + "\nSenha = " +
                                db::EMBARALHAR_SENHA(pw).toLatin1() + "\n/srv/base\n";
        for (const Spelling& c : spellings()) {
            SCOPED_TRACE(c.name);
            QByteArray lines = c.lines;
            lines.replace("@A", address.toLatin1()).replace("@P", QByteArray::number(local.port()));
            written = lines.split('\n').value(c.line > 0 ? c.line - 1 : 0);
            writeIni(QStringLiteral("VANTORIS18.INI"), lines + rest);
            road(c, attempt());
            for (Decoy* d : decoys) EXPECT_EQ(d->taken(), 0) << "a connection went to " << d->name().toStdString() << ", which the file does not name";
        }
    }
    QString file() const { return iniFolder() + QStringLiteral("/VANTORIS18.INI"); }

    QTemporaryDir elsewhere;
    std::vector<Decoy*> decoys;
    QByteArray written;   // the case's line as the file holds it
};

// The start's check of its connections: one box naming the file and the line, and the program
// ends there; nothing signs in anywhere.
TEST_F(ConnectionFileLinesTest, EachLineTheReaderDoesNotReadAsWrittenIsRefusedByTheStartsBox) {
    eachSpelling(
        [&](const Spelling& c, const QString& box) {
            EXPECT_TRUE(box.startsWith(QStringLiteral("O SISTEMA VANTORIS NÃO PÔDE SER INICIADO: A CONEXÃO VANTORIS (ARQUIVO ") + file() +
                                       QStringLiteral(") NÃO FOI ABERTA: ")))
                << box.toStdString();
            if (c.line > 0 && !QByteArray(c.name).contains("byte-order"))
                EXPECT_TRUE(box.contains(QStringLiteral("A LINHA %1 DO ARQUIVO (\"%2\")").arg(c.line).arg(QString::fromLatin1(QByteArray(written).replace('\0', "\\0")))))
                    << box.toStdString();
            EXPECT_TRUE(box.contains(QString::fromUtf8(c.box))) << box.toStdString();
            EXPECT_TRUE(box.contains(QStringLiteral("O PROGRAMA SERÁ ENCERRADO; NADA FOI GRAVADO"))) << box.toStdString();
        },
        [&] {
            db::resetConnections();
            ui->messages.clear();
            EXPECT_THROW(signin::VERIFICAR_CONEXOES(), ui::ProgramEnded);
            return ui->messages.size() == 1 ? ui->messages[0].text : QStringLiteral("%1 boxes").arg(ui->messages.size());
        });
}

// The administrator's check of a folder's files, `tesron-setup --print-sql`: refused naming the
// file and the line, and its reason is told as the opening met it, never asked where the file,
// read alone, names nothing (the library's default socket and port are decoys here too).
TEST_F(ConnectionFileLinesTest, EachLineTheReaderDoesNotReadAsWrittenIsRefusedByTheSetUpsCheck) {
    Decoy defaultSocket(elsewhere.filePath(QStringLiteral("default.sock")));
    ASSERT_TRUE(defaultSocket.ok());
    Decoy defaultPort(QStringLiteral("127.0.0.1"), 0);
    ASSERT_TRUE(defaultPort.ok());
    eachSpelling(
        [&](const Spelling& c, const QString& said) {
            EXPECT_TRUE(said.contains(QStringLiteral("the connection file %1 does not open its server (").arg(file()))) << said.toStdString();
            if (c.line > 0) EXPECT_TRUE(said.contains(QStringLiteral("its line %1 (").arg(c.line))) << said.toStdString();
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.tool))) << said.toStdString();
            for (Decoy* d : {&defaultSocket, &defaultPort})
                EXPECT_EQ(d->taken(), 0) << "a connection went to " << d->name().toStdString() << ", which the file does not name";
        },
        [&] {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("KELBO_DIR"), iniFolder());
            // Where the client library goes when it is given no socket or no port.
            env.insert(QStringLiteral("MYSQL_UNIX_PORT"), defaultSocket.name());
            env.insert(QStringLiteral("MYSQL_TCP_PORT"), QString::number(defaultPort.port()));
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tesron-setup"), {QStringLiteral("--print-sql")});
            EXPECT_TRUE(p.waitForFinished(30000));
            EXPECT_EQ(p.exitCode(), 1);
            return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        });
}

// A file that takes its server from a file read before it (it names none) reaches that server as
// that file does: on its port, with its certificate; never on the default port, unencrypted.
TEST_F(ConnectionFileLinesTest, AFileWithoutAServerLineReachesTheEarlierFilesServerAsThatFileDoes) {
    QString address;
    const auto onDefaultPort = decoyOnTheDefaultPort(address);
    ASSERT_TRUE(onDefaultPort) << "no loopback address has port 3306 free";
    Decoy named(address, 0);   // the server the first file names: it takes the connection and drops it
    ASSERT_TRUE(named.ok());
    const QString certificate = elsewhere.filePath(QStringLiteral("servidor.pem"));
    QFile pem(certificate);
    ASSERT_TRUE(pem.open(QIODevice::WriteOnly));
    pem.write("-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n");
    pem.close();
    QString pw = QStringLiteral("segredo");
    const QByteArray account = "\nusuario=" + m_db->clientUser().toLatin1() + "\nSenha = " + db::EMBARALHAR_SENHA(pw).toLatin1() + "\n/srv/base\n";
    writeIni(QStringLiteral("VANTORIS18.INI"), "Servidor = " + address.toLatin1() + "\nPorta = " + QByteArray::number(named.port()) +
                                                   "\nCertificado = " + QFile::encodeName(certificate) + "\nBanco = " + dbName(V).toLatin1() + account);
    writeIni(QStringLiteral("VANTORIS18_DOC.INI"), "Banco = " + dbName(QStringLiteral("VANTORIS_DOC")).toLatin1() + account);
    db::resetConnections();
    for (const QString& purpose : {V, QStringLiteral("VANTORIS_DOC")}) {
        SCOPED_TRACE(purpose.toStdString());
        db::ABRIR_CONEXAO(purpose);
        EXPECT_EQ(db::CONEXAO_ABERTA, 0);
        const db::ServerAddress a = db::serverAddressOf(purpose);
        EXPECT_EQ(a.shown(), QStringLiteral("%1, PORTA %2").arg(address).arg(named.port()));
        EXPECT_EQ(a.certificate, certificate);
        EXPECT_GE(named.taken(), 1) << "the server the file's lines name was not asked";
        EXPECT_EQ(onDefaultPort->taken(), 0) << "a connection went to " << onDefaultPort->name().toStdString() << ", which no file names";
    }
}

// A value of a hundred kilobytes is shown cut: the box stays within the screen, its OK in reach.
TEST_F(ConnectionFileLinesTest, ALongValueIsShownCutInTheBox) {
    QString pw = QStringLiteral("segredo");
    const QByteArray rest = "Banco = " + dbName(V).toLatin1() + "\nusuario=" + m_db->clientUser().toLatin1() + "\nSenha = " +
                            db::EMBARALHAR_SENHA(pw).toLatin1() + "\n/srv/base\n";
    const QByteArray longest(100000, 'a');
    // Each refused before any lookup or connection: no name is looked up beyond this computer.
    for (const QByteArray& lines : {"Servidor = " + longest + ";\n", "Servidor = 127.0.0.1\nPorta = 9\nCertificado = /" + longest + "\n",
                                     "Servidor = 127.0.0.1\nCertificado: " + longest + "\n"}) {
        writeIni(QStringLiteral("VANTORIS18.INI"), lines + rest);
        db::resetConnections();
        db::ABRIR_CONEXAO(V);
        ASSERT_NE(db::lastOpenFailure(), nullptr);
        const QString box = mensagemConexaoNaoAberta(*db::lastOpenFailure());
        EXPECT_LT(box.size(), 1200) << box.left(300).toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("aaa…"))) << box.left(300).toStdString();
    }
}

// tesron-setup --print-sql in a network of its own (this computer's loopback only), whose name
// server takes each question and never answers: the lookup of the file's host name is given up
// at the connection's limit, not at the resolver's 30 seconds, and told so.
TEST_F(ConnectionFileLinesTest, AHostNameIsLookedUpWithinTheConnectionsLimit) {
    const QString resolv = elsewhere.filePath(QStringLiteral("resolv.conf"));
    {
        QFile f(resolv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nameserver 127.0.0.1\noptions timeout:30 attempts:1\n");
    }
    QString pw = QStringLiteral("segredo");
    writeIni(QStringLiteral("VANTORIS18.INI"), "Servidor = servidor-banco.empresa\nBanco = " + dbName(V).toLatin1() + "\nusuario=" +
                                                   m_db->clientUser().toLatin1() + "\nSenha = " + db::EMBARALHAR_SENHA(pw).toLatin1() + "\n/srv/base\n");
    // All the child needs, made before it is forked: it only makes calls of the system.
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../tesron-setup"));
    const QByteArray resolvPath = QFile::encodeName(resolv);
    QByteArrayList env{"KELBO_DIR=" + QFile::encodeName(iniFolder())};
    for (const QString& e : QProcessEnvironment::systemEnvironment().toStringList())
        if (!e.startsWith(QLatin1String("KELBO_DIR="))) env << e.toLocal8Bit();
    std::vector<char*> envp;
    for (QByteArray& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    QByteArray arg0 = program, arg1 = "--print-sql";
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    QElapsedTimer t;
    t.start();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) ::_exit(90);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(91);
        if (::mount(resolvPath.constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) ::_exit(92);
        const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
        ifreq lo{};
        qstrncpy(lo.ifr_name, "lo", IFNAMSIZ);
        if (::ioctl(s, SIOCGIFFLAGS, &lo) != 0) ::_exit(93);
        lo.ifr_flags |= IFF_UP;
        if (::ioctl(s, SIOCSIFFLAGS, &lo) != 0) ::_exit(93);
        // The name server: bound, never read. Left open across exec, the program itself holds it.
        const int dns = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(53);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(dns, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) ::_exit(94);
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::execve(program.constData(), argv, envp.data());
        ::_exit(95);
    }
    ::close(out[1]);
    QByteArray said;
    char buf[4096];
    for (pollfd p{out[0], POLLIN, 0}; ::poll(&p, 1, 60000) > 0;) {
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        said.append(buf, n);
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const qint64 waited = t.elapsed();
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_LT(WEXITSTATUS(status), 90) << "the test's network of its own could not be made (step " << WEXITSTATUS(status) - 90 << ")";
    EXPECT_EQ(WEXITSTATUS(status), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("servidor-banco.empresa, PORTA 3306 did not answer within 5 seconds")) << said.toStdString();
    EXPECT_LT(waited, 15000) << "the name's lookup waited past the connection's limit: " << said.toStdString();
}

// A server that asks the client to sign in by a way that sends the password in the clear
// (mysql_clear_password, or the dialog's password question) gets no password: the client signs in
// only as the site's accounts do, and the box says why it stopped.
TEST_F(ConnectionFileLinesTest, AServerThatAsksForTheClearTextSignInGetsNoPassword) {
    const QString password = QStringLiteral("senha-do-site-7Qz");
    const struct {
        const char* name;
        QByteArray greets, asks, data;
    } cases[] = {
        {"a switch to mysql_clear_password", "mysql_native_password", "mysql_clear_password", ""},
        {"a switch to dialog's password question", "mysql_native_password", "dialog", "\x04Password: "},
        {"a greeting that names mysql_clear_password", "mysql_clear_password", "mysql_clear_password", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchingServer server(c.greets, c.asks, c.data);
        QString pw = password;
        writeIni(QStringLiteral("VANTORIS18.INI"), "Servidor = 127.0.0.1\nPorta = " + QByteArray::number(server.port()) + "\nBanco = " +
                                                       dbName(V).toLatin1() + "\nusuario=" + m_db->clientUser().toLatin1() + "\nSenha = " +
                                                       db::EMBARALHAR_SENHA(pw).toLatin1() + "\n/srv/base\n");
        db::resetConnections();
        db::ABRIR_CONEXAO(V);
        EXPECT_EQ(db::CONEXAO_ABERTA, 0);
        const QByteArray got = server.received();
        EXPECT_FALSE(got.isEmpty()) << "the client never answered the server's greeting: nothing was checked";
        EXPECT_FALSE(got.contains(password.toLatin1())) << "the server received the password in the clear";
        ASSERT_NE(db::lastOpenFailure(), nullptr);
        EXPECT_EQ(int(db::lastOpenFailure()->reason), int(db::OpenFailure::Reason::UnsafeSignIn)) << db::lastOpenFailure()->words.toStdString();
        const QString box = mensagemConexaoNaoAberta(*db::lastOpenFailure());
        EXPECT_TRUE(box.contains(QStringLiteral("O SERVIDOR 127.0.0.1, PORTA %1 PEDIU UM MODO DE ENTRADA QUE ENVIARIA A SENHA SEM PROTEÇÃO "
                                                "(ESTE PROGRAMA SÓ ENTRA POR mysql_native_password): A SENHA NÃO FOI ENVIADA")
                                     .arg(server.port())))
            << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("PODE SER UM INTERMEDIÁRIO"))) << box.toStdString();
    }
}

} // namespace
