#pragma once
#include "forms/Frame.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/ProductPanel.h"
#include "panels/SearchHost.h"
#include "panels/viewer/ResultList.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

#include <memory>

// The commerce stock ledger query ("CSTA RELESTOQUE", form 17, step 1200): the stock units of
// goods bought for resale, found by product, serial, receipt protocol and availability, one
// row per unit (or per IDLESTQ after a unit of warranty class "11" was opened), and one unit
// in detail. Reads only.
class ESTOQUE_FRMCSTA_RELESTOQUE : public FormFrame {
    Q_OBJECT
public:
    ESTOQUE_FRMCSTA_RELESTOQUE();

    ui::Frame* FRAOPCAO;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABPESQUISA;
    ui::TabStrip* TABENTRADA;
    ui::TabStrip* TABSAIDA;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLSTATUS_VANTORIS;
    ui::CommandButton* BTPESQUISAR;
    // Tab "Geral".
    ui::Frame* FRAPESQUISAR;
    ui::CheckBox* CHKPDTE;
    ui::CheckBox* CHKENCERRADO;
    ui::Frame* Frame2;
    ui::Label* LBLMCTRLI;
    ui::TextBox* TXTCTRL_INTERNO;
    ui::Label* LBLMSERIE;
    ui::TextBox* TXTSERIE_PECA;
    ui::Label* LBLMLOTE;
    ui::TextBox* TXTnLote;
    ui::Label* LBLMSPK;
    ui::ComboBox* CMBSTATUS;
    ui::Label* LBLMESTOQUE;
    ui::ComboBox* CMBESTOQUE;
    ui::ComboBox* CMBGRID;
    ui::ComboBox* CMBORDENAR;
    // Tabs "Entrada", "Saida", "Produto".
    ui::TextBox* TXTRMR;
    ui::ComboBox* CMBCTRLE;
    ui::ComboBox* CMBCTRLS;
    ui::ComboBox* CMBFABRICANTE;
    // Tab "Local Estoque".
    ui::Label* LBLMLOCALESTQ;
    ui::ComboBox* CMBLOCALESTOQUE;
    ui::Label* LBLMLOCAL;
    ui::ComboBox* CMBLOCAL;
    ui::Label* LBLMARMARIO;
    ui::ComboBox* CMBARMARIO;
    ui::Label* LBLMTAMANHO;
    ui::ComboBox* CMBTAMANHO;
    ui::Label* LBLPOSICAO_ESTOQUE;
    ui::TextBox* TXTPOSICAOESTQ;
    // The result tab.
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLITENSELECIONADOS;
    ui::Label* LBLQTDE_REG;
    // Working labels: the product of the search, the unit opened, its warranty class, the
    // stock type, the status and the four place levels' codes.
    ui::Label* LBLCODPROD;
    ui::Label* LBLIDPROD;
    ui::Label* LBLcG;
    ui::Label* LBLTE;
    ui::Label* LBLRMR;

    SearchHost host;
    ProductPanel* product;
    PeriodPanel* period;
    // The entry and exit parties (tabs "Entrada" and "Saida").
    PartySelector* entryParty;
    PartySelector* exitParty;
    std::unique_ptr<viewer::ResultList> results;

    QString cap(const QString& name) const { return host.caption(name); }

    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void BTAJUDA_Click() override;

    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void AJUSTAR_GRIDRELESTQVDA();
    void CARREGAR_GRIDRELESTQVDA_DISPONIVEL();
    void GRIDDADOS_Click();
    // Unit and status filters.
    void CMBSTATUS_Click();
    void LBLMSPK_Click();
    void TXTCTRL_INTERNO_KeyPress(int& key);
    void TXTCTRL_INTERNO_LostFocus();
    void LBLMCTRLI_Click();
    void TXTSERIE_PECA_KeyPress(int& key);
    void TXTSERIE_PECA_LostFocus();
    void LBLMSERIE_Click();
    void TXTnLote_LostFocus();
    void LBLMLOTE_Click();
    void TXTRMR_KeyPress(int& key);
    // Stock place and stock type.
    void CMBLOCALESTOQUE_Click();
    void LBLMLOCALESTQ_Click();
    void CMBLOCAL_Click();
    void LBLMLOCAL_Click();
    void CMBARMARIO_Click();
    void LBLMARMARIO_Click();
    void CMBTAMANHO_Click();
    void LBLMTAMANHO_Click();
    void LBLPOSICAO_ESTOQUE_Click();
    void TXTPOSICAOESTQ_KeyPress(int& key);
    void CMBESTOQUE_Click();

private:
    step::InputCheck validate() override;
    void clearLevels(int from);
    void placeControls();
};
