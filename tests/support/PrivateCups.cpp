/*
 * Runs a print server for a test on a socket in a folder of its own, sets up queues through a
 * script and the CUPS tools, and collects the printed jobs as files. The constructor either marks
 * the server as running or leaves the reason in m_error, so a test has to look at that before it
 * adds queues or prints.
 */
#include "PrivateCups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cups/cups.h>
#include <sys/prctl.h>
#include <csignal>

namespace {

const QString kScript = QStringLiteral(TESRON_SOURCE_DIR "/scripts/cups.sh");

} // namespace

// The server's files are the ones `./run` starts its own print server on (scripts/cups.sh); the
// server itself is a child of the test, told to end when the thread that starts it does, and its
// folder's watch ends it with the test's process in any case.
PrivateCups::PrivateCups() : m_dir(QStringLiteral("tesron-cups")) {
    // The two configuration files cupsd is started with below lie in the folder this step
    // prepares.
    if (!run(QStringLiteral("bash"), {kScript, QStringLiteral("prepare"), server()})) return;
    QDir(m_dir.path()).mkpath(QStringLiteral("out"));
    // The variable reaches the tools started as child processes, the call the CUPS functions used
    // from here.
    qputenv("CUPS_SERVER", socket().toUtf8());
    cupsSetServer(socket().toUtf8().constData());
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before cupsd replaces it. The signal follows the death of the starting
    // thread, so that thread has to live as long as the server is needed.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // With -f the server stays in the foreground and remains this object's child, so its state can
    // be watched and terminate reaches it.
    m_cupsd.start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), server() + QStringLiteral("/cupsd.conf"),
                                            QStringLiteral("-s"), server() + QStringLiteral("/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000)) {
        m_error = QStringLiteral("cupsd: ") + m_cupsd.errorString();
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000) {
        // A server that gave up is reported at once with its own output, not after the full 15
        // seconds.
        if (m_cupsd.state() != QProcess::Running) {
            m_error = QStringLiteral("cupsd ended: ") + QString::fromUtf8(m_cupsd.readAll());
            return;
        }
        if (QFileInfo::exists(socket()) && run(QStringLiteral("lpstat"), {QStringLiteral("-r")})) {
            m_running = true;
            return;
        }
        QThread::msleep(50);
    }
    // Replaces the error a failed lpstat try may have left.
    m_error = QStringLiteral("cupsd did not answer on ") + socket();
}

PrivateCups::~PrivateCups() {
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        // The server gets five seconds to end in order before it is killed; the last wait lets the
        // ended process be collected.
        if (!m_cupsd.waitForFinished(5000)) m_cupsd.kill();
        m_cupsd.waitForFinished(2000);
    }
}

QString PrivateCups::server() const { return m_dir.path() + QStringLiteral("/server"); }
QString PrivateCups::socket() const { return server() + QStringLiteral("/cups.sock"); }
QString PrivateCups::outFolder() const { return m_dir.path() + QStringLiteral("/out"); }

// A success does not clear an earlier m_error, so the return value is what tells the outcome.
bool PrivateCups::run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(15000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ") + QString::fromUtf8(p.readAll()) +
                  p.errorString();
        return false;
    }
    return true;
}

bool PrivateCups::addQueue(const QString& name) {
    return run(QStringLiteral("bash"), {kScript, QStringLiteral("queue"), server(), name, outFolder()});
}

bool PrivateCups::addDemoQueues() { return run(QStringLiteral("bash"), {kScript, QStringLiteral("demo"), server(), outFolder()}); }

bool PrivateCups::rejectJobs(const QString& name) { return run(QStringLiteral("cupsreject"), {name}); }

bool PrivateCups::setDefault(const QString& name) { return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}); }

// Reads the folder afresh every 50 ms until it holds atLeast PDFs or ten seconds are over, then
// returns what is there; the caller still has to check the count.
QList<PrivateCups::Job> PrivateCups::received(int atLeast) const {
    QDir out(outFolder());
    QElapsedTimer t;
    t.start();
    QList<Job> jobs;
    do {
        jobs.clear();
        for (const QFileInfo& f : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            Job j;
            // "12.pdf" is job 12 with its title in "12.title"; a name that is no number gives 0.
            j.id = f.baseName().toInt();
            j.file = f.absoluteFilePath();
            QFile title(out.filePath(f.baseName() + QStringLiteral(".title")));
            if (title.open(QIODevice::ReadOnly)) j.title = QString::fromUtf8(title.readAll());
            jobs << j;
        }
        if (jobs.size() >= atLeast) break;
        QThread::msleep(50);
    } while (t.elapsed() < 10000);
    // The folder lists by name, which puts 10 before 9.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return jobs;
}
