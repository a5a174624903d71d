#pragma once
#include "panels/viewer/RecordBinder.h"

#include <QList>
#include <QPair>
#include <QString>

// The display rules the NF-e viewers share, as rows of the record binder: amounts, the fixed
// texts of the NF-e codes, the identification block, the fiscal totals and the payment chain.
namespace nfeview {

using viewer::Binding;
using FixedTexts = QList<QPair<QString, QString>>;

// "###,###,##0.00", "0,00" when null.
Binding amount(const QString& control, const QString& column, const QString& nullText = QStringLiteral("0,00"));
// A text the code column picks from the table (compared as text, or as a number when
// `numeric`; a number no row names takes `otherNumber`); null or unlisted codes show nothing.
Binding fixedText(const QString& control, const QString& column, const FixedTexts& texts, bool numeric = false,
                  const QString& otherNumber = QString());
// The column as a whole number of at least `width` digits.
Binding zeroPadded(const QString& control, const QString& column, int width);
Binding plain(const QString& control, const QString& column);
Binding date(const QString& control, const QString& column);
Binding time(const QString& control, const QString& column);
// A stage: name, date and time joined by `separator`, up to the first missing one.
Binding stage(const QString& control, const QString& name, const QString& date, const QString& time,
              const QString& separator = QStringLiteral("-"));
// A text shown only while `code` is not null.
Binding textOf(const QString& control, const QString& column, const QString& code);

// The NF-e identification labels (model chain, number, dates, version, the NF-e codes with
// their texts, access key) as every NF-e viewer shows them.
QList<Binding> identification();
// The 22 fiscal totals of "Total Fiscal" (the import tax as `importColumn`).
QList<Binding> totals(const QString& importColumn);
// The payment form chain, operation, terms and due date of the receivable or expense.
QList<Binding> paymentChain();

} // namespace nfeview
