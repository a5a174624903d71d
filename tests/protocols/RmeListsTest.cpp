// The lists of the internal dispatch screen read straight from the database: the status a
// unit list waits for by department, step and type, the search filters and sort orders, the
// audited stock units by step, the RME queue's counters and cells, and the copy of the
// marked units into a new RME's items.
#include "platform/FlexGrid.h"
#include "protocols/rme/RmeLists.h"
#include "tests/support/DbTest.h"

#include <QDate>
#include <memory>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

// Both grids are built anew for each test, since the framework makes a fresh fixture every time.
// The loaders fill grid, and items is the target of the copy test alone. Each holds its titles in
// row 0.
class RmeListsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The null parent leaves the unique_ptr as the sole owner, so the grids go away with the
        // fixture.
        grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDDADOS"), nullptr);
        items = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDRELDADOS"), nullptr);
    }
    // Reads from row 1 because row 0 holds the titles; a grid with the title row alone gives an
    // empty list.
    static QStringList column(const ui::FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
        return out;
    }
    // Loads the shared grid and returns column 7, the unit number, in grid order, so a comparison
    // checks the sort as well as the selection. The loaded rows stay in grid, and later cell
    // checks read the result of the latest call.
    QStringList units(const rme::UnitFilters& f) {
        rme::CARREGAR_GRIDMATERIAL(grid.get(), f);
        return column(grid.get(), 7);
    }
    std::unique_ptr<ui::FlexGrid> grid, items;
};

// Units 249001 and 249014 share status 360, but 249014 is annulled, so step 207 returning 249001
// alone shows that the status does not bring an annulled unit back. 249013 has no position row and
// may appear only in lists that wait for no status.
TEST_F(RmeListsTest, AUnitListWaitsForTheStatusOfItsDepartmentStepAndType) {
    // One active unit at each status a list waits for, one without a position, one annulled.
    sql(V, QStringLiteral(
               "INSERT INTO OS (NR_OS, SIT_REG) SELECT 249000 + seq, 'E' FROM seq_1_to_14;"
               "UPDATE OS SET SIT_REG = 'X' WHERE NR_OS = 249014;"
               "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK) VALUES (249001, 360), (249002, 361), (249003, 330), (249004, 301), (249005, 368),"
               " (249006, 256), (249007, 257), (249008, 258), (249009, 259), (249010, 285), (249011, 283), (249012, 284), (249014, 360);"
               "INSERT INTO OS (NR_OS, SIT_REG) VALUES (249015, 'E'); INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK) VALUES (249015, 431);"));
    // The result of a list that filters by no status: 249001 to 249013 and 249015. 249014 is left
    // out because its SIT_REG is 'X'.
    QStringList all;
    for (int i = 1; i <= 13; ++i) all << QString::number(249000 + i);
    all << QStringLiteral("249015");
    struct Case {
        const char *prc, *pke, *type;
        QStringList expected;
    };
    // The type can choose the status within one step: step 209 waits for 330 with type 5 (249003)
    // and for 301 with type 8 (249004), while type 7 has no status there and gives every active
    // unit. Step 211 reaches 301 without any type.
    const QList<Case> cases = {
        {"97601", "206", "", all},
        {"97601", "207", "", {"249001"}},
        {"97601", "208", "1", {"249002"}},
        {"97601", "209", "5", {"249003"}},
        {"97601", "209", "8", {"249004"}},
        {"97601", "209", "7", all},
        {"97601", "210", "", {"249005"}},
        {"97601", "211", "", {"249004"}},
        {"97601", "212", "", all},
        {"97605", "5956", "27", {"249015"}},
        {"97605", "5956", "2", {"249015"}},
        {"97606", "226", "9", {"249008"}},
        {"97606", "226", "10", {"249007"}},
        {"97606", "226", "25", {"249006"}},
        {"97606", "226", "26", {"249009"}},
        {"97606", "226", "3", all},
        {"97606", "227", "", {"249010"}},
        {"97606", "228", "", {"249011"}},
        {"97606", "229", "", {"249012"}},
        {"97606", "230", "", all},
        {"97602", "213", "", all},
        {"97607", "1542", "", all},
        {"97699", "212", "", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prc) + " " + c.pke + " " + c.type);
        rme::UnitFilters f;
        f.prc = rme::Dept(QByteArray(c.prc).toInt());
        f.pke = QByteArray(c.pke).toInt();
        // An empty string leaves idtRme at its default, so a case without a type is not the same
        // as one with type 0.
        if (*c.type) f.idtRme = QByteArray(c.type).toLongLong();
        // A fixed order by unit number is needed because the expected lists are compared position
        // by position.
        f.order = QStringLiteral("Nr Protocolo");
        EXPECT_EQ(units(f), c.expected);
    }
    // A unit without a position row shows empty cells where the missing tables would be.
    rme::UnitFilters f;
    f.prc = rme::Dept::Embalagem;
    units(f);
    // indexOf counts data rows from 0 and the grid counts them from 1 after the titles. 249013 is
    // the thirteenth unit, so index 12 becomes row 13.
    const int r = int(column(grid.get(), 7).indexOf(QStringLiteral("249013"))) + 1;
    for (int c : {1, 2, 3, 4, 12, 15, 16, 22, 25, 28, 29, 30, 34, 36}) EXPECT_EQ(grid->TextMatrix(r, c), QString()) << c;
    // These two cells do not depend on the position row: the unit still shows its kind and a
    // quantity of 1.
    EXPECT_EQ(grid->TextMatrix(r, 6), QStringLiteral("OS"));
    EXPECT_EQ(grid->TextMatrix(r, 5), QStringLiteral("1"));
}

