// The fiscal management console's operations that no action of its own reaches: the option
// list's handler, the value grid, the general consult over the whole ledger and the three
// ledger queries. Each reads the console's controls and the choices its caller set, runs one
// statement and writes the console's grid.
#include "reports/VIZOR_FRMGERENCIAFISCAL.h"
#include "common/step/Parse.h"
#include "forms/GridFill.h"
#include "common/PeriodFilter.h"
#include "common/ServiceOrderKey.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QMap>
#include <optional>

namespace {

// The text an untouched date box holds. The query by key compares against it to tell "no date
// typed" from a typed one, so it must stay identical to the box's input mask.
const QString kEmptyDate = QStringLiteral("__/__/____");
using Cells = QMap<int, QString>;   // the cells a record writes; the others keep what they hold
using gridtable::Fmt;

// Titles go through fromUtf8 because some headings hold accented letters; the sources are plain
// SQL names. A column left without a source still takes its place in the grid, which keeps the
// positions of the columns after it.
gridtable::Column col(const char* title, int width, int align, const char* source = "", Fmt fmt = Fmt::Text) {
    gridtable::Column c;
    c.title = QString::fromUtf8(title);
    c.width = width;
    c.align = align;
    c.source = QString::fromLatin1(source);
    c.fmt = fmt;
    return c;
}

// A typed number or date that is none matches nothing.
void addNumber(SqlText& sql, const QString& condition, const QString& value) {
    // Both branches open with AND, so the statement must already hold a WHERE when this is called.
    // The false condition makes a mistyped number give an empty result; dropping the filter
    // instead would list rows the user did not ask for.
    if (const auto n = parse::whole(value)) sql.add(QStringLiteral(" AND ") + condition, {*n});
    else sql << QStringLiteral(" AND 1 = 0");
}
// The column name is placed into the statement as text and must therefore come from the code, not
// from a control; only the dates are bound.
void addDay(SqlText& sql, const QString& column, const QString& value) {
    const QDate d = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
    // The range is half-open so that a row with a time of day still matches: 05/03/2024 becomes at
    // or after 5 March and before 6 March. The single arg call fills both %1 marks.
    if (!d.isValid()) sql << QStringLiteral(" AND 1 = 0");
    else sql.add(QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(column), {d, d.addDays(1)});
}

QString text(const db::Recordset& rs, const char* name) { return gridtable::cellText(rs[QString::fromLatin1(name)], Fmt::Text); }
QString day(const db::Recordset& rs, const char* name) { return gridtable::cellText(rs[QString::fromLatin1(name)], Fmt::Date); }
// On a field of a left-joined table a null key means that no matching row was found, which is how
// the loaders detect a missing product, order or technician.
bool isNull(const db::Recordset& rs, const char* name) { return rs[QString::fromLatin1(name)].isNull(); }

// Writes the records' cells as the console's loaders do: at least two rows, from the current
// row on (row 1 at the least), one more row per record, then the trailing empty row removed.
void writeRows(ui::FlexGrid* grid, const QList<Cells>& rows) {
    // The row count is kept because the final trim is worked out from it after the grid has grown.
    // With 2 rows, current row 1 and 3 records, the grid grows to 5 rows, records fill rows 1 to
    // 3, the trim leaves 4 rows and row 3 becomes current. A further load of 2 records without a
    // new layout then starts at row 3 and ends with 5 rows. Callers pass at least one record.
    const int rowsBefore = std::max(grid->Rows(), 2);
    const int first = std::max(grid->Row(), 1);
    const int n = int(rows.size());
    grid->setRows(std::max(rowsBefore + n, first + n + 1));
    // Cells past the grid's last column are dropped silently, so the grid needs its full column
    // count before the rows are written.
    for (int i = 0; i < n; ++i)
        for (auto it = rows[i].begin(); it != rows[i].end(); ++it)
            if (it.key() < grid->Cols()) grid->setTextMatrix(first + i, it.key(), it.value());
    grid->setRows(std::max(rowsBefore + n - 1, first + n));
    grid->setRow(first + n - 1);
}

// The unit's keys in the order of the lookup-key kind; the product's cells only when it is
// found (a key kind of none of the three writes no key cell).
void keyCells(Cells& c, const db::Recordset& rs, const QString& kind, const char* productKey) {
    // The product is judged by its own joined key, not by the code in the ledger row, which may be
    // filled even when no product carries it.
    const bool found = !isNull(rs, "P_CPROD");
    if (kind == QLatin1String("OS")) {
        // Every known kind places its keys within cells 0 to 5 and differs only in their order,
        // which lets the callers write their own cells from 6 on whatever the kind.
        c[0] = text(rs, "NR_OS");
        if (found) {
            c[1] = text(rs, "C_PROD");
            c[2] = text(rs, "P_NOME");
            c[3] = text(rs, "P_PARTNUMBER");
        }
        c[4] = text(rs, "SERIE_PECA");
        c[5] = text(rs, "CTRL_INTERNO");
    } else if (kind == QLatin1String("CTRLI")) {
        c[0] = text(rs, "CTRL_INTERNO");
        if (found) {
            c[1] = text(rs, "P_PARTNUMBER");
            c[2] = text(rs, "P_NOME");
            // Only this kind uses the caller's field name. The detailed ledger passes CODIGO, the
            // field it joins the product on for this kind, while the query by key passes C_PROD;
            // the field must be in the caller's SELECT.
            c[3] = text(rs, productKey);
        }
        c[4] = text(rs, "SERIE_PECA");
        c[5] = text(rs, "NR_OS");
    } else if (kind == QLatin1String("SERIE")) {
        c[0] = text(rs, "SERIE_PECA");
        c[1] = text(rs, "CTRL_INTERNO");
        if (found) {
            c[2] = text(rs, "P_PARTNUMBER");
            c[3] = text(rs, "P_NOME");
            c[4] = text(rs, "C_PROD");
        }
        c[5] = text(rs, "NR_OS");
    }
}

// The general consult's 67 columns.
gridtable::Columns generalColumns() {
    constexpr int L = 1, C = 4;
    // Positions count here: the two compose functions below are attached by index, 4 for RAZAO
    // SOCIAL and 60 for STATUS DEV.PLANILHA. Inserting or removing a column ahead of them means
    // moving those indexes too. The same table serves the layout, the SELECT list and the fill, so
    // headings and cells cannot drift apart.
    gridtable::Columns t = {
        col("RMR", 1000, C, "A.RMR"), col("DATA EMISSAO", 1400, C, "A.DT_RCTO", Fmt::Date), col("ITEM", 500, C, "A.ITEM"),
        col("OS", 900, C, "A.NR_OS"), col("RAZAO SOCIAL", 4500, L, "C.RAZAO_SOCIAL AS C_RAZAO"), col("TIPO RAZAO", 2000, L, "C.TIPO_RS AS C_TIPO_RS"),
        col("ESPECIE", 2000, L, "C.ESPECIE_RS AS C_ESPECIE_RS"), col("COD.RAZÃO", 1200, C, "C.CRS AS C_CRS"),
        col("COD.MATRIZ", 1200, C, "C.CMZ AS C_CMZ"), col("NOTA ENTRADA", 1400, L, "A.NR_NFE"), col("DATA NFE", 1400, C, "A.DT_NFE", Fmt::Date),
        col("VL.UNITARIO NFE", 1500, C, "A.vNFE", Fmt::Grouped2), col("VL.TOTAL NFE", 1500, C, "A.vNFE", Fmt::Grouped2),
        col("CODIGO", 1000, C, "A.CODIGO"), col("DESCRICAO PRODUTO", 5000, L, "A.NOME_PRODUTO"), col("PARTNUMBER", 1500, C, "A.PARTNUMBER"),
        col("CTRL INTERNO", 1500, C, "A.CTRL_INTERNO"), col("SERIE", 1500, C, "A.SERIE_PECA"), col("OSUTIL", 900, C, "A.OS_UTIL"),
        col("SERIE UTIL", 1500, C, "A.SERIE_UTIL"), col("CTRLI UTIL", 1500, C, "A.CTRLI_UTIL"), col("BACKUP UTIL", 1500, C),
        col("OSAS", 900, C, "A.OS_AS"), col("SERIE ASSOCIADA", 1600, C, "A.SERIE_AS"), col("CTRLI ASSOCIADO", 1600, C, "A.CTRLI_AS"),
        col("CTRLI RETORNO", 1500, C), col("NR BACKUP", 1100, C), col("CST", 700, C), col("uCOM", 1300, C),
        col("PRAZO", 900, C, "A.PRAZO"), col("NR FISCAL", 1200, C, "A.NR_FISCAL"), col("SIT FISCAL", 900, C, "A.SIT_FISCAL"),
        col("NFA1", 1200, C, "A.NR_NFS"), col("NFe", 1200, C, "A.DT_NFS", Fmt::Date), col("DATA N.FISCAL", 1400, C, "A.DT_NFS", Fmt::Date),
        col("NR FAT", 1100, C, "A.NR_FAT"), col("DATA FAT", 1200, C, "A.DT_FAT", Fmt::Date), col("SIT FAT", 900, C, "A.SIT_FAT"),
        col("NF FATURA", 1400, C, "A.NR_NFFATURA"), col("DATA.NF.FATURA", 1500, C, "A.DT_NFFATURA", Fmt::Date),
        col("ORDEM COMPRA", 1500, C, "A.OC"), col("RESERVA", 1200, C, "A.RE"), col("TIPO RESERVA", 1500, C, "A.RMD"),
        col("DEVOLUCAO MATERIAL", 2000, C, "A.DEVM"), col("SIT RESERVA", 1500, C, "A.SIT_RSVA"), col("NRL", 900, C, "A.NRL"),
        col("ITEM NF", 900, C, "A.ITEM_NF"), col("SIT TITULO", 1200, C, "A.SIT_TITULO"), col("SIT ITEM", 1200, C, "A.SIT_ITEM"),
        col("SIT ENTRADA", 1200, C, "A.SIT_ENTRADA"), col("SIT PRE NOTA", 1500, C, "A.SIT_PRE"), col("DM", 2000, C, "A.DM"),
        col("REGISTRO", 1500, C, "A.REGISTRO"), col("DIR", 1500, C, "A.DIR"), col("DAR", 2000, C, "A.DAR"), col("DER", 2000, C, "A.DER"),
        col("SETOR", 900, C, "A.SETOR"), col("SITUAÇÃO FISCAL", 900, C, "A.SIT_FISCAL"), col("PROCESSO", 1500, C),
        col("SPGIBM", 900, C, "A.SPGIBM"), col("STATUS DEV.PLANILHA", 2500, C, "A.PGIBM"), col("RMA", 2500, C, "A.OC"),
        col("VEM", 1500, C, "A.VEM_IBM"), col("COLETA", 1500, C, "A.NR_CM"), col("DT COLETA", 1800, C, "A.DT_CM", Fmt::Date),
        col("NR RETIRA", 1800, C, "A.NR_ERM"), col("DT RETIRA", 1800, C, "A.DT_ERM", Fmt::Date),
    };
    // A branch shows under its branch name.
    t[4].compose = [](const gridtable::RowView& r) {
        // C_CADASTRO and C_FILIAL belong to no column, so the consult adds them to its SELECT list
        // by hand; without them this function would have nothing to read. Any registration kind
        // other than FILIAL, a missing client included, falls to the company name.
        const QString cadastro = r[QStringLiteral("C_CADASTRO")].toString();
        return r[cadastro == QLatin1String("FILIAL") ? QStringLiteral("C_FILIAL") : QStringLiteral("C_RAZAO")].toString();
    };
    t[60].compose = [](const gridtable::RowView& r) {
        // The stored code is shown as words: 2 gives "SEM DEFEITO - NDF". A null, tested before
        // the conversion so that it is not read as a number, and a code outside 1 to 3 both leave
        // the cell empty.
        const db::Field f = r[QStringLiteral("PGIBM")];
        if (f.isNull()) return QString();
        switch (f.toLong()) {
        case 1: return QStringLiteral("GARANTIA");
        case 2: return QStringLiteral("SEM DEFEITO - NDF");
        case 3: return QStringLiteral("FORA DE GARANTIA");
        default: return QString();
        }
    };
    return t;
}

// Used twice by the general consult, as the limit of the fill and, plus one, as the LIMIT of the
// statement. Both must come from the same value, or the extra row would no longer tell that the
// result was cut.
constexpr int kGeneralCap = 4000;

} // namespace

