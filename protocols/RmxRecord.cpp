/*
 * Ties every label name to one field of the record through a single table, and answers all lookups
 * by name from it. rmxTotals() lists the totals once; rmxLabels() splices them between its own
 * rows, so a total needs an entry only there to gain a label, a caption and a column lookup.
 * caption() and take() find their row through rowOf() and leave showing and parsing to the step
 * kit, while total() searches the totals by column instead. The tables are built on first use and
 * stay constant afterwards, which is why references and pointers into them can be handed out.
 */
#include "protocols/RmxRecord.h"
#include "common/step/Step.h"

#include <QHash>

// Pairs a rate with the text it shows. A present rate is shown with two decimals; a missing one
// shows `none`, and its value is whatever that text parses to, so grouped(nullopt, "0") shows "0"
// without decimals. An empty `none` leaves both value and text empty.
RmxRecord::Rate RmxRecord::Rate::grouped(const std::optional<Money>& m, const QString& none) {
    return m ? Rate{m, m->format(2)} : Rate{none.isEmpty() ? std::nullopt : parse::decimal(none), none};
}

// Unlike grouped(), adds no fixed decimals of its own: the text is the one the grids' Number
// format gives.
RmxRecord::Rate RmxRecord::Rate::plain(const Money& m) { return {m, gridtable::moneyText(m, gridtable::Fmt::Number)}; }

