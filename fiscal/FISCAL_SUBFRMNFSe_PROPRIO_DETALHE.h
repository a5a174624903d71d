#pragma once
#include "fiscal/NfseViewer.h"

// The issued service-invoice viewer ("DETALHE NFSe PROPRIO", form 684): one service pre-note of
// the company with its NFS-e, RPS, billing, fiscal billings, receivable and payments.
class FISCAL_SUBFRMNFSe_PROPRIO_DETALHE : public NfseViewer {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFSe_PROPRIO_DETALHE();

    ui::TabStrip* TABFIN;

    static const viewer::Record& display();
    void MOSTRAR_DADOS() override;
    // The grids of the record's tabs.
    void AJUSTAR_GRIDFAT();
    void CARREGAR_GRIDFAT();
    void AJUSTAR_GRIDARQRELFAT();
    void CARREGAR_GRIDARQRELFAT();
    void CARREGAR_GRIDFATURA_NFe();

private:
    void afterPlan() override;
    void buildPages();
};
