/*
 * Checks which statuses VALIDAR_PROCESSO_RME admits at each process step and which message a
 * refusal shows. The fixture keeps one subject, RME 300, with stage stamps that the messages
 * quote; run() moves it to a status, calls the gate and compares the outcome with a table row.
 * Further tests cover an RME that is not active and the checks that hold an RME back while another
 * one waits. Those checks depend on dates and on rows added earlier in the same test, so their
 * order matters.
 */
#include "rules/dispatch/ProcessRulesDispatch.h"
#include "tests/support/Rulings.h"
#include "tests/rules/ProcessRulesTest.h"

using testing_support::asShown;
using testing_support::checkOf;

using namespace rules_test;

namespace {

// One table row: the step, the status given to RME 300, and the expected outcome. Rows are filled
// by position, so a row that needs its own type must also spell out title and style, as the rows
// of step 800 do.
struct Case {
    int pke;
    int spk;
    bool admitted;
    QString text;
    // Title, style and type hold the values most refusals share, so a plain refusal row ends after
    // its text.
    QString title = V(QStringLiteral("999999"));
    int style = 64;
    int type = 4;
};

// Keeps a single RME whose status and type are rewritten for each row, while its stamps and users
// stay as inserted.
class RmeGate : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // RME 300 with its stage stamps: received by user 1, released by user 2, closed by an unknown user.
        sql(QStringLiteral("VANTORIS"),
            QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (1, 'ANA EMBALAGEM', 'E'), (2, 'BETO EXPEDICAO', 'E');"
                           "INSERT INTO VIZOR_RME (RME, IDtRME, SPK, DT_EM, SIT_REG) VALUES (300, 4, 1, '2026-06-15', 'E');"
                           "INSERT INTO VIZOR_RME_POSICAO (RME, CF_RRME, DT_RRME, HR_RRME, CF_LRME, DT_LRME, HR_LRME, CF_FRME, DT_FRME, HR_FRME, SIT_REG)"
                           " VALUES (300, 1, '2026-06-10', '08:15:00', 2, '2026-06-11', '09:30:00', 77, '2026-06-12', '17:45:10', 'E');"));
    }
    // Changes status and type only. Issue date, SIT_REG and the stage stamps survive from one call
    // to the next, which the tests with pending RMEs rely on. The default type 4 equals the
    // inserted one.
    void set(int spk, int type = 4) {
        sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE VIZOR_RME SET SPK = %1, IDtRME = %2 WHERE RME = 300;").arg(spk).arg(type));
    }
    // Plays the rows in order against RME 300. An admitted row must raise no box; a refused one
    // must raise exactly one, with the given text, title and style. The ASSERT inside leaves this
    // function at the first wrong box count, so later rows are skipped while the calling test goes
    // on.
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Adds step and status to a failure, since all rows fail at the same source lines.
            SCOPED_TRACE(QStringLiteral("step %1 status %2").arg(c.pke).arg(c.spk).toStdString());
            set(c.spk, c.type);
            // Without clearing, boxes of earlier rows would spoil both the empty check and the
            // count of one.
            testing_support::boxes().clear();
            const rules::Ruling v = VALIDAR_PROCESSO_RME(c.pke, 300);
            EXPECT_EQ(v.admitted(), c.admitted);
            // Taken before either branch looks at the boxes, so a box raised by the gate or by
            // this conversion is counted.
            const step::InputCheck check = checkOf(v);
            if (c.admitted) {
                EXPECT_TRUE(testing_support::boxes().messages.isEmpty()) << testing_support::boxes().messages.value(0).text.toStdString();
                // The remaining fields are not compared for admitted rows, which is why those rows
                // may fill them with empty braces.
                continue;
            }
            // Stops here on a wrong count because last() below needs a box to read.
            ASSERT_EQ(testing_support::boxes().messages.size(), 1);
            EXPECT_EQ(testing_support::boxes().last().text, c.text);
            EXPECT_EQ(testing_support::boxes().last().title, c.title);
            EXPECT_EQ(testing_support::boxes().last().style, c.style);
            // A gate that does not admit is not always a refused check. Steps 206, 225 and 9420
            // must report refused; for the other steps, refused() must be false although
            // admitted() is false as well.
            EXPECT_EQ(check.refused(), c.pke == 206 || c.pke == 225 || c.pke == 9420);
        }
    }
};

