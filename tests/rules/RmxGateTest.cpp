/*
 * Checks which RMX a process step lets through and which message the user sees when it does not.
 * The fixture loads a status catalogue and a settings row with a limit of 2 days, and its helpers
 * insert or rewrite VIZOR_RMX rows. The first test walks a table of step, type and status on one
 * RMX; the others cover rows that cannot be found, null values, and an older pending RMX that
 * holds later ones back. The expected texts are compared in full, so their spelling and blanks
 * matter.
 */
#include "rules/expedition/RmxGate.h"
#include "tests/support/Rulings.h"
#include "tests/rules/BusinessRulesTest.h"

using testing_support::asShown;

using namespace rules_b_test;

namespace {

// The trailing blank belongs to the text, because the status text follows directly. The table test
// also compares a case with this constant to decide whether a status text is expected.
const QString kInvalid = QStringLiteral("RMX NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS ");
const QString kStock = QStringLiteral("RMX NÃO E VALIDO , ESTE RMX REFERE AO RMX DO ESTOQUE PARA EXPEDIÇÃO ,POR FAVOR VERIFIQUE O STATUS ");

class RmxGateTest : public RulesBTest {
protected:
    void SetUp() override {
        RulesBTest::SetUp();
        // A code listed here has a catalogue text, ST470 for 470. Codes left out on purpose, such
        // as 471, must then be kept in the list of codes without text in the table test.
        statuses({115, 200, 470, 473, 474, 475, 478, 480, 485, 501, 502, 510, 511, 515, 600, 601});
        // The 2 in DIAS_RMX is the number of days an older RMX may wait before it blocks others;
        // the last test depends on it.
        sql(P, QStringLiteral("INSERT INTO PELUMA_VIZOR (cRSS, DIAS_PRNF, DIAS_RMX, SIT_REG) VALUES (1, 0, 2, 'E')"));
    }
    // Type and status go into the SQL without quotes, so the text NULL becomes a real SQL null.
    // Date and SIT_REG are quoted and cannot be made null this way.
    void rmx(qint64 nr, const QString& type, const QString& spk, const QString& date = QStringLiteral("2021-05-10"), const QString& sit = QStringLiteral("E")) {
        sql(V, QStringLiteral("INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, DT_EM, SIT_REG) VALUES (%1, %2, %3, '%4', '%5')").arg(nr).arg(type, spk, date, sit));
    }
    // Changes type and status of an existing row and keeps its date. The table test reuses RMX 50
    // through it, so no second row exists that could be older and pending.
    void set(qint64 nr, const QString& type, const QString& spk) {
        sql(V, QStringLiteral("UPDATE VIZOR_RMX SET IDtRMX = %1, SPK = %2 WHERE RMX = %3").arg(type, spk).arg(nr));
    }
};

TEST_F(RmxGateTest, TypeThenStatusByStep) {
    rmx(50, QStringLiteral("1"), QStringLiteral("470"));
    // Type and status are separate reasons for refusal. At step 9232 type 5 at 502 is refused as
    // stock, type 2 at the same 502 passes, and type 2 at 501 is refused for its status. Steps
    // 1228 and 4242 let even type 7 at 999 through.
    struct Case {
        int step, type, spk;
        QString refusal;   // empty: admitted; a text ending in a blank gets the status text appended
    } cases[] = {
        {1224, 2, 501, {}}, {1224, 2, 502, kInvalid}, {1225, 9, 501, {}},
        {1226, 1, 470, {}}, {1226, 5, 470, {}}, {1226, 2, 470, kStock}, {1226, 3, 471, kInvalid},
        {1227, 1, 474, kInvalid}, {1227, 1, 475, {}},
        {1228, 7, 999, {}}, {4242, 7, 999, {}},
        {1788, 1, 115, {}}, {1788, 1, 116, QStringLiteral("RMX Não e Válido, Por Favor Verifique o Status >>> ")},
        {9232, 5, 502, kStock}, {9232, 2, 502, {}}, {9232, 2, 501, kInvalid},
        {9233, 1, 470, {}}, {9233, 3, 470, kStock},
        {1221, 1, 473, {}}, {1222, 1, 515, {}}, {1222, 1, 516, kInvalid},
        {9236, 1, 511, {}}, {9236, 1, 512, kInvalid},
        {2860, 1, 470, {}}, {2860, 1, 485, {}}, {2860, 1, 486, QStringLiteral("RMX NÃO ESTA APTO A SER ESTORNADO O SEU ENVIO , POR FAVOR VERIFIQUE O STATUS ")},
        {2861, 5, 600, {}}, {2861, 5, 601, kInvalid}, {2861, 1, 200, QStringLiteral("RMX NÃO E UM RMX DE ESTOQUE ")},
        {3381, 3, 200, QStringLiteral("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE REMESSA ")},
        {3382, 5, 200, QStringLiteral("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE ESTOQUE ")},
        {3381, 4, 200, QStringLiteral("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE EMISSÃO ")},
        {3381, 2, 200, {}}, {3382, 1, 601, kInvalid},
        {9663, 3, 600, {}}, {9664, 1, 200, QStringLiteral("PARA REIMPRESSÃO DE ETIQUETAS DE PRODUTOS DO ESTOQUE -UILIZE O FORMULARIO CMER RMX DO SISTEMA DE ESTOQUE ")},
        {9850, 1, 478, {}}, {9850, 1, 477, kInvalid},
    };
    for (const Case& c : cases) {
        set(50, QString::number(c.type), QString::number(c.spk));
        // An empty refusal doubles as the expected answer: admitted exactly when no text is given.
        EXPECT_EQ(asShown(VALIDAR_PROCESSO_RMX(c.step, 50)), c.refusal.isEmpty()) << c.step << " type " << c.type << " at " << c.spk;
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(none()) << c.step;
        } else {
            // The texts followed by a status are picked out here by name. The reprint texts and
            // the one for a non-stock RMX also end in a blank, yet are compared as they stand.
            const bool withStatus = c.refusal == kInvalid || c.refusal == kStock || c.refusal.startsWith(QStringLiteral("RMX Não e Válido")) ||
                                    c.refusal.startsWith(QStringLiteral("RMX NÃO ESTA APTO"));
            // Codes without a catalogue row give an empty status text.
            const QString status = QStringList{QStringLiteral("471"), QStringLiteral("116"), QStringLiteral("516"), QStringLiteral("512"),
                                               QStringLiteral("486"), QStringLiteral("477")}
                                           .contains(QString::number(c.spk))
                                       ? QString()
                                       : QStringLiteral("ST%1").arg(c.spk);
            // Type 2 at 470 in step 1226 expects kStock followed by ST470; type 3 at 471 expects
            // kInvalid alone, as 471 has no catalogue row.
            EXPECT_TRUE(shown(c.refusal + (withStatus ? status : QString()), ui::vbInformation, numbered(176))) << c.step;
        }
    }
    // After the whole table no connection may be left current, whether the calls admitted or
    // refused.
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(RmxGateTest, NotFoundAndNulls) {
    // RMX 60 exists but with SIT_REG F, and 61 does not exist; both must give the same answer.
    // Step 1228 accepts any type and status tried above, so the refusal comes from the lookup.
    rmx(60, QStringLiteral("1"), QStringLiteral("470"), QStringLiteral("2021-05-10"), QStringLiteral("F"));
    for (qint64 nr : {60, 61}) {
        EXPECT_FALSE(asShown(VALIDAR_PROCESSO_RMX(1228, nr)));
        EXPECT_TRUE(shown(QStringLiteral("RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,"
                                         "OU SE O MESMO NÃO FOI EXCLUIDO "),
                          ui::vbInformation));
    }
    // No type and no status: no test of the table holds.
    rmx(62, QStringLiteral("NULL"), QStringLiteral("NULL"));
    for (int step : {1224, 1226, 2861, 3381, 9663}) EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMX(step, 62))) << step;
    EXPECT_TRUE(none());
}

