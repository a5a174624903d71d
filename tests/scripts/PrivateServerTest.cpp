// The private server that scripts/mariadb.sh starts and tesron-setup prepares: only its
// owner reaches it, root never signs in by password, and the client's user reads and
// writes the module's databases and nothing else.
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "tests/support/ServerFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

struct Outcome {
    int code = -1;
    QString out;
};

Outcome run(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

class PrivateServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own, under /dev/shm when there is one: the server starts faster there, and
        // it ends with the test however the test ends.
        base = std::make_unique<testing_support::ServerFolder>(QStringLiteral("tesron-srv"));
        ASSERT_TRUE(base->isValid());
        // Others may pass through the base folder (to reach pub/), never into the server's.
        QFile::setPermissions(base->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ExeGroup | QFileDevice::ExeOther);
        server = base->path() + QStringLiteral("/srv");
        socket = server + QStringLiteral("/mysqld.sock");
        kelbo = base->path() + QStringLiteral("/kelbo");
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KELBO_DIR"), kelbo);
        qputenv("KELBO_DIR", kelbo.toLocal8Bit());
    }
    void TearDown() override {
        for (const QString& n : QSqlDatabase::connectionNames()) QSqlDatabase::removeDatabase(n);
        script(QStringLiteral("stop"));
        base.reset();
    }
    Outcome script(const QString& cmd) {
        return run(QStringLiteral("bash"), {db::sourceFile(QStringLiteral("scripts/mariadb.sh")), cmd, server}, env);
    }
    // As ./run prepares its private server: with the demo's sample rows.
    Outcome setup(const QStringList& args = {}) {
        return run(QCoreApplication::applicationDirPath() + QStringLiteral("/../tesron-setup"),
                   args.isEmpty() ? QStringList{QStringLiteral("--socket"), socket, QStringLiteral("--demo")} : args, env);
    }
    // Connects as the user of the main connection file.
    QSqlDatabase client(const QString& name) {
        QString server_, user, password;
        EXPECT_TRUE(db::readConnectionFile(db::iniFileFor(QStringLiteral("VANTORIS")), server_, user, password));
        return connectAs(name, user, password);
    }
    QSqlDatabase connectAs(const QString& name, const QString& user, const QString& password) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        d.setHostName(QStringLiteral("localhost"));
        d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
        d.setUserName(user);
        d.setPassword(password);
        d.open();
        return d;
    }
    QString admin(const QString& sql) {
        QSqlQuery q(db::openAdmin(QStringLiteral("admin"), socket));
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " [" << sql.toStdString() << "]";
        QStringList rows;
        while (q.next()) rows << q.value(0).toString();
        return rows.join(QLatin1Char('\n'));
    }
    QString iniPassword() {
        QString s, u, p;
        db::readConnectionFile(db::iniFileFor(QStringLiteral("VANTORIS")), s, u, p);
        return p;
    }
    // root by password, through a second name of the socket that another system user may reach.
    bool rootSignsInByPassword(const QString& password) {
        const QString pub = base->path() + QStringLiteral("/pub");
        QDir().mkpath(pub);
        QFile::setPermissions(pub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QString link = pub + QStringLiteral("/mysqld.sock");
        QFile::remove(link);
        if (::link(QFile::encodeName(socket).constData(), QFile::encodeName(link).constData()) != 0) return true;
        QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + link, QStringLiteral("-uroot"),
                         QStringLiteral("--password=") + password, QStringLiteral("-e"), QStringLiteral("SELECT 1")};
        // As root the socket identity would be root's own: ask as a user who is not.
        const Outcome r = ::geteuid() == 0
                          ? run(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                                                       QStringLiteral("mariadb")} << args, env)
                          : run(QStringLiteral("mariadb"), args, env);
        return r.code == 0;
    }

    std::unique_ptr<testing_support::ServerFolder> base;
    QString server, socket, kelbo;
    QProcessEnvironment env;
};

