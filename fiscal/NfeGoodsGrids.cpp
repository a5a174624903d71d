/*
 * Lays out and fills the goods grids of the fiscal-document viewers, from document items and
 * bookkeeping lines to volumes, references and the units of expeditions and receipts. A column
 * table gives both the headings and the select list, so a cell and its title cannot drift apart. A
 * load runs inside the host's trap: the grid is laid out, the key is checked, and only then does
 * nfegrids::run execute the statement with the key bound. Results are gathered in a local declared
 * outside the trap's lambda, so the caller gets an empty result when there is no key. Some grids
 * have a layout and no statement.
 */
#include "fiscal/NfeGoodsGrids.h"
#include "forms/Frame.h"
#include "forms/GridFill.h"
#include "forms/ItemGridLayouts.h"
#include "forms/ItemGridLoaders.h"
#include "common/step/Parse.h"
#include "fiscal/NfeGridKit.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Ui.h"

namespace {

using gridtable::Fmt;
constexpr int L = ui::FlexGrid::LeftCenter;
constexpr int C = ui::FlexGrid::CenterCenter;
constexpr int N = gridtable::kAlignNotSet;

// The source may be omitted for columns that are only laid out, or whose source is set afterwards
// by position, as the volume and receipt grids do. Sources are decoded as Latin-1 and must stay
// ASCII, while titles may carry accents.
gridtable::Column col(const char* title, int width, int align, const char* source = "", Fmt fmt = Fmt::Text) {
    return {QString::fromUtf8(title), width, align, QString::fromLatin1(source), fmt};
}

// A cell of a whole number zero-padded to three digits.
std::function<QString(const gridtable::RowView&)> threeDigits(const char* name) {
    // Only the pointer to the name is captured, and the function lives on in the column table, so
    // the name must be a string literal. A value of 7 shows as 007.
    return [=](const gridtable::RowView& r) { return nfegrids::zeroPadded(r[QString::fromLatin1(name)], 3); };
}

// The product's first active customer part number, by key, under the alias P1.
QString firstPartNumber(const QString& codprod) {
    // The argument is put into the subquery as SQL text, so it must be a column of a table joined
    // earlier in the same statement, such as "A.CODPROD". Taking the lowest key keeps a product
    // with several part numbers from multiplying the rows; a product with none leaves P1 null.
    return QStringLiteral(" LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.cPNCLIENTE = (SELECT MIN(XP1.cPNCLIENTE)"
                          " FROM SIS_PRODUTO_PNCLIENTE XP1 WHERE XP1.CODPROD = %1 AND XP1.SIT_REG = 'E')")
        .arg(codprod);
}

// An RMX's unit grid: its layout in its own trap, then the RMX's rows (the statement's FROM
// on, the RMX bound), or the message when there is none.
struct RmxGrid {
    QString layoutName, loaderName;
    // Held by reference, so the table has to outlive this object. The grids below pass
    // function-local statics, which last until the program ends.
    const gridtable::Columns& columns;
    // Starts with a space, as it is appended straight to the select list, and holds exactly one
    // placeholder, for the RMX. It must use the alias C, because the loader adds C.IDpdRMX to the
    // fields.
    QString from;
};
void layoutRmxGrid(ui::Form* host, const RmxGrid& k) {
    hostProc(*host, k.layoutName, [&] { gridtable::layout(gridtable::gridOf(host, QStringLiteral("GRIDRELDADOS")), k.columns); });
}
// Shared by the sale and service grids of an expedition, which differ only in their RmxGrid. The
// layout runs in a trap of its own, nested in the loader's, so that each is known under its own
// procedure name.
gridtable::Load loadRmxGrid(ui::Form* host, const RmxGrid& k, std::optional<qint64> rmx) {
    gridtable::Load out;
    // Set only after the query has run and found no row. A missing RMX, or a failure on the way,
    // leaves it false, and no "nothing to release" message appears.
    bool tell = false;
    hostProc(*host, k.loaderName, [&] {
        layoutRmxGrid(host, k);
        const auto nr = nfegrids::key(rmx);
        // Leaves the lambda, not the function: the grid is already laid out, and the empty result
        // is still returned below.
        if (!nr) return;
        const QString sql = QStringLiteral("SELECT ") + gridtable::selectList(k.columns, {QStringLiteral("C.IDpdRMX")}) + k.from;
        out = nfegrids::run(gridtable::gridOf(host, QStringLiteral("GRIDRELDADOS")), k.columns, sql, {*nr});
        tell = out.count == 0;
    });
    // The message waits until the trap has closed, so the box is not open while the host's
    // procedure is still running.
    if (tell) ui::MsgBox(kSemItensParaLiberar, ui::vbOKOnly);
    return out;
}

} // namespace

// ---- document items -----------------------------------------------------------------------