// Shows the message only; each caller decides which controls to hide afterwards.
void VIZOR_FRMGERENCIAFISCAL::nothingSelected() {
    ui::MsgBox(QStringLiteral("Não ocorreu Seleção de Dados !"), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
}

namespace {
// The end of a ledger query that counts what it shows: the rows written, the count added to
// and shown, print and export offered; none found is said, and the count and export go.
void loaded(VIZOR_FRMGERENCIAFISCAL& f, const QList<Cells>& rows) {
    // An empty result leaves the grid and TOTAL_ITENS as they were. The check must also come
    // before writeRows, which counts on at least one record.
    if (rows.isEmpty()) {
        f.nothingSelected();
        f.LBLITG->setVisible(false);
        f.BTEXCEL->setVisible(false);
        return;
    }
    writeRows(f.GRIDDADOS, rows);
    // The count is added to, not set, so the caller has to bring TOTAL_ITENS to zero first when
    // the caption is to show its own rows alone. The query by key does so itself, and the
    // entry-invoice query through its layout method.
    f.TOTAL_ITENS += int(rows.size());
    f.GRIDDADOS->setEnabled(true);
    f.BTIMPRESSAO->setVisible(true);
    f.BTEXCEL->setVisible(true);
    f.LBLITG->setCaption(QString::number(f.TOTAL_ITENS));
    f.LBLITG->setVisible(true);
}
} // namespace

// ------------------------------------------------------------------ option list

void VIZOR_FRMGERENCIAFISCAL::CMBOPCAO_Click() {
    // The body is a lambda handed to proc, so a return inside it ends the lambda and not the
    // method itself. The other methods here are built the same way.
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        const QString option = CMBOPCAO->Text();
        if (option.isEmpty()) return;
        // The default place of the grid, which two of the options override below. Top plus height
        // stays at 8415 in each case (6240 + 2175, 6840 + 1575, 3840 + 4575), so the lower edge
        // holds still while the top makes room for the filters.
        GRIDDADOS->setTwips(120, 6240, 11400, 2175);
        fiscal->FRADOC->setVisible(true);
        period->FRADATAS->setVisible(true);
        LBLAJUDA->setVisible(false);
        // The queries filter by this number whenever it is not empty, so one typed for the
        // previous option must not carry over to the new one.
        fiscal->TXTDOCFISCAL->clear();
        FRAPESQUISA_FISCAL->setVisible(true);
        // Clearing first keeps the entries from piling up when an option is chosen again. The
        // preset goes in after the items, and for the period list before CMBFILTRO_Click is
        // called, so that handler runs with the new choice in place.
        auto fill = [](ui::ComboBox* list, const QStringList& items, const QString& preset) {
            list->Clear();
            for (const QString& t : items) list->AddItem(t);
            list->setText_(preset);
        };
        // The comparison is exact: "PENDENCIA FISCAL - TODAS" and "PENDENCIA FISCAL - REAL" do not
        // enter this branch, and keep the lists as they stand and the default grid place.
        if (option == QLatin1String("PENDENCIA FISCAL")) {
            fill(period->CMBFILTRO,
                 {QStringLiteral("CHEGADA"), QStringLiteral("DATA RECBTO"), QStringLiteral("DATA NF SAIDA"), QStringLiteral("DATA FATURA"),
                  QStringLiteral("DATA COLETA"), QStringLiteral("DATA ENTREGA"), QStringLiteral("DATA RETIRA")},
                 QStringLiteral("DATA RECBTO"));
            period->CMBFILTRO_Click();
            fill(CMBORDENAR, {QStringLiteral("ORDEM DE SERVIÇO"), QStringLiteral("PARTNUMBER"), QStringLiteral("RAZAO SOCIAL"), QStringLiteral("PRODUTO")},
                 QStringLiteral("PRODUTO"));
            GRIDDADOS->setTwips(120, 6840, 11400, 1575);
        } else if (option == QLatin1String("LIVRO FISCAL ENTRADA")) {
            GRIDDADOS->setTwips(120, 3840, 11400, 4575);
            fill(period->CMBFILTRO, {QStringLiteral("DATA EMISSAO")}, QStringLiteral("DATA EMISSAO"));
            period->CMBFILTRO_Click();
            // The loaders compare these texts literally to choose their ORDER BY, so renaming an
            // entry here without changing it there leaves the result unsorted.
            fill(CMBORDENAR, {QStringLiteral("PARTNUMBER"), QStringLiteral("PRODUTO")}, QStringLiteral("PRODUTO"));
        }
        // These controls are only shown here; choosing an option under another selection does not
        // hide them again.
        if (CMBSEL->Text() == QLatin1String("RELATORIOS")) {
            BTPESQUISAR->setVisible(true);
            FRAORDENAR->setVisible(true);
            if (option == QLatin1String("PENDENCIA FISCAL - TODAS") || option == QLatin1String("PENDENCIA FISCAL - REAL"))
                LBLAJUDA->setCaption(QStringLiteral("TODAS AS PENDENCIAS FISCAIS ,MENOS AS PENDENCIAS DE UNS PRONTAS SEM OC E UNS AGUARDANDO REPARO SEM OC "));
        }
    });
}

