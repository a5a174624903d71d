#include "app/ABERTURA.h"
#include "app/ABERTURA_SENHA.h"
#include "base/RuntimeError.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "forms/ErrorReporter.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "tests/support/ServerHangFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

// A workstation on another computer: its own settings folder, whose files name the server by its
// address and port, as a site's do; the program starts there and signs in through its dialog.
class NetworkWorkstationTest : public ServerHangFixture {
protected:
    void start() {
        ui::Forms::unloadAll();
        ui.reset();
        ui = std::make_unique<ui::ScriptedUi>();
        ui->setHostName(QStringLiteral("ESTACAO01"));
        ui->setNow(QDateTime(ui::ScriptedUi::today(), QTime(10, 0, 0)));
        login::clear();
        g::resetAll();
        qputenv("KELBO_DIR", settings.path().toLocal8Bit());
        db::resetConnections();
    }
    // The start up to the main window, through the sign-in dialog with the demo's TESTE / 1234;
    // `signedIn` runs there, then the session ends by "Sair" (its access-log row closed, so the
    // next sign-in on the workstation is not locked out).
    bool signsIn(const QStringList& lines = {}, const std::function<void()>& signedIn = {}) {
        server->pointOverTheNetworkAt(settings.path(), lines);
        start();
        try {
            ui::Forms::get<ABERTURA_SENHA>().Show(ui::Form::vbModeless);
        } catch (const ui::ProgramEnded&) {
            // The start refused its connections: its box says why.
            for (const auto& m : ui->messages) ADD_FAILURE() << "the start ended: " << m.text.toStdString();
            return false;
        }
        auto& d = ui::Forms::get<ABERTURA_SENHA>();
        d.TXTUSUARIO->setText(QStringLiteral("TESTE"));
        d.TXTSENHA->setText(QStringLiteral("1234"));
        d.BtOK_Click();
        const bool in = ui->shownForms.contains(QStringLiteral("ABERTURA"));
        if (!in) {
            for (const auto& m : ui->messages) ADD_FAILURE() << m.text.toStdString();
            return false;
        }
        if (signedIn) signedIn();
        EXPECT_THROW(ui::Forms::get<ABERTURA>().BtSair_Click(), ui::ProgramEnded);
        return true;
    }
    // What the program's own connection is, as the server sees it.
    QString session(const QString& what) {
        db::ABRIR_CONEXAO(V);
        if (what == QLatin1String("user")) return db::scalar(QStringLiteral("SELECT USER()")).toString();
        return db::scalar(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME = ?"), {what})
            .toString();
    }
    // The start's box when it cannot open its connections: the program ends there. `edit` changes
    // the files once written.
    QString startRefused(const QStringList& lines, const std::function<void()>& edit = {}) {
        server->pointOverTheNetworkAt(settings.path(), lines);
        if (edit) edit();
        start();
        EXPECT_THROW(ui::Forms::get<ABERTURA_SENHA>().Show(ui::Form::vbModeless), ui::ProgramEnded);
        EXPECT_EQ(ui->exitStatus, ui::kExitFailure);
        EXPECT_FALSE(ui->shownForms.contains(QStringLiteral("ABERTURA")));
        return ui->messages.size() == 1 ? ui->messages[0].text : QStringLiteral("%1 boxes").arg(ui->messages.size());
    }
    QString file() const { return settings.filePath(QStringLiteral("VANTORIS18.INI")); }
    QString shown() const { return QStringLiteral("%1, PORTA %2").arg(server->address()).arg(server->port()); }
    // The main connection file's lines, each given to `change` (which may drop it by emptying it).
    void editFile(const std::function<void(QByteArray&)>& change) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArrayList out;
        for (QByteArray line : f.readAll().split('\n')) {
            change(line);
            if (!line.isEmpty()) out << line;
        }
        f.close();
        db::writeOwnerOnly(file(), out.join('\n') + '\n');
    }

