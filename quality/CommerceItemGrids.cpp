// The grids of the commerce quality-control form: the RMR list, the RMR's items with their
// marks, and the items chosen for a verdict.
#include "quality/MORVAN_FRMVELDO_VENDA.h"
#include "common/step/Parse.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "panels/WorkQueues.h"
#include "platform/Ui.h"

namespace {


// This text serves two cases: the RMR list carries it as its empty text, and CARREGAR_GRIDRELDADOS
// shows it in a message box when an RMR has no active items.
const QString kSemItens = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
// These texts are state as well as display. The click handler, BTMARCAR_Click, MOSTRAR_ITEM and
// CARREGAR_GRIDAUDITAR compare grid cells with them, so a changed wording has to stay the same on
// the writing and the comparing side.
const QString kSim = QStringLiteral("SIM"), kOk = QStringLiteral("OK"), kPdte = QStringLiteral("PDTE");
constexpr int kMaxRmr = 900;   // the list shows at most this many rows
// Positions in the item grid, counted from 0 in the column order of itemList: "Selecionar" is 0
// and "VELDO" is 11. Inserting a column before them shifts these numbers, kAuditFrom and the label
// tables in GRIDRELDADOS_Click and MOSTRAR_ITEM.
constexpr int kColMark = 0, kColVeldo = 11;

using workqueue::col;

// The RMR list: at most kMaxRmr rows, the count on its label.
const viewer::ResultProfile& rmrList() {
    // The profile is built once, on the first call, and then shared by the layout and the load, so
    // headings and loaded columns come from one definition.
    static const viewer::ResultProfile p = [] {
        // A null date or time gives an empty cell instead of a formatted default value.
        const auto date = [](const gridtable::RowView& r) {
            const db::Field f = r[QStringLiteral("DT_EM")];
            return f.isNull() ? QString() : f.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        };
        const auto time = [](const gridtable::RowView& r) {
            const db::Field f = r[QStringLiteral("HR_EM")];
            return f.isNull() ? QString() : f.value().toTime().toString(QStringLiteral("HH:mm:ss"));
        };
        // The row carries both NF-e numbers and IDF_EM picks one: "1" shows NR_DF_TERCEIRO, and
        // every other value shows NR_DF_PROPRIO.
        const auto nfeNumber = [](const gridtable::RowView& r) {
            return r[QString::fromLatin1(r[QStringLiteral("IDF_EM")].toString() == QLatin1String("1") ? "NR_DF_TERCEIRO" : "NR_DF_PROPRIO")].toString();
        };
        viewer::ResultProfile l = workqueue::profile(
            {col(QStringLiteral("RMR"), 1000, QStringLiteral("RMR"), ui::FlexGrid::CenterCenter), workqueue::cell(QStringLiteral("DATA RCTO"), 1150, date),
             workqueue::cell(QStringLiteral("HR RCTO"), 1000, time), col(QStringLiteral("RAZAO SOCIAL"), 4000, QStringLiteral("RAZAO_SOCIAL")),
             workqueue::cell(QStringLiteral("NOTA FISCAL"), 1200, nfeNumber), col(QStringLiteral("TIPO RMR"), 4000, QStringLiteral("TIPO_RMR")),
             col(QStringLiteral("ITENS"), 800, QStringLiteral("QTD_Itens")), col(QStringLiteral("QTDE"), 800, QStringLiteral("QTD_TotItens")),
             col(QStringLiteral("TIPO RMERC"), 4000, QStringLiteral("TIPO_RMERC")), col(QStringLiteral("FUNCIONARIO-DATA-HORA-EMISSAO"), 3500, QStringLiteral("NOME")),
             col(QStringLiteral("STATUS DO PROCESSO VANTORIS"), 10000, QStringLiteral("STATUS"))},
            QStringLiteral("Foram selecionados >> "), QStringLiteral(" Items"));
        l.emptyText = kSemItens;
        return l;
    }();
    return p;
}

// The RMR's items, kept as data for their quantities; the mark column is the user's.
const viewer::ResultProfile& itemList() {
    static const viewer::ResultProfile p = [] {
        // The VELDO cell is derived from the item's status: 999 gives OK, everything else gives
        // PDTE. GRAVAR_VIZOR_RMR counts pending items by the same rule in SQL, so the two have to
        // change together.
        const auto veldo = [](const gridtable::RowView& r) { return r[QStringLiteral("SPK")].toString() == QLatin1String("999") ? kOk : kPdte; };
        // The column order is a contract, because other methods address these cells by number.
        // Counting from 0, ITEM is 1, IDPROD is 7, GARANTIA is 10, idRELRMR is 12 and STATUS
        // VANTORIS is 13.
        viewer::ResultProfile l = workqueue::profile({
            col(QStringLiteral("Selecionar"), 1200, {}, ui::FlexGrid::CenterCenter), col(QStringLiteral("ITEM"), 600, QStringLiteral("ITEM")),
            col(QStringLiteral("SUBITEM"), 900, QStringLiteral("SUBITEM")), col(QStringLiteral("CODPROD"), 1000, QStringLiteral("CODPROD")),
            col(QStringLiteral("QTDE"), 1000, QStringLiteral("QTDE")), col(QStringLiteral("CODIGO"), 1150, QStringLiteral("CODIGO")),
            col(QStringLiteral("DESCRICAO PRODUTO"), 6000, QStringLiteral("NOME_PRODUTO")), col(QStringLiteral("IDPROD"), 1200, QStringLiteral("IDPROD")),
            col(QStringLiteral("SERIE PRODUTO"), 2500, QStringLiteral("SERIE_PECA")),
            col(QStringLiteral("CTRLI"), 1000, QStringLiteral("CTRL_INTERNO"), ui::FlexGrid::CenterCenter),
            col(QStringLiteral("GARANTIA"), 2500, QStringLiteral("GARANTIA")), workqueue::cell(QStringLiteral("VELDO"), 1200, veldo),
            col(QStringLiteral("idRELRMR"), 1200, QStringLiteral("idRELRMR")), col(QStringLiteral("STATUS VANTORIS"), 10000, QStringLiteral("STATUS")),
            col(QString(), ui::FlexGrid::kDefaultColWidth),
        });
        l.keepRows = true;
        return l;
    }();
    return p;
}

// Columns of the chosen-items grid. They name no source field because CARREGAR_GRIDAUDITAR copies
// the cells from the item grid. The twelve headed columns match kAuditFrom one by one, and the
// first eleven follow the order of commerceCells, from which takeCommerceItem reads cells by
// position.
const viewer::ResultProfile& auditList() {
    static const viewer::ResultProfile p = workqueue::profile({
        col(QStringLiteral("ITEM"), 600), col(QStringLiteral("SUBITEM"), 900), col(QStringLiteral("CODPROD"), 1000), col(QStringLiteral("QTDE"), 1000),
        col(QStringLiteral("CODIGO"), 1150), col(QStringLiteral("DESCRICAO PRODUTO"), 6000), col(QStringLiteral("IDPROD"), 1200),
        col(QStringLiteral("SERIE PRODUTO"), 2500), col(QStringLiteral("CTRLI"), 1000, {}, ui::FlexGrid::CenterCenter), col(QStringLiteral("GARANTIA"), 2500),
        col(QStringLiteral("idRELRMR"), 1200), col(QStringLiteral("STATUS VANTORIS"), 10000), col(QString(), ui::FlexGrid::kDefaultColWidth),
    });
    return p;
}

// Item-grid columns the chosen-items grid takes, in its order.
constexpr int kAuditFrom[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};

// The RMRs waiting for this inspection, with their entry document's party and NF-e: an RMR is
// listed once per entry document and NF-e it has.
const QString kRmrList = QStringLiteral(
    "SELECT A.RMR, A.DT_EM, A.HR_EM, A.QTD_Itens, A.QTD_TotItens, A1.TIPO_RMR, A4.TIPO_RMERC, U.NOME, Z.STATUS, F.IDF_EM,"
    " NT.NR_DF AS NR_DF_TERCEIRO, NP.NR_DF AS NR_DF_PROPRIO,"
    " CASE F.IDtRS WHEN 1 THEN C.RAZAO_SOCIAL WHEN 3 THEN FU.RAZAO_SOCIAL WHEN 4 THEN FO.RAZAO_SOCIAL WHEN 10 THEN EM.FANTASIA END AS RAZAO_SOCIAL"
    " FROM VIZOR_RMR A"
    " LEFT JOIN VIZOR_RMR_IDTIPO A1 ON A1.IDtRMR = A.IDtRMR"
    " LEFT JOIN vizor_rmerc_idtipo A4 ON A4.IDtRMERC = A.IDtRMERC"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = A.RMR"
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO NT ON NT.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN fiscal_arqlf_nfe_proprio NP ON NP.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
    " LEFT JOIN SIS_RS_CLIENTE C ON C.CRS = F.CRS AND F.IDtRS = 1"
    " LEFT JOIN SIS_RS_FUNCIONARIO FU ON FU.CRS = F.CRS AND F.IDtRS = 3"
    " LEFT JOIN SIS_RS_FORNECEDOR FO ON FO.CRS = F.CRS AND F.IDtRS = 4"
    " LEFT JOIN SIS_RS_EMPRESA EM ON EM.CRS = F.CRS AND F.IDtRS = 10"
    " WHERE A.SIT_REG = 'E' AND A.SPK >= 440 AND A.SPK <= 440");

// The RMR's active items. A batch of manufactured goods names its product itself when it has
// no stock unit of its own; every other column follows the stock unit.
const QString kItems = QStringLiteral(
    "SELECT R.ITEM, R.SUBITEM, COALESCE(U.CODPROD, R.CODPROD) AS CODPROD, R.QTDE, P.CODIGO, P.NOME_PRODUTO, R.IDPROD,"
    " U.SERIE_PECA, U.CTRL_INTERNO, G.GARANTIA, R.SPK, R.idRELRMR, Z.STATUS"
    " FROM VIZOR_RMR_RELDADOS R"
    " LEFT JOIN FISCAL_LFRELESTQVDA U ON U.IDPROD = R.IDPROD"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = COALESCE(U.CODPROD, R.CODPROD)"
    " LEFT JOIN SIS_PRODUTO_ESTOQUE S ON S.CODPROD = COALESCE(U.CODPROD, R.CODPROD)"
    " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA G ON G.CG = S.CG"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = R.SPK"
    " WHERE R.SIT_REG = 'E' AND R.RMR = ?"
    " ORDER BY R.ITEM, R.idRELRMR");

// Builds the same wording that the RMR list profile uses for its count, so both labels read alike.
QString selected(int n) { return QStringLiteral("Foram selecionados >> ") + QString::number(n) + QStringLiteral(" Items"); }

} // namespace

