/*
 * Builds the table that decides, per process step, which found orders are admitted.
 * VALIDAR_PROCESSO_OS looks the order up first; judgeStep then takes the step's rule and walks its
 * checks from top to bottom. The first check whose terms all hold ends the walk, by admitting or
 * by refusing with its box, and an order that no check catches is admitted, so the sequence of
 * checks is part of each rule. Marks in braces are filled from the order's row after the refusal
 * is chosen. The table is built once, on the first call of stepRules.
 */
#include "rules/serviceorder/ProcessRulesServiceOrderSteps.h"

namespace rules::os {
namespace {

// The box for a status other than the one a step expects. It names no expected status, only the
// {STATUS} mark that resolveToken fills from the found row, so steps with different expected
// statuses can share it.
Refusal mismatch() {
    return {QStringLiteral("O Status do Processo Atual (STATUS)>>{STATUS}  Não Se Refere ao Status Deste Processo "
                           "Selecionado, Por Favor Verifique o Status da - OS>> {STATUS}- "),
            48, kTituloValidacao + QStringLiteral("003 - Usuario")};
}
Refusal notice(const QString& text) { return {text, 64, kTituloProcesso}; }
// The number goes straight after the title prefix, with no separator added. It is text rather than
// an integer because some rules pass a longer suffix, such as "202 - Usuario", which must arrive
// complete.
Refusal numbered(const QString& number, const QString& text) { return {text, 64, kTituloValidacao + number}; }
// The empty title is deliberate data for the box, not a mark for "no refusal": judgeStep reports
// admission with an empty optional, so a box without a title still refuses.
Refusal plain(const QString& text) { return {text, 0, QString()}; }
// A refusal that leaves the screen's check to the screen.
Refusal leavingCheck(Refusal b) { b.refusesCheck = false; return b; }

// The terms are joined by "and": judgeStep passes them to holdsAll and skips the check when one of
// them fails. Alternatives go into the value list of a single term or into a further check. For
// step 9310, status 450 passes the first check, and the second then refuses only when CS is 10 and
// PKE_OLD is 204 as well.
Check refuse(std::vector<Term> when, Refusal box) { return {std::move(when), false, std::move(box)}; }
// An admitting check ends the walk, so the checks below it are not run. It has to stand above the
// broader refusals it is an exception to. In step 1189, status 426 is admitted by the first check;
// were the atLeast 400 refusal placed before it, that same order would be refused. The box stays
// empty because judgeStep does not read it here.
Check admit(std::vector<Term> when) { return {std::move(when), true, {}}; }
// judgeStep tests the hook before it looks at the terms, so the empty term list is not evaluated.
// billingRefusal reads the order's row itself and supplies its own box. When it finds nothing to
// refuse, the walk continues with the next check: passing it does not admit the order.
Check billingValue() { return {{}, false, {}, Hook::BillingValue}; }

// Both ends are included and the extra codes follow them: range(233, 247, {777, 778}) gives the
// fifteen codes 233 to 247, then 777 and 778. With from greater than to, only the extra codes
// remain.
std::vector<int> range(int from, int to, std::initializer_list<int> more = {}) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    v.insert(v.end(), more);
    return v;
}

// Production-control steps that expect one status each: step -> status.
StepRule oneStatus(int step, int status) { return {{step}, {refuse({noneOf(SPK, {status})}, mismatch())}}; }

// The refusal texts the rules share.
enum Text {
    // Each enumerator is the index of its message in the array inside text(), so both lists must
    // keep the same order and length. An enumerator inserted in the middle without its message at
    // the same place would make the later ones show their neighbour's text, and the last one would
    // read past the end of the array.
    KeyInUse, GarantiaSemRestricao, Orcamento, EstornoProcesso, Auditoria, AnaliseFalha, InformarVem, EstornarVem,
    SupervisorTecnico, ForaOrcamento, IndisponivelEstorno,
};
// The array is a function-local static, so it is constructed on first use and the returned
// reference stays valid for the rest of the program's run. The marks in the texts are still
// unfilled here.
const QString& text(Text t) {
    static const QString texts[] = {
        QStringLiteral("ESTE CTRL INTERNO DA UNIDADE NÃO PODE SER UTILIZADO ,POIS AINDA EXISTE UMA UNIDADE PEDENTE NO SISTEMA COM ESTE "
                       "NUMERO , POR FAVOR UTILIZE OUTRO CONTROLE INTERNO,MAIORES DETALHES VERIFIQUE A OS>> {OS}"),
        QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Garantia Não Aceita Restrição, Por Favor Verifique o Status Do Processo >> {STATUS}"),
        QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> {OS} POR FAVOR VERIFIQUE O STATUS > {STATUS}"),
        QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA O ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > {STATUS}"),
        QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> {STATUS}"),
        QStringLiteral("Esta Ordem de Serviço -Refere Se a Processo de Amalise de Falha, Por Favor Utilize o Processo Correto P/Estornar - Analise de Falha"),
        QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE INFORMAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > {STATUS}"),
        QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE ESTORNAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > {STATUS}"),
        QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO SUPERVISOR TECNICO >> {STATUS}"),
        QStringLiteral("ORDEM DE SERVIÇO - NÃO REFERE SE AO ORÇAMENTO ,POR UTILIZE O PROCESSO CORRETO DE ESTORNO"),
        QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > {STATUS}"),
    };
    // The index is not range-checked; it relies on the enumerators running from 0 without gaps or
    // explicit values.
    return texts[t];
}

// The bounds in these rules work on top of the filter in lookUp. Unless findsClosedOrders lists
// the step, only active orders with a status below 600 get here, so above(SPK, 596) in step 2300
// can meet 597 to 599 and nothing higher. Listed steps such as 192, 486, 1456 and 4495 also
// receive closed orders and depend on their own bounds: step 192 gives 590 its own message,
// refuses the other statuses below 600 and admits 600. Moving a step in or out of that list
// changes what its rule sees.
std::vector<StepRule> build() {
    // Statuses that the audit steps 1186 and 1187 accept for a further look. Being listed is not
    // yet admission: the billing-value check and the CHKLIST check still follow.
    const QVariantList auditaveis = {400, 401, 402, 403, 404, 405, 406, 413, 416, 449};
    // Pairs "not in the list" with one more term, so the refusal can be split at 425 with a
    // different message on each side. Status 430 is unlisted and gets the first message, 410 gets
    // the second, and 404 matches neither and goes on to the billing check. 449 lies above 425 but
    // is listed, so it goes on too.
    auto notAuditable = [&](Term extra) {
        Term t{Term::NotIn, SPK, auditaveis};
        return std::vector<Term>{t, extra};
    };
    // Within a rule the narrow cases come before the broad ones. In steps 1186 and 1187, 450 is
    // tested first because the unlisted-and-at-least-425 refusal would otherwise catch it with a
    // less exact message. In step 9658, 388 gets the message about the customer's position, 390
    // falls to the general one, and 385 passes both and is then judged on cCSF. In step 9602, an
    // empty CCSP with status 402 is admitted before the check that refuses an empty CCSP. A step
    // code should appear in one rule only: ruleFor inserts into a hash, where a later rule
    // replaces an earlier one.
    std::vector<StepRule> r = {
        // Technician's entry of the service.
        {{175}, {
            refuse({is(SPK, {350})}, plain(QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , {STATUS}ESTA UNIDADE ESTA NO GARVO AGUARDA O RECEBIMENTO DO PROTOCOLO RMR "))),
            refuse({is(SPK, {203, 210, 213, 220, 223, 230, 237})}, plain(QStringLiteral("POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO "))),
            refuse({below(SPK, 201)}, plain(QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , {STATUS} ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO"))),
            refuse({noneOf(SIT_ITEM, {QStringLiteral("OK"), QStringLiteral("DIVERGENTE")})}, plain(QStringLiteral("POR FAVOR VERIFIQUE A SITUAÇÃO DO ITEM NÃO ESTA DISPONIVEL PARA LANÇAMENTO DO TECNICO"))),
            refuse({above(SPK, 235)}, plain(QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS -PROCESSO DE MANUTENÇÃO TECNICA , {STATUS} ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO"))),
        }},
        // An order that has left expedition.
        {{192}, {
            refuse({is(SPK, {590})}, numbered(QStringLiteral("202 - Usuario"), QStringLiteral("A Ordem de Serviço Esta com seu processo em Aberto na EXPEDIÇÃO Aguardando o Ctrle de Saida - POR FAVOR VERIFIQUE O STATUS >> {STATUS}"))),
            refuse({below(SPK, 600)}, mismatch()),
        }},
        {{198}, {refuse({noneOf(SPK, {330})}, notice(QStringLiteral("ORDEM DE SERVIÇO - LIBERAR RESTRIÇÃO - POR FAVOR VERIFIQUE O STATUS >> {STATUS}")))}},
        // A key that must not belong to an open unit: finding one refuses.
        {range(233, 247, {777, 778}), {refuse({always()}, plain(text(KeyInUse)))}},
        {{318}, {refuse({outside(SPK, 452, 458)}, numbered(QStringLiteral("172"), QStringLiteral("Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> {STATUS}")))}},
        {{322}, {
            refuse({noneOf(SPK, {49, 200, 201, 221, 231, 234, 301})}, numbered(QStringLiteral("162"), QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Restrição, Por Favor Verifique o Status Do Processo >> {STATUS}"))),
            refuse({noneOf(CCSP, {19, 26})}, numbered(QStringLiteral("9999999999999"), text(GarantiaSemRestricao))),
        }},
        {{330}, {
            refuse({noneOf(SPK, {306})}, numbered(QStringLiteral("1111111111111"), QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Informar ao Cliente, Por Favor Verifique o Status Do Processo >> {STATUS}"))),
            refuse({noneOf(CCSP, {19})}, numbered(QStringLiteral("9999999999999"), text(GarantiaSemRestricao))),
        }},
        oneStatus(328, 323), oneStatus(329, 324), oneStatus(331, 307), oneStatus(332, 308), oneStatus(333, 309),
        oneStatus(334, 302), oneStatus(335, 303), oneStatus(336, 304), oneStatus(337, 305), oneStatus(338, 310),
        oneStatus(339, 311), oneStatus(340, 312), oneStatus(347, 328), oneStatus(348, 329),
        {{486}, {refuse({above(SPK, 600)}, plain(QStringLiteral("ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA")))}},
        {{493}, {refuse({noneOf(SPK, {383, 502})}, numbered(QStringLiteral("173"), QStringLiteral("Esta Ordem de Serviço -> OS >> {OS} Não pode Ser Separada,Por Favor Verifique o Status do Processo  > {STATUS}")))}},
        {{501}, {refuse({outside(SPK, 271, 298)}, notice(QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A EMISSÃO DE PRENOTA >> {STATUS}")))}},
        {{637}, {refuse({noneOf(SPK, {203, 220, 237, 210, 230, 213, 223})}, plain(text(Orcamento)))}},
        {{638}, {refuse({noneOf(SPK, {203, 260})}, plain(text(Orcamento)))}},
        {{652}, {refuse({noneOf(SPK, {384, 388, 389, 385})}, notice(QStringLiteral("ORDEM DE SERVIÇO - TERCERIZAÇÃO VERIFICAR ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA MANUTENÇÃO DE POSIÇÃO  - POR FAVOR VERIFIQUE O STATUS >> {STATUS}")))}},
        {{654, 659}, {refuse({noneOf(SPK, {387, 390, 399})}, plain(text(EstornoProcesso)))}},
        {{657}, {refuse({noneOf(SPK, {382})}, plain(text(EstornoProcesso)))}},
        {{1054}, {refuse({above(SPK, 250)}, plain(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA ALTERAR O SEU CTRLINTERNO OU SERIE - OS>> {OS} POR FAVOR VERIFIQUE O STATUS > {STATUS}")))}},

        // Quality-control audit of one order and of a batch.
        {{1186, 1187}, {
            refuse({is(SPK, {450})}, notice(QStringLiteral("Status do Processo->> {STATUS}, Por Favor Verifique Ordem de Serviço ja Foi Auditada"))),
            refuse(notAuditable(atLeast(SPK, 425)),
                   notice(QStringLiteral("Por Favor Utilize o Processo Correto de Au -AUDITAR RETORNO DE CTRLEPF-") + text(Auditoria))),
            refuse(notAuditable(below(SPK, 425)), notice(text(Auditoria))),
            billingValue(),
            refuse({is(CHKLIST, {QStringLiteral("S")})}, notice(QStringLiteral("ORDEM DE SERVIÇO - ESTE PRODUTO DA ORDEM DE SERVIÇO EXIGE CHLIST ,E ESTE TIPO DE AUDITORIA POR LOTE ,NÃO PERMITE AUDITAR POR LOTE PRODUTOS COM CHKLIST INDIVIDUAL ,POR FAVOR UTILIZE O PROCESSO DE AUDITAR INDIVIDUAL "))),
        }},
        // Audit of an order back from outsourced repair.
        {{1189}, {
            admit({is(SPK, {425, 426, 427, 428, 449})}),
            refuse({atLeast(SPK, 400)}, notice(QStringLiteral("POR FAVOR -UTILIZE O PROCESSO CORRETO DE AUDITORIA - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> {STATUS}"))),
            refuse({always()}, notice(text(Auditoria))),
        }},

        // Closed order, label re-use, supervisor and failure-analysis steps.
        {{1456}, {refuse({below(SPK, 230)}, plain(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO SE ENCONTRA ENCERRADA , POR FAVOR UTILIZE O PROCESSO CORRETO,MAIORES DETALHES VERIFIQUE A OS>> {OS}")))}},
        {{1500}, {refuse({above(SPK, 230)}, plain(text(KeyInUse)))}},
        {{2069}, {refuse({noneOf(SPK, {265})}, notice(QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR POSIÇÃO OS -SUPORTE TECNICO - POR FAVOR VERIFIQUE O STATUS >> {STATUS}")))}},
        {{2071}, {refuse({noneOf(SPK, {250})}, notice(QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR LIBERAR LAUDO TECNICO - POR FAVOR VERIFIQUE O STATUS >> {STATUS}")))}},
        {{2072}, {refuse({noneOf(SPK, {201, 202, 221, 224, 244, 245, 330})}, numbered(QStringLiteral("171"), QStringLiteral("Ordem de Serviço-Supervisor Técnico Por Favor Verifique a Ordem de Serviço ,Não Esta Disponivel para Tercerizar- Por Favor Verifique o Status >> {STATUS}")))}},
        {{2079}, {refuse({noneOf(SPK, {244})}, notice(QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR CTRLEPF -TESTES COM DEFEITO - POR FAVOR VERIFIQUE O STATUS >> {STATUS}")))}},
        {{2300}, {
            refuse({above(SPK, 596)}, plain(QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ESTORNO"))),
            refuse({is(SPK, {430})}, plain(QStringLiteral("ORDEM DE SERVIÇO - AGUARDA INSPEÇÃO -UTILIZE O PROCESSO CORRETO - UTILIZE A ISNPEÇÃO VISUAL NA ANALISE DE FALHA"))),
        }},
        {{2305}, {
            refuse({above(SPK, 596)}, plain(QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ALTERAÇOES"))),
            refuse({noneOf(SPK, {201, 315, 316, 317, 318})}, plain(QStringLiteral("ORDEM DE SERVIÇO - MANUTENÇÃO DA ANALISE NÃO PERMITIDA ,POR FAVOR VERIFIQUE O STATUS > {STATUS}"))),
        }},

        // Pre-invoice, VEM protocol, restriction, packaging and quality reversals.
        {{4495}, {refuse({below(SPK, 300)}, notice(QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA PRONTA ,PORTANTO NÃO E POSSIVEL HAVER UMA RELAÇÃO DESTA COM ALGUMA PRENOTA -POR FAVOR VERIFIQUE O STATUS  >> {STATUS}")))}},
        {{9305}, {
            refuse({noneOf(SPK, {201, 431, 450})}, plain(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR A MANUTENÇAÕ DO PROCESSO DE QUALIDADE - OS>> {OS_STATUS}"))),
            refuse({noneOfOrEmpty(CS, {10})}, plain(QStringLiteral("Esta Ordem de Serviço -Não Refere Se a Processo de Amalise de Falha, Por Favor Utilize o Processo Correto P/Estornar - Analise de Falha"))),
            refuse({is(PKE_OLD, {2070})}, plain(QStringLiteral("Esta Ordem de Serviço -Refere Se a Processo de Supervisor Tecnico, Por Favor Utilize o Processo Correto P/Estornar - Analise de Falha"))),
        }},
        {{9310}, {
            refuse({noneOf(SPK, {450})}, plain(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR O ESTORNO DO PROCESSO DE QUALIDADE - OS>> {OS_STATUS}"))),
            refuse({is(CS, {10}), is(PKE_OLD, {204})}, plain(text(AnaliseFalha))),
        }},
        {{9320}, {refuse({noneOf(SPK, {475, 499})}, plain(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA O  ESTORNO DA EMBALAGEM - OS>> {OS_STATUS}")))}},
        {{9342}, {
            refuse({is(SPK, {450}), noneOf(CCSP, {19, 319, 519})}, leavingCheck(plain(QStringLiteral("ORDEM DE SERVIÇO - ESTA RESTRIÇÃO NÃO PODE SER ESTORNADA- VERIFIQUE O STATUS DO PROCESSO > {STATUS}")))),
            refuse({noneOf(SPK, {450, 201, 278, 300, 301, 302, 304, 306, 307, 308, 309, 310, 330, 400, 405})}, leavingCheck(plain(QStringLiteral("ORDEM DE SERVIÇO - ESTA RESTRIÇÃO NÃO PODE SER ESTORNADA- VERIFIQUE O STATUS DO PROCESSO > {STATUS}")))),
        }},
        {{9348}, {refuse({noneOf(SPK, {319, 320, 321, 322})}, plain(text(InformarVem)))}},
        {{9349}, {refuse({noneOf(SPK, {319, 320, 321, 322, 360})}, plain(text(InformarVem)))}},
        {{9350}, {refuse({noneOf(SPK, {315})}, plain(text(EstornarVem)))}},
        {{9351}, {refuse({noneOf(SPK, {518})}, plain(text(EstornarVem)))}},
        {{9357}, {refuse({noneOf(SPK, {319, 320, 321, 322})}, plain(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A SOLICITAÇÃO DO VEM - OS>> {OS_STATUS}")))}},
        {{9358}, {refuse({noneOf(SPK, {360})}, plain(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A INFORMAÇÃO DO VEM - OS>> {OS_STATUS}")))}},
        {{9359}, {refuse({above(SPK, 596)}, plain(QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE REIMPRIMIR PROTOCOLO VEN")))}},

        // Position reversal, quotation and reprint steps.
        {{9600}, {
            admit({between(SPK, 203, 229)}),
            admit({is(SPK, {232, 244, 250, 262, 400, 417})}),
            refuse({is(SPK, {402, 403})}, notice(QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO-SE DESEJA ESTORNE UTILIZE O PROCESSO CORRETO ESTORNE A POSIÇÃO DO SUPERVISOR TECNICO >> {STATUS}"))),
            refuse({always()}, notice(QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO >> {STATUS}"))),
        }},
        {{9601}, {
            refuse({empty(CCSP)}, notice(text(SupervisorTecnico))),
            admit({is(CCSP, {519})}),
            refuse({is(CCSP, {716})}, numbered(QStringLiteral("158"), QStringLiteral("Ordem de Serviço - Não Pode Ser Estornada ,Utilize o Processo de Estorno Correto -Estorno de Posição de Garantia - Status Vantoris >> {STATUS}"))),
            refuse({always()}, numbered(QStringLiteral("159"), QStringLiteral("Ordem de Serviço - Não Pode Ser Estornada , Status Vantoris >> {STATUS}"))),
        }},
        {{9602}, {
            admit({empty(CCSP), is(SPK, {402, 403})}),
            refuse({empty(CCSP)}, notice(text(SupervisorTecnico))),
            admit({is(CCSP, {716, 416})}),
            admit({is(SPK, {318, 360})}),
            refuse({is(CCSP, {519})}, notice(QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA ,UTILIZE O PROCESSO DE ESTORNO DE POSICAO DE LAUDO TECNICO >> {STATUS}"))),
            refuse({always()}, notice(text(SupervisorTecnico))),
        }},
        {{9604}, {refuse({noneOf(SPK, {230, 238, 239, 240})}, notice(QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O ORÇAMENTO SUPERVISOR TECNICO >> {STATUS}")))}},
        {{9606}, {refuse({noneOf(SPK, {380})}, notice(QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A TERCERIZAÇÃO >> {STATUS}")))}},
        {{9607}, {refuse({noneOf(SPK, {302, 308, 310})}, notice(QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO >> {STATUS}")))}},
        {{9658}, {
            refuse({noneOf(SPK, {385, 387}), is(SPK, {388})}, plain(QStringLiteral("ESTE PROCESSO JA POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO PRIMEIRO ESTORNE A POSIÇÃO DO ORÇAMENTO E DEPOIS RETORNE A ESTE PROCESSO"))),
            refuse({noneOf(SPK, {385, 387})}, plain(text(IndisponivelEstorno))),
            refuse({noneOf(cCSF, {3})}, plain(text(ForaOrcamento))),
        }},
        {{9660}, {
            refuse({noneOf(SPK, {388, 389}), is(SPK, {385})}, plain(QStringLiteral("ESTE PROCESSO NÃO POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO UTILIZE O PROCESSO CORRETO"))),
            refuse({noneOf(SPK, {388, 389})}, plain(text(IndisponivelEstorno))),
            refuse({noneOf(cCSF, {3})}, plain(text(ForaOrcamento))),
        }},
        // Steps 455, 1122, 1188, 2068, 2073 to 2078, 9655 and 9656 carry no rule:
        // like every code not named here, they are admitted once the order is found.
    };
    // Some entries have a counterpart in VALIDAR_PROCESSO_OS that must change with them. The codes
    // 233 to 247, 777 and 778 are repeated in asksFreeKey: this table refuses when the key is
    // found, and that function gives -1 when it is not. Statuses 328 and 329 for steps 347 and 348
    // are also the ones refusedByPendingDays searches for, and that check runs before this table
    // is consulted.
    return r;
}

} // namespace

// Callers get a reference to the one table. ruleFor stores pointers to its elements in a static
// hash, so the vector must not be changed or rebuilt after the first call, or those pointers would
// dangle.
const std::vector<StepRule>& stepRules() {
    // Initialising a local static runs build() once, even when several threads make the first call
    // together.
    static const std::vector<StepRule> rules = build();
    return rules;
}

} // namespace rules::os
