#pragma once
// A small form holding what the expedition screen's item-grid loaders work on: the grids and labels
// under their names, and the frame labels the error reporter reads. Not registered.
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"

#include <QStringList>

namespace testing_support {

class VIZOR_FRMPSS_RMX : public ui::Form {
    Q_OBJECT
public:
    VIZOR_FRMPSS_RMX();
    ui::FlexGrid* GRIDPEDIDO;
    ui::FlexGrid* GRIDRELDADOS;
    ui::FlexGrid* GRIDRELFAT;
    ui::FlexGrid* GRIDMAODEOBRA;
    ui::FlexGrid* GRIDINSUMO;
    QString caption(const QString& label) const { return memberText(label); }
    void setCaption(const QString& label, const QString& text) { setMemberText(label, text); }
    // Every total label of the screen.
    static const QStringList& totalLabels();
    // Row r of a grid, its cells joined by "|".
    static QString row(const ui::FlexGrid* g, int r);
};

} // namespace testing_support