TEST_F(PrivateServerTest, OnlyTheOwnerReachesItAndTheClientReachesItsDatabasesOnly) {
    const Outcome started = script(QStringLiteral("start"));
    ASSERT_EQ(started.code, 0) << started.out.toStdString();
    EXPECT_TRUE(started.out.isEmpty()) << started.out.toStdString();
    const Outcome prepared = setup();
    ASSERT_EQ(prepared.code, 0) << prepared.out.toStdString();

    // Folders and connection files are the owner's only.
    EXPECT_EQ(QFileInfo(socket).absolutePath(), server);
    for (const QString& f : {server, server + QStringLiteral("/data"), server + QStringLiteral("/tmp"), kelbo})
        EXPECT_EQ(modeOf(f), 0700) << f.toStdString();
    for (const QString& p : db::setupPurposes()) EXPECT_EQ(modeOf(db::iniFileFor(p)), 0600) << p.toStdString();

    // root: socket identity only.
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM mysql.global_priv WHERE User = 'root' AND (Host <> 'localhost' "
                                   "OR JSON_VALUE(Priv, '$.plugin') <> 'unix_socket' "
                                   "OR COALESCE(JSON_LENGTH(JSON_EXTRACT(Priv, '$.auth_or')), 0) > 1)")),
              QStringLiteral("0"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM mysql.global_priv WHERE User = ''")), QStringLiteral("0"));
    for (const QString& pw : {QString(), QStringLiteral("root"), QStringLiteral("tesron"), iniPassword()})
        EXPECT_FALSE(rootSignsInByPassword(pw)) << pw.toStdString();

    // The client's user: a password of this install's own, rows of the four databases, nothing more.
    EXPECT_NE(iniPassword(), QStringLiteral("tesron"));
    EXPECT_GE(iniPassword().size(), 20);
    QSqlDatabase c = client(QStringLiteral("client"));
    ASSERT_TRUE(c.isOpen()) << c.lastError().text().toStdString();
    QSqlQuery q(c);
    ASSERT_TRUE(q.exec(QStringLiteral("SHOW DATABASES")));
    QStringList seen;
    while (q.next()) seen << q.value(0).toString();
    seen.removeAll(QStringLiteral("information_schema"));
    seen.sort();
    QStringList four;
    for (const QString& p : db::setupPurposes()) four << db::defaultDatabaseName(p);
    four.sort();
    EXPECT_EQ(seen, four);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SISINI_ACESSO")));
    EXPECT_TRUE(q.exec(QStringLiteral("UPDATE vantoris18_log.VANTORIS_LOG SET SIT_REG = 'F' WHERE NR_LOG = 0")));
    const QString outfile = base->path() + QStringLiteral("/saida.txt");
    const QStringList refused{
        QStringLiteral("SELECT 1 INTO OUTFILE '%1'").arg(outfile),
        QStringLiteral("USE mysql"),
        QStringLiteral("SELECT COUNT(*) FROM mysql.global_priv"),
        QStringLiteral("CREATE DATABASE outro"),
        QStringLiteral("CREATE TABLE vantoris18.T_NOVA (ID INT)"),
        QStringLiteral("DROP TABLE vantoris18.SISINI_ACESSO"),
        QStringLiteral("GRANT SELECT ON vantoris18.* TO 'root'@'localhost'"),
        QStringLiteral("CREATE USER 'outro'@'localhost'"),
    };
    for (const QString& sql : refused) EXPECT_FALSE(q.exec(sql)) << sql.toStdString();
    EXPECT_FALSE(QFile::exists(outfile));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT LOAD_FILE('/etc/passwd')")) && q.next());
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_EQ(admin(QStringLiteral("SHOW GRANTS FOR 'tesron'@'localhost'")).count(QStringLiteral("WITH GRANT OPTION")), 0);

    // A second run finds everything in order: it says nothing and keeps the password.
    const QString password = iniPassword();
    const Outcome again = setup();
    EXPECT_EQ(again.code, 0);
    EXPECT_TRUE(again.out.isEmpty()) << again.out.toStdString();
    EXPECT_EQ(iniPassword(), password);

    // A connection file of the client's that does not open its server is told, never passed over.
    const QString doc = db::iniFileFor(QStringLiteral("VANTORIS_DOC"));
    db::writeIniFiles(kelbo, socket, QStringLiteral("tesron"), password, {{QStringLiteral("VANTORIS_DOC"), QStringLiteral("nenhum")}});
    const Outcome told = setup();
    EXPECT_EQ(told.code, 1);
    EXPECT_TRUE(told.out.contains(QStringLiteral("The connection file %1 names this server and the client's user tesron but does not open it").arg(doc)))
        << told.out.toStdString();
}