// ------------------------------------------------------------------ value grid

void VIZOR_FRMGERENCIAFISCAL::AJUSTAR_GRIDDADOS() {
    proc(QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
        // Starts a new result: the totals go back to zero and print stays hidden until a loader
        // has rows to offer.
        TOTAL_ITENS = 0;
        TOTAL_FATURA = Money();
        BTIMPRESSAO->setVisible(false);
        constexpr int L = 1, C = 4;
        const gridtable::Columns t = {
            col("OC-ORDEM COMPRA", 1700, L), col("CLIENTE", 4000, L),     col("CODIGO", 900, L),        col("PRODUTO", 5000, L),
            col("PARTNUMBER", 1200, C),      col("VALOR FATURA", 1500, L), col("VALOR MÃO OBRA", 1600, L), col("VALOR PECA", 1500, L),
            col("CTRL INTERNO", 1600, L),    col("NR DE SERIE", 1600, L), col("NOTA ENTRADA", 1800, C), col("OS", 1000, C),
            col("NR FAT", 1100, C),          col("NR FISCAL", 1100, C),   col("NR FATURA", 1100, C),    col("NOTA FISCAL", 1100, C),
        };
        // "DISPONIVEL" keeps the first eight columns, from the purchase order to VALOR PECA, and
        // drops the unit and document columns. The order of the table therefore decides what that
        // option shows, and a column added among the first eight shifts the cut.
        gridtable::layout(GRIDDADOS, CMBOPCAO->Text() == QLatin1String("DISPONIVEL") ? t.mid(0, 8) : t);
    });
}

