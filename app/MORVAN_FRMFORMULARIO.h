#pragma once
#include "forms/Frame.h"
#include "forms/Screens.h"

#include <QList>

// Launcher: a panel of buttons that opens the query, report and workstation screens.
// Each button hides the launcher, then shows its target modally, so closing the
// target returns to the main window.
class MORVAN_FRMFORMULARIO : public FormFrame {
    Q_OBJECT
public:
    MORVAN_FRMFORMULARIO();

    struct Entry {
        const char* button;
        const char* caption;
        const char* tip;
        screens::Entry target;    // the screen on its key; none for a button that only closes
        const char* area;         // where the target screen belongs
        bool otherModule;         // a screen of another module of the product
    };
    static const QList<Entry>& entries();

    ui::CommandButton* button(const QString& name) const;

    void Form_Load() override;
    void INICIAR_TELA() override;
    void BtSair_Click() override;
    // The click of one of the panel's buttons.
    void click(const QString& buttonName);

private:
    // Buttons stay visible; one whose screen this program does not hold rests, its tip saying where it belongs.
    void offer();
    QHash<QString, ui::CommandButton*> m_buttons;
};