TEST_F(RmxGateTest, PendingRmxHoldsLaterOnesBack) {
    // The dates are 3 days apart and the limit is 2, so 71 is held back and the message names 70
    // as the one to handle first.
    rmx(70, QStringLiteral("1"), QStringLiteral("470"), QStringLiteral("2021-05-07"));
    rmx(71, QStringLiteral("1"), QStringLiteral("470"), QStringLiteral("2021-05-10"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_RMX(1226, 71)));
    EXPECT_TRUE(shown(QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA 3 DIAS - POR FAVOR RECEBA ESTE RMX NA EMBALAGEM - RMX  NR >>>> 70"
                                     " LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "),
                      ui::vbInformation, numbered(176)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMX(1226, 70)));   // the oldest itself: 0 days
    sql(V, QStringLiteral("UPDATE VIZOR_RMX SET DT_EM = '2021-05-09' WHERE RMX = 70"));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMX(1226, 71)));   // 1 day, within the limit of 2
    // The two dates are now 51 days apart and 71 still passes, so the distance between the rows
    // alone does not decide.
    sql(V, QStringLiteral("UPDATE VIZOR_RMX SET DT_EM = '2021-05-10' WHERE RMX = 70; UPDATE VIZOR_RMX SET DT_EM = '2021-06-30' WHERE RMX = 71"));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMX(1226, 71)));   // the first waits since the working date
    EXPECT_TRUE(none());

    // Step 1227 waits on 474 (not the 475 it admits); 1224 on 501; 1222 on 480.
    rmx(80, QStringLiteral("1"), QStringLiteral("474"), QStringLiteral("2021-05-01"));
    // RMX 81 has a status the step admits and is refused only because 80 has been at 474 for 9
    // days.
    rmx(81, QStringLiteral("1"), QStringLiteral("475"), QStringLiteral("2021-05-10"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_RMX(1227, 81)));
    EXPECT_TRUE(shown(QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA 9 DIAS - POR FAVOR ENVIE ESTE RMX PARA EXPEDIÇÃO - RMX  NR >>>> 80"
                                     " LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "),
                      ui::vbInformation, numbered(176)));
    rmx(90, QStringLiteral("1"), QStringLiteral("501"), QStringLiteral("2021-05-01"));
    rmx(91, QStringLiteral("1"), QStringLiteral("501"), QStringLiteral("2021-05-04"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_RMX(1224, 91)));
    EXPECT_TRUE(shown(QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA  HA 3 DIAS - POR FAVOR RECEBA PRIMEIRO ESTE RMX NA EXPEDIÇÃO - "
                                     "RMX  NR >>>> 90 LOGO APOS , O SISTEMA LIBERA OS DEMAIS "),
                      ui::vbInformation, numbered(176)));
    rmx(95, QStringLiteral("1"), QStringLiteral("480"), QStringLiteral("2021-04-01"));
    // The blocking RMX stands at 480 and the requested one at 515: the status a step waits on need
    // not be the one it admits.
    rmx(96, QStringLiteral("1"), QStringLiteral("515"), QStringLiteral("2021-04-05"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_RMX(1222, 96)));
    EXPECT_TRUE(shown(QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA PARA SEREM ENVIADOS - HA 4 DIAS - POR FAVOR ENVIE PRIMEIRO ESTE RMX "
                                     " NR >>>> 95 LOGO APOS, O SISTEMA LIBERA OS DEMAIS "),
                      ui::vbInformation, numbered(176)));
    // No settings row: the limit is 0, and any positive count holds back.
    sql(P, QStringLiteral("UPDATE PELUMA_VIZOR SET SIT_REG = 'X'"));
    // The same dates passed above as 1 day against a limit of 2; against 0 that one day is enough
    // to refuse.
    sql(V, QStringLiteral("UPDATE VIZOR_RMX SET DT_EM = '2021-05-09' WHERE RMX = 70; UPDATE VIZOR_RMX SET DT_EM = '2021-05-10' WHERE RMX = 71"));
    EXPECT_FALSE(asShown(VALIDAR_PROCESSO_RMX(1226, 71)));
    // The text of this last refusal is not compared, so its box is dropped by hand.
    testing_support::boxes().messages.clear();
}

} // namespace
