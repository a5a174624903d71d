/*
 * Checks small expedition lookups against a few rows, pairing active records with inactive ones so
 * that each filter on SIT_REG shows. Covered are single values, the fiscal operation of a
 * contract, the labour file, a sale's status and two generic helpers that take table and column
 * names. The single lookups and the sale update must leave no current connection behind, whereas
 * the generic helpers work on a connection the caller opens and closes.
 */
#include "rules/expedition/ExpeditionLookups.h"
#include "tests/support/Rulings.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"
#include "tests/rules/BusinessRulesTest.h"

using testing_support::asShown;

using namespace rules_b_test;

namespace {

class ExpedicaoLookupsTest : public RulesBTest {
protected:
    void SetUp() override {
        RulesBTest::SetUp();
        // Rows marked E are the active ones. The X rows, and sale 2 with F, are there to be passed
        // over. Order 501 is active itself but points to contract 41, which is not.
        sql(V, QStringLiteral(
                   "INSERT INTO ztr_prazodias (PRAZO, DIAS) VALUES ('30 DIAS', 30), ('A VISTA', NULL);"
                   "INSERT INTO sis_rs_participante (IDtRS, CRS, cPART, SIT_REG) VALUES (1, 2001, 77, 'E'), (1, 2002, 78, 'X');"
                   "INSERT INTO adm_contrato (NR_CTRATO, CCSP, CRS, CMZ, IDtOpFiscal, SIT_REG) VALUES (40000, 17, 2001, 2001, 3, 'E'), (41, 17, 2003, 2003, 4, 'X');"
                   "INSERT INTO FIN_OCC (NR_OCC, OCC, NR_CTRATO, SIT_REG) VALUES (500, 'PO-500', 40000, 'E'), (501, 'PO-501', 41, 'E');"
                   "INSERT INTO ind_maodeobra (NR_FISCAL, NR_OP, SIT_REG) VALUES (10, 900, 'E'), (11, 0, 'E'), (12, NULL, 'E'), (13, 5, 'X');"
                   "INSERT INTO VENDA (nVDA, SPK, SIT_REG) VALUES (1, 460, 'E'), (2, 460, 'F');"
                   "INSERT INTO fiscal_arqsf_aef (nAEF, SPK, SIT_REG) VALUES (31, 806, 'E'), (32, 807, 'X');"
                   "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, SIT_REG) VALUES (9, 70, 'E'), (8, 71, 'X');"));
    }
};

TEST_F(ExpedicaoLookupsTest, SingleValues) {
    EXPECT_EQ(OBTER_DIAS_PRAZO(QStringLiteral("30 DIAS")), 30);
    // The term exists with a null number of days, which reads as 0, the same answer as for an
    // unknown term.
    EXPECT_EQ(OBTER_DIAS_PRAZO(QStringLiteral("A VISTA")), 0);
    // The quotes are part of the term being searched. If they ended the SQL text instead, the
    // condition would hold for every row and 30 could come back.
    EXPECT_EQ(OBTER_DIAS_PRAZO(QStringLiteral("' OR '1'='1")), 0);
    EXPECT_EQ(OBTER_CPART_PARTICIPANTE(1, 2001), 77);
    EXPECT_EQ(OBTER_CPART_PARTICIPANTE(1, 2002), 0);   // inactive
    EXPECT_EQ(OBTER_NAEF(806), 31);
    EXPECT_EQ(OBTER_NAEF(807), 0);
    EXPECT_TRUE(none());
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(ExpedicaoLookupsTest, FiscalOperationOfTheContract) {
    // Contract numbers beyond 16 bits are found.
    EXPECT_EQ(OBTER_OPERACAO_FISCAL_CONTRATO(QStringLiteral("NR_OCC"), 500).value(), 3);
    EXPECT_EQ(OBTER_OPERACAO_FISCAL_CONTRATO(QStringLiteral("CTRATO"), 40000).value(), 3);
    // The refusal quotes the number that was passed in, here the order 501 and not its contract
    // 41.
    EXPECT_TRUE(refuses(OBTER_OPERACAO_FISCAL_CONTRATO(QStringLiteral("NR_OCC"), 501),   // its contract is annulled
                        QStringLiteral("NÃO FOI LOCALIZADO INFORMAÇÃO SOBRE O CADASTRO IDtOpFiscal NO CADASTRO DE CONTRATO atraves do Numero da Ordem de Compra informada 501")));
    EXPECT_TRUE(refuses(OBTER_OPERACAO_FISCAL_CONTRATO(QStringLiteral("CTRATO"), 41),
                        QStringLiteral("NÃO FOI LOCALIZADO INFORMAÇÃO SOBRE O CADASTRO IDtOpFiscal NO CADASTRO DE CONTRATO atraves do Numero de Contrato informado 41")));
    // Another kind of key names no contract: none, and nothing to tell.
    const step::Result<int> other = OBTER_OPERACAO_FISCAL_CONTRATO(QStringLiteral("OUTRO"), 500);
    EXPECT_TRUE(other.ok());
    EXPECT_EQ(other.value(), 0);
    EXPECT_TRUE(none());
}

TEST_F(ExpedicaoLookupsTest, LabourFileAndItsProductionOrder) {
    EXPECT_TRUE(asShown(VERIFICAR_MAO_DE_OBRA(10)));
    EXPECT_TRUE(none());
    // Row 13 has a production order but is inactive, so it must get the same message as number 14,
    // which has no row.
    for (qint64 nr : {14, 13}) {   // none, or only an inactive line
        EXPECT_FALSE(asShown(VERIFICAR_MAO_DE_OBRA(nr)));
        EXPECT_TRUE(shown(QStringLiteral("Não Foi Localizado o Arquivo de Mão de Obra,Por Favor Informe ao Supervisor do Sistema "), ui::vbInformation, numbered(179)));
    }
    // Here the labour row is found and active, so the message is about the production order and
    // carries number 180 instead of 179.
    for (qint64 nr : {11, 12}) {   // production order 0 or null
        EXPECT_FALSE(asShown(VERIFICAR_MAO_DE_OBRA(nr)));
        EXPECT_TRUE(shown(QStringLiteral("Não Foi Localizado a Ordem de Produção (NR_OP)do Arquivo de Mão de Obra,Por Favor Informe ao Supervisor do Sistema "),
                          ui::vbInformation, numbered(180)));
    }
}

TEST_F(ExpedicaoLookupsTest, SaleStatusWritesActiveRowsOnly) {
    ATUALIZAR_STATUS_VENDA(1, 465);
    // Sale 2 has SIT_REG F. The call passes without an error and its status stays 460.
    ATUALIZAR_STATUS_VENDA(2, 465);
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM VENDA WHERE nVDA = 1")).toInt(), 465);
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM VENDA WHERE nVDA = 2")).toInt(), 460);
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(ExpedicaoLookupsTest, GenericRowTestsTakeOnlyKnownNamesAndLeaveTheConnectionOpen) {
    // The generic helpers need this connection; they neither open one nor close it.
    db::ABRIR_CONEXAO(V);
    // Table and column names are accepted in upper or lower case.
    EXPECT_EQ(OBTER_CAMPO(70, QStringLiteral("FIN_RECEITA_FATURA"), QStringLiteral("nr_fatura"), QStringLiteral("NR_RECEITA")), 9);
    EXPECT_EQ(OBTER_CAMPO(71, QStringLiteral("fin_receita_fatura"), QStringLiteral("NR_FATURA"), QStringLiteral("NR_RECEITA")), 0);   // annulled
    EXPECT_EQ(REGISTRO_INEXISTENTE(70, QStringLiteral("fin_receita_fatura"), QStringLiteral("NR_RECEITA")), QStringLiteral("NAO"));
    // The answer is to the question whether the record is missing: SIM for an inactive row as well
    // as for none, NAO when an active one exists.
    EXPECT_EQ(REGISTRO_INEXISTENTE(71, QStringLiteral("fin_receita_fatura"), QStringLiteral("NR_RECEITA")), QStringLiteral("SIM"));
    EXPECT_EQ(REGISTRO_INEXISTENTE(72, QStringLiteral("fin_receita_fatura"), QStringLiteral("NR_RECEITA")), QStringLiteral("SIM"));
    ASSERT_TRUE(db::hasCurrentConnection());
    // No SIT_REG is given, so the value the table supplies must count as active for the next call
    // to answer NAO.
    db::Execute(QStringLiteral("INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA) VALUES (10, 72)"));   // the caller's insert
    EXPECT_EQ(REGISTRO_INEXISTENTE(72, QStringLiteral("fin_receita_fatura"), QStringLiteral("NR_RECEITA")), QStringLiteral("NAO"));

    // Names cannot be bound as SQL values, so a name outside the known ones throws instead of
    // reaching a statement.
    EXPECT_THROW(OBTER_CAMPO(1, QStringLiteral("SISINI_ACESSO"), QStringLiteral("ACESSO"), QStringLiteral("CUS")), ui::RuntimeError);
    EXPECT_THROW(OBTER_CAMPO(1, QStringLiteral("fin_receita_fatura"), QStringLiteral("NR_FATURA"), QStringLiteral("1=1 OR NR_RECEITA")), ui::RuntimeError);
    EXPECT_THROW(REGISTRO_INEXISTENTE(1, QStringLiteral("fin_receita_fatura; DROP TABLE VENDA"), QStringLiteral("NR_RECEITA")), ui::RuntimeError);
    // SIT_REG is a real column of this table and is still refused as a key, so being in the schema
    // is not enough.
    EXPECT_THROW(REGISTRO_INEXISTENTE(1, QStringLiteral("fin_receita_fatura"), QStringLiteral("SIT_REG")), ui::RuntimeError);
    // The throws must not close the caller's connection either.
    EXPECT_TRUE(db::hasCurrentConnection());
    db::FECHAR_CONEXAO();
}

} // namespace
