#pragma once
#include "common/Frame.h"

#include <QList>
#include <QString>

// The frames the NF-e viewers lay out alike: each a list of captioned boxes for a frame
// already placed under that name.
namespace nfelayout {

using Control = FormFrame::Control;

// The NF-e identification: model, number, dates, version, codes with their texts, access key.
QList<Control> identification(const QString& frame);
// The pre-note: record number, nature of operation, pre-note kind and type.
QList<Control> preNote(const QString& frame);
// The fiscal book entry: issuer, book kind, specific operation, situation and dates.
QList<Control> book(const QString& frame, const QString& issuerText = QStringLiteral("LBLIDENTIFICA_EMITENTE"));
// The bookkeeping entry's number and kind, above its grid.
QList<Control> bookkeeping(const QString& frame);
// The 22 fiscal totals.
QList<Control> totals(const QString& frame);
// The billing or expense values, with `documentLabel` for the total of the document.
QList<Control> values(const QString& frame);
// The payment: operation frame, instalment frame, due-date frame and the payment values.
QList<Control> payment(const QString& operation, const QString& instalments, const QString& dueDate, const QString& values);
// The additional data for the tax authority and the taxpayer.
QList<Control> additionalData(const QString& frame);

} // namespace nfelayout