TEST_F(PrivateServerTest, AnOlderDataFolderIsBroughtUpToDateOnItsNextStartAndSaysSoOnce) {
    ASSERT_EQ(script(QStringLiteral("start")).code, 0);
    ASSERT_EQ(setup().code, 0);
    // As every install before this one left it: a root without a password, a client user
    // that may do anything with the password they all shared, folders open to all.
    const QString owner = db::osUserName();
    admin(QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO 'tesron'@'localhost' WITH GRANT OPTION"));
    admin(QStringLiteral("ALTER USER 'tesron'@'localhost' IDENTIFIED BY 'tesron'"));
    if (owner != QLatin1String("root")) admin(QStringLiteral("DROP USER '%1'@'localhost'").arg(owner));
    admin(QStringLiteral("ALTER USER 'root'@'localhost' IDENTIFIED VIA mysql_native_password USING PASSWORD('')"));
    for (const QString& p : db::setupPurposes()) db::rewriteIniPassword(db::iniFileFor(p), QStringLiteral("tesron"));
    // It was made before the schema had versions,
    for (const QString& p : db::setupPurposes()) admin(QStringLiteral("DROP TABLE %1.tesron_migracao").arg(db::defaultDatabaseName(p)));
    // nor had it the tables added since.
    admin(QStringLiteral("DROP TABLE vantoris18_log.VANTORIS_LOG_FALHA"));
    admin(QStringLiteral("DROP TABLE vantoris18.VANTORIS_RCFI_IDTIPO"));
    // Nor the pieces of the product names, nor the triggers that keep them.
    // (the long pieces' triggers first: they follow the short ones')
    admin(QStringLiteral("DROP TABLE vantoris18.SIS_PRODUTO_NOME_PEDACO_LONGO"));
    for (const char* t : {"INCLUI", "RETIRA_ANTIGO", "INCLUI_NOVO", "RETIRA"})
        admin(QStringLiteral("DROP TRIGGER vantoris18.SIS_PRODUTO_PEDACO_LONGO_%1").arg(QLatin1String(t)));
    admin(QStringLiteral("DROP TABLE vantoris18.SIS_PRODUTO_NOME_PEDACO"));
    for (const char* t : {"INCLUI", "RETIRA_ANTIGO", "INCLUI_NOVO", "RETIRA"})
        admin(QStringLiteral("DROP TRIGGER vantoris18.SIS_PRODUTO_PEDACO_%1").arg(QLatin1String(t)));
    const QString pieces = admin(QStringLiteral(
        "SELECT COUNT(DISTINCT CRC32(WEIGHT_STRING(SUBSTRING(A.NOME_PRODUTO, S.seq, 3) COLLATE utf8mb4_unicode_ci)), A.CODPROD)"
        " FROM vantoris18.SIS_PRODUTO A STRAIGHT_JOIN vantoris18.seq_1_to_253 S ON S.seq <= CHAR_LENGTH(A.NOME_PRODUTO) - 2"));
    const QString longPieces = admin(QStringLiteral(
        "SELECT COUNT(DISTINCT CRC32(WEIGHT_STRING(SUBSTRING(A.NOME_PRODUTO, S.seq, 6) COLLATE utf8mb4_unicode_ci)), A.CODPROD, A.NOME_PRODUTO)"
        " FROM vantoris18.SIS_PRODUTO A STRAIGHT_JOIN vantoris18.seq_1_to_250 S ON S.seq <= CHAR_LENGTH(A.NOME_PRODUTO) - 5"));
    EXPECT_TRUE(rootSignsInByPassword(QString()));   // what the probe finds on such a server
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    ASSERT_EQ(script(QStringLiteral("stop")).code, 0);
    QFile::setPermissions(server, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);

    const Outcome started = script(QStringLiteral("start"));
    ASSERT_EQ(started.code, 0) << started.out.toStdString();
    EXPECT_TRUE(started.out.contains(QStringLiteral("brought up to date"))) << started.out.toStdString();
    EXPECT_EQ(modeOf(server), 0700);
    const Outcome prepared = setup();
    ASSERT_EQ(prepared.code, 0);
    EXPECT_TRUE(prepared.out.contains(QStringLiteral("now has a password of this install's own"))) << prepared.out.toStdString();
    // Said in one line: what each database lacked, brought to the baseline, and the steps after it
    // (the indexes are the baseline's audits' day index and its three NF-e number indexes, which
    // later steps replaced here; the purchase request's justification and its print copy, which a
    // later step made wider than the baseline, stay wide).
    const QStringList said = prepared.out.split(QLatin1Char('\n')).filter(QStringLiteral("Schema brought up to date"));
    ASSERT_EQ(said.size(), 1) << prepared.out.toStdString();
    for (const char* part : {"vantoris18, made before the schema had versions: 3 tables made, 2 wider columns kept, 4 indexes added or widened,"
                             " 8 triggers made,"
                             " then 0002-product-name-pieces",
                             "vantoris18_log, made before the schema had versions: 1 table made",
                             "vantoris18_doc, made before the schema had versions: nothing was missing"})
        EXPECT_TRUE(said.first().contains(QLatin1String(part))) << said.first().toStdString();
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.VANTORIS_RCFI_IDTIPO")), QStringLiteral("4"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18_log.VANTORIS_LOG_FALHA")), QStringLiteral("0"));
    // The pieces of the names already there, and the triggers that keep them from now on.
    EXPECT_NE(pieces, QStringLiteral("0"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SIS_PRODUTO_NOME_PEDACO")), pieces);
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = 'vantoris18'"
                                   " AND TRIGGER_NAME IN ('SIS_PRODUTO_PEDACO_INCLUI', 'SIS_PRODUTO_PEDACO_RETIRA_ANTIGO',"
                                   " 'SIS_PRODUTO_PEDACO_INCLUI_NOVO', 'SIS_PRODUTO_PEDACO_RETIRA')")),
              QStringLiteral("4"));
    EXPECT_NE(longPieces, QStringLiteral("0"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SIS_PRODUTO_NOME_PEDACO_LONGO")), longPieces);
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = 'vantoris18'"
                                   " AND TRIGGER_NAME LIKE 'SIS\\_PRODUTO\\_PEDACO\\_LONGO\\_%'")),
              QStringLiteral("4"));
    admin(QStringLiteral("UPDATE vantoris18.SIS_PRODUTO SET NOME_PRODUTO = 'ZQXW' WHERE CODPROD = 1"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SIS_PRODUTO_NOME_PEDACO WHERE CODPROD = 1")), QStringLiteral("2"));
    admin(QStringLiteral("UPDATE vantoris18.SIS_PRODUTO SET NOME_PRODUTO = 'ZQXWVUT' WHERE CODPROD = 1"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SIS_PRODUTO_NOME_PEDACO_LONGO WHERE CODPROD = 1")), QStringLiteral("2"));

    EXPECT_NE(iniPassword(), QStringLiteral("tesron"));
    for (const QString& p : db::setupPurposes()) {
        QString s, u, pw;
        ASSERT_TRUE(db::readConnectionFile(db::iniFileFor(p), s, u, pw));
        EXPECT_EQ(pw, iniPassword()) << p.toStdString();
        EXPECT_EQ(modeOf(db::iniFileFor(p)), 0600);
    }
    EXPECT_FALSE(connectAs(QStringLiteral("old"), QStringLiteral("tesron"), QStringLiteral("tesron")).isOpen());
    QSqlDatabase c = client(QStringLiteral("client"));
    ASSERT_TRUE(c.isOpen());
    QSqlQuery q(c);
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM mysql.global_priv")));
    EXPECT_FALSE(rootSignsInByPassword(QString()));

    // Said once: the next start and set-up find nothing to change.
    c.close();
    EXPECT_TRUE(script(QStringLiteral("start")).out.isEmpty());
    EXPECT_TRUE(setup().out.isEmpty());
}

// A data folder a newer version already brought forward: this version's set-up stops before it
// changes anything, the client's password and the other databases' missing steps included.
TEST_F(PrivateServerTest, ADataFolderOfANewerVersionStopsTheSetUpBeforeItChangesAnything) {
    ASSERT_EQ(script(QStringLiteral("start")).code, 0);
    ASSERT_EQ(setup().code, 0);
    admin(QStringLiteral("INSERT INTO vantoris18.tesron_migracao (PASSO, NOME, CHECKSUM, APLICADO_EM) "
                         "VALUES (99, '0099-from-a-newer-version', '', NOW())"));
    admin(QStringLiteral("DELETE FROM vantoris18_log.tesron_migracao"));
    admin(QStringLiteral("DROP TABLE vantoris18_log.VANTORIS_LOG_FALHA"));
    admin(QStringLiteral("ALTER USER 'tesron'@'localhost' IDENTIFIED BY 'tesron'"));
    for (const QString& p : db::setupPurposes()) db::rewriteIniPassword(db::iniFileFor(p), QStringLiteral("tesron"));

    const Outcome refused = setup();
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.out.contains(QStringLiteral("vantoris18 records step 0099-from-a-newer-version, which this version does not know")))
        << refused.out.toStdString();
    EXPECT_TRUE(refused.out.contains(QStringLiteral("Nothing was changed"))) << refused.out.toStdString();
    EXPECT_EQ(iniPassword(), QStringLiteral("tesron"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18_log.tesron_migracao")), QStringLiteral("0"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = 'vantoris18_log'"
                                   " AND TABLE_NAME = 'vantoris_log_falha'")),
              QStringLiteral("0"));
}

// A production server, where the client's user only reads and writes rows: the set-up prints
// the pending steps through the connection files, and its administrator runs them.
TEST_F(PrivateServerTest, ThePendingStepsPrintForAServersAdministratorThroughTheConnectionFiles) {
    ASSERT_EQ(script(QStringLiteral("start")).code, 0);
    ASSERT_EQ(setup().code, 0);
    admin(QStringLiteral("DELETE FROM vantoris18.tesron_migracao WHERE PASSO = 2"));
    admin(QStringLiteral("DELETE FROM vantoris18.SIS_PRODUTO_NOME_PEDACO"));
    const QString pieces = admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SIS_PRODUTO_NOME_PEDACO_CURTO"));

    const Outcome printed = setup({QStringLiteral("--print-sql")});
    ASSERT_EQ(printed.code, 0) << printed.out.toStdString();
    EXPECT_TRUE(printed.out.contains(QStringLiteral("-- step 0002-product-name-pieces\n"))) << printed.out.toStdString();
    EXPECT_FALSE(printed.out.contains(QStringLiteral("-- step 0001-baseline"))) << printed.out.toStdString();
    for (const char* d : {"vantoris18_doc", "peluma", "vantoris18_log"})
        EXPECT_TRUE(printed.out.contains(QStringLiteral("-- %1: up to date (").arg(QLatin1String(d)))) << d;
    // Printing changed nothing.
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.tesron_migracao WHERE PASSO = 2")), QStringLiteral("0"));

    QProcess mariadb;
    mariadb.setProcessEnvironment(env);
    mariadb.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket,
                                              QStringLiteral("-u") + db::osUserName()});
    ASSERT_TRUE(mariadb.waitForStarted());
    mariadb.write(printed.out.toUtf8());
    mariadb.closeWriteChannel();
    ASSERT_TRUE(mariadb.waitForFinished(120000));
    ASSERT_EQ(mariadb.exitCode(), 0) << mariadb.readAllStandardError().toStdString();
    EXPECT_NE(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SIS_PRODUTO_NOME_PEDACO")), QStringLiteral("0"));
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SIS_PRODUTO_NOME_PEDACO_CURTO")), pieces);
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.tesron_migracao WHERE PASSO = 2")), QStringLiteral("1"));
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    EXPECT_TRUE(setup().out.isEmpty());
}