// ------------------------------------------------------------------ general consult

void VIZOR_FRMGERENCIAFISCAL::AJUSTAR_GRIDRELFISCALRETORNO_GERAL() {
    proc(QStringLiteral("AJUSTAR_GRIDRELFISCALRETORNO_GERAL"), [this] {
        TOTAL_ITENS = 0;
        BTIMPRESSAO->setVisible(false);
        gridtable::layout(GRIDDADOS, generalColumns());
    });
}

void VIZOR_FRMGERENCIAFISCAL::CARREGAR_GRIDRELFISCALRETORNO_GERAL() {
    proc(QStringLiteral("CARREGAR_GRIDRELFISCALRETORNO_GERAL"), [this] {
        // The layout comes first since it also zeroes the count and hides print. An early return
        // further down then leaves print hidden.
        AJUSTAR_GRIDRELFISCALRETORNO_GERAL();
        const gridtable::Columns columns = generalColumns();
        SqlText sql;
        // The left join keeps ledger rows whose client is not registered; their client cells
        // simply have no value.
        sql << QStringLiteral("SELECT ") + gridtable::selectList(columns, {QStringLiteral("C.CADASTRO AS C_CADASTRO"), QStringLiteral("C.NOME_FILIAL AS C_FILIAL")})
            << QStringLiteral(" FROM FISCAL_LFRELRETORNO A LEFT JOIN CLIENTE C ON C.CRS = A.CRS");
        if (CMBSTATUS->Text() == QLatin1String("TODOS")) sql << QStringLiteral(" WHERE A.SIT_FAT <> 'T'");
        else sql.add(QStringLiteral(" WHERE A.SF <> ?"), {ledger.fiscalSituation});
        // The document kind chosen gives the column the number is matched against.
        if (const QString doc = fiscal->TXTDOCFISCAL->Text(); !doc.isEmpty()) {
            // The first chosen button decides the column and ends the search; a button that does
            // not exist is passed over. With none chosen, the typed number adds no condition.
            const std::pair<ui::OptionButton*, const char*> kinds[] = {{fiscal->OPTDF_ENTRADA, "A.NR_NFE = ?"}, {fiscal->OPTDF_SAIDA, "A.NR_NFS = ?"},
                                                                        {fiscal->OPTDF_COMPLEMENTO, "A.NR_NFFATURA = ?"},
                                                                        {fiscal->OPTDF_SERVICO, "A.NR_NFSERV = ?"}};
            for (const auto& [option, condition] : kinds)
                if (option && option->Value()) {
                    addNumber(sql, QString::fromLatin1(condition), doc);
                    break;
                }
        }
        if (!cap(QStringLiteral("LBLCRS")).isEmpty()) {
            // "MATRIZ + FILIAL" matches on the head-office code, which brings in every ledger row
            // that shares it; otherwise only the rows of the one client are matched.
            if (cap(QStringLiteral("LBLTIPOCST_RS")) == QLatin1String("MATRIZ + FILIAL")) addNumber(sql, QStringLiteral("A.CMZ = ?"), cap(QStringLiteral("LBLCMZ")));
            else addNumber(sql, QStringLiteral("A.CRS = ?"), cap(QStringLiteral("LBLCRS")));
        }
        if (const QString code = product->LBLCODIGO->Caption(); !code.isEmpty()) sql.add(QStringLiteral(" AND A.CODIGO = ?"), {code});
        if (!LBLcSetor->Caption().isEmpty()) addNumber(sql, QStringLiteral("A.SETOR = ?"), LBLcSetor->Caption());
        if (ledger.situation == QLatin1String("PENDENTE")) sql << QStringLiteral(" AND A.SIT_FAT = 'E'");
        else if (ledger.situation == QLatin1String("ENCERRADOS")) sql << QStringLiteral(" AND A.SIT_FAT = 'F'");
        // These values are bound as typed text and must match exactly. The purchase order differs
        // here from the query by key, where one that is no whole number yields no rows through
        // addNumber.
        const std::pair<QString, const char*> boxes[] = {{TXTPSGIBM->Text(), "A.SPGIBM = ?"}, {TXTVEM->Text(), "A.VEM_IBM = ?"},
                                                          {occ->TXTORDEMCOMPRA->Text(), "A.OC = ?"}, {TXTSI->Text(), "A.SI_IBM = ?"}};
        for (const auto& [value, condition] : boxes)
            if (!value.isEmpty()) sql.add(QStringLiteral(" AND ") + QString::fromLatin1(condition), {value});
        // The period counts only while its frame is on show. isVisibleTo tests that relative to
        // the console, so it also holds when the console itself is not on screen. This has to run
        // before ORDER BY and LIMIT are added, since conditions cannot follow them.
        if (period->FRADATAS->isVisibleTo(this)) period->MONTAR_FILTRO_PERIODO(sql);
        static const std::pair<const char*, const char*> orders[] = {
            {"NR OS", "A.NR_OS"}, {"DATA ENTRADA", "A.DT_EM"}, {"DATA AGENDADA", "A.DT_AGORCA"}, {"PRIORIDADE", "A.DT_AGPRONTA"},
            {"CTRL INTERNO", "A.CTRL_INTERNO"}, {"PARTNUMBER", "A.PARTNUMBER"}, {"PRODUTO", "A.CODIGO"}};
        // The column comes from the fixed list above, so the combo's own text never enters the
        // statement. A text that matches no entry adds no ORDER BY, and the database then decides
        // which rows fall within the cap.
        for (const auto& [text, column] : orders)
            if (CMBORDENAR->Text() == QLatin1String(text)) sql << QStringLiteral(" ORDER BY ") + QString::fromLatin1(column);
        // One row past the cap tells whether the ledger holds more than the grid shows.
        sql << QStringLiteral(" LIMIT %1").arg(kGeneralCap + 1);
        // Declared outside the block so that the result outlives the recordset and the connection
        // scope, which both end before a message box can hold the user up.
        gridtable::Load load;
        {
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            db::Recordset rs(sql.text, sql.params);
            load = gridtable::fill(GRIDDADOS, columns, rs, kGeneralCap);
        }
        TOTAL_ITENS = load.count;
        if (load.count == 0) {
            nothingSelected();
            LBLITG->setVisible(false);
            BTEXCEL->setVisible(false);
            return;
        }
        // Exactly 4000 matches pass as a full result; from 4001 on the user is told and the method
        // ends early. The rows already loaded stay in the grid, but print remains hidden from the
        // layout and the count caption is not renewed.
        if (load.more) {
            ui::MsgBox(QStringLiteral("FOI ATINGIDO O MAXIMO PERMITIDO PARA CONSULTA"), ui::vbOKOnly);
            return;
        }
        GRIDDADOS->setEnabled(true);
        BTIMPRESSAO->setVisible(true);
        BTEXCEL->setVisible(true);
        LBLITG->setCaption(QString::number(TOTAL_ITENS));
        LBLITG->setVisible(true);
    });
}

