// The order's display on the detail viewer: header, stage strip, the tab loaders and
// their grids, and the two lists of the search panel.
#include "forms/GridFill.h"
#include "common/step/Parse.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/SharedAccess.h"
#include "common/StageStamp.h"
#include "db/Sql.h"
#include "panels/OsHeaderPanel.h"
#include "panels/ServiceHistory.h"
#include "panels/StageStrip.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Ui.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"

#include <QDate>

using gridtable::Column;
using gridtable::Columns;
using gridtable::Fmt;
using gridtable::RowView;

namespace {

// Short alignment names keep the column tables below to one line per column. They are handed
// unchanged to gridtable::Column, where a column states its own alignment beside its width.
constexpr int L_ = ui::FlexGrid::LeftCenter;
constexpr int C_ = ui::FlexGrid::CenterCenter;
constexpr int T_ = ui::FlexGrid::LeftTop;
// A column marked D_ carries kAlignNotSet, so it chooses no alignment of its own, unlike the three
// values above.
constexpr int D_ = gridtable::kAlignNotSet;
// Background colours for LBLSITITEM. MOSTRAR_DADOS first puts kWhite back and then applies one of
// the other two when the item's situation is exactly OK or DIVERGENTE.
constexpr qint64 kSituationOk = 12648384, kSituationDivergent = 255, kWhite = 16777215;

const QString S_SEL = QStringLiteral("SEL");

// The stamps of this screen: the restriction follow-up needs user, date and time; the exit
// leg, the quality control and the packing show the user with whatever date and time it has;
// the outsourcing record needs all three and has no blanks around its second dash.
const StampRule kRestriction{QStringLiteral(" - "), QStringLiteral(" - "), StampRule::Shows::OnlyComplete};
// The first text stands between user and date, the second between date and time, so a full stamp
// reads as the user, a bare dash, the date, a spaced dash and the time. Swapping the two strings
// would move the blanks to the other dash.
const StampRule kExit{QStringLiteral("-"), QStringLiteral(" - "), StampRule::Shows::WithBlanks};
const StampRule kOutsourcing{QStringLiteral(" - "), QStringLiteral("-"), StampRule::Shows::OnlyComplete};

std::function<QString(const RowView&)> composeOf(std::function<QString(const RowView&)> f) { return f; }

// Titles hold accented letters and go through fromUtf8; the sources are plain ASCII column names,
// for which fromLatin1 is enough. A source is SQL text that gridtable::selectList puts into the
// SELECT, so it needs the table alias used in the matching FROM, and may carry its own AS name.
Column col(const char* title, int width, int align, const char* source, Fmt fmt = Fmt::Text) {
    return Column{QString::fromUtf8(title), width, align, QString::fromLatin1(source), fmt, QString(), {}};
}
// A composed column has no source, so it adds nothing to the SELECT by itself. The fields its
// function reads must come from another column of the same table or from the extra names given to
// selectList by the method that runs the query.
Column composed(const char* title, int width, int align, std::function<QString(const RowView&)> f) {
    return Column{QString::fromUtf8(title), width, align, QString(), Fmt::Text, QString(), std::move(f)};
}

QString timeText(const db::Field& f) { return stampTime(f.value()); }

// The table is built on the first call and shared afterwards. The same list drives the grid
// layout, the SELECT and the filling in CARREGAR_GRIDCONSULTA, so a column added here appears in
// all three, provided that its alias exists in that method's joins.
const Columns& consultaColumns() {
    static const Columns c = {
        col("OS", 1000, C_, "A.NR_OS"),
        col("CTRLI", 1000, D_, "A.CTRL_INTERNO"),
        col("SERIE", 2000, C_, "A.SERIE_PECA"),
        col("PN CLIENTE", 1800, C_, "J.PN_CLIENTE"),
        col("PRODUTO", 4000, L_, "P.NOME_PRODUTO"),
        col("RAZAO SOCIAL", 4000, L_, "C1.RAZAO_SOCIAL"),
        col("NOTA ENTRADA", 1400, C_, "N.NR_DF"),
        col("RMR", 1500, L_, "A.RMR"),
        col("NR FISCAL", 1500, L_, "E.NR_FISCAL"),
        composed("NOTA FISCAL", 1500, C_, [](const RowView& r) {
            // NR_DF arrives with the NOTA ENTRADA column and DT_DF as an extra of the query.
            // Number 1234 becomes 000001234, followed by a dash and the date; without a date the
            // dash goes too. A number longer than nine digits is kept whole, and a null number
            // leaves the cell empty.
            const db::Field nr = r[QStringLiteral("NR_DF")];
            if (nr.isNull()) return QString();
            const QString d = stampDate(r[QStringLiteral("DT_DF")].value());
            return nr.toString().rightJustified(9, QLatin1Char('0')) + (d.isEmpty() ? QString() : QStringLiteral("-") + d);
        }),
        col("SITUAÇÃO DA OS", 2500, C_, "B2.SITUACAO AS SITOS"),
        composed("REGISTRO", 1400, C_, [](const RowView& r) {
            // SIT_REG is one letter; a null or a letter not listed gives an empty cell. E is also
            // the value that the pending option of the search filters on, so with that option set
            // the rows read ABERTO.
            const QString s = r[QStringLiteral("SIT_REG")].toString();
            if (s == QLatin1String("E")) return QStringLiteral("ABERTO");
            if (s == QLatin1String("X")) return QStringLiteral("ESTORNADO");
            if (s == QLatin1String("F")) return QStringLiteral("ENCERRADO");
            return QString();
        }),
        col("STATUS", 10000, L_, "Z.STATUS AS STATUS_VANTORIS"),
    };
    return c;
}

// Columns of the search by label parts. They use other aliases than the order search: here A is
// the checklist line, B the invoice and C the purchase order, as the FROM in CARREGAR_GRID52S
// defines them.
const Columns& label52sColumns() {
    static const Columns c = {
        col("OS", 1000, C_, "A.NR_CTRL"),
        col("PARTNUMBER", 1500, L_, "A.PN_CLIENTE"),
        col("CODIGO", 1000, L_, "P.CODIGO"),
        col("PRODUTO", 5000, T_, "P.NOME_PRODUTO"),
        col("ORDEM DE COMPRA", 2000, T_, "C.OCC"),
        col("CONTROLE INTERNO", 1500, T_, "A.CTRL_INTERNO"),
        col("SERIE", 1500, T_, "A.SERIE_PECA"),
        Column{QStringLiteral("PEDIDO VENDA"), 1500, T_, QString(), Fmt::Fixed, QString(), {}},
        col("PRENOTA", 1500, T_, "A.NR_FISCAL"),
        composed("NOTA FISCAL", 1500, T_, [](const RowView& r) {
            // The number is padded with zeros to nine digits, 1234 to 000001234. The date is left
            // out because the next column shows it, and a line without an invoice stays empty
            // instead of showing zeros.
            const db::Field nr = r[QStringLiteral("NR_DF")];
            return nr.isNull() ? QString() : nr.toString().rightJustified(9, QLatin1Char('0'));
        }),
        col("DATA NOTA", 1500, T_, "B.DT_DF", Fmt::Date),
        col("CEI", 1500, T_, "A.CEI"),
    };
    return c;
}

// Columns of the quality control grid. PICQ and HR_CQ are read by composed columns, so
// CARREGAR_GRIDVELDO has to name them as extras; dropping one there would leave its column without
// a field to read.
const Columns& veldoColumns() {
    static const Columns c = {
        col("NR ICQ", 1000, C_, "A.NR_ICQ"),
        col("TIPO ICQ", 1000, C_, "B.TIPO_ICQ"),
        composed("POSIÇÃO DO ICQ", 1500, C_, [](const RowView& r) {
            // A null position means no verdict and stays empty. A gives APROVADA, and whatever
            // other value is stored reads REPROVADA, so a new letter for a third outcome would
            // need its own case here.
            const db::Field p = r[QStringLiteral("PICQ")];
            if (p.isNull()) return QString();
            return p.toString() == QLatin1String("A") ? QStringLiteral("APROVADA") : QStringLiteral("REPROVADA");
        }),
        col("FUNCIONARIO", 3000, C_, "U.NOME"),
        col("DATA", 1000, D_, "A.DT_CQ", Fmt::Date),
        composed("HORA", 1000, C_, [](const RowView& r) { return timeText(r[QStringLiteral("HR_CQ")]); }),
        col("OBSERVACAO", 8000, L_, "A.OBS"),
    };
    return c;
}

const Columns& disponivelColumns() {
    static const Columns c = {
        col("OS", 1000, L_, "A.NR_OS"),
        composed("DATA/HORA-DISPONIVEL", 2200, L_, [](const RowView& r) {
            // The date decides whether the cell shows anything: with no date the function returns
            // before it looks at the time, so a lone time is not shown. Both fields reach the row
            // as extras of the query in CARREGAR_GRIDOSDISPONIVEL.
            const QString d = stampDate(r[QStringLiteral("DT_DISPO")].value());
            if (d.isEmpty()) return QString();
            return d + QStringLiteral(" - ") + timeText(r[QStringLiteral("HR_DISPO")]);
        }),
        col("STATUS DE DEVOLUÇÃO", 6000, L_, "B1.ST_DEV AS STATUS_DEV"),
        col("SITUAÇÃO DO ITEM", 2000, L_, "A.SIT_ITEM"),
        col("DM", 500, L_, "A.DM"),
        col("NR_FISCAL", 1500, L_, "A.NR_FISCAL"),
        col("RMX", 1500, L_, "A.RMX"),
        col("SITFAT", 1000, L_, "A.SIT_FAT"),
    };
    return c;
}

// The process status text comes from the status table joined through the SPK of the RME line, not
// from the status of the order itself.
const Columns& rmeColumns() {
    static const Columns c = {
        col("RME", 1000, L_, "A.RME"),
        col("STATUS DO PROCESSO", 10000, L_, "Z.STATUS"),
    };
    return c;
}

// The first column returns B.ID_LINHA under the name IDpOSVDA, the name by which the STP lines
// refer to it in the join of CARREGAR_GRIDOSVDA_PEDIDO. The four quantities and QTDE itself use
// Fmt::Number, while the codes stay text.
const Columns& pedidoColumns() {
    static const Columns c = {
        col("IDpOSVDA", 1000, C_, "B.ID_LINHA AS IDpOSVDA"),
        col("CODPROD", 900, C_, "B.CODPROD"),
        col("CÓDIGO", 750, C_, "P.CODIGO"),
        col("DESCRIÇÃO DA PEÇA", 5000, L_, "P.NOME_PRODUTO"),
        col("QTDE", 900, C_, "B.QTDE", Fmt::Number),
        col("QTDE DEV", 1000, C_, "B.QTD_DEV", Fmt::Number),
        col("QTDE SPE", 1300, C_, "B.QTD_SPE", Fmt::Number),
        col("QTDE BAIXA", 1300, C_, "B.QTD_BAIXA", Fmt::Number),
        col("QTDE SALDO", 1300, C_, "B.QTD_SALDO", Fmt::Number),
        col("NR STP", 1300, C_, "D.NR_STP"),
        col("IDpSTP", 1300, C_, "C.IDpSTP"),
        col("STATUS", 7000, L_, "Z.STATUS"),
    };
    return c;
}

using viewer::Binding;
using viewer::Record;

// Binds one control to one column without formatting. The third argument is the text for a null
// column: empty by default, and 0 for the numbers of the sale order, the outsourced control and
// the fiscal record.
Binding plain(const char* control, const char* column, const char* nullText = "") {
    return Binding{QString::fromLatin1(control), QString::fromLatin1(column), viewer::Format::Plain, QString::fromLatin1(nullText), QString(), {}};
}
// A stage's stamp from its user name column and DT_/HR_ columns.
Binding stageOf(const char* control, const char* user, const char* stage, const StampRule& rule, const char* tested = nullptr) {
    // The stage name is the tail of two column names: RSTR reads DT_RSTR and HR_RSTR. A query
    // whose tables call them otherwise has to alias them, as the exit record does with D.DT_EM AS
    // DT_RMX and D.HR_EM AS HR_RMX. The tested column is optional and an empty name is passed
    // without it.
    const QString st = QString::fromLatin1(stage);
    return viewer::stamp(QString::fromLatin1(control), QString::fromLatin1(user), QStringLiteral("DT_") + st, QStringLiteral("HR_") + st, rule,
                         tested ? QString::fromLatin1(tested) : QString());
}
// Gives the bindings of a code label and its description label as a list, so that the records
// below can append it to their other bindings with +. Both columns have to be in the record's
// SELECT.
QList<Binding> pair(const char* code, const char* codeColumn, const char* text, const char* textColumn) {
    return viewer::codeText(QString::fromLatin1(code), QString::fromLatin1(codeColumn), QString::fromLatin1(text), QString::fromLatin1(textColumn));
}
// For a control whose text needs more than one column or a choice. The function receives the whole
// recordset, and the optional gate names the column the binding is tied to. With a null gate the
// function itself has to cope with null columns, as the one for LBLDTSAIDA does.
Binding composedOf(const char* control, const char* gate, std::function<QString(const db::Recordset&)> f) {
    return Binding{QString::fromLatin1(control), gate ? QString::fromLatin1(gate) : QString(), viewer::Format::Plain, QString(), QString(), {},
                   std::move(f)};
}
// A tab's record over the order's number: a key without a row leaves the tab as it was.
Record kept(const QString& sql, const QList<Binding>& bindings) { return Record{sql, bindings, {}, QStringLiteral("VANTORIS"), true}; }

// The value of a tab is its index in the array inside tabRecord. A new tab must take the same
// place in both lists; otherwise the records after it would be loaded into the wrong tabs.
enum class Tab { Laboratory, Restriction, Outsourcing, Exit, Detail };

// The records of the order's tabs, in the order of their kinds.
const Record& tabRecord(Tab tab) {
    // Built once on the first call and kept for the life of the program, so returning a reference
    // is fine. Each query takes the order number as its single parameter and yields at most one
    // row. The first two and the exit record start from OS, so they find a row even when the
    // joined tables hold nothing; the outsourcing and detail records need a row of their own
    // table.
    static const Record records[] = {
        // The laboratory tab: the technician's findings and the sale order for parts.
        kept(QStringLiteral("SELECT G.TDA, G.OBS_DEFAPRESENTADO, G.OBS_CONCLUIR, G.STS, G1.NOME_STS, G.CTR, G2.NOME_CTR,"
                           " V.OSVDA, U1.NOME AS TECNICO FROM OS A"
                           " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
                           " LEFT JOIN OS_ARQUIVO_SERVICO G ON G.NR_OS = A.NR_OS"
                           " LEFT JOIN OSZTR_STS G1 ON G1.STS = G.STS"
                           " LEFT JOIN OSZTR_SOLUCAOTECNICA G2 ON G2.CTR = G.CTR"
                           " LEFT JOIN OSVDA V ON V.NR_OS = A.NR_OS"
                           " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = B.CF_TEC"
                           " WHERE A.NR_OS = ? AND A.SIT_REG = 'E' LIMIT 1"),
            QList<Binding>{
                composedOf("LBLTDA", nullptr, [](const db::Recordset& rs) {
                    const QString tda = rs["TDA"].toString();
                    return tda == QLatin1String("S") ? QStringLiteral("FIXO") : tda == QLatin1String("I") ? QStringLiteral("INTERMITENTE") : QString();
                }),
                plain("LBLDEFEITOENCONTRADO", "OBS_DEFAPRESENTADO"), plain("LBLOBS_CONCLUIR", "OBS_CONCLUIR"),
                plain("LBLNOMETECNICO", "TECNICO"), plain("LBLNRPEDIDO", "OSVDA", "0"),
            } + pair("LBLSTS", "STS", "LBLNOME_STS", "NOME_STS") + pair("LBLCTR", "CTR", "LBLSOLUCAO", "NOME_CTR")),
        // The restriction tab: its follow-up stamps, the IBM impact report and the backing record.
        kept(QStringLiteral("SELECT K.CF_RSTR, K.DT_RSTR, K.HR_RSTR, K1.VEM_IBM, K1.NR_LACRE, K1.DT_PVEM,"
                           " K1.CF_SVEM, K1.DT_SVEM, K1.HR_SVEM, K1.CF_IVEM, K1.DT_IVEM, K1.HR_IVEM,"
                           " K1.CF_ERI, K1.DT_ERI, K1.HR_ERI, K1.CF_TRI, K1.DT_TRI, K1.HR_TRI, K1.CF_PRI, K1.DT_PRI, K1.HR_PRI,"
                           " X.NR_RI, RT.NR_OCC, RT1.OCC, RT2.SI_IBM, RT3.LSTR, RT3.CP_IBM, RT3.SPGIBM, RT4.PS_IBM,"
                           " U2.NOME AS FC_RSTR, U3.NOME AS FC_ERI, U4.NOME AS FC_TRI, U5.NOME AS FC_PRI,"
                           " U6.NOME AS FC_SVEM, U7.NOME AS FC_IVEM FROM OS A"
                           " LEFT JOIN OS_ARQUIVO_RESTRICAO K ON K.NR_OS = A.NR_OS"
                           " LEFT JOIN OS_ARQUIVO_RESTRICAO_POSICAO K1 ON K1.NR_OS = A.NR_OS"
                           " LEFT JOIN ctrleprod_rimpacto X ON X.NR_OS = A.NR_OS"
                           " LEFT JOIN FISCAL_LFRELRETORNO RT ON RT.NR_OS = A.NR_OS"
                           " LEFT JOIN FIN_OCC RT1 ON RT1.NR_OCC = RT.NR_OCC"
                           " LEFT JOIN fin_occ_arqpedido_detalhe RT2 ON RT2.NR_OCC = RT1.NR_OCC"
                           " LEFT JOIN vizor_ibm_lstr RT3 ON RT3.LSTR = RT2.LSTR"
                           " LEFT JOIN IBM_PROCESSOS RT4 ON RT4.CP_IBM = RT3.CP_IBM"
                           " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = K.CF_RSTR"
                           " LEFT JOIN SIS_SRS_USUARIO U3 ON U3.CUS = K1.CF_ERI"
                           " LEFT JOIN SIS_SRS_USUARIO U4 ON U4.CUS = K1.CF_TRI"
                           " LEFT JOIN SIS_SRS_USUARIO U5 ON U5.CUS = K1.CF_PRI"
                           " LEFT JOIN SIS_SRS_USUARIO U6 ON U6.CUS = K1.CF_SVEM"
                           " LEFT JOIN SIS_SRS_USUARIO U7 ON U7.CUS = K1.CF_IVEM"
                           " WHERE A.SIT_REG = 'E' AND A.NR_OS = ? LIMIT 1"),
            QList<Binding>{
                stageOf("LBLFC_DT_HR_RSTR", "FC_RSTR", "RSTR", kRestriction, "CF_RSTR"),
                plain("TXTPROTOCOLOVEM", "VEM_IBM"), plain("TXTLACRE", "NR_LACRE"),
                // The date of the IBM's mail: the masked box shows its mask without one.
                composedOf("MSKDATAPOSICAO", nullptr, [](const db::Recordset& rs) { return stampDate(rs["DT_PVEM"].value()); }),
                stageOf("LBLFC_DT_HR_SVEM", "FC_SVEM", "SVEM", kRestriction, "CF_SVEM"),
                stageOf("LBLFC_DT_HR_IVEM", "FC_IVEM", "IVEM", kRestriction, "CF_IVEM"),
                plain("LBLRI", "NR_RI"),
                stageOf("LBLFC_DT_HR_ERI", "FC_ERI", "ERI", kRestriction, "CF_ERI"),
                stageOf("LBLFC_DT_HR_TRI", "FC_TRI", "TRI", kRestriction, "FC_TRI"),
                stageOf("LBLFC_DT_HR_PRI", "FC_PRI", "PRI", kRestriction, "FC_PRI"),
                plain("LBLLSTR", "LSTR"), plain("LBLSPGIBM", "SPGIBM"), plain("LBLSI_IBM", "SI_IBM"),
            } + pair("LBLNR_OCC", "NR_OCC", "LBLOCC", "OCC") + pair("LBLCP_IBM", "CP_IBM", "LBLPSIBM", "PS_IBM")),
        // The outsourcing tab: the order's first outsourced control.
        kept(QStringLiteral("SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.cCSF, A.SPK, A.CUS, A.DT_EM, A.HR_EM, A1.TIPO_CTRLEPF,"
                           " A1B.CONTA_SERFOR, U.NOME AS USUARIO_CTRLEPF, Z.STATUS FROM OS_CTRLEPF A"
                           " LEFT JOIN os_ctrlepf_idtipo A1 ON A1.IDtCTRLEPF = A.IDtCTRLEPF"
                           " LEFT JOIN os_ctrlepf_ztrccsf A1B ON A1B.cCSF = A.cCSF"
                           " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
                           " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                           " WHERE A.SIT_REG <> 'X' AND A.NR_OS = ? ORDER BY A.NR_CTRLEPF LIMIT 1"),
            QList<Binding>{plain("LBLNR_CTRLEPF", "NR_CTRLEPF", "0"), stageOf("LBLFCDTHR_CTRLEPF", "USUARIO_CTRLEPF", "EM", kOutsourcing, "CUS")}
                + pair("LBLIDtCTRLEPF", "IDtCTRLEPF", "LBLTIPO_CTRLEPF", "TIPO_CTRLEPF")
                + pair("LBLcCSF", "cCSF", "LBLCONTA_SERFOR", "CONTA_SERFOR")
                + pair("LBLSPK_TERZ", "SPK", "LBLSTATUS_TERZ", "STATUS")),
        // The exit leg: pre-invoice, invoice, exit control and its protocol, with their stamps.
        kept(QStringLiteral("SELECT F.NR_FISCAL, FS.RMX, N.NR_DF, N.DT_DF,"
                           " UD.NOME AS USUARIO_RMX, D.DT_EM AS DT_RMX, D.HR_EM AS HR_RMX,"
                           " U1.NOME AS USUARIO_RPP, D1.DT_RPP, D1.HR_RPP, U2.NOME AS USUARIO_EPP, D1.DT_EPP, D1.HR_EPP,"
                           " U3.NOME AS USUARIO_LDP, D1.DT_LDP, D1.HR_LDP, U4.NOME AS USUARIO_SPRNF, D2.DT_SPRNF, D2.HR_SPRNF,"
                           " U5.NOME AS USUARIO_ENF, N.DT_EM AS DT_ENF, N.HR_EM AS HR_ENF, U6.NOME AS USUARIO_RNF, N.DT_RNF, N.HR_RNF,"
                           " U7.NOME AS USUARIO_LNF, N.DT_LNF, N.HR_LNF, D3.NR_CTRLS, D6.TIPO_CTRLS,"
                           " U8.NOME AS USUARIO_CTRLS, D4.DT_EM AS DT_CTRLS, D4.HR_EM AS HR_CTRLS, D4.NR_ERM,"
                           " U9.NOME AS USUARIO_ERM, D5.DT_EM AS DT_ERM, D5.HR_EM AS HR_ERM, D5.DT_FIN, D5.HR_FIN FROM OS A"
                           " LEFT JOIN FISCAL_LFRELRETORNO F ON F.NR_OS = A.NR_OS"
                           " LEFT JOIN FISCAL_ARQLF_ARQSAIDA FS ON FS.NR_FISCAL = F.NR_FISCAL"
                           " LEFT JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = F.NR_FISCAL"
                           " LEFT JOIN VIZOR_RMX D ON D.RMX = FS.RMX"
                           " LEFT JOIN VIZOR_RMX_POSICAO D1 ON D1.RMX = D.RMX"
                           " LEFT JOIN vizor_expedicao D2 ON D2.NR_FISCAL = F.NR_FISCAL"
                           " LEFT JOIN vizor_ctrls_arqpedido D3 ON D3.NR_FISCAL = F.NR_FISCAL"
                           " LEFT JOIN vizor_ctrls D4 ON D4.NR_CTRLS = D3.NR_CTRLS"
                           " LEFT JOIN vizor_ctrls_protocolo D5 ON D5.NR_ERM = D4.NR_ERM"
                           " LEFT JOIN vizor_ctrls_idtipo D6 ON D6.IDtCTRLS = D4.IDtCTRLS"
                           " LEFT JOIN SIS_SRS_USUARIO UD ON UD.CUS = D.CUS"
                           " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = D1.CF_RPP"
                           " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = D1.CF_EPP"
                           " LEFT JOIN SIS_SRS_USUARIO U3 ON U3.CUS = D1.CF_LDP"
                           " LEFT JOIN SIS_SRS_USUARIO U4 ON U4.CUS = D2.CF_SPRNF"
                           " LEFT JOIN SIS_SRS_USUARIO U5 ON U5.CUS = N.CUS"
                           " LEFT JOIN SIS_SRS_USUARIO U6 ON U6.CUS = N.CF_RNF"
                           " LEFT JOIN SIS_SRS_USUARIO U7 ON U7.CUS = N.CF_LNF"
                           " LEFT JOIN SIS_SRS_USUARIO U8 ON U8.CUS = D4.CUS"
                           " LEFT JOIN SIS_SRS_USUARIO U9 ON U9.CUS = D5.CUS"
                           " WHERE A.NR_OS = ? LIMIT 1"),
            QList<Binding>{
                plain("LBLNR_FISCAL", "NR_FISCAL", "0"), plain("LBLNR_PROTOCOLO", "RMX"),
                stageOf("LBLFCDTHR_RMXEMISSAO", "USUARIO_RMX", "RMX", kExit),
                stageOf("LBLFCDTHR_RMXEMBALAGEM", "USUARIO_RPP", "RPP", kExit),
                stageOf("LBLFCDTHR_RMXEMBALAEXP", "USUARIO_EPP", "EPP", kExit),
                stageOf("LBLFCDTHR_RMXEXPEDICAO", "USUARIO_LDP", "LDP", kExit),
                stageOf("LBLFCDTHR_SEPARANOTA", "USUARIO_SPRNF", "SPRNF", kExit),
                composedOf("LBLNOTAFISCAL", "NR_DF",
                           [](const db::Recordset& rs) { return rs["NR_DF"].toString() + QStringLiteral(" - ") + stampDate(rs["DT_DF"].value()); }),
                stageOf("LBLFCDTHR_NOTAFISCALSAIDA", "USUARIO_ENF", "ENF", kExit),
                stageOf("LBLFCDTHR_REGISTRONF", "USUARIO_RNF", "RNF", kExit),
                stageOf("LBLFCDTHR_LIBERANF", "USUARIO_LNF", "LNF", kExit),
                plain("LBLNR_CTRLS", "NR_CTRLS"), plain("LBLTIPO_CTRLS", "TIPO_CTRLS"),
                stageOf("LBLFCDTHR_CTRLS", "USUARIO_CTRLS", "CTRLS", kExit),
                plain("LBLERM", "NR_ERM"),
                stageOf("LBLFCDTHR_ERM", "USUARIO_ERM", "ERM", kExit),
                composedOf("LBLDTSAIDA", nullptr, [](const db::Recordset& rs) {
                    // Without an exit date the label stays empty, even if a time is stored. With
                    // one, the date is joined to the time by a spaced dash.
                    const QString out = stampDate(rs["DT_FIN"].value());
                    return out.isEmpty() ? QString() : out + QStringLiteral(" - ") + stampTime(rs["HR_FIN"].value());
                }),
            }),
        // The details: the purchase order and the IBM backing record.
        // Without a row the restriction tab's purchase order stays.
        kept(QStringLiteral("SELECT A.NR_OS, A.NR_OCC, A1B.IBM_52S, B.OCC, B1.ITEM, C.LSTR, C.CP_IBM, C.SPGIBM, D.PS_IBM"
                           " FROM FISCAL_LFRELRETORNO A"
                           " LEFT JOIN OS_FICHAENTRADA A1 ON A1.NR_OS = A.NR_OS"
                           " LEFT JOIN OS_FICHAENTRADA_IBM A1B ON A1B.NRFE = A1.NRFE"
                           " LEFT JOIN FIN_OCC B ON B.NR_OCC = A.NR_OCC"
                           " LEFT JOIN fin_occ_arqpedido_detalhe B1 ON B1.NR_OS = A.NR_OS"
                           " LEFT JOIN vizor_ibm_lstr C ON C.RMR = A.RMR"
                           " LEFT JOIN IBM_PROCESSOS D ON D.CP_IBM = C.CP_IBM"
                           " WHERE A.NR_OS = ? LIMIT 1"),
            QList<Binding>{plain("LBLITEM_OCC", "ITEM"), plain("LBLSPGIBM", "SPGIBM"), plain("LBLPS_IBM", "PS_IBM"), plain("LBLNR_LASTRO", "LSTR")}
                + pair("LBLNR_OCC", "NR_OCC", "LBLOCC", "OCC")),
    };
    // The cast relies on the enumerators counting up from zero without gaps, so none of them may
    // be given an explicit value that breaks the sequence.
    return records[int(tab)];
}

// A stage of the position row (CQA approval, EMB packing) stamped into its label.
Record positionRecord(const char* stage, const char* label) {
    // The stage's columns come from this code only.
    return kept(QStringLiteral("SELECT A.DT_%1, A.HR_%1, U.NOME FROM OS_ARQUIVO_POSICAO A LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CF_%1"
                               " WHERE A.NR_OS = ?")
                    .arg(QLatin1String(stage)),
                {stageOf(label, "NOME", stage, kExit)});
}

} // namespace

// GRIDDADOS serves two searches with different columns, this one and the search by label parts.
// The layout therefore has to be applied again before each load, or the rows would land under the
// other search's headings.
void ZIVEZUVA_FRMORDEMSERVICO::AJUSTAR_GRIDFLUXOTRABALHO() {
    proc(QStringLiteral("AJUSTAR_GRIDFLUXOTRABALHO"), [this] { gridtable::layout(GRIDDADOS, consultaColumns()); });
}

// Lists the orders that match the key typed in the search panel. The grid is laid out before the
// first check, so an early return or an empty result still leaves this search's headings in place.
void ZIVEZUVA_FRMORDEMSERVICO::CARREGAR_GRIDCONSULTA() {
    proc(QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] {
        AJUSTAR_GRIDFLUXOTRABALHO();
        if (LBLOS->Caption().isEmpty()) return;
        // The caption beside the key box tells which kind of key was typed and so which column is
        // compared. The chosen option is looked at as well, because the two IBM 52S options search
        // by order number whatever the caption says, unless it names the internal control or the
        // serial.
        const QString kind = LBLMOSTRARNR->Caption();
        const QString option = CMBOPCAO->Text();
        QString where;
        db::Params p;
        if (kind == QLatin1String("CONTROLE INTERNO")) {
            where = QStringLiteral("A.CTRL_INTERNO = ?");
            // The internal control is brought into its label form before the comparison, while the
            // serial number below is compared just as typed.
            p << internalControlLabel(TXTNUMERO->text());
        } else if (kind == QLatin1String("NUMERO DE SERIE")) {
            where = QStringLiteral("A.SERIE_PECA = ?");
            p << TXTNUMERO->text();
        } else if (kind == QStringLiteral("ORDEM DE SERVIÇO") || kind == QLatin1String("OS") || option == QLatin1String("IBM 52S ENTRADA") ||
                   option == QLatin1String("IBM 52S SAIDA")) {
            // "0" (a refused key) and anything else that names no order find nothing.
            where = QStringLiteral("A.NR_OS = ?");
            p << orderNumber().value_or(0);
        } else {
            // A caption and option that fit none of the cases end here without a query and without
            // a message. The filter must not stay empty, since the statement below places it
            // directly after WHERE.
            return;
        }
        // Narrows the result to open orders. The condition is appended after the key condition and
        // adds no parameter, so the single placeholder still matches the single value in p.
        if (OPTPENDENTE->Value()) where += QStringLiteral(" AND A.SIT_REG = 'E'");
        db::Recordset rs;
        {
            // The connection scope ends with this inner block, before the message box can wait for
            // the user and before the grid is filled. The recordset is declared outside the block
            // because its rows are read afterwards.
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // SIT_REG and DT_DF are asked for as extras because the composed columns REGISTRO and
            // NOTA FISCAL read them. Only fixed text from the cases above is joined into the
            // statement; what the user typed travels as a parameter.
            rs.Open(QStringLiteral("SELECT ") + gridtable::selectList(consultaColumns(), {QStringLiteral("A.SIT_REG"), QStringLiteral("N.DT_DF")}) +
                        QStringLiteral(" FROM OS A"
                                       " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
                                       " LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD"
                                       " LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS"
                                       // One row per order: the RMR's first entry record, its first received
                                       // NF-e and the product's first customer part number (lowest keys).
                                       " LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.ID = (SELECT MIN(X.ID) FROM FISCAL_ARQLF_ARQENTRADA X WHERE X.RMR = A.RMR)"
                                       " LEFT JOIN FISCAL_ARQLF L ON L.NR_FISCAL = E.NR_FISCAL"
                                       " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.ID = (SELECT MIN(X.ID) FROM FISCAL_ARQLF_NFe_TERCEIRO X WHERE X.NR_FISCAL = E.NR_FISCAL)"
                                       " LEFT JOIN SIS_RS_CLIENTE C1 ON C1.CRS = L.CRS"
                                       " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                                       " LEFT JOIN SIS_PRODUTO_SERVICO K ON K.CODPROD = A.CODPROD"
                                       " LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = A.CODPROD)"
                                       " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK WHERE ") +
                        where + QStringLiteral(" ORDER BY A.NR_OS"),
                    p);
        }
        if (rs.isEmpty()) {
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), ui::vbOKOnly);
            return;
        }
        gridtable::fill(GRIDDADOS, consultaColumns(), rs);
    });
}

