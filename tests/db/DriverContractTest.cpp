// The program's own Qt driver (db::CONEXAO_BANCO()) beside Qt's MySQL driver on the same
// database: what it offers answers the same, and what it does not offer it refuses out loud.
#include "db/Connection.h"
#include "tests/support/DbFixture.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

using namespace testing_support;

namespace {

// ABRIR_CONEXAO, qtDriver, sql, count and dbName are all given this one value, so the two drivers
// are compared over the same tables and rows.
const QString V = QStringLiteral("VANTORIS");

// Type and text are kept together, so a value of the right text but the wrong type still counts as
// different: 12.5 gives "double:12.5" as a double and "QString:12.5" as a string. A null string
// gives "QString:null" and an empty one "QString:", while a QVariant without a type gives
// "invalid:null".
QString said(const QVariant& v) {
    return QStringLiteral("%1:%2").arg(QLatin1String(v.typeName() ? v.typeName() : "invalid"),
                                       v.isNull() ? QStringLiteral("null") : v.toString());
}

// Writes one line per column in record order, so comparing two results also compares the number
// and order of the columns. A record without columns gives an empty string.
QString fieldsOf(const QSqlRecord& r) {
    QStringList out;
    for (int i = 0; i < r.count(); ++i) {
        const QSqlField f = r.field(i);
        out << QStringLiteral("%1 table=%2 type=%3 length=%4 precision=%5 required=%6 auto=%7 sqltype=%8 readonly=%9 default=%10")
                   .arg(f.name(), f.tableName(), QLatin1String(f.metaType().name()))
                   .arg(f.length())
                   .arg(f.precision())
                   .arg(int(f.requiredStatus()))
                   .arg(f.isAutoValue())
                   .arg(f.typeID())
                   .arg(f.isReadOnly())
                   .arg(said(f.defaultValue()));
    }
    return out.join(QLatin1String("\n"));
}

// The driver's own wording is left out, so two drivers are compared on the error type, the code
// and the server's message. Code and message go in through a single arg() call, which keeps a "%1"
// inside the server's text from being filled in as a placeholder.
QString errorOf(const QSqlError& e) {
    return QStringLiteral("error type=%1 code=%2 server=%3").arg(int(e.type())).arg(e.nativeErrorCode(), e.databaseText());
}

// The values of the first row, each as its type and text.
QString rowOf(QSqlQuery& q) {
    // Moves the query forward one row, so calling it again reads the next one. A statement that
    // failed to run also ends here, and its error text becomes part of the answer.
    if (!q.next()) return QStringLiteral("no row: ") + q.lastError().text();
    QStringList out;
    for (int i = 0; i < q.record().count(); ++i) out << said(q.value(i));
    return out.join(QLatin1String(" | "));
}

// A statement run with its numbers read under a precision policy.
QSqlQuery runUnder(QSqlDatabase d, QSql::NumericalPrecisionPolicy policy, const QString& sql) {
    QSqlQuery q(d);
    // The policy has to be set before exec(), because a change does not affect a result that is
    // already active. The outcome of exec() is not checked here: rowOf() reports a failure as "no
    // row: " with the error.
    q.setNumericalPrecisionPolicy(policy);
    q.exec(sql);
    return q;
}

// Takes the list by value and sorts that copy, so the order in which a driver happens to list its
// tables makes no difference to the comparison.
QString sorted(QStringList l) {
    l.sort();
    return l.join(QLatin1Char(','));
}

class DriverContractTest : public DbFixture {
protected:
    // Runs before each test. The tables and rows exist before the program's connection is opened,
    // and the CREATE statements have no IF NOT EXISTS, so the database must not already hold these
    // names.
    void SetUp() override {
        DbFixture::SetUp();
        // 'um' fills every column but QUANDO, 'dois' holds negative halves and nulls, and 'três'
        // has 2.4 and 3.5 to set rounding down beside rounding a half. GRANDE is 2^53 + 1, which a
        // double cannot hold. The key of AMOSTRA_CHAVE is declared (B, A), against the column
        // order, so an index told in column order shows up as wrong.
        sql(V, QStringLiteral(
                   "CREATE TABLE AMOSTRA_DRIVER (ID INT AUTO_INCREMENT PRIMARY KEY, NOME VARCHAR(50) NOT NULL DEFAULT 'x',"
                   " VALOR DECIMAL(20,6), PRECO DECIMAL(15,4), TAXA DOUBLE, PESO FLOAT, QTD TINYINT UNSIGNED NOT NULL DEFAULT 0,"
                   " DIA DATE, MOMENTO DATETIME(3), HORA TIME, GRANDE BIGINT, SIGLA CHAR(3) CHARACTER SET latin1, DADOS BLOB,"
                   " CURTO VARBINARY(10), TEXTO TEXT, LONGO LONGTEXT, BITS BIT(3), TIPO ENUM('a','b'), ANO YEAR, QUANDO TIMESTAMP NULL);"
                   "CREATE TABLE AMOSTRA_CHAVE (A INT NOT NULL, B VARCHAR(5) NOT NULL, C INT, PRIMARY KEY (B, A));"
                   "CREATE VIEW AMOSTRA_VISTA AS SELECT ID, NOME FROM AMOSTRA_DRIVER;"
                   "INSERT INTO AMOSTRA_DRIVER (NOME, VALOR, PRECO, TAXA, PESO, QTD, DIA, MOMENTO, HORA, GRANDE, SIGLA, DADOS, CURTO, TEXTO, LONGO, BITS, TIPO, ANO)"
                   " VALUES ('um', 12345678901234.123456, 2.5, 0.7, 1.25, 7, '2026-01-02', '2026-01-02 03:04:05.678', '12:34:56', 9007199254740993, 'abc',"
                   " 'bb', 'vb', 'tt', 'll', 5, 'b', 2026),"
                   " ('dois', -2.5, -2.5, -0.7, -1.5, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
                   " ('três', NULL, 2.4, 3.5, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
        db::ABRIR_CONEXAO(V);
    }
    QSqlDatabase ours() { return db::CONEXAO_BANCO(); }
};

// One behaviour of Qt's driver contract, as a driver answers it in words.
struct Behaviour {
    // Goes into the trace and the failure messages, so it should say which entry of the table
    // failed.
    const char* name;
    // Called once with Qt's connection and once with the program's. The text must depend on the
    // driver alone: anything that differs from one run to the next, such as a generated key, would
    // look like a disagreement.
    std::function<QString(QSqlDatabase)> answer;
    // Set: the program's driver refuses it, and its answer must say so in these words.
    const char* refusal = nullptr;
};

// The numbers of each row under a precision policy, read as text and prepared.
QString policyRows(QSqlDatabase d, QSql::NumericalPrecisionPolicy policy) {
    // Collects six lines when both passes succeed: the three seeded rows read as text, then the
    // same three from a prepared statement. If a statement fails, the answer is its error text
    // alone, without the rows gathered so far.
    QStringList rows;
    for (const bool prepared : {false, true}) {
        QSqlQuery q(d);
        q.setNumericalPrecisionPolicy(policy);
        // Mixes decimal columns, floating-point columns, integers, a computed decimal and the
        // double literal 1.5e0, to show which kinds of number a precision policy touches and which
        // it leaves alone.
        const QString s = QStringLiteral(
            "SELECT PRECO, TAXA, PESO, GRANDE, QTD, ID, CAST(PRECO * 2 AS DECIMAL(20,2)), 1.5e0 FROM AMOSTRA_DRIVER ORDER BY ID");
        if (!(prepared ? q.prepare(s) && q.exec() : q.exec(s))) return q.lastError().text();
        // Reads exactly three rows, which relies on the test deleting rows other than the seeded
        // ones before the answer is asked for.
        for (int i = 0; i < 3; ++i) rows << rowOf(q);
    }
    return rows.join(QLatin1String("\n"));
}

// The lambdas capture nothing and receive a QSqlDatabase handle, so whatever they change on the
// connection or in the tables outlives the call. A new entry must either leave the three seeded
// rows as they were or stand after the entries that read what it changes.
const Behaviour kBehaviours[] = {
    {"the features it offers",
     [](QSqlDatabase d) {
         QStringList out;
         // Walks the whole feature enum, so an answer's place in the list tells which feature it
         // is. MultipleResultSets is skipped because the two drivers are expected to differ on it,
         // and the next entry states that refusal.
         for (int f = QSqlDriver::Transactions; f <= QSqlDriver::CancelQuery; ++f)
             if (f != QSqlDriver::MultipleResultSets) out << QString::number(d.driver()->hasFeature(QSqlDriver::DriverFeature(f)));
         return out.join(QLatin1Char(','));
     }},
    {"several results from one text",
     [](QSqlDatabase d) {
         QSqlQuery q(d);
         // Without support for several statements the server meets the semicolon as a syntax
         // error, 1064, and Qt reports it as a StatementError, type 2. The refusal stops before
         // the server's message, so that wording is not fixed by the test.
         const bool ran = q.exec(QStringLiteral("SELECT 1; SELECT 2"));
         return QStringLiteral("offered=%1 ran=%2 %3").arg(d.driver()->hasFeature(QSqlDriver::MultipleResultSets)).arg(ran).arg(errorOf(q.lastError()));
     },
     "offered=0 ran=0 error type=2 code=1064"},
    {"the native handle", [](QSqlDatabase d) { return QString::fromLatin1(d.driver()->handle().typeName()); }},
    {"the kind of server",
     [](QSqlDatabase d) { return QString::number(int(d.driver()->dbmsType())); },
     // Qt lets only its own drivers name it: the program's says it does not know.
     "0"},
    {"opening the connection again",
     [](QSqlDatabase d) {
         // The refusal expects open() to return false while isOpen() stays true: a refused second
         // opening must leave the existing connection in use.
         const bool opened = d.open();
         return QStringLiteral("opened=%1 open=%2 %3").arg(opened).arg(d.isOpen()).arg(d.lastError().driverText());
     },
     "opened=0 open=1 Unable to open"},
    {"closing the connection",
     [](QSqlDatabase d) {
         // close() returns nothing, so the outcome is seen by asking isOpen() and running a new
         // query. For the program's driver the query must still run, with the refusal left in the
         // connection's last error.
         d.close();
         QSqlQuery q(d);
         return QStringLiteral("open=%1 runs=%2 %3").arg(d.isOpen()).arg(q.exec(QStringLiteral("SELECT 1"))).arg(d.lastError().driverText());
     },
     "open=1 runs=1 Unable to close"},
    {"the columns of a result, read as text and prepared",
     [](QSqlDatabase d) {
         // Aliases the table as x and ID as K, to compare which names a driver reports for a
         // renamed column and table. The last three columns are expressions that belong to no
         // table.
         const QString s = QStringLiteral("SELECT x.ID AS K, x.NOME, VALOR, PRECO, TAXA, PESO, QTD, DIA, MOMENTO, HORA, GRANDE, SIGLA, DADOS, CURTO,"
                                          " TEXTO, LONGO, BITS, TIPO, ANO, QUANDO, 1 + 1, CAST(2.5 AS DECIMAL(5,1)), NULL FROM AMOSTRA_DRIVER AS x");
         QSqlQuery q(d), p(d);
         q.exec(s);
         p.prepare(s);
         // Taken between prepare() and exec(), because what a driver knows of the columns before a
         // run is also part of the comparison.
         const QString beforeRun = fieldsOf(p.record());
         p.exec();
         return fieldsOf(q.record()) + QStringLiteral("\nbefore it runs: ") + beforeRun + QStringLiteral("\nprepared:\n") + fieldsOf(p.record());
     }},
    {"the values of a row",
     [](QSqlDatabase d) {
         QSqlQuery q = runUnder(d, QSql::LowPrecisionDouble, QStringLiteral("SELECT * FROM AMOSTRA_DRIVER ORDER BY ID"));
         // The first row is read in a statement of its own because rowOf() advances the query.
         // With both calls in one "+" expression the order of the reads would not be fixed, and
         // the rows could change places.
         const QString first = rowOf(q);
         return first + QLatin1Char('\n') + rowOf(q);
     }},
    {"numbers in high precision", [](QSqlDatabase d) { return policyRows(d, QSql::HighPrecision); }},
    {"numbers as doubles", [](QSqlDatabase d) { return policyRows(d, QSql::LowPrecisionDouble); }},
    {"numbers as 32-bit integers", [](QSqlDatabase d) { return policyRows(d, QSql::LowPrecisionInt32); }},
    {"numbers as 64-bit integers", [](QSqlDatabase d) { return policyRows(d, QSql::LowPrecisionInt64); }},
    {"a large decimal in high precision, as a double and as a 64-bit integer",
     [](QSqlDatabase d) {
         QStringList out;
         // The integer part, 12345678901234, fits in 64 bits but not in 32. The 32-bit policy is
         // therefore left out here and has the next entry to itself, where a refusal is expected.
         for (const auto policy : {QSql::HighPrecision, QSql::LowPrecisionDouble, QSql::LowPrecisionInt64}) {
             QSqlQuery q = runUnder(d, policy, QStringLiteral("SELECT VALOR FROM AMOSTRA_DRIVER ORDER BY ID"));
             out << rowOf(q);
         }
         return out.join(QLatin1Char(','));
     }},
    {"a decimal beyond 32 bits as a 32-bit integer",
     [](QSqlDatabase d) {
         QSqlQuery q = runUnder(d, QSql::LowPrecisionInt32, QStringLiteral("SELECT VALOR FROM AMOSTRA_DRIVER ORDER BY ID"));
         // The row is read before lastError() is asked, since it is reading the value that finds
         // it too large and records the error. The answer then holds both the invalid value and
         // the reason for it.
         const QString row = rowOf(q);
         return row + QLatin1Char(' ') + q.lastError().databaseText();
     },
     "invalid:null o valor 12345678901234.123456 da coluna VALOR não cabe num inteiro de 32 bits"},
    {"the tables, the views, the system tables and all",
     [](QSqlDatabase d) {
         return QStringLiteral("%1\n%2\n%3\n%4").arg(sorted(d.tables(QSql::Tables)), sorted(d.tables(QSql::Views)),
                                                     sorted(d.tables(QSql::SystemTables)), sorted(d.tables(QSql::AllTables)));
     }},
    {"the columns of a table",
     [](QSqlDatabase d) {
         // The second name is passed already in backticks, and the last part counts the columns of
         // a table that does not exist.
         return fieldsOf(d.record(QStringLiteral("AMOSTRA_DRIVER"))) + QLatin1Char('\n') + fieldsOf(d.record(QStringLiteral("`AMOSTRA_CHAVE`"))) +
                QStringLiteral("\nview:\n") + fieldsOf(d.record(QStringLiteral("AMOSTRA_VISTA"))) +
                QStringLiteral("\nmissing: %1").arg(d.record(QStringLiteral("AMOSTRA_NENHUMA")).count());
     }},
    {"the primary key of a table",
     [](QSqlDatabase d) {
         QStringList out;
         for (const char* t : {"AMOSTRA_DRIVER", "AMOSTRA_CHAVE", "AMOSTRA_VISTA", "AMOSTRA_NENHUMA"}) {
             // The four names cover a single-column key, a two-column key, a view and a missing
             // table. An index without columns is possible here, so count() is tested before
             // isDescending(0) is asked.
             const QSqlIndex i = d.primaryIndex(QLatin1String(t));
             out << QStringLiteral("%1 name=%2 cursor=%3 descending=%4:\n%5")
                        .arg(QLatin1String(t), i.name(), i.cursorName())
                        .arg(i.count() && i.isDescending(0))
                        .arg(fieldsOf(i));
         }
         return out.join(QLatin1Char('\n'));
     }},
    {"names quoted, told quoted and unquoted",
     [](QSqlDatabase d) {
         QStringList out;
         // Covers a plain name, one already in backticks, one with a dot, an empty one and one in
         // double quotes, each asked as a table and as a field.
         for (const char* n : {"NOME", "`NOME`", "A.B", "", "\"NOME\""})
             for (const auto type : {QSqlDriver::TableName, QSqlDriver::FieldName}) {
                 const QString s = QLatin1String(n);
                 out << d.driver()->escapeIdentifier(s, type) + QLatin1Char(' ') + QString::number(d.driver()->isIdentifierEscaped(s, type)) +
                            QLatin1Char(' ') + d.driver()->stripDelimiters(s, type);
             }
         return out.join(QLatin1Char('\n')) + QStringLiteral("\nlongest: %1").arg(d.driver()->maximumIdentifierLength(QSqlDriver::TableName));
     }},
    {"values written as statement text, other than texts with a backslash and bytes",
     [](QSqlDatabase d) {
         // The first two values are both null, but one has no type and the other is a string.
         // 4000000000u is above the signed 32-bit range, the qint64 is 2^53 + 1, and the times
         // carry 250 milliseconds to show whether a driver writes them.
         const QVariant values[] = {QVariant(), QVariant(QMetaType(QMetaType::QString)), QStringLiteral("O'Brien \"x\" %_"), QStringLiteral("  x  "),
                                    QString(), 42, -1, 4000000000u, true, 12.5, 0.1, qint64(9007199254740993LL), QDate(2026, 12, 19),
                                    QTime(14, 5, 9, 250), QDateTime(QDate(2026, 12, 19), QTime(14, 5, 9, 250)), QChar(u'x'), QDate()};
         QStringList out;
         for (const QVariant& v : values) {
             QSqlField f(QStringLiteral("x"), v.metaType());
             f.setValue(v);
             // The second text is asked for with trimming on, which is what the spaces around "  x
             // " are there to show.
             out << d.driver()->formatValue(f) + QLatin1Char(' ') + d.driver()->formatValue(f, true);
         }
         return out.join(QLatin1Char('\n'));
     }},
    {"a statement that fails",
     [](QSqlDatabase d) {
         QSqlQuery q(d);
         QStringList out;
         // The chain depends on being evaluated from left to right, as C++17 guarantees for <<:
         // exec() has to run before lastError() and isActive() are read.
         out << QString::number(q.exec(QStringLiteral("SELEC 1"))) << errorOf(q.lastError()) << QString::number(q.isActive());
         out << QString::number(q.prepare(QStringLiteral("SELEC 1"))) << errorOf(q.lastError());
         q.exec(QStringLiteral("SELECT MIN(ID) FROM AMOSTRA_DRIVER"));
         q.next();
         // The key is copied out because preparing the next statement on q drops this result.
         // Inserting that ID again then breaks the primary key, so both drivers report the same
         // duplicate.
         const QVariant first = q.value(0);
         q.prepare(QStringLiteral("INSERT INTO AMOSTRA_DRIVER (ID, NOME) VALUES (?, 'z')"));
         q.addBindValue(first);
         out << QString::number(q.exec()) << errorOf(q.lastError());
         q.prepare(QStringLiteral("SELECT ?, ?"));
         q.addBindValue(1);
         // One value is bound for two placeholders. The answer is cut at " server=", so just the
         // error type and code are compared for this case.
         out << QString::number(q.exec()) << errorOf(q.lastError()).section(QLatin1String(" server="), 0, 0);
         return out.join(QLatin1Char('\n'));
     }},
    {"rows written, their keys and counts",
     [](QSqlDatabase d) {
         QSqlQuery q(d);
         QStringList out;
         const bool in = q.exec(QStringLiteral("INSERT INTO AMOSTRA_DRIVER (NOME) VALUES ('q')"));
         // Gives the type of the new key and not its value: deleting rows does not turn
         // AUTO_INCREMENT back, so the second driver to run gets higher keys than the first.
         out << QStringLiteral("%1 key=%2 rows=%3 select=%4 size=%5 next=%6")
                    .arg(in).arg(QLatin1String(q.lastInsertId().typeName())).arg(q.numRowsAffected()).arg(q.isSelect()).arg(q.size()).arg(q.next());
         q.prepare(QStringLiteral("INSERT INTO AMOSTRA_DRIVER (NOME, QTD) VALUES (?, ?)"));
         q.addBindValue(QStringLiteral("w"));
         q.addBindValue(3);
         out << QStringLiteral("%1 key=%2 rows=%3 select=%4 size=%5").arg(q.exec()).arg(q.lastInsertId().isValid()).arg(q.numRowsAffected()).arg(q.isSelect()).arg(q.size());
         // Every matched row keeps its value, which shows whether a driver counts the rows found
         // or the rows changed.
         q.exec(QStringLiteral("UPDATE AMOSTRA_DRIVER SET QTD = QTD WHERE ID > 0"));
         out << QStringLiteral("unchanged=%1 key=%2").arg(q.numRowsAffected()).arg(q.lastInsertId().isValid());
         // This raises QTD on the seeded rows too, and the DELETE between answers does not restore
         // it. Entries that compare QTD values therefore have to stand before this one.
         q.exec(QStringLiteral("UPDATE AMOSTRA_DRIVER SET QTD = QTD + 1 WHERE ID > 0"));
         out << QStringLiteral("changed=%1").arg(q.numRowsAffected());
         q.prepare(QStringLiteral("INSERT INTO AMOSTRA_DRIVER (NOME, QTD) VALUES (?, ?)"));
         q.addBindValue(QVariantList{QStringLiteral("b1"), QStringLiteral("b2")});
         q.addBindValue(QVariantList{8, 9});
         out << QStringLiteral("batch=%1 rows=%2").arg(q.execBatch()).arg(q.numRowsAffected());
         // Read as text: the type the server gives an expression of marks changes once they hold values.
         q.prepare(QStringLiteral("SELECT CONCAT(:a, '-', :b, '-', :a), :b IS NULL"));
         // :a stands twice in the statement but is bound once, so a driver must put its value in
         // both places. With 2 and 3 the row reads "2-3-2" and 0.
         q.bindValue(QStringLiteral(":a"), 2);
         q.bindValue(QStringLiteral(":b"), 3);
         out << QStringLiteral("named=%1").arg(q.exec()) << rowOf(q);
         return out.join(QLatin1Char('\n'));
     }},
    {"moving through the rows",
     [](QSqlDatabase d) {
         QSqlQuery q(d);
         q.exec(QStringLiteral("SELECT NOME FROM AMOSTRA_DRIVER ORDER BY ID"));
         QStringList out;
         out << QString::number(q.size()) << QString::number(q.numRowsAffected()) << QString::number(q.isSelect()) << QString::number(q.at());
         // With three rows, last() stands at index 2 and previous() steps back to index 1, so the
         // value read is 'dois'.
         out << QString::number(q.last()) << QString::number(q.at()) << QString::number(q.previous()) << said(q.value(0));
         // Index 99 is past the end: both the failed seek and the position it leaves behind are
         // compared.
         out << QString::number(q.seek(0)) << said(q.value(0)) << QString::number(q.seek(99)) << QString::number(q.at());
         // A SELECT that finds nothing is still a select with one column, which sets it apart from
         // a statement without a result.
         q.exec(QStringLiteral("SELECT NOME FROM AMOSTRA_DRIVER WHERE ID < 0"));
         out << QString::number(q.size()) << QString::number(q.isSelect()) << QString::number(q.record().count()) << QString::number(q.next());
         return out.join(QLatin1Char(','));
     }},
    {"a transaction undone, and a commit with none begun",
     [](QSqlDatabase d) {
         QSqlQuery q(d);
         const bool began = d.transaction();
         q.exec(QStringLiteral("INSERT INTO AMOSTRA_DRIVER (NOME) VALUES ('desfeito')"));
         const bool undone = d.rollback();
         q.exec(QStringLiteral("SELECT COUNT(*) FROM AMOSTRA_DRIVER WHERE NOME = 'desfeito'"));
         // The chained calls run in order, so the count is read before commit() and rollback() are
         // tried with no transaction open. A count of 0 shows that the insert was undone.
         return QStringLiteral("%1 %2 %3 %4 %5").arg(began).arg(undone).arg(rowOf(q)).arg(d.commit()).arg(d.rollback());
     }},
};

TEST_F(DriverContractTest, EachBehaviourAnswersAsQtsOwnDriverOrIsRefusedOutLoud) {
    // The checks are EXPECT and not ASSERT, so one disagreement does not hide those of later
    // entries.
    for (const Behaviour& b : kBehaviours) {
        SCOPED_TRACE(b.name);
        // Each side starts on the same rows: what one behaviour wrote is undone before the next.
        sql(V, QStringLiteral("DELETE FROM AMOSTRA_DRIVER WHERE NOME NOT IN ('um', 'dois', 'três')"));
        const QString qt = b.answer(qtDriver(V));
        sql(V, QStringLiteral("DELETE FROM AMOSTRA_DRIVER WHERE NOME NOT IN ('um', 'dois', 'três')"));
        const QString mine = b.answer(ours());
        // An entry with a refusal must begin with those words and also differ from Qt's answer.
        // Once the program's driver learns the behaviour this branch fails, and the refusal has to
        // be taken out of the table.
        if (b.refusal) {
            EXPECT_TRUE(mine.startsWith(QString::fromUtf8(b.refusal)))
                << b.name << ": the program's driver neither answers as Qt's nor refuses.\n  it answered: " << mine.toStdString()
                << "\n  Qt's driver: " << qt.toStdString();
            EXPECT_NE(qt, mine) << b.name << ": Qt's driver answers this; the program's could too";
        } else {
            EXPECT_EQ(mine, qt) << b.name << ": the program's driver answers otherwise than Qt's";
        }
    }
}

} // namespace

namespace {

// A value written into statement text by the driver reads back as it was, whichever way the
// server's SQL mode takes a backslash: a quote can end no text early, a backslash escapes nothing.
TEST_F(DriverContractTest, AValueWrittenAsTextReadsBackTheSameInEitherSqlMode) {
    // A lone backslash is the sharpest case. Written as '\' it swallows the closing quote in the
    // default mode, while written as '\\' it reads back as two characters under
    // NO_BACKSLASH_ESCAPES, so no single spelling inside plain quotes suits both modes. The byte
    // arrays containing a zero byte are given their length, as they would otherwise end at it.
    const QVariant values[] = {
        QStringLiteral("O'Brien \\ \"x\" \\' \\\\'' %_"), QStringLiteral("\\"), QStringLiteral("a\\'; DROP TABLE AMOSTRA_DRIVER; -- "),
        QStringLiteral("\\n\\0\\Z\\%"), QString(QStringLiteral("zero ") + QChar(0) + QStringLiteral(" dentro")), QStringLiteral("linha\r\nnova\t"),
        QStringLiteral("ação 名前 😀 \\"), QStringLiteral("''"), QStringLiteral(""), QByteArray("\x00\x01'\\\"\xff", 6), QByteArray(""),
    };
    // One connection serves the whole test, because the SQL mode set below belongs to the session.
    QSqlDatabase d = ours();
    QSqlQuery q(d);
    for (const char* mode : {"", ",NO_BACKSLASH_ESCAPES"}) {
        SCOPED_TRACE(*mode ? "under NO_BACKSLASH_ESCAPES" : "in the server's own SQL mode");
        // Builds on the global mode and not on the session's, so a pass does not inherit what the
        // one before it added. The comma in the second suffix joins it to the modes already
        // listed.
        ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@GLOBAL.sql_mode, '%1')").arg(QLatin1String(mode))))
            << q.lastError().text().toStdString();
        for (const QVariant& v : values) {
            QSqlField f(QStringLiteral("x"), v.metaType());
            f.setValue(v);
            // Asked after the mode has been set, so the text is the one the driver writes for the
            // mode now in force.
            const QString text = d.driver()->formatValue(f);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT %1").arg(text))) << text.toStdString() << ": " << q.lastError().text().toStdString();
            ASSERT_TRUE(q.next());
            // Compared as bytes, so embedded zeros and text outside ASCII count in full, whatever
            // type the server gives the literal.
            EXPECT_EQ(q.value(0).toByteArray(), v.toByteArray()) << "written as " << text.toStdString() << ", it reads back otherwise";
        }
        // A row written and found again by the statements Qt's table model builds from the driver's texts.
        QSqlRecord row = d.record(QStringLiteral("AMOSTRA_DRIVER"));
        // Goes from the last column to the first because remove() shifts the later ones down. NOME
        // and DADOS remain, one text and one binary column.
        for (int i = row.count() - 1; i >= 0; --i)
            if (row.fieldName(i) != QLatin1String("NOME") && row.fieldName(i) != QLatin1String("DADOS")) row.remove(i);
        row.setValue(QStringLiteral("NOME"), QStringLiteral("it's \\' \\"));
        row.setValue(QStringLiteral("DADOS"), QByteArray("\\'\x00", 3));
        // The false asks for a statement with the values written into it instead of placeholders,
        // so the driver's quoting is what gets tested.
        ASSERT_TRUE(q.exec(d.driver()->sqlStatement(QSqlDriver::InsertStatement, QStringLiteral("AMOSTRA_DRIVER"), row, false)))
            << q.lastError().text().toStdString();
        const QString where = d.driver()->sqlStatement(QSqlDriver::WhereStatement, QStringLiteral("AMOSTRA_DRIVER"), row, false);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM AMOSTRA_DRIVER ") + where)) << where.toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1) << where.toStdString();
        // Removes the row through the same condition that found it, so the next mode starts again
        // from the three seeded rows.
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM AMOSTRA_DRIVER ") + where));
    }
    // Three rows left means that the rows written in both modes are gone, and that the value
    // containing DROP TABLE stayed mere text.
    EXPECT_EQ(count(V, QStringLiteral("AMOSTRA_DRIVER")), 3);
    ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = @@GLOBAL.sql_mode")));
}

// Decimals read through the driver are their exact digits unless a caller asks for less; asked
// for integers, the digits are rounded without going through a double, and a number that does
// not fit is said, never wrapped round.
TEST_F(DriverContractTest, DecimalsKeepTheirDigits) {
    // This row gives the cases below a null VALOR and a PRECO of 0.1, which is 0 as an integer and
    // 0.1 as a double.
    sql(V, QStringLiteral("INSERT INTO AMOSTRA_DRIVER (NOME, VALOR, PRECO) VALUES ('exato', NULL, 0.1)"));
    EXPECT_EQ(ours().numericalPrecisionPolicy(), QSql::HighPrecision);
    QSqlQuery q(ours());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT VALOR, PRECO, SUM(PRECO) FROM AMOSTRA_DRIVER WHERE NOME = 'um'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(said(q.value(0)), QStringLiteral("QString:12345678901234.123456"));
    // The zeros stay because the column has four decimal places: the text is the server's own
    // digits, not a number formatted again.
    EXPECT_EQ(said(q.value(1)), QStringLiteral("QString:2.5000"));
    EXPECT_EQ(said(q.value(2)), QStringLiteral("QString:2.5000"));
    struct Case { QSql::NumericalPrecisionPolicy policy; const char* value; const char* read; };
    // "invalid:null" means the number did not fit, while "double:null" is an ordinary SQL NULL.
    // Halves round away from zero, and the range is checked after rounding: -9223372036854775808.4
    // becomes the lowest 64-bit integer and fits, the same number with .5 goes one below it and
    // does not, and 2147483647.5 becomes 2147483648, one too many for 32 bits.
    const Case cases[] = {
        {QSql::LowPrecisionInt64, "CAST(9007199254740993 AS DECIMAL(20,0))", "qlonglong:9007199254740993"},   // beyond a double's 53 bits
        {QSql::LowPrecisionInt32, "(SELECT VALOR FROM AMOSTRA_DRIVER WHERE NOME = 'um')", "invalid:null"},
        {QSql::LowPrecisionInt32, "VALOR", "double:null"},
        {QSql::LowPrecisionInt64, "CAST('-9223372036854775808.4' AS DECIMAL(30,1))", "qlonglong:-9223372036854775808"},
        {QSql::LowPrecisionInt64, "CAST('-9223372036854775808.5' AS DECIMAL(30,1))", "invalid:null"},
        {QSql::LowPrecisionInt64, "CAST('99999999999999999999' AS DECIMAL(30,0))", "invalid:null"},
        {QSql::LowPrecisionInt32, "CAST(-2147483648 AS DECIMAL(12,0))", "int:-2147483648"},
        {QSql::LowPrecisionInt32, "CAST(2147483647.5 AS DECIMAL(12,1))", "invalid:null"},
        {QSql::LowPrecisionInt32, "PRECO", "int:0"},
        {QSql::LowPrecisionDouble, "PRECO", "double:0.1"},
    };
    for (const Case& c : cases) {
        QSqlQuery p(ours());
        p.setNumericalPrecisionPolicy(c.policy);
        ASSERT_TRUE(p.exec(QStringLiteral("SELECT %1 FROM AMOSTRA_DRIVER WHERE NOME = 'exato'").arg(QLatin1String(c.value))));
        ASSERT_TRUE(p.next());
        EXPECT_EQ(said(p.value(0)), QString::fromLatin1(c.read)) << c.value << " under the precision policy " << int(c.policy);
        // A number that does not fit must also leave an error on the query, which is how a caller
        // tells it from a missing value.
        if (QLatin1String(c.read) == QLatin1String("invalid:null"))
            EXPECT_TRUE(p.lastError().text().contains(QStringLiteral("não cabe num inteiro"))) << c.value << ": " << p.lastError().text().toStdString();
    }
}

// A name reaches the server whole: a backtick in it is doubled, and a table of a named database
// has its columns and key told as one of the connection's own.
TEST_F(DriverContractTest, NamesReachTheServerWhole) {
    // The first column is really named CHAVE`X, its backtick doubled as SQL requires, and the
    // second has a dot inside its name that must not be taken for a separator.
    sql(V, QStringLiteral("CREATE TABLE AMOSTRA_CRASE (`CHAVE``X` INT NOT NULL PRIMARY KEY, `PONTO.Y` INT)"));
    QSqlDriver* d = ours().driver();
    EXPECT_EQ(d->escapeIdentifier(QStringLiteral("CHAVE`X"), QSqlDriver::FieldName), QStringLiteral("`CHAVE``X`"));
    EXPECT_EQ(d->stripDelimiters(QStringLiteral("`CHAVE``X`"), QSqlDriver::FieldName), QStringLiteral("CHAVE`X"));
    const QString qualified = dbName(V) + QStringLiteral(".AMOSTRA_CHAVE");
    // In a table name the dot separates database from table, so the two parts are quoted one by
    // one.
    EXPECT_EQ(d->escapeIdentifier(qualified, QSqlDriver::TableName), QLatin1Char('`') + dbName(V) + QStringLiteral("`.`AMOSTRA_CHAVE`"));
    // Quoting the table name must not change the answer. The last case expects the key as B, A,
    // the order in which it was declared, although the columns come as A, B, C.
    const struct { QString table; QStringList columns, key; } cases[] = {
        {QStringLiteral("AMOSTRA_CRASE"), {QStringLiteral("CHAVE`X"), QStringLiteral("PONTO.Y")}, {QStringLiteral("CHAVE`X")}},
        {QStringLiteral("`AMOSTRA_CRASE`"), {QStringLiteral("CHAVE`X"), QStringLiteral("PONTO.Y")}, {QStringLiteral("CHAVE`X")}},
        {qualified, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {QStringLiteral("B"), QStringLiteral("A")}},
    };
    for (const auto& c : cases) {
        const QSqlRecord r = d->record(c.table);
        QStringList columns;
        for (int i = 0; i < r.count(); ++i) columns << r.fieldName(i);
        EXPECT_EQ(columns, c.columns) << c.table.toStdString() << ": " << d->lastError().text().toStdString();
        const QSqlIndex key = d->primaryIndex(c.table);
        QStringList keyColumns;
        for (int i = 0; i < key.count(); ++i) keyColumns << key.fieldName(i);
        EXPECT_EQ(keyColumns, c.key) << c.table.toStdString();
    }
    QSqlQuery q(ours());
    const QString column = d->escapeIdentifier(QStringLiteral("CHAVE`X"), QSqlDriver::FieldName);
    // Sends both quoted names to the server, one as a column and one as an alias, so the quoting
    // is judged by MySQL itself and not just by comparing strings.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM AMOSTRA_CRASE AS %2").arg(column, d->escapeIdentifier(QStringLiteral("A`B"), QSqlDriver::TableName))))
        << q.lastError().text().toStdString();
    // A table that is not there is no table of no columns: the driver says why.
    EXPECT_TRUE(d->record(QStringLiteral("AMOSTRA_NENHUMA")).isEmpty());
    // 1146 is MySQL's code for a table that does not exist. It is read from the driver because
    // record() returns just an empty record.
    EXPECT_EQ(d->lastError().nativeErrorCode(), QStringLiteral("1146")) << d->lastError().text().toStdString();
}

} // namespace