    // A start refused for a reason: what the box says of it (besides which connection, its file and
    // the server), and how the case is set up on the server and mended after.
    struct Refusal {
        const char* name;
        QStringList lines;
        QString why, check;
        std::function<void()> arrange, mend;
        QString words = QStringLiteral("(MENSAGEM: ");   // of the server's words, what the box holds (none: nothing)
        std::function<void()> edit = {};
    };
    // Each case's box, then (mended) a start through `mended` reaches the main window.
    void expectRefusals(const std::vector<Refusal>& cases, const QStringList& mended = {}) {
        for (const Refusal& c : cases) {
            if (c.arrange) c.arrange();
            const QString box = startRefused(c.lines, c.edit);
            EXPECT_TRUE(box.startsWith(QStringLiteral("O SISTEMA VANTORIS NÃO PÔDE SER INICIADO: A CONEXÃO VANTORIS (ARQUIVO ") + file() +
                                       QStringLiteral(") NÃO FOI ABERTA: ") + c.why))
                << c.name << ": " << box.toStdString();
            EXPECT_TRUE(box.contains(QStringLiteral(". VERIFIQUE ") + c.check)) << c.name << ": " << box.toStdString();
            EXPECT_TRUE(box.contains(c.words)) << c.name << ": " << box.toStdString();
            // It ends the program, and says so.
            EXPECT_TRUE(box.contains(QStringLiteral("O PROGRAMA SERÁ ENCERRADO; NADA FOI GRAVADO"))) << c.name << ": " << box.toStdString();
            EXPECT_FALSE(box.contains(QStringLiteral("CONTINUA EM USO"))) << c.name;
            if (c.mend) c.mend();
        }
        // Mended, the same folder signs in again.
        EXPECT_TRUE(signsIn(mended));
    }

    // The server's general log from here on, and the sign-ins of the client's user it holds: one
    // refused before the user was sent leaves none.
    void logSignIns() {
        server->sql(V, QStringLiteral("SET GLOBAL general_log_file = '%1';\nSET GLOBAL general_log = ON")
                           .arg(elsewhere.filePath(QStringLiteral("general.log"))));
    }
    QStringList loggedSignIns() {
        QFile f(elsewhere.filePath(QStringLiteral("general.log")));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("Connect\t")) && line.contains(QLatin1String("tesron_hang"))) out << line.trimmed();
        return out;
    }

    // A certificate of nobody's server, as a file may name by mistake.
    QString strangersCertificate() {
        const QString path = elsewhere.filePath(QStringLiteral("other.pem"));
        QProcess p;
        p.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                                            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                                            QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.2"),
                                            QStringLiteral("-keyout"), elsewhere.filePath(QStringLiteral("other.key")), QStringLiteral("-out"), path});
        EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0);
        return path;
    }

    QTemporaryDir settings, elsewhere;
};

// A port at the address that takes connections and never answers them, as a hung server's would.
class SilentPort {
public:
    explicit SilentPort(const QString& address) : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, address.toLatin1().constData(), &a.sin_addr);
        socklen_t n = sizeof a;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 16) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            ADD_FAILURE() << "no port to listen on at " << address.toStdString();
        m_port = ntohs(a.sin_port);
    }
    ~SilentPort() { ::close(m_fd); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};

