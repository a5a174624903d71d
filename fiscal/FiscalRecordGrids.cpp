/*
 * Fills the fiscal grids on a host form and reads a company's fiscal set-up. Column tables drive
 * the grid work: the same table gives the layout, the SELECT list and the way result fields reach
 * the cells, with compose functions for text built from several fields. Each loader lays out its
 * grid first, then checks its key, then runs the query, so a missing key leaves a laid-out grid
 * without rows. Bodies run inside hostProc under the procedure's name and hand results out through
 * a captured local. The set-up reader touches no grid and returns an optional record instead.
 */
#include "fiscal/FiscalRecordGrids.h"
#include "forms/Frame.h"
#include "common/BusinessLookups.h"
#include "forms/GridFill.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeViewerDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Ui.h"

#include <QDate>

namespace recordgrids {

namespace {

using gridtable::Fmt;
constexpr int L = ui::FlexGrid::LeftCenter;
constexpr int C = ui::FlexGrid::CenterCenter;
constexpr int N = gridtable::kAlignNotSet;

// Titles are decoded as UTF-8 because they carry accents, as in "CÓDIGO"; sources are SQL text in
// plain ASCII. A source may be a bare column, an aliased one or a whole expression with its alias.
// Left empty, it adds nothing of its own to the query, and the cell depends on a compose function,
// if one is set.
gridtable::Column col(const char* title, int width, int align, const char* source = "", Fmt fmt = Fmt::Text) {
    return {QString::fromUtf8(title), width, align, QString::fromLatin1(source), fmt};
}

// A column laid out but never written (no title, the grid's own width).
gridtable::Column blank() { return {QString(), 0, N, QString(), Fmt::Text}; }

const QString kNothingSelected = QStringLiteral("Não ocorreu Seleção de Dados !");

// Fits grids that need no more than the column table. Grids that must also change visibility have
// their own routine.
void layoutOn(ui::Form* host, const QString& grid, const QString& procedure, const gridtable::Columns& columns) {
    hostProc(*host, procedure, [&] { gridtable::layout(gridtable::gridOf(host, grid), columns); });
}

// Used by the entry book loaders alone; the instalment, invoice body and pre-note loaders return
// an empty result without a message.
void sayNothingSelected() { ui::MsgBox(kNothingSelected, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO")); }

} // namespace

// ---- instalments --------------------------------------------------------------------------

namespace credits {

// Built once, on the first call, and then shared by reference for the life of the program. Callers
// that need a variation must copy the table, since layout and query both rely on this one.
const gridtable::Columns& columns() {
    static const gridtable::Columns k = [] {
        gridtable::Columns c{col("PARCELA", 900, C, "R.NR_PAR"),
                             col("FATURA", 1200, C, "R.DUPLICATA"),
                             col("VENCIMENTO", 1200, C, "R.DT_VCTO", Fmt::Date),
                             col("VL.FATURA", 1500, C, "R.vFATURA", Fmt::Grouped2),
                             col("COBRANÇA", 2000, C, "R.OPERACAO_FINANCEIRA"),
                             col("NR FATURA", 1500, C, "R.NR_FATURA"),
                             col("DATA PGTO", 1500, C, "R.DT_PAGO"),
                             col("VALOR PAGO", 1500, C, "R.vPAGO"),
                             blank(),
                             blank()};
        // Addressed by position: index 3 is VL.FATURA. A column inserted before it means this
        // index has to move too.
        c[3].text = QStringLiteral("0,00");
        return c;
    }();
    return k;
}

void AJUSTAR_GRIDFATURA(ui::Form* host) {
    layoutOn(host, QStringLiteral("GRIDFATURA"), QStringLiteral("AJUSTAR_GRIDFATURA"), columns());
}

// Lists the instalments of one receivable in the order of their IDs, not of their due dates.
gridtable::Load CARREGAR_GRIDFATURA(ui::Form* host, std::optional<qint64> nrReceita) {
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDFATURA"), [&] {
        AJUSTAR_GRIDFATURA(host);
        const auto nr = nfegrids::key(nrReceita);
        // Leaves just the lambda, so the function still returns the default Load, and the grid
        // keeps the layout made above.
        if (!nr) return;
        // The column table goes in twice, once to build the SELECT list and once to fill the
        // cells; passing different tables would part the query from the grid. The key is bound to
        // the placeholder, not pasted into the text.
        out = nfegrids::run(gridtable::gridOf(host, QStringLiteral("GRIDFATURA")), columns(),
                            QStringLiteral("SELECT ") + gridtable::selectList(columns()) +
                                QStringLiteral(" FROM FIN_RECEITA_RELCREDITO R WHERE R.NR_RECEITA = ? ORDER BY R.ID"),
                            {*nr});
    });
    return out;
}

} // namespace credits

// ---- invoice body -------------------------------------------------------------------------

namespace invoicebody {

const gridtable::Columns& columns() {
    static const gridtable::Columns k = [] {
        gridtable::Columns c{col("ITEM", 500, C, "R.ITEM"),
                             col("CÓDIGO", 750, L, "R.CODIGO"),
                             col("DESCRICAO DO PRODUTO", 5000, L),
                             col("NCM/SH", 1000, L, "R.NCM"),
                             col("CST", 500, L, "R.ORIG"),
                             col("UNID", 500, L, "R.uCOM"),
                             col("QTDE", 700, C, "R.QTDE"),
                             col("VL.UNITARIO", 1200, C, "R.vUNITARIO", Fmt::Grouped2),
                             col("BC ICMS", 1200, C, "R.vBC_ICMS", Fmt::Grouped2),
                             col("VL.ICMS", 1200, C, "R.vICMS"),
                             col("VL.IPI", 1200, C, "R.vIPI"),
                             col("ICMS", 500, C, "R.pICMS"),
                             col("IPI", 500, C, "R.pIPI")};
        // The origin digit and the ICMS situation, joined; nothing without the situation.
        c[4].compose = [](const gridtable::RowView& r) {
            const db::Field cst = r[QStringLiteral("CST_ICMS")];
            // Text is joined, not added: origin "0" with situation "60" shows "060". Testing for
            // null first keeps a lone origin digit from passing for a full code.
            return cst.isNull() ? QString() : r[QStringLiteral("ORIG")].toString() + cst.toString();
        };
        return c;
    }();
    return k;
}

void AJUSTAR_GRIDCORPONF(ui::Form* host) {
    // Shows the grid before laying it out, so it is visible even when the loader then finds no key
    // and adds no rows.
    hostProc(*host, QStringLiteral("AJUSTAR_GRIDCORPONF"), [&] {
        ui::FlexGrid* g = gridtable::gridOf(host, QStringLiteral("GRIDCORPONF"));
        g->setVisible(true);
        gridtable::layout(g, columns());
    });
}

gridtable::Load CARREGAR_GRIDCORPONF(ui::Form* host, std::optional<qint64> nrFiscal) {
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDCORPONF"), [&] {
        AJUSTAR_GRIDCORPONF(host);
        const auto nr = nfegrids::key(nrFiscal);
        if (!nr) return;
        // CST_ICMS is asked for separately because no column names it as a source, yet the CST
        // compose function reads it. Without it that function would have no field to join. Rows
        // sharing an ITEM number fall back on ID order.
        out = nfegrids::run(gridtable::gridOf(host, QStringLiteral("GRIDCORPONF")), columns(),
                            QStringLiteral("SELECT ") + gridtable::selectList(columns(), {QStringLiteral("R.CST_ICMS")}) +
                                QStringLiteral(" FROM RELNOTA R WHERE R.NR_FISCAL = ? ORDER BY R.ITEM, R.ID"),
                            {*nr});
    });
    return out;
}

} // namespace invoicebody

