/*
 * Weighs one column type against another, to tell whether a column can be redefined without
 * changing what it holds. Definitions are parsed into ColumnType values, and inTable() then fills
 * in the character set and collation a text column left unnamed, from defaults read off the server
 * and overridden by the table's options. Two completed types go to holdsEvery() for a yes or no,
 * or to misfitCondition() for an SQL condition that picks the rows at risk. keyClashCondition()
 * does the like for keys whose texts will compare under another collation. The conditions are
 * returned as text and not run here; serverTextDefaults() is the one function that queries the
 * database.
 */
#include "db/ColumnFit.h"

#include "db/SqlError.h"

#include <algorithm>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace db {

namespace {

bool isChars(const ColumnType& t) { return t.family == QLatin1String("char") || t.family == QLatin1String("varchar"); }
bool isChar(const ColumnType& t) { return t.family == QLatin1String("char"); }
bool isMembers(const ColumnType& t) { return t.family == QLatin1String("enum") || t.family == QLatin1String("set"); }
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
    // Four bytes is the utf8mb4 worst case, taken whatever set the column has: varchar(100) counts
    // as 400 bytes, so it fits TEXT but not TINYTEXT.
    if (isChars(t)) return t.length * 4;
    if (isBytes(t)) return t.length;
    return largeBytes(t.family);
}

// The limits are strings because they are pasted into SQL, and because the top of an unsigned
// bigint, 18446744073709551615, is past what a qint64 holds.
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
    // Signed and unsigned digit counts differ for some types: mediumint needs 7 digits signed
    // (8388607) but 8 unsigned (16777215), and bigint needs 19 or 20.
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
    // An empty Range has digits 0, which is how callers recognise a type that is not an integer.
    return {};
}

bool isDecimal(const ColumnType& t) { return t.family == QLatin1String("decimal") || t.family == QLatin1String("numeric"); }
bool isNumber(const ColumnType& t) {
    return intRange(t).digits > 0 || isDecimal(t) || t.family == QLatin1String("float") || t.family == QLatin1String("double");
}
bool isText(const ColumnType& t) {
    return isChars(t) || isMembers(t) || t.family == QLatin1String("tinytext") || t.family == QLatin1String("text") ||
           t.family == QLatin1String("mediumtext") || t.family == QLatin1String("longtext");
}

// The members' characters, the quotes taken off.
qint64 longestMember(const ColumnType& t) {
    // Counts characters of the value, not of its literal: 'it''s' loses its outer quotes and its
    // doubled quote becomes one, giving 4.
    qint64 n = 0;
    for (const QString& m : t.members) n = std::max<qint64>(n, m.mid(1, m.size() - 2).replace(QLatin1String("''"), QLatin1String("'")).size());
    return n;
}

// The server takes utf8 as an alias of utf8mb3. Both spellings must come out alike, or an
// unchanged column would look like a change of character set.
QString canonicalCharset(const QString& c) { return c == QLatin1String("utf8") ? QStringLiteral("utf8mb3") : c; }
QString canonicalCollation(const QString& c) {
    // Cuts just the four letters of the alias, so utf8_general_ci becomes utf8mb3_general_ci; a
    // utf8mb4_ name does not match the prefix and passes through.
    return c.startsWith(QLatin1String("utf8_")) ? QStringLiteral("utf8mb3") + c.mid(4) : c;
}
// The set a collation belongs to: the server names each after its set.
QString charsetOfCollation(const QString& c) { return c == QLatin1String("binary") ? c : c.section(QLatin1Char('_'), 0, 0); }

// A text's characters all have a place in the new character set. A set neither names is the
// table's on both sides; one only `from` names goes where the check cannot tell.
bool charsetHolds(const ColumnType& to, const ColumnType& from) {
    if (!isText(to) || !isText(from)) return true;
    if (to.charset.isEmpty()) return from.charset.isEmpty();
    const QString t = to.charset, f = from.charset;
    // Widening to utf8mb4 is accepted from a set other than binary, including an unnamed one;
    // latin1 to utf8mb4 holds, while utf8mb4 to latin1 does not. Sets that merely overlap count as
    // not holding.
    return t == f || f == QLatin1String("ascii") || (t == QLatin1String("utf8mb4") && f != QLatin1String("binary"));
}

// A text that may end in spaces, which CHAR drops when it reads the value back.
bool mayEndInSpaces(const ColumnType& t) { return isText(t) && !isChar(t) && !isMembers(t); }

