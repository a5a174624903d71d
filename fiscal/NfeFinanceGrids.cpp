/*
 * Fills the financial grids of the fiscal-document viewers from column tables that serve twice:
 * titles and widths lay a grid out, sources become the select list of its statement. A loader
 * hands nfegrids::load a layout step, the key, the grid name, the columns and a function that
 * builds the SQL with one placeholder for that key. Cells made of several fields are composed row
 * by row, so a field they read that has no column of its own must be added to the select list
 * beside the columns. Nothing is remembered between calls; the static tables are built on first
 * use and then only read.
 */
#include "fiscal/NfeFinanceGrids.h"
#include "fiscal/NfeGridKit.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Ui.h"

#include <QDate>

namespace {

using gridtable::Fmt;
constexpr int L = ui::FlexGrid::LeftCenter;
constexpr int C = ui::FlexGrid::CenterCenter;

// Titles are decoded as UTF-8 because some carry accents ("COBRANÇA"); sources are decoded as
// Latin-1, so the SQL in them has to stay plain ASCII. An empty source is for a cell that is
// composed, given its source later, or left blank.
gridtable::Column col(const char* title, int width, int align, const char* source, Fmt fmt = Fmt::Text) {
    return {QString::fromUtf8(title), width, align, QString::fromLatin1(source), fmt};
}

// Instalment cells use the first pattern, the expense's fiscal document the second: 5 March 2024
// reads 2024-03-05 in one and 05/03/2024 in the other.
const QString kIsoDay = QStringLiteral("yyyy-MM-dd");
const QString kBrDay = QStringLiteral("dd/MM/yyyy");

// A date column in a pattern of its own; empty for null.
QString dayText(const db::Field& d, const QString& pattern) {
    if (d.isNull()) return QString();
    QDate day = d.value().toDate();
    // When the value does not convert to a date by itself, its first ten characters are tried,
    // which cuts off a time: "2024-03-05 10:20:00" is parsed as "2024-03-05".
    if (!day.isValid()) day = QDate::fromString(d.toString().left(10), Qt::ISODate);
    // An invalid QDate formats to an empty string, so text that is no date gives an empty result
    // and not an error.
    return day.toString(pattern);
}

// A number as nine digits, a separator, then a date; empty without the number.
std::function<QString(const gridtable::RowView&)> numberAndDate(const char* number, const char* date, const char* separator,
                                                                 const QString& pattern) {
    // The capture copies the char pointers, not the text behind them, and the function is kept in
    // a column table long after this call, so pass string literals. Number 1234 with "-" and 5
    // March 2024 gives "000001234-2024-03-05"; with a null date the separator still stands:
    // "000001234-".
    return [=](const gridtable::RowView& r) {
        const db::Field n = r[QString::fromLatin1(number)];
        if (n.isNull()) return QString();
        return nfegrids::zeroPadded(n, 9) + QString::fromLatin1(separator) + dayText(r[QString::fromLatin1(date)], pattern);
    };
}

// Both arguments are column names of the statement, not values. The result is an SQL expression,
// and the alias gives that computed column a name.
QString partyName(const char* kind, const char* code) {
    return nfegrids::partyNameByKind(QString::fromLatin1(kind), QString::fromLatin1(code)) + QStringLiteral(" AS RAZAO_SOCIAL");
}

} // namespace

// ---- receivable instalments ---------------------------------------------------------------