// ------------------------------------------------------------------ query by key

void VIZOR_FRMGERENCIAFISCAL::CARREGAR_GRIDRELFISCALRETORNO() {
    proc(QStringLiteral("CARREGAR_GRIDRELFISCALRETORNO"), [this] {
        const QString situation = ledger.situation;
        SqlText sql;
        sql << QStringLiteral(
            "SELECT A.NR_OS, A.CTRL_INTERNO, A.SERIE_PECA, A.C_PROD, A.SIT_REG, A.NR_NFS, A.DT_NFS, A.CTRLI_UTIL, A.SERIE_UTIL,"
            " A.SIT_ENTRADA, CAST(A.vUNITARIO AS CHAR) AS vUNITARIO, A.OS_UTIL, A.SIT_ITEM, A.NR_FAT, A.NR_FISCAL,"
            " P.C_PROD AS P_CPROD, P.NOME_PRODUTO AS P_NOME, P.PARTNUMBER AS P_PARTNUMBER"
            " FROM FISCAL_LFRELRETORNO A LEFT JOIN OS_PRODUTO P ON P.C_PROD = A.C_PROD");
        // This query expects the feminine words ENCERRADA and TODAS in ledger.situation. With any
        // other word it ends before the count or the grid is touched, and without a message.
        if (situation == QLatin1String("PENDENTE")) sql << QStringLiteral(" WHERE A.SIT_REG = 'E'");
        else if (situation == QLatin1String("ENCERRADA")) sql << QStringLiteral(" WHERE A.SIT_REG = 'F'");
        else if (situation == QLatin1String("TODAS")) sql << QStringLiteral(" WHERE A.SIT_REG <> 'T'");
        else return;   // no situation, no statement
        if (const QString v = occ->TXTORDEMCOMPRA->Text(); !v.isEmpty()) addNumber(sql, QStringLiteral("A.OC = ?"), v);
        if (const QString v = cap(QStringLiteral("LBLMDF")); !v.isEmpty()) sql.add(QStringLiteral(" AND A.mDF = ?"), {v});
        if (const QString v = fiscal->TXTDOCFISCAL->Text(); !v.isEmpty()) addNumber(sql, QStringLiteral("A.NR_DF = ?"), v);
        // An untouched box adds no condition, while a half-filled one such as 05/__/____ is no
        // valid date and makes the query match nothing.
        if (const QString v = fiscal->MSKDTDOCFISCAL->Text(); v != kEmptyDate) addDay(sql, QStringLiteral("A.DT_DF"), v);
        // The caller sets the number and exitNote together: the flag decides whether the number is
        // looked for among the exit notes or the entry notes.
        if (!ledger.noteNumber.isEmpty())
            addNumber(sql, ledger.exitNote ? QStringLiteral("A.NF_SAIDA = ?") : QStringLiteral("A.NFE = ?"), ledger.noteNumber);
        if (const QString v = TXTSI->Text(); !v.isEmpty()) sql.add(QStringLiteral(" AND A.SI_IBM = ?"), {v});
        if (const QString v = cap(QStringLiteral("LBLCRS")); !v.isEmpty()) addNumber(sql, QStringLiteral("A.CRS = ?"), v);
        if (!ledger.productCode.isEmpty()) sql.add(QStringLiteral(" AND A.C_PROD = ?"), {ledger.productCode});
        if (situation == QLatin1String("PENDENTE")) sql << QStringLiteral(" AND A.SIT_FAT = 'E'");
        else if (situation == QLatin1String("ENCERRADOS")) sql << QStringLiteral(" AND A.SIT_FAT = 'F'");
        // The count shown is this query's own, whatever an earlier loader left.
        TOTAL_ITENS = 0;
        // The records are gathered first because writeRows needs their number to size the grid,
        // and so that the grid is written after the connection scope has ended.
        QList<Cells> rows;
        {
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            db::Recordset rs(sql.text, sql.params);
            for (; !rs.EOF_(); rs.MoveNext()) {
                Cells c;
                // Fills cells 0 to 5 according to the key kind. Of the cells from 6 on, 11, 12, 14
                // and 18 are not written by this query and keep whatever the grid shows there.
                keyCells(c, rs, g::CHAVE_VGRID, "C_PROD");
                c[6] = rs[QStringLiteral("SIT_REG")].toString() == QLatin1String("E") ? QStringLiteral("PENDENTE") : QStringLiteral("ENCERRADA");
                c[7] = text(rs, "NR_NFS");
                c[8] = day(rs, "DT_NFS");
                c[9] = text(rs, "CTRLI_UTIL");
                c[10] = text(rs, "SERIE_UTIL");
                c[13] = text(rs, "SIT_ENTRADA");
                c[15] = text(rs, "vUNITARIO");
                c[16] = text(rs, "OS_UTIL");
                c[17] = text(rs, "SIT_ITEM");
                c[19] = text(rs, "NR_FAT");
                // Column 20 is the highest written, hence the 21 columns the grid is widened to
                // below. A cell added beyond it needs that number raised, or writeRows drops it.
                c[20] = text(rs, "NR_FISCAL");
                rows << c;
            }
        }
        // The grid keeps its layout; it gets the columns the rows need.
        if (!rows.isEmpty() && GRIDDADOS->Cols() < 21) GRIDDADOS->setCols(21);
        loaded(*this, rows);
    });
}

