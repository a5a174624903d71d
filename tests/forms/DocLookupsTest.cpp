/*
 * Runs the documentation lookups and list loaders against a small set of seeded rows and compares
 * what they return, show and report. The fixture writes the rows before each test, and the
 * expected values below all follow from them. Text lookups keep a missing row apart from a null
 * text, code lookups give 0 when nothing active matches, and the untyped ones give an invalid
 * QVariant. The loaders fill a list control, and some also raise a message when the result is
 * empty, which the tests read back from the recorded messages.
 */
#include "forms/DocLookups.h"
#include "common/Lookups.h"
#include "db/Connection.h"
#include "platform/Controls.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

using namespace testing_support;

namespace {

const QString kDoc = QStringLiteral("VANTORIS_DOC");
// The notice is compared character for character, including the blank before the comma.
const QString kNenhum = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

// Reads the entries in display order, so one comparison checks the content, the order and the
// number of entries.
QStringList items(const ui::ComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.ListCount(); ++i) l << c.List(i);
    return l;
}

class DocLookupsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // SIT_REG 'E' marks an active row and 'X' an inactive one. Several rows are there to be
        // left out: step 103 has no text, 104 is inactive, 105 belongs to procedure 11, and step
        // 101 is linked to a report 99 that is not seeded.
        sql(kDoc, QStringLiteral(
            "INSERT INTO VANTORIS18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES (15, 'VIZOR', 'E'), (7, 'MORVAN', 'X'), (9, 'ZETA', 'E'), (3, NULL, 'E');"
            "INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, SIT_REG) VALUES (152, 'MORVAN_FRMVELDO', 'X');"
            "INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES"
            " (10, 'INSPEÇÃO DA O.S.', 152, 15, 'E'), (11, NULL, 153, 15, 'E'), (12, 'ANTIGO', 154, 15, 'X'), (13, 'NOUTRO MODULO', 155, 7, 'E');"
            "INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, CMER, SIT_REG) VALUES"
            " (101, 'CONFERIR UNIDADE', 10, 'ABERTURA', 'E'), (102, 'APROVAR UNIDADE', 10, 'RMR', 'E'), (103, NULL, 10, 'ABERTURA', 'E'),"
            " (104, 'BLOQUEADO', 10, 'ABERTURA', 'X'), (105, 'OUTRO PROCEDIMENTO', 11, 'ABERTURA', 'E'), (106, 'ESTORNAR', 10, 'ABERTURA', 'E');"
            "INSERT INTO vantoris_doc_pke_processo_status (IDPKE, STATUS_PROCESSO, SIT_REG) VALUES (1, 'PUBLICADO', 'E'), (2, 'EM REVISÃO', 'E'), (3, 'VELHO', 'X');"
            "INSERT INTO vantoris_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (1, 'QUALIDADE', 'E'), (2, 'O''BRIEN', 'E');"
            "INSERT INTO vantoris_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) VALUES (5, 1, 'INSPEÇÃO', 'E');"
            "INSERT INTO vantoris_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (1, 'ZZ FINAL', 'E'), (2, 'AA INICIAL', 'E');"
            "INSERT INTO vantoris_doc_relatorio_pke (PKE, cREL, SIT_REG) VALUES (101, 1, 'E'), (101, 2, 'E'), (101, 99, 'E'), (101, 1, 'X'), (102, 2, 'E');"));
    }
};

