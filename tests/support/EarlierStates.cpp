#include "tests/support/EarlierStates.h"
#include "db/Schema.h"
#include "tests/support/DbTest.h"

namespace testing_support {

void buildRecordedState(const QHash<QString, QString>& dbs, const QString& commit, bool rows) {
    auto apply = [&](const char* kind) {
        const QString file = QStringLiteral("tests/db/fixtures/%1-%2.sql").arg(QLatin1String(kind), commit);
        db::applyScript(TestDatabase::admin(), db::loadSqlScript(db::sourceFile(file)), dbs);
    };
    apply("structure");
    if (rows) apply("rows");
}

} // namespace testing_support