void ZIVEZUVA_FRMORDEMSERVICO::AJUSTAR_GRID52S() {
    proc(QStringLiteral("AJUSTAR_GRID52S"), [this] { gridtable::layout(GRIDDADOS, label52sColumns()); });
}

// Finds checklist lines by the four parts of a 52S label held in the ETIQUETA members.
// GERAR_IBM52S writes the year, week and sequence among them when an order is displayed, so these
// members are shared between the display and this search.
void ZIVEZUVA_FRMORDEMSERVICO::CARREGAR_GRID52S() {
    proc(QStringLiteral("CARREGAR_GRID52S"), [this] {
        AJUSTAR_GRID52S();
        db::Recordset rs;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // The values are bound by position: part number, year, week, sequence, in the order of
            // the placeholders. NR_DF is an extra because the composed NOTA FISCAL column reads it
            // and no other column selects it.
            rs.Open(QStringLiteral("SELECT ") + gridtable::selectList(label52sColumns(), {QStringLiteral("B.NR_DF")}) +
                        QStringLiteral(" FROM CHKLIST_DETALHE A"
                                       " LEFT JOIN fiscal_arqlf_nfe_proprio B ON B.NR_FISCAL = A.NR_FISCAL"
                                       " LEFT JOIN FIN_OCC C ON C.NR_OCC = A.NR_OCC"
                                       " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                                       " WHERE A.PN_CLIENTE = ? AND A.ANO = ? AND A.WEK = ? AND A.SEQ = ?"),
                    {ETIQUETA_PN, ETIQUETA_ANO, ETIQUETA_WEK, ETIQUETA_SEQ});
        }
        if (rs.isEmpty()) {
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTROS COM OS DADOS INFORMADOS"), ui::vbOKOnly);
            return;
        }
        gridtable::fill(GRIDDADOS, label52sColumns(), rs);
    });
}

