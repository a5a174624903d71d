/*
 * Tests the gate that decides whether a pre-invoice may enter a given process step, together with
 * three small lookups around it. The gate tests put records into the database, call the gate with
 * step, record number, issuer, direction and model, and check the answer along with the message
 * box, whose title often carries an error number. Statuses, dates and record states are changed by
 * direct updates between calls, so a later call in a test depends on the changes made before it.
 */
#include "rules/preinvoice/PreInvoiceRules.h"
#include "tests/support/Rulings.h"
#include "tests/rules/BusinessRulesTest.h"

using testing_support::asShown;

using namespace rules_b_test;

namespace {

class PrenotaGateTest : public RulesBTest {
protected:
    void SetUp() override {
        RulesBTest::SetUp();
        // A refusal that quotes the status reads its text from these rows. The code 777 is not
        // among them, and NullsAndMissingStatusText depends on that.
        statuses({115, 470, 502, 503, 504, 505, 509, 510, 511, 512, 514, 515, 518, 520, 529, 530, 540, 541, 899, 900});
        // Both day limits start at 0. With DIAS_PRNF at 0, one day of difference to a waiting
        // record is enough to hold a pre-invoice back, which is why record gives its rows the same
        // issue date.
        sql(P, QStringLiteral("INSERT INTO PELUMA_VIZOR (cRSS, DIAS_PRNF, DIAS_RMX, SIT_REG) VALUES (1, 0, 0, 'E')"));
    }
    // An outgoing own-issue pre-invoice of the working date with its fiscal operation.
    void record(qint64 nr, const QString& spk, int tpNF = 1, int idfEm = 0, const QString& extra = QString()) {
        // The status is pasted in as bare text, which lets a caller pass NULL and get a record
        // without one. OFE is filled in so that the check for a missing operation stays quiet. The
        // extra SQL is joined on after the arg calls, so a percent sign in it is left alone, and
        // it follows the insert it may refer to.
        sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPK, tpNF, IDF_EM, IDmDF, OFE, DT_EM, SIT_REG) VALUES (%1, %2, %3, %4, 55, '5102', "
                              "'2021-05-10', 'E');")
                   .arg(nr).arg(spk).arg(tpNF).arg(idfEm) + extra);
    }
    // Writes the status straight into the row without passing the gate, so a test can choose any
    // value, even one such as 777 that has no catalogue text.
    void setSpk(qint64 nr, int spk) { sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET SPK = %1 WHERE NR_FISCAL = %2").arg(spk).arg(nr)); }
};

// Kept as UTF-8 bytes and decoded with fromUtf8 where it is compared. The closing arrow and blank
// matter, because the loop below appends the status text to refusals that end that way.
const char* const kNaoAgrupa = "ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ";
const char* const kNaoRegistra = "ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ";

