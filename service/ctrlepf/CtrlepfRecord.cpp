// The lookup list and the record shown on the outsourced-repair viewer: the order header,
// the record with its sending, remittance and supplier pages, the sending's grid, the
// return leg and the supplier's forecasts. Each is one statement keyed by what it shows.
#include "common/Globals.h"
#include "common/step/Parse.h"
#include "common/LoginContext.h"
#include "common/Money.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/SharedAccess.h"
#include "common/StageStamp.h"
#include "db/Sql.h"
#include "panels/OsHeaderPanel.h"
#include "panels/WorkQueues.h"
#include "platform/Ui.h"
#include "service/ctrlepf/CTRLEPROD_FRMCTRLEPF_DETALHE.h"

#include <memory>
#include <optional>

namespace {

// The state GRIDDADOS_Click enters once a line of the lookup list has been picked.
const QString S_SEL = QStringLiteral("SEL");
// Back colours for LBLSITITEM, chosen in MOSTRAR_DADOS by its caption: the first for "OK", the
// second for "DIVERGENTE".
constexpr qint64 kSituationOk = 12648384, kSituationDivergent = 255;

// Stamp patterns: A "name - date-time", B "name-date - time"; shown only when the date, the
// time and the tested column are all known.
const StampRule kPatternA{QStringLiteral(" - "), QStringLiteral("-"), StampRule::Shows::OnlyComplete};
// The first separator stands between name and date, the second between date and time. For user
// USR, pattern A gives "USR - date-time" and pattern B gives "USR-date - time".
const StampRule kPatternB{QStringLiteral("-"), QStringLiteral(" - "), StampRule::Shows::OnlyComplete};

// Builds one stamp from four columns of the current row; `tested` decides whether it may show.
// Pattern A calls in this code pass the stored user code there, pattern B calls pass the joined
// user name itself. So under pattern B a user code with no match in SIS_SRS_USUARIO leaves the
// stamp empty. Keep that pairing when adding a stamp.
QString stamp(const db::Recordset& rs, const char* name, const char* date, const char* time, const StampRule& rule, const char* tested) {
    return stageStamp(rs[QString::fromLatin1(name)].value(), rs[QString::fromLatin1(date)].value(), rs[QString::fromLatin1(time)].value(), rule,
                      rs[QString::fromLatin1(tested)].value());
}

// A NULL column becomes an empty string, so a left join that found nothing shows as a blank label.
QString text(const db::Recordset& rs, const char* column) {
    const db::Field f = rs[QString::fromLatin1(column)];
    return f.isNull() ? QString() : f.toString();
}
// Tests for NULL alone: an empty string stored in the column still counts as present.
bool has(const db::Recordset& rs, const char* column) { return !rs[QString::fromLatin1(column)].isNull(); }
// NULL stays blank while a stored zero is formatted with two decimals, so the viewer can tell "no
// amount entered" from "amount is zero".
QString money(const db::Recordset& rs, const char* column) {
    return has(rs, column) ? Money::orZero(rs[QString::fromLatin1(column)]).format(2) : QString();
}
// A stored 15 reads "15 DIAS". The NULL test keeps a bare " DIAS" from appearing when no term was
// entered.
QString days(const db::Recordset& rs, const char* column) {
    return has(rs, column) ? text(rs, column) + QStringLiteral(" DIAS") : QString();
}

// Turns a caption or grid cell into a key. Callers treat an empty result as "nothing to load" and
// return, so a blank label never reaches a statement as a key.
std::optional<qint64> number(const QString& t) { return parse::key(t); }

using workqueue::col;
using Row = gridtable::RowView;
// The running number of a list: 1, 2, 3 ... in the order rows are written (a new count for each load).
gridtable::Column running(const QString& title, int width) {
    // The counter is held by shared pointer, so copies of the column go on with the same count,
    // and it lives as long as the profile does. A list with this column must therefore be built
    // anew for each load: a profile kept in a static would number its second load from where the
    // first one stopped.
    auto n = std::make_shared<qint64>(0);
    return workqueue::cell(title, width, [n](const Row&) { return QString::number(++*n); }, ui::FlexGrid::CenterCenter);
}

// Built once and shared by layout and load. That works because this list has no running-number
// column, hence no state carried from one load to the next.
const viewer::ResultProfile& consultaList() {
    static const viewer::ResultProfile p = [] {
        // Positions matter here: GRIDDADOS_Click reads the record from column 0 and the order from
        // column 4. Moving, adding or removing a column before OS means changing those indexes
        // too.
        viewer::ResultProfile l = workqueue::profile({
            col(QStringLiteral("CTRLEPF"), 1200, QStringLiteral("NR_CTRLEPF"), ui::FlexGrid::CenterCenter),
            col(QStringLiteral("TIPO CTRLEPF"), 2500, QStringLiteral("TIPO_CTRLEPF")), col(QStringLiteral("CTRLI"), 1000, QStringLiteral("CTRL_INTERNO")),
            col(QStringLiteral("SERIE"), 2000, QStringLiteral("SERIE_PECA"), ui::FlexGrid::CenterCenter),
            col(QStringLiteral("OS"), 1000, QStringLiteral("NR_OS"), ui::FlexGrid::CenterCenter),
            col(QStringLiteral("PN CLIENTE"), 1800, QStringLiteral("PN_CLIENTE"), ui::FlexGrid::CenterCenter),
            col(QStringLiteral("PRODUTO"), 4000, QStringLiteral("NOME_PRODUTO")), col(QStringLiteral("RAZAO SOCIAL"), 4000, QStringLiteral("RAZAO_SOCIAL")),
            col(QStringLiteral("NOTA ENTRADA"), 1400, QStringLiteral("NR_DF"), ui::FlexGrid::CenterCenter), col(QStringLiteral("RMR"), 1500, QStringLiteral("RMR")),
            col(QStringLiteral("STATUS"), 10000, QStringLiteral("STATUS")),
        });
        l.emptyText = QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO");
        return l;
    }();
    return p;
}

// Returned by value, not cached, because its ITEM column carries a counter that has to start from
// 1 at each load.
viewer::ResultProfile envioList() {
    return workqueue::profile({
        running(QStringLiteral("ITEM"), 900), col(QStringLiteral("CTRLEPF"), 1000, QStringLiteral("CTRLEPF"), ui::FlexGrid::CenterCenter),
        col(QStringLiteral("NR CTRLEPF"), 1200, QStringLiteral("NR_CTRLEPF"), ui::FlexGrid::CenterCenter),
        col(QStringLiteral("RAZAO SOCIAL"), 5000, QStringLiteral("RAZAO_SOCIAL")), col(QStringLiteral("OS"), 900, QStringLiteral("NR_OS"), ui::FlexGrid::CenterCenter),
        col(QStringLiteral("PN CLIENTE"), 2000, QStringLiteral("PN_CLIENTE"), ui::FlexGrid::CenterCenter),
        col(QStringLiteral("CODIGO"), 800, QStringLiteral("CODIGO"), ui::FlexGrid::CenterCenter), col(QStringLiteral("PRODUTO"), 5000, QStringLiteral("NOME_PRODUTO")),
        col(QStringLiteral("CTRL INTERNO"), 1500, QStringLiteral("CTRL_INTERNO"), ui::FlexGrid::CenterCenter),
        col(QStringLiteral("SERIE PEÇA"), 1500, QStringLiteral("SERIE_PECA"), ui::FlexGrid::CenterCenter),
    });
}

// A new profile for each call, again because of the ITEM counter. GRIDPREVFOR_Click copies columns
// 0 to 3 by position (item, date, informant, forecast number), so those four have to stay in this
// order.
viewer::ResultProfile prevforList() {
    viewer::ResultProfile l = workqueue::profile({
        running(QStringLiteral("ITEM"), 1000),
        workqueue::cell(QStringLiteral("DATA INFO"), 1050, [](const Row& r) { return stampDate(r[QStringLiteral("DT_INFO")].value()); }),
        col(QStringLiteral("FORNECEDOR INFORMOU"), 3000, QStringLiteral("FORNECEDOR_INFO")),
        col(QStringLiteral("NR PRTF"), 1000, QStringLiteral("NR_PRTF"), ui::FlexGrid::CenterCenter),
        workqueue::cell(QStringLiteral("PREVISAO"), 1050, [](const Row& r) { return stampDate(r[QStringLiteral("DT_PRTF")].value()); }),
        col(QStringLiteral("INFORMAÇÃO PASSADA PELO FORNECEDOR"), 10000, QStringLiteral("OBS_PRTF")),
        col(QStringLiteral("MEIO INFO"), 1400, QStringLiteral("MEIO_INFO")),
        workqueue::cell(QStringLiteral("INFORMAÇÃO DISPONIBILIZADA-POR"), 5000, [](const Row& r) {
            // The same columns, pattern and tested user code as LBLFCDTHR_PREVFOR on the detail
            // page, so the list and the detail show the same stamp for one forecast.
            return stageStamp(r[QStringLiteral("USUARIO_PREVFOR")].value(), r[QStringLiteral("DT_EM")].value(), r[QStringLiteral("HR_EM")].value(),
                              kPatternA, r[QStringLiteral("CUS")].value());
        }),
    });
    l.emptyText = QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO");
    return l;
}

// The order's first entry fiscal document and first customer part number: one line per record.
const QString kOrderJoins = QStringLiteral(
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.ID = (SELECT MIN(E2.ID) FROM FISCAL_ARQLF_ARQENTRADA E2 WHERE E2.RMR = O.RMR)"
    " LEFT JOIN FISCAL_ARQLF L ON L.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN SIS_RS_CLIENTE C ON C.CRS = L.CRS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = O.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.cPNCLIENTE = (SELECT MIN(J2.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE J2 WHERE J2.CODPROD = O.CODPROD)");

// The record with its sending, remittance leg and supplier pages; the remittance's several
// fiscal records or exit-control items give the first.
const QString kRecordSql = QStringLiteral(
    "SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.NR_ENVIO, A.cCSF, A.NR_RMT, A.sREP, A.FORNECEDOR_INFORMOU, A.DT_POS, A.HR_POS,"
    " A.Prze AS PrzE, A.DT_PRZ, A.CF_IPFOR, A.DT_IPFOR, A.HR_IPFOR, A.vSERV, A.vDESCONTO, A.vTerz, A.vFRETE, A.vOUTROS, A.vDesc,"
    " A.vFATURA, A.DESCRICAO_SERVOFICINA, A.SIT_ORCA, A.DT_VAL, A.PRZ_ORCA, A.OBSORCAMENTO, A.DT_ORCA, A.HR_ORCA,"
    " A.CLIENTE_INFORMOU, A.DT_PCLI, A.HR_PCLI, A.DOCUMENTO, A.CF_IPCLI, A.DT_IPCLI, A.HR_IPCLI, A.RMR, A.CUS, A.DT_EM, A.HR_EM, A.SPK,"
    " A1.TIPO_CTRLEPF, A1B.CONTA_SERFOR, A1C.POSICAO_REPARO, A1D.SITUACAO_ORCA,"
    " A2.CRS AS cFOR, A2.CUS AS CF_ENVIO, A2.DT_EM AS DT_ENVIO, A2.HR_EM AS HR_ENVIO, A2A.NR_OCF, A2B.OCF, AR4.RAZAO_SOCIAL AS FORNECEDOR,"
    " A4.RMX, A4.CUS AS CF_RMT, A4.DT_EM AS DT_RMT, A4.HR_EM AS HR_RMT,"
    " D.DT_EM AS DT_RMX, D.HR_EM AS HR_RMX, D1.DT_RPP, D1.HR_RPP, D1.DT_EPP, D1.HR_EPP, D1.DT_LDP, D1.HR_LDP,"
    " A6.NR_FISCAL AS NR_PRNFS, A7.NR_DF AS NR_NFRMT, A7.DT_DF AS DT_NFRMT, A7.DT_RNF, A7.HR_RNF, A7.DT_LNF, A7.HR_LNF,"
    " A7.DT_EM AS DT_ENF, A7.HR_EM AS HR_ENF, D3.NR_CTRLS, D4.NR_ERM, D4.DT_EM AS DT_CTRLS, D4.HR_EM AS HR_CTRLS,"
    " D5.DT_FIN, D5.HR_FIN, D5.DT_EM AS DT_ERM, D5.HR_EM AS HR_ERM, D6.TIPO_CTRLS,"
    " U.NOME AS USUARIO_CTRLEPF, U1.NOME AS USUARIO_ENVIO, U2.NOME AS USUARIO_RMT, U3.NOME AS USUARIO_RMX, U4.NOME AS USUARIO_EVP,"
    " U5.NOME AS USUARIO_EPP, U6.NOME AS USUARIO_LDP, U7.NOME AS USUARIO_RNF, U8.NOME AS USUARIO_LNF, U9.NOME AS USUARIO_ENF,"
    " U10.NOME AS USUARIO_CTRLS, U11.NOME AS USUARIO_ERM, U12.NOME AS USUARIO_IPFOR, U13.NOME AS USUARIO_IPCLI, Z.STATUS"
    " FROM OS_CTRLEPF A"
    " LEFT JOIN os_ctrlepf_idtipo A1 ON A1.IDtCTRLEPF = A.IDtCTRLEPF"
    " LEFT JOIN os_ctrlepf_ztrccsf A1B ON A1B.cCSF = A.cCSF"
    " LEFT JOIN os_ctrlepf_ztrposreparo A1C ON A1C.sREP = A.sREP"
    " LEFT JOIN os_ctrlepf_sitorca A1D ON A1D.SIT_ORCA = A.SIT_ORCA"
    " LEFT JOIN OS_CTRLEPF_ENVIO A2 ON A2.NR_ENVIO = A.NR_ENVIO"
    " LEFT JOIN ctrlepf_envio_ocf A2A ON A2A.NR_ENVIO = A.NR_ENVIO"
    " LEFT JOIN FIN_OCF A2B ON A2B.NR_OCF = A2A.NR_OCF"
    " LEFT JOIN SIS_RS_FORNECEDOR AR4 ON AR4.CRS = A2.CRS"
    " LEFT JOIN OS_CTRLEPF_RMT A4 ON A4.NR_RMT = A.NR_RMT"
    " LEFT JOIN VIZOR_RMX D ON D.RMX = A4.RMX"
    " LEFT JOIN VIZOR_RMX_POSICAO D1 ON D1.RMX = D.RMX"
    " LEFT JOIN FISCAL_ARQLF_ARQSAIDA A6 ON A6.ID = (SELECT MIN(S2.ID) FROM FISCAL_ARQLF_ARQSAIDA S2 WHERE S2.RMX = A4.RMX)"
    " LEFT JOIN fiscal_arqlf_nfe_proprio A7 ON A7.ID = (SELECT MIN(N2.ID) FROM fiscal_arqlf_nfe_proprio N2 WHERE N2.NR_FISCAL = A6.NR_FISCAL)"
    " LEFT JOIN vizor_ctrls_arqpedido D3 ON D3.ID = (SELECT MIN(P2.ID) FROM vizor_ctrls_arqpedido P2 WHERE P2.NR_FISCAL = A6.NR_FISCAL)"
    " LEFT JOIN vizor_ctrls D4 ON D4.NR_CTRLS = D3.NR_CTRLS"
    " LEFT JOIN vizor_ctrls_protocolo D5 ON D5.NR_ERM = D4.NR_ERM"
    " LEFT JOIN vizor_ctrls_idtipo D6 ON D6.IDtCTRLS = D4.IDtCTRLS"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = A2.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = A4.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U3 ON U3.CUS = D.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U4 ON U4.CUS = D1.CF_EVP"
    " LEFT JOIN SIS_SRS_USUARIO U5 ON U5.CUS = D1.CF_EPP"
    " LEFT JOIN SIS_SRS_USUARIO U6 ON U6.CUS = D1.CF_LDP"
    " LEFT JOIN SIS_SRS_USUARIO U7 ON U7.CUS = A7.CF_RNF"
    " LEFT JOIN SIS_SRS_USUARIO U8 ON U8.CUS = A7.CF_LNF"
    " LEFT JOIN SIS_SRS_USUARIO U9 ON U9.CUS = A7.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U10 ON U10.CUS = D4.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U11 ON U11.CUS = D5.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U12 ON U12.CUS = A.CF_IPFOR"
    " LEFT JOIN SIS_SRS_USUARIO U13 ON U13.CUS = A.CF_IPCLI"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
    " WHERE A.NR_CTRLEPF = ? AND A.NR_OS = ? AND A.SIT_REG <> 'X' LIMIT 1");

// Ends in "AND ", so it is no complete statement: each user appends its own key condition, by
// record for the list and by forecast number for the detail. The SIT_REG = 'E' condition matches
// the count that decides FLAG_PREVFOR; change them together, or the tab could open on an empty
// list.
const QString kPrevforSelect = QStringLiteral(
    "SELECT A.NR_PRTF, A.DT_INFO, A.FORNECEDOR_INFO, A.cMinfo, A.DT_PRTF, A.OBS_PRTF, A.CUS, A.DT_EM, A.HR_EM,"
    " U.NOME AS USUARIO_PREVFOR, M.MEIO_INFO"
    " FROM OS_CTRLEPF_PREVTEC A"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN ztr_meioinfo M ON M.cMinfo = A.cMinfo WHERE A.SIT_REG = 'E' AND ");

} // namespace

// Sets up the columns without loading any line. The grid is hidden meanwhile so the user doesn't
// see it being rebuilt.
void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDCONSULTA() {
    proc(QStringLiteral("AJUSTAR_GRIDCONSULTA"), [this] {
        GRIDDADOS->setVisible(false);
        viewer::ResultList(GRIDDADOS, nullptr).layout(consultaList());
        GRIDDADOS->setVisible(true);
    });
}

// Turns the lookup choice into one condition and one bound value, then lists the outsourcing
// records of the orders it matches. An order with three records not annulled gives three lines,
// and an order with none gives no line, as the join to OS_CTRLEPF is an inner one.
void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDCONSULTA() {
    proc(QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] {
        AJUSTAR_GRIDCONSULTA();
        // Tested for all three kinds of key, not just the order number. The layout has already
        // run, so the grid still has its column titles when no key is set.
        if (LBLOS->Caption().isEmpty()) return;
        // The caption itself selects the search, by exact text. If either caption is reworded
        // where it is set, the search falls through to the order number without any error.
        const QString kind = LBLMOSTRARNR->Caption();
        QString where;
        db::Params p;
        if (kind == QLatin1String("CONTROLE INTERNO")) {
            where = QStringLiteral("O.CTRL_INTERNO = ?");
            // The typed text goes through internalControlLabel before it is compared with
            // CTRL_INTERNO; the serial below is bound just as typed.
            p << internalControlLabel(TXTNUMERO->text());
        } else if (kind == QLatin1String("NUMERO DE SERIE")) {
            where = QStringLiteral("O.SERIE_PECA = ?");
            p << TXTNUMERO->text();
        } else {
            // "0" (a key the gate refused) names no order.
            where = QStringLiteral("O.NR_OS = ?");
            // The order number is taken from LBLOS, not from the key box. A caption that is no
            // number also ends up as 0, so the statement still gets its one parameter.
            p << number(LBLOS->Caption()).value_or(0);
        }
        // Tests the situation of the order (O), not of the outsourcing record (A). It adds no
        // placeholder, so `p` keeps the single value that matches the single "?" in `where`.
        if (OPTPENDENTE->Value()) where += QStringLiteral(" AND O.SIT_REG = 'E'");
        // Only the records the detail can show: an annulled one is not listed.
        const SqlText sql{QStringLiteral("SELECT A.NR_CTRLEPF, T.TIPO_CTRLEPF, O.CTRL_INTERNO, O.SERIE_PECA, O.NR_OS, J.PN_CLIENTE, P.NOME_PRODUTO,"
                                         " C.RAZAO_SOCIAL, N.NR_DF, O.RMR, Z.STATUS"
                                         " FROM OS O JOIN OS_CTRLEPF A ON A.NR_OS = O.NR_OS AND A.SIT_REG <> 'X'"
                                         " LEFT JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = A.IDtCTRLEPF") +
                              kOrderJoins +
                              QStringLiteral(" LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.NR_FISCAL = E.NR_FISCAL"
                                             " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK WHERE ") +
                              where + QStringLiteral(" ORDER BY A.NR_CTRLEPF"),
                          p};
        // The statement relies on aliases shared with kOrderJoins: that text expects the order as
        // O and supplies E, C, P and J, which the select list and the N join then use.
        viewer::ResultList(GRIDDADOS, nullptr).load(consultaList(), sql);
    });
}

