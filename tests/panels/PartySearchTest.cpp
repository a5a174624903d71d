// The party search by name: through the pieces of the names where the register keeps them, the
// parts one after the other are the rows a LIKE over the whole register finds, in its order,
// whatever the text (accents, case, wildcards typed, too short for a piece, found nowhere) and the
// match; the registers' triggers keep the pieces as names come, change and go; a rare text's first
// part reads a bounded number of rows.
#include "common/PartyRegisters.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/PartySearch.h"
#include "tests/support/DbTest.h"

#include <QStringList>

using namespace testing_support;
using partysearch::Match;

namespace {

const QString V = QStringLiteral("VANTORIS");

class PartySearchTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Names that repeat, differ only in case or accents, carry the wildcards, or are missing;
        // a tenth of the parties inactive.
        for (const char* table : {"SIS_RS_CLIENTE", "SIS_RS_FORNECEDOR", "SIS_RS_TRANSPORTADORA"})
            sql(V, QStringLiteral("INSERT INTO %1 (CRS, RAZAO_SOCIAL, SIT_REG) SELECT 100 + seq,"
                                  " IF(seq % 23 = 0, NULL, CONCAT(ELT(1 + seq % 5, 'OFICINA ', 'Oficina ', 'MERCADO ', 'AUTO PEÇAS ', 'ÁGUA '),"
                                  " ELT(1 + seq % 4, 'SÃO JOÃO', 'NORTE', 'SUL 100%', 'A_B'), ' ', seq % 17)), IF(seq % 10 = 0, 'X', 'E')"
                                  " FROM seq_1_to_400")
                       .arg(QLatin1String(table)));
    }
    static const parties::Register& reg(int kind) { return *parties::byKind(kind); }
    // The parties a LIKE over the whole register finds, in name order.
    QStringList whole(const parties::Register& r, const QString& typed, Match m) {
        const QString e = db::likeEscape(typed);
        const QString pattern = m == Match::Anywhere ? QLatin1Char('%') + e + QLatin1Char('%') : m == Match::Start ? e + QLatin1Char('%') : QLatin1Char('%') + e;
        QStringList out;
        db::ConnectionScope c(V);
        for (db::Recordset rs(QStringLiteral("SELECT CRS FROM %1 WHERE SIT_REG = 'E' AND RAZAO_SOCIAL LIKE ? ORDER BY RAZAO_SOCIAL, CRS").arg(r.table), {pattern});
             !rs.EOF_(); rs.MoveNext())
            out << rs[0].toString();
        return out;
    }
    // Every part of the search in turn, as the grid fetches them.
    static QStringList parts(const parties::Register& r, const QString& typed, Match m, int rows) {
        partysearch::Query q;
        q.mode = partysearch::Mode::Name;
        q.match = m;
        q.text = typed;
        std::optional<parts::List> l = partysearch::search(r, q);
        if (!l) return {QStringLiteral("no search")};
        QStringList out;
        db::ConnectionScope c(V);
        for (int guard = 0; guard < 5000; ++guard) {
            const SqlText s = l->next(rows);
            db::Recordset rs(s.text, s.params);
            int n = 0;
            for (; !rs.EOF_() && n < rows; rs.MoveNext(), ++n) out << rs[QStringLiteral("CRS")].toString();
            if (rs.RecordCount() <= rows) break;
            rs.MoveFirst();
            for (int i = 1; i < rows; ++i) rs.MoveNext();
            l->passed(rs);
        }
        return out;
    }
    bool counted() { return countsRows(V); }
    qint64 rowsRead() {
        return one(V, QStringLiteral("SELECT IFNULL(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS WHERE TABLE_SCHEMA = DATABASE()"))
            .toLongLong();
    }
};

TEST_F(PartySearchTest, ThePartsTogetherAreWhatTheWholeRegisterFindsInItsOrder) {
    const char* typed[] = {"ÃO", "joão", "sao joao", "OFICINA SÃO", "SUL 100%", "100%", "%", "A_B", "_", "PEÇAS", "pecas", "E 1", " 1",
                           "N", "NO", "a", "ZZZ", "OFICINA SUL 100% 3", "Á"};
    for (int kind : {1, 4, 6})
        for (const char* t : typed)
            for (Match m : {Match::Anywhere, Match::Start, Match::End})
                for (int rows : {1, 7, 100}) {
                    SCOPED_TRACE(std::to_string(kind) + " '" + t + "' " + std::to_string(int(m)) + " in parts of " + std::to_string(rows));
                    const QString text = QString::fromUtf8(t);
                    EXPECT_EQ(parts(reg(kind), text, m, rows), whole(reg(kind), text, m));
                }
    // The registers the search offers keep their pieces; the others are read whole.
    EXPECT_EQ(reg(2).pieces, 1);
    EXPECT_EQ(reg(46).pieces, 46);
    EXPECT_EQ(reg(6).pieces, 0);
}