namespace instalments {

// The values follow the field order of Member. `value` is left out and so keeps its default,
// Grouped2.
const Member& nfeProprioSaida() {
    static const Member m{QStringLiteral("GRIDPAGAMENTO"), 15, 2000, true, QStringLiteral("AJUSTAR_GRIDPAGAMENTO"),
                          QStringLiteral("CARREGAR_GRIDPAGAMENTO")};
    return m;
}

// Thirteen columns and no billing belong together: the cut falls just before "NF.FATURA", whose
// cell reads two fields that are selected only with billing. Raising the count alone would leave
// that cell without its data.
const Member& nfseProprio() {
    static const Member m{QStringLiteral("GRIDFATURA"), 13, 1200, false, QStringLiteral("AJUSTAR_GRIDFATURA_NFe"),
                          QStringLiteral("CARREGAR_GRIDFATURA_NFe"), gridtable::Fmt::Point2};
    return m;
}

// Builds the full list of fifteen and cuts it at the end. The settings in between address columns
// by position (0, 3, 4 and 13), so they must come before the cut, since 13 does not exist in the
// short list, and must be renumbered when a column is inserted ahead of them.
gridtable::Columns columns(const Member& m) {
    // The window function runs after the WHERE clause, so nPar counts only the active instalments
    // of the receivable being read. Its order repeats the ORDER BY of the statement, which makes
    // the numbers rise down the grid: 001, 002, 003.
    gridtable::Columns k{
        col("nPar", 900, C, "ROW_NUMBER() OVER (ORDER BY A.NR_FATURA) AS nPar"), col("PARCELA", 1200, C, "A.NR_PAR"),
        col("DUPLICATA", m.duplicateWidth, C, "A.DUPLICATA"), col("VENCIMENTO", 1200, C, "A.DT_VCTO"),
        col("VL.FATURA", 1500, C, "A.vFATURA", m.value), col("COBRANÇA", 2000, C, "RF.OPERACAO_FINANCEIRA"),
        col("NR FATURA", 1500, C, "A.NR_FATURA"), col("indPag", 1500, C, "RF1.indPag"), col("tPag", 2000, C, "RF.tPag"),
        col("tpIntegra", 2000, C, "E.tpIntegra"), col("CNPJ", 2000, C, "E.CNPJ"), col("tBand", 2000, C, "E.tBand"),
        col("cAut", 2000, C, "D.cAut"), col("NF.FATURA", 3000, C, ""), col("STATUS VANTORIS", 10000, L, "Z.STATUS"),
    };
    k[0].compose = [](const gridtable::RowView& r) { return nfegrids::zeroPadded(r[QStringLiteral("nPar")], 3); };
    k[3].compose = [](const gridtable::RowView& r) { return dayText(r[QStringLiteral("DT_VCTO")], kIsoDay); };
    k[4].text = QStringLiteral("0,00");
    k[13].compose = numberAndDate("NR_NFFat", "DT_NFFat", "-", kIsoDay);
    return k.mid(0, m.columns);
}

void AJUSTAR_GRIDPAGAMENTO(ui::Form* host, const Member& m) {
    nfegrids::layout(host, m.layoutName, m.grid, columns(m));
}

// The lambdas refer to this call's own host, m and k, so they are valid only while nfegrids::load
// is running. Both the layout and the statement get their columns from the same Member, which
// keeps the headings and the cells in step.
gridtable::Load CARREGAR_GRIDPAGAMENTO(ui::Form* host, const Member& m, std::optional<qint64> nrReceita) {
    const gridtable::Columns k = columns(m);
    return nfegrids::load(host, m.loaderName, [&] { AJUSTAR_GRIDPAGAMENTO(host, m); }, nrReceita, m.grid, k, [&] {
        // These fields have no column in the grid; they travel in the rows handed back to the
        // caller.
        QStringList more{QStringLiteral("A.cMO"), QStringLiteral("MO.MOEDA_ORIGINAL"), QStringLiteral("MO.SIGLA"),
                         QStringLiteral("RF2.TIPO_OPFI")};
        // The same flag guards these fields and the joins that supply them. One without the other
        // would name B1 in a statement that has no such alias.
        if (m.billing) more << QStringLiteral("B1.NR_NFFat") << QStringLiteral("B1.DT_NFFat");
        // The joins are LEFT JOINs so that an instalment keeps its row when something is missing.
        // With no active card receipt, MIN yields null, D and E match nothing, and just the card
        // cells go empty.
        QString sql = QStringLiteral("SELECT ") + gridtable::selectList(k, more, {QStringLiteral("A.vPag"), QStringLiteral("A.vTroco")}) +
                      QStringLiteral(" FROM fin_receita_fatura A");
        if (m.billing)
            sql += QStringLiteral(" LEFT JOIN FIN_RECEITA B ON B.NR_RECEITA = A.NR_RECEITA"
                                  " LEFT JOIN fatlog_faturamento B1 ON B1.nFat = B.nFAT");
        // An instalment is one row: its first card receipt by key.
        sql += QStringLiteral(
            " LEFT JOIN fin_opfi_receita_crpc D ON D.ID = (SELECT MIN(XD.ID) FROM fin_opfi_receita_crpc XD"
            " WHERE XD.NR_FATURA = A.NR_FATURA AND XD.SIT_REG = 'E')"
            " LEFT JOIN fin_opfi_receita_crpc_cadastro_cartao E ON E.NR_RCCD = D.NR_RCCD"
            " LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.OPFI"
            " LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOPFI"
            " LEFT JOIN FINZTR_OPFI_TIPO RF2 ON RF2.tOPFI = RF1.tOPFI"
            " LEFT JOIN FIN_MOEDA MO ON MO.cMO = A.cMO"
            " LEFT JOIN ztr_status Z ON Z.SPK = A.SPK"
            " WHERE A.SIT_REG = 'E' AND A.NR_RECEITA = ? ORDER BY A.NR_FATURA");
        return sql;
    });
}

} // namespace instalments

