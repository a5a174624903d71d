/*
 * Runs the calculator as a small state machine driven by its keys. Digits collect as text in
 * m_entry; an operation key turns that text into a number and folds it into the running value, or
 * keeps it as the first operand when there is nothing yet to combine; equals works out the total
 * and leaves it as the running value. Operation keys and equals work on a copy of the whole object
 * and assign it back only when nothing was refused. m_totalShown, set by equals, changes what the
 * next key does.
 */
#include "tools/desk/Calculator.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>

const QString Calculator::kNovoCalculo = QStringLiteral("PARA INICIAR UM NOVO CALCULO TECLE LIMPAR");
const QString Calculator::kDivisaoPorZero = QStringLiteral("NÃO HÁ DIVISÃO POR ZERO: O VALOR DA CALCULADORA FOI MANTIDO");
const QString Calculator::kForaDoLimite = QStringLiteral("VALOR FORA DO LIMITE DA CALCULADORA: O VALOR DA CALCULADORA FOI MANTIDO");

namespace {

// The first operand's range: the fixed-point type's, ±922,337,203,685,477.5807.
constexpr double kMaxPrimeiro = 922337203685477.0;

// raw() counts ten-thousandths, so a raw value of 125000 gives 12.5.
double primeiroOf(Money m) { return static_cast<double>(m.raw()) / 10000.0; }

// Catches infinity and NaN, which a double calculation yields instead of failing: typing 1e400
// reads as infinity, and so does a product too large for a double.
bool inRange(double v) { return std::isfinite(v); }

} // namespace

namespace {

// Each operation key's texts: the entry frame's caption, the operation text, the tape mark.
struct OpTexts {
    const char* caption;
    const char* text;
    const char* mark;
};

OpTexts textsOf(Calculator::Op op) {
    switch (op) {
    case Calculator::Op::Add: return {"SOMAR", "SOMANDO VALORES", "+"};
    case Calculator::Op::Subtract: return {"SUBTRAIR", "SUBTRAINDO VALORES", "-"};
    case Calculator::Op::Multiply: return {"MULTIPLICAR", "MULTIPLICANDO VALORES", "*"};
    case Calculator::Op::Divide: return {"DIVIDIR", "DIVIDINDO VALORES", "/"};
    case Calculator::Op::Percent: return {"PORCENTAGEM", "PORCENTAGEM DE VALORES", "%"};
    case Calculator::Op::None: break;
    }
    return {"", "", ""};
}

} // namespace

QString Calculator::entryCaptionOf(Op op) { return QString::fromLatin1(textsOf(op).caption); }
QString Calculator::operationTextOf(Op op) { return QString::fromLatin1(textsOf(op).text); }
QString Calculator::markOf(Op op) { return QString::fromLatin1(textsOf(op).mark); }

QString Calculator::operationText() const { return operationTextOf(m_op); }

// Fifteen digits hide binary rounding noise: 0.1 + 0.2, held as 0.30000000000000004, shows as 0.3.
QString Calculator::show(double v) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}

// Text after the number is ignored, so "12abc" reads as 12, while "0x10", which strtod takes whole
// as hexadecimal, is turned down at its x and reads as 0.
double Calculator::read(const QString& text) {
    const QByteArray a = text.toLatin1();
    const char* s = a.constData();
    while (*s == ' ') ++s;
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    // strtod also takes hexadecimal, "inf" and "nan": only a decimal prefix counts.
    if (end == s) return 0;
    for (const char* p = s; p < end; ++p)
        if (!(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == '+' || *p == '-' || *p == 'e' || *p == 'E')) return 0;
    return v;
}

// Leaves m_primeiro, m_totalShown and the tape alone; callers that need those reset do it
// themselves.
void Calculator::clearFields() {
    m_total = 0;
    m_entrada = 0;
    m_entry.clear();
    m_totalText.clear();
    m_subtotalText.clear();
    m_subtotal = 0;
    m_op = Op::None;
}

