/*
 * Turns the console's filter values into SQL conditions, counts quality data on the server and
 * leaves the results in scratch and print rows owned by one workstation. Each report builder
 * collects a WHERE text and its bound values through periodCondition and partyCondition, then
 * replaces the workstation's earlier rows inside a transaction. Scratch tables are shared: reports
 * 01 and 05 both fill RELATORIO_VELDO, reports 02 and 03 both fill RELATORIO_YIELD, and 02 clears
 * the two, so a later build wipes what an earlier one left. After report 02, CALCULAR_YIELDPN has
 * to run before AJUSTAR_INDICE, which ranks by a figure the former stores. The returned totals
 * feed the print rows, and the last functions turn figures into text in the user's locale.
 */
#include "quality/QualityReports.h"
#include "common/step/Parse.h"
#include "common/PeriodFilter.h"
#include "common/step/Step.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"

#include <QLocale>
#include <cmath>

namespace qcreports {

namespace {

const QString kTable = QStringLiteral("`RELATORIO_SERVIÇO`");

// A count of the rows meeting a condition; a null condition counts nothing.
QString cnt(const QString& cond) { return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0)").arg(cond); }

QDate dayOf(const QString& text) { return parse::typed(parse::date(text), text); }


// An underscore is the blank of an input mask, so a half-filled field such as "0_/2024" counts as
// not typed, just like an empty one.
bool untyped(const QString& t) { return t.trimmed().isEmpty() || t.contains(QLatin1Char('_')); }

// The queries wrap their conditional sums in COALESCE, so a counter column arrives here as 0 and
// not as null when no row met its condition.
qint64 longOf(const db::Recordset& rs, int c) { return rs[c].toLong(); }

// The entry-note number filter as a number; empty when none.
std::optional<qint64> nfeNumber(const Filters& f) {
    // A blank field means no condition at all, so the callers add the NR_NFE test only when a
    // value comes back.
    if (f.nfe.trimmed().isEmpty()) return std::nullopt;
    return parse::typed(parse::whole(f.nfe), f.nfe);
}

// The text of a column grouped by its bytes, in the schema's collation again.
QString textOf(const QString& bytes) { return QStringLiteral("CONVERT(%1 USING utf8mb4) COLLATE utf8mb4_unicode_ci").arg(bytes); }

// (1 - part / whole) x 100 in floating point: the operations the server makes of
// (1 - part * 1e0 / whole) * 100, so the figure is the one it would store, bit for bit.
double shareLeft(qint64 part, qint64 whole) { return (1.0 - double(part) / double(whole)) * 100.0; }

} // namespace

// An unknown choice gives an empty name, which periodCondition takes as "no period"; the report
// then covers all dates. Callers that add a table alias must test for empty first, or they would
// pass on a bare "S." or "E.".
QString dateColumn(const QString& choice) {
    if (choice == QLatin1String("CHEGADA")) return QStringLiteral("DT_RECM");
    if (choice == QLatin1String("Data Recbto")) return QStringLiteral("DT_RCTO");
    if (choice == QLatin1String("Data NFE")) return QStringLiteral("DT_NFE");
    // The accented text needs QStringLiteral: QLatin1String would read the two UTF-8 bytes of "ã"
    // as two characters and the comparison would fail.
    if (choice == QStringLiteral("Data Emissão")) return QStringLiteral("DT_EM");
    return QString();
}

// Two outcomes must be kept apart: a missing or half-typed field returns false, and the report
// runs without a period, while a fully typed but impossible month or year throws. The bounds are
// inclusive days, and callers may read them only after a true result.
bool periodBounds(const Filters& f, QDate& first, QDate& last) {
    const QString& m = f.mode;
    if (m == QLatin1String("MES/ANO")) {
        if (untyped(f.date)) return false;
        // The text is mm/yyyy, so the month sits at positions 0-1 and the year at 3-6: "02/2024"
        // gives 1 February 2024.
        first = QDate(parse::integer(f.date.mid(3, 4)), parse::integer(f.date.mid(0, 2)), 1);
        // QDate turns invalid for a month outside 1-12, so "13/2024" ends here instead of silently
        // dropping the period.
        if (!first.isValid()) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + f.date);
        // Going one month on and one day back finds the month's length, leap years included: from
        // 1 February 2024 to 1 March, then to 29 February.
        last = first.addMonths(1).addDays(-1);
        return true;
    }
    if (m == QLatin1String("ANO")) {
        if (untyped(f.date)) return false;
        first = QDate(parse::integer(f.date), 1, 1);
        if (!first.isValid()) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + f.date);
        last = QDate(first.year(), 12, 31);
        return true;
    }
    if (m == QLatin1String("DIA/MES/ANO")) {
        if (untyped(f.date)) return false;
        first = last = dayOf(f.date);
        return true;
    }
    if (m == QLatin1String("PERIODO")) {
        // Both ends are required; with just one of them typed the period is dropped as a whole and
        // not left open on one side.
        if (untyped(f.start) || untyped(f.end)) return false;
        first = dayOf(f.start);
        last = dayOf(f.end);
        return true;
    }
    if (m == QLatin1String("BIMESTRE") || m == QLatin1String("TRIMESTRE") || m == QLatin1String("SEMESTRE")) {
        if (f.year.trimmed().isEmpty() || f.part.trimmed().isEmpty()) return false;
        // The mode tells span how long a part is; its own result is passed on, so a false there
        // also means no period.
        return periodfilter::span(m, parse::integer(f.year), parse::integer(f.part), first, last);
    }
    // Any other mode, an empty one included, names no period.
    return false;
}

