// Prepares a server: creates the module's databases and applies the schema's steps they lack,
// gives the client's database user a password of this install's own and rights on the module's
// databases only, and keeps its connection files in step with it (db::keepClientFiles). It signs
// in as the server's owner, by socket identity, and holds the set-up's lock on the server for its
// whole run (on a Galera node, the cluster's too): one set-up at a time. Stopped anywhere and run again, it ends as a run that never
// stopped. Both roads take only the step files the program was built with.
//   tesron-setup --socket PATH [--demo] [--workstations HOSTS] [--any-host] [--new-client-password] [--wait SECONDS]
//        --demo: the demo's sample rows too (db/Demo.h), for the private demo server ./run makes
//        --workstations: the client's user for the hosts workstations connect from (comma separated),
//                        with the same password and rights; kept by every later run
//        --any-host: the same for every host ('%'), which --workstations refuses
//        --new-client-password: a new password for the client's user, into this folder's files
//        --wait: how long a run waits for another set-up on the server (120 seconds)
//   tesron-setup --print-sql [--socket PATH] [--workstations HOSTS] [--any-host] [--wait SECONDS]
//        the pending steps, for a server's administrator; with the client's user for those hosts
//   tesron-setup --print-structure [--socket PATH]  each database's structure as the steps write it
// Without a socket the two prints read the server through the connection files.
#include "db/AccountPlan.h"
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Demo.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/SqlError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

const QString& kClient = db::kClientUser;

// The connection of each purpose as the connection files name it (the client's user), for the
// prints of a server this program does not administer; the databases they name.
QHash<QString, QString> openFromFiles(QHash<QString, QSqlDatabase>& connections) {
    QHash<QString, QString> dbs;
    for (const QString& p : db::setupPurposes()) {
        db::ABRIR_CONEXAO(p);
        if (db::CONEXAO_ABERTA == 0) {
            // Told as the opening met it: asking again would sign in where the file, read alone, names no server.
            const db::OpenFailure* f = db::lastOpenFailure();
            const QString why = f ? db::describe(*f) : QStringLiteral("the server did not answer");
            throw db::SqlError(QStringLiteral("the connection file %1 does not open its server (%2)").arg(db::iniFileFor(p), why));
        }
        connections.insert(p, db::CONEXAO_BANCO());
        dbs.insert(p, db::CONEXAO_BANCO().databaseName());
    }
    return dbs;
}

// The statements that give the client's user an account at each host workstations connect from,
// signing in with the password it has and with its rights: the user and password the main
// connection file names, or on a socket the one the server holds at localhost.
// `headCheck` gets the block for the script's head that refuses it once that password changed.
QString accountsFor(const QStringList& hosts, const QString& socket, const QHash<QString, QSqlDatabase>& connections,
                    const QHash<QString, QString>& dbs, QString* headCheck) {
    QString user = kClient, hash;
    if (socket.isEmpty()) {
        // Every file opened its server: the user's password is the one the first holds.
        db::AccountSurvey found;
        found.road = db::AccountSurvey::Road::PrintSql;
        found.userExists = true;
        for (const QString& p : db::setupPurposes()) {
            QString server, named, password;
            if (!db::readConnectionFile(db::iniFileFor(p), server, named, password))
                throw db::SqlError(QStringLiteral("the connection file %1 cannot be read").arg(db::iniFileFor(p)));
            if (p == QLatin1String("VANTORIS")) user = named;
            found.files << (named == user ? db::AccountSurvey::File::Holds : db::AccountSurvey::File::NotOurs);
            found.passwords << password;
        }
        const db::AccountPlan plan = db::planAccount(found);
        if (plan.password != db::AccountPlan::Password::Kept)
            throw db::SqlError(QStringLiteral("No connection file in %1 signs in as the client's user.").arg(db::settingsFolder()));
        hash = db::passwordHash(plan.kept);
    } else {
        hash = db::passwordHashOf(connections.value(QStringLiteral("VANTORIS")), user);
        if (hash.isEmpty())
            throw db::SqlError(QStringLiteral("The database user %1 does not exist on this server: run tesron-setup --socket %2 first, "
                                              "or print the steps through the connection files.")
                                   .arg(user, socket));
    }
    QString out = QStringLiteral("\n-- The client's user %1 at the hosts workstations connect from, with the password and rights it has.\n"
                                 "-- This script holds the password's hash: keep it as the connection files are kept.\n")
                      .arg(user);
    QStringList databases = dbs.values();
    databases.sort();
    for (const QString& h : hosts)
        for (const QString& st : db::accountStatements(user, h, hash, databases)) out += st + QStringLiteral(";\n");
    if (headCheck) *headCheck = db::passwordCheckScript(user, hash);
    return out;
}

