// The filtered list of the fiscal-document search: the grid's columns, the condition table,
// the one statement, and the row a click resolves.
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "common/step/Parse.h"
#include "common/Globals.h"
#include "common/ListParts.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/Ui.h"

namespace {

using gridtable::Column;
using gridtable::Fmt;

const QString kNotInRegister = QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO");

// The columns of every model; the NF-e model (55) adds the last three.
gridtable::Columns columnsFor(bool nfe) {
    gridtable::Columns c = {
        {QStringLiteral("NR FISCAL"), 1000, 4, QStringLiteral("A.NR_FISCAL"), Fmt::Text, {}, {}},
        {QStringLiteral("EMISSÃO"), 1300, 4, QStringLiteral("A.DT_EM AS DT_PRNF"), Fmt::Date, {}, {}},
        {QStringLiteral("TIPO RAZAO"), 1500, 4, QStringLiteral("TR.TIPO_RS"), Fmt::Text, {}, {}},
        {QStringLiteral("RAZAO SOCIAL"), 4500, 1,
         QStringLiteral("CASE A.IDtRS WHEN 1 THEN R1.RAZAO_SOCIAL WHEN 4 THEN R4.RAZAO_SOCIAL END AS RAZAO_SOCIAL"), Fmt::Text, kNotInRegister, {}},
        {QStringLiteral("NOTA FISCAL"), 1200, 4, QStringLiteral("K.NR_DF"), Fmt::Text, {},
         [](const gridtable::RowView& r) {
             const db::Field f = r[QStringLiteral("NR_DF")];
             return f.isNull() ? QString() : QStringLiteral("%1").arg(f.toLong(), 9, 10, QLatin1Char('0'));
         }},
        {QStringLiteral("DATA NF"), 1200, 4, QStringLiteral("K.DT_DF"), Fmt::Date, {}, {}},
        {QStringLiteral("NATUREZA DE OPERAÇÃO"), 5000, 1, QStringLiteral("A1.NATUREZA_OPERACAO"), Fmt::Text, {}, {}},
        {QStringLiteral("Vl.Total Produto"), 1500, 1, QStringLiteral("A.vTotProd"), Fmt::Grouped2, {}, {}},
        {QStringLiteral("Vl.Total NF"), 1500, 1, QStringLiteral("A.vTotNF"), Fmt::Grouped2, {}, {}},
        {QStringLiteral("PRENOTA FISCAL"), 5000, 1, QStringLiteral("A6.NOME_PRENOTA"), Fmt::Text, {}, {}},
        {QStringLiteral("OPERAÇÃO ESPECIFICA"), 5000, 1, QStringLiteral("A7.OPERACAO_ESPECIFICA"), Fmt::Text, {}, {}},
        {QStringLiteral("Destino Operação"), 2000, 1, nfe ? QStringLiteral("A4.DESTINO_OPERACAO") : QString(), Fmt::Text, {}, {}},
    };
    if (nfe)
        c += gridtable::Columns{
            {QStringLiteral("Situação DF"), 3500, 1, QStringLiteral("A2.SITUACAO"), Fmt::Text, {}, {}},
            {QStringLiteral("Finalidade DF"), 2000, 1, QStringLiteral("A5.NOME_FINNFe"), Fmt::Text, {}, {}},
            {QStringLiteral("TIPO EMISSAO DOCFISCAL"), 5000, 1, QStringLiteral("A3.TIPODE_EMISSAONFe"), Fmt::Text, {}, {}},
        };
    return c;
}

// The filter-tab conditions: a label's code narrows the list while the label holds one.
struct Condition {
    const char* label;
    const char* column;
    bool text;   // compared as text (the operation code); the others are numbers
};
const Condition kConditions[] = {
    {"LBLtpNF", "A.tpNF", false},       {"LBLIDsitDF", "A.IDsitdf", false}, {"LBLCNOP", "A.CNOP", false},
    {"LBLtpEmis", "A.tpEmis", false},   {"LBLidDest", "A.idDest", false},   {"LBLPRNF", "A.PRNF", false},
    {"LBLOFE", "A.OFE", true},          {"LBLSPK", "A.SPK", false},
};

// The date field's column of the fiscal book; the due and payment dates name none.
QString dateColumn(const QString& field) {
    if (field == QStringLiteral("Data Emissão")) return QStringLiteral("A.DT_EM");
    if (field == QLatin1String("Data NFE")) return QStringLiteral("A.DT_NFE");
    return QString();
}

QString orderBy(const QString& choice, bool hasNfe) {
    if (choice == QLatin1String("Nr Fiscal")) return QStringLiteral(" ORDER BY A.NR_FISCAL");
    // By the name as the grid shows it: a party no register names sorts under its own text.
    if (choice == QStringLiteral("Razão Social")) return QStringLiteral(" ORDER BY IFNULL(CASE A.IDtRS WHEN 1 THEN R1.RAZAO_SOCIAL WHEN 4 THEN R4.RAZAO_SOCIAL END, ?), A.NR_FISCAL");
    if (!hasNfe) return QString();
    if (choice == QLatin1String("Nr Nota Fiscal")) return QStringLiteral(" ORDER BY K.NR_DF, A.NR_FISCAL");
    if (choice == QLatin1String("Data Nota Fiscal")) return QStringLiteral(" ORDER BY K.DT_DF, A.NR_FISCAL");
    return QString();
}

} // namespace

