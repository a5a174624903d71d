/*
 * Runs the receipt and dispatch gates against seeded rows and compares the ruling, the message box
 * and the input check drawn from the ruling. The tables go through run(), which writes receipt 100
 * afresh for each case, calls VALIDAR_PROCESSO_RMR with the step and checks the outcome. Rows that
 * a test adds under other receipt numbers or in other tables stay in place between cases, which is
 * how older receipts and refused items come to hold back receipt 100. The last test calls
 * VALIDAR_ENVIO_RMR, which takes a dispatch number instead of a receipt number. Expected dates put
 * today at 15 June 2026.
 */
#include "rules/receipt/ProcessRulesReceipt.h"
#include "tests/support/Rulings.h"
#include "tests/rules/ProcessRulesTest.h"

using testing_support::asShown;
using testing_support::checkOf;

using namespace rules_test;

namespace {

// One receipt row together with its entry document. Columns are QVariant so that a case can store
// NULL by passing QVariant(). The defaults form a complete receipt, so a case names only the
// fields its step depends on.
struct Rmr {
    qint64 rmr = 100;
    QVariant kind = 1;       // IDtRMERC
    QVariant type = 2;       // IDtRMR
    QVariant spk = 550;
    QVariant ofe = QStringLiteral("20");   // entry document (none when null together with idfEm)
    QVariant idfEm = 1;
    QString sitReg = QStringLiteral("E");
    // This is SQL text, put into the statement as it stands. A fixed date therefore brings its own
    // quotes, and a case can use the result of daysAgo() instead.
    QString dtEm = QStringLiteral("'2026-06-15'");
};

// Numbers are quoted like text, so 550 becomes '550', while a null QVariant becomes NULL without
// quotes.
QString lit(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QStringLiteral("NULL");
    return QStringLiteral("'") + v.toString() + QStringLiteral("'");
}

// An admitted case leaves title, text and icon unused, since then just the absence of a box is
// checked. refusesCheck counts only for refusals: the ruling can refuse while the check drawn from
// it still admits.
struct Case {
    int pke = 0;
    Rmr r;
    bool admitted;
    QString title;
    QString text;
    int icon = 0;
    bool refusesCheck = false;   // the refusal refuses the screen's check by itself
};

class ReceiptGate : public RulesTest {
protected:
    void SetUp() override {
        // Type 99, used further down, gets no row in this table, which gives the case of a receipt
        // whose type has no flags to read.
        RulesTest::SetUp();
        // Types: 2 goes to quality control (VELDO), 4 to stock and quality control, 7 to production and laboratory.
        sql(QStringLiteral("VANTORIS"),
            QStringLiteral("INSERT INTO VIZOR_RMR_IDTIPO (IDtRMR, TIPO_RMR, GARVO, VELDO, ESTQ, LABO, FERR) VALUES"
                           " (2, 'GARANTIA', 'N', 'S', 'N', 'S', 'N'), (3, 'CTRLEPF', 'N', 'S', 'N', 'S', 'N'),"
                           " (4, 'ESTOQUE', 'N', 'S', 'S', 'N', 'N'), (5, 'MATERIAL', 'S', 'S', 'S', 'N', 'N'),"
                           " (7, 'PRODUCAO', 'S', 'N', 'N', 'S', 'S'), (16, 'RNICMS', 'N', 'N', 'N', 'N', 'N');"));
    }
    // Replaces the receipt and its document, which takes the receipt number as its NR_FISCAL. The
    // deletes come first because the same number is reused from case to case; item and dispatch
    // rows are not touched.
    void putRmr(const Rmr& r) {
        QString s = QStringLiteral("DELETE FROM VIZOR_RMR WHERE RMR = %1; DELETE FROM FISCAL_ARQLF_ARQENTRADA WHERE RMR = %1; DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = %1;").arg(r.rmr);
        // The first arg() fills each %1, and the five values passed together then go to %2 to %6
        // in a single pass, so text inside one value cannot be taken for the placeholder of
        // another.
        s += QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, SPK, DT_EM, SIT_REG) VALUES (%1, %2, %3, %4, %5, '%6');")
                 .arg(r.rmr).arg(lit(r.kind), lit(r.type), lit(r.spk), r.dtEm, r.sitReg);
        // With both fields NULL there is no document at all; with just one NULL the document
        // exists and holds a NULL column.
        if (!r.ofe.isNull() || !r.idfEm.isNull())
            s += QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) VALUES (%1, %1); INSERT INTO FISCAL_ARQLF (NR_FISCAL, OFE, IDF_EM) VALUES (%1, %2, %3);")
                     .arg(r.rmr).arg(lit(r.ofe), lit(r.idfEm));
        sql(QStringLiteral("VANTORIS"), s);
    }
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE((QStringLiteral("step ") + QString::number(c.pke) + QStringLiteral(" status ") + c.r.spk.toString()).toStdString());
            putRmr(c.r);
            // Boxes left by the previous case would break the count of exactly one below.
            testing_support::boxes().clear();
            const rules::Ruling v = VALIDAR_PROCESSO_RMR(c.pke, c.r.rmr);
            EXPECT_EQ(v.admitted(), c.admitted);
            const step::InputCheck check = checkOf(v);
            if (c.admitted) {
                EXPECT_TRUE(testing_support::boxes().messages.isEmpty()) << testing_support::boxes().messages.value(0).text.toStdString();
            } else {
                // A wrong count ends run() here, so last() is not read from an empty list, but the
                // cases after this one are not tried either.
                ASSERT_EQ(testing_support::boxes().messages.size(), 1);
                EXPECT_EQ(testing_support::boxes().last().text, c.text);
                EXPECT_EQ(testing_support::boxes().last().title, c.title);
                EXPECT_EQ(testing_support::boxes().last().style, c.icon);
                // Where refusesCheck is false, the ruling refuses but the check still admits. The
                // refusals at steps 192 to 200 expect both to refuse.
                EXPECT_EQ(check.refused(), c.refusesCheck);
            }
        }
    }
};