TEST_F(DocLookupsTest, TextLookupsGiveFoundMissingAndNullResults) {
    struct Case { const char* what; std::function<QString()> call; QString expected; };
    // Steps have their own answer for a missing or inactive row, "SEM PKE", while procedures
    // answer kNaoObtido. Procedure 13 is active for form 155 but lies in module 7, so asking for
    // it in module 15 finds nothing. The calls are stored as functions so that they run in the
    // loop, where a mismatch is reported with its case name.
    const Case cases[] = {
        {"step found", [] { return OBTER_SEL_PROCESSO(101); }, QStringLiteral("CONFERIR UNIDADE")},
        {"step inactive", [] { return OBTER_SEL_PROCESSO(104); }, QStringLiteral("SEM PKE")},
        {"step missing", [] { return OBTER_SEL_PROCESSO(999); }, QStringLiteral("SEM PKE")},
        {"step null text", [] { return OBTER_SEL_PROCESSO(103); }, kCampoNulo},
        {"procedure by form", [] { return OBTER_NOME_PROCEDIMENTO(152); }, QStringLiteral("INSPEÇÃO DA O.S.")},
        {"procedure by form null", [] { return OBTER_NOME_PROCEDIMENTO(153); }, kCampoNulo},
        {"procedure by form inactive", [] { return OBTER_NOME_PROCEDIMENTO(154); }, kNaoObtido},
        {"procedure in module", [] { return OBTER_NOME_PROCEDIMENTO_MODULO(152, 15); }, QStringLiteral("INSPEÇÃO DA O.S.")},
        {"procedure under another module", [] { return OBTER_NOME_PROCEDIMENTO_MODULO(155, 15); }, kNaoObtido},
        {"procedure by code", [] { return OBTER_NOME_PROCEDIMENTO_PRC(10); }, QStringLiteral("INSPEÇÃO DA O.S.")},
        {"procedure by code missing", [] { return OBTER_NOME_PROCEDIMENTO_PRC(77); }, kNaoObtido},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(DocLookupsTest, CodeLookupsReadActiveRowsOnly) {
    struct Case { const char* what; std::function<qint64()> call; qint64 expected; };
    // An inactive row counts as absent: 'BLOQUEADO' is step 104 and 'VELHO' is status 3, yet both
    // give 0.
    const Case cases[] = {
        {"step", [] { return OBTER_PKE(QStringLiteral("APROVAR UNIDADE")); }, 102},
        {"inactive step", [] { return OBTER_PKE(QStringLiteral("BLOQUEADO")); }, 0},
        {"unknown step", [] { return OBTER_PKE(QStringLiteral("' OR '1'='1")); }, 0},
        {"status", [] { return OBTER_IDPKE_STATUS(QStringLiteral("EM REVISÃO")); }, 2},
        {"inactive status", [] { return OBTER_IDPKE_STATUS(QStringLiteral("VELHO")); }, 0},
        {"procedure", [] { return OBTER_PRC(QStringLiteral("INSPEÇÃO DA O.S.")); }, 10},
        {"inactive procedure", [] { return OBTER_PRC(QStringLiteral("ANTIGO")); }, 0},
        {"topic", [] { return OBTER_TOPICO(QStringLiteral("INSPEÇÃO")); }, 5},
        {"subject with a quote", [] { return OBTER_ASSUNTO(QStringLiteral("O'BRIEN")); }, 2},
        {"report", [] { return OBTER_CREL(QStringLiteral("AA INICIAL")); }, 2},
        {"missing report", [] { return OBTER_CREL(QStringLiteral("NENHUM")); }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
}

TEST_F(DocLookupsTest, UntypedLookupsGiveEmptyWhenMissingAndReadInactiveRows) {
    const QVariant vizor = OBTER_CMS_MODULO(QStringLiteral("VIZOR"));
    EXPECT_EQ(vizor.toInt(), 15);
    EXPECT_EQ(OBTER_CMS_MODULO(QStringLiteral("MORVAN")).toInt(), 7);   // inactive, still found
    const QVariant none = OBTER_CMS_MODULO(QStringLiteral("NADA"));
    // The validity has to be checked before converting, because toInt() on an invalid QVariant
    // also gives 0.
    EXPECT_FALSE(none.isValid());                                      // empty, not 0
    // Form 152 is seeded as inactive, so this lookup ignores SIT_REG as the module one does.
    EXPECT_EQ(OBTER_CFS_FORMULARIO(QStringLiteral("MORVAN_FRMVELDO")).toInt(), 152);
    EXPECT_FALSE(OBTER_CFS_FORMULARIO(QStringLiteral("NADA")).isValid());
}

TEST_F(DocLookupsTest, GenericDocTextLookupTakesOnlyKnownNames) {
    ui::Label key(QStringLiteral("LBLCMS"), nullptr, QStringLiteral("15"));
    EXPECT_EQ(OBTER_CAMPO_TEXTO_DOC(&key, QStringLiteral("VANTORIS18_MODULO"), QStringLiteral("CMS"), QStringLiteral("NOME_MODULO")), QStringLiteral("VIZOR"));
    key.setCaption(QStringLiteral("7"));   // inactive rows are read too
    // The lower-case names are accepted as well, so the check against the known names does not
    // depend on case.
    EXPECT_EQ(OBTER_CAMPO_TEXTO_DOC(&key, QStringLiteral("vantoris18_modulo"), QStringLiteral("cms"), QStringLiteral("nome_modulo")), QStringLiteral("MORVAN"));
    key.setCaption(QStringLiteral("3"));
    EXPECT_EQ(OBTER_CAMPO_TEXTO_DOC(&key, QStringLiteral("VANTORIS18_MODULO"), QStringLiteral("CMS"), QStringLiteral("NOME_MODULO")), kCampoNulo);
    // None of these texts is a key as a whole. "15 OR 1=1" begins with the existing key 15 and
    // must still not be read as 15.
    for (const char* text : {"44", "", "15 OR 1=1", "abc"}) {
        key.setCaption(QString::fromLatin1(text));
        EXPECT_EQ(OBTER_CAMPO_TEXTO_DOC(&key, QStringLiteral("VANTORIS18_MODULO"), QStringLiteral("CMS"), QStringLiteral("NOME_MODULO")), kNaoObtido) << text;
    }
    // The key points to an existing row again, so the exceptions below come from the names and not
    // from the key.
    key.setCaption(QStringLiteral("15"));
    EXPECT_THROW(OBTER_CAMPO_TEXTO_DOC(&key, QStringLiteral("VANTORIS18_MODULO; DROP TABLE x"), QStringLiteral("CMS"), QStringLiteral("NOME_MODULO")),
                 ui::RuntimeError);
    EXPECT_THROW(OBTER_CAMPO_TEXTO_DOC(&key, QStringLiteral("VANTORIS18_MODULO"), QStringLiteral("CMS"), QStringLiteral("(SELECT 1)")), ui::RuntimeError);
    // VANTORIS_ERRO is a table of this same database, as the error reporter's tests show, but
    // being there is not enough to be accepted.
    EXPECT_THROW(OBTER_CAMPO_TEXTO_DOC(&key, QStringLiteral("VANTORIS_ERRO"), QStringLiteral("NR_ERRO"), QStringLiteral("COD_ERRO")), ui::RuntimeError);
}

TEST_F(DocLookupsTest, StepListsAreSortedByTextAndFilteredByContext) {
    ui::ComboBox cmb(QStringLiteral("CMBSEL"), nullptr);
    ui::Label prc(QStringLiteral("LBLPRC"), nullptr, QStringLiteral("10"));
    ui::Label entr(QStringLiteral("LBLENTRFORM"), nullptr, QStringLiteral("ABERTURA"));
    // A leftover entry: it must be gone after the load, which shows that the loader clears the
    // list first.
    cmb.AddItem(QStringLiteral("VELHO"));
    // Procedure 10 has five steps. The null text of 103 and the inactive 104 drop out, and 102,
    // 101 and 106 remain in the order of their texts, not of their codes.
    CARREGAR_COMBO_DOC_FILTRO(&cmb, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), &prc);
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("APROVAR UNIDADE"), QStringLiteral("CONFERIR UNIDADE"), QStringLiteral("ESTORNAR")}));
    EXPECT_EQ(cmb.currentIndex(), -1);   // nothing preselected
    // The second condition, CMER equal to the caption "ABERTURA", removes step 102, whose CMER is
    // 'RMR'.
    CARREGAR_COMBO_CMER(&cmb, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), &entr, QStringLiteral("PRC"), &prc);
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("CONFERIR UNIDADE"), QStringLiteral("ESTORNAR")}));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_FALSE(db::hasCurrentConnection());

    entr.setCaption(QStringLiteral("NINGUEM"));
    CARREGAR_COMBO_CMER(&cmb, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), &entr, QStringLiteral("PRC"), &prc);
    // An empty result still clears the two entries of the previous load, so the user is not left
    // with steps from another context.
    EXPECT_EQ(cmb.ListCount(), 0);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, kNenhum);
    EXPECT_EQ(ui->last().title, ui::kAppTitle);
    EXPECT_EQ(ui->last().style, ui::vbOKOnly);

    prc.setCaption(QString());   // an empty key finds nothing
    CARREGAR_COMBO_DOC_FILTRO(&cmb, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), &prc);
    EXPECT_EQ(cmb.ListCount(), 0);
    // The count includes the message of the load before, so this empty result added exactly one.
    EXPECT_EQ(ui->messages.size(), 2);
    // SIT_REG is a real column of the table but is not accepted as a filter.
    EXPECT_THROW(CARREGAR_COMBO_DOC_FILTRO(&cmb, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("SIT_REG"), &prc),
                 ui::RuntimeError);
}