// ---- RMR list ----

void MORVAN_FRMVELDO_VENDA::AJUSTAR_GRIDRMR() {
    proc(QStringLiteral("AJUSTAR_GRIDRMR"), [this] { viewer::ResultList(GRIDDADOS, nullptr).layout(rmrList()); });
}

// Loads the list by extending kRmrList with the filters that are filled in. Each added condition
// has one "?" and pushes one value at the same moment, so the parameters stay in the order of the
// placeholders.
void MORVAN_FRMVELDO_VENDA::CARREGAR_GRIDRMR() {
    proc(QStringLiteral("CARREGAR_GRIDRMR"), [this] {
        AJUSTAR_GRIDRMR();
        // Hidden before the filters are checked, so the early return on a malformed NF-e number
        // does not leave the count of an earlier list on screen.
        LBLITENSELECIONADOS_1->setVisible(false);
        QString sql = kRmrList;
        db::Params p;
        // The party filter applies only while the combo box shows a name. With the box empty,
        // codes still held in the two labels are ignored.
        if (!CMBRAZAOSOCIAL->Text().isEmpty()) {
            // Column names come from this fixed list and go into the SQL text, while the label
            // values are bound as parameters. Either label may be empty, and then the other one
            // filters alone.
            for (auto [label, column] : {std::pair{"LBLIDtRS", "F.IDtRS"}, {"LBLCRS", "F.CRS"}}) {
                const QString v = cap(QString::fromLatin1(label));
                if (v.isEmpty()) continue;
                sql += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ?");
                p << v.toLongLong();
            }
        }
        const QString nfe = TXTNR_NFE->text().trimmed();
        if (!nfe.isEmpty()) {
            // Input that does not parse as a whole number stops the load with a message. The query
            // has not run by then, and the grid is left as AJUSTAR_GRIDRMR laid it out.
            const std::optional<qint64> n = parse::whole(nfe);
            if (!n) {
                ui::MsgBox(QStringLiteral("O NUMERO DA NF-e DEVE TER SOMENTE DIGITOS: \"") + nfe + QLatin1Char('"'), ui::vbExclamation);
                return;
            }
            // The number is compared with the third-party NF-e only. NT is joined with LEFT JOIN,
            // but this condition in the WHERE drops rows that have no such NF-e.
            sql += QStringLiteral(" AND NT.NR_DF = ?");
            p << *n;
        }
        if (!cap(QStringLiteral("LBLIDtRMR")).isEmpty()) {
            sql += QStringLiteral(" AND A.IDtRMR = ?");
            p << cap(QStringLiteral("LBLIDtRMR")).toLongLong();
        }
        // Appended last because ORDER BY and LIMIT must follow every AND. The ID columns give a
        // fixed order to an RMR that has several documents, so the cut falls at the same place on
        // each load. The limit counts rows: an RMR listed three times uses three of the 900.
        sql += QStringLiteral(" ORDER BY A.RMR, E.ID, NT.ID, NP.ID LIMIT ") + QString::number(kMaxRmr);
        viewer::ResultList(GRIDDADOS, LBLITENSELECIONADOS_1).load(rmrList(), {sql, p});
    });
}