// One record is moved from status to status, so the table varies step and status alone; issuer 0,
// direction 1 and model 55 match the record throughout.
TEST_F(PrenotaGateTest, StepRulesByStatus) {
    record(100, QStringLiteral("510"));
    struct Case {
        // Neighbouring rows mark the edges of what a step takes. Step 395 admits 515 and 529 but
        // refuses 514, and step 396 refuses 530; step 887 admits 540 and refuses 541; step 1512
        // admits 899 and refuses 900.
        int step, spk;
        const char* refusal;   // nullptr: admitted
    } cases[] = {
        {315, 510, nullptr}, {315, 511, kNaoAgrupa}, {316, 511, kNaoAgrupa},
        {395, 515, nullptr}, {395, 529, nullptr}, {395, 514, kNaoRegistra}, {396, 530, kNaoRegistra},
        {493, 502, nullptr},
        {493, 509, "ESTA PRENOTA FISCAL JA FOI SEPARADA ,ESTA APTA A EMISSÃO DE NOTA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO SPK >> ST509 FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"},
        {493, 511, "ESTA PRENOTA FISCAL ,NÃO PODE SER SEPARADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "},
        {494, 518, "ESTA PRENOTA FISCAL JA FOI SEPARADA ,AGUARDA O REGISTRO DA NOTA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO SPK >> ST518 FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"},
        {494, 520, "ESTA PRENOTA FISCAL ,NÃO PODE SER CANCELADA A SUA SEPARAÇÃO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "},
        {494, 510, nullptr},
        {881, 510, nullptr}, {881, 511, "ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER BLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "},
        {882, 503, nullptr}, {882, 510, "ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER DESBLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "},
        {887, 540, nullptr}, {887, 541, "ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "},
        {895, 505, nullptr}, {895, 504, "ESTA PRENOTA FISCAL ,NÃO ESTA APTA A GERAR TXTNOVEMENTE POIS AINDA NÃO FOI EMITIDO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "},
        {1510, 115, nullptr}, {1510, 514, nullptr}, {1510, 510, "ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA SER ESTORNADA -POR FAVOR VERIFIQUE O STATUS PROCESSO => "},
        {1512, 899, nullptr}, {1512, 900, "ESTE PROCESSO  FOI ESTORNADO,A SUA REIMPRESSÃO NÃO ESTA LIBERADA -POR FAVOR VERIFIQUE O STATUS PROCESSO => "},
        {9930, 470, nullptr}, {9930, 511, "ESTA PRENOTA NÃO ESTA APTA PARA A SUA MANUTENÇÃO DOS DADOS DE TRANSPORTE E ADICIONAIS -POR FAVOR VERIFIQUE O STATUS PROCESSO => "},
        {9270, 900, nullptr}, {9931, 900, nullptr}, {100, 900, nullptr}, {9932, 900, nullptr},
    };
    for (const Case& c : cases) {
        setSpk(100, c.spk);
        const bool ok = asShown(VALIDAR_PROCESSO_PRENOTA(c.step, 100, 0, 1, 55));
        EXPECT_EQ(ok, c.refusal == nullptr) << c.step << " at " << c.spk;
        if (c.refusal) {
            QString expected = QString::fromUtf8(c.refusal);
            // For step 315 at 511 the expected text becomes the constant plus ST511. The texts for
            // 509 and 518 name their status inside the sentence and end differently, so they stay
            // as they are.
            if (expected.endsWith(QStringLiteral("=> "))) expected += QStringLiteral("ST%1").arg(c.spk);
            EXPECT_TRUE(shown(expected)) << c.step << " at " << c.spk;
        } else {
            // An admitted step has to be silent, so a box shown along with a true answer fails
            // too.
            EXPECT_TRUE(none()) << c.step << " at " << c.spk;
        }
    }
    EXPECT_FALSE(db::hasCurrentConnection());
}

// Number, direction and model together find the record, and a mismatch in any of them gives the
// same box 119. A wrong issuer is told apart from that with box 120.
TEST_F(PrenotaGateTest, NotFoundIssuerAndReversal) {
    record(100, QStringLiteral("510"), 1, 1);
    const QString notFound = QStringLiteral("Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o Numero Digitado Esta Correto ");
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(100, 999, 1, 1, 55)));
    EXPECT_TRUE(shown(notFound, ui::vbInformation, numbered(119)));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(100, 100, 1, 0, 55)));   // other direction
    EXPECT_TRUE(shown(notFound, ui::vbInformation, numbered(119)));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(100, 100, 1, 1, 65)));   // other model
    EXPECT_TRUE(shown(notFound, ui::vbInformation, numbered(119)));

    // The record is found but stored with issuer 1 while 0 is asked for. The text names the side
    // the record belongs to, not the one requested.
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(100, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Prenota  (NR_FISCAL).: 100  Refere se a NF de Emissão Terceiro,Por Favor Utilize a Opção Correta  de Seleção de Dados "),
                      ui::vbInformation, numbered(120)));
    // Turns the mismatch round: the record is now own issue, and the next call asks for a third
    // party's.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET IDF_EM = 0"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(100, 100, 1, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Prenota  (NR_FISCAL).: 100  Refere se a NF de Emissão Propria,Por Favor Utilize a Opção Correta  de Seleção de Dados "),
                      ui::vbInformation, numbered(120)));

    // State Z is still found and gets a refusal of its own that quotes the status, even at step
    // 100, which admits a record at 900. State X further down is treated as if the record did not
    // exist.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET SIT_REG = 'Z'"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(100, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("ESTA PRENOTA FISCAL FOI ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST510")));
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET SIT_REG = 'X'"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(100, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(notFound, ui::vbInformation, numbered(119)));
}

