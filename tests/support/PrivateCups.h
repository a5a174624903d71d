#pragma once
#include <QList>
#include <QProcess>
#include <QString>

#include "tests/support/ServerFolder.h"

// A print server of the test's own: cupsd on a socket in a temporary folder, which this process
// talks to from the start (CUPS_SERVER), set up as `./run` sets up its own (scripts/cups.sh). Its
// queues keep what they receive as files: job N as N.pdf, with the name it was given in N.title.
// Stops with the object, and with the test's process however that ends (ServerFolder).
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool running() const { return m_running; }
    QString error() const { return m_error; }
    QString socket() const;

    // A queue that takes jobs (raw: the document goes to it as sent).
    bool addQueue(const QString& name);
    // The queues `./run` gives the demo workstation's devices.
    bool addDemoQueues();
    bool rejectJobs(const QString& name);   // as `cupsreject` does
    bool setDefault(const QString& name);

    struct Job {
        int id = 0;
        QString title;
        QString file;
    };
    // The jobs the queues finished, oldest first; waits up to a few seconds for pending ones.
    QList<Job> received(int atLeast = 0) const;

private:
    bool run(const QString& program, const QStringList& args);
    QString server() const;
    QString outFolder() const;
    testing_support::ServerFolder m_dir;
    QProcess m_cupsd;
    bool m_running = false;
    QString m_error;
};
