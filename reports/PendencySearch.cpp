/*
 * Turns a search filter into SQL over the ledger table FISCAL_LFRELRETORNO and the result sets
 * into rows of grid text. The searches over the ledger share one WHERE builder, addConditions,
 * whose uses value picks the filters that apply. The analytic search lists ledger rows, whole or a
 * screen at a time, and the grouped one totals them by the ticked boxes in one query. The staging
 * path takes two calls in order: GRAVAR_ZXTEMP_RELDEREC stores a workstation's groups, then
 * stagingRows reads them back. SQL text and bound values grow together, so markers and values must
 * keep the same order.
 */
#include "reports/PendencySearch.h"
#include "common/step/Parse.h"
#include "reports/StagingGrid.h"
#include "common/step/Step.h"
#include "common/PeriodFilter.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QDateTime>
#include <algorithm>

namespace pendency {

using grouping::Box;

namespace {

// An untouched date mask, which filled() treats like an empty date box.
const QString kEmptyDate = QStringLiteral("__/__/____");

// How bindCondition treats the typed text: Number is parsed to a whole number, Text is bound as
// typed, and Date becomes a range of one day.
enum class Kind { Number, Text, Date };
// Console: the fiscal management console's pendency search.
enum Uses { Analytic = 1, Grouped = 2, Both = 3, Staging = 4, All = 7, NotGrouped = 5, Console = 8 };

// The filters of the two searches: the control's value, the condition it adds and how its
// value is bound, in the order the conditions are added. A value left empty adds nothing.
struct Condition {
    // Besides giving access to the text, this pointer identifies the filter: filled() compares it
    // to find the boxes with a special empty value.
    QString Filter::*value;
    // A full comparison with one marker for Number and Text, but the bare column for Date, since
    // bindCondition writes the range around it.
    const char* condition;
    Kind kind;
    // A mask of Uses bits; the row applies when it shares a bit with the search being built.
    int uses;
};
// Conditions are joined by AND, so two filled boxes on the same column narrow each other:
// entryNumber 10 with docNumber 11 finds nothing. A condition may only name an alias that every
// search in its mask joins; P2, for instance, is joined by way of kProductJoins.
const Condition kConditions[] = {
    {&Filter::entryNumber, "A.NR_NFE = ?", Kind::Number, Both},
    {&Filter::entryDate, "A.DT_NFE", Kind::Date, Both},
    // Every search reads the document box against the entry number, with its date: the
    // printouts name both as their filter, so the rows listed obey both.
    {&Filter::receipt, "A.RMR = ?", Kind::Number, Console},
    {&Filter::docNumber, "A.NR_NFE = ?", Kind::Number, All | Console},
    {&Filter::docDate, "A.DT_NFE", Kind::Date, All | Console},
    {&Filter::product, "A.CODPROD = ?", Kind::Number, All | Console},
    {&Filter::equipment, "P2.EQP = ?", Kind::Text, Grouped},
    {&Filter::productClass, "P2.CLPROD = ?", Kind::Text, Grouped},
    {&Filter::sector, "P.cSetor = ?", Kind::Number, All | Console},
    {&Filter::account, "A.CCSP = ?", Kind::Number, All},
    {&Filter::service, "A.CS = ?", Kind::Number, NotGrouped},
    {&Filter::occ, "A.NR_OCC = ?", Kind::Number, All | Console},
    {&Filter::itemSituation, "A.SIT_ITEM = ?", Kind::Text, All},
    {&Filter::status, "B1.SPK = ?", Kind::Number, All},
    {&Filter::returnState, "B1.StDEV = ?", Kind::Number, Grouped},
    {&Filter::customerSerial, "B.SERIAL_CLIENTE = ?", Kind::Text, Grouped},
    {&Filter::internalControl, "B.CTRL_INTERNO = ?", Kind::Text, Grouped},
    {&Filter::unitSerial, "B.SERIE_PECA = ?", Kind::Text, Grouped},
    {&Filter::erm,
     "EXISTS (SELECT 1 FROM vizor_ctrls_arqpedido X4 JOIN vizor_ctrls X5 ON X5.NR_CTRLS = X4.NR_CTRLS"
     " JOIN vizor_ctrls_protocolo X7 ON X7.NR_ERM = X5.NR_ERM WHERE X4.NR_FISCAL = A.NR_FISCAL AND X7.NR_ERM = ?)",
     Kind::Number, Grouped},
};

// The status bound of each report, per search.
struct Bound {
    // Compared with Filter::report as text; a report not in the table gets no bound.
    const char* report;
    const char* analytic;
    const char* grouped;
    const char* staging;
};
// B1 is an outer-joined partner in these searches, so a bound on it also drops ledger rows that
// have no position record: a null compared with 250 is not true. A bound on A.SPK does not depend
// on that partner.
const Bound kBounds[] = {
    {"45", "B1.SPK <= 250", "B1.SIT_OS = 3", "B1.SPK <= 250"},
    {"46", "B1.SPK <= 600", "A.SPK <= 569", "A.SPK <= 515"},
    {"47", "B1.SPK <= 590", "A.SPK <= 590", "A.SPK <= 590"},
    {"48", "B1.SPK <= 999", "A.SPK <= 999", "A.SPK <= 999"},
};

// A typed number that is none matches nothing; a date likewise.
void bindCondition(SqlText& sql, const QString& condition, Kind kind, const QString& value) {
    // The value goes in as a parameter and never into the SQL text. Input that cannot be read adds
    // a condition that is never true, so a mistyped filter gives an empty list instead of being
    // ignored and widening the search.
    switch (kind) {
    case Kind::Number:
        if (const auto n = parse::whole(value)) sql.add(QStringLiteral(" AND ") + condition, {*n});
        else sql << QStringLiteral(" AND 1 = 0");
        break;
    case Kind::Text: sql.add(QStringLiteral(" AND ") + condition, {value}); break;
    case Kind::Date: {
        // The range is half open, so a time of day in the column does not matter: 05/03/2024
        // becomes >= 5 March and < 6 March. Both %1 places take the same column.
        const QDate d = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) sql << QStringLiteral(" AND 1 = 0");
        else sql.add(QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(condition), {d, d.addDays(1)});
        break;
    }
    }
}

bool filled(const Filter& f, const Condition& c) {
    const QString& v = f.*c.value;
    if (c.value == &Filter::entryDate || c.value == &Filter::docDate) return !v.isEmpty() && v != kEmptyDate;
    if (c.value == &Filter::itemSituation) return !v.isEmpty() && v != QLatin1String("TODOS");
    return !v.trimmed().isEmpty();
}

// Opens the WHERE clause, so the caller must have added its joins already and may afterwards
// append only further AND terms or the closing clauses. The condition on SIT_REG is unconditional,
// which lets everything after it start with AND.
void addConditions(SqlText& sql, const Filter& f, Uses uses) {
    sql << QStringLiteral(" WHERE A.SIT_REG = 'E'");
    // The report's status bound comes first. Analytic and Grouped have columns of their own; the
    // last choice serves both Staging and Console.
    for (const Bound& b : kBounds)
        if (f.report == QLatin1String(b.report)) {
            sql << QStringLiteral(" AND ") + QString::fromLatin1(uses == Analytic ? b.analytic : uses == Grouped ? b.grouped : b.staging);
            break;
        }
    // This ceiling is added to the report's bound, if there is one, so the lower of the two
    // decides.
    if (uses == Console) sql << QStringLiteral(" AND A.SPK <= 600");
    // The period: the order's date for "EMISSÃO" (the ledger row's own for a whole year, and on
    // the fiscal management console), the entry document's for "NF ENTRADA"; each a range of
    // days over the bare column.
    QString column;
    // Any other date field leaves the column empty, and then no period is applied at all.
    if (f.dateField == QStringLiteral("EMISSÃO"))
        column = f.mode == QLatin1String("ANO") || uses == Console ? QStringLiteral("A.DT_EM") : QStringLiteral("B.DT_EM");
    else if (f.dateField == QLatin1String("NF ENTRADA")) column = QStringLiteral("A.DT_NFE");
    if (!column.isEmpty()) periodfilter::onColumn(sql, column, f.mode, f.date, f.start, f.end, QString(), QString());
    // The party: its kind, then the head office with its branches or the party itself.
    if (uses == Staging) {
        // The rebuild's party: a party of class 1 or 2 by its own code, else the head office's.
        if (!f.partyName.isEmpty()) {
            // In this branch the kind counts only together with a party name; without a name the
            // search covers every party, whatever kind is set.
            if (!f.partyKind.trimmed().isEmpty()) bindCondition(sql, QStringLiteral("A.IDtRS = ?"), Kind::Number, f.partyKind);
            // For these two classes the head office switch is overruled: even with matrizFilial()
            // on, the party is found by its own CRS.
            const bool own = f.partyClass == QLatin1String("1") || f.partyClass == QLatin1String("2");
            if (!own && f.matrizFilial()) {
                // An empty code adds no condition, so the kind alone then limits the parties.
                if (!f.cmz.isEmpty()) bindCondition(sql, QStringLiteral("A.CMZ = ?"), Kind::Number, f.cmz);
            } else if (!f.crs.isEmpty()) {
                bindCondition(sql, QStringLiteral("A.CRS = ?"), Kind::Number, f.crs);
            }
        }
    } else if (uses == Console) {
        // A party only while its name shows: its kind, then the head office with its branches
        // or the one party.
        if (!f.partyName.isEmpty()) {
            if (!f.partyKind.trimmed().isEmpty()) bindCondition(sql, QStringLiteral("A.IDtRS = ?"), Kind::Number, f.partyKind);
            // Unlike the staging branch, the party's class plays no part here: the switch alone
            // chooses between CMZ and CRS.
            if (f.matrizFilial()) {
                if (!f.cmz.isEmpty()) bindCondition(sql, QStringLiteral("A.CMZ = ?"), Kind::Number, f.cmz);
            } else if (!f.crs.isEmpty()) {
                bindCondition(sql, QStringLiteral("A.CRS = ?"), Kind::Number, f.crs);
            }
        }
    } else if (!f.partyKind.trimmed().isEmpty()) {
        // Here the kind leads: kind 2 without a name finds all parties of kind 2, while a name
        // without a kind restricts nothing.
        bindCondition(sql, QStringLiteral("A.IDtRS = ?"), Kind::Number, f.partyKind);
        if (!f.partyName.isEmpty()) {
            if (f.matrizFilial() && !f.cmz.isEmpty()) bindCondition(sql, QStringLiteral("A.CMZ = ?"), Kind::Number, f.cmz);
            else if (!f.matrizFilial() && !f.crs.isEmpty()) bindCondition(sql, QStringLiteral("A.CRS = ?"), Kind::Number, f.crs);
        }
    }
    // The mask test picks the rows. For Staging (4), entryNumber with Both (3) is skipped because
    // 3 & 4 is 0, while service with NotGrouped (5) applies because 5 & 4 is 4.
    for (const Condition& c : kConditions)
        if ((c.uses & uses) && filled(f, c)) bindCondition(sql, QString::fromLatin1(c.condition), c.kind, f.*c.value);
}

} // namespace