// Makes the clicked line the current record and restarts the screen in the selected state. The
// click loads no data by itself; it leaves the record in m_chosenRecord and the order in LBLOS for
// the load methods to read.
void CTRLEPROD_FRMCTRLEPF_DETALHE::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // The header row, or a line without its order, names nothing to show.
        const int r = GRIDDADOS->Row();
        if (r < 1 || r >= GRIDDADOS->Rows()) return;
        // Columns 0 and 4 are CTRLEPF and OS in consultaList().
        const QString record = GRIDDADOS->TextMatrix(r, 0), order = GRIDDADOS->TextMatrix(r, 4);
        // Both keys are checked before anything is changed, so a click on an unusable line leaves
        // the previous choice as it was.
        if (!number(record) || !number(order)) return;
        // Record and order must be in place before INICIAR_TELA: MOSTRAR_DADOS_CTRLEPF needs both
        // and returns with nothing shown if either is missing.
        m_chosenRecord = record;
        // The clicked line's order replaces the looked-up one, since a search by serial or
        // internal control label can list lines of different orders.
        LBLOS->setCaption(order);
        setState(S_SEL);
        INICIAR_TELA();
    });
}

// Loads the screen from the top down: clears the record tabs, fills the order header, derives the
// few values that depend on it, then loads the outsourcing record. If the header can't be loaded,
// the record isn't tried.
void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Reset on each call, so a missing order from the last attempt doesn't carry over to this
        // one.
        m_orderMissing = false;
        const auto nr = number(LBLOS->Caption());
        if (!nr) return;
        // Nothing of the record shown before stays on any tab.
        clearRecord();
        // A false result is remembered in m_orderMissing. The tabs have been cleared by then, so
        // no data of the previous record stands next to an order that wasn't found.
        if (!osheader::load(this, osheader::outsourcingViewer(), *nr)) {
            m_orderMissing = true;
            return;
        }
        // This step and the next ones work on label captions rather than on a recordset, so they
        // have to stay after osheader::load.
        ui::Label* situation = L(QStringLiteral("LBLSITITEM"));
        const bool divergent = situation->Caption() == QLatin1String("DIVERGENTE");
        if (divergent) situation->setBackColor(kSituationDivergent);
        else if (situation->Caption() == QLatin1String("OK")) situation->setBackColor(kSituationOk);
        // Both labels are set in either case, not just shown when divergent, so that an order
        // without divergence hides them again.
        L(QStringLiteral("LBLMOSTRARPNCORRETO"))->setVisible(divergent);
        L(QStringLiteral("LBLPNCORRETO"))->setVisible(divergent);
        const QString cmz = cap(QStringLiteral("LBLCMZ"));
        // LBLCMZ holding 1 gives "SIM" and any other whole number, such as 2, gives "NÃO". With no
        // value there, LBLCOBRA is left alone instead of claiming "NÃO".
        if (!cmz.isEmpty()) L(QStringLiteral("LBLCOBRA"))->setCaption(parse::whole(cmz) == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        // From the order's creation date; an order without one shows no count.
        L(QStringLiteral("LBLDIAS"))->setCaption(osheader::daysSinceEntry(cap(QStringLiteral("LBLDT_NFE")), LBLSPK->Caption()));
        // Comes last because it needs the cleared tabs; it takes the order number from LBLOS, not
        // from the header just loaded.
        MOSTRAR_DADOS_CTRLEPF();
    });
}