// ---- items of the RMR ----

void MORVAN_FRMVELDO_VENDA::AJUSTAR_GRIDRELDADOS() {
    proc(QStringLiteral("AJUSTAR_GRIDRELDADOS"), [this] { viewer::ResultList(GRIDRELDADOS, nullptr).layout(itemList()); });
}

// Reloads the items of the RMR in LBLRMR, then derives the totals, the row colours and the state
// of the "Concluir" button from them. The body does not run inside proc as its neighbours do, so
// an exception thrown here reaches the caller.
void MORVAN_FRMVELDO_VENDA::CARREGAR_GRIDRELDADOS() {
    AJUSTAR_GRIDRELDADOS();
    // A load clears every mark: the button marks all again.
    BTMARCAR->setText(QStringLiteral("MARCAR TODOS"));
    const QString rmr = cap(QStringLiteral("LBLRMR"));
    // Without a chosen RMR the grid is just laid out. The totals and the "Concluir" button keep
    // their earlier state.
    if (rmr.isEmpty()) return;
    // Visible is the starting value. The colouring loop below hides the button at a row that is
    // not OK and has no branch that shows it again, so one pending item is enough to hide it.
    BtConcluir->setVisible(true);
    viewer::ResultList items(GRIDRELDADOS, nullptr);
    const int n = items.load(itemList(), {kItems, {rmr.toLongLong()}});
    // The sum of quantities and the number of rows are separate totals. Two items of 3 and 5
    // pieces give 8 in LBLQTDEITEM and 2 in LBLTOTAL_ITEMS.
    qint64 quantity = 0;
    for (const gridtable::DataRow& r : items.records()) quantity += r.field(QStringLiteral("QTDE")).toLong();
    if (n == 0) ui::MsgBox(kSemItens, ui::vbOKOnly);
    LBLQTDEITEM->setCaption(QString::number(quantity));
    LBLTOTAL_ITEMS->setCaption(QString::number(n));
    // Judged items green, pending ones light red; "Concluir" only while none is pending.
    for (int r = 1; r < GRIDRELDADOS->Rows(); ++r) {
        // Reads the derived cell rather than the status itself, so colour, button and click
        // handling follow the one rule set in itemList.
        const bool done = GRIDRELDADOS->TextMatrix(r, kColVeldo) == kOk;
        if (!done) BtConcluir->setVisible(false);
        // The grid colours its current cell, so the row and the column have to be moved before
        // each setCellBackColor.
        GRIDRELDADOS->setRow(r);
        for (int c = 0; c < GRIDRELDADOS->Cols(); ++c) {
            GRIDRELDADOS->setCol(c);
            GRIDRELDADOS->setCellBackColor(done ? ui::toBgr(QColor(0, 255, 0)) : ui::toBgr(QColor(255, 192, 192)));
        }
    }
    // The colouring leaves the current cell at the bottom right. It goes back to the first item,
    // or to caption row 0 when there are no items, which GRIDRELDADOS_Click then ignores.
    GRIDRELDADOS->setRow(GRIDRELDADOS->Rows() > 1 ? 1 : 0);
    GRIDRELDADOS->setCol(0);
}

