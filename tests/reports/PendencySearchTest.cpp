// The console's two searches over a small hand-worked return ledger: the status bound of each
// report in each view, the period, party and typed filters, the analytic row's cells (days,
// SLA, documents, one row whatever the product's part numbers) and the grouped rows as a table
// of (boxes ticked -> groups and quantities), a null group among them.
#include "reports/PendencySearch.h"
#include "reports/StagingGrid.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"

#include <QMap>
#include <algorithm>
#include <iostream>
#include <limits>

using namespace testing_support;

namespace {

using grouping::Box;
const QString V = QStringLiteral("VANTORIS");

QString iso(int days) { return today().addDays(days).toString(Qt::ISODate); }
QString br(int days) { return today().addDays(days).toString(QStringLiteral("dd/MM/yyyy")); }

class PendencySearchTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Customers: a head office 7001 with its branch 7002, and 7003 on its own.
        sql(V, QStringLiteral(
                   "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, IDcep, SIT_REG) VALUES"
                   " (7001, 1, 3, 7001, 'OMEGA MATRIZ', 'OMEGA', 7051, 'E'), (7002, 1, 4, 7001, 'OMEGA FILIAL', 'OMEGA F', NULL, 'E'),"
                   " (7003, 1, 3, 7003, 'SIGMA LTDA', 'SIGMA', NULL, 'E');"
                   "INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO) VALUES (7051, '01000-000', 7052);"
                   "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (7052, 'CENTRO', 7053);"
                   "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (7053, 'SAO PAULO', 35);"
                   "INSERT INTO ZTR_UF (cUF, UF, ESTADO) VALUES (35, 'SP', 'SAO PAULO');"
                   // Products: A with two part numbers (the lower key shows), B with none.
                   "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES"
                   " (7101, 'PA', 'PRODUTO A', 7201, 'E'), (7102, 'PB', 'PRODUTO B', NULL, 'E');"
                   "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES"
                   " (7302, 7101, 'PN-A2', 'E'), (7301, 7101, 'PN-A1', 'E');"
                   "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, cSetor, cDepto, NOME_SETOR) VALUES (7201, 7201, 70, 'LAB 1');"
                   "INSERT INTO OSZTR_CONTA (CCSP, NOME_CCSP, SIT_REG) VALUES (7501, 'CONTA GARANTIA', 'E');"
                   "INSERT INTO ZTR_STATUS (SPK, STATUS, SIT_REG) VALUES (500, 'EM REPARO', 'E'), (560, 'EM TESTE', 'E');"));
        // Orders and their positions; 7405 has no position row.
        sql(V, QStringLiteral("INSERT INTO OS (NR_OS, DT_EM, SERIAL_CLIENTE, SIT_REG) VALUES"
                              " (7401, '%1', 'SN''1_%', 'E'), (7402, '%2', NULL, 'E'), (7403, '%3', NULL, 'E'), (7404, '%4', NULL, 'E'),"
                              " (7405, '%5', NULL, 'E');"
                              "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK, SIT_OS, SIT_REG) VALUES"
                              " (7401, 240, 3, 'E'), (7402, 500, 1, 'E'), (7403, 595, 3, 'E'), (7404, 700, 1, 'E');")
                   .arg(iso(-10), iso(-5), iso(-40), iso(2), iso(-1)));
        // The first ledger row's documents: two entry records of its RMR, its own NF-e, its
        // outsourced-control document and that document's protocol.
        sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (ID, RMR, NR_FISCAL, SIT_REG) VALUES (7811, 7601, 7801, 'E'), (7812, 7601, 7802, 'E');"
                              "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES (7701, 4321, '%1', 'E');"
                              "INSERT INTO vizor_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG) VALUES (7901, 7701, 'E');"
                              "INSERT INTO vizor_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM, SIT_REG) VALUES (7901, 71, 7951, 'E');"
                              "INSERT INTO vizor_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES (71, 'TERCEIRIZADO', 'E');"
                              "INSERT INTO vizor_ctrls_protocolo (NR_ERM, DT_FIN, SIT_REG) VALUES (7951, '%2', 'E');")
                   .arg(iso(-1), iso(-3)));
        sql(V, QStringLiteral(
                   "INSERT INTO FISCAL_LFRELRETORNO (ID, NR_OS, CRS, CMZ, IDtRS, CODPROD, NR_NFE, DT_NFE, CCSP, SIT_ITEM, SPK, QTDE, RMR, NR_FISCAL,"
                   " SERIE_PECA, DT_EM, SIT_REG) VALUES"
                   " (7001, 7401, 7001, 7001, 1, 7101, 1234, '%1', 7501, 'OK', 500, 2, 7601, 7701, 'S-1', '%2', 'E'),"
                   " (7004, 7402, 7002, 7001, 1, 7101, 1234, '%1', 7501, 'OK', 560, 3, NULL, NULL, NULL, '%2', 'E'),"
                   " (7007, 7403, 7003, 7003, 1, 7102, 555, NULL, NULL, NULL, 580, 1, NULL, NULL, NULL, NULL, 'E'),"
                   " (7010, 7404, 7001, 7001, 1, NULL, NULL, NULL, NULL, 'DEF', 900, 4, NULL, NULL, NULL, NULL, 'E'),"
                   " (7013, 7405, 7003, 7003, 1, 7102, NULL, NULL, NULL, NULL, 100, 5, NULL, NULL, NULL, NULL, 'E'),"
                   " (7016, 7401, 7001, 7001, 1, 7101, 1234, '%1', 7501, 'OK', 500, 100, NULL, NULL, NULL, NULL, 'C')")
                   .arg(iso(-12), QString::number(today().year()) + QStringLiteral("-01-01")));
    }

    static pendency::Filter on(const QString& report) {
        pendency::Filter f;
        f.report = report;
        f.workingDate = today();
        return f;
    }
    static QStringList ids(const pendency::Result& r) {
        QStringList out;
        for (const QStringList& row : r.rows) out << row[pendency::A_ID];
        std::sort(out.begin(), out.end());
        return out;
    }
    // Grouped rows keyed by the texts of their group columns (2 on), with their quantity.
    static QMap<QString, QString> groups(const pendency::Result& r) {
        QMap<QString, QString> out;
        for (const QStringList& row : r.rows) out.insert(row.mid(2).join(QLatin1Char('|')), row[1]);
        return out;
    }
};