// Loads the chosen record with one wide statement and spreads its columns over the record tabs,
// then decides which optional tabs apply. Joined descriptions are written only when their code is
// present on the row. The sending's grid and the forecast list are not loaded here, but both later
// take their key from labels this method fills.
void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF() {
    proc(QStringLiteral("MOSTRAR_DADOS_CTRLEPF"), [this] {
        // Set before the first return, so a missing key or a record not found leaves the optional
        // tabs off instead of keeping the last record's flags.
        FLAG_RETORNO = FLAG_RMA = FLAG_PREVFOR = FLAG_DESPESA = QStringLiteral("N");
        const auto record = number(m_chosenRecord);
        const auto order = number(LBLOS->Caption());
        if (!record || !order) return;
        // Declared outside the connection block because the row is read after that block ends; the
        // connection is held just for the two statements.
        db::Recordset rs;
        qint64 forecasts = 0;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // The values follow the order of the placeholders: record first, then order. Requiring
            // both means a record number that belongs to another order finds nothing.
            rs.Open(kRecordSql, {*record, *order});
            // The forecasts are counted only for a record that was found, and only those with
            // SIT_REG 'E', the same ones the forecast list would show.
            if (!rs.EOF_())
                forecasts = db::scalar(QStringLiteral("SELECT COUNT(*) FROM OS_CTRLEPF_PREVTEC WHERE NR_CTRLEPF = ? AND SIT_REG = 'E'"), {*record})
                                .toLongLong();
        }
        if (rs.EOF_()) return;
        // Labels are found by name at run time, so the compiler won't catch a misspelt one.
        auto set = [this](const char* label, const QString& t) { L(QString::fromLatin1(label))->setCaption(t); };
        // Tabs "CTRLEPF" and "Envio", the status box.
        set("LBLNR_CTRLEPF", has(rs, "NR_CTRLEPF") ? text(rs, "NR_CTRLEPF") : QStringLiteral("0"));
        set("LBLIDtCTRLEPF", text(rs, "IDtCTRLEPF"));
        set("LBLTIPO_CTRLEPF", has(rs, "IDtCTRLEPF") ? text(rs, "TIPO_CTRLEPF") : QString());
        set("LBLFCDTHR_CTRLEPF", stamp(rs, "USUARIO_CTRLEPF", "DT_EM", "HR_EM", kPatternA, "CUS"));
        set("LBLcCSF", text(rs, "cCSF"));
        set("LBLCONTA_SERFOR", has(rs, "cCSF") ? text(rs, "CONTA_SERFOR") : QString());
        set("LBLNR_OCF", text(rs, "NR_OCF"));
        set("LBLOCF", has(rs, "NR_OCF") ? text(rs, "OCF") : QString());
        set("LBLSPK_TERZ", text(rs, "SPK"));
        set("LBLSTATUS_TERZ", has(rs, "SPK") ? text(rs, "STATUS") : QString());
        set("LBLNR_ENVIO", text(rs, "NR_ENVIO"));
        set("LBLFCDTHR_CTRLEPF_ENVIO", stamp(rs, "USUARIO_ENVIO", "DT_ENVIO", "HR_ENVIO", kPatternA, "CF_ENVIO"));
        set("LBLcFor", text(rs, "cFOR"));
        set("LBLFORNECEDOR", has(rs, "cFOR") ? text(rs, "FORNECEDOR") : QString());

        // Tab "Remessa".
        set("LBLNR_RMT", text(rs, "NR_RMT"));
        set("LBLFCDTHR_CTRLEPF_REMESSA", stamp(rs, "USUARIO_RMT", "DT_RMT", "HR_RMT", kPatternA, "CF_RMT"));
        set("LBLRMX_RMT", text(rs, "RMX"));
        set("LBLNR_FISCAL_RMT", text(rs, "NR_PRNFS"));
        set("LBLFCDTHR_RMXEMISSAO_REMESSA", stamp(rs, "USUARIO_RMX", "DT_RMX", "HR_RMX", kPatternB, "USUARIO_RMX"));
        // The packaging receipt: the sending passage's user with the receipt's date and time.
        set("LBLFCDTHR_RMXEMBALAGEM_REMESSA", stamp(rs, "USUARIO_EVP", "DT_RPP", "HR_RPP", kPatternB, "USUARIO_EVP"));
        set("LBLFCDTHR_RMXEMBALAEXP_REMESSA", stamp(rs, "USUARIO_EPP", "DT_EPP", "HR_EPP", kPatternB, "USUARIO_EPP"));
        set("LBLFCDTHR_RMXEXPEDICAO_REMESSA", stamp(rs, "USUARIO_LDP", "DT_LDP", "HR_LDP", kPatternB, "USUARIO_LDP"));
        // The number alone is enough here: 4521 without a date shows "4521", and with one it shows
        // "4521 - " and the date. A date without a number shows nothing. The return note further
        // down is stricter and needs both.
        QString note;
        if (has(rs, "NR_NFRMT")) {
            note = text(rs, "NR_NFRMT");
            if (has(rs, "DT_NFRMT")) note += QStringLiteral(" - ") + stampDate(rs[QStringLiteral("DT_NFRMT")].value());
        }
        set("LBLNOTA_REMESSA", note);
        set("LBLFCDTHR_NOTAFISCALREMESSA", stamp(rs, "USUARIO_ENF", "DT_ENF", "HR_ENF", kPatternB, "USUARIO_ENF"));
        set("LBLFCDTHR_REGISTRONF_REMESSA", stamp(rs, "USUARIO_RNF", "DT_RNF", "HR_RNF", kPatternB, "USUARIO_RNF"));
        set("LBLFCDTHR_LIBERANF_REMESSA", stamp(rs, "USUARIO_LNF", "DT_LNF", "HR_LNF", kPatternB, "USUARIO_LNF"));
        set("LBLNR_CTRLS_RMT", text(rs, "NR_CTRLS"));
        set("LBLTIPO_CTRLS_RMT", text(rs, "TIPO_CTRLS"));
        set("LBLFCDTHR_CTRLS_RMT", stamp(rs, "USUARIO_CTRLS", "DT_CTRLS", "HR_CTRLS", kPatternB, "USUARIO_CTRLS"));
        set("LBLNR_ERM_RMT", text(rs, "NR_ERM"));
        set("LBLFCDTHR_ERM_RMT", stamp(rs, "USUARIO_ERM", "DT_ERM", "HR_ERM", kPatternB, "USUARIO_ERM"));
        // The exit has a date and time but no user, so it is put together here instead of through
        // stamp(). With either half missing the label stays blank, the same completeness rule the
        // stamps follow.
        const QString exitDate = stampDate(rs[QStringLiteral("DT_FIN")].value()), exitTime = stampTime(rs[QStringLiteral("HR_FIN")].value());
        set("LBLDTSAIDA_RMT", exitDate.isEmpty() || exitTime.isEmpty() ? QString() : exitDate + QStringLiteral(" - ") + exitTime);

        // Tab "Fornecedor": every page, shown or not.
        auto date = [&rs](ui::MaskEdBox* box, const char* column) {
            // A masked box without a date is given its own empty mask rather than an empty string;
            // the time version below does the same.
            const QString d = stampDate(rs[QString::fromLatin1(column)].value());
            box->setText(d.isEmpty() ? box->emptyText() : d);
        };
        auto time = [&rs](ui::MaskEdBox* box, const char* column) {
            const QString t = stampTime(rs[QString::fromLatin1(column)].value());
            box->setText(t.isEmpty() ? box->emptyText() : t);
        };
        set("LBLsREP", text(rs, "sREP"));
        // The code goes to LBLsREP and the combo shows the joined description as plain text. The
        // situation of the quote, further down, is split between label and combo in the same way.
        CMBPOSICAO_REPARO->setText_(has(rs, "sREP") ? text(rs, "POSICAO_REPARO") : QString());
        TXTFORNECEDOR_INFORMOU->setText_(text(rs, "FORNECEDOR_INFORMOU"));
        date(MSKDT_POS, "DT_POS");
        time(MSKHR_POS, "HR_POS");
        // The term in days and the deadline date are two stored columns, each shown as saved.
        // Neither is worked out from the other, so they may disagree on screen if they do in the
        // record. The same holds for PRZ_ORCA and DT_VAL on the quote.
        CMBPRAZO->setText_(days(rs, "PrzE"));
        date(MSKDTPRAZO, "DT_PRZ");
        set("LBLFCDTHR_IPFOR", stamp(rs, "USUARIO_IPFOR", "DT_IPFOR", "HR_IPFOR", kPatternA, "CF_IPFOR"));
        date(MSKDT_ORCA, "DT_ORCA");
        time(MSKHR_ORCA, "HR_ORCA");
        CMBPRAZOVAL->setText_(days(rs, "PRZ_ORCA"));
        date(MSKDTVALIDA, "DT_VAL");
        TXTOBSORCAMENTO->setText_(text(rs, "OBSORCAMENTO"));
        TXTDESCRICAO_SERVOFICINA->setText_(text(rs, "DESCRICAO_SERVOFICINA"));
        set("LBLvSERV", money(rs, "vSERV"));
        // The amounts are shown as stored; vFATURA is not added up from the others here. Note that
        // vDESCONTO and vDesc are separate columns with their own boxes, TXTvDESCONTO and
        // TXTvDESC, which are easy to swap.
        TXTvDESCONTO->setText_(money(rs, "vDESCONTO"));
        set("LBLvTERZ", money(rs, "vTerz"));
        TXTvFrete->setText_(money(rs, "vFRETE"));
        TXTvOUTROS->setText_(money(rs, "vOUTROS"));
        TXTvDESC->setText_(money(rs, "vDesc"));
        set("LBLvFATURA", money(rs, "vFATURA"));
        set("LBLSITORCA", text(rs, "SIT_ORCA"));
        CMBSITUACAO_ORCA->setText_(has(rs, "SIT_ORCA") ? text(rs, "SITUACAO_ORCA") : QString());
        TXTCLIENTEINFORMOU->setText_(text(rs, "CLIENTE_INFORMOU"));
        date(MSKDT_PCLI, "DT_PCLI");
        time(MSKHR_PCLI, "HR_PCLI");
        TXTDOCUMENTO->setText_(text(rs, "DOCUMENTO"));
        set("LBLFCDTHR_IPCLI", stamp(rs, "USUARIO_IPCLI", "DT_IPCLI", "HR_IPCLI", kPatternA, "CF_IPCLI"));

        set("LBLRMR_NFRMT", text(rs, "RMR"));
        // The presence of an RMR on the record is what marks a return leg; its absence leaves the
        // flag at the "N" set on entry.
        if (has(rs, "RMR")) FLAG_RETORNO = QStringLiteral("S");
        FLAG_PREVFOR = forecasts > 0 ? QStringLiteral("S") : QStringLiteral("N");
        // Must stay after FLAG_PREVFOR is set, because the return method switches that flag off
        // again. With an RMR and two forecasts, the flags go from return "S" and forecasts "S" to
        // return "S" and forecasts "N". In the opposite order the forecast tab would come back.
        // The caption test also skips an RMR that is stored but empty.
        if (FLAG_RETORNO == QLatin1String("S") && !cap(QStringLiteral("LBLRMR_NFRMT")).isEmpty()) MOSTRAR_DADOS_CTRLEPF_RETORNO();
    });
}

