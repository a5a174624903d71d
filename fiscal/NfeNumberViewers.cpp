/*
 * Shows a fiscal document found by its number, for the received CT-e and CC-e viewers. Each viewer
 * is described by a Member with its label names, extra bindings and item grid, and each register
 * has its own SQL statement; record() joins the two into a cached viewer record. showRecord then
 * loads the labels, fills in the issuer and receiver, and loads the items. The labels carry the
 * state between these steps: later steps read captions that the record load wrote, so the order
 * matters. The RMX lists and the number search are separate entry points.
 */
#include "fiscal/NfeNumberViewers.h"
#include "common/LoginContext.h"
#include "common/Money.h"
#include "common/PartyNames.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeViewerDisplay.h"
#include "fiscal/NfeViewers.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/Ui.h"
#include "rules/fiscal/FiscalLookups.h"

namespace nfenumber {

namespace {

using nfeview::amount;
using nfeview::plain;
using viewer::Binding;

// Reads the literal as UTF-8, so accented captions such as "EMISSÃO PROPRIA" keep their letters.
// The source must stay in that encoding.
QString s(const char* t) { return QString::fromUtf8(t); }

// The receivable's value, by the rule of the member.
Binding receivable(bool ownOnly, Register r) {
    // Read by the direction, which every document has: no receivable shows "0,00".
    Binding b = plain(s("LBLvRECEITA"), s("tpNF"));
    // The flag and the register are captured by value because the binding is stored in the cached
    // record and runs long after this function has returned.
    b.compose = [ownOnly, r](const db::Recordset& row) {
        // The value belongs to outgoing documents (tpNF "1"); an incoming one shows a blank, not
        // "0,00".
        if (row[QStringLiteral("tpNF")].toString() != QLatin1String("1")) return QString();
        // With ownOnly set, a received document stays blank even when a receivable is linked to
        // it.
        if (ownOnly && r != Register::Own) return QString();
        return Money::orZero(row[QStringLiteral("vRECEITA")]).format(2);
    };
    return b;
}

// Builds the label list both viewers share and ends it with the member's extras. Each column named
// here or in the extras is read from the single row of statement(), so a new binding needs its
// column in that select list, for both registers.
QList<Binding> common(const Member& m, Register r) {
    QList<Binding> b = nfeview::identification();
    b << plain(s("LBLNR_FISCAL"), s("NR_FISCAL"));
    b << viewer::codeText(s("LBLPRNF"), s("PRNF"), s("LBLNOME_PRENOTA"), s("NOME_PRENOTA"))
      << viewer::codeText(s("LBLCNOP"), s("CNOP"), s("LBLNATUREZA_OPERACAO"), s("NATUREZA_OPERACAO"));
    // These two labels are read back later: LBLRMX is the key of both RMX lists, and LBLIDtRMX
    // decides in loadRmxList which of them runs.
    Binding rmx = plain(s("LBLRMX"), s("RMX"));
    rmx.alsoEmpty = {s("LBLIDtRMX"), s("LBLTIPO_RMX")};
    b << rmx << viewer::codeText(s("LBLIDtRMX"), s("IDtRMX"), s("LBLTIPO_RMX"), s("TIPO_RMX"));
    Binding ofe = plain(s("LBLOFE"), s("OFE"));
    ofe.alsoEmpty = {s("LBLOPERACAO_ESPECIFICA"), s("LBLIDtOFE"), s("LBLTIPO_OFE")};
    b << ofe << nfeview::textOf(s("LBLOPERACAO_ESPECIFICA"), s("OPERACAO_ESPECIFICA"), s("OFE"))
      << viewer::codeText(s("LBLIDtOFE"), s("IDtOFE"), s("LBLTIPO_OFE"), s("TIPO_OFE"));
    // LBLIDF_EM has to keep the bare code, because MOSTRAR_RAZAO compares its caption with "0" and
    // "1"; the readable text goes to a label of its own.
    b << plain(s("LBLIDF_EM"), s("IDF_EM"))
      << nfeview::fixedText(s("LBLIDENTIFICA_EMITENTE"), s("IDF_EM"), {{s("0"), s("0- Emissão própria")}, {s("1"), s("1- Terceiros")}});
    b << viewer::codeText(s("LBLIDsitdf"), s("IDsitDF"), s("LBLSITUACAODOCFISCAL"), s("SIT_DOC"));
    b << nfeview::date(s("LBLDT_LDF"), s("DT_LDF")) << nfeview::date(s("LBLDT_VDF"), s("DT_VDF"))
      << nfeview::date(s("LBLdSaiEnt"), s("dSaiEnt")) << nfeview::time(s("LBLhSaiEnt"), s("hSaiEnt"));
    // MOSTRAR_RAZAO looks the party up from the captions of LBLIDtRS and LBLCRS, so these too must
    // show plain codes.
    b << plain(s("LBLIDtRS"), s("IDtRS")) << plain(s("LBLCRS"), s("CRS")) << plain(s("LBLCMZ"), s("CMZ"));
    b << nfeview::totals(s("vTotIIMPORT"));
    b << amount(s("LBLvTotServ"), s("vTotSERV")) << amount(s("LBLvTotVda"), s("vTotVDA")) << amount(s("LBLvTotFRETE"), s("vTotFRETE"))
      << amount(s("LBLvTotSEGURO"), s("vTotSEGURO")) << amount(s("LBLvTotOUTROS"), s("vTotOUTROS")) << amount(s("LBLvTotDESC"), s("vTotDESC"))
      << amount(s("LBLvTotIPI"), s("vTotIPI")) << amount(s("LBLvTotIST"), s("vTotIST")) << receivable(m.receivableOwnOnly, r);
    // These come from the document's first transport record and its linked rows. A document
    // without transport still loads, with nulls in these columns.
    b << plain(s("LBLMODFRETE"), s("ModFrete")) << plain(s("LBLcFRETE"), s("cFRETE"))
      << viewer::codeText(s("LBLIDtCTRLS"), s("IDtCTRLS"), s("LBLTIPO_CTRLS"), s("TIPO_CTRLS"))
      << viewer::codeText(s("LBLcTP"), s("cTP"), s("LBLTRANSPORTADORA"), s("TRANSPORTADORA"));
    b << plain(s("LBLinfAdFisco"), s("infAdFisco")) << plain(s("LBLinfAdCpl"), s("infAdCpl"));
    b << plain(s("LBLSPK"), s("SPK")) << plain(s("LBLSTATUS_VANTORIS"), s("STATUS"));
    b << m.extra;
    return b;
}

// The one-row joins: each table that can hold several rows for a document gives its first by key.
QString first(const char* alias, const char* table, const char* id, const char* on) {
    // The condition in `on` must name the table by its alias with an X in front. For alias T1 on
    // IDvolume, the join becomes T1.IDvolume = (SELECT MIN(XT1.IDvolume) ... WHERE XT1.IDTransp =
    // T.IDTransp), so three volumes with keys 4, 7 and 9 give the row of 4. With no matching row
    // MIN is null, the equality fails, and the document is kept with null columns.
    return QStringLiteral(" LEFT JOIN %2 %1 ON %1.%3 = (SELECT MIN(X%1.%3) FROM %2 X%1 WHERE %4)")
        .arg(QString::fromLatin1(alias), QString::fromLatin1(table), QString::fromLatin1(id), QString::fromLatin1(on));
}

// Builds the one-row query for a register; its single placeholder is the document number. A number
// can occur more than once among received documents: if 1234 belongs to NR_FISCAL 50 and 80, the
// ordering and LIMIT 1 pick 50. Both registers must yield the same column names, since one set of
// bindings reads either.
QString statement(Register r) {
    const bool own = r == Register::Own;
    QString sql = QStringLiteral(
        "SELECT A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.OFE, A.IDtRS, A.CRS, A.CMZ, A.tpNF, A.IDF_EM, A.IDmDF, A.IDsitDF, A.serie, A.DT_LDF,"
        " A.DT_VDF, A.CNOP, A.Versao, A.cUF, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.idDest, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal,"
        " A.indPres, A.procEmi, A.verProc, A.vTotPROD, A.vTotNF, A.vTotSERV, A.vTotVDA, A.vTotFRETE, A.vTotSEGURO, A.vTotSEGURADO,"
        " A.vTotENTREGA, A.vTotTRANSP, A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON,"
        " A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, A.vTotFCPUF_Dest, A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, A.vTotIPI, A.vTotIPIdev,"
        " A.vTotBCPis, A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotIIMPORT, A.vTotABTTRIB, A.vTotTRIB,"
        " A.CUS, A.DT_EM, A.HR_EM, A.SPK,");
    // A received document has no own-register stamps: their columns are there, empty.
    sql += own ? QStringLiteral(" B.NR_DF, B.DT_EM AS DT_DF, BU.NOME AS NOME_NFe, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, BUL.NOME AS NOME_LNF,"
                                " B.DT_LNF, B.HR_LNF, BUR.NOME AS NOME_RNF, B.DT_RNF, B.HR_RNF, BUP.NOME AS NOME_PRNF,")
               : QStringLiteral(" B.NR_DF, B.DT_DF, NULL AS NOME_NFe, NULL AS DT_NFe, NULL AS HR_NFe, NULL AS NOME_LNF, NULL AS DT_LNF,"
                                " NULL AS HR_LNF, NULL AS NOME_RNF, NULL AS DT_RNF, NULL AS HR_RNF, NULL AS NOME_PRNF,");
    sql += QStringLiteral(
        " B2.CHAVE, B2.cDV, B2.cNF, A1.RMX, A2.infAdFisco, A2.infAdCpl, T.ModFrete, T.cFRETE, T.cTP, T1.QTD_VOL, T1.ESPECIE_VOL,"
        " T2.IDtCTRLS, T2.TTCM, T3.TIPO_CTRLS, T4.TIPO_COLETA, T5.NR_CTRLS, T6.NR_ERM, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe,"
        " T9.NR_RECEITA, T9.vRECEITA, B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC,"
        " P.NOME_PRENOTA, U.NOME, V.NATUREZA_OPERACAO, F1.MODALIDADE_FRETE, F2.NOME_FRETE, K.RAZAO_SOCIAL AS TRANSPORTADORA, R.TIPO_RS,"
        " L.IDtRMX, L1.TIPO_RMX, X.CF_SPRNF, X.DT_SPRNF, X.HR_SPRNF, XU.NOME AS NOME_SPRNF, TD.DESTINO_OPERACAO, TI.TIPO_IMPRESSAO,"
        " TE.TIPODE_EMISSAONFe, Z.STATUS"
        " FROM FISCAL_ARQLF A");
    // The register table is an inner join, so a document without a row there is not found at all.
    // It must be joined before B2, whose condition refers to B.
    if (own) {
        sql += QStringLiteral(" JOIN fiscal_arqlf_nfe_proprio B ON B.NR_FISCAL = A.NR_FISCAL") +
               first("B2", "fiscal_arqlf_nfe_proprio_chave", "ID", "XB2.NR_DF = B.NR_DF") +
               QStringLiteral(" LEFT JOIN SIS_SRS_USUARIO BU ON BU.CUS = B.CUS"
                              " LEFT JOIN SIS_SRS_USUARIO BUL ON BUL.CUS = B.CF_LNF"
                              " LEFT JOIN SIS_SRS_USUARIO BUR ON BUR.CUS = B.CF_RNF"
                              " LEFT JOIN SIS_SRS_USUARIO BUP ON BUP.CUS = A.CUS");
    } else {
        // The key row is joined directly through IDdDFe, without first(); the closing LIMIT 1
        // still keeps the result to one row.
        sql += QStringLiteral(" JOIN FISCAL_ARQLF_NFe_TERCEIRO B ON B.NR_FISCAL = A.NR_FISCAL"
                              " LEFT JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe");
    }
    // The order follows the dependencies: T must precede T1 and T2, which look for their first row
    // within that one transport record, and A1 must precede L, which takes its RMX from it.
    sql += first("A1", "FISCAL_ARQLF_ARQSAIDA", "ID", "XA1.NR_FISCAL = A.NR_FISCAL") +
           QStringLiteral(" LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.ATIVO_NR_FISCAL = A.NR_FISCAL") +
           first("T", "FISCAL_ARQLF_TRANSP", "IDTransp", "XT.NR_FISCAL = A.NR_FISCAL") +
           first("T1", "FISCAL_ARQLF_TRANSP_VOL", "IDvolume", "XT1.IDTransp = T.IDTransp") +
           first("T2", "fiscal_arqlf_transp_ctrls", "ID", "XT2.IDTransp = T.IDTransp") +
           QStringLiteral(" LEFT JOIN vizor_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLS"
                          " LEFT JOIN vizor_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM") +
           first("T5", "vizor_ctrls_arqpedido", "ID", "XT5.NR_FISCAL = A.NR_FISCAL") +
           QStringLiteral(" LEFT JOIN vizor_ctrls T6 ON T6.NR_CTRLS = T5.NR_CTRLS"
                          " LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres"
                          " LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe") +
           first("T9", "FIN_RECEITA", "NR_RECEITA", "XT9.NR_FISCAL = A.NR_FISCAL") +
           QStringLiteral(" LEFT JOIN FISCALZTR_OFE B1 ON B1.OFE = A.OFE"
                          " LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE"
                          " LEFT JOIN FISCALZTR_MODELODOCFISCAL M ON M.IDmDF = A.IDmDF"
                          " LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitDF"
                          " LEFT JOIN ZTR_PRENOTA P ON P.PRNF = A.PRNF"
                          " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
                          " LEFT JOIN fiscalztr_natoperacao V ON V.CNOP = A.CNOP"
                          " LEFT JOIN sis_transporte_MODfrete F1 ON F1.ModFrete = T.ModFrete"
                          " LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE"
                          " LEFT JOIN SIS_RS_TRANSPORTADORA K ON K.CRS = T.cTP"
                          " LEFT JOIN SIS_RS_IDTIPO R ON R.IDtRS = A.IDtRS"
                          " LEFT JOIN VIZOR_RMX L ON L.RMX = A1.RMX"
                          " LEFT JOIN VIZOR_RMX_IDTIPO L1 ON L1.IDtRMX = L.IDtRMX") +
           first("X", "vizor_expedicao", "ID", "XX.NR_FISCAL = A.NR_FISCAL") +
           QStringLiteral(" LEFT JOIN SIS_SRS_USUARIO XU ON XU.CUS = X.CF_SPRNF"
                          // The decoded texts of the destination, print format and emission type.
                          " LEFT JOIN fiscalztr_nfe_iddest TD ON TD.idDest = A.idDest"
                          " LEFT JOIN fiscalztr_nfe_danfe TI ON TI.tpImp = A.tpImp"
                          " LEFT JOIN fiscalztr_nfe_tpemis TE ON TE.tpEmis = A.tpEmis"
                          " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                          " WHERE A.SIT_REG = 'E' AND B.NR_DF = ? ORDER BY B.NR_FISCAL LIMIT 1");
    return sql;
}

} // namespace

// The member is built on the first call and the same object is returned from then on. That fixed
// address matters, because record() uses it as part of its cache key.
const Member& cteReceived() {
    static const Member m = [] {
        // The flag is false here, so a receivable shows for outgoing documents of either register.
        Member x{s("LBLUF_Orig"), s("LBLcUF_Emit"), s("LBLcMunFG"), {}, false, &items::noteGrid()};
        // Its pre-note page names the pre-note under the type's label, and its version is verProc.
        x.extra = {nfeview::textOf(s("LBLTIPO_PRENOTA"), s("NOME_PRENOTA"), s("PRNF")), plain(s("LBLVERSAO"), s("verProc"))};
        return x;
    }();
    return m;
}

const Member& cce() {
    static const Member m = [] {
        // The flag is true, so the receivable shows just for own documents. LBLcUFE has two
        // writers: the extras bind it to the document's cUF, and as the member's cufLabel it is
        // overwritten by MOSTRAR_RAZAO with the company's code when the company is the issuer and
        // has one.
        Member x{s("LBLUFE"), s("LBLcUFE"), s("LBLCMFG"), {}, true, &items::noteGrid()};
        // Its stamps, the issuer's state, the letter page's transport texts, the collection, the
        // status and the further totals; the receivable's number for the instalment loader.
        x.extra = {nfeview::stage(s("LBLPRENOTA_EMITIDAPOR"), s("NOME_PRNF"), s("DT_EM"), s("HR_EM")),
                   nfeview::stage(s("LBLSEPARADOPOR"), s("NOME_SPRNF"), s("DT_SPRNF"), s("HR_SPRNF")),
                   nfeview::stage(s("LBLNFe_LIBERADAPOR"), s("NOME_LNF"), s("DT_LNF"), s("HR_LNF")),
                   nfeview::stage(s("LBLNFe_REGISTRADAPOR"), s("NOME_RNF"), s("DT_RNF"), s("HR_RNF")),
                   nfeview::stage(s("LBLFC_DT_HR_EM_RMX"), s("NOME"), s("DT_EM"), s("HR_EM")),
                   plain(s("LBLcUFE"), s("cUF")),
                   nfeview::textOf(s("CMBMODFRETE"), s("MODALIDADE_FRETE"), s("ModFrete")),
                   nfeview::textOf(s("CMBFRETE"), s("NOME_FRETE"), s("cFRETE")),
                   plain(s("LBLTTCM"), s("TTCM")),
                   nfeview::textOf(s("CMBTIPO_COLETA"), s("TIPO_COLETA"), s("TTCM")),
                   plain(s("LBLNR_CTRLS"), s("NR_CTRLS")),
                   plain(s("LBLNR_ERM"), s("NR_ERM")),
                   plain(s("LBLSTATUSVANTORIS"), s("STATUS")),
                   amount(s("LBLvTotSEGURADO"), s("vTotSEGURADO")),
                   amount(s("LBLvTotENTREGA"), s("vTotENTREGA")),
                   amount(s("LBLvTotTRANSP"), s("vTotTRANSP")),
                   plain(s("LBLNR_RECEITA"), s("NR_RECEITA"))};
        return x;
    }();
    return m;
}

const viewer::Record& record(const Member& m, Register r) {
    // One record per member and register, built once.
    static QHash<QPair<const Member*, int>, viewer::Record> all;
    // The member is identified by address, not by content, so callers should pass the objects from
    // cteReceived() or cce(); a copy would get an entry of its own. The same member with two
    // registers gives two records.
    const auto key = qMakePair(&m, int(r));
    auto it = all.find(key);
    if (it == all.end()) {
        viewer::Record rec;
        // The statement depends on the register alone, while the bindings depend on both, because
        // the receivable rule combines the member's flag with the register.
        rec.sql = statement(r);
        rec.bindings = common(m, r);
        // The party panel writes its sides after the record: nothing of a document before stays.
        rec.owned = {s("LBLTIPO_RS_EMIT"), s("LBLEMITENTE"), s("LBLTIPO_RS_Dest"), s("LBLDESTINATARIO"), s("LBLCNPJ_EMIT"), s("LBLIE_EMIT"),
                     s("LBLCCM"),          m.ufLabel,         m.cufLabel,           m.cmunLabel};
        it = all.insert(key, rec);
    }
    return *it;
}


// Writes the issuer and receiver labels from the captions of the loaded record. Issuer "0" with
// direction "1" puts the company on the issuing side and the party on the receiving side. Issuer
// "0" with direction "0", or issuer "1" with any direction, does the reverse. With other captions,
// such as the empty ones of a cleared screen, neither side is written.
void MOSTRAR_RAZAO(viewer::RecordScreen* v, const Member& m) {
    hostProc(*v, s("MOSTRAR_RAZAO"), [&] {
        const QString kind = v->cap(s("LBLIDtRS")), issuer = v->cap(s("LBLIDF_EM")), direction = v->cap(s("LBLtpNF"));
        // Customers and suppliers only; any other kind, or no code, shows no party and reads nothing.
        const bool readable = (kind == QLatin1String("1") || kind == QLatin1String("4")) && nfegrids::key(v->cap(s("LBLCRS")));
        const bool partyIssues = issuer == QLatin1String("1") || (issuer == QLatin1String("0") && direction == QLatin1String("0"));
        const bool partyReceives = issuer == QLatin1String("0") && direction == QLatin1String("1");
        bool missing = false;
        if (readable) {
            const parties::Named p = parties::nameOf(kind, v->cap(s("LBLCRS")));
            // Kept in a flag so that the message comes after the lookup and does not end the
            // method: the company's side is still filled in below.
            missing = p.status == parties::Named::Status::Missing;
            if (p.status == parties::Named::Status::Found) {
                // A party that exists but has a null legal name gets a blank label, not the text
                // name() would give.
                const QString name = p.legalNameNull ? QString() : p.name();
                if (partyIssues) {
                    if (!p.kindText.isEmpty()) v->setCap(s("LBLTIPO_RS_EMIT"), p.kindText);
                    v->setCap(s("LBLEMITENTE"), name);
                } else if (partyReceives) {
                    if (!p.kindText.isEmpty()) v->setCap(s("LBLTIPO_RS_Dest"), p.kindText);
                    v->setCap(s("LBLDESTINATARIO"), name);
                }
            }
        }
        if (missing) ui::MsgBox(s("NAO HA DADOS NA TABELA !"), ui::vbOKOnly);
        // The company takes the side opposite the party, whether or not the party could be read.
        // For a party of kind 6 with issuer "0" and direction "1", the receiver is left unwritten
        // but the company still appears as issuer.
        const bool companyIssues = partyReceives;
        const bool companyReceives = issuer == QLatin1String("1") || (issuer == QLatin1String("0") && direction == QLatin1String("0"));
        const auto company = nfegrids::key(login::context().companyCode);
        // Leaves before a connection is opened when there is no usable company code or no side for
        // the company to fill.
        if (!company || (!companyIssues && !companyReceives)) return;
        db::ConnectionScope conn(s("VANTORIS"));
        // State and municipality are reached from the postal code through district and city. The
        // left joins keep the company's row when a link in that chain is missing, so its name and
        // tax numbers still show.
        const db::Recordset rs(s("SELECT E.RAZAO_SOCIAL, E.CNPJ, E.IE, E.CCM, C.cMun, F.cUF, F.UF FROM SIS_RS_EMPRESA E"
                                 " LEFT JOIN ZTR_CEP Z ON Z.IDcep = E.IDcep"
                                 " LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = Z.cBAIRRO"
                                 " LEFT JOIN ZTR_CIDADE C ON C.cMun = B.cMun"
                                 " LEFT JOIN ZTR_UF F ON F.cUF = C.cUF"
                                 " WHERE E.CRS = ? LIMIT 1"),
                               {*company});
        if (rs.EOF_()) return;
        if (companyIssues) {
            v->setCap(s("LBLTIPO_RS_EMIT"), s("EMPRESA"));
            // Each only when the company has it: a null leaves the label as it was.
            const QList<QPair<QString, QString>> fields{{s("LBLEMITENTE"), s("RAZAO_SOCIAL")}, {s("LBLCNPJ_EMIT"), s("CNPJ")},
                                                        {s("LBLIE_EMIT"), s("IE")},              {m.ufLabel, s("UF")},
                                                        {m.cufLabel, s("cUF")},                  {s("LBLCCM"), s("CCM")},
                                                        {m.cmunLabel, s("cMun")}};
            for (const auto& [label, column] : fields)
                if (!rs[column].isNull()) v->setCap(label, rs[column].toString());
        } else {
            // The receiving side gets just the type and the name. The CNPJ, IE, CCM, state and
            // municipality labels describe the issuer, so they are not touched here.
            v->setCap(s("LBLTIPO_RS_Dest"), s("EMPRESA"));
            v->setCap(s("LBLDESTINATARIO"), rs[s("RAZAO_SOCIAL")].toString());
        }
    });
}

// Returns whether the record was loaded; the party and item steps do not affect the result.
bool showRecord(viewer::RecordScreen* v, const Member& m, Register r) {
    const viewer::Record& rec = record(m, r);
    const auto nr = parse::key(v->cap(s("LBLNR_DF")));
    bool loaded = false;
    // Without a usable number the labels are cleared, but the steps below still run, so that the
    // party panel and the item grid follow the emptied record too.
    if (!nr) viewer::clear(v, rec);
    else loaded = viewer::load(v, rec, *nr);
    // Both calls must come after the load or clear, since they take their keys from captions such
    // as LBLCRS, LBLIDF_EM and LBLNR_FISCAL.
    MOSTRAR_RAZAO(v, m);
    CARREGAR_GRIDPEDIDO(v, m);
    return loaded;
}

// Items are looked up by the internal key in LBLNR_FISCAL, not by the document number in LBLNR_DF
// that showRecord starts from. The member decides which grid receives them.
void CARREGAR_GRIDPEDIDO(viewer::RecordScreen* v, const Member& m) {
    // The grid of these viewers selects no item.
    nfeviewers::loadItems(v, *m.items, nfegrids::key(v->cap(s("LBLNR_FISCAL"))), false);
}

// An RMX caption that is not a usable key is passed on as none, which leaves the grid with its
// headers and no rows.
void CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(viewer::RecordScreen* v, const Member& m) {
    services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(v, nfegrids::key(v->cap(s("LBLRMX"))));
}

void CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(viewer::RecordScreen* v, const Member& m) {
    // These viewers list each stock unit once.
    shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(v, true, nfegrids::key(v->cap(s("LBLRMX"))));
}

// Chooses the list by the type caption, so the record must be loaded first. Types "1" and "2" go
// to the service list and "5" to the sales list. For any other caption, an empty one included,
// neither loader runs and the grid is left as it is.
void loadRmxList(viewer::RecordScreen* v, const Member& m) {
    const QString t = v->cap(s("LBLIDtRMX"));
    if (t == QLatin1String("1") || t == QLatin1String("2")) CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(v, m);
    else if (t == QLatin1String("5")) CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(v, m);
}

// Describes the number search as data: the choices, prompts and messages, plus two callbacks for
// finding a document and laying out the list. The two arguments are what callers can vary: the
// prompt caption and the direction used when the search is opened from elsewhere.
viewer::NumberSearch cteSearch(const QString& promptCaption, const QString& openerDirection) {
    const QString own = s("EMISSÃO PROPRIA");
    viewer::NumberSearch n;
    // The two lists run in parallel: the own origin pairs with issuer "0" and the third-party
    // origin with "1", the same codes the record shows in LBLIDF_EM. Reordering one means
    // reordering the other.
    n.origins = {own, s("EMISSÃO TERCEIRO")};
    n.originIssuer = {s("0"), s("1")};
    n.direction = s("SAIDA");
    // The document is confirmed in the fiscal book, as an NF-e.
    n.find = [](const QString& origin, const QString& direction, qint32 number) {
        return LOCALIZAR_DOC_FISCAL_CHAVE(origin, 55, direction, number);
    };
    n.pke = s("879");
    n.pkePrompt = s("INFORME A NFe E TECLE ENTER");
    for (const char* t : {"NFCe", "NFSe", "CCENFe"}) n.steps << viewer::SearchStep{QString::fromLatin1(t), QString(), false, true, false};
    n.steps << viewer::SearchStep{s("PRENOTA FISCAL"), s("INFORME A PRENOTA E TECLE ENTER"), true, false, false};
    for (const char* t : {"SERIE PECA", "IBM 52S"}) n.steps << viewer::SearchStep{QString::fromLatin1(t), QString(), false, false, true};
    n.unavailable = s("CONSULTA NÃO DISPONIVEL - NESTA VERSAO");
    n.help = s("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA");
    n.emptyNumber = s("POR FAVOR INFORME O NUMERO !!!!");
    n.notFound = s("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
    n.frameCaption = s("INFORME O NUMERO DA NOTA FISCAL E TECLE ENTER");
    n.promptCaption = promptCaption;
    // The fiscal-document search hands over own documents.
    n.openerOrigin = own;
    // Separate from the direction set above: that one is fixed at "SAIDA", while this one comes
    // from the caller.
    n.openerDirection = openerDirection;
    // This writes the header row of GRIDDADOS and loads no rows.
    n.layoutList = [](ui::Form* host) { collection::AJUSTAR_GRIDFISCAL_ERM(host, s("GRIDDADOS")); };
    return n;
}

} // namespace nfenumber
