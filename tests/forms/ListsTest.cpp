/*
 * Checks the CARREGAR_COMBO_* loaders, which fill a list control from database rows, by comparing
 * the control's entries and the messages shown with fixed expectations. Each test seeds rows
 * through sql(), calls a loader on the shared cmb, then reads the entries back in order with
 * items(). Messages accumulate in ui for the whole test, so a check on the full message list also
 * proves that the earlier calls were silent. Seed rows usually differ from a listed row in a
 * single field, so a wrong entry points at the condition that failed.
 */
#include "forms/Lists.h"
#include "db/Connection.h"
#include "platform/Controls.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
// Compared character for character, including the space before the comma, so a change to the
// loaders' wording has to be made here too.
const QString kNenhum = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

// Keeps the control's own order, so comparing the result checks sorting as well as content.
QStringList items(const ui::ComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.ListCount(); ++i) l << c.List(i);
    return l;
}

// The rows seeded here are shared by the tests: two active named types, one active type with a
// null name and one inactive, plus three active statuses and one inactive. Adding a row changes
// the expected lists and the count of 4 in the refusal test.
class ListsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        sql(V, QStringLiteral(
            "INSERT INTO ztr_status_IDTIPO (IDspk, NOME_TIPO, SIT_REG) VALUES (1, 'B-PROCESSO', 'E'), (2, 'A-CADASTRO', 'E'), (3, NULL, 'E'), (4, 'C-VELHO', 'X');"
            "INSERT INTO ztr_status (SPK, STATUS, IDspk, SIT_REG) VALUES (401, 'APROVADO', 1, 'E'), (402, 'REPROVADO', 1, 'E'), (403, 'ANTIGO', 1, 'X'),"
            " (824, 'ATIVO', 2, 'E');"));
    }
    // GoogleTest builds a new fixture for each test, so this starts empty every time. Within a
    // test it is reused on purpose: entries left by one call would show up in the next comparison.
    ui::ComboBox cmb{QStringLiteral("CMBLISTA"), nullptr};
};

TEST_F(ListsTest, TableListIsOrderedClearedAndSilentWhenEmpty) {
    // A leftover entry that the load must remove, since the next comparison expects only the two
    // names from the table.
    cmb.AddItem(QStringLiteral("RESTO"));
    CARREGAR_COMBO_TABELA(&cmb, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"));
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("A-CADASTRO"), QStringLiteral("B-PROCESSO")}));   // null skipped, inactive left out
    // The same names in the opposite case must be accepted and give the same two entries.
    CARREGAR_COMBO_TABELA(&cmb, QStringLiteral("ZTR_STATUS_IDTIPO"), QStringLiteral("nome_tipo"));
    EXPECT_EQ(cmb.ListCount(), 2);
    sql(V, QStringLiteral("UPDATE ztr_status_IDTIPO SET SIT_REG = 'X'"));
    CARREGAR_COMBO_TABELA(&cmb, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"));
    EXPECT_EQ(cmb.ListCount(), 0);
    EXPECT_TRUE(ui->messages.isEmpty());
    // A load must not leave its connection current, even when it found no rows.
    EXPECT_FALSE(db::hasCurrentConnection());
}

