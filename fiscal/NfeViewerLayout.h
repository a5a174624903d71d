#pragma once
#include "forms/Frame.h"

#include <QList>
#include <QString>

namespace ui { class FlexGrid; }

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
// The issuer and recipient lines with the party keys and the "Emit" and "Dest" buttons.
QList<Control> parties(const QString& frame, const QString& issuerCaption, const QString& recipientCaption);
// The receipt protocol and the goods receipt pages of an incoming document.
QList<Control> receipt(const QString& rmrFrame, const QString& goodsFrame);
// The inner frames every viewer has: the letters' grid frame (none without its title), the three
// payment frames and the selected-item frame.
QList<Control> innerFrames(const QString& lettersTitle);
// The status frame under the tabs.
QList<Control> statusFrame();
// The 22 fiscal totals.
QList<Control> totals(const QString& frame);
// The billing or expense values, with `documentLabel` for the total of the document.
QList<Control> values(const QString& frame);
// The payment: operation frame, instalment frame, due-date frame and the payment values.
QList<Control> payment(const QString& operation, const QString& instalments, const QString& dueDate, const QString& values);
// The additional data for the tax authority and the taxpayer (its box `taxpayerHeight` twips high).
QList<Control> additionalData(const QString& frame, int taxpayerHeight = 4200);
// Its two texts run over as many lines as they take (each may be far longer than a line).
void wrapAdditionalData(FormFrame* form);

// A grid on a frame of the screen, placed in twips.
ui::FlexGrid* pageGrid(FormFrame* screen, const char* name, const char* frame, int left, int top, int width, int height);

} // namespace nfelayout