// A first start stopped while it makes the data folder, as a closed terminal (SIGHUP to the
// whole session), a kill or Ctrl-C leave it: the next start makes it again and the set-up
// prepares it, so the demo's user signs in.
struct MakingStop {
    const char* name;
    int signal;
    const char* moment;   // a path pattern under the server's folder; the stop comes once it exists
};

void PrintTo(const MakingStop& stop, std::ostream* os) { *os << stop.name; }

bool anyMatches(const QString& pattern) {
    glob_t g{};
    const bool found = ::glob(QFile::encodeName(pattern).constData(), 0, nullptr, &g) == 0 && g.gl_pathc > 0;
    ::globfree(&g);
    return found;
}

class FirstStartStopped : public PrivateServerTest, public ::testing::WithParamInterface<MakingStop> {};

TEST_P(FirstStartStopped, WhileItMakesItsDataFolderTheNextStartMakesItAgain) {
    const MakingStop stop = GetParam();
    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::MergedChannels);
    // A session of its own, as a terminal's: the stop reaches every process of it.
    first.setChildProcessModifier([] { ::setsid(); });
    first.start(QStringLiteral("bash"), {db::sourceFile(QStringLiteral("scripts/mariadb.sh")), QStringLiteral("start"), server});
    ASSERT_TRUE(first.waitForStarted());
    const QString moment = server + QLatin1Char('/') + QLatin1String(stop.moment);
    bool reached = false;
    for (int i = 0; i < 60000 && first.state() != QProcess::NotRunning; ++i) {
        if (anyMatches(moment)) { reached = true; break; }
        QThread::usleep(500);
    }
    ASSERT_TRUE(reached) << "the first start ended before " << stop.moment << " appeared: " << first.readAll().toStdString();
    ::kill(-pid_t(first.processId()), stop.signal);
    ASSERT_TRUE(first.waitForFinished(60000));

    const Outcome again = script(QStringLiteral("start"));
    ASSERT_EQ(again.code, 0) << "the start after a stop at " << stop.moment << " by signal " << stop.signal
                             << " did not start the server: " << again.out.toStdString();
    const Outcome prepared = setup();
    ASSERT_EQ(prepared.code, 0) << prepared.out.toStdString();
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SISINI_ACESSO WHERE USUARIO = 'TESTE' AND SIT_REG = 'E'")),
              QStringLiteral("1"));
    // Said once, and nothing of the unfinished making is left.
    EXPECT_FALSE(anyMatches(server + QStringLiteral("/data.making.*")));
    EXPECT_TRUE(script(QStringLiteral("start")).out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stops, FirstStartStopped,
                         ::testing::Values(MakingStop{"HangUpAsTheFolderAppears", SIGHUP, "data.making.*"},
                                           MakingStop{"KillAsTheTablespaceIsWritten", SIGKILL, "data*/ibdata1"},
                                           MakingStop{"HangUpAsTheSystemTablesAreMade", SIGHUP, "data*/mysql/db.frm"},
                                           MakingStop{"InterruptWhileTheHelpIsFilled", SIGINT, "data*/mysql/help_topic.MAD"},
                                           MakingStop{"KillAsTheMakingEnds", SIGKILL, "data*/ib_buffer_pool"},
                                           MakingStop{"HangUpAsTheNewFolderFirstStarts", SIGHUP, "data/mysql"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two makings cut off, each still written into by the server its installer started (which
// outlives a hang-up): the next start ends them, removes both folders and makes one data folder.
// It says so in one line, however many processes come and go on the machine while it looks for
// the writers.
TEST_F(PrivateServerTest, TwoMakingsCutOffLeaveNothingOfTheirsBehind) {
    QDir().mkpath(server);
    std::vector<std::unique_ptr<QProcess>> writers;
    QStringList makings;
    for (const char* name : {"data.making.first1", "data.making.other2"}) {
        const QString making = server + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(making + QStringLiteral("/mysql"));
        makings << making;
        auto w = std::make_unique<QProcess>();
        // As the installer's server names it, and writing as it does.
        w->start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("d=${0#--datadir=}; while :; do : >\"$d/mysql/t$RANDOM\"; done"),
                                          QStringLiteral("--datadir=") + making});
        ASSERT_TRUE(w->waitForStarted());
        writers.push_back(std::move(w));
    }
    struct End {
        std::vector<std::unique_ptr<QProcess>>& writers;
        ~End() {
            for (auto& w : writers)
                if (w->state() != QProcess::NotRunning) {
                    w->kill();
                    w->waitForFinished(5000);
                }
        }
    } end{writers};
    // Processes that end as soon as they start, as a busy machine's do.
    std::vector<std::unique_ptr<QProcess>> busy;
    End endBusy{busy};
    busy.push_back(std::make_unique<QProcess>());
    busy.front()->start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("while :; do /bin/true; done")});
    ASSERT_TRUE(busy.front()->waitForStarted());
    QThread::msleep(200);
    const Outcome started = script(QStringLiteral("start"));
    busy.front()->kill();
    busy.front()->waitForFinished(5000);
    ASSERT_EQ(started.code, 0) << "the start failed, saying: " << started.out.toStdString();
    EXPECT_EQ(started.out.toStdString(),
              QStringLiteral("The private server's data folder in %1 was cut off while it was made; making it again.\n").arg(server).toStdString());
    for (const QString& m : makings) EXPECT_FALSE(QFileInfo::exists(m)) << m.toStdString() << " was left behind: " << started.out.toStdString();
    EXPECT_EQ(QDir(server).entryList({QStringLiteral("data*")}, QDir::Dirs), QStringList{QStringLiteral("data")});
    for (auto& w : writers) EXPECT_TRUE(w->waitForFinished(5000)) << "a writer of a cut making still runs";
    ASSERT_EQ(setup().code, 0);
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SISINI_ACESSO WHERE USUARIO = 'TESTE'")), QStringLiteral("1"));
}

// A folder an earlier version began to make and was cut off in: it does not start, so it is set
// aside whole and made again.
TEST_F(PrivateServerTest, AFolderAnEarlierVersionLeftHalfMadeIsSetAsideAndMadeAgain) {
    QDir().mkpath(server + QStringLiteral("/data/mysql"));
    QFile junk(server + QStringLiteral("/data/ibdata1"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(65536, '\x07'));
    junk.close();
    const Outcome started = script(QStringLiteral("start"));
    ASSERT_EQ(started.code, 0) << started.out.toStdString();
    EXPECT_TRUE(started.out.contains(QStringLiteral("It was set aside as ") + server + QStringLiteral("/data.unfinished.")))
        << started.out.toStdString();
    EXPECT_TRUE(anyMatches(server + QStringLiteral("/data.unfinished.*/ibdata1")));
    ASSERT_EQ(setup().code, 0);
    EXPECT_EQ(admin(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SISINI_ACESSO WHERE USUARIO = 'TESTE'")), QStringLiteral("1"));
}

} // namespace