// Four units of two customers (one with a branch), a group company and two sectors.
const char* kUnits =
    "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, cSetor, cDepto, NOME_SETOR) VALUES (249041, 249041, 4, 'S1'), (249042, 249042, 4, 'S2');"
    "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, cSetor, SIT_REG) VALUES (249001, 'P1', 249041, 'E'), (249002, 'P2', 249042, 'E');"
    "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL) VALUES"
    " (249001, 1, 1, 249001, 'DELTA', NULL), (249002, 1, 4, 249001, 'ALFA', 'ALFA FILIAL'), (249003, 1, 1, 249003, 'BRAVO', NULL),"
    " (249004, 1, 1, 249004, 'CHARLIE', NULL);"
    "INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL) VALUES (249003, 10, 1, 249003, 'EMPRESA DO GRUPO');"
    "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, NR_NFE, SIT_REG) VALUES"
    " (249101, 3, 249001, 'CQ''1', 111, 'E'), (249102, 1, 249002, 'CQ2', 112, 'E'), (249103, 2, 249001, 'CQ3', 113, 'E'),"
    " (249104, 4, 249002, 'CQ1', 114, 'E');"
    "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, CMZ, IDtRS, DT_NFE, SIT_REG) VALUES"
    " (249101, 249001, 249001, 1, CURDATE() - INTERVAL 1 DAY, 'E'), (249102, 249002, 249001, 1, CURDATE() - INTERVAL 3 DAY, 'E'),"
    " (249103, 249003, 249003, 10, CURDATE() - INTERVAL 2 DAY, 'E'), (249104, 249004, 249004, 1, CURDATE() - INTERVAL 4 DAY, 'E');";

