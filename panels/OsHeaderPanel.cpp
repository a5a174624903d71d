/*
 * Defines what the service-order screens show in their header and fills or empties it. Each
 * profile joins a form name, one query and a list of bindings from columns to controls; a screen
 * passes its profile to load with the key of the record, and to clear to empty the same header.
 * The actual reading and writing is done by the viewer functions, to which the profile's record is
 * handed. The queries use left joins throughout, so missing related data leaves nulls rather than
 * losing the main row. Profiles are constant and built on first use, so the references to them
 * stay valid until the program ends.
 */
#include "panels/OsHeaderPanel.h"
#include "common/LoginContext.h"
#include "rules/serviceorder/PositionAsShown.h"
#include "platform/Form.h"
#include "platform/Ui.h"

#include <QDate>

namespace osheader {

// Counts the days from the entry date to the working date of the login, not to the computer's
// clock. An entry on 01/03/2024 with a working date of 11/03/2024 gives 10, the same day gives 0,
// and an entry date after the working date gives a negative number. The text must be in the form
// dd/MM/yyyy: an empty text, another layout or an impossible day such as 31/02/2024 counts as
// having no date.
QString daysSinceEntry(const QString& entryDate, const QString& spk) {
    QDate base = QDate::fromString(entryDate, QStringLiteral("dd/MM/yyyy"));
    // Status 999 without a usable date counts from the working date itself, so the answer is 0
    // instead of an empty text. With a valid entry date this status changes nothing.
    if (spk == QLatin1String("999") && !base.isValid()) base = login::workingDate();
    // An order without an entry date has no age to show.
    if (!base.isValid()) return QString();
    return QString::number(base.daysTo(login::workingDate()));
}

// Returns true when the record was found. Otherwise the result is false whether or not the message
// appears, so a caller must test it and not rely on the user having been told. keep is passed on
// unchanged to viewer::load, for callers that need columns from the recordset that no label shows.
bool load(ui::Form* form, const Profile& p, qint64 nrOs, const std::function<void(const db::Recordset&)>& keep) {
    if (viewer::load(form, p.record, nrOs, keep)) return true;
    // This flag only silences the message. Whether the form keeps its old contents is decided
    // separately, by keepsWhenMissing in the record.
    if (p.quietWhenMissing) return false;
    ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"), ui::vbOKOnly);
    return false;
}

// Works from the same record as load, so a control added to a profile's bindings is covered here
// without further change.
void clear(ui::Form* form, const Profile& p) { viewer::clear(form, p.record); }

// Builds one binding. The choice e is not stored: it only decides whether def is kept, so
// Empty::Default with an empty def gives the same binding as Empty::Emptied, and a def given along
// with Emptied is dropped. For example, LBLIBM with Default and N carries N as its default text,
// while with Emptied it would carry an empty one. A null gate becomes an empty name. Control and
// column names are read as Latin-1, so keep them plain ASCII; an accented letter in a UTF-8 source
// would turn into two wrong characters.
viewer::Binding field(const char* control, const char* column, Empty e, Fmt fmt, const QString& def, const char* gate, QStringList also) {
    return {QString::fromLatin1(control), QString::fromLatin1(column), fmt, e == Empty::Default ? def : QString(),
            gate ? QString::fromLatin1(gate) : QString(), also};
}

namespace {

// Only an active order is found, since the order itself must have SIT_REG E. The restriction is
// the one with the highest key, whatever its own state. positionCountColumn is given the alias B,
// so OS_ARQUIVO_POSICAO must keep that alias; its result comes out as VERSAO_POSICAO, which no
// label shows and which is there for the caller's keep function. The pieces of text are glued
// together as they stand: each line needs its leading space, and the comma before the inserted
// column has to stay.
const QString kWorkstationSql = QStringLiteral(
    "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.CCSP, A.DM, A.SIT_ITEM, A.DT_EM, A.HR_EM,"
    " A1.NRFE, AF2.IBM_52S, B.SIT_OS, B.S_PROD, B.SPK, B.CF_TEC, B.StDEV, B1.SITUACAO AS SITPROD, B2.SITUACAO AS SITOS,"
    " B3.NR_OCC, B3.vOC, B3.vVDA, B3.vServ, R.PN_DIVERGE, R.CODPROD_DIV, LF.IDtRS, LF.CRS, LF.CMZ, N.NR_DF, N.DT_DF,"
    " C1.RAZAO_SOCIAL, C1.IDcRS, FA.UF, C1A.IBM, C1B.COBRA, C1C.TFOP, C1C.TPL_OCC, C1C.cTFC,"
    " D.NOME_CCSP, D.TP_DEBITO, D.CS, D1.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO, P.NCM, P.ORIG, P.cFamProd,"
    " F.cSetor, F.NOME_SETOR, G.TDA, G.OBS_DEFAPRESENTADO, G.OBS_CONCLUIR, G.STS, G.CTR, G.NDF, G1.NOME_STS, G2.NOME_CTR,"
    " K.EQP, K.CLPROD, J.PN_CLIENTE, L.PARTN, V.OSVDA, U.NOME AS USUARIO_OS, U1.NOME AS TECNICO, Z.STATUS AS STATUS_VANTORIS, ") +
    serviceorder::positionCountColumn(QStringLiteral("B")) + QStringLiteral(" AS VERSAO_POSICAO"
    " FROM OS A"
    " LEFT JOIN OS_FICHAENTRADA A1 ON A1.NR_OS = A.NR_OS"
    " LEFT JOIN OS_FICHAENTRADA_IBM AF2 ON AF2.NRFE = A1.NRFE"
    " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
    " LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD"
    " LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS"
    " LEFT JOIN fin_occ_arqpedido_detalhe B3 ON B3.NR_OS = A.NR_OS"
    " LEFT JOIN OS_ARQUIVO_RESTRICAO R ON R.ID_RSTR = (SELECT MAX(X.ID_RSTR) FROM OS_ARQUIVO_RESTRICAO X WHERE X.NR_OS = A.NR_OS)"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA EF ON EF.RMR = A.RMR"
    " LEFT JOIN FISCAL_ARQLF LF ON LF.NR_FISCAL = EF.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.NR_FISCAL = EF.NR_FISCAL"
    " LEFT JOIN SIS_RS_CLIENTE C1 ON C1.CRS = LF.CRS"
    " LEFT JOIN ZTR_CEP CA ON CA.IDcep = C1.IDcep"
    " LEFT JOIN ZTR_BAIRRO Br ON Br.cBAIRRO = CA.cBAIRRO"
    " LEFT JOIN ZTR_CIDADE SA ON SA.cMun = Br.cMun"
    " LEFT JOIN ZTR_UF FA ON FA.cUF = SA.cUF"
    " LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM C1A ON C1A.CRS = LF.CRS"
    " LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_COBRA C1B ON C1B.CRS = LF.CRS"
    " LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO_FATSERV C1C ON C1C.cRS = LF.CRS"
    " LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP"
    " LEFT JOIN osztr_servico D1 ON D1.CS = D.CS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor F ON F.cSetor = P.cSetor"
    " LEFT JOIN OS_ARQUIVO_SERVICO G ON G.NR_OS = A.NR_OS"
    " LEFT JOIN OSZTR_STS G1 ON G1.STS = G.STS"
    " LEFT JOIN OSZTR_SOLUCAOTECNICA G2 ON G2.CTR = G.CTR"
    " LEFT JOIN SIS_PRODUTO_SERVICO K ON K.CODPROD = A.CODPROD"
    // The product's first customer part number (lowest key), the one the work list shows.
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = A.CODPROD)"
    " LEFT JOIN SIS_PRODUTO_PARTN L ON L.cPARTN = J.cPARTN"
    " LEFT JOIN OSVDA V ON V.NR_OS = A.NR_OS"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = B.CF_TEC"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK"
    " WHERE A.NR_OS = ? AND A.SIT_REG = 'E' LIMIT 1");

// The default text comes before the gate here, so a row with a gate but no default has to pass
// empty braces in between.
viewer::Binding f(const char* control, const char* column, Empty e = Empty::Emptied, Fmt fmt = Fmt::Plain, const QString& def = {},
                  const char* gate = nullptr, QStringList also = {}) {
    return field(control, column, e, fmt, def, gate, also);
}

} // namespace