// ------------------------------------------------------------------ entry-invoice lines

void VIZOR_FRMGERENCIAFISCAL::AJUSTAR_GRIDRELLFENTRADA() {
    proc(QStringLiteral("AJUSTAR_GRIDRELLFENTRADA"), [this] {
        TOTAL_ITENS = 0;
        BTIMPRESSAO->setVisible(false);
        constexpr int L = 1, C = 4, D = gridtable::kAlignNotSet;
        // The kind swaps columns 1 and 3: "CTRLI" puts the part number first and the code last,
        // the others the reverse. The loader repeats this choice for its cells, so both must
        // change together.
        const bool ctrli = g::CHAVE_VGRID == QLatin1String("CTRLI");
        // A key kind of none of the three lays the grid out as "OS" and "SERIE" do.
        const gridtable::Columns t =
            ctrli ? gridtable::Columns{col("ITEM", 500, D), col("PARTNUMBER", 1500, C), col("DESCRICAO PRODUTO", 6000, L), col("CODIGO", 1000, C),
                                       col("QTDE", 900, C), col("VL.UNITARIO", 1500, C), col("VL.TOTAL", 1500, C)}
                  : gridtable::Columns{col("ITEM", 500, D), col("CODIGO", 1000, D), col("DESCRICAO PRODUTO", 5000, C), col("PARTNUMBER", 1500, C),
                                       col("QTDE", 900, C), col("VL.UNITARIO", 1500, C), col("VL.TOTAL", 1500, C)};
        gridtable::layout(GRIDDADOS, t);
    });
}

