#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "tests/support/DbSets.h"
#include "tests/support/DbFixture.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>
#include <thread>
#include <unistd.h>

using namespace testing_support;
using Kind = DbSet::Kind;

namespace {

const QString V = QStringLiteral("VANTORIS");

QSqlQuery run(const QString& sql) {
    QSqlQuery q(TestDatabase::admin());
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']')).toStdString());
    return q;
}

// On the purpose's database; refusals are part of what the tests do.
bool tryRun(const QHash<QString, QString>& dbs, const QString& purpose, const QString& sql) {
    run(QStringLiteral("USE `%1`").arg(dbs.value(purpose)));
    QSqlQuery q(TestDatabase::admin());
    return q.exec(sql);
}

// All a test can see of a set: each table's definition (its counter included), row count
// and rows' checksum, and each trigger; database names written as their purposes.
QMap<QString, QString> observe(const QHash<QString, QString>& dbs) {
    QMap<QString, QString> out;
    for (auto it = dbs.begin(); it != dbs.end(); ++it) {
        QSqlQuery tables = run(QStringLiteral("SHOW FULL TABLES FROM `%1`").arg(it.value()));
        QStringList names;
        while (tables.next()) names << tables.value(0).toString();
        for (const QString& t : names) {
            const QString full = QStringLiteral("`%1`.`%2`").arg(it.value(), t);
            QSqlQuery c = run(QStringLiteral("SHOW CREATE TABLE ") + full);
            c.next();
            // The rows themselves, in an order of their own (the server's checksum reads virtual columns' leftovers).
            QSqlQuery r = run(QStringLiteral("SELECT * FROM ") + full);
            QStringList rows;
            // The record is made anew at each call: asked once per table, not once per value.
            const int columns = r.record().count();
            while (r.next()) {
                QStringList values;
                for (int i = 0; i < columns; ++i) values << (r.isNull(i) ? QStringLiteral("NULL") : r.value(i).toString());
                rows << values.join(QChar(0x1f));
            }
            rows.sort();
            out.insert(it.key() + QLatin1Char('.') + t, c.value(1).toString() + QStringLiteral("\nrows:\n") + rows.join(QLatin1Char('\n')));
        }
        QSqlQuery tr = run(QStringLiteral("SHOW TRIGGERS FROM `%1`").arg(it.value()));
        while (tr.next())
            out.insert(it.key() + QStringLiteral(".trigger.") + tr.value(0).toString(),
                       tr.value(2).toString() + QLatin1Char(' ') + tr.value(3).toString());
    }
    return out;
}