TEST_F(PendencySearchTest, EachReportBoundsTheStatusOfItsView) {
    const struct {
        const char* report;
        QStringList analytic;
        QStringList grouped;
    } cases[] = {
        // Analytic: the order's position status (no position, no row); grouped: report 45 the
        // order's situation, the others the ledger row's own status.
        {"45", {"7001"}, {"7001", "7007"}},
        {"46", {"7001", "7004", "7007"}, {"7001", "7004", "7013"}},
        {"47", {"7001", "7004"}, {"7001", "7004", "7007", "7013"}},
        {"48", {"7001", "7004", "7007", "7010"}, {"7001", "7004", "7007", "7010", "7013"}},
        {"0", {"7001", "7004", "7007", "7010", "7013"}, {"7001", "7004", "7007", "7010", "7013"}},
    };
    for (const auto& c : cases) {
        pendency::Filter f = on(QString::fromLatin1(c.report));
        EXPECT_EQ(ids(pendency::analytic(f)), c.analytic) << c.report;
        // The grouped view by order date: one group per order, each order one ledger row here.
        f.boxes.add(Box::Data);
        EXPECT_EQ(pendency::grouped(f).rows.size(), c.grouped.size()) << c.report;
    }
}

TEST_F(PendencySearchTest, AnalyticRowShowsTheItemWithItsDocumentsAgesAndStatus) {
    pendency::Filter f = on(QStringLiteral("47"));
    f.detailed = true;
    f.order = QStringLiteral("TEMPO");
    const pendency::Result r = pendency::analytic(f);
    // The product's two part numbers give one row per ledger row, ordered by order number.
    ASSERT_EQ(r.rows.size(), 2);
    const QStringList& row = r.rows[0];
    ASSERT_EQ(row.size(), 32);
    EXPECT_EQ(row[pendency::A_ID], QStringLiteral("7001"));
    EXPECT_EQ(row[pendency::A_OS], QStringLiteral("7401"));
    EXPECT_EQ(row[pendency::A_CODIGO], QStringLiteral("PA"));
    EXPECT_EQ(row[pendency::A_PRODUTO], QStringLiteral("PRODUTO A"));
    EXPECT_EQ(row[pendency::A_PN], QStringLiteral("PN-A1"));
    EXPECT_EQ(row[pendency::A_SERIE], QStringLiteral("S-1"));
    EXPECT_EQ(row[pendency::A_PRNFE], QStringLiteral("7801"));
    EXPECT_EQ(row[pendency::A_RMR], QStringLiteral("7601"));
    EXPECT_EQ(row[pendency::A_NOTA_ENTRADA], QStringLiteral("000001234 - ") + br(-12));
    EXPECT_EQ(row[pendency::A_RAZAO], QStringLiteral("OMEGA MATRIZ"));
    EXPECT_EQ(row[pendency::A_CCSP], QStringLiteral("7501"));
    EXPECT_EQ(row[pendency::A_SETOR], QStringLiteral("LAB 1"));
    EXPECT_EQ(row[pendency::A_SSERV], QStringLiteral("240"));
    EXPECT_EQ(row[pendency::A_DIAS], QStringLiteral("10"));
    EXPECT_EQ(row[pendency::A_NR_FISCAL], QStringLiteral("7701"));
    EXPECT_EQ(row[pendency::A_NF_SAIDA], QStringLiteral("000004321-") + br(-1));
    EXPECT_EQ(row[pendency::A_TIPO_CTRLS], QStringLiteral("TERCEIRIZADO"));
    EXPECT_EQ(row[pendency::A_NR_CTRLS], QStringLiteral("7901"));
    EXPECT_EQ(row[pendency::A_NR_ERM], QStringLiteral("7951"));
    EXPECT_EQ(row[pendency::A_DT_ERM], br(-3));
    EXPECT_EQ(row[pendency::A_DT_EM], br(-10));
    EXPECT_EQ(row[pendency::A_SLA], QStringLiteral("7"));
    EXPECT_EQ(row[pendency::A_STATUS], QStringLiteral("EM REPARO"));
    EXPECT_EQ(row[pendency::A_SERIAL_CLIENTE], QStringLiteral("SN'1_%"));
    // The second has no documents: empty cells, no SLA without a protocol.
    const QStringList& other = r.rows[1];
    EXPECT_EQ(other[pendency::A_NF_SAIDA], QString());
    EXPECT_EQ(other[pendency::A_SLA], QString());
    EXPECT_EQ(other[pendency::A_DIAS], QStringLiteral("5"));
    // An order dated after the working date is days ahead.
    const pendency::Result all = pendency::analytic(on(QStringLiteral("48")));
    for (const QStringList& row48 : all.rows)
        if (row48[pendency::A_ID] == QLatin1String("7010")) {
            EXPECT_EQ(row48[pendency::A_DIAS], QStringLiteral("-2"));
            EXPECT_EQ(row48.size(), 30);
        }
}

