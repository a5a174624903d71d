/*
 * Runs one server-side prepared statement through the client library's native calls and turns its
 * result into Qt values. The order is prepare(), execute(), then read(), with execute() and read()
 * repeatable on the same statement. execute() copies the parameters into member arrays whose
 * addresses the library reads while sending. On the way back, describe() lays out one shared row
 * buffer, each fetch fills it, and value() converts each cell unless a repeated text is shared
 * from the row before. After a failed execute or read, a flag makes the next execute() reset the
 * statement first.
 */
#include "db/PreparedStatement.h"
#include "db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cstring>
#include <errmsg.h>
#include <string>
#include <mysql.h>

namespace db::detail {
namespace {

// The three type tests decide how describe() reads a column. What none of them accepts is read as
// text.
bool isIntegerType(int t) {
    return t == MYSQL_TYPE_TINY || t == MYSQL_TYPE_SHORT || t == MYSQL_TYPE_LONG || t == MYSQL_TYPE_INT24 || t == MYSQL_TYPE_LONGLONG ||
           t == MYSQL_TYPE_YEAR;
}

// MYSQL_TYPE_TIME is left out on purpose of range: it falls through to text, so a value such as
// 30:15:00, which QTime cannot hold, arrives whole.
bool isTemporalType(int t) {
    return t == MYSQL_TYPE_DATE || t == MYSQL_TYPE_NEWDATE || t == MYSQL_TYPE_DATETIME || t == MYSQL_TYPE_TIMESTAMP;
}

bool isDecimalType(int t) {
    return t == MYSQL_TYPE_FLOAT || t == MYSQL_TYPE_DOUBLE || t == MYSQL_TYPE_DECIMAL || t == MYSQL_TYPE_NEWDECIMAL;
}

// The value types the driver gives for each column type, so the program sees what it saw
// through the driver's own statements.
int metaTypeOf(int t, unsigned flags) {
    const bool u = flags & UNSIGNED_FLAG;
    switch (t) {
    case MYSQL_TYPE_TINY: return u ? QMetaType::UChar : QMetaType::Char;
    case MYSQL_TYPE_SHORT: return u ? QMetaType::UShort : QMetaType::Short;
    case MYSQL_TYPE_LONG: case MYSQL_TYPE_INT24: return u ? QMetaType::UInt : QMetaType::Int;
    case MYSQL_TYPE_YEAR: return QMetaType::Int;
    case MYSQL_TYPE_LONGLONG: return u ? QMetaType::ULongLong : QMetaType::LongLong;
    case MYSQL_TYPE_FLOAT: case MYSQL_TYPE_DOUBLE: case MYSQL_TYPE_DECIMAL: case MYSQL_TYPE_NEWDECIMAL: return QMetaType::Double;
    case MYSQL_TYPE_DATE: case MYSQL_TYPE_NEWDATE: return QMetaType::QDate;
    case MYSQL_TYPE_DATETIME: case MYSQL_TYPE_TIMESTAMP: return QMetaType::QDateTime;
    case MYSQL_TYPE_STRING: case MYSQL_TYPE_VAR_STRING: case MYSQL_TYPE_VARCHAR: case MYSQL_TYPE_BIT:
    case MYSQL_TYPE_TINY_BLOB: case MYSQL_TYPE_MEDIUM_BLOB: case MYSQL_TYPE_LONG_BLOB: case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_GEOMETRY: case MYSQL_TYPE_JSON:
        // The flag, not the column type, separates bytes from characters here: the same BLOB type
        // code gives a QByteArray with BINARY_FLAG and a QString without it.
        return (flags & BINARY_FLAG) ? QMetaType::QByteArray : QMetaType::QString;
    default: return QMetaType::QString;   // a time of day (also beyond 24 h), an enumeration, a bare NULL
    }
}

// Works on the result of metaTypeOf(), so a type added there needs a case here as well, or it is
// counted as an integer by the default.
Field::Kind kindOf(int metaType) {
    switch (metaType) {
    case QMetaType::Double: return Field::Kind::Decimal;
    case QMetaType::QString: case QMetaType::QByteArray: return Field::Kind::Text;
    case QMetaType::QDate: case QMetaType::QDateTime: return Field::Kind::Other;
    default: return Field::Kind::Integer;
    }
}

// A QVariant can hold a null QString or an invalid QDate without being null itself, so the held
// value is asked too. An empty but non-null string is not null here and is sent as empty text.
bool isNullValue(const QVariant& v) {
    if (v.isNull()) return true;
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate*>(v.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime*>(v.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime*>(v.constData())->isNull();
    default: return false;
    }
}

constexpr unsigned long kTextStart = 256;   // a longer text is read again at its length

} // namespace

// Gives callers outside this unit the same mapping that describe() uses, so both agree on a
// column's type.
int columnMetaType(int sqlType, unsigned flags) { return metaTypeOf(sqlType, flags); }

// mysql_stmt_init() gives null when memory runs out. The constructor cannot report that, so
// prepare() does; the other methods count on a successful prepare().
PreparedStatement::PreparedStatement(st_mysql* mysql) : m_stmt(mysql_stmt_init(mysql)) {}

PreparedStatement::~PreparedStatement() {
    if (m_stmt) mysql_stmt_close(m_stmt);
}

// Call it right after the failing call: the next call on the statement, even one that frees the
// result, may replace the error it copies. Without a statement there is nothing to ask, hence the
// fixed code and message.
void PreparedStatement::fail(StatementError& e) const {
    e.code = m_stmt ? int(mysql_stmt_errno(m_stmt)) : CR_OUT_OF_MEMORY;
    e.message = m_stmt ? QString::fromUtf8(mysql_stmt_error(m_stmt)) : QStringLiteral("sem memória");
}

bool PreparedStatement::prepare(const QString& sql, StatementError& e) {
    if (!m_stmt) return fail(e), false;
    const QByteArray text = sql.toUtf8();
    const StatementClock waited;
    if (mysql_stmt_prepare(m_stmt, text.constData(), text.size()) != 0) return fail(e), false;
    return true;
}

bool PreparedStatement::execute(const Params& params, StatementError& e) {
    // The flag is cleared after the reset has succeeded, so a failed reset is tried again at the
    // next execute().
    if (m_needsReset) {
        const StatementClock waited;
        if (mysql_stmt_reset(m_stmt) != 0) return fail(e), false;
        m_needsReset = false;
    }
    const unsigned count = mysql_stmt_param_count(m_stmt);
    // A value too many or too few is a statement that would run other than it was written
    // (a missing mark drops its value and the condition no longer holds): it is never sent.
    if (count != unsigned(params.size())) {
        e.code = CR_PARAMS_NOT_BOUND;
        e.message = QStringLiteral("A instrução tem %1 marcador(es) de valor e recebeu %2 valor(es): não foi executada").arg(count).arg(params.size());
        return false;
    }
    if (count > 0) {
        // Zeroing matters on a repeated run: an is_null pointer or is_unsigned left by the last
        // values would otherwise apply to the new ones. assign() reuses the memory when the count
        // has not grown.
        m_paramBinds.assign(count * sizeof(MYSQL_BIND), 0);
        m_paramTimes.assign(count * sizeof(MYSQL_TIME), 0);
        m_paramNumbers.assign(count, 0);
        m_paramReals.assign(count, 0.0);
        m_paramNulls.assign(count, 1);
        // Reserved whole: a text's buffer stays where it was bound.
        m_paramTexts.clear();
        m_paramTexts.reserve(count);
        auto* binds = reinterpret_cast<MYSQL_BIND*>(m_paramBinds.data());
        auto* times = reinterpret_cast<MYSQL_TIME*>(m_paramTimes.data());
        auto& texts = m_paramTexts;
        auto& numbers = m_paramNumbers;
        auto& reals = m_paramReals;
        auto* nulls = reinterpret_cast<my_bool*>(m_paramNulls.data());
        for (unsigned i = 0; i < count; ++i) {
            const QVariant& v = params[int(i)];
            MYSQL_BIND& b = binds[i];
            if (isNullValue(v)) {
                b.buffer_type = MYSQL_TYPE_NULL;
                // The null flags were filled with 1 and are pointed at just here, so a value that
                // is present keeps a zero is_null and is sent as not null.
                b.is_null = &nulls[i];
                continue;
            }
            switch (v.typeId()) {
            case QMetaType::QByteArray:
                texts.push_back(v.toByteArray());
                // Bytes go as BLOB and text as STRING, so the server applies no character set
                // conversion to the bytes.
                b.buffer_type = MYSQL_TYPE_BLOB;
                b.buffer = const_cast<char*>(texts.back().constData());
                b.buffer_length = texts.back().size();
                break;
            case QMetaType::QDate:
            case QMetaType::QTime:
            case QMetaType::QDateTime: {
                MYSQL_TIME& t = times[i];
                // A lone time has no date and a lone date no time, and the fields not filled below
                // stay at the zero given by assign().
                const QDate d = v.typeId() == QMetaType::QTime ? QDate() : v.toDate();
                const QTime tm = v.typeId() == QMetaType::QDate ? QTime() : v.toTime();
                if (d.isValid()) { t.year = d.year(); t.month = d.month(); t.day = d.day(); }
                // second_part counts microseconds and QTime milliseconds: 250 ms is sent as
                // 250000.
                if (tm.isValid()) { t.hour = tm.hour(); t.minute = tm.minute(); t.second = tm.second(); t.second_part = tm.msec() * 1000; }
                if (v.typeId() == QMetaType::QTime) { b.buffer_type = MYSQL_TYPE_TIME; t.time_type = MYSQL_TIMESTAMP_TIME; }
                else if (v.typeId() == QMetaType::QDate) { b.buffer_type = MYSQL_TYPE_DATE; t.time_type = MYSQL_TIMESTAMP_DATE; }
                else { b.buffer_type = MYSQL_TYPE_DATETIME; t.time_type = MYSQL_TIMESTAMP_DATETIME; }
                b.buffer = &t;
                b.buffer_length = sizeof(MYSQL_TIME);
                break;
            }
            case QMetaType::Int:
            case QMetaType::UInt: {
                // Signed and unsigned share one path by keeping the bit pattern: 4294967295 is
                // stored as -1, and is_unsigned makes the server read it as 4294967295 again.
                const qint32 x = v.typeId() == QMetaType::Int ? v.toInt() : qint32(v.toUInt());
                // The slot is a long long, but its first four bytes are what MYSQL_TYPE_LONG
                // reads, so the value is copied to the start of the slot rather than assigned.
                std::memcpy(&numbers[i], &x, sizeof x);
                b.buffer_type = MYSQL_TYPE_LONG;
                b.is_unsigned = v.typeId() == QMetaType::UInt;
                b.buffer = &numbers[i];
                b.buffer_length = sizeof x;
                break;
            }
            case QMetaType::Bool: {
                const char x = v.toBool() ? 1 : 0;
                std::memcpy(&numbers[i], &x, 1);
                b.buffer_type = MYSQL_TYPE_TINY;
                b.buffer = &numbers[i];
                b.buffer_length = 1;
                break;
            }
            case QMetaType::Double:
                reals[i] = v.toDouble();
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &reals[i];
                b.buffer_length = sizeof(double);
                break;
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                // As with the 32-bit values, an unsigned one above the signed range keeps its
                // bits, and is_unsigned tells the server how to read them.
                numbers[i] = v.toLongLong();
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.is_unsigned = v.typeId() == QMetaType::ULongLong;
                b.buffer = &numbers[i];
                b.buffer_length = sizeof(long long);
                break;
            // Strings arrive here, and so does each type without a case of its own, which is sent
            // as the text QVariant makes of it. The server then converts that text to the column's
            // type.
            default:
                texts.push_back(v.toString().toUtf8());
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = const_cast<char*>(texts.back().constData());
                b.buffer_length = texts.back().size();
                break;
            }
        }
        // The library takes over the descriptions but not the data they point to. The member
        // arrays and the texts must therefore stay untouched until mysql_stmt_execute() has
        // returned.
        if (mysql_stmt_bind_param(m_stmt, binds) != 0) return fail(e), false;
    }
    bool sent;
    {
        // The inner block ends the clock's life with the call, so that the clean-up below does not
        // fall within it.
        const StatementClock waited;
        sent = mysql_stmt_execute(m_stmt) == 0;
    }
    // The texts were needed until they were sent; a long one is not kept with the statement.
    m_paramTexts.clear();
    if (!sent) {
        // The error is copied at once, while the reset waits for the next execute(): a statement
        // that is not run again costs no extra round trip.
        fail(e);
        m_needsReset = true;
        return false;
    }
    return true;
}

// Works in two passes, because the buffer's address is final once its total size is known: the
// first pass gives each column a type, a capacity and an offset, the second points the binds into
// the allocated buffer. read() calls it again when the columns differ from those described.
void PreparedStatement::describe() {
    const unsigned n = mysql_stmt_field_count(m_stmt);
    const MYSQL_FIELD* fields = m_stmt->fields;
    m_columns.resize(int(n));
    m_names.resize(int(n));
    m_kinds.resize(int(n));
    // Decimal columns are numbered among themselves and the others keep -1: for a text and two
    // decimals the list is -1, 0, 1.
    m_exactColumn.fill(-1, int(n));
    m_exactCount = 0;
    int offset = 0;
    for (unsigned i = 0; i < n; ++i) {
        Column& c = m_columns[int(i)];
        const MYSQL_FIELD& f = fields[i];
        c.sqlType = int(f.type);
        c.flags = f.flags;
        c.metaType = metaTypeOf(c.sqlType, c.flags);
        c.kind = kindOf(c.metaType);
        if (isIntegerType(c.sqlType)) {
            c.read = Column::Read::Integer;
            // Eight bytes hold the widest integer, and the narrower ones use the start of the
            // slot.
            c.capacity = 8;
        } else if (isTemporalType(c.sqlType)) {
            c.read = Column::Read::Temporal;
            c.capacity = sizeof(MYSQL_TIME);
        } else {
            c.read = isDecimalType(c.sqlType) ? Column::Read::Decimal : Column::Read::Text;
            // The declared length may be huge for a long text, so the start size is kept between
            // 32 and 256 bytes: length 10 gives 32, 100 gives 101, and 5000 gives 256. read()
            // fetches a longer value again.
            c.capacity = std::min<unsigned long>(f.length + 1, kTextStart);
            if (c.capacity < 32) c.capacity = 32;
        }
        if (c.read == Column::Read::Decimal) m_exactColumn[int(i)] = m_exactCount++;
        c.offset = offset;
        // Rounding up to a multiple of 8 keeps each column aligned for the 64-bit integers and
        // MYSQL_TIME that value() reads through a cast pointer: a capacity of 101 takes 104 bytes.
        offset += int((c.capacity + 7) & ~7ul);
        m_names[int(i)] = QString::fromUtf8(f.name, int(f.name_length));
        m_kinds[int(i)] = c.kind;
    }
    m_buffer.fill('\0', offset);
    m_binds.assign(n * sizeof(MYSQL_BIND), 0);
    m_lengths.assign(n, 0);
    m_nulls.assign(n, 0);
    m_errors.assign(n, 0);
    auto* binds = reinterpret_cast<MYSQL_BIND*>(m_binds.data());
    for (unsigned i = 0; i < n; ++i) {
        const Column& c = m_columns[int(i)];
        MYSQL_BIND& b = binds[i];
        // Decimals are asked for as strings along with the texts, so the digits reach read()
        // before any conversion to double can round them.
        b.buffer_type = c.read == Column::Read::Integer || c.read == Column::Read::Temporal ? enum_field_types(c.sqlType) : MYSQL_TYPE_STRING;
        b.buffer = m_buffer.data() + c.offset;
        b.buffer_length = c.capacity;
        // The library keeps these addresses and writes through them on each fetch. Resizing the
        // buffer, lengths, nulls or errors elsewhere would leave the binds pointing at freed
        // memory.
        b.length = &m_lengths[i];
        b.is_null = reinterpret_cast<my_bool*>(&m_nulls[i]);
        b.error = reinterpret_cast<my_bool*>(&m_errors[i]);
        b.is_unsigned = (c.flags & UNSIGNED_FLAG) ? 1 : 0;
    }
    // The member starts at ~0u, a count no result has, so the first read() that finds columns
    // comes here.
    m_described = n;
}

// Turns one cell into a QVariant. `data` must hold the whole value, as read() ensures for long
// ones, and may be reused afterwards, because texts and bytes are copied out of it.
QVariant PreparedStatement::value(int i, const char* data, unsigned long length, bool null) const {
    const Column& c = m_columns[i];
    // A null still carries the column's type, so the caller can tell a null date from a null text.
    if (null) return QVariant(QMetaType(c.metaType));
    switch (c.read) {
    case Column::Read::Integer: {
        const bool u = c.flags & UNSIGNED_FLAG;
        switch (c.sqlType) {
        case MYSQL_TYPE_TINY: return u ? QVariant(uint(*reinterpret_cast<const quint8*>(data))) : QVariant(int(*reinterpret_cast<const qint8*>(data)));
        case MYSQL_TYPE_SHORT: return u ? QVariant::fromValue(*reinterpret_cast<const quint16*>(data)) : QVariant::fromValue(*reinterpret_cast<const qint16*>(data));
        // A year is delivered in two bytes, though describe() gave it an eight-byte slot like the
        // other integers.
        case MYSQL_TYPE_YEAR: return QVariant(int(*reinterpret_cast<const quint16*>(data)));
        case MYSQL_TYPE_LONG: case MYSQL_TYPE_INT24:
            return u ? QVariant(*reinterpret_cast<const quint32*>(data)) : QVariant(*reinterpret_cast<const qint32*>(data));
        default: return u ? QVariant(*reinterpret_cast<const quint64*>(data)) : QVariant(*reinterpret_cast<const qint64*>(data));
        }
    }
    case Column::Read::Temporal: {
        const auto* t = reinterpret_cast<const MYSQL_TIME*>(data);
        const QDate d(int(t->year), int(t->month), int(t->day));
        if (c.metaType == QMetaType::QDate) return QVariant(d);
        // QTime stops at milliseconds, so 123456 microseconds become 123 and the remainder is
        // dropped. A zero date from the server makes an invalid QDate, which counts as null in Qt.
        return QVariant(QDateTime(d, QTime(int(t->hour), int(t->minute), int(t->second), int(t->second_part / 1000))));
    }
    case Column::Read::Decimal: {
        bool ok = false;
        // The raw bytes are wrapped without a copy, which holds because the wrapper ends with this
        // line. "12.50" becomes 12.5 here; read() keeps the digits as written in `exact`.
        const double v = QByteArray::fromRawData(data, int(length)).toDouble(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case Column::Read::Text:
        if (c.metaType == QMetaType::QByteArray) return QVariant(QByteArray(data, int(length)));
        return QVariant(QString::fromUtf8(data, int(length)));
    }
    return QVariant();
}

// Needs a successful execute() before it. A statement without a result set has no columns and
// gives true with empty rows. On failure false is returned, and `rows` may already hold the rows
// read so far.
bool PreparedStatement::read(Rows& rows, int limit, StatementError& e) {
    rows = Rows{};
    const unsigned n = mysql_stmt_field_count(m_stmt);
    if (n == 0) return true;
    if (n != m_described || !m_stmt->fields) describe();
    else {
        // The server may describe the same statement anew (a table changed under it).
        for (unsigned i = 0; i < n; ++i)
            if (int(m_stmt->fields[i].type) != m_columns[int(i)].sqlType || m_stmt->fields[i].flags != m_columns[int(i)].flags) {
                describe();
                break;
            }
    }
    auto* binds = reinterpret_cast<MYSQL_BIND*>(m_binds.data());
    bool received;
    {
        // The rows are on their way until they are all in; reading them is the program's own work.
        const StatementClock waited;
        // Storing brings the whole result to the client, whatever the limit, so the row count is
        // known below and the fetches need no further round trip.
        received = mysql_stmt_bind_result(m_stmt, binds) == 0 && mysql_stmt_store_result(m_stmt) == 0;
    }
    if (!received) {
        // The error is taken before the result is freed, and the same order is kept at the other
        // failures below.
        fail(e);
        mysql_stmt_free_result(m_stmt);
        m_needsReset = true;
        return false;
    }
    rows.names = m_names;
    rows.kinds = m_kinds;
    rows.metaTypes.resize(int(n));
    for (unsigned i = 0; i < n; ++i) rows.metaTypes[int(i)] = m_columns[int(i)].metaType;
    rows.exactColumn = m_exactColumn;
    const auto total = mysql_stmt_num_rows(m_stmt);
    // Reserves for what will be kept: 1000 rows with a limit of 50 reserve 50, and a limit of 0
    // reserves all 1000.
    rows.values.reserve(int(limit > 0 ? std::min<quint64>(total, quint64(limit)) : total));
    QByteArray longer;
    // A text column that repeats the row before (a parent's name on each of its children)
    // shares that row's string: a long result then costs one string per distinct run.
    if (m_lastText.size() < n) m_lastText.resize(n);
    // The marks are cleared for each read, since the kept texts belong to rows of an earlier
    // result that can no longer be shared.
    m_lastSet.assign(n, 0);
    auto& lastText = m_lastText;
    auto& lastSet = m_lastSet;
    for (;;) {
        // Checked before the fetch, so no row is fetched and then thrown away. The rows left over
        // are dropped with the result at the end.
        if (limit > 0 && rows.values.size() >= limit) break;
        const int rc = mysql_stmt_fetch(m_stmt);
        if (rc == MYSQL_NO_DATA) break;
        // 1 is the error code. A row reported as truncated is no failure and goes on, to be
        // completed by the length check below.
        if (rc == 1) {
            fail(e);
            mysql_stmt_free_result(m_stmt);
            m_needsReset = true;
            return false;
        }
        QVector<QVariant> row(static_cast<int>(n));
        QVector<QString> exact(m_exactCount);
        for (unsigned i = 0; i < n; ++i) {
            const Column& c = m_columns[int(i)];
            const char* data = m_buffer.constData() + c.offset;
            // This is the value's full length even when less was written to the buffer, which is
            // how a cut text is noticed: 257 bytes in a 256-byte slot are read again, while 256
            // fit.
            unsigned long length = m_lengths[i];
            const bool null = m_nulls[i] != 0;
            if (!null && (c.read == Column::Read::Text || c.read == Column::Read::Decimal) && length > c.capacity) {
                // Longer than the buffer: read this column again at its whole length.
                longer.resize(int(length));
                MYSQL_BIND b{};
                unsigned long got = 0;
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = longer.data();
                b.buffer_length = length;
                b.length = &got;
                if (mysql_stmt_fetch_column(m_stmt, &b, i, 0) != 0) {
                    fail(e);
                    mysql_stmt_free_result(m_stmt);
                    m_needsReset = true;
                    return false;
                }
                // `longer` is shared by all columns and rows, so the pointer is good until the
                // next long value. The cell is converted before that.
                data = longer.constData();
            }
            if (c.read == Column::Read::Text && !null) {
                std::string& last = lastText[i];
                // With the texts "oak", "oak", "elm" in a column, the second row takes the first
                // row's value and the third builds its own. Skipping the rest of the step loses
                // nothing, because a text column has no entry in `exact`.
                if (lastSet[i] && !rows.values.isEmpty() && last.size() == length && std::memcmp(last.data(), data, length) == 0) {
                    row[int(i)] = rows.values.back()[int(i)];
                    continue;
                }
                last.assign(data, length);
                lastSet[i] = 1;
            } else {
                // A null ends the run: after "oak", null, the next "oak" must not copy the null
                // from the row before it.
                lastSet[i] = 0;
            }
            row[int(i)] = value(int(i), data, length, null);
            if (c.read == Column::Read::Decimal && !null) exact[m_exactColumn[int(i)]] = QString::fromLatin1(data, int(length));
        }
        rows.values.push_back(std::move(row));
        // `exact` has either one entry per row or, without decimal columns, none at all. A null
        // decimal leaves a null string in its place.
        if (m_exactCount) rows.exact.push_back(std::move(exact));
    }
    // The stored result is released here, so the statement can be executed again without a reset.
    mysql_stmt_free_result(m_stmt);
    return true;
}

// This and the two below report on the latest execution, so read them before the statement runs
// again.
qint64 PreparedStatement::affectedRows() const { return qint64(mysql_stmt_affected_rows(m_stmt)); }

qint64 PreparedStatement::insertId() const { return qint64(mysql_stmt_insert_id(m_stmt)); }

unsigned PreparedStatement::warnings() const { return unsigned(mysql_stmt_warning_count(m_stmt)); }

} // namespace db::detail
