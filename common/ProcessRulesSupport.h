#pragma once
// Small pieces the status gates share: null-aware tests over a looked-up row,
// the message boxes they refuse with, and the working-date arithmetic.
#include "db/Sql.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

namespace rules {

inline const QString kTituloProcesso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO-VER PROCESSO");
inline const QString kTituloValidacao = QStringLiteral("Erro de Validação - Anote o Erro .: ");
inline const QString kTituloAusencia = QStringLiteral("VANTORIS 18 - AUSENCIA DE INFORMAÇÃO");

// A column without a value: no joined row, a null, or an empty text.
inline bool hasValue(const db::Field& f) { return !f.isNull() && !f.toString().trimmed().isEmpty(); }
inline QString textOf(const db::Field& f) { return f.isNull() ? QString() : f.toString(); }

// A stored date as "dd/mm/yyyy" (the form the rules compare as text); empty when there is none.
QString dateText(const db::Field& f);
QDate dateOf(const db::Field& f);

// One test on a column. A column without a value meets no test, except the two
// that ask for the missing value explicitly (Empty, NotInOrEmpty).
struct Term {
    enum Op { Always, In, NotIn, NotInOrEmpty, Lt, Gt, Ge, Between, Outside, Empty, Present };
    Op op = Always;
    QString column;
    QVariantList values;   // In/NotIn/NotInOrEmpty: the list; Lt/Gt/Ge: one bound; Between/Outside: low, high (inclusive)
};

inline Term always() { return {Term::Always, {}, {}}; }
inline Term is(const QString& c, std::initializer_list<QVariant> v) { return {Term::In, c, QVariantList(v)}; }
inline Term noneOf(const QString& c, std::initializer_list<QVariant> v) { return {Term::NotIn, c, QVariantList(v)}; }
inline Term noneOfOrEmpty(const QString& c, std::initializer_list<QVariant> v) { return {Term::NotInOrEmpty, c, QVariantList(v)}; }
inline Term below(const QString& c, qint64 v) { return {Term::Lt, c, {v}}; }
inline Term above(const QString& c, qint64 v) { return {Term::Gt, c, {v}}; }
inline Term atLeast(const QString& c, qint64 v) { return {Term::Ge, c, {v}}; }
inline Term between(const QString& c, qint64 lo, qint64 hi) { return {Term::Between, c, {lo, hi}}; }
inline Term outside(const QString& c, qint64 lo, qint64 hi) { return {Term::Outside, c, {lo, hi}}; }
inline Term empty(const QString& c) { return {Term::Empty, c, {}}; }
inline Term present(const QString& c) { return {Term::Present, c, {}}; }

// Reads a column of the row; the gates give this over their own recordset.
using ColumnReader = std::function<db::Field(const QString& column)>;

bool holds(const Term& t, const ColumnReader& col);
bool holdsAll(const std::vector<Term>& terms, const ColumnReader& col);

// A refusal box: text with {TOKEN} placeholders, style and title.
struct Box {
    QString text;
    int style = 0;
    QString title;
    bool setsFlag = true;   // FLAG_CONSISTE = "VER" after it is shown
};

// Replaces each {TOKEN} of the text with what the resolver gives for TOKEN.
QString fillText(const QString& text, const std::function<QString(const QString& token)>& resolve);

// Shows the box (text filled) and sets the validation flag when the box says so.
void showRefusal(const Box& box, const std::function<QString(const QString& token)>& resolve);

} // namespace rules