namespace items {

const Member& orderGrid() {
    static const Member m{QStringLiteral("P2.TITEN")};
    return m;
}
// Differs from orderGrid by the alias alone: the field is called Titem in the result instead of
// TITEN, and the cell shows the same value.
const Member& incomingOrderGrid() {
    static const Member m{QStringLiteral("P2.TITEN AS Titem")};
    return m;
}
const Member& noteGrid() {
    // No row of this grid is selected on these screens.
    static const Member m{QStringLiteral("P2.TITEN"), QStringLiteral("GRIDRELNOTA")};
    return m;
}

// The keys set at the end mark the four columns that GRIDPEDIDO_Click reads, so the click finds
// them by key and not by position.
gridtable::Columns columns(const Member& m) {
    constexpr Fmt T = Fmt::Text, Q = Fmt::Number, G2 = Fmt::Grouped2, G4 = Fmt::Grouped4;
    gridtable::Columns k{
        col("ITEM", 900, C, "A.ITEM"), col("CODIGO", 900, L, "P.CODIGO"), col("NOME DO PRODUTO", 3500, L, "P.NOME_PRODUTO"),
        col("PN CLIENTE", 1400, L, "P1.PN_CLIENTE"), col("QTDE", 900, C, "A.qCom", Q), col("uCOM", 900, C, "A.uCOM"),
        col("QTDE_TRIB", 1400, C, "A.qTrib", Q), col("uTRIB", 900, C, "A.uTRIB"), col("NCM", 1800, C, "A.NCM"),
        col("VL.UNITARIO", 1800, C, "A.vUnCom", G4), col("VL.UNITRIB", 1800, C, "A.vUnTrib", G4),
        col("VL.TOTAL", 1800, C, "A.vProd", G2), col("INFO ADICIONAL", 6000, C, "A.infAdProd"),
        col("CODPROD", 1000, C, "A.CODPROD"), col("VL.FRETE", 1800, C, "A.vFrete", G2), col("VL.SEGURO", 1800, C, "A.vSeguro", G2),
        col("VL.DESC", 1800, C, "A.vDesc", G2), col("VL.OUTROS", 1800, C, "A.vOutros", G2), col("EXTIPI", 800, C, "P.EXTIPI"),
        col("CEST", 1000, C, "P.CEST"), col("GENERO", 1000, C, "P.GENERO"), col("Titem", 700, C, ""),
        col("Origem", 700, C, "P.ORIG"), col("CST", 800, C, "B.CST_ICMS"), col("IDpRNF", 800, C, "A.IDpRNF", T),
    };
    // From here on columns are addressed by position: 21 is "Titem", whose source depends on the
    // member, and 24 is "IDpRNF", the key of the line. A column inserted ahead of them shifts
    // these numbers.
    k[21].source = m.itemType;
    k[0].key = Item;
    k[1].key = Code;
    k[2].key = Name;
    k[24].key = Line;
    return k;
}

void AJUSTAR_GRIDPEDIDO(ui::Form* host, const Member& m) {
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDPEDIDO"), m.grid, columns(m));
}

// Returns the rows and the sum of their commercial quantities. Ordering by ITEM and then IDpRNF
// keeps the sequence stable when two lines carry the same item number.
Loaded CARREGAR_GRIDPEDIDO(ui::Form* host, const Member& m, std::optional<qint64> nrFiscal) {
    Loaded out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDPEDIDO"), [&] {
        AJUSTAR_GRIDPEDIDO(host, m);
        const auto nr = nfegrids::key(nrFiscal);
        if (!nr) return;
        const gridtable::Columns k = columns(m);
        const QString sql = QStringLiteral("SELECT ") + gridtable::selectList(k) +
                            QStringLiteral(" FROM FISCAL_ARQLF_RELNOTA A"
                                           " LEFT JOIN fiscalztr_cst_icms B ON B.IDcstICMS = A.IDcstICMS"
                                           " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD") +
                            firstPartNumber(QStringLiteral("A.CODPROD")) +
                            QStringLiteral(" LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = P.IdTITEN"
                                           " WHERE A.NR_FISCAL = ? ORDER BY A.ITEM, A.IDpRNF");
        // Assigns only the Load part of the result; `quantity` belongs to Loaded and is summed in
        // the next step.
        static_cast<gridtable::Load&>(out) = nfegrids::run(gridtable::gridOf(host, m.grid), k, sql, {*nr});
        // Adds up qCom whatever the unit of the line: 2 boxes and 3.5 kilos give 5.5.
        for (const gridtable::DataRow& r : out.rows) out.quantity = out.quantity + r.moneyOrZero(QStringLiteral("qCom"));
    });
    return out;
}

