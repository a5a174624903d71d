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
            const qint64 putOut = testing_support::DbSet::tablesPutOut();
            if (qEnvironmentVariableIntValue("TESRON_TEST_SERVER_DISPOSABLE") == 0) testing_support::DbSet::dropSets();
            if (putOut > 0) {
                // Their counters then differ from a fresh set's: any test of the run may have seen it.
                std::fprintf(stderr, "the server put %lld tables out of its table dictionary during the run: its "
                             "table_definition_cache is below the tables the run made\n", static_cast<long long>(putOut));
                return 1;
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: %s build|drop\n", argv[0]);
    return 2;
}