// Shows the chosen order on the whole viewer. It empties the tabs, loads the header, derives a few
// labels from the captions just loaded, and then runs the tab loaders. The header has to come
// first because the status in LBLSPK decides which loaders run and how far some of them go.
void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // An empty caption, or the bare text OS, means that no order is chosen. The method then
        // leaves before clearing, so whatever the tabs show stays there.
        if (LBLOS->Caption().isEmpty() || LBLOS->Caption() == QLatin1String("OS")) return;
        // FLAG_ABA records by index which sections have data: 0 the order itself, 1 laboratory, 2
        // restriction, 3 outsourcing, 4 quality control, 6 packing and 7 exit. S means yes. The
        // negative is written N in some places and NAO in others, and the packing loader compares
        // with NAO, so the spelling at index 4 matters.
        FLAG_ABA[0] = QStringLiteral("S");
        const std::optional<qint64> nr = orderNumber();
        // Nothing of the order shown before stays on any tab.
        osheader::clear(this, m_order);
        // This box is masked, so its empty state is the text given by emptyText() and not an empty
        // string.
        MSKDATAPOSICAO->setText(MSKDATAPOSICAO->emptyText());
        // The colour has to be put back by hand: further down it changes for two situations only,
        // and a third one would otherwise keep the colour of the order shown before.
        L(QStringLiteral("LBLSITITEM"))->setBackColor(kWhite);
        // Shrinks the tab grids to a single blank cell. This is needed because several loaders may
        // be skipped or return before they lay out their grid. The remaining cell is blanked
        // separately, as the shrinking keeps it. GRIDDADOS is left out, since it holds the search
        // result and not the data of one order.
        for (ui::FlexGrid* g : {GRIDFICHATEC, GRIDRELSERVICO, GRIDPEDIDO, GRIDVELDO, GRIDOSDISPONIVEL, GRIDRME}) {
            g->setCols(1);
            g->setRows(1);
            g->setTextMatrix(0, 0, QString());
        }
        // The order of the two tests matters: the number is dereferenced only after it is known to
        // exist. The message belongs to the case without a number; when the header load reports
        // failure, the method leaves without a message of its own.
        if (!nr || !osheader::load(this, m_order, *nr)) {
            if (!nr) ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"), ui::vbOKOnly);
            return;
        }
        L(QStringLiteral("LBLOS_MOSTRA"))->setCaption(LBLOS->Caption());
        const QString cmz = cap(QStringLiteral("LBLCMZ"));
        // A code of 1 shows SIM and other content shows NÃO, including text that is not a number,
        // which converts to 0. An empty code does not touch LBLCOBRA.
        if (!cmz.isEmpty()) L(QStringLiteral("LBLCOBRA"))->setCaption(cmz.toLongLong() == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));

        const QString situation = cap(QStringLiteral("LBLSITITEM"));
        const bool divergent = situation == QLatin1String("DIVERGENTE");
        if (divergent) L(QStringLiteral("LBLSITITEM"))->setBackColor(kSituationDivergent);
        else if (situation == QLatin1String("OK")) L(QStringLiteral("LBLSITITEM"))->setBackColor(kSituationOk);
        // Set on each display, not only for a divergent item, so that the correct part number
        // shown for one order is hidden again for the next.
        L(QStringLiteral("LBLMOSTRARPNCORRETO"))->setVisible(divergent);
        L(QStringLiteral("LBLPNCORRETO"))->setVisible(divergent);

        // The entry date is read back from its label, so the format here must match the one the
        // header writes. An entry on 01/03/2024 with a working date of 11/03/2024 gives 10 days;
        // an entry after the working date gives a negative count. A date that does not parse
        // leaves LBLDIAS alone.
        const QDate entry = QDate::fromString(cap(QStringLiteral("LBLDATAENTRADA")), QStringLiteral("dd/MM/yyyy"));
        if (entry.isValid()) L(QStringLiteral("LBLDIAS"))->setCaption(QString::number(entry.daysTo(login::workingDate())));

        MOSTRAR_STATUS();
        // With status 200 only the detail tab is loaded. Otherwise the order of the calls counts:
        // the packing loader reads the flag left by the quality control loader, and the detail
        // loader comes after the restriction loader because both fill LBLNR_OCC, LBLOCC and
        // LBLSPGIBM, so the detail's values win where it finds a row.
        if (LBLSPK->Caption() != QLatin1String("200")) {
            MOSTRAR_DADOS_LABORATORIO();
            MOSTRAR_DADOS_RESTRICAO();
            MOSTRAR_DADOS_CTRLEPF();
            MOSTRAR_DADOS_VELDO();
            MOSTRAR_DADOS_EMBALAGEM();
            MOSTRAR_DADOS_SAIDA();
            MOSTRAR_DADOS_DETALHE();
        } else {
            // The loaders that would set these flags do not run in this branch, so they are marked
            // as without data here.
            for (int i = 1; i <= 5; ++i) FLAG_ABA[i] = QStringLiteral("NAO");
            MOSTRAR_DADOS_DETALHE();
        }
    });
}