// Turns the clicked row into a Selection by reading the texts back from the grid, without a query.
// It returns nothing when the row holds no document line.
std::optional<Selection> GRIDPEDIDO_Click(ui::Form* host, const Member& m) {
    std::optional<Selection> out;
    hostProc(*host, QStringLiteral("GRIDPEDIDO_Click"), [&] {
        const ui::FlexGrid* g = gridtable::gridOf(host, m.grid);
        const int r = g->Row();
        const gridtable::Columns k = columns(m);
        // Only defined here; the cells are read after the row has been checked, so TextMatrix is
        // not called with a row outside the grid.
        const auto cell = [&](Key key) { return g->TextMatrix(r, gridtable::position(k, key)); };
        // Row 0 is the heading. In a grid of three rows, rows 1 and 2 pass.
        if (r < 1 || r >= g->Rows()) return;
        // The line key decides: a blank row of a laid-out but unloaded grid has no number here and
        // selects nothing. The item number is parsed too, but may be missing without stopping the
        // selection.
        const std::optional<qint64> line = parse::whole(cell(Line));
        if (!line) return;
        out = Selection{*line, parse::whole(cell(Item)), cell(Code), cell(Name)};
    });
    return out;
}

} // namespace items

// ---- bookkeeping lines --------------------------------------------------------------------

namespace bookkeeping {

namespace {
const QString kGrid = QStringLiteral("GRIDRELNOTA_ARQSF");
}

// The direction swaps the sources of the tax bases and amounts; rates, CFOP and product fields are
// the same both ways. "VL ICMS", for example, reads C.vDEB_ICMS for an outgoing document and
// C.vCRED_ICMS otherwise.
gridtable::Columns columns(bool outgoing) {
    constexpr Fmt M = Fmt::Grouped2;
    // Debit fields for an outgoing document, credit fields for any other.
    auto side = [outgoing](const char* debit, const char* credit) { return outgoing ? debit : credit; };
    // The sequence is numbered over C.ID, the same order in which the statement returns its rows,
    // so it runs 1, 2, 3 down the grid whatever the keys are.
    gridtable::Columns k{
        col("Item", 1000, C, "ROW_NUMBER() OVER (ORDER BY C.ID) AS SEQ"), col("IDpRNF", 1000, L, "C.IDpRNF"),
        col("CFOP", 1000, L, "C.CFOP_E"), col("COD ITEM", 1800, L, "P.COD_ITEM"), col("NOME DO PRODUTO", 5000, L, "P.NOME_PRODUTO"),
        col("VL CONTABIL", 1500, C, "C.vCONTABIL", M), col("VL BC ICMS", 1500, C, side("C.vBC_DEB_ICMS", "C.vBC_CRED_ICMS"), M),
        col("ALIQ ICMS", 1000, L, "C.pICMS", M), col("VL ICMS", 1500, L, side("C.vDEB_ICMS", "C.vCRED_ICMS"), M),
        col("BC IPI", 1500, L, side("C.vBC_DEB_IPI", "C.vBC_CRED_IPI"), M), col("ALIQ IPI", 1000, C, "C.pIPI", M),
        col("VL IPI", 1500, C, side("C.vDEB_IPI", "C.vCRED_IPI"), M), col("cINFitem", 2000, C, "C.COD_INF_ITEM"),
        col("BC PIS", 1500, L, side("C.vBC_DEB_PIS", "C.vBC_CRED_PIS"), M), col("ALIQ PIS", 1000, L, "C.pPIS", M),
        col("VL PIS", 1500, L, side("C.vDEB_PIS", "C.vCRED_PIS"), M),
        col("BC COFINS", 1500, L, side("C.vBC_DEB_COFINS", "C.vBC_CRED_COFINS"), M), col("ALIQ COFINS", 1500, L, "C.pCOFINS", M),
        col("VL COFINS", 3000, L, side("C.vDEB_COFINS", "C.vCRED_COFINS"), M),
    };
    k[4].text = QStringLiteral("NÃO LOCALIZADO ");
    return k;
}

void AJUSTAR_GRIDFISCAL(ui::Form* host) {
    // The direction changes sources only, not titles, widths or alignments, so the layout is the
    // same with either value.
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDFISCAL"), kGrid, columns(true));
}

gridtable::Load CARREGAR_GRIDFISCAL_ARQSF(ui::Form* host, std::optional<qint64> nrFiscal, bool outgoing) {
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDFISCAL_ARQSF"), [&] {
        AJUSTAR_GRIDFISCAL(host);
        ui::FlexGrid* g = gridtable::gridOf(host, kGrid);
        // Disabled before the key is checked and enabled again only when rows arrive, so a missing
        // key, an empty result or a failure leaves a grid that cannot be used.
        g->setEnabled_(false);
        // Without a document nothing is read: never every document's lines.
        const auto nr = nfegrids::key(nrFiscal);
        if (!nr) return;
        const gridtable::Columns k = columns(outgoing);
        // CODPROD and CODIGO have no column here; they are selected for whoever uses the returned
        // rows.
        const QString sql = QStringLiteral("SELECT ") + gridtable::selectList(k, {QStringLiteral("B.CODPROD"), QStringLiteral("P.CODIGO")}) +
                            QStringLiteral(" FROM fiscal_arqsf_relnota C"
                                           " LEFT JOIN FISCAL_ARQLF_RELNOTA B ON B.IDpRNF = C.IDpRNF"
                                           " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
                                           " WHERE C.SIT_REG = 'E' AND C.NR_FISCAL = ? ORDER BY C.ID");
        out = nfegrids::run(g, k, sql, {*nr});
        if (out.count > 0) g->setEnabled_(true);
    });
    return out;
}

} // namespace bookkeeping

