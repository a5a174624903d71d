#include "db/ColumnFit.h"

#include <QRegularExpression>
#include <QStringList>

namespace db {

namespace {

bool isChars(const ColumnType& t) { return t.family == QLatin1String("char") || t.family == QLatin1String("varchar"); }
bool isBytes(const ColumnType& t) { return t.family == QLatin1String("binary") || t.family == QLatin1String("varbinary"); }

// The bytes a text or blob type holds; -1 for another type.
qint64 largeBytes(const QString& family) {
    static const QStringList tiny{QStringLiteral("tinytext"), QStringLiteral("tinyblob")};
    static const QStringList plain{QStringLiteral("text"), QStringLiteral("blob")};
    static const QStringList medium{QStringLiteral("mediumtext"), QStringLiteral("mediumblob")};
    static const QStringList large{QStringLiteral("longtext"), QStringLiteral("longblob")};
    if (tiny.contains(family)) return 255;
    if (plain.contains(family)) return 65535;
    if (medium.contains(family)) return 16777215;
    if (large.contains(family)) return 4294967295LL;
    return -1;
}

// The bytes a string type holds at most (four a character), -1 for a type that is not one.
qint64 stringBytes(const ColumnType& t) {
    if (isChars(t)) return t.length * 4;
    if (isBytes(t)) return t.length;
    return largeBytes(t.family);
}

struct Range {
    QString lo, hi;   // as decimal literals
    int digits = 0;   // of the largest magnitude; 0 for a type that is not an integer
    int rank = 0;     // of the integer types by size
};

Range intRange(const ColumnType& t) {
    struct Kind {
        const char* name;
        const char *lo, *hi, *uhi;
        int digits, udigits, rank;
    };
    static const Kind kinds[] = {
        {"tinyint", "-128", "127", "255", 3, 3, 1},
        {"smallint", "-32768", "32767", "65535", 5, 5, 2},
        {"mediumint", "-8388608", "8388607", "16777215", 7, 8, 3},
        {"int", "-2147483648", "2147483647", "4294967295", 10, 10, 4},
        {"integer", "-2147483648", "2147483647", "4294967295", 10, 10, 4},
        {"bigint", "-9223372036854775808", "9223372036854775807", "18446744073709551615", 19, 20, 5},
    };
    for (const Kind& k : kinds)
        if (t.family == QLatin1String(k.name))
            return t.isUnsigned ? Range{QStringLiteral("0"), QLatin1String(k.uhi), k.udigits, k.rank}
                                : Range{QLatin1String(k.lo), QLatin1String(k.hi), k.digits, k.rank};
    return {};
}

bool isDecimal(const ColumnType& t) { return t.family == QLatin1String("decimal") || t.family == QLatin1String("numeric"); }
bool isNumber(const ColumnType& t) {
    return intRange(t).digits > 0 || isDecimal(t) || t.family == QLatin1String("float") || t.family == QLatin1String("double");
}

bool typesHold(const ColumnType& to, const ColumnType& from) {
    if (to.text.compare(from.text, Qt::CaseInsensitive) == 0) return true;
    if (isChars(to)) return isChars(from) && from.length <= to.length;
    if (isBytes(to)) return isBytes(from) && from.length <= to.length;
    if (const qint64 bytes = largeBytes(to.family); bytes >= 0) {
        const qint64 need = stringBytes(from);
        return need >= 0 && need <= bytes && !isBytes(from);
    }
    if (const Range r = intRange(to); r.digits > 0) {
        if (const Range f = intRange(from); f.digits > 0) {
            if (from.isUnsigned == to.isUnsigned) return f.rank <= r.rank;
            return from.isUnsigned && f.rank < r.rank;   // a signed value may be negative
        }
        return isDecimal(from) && from.scale == 0 && from.length < r.digits;
    }
    if (isDecimal(to)) {
        if (isDecimal(from)) return from.scale <= to.scale && from.length - from.scale <= to.length - to.scale && (!to.isUnsigned || from.isUnsigned);
        if (const Range f = intRange(from); f.digits > 0) return f.digits <= to.length - to.scale && (!to.isUnsigned || from.isUnsigned);
    }
    return false;
}

} // namespace

ColumnType parseColumnType(const QString& definition) {
    static const QRegularExpression type(QStringLiteral(R"(^\s*([A-Za-z]+)\s*(?:\(\s*([0-9]+)\s*(?:,\s*([0-9]+)\s*)?\))?(\s+unsigned)?)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notNull(QStringLiteral(R"(\bNOT\s+NULL\b)"), QRegularExpression::CaseInsensitiveOption);
    ColumnType t;
    const auto m = type.match(definition);
    if (!m.hasMatch()) return t;
    t.family = m.captured(1).toLower();
    if (!m.captured(2).isEmpty()) t.length = m.captured(2).toLongLong();
    if (!m.captured(3).isEmpty()) t.scale = m.captured(3).toInt();
    t.isUnsigned = !m.captured(4).isEmpty();
    if (isDecimal(t) && t.length < 0) t.length = 10;
    t.notNull = notNull.match(definition).hasMatch();
    t.text = m.captured(0).trimmed().simplified().toLower();
    return t;
}

bool holdsEvery(const ColumnType& to, const ColumnType& from) {
    if (to.notNull && !from.notNull) return false;
    return typesHold(to, from);
}

bool wider(const ColumnType& a, const ColumnType& b) {
    return a.family == b.family && typesHold(a, b) && !typesHold(b, a);
}

QString misfitCondition(const QString& c, const ColumnType& to, const ColumnType& from) {
    if (holdsEvery(to, from)) return QString();
    QStringList parts;
    if (to.notNull && !from.notNull) parts << c + QStringLiteral(" IS NULL");
    if (!typesHold(to, from)) {
        if (isChars(to)) {
            parts << QStringLiteral("CHAR_LENGTH(%1) > %2").arg(c).arg(to.length);
        } else if (const qint64 bytes = isBytes(to) ? to.length : largeBytes(to.family); bytes >= 0) {
            parts << QStringLiteral("OCTET_LENGTH(%1) > %2").arg(c).arg(bytes);
        } else if (const Range r = intRange(to); r.digits > 0) {
            parts << (isNumber(from) ? QStringLiteral("%1 NOT BETWEEN %2 AND %3 OR %1 <> ROUND(%1)").arg(c, r.lo, r.hi)
                                     : QStringLiteral("CAST(%1 AS CHAR) NOT REGEXP '^[+-]?[0-9]+$' OR CAST(%1 AS DECIMAL(65,0)) NOT BETWEEN %2 AND %3")
                                           .arg(c, r.lo, r.hi));
        } else if (isDecimal(to)) {
            const QString limit = QStringLiteral("1") + QString(int(to.length - to.scale), QLatin1Char('0'));
            const QString v = isNumber(from) ? c : QStringLiteral("CAST(%1 AS DECIMAL(65,30))").arg(c);
            QString cond = QStringLiteral("ABS(%1) >= %2 OR ROUND(%1, %3) <> %1").arg(v, limit).arg(to.scale);
            if (to.isUnsigned) cond += QStringLiteral(" OR %1 < 0").arg(v);
            if (!isNumber(from)) cond = QStringLiteral("CAST(%1 AS CHAR) NOT REGEXP '^[+-]?[0-9]*[.]?[0-9]+$' OR ").arg(c) + cond;
            parts << cond;
        } else {
            // A type whose values this check cannot weigh: every value may change.
            parts << c + QStringLiteral(" IS NOT NULL");
        }
    }
    for (QString& p : parts) p = QLatin1Char('(') + p + QLatin1Char(')');
    return parts.join(QStringLiteral(" OR "));
}

} // namespace db