// The inner call is qualified with its namespace because inside this method the bare name would
// refer to the method itself. LBLSPK must be filled by the header load before this runs.
void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_STATUS() {
    proc(QStringLiteral("MOSTRAR_STATUS"), [this] {
        // Without a status the boxes show nothing of the order shown before.
        stagestrip::MOSTRAR_STATUS(FRAMOSTRA, stagestrip::orderDetail(), parse::whole32(LBLSPK->Caption()));
    });
}

// Fills the laboratory tab from one record and three grids. The record's query starts from OS and
// asks for SIT_REG E, so its flag becomes S for an open order even when the technician has written
// nothing yet.
void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_DADOS_LABORATORIO() {
    proc(QStringLiteral("MOSTRAR_DADOS_LABORATORIO"), [this] {
        const std::optional<qint64> nr = orderNumber();
        if (!nr) return;
        FLAG_ABA[1] = QStringLiteral("N");
        if (viewer::load(this, tabRecord(Tab::Laboratory), *nr)) FLAG_ABA[1] = QStringLiteral("S");
        // The grids are loaded whether or not the record above was found, each inside its own
        // named proc. They take the order as the caption text of LBLOS, not as the parsed number.
        proc(QStringLiteral("CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE"), [this] {
            const veldo::GridData d = veldo::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE(LBLOS->Caption());
            veldo::showGrid(GRIDRELSERVICO, d);
            // The grid is shown when there are rows; without rows its visibility is left as it is.
            if (!d.rows.isEmpty()) GRIDRELSERVICO->setVisible(true);
        });
        proc(QStringLiteral("CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA"),
             [this] { veldo::showGrid(GRIDFICHATEC, veldo::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA(LBLOS->Caption())); });
        CARREGAR_GRIDOSVDA_PEDIDO();
    });
}

