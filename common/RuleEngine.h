#pragma once
// The rule engine every gate and check of the process rules is built on.
//
// A gate takes its inputs as values, reads what it needs from the database and answers
// with a Ruling: admitted, or refused with the message box (text, title, icon) to show.
// It never shows anything itself; the screen shows the refusal (forms/Refusals.h):
//
//     if (rules::showRefusal(VALIDAR_PROCESSO_RMX(pke, rmx))) return;   // refused: shown, the step stops
//
// and a test reads the ruling without a screen:
//
//     const rules::Ruling v = VALIDAR_PROCESSO_RMX(1224, 7);
//     EXPECT_EQ(v.refusal().text, ...);
//
// Rule tables are rows of Terms (tests on one column of the looked-up row) with the
// refusal of the first row that holds; their texts carry {TOKEN} placeholders that the
// gate fills from the row (`filled`).
#include "base/MessageStyles.h"
#include "db/Sql.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <vector>

namespace rules {

// ---- Titles the refusals carry ----
inline const QString kTituloProcesso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO-VER PROCESSO");
inline const QString kTituloValidacao = QStringLiteral("Erro de Validação - Anote o Erro .: ");
inline const QString kTituloAusencia = QStringLiteral("VANTORIS 18 - AUSENCIA DE INFORMAÇÃO");
// "Erro de Validação - Anote o Erro .: " followed by the rule's number as the rule gives it.
inline QString numbered(const QString& number) { return kTituloValidacao + number; }
inline QString numbered(int number) { return kTituloValidacao + QString::number(number); }

// ---- Refusals and rulings ----

// The message box of a refusal. As a rule's template its text may carry {TOKEN}
// placeholders; as a ruling's refusal it is the text shown.
struct Refusal {
    QString text;
    int style = 0;          // icon bits: 0, ui::vbInformation, ui::vbExclamation, ui::vbCritical (OK button only)
    QString title;          // empty: the program's own title
    // Whether the refusal refuses the screen's check by itself; a few rules leave that to the
    // screen, which stops on every refusal anyway.
    bool refusesCheck = true;
    bool moved = false;     // another workstation changed the record since it was shown: the screen reads it again
    bool typed = false;     // a text the user typed cannot be stored as it is: the screen keeps it to be mended
    // Of a typed text refused for one of its characters: the text as the writer was handed it and
    // where that character starts in it (UTF-16 units; -1: none), so the screen puts the cursor
    // on it in the box that holds it.
    QString typedText;
    qsizetype typedAt = -1;
};

namespace detail {
// What a value of a step or a rule was asked for that it does not hold (`what`), naming the
// function that gave it (`where`): a ui::ProgramError, in every build.
[[noreturn]] void misread(const char* what, const std::source_location& where, const Refusal* refusal);
} // namespace detail

// A rule's ruling on a step, not yet shown: admitted, or refused with the refusal the screen is to
// show. There is deliberately no conversion to bool: ask admitted() or refused(). It knows the
// function that ruled (where it was made), so asking an admitted ruling for its refusal names it.
class Ruling {
public:
    // Admitted (NOLINT: implicit, so a gate admits with `return {};`).
    Ruling(std::source_location where = std::source_location::current()) : m_where(where) {}
    // Refused (NOLINT: implicit on purpose).
    Ruling(Refusal r, std::source_location where = std::source_location::current()) : m_refusal(std::move(r)), m_where(where) {}
    static Ruling admit(std::source_location where = std::source_location::current()) { return Ruling(where); }
    bool admitted() const { return !m_refusal.has_value(); }
    bool refused() const { return m_refusal.has_value(); }
    // The refusal; only for a refused ruling: an admitted one raises a ui::ProgramError.
    const Refusal& refusal() const {
        if (!m_refusal) detail::misread("lida a recusa de uma regra que admitiu o passo", m_where, nullptr);
        return *m_refusal;
    }
    // Where the ruling was made: the gate's function, its file and line.
    const std::source_location& where() const { return m_where; }

private:
    std::optional<Refusal> m_refusal;
    std::source_location m_where;
};

// ---- Placeholders ----
using Tokens = QHash<QString, QString>;
// Replaces each {TOKEN} with what the resolver gives for TOKEN (one pass, left to right).
QString fill(const QString& text, const std::function<QString(const QString& token)>& resolve);
// The same from a table; a token not in it stays as written.
QString fill(const QString& text, const Tokens& tokens);
// The refusal with its text filled.
Refusal filled(Refusal r, const std::function<QString(const QString& token)>& resolve);
Refusal filled(Refusal r, const Tokens& tokens);

// ---- Reading a looked-up row ----
// A column without a value: no joined row, a null, or an empty text.
inline bool hasValue(const db::Field& f) { return !f.isNull() && !f.toString().trimmed().isEmpty(); }
inline QString textOf(const db::Field& f) { return f.isNull() ? QString() : f.toString(); }
// A stored date (a date, a date and time, "yyyy-mm-dd..." or "dd/mm/yyyy"); invalid when there is none.
QDate dateOf(const db::Field& f);
// The same as "dd/mm/yyyy", the form the rules compare and show; empty when there is none.
QString dateText(const db::Field& f);
inline QString ddmmyyyy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// A number as the messages show it: whole numbers plainly, decimals with a comma and no
// trailing zeros ("2", "2,5"); an empty text for null.
QString numberText(const db::Field& f);
QString numberText(const QVariant& v);
// Null-aware comparisons of a column with a number: false for a column without a value.
bool greater(const db::Field& f, qint64 v);
bool less(const db::Field& f, qint64 v);

// ---- Tests on one column ----
// A column without a value meets no test, except the ones that ask for the missing value
// explicitly (Empty, NotInOrEmpty). Lists compare by the value's type (db::eq).
struct Term {
    enum Op { Always, In, NotIn, NotInOrEmpty, Lt, Gt, Ge, Between, Outside, Empty, Present, NonZero };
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
// A value other than 0 (a key that points somewhere).
inline Term nonZero(const QString& c) { return {Term::NonZero, c, {}}; }

// Reads a column of the row the terms test.
using ColumnReader = std::function<db::Field(const QString& column)>;

bool holds(const Term& t, const ColumnReader& col);
bool holdsAll(const std::vector<Term>& terms, const ColumnReader& col);
bool holdsAll(const std::vector<Term>& terms, const db::Recordset& row);

// ---- Rule tables ----
// One row: for its steps, when every term holds on the looked-up row, the step is refused
// with the box. The rows of a step are tried in table order; the first that holds refuses.
struct Rule {
    QVector<int> steps;
    std::vector<Term> when;
    Refusal box;
};

// The first row of the step that holds on the row, or nullptr.
const Rule* firstHolding(const QVector<Rule>& table, int step, const db::Recordset& row);
// The ruling of the table for the step: the first holding row's box, filled; admitted when none
// holds. The ruling is the caller's (`where`).
Ruling judge(const QVector<Rule>& table, int step, const db::Recordset& row, const Tokens& tokens,
             std::source_location where = std::source_location::current());

} // namespace rules
