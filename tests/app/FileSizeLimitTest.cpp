// The client itself, started under a file-size limit (ulimit -f 2) over a pending file of sessions
// it must write again at its start: the write fails as on a full disk, and the client goes on and
// says so in a box, the file as it was.
#include "tests/support/DbTest.h"
#include "tests/support/RealDisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <xcb/xcb.h>

using namespace testing_support;

namespace {

// The titles of the windows shown on the display: with no window manager, a program's windows
// are the root window's children.
QStringList shownTitles() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return {};
    xcb_connection_t* c = x11->connection();
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_atom_t title = atom("_NET_WM_NAME"), utf8 = atom("UTF8_STRING");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    QStringList titles;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
    if (!tree) return titles;
    const xcb_window_t* windows = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, windows[i]), nullptr);
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (!shown) continue;
        xcb_get_property_reply_t* p = xcb_get_property_reply(c, xcb_get_property(c, 0, windows[i], title, utf8, 0, 256), nullptr);
        if (p) titles << QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
        std::free(p);
    }
    std::free(tree);
    return titles;
}

class FileSizeLimitTest : public DbTest {};

TEST_F(FileSizeLimitTest, TheClientStartsAndSaysThePendingFileCouldNotBeWritten) {
    if (!onRealDisplay()) return runOnRealDisplay();
    // Another computer's sessions, more than the limit's 2 KB, and one of this computer's, which
    // the client answers and drops at its start, writing the rest again.
    QByteArray pending;
    for (int i = 1; i <= 30; ++i) pending += QByteArray::number(7000 + i) + "\t2\tPCB\t2026-12-19\t10:00:00\t" + QByteArray(64, 'c') + '\n';
    const QByteArray here = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).left(15).toUpper().toUtf8();
    pending += "99999\t1\t" + here + "\t2026-12-19\t10:00:00\t" + QByteArray(64, 'd') + '\n';
    ASSERT_GT(pending.size(), 2048);
    const QString file = iniFolder() + QStringLiteral("/VANTORIS18_LOG_PENDENTE.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pending);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 2048;   // ulimit -f 2
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    client.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tesron"), {});
    ASSERT_TRUE(client.waitForStarted(10000)) << client.errorString().toStdString();
    bool told = false;
    for (const QDeadlineTimer deadline(60000); !told && client.state() == QProcess::Running && !deadline.hasExpired();) {
        client.waitForFinished(200);
        for (const QString& t : shownTitles()) told = told || t.startsWith(QStringLiteral("ATENÇÃO"));
    }
    const bool running = client.state() == QProcess::Running;
    EXPECT_TRUE(running) << "the client ended at its start under the file-size limit, "
                         << (client.exitStatus() == QProcess::CrashExit ? "by signal " : "with exit status ") << client.exitCode()
                         << ":\n" << client.readAll().toStdString();
    EXPECT_TRUE(told) << "the client showed no box saying the file could not be written; its windows: "
                      << shownTitles().join(QStringLiteral(" | ")).toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pending) << "the earlier lines were lost";
    client.kill();
    client.waitForFinished(10000);
}

} // namespace