// Does not touch m_primeiro: it runs only while a total is shown, and equals() has already zeroed
// the first operand by then. The tape is kept.
void Calculator::newCalculation() {
    clearFields();
    m_totalShown = false;
    m_entry.clear();
}

void Calculator::setSubtotal(double v) {
    m_subtotal = v;
    m_subtotalText = v == 0 ? QString() : show(v);
}

void Calculator::clear() {
    m_total = 0;
    m_subtotal = 0;
    m_primeiro = Money();
    m_entrada = 0;
    clearFields();
    m_totalShown = false;
    m_tape.clear();
}

// Drops the tape, the running value and the first operand along with the entry. The pending
// operation survives unless a total is shown, when clear() resets that too.
void Calculator::clearEntry() {
    m_tape.clear();
    m_subtotalText.clear();
    m_total = 0;
    m_subtotal = 0;
    m_primeiro = Money();
    m_entrada = 0;
    if (m_totalShown) clear();
    else m_entry.clear();
}

Calculator::Outcome Calculator::digit(int d) {
    Outcome out;
    // Keys 1 to 7 warn while the total is shown; every digit is appended all the same.
    if (m_totalShown && d >= 1 && d <= 7) out.message = kNovoCalculo;
    m_entry += QString::number(d);
    return out;
}

Calculator::Outcome Calculator::operation(Op op) {
    Outcome out;
    // With a total on screen the key is not applied to it. Add and Percent start over but keep the
    // tape, Subtract and Multiply drop the tape as well, and Divide keeps the total as the running
    // value: total 17, Divide, 2, equals gives 8.5.
    if (m_totalShown) {
        switch (op) {
        case Op::Add:
        case Op::Percent: newCalculation(); break;
        case Op::Subtract:
            clear();
            newCalculation();
            break;
        case Op::Multiply: clear(); break;
        case Op::Divide: m_op = Op::Divide; break;
        case Op::None: break;
        }
        return out;
    }
    // Nothing running and nothing typed: the key is ignored without a message.
    if (op == Op::Divide && m_subtotalText.isEmpty() && m_entry.isEmpty()) return out;
    // The key applies whole or not at all.
    Calculator next = *this;
    next.m_caption = entryCaptionOf(op);
    // The operation is set before subtotalStep() runs, so the key just pressed is the one that
    // combines the waiting entry. For 10, Add, 5, Add: the first Add stores 10 as first operand,
    // the second makes the running value 15.
    next.m_op = op;
    next.m_tape << markOf(op) + m_entry;
    next.subtotalStep(out);
    if (!out.refused) *this = next;
    return out;
}

void Calculator::subtotalStep(Outcome& out) {
    const double entrada = read(m_entry);
    if (!inRange(entrada)) {
        out = {kForaDoLimite, true};
        return;
    }
    m_entrada = entrada;
    double sub = m_subtotal;
    // Combines left with the entry under m_op and writes sub only on success. It returns false
    // only for a refusal, which makes the caller stop before the running value is stored.
    auto apply = [&](double left) -> bool {
        double r = 0;
        switch (m_op) {
        case Op::Add: r = left + entrada; break;
        case Op::Subtract: r = left - entrada; break;
        case Op::Multiply: r = left * entrada; break;
        case Op::Divide:
            if (entrada == 0) {
                // An entry of 0 never divides: the running value stays, and the user is told.
                out.message = kDivisaoPorZero;
                // A warning, not a refusal: sub is untouched, the step carries on and the entry is
                // cleared.
                return true;
            }
            r = left / entrada;
            break;
        default: break;
        }
        if (!inRange(r)) {
            out = {kForaDoLimite, true};
            return false;
        }
        sub = r;
        return true;
    };
    if (m_op == Op::Percent) {
        if (entrada != 0) {
            // Gives what percentage the running value is of the entry: 50 running and 200 typed
            // gives 50 * 100 / 200 = 25. An entry of 0 skips the division.
            const double r = sub * 100 / entrada;
            if (!inRange(r)) {
                out = {kForaDoLimite, true};
                return;
            }
            sub = r;
        }
    } else if (sub != 0) {
        if (!apply(sub)) return;
    } else if (!m_primeiro.isZero()) {
        if (!apply(primeiroOf(m_primeiro))) return;
    } else {
        // Only the first operand goes into the fixed-point type, so only it has this tighter
        // limit, tested before the conversion; later operands just have to be finite.
        if (std::fabs(entrada) > kMaxPrimeiro) {
            out = {kForaDoLimite, true};
            return;
        }
        m_primeiro = Money::fromDouble(entrada);
        sub = 0;
    }
    setSubtotal(sub);
    // Storing a first operand leaves sub at 0, so no subtotal is printed for it.
    if (sub != 0 && !m_primeiro.isZero())
        m_tape << QStringLiteral("SUBTOTAL ") << m_subtotalText << QStringLiteral("------------------") << QString() << m_subtotalText;
    m_entry.clear();
}

