#pragma once
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The transport annex of an NF-e ("X-Informaçoes do Transporte da NF-e", form 694): the
// carrier and freight, the ICMS retention, the vehicle or other means and the volumes of one
// fiscal record, read from the opener's hand-over. Reads only.
class FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE : public viewer::RecordScreen {
    Q_OBJECT
public:
    FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE();

    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABMODAL;
    ui::FlexGrid* GRIDESPECIEVOL;
    ui::FlexGrid* GridReboque;

    // The record statement, one row over the bound fiscal record number.
    static const viewer::Record& record();

    void MOSTRAR_DADOS() override;
    void IDENTIFICAR_OUTROFORMULARIO() override;
};