TEST_F(PendencySearchTest, FiltersNarrowBothViews) {
    const struct {
        const char* what;
        std::function<void(pendency::Filter&)> set;
        QStringList analytic;   // report "0": every active row
    } cases[] = {
        {"period of the order's dates, both days kept",
         [](pendency::Filter& f) {
             f.dateField = QStringLiteral("EMISSÃO");
             f.mode = QStringLiteral("PERIODO");
             f.start = br(-10);
             f.end = br(-5);
         },
         {"7001", "7004"}},
        {"entry document's day",
         [](pendency::Filter& f) {
             f.dateField = QStringLiteral("NF ENTRADA");
             f.mode = QStringLiteral("DIA/MES/ANO");
             f.date = br(-12);
         },
         {"7001", "7004"}},
        {"a whole year of the ledger row's own date",
         [](pendency::Filter& f) {
             f.dateField = QStringLiteral("EMISSÃO");
             f.mode = QStringLiteral("ANO");
             f.date = QString::number(today().year());
         },
         {"7001", "7004"}},
        {"head office with its branches",
         [](pendency::Filter& f) {
             f.partyKind = QStringLiteral("1");
             f.partyName = QStringLiteral("OMEGA MATRIZ");
             f.scope = QStringLiteral("MATRIZ + FILIAL");
             f.cmz = QStringLiteral("7001");
             f.crs = QStringLiteral("7001");
         },
         {"7001", "7004", "7010"}},
        {"one branch",
         [](pendency::Filter& f) {
             f.partyKind = QStringLiteral("1");
             f.partyName = QStringLiteral("OMEGA FILIAL");
             f.scope = QStringLiteral("FILIAL");
             f.crs = QStringLiteral("7002");
         },
         {"7004"}},
        {"a party code without its name filters the kind only",
         [](pendency::Filter& f) {
             f.partyKind = QStringLiteral("1");
             f.crs = QStringLiteral("7002");
         },
         {"7001", "7004", "7007", "7010", "7013"}},
        {"product and account", [](pendency::Filter& f) { f.product = QStringLiteral("7101"); f.account = QStringLiteral("7501"); },
         {"7001", "7004"}},
        {"item situation", [](pendency::Filter& f) { f.itemSituation = QStringLiteral("DEF"); }, {"7010"}},
        {"\"TODOS\" situations", [](pendency::Filter& f) { f.itemSituation = QStringLiteral("TODOS"); },
         {"7001", "7004", "7007", "7010", "7013"}},
        {"order position status", [](pendency::Filter& f) { f.status = QStringLiteral("595"); }, {"7007"}},
        {"entry number and its date",
         [](pendency::Filter& f) {
             f.entryNumber = QStringLiteral("1234");
             f.entryDate = br(-12);
         },
         {"7001", "7004"}},
        {"the document box, alone", [](pendency::Filter& f) { f.docNumber = QStringLiteral("555"); }, {"7007"}},
        {"the document box with its date",
         [](pendency::Filter& f) {
             f.docNumber = QStringLiteral("1234");
             f.docDate = br(-12);
         },
         {"7001", "7004"}},
        {"the document box with another date", [](pendency::Filter& f) { f.docNumber = QStringLiteral("1234"); f.docDate = br(-11); }, {}},
        {"letters in a number box match nothing", [](pendency::Filter& f) { f.entryNumber = QStringLiteral("12A"); }, {}},
    };
    for (const auto& c : cases) {
        pendency::Filter f = on(QStringLiteral("0"));
        c.set(f);
        EXPECT_EQ(ids(pendency::analytic(f)), c.analytic) << c.what;
        // The grouped view over the same rows: one group per ledger row by its key.
        f.boxes.add(Box::Data).add(Box::Razao).add(Box::Produto);
        qint64 qtde = 0;
        for (const QStringList& row : pendency::grouped(f).rows) qtde += row[1].toLongLong();
        const QMap<QString, qint64> perRow = {{"7001", 2}, {"7004", 3}, {"7007", 1}, {"7010", 4}, {"7013", 5}};
        qint64 want = 0;
        for (const QString& id : c.analytic) want += perRow.value(id);
        EXPECT_EQ(qtde, want) << c.what;
    }
}

