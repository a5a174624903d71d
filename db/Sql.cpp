#include "db/Sql.h"
#include "db/Connection.h"
#include "db/Link.h"
#include "db/SqlError.h"
#include "db/UnitOfWork.h"
#include "db/Warnings.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <errmsg.h>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace db {

namespace detail {

Link::~Link() {
    closeLink(*this);
    if (db.isValid()) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace detail

namespace {

thread_local qint64 t_lastInsertId = 0;
thread_local unsigned t_lastWarnings = 0;
thread_local StatementObserver t_observer;

thread_local quint64 t_reruns = 0;

AnswerHook& answerHook() {
    static AnswerHook h = nullptr;
    return h;
}
thread_local bool t_hookArmed = true;
// The server of the last statement that succeeded while the hook was armed; empty once handed on.
thread_local QString t_answeredBy;

// Hands the server that answered to the hook, at the start of the next statement outside every
// transaction: nothing of the earlier statement is in use any more.
void callAnswerHook() {
    if (t_answeredBy.isEmpty() || !answerHook() || inTransaction()) return;
    const QString server = std::exchange(t_answeredBy, QString());
    try {
        answerHook()(server);
    } catch (...) {
        // Its work waits for the next answer.
    }
}

// The statement's first words, upper case, as far as `count` of them.
QStringList leadingWords(const QString& sql, int count) {
    QStringList words;
    int i = 0;
    while (words.size() < count) {
        while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('('))) ++i;
        const int start = i;
        while (i < sql.size() && (sql.at(i).isLetter() || sql.at(i) == QLatin1Char('_'))) ++i;
        if (i == start) break;
        words << sql.mid(start, i - start).toUpper();
    }
    return words;
}

// Whether a statement changes no stored row: one that does, outside a transaction, may still be
// carried out by a server that answers late, and makes the commit of its transaction one that may
// have written. Setting the next transaction's isolation or a session's variable writes nothing.
bool writesNothing(const QString& sql) {
    const QStringList w = leadingWords(sql, 2);
    if (w.isEmpty()) return false;
    static const QStringList reads{QStringLiteral("SELECT"), QStringLiteral("SHOW"), QStringLiteral("WITH"), QStringLiteral("DESCRIBE"),
                                   QStringLiteral("EXPLAIN")};
    if (reads.contains(w[0])) return true;
    // SET PASSWORD and SET ROLE change the server's accounts.
    return w[0] == QLatin1String("SET") && w.value(1) != QLatin1String("PASSWORD") && w.value(1) != QLatin1String("ROLE") &&
           w.value(1) != QLatin1String("DEFAULT");
}

const QString kUndoneByServer = QStringLiteral(
    "A transação foi desfeita pelo servidor (conflito com a gravação de outra estação): nada desta operação foi gravado");

[[noreturn]] void fail(const QString& sql, const detail::StatementError& e) {
    // The statement text is kept for the log; values stay out of it.
    throw SqlError(e.message + QStringLiteral(" [") + sql.left(300) + QLatin1Char(']'), e.code);
}

int nativeCode(const QSqlError& e) { return e.nativeErrorCode().toInt(); }

// Whether a failed exchange waited out the statement timeout.
bool timedOut(const QElapsedTimer& t) { return t.elapsed() >= qint64(detail::statementTimeoutSeconds()) * 1000 - 250; }

// Prepared statements are kept per connection, so a repeated statement is not prepared again.
// The cache is small and drops the least recently used: statement texts built at run time
// must not exhaust the server's limit of prepared statements.
detail::PreparedStatement* prepared(detail::Link& l, const QString& sql, Prepare how, detail::StatementError& error) {
    if (how == Prepare::Anew) l.statements.remove(sql);
    else if (auto* s = l.statements.find(sql)) return s;
    auto s = std::make_unique<detail::PreparedStatement>(l.mysql);
    if (!s->prepare(sql, error)) return nullptr;
    s->writes = !writesNothing(sql);   // once per prepared statement, not on every execute
    return l.statements.insert(sql, std::move(s));
}

// Runs the statement on the current connection: one round trip. Reads its rows into
// `rows` when given (at most `limit`).
detail::PreparedStatement& run(const QString& sql, const Params& params, detail::Rows* rows = nullptr, int limit = 0,
                               Prepare how = Prepare::Kept) {
    callAnswerHook();
    detail::Link& l = detail::statementLink();
    if (const detail::TxRecord* t = detail::transactionOn(&l); t && t->undone) throw SqlError(kUndoneByServer, kDeadlock);
    detail::ensureUsable(l);
    l.checked = false;
    if (t_observer) t_observer(detail::current().purpose, sql, params);
    int resent = 0, reruns = 0;
    for (bool first = true;; first = false) {
        detail::StatementError error;
        QElapsedTimer t;
        t.start();
        // A write is on its way once it is sent to be carried out; its preparation changes nothing.
        bool sent = false;
        detail::PreparedStatement* s = prepared(l, sql, how, error);
        if (s) {
            if (first) countStatement();
            const bool writes = s->writes;
            sent = writes;
            if (detail::TxRecord* tx = detail::transactionOn(&l); tx && writes) tx->wrote = true;
            if (s->execute(params, error) && (!rows || s->read(*rows, limit, error))) {
                t_lastInsertId = s->insertId();
                t_lastWarnings = s->warnings();
                if (t_hookArmed && answerHook()) t_answeredBy = l.server;
                return *s;
            }
        }
        if (!detail::isConnectionError(error.code)) {
            if (error.code == kDeadlock) {
                // The server undid the whole transaction; the unit it belongs to runs again whole.
                if (detail::TxRecord* tx = detail::transactionOn(&l)) tx->undone = true;
                // An autocommitted statement was undone alone: it is sent again.
                else if (reruns < kUnitReruns) {
                    ++t_reruns;
                    detail::pauseBeforeRerun(++reruns);
                    continue;
                }
            }
            fail(sql, error);
        }
        // A read that waited out its time is never sent again, nor is a statement the
        // server may have run. One that could not be sent is, once, on a new connection.
        const bool late = timedOut(t);
        const bool inTx = detail::transactionOn(&l) != nullptr;
        const QString purpose = detail::purposeNameOf(detail::current().purpose);
        const QString message = detail::connectionFailed(l, late);
        if (late) throw NoAnswer(purpose, !inTx && sent, message);
        if (inTx || resent > 0 || error.code != CR_SERVER_GONE_ERROR) throw ConnectionLost(purpose, !inTx && sent, message, error.code);
        if (!detail::reopen(l)) {
            if (detail::lastOpenUnanswered()) throw NoAnswer(purpose, false, message);
            throw ConnectionLost(purpose, false, message, error.code);
        }
        ++resent;
    }
}

} // namespace