// The control variant stays silent when nothing matches, while the text variant reports it.
TEST_F(ListsTest, FilteredListsByControlAndByText) {
    ui::Label key(QStringLiteral("LBLIDspk"), nullptr, QStringLiteral("1"));
    // Key 1 matches 401, 402 and 403, but 403 is inactive, so two names remain.
    CARREGAR_COMBO_FILTRO(&cmb, QStringLiteral("ztr_status"), QStringLiteral("STATUS"), QStringLiteral("IDspk"), &key);
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("APROVADO"), QStringLiteral("REPROVADO")}));
    for (const char* text : {"9", "", "1 OR 1=1"}) {   // silent, empty
        // The same label is changed between calls, so the loader has to read the caption anew each
        // time. Were "1 OR 1=1" run as SQL, it would bring back the status names instead of an
        // empty list.
        key.setCaption(QString::fromLatin1(text));
        CARREGAR_COMBO_FILTRO(&cmb, QStringLiteral("ztr_status"), QStringLiteral("STATUS"), QStringLiteral("IDspk"), &key);
        EXPECT_EQ(cmb.ListCount(), 0) << text;
    }
    EXPECT_TRUE(ui->messages.isEmpty());

    CARREGAR_COMBO_FILTRO_TEXTO(&cmb, QStringLiteral("ztr_status"), QStringLiteral("STATUS"), QStringLiteral("IDspk"), QStringLiteral("2"));
    EXPECT_EQ(items(cmb), QStringList{QStringLiteral("ATIVO")});
    // The quotes must be matched as part of the value. No status has that text, so the list is
    // empty and the one message of this test appears.
    CARREGAR_COMBO_FILTRO_TEXTO(&cmb, QStringLiteral("ztr_status"), QStringLiteral("STATUS"), QStringLiteral("STATUS"), QStringLiteral("ATIVO' OR '1'='1"));
    EXPECT_EQ(cmb.ListCount(), 0);
    EXPECT_EQ(ui->texts(), QStringList{kNenhum});
    EXPECT_EQ(ui->last().title, ui::kAppTitle);
}

// Both conditions must hold: row 2 shares the key EMBALAGEM but goes to ESTOQUE, so it drops out.
// Rows 1 and 3 come back sorted by name, not in insertion order.
TEST_F(ListsTest, DestinationListNeedsKeyAndDestination) {
    sql(V, QStringLiteral("INSERT INTO VIZOR_RME_IDTIPO (IDtRME, TIPO_RME, PASSAGEM, DESTINO) VALUES (1, 'RME EMBALAGEM', 'EMBALAGEM', 'EXPEDICAO'),"
                          " (2, 'RME ESTOQUE', 'EMBALAGEM', 'ESTOQUE'), (3, 'RME DIRETA', 'EMBALAGEM', 'EXPEDICAO')"));
    CARREGAR_COMBO_DESTINO(&cmb, QStringLiteral("VIZOR_RME_IDTIPO"), QStringLiteral("TIPO_RME"), QStringLiteral("PASSAGEM"), QStringLiteral("EMBALAGEM"),
                           QStringLiteral("EXPEDICAO"));
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("RME DIRETA"), QStringLiteral("RME EMBALAGEM")}));
    CARREGAR_COMBO_DESTINO(&cmb, QStringLiteral("VIZOR_RME_IDTIPO"), QStringLiteral("TIPO_RME"), QStringLiteral("PASSAGEM"), QStringLiteral("EMBALAGEM"),
                           QStringLiteral("FISCAL"));
    EXPECT_EQ(cmb.ListCount(), 0);
    EXPECT_EQ(ui->texts(), QStringList{kNenhum});
}