TEST_F(PendencySearchTest, TypedTextsMatchAsThemselves) {
    pendency::Filter f = on(QStringLiteral("0"));
    f.boxes.add(Box::Produto);
    f.customerSerial = QStringLiteral("SN'1_%");
    ASSERT_EQ(pendency::grouped(f).rows.size(), 1);
    EXPECT_EQ(pendency::grouped(f).rows[0][1], QStringLiteral("2"));
    for (const char* t : {"SN'1__", "SN'1%", "SN%"}) {
        f.customerSerial = QString::fromLatin1(t);
        EXPECT_TRUE(pendency::grouped(f).rows.isEmpty()) << t;
    }
    // Two document boxes read against the same entry number: two numbers match nothing.
    f.customerSerial.clear();
    f.entryNumber = QStringLiteral("1234");
    f.docNumber = QStringLiteral("555");
    EXPECT_TRUE(pendency::grouped(f).rows.isEmpty());
}

TEST_F(PendencySearchTest, GroupedRowsSumTheQuantityPerGroupOfTheTickedBoxes) {
    const struct {
        std::initializer_list<Box> boxes;
        QMap<QString, QString> groups;   // group columns -> quantity
    } cases[] = {
        // No join multiplies a quantity: product A's two part numbers count its items once.
        {{Box::Produto}, {{"PA|PRODUTO A|PN-A1", "5"}, {"PB|PRODUTO B|", "6"}, {"||", "4"}}},
        {{Box::Razao}, {{"SP|OMEGA MATRIZ", "6"}, {"|OMEGA FILIAL", "3"}, {"|SIGMA LTDA", "6"}}},
        {{Box::SitItem}, {{"OK", "5"}, {"DEF", "4"}, {"", "6"}}},
        {{Box::Produto, Box::Nota}, {{"PA|PRODUTO A|PN-A1|1234", "5"}, {"PB|PRODUTO B||555", "1"}, {"PB|PRODUTO B||", "5"}, {"|||", "4"}}},
        {{Box::Ccsp}, {{"CONTA GARANTIA", "5"}, {"", "10"}}},
        {{Box::Setor, Box::Occ, Box::Rmr}, {{"LAB 1", "5"}, {"", "10"}}},
        // Nothing ticked that shows a column: the one total of the items found.
        {{Box::Occ}, {{"", "15"}}},
    };
    for (const auto& c : cases) {
        pendency::Filter f = on(QStringLiteral("48"));
        for (Box b : c.boxes) f.boxes.add(b);
        const pendency::Result r = pendency::grouped(f);
        EXPECT_EQ(groups(r), c.groups) << grouping::keyOf(f.boxes).toStdString();
        EXPECT_EQ(r.total, 15) << grouping::keyOf(f.boxes).toStdString();
        for (int i = 0; i < r.rows.size(); ++i) EXPECT_EQ(r.rows[i][0], QString::number(i + 1));
    }
    // An item with no quantity of its own is one: a group's count is never empty.
    sql(V, QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (ID, NR_OS, CRS, CMZ, IDtRS, SIT_ITEM, SPK, QTDE, SIT_REG) VALUES"
                          " (7019, 7401, 7001, 7001, 1, 'SEM QTDE', 500, NULL, 'E'), (7022, 7402, 7001, 7001, 1, 'SEM QTDE', 500, NULL, 'E')"));
    {
        pendency::Filter f = on(QStringLiteral("48"));
        f.boxes.add(Box::SitItem);
        const pendency::Result r = pendency::grouped(f);
        EXPECT_EQ(groups(r), (QMap<QString, QString>{{"OK", "5"}, {"DEF", "4"}, {"", "6"}, {"SEM QTDE", "2"}}));
        EXPECT_EQ(r.total, 17);
    }
    // No item found: no row at all, grouped or not.
    for (std::initializer_list<Box> boxes : {std::initializer_list<Box>{Box::Produto}, std::initializer_list<Box>{Box::Occ}}) {
        pendency::Filter f = on(QStringLiteral("45"));
        f.product = QStringLiteral("7999");
        for (Box b : boxes) f.boxes.add(b);
        EXPECT_TRUE(pendency::grouped(f).rows.isEmpty());
    }
}

