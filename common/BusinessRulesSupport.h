#pragma once
// What the business-rule gates and lookups share: the refusal boxes, null-aware tests
// over a looked-up row, one small engine over rule tables, and the working date.
#include "db/Sql.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

namespace brules {

inline const QString kTituloValidacao = QStringLiteral("Erro de Validação - Anote o Erro .: ");
inline const QString kTituloProcesso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO-VER PROCESSO");

// "Erro de Validação - Anote o Erro .: " followed by the rule's number as the rule gives it.
inline QString numbered(const QString& number) { return kTituloValidacao + number; }
inline QString numbered(int number) { return kTituloValidacao + QString::number(number); }

// A box with only an OK button: style is 0 (plain) or vbInformation; an empty title
// shows the program's own.
struct Box {
    QString text;            // {TOKEN} placeholders filled when shown
    int style = 0;
    QString title;
};
using Tokens = QHash<QString, QString>;
QString fill(const QString& text, const Tokens& tokens);
void show(const Box& box, const Tokens& tokens = {});

// Tests on one column of a row. A column without a value never meets a test: equality,
// inequality and ordering are all false on it (Present asks for a value explicitly).
struct Test {
    enum Op { Always, In, NotIn, Gt, Lt, Outside, Present };
    Op op = Always;
    QString column;
    QVector<qint64> values;   // In/NotIn: the list; Gt/Lt: the bound; Outside: low, high (inclusive)
};
inline Test always() { return {Test::Always, {}, {}}; }
inline Test in(const QString& c, QVector<qint64> v) { return {Test::In, c, std::move(v)}; }
inline Test notIn(const QString& c, QVector<qint64> v) { return {Test::NotIn, c, std::move(v)}; }
inline Test above(const QString& c, qint64 v) { return {Test::Gt, c, {v}}; }
inline Test below(const QString& c, qint64 v) { return {Test::Lt, c, {v}}; }
inline Test outside(const QString& c, qint64 lo, qint64 hi) { return {Test::Outside, c, {lo, hi}}; }
inline Test present(const QString& c) { return {Test::Present, c, {}}; }

bool holds(const Test& t, const db::Recordset& row);

// One row of a rule table: for its steps, when every test holds the step is refused
// with the box. The rows of a step are tried in table order; the first that holds refuses.
struct Rule {
    QVector<int> steps;
    QVector<Test> when;
    Box box;
};

// The first rule of the step that holds on the row, or nullptr.
const Rule* firstHolding(const QVector<Rule>& table, int step, const db::Recordset& row);
// Shows the refusal of the first rule that holds; true when the step was refused.
bool refusedByTable(const QVector<Rule>& table, int step, const db::Recordset& row, const Tokens& tokens);

// Null-aware comparisons of a column with a number.
bool greater(const db::Field& f, qint64 v);
bool less(const db::Field& f, qint64 v);
inline bool isBlank(const db::Field& f) { return f.isNull() || f.toString().trimmed().isEmpty(); }
inline QString text(const db::Field& f) { return f.isNull() ? QString() : f.toString(); }
// A number as the messages show it: whole numbers plainly, decimals with a comma and no
// trailing zeros ("2", "2,5"); an empty text for null.
QString numberText(const db::Field& f);
QString numberText(const QVariant& v);

// A stored date; nothing for null or an unreadable value.
std::optional<QDate> dateOf(const db::Field& f);
inline QString ddmmyyyy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
} // namespace brules