void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_DADOS_RESTRICAO() {
    proc(QStringLiteral("MOSTRAR_DADOS_RESTRICAO"), [this] {
        const std::optional<qint64> nr = orderNumber();
        if (!nr) return;
        // The query accepts orders with SIT_REG E only, so a closed or reversed order reaches this
        // message too, not just one whose position row is absent. For an open order the row is
        // found even without restriction data, because the joins are LEFT JOINs from OS.
        if (!viewer::load(this, tabRecord(Tab::Restriction), *nr)) {
            // The other tabs still load: the message only tells the supervisor.
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"), ui::vbOKOnly);
            return;
        }
        FLAG_ABA[2] = QStringLiteral("S");
    });
}

// The flag is lowered before the number is checked, so a missing number also ends as N. Of several
// outsourced controls that are not reversed, the query takes the one with the lowest NR_CTRLEPF.
void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_DADOS_CTRLEPF() {
    proc(QStringLiteral("MOSTRAR_DADOS_CTRLEPF"), [this] {
        FLAG_ABA[3] = QStringLiteral("N");
        const std::optional<qint64> nr = orderNumber();
        if (!nr) return;
        if (viewer::load(this, tabRecord(Tab::Outsourcing), *nr)) FLAG_ABA[3] = QStringLiteral("S");
    });
}

