#include "db/Sql.h"
#include "db/Connection.h"
#include "db/SqlError.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db {
namespace {

thread_local qint64 t_lastInsertId = 0;
thread_local QHash<QString, int> t_txDepth;   // connection name -> nesting depth

[[noreturn]] void fail(const QString& sql, const QSqlError& e) {
    // The statement text is kept for the log; values stay out of it.
    throw SqlError(e.text() + QStringLiteral(" [") + sql.left(300) + QLatin1Char(']'));
}

// Prepared statements are kept per connection, so a repeated statement costs one round trip.
struct StatementCache {
    QHash<QString, QSqlQuery*> bySql;
    QList<QString> order;
    ~StatementCache() { qDeleteAll(bySql); }
};
// Never destroyed: the connection pool drops its caches before it removes a connection,
// whatever order thread-local objects are torn down in.
QHash<QString, StatementCache*>& caches() {
    thread_local auto* c = new QHash<QString, StatementCache*>;
    return *c;
}
constexpr int kMaxCached = 256;

QSqlQuery* prepared(QSqlDatabase& d, const QString& sql) {
    StatementCache*& c = caches()[d.connectionName()];
    if (!c) c = new StatementCache;
    if (QSqlQuery* q = c->bySql.value(sql)) return q;
    auto* q = new QSqlQuery(d);
    q->setForwardOnly(true);
    if (!q->prepare(sql)) {
        const QSqlError e = q->lastError();
        delete q;
        fail(sql, e);
    }
    if (c->order.size() >= kMaxCached) delete c->bySql.take(c->order.takeFirst());
    c->bySql.insert(sql, q);
    c->order << sql;
    return q;
}

QSqlQuery& run(const QString& sql, const Params& params) {
    QSqlDatabase d = CONEXAO_BANCO();
    if (!d.isOpen()) throw SqlError(QStringLiteral("Conexão com o banco de dados não está aberta"));
    QSqlQuery* q = prepared(d, sql);
    for (int i = 0; i < params.size(); ++i) q->bindValue(i, params[i]);
    countStatement();
    if (!q->exec()) {
        const QSqlError e = q->lastError();
        q->finish();
        fail(sql, e);
    }
    t_lastInsertId = q->lastInsertId().isValid() ? q->lastInsertId().toLongLong() : 0;
    return *q;
}

} // namespace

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

static bool sameValue(const QVariant& a, const QVariant& b) {
    bool oka = false, okb = false;
    const double da = a.toString().toDouble(&oka), db = b.toString().toDouble(&okb);
    if (oka && okb) return da == db;
    return a.toString() == b.toString();
}

bool eq(const Field& f, const QVariant& v) { return !f.isNull() && !v.isNull() && sameValue(f.value(), v); }
bool ne(const Field& f, const QVariant& v) { return !f.isNull() && !v.isNull() && !sameValue(f.value(), v); }

void Recordset::Open(const QString& sql, const Params& params) {
    Close();
    QSqlQuery& q = run(sql, params);
    const QSqlRecord rec = q.record();
    m_names.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i) m_names << rec.fieldName(i);
    while (q.next()) {
        QVector<QVariant> row(rec.count());
        for (int i = 0; i < rec.count(); ++i) row[i] = q.value(i);
        m_rows.push_back(std::move(row));
    }
    q.finish();
    m_pos = 0;
}

void Recordset::Close() {
    m_names.clear();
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

Field Recordset::operator[](int column) const {
    if (EOF_()) throw ui::RuntimeError(QStringLiteral("BOF ou EOF é verdadeiro, ou o registro atual foi excluído"));
    if (column < 0 || column >= m_names.size()) throw ui::RuntimeError(QStringLiteral("Item não encontrado nesta coleção"));
    return Field(m_rows[m_pos][column]);
}

qint64 Execute(const QString& sql, const Params& params) {
    QSqlQuery& q = run(sql, params);
    const qint64 n = q.numRowsAffected();
    q.finish();
    return n;
}

qint64 lastInsertId() { return t_lastInsertId; }

QVariant scalar(const QString& sql, const Params& params) {
    QSqlQuery& q = run(sql, params);
    QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

void dropStatementCache(const QString& connectionName) { delete caches().take(connectionName); }

NewRow& NewRow::set(const QString& column, const QVariant& value) {
    m_cols << column;
    m_vals << value;
    return *this;
}

qint64 NewRow::Update() {
    QStringList marks;
    for (int i = 0; i < m_cols.size(); ++i) marks << QStringLiteral("?");
    Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, m_cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))), m_vals);
    return lastInsertId();
}

Transaction::Transaction(const QString& purpose) {
    ABRIR_CONEXAO(purpose);
    QSqlDatabase d = CONEXAO_BANCO();
    m_connection = d.connectionName();
    int& depth = t_txDepth[m_connection];
    if (depth == 0) {
        countStatement();
        if (!d.transaction()) throw SqlError(QStringLiteral("Não foi possível iniciar a transação: ") + d.lastError().text());
        m_outer = true;
    }
    ++depth;
}

Transaction::~Transaction() {
    if (m_done) return;
    auto it = t_txDepth.find(m_connection);
    if (it == t_txDepth.end()) return;   // already rolled back by the trap
    if (--*it == 0) {
        t_txDepth.erase(it);
        if (m_outer) QSqlDatabase::database(m_connection, false).rollback();
    }
}

void Transaction::commit() {
    if (m_done) return;
    m_done = true;
    auto it = t_txDepth.find(m_connection);
    if (it == t_txDepth.end()) throw SqlError(QStringLiteral("A transação já foi desfeita"));
    if (--*it == 0) {
        t_txDepth.erase(it);
        QSqlDatabase d = QSqlDatabase::database(m_connection, false);
        countStatement();
        if (!d.commit()) {
            const QString e = d.lastError().text();
            d.rollback();
            throw SqlError(QStringLiteral("Falha ao gravar a transação: ") + e);
        }
    }
}

void rollbackAll() {
    const auto names = t_txDepth.keys();
    t_txDepth.clear();
    for (const auto& n : names) QSqlDatabase::database(n, false).rollback();
}

bool inTransaction() { return !t_txDepth.isEmpty(); }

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