// A server as a site's, on its address and port without encryption: the workstation's files name
// it by address and the client signs in over TCP; each way a start is refused says why, which file
// and which server.
TEST_F(NetworkWorkstationTest, AWorkstationReachesItsServerOverTheNetworkAndIsToldWhyWhenItCannot) {
    server = std::make_unique<StoppableServer>(true, StoppableServer::Listening{});
    server->allowHost(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(signsIn({}, [&] {
        EXPECT_EQ(session(QStringLiteral("user")), QStringLiteral("tesron_hang@127.0.0.1"));   // over TCP, not the socket
        EXPECT_EQ(session(QStringLiteral("Ssl_cipher")), QString());                          // the server offers no encryption
    }));

    const QString stranger = strangersCertificate();
    const SilentPort silent(server->address());
    const QString injected = QStringLiteral("x;UNIX_SOCKET=") + server->socket();
    expectRefusals({
        {"nothing listens on the port", {QStringLiteral("Porta = 9")},
         QStringLiteral("O SERVIDOR %1, PORTA 9 NÃO FOI ALCANÇADO").arg(server->address()),
         QStringLiteral("SE O SERVIDOR DO BANCO DE DADOS ESTÁ LIGADO"), {}, {}},
        {"a port that takes the connection and never answers", {QStringLiteral("Porta = %1").arg(silent.port())},
         QStringLiteral("O SERVIDOR %1, PORTA %2 NÃO RESPONDEU EM %3 SEGUNDOS").arg(server->address()).arg(silent.port()).arg(db::connectTimeout()),
         QStringLiteral("SE O SERVIDOR DO BANCO DE DADOS ESTÁ LIGADO"), {}, {}, QString()},
        {"the port line holds no port", {QStringLiteral("Porta = 33o6")},
         QStringLiteral("A LINHA Porta DO ARQUIVO (\"33o6\") NÃO TRAZ UMA PORTA DE 1 A 65535"), QStringLiteral("A LINHA Porta"), {}, {}, QString()},
        {"the file is missing", {}, QStringLiteral("O ARQUIVO NÃO EXISTE OU NÃO PODE SER LIDO"),
         QStringLiteral("SE ELE ESTÁ NA PASTA DE CONFIGURAÇÃO DESTE COMPUTADOR"), {}, {}, QStringLiteral("(MENSAGEM: No such file or directory)"),
         [&] { ASSERT_TRUE(QFile::remove(file())); }},
        {"the file names no database", {}, QStringLiteral("O ARQUIVO NÃO NOMEIA O BANCO DE DADOS (LINHA Banco) DO SERVIDOR ") + shown(),
         QStringLiteral("AS LINHAS DO ARQUIVO"), {}, {}, QString(), [&] { editFile([](QByteArray& l) { if (l.startsWith("Banco")) l.clear(); }); }},
        // A value that would have added an option of the connection (another server's socket) names no server.
        {"the server line carries an option", {},
         QStringLiteral("A LINHA Servidor DO ARQUIVO (\"") + injected + QStringLiteral("\") NÃO NOMEIA UM SERVIDOR"),
         QStringLiteral("A LINHA Servidor (POR EXEMPLO"), {}, {}, QString(),
         [&] { editFile([&](QByteArray& l) { if (l.startsWith("Servidor")) l = "Servidor = " + injected.toLatin1(); }); }},
        {"this computer's host is not allowed", {},
         shown().prepend(QStringLiteral("O SERVIDOR ")) + QStringLiteral(" NÃO ACEITA CONEXÕES DESTE COMPUTADOR (MENSAGEM: "),
         QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR SE O USUÁRIO tesron_hang FOI CRIADO PARA O ENDEREÇO DESTE COMPUTADOR"),
         [&] { server->refuseHost(QStringLiteral("127.0.0.1")); }, [&] { server->allowHost(QStringLiteral("127.0.0.1")); },
         QStringLiteral("Host '127.0.0.1' is not allowed to connect")},
        // Refused on a plain connection, a password and a demand for encryption read alike: both are named.
        {"a password refused by a server that offers no encryption", {QStringLiteral("Senha = errada")},
         shown().prepend(QStringLiteral("O SERVIDOR ")) + QStringLiteral(" RECUSOU O USUÁRIO tesron_hang E NÃO OFERECE CONEXÃO CRIPTOGRAFADA"),
         QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR: SE ELE EXIGE CONEXÃO CRIPTOGRAFADA (require_secure_transport), PRECISA DO SEU "
                        "CERTIFICADO (ssl_cert E ssl_key) PARA OFERECÊ-LA; SENÃO, A SENHA DO ARQUIVO"), {}, {}},
        {"the server requires encryption it does not offer", {},
         shown().prepend(QStringLiteral("O SERVIDOR ")) + QStringLiteral(" RECUSOU O USUÁRIO tesron_hang E NÃO OFERECE CONEXÃO CRIPTOGRAFADA"),
         QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR: SE ELE EXIGE CONEXÃO CRIPTOGRAFADA (require_secure_transport)"),
         [&] { server->sql(V, QStringLiteral("SET GLOBAL require_secure_transport = ON")); },
         [&] { server->sql(V, QStringLiteral("SET GLOBAL require_secure_transport = OFF")); }},
        // As a go-between that offers no encryption: it never gets the user, nor the password's exchange.
        {"a certificate is named and the server does not encrypt", {QStringLiteral("Certificado = ") + stranger},
         shown().prepend(QStringLiteral("O SERVIDOR ")) +
             QStringLiteral(" NÃO OFERECE CONEXÃO CRIPTOGRAFADA, QUE A LINHA Certificado DO ARQUIVO EXIGE: O USUÁRIO E A SENHA NÃO FORAM ENVIADOS"),
         QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR SE ELE TEM O SEU CERTIFICADO"), [&] { logSignIns(); },
         [&] { EXPECT_EQ(loggedSignIns(), QStringList()) << "the server took the user's sign-in"; }},
    });
    EXPECT_FALSE(loggedSignIns().isEmpty()) << "the general log holds no sign-in: the check above read nothing";
}