// Lists the quality control entries of the order. Without a number the query is not run, and the
// recordset is then treated like one without rows.
void ZIVEZUVA_FRMORDEMSERVICO::CARREGAR_GRIDVELDO() {
    proc(QStringLiteral("CARREGAR_GRIDVELDO"), [this] {
        gridtable::layout(GRIDVELDO, veldoColumns());
        const std::optional<qint64> nr = orderNumber();
        db::Recordset rs;
        if (nr) {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            rs.Open(QStringLiteral("SELECT ") + gridtable::selectList(veldoColumns(), {QStringLiteral("A.PICQ"), QStringLiteral("A.HR_CQ")}) +
                        QStringLiteral(" FROM MORVAN_ARQUIVO_VELDO_DETALHE A"
                                       " LEFT JOIN MORVAN_ARQUIVO_VELDO B ON B.NR_ICQ = A.NR_ICQ"
                                       " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CF_CQ"
                                       " WHERE A.SIT_REG = 'E' AND A.NR_OS = ? ORDER BY A.NR_OS, A.NR_ICQ, A.ID_LINHA"),
                    {*nr});
        }
        if (rs.isEmpty()) {
            // MOSTRAR_DADOS_EMBALAGEM tests for this exact text and skips the packing stamp on it.
            // With rows present the flag is not changed here; MOSTRAR_DADOS_VELDO raises it once
            // the approval row is loaded.
            FLAG_ABA[4] = QStringLiteral("NAO");
            return;
        }
        gridtable::fill(GRIDVELDO, veldoColumns(), rs);
    });
}

