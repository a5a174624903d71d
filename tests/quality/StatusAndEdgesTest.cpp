/*
 * Runs quality-control verdicts against seeded database rows and checks what comes back. Tests
 * that record a unit follow one path: adjust the company rows or price routines if needed, add an
 * order, build the unit, change the fields under test, then call conclude() and read the tables.
 * The order has to be added first, because unit() reads the change count of its position while
 * building. The status table and the purchase-order check call their functions directly and add no
 * order.
 */
#include "VerdictFixture.h"

#include "quality/Checklist52S.h"
#include "tests/support/Rulings.h"

using namespace veldo;
using testing_support::asShown;

TEST_F(VerdictTest, StatusEngineTable) {
    struct Case { const char* prc; const char* pke; const char* state; const char* rme; const char* cs; const char* ccsp; const char* spk; const char* sitItem; const char* expect; const char* sprod; };
    // Under APROVAR the item situation picks the product state: OK gives 12, S/C REPARO 13,
    // S/CONSERTO 4 and SEM REPARO 11. Under ESTORNAR from 450 with pke 9310 the ccsp picks the new
    // status: 16 gives 403, 416 gives 402 and 19 gives 400.
    const Case cases[] = {
        {"14001", "1186", "APROVAR", "N", "3", "11", "400", "OK", "454", "12"},
        {"14001", "1186", "APROVAR", "S", "7", "11", "400", "S/C REPARO", "442", "13"},
        {"14001", "1186", "APROVAR", "S", "10", "11", "400", "S/CONSERTO", "450", "4"},
        {"14001", "1186", "APROVAR", "S", "16", "11", "400", "SEM REPARO", "", "11"},
        {"14001", "1186", "APROVAR", "S", "1", "11", "400", "DIVERGENTE", "450", "5"},
        {"14001", "1186", "REPROVAR", "S", "1", "11", "400", "OK", "218", "14"},
        {"14001", "1186", "REPROVAR", "S", "1", "11", "402", "OK", "218", "14"},
        {"14001", "1189", "REPROVAR", "S", "1", "11", "425", "OK", "218", "14"},
        {"14001", "1189", "REPROVAR", "S", "1", "11", "428", "OK", "218", "14"},
        {"14001", "1186", "REPROVAR", "S", "1", "11", "401", "OK", "218", "14"},
        {"14001", "1186", "REPROVAR", "S", "1", "11", "449", "OK", "218", "14"},
        {"14001", "1186", "REPROVAR", "S", "1", "11", "405", "OK", "", "14"},
        {"14001", "1186", "AT.ESTOQUE", "S", "7", "11", "400", "OK", "125", "5"},
        {"15999", "9310", "ESTORNAR", "S", "1", "16", "450", "OK", "403", "5"},
        {"15999", "9310", "ESTORNAR", "S", "1", "416", "450", "OK", "402", "5"},
        {"15999", "9310", "ESTORNAR", "S", "1", "19", "450", "OK", "400", "5"},
        {"15999", "9310", "ESTORNAR", "S", "1", "", "450", "OK", "400", "5"},
        {"15999", "2351", "ESTORNAR", "S", "1", "19", "450", "OK", "", "5"},
    };
    for (const Case& c : cases) {
        // The company row outlives each pass of the loop, so the flag is written for every case.
        // Otherwise the second case, which needs S, would still read the N of the first.
        sql("PELUMA", QStringLiteral("UPDATE PELUMA_GERAL SET RME = '%1'").arg(c.rme));
        VerdictUnit u = unit(1, c.cs, c.ccsp, c.state);
        // These assignments replace the defaults of unit(). The product state starts at 5, so
        // results such as 12, 13 or 14 must have been written by the call, while an expected 5
        // also fits a state left alone.
        u.prc = parse::whole(c.prc); u.pke = parse::whole(c.pke); u.spk = parse::whole(c.spk); u.sitItem = c.sitItem; u.sProd = 5;
        u.spkNew = 999;   // never carried over from an earlier unit
        EXPECT_EQ(ATUALIZAR_STATUS_VANTORIS(u), parse::whole(c.expect)) << c.state << " " << c.cs << " " << c.ccsp << " " << c.spk;
        // The status is both returned and stored in the unit, and the two must agree. No case
        // expects 999, so a path that left the field untouched would fail here.
        EXPECT_EQ(u.spkNew, parse::whole(c.expect));
        EXPECT_EQ(u.sProd, parse::whole(c.sprod)) << c.state << " " << c.sitItem;
    }
}

