#include "db/Demo.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/SqlError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

namespace {

// The record: step 0 of the main database, never one of the schema's (appliedSteps skips it).
// Its name is the job; its checksum the demo loaded, empty while the job waits.
const QString kWhole = QStringLiteral("demo");
const QString kTopUp = QStringLiteral("demo-top-up");

QString mainDatabase(const QHash<QString, QString>& databaseOf) { return databaseOf.value(QStringLiteral("VANTORIS")); }

QString folder() { return sourceFile(QStringLiteral("db/demo")); }

struct Record {
    bool present = false;
    QString job, checksum;
};

Record recordOf(QSqlQuery& q, const QString& database) {
    runStatement(q, QStringLiteral("SELECT NOME, CHECKSUM FROM `%1`.`%2` WHERE PASSO = 0").arg(database, kStepTable));
    Record r;
    if (q.next()) r = {true, q.value(0).toString(), q.value(1).toString()};
    return r;
}

// The table a demo statement writes, in lower case (the server folds it).
QString tableOf(const QString& statement) {
    static const QRegularExpression target(QStringLiteral(R"(^\s*(?:INSERT\s+(?:IGNORE\s+)?INTO|UPDATE)\s+(`[^`]+`|[^\s(`]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = target.match(statement);
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char('`')).toLower() : QString();
}

} // namespace

QString demoChecksum() {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& f : manifestFiles(folder())) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly)) throw SqlError(QStringLiteral("cannot read ") + f);
        h.addData(f.mid(folder().size()).toUtf8());
        h.addData(file.readAll());
    }
    return QString::fromLatin1(h.result().toHex());
}

QVector<MigrateOptions::RowMend> earlierDemoMends() {
    return {
        // The demo of the versions before the stock types wrote the request's kind into its TE.
        // Read as a text, the condition holds no row once TE is a number.
        {QStringLiteral("VANTORIS"), QStringLiteral("UPDATE COMPRA_SCPRA SET TE = '2' WHERE NR_SCPRA = 1 AND CAST(TE AS CHAR) = 'SCPRA'"),
         QStringLiteral("The old demo's sample purchase request 1 held TE 'SCPRA', a text where the code of a stock type now "
                        "goes: it now holds the demo's stock type 2.")},
    };
}

void askDemo(QSqlDatabase admin, const QHash<QString, QString>& databaseOf) {
    const QString database = mainDatabase(databaseOf);
    QSqlQuery q(admin);
    runStatement(q, stepTableStatement(database));
    const Record r = recordOf(q, database);
    if (r.present && (r.checksum.isEmpty() || r.checksum == demoChecksum())) return;
    // A database that holds no table yet gets the whole demo; any other a top-up.
    runStatement(q, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_NAME <> ?"), {database, kStepTable});
    q.next();
    const QString job = !r.present && q.value(0).toInt() == 0 ? kWhole : kTopUp;
    runStatement(q, QStringLiteral("REPLACE INTO `%1`.`%2` (PASSO, NOME, CHECKSUM, APLICADO_EM) VALUES (0, ?, '', NOW())").arg(database, kStepTable), {job});
}

QString finishDemo(QSqlDatabase admin, const QHash<QString, QString>& databaseOf) {
    const QString database = mainDatabase(databaseOf);
    QSqlQuery q(admin);
    {
        // No step table: nothing was ever asked here.
        runStatement(q, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?"), {database, kStepTable});
        if (!q.next() || q.value(0).toInt() == 0) return QString();
    }
    const Record r = recordOf(q, database);
    if (!r.present || !r.checksum.isEmpty()) return QString();
    const bool whole = r.job == kWhole;
    const SqlScript demo = loadSqlScript(folder());
    const QString checksum = demoChecksum();

    // The counters of the tables the demo fills, back to their highest key plus one: keys a
    // stopped load had drawn are given again.
    for (const QString& p : setupPurposes())
        for (const QString& st : counterResets(admin, databaseOf.value(p), demo.statements.value(p))) runStatement(q, st);

    if (!admin.transaction()) throw SqlError(serverWords(admin.lastError()));
    int tables = 0;
    try {
        for (const QString& p : setupPurposes()) {
            const QStringList statements = demo.statements.value(p);
            if (statements.isEmpty()) continue;
            const QString db = databaseOf.value(p);
            runStatement(q, QStringLiteral("USE `%1`").arg(db));
            // A top-up fills the tables that hold no row before it begins, and only those.
            QSet<QString> empty;
            if (!whole) {
                QSet<QString> seen;
                for (const QString& st : statements) {
                    const QString t = tableOf(st);
                    if (t.isEmpty() || seen.contains(t)) continue;
                    seen.insert(t);
                    runStatement(q, QStringLiteral("SELECT EXISTS (SELECT 1 FROM `%1`.`%2`)").arg(db, t));
                    if (q.next() && q.value(0).toInt() == 0) empty.insert(t);
                }
                tables += empty.size();
            }
            for (const QString& st : statements)
                if (whole || empty.contains(tableOf(st))) runStatement(q, st);
        }
        runStatement(q, QStringLiteral("UPDATE `%1`.`%2` SET CHECKSUM = ?, APLICADO_EM = NOW() WHERE PASSO = 0").arg(database, kStepTable), {checksum});
        if (!admin.commit()) throw SqlError(serverWords(admin.lastError()));
    } catch (...) {
        admin.rollback();
        throw;
    }
    if (whole) return QStringLiteral("The demo's sample rows were loaded.");
    return tables == 0 ? QStringLiteral("The demo's sample rows were asked for: every table of the demo already holds rows.")
                       : QStringLiteral("The demo's sample rows were added to %1 tables that held none.").arg(tables);
}

} // namespace db