void setStatementObserver(StatementObserver observer) { t_observer = std::move(observer); }

void setAnswerHook(AnswerHook hook) { answerHook() = hook; }
void armAnswerHook(bool on) {
    t_hookArmed = on;
    if (!on) t_answeredBy.clear();
}

namespace detail {

void pauseBeforeRerun(int rerun) {
    // Random, so that two workstations that clashed do not clash again in step.
    const int ms = int(QRandomGenerator::global()->bounded(10, 40)) * rerun;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool runAgain(const SqlError& e, int reruns) {
    // Inside another transaction the outermost unit is the one that runs again.
    const bool undone = e.serverCode() == kDeadlock || dynamic_cast<const KeyTaken*>(&e);
    if (!undone || reruns >= kUnitReruns || inTransaction()) return false;
    ++t_reruns;
    pauseBeforeRerun(reruns + 1);
    return true;
}

} // namespace detail

quint64 reruns() { return t_reruns; }

qint64 Field::toLong() const {
    if (isNull()) return 0;
    bool ok = false;
    const qint64 v = m_v.toLongLong(&ok);
    if (ok) return v;
    const double d = m_v.toString().trimmed().toDouble(&ok);
    if (!ok) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + m_v.toString());
    return qint64(qRound64(d));
}

int Field::toInt() const {
    const qint64 v = toLong();
    if (v > INT32_MAX || v < INT32_MIN) throw ui::RuntimeError(QStringLiteral("Estouro de capacidade"));
    return int(v);
}

