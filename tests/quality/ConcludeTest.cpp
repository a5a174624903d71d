/*
 * Drives conclude() with single units and compares the rows it leaves in the database. A typical
 * test seeds an order with addOrder, adjusts the VerdictUnit that unit() builds, calls conclude
 * and reads columns back through row, rows, num or one. conclude reports a business refusal by
 * returning false with a message on the ui, and lets a failing SQL statement escape as an
 * exception, after which the test rolls back before it reads. Either way the unit must leave no
 * trace, so the failure tests check both the tables that start empty and the seeded rows. One
 * further test skips conclude and checks that a unit survives the trip through its label texts.
 */
#include "VerdictFixture.h"
#include "tests/support/TestDay.h"

#include "quality/Checklist52S.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"

using namespace veldo;
using testing_support::isoToday;
using testing_support::today;

namespace {
// Tables that hold no row before a unit is concluded, so a refused or rolled-back unit must leave
// them at zero. The position, workflow, service detail and technical sheet tables are missing on
// purpose: addOrder fills them, and tests compare their seeded values instead. A table that
// conclude starts inserting into belongs here, or the rollback tests will not notice rows left in
// it.
const QStringList kAll = {
    "MORVAN_ARQUIVO_VELDO", "MORVAN_ARQUIVO_VELDO_DETALHE", "OS_INFOSERVICE", "OS_VELDO_RP", "ADM_ESTATISTICA_DIA_GERAL",
    "ADM_ESTATISTICA_DIA_FUNCIONARIO", "FATLOG_ARQRELFAT", "FATLOG_ARQRELFAT_SERV", "OS_DISPONIVEL", "CHKLIST", "CHKLIST_DETALHE",
};
}

// The widest check of an approval: nearly every column written for one unit is compared, so a
// change in any writer tends to show here first.
TEST_F(VerdictTest, ApprovalForShippingWithInternalDebitWritesEveryRowButBilling) {
    // addOrder puts the position at status 400 unless a second argument names another. The unit's
    // spk has to agree with that row, or conclude refuses the unit as changed by another station.
    addOrder(912);
    // The arguments are the order, the service class (cs) and the account (ccsp); a fourth one, as
    // in the rejection tests, picks another verdict than approval.
    VerdictUnit u = unit(912, "1", "11");
    u.internalDebit = true;
    u.nrOcc = 12345;   // left by an earlier unit
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    EXPECT_TRUE(ui->messages.isEmpty());

    // The stamps are expected at exactly 09:30:00 of the test day, so a writer that took the real
    // time of day would fail here. The record number is read from u.icq because conclude fills it
    // in on the unit it was given.
    EXPECT_EQ(row("MORVAN_ARQUIVO_VELDO", {"TIPO_ICQ", "QTDE", "OBSERVACAO", "CUS", "DT_EM", "HR_EM", "SPK", "SIT_REG"}, "NR_ICQ = " + QString::number(*u.icq)),
              (QStringList{"INDIVIDUAL", "1", "UNIDADE OK", "1", isoToday(), "09:30:00", "990", "E"}));
    EXPECT_EQ(row("MORVAN_ARQUIVO_VELDO_DETALHE", {"NR_OS", "ITEM", "CODPROD", "QTDE", "OBS", "PICQ", "CF_CQ", "DT_CQ", "HR_CQ", "SPK", "IDPROD"},
                  "NR_ICQ = " + QString::number(*u.icq)),
              (QStringList{"912", "1", "5001", "1", "UNIDADE OK", "A", "1", isoToday(), "09:30:00", "990", "NULL"}));
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"S_PROD", "SIT_OS", "StDEV", "SPK", "SIT_REG"}, "NR_OS = 912"), (QStringList{"12", "9", "1", "450", "E"}));
    // addOrder already leaves one service detail row for the order, so the verdict's own row is
    // expected as ITEM 2; the filter on IDUS keeps the seeded row out of the comparison.
    EXPECT_EQ(row("OS_ARQUIVO_SERVICO_RELDETALHE", {"ITEM", "DT_EM", "HR_EM", "STATUS", "CUS", "IDUS", "OBSERVACAO", "STS", "CTR", "PKE"},
                  "NR_OS = 912 AND IDUS = 'Q'"),
              (QStringList{"2", isoToday(), "09:30:00", "VELDO -APROVAÇÃO DO ITEM", "1", "Q", "UNIDADE OK", "3", "4", "1186"}));
    EXPECT_EQ(row("OS_ARQUIVO_SERVICO_RELFICHATECNICA", {"CF_ICQ", "DT_ICQ", "HR_ICQ", "PICQ", "SPR", "SIT_REG"}, "NR_OS = 912"),
              (QStringList{"1", isoToday(), "09:30:00", "A", "1", "F"}));
    EXPECT_EQ(row("OS_INFOSERVICE", {"STATUS_INFO", "INFORMACAO", "SIT_REG"}, "NR_OS = 912"),
              (QStringList{"LIBERADO VELDO", "VELDO - APROVADO NO TESSIRONDO", "E"}));
    EXPECT_EQ(row("ADM_ESTATISTICA_DIA_GERAL", {"QT_VELDO"}, ("DIA = '" + isoToday() + "'")), QStringList{"1"});
    EXPECT_EQ(row("ADM_ESTATISTICA_DIA_FUNCIONARIO", {"QT_VELDO"}, ("DIA = '" + isoToday() + "' AND CF = 1")), QStringList{"1"});
    // The workflow row has to land on the same status as the position row, 450 for this unit. They
    // are separate tables, so one can be changed without the other.
    EXPECT_EQ(row("FLUXO_TRABALHO", {"PKE", "COMENTARIO", "SPK"}, "NR_CTRL = 912"), (QStringList{"207", "AG.EMISSÃO DE RME P/EMBALAGEM", "450"}));
    // Counts cannot be negative, so a sum of zero proves that each of the four tables is empty.
    EXPECT_EQ(rows("FATLOG_ARQRELFAT") + rows("FATLOG_ARQRELFAT_SERV") + rows("CHKLIST") + rows("OS_VELDO_RP"), 0);
    // OCC is expected as NULL although the unit came in with nrOcc 12345: with no purchase-order
    // line tied for this unit, a leftover number must not reach the release.
    EXPECT_EQ(row("OS_DISPONIVEL",
                  {"RMR", "NR_NFE", "DT_NFE", "IDtRS", "CRS", "CMZ", "OCC", "CS", "CCSP", "CODPROD", "PN_CLIENTE", "QTDE", "CTRL_INTERNO",
                   "SERIE_PECA", "IBM_52S", "DT_DISPO", "HR_DISPO", "SDISP", "SIT_OS", "DM", "SIT_ITEM", "PE", "S_EMB", "SE", "SRE", "SEXP",
                   "OS_AS", "SIT_FAT", "PPS", "PKE", "SIT_REG"},
                  "NR_OS = 912"),
              (QStringList{"700", "4455", "2024-03-05", "1", "300", "0", "NULL", "1", "11", "5001", "PN12345", "1", "CI-912", "SN-912", "NULL",
                           isoToday(), "09:30:00", "E", "9", "N", "OK", "N", "S", "N", "S", "E", "NULL", "E", "S", "1186", "E"}));
    EXPECT_FALSE(u.idOcc);
}

