#pragma once
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The received CT-e viewer ("DETALHE CTe TERCEIRO", form 687): the company's own outgoing NF-e
// record found by its NF-e number (no CT-e table exists), under nine tabs ending with the
// unused "CTe" tab, with its parties, items, the units or goods of its RMX and the products
// report. It has no search of its own: a screen that opens it hands the number over. Reads only.
class FISCAL_SUBFRMCTe_TERCERO_DETALHE : public viewer::RecordScreen {
    Q_OBJECT
public:
    FISCAL_SUBFRMCTe_TERCERO_DETALHE();

    ui::TabStrip *TABGERAL, *TABDADOS, *TABPRENOTA, *TABFIN;
    ui::FlexGrid *GRIDRELNOTA, *GRIDRELDADOS;

    void IDENTIFICAR_FORMULARIO() override;
    void IDENTIFICAR_OUTROFORMULARIO();
    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void CARREGAR_GRIDPEDIDO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO();

private:
    bool m_identified = false;   // the opener's hand-over is taken once, on load
};
