#pragma once
#include "fiscal/NfeViewer.h"

// The own outgoing NF-e viewer ("DETALHE NFe PROPRIO-SAIDA", form 680): one NF-e the company
// issued, read from the fiscal book and the tables around it, with its items, billing,
// receivable, industry inputs, transport and exit control. Reads only.
class FISCAL_SUBFRMNFe_PROPRIO_SAIDA : public NfeViewer {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFe_PROPRIO_SAIDA();

    // Hidden: nothing of this viewer shows it.
    ui::FlexGrid* GRIDDADOS = nullptr;


    // Form values of the loaded record (kept by the instance, reset by every load).
    QString FLAG_REFNFE;
    qint32 ID_TRANSPORTE = 0;
    qint16 TIPO_EMBALAGEM = 0;

    void MOSTRAR_DADOS() override;
    void CARREGAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDARQRELFAT();
    void CARREGAR_GRIDFISCAL_ARQSF();
    void EXIBIR_TELA_TRANSPORTE();
};
