/*
 * Turns a set of ticked grouping boxes into a text key, a column table and a grid header row. Two
 * static tables drive it: one lists the boxes in key order, the other the columns a box adds in
 * display order. A caller builds the column table from the set, looks up positions in it by value,
 * and passes the same table on to have the header drawn. Both tables are built on first use and
 * then only read.
 */
#include "forms/GroupedLayout.h"
#include "platform/FlexGrid.h"

namespace grouping {

namespace {

struct Added {
    const char* header;
    int width;
    int align;
    Value value;
};

// Each box's columns, in the layout's order of boxes.
struct LayoutRow {
    // A box without a row here can still be ticked and appear in the key, but adds no column.
    Box box;
    QList<Added> columns;
};

// Row order decides column order and differs from key order: with Setor and Ccsp ticked the key is
// "+SETOR+CCSP", yet the columns run ITEM, QTDE, CCSP, SETOR.
const QList<LayoutRow>& layoutRows() {
    static const QList<LayoutRow> rows = {
        {Box::Data, {{"DATA", 1500, 4, Value::Date}}},
        {Box::Razao, {{"UF", 800, 4, Value::Uf}, {"RAZÃO SOCIAL", 3000, 4, Value::PartyName}}},
        {Box::Produto, {{"CODIGO", 1000, 1, Value::ProductCode}, {"DESCRICAO PRODUTO", 8000, 1, Value::ProductName},
                        {"PN CLIENTE", 1500, 1, Value::PartNumber}}},
        {Box::Eqp, {{"EQUIPAMENTO-COMODITY", 3000, 1, Value::Equipment}}},
        {Box::Nota, {{"NOTA ENTRADA", 2000, 4, Value::EntryDoc}}},
        {Box::Ccsp, {{"CCSP", 700, 4, Value::Account}}},
        {Box::Setor, {{"SETOR", 900, 4, Value::Sector}}},
        {Box::SitItem, {{"SITUAÇÃO DO ITEM", 1800, 4, Value::ItemSituation}}},
        {Box::Status, {{"STATUS DO PROCESSO", 10000, 1, Value::Status}}},
    };
    return rows;
}

} // namespace

// Entries must stand in the order of the Box enum, because info() uses the enum's number as the
// index into this list.
const QList<BoxInfo>& boxes() {
    static const QList<BoxInfo> all = {
        {Box::Data, QStringLiteral("CHKAGRP_DATA"), QStringLiteral("DATA"), QStringLiteral("+DATA")},
        {Box::Razao, QStringLiteral("CHKAGRP_RAZAO"), QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("+RAZAO")},
        {Box::Produto, QStringLiteral("CHKAGRP_PRODUTO"), QStringLiteral("PRODUTO"), QStringLiteral("+PRODUTO")},
        {Box::Eqp, QStringLiteral("CHKAGRP_PRODUTO_EQP"), QStringLiteral("EQUIPAMENTO-COMODITE"), QStringLiteral("+EQP")},
        {Box::Nota, QStringLiteral("CHKAGRP_NOTAENTRADA"), QStringLiteral("NOTA DE ENTRADA"), QStringLiteral("+NOTA")},
        {Box::Rmr, QStringLiteral("CHKAGRP_RMR"), QStringLiteral("PROTOCOLO - RMR"), QStringLiteral("+RMR")},
        {Box::Setor, QStringLiteral("CHKAGRP_SETOR"), QStringLiteral("SETOR DE SERVIÇO"), QStringLiteral("+SETOR")},
        {Box::SitItem, QStringLiteral("CHKAGRP_SITITEM"), QStringLiteral("SITUAÇÃO DO ITEM"), QStringLiteral("+SITITEM")},
        {Box::Ccsp, QStringLiteral("CHKAGRP_CCSP"), QStringLiteral("CCSP-CODIGO CONTA SERVIÇO"), QStringLiteral("+CCSP")},
        {Box::NfFat, QStringLiteral("CHKAGRP_NFFAT"), QStringLiteral("NOTA FISCAL DE FATURA"), QStringLiteral("+NFFAT")},
        {Box::Nfs, QStringLiteral("CHKAGRP_NFS"), QStringLiteral("NOTA FISCAL DE SAIDA"), QStringLiteral("+NFS")},
        {Box::Occ, QStringLiteral("CHKAGRP_OCC"), QStringLiteral("ORDEM DE COMPRA"), QStringLiteral("+OCC")},
        {Box::Status, QStringLiteral("CHKAGRP_STATUS"), QStringLiteral("STATUS DO PROCESSO VANTORIS"), QStringLiteral("+STATUS")},
    };
    return all;
}

const BoxInfo& info(Box b) { return boxes()[int(b)]; }

QString keyOf(Ticked t) {
    QString key;
    for (const BoxInfo& b : boxes())
        if (t.has(b.box)) key += b.token;
    return key;
}

// Parts are compared whole and case-sensitively, without the leading plus. Order and repeats don't
// matter: "+PRODUTO+DATA+DATA" gives the same set as "+DATA+PRODUTO".
Ticked tickedOf(const QString& key) {
    Ticked t;
    for (const QString& part : key.split(QLatin1Char('+'), Qt::SkipEmptyParts))
        for (const BoxInfo& b : boxes())
            if (b.token.mid(1) == part) t.add(b.box);
    return t;
}

gridtable::Columns columns(Ticked t, bool matrizFilial) {
    auto column = [](const QString& header, int width, int align, Value v) {
        gridtable::Column c{header, width, align};
        // The key identifies the column from here on, so a heading can change without affecting
        // position().
        c.key = int(v);
        return c;
    };
    gridtable::Columns out{column(QStringLiteral("ITEM"), 1500, 4, Value::Item), column(QStringLiteral("QTDE"), 1200, 4, Value::Qtde)};
    for (const LayoutRow& row : layoutRows()) {
        if (!t.has(row.box)) continue;
        for (const Added& a : row.columns) {
            QString header = QString::fromUtf8(a.header);
            // Only the heading changes; width, alignment and key stay those of PartyName, and the
            // UF column before it is untouched.
            if (a.value == Value::PartyName && matrizFilial) header = QStringLiteral("FILIAL");
            out << column(header, a.width, a.align, a.value);
        }
    }
    return out;
}

int position(const gridtable::Columns& layout, Value v) { return gridtable::position(layout, int(v)); }

void layGrid(const gridtable::Columns& layout, ui::FlexGrid& grid) {
    grid.Clear();
    // The columns must exist before the loop selects and fills them.
    grid.setCols(int(layout.size()));
    grid.setRows(1);
    grid.setRow(0);
    grid.setCol(0);
    for (int c = 0; c < layout.size(); ++c) {
        grid.setCol(c);
        grid.setTextMatrix(0, c, layout[c].title);
        grid.setColWidth(c, layout[c].width);
        grid.setColAlignment(c, layout[c].align);
    }
}

} // namespace grouping
