// The counts the help's statistics read (active steps per status, active and revised forms per
// module), kept by the registers' triggers: after every kind of write they are what counting
// the registers themselves gives, and a write rolled back leaves them as they were.
#include "db/Sql.h"
#include "tests/support/DbTest.h"

using namespace testing_support;

namespace {

const QString DOC = QStringLiteral("VANTORIS_DOC");

// A count as kept and as the register gives it (only the groups that hold a row), each a list.
struct Count {
    const char* kept;
    const char* counted;
};
const Count kSteps{"SELECT CONCAT(IF(SEM_IDPKE = 1, 'null', IDPKE), '=', QTDE) AS L, SEM_IDPKE AS K1, IDPKE AS K2"
                   " FROM vantoris_doc_pke_processo_contagem WHERE QTDE <> 0",
                   "SELECT CONCAT(IFNULL(IDPKE, 'null'), '=', COUNT(*)) AS L, IDPKE IS NULL AS K1, IDPKE AS K2"
                   " FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E' GROUP BY IDPKE"};
const Count kForms{"SELECT CONCAT(CMS, '=', QTDE, '/', REVISADOS) AS L, CMS AS K1, 0 AS K2 FROM vantoris18_formulario_contagem"
                   " WHERE QTDE <> 0 OR REVISADOS <> 0",
                   "SELECT CONCAT(CMS, '=', COUNT(*), '/', IFNULL(SUM(REV19 LIKE BINARY 'OK'), 0)) AS L, CMS AS K1, 0 AS K2"
                   " FROM VANTORIS18_FORMULARIO WHERE SIT_REG = 'E' AND CMS IS NOT NULL GROUP BY CMS"};

class RegisterCountsTest : public DbTest {
protected:
    RegisterCountsTest() { m_setKind = DbSet::Kind::Demo; }
    QString listOf(const char* rows) {
        return one(DOC, QStringLiteral("SELECT IFNULL(GROUP_CONCAT(L ORDER BY K1, K2), '') FROM (%1) G").arg(QLatin1String(rows))).toString();
    }
    QString kept(const Count& c) { return listOf(c.kept); }
    QString counted(const Count& c) { return listOf(c.counted); }
};

TEST_F(RegisterCountsTest, EveryWriteKeepsTheCountsOfTheRegisters) {
    // The demo's rows were counted as they were loaded.
    ASSERT_FALSE(counted(kSteps).isEmpty());
    EXPECT_EQ(kept(kSteps), counted(kSteps));
    EXPECT_EQ(kept(kForms), counted(kForms));
    const char* writes[] = {
        // Steps: new ones with a status, without one, inactive; a change of status, of state,
        // of another column only; to and from no status; deleted, active and not.
        "INSERT INTO vantoris_doc_pke_processo (PKE, SEL, IDPKE, SIT_REG) VALUES (990001, 'A', 7, 'E'), (990002, 'B', NULL, 'E'),"
        " (990003, 'C', 7, 'X'), (990004, 'D', 12, 'E')",
        "UPDATE vantoris_doc_pke_processo SET IDPKE = 3 WHERE PKE = 990001",
        "UPDATE vantoris_doc_pke_processo SET SIT_REG = 'E' WHERE PKE = 990003",
        "UPDATE vantoris_doc_pke_processo SET SIT_REG = 'X' WHERE PKE = 990004",
        "UPDATE vantoris_doc_pke_processo SET SEL = 'OUTRO' WHERE PKE IN (990001, 990002)",
        "UPDATE vantoris_doc_pke_processo SET IDPKE = NULL WHERE PKE = 990001",
        "UPDATE vantoris_doc_pke_processo SET IDPKE = 5 WHERE PKE = 990002",
        "UPDATE vantoris_doc_pke_processo SET IDPKE = IDPKE",
        "DELETE FROM vantoris_doc_pke_processo WHERE PKE IN (990002, 990004)",
        "UPDATE vantoris_doc_pke_processo SET SIT_REG = 'X' WHERE IDPKE = 11",
        // Forms: revised or not ("ok" and "OK " are not), without a module, inactive; a change of
        // revision, of module, of state, of the name only; deleted.
        "INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, REV19, SIT_REG) VALUES (990001, 'F1', 3, 'OK', 'E'),"
        " (990002, 'F2', 3, 'ok', 'E'), (990003, 'F3', 3, 'OK ', 'E'), (990004, 'F4', NULL, 'OK', 'E'), (990005, 'F5', 4, 'OK', 'X'),"
        " (990006, 'F6', 40, NULL, 'E')",
        "UPDATE VANTORIS18_FORMULARIO SET REV19 = 'OK' WHERE CFS = 990002",
        "UPDATE VANTORIS18_FORMULARIO SET REV19 = NULL WHERE CFS = 990001",
        "UPDATE VANTORIS18_FORMULARIO SET CMS = 5 WHERE CFS IN (990002, 990006)",
        "UPDATE VANTORIS18_FORMULARIO SET CMS = 6 WHERE CFS = 990004",
        "UPDATE VANTORIS18_FORMULARIO SET SIT_REG = 'E' WHERE CFS = 990005",
        "UPDATE VANTORIS18_FORMULARIO SET FORMULARIO = CONCAT(FORMULARIO, '-2')",
        "UPDATE VANTORIS18_FORMULARIO SET CMS = NULL WHERE CFS = 990005",
        "DELETE FROM VANTORIS18_FORMULARIO WHERE CFS IN (990002, 990003)",
        "UPDATE VANTORIS18_FORMULARIO SET SIT_REG = 'X' WHERE CMS = 1",
    };
    for (const char* w : writes) {
        sql(DOC, QString::fromLatin1(w));
        EXPECT_EQ(kept(kSteps), counted(kSteps)) << w;
        EXPECT_EQ(kept(kForms), counted(kForms)) << w;
    }
}

TEST_F(RegisterCountsTest, AWriteRolledBackLeavesTheCounts) {
    const QString steps = kept(kSteps), forms = kept(kForms);
    {
        db::Transaction tx(DOC);
        db::Execute(QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, IDPKE, SIT_REG) VALUES (990011, 'A', 2, 'E')"));
        db::Execute(QStringLiteral("UPDATE VANTORIS18_FORMULARIO SET SIT_REG = 'X'"));
        db::rollbackAll();
    }
    EXPECT_EQ(kept(kSteps), steps);
    EXPECT_EQ(kept(kForms), forms);
    EXPECT_EQ(kept(kSteps), counted(kSteps));
    EXPECT_EQ(kept(kForms), counted(kForms));
}

} // namespace