// Lets another statement use the Console conditions. That statement must already have the ledger
// as A and the product as P, and also the position record as B1 when the filter's report is 45,
// whose bound names it. It must not have a WHERE of its own yet.
void consoleConditions(SqlText& sql, const Filter& f) { addConditions(sql, f, Console); }

namespace {

// The partner rows of a ledger row: each one-to-many partner by its lowest key, so a ledger
// row is read once whatever its part numbers, restrictions, entry or exit records.
const QString kProductJoins = QStringLiteral(
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.cPNCLIENTE = (SELECT MIN(X1.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X1 WHERE X1.CODPROD = A.CODPROD)"
    " LEFT JOIN SIS_PRODUTO_SERVICO P2 ON P2.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_PRODUTO_SERVICO_EQP P3 ON P3.EQP = P2.EQP"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR ="
    " (SELECT MIN(XS.SETOR) FROM sis_rs_empresa_diretoria_depto_setor XS WHERE XS.cSetor = P.cSetor)");

// Pads with zeros on the left: 1234 becomes 000001234. A longer number is kept whole, and a null
// gives an empty text rather than nine zeros.
QString nineDigits(const db::Field& f) {
    if (f.isNull()) return QString();
    return QStringLiteral("%1").arg(f.toLong(), 9, 10, QLatin1Char('0'));
}

// Accepts the column as a date-time, a date or a text. From a text only the first ten characters
// are read, so 2024-03-05 10:30:00 gives 5 March 2024. Null or unreadable values give an invalid
// date, which callers test with isValid().
QDate dateOf(const db::Field& f) {
    if (f.isNull()) return {};
    const QVariant v = f.value();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The display form of a date; null and unreadable dates show as an empty cell.
QString dayText(const db::Field& f) {
    const QDate d = dateOf(f);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// The order of this list is a contract with readAnalytic, which writes each value at its
// AnalyticColumn index. Inserting or moving a column here without changing the enumeration would
// put values under the wrong headings.
gridtable::Columns analyticColumns(bool detailed) {
    gridtable::Columns c = {
        {QStringLiteral("ID"), 900, 4},          {QStringLiteral("OS"), 1000, 4},
        {QStringLiteral("CODIGO"), 1000, 1},     {QStringLiteral("DESCRICAO PRODUTO"), 5000, 1},
        {QStringLiteral("PN CLIENTE"), 1500, 1}, {QStringLiteral("SERIE"), 2500, 2},
        {QStringLiteral("CTRLI"), 1000, 4},      {QStringLiteral("PRNFE"), 1000, 4},
        {QStringLiteral("RMR"), 1000, 4},        {QStringLiteral("NOTA ENTRADA"), 2000, 4},
        {QStringLiteral("RAZÃO SOCIAL"), 5000, 1}, {QStringLiteral("CCSP"), 700, 4},
        {QStringLiteral("DM"), 600, 4},          {QStringLiteral("SITUAÇÃO DO ITEM"), 1800, 4},
        {QStringLiteral("ORDEM COMPRA"), 1800, 4}, {QStringLiteral("SETOR"), 900, 4},
        {QStringLiteral("SServ"), 700, 4},       {QStringLiteral("DIAS"), 700, 4},
        {QStringLiteral("RMX"), 1200, 4},        {QStringLiteral("NR FISCAL"), 900, 4},
        {QStringLiteral("NF.SAIDA"), 2000, 4},   {QStringLiteral("TIPO CTRLS"), 2000, 4},
        {QStringLiteral("NR_CTRLS"), 1200, 4},   {QStringLiteral("NR_ERM"), 1000, 4},
        {QStringLiteral("DT_ERM"), 1200, 4},     {QStringLiteral("DT EM"), 1200, 1},
        {QStringLiteral("SLA"), 1200, 1},        {QStringLiteral("STATUS DO PROCESSO"), 10000, 1},
        {QStringLiteral("SERIAL CLIENTE"), 2500, 1}, {QStringLiteral("EQUIPAMENTO"), 2500, 1},
    };
    // The two extra columns stand at the end, so the plain layout is the beginning of the detailed
    // one and the other indexes hold for both.
    if (detailed) c << gridtable::Column{QStringLiteral("VEM"), 1200, 1} << gridtable::Column{QStringLiteral("PROTOCOLO VEM"), 2000, 1};
    // Each column keyed by its AnalyticColumn, which is its place.
    for (int i = 0; i < c.size(); ++i) c[i].key = i;
    return c;
}

namespace {

// The analytic search's columns, partners and conditions, without its order.
SqlText analyticSelect(const Filter& f) {
    // Shared by the full list and the screens. Partners are outer joined so that a ledger row
    // missing one is still listed with blank cells, and the lowest-key subqueries stop a partner
    // with several records from repeating the row.
    SqlText sql;
    sql << QStringLiteral(
        "SELECT A.ID AS IDRNF, A.RMR, A.NR_OS, A.NR_NFE, A.DT_NFE, A.CCSP, A.CTRL_INTERNO, A.SERIE_PECA, A.DM, A.SIT_ITEM,"
        " A.NR_FISCAL, B.DT_EM, B.SERIAL_CLIENTE, BR.VEM_IBM, BR.NR_LACRE, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, P3.NOME_EQP,"
        " S.NOME_SETOR, R.RAZAO_SOCIAL, M.OCC, B1.SPK AS SSERV, B4.NR_CTRLS, B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN,"
        " F1.NR_FISCAL AS PRNFE, F2.RMX, F3.NR_DF, F3.DT_EM AS DT_DF, Z.STATUS"
        " FROM FISCAL_LFRELRETORNO A"
        " LEFT JOIN OS B ON B.NR_OS = A.NR_OS"
        " LEFT JOIN OS_ARQUIVO_RESTRICAO_POSICAO BR ON BR.ID_RSTRPOS ="
        " (SELECT MIN(XR.ID_RSTRPOS) FROM OS_ARQUIVO_RESTRICAO_POSICAO XR WHERE XR.NR_OS = A.NR_OS)")
        << kProductJoins
        << QStringLiteral(
        " LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS"
        " LEFT JOIN FIN_OCC M ON M.NR_OCC = A.NR_OCC"
        " LEFT JOIN OS_ARQUIVO_POSICAO B1 ON B1.NR_OS = A.NR_OS"
        " LEFT JOIN vizor_ctrls_arqpedido B4 ON B4.ID = (SELECT MIN(X4.ID) FROM vizor_ctrls_arqpedido X4 WHERE X4.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN vizor_ctrls B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
        " LEFT JOIN vizor_ctrls_idtipo B6 ON B6.IDtCTRLS = B5.IDtCTRLS"
        " LEFT JOIN vizor_ctrls_protocolo B7 ON B7.NR_ERM = B5.NR_ERM"
        " LEFT JOIN FISCAL_ARQLF_ARQENTRADA F1 ON F1.ID = (SELECT MIN(XF1.ID) FROM FISCAL_ARQLF_ARQENTRADA XF1 WHERE XF1.RMR = A.RMR)"
        " LEFT JOIN FISCAL_ARQLF_ARQSAIDA F2 ON F2.ID = (SELECT MIN(XF2.ID) FROM FISCAL_ARQLF_ARQSAIDA XF2 WHERE XF2.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.ID ="
        " (SELECT MIN(XF3.ID) FROM fiscal_arqlf_nfe_proprio XF3 WHERE XF3.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK");
    // Has to follow the last join, because it opens the WHERE that callers extend with AND or
    // ORDER BY.
    addConditions(sql, f, Analytic);
    return sql;
}

} // namespace

// The whole list in one statement, without a row limit.
SqlText analyticStatement(const Filter& f) {
    SqlText sql = analyticSelect(f);
    // Only these sort texts order the rows; the list's others leave the server's order.
    if (f.order == QLatin1String("TEMPO")) sql << QStringLiteral(" ORDER BY A.NR_OS");
    else if (f.order == QLatin1String("NOME")) sql << QStringLiteral(" ORDER BY A.CRS");
    else if (f.order == QStringLiteral("EMISSÃO")) sql << QStringLiteral(" ORDER BY A.DT_EM");
    else if (f.order == QLatin1String("PRODUTO")) sql << QStringLiteral(" ORDER BY P.NOME_PRODUTO");
    return sql;
}

namespace {

// Appends the analytic rows of a result set to `out`.
void readAnalytic(db::Recordset& rs, const Filter& f, Result& out) {
    // The enumerators count from the left, so A_VEM, the first detail column, is also the number
    // of columns in a plain row.
    const int cols = f.detailed ? A_COLUMNS : A_VEM;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QStringList c;
        c.reserve(cols);
        // reserve() only sets memory aside; the row needs real empty entries before it can be
        // written by index. Columns left unset below stay as blank cells.
        for (int i = 0; i < cols; ++i) c << QString();
        auto t = [&](const char* name) { return rs[QString::fromLatin1(name)].toString(); };
        c[A_ID] = t("IDRNF");
        c[A_OS] = t("NR_OS");
        c[A_CODIGO] = t("CODIGO");
        c[A_PRODUTO] = t("NOME_PRODUTO");
        c[A_PN] = t("PN_CLIENTE");
        c[A_SERIE] = t("SERIE_PECA");
        c[A_CTRLI] = t("CTRL_INTERNO");
        c[A_PRNFE] = t("PRNFE");
        c[A_RMR] = t("RMR");
        // The date decides: an entry number without a date leaves the cell blank. Number 1234 of 5
        // March 2024 shows as 000001234 - 05/03/2024.
        if (!rs["DT_NFE"].isNull()) c[A_NOTA_ENTRADA] = nineDigits(rs["NR_NFE"]) + QStringLiteral(" - ") + dayText(rs["DT_NFE"]);
        c[A_RAZAO] = t("RAZAO_SOCIAL");
        c[A_CCSP] = t("CCSP");
        c[A_DM] = t("DM");
        c[A_SITITEM] = t("SIT_ITEM");
        c[A_OCC] = t("OCC");
        c[A_SETOR] = t("NOME_SETOR");
        c[A_SSERV] = t("SSERV");
        const QDate em = dateOf(rs["DT_EM"]), fin = dateOf(rs["DT_FIN"]);
        // Age in days from the order's date to the filter's working date, not today's clock: 1
        // March to 11 March gives 10. Without either date the cell stays blank.
        if (em.isValid() && f.workingDate.isValid()) c[A_DIAS] = QString::number(em.daysTo(f.workingDate));
        c[A_RMX] = t("RMX");
        c[A_NR_FISCAL] = t("NR_FISCAL");
        // Here the number decides, so an exit document without a date still shows, ending in the
        // hyphen.
        if (!rs["NR_DF"].isNull()) c[A_NF_SAIDA] = nineDigits(rs["NR_DF"]) + QStringLiteral("-") + dayText(rs["DT_DF"]);
        c[A_TIPO_CTRLS] = t("TIPO_CTRLS");
        c[A_NR_CTRLS] = t("NR_CTRLS");
        c[A_NR_ERM] = t("NR_ERM");
        c[A_DT_ERM] = dayText(rs["DT_FIN"]);
        c[A_DT_EM] = dayText(rs["DT_EM"]);
        // Days from the order's date to DT_FIN, blank until both exist; a DT_FIN before the
        // order's date gives a negative number.
        if (em.isValid() && fin.isValid()) c[A_SLA] = QString::number(em.daysTo(fin));
        c[A_STATUS] = t("STATUS");
        c[A_SERIAL_CLIENTE] = t("SERIAL_CLIENTE");
        c[A_EQUIPAMENTO] = t("NOME_EQP");
        // A plain row has no entries at these indexes, so writing them without this test would run
        // past its end.
        if (f.detailed) {
            c[A_VEM] = t("VEM_IBM");
            c[A_PROTOCOLO_VEM] = t("NR_LACRE");
        }
        out.rows << c;
    }
}

} // namespace

// The connection scope is declared before the recordset and therefore outlives it.
Result analytic(const Filter& f) {
    const SqlText sql = analyticStatement(f);
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql.text, sql.params);
    Result out;
    readAnalytic(rs, f, out);
    return out;
}

// Pages by key rather than by offset: afterUnit is the last unit already shown and is itself
// excluded. The order is fixed on NR_OS because the key comparison depends on it, so the filter's
// sort text is ignored. Ledger rows with a null NR_OS never satisfy the comparison and appear on
// no screen.
SqlText analyticScreenStatement(const Filter& f, qint64 afterUnit, int rows) {
    SqlText sql = analyticSelect(f);
    sql.add(QStringLiteral(" AND A.NR_OS > ? ORDER BY A.NR_OS LIMIT ?"), {afterUnit, rows});
    return sql;
}

// Reads one screen that never ends inside a unit. With rows = 3 and units 10, 11, 11 read, both
// rows of 11 are dropped and all of unit 11 is read again; if it has four rows, the screen holds
// five. The result can thus be longer than rows. The caller passes lastUnit as the next afterUnit.
Screen analyticScreen(const Filter& f, qint64 afterUnit, int rows) {
    Screen out;
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    {
        // The inner block closes the first recordset before the second query is opened on the same
        // connection.
        const SqlText sql = analyticScreenStatement(f, afterUnit, rows);
        db::Recordset rs(sql.text, sql.params);
        readAnalytic(rs, f, out.result);
    }
    // A full screen only suggests that more follows: when the list ends exactly at the limit, more
    // is true and the next screen comes back empty.
    out.more = out.result.rows.size() >= rows;
    // With no rows there is no last unit to take, and back() would not be valid on an empty list.
    if (out.result.rows.isEmpty()) return out;
    out.lastUnit = out.result.rows.back()[A_OS].toLongLong();
    // Fewer rows than the limit means the query ran to its end, so the last unit is already
    // complete.
    if (!out.more) return out;
    // A full screen may have cut its last unit's rows: they come whole, by the unit's key, so
    // the next screen starts after it.
    while (!out.result.rows.isEmpty() && out.result.rows.back()[A_OS].toLongLong() == out.lastUnit) out.result.rows.removeLast();
    // The same conditions apply again, so only the unit's rows that match the filter return. There
    // is no limit here, as one would cut the unit again.
    SqlText sql = analyticSelect(f);
    sql.add(QStringLiteral(" AND A.NR_OS = ?"), {out.lastUnit});
    db::Recordset rs(sql.text, sql.params);
    readAnalytic(rs, f, out.result);
    return out;
}

void appendToGrid(const Result& r, ui::FlexGrid& grid) {
    // The row count is taken before the grid grows and marks where the new rows start: with 1 row
    // present and 3 to add, the grid grows to 4 and rows 1 to 3 are written.
    const int cols = grid.Cols(), first = grid.Rows();
    grid.setRows(first + int(r.rows.size()));
    for (int i = 0; i < r.rows.size(); ++i) {
        const QStringList& row = r.rows[i];
        // Stops at the narrower of grid and row, so a plain result fits a detailed grid and the
        // reverse.
        const int n = std::min(cols, int(row.size()));
        for (int c = 0; c < n; ++c) grid.setTextMatrix(first + i, c, row[c]);
    }
}

void fillGrid(const Result& r, ui::FlexGrid& grid) {
    // Leaves row 0 in place as the heading and discards the rest before the new rows are added.
    grid.setRows(1);
    appendToGrid(r, grid);
}

namespace {

// What each grouped column shows, as a group's value.
struct Shown {
    grouping::Value value;
    // An aggregate, since the column shown is often not the one grouped by: a group by A.CRS shows
    // the party's name through MIN.
    const char* expr;
    // The alias groupedStatement gives the expression and grouped() reads it back by.
    const char* name;
};
// Item and Qtde are absent on purpose: grouped() counts the first itself and reads the second from
// QTDp. Any other value a layout can hold needs an entry here, because grouped() uses the lookup's
// result without testing it. The alias G_DATA is also written out there. The Uf expression needs
// joins that are added only when the Razao box is ticked.
const Shown kShown[] = {
    {grouping::Value::Date, "MIN(B.DT_EM)", "G_DATA"},
    {grouping::Value::Uf, "MIN(UF.UF)", "G_UF"},
    {grouping::Value::PartyName, "MIN(R.RAZAO_SOCIAL)", "G_RAZAO"},
    {grouping::Value::ProductCode, "MIN(P.CODIGO)", "G_CODIGO"},
    {grouping::Value::ProductName, "MIN(P.NOME_PRODUTO)", "G_PRODUTO"},
    {grouping::Value::PartNumber, "MIN(P1.PN_CLIENTE)", "G_PN"},
    {grouping::Value::Equipment, "MIN(P3.NOME_EQP)", "G_EQP"},
    {grouping::Value::EntryDoc, "MIN(A.NR_NFE)", "G_NOTA"},
    {grouping::Value::Account, "MIN(K.NOME_CCSP)", "G_CCSP"},
    {grouping::Value::Sector, "MIN(S.NOME_SETOR)", "G_SETOR"},
    {grouping::Value::ItemSituation, "MIN(A.SIT_ITEM)", "G_SITITEM"},
    {grouping::Value::Status, "MIN(Z.STATUS)", "G_STATUS"},
};

// Gives nullptr for a value without an entry, which groupedStatement takes as nothing to select.
const Shown* shownOf(grouping::Value v) {
    for (const Shown& s : kShown)
        if (s.value == v) return &s;
    return nullptr;
}

// The columns a ticked box groups by; boxes that show nothing group by nothing.
QString groupColumn(grouping::Box b, const Filter& f, const QString& key) {
    using grouping::Box;
    switch (b) {
    case Box::Data: return QStringLiteral("B.DT_EM");
    case Box::Razao:
        // Only with exactly the date and party boxes ticked, and a head office chosen, do its
        // branches merge into one group; otherwise each CRS stays separate.
        return key == QLatin1String("+DATA+RAZAO") && f.matrizFilial() && !f.cmz.isEmpty() ? QStringLiteral("A.CMZ") : QStringLiteral("A.CRS");
    // P.CODPROD comes from the outer-joined product, so ledger rows whose product is not
    // registered fall together into one null group; A.CODPROD keeps them apart by their own code.
    case Box::Produto: return key == QLatin1String("+DATA+PRODUTO") ? QStringLiteral("P.CODPROD") : QStringLiteral("A.CODPROD");
    case Box::Eqp: return QStringLiteral("P2.EQP");
    case Box::Nota: return QStringLiteral("A.NR_NFE");
    case Box::Setor: return QStringLiteral("P.cSetor");
    case Box::SitItem: return QStringLiteral("A.SIT_ITEM");
    case Box::Ccsp: return QStringLiteral("A.CCSP");
    case Box::Status: return QStringLiteral("A.SPK");
    // groupedStatement leaves an empty column out of the GROUP BY.
    default: return QString();
    }
}

} // namespace

SqlText groupedStatement(const Filter& f) {
    const QString key = grouping::keyOf(f.boxes);
    // grouped() builds the same layout from the same filter; the two must agree, or it would read
    // aliases that were never selected.
    const auto layout = grouping::columns(f.boxes, f.matrizFilial());
    SqlText sql;
    // A ledger row without a quantity is one unit: a group's count is never empty.
    sql << QStringLiteral("SELECT SUM(COALESCE(A.QTDE, 1)) AS QTDp");
    for (const gridtable::Column& c : layout)
        if (const Shown* s = shownOf(grouping::valueOf(c))) sql << QStringLiteral(", %1 AS %2").arg(QString::fromLatin1(s->expr), QString::fromLatin1(s->name));
    sql << QStringLiteral(" FROM FISCAL_LFRELRETORNO A LEFT JOIN OS B ON B.NR_OS = A.NR_OS") << kProductJoins
        << QStringLiteral(" LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS");
    // The customer's state, through its address: each step is one row, so nothing is counted twice.
    if (f.boxes.has(grouping::Box::Razao))
        sql << QStringLiteral(" LEFT JOIN ZTR_CEP CE ON CE.IDcep = R.IDcep LEFT JOIN ZTR_BAIRRO BA ON BA.cBAIRRO = CE.cBAIRRO"
                              " LEFT JOIN ZTR_CIDADE CI ON CI.cMun = BA.cMun LEFT JOIN ZTR_UF UF ON UF.cUF = CI.cUF");
    // B1 shows nothing in this report but is needed by the conditions, which may test its SPK,
    // StDEV or SIT_OS.
    sql << QStringLiteral(" LEFT JOIN OSZTR_CONTA K ON K.CCSP = A.CCSP LEFT JOIN OS_ARQUIVO_POSICAO B1 ON B1.NR_OS = A.NR_OS"
                          " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK");
    addConditions(sql, f, Grouped);
    QStringList by;
    // The grouping follows the order of boxes(). No ORDER BY is added, so groups arrive in the
    // server's order whatever sort text the filter holds.
    for (const grouping::BoxInfo& b : grouping::boxes())
        if (f.boxes.has(b.box)) {
            const QString c = groupColumn(b.box, f, key);
            if (!c.isEmpty()) by << c;
        }
    // No group column: the one total of every item found, and none when nothing was found.
    if (by.isEmpty()) sql << QStringLiteral(" HAVING COUNT(*) > 0");
    else sql << QStringLiteral(" GROUP BY ") + by.join(QStringLiteral(", "));
    return sql;
}

Result grouped(const Filter& f) {
    const SqlText sql = groupedStatement(f);
    const auto layout = grouping::columns(f.boxes, f.matrizFilial());
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql.text, sql.params);
    Result out;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QStringList c;
        for (const gridtable::Column& col : layout) {
            switch (grouping::valueOf(col)) {
            // Numbers the groups as they arrive, from 1: the row is appended after its cells are
            // built, so the size is still that of the rows before it.
            case grouping::Value::Item: c << QString::number(out.rows.size() + 1); break;
            case grouping::Value::Qtde: {
                const db::Field q = rs[QStringLiteral("QTDp")];
                // The total adds up the groups' quantities: groups of 3 and 5 give 8. It grows
                // only while a Qtde column is in the layout.
                if (!q.isNull()) out.total += q.toLong();
                c << q.toString();
                break;
            }
            case grouping::Value::Date: c << dayText(rs[QStringLiteral("G_DATA")]); break;
            // The remaining values are plain texts read by their alias.
            default: c << rs[QString::fromLatin1(shownOf(grouping::valueOf(col))->name)].toString(); break;
            }
        }
        out.rows << c;
    }
    return out;
}

