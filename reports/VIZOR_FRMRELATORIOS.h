#pragma once
#include "common/Frame.h"
#include "common/GroupedLayout.h"
#include "panels/ClassificationCascade.h"
#include "panels/CodeListFilters.h"
#include "panels/FiscalDocFilter.h"
#include "panels/OccFilter.h"
#include "panels/OsKeyFilters.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/ProductPanel.h"
#include "panels/ReceivedNfeFilter.h"
#include "panels/SearchHost.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "reports/PendencySearch.h"

#include <functional>


// The fiscal-pendency report console ("RELATORIOS VIZOR", form 147): a process step of the
// console's procedure, one of its reports, the filters of the shared panels, then the search
// of the return ledger (analytic or grouped), its printed listing and its export. It writes
// nothing but the staging rows of its grouped grid over zxtemp_relderec.
class VIZOR_FRMRELATORIOS : public FormFrame {
    Q_OBJECT
public:
    VIZOR_FRMRELATORIOS();

    SearchHost host;
    PartySelector* party;
    ProductPanel* product;
    PeriodPanel* period;
    FiscalDocFilter* fiscal;
    ReceivedNfeFilter* nfe;
    OsKeyFilters* osKeys;
    OccFilter* occ;
    ClassificationCascade* cascade;
    CodeListFilters* codes;

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::TabStrip* TABGERAL;
    ui::Frame* FRAPESQUISA_FISCAL;
    ui::Frame* FRAPESQUISA_FILTRO_OS;
    ui::Frame* FRAPESQUISA_FILTRO_PRODUTO;
    ui::Frame* FRAPESQUISA_FILTRO_SAIDA;
    ui::Frame* FRAPESQUISA_FILTRO_FATURAMENTO;
    ui::Frame* FRAPESQUISA_FILTRO_DETALHE;
    ui::Frame* FRADADOS;
    ui::Frame* FRARESULTADO;
    ui::Frame* FRAAGRUPAMENTO;
    ui::Frame* FRARELATORIO;
    ui::OptionButton* OPTANALITICO;
    ui::OptionButton* OPTSINTETICO;
    ui::ComboBox* CMBGRID;
    ui::ComboBox* CMBRELATORIO;
    ui::Label* LBLMORDENAR;
    ui::ComboBox* CMBORDENAR;
    ui::CheckBox* CHKAGRP[13] = {};   // by grouping::Box
    ui::Frame* FRACONTROLESAIDA;
    ui::TextBox* TXTNR_ERM;
    ui::ComboBox* CMBTIPO_CTRLS;
    ui::Frame* FRASTS;
    ui::ComboBox* CMBSTS;
    ui::Frame* FRAFAT;
    ui::ComboBox* CMBTIPO_FAT;
    ui::Frame* FRATIPOPRENOTA;
    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLITENSELECIONADOS;
    ui::Label* LBLQTDE_REG;
    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTIMPRIMIR;
    ui::CommandButton* BTEXCEL;
    ui::CommandButton* BTESTATISTICA;
    ui::Label* LBLcREL;
    ui::Label* LBLPRINT;

    ui::Label* L(const QString& name) const { return host.label(name); }
    QString cap(const QString& name) const { return host.caption(name); }

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void CONSISTE() override;
    void BTAJUDA_Click() override;

    void CMBOPCAO_Click();
    void CMBORDENAR_Click();
    void LBLMORDENAR_Click();
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();
    void BTPESQUISAR_Click();
    void BTIMPRIMIR_Click();
    void BTEXCEL_Click();

    void AJUSTAR_GRIDPENDENCIA_FISCAL();
    void CARREGAR_GRIDPDCIA_FISCAL();
    void CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
    // The grouped grid over the staging table: no action runs it.
    void AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
    void CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    void IDENTIFICAR_RELATORIO();
    // Prints one copy of the listing the dispatch names; false when it printed nothing.
    bool IMPRESSAO();

    // What the searches read of the labels and boxes, as one value.
    pendency::Filter filter() const;
    grouping::Ticked ticked() const;
    QString reportKey() const { return m_reportKey; }
    QString groupingKey() const { return m_groupingKey; }
    // The listing the dispatch names for the console as it stands (empty: none).
    QString listingName() const;

protected:
    step::Verdict validate() override;

private:
    void showResult(const pendency::Result& r, bool grouped);
    void noteDocuments(const pendency::Result& r);
    void showCount(bool more);
    void readWholeList();
    void rebuildViewLists(bool analytic);
    void startSearch();
    void nothingFound(const std::function<void()>& layOutAgain);
    QString m_reportKey, m_groupingKey;
    bool m_found = false;   // the last search filled the grid
};
