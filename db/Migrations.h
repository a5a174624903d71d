#pragma once
#include "db/SqlError.h"

#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

// The schema's versions. Each database records the steps applied to it in its step table; a
// step is a file db/migrations/<folder>/NNNN-<what>.sql, never edited once released. Step 1, the
// baseline, holds every table and trigger as the server writes them back, after what older
// versions made otherwise (obsolete triggers, tables and indexes, a renamed column, a value
// the new type cannot hold): applied to an empty database it makes it, applied to one made
// before the versions existed (or left half made) it adds what is missing, column by column,
// and drops nothing that holds rows. Every later step runs its statements as they stand.
namespace db {

extern const QString kStepTable;   // the step table of each database
// The session every step runs in, whatever the server's default: a value a statement would cut
// or change is an error, not a warning.
extern const QString kStepSqlMode;
QString stepSessionStatement();    // "SET SESSION sql_mode = ..."
QString stepTableStatement(const QString& database);   // CREATE TABLE IF NOT EXISTS of its step table
// Runs one statement, its values bound; a failure is an SqlError naming the statement.
void runStatement(QSqlQuery& q, const QString& sql, const QVariantList& values = {});
// A text as a statement of a script writes it, between quotes.
QString textLiteral(const QString& text);
// How the set-up makes a database of the module's that is missing.
QString createDatabaseStatement(const QString& database);

// The folder of db/schema and db/migrations that holds a purpose's database ("main", ...).
QString folderOfPurpose(const QString& purpose);

struct Step {
    int number = 0;
    QString name;         // the file's name without ".sql": "0002-product-name-pieces"
    QString checksum;     // SHA-256 of the file, in hex
    QStringList statements;
};
using StepLists = QHash<QString, QVector<Step>>;   // purpose -> its steps in order

// The steps in a folder laid out as db/migrations; a run-time error for a file named or numbered
// out of order (numbers run 1, 2, 3 ... in each database).
StepLists readSteps(const QString& root);
// The source tree's steps, read once.
const StepLists& sourceSteps();
// Refuses steps other than the ones this program was built with, the way its sign-in weighs a
// database: a file edited since the build, one it was not built with, or one it was built with
// that is gone, is a run-time error naming the file, before a server is read. Read from
// `root` (a folder laid out as db/migrations).
void refuseStepsNotBuilt(const StepLists& steps, const QString& root);
// The names of the steps this program was built with, in order, and each one's checksum.
QStringList builtStepNames(const QString& purpose);
QHash<QString, QString> builtStepChecksums(const QString& purpose);

struct AppliedStep {
    int number = 0;
    QString name, checksum;
};
// The steps a database records, in order; nothing when it has no step table.
std::optional<QVector<AppliedStep>> appliedSteps(QSqlDatabase c, const QString& database);
// The same, read on the current connection (db::ABRIR_CONEXAO) as the program's statements are:
// a server that does not answer within the limit is told so (db::NoAnswer), never waited on again.
std::optional<QVector<AppliedStep>> appliedStepsHere(const QString& database);
// Where a maker of the step table other than a step's run (the cluster's lock) makes it in a
// database that holds tables: the row (step -2) that keeps the database told as one made before
// the schema had versions until its first step is recorded.
QString madeBeforeVersionsStatement(const QString& database);

// Where a database stands against the steps a program knows.
struct VersionGap {
    QString firstMissing;   // the first known step the database lacks
    int missing = 0;        // how many it lacks
    QString unknown;        // the first step it records that the program does not know
    QString altered;        // the first step it records from a file other than the program's
    QString recordedChecksum, knownChecksum;   // of that step
    bool behind() const { return missing > 0; }
    bool ahead() const { return !unknown.isEmpty(); }
};
// `checksums` (name -> the program's file's checksum), when given, tells the altered step.
VersionGap compareSteps(const QStringList& known, const QVector<AppliedStep>& applied, const QHash<QString, QString>& checksums = {});

// ---- structure, as the server writes it back ----

struct TableShape {
    QString name;            // lower case, as the server keeps it
    QStringList columns;     // column definitions, in order
    QStringList columnNames;
    QStringList keys;        // key and constraint definitions
    QStringList keyNames;    // "PRIMARY", a key's name, or "CONSTRAINT name"
    QString options;         // what follows the closing parenthesis, without the counter
    QString text() const;    // the CREATE TABLE statement
};

struct TriggerShape {
    QString name, table, timing, event, body;
    QString text() const;    // the CREATE TRIGGER statement
};

struct Structure {
    QVector<TableShape> tables;        // in order
    QVector<TriggerShape> triggers;    // by table, timing and event, each group in its order
    bool triggersKnown = true;         // false when the connection may not see the triggers
    int table(const QString& name) const;   // index in tables, -1 when absent
};

Structure readStructure(QSqlDatabase c, const QString& database);
// From CREATE TABLE and CREATE TRIGGER statements as structureStatements writes them.
Structure parseStructure(const QStringList& statements);
QStringList structureStatements(const Structure& s);
// The same, for comparing two servers: each table's keys in one order (the primary key first,
// then by their text), where the server lists them in the order they were made.
QStringList comparableStatements(Structure s);

// A column the steps define otherwise: its definitions after the name, before and after.
struct ColumnChange {
    QString table, column, from, to;
};

// The statements that bring a database from one structure to the baseline's. A column the
// database holds wider than the baseline (an earlier version's) stays as wide.
struct BringForward {
    QStringList statements;
    QVector<ColumnChange> changes;
    QStringList tablesMade;
    int columnsAdded = 0, columnTables = 0, columnsChanged = 0, keys = 0, triggersMade = 0;
    int obsoleteTriggers = 0, obsoleteTables = 0, obsoleteKeys = 0, renamed = 0, dataFixes = 0, keptWider = 0;
    bool structural() const;   // anything but the making of tables into an empty database
    QString summary() const;   // "157 tables made, 1506 columns added in 78 tables, ..."
};
BringForward bringForward(const Structure& live, const Step& baseline);

// An ALTER TABLE's clauses, split at the commas outside parentheses and quotes.
QStringList clausesOf(const QString& alterations);

// ---- applying the steps ----

struct MigrateOptions {
    // A statement run just before a step's statement of that index (in the order the step
    // runs them): a failure there interrupts the step half-way.
    struct Injection {
        QString purpose;
        int step = 0;
        int before = 0;
        QString statement;
    };
    std::optional<Injection> inject;
    // Run once the refusals have passed, before the first change: what a caller records with
    // the first step.
    std::function<void()> beforeChanges;
    // Statements of rows the run makes once the refusals have passed, before beforeChanges (an
    // older demo's own sample rows that the steps could not keep, set as today's demo has them).
    // The fit check weighs the values as they leave them. Each tells its sentence when it
    // changed a row.
    struct RowMend {
        QString purpose;
        QString statement;   // UPDATE table SET column = value WHERE condition
        QString said;
    };
    QVector<RowMend> mends;
};

struct MigrateReport {
    QHash<QString, QStringList> applied;      // purpose -> steps applied by this run
    QHash<QString, QStringList> tablesMade;   // purpose -> tables this run made (lower case)
    QHash<QString, BringForward> brought;     // purpose -> what its baseline brought forward
    QStringList unversioned;                  // databases found without a step table
    QStringList said;                         // what the mends that changed rows told
    bool changed() const;
    // One line saying what was brought forward, for a database that existed before this run.
    QString line(const QHash<QString, QString>& databaseOf) const;
};

// A value of the rows that a pending step would cut or change: the run is refused with nothing
// changed. what() ends in words for any road; the set-up says what to do on its own.
class ValueRefusal : public SqlError {
public:
    ValueRefusal(const QString& finding, const QString& mend, qint64 rows, bool mendsEvery, bool needsValue);
    // The database, table, column, how many rows, the first by their key with their values, and
    // "Nothing was changed."
    const QString& finding() const { return m_finding; }
    // An UPDATE that gives the rows named NULL (VALUE when the new definition holds no NULL),
    // naming the database and each row by its key; empty where no one statement does (a table
    // without a key, rows a unique key would take for one: which keeps its value is a choice).
    const QString& mend() const { return m_mend; }
    qint64 rows() const { return m_rows; }            // how many hold such a value
    bool mendsEvery() const { return m_every; }       // false: it names only the first rows
    bool needsValue() const { return m_needsValue; }  // VALUE stands for a value to choose
private:
    QString m_finding, m_mend;
    qint64 m_rows = 0;
    bool m_every = true, m_needsValue = false;
};

// Applies each database's pending steps in order, in the step session, each in a transaction of
// its own where the server allows it (a step of row statements only), recording each as it
// completes. Before any change, the whole run is refused when a database records a step the
// lists do not hold or one from another file, or when a step would narrow or retype a column
// holding values the new definition cannot hold (naming the table, the column, the rows and
// the longest value's length). A failing
// step is a run-time error naming the database, the step and the statement; the database stays
// at its last completed step, and the next run takes the step up again from the start.
MigrateReport migrate(QSqlDatabase admin, const QHash<QString, QString>& databaseOf, const StepLists& steps,
                      const MigrateOptions& options = {});

// A database's pending steps as a script for the server's administrator, read over a connection
// that may only read (what the baseline brings forward is worked out from the structure it sees),
// to be run by the administrator in the server's client: it starts with the step session. One
// comment line when none is pending. Refused as migrate refuses a step that would cut a value.
QString pendingSteps(QSqlDatabase c, const QString& database, const QVector<Step>& steps);

// What a printed script is written against in a database, as the server tells it: the steps it
// records (how many, the last, and a digest of the list; none where it has no step table), its
// tables and their columns. Read by the client's user as by an administrator alike.
QString recordedState(QSqlDatabase c, const QString& database);
// A block for a script's head that stops it, with nothing changed and saying both, where the
// database is no longer as `printed` says: the server moved on since the script was printed.
QString recordedStateCheck(const QString& database, const QString& printed);

// The statements that set the counters of the tables `statements` insert into back to their
// highest key plus one: run before a step of rows, so that the keys a stopped run had drawn
// (its rows undone, its counters not) are given again as a run that never stopped gives them.
QStringList counterResets(QSqlDatabase c, const QString& database, const QStringList& statements);

// ---- what a step needs before its first statement ----

// The account the program's triggers run as: made by a step for them only, locked (no one signs
// in as it), with the rights on rows and TRIGGER on its databases. A step that makes triggers
// names it: CREATE OR REPLACE DEFINER = 'tesron_gatilhos'@'localhost' TRIGGER ...
extern const QString kTriggerAccount;
// True for the step that makes that account (CREATE USER IF NOT EXISTS of it).
bool makesTriggerAccount(const Step& s);
// Its statements, then every trigger the steps before it leave made again as that account, each
// from its last making and in the order they were made (a table's triggers then fire in a fresh
// install's order).
QStringList triggerAccountStatements(const QVector<Step>& steps, const Step& step);

// A pending step's statements as the run makes them.
struct PendingStatements {
    QString step;
    QStringList statements;
    bool baseline = false;
};
// A query that gives, weighed as the account that runs it, why the pending steps may not start
// in `database`, or NULL: a right a statement uses that the account lacks, and a trigger of a
// name a later step makes that is none of the program's makings (its table, timing, event or
// body differ from every step's that makes that name: a half-done run's own trigger is the
// program's). The rights are read from each statement's form: CREATE, ALTER, DROP of tables,
// indexes, views, sequences, triggers (TRIGGER on its table), routines and events, users and
// roles (CREATE USER, server-wide), RENAME TABLE, TRUNCATE, GRANT (GRANT OPTION and what it
// grants, ALL and column grants read), the rights on rows; SET USER for what runs as another
// account. A statement of any other form is refused, naming it, with nothing changed: the
// check weighs every statement it lets through. `steps` is every step of the database. Empty
// when none is pending.
QString stepCheckQuery(const QString& database, const QVector<Step>& steps, const QVector<PendingStatements>& pending);
// The statements of the steps, as a run makes them, that the check cannot weigh (a form it does
// not read, a comment inside one, one that could fail for what no check sees), each with why:
// "main/0017-what, statement 2: why [the statement]". The step files' test holds it empty.
QStringList unweighedStatements(const StepLists& steps);
// Runs the query: a refusal is a run-time error saying it, with "Nothing was changed."
void refuseStepChecks(QSqlDatabase c, const QString& query);
// The query as a block of a script for the server's client, which stops the script there with
// the refusal whole (printed before the server's error where it is longer than the error holds).
QString stepCheckScript(const QString& query);
// The block for a database's pending steps, for the head of the script pendingSteps writes the
// steps of (every database's checks before any database's steps).
QString pendingChecks(QSqlDatabase c, const QString& database, const QVector<Step>& steps);

// Writes the step table with the steps as applied (a database made from the same steps).
void recordSteps(QSqlDatabase admin, const QString& database, const QVector<Step>& steps);

} // namespace db