QString RmxRecord::controlText() const {
    // For every other kind of control the number is shown as it is, without leading zeros, and a
    // missing one gives an empty text.
    if (ctrl != QLatin1String("NFE")) return nrCtrl ? QString::number(*nrCtrl) : QString();
    // Without this test an entry invoice with neither number nor date would show a lone "-".
    if (!nrNfe && !dtNfe) return QString();
    // Number and date are optional separately and the dash stays: 12345 without a date gives
    // "000012345-", a date without a number gives "-DD/MM/YYYY". Nine is a minimum width, so a
    // longer number is not cut.
    return (nrNfe ? QStringLiteral("%1").arg(*nrNfe, 9, 10, QLatin1Char('0')) : QString()) + QLatin1Char('-') +
           (dtNfe ? dtNfe->toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

namespace {

using R = RmxRecord;
using F = step::Field<R>;

// Makes the show, take and value functions of a rate's label. The field is a template argument, so
// the lambdas need no capture and one body serves the ICMS, PIS and COFINS rates.
template <R::Rate R::*rate>
F::Made rateLabel() {
    return {[](const R& r) { return (r.*rate).text; },
            [](R& r, const QString& text) {
                const auto v = parse::decimal(text);
                // A blank text is accepted and clears the rate; a text that is neither blank nor a
                // decimal is turned down before the record is touched.
                if (!parse::blank(text) && !v) return false;
                // Value and text are replaced together, the text exactly as given, so the label
                // goes on showing "3,00" or "7,6" as it was written rather than a reformatted
                // number.
                r.*rate = {v, text};
                return true;
            },
            [](const R& r) { return (r.*rate).value; }};
}

} // namespace

// Column and label are both spelled out because one can't be derived from the other: vTotIPIDev
// goes with LBLvTotIPIdev, vTotBCPis with LBLvTotBCPIS. The order here is also the order of these
// rows in rmxLabels() and of the names in labels().
const QList<RmxTotal>& rmxTotals() {
    static const QList<RmxTotal> t{
        {"vTotProd", "LBLvTotPROD", &R::vTotProd, "TOTAL DOS PRODUTOS"},
        {"vTotNF", "LBLvTotNF", &R::vTotNf, "TOTAL DA NOTA"},
        {"vTotBCICMS", "LBLvTotBCICMS", &R::vTotBcIcms, "BASE DO ICMS"},
        {"vTotICMS", "LBLvTotICMS", &R::vTotIcms, "TOTAL DO ICMS"},
        {"vTotBCIST", "LBLvTotBCIST", &R::vTotBcIst, "BASE DO ICMS ST"},
        {"vTotIST", "LBLvTotIST", &R::vTotIst, "TOTAL DO ICMS ST"},
        {"vTotICMSDESON", "LBLvTotICMSDESON", &R::vTotIcmsDeson, "ICMS DESONERADO"},
        {"vTotFCP", "LBLvTotFCP", &R::vTotFcp, "FCP"},
        {"vTotFCPST", "LBLvTotFCPST", &R::vTotFcpSt, "FCP ST"},
        {"vTotFCPSTRet", "LBLvTotFCPSTRet", &R::vTotFcpStRet, "FCP ST RETIDO"},
        {"vTotFCPUF_Dest", "LBLvTotFCPUF_Dest", &R::vTotFcpUfDest, "FCP UF DESTINO"},
        {"vTotICMSUF_Dest", "LBLvTotICMSUF_Dest", &R::vTotIcmsUfDest, "ICMS UF DESTINO"},
        {"vTotICMSUF_Rem", "LBLvTotICMSUF_Rem", &R::vTotIcmsUfRem, "ICMS UF REMETENTE"},
        {"vTotIPI", "LBLvTotIPI", &R::vTotIpi, "TOTAL DO IPI"},
        {"vTotIPIDev", "LBLvTotIPIdev", &R::vTotIpiDev, "IPI DEVOLVIDO"},
        {"vTotBCPis", "LBLvTotBCPIS", &R::vTotBcPis, "BASE DO PIS"},
        {"vTotPIS", "LBLvTotPIS", &R::vTotPis, "TOTAL DO PIS"},
        {"vTotPisST", "LBLvTotPISST", &R::vTotPisSt, "PIS ST"},
        {"vTotBCCOFINS", "LBLvTotBCCOFINS", &R::vTotBcCofins, "BASE DO COFINS"},
        {"vTotCOFINS", "LBLvTotCOFINS", &R::vTotCofins, "TOTAL DO COFINS"},
        {"vTotCOFINSST", "LBLvTotCOFINSST", &R::vTotCofinsSt, "COFINS ST"},
        {"vTotIImport", "LBLvTotIIMPORT", &R::vTotIImport, "IMPOSTO DE IMPORTAÇÃO"},
        {"vTotABTTRIB", "LBLvTotABTTRIB", &R::vTotAbtTrib, "ABATIMENTO"},
        {"vTotTRIB", "LBLvTotTRIB", &R::vTotTrib, "TRIBUTOS"},
        {"vTotFRETE", "LBLvTotFRETE", &R::vTotFrete, "FRETE"},
        {"vTotSEGURO", "LBLvTotSEGURO", &R::vTotSeguro, "SEGURO"},
        {"vTotOUTROS", "LBLvTotOUTROS", &R::vTotOutros, "OUTRAS DESPESAS"},
        {"vTotDESC", "LBLvTotDESC", &R::vTotDesc, "DESCONTO"},
        {"vTotFAT", "LBLvTotFat", &R::vTotFat, "TOTAL FATURADO"},
        {"vTotServ", "LBLvTotServ", &R::vTotServ, "TOTAL DE SERVIÇOS"},
        {"vTotVda", "LBLvTotVda", &R::vTotVda, "TOTAL DE VENDAS"},
        {"vRECEITA", "LBLvRECEITA", &R::vReceita, "VALOR DA RECEITA"},
    };
    return t;
}

namespace {

// The rows before the totals, a row for each total, and the rows after them.
step::Fields<R> withTotals(step::Fields<R> before, std::initializer_list<F> after) {
    // The column is left out of the row: only total() needs it, and it reads rmxTotals() directly.
    for (const RmxTotal& t : rmxTotals()) before.push_back({t.label, t.field, t.what});
    before.insert(before.end(), after);
    return before;
}

} // namespace

// A row gives the label's name, its field and, where present, the name used in a refusal and the
// text shown for none, such as "NOVO" for LBLnFat or "0" for LBLvOCC. LBLNR_CTRL has only a
// reading function, since its text is composed from several fields by controlText().
const step::Fields<RmxRecord>& rmxLabels() {
    // The labels before the totals, the totals (rmxTotals()), then the receivable's and the
    // order lines' counts.
    static const step::Fields<R> table = withTotals({
        {"LBLRMX", &R::rmx, "RMX"},
        {"LBLSPK_NEW", &R::spkNew, "STATUS"},
        {"LBLinfAdFisco", &R::infAdFisco},
        {"LBLinfAdCpl", &R::infAdCpl},
        {"LBLIDtRMX", &R::idtRmx, "TIPO DE RMX"},
        {"LBLTIPO_RMX", &R::tipoRmx},
        {"LBLPROTOCOLO", &R::protocolo},
        {"LBLFC_DT_HR_EM_RMX", &R::emissao},
        {"LBLSTATUS_VANTORIS", &R::status},
        {"LBLNR_FISCAL", &R::nrFiscal, "DOCUMENTO FISCAL"},
        {"LBLCNOP", &R::cnop, "CNOP"},
        {"LBLNATUREZA_OPERACAO", &R::naturezaOperacao},
        {"LBLPRNF", &R::prnf, "PRENOTA"},
        {"LBLNOME_PRENOTA", &R::nomePrenota},
        {"LBLIDtPRNF", &R::idtPrnf, "ID PRENOTA"},
        {"LBLOFE", &R::ofe, "OPERAÇÃO FISCAL"},
        {"LBLIDtRS", &R::idtRs, "TIPO DO DESTINATARIO"},
        {"LBLTIPO_RS_Dest", &R::tipoRsDest},
        {"LBLCRS", &R::crs, "DESTINATARIO"},
        {"LBLCMZ", &R::cmz, "MATRIZ"},
        {"LBLcPART", &R::cPart, "PARTICIPANTE"},
        {"LBLIBM", &R::ibmMark},
        {"LBLNR_FAT", &R::nrFat, "FATURAMENTO FISCAL"},
        {"LBLnFat", &R::nFat, "FATURAMENTO", "NOVO"},
        {"LBLNR_RECEITA", F::Made{[](const R& r) { return r.nrReceita ? QString::number(*r.nrReceita) : r.newReceivable ? QStringLiteral("NOVA") : QString(); },
                                  [](R& r, const QString& text) {
                                      const auto v = parse::whole(text);
                                      // Turned down before either field changes, so a refused text
                                      // leaves the receivable as it was.
                                      if (!v && !parse::blank(text) && text != QLatin1String("NOVA")) return false;
                                      r.nrReceita = v;
                                      // The two fields are set together so that they can't
                                      // contradict each other: "123" gives 123 and false, "NOVA"
                                      // gives none and true, a blank gives none and false.
                                      r.newReceivable = text == QLatin1String("NOVA");
                                      return true;
                                  }}},
        {"LBLFC_DT_HR_EM_RPP", &R::stampRpp},
        {"LBLFC_DT_HR_EM_EPP", &R::stampEpp},
        {"LBLFC_DT_HR_EM_LDP", &R::stampLdp},
        {"LBLCTRL", &R::ctrl},
        {"LBLNR_CTRL", F::Made{[](const R& r) { return r.controlText(); }}},
        {"LBLIDtransp", &R::idTransp, "TRANSPORTE"},
        {"LBLMODFRETE", &R::modFrete, "MODALIDADE DE FRETE"},
        {"LBLMODALIDADE_FRETE", &R::modalidadeFrete},
        {"LBLcFRETE", &R::cFrete, "CONTA DO FRETE"},
        {"LBLNOME_FRETE", &R::nomeFrete},
        {"LBLMTIPOCTRL", &R::mTipoCtrl},
        {"LBLIDtCTRLS", &R::idtCtrls, "TIPO DE CTRLE DE SAIDA"},
        {"LBLTIPO_CTRLS", &R::tipoCtrls},
        {"LBLcTP", &R::cTp, "TRANSPORTADOR"},
        {"LBLTRANSPORTADORA", &R::transportadora},
        {"LBLTTCM", &R::ttcm, "TIPO DE COLETA"},
        {"LBLTIPO_COLETA", &R::tipoColeta},
        {"LBLTIPO_EMB", &R::tipoEmb},
        {"LBLQTD_VOL", &R::qtdVol, "VOLUMES"},
        {"LBLNR_OCC", &R::nrOcc, "ORDEM DE COMPRA"},
        {"LBLOCC", &R::occ},
        {"LBLITEM_OCC", &R::itemOcc, "ITEM DA ORDEM DE COMPRA", "", 2, 3},
        {"LBLRSTR", &R::rstr},
        {"LBLPARTNDIVERGE", &R::partNDiverge},
        {"LBLCCSP", &R::ccsp, "CONTA DE SERVIÇO"},
        {"LBLStDev", &R::stDev, "STATUS DA DEVOLUÇÃO"},
        {"LBLVEMIBM", &R::vemIbm},
        {"LBLPSIBM", &R::psIbm},
        {"LBLCP_IBM", &R::cpIbm, "PROCESSO IBM"},
        {"LBLvOCC", &R::vOcc, "VALOR DA OC", "0"},
        {"LBLvVDA", &R::vVda, "VALOR DE VENDA", "0"},
        {"LBLvSERV", &R::vServ, "VALOR DE SERVIÇO", "0"},
        {"LBLPNCLIENTE", &R::pnCliente},
        {"LBLCODPROD", &R::codProd, "PRODUTO"},
        {"LBLCODIGO", &R::codigo},
        {"LBLNCM", &R::ncm},
        {"LBLORIG", &R::orig},
        {"LBLTIPO_RS_EMIT", &R::tipoRsEmit},
        {"LBLEMITENTE", &R::emitente},
        {"LBLCNPJ_EMIT", &R::cnpjEmit},
        {"LBLIE_EMIT", &R::ieEmit},
        {"LBLUF_Orig", &R::ufOrig},
        {"LBLcUF_Emit", &R::cUfEmit},
        {"LBLCCM", &R::ccm},
        {"LBLcMunFG", &R::cMunFg},
        {"LBLDESTINATARIO", &R::destinatario},
        {"LBLCLASSE", &R::classe},
        {"LBLIERG_Dest", &R::ieRgDest},
        {"LBLCNPJCPF_Dest", &R::cnpjCpfDest},
        {"LBLUF_Dest", &R::ufDest},
        {"LBLPAIS", &R::pais},
        {"LBLMFC", &R::mfc},
        {"LBLTFC", &R::tfc},
        {"LBLOpfi", &R::opfi, "OPERAÇÃO FINANCEIRA"},
        {"LBLOPERACAO_FINANCEIRA", &R::operacaoFinanceira},
        {"LBLfOpfi", &R::fOpfi, "FORMA DE PAGAMENTO"},
        {"LBLFORMA_OPFI", &R::formaOpfi},
        {"LBLTOpfi", &R::tOpfi, "TIPO DE PAGAMENTO"},
        {"LBLTIPO_OPFI", &R::tipoOpfi},
        {"LBLTPAR", &R::tpar, "QUANTIDADE DE PARCELAS"},
        {"LBLDT_VCTO", &R::dtVcto, "VENCIMENTO"},
        {"LBLPARTCOD", &R::partCodMark},
        {"LBLCVL4", &R::cvl4},
        {"LBLIND", &R::ind},
        {"LBLcRT_Emit", &R::crtEmit, "REGIME TRIBUTARIO"},
        {"LBLcTF", &R::cTf, "CODIGO TRIBUTARIO"},
        {"LBLTFA_SN", &R::tfaSn, "FAIXA DO SIMPLES"},
        {"LBLpIcms", rateLabel<&R::pIcms>(), "ALIQUOTA ICMS"},
        {"LBLpPis", rateLabel<&R::pPis>(), "ALIQUOTA PIS"},
        {"LBLpCofins", rateLabel<&R::pCofins>(), "ALIQUOTA COFINS"},
        {"LBLCFOPS", &R::cfops},
        {"LBLGERAR_RECEITA", &R::geraReceita},
        {"LBLGERAR_FATURA", &R::geraFatura},
        {"LBLcMO", &R::cMo, "MOEDA"},
        {"LBLCFMO", &R::cfmo, "CAMBIO"},
        {"LBLSIGLATOTPEDIDO", &R::siglaTotPedido},
        {"LBLSIGLATOTVENDA", &R::siglaTotVenda},
    }, {
        {"LBLvOrig", &R::vOrig, "VALOR ORIGINAL"},
        {"LBLvDesc", &R::vDesc, "DESCONTO DA RECEITA"},
        {"LBLvLiq", &R::vLiq, "VALOR LIQUIDO"},
        {"LBLvPag", &R::vPag, "VALOR PAGO"},
        {"LBLvTroco", &R::vTroco, "TROCO"},
        {"LBLQTDEDEITEMS", &R::qtdeItens, "QUANTIDADE DE ITENS", "", -1},
        {"LBLTOTALDEITEMS", &R::totalItens, "TOTAL DE ITENS"},
    });
    return table;
}

namespace {

// Maps a label's name to its position in rmxLabels(). The positions hold because that table
// doesn't change once built.
const QHash<QString, int>& index() {
    static const QHash<QString, int> i = [] {
        QHash<QString, int> h;
        // Names must be unique in the table: insert() replaces an earlier entry, so a repeated
        // name would reach only its last row.
        for (int k = 0; k < int(rmxLabels().size()); ++k) h.insert(QString::fromLatin1(rmxLabels()[k].name), k);
        return h;
    }();
    return i;
}

// Null for an unknown name, which both callers must check. The match is case-sensitive, unlike
// that of total().
const F* rowOf(const QString& label) {
    const auto it = index().constFind(label);
    return it == index().constEnd() ? nullptr : &rmxLabels()[*it];
}

} // namespace

const QStringList& RmxRecord::labels() {
    static const QStringList l = [] {
        QStringList out;
        for (const F& f : rmxLabels()) out << QString::fromLatin1(f.name);
        return out;
    }();
    return l;
}

// An unknown name and an empty field can both give an empty text, so the result doesn't tell
// whether the label exists.
QString RmxRecord::caption(const QString& label) const {
    const F* f = rowOf(label);
    return f ? step::shown(*this, *f) : QString();
}

// Returns a pointer to member, not a value: the caller applies it to a record with .* after
// checking for nullptr. "VTOTNF" finds vTotNf; "vLiq" finds nothing, as the receivable's values
// are not among the totals.
std::optional<Money> RmxRecord::*RmxRecord::total(const QString& column) {
    for (const RmxTotal& t : rmxTotals())
        if (column.compare(QLatin1String(t.column), Qt::CaseInsensitive) == 0) return t.field;
    return nullptr;
}

void RmxRecord::take(const QString& label, const QString& text) {
    const F* f = rowOf(label);
    // An unknown label is a mistake in the calling code, not in what the user typed, so it throws
    // instead of being refused with a message.
    if (!f) throw std::logic_error("RmxRecord::take: no label " + label.toStdString());
    if (step::take(*this, *f, text)) return;
    // Read as UTF-8 because these names hold accented letters, as in "CONTA DE SERVIÇO"; the label
    // names are plain ASCII.
    const QString what = QString::fromUtf8(f->what);
    // "ABC" for LBLQTD_VOL is reported as "ABC" DE VOLUMES (LBLQTD_VOL); a row without a name of
    // its own shows the label alone. Trimming affects only the message: step::take() received the
    // text as given.
    step::refuse(QStringLiteral("O VALOR \"") + text.trimmed() + QStringLiteral("\" DE ") + (what.isEmpty() ? label : what + QStringLiteral(" (") + label + QLatin1Char(')')) +
                     QStringLiteral(" NÃO É UM VALOR VALIDO - NADA FOI GRAVADO"),
                 step::kWarning, rules::kTituloProcesso);
}