// Takes the running value as left operand, or the first operand when the running value is 0. After
// 10, Add, 5, Add, typing 2 gives 15 + 2 = 17.
Calculator::Outcome Calculator::equals() {
    Outcome out;
    Calculator n = *this;
    n.m_totalShown = true;
    const double sub = n.m_subtotal;
    auto fail = [&] { out = {kForaDoLimite, true}; };
    switch (n.m_op) {
    case Op::Add:
    case Op::Subtract: {
        const double e = read(n.m_entry);
        if (!inRange(e)) {
            fail();
            break;
        }
        n.m_entrada = e;
        n.m_tape << markOf(n.m_op) + n.m_entry;
        const double left = sub != 0 ? sub : primeiroOf(n.m_primeiro);
        n.m_total = n.m_op == Op::Add ? left + e : left - e;
        break;
    }
    case Op::Multiply:
    case Op::Divide: {
        const double e = read(n.m_entry);
        if (!inRange(e)) {
            fail();
            break;
        }
        n.m_entrada = e;
        n.m_tape << markOf(n.m_op) + n.m_entry;
        const bool mul = n.m_op == Op::Multiply;
        // The entry text tells a typed 0 from no entry, since both read as 0: 8 running times a
        // typed 0 is 0, but with nothing typed the total stays 8.
        if (e == 0 && mul && !n.m_entry.isEmpty()) {
            // A zero typed multiplies like any other number.
            n.m_total = 0;
        } else if (e == 0 && !mul) {
            // A zero never divides: the value the calculator holds, running or first, is the total.
            const double held = sub != 0 ? sub : primeiroOf(n.m_primeiro);
            if (held != 0) out.message = kDivisaoPorZero;
            n.m_total = held;
        } else if (e == 0) {
            // "=" with no entry: the running value is the total.
            n.m_total = sub;
        } else if (sub != 0) {
            n.m_total = mul ? sub * e : sub / e;
        } else if (!n.m_primeiro.isZero()) {
            const double p = primeiroOf(n.m_primeiro);
            n.m_total = mul ? p * e : p / e;
        }
        break;
    }
    case Op::Percent:
        if (n.m_entrada != 0) n.m_total = sub * 100 / n.m_entrada;
        break;
    case Op::None: break;
    }
    // Tests the result for every operation, including overflow from finite operands; the return
    // below then discards the copy, m_totalShown included.
    if (!out.refused && !inRange(n.m_total)) fail();
    if (out.refused) return out;
    n.m_totalText = show(n.m_total);
    // The total becomes the running value and the first operand is zeroed below, so a following
    // Divide and equals start from the total.
    n.m_subtotal = n.m_total;
    n.m_subtotalText = n.m_totalText;
    n.m_tape << QStringLiteral("=") + n.m_totalText;
    n.m_entry.clear();
    n.m_primeiro = Money();
    n.m_tape << QStringLiteral("TOTAL >> ") << n.m_totalText;
    n.m_printShown = true;
    *this = n;
    return out;
}