namespace {

// The staging groups: each ticked box of the rebuild's seven makes its column part of a
// group's identity; a null value is a group of its own.
struct StagingDimension {
    Box box;
    const char* column;
};
// The ticked entries form the GROUP BY in this order: Produto and Ccsp give A.CODPROD, A.CCSP.
// Boxes not listed here, such as Data, do not split a staging group.
const StagingDimension kStagingDimensions[] = {
    {Box::Produto, "A.CODPROD"}, {Box::Nota, "A.NR_NFE"}, {Box::Razao, "A.CRS"}, {Box::Ccsp, "A.CCSP"},
    {Box::SitItem, "A.SIT_ITEM"}, {Box::Setor, "P.cSetor"}, {Box::Status, "B1.SPK"},
};

} // namespace

// Replaces the workstation's stored groups with those of the current filter and returns how many
// were written. Call it before stagingRows, and again whenever the filter's conditions or boxes
// change.
int GRAVAR_ZXTEMP_RELDEREC(const Filter& f, qint64 workstation) {
    // Each group's values are its first ledger row's; groups are numbered in the order first met.
    SqlText sql;
    // The row number is worked out after grouping, over each group's lowest ledger ID: groups
    // starting at IDs 7 and 3 become items 2 and 1. QTDE here is the number of ledger rows in the
    // group. The only %1 is the party's name column, filled from two fixed texts.
    sql << QStringLiteral(
        "INSERT INTO zxtemp_relderec (cCUVNT, ITEM, CODPROD, RAZAO_SOCIAL, cRS, PN_CLIENTE, NOME_PRODUTO, NR_NFE, DT_NFE, QTDE, CCSP,"
        " SIT_ITEM, cSetor, UF, SPK, SIT_REG)"
        " SELECT ?, ROW_NUMBER() OVER (ORDER BY MIN(A.ID)), MIN(A.CODPROD), MIN(%1), MIN(A.CRS), MIN(P1.PN_CLIENTE), MIN(P.NOME_PRODUTO),"
        " MIN(A.NR_NFE), MIN(A.DT_NFE), COUNT(*), MIN(A.CCSP), MIN(A.SIT_ITEM), MIN(P.cSetor), MIN(UF.UF), MIN(B1.SPK), 'E'"
        " FROM FISCAL_LFRELRETORNO A LEFT JOIN OS B ON B.NR_OS = A.NR_OS")
               .arg(f.matrizFilial() ? QStringLiteral("R.FANTASIA") : QStringLiteral("R.RAZAO_SOCIAL"));
    // Must be the first parameter: its marker stands in the select list, ahead of those
    // addConditions adds.
    sql.params << workstation;
    sql << kProductJoins
        << QStringLiteral(" LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS LEFT JOIN ZTR_CEP CE ON CE.IDcep = R.IDcep"
                          " LEFT JOIN ZTR_BAIRRO BA ON BA.cBAIRRO = CE.cBAIRRO LEFT JOIN ZTR_CIDADE CI ON CI.cMun = BA.cMun"
                          " LEFT JOIN ZTR_UF UF ON UF.cUF = CI.cUF LEFT JOIN OS_ARQUIVO_POSICAO B1 ON B1.NR_OS = A.NR_OS");
    addConditions(sql, f, Staging);
    QStringList by;
    for (const StagingDimension& d : kStagingDimensions)
        if (f.boxes.has(d.box)) by << QString::fromLatin1(d.column);
    // Without grouping, an aggregate query returns one row even when nothing matches; the HAVING
    // keeps that empty row from being inserted.
    if (by.isEmpty()) sql << QStringLiteral(" HAVING COUNT(*) > 0");
    else sql << QStringLiteral(" GROUP BY ") + by.join(QStringLiteral(", "));
    return step::run([&] {
        db::ConnectionScope conn(QStringLiteral("VANTORIS"));
        // Delete and insert share one transaction, and the commit is reached only after both have
        // run, so the old groups are not given up for a failed rebuild.
        step::Transaction tx;
        // Limited to this workstation's key, so the groups of other workstations in the shared
        // table are left alone.
        db::Execute(QStringLiteral("DELETE FROM zxtemp_relderec WHERE cCUVNT = ?"), {workstation});
        const int written = int(db::Execute(sql.text, sql.params));
        tx.commit();
        return written;
    }).value();
}

