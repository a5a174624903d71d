#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

#include "db/Schema.h"

namespace testing_support {

// Schema-loaded database sets (one database per purpose) on the test server, shared
// by every test process of a run. A set is held by one process at a time (a file
// lock); whoever claims it next brings it back to the state it had when built: the
// tables written since are emptied (the steps' rows and the demo rows put back in a set
// that holds them) and their counters reset, and tables whose structure changed are made
// again. Rows written are found through the server's per-table statistics (userstat), so a
// set never needs rebuilding after an ordinary test. A set whose reset fails (a table locked by a
// stray session, or broken) is never handed on as it is: it is put aside to be built anew, and
// the one test that met it fails, naming the set, the table and the server's words.
class DbSet {
public:
    // Empty: the schema and no rows (a test's fixtures are all its own). Fresh: a fresh install
    // without the demo, the rows the steps write (the reference rows the screens read).
    // Demo: a fresh install, those and the demo rows. In order of the rows they hold.
    enum class Kind { Empty, Fresh, Demo };

    // A free set of that kind, brought back to its built state; one is made when none is free.
    static std::unique_ptr<DbSet> claim(Kind kind);
    // Waits for that set; for tests of the pool itself.
    static std::unique_ptr<DbSet> claimIndex(int index, Kind kind);
    ~DbSet();   // gives the set back as it is: its next holder resets it
    DbSet(const DbSet&) = delete;
    DbSet& operator=(const DbSet&) = delete;

    int index() const { return m_index; }
    Kind kind() const { return m_kind; }
    const QHash<QString, QString>& databases() const { return m_dbs; }   // purpose -> database
    // The set's client user: rights on the set's databases only (its password is the holder's to set).
    QString clientUser() const;
    // True while no row of the set was written since it was claimed.
    bool untouched() const;
    // Records a statement that may change the structure, before it runs: the next
    // holder then compares the structure with the schema.
    void noteSchemaChange(const QString& purpose, const QString& statement) const;
    // Brings the set back as fresh now, as its next holder would; for tests of the pool.
    void bringBack() { prepare(m_kind); }
    // The same, for a test of the pool that broke the set on purpose: a set put aside here is
    // listed at the run's end as that test's doing, apart from the sets the run met broken.
    void bringBackBrokenOnPurpose() { prepare(m_kind, Aside::OnPurpose); }
    // The run's lists of the sets put aside, one line a set: those the run met broken, and those
    // a test broke on purpose. ./test tells both at the run's end, each under its own heading.
    static QString putAsideList();
    static QString putAsideOnPurposeList();
    // Drops the set's databases: its next holder builds it anew. For holders that wrote more
    // than emptying the tables is worth (the benchmarks' books).
    void discard();

    // Run start and end: makes the empty sets of `count` tests at once, two each (one for each
    // kind; the server builds them one after the other, so this is the run's only schema load),
    // and drops every set.
    static void buildSets(int count);
    static void dropSets();
    // Tables the server put out of its table dictionary since the sets were built. Opened again,
    // such a table takes its counter back as its highest key plus one, not the next key of the
    // server's step: a set with one differs from a fresh set, and the run's tests may see it.
    static qint64 tablesPutOut();
    // How long bringing a set back or building one waits for a lock another session holds before
    // it gives up (30 seconds); for tests of the pool.
    static void setWaitLimit(int seconds);

private:
    DbSet(int index, int fd, Kind kind);
    // Brings the set back as `kind` (reset), or builds it; a failure puts the set aside and
    // fails, naming the set, the table and the server's words.
    enum class Aside { Met, OnPurpose };
    void prepare(Kind kind, Aside aside = Aside::Met);
    void reset(Kind kind);
    void build(Kind kind);
    int m_index;
    int m_fd;
    Kind m_kind;
    QHash<QString, QString> m_dbs;
    QHash<QString, qint64> m_changed;   // rows changed per table when claimed
};

// The row statements of the schema's steps after the baseline: what a fresh install writes in
// the tables the steps made, before the demo.
const db::SqlScript& stepRowsScript();

// Drops a database on the test server. A drop the server refuses because the folder still
// holds files it does not know (errno 39) names them on stderr, removes them and tries again.
void dropDatabase(const QString& name);

} // namespace testing_support
