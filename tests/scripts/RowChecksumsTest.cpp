// The comparison the cluster check makes of its nodes (scripts/row-checksums.sh): the same rows
// give the same checksums however they were written, and any difference in them shows.
#include "db/Schema.h"
#include "tests/support/DbSets.h"
#include "tests/support/DbTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// The tables whose CHECKSUM TABLE differed between nodes holding the same rows: both carry a
// generated column.
const QStringList kTables{QStringLiteral("fin_receita_fatura"), QStringLiteral("OS_DISPONIVEL")};

// Holds two databases on one server, side a at index 0 and side b at index 1, both with the same
// empty tables. A test fills them through on() and compares what checksums() gives for each.
class RowChecksumsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes running at the same time apart: process 4321
        // gets tesron_rows_4321_a and tesron_rows_4321_b.
        const QString tag = QStringLiteral("tesron_rows_%1_").arg(::getpid());
        for (const char* side : {"a", "b"}) {
            const QString d = tag + QLatin1String(side);
            // Noted before anything is created, so TearDown, which gtest calls even after a fatal
            // failure in SetUp, also drops a database that was only half set up.
            dbs << d;
            // A database left under the same name by an earlier process would make the CREATE
            // DATABASE below fail.
            dropDatabase(d);
            run(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(d));
            run(QStringLiteral("USE `%1`").arg(d));
            for (const QString& create : schemaOf(kTables)) run(create);
        }
    }
    void TearDown() override {
        for (const QString& d : dbs) run(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(d));
    }
    static QStringList schemaOf(const QStringList& tables) {
        QStringList out;
        const db::SqlScript s = db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema")));
        // The pattern wants the bare table name followed by an opening parenthesis, so a longer
        // name that merely begins the same is not taken. Matches come out in the script's order,
        // not in that of the tables asked for.
        for (const QString& st : s.statements.value(QStringLiteral("VANTORIS")))
            for (const QString& t : tables)
                if (QRegularExpression(QStringLiteral("^\\s*CREATE TABLE\\s+%1\\s*\\(").arg(t), QRegularExpression::CaseInsensitiveOption).match(st).hasMatch())
                    out << st;
        // A table renamed or missing in the schema shows here. It has to be EXPECT, since gtest's
        // ASSERT macros can't be used in a function that returns a value.
        EXPECT_EQ(out.size(), tables.size());
        return out;
    }
    // A failing statement ends only this call: the failure is recorded, but the caller goes on to
    // its next statement.
    void run(const QString& sql) {
        QSqlQuery q(TestDatabase::admin());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " [" << sql.toStdString() << "]";
    }
    // The text is cut at every semicolon, so no value inside a statement may contain one. The
    // statements name their tables without a database, hence the USE first.
    void on(int side, const QString& statements) {
        run(QStringLiteral("USE `%1`").arg(dbs[side]));
        for (const QString& st : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!st.trimmed().isEmpty()) run(st);
    }
    // The script's lines for one side, its database name taken out.
    QStringList checksums(int side) {
        QProcess p;
        // Error output is kept out of the lines compared and is shown only when the script fails.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral("bash"), {db::sourceFile(QStringLiteral("scripts/row-checksums.sh")), TestDatabase::socket(), dbs[side]});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Without this the two sides could never be equal: "tesron_rows_4321_a.os_disponivel 2
        // ..." becomes "os_disponivel 2 ...".
        for (QString& l : lines) l.remove(dbs[side] + QLatin1Char('.'));
        return lines;
    }
    QStringList dbs;
};