// The head's checks that the server is still as the script was printed against: each database's
// recorded steps, tables and columns.
QString stateChecks(const QHash<QString, QSqlDatabase>& connections, const QHash<QString, QString>& dbs) {
    QString out = QStringLiteral("\n-- The server as this script was printed against: one that moved on since refuses it, with nothing changed.\n");
    for (const QString& p : db::setupPurposes())
        out += db::recordedStateCheck(dbs.value(p), db::recordedState(connections.value(p), dbs.value(p)));
    return out;
}

// A word as a shell reads it back unchanged.
QString sh(const QString& word) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=@%+,-]+$"));
    if (plain.match(word).hasMatch()) return word;
    return QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

enum class Road { DemoFolder, Site, Print };

const char* kDocsSection = "the section \"A value a step cannot keep\" of docs/operations.md";

// What to do about a value a step cannot keep, on the road it was met: on ./run's private data
// folder the commands to type; on a site the section of the documents that gives them.
QString whatToDo(const db::ValueRefusal& e, Road road, const QString& socket) {
    QString out = e.finding();
    if (road == Road::Print)
        return out + QStringLiteral(" Give those rows a value the new definition holds, then print the steps again: %1 says how.").arg(QLatin1String(kDocsSection));
    if (road == Road::Site)
        return out + QStringLiteral(" Give those rows a value the new definition holds, then run tesron-setup again: %1 says how.").arg(QLatin1String(kDocsSection));
    const QString folder = QFileInfo(socket).absolutePath();
    const QString script = sh(db::sourceFile(QStringLiteral("scripts/mariadb.sh")));
    const QString dataDir = qEnvironmentVariable("TESRON_DATA_DIR");
    const QString run = (dataDir.isEmpty() ? QString() : QStringLiteral("TESRON_DATA_DIR=") + sh(dataDir) + QLatin1Char(' ')) +
                        sh(db::sourceFile(QStringLiteral("run")));
    const bool one = e.rows() == 1;
    const QString aside = QStringLiteral("Or keep that folder aside and start with a new one:\n  %1 stop %2 && mv -T %2 %3 && %4")
                              .arg(script, sh(folder), sh(folder + QStringLiteral(".old")), run);
    if (e.mend().isEmpty())
        return out + QStringLiteral("\n%1 in the data folder of ./run, %2: give %3 a value the new definition holds (%4 says how), "
                                    "then run ./run again.\n%5")
                         .arg(one ? QStringLiteral("That row is") : QStringLiteral("Those rows are"), folder,
                              one ? QStringLiteral("it") : QStringLiteral("them"), QLatin1String(kDocsSection), aside);
    out += QStringLiteral("\n%1 in the data folder of ./run, %2. To give %3 %4 and start again, type:\n")
               .arg(one ? QStringLiteral("That row is") : QStringLiteral("Those rows are"), folder, one ? QStringLiteral("it") : QStringLiteral("them"),
                    e.needsValue() ? QStringLiteral("a value the new definition holds (written for VALUE)") : QStringLiteral("no value (NULL)"));
    out += QStringLiteral("  %1 start %2\n").arg(script, sh(folder));
    out += QStringLiteral("  mariadb --no-defaults --socket=%1 -u %2 -e %3\n").arg(sh(QFileInfo(socket).absoluteFilePath()), sh(db::osUserName()), sh(e.mend()));
    out += QStringLiteral("  %1\n").arg(run);
    out += QStringLiteral("The first line starts the folder's server again (./run stops it as it ends)");
    out += e.mendsEvery() ? QStringLiteral(".\n") : QStringLiteral("; the statement names the first rows, and the next start names the others.\n");
    return out + aside;
}

// The head of a printed script: the set-up's lock, held by the session that runs it until it ends,
// so that it runs while no other set-up does.
QString lockScript(int seconds) {
    return QStringLiteral("\n-- One set-up at a time: the session running this script holds the set-up's lock until it ends.\n"
                          "DELIMITER $$\nBEGIN NOT ATOMIC\n  DECLARE refusal TEXT;\n"
                          "  IF GET_LOCK('%1', %2) IS NOT TRUE THEN\n"
                          "    SET refusal = CONCAT('Another set-up still runs on this server (', IFNULL((SELECT CONCAT('connection ', ID, ', ', USER, '@', HOST, "
                          "', for ', TIME, ' s') FROM information_schema.PROCESSLIST WHERE ID = IS_USED_LOCK('%1')), IFNULL(CONCAT('connection ', "
                          "IS_USED_LOCK('%1')), 'it has just ended')), ') after %3: nothing was changed. Let it end, then run this script again.');\n"
                          "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = refusal;\n"
                          "  END IF;\nEND$$\nDELIMITER ;\n")
        .arg(db::kSetUpLock)
        .arg(seconds)
        .arg(seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds));
}

