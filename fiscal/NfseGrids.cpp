/*
 * Lays out and fills GRIDFATURAMENTO, the fiscal billings behind one invoice billing. The column
 * table drives both the grid's headings and the SELECT list, so a column's source may use only the
 * table aliases joined in CARREGAR_GRIDFAT. A load lays the empty grid out first, then runs the
 * query with the billing key bound, and ends with either a message or the count label. The grid
 * and the label are looked up on the host form by name, so the code holds no state besides the
 * column table, which is built once.
 */
#include "fiscal/NfseGrids.h"
#include "forms/Frame.h"
#include "forms/GridFill.h"
#include "fiscal/NfeGridKit.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Ui.h"

namespace fiscalbilling {

namespace {

using gridtable::Fmt;
constexpr int L = ui::FlexGrid::LeftCenter;
constexpr int C = ui::FlexGrid::CenterCenter;
const QString kGrid = QStringLiteral("GRIDFATURAMENTO"), kCount = QStringLiteral("LBLITENSELECIONADOS_fat");

// Titles are read as UTF-8 because they carry accents ("RAZÃO SOCIAL"); sources are SQL text read
// as Latin-1, so keep them plain ASCII.
gridtable::Column col(const char* title, int width, int align, const char* source, Fmt fmt = Fmt::Text) {
    return {QString::fromUtf8(title), width, align, QString::fromLatin1(source), fmt};
}

// Null when the host has no member of this name or it is not a label, so callers test the result
// before using it.
ui::Label* countLabel(ui::Form* host) { return qobject_cast<ui::Label*>(host->member(kCount)); }

} // namespace

const gridtable::Columns& columns() {
    // Built on the first call and shared afterwards. The steps below the list reach into it by
    // position (3 the customer, 4 the NF-e number, 19 the NFS number), so inserting or moving a
    // column means correcting those indexes too.
    static const gridtable::Columns c = [] {
        gridtable::Columns k{
            col("ITEM", 1000, C, "ROW_NUMBER() OVER (ORDER BY A.ID, F1.ID, F3.ID, D1.ID) AS ITEM"), col("NR FAT", 1000, C, "B.NR_FAT"), col("DT FAT", 1500, C, "B.DT_EM AS DT_FAT", Fmt::Date),
            col("RAZÃO SOCIAL", 5000, L, ""), col("NR NFE", 1200, C, "B.NR_NFE"), col("DT NFE", 1250, C, "B.DT_NFE", Fmt::Date),
            col("CCSP", 700, C, "B.CCSP"), col("ORDEM COMPRA", 1800, C, "M.OCC"), col("DT ENTRADA", 1250, C, "F.DT_EM AS DT_ENTRADA", Fmt::Date),
            col("Valor Serviço", 1500, L, "B.vTotServ", Fmt::Grouped2), col("Valor Venda", 1500, L, "B.vTotVda", Fmt::Grouped2),
            col("Valor Fat", 1500, L, "B.vTotFat", Fmt::Grouped2), col("Valor Frete", 1500, L, "B.vTotFrete", Fmt::Grouped2),
            col("Valor Seguro", 1500, L, "B.vTotSeguro", Fmt::Grouped2), col("Valor Outros", 1500, L, "B.vTotOutros", Fmt::Grouped2),
            col("Valor Desc", 1500, L, "B.vTotDesc", Fmt::Grouped2), col("Valor Receita", 1500, L, "B.vTotReceita", Fmt::Grouped2),
            col("RMX", 1200, C, "F1.RMX"), col("NR FISCAL", 1200, C, "B.NR_FISCAL"), col("NR NFS", 1200, C, "F3.NR_DF"),
            col("DT NFS", 1250, C, "F3.DT_EM AS DT_DF", Fmt::Date), col("TIPO CTRLS", 2000, C, "D3.TIPO_CTRLS"),
            col("NR_CTRLS", 1200, C, "D1.NR_CTRLS"), col("NR_ERM", 1000, C, "D2.NR_ERM"), col("DT_ERM", 1250, C, "D4.DT_FIN", Fmt::Date),
            col("QTDE", 1200, C, "B.QTD_ITEM", Fmt::Number), col("STATUS DO PROCESSO", 10000, L, "Z.STATUS"),
        };
        // The customer of the billed record, from the register of its kind.
        k[3].source = nfegrids::partyNameByKind(QStringLiteral("F.IDtRS"), QStringLiteral("F.CRS")) + QStringLiteral(" AS RAZAO_SOCIAL");
        // The cell is composed from the row's field NR_NFE, the name the source "B.NR_NFE" has in
        // the result; renaming it with an AS would break this lookup.
        k[4].compose = [](const gridtable::RowView& r) { return nfegrids::zeroPadded(r[QStringLiteral("NR_NFE")], 9); };
        k[19].compose = [](const gridtable::RowView& r) { return nfegrids::zeroPadded(r[QStringLiteral("NR_DF")], 9); };
        return k;
    }();
    return c;
}

void AJUSTAR_GRIDFAT(ui::Form* host) {
    hostProc(*host, QStringLiteral("AJUSTAR_GRIDFAT"), [&] {
        // The count of an earlier load must not stay beside an emptied grid, so the label is
        // hidden until a load finds rows.
        if (ui::Label* l = countLabel(host)) l->setVisible(false);
        gridtable::layout(gridtable::gridOf(host, kGrid), columns());
    });
}

gridtable::Load CARREGAR_GRIDFAT(ui::Form* host, std::optional<qint64> nFat) {
    // Declared outside the lambda, because a return inside it leaves only the lambda. Without a
    // key the caller gets this Load as it was default-made.
    gridtable::Load out;
    hostProc(*host, QStringLiteral("CARREGAR_GRIDFAT"), [&] {
        AJUSTAR_GRIDFAT(host);
        const auto k = nfegrids::key(nFat);
        if (!k) return;
        // Every partner row of a fiscal billing is a row of its own (two exit controls of its
        // record give two rows), numbered in the order of the relation and its partners.
        const QString sql =
            QStringLiteral("SELECT ") +
            gridtable::selectList(columns(), {}, {QStringLiteral("B.HR_EM"), QStringLiteral("D4.HR_FIN")}) +
            QStringLiteral(" FROM FATLOG_FATURAMENTO_RELFAT A"
                           " LEFT JOIN fatlog_fatfiscal B ON B.NR_FAT = A.NR_FAT"
                           " LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = B.NR_FISCAL"
                           " LEFT JOIN FISCAL_ARQLF_ARQSAIDA F1 ON F1.NR_FISCAL = B.NR_FISCAL"
                           " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = B.NR_FISCAL"
                           " LEFT JOIN FIN_OCC M ON M.NR_OCC = B.NR_OCC"
                           " LEFT JOIN vizor_ctrls_arqpedido D1 ON D1.NR_FISCAL = B.NR_FISCAL"
                           " LEFT JOIN vizor_ctrls D2 ON D2.NR_CTRLS = D1.NR_CTRLS"
                           " LEFT JOIN vizor_ctrls_idtipo D3 ON D3.IDtCTRLS = D2.IDtCTRLS"
                           " LEFT JOIN vizor_ctrls_protocolo D4 ON D4.NR_ERM = D2.NR_ERM"
                           " LEFT JOIN ztr_status Z ON Z.SPK = B.SPK"
                           " WHERE A.SIT_REG = 'E' AND A.nFat = ? ORDER BY ITEM");
        // The key fills the single "?" of the query. The partners are left joined, so a relation
        // row stays in the result even when it has no order, NF-e or exit control.
        out = nfegrids::run(gridtable::gridOf(host, kGrid), columns(), sql, {*k});
        if (out.count == 0) {
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("ATENÇÃO"));
            return;
        }
        if (ui::Label* l = countLabel(host)) {
            // Counts grid rows, not billings: one billing with two exit controls reads "Foram
            // selecionados >> 2 Items".
            l->setCaption(QStringLiteral("Foram selecionados >> ") + QString::number(out.count) + QStringLiteral(" Items"));
            l->setVisible(true);
        }
    });
    return out;
}

} // namespace fiscalbilling