QSet<QString> tablesWritten(const QStringList& statements) {
    static const QRegularExpression target(QStringLiteral(R"(^\s*(?:INSERT\s+INTO|UPDATE|DELETE\s+FROM)\s+`?([A-Za-z0-9_]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    QSet<QString> out;
    for (const QString& st : statements)
        if (const auto m = target.match(st); m.hasMatch()) out.insert(m.captured(1));
    return out;
}

// A set made here and now by the schema's steps, the way the pool makes one.
class FreshSet {
public:
    explicit FreshSet(Kind kind) {
        for (const QString& p : db::setupPurposes()) {
            const QString name = QStringLiteral("tfresh%1_").arg(::getpid()) + db::defaultDatabaseName(p);
            dropDatabase(name);
            run(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(name));
            dbs.insert(p, name);
        }
        db::migrate(TestDatabase::admin(), dbs, db::sourceSteps());
        // An empty set holds none of the rows the steps wrote.
        if (kind == Kind::Empty)
            for (auto it = stepRowsScript().statements.begin(); it != stepRowsScript().statements.end(); ++it)
                for (const QString& table : tablesWritten(it.value())) {
                    run(QStringLiteral("DELETE FROM `%1`.`%2`").arg(dbs.value(it.key()), table));
                    run(QStringLiteral("ALTER TABLE `%1`.`%2` AUTO_INCREMENT = 1").arg(dbs.value(it.key()), table));
                }
        if (kind == Kind::Demo) db::applyScript(TestDatabase::admin(), db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo"))), dbs);
    }
    ~FreshSet() {
        for (const QString& d : dbs) QSqlQuery(TestDatabase::admin()).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(d));
    }
    QHash<QString, QString> dbs;
};

// Rows as tests write them: new rows with generated keys, demo rows changed and removed,
// a duplicate refused after its counter moved, and a rolled-back insert of another connection.
void writeRows(const QHash<QString, QString>& dbs) {
    ASSERT_TRUE(tryRun(dbs, V, QStringLiteral("INSERT INTO SIS_PRODUTO (CODIGO, NOME_PRODUTO, TC) VALUES ('X-1', 'RASCUNHO', 'E')")));
    ASSERT_TRUE(tryRun(dbs, V, QStringLiteral("UPDATE SIS_PRODUTO SET NOME_PRODUTO = 'MUDADO'")));
    ASSERT_TRUE(tryRun(dbs, V, QStringLiteral("DELETE FROM SIS_PRODUTO_FABR")));
    // A reference row changed and one added, as a site keeps its own.
    ASSERT_TRUE(tryRun(dbs, V, QStringLiteral("UPDATE ztr_status SET STATUS = 'MUDADO' WHERE SPK = 400")));
    ASSERT_TRUE(tryRun(dbs, QStringLiteral("VANTORIS_DOC"), QStringLiteral("INSERT INTO vantoris18_modulo_ast (CMS, AST) VALUES (99, 99)")));
    tryRun(dbs, V, QStringLiteral("INSERT INTO OS_DISPONIVEL (NR_OS, SIT_REG) VALUES (90006, 'E')"));
    EXPECT_FALSE(tryRun(dbs, V, QStringLiteral("INSERT INTO OS_DISPONIVEL (NR_OS, SIT_REG) VALUES (90006, 'E')")));
    // A register changed beside its name: its triggers write no piece of it, but they do when
    // it is put back.
    ASSERT_TRUE(tryRun(dbs, V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET FANTASIA = 'OUTRA'")));
    ASSERT_TRUE(tryRun(dbs, QStringLiteral("PELUMA"), QStringLiteral("INSERT INTO PELUMA_GERAL (cRSS, RME) VALUES (99, 'S')")));
    ASSERT_TRUE(tryRun(dbs, QStringLiteral("VANTORIS_LOG"), QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, TIPO_LOG) VALUES (7, 'TESTE')")));
    std::thread other([&] {
        tryRun(dbs, QStringLiteral("VANTORIS_DOC"), QStringLiteral("START TRANSACTION"));
        tryRun(dbs, QStringLiteral("VANTORIS_DOC"), QStringLiteral("INSERT INTO VANTORIS_ERRO (COD_ERRO) VALUES ('A'), ('B')"));
        tryRun(dbs, QStringLiteral("VANTORIS_DOC"), QStringLiteral("ROLLBACK"));
    });
    other.join();
}

// Structure changes: some noted as the harness's sql() notes them, others made behind its back.
void changeStructure(const DbSet& set) {
    const auto& dbs = set.databases();
    const QString drop = QStringLiteral("DROP TABLE SIS_PRODUTO_FABR_MARCA");
    set.noteSchemaChange(V, drop);
    ASSERT_TRUE(tryRun(dbs, V, drop));
    ASSERT_TRUE(tryRun(dbs, QStringLiteral("PELUMA"), QStringLiteral("ALTER TABLE PELUMA_GERAL ADD COLUMN OUTRA INT")));
    ASSERT_TRUE(tryRun(dbs, V, QStringLiteral("CREATE TRIGGER trava_partn BEFORE DELETE ON SIS_PRODUTO_PARTN FOR EACH ROW SET @x = 1")));
    ASSERT_TRUE(tryRun(dbs, QStringLiteral("VANTORIS_DOC"), QStringLiteral("CREATE TABLE ESTRANHA (ID INT PRIMARY KEY)")));
}

// The tables, triggers and counters where the two sets differ.
QStringList differences(const QHash<QString, QString>& a, const QHash<QString, QString>& b) {
    const auto x = observe(a), y = observe(b);
    QStringList out;
    for (auto it = x.begin(); it != x.end(); ++it)
        if (y.value(it.key()) != it.value()) out << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral("\n  fresh: ") + y.value(it.key());
    for (auto it = y.begin(); it != y.end(); ++it)
        if (!x.contains(it.key())) out << it.key() + QStringLiteral(": missing");
    return out;
}

class DatabaseSetsTest : public ::testing::TestWithParam<Kind> {};

TEST_P(DatabaseSetsTest, ASetTakenAgainHoldsNoneOfTheLastHoldersRows) {
    int index = 0;
    {
        auto set = DbSet::claim(GetParam());
        index = set->index();
        writeRows(set->databases());
    }
    auto set = DbSet::claimIndex(index, GetParam());
    ASSERT_EQ(set->index(), index);
    FreshSet fresh(GetParam());
    EXPECT_EQ(differences(set->databases(), fresh.dbs).join(QLatin1Char('\n')).toStdString(), "");
    // The next generated key is the one a fresh set gives (the demo's own rows before it).
    auto next = [](const QHash<QString, QString>& dbs) {
        run(QStringLiteral("USE `%1`").arg(dbs.value(QStringLiteral("VANTORIS_DOC"))));
        run(QStringLiteral("INSERT INTO VANTORIS_ERRO (COD_ERRO) VALUES ('C')"));
        QSqlQuery key = run(QStringLiteral("SELECT NR_ERRO, @@auto_increment_offset FROM VANTORIS_ERRO WHERE COD_ERRO = 'C'"));
        EXPECT_TRUE(key.next());
        return std::pair{key.value(0).toInt(), key.value(1).toInt()};
    };
    const auto [taken, offset] = next(set->databases());
    EXPECT_EQ(taken, next(fresh.dbs).first);
    if (GetParam() != Kind::Demo) EXPECT_EQ(taken, offset);
}

TEST_P(DatabaseSetsTest, StructureChangedByTheLastHolderIsMadeAgain) {
    int index = 0;
    {
        auto set = DbSet::claim(GetParam());
        index = set->index();
        writeRows(set->databases());
        changeStructure(*set);
    }
    auto set = DbSet::claimIndex(index, GetParam());
    FreshSet fresh(GetParam());
    EXPECT_EQ(differences(set->databases(), fresh.dbs).join(QLatin1Char('\n')).toStdString(), "");
}

// A set used as one kind, taken as the other: one test for the other kind, one for the set taken
// back as its first kind after that, so the two compare side by side.
int usedSet(Kind kind) {
    auto set = DbSet::claim(kind);
    writeRows(set->databases());
    return set->index();
}

Kind otherThan(Kind k) { return k == Kind::Empty ? Kind::Fresh : k == Kind::Fresh ? Kind::Demo : Kind::Empty; }

TEST_P(DatabaseSetsTest, ASetTakenAsTheOtherKindIsAsFreshAsANewOneOfThatKind) {
    const int index = usedSet(GetParam());
    auto set = DbSet::claimIndex(index, otherThan(GetParam()));
    FreshSet fresh(otherThan(GetParam()));
    EXPECT_EQ(differences(set->databases(), fresh.dbs).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_P(DatabaseSetsTest, ASetTakenBackAfterTheOtherKindIsAsFreshAsANewOneOfItsKind) {
    const int index = usedSet(GetParam());
    {
        auto set = DbSet::claimIndex(index, otherThan(GetParam()));
        writeRows(set->databases());
    }
    auto set = DbSet::claimIndex(index, GetParam());
    FreshSet fresh(GetParam());
    EXPECT_EQ(differences(set->databases(), fresh.dbs).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DatabaseSetsTest, ::testing::Values(Kind::Empty, Kind::Fresh, Kind::Demo), [](const auto& info) {
    return std::string(info.param == Kind::Empty ? "Empty" : info.param == Kind::Fresh ? "Fresh" : "Demo");
});

// The lines of a file; none when there is no file.
QStringList linesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A set whose reset meets a lock a stray session holds (on a row, or on the whole table) fails
// the one taker that met it, naming the set, the table and the server's words, and is never
// handed on as it is: the next taker gets another set, and once the lock is gone the set is
// built anew, as fresh as a new one. The run's end lists the sets this test broke apart from
// the ones the run met broken.
TEST(DatabaseSetsAside, ASetWhoseResetFailsIsPutAsideAndBuiltAnew) {
    // How the stray session locks the table, and lets it go.
    const std::pair<const char*, const char*> locks[] = {{"START TRANSACTION; SELECT * FROM SIS_PRODUTO FOR UPDATE", "ROLLBACK"},
                                                         {"LOCK TABLES SIS_PRODUTO WRITE", "UNLOCK TABLES"}};
    DbSet::setWaitLimit(2);
    struct Back {
        ~Back() { DbSet::setWaitLimit(30); }
    } back;
    for (const auto& [lock, release] : locks) {
        SCOPED_TRACE(lock);
        auto set = DbSet::claim(Kind::Empty);
        const int index = set->index();
        const QString database = set->databases().value(V);
        ASSERT_TRUE(tryRun(set->databases(), V, QStringLiteral("INSERT INTO SIS_PRODUTO (CODIGO, NOME_PRODUTO, TC) VALUES ('X-1', 'RASCUNHO', 'E')")));
        // When a table no test wrote was made: a set built anew has it made again.
        auto made = [&] {
            QSqlQuery t = run(QStringLiteral("SELECT CREATE_TIME FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' AND TABLE_NAME = 'sis_produto_fabr'")
                                  .arg(database));
            return t.next() ? t.value(0).toDateTime() : QDateTime();
        };
        const QDateTime before = made();
        ASSERT_TRUE(before.isValid());
        const QString holderName = QStringLiteral("stray-session");
        {
            QSqlDatabase holder = db::openAdmin(holderName, TestDatabase::socket());
            QSqlQuery h(holder);
            ASSERT_TRUE(h.exec(QStringLiteral("USE `%1`").arg(database)));
            for (const QString& st : QString::fromLatin1(lock).split(QStringLiteral("; "))) ASSERT_TRUE(h.exec(st)) << h.lastError().text().toStdString();

            std::string said;
            try {
                set->bringBackBrokenOnPurpose();
            } catch (const std::exception& e) {
                said = e.what();
            }
            EXPECT_NE(said.find(QStringLiteral("database set %1 ").arg(index).toStdString()), std::string::npos) << said;
            EXPECT_NE(said.find(QStringLiteral("table `%1`.`sis_produto`").arg(database).toStdString()), std::string::npos) << said;
            EXPECT_NE(said.find("Lock wait timeout exceeded"), std::string::npos) << said;
            // The run's end tells it as this test's doing, not among the sets the run met broken.
            const QString self = QStringLiteral("DatabaseSetsAside.ASetWhoseResetFailsIsPutAsideAndBuiltAnew");
            EXPECT_TRUE(linesOf(DbSet::putAsideOnPurposeList()).contains(QStringLiteral("set %1 (by %2)").arg(index).arg(self)))
                << linesOf(DbSet::putAsideOnPurposeList()).join(QLatin1Char('\n')).toStdString();
            for (const QString& met : linesOf(DbSet::putAsideList()))
                EXPECT_FALSE(met.contains(self)) << "listed as a set the run met broken: " << met.toStdString();
            set.reset();
            // Still locked: the next taker is handed another set.
            auto next = DbSet::claim(Kind::Empty);
            EXPECT_NE(next->index(), index);
            ASSERT_TRUE(h.exec(QString::fromLatin1(release)));
        }
        QSqlDatabase::removeDatabase(holderName);
        auto again = DbSet::claimIndex(index, Kind::Empty);
        EXPECT_NE(made(), before) << "the set was brought back as it stood, not built anew";
        FreshSet fresh(Kind::Empty);
        EXPECT_EQ(differences(again->databases(), fresh.dbs).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// Through the harness the tests use: rows the program wrote in one test are gone in the next.
TEST(TestDatabaseTest, TheNextTestSeesNoneOfThisOnesRows) {
    ui::ScriptedMachine machine;
    for (int round = 0; round < 2; ++round) {
        TestDatabase t;
        t.loadDemo();
        db::ABRIR_CONEXAO(V);
        ASSERT_EQ(db::CONEXAO_ABERTA, -1);
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT COUNT(*) FROM SIS_PRODUTO WHERE CODIGO = 'DE-OUTRO-TESTE'")).toInt(), 0);
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT COUNT(*) FROM SIS_PRODUTO WHERE NOME_PRODUTO = 'MARCADO'")).toInt(), 0);
        EXPECT_GT(db::scalar(QStringLiteral("SELECT COUNT(*) FROM SIS_PRODUTO")).toInt(), 0);
        db::Execute(QStringLiteral("INSERT INTO SIS_PRODUTO (CODIGO, NOME_PRODUTO, TC) VALUES ('DE-OUTRO-TESTE', 'X', 'E')"));
        db::Execute(QStringLiteral("UPDATE SIS_PRODUTO SET NOME_PRODUTO = 'MARCADO'"));
    }
}

} // namespace