TEST_F(VerdictTest, CompanyWithoutRmeBillsClassSixteenWithoutDestination) {
    sql("PELUMA", "UPDATE PELUMA_GERAL SET RME = 'N'; UPDATE PELUMA_REVZIVEZUVA SET INFOSERVICE = 'N';");
    addOrder(1500, 401);
    VerdictUnit u = unit(1500, "16", "13");
    // Must repeat the status given to addOrder(), since unit() sets 400 whatever the order holds.
    u.spk = 401;
    u.obsVeldo.clear();
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 1500"), QStringList{"454"});
    // row() turns a null column into the word NULL, so this requires the cleared note to be stored
    // as null and not as blank text.
    EXPECT_EQ(row("MORVAN_ARQUIVO_VELDO", {"OBSERVACAO"}, "1"), QStringList{"NULL"});
    EXPECT_EQ(row("MORVAN_ARQUIVO_VELDO_DETALHE", {"OBS"}, "1"), QStringList{"NULL"});
    EXPECT_EQ(row("OS_ARQUIVO_SERVICO_RELFICHATECNICA", {"SPR", "SIT_REG"}, "NR_OS = 1500"), (QStringList{"3", "F"}));
    EXPECT_EQ(rows("OS_INFOSERVICE") + rows("OS_DISPONIVEL"), 0);
    EXPECT_EQ(rows("FATLOG_ARQRELFAT"), 1);
    // The fixture's quote routine returns 80 and its parts cost routine 300, so a value taken from
    // the wrong one would show.
    EXPECT_DOUBLE_EQ(num("SELECT vPECAORCA FROM FATLOG_ARQRELFAT_SERV"), 80);   // kind 13: the quote's parts value
}

TEST_F(VerdictTest, TechnicianSheetSituationIsSetForEachUnit) {
    addOrder(1510, 401);
    addOrder(1511, 410);
    // Order 1511 now has two sheet rows: the open one from addOrder() with SPR 1, and this one
    // with SPR 2. The checks below tell them apart by CF_ICQ and by SPR.
    sql("VANTORIS", "INSERT INTO OS_ARQUIVO_SERVICO_RELFICHATECNICA (NR_OS, CF_TEC, SPR, SIT_REG) VALUES (1511, 7, 2, 'E');");
    VerdictUnit a = unit(1510, "1", "11");
    a.spk = 401; a.internalDebit = true;
    ASSERT_TRUE(conclude(a));
    VerdictUnit b = unit(1511, "1", "11");
    b.spk = 410; b.internalDebit = true;
    b.spr = a.spr;   // a value left by the previous unit is not used
    ASSERT_TRUE(conclude(b));
    EXPECT_EQ(row("OS_ARQUIVO_SERVICO_RELFICHATECNICA", {"SPR", "SIT_REG"}, "NR_OS = 1510"), (QStringList{"3", "F"}));
    // The status decides the SPR written on closing: 401 gave 3 for the first order, 410 gives
    // null here. A 3 in this row would mean the first unit's value had leaked in.
    EXPECT_EQ(row("OS_ARQUIVO_SERVICO_RELFICHATECNICA", {"SPR", "SIT_REG"}, "NR_OS = 1511 AND CF_ICQ IS NOT NULL"), (QStringList{"NULL", "F"}));
    // The row that was not open (SPR 2) is left as it was.
    EXPECT_EQ(row("OS_ARQUIVO_SERVICO_RELFICHATECNICA", {"SPR", "SIT_REG", "CF_ICQ"}, "NR_OS = 1511 AND SPR = 2"), (QStringList{"2", "E", "NULL"}));
}