// ---- transport volumes --------------------------------------------------------------------

namespace volumes {

namespace {
const QString kGrid = QStringLiteral("GRIDESPECIEVOL");
constexpr qint64 kBlue = 0xFF0000;   // BGR

// The packaging changes just the first heading, and that column gets no source here. This lets the
// layout work from the packaging alone, before the other keys matter.
gridtable::Columns layoutColumns(int packaging) {
    return {
        col(packaging == 2 ? "ITEM" : "OS UTIL", 1000, C), col("QTD VOL", 900, N, "A.QTD_VOL", Fmt::Number),
        col("MARCA VOL", 2000, N, "A.MARCA"), col("DIMENSAO VOL", 2000, N, "A.nVOL"),
        col("PESO LIQUIDO", 2000, L, "A.PESO_LIQUIDO", Fmt::Number), col("PESO BRUTO", 2000, C, "A.PESO_BRUTO", Fmt::Number), col("VOL TOTAL", 1000, C, "A.VOL_TOTAL"), col("VOL NF", 1000, C, "A.VOL_NF"),
        col("NR LACRE", 2000, C, "A.NR_LACRE"), col("COMPROVANTE", 2500, C, "A.COMPROVANTE"),
        col("ESPECIE VOL", 2500, C, "A.ESPECIE_VOL"),
    };
}
} // namespace

// Completes the layout's columns with what depends on the keys. The first column has three cases:
// packaging 2 numbers the seals, an RMX of type 5 shows A.nVDA, and anything else stays empty.
// With packaging 1 and an RMX of type 5, the heading is "OS UTIL" and the cells hold A.nVDA.
gridtable::Columns columns(const Keys& k) {
    gridtable::Columns c = layoutColumns(k.packaging);
    // The window's order must match the ORDER BY of the seal statement, or the line numbers would
    // appear out of sequence.
    if (k.packaging == 2) c[0].source = QStringLiteral("ROW_NUMBER() OVER (ORDER BY B.IDvolume, A.ID) AS LINHA");
    else if (k.protocol == Protocol::Rmx && k.rmxType == 5) c[0].source = QStringLiteral("A.nVDA");
    c[6].compose = threeDigits("VOL_TOTAL");
    c[7].compose = threeDigits("VOL_NF");
    return c;
}

void AJUSTAR_GRIDESPECIEVOL(ui::Form* host, int packaging) {
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDESPECIEVOL"), kGrid, layoutColumns(packaging));
}

// Reads from one of three places, chosen by the packaging first and the protocol second, and
// writes them all to the same grid. The grid is turned blue and enabled only when at least one row
// was written.
gridtable::Load CARREGAR_GRIDESPECIEVOL(ui::Form* host, const Keys& k) {
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDESPECIEVOL"), [&] {
        AJUSTAR_GRIDESPECIEVOL(host, k.packaging);
        ui::FlexGrid* g = gridtable::gridOf(host, kGrid);
        g->setEnabled_(false);
        const bool seals = k.packaging == 2;
        // The key follows the same choice as the statement: seals hang on the transport, volumes
        // on the protocol number. With packaging 2 and no transport nothing is loaded, even when a
        // protocol number is present.
        const auto nr = nfegrids::key(seals ? k.transport : k.number);
        if (!nr) return;
        const gridtable::Columns c = columns(k);
        // Whichever statement is chosen must name the table with the volume fields A, since the
        // columns refer to that alias. The seal statement uses an inner join, so a volume with two
        // active seals gives two rows and one with none gives no row.
        QString from;
        if (seals)
            from = QStringLiteral(" FROM fiscal_arqlf_transp_vol B JOIN fiscal_arqlf_transp_vol_lacres A ON A.IDvolume = B.IDvolume"
                                  " WHERE A.SIT_REG = 'E' AND B.SIT_REG = 'E' AND B.IDTransp = ? ORDER BY B.IDvolume, A.ID");
        else if (k.protocol == Protocol::Rmx)
            from = QStringLiteral(" FROM VIZOR_RMX_RELDADOS A WHERE A.SIT_REG = 'E' AND A.RMX = ? ORDER BY A.ITEM, A.IDpdRMX");
        else
            from = QStringLiteral(" FROM VIZOR_RMR_RELDADOS A WHERE A.SIT_REG = 'E' AND A.RMR = ? ORDER BY A.ITEM, A.idRELRMR");
        out = nfegrids::run(g, c, QStringLiteral("SELECT ") + gridtable::selectList(c) + from, {*nr});
        // An empty result leaves the grid disabled and its colour as it was.
        if (out.count == 0) return;
        g->setForeColor(kBlue);
        g->setEnabled_(true);
    });
    return out;
}

} // namespace volumes

