#pragma once
#include "forms/GroupedLayout.h"
#include "panels/ClassificationCascade.h"
#include "panels/CodeListFilters.h"
#include "panels/ReceivedNfeFilter.h"
#include "reports/ReportConsole.h"

// The fiscal-pendency report console ("RELATORIOS VIZOR", form 147): a process step of the
// console's procedure, one of its reports, the filters of the shared panels, then the search
// of the return ledger (analytic or grouped), its printed listing and its export. It writes
// nothing but the staging rows of its grouped grid over zxtemp_relderec.
class VIZOR_FRMRELATORIOS : public ReportConsole {
    Q_OBJECT
public:
    VIZOR_FRMRELATORIOS();

    ReceivedNfeFilter* nfe;
    ClassificationCascade* cascade;
    CodeListFilters* codes;

    ui::Frame* FRAPESQUISA_FILTRO_OS;
    ui::Frame* FRAPESQUISA_FILTRO_PRODUTO;
    ui::Frame* FRAPESQUISA_FILTRO_SAIDA;
    ui::Frame* FRAPESQUISA_FILTRO_FATURAMENTO;
    ui::Frame* FRAPESQUISA_FILTRO_DETALHE;
    ui::Frame* FRAAGRUPAMENTO;
    ui::OptionButton* OPTANALITICO;
    ui::OptionButton* OPTSINTETICO;
    ui::Label* LBLMORDENAR;
    ui::CheckBox* CHKAGRP[13] = {};   // by grouping::Box
    ui::Frame* FRACONTROLESAIDA;
    ui::TextBox* TXTNR_ERM;
    ui::ComboBox* CMBTIPO_CTRLS;
    ui::Frame* FRASTS;
    ui::ComboBox* CMBSTS;
    ui::Frame* FRAFAT;
    ui::ComboBox* CMBTIPO_FAT;
    ui::Frame* FRATIPOPRENOTA;
    ui::Label* LBLQTDE_REG;
    ui::CommandButton* BTIMPRIMIR;
    ui::CommandButton* BTESTATISTICA;
    ui::Label* LBLcREL;
    ui::Label* LBLPRINT;

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES() override;
    void CONSISTE() override;

    void CMBOPCAO_Click();
    void CMBORDENAR_Click();
    void LBLMORDENAR_Click();
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();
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
    step::InputCheck validate() override;
    bool search() override;

private:
    void showResult(const pendency::Result& r, bool grouped);
    void noteDocuments(const pendency::Result& r);
    void showCount(bool more);
    void readWholeList();
    void rebuildViewLists(bool analytic);
    void startSearch();
    QString m_reportKey, m_groupingKey;
    bool m_found = false;   // the last search filled the grid
};