viewer::ResultProfile FISCAL_FRMDETALHE_DOCFISCAL::resultProfile() const {
    viewer::ResultProfile p;
    p.columns = columnsFor(cap(QStringLiteral("LBLIDmDF")) == QLatin1String("55"));
    p.cols = 15;
    p.countPrefix = QStringLiteral("Foram Selecionados ");
    p.countSuffix = QStringLiteral(" Items");
    p.emptyText = QStringLiteral("Não ocorreu Seleção de Dados !");
    p.emptyTitle = QStringLiteral("ATENÇÃO");
    p.emptyIcon = ui::vbExclamation;
    return p;
}

namespace {

// The NF-e table joined by the issuer: the own one, the received one, or none.
QString nfeTable(const QString& issuer) {
    if (issuer == QLatin1String("0")) return QStringLiteral("fiscal_arqlf_nfe_proprio");
    if (issuer == QLatin1String("1")) return QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO");
    return QString();
}

// The index of each NF-e table that holds its rows in the order of a column, then the record.
QString orderIndex(const QString& table, const QString& column) {
    const bool own = table == QLatin1String("fiscal_arqlf_nfe_proprio");
    if (column == QLatin1String("NR_DF")) return own ? QStringLiteral("ix_nfe_proprio_nr_df_fiscal") : QStringLiteral("ix_nfe_terceiro_nr_df_fiscal");
    return own ? QStringLiteral("ix_nfe_proprio_dt_df_fiscal") : QStringLiteral("ix_nfe_terceiro_dt_df_fiscal");
}

// A filtered list of more records than a list is counted up to is read a screen at a time in
// the order of an index; one of this many or fewer is read whole, and its count is exact.
constexpr int kWholeList = parts::kCountedUpTo;

} // namespace

QString FISCAL_FRMDETALHE_DOCFISCAL::documentColumns(const QStringList& more) const {
    const QString issuer = cap(QStringLiteral("LBLIDF_EM"));
    QString list = gridtable::selectList(columnsFor(cap(QStringLiteral("LBLIDmDF")) == QLatin1String("55")), more);
    // An issuer of neither kind has no NF-e table: its number and date stay empty.
    if (nfeTable(issuer).isEmpty())
        list.replace(QStringLiteral("K.NR_DF"), QStringLiteral("NULL AS NR_DF")).replace(QStringLiteral("K.DT_DF"), QStringLiteral("NULL AS DT_DF"));
    return list;
}

