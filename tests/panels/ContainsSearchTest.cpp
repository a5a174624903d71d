#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/ProductQuery.h"
#include "tests/support/DbTest.h"

#include <QStringList>

using namespace testing_support;
using namespace picker;

namespace {

const QString V = QStringLiteral("VANTORIS");

// The register as another module writes it: plain statements, no program of ours in between.
class ContainsSearchTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        sql(V, QStringLiteral(
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES"
            " (1, 'A1', 'CABO HDMI 2 METROS', 'E', 'E'),"
            " (2, 'A2', 'PLACA MAE X100 100%_NOVA', 'E', 'E'),"
            " (3, 'A3', 'PLACA 100 NOVA', 'E', 'E'),"
            " (4, 'A4', 'ADAPTADOR_USB', 'E', 'E'),"
            " (5, 'A5', 'ADAPTADOR USB', 'E', 'E'),"
            " (6, 'A6', 'Ação de Teste', 'E', 'E'),"
            " (7, 'A7', 'FONTE HDMI VELHA', 'E', 'X'),"
            " (8, 'A8', 'FONTE HDMI SERVICO', 'S', 'E'),"
            " (9, 'A9', NULL, 'E', 'E'),"
            " (10, 'A10', 'AB', 'E', 'E'),"
            " (11, 'A11', 'CABO RCA', 'E', 'E'),"
            " (12, 'A12', 'SUPORTE HDMI', 'E', 'E'),"
            " (13, 'A13', 'TELA 14 ', 'E', 'E'),"
            " (14, 'A14', 'cabo hdmi curto', 'E', 'E');"
            "INSERT INTO SIS_PRODUTO (CODIGO, NOME_PRODUTO, TC) VALUES ('A15', 'CONECTOR HDMI FEMEA', 'E');"
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 'PN-B', 'E'), (1, 'PN-A', 'E'), (12, 'PN-C', 'E');"
            // Later writes of other modules: a new name, a new key, a removal, a replacement.
            "UPDATE SIS_PRODUTO SET NOME_PRODUTO = 'FIO RCA BLINDADO' WHERE CODPROD = 11;"
            "UPDATE SIS_PRODUTO SET CODPROD = 112 WHERE CODPROD = 12;"
            "DELETE FROM SIS_PRODUTO WHERE CODPROD = 14;"
            "REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (3, 'A3', 'PLACA 200 NOVA', 'E', 'E');"
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (5, 'A5', 'X', 'E', 'E')"
            " ON DUPLICATE KEY UPDATE NOME_PRODUTO = 'ADAPTADOR USB-C';"));
        // The product inserted without a key: the server's counter chose it (its step may not be 1).
        generated = one(V, QStringLiteral("SELECT CODPROD FROM SIS_PRODUTO WHERE CODIGO = 'A15'")).toString();
    }

    // What the statement of the search gave before the index: the name index of the kind read
    // in its order, each name tested, with the part-number rows joined; in the chosen order.
    QStringList before(const QString& typed, bool comercio, const QString& order) {
        db::ABRIR_CONEXAO(V);
        db::Recordset rs(QStringLiteral(
                             "SELECT A.CODPROD, H.PN_CLIENTE FROM SIS_PRODUTO A FORCE INDEX (ix_sis_produto_nome)"
                             " LEFT JOIN SIS_PRODUTO_PNCLIENTE H ON H.CODPROD = A.CODPROD AND H.SIT_REG = 'E'"
                             " WHERE A.SIT_REG = 'E' AND A.TC = ? AND A.NOME_PRODUTO LIKE ? ESCAPE '\\\\'") + order,
                         {comercio ? QStringLiteral("E") : QStringLiteral("S"), likePattern(typed, NameMatch::Anywhere)});
        QStringList out;
        for (; !rs.EOF_(); rs.MoveNext()) out << key(rs[0].toString()) + QLatin1Char('/') + rs[1].toString();
        db::FECHAR_CONEXAO();
        return out;
    }

    QStringList now(const QString& typed, bool comercio, const QString& ordem) {
        ProductFilter f;
        f.kind = QStringLiteral("DIRETO GRID");
        f.nome = typed;
        f.match = NameMatch::Anywhere;
        f.comercio = comercio;
        f.servico = !comercio;
        f.te = QStringLiteral("TP");
        f.ordem = ordem;
        QStringList out;
        for (const ProductRow& r : searchProducts(f)) out << key(r.codprod) + QLatin1Char('/') + r.pnCliente;
        return out;
    }

    // The generated key is named "15" in the cases.
    QString key(const QString& codprod) const { return codprod == generated ? QStringLiteral("15") : codprod; }
    QString generated;

    static QStringList keys(const QStringList& rows) {
        QStringList k;
        for (const QString& r : rows) k << r.section(QLatin1Char('/'), 0, 0);
        return k;
    }
};

