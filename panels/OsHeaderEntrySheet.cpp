/*
 * Holds the query and the label bindings with which the entry-sheet form shows one service order.
 * The query starts from the order and reaches everything else by left joins, so an order without
 * an entry sheet, fiscal document or product data still gives its row, with nulls in those
 * columns. The bindings then name, by text, which control takes which column. The profile is plain
 * constant data: osheader::load and osheader::clear in OsHeaderPanel.cpp are the functions that
 * put a profile to work on a form.
 */
#include "panels/OsHeaderPanel.h"

namespace osheader {

namespace {

// One row per order: the active entry sheet (the one a correction writes), the first entry
// document of the receipt protocol and the product's first customer part number. The
// ITAUTEC branch and customer come from the sheet itself, else from its IBM block.
const QString kEntrySheetSql = QStringLiteral(
    "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.CCSP, A.DM, A.SIT_ITEM, A.CUS, A.DT_EM, A.HR_EM,"
    " A1.NRFE, A1.OBS_FENTRADA, A1.ME1, A1.ME2, A1.ME3, A1.ME4, A1.ME5, A1.ME6, A1.ME7, A1.ME8, A1.TP_SERV, A1.DT_PASV,"
    " A1.TDM, A1.CDEF, A1.OBS_DEFMENCIONADO,"
    " IBM.BOD, IBM.LCD, COALESCE(A1.FILIAL_CLI, IBM.FILIAL_CLI) AS FILIAL_CLI, COALESCE(A1.CLIENTE_CLI, IBM.CLIENTE_CLI) AS CLIENTE_CLI,"
    " IBM.DEFEITO_IBM, IBM.CDI_TIPO, IBM.CDI_REF, IBM.CDI_FIL, IBM.CDI_MATR, IBM.CDI_RECPCAO, IBM.CDI_DIVID, IBM.IBM_52S,"
    " B.SIT_OS, B.S_PROD, B.SPK, B1.SITUACAO AS SITPROD, B2.SITUACAO AS SITOS,"
    " F.CRS, F.CMZ, F1.NR_DF, F1.DT_DF, C1.RAZAO_SOCIAL, C3.IBM, D.NOME_CCSP, D1.CS, D1.NOME_SERVICO,"
    " P.CODIGO, P.NOME_PRODUTO, FS.cSetor, FS.NOME_SETOR, K.EQP, K.CLPROD, J.PN_CLIENTE, L.PARTN,"
    " U.NOME AS USUARIO_OS, Z.STATUS AS STATUS_VANTORIS, DF.NOME_DEFEITO"
    " FROM OS A"
    " LEFT JOIN OS_FICHAENTRADA A1 ON A1.NRFE = (SELECT MIN(X.NRFE) FROM OS_FICHAENTRADA X WHERE X.NR_OS = A.NR_OS AND X.SIT_REG = 'E')"
    " LEFT JOIN OS_FICHAENTRADA_IBM IBM ON IBM.NRFE = A1.NRFE"
    " LEFT JOIN OS_DEFEITO DF ON DF.cDEF = A1.CDEF"
    " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
    " LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD"
    " LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA FA ON FA.ID = (SELECT MIN(X.ID) FROM FISCAL_ARQLF_ARQENTRADA X WHERE X.RMR = A.RMR)"
    " LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = FA.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO F1 ON F1.NR_FISCAL = FA.NR_FISCAL"
    " LEFT JOIN SIS_RS_CLIENTE C1 ON C1.CRS = F.CRS"
    " LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM C3 ON C3.CRS = F.CRS"
    " LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP"
    " LEFT JOIN osztr_servico D1 ON D1.CS = D.CS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor FS ON FS.cSetor = P.cSetor"
    " LEFT JOIN SIS_PRODUTO_SERVICO K ON K.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = A.CODPROD)"
    " LEFT JOIN SIS_PRODUTO_PARTN L ON L.cPARTN = J.cPARTN"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK"
    " WHERE A.NR_OS = ? LIMIT 1");

// A short form of field for this table, with Emptied and Plain as defaults because they fit most
// rows. It passes an empty default text, so asking for Empty::Default here would have no effect.
// The fifth argument is the gate, while the function of the same name in OsHeaderPanel.cpp has the
// default text in that place and the gate after it; a row copied from one file to the other needs
// its arguments shifted.
viewer::Binding f(const char* control, const char* column, Empty e = Empty::Emptied, Fmt fmt = Fmt::Plain, const char* gate = nullptr,
                  QStringList also = {}) {
    return field(control, column, e, fmt, QString(), gate, also);
}

} // namespace

// A code and its description are tied in both directions: the row of LBLCCSP names LBLNOMECCSP in
// its also list, and the row of LBLNOMECCSP names the column CCSP as its gate. When a label or a
// column alias is renamed, both rows have to follow. The sector, service account, product status,
// order status and SPK pairs work the same way.
const Profile& entrySheet() {
    // Column names here must match the names the query gives out, not those in the tables: SITPROD
    // and SITOS are both called SITUACAO at their source, and USUARIO_OS is the user's NOME. The
    // compiler checks none of this, so a new row needs its column in the SELECT as well. The query
    // does not filter the order itself by SIT_REG, only its entry sheet, so an order that is not
    // active can be shown too.
    static const Profile p{QStringLiteral("ZIVEZUVA_FRMCSTA_FICHAENTRADA"), {kEntrySheetSql, {
        f("LBLOS", "NR_OS"), f("LBLRMR", "RMR"),
        f("LBLNR_NFE", "NR_DF"), f("LBLDT_NFE", "DT_DF", Empty::Emptied, Fmt::Date),
        f("LBLCODPROD", "CODPROD"), f("LBLcPROD", "CODIGO"), f("LBLPARTN", "PARTN"), f("LBLTIPOEQUIPA", "EQP"),
        f("LBLNOMEPRODUTO", "NOME_PRODUTO"), f("LBLPN_CLIENTE", "PN_CLIENTE"),
        f("LBLcSetor", "cSetor", Empty::Emptied, Fmt::Plain, nullptr, {QStringLiteral("LBLSETOR")}),
        f("LBLSETOR", "NOME_SETOR", Empty::Emptied, Fmt::Plain, "cSetor"),
        f("LBLCTRLINTERNO", "CTRL_INTERNO"), f("LBLSERIE", "SERIE_PECA"),
        f("LBLCCSP", "CCSP", Empty::Emptied, Fmt::Plain, nullptr, {QStringLiteral("LBLNOMECCSP")}),
        f("LBLNOMECCSP", "NOME_CCSP", Empty::Emptied, Fmt::Plain, "CCSP"),
        f("LBLCS", "CS", Empty::Emptied, Fmt::Plain, nullptr, {QStringLiteral("LBLCONTASERVICO")}),
        f("LBLCONTASERVICO", "NOME_SERVICO", Empty::Emptied, Fmt::Plain, "CS"),
        f("LBLDM", "DM"), f("LBLSITITEM", "SIT_ITEM"), f("LBLCRS", "CRS"), f("LBLCMZ", "CMZ"),
        f("LBLCLIENTE", "RAZAO_SOCIAL"), f("LBLIBM", "IBM"),
        f("LBLDATAENTRADA", "DT_EM", Empty::Emptied, Fmt::Date), f("LBLHORAENTRADA", "HR_EM", Empty::Emptied, Fmt::Time),
        f("LBLFUNCIONARIO_RCBTO", "USUARIO_OS", Empty::Emptied),
        f("LBLSPROD", "S_PROD", Empty::Emptied, Fmt::Plain, nullptr, {QStringLiteral("LBLSTATUS_PRODUTO")}),
        f("LBLSTATUS_PRODUTO", "SITPROD", Empty::Emptied, Fmt::Plain, "S_PROD"),
        f("LBLSITOS", "SIT_OS", Empty::Emptied, Fmt::Plain, nullptr, {QStringLiteral("LBLSTATUSOS")}),
        f("LBLSTATUSOS", "SITOS", Empty::Emptied, Fmt::Plain, "SIT_OS"),
        f("LBLSPK", "SPK", Empty::Emptied, Fmt::Plain, nullptr, {QStringLiteral("LBLSTATUSVANTORIS")}),
        f("LBLSTATUSVANTORIS", "STATUS_VANTORIS", Empty::Emptied, Fmt::Plain, "SPK"),
        f("LBLNRFENTRADA", "NRFE"), f("LBLCODCLASSPROD", "CLPROD"),
        f("TXTREF", "CDI_REF"), f("TXTFIL", "CDI_FIL"), f("TXTMATRICULAIBM", "CDI_MATR"),
        f("TXTDEFEITOMENCIONADO", "OBS_DEFMENCIONADO"),
        f("TXTOBSERVENTRADA", "OBS_FENTRADA", Empty::Emptied), f("TXT52S", "IBM_52S", Empty::Emptied),
        f("TXTFILIALITAUTEC", "FILIAL_CLI"), f("TXTCLIITAUTEC", "CLIENTE_CLI"), f("TXTDEFEITOIBM", "DEFEITO_IBM"),
        f("LBLCODIGODEFEITO", "CDEF"),
        // Hidden carriers of what the screen turns into marks, options, list picks and masks.
        f("LBLTDM", "TDM"), f("LBLCDI_TIPO", "CDI_TIPO"), f("LBLCDI_RECPCAO", "CDI_RECPCAO"), f("LBLCDI_DIVID", "CDI_DIVID"),
        f("LBLBOD", "BOD"), f("LBLLCD", "LCD"), f("LBLTP_SERV", "TP_SERV"), f("LBLDT_PASV", "DT_PASV", Empty::Emptied, Fmt::Date),
        f("LBLNOME_DEFEITO", "NOME_DEFEITO"),
        f("LBLRESP_ME1", "ME1"), f("LBLRESP_ME2", "ME2"), f("LBLRESP_ME3", "ME3"), f("LBLRESP_ME4", "ME4"),
        f("LBLRESP_ME5", "ME5"), f("LBLRESP_ME6", "ME6"), f("LBLRESP_ME7", "ME7"), f("LBLRESP_ME8", "ME8"),
    }}};
    return p;
}

} // namespace osheader