// ---- expense duplicates -------------------------------------------------------------------

namespace expenses {

// The extern declaration in the header gives this const external linkage; without it the constant
// would be local to this unit. The limit is written out in the text, so it has to be changed
// together with kLimit.
const QString kLimitMessage = QStringLiteral(
    "LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM");

namespace {
const QString kGrid = QStringLiteral("GRIDPAGAMENTO");
}

// The table is built by a lambda called on the spot because a few columns need a compose function
// or a longer source after the list is made. Being static, it can be used in the statement lambda
// below without a capture.
const gridtable::Columns& columns() {
    static const gridtable::Columns c = [] {
        gridtable::Columns k{
            col("DUPLICATA", 1000, C, "A1.NR_DUPLICATA"), col("PARCELA", 900, L, "A1.NR_PAR"),
            col("RAZAO SOCIAL", 5000, L, ""), col("VENCTO", 1200, L, "A1.DT_VCTO", Fmt::Date),
            col("VL.DUPLICATAMO", 1500, L, "A1.vDUPLICATA", Fmt::Grouped2), col("MOEDA ORIGINAL", 1800, L, "M.MOEDA_ORIGINAL"),
            col("CFMO", 800, C, "M.INDICE", Fmt::Plain3), col("VL.DUPLICATA", 1500, L, "A1.vDUPLICATA", Fmt::Grouped2),
            col("NOTA FISCAL / DATA", 2000, L, ""), col("TIPO PAGAMENTO", 2000, L, "B2.TIPO_OPFI"),
            col("FORMA PAGAMENTO", 2000, L, "B1.FORMA_OPFI"), col("PAGAMENTO", 2000, L, "B.OPERACAO_FINANCEIRA"),
            col("DOCUMENTO", 4000, L, "A.DOCUMENTO"), col("DATA PGTO", 1500, L, ""), col("VALOR PGTO", 1500, L, ""),
            col("STATUS", 10000, L, "Z.STATUS"),
        };
        // Pads the display only: duplicate 42 shows as 000000042, while the statement sorts on the
        // stored NR_DUPLICATA.
        k[0].compose = [](const gridtable::RowView& r) { return nfegrids::zeroPadded(r[QStringLiteral("NR_DUPLICATA")], 9); };
        // Only where the kind is registered and the expense names a party.
        k[2].source = QStringLiteral("CASE WHEN TR.TIPO_RS IS NULL OR A.cRS IS NULL THEN NULL ELSE ") +
                      nfegrids::partyNameByKind(QStringLiteral("A.IDtRS"), QStringLiteral("A.cRS")) +
                      QStringLiteral(" END AS RAZAO_SOCIAL");
        // NR_DF and DT_DF belong to no column, so the loader adds them to the select list;
        // dropping them there would take this cell's data away.
        k[8].compose = numberAndDate("NR_DF", "DT_DF", " - ", kBrDay);
        return k;
    }();
    return c;
}

void AJUSTAR_GRIDPAGAMENTO(ui::Form* host) {
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDPAGAMENTO"), kGrid, columns());
}

// The load traps under CARREGAR_GRIDDUPLICATA, not under this function's own name, while the
// layout inside it traps under AJUSTAR_GRIDPAGAMENTO.
gridtable::Load CARREGAR_GRIDPAGAMENTO(ui::Form* host, std::optional<qint64> nrDespesa) {
    const gridtable::Load out = nfegrids::load(host, QStringLiteral("CARREGAR_GRIDDUPLICATA"),
                                               [host] { AJUSTAR_GRIDPAGAMENTO(host); }, nrDespesa, kGrid, columns(), [] {
        // Asks for one row more than may be shown, 2001 with kLimit at 2000, so that exactly 2000
        // duplicates can be told from a longer list. The plain JOIN to FIN_DESPESA, with its
        // SIT_REG test, drops the duplicates of an expense that is not active; the other tables
        // are optional.
        return QStringLiteral("SELECT ") +
            gridtable::selectList(columns(), {QStringLiteral("A2.NR_DF"), QStringLiteral("A2.DT_DF"), QStringLiteral("A1.NR_DESPESA")}) +
            QStringLiteral(
                " FROM FIN_DESPESA_DUPLICATA A1"
                " JOIN FIN_DESPESA A ON A.NR_DESPESA = A1.NR_DESPESA"
                " LEFT JOIN fin_despesa_arqldesp A2 ON A2.nLDesp = A.nLDesp"
                " LEFT JOIN FIN_MOEDA M ON M.cMO = A1.cMO"
                " LEFT JOIN FINZTR_OPFI B ON B.OPFI = A1.OPFI"
                " LEFT JOIN FINZTR_OPFI_FORMA B1 ON B1.fOPFI = A1.fOPFI"
                " LEFT JOIN FINZTR_OPFI_TIPO B2 ON B2.tOPFI = B1.tOPFI"
                " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A1.SPK"
                " LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"
                " WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E' AND A1.NR_DESPESA = ?"
                " ORDER BY A1.NR_DUPLICATA LIMIT ") +
            QString::number(kLimit + 1);
    }, kLimit);
    // Shown after the load has returned, so the user reads the message with the first rows already
    // in the grid.
    if (out.more) ui::MsgBox(kLimitMessage, ui::vbOKOnly);
    return out;
}

} // namespace expenses

