#pragma once
#include "common/step/InputCheck.h"
#include "panels/viewer/KeyBox.h"

#include <QList>
#include <QString>

#include <initializer_list>

namespace ui { class Label; }

// The service order's keys as the viewers' key boxes take them: the kinds (order number,
// internal control label, part serial, customer serial, 52S label) with the order rules of
// their keys, and the gate that admits the order a key names for a step.
namespace orderkey {

// Every kind, as the order screens take them.
const QList<viewer::KeyKind>& kinds();
// The kind of that code or label; nullptr when none.
const viewer::KeyKind* kind(const QString& codeOrLabel);
// The named kinds, in that order, as a screen's own list: a screen whose box differs changes
// the columns of its own rows.
QList<viewer::KeyKind> kinds(std::initializer_list<const char*> codes);

// The gate over the typed key of that kind for step pke, its refusal shown: the order
// admitted, or 0 when none is.
qint64 admitted(qint64 pke, const QString& kind, const QString& typed);
// The same as a screen's lookup check: the order label shows the order admitted ("0" for none).
step::InputCheck admit(ui::Label* order, qint64 pke, const QString& kind, const QString& typed);

} // namespace orderkey
