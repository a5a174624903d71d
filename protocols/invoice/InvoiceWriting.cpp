/*
 * Gives the writers of a fiscal document their common frame: a retried transaction, the checks
 * that a document exists and is active, and the conversion between screen text, amounts and bound
 * values. A writer passes its body to run, which gets the number from documentOf and then takes
 * the lock with lockDocument before it reads or writes rows. Any failed check ends the body
 * through refuse, so the commit is not reached.
 */
#include "protocols/invoice/InvoiceWriting.h"
#include "common/step/Parse.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"

namespace invoice {

namespace detail {

namespace {
step::Refusal refusal(const QString& text) { return {text, ui::vbExclamation, rules::kTituloProcesso}; }
} // namespace

void refuse(const QString& text) { step::refuse(refusal(text)); }

step::Result<int> run(const std::function<int()>& body, std::source_location where) {
    // A try the server undid runs again whole, reading everything again.
    return step::run(
        [&] {
            step::Transaction tx;
            // The body may run more than once, so it must not count on what an earlier try left in
            // the objects it captures.
            const int rows = body();
            tx.commit();
            return rows;
        },
        where);
}

qint64 documentOf(const RmxRecord& r) {
    const qint64 n = r.nrFiscal.value_or(0);
    // A missing number counts as 0, so missing, zero and negative numbers are all refused here.
    if (n <= 0)
        refuse(QStringLiteral("O RMX ") + (r.rmx ? QString::number(*r.rmx) : QString()) +
               QStringLiteral(" NÃO TEM DOCUMENTO FISCAL DE SAIDA - NADA FOI GRAVADO"));
    return n;
}

void lockDocument(qint64 nrFiscal) {
    db::Recordset rs(QStringLiteral("SELECT NR_FISCAL FROM FISCAL_ARQLF WHERE NR_FISCAL = ? AND SIT_REG = 'E' FOR UPDATE"), {nrFiscal});
    if (rs.EOF_())
        refuse(QStringLiteral("O DOCUMENTO FISCAL ") + QString::number(nrFiscal) +
               QStringLiteral(" NÃO FOI LOCALIZADO OU NÃO ESTA ATIVO - NADA FOI GRAVADO"));
}

std::optional<Money> numberOf(const QString& text, const QString& field) {
    if (parse::blank(text)) return std::nullopt;
    return parse::required(parse::decimal(text), refusal(QStringLiteral("O VALOR \"") + text.trimmed() + QStringLiteral("\" DE ") + field +
                                                         QStringLiteral(" NÃO É UM NÚMERO - NADA FOI GRAVADO")));
}

Money requiredNumber(const QString& text, const QString& field) { return required(numberOf(text, field), field); }

Money required(const std::optional<Money>& value, const QString& field) {
    return parse::required(value, refusal(QStringLiteral("O VALOR DE ") + field + QStringLiteral(" NÃO FOI INFORMADO - NADA FOI GRAVADO")));
}

std::optional<qint64> wholeOf(const QString& text, const QString& field) {
    if (parse::blank(text)) return std::nullopt;
    return parse::required(parse::whole(text), refusal(QStringLiteral("O VALOR \"") + text.trimmed() + QStringLiteral("\" DE ") + field +
                                                       QStringLiteral(" NÃO É UM NÚMERO INTEIRO - NADA FOI GRAVADO")));
}

QString plainText(const Money& m) {
    // Needs a decimal part in the text: "1250.0000" loses its zeros, then its point, and gives
    // "1250". Without a point the loop would eat the zeros of the whole part.
    QString t = m.toDecimalString();
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

Money percentOf(const Money& base, const Money& rate, int decimals) {
    // raw × rate ÷ (100 × scale) is the amount in ten-thousandths; fewer decimals divide further.
    qint64 den = 100 * Money::kScale;
    qint64 unit = 1;
    for (int d = decimals; d < 4; ++d) unit *= 10;
    // Dividing by the unit inside the one division avoids rounding twice: 10.55 at 18 with 2
    // decimals is 105500 × 180000 ÷ 100000000 = 189.9, rounded to 190, and times 100 is 1.90.
    const Money v = base.mulDiv(rate.raw(), den * unit);
    return Money::fromRaw(v.raw() * unit);
}

QVariant bound(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }

QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

} // namespace detail

} // namespace invoice