// Adds the return leg to a record MOSTRAR_DADOS_CTRLEPF has already shown, and has the last word
// on the forecast and expense flags. It is keyed by the record alone, since the caller has already
// matched record and order.
void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF_RETORNO() {
    proc(QStringLiteral("MOSTRAR_DADOS_CTRLEPF_RETORNO"), [this] {
        // While the unit is back, its forecasts are history.
        FLAG_PREVFOR = QStringLiteral("N");
        // Starts at "N" and turns to "S" at the end if the record has an expense number. No other
        // method here switches it on, so a record without a return leg shows no expense tab.
        FLAG_DESPESA = QStringLiteral("N");
        const auto record = number(m_chosenRecord);
        if (!record) return;
        db::Recordset rs;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // The MIN subqueries keep this to one line per record: an RMR with several positions
            // or several XML entries gives the one with the lowest nENVIO or ID. Plain joins on
            // RMR would multiply the lines.
            rs.Open(QStringLiteral("SELECT A.RMR, A.NR_NFR, A.DT_NFR, A.NR_DESPESA, R.CUS AS CF_RETORNO, R.DT_EM AS DT_RETORNO,"
                                   " R.HR_EM AS HR_RETORNO, P.CF_EVP, P.DT_EVP, P.HR_EVP, P.CF_LDP, P.DT_LDP, P.HR_LDP,"
                                   " X.CUS AS CF_XML, X.DT_EM AS DT_XML, X.HR_EM AS HR_XML, U.NOME AS USUARIO_RETORNO,"
                                   " U1.NOME AS USUARIO_EVP, U2.NOME AS USUARIO_LDP, U3.NOME AS USUARIO_XML"
                                   " FROM OS_CTRLEPF A"
                                   " LEFT JOIN VIZOR_RMR R ON R.RMR = A.RMR"
                                   " LEFT JOIN VIZOR_RMR_POSICAO P ON P.nENVIO = (SELECT MIN(P2.nENVIO) FROM VIZOR_RMR_POSICAO P2 WHERE P2.RMR = R.RMR)"
                                   " LEFT JOIN FISCAL_ARQXML_ENTRADA X ON X.ID = (SELECT MIN(X2.ID) FROM FISCAL_ARQXML_ENTRADA X2 WHERE X2.RMR = R.RMR)"
                                   " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = R.CUS"
                                   " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = P.CF_EVP"
                                   " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = P.CF_LDP"
                                   " LEFT JOIN SIS_SRS_USUARIO U3 ON U3.CUS = X.CUS"
                                   " WHERE A.NR_CTRLEPF = ? AND A.SIT_REG <> 'X'"),
                    {*record});
        }
        if (rs.EOF_()) return;
        auto set = [this](const char* label, const QString& t) { L(QString::fromLatin1(label))->setCaption(t); };
        set("LBLRMR_NFRMT", text(rs, "RMR"));
        if (has(rs, "RMR")) FLAG_RETORNO = QStringLiteral("S");
        set("LBLFCDTHR_CTRLEPF_RETORNO", stamp(rs, "USUARIO_RETORNO", "DT_RETORNO", "HR_RETORNO", kPatternA, "CF_RETORNO"));
        set("LBLFCDTHR_CTRLEPF_RETORNO_XML", stamp(rs, "USUARIO_XML", "DT_XML", "HR_XML", kPatternA, "CF_XML"));
        set("LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC", stamp(rs, "USUARIO_EVP", "DT_EVP", "HR_EVP", kPatternA, "CF_EVP"));
        set("LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO", stamp(rs, "USUARIO_LDP", "DT_LDP", "HR_LDP", kPatternA, "CF_LDP"));
        // Needs both number and date. The number is padded to nine digits, so 4521 becomes
        // "000004521 - " and the date; a longer number is kept whole, as rightJustified doesn't
        // cut by default.
        const QString noteDate = stampDate(rs[QStringLiteral("DT_NFR")].value());
        set("LBLNOTA_RETORNO", !has(rs, "NR_NFR") || noteDate.isEmpty()
                                   ? QString()
                                   : text(rs, "NR_NFR").rightJustified(9, QLatin1Char('0')) + QStringLiteral(" - ") + noteDate);
        set("LBLNR_DESPESA", text(rs, "NR_DESPESA"));
        if (has(rs, "NR_DESPESA")) FLAG_DESPESA = QStringLiteral("S");
    });
}

