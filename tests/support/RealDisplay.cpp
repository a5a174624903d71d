/*
 * Runs the current test a second time, in a child process on a private Xvfb, and judges this test
 * by how that run ended. An environment mark tells the two runs apart: runOnRealDisplay sets it
 * for the child, where onRealDisplay then answers true and the test's body goes on. The Xvfb
 * object starts the server and waits for its display number in its constructor, so it holds either
 * a display or an error once built.
 */
#include "tests/support/RealDisplay.h"
#include "tests/support/TestAgain.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/prctl.h>

namespace testing_support {
namespace {

const char kMark[] = "TESRON_REAL_DISPLAY";

// The private X server: Xvfb picks a free display and says which; a child of the test, it goes
// with the test however the test ends.
class Xvfb {
public:
    Xvfb() {
        // Runs in the forked child before Xvfb is executed and stays in force after it: the kernel
        // then kills the server even when this process dies without running the destructor.
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted(10000)) {
            m_error = QStringLiteral("Xvfb did not start (") + m_server.errorString() +
                      QStringLiteral("): scripts/deps.sh installs it, as ./test runs it");
            return;
        }
        QByteArray said;
        // The newline marks the number as complete: without it, the "9" of "99\n" could be taken
        // for the display. The wait also ends when the server exits.
        for (const QDeadlineTimer deadline(30000); !said.contains('\n') && !deadline.hasExpired();) {
            if (m_server.state() != QProcess::Running) break;
            m_server.waitForReadyRead(100);
            said += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int number = said.trimmed().toInt(&ok);
        if (ok) m_display = QStringLiteral(":%1").arg(number);
        else m_error = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(said + m_server.readAllStandardError());
    }
    ~Xvfb() {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) m_server.kill();
        m_server.waitForFinished(2000);
    }
    QString display() const { return m_display; }
    QString error() const { return m_error; }

private:
    QProcess m_server;
    QString m_display, m_error;
};

} // namespace

bool onRealDisplay() {
    if (qgetenv(kMark) != "1") return false;
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the run on the private X server is not on it";
    return true;
}

void runOnRealDisplay() {
    // Declared before `run`, so destroyed after it: the server outlasts its client.
    Xvfb x;
    ASSERT_FALSE(x.display().isEmpty()) << x.error().toStdString();
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    if (!startAgain(run, {{QStringLiteral("DISPLAY"), x.display()},
                          {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                          {QString::fromLatin1(kMark), QStringLiteral("1")},
                          // The private server keeps no cookie: the session's own is not for it.
                          {QStringLiteral("XAUTHORITY"), QString()}}))
        return;
    const bool ended = run.waitForFinished(120000);
    const QString said = QString::fromLocal8Bit(run.readAll());
    ASSERT_TRUE(ended) << "the test did not end on the private X server " << x.display().toStdString() << ":\n" << said.toStdString();
    // An exit code of 0 is not enough: a run whose filter matches no test, or whose test is
    // skipped, ends with 0 too.
    EXPECT_TRUE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 && said.contains(QLatin1String("[  PASSED  ] 1 test.")))
        << "on a real X server (" << x.display().toStdString() << ", no window manager):\n" << said.toStdString();
}

} // namespace testing_support