bool typesHold(const ColumnType& to, const ColumnType& from) {
    // Equal text is the one way a type with no rule below, such as a date or a double, is found to
    // hold. Members are left out because this comparison ignores case and would take enum('A') for
    // enum('a').
    if (to.text.compare(from.text, Qt::CaseInsensitive) == 0 && !isMembers(to)) return true;
    if (isMembers(to)) {
        // A SET value may combine several members, which an ENUM cannot store; ENUM to SET is
        // fine. Beyond that only the names count, compared exactly, and their order does not
        // matter.
        if (!isMembers(from) || (to.family == QLatin1String("enum") && from.family == QLatin1String("set"))) return false;
        for (const QString& m : from.members)
            if (!to.members.contains(m)) return false;
        return true;
    }
    // VARCHAR to CHAR is turned down even when the length is enough, since CHAR would lose
    // trailing spaces. CHAR to VARCHAR needs just the length.
    if (isChars(to))
        return (isChars(from) && from.length <= to.length && (isChar(from) || !isChar(to))) ||
               (isMembers(from) && longestMember(from) <= to.length);
    // BINARY pads a shorter value with zero bytes.
    if (to.family == QLatin1String("binary")) return from.family == QLatin1String("binary") && from.length == to.length;
    if (isBytes(to)) return isBytes(from) && from.length <= to.length;
    // Compared by worst-case bytes: varchar(16383) needs 65532 and fits TEXT, varchar(16384) needs
    // 65536 and does not. An ENUM or SET has no byte size here (-1), so it is not taken as held.
    if (const qint64 bytes = largeBytes(to.family); bytes >= 0) {
        const qint64 need = stringBytes(from);
        return need >= 0 && need <= bytes && !isBytes(from);
    }
    if (const Range r = intRange(to); r.digits > 0) {
        if (const Range f = intRange(from); f.digits > 0) {
            if (from.isUnsigned == to.isUnsigned) return f.rank <= r.rank;
            // The unsigned source needs a strictly larger type: int unsigned fits bigint, but its
            // upper half is beyond a signed int.
            return from.isUnsigned && f.rank < r.rank;   // a signed value may be negative
        }
        // Strictly fewer digits, because a type does not cover all numbers of its own digit count:
        // decimal(9,0) fits the 10 digits of int, but decimal(10,0) can reach 9999999999.
        return isDecimal(from) && from.scale == 0 && from.length < r.digits;
    }
    if (isDecimal(to)) {
        // Digits before and after the point are compared apart. decimal(10,2) has 8 before the
        // point and decimal(10,4) only 6, so the second does not hold the first despite equal
        // precision.
        if (isDecimal(from)) return from.scale <= to.scale && from.length - from.scale <= to.length - to.scale && (!to.isUnsigned || from.isUnsigned);
        // An int needs 10 digits before the point: decimal(12,2) has them, decimal(10,2) has 8.
        if (const Range f = intRange(from); f.digits > 0) return f.digits <= to.length - to.scale && (!to.isUnsigned || from.isUnsigned);
    }
    return false;
}

} // namespace

