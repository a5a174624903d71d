/*
 * Checks the gate that takes a process step, a key kind and a key, and answers with a service
 * order or a refusal. An Order value describes what the lookup should find, putOrder turns it into
 * table rows, and run takes a list of cases through the gate, comparing the returned number, the
 * message box and the input check. The number is the order when admitted, 0 when refused, and -1
 * when a step that accepts an unused key finds nothing. The later tests insert further rows
 * themselves to cover key kinds, free keys and overdue orders.
 */
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "tests/support/Rulings.h"
#include "tests/rules/ProcessRulesTest.h"

#include <QVariant>

using testing_support::asShown;
using testing_support::checkOf;

using namespace rules_test;

namespace {

// One service order as the lookup sees it. A null spk means no position row.
struct Order {
    // Several expected texts contain "OS>> 1", so the cases rely on this default.
    qint64 nr = 1;
    // The QVariant fields can be null, and null is test input: depending on the field it writes an
    // SQL NULL or leaves a whole row out.
    QVariant spk = 400;
    QVariant ccsp;
    // Null is written as NULL and is not the same as a pending item. The value DIVERGENTE makes
    // the billing check look at codprodDiv when cmz is set.
    QVariant sitItem = QStringLiteral("OK");
    QVariant cs;         // service kind of the account (needs ccsp)
    QVariant pkeOld;     // release-to-shipping step
    QVariant ccsf;       // outsourced-repair cost class
    QVariant chklist;
    QString sitReg = QStringLiteral("E");
    // Setting this adds both the ledger row and the customer's finance row. While it is null, cmz
    // and tfop never reach the database.
    QVariant crs;        // return ledger customer (a ledger row when set)
    QVariant cmz;
    QVariant tfop;
    // A null here still inserts the product, but with a NULL family, which is what the
    // missing-family message needs.
    QVariant familia = 7;
    // Product to be priced in place of product 50 for a divergent item; null leaves out the
    // restriction row.
    QVariant codprodDiv;
    // The letter P and six digits are the stored form that a plain number is expanded to when an
    // order is looked up by internal control.
    QString ctrl = QStringLiteral("P000001");
    QString serie = QStringLiteral("SN-1");
};

// Turns a value into SQL text: null or invalid gives the bare word NULL, anything else is put in
// single quotes, so 400 becomes '400' and MySQL converts it. Quotes inside a value are not
// escaped, so test values must not contain any.
QString lit(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QStringLiteral("NULL");
    return QStringLiteral("'") + v.toString() + QStringLiteral("'");
}

struct Case {
    int pke;
    Order o;
    bool admitted;
    // Title and text are read only for refused cases, which is why admitted ones leave both empty.
    QString title;
    QString text;
};

// This title also tells run which icon to expect, so a case using it must expect the matching
// style as well.
const QString kMismatch = V(QStringLiteral("003 - Usuario"));
// The status text appears twice in this message: for 450 both places read ST450. The double blank
// after the first one is part of the expected text.
QString mismatchText(int spk) {
    const QString s = QStringLiteral("ST%1").arg(spk);
    return QStringLiteral("O Status do Processo Atual (STATUS)>>") + s
        + QStringLiteral("  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o Status da - OS>> ") + s
        + QStringLiteral("- ");
}

class ServiceOrderGate : public RulesTest {
protected:
    // Empties the ten tables it fills, then inserts rows for the fields that are set, so cases
    // cannot see each other's order. FIN_TABVALSERV is not among them: prices inserted between two
    // runs stay in force, and the billing test relies on that.
    void putOrder(const Order& o) {
        QString s = QStringLiteral(
                        "DELETE FROM OS; DELETE FROM OS_ARQUIVO_POSICAO; DELETE FROM OSZTR_CONTA; DELETE FROM OS_DISPONIVEL;"
                        "DELETE FROM OS_CTRLEPF; DELETE FROM SIS_PRODUTO_PNCLIENTE; DELETE FROM SIS_PRODUTO;"
                        "DELETE FROM FISCAL_LFRELRETORNO; DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV; DELETE FROM OS_ARQUIVO_RESTRICAO;")
            + QStringLiteral("INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, SIT_REG) VALUES (%1, 50, %2, %3, 'CLI-1', %4, %5, %6);")
                  .arg(o.nr).arg(lit(o.ctrl), lit(o.serie), lit(o.ccsp), lit(o.sitItem), lit(o.sitReg))
            + QStringLiteral("INSERT INTO SIS_PRODUTO (CODPROD, cFamProd) VALUES (50, %1);").arg(lit(o.familia));
        if (!o.spk.isNull()) s += QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK) VALUES (%1, %2);").arg(o.nr).arg(lit(o.spk));
        // The account row depends on ccsp alone. With a ccsp but no cs the row exists and its CS
        // is NULL; with a cs but no ccsp the cs is lost.
        if (!o.ccsp.isNull()) s += QStringLiteral("INSERT INTO OSZTR_CONTA (CCSP, CS) VALUES (%1, %2);").arg(lit(o.ccsp), lit(o.cs));
        if (!o.pkeOld.isNull()) s += QStringLiteral("INSERT INTO OS_DISPONIVEL (NR_OS, PKE) VALUES (%1, %2);").arg(o.nr).arg(lit(o.pkeOld));
        // The control number is fixed, as the cases here care only about its cost class.
        if (!o.ccsf.isNull()) s += QStringLiteral("INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, cCSF) VALUES (900, %1, %2);").arg(o.nr).arg(lit(o.ccsf));
        if (!o.chklist.isNull()) s += QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, CHKLIST) VALUES (50, %1);").arg(lit(o.chklist));
        if (!o.codprodDiv.isNull()) s += QStringLiteral("INSERT INTO OS_ARQUIVO_RESTRICAO (NR_OS, CODPROD_DIV) VALUES (%1, %2);").arg(o.nr).arg(lit(o.codprodDiv));
        // Both rows share crs, so the ledger entry and the finance data point at the same
        // customer.
        if (!o.crs.isNull()) {
            s += QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, CMZ) VALUES (%1, %2, %3);").arg(o.nr).arg(lit(o.crs), lit(o.cmz));
            s += QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (cRS, TFOP) VALUES (%1, %2);").arg(lit(o.crs), lit(o.tfop));
        }
        sql(QStringLiteral("VANTORIS"), s);
    }

    // Looks up by order number and returns the whole admission, for tests that need the ruling as
    // well as the number.
    OsAdmission admission(int pke, qint64 nr = 1) {
        QString key = QString::number(nr);
        return VALIDAR_PROCESSO_OS(pke, QStringLiteral("OS"), key);
    }
    qint64 byNumber(int pke, qint64 nr = 1) { return asShown(admission(pke, nr)); }

    // The order of steps matters: rows are placed first, the boxes are cleared next, and only then
    // is the gate called, so one box in the list means one box from this case. An admitted case
    // must return its own order number and show nothing; a refused one returns 0 and shows a
    // single box.
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            const QString what = QStringLiteral("step %1 status %2").arg(c.pke).arg(c.o.spk.toString());
            SCOPED_TRACE(what.toStdString());
            putOrder(c.o);
            testing_support::boxes().clear();
            const OsAdmission a = admission(c.pke, c.o.nr);
            const step::InputCheck check = checkOf(a.ruling);
            const qint64 r = a.nrOs;
            if (c.admitted) {
                EXPECT_EQ(r, c.o.nr);
                EXPECT_TRUE(testing_support::boxes().messages.isEmpty()) << testing_support::boxes().messages.value(0).text.toStdString();
                EXPECT_TRUE(check.admitted());
            } else {
                EXPECT_EQ(r, 0);
                // ASSERT leaves run altogether when it fails, so the last box is not read from an
                // empty list, and the remaining cases of the table are not run.
                ASSERT_EQ(testing_support::boxes().messages.size(), 1);
                EXPECT_EQ(testing_support::boxes().last().text, c.text);
                EXPECT_EQ(testing_support::boxes().last().title, c.title);
                // Maps titles to styles for the refusals in these tables only. The message for an
                // order that was not found has the plain title but style 64, and is checked
                // elsewhere.
                const int icon = c.title == kPlain ? 0 : (c.title == kMismatch ? 48 : 64);
                EXPECT_EQ(testing_support::boxes().last().style, icon);
                // Step 9342 refuses the order but lets the input check pass; a separate test below
                // pins this down.
                EXPECT_EQ(check.refused(), c.pke != 9342);
            }
        }
    }
};