// ---- referenced documents -----------------------------------------------------------------

namespace references {

namespace {
const QString kGrid = QStringLiteral("GRIDRefDF");
}

const gridtable::Columns& columns() {
    static const gridtable::Columns c = [] {
        gridtable::Columns k{
            col("ITEM", 900, C, "A.ITEM"), col("TIPO", 1000, L, "A.Tipo_RefDF"), col("CHAVE DE ACESSO", 4500, L, "A.CHAVE"),
            col("cUF", 500, L, "A.cUF"), col("EMISSÃO", 1500, C, "A.AAMM"), col("CNPJ", 1500, C, "A.CNPJ"),
            col("Modelo", 1000, C, "A.mDF"), col("Serie", 500, C, "A.SERIE"), col("NUMERO", 1800, C), col("nCOO", 1500, C),
            col("IE", 2500, C, "A.IE"), col("CPF", 2500, C, "A.CPF"), col("nECF", 1500, C, "A.nECF"),
        };
        // By the kind: a coupon shows its ECF and counter, an NF-e its document number, any
        // other kind its note number; no kind, neither.
        k[8].compose = [](const gridtable::RowView& r) {
            const db::Field kind = r[QStringLiteral("Tipo_RefDF")];
            if (kind.isNull()) return QString();
            const QString t = kind.toString();
            // The comparison is case sensitive, so only the exact text "NFe" leads to NUM_DOC. The
            // field chosen must be in the select list: nECF comes with its own column, NUM_DOC and
            // nNF through the extra fields of the loader.
            const char* source = t == QLatin1String("refECF") ? "nECF" : t == QLatin1String("NFe") ? "NUM_DOC" : "nNF";
            return r[QString::fromLatin1(source)].toString();
        };
        // The counter belongs to coupons only; for another kind the cell stays empty even when the
        // row has an nCOO. That field too reaches the row through the loader's extra fields.
        k[9].compose = [](const gridtable::RowView& r) {
            const db::Field kind = r[QStringLiteral("Tipo_RefDF")];
            return !kind.isNull() && kind.toString() == QLatin1String("refECF") ? r[QStringLiteral("nCOO")].toString() : QString();
        };
        return k;
    }();
    return c;
}

void AJUSTAR_GRIDRefDF(ui::Form* host) {
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDRefDF"), kGrid, columns());
}

gridtable::Load CARREGAR_GRIDRefDF(ui::Form* host, std::optional<qint64> nrFiscal) {
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDRefDF"), [&] {
        AJUSTAR_GRIDRefDF(host);
        const auto nr = nfegrids::key(nrFiscal);
        if (!nr) return;
        const QString sql = QStringLiteral("SELECT ") +
                            gridtable::selectList(columns(), {QStringLiteral("A.NR_FISCAL"), QStringLiteral("A.nNF"),
                                                              QStringLiteral("A.NUM_DOC"), QStringLiteral("A.nCOO"),
                                                              QStringLiteral("A.cDV"), QStringLiteral("A.DT_DOC")}) +
                            QStringLiteral(" FROM fiscal_arqlf_referencia A WHERE A.NR_FISCAL = ? ORDER BY A.ITEM");
        out = nfegrids::run(gridtable::gridOf(host, kGrid), columns(), sql, {*nr});
    });
    return out;
}

} // namespace references

// ---- goods of a sale ----------------------------------------------------------------------

