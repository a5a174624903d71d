#include "protocols/rmx/RmxDisplay.h"
#include "common/step/Parse.h"
#include "rules/expedition/ExpeditionLookups.h"
#include "common/ExitLinks.h"
#include "common/GridTable.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "rules/fiscal/TaxRules.h"
#include "db/Sql.h"

#include <QLocale>
#include <QTime>

namespace rmxdisplay {

const QString kSemPerfilFiscal = QStringLiteral(
    "PERFIL FISCAL DA EMPRESA NÃO LOCALIZADO - O REGIME, AS ALIQUOTAS E O ESTADO DE ORIGEM NÃO FORAM CARREGADOS,"
    "POR FAVOR INFORME AO SUPERVISOR DO SISTEMA");
const QString kSemNcm = QStringLiteral("PROBLEMA COM O CADASTRO DO PRODUTO NÃO FOI LOCALIZADO O NCM");

namespace {

const QString kMain = QStringLiteral("VANTORIS");
const QString kPeluma = QStringLiteral("PELUMA");

QString text(const db::Recordset& rs, const char* column) { return rs[QString::fromLatin1(column)].toString(); }
bool isNull(const db::Recordset& rs, const char* column) { return rs[QString::fromLatin1(column)].isNull(); }

QString dateText(const db::Field& f) {
    if (f.isNull()) return QString();
    const QDate d = f.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : f.toString();
}

QString timeText(const db::Field& f) {
    if (f.isNull()) return QString();
    const QVariant v = f.value();
    QTime t = v.toTime();
    if (!t.isValid()) t = QTime::fromString(v.toString().left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : v.toString();
}

std::optional<Money> amount(const db::Recordset& rs, const char* column) {
    return Money::fromField(rs[QString::fromLatin1(column)]);
}
Money amountOrZero(const db::Recordset& rs, const char* column) { return amount(rs, column).value_or(Money()); }

// A code with its description: both empty without a code.
void pair(QString& code, QString& description, const db::Recordset& rs, const char* codeColumn, const char* textColumn) {
    if (isNull(rs, codeColumn)) {
        code.clear();
        description.clear();
        return;
    }
    code = text(rs, codeColumn);
    description = text(rs, textColumn);
}

// Who did a stage and when: the name, then " - " and the date, then " - " and the time,
// as far as each is known; empty without a user, unchanged with a user but no name.
void stamp(QString& label, const db::Recordset& rs, const char* user, const char* name, const char* date, const char* time) {
    if (isNull(rs, user)) {
        label.clear();
        return;
    }
    if (isNull(rs, name)) return;
    QString t = text(rs, name);
    if (!isNull(rs, date)) {
        t += QStringLiteral(" - ") + dateText(rs[QString::fromLatin1(date)]);
        if (!isNull(rs, time)) t += QStringLiteral(" - ") + timeText(rs[QString::fromLatin1(time)]);
    }
    label = t;
}

std::optional<qint64> number(const QString& s) { return parse::whole(s); }

// The payment of a billing profile or of a customer order: operation, form, type, instalments.
void payment(RmxRecord& r, const db::Recordset& rs, const char* instalments) {
    r.LBLOpfi = text(rs, "OPFI");
    r.LBLOPERACAO_FINANCEIRA = text(rs, "OPERACAO_FINANCEIRA");
    r.LBLfOpfi = text(rs, "fOPFI");
    r.LBLFORMA_OPFI = text(rs, "FORMA_OPFI");
    r.LBLTOpfi = text(rs, "tOPFI");
    r.LBLTIPO_OPFI = text(rs, "TIPO_OPFI");
    r.LBLTPAR = isNull(rs, instalments) ? QStringLiteral("1") : text(rs, instalments);
}

QString plainRate(const Money& m) { return gridtable::moneyText(m, gridtable::Fmt::Number); }

// The money columns of the header as the label each fills.
struct Total {
    const char* column;
    std::optional<Money> RmxRecord::*label;
};
const Total kHeaderTotals[] = {
    {"vTotProd", &RmxRecord::LBLvTotPROD},         {"vTotNF", &RmxRecord::LBLvTotNF},
    {"vTotBCICMS", &RmxRecord::LBLvTotBCICMS},     {"vTotICMS", &RmxRecord::LBLvTotICMS},
    {"vTotBCIST", &RmxRecord::LBLvTotBCIST},       {"vTotIST", &RmxRecord::LBLvTotIST},
    {"vTotICMSDESON", &RmxRecord::LBLvTotICMSDESON}, {"vTotFCP", &RmxRecord::LBLvTotFCP},
    {"vTotFCPST", &RmxRecord::LBLvTotFCPST},       {"vTotFCPSTRet", &RmxRecord::LBLvTotFCPSTRet},
    {"vTotIPI", &RmxRecord::LBLvTotIPI},           {"vTotIPIdev", &RmxRecord::LBLvTotIPIdev},
    {"vTotBCPis", &RmxRecord::LBLvTotBCPIS},       {"vTotPis", &RmxRecord::LBLvTotPIS},
    {"vTotPisST", &RmxRecord::LBLvTotPISST},       {"vTotBCCofins", &RmxRecord::LBLvTotBCCOFINS},
    {"vTotCofins", &RmxRecord::LBLvTotCOFINS},     {"vTotCofinsST", &RmxRecord::LBLvTotCOFINSST},
    {"vTotIImport", &RmxRecord::LBLvTotIIMPORT},   {"vTotABTTRIB", &RmxRecord::LBLvTotABTTRIB},
    {"vTotTRIB", &RmxRecord::LBLvTotTRIB},         {"vTotSERV", &RmxRecord::LBLvTotServ},
    {"vTotVDA", &RmxRecord::LBLvTotVda},           {"vRECEITA", &RmxRecord::LBLvRECEITA},
    {"vTotFRETE", &RmxRecord::LBLvTotFRETE},       {"vTotSEGURO", &RmxRecord::LBLvTotSEGURO},
    {"vTotOUTROS", &RmxRecord::LBLvTotOUTROS},     {"vTotDESC", &RmxRecord::LBLvTotDESC},
};

QString headerStatement() {
    static const QString sql = [] {
        QString cols = QStringLiteral(
            "A.RMX, A.IDtRMX, A.IDtPSS, A.QTD_TotI, A.DT_EM, A.HR_EM, A.CUS, A.SPK, C1.nVDA, T0.TIPO_PROTOCOLO, U.NOME AS NOME_RMX,"
            " F.NR_FISCAL, FL.PRNF, FL.IDtPRNF, FL.OFE, FL.cPART, FL.IDtRS, FL.CRS, FL.CMZ, FL.CNOP, PN.NOME_PRENOTA,"
            " TR.IDTransp, TR.ModFrete, TR.cFRETE, TR.cTP, V.QTD_VOL, V.IDtEMB, TC.IDtCTRLS, TC.TTCM, MF.MODALIDADE_FRETE,"
            " FR.NOME_FRETE, TP.RAZAO_SOCIAL AS TRANSPORTADORA, EB.TIPO_EMB, CT.TIPO_CTRLS, TT.TIPO_COLETA, IB.IBM,"
            " NT.NATUREZA_OPERACAO, BL.NR_FAT, RF.nFat, TS.TIPO_RS, P.CF_RPP, P.DT_RPP, P.HR_RPP, P.CF_EPP, P.DT_EPP, P.HR_EPP,"
            " U2.NOME AS USUARIO_RPP, U3.NOME AS USUARIO_EPP, TX.TIPO_RMX, Z.STATUS");
        const char* const fiscal[] = {"vTotProd", "vTotNF", "vTotFRETE", "vTotSEGURO", "vTotOUTROS", "vTotDESC", "vTotBCICMS",
                                      "vTotICMS", "vTotBCIST", "vTotIST", "vTotICMSDESON", "vTotFCP", "vTotFCPST",
                                      "vTotFCPSTRet", "vTotIPI", "vTotIPIdev", "vTotBCPis", "vTotPis", "vTotPisST",
                                      "vTotBCCofins", "vTotCofins", "vTotCofinsST", "vTotABTTRIB", "vTotTRIB"};
        for (const char* c : fiscal) cols += QStringLiteral(", CAST(FL.%1 AS CHAR) AS %1").arg(QString::fromLatin1(c));
        cols += QStringLiteral(", CAST(I.vTotIImport AS CHAR) AS vTotIImport, CAST(BL.vTotServ AS CHAR) AS vTotSERV,"
                               " CAST(BL.vTotVda AS CHAR) AS vTotVDA, CAST(RC.vRECEITA AS CHAR) AS vRECEITA");
        // Every join brings at most one row: a repeated link, transport, volume, control,
        // billing or receivable is taken by its lowest active key.
        return QStringLiteral("SELECT ") + cols +
               QStringLiteral(
                   " FROM VIZOR_RMX A"
                   " LEFT JOIN VIZOR_RMX_COM C1 ON C1.ID = (SELECT MIN(X.ID) FROM VIZOR_RMX_COM X WHERE X.RMX = A.RMX AND X.SIT_REG = 'E')"
                   " LEFT JOIN ztr_protocolo_idtipo T0 ON T0.IDtPSS = A.IDtPSS"
                   " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS") +
               exitLinkOfRmx(QStringLiteral("F")) +
               QStringLiteral(
                   " LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = F.NR_FISCAL"
                   " LEFT JOIN fiscal_arqlf_import I ON I.NR_FISCAL = F.NR_FISCAL"
                   " LEFT JOIN ZTR_PRENOTA PN ON PN.PRNF = FL.PRNF"
                   " LEFT JOIN FISCAL_ARQLF_TRANSP TR ON TR.IDTransp = (SELECT MIN(X.IDTransp) FROM FISCAL_ARQLF_TRANSP X"
                   " WHERE X.NR_FISCAL = F.NR_FISCAL AND X.SIT_REG = 'E')"
                   " LEFT JOIN FISCAL_ARQLF_TRANSP_VOL V ON V.IDvolume = (SELECT MIN(X.IDvolume) FROM FISCAL_ARQLF_TRANSP_VOL X"
                   " WHERE X.IDTransp = TR.IDTransp AND X.SIT_REG = 'E')"
                   " LEFT JOIN fiscal_arqlf_transp_ctrls TC ON TC.ID = (SELECT MIN(X.ID) FROM fiscal_arqlf_transp_ctrls X"
                   " WHERE X.IDTransp = TR.IDTransp AND X.SIT_REG = 'E')"
                   " LEFT JOIN sis_transporte_MODfrete MF ON MF.ModFrete = TR.ModFrete"
                   " LEFT JOIN sis_transporte_frete FR ON FR.cFRETE = TR.cFRETE"
                   " LEFT JOIN SIS_RS_TRANSPORTADORA TP ON TP.CRS = TR.cTP"
                   " LEFT JOIN vizor_embalagem_idtipo EB ON EB.IDtEMB = V.IDtEMB"
                   " LEFT JOIN vizor_ctrls_idtipo CT ON CT.IDtCTRLS = TC.IDtCTRLS"
                   " LEFT JOIN vizor_ctrls_ttcm TT ON TT.TTCM = TC.TTCM"
                   " LEFT JOIN FATLOG_FATFISCAL BL ON BL.NR_FAT = (SELECT MIN(X.NR_FAT) FROM FATLOG_FATFISCAL X"
                   " WHERE X.NR_FISCAL = F.NR_FISCAL AND X.SIT_REG = 'E')"
                   " LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM IB ON IB.CRS = FL.CRS"
                   " LEFT JOIN fiscalztr_natoperacao NT ON NT.ID_NATOPERACAO = (SELECT MIN(X.ID_NATOPERACAO)"
                   " FROM fiscalztr_natoperacao X WHERE X.CNOP = FL.CNOP)"
                   " LEFT JOIN FATLOG_FATURAMENTO_RELFAT RF ON RF.ID = (SELECT MIN(X.ID) FROM FATLOG_FATURAMENTO_RELFAT X"
                   " WHERE X.NR_FAT = BL.NR_FAT AND X.SIT_REG = 'E')"
                   " LEFT JOIN FIN_RECEITA RC ON RC.NR_RECEITA = (SELECT MIN(X.NR_RECEITA) FROM FIN_RECEITA X"
                   " WHERE X.nFAT = RF.nFat AND X.SIT_REG = 'E')"
                   " LEFT JOIN SIS_RS_IDTIPO TS ON TS.IDtRS = FL.IDtRS"
                   " LEFT JOIN VIZOR_RMX_POSICAO P ON P.RMX = A.RMX"
                   " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = P.CF_RPP"
                   " LEFT JOIN SIS_SRS_USUARIO U3 ON U3.CUS = P.CF_EPP"
                   " LEFT JOIN VIZOR_RMX_IDTIPO TX ON TX.IDtRMX = A.IDtRMX"
                   " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                   " WHERE A.SIT_REG = 'E' AND A.RMX = ?");
    }();
    return sql;
}

} // namespace

bool readHeader(qint64 rmx, RmxRecord& r) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(headerStatement(), {rmx, rmx});
    if (rs.EOF_()) return false;
    r.LBLNR_FISCAL = text(rs, "NR_FISCAL");
    pair(r.LBLCNOP, r.LBLNATUREZA_OPERACAO, rs, "CNOP", "NATUREZA_OPERACAO");
    pair(r.LBLPRNF, r.LBLNOME_PRENOTA, rs, "PRNF", "NOME_PRENOTA");
    r.LBLIDtPRNF = text(rs, "IDtPRNF");
    r.LBLOFE = text(rs, "OFE");
    r.LBLRMX = text(rs, "RMX");
    stamp(r.LBLFC_DT_HR_EM_RMX, rs, "CUS", "NOME_RMX", "DT_EM", "HR_EM");
    pair(r.LBLIDtRMX, r.LBLTIPO_RMX, rs, "IDtRMX", "TIPO_RMX");
    if (!isNull(rs, "IDtPSS")) r.LBLPROTOCOLO = text(rs, "TIPO_PROTOCOLO");
    r.LBLNR_FAT = text(rs, "NR_FAT");
    stamp(r.LBLFC_DT_HR_EM_RPP, rs, "CF_RPP", "USUARIO_RPP", "DT_RPP", "HR_RPP");
    stamp(r.LBLFC_DT_HR_EM_EPP, rs, "CF_EPP", "USUARIO_EPP", "DT_EPP", "HR_EPP");
    r.LBLIBM = isNull(rs, "IBM") ? QStringLiteral("N") : text(rs, "IBM");
    pair(r.LBLIDtRS, r.LBLTIPO_RS_Dest, rs, "IDtRS", "TIPO_RS");
    r.LBLCRS = text(rs, "CRS");
    r.LBLCMZ = text(rs, "CMZ");
    r.LBLcPART = text(rs, "cPART");
    if (rs[QStringLiteral("IDtRMX")].toString() == QLatin1String("5")) {
        if (isNull(rs, "nVDA")) {
            r.LBLCTRL.clear();
            r.LBLNR_CTRL.clear();
        } else {
            r.LBLCTRL = QStringLiteral("VDA");
            r.LBLNR_CTRL = text(rs, "nVDA");
        }
    }
    if (!isNull(rs, "SPK")) {
        r.spk = rs[QStringLiteral("SPK")].toLong();
        r.LBLSTATUS_VANTORIS = text(rs, "STATUS");
    } else {
        r.spk.reset();
        r.LBLSTATUS_VANTORIS.clear();
    }
    for (const Total& t : kHeaderTotals) r.*t.label = amountOrZero(rs, t.column);
    r.LBLIDtransp = text(rs, "IDTransp");
    pair(r.LBLMODFRETE, r.LBLMODALIDADE_FRETE, rs, "ModFrete", "MODALIDADE_FRETE");
    pair(r.LBLcFRETE, r.LBLNOME_FRETE, rs, "cFRETE", "NOME_FRETE");
    r.LBLMTIPOCTRL = QStringLiteral("TIPO SAIDA.:");
    pair(r.LBLIDtCTRLS, r.LBLTIPO_CTRLS, rs, "IDtCTRLS", "TIPO_CTRLS");
    pair(r.LBLcTP, r.LBLTRANSPORTADORA, rs, "cTP", "TRANSPORTADORA");
    pair(r.LBLTTCM, r.LBLTIPO_COLETA, rs, "TTCM", "TIPO_COLETA");
    if (isNull(rs, "TTCM")) r.LBLTTCM = QStringLiteral("0");
    r.LBLTIPO_EMB = isNull(rs, "IDtEMB") ? QString() : text(rs, "TIPO_EMB");
    r.LBLQTD_VOL = text(rs, "QTD_VOL");
    return true;
}

void readFirstUnit(qint64 rmx, RmxRecord& r) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(QStringLiteral(
                         "SELECT C.NR_NFE, C.DT_NFE, C.NR_OCC, O.CCSP, R.RSTR, R.PN_DIVERGE, RP.VEM_IBM, AP.StDEV, P.CODPROD,"
                         " P.CODIGO, P.NCM, P.ORIG, PN.PN_CLIENTE, L.CP_IBM, L.SPGIBM, IP.PS_IBM, IP.SELS, OC.OCC, D.ITEM AS ITEM_OCC,"
                         " CAST(D.vOC AS CHAR) AS vOC, CAST(D.vVDA AS CHAR) AS vVDA, CAST(D.vServ AS CHAR) AS vServ"
                         " FROM VIZOR_RMX_RELDADOS C"
                         " LEFT JOIN OS O ON O.NR_OS = C.OS_ADECLI"
                         " LEFT JOIN OS_ARQUIVO_RESTRICAO R ON R.ID_RSTR = (SELECT MAX(XR.ID_RSTR) FROM OS_ARQUIVO_RESTRICAO XR WHERE XR.NR_OS = C.OS_ADECLI)"
                         " LEFT JOIN OS_ARQUIVO_RESTRICAO_POSICAO RP ON RP.ID_RSTRPOS = (SELECT MAX(XP.ID_RSTRPOS) FROM OS_ARQUIVO_RESTRICAO_POSICAO XP"
                         " WHERE XP.NR_OS = C.OS_ADECLI)"
                         " LEFT JOIN OS_ARQUIVO_POSICAO AP ON AP.NR_OS = C.OS_ADECLI"
                         " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = O.CODPROD"
                         " LEFT JOIN SIS_PRODUTO_PNCLIENTE PN ON PN.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X"
                         " WHERE X.CODPROD = O.CODPROD AND X.SIT_REG = 'E')"
                         " LEFT JOIN vizor_ibm_lstr L ON L.LSTR = C.LSTR"
                         " LEFT JOIN IBM_PROCESSOS IP ON IP.CP_IBM = L.CP_IBM"
                         " LEFT JOIN FIN_OCC OC ON OC.NR_OCC = C.NR_OCC"
                         " LEFT JOIN fin_occ_arqpedido_detalhe D ON D.IDocc = (SELECT MIN(X.IDocc) FROM fin_occ_arqpedido_detalhe X"
                         " WHERE X.NR_OS = C.OS_ADECLI AND X.SIT_REG = 'E')"
                         " WHERE C.SIT_REG = 'E' AND C.RMX = ? ORDER BY C.ITEM, C.IDpdRMX LIMIT 1"),
                     {rmx});
    if (rs.EOF_()) return;
    QString nfe;
    if (!isNull(rs, "NR_NFE") || !isNull(rs, "DT_NFE")) {
        if (!isNull(rs, "NR_NFE")) nfe = QString::number(rs[QStringLiteral("NR_NFE")].toLong()).rightJustified(9, QLatin1Char('0'));
        nfe += QLatin1Char('-') + dateText(rs[QStringLiteral("DT_NFE")]);
    }
    r.LBLNR_CTRL = nfe;
    r.LBLCTRL = QStringLiteral("NFE");
    r.LBLNR_OCC = text(rs, "NR_OCC");
    r.LBLRSTR = text(rs, "RSTR");
    r.LBLVEMIBM = text(rs, "VEM_IBM");
    r.LBLCCSP = text(rs, "CCSP");
    r.LBLStDev = text(rs, "StDEV");
    r.LBLPARTNDIVERGE = text(rs, "PN_DIVERGE");
    r.LBLPSIBM = text(rs, "PS_IBM");
    r.LBLCP_IBM = text(rs, "CP_IBM");
    r.SPGIBM_RMX = text(rs, "SPGIBM");
    r.SELS_RMX = isNull(rs, "SELS") ? QStringLiteral("N") : text(rs, "SELS");
    r.LBLOCC = text(rs, "OCC");
    r.LBLITEM_OCC = isNull(rs, "ITEM_OCC") ? QString() : QString::number(rs[QStringLiteral("ITEM_OCC")].toLong()).rightJustified(3, QLatin1Char('0'));
    r.LBLvOCC = amount(rs, "vOC");
    r.LBLvVDA = amount(rs, "vVDA");
    r.LBLvSERV = amount(rs, "vServ");
    r.LBLPNCLIENTE = text(rs, "PN_CLIENTE");
    r.LBLCODPROD = text(rs, "CODPROD");
    r.LBLCODIGO = text(rs, "CODIGO");
    r.LBLNCM = text(rs, "NCM");
    r.LBLORIG = text(rs, "ORIG");
}

void readRemittance(qint64 rmx, RmxRecord& r) {
    shared::ConnectionScope conn(kMain);
    const QVariant v = db::scalar(QStringLiteral("SELECT MIN(NR_RMT) FROM OS_CTRLEPF_RMT WHERE RMX = ? AND SIT_REG = 'E'"), {rmx});
    r.LBLCTRL = QStringLiteral("NR REMESSA");
    r.LBLNR_CTRL = v.isNull() ? QStringLiteral("0") : v.toString();
}

void MOSTRAR_DADOS_EMITDEST(RmxRecord& r, const QString& companyCode, const QDate& workingDate) {
    const QString address = QStringLiteral(
        " LEFT JOIN ZTR_CEP CE ON CE.IDcep = A.IDcep LEFT JOIN ZTR_BAIRRO BA ON BA.cBAIRRO = CE.cBAIRRO"
        " LEFT JOIN ZTR_CIDADE CI ON CI.cMun = BA.cMun LEFT JOIN ZTR_UF UF ON UF.cUF = CI.cUF LEFT JOIN ZTR_PAIS PA ON PA.cPAIS = UF.cPAIS");
    const QString kind = r.LBLIDtRS;
    const auto crs = number(r.LBLCRS);
    {
        shared::ConnectionScope conn(kMain);
        if (const auto company = number(companyCode)) {
            db::Recordset e(QStringLiteral("SELECT A.RAZAO_SOCIAL, A.CNPJ, A.IE, A.CCM, UF.UF, UF.cUF, CI.cMun FROM SIS_RS_EMPRESA A") + address +
                                QStringLiteral(" WHERE A.CRS = ?"),
                            {*company});
            if (!e.EOF_()) {
                r.LBLTIPO_RS_EMIT = QStringLiteral("EMPRESA");
                r.LBLEMITENTE = text(e, "RAZAO_SOCIAL");
                r.LBLCNPJ_EMIT = text(e, "CNPJ");
                r.LBLIE_EMIT = text(e, "IE");
                r.LBLUF_Orig = text(e, "UF");
                r.LBLcUF_Emit = text(e, "cUF");
                r.LBLCCM = text(e, "CCM");
                r.LBLcMunFG = text(e, "cMun");
            }
        }
        // A recipient of another kind, or without a code, leaves the panel as it is.
        const bool customer = kind == QLatin1String("1");
        QString table;
        if (customer) table = QStringLiteral("SIS_RS_CLIENTE");
        else if (kind == QLatin1String("4")) table = QStringLiteral("SIS_RS_FORNECEDOR");
        else if (kind == QLatin1String("10")) table = QStringLiteral("SIS_RS_EMPRESA");
        if (!table.isEmpty() && crs) {
            QString cols = QStringLiteral("A.IDcRS, A.NOME_FILIAL, A.RAZAO_SOCIAL, A.CLASSE, A.RG, A.CPF, A.IE, A.CNPJ, UF.UF, PA.PAIS");
            QString joins = address;
            if (customer) {
                const QString profile = r.prnf() == 20 ? QStringLiteral("sis_rs_cliente_financeiro_FATCOM")
                                                                         : QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATSERV");
                cols += QStringLiteral(", K.PARTCOD, K.CVL4, K.IND, K.SerialPROD, K.IDtSerialPROD, S.fOPFI, S.OPFI, S.Tpar, IB.IBM, M.MFC,"
                                       " T.TFC, O.OPERACAO_FINANCEIRA, FO.FORMA_OPFI, FO.tOPFI, TI.TIPO_OPFI");
                joins += QStringLiteral(" LEFT JOIN sis_rs_cliente_fiscal K ON K.CRS = A.CRS LEFT JOIN ") + profile +
                         QStringLiteral(" S ON S.cRS = A.CRS"
                                        " LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM IB ON IB.CRS = A.CRS"
                                        " LEFT JOIN finztr_fat_mfc M ON M.cMFC = S.cMFC LEFT JOIN finztr_fat_tfc T ON T.cTFC = S.cTFC"
                                        " LEFT JOIN FINZTR_OPFI O ON O.OPFI = S.OPFI LEFT JOIN FINZTR_OPFI_FORMA FO ON FO.fOPFI = S.fOPFI"
                                        " LEFT JOIN FINZTR_OPFI_TIPO TI ON TI.tOPFI = FO.tOPFI");
            }
            db::Recordset d(QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM ") + table + QStringLiteral(" A") + joins +
                                QStringLiteral(" WHERE A.CRS = ?"),
                            {*crs});
            if (!d.EOF_()) {
                if (isNull(d, "IDcRS")) r.LBLDESTINATARIO.clear();
                else if (d[QStringLiteral("IDcRS")].toLong() == 4) r.LBLDESTINATARIO = text(d, "NOME_FILIAL");
                else r.LBLDESTINATARIO = text(d, "RAZAO_SOCIAL");
                r.LBLCLASSE = text(d, "CLASSE");
                if (r.individual()) {
                    r.LBLIERG_Dest = text(d, "RG");
                    r.LBLCNPJCPF_Dest = text(d, "CPF");
                } else if (r.company()) {
                    r.LBLIERG_Dest = text(d, "IE");
                    r.LBLCNPJCPF_Dest = text(d, "CNPJ");
                }
                r.LBLUF_Dest = text(d, "UF");
                r.LBLPAIS = text(d, "PAIS");
                if (customer) {
                    r.LBLTIPO_RS_Dest = QStringLiteral("CLIENTE");
                    r.LBLIBM = text(d, "IBM");
                    r.LBLMFC = text(d, "MFC");
                    r.LBLTFC = text(d, "TFC");
                    payment(r, d, "Tpar");
                    r.LBLPARTCOD = text(d, "PARTCOD");
                    r.LBLCVL4 = text(d, "CVL4");
                    r.LBLIND = text(d, "IND");
                    r.SERIAL_PROD = isNull(d, "SerialPROD") ? QStringLiteral("N") : text(d, "SerialPROD");
                    r.TIPO_SERIAL_PROD = isNull(d, "IDtSerialPROD") ? QStringLiteral("N") : text(d, "IDtSerialPROD");
                }
            }
        }
    }
    if (r.idtRmx() != 5 && r.idtRmx() != 3) {
        r.LBLDT_VCTO = workingDate.addDays(OBTER_DIAS_PRAZO(r.LBLFORMA_OPFI)).toString(QStringLiteral("dd/MM/yyyy"));
        if (crs && number(kind)) r.LBLcPART = QString::number(OBTER_CPART_PARTICIPANTE(int(*number(kind)), *crs));
    }
}

QStringList MOSTRAR_DADOS_FISCAIS(RmxRecord& r, qint64 registeredCompany) {
    QStringList messages;
    bool profile = false;
    {
        shared::ConnectionScope conn(kPeluma);
        db::Recordset p(QStringLiteral("SELECT A.cRT, A.cTF, A.UF_Orig, B.IDmDF FROM PELUMA_FISCAL A"
                                       " LEFT JOIN PELUMA_FISCAL_NFe B ON B.idFISCAL = A.idFISCAL"
                                       " WHERE A.SIT_REG = 'E' AND A.cRSS = ? LIMIT 1"),
                        {registeredCompany});
        if (!p.EOF_()) {
            profile = true;
            r.LBLcRT_Emit = isNull(p, "cRT") ? QStringLiteral("0") : text(p, "cRT");
            r.LBLcTF = isNull(p, "cTF") ? QStringLiteral("0") : text(p, "cTF");
            r.LBLUF_Orig = text(p, "UF_Orig");
        }
    }
    if (!profile) {
        // Without a profile there is no regime to read rates by: the labels stay empty.
        messages << kSemPerfilFiscal;
    } else if (r.crtEmit() != 3) {
        const qint64 band = OBTER_PELUMA_NUMERO(QStringLiteral("PELUMA_FISCAL_SN"), QStringLiteral("TFA_SN"), registeredCompany);
        r.LBLTFA_SN = QString::number(band);
        shared::ConnectionScope conn(kPeluma);
        db::Recordset t(QStringLiteral("SELECT CAST(pICMS AS CHAR) AS pICMS, CAST(pPIS AS CHAR) AS pPIS, CAST(pCOFINS AS CHAR) AS pCofins"
                                       " FROM PELUMA_FISCAL_SN_TRIBUTOS WHERE SIT_REG = 'E' AND TFA_SN = ? ORDER BY ID_TRIB LIMIT 1"),
                        {band});
        if (!t.EOF_()) {
            const auto rate = [&](const char* c, const QString& none) {
                const auto m = amount(t, c);
                return m ? m->format(2) : none;
            };
            r.LBLpIcms = rate("pICMS", QStringLiteral("0"));
            r.LBLpPis = rate("pPIS", QStringLiteral("0"));
            r.LBLpCofins = rate("pCofins", QString());
        }
    } else {
        r.LBLTFA_SN = QStringLiteral("0");
        const int cTF = int(number(r.LBLcTF).value_or(0));
        r.LBLpPis = plainRate(OBTER_ALIQUOTA_PIS(3, cTF));
        r.LBLpCofins = plainRate(OBTER_ALIQUOTA_COFINS(3, cTF));
        if (r.prnf() == 4 || r.prnf() == 7) {
            if (r.LBLNCM.isEmpty()) {
                messages << kSemNcm;
            } else {
                const double icms = OBTER_ALIQUOTA_ICMS(r.LBLUF_Orig, r.LBLUF_Dest, qint32(number(r.LBLNCM).value_or(0)),
                                                        qint16(number(r.LBLORIG).value_or(0)));
                r.LBLpIcms = plainRate(Money::fromDouble(icms));
            }
        }
    }
    if (r.idtRmx() == 1 || r.idtRmx() == 2) {
        if (!r.LBLOFE.isEmpty()) {
            const QVariant cfop = OBTER_CFOP_NATUREZA(int(number(r.LBLCNOP).value_or(0)), r.LBLUF_Dest, r.LBLUF_Orig);
            r.LBLCFOPS = cfop.isValid() ? cfop.toString() : QString();
        }
    } else if (r.idtRmx() == 3) {
        r.LBLCFOPS = r.LBLUF_Dest == r.LBLUF_Orig ? QStringLiteral("5.915") : QStringLiteral("6.915");
    }
    return messages;
}

void DEFINIR_FATURAMENTO(RmxRecord& r, const QDate& workingDate) {
    // An invoiced customer order pays as its own order says, and falls due by its term.
    bool dueFromOrder = false;
    if (r.foc()) {
        if (const auto occ = number(r.LBLNR_OCC)) {
            shared::ConnectionScope conn(kMain);
            db::Recordset o(QStringLiteral("SELECT A.fOPFI, A.TPAR, O.OPFI, O.OPERACAO_FINANCEIRA, F.tOPFI, F.FORMA_OPFI, T.TIPO_OPFI"
                                           " FROM FIN_OCC A LEFT JOIN FINZTR_OPFI O ON O.OPFI = A.OPFI"
                                           " LEFT JOIN FINZTR_OPFI_FORMA F ON F.fOPFI = A.fOPFI"
                                           " LEFT JOIN FINZTR_OPFI_TIPO T ON T.tOPFI = F.tOPFI"
                                           " WHERE A.SIT_REG = 'E' AND A.NR_OCC = ?"),
                            {*occ});
            if (!o.EOF_()) {
                payment(r, o, "TPAR");
                dueFromOrder = true;
            }
        }
    }
    const bool receivable = r.billedType() && !r.LBLTFC.isEmpty();
    r.LBLGERAR_RECEITA = receivable ? QStringLiteral("SIM") : QStringLiteral("NAO");
    r.LBLGERAR_FATURA = receivable && !r.LBLOPERACAO_FINANCEIRA.isEmpty() ? QStringLiteral("SIM") : QStringLiteral("NAO");
    if (dueFromOrder || r.LBLDT_VCTO.isEmpty())
        r.LBLDT_VCTO = workingDate.addDays(OBTER_DIAS_PRAZO(r.LBLFORMA_OPFI)).toString(QStringLiteral("dd/MM/yyyy"));
    r.LBLcMO = QStringLiteral("1");
    r.LBLCFMO = QStringLiteral("1,00");
    r.LBLSIGLATOTPEDIDO = QStringLiteral("R$");
    r.LBLSIGLATOTVENDA = QStringLiteral("R$");
}

} // namespace rmxdisplay