// In SQL a comparison with null is not true, so a rule that refuses on a given condition lets a
// record without a status through. Code that turned the null into 0 would begin to refuse step
// 881, because 0 is other than 510.
TEST_F(PrenotaGateTest, NullsAndMissingStatusText) {
    record(100, QStringLiteral("NULL"), 1, 0);
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET IDF_EM = NULL"));
    // No status: "other than 510" does not hold, so the block is admitted; the issuer test passes too.
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(881, 100, 0, 1, 55)));
    // Separation behaves alike: without a status, neither the text for 509 nor the general refusal
    // applies.
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(493, 100, 0, 1, 55)));
    EXPECT_TRUE(none());
    setSpk(100, 777);   // no catalogue row: the text ends empty
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(881, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER BLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ")));
}

TEST_F(PrenotaGateTest, InvoiceReferenceAndIssuerRules) {
    // The invoice references in the messages below take number and date from this extra row. Its
    // date is one day before the header's 2021-05-10, so a message built from the header date
    // would fail.
    record(100, QStringLiteral("510"), 1, 0,
           QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM) VALUES (100, 1234, '2021-05-09');"));
    // StepRulesByStatus admits step 494 at 510; the number row is what turns the answer into a
    // refusal here.
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(494, 100, 0, 1, 55)));   // at 510 with an NF-e number
    EXPECT_TRUE(shown(QStringLiteral("POR FAVOR VERIFIQUE ESTA PRENOTA ESTA COM STATUS DE EMISSÃO DE NOTA ,MAIS JA ESTA APRESENTADO UMA NOTA RELACIONADA A ELA ,"
                                     "INFORME ESTA MENSAGEM AO SUPERVISOR DO SISTEMA > ST510")));
    setSpk(100, 515);
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(9924, 100, 0, 1, 55)));
    // The reference is the number padded to nine digits, a dash and the date as day/month/year, so
    // 1234 of 2021-05-09 reads 000001234-09/05/2021.
    EXPECT_TRUE(shown(QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA A ALTERAÇÃO DA TRANSPORTADOR ,A NOTA FISCAL JA FOI EMITIDA NFe >> 000001234-09/05/2021"
                                     " UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST515")));
    // 9933 reprints an RMR: refused on an outgoing own record, admitted on incoming or third-party ones.
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(9933, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("ESTE PROTOCOLO RMR ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA PRENOTA DE SAIDA ,POR FAVOR UTILIZE O PROCESSO CORRETO")));
    // Record 200 is incoming and record 300 is issued by a third party; either difference is
    // enough for step 9933 to admit the record.
    record(200, QStringLiteral("510"), 0, 0);
    record(300, QStringLiteral("510"), 1, 1);
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(9933, 200, 0, 0, 55)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(9933, 300, 1, 1, 55)));
    // 9932 and 9934 reprint an RMX: refused on an incoming own record, with an empty reference.
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(9934, 200, 0, 0, 55)));
    // Record 200 has no number row, so number and date are both blank and just the dash between
    // them remains.
    EXPECT_TRUE(shown(QStringLiteral("ESTA PROTOCOLO RMX ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA PRENOTA DE ENTRADA ,A NOTA FISCAL JA FOI EMITIDA NFe >> -"
                                     " UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST510")));
    // 9935 works on a cancelled invoice only.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET IDsitdf = 2 WHERE NR_FISCAL = 100"));
    // The status stays at 515 for both calls of this step; IDsitdf decides, with 2 refused and 3
    // admitted.
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(9935, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("ESTA NOTA FISCAL INFORMADA ,NÃO SE REFERE A UMA NOTA FISCAL CANCELADA ,POR FAVOR VERIFIQUE  A NFe DIGITADA >> 000001234-09/05/2021")));
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET IDsitdf = 3 WHERE NR_FISCAL = 100"));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(9935, 100, 0, 1, 55)));
}