double Field::toDouble() const {
    if (isNull()) return 0.0;
    bool ok = false;
    const double d = m_v.toDouble(&ok);
    if (!ok) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + m_v.toString());
    return d;
}

Field::Kind Field::kind() const {
    if (m_kind != Kind::Auto) return m_kind;
    switch (m_v.typeId()) {
    case QMetaType::QString: case QMetaType::QByteArray: case QMetaType::QChar: return Kind::Text;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Bool: return Kind::Integer;
    case QMetaType::Double: case QMetaType::Float: return Kind::Decimal;
    default: return Kind::Other;
    }
}

namespace {

// A number as sign, significant digits and the power of ten of the last digit, so that
// two spellings of one value compare equal and nothing is rounded.
struct Exact {
    bool negative = false;
    QByteArray digits;   // no leading or trailing zeros; empty for zero
    int exponent = 0;
    bool operator==(const Exact& o) const { return negative == o.negative && digits == o.digits && exponent == o.exponent; }
};

std::optional<Exact> exactNumber(const QString& text) {
    const QByteArray s = text.toLatin1();
    int i = 0;
    const int n = s.size();
    Exact e;
    if (i < n && (s[i] == '+' || s[i] == '-')) e.negative = s[i++] == '-';
    QByteArray digits;
    int scale = 0;
    bool any = false, point = false;
    for (; i < n; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
            if (point) ++scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    int exp = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool neg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
        bool ed = false;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
            exp = exp * 10 + (s[i] - '0');
            ed = true;
            if (exp > 100000) return std::nullopt;
        }
        if (!ed) return std::nullopt;
        if (neg) exp = -exp;
    }
    if (i != n) return std::nullopt;
    int b = 0;
    while (b < digits.size() && digits[b] == '0') ++b;
    digits = digits.mid(b);
    e.exponent = exp - scale;
    while (!digits.isEmpty() && digits.back() == '0') {
        digits.chop(1);
        ++e.exponent;
    }
    if (digits.isEmpty()) return Exact{};   // zero, whatever its sign
    e.digits = digits;
    return e;
}

std::optional<Exact> exactOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float:
        // The shortest text that reads back as the same double: 0.1 is 0.1.
        return exactNumber(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
    case QMetaType::Bool: return exactNumber(v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    default: return exactNumber(v.toString().trimmed());
    }
}

bool isInteger(const QVariant& v) { return Field(v).kind() == Field::Kind::Integer && v.typeId() != QMetaType::Bool; }

bool sameValue(const Field& f, const QVariant& v) {
    switch (f.kind()) {
    case Field::Kind::Text:
        return f.value().toString() == v.toString();
    case Field::Kind::Integer:
        if (isInteger(f.value()) && isInteger(v)) {
            const bool fu = f.value().typeId() == QMetaType::ULongLong, vu = v.typeId() == QMetaType::ULongLong;
            if (!fu && !vu) return f.value().toLongLong() == v.toLongLong();
        }
        [[fallthrough]];
    case Field::Kind::Decimal: {
        const auto a = f.exactText().isEmpty() ? exactOf(f.value()) : exactNumber(f.exactText()), b = exactOf(v);
        return a && b && *a == *b;
    }
    default:
        return f.value().toString() == v.toString();
    }
}

} // namespace

bool eq(const Field& f, const QVariant& v) { return !f.isNull() && !v.isNull() && v.isValid() && sameValue(f, v); }
bool ne(const Field& f, const QVariant& v) { return !f.isNull() && !v.isNull() && v.isValid() && !sameValue(f, v); }