// Appends nothing when there is no column or no period, so the text before it must already hold a
// WHERE with a condition; that is why some builders start from "WHERE 1 = 1".
void periodCondition(SqlText& sql, const QString& column, const Filters& f) {
    if (column.isEmpty()) return;
    QDate first, last;
    if (!periodBounds(f, first, last)) return;
    // Day bounds on the bare column, so its index finds the period.
    sql.add(QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(column), {first, last.addDays(1)});
}

// The alias is pasted straight before the column names, so it has to carry its own dot ("S.") or
// be empty. A customer choice without a typed number still keeps the TIPO_RS test and so takes in
// all customers.
void partyCondition(SqlText& sql, const Filters& f, const QString& alias) {
    if (f.partyKind == QLatin1String("EMPRESA")) {
        sql << QStringLiteral(" AND %1TIPO_RS = 'EMPRESA'").arg(alias);
        return;
    }
    sql << QStringLiteral(" AND %1TIPO_RS = 'CLIENTE'").arg(alias);
    // CMZ and CRS exclude each other: the scope decides which one is read, and a blank number in
    // the chosen one does not fall back to the other.
    if (f.scope == QLatin1String("MATRIZ + FILIAL")) {
        if (!f.cmz.trimmed().isEmpty()) sql.add(QStringLiteral(" AND %1CMZ = ?").arg(alias), {parse::typed(parse::whole(f.cmz), f.cmz)});
    } else if (!f.crs.trimmed().isEmpty()) {
        sql.add(QStringLiteral(" AND %1CRS = ?").arg(alias), {parse::typed(parse::whole(f.crs), f.crs)});
    }
}

// Returns a bare column name without alias, or empty when the choice is unknown, in which case the
// caller supplies its own default order.
QString orderColumn(const QString& order, bool tempoIsOrderNumber) {
    if (order == QStringLiteral("Razão Social")) return QStringLiteral("RAZAO_SOCIAL");
    if (order == QLatin1String("ORDEM COMPRA")) return QStringLiteral("OC");
    if (order == QLatin1String("N.F ENTRADA")) return QStringLiteral("NR_NFE");
    if (order == QLatin1String("TEMPO")) return tempoIsOrderNumber ? QStringLiteral("NR_OS") : QStringLiteral("RMR");
    if (order == QLatin1String("PARTNUMBER")) return QStringLiteral("PARTNUMBER");
    return QString();
}

int reportNumber(qint64 cREL) {
    // Returns before a connection is opened, since a code of 0 or less is taken as bound to no
    // report.
    if (cREL <= 0) return 0;
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    const QVariant v = db::scalar(QStringLiteral("SELECT NR_RELATORIO FROM MORVAN_RELATORIO_NUMERO WHERE cREL = ? AND SIT_REG = 'E'"), {cREL});
    db::FECHAR_CONEXAO();
    return v.isNull() ? 0 : v.toInt();
}

// ---------------------------------------------------------------- report 05

InternalIndex GERAR_RELATORIO_05(const Filters& f) {
    InternalIndex out;
    SqlText where;
    where << QStringLiteral(" WHERE 1 = 1");
    // This report has one date column, so the console's date choice plays no part here.
    periodCondition(where, QStringLiteral("DT_CTRL"), f);
    partyCondition(where, f);
    // The first appearance of a part number: by order number for "TEMPO", else as the rows were recorded.
    const bool byOrder = f.order == QLatin1String("TEMPO");
    // The audits are read once, from the index that holds every column filtered and summed,
    // grouped by the part number's bytes and summed in floating point (exact for integers far
    // beyond any quantity): per row the server neither weighs the text by the collation nor
    // turns a decimal sum to and from its stored form, which cost it more than reading the row.
    // The few groups then group by the collation ("a" is "A"), one row per part number with its
    // audited quantity besides, the sums integers again.
    SqlText groups;
    // Each byte group carries its smallest ID in F and, for "TEMPO", its smallest order number in
    // O; otherwise O is a NULL that merely keeps the column list the same. If "ab1" has F = 7 and
    // "AB1" has F = 3, the outer query merges them into one part whose place is decided by 3.
    groups << QStringLiteral("SELECT CAST(PARTNUMBER AS BINARY) AS PN, MIN(ID) AS F, %1 AS O, COUNT(*) AS N, SUM(QTAP * 1e0) AS AP,"
                             " SUM(QTRP * 1e0) AS RP, SUM(QTA * 1e0) AS A FROM OS_POSICAO_VELDO")
                  .arg(byOrder ? QStringLiteral("MIN(NR_OS)") : QStringLiteral("NULL"));
    // Text and values must be added together and in the order of the question marks, because the
    // parameters are bound by position.
    groups.add(where.text, where.params);
    groups << QStringLiteral(" GROUP BY PN");
    SqlText parts;
    // ROW_NUMBER is worked out after the grouping, so it numbers the merged parts 1, 2, 3 without
    // gaps. When "TEMPO" is chosen, MIN(F) settles parts that share the same lowest order number.
    parts << QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY %1MIN(F)), PARTNUMBER, SUM(N), COALESCE(CAST(SUM(AP) AS SIGNED), 0),"
                            " COALESCE(CAST(SUM(RP) AS SIGNED), 0), COALESCE(CAST(SUM(A) AS SIGNED), 0)"
                            " FROM (SELECT %2 AS PARTNUMBER, F, O, N, AP, RP, A FROM (")
                 .arg(byOrder ? QStringLiteral("MIN(O), ") : QString(), textOf(QStringLiteral("PN")));
    parts.add(groups.text, groups.params);
    parts << QStringLiteral(") B) G GROUP BY PARTNUMBER");
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::Recordset rs(parts.text, parts.params, db::Prepare::Anew);

    // The rows are gathered while the result is read and written later in one go, so the
    // transaction below spans the delete and the insert but not the long count.
    db::NewRows rows(QStringLiteral("RELATORIO_VELDO"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        // A group exists because at least one audit row does, so audits is 1 or more and the
        // division in shareLeft cannot meet a zero.
        const qint64 audits = longOf(rs, 2), approved = longOf(rs, 3), rejected = longOf(rs, 4);
        rows.row()
            .set(QStringLiteral("cCUVNT"), f.workstation)
            .set(QStringLiteral("ITEM"), longOf(rs, 0))
            .set(QStringLiteral("PARTNUMBER"), rs[1].value())
            .set(QStringLiteral("QTDE"), audits)
            .set(QStringLiteral("QTA"), approved)
            .set(QStringLiteral("QTR"), rejected)
            .set(QStringLiteral("IQPN"), rejected == 0 ? 100.0 : shareLeft(rejected, audits));
        out.approved += approved;
        out.rejected += rejected;
        out.audited += longOf(rs, 5);
    }
    out.parts = rows.size();
    step::Transaction tx;
    // Deleting and writing share one transaction: if Update fails, the uncommitted delete does not
    // leave the workstation without its former rows.
    db::Execute(QStringLiteral("DELETE FROM RELATORIO_VELDO WHERE cCUVNT = ?"), {f.workstation});
    rows.Update();
    tx.commit();
    // This index is a fraction, unlike the percentages of the other reports: 3 rejected out of 200
    // audited gives 0.985. Without audited quantity it stays unset, so that "no data" is not taken
    // for a perfect or a zero index.
    if (out.audited != 0) out.index = 1.0 - double(out.rejected) / double(out.audited);
    return out;
}