// Whether the server matches workstations by name: refused hosts say so before anything changes.
void refuseNames(QSqlDatabase c, const QVector<db::WorkstationHost>& hosts) {
    QSqlQuery q(c);
    if (!q.exec(QStringLiteral("SELECT @@skip_name_resolve")) || !q.next()) throw db::SqlError(db::serverWords(q.lastError()));
    if (const QString why = db::nameRefusal(hosts, !q.value(0).toBool()); !why.isEmpty()) throw db::SqlError(why);
}

void tellWaiting(const QString& said) { std::fprintf(stderr, "%s\n", qPrintable(said)); }

// The client's user as this run keeps it.
db::ClientUser clientUser(const QStringList& hosts, bool demo, bool askedPassword) {
    db::ClientUser client{kClient, hosts, {db::kSharedPassword}, db::ClientUser::NewPassword::Refused};
    // On ./run's private server no other computer holds the files.
    if (demo) client.newPassword = db::ClientUser::NewPassword::WhenNoneSignsIn;
    if (askedPassword) client.newPassword = db::ClientUser::NewPassword::Asked;
    return client;
}

// A run stopped while it gave the user a new password stopped before it said so: this one says it.
void tellStoppedChangeFinished(const QString& folder, bool demo) {
    std::printf("The database user %s has a new password, which a stopped run of the set-up began to give it: the connection files in %s "
                "hold it now.%s\n",
                qPrintable(kClient), qPrintable(folder),
                demo ? ""
                     : qPrintable(QStringLiteral(" Every other computer's connection files (copied before) still hold the old one and no longer "
                                                 "open the server: copy them again from %1 to the workstations (docs/operations.md, \"Workstations\").")
                                      .arg(folder)));
}