TEST_F(DocLookupsTest, PlainLoadersOrderSkipNullsAndReportEmptyResults) {
    ui::ComboBox cmb(QStringLiteral("CMBMODULO"), nullptr);
    ui::ListBox lst(QStringLiteral("LSTSTATUS"), nullptr);
    CARREGAR_COMBO_MODULO(&cmb);   // by code; the null name adds nothing
    // By code ZETA (9) comes before VIZOR (15); sorted by name they would be the other way round.
    // MORVAN is missing because it is inactive.
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("ZETA"), QStringLiteral("VIZOR")}));
    CARREGAR_COMBO_MODULO(&cmb);   // cleared first, not doubled
    EXPECT_EQ(cmb.ListCount(), 2);
    CARREGAR_COMBO_STATUS_PROCESSO(&lst);
    ASSERT_EQ(lst.ListCount(), 2);
    // Statuses are sorted by text, so code 2 comes before code 1.
    EXPECT_EQ(lst.List(0), QStringLiteral("EM REVISÃO"));
    EXPECT_EQ(lst.List(1), QStringLiteral("PUBLICADO"));
    CARREGAR_COMBO_DOC(&cmb, QStringLiteral("vantoris_doc_ast"), QStringLiteral("ASSUNTO"));
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("O'BRIEN"), QStringLiteral("QUALIDADE")}));
    EXPECT_TRUE(ui->messages.isEmpty());

    // With every row of the three tables inactive, each loader now meets an empty result.
    sql(kDoc, QStringLiteral("UPDATE vantoris_doc_ast SET SIT_REG = 'X'; UPDATE VANTORIS18_MODULO SET SIT_REG = 'X'; UPDATE vantoris_doc_pke_processo_status SET SIT_REG = 'X';"));
    CARREGAR_COMBO_DOC(&cmb, QStringLiteral("vantoris_doc_ast"), QStringLiteral("ASSUNTO"));   // silent when empty
    EXPECT_EQ(cmb.ListCount(), 0);
    EXPECT_TRUE(ui->messages.isEmpty());
    CARREGAR_COMBO_MODULO(&cmb);
    CARREGAR_COMBO_STATUS_PROCESSO(&lst);
    EXPECT_EQ(lst.ListCount(), 0);
    // One notice comes from the module loader and one from the status loader; the generic loader
    // before them added none.
    EXPECT_EQ(ui->texts(), (QStringList{kNenhum, kNenhum}));
    EXPECT_THROW(CARREGAR_COMBO_DOC(&cmb, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME")), ui::RuntimeError);
}

TEST_F(DocLookupsTest, StepReportsListOneEntryPerActiveReportRow) {
    ui::ComboBox cmb(QStringLiteral("CMBRELATORIO"), nullptr);
    ui::Label pke(QStringLiteral("LBLPKE"), nullptr, QStringLiteral("101"));
    // The order follows the report text, so report 2 precedes report 1. The link of step 102 to
    // report 2 does not add a second 'AA INICIAL', since only the rows of the step in the label
    // are read.
    CARREGAR_COMBO_RELATORIO_PKE(&cmb, &pke);
    // The row whose report does not exist adds nothing; the inactive row is left out.
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("AA INICIAL"), QStringLiteral("ZZ FINAL")}));
    EXPECT_TRUE(ui->messages.isEmpty());
    pke.setCaption(QStringLiteral("555"));
    CARREGAR_COMBO_RELATORIO_PKE(&cmb, &pke);
    // The entries of step 101 are removed even though the new step has none to replace them.
    EXPECT_EQ(cmb.ListCount(), 0);
    EXPECT_EQ(ui->texts(), QStringList{kNenhum});
}

} // namespace