// ---- pre-note detail ----------------------------------------------------------------------

namespace prenotedetail {

// Turns the return code into its label: "2" gives "DEVOLUÇÃO MESMO MATERIAL". Where decoding
// yields no value, the result is an empty string, so the cell stays blank.
QString returnKind(const QString& rmd) {
    static const nfeview::FixedTexts kinds{{QStringLiteral("1"), QStringLiteral("DEVOLUÇÃO OUTRO MATERIAL")},
                                           {QStringLiteral("2"), QStringLiteral("DEVOLUÇÃO MESMO MATERIAL")},
                                           {QStringLiteral("3"), QStringLiteral("DEVOLUÇÃO MATERIAL BACKUP")}};
    return nfeview::decoded(kinds, rmd, true).value_or(QString());
}

// PART_NUMBER and NOME_PRODUTO are bare aliases here, because the table they come from is chosen
// at load time. The loader must therefore supply both names in whichever query it builds.
const gridtable::Columns& columns() {
    static const gridtable::Columns k = [] {
        gridtable::Columns c{col("N.FISCAL", 900, C, "R.NR_FISCAL"),
                             col("PART NUMBER", 1400, L, "PART_NUMBER"),
                             col("NOME DO PRODUTO", 3500, L, "NOME_PRODUTO"),
                             col("PRODUTO", 900, L, "R.CODIGO"),
                             col("QTDE", 900, L, "R.QTDE", Fmt::Number),
                             col("CTRLI ADECLI", 1400, C, "R.CTRLI_ADECLI"),
                             col("SERIE ADECLI", 1500, C, "R.SERIE_ADECLI"),
                             col("OSADECLI", 1200, C, "R.OS_ADECLI"),
                             col("TIPO DE DEVOLUÇÃO", 3500, C, "R.RMD"),
                             col("OS-UTIL", 1200, C, "R.OS_UTIL"),
                             col("SERIE UTIL", 1800, C, "U.SERIE_PECA AS SERIE_UTIL"),
                             col("CTRLI UTIL", 1800, C, "U.CTRL_INTERNO AS CTRLI_UTIL"),
                             blank(),
                             blank()};
        // Index 8 is TIPO DE DEVOLUÇÃO; the query brings the raw RMD code and the label replaces
        // it in the cell.
        c[8].compose = [](const gridtable::RowView& r) { return returnKind(r[QStringLiteral("RMD")].toString()); };
        return c;
    }();
    return k;
}

void AJUSTAR_GRIDRELPRENOTADETALHE(ui::Form* host) {
    layoutOn(host, QStringLiteral("GRIDRELPRENOTADETALHE"), QStringLiteral("AJUSTAR_GRIDRELPRENOTADETALHE"), columns());
}

// Builds one of three queries: product names from OS_PRODUTO, from ESTOQUE with the part's own
// number, or from ESTOQUE with the customer's number. All three use left joins, so a pre-note line
// whose product is not found still appears, with those cells null.
gridtable::Load CARREGAR_GRIDRELPRENOTADETALHE(ui::Form* host, const Keys& k) {
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDRELPRENOTADETALHE"), [&] {
        AJUSTAR_GRIDRELPRENOTADETALHE(host);
        const auto nr = nfegrids::key(k.nrFiscal);
        if (!nr) return;
        // Values 7 and 17 take product data from ESTOQUE; other values take it from OS_PRODUTO and
        // skip the customer lookup.
        const bool stock = k.prnf == 7 || k.prnf == 17;
        // The customer's part-number code; "AUSENTE" names none, and the part's own number shows.
        QString partn;
        // The key check comes before the dereference, so the lookup runs only with a usable
        // customer. Otherwise partn stays empty and the part's own number is shown.
        if (stock && nfegrids::key(k.crs)) partn = OBTER_PARTN_CLIENTE(*k.crs);
        // Clearing the marker folds "AUSENTE" into the empty case, so the choice below has a
        // single test for "no customer code".
        if (partn == QLatin1String("AUSENTE")) partn.clear();
        QString product;
        db::Params p;
        if (!stock) {
            product = QStringLiteral(", OP.PARTNUMBER AS PART_NUMBER, OP.NOME_PRODUTO"
                                     " FROM RELPRENOTADETALHE R LEFT JOIN OS_PRODUTO OP ON OP.C_PROD = R.CODIGO");
        } else if (partn.isEmpty()) {
            product = QStringLiteral(", E.PARTNUMBER AS PART_NUMBER, E.NOME_PECA AS NOME_PRODUTO"
                                     " FROM RELPRENOTADETALHE R LEFT JOIN ESTOQUE E ON E.C_PECA = R.CODIGO");
        } else {
            // The stock part's customer number, the first by key; none when the part has no row.
            product = QStringLiteral(", IF(E.C_PECA IS NULL, NULL, EP.PN_CLIENTE) AS PART_NUMBER, E.NOME_PECA AS NOME_PRODUTO"
                                     " FROM RELPRENOTADETALHE R LEFT JOIN ESTOQUE E ON E.C_PECA = R.CODIGO"
                                     " LEFT JOIN ESTOQUE_PARTN EP ON EP.ID = (SELECT MIN(XEP.ID) FROM ESTOQUE_PARTN XEP"
                                     " WHERE XEP.C_PECA = R.CODIGO AND XEP.PARTN = ?)");
            // Must be added before the fiscal number: parameters bind by position, and the
            // placeholder in this join precedes the one in WHERE. With code X and note 50 the list
            // is X, 50; in the other two branches it is 50 alone.
            p << partn;
        }
        // A copy, because the shared table is constant. Emptying sources 1 and 2 keeps the two
        // aliases out of the generated list, as the product fragment selects them itself.
        gridtable::Columns shown = columns();
        shown[1].source.clear();
        shown[2].source.clear();
        // The product fragment opens with a comma and carries the FROM clause, so it has to follow
        // the select list directly and come before the OS join.
        const QString sql = QStringLiteral("SELECT ") + gridtable::selectList(shown) + product +
                            QStringLiteral(" LEFT JOIN OS U ON U.NR_OS = R.OS_UTIL WHERE R.NR_FISCAL = ? ORDER BY R.ID");
        p << *nr;
        // Takes the full table, not the trimmed copy: its sources 1 and 2 still name PART_NUMBER
        // and NOME_PRODUTO, the aliases the query returns.
        out = nfegrids::run(gridtable::gridOf(host, QStringLiteral("GRIDRELPRENOTADETALHE")), columns(), sql, p);
    });
    return out;
}

} // namespace prenotedetail