void Recordset::Open(const QString& sql, const Params& params, Prepare how) {
    Close();
    detail::Rows rows;
    run(sql, params, &rows, 0, how);
    m_names = std::move(rows.names);
    m_kinds = std::move(rows.kinds);
    m_exactColumn = std::move(rows.exactColumn);
    m_rows = std::move(rows.values);
    m_exact = std::move(rows.exact);
    m_pos = 0;
}

void Recordset::Close() {
    m_names.clear();
    m_kinds.clear();
    m_exactColumn.clear();
    m_exact.clear();
    m_rows.clear();
    m_pos = 0;
}

int Recordset::indexOf(const QString& name) const {
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool Recordset::hasColumn(const QString& name) const { return indexOf(name) >= 0; }

Field Recordset::operator[](const QString& name) const {
    const int i = indexOf(name);
    if (i < 0) throw ui::RuntimeError(QStringLiteral("Item não encontrado nesta coleção: ") + name);
    return (*this)[i];
}

const QVariant& Recordset::valueAt(int column) const {
    if (EOF_()) throw ui::RuntimeError(QStringLiteral("BOF ou EOF é verdadeiro, ou o registro atual foi excluído"));
    if (column < 0 || column >= m_names.size()) throw ui::RuntimeError(QStringLiteral("Item não encontrado nesta coleção"));
    return m_rows[m_pos][column];
}

const QVector<QVariant>& Recordset::rowValues() const {
    if (EOF_()) throw ui::RuntimeError(QStringLiteral("BOF ou EOF é verdadeiro, ou o registro atual foi excluído"));
    return m_rows[m_pos];
}

Field Recordset::operator[](int column) const {
    valueAt(column);
    const int e = m_exactColumn.value(column, -1);
    if (e >= 0) return Field(m_rows[m_pos][column], m_kinds[column], m_exact[m_pos][e]);
    return Field(m_rows[m_pos][column], m_kinds[column]);
}

qint64 Execute(const QString& sql, const Params& params, Prepare how) {
    detail::Rows rows;   // a statement that returns rows has them read and dropped
    return run(sql, params, &rows, 0, how).affectedRows();
}

qint64 lastInsertId() { return t_lastInsertId; }

unsigned lastWarnings() { return t_lastWarnings; }

QVariant scalar(const QString& sql, const Params& params) {
    detail::Rows rows;
    run(sql, params, &rows, 1);
    return rows.values.isEmpty() || rows.values.front().isEmpty() ? QVariant() : rows.values.front().front();
}

Field scalarField(const QString& sql, const Params& params) {
    detail::Rows rows;
    run(sql, params, &rows, 1);
    if (rows.values.isEmpty() || rows.values.front().isEmpty()) return Field();
    const int e = rows.exactColumn.value(0, -1);
    if (e >= 0 && !rows.exact.isEmpty()) return Field(rows.values.front().front(), rows.kinds.front(), rows.exact.front()[e]);
    return Field(rows.values.front().front(), rows.kinds.front());
}

NewRow& NewRow::set(const QString& column, const QVariant& value) {
    m_cols << column;
    m_vals << value;
    return *this;
}

qint64 NewRow::Update() {
    const int n = int(m_cols.size());
    QString sql;
    sql.reserve(m_table.size() + 24 + n * 32);
    sql += QLatin1String("INSERT INTO ") + m_table + QLatin1String(" (");
    for (int i = 0; i < n; ++i) {
        if (i) sql += QLatin1Char(',');
        sql += m_cols[i];
    }
    sql += QLatin1String(") VALUES (") + marks(n) + QLatin1Char(')');
    Execute(sql, m_vals);
    return lastInsertId();
}

NewRows& NewRows::row() {
    if (m_rows > 0) endRow();
    ++m_rows;
    m_set = 0;
    return *this;
}

NewRows& NewRows::set(const QString& column, const QVariant& value) {
    if (m_rows == 0) row();
    if (m_rows == 1) m_cols << column;
    else if (m_set >= m_cols.size() || m_cols[m_set] != column)
        throw ui::RuntimeError(QStringLiteral("A linha ") + QString::number(m_rows) + QStringLiteral(" de ") + m_table +
                               QStringLiteral(" não traz as colunas da primeira: ") + column);
    ++m_set;
    m_vals << value;
    return *this;
}

void NewRows::endRow() {
    if (m_set != m_cols.size())
        throw ui::RuntimeError(QStringLiteral("A linha ") + QString::number(m_rows) + QStringLiteral(" de ") + m_table +
                               QStringLiteral(" não traz as colunas da primeira"));
}

int NewRows::Update() {
    if (m_rows == 0 || m_cols.isEmpty()) return 0;
    endRow();
    const int cols = int(m_cols.size());
    int per = kMostBound / cols;
    if (m_perStatement > 0) per = std::min(per, m_perStatement);
    const QString group = QLatin1Char('(') + marks(cols) + QLatin1Char(')');
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_cols.join(QLatin1Char(',')));
    int sent = 0;
    for (int from = 0; from < m_rows; from += per) {
        const int n = std::min(per, m_rows - from);
        QStringList groups;
        for (int k = 0; k < n; ++k) groups << group;
        Execute(head + groups.join(QLatin1Char(',')), m_vals.mid(from * cols, n * cols));
        ++sent;
    }
    return sent;
}