// The profile built here serves for the columns alone. The load builds its own, so its item count
// starts at 1.
void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDENVIO() {
    proc(QStringLiteral("AJUSTAR_GRIDENVIO"), [this] { viewer::ResultList(GRIDRELENVIO, nullptr).layout(envioList()); });
}

// Lists the records that went out in the same sending as the one shown, that one included while
// its SIT_REG is 'E'. The sending number comes from LBLNR_ENVIO, so MOSTRAR_DADOS_CTRLEPF has to
// run first.
void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDCTRLEPFENVIO_DETALHE() {
    proc(QStringLiteral("CARREGAR_GRIDCTRLEPFENVIO_DETALHE"), [this] {
        AJUSTAR_GRIDENVIO();
        const auto sending = number(cap(QStringLiteral("LBLNR_ENVIO")));
        // A record not yet sent has no number here and leaves the grid with its titles but no
        // load.
        if (!sending) return;
        viewer::ResultList(GRIDRELENVIO, nullptr)
            .load(envioList(), {QStringLiteral("SELECT T.CTRLEPF, A.NR_CTRLEPF, C.RAZAO_SOCIAL, A.NR_OS, J.PN_CLIENTE, P.CODIGO, P.NOME_PRODUTO,"
                                               " O.CTRL_INTERNO, O.SERIE_PECA"
                                               " FROM OS_CTRLEPF A"
                                               " LEFT JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = A.IDtCTRLEPF"
                                               " LEFT JOIN OS O ON O.NR_OS = A.NR_OS") +
                                    kOrderJoins + QStringLiteral(" WHERE A.NR_ENVIO = ? AND A.SIT_REG = 'E' ORDER BY A.NR_CTRLEPF"),
                                {*sending}});
    });
}