// ---- entry book ---------------------------------------------------------------------------

namespace entrybook {

// The ITEM number is counted by the query in RMR, NR_FISCAL order. The loader's ORDER BY uses the
// same pair, and both must change together or the numbers no longer run down the grid in sequence.
const gridtable::Columns& listColumns() {
    static const gridtable::Columns k = [] {
        gridtable::Columns c{col("ITEM", 500, N, "ROW_NUMBER() OVER (ORDER BY A.RMR, A.NR_FISCAL) AS SEQ"),
                             col("NOTA DE ENTRADA", 2800, C, "A.NR_DF"),
                             col("RMR", 1000, L, "A.RMR"),
                             col("RAZAO SOCIAL", 5000, C),
                             col("DATA RCTO", 1800, C, "A.DT_EM", Fmt::Date),
                             col("NATUREZA DE OPERAÇÃO", 3800, C, "A.CNOP"),
                             col("STATUS VANTORIS", 7500, C, "Z.STATUS")};
        // The number with its date: 1520-05/10/2020.
        c[1].compose = [](const gridtable::RowView& r) {
            const QDate d = r[QStringLiteral("DT_DF")].toDate();
            // With no valid date the dash remains, so number 1520 shows as "1520-".
            return r[QStringLiteral("NR_DF")].toString() + QStringLiteral("-") + (d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        };
        // The stored CNOP serves only as a flag: a non-null value shows "ARR", a null one a blank
        // cell.
        c[5].compose = [](const gridtable::RowView& r) { return r[QStringLiteral("CNOP")].isNull() ? QString() : QStringLiteral("ARR"); };
        return c;
    }();
    return k;
}

// Needs no compose step, so the table is a plain initialiser. It shares GRIDDADOS with the list
// above, and loading either one replaces what the other displayed.
const gridtable::Columns& detailColumns() {
    static const gridtable::Columns k{col("ITEM", 500, N, "A.ITEM"),
                                      col("CODIGO", 1000, N, "A.CODIGO"),
                                      col("DESCRICAO PRODUTO", 5000, C),
                                      col("PARTNUMBER", 1500, C, "A.PARTNUMBER"),
                                      col("QTDE", 900, C, "A.QTDE", Fmt::Number),
                                      col("VL.UNITARIO", 1500, C, "A.vUNITARIO", Fmt::Grouped2),
                                      col("VL.TOTAL", 1500, C, "A.vTOTAL", Fmt::Grouped2)};
    return k;
}

namespace {

// GRIDDADOS hidden, emptied and shown again under the layout.
void relay(ui::Form* host, const QString& procedure, const gridtable::Columns& columns) {
    hostProc(*host, procedure, [&] {
        ui::FlexGrid* g = gridtable::gridOf(host, QStringLiteral("GRIDDADOS"));
        g->setVisible(false);
        gridtable::layout(g, columns);
        g->setVisible(true);
    });
}

// Common frame for both entry book loaders: runs the read, then judges it by its row count. A
// count of 0 brings up the message and leaves the grid's enabled state as it was; otherwise the
// grid is enabled.
gridtable::Load list(ui::Form* host, const QString& procedure, const std::function<gridtable::Load()>& read) {
    gridtable::Load out;
    hostProc(*host, procedure, [&] {
        out = read();
        if (out.count == 0) {
            sayNothingSelected();
            return;
        }
        gridtable::gridOf(host, QStringLiteral("GRIDDADOS"))->setEnabled(true);
    });
    return out;
}

} // namespace

// Finds entries by document number, so several receipts can come back for one number, each with
// its own RMR.
gridtable::Load CARREGAR_GRIDLFENTRADA(ui::Form* host, std::optional<qint64> nrDf) {
    return list(host, QStringLiteral("CARREGAR_GRIDLFENTRADA"), [&] {
        relay(host, QStringLiteral("AJUSTAR_GRIDLFENTRADA"), listColumns());
        const auto nr = nfegrids::key(nrDf);
        // Returns an explicit Load, not an empty brace pair, because the lambda's return type is
        // deduced and both returns must agree.
        if (!nr) return gridtable::Load{};
        return nfegrids::run(gridtable::gridOf(host, QStringLiteral("GRIDDADOS")), listColumns(),
                             QStringLiteral("SELECT ") + gridtable::selectList(listColumns(), {QStringLiteral("A.DT_DF")}) +
                                 QStringLiteral(" FROM FISCAL_ARQLF A LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                                                " WHERE A.NR_DF = ? ORDER BY A.RMR, A.NR_FISCAL"),
                             {*nr});
    });
}

// Shows the items of one receipt, keyed by the RMR that the entry list displays in its third
// column.
gridtable::Load CARREGAR_GRIDRELLFENTRADA(ui::Form* host, std::optional<qint64> rmr) {
    return list(host, QStringLiteral("CARREGAR_GRIDRELLFENTRADA"), [&] {
        relay(host, QStringLiteral("AJUSTAR_GRIDRELLFENTRADA"), detailColumns());
        const auto nr = nfegrids::key(rmr);
        if (!nr) return gridtable::Load{};
        return nfegrids::run(gridtable::gridOf(host, QStringLiteral("GRIDDADOS")), detailColumns(),
                             QStringLiteral("SELECT ") + gridtable::selectList(detailColumns()) +
                                 QStringLiteral(" FROM FISCAL_ARQLF_RELNOTA A WHERE A.RMR = ? ORDER BY A.ITEM, A.IDpRNF"),
                             {*nr});
    });
}

} // namespace entrybook

// ---- company fiscal set-up ----------------------------------------------------------------

namespace fiscalsetup {

// Yields nothing when no row with SIT_REG 'E' matches the company; otherwise it is filled from the
// first row. The left joins keep a company that lacks an NF-e row or a regime row, leaving those
// fields without data.
std::optional<Setup> MOSTRAR_DADOS_FISCAIS(ui::Form* host, qint64 registeredCompany) {
    std::optional<Setup> found;
    hostProc(*host, QStringLiteral("MOSTRAR_DADOS_FISCAIS"), [&] {
        // Declared before the recordset so that it is destroyed after it; the connection scope
        // thus covers the whole reading of the row.
        shared::ConnectionScope conn(QStringLiteral("PELUMA"));
        const db::Recordset rs(QStringLiteral("SELECT A.cRT, A.cTF, A.ATPROP, A.NATPJ, A.cMunFG, A.UF_Orig, B.verProc, B.SERIE, B.tpAmb,"
                                              " B.procEmi, B.F_DFENFe, B.CNPJ_EMIT, B.cUF, B.LOCAL_NFe, B.EMAIL_NFe, B.IDmDF,"
                                              " C.REGIME_TRIBUTARIO"
                                              " FROM PELUMA_FISCAL A LEFT JOIN PELUMA_FISCAL_NFe B ON B.idFISCAL = A.idFISCAL"
                                              " LEFT JOIN FISCALZTR_CRT C ON C.CRT = A.cRT"
                                              " WHERE A.SIT_REG = 'E' AND A.cRSS = ?"),
                               {registeredCompany});
        if (rs.EOF_()) return;
        const auto text = [&rs](const char* column) { return rs[QString::fromLatin1(column)].toString(); };
        // Goes through the text form of the field, so numeric set-up values share one parsing rule
        // whatever their column type.
        const auto number = [&](const char* column) { return parse::whole(text(column)); };
        Setup s;
        s.crt = number("cRT");
        s.cnpj = text("CNPJ_EMIT");
        s.uf = number("cUF");
        s.process = number("procEmi");
        s.processName = nfeview::decoded(nfeview::emissionProcesses(), text("procEmi"), true);
        s.environment = number("tpAmb");
        // The environment is named only when a code is stored; for an empty one environmentName
        // keeps its initial value.
        if (!text("tpAmb").isEmpty()) s.environmentName = nfeview::environment(text("tpAmb"));
        s.danfe = number("F_DFENFe");
        s.danfeName = nfeview::decoded(nfeview::danfeFormats(), text("F_DFENFe"), true);
        s.version = text("verProc");
        s.series = number("SERIE");
        // Needs both a parsed regime code and a matching FISCALZTR_CRT row, since the left join
        // gives null for a code the table does not hold.
        if (s.crt && !rs[QStringLiteral("REGIME_TRIBUTARIO")].isNull()) s.regimeName = text("REGIME_TRIBUTARIO");
        // Assigned last, once the record is complete, so the caller does not receive a half-filled
        // one.
        found = s;
    });
    return found;
}

} // namespace fiscalsetup

} // namespace recordgrids
