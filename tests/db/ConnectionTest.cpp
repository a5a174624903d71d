#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"

#include <QFile>
#include <thread>

using namespace testing_support;

namespace {

QByteArray iniFor(const QString& server, const QString& database, const QString& user, const QString& password) {
    QString pw = password;
    return QStringLiteral("Servidor = %1\nBanco = %2\nusuario=%3\nSenha = %4\n/srv/base\n")
        .arg(server, database, user, db::EMBARALHAR_SENHA(pw)).toLatin1();
}

class ConnectionTest : public DbFixture {};

TEST_F(ConnectionTest, PurposesMapToTheirIniFiles) {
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
    for (const QString& p : {QStringLiteral("VANTORIS"), QStringLiteral("VANTORIS_DOC"), QStringLiteral("PELUMA"), QStringLiteral("VANTORIS_LOG")}) {
        db::ABRIR_CONEXAO(p);
        ASSERT_EQ(db::CONEXAO_ABERTA, -1) << p.toStdString();
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT DATABASE()")).toString(), dbName(p));
    }
    EXPECT_EQ(db::LINHA_INI, iniFolder());
}

TEST_F(ConnectionTest, UnknownPurposeOrMissingFileFailsQuietly) {
    db::ABRIR_CONEXAO(QStringLiteral("vantoris"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    db::ABRIR_CONEXAO(QStringLiteral("FINANCEIRO"));   // no file written for it
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
}

TEST_F(ConnectionTest, ServerDownOrWrongPasswordFailsQuietly) {
    writeIni(QStringLiteral("VANTORIS18.INI"), iniFor(TestDatabase::socket(), dbName(QStringLiteral("VANTORIS")), m_db->clientUser(), QStringLiteral("errada")));
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    writeIni(QStringLiteral("VANTORIS18.INI"), iniFor(QStringLiteral("/nonexistent/mysqld.sock"), QStringLiteral("x"), QStringLiteral("tesron"), QStringLiteral("tesron")));
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    EXPECT_THROW(db::scalar(QStringLiteral("SELECT 1")), ui::RuntimeError);
}

TEST_F(ConnectionTest, LineRulesKeysColumnsLastWinsAndKeptValues) {
    const QString sock = TestDatabase::socket();
    QString pw = m_db->clientPassword();
    const QString scr = db::EMBARALHAR_SENHA(pw);
    // Lower-case key ignored, later lines win, trailing blanks removed, missing Banco kept from before.
    const QByteArray text = (QStringLiteral("senha = lixo\nServidor = /wrong\nServidor = ") + sock +
                             QStringLiteral("  \nusuario=ninguem\nusuario=") + m_db->clientUser() + QStringLiteral("  \nSenha = ") + scr +
                             QStringLiteral("\r\nBanco = ") + dbName(QStringLiteral("VANTORIS_LOG")) + QStringLiteral("\nULTIMA LINHA")).toLatin1();
    writeIni(QStringLiteral("VANTORIS18.INI"), text);
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT DATABASE()")).toString(), dbName(QStringLiteral("VANTORIS_LOG")));
    EXPECT_EQ(db::LINHA_INI, QStringLiteral("ULTIMA LINHA"));

    // Without a Banco line nothing is opened: the previous call's database belongs to another purpose.
    writeIni(QStringLiteral("VANTORIS18_DOC.INI"), (QStringLiteral("Servidor = ") + sock + QStringLiteral("\n")).toLatin1());
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    EXPECT_EQ(db::LINHA_INI, QStringLiteral("Servidor = ") + sock);

    // Without a server or password line the values of the previous call are used.
    writeIni(QStringLiteral("VANTORIS18_DOC.INI"), (QStringLiteral("Banco = ") + dbName(QStringLiteral("VANTORIS_DOC")) + QStringLiteral("\nusuario=") + m_db->clientUser() + QStringLiteral("\n")).toLatin1());
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT DATABASE()")).toString(), dbName(QStringLiteral("VANTORIS_DOC")));
    EXPECT_EQ(db::LINHA_INI, QStringLiteral("usuario=") + m_db->clientUser());
}

// The port and certificate lines, read as the others are at their fixed columns; how each
// address is reached follows from them.
TEST_F(ConnectionTest, PortAndCertificateLinesNameHowTheServerIsReached) {
    const struct {
        const char *lines, *certificate, *shown;
        int port;
        bool badPort, socket;
    } cases[] = {
        {"Servidor = 192.0.2.10\n", "", "192.0.2.10, PORTA 3306", 0, false, false},
        {"Servidor = 192.0.2.10\nPorta = 3307\n", "", "192.0.2.10, PORTA 3307", 3307, false, false},
        {"Servidor = 192.0.2.10\nPorta=3307\n", "", "192.0.2.10, PORTA 307", 307, false, false},   // from the eighth character, as Banco
        {"Servidor = 192.0.2.10\nPorta = 3307\nPorta = 3308  \n", "", "192.0.2.10, PORTA 3308", 3308, false, false},
        {"Servidor = 192.0.2.10\nPorta = 33o6\n", "", "192.0.2.10, PORTA 3306", 0, true, false},
        {"Servidor = 192.0.2.10\nPorta = 70000\n", "", "192.0.2.10, PORTA 3306", 0, true, false},
        {"Servidor = 192.0.2.10\nporta = 3307\n", "", "192.0.2.10, PORTA 3306", 0, false, false},   // a key in lower case is no key
        {"Servidor = servidor.empresa\nCertificado = /etc/kelbo/ca.pem \n", "/etc/kelbo/ca.pem", "servidor.empresa, PORTA 3306", 0, false, false},
        {"Servidor = /run/mysqld/mysqld.sock\nPorta = 3307\n", "", "/run/mysqld/mysqld.sock", 3307, false, true},
        {"Servidor = localhost\n", "", "localhost", 0, false, true},
        {"Servidor = localhost\nPorta = 3307\n", "", "localhost, PORTA 3307", 3307, false, false},
    };
    for (const auto& c : cases) {
        writeIni(QStringLiteral("VANTORIS18.INI"), QByteArray(c.lines) + "usuario=tesron\n/base\n");
        QString server, user, password;
        db::ServerAddress a;
        ASSERT_TRUE(db::readConnectionFile(db::iniFileFor(QStringLiteral("VANTORIS")), server, user, password, nullptr, &a)) << c.lines;
        EXPECT_EQ(a.port, c.port) << c.lines;
        EXPECT_EQ(a.badPort, c.badPort) << c.lines;
        EXPECT_EQ(a.socket(), c.socket) << c.lines;
        EXPECT_EQ(a.certificate, QLatin1String(c.certificate)) << c.lines;
        EXPECT_EQ(a.shown(), QLatin1String(c.shown)) << c.lines;
        EXPECT_EQ(user, QStringLiteral("tesron")) << c.lines;
    }
}

// A socket's file opens as before, unencrypted, its certificate line ignored; a port line that holds
// no port opens nothing and says why.
TEST_F(ConnectionTest, ASocketsFileOpensAsBeforeAndABadPortOpensNothing) {
    QString pw = m_db->clientPassword();
    const QByteArray file = iniFor(TestDatabase::socket(), dbName(QStringLiteral("VANTORIS")), m_db->clientUser(), pw);
    writeIni(QStringLiteral("VANTORIS18.INI"), "Certificado = /nada/ca.pem\n" + file);
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME = 'Ssl_cipher'")).toString(),
              QString());
    EXPECT_EQ(db::lastOpenFailure(), nullptr);

    writeIni(QStringLiteral("VANTORIS18.INI"), "Porta = tres\n" + file);
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    ASSERT_NE(db::lastOpenFailure(), nullptr);
    EXPECT_EQ(db::lastOpenFailure()->reason, db::OpenFailure::Reason::BadPort);
    EXPECT_EQ(db::lastOpenFailure()->words, QStringLiteral("tres"));
    EXPECT_EQ(db::lastOpenFailure()->file, db::iniFileFor(QStringLiteral("VANTORIS")));
}

TEST_F(ConnectionTest, ServerValueStartsAtItsFixedColumn) {
    // "Servidor=" without blanks: the value is read from character 12 on.
    QString pw = m_db->clientPassword();
    writeIni(QStringLiteral("VANTORIS18.INI"), (QStringLiteral("Servidor=XY") + TestDatabase::socket() + QStringLiteral("\nBanco = ") +
                                                dbName(QStringLiteral("VANTORIS")) + QStringLiteral("\nusuario=") + m_db->clientUser() + QStringLiteral("\nSenha = ") +
                                                db::EMBARALHAR_SENHA(pw) + QStringLiteral("\n")).toLatin1());
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::CONEXAO_ABERTA, -1);   // "Servidor=XY" + path: character 12 is the path's first
}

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
    const QString nasty = QStringLiteral("O'Brien\\ %_ \"x\" 名前") + QString(300, QLatin1Char('z'));
    db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES (?)"), {nasty.left(120)});
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE NOME = ?"), {nasty.left(120)}).toString(), nasty.left(120));
}