namespace shipping {

// Fields of the single unit come from A, the stock-book row, and those of the goods line from C,
// the RMX row; the statements below must keep these aliases.
const gridtable::Columns& columns() {
    static const gridtable::Columns c{
        col("ITEM", 900, C, "C.ITEM"), col("IDpVDA", 900, L, "A.IDPROD"), col("CODPROD", 900, L, "C.CODPROD"),
        col("NOME DO PRODUTO", 3500, L, "P.NOME_PRODUTO"), col("PN CLIENTE", 1400, L, "C.PN_CLIENTE"),
        col("NR VDA", 1200, C, "C.nVDA"), col("SERIE PECA", 1200, C, "A.SERIE_PECA"),
        col("CTRLE INTERNO", 1400, C, "A.CTRL_INTERNO"),
    };
    return c;
}

namespace {
// The units are joined by sale number alone, so an RMX with several lines of one sale repeats the
// sale's units for each line. With `once` only the line with the lowest IDpdRMX of each sale is
// kept: two lines of a sale with three units give six rows without it and three with it. The inner
// join also drops a line whose sale has no units.
const RmxGrid& grid(bool once) {
    static const RmxGrid each{QStringLiteral("AJUSTAR_GRIDRELDADOS_COMERCIO"), QStringLiteral("CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"),
                              columns(),
                              QStringLiteral(" FROM VIZOR_RMX_RELDADOS C"
                                             " JOIN fiscal_lfrelestqvda A ON A.nVDA = C.nVDA"
                                             " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
                                             " WHERE C.RMX = ? ORDER BY C.ITEM, C.IDpdRMX, A.IDPROD")};
    // Copies the procedure names from `each`, which therefore has to be declared first.
    static const RmxGrid first{each.layoutName, each.loaderName, columns(),
                               QStringLiteral(" FROM VIZOR_RMX_RELDADOS C"
                                              " JOIN fiscal_lfrelestqvda A ON A.nVDA = C.nVDA"
                                              " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
                                              " WHERE C.RMX = ? AND C.IDpdRMX = (SELECT MIN(XC.IDpdRMX) FROM VIZOR_RMX_RELDADOS XC"
                                              " WHERE XC.RMX = C.RMX AND XC.nVDA = C.nVDA) ORDER BY C.ITEM, C.IDpdRMX, A.IDPROD")};
    return once ? first : each;
}
} // namespace

// Both variants share one column table and one layout name, so the flag makes no difference to the
// layout itself.
void AJUSTAR_GRIDRELDADOS_COMERCIO(ui::Form* host, bool eachUnitOnce) { layoutRmxGrid(host, grid(eachUnitOnce)); }

gridtable::Load CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(ui::Form* host, bool eachUnitOnce, std::optional<qint64> rmx) {
    return loadRmxGrid(host, grid(eachUnitOnce), rmx);
}

} // namespace shipping

// ---- service units of an expedition -------------------------------------------------------

namespace services {

// The numbers after the list are column positions handed to withUnitKeys: 5 is "OSADECLI", 3 the
// product name, 4 the part number, 6 and 7 the control and serial numbers of that order, 16 the
// item situation, and -1 points at no column. Inserting a column means renumbering them. The AS
// names keep the second order's CTRL_INTERNO and SERIE_PECA apart from the first's.
const gridtable::Columns& columns() {
    // "CTRLI UTIL" and "SERIE UTIL" are those of the unit's second order, under its own alias;
    // "RMR" has no source on these rows and stays empty.
    static const gridtable::Columns c = withUnitKeys({
        col("ITEM", 900, C, "C.ITEM"), col("SUBITEM", 900, L, "C.SUBITEM"), col("CODPROD", 900, L, "C.CODPROD"),
        col("NOME DO PRODUTO", 5000, L, "P.NOME_PRODUTO"), col("PN CLIENTE", 2500, L, "C.PN_CLIENTE"),
        col("OSADECLI", 1200, C, "C.OS_ADECLI"), col("CTRLI ADECLI", 1400, C, "A.CTRL_INTERNO"),
        col("SERIE ADECLI", 1500, C, "A.SERIE_PECA"), col("OS-UTIL", 1200, C, "C.OS_UTIL"),
        col("CTRLI UTIL", 1800, C, "U.CTRL_INTERNO AS CTRL_UTIL"), col("SERIE UTIL", 1800, C, "U.SERIE_PECA AS SERIE_UTIL"),
        col("NR NFE", 800, C, "C.NR_NFE"), col("DATA NFE", 1500, L, "C.DT_NFE", Fmt::Date),
        col("VALOR NFE", 1500, L, "C.vNFE", Fmt::Grouped2), col("IDpRNF", 800, C, "C.IDpRNF"), col("RMR", 800, C),
        col("SITUACAO ITEM", 1800, C, "C.SIT_ITEM"),
    }, {5, 3, 4, 6, 7, -1, 16});
    return c;
}

namespace {
// The table OS is read twice, as A for the order in OS_ADECLI and as U for the one in OS_UTIL.
// Both are LEFT JOINs, so an item with only one of the orders, or neither, keeps its row.
const RmxGrid& grid() {
    // No join to the RMX's exit-book rows: a unit is one row however many documents left with it.
    static const RmxGrid k{QStringLiteral("AJUSTAR_GRIDRELDADOS_SERVICO"), QStringLiteral("CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"),
                           columns(),
                           QStringLiteral(" FROM VIZOR_RMX_RELDADOS C"
                                          " LEFT JOIN OS A ON A.NR_OS = C.OS_ADECLI"
                                          " LEFT JOIN OS U ON U.NR_OS = C.OS_UTIL"
                                          " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
                                          " WHERE C.RMX = ? ORDER BY C.ITEM, C.SUBITEM, C.IDpdRMX")};
    return k;
}
} // namespace

void AJUSTAR_GRIDRELDADOS_SERVICO(ui::Form* host) { layoutRmxGrid(host, grid()); }

gridtable::Load CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(ui::Form* host, std::optional<qint64> rmx) {
    return loadRmxGrid(host, grid(), rmx);
}

} // namespace services

// ---- receipt-protocol items ---------------------------------------------------------------

