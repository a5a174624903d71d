/*
 * Replays recorded SQL scripts, picked by kind and commit, over a set of databases.
 */
#include "tests/support/EarlierStates.h"
#include "db/Schema.h"
#include "tests/support/DbFixture.h"

#include <QFile>

namespace testing_support {

void buildRecordedState(const QHash<QString, QString>& dbs, const QString& commit, bool rows) {
    auto apply = [&](const char* kind) {
        const QString file = QStringLiteral("tests/db/fixtures/%1-%2.sql").arg(QLatin1String(kind), commit);
        db::applyScript(TestDatabase::admin(), db::loadSqlScript(db::sourceFile(file)), dbs);
    };
    // The rows need the tables the structure script makes, so it runs first.
    apply("structure");
    if (rows) apply("rows");
}

void mendRefusedValues(QSqlDatabase admin, const QHash<QString, QString>& dbs, const QString& commit) {
    const QString file = db::sourceFile(QStringLiteral("tests/db/fixtures/mend-%1.sql").arg(commit));
    // A state without a mend file is left as it is, and that is no error.
    if (QFile::exists(file)) db::applyScript(admin, db::loadSqlScript(file), dbs);
}

} // namespace testing_support