// A class 7 unit goes to stock: position and stock link both move to 442, the stock unit itself to
// 125, and no shipping release is written. Unlike the unit above it carries no internal debit, so
// it is billed.
TEST_F(VerdictTest, ApprovalToStockBillsAndMovesTheStockUnit) {
    addOrder(913);
    sql("VANTORIS", "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, SPK) VALUES (77, 5001, 120);"
                    "INSERT INTO fiscal_lfrelestqvda_os (NR_OS, IDPROD, SPK, SIT_REG) VALUES (913, 77, 120, 'E');");
    VerdictUnit u = unit(913, "7", "11");
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(u.decision, VerdictUnit::Decision::Approve);   // the stock state lasts for its own unit only
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK", "StDEV"}, "NR_OS = 913"), (QStringList{"442", "0"}));
    EXPECT_EQ(row("fiscal_lfrelestqvda_os", {"SPK"}, "NR_OS = 913"), QStringList{"442"});
    EXPECT_EQ(row("FISCAL_LFRELESTQVDA", {"SPK"}, "IDPROD = 77"), QStringList{"125"});
    EXPECT_EQ(row("FLUXO_TRABALHO", {"PKE", "COMENTARIO"}, "NR_CTRL = 913"), (QStringList{"209", "AG.EMISSÃO DE RME P/ESTOQUE"}));
    EXPECT_EQ(rows("OS_DISPONIVEL"), 0);
    // Price-table billing: ICMS on the sale value, the others on the billing value.
    EXPECT_EQ(row("FATLOG_ARQRELFAT", {"CCSP", "cMO", "CFMO", "CUS", "DT_EM", "HR_EM", "SPK", "SIT_REG", "vDESCONTO", "pIPI"}, "1"),
              (QStringList{"11", "1", "1", "1", isoToday(), "09:30:00", "714", "E", "NULL", "0.0000"}));
    // The billing value of 100 splits into 40 of sale and 60 of service. ICMS is 18 % of the 40,
    // which gives 7.2; the other taxes are taken on the full 100, so ISS at 5 % is 5 and not the 3
    // that the service part alone would give.
    EXPECT_DOUBLE_EQ(num("SELECT vFat FROM FATLOG_ARQRELFAT"), 100);
    EXPECT_DOUBLE_EQ(num("SELECT vRECEITA FROM FATLOG_ARQRELFAT"), 100);
    EXPECT_DOUBLE_EQ(num("SELECT vVDA FROM FATLOG_ARQRELFAT"), 40);
    EXPECT_DOUBLE_EQ(num("SELECT vSERV FROM FATLOG_ARQRELFAT"), 60);
    EXPECT_DOUBLE_EQ(num("SELECT vICMS FROM FATLOG_ARQRELFAT"), 7.2);
    EXPECT_DOUBLE_EQ(num("SELECT vPis FROM FATLOG_ARQRELFAT"), 1.65);
    EXPECT_DOUBLE_EQ(num("SELECT vCofins FROM FATLOG_ARQRELFAT"), 7.6);
    EXPECT_DOUBLE_EQ(num("SELECT vIRPJ FROM FATLOG_ARQRELFAT"), 4.8);
    EXPECT_DOUBLE_EQ(num("SELECT vCSLL FROM FATLOG_ARQRELFAT"), 2.88);
    EXPECT_DOUBLE_EQ(num("SELECT vISS FROM FATLOG_ARQRELFAT"), 5);
    // The total is ICMS 7.2 + PIS 1.65 + COFINS 7.6 + IRPJ 4.8 + CSLL 2.88 = 24.13. The ISS of 5
    // is not part of it.
    EXPECT_DOUBLE_EQ(num("SELECT vTributos FROM FATLOG_ARQRELFAT"), 24.13);
    // The billing key is read back rather than assumed, and the service row below must carry the
    // same one.
    const QString idfat = one("VANTORIS", "SELECT IDFat FROM FATLOG_ARQRELFAT").toString();
    // Comparing as text keeps a stored zero apart from NULL: vLABO must be 0.000000 while vEMB and
    // vADM must stay NULL. A numeric comparison could blur the two.
    EXPECT_EQ(row("FATLOG_ARQRELFAT_SERV", {"IDFat", "NR_OS", "vLABO", "vCTRQ", "vEMB", "vADM", "vCOMSERV", "vTERZ", "CTRLEPF", "NR_CTRLEPF",
                                             "NR_NFE", "DT_NFE", "vPECAORCA"},
                  "1"),
              (QStringList{idfat, "913", "0.000000", "0.000000", "NULL", "NULL", "0.000000", "0.000000", "NULL", "NULL", "4455", "2024-03-05",
                           "0.000000"}));
    EXPECT_DOUBLE_EQ(num("SELECT vMAOBRA FROM FATLOG_ARQRELFAT_SERV"), 25.5);
    EXPECT_DOUBLE_EQ(num("SELECT vPECA FROM FATLOG_ARQRELFAT_SERV"), 300);
}