namespace receipt {

namespace {
const QString kGrid = QStringLiteral("GRIDRELDADOS");

// For these two types the item's details are read from the stock-book table by IDProd; for the
// rest they are read from OS by order number.
bool stockUnits(qint64 type) { return type == 8 || type == 12; }
// Types whose items carry no customer serial, item situation or service account here.
bool withoutOrderData(qint64 type) { return type == 5 || stockUnits(type); }
} // namespace

// Takes titles and widths from receivedItemColumns and adds the sources by position. The alias O
// stands for the order or for the stock unit, depending on the type, so one list of sources serves
// both statements.
gridtable::Columns columns(qint64 t) {
    gridtable::Columns k = receivedItemColumns(int(t));
    // One source per column, in the order of receivedItemColumns. The loop runs to the size of
    // that list, so it must not grow beyond these fourteen entries, or the loop would read past
    // the array. The fourth entry shows the order number when there is one and the stock unit's
    // IDProd when there is not.
    const char* sources[] = {"A.nENVIO", "A.ITEM", "A.SUBITEM", "COALESCE(A.NR_OS, A.IDProd) AS OS_IDPROD", "O.CTRL_INTERNO",
                             "O.SERIE_PECA", "O.SERIAL_CLIENTE", "O.SIT_ITEM", "P1.PN_CLIENTE", "P.CODIGO", "P.NOME_PRODUTO",
                             "O.CCSP", "S.NOME_SETOR", "Z.STATUS"};
    for (int c = 0; c < k.size(); ++c) k[c].source = QString::fromLatin1(sources[c]);
    // Positions 6, 7 and 11 are the customer serial, the item situation and CCSP. Type 5 loses
    // them too, although its details still come from OS.
    if (withoutOrderData(t))
        for (int c : {6, 7, 11}) k[c].source.clear();
    k[1].compose = threeDigits("ITEM");
    k[2].compose = threeDigits("SUBITEM");
    return k;
}

gridtable::Load CARREGAR_GRIDRELRMR(ui::Form* host, std::optional<qint64> rmr, std::optional<qint64> rmrType) {
    gridtable::Load out;
    bool tell = false;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDRELRMR"), [&] {
        // The columns depend on the type, so without one the function stops before even the layout
        // and leaves the grid untouched.
        if (!rmrType) return;
        const qint64 t = *rmrType;
        ui::FlexGrid* g = gridtable::gridOf(host, kGrid);
        // Called on the grid directly, without a trap of its own, so a failure in this layout
        // falls to the loader's trap.
        AJUSTAR_GRID_ITENS_TERCEIRO(g, int(t));
        const auto nr = nfegrids::key(rmr);
        if (!nr) return;
        const gridtable::Columns k = columns(t);
        QString sql = QStringLiteral("SELECT ") + gridtable::selectList(k, {QStringLiteral("A.NR_OS"), QStringLiteral("A.IDProd")}) +
                      QStringLiteral(" FROM VIZOR_RMR_RELDADOS A");
        // Both branches must name their table O, because the columns and the product join that
        // follows refer to that alias.
        if (stockUnits(t)) sql += QStringLiteral(" LEFT JOIN fiscal_lfrelestqvda O ON O.IDPROD = A.IDProd");
        else sql += QStringLiteral(" LEFT JOIN OS O ON O.NR_OS = A.NR_OS");
        // The product's first part number and first sector row: one grid row per item.
        sql += QStringLiteral(" LEFT JOIN SIS_PRODUTO P ON P.CODPROD = O.CODPROD") + firstPartNumber(QStringLiteral("O.CODPROD")) +
               QStringLiteral(" LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = (SELECT MIN(XS.SETOR)"
                              " FROM sis_rs_empresa_diretoria_depto_setor XS WHERE XS.cSetor = P.cSetor)"
                              " LEFT JOIN ztr_status Z ON Z.SPK = A.SPK"
                              " WHERE A.SIT_REG = 'E' AND A.RMR = ? ORDER BY A.NR_OS, A.idRELRMR");
        out = nfegrids::run(g, k, sql, {*nr});
        // Reached only when the statement has run, so a missing type or RMR does not bring up the
        // message.
        tell = out.count == 0;
    });
    if (tell) ui::MsgBox(kSemItensParaLiberar, ui::vbOKOnly);
    return out;
}

const gridtable::Columns& acquisitionColumns() {
    static const gridtable::Columns c{
        col("ITEM", 900, C), col("idRELRMR", 900, L), col("CODPROD", 900, L), col("NOME DO PRODUTO", 3500, L),
        col("PN CLIENTE", 1400, L), col("NR VDA", 1200, C), col("SERIE PECA", 1200, C), col("CTRLE INTERNO", 1400, C),
    };
    return c;
}

void CARREGAR_GRIDRMRRELDADOS_SERVICO(ui::Form*) {}

// Has the same name and trap name as the layout in `services`, but sets the acquisition columns;
// the namespace tells the two apart.
void AJUSTAR_GRIDRELDADOS_SERVICO(ui::Form* host) {
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDRELDADOS_SERVICO"), kGrid, acquisitionColumns());
}