// Copies the clicked pending item to the detail labels, toggles its mark and then shows or hides
// the verdict buttons according to the marks in the whole grid.
void MORVAN_FRMVELDO_VENDA::GRIDRELDADOS_Click() {
    proc(QStringLiteral("GRIDRELDADOS_Click"), [this] {
        const int r = GRIDRELDADOS->Row();
        // The caption row names no item.
        if (r < 1 || r >= GRIDRELDADOS->Rows()) return;
        // A judged item is turned away before the labels are written, so they go on describing the
        // item clicked before it.
        if (GRIDRELDADOS->TextMatrix(r, kColVeldo) == kOk) {
            ui::MsgBox(QStringLiteral("SELECIONE SOMENTE ITEMS PENDENTE"), ui::vbOKOnly);
            return;
        }
        // Pairs each label with an item-grid column. Column 11 is left out because it holds the
        // derived VELDO text, which is why idRELRMR is 12.
        for (auto [label, c] : {std::pair{"LBLIDPROD", 7}, {"LBLITEM", 1}, {"LBLSUBITEM", 2}, {"LBLCODPROD", 3}, {"LBLQTD_SEL", 4},
                                {"LBLCODIGO", 5}, {"LBLNOME_PRODUTO", 6}, {"LBLCTRLINTERNO", 9}, {"LBLSERIE_PRODUTO", 8}, {"LBLidRELRMR", 12}})
            setCap(QString::fromLatin1(label), GRIDRELDADOS->TextMatrix(r, c));
        // An empty mark becomes SIM and a set one is cleared, so a second click on the same row
        // undoes the first.
        if (GRIDRELDADOS->TextMatrix(r, kColVeldo) == kPdte)
            GRIDRELDADOS->setTextMatrix(r, kColMark, GRIDRELDADOS->TextMatrix(r, kColMark).isEmpty() ? kSim : QString());
        // The buttons depend on all rows, not on the clicked one. With rows 1 and 3 marked,
        // unmarking row 3 keeps the buttons, and unmarking row 1 as well hides them. The search
        // stops at the first mark found.
        bool marked = false;
        for (int i = 1; i < GRIDRELDADOS->Rows() && !marked; ++i) marked = GRIDRELDADOS->TextMatrix(i, kColMark) == kSim;
        for (QWidget* b : {BTTESTAR, BTAPROVAR, BtReprovar}) b->setVisible(marked);
    });
}

