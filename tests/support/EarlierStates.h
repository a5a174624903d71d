#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace testing_support {

// The states earlier versions left a site's databases in, recorded at their commits
// (tests/db/fixtures): the structure their schema files made, and the rows of their time
// (their demo, the reference rows as they stood then included).
inline constexpr const char* kRecordedStates[] = {"c7e6dbc", "f6d1e27"};

// Builds a recorded state in the empty databases `dbs` (purpose -> database): its structure,
// and with `rows` the rows of its time.
void buildRecordedState(const QHash<QString, QString>& dbs, const QString& commit, bool rows);

// What the operator sets, once today's set-up has refused to change a value of the state's rows
// (tests/db/fixtures/mend-<commit>.sql, where the state has one): the site's decision, before
// the upgrade goes through.
void mendRefusedValues(QSqlDatabase admin, const QHash<QString, QString>& dbs, const QString& commit);

} // namespace testing_support
