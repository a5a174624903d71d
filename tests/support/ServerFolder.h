#pragma once
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A folder for a server of the test's own (a database or print server). Every process whose
// command line names a path inside it (mariadbd's --defaults-file, cupsd's -c) ends when the
// test's process ends, however it ends: a time limit's kill or SIGKILL included, resumed first
// should the test have stopped it. A watch outside the test's process tree, which the test's
// end wakes, ends them and removes the folder (tests/support/end-servers.sh).
// Under ./test the folder lies in a folder of the run's own (TESRON_TEST_SERVERS), so the run's
// end finds whatever is left; elsewhere in /dev/shm, or the temporary folder.
class ServerFolder {
public:
    explicit ServerFolder(const QString& name);   // "tesron-hang": tesron-hang.XXXXXX
    // Ends whatever still runs in the folder (and says so), then removes it.
    ~ServerFolder();
    ServerFolder(const ServerFolder&) = delete;
    ServerFolder& operator=(const ServerFolder&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Ends every process whose command line names a path inside the folder, resumed first; what it
// had to end it says on stderr.
void endServersIn(const QString& folder);

} // namespace testing_support