TEST_F(VerdictTest, PurchaseOrderBillingTiesTheLineAndSplitsItsValue) {
    addOrder(914);
    // The line already belongs to order 914 at status 739. The later test starts its free lines at
    // 736 with order 0; in both cases a line tied to a unit ends at 737.
    sql("VANTORIS", "INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OCC, cFamProd, NR_OS, vOC, SPK, SIT_REG) VALUES (55, 9009, 3, 914, 1000, 739, 'E');"
                    "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, SIT_REG) VALUES (914, 'E');");
    VerdictUnit u = unit(914, "4", "11");
    u.tfop = 2; u.tplOcc = 2; u.cTfc = 2;
    u.idOcc = 55; u.cFamProd = 3;
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("fin_occ_arqpedido_detalhe", {"NR_OS", "CODPROD", "SPK", "SIT_REG"}, "IDocc = 55"), (QStringList{"914", "5001", "737", "E"}));
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"NR_OCC"}, "NR_OS = 914"), QStringList{"9009"});
    // The line's value of 1000 takes the place of the price table: 300 (30 %) is billed as sale
    // and 700 (70 %) as service, and the two add up to vFat.
    EXPECT_DOUBLE_EQ(num("SELECT vVDA FROM FATLOG_ARQRELFAT"), 300);
    EXPECT_DOUBLE_EQ(num("SELECT vSERV FROM FATLOG_ARQRELFAT"), 700);
    EXPECT_DOUBLE_EQ(num("SELECT vFat FROM FATLOG_ARQRELFAT"), 1000);
    EXPECT_EQ(row("OS_DISPONIVEL", {"OCC", "CS"}, "NR_OS = 914"), (QStringList{"9009", "4"}));

    // The next unit is not billed: its release carries no purchase-order number of the first.
    addOrder(915);
    VerdictUnit next = unit(915, "9", "11");
    ASSERT_TRUE(conclude(next)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("OS_DISPONIVEL", {"OCC"}, "NR_OS = 915"), QStringList{"NULL"});
}

TEST_F(VerdictTest, APurchaseOrderLineTakenMeanwhileRefusesTheUnit) {
    addOrder(916);
    // The line names order 916 itself but already stands at 737, the status a tied line ends at. A
    // matching order number is therefore not enough: the status decides whether the line can still
    // be taken.
    sql("VANTORIS", "INSERT INTO fin_occ_arqpedido_detalhe (IDocc, cFamProd, NR_OS, vOC, SPK, SIT_REG) VALUES (56, 3, 916, 10, 737, 'E');");
    VerdictUnit u = unit(916, "4", "11");
    u.tfop = 2; u.tplOcc = 2; u.idOcc = 56; u.cFamProd = 3;
    EXPECT_FALSE(conclude(u));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains("NÃO ESTÁ MAIS DISPONÍVEL"));
    for (const QString& t : kAll) EXPECT_EQ(rows(t), 0) << t.toStdString();
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 916"), QStringList{"400"});
}