// Same hide, lay out and show sequence as the lookup list, for the forecast grid.
void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDPREVFOR() {
    proc(QStringLiteral("AJUSTAR_GRIDPREVFOR"), [this] {
        GRIDPREVFOR->setVisible(false);
        viewer::ResultList(GRIDPREVFOR, nullptr).layout(prevforList());
        GRIDPREVFOR->setVisible(true);
    });
}

// Lists the forecasts of the record on screen and writes the result of the load to LBLITEM. The
// key is read from LBLNR_CTRLEPF, not from m_chosenRecord, so it follows what was actually loaded.
void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDPREVFOR() {
    proc(QStringLiteral("CARREGAR_GRIDPREVFOR"), [this] {
        AJUSTAR_GRIDPREVFOR();
        const auto record = number(cap(QStringLiteral("LBLNR_CTRLEPF")));
        if (!record) return;
        // Ordering by NR_PRTF also fixes the ITEM numbers, which are handed out as the lines are
        // written: forecasts 40, 52 and 57 become items 1, 2 and 3.
        const int n = viewer::ResultList(GRIDPREVFOR, nullptr).load(prevforList(), {kPrevforSelect + QStringLiteral("A.NR_CTRLEPF = ? ORDER BY A.NR_PRTF"), {*record}});
        L(QStringLiteral("LBLITEM"))->setCaption(QString::number(n));
    });
}

