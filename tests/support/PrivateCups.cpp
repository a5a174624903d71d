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

bool write(const QString& path, const QByteArray& text, QFile::Permissions perms) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.write(text);
    f.close();
    return f.setPermissions(perms);
}

constexpr QFile::Permissions kOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::ExeOther;

} // namespace

PrivateCups::PrivateCups() : m_dir(QDir::tempPath() + QStringLiteral("/tesron-cups-XXXXXX")) {
    const QString d = m_dir.path();
    // The server runs its back end as another account: the folders are open to read, the
    // output folder to write.
    for (const char* sub : {"conf", "conf/ppd", "spool", "spool/tmp", "cache", "state", "log", "bin", "bin/backend", "out"})
        QDir(d).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(d, kOpen);
    for (const char* sub : {"conf", "bin", "bin/backend", "log"}) QFile::setPermissions(d + QLatin1Char('/') + QLatin1String(sub), kOpen);
    QFile::setPermissions(d + QStringLiteral("/out"), kOpen | QFile::WriteGroup | QFile::WriteOther);
    QFile::link(QStringLiteral("/usr/lib/cups/daemon"), d + QStringLiteral("/bin/daemon"));
    const QByteArray files = QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                            "StateDir %1/state\nServerBin %1/bin\nDataDir /usr/share/cups\nAccessLog %1/log/access_log\n"
                                            "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nPrintcap %1/printcap\n")
                                 .arg(d)
                                 .toUtf8();
    const QByteArray conf = QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                                .arg(d)
                                .toUtf8();
    // The back end: "capture:DIR" keeps job N's document as DIR/N.pdf and its name as DIR/N.title.
    const QByteArray backend = "#!/bin/sh\n"
                               "[ $# -eq 0 ] && { echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; }\n"
                               "dir=${DEVICE_URI#capture:}\n"
                               "if [ -n \"$6\" ]; then cat \"$6\" > \"$dir/$1.part\"; else cat > \"$dir/$1.part\"; fi\n"
                               "printf '%s' \"$3\" > \"$dir/$1.title\"\n"
                               "chmod 644 \"$dir/$1.part\" \"$dir/$1.title\"\n"
                               "mv \"$dir/$1.part\" \"$dir/$1.pdf\"\n";
    if (!write(d + QStringLiteral("/cups-files.conf"), files, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther) ||
        !write(d + QStringLiteral("/cupsd.conf"), conf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther) ||
        !write(d + QStringLiteral("/bin/backend/capture"), backend, kOpen)) {
        m_error = QStringLiteral("cannot write the server's files in ") + d;
        return;
    }
    qputenv("CUPS_SERVER", socket().toUtf8());
    cupsSetServer(socket().toUtf8().constData());
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // The server goes with the test, however the test ends.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd.start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                                            QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000)) {
        m_error = QStringLiteral("cupsd: ") + m_cupsd.errorString();
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000) {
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
    m_error = QStringLiteral("cupsd did not answer on ") + socket();
}

PrivateCups::~PrivateCups() {
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000)) m_cupsd.kill();
        m_cupsd.waitForFinished(2000);
    }
}

QString PrivateCups::socket() const { return m_dir.path() + QStringLiteral("/cups.sock"); }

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
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                           QStringLiteral("capture:") + m_dir.path() + QStringLiteral("/out"), QStringLiteral("-m"),
                                           QStringLiteral("raw")});
}

bool PrivateCups::rejectJobs(const QString& name) { return run(QStringLiteral("cupsreject"), {name}); }

bool PrivateCups::setDefault(const QString& name) { return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}); }

QList<PrivateCups::Job> PrivateCups::received(int atLeast) const {
    QDir out(m_dir.path() + QStringLiteral("/out"));
    QElapsedTimer t;
    t.start();
    QList<Job> jobs;
    do {
        jobs.clear();
        for (const QFileInfo& f : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            Job j;
            j.id = f.baseName().toInt();
            j.file = f.absoluteFilePath();
            QFile title(out.filePath(f.baseName() + QStringLiteral(".title")));
            if (title.open(QIODevice::ReadOnly)) j.title = QString::fromUtf8(title.readAll());
            jobs << j;
        }
        if (jobs.size() >= atLeast) break;
        QThread::msleep(50);
    } while (t.elapsed() < 10000);
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return jobs;
}
