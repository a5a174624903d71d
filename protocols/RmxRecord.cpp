#include "protocols/RmxRecord.h"

#include <QHash>
#include <variant>

namespace {

using TextField = QString RmxRecord::*;
using MoneyField = std::optional<Money> RmxRecord::*;

struct Entry {
    const char* name;
    std::variant<TextField, MoneyField> field;
    const char* none = "";   // caption of an absent amount
};

#define T(f) Entry{#f, &RmxRecord::f}
#define M(f) Entry{#f, &RmxRecord::f}
#define M0(f) Entry{#f, &RmxRecord::f, "0"}

const QList<Entry>& entries() {
    static const QList<Entry> e = {
        T(LBLRMX), T(LBLSPK_NEW), T(LBLinfAdFisco), T(LBLinfAdCpl), T(LBLIDtRMX), T(LBLTIPO_RMX), T(LBLPROTOCOLO), T(LBLFC_DT_HR_EM_RMX), T(LBLSTATUS_VANTORIS),
        T(LBLNR_FISCAL), T(LBLCNOP), T(LBLNATUREZA_OPERACAO), T(LBLPRNF), T(LBLNOME_PRENOTA), T(LBLIDtPRNF), T(LBLOFE),
        T(LBLIDtRS), T(LBLTIPO_RS_Dest), T(LBLCRS), T(LBLCMZ), T(LBLcPART), T(LBLIBM), T(LBLNR_FAT), T(LBLnFat),
        T(LBLNR_RECEITA), T(LBLFC_DT_HR_EM_RPP), T(LBLFC_DT_HR_EM_EPP), T(LBLFC_DT_HR_EM_LDP), T(LBLCTRL), T(LBLNR_CTRL),
        T(LBLIDtransp), T(LBLMODFRETE), T(LBLMODALIDADE_FRETE), T(LBLcFRETE), T(LBLNOME_FRETE), T(LBLMTIPOCTRL),
        T(LBLIDtCTRLS), T(LBLTIPO_CTRLS), T(LBLcTP), T(LBLTRANSPORTADORA), T(LBLTTCM), T(LBLTIPO_COLETA), T(LBLTIPO_EMB),
        T(LBLQTD_VOL), T(LBLNR_OCC), T(LBLOCC), T(LBLITEM_OCC), T(LBLRSTR), T(LBLPARTNDIVERGE), T(LBLCCSP), T(LBLStDev),
        T(LBLVEMIBM), T(LBLPSIBM), T(LBLCP_IBM), M0(LBLvOCC), M0(LBLvVDA), M0(LBLvSERV), T(LBLPNCLIENTE), T(LBLCODPROD),
        T(LBLCODIGO), T(LBLNCM), T(LBLORIG), T(LBLTIPO_RS_EMIT), T(LBLEMITENTE), T(LBLCNPJ_EMIT), T(LBLIE_EMIT),
        T(LBLUF_Orig), T(LBLcUF_Emit), T(LBLCCM), T(LBLcMunFG), T(LBLDESTINATARIO), T(LBLCLASSE), T(LBLIERG_Dest),
        T(LBLCNPJCPF_Dest), T(LBLUF_Dest), T(LBLPAIS), T(LBLMFC), T(LBLTFC), T(LBLOpfi), T(LBLOPERACAO_FINANCEIRA),
        T(LBLfOpfi), T(LBLFORMA_OPFI), T(LBLTOpfi), T(LBLTIPO_OPFI), T(LBLTPAR), T(LBLDT_VCTO), T(LBLPARTCOD), T(LBLCVL4),
        T(LBLIND), T(LBLcRT_Emit), T(LBLcTF), T(LBLTFA_SN), T(LBLpIcms), T(LBLpPis), T(LBLpCofins), T(LBLCFOPS),
        T(LBLGERAR_RECEITA), T(LBLGERAR_FATURA), T(LBLcMO), T(LBLCFMO), T(LBLSIGLATOTPEDIDO), T(LBLSIGLATOTVENDA),
        M(LBLvTotPROD), M(LBLvTotNF), M(LBLvTotBCICMS), M(LBLvTotICMS), M(LBLvTotBCIST), M(LBLvTotIST),
        M(LBLvTotICMSDESON), M(LBLvTotFCP), M(LBLvTotFCPST), M(LBLvTotFCPSTRet), M(LBLvTotFCPUF_Dest),
        M(LBLvTotICMSUF_Dest), M(LBLvTotICMSUF_Rem), M(LBLvTotIPI), M(LBLvTotIPIdev), M(LBLvTotBCPIS), M(LBLvTotPIS),
        M(LBLvTotPISST), M(LBLvTotBCCOFINS), M(LBLvTotCOFINS), M(LBLvTotCOFINSST), M(LBLvTotIIMPORT), M(LBLvTotABTTRIB),
        M(LBLvTotTRIB), M(LBLvTotFRETE), M(LBLvTotSEGURO), M(LBLvTotOUTROS), M(LBLvTotDESC), M(LBLvTotFat),
        M(LBLvTotServ), M(LBLvTotVda), M(LBLvRECEITA), M(LBLvOrig), M(LBLvDesc), M(LBLvLiq), M(LBLvPag), M(LBLvTroco),
        T(LBLQTDEDEITEMS), T(LBLTOTALDEITEMS),
    };
    return e;
}

#undef T
#undef M
#undef M0

const QHash<QString, int>& index() {
    static const QHash<QString, int> i = [] {
        QHash<QString, int> h;
        for (int k = 0; k < entries().size(); ++k) h.insert(QString::fromLatin1(entries()[k].name), k);
        return h;
    }();
    return i;
}

} // namespace

const QStringList& RmxRecord::labels() {
    static const QStringList l = [] {
        QStringList out;
        for (const Entry& e : entries()) out << QString::fromLatin1(e.name);
        return out;
    }();
    return l;
}

QString RmxRecord::caption(const QString& label) const {
    const auto it = index().constFind(label);
    if (it == index().constEnd()) return QString();
    const Entry& e = entries()[*it];
    if (const auto* t = std::get_if<TextField>(&e.field)) return this->**t;
    const std::optional<Money>& m = this->*std::get<MoneyField>(e.field);
    return m ? m->format(2) : QString::fromLatin1(e.none);
}

std::optional<Money>* RmxRecord::amount(const QString& label) {
    const auto it = index().constFind(label);
    if (it == index().constEnd()) return nullptr;
    const Entry& e = entries()[*it];
    if (const auto* m = std::get_if<MoneyField>(&e.field)) return &(this->**m);
    return nullptr;
}