// ---- supplier orders ----------------------------------------------------------------------

namespace orders {

namespace {
const QString kOcfGrid = QStringLiteral("GRIDOCF");
const QString kPcforGrid = QStringLiteral("GRIDRELPCFOR");
} // namespace

// The supplier column is written out in braces because its source is a QString built at run time,
// which col() does not take.
const gridtable::Columns& orderLineColumns() {
    static const gridtable::Columns c{
        col("NR OCF", 900, C, "A.NR_OCF"), col("ORDEM COMPRA", 1500, C, "A.OCF"),
        {QStringLiteral("RAZAO SOCIAL"), 5000, L, partyName("A.IDtRS", "A.CRS")},
        col("VALIDADE", 1200, C, "A.DT_VALOC", Fmt::Date), col("VALOR", 1200, C, "A.vOCF", Fmt::Grouped2),
        col("MOEDA", 1200, C, "A1.MOEDA_ORIGINAL"), col("CFMO", 1200, C, "A.CFMO", Fmt::Plain3),
        col("TIPO OPERAÇÃO FINANCEIRA", 3000, C, "B2.TIPO_OPFI"), col("FORMA OPERAÇÃO FINANCEIRA", 3000, C, "B1.FORMA_OPFI"),
        col("OPERAÇÃO FINANCEIRA", 3000, C, "B.OPERACAO_FINANCEIRA"), col("EMISSÃO", 1200, C, "A.DT_EM", Fmt::Date),
        col("ENTREGA", 1200, C, "F1.DT_PRZ", Fmt::Date), col("NR PCFOR", 1000, C, "E.NR_PCFOR"),
        col("STATUS VANTORIS", 7500, L, "Z.STATUS"),
    };
    return c;
}

void AJUSTAR_GRIDFIN_OCF_RELACAO(ui::Form* host) {
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDFIN_OCF_RELACAO"), kOcfGrid, orderLineColumns());
}

// The rows start from the received lines, and the order is joined to them. A line whose order is
// not found therefore still shows, with the order's cells empty; its currency comes from the line
// itself, through P.cMO.
gridtable::Load CARREGAR_GRIDFIN_OCF_RELACAO(ui::Form* host, std::optional<qint64> rmr) {
    return nfegrids::load(host, QStringLiteral("CARREGAR_GRIDFIN_OCF_RELACAO"),
                          [host] { AJUSTAR_GRIDFIN_OCF_RELACAO(host); }, rmr, kOcfGrid, orderLineColumns(), [] {
        return QStringLiteral("SELECT ") + gridtable::selectList(orderLineColumns(), {QStringLiteral("P.RMR")}) +
                            QStringLiteral(
                                " FROM COMPRA_RMERC_ARQPEDIDO P"
                                " LEFT JOIN FIN_OCF A ON A.NR_OCF = P.NR_OCF"
                                " LEFT JOIN FIN_MOEDA A1 ON A1.cMO = P.cMO"
                                " LEFT JOIN FINZTR_OPFI B ON B.OPFI = A.OPFI"
                                " LEFT JOIN FINZTR_OPFI_FORMA B1 ON B1.fOPFI = A.fOPFI"
                                " LEFT JOIN FINZTR_OPFI_TIPO B2 ON B2.tOPFI = B1.tOPFI"
                                // A line is one row: the order's first purchase-order link by key.
                                " LEFT JOIN COMPRA_PCFOR_OCF E ON E.ID = (SELECT XE.ID FROM COMPRA_PCFOR_OCF XE"
                                " WHERE XE.NR_OCF = A.NR_OCF ORDER BY XE.ID LIMIT 1)"
                                " LEFT JOIN compra_pcfor F ON F.NR_PCFOR = E.NR_PCFOR"
                                " LEFT JOIN compra_pcfor_idpedido F1 ON F1.IDpcfor = F.IDpcfor"
                                " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                                " WHERE P.RMR = ? AND P.SIT_REG = 'E' ORDER BY A.NR_OCF, P.ID");
    });
}

// "NR OCF" is read from the goods receipt and not from the linked order, which is why it is filled
// even when no purchase order is found.
const gridtable::Columns& purchaseOrderColumns() {
    static const gridtable::Columns c{
        col("NR PCFOR", 1000, C, "A.NR_PCFOR"), col("NR OCF", 1000, C, "P.NR_OCF"), col("ORDEM COMPRA", 1500, C, "C.OCF"),
        col("ESTOQUE", 5000, L, "D.NOME_ESTOQUE"),
    };
    return c;
}

// Lays out GRIDRELPCFOR with the purchase-order columns; GRIDOCF has its own layout in
// AJUSTAR_GRIDFIN_OCF_RELACAO.
void AJUSTAR_GRIDFIN_OCF(ui::Form* host) {
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDFIN_OCF"), kPcforGrid, purchaseOrderColumns());
}

// Here each link between order and purchase order gives a row of its own, unlike the order-line
// grid, which keeps the first link only: an order with three links shows as three rows.
gridtable::Load CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(ui::Form* host, std::optional<qint64> rmr) {
    return nfegrids::load(host, QStringLiteral("CARREGAR_GRIDCOMPRA_PCFOR_RELACAO"),
                          [host] { AJUSTAR_GRIDFIN_OCF(host); }, rmr, kPcforGrid, purchaseOrderColumns(), [] {
        return QStringLiteral("SELECT ") + gridtable::selectList(purchaseOrderColumns(), {QStringLiteral("P.RMR")}) +
                            QStringLiteral(
                                " FROM compra_rmerc P"
                                " LEFT JOIN COMPRA_PCFOR_OCF B ON B.NR_OCF = P.NR_OCF"
                                " LEFT JOIN compra_pcfor A ON A.NR_PCFOR = B.NR_PCFOR"
                                " LEFT JOIN FIN_OCF C ON C.NR_OCF = B.NR_OCF"
                                " LEFT JOIN ESTOQUEZTR_TIPO D ON D.TE = A.TE"
                                " WHERE P.RMR = ? ORDER BY A.NR_PCFOR, P.ID, B.ID");
    });
}

} // namespace orders