ColumnType parseColumnType(const QString& definition) {
    static const QRegularExpression type(QStringLiteral(R"(^\s*([A-Za-z]+)\s*(?:\(\s*([0-9]+)\s*(?:,\s*([0-9]+)\s*)?\))?(\s+unsigned)?)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression members(QStringLiteral(R"(^\s*(enum|set)\s*\(((?:\s*'(?:[^']|'')*'\s*,?)*)\))"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression member(QStringLiteral(R"('(?:[^']|'')*')"));
    static const QRegularExpression charset(QStringLiteral(R"(\b(?:CHARACTER\s+SET|CHARSET)\s+`?([A-Za-z0-9_]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression collation(QStringLiteral(R"(\bCOLLATE\s+`?([A-Za-z0-9_]+))"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notNull(QStringLiteral(R"(\bNOT\s+NULL\b)"), QRegularExpression::CaseInsensitiveOption);
    ColumnType t;
    // The collation is read before the character set, because a definition that names just a
    // collation takes its set from it: COLLATE latin1_bin gives latin1.
    if (const auto c = collation.match(definition); c.hasMatch()) t.collation = canonicalCollation(c.captured(1).toLower());
    if (const auto c = charset.match(definition); c.hasMatch()) t.charset = canonicalCharset(c.captured(1).toLower());
    else if (!t.collation.isEmpty()) t.charset = charsetOfCollation(t.collation);
    t.notNull = notNull.match(definition).hasMatch();
    // Must come before the general pattern, which would also match the bare word enum and return a
    // type with no members.
    if (const auto e = members.match(definition); e.hasMatch()) {
        t.family = e.captured(1).toLower();
        // Members keep their quotes and doubled quotes, so they can be pasted into SQL as literals
        // as they stand.
        for (auto it = member.globalMatch(e.captured(2)); it.hasNext();) t.members << it.next().captured(0);
        t.text = t.family + QLatin1Char('(') + t.members.join(QLatin1Char(',')) + QLatin1Char(')');
        return t;
    }
    const auto m = type.match(definition);
    if (!m.hasMatch()) return t;
    t.family = m.captured(1).toLower();
    if (!m.captured(2).isEmpty()) t.length = m.captured(2).toLongLong();
    if (!m.captured(3).isEmpty()) t.scale = m.captured(3).toInt();
    t.isUnsigned = !m.captured(4).isEmpty();
    // A bare DECIMAL has precision 10 on the server; the digit arithmetic in typesHold() needs
    // that number.
    if (isDecimal(t) && t.length < 0) t.length = 10;
    // Spaces and case are evened out so that typesHold() can compare texts. Differences that
    // remain, such as int(10) against int(11), are settled there by the type's range.
    t.text = m.captured(0).trimmed().simplified().toLower();
    return t;
}

bool holdsText(const ColumnType& t) { return isText(t); }

// Gives the per-set maps only; the default set and collation stay unset until tableTextDefaults()
// or retabled() names them. Names are lowercased to match the keys parseColumnType() produces. A
// failed query throws SqlError with the statement in its message.
TextDefaults serverTextDefaults(QSqlDatabase c) {
    QSqlQuery q(c);
    const QString sql = QStringLiteral("SELECT CHARACTER_SET_NAME, DEFAULT_COLLATE_NAME, MAXLEN FROM information_schema.CHARACTER_SETS");
    if (!q.exec(sql)) throw SqlError(serverWords(q.lastError()) + QStringLiteral(" [") + sql + QLatin1Char(']'));
    TextDefaults d;
    while (q.next()) {
        const QString set = q.value(0).toString().toLower();
        d.collationOfCharset.insert(set, q.value(1).toString().toLower());
        d.bytesPerCharacter.insert(set, q.value(2).toInt());
    }
    return d;
}

// An option that is absent is captured as an empty string, which retabled() reads as "not named".
// DEFAULT CHARSET=utf8 COLLATE=utf8_bin gives utf8mb3 and utf8mb3_bin.
TextDefaults tableTextDefaults(const TextDefaults& server, const QString& options) {
    static const QRegularExpression charset(QStringLiteral(R"((?:^| )(?:DEFAULT )?CHARSET=([A-Za-z0-9_]+))"));
    static const QRegularExpression collation(QStringLiteral(R"((?:^| )COLLATE=([A-Za-z0-9_]+))"));
    return retabled(server, charset.match(options).captured(1), collation.match(options).captured(1));
}

// Works on its own copy of the defaults. A set named alone brings its default collation, not the
// table's earlier one; a collation named alone brings its set; with neither, the defaults come
// back unchanged.
TextDefaults retabled(TextDefaults table, const QString& charset, const QString& collation) {
    const QString set = canonicalCharset(charset.toLower()), order = canonicalCollation(collation.toLower());
    if (!set.isEmpty()) {
        table.charset = set;
        table.collation = order.isEmpty() ? table.collationOfCharset.value(set) : order;
    } else if (!order.isEmpty()) {
        table.charset = charsetOfCollation(order);
        table.collation = order;
    }
    return table;
}

ColumnType inTable(ColumnType t, const TextDefaults& table) {
    if (!isText(t)) return t;
    // No set here also means no collation was named, as parseColumnType() derives the set from a
    // collation; so nothing the column stated is overwritten.
    if (t.charset.isEmpty()) {
        t.charset = table.charset;
        t.collation = table.collation;
    } else if (t.collation.isEmpty()) {
        // A column that names its set takes that set's default collation, even where the table
        // uses the same set with another collation.
        t.collation = table.collationOfCharset.value(t.charset);
    }
    return t;
}

ColumnType converted(ColumnType t, const QString& charset, const QString& collation, const TextDefaults& server) {
    if (!isText(t)) return t;
    const QString set = canonicalCharset(charset.toLower());
    if (const qint64 bytes = largeBytes(t.family); bytes >= 0) {
        // Room for the same number of characters in the new set: TEXT from utf8mb3 to utf8mb4 is
        // 65535 / 3 * 4 = 87380 bytes, which calls for MEDIUMTEXT. The fallback of 1 and the max()
        // keep an unknown set from dividing by zero.
        const qint64 need = bytes / std::max(server.bytesPerCharacter.value(t.charset, 1), 1) * server.bytesPerCharacter.value(set, 1);
        for (const char* family : {"tinytext", "text", "mediumtext", "longtext"}) {
            const qint64 holds = largeBytes(QString::fromLatin1(family));
            if (holds < need && qstrcmp(family, "longtext") != 0) continue;
            // The type grows but does not shrink: TEXT going from four bytes a character to one
            // needs 16383 and stays TEXT. LONGTEXT ends the search even when the need exceeds it,
            // there being nothing larger.
            if (holds > bytes) t.family = t.text = QString::fromLatin1(family);
            break;
        }
    }
    t.charset = set;
    t.collation = collation.isEmpty() ? server.collationOfCharset.value(set) : canonicalCollation(collation.toLower());
    return t;
}

bool holdsEvery(const ColumnType& to, const ColumnType& from) {
    if (to.notNull && !from.notNull) return false;
    return typesHold(to, from) && charsetHolds(to, from);
}

bool wider(const ColumnType& a, const ColumnType& b) {
    // typesHold() asks for equal lengths of BINARY because of the padding, so the general test
    // below could not find one wider than another.
    if (a.family == QLatin1String("binary")) return a.family == b.family && a.length > b.length;
    // Strictly wider within one family: varchar(20) over varchar(10), but not bigint over int, nor
    // a type over its equal.
    return a.family == b.family && typesHold(a, b) && !typesHold(b, a);
}

QString misfitCondition(const QString& c, const ColumnType& to, const ColumnType& from) {
    // An empty condition means that no row needs checking, so the caller must not paste it into a
    // WHERE clause.
    if (holdsEvery(to, from)) return QString();
    QStringList parts;
    if (to.notNull && !from.notNull) parts << c + QStringLiteral(" IS NULL");
    // A text read as the other character set and back: a character it has no place for comes
    // back as another one. A set the check is not told leaves every value in doubt.
    if (!charsetHolds(to, from))
        parts << (to.charset.isEmpty() ? c + QStringLiteral(" IS NOT NULL")
                                       : QStringLiteral("HEX(CONVERT(CONVERT(%1 USING %2) USING utf8mb4)) <> HEX(CONVERT(%1 USING utf8mb4))")
                                             .arg(c, to.charset));
    // Members compare as written: a member in another case, or with the spaces the server drops
    // after a member's name, is another value.
    const QString asWritten = QStringLiteral("CONVERT(%1 USING utf8mb4) COLLATE utf8mb4_nopad_bin").arg(c);
    // The branches go by the target's family, and a pairing none of them covers ends at the last
    // one, which picks all non-null values. A number going into an ENUM lands there, as does a
    // non-member type going into a SET.
    if (!typesHold(to, from)) {
        if (to.family == QLatin1String("enum") && !isNumber(from)) {
            // A number would be taken for a member's place, not its name: refused below.
            parts << QStringLiteral("%1 NOT IN (%2)").arg(asWritten, to.members.join(QStringLiteral(", ")));
        } else if (to.family == QLatin1String("set") && isMembers(from)) {
            // At least one member is missing whenever this point is reached, so the list is not
            // empty. From set('a','b','c') to set('a','b'), rows holding 'c' are picked.
            QStringList lost;
            for (const QString& m : from.members)
                if (!to.members.contains(m)) lost << QStringLiteral("FIND_IN_SET(%1, %2) > 0").arg(m, asWritten);
            parts << lost.join(QStringLiteral(" OR "));
        } else if (isChars(to)) {
            QString cond = QStringLiteral("CHAR_LENGTH(%1) > %2").arg(c).arg(to.length);
            // CHAR reads a value back without its trailing spaces.
            if (isChar(to) && mayEndInSpaces(from)) cond += QStringLiteral(" OR CHAR_LENGTH(%1) <> CHAR_LENGTH(RTRIM(%1))").arg(c);
            parts << cond;
        } else if (to.family == QLatin1String("binary")) {
            // Cut when longer, padded with zero bytes when shorter.
            parts << QStringLiteral("OCTET_LENGTH(%1) <> %2").arg(c).arg(to.length);
        } else if (const qint64 bytes = isBytes(to) ? to.length : largeBytes(to.family); bytes >= 0 && !isMembers(to)) {
            parts << QStringLiteral("OCTET_LENGTH(%1) > %2").arg(c).arg(bytes);
        } else if (const Range r = intRange(to); r.digits > 0) {
            // A text converts when it is written as the number it becomes: no sign but a minus, no
            // leading zero, no space, no point.
            parts << (isNumber(from) ? QStringLiteral("%1 NOT BETWEEN %2 AND %3 OR %1 <> ROUND(%1)").arg(c, r.lo, r.hi)
                                     : QStringLiteral("CAST(%1 AS CHAR) NOT REGEXP '^-?(0|[1-9][0-9]*)$' OR CAST(%1 AS DECIMAL(65,0)) NOT BETWEEN %2 AND %3")
                                           .arg(c, r.lo, r.hi));
        } else if (isDecimal(to)) {
            // The first magnitude that no longer fits: decimal(10,2) has 8 digits before the
            // point, so the limit is 1 followed by 8 zeros, 100000000. ROUND then catches digits
            // past the scale.
            const QString limit = QStringLiteral("1") + QString(int(to.length - to.scale), QLatin1Char('0'));
            const QString v = isNumber(from) ? c : QStringLiteral("CAST(%1 AS DECIMAL(65,30))").arg(c);
            QString cond = QStringLiteral("ABS(%1) >= %2 OR ROUND(%1, %3) <> %1").arg(v, limit).arg(to.scale);
            if (to.isUnsigned) cond += QStringLiteral(" OR %1 < 0").arg(v);
            // Text that is not a plain decimal, such as 1e5 or 5. with nothing after the point, is
            // picked by its spelling rather than by what the cast makes of it.
            if (!isNumber(from)) cond = QStringLiteral("CAST(%1 AS CHAR) NOT REGEXP '^-?[0-9]*[.]?[0-9]+$' OR ").arg(c) + cond;
            parts << cond;
        } else {
            // A type whose values this check cannot weigh: every value may change.
            parts << c + QStringLiteral(" IS NOT NULL");
        }
    }
    // Parts contain ORs of their own, hence the parentheses. The joined result has none around it,
    // so a caller combining it with AND must add them.
    for (QString& p : parts) p = QLatin1Char('(') + p + QLatin1Char(')');
    return parts.join(QStringLiteral(" OR "));
}

namespace {

// An ENUM or SET is kept by its member's place, which no collation changes.
bool comparedOtherwise(const KeyPart& p) {
    // Either a new set or a new collation is enough, since both can change which texts count as
    // equal.
    return isText(p.to) && isText(p.from) && !isMembers(p.to) && (p.to.charset != p.from.charset || p.to.collation != p.from.collation);
}

} // namespace

bool comparesOtherwise(const QVector<KeyPart>& parts) { return std::any_of(parts.begin(), parts.end(), comparedOtherwise); }

// Picks all rows of a clashing group, not just the later ones. Going from utf8mb4_bin to
// utf8mb4_general_ci, 'Ana' and 'ANA' become equal and both are returned. An empty result means
// the key compares as before.
QString keyClashCondition(const QString& table, const QVector<KeyPart>& parts) {
    if (!comparesOtherwise(parts)) return QString();
    QStringList values, held;
    for (const KeyPart& p : parts) {
        // Columns that compare as before still join the tuple, because a clash needs the whole key
        // to be equal.
        QString v = comparedOtherwise(p) ? QStringLiteral("CONVERT(%1 USING %2) COLLATE %3").arg(p.column, p.to.charset, p.to.collation) : p.column;
        // A prefix key compares just its first characters, so texts that differ later still clash;
        // the cut is made on the converted text. Zero or less means the whole column.
        if (p.prefix > 0) v = QStringLiteral("LEFT(%1, %2)").arg(v).arg(p.prefix);
        values << v;
        // A key holds any number of rows with a NULL in it.
        held << p.column + QStringLiteral(" IS NOT NULL");
    }
    const QString tuple = QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString present = held.join(QStringLiteral(" AND "));
    // The NULL test is applied inside as well as outside, so rows with a NULL are not counted
    // towards a group.
    return QStringLiteral("%1 AND %2 IN (SELECT %3 FROM %4 WHERE %1 GROUP BY %3 HAVING COUNT(*) > 1)")
        .arg(present, tuple, values.join(QStringLiteral(", ")), table);
}

} // namespace db