void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_DADOS_VELDO() {
    proc(QStringLiteral("MOSTRAR_DADOS_VELDO"), [this] {
        CARREGAR_GRIDVELDO();
        // The grid is loaded for any status, but the approval stamp waits for status 400: at 399
        // the method stops here, at 400 it goes on. An empty or non-numeric status converts to 0
        // and stops as well.
        if (LBLSPK->Caption().toLongLong() < 400) return;
        if (positionStage(QStringLiteral("CQA"), QStringLiteral("LBLFCDTHR_AUDITORIA"))) FLAG_ABA[4] = QStringLiteral("S");
    });
}

void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_DADOS_EMBALAGEM() {
    proc(QStringLiteral("MOSTRAR_DADOS_EMBALAGEM"), [this] {
        // Relies on MOSTRAR_DADOS_VELDO having run for this order. Only an order without quality
        // control entries is turned away; one with entries but a status under 400 still gets its
        // packing stamp looked up.
        if (FLAG_ABA[4] == QLatin1String("NAO")) return;
        if (positionStage(QStringLiteral("EMB"), QStringLiteral("LBLFCDTHR_EMBALAGEM"))) FLAG_ABA[6] = QStringLiteral("S");
    });
}

// Loads one stage stamp of the position row and tells whether the row was found. The query filters
// by order number alone, so true means that the order has a position row, not that the stage has
// been stamped.
bool ZIVEZUVA_FRMORDEMSERVICO::positionStage(const QString& stage, const QString& label) {
    const std::optional<qint64> nr = orderNumber();
    if (!nr) return false;
    // Both records are built on the first call with a valid number and reused. Any stage other
    // than CQA selects packing, so a further stage needs its own record and its own branch.
    static const Record approval = positionRecord("CQA", "LBLFCDTHR_AUDITORIA"), packing = positionRecord("EMB", "LBLFCDTHR_EMBALAGEM");
    const Record& r = stage == QLatin1String("CQA") ? approval : packing;
    // The label argument serves just this check: the control that gets filled is the one bound in
    // the record. The check is active in debug builds and compiled out where Qt disables its
    // assertions.
    Q_ASSERT(r.bindings.first().control == label);
    return viewer::load(this, r, *nr);
}

// Fills the exit tab and decides which of its inner sections have data. The flags are lowered
// before the load, and the available-item grid comes last because it may raise the tab's flag
// again.
void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_DADOS_SAIDA() {
    proc(QStringLiteral("MOSTRAR_DADOS_SAIDA"), [this] {
        FLAG_ABA[7] = QStringLiteral("N");
        for (int i = 1; i <= 4; ++i) FLAG_ABA_SAIDA[i] = QStringLiteral("N");
        FLAG_OS_DISPONIVEL = QStringLiteral("N");
        const std::optional<qint64> nr = orderNumber();
        if (nr && viewer::load(this, tabRecord(Tab::Exit), *nr)) {
            FLAG_ABA[7] = QStringLiteral("S");
            // Reads the label that the load has just filled, so it must stay after it. An order
            // without an invoice leaves this section at N.
            if (!cap(QStringLiteral("LBLNOTAFISCAL")).isEmpty()) FLAG_ABA_SAIDA[1] = QStringLiteral("S");
            const qint64 spk = LBLSPK->Caption().toLongLong();
            // The limits are exclusive and build on each other: 571 opens neither section, 572
            // opens the second, and 591 opens the second and the third. The test sits inside the
            // successful load, so a high status alone is not enough.
            if (spk > 571) FLAG_ABA_SAIDA[2] = QStringLiteral("S");
            if (spk > 590) FLAG_ABA_SAIDA[3] = QStringLiteral("S");
        }
        // Runs whether or not an exit row was found: an order listed as available can open the
        // exit tab by itself.
        CARREGAR_GRIDOSDISPONIVEL();
    });
}