// Copies the clicked line into the selection box straight from the grid, without a query. The full
// forecast is read later, when BTDETALHAR is clicked.
void CTRLEPROD_FRMCTRLEPF_DETALHE::GRIDPREVFOR_Click() {
    proc(QStringLiteral("GRIDPREVFOR_Click"), [this] {
        // The header row is no forecast.
        const int r = GRIDPREVFOR->Row();
        // Column 3 holds the forecast number. Checking it before the box is shown means a line
        // without a usable key can't be offered for detail.
        if (r < 1 || r >= GRIDPREVFOR->Rows() || !number(GRIDPREVFOR->TextMatrix(r, 3))) return;
        FRAINFOSEL->setVisible(true);
        L(QStringLiteral("LBLITEMSEL"))->setCaption(GRIDPREVFOR->TextMatrix(r, 0));
        L(QStringLiteral("LBLDATA_INFO"))->setCaption(GRIDPREVFOR->TextMatrix(r, 1));
        L(QStringLiteral("LBLFORNECEDOR_INFO"))->setCaption(GRIDPREVFOR->TextMatrix(r, 2));
        // More than display: MOSTRAR_DADOS_CTRLEPF_PREVFOR takes its key from this label, so the
        // click has to come before the detail.
        L(QStringLiteral("LBLNR_PRTF"))->setCaption(GRIDPREVFOR->TextMatrix(r, 3));
    });
}