// The profile belongs to the form that veldoOs in KnownHosts.cpp also names. The three money
// labels take their amounts from the same joined row as NR_OCC, their gate, so an order without
// that purchase-order row has nulls in all four columns, and the default text for the amounts is
// 0. NR_OCC has no label of its own but must stay in the SELECT for the gate. The labels for COBRA
// and IBM default to N, and LBLNRPEDIDO to 0.
const Profile& workstation() {
    // Some controls are named differently from their column: LBLvFAT shows vOC, LBLNRPEDIDO shows
    // OSVDA and LBLPNCORRETO shows PN_DIVERGE. Go by the second argument when tracing a value back
    // to the query.
    static const Profile p{QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), {kWorkstationSql, {
        // Columns that every active order has; a missing one empties its label.
        f("LBLOS", "NR_OS"), f("LBLRMR", "RMR"),
        f("LBLNFENTRADA", "NR_DF"), f("LBLDTNFENTRADA", "DT_DF", Empty::Emptied, Fmt::Date),
        f("LBLvFAT", "vOC", Empty::Default, Fmt::Money, QStringLiteral("0"), "NR_OCC"),
        f("LBLvVDA", "vVDA", Empty::Default, Fmt::Money, QStringLiteral("0"), "NR_OCC"),
        f("LBLvSERV", "vServ", Empty::Default, Fmt::Money, QStringLiteral("0"), "NR_OCC"),
        f("LBLStDev", "StDEV"), f("LBLCODPROD", "CODPROD"), f("LBLCODIGO", "CODIGO"), f("LBLPARTN", "PARTN"),
        f("LBLEQP", "EQP"), f("LBLCLPROD", "CLPROD"), f("LBLNOMEPRODUTO", "NOME_PRODUTO"), f("LBLPN_CLIENTE", "PN_CLIENTE"),
        f("LBLORIG", "ORIG"), f("LBLNCM", "NCM"),
        f("LBLcSetor", "cSetor", Empty::Emptied), f("LBLSETOR", "NOME_SETOR", Empty::Emptied, Fmt::Plain, {}, "cSetor"),
        f("LBLCODPROD_DIV", "CODPROD_DIV"), f("LBLCTRLINTERNO", "CTRL_INTERNO"), f("LBLSERIE", "SERIE_PECA"),
        f("LBLCCSP", "CCSP", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLNOMECCSP")}),
        f("LBLNOMECCSP", "NOME_CCSP", Empty::Emptied, Fmt::Plain, {}, "CCSP"),
        f("LBLCS", "CS", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLCONTASERVICO")}),
        f("LBLCONTASERVICO", "NOME_SERVICO", Empty::Emptied, Fmt::Plain, {}, "CS"),
        f("LBLTPDEBITO", "TP_DEBITO"), f("LBLDM", "DM"), f("LBLSITITEM", "SIT_ITEM"),
        f("LBLIDtRS", "IDtRS"), f("LBLIDcRS", "IDcRS"), f("LBLCRS", "CRS"), f("LBLCMZ", "CMZ"),
        f("LBLCLIENTE", "RAZAO_SOCIAL"), f("LBLUF_Dest", "UF"),
        f("LBLDATAENTRADA", "DT_EM", Empty::Emptied, Fmt::Date), f("LBLHORAENTRADA", "HR_EM", Empty::Emptied, Fmt::Time),
        f("LBLFUNCIONARIO_RCBTO", "USUARIO_OS", Empty::Emptied), f("LBLCODTEC", "CF_TEC"), f("LBLNOMETECNICO", "TECNICO"),
        f("LBLSPROD", "S_PROD", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUS_PRODUTO")}),
        f("LBLSTATUS_PRODUTO", "SITPROD", Empty::Emptied, Fmt::Plain, {}, "S_PROD"),
        f("LBLSITOS", "SIT_OS", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUSOS")}),
        f("LBLSTATUSOS", "SITOS", Empty::Emptied, Fmt::Plain, {}, "SIT_OS"),
        f("LBLSPK", "SPK", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUS_VANTORIS")}),
        f("LBLSTATUS_VANTORIS", "STATUS_VANTORIS", Empty::Emptied, Fmt::Plain, {}, "SPK"),
        f("LBLNRFENTRADA", "NRFE"), f("LBLIBM52S", "IBM_52S", Empty::Emptied),
        f("TXTDEFEITOENCONTRADO", "OBS_DEFAPRESENTADO"), f("TXTOBS_CONCLUIR", "OBS_CONCLUIR"),
        f("LBLSTS", "STS", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLNOME_STS")}),
        f("LBLNOME_STS", "NOME_STS", Empty::Emptied, Fmt::Plain, {}, "STS"),
        f("LBLCTR", "CTR", Empty::Emptied), f("LBLSOLUCAO", "NOME_CTR", Empty::Emptied, Fmt::Plain, {}, "CTR"),
        f("LBLTDA", "TDA", Empty::Emptied), f("LBLNDF", "NDF"), f("LBLTFOP", "TFOP"), f("LBLTPL_OCC", "TPL_OCC"), f("LBLcTFC", "cTFC"), f("LBLcFamProd", "cFamProd"),
        f("LBLNRPEDIDO", "OSVDA", Empty::Default, Fmt::Plain, QStringLiteral("0")),
        f("LBLCOBRA", "COBRA", Empty::Default, Fmt::Plain, QStringLiteral("N")),
        f("LBLIBM", "IBM", Empty::Default, Fmt::Plain, QStringLiteral("N")),
        f("LBLPNCORRETO", "PN_DIVERGE", Empty::Emptied),
    }}};
    return p;
}

namespace {

// The order with the party of the fiscal document it entered under: one row, the first the
// joins give (a product with several customer part numbers shows the first).
const QString kFailureSql = QStringLiteral(
    "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.CCSP, A.DM, A.SIT_ITEM, A.DT_EM, A.HR_EM,"
    " A1.NRFE, B.SIT_OS, B.S_PROD, B.SPK, B1.SITUACAO AS SITPROD, B2.SITUACAO AS SITOS, FL.IDtRS, FL.CRS, FL.CMZ, N.NR_DF, N.DT_DF,"
    " C1.RAZAO_SOCIAL, CLE.IBM, D.NOME_CCSP, D1.CS, D1.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO, F.cSetor, F.NOME_SETOR, G.NDF, K.EQP,"
    " J.PN_CLIENTE, L.PARTN, U.NOME AS USUARIO_OS, Z.STATUS AS STATUS_VANTORIS,"
    " CASE WHEN FL.CMZ IS NULL THEN NULL WHEN FL.CMZ = 1 THEN 'SIM' ELSE 'NÃO' END AS COBRA,"
    " CASE WHEN FL.IDtRS IS NULL THEN NULL ELSE 'CLIENTE' END AS TIPO_RS,"
    " (SELECT R.PN_DIVERGE FROM OS_ARQUIVO_RESTRICAO R WHERE R.NR_OS = A.NR_OS AND R.SIT_REG = 'E' AND R.PN_DIVERGE IS NOT NULL ORDER BY R.ID_RSTR DESC LIMIT 1) AS PN_DIVERGE, ") +
    serviceorder::positionCountColumn(QStringLiteral("B")) + QStringLiteral(" AS VERSAO_POSICAO"
    " FROM OS A"
    " LEFT JOIN OS_FICHAENTRADA A1 ON A1.NR_OS = A.NR_OS"
    " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
    " LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD"
    " LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA EF ON EF.RMR = A.RMR"
    " LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = EF.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.NR_FISCAL = EF.NR_FISCAL"
    " LEFT JOIN SIS_RS_CLIENTE C1 ON C1.CRS = FL.CRS"
    " LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM CLE ON CLE.CRS = FL.CRS"
    " LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP"
    " LEFT JOIN osztr_servico D1 ON D1.CS = D.CS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor F ON F.cSetor = P.cSetor"
    " LEFT JOIN OS_ARQUIVO_SERVICO G ON G.NR_OS = A.NR_OS"
    " LEFT JOIN SIS_PRODUTO_SERVICO K ON K.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PARTN L ON L.cPARTN = J.cPARTN"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK"
    " WHERE A.NR_OS = ? LIMIT 1");

// The active receipt protocol with its goods receipt and the pre-invoice data of its entering
// document; the first entry document and the first nature of operation of its code.
const QString kFailureReceiptSql = QStringLiteral(
    "SELECT D.RMR, D.IDtRMR, D.IDtPSS, D.IDtRMERC, D.SitRMERC, D.SPK, D1.TIPO_RMR, D2.TIPO_RMERC, D3.SITUACAO_RMERC, D4.TIPO_PROTOCOLO,"
    " E.NR_FISCAL, F.PRNF, F.IDtPRNF, F4.NOME_PRENOTA, F6.TIPO_PRENOTA, Z.STATUS,"
    " (SELECT L1.CNOP FROM fiscalztr_natoperacao L1 WHERE L1.CNOP = F.CNOP ORDER BY L1.ID_NATOPERACAO LIMIT 1) AS CNOP,"
    " (SELECT L1.NATUREZA_OPERACAO FROM fiscalztr_natoperacao L1 WHERE L1.CNOP = F.CNOP ORDER BY L1.ID_NATOPERACAO LIMIT 1) AS NATUREZA_OPERACAO,"
    " CASE WHEN U.NOME IS NULL THEN NULL WHEN D.DT_EM IS NULL THEN U.NOME"
    " WHEN D.HR_EM IS NULL THEN CONCAT(U.NOME, ' - ', DATE_FORMAT(D.DT_EM, '%d/%m/%Y'))"
    " ELSE CONCAT(U.NOME, ' - ', DATE_FORMAT(D.DT_EM, '%d/%m/%Y'), ' - ', TIME_FORMAT(D.HR_EM, '%H:%i:%s')) END AS EMITIDO,"
    " CASE WHEN D.DT_EDF IS NULL THEN NULL WHEN D.HR_EDF IS NULL THEN DATE_FORMAT(D.DT_EDF, '%d/%m/%Y')"
    " ELSE CONCAT(DATE_FORMAT(D.DT_EDF, '%d/%m/%Y'), ' - ', TIME_FORMAT(D.HR_EDF, '%H:%i:%s')) END AS RECEBIDO"
    " FROM VIZOR_RMR D"
    " LEFT JOIN VIZOR_RMR_IDTIPO D1 ON D1.IDtRMR = D.IDtRMR"
    " LEFT JOIN vizor_rmerc_idtipo D2 ON D2.IDtRMERC = D.IDtRMERC"
    " LEFT JOIN vizor_rmerc_sit D3 ON D3.SitRMERC = D.SitRMERC"
    " LEFT JOIN ztr_protocolo_idtipo D4 ON D4.IDtPSS = D.IDtPSS"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.ID = (SELECT MIN(X.ID) FROM FISCAL_ARQLF_ARQENTRADA X WHERE X.RMR = D.RMR)"
    " LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN ZTR_PRENOTA F4 ON F4.PRNF = F.PRNF"
    " LEFT JOIN ztr_prenota_idtipo F6 ON F6.IDtPRNF = F.IDtPRNF"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = D.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = D.SPK"
    " WHERE D.RMR = ? AND D.SIT_REG = 'E'");

} // namespace

// The part number comes from the newest active restriction that has one, and not simply from the
// newest. With restriction 5 holding a number and restriction 8 holding none, this screen shows
// the number of 5, whereas the workstation query joins row 8 and gets null. The order is not
// filtered by SIT_REG here, so an order that is not active can be loaded too, which the
// workstation profile refuses.
const Profile& failureAnalysis() {
    // COBRA is worked out in the query from CMZ: 1 gives SIM, another value gives NÃO, and null
    // stays null so that the label is emptied instead of claiming NÃO. The workstation profile
    // binds the same label to a stored column with N as default, so the texts of the two screens
    // are not interchangeable. TIPO_RS likewise reads CLIENTE only when the fiscal document has an
    // IDtRS.
    static const Profile p{QStringLiteral("MORVAN_FRMANALISEFALHA"), {kFailureSql, {
        f("LBLOS", "NR_OS"), f("LBLRMR", "RMR"),
        f("LBLNR_NFE", "NR_DF"), f("LBLDT_NFE", "DT_DF", Empty::Emptied, Fmt::Date),
        f("LBLCODPROD", "CODPROD"), f("LBLCODIGO", "CODIGO"), f("LBLNOMEPRODUTO", "NOME_PRODUTO"),
        f("LBLPARTN", "PARTN", Empty::Emptied), f("LBLPN_CLIENTE", "PN_CLIENTE"), f("LBLTIPOEQUIPA", "EQP", Empty::Emptied),
        f("LBLcSetor", "cSetor", Empty::Emptied), f("LBLSETOR", "NOME_SETOR", Empty::Emptied, Fmt::Plain, {}, "cSetor"),
        f("LBLCTRLINTERNO", "CTRL_INTERNO", Empty::Emptied), f("LBLSERIE", "SERIE_PECA", Empty::Emptied),
        f("LBLCCSP", "CCSP", Empty::Emptied), f("LBLNOMECCSP", "NOME_CCSP", Empty::Emptied, Fmt::Plain, {}, "CCSP"),
        f("LBLCS", "CS", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLCONTASERVICO")}),
        f("LBLCONTASERVICO", "NOME_SERVICO", Empty::Emptied, Fmt::Plain, {}, "CS"),
        f("LBLDM", "DM"), f("LBLSITITEM", "SIT_ITEM"),
        f("LBLIDtRS", "IDtRS"), f("LBLCRS", "CRS"), f("LBLCMZ", "CMZ"), f("LBLCOBRA", "COBRA", Empty::Emptied),
        f("LBLTIPO_RS", "TIPO_RS", Empty::Emptied), f("LBLCLIENTE", "RAZAO_SOCIAL"),
        f("LBLIBM", "IBM", Empty::Default, Fmt::Plain, QStringLiteral("N")),
        f("LBLDATAENTRADA", "DT_EM", Empty::Emptied, Fmt::Date), f("LBLHORAENTRADA", "HR_EM", Empty::Emptied, Fmt::Time),
        f("LBLFUNCIONARIO_RCBTO", "USUARIO_OS", Empty::Emptied),
        f("LBLSPROD", "S_PROD", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUS_PRODUTO")}),
        f("LBLSTATUS_PRODUTO", "SITPROD", Empty::Emptied, Fmt::Plain, {}, "S_PROD"),
        // The order's situation text comes from the order-situation list.
        f("LBLSITOS", "SIT_OS", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUSOS")}),
        f("LBLSTATUSOS", "SITOS", Empty::Emptied, Fmt::Plain, {}, "SIT_OS"),
        f("LBLSPK", "SPK", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUS_VANTORIS")}),
        f("LBLSTATUS_VANTORIS", "STATUS_VANTORIS", Empty::Emptied, Fmt::Plain, {}, "SPK"),
        f("LBLNRFENTRADA", "NRFE"), f("LBLNDF", "NDF"),
        // The correct part number of a divergent unit, as its restriction recorded it.
        f("LBLPNCORRETO", "PN_DIVERGE"),
    }}};
    return p;
}

// A second header for the form of failureAnalysis, keyed by receipt protocol: the query compares
// its parameter with RMR, so the number given to load must be the RMR and not the order number,
// although the parameter is called nrOs. Both profiles bind LBLSPK and LBLSTATUS_VANTORIS, here
// from the protocol and there from the order's position, so the two loads do not write separate
// labels for the status.
const Profile& failureAnalysisReceipt() {
    // The lambda lets the two flags be set on a local copy after the braces, before the profile
    // becomes const.
    static const Profile p = [] {
        // The query already delivers EMITIDO and RECEBIDO as finished text, so their rows are
        // Plain. CONCAT gives null as soon as one part is null, which is why the CASE leaves out
        // the missing parts: a user with a date but no time gives the name and 05/03/2024, and
        // with a time also 14:30:00. CNOP and its description are fetched by two subqueries with
        // the same filter and order, which must stay alike so that both come from the same row.
        // IDtPSS is selected only as the gate of LBLTIPO_PROTOCOLO.
        Profile r{QStringLiteral("MORVAN_FRMANALISEFALHA"), {kFailureReceiptSql, {
            f("LBLRMR1", "RMR"),
            f("LBLIDtRMR", "IDtRMR", Empty::Default, Fmt::Plain, QStringLiteral("0"), nullptr, {QStringLiteral("LBLTIPO_RMR")}),
            f("LBLTIPO_RMR", "TIPO_RMR", Empty::Emptied, Fmt::Plain, {}, "IDtRMR"),
            f("LBLTIPO_PROTOCOLO", "TIPO_PROTOCOLO", Empty::Emptied, Fmt::Plain, {}, "IDtPSS"),
            f("LBLFC_DT_HR_EM_RMR", "EMITIDO"),
            f("LBLSPK", "SPK", Empty::Default, Fmt::Plain, QStringLiteral("0"), nullptr, {QStringLiteral("LBLSTATUS_VANTORIS")}),
            f("LBLSTATUS_VANTORIS", "STATUS", Empty::Emptied, Fmt::Plain, {}, "SPK"),
            f("LBLIDtRMERC", "IDtRMERC", Empty::Default, Fmt::Plain, QStringLiteral("0"), nullptr, {QStringLiteral("LBLTIPO_RMERC")}),
            f("LBLTIPO_RMERC", "TIPO_RMERC", Empty::Emptied, Fmt::Plain, {}, "IDtRMERC"),
            f("LBLSitRMERC", "SitRMERC", Empty::Default, Fmt::Plain, QStringLiteral("0"), nullptr, {QStringLiteral("LBLSITUACAO_RMERC")}),
            f("LBLSITUACAO_RMERC", "SITUACAO_RMERC", Empty::Emptied, Fmt::Plain, {}, "SitRMERC"),
            f("LBLDT_HR_EM_RMERC", "RECEBIDO"),
            f("LBLNR_FISCAL", "NR_FISCAL"),
            f("LBLPRNF", "PRNF", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLNOME_PRENOTA")}),
            f("LBLNOME_PRENOTA", "NOME_PRENOTA", Empty::Emptied, Fmt::Plain, {}, "PRNF"),
            f("LBLIDtPRNF", "IDtPRNF", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLTIPO_PRENOTA")}),
            f("LBLTIPO_PRENOTA", "TIPO_PRENOTA", Empty::Emptied, Fmt::Plain, {}, "IDtPRNF"),
            f("LBLCNOP", "CNOP", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLNATUREZA_OPERACAO")}),
            f("LBLNATUREZA_OPERACAO", "NATUREZA_OPERACAO", Empty::Emptied, Fmt::Plain, {}, "CNOP"),
        }}};
        // With this set, load returns false without its message, whose text speaks of the order's
        // position and not of a protocol.
        r.quietWhenMissing = true;
        // An inactive protocol is not found: the tabs keep the one they showed.
        r.record.keepsWhenMissing = true;
        return r;
    }();
    return p;
}

namespace {

// The fiscal data here come from FISCAL_LFRELRETORNO by order number, not through the receipt
// protocol as in the other order queries, and so the columns are NR_NFE and DT_NFE instead of
// NR_DF and DT_DF. There is no SIT_REG condition, so orders that are not active can be viewed.
// CUS, CF_TEC and NR_FISCAL have no binding in orderViewer; they can be read only from the
// recordset. LIMIT 1 keeps the result to one row when an order has several restrictions or its
// product several customer part numbers.
const QString kViewerSql = QStringLiteral(
    "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, A.SIT_ITEM, A.CUS, A.DT_EM, A.HR_EM,"
    " A1.NRFE, B.SIT_OS, B.S_PROD, B.SPK, B.CF_TEC, B1.SITUACAO AS SITPROD, B2.SITUACAO AS SITOS, B4.PN_DIVERGE,"
    " EF.NR_NFE, EF.DT_NFE, EF.NR_FISCAL, EF.CRS, EF.CMZ, C1.RAZAO_SOCIAL, C1A.IBM, D.NOME_CCSP, D1.CS, D1.NOME_SERVICO,"
    " P.CODIGO, P.NOME_PRODUTO, F.cSetor, F.NOME_SETOR, K.EQP, J.PN_CLIENTE, L.PARTN,"
    " U.NOME AS USUARIO_OS, Z.STATUS AS STATUS_VANTORIS"
    " FROM OS A"
    " LEFT JOIN OS_FICHAENTRADA A1 ON A1.NR_OS = A.NR_OS"
    " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
    " LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD"
    " LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS"
    " LEFT JOIN OS_ARQUIVO_RESTRICAO B4 ON B4.NR_OS = A.NR_OS"
    " LEFT JOIN FISCAL_LFRELRETORNO EF ON EF.NR_OS = A.NR_OS"
    " LEFT JOIN SIS_RS_CLIENTE C1 ON C1.CRS = EF.CRS"
    " LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM C1A ON C1A.CRS = EF.CRS"
    " LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP"
    " LEFT JOIN osztr_servico D1 ON D1.CS = D.CS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor F ON F.cSetor = P.cSetor"
    " LEFT JOIN SIS_PRODUTO_SERVICO K ON K.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PARTN L ON L.cPARTN = J.cPARTN"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK"
    " WHERE A.NR_OS = ? LIMIT 1");

// What the detail and the outsourced-repair viewers show alike of the order: its keys, product,
// sector, accounts, party, who took it in and its status pairs.
QList<viewer::Binding> viewerColumns(QList<viewer::Binding> own) {
    // Both kViewerSql and kOutsourcingSql must return each column named below under the same
    // alias, so a row added here needs its column in the two queries. What differs between the
    // screens is passed in own and comes first in the list: the product code, for instance, goes
    // to LBLCODIGO on one screen and to LBLcPROD on the other. The sector pair is tied through the
    // LBLSETOR row alone, which has both the gate and the also list.
    return own + QList<viewer::Binding>{
        f("LBLOS", "NR_OS"), f("LBLRMR", "RMR"), f("LBLCODPROD", "CODPROD"),
        f("LBLPARTN", "PARTN"), f("LBLTIPOEQUIPA", "EQP"), f("LBLNOMEPRODUTO", "NOME_PRODUTO"), f("LBLPN_CLIENTE", "PN_CLIENTE"),
        // No sector row: both empty.
        f("LBLcSetor", "cSetor", Empty::Emptied),
        f("LBLSETOR", "NOME_SETOR", Empty::Emptied, Fmt::Plain, {}, "cSetor", {QStringLiteral("LBLcSetor")}),
        f("LBLCTRLINTERNO", "CTRL_INTERNO"), f("LBLSERIE", "SERIE_PECA"), f("LBLSERIAL_CLIENTE", "SERIAL_CLIENTE"),
        f("LBLCCSP", "CCSP", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLNOMECCSP")}),
        f("LBLNOMECCSP", "NOME_CCSP", Empty::Emptied, Fmt::Plain, {}, "CCSP"),
        f("LBLCS", "CS", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLCONTASERVICO")}),
        f("LBLCONTASERVICO", "NOME_SERVICO", Empty::Emptied, Fmt::Plain, {}, "CS"),
        f("LBLDM", "DM"), f("LBLSITITEM", "SIT_ITEM"), f("LBLCRS", "CRS"), f("LBLCMZ", "CMZ"), f("LBLCLIENTE", "RAZAO_SOCIAL"),
        f("LBLHORAENTRADA", "HR_EM", Empty::Emptied, Fmt::Time), f("LBLFUNCIONARIO_RCBTO", "USUARIO_OS"),
        f("LBLSPROD", "S_PROD", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUS_PRODUTO")}),
        f("LBLSTATUS_PRODUTO", "SITPROD", Empty::Emptied, Fmt::Plain, {}, "S_PROD"),
        f("LBLSITOS", "SIT_OS", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUSOS")}),
        f("LBLSTATUSOS", "SITOS", Empty::Emptied, Fmt::Plain, {}, "SIT_OS"),
        f("LBLSPK", "SPK", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUSVANTORIS")}),
        f("LBLSTATUSVANTORIS", "STATUS_VANTORIS", Empty::Emptied, Fmt::Plain, {}, "SPK"),
        f("LBLNRFENTRADA", "NRFE"), f("LBLPNCORRETO", "PN_DIVERGE"),
    };
}

} // namespace

// Adds to the shared rows the entry date, the fiscal document's number and date, the product code
// and the IBM mark, which reads N when the customer has no such row. The form name contains an
// accented letter and must match the form's own name exactly.
const Profile& orderViewer() {
    static const Profile p{QStringLiteral("ZIVEZUVA_FRMORDEMSERVIÇO"), {kViewerSql, viewerColumns({
        f("LBLDATAENTRADA", "DT_EM", Empty::Emptied, Fmt::Date), f("LBLNR_NFE", "NR_NFE"),
        f("LBLDT_NFE", "DT_NFE", Empty::Emptied, Fmt::Date), f("LBLCODIGO", "CODIGO"),
        f("LBLIBM", "IBM", Empty::Default, Fmt::Plain, QStringLiteral("N")),
    })}};
    return p;
}

namespace {

// The first entry fiscal document of the receipt protocol and the first customer part number:
// one row per order whatever the joins hold.
const QString kOutsourcingSql = QStringLiteral(
    "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, A.SIT_ITEM, A.DT_EM, A.HR_EM,"
    " A1.NRFE, B.SIT_OS, B.S_PROD, B.SPK, B1.SITUACAO AS SITPROD, B2.SITUACAO AS SITOS, B4.PN_DIVERGE,"
    " L.CRS, L.CMZ, N.NR_DF, C1.RAZAO_SOCIAL, D.NOME_CCSP, D1.CS, D1.NOME_SERVICO,"
    " P.CODIGO, P.NOME_PRODUTO, F.cSetor, F.NOME_SETOR, K.EQP, J.PN_CLIENTE, M.PARTN,"
    " U.NOME AS USUARIO_OS, Z.STATUS AS STATUS_VANTORIS"
    " FROM OS A"
    " LEFT JOIN OS_FICHAENTRADA A1 ON A1.NR_OS = A.NR_OS"
    " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
    " LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD"
    " LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS"
    " LEFT JOIN OS_ARQUIVO_RESTRICAO B4 ON B4.NR_OS = A.NR_OS"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.ID = (SELECT MIN(E2.ID) FROM FISCAL_ARQLF_ARQENTRADA E2 WHERE E2.RMR = A.RMR)"
    " LEFT JOIN FISCAL_ARQLF L ON L.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN SIS_RS_CLIENTE C1 ON C1.CRS = L.CRS"
    " LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP"
    " LEFT JOIN osztr_servico D1 ON D1.CS = D.CS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor F ON F.cSetor = P.cSetor"
    " LEFT JOIN SIS_PRODUTO_SERVICO K ON K.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.cPNCLIENTE = (SELECT MIN(J2.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE J2 WHERE J2.CODPROD = A.CODPROD)"
    " LEFT JOIN SIS_PRODUTO_PARTN M ON M.cPARTN = J.cPARTN"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK"
    " WHERE A.NR_OS = ? LIMIT 1");

} // namespace

// LBLDT_NFE is given DT_EM, so despite its name it holds the date of the order and not that of the
// fiscal document, which this query does not even select. NR_DF beside it does belong to the
// document. There is no LBLDATAENTRADA or LBLIBM row, as the orderViewer profile has; an IBM row
// would first need its join and column in kOutsourcingSql.
const Profile& outsourcingViewer() {
    // The day count starts from the order's own creation date.
    static const Profile p{QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE"), {kOutsourcingSql, viewerColumns({
        f("LBLNR_NFE", "NR_DF"), f("LBLcPROD", "CODIGO"), f("LBLDT_NFE", "DT_EM", Empty::Emptied, Fmt::Date),
    })}};
    return p;
}

namespace {

// One row per order whatever the joins hold: the first entry fiscal document of the receipt
// protocol, the first customer part number, the latest active report and restriction.
const QString kTechnicalReportSql = QStringLiteral(
    "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, A.SIT_ITEM, A.DT_EM, A.HR_EM,"
    " A1.NRFE, B.SIT_OS, B.S_PROD, B.SPK, B.CF_TEC, B1.SITUACAO AS SITPROD, B2.SITUACAO AS SITOS,"
    " C.CRS, C.CMZ, NF.NR_DF, NF.DT_DF, C1.RAZAO_SOCIAL, C1A.IBM, D.NOME_CCSP, D1.CS, D1.NOME_SERVICO,"
    " P.CODIGO, P.NOME_PRODUTO, F.cSetor, F.NOME_SETOR, K.EQP, J.PN_CLIENTE, M.PARTN,"
    " U.NOME AS USUARIO_OS, Z.STATUS AS STATUS_VANTORIS, R.RSTR,"
    " LD.DT_TEC, LD.HR_TEC, LD.CHK1, LD.CHK2, LD.CHK3, LD.CHK4, LD.DETALHE, LD.OBSERVACAO, U2.NOME AS TECNICO_LAUDO"
    " FROM OS A"
    " LEFT JOIN OS_FICHAENTRADA A1 ON A1.NRFE = (SELECT MAX(A2.NRFE) FROM OS_FICHAENTRADA A2 WHERE A2.NR_OS = A.NR_OS AND A2.SIT_REG = 'E')"
    " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
    " LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD"
    " LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA EF ON EF.ID = (SELECT MIN(E2.ID) FROM FISCAL_ARQLF_ARQENTRADA E2 WHERE E2.RMR = A.RMR)"
    " LEFT JOIN FISCAL_ARQLF C ON C.NR_FISCAL = EF.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO NF ON NF.NR_FISCAL = EF.NR_FISCAL"
    " LEFT JOIN SIS_RS_CLIENTE C1 ON C1.CRS = C.CRS"
    " LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM C1A ON C1A.CRS = C.CRS"
    " LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP"
    " LEFT JOIN osztr_servico D1 ON D1.CS = D.CS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor F ON F.cSetor = P.cSetor"
    " LEFT JOIN SIS_PRODUTO_SERVICO K ON K.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.cPNCLIENTE = (SELECT MIN(J2.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE J2 WHERE J2.CODPROD = A.CODPROD)"
    " LEFT JOIN SIS_PRODUTO_PARTN M ON M.cPARTN = J.cPARTN"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK"
    " LEFT JOIN OS_ARQUIVO_RESTRICAO R ON R.ID_RSTR = (SELECT MAX(R2.ID_RSTR) FROM OS_ARQUIVO_RESTRICAO R2 WHERE R2.NR_OS = A.NR_OS AND R2.SIT_REG = 'E')"
    " LEFT JOIN OS_LAUDOTECNICO LD ON LD.ID_LAUDO = (SELECT MAX(L2.ID_LAUDO) FROM OS_LAUDOTECNICO L2 WHERE L2.NR_OS = A.NR_OS AND L2.SIT_REG = 'E')"
    " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = LD.CF_TEC"
    " WHERE A.NR_OS = ? LIMIT 1");

} // namespace

// Shows the order together with its latest active technical report. The entry sheet is the active
// one with the highest number, whereas entrySheet takes the lowest: with active sheets 10 and 14,
// this screen shows 14 and the other 10. The SIT_REG test stands inside the MAX subqueries on
// purpose of the result: put on the join instead, a newer inactive report would be picked first
// and then rejected, hiding an older active one. An order without an active report still loads,
// with the report's controls empty.
const Profile& technicalReport() {
    // Two technicians can appear here: LBLCODTEC holds the code from the order's position, while
    // LBLTECNICO holds the name of the one recorded in the report. They come from different rows
    // and need not be the same person, so do not treat one as the description of the other. The
    // report's text goes to TXTLAUDO from OBSERVACAO, and DETALHE goes to CMBSEMCONSERTO.
    static const Profile p{QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO"), {kTechnicalReportSql, {
        f("LBLOS", "NR_OS"), f("LBLRMR", "RMR"), f("LBLNR_NFE", "NR_DF"), f("LBLDT_NFE", "DT_DF", Empty::Emptied, Fmt::Date),
        f("LBLCODPROD", "CODPROD"), f("LBLcPROD", "CODIGO"), f("LBLPARTN", "PARTN", Empty::Emptied),
        f("LBLTIPOEQUIPA", "EQP", Empty::Emptied), f("LBLNOMEPRODUTO", "NOME_PRODUTO"), f("LBLPN_CLIENTE", "PN_CLIENTE"),
        f("LBLcSetor", "cSetor", Empty::Emptied),
        f("LBLSETOR", "NOME_SETOR", Empty::Emptied, Fmt::Plain, {}, "cSetor"),
        f("LBLCTRLINTERNO", "CTRL_INTERNO"), f("LBLSERIE", "SERIE_PECA"), f("LBLSERIAL_CLIENTE", "SERIAL_CLIENTE"),
        f("LBLCCSP", "CCSP", Empty::Emptied),
        f("LBLNOMECCSP", "NOME_CCSP", Empty::Emptied, Fmt::Plain, {}, "CCSP"),
        f("LBLCS", "CS"), f("LBLCONTASERVICO", "NOME_SERVICO"),
        f("LBLDM", "DM"), f("LBLSITITEM", "SIT_ITEM"), f("LBLCRS", "CRS"), f("LBLCMZ", "CMZ"),
        f("LBLCLIENTE", "RAZAO_SOCIAL"), f("LBLIBM", "IBM"),
        f("LBLDATAENTRADA", "DT_EM", Empty::Emptied, Fmt::Date), f("LBLHORAENTRADA", "HR_EM", Empty::Emptied, Fmt::Time),
        f("LBLFUNCIONARIO_RCBTO", "USUARIO_OS", Empty::Emptied),
        f("LBLSPROD", "S_PROD", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUS_PRODUTO")}),
        f("LBLSTATUS_PRODUTO", "SITPROD", Empty::Emptied, Fmt::Plain, {}, "S_PROD"),
        f("LBLSITOS", "SIT_OS", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUSOS")}),
        f("LBLSTATUSOS", "SITOS", Empty::Emptied, Fmt::Plain, {}, "SIT_OS"),
        f("LBLSPK", "SPK", Empty::Emptied, Fmt::Plain, {}, nullptr, {QStringLiteral("LBLSTATUSVANTORIS")}),
        f("LBLSTATUSVANTORIS", "STATUS_VANTORIS", Empty::Emptied, Fmt::Plain, {}, "SPK"),
        f("LBLNRFENTRADA", "NRFE"), f("LBLCODTEC", "CF_TEC", Empty::Emptied), f("LBLRSTR", "RSTR"),
        f("LBLTECNICO", "TECNICO_LAUDO"), f("TXTLAUDO", "OBSERVACAO"), f("CMBSEMCONSERTO", "DETALHE"),
        f("LBLDT_TEC", "DT_TEC", Empty::Emptied, Fmt::Date), f("LBLHR_TEC", "HR_TEC", Empty::Emptied, Fmt::Time),
        f("LBLCHK1", "CHK1"), f("LBLCHK2", "CHK2"), f("LBLCHK3", "CHK3"), f("LBLCHK4", "CHK4"),
    }}};
    return p;
}

} // namespace osheader