void ZIVEZUVA_FRMORDEMSERVICO::CARREGAR_GRIDOSDISPONIVEL() {
    proc(QStringLiteral("CARREGAR_GRIDOSDISPONIVEL"), [this] {
        gridtable::layout(GRIDOSDISPONIVEL, disponivelColumns());
        const std::optional<qint64> nr = orderNumber();
        if (!nr) return;
        db::Recordset rs;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // DT_DISPO and HR_DISPO are needed by the composed date and time column. The other
            // extras are selected without a column of their own in this grid.
            rs.Open(QStringLiteral("SELECT ") +
                        gridtable::selectList(disponivelColumns(), {QStringLiteral("A.DT_DISPO"), QStringLiteral("A.HR_DISPO"), QStringLiteral("A.RMR"),
                                                                    QStringLiteral("A.CCSP"), QStringLiteral("B.StDEV")}) +
                        QStringLiteral(" FROM OS_DISPONIVEL A LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
                                       " LEFT JOIN osztr_stdev B1 ON B1.StDEV = B.StDEV"
                                       " WHERE A.SIT_REG = 'E' AND A.NR_OS = ? ORDER BY A.NR_OS, A.ID_DISPO"),
                    {*nr});
        }
        if (rs.isEmpty()) return;
        // Both flags were lowered by MOSTRAR_DADOS_SAIDA and are raised here only when rows exist,
        // which is why this method has to run after that reset.
        FLAG_ABA[7] = QStringLiteral("S");
        FLAG_OS_DISPONIVEL = QStringLiteral("S");
        gridtable::fill(GRIDOSDISPONIVEL, disponivelColumns(), rs);
    });
}

// Fills the detail tab, and is run for status 200 as well. FLAG_DETALHE is lowered first and can
// then be raised from two sides: by the purchase order record here or by RME rows in
// CARREGAR_GRIDRME_OS. That call therefore has to follow the reset.
void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_DADOS_DETALHE() {
    proc(QStringLiteral("MOSTRAR_DADOS_DETALHE"), [this] {
        FLAG_DETALHE = QStringLiteral("N");
        const std::optional<qint64> nr = orderNumber();
        if (nr && viewer::load(this, tabRecord(Tab::Detail), *nr)) FLAG_DETALHE = QStringLiteral("S");
        GERAR_IBM52S();
        CARREGAR_GRIDRME_OS();
    });
}

void ZIVEZUVA_FRMORDEMSERVICO::GERAR_IBM52S() {
    proc(QStringLiteral("GERAR_IBM52S"), [this] {
        const std::optional<qint64> nr = orderNumber();
        db::Recordset rs;
        if (nr) {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // An order may have several checklist lines; the one with the lowest ID_LINHA supplies
            // the label. CTRL = 'OS' keeps out lines whose NR_CTRL counts something other than
            // service orders.
            rs.Open(QStringLiteral("SELECT ANO, WEK, SEQ, TP, PN_CLIENTE FROM CHKLIST_DETALHE WHERE CTRL = 'OS' AND NR_CTRL = ?"
                                   " ORDER BY ID_LINHA LIMIT 1"),
                    {*nr});
        }
        if (rs.EOF_()) {
            L(QStringLiteral("LBLIBM52S"))->setCaption(QString());
            return;
        }
        // The parts are kept in members before the part number is tested, so CARREGAR_GRID52S can
        // use them even when the label text below is not built.
        ETIQUETA_ANO = rs["ANO"].toString();
        ETIQUETA_WEK = rs["WEK"].toString();
        ETIQUETA_SEQ = rs["SEQ"].toString();
        if (rs["PN_CLIENTE"].isNull()) return;
        // Joins the parts without separators or padding, so each must be stored at its full width.
        // Part number 00AB123, year 24, week 10, TP X and sequence 0001 give
        // 52S00AB123BRCE2410X0001.
        L(QStringLiteral("LBLIBM52S"))->setCaption(QStringLiteral("52S") + rs["PN_CLIENTE"].toString() + QStringLiteral("BRCE") + ETIQUETA_ANO +
                                                   ETIQUETA_WEK + rs["TP"].toString() + ETIQUETA_SEQ);
    });
}

// Lists the RME lines of the order. The grid gets its headings before the number is checked, so
// without an order or without rows it shows the headings alone.
void ZIVEZUVA_FRMORDEMSERVICO::CARREGAR_GRIDRME_OS() {
    proc(QStringLiteral("CARREGAR_GRIDRME_OS"), [this] {
        gridtable::layout(GRIDRME, rmeColumns());
        const std::optional<qint64> nr = orderNumber();
        if (!nr) return;
        db::Recordset rs;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            rs.Open(QStringLiteral("SELECT ") + gridtable::selectList(rmeColumns(), {QStringLiteral("A.SPK")}) +
                        QStringLiteral(" FROM VIZOR_RME_RELDADOS A LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                                       " WHERE A.SIT_REG = 'E' AND A.CTRL = 'OS' AND A.NR_CTRL = ? ORDER BY A.RME, A.ID"),
                    {*nr});
        }
        if (rs.isEmpty()) return;
        // The flag is raised but not lowered here, so a detail record found before still counts
        // when the order has no RME lines.
        FLAG_DETALHE = QStringLiteral("S");
        gridtable::fill(GRIDRME, rmeColumns(), rs);
    });
}

void ZIVEZUVA_FRMORDEMSERVICO::CARREGAR_GRIDOSVDA_PEDIDO() {
    proc(QStringLiteral("CARREGAR_GRIDOSVDA_PEDIDO"), [this] {
        // The grid is made visible and laid out before the query, so an order without a sale order
        // for parts shows empty headings, and FLAG_PEDIDO tells the two cases apart.
        GRIDPEDIDO->setVisible(true);
        gridtable::layout(GRIDPEDIDO, pedidoColumns());
        FLAG_PEDIDO = QStringLiteral("N");
        const std::optional<qint64> nr = orderNumber();
        if (!nr) return;
        db::Recordset rs;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // The condition on B1.NR_OS ties the part lines to the order through their sale order.
            // The STP tables are joined with LEFT JOIN: a part without an STP line still appears,
            // and a part with several of them appears once for each, repeating its quantities.
            rs.Open(QStringLiteral("SELECT ") +
                        gridtable::selectList(pedidoColumns(), {QStringLiteral("B.OSVDA"), QStringLiteral("B.ITEM"), QStringLiteral("B1.NR_OS"),
                                                                QStringLiteral("E.CG"), QStringLiteral("G.GARANTIA")},
                                              {QStringLiteral("B.vCPECA")}) +
                        QStringLiteral(" FROM OSVDA_ARQPEDIDO B"
                                       " LEFT JOIN OSVDA B1 ON B1.OSVDA = B.OSVDA"
                                       " LEFT JOIN OSVDA_STP_ARQPEDIDO_RELDADOS C ON C.IDpOSVDA = B.ID_LINHA"
                                       " LEFT JOIN OSVDA_STP_ARQPEDIDO D ON D.ID_LINHA = C.IDpSTP"
                                       " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
                                       " LEFT JOIN SIS_PRODUTO_ESTOQUE E ON E.CODPROD = P.CODPROD"
                                       " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA G ON G.CG = E.CG"
                                       " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK"
                                       " WHERE B.SIT_REG = 'E' AND B1.NR_OS = ? ORDER BY B.ITEM, B.ID_LINHA"),
                    {*nr});
        }
        if (rs.isEmpty()) return;
        FLAG_PEDIDO = QStringLiteral("S");
        gridtable::fill(GRIDPEDIDO, pedidoColumns(), rs);
    });
}