// A name written, renamed (in its case only, too), moved to another code or removed: its pieces
// follow, in whichever register it is.
TEST_F(PartySearchTest, TheTriggersKeepThePiecesAsNamesChange) {
    const auto found = [&](int kind, const char* t) { return parts(reg(kind), QString::fromUtf8(t), Match::Anywhere, 100); };
    sql(V, QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (901, 'QUITANDA XYZW', 'E');"
                          "INSERT INTO SIS_RS_INDUSTRIA (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (901, 'FABRICA XYZW', 'E')"));
    EXPECT_EQ(found(1, "XYZW"), QStringList{QStringLiteral("901")});
    EXPECT_EQ(found(46, "XYZW"), QStringList{QStringLiteral("901")});
    sql(V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = 'QUITANDA KLMN' WHERE CRS = 901"));
    EXPECT_TRUE(found(1, "XYZW").isEmpty());
    EXPECT_EQ(found(1, "KLMN"), QStringList{QStringLiteral("901")});
    EXPECT_EQ(found(46, "XYZW"), QStringList{QStringLiteral("901")});
    sql(V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = 'Quitanda Klmn' WHERE CRS = 901"));
    EXPECT_EQ(found(1, "QUITANDA K"), QStringList{QStringLiteral("901")});
    EXPECT_EQ(one(V, QStringLiteral("SELECT COUNT(DISTINCT NOME) FROM SIS_RS_NOME_PEDACO WHERE CADASTRO = 1 AND CRS = 901")).toInt(), 1);
    sql(V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET CRS = 902 WHERE CRS = 901"));
    EXPECT_EQ(found(1, "KLMN"), QStringList{QStringLiteral("902")});
    sql(V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET RAZAO_SOCIAL = NULL WHERE CRS = 902"));
    EXPECT_TRUE(found(1, "KLMN").isEmpty());
    EXPECT_EQ(one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_RS_NOME_PEDACO WHERE CADASTRO = 1 AND CRS = 902")).toInt(), 0);
    sql(V, QStringLiteral("DELETE FROM SIS_RS_INDUSTRIA WHERE CRS = 901"));
    EXPECT_TRUE(found(46, "XYZW").isEmpty());
    EXPECT_EQ(one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_RS_NOME_PEDACO WHERE CADASTRO = 46")).toInt(), 0);
    // A register whose names have no pieces writes none.
    sql(V, QStringLiteral("INSERT INTO SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (901, 'FRETES XYZW', 'E')"));
    EXPECT_EQ(found(6, "XYZW"), QStringList{QStringLiteral("901")});
    EXPECT_EQ(one(V, QStringLiteral("SELECT COUNT(*) FROM SIS_RS_NOME_PEDACO WHERE CADASTRO NOT IN (1, 3, 4, 46)")).toInt(), 0);
}

// Many names alike, the text in few of them (its pieces of three each in many): the first part
// reads about the rows of the text's rarest piece, not the register.
TEST_F(PartySearchTest, ARareTextsFirstPartReadsBoundedRows) {
    if (!counted()) return;
    sql(V, QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, SIT_REG) SELECT 10000 + seq, CONCAT('BANCADA ', LPAD(seq, 7, '0'), ' LTDA'), 'E'"
                          " FROM seq_1_to_4000;"
                          "ANALYZE TABLE SIS_RS_CLIENTE, SIS_RS_NOME_PEDACO;"));
    // Through a piece of six characters, and of three for a shorter text.
    struct Case {
        const char* typed;
        QStringList found;
        qint64 most;
    };
    for (const Case& c : {Case{"0001234", {QStringLiteral("11234")}, 60}, Case{"A 0001234 L", {QStringLiteral("11234")}, 60},
                          Case{"1234", {QStringLiteral("11234")}, 300}}) {
        const qint64 before = rowsRead();
        EXPECT_EQ(parts(reg(1), QString::fromLatin1(c.typed), Match::Anywhere, 100), c.found) << c.typed;
        EXPECT_LE(rowsRead() - before, c.most) << c.typed;
    }
}

} // namespace
