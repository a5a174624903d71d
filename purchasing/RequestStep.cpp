/*
 * Links the form's controls to the typed members of RequestStep and turns the form's state name
 * into the enum the writers branch on. One table describes both directions, so a control added
 * here is read and shown alike.
 */
#include "purchasing/RequestStep.h"

RequestState requestStateOf(const QString& formState) {
    static const struct {
        const char* name;
        RequestState state;
    } states[] = {
        {"ALTERAR", RequestState::Alterar},
        {"APROVAR", RequestState::Aprovar},
        {"REPROVAR", RequestState::Reprovar},
        {"CONCLUIR", RequestState::Concluir},
    };
    // The comparison is exact, case included. A name not listed gives Other, under which
    // gravarItem records neither a position nor QTDE_SOL.
    for (const auto& s : states)
        if (formState == QLatin1String(s.name)) return s.state;
    return RequestState::Other;
}

const step::Fields<RequestStep>& requestFields() {
    using R = RequestStep;
    using F = step::Field<R>;
    static const step::Fields<R> table = {
        {"LBLPKE", &R::pke, "PASSO"},
        {"LBLCFS", &R::cfs, "CFS"},
        {"LBLnScpra", &R::nScpra, "SOLICITAÇÃO DE COMPRA", "NOVO"},
        {"LBLIDtSCPRA", &R::tipo, "TIPO DE SOLICITAÇÃO"},
        {"LBLCODESTQ", &R::estoque, "TIPO DE ESTOQUE"},
        {"LBLDOE", &R::depto, "DEPARTAMENTO"},
        {"CMBSTATUSSCPRA", &R::statusPedido},
        {"TXTJUSTIFICATIVA", &R::justificativa},
        {"LBLSPK_NEW", &R::spkNew, "STATUS NOVO"},
        {"LBLSPK", &R::spk, "STATUS"},
        {"LBLCODPROD", &R::codprod, "PRODUTO"},
        {"LBLITEM", &R::item, "ITEM"},
        // A quantity that does not read is the writer's to refuse, and only where it takes one.
        {"TXTQTDENOVA", F::Made{[](const R& r) { return r.qtde ? gridtable::moneyText(*r.qtde, gridtable::Fmt::Number) : QString(); },
                                [](R& r, const QString& text) {
                                    // Blank text leaves the quantity empty with no flag; "abc"
                                    // leaves it empty with qtdeUnread set, and gravarItem refuses
                                    // on that flag. Returning true in both cases keeps the other
                                    // actions from failing over this box.
                                    r.qtde = parse::decimal(text);
                                    r.qtdeUnread = !r.qtde && !parse::blank(text);
                                    return true;
                                }},
         "QUANTIDADE"},
        {"CMBSTATUS_ITEM", &R::statusItem},
        {"LBLTIPOSCPRA", &R::tipoNome},
        {"LBLCOMPRADOR", &R::comprador},
        {"LBLDEPARTAMENTO", &R::departamento},
        {"LBLFC_DT_HR_EM_SCPRA", &R::emitida},
    };
    return table;
}
