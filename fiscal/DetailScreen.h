#pragma once
#include "common/Frame.h"

// What the NF-e detail screens (item annex, transport annex, party detail) share: one state
// "INICIAR", the whole load in Form_Load (identification ending in the caller switch, the
// record, the tabs), the caller context kept in LBLENTRFORM and not copied as the previous
// one, no step list, and the header with the procedure name, the exit and the numbers of the
// opener's document.
class DetailScreen : public FormFrame {
    Q_OBJECT
public:
    struct Profile {
        QString name;                   // the registered name the caller switch knows it by
        QString title;                  // FORMULARIO_ATUAL
        int formCode;
        QString caption;                // the window's
        QList<std::pair<const char*, const char*>> codes;   // procedure, error code
        bool fullScreen = true;
    };
    explicit DetailScreen(const Profile& p);

    ui::Frame* FRAOPCAO;

    QString cap(const QString& name) const { return memberText(name); }
    QWidget* widget(const QString& name) const { return qobject_cast<QWidget*>(member(name)); }

    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void BtSair_Click() override;
    virtual void IDENTIFICAR_OUTROFORMULARIO();

protected:
    // The record's load of the screen (MOSTRAR_DADOS, EXIBIR_PEDIDO_SELECIONADO).
    virtual void loadRecord() = 0;
    void show(const QString& name, bool on);

private:
    QString m_name;
};