// Shows what the last rebuild stored. Of the filter only the boxes, the head office switch and the
// sort text are used here; its conditions are not applied again. The boxes should be those of the
// rebuild, since they choose the columns to show.
Result stagingRows(const Filter& f, qint64 workstation) {
    const auto layout = grouping::columns(f.boxes, f.matrizFilial());
    SqlText sql;
    // The staging table takes the alias A and has a CODPROD, so the same product joins fit it.
    // Product, sector and status names therefore come from the current tables, while the party's
    // name and state are the stored ones.
    sql << QStringLiteral(
        "SELECT A.ITEM, A.QTDE, A.NR_NFE, A.DT_NFE, A.CCSP, A.RAZAO_SOCIAL, A.SIT_ITEM, A.UF, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE,"
        " P3.NOME_EQP, S.NOME_SETOR, Z.STATUS FROM zxtemp_relderec A")
        << kProductJoins << QStringLiteral(" LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK WHERE A.cCUVNT = ? AND A.SIT_REG = 'E'");
    sql.params << workstation;
    // Every order ends with ITEM, so groups with an equal sort value keep a steady sequence. Any
    // other sort text lists them as numbered by the rebuild.
    if (f.order == QLatin1String("NOME")) sql << QStringLiteral(" ORDER BY A.cRS, A.ITEM");
    else if (f.order == QLatin1String("PRODUTO")) sql << QStringLiteral(" ORDER BY P.NOME_PRODUTO, A.ITEM");
    else if (f.order == QLatin1String("STATUS")) sql << QStringLiteral(" ORDER BY A.SPK, A.ITEM");
    else sql << QStringLiteral(" ORDER BY A.ITEM");
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql.text, sql.params);
    Result out;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QStringList c;
        for (const gridtable::Column& col : layout) {
            auto t = [&](const char* name) { return rs[QString::fromLatin1(name)].toString(); };
            switch (grouping::valueOf(col)) {
            case grouping::Value::Item: c << t("ITEM"); break;
            case grouping::Value::Qtde: {
                const db::Field q = rs[QStringLiteral("QTDE")];
                // Sums the stored counts in the same way as grouped(), so both results carry a
                // comparable total for the layout.
                if (!q.isNull()) out.total += q.toLong();
                c << q.toString();
                break;
            }
            case grouping::Value::Uf: c << t("UF"); break;
            case grouping::Value::PartyName: c << t("RAZAO_SOCIAL"); break;
            case grouping::Value::ProductCode: c << t("CODIGO"); break;
            case grouping::Value::ProductName: c << t("NOME_PRODUTO"); break;
            case grouping::Value::PartNumber: c << t("PN_CLIENTE"); break;
            case grouping::Value::Equipment: c << t("NOME_EQP"); break;
            case grouping::Value::EntryDoc:
                // A group without an entry date shows no document at all. With the head office
                // switch on, only the number appears, as 000001234; otherwise the date follows it.
                if (rs[QStringLiteral("DT_NFE")].isNull()) c << QString();
                else if (f.matrizFilial()) c << nineDigits(rs[QStringLiteral("NR_NFE")]);
                else c << nineDigits(rs[QStringLiteral("NR_NFE")]) + QStringLiteral(" - ") + dayText(rs[QStringLiteral("DT_NFE")]);
                break;
            // Shows the account's code, where the grouped search shows its name.
            case grouping::Value::Account: c << t("CCSP"); break;
            case grouping::Value::Sector: c << t("NOME_SETOR"); break;
            case grouping::Value::ItemSituation: c << t("SIT_ITEM"); break;
            case grouping::Value::Status: c << t("STATUS"); break;
            // The rebuild keeps no order date.
            case grouping::Value::Date: c << QString(); break;
            }
        }
        out.rows << c;
    }
    return out;
}

} // namespace pendency