// ---------------------------------------------------------------- report 02

qint64 percentHalfEven(qint64 num, qint64 den) {
    if (den == 0) throw ui::RuntimeError(QStringLiteral("Divisão por zero"));
    // The sign moves to the numerator, so the remainder test below can count on a positive
    // divisor.
    if (den < 0) { num = -num; den = -den; }
    // Multiplying in 128 bits keeps num x 100 from overflowing when num is large.
    const __int128 n = __int128(num) * 100;
    __int128 q = n / den, r = n % den;
    // C++ division cuts toward zero; this step turns it into a floor with a remainder from 0 to
    // den - 1. For -1/8, n = -100 gives q = -12, r = -4, which becomes q = -13, r = 4.
    if (r < 0) { r += den; q -= 1; }
    // Above one half it goes up; at exactly one half only an odd q does. So 1/8 (12.5) gives 12,
    // 3/8 (37.5) gives 38, and the -13 with r = 4 of den 8 becomes -12.
    if (2 * r > den || (2 * r == den && (q % 2 != 0))) q += 1;
    return qint64(q);
}

YieldCounters GERAR_RELATORIO_02(const Filters& f) {
    YieldCounters y;
    SqlText where;
    where << QStringLiteral(" WHERE CS = 1");
    // The emission date is turned into an empty column, so with that choice this report applies no
    // period.
    periodCondition(where, dateColumn(f.dateChoice) == QLatin1String("DT_EM") ? QString() : dateColumn(f.dateChoice), f);
    partyCondition(where, f);
    if (!f.partNumber.trimmed().isEmpty()) where.add(QStringLiteral(" AND CODIGO = ?"), {f.partNumber});
    if (auto n = nfeNumber(f)) where.add(QStringLiteral(" AND NR_NFE = ?"), {*n});

    // The ledger is read once: one row per part number over the units, billed or not (what is not
    // yet billed is still pending; the good and lost units are the billed ones), and the totals,
    // which count the billed units only, summed from the parts.
    const QString F = QStringLiteral("SIT_FAT = 'F'"), OK = QStringLiteral("SIT_ITEM = 'OK'"), NOK = QStringLiteral("NOT (SIT_ITEM <=> 'OK')");
    const QString FOK = F + QStringLiteral(" AND ") + OK;
    const QString counters[] = {QStringLiteral("COUNT(*)"),
                                cnt(QStringLiteral("NOT (CCSP <=> 4) AND NOT (CCSP <=> 23)")),
                                cnt(QStringLiteral("CCSP IN (4, 23)")),
                                cnt(QStringLiteral("NOT (SIT_FAT <=> 'F')")),
                                cnt(FOK),
                                cnt(FOK + QStringLiteral(" AND CCSP = 19")),
                                cnt(FOK + QStringLiteral(" AND CCSP = 21")),
                                cnt(FOK + QStringLiteral(" AND CCSP = 4")),
                                cnt(FOK + QStringLiteral(" AND CCSP = 23")),
                                cnt(F + QStringLiteral(" AND SIT_ITEM = 'S/C REPARO'")),
                                cnt(F + QStringLiteral(" AND SIT_ITEM = 'DIVERGENTE'")),
                                cnt(F + QStringLiteral(" AND SIT_ITEM = 'S/CONSERTO'")),
                                cnt(F + QStringLiteral(" AND SIT_ITEM = 'SEM REPARO'")),
                                cnt(F + QStringLiteral(" AND ") + NOK),
                                cnt(F + QStringLiteral(" AND SIT_ITEM = 'SEM REPARO' AND CCSP IN (4, 23)")),
                                cnt(F + QStringLiteral(" AND SIT_ITEM = 'SEM REPARO' AND NOT (CCSP <=> 4) AND NOT (CCSP <=> 23)")),
                                // Not stored: the good units of account 19 marked without defect.
                                cnt(FOK + QStringLiteral(" AND CCSP = 19 AND NDF = 'S'"))};
    // The yield columns in the order of the counters; the last counter has none.
    static const char* const columns[] = {"QTDE_ENVIADO", "QTDE_ENVIADORP", "QTDE_ENVIADOGS", "QTDE_PDTE", "QTDE_REPARADO", "QTDE_GOOD19",
                                          "QTDE_GOOD21", "QTDE_GOOD4", "QTDE_GOOD23", "QTDE_SCRAP", "QTDE_DIVID", "QTDE_BAD", "QTDE_DEV",
                                          "QTDE_PERDA", "QTDE_DEVGS", "QTDE_DEVRP"};
    // The names index counters, columns and total alike, so a new counter must go to the same
    // place in each list. GOOD19_SDEF stays last because it has no column to be stored in.
    enum { ENVIADO, ENVIADORP, ENVIADOGS, PDTE, REPARADO, GOOD19, GOOD21, GOOD4, GOOD23, SCRAP, DIVID, BAD, DEV, PERDA, DEVGS, DEVRP, GOOD19_SDEF,
           COUNTERS };
    // Checks the lengths only; two swapped entries would compile and fill the wrong columns.
    static_assert(COUNTERS == std::size(counters) && COUNTERS == std::size(columns) + 1);
    SqlText parts;
    parts << QStringLiteral("SELECT PARTNUMBER, ROW_NUMBER() OVER (ORDER BY PARTNUMBER)");
    for (const QString& c : counters) parts << QStringLiteral(", ") + c;
    parts << QStringLiteral(" FROM FISCAL_LFRELRETORNO");
    parts.add(where.text, where.params);
    parts << QStringLiteral(" GROUP BY PARTNUMBER");

    step::Transaction tx;
    db::Execute(QStringLiteral("DELETE FROM RELATORIO_VELDO WHERE cCUVNT = ?"), {f.workstation});
    // RELATORIO_VELDO is emptied as well, although this report writes rows to RELATORIO_YIELD
    // alone.
    db::Execute(QStringLiteral("DELETE FROM RELATORIO_YIELD WHERE cCUVNT = ?"), {f.workstation});
    db::Recordset rs(parts.text, parts.params, db::Prepare::Anew);
    qint64 total[COUNTERS] = {};
    db::NewRows yield(QStringLiteral("RELATORIO_YIELD"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        yield.row().set(QStringLiteral("cCUVNT"), f.workstation).set(QStringLiteral("ID"), rs[1].value()).set(QStringLiteral("PARTNUMBER"), rs[0].value());
        for (int i = 0; i < COUNTERS; ++i) {
            // Columns 0 and 1 hold the part number and its running number, so counter i sits at 2
            // + i.
            const qint64 n = longOf(rs, 2 + i);
            total[i] += n;
            // Leaves out the last counter, which goes into the totals but not into the table.
            if (i < int(std::size(columns))) yield.set(QString::fromLatin1(columns[i]), n);
        }
    }
    y.parts = yield.size();
    yield.Update();
    tx.commit();

    // The billed units of the parts, as the totals count them.
    const qint64 billed = total[ENVIADO] - total[PDTE];
    y.QT_ENVIO = billed;
    y.QT_TOTALDEV = billed;
    // In this report GOOD19 includes the units marked without defect, so they are taken out here
    // to show the two kinds apart.
    y.QT_DEVRPOK = total[GOOD19] - total[GOOD19_SDEF];
    y.QT_DEVRPOK_SDEF = total[GOOD19_SDEF];
    y.QT_DEVRPORCA = total[GOOD21];
    y.QT_DEVPERDA = total[PERDA];
    y.QT_DEVDIVID = total[DIVID];
    y.QT_DEVSCRAP = total[SCRAP];
    y.QT_DEVBAD = total[BAD];
    y.QT_DEVDEV = total[DEV];
    // The sum comes back to GOOD19 + GOOD21; accounts 4 and 23 stay out. With GOOD19 = 50, of
    // which 10 without defect, and GOOD21 = 20, it is 40 + 10 + 20 = 70.
    y.QT_DEVRP = y.QT_DEVRPOK + y.QT_DEVRPOK_SDEF + y.QT_DEVRPORCA;
    if (y.QT_ENVIO != 0) y.IDC_YIELDGROSS = 100.0 * double(y.QT_DEVRP) / double(y.QT_ENVIO);
    // The net yield takes the lost units out of the divisor: 70 good out of 100 billed with 5 lost
    // is 7000 / 95 = 73.68, stored as 74, beside a gross yield of 70.0. The test keeps
    // percentHalfEven from throwing on a zero divisor.
    if (y.QT_ENVIO - y.QT_DEVPERDA != 0) y.IDC_YIELDNET = percentHalfEven(y.QT_DEVRP, y.QT_ENVIO - y.QT_DEVPERDA);
    return y;
}

// Works on the rows that report 02 stored and changes nothing else in them, so it can be run again
// with the same result. COALESCE takes a column left null as 0; otherwise one null would make the
// whole figure null.
void CALCULAR_YIELDPN(qint64 workstation) {
    const QString good = QStringLiteral("(COALESCE(QTDE_GOOD19,0) + COALESCE(QTDE_GOOD21,0) + COALESCE(QTDE_GOOD4,0) + COALESCE(QTDE_GOOD23,0))");
    const QString goodRp = QStringLiteral("(COALESCE(QTDE_GOOD19,0) + COALESCE(QTDE_GOOD21,0))");
    const QString losses = QStringLiteral("(COALESCE(QTDE_BAD,0) + COALESCE(QTDE_SCRAP,0) + COALESCE(QTDE_DIVID,0))");
    const QString sent = QStringLiteral("COALESCE(QTDE_ENVIADO,0)"), sentRp = QStringLiteral("COALESCE(QTDE_ENVIADORP,0)");
    // A figure whose divisor is 0 has no value; one whose numerator is 0 is 0.
    auto figure = [](const QString& num, const QString& den) {
        // The numerator and divisor texts are pasted in more than once, hence the brackets around
        // each sum. The 100e0 forces floating point, so the figure is not cut to the scale of a
        // decimal division.
        return QStringLiteral("CASE WHEN %2 = 0 THEN NULL WHEN %1 = 0 THEN 0 ELSE 100e0 * %1 / %2 END").arg(num, den);
    };
    step::Transaction tx;
    // With 50 sent, 36 good and 5 lost, the gross figure is 72 and the net one 36 / 45 = 80. IDREP
    // is the share no longer pending: 60 sent with 15 pending gives 75.
    db::Execute(QStringLiteral("UPDATE RELATORIO_YIELD SET IYIELD = %1, IYIELDGROSS = %2, IYIELDNET = %3,"
                               " IDREP = CASE WHEN %4 = 0 THEN NULL ELSE 100e0 * (%4 - COALESCE(QTDE_PDTE,0)) / %4 END WHERE cCUVNT = ?")
                    .arg(figure(good, sent), figure(goodRp, sentRp), figure(goodRp, QStringLiteral("(%1 - %2)").arg(sentRp, losses)), sent),
                {workstation});
    tx.commit();
}

// Needs the IYIELD that CALCULAR_YIELDPN stores. MySQL sorts nulls first when ascending, so yields
// of 80, null and 65 get the numbers 3, 1 and 2; equal yields are ordered by ID.
void AJUSTAR_INDICE(qint64 workstation) {
    step::Transaction tx;
    // ID restarts at 1 for each workstation, so both the inner and the outer query need the cCUVNT
    // test; without the outer one, rows of other workstations with the same ID would be renumbered
    // too.
    db::Execute(QStringLiteral("UPDATE RELATORIO_YIELD Y JOIN (SELECT ID, ROW_NUMBER() OVER (ORDER BY IYIELD, ID) AS RN FROM RELATORIO_YIELD"
                               " WHERE cCUVNT = ?) R ON R.ID = Y.ID SET Y.ITEM = R.RN WHERE Y.cCUVNT = ?"),
                {workstation, workstation});
    tx.commit();
}

// ---------------------------------------------------------------- report 03

RepairedTotals GERAR_RELATORIO_03(const Filters& f) {
    RepairedTotals t;
    SqlText where;
    where << QStringLiteral(" WHERE 1 = 1");
    periodCondition(where, QStringLiteral("DT_EM"), f);
    partyCondition(where, f);
    if (auto n = nfeNumber(f)) where.add(QStringLiteral(" AND NR_NFE = ?"), {*n});
    where << QStringLiteral(" AND SIT_OS = 'F'");

    // The rows are read once: grouped by part number and by every column a counter tests,
    // then each part's counters are summed from its groups, and the totals from the parts.
    // The texts group by their bytes, far cheaper per row than by the collation, and nothing
    // else is kept of them per row: a group's rows are the same text, which its bytes give
    // back in the collation, so they compare alike, and the parts group again by the
    // collation over the few groups ("a" is "A").
    SqlText groups;
    // CTR <=> 15 is 0 or 1 and never null, so a row without CTR falls under NOT CTR15 and not out
    // of both counters.
    groups << QStringLiteral("SELECT %1 AS PARTNUMBER, %2 AS SIT_ITEM, CCSP, CTR15, CS, N FROM (SELECT CAST(PARTNUMBER AS BINARY) AS PN,"
                             " CAST(SIT_ITEM AS BINARY) AS SI, CCSP, CTR <=> 15 AS CTR15, CS, COUNT(*) AS N FROM OS_ARQUIVO_SERVICO")
                  .arg(textOf(QStringLiteral("PN")), textOf(QStringLiteral("SI")));
    groups.add(where.text, where.params);
    groups << QStringLiteral(" GROUP BY PN, SI, CCSP, CTR15, CS) B");

    // Adds N and not 1, because each row read here is already a group standing for N service rows.
    const auto sum = [](const QString& cond) { return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN N ELSE 0 END), 0)").arg(cond); };
    const QString OK = QStringLiteral("SIT_ITEM = 'OK'"), NOK = QStringLiteral("NOT (SIT_ITEM <=> 'OK')");
    // Accounts 1, 3 and 7 are folded into 19 and 21 here, while report 02 tests 19 and 21 alone.
    const QString g19 = OK + QStringLiteral(" AND CCSP IN (19, 1)"), g21 = OK + QStringLiteral(" AND CCSP IN (21, 3, 7)");
    const QString g4 = OK + QStringLiteral(" AND CCSP = 4"), g23 = OK + QStringLiteral(" AND CCSP = 23");
    // In the order of the totals.
    const QString counters[] = {QStringLiteral("SUM(N)"), sum(OK), sum(g19 + QStringLiteral(" AND NOT CTR15")), sum(g19 + QStringLiteral(" AND CTR15")),
                                sum(g21), sum(g4), sum(g23), sum(NOK), sum(QStringLiteral("SIT_ITEM = 'DIVERGENTE'")),
                                sum(QStringLiteral("SIT_ITEM = 'S/C REPARO'")), sum(QStringLiteral("SIT_ITEM = 'S/CONSERTO'")),
                                sum(QStringLiteral("SIT_ITEM = 'SEM REPARO'")), sum(QStringLiteral("SIT_ITEM = 'SEM REPARO' AND CS = 1")),
                                sum(QStringLiteral("SIT_ITEM = 'SEM REPARO' AND CS = 10"))};
    // GOOD19 here leaves out the rows with CTR 15, which go to GOOD19_SDEF; in report 02 the
    // former contains the latter. The order must match both the counters above and the pointer
    // list further down.
    enum { ENVIADO, REPARADO, GOOD19, GOOD19_SDEF, GOOD21, GOOD4, GOOD23, PERDA, DIVID, SCRAP, BAD, DEV, DEVRP, DEVGA, COUNTERS };
    static_assert(COUNTERS == std::size(counters));
    // One row per part number, numbered by part and ranked by its external index.
    SqlText parts;
    // Parts without a good repair come last, the others from the lowest index up, ties by part
    // number. Parts with 10 repaired and 2 under CCSP 23 (0.8), 10 and 0 (1.0), and none repaired
    // rank 1, 2, 3. NULLIF keeps the division from meeting a zero.
    parts << QStringLiteral("SELECT PARTNUMBER, ROW_NUMBER() OVER (ORDER BY PARTNUMBER),"
                            " ROW_NUMBER() OVER (ORDER BY CASE WHEN %1 = 0 THEN 1 ELSE 0 END, (1 - %2 * 1e0 / NULLIF(%1, 0)), PARTNUMBER)")
                 .arg(counters[REPARADO], counters[GOOD23]);
    for (const QString& c : counters) parts << QStringLiteral(", ") + c;
    parts << QStringLiteral(" FROM (");
    parts.add(groups.text, groups.params);
    parts << QStringLiteral(") G GROUP BY PARTNUMBER");

    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::Recordset rs(parts.text, parts.params, db::Prepare::Anew);
    qint64 total[COUNTERS] = {};
    db::NewRows yield(QStringLiteral("RELATORIO_YIELD"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        qint64 c[COUNTERS];
        // The assignment runs first, then the addition: c keeps the part's own figure while total
        // grows. Three columns (part, ID, ITEM) come before the counters, hence 3 + i.
        for (int i = 0; i < COUNTERS; ++i) total[i] += c[i] = longOf(rs, 3 + i);
        // Both halves of GOOD19 are added again for the table. IDQE is a percentage, so 40
        // repaired with 2 under CCSP 23 gives 95; a part without repairs gets a null, not a 0 that
        // would read as the worst index.
        yield.row()
            .set(QStringLiteral("cCUVNT"), f.workstation)
            .set(QStringLiteral("ID"), rs[1].value())
            .set(QStringLiteral("ITEM"), rs[2].value())
            .set(QStringLiteral("PARTNUMBER"), rs[0].value())
            .set(QStringLiteral("QTDE_ENVIADO"), c[ENVIADO])
            .set(QStringLiteral("QTDE_REPARADO"), c[REPARADO])
            .set(QStringLiteral("QTDE_GOOD19"), c[GOOD19] + c[GOOD19_SDEF])
            .set(QStringLiteral("QTDE_GOOD21"), c[GOOD21])
            .set(QStringLiteral("QTDE_GOOD4"), c[GOOD4])
            .set(QStringLiteral("QTDE_GOOD23"), c[GOOD23])
            .set(QStringLiteral("QTDE_SCRAP"), c[SCRAP])
            .set(QStringLiteral("QTDE_DIVID"), c[DIVID])
            .set(QStringLiteral("QTDE_BAD"), c[BAD])
            .set(QStringLiteral("QTDE_DEV"), c[DEV])
            .set(QStringLiteral("QTDE_PERDA"), c[PERDA])
            .set(QStringLiteral("IDQE"), c[REPARADO] == 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(shareLeft(c[GOOD23], c[REPARADO])));
    }
    t.parts = yield.size();
    step::Transaction tx;
    db::Execute(QStringLiteral("DELETE FROM RELATORIO_YIELD WHERE cCUVNT = ?"), {f.workstation});
    yield.Update();
    tx.commit();

    // Each total goes to the field at the same position, so this list has to follow the enum; the
    // assertion below would not notice two fields swapped.
    qint64* const c[] = {&t.QT_TOTALSERV, &t.TOTAL_REPARADO_OK, &t.QT_REPOK, &t.QT_REPOK_SDEF, &t.QT_REPORCA,
                         &t.QT_REPNDF, &t.TOTAL_GARANTIA23, &t.QT_REPPERDA, &t.QT_REPDIVID, &t.QT_REPSCRAP,
                         &t.QT_REPBAD, &t.QT_REPDEV, &t.QT_REPDEVRP, &t.QT_REPDEVGA};
    static_assert(std::size(c) == COUNTERS);
    for (int i = 0; i < COUNTERS; ++i) *c[i] = total[i];
    // The service totals keep CTR 15 rows apart, so all three addends are needed and none is
    // counted twice.
    t.QT_TOTALREPRP = t.QT_REPOK + t.QT_REPORCA + t.QT_REPOK_SDEF;
    t.QT_TOTALREPGSV = t.QT_REPNDF + t.TOTAL_GARANTIA23;
    if (t.TOTAL_REPARADO_OK != 0)
        t.INDICE_QUALIDADE_EXTERNO = (1.0 - double(t.TOTAL_GARANTIA23) / double(t.TOTAL_REPARADO_OK)) * 100.0;
    return t;
}

// ---------------------------------------------------------------- report 14

int GERAR_RELATORIO_14(const Filters& f) {
    SqlText where;
    where << QStringLiteral(" WHERE S.CCSP = 23");
    // A hidden date panel may still hold old values, so they are used only while it is shown.
    if (f.periodShown) {
        const QString col = dateColumn(f.dateChoice);
        // The empty test comes before the alias is added, as "S." alone would no longer look empty
        // to periodCondition. Unlike reports 01 and 02, the emission date is accepted here.
        if (!col.isEmpty()) periodCondition(where, QStringLiteral("S.") + col, f);
    }
    partyCondition(where, f, QStringLiteral("S."));
    if (auto n = nfeNumber(f)) where.add(QStringLiteral(" AND S.NR_NFE = ?"), {*n});
    if (!f.partNumber.trimmed().isEmpty()) where.add(QStringLiteral(" AND S.PARTNUMBER = ?"), {f.partNumber});
    where << QStringLiteral(" AND S.SIT_OS = 'F'");
    const QString col = orderColumn(f.order, false);
    // NR_OS closes the order, so rows with the same chosen value are still numbered by order
    // number.
    const QString order = col.isEmpty() ? QStringLiteral("S.NR_OS") : QStringLiteral("S.%1, S.NR_OS").arg(col);

    SqlText ins;
    // The server copies the rows itself and nothing passes through the program. The LEFT JOIN
    // keeps a service row that has no match in OS, with its product, control and serial columns
    // null.
    ins.add(QStringLiteral("INSERT INTO %1 (cCUVNT, ITEM, NR_OS, C_PROD, CTRL_INTERNO, SERIE_PECA, OBSDEFMENCIONADO, TDA, OBSDEFAPRESENTADO,"
                           " OBSCONCLUIR, STS, CTR) SELECT ?, ROW_NUMBER() OVER (ORDER BY %2), S.NR_OS, CAST(O.CODPROD AS CHAR), O.CTRL_INTERNO,"
                           " O.SERIE_PECA, S.OBS_DEFMENCIONADO, S.TDA, S.OBS_DEFAPRESENTADO, S.OBS_CONCLUIR, S.STS, S.CTR"
                           " FROM OS_ARQUIVO_SERVICO S LEFT JOIN OS O ON O.NR_OS = S.NR_OS")
                .arg(kTable, order),
            {f.workstation});
    // The workstation is the first question mark, in the SELECT list, so the filter values must be
    // added after it.
    ins.add(where.text, where.params);
    step::Transaction tx;
    db::Execute(QStringLiteral("DELETE FROM %1 WHERE cCUVNT = ?").arg(kTable), {f.workstation});
    const int n = int(db::Execute(ins.text, ins.params, db::Prepare::Anew));
    tx.commit();
    return n;
}

// ---------------------------------------------------------------- report 01

int GERAR_RELATORIO_01(const Filters& f) {
    SqlText where;
    where << QStringLiteral(" WHERE E.SPK = 990 AND E.SIT_REG = 'E'");
    const QString col = dateColumn(f.dateChoice);
    // With the emission date or an unknown choice no period is applied, and all entry notes that
    // pass the other filters are taken.
    if (!col.isEmpty() && col != QLatin1String("DT_EM")) periodCondition(where, QStringLiteral("E.") + col, f);
    partyCondition(where, f, QStringLiteral("E."));
    if (auto n = nfeNumber(f)) where.add(QStringLiteral(" AND E.NR_NFE = ?"), {*n});
    // Each choice ends in a comma because the text stands before "E.NR_LFE, D.ID"; left empty,
    // that fixed pair alone orders the rows. "TEMPO" puts the longest span between DT_RECM and
    // DT_FIM first.
    QString order;
    if (f.order == QStringLiteral("Razão Social")) order = QStringLiteral("E.RAZAO_SOCIAL, ");
    else if (f.order == QLatin1String("ORDEM COMPRA")) order = QStringLiteral("E.OC, ");
    else if (f.order == QLatin1String("N.F ENTRADA")) order = QStringLiteral("E.NR_NFE, ");
    else if (f.order == QLatin1String("TEMPO")) order = QStringLiteral("DATEDIFF(E.DT_FIM, E.DT_RECM) DESC, ");
    else if (f.order == QLatin1String("PARTNUMBER")) order = QStringLiteral("D.PARTNUMBER, ");
    SqlText ins;
    // The inner join drops a note without an item in state 'E'. DIAS counts calendar days, so 2
    // March to 12 March is 10, and it is null when either date is missing.
    ins.add(QStringLiteral("INSERT INTO RELATORIO_VELDO (cCUVNT, ITEM, NR_NFE, DT_NFE, DT_RECM, DT_FIM, OC, C_PROD, PARTNUMBER, QTDE,"
                           " RAZAO_SOCIAL, DIAS) SELECT ?, ROW_NUMBER() OVER (ORDER BY %1E.NR_LFE, D.ID), E.NR_NFE, E.DT_NFE, E.DT_RECM,"
                           " E.DT_FIM, E.OC, D.C_PROD, D.PARTNUMBER, D.QTDE, E.RAZAO_SOCIAL, DATEDIFF(E.DT_FIM, E.DT_RECM)"
                           " FROM FISCAL_LFENTRADA E JOIN FISCAL_LFENTRADA_DETALHE D ON D.NR_LFE = E.NR_LFE AND D.SIT_REG = 'E'")
                .arg(order),
            {f.workstation});
    ins.add(where.text, where.params);
    step::Transaction tx;
    db::Execute(QStringLiteral("DELETE FROM RELATORIO_VELDO WHERE cCUVNT = ?"), {f.workstation});
    const int n = int(db::Execute(ins.text, ins.params, db::Prepare::Anew));
    tx.commit();
    return n;
}

// ---------------------------------------------------------------- print rows

void GRAVAR_IMPR_RELATORIO(qint64 workstation, const PrintHeading& h, const YieldCounters& y, const RepairedTotals& r) {
    // An absent value becomes a null that still carries its type, so the column is written as null
    // and not as a zero or an invented date.
    auto date = [](const std::optional<QDate>& d) { return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate)); };
    auto real = [](const std::optional<double>& d) { return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::Double)); };
    step::Transaction tx;
    db::Execute(QStringLiteral("DELETE FROM IMPR_RELATORIO WHERE cCUVNT = ?"), {workstation});
    db::NewRow row(QStringLiteral("IMPR_RELATORIO"));
    row.set(QStringLiteral("cCUVNT"), workstation).set(QStringLiteral("DT_I"), date(h.first)).set(QStringLiteral("DT_F"), date(h.last));
    row.set(QStringLiteral("RAZAO_SOCIAL"), h.party).set(QStringLiteral("PRODUTO"), h.product);
    // Most columns bear the name of their field, but QT_TOTALREP takes TOTAL_REPARADO_OK and
    // QT_REPGAR takes TOTAL_GARANTIA23, so the pairs cannot be built from the names alone.
    const std::pair<const char*, qint64> values[] = {
        {"QT_ENVIO", y.QT_ENVIO}, {"QT_TOTALDEV", y.QT_TOTALDEV}, {"QT_DEVRP", y.QT_DEVRP}, {"QT_DEVRPOK", y.QT_DEVRPOK},
        {"QT_DEVRPOK_SDEF", y.QT_DEVRPOK_SDEF}, {"QT_DEVRPORCA", y.QT_DEVRPORCA}, {"QT_DEVPERDA", y.QT_DEVPERDA},
        {"QT_DEVDIVID", y.QT_DEVDIVID}, {"QT_DEVSCRAP", y.QT_DEVSCRAP}, {"QT_DEVBAD", y.QT_DEVBAD}, {"QT_DEVDEV", y.QT_DEVDEV},
        {"QT_TOTALSERV", r.QT_TOTALSERV}, {"QT_TOTALREP", r.TOTAL_REPARADO_OK}, {"QT_TOTALREPRP", r.QT_TOTALREPRP},
        {"QT_REPOK", r.QT_REPOK}, {"QT_REPOK_SDEF", r.QT_REPOK_SDEF}, {"QT_REPORCA", r.QT_REPORCA},
        {"QT_TOTALREPGSV", r.QT_TOTALREPGSV}, {"QT_REPNDF", r.QT_REPNDF}, {"QT_REPGAR", r.TOTAL_GARANTIA23},
        {"QT_REPPERDA", r.QT_REPPERDA}, {"QT_REPDIVID", r.QT_REPDIVID}, {"QT_REPSCRAP", r.QT_REPSCRAP}, {"QT_REPBAD", r.QT_REPBAD},
        {"QT_REPDEV", r.QT_REPDEV}, {"QT_REPDEVRP", r.QT_REPDEVRP}, {"QT_REPDEVGA", r.QT_REPDEVGA}, {"QT_PDTE", y.QT_PDTE}};
    for (const auto& [col, v] : values) row.set(QString::fromLatin1(col), v);
    row.set(QStringLiteral("IDC_YIELDGROSS"), real(y.IDC_YIELDGROSS));
    row.set(QStringLiteral("IDC_YIELDNET"), y.IDC_YIELDNET ? QVariant(*y.IDC_YIELDNET) : QVariant(QMetaType(QMetaType::LongLong)));
    row.Update();
    tx.commit();
}

