#pragma once
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The received NF-e viewer ("DETALHE NFe TERCEIRO", form 681): one NF-e another party issued
// and the company received, with the receipt protocol and goods receipt it came in under, the
// expense and its duplicates, the items and the parties. Reads only.
class FISCAL_SUBFRMNFe_TERCEIRO : public viewer::RecordScreen {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFe_TERCEIRO();

    ui::TabStrip *TABGERAL, *TABDADOS, *TABPRENOTA, *TABPRODUTO, *TABFIN, *TABCOMPRA;
    ui::FlexGrid *GRIDPEDIDO, *GRIDRELDADOS, *GRIDRELNOTA, *GRIDRefDF, *GRIDCCe, *GRIDRMERC, *GRIDRELNOTA_ARQSF, *GRIDPAGAMENTO,
        *GRIDINFOPag, *GRIDOCF;

    // The record statement: one row over the bound model and NR_FISCAL.
    static const viewer::Record& record();

    // Form values of the loaded record.
    qint16 SPK_NOTA = 0;
    QString AAMM_NOTA;
    qint16 IDbxOCF_NOTA = 0;

    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void CARREGAR_GRIDPEDIDO();
    void CARREGAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDRELRMR();
    void GRIDPEDIDO_Click();
    void BTANULARSEL_Click();
    void BTDETALHAR_Click();
    void BTDESTINATARIO_Click();
    void BTEMITENTE_Click();
};