void VIZOR_FRMGERENCIAFISCAL::CARREGAR_GRIDRELLFENTRADA() {
    proc(QStringLiteral("CARREGAR_GRIDRELLFENTRADA"), [this] {
        AJUSTAR_GRIDRELLFENTRADA();
        // The kind picks the join as well as the cell order: "CTRLI" finds the product by the
        // line's CODIGO, the others by C_PROD.
        const bool ctrli = g::CHAVE_VGRID == QLatin1String("CTRLI");
        SqlText sql;
        sql << QStringLiteral(
                   "SELECT N.ITEM, N.C_PROD, N.CODIGO, N.QTDE, N.vUNITARIO, N.vTOTAL,"
                   " P.C_PROD AS P_CPROD, P.NOME_PRODUTO AS P_NOME, P.PARTNUMBER AS P_PARTNUMBER"
                   " FROM FISCAL_ARQLF_RELNOTA N LEFT JOIN OS_PRODUTO P ON P.C_PROD = ")
            << (ctrli ? QStringLiteral("N.CODIGO") : QStringLiteral("N.C_PROD")) << QStringLiteral(" WHERE 1 = 1");
        // This filter is applied unconditionally, unlike the optional ones elsewhere: a caption
        // that is no whole number gives no lines instead of the lines of all entries. The WHERE 1
        // = 1 above exists so that it can start with AND.
        addNumber(sql, QStringLiteral("N.RMR = ?"), LBLRMR->Caption());
        if (ledger.situation == QLatin1String("PENDENTE")) sql << QStringLiteral(" AND N.SIT_REG = 'E'");
        else if (ledger.situation == QLatin1String("ENCERRADOS")) sql << QStringLiteral(" AND N.SIT_REG = 'F'");
        if (CMBORDENAR->Text() == QLatin1String("PARTNUMBER")) sql << QStringLiteral(" ORDER BY N.PARTNUMBER");
        else if (CMBORDENAR->Text() == QLatin1String("PRODUTO")) sql << QStringLiteral(" ORDER BY N.CODIGO");
        QList<Cells> rows;
        {
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            db::Recordset rs(sql.text, sql.params);
            for (; !rs.EOF_(); rs.MoveNext()) {
                Cells c;
                c[0] = text(rs, "ITEM");
                // A line without a registered product leaves cells 1 to 3 unwritten, yet still
                // shows its item, quantity and values.
                if (!isNull(rs, "P_CPROD")) {
                    c[1] = ctrli ? text(rs, "P_PARTNUMBER") : text(rs, "C_PROD");
                    c[2] = text(rs, "P_NOME");
                    c[3] = ctrli ? text(rs, "CODIGO") : text(rs, "P_PARTNUMBER");
                }
                c[4] = gridtable::cellText(rs[QStringLiteral("QTDE")], Fmt::Number);
                c[5] = gridtable::cellText(rs[QStringLiteral("vUNITARIO")], Fmt::Grouped2);
                c[6] = gridtable::cellText(rs[QStringLiteral("vTOTAL")], Fmt::Grouped2);
                rows << c;
            }
        }
        loaded(*this, rows);
    });
}

// ------------------------------------------------------------------ detailed return ledger

