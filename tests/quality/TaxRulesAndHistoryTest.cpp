/*
 * Checks the tax rate lookups and the two service history grids against rows inserted by each
 * test. The tax functions take codes and states and return one rate or operation code, so the seed
 * rows cover a filled, a null, an inactive and an absent rule. The grid functions take an order
 * number as text and return captions, widths and ready formatted cells, with codes already joined
 * to their names. Tests share no rows through their fixtures, which add nothing to the common
 * database base.
 */
#include "rules/fiscal/TaxRules.h"
#include "panels/ServiceHistory.h"
#include "tests/support/DbTest.h"

using namespace veldo;

class TaxRulesTest : public testing_support::DbTest {};

TEST_F(TaxRulesTest, IcmsRateByStatesAndGoodsOrigin) {
    // Rule 1 lacks a destination rate, rule 3 exists but has no rates, and rule 4 is inactive.
    // Rule 4 holds 1 in each rate so that using it by mistake would return 1 instead of 0.
    sql("VANTORIS", "INSERT INTO FISCAL_RF (NR_RF, NCM, UF_Orig, UF_Dest, SIT_REG) VALUES (1, 100, 'SP', 'SP', 'E'), (2, 100, 'SP', 'RJ', 'E'),"
                    " (3, 200, 'SP', 'SP', 'E'), (4, 300, 'SP', 'SP', 'X');"
                    "INSERT INTO FISCAL_RF_ICMS_alqi (NR_RF, pICMS_ORIG, pICMS_Dest, pICMS_Int) VALUES (1, 12, NULL, 25), (2, 12, 7, 25), (3, NULL, NULL, NULL), (4, 1, 1, 1);");
    struct Case { const char* orig; const char* dest; int ncm; int origem; double rate; };
    // Within one state, origin 0 takes pICMS_ORIG (12) and origin 6 takes pICMS_Int (25). Between
    // states, origin 0 takes pICMS_Dest (7), while origins 2 and 3 give 4 whatever the rule says.
    // The 18 for NCM 200 with origin 6 is a fallback for a rule whose rate is null; NCM 999 has no
    // rule at all and gives 0.
    const Case cases[] = {
        {"SP", "SP", 100, 6, 25}, {"SP", "SP", 100, 0, 12}, {"SP", "RJ", 100, 0, 7}, {"SP", "RJ", 100, 2, 4},
        {"SP", "MG", 999, 3, 4},      // interstate imported goods: 4 without any rule
        {"SP", "MG", 999, 0, 0}, {"SP", "SP", 200, 6, 18}, {"SP", "SP", 200, 0, 0}, {"SP", "SP", 999, 6, 0},
        {"SP", "SP", 300, 0, 0},      // inactive rule
        {"sp", "SP", 100, 0, 0},      // different states by exact text, and no rule for "sp"
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(OBTER_ALIQUOTA_ICMS(c.orig, c.dest, c.ncm, qint16(c.origem)), c.rate) << c.orig << c.dest << c.ncm << " " << c.origem;
}

TEST_F(TaxRulesTest, PisCofinsByRegimeAndCfopByStates) {
    // The first argument of the lookups selects the table: 3 reads the rn table, 1 and 2 read the
    // SN table. Both tables hold cTF 1 with different rates, so a wrong choice shows up as 1.65
    // against 0.65.
    sql("PELUMA", "INSERT INTO peluma_fiscal_rn_tributos (cTF, pPIS, pCOFINS, SIT_REG) VALUES (1, 1.65, 7.6, 'E'), (2, NULL, NULL, 'E');"
                  "INSERT INTO PELUMA_FISCAL_SN_TRIBUTOS (cTF, pPIS, pCOFINS, SIT_REG) VALUES (1, 0.65, 3, 'E');");
    EXPECT_EQ(OBTER_ALIQUOTA_PIS(3, 1).toDecimalString().toStdString(), Money::fromDouble(1.65).toDecimalString().toStdString());
    EXPECT_EQ(OBTER_ALIQUOTA_COFINS(3, 1).toDecimalString().toStdString(), Money::fromDouble(7.6).toDecimalString().toStdString());
    EXPECT_EQ(OBTER_ALIQUOTA_PIS(1, 1).toDecimalString().toStdString(), Money::fromDouble(0.65).toDecimalString().toStdString());
    EXPECT_EQ(OBTER_ALIQUOTA_COFINS(2, 1).toDecimalString().toStdString(), Money::fromDouble(3).toDecimalString().toStdString());
    // A null rate (cTF 2) and an unknown cTF (9) both come back as zero, so a caller cannot tell
    // them apart.
    EXPECT_EQ(OBTER_ALIQUOTA_PIS(3, 2).toDecimalString().toStdString(), Money::fromDouble(0).toDecimalString().toStdString());
    EXPECT_EQ(OBTER_ALIQUOTA_PIS(3, 9).toDecimalString().toStdString(), Money::fromDouble(0).toDecimalString().toStdString());
    sql("VANTORIS", "INSERT INTO fiscalztr_natoperacao (CNOP, CFOPR_E, CFOPR_I) VALUES (10, 5915, 6915), (11, NULL, 6916);");
    // Equal states take CFOPR_E, different states take CFOPR_I.
    EXPECT_EQ(OBTER_CFOP_NATUREZA(10, "SP", "SP").toInt(), 5915);
    EXPECT_EQ(OBTER_CFOP_NATUREZA(10, "RJ", "SP").toInt(), 6915);
    // A known operation with a null code gives 0, while an unknown operation gives an invalid
    // value. Callers can rely on that difference.
    EXPECT_EQ(OBTER_CFOP_NATUREZA(11, "SP", "SP"), QVariant(0));
    EXPECT_FALSE(OBTER_CFOP_NATUREZA(12, "SP", "SP").isValid());
}

class HistoryTest : public testing_support::DbTest {};

TEST_F(HistoryTest, HistoryLinesInItemOrderWithTheirNames) {
    // Item 2 is inserted before item 1 and has the earlier date, so only sorting by item gives the
    // expected order. CTR 9 and user 99 have no name row, and the line of order 6 must not appear.
    sql("VANTORIS", "INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (7, 'JOAO'), (8, 'ANA');"
                    "INSERT INTO OSZTR_SOLUCAOTECNICA (CTR, NOME_CTR) VALUES (4, 'TROCA');"
                    "INSERT INTO OSZTR_STS (STS, NOME_STS) VALUES (3, 'REPARO');"
                    "INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, CTR, STS, PKE) VALUES"
                    " (5, 2, '2026-01-01', '07:05:09', 'APROVADO', 8, 'Q', 4, 3, 1186),"
                    " (5, 1, '2026-02-01', '10:00:00', 'REPARADO', 7, 'T', 9, NULL, NULL),"
                    " (5, 3, NULL, NULL, NULL, 99, 'B', NULL, NULL, NULL),"
                    " (5, 4, NULL, NULL, 'X', 7, 'Z', NULL, NULL, NULL), (6, 1, NULL, NULL, 'OUTRA OS', 7, 'T', NULL, NULL, NULL);");
    // The PKE names live in a different database from the other names. The grid shows PROCESSO,
    // not SEL.
    sql("VANTORIS_DOC", "INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PROCESSO) VALUES (1186, 'AUDITAR OS', 'VELDO - AUDITORIA');");
    const GridData g = CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE("5");
    EXPECT_EQ(g.captions, (QStringList{"EMISSÃO", "HORA", "STATUS", "PRESTADOR DE SERVIÇO", "CTR", "STS", "PKE"}));
    // One width per caption, in the same order, so a new column needs an entry in both lists.
    EXPECT_EQ(g.widths, (QList<int>{1000, 900, 4000, 3500, 2500, 3500, 4000}));
    ASSERT_EQ(g.rows.size(), 4);
    EXPECT_EQ(g.rows[0], (QStringList{"01/02/2026", "10:00:00", "REPARADO", "TECNICO -JOAO", "9 - ", "", ""}));
    // The IDUS letter gives the role before the name: Q is AUDITOR, T is TECNICO and B is
    // EMBALADOR.
    EXPECT_EQ(g.rows[1], (QStringList{"01/01/2026", "07:05:09", "APROVADO", "AUDITOR -ANA", "4 - TROCA", "3 - REPARO", "1186 - VELDO - AUDITORIA"}));
    EXPECT_EQ(g.rows[2], (QStringList{"", "", "", "EMBALADOR -", "", "", ""}));
    EXPECT_EQ(g.rows[3][3], "");
    EXPECT_TRUE(CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE("77").rows.isEmpty());
    EXPECT_TRUE(CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE("").rows.isEmpty());
}

TEST_F(HistoryTest, TechnicianSheetWithTotals) {
    // The totals sit on both sides of one hour: 0, 59, 60, 61 and null.
    sql("VANTORIS", "INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (7, 'JOAO');"
                    "INSERT INTO OSZTR_SPR (SPR, SITUACAO) VALUES (1, 'EM REPARO');"
                    "INSERT INTO OS_ARQUIVO_SERVICO_RELFICHATECNICA (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, TOT_HORA, SPR) VALUES"
                    " (5, 7, '2026-03-05', '08:00:00', '2026-03-05', '09:30:00', 0, 1),"
                    " (5, 7, '2026-03-05', '08:00:00', NULL, NULL, 59, NULL),"
                    " (5, 99, NULL, NULL, NULL, NULL, 60, 1),"
                    " (5, 7, NULL, NULL, NULL, NULL, 61, 1), (5, 7, NULL, NULL, NULL, NULL, NULL, 1);");
    const GridData g = CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA("5");
    EXPECT_EQ(g.captions, (QStringList{"TECNICO", "DATA HORA INICO", "DATA HORA FIM", "TOTAL HORAS-MINUTO ", "SPR-STATUS POSICAO REPARO"}));
    // The sheet of user 99 is counted too: a technician without a name row does not drop the line.
    ASSERT_EQ(g.rows.size(), 5);
    // The times are 90 minutes apart but the total reads 0, so it comes from TOT_HORA and is not
    // worked out from start and end.
    EXPECT_EQ(g.rows[0], (QStringList{"JOAO", "05/03/2026-08:00:00", "05/03/2026-09:30:00", "0  MINUTOS", "EM REPARO"}));
    EXPECT_EQ(g.rows[1], (QStringList{"JOAO", "05/03/2026-08:00:00", "", "59  MINUTOS", ""}));
    EXPECT_EQ(g.rows[2][0], "");
    EXPECT_EQ(g.rows[2][3], "01:00");
    // From 60 minutes on the text changes to hours and minutes: 61 is 1 x 60 + 1, shown as 01:01.
    // Below that it is the plain number with MINUTOS.
    EXPECT_EQ(g.rows[3][3], "01:01");
    EXPECT_EQ(g.rows[4][3], "");
    EXPECT_EQ(g.centredColumn, 4);
}
