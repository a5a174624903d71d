#include "tests/support/TestAgain.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/prctl.h>

namespace testing_support {

bool startAgain(QProcess& run, const QMap<QString, QString>& env) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    for (auto it = env.begin(); it != env.end(); ++it)
        if (it.value().isNull()) all.remove(it.key());
        else all.insert(it.key(), it.value());
    run.setProcessEnvironment(all);
    run.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
    if (run.waitForStarted(10000)) return true;
    ADD_FAILURE() << name.toStdString() << " did not start again: " << run.errorString().toStdString();
    return false;
}

} // namespace testing_support
