#pragma once
#include "forms/Frame.h"
#include "panels/FiscalDocFilter.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/ProductPanel.h"
#include "panels/ReceivedNfeFilter.h"
#include "panels/SearchHost.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "quality/QualityReports.h"
#include "db/Sql.h"

#include <functional>

#include <QHash>

// The quality-control report console ("RELATORIO VELDO", form 78): a step of the
// console's procedure, one of the step's reports, the filters, the search that builds
// the report and the print. Step 6520 holds the quality-control reports (numbered
// 01-14 by configuration), step 6521 the warranty-service report.
class MORVAN_FRMCSTRELESTATISTICA : public FormFrame, public SearchHosted {
    Q_OBJECT
public:
    MORVAN_FRMCSTRELESTATISTICA();

    PartySelector* party;
    ProductPanel* product;
    PeriodPanel* period;
    FiscalDocFilter* fiscal;
    ReceivedNfeFilter* nfe;

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::TabStrip* TABGERAL;
    ui::Frame* FRAPESQUISA;
    ui::Frame* FRAFILTRAR_DETALHES;
    ui::Frame* FRARESULTADO;
    ui::Frame* FRAAGRUPAMENTO;
    ui::Frame* FRAINDICE;
    ui::Frame* FRAINDICEYIELD;
    ui::Frame* FRAINDICEQUALIDADE;
    ui::Frame* FRAINDICEQUALIDADEEXTERNA;
    ui::Frame* FRADADOS;
    ui::Frame* FRARELATORIO;

    ui::OptionButton* OPTANALITICO;
    ui::OptionButton* OPTSINTETICO;
    ui::ComboBox* CMBGRID;
    ui::ComboBox* CMBRELATORIO;
    ui::ComboBox* CMBORDENAR;

    ui::ComboBox* CMBSERVICO;
    ui::ComboBox* CMBPRAZO;
    ui::ComboBox* CMBNOME_DEPTO;
    ui::ComboBox* CMBSIT_ITEM;
    ui::ComboBox* CMBNOME_CCSP;
    ui::ComboBox* CMBDM;
    ui::ComboBox* CMBSITUACAO_OS;
    ui::ComboBox* CMBSITUACAO_PRODUTO;
    ui::ComboBox* CMBST_DEV;
    ui::ComboBox* CMBTIPO_OCC;
    ui::ComboBox* CMBSTATUS;

    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLITENSELECIONADOS;
    ui::Label* LBLMDADOS;
    ui::Label* LBLOUTROFORM;
    ui::Label* LBLcREL;

    // Tab "Indice".
    ui::Label* LBLINDICE[9];
    ui::Label* LBLNOMEINDICIE[9];
    ui::CommandButton* BTPROXIMO;
    // Tab "Yield".
    ui::Label* LBLTOTALENVIADO;
    ui::Label* LBLTOTALREPARADO;
    ui::Label* LBLTOTALPERDA;
    ui::Label* LBLCLIENTEYIELD;
    ui::Label* LBLPARTNUMBERYIELD;
    ui::Label* LBLPERIODOAPYIELD;
    ui::Label* LBLIDYIELDGROSS;
    ui::Label* LBLIDYIELDNET;
    // Tab "Q Interno".
    ui::Label* LBLQTITENSAUDITADO;
    ui::Label* LBLQTAPROVADO;
    ui::Label* LBLQTREPROVADO;
    ui::Label* LBLINDICEQEXT;
    ui::Label* LBLCLIENTE;
    ui::Label* LBLPARTNUBER;
    ui::Label* LBLPERIODOAPURA;
    // Tab "Q Externo".
    ui::Label* LBLQTDEREPARADO;
    ui::Label* LBLQTDEREPGAR23;
    ui::Label* LBLINDICEQEXTERNA;
    ui::Label* LBLCLIENTEIDEXT;
    ui::Label* LBLPARTNUMBERIDEXT;
    ui::Label* LBLAPURACAOIDEXTERNO;

    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BtImp;
    ui::CommandButton* BTEXCEL;
    ui::CommandButton* BTCSTA;
    ui::CommandButton* BTESTATISTICA_VELDO;
    ui::CommandButton* BTESTATISTICA_AF;
    ui::CommandButton* BTFICHA;

    // Form-level values the builders leave for the tabs and the print.
    qcreports::InternalIndex internal;
    qcreports::YieldCounters yield;
    qcreports::RepairedTotals repaired;
    QString AGRUPAR_POR;

    // Frame procedures.
    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    step::InputCheck validate() override;
    void BTAJUDA_Click() override;

    void CMBOPCAO_Click();
    void BTESTATISTICA_VELDO_Click();
    void BTESTATISTICA_AF_Click();
    void OPTANALITICO_Click();
    void CMBORDENAR_Click();
    void CMBPRAZO_Click();

    // Search and print.
    void BTPESQUISAR_Click();
    void BtImp_Click();
    void IMPRESSAO();
    void IDENTIFICAR_RELATORIO();
    void BTEXCEL_Click();

    // Grid layouts and loaders.
    void AJUSTAR_GRIDPENDENCIA();
    void AJUSTAR_GRIDRELATORIO_05();
    void CARREGAR_GRIDQUALIDADEI();
    void CARREGAR_GRIDRELATORIO_01();
    void CARREGAR_GRIDRELATORIO_O2();
    void CARREGAR_GRIDRELATORIO_O3();
    void CARREGAR_GRIDSERVICO();
    void CARREGAR_GRIDGARANTIA_SERVICO();
    // Tabs of the figures.
    void MOSTRAR_INDICE();
    void MOSTRAR_IDYIELD();
    void MOSTRAR_IQ();
    void MOSTRAR_IDEXTERNO();

    // The report number of the chosen report (0: none); the filters as values.
    int reportNumber() const;
    qcreports::Filters filters() const;

private:
    ui::Frame* page(int tab, const QString& name, const QString& caption);
    void showResult(int tab);
    void emptyResult();
    QString partyText() const;
    QString partNumberText() const;
    QString periodText() const;
    void printReport(const QString& key);
    // Loads the workstation's scratch rows into the result grid (the empty result said); returns the rows.
    int loadRows(const QString& sql, const std::function<QString(const db::Recordset&, int)>& cell);
    int number_ = 0;   // report number of the last report choice
};
