#pragma once
#include "forms/Frame.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The purchase status screen: the quotation rows of the purchases with their stages, and the
// header of a price collection. It reads and never writes. Opened from the purchase-request
// screen, it starts on its step choice; no state of its own leads to the search.
class COMPRA_FRMSTATUSCOMPRA : public FormFrame {
    Q_OBJECT
public:
    COMPRA_FRMSTATUSCOMPRA();

    ui::CommandButton* BTPESQUISAR;
    ui::Frame* FRAOPCAO;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABPESQUISA;
    ui::FlexGrid* GRIDESTOQUE_CCPRA;
    ui::FlexGrid* GRIDCONSULTA;
    ui::TextBox* TXTNR_CCPRA;
    ui::TextBox* TXTCODPECA;
    // The price-collection header.
    ui::Label* LBLNR_CLTP;
    ui::Label* LBLDT_CLTP;
    ui::Label* LBLDT_VAL;
    ui::Label* LBLHR_CLTP;
    ui::Label* LBLQTFORCOT;
    ui::Label* LBLFUNCIONARIO;
    ui::Label* LBLTIPO_CLTP;

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void CMBSEL_Click() override;
    void AJUSTAR_GRIDESTOQUE_CCPRA();
    void CARREGAR_GRIDESTOQUE_CCPRA();
    void BTPESQUISAR_Click();
    void GRIDCONSULTA_Click();
};
