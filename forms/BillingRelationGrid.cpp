/*
 * Builds and loads the grid that lists what was billed under one fiscal billing number, for the
 * screens that show it. A single column table drives the layout, the select list and the fill, so
 * the three stay in step. A load lays the grid out, joins the statement from its fixed parts, runs
 * it for the billing number and fills the grid, and it may then say that nothing was found. The
 * members carry the differences between the screens, and both entry points run their work inside
 * hostProc under their own name.
 */
#include "forms/BillingRelationGrid.h"
#include "forms/Frame.h"
#include "common/ExitLinks.h"
#include "forms/GridFill.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

namespace billingrel {

namespace {

using gridtable::Fmt;
constexpr int L = ui::FlexGrid::LeftCenter;
constexpr int C = ui::FlexGrid::CenterCenter;
constexpr int B = ui::FlexGrid::LeftBottom;

// Pads a document number with zeros to nine digits: 1234 becomes 000001234. A longer number is
// kept whole, since rightJustified does not cut, and null gives an empty text.
QString nineDigits(const db::Field& f) {
    return f.isNull() ? QString() : QString::number(f.toLong()).rightJustified(9, QLatin1Char('0'));
}

// Titles carry accents and are read as UTF-8; the sources are plain ASCII SQL, for which Latin-1
// is enough.
gridtable::Column col(const char* title, int width, int align, const char* source, Fmt fmt = Fmt::Text) {
    return {QString::fromUtf8(title), width, align, QString::fromLatin1(source), fmt};
}

// Built once, on the first call, and shared by every member, so a change here reaches all the
// screens that use the grid.
const gridtable::Columns& columns() {
    static const gridtable::Columns c = [] {
        // The order of this list is the order of the grid. The three columns with an empty source
        // get their text from the compose functions below, which are attached by position counted
        // from 0 (9, 18 and 20). A column inserted or removed ahead of them means those numbers
        // must move too.
        gridtable::Columns k{
            col("IDFat", 1000, C, "C.IDFat"), col("OS", 1000, C, "AF.NR_OS"), col("CODIGO", 1000, L, "P.CODIGO"),
            col("DESCRICAO PRODUTO", 5000, L, "P.NOME_PRODUTO"), col("PN CLIENTE", 1500, L, "P1.PN_CLIENTE"),
            col("Valor Serviço", 1500, L, "A.vRECEITA", Fmt::Grouped2), col("SERIE", 2500, B, "AF.SERIE_PECA"),
            col("CTRLI", 1000, C, "AF.CTRL_INTERNO"), col("RMR", 1000, C, "AF.RMR"), col("NOTA ENTRADA", 2000, C, ""),
            col("RAZÃO SOCIAL", 5000, L, "R.RAZAO_SOCIAL"), col("CCSP", 700, C, "AF.CCSP"),
            col("DATA ENTRADA", 1500, C, "AFO.DT_EM AS DT_ENTRADA", Fmt::Date), col("SITUAÇÃO DO ITEM", 1800, C, "AF.SIT_ITEM"),
            col("ORDEM COMPRA", 1800, C, "M.OCC"), col("SETOR", 900, C, "S.NOME_SETOR"), col("NR_FAT", 700, C, "C.NR_FAT"),
            col("DT EM", 1700, C, "A.DT_EM", Fmt::Date), col("RMX/RME", 1200, C, ""), col("NR FISCAL", 900, C, "AF.NR_FISCAL"),
            col("NF.SAIDA", 2000, C, ""), col("TIPO CTRLS", 2000, C, "B6.TIPO_CTRLS"), col("NR_CTRLS", 1200, C, "B4.NR_CTRLS"),
            col("NR_ERM", 1000, C, "B7.NR_ERM"), col("DT_ERM", 1200, C, "B7.DT_FIN", Fmt::Date), col("DM", 600, C, "AF.DM"),
            col("STATUS DO PROCESSO", 10000, L, "Z.STATUS"),
        };
        // The entry note: number, " - ", date; nothing without its date.
        k[9].compose = [](const gridtable::RowView& r) {
            const db::Field d = r[QStringLiteral("DT_NFE")];
            // The date decides, not the number: with a date but no number the cell starts at the "
            // - ".
            if (d.isNull()) return QString();
            return nineDigits(r[QStringLiteral("NR_NFE")]) + QStringLiteral(" - ") + gridtable::cellText(d, Fmt::Date);
        };
        // RMX comes from the exit link, joined under the alias F1; a row without one leaves the
        // cell empty.
        k[18].compose = [](const gridtable::RowView& r) {
            const db::Field x = r[QStringLiteral("RMX")];
            return x.isNull() ? QString() : QStringLiteral("RMX -> ") + x.toString();
        };
        // The own NF-e: number, "-", date; nothing without its number.
        k[20].compose = [](const gridtable::RowView& r) {
            // Here the number decides, the reverse of the entry note above.
            const db::Field n = r[QStringLiteral("NR_DF")];
            if (n.isNull()) return QString();
            return nineDigits(n) + QLatin1Char('-') + gridtable::cellText(r[QStringLiteral("DT_DF")], Fmt::Date);
        };
        return k;
    }();
    return c;
}

// The LEFT JOINs keep a revenue line whose product, customer or documents are missing, with those
// cells empty. The MAX and MIN sub-selects pick one row where several may match: with active
// ledger rows 10 and 14 for an order, only 14 is joined, so the line is not repeated.
const QString kFrom = QStringLiteral(
    " FROM fatlog_fatfiscal_relfat C"
    " LEFT JOIN FATLOG_ARQRELFAT A ON A.IDFat = C.IDFat"
    " LEFT JOIN FATLOG_ARQRELFAT_SERV A1 ON A1.IDFat = A.IDFat"
    // The order's current return-ledger row, its first active part number and sector, its
    // first exit-control item and own NF-e: one grid row per revenue line and order.
    " LEFT JOIN FISCAL_LFRELRETORNO AF ON AF.ID = (SELECT MAX(XAF.ID) FROM FISCAL_LFRELRETORNO XAF"
    " WHERE XAF.NR_OS = A1.NR_OS AND XAF.SIT_REG = 'E')"
    " LEFT JOIN OS AFO ON AFO.NR_OS = A1.NR_OS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = AF.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.cPNCLIENTE = (SELECT MIN(XP1.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE XP1"
    " WHERE XP1.CODPROD = AF.CODPROD AND XP1.SIT_REG = 'E')"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = (SELECT MIN(XS.SETOR)"
    " FROM sis_rs_empresa_diretoria_depto_setor XS WHERE XS.cSetor = P.cSetor)"
    " LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = AF.CRS"
    " LEFT JOIN FIN_OCC M ON M.NR_OCC = AF.NR_OCC"
    " LEFT JOIN vizor_ctrls_arqpedido B4 ON B4.ID = (SELECT MIN(XB4.ID) FROM vizor_ctrls_arqpedido XB4"
    " WHERE XB4.NR_FISCAL = AF.NR_FISCAL)"
    " LEFT JOIN vizor_ctrls B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
    " LEFT JOIN vizor_ctrls_idtipo B6 ON B6.IDtCTRLS = B5.IDtCTRLS"
    " LEFT JOIN vizor_ctrls_protocolo B7 ON B7.NR_ERM = B5.NR_ERM");

// Goes after the exit link's join, hence the leading space. The condition on A.SIT_REG also drops
// rows of C without a revenue line, although A is joined with LEFT JOIN. The placeholder takes the
// billing number.
const QString kTail = QStringLiteral(
    " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.ID = (SELECT MIN(XF3.ID) FROM fiscal_arqlf_nfe_proprio XF3"
    " WHERE XF3.NR_FISCAL = AF.NR_FISCAL)"
    " LEFT JOIN ztr_status Z ON Z.SPK = A.SPK"
    " WHERE A.SIT_REG = 'E' AND C.NR_FAT = ? ORDER BY C.IDFat, A1.ID_SERV");

ui::FlexGrid* gridOf(ui::Form* host, const Member& m) { return gridtable::gridOf(host, m.grid); }

} // namespace

// The one member that lays its grid out even without a billing number.
const Member& rmx() {
    static const Member m{QStringLiteral("GRIDRELFAT"), true, false};
    return m;
}
// Without a number this member leaves its grid untouched, and an empty result is not announced.
const Member& nfeProprioSaida() {
    static const Member m{QStringLiteral("GRIDRELFAT"), false, false};
    return m;
}
// The one member that tells the user when a billing has no line; a missing number still passes in
// silence.
const Member& nfseProprio() {
    static const Member m{QStringLiteral("GRIDRELDADOS"), false, true};
    return m;
}

void AJUSTAR_GRIDARQRELFAT(ui::Form* host, const Member& m) {
    hostProc(*host, QStringLiteral("AJUSTAR_GRIDARQRELFAT"), [&] { gridtable::layout(gridOf(host, m), columns()); });
}

gridtable::Load CARREGAR_GRIDARQRELFAT(ui::Form* host, const Member& m, std::optional<qint64> nrFat) {
    // Declared outside the lambda so that the early return, which leaves only the lambda, still
    // hands back an empty result.
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDARQRELFAT"), [&] {
        // Null and 0 both mean no billing: no query runs, and the message for an empty result is
        // not reached.
        if (!nrFat || *nrFat == 0) {
            if (m.layoutWithoutKey) AJUSTAR_GRIDARQRELFAT(host, m);
            return;
        }
        AJUSTAR_GRIDARQRELFAT(host, m);
        {
            // The block ends before the message below, so the recordset, then the connection
            // scope, are gone while the user reads it.
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // The extra fields belong to no column of their own; the compose functions read them
            // by name. DT_DF renames F3.DT_EM, which would otherwise share its name with the DT_EM
            // of the revenue line.
            db::Recordset rs(QStringLiteral("SELECT ") +
                                 gridtable::selectList(columns(), {QStringLiteral("AF.NR_NFE"), QStringLiteral("AF.DT_NFE"),
                                                                   QStringLiteral("F1.RMX"), QStringLiteral("F3.NR_DF"),
                                                                   QStringLiteral("F3.DT_EM AS DT_DF")}) +
                                 kFrom + exitLinkOfFiscalRecord(QStringLiteral("F1"), QStringLiteral("AF.NR_FISCAL")) + kTail,
                             {*nrFat});
            // Must be given the same columns that built the select list, as the cells are filled
            // from its fields.
            out = gridtable::fill(gridOf(host, m), columns(), rs);
        }
        if (out.count == 0 && m.tellsWhenEmpty)
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), ui::vbExclamation,
                       QStringLiteral("ATENÇÃO"));
    });
    return out;
}

} // namespace billingrel
