#pragma once
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The correction-letter screen ("DETALHE CCe", form 688): an outgoing NF-e found by step,
// origin and number, shown with its parties, items, the units or goods of its RMX and its
// products report, beside the correction-letter page, whose fields nothing stores and which
// therefore only shows what the record fills. Reads only.
class FISCAL_FRMCCe_DETALHE : public viewer::RecordScreen {
    Q_OBJECT
public:
    FISCAL_FRMCCe_DETALHE();

    ui::TabStrip *TABGERAL, *TABDADOS, *TABPRENOTA, *TABCARTA, *TABFIN;
    ui::FlexGrid *GRIDRefDF, *GRIDFATURA, *GRIDINFOPag, *GRIDRELNOTA, *GRIDRELDADOS;

    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void CARREGAR_GRIDPEDIDO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO();
    // Public and run by nothing of the screen: the credit lines of the receivable in LBLNR_RECEITA.
    void CARREGAR_GRIDFATURA();
};