// The approval takes the free purchase-order line its check found inside its own transaction:
// a unit that fails leaves every line free; a line another order took meanwhile gives way to
// the next free one; with none left nothing is written.
TEST_F(VerdictTest, TheApprovalTakesItsPurchaseOrderLineWithItsRowsOrNotAtAll) {
    sqlMain("INSERT INTO adm_contrato (NR_CTRATO, CCSP, CRS, CMZ, SIT_REG) VALUES (40000, 17, 2001, 2001, 'E');"
            "INSERT INTO FIN_OCC (NR_OCC, OCC, NR_CTRATO, SPK, SIT_REG) VALUES (500, 'PO-500', 40000, 730, 'E');"
            "INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OCC, cFamProd, NR_OS, vOC, SPK, SIT_REG) VALUES"
            " (60, 500, 3, 0, 1000, 736, 'E'), (61, 500, 3, 0, 999999999999.0003, 736, 'E');"
            "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, SIT_REG) VALUES (930, 'E'), (931, 'E');");
    auto approval = [this](int os) {
        VerdictUnit u = unit(os, "1", "11");
        u.tfop = 2; u.tplOcc = 2; u.cTfc = 2;
        u.idOcc = 60; u.cFamProd = 3;
        u.occCustomer = 2001;
        return u;
    };
    auto lines = [this] {
        return one("VANTORIS", "SELECT GROUP_CONCAT(IDocc, ':', NR_OS, '/', SPK ORDER BY IDocc) FROM fin_occ_arqpedido_detalhe").toString();
    };
    addOrder(930);
    addOrder(931);

    // The trigger makes the insert of the audit detail fail inside the database, so the error
    // arrives as db::SqlError and not as a refusal. It has to be dropped before the next attempt,
    // which would otherwise fail in the same way.
    sqlMain("CREATE TRIGGER falha_auditoria BEFORE INSERT ON MORVAN_ARQUIVO_VELDO_DETALHE FOR EACH ROW "
            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha provocada';");
    VerdictUnit failing = approval(930);
    EXPECT_THROW(conclude(failing), db::SqlError);
    // The rollback comes before any reading, so lines() and the counts show only what outlived the
    // failed unit. Both lines must be back at order 0 and status 736.
    db::rollbackAll();
    db::FECHAR_CONEXAO();
    EXPECT_EQ(lines(), "60:0/736,61:0/736");
    for (const QString& t : kAll) EXPECT_EQ(rows(t), 0) << t.toStdString();
    sqlMain("DROP TRIGGER falha_auditoria");

    // Another order took line 60 since the check: the unit takes 61, and bills its value to the last digit.
    sqlMain("UPDATE fin_occ_arqpedido_detalhe SET SPK = 739, NR_OS = 999 WHERE IDocc = 60");
    VerdictUnit u = approval(930);
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(lines(), "60:999/739,61:930/737");
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"NR_OCC"}, "NR_OS = 930"), QStringList{"500"});
    // Read as text because num returns a double. Near 10^12 doubles lie about 0.00012 apart, so
    // 999999999999.0003 would become roughly 999999999999.000244; the expected .000300 proves that
    // the amount stayed decimal all the way.
    EXPECT_EQ(row("FATLOG_ARQRELFAT", {"vFat"}, "1"), QStringList{"999999999999.000300"});

    // No free line is left for the next order: refused, nothing of it written.
    ui->clear();
    VerdictUnit next = approval(931);
    EXPECT_FALSE(conclude(next));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("A ORDEM DE COMPRA DIGITADA ,NÃO ESTA CADASTRADA"))) << ui->last().text.toStdString();
    EXPECT_EQ(lines(), "60:999/739,61:930/737");
    EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO_DETALHE", "NR_OS = 931"), 0);
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 931"), QStringList{"400"});
}

TEST_F(VerdictTest, IbmCustomerIsBilledFromItsPurchaseOrderLineWithoutIss) {
    addOrder(917);
    sql("VANTORIS", "INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OS, vOC, SPK, SIT_REG) VALUES (57, 917, 200, 737, 'E');");
    VerdictUnit u = unit(917, "4", "11");
    u.ibm = true;
    u.cTfc = 1;
    u.tfop = 2; u.tplOcc = 2;   // an IBM customer is never tied here
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    // The whole line value of 200 counts as sale and nothing as service, unlike the 30/70 split of
    // the tied order above. ICMS at 18 % then falls on all of it and gives 36.
    EXPECT_DOUBLE_EQ(num("SELECT vVDA FROM FATLOG_ARQRELFAT"), 200);
    EXPECT_DOUBLE_EQ(num("SELECT vSERV FROM FATLOG_ARQRELFAT"), 0);
    // Only the amount is zero: the rate beside it is still stored as 5, so code that reads the
    // bill must not work the ISS out again from pISS.
    EXPECT_DOUBLE_EQ(num("SELECT vISS FROM FATLOG_ARQRELFAT"), 0);
    EXPECT_DOUBLE_EQ(num("SELECT pISS FROM FATLOG_ARQRELFAT"), 5);
    EXPECT_DOUBLE_EQ(num("SELECT vICMS FROM FATLOG_ARQRELFAT"), 36);
    EXPECT_EQ(row("fin_occ_arqpedido_detalhe", {"SPK"}, "IDocc = 57"), QStringList{"737"});
    EXPECT_EQ(rows("CHKLIST"), 0);   // account 11 has no checklist
}

