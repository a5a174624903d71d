// Whether a build ends the process on a step's result dropped unread is decided by the build type
// each object is compiled for, on every configure: a folder first configured as a release and then
// as another type, a build type spelt in another case, and each configuration of a multi-config
// generator get what their own type asks. The test configures the tree in folders of its own and
// reads the compiler's command for an object of the engine, as the build would run it.
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a program to its end; its output, or why it failed.
bool run(const QString& program, const QStringList& args, QString& out) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool done = p.waitForFinished(240000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    out = QString::fromUtf8(p.readAll());
    return done;
}

// Whether the engine's objects of `folder` are compiled with the check, as the build file `file`
// (the configuration's own under a multi-config generator) would compile them.
testing::AssertionResult checked(const QString& folder, const QString& file, bool& on) {
    QStringList args{QStringLiteral("-C"), folder};
    if (!file.isEmpty()) args << QStringLiteral("-f") << file;
    args << QStringLiteral("-t") << QStringLiteral("commands") << QStringLiteral("tesron_base");
    QString out;
    if (!run(QStringLiteral(TESRON_NINJA), args, out)) return testing::AssertionFailure() << "ninja could not list the commands: " << out.toStdString();
    if (!out.contains(QLatin1String(" -c "))) return testing::AssertionFailure() << "ninja listed no compiler command: " << out.toStdString();
    on = out.contains(QLatin1String("-DTESRON_CHECKED_RESULTS"));
    return testing::AssertionSuccess();
}

testing::AssertionResult configure(const QString& folder, const QStringList& args) {
    QString out;
    if (!run(QStringLiteral(TESRON_CMAKE), QStringList{QStringLiteral("-S"), QStringLiteral(TESRON_SOURCE_DIR), QStringLiteral("-B"), folder} + args, out))
        return testing::AssertionFailure() << "cmake " << args.join(QLatin1Char(' ')).toStdString() << " failed: " << out.toStdString();
    return testing::AssertionSuccess();
}

TEST(ResultCheckSwitchTest, FollowsTheBuildTypeOfEveryConfigure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("one-type"));
    struct Step {
        QStringList args;   // given to this configure of the same folder, one after the other
        bool checked;
    };
    const Step steps[] = {
        {{QStringLiteral("-G"), QStringLiteral("Ninja"), QStringLiteral("-DCMAKE_BUILD_TYPE=Release")}, false},
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=RelWithDebInfo")}, true},
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=MinSizeRel")}, false},
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=Debug")}, true},
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=release")}, false},
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=RELWITHDEBINFO")}, true},
        // Asked for by name, the switch holds whatever the type.
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=Release"), QStringLiteral("-DTESRON_CHECK_RESULTS=ON")}, true},
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=Debug"), QStringLiteral("-DTESRON_CHECK_RESULTS=OFF")}, false},
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=Release"), QStringLiteral("-DTESRON_CHECK_RESULTS=AUTO")}, false},
        {{QStringLiteral("-DCMAKE_BUILD_TYPE=RelWithDebInfo")}, true},
    };
    for (const Step& s : steps) {
        const std::string asked = s.args.join(QLatin1Char(' ')).toStdString();
        ASSERT_TRUE(configure(folder, s.args)) << asked;
        bool on = false;
        ASSERT_TRUE(checked(folder, QString(), on)) << asked;
        EXPECT_EQ(on, s.checked) << "configured with " << asked << " after the steps before it, the build "
                                 << (on ? "checks" : "does not check") << " that a step's result is read";
    }
}

TEST(ResultCheckSwitchTest, FollowsEachConfigurationOfAMultiConfigGenerator) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("many-types"));
    ASSERT_TRUE(configure(folder, {QStringLiteral("-G"), QStringLiteral("Ninja Multi-Config"),
                                   QStringLiteral("-DCMAKE_CONFIGURATION_TYPES=Release;Debug;RelWithDebInfo;MinSizeRel")}));
    const std::pair<const char*, bool> types[] = {{"Release", false}, {"Debug", true}, {"RelWithDebInfo", true}, {"MinSizeRel", false}};
    for (const auto& [type, expected] : types) {
        bool on = false;
        ASSERT_TRUE(checked(folder, QStringLiteral("build-%1.ninja").arg(QLatin1String(type)), on)) << type;
        EXPECT_EQ(on, expected) << "the " << type << " configuration " << (on ? "checks" : "does not check") << " that a step's result is read";
    }
}

} // namespace
