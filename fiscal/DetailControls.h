#pragma once
#include "forms/Frame.h"

// The read-only detail screens lay their values out as captioned boxes: a caption over a
// value box, in rows across a tab or frame.
namespace detailcontrols {

using Control = FormFrame::Control;
using K = FormFrame::Kind;

// A caption (named `name` with "M" after "LBL") over its value box; twips within `parent`.
inline QList<Control> captioned(const QString& parent, const QString& caption, const QString& name, int left, int top, int width,
                                const QString& captionName = QString()) {
    const QString cap = captionName.isEmpty() ? QStringLiteral("LBLM_") + name.mid(3) : captionName;
    return {{K::Label, cap, parent, left, top, width, 240, caption}, {K::Box, name, parent, left, top + 250, width, 300}};
}

// A row of captioned boxes of one width, from `left` on.
struct Item {
    QString caption, name;
};
inline QList<Control> row(const QString& parent, const QList<Item>& items, int left, int top, int width, int gap = 120) {
    QList<Control> out;
    for (const Item& i : items) {
        out << captioned(parent, i.caption, i.name, left, top, width);
        left += width + gap;
    }
    return out;
}

} // namespace detailcontrols

namespace detailcontrols {

// Captioned boxes in rows of `cols`, each `width` wide, a row every `step` twips.
inline QList<Control> grid(const QString& parent, const QList<Item>& items, int cols, int left, int top, int width, int step = 700,
                           int gap = 120) {
    QList<Control> out;
    for (int i = 0; i < items.size(); i += cols) out << row(parent, items.mid(i, cols), left, top + (i / cols) * step, width, gap);
    return out;
}

} // namespace detailcontrols