TEST_F(VerdictTest, RegimeThreeTakesTheIcmsOfTheProductsTaxRule) {
    addOrder(918);
    // The three rates differ so that the result tells which was used. Origin and destination are
    // both SP, and the expected 25 is pICMS_Int; 12 or 7 would mean that the wrong column was
    // read.
    sql("VANTORIS", "INSERT INTO FISCAL_RF (NR_RF, NCM, UF_Orig, UF_Dest, SIT_REG) VALUES (1, 84733049, 'SP', 'SP', 'E');"
                    "INSERT INTO FISCAL_RF_ICMS_alqi (NR_RF, pICMS_ORIG, pICMS_Dest, pICMS_Int) VALUES (1, 12, 7, 25);");
    VerdictUnit u = unit(918, "4", "11");
    u.crt = 3; u.ufOrig = "SP"; u.ufDest = "SP"; u.ncm = "84733049"; u.orig = 6;
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(num("SELECT pICMS FROM FATLOG_ARQRELFAT"), 25);
    EXPECT_DOUBLE_EQ(num("SELECT vICMS FROM FATLOG_ARQRELFAT"), 10);   // 25 % of the sale value 40
}

TEST_F(VerdictTest, OutsourcedReturnClosesTheActiveControlRowAlsoForAStockUnit) {
    struct Case { const char* cs; const char* sitPag; int spk; };
    // The closing status depends on SIT_PAG: 9 gives 953, while 1 and NULL give 952. The text is
    // spliced into the SQL, so "NULL" becomes a real NULL and not a string. The last case is a
    // stock unit of class 7.
    const Case cases[] = {{"1", "9", 953}, {"4", "NULL", 952}, {"7", "1", 952}};
    int os = 920;
    for (const Case& c : cases) {
        addOrder(os, 425);
        // Each order gets two control rows. The first is already closed (SIT_REG F, status 950)
        // and must come through unchanged, which proves that the update picks the active row and
        // not every row of the order. Both %1 take the order; %2 takes the payment state.
        sql("VANTORIS", QStringLiteral("INSERT INTO OS_CTRLEPF (NR_OS, SIT_PAG, SPK, SIT_REG) VALUES (%1, 1, 950, 'F');"
                                       "INSERT INTO OS_CTRLEPF (NR_OS, SIT_PAG, SPK, SIT_REG) VALUES (%1, %2, 951, 'E');")
                            .arg(os).arg(c.sitPag));
        VerdictUnit u = unit(os, c.cs, "11");
        u.pke = 1189; u.spk = 425; u.internalDebit = true;
        ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
        // Selecting by "not 950" finds the second row whatever status it ended at, so a wrong
        // status shows as a mismatch and not as a missing row.
        EXPECT_EQ(row("OS_CTRLEPF", {"SPK", "SIT_REG"}, QStringLiteral("NR_OS = %1 AND SPK <> 950").arg(os)),
                  (QStringList{QString::number(c.spk), "F"}));
        EXPECT_EQ(row("OS_CTRLEPF", {"SPK", "SIT_REG"}, QStringLiteral("NR_OS = %1 AND SPK = 950").arg(os)), (QStringList{"950", "F"}));
        ++os;
    }
    // A rejection leaves the control row open.
    addOrder(930, 402);
    sql("VANTORIS", "INSERT INTO OS_CTRLEPF (NR_OS, SIT_PAG, SPK, SIT_REG) VALUES (930, 9, 951, 'E');");
    VerdictUnit r = unit(930, "1", "11", "REPROVAR");
    r.pke = 1189; r.spk = 402;
    ASSERT_TRUE(conclude(r)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("OS_CTRLEPF", {"SPK", "SIT_REG"}, "NR_OS = 930"), (QStringList{"951", "E"}));
}

TEST_F(VerdictTest, RejectionWritesOnlyItsRowsAndKeepsReasonAndObservation) {
    addOrder(940, 402);
    VerdictUnit u = unit(940, "1", "18", "REPROVAR");
    // A rejection needs a rule for the status it starts from. 402 has one and leads to 218; 405,
    // used among the refusals below, has none.
    u.spk = 402;
    u.codTec = 7;
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("MORVAN_ARQUIVO_VELDO_DETALHE", {"PICQ"}, "NR_OS = 940"), QStringList{"R"});
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"S_PROD", "SIT_OS", "StDEV", "SPK"}, "NR_OS = 940"), (QStringList{"14", "3", "0", "218"}));
    EXPECT_EQ(row("FLUXO_TRABALHO", {"PKE", "COMENTARIO", "SPK"}, "NR_CTRL = 940"),
              (QStringList{"175", "AGUARDA RETRABALHO-REPROVADO VELDO", "218"}));
    EXPECT_EQ(row("OS_VELDO_RP", {"TC", "CODIGO", "DT_CQR", "HR_CQR", "CF_CQR", "CF_TEC", "OBSERVACAO", "SRCTRL", "SIT_REG"}, "NR_OS = 940"),
              (QStringList{"E", "12", isoToday(), "09:30:00", "1", "7", "RISCO NA TAMPA", "12", "E"}));
    // The single row is the one addOrder left: a rejection adds no service detail row, and the
    // technical sheet checked next stays active (E) where an approval sets it to F.
    EXPECT_EQ(rows("OS_ARQUIVO_SERVICO_RELDETALHE", "NR_OS = 940"), 1);
    EXPECT_EQ(row("OS_ARQUIVO_SERVICO_RELFICHATECNICA", {"SIT_REG"}, "NR_OS = 940"), QStringList{"E"});
    EXPECT_EQ(rows("OS_INFOSERVICE") + rows("FATLOG_ARQRELFAT") + rows("OS_DISPONIVEL") + rows("CHKLIST"), 0);
    // The daily counter counts verdicts, not approvals, so a rejection raises it as well.
    EXPECT_EQ(row("ADM_ESTATISTICA_DIA_GERAL", {"QT_VELDO"}, "1"), QStringList{"1"});
}