// The wait is counted in days from the issue date of the first waiting record to that of the
// requested one, and the step is refused when it exceeds DIAS_PRNF. Step 493 looks for waiting
// records at 502, step 894 for those at 510.
TEST_F(PrenotaGateTest, PendingPreInvoicesHoldSeparationBack) {
    sql(P, QStringLiteral("UPDATE PELUMA_VIZOR SET DIAS_PRNF = 1"));
    record(10, QStringLiteral("502"));
    record(20, QStringLiteral("502"));
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET DT_EM = '2021-05-08' WHERE NR_FISCAL = 10"));
    // From 2021-05-08 to 2021-05-10 is 2 days, more than the limit of 1. The message names record
    // 10, which has to be dealt with first, not the requested 20.
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(493, 20, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha 2 Dias - Por Favor Expedição,Separe Esta Prenota - NR_FISCAL  NR >>>> 10"
                                     " Libere a, Para a Liberação das Demais "),
                      ui::vbInformation, numbered(122)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(493, 10, 0, 1, 55)));   // the oldest itself: 0 days
    EXPECT_TRUE(none());
    // The requested record's own date counts, not the working date: an older one is never held.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET DT_EM = '2021-05-01' WHERE NR_FISCAL = 20"));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(493, 20, 0, 1, 55)));
    // The first waiting one issued on the working date holds nothing back.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET DT_EM = '2021-05-10' WHERE NR_FISCAL = 10;"
                          "UPDATE FISCAL_ARQLF SET DT_EM = '2021-06-30' WHERE NR_FISCAL = 20"));
    // Record 20 is now dated 51 days after record 10, far over the limit of 1, and is still
    // admitted because record 10 carries the working date.
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(493, 20, 0, 1, 55)));
    EXPECT_TRUE(none());
    // Issue (894) waits on status 510 with its own message; no settings row gives the limit 0.
    sql(P, QStringLiteral("DELETE FROM PELUMA_VIZOR"));
    // Records 10 and 20 are still in the table at 502, so they do not count as waiting for step
    // 894.
    record(30, QStringLiteral("510"));
    record(40, QStringLiteral("510"));
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET DT_EM = '2021-05-09' WHERE NR_FISCAL = 30"));
    // From 2021-05-09 to 2021-05-10 is 1 day, which is already over a limit of 0.
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 40, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha 1 Dias - Por Favor Fiscal,Emita a Nota Fiscal Desta Prenota - NR_FISCAL  NR >>>> 30"
                                     " Libere a, Para a Liberação Das Demais "),
                      ui::vbInformation, numbered(123)));
}

