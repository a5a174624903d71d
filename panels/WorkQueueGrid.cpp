/*
 * Loads query results into grids from two parallel lists: a layout's columns and the functions
 * that make a row's cells. A load opens its connection and recordset, then fill resets the grid
 * through adjust, sizes it once from the record count and writes row by row. Cell c always goes
 * under column c, so a cell list has to follow the order of its layout. The layouts are built on
 * first use and then shared by reference for the rest of the run.
 */
#include "panels/WorkQueueGrid.h"
#include "common/SharedAccess.h"

#include <QHash>
#include <QTime>

namespace workqueue {

// The grid goes down to one column and one row before it takes the new column count, so cells of
// an earlier load do not stay under the new headers. It ends with the header as its only row.
void adjust(ui::FlexGrid* grid, const Layout& layout) {
    grid->setCols(1);
    grid->setRows(1);
    grid->setCols(int(layout.columns.size()));
    grid->setRows(1);
    grid->setRow(0);
    grid->setCol(0);
    for (int c = 0; c < layout.columns.size(); ++c) {
        const gridtable::Column& k = layout.columns[c];
        grid->setTextMatrix(0, c, k.title);
        grid->setColWidth(c, k.width);
        // A column that names no alignment becomes left-aligned here; of the unit columns only
        // SERIE/MATRICULA brings its own.
        grid->setColAlignment(c, k.align == gridtable::kAlignNotSet ? ui::FlexGrid::LeftCenter : k.align);
    }
}

// The recordset is read forward from where it stands, so it must come in on its first row. The
// headers are laid out before the count is looked at, which leaves an empty result with a header
// row and a return of 0.
qint64 fill(ui::FlexGrid* grid, const Layout& layout, db::Recordset& rs, const QList<Cell>& cells) {
    adjust(grid, layout);
    const int n = rs.RecordCount();
    if (n == 0) return 0;
    // One resize for the whole result: a long list costs no per-row growth.
    grid->setRows(n + 1);
    // Row 0 holds the headers, so three records take rows 1 to 3 of a four-row grid.
    int r = 1;
    // The shorter of the two lists ends the inner loop, and a cell without a function leaves its
    // column blank.
    for (; !rs.EOF_(); rs.MoveNext(), ++r)
        for (int c = 0; c < cells.size() && c < layout.columns.size(); ++c)
            if (cells[c].text) grid->setTextMatrix(r, c, cells[c].text(rs));
    // The current row ends on the last record, not on the first.
    grid->setRow(n);
    return n;
}

// The name is captured by copy, so the cell may outlive the argument it was made from.
Cell col(const QString& name) {
    return {[name](const db::Recordset& rs) { return rs[name].toString(); }};
}

// The number is padded to nine digits, so 1234 becomes 000001234; a longer number is kept whole. A
// date that does not convert counts as missing and empties the cell.
Cell nfe(const QString& number, const QString& date) {
    return {[number, date](const db::Recordset& rs) {
        const db::Field n = rs[number], d = rs[date];
        if (n.isNull() || d.isNull() || !d.toDate().isValid()) return QString();
        return QString::number(n.toLong()).rightJustified(9, QLatin1Char('0')) + QLatin1Char('-') + d.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    }};
}

namespace {
// The six columns that the veldo, audit and batch layouts have in common, placed straight after NR
// OS.
const gridtable::Columns kUnitColumns = {
    {QStringLiteral("PN CLIENTE"), 1800}, {QStringLiteral("PRODUTO"), 5000}, {QStringLiteral("CTRLI"), 850},
    {QStringLiteral("SERIE/MATRICULA"), 1600, ui::FlexGrid::CenterCenter}, {QStringLiteral("TECNICO"), 3500}, {QStringLiteral("RAZAO SOCIAL"), 5000},
};
// One column, the six shared ones and six more make 13, with RMR at index 7. The layouts built
// from it differ only in the three widths passed in.
gridtable::Columns unitColumns(int rmrWidth, int debitWidth, int osWidth) {
    gridtable::Columns c{{QStringLiteral("NR OS"), osWidth}};
    c += kUnitColumns;
    c += {{QStringLiteral("RMR"), rmrWidth}, {QStringLiteral("NOTA ENTRADA"), 2000}, {QStringLiteral("CS"), 800},
          {QStringLiteral("CCSP"), 800}, {QStringLiteral("TIPO DE DEBITO"), debitWidth},
          {QStringLiteral("STATUS DO PROCESSO VANTORIS"), 7000}};
    return c;
}
} // namespace

const Layout& veldoLayout() {
    static const Layout l{unitColumns(1000, 2500, 900)};
    return l;
}
const Layout& auditLayout() {
    static const Layout l{unitColumns(1100, 2000, 1000)};
    return l;
}
// The mark column in front moves every unit column up by one: NR OS is at index 1 and RMR at 8,
// against 0 and 7 in the audit layout.
const Layout& batchLayout() {
    static const Layout l{[] {
        gridtable::Columns c{{QStringLiteral("AUDITAR"), 1000}};
        c += unitColumns(1100, 2000, 1000);
        return c;
    }()};
    return l;
}
// loadFlowSteps lists its cells in this order, so a column moved here must be moved there too.
const Layout& queueLayout() {
    static const Layout l{{{QStringLiteral("NR FLUXO"), 1000}, {QStringLiteral("CTRL"), 1000}, {QStringLiteral("NR_CTRL"), 1200},
                           {QStringLiteral("COMENTARIO"), 5000}, {QStringLiteral("STATUS"), 1000, ui::FlexGrid::CenterCenter},
                           {QStringLiteral("PKE-PROCESSO VANTORIS A EXECUTAR"), 7000}, {QStringLiteral("DADOS DA EMISSÃO "), 4000},
                           {QStringLiteral("STATUS DO PROCESSO VANTORIS"), 7000}}};
    return l;
}
// COMENTARIO stands between TECNICO and RAZAO SOCIAL, so RAZAO SOCIAL is at index 7 here and at 6
// in the unit columns.
const Layout& orderLayout() {
    static const Layout l{{{QStringLiteral("NR OS"), 900}, {QStringLiteral("PN CLIENTE"), 1800}, {QStringLiteral("PRODUTO"), 5000},
                           {QStringLiteral("CTRLI"), 850}, {QStringLiteral("SERIE/MATRICULA"), 1600, ui::FlexGrid::CenterCenter}, {QStringLiteral("TECNICO"), 3500},
                           {QStringLiteral("COMENTARIO"), 5000}, {QStringLiteral("RAZAO SOCIAL"), 5000}, {QStringLiteral("NOTA ENTRADA"), 2000},
                           {QStringLiteral("STATUS DO PROCESSO VANTORIS"), 7000}}};
    return l;
}
const Layout& ticketLayout() {
    static const Layout l{{{QStringLiteral("RCFI"), 1000}, {QStringLiteral("TIPO RCFI"), 1500}, {QStringLiteral("STATUS"), 1300, ui::FlexGrid::CenterCenter},
                           {QStringLiteral("RECADO USUARIO"), 5000}, {QStringLiteral("PKE-PROCESSO VANTORIS"), 5000},
                           {QStringLiteral("PRC-PROCEDIMENTO VANTORIS"), 5000}, {QStringLiteral("TOP-TOPICO VANTORIS"), 5000},
                           {QStringLiteral("ASSUNTO"), 5000}, {QStringLiteral("MODULO"), 5000}, {QStringLiteral("FORMULARIO"), 5000},
                           {QStringLiteral("SOLICITADO POR-DATA E HORA"), 4500}, {QStringLiteral("DT FECHTO"), 2500},
                           {QStringLiteral("STATUS DO PROCESSO VANTORIS"), 10000}}};
    return l;
}

qint64 loadFlowSteps(ui::FlexGrid* grid, int firstPke, int lastPke, bool stepText) {
    // The steps' texts live in the documentation database.
    QHash<qint64, QString> texts;
    // The step texts are read into memory first and matched by PKE later, because they come
    // through another connection than the queue rows. The inner block ends that scope before the
    // second one is opened.
    if (stepText) {
        shared::ConnectionScope doc(QStringLiteral("VANTORIS_DOC"));
        for (db::Recordset rs(QStringLiteral("SELECT PKE, SEL FROM vantoris_doc_pke_processo WHERE PKE >= ? AND PKE <= ? AND SEL IS NOT NULL"),
                              {firstPke, lastPke});
             !rs.EOF_(); rs.MoveNext())
            texts.insert(rs["PKE"].toLong(), rs["SEL"].toString());
    }
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // Both ends of the step range are included, so equal bounds select a single step. The left
    // joins keep a queue row whose user or status has no match.
    db::Recordset rs(QStringLiteral("SELECT A.NR_FLUXO, A.CTRL, A.NR_CTRL, A.COMENTARIO, A.STATUS_FLX, A.PKE, A.CUS, A.DT_EM, A.HR_EM,"
                                    " U.NOME AS USUARIO, Z.STATUS FROM FLUXO_TRABALHO A"
                                    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                                    " WHERE A.SIT_REG = 'E' AND A.PKE >= ? AND A.PKE <= ? ORDER BY A.NR_FLUXO"),
                     {firstPke, lastPke});
    const Cell issued{[](const db::Recordset& r) {
        const db::Field cus = r[QStringLiteral("CUS")], d = r[QStringLiteral("DT_EM")], h = r[QStringLiteral("HR_EM")];
        if (cus.isNull() || d.isNull() || h.isNull()) return QString();
        QTime t = h.value().toTime();
        // A time that does not convert directly is read from its text, first as eight characters,
        // then as five: "14:05 h" fails the first and gives 14:05 by the second. If neither
        // parses, the stored text is shown as it is.
        if (!t.isValid()) t = QTime::fromString(h.toString().left(8), QStringLiteral("HH:mm:ss"));
        if (!t.isValid()) t = QTime::fromString(h.toString().left(5), QStringLiteral("HH:mm"));
        return r[QStringLiteral("USUARIO")].toString() + QLatin1Char('-') + d.toDate().toString(QStringLiteral("dd/MM/yyyy")) +
               QLatin1Char('-') + (t.isValid() ? t.toString(QStringLiteral("HH:mm")) : h.toString());
    }};
    // The map is captured by reference, which holds because fill calls the cell before this
    // function returns.
    const Cell step{[&texts](const db::Recordset& r) {
        const db::Field pke = r[QStringLiteral("PKE")];
        const auto it = pke.isNull() ? texts.constEnd() : texts.constFind(pke.toLong());
        return it == texts.constEnd() ? QString() : pke.toString() + QLatin1Char('-') + *it;
    }};
    const qint64 n = fill(grid, queueLayout(), rs,
                          {col(QStringLiteral("NR_FLUXO")), col(QStringLiteral("CTRL")), col(QStringLiteral("NR_CTRL")),
                           col(QStringLiteral("COMENTARIO")), col(QStringLiteral("STATUS_FLX")), stepText ? step : col(QStringLiteral("PKE")), issued,
                           col(QStringLiteral("STATUS"))});
    // Runs for an empty result as well, so the user then sees the header row alone.
    grid->setVisible(true);
    return n;
}

} // namespace workqueue