// Order 1 with the given status and defaults elsewhere. Passing a null QVariant gives an order
// without a position row.
Order at(QVariant spk) { Order o; o.spk = spk; return o; }
// Leaving out the last argument gives an account without a service kind, not an order without an
// account.
Order with(QVariant spk, QVariant ccsp, QVariant cs = QVariant()) { Order o; o.spk = spk; o.ccsp = ccsp; o.cs = cs; return o; }
Order item(QVariant spk, const QString& sit) { Order o; o.spk = spk; o.sitItem = sit; return o; }

} // namespace

// Most pairs sit on the edge of a range or a single code. Step 318 admits 452 and 458 and refuses
// 451 and 459; step 501 admits 271 and refuses 270 and 299. Steps 637 and 638 are opposites: 220
// passes the first and 260 the second, and each refuses the other's status.
TEST_F(ServiceOrderGate, ServiceProductionAndReversalSteps) {
    const QString estorno = QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA O ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > ");
    // The text contains the order number, so it fits only cases that keep the default order 1.
    const QString orcamento = QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> 1 POR FAVOR VERIFIQUE O STATUS > ");
    // The account decides this refusal, not the status: at 200 step 322 passes 19, 26 and no
    // account but refuses 8. Step 330 is stricter and refuses 26 as well.
    const QString garantia = QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Garantia Não Aceita Restrição, Por Favor Verifique o Status Do Processo >> ");
    // At 201 an item marked PENDENTE is refused by step 175, while the same order with a null item
    // passes.
    Order semItem = at(201); semItem.sitItem = QVariant();
    // Steps 192 and 487 still find an order with SIT_REG X, so their lookup is wider than that of
    // the ordinary steps.
    Order annulled = at(999); annulled.sitReg = QStringLiteral("X");
    // For step 175 the texts depend on status and item together: DIVERGENTE at 210 is sent to the
    // quotation form, but at 235 it passes. Step 192 also admits an order without a position row.
    run({
        {175, at(350), false, kPlain, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , ST350ESTA UNIDADE ESTA NO GARVO AGUARDA O RECEBIMENTO DO PROTOCOLO RMR ")},
        {175, at(203), false, kPlain, QStringLiteral("POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO ")},
        {175, item(210, QStringLiteral("DIVERGENTE")), false, kPlain, QStringLiteral("POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO ")},
        {175, at(200), false, kPlain, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , ST200 ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO")},
        {175, item(201, QStringLiteral("PENDENTE")), false, kPlain, QStringLiteral("POR FAVOR VERIFIQUE A SITUAÇÃO DO ITEM NÃO ESTA DISPONIVEL PARA LANÇAMENTO DO TECNICO")},
        {175, at(236), false, kPlain, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS -PROCESSO DE MANUTENÇÃO TECNICA , ST236 ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO")},
        {175, item(235, QStringLiteral("DIVERGENTE")), true, {}, {}},
        {175, semItem, true, {}, {}},
        {192, at(590), false, V(QStringLiteral("202 - Usuario")), QStringLiteral("A Ordem de Serviço Esta com seu processo em Aberto na EXPEDIÇÃO Aguardando o Ctrle de Saida - POR FAVOR VERIFIQUE O STATUS >> ST590")},
        {192, at(450), false, kMismatch, mismatchText(450)},
        {192, at(999), true, {}, {}},
        {192, annulled, true, {}, {}},
        {192, at(QVariant()), true, {}, {}},
        {198, at(330), true, {}, {}},
        {198, at(331), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - LIBERAR RESTRIÇÃO - POR FAVOR VERIFIQUE O STATUS >> ST331")},
        {233, at(300), false, kPlain, QStringLiteral("ESTE CTRL INTERNO DA UNIDADE NÃO PODE SER UTILIZADO ,POIS AINDA EXISTE UMA UNIDADE PEDENTE NO SISTEMA COM ESTE NUMERO , POR FAVOR UTILIZE OUTRO CONTROLE INTERNO,MAIORES DETALHES VERIFIQUE A OS>> 1")},
        {318, at(452), true, {}, {}},
        {318, at(458), true, {}, {}},
        {318, at(459), false, V(QStringLiteral("172")), QStringLiteral("Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> ST459")},
        {318, at(451), false, V(QStringLiteral("172")), QStringLiteral("Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> ST451")},
        {322, with(200, 19), true, {}, {}},
        {322, with(200, 26), true, {}, {}},
        {322, at(200), true, {}, {}},
        {322, with(200, 8), false, V(QStringLiteral("9999999999999")), garantia + QStringLiteral("ST200")},
        {322, with(202, 19), false, V(QStringLiteral("162")), QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Restrição, Por Favor Verifique o Status Do Processo >> ST202")},
        {330, with(306, 19), true, {}, {}},
        {330, with(306, 26), false, V(QStringLiteral("9999999999999")), garantia + QStringLiteral("ST306")},
        {330, with(305, 19), false, V(QStringLiteral("1111111111111")), QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Informar ao Cliente, Por Favor Verifique o Status Do Processo >> ST305")},
        {455, at(100), true, {}, {}},
        {486, at(600), true, {}, {}},
        {486, at(601), false, kPlain, QStringLiteral("ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA")},
        {487, annulled, true, {}, {}},
        {493, at(502), true, {}, {}},
        {493, at(384), false, V(QStringLiteral("173")), QStringLiteral("Esta Ordem de Serviço -> OS >> 1 Não pode Ser Separada,Por Favor Verifique o Status do Processo  > ST384")},
        {501, at(271), true, {}, {}},
        {501, at(270), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A EMISSÃO DE PRENOTA >> ST270")},
        {501, at(299), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A EMISSÃO DE PRENOTA >> ST299")},
        {637, at(220), true, {}, {}},
        {637, at(260), false, kPlain, orcamento + QStringLiteral("ST260")},
        {638, at(260), true, {}, {}},
        {638, at(220), false, kPlain, orcamento + QStringLiteral("ST220")},
        {652, at(385), true, {}, {}},
        {652, at(386), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - TERCERIZAÇÃO VERIFICAR ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA MANUTENÇÃO DE POSIÇÃO  - POR FAVOR VERIFIQUE O STATUS >> ST386")},
        {654, at(390), true, {}, {}},
        {659, at(382), false, kPlain, estorno + QStringLiteral("ST382")},
        {657, at(382), true, {}, {}},
        {657, at(387), false, kPlain, estorno + QStringLiteral("ST387")},
        {1054, at(250), true, {}, {}},
        {1054, at(251), false, kPlain, QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA ALTERAR O SEU CTRLINTERNO OU SERIE - OS>> 1 POR FAVOR VERIFIQUE O STATUS > ST251")},
        {1122, at(10), true, {}, {}},
    });
}

TEST_F(ServiceOrderGate, ProductionControlStepsExpectOneStatusEach) {
    // Pairs of step and the one status it accepts. The numbers do not run in parallel: step 331
    // wants 307 while step 334 wants 302, so the status cannot be worked out from the step.
    const std::vector<std::pair<int, int>> steps = {{328, 323}, {329, 324}, {331, 307}, {332, 308}, {333, 309}, {334, 302},
                                                    {335, 303}, {336, 304}, {337, 305}, {338, 310}, {339, 311}, {340, 312}};
    std::vector<Case> cases;
    for (auto [step, status] : steps) {
        cases.push_back({step, at(status), true, {}, {}});
        // The next higher code is used as the wrong one because it often belongs to a neighbour:
        // step 328 wants 323 and must refuse 324, which is what step 329 wants. The twelve pairs
        // give 24 cases.
        cases.push_back({step, at(status + 1), false, kMismatch, mismatchText(status + 1)});
    }
    run(cases);
}

TEST_F(ServiceOrderGate, AuditSteps) {
    const QString auditoria = QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> ");
    // The checklist flag belongs to the product, not the order. With it steps 1186 and 1187 refuse
    // an order that step 1188 still admits.
    Order chk = with(400, 30, 10); chk.chklist = QStringLiteral("S");
    // Status 450 means already audited, 430 is sent to another audit process, and 300 gets the
    // general text alone. The account pairs used here, 30 with kind 10 and 519 without a kind,
    // pass without any price row; the price check needs the account of the next test.
    run({
        {1186, with(450, 30, 10), false, kNotice, QStringLiteral("Status do Processo->> ST450, Por Favor Verifique Ordem de Serviço ja Foi Auditada")},
        {1187, with(450, 30, 10), false, kNotice, QStringLiteral("Status do Processo->> ST450, Por Favor Verifique Ordem de Serviço ja Foi Auditada")},
        {1186, with(430, 30, 10), false, kNotice, QStringLiteral("Por Favor Utilize o Processo Correto de Au -AUDITAR RETORNO DE CTRLEPF-") + auditoria + QStringLiteral("ST430")},
        {1186, with(300, 30, 10), false, kNotice, auditoria + QStringLiteral("ST300")},
        {1186, with(400, 30, 10), true, {}, {}},
        {1187, with(449, 519), true, {}, {}},
        {1186, chk, false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - ESTE PRODUTO DA ORDEM DE SERVIÇO EXIGE CHLIST ,E ESTE TIPO DE AUDITORIA POR LOTE ,NÃO PERMITE AUDITAR POR LOTE PRODUTOS COM CHKLIST INDIVIDUAL ,POR FAVOR UTILIZE O PROCESSO DE AUDITAR INDIVIDUAL ")},
        {1187, chk, false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - ESTE PRODUTO DA ORDEM DE SERVIÇO EXIGE CHLIST ,E ESTE TIPO DE AUDITORIA POR LOTE ,NÃO PERMITE AUDITAR POR LOTE PRODUTOS COM CHKLIST INDIVIDUAL ,POR FAVOR UTILIZE O PROCESSO DE AUDITAR INDIVIDUAL ")},
        {1188, chk, true, {}, {}},
        {1189, at(449), true, {}, {}},
        {1189, at(425), true, {}, {}},
        {1189, at(401), false, kNotice, QStringLiteral("POR FAVOR -UTILIZE O PROCESSO CORRETO DE AUDITORIA - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> ST401")},
        {1189, at(300), false, kNotice, auditoria + QStringLiteral("ST300")},
    });
}

// The account 11 with service kind 1 brings the price check into play. First every case is refused
// because no price exists, then prices are added and the same orders are tried again.
TEST_F(ServiceOrderGate, AuditBillingValueCheck) {
    const QString semValor = QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR PARA O PRODUTO EM RELAÇÃO A REFERIDA CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PKE >> ");
    // Sets a ledger customer and leaves cmz to the caller, as cmz decides which product is priced
    // for a divergent item.
    auto billed = [](QVariant cmz) {
        Order o = with(400, 11, 1);
        o.crs = 77; o.cmz = cmz;
        return o;
    };
    // Same account and service kind but no ledger row: the refusal is the same as for a ledger row
    // with a null cmz.
    Order noLedger = with(400, 11, 1);
    // A null family is reported before the missing price, although this order has no price either.
    Order semFamilia = billed(5); semFamilia.tfop = QStringLiteral("2"); semFamilia.familia = QVariant();
    Order divergente = billed(5); divergente.sitItem = QStringLiteral("DIVERGENTE");
    // Copied from the case above, so the divergent product is the only difference and accounts for
    // the change from the message about the product code to the one about the price.
    Order divergenteOk = divergente; divergenteOk.codprodDiv = 60;
    // With a null cmz the item state does not matter: the order's own product is priced and
    // codprodDiv is not needed.
    Order divergenteSemCmz = billed(QVariant()); divergenteSemCmz.sitItem = QStringLiteral("DIVERGENTE");
    run({
        {1186, billed(QVariant()), false, kNotice, semValor},
        {1186, noLedger, false, kNotice, semValor},
        {1186, semFamilia, false, kPlain, QStringLiteral("O PRODUTO NÃO POSSUI FAMILIA ASSOCIADA AO PARTNUMBER-POR FAVOR ATUALIZE O CADASTRO DO PRODUTO,INFORMANDO AO SISTEMA A SUA FAMILIA")},
        {1186, divergente, false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NÃO FOI LOCALIZADO O CODIGO DO PRODUTO DIVERGENTE ,POR FAVOR VERIFIQUE OS PKE >> RESTRIÇÃO ")},
        {1186, divergenteOk, false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR DE FATURAMENTO PARA O PRODUTO EM RELAÇÃO A REFERIDA CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PKE >> CADASTRO VALORES CONTRATO ")},
    });
    // Priced: the order's own product without a head office, the divergent one with it.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO FIN_TABVALSERV (CCSP, CODPROD, vSERV) VALUES (11, 50, 120.5000), (11, 60, 99.0000);"));
    // The first two orders are covered by the price of product 50, the third by the price of
    // product 60.
    run({{1186, billed(QVariant()), true, {}, {}}, {1186, divergenteSemCmz, true, {}, {}}, {1186, divergenteOk, true, {}, {}}});
    // A price registered as 0, or without a value, is no price.
    const QString semFaturamento = QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR DE FATURAMENTO PARA O PRODUTO EM RELAÇÃO A REFERIDA CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PKE >> CADASTRO VALORES CONTRATO ");
    // Only product 60 loses its price. Product 50 still costs 120.50, so the refusal also proves
    // that the gate does not fall back to the order's own product.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE FIN_TABVALSERV SET vSERV = 0 WHERE CODPROD = 60;"));
    run({{1186, divergenteOk, false, kNotice, semFaturamento}});
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE FIN_TABVALSERV SET vSERV = NULL WHERE CODPROD = 60;"));
    run({{1186, divergenteOk, false, kNotice, semFaturamento}});
}

TEST_F(ServiceOrderGate, ClosedOrderSupervisorAndFailureAnalysisSteps) {
    // A cancelled order is still found by step 1456, which admits it.
    Order annulled = at(700); annulled.sitReg = QStringLiteral("X");
    // Includes the number of order 1, so it cannot be reused for another order.
    const QString closedMsg = QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO SE ENCONTRA ENCERRADA , POR FAVOR UTILIZE O PROCESSO CORRETO,MAIORES DETALHES VERIFIQUE A OS>> 1");
    // Steps 1456 and 1500 meet at 230: the first refuses 229 and admits 230, the second admits 230
    // and refuses 231. Steps 2300 and 2305 check for a closed order first and have a text of their
    // own for it, at 597 and 599; at 430 each gives a different reason. Step 1456 also passes an
    // order without a position row.
    run({
        {1456, at(229), false, kPlain, closedMsg},
        {1456, at(230), true, {}, {}},
        {1456, at(QVariant()), true, {}, {}},
        {1456, annulled, true, {}, {}},
        {1500, at(230), true, {}, {}},
        {1500, at(231), false, kPlain, QStringLiteral("ESTE CTRL INTERNO DA UNIDADE NÃO PODE SER UTILIZADO ,POIS AINDA EXISTE UMA UNIDADE PEDENTE NO SISTEMA COM ESTE NUMERO , POR FAVOR UTILIZE OUTRO CONTROLE INTERNO,MAIORES DETALHES VERIFIQUE A OS>> 1")},
        {2068, at(100), true, {}, {}},
        {2070, at(100), true, {}, {}},
        {2069, at(265), true, {}, {}},
        {2069, at(264), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR POSIÇÃO OS -SUPORTE TECNICO - POR FAVOR VERIFIQUE O STATUS >> ST264")},
        {2071, at(250), true, {}, {}},
        {2071, at(251), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR LIBERAR LAUDO TECNICO - POR FAVOR VERIFIQUE O STATUS >> ST251")},
        {2072, at(330), true, {}, {}},
        {2072, at(203), false, V(QStringLiteral("171")), QStringLiteral("Ordem de Serviço-Supervisor Técnico Por Favor Verifique a Ordem de Serviço ,Não Esta Disponivel para Tercerizar- Por Favor Verifique o Status >> ST203")},
        {2072, at(246), false, V(QStringLiteral("171")), QStringLiteral("Ordem de Serviço-Supervisor Técnico Por Favor Verifique a Ordem de Serviço ,Não Esta Disponivel para Tercerizar- Por Favor Verifique o Status >> ST246")},
        {2079, at(244), true, {}, {}},
        {2079, at(243), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR CTRLEPF -TESTES COM DEFEITO - POR FAVOR VERIFIQUE O STATUS >> ST243")},
        {2300, at(597), false, kPlain, QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ESTORNO")},
        {2300, at(430), false, kPlain, QStringLiteral("ORDEM DE SERVIÇO - AGUARDA INSPEÇÃO -UTILIZE O PROCESSO CORRETO - UTILIZE A ISNPEÇÃO VISUAL NA ANALISE DE FALHA")},
        {2300, at(596), true, {}, {}},
        {2305, at(599), false, kPlain, QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ALTERAÇOES")},
        {2305, at(430), false, kPlain, QStringLiteral("ORDEM DE SERVIÇO - MANUTENÇÃO DA ANALISE NÃO PERMITIDA ,POR FAVOR VERIFIQUE O STATUS > ST430")},
        {2305, at(317), true, {}, {}},
    });
}

TEST_F(ServiceOrderGate, PreInvoiceVemRestrictionPackagingAndQualityReversals) {
    // The quality steps look at service kind and release step besides the status, so all three are
    // arguments while the account stays at 30.
    auto fa = [](int spk, QVariant cs, QVariant pkeOld) { Order o = with(spk, 30, cs); o.pkeOld = pkeOld; return o; };
    // Step 4495 refuses 299 on an active order but admits this finished one, so SIT_REG F is not
    // shut out by its lookup.
    Order closed = at(999); closed.sitReg = QStringLiteral("F");
    const QString restricao = QStringLiteral("ORDEM DE SERVIÇO - ESTA RESTRIÇÃO NÃO PODE SER ESTORNADA- VERIFIQUE O STATUS DO PROCESSO > ");
    // Shared by steps 9348 and 9349, which split the statuses: 360 is refused by the first and
    // admitted by the second.
    const QString informar = QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE INFORMAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > ");
    // Shared by steps 9350 and 9351, which mirror each other: 315 passes the first and 518 the
    // second.
    const QString estornar = QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE ESTORNAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > ");
    // Step 9305 tests the status first, then wants a service kind, and refuses release step 2070
    // as supervisor work. Step 9310 turns this round: with kind 10 release step 204 is refused,
    // without a kind it passes. Step 9342 at 450 depends on the account, as 519 or none passes and
    // 20 is refused. Steps 9357 and 9358 are opposites at 320 and 360.
    run({
        {4495, at(299), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA PRONTA ,PORTANTO NÃO E POSSIVEL HAVER UMA RELAÇÃO DESTA COM ALGUMA PRENOTA -POR FAVOR VERIFIQUE O STATUS  >> ST299")},
        {4495, at(300), true, {}, {}},
        {4495, closed, true, {}, {}},
        {4495, at(QVariant()), true, {}, {}},
        {9305, fa(300, 10, QVariant()), false, kPlain, QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR A MANUTENÇAÕ DO PROCESSO DE QUALIDADE - OS>> 1 POR FAVOR VERIFIQUE O STATUS > ST300")},
        {9305, fa(450, QVariant(), QVariant()), false, kPlain, QStringLiteral("Esta Ordem de Serviço -Não Refere Se a Processo de Amalise de Falha, Por Favor Utilize o Processo Correto P/Estornar - Analise de Falha")},
        {9305, fa(450, 10, 2070), false, kPlain, QStringLiteral("Esta Ordem de Serviço -Refere Se a Processo de Supervisor Tecnico, Por Favor Utilize o Processo Correto P/Estornar - Analise de Falha")},
        {9305, fa(450, 10, QVariant()), true, {}, {}},
        {9305, fa(201, 10, 204), true, {}, {}},
        {9310, fa(450, 10, QVariant()), true, {}, {}},
        {9310, fa(450, 10, 204), false, kPlain, QStringLiteral("Esta Ordem de Serviço -Refere Se a Processo de Amalise de Falha, Por Favor Utilize o Processo Correto P/Estornar - Analise de Falha")},
        {9310, fa(450, QVariant(), 204), true, {}, {}},
        {9310, fa(449, 10, QVariant()), false, kPlain, QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR O ESTORNO DO PROCESSO DE QUALIDADE - OS>> 1 POR FAVOR VERIFIQUE O STATUS > ST449")},
        {9320, at(499), true, {}, {}},
        {9320, at(476), false, kPlain, QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA O  ESTORNO DA EMBALAGEM - OS>> 1 POR FAVOR VERIFIQUE O STATUS > ST476")},
        {9342, at(450), true, {}, {}},
        {9342, with(450, 519), true, {}, {}},
        {9342, with(450, 20), false, kPlain, restricao + QStringLiteral("ST450")},
        {9342, at(405), true, {}, {}},
        {9342, at(203), false, kPlain, restricao + QStringLiteral("ST203")},
        {9348, at(319), true, {}, {}},
        {9348, at(360), false, kPlain, informar + QStringLiteral("ST360")},
        {9349, at(360), true, {}, {}},
        {9349, at(323), false, kPlain, informar + QStringLiteral("ST323")},
        {9350, at(315), true, {}, {}},
        {9350, at(518), false, kPlain, estornar + QStringLiteral("ST518")},
        {9351, at(518), true, {}, {}},
        {9351, at(315), false, kPlain, estornar + QStringLiteral("ST315")},
        {9357, at(320), true, {}, {}},
        {9357, at(360), false, kPlain, QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A SOLICITAÇÃO DO VEM - OS>> 1 POR FAVOR VERIFIQUE O STATUS > ST360")},
        {9358, at(360), true, {}, {}},
        {9358, at(320), false, kPlain, QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A INFORMAÇÃO DO VEM - OS>> 1 POR FAVOR VERIFIQUE O STATUS > ST320")},
        {9359, at(596), true, {}, {}},
        {9359, at(597), false, kPlain, QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE REIMPRIMIR PROTOCOLO VEN")},
    });
}

TEST_F(ServiceOrderGate, PositionReversalQuotationAndReprintSteps) {
    // Steps 9600 and 9601 to 9602 have different prefixes for the same kind of refusal, so a
    // mixed-up rule shows in the text.
    const QString tecnico = QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO >> ");
    const QString supervisor = QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO SUPERVISOR TECNICO >> ");
    const QString indisponivel = QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > ");
    // This text names no status, because the cost class is what is wrong.
    const QString fora = QStringLiteral("ORDEM DE SERVIÇO - NÃO REFERE SE AO ORÇAMENTO ,POR UTILIZE O PROCESSO CORRETO DE ESTORNO");
    // Sets the cost class through the control row. A null class means the order has no control row
    // at all.
    auto quote = [](int spk, QVariant ccsf) { Order o = at(spk); o.ccsf = ccsf; return o; };
    // The account can change the answer at one status. At 300 step 9601 gives three different
    // titles for no account, 716 and 20; at 318 step 9602 passes 519 and refuses an order without
    // an account. The quotation steps 9658 and 9660 want class 3: at 385 class 3 passes 9658 and
    // class 2 is turned away, while a missing class at 387 passes too. Status 388 belongs to the
    // reversal of the customer's position, so 9658 points there.
    run({
        {9600, at(203), true, {}, {}},
        {9600, at(229), true, {}, {}},
        {9600, at(262), true, {}, {}},
        {9600, at(202), false, kNotice, tecnico + QStringLiteral("ST202")},
        {9600, at(230), false, kNotice, tecnico + QStringLiteral("ST230")},
        {9600, at(402), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO-SE DESEJA ESTORNE UTILIZE O PROCESSO CORRETO ESTORNE A POSIÇÃO DO SUPERVISOR TECNICO >> ST402")},
        {9601, with(100, 519), true, {}, {}},
        {9601, at(300), false, kNotice, supervisor + QStringLiteral("ST300")},
        {9601, with(300, 716), false, V(QStringLiteral("158")), QStringLiteral("Ordem de Serviço - Não Pode Ser Estornada ,Utilize o Processo de Estorno Correto -Estorno de Posição de Garantia - Status Vantoris >> ST300")},
        {9601, with(300, 20), false, V(QStringLiteral("159")), QStringLiteral("Ordem de Serviço - Não Pode Ser Estornada , Status Vantoris >> ST300")},
        {9602, with(318, 519), true, {}, {}},
        {9602, with(319, 519), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA ,UTILIZE O PROCESSO DE ESTORNO DE POSICAO DE LAUDO TECNICO >> ST319")},
        {9602, at(318), false, kNotice, supervisor + QStringLiteral("ST318")},
        {9602, at(403), true, {}, {}},
        {9602, with(100, 416), true, {}, {}},
        {9602, with(300, 20), false, kNotice, supervisor + QStringLiteral("ST300")},
        {9604, at(238), true, {}, {}},
        {9604, at(241), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O ORÇAMENTO SUPERVISOR TECNICO >> ST241")},
        {9606, at(380), true, {}, {}},
        {9606, at(381), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A TERCERIZAÇÃO >> ST381")},
        {9607, at(310), true, {}, {}},
        {9607, at(309), false, kNotice, QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO >> ST309")},
        {9655, at(10), true, {}, {}},
        {9656, at(599), true, {}, {}},
        {9658, quote(385, 3), true, {}, {}},
        {9658, quote(387, QVariant()), true, {}, {}},
        {9658, quote(388, 3), false, kPlain, QStringLiteral("ESTE PROCESSO JA POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO PRIMEIRO ESTORNE A POSIÇÃO DO ORÇAMENTO E DEPOIS RETORNE A ESTE PROCESSO")},
        {9658, quote(386, 3), false, kPlain, indisponivel + QStringLiteral("ST386")},
        {9658, quote(385, 2), false, kPlain, fora},
        {9660, quote(389, 3), true, {}, {}},
        {9660, quote(385, 3), false, kPlain, QStringLiteral("ESTE PROCESSO NÃO POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO UTILIZE O PROCESSO CORRETO")},
        {9660, quote(390, 3), false, kPlain, indisponivel + QStringLiteral("ST390")},
        {9660, quote(388, 1), false, kPlain, fora},
    });
}

// The ruling and the input check are two separate answers. Here the order number is 0 and the
// ruling is a refusal, yet the check passes, so code that reads only the check would not notice
// the refusal.
TEST_F(ServiceOrderGate, RestrictionReversalLeavesTheCheckToTheScreen) {
    putOrder(with(450, 20));
    const OsAdmission a = admission(9342);
    EXPECT_EQ(a.nrOs, 0);
    EXPECT_TRUE(a.ruling.refused());
    EXPECT_TRUE(checkOf(a.ruling).admitted());
}

TEST_F(ServiceOrderGate, KeyKindsFindTheOrder) {
    Order o = at(300);
    // Number, internal control and serial are all different, and the client serial stays CLI-1
    // from putOrder, so a hit shows that the key kind searched its own column.
    o.nr = 42; o.ctrl = QStringLiteral("P000123"); o.serie = QStringLiteral("SN-42");
    putOrder(o);
    // The control number lies in a table that putOrder neither fills nor clears. CTRLS marks it as
    // TERZ, which decides the key kind that can find it.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, CTRLS, NR_CTRLEPF) VALUES (42, 'TERZ', 5500);"));

    QString key = QStringLiteral("123");
    QString used;
    // Step 455 admits the order at 300, so a 0 in this test means the key was not found. The last
    // argument receives the key as it was searched: 123 becomes P000123.
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("CTRLI"), key, &used)), 42);
    EXPECT_EQ(used, QStringLiteral("P000123"));
    key = QStringLiteral("P000123");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("CONTROLE INTERNO"), key, &used)), 42);
    // A key already in the stored form comes back unchanged and is not expanded a second time.
    EXPECT_EQ(used, QStringLiteral("P000123"));
    // A key that is not a number is looked up as typed.
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("CTRLI"), QStringLiteral("X12"), &used)), 0);
    EXPECT_EQ(used, QStringLiteral("X12"));
    key = QStringLiteral("SN-42");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("NUMERO DE SERIE"), key)), 42);
    key = QStringLiteral("CLI-1");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("SERIAL"), key)), 42);
    key = QStringLiteral("5500");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("TERCERIZAÇÃO"), key)), 42);
    key = QStringLiteral("5500");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("RMA"), key)), 0);   // a TERZ control is not an RMA
    key = QStringLiteral("42");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("ORDEN DE SERVIÇO"), key)), 42);
    // A kind compared as exact text: lower case names nothing.
    key = QStringLiteral("42");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(455, QStringLiteral("os"), key)), 0);
    // The boxes are never cleared in this test, so the count covers the three failed lookups: X12,
    // the RMA kind and the lower-case kind.
    ASSERT_EQ(testing_support::boxes().messages.size(), 3);
    EXPECT_TRUE(testing_support::boxes().last().text.startsWith(QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA")));
}

TEST_F(ServiceOrderGate, NotFoundAndFreeKeys) {
    putOrder(at(300));
    // A typed key that is not a number is not found, never a failure.
    QString key = QStringLiteral("12A");
    // Step 235 accepts a key that belongs to no order. It answers -1 and not 0, so a caller can
    // tell a free key from a refusal, and shows nothing.
    const OsAdmission freeKey = VALIDAR_PROCESSO_OS(235, QStringLiteral("OS"), key);
    EXPECT_EQ(freeKey.nrOs, -1);
    EXPECT_TRUE(checkOf(freeKey.ruling).admitted());
    EXPECT_TRUE(testing_support::boxes().messages.isEmpty());
    key = QStringLiteral("SN-LIVRE");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(777, QStringLiteral("SERIE"), key)), -1);
    // The same unused serial as in the call above, but step 175 needs an existing order and so
    // refuses with a message.
    const OsAdmission missing = VALIDAR_PROCESSO_OS(175, QStringLiteral("SERIE"), key);
    EXPECT_EQ(missing.nrOs, 0);
    EXPECT_TRUE(checkOf(missing.ruling).refused());
    ASSERT_EQ(testing_support::boxes().messages.size(), 1);
    EXPECT_EQ(testing_support::boxes().last().text, QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR"));
    EXPECT_EQ(testing_support::boxes().last().title, kPlain);
    // Style 64 goes with the plain title here, unlike the refusals in the tables.
    EXPECT_EQ(testing_support::boxes().last().style, 64);

    // The open-order conditions: closed (600 or more) or inactive orders are found only by the listed steps.
    Order closed = at(600);
    // At 600 the order counts as closed: step 175 cannot find it, while step 192 is one of those
    // that look beyond open orders.
    putOrder(closed);
    EXPECT_EQ(byNumber(175), 0);
    EXPECT_EQ(byNumber(192), 1);
    Order finished = at(300); finished.sitReg = QStringLiteral("F");
    // The status is an open one this time, so SIT_REG F is what hides the order from step 9655.
    // Step 4495 still finds it.
    putOrder(finished);
    EXPECT_EQ(byNumber(9655), 0);
    EXPECT_EQ(byNumber(4495), 1);
    // No position row: the open-order condition does not hold.
    putOrder(at(QVariant()));
    // Step 192 admitted the same kind of order in the table above, so the missing position row
    // matters only to steps that ask for an open order.
    EXPECT_EQ(byNumber(175), 0);
}

TEST_F(ServiceOrderGate, PendingVenProtocolsHoldBackOtherOrders) {
    // Two separate limits: 2 days for step 347 and 5 days for step 348. They differ so that a step
    // reading the wrong one would be noticed.
    sql(QStringLiteral("PELUMA"), QStringLiteral("INSERT INTO peluma_ctrlprod (cRSS, Dias_Svem, Dias_Ivem) VALUES (1, 2, 5);"));
    // Orders 10 and 11 wait at 328, 10 for three days (overdue), 11 for two (not: equal to the limit).
    QString s = QStringLiteral(
        "INSERT INTO OS (NR_OS, CTRL_INTERNO, SIT_REG) VALUES (10, 'P000010', 'E'), (11, 'P000011', 'E'), (12, 'P000012', 'E');"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK) VALUES (10, 328), (11, 328), (12, 328);"
        "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_FISCAL, SIT_REG) VALUES (10, 500, 'E'), (11, 501, 'E'), (12, 502, 'E');");
    // Order 12 gets no invoice row, so it has no age and cannot be overdue itself. The dates go in
    // without quotes, so daysAgo has to return complete SQL.
    s += QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM) VALUES (500, 7001, %1), (501, 7002, %2);")
             .arg(daysAgo(3), daysAgo(2));
    sql(QStringLiteral("VANTORIS"), s);

    // The overdue order itself passes, by number and (the order the key found) by label.
    EXPECT_EQ(byNumber(347, 10), 10);
    QString key = QStringLiteral("10");
    // The key 10 is expanded to P000010, so the gate must compare the order it found with the
    // overdue one, not the typed key.
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(347, QStringLiteral("CTRLI"), key)), 10);
    EXPECT_TRUE(testing_support::boxes().messages.isEmpty());

    // Another order is held back; the gate leaves the check to the screen.
    const OsAdmission held = admission(347, 11);
    // As with step 9342, the number is 0 and the check still passes.
    EXPECT_EQ(held.nrOs, 0);
    EXPECT_TRUE(checkOf(held.ruling).admitted());
    ASSERT_EQ(testing_support::boxes().messages.size(), 1);
    EXPECT_EQ(testing_support::boxes().last().title, V(QStringLiteral("000205-Usuario")));
    EXPECT_EQ(testing_support::boxes().last().style, 64);
    // Names the order that blocks, not the one asked for: order 10, invoice 7001, and the invoice
    // date, 12/06/2026 for 3 days before 15 June.
    EXPECT_EQ(testing_support::boxes().last().text,
              QStringLiteral("Por Favor Verifique ,Existe Protocolos Pendentes de Dias Anteriores Aguardando o Solicitar o VEN ,Libere o PROTOCOLO Nr >>>> 10  NF 7001-")
                  + QDate(2026, 6, 15).addDays(-3).toString(QStringLiteral("dd/MM/yyyy"))
                  + QStringLiteral("  Para Poder Prosseguir Liberando os Demais "));

    // Step 348 reads its own limit (5 days): nothing is overdue at 329 anyway.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 329;"));
    // Removes the box left by step 347, so that the title and text read further down belong to
    // step 348.
    testing_support::boxes().clear();
    // The invoice of order 10 is still 3 days old, which is within the 5 days, so order 11 now
    // passes.
    EXPECT_EQ(byNumber(348, 11), 11);
    // Six days exceeds the limit of 5. Only the invoice of order 10 is changed, so that order is
    // again the one that blocks.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE fiscal_arqlf_nfe_proprio SET DT_EM = ") + daysAgo(6) + QStringLiteral(" WHERE NR_FISCAL = 500;"));
    // Order 12 has no invoice date of its own and is held back all the same, since only the age of
    // the blocking order counts.
    EXPECT_EQ(byNumber(348, 12), 0);
    EXPECT_EQ(testing_support::boxes().last().title, V(QStringLiteral("000206-Usuario")));
    EXPECT_TRUE(testing_support::boxes().last().text.startsWith(QStringLiteral("Por Favor Verifique ,Existe Protocolos Pendentes de Dias Anteriores Aguardando Informar VEN ,Libere o PROTOCOLO Nr >>>> 10  NF 7001-")));
}

TEST_F(ServiceOrderGate, EmptySettingsMakeEveryEarlierDayOverdue) {
    // No peluma_ctrlprod row is inserted, so the limit acts as 0. Order 20 has an invoice from
    // yesterday, and 1 day is already more than 0; order 21 has no invoice row.
    sql(QStringLiteral("VANTORIS"),
        QStringLiteral("INSERT INTO OS (NR_OS, SIT_REG) VALUES (20, 'E'), (21, 'E');"
                       "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK) VALUES (20, 328), (21, 328);"
                       "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_FISCAL) VALUES (20, 600), (21, 601);"
                       "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM) VALUES (600, 1, ") + daysAgo(1) +
            QStringLiteral(");"));
    EXPECT_EQ(byNumber(347, 21), 0);
    // A pending row without an own NF-e has no age and holds nothing back.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("DELETE FROM fiscal_arqlf_nfe_proprio;"));
    // Order 20 still waits at 328, but without the invoice there is no date to count from, so
    // order 21 passes.
    EXPECT_EQ(byNumber(347, 21), 21);
}
