#pragma once
#include "common/Frame.h"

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
        const char* target;       // form name; nullptr for a button that only closes
        const char* area;         // where the target screen belongs
        bool otherModule;         // a screen of another module of the product
    };
    static const QList<Entry>& entries();

    ui::CommandButton* button(const QString& name) const;

    void Form_Load() override;
    void INICIAR_TELA() override;
    void MOSTRAR_OBJETOS() override;
    void BtSair_Click() override;
    // The click of one of the panel's buttons.
    void click(const QString& buttonName);

private:
    QHash<QString, ui::CommandButton*> m_buttons;
};