// A server that requires encryption, with a certificate of its own: a file without the certificate
// line is not encrypted, and is refused saying what to add; with the line (its path in UTF-8 too)
// the workstation is encrypted and the certificate checked, and a server whose certificate that
// file did not sign is refused before the user is sent.
TEST_F(NetworkWorkstationTest, AServerThatRequiresEncryptionIsReachedThroughItsCertificate) {
    server = std::make_unique<StoppableServer>(true, StoppableServer::Listening{QStringLiteral("127.0.0.2"), true, true});
    server->allowHost(QStringLiteral("127.0.0.1"));
    const QStringList checked{QStringLiteral("Certificado = ") + server->certificateFile()};
    ASSERT_TRUE(signsIn(checked, [&] {
        EXPECT_FALSE(session(QStringLiteral("Ssl_cipher")).isEmpty());
        EXPECT_EQ(session(QStringLiteral("user")), QStringLiteral("tesron_hang@127.0.0.1"));
    }));
    // A folder's name with accents, written in UTF-8 as a shell writes it.
    const QString accented = elsewhere.filePath(QStringLiteral("certificação"));
    ASSERT_TRUE(QDir().mkpath(accented));
    ASSERT_TRUE(QFile::copy(server->certificateFile(), accented + QStringLiteral("/servidor.pem")));
    ASSERT_TRUE(signsIn({QStringLiteral("Certificado = ") + accented + QStringLiteral("/servidor.pem")},
                        [&] { EXPECT_FALSE(session(QStringLiteral("Ssl_cipher")).isEmpty()); }));

    const QString stranger = strangersCertificate();
    expectRefusals(
        {
            {"no certificate line", {},
             shown().prepend(QStringLiteral("O SERVIDOR ")) +
                 QStringLiteral(" RECUSOU O USUÁRIO tesron_hang NA CONEXÃO SEM CRIPTOGRAFIA (O ARQUIVO NÃO TEM A LINHA Certificado)"),
             QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR SE ELE EXIGE CONEXÃO CRIPTOGRAFADA (require_secure_transport): ENTÃO ACRESCENTE AO "
                            "ARQUIVO A LINHA Certificado"),
             {}, {}},
            {"the certificate was not signed by the file named", {QStringLiteral("Certificado = ") + stranger},
             QStringLiteral("O CERTIFICADO DO SERVIDOR ") + shown() + QStringLiteral(" NÃO PASSOU NA VERIFICAÇÃO PELO ARQUIVO DA LINHA Certificado (") +
                 stranger + QStringLiteral("): O USUÁRIO E A SENHA NÃO FORAM ENVIADOS (MENSAGEM: TLS/SSL error"),
             QStringLiteral("SE A LINHA Certificado NOMEIA O CERTIFICADO DO SERVIDOR, OU O DA AUTORIDADE QUE O ASSINOU, E SE O CERTIFICADO DO "
                            "SERVIDOR FOI FEITO PARA 127.0.0.2"),
             [&] { logSignIns(); }, [&] { EXPECT_EQ(loggedSignIns(), QStringList()) << "the server took the user's sign-in"; }},
            {"the certificate's file is a FIFO", {QStringLiteral("Certificado = ") + elsewhere.filePath(QStringLiteral("fifo.pem"))},
             QStringLiteral("O ARQUIVO DA LINHA Certificado (") + elsewhere.filePath(QStringLiteral("fifo.pem")) + QStringLiteral(") NÃO PODE SER LIDO"),
             QStringLiteral("SE A LINHA Certificado NOMEIA UM ARQUIVO QUE O SEU USUÁRIO PODE LER"),
             [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(elsewhere.filePath(QStringLiteral("fifo.pem"))).constData(), 0600), 0); }, {},
             QStringLiteral("(MENSAGEM: it is a FIFO, not a file)")},
            {"the password is refused", {checked[0], QStringLiteral("Senha = errada")},
             shown().prepend(QStringLiteral("O SERVIDOR ")) + QStringLiteral(" RECUSOU O USUÁRIO tesron_hang COM A SENHA DO ARQUIVO (MENSAGEM: Access denied"),
             QStringLiteral("SE OS ARQUIVOS DE CONEXÃO SÃO OS DE UM COMPUTADOR QUE ENTRA NO SISTEMA"), {}, {}},
        },
        checked);
}