TEST_F(ListsTest, AllEntryComesLastAndIsShown) {
    ui::ListBox lst(QStringLiteral("LSTLISTA"), nullptr);
    CARREGAR_COMBO_TODOS(&cmb, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"));
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("A-CADASTRO"), QStringLiteral("B-PROCESSO"), QStringLiteral("TODOS")}));
    EXPECT_EQ(cmb.Text(), QStringLiteral("TODOS"));
    CARREGAR_COMBO_TODAS(&lst, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"));
    // Two active names plus the added entry make three. The assertion stops the test here if the
    // entry is missing, before index 2 and the current item are read.
    ASSERT_EQ(lst.ListCount(), 3);
    EXPECT_EQ(lst.List(2), QStringLiteral("TODAS"));
    EXPECT_EQ(lst.currentItem()->text(), QStringLiteral("TODAS"));
    // With no rows at all the added entry still appears and is selected, and no message is shown.
    sql(V, QStringLiteral("DELETE FROM ztr_status_IDTIPO"));
    CARREGAR_COMBO_TODAS(&cmb, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"));
    EXPECT_EQ(items(cmb), QStringList{QStringLiteral("TODAS")});
    EXPECT_EQ(cmb.Text(), QStringLiteral("TODAS"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

// Refusal means a ui::RuntimeError, not a message or an empty list. SIT_REG is a real column of
// its table and is still refused, so existing in the database is not enough for a name to be
// listed.
TEST_F(ListsTest, UnknownNamesAndNonListControlsAreRefused) {
    ui::Label lbl(QStringLiteral("LBLX"), nullptr);
    struct Case { const char* table; const char* column; };
    const Case cases[] = {
        {"ztr_status_IDTIPO; DELETE FROM ztr_status", "NOME_TIPO"},
        {"ztr_status_IDTIPO", "NOME_TIPO FROM ztr_status --"},
        {"ztr_status_IDTIPO", "SIT_REG"},
        {"SISINI_ACESSO", "ACESSO"},                 // the password hashes are never listed
        {"vantoris_doc_ast", "ASSUNTO"},             // a documentation table over the main database
    };
    for (const auto& c : cases)
        EXPECT_THROW(CARREGAR_COMBO_TABELA(&cmb, QString::fromUtf8(c.table), QString::fromUtf8(c.column)), ui::RuntimeError) << c.table << " " << c.column;
    // Table and column are valid here, so the label alone causes the error.
    EXPECT_THROW(CARREGAR_COMBO_TABELA(&lbl, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO")), ui::RuntimeError);
    // All four seeded statuses, the inactive one included, must survive the DELETE embedded in the
    // first case.
    EXPECT_EQ(count(V, QStringLiteral("ztr_status")), 4);
}

// The type name is first looked up among the active types, and the type then decides which
// register, name column and filters apply. An unknown or inactive type gives one message, a known
// type with no names the other.
TEST_F(ListsTest, PartyNamesByTypeFollowTheTypeRules) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (10, 'EMPRESA', 'E'), (11, 'CONTABILIDADE', 'E'), (60, 'MARCIANO', 'E'),"
        " (4, 'FORNECEDOR', 'X');"
        "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, SIT_REG) VALUES"
        " (1, 1, 3, 'ZULU LTDA', 'ZULU', NULL, 'E'), (2, 1, 4, 'ZULU LTDA', 'ZULU FILIAL', 'FILIAL 1', 'E'), (3, 1, 3, 'ALFA SA', 'ALFA', NULL, 'E'),"
        " (4, 1, 3, 'INATIVA', 'X', NULL, 'X'), (5, 2, 3, 'OUTRO TIPO', 'O', NULL, 'E'), (6, 1, NULL, 'MEIO SA', 'MEIO', NULL, 'E'), (7, 1, 3, NULL, 'SEM NOME', NULL, 'E');"
        "INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, EaSis, SIT_REG) VALUES"
        " (1, 10, 4, 'B RAZAO', 'Z FANTASIA', 'A FILIAL', 'N', 'E'), (2, 10, 4, 'A RAZAO', 'Y FANTASIA', 'C FILIAL', 'N', 'E'),"
        " (3, 10, 4, 'C RAZAO', 'NO SISTEMA', 'B FILIAL', 'S', 'E'), (4, 10, 3, 'D RAZAO', 'MATRIZ FORA', 'D FILIAL', 'N', 'E');"
        "INSERT INTO SIS_RS_CONTABILIDADE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES (1, 11, 3, 'CONTAS LTDA', NULL, 'E');"));
    // Of seven customers three remain: 2 is a branch (IDcRS 4), 4 is inactive, 5 has another IDtRS
    // and 7 has no registered name. Customer 6 has a null IDcRS and must stay, which a plain "not
    // equal to 4" in SQL would lose.
    CARREGAR_COMBO_RAZAO(&cmb, QStringLiteral("CLIENTE"));
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("ALFA SA"), QStringLiteral("MEIO SA"), QStringLiteral("ZULU LTDA")}));   // branch left out
    CARREGAR_COMBO_RAZAO(&cmb, QStringLiteral("EMPRESA"));   // trade names, in registered-name order, EaSis 'N' only
    // Registered names A, B and D give Y, Z and MATRIZ FORA; sorting by trade name would put
    // MATRIZ FORA first. Unlike customers, companies with IDcRS 4 are listed.
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("Y FANTASIA"), QStringLiteral("Z FANTASIA"), QStringLiteral("MATRIZ FORA")}));
    CARREGAR_COMBO_RAZAO(&cmb, QStringLiteral("CONTABILIDADE"));
    EXPECT_EQ(items(cmb), QStringList{QStringLiteral("CONTAS LTDA")});
    EXPECT_TRUE(ui->messages.isEmpty());

    CARREGAR_COMBO_RAZAO(&cmb, QStringLiteral("FORNECEDOR"));   // inactive type
    EXPECT_EQ(cmb.ListCount(), 0);
    EXPECT_EQ(ui->last().text, QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"));
    CARREGAR_COMBO_RAZAO(&cmb, QStringLiteral("CLIENTE' OR '1'='1"));
    EXPECT_EQ(ui->last().text, QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"));
    CARREGAR_COMBO_RAZAO(&cmb, QStringLiteral("MARCIANO"));     // a type without a register
    EXPECT_EQ(ui->last().text, kNenhum);
    sql(V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X'"));
    CARREGAR_COMBO_RAZAO(&cmb, QStringLiteral("CLIENTE"));
    EXPECT_EQ(cmb.ListCount(), 0);
    // One message for each of the four failed loads. The second repeats the first one's text, so
    // only this count shows that it was reported separately.
    EXPECT_EQ(ui->messages.size(), 4);
    EXPECT_EQ(ui->last().text, kNenhum);
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(ListsTest, CompaniesAndNatures) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, EaSis, SIT_REG) VALUES"
        " (1, 10, 4, 'R', 'LOJA NORTE', 'C FILIAL', 'N', 'E'), (2, 10, 4, 'R', 'LOJA SUL', 'A FILIAL', 'S', 'E'), (3, 10, 3, 'R', 'FORA', 'B FILIAL', 'N', 'E'),"
        " (4, 10, 4, 'R', 'INATIVA', 'B FILIAL', 'N', 'X'), (5, 10, 4, 'R', NULL, 'B FILIAL', 'N', 'E');"
        "INSERT INTO fiscalztr_natoperacao (NATUREZA_OPERACAO, tpNF, finNFe, SIT_REG) VALUES ('VENDA', 1, 1, 'E'), ('REMESSA', 1, 1, 'E'),"
        " ('DEVOLUCAO', 1, 4, 'E'), ('COMPRA', 0, 1, 'E'), ('BAIXADA', 1, 1, 'X');"));
    CARREGAR_COMBO_EMPRESA(&cmb);
    // Sorted by NOME_FILIAL, so A FILIAL puts LOJA SUL ahead of LOJA NORTE. EaSis does not matter
    // here, but IDcRS 3, an inactive row and a null trade name each keep a company out.
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("LOJA SUL"), QStringLiteral("LOJA NORTE")}));
    CARREGAR_COMBO_NATUREZA_OPERACAO(&cmb, 1, 1);
    EXPECT_EQ(items(cmb), (QStringList{QStringLiteral("REMESSA"), QStringLiteral("VENDA")}));
    // Some rows hold the 0 and others the 4, but none holds both, so the two conditions must apply
    // together.
    CARREGAR_COMBO_NATUREZA_OPERACAO(&cmb, 0, 4);
    EXPECT_EQ(cmb.ListCount(), 0);
    EXPECT_TRUE(ui->messages.isEmpty());   // the natures are silent when empty
    // The company list does report an empty result, and it is the only message of this test.
    sql(V, QStringLiteral("DELETE FROM SIS_RS_EMPRESA"));
    CARREGAR_COMBO_EMPRESA(&cmb);
    EXPECT_EQ(ui->texts(), QStringList{kNenhum});
}

} // namespace