// These prefixes are shared by several rows. Where a status belongs to the message, the row
// appends it, so status 464 adds ST464 at the end.
const QString kVolume = QStringLiteral("ESTE RME AGURADA INFORMAR VOLUME -EMBALAGEM - AGUARDA INFORMAR A QTDE VOLUME , FAVOR VERIFICAR O SEU STATUS >> ");
// Complete as it stands: the text ends in a dash and no status is appended, both for 358 at step
// 213 and for 32 at step 1.
const QString kRecusado = QStringLiteral("ESTE RME FOI RECUSADO PELA EMBALAGEM ,ESTA CANCELADO NO SISTEMA,POR FAVOR VERIFIQUE O STATUS DO RME -");
const QString kPacked = QStringLiteral("Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> ");
// Built from the fixture's stamps: user 1 by name, 2026-06-10 shown as 10/06/2026, and the time
// 08:15:00. Changing those inserted values means changing this text. Steps 213 and 219 both use it
// for status 499.
const QString kRecebidoA = QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI RECEBIDO PELA EMBALAGEM >> ANA EMBALAGEM  DATA -> 10/06/2026 HORA DE RECEPÇÃO -> 08:15:00 SITUAÇÃO DO RME  >> AGUARDA O ENVIO PARA A EXPEDIÇÃO , FAVOR VERIFICAR O SEU STATUS >> ");

} // namespace