TEST_F(RowChecksumsTest, TheSameRowsCompareEqualHoweverTheyWereWrittenAndAnyChangeShows) {
    // Side a writes the rows in key order; side b backwards, with rows written and taken away
    // again and texts grown and shrunk between, then the table rebuilt: other pages, other order.
    on(0, QStringLiteral(
        "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, SIT_REG) VALUES "
        " (1, 10, '1', 'DUP-10/1', '2026-12-19', 150.5, 'E'), (2, 10, '2', NULL, NULL, 0, 'E'), (3, 11, NULL, '', '2027-01-05', 99999.9999, 'F');"
        "INSERT INTO OS_DISPONIVEL (ID_DISPO, NR_OS, RMR, SERIE_PECA, SIT_REG) VALUES (5, 310001, 7, 'S-1', 'E'), (6, 310002, NULL, NULL, 'F')"));
    on(1, QStringLiteral(
        "INSERT INTO OS_DISPONIVEL (ID_DISPO, NR_OS, RMR, SERIE_PECA, SIT_REG) VALUES (9, 310009, 1, 'X', 'E');"
        "INSERT INTO OS_DISPONIVEL (ID_DISPO, NR_OS, RMR, SERIE_PECA, SIT_REG) VALUES (6, 310002, NULL, NULL, 'F');"
        "INSERT INTO OS_DISPONIVEL (ID_DISPO, NR_OS, RMR, SERIE_PECA, SIT_REG) VALUES (5, 310001, 7, 'S-1-LONGER-FIRST', 'E');"
        "UPDATE OS_DISPONIVEL SET SERIE_PECA = 'S-1' WHERE ID_DISPO = 5;"
        "DELETE FROM OS_DISPONIVEL WHERE ID_DISPO = 9;"
        "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, SIT_REG) VALUES "
        " (3, 11, NULL, '', '2027-01-05', 99999.9999, 'F'), (2, 10, '2', NULL, NULL, 0.0000, 'E'), (1, 10, '1', 'DUP-10/1', '2026-12-19', 150.50, 'E');"
        "ALTER TABLE fin_receita_fatura ROW_FORMAT = REDUNDANT;"
        "OPTIMIZE TABLE OS_DISPONIVEL"));
    const QStringList a = checksums(0);
    ASSERT_EQ(a.size(), 2) << a.join(QLatin1Char('\n')).toStdString();
    // The number after the name is the row count, three and two as inserted above. The order of
    // the lines matters too, as Change::table below indexes them.
    EXPECT_TRUE(a[0].startsWith(QStringLiteral("fin_receita_fatura 3 "))) << a[0].toStdString();
    EXPECT_TRUE(a[1].startsWith(QStringLiteral("os_disponivel 2 "))) << a[1].toStdString();
    EXPECT_EQ(checksums(1), a);

    // Each difference in the rows shows on its table alone.
    struct Change { const char* what; const char* change; const char* undo; int table; };
    // Each undo must restore the exact rows, because the next change starts from them. The swap
    // turns RMR 7 and NULL into NULL and 7: the column holds the same values as before, so only a
    // checksum that ties values to their row notices.
    const Change changes[] = {
        {"a text", "UPDATE fin_receita_fatura SET DUPLICATA = 'DUP-10/9' WHERE NR_FATURA = 1",
         "UPDATE fin_receita_fatura SET DUPLICATA = 'DUP-10/1' WHERE NR_FATURA = 1", 0},
        {"a null for an empty text", "UPDATE fin_receita_fatura SET DUPLICATA = NULL WHERE NR_FATURA = 3",
         "UPDATE fin_receita_fatura SET DUPLICATA = '' WHERE NR_FATURA = 3", 0},
        {"the text NULL for a null", "UPDATE fin_receita_fatura SET DUPLICATA = 'NULL' WHERE NR_FATURA = 2",
         "UPDATE fin_receita_fatura SET DUPLICATA = NULL WHERE NR_FATURA = 2", 0},
        {"an amount's last digit", "UPDATE fin_receita_fatura SET vFATURA = 150.5001 WHERE NR_FATURA = 1",
         "UPDATE fin_receita_fatura SET vFATURA = 150.5 WHERE NR_FATURA = 1", 0},
        {"two values swapped between rows", "UPDATE OS_DISPONIVEL SET RMR = IF(ID_DISPO = 5, NULL, 7)",
         "UPDATE OS_DISPONIVEL SET RMR = IF(ID_DISPO = 5, 7, NULL)", 1},
        {"a row more", "INSERT INTO OS_DISPONIVEL (ID_DISPO, NR_OS, SIT_REG) VALUES (7, 310003, 'F')",
         "DELETE FROM OS_DISPONIVEL WHERE ID_DISPO = 7", 1},
        {"a row's status, which its generated column follows", "UPDATE OS_DISPONIVEL SET SIT_REG = 'F' WHERE ID_DISPO = 5",
         "UPDATE OS_DISPONIVEL SET SIT_REG = 'E' WHERE ID_DISPO = 5", 1},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        on(1, QString::fromLatin1(c.change));
        const QStringList b = checksums(1);
        // Stops the test before the indexing below could run past a short list.
        ASSERT_EQ(b.size(), 2);
        EXPECT_NE(b[c.table], a[c.table]);
        // With two tables, 1 - c.table is the other one, which must keep its checksum.
        EXPECT_EQ(b[1 - c.table], a[1 - c.table]);
        on(1, QString::fromLatin1(c.undo));
        // Proves the undo worked, so a difference in the next round comes from that round's change
        // alone.
        EXPECT_EQ(checksums(1), a);
    }
}

} // namespace