// Issue can fail for several reasons, and the test clears one obstacle to show the next: first the
// status, then the transport volume, then the fiscal operation.
TEST_F(PrenotaGateTest, IssueChecksStatusVolumeAndFiscalOperation) {
    record(100, QStringLiteral("511"), 1, 0, QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM) VALUES (100, 77, '2021-05-10');"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,a Nota Fiscal Ja Foi Emitida NFe >> 000000077-10/05/2021"
                                     " Por Favor Verifique o Status Do Processo => ST511"),
                      ui::vbInformation, numbered(124)));
    // Number 77 is still on file, yet the text for 509 does not mention it: the status picks
    // between errors 124 and 125.
    setSpk(100, 509);
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,Por Favor Verifique o Status do Processo => ST509"),
                      ui::vbInformation, numbered(125)));

    record(200, QStringLiteral("512"), 0, 0);   // incoming
    struct Case {
        // Incoming records have error numbers of their own, apart from the 124 and 125 of the
        // outgoing one.
        int spk, number;
    } incoming[] = {{512, 127}, {505, 127}, {518, 126}};
    for (const Case& c : incoming) {
        setSpk(200, c.spk);
        EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 200, 0, 0, 55))) << c.spk;
        // ASSERT leaves the test when the count is wrong, because calling front on an empty list
        // is undefined. The error number in the title is enough to tell the two refusals apart, so
        // the text is not compared.
        ASSERT_EQ(testing_support::boxes().messages.size(), 1);
        EXPECT_EQ(testing_support::boxes().messages.front().title, numbered(c.number)) << c.spk;
        // The box was read straight from the list, so it is removed by hand; otherwise the next
        // pass would count two.
        testing_support::boxes().messages.clear();
    }
    // The status that refused the outgoing record above is the one that admits an incoming record.
    setSpk(200, 509);
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 200, 0, 0, 55)));   // no item check on an incoming record
    EXPECT_TRUE(none());

    // The header counts 2 items while the transport row declares 3 volumes with IDtEMB 1, so the
    // figures clash. Until now record 200 had no transport row, and the volume raised no
    // objection.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET QTD_IPRNF = 2 WHERE NR_FISCAL = 200;"
                          "INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL) VALUES (1, 200);"
                          "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDTransp, IDtEMB, QTD_VOL) VALUES (1, 1, 3)"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 200, 0, 0, 55)));
    EXPECT_TRUE(shown(QStringLiteral("PRENOTA FISCAL COM ERRO DE INFORMAÇÃO DE VOLUME DE TRANSPORTE DE TIPO EMBALAGEM NORMAL VOLUME INFORMADO 3 NÃO CONFERE COM VOLUME DE "
                                     "ITEMS DA NOTA 2 ,POR FAVOR INFORME AO SUPERVISOR ,ALTERE OS DADOS DE TRANSPORTE")));
    // The figures 3 and 2 still differ, but with IDtEMB 2 they no longer lead to a refusal.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF_TRANSP_VOL SET IDtEMB = 2"));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 200, 0, 0, 55)));
    // Status and volume have just been accepted, so the refusal that follows comes from the
    // missing OFE alone.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET OFE = NULL WHERE NR_FISCAL = 200"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 200, 0, 0, 55)));
    EXPECT_TRUE(shown(QStringLiteral("OFE-AUSENTE-ESTA PRENOTA FISCAL ,NÃO ESTA APTA A EMITIR NOTA FISCAL -INFORME AO SUPERVISOR DO SISTEMA")));
}