// The three builders keep the defaults for whatever they do not take: typed(4, 41) is receipt 100
// of kind 1 and type 4 at status 41, with ofe 20 and idfEm 1.
Rmr at(QVariant kind, QVariant spk, QVariant ofe = QStringLiteral("20")) { Rmr r; r.kind = kind; r.spk = spk; r.ofe = ofe; return r; }
Rmr typed(QVariant type, QVariant spk) { Rmr r; r.type = type; r.spk = spk; return r; }
Rmr issuer(QVariant idf, QVariant spk) { Rmr r; r.idfEm = idf; r.spk = spk; return r; }

const QString kEntrada = QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ");
const QString kErrado = QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO");
QString rmrMismatch(int spk) {
    const QString s = QStringLiteral("ST%1").arg(spk);
    return QStringLiteral("O Status do Processo Atual (STATUS)>>") + s
        + QStringLiteral("  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o Status do RMR >> ") + s + QStringLiteral("- ");
}

} // namespace

TEST_F(ReceiptGate, FiscalEntryAuditReversalAndReprintSteps) {
    // at() clears only ofe here. idfEm has to be cleared too, or putRmr() would still insert a
    // document.
    Rmr semDocumento = at(1, 550, QVariant()); semDocumento.idfEm = QVariant();
    Rmr semDocumentoErrado = semDocumento; semDocumentoErrado.spk = 551;
    Rmr semKind = at(QVariant(), 550);
    // At step 107, kind 1 with ofe 21 gets the ofe text even at 551, a status that is refused by
    // itself when there is no document. Some steps judge kind and status together: 9376 admits
    // kind 7 at 554 and kind 1 at 553, but refuses kind 7 at 553. Steps 9382 and 9383 split on
    // idfEm, the first admitting 1 and the second 0, and 9383 also passes a receipt without a
    // document.
    run({
        {107, at(1, 550), true, {}, {}},
        {107, at(1, 551, QStringLiteral("21")), false, V(QStringLiteral("164")), QStringLiteral("Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique a Natureza de Operação Informada no RMERC , Não Confere Com o Processo Seleciomado ,Por Favor Verifique a OFE -Informada PROCESSO OFE => 21 "), 64},
        {107, semDocumento, true, {}, {}},
        {107, semDocumentoErrado, false, V(QStringLiteral("165")), QStringLiteral("Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique O DF ja Foi Registrado RMR => 100 Verifique o Seu Status >> ST551"), 64},
        {107, at(2, 1, QStringLiteral("25")), true, {}, {}},
        {107, at(2, 552, QStringLiteral("20")), false, kPlain, QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE A NATUREZA DE OPERAÇÃO INFORMADA NÃO CONFERE COM O PROCESS0 OFE => 20")},
        {107, at(2, 553, QStringLiteral("25")), false, kPlain, kEntrada + QStringLiteral("ST553")},
        {107, at(5, 550), false, kPlain, kErrado},
        {107, semKind, false, kPlain, kErrado},
        {108, at(3, 553), true, {}, {}},
        {108, at(3, 550), false, kPlain, kEntrada + QStringLiteral("ST550")},
        {108, at(4, 553), false, kPlain, kErrado},
        {109, at(4, 553), true, {}, {}},
        {109, at(4, 552), false, kPlain, kEntrada + QStringLiteral("ST552")},
        {109, at(1, 1), true, {}, {}},
        {110, at(22, 569), true, {}, {}},
        {110, at(1, 1), true, {}, {}},
        {110, at(22, 568), false, kPlain, kEntrada + QStringLiteral("ST568")},
        {111, at(7, 554), true, {}, {}},
        {111, at(7, 38), false, kPlain, QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POIS A MESMA JA FOI ENTRADA COM O RMR > 100 Por Favor Verifique o Status Do Processo => ST38")},
        {111, at(7, 555), false, kPlain, kEntrada + QStringLiteral("ST555")},
        {111, at(8, 554), false, kPlain, kErrado + QStringLiteral("-VERIFIQUE O TIPO DE RMERC ,O PROCESSO QUE VOCE SELECIONOU E PARA TRMERC=7,O QUE VC SELECIONOU E >>8")},
        {784, at(1, 104), true, {}, {}},
        {784, at(1, 105), false, V(QStringLiteral("178")), QStringLiteral("Este Protocolo  ,Não Pode Ser Dado Entrada no Estoque ,Por Favor Verifique O   RMR => 100 Verifique o Seu Status >> ST105"), 64},
        {1191, at(8, 440), true, {}, {}},
        {1191, at(1, 440), false, kPlain, QStringLiteral("Este Processo não se Refere a Aquisição de Mercadoria")},
        {1191, at(7, 441), false, kPlain, QStringLiteral("ESTE RMR NÃO ESTA APTO A SER AUDITADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST441")},
        {2400, at(1, 542), true, {}, {}},
        {2400, at(1, 541), false, kPlain, QStringLiteral("ESTE RMR NÃO ESTA APTO PARA EMITIR A NF ENTRADA DA NF ALVULSA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST541")},
        {9032, at(1, 48), true, {}, {}},
        {9032, at(1, 49), false, kPlain, QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST49")},
        {9045, at(1, QVariant()), true, {}, {}},
        {9045, at(1, 560), false, kPlain, QStringLiteral("ESTE RMR NÃO PODE SER ESTORNADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO >>ST560")},
        {9052, at(1, 1), true, {}, {}},
        {9052, at(7, 1), false, kPlain, QStringLiteral("ESTE PROCESSO NÃO REFERE SE A PROCESSO DE SERVIÇO E SIM DE VENDA - NÃO EMITE ETIQUETA ")},
        {9376, at(7, 554), true, {}, {}},
        {9376, at(1, 553), true, {}, {}},
        {9376, at(7, 553), false, kPlain, QStringLiteral("ESTA RMR ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST553")},
        {9377, issuer(1, 550), true, {}, {}},
        {9377, issuer(1, 570), true, {}, {}},
        {9377, issuer(1, 571), false, kPlain, QStringLiteral("Este RMR Não Pode Ser Estornado,Por Favor Verifique o Status do Processo ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST571")},
        {9377, issuer(0, 560), false, kPlain, QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS  ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST560")},
        {9382, issuer(1, 560), true, {}, {}},
        {9382, issuer(0, 560), false, kPlain, QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS ,UTILIZE A OPÇÃO DE REIMPRESSAO DE PRNFE ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST560")},
        {9383, issuer(0, 560), true, {}, {}},
        {9383, semDocumento, true, {}, {}},
        {9383, issuer(1, 560), false, kPlain, QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO PROPRIA ,UTILIZE A OPÇÃO DE REIMPRESSAO DE RMERC ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ST560")},
        {9400, typed(2, 350), true, {}, {}},
        {9400, typed(5, 350), false, kPlain, QStringLiteral("ESTE PROTOCOLO DE RMR REFERE SE A MATERIAL DE ESTOQUE -POR FAVOR UTILIZE A OPÇÃO ===> RC02-ENVIAR MATERIAL ESTOQUE ===")},
        {9400, typed(2, 351), false, V(QStringLiteral("999999")), QStringLiteral("ESTE RMR NÃO ESTA DISPONIVEL PARA O ESTORNO DO ENVIO AO GARVO-> POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ST351"), 64},
        {9411, at(1, 1), true, {}, {}},
        {9999, at(5, 1), true, {}, {}},
    });
}

TEST_F(ReceiptGate, WarrantyOutsourcingAndRnicmsStepsSetTheFlag) {
    const QString u = V(QStringLiteral("99999 - Usuario"));
    // Refusals here carry icon 48 and refuse the check as well. Steps 192 and 193 want types 2 and
    // 3 at status 21, and each names the other's type in its refusal, while type 4 gets a general
    // text. Step 200 turns on the type: 16 passes at status 1, and type 2 at the same status does
    // not.
    run({
        {192, typed(2, 21), true, {}, {}},
        {192, typed(2, 22), false, V(QStringLiteral("003 - Usuario")), rmrMismatch(22), 48, true},
        {192, typed(3, 21), false, u, QStringLiteral("Voce Esta Informando Uma Nota de CTRLEPF no Processo de GARANTIA Esta Não Se Refere a este Processo Selecionado, Por Favor Verifique o Processo Selecionado "), 48, true},
        {192, typed(4, 21), false, u, QStringLiteral("Voce Esta Informando Uma Nota , Esta Não Se Refere ao Processo Selecionado, Por Favor Verifique o Processo Selecionado "), 48, true},
        {193, typed(3, 21), true, {}, {}},
        {193, typed(2, 21), false, u, QStringLiteral("Voce Esta Informando Uma Nota de GARANTIA no Processo de CTRLEPF Esta Não Se Refere a este Processo Selecionado, Por Favor Verifique o Processo Selecionado "), 48, true},
        {194, typed(2, 560), true, {}, {}},
        {195, typed(2, 552), false, V(QStringLiteral("003 - Usuario")), rmrMismatch(552), 48, true},
        {200, typed(16, 1), true, {}, {}},
        {200, typed(2, 1), false, V(QStringLiteral("003 - Usuario")), QStringLiteral("O RMR Informado Não Se Refere a Uma NF ENTRADA RNICMS, Por Favor Verifique a Nota Fiscal( RMR)"), 48, true},
    });
}

TEST_F(ReceiptGate, NotFoundAndAnnulled) {
    Rmr r = at(1, 550);
    // The annulled receipt 100 is stored, whereas 555 does not exist; both must be refused by the
    // check.
    r.sitReg = QStringLiteral("X");
    putRmr(r);
    EXPECT_TRUE(checkOf(VALIDAR_PROCESSO_RMR(9411, 100)).refused());
    EXPECT_TRUE(checkOf(VALIDAR_PROCESSO_RMR(9411, 555)).refused());
    // The list is not cleared between the two calls, so two boxes are expected and last() belongs
    // to receipt 555.
    ASSERT_EQ(testing_support::boxes().messages.size(), 2);
    EXPECT_EQ(testing_support::boxes().last().text, QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"));
    EXPECT_EQ(testing_support::boxes().last().title, QStringLiteral("VANTORIS 18 - AUSENCIA DE INFORMAÇÃO"));
    EXPECT_EQ(testing_support::boxes().last().style, 64);
}

TEST_F(ReceiptGate, DepartmentStepsCheckFlagTypeStatusAndItems) {
    const QString t = V(QStringLiteral("999999"));
    Rmr semTipo = typed(99, 10);
    // Flag and status refusals have separate texts. Type 4 has LABO N, so 176 turns it away as not
    // being laboratory material, while type 2 has LABO S and passes at status 10. Neighbouring
    // statuses pin down what a step waits for: 177 takes 41 and refuses 42, 179 takes 36 and
    // refuses 37, 182 takes 30 and refuses 31, 190 takes 110 and refuses 111.
    run({
        {177, typed(4, 41), true, {}, {}},
        {177, typed(4, 42), false, t, QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ST42-"), 64},
        {178, typed(4, 42), true, {}, {}},
        {176, typed(2, 10), true, {}, {}},   // type 2 has no status condition at 176
        {176, typed(4, 49), false, t, QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO CORRETA"), 64},
        {180, typed(4, 49), false, t, QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA"), 64},
        {179, typed(7, 36), true, {}, {}},
        {179, typed(7, 37), false, t, QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ST37-"), 64},
        {179, semTipo, true, {}, {}},   // no type row: empty flags pass
        {182, typed(4, 30), true, {}, {}},
        {182, typed(4, 31), false, t, QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ESTE PROCESSO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ST31-"), 64},
        {189, typed(7, 110), false, kPlain, QStringLiteral("ESTE PROTOCOLO REFERE SE A MATERIAL DE CONTROLE DE PRODUÇÃO ,POR FAVOR UTILIZE A OPÇÃO === RC01-ENVIAR MATERIAL P/GARVO ===")},
        {189, typed(4, 111), false, t, QStringLiteral("ESTE RMR NÃO ESTA APTO A SER RECEBIDO PELO ESTOQUE ,POR FAVOR VERIFICAR O STATUS -> ST111-"), 64},
        {190, typed(4, 111), false, t, QStringLiteral("ESTE RMR NÃO ESTA DISPONIVEL PARA RECEBER-> POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ST111"), 64},
        {190, typed(4, 110), true, {}, {}},
    });
    // An item whose refusal has not been received back holds 176 to 179, not 180.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RMR_RELDADOS (RMR, SPK, SIT_REG) VALUES (100, 30, 'E'), (100, 421, 'E');"));
    // Step 179 admitted type 7 at 36 in the first table, so the new item rows alone cause this
    // refusal. They outlast putRmr(), which deletes no item rows.
    run({
        {179, typed(7, 36), false, V(QStringLiteral("199")), QStringLiteral("Primeiro Receba o RMR Recusado ,Apos Receber Utilize a Opção de Envio-Este RMR Deve ser Recebido a Sua Recusa,Por Favor Receba Antes o Protocolo Recusado"), 64},
        {180, typed(7, 36), true, {}, {}},
    });
}

TEST_F(ReceiptGate, OlderReceiptsAndDispatchesHoldBackTheOthers) {
    const QString t = V(QStringLiteral("999999"));
    // RMR 50 waits since yesterday for its department; the limit is 0 days.
    sql(QStringLiteral("PELUMA"), QStringLiteral("INSERT INTO PELUMA_VIZOR (cRSS, DIAS_RMR) VALUES (1, 0);"));
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMR, SPK, DT_EM, SIT_REG) VALUES (50, 7, 36, ") + daysAgo(1) + QStringLiteral(", 'E');"));
    // Receipt 100 is dated 15 June and receipt 50, of the same type and status, 14 June. One day
    // of waiting is more than the limit of 0, so 100 is refused and the text names 50.
    run({
        {176, typed(7, 36), false, t, QStringLiteral("Por Favor Verifique ,Existe RMR Pendentes  de Dias Anteriores Aguardando o ENVIO ,Libere o PROTOCOLO RMR Nr >>>> 50  Para Poder Prosseguir Liberando os Demais "), 64},
    });
    // Without this exception the oldest receipt would block itself, and the ones behind it would
    // stay blocked too.
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMR(176, 50)));   // the oldest itself
    // An RMR dated before the oldest one is never held back.
    Rmr earlier = typed(7, 36); earlier.dtEm = daysAgo(3);
    run({{176, earlier, true, {}, {}}});
    // With the oldest dated today the check is skipped.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE VIZOR_RMR SET DT_EM = '2026-06-15' WHERE RMR = 50;"));
    run({{176, typed(7, 36), true, {}, {}}});

    // Dispatches waiting at 350 for step 185: the oldest from two days ago, the limit 1.
    sql(QStringLiteral("PELUMA"), QStringLiteral("UPDATE PELUMA_VIZOR SET DIAS_RMR = 1;"));
    // The age of a dispatch comes from DT_EVP, not from the receipt's DT_EM: receipt 50 is dated
    // today by now, but its dispatch is two days old.
    sql(QStringLiteral("VANTORIS"),
        QStringLiteral("INSERT INTO VIZOR_RMR_POSICAO (RMR, SPK, DT_EVP, SIT_REG) VALUES (50, 350, ") + daysAgo(2) +
            QStringLiteral(", 'E'), (100, 300, '2026-06-15', 'E');"));
    // Two days against a limit of 1 hold back step 185, and the date in the text is the
    // dispatch's, 13 June. Step 186 looks for dispatches at 200, finds none and admits the same
    // receipt.
    run({
        {185, typed(7, 1), false, t, QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMR PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE O RMR NR >> 50 EMISSAO ")
            + QDate(2026, 6, 13).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS"), 64},
        {186, typed(7, 1), true, {}, {}},   // nothing waits at 200
    });
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMR(185, 50)));
}

TEST_F(ReceiptGate, DispatchGate) {
    const QString t = V(QStringLiteral("180"));
    sql(QStringLiteral("PELUMA"), QStringLiteral("INSERT INTO PELUMA_VIZOR (cRSS, DIAS_RMR) VALUES (1, 2);"));
    // Receipt 60 is of type 7 with GARVO and LABO both S, 61 is of type 2 with LABO S but GARVO N,
    // and 62 has a type without a row. The calls below pass nENVIO, so 2 means the dispatch of
    // receipt 61 at status 200.
    sql(QStringLiteral("VANTORIS"),
        QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMR, SPK, SIT_REG) VALUES (60, 7, 1, 'E'), (61, 2, 1, 'E'), (62, 99, 1, 'E');"
                       "INSERT INTO VIZOR_RMR_POSICAO (nENVIO, RMR, SPK, DT_EVP, SIT_REG) VALUES"
                       " (1, 60, 200, ") + daysAgo(3) + QStringLiteral(", 'E'), (2, 61, 200, '2026-06-15', 'E'), (3, 60, 300, '2026-06-15', 'E'),"
                       " (4, 61, 300, '2026-06-15', 'E'), (5, 62, 30, '2026-06-15', 'E'), (6, 61, 200, '2026-06-15', 'X'), (7, 62, 300, '2026-06-15', 'E');"));

    // The oldest dispatch waiting at 200 (RMR 60) is three days old: RMR 61's dispatch is held.
    EXPECT_FALSE(asShown(VALIDAR_ENVIO_RMR(186, 2)));
    // Dispatch 2 is admitted further down with its own row unchanged, so only the age of dispatch
    // 1 stops it here: 3 days against a limit of 2.
    EXPECT_EQ(testing_support::boxes().last().title, t);
    EXPECT_EQ(testing_support::boxes().last().text, QStringLiteral("Por Favor Verifique ,Existe ENVIO DE RMR Pendente de Dias Anteriores Aguardando a Liberação a >>> 3 Dias,Libere O ENVIO >> 1  do RMR Nr >> 60 Emissão ")
                                   + QDate(2026, 6, 12).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Para Poder Prosseguir Liberar os Demais"));
    EXPECT_TRUE(asShown(VALIDAR_ENVIO_RMR(186, 1)));   // the oldest RMR's own dispatch, LABO "S", at 200
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE VIZOR_RMR_POSICAO SET DT_EVP = ") + daysAgo(2) + QStringLiteral(" WHERE nENVIO = 1;"));
    // The box of the refusal is still in the list and would spoil the check for an empty list
    // below.
    testing_support::boxes().clear();
    EXPECT_TRUE(asShown(VALIDAR_ENVIO_RMR(186, 2)));   // two days: not beyond the limit
    EXPECT_TRUE(testing_support::boxes().messages.isEmpty());

    // Flag and status: 185 needs GARVO "S" and status 300; its status refusal has the spaced texts.
    EXPECT_TRUE(asShown(VALIDAR_ENVIO_RMR(185, 3)));
    // Dispatch 4 is at status 300, as step 185 wants, but receipt 61 has GARVO N. The flag refusal
    // still names the status, ST300.
    const rules::Ruling status = VALIDAR_ENVIO_RMR(185, 4);
    EXPECT_TRUE(status.refused());
    EXPECT_TRUE(checkOf(status).admitted());   // left to the screen
    EXPECT_EQ(testing_support::boxes().last().text, QStringLiteral("Por Favor Verifique ,O ENVIO >> 4  do RMR Nr >> 61Por Favor Verifique o Status do ProcessoST300Utilize o Processo Correto"));
    // Dispatch 3 has just passed at 300, so moving it to 301 makes the status the only reason for
    // the next refusal.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE VIZOR_RMR_POSICAO SET SPK = 301 WHERE nENVIO = 3;"));
    const rules::Ruling again = VALIDAR_ENVIO_RMR(185, 3);
    EXPECT_TRUE(again.refused());
    EXPECT_TRUE(checkOf(again).admitted());
    EXPECT_EQ(testing_support::boxes().last().text, QStringLiteral("Por Favor Verifique ,O ENVIO >> 3  do RMR Nr >> 60 Por Favor Verifique o Status do ProcessoST301  Utilize o Processo Correto"));
    EXPECT_EQ(testing_support::boxes().last().style, 64);
    // No type row: the flag check passes; 182 needs no flag.
    EXPECT_TRUE(asShown(VALIDAR_ENVIO_RMR(185, 7)));
    EXPECT_TRUE(asShown(VALIDAR_ENVIO_RMR(182, 5)));
    // Other codes are admitted for any dispatch that exists; an annulled one is not found.
    EXPECT_TRUE(asShown(VALIDAR_ENVIO_RMR(183, 4)));
    // Dispatch 6 belongs to receipt 61, which is active, so it is the dispatch's own SIT_REG that
    // makes it not found. Here the check refuses too, unlike after the flag and status refusals
    // above.
    EXPECT_TRUE(checkOf(VALIDAR_ENVIO_RMR(184, 6)).refused());
    EXPECT_EQ(testing_support::boxes().last().text, QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"));
}