// The code tables each row names, joined by their keys (one row each).
QString FISCAL_FRMDETALHE_DOCFISCAL::documentLookups() const {
    QString sql = QStringLiteral(" LEFT JOIN fiscalztr_natoperacao A1 ON A1.CNOP = A.CNOP LEFT JOIN fiscalztr_sitdf A2 ON A2.IDsitDF = A.IDsitdf");
    if (cap(QStringLiteral("LBLIDmDF")) == QLatin1String("55"))
        sql += QStringLiteral(" LEFT JOIN fiscalztr_nfe_tpemis A3 ON A3.tpEmis = A.tpEmis LEFT JOIN fiscalztr_nfe_iddest A4 ON A4.idDest = A.idDest"
                              " LEFT JOIN fiscalztr_nfe_finalidade A5 ON A5.finNFe = A.finNFe");
    return sql + QStringLiteral(" LEFT JOIN ZTR_PRENOTA A6 ON A6.PRNF = A.PRNF LEFT JOIN FISCALZTR_OFE A7 ON A7.OFE = A.OFE"
                                " LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS LEFT JOIN SIS_RS_CLIENTE R1 ON R1.CRS = A.CRS"
                                " LEFT JOIN SIS_RS_FORNECEDOR R4 ON R4.CRS = A.CRS");
}

// The filter tab's conditions on the fiscal book (after "WHERE A.SIT_REG = 'E'").
SqlText FISCAL_FRMDETALHE_DOCFISCAL::filterConditions() const {
    SqlText sql;
    auto numberOf = [](const QString& t) { return QVariant(parse::whole(t).value_or(0)); };
    for (const Condition& c : kConditions) {
        const QString v = cap(QString::fromLatin1(c.label));
        if (v.isEmpty()) continue;
        sql.add(QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(c.column)), {c.text ? QVariant(v) : numberOf(v)});
    }
    const QString column = dateColumn(period->CMBFILTRO->Text());
    if (!column.isEmpty()) period->MONTAR_FILTRO_PERIODO(sql, column);
    if (!party->CMBRAZAOSOCIAL->Text().isEmpty()) {
        const QString kind = cap(QStringLiteral("LBLIDtRS")), crs = cap(QStringLiteral("LBLCRS")), cmz = cap(QStringLiteral("LBLCMZ"));
        const bool group = cap(QStringLiteral("LBLTIPOCST_RS")) == QLatin1String("MATRIZ + FILIAL");
        if (!kind.isEmpty()) sql.add(QStringLiteral(" AND A.IDtRS = ?"), {numberOf(kind)});
        if (!group && !crs.isEmpty()) sql.add(QStringLiteral(" AND A.CRS = ?"), {numberOf(crs)});
        if (group && !cmz.isEmpty()) sql.add(QStringLiteral(" AND A.CMZ = ?"), {numberOf(cmz)});
    }
    return sql;
}

// The one statement of the whole list. The candidates of a number are every active document
// of the model and direction carrying it; the filtered search is narrowed by the filter tab alone.
SqlText FISCAL_FRMDETALHE_DOCFISCAL::documentQuery(bool candidates) const {
    const QString issuer = cap(QStringLiteral("LBLIDF_EM")), table = nfeTable(issuer);
    const bool hasNfe = !table.isEmpty();
    SqlText sql;
    sql << QStringLiteral("SELECT ") << documentColumns() << QStringLiteral(" FROM FISCAL_ARQLF A");
    if (hasNfe) sql << QStringLiteral(" LEFT JOIN %1 K ON K.NR_FISCAL = A.NR_FISCAL").arg(table);
    sql << documentLookups() << QStringLiteral(" WHERE A.SIT_REG = 'E'");
    auto numberOf = [](const QString& t) { return QVariant(parse::whole(t).value_or(0)); };
    if (candidates) {
        const QString d = cap(QStringLiteral("LBLtpNF"));
        if (!d.isEmpty()) sql.add(QStringLiteral(" AND A.tpNF = ?"), {numberOf(d)});
        if (hasNfe)
            sql.add(QStringLiteral(" AND A.IDmDF = ? AND K.NR_DF = ? AND K.SIT_REG <> 'X'"),
                    {numberOf(cap(QStringLiteral("LBLIDmDF"))), numberOf(cap(QStringLiteral("LBLNR_DF")))});
        else sql << QStringLiteral(" AND 1 = 0");
        sql << QStringLiteral(" ORDER BY A.NR_FISCAL");
        return sql;
    }
    const SqlText conditions = filterConditions();
    sql.add(conditions.text, conditions.params);
    const QString order = orderBy(CMBORDENAR->Text(), hasNfe);
    sql.add(order, order.contains(QLatin1Char('?')) ? QVariantList{kNotInRegister} : QVariantList{});
    return sql;
}

