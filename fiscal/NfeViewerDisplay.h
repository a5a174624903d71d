#pragma once
#include "panels/viewer/RecordBinder.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The display rules the NF-e viewers share, as rows of the record binder: amounts, the fixed
// texts of the NF-e codes, the identification block, the fiscal totals and the payment chain.
namespace nfeview {

using viewer::Binding;
using FixedTexts = QList<QPair<QString, QString>>;

// The fixed texts of the NF-e codes the viewers decode.
const FixedTexts& emissionProcesses();   // procEmi 0 to 3
const FixedTexts& danfeFormats();        // tpImp 0 to 5
// The text a code names in the table (compared as a number when `numeric`; a number no row
// names takes `otherNumber` when set); nothing for a code the table does not name.
std::optional<QString> decoded(const FixedTexts& texts, const QString& code, bool numeric, const QString& otherNumber = QString());
// The environment's text: 1 " 1-PRODUÇÃO", any other number " 2-HOMOLOGAÇÃO".
std::optional<QString> environment(const QString& code);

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
// The own NF-e's stages: issued, released and registered, each by whom, on which day and hour.
QList<Binding> ownStages();
// The pre-note page: the record's number, the nature of operation, the pre-note and its kind.
QList<Binding> preNote();
// The 22 fiscal totals of "Total Fiscal" (the import tax as `importColumn`).
QList<Binding> totals(const QString& importColumn);
// The payment form chain, operation, terms and due date of the receivable or expense.
QList<Binding> paymentChain();

} // namespace nfeview
