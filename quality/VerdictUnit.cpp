/*
 * Maps a unit between screen labels and typed values through one table, and turns state texts into
 * enums. takeUnit uses the table to fill a new unit from captions, and shownOf uses the same rows
 * to give a label's text back, so a row added there serves both directions. The enum lookups
 * compare exactly and fall back to a neutral value for an unknown text.
 */
#include "quality/VerdictUnit.h"
#include "common/step/Step.h"

#include <utility>

namespace {

using U = VerdictUnit;
using F = step::Field<U>;

// Searches in order and takes the first match. Case and spaces count, so "ok" or "OK " gives
// `none`.
template <class E>
E fromTable(const QString& text, std::initializer_list<std::pair<const char*, E>> table, E none) {
    for (const auto& [t, e] : table)
        if (text == QLatin1String(t)) return e;
    return none;
}

} // namespace

// An unlisted text, the empty one included, is Other, for which itemOk and itemDivergent are both
// false.
VerdictUnit::Item VerdictUnit::item() const {
    return fromTable(sitItem, {{"OK", Item::Ok}, {"S/C REPARO", Item::NoConditionsForRepair}, {"S/CONSERTO", Item::NotRepaired},
                               {"SEM REPARO", Item::WithoutRepair}, {"DIVERGENTE", Item::Divergent}},
                     Item::Other);
}

// None and Stock are both refused by CONCLUIR_UNIDADE as a starting verdict; writeUnit sets Stock
// itself, for a moment, during an approval.
VerdictUnit::Decision decisionOf(const QString& state) {
    using D = VerdictUnit::Decision;
    return fromTable(state, {{"APROVAR", D::Approve}, {"REPROVAR", D::Reject}, {"AT.ESTOQUE", D::Stock}}, D::None);
}

// In the release row only Normal stands apart: it gives SE the value N, while the others, None
// included, give U.
VerdictUnit::Packing packingOf(const QString& text) {
    using P = VerdictUnit::Packing;
    return fromTable(text, {{"DISPENSAR", P::Dispense}, {"NORMAL", P::Normal}, {"URGENTE", P::Urgent}}, P::None);
}

const step::Fields<VerdictUnit>& verdictLabels() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid.
    static const step::Fields<U> table = {
        {"LBLCUS", &U::cus, "USUARIO"},
        {"LBLcRSS", &U::crss, "EMPRESA"},
        {"LBLPKE", &U::pke, "PKE"},
        {"LBLPRC", &U::prc, "PRC"},
        {"LBLSPK", &U::spk, "SPK"},
        {"LBLSPK_NEW", &U::spkNew, "SPK"},
        {"LBLOS", &U::os, "NR OS"},
        {"LBLSPROD", &U::sProd, "S_PROD"},
        {"LBLSITOS", &U::sitOs, "SIT_OS"},
        {"LBLStDev", &U::stDev, "StDEV"},
        {"LBLCS", &U::cs, "CLASSE DE SERVIÇO (CS)"},
        {"LBLCCSP", &U::ccsp, "CONTA DE SERVIÇO (CCSP)"},
        {"LBLTPDEBITO", F::Made{[](const U& u) { return u.internalDebit ? QStringLiteral("INTERNO") : QString(); },
                                [](U& u, const QString& text) {
                                    // Every text is accepted: INTERNO gives true and anything
                                    // else, empty included, gives false.
                                    u.internalDebit = text == QLatin1String("INTERNO");
                                    return true;
                                }}},
        {"LBLCODPROD", &U::codProd, "PRODUTO"},
        {"LBLPN_CLIENTE", &U::pnCliente},
        {"LBLCTRLINTERNO", &U::ctrlInterno},
        {"LBLSERIE", &U::serie},
        {"LBLCODPROD_DIV", &U::codProdDiv, "PRODUTO DIVERGENTE"},
        {"LBLPNCORRETO", &U::pnCorreto},
        {"LBLSITITEM", &U::sitItem},
        {"LBLDM", &U::dm},
        {"LBLSTS", &U::sts, "STS"},
        {"LBLCTR", &U::ctr, "CTR"},
        {"LBLRMR", &U::rmr, "RMR"},
        {"LBLNFENTRADA", &U::nfEntrada, "NOTA DE ENTRADA"},
        {"LBLDTNFENTRADA", &U::dtNfEntrada, "DATA DA NOTA DE ENTRADA"},
        {"LBLIDtRS", &U::idtRs, "TIPO DE RAZAO"},
        {"LBLIDcRS", &U::idcRs, "TIPO DE CLIENTE"},
        {"LBLCRS", &U::crs, "CRS"},
        {"LBLCMZ", &U::cmz, "CMZ"},
        {"LBLIBM", step::yesNo<U, &U::ibm>()},
        {"LBLIBM52S", &U::ibm52s},
        {"LBLSEMANA", &U::week},
        {"LBLTFOP", step::textCode<U, &U::tfop>()},
        {"LBLTPL_OCC", step::textCode<U, &U::tplOcc>()},
        {"LBLcTFC", step::textCode<U, &U::cTfc>()},
        {"LBLUF_Orig", &U::ufOrig},
        {"LBLUF_Dest", &U::ufDest},
        {"LBLNCM", &U::ncm},
        {"LBLORIG", &U::orig, "ORIGEM DA MERCADORIA"},
        {"LBLcRT", &U::crt, "REGIME TRIBUTARIO"},
        {"LBLIDocc", &U::idOcc, "LINHA DA OC", "0"},
        {"LBLcFamProd", &U::cFamProd, "FAMILIA DO PRODUTO"},
        {"LBLNR_OCC", &U::nrOcc, "OCC"},
        // The revenue line's values as its writer leaves them, to the fourth decimal.
        {"LBLvPECA", &U::vPeca, "vPECA", "", 4},
        {"LBLvVDA", &U::vVda, "vVDA", "", 4},
        {"LBLvSERV", &U::vServ, "vSERV", "", 4},
        {"LBLvFAT", &U::vFat, "vFAT", "", 4},
        {"LBLCODMREPROVA", &U::reason, "MOTIVO DA REPROVAÇÃO"},
        {"LBLCODTEC", &U::codTec, "TECNICO"},
        {"LBLICQ", &U::icq, "NR ICQ"},
    };
    return table;
}

step::Result<VerdictUnit> takeUnit(const std::function<QString(const QString&)>& caption) {
    VerdictUnit u;
    // A null pointer means that every label was read. Otherwise it points to the row whose text
    // did not parse, and the partly filled unit is dropped.
    const F* unread = step::takeAll(u, verdictLabels(), caption);
    if (!unread) return u;
    // The row's field kind picks the wording, so LBLDTNFENTRADA is reported as an invalid date and
    // LBLOS as an invalid value. The caption is asked for again so that the message quotes the
    // text as shown.
    const bool day = std::holds_alternative<F::Day>(unread->field);
    return step::Refusal{(day ? QStringLiteral("DATA INVÁLIDA PARA ") : QStringLiteral("VALOR INVÁLIDO PARA ")) + QString::fromUtf8(unread->what) +
                             QStringLiteral(": \"") + caption(QString::fromLatin1(unread->name)) + QStringLiteral("\" - A AUDITORIA DESTA OS NÃO FOI GRAVADA"),
                         step::kWarning};
}

QString shownOf(const VerdictUnit& u, const QString& label) {
    const F* f = step::row(verdictLabels(), label);
    return f ? step::shown(u, *f) : QString();
}
