/*
 * Fills an RmxRecord from the database for one RMX, a group of fields at a time, through
 * parameterised reads on two named connections. readHeader must come first, because its recipient
 * kind and code, pre-invoice type and RMX type decide what the later functions query.
 * MOSTRAR_DADOS_EMITDEST then adds both parties' states and the payment terms, which
 * MOSTRAR_DADOS_FISCAIS needs for rates and CFOP and DEFINIR_FATURAMENTO for the receivable and
 * due date. The record is the only state they share, so a field that a function does not assign
 * keeps its earlier value.
 */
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

// A const at namespace scope has internal linkage by default; the extern declarations in
// RmxDisplay.h are what give this text and kSemNcm external linkage, so the include must stay
// ahead of them.
const QString kSemPerfilFiscal = QStringLiteral(
    "PERFIL FISCAL DA EMPRESA NÃO LOCALIZADO - O REGIME, AS ALIQUOTAS E O ESTADO DE ORIGEM NÃO FORAM CARREGADOS,"
    "POR FAVOR INFORME AO SUPERVISOR DO SISTEMA");
const QString kSemNcm = QStringLiteral("PROBLEMA COM O CADASTRO DO PRODUTO NÃO FOI LOCALIZADO O NCM");

namespace {

// Connection names for shared::ConnectionScope: the RMX, fiscal record and party tables are read
// under kMain, the company's fiscal profile and its rate bands under kPeluma.
const QString kMain = QStringLiteral("VANTORIS");
const QString kPeluma = QStringLiteral("PELUMA");

QString text(const db::Recordset& rs, const char* column) { return rs[QString::fromLatin1(column)].toString(); }
bool isNull(const db::Recordset& rs, const char* column) { return rs[QString::fromLatin1(column)].isNull(); }

// Null gives an empty text, while a value that does not convert to a valid date is shown as stored
// rather than dropped.
QString dateText(const db::Field& f) {
    if (f.isNull()) return QString();
    const QDate d = f.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : f.toString();
}

QString timeText(const db::Field& f) {
    if (f.isNull()) return QString();
    const QVariant v = f.value();
    QTime t = v.toTime();
    // A value that does not convert to a time directly is retried on its first eight characters,
    // so "14:05:09.000" is read as "14:05:09"; if that fails too, the stored text is shown.
    if (!t.isValid()) t = QTime::fromString(v.toString().left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : v.toString();
}

// A code or key column as a number: nothing for null (or for a code column whose text is no number).
std::optional<qint64> whole(const db::Recordset& rs, const char* column) { return parse::whole(text(rs, column)); }

// Keeps "no amount" apart from zero; callers that want zero for a missing value use amountOrZero.
std::optional<Money> amount(const db::Recordset& rs, const char* column) {
    return Money::fromField(rs[QString::fromLatin1(column)]);
}
Money amountOrZero(const db::Recordset& rs, const char* column) { return amount(rs, column).value_or(Money()); }

// A code with its description: both empty without a code.
void pair(std::optional<qint64>& code, QString& description, const db::Recordset& rs, const char* codeColumn, const char* textColumn) {
    // The description hangs on the code, not on its own column: a null code clears the text even
    // if the joined row carries one, so an earlier load's description cannot stay beside an empty
    // code.
    code = whole(rs, codeColumn);
    description = code ? text(rs, textColumn) : QString();
}

// Who did a stage and when: the name, then " - " and the date, then " - " and the time,
// as far as each is known; empty without a user, unchanged with a user but no name.
void stamp(QString& label, const db::Recordset& rs, const char* user, const char* name, const char* date, const char* time) {
    if (isNull(rs, user)) {
        label.clear();
        return;
    }
    // The early return keeps the label as it was, so a user code whose name was not found does not
    // blank what an earlier step wrote.
    if (isNull(rs, name)) return;
    QString t = text(rs, name);
    // The time is tried only inside the date's branch: with both known the label reads "NAME -
    // 05/03/2024 - 14:05:09", and with a time but no date it is just "NAME".
    if (!isNull(rs, date)) {
        t += QStringLiteral(" - ") + dateText(rs[QString::fromLatin1(date)]);
        if (!isNull(rs, time)) t += QStringLiteral(" - ") + timeText(rs[QString::fromLatin1(time)]);
    }
    label = t;
}

// The payment of a billing profile or of a customer order: operation, form, type, instalments.
void payment(RmxRecord& r, const db::Recordset& rs, const char* instalments) {
    // Two statements feed this, the customer profile's and the customer order's, so both must
    // return these same column aliases; only the instalment column differs and is passed by name.
    // Each field is overwritten, so a later call replaces the earlier payment completely.
    r.opfi = whole(rs, "OPFI");
    r.operacaoFinanceira = text(rs, "OPERACAO_FINANCEIRA");
    r.fOpfi = whole(rs, "fOPFI");
    r.formaOpfi = text(rs, "FORMA_OPFI");
    r.tOpfi = whole(rs, "tOPFI");
    r.tipoOpfi = text(rs, "TIPO_OPFI");
    // A missing instalment count means a single payment; a stored 0 is not null and stays 0.
    r.tpar = whole(rs, instalments).value_or(1);
}

// The money columns of the header, each read into the record's total of its name
// (RmxRecord::total): the fiscal record's, then the import tax, billing and receivable values.
const char* const kFiscalTotals[] = {"vTotProd", "vTotNF", "vTotFRETE", "vTotSEGURO", "vTotOUTROS", "vTotDESC", "vTotBCICMS",
                                     "vTotICMS", "vTotBCIST", "vTotIST", "vTotICMSDESON", "vTotFCP", "vTotFCPST",
                                     "vTotFCPSTRet", "vTotIPI", "vTotIPIdev", "vTotBCPis", "vTotPis", "vTotPisST",
                                     "vTotBCCofins", "vTotCofins", "vTotCofinsST", "vTotABTTRIB", "vTotTRIB"};
// Unlike kFiscalTotals, these come from three different tables, so headerStatement selects them by
// hand. Each name here must match an alias there as well as a total known to RmxRecord::total.
const char* const kOtherTotals[] = {"vTotIImport", "vTotSERV", "vTotVDA", "vRECEITA"};

// Builds the header's SQL once, on the first call, and returns the same text afterwards; the RMX
// number is bound at execution and is not part of the text.
QString headerStatement() {
    static const QString sql = [] {
        QString cols = QStringLiteral(
            "A.RMX, A.IDtRMX, A.IDtPSS, A.QTD_TotI, A.DT_EM, A.HR_EM, A.CUS, A.SPK, C1.nVDA, T0.TIPO_PROTOCOLO, U.NOME AS NOME_RMX,"
            " F.NR_FISCAL, FL.PRNF, FL.IDtPRNF, FL.OFE, FL.cPART, FL.IDtRS, FL.CRS, FL.CMZ, FL.CNOP, PN.NOME_PRENOTA,"
            " TR.IDTransp, TR.ModFrete, TR.cFRETE, TR.cTP, V.QTD_VOL, V.IDtEMB, TC.IDtCTRLS, TC.TTCM, MF.MODALIDADE_FRETE,"
            " FR.NOME_FRETE, TP.RAZAO_SOCIAL AS TRANSPORTADORA, EB.TIPO_EMB, CT.TIPO_CTRLS, TT.TIPO_COLETA, IB.IBM,"
            " NT.NATUREZA_OPERACAO, BL.NR_FAT, RF.nFat, TS.TIPO_RS, P.CF_RPP, P.DT_RPP, P.HR_RPP, P.CF_EPP, P.DT_EPP, P.HR_EPP,"
            " U2.NOME AS USUARIO_RPP, U3.NOME AS USUARIO_EPP, TX.TIPO_RMX, Z.STATUS");
        // One name serves as source column, alias and record total, since arg() replaces both %1
        // marks. A name added to the list therefore needs a column in FISCAL_ARQLF and a total in
        // the record. The cast brings the decimal as text, so it does not pass through a binary
        // floating-point value on its way to Money.
        for (const char* c : kFiscalTotals) cols += QStringLiteral(", CAST(FL.%1 AS CHAR) AS %1").arg(QString::fromLatin1(c));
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

// Follows the links from the RMX to its exit-book link, fiscal record, billing log, invoice and
// receivable in one row. The joins are outer ones, so an RMX not yet invoiced is still found, with
// those codes empty and their totals zero.
bool readHeader(qint64 rmx, RmxRecord& r) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(headerStatement(), {rmx, rmx});
    // Returning before the first assignment is what leaves the record untouched for an unknown
    // number; keep assignments below this line.
    if (rs.EOF_()) return false;
    r.nrFiscal = whole(rs, "NR_FISCAL");
    pair(r.cnop, r.naturezaOperacao, rs, "CNOP", "NATUREZA_OPERACAO");
    pair(r.prnf, r.nomePrenota, rs, "PRNF", "NOME_PRENOTA");
    r.idtPrnf = whole(rs, "IDtPRNF");
    r.ofe = whole(rs, "OFE");
    r.rmx = whole(rs, "RMX");
    // The stamps go through stamp(), so a missing user clears the label but a user without a name
    // leaves the previous text in place.
    stamp(r.emissao, rs, "CUS", "NOME_RMX", "DT_EM", "HR_EM");
    pair(r.idtRmx, r.tipoRmx, rs, "IDtRMX", "TIPO_RMX");
    if (!isNull(rs, "IDtPSS")) r.protocolo = text(rs, "TIPO_PROTOCOLO");
    r.nrFat = whole(rs, "NR_FAT");
    stamp(r.stampRpp, rs, "CF_RPP", "USUARIO_RPP", "DT_RPP", "HR_RPP");
    stamp(r.stampEpp, rs, "CF_EPP", "USUARIO_EPP", "DT_EPP", "HR_EPP");
    // No row in the IBM customer table counts as "N". For a customer, MOSTRAR_DADOS_EMITDEST later
    // replaces this mark with its own reading.
    r.ibmMark = isNull(rs, "IBM") ? QStringLiteral("N") : text(rs, "IBM");
    pair(r.idtRs, r.tipoRsDest, rs, "IDtRS", "TIPO_RS");
    r.crs = whole(rs, "CRS");
    r.cmz = whole(rs, "CMZ");
    r.cPart = whole(rs, "cPART");
    // Only type 5 takes its control number here, from the lowest active VIZOR_RMX_COM row, and it
    // is labelled "VDA" only when there is a number. For other types both fields keep their values
    // until readFirstUnit or readRemittance sets them.
    if (r.idtRmx == 5) {
        r.nrCtrl = whole(rs, "nVDA");
        r.ctrl = r.nrCtrl ? QStringLiteral("VDA") : QString();
    }
    // Code and text are cleared together, so an RMX without a status does not keep the status of
    // the one loaded before it.
    if (!isNull(rs, "SPK")) {
        r.spk = rs[QStringLiteral("SPK")].toLong();
        r.status = text(rs, "STATUS");
    } else {
        r.spk.reset();
        r.status.clear();
    }
    // RmxRecord::total turns a column name into a pointer to the matching member, and the lambda
    // assigns through it. A null column becomes zero, which also wipes a total left from an
    // earlier load.
    auto readTotal = [&](const char* column) { r.*RmxRecord::total(QString::fromLatin1(column)) = amountOrZero(rs, column); };
    for (const char* c : kFiscalTotals) readTotal(c);
    for (const char* c : kOtherTotals) readTotal(c);
    r.idTransp = whole(rs, "IDTransp");
    pair(r.modFrete, r.modalidadeFrete, rs, "ModFrete", "MODALIDADE_FRETE");
    pair(r.cFrete, r.nomeFrete, rs, "cFRETE", "NOME_FRETE");
    r.mTipoCtrl = QStringLiteral("TIPO SAIDA.:");
    pair(r.idtCtrls, r.tipoCtrls, rs, "IDtCTRLS", "TIPO_CTRLS");
    pair(r.cTp, r.transportadora, rs, "cTP", "TRANSPORTADORA");
    pair(r.ttcm, r.tipoColeta, rs, "TTCM", "TIPO_COLETA");
    // Must follow pair(): the description has already been cleared for the missing code, so the
    // record ends with code 0 and an empty text.
    if (!r.ttcm) r.ttcm = 0;
    r.tipoEmb = isNull(rs, "IDtEMB") ? QString() : text(rs, "TIPO_EMB");
    r.qtdVol = whole(rs, "QTD_VOL");
    return true;
}

// Reads the unit together with its service order, product and customer order. The outer joins let
// a unit without any of these still give its row. MOSTRAR_DADOS_FISCAIS later uses the product's
// NCM and origin, and DEFINIR_FATURAMENTO the customer order number.
void readFirstUnit(qint64 rmx, RmxRecord& r) {
    shared::ConnectionScope conn(kMain);
    // Restriction and restriction position are taken by their highest key, the last row entered
    // where keys grow, while the customer part number and order line use the lowest active key.
    // Units sharing an ITEM are ordered by IDpdRMX, so the same unit is picked on each load.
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
    // With no active unit even the "NFE" label is not set, so the control and product fields keep
    // what the record held.
    if (rs.EOF_()) return;
    r.nrNfe = whole(rs, "NR_NFE");
    r.dtNfe = isNull(rs, "DT_NFE") ? std::nullopt : std::optional<QDate>(rs[QStringLiteral("DT_NFE")].toDate());
    r.ctrl = QStringLiteral("NFE");
    r.nrOcc = whole(rs, "NR_OCC");
    r.rstr = text(rs, "RSTR");
    r.vemIbm = text(rs, "VEM_IBM");
    r.ccsp = whole(rs, "CCSP");
    r.stDev = whole(rs, "StDEV");
    r.partNDiverge = text(rs, "PN_DIVERGE");
    r.psIbm = text(rs, "PS_IBM");
    r.cpIbm = whole(rs, "CP_IBM");
    r.spgIbm = text(rs, "SPGIBM");
    r.sels = isNull(rs, "SELS") ? QStringLiteral("N") : text(rs, "SELS");
    r.occ = text(rs, "OCC");
    r.itemOcc = whole(rs, "ITEM_OCC");
    // These three stay optional, unlike the header's totals: a unit without an active order line
    // shows no value rather than zero.
    r.vOcc = amount(rs, "vOC");
    r.vVda = amount(rs, "vVDA");
    r.vServ = amount(rs, "vServ");
    r.pnCliente = text(rs, "PN_CLIENTE");
    r.codProd = whole(rs, "CODPROD");
    r.codigo = text(rs, "CODIGO");
    r.ncm = text(rs, "NCM");
    r.orig = text(rs, "ORIG");
}

void readRemittance(qint64 rmx, RmxRecord& r) {
    shared::ConnectionScope conn(kMain);
    // MIN without a matching row still returns one row holding NULL, so the null test, not an
    // empty result, is what detects that there is no remittance.
    const QVariant v = db::scalar(QStringLiteral("SELECT MIN(NR_RMT) FROM OS_CTRLEPF_RMT WHERE RMX = ? AND SIT_REG = 'E'"), {rmx});
    r.ctrl = QStringLiteral("NR REMESSA");
    r.nrCtrl = v.isNull() ? 0 : v.toLongLong();
}

// Reads the emitter by company code and the recipient by the kind and code from readHeader, then
// derives the due date and participant code. It has to run before MOSTRAR_DADOS_FISCAIS, which
// needs ufDest, and before DEFINIR_FATURAMENTO, which needs tfc and the payment.
void MOSTRAR_DADOS_EMITDEST(RmxRecord& r, const QString& companyCode, const QDate& workingDate) {
    // Walks from postal code to district, city, state and country. It is appended to the emitter's
    // and the recipient's statement alike, so the party's table must carry the alias A in both.
    const QString address = QStringLiteral(
        " LEFT JOIN ZTR_CEP CE ON CE.IDcep = A.IDcep LEFT JOIN ZTR_BAIRRO BA ON BA.cBAIRRO = CE.cBAIRRO"
        " LEFT JOIN ZTR_CIDADE CI ON CI.cMun = BA.cMun LEFT JOIN ZTR_UF UF ON UF.cUF = CI.cUF LEFT JOIN ZTR_PAIS PA ON PA.cPAIS = UF.cPAIS");
    const auto kind = r.idtRs;
    const auto crs = r.crs;
    {
        shared::ConnectionScope conn(kMain);
        // A company code that is not a number skips the emitter's query and leaves its labels
        // alone; the recipient is still read.
        if (const auto company = parse::whole(companyCode)) {
            db::Recordset e(QStringLiteral("SELECT A.RAZAO_SOCIAL, A.CNPJ, A.IE, A.CCM, UF.UF, UF.cUF, CI.cMun FROM SIS_RS_EMPRESA A") + address +
                                QStringLiteral(" WHERE A.CRS = ?"),
                            {*company});
            if (!e.EOF_()) {
                r.tipoRsEmit = QStringLiteral("EMPRESA");
                r.emitente = text(e, "RAZAO_SOCIAL");
                r.cnpjEmit = text(e, "CNPJ");
                r.ieEmit = text(e, "IE");
                r.ufOrig = text(e, "UF");
                r.cUfEmit = text(e, "cUF");
                r.ccm = text(e, "CCM");
                r.cMunFg = text(e, "cMun");
            }
        }
        // A recipient of another kind, or without a code, leaves the panel as it is.
        const bool customer = kind == 1;
        // An empty table name marks a kind this panel does not read. Kind 3, for example, matches
        // none of the three and skips the whole recipient query.
        QString table;
        if (customer) table = QStringLiteral("SIS_RS_CLIENTE");
        else if (kind == 4) table = QStringLiteral("SIS_RS_FORNECEDOR");
        else if (kind == 10) table = QStringLiteral("SIS_RS_EMPRESA");
        if (!table.isEmpty() && crs) {
            QString cols = QStringLiteral("A.IDcRS, A.NOME_FILIAL, A.RAZAO_SOCIAL, A.CLASSE, A.RG, A.CPF, A.IE, A.CNPJ, UF.UF, PA.PAIS");
            QString joins = address;
            if (customer) {
                // Both profile tables are joined under the alias S and supply the same columns, so
                // the choice changes where the payment terms come from but not the code that reads
                // them.
                const QString profile = r.prnf == 20 ? QStringLiteral("sis_rs_cliente_financeiro_FATCOM")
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
                // Branch code 4 shows the branch name and other codes the company name; a null
                // code clears the recipient instead of keeping the previous one.
                if (isNull(d, "IDcRS")) r.destinatario.clear();
                else if (d[QStringLiteral("IDcRS")].toLong() == 4) r.destinatario = text(d, "NOME_FILIAL");
                else r.destinatario = text(d, "RAZAO_SOCIAL");
                r.classe = text(d, "CLASSE");
                // A recipient that is neither an individual nor a company keeps the document
                // numbers already in the record.
                if (r.individual()) {
                    r.ieRgDest = text(d, "RG");
                    r.cnpjCpfDest = text(d, "CPF");
                } else if (r.company()) {
                    r.ieRgDest = text(d, "IE");
                    r.cnpjCpfDest = text(d, "CNPJ");
                }
                r.ufDest = text(d, "UF");
                r.pais = text(d, "PAIS");
                if (customer) {
                    r.tipoRsDest = QStringLiteral("CLIENTE");
                    r.ibmMark = text(d, "IBM");
                    r.mfc = text(d, "MFC");
                    r.tfc = text(d, "TFC");
                    payment(r, d, "Tpar");
                    r.partCodMark = text(d, "PARTCOD");
                    r.cvl4 = text(d, "CVL4");
                    r.ind = text(d, "IND");
                    r.serialProd = isNull(d, "SerialPROD") ? QStringLiteral("N") : text(d, "SerialPROD");
                    r.tipoSerialProd = isNull(d, "IDtSerialPROD") ? QStringLiteral("N") : text(d, "IDtSerialPROD");
                }
            }
        }
    }
    // An RMX without a type passes this test too, since an empty optional differs from both
    // numbers. The term comes from formaOpfi, so this must stay after payment(): a term of 30 days
    // on a working date of 1 March gives 31 March.
    if (r.idtRmx != 5 && r.idtRmx != 3) {
        r.dtVcto = workingDate.addDays(OBTER_DIAS_PRAZO(r.formaOpfi));
        if (crs && kind) r.cPart = OBTER_CPART_PARTICIPANTE(int(*kind), *crs);
    }
}

// Takes one of three ways to the rates: no profile gives only a message, a regime other than 3
// reads the rates of the company's band, and regime 3 asks the tax rules. The CFOP is worked out
// afterwards in all three cases.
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
            r.crtEmit = whole(p, "cRT").value_or(0);
            r.cTf = whole(p, "cTF").value_or(0);
            // Replaces the origin state that the emitter's address supplied, so this function has
            // to run after MOSTRAR_DADOS_EMITDEST. Without a profile the address's state remains
            // and is the one the CFOP uses.
            r.ufOrig = text(p, "UF_Orig");
        }
    }
    if (!profile) {
        // Without a profile there is no regime to read rates by: the labels stay empty.
        messages << kSemPerfilFiscal;
    } else if (r.crtEmit != 3) {
        // The band found for the company is the key of the rate table below, so it must be known
        // before that query; a band without an active rate row leaves the three rates as they
        // were.
        const qint64 band = OBTER_PELUMA_NUMERO(QStringLiteral("PELUMA_FISCAL_SN"), QStringLiteral("TFA_SN"), registeredCompany);
        r.tfaSn = band;
        shared::ConnectionScope conn(kPeluma);
        db::Recordset t(QStringLiteral("SELECT CAST(pICMS AS CHAR) AS pICMS, CAST(pPIS AS CHAR) AS pPIS, CAST(pCOFINS AS CHAR) AS pCofins"
                                       " FROM PELUMA_FISCAL_SN_TRIBUTOS WHERE SIT_REG = 'E' AND TFA_SN = ? ORDER BY ID_TRIB LIMIT 1"),
                        {band});
        if (!t.EOF_()) {
            r.pIcms = RmxRecord::Rate::grouped(amount(t, "pICMS"), QStringLiteral("0"));
            r.pPis = RmxRecord::Rate::grouped(amount(t, "pPIS"), QStringLiteral("0"));
            r.pCofins = RmxRecord::Rate::grouped(amount(t, "pCofins"), QString());
        }
    } else {
        r.tfaSn = 0;
        const int cTF = int(r.cTf.value_or(0));
        r.pPis = RmxRecord::Rate::plain(OBTER_ALIQUOTA_PIS(3, cTF));
        r.pCofins = RmxRecord::Rate::plain(OBTER_ALIQUOTA_COFINS(3, cTF));
        // Only pre-invoice types 4 and 7 look up ICMS under regime 3; for others pIcms is not
        // touched. The rate depends on the product, so an empty NCM gives a message instead of a
        // lookup, while PIS and COFINS are already set.
        if (r.prnf == 4 || r.prnf == 7) {
            if (r.ncm.isEmpty()) {
                messages << kSemNcm;
            } else {
                const double icms = OBTER_ALIQUOTA_ICMS(r.ufOrig, r.ufDest, qint32(parse::whole(r.ncm).value_or(0)), qint16(parse::whole(r.orig).value_or(0)));
                r.pIcms = RmxRecord::Rate::plain(Money::fromDouble(icms));
            }
        }
    }
    // For types 1 and 2 the CFOP is looked up only when the record has an ofe; otherwise the
    // previous text stays. A lookup that finds nothing clears it.
    if (r.idtRmx == 1 || r.idtRmx == 2) {
        if (r.ofe) {
            const QVariant cfop = OBTER_CFOP_NATUREZA(int(r.cnop.value_or(0)), r.ufDest, r.ufOrig);
            r.cfops = cfop.isValid() ? cfop.toString() : QString();
        }
    } else if (r.idtRmx == 3) {
        // The first digit of a CFOP tells an outgoing operation within the state (5) from one to
        // another state (6): SP to SP gives 5.915, SP to RJ gives 6.915.
        r.cfops = r.ufDest == r.ufOrig ? QStringLiteral("5.915") : QStringLiteral("6.915");
    }
    return messages;
}