// The quantity on each item line is compared with the product's sum on the RMX that
// FISCAL_ARQLF_ARQSAIDA links to the record. Annulled rows are left out on both sides: for product
// 5 the sum is 2 + 3 = 5 without the 9, and product 9 raises no objection. Product 6 is a service
// and needs no counterpart on the RMX.
TEST_F(PrenotaGateTest, IssueComparesItemQuantitiesWithTheRmx) {
    // The 40000 of product 8 is above 32767, the top of a signed 16-bit integer, so narrowing the
    // quantities would break this case.
    record(100, QStringLiteral("510"), 1, 0,
           QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX) VALUES (100, 77);"
                          "INSERT INTO VIZOR_RMX_RELDADOS (RMX, CODPROD, QTDE, SIT_REG) VALUES (77, 5, 2, 'E'), (77, 5, 3, 'E'), (77, 5, 9, 'X'), (77, 8, 40000, 'E');"
                          "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, CODPROD, qCom, OP_CTRL, SIT_REG) VALUES"
                          " (100, 5, 5, 'VENDA', 'E'), (100, 5, 5, 'VENDA', 'E'), (100, 6, 1, 'SERVIÇO', 'E'), (100, 8, 40000, 'VENDA', 'E'),"
                          " (100, 9, 3, 'VENDA', 'X')"));
    // Both lines of product 5 match the whole sum; sums beyond 16 bits compare exactly.
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 100, 0, 1, 55)));
    EXPECT_TRUE(none());
    // As VENDA, product 6 has to be on the RMX. A product without a row there counts as 0, and 1
    // against 0 is refused.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET OP_CTRL = 'VENDA' WHERE CODPROD = 6"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro Relnota # RMX Reldados ,CODPROD >>6 Qtde Relnota >> 1"
                                     "  QTDE RELRMX >0  Por Favor Informe ao Supervisor do Sistema o Erro de Validação Ocorrido ERRO 128 "),
                      ui::vbInformation, numbered(128)));
    // INSUMO is exempt like SERVIÇO, so the refusal moves on to product 8. Quantities may have
    // decimals: 4.5 is expected with a decimal comma as 4,5, while 40000 appears without decimals.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET OP_CTRL = 'INSUMO' WHERE CODPROD = 6;"
                          "UPDATE FISCAL_ARQLF_RELNOTA SET qCom = 4.5 WHERE CODPROD = 8"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 100, 0, 1, 55)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro Relnota # RMX Reldados ,CODPROD >>8 Qtde Relnota >> 4,5"
                                     "  QTDE RELRMX >40000  Por Favor Informe ao Supervisor do Sistema o Erro de Validação Ocorrido ERRO 128 "),
                      ui::vbInformation, numbered(128)));
    // A third party's outgoing record has no protocol of ours: its items are not compared.
    record(300, QStringLiteral("510"), 1, 1, QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, CODPROD, qCom, OP_CTRL) VALUES (300, 5, 99, 'VENDA')"));
    // The 99 units have no RMX to match and would stop an own record, so issuer 1 has to be what
    // skips the comparison.
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 300, 1, 1, 55)));
}

TEST_F(PrenotaGateTest, PreInvoiceLookups) {
    // RMX 10 has an annulled link beside an active one, and RMX 11 is finished, so the lookups
    // have to respect the record state to pass.
    sql(V, QStringLiteral("INSERT INTO VIZOR_RMX (RMX, SPK, SIT_REG) VALUES (10, 470, 'E'), (11, 470, 'F');"
                          "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (500, 10, 'X'), (501, 10, 'E'), (502, 12, 'E');"
                          "INSERT INTO ZTR_PRENOTA (PRNF, tFctrs, SIT_REG) VALUES (1, 1, 'E'), (2, 2, 'E'), (3, 3, 'E'), (4, NULL, 'E'), (5, 7, 'E'), (6, 1, 'X')"));
    EXPECT_TRUE(asShown(VERIFICAR_RMX(10)));
    EXPECT_TRUE(none());
    // A finished RMX and one that does not exist get the same answer and text, so the message
    // cannot tell the user which it was.
    for (qint64 rmx : {11, 99}) {
        EXPECT_FALSE(asShown(VERIFICAR_RMX(rmx)));
        EXPECT_TRUE(shown(QStringLiteral("RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,"
                                         "OU SE O MESMO NÃO FOI EXCLUIDO "),
                          ui::vbInformation));
    }
    // Record 500 points to the same RMX but is annulled, so 501 is the answer. An RMX without a
    // link gives 0.
    EXPECT_EQ(OBTER_NR_FISCAL_RMX(10), 501);
    EXPECT_EQ(OBTER_NR_FISCAL_RMX(13), 0);
    const struct {
        qint64 prnf;
        // A null tFctrs gives RETIRA just as 3 does, while the unmapped code 7, the annulled row 6
        // and the missing row 9 give an empty text. Callers therefore have to expect an empty
        // kind.
        const char* kind;
    } kinds[] = {{1, "SERVICO"}, {2, "COMERCIO"}, {3, "RETIRA"}, {4, "RETIRA"}, {5, ""}, {6, ""}, {9, ""}};
    for (const auto& k : kinds) EXPECT_EQ(OBTER_TIPO_PRENOTA(k.prnf), QString::fromLatin1(k.kind)) << k.prnf;
    EXPECT_FALSE(db::hasCurrentConnection());
}

} // namespace