TEST_F(VerdictTest, BackingCheckOfAPurchaseOrderBilledUnit) {
    VerdictUnit u = unit(1520, "1", "19");
    EXPECT_FALSE(asShown(CONSISTE_LASTRO(u)));
    EXPECT_EQ(testing_support::boxes().last().text.toStdString(), "ORDEM DESERVIÇO NÃO FOI LOCALIZADO NO ARQUIVO FISCAL ,FAVOR VERIFICAR");
    // The fiscal row gets the check past its first refusal even with situation X. The
    // purchase-order line has situation F, which does not count as backing, so the second refusal
    // follows.
    sql("VANTORIS", "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, SIT_REG) VALUES (1520, 'X');"
                    "INSERT INTO fin_occ_arqpedido_detalhe (NR_OS, SPK, SIT_REG) VALUES (1520, 737, 'F');");
    EXPECT_FALSE(asShown(CONSISTE_LASTRO(u)));
    EXPECT_EQ(testing_support::boxes().last().text.toStdString(),
              "FAVOR VERIFICAR O LASTRO DA OC -TABELA SIS_ORDEMCOMPRA_RELDADOS >> OS NR >>1520 - SISTEMA NÃO LOCALIZOU O LASTRO CORRETO DESTA ORDEM DE CONSERTO,VERIFIQUE SE A OC ESTEJA LASTREADA CORRETAMENTE");
    EXPECT_EQ(testing_support::boxes().last().buttons(), int(ui::vbOKOnly));
    // One line with situation E is enough, even though the F line for the same order is still
    // there.
    sql("VANTORIS", "INSERT INTO fin_occ_arqpedido_detalhe (NR_OS, SPK, SIT_REG) VALUES (1520, 737, 'E');");
    // Drops the two earlier refusals, so the empty list below speaks for the third call alone.
    testing_support::boxes().clear();
    EXPECT_TRUE(asShown(CONSISTE_LASTRO(u)));
    EXPECT_TRUE(testing_support::boxes().messages.isEmpty());
}

TEST_F(VerdictTest, StockUnitWithoutLinkAndMissingPricesStillRecord) {
    addOrder(1530);
    VerdictUnit u = unit(1530, "7", "12");
    u.cTfc = 2;   // purchase-order billing without a line: zero values, the line is still written
    ASSERT_TRUE(conclude(u));
    EXPECT_DOUBLE_EQ(num("SELECT vFat + vVDA + vSERV + vTributos + vISS FROM FATLOG_ARQRELFAT"), 0);
    EXPECT_EQ(rows("FATLOG_ARQRELFAT_SERV", "NR_OS = 1530"), 1);
    EXPECT_EQ(rows("OS_DISPONIVEL"), 0);
}

TEST_F(VerdictTest, UnsetValueRoutinesRefuseTheBilledUnit) {
    // Replaces the fixture's routines with an empty set. TearDown() puts the defaults back, so
    // later tests are not affected.
    setPriceRoutines({});
    addOrder(1540);
    VerdictUnit u = unit(1540, "4", "11");
    EXPECT_FALSE(conclude(u));
    EXPECT_TRUE(ui->last().text.contains("CALCULAR_CUSTO_HORA_TECNICA"));
    // A refused unit must leave no record behind, so the table is checked as well as the message.
    EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO"), 0);
}

TEST_F(VerdictTest, ChecklistPrintPromptPrintsNothing) {
    // The answer is queued before the call because the prompt is raised inside it. Even with Yes,
    // no file may be opened.
    ui->answer(ui::vbYes);
    IMPRESSAO_CHECKLIST();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text.toStdString(), "DESEJA A IMPRESSÃO DO CHECKLIST ?");
    EXPECT_EQ(ui->last().title.toStdString(), "Atenção");
    EXPECT_TRUE(ui->openedFiles.isEmpty());
}

TEST_F(VerdictTest, ThePricesOfTheProcessRulesAreTheDefault) {
    // Swaps the fixture's fixed figures for the default routines, so the amounts below come from
    // rows in the database.
    setPriceRoutines(defaultPriceRoutines());
    addOrder(1550);
    sql("VANTORIS", "INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OS, vOC, SPK, SIT_REG) VALUES (60, 1550, 150, 737, 'E');");
    VerdictUnit u = unit(1550, "4", "11");
    u.cTfc = 2;
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    // No parts sold for the order: the whole order value is service.
    EXPECT_DOUBLE_EQ(num("SELECT vFat FROM FATLOG_ARQRELFAT"), 150);
    // The inserted line has a vOC of 150. With 0 for parts, 150 - 0 leaves 150 as service.
    EXPECT_DOUBLE_EQ(num("SELECT vSERV FROM FATLOG_ARQRELFAT"), 150);
    EXPECT_DOUBLE_EQ(num("SELECT vPECA FROM FATLOG_ARQRELFAT_SERV"), 0);
}
