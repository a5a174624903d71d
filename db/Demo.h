#pragma once
#include "db/Migrations.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The demo's sample rows (db/demo), for the private demo server only (`tesron-setup --demo`).
// What was asked is recorded before the schema's first step, as step 0 of the main database's
// step table, so that a set-up stopped anywhere and run again, with or without --demo, finishes
// the same job; the rows then load in one transaction with the record of their load.
// - Into a database that held no table when the demo was asked, the whole demo.
// - Into one that held tables (an older demo folder, or one without the demo), a top-up: the
//   demo's rows of each table that holds none once the steps are applied.
// A demo loaded once is asked again only by a --demo whose demo files differ (a newer version's).
namespace db {

// The SHA-256 of the demo's files in their load order.
QString demoChecksum();

// Records the job, before the schema's first step, unless the current demo is loaded or a job
// is already recorded.
void askDemo(QSqlDatabase admin, const QHash<QString, QString>& databaseOf);

// The sample rows an older demo loaded that today's steps cannot keep unchanged, each set as
// today's demo has it where it still holds what that demo wrote. For --demo only: a demo
// folder's sample rows are the demo's, a site's rows are its own.
QVector<MigrateOptions::RowMend> earlierDemoMends();

// After the steps: loads what the recorded job asks. Returns what it said to the operator (empty
// when nothing was asked or all was loaded before).
QString finishDemo(QSqlDatabase admin, const QHash<QString, QString>& databaseOf);

} // namespace db