QString marks(int n) {
    QString out;
    if (n <= 0) return out;
    out.reserve(3 * n - 2);
    out += QLatin1Char('?');
    for (int i = 1; i < n; ++i) out += QLatin1String(", ?");
    return out;
}

QList<QVariantList> slices(const QVariantList& list, int others) {
    const int per = std::max(1, kMostBound - others);
    QList<QVariantList> out;
    for (int from = 0; from < list.size(); from += per) out << list.mid(from, per);
    return out;
}

qint64 ExecuteIn(const QString& sql, const Params& before, const QVariantList& list, const Params& after) {
    qint64 changed = 0;
    for (const QVariantList& slice : slices(list, int(before.size() + after.size())))
        changed += Execute(sql.arg(marks(int(slice.size()))), before + slice + after);
    return changed;
}

namespace {

const QString kUndone = QStringLiteral("A transação já foi desfeita");

void rollbackOn(detail::Link& l) {
    // A connection that was lost rolled back on the server; asking it again would only wait.
    if (l.broken || !l.isOpen()) return;
    countStatement();
    const StatementClock clock;
    l.db.rollback();
}

} // namespace

Transaction::Transaction(const QString& purpose) {
    detail::Current& c = detail::current();
    m_savedLink = c.link;
    m_savedPurpose = c.purpose;
    m_generation = detail::generation();
    const QString p = detail::purposeOf(purpose);
    detail::TxRecord* t = detail::transactionForPurpose(p);
    if (!t) {
        ABRIR_CONEXAO(purpose);
        if (!CONEXAO_ABERTA || !c.link) {
            const bool unanswered = !detail::unansweredPurpose().isEmpty();
            restoreCurrent();
            const QString message = QStringLiteral("Não foi possível abrir a conexão ") + purpose;
            if (unanswered) throw NoAnswer(purpose, false, message);
            if (detail::lastOpenLost()) throw ConnectionLost(purpose, false, detail::kLostUnopened);
            throw SqlError(message);
        }
        // Two purposes on one physical connection share its transaction.
        t = detail::transactionOn(c.link);
    }
    if (t) {
        if (!t->purposes.contains(p)) t->purposes << p;
        ++t->depth;
        m_serial = t->serial;
        c = detail::Current{t->link, p};
        return;
    }
    detail::Link& l = *c.link;
    try {
        detail::ensureUsable(l);
    } catch (...) {
        restoreCurrent();
        throw;
    }
    countStatement();
    QElapsedTimer clock;
    clock.start();
    const StatementClock waited;
    if (!l.db.transaction()) {
        const QSqlError e = l.db.lastError();
        restoreCurrent();
        if (detail::isConnectionError(nativeCode(e))) {
            const bool late = timedOut(clock);
            const QString message = detail::connectionFailed(l, late);
            if (late) throw NoAnswer(purpose, false, message);
            throw ConnectionLost(purpose, false, message, nativeCode(e));
        }
        throw SqlError(QStringLiteral("Não foi possível iniciar a transação: ") + e.text(), nativeCode(e));
    }
    detail::TxRecord r;
    r.link = &l;
    r.purposes << p;
    r.depth = 1;
    r.serial = detail::nextSerial();
    m_serial = r.serial;
    detail::transactions().push_back(r);
}