TEST_F(ContainsSearchTest, FragmentsFindWhatTheNameTestFoundInItsOrder) {
    struct Case {
        const char* typed;
        bool comercio;
        QStringList keys;   // in name order
    } cases[] = {
        {"HDM", true, {"1", "1", "15", "112"}},     // inside a word; part-number rows in their own order
        {"DMI", true, {"1", "1", "15", "112"}},     // at a word's end
        {"O H", true, {"1", "1"}},                  // across a blank
        {"hdmi 2", true, {"1", "1"}},               // case does not matter
        {"acao", true, {"6"}},                      // nor accents
        {"ROS", true, {"1", "1"}},                  // at the name's end
        {"100%", true, {"2"}},                      // % matches itself
        {"%_N", true, {"2"}},
        {"0%_NOVA", true, {"2"}},
        {"R_U", true, {"4"}},                       // _ matches itself
        {"R U", true, {"5"}},
        {"USB-C", true, {"5"}},                     // the name another module set with its upsert
        {"CABO", true, {"1", "1"}},                 // the removed product is gone
        {"RCA", true, {"11"}},                      // the renamed one is found by its new name
        {"CABO RCA", true, {}},                     // and no more by the old one
        {"200", true, {"3"}},                       // the replaced row by its new name
        {"100 NOVA", true, {}},
        {"14 ", true, {"13"}},                      // a blank at the end of the text counts
        {"HDMI", false, {"8"}},                     // service kind
        {"VELHA", true, {}},                        // inactive product
        {"ZZZ", true, {}},
        {"X", true, {"2"}},                         // short texts: the name test alone
        {"AB", true, {"10", "1", "1"}},
        {"%", true, {"2"}},
        {"_", true, {"4", "2"}},
    };
    // In the picker's own order; rows of one product (one per part number) in any order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        QStringList rows = now(typed, c.comercio, QStringLiteral("DESCRIÇÃO"));
        QStringList old = before(typed, c.comercio, QStringLiteral(" ORDER BY A.NOME_PRODUTO, A.CODPROD"));
        EXPECT_EQ(keys(rows), c.keys);
        EXPECT_EQ(keys(rows), keys(old));
        rows.sort();
        old.sort();
        EXPECT_EQ(rows, old);
    }
}

TEST_F(ContainsSearchTest, EveryOrderOfTheListIsKept) {
    sql(V, QStringLiteral("INSERT INTO SIS_PRODUTO_ESTOQUE_VALOR (CODPROD, PRECO_VDA) VALUES (1, 30), (%1, 10), (112, 20)").arg(generated));
    struct Case {
        const char* ordem;
        const char* order;
        QStringList keys;
    } cases[] = {
        {"DESCRIÇÃO", " ORDER BY A.NOME_PRODUTO, A.CODPROD", {"1", "1", "15", "112"}},
        {"NOME PRODUTO", " ORDER BY A.NOME_PRODUTO, A.CODPROD", {"1", "1", "15", "112"}},
        {"CODIGO", " ORDER BY A.CODPROD", {"1", "1", "15", "112"}},
        {"PARTNUMBER", " ORDER BY H.PN_CLIENTE, A.CODPROD", {"15", "112", "1", "1"}},
        {"PREÇO", "", {"15", "112", "1", "1"}},
        {"", "", {"1", "1", "15", "112"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ordem);
        const QStringList rows = now(QStringLiteral("HDMI"), true, QString::fromUtf8(c.ordem));
        EXPECT_EQ(keys(rows), c.keys);
        if (*c.order || !*c.ordem) EXPECT_EQ(keys(rows), keys(before(QStringLiteral("HDMI"), true, QString::fromUtf8(c.order))));
    }
}

// The server's count of rows read from the register: a rare text reads its few candidates,
// not the whole register as the name test alone does.
TEST_F(ContainsSearchTest, ARareFragmentReadsItsCandidatesOnly) {
    if (!countsRows(V)) return;
    sql(V, QStringLiteral("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
                          " SELECT 1000 + seq, CONCAT('E-', seq), CONCAT('ENCHIMENTO ', seq), 'E', 'E' FROM seq_1_to_3000"));
    const QString read = QStringLiteral("SELECT IFNULL(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS"
                                        " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'sis_produto'");
    const qint64 start = one(V, read).toLongLong();
    EXPECT_EQ(keys(now(QStringLiteral("ENCHIMENTO 2718"), true, QStringLiteral("DESCRIÇÃO"))), QStringList{"3718"});
    const qint64 lookedUp = one(V, read).toLongLong() - start;
    EXPECT_LT(lookedUp, 50);
    EXPECT_EQ(keys(now(QStringLiteral("O 2"), true, QString())).size(), 1111);   // 2, 20-29, 200-299, 2000-2999
    const qint64 common = one(V, read).toLongLong() - start - lookedUp;
    EXPECT_LT(common, 1111 * 2 + 50);
    now(QStringLiteral("O"), true, QString());   // one character: every name is tested
    EXPECT_GT(one(V, read).toLongLong() - start - lookedUp - common, 3000);
}

} // namespace