// Each case changes one aspect of a base filter that by itself returns all four units, so whatever
// is gone from the result was removed by that case's filter.
TEST_F(RmeListsTest, TheSearchFiltersNarrowTheUnitsWithTypedValuesBound) {
    // The doubled quote in the seed is SQL escaping: the stored label of 249101 is CQ'1, which the
    // case with the quote must find unchanged.
    sql(V, QString::fromLatin1(kUnits));
    struct Case {
        const char* name;
        rme::UnitFilters f;
        QStringList expected;
    };
    // Builds the base filter and then applies the case's own setter, which runs last and could
    // therefore also replace the department or the order.
    auto with = [](auto set) {
        rme::UnitFilters f;
        f.prc = rme::Dept::Embalagem;
        f.order = QStringLiteral("Nr Protocolo");
        set(f);
        return f;
    };
    // Sector 0 means no sector filter. The label must match in full: CQ begins all four labels and
    // still finds nothing. A note number with a letter, 11A, gives an empty list and not an error.
    const QList<Case> cases = {
        {"nothing", with([](auto&) {}), {"249101", "249102", "249103", "249104"}},
        {"sector", with([](auto& f) { f.sector = 249041; }), {"249101", "249103"}},
        {"sector 0", with([](auto& f) { f.sector = 0; }), {"249101", "249102", "249103", "249104"}},
        {"customers", with([](auto& f) { f.partyKind = 1; }), {"249101", "249102", "249104"}},
        {"one customer", with([](auto& f) { f.partyKind = 1; f.partyClass = 1; f.party = 249001; }),
         {"249101"}},
        {"a branch's head office", with([](auto& f) {
             // With a branch class and a head office, the search goes by the head office and not
             // by the branch. Party 249002 alone would fit just 249102, but head office 249001 is
             // the CMZ of 249101 too, so both come back.
             f.partyKind = 1;
             f.partyClass = 4;
             f.party = 249002;
             f.headOffice = 249001;
         }),
         {"249101", "249102"}},
        {"a branch without head office", with([](auto& f) {
             // Head office 0 adds no condition, which leaves the party kind alone to filter: the
             // three customers stay and the group company's unit 249103 drops out.
             f.partyKind = 1;
             f.partyClass = 4;
             f.headOffice = 0;
         }),
         {"249101", "249102", "249104"}},
        {"group company", with([](auto& f) { f.partyKind = 10; f.party = 249003; }), {"249103"}},
        {"product", with([](auto& f) { f.product = 249002; }), {"249102", "249104"}},
        {"label with a quote", with([](auto& f) { f.controlLabel = QStringLiteral("CQ'1"); }), {"249101"}},
        {"label only begun", with([](auto& f) { f.controlLabel = QStringLiteral("CQ"); }), {}},
        {"label that injects", with([](auto& f) { f.controlLabel = QStringLiteral("X' OR '1'='1"); }), {}},
        {"note", with([](auto& f) { f.nfe = QStringLiteral("112"); }), {"249102"}},
        {"note not a number", with([](auto& f) { f.nfe = QStringLiteral("11A"); }), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(units(c.f), c.expected);
        // The labels that contain CQ would show up here if they were written into the statement.
        // The label with OR does not contain it; its empty result is the evidence, since as part
        // of the statement its condition would hold for every row.
        EXPECT_FALSE(rme::unitQuery(c.f).text.contains(QStringLiteral("CQ")));   // typed values go as parameters
    }
    // The group company's name comes from its own register; a branch shows its branch name.
    units(with([](auto& f) { f.partyKind = 10; }));
    // Code 249003 exists in both registers, as BRAVO among the customers and as EMPRESA DO GRUPO
    // among the companies, so reading the wrong register would show BRAVO.
    EXPECT_EQ(grid->TextMatrix(1, 16), QStringLiteral("EMPRESA DO GRUPO"));
    EXPECT_EQ(grid->TextMatrix(1, 15), QStringLiteral("EMPRESA"));
    units(with([](auto& f) { f.product = 249002; }));
    // 249102 belongs to a branch and shows NOME_FILIAL; 249104 has no branch name and falls back
    // to RAZAO_SOCIAL.
    EXPECT_EQ(column(grid.get(), 16), (QStringList{"ALFA FILIAL", "CHARLIE"}));
}

TEST_F(RmeListsTest, EachSortChoiceTheListOffersSorts) {
    sql(V, QString::fromLatin1(kUnits));
    // The seed gives each choice a different order. Dates run oldest first, from four days ago
    // (249104) to yesterday (249101). By name, 249103 stands between ALFA and CHARLIE, which fits
    // its customer register name BRAVO; EMPRESA DO GRUPO would come last, after DELTA.
    const QList<std::pair<QString, QStringList>> orders = {
        {QStringLiteral("Rmr"), {"249102", "249103", "249101", "249104"}},
        {QStringLiteral("Data de Emissão"), {"249104", "249102", "249103", "249101"}},
        {QStringLiteral("Razão Social"), {"249102", "249103", "249104", "249101"}},
        {QStringLiteral("Nr Protocolo"), {"249101", "249102", "249103", "249104"}},
    };
    // Equal sizes here and the contains check below together tie the table to the offered choices,
    // so a new choice fails this test until its expected order is added.
    ASSERT_EQ(rme::sortChoices().size(), orders.size());
    for (const auto& [choice, expected] : orders) {
        SCOPED_TRACE(choice.toStdString());
        EXPECT_TRUE(rme::sortChoices().contains(choice));
        rme::UnitFilters f;
        f.prc = rme::Dept::Embalagem;
        f.order = choice;
        EXPECT_EQ(units(f), expected);
    }
}

// The two source tables hold the same units at different statuses: 441 finds 249011 in
// MORVAN_ARQUIVO_VELDO_DETALHE but 249012 in fiscal_lfrelestqvda_os. A step that read the right
// status from the wrong table would return the other unit. Step 5950 takes every active row, even
// 249013 with status 999, and leaves out the annulled 249014.
TEST_F(RmeListsTest, AuditedStockUnitsComeFromTheStepsSourceAndStatus) {
    sql(V, QStringLiteral(
               "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (249003, 'MEM', 'MEMORIA', 'E');"
               "INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL) VALUES (249001, 4, 1, 'ZETA', NULL), (249002, 4, 4, 'ZETA', 'ZETA SUL');"
               "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDtRS, CRS, SIT_REG) VALUES (249001, 901, 4, 249001, 'E'), (249002, 902, 3, 249002, 'E');"
               "INSERT INTO FISCAL_ARQLF_ARQENTRADA (NR_FISCAL, RMR) VALUES (249001, 249001), (249002, 249002);"
               "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF) VALUES (249001, 901), (249002, 902);"
               "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, RMR, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, SIT_REG) VALUES"
               " (249011, 249003, 249001, 'E1', 'S1', 'PN1', 'E'), (249012, 249003, 249002, 'E2', 'S2', 'PN2', 'E');"
               "INSERT INTO ztr_status (SPK, STATUS) VALUES (441, '441-APROVADO'), (442, '442-ESTOQUE');"
               "INSERT INTO MORVAN_ARQUIVO_VELDO_DETALHE (NR_ICQ, ITEM, IDPROD, QTDE, SPK, SIT_REG) VALUES"
               " (249001, 1, 249011, 4, 441, 'E'), (249001, 2, 249012, NULL, 431, 'E'), (249001, 3, 249013, 2, 999, 'E'), (249001, 4, 249014, 1, 441, 'X');"
               "INSERT INTO fiscal_lfrelestqvda_os (NR_OS, IDPROD, QTDE, SPK, SIT_REG) VALUES (1, 249011, 1, 442, 'E'), (2, 249012, 1, 441, 'E');"));
    const QList<std::pair<QString, QStringList>> steps = {
        {QStringLiteral("5950"), {"249011", "249012", "249013"}}, {QStringLiteral("5951"), {"249011"}}, {QStringLiteral("5952"), {"249011"}},
        {QStringLiteral("5954"), {"249011"}}, {QStringLiteral("5955"), {"249011"}}, {QStringLiteral("5957"), {"249012"}},
        {QStringLiteral("5958"), {}},
    };
    for (const auto& [step, expected] : steps) {
        SCOPED_TRACE(step.toStdString());
        EXPECT_EQ(rme::CARREGAR_GRIDMATERIAL_ESTOQUE(grid.get(), step.toInt()), expected.size());
        QStringList keys = column(grid.get(), 7);
        // This loader is given no sort order, so the keys are sorted before comparing and the row
        // order is not part of the check.
        keys.sort();
        EXPECT_EQ(keys, expected);
        // The columns and titles are set even when no row is found, as at step 5958.
        EXPECT_EQ(grid->Cols(), 37);
        EXPECT_EQ(grid->TextMatrix(0, 11), QStringLiteral("RMR"));
    }
    // The loop ended on step 5958, which left the grid without data rows, so the full list is
    // loaded again before its cells are read.
    rme::CARREGAR_GRIDMATERIAL_ESTOQUE(grid.get(), 5950);
    // Finds a unit's row by its key, because the order of the rows is not assumed.
    auto row = [&](const char* key) { return int(column(grid.get(), 7).indexOf(QString::fromLatin1(key))) + 1; };
    const int a = row("249011"), b = row("249012"), c = row("249013");
    // Column 18 takes its text from ztr_status: 441 has a row there, while 999 has none and leaves
    // the cell empty. The supplier word is compared exactly as the grid spells it.
    const QList<std::tuple<int, int, QString>> cells = {
        {a, 1, "901"}, {a, 2, "MEM"}, {a, 3, "MEMORIA"}, {a, 4, "PN1"}, {a, 5, "4"}, {a, 6, "IDPROD"}, {a, 8, "S1"}, {a, 9, "E1"},
        {a, 11, "249001"}, {a, 14, "249003"}, {a, 15, "FORNCEDOR"}, {a, 16, "ZETA"}, {a, 18, "441-APROVADO"},
        // Party kind 3 has no word here; a branch supplier shows its branch name; no quantity counts one.
        {b, 15, ""}, {b, 16, "ZETA SUL"}, {b, 5, "1"},
        // No stock-book row: only its key, quantity and status.
        {c, 1, ""}, {c, 2, ""}, {c, 4, ""}, {c, 11, ""}, {c, 14, ""}, {c, 16, ""}, {c, 5, "2"}, {c, 18, ""},
    };
    for (const auto& [r, col, text] : cells) EXPECT_EQ(grid->TextMatrix(r, col), text) << "row " << r << " col " << col;
}

TEST_F(RmeListsTest, TheQueueCountsWideAndShowsItsStagesOnlyWhenComplete) {
    sql(V, QStringLiteral(
               "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'ANA', 'E');"
               "INSERT INTO ztr_protocolo_origem (oPSS, ORIGEM_PSS) VALUES (1, 'QUALIDADE');"
               "INSERT INTO ztr_protocolo_passagem (psPSS, PASSAGEM_PSS) VALUES (1, 'EMBALAGEM');"
               "INSERT INTO ztr_protocolo_destino (dPSS, DESTINO_PSS) VALUES (3, '3-ESTOQUE');"
               "INSERT INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, oPSS, psPSS, dPSS) VALUES (21, 'P21', 1, 1, 3);"
               "INSERT INTO VIZOR_RME_IDTIPO (IDtRME, TIPO_RME) VALUES (6, '6-ESTOQUE'), (2, '2-OS');"
               "INSERT INTO VIZOR_RME (RME, IDtRME, IDtPSS, QTDE, SPK, DT_EM, HR_EM, SIT_REG) VALUES"
               " (249001, 6, 21, 30000, 497, '2026-03-05', '08:00:00', 'E'), (249002, 6, NULL, 30000, 497, '2026-03-05', '08:10:00', 'E'),"
               " (249003, 2, 21, NULL, 497, '2026-03-05', '08:20:00', 'E'), (249004, 6, 21, 5, 451, '2026-03-05', '08:30:00', 'E'),"
               " (249005, 6, 21, 5, 497, '2026-03-05', '08:40:00', 'X');"
               "INSERT INTO VIZOR_RME_POSICAO (RME, IDtENTREGA, CF_EVP, CF_RPP, DT_RPP, HR_RPP, CF_EPP, DT_EPP, HR_EPP) VALUES"
               " (249001, NULL, 7, 7, '2026-03-05', '09:00:00', 99, '2026-03-05', '10:00:00'),"
               " (249003, NULL, 99, 7, '2026-03-05', NULL, NULL, NULL, NULL);"));
    // Step 214 waits for status 497, which leaves out 249004 at 451, and the annulled 249005 is
    // skipped although its status fits. The empty type means that all types count.
    const rme::QueueLoad all = rme::CARREGAR_GRIDRME(grid.get(), rme::Dept::Embalagem, 214, std::nullopt);
    EXPECT_EQ(column(grid.get(), 0), (QStringList{"249001", "249002", "249003"}));
    EXPECT_EQ(all.count, 3);
    // The sum is 30000 + 30000 + 0, the null quantity of 249003 adding nothing; a signed 16-bit
    // total would stop at 32767.
    EXPECT_EQ(all.quantity, 60000);   // beyond 16 bits
    EXPECT_EQ(grid->Cols(), 10);
    const QStringList first = [&] {
        QStringList r;
        for (int c = 0; c < 10; ++c) r << grid->TextMatrix(1, c);
        return r;
    }();
    // A stage cell joins user, date and time. User 7 is ANA; code 99 has no user row, so the last
    // cell keeps its date and time and starts with the separator where the name would be.
    EXPECT_EQ(first, (QStringList{"249001", "6-ESTOQUE", "QUALIDADE", "EMBALAGEM", "30000", "", "3-ESTOQUE", "ANA - 05/03/2026 - 08:00:00",
                                  "ANA - 05/03/2026 - 09:00:00 - ", " - 05/03/2026 - 10:00:00 - "}));
    // Without a stage row or protocol type: empty stage cells; a null quantity shows 0.
    for (int c : {2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(grid->TextMatrix(2, c), QString()) << c;
    EXPECT_EQ(grid->TextMatrix(3, 4), QStringLiteral("0"));
    // Column 7 follows a stricter rule than column 9: the unknown code 99 empties the whole cell,
    // even though the RME has its issue date and time.
    EXPECT_EQ(grid->TextMatrix(3, 7), QString());   // its sender's code names no user
    // The user and the date are known here, but the null time is enough to empty the whole cell.
    EXPECT_EQ(grid->TextMatrix(3, 8), QString());   // no time
    // One type only; another step's status.
    EXPECT_EQ(rme::CARREGAR_GRIDRME(grid.get(), rme::Dept::Embalagem, 214, 2).count, 1);
    EXPECT_EQ(rme::CARREGAR_GRIDRME(grid.get(), rme::Dept::Embalagem, 213, std::nullopt).count, 1);
    EXPECT_EQ(column(grid.get(), 0), QStringList{"249004"});
    // This step filters by no status, so the RMEs at 497 and at 451 count together: four, without
    // the annulled one.
    EXPECT_EQ(rme::CARREGAR_GRIDRME(grid.get(), rme::Dept::Expedicao, 217, std::nullopt).count, 4);
    EXPECT_EQ(rme::CARREGAR_GRIDRME(grid.get(), rme::Dept::Qualidade, 5950, std::nullopt).count, 0);
    // An empty result also clears the four rows of the previous load and keeps the title row.
    EXPECT_EQ(grid->Rows(), 1);
}

// The mark is compared without trimming or case folding, so of the five rows only 1 and 5 are
// chosen; "sim" and " SIM " do not count.
TEST_F(RmeListsTest, OnlyRowsMarkedExactlyBecomeItemsNumberedInOrder) {
    grid->setCols(37);
    grid->setRows(6);
    const QStringList marks{"SIM", "sim", "", " SIM ", "SIM"};
    for (int r = 1; r <= 5; ++r) {
        grid->setTextMatrix(r, 0, marks[r - 1]);
        // Quantity and volumes differ on purpose from row to row, so that the totals below tell
        // which column was added up.
        grid->setTextMatrix(r, 5, QString::number(r));     // quantity
        grid->setTextMatrix(r, 7, QString::number(100 + r));
        grid->setTextMatrix(r, 11, QStringLiteral("1"));   // volumes
        grid->setTextMatrix(r, 34, QStringLiteral("52S-%1").arg(r));
    }
    // The target is rebuilt and not appended to: otherwise the second round would find four items
    // instead of two.
    for (int round = 0; round < 2; ++round) {   // a second run gives the same grid
        const rme::Chosen service = rme::copyChosen(*grid, items.get(), rme::ItemCopy::ServiceUnits);
        // Column 0 changes its meaning in the copy: the mark in the source becomes the item's
        // running number, without gaps for the skipped rows.
        EXPECT_EQ(column(items.get(), 0), (QStringList{"1", "2"}));
        EXPECT_EQ(column(items.get(), 7), (QStringList{"101", "105"}));
        EXPECT_EQ(column(items.get(), 34), (QStringList{"52S-1", "52S-5"}));
        EXPECT_EQ(items->TextMatrix(0, 34), QStringLiteral("PRINT"));
        EXPECT_EQ(service.items, 2);
        // The total agrees with the volumes of the two rows, 1 + 1; their quantities would add up
        // to 6.
        EXPECT_EQ(service.quantity, 2);
    }
    // The same target is reused for the other kind of copy, so the title of column 34 has to be
    // written again. Here that column holds SIM for each item in place of the source's text.
    const rme::Chosen stock = rme::copyChosen(*grid, items.get(), rme::ItemCopy::StockUnits);
    EXPECT_EQ(column(items.get(), 34), (QStringList{"SIM", "SIM"}));
    EXPECT_EQ(items->TextMatrix(0, 34), QStringLiteral("Rastro"));
    EXPECT_EQ(stock.quantity, 6);   // the quantities 1 and 5
    // Nothing marked: the title row alone, no item count, a zero total.
    for (int r = 1; r <= 5; ++r) grid->setTextMatrix(r, 0, QString());
    // The two items of the previous copy must be gone, so an empty selection still has to reset
    // the target.
    const rme::Chosen none = rme::copyChosen(*grid, items.get(), rme::ItemCopy::ServiceUnits);
    EXPECT_EQ(items->Rows(), 1);
    EXPECT_EQ(none.items, 0);
    EXPECT_EQ(none.quantity, 0);
}

} // namespace