// Settles the payment first and the flags and due date after it, because payment() may replace the
// operation and form that both depend on. It expects the customer's profile to be loaded already.
void DEFINIR_FATURAMENTO(RmxRecord& r, const QDate& workingDate) {
    // An invoiced customer order pays as its own order says, and falls due by its term.
    bool dueFromOrder = false;
    if (r.foc()) {
        if (const auto occ = r.nrOcc) {
            shared::ConnectionScope conn(kMain);
            db::Recordset o(QStringLiteral("SELECT A.fOPFI, A.TPAR, O.OPFI, O.OPERACAO_FINANCEIRA, F.tOPFI, F.FORMA_OPFI, T.TIPO_OPFI"
                                           " FROM FIN_OCC A LEFT JOIN FINZTR_OPFI O ON O.OPFI = A.OPFI"
                                           " LEFT JOIN FINZTR_OPFI_FORMA F ON F.fOPFI = A.fOPFI"
                                           " LEFT JOIN FINZTR_OPFI_TIPO T ON T.tOPFI = F.tOPFI"
                                           " WHERE A.SIT_REG = 'E' AND A.NR_OCC = ?"),
                            {*occ});
            if (!o.EOF_()) {
                payment(r, o, "TPAR");
                // Set only when the order was found, so an order number without an active order
                // keeps the customer profile's payment and due date.
                dueFromOrder = true;
            }
        }
    }
    // The receivable needs a billed type and a tfc, which comes from the customer's profile.
    // Instalments need a financial operation as well, so geraFatura can be "SIM" only when
    // geraReceita is.
    const bool receivable = r.billedType() && !r.tfc.isEmpty();
    r.geraReceita = receivable ? QStringLiteral("SIM") : QStringLiteral("NAO");
    r.geraFatura = receivable && !r.operacaoFinanceira.isEmpty() ? QStringLiteral("SIM") : QStringLiteral("NAO");
    // An order's term overrides a date already set: with 30 days from the profile and 45 from the
    // order, the result is 45 days. Without an order only a missing date is filled, as for types 3
    // and 5, which MOSTRAR_DADOS_EMITDEST leaves out.
    if (dueFromOrder || !r.dtVcto) r.dtVcto = workingDate.addDays(OBTER_DIAS_PRAZO(r.formaOpfi));
    r.cMo = 1;
    r.cfmo = Money::fromUnits(1);
    r.siglaTotPedido = QStringLiteral("R$");
    r.siglaTotVenda = QStringLiteral("R$");
}

} // namespace rmxdisplay