// Lays the grid out and runs no statement, so it ends with headings and no data. The layout's trap
// is nested in this one.
void CARREGAR_GRIDRMRRELDADOS_AQUISICAO(ui::Form* host) {
    hostProc(*host, QStringLiteral("CARREGAR_GRIDRMRRELDADOS_AQUISICAO"), [&] { AJUSTAR_GRIDRELDADOS_SERVICO(host); });
}

} // namespace receipt

// ---- received-goods order lines -----------------------------------------------------------

namespace goods {

namespace {
const QString kGrid = QStringLiteral("GRIDRMERC");
}

// "NR OCF" comes from the received line itself and "NR PCFOR" from the link found for that order,
// so the first can be filled while the second is empty.
const gridtable::Columns& columns() {
    static const gridtable::Columns c{
        col("ITEM", 800, C, "A.ITEM"), col("CODIGO", 750, L, "P.CODIGO"), col("PRODUTO", 5000, L, "P.NOME_PRODUTO"),
        col("QTDE", 800, C, "A.QTDE", Fmt::Number), col("VL UNITARIO", 1300, N, "A.vUNITARIO", Fmt::Grouped2),
        col("VL TOTAL", 1300, N, "A.vTOTAL", Fmt::Grouped2), col("NR OCF", 1300, N, "A.NR_OCF"),
        col("NR PCFOR", 1300, N, "F.NR_PCFOR"), col("NCM", 1000, N, "P.NCM"), col("CEST", 1000, N, "P.CEST"),
    };
    return c;
}

// Sets its own trap instead of using nfegrids::layout because showing and disabling the grid
// belong to the same step.
void AJUSTAR_GRIDRMERC_PEDIDO(ui::Form* host) {
    hostProc(*host, QStringLiteral("AJUSTAR_GRIDRMERC_PEDIDO"), [&] {
        ui::FlexGrid* g = gridtable::gridOf(host, kGrid);
        gridtable::layout(g, columns());
        g->setVisible_(true);
        g->setEnabled_(false);
    });
}

// The layout has already disabled the grid, so it stays that way without an RMR or without lines
// and is enabled only once there are rows. LEFT JOINs keep a line whose product or purchase order
// is not found.
gridtable::Load CARREGAR_GRIDRMERC_PEDIDO(ui::Form* host, std::optional<qint64> rmr) {
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDRMERC_PEDIDO"), [&] {
        AJUSTAR_GRIDRMERC_PEDIDO(host);
        const auto nr = nfegrids::key(rmr);
        if (!nr) return;
        const QString sql = QStringLiteral("SELECT ") +
                            gridtable::selectList(columns(), {QStringLiteral("A.RMR"), QStringLiteral("A.CODPROD"), QStringLiteral("A.cMO")}) +
                            QStringLiteral(" FROM COMPRA_RMERC_ARQPEDIDO A"
                                           // A line is one row: its order's first purchase-order link by key.
                                           " LEFT JOIN COMPRA_PCFOR_OCF F ON F.ID = (SELECT XF.ID FROM COMPRA_PCFOR_OCF XF"
                                           " WHERE XF.NR_OCF = A.NR_OCF ORDER BY XF.ID LIMIT 1)"
                                           " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                                           " WHERE A.RMR = ? AND A.SIT_REG = 'E' ORDER BY A.ITEM, A.ID");
        ui::FlexGrid* g = gridtable::gridOf(host, kGrid);
        out = nfegrids::run(g, columns(), sql, {*nr});
        if (out.count > 0) g->setEnabled_(true);
    });
    return out;
}

} // namespace goods

// ---- collection protocol ------------------------------------------------------------------

namespace collection {

// Titles, widths and alignments only: with no sources, this table can lay a grid out but cannot
// supply a select list.
const gridtable::Columns& columns() {
    static const gridtable::Columns c{
        col("COLETA", 1000, C), col("DATA EMISSAO", 1300, C), col("HORA EMISSAO", 1400, C), col("PROTOCOLO COLETA ", 1800, C),
        col("DATA/HORA COLETA", 1800, C), col("RAZAO SOCIAL", 3000, C), col("COD.RAZAO", 1000, C), col("TRANSPORTADORA", 2500, C),
        col("COD.TRANSP", 1300, C), col("QTDE VOLUME", 1500, C), col("ESPECIE VOLUME", 1500, C), col("PESO", 900, C),
        col("DIMENSAO", 1100, C), col("NR RETIRA", 1500, C), col("DATA RETIRADA", 1200, L), col("STATUS COLETA", 2500, L),
    };
    return c;
}

// The caller names the grid here, whereas the other layouts of this unit work on a name fixed by
// their namespace or member.
void AJUSTAR_GRIDFISCAL_ERM(ui::Form* host, const QString& grid) {
    nfegrids::layout(host, QStringLiteral("AJUSTAR_GRIDFISCAL_ERM"), grid, columns());
}

} // namespace collection
