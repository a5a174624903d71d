#pragma once
// A small form holding what the NF-e viewers' grid loaders work on: every grid of the three
// viewers under its name, the counter and selection labels with the selected-item frame, and
// the frame labels the error reporter reads. Not registered.
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"

namespace testing_support {

class NfeViewerHost : public ui::Form {
    Q_OBJECT
public:
    NfeViewerHost();
    ui::FlexGrid* grid(const QString& name) const;
    QString caption(const QString& label) const { return memberText(label); }
    void setCaption(const QString& label, const QString& text) { setMemberText(label, text); }
    bool selectionShown() const;
    // Row r of a grid, its cells joined by "|".
    static QString row(const ui::FlexGrid* g, int r);
    static const QStringList& gridNames();
};

} // namespace testing_support
