#pragma once
#include "forms/Frame.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The read-only RMX query ("CONSULTAR PROTOCOLO - RMX", form 556): the user types a protocol
// number and reads its type, party, fiscal document, stage strip and items. It opens empty,
// whoever opens it, and writes nothing.
class VIZOR_FRMPSS_RMX_DETALHE : public FormFrame {
    Q_OBJECT
public:
    VIZOR_FRMPSS_RMX_DETALHE();

    ui::Frame* FRAOPCAO;
    ui::Frame* FRACONTROLE;
    ui::TextBox* TXTNUMERO;
    ui::Frame* FRADADOS;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABRMX;
    ui::TabStrip* TABESTOQUE;
    ui::FlexGrid* GRIDPEDIDO;

    // The protocol's keys and the fields the display fills, by name.
    ui::Label* L(const QString& name) const;
    QString cap(const QString& name) const { return L(name)->Caption(); }

    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void CMBSEL_Click() override {}

    void TXTNUMERO_KeyPress(int& key);
    void MOSTRAR_STATUS();
    void AJUSTAR_GRIDPRODUTO();
    void CARREGAR_GRIDPRODUTO();

protected:
    // The typed RMX number through the gate.
    step::InputCheck validate() override;

private:
    // The listed frame of that name, filling its tab page.
    ui::Frame* onPage(const QString& name);
    QList<QWidget*> m_tabFrames;
};