// A certificate the file's line signed but made out to another address is another server's,
// whoever holds its key: refused in the handshake, so the server never sees the user. Without the
// line the same server is reached unencrypted.
TEST_F(NetworkWorkstationTest, AServersCertificateMadeOutToAnotherAddressIsRefusedBeforeTheUserIsSent) {
    server = std::make_unique<StoppableServer>(true, StoppableServer::Listening{QStringLiteral("127.0.0.2"), true, false, QStringLiteral("127.0.0.9")});
    server->allowHost(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(signsIn({}, [&] { EXPECT_EQ(session(QStringLiteral("Ssl_cipher")), QString()); }));   // no line: not encrypted
    logSignIns();
    const QString box = startRefused({QStringLiteral("Certificado = ") + server->certificateFile()});
    EXPECT_TRUE(box.contains(QStringLiteral("NÃO FOI ABERTA: O CERTIFICADO DO SERVIDOR ") + shown() +
                             QStringLiteral(" NÃO PASSOU NA VERIFICAÇÃO PELO ARQUIVO DA LINHA Certificado (") + server->certificateFile() +
                             QStringLiteral("): O USUÁRIO E A SENHA NÃO FORAM ENVIADOS (MENSAGEM: TLS/SSL error")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("FOI FEITO PARA 127.0.0.2"))) << box.toStdString();
    EXPECT_EQ(loggedSignIns(), QStringList()) << "the server took the user's sign-in";
    ASSERT_TRUE(signsIn());
    EXPECT_FALSE(loggedSignIns().isEmpty()) << "the general log holds no sign-in: the check above read nothing";
}

// `localhost` with a port is this computer over TCP: its certificate is checked for 127.0.0.1.
TEST_F(NetworkWorkstationTest, LocalhostWithAPortIsCheckedAsTheLoopbackAddress) {
    server = std::make_unique<StoppableServer>(true, StoppableServer::Listening{QStringLiteral("127.0.0.1"), true, true});
    server->allowHost(QStringLiteral("127.0.0.1"));
    const QStringList checked{QStringLiteral("Certificado = ") + server->certificateFile()};
    server->pointOverTheNetworkAt(settings.path(), checked);
    for (const QString& name : {QStringLiteral("VANTORIS18.INI"), QStringLiteral("VANTORIS18_DOC.INI"), QStringLiteral("VANTORIS18_PELUMA.INI"),
                                QStringLiteral("VANTORIS18_LOG.INI")}) {
        QFile f(settings.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        f.close();
        text.replace("Servidor = 127.0.0.1\n", "Servidor = localhost\n");
        db::writeOwnerOnly(settings.filePath(name), text);
    }
    start();
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(db::CONEXAO_ABERTA, -1) << (db::lastOpenFailure() ? db::lastOpenFailure()->words.toStdString() : std::string());
    EXPECT_FALSE(session(QStringLiteral("Ssl_cipher")).isEmpty());
    EXPECT_EQ(session(QStringLiteral("user")), QStringLiteral("tesron_hang@127.0.0.1"));
}

} // namespace
