#pragma once
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The own CT-e viewer ("DETALHE CTe PROPRIO", form 686): finds a document of the fiscal book by
// its NF-e number (step, origin, number, Enter) and shows the company's own NF-e record of it
// with its pre-note, RMX, parties, items, totals, billing and transport, and the units or goods
// of its RMX; prints their products report. Reads only.
class FISCAL_FRMCTe_PROPRIO_DETALHE : public viewer::RecordScreen {
    Q_OBJECT
public:
    FISCAL_FRMCTe_PROPRIO_DETALHE();

    ui::TabStrip *TABGERAL, *TABNOTA, *TABCTRL, *TABFATFIN, *TABDETALHES;
    ui::FlexGrid *GRIDPEDIDO, *GRIDRELDADOS, *GRIDFATURA, *GRIDESPECIEVOL, *GRIDRELPRENOTADETALHE, *GRIDCORPONF;

    // The record statement: one row over the bound NR_FISCAL the search confirmed.
    static const viewer::Record& record();

    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void MOSTRAR_STATUS();
    void MOSTRAR_DADOS_FISCAIS();
    // The registered company's fiscal set-up on the emission labels; false, and nothing
    // changed, when the company has none.
    bool showFiscalSetup(qint64 registeredCompany);
    void CARREGAR_GRIDRELDADOS();
    void GRIDPEDIDO_Click();
    void BTDETALHAR_Click();
    void BTANULARSEL_Click();
    void BTRPROD_Click();
    // Loaders no path of the screen runs: each reads the keys the screen holds for it.
    void CARREGAR_GRIDFATURA();
    void CARREGAR_GRIDLFENTRADA();
    void CARREGAR_GRIDRELLFENTRADA();
    void CARREGAR_GRIDRELPRENOTADETALHE();
    void CARREGAR_GRIDCORPONF();

private:
    // GRIDRELDADOS by the record's RMX type: service units for 1 and 2, goods for 5, else untouched.
    void loadRmxGrid();
};