void VIZOR_FRMGERENCIAFISCAL::CARREGAR_GRIDRELFISCALRET() {
    proc(QStringLiteral("CARREGAR_GRIDRELFISCALRET"), [this] {
        const QString kind = g::CHAVE_VGRID;
        // A technician code may be held by several employee rows; the subquery takes the one with
        // the lowest ID, as a plain join on the code would repeat the ledger row for each of them.
        SqlText sql;
        // The product, the order with its status text and the service file with its technician
        // come with each ledger row.
        sql << QStringLiteral(
                   "SELECT A.NR_OS, A.CTRL_INTERNO, A.SERIE_PECA, A.C_PROD, A.CODIGO, A.SIT_REG, A.NR_NFS, A.DT_NFS, A.CTRLI_UTIL,"
                   " A.SERIE_UTIL, A.SIT_ENTRADA, A.PRAZO, CAST(A.vNFE AS CHAR) AS vNFE, A.OS_UTIL, A.SIT_ITEM, A.SIT_PRE, A.NR_FAT,"
                   " A.NR_FISCAL, A.SIT_FISCAL, P.C_PROD AS P_CPROD, P.NOME_PRODUTO AS P_NOME, P.PARTNUMBER AS P_PARTNUMBER,"
                   " O.NR_OS AS O_NR_OS, O.SPK AS O_SPK, ZS.STATUS AS O_STATUS, V.NR_OS AS V_NR_OS, V.CODIGO_TECNICO,"
                   " FU.CF AS FU_CF, FU.NOME_FUNCIONARIO"
                   " FROM FISCAL_LFRELRETORNO A LEFT JOIN OS_PRODUTO P ON P.C_PROD = ")
            << (kind == QLatin1String("CTRLI") ? QStringLiteral("A.CODIGO") : QStringLiteral("A.C_PROD"))
            << QStringLiteral(
                   " LEFT JOIN OS O ON O.NR_OS = A.NR_OS LEFT JOIN ZTR_STATUS ZS ON ZS.SPK = O.SPK"
                   " LEFT JOIN OS_ARQUIVO_SERVICO V ON V.NR_OS = A.NR_OS"
                   " LEFT JOIN SIS_FUNCIONARIO FU ON FU.ID = (SELECT MIN(XF.ID) FROM SIS_FUNCIONARIO XF WHERE XF.CF = V.CODIGO_TECNICO)");
        if (ledger.situation == QLatin1String("PENDENTE")) sql << QStringLiteral(" WHERE A.SIT_REG = 'E'");
        else if (ledger.situation == QLatin1String("ENCERRADOS")) sql << QStringLiteral(" WHERE A.SIT_REG = 'F'");
        else if (ledger.situation == QLatin1String("TODOS")) sql << QStringLiteral(" WHERE A.SIT_REG <> 'T'");
        else return;   // no situation, no statement
        // The typed document number is not matched itself; it only switches on the filter by the
        // entry shown in LBLRMR.
        if (!fiscal->TXTDOCFISCAL->Text().isEmpty() && !LBLRMR->Caption().isEmpty()) addNumber(sql, QStringLiteral("A.RMR = ?"), LBLRMR->Caption());
        if (const QString v = cap(QStringLiteral("LBLCRS")); !v.isEmpty()) addNumber(sql, QStringLiteral("A.CRS = ?"), v);
        // The mode decides what cells 6 and up mean, so the grid must already be laid out for the
        // same mode: this method neither sets headings nor widens the grid. An unknown mode writes
        // the key cells alone.
        const QString mode = ledger.detail;
        QList<Cells> rows;
        {
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            db::Recordset rs(sql.text, sql.params);
            for (; !rs.EOF_(); rs.MoveNext()) {
                Cells c;
                keyCells(c, rs, kind, "CODIGO");
                if (mode == QLatin1String("DETALHADA")) {
                    c[6] = text(rs, "SIT_REG") == QLatin1String("E") ? QStringLiteral("PENDENTE") : QStringLiteral("ENCERRADA");
                    c[7] = text(rs, "NR_NFS");
                    c[8] = day(rs, "DT_NFS");
                    c[9] = text(rs, "CTRLI_UTIL");
                    c[10] = text(rs, "SERIE_UTIL");
                    c[13] = text(rs, "SIT_ENTRADA");
                    // A null deadline writes no cell, so the grid keeps its content there; the
                    // same goes for the two fields tested below.
                    if (!isNull(rs, "PRAZO")) c[14] = text(rs, "PRAZO");
                    c[15] = text(rs, "vNFE");
                    if (!isNull(rs, "OS_UTIL")) c[16] = text(rs, "OS_UTIL");
                    if (!isNull(rs, "SIT_ITEM")) c[17] = text(rs, "SIT_ITEM");
                } else if (mode == QStringLiteral("SERVIÇO")) {
                    // Status code and text are joined, so code 7 with the text ABERTA would show
                    // as "7 - ABERTA". A ledger row without an order writes nothing here.
                    if (!isNull(rs, "O_NR_OS")) c[6] = text(rs, "O_SPK") + QStringLiteral(" - ") + text(rs, "O_STATUS");
                    if (!isNull(rs, "V_NR_OS")) {
                        const db::Field tech = rs[QStringLiteral("CODIGO_TECNICO")];
                        // A service file with no technician, null or 0, writes an empty cell on
                        // purpose, which clears old content. A code that no employee carries shows
                        // as DESCADASTRADO, and only a file that does not exist leaves the cell
                        // alone.
                        if (tech.isNull() || tech.toLong() == 0) c[7] = QString();
                        else c[7] = isNull(rs, "FU_CF") ? QStringLiteral("DESCADASTRADO") : text(rs, "NOME_FUNCIONARIO");
                    }
                } else if (mode == QStringLiteral("DEVOLUÇÃO")) {
                    c[6] = text(rs, "SIT_PRE") == QLatin1String("E") ? QStringLiteral("PENDENTE") : QStringLiteral("ENCERRADA");
                    c[7] = text(rs, "NR_FAT");
                    c[8] = text(rs, "NR_FISCAL");
                    // Three codes have a text; any other leaves cell 9 unwritten.
                    const QString fiscalSituation = text(rs, "SIT_FISCAL");
                    if (fiscalSituation == QLatin1String("E")) c[9] = QStringLiteral("PENDENTE");
                    else if (fiscalSituation == QLatin1String("P")) c[9] = QStringLiteral("AG.EMISSÃO NF");
                    else if (fiscalSituation == QLatin1String("F")) c[9] = QStringLiteral("ENCERRADA");
                    c[10] = text(rs, "NR_NFS");
                    c[11] = day(rs, "DT_NFS");
                    c[12] = text(rs, "CTRLI_UTIL");
                    c[13] = text(rs, "OS_UTIL");
                    // The unit went back as the same material when the order used for the return
                    // is the row's own: order 1200 returned under 1200 is "MESMO", under 1305
                    // "OUTRO". A null OS_UTIL also counts as other material.
                    const bool same = !isNull(rs, "OS_UTIL") && text(rs, "OS_UTIL") == text(rs, "NR_OS");
                    c[14] = same ? QStringLiteral("DEVOLVIDO MESMO MATERIAL") : QStringLiteral("DEVOLVIDO OUTRO MATERIAL");
                }
                rows << c;
            }
        }
        // This ending is its own and does not go through loaded: the export button is left as it
        // is in both outcomes, and the count caption is not written.
        if (rows.isEmpty()) {
            nothingSelected();
            LBLITG->setVisible(false);
            return;
        }
        writeRows(GRIDDADOS, rows);
        // Nothing in this method resets the count, so the rows add to what an earlier load left: 5
        // before and 3 now make 8. A caller that wants a fresh count must reset it beforehand, as
        // the layout methods do.
        TOTAL_ITENS += int(rows.size());
        GRIDDADOS->setEnabled(true);
        BTIMPRESSAO->setVisible(true);
    });
}