// The filtered list as ranges of an index in the list's order: by record number, or, for the
// order of an NF-e column, the records without a value in it first (as the order puts nulls),
// by record, then the NF-e rows in the order of the column's index. Empty for an order no
// index holds (by name).
QList<keyset::Range> FISCAL_FRMDETALHE_DOCFISCAL::documentRanges() const {
    const QString issuer = cap(QStringLiteral("LBLIDF_EM")), table = nfeTable(issuer), choice = CMBORDENAR->Text();
    const bool hasNfe = !table.isEmpty();
    const SqlText conditions = filterConditions();
    const QString columns = documentColumns(), lookups = documentLookups();
    QString column;
    if (hasNfe && choice == QLatin1String("Nr Nota Fiscal")) column = QStringLiteral("NR_DF");
    else if (hasNfe && choice == QLatin1String("Data Nota Fiscal")) column = QStringLiteral("DT_DF");
    else if (choice == QStringLiteral("Razão Social")) return {};
    // The records in number order, `only` narrowing them, each with all its NF-e rows (those
    // `join` admits): a part holds whole records.
    const auto byRecord = [=](const QString& only, const QString& join) {
        keyset::Range r;
        r.keys = {{QStringLiteral("A.NR_FISCAL"), QStringLiteral("NR_FISCAL")}};
        r.statement = [=](const SqlText& after, int rows) {
            SqlText sql;
            sql << QStringLiteral("SELECT ") << columns
                << QStringLiteral(" FROM (SELECT A.NR_FISCAL FROM FISCAL_ARQLF A FORCE INDEX (PRIMARY) WHERE A.SIT_REG = 'E'");
            sql.add(conditions.text, conditions.params);
            sql << only;
            if (!after.isEmpty()) sql.add(QStringLiteral(" AND ") + after.text, after.params);
            sql.add(QStringLiteral(" ORDER BY A.NR_FISCAL LIMIT ?) P JOIN FISCAL_ARQLF A ON A.NR_FISCAL = P.NR_FISCAL"), {rows});
            if (hasNfe) sql << QStringLiteral(" LEFT JOIN %1 K ON K.NR_FISCAL = A.NR_FISCAL").arg(table) << join;
            sql << lookups << (hasNfe ? QStringLiteral(" ORDER BY A.NR_FISCAL, K.ID") : QStringLiteral(" ORDER BY A.NR_FISCAL"));
            return sql;
        };
        return r;
    };
    if (column.isEmpty()) return {byRecord(QString(), QString())};
    // The records with no NF-e row, or with one whose column is null, with those rows: asked of
    // each record in turn (by its key), as the records are read in order.
    const QList<keyset::Range> ranges = {
        byRecord(QStringLiteral(" AND COALESCE((SELECT MIN(X.%2 IS NOT NULL) FROM %1 X WHERE X.NR_FISCAL = A.NR_FISCAL), 0) = 0").arg(table, column),
                 QStringLiteral(" AND K.%1 IS NULL").arg(column)),
    };
    keyset::Range rows;
    rows.keys = {{QStringLiteral("K.") + column, column}, {QStringLiteral("K.NR_FISCAL"), QStringLiteral("NR_FISCAL")},
                 {QStringLiteral("K.ID"), QStringLiteral("K_ID")}};
    const QString withKey = documentColumns({QStringLiteral("K.ID AS K_ID")});
    const QString index = orderIndex(table, column);
    rows.statement = [=](const SqlText& after, int n) {
        SqlText sql;
        sql << QStringLiteral("SELECT ") << withKey
            << QStringLiteral(" FROM %1 K FORCE INDEX (%2) STRAIGHT_JOIN FISCAL_ARQLF A ON A.NR_FISCAL = K.NR_FISCAL").arg(table, index) << lookups
            << QStringLiteral(" WHERE K.%1 IS NOT NULL AND A.SIT_REG = 'E'").arg(column);
        sql.add(conditions.text, conditions.params);
        if (!after.isEmpty()) sql.add(QStringLiteral(" AND ") + after.text, after.params);
        sql.add(QStringLiteral(" ORDER BY K.%1, K.NR_FISCAL, K.ID LIMIT ?").arg(column), {n});
        return sql;
    };
    return ranges + QList<keyset::Range>{rows};
}