// Goes back to choosing a forecast: the list frame returns, and the detail and the selection box
// are hidden. The selection box appears again at the next valid click on the list.
void CTRLEPROD_FRMCTRLEPF_DETALHE::BTANULARSEL_Click() {
    proc(QStringLiteral("BTANULARSEL_Click"), [this] {
        FRAPREVISAO_SEL->setVisible(true);
        FRAPREVISAO->setVisible(false);
        FRAINFOSEL->setVisible(false);
    });
}

// Leaves the forecast by the same path as BTANULARSEL, so both buttons end in the same frame
// arrangement.
void CTRLEPROD_FRMCTRLEPF_DETALHE::BTANULA_INFO_Click() {
    proc(QStringLiteral("BTANULA_INFO_Click"), [this] { BTANULARSEL_Click(); });
}

// Swaps the list for the detail before loading, so the frame is already visible if the load ends
// in a message. BTANULARSEL_Click undoes the swap.
void CTRLEPROD_FRMCTRLEPF_DETALHE::BTDETALHAR_Click() {
    proc(QStringLiteral("BTDETALHAR_Click"), [this] {
        FRAPREVISAO_SEL->setVisible(false);
        FRAPREVISAO->setVisible(true);
        MOSTRAR_DADOS_CTRLEPF_PREVFOR();
    });
}

// Reads the selected forecast again from the database instead of reusing the grid's text, which
// also brings the code of the information channel that the list doesn't show.
void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF_PREVFOR() {
    proc(QStringLiteral("MOSTRAR_DADOS_CTRLEPF_PREVFOR"), [this] {
        const auto nr = number(cap(QStringLiteral("LBLNR_PRTF")));
        // With no forecast selected the label holds no number and the method ends without a
        // message.
        if (!nr) return;
        db::Recordset rs;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // The shared select still asks for SIT_REG 'E', so a forecast that has left that
            // situation since the list was loaded is reported as not found.
            rs.Open(kPrevforSelect + QStringLiteral("A.NR_PRTF = ?"), {*nr});
        }
        if (rs.EOF_()) {
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), ui::vbOKOnly);
            return;
        }
        auto set = [this](const char* label, const QString& t) { L(QString::fromLatin1(label))->setCaption(t); };
        // These dates go to labels, which have no mask of their own, so the blank date pattern is
        // written out as text.
        auto dateOrMask = [&rs](const char* c) {
            const QString d = stampDate(rs[QString::fromLatin1(c)].value());
            return d.isEmpty() ? QStringLiteral("__/__/____") : d;
        };
        set("LBLDT_INFO", dateOrMask("DT_INFO"));
        set("LBLFORINFORMOU_PREVISAO", text(rs, "FORNECEDOR_INFO"));
        set("LBLDT_PRTF", dateOrMask("DT_PRTF"));
        set("LBLOBS_PRTF", text(rs, "OBS_PRTF"));
        set("LBLcMinfo", text(rs, "cMinfo"));
        set("LBLMEIO_INFO", has(rs, "cMinfo") ? text(rs, "MEIO_INFO") : QString());
        set("LBLFCDTHR_PREVFOR", stamp(rs, "USUARIO_PREVFOR", "DT_EM", "HR_EM", kPatternA, "CUS"));
    });
}