TEST_F(VerdictTest, RefusedUnitsWriteNothing) {
    // Each case changes an otherwise acceptable unit and names part of the message expected for
    // it. The name is more than a label: the loop below picks its set-up by how the name begins.
    struct Case { const char* name; std::function<void(VerdictUnit&)> change; const char* message; };
    const Case cases[] = {
        {"no reason", [](VerdictUnit& u) { u.decision = VerdictUnit::Decision::Reject; u.reason.reset(); u.obsReprovado = "X"; }, "Motivo da Rejeição do Produto"},
        {"no observation", [](VerdictUnit& u) { u.decision = VerdictUnit::Decision::Reject; u.reason = 3; u.obsReprovado = "  "; }, "Observação da Reprovação"},
        {"rejection from a status without a rule", [](VerdictUnit& u) {
             u.decision = VerdictUnit::Decision::Reject; u.reason = 3; u.obsReprovado = "X"; u.spk = 405; }, "NÃO HÁ REGRA DE STATUS"},
        {"approval of a class without a rule", [](VerdictUnit& u) { u.cs = 3; u.spkNew = 450; }, "NÃO HÁ REGRA DE STATUS"},
        {"no service class", [](VerdictUnit& u) { u.cs.reset(); }, "CLASSE DE SERVIÇO"},
        {"empty order number", [](VerdictUnit& u) { u.os.reset(); }, "NR OS"},
        {"no party under price billing", [](VerdictUnit& u) { u.crs.reset(); }, "CRS"},
        {"status other than shown", [](VerdictUnit& u) { u.spk = 401; }, "A OS 950 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI GRAVADO"},
        {"change count other than read", [](VerdictUnit& u) { u.positionCount = 7; }, "A OS 950 FOI ALTERADA POR OUTRA ESTAÇÃO"},
        {"no change count read", [](VerdictUnit& u) { u.positionCount.reset(); }, "A OS 950 FOI ALTERADA POR OUTRA ESTAÇÃO"},
        {"no position", [](VerdictUnit& u) { u.os = 951; }, "A OS 951 NÃO TEM POSIÇÃO REGISTRADA - NADA FOI GRAVADO"},
        {"observation longer than its column", [](VerdictUnit& u) { u.obsVeldo = QString(32767, QChar(0x20AC)); }, "A OBSERVAÇÃO TEM NO MAXIMO 16383 CARACTERES"},
        {"rejection observation longer than its column", [](VerdictUnit& u) {
             // The limit counts characters, not bytes. The unit keeps its spk while the loop moves
             // the position to 405, yet the message is about length, so the length is checked
             // before the status is compared with the database.
             u.decision = VerdictUnit::Decision::Reject; u.reason = 3; u.obsReprovado = QString(22000, QChar(0x20AC)); }, "A OBSERVAÇÃO DA REPROVAÇÃO TEM NO MAXIMO 16383 CARACTERES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addOrder(950);
        // The case without a status rule sets the unit to 405, so the position must stand at 405
        // too; otherwise the refusal could come from the changed status instead of the missing
        // rule.
        if (QString(c.name).startsWith("rejection")) sql("VANTORIS", "UPDATE OS_ARQUIVO_POSICAO SET SPK = 405 WHERE NR_OS = 950");
        sql("PELUMA", QString(c.name).startsWith("approval of a class") ? "UPDATE PELUMA_GERAL SET RME = 'S'" : "UPDATE PELUMA_GERAL SET RME = 'S'");
        VerdictUnit u = unit(950, "1", "11");
        c.change(u);
        ui->clear();
        EXPECT_FALSE(conclude(u));
        // Exactly one message means that the first reason ends the attempt. The ui is shared by
        // all cases, hence the clear() before each call.
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_TRUE(ui->last().text.contains(QString::fromUtf8(c.message))) << ui->last().text.toStdString();
        for (const QString& t : kAll) EXPECT_EQ(rows(t), 0) << t.toStdString();
        EXPECT_EQ(row("FLUXO_TRABALHO", {"PKE"}, "NR_CTRL = 950"), QStringList{"1186"});
        // All cases reuse order 950, so the rows addOrder made are removed here; the next round
        // then seeds it afresh at its starting status.
        sql("VANTORIS", "DELETE FROM OS_ARQUIVO_POSICAO; DELETE FROM FLUXO_TRABALHO; DELETE FROM OS_ARQUIVO_SERVICO_RELFICHATECNICA;"
                        "DELETE FROM OS_ARQUIVO_SERVICO_RELDETALHE;");
    }
}

// The unit is taken from its labels through its table: the texts the table shows read back as
// the same values, and a label that does not read as its kind refuses the unit, naming the
// value, before any of it is written.
TEST_F(VerdictTest, TheUnitReadsBackFromItsLabelsAndALabelThatDoesNotReadRefusesIt) {
    // The fields set here add flags, a key and an amount to the plain unit, so that the round trip
    // covers more than numbers and dates.
    VerdictUnit shown = unit(950, "1", "11");
    shown.ibm = true;
    shown.internalDebit = true;
    shown.idOcc = 55;
    shown.vPeca = Money::parse(QStringLiteral("1.234,5"));
    QHash<QString, QString> labels;
    // The names come from verdictLabels() itself, so a label added to that table joins the round
    // trip without a change here.
    for (const auto& row : verdictLabels()) labels.insert(QString::fromLatin1(row.name), shownOf(shown, QString::fromLatin1(row.name)));
    EXPECT_EQ(labels.value("LBLDTNFENTRADA"), "05/03/2024");
    EXPECT_EQ(labels.value("LBLvPECA"), "1.234,5000");
    const step::Result<VerdictUnit> back = takeUnit([&](const QString& name) { return labels.value(name); });
    ASSERT_TRUE(back.ok()) << back.refusal().text.toStdString();
    EXPECT_EQ(back->os, 950);
    EXPECT_EQ(back->cs, 1);
    EXPECT_EQ(back->ccsp, 11);
    EXPECT_EQ(back->dtNfEntrada, QDate(2024, 3, 5));
    EXPECT_TRUE(back->ibm);
    EXPECT_TRUE(back->internalDebit);
    EXPECT_EQ(back->idOcc, 55);
    // The label shows 1.234,5000, and it must read back equal to 1234,5: neither the thousands
    // point nor the trailing zeros may alter the amount.
    EXPECT_EQ(back->vPeca, Money::parse(QStringLiteral("1234,5")));
    EXPECT_EQ(back->sitItem, "OK");
    EXPECT_FALSE(back->spkNew);

    struct Case { const char* label; const char* text; const char* message; };
    const Case cases[] = {
        {"LBLCS", "X", "VALOR INVÁLIDO PARA CLASSE DE SERVIÇO (CS): \"X\""},
        {"LBLDTNFENTRADA", "31/02/2024", "DATA INVÁLIDA PARA DATA DA NOTA DE ENTRADA: \"31/02/2024\""},
        {"LBLCRS", "ABC", "VALOR INVÁLIDO PARA CRS: \"ABC\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QHash<QString, QString> wrong = labels;
        // Works on a copy, so only one label is wrong at a time. 31/02/2024 has the right form but
        // is no calendar day, and must be refused as a date rather than shifted into March.
        wrong.insert(c.label, c.text);
        const step::Result<VerdictUnit> taken = takeUnit([&](const QString& name) { return wrong.value(name); });
        ASSERT_TRUE(taken.refused());
        EXPECT_TRUE(taken.refusal().text.startsWith(QString::fromUtf8(c.message))) << taken.refusal().text.toStdString();
        EXPECT_TRUE(taken.refusal().text.endsWith("A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    }
}

TEST_F(VerdictTest, AFailingWriterLeavesNoRowOfTheUnit) {
    addOrder(960);
    sql("VANTORIS", "DROP TABLE OS_DISPONIVEL");   // the release, the last write of this unit, fails
    VerdictUnit u = unit(960, "1", "11");
    EXPECT_ANY_THROW(conclude(u));
    db::rollbackAll();
    // The dropped table is left out because counting its rows would itself fail. The checks after
    // the loop cover the seeded rows, which must hold their starting values, such as position
    // status 400.
    for (const QString& t : kAll)
        if (t != "OS_DISPONIVEL") EXPECT_EQ(rows(t), 0) << t.toStdString();
    EXPECT_EQ(rows("OS_ARQUIVO_SERVICO_RELDETALHE", "NR_OS = 960"), 1);
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK", "S_PROD"}, "NR_OS = 960"), (QStringList{"400", "5"}));
    EXPECT_EQ(row("FLUXO_TRABALHO", {"PKE"}, "NR_CTRL = 960"), QStringList{"1186"});
    EXPECT_EQ(row("OS_ARQUIVO_SERVICO_RELFICHATECNICA", {"SIT_REG"}, "NR_OS = 960"), QStringList{"E"});
}

// Guards the nested case: conclude returns false without throwing, so a caller that ignored the
// result could go on to commit the unit's first writes. The outer transaction must refuse that
// commit.
TEST_F(VerdictTest, AUnitRefusedInsideAnOuterStepLeavesNothingForTheOuterCommit) {
    addOrder(965);
    // Account 18 together with the IBM flag brings the unit as far as the checklist; the IBM unit
    // above used account 11, which has none.
    VerdictUnit u = unit(965, "10", "18");
    u.ibm = true;
    u.ibm52s = "52SCURTA";   // refused at the checklist, after the unit's first writes
    {
        db::Transaction outer("VANTORIS");
        EXPECT_FALSE(conclude(u));
        EXPECT_TRUE(ui->last().text.contains("NÃO FOI GRAVADA")) << ui->last().text.toStdString();
        // The commit has to throw, and outer must then leave its scope before the counts below are
        // read, so they show the state after the whole step was undone.
        EXPECT_THROW(outer.commit(), db::SqlError);
    }
    for (const QString& t : kAll) EXPECT_EQ(rows(t), 0) << t.toStdString();
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK", "S_PROD"}, "NR_OS = 965"), (QStringList{"400", "5"}));
    EXPECT_EQ(rows("OS_ARQUIVO_SERVICO_RELDETALHE", "NR_OS = 965"), 1);
}

TEST_F(VerdictTest, CountersAddUpPerDayAndInspector) {
    for (int os : {970, 971, 972}) addOrder(os);
    VerdictUnit a = unit(970, "1", "11"), b = unit(971, "1", "11"), c = unit(972, "1", "11");
    b.cus = 2;
    ASSERT_TRUE(conclude(a)) << ui->texts().join("\n").toStdString();
    ASSERT_TRUE(conclude(b)) << ui->texts().join("\n").toStdString();
    const QDate tomorrow = today().addDays(1);
    ui->setNow(QDateTime(tomorrow, QTime(8, 0)));
    ASSERT_TRUE(conclude(c)) << ui->texts().join("\n").toStdString();
    // Two units fall on today and one on tomorrow, so the general counter holds 2 and 1. Inspector
    // 1 judged units on both days but shows only 1 for today, which proves that the key is day
    // plus inspector.
    EXPECT_EQ(row("ADM_ESTATISTICA_DIA_GERAL", {"QT_VELDO"}, ("DIA = '" + isoToday() + "'")), QStringList{"2"});
    EXPECT_EQ(row("ADM_ESTATISTICA_DIA_GERAL", {"QT_VELDO"}, "DIA = '" + tomorrow.toString(Qt::ISODate) + "'"), QStringList{"1"});
    EXPECT_EQ(row("ADM_ESTATISTICA_DIA_FUNCIONARIO", {"QT_VELDO"}, ("DIA = '" + isoToday() + "' AND CF = 1")), QStringList{"1"});
    EXPECT_EQ(row("ADM_ESTATISTICA_DIA_FUNCIONARIO", {"QT_VELDO"}, ("DIA = '" + isoToday() + "' AND CF = 2")), QStringList{"1"});
}

TEST_F(VerdictTest, ReleaseIsWrittenOncePerOrder) {
    addOrder(980);
    // The order starts with an active release (E) and a closed one (F). Concluding must add no
    // second active row and must not overwrite the first: its PKE stays 1188, although this unit
    // would have written another row in the first test's manner.
    sql("VANTORIS", "INSERT INTO OS_DISPONIVEL (NR_OS, PKE, SIT_REG) VALUES (980, 1188, 'E');"
                    "INSERT INTO OS_DISPONIVEL (NR_OS, PKE, SIT_REG) VALUES (980, 1186, 'F');");
    VerdictUnit u = unit(980, "1", "15");
    u.internalDebit = true;
    u.packing = packingOf("URGENTE"); u.dm = "R"; u.sitItem = "DIVERGENTE"; u.stDev = 7;
    ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(rows("OS_DISPONIVEL", "NR_OS = 980 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(row("OS_DISPONIVEL", {"PKE"}, "NR_OS = 980 AND SIT_REG = 'E'"), QStringList{"1188"});

    // With no active row the release is written, with the packaging and DM rules.
    sql("VANTORIS", "UPDATE OS_DISPONIVEL SET SIT_REG = 'F'");
    addOrder(981);
    VerdictUnit v = unit(981, "1", "15");
    v.internalDebit = true;
    v.packing = packingOf("DISPENSAR"); v.dm = "R"; v.sitItem = "DIVERGENTE"; v.stDev = 7; v.dtNfEntrada.reset(); v.nfEntrada.reset();
    ASSERT_TRUE(conclude(v)) << ui->texts().join("\n").toStdString();
    // The plain unit of the first test has N, N, NULL and E in the first four of these columns.
    // Here OS_AS carries the order's own number, and the missing entry invoice leaves its number
    // and date NULL.
    EXPECT_EQ(row("OS_DISPONIVEL", {"PE", "SE", "OS_AS", "SIT_FAT", "PPS", "NR_NFE", "DT_NFE"}, "NR_OS = 981"),
              (QStringList{"S", "U", "981", "R", "S", "NULL", "NULL"}));
}

TEST_F(VerdictTest, BatchUnitsEachGetTheirOwnRecord) {
    for (int os : {990, 991, 992}) addOrder(os);
    int n = 0;
    for (int os : {990, 991, 992}) {
        VerdictUnit u = unit(os, "1", "11");
        u.pke = 1187;
        u.batchCount = ++n;
        ASSERT_TRUE(conclude(u)) << ui->texts().join("\n").toStdString();
    }
    EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO", "TIPO_ICQ = 'LOTE' AND QTDE = 1"), 3);
    // ITEM stays 1 even for the unit with batchCount 3: each unit of a batch gets a header of its
    // own with quantity 1, and does not become a further line of a shared one.
    EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO_DETALHE", "ITEM = 1"), 3);
    // Three distinct record numbers show that no two units share a header, which the row counts
    // above would not reveal.
    EXPECT_EQ(one("VANTORIS", "SELECT COUNT(DISTINCT NR_ICQ) FROM MORVAN_ARQUIVO_VELDO_DETALHE").toInt(), 3);
}