TEST_F(ConnectionTest, TransactionCommitsTogetherOrNotAtAll) {
    {
        db::Transaction tx;
        db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES ('A')"));
        {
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
        db::rollbackAll();
    }
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("SIS_SRS_USUARIO")), 2);
}

TEST_F(ConnectionTest, NewRowReturnsItsOwnKeyUnderConcurrentInserts) {
    std::vector<qint64> a, b;
    const QByteArray dir = qgetenv("KELBO_DIR");
    auto worker = [&](std::vector<qint64>& keys) {
        for (int i = 0; i < 50; ++i) {
            db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
            keys.push_back(db::NewRow(QStringLiteral("SIS_SRS_USUARIO")).set(QStringLiteral("NOME"), QStringLiteral("x")).Update());
        }
        db::resetConnections();
    };
    std::thread t1(worker, std::ref(a)), t2(worker, std::ref(b));
    t1.join();
    t2.join();
    std::set<qint64> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    EXPECT_EQ(all.size(), 100u);
}

// A thread (or, at exit, the program) may release its databases from a destructor that runs
// after the thread's own connections went: the release finds nothing left and touches nothing.
TEST_F(ConnectionTest, ReleasingAfterTheThreadsConnectionsWentTouchesNothing) {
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
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    });
    t.join();
}

TEST(ConversionTest, ConverterTextoValor) {
    struct Case { const char* in; double out; };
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
        EXPECT_EQ(arg, QString::fromUtf8(c).trimmed()) << c;
        EXPECT_EQ(scr.size(), arg.size());
        QString again = scr;
        EXPECT_EQ(db::EMBARALHAR_SENHA(again), arg) << c;
        if (arg.size() > 1) EXPECT_NE(scr, arg) << c;
        EXPECT_FALSE(scr.startsWith(QLatin1Char(' ')) || scr.endsWith(QLatin1Char(' ')));
    }
}

} // namespace
