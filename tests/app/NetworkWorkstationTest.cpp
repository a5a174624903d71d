#include "app/ABERTURA.h"
#include "app/ABERTURA_SENHA.h"
#include "base/RuntimeError.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "forms/ErrorReporter.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "tests/support/ServerHangFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <functional>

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
        ui::Forms::get<ABERTURA_SENHA>().Show(ui::Form::vbModeless);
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
    // The start's box when its server refuses it: the program ends there.
    QString startRefused(const QStringList& lines) {
        server->pointOverTheNetworkAt(settings.path(), lines);
        start();
        EXPECT_THROW(ui::Forms::get<ABERTURA_SENHA>().Show(ui::Form::vbModeless), ui::ProgramEnded);
        EXPECT_EQ(ui->exitStatus, ui::kExitFailure);
        EXPECT_FALSE(ui->shownForms.contains(QStringLiteral("ABERTURA")));
        return ui->messages.size() == 1 ? ui->messages[0].text : QStringLiteral("%1 boxes").arg(ui->messages.size());
    }
    QString file() const { return settings.filePath(QStringLiteral("VANTORIS18_DOC.INI")); }
    QString shown() const { return QStringLiteral("%1, PORTA %2").arg(server->address()).arg(server->port()); }

    // A start refused for a reason: what the box says of it (besides which connection, its file and
    // the server), and how the case is set up on the server and mended after.
    struct Refusal {
        const char* name;
        QStringList lines;
        QString why, check;
        std::function<void()> arrange, mend;
        QString words = QStringLiteral("(MENSAGEM: ");   // of the server's words, what the box holds (none: nothing)
    };
    void expectRefusals(const std::vector<Refusal>& cases) {
        for (const Refusal& c : cases) {
            if (c.arrange) c.arrange();
            const QString box = startRefused(c.lines);
            EXPECT_TRUE(box.contains(QStringLiteral("A CONEXÃO VANTORIS_DOC (ARQUIVO ") + file() + QStringLiteral(") NÃO FOI ABERTA: ") + c.why))
                << c.name << ": " << box.toStdString();
            EXPECT_TRUE(box.contains(QStringLiteral(". VERIFIQUE ") + c.check)) << c.name << ": " << box.toStdString();
            EXPECT_TRUE(box.contains(c.words)) << c.name << ": " << box.toStdString();
            EXPECT_TRUE(box.startsWith(QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO CODIGO "))) << c.name;
            if (c.mend) c.mend();
        }
        // Mended, the same folder signs in again.
        EXPECT_TRUE(signsIn());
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

// A server as a site's, on its address and port without encryption: the workstation's files name
// it by address and the client signs in over TCP; each way a start is refused says why.
TEST_F(NetworkWorkstationTest, AWorkstationReachesItsServerOverTheNetworkAndIsToldWhyWhenItCannot) {
    server = std::make_unique<StoppableServer>(true, StoppableServer::Listening{});
    server->allowHost(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(signsIn({}, [&] {
        EXPECT_EQ(session(QStringLiteral("user")), QStringLiteral("tesron_hang@127.0.0.1"));   // over TCP, not the socket
        EXPECT_EQ(session(QStringLiteral("Ssl_cipher")), QString());                          // the server offers no encryption
    }));

    const QString stranger = strangersCertificate();
    expectRefusals({
        {"nothing listens on the port", {QStringLiteral("Porta = 9")},
         QStringLiteral("O SERVIDOR %1, PORTA 9 NÃO FOI ALCANÇADO").arg(server->address()),
         QStringLiteral("SE O SERVIDOR DO BANCO DE DADOS ESTÁ LIGADO"), {}, {}},
        {"the port line holds no port", {QStringLiteral("Porta = 33o6")},
         QStringLiteral("A LINHA Porta DO ARQUIVO (\"33o6\") NÃO TRAZ UMA PORTA DE 1 A 65535"), QStringLiteral("A LINHA Porta"), {}, {}, QString()},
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
        {"a certificate is named and the server does not encrypt", {QStringLiteral("Certificado = ") + stranger},
         shown().prepend(QStringLiteral("O SERVIDOR ")) + QStringLiteral(" NÃO CRIPTOGRAFOU A CONEXÃO, QUE A LINHA Certificado DO ARQUIVO EXIGE."),
         QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR SE ELE TEM O SEU CERTIFICADO"), {}, {}, QString()},
    });
}

// A server that requires encryption, with a certificate of its own: the workstation is encrypted
// without being told, checks the certificate when its files name it, and refuses a server whose
// certificate that file did not sign.
TEST_F(NetworkWorkstationTest, AServerThatRequiresEncryptionIsReachedEncryptedAndItsCertificateChecked) {
    server = std::make_unique<StoppableServer>(true, StoppableServer::Listening{QStringLiteral("127.0.0.2"), true, true});
    server->allowHost(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(signsIn({}, [&] { EXPECT_FALSE(session(QStringLiteral("Ssl_cipher")).isEmpty()); }));
    ASSERT_TRUE(signsIn({QStringLiteral("Certificado = ") + server->certificateFile()}, [&] {
        EXPECT_FALSE(session(QStringLiteral("Ssl_cipher")).isEmpty());
        EXPECT_EQ(session(QStringLiteral("user")), QStringLiteral("tesron_hang@127.0.0.1"));
    }));

    const QString stranger = strangersCertificate();
    expectRefusals({
        {"the certificate was not signed by the file named", {QStringLiteral("Certificado = ") + stranger},
         QStringLiteral("O CERTIFICADO DO SERVIDOR ") + shown() + QStringLiteral(" NÃO PASSOU NA VERIFICAÇÃO PELO ARQUIVO DA LINHA Certificado (") +
             stranger + QStringLiteral(") (MENSAGEM: TLS/SSL error"),
         QStringLiteral("SE A LINHA Certificado NOMEIA O CERTIFICADO DO SERVIDOR"), {}, {}},
        {"the password is refused", {QStringLiteral("Senha = errada")},
         shown().prepend(QStringLiteral("O SERVIDOR ")) + QStringLiteral(" RECUSOU O USUÁRIO tesron_hang COM A SENHA DO ARQUIVO (MENSAGEM: Access denied"),
         QStringLiteral("SE OS ARQUIVOS DE CONEXÃO SÃO OS DE UM COMPUTADOR QUE ENTRA NO SISTEMA"), {}, {}},
    });
}

// A certificate the file's line signed but made out to another address is refused: it is another
// server's, whoever holds its key.
TEST_F(NetworkWorkstationTest, AServersCertificateMadeOutToAnotherAddressIsRefused) {
    server = std::make_unique<StoppableServer>(true, StoppableServer::Listening{QStringLiteral("127.0.0.2"), true, false, QStringLiteral("127.0.0.9")});
    server->allowHost(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(signsIn({}, [&] { EXPECT_FALSE(session(QStringLiteral("Ssl_cipher")).isEmpty()); }));   // unchecked, encrypted
    const QString box = startRefused({QStringLiteral("Certificado = ") + server->certificateFile()});
    EXPECT_TRUE(box.contains(QStringLiteral("NÃO FOI ABERTA: O CERTIFICADO DO SERVIDOR ") + shown() +
                             QStringLiteral(" NÃO PASSOU NA VERIFICAÇÃO PELO ARQUIVO DA LINHA Certificado (") + server->certificateFile() +
                             QStringLiteral(") (MENSAGEM: the server's certificate is not made out to 127.0.0.2)")))
        << box.toStdString();
}

} // namespace
