// The test run's database sets: "build" makes them before the first test, "drop"
// removes them after the last (nothing to do on a server thrown away after the run).
#include "tests/support/DbSets.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    try {
        if (a.value(1) == QLatin1String("build")) {
            const int n = qEnvironmentVariableIntValue("TESRON_TEST_SETS");
            testing_support::DbSet::buildSets(n > 0 ? n : QThread::idealThreadCount());
            return 0;
        }
        if (a.value(1) == QLatin1String("drop")) {
            if (qEnvironmentVariableIntValue("TESRON_TEST_SERVER_DISPOSABLE") == 0) testing_support::DbSet::dropSets();
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: %s build|drop\n", argv[0]);
    return 2;
}
