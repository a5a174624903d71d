#pragma once
#include "fiscal/NfeViewer.h"

// The received NF-e viewer ("DETALHE NFe TERCEIRO", form 681): one NF-e another party issued
// and the company received, with the receipt protocol and goods receipt it came in under, the
// expense and its duplicates, the items and the parties. Reads only.
class FISCAL_SUBFRMNFe_TERCEIRO : public NfeViewer {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFe_TERCEIRO();


    // Form values of the loaded record.
    qint16 SPK_NOTA = 0;
    QString AAMM_NOTA;
    qint16 IDbxOCF_NOTA = 0;

    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void CARREGAR_GRIDPEDIDO();
    void CARREGAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDRELRMR();
};