// The cluster's lock (on a node of one), let go however the run ends but killed: a killed run's
// row is taken over by the next set-up through its node.
struct ClusterLock {
    ClusterLock(QSqlDatabase c, const QString& database, int wait) : c(c), database(database), held(db::holdClusterLock(c, database, wait, tellWaiting)) {}
    ~ClusterLock() {
        if (held) db::releaseClusterLock(c, database);
    }
    QSqlDatabase c;
    QString database;
    bool held;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString socket;
    QStringList lists;
    int wait = 120;
    bool printSql = false, printStructure = false, demo = false, askedPassword = false, anyHost = false, bad = false;
    const QStringList a = app.arguments();
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--socket") && i + 1 < a.size()) socket = a[++i];
        else if (a[i] == QLatin1String("--workstations") && i + 1 < a.size()) lists << a[++i];
        else if (a[i] == QLatin1String("--any-host")) anyHost = true;
        else if (a[i] == QLatin1String("--wait") && i + 1 < a.size()) {
            bool number = false;
            wait = a[++i].toInt(&number);
            bad = !number || wait < 0;
        }
        else if (a[i] == QLatin1String("--print-sql")) printSql = true;
        else if (a[i] == QLatin1String("--print-structure")) printStructure = true;
        else if (a[i] == QLatin1String("--demo")) demo = true;
        else if (a[i] == QLatin1String("--new-client-password")) askedPassword = true;
        else bad = true;
        if (bad) break;
    }
    const bool hostsNamed = !lists.isEmpty() || anyHost;
    // ./run's private server is reached by its owner's socket only.
    if (bad || (printSql && printStructure) || (demo && (printSql || printStructure || hostsNamed)) ||
        (askedPassword && (printSql || printStructure)) || (hostsNamed && printStructure) ||
        (socket.isEmpty() && !printSql && !printStructure)) {
        std::fprintf(stderr, "usage: tesron-setup --socket PATH [--demo] [--workstations HOSTS] [--any-host] [--new-client-password] [--wait SECONDS]\n"
                             "       tesron-setup --print-sql [--socket PATH] [--workstations HOSTS] [--any-host] [--wait SECONDS]\n"
                             "       tesron-setup --print-structure [--socket PATH]\n"
                             "HOSTS: where workstations connect from, comma separated: an address (192.168.1.20), a network\n"
                             "(192.168.1.0/255.255.255.0 or 192.168.1.0/24) or a pattern (192.168.1.%%); --any-host: every host;\n"
                             "--demo takes none. --wait: how long to wait for another set-up on the server (120 seconds).\n");
        return 2;
    }
    // The connection files name the socket as it is reached from anywhere.
    if (!socket.isEmpty()) socket = QFileInfo(socket).absoluteFilePath();
    try {
        QVector<db::WorkstationHost> parsed;
        for (const QString& list : lists) parsed += db::workstationHosts(list, anyHost);
        if (anyHost) parsed.push_back({QStringLiteral("%"), db::WorkstationHost::Kind::Pattern});
        QStringList hosts;
        for (const db::WorkstationHost& h : parsed)
            if (!hosts.contains(h.text)) hosts << h.text;
        // The steps this program was built with, as its sign-in weighs a database, or none.
        const db::StepLists& steps = db::sourceSteps();
        if (!printStructure) db::refuseStepsNotBuilt(steps, db::sourceFile(QStringLiteral("db/migrations")));
        QHash<QString, QString> dbs;
        for (const QString& p : db::setupPurposes()) dbs.insert(p, db::defaultDatabaseName(p));
        if (printSql || printStructure) {
            QHash<QString, QSqlDatabase> connections;
            if (socket.isEmpty()) {
                dbs = openFromFiles(connections);
            } else {
                const QSqlDatabase admin = db::openAdmin(QStringLiteral("setup"), socket);
                for (const QString& p : db::setupPurposes()) connections.insert(p, admin);
            }
            // Read while no set-up changes the server.
            db::holdSetUpLock(connections.value(QStringLiteral("VANTORIS")), wait, tellWaiting);
            if (!hosts.isEmpty()) refuseNames(connections.value(QStringLiteral("VANTORIS")), parsed);
            // Its refusals come before the steps' checks and the steps are read.
            QString passwordCheck;
            const QString accounts = printSql && !hosts.isEmpty() ? accountsFor(hosts, socket, connections, dbs, &passwordCheck) : QString();
            QString out;
            if (printSql)
                out = QStringLiteral("-- The pending schema steps of the module's databases, for the server's administrator to run\n"
                                     "-- in the server's client (mariadb < this file) as an account that may change structure.\n") +
                      lockScript(wait);
            // Every database's checks come first: a refused script stops before it changes anything.
            if (printSql) out += stateChecks(connections, dbs) + passwordCheck;
            for (const QString& p : db::setupPurposes())
                if (printSql) out += db::pendingChecks(connections.value(p), dbs.value(p), steps.value(p));
            // On a cluster, the cluster's lock once every check has passed (a refusal leaves no row behind), and
            // the server read again under it: a set-up through another node may have run meanwhile.
            if (printSql) out += QLatin1Char('\n') + db::clusterLockScript(dbs.value(QStringLiteral("VANTORIS"))) + stateChecks(connections, dbs);
            for (const QString& p : db::setupPurposes()) {
                out += QLatin1Char('\n');
                if (printSql) {
                    out += db::pendingSteps(connections.value(p), dbs.value(p), steps.value(p));
                    continue;
                }
                const db::Structure s = db::readStructure(connections.value(p), dbs.value(p));
                out += QStringLiteral("-- @database ") + p + QLatin1Char('\n');
                if (!s.triggersKnown) out += QStringLiteral("-- (the triggers are not listed to this account)\n");
                for (const QString& st : db::comparableStatements(s)) out += st + QStringLiteral(";\n\n");
            }
            out += accounts;
            if (printSql) out += QLatin1Char('\n') + db::clusterUnlockScript(dbs.value(QStringLiteral("VANTORIS")));
            std::fputs(out.toUtf8().constData(), stdout);
            return 0;
        }

        QSqlDatabase admin = db::openAdmin(QStringLiteral("setup"), socket);
        // Held until this program ends, however it ends: its connection closes with it.
        db::holdSetUpLock(admin, wait, tellWaiting);
        if (!hosts.isEmpty()) refuseNames(admin, parsed);
        // On a cluster the other nodes' set-ups are held off first: the refusals below read the
        // accounts and files a set-up through another node may be changing.
        const ClusterLock cluster(admin, dbs.value(QStringLiteral("VANTORIS")), wait);
        const QString folder = db::settingsFolder();
        const db::ClientUser client = clientUser(hosts, demo, askedPassword);
        // What the client's files and user refuse is said before the first step: the accounts and
        // the files are no step's, so the steps change nothing it reads. Whether each file opens
        // its database waits for the steps, which make the databases (keepClientFiles).
        db::refuseClientFiles(admin, socket, client, folder, dbs);
        QSqlQuery q(admin);
        // Each database on its own: a run stopped between two of them finds the others missing.
        bool fresh = true;
        for (const QString& p : db::setupPurposes()) {
            // The step table alone may be the cluster's lock's.
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_NAME <> ?"));
            q.addBindValue(dbs.value(p));
            q.addBindValue(db::kStepTable);
            if (!q.exec() || !q.next()) throw db::SqlError(db::serverWords(q.lastError()));
            fresh = fresh && q.value(0).toInt() == 0;
            const QString create = db::createDatabaseStatement(dbs.value(p));
            if (!q.exec(create)) throw db::SqlError(db::serverWords(q.lastError()) + QStringLiteral(" [") + create + QLatin1Char(']'));
        }
        // What was asked is recorded with the first step, so that a run stopped after it and
        // started again, with --demo or without, finishes the same job.
        db::MigrateOptions options;
        if (demo) {
            options.beforeChanges = [&] { db::askDemo(admin, dbs); };
            options.mends = db::earlierDemoMends();
        }
        const db::MigrateReport report = db::migrate(admin, dbs, steps, options);
        for (const QString& said : report.said) std::printf("%s\n", qPrintable(said));
        if (fresh) std::printf("Databases created.\n");
        else if (report.changed()) std::printf("%s\n", qPrintable(report.line(dbs)));
        if (const QString said = db::finishDemo(admin, dbs); !said.isEmpty()) std::printf("%s\n", qPrintable(said));

        const db::ClientFiles files = db::keepClientFiles(admin, socket, client, folder, dbs);
        using Replaced = db::ClientFiles::Replaced;
        const auto listed = [](const QStringList& l) { return l.join(QStringLiteral(", ")).toLocal8Bit(); };
        if (files.replaced == Replaced::Asked)
            std::printf("The database user %s has a new password, and the connection files in %s hold it. Every other computer's "
                        "connection files no longer open the server: copy them again from %s (docs/operations.md, \"Workstations\").\n",
                        qPrintable(kClient), qPrintable(folder), qPrintable(folder));
        else if (files.replaced == Replaced::StoppedChangeFinished)
            tellStoppedChangeFinished(folder, demo);
        else if (files.replaced == Replaced::NoFileSignedIn)
            std::printf("The database user %s has a new password: the connection files in %s hold it.\n", qPrintable(kClient), qPrintable(folder));
        else if (files.replaced == Replaced::SharedPassword)
            std::printf("The database user %s now has a password of this install's own, which the connection files in %s hold.%s\n",
                        qPrintable(kClient), qPrintable(folder),
                        db::hostsOf(admin, kClient).size() > 1
                            ? qPrintable(QStringLiteral(" The workstations' connection files no longer open the server: copy them again from %1.").arg(folder))
                            : "");
        else if (!files.written.isEmpty())
            std::printf("Connection files written to %s\n", qPrintable(folder));
        const bool finished = files.replaced == Replaced::StoppedChangeFinished;
        if (!files.mended.isEmpty())
            std::printf(finished ? "Connection files given the new password: %s\n" : "Connection files given the client's password again: %s\n",
                        listed(files.mended).constData());
        if (!files.accountsMade.isEmpty()) std::printf("Accounts made for the database user %s: %s.\n", qPrintable(kClient), listed(files.accountsMade).constData());
        if (!files.passwordsMended.isEmpty())
            std::printf(finished ? "Accounts given the new password of %s too (each still held the old one, which the files other computers "
                                   "copied before hold): %s.\n"
                                 : "Accounts given the password of %s again (each held another, which no connection file holds): %s.\n",
                        qPrintable(QStringLiteral("'%1'@'localhost'").arg(kClient)), listed(files.passwordsMended).constData());
        if (!files.rightsMended.isEmpty())
            std::printf("Accounts given the client's rights again (SELECT, INSERT, UPDATE and DELETE on the module's databases, and nothing else): %s.\n",
                        listed(files.rightsMended).constData());
        if (hostsNamed && !files.accountsKept.isEmpty()) std::printf("Accounts kept as they were: %s.\n", listed(files.accountsKept).constData());
        if (!files.notOpenedFromHere.isEmpty())
            std::printf("%s reach this server over the network from this computer, where the database user %s has no account: they "
                        "open from the workstations' hosts only.\n",
                        listed(files.notOpenedFromHere).constData(), qPrintable(kClient));
    } catch (const db::ValueRefusal& e) {
        const Road road = printSql ? Road::Print : demo ? Road::DemoFolder : Road::Site;
        std::fprintf(stderr, "%s\n", qPrintable(whatToDo(e, road, socket)));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