Transaction::~Transaction() {
    if (!m_done) {
        if (detail::TxRecord* t = detail::transactionBySerial(m_serial)) {
            if (--t->depth > 0) {
                // An inner step that did not finish: nothing of the whole may be kept.
                t->rollbackOnly = true;
            } else {
                detail::Link* l = t->link;
                auto& all = detail::transactions();
                all.erase(all.begin() + (t - all.data()));
                try {
                    rollbackOn(*l);
                } catch (...) {
                }
            }
        }
    }
    restoreCurrent();
}

void Transaction::restoreCurrent() {
    detail::Current& c = detail::current();
    if (m_generation == detail::generation()) c = detail::Current{m_savedLink, m_savedPurpose};
    else c = detail::Current{};
}

void Transaction::commit() {
    if (m_done) return;
    m_done = true;
    detail::TxRecord* t = detail::transactionBySerial(m_serial);
    if (!t) throw SqlError(kUndone);
    if (--t->depth > 0) return;
    detail::Link* l = t->link;
    const bool rollbackOnly = t->rollbackOnly, undone = t->undone, wrote = t->wrote;
    const QString purpose = t->purposes.isEmpty() ? QString() : detail::purposeNameOf(t->purposes.first());
    auto& all = detail::transactions();
    all.erase(all.begin() + (t - all.data()));
    if (l->broken) throw ConnectionLost(purpose, false, QStringLiteral("A conexão com o banco de dados foi perdida durante a gravação: nada desta operação foi gravado"));
    if (undone) {
        rollbackOn(*l);
        throw SqlError(kUndoneByServer, kDeadlock);
    }
    if (rollbackOnly) {
        rollbackOn(*l);
        throw SqlError(QStringLiteral("A transação foi desfeita: uma etapa dentro dela não foi concluída"));
    }
    countStatement();
    QElapsedTimer clock;
    clock.start();
    const StatementClock waited;
    if (!l->db.commit()) {
        const QSqlError e = l->db.lastError();
        if (detail::isConnectionError(nativeCode(e))) {
            const bool late = timedOut(clock);
            detail::connectionFailed(*l, late);
            const QString message = QStringLiteral("A conexão com o banco de dados foi perdida ao gravar: a gravação pode não ter sido concluída");
            // The server may carry the commit out when it answers again, and with it what the
            // transaction wrote; one that wrote nothing had nothing to carry out.
            if (late) throw NoAnswer(purpose, wrote, message);
            throw ConnectionLost(purpose, wrote, message, nativeCode(e));
        }
        rollbackOn(*l);
        // A cluster node refuses the commit with kDeadlock when another node's commit won.
        throw SqlError(nativeCode(e) == kDeadlock ? kUndoneByServer : QStringLiteral("Falha ao gravar a transação: ") + e.text(), nativeCode(e));
    }
}

void rollbackAll() {
    if (detail::stateEnded()) return;
    auto all = std::move(detail::transactions());
    detail::transactions().clear();
    for (auto& t : all) rollbackOn(*t.link);
}

bool inTransaction() { return !detail::stateEnded() && !detail::transactions().empty(); }

bool currentInTransaction() {
    const detail::Current& c = detail::current();
    return c.link && detail::transactionOn(c.link);
}

QString likeEscape(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

} // namespace db