void FISCAL_FRMDETALHE_DOCFISCAL::AJUSTAR_GRIDDF_DETALHE() {
    proc(QStringLiteral("AJUSTAR_GRIDDF_DETALHE"), [this] { results->layout(resultProfile()); });
}

// The records the filters admit, counted as far as a whole list goes.
int FISCAL_FRMDETALHE_DOCFISCAL::recordsUpTo(int most) const {
    SqlText sql;
    sql << QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM FISCAL_ARQLF A WHERE A.SIT_REG = 'E'");
    const SqlText conditions = filterConditions();
    sql.add(conditions.text, conditions.params);
    sql.add(QStringLiteral(" LIMIT ?) X"), {most + 1});
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    return db::scalar(sql.text, sql.params).toInt();
}

void FISCAL_FRMDETALHE_DOCFISCAL::loadList(bool candidates) {
    AJUSTAR_GRIDDF_DETALHE();
    // A long filtered list comes a screen at a time, from an index in its order; its count is
    // then told as "more than" until its end is read.
    QList<keyset::Range> ranges;
    if (!candidates && recordsUpTo(kWholeList) > kWholeList) ranges = documentRanges();
    viewer::ResultPages pages;
    if (!ranges.isEmpty()) {
        pages.pages = std::make_shared<keyset::Pages>(QStringLiteral("VANTORIS"), ranges);
        pages.moreThan = kWholeList;
        pages.trap = [this](const std::function<void()>& part) { proc(QStringLiteral("CARREGAR_GRIDDF_DETALHE"), part); };
    }
    const int found = ranges.isEmpty() ? results->load(resultProfile(), documentQuery(candidates)) : results->load(resultProfile(), pages);
    if (found == 0) {
        TABGERAL->setTabVisible_(2, false);
    } else {
        GRIDDADOS->setEnabled(true);
        TABGERAL->setTabVisible_(2, true);
        FRARESULTADO->setVisible(true);
        TABGERAL->setTab(2);
    }
    LBLAJUDA->setCaption(QStringLiteral("De Um Click No Item da GRID Que Deseja Que DETALHAR "));
}

void FISCAL_FRMDETALHE_DOCFISCAL::CARREGAR_GRIDDF_DETALHE() {
    proc(QStringLiteral("CARREGAR_GRIDDF_DETALHE"), [this] { loadList(false); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        const auto row = results->chosen();
        if (!row) return;
        // A row is resolved by its record number, whichever kinds the model offers.
        if (CMBTIPODOC->findText(QStringLiteral("NR FISCAL")) < 0) CMBTIPODOC->AddItem(QStringLiteral("NR FISCAL"));
        CMBTIPODOC->setText_(QStringLiteral("NR FISCAL"));
        TXTNUMERO->setText_(row->text(QStringLiteral("NR_FISCAL")));
        setState(QStringLiteral("SEL"));
        if (check().admitted()) INICIAR_TELA();
    });
}