TEST_F(PendencySearchTest, DateAndPartyKeyGroupsTheHeadOfficeWithItsBranches) {
    pendency::Filter f = on(QStringLiteral("48"));
    f.boxes.add(Box::Data).add(Box::Razao);
    f.partyKind = QStringLiteral("1");
    f.partyName = QStringLiteral("OMEGA MATRIZ");
    f.scope = QStringLiteral("MATRIZ + FILIAL");
    f.cmz = QStringLiteral("7001");
    const pendency::Result r = pendency::grouped(f);
    // The head office's three orders are on three days; its branch's row is among them.
    EXPECT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.total, 9);
    const auto layout = grouping::columns(f.boxes, true);
    EXPECT_EQ(layout[grouping::position(layout, grouping::Value::PartyName)].title, QStringLiteral("FILIAL"));
}

TEST_F(PendencySearchTest, StagingRebuildKeepsEachWorkstationsOwnGroups) {
    // Workstation 1 groups report 48 by product, workstation 2 report 46 by customer; each
    // rebuild deletes and reads back only its own rows.
    pendency::Filter byProduct = on(QStringLiteral("48"));
    byProduct.boxes.add(Box::Produto);
    pendency::Filter byCustomer = on(QStringLiteral("46"));
    byCustomer.boxes.add(Box::Razao);
    EXPECT_EQ(pendency::GRAVAR_ZXTEMP_RELDEREC(byProduct, 1), 3);
    EXPECT_EQ(pendency::GRAVAR_ZXTEMP_RELDEREC(byCustomer, 2), 2);
    EXPECT_EQ(pendency::GRAVAR_ZXTEMP_RELDEREC(byProduct, 1), 3);
    EXPECT_EQ(count(V, QStringLiteral("zxtemp_relderec")), 5);

    // The groups count their ledger rows; the part numbers join no row twice.
    const pendency::Result mine = pendency::stagingRows(byProduct, 1);
    EXPECT_EQ(groups(mine), (QMap<QString, QString>{{"PA|PRODUTO A|PN-A1", "2"}, {"PB|PRODUTO B|", "2"}, {"||", "1"}}));
    EXPECT_EQ(mine.total, 5);
    for (int i = 0; i < mine.rows.size(); ++i) EXPECT_EQ(mine.rows[i][0], QString::number(i + 1));
    // Report 46 bounds the ledger row's own status at 515 here: 7001 (500) and 7013 (100).
    const pendency::Result theirs = pendency::stagingRows(byCustomer, 2);
    EXPECT_EQ(groups(theirs), (QMap<QString, QString>{{"SP|OMEGA MATRIZ", "1"}, {"|SIGMA LTDA", "1"}}));

    // A rebuild that finds nothing leaves the workstation no rows, the other's untouched.
    byProduct.product = QStringLiteral("7999");
    EXPECT_EQ(pendency::GRAVAR_ZXTEMP_RELDEREC(byProduct, 1), 0);
    EXPECT_TRUE(pendency::stagingRows(byProduct, 1).rows.isEmpty());
    EXPECT_EQ(pendency::stagingRows(byCustomer, 2).rows.size(), 2);

    // The document with its date, in the head office's scope the trade name and the bare number.
    pendency::Filter doc = on(QStringLiteral("48"));
    doc.boxes.add(Box::Produto).add(Box::Nota);
    doc.docNumber = QStringLiteral("1234");
    doc.docDate = br(-12);
    EXPECT_EQ(pendency::GRAVAR_ZXTEMP_RELDEREC(doc, 1), 1);
    EXPECT_EQ(pendency::stagingRows(doc, 1).rows.value(0).value(5), QStringLiteral("000001234 - ") + br(-12));
    doc.scope = QStringLiteral("MATRIZ + FILIAL");
    EXPECT_EQ(pendency::stagingRows(doc, 1).rows.value(0).value(5), QStringLiteral("000001234"));
}

} // namespace