// Opens the audit panel directly when exactly one item is still pending. With none or several
// pending it only resets m_singleItem and leaves the panels as they are.
void MORVAN_FRMVELDO_VENDA::MOSTRAR_ITEM() {
    // Reset first, so the early return cannot leave the flag from an earlier RMR set.
    m_singleItem = false;
    // The row ends as the last pending one, which is the single one when the count is 1. The
    // initial -1 is not used as a row, because a count of 0 returns before that.
    int pending = 0, row = -1;
    // CONTADOR is not local to this method. The loop overwrites it and leaves it past the last
    // row.
    for (CONTADOR = 1; CONTADOR < GRIDRELDADOS->Rows(); ++CONTADOR)
        if (GRIDRELDADOS->TextMatrix(CONTADOR, kColVeldo) == kPdte) {
            ++pending;
            row = CONTADOR;
        }
    if (pending != 1) return;
    m_singleItem = true;
    FRAPRODUTOS->setVisible(false);
    FRAAUDITAR->setVisible(true);
    // The panel describes the one item left, whichever row was clicked last.
    for (auto [label, c] : {std::pair{"LBLIDPROD", 7}, {"LBLITEM", 1}, {"LBLSUBITEM", 2}, {"LBLCODPROD", 3}, {"LBLQTD_SEL", 4},
                            {"LBLCODIGO", 5}, {"LBLNOME_PRODUTO", 6}, {"LBLCTRLINTERNO", 9}, {"LBLSERIE_PRODUTO", 8}, {"LBLidRELRMR", 12}})
        setCap(QString::fromLatin1(label), GRIDRELDADOS->TextMatrix(row, c));
    // The product code is read back from the label just filled from the grid. An item without a
    // usable code keeps its panel, but the warranty lookup is skipped.
    const std::optional<qint64> prod = parse::whole(cap(QStringLiteral("LBLCODPROD")));
    if (!prod) return;
    // Declared outside the block because its fields are read after the connection scope has ended.
    db::Recordset r;
    {
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        r.Open(QStringLiteral("SELECT S.CG, G.GARANTIA, S.CT_VAL FROM SIS_PRODUTO P LEFT JOIN SIS_PRODUTO_ESTOQUE S ON S.CODPROD = P.CODPROD"
                              " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA G ON G.CG = S.CG WHERE P.CODPROD = ? LIMIT 1"),
               {*prod});
    }
    if (r.EOF_()) return;
    setCap(QStringLiteral("LBLcG"), r[QStringLiteral("CG")].toString());
    setCap(QStringLiteral("LBLGARANTIA"), r[QStringLiteral("GARANTIA")].toString());
    // Only "S" shows SIM. A null or any other value shows NÃO.
    setCap(QStringLiteral("LBLCTVAL"), r[QStringLiteral("CT_VAL")].toString() == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
}

void MORVAN_FRMVELDO_VENDA::BTMARCAR_Click() {
    proc(QStringLiteral("BTMARCAR_Click"), [this] {
        const QString caption = BTMARCAR->text();
        const bool mark = caption == QLatin1String("MARCAR TODOS");
        if (!mark && caption != QLatin1String("DESMARCAR TODOS")) return;
        if (!mark) BTMARCAR->setText(QStringLiteral("MARCAR TODOS"));
        // Judged rows are skipped, so marking all cannot put an item that is already OK among the
        // chosen ones.
        for (int r = 1; r < GRIDRELDADOS->Rows(); ++r)
            if (GRIDRELDADOS->TextMatrix(r, kColVeldo) == kPdte) GRIDRELDADOS->setTextMatrix(r, kColMark, mark ? kSim : QString());
        for (QWidget* b : {BTTESTAR, BTAPROVAR, BtReprovar}) b->setVisible(mark);
        if (mark) BTMARCAR->setText(QStringLiteral("DESMARCAR TODOS"));
    });
}

// ---- items chosen for the verdict ----

void MORVAN_FRMVELDO_VENDA::AJUSTAR_GRIDAUDITAR() {
    proc(QStringLiteral("AJUSTAR_GRIDAUDITAR"), [this] { viewer::ResultList(GRIDAUDITAR, nullptr).layout(auditList()); });
}

// Fills the chosen-items grid by copying the marked rows of the item grid, without asking the
// database again. The copy does not follow later changes of the marks until this method runs
// again.
void MORVAN_FRMVELDO_VENDA::CARREGAR_GRIDAUDITAR() {
    proc(QStringLiteral("CARREGAR_GRIDAUDITAR"), [this] {
        AJUSTAR_GRIDAUDITAR();
        // The marked rows are collected first, because their number sets the size of the target
        // grid before any cell is written.
        QList<int> marked;
        for (int r = 1; r < GRIDRELDADOS->Rows(); ++r)
            if (GRIDRELDADOS->TextMatrix(r, kColMark) == kSim) marked << r;
        // One row more than the items, for the captions. With rows 2 and 5 marked the grid gets 3
        // rows: row 2 is copied to row 1 and row 5 to row 2, and each idRELRMR moves from column
        // 12 to column 10.
        GRIDAUDITAR->setRows(int(marked.size()) + 1);
        for (int i = 0; i < marked.size(); ++i)
            for (int c = 0; c < int(std::size(kAuditFrom)); ++c) GRIDAUDITAR->setTextMatrix(i + 1, c, GRIDRELDADOS->TextMatrix(marked[i], kAuditFrom[c]));
        LBLITENSELECIONADOS->setCaption(selected(int(marked.size())));
        LBLITENSELECIONADOS->setVisible(true);
    });
}