// The same status can get different answers by step: 999 is admitted at 215 but refused at 213,
// 214, 1, 785 and 219, with differing texts.
TEST_F(RmeGate, StatusTablesOfEachStep) {
    const QString t172 = V(QStringLiteral("172"));
    // Neighbouring values mark the borders: step 225 admits 289 and refuses 288 and 290. At step
    // 800 the type counts too, as status 144 passes with type 6 but with type 5 is sent to another
    // option. Status 999 at step 219 differs from the usual refusal in title and style, while 990
    // there quotes the closing stamps. Step 4242 has one row, which is admitted at status 1.
    run({
        {213, 451, true, {}},
        {213, 358, false, kRecusado},
        {213, 464, false, kVolume + QStringLiteral("ST464")},
        {213, 499, false, kRecebidoA + QStringLiteral("ST499")},
        {213, 500, false, QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENVIADO P/EXPEDIÇÃO >> BETO EXPEDICAO  DATA -> 11/06/2026 HORA DE ENVIO -> 09:30:00 SITUAÇÃO DO RME  >> AGUARDA A EXPEDIÇÃO RECEBER, FAVOR VERIFICAR O SEU STATUS >> ST500")},
        {213, 905, false, QStringLiteral("ESTE RME FOI RECUSADO E SEU PROCESSO JA FOI ENCERRADO -  STATUS >> ST905")},
        {213, 999, false, QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENCERRADO POR >> NÃO IDENTIFICADO  DATA -> 12/06/2026 HORA  -> 17:45:10 SITUAÇÃO DO RME  >> RME FINALIZADO, FAVOR VERIFICAR O SEU STATUS >> ST999")},
        {213, 100, false, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO RME - RME NÃO ESTA APTO A SER LIBERADO PELA EMBALAGEM , FAVOR VERIFICAR O SEU STATUS >> ST100")},
        {214, 497, true, {}},
        {214, 451, false, QStringLiteral("RME AGUARDA RECEBIMENTO POR PARTE DA EMBALAGEM -FAVOR AGUARDAR OS PROCEDIMENTOS DE EMBALAGEM PARA DEPOIS RECEBER NA EXPEDIÇÃO -  , FAVOR VERIFICAR O SEU STATUS >> ST451")},
        {214, 125, false, QStringLiteral("RME JA FOI ENVIADO PARA ESTOQUE  , FAVOR VERIFICAR O SEU STATUS >> ST125")},
        {214, 905, false, QStringLiteral("RME NÃO CONFORME - PROCESSO JA ENCERRADO")},
        {214, 999, false, QStringLiteral("RME JA ENCERRADO")},
        {214, 498, false, QStringLiteral("RME NÃO E VALIDO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ST498")},
        {215, 999, true, {}},
        {216, 1, true, {}},
        {206, 350, true, {}},
        {206, 351, false, QStringLiteral("O Status do Processo Atual (STATUS)>>ST351  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o Status da - OS>> ST351- "), V(QStringLiteral("003 - Usuario")), 48},
        {1, 490, true, {}},
        {1, 123, true, {}},
        {1, 451, false, QStringLiteral("RME AGUARDA RECEBIMENTO POR PARTE DA EMBALAGEM -FAVOR AGUARDAR OS PROCEDIMENTOS DE EMBALAGEM PARA DEPOIS RECEBER NA EXPEDIÇÃO -  , FAVOR VERIFICAR O SEU STATUS >> ST451")},
        {1, 500, false, QStringLiteral("RME JA FOI ENVIADO PARA EXPEDIÇÃO  , FAVOR VERIFICAR O SEU STATUS >> ST500")},
        {1, 32, false, kRecusado},
        {1, 465, false, kVolume + QStringLiteral("ST465")},
        {1, 999, false, QStringLiteral("RME JA ENCERRADO")},
        {9420, 290, true, {}},
        {9420, 350, true, {}},
        {9420, 291, false, kPacked + QStringLiteral("ST291"), t172},
        {225, 289, true, {}},
        {225, 288, false, kPacked + QStringLiteral("ST288"), t172},
        {225, 290, false, kPacked + QStringLiteral("ST290"), t172},
        {785, 104, true, {}},
        {785, 999, false, QStringLiteral("RME Ja Encerrado")},
        {785, 105, false, QStringLiteral("RME Não e Valido Por Favor Verifique o Status do Processo ST105")},
        {800, 144, true, {}, {}, 64, 6},
        {800, 145, false, QStringLiteral("RME NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS ST145"), V(QStringLiteral("999999")), 64, 2},
        {800, 144, false, QStringLiteral("RME NÃO E VALIDO , ESTE RME REFERE AO RME COM DESTINO AO ESTOQUE ,POR FAVOR UTILIZE A OPÇÃO => EQ04-RECEBER MATERIAL DA EMBALAGEM ->POR FAVOR VERIFIQUE O STATUS ST144"), V(QStringLiteral("999999")), 64, 5},
        {219, 500, true, {}},
        {219, 451, false, QStringLiteral("POR FAVOR VERIFIQUE ,E RME AGUARDA A EMBALAGEM LIBERAR")},
        {219, 455, false, QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI RECEBIDO PELA EMBALAGEM >> ANA EMBALAGEM  DATA -> 10/06/2026 HORA DE RECEPÇÃO -> 08:15:00 SITUAÇÃO DO RME  >> AGUARDA O PROCESSO DE EMBALAGEM  , FAVOR VERIFICAR O SEU STATUS >> ST455")},
        {219, 499, false, kRecebidoA + QStringLiteral("ST499")},
        {219, 990, false, QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENCERRADO >> NÃO IDENTIFICADO  DATA -> 12/06/2026 HORA DE ENCERRAMENTO -> 17:45:10 SITUAÇÃO DO RME  >> RME FINALIZADO, FAVOR VERIFICAR O SEU STATUS >> ST990")},
        {219, 999, false, QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME NÃO ESTA APTO A SER RECEBIDO PELA EXPEDIÇÃO -VER STATUS ST999"), kPlain, 0},
        {4242, 1, true, {}},
    });
}

TEST_F(RmeGate, NotFoundWhenNotActive) {
    // The row stays in the table, but with SIT_REG F the gate answers as if the number did not
    // exist. Step 215 is used, which admits RME 300 even at 999 while it is active.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE VIZOR_RME SET SIT_REG = 'F' WHERE RME = 300;"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_RME(215, 300)));
    ASSERT_EQ(testing_support::boxes().messages.size(), 1);
    EXPECT_EQ(testing_support::boxes().last().text, QStringLiteral("RME NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "));
    EXPECT_EQ(testing_support::boxes().last().title, kPlain);
    EXPECT_EQ(testing_support::boxes().last().style, 64);
}

// The dates count back from 15 June 2026, the day RME 300 is issued. Rows added for one step stay
// for the next ones but wait at other statuses.
TEST_F(RmeGate, PendingChecksHoldBackOtherDays) {
    const QString open206 = QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO PARA EXPEDIÇÃO ,LIBERE O MAIS ANTIGO RME  NR >> ");
    // DIAS_RME is the limit for step 206: three days of waiting still pass, four do not. Step 214
    // below holds back after a single day, so the limit does not apply there.
    sql(QStringLiteral("PELUMA"), QStringLiteral("INSERT INTO PELUMA_VIZOR (cRSS, DIAS_RME) VALUES (1, 3);"));
    // RME 100 (lowest number) waits at 350 since three days: within the limit.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RME (RME, SPK, DT_EM, SIT_REG) VALUES (100, 350, ") + daysAgo(3) +
                                        QStringLiteral(", 'F'), (150, 350, ") + daysAgo(9) + QStringLiteral(", 'E');"));
    // RME 150 has waited nine days and is still not named, because the lowest number at the status
    // decides, not the oldest date.
    run({{206, 350, true, {}}});
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE VIZOR_RME SET DT_EM = ") + daysAgo(4) + QStringLiteral(" WHERE RME = 100;"));
    // RME 100 now exceeds the limit and blocks although its SIT_REG is F. The subject itself would
    // not be found with that value.
    run({{206, 350, false, open206 + QStringLiteral("100 EMISSAO ") + QDate(2026, 6, 11).toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral("  PARA PODER PROSSEGUIR ENCAMINHAR OS DEMAIS A EXPEDIÇÃO")}});
    // An RME of the first one's own day passes.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE VIZOR_RME SET DT_EM = ") + daysAgo(4) + QStringLiteral(" WHERE RME = 300;"));
    run({{206, 350, true, {}}});

    // Step 214: the first RME at 497 issued today holds nothing back; issued earlier, RMEs of other days wait.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RME (RME, SPK, DT_EM, SIT_REG) VALUES (101, 497, '2026-06-15', 'E');"));
    run({{214, 497, true, {}}});
    // RME 300 goes back to 15 June so that the two issue dates differ; on equal dates it would
    // pass, as at step 206.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE VIZOR_RME SET DT_EM = ") + daysAgo(1) + QStringLiteral(" WHERE RME = 101; UPDATE VIZOR_RME SET DT_EM = '2026-06-15' WHERE RME = 300;"));
    run({{214, 497, false, open206 + QStringLiteral("101 EMISSAO 14/06/2026  PARA PODER PROSSEGUIR ENCAMINHAR OS DEMAIS A EXPEDIÇÃO")}});

    // Step 1 runs its check over the RMEs at 451 first, so an RME at 490 can be held.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RME (RME, SPK, DT_EM, SIT_REG) VALUES (102, 451, ") + daysAgo(5) + QStringLiteral(", 'E');"));
    run({{1, 490, false, QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE O RME NR >> 102 EMISSAO 10/06/2026  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS")}});

    // Step 219 compares release dates of the position rows.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RME (RME, SPK, DT_EM, SIT_REG) VALUES (103, 500, '2026-06-15', 'E');"
                                                   "INSERT INTO VIZOR_RME_POSICAO (RME, DT_LRME, SIT_REG) VALUES (103, '2026-06-13', 'E');"));
    // Both RMEs are issued on 15 June, so comparing issue dates would admit this one. The release
    // dates differ, 13 June for RME 103 and 11 June for RME 300, and the message prints the
    // release date after the word EMISSAO.
    run({{219, 500, false, QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO O RECEBIMENTO DA EXPEDIÇÃO ,LIBERE O MAIS ANTIGO RME  NR >> 103 EMISSAO 13/06/2026  PARA PODER PROSSEGUIR RECEBENDO OS DEMAIS")}});
}