// In unit order the analytic list comes a screen at a time: the screens together are the whole
// list, in unit order, each unit whole on one screen however the screen's size cuts it; a unit
// that alone fills more than a screen comes whole; the filters narrow every screen.
TEST_F(PendencySearchTest, ScreensInUnitOrderMakeTheWholeListWithEachUnitWhole) {
    // Units 8001 to 8040 of customer 7003, unit n with 1 + n % 3 ledger rows; unit 8041 with 12.
    QString orders, positions, ledger;
    int id = 80000;
    for (int unit = 8001; unit <= 8041; ++unit) {
        orders += QStringLiteral("%1(%2, 'E')").arg(orders.isEmpty() ? QString() : QStringLiteral(", ")).arg(unit);
        positions += QStringLiteral("%1(%2, 500, 1, 'E')").arg(positions.isEmpty() ? QString() : QStringLiteral(", ")).arg(unit);
        for (int r = 0; r < (unit == 8041 ? 12 : 1 + unit % 3); ++r)
            ledger += QStringLiteral("%1(%2, %3, 7003, 7003, 1, 7102, 500, 1, 'E')").arg(ledger.isEmpty() ? QString() : QStringLiteral(", ")).arg(id++).arg(unit);
    }
    sql(V, QStringLiteral("INSERT INTO OS (NR_OS, SIT_REG) VALUES %1; INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK, SIT_OS, SIT_REG) VALUES %2;"
                          "INSERT INTO FISCAL_LFRELRETORNO (ID, NR_OS, CRS, CMZ, IDtRS, CODPROD, SPK, QTDE, SIT_REG) VALUES %3;")
                   .arg(orders, positions, ledger));
    for (const bool onlyTheCustomer : {false, true}) {
        pendency::Filter f = on(QStringLiteral("48"));
        f.order = QStringLiteral("TEMPO");
        if (onlyTheCustomer) {
            f.partyKind = QStringLiteral("1");
            f.partyName = QStringLiteral("SIGMA LTDA");
            f.scope = QStringLiteral("FILIAL");
            f.crs = QStringLiteral("7003");
        }
        const pendency::Result whole = pendency::analytic(f);
        pendency::Result screens;
        qint64 after = std::numeric_limits<qint64>::min();
        int count = 0;
        for (bool more = true; more; ++count) {
            ASSERT_LT(count, 100) << "the screens never end";
            const pendency::Screen s = pendency::analyticScreen(f, after, 10);
            more = s.more;
            if (s.result.rows.isEmpty()) break;
            for (const QStringList& row : s.result.rows) {
                const qint64 unit = row[pendency::A_OS].toLongLong();
                EXPECT_GT(unit, after) << "a unit on two screens, or out of order";
                EXPECT_LE(unit, s.lastUnit);
            }
            // A screen ends where its size ends, but for its last unit's rows.
            const auto others = std::count_if(s.result.rows.begin(), s.result.rows.end(),
                                              [&](const QStringList& row) { return row[pendency::A_OS].toLongLong() != s.lastUnit; });
            EXPECT_LT(others, 10);
            screens.rows += s.result.rows;
            after = s.lastUnit;
        }
        EXPECT_GT(count, 4) << onlyTheCustomer;
        EXPECT_EQ(ids(screens), ids(whole)) << onlyTheCustomer;
        EXPECT_EQ(screens.rows.size(), whole.rows.size());
        // The unit that alone fills more than a screen came whole.
        int bigUnit = 0;
        for (const QStringList& row : screens.rows) bigUnit += row[pendency::A_OS] == QLatin1String("8041");
        EXPECT_EQ(bigUnit, 12);
    }
}
