#pragma once
#include "fiscal/NfseViewer.h"

// The received service-invoice viewer ("DETALHE NFSe TERCEIRO", form 685): one NFS-e a supplier
// issued to the company, with its RPS, the expense it was booked under and that expense's payments.
class FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE : public NfseViewer {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE();

    ui::TabStrip* TABFIN_DESPESA;

    static const viewer::Record& display();
    void MOSTRAR_DADOS() override;
    // The expense's grids: the duplicates' loader does nothing (its grid stays hidden).
    void CARREGAR_GRIDDUPLICATA_DESPESA();
    void CARREGAR_GRIDINFOPag_DESPESA();

private:
    void AJUSTAR_GRIDINFOPag();
    void afterPlan() override;
    void buildPages();
};