void GRAVAR_IMPR_RELVELDO(qint64 workstation, const IndexPrint& p) {
    auto date = [](const std::optional<QDate>& d) { return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate)); };
    step::Transaction tx;
    db::Execute(QStringLiteral("DELETE FROM IMPR_RELVELDO WHERE cCUVNT = ?"), {workstation});
    db::NewRow row(QStringLiteral("IMPR_RELVELDO"));
    row.set(QStringLiteral("cCUVNT"), workstation).set(QStringLiteral("RAZAO_SOCIAL"), p.party).set(QStringLiteral("PARTNUMBER"), p.partNumber);
    row.set(QStringLiteral("DT_I"), date(p.first)).set(QStringLiteral("DT_F"), date(p.last));
    // The two indices are stored as the texts handed in, already formatted, so no rounding takes
    // place here.
    row.set(QStringLiteral("IQI"), p.IQI).set(QStringLiteral("IQEX"), p.IQEX);
    row.set(QStringLiteral("QTDAD"), p.QTDAD).set(QStringLiteral("QTDAP"), p.QTDAP).set(QStringLiteral("QTDRP"), p.QTDRP);
    row.Update();
    tx.commit();
}

// ---------------------------------------------------------------- number texts

QString plainNumber(double v) {
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3, and trailing
    // zeros are dropped.
    QString s = QString::number(v, 'g', 15);
    // Very small or very large values come out with an exponent; they are written again with ten
    // fixed decimals, so 0.00001234 becomes 0.0000123400 and anything smaller than the tenth
    // decimal is lost.
    if (s.contains(QLatin1Char('e'))) s = QString::number(v, 'f', 10);
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString formatHashDot00(double v) {
    QString s = QString::number(v, 'f', 2);
    // 0.5 gives ".50", -0.25 gives "-.25" and 0 gives ".00". The tests look for a point, so the
    // locale's decimal sign may be put in only afterwards.
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString formatGrouped00(double v) {
    QLocale l;
    // Resets the options so that a default locale set to omit group separators does not remove
    // them here: 1234567.891 reads 1.234.567,89 in Brazilian Portuguese.
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l.toString(v, 'f', 2);
}

} // namespace qcreports
