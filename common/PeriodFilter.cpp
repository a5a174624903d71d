/*
 * Turns a period choice and its typed texts into SQL date conditions added to a statement under
 * construction. MONTAR_FILTRO_PERIODO finds the kind in kKinds, whose group picks one column from
 * the choice's row in kColumns, and hands that column to onColumn. There the kind's shape decides
 * which texts are read and how they become day bounds, with the end bound being the day after the
 * last one wanted. A choice that cannot be resolved or a field left blank ends early, and the
 * statement gets no date filter from here.
 */
#include "common/PeriodFilter.h"
#include "common/step/Parse.h"
#include "common/LoginContext.h"
#include "common/Globals.h"

#include <array>

namespace {

// Column groups: which kinds share one column of the choice table.
enum Group { DMA, MA, MATUAL, PER, MISC, APOS, AVENCER, GROUPS };

struct ColumnRow {
    const char* choice;
    // Indexed by Group, so the entries must stand in the enum's order: "CHEGADA" with "PERIODO"
    // reads index 3, finds nullptr and filters nothing.
    std::array<const char*, GROUPS> col;   // nullptr: the kind does not offer the choice
};

// Column choice -> column, by kind group. Names are the program's own constants.
const ColumnRow kColumns[] = {
    {"Data Vencto", {"DT_VCTO", "DT_VCTO", "DT_VCTO", "A.DT_VCTO", nullptr, nullptr, "DT_VCTO"}},
    {"DT VENCTO", {nullptr, nullptr, nullptr, nullptr, nullptr, "DT_VCTO", "DT_VCTO"}},
    {"RECEBIMENTO", {"DT_RCTO", "DT_RCTO", "DT_RCTO", "DT_RCTO", "DT_RCTO", "DT_RCTO", "DT_RCTO"}},
    {"DATA RECBTO", {nullptr, nullptr, nullptr, "DT_RCTO", nullptr, nullptr, nullptr}},
    {"CHEGADA", {nullptr, nullptr, nullptr, nullptr, "DT_RECM", "DT_RECM", "DT_RECM"}},
    {"NF ENTRADA", {"DT_NFE", "DT_NFE", "DT_NFE", "DT_NFE", "DT_NFE", "DT_NFE", "DT_NFE"}},
    {"DATA NF ENTRADA", {nullptr, "DT_NFE", nullptr, "DT_NFE", nullptr, nullptr, nullptr}},
    {"DT_RRME", {"DT_RRME", "DT_RRME", nullptr, "DT_RRME", nullptr, nullptr, nullptr}},
    {"DATA ENVIO RME", {"DT_LRME", "DT_LRME", nullptr, "DT_LRME", nullptr, nullptr, nullptr}},
    {"DATA FIM RME", {"DT_FRME", "DT_FRME", nullptr, "DT_FRME", nullptr, nullptr, nullptr}},
    {"Data Emissão", {"A.DT_EM", "DT_EM", "DT_EM", "A.DT_EM", nullptr, nullptr, nullptr}},
    {"EMISSÃO", {"A.DT_EM", "DT_EM", "DT_EM", nullptr, nullptr, nullptr, nullptr}},
    {"DATA EMISSAO", {"A.DT_EM", "DT_EM", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"EMISSAO N.FISCAL", {"A.DT_EM", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"DATA MOVIMENTO", {"DT_MOVE", "DT_MOVE", "DT_MOVE", "DT_MOVE", nullptr, nullptr, nullptr}},
    {"DATA FECHTO", {nullptr, "DT_FIM", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"NF SAIDA", {nullptr, "DT_NFS", nullptr, "DT_NFS", nullptr, nullptr, nullptr}},
    {"N.F SAIDA", {nullptr, nullptr, nullptr, "DT_DF", nullptr, nullptr, nullptr}},
    {"DATA NFS", {nullptr, nullptr, nullptr, "DT_DF", nullptr, nullptr, nullptr}},
    {"CTRLSAIDA(ERM)", {nullptr, "DT_ERM", nullptr, "DT_ERM", nullptr, nullptr, nullptr}},
    {"PRODUÇÃO", {"DT_PROD", "DT_PROD", nullptr, "DT_PROD", nullptr, nullptr, nullptr}},
};

// What a kind reads and how its condition is shaped.
enum Shape { EQ_DATE, YEAR_MONTH, CUR_MONTH, YEAR, DAY, DAY_YEAR, DAY_MONTH, BETWEEN, AFTER, AFTER_TODAY, BEFORE,
             FROM_ON, UNTIL, SPAN };

// The group serves the column lookup alone and the shape the condition alone, which is why "ANO"
// and "DIA" can share MISC and still build different conditions.
struct KindRow {
    const char* kind;
    Group group;
    Shape shape;
    const char* emptyField;   // the mask's empty text of the single field; nullptr when not read
};

// Each empty text must equal the blank mask of its kind character for character, or a blank field
// would pass as typed and reach the parser.
const KindRow kKinds[] = {
    {"DIA/MES/ANO", DMA, EQ_DATE, "__/__/____"},
    {"MES/ANO", MA, YEAR_MONTH, "__/____"},
    {"MES ATUAL", MATUAL, CUR_MONTH, nullptr},
    {"ANO", MISC, YEAR, "____"},
    {"DIA", MISC, DAY, "__"},
    {"DIA/ANO", MISC, DAY_YEAR, "__/____"},
    {"DIA/MES", MISC, DAY_MONTH, "__/__"},
    {"PERIODO", PER, BETWEEN, nullptr},
    {"APOS A DATA", APOS, AFTER, "__/__/____"},
    {"A VENCER", AVENCER, AFTER_TODAY, nullptr},
    {"ANTES DA DATA", MISC, BEFORE, "__/__/____"},
    {"PARTIR DATA", MISC, FROM_ON, "__/__/____"},
    {"PARTIR ANTES DATA", MISC, UNTIL, "__/__/____"},
    {"BIMESTRE", MISC, SPAN, nullptr},
    {"TRIMESTRE", MISC, SPAN, nullptr},
    {"SEMESTRE", MISC, SPAN, nullptr},
};

const KindRow* kindRow(const QString& kind) {
    if (kind.isEmpty()) return nullptr;
    for (const KindRow& r : kKinds)
        if (kind == QString::fromUtf8(r.kind)) return &r;
    return nullptr;
}

// A half-filled mask such as "__/__/2024" does not count as untyped and goes on to be parsed.
bool untyped(const QString& text, const char* emptyText) {
    return text.isEmpty() || text == QLatin1String(emptyText);
}

// A date the caller validated; anything else is a run-time error for its trap.
QDate fullDate(const QString& text) { return parse::typed(parse::date(text), text); }


} // namespace

namespace periodfilter {

bool span(const QString& kind, int year, int part, QDate& first, QDate& last) {
    int months = 0;
    if (kind == QLatin1String("BIMESTRE")) months = 2;
    else if (kind == QLatin1String("TRIMESTRE")) months = 3;
    else if (kind == QLatin1String("SEMESTRE")) months = 6;
    // The highest part follows from the length: 12 / 2 = 6, 12 / 3 = 4, 12 / 6 = 2. Testing months
    // first keeps an unknown kind from dividing by zero.
    if (months == 0 || part < 1 || part > 12 / months || year < 1) return false;
    // "TRIMESTRE" part 2 of 2024 starts in month (2 - 1) * 3 + 1 = 4, on 1 April; three months on,
    // less one day, is 30 June.
    first = QDate(year, (part - 1) * months + 1, 1);
    last = first.addMonths(months).addDays(-1);
    return true;
}

} // namespace periodfilter

int MONTAR_FILTRO_PERIODO(SqlText& sql, const QString& column, const QString& kind, const QString& field,
                          const QString& from, const QString& to, const QString& year, const QString& part) {
    const KindRow* k = kindRow(kind);
    if (!k) return 0;
    QString col;
    for (const ColumnRow& r : kColumns)
        if (column == QString::fromUtf8(r.choice)) {
            // The first row with this choice ends the search even when its entry is nullptr, and
            // col then stays empty. Some entries carry the alias A, as "Data Vencto" with
            // "PERIODO" does, so the statement must define it.
            if (r.col[k->group]) col = QString::fromLatin1(r.col[k->group]);
            break;
        }
    if (col.isEmpty()) return 0;
    return periodfilter::onColumn(sql, col, kind, field, from, to, year, part);
}

int periodfilter::onColumn(SqlText& sql, const QString& col, const QString& kind, const QString& field, const QString& from,
                           const QString& to, const QString& year, const QString& part) {
    const KindRow* k = kindRow(kind);
    if (!k || col.isEmpty()) return 0;
    // The blank checks come before any parsing because a blank field means no filter, while
    // fullDate treats text that is not a date as an error.
    if (k->emptyField && untyped(field, k->emptyField)) return 0;
    if (k->shape == BETWEEN && (untyped(from, "__/__/____") || untyped(to, "__/__/____"))) return 0;
    if (k->shape == SPAN && (year.trimmed().isEmpty() || part.trimmed().isEmpty())) return 0;

    const QString today = login::workingDateText();
    // Every condition on the date itself compares the bare column with day bounds, so
    // an index on the column serves it; only a day of every month or year cannot.
    const QString atLeast = QStringLiteral(" AND %1 >= ?").arg(col), below = QStringLiteral(" AND %1 < ?").arg(col);
    // The values are bound in placeholder order, first and then end. As end itself is excluded, a
    // value with a time of day, such as 31 March 15:00, still falls inside March when end is 1
    // April.
    auto range = [&](const QDate& first, const QDate& end) {
        // A month or year outside the calendar matches nothing, as no date has it.
        if (!first.isValid() || !end.isValid()) sql << QStringLiteral(" AND 1 = 0");
        else sql.add(atLeast + below, {first, end});
    };
    // 12/2024 gives 01/12/2024 up to but not including 01/01/2025, so no month length is needed.
    // Month 13 makes first invalid, and the date derived from it too, which range turns into no
    // match.
    auto month = [&](int year, int m) {
        const QDate first(year, m, 1);
        range(first, first.addMonths(1));
    };
    auto wholeYear = [&](int year) {
        const QDate first(year, 1, 1);
        range(first, first.addYears(1));
    };
    switch (k->shape) {
    case EQ_DATE: {
        const QDate d = fullDate(field);
        range(d, d.addDays(1));
        break;
    }
    case YEAR_MONTH: month(parse::integer(field.mid(3, 4)), parse::integer(field.mid(0, 2))); break;
    // The working date is cut by position as dd/mm/yyyy: the month at 3, the year at 6.
    case CUR_MONTH: month(parse::integer(today.mid(6, 4)), parse::integer(today.mid(3, 2))); break;
    case YEAR: wholeYear(parse::integer(field)); break;
    case DAY: sql.add(QStringLiteral(" AND DAY(%1) = ?").arg(col), {parse::integer(field.mid(0, 2))}); break;
    case DAY_YEAR: {
        const int day = parse::integer(field.mid(0, 2));
        // The two conditions narrow each other: "15/2024" keeps the 15th of each month of 2024.
        wholeYear(parse::integer(field.mid(3, 4)));
        sql.add(QStringLiteral(" AND DAY(%1) = ?").arg(col), {day});
        break;
    }
    case DAY_MONTH:
        sql.add(QStringLiteral(" AND DAY(%1) = ? AND MONTH(%1) = ?").arg(col), {parse::integer(field.mid(0, 2)), parse::integer(field.mid(3, 2))});
        break;
    case BETWEEN: {
        const QDate first = fullDate(from), last = fullDate(to);
        // The closing day counts in full: a period ending 31/03 is bound as before 01/04. A start
        // later than the end is not refused here; the bounds then exclude each other and no row
        // matches.
        range(first, last.addDays(1));
        break;
    }
    // Strictly after the typed day: 10/05/2024 becomes >= 11/05/2024, which also leaves out the
    // later hours of the 10th.
    case AFTER: sql.add(atLeast, {fullDate(field).addDays(1)}); break;
    case AFTER_TODAY: sql.add(atLeast, {fullDate(today).addDays(1)}); break;
    case BEFORE: sql.add(below, {fullDate(field)}); break;
    case FROM_ON: sql.add(atLeast, {fullDate(field)}); break;
    // Takes in the whole typed day, whereas BEFORE stops at its first instant.
    case UNTIL: sql.add(below, {fullDate(field).addDays(1)}); break;
    case SPAN: {
        QDate first, last;
        const auto y = parse::whole32(year), n = parse::whole32(part);
        // An unreadable number or a part beyond the kind's limit appends nothing, unlike an
        // impossible month in "MES/ANO", which appends a condition no row meets.
        if (!y || !n || !periodfilter::span(kind, *y, *n, first, last)) return 0;
        range(first, last.addDays(1));
        break;
    }
    }
    return 0;
}

int MONTAR_FILTRO_PERIODO(const QString& column, const QString& kind, const QString& field, const QString& from,
                          const QString& to, const QString& year, const QString& part) {
    return MONTAR_FILTRO_PERIODO(g::TEXTO_SQL, column, kind, field, from, to, year, part);
}
