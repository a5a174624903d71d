#pragma once
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The own outgoing NF-e viewer ("DETALHE NFe PROPRIO-SAIDA", form 680): one NF-e the company
// issued, read from the fiscal book and the tables around it, with its items, billing,
// receivable, industry inputs, transport and exit control. Reads only.
class FISCAL_SUBFRMNFe_PROPRIO_SAIDA : public viewer::RecordScreen {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFe_PROPRIO_SAIDA();

    ui::TabStrip *TABGERAL, *TABDADOS, *TABPRENOTA, *TABPRODUTO, *TABFIN;
    ui::FlexGrid *GRIDPEDIDO, *GRIDRELDADOS, *GRIDRELNOTA, *GRIDRefDF, *GRIDCCe, *GRIDRELFAT, *GRIDRELNOTA_ARQSF, *GRIDPAGAMENTO,
        *GRIDINFOPag, *GRIDMAODEOBRA, *GRIDINSUMO, *GRIDESPECIEVOL, *GRIDDADOS;

    // The record statement: one row over the bound NR_FISCAL.
    static const viewer::Record& record();

    // Form values of the loaded record (kept by the instance, reset by every load).
    QString FLAG_REFNFE;
    qint32 ID_TRANSPORTE = 0;
    qint16 TIPO_EMBALAGEM = 0;

    void MOSTRAR_DADOS() override;
    void CARREGAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDARQRELFAT();
    void CARREGAR_GRIDFISCAL_ARQSF();
    void EXIBIR_TELA_TRANSPORTE();
    void GRIDPEDIDO_Click();
    void BTANULARSEL_Click();
    void BTDETALHAR_Click();
    void BTTRANSPORTE_Click();
    void BTDESTINATARIO_Click();
    void BTEMITENTE_Click();

protected:
    void beforePlan() override;
    void afterPlan() override;
};
