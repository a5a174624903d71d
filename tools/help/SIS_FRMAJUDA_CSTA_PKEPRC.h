#pragma once
#include "forms/Frame.h"
#include "common/ListParts.h"
#include "panels/viewer/ResultList.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "tools/support/ProcessTree.h"

#include <array>
#include <optional>

// The process query: the documented process steps filtered by tree level, module, form and
// documentation status into a grid, counted by status, exported and printed as the listing
// the filters select. Reads the documentation database only.
class SIS_FRMAJUDA_CSTA_PKEPRC : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMAJUDA_CSTA_PKEPRC();

    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTEXCEL;
    ui::CommandButton* BtImp;
    ui::Frame* FRAOPCAO;
    ui::Frame* FRADADOS;
    ui::TabStrip* TABGERAL;

    // Tab "PROCESSOS": the tree and the report options.
    ui::Frame* FRADADOS_GERAIS;
    ui::ComboBox* CMBDOC_AST;
    ui::Label* LBLLAST;
    ui::CommandButton* BTAPAGAR_AST;
    ui::Frame* FRATOPICO;
    ui::ComboBox* CMBDOC_TOPICO;
    ui::Label* LBLTOP;
    ui::Frame* FRAPROCEDIMENTO;
    ui::ComboBox* CMBDOC_PROCEDIMENTO;
    ui::Frame* FRAPROCESSOS;
    ui::ComboBox* CMBPROCESSOS;
    ui::Label* LBLPKE_CSTA;
    ui::Label* LBLDETALHE_PKE;
    ui::Frame* FRARELATORIO;
    ui::ComboBox* CMBRELATORIO;
    ui::ComboBox* CMBORDENAR;
    ui::ComboBox* CMBGRID;
    ui::ComboBox* CMBAGRUPAR;
    ui::OptionButton* OPTANALITICO;
    ui::OptionButton* OPTSINTETICO;

    // Tab "Modulos": module, form and status filters with the statistics.
    ui::Frame* FRAFILTRAR_DETALHES;
    ui::ComboBox* CMBMODULOVANTORIS;
    ui::Label* LBLCODCMS;
    ui::Label* LBLMFORMULARIOVANTO;
    ui::ComboBox* CMBFORMULARIO;
    ui::Label* LBLCODCFS;
    ui::CommandButton* BTAPAGADOR;
    ui::Frame* FRASTATUS_PKE;
    ui::ComboBox* CMBSTATUS_PROCESSO;
    ui::Label* LBLSTATUS_PKE;
    ui::CommandButton* BTAPAGASTUSPKE;

    // Tab "RESULTADO PESQUISA".
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLITENSELECIONADOS;

    // A count or share label of the statistics by its name ("LBLTOTAL_7", "LBLPER_SS").
    ui::Label* statistic(const QString& name) const { return control<ui::Label>(name); }
    // The grouping key of the last print run.
    QString AGRUPAR_POR() const { return m_agruparPor; }

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void CARREGAR_GRIDPROCESSO();
    void AJUSTAR_GRIDPROCESSO();
    void MOSTRAR_ESTATISTICA_GERAL();
    void CMBMODULOVANTORIS_Click();
    void CARREGAR_FORMULARIO();
    void CMBFORMULARIO_Click();
    void BTAPAGADOR_Click();
    void BTAPAGASTUSPKE_Click();
    void CMBSTATUS_PROCESSO_Click();
    void BTPESQUISAR_Click();
    void BTEXCEL_Click();
    void BtImp_Click();
    void IDENTIFICAR_RELATORIO();
    // Prints one copy of the listing the key and the report kind select; false when none does.
    bool IMPRESSAO();
    void CONSISTE_TEMPO();
    void BTAPAGAR_AST_Click();
    // Every row of the last search in the grid, as the listing and the export take it.
    void listWhole();
    // The search's result: its rows shown, whether the grid holds them all.
    const viewer::ResultList& result() const { return m_result; }

    enum { kTabProcessos = 0, kTabModulos = 1, kTabResultado = 2 };
    static const QString kAjuda;
    static const QString kNadaImpresso;

    // The status tally: every row counted, one count per status 1 to 11, and the rows
    // without one (null or any other value) at index 0.
    struct Tally {
        qint64 total = 0;
        std::array<qint64, 12> counts{};
        void add(const QVariant& idpke, qint64 rows = 1);
    };

protected:
    bool isRecordState(const QString&) const override { return false; }


private:
    void showTally(const Tally& t);
    viewer::ResultProfile resultProfile() const;
    // The status tally of the last search's rows, when it is still to be shown: from the grid's
    // cells when it holds them all, else counted by the server.
    void tallyListed(bool fromGrid);
    ProcessTree m_tree;
    QString m_agruparPor;
    viewer::ResultList m_result{nullptr, nullptr};
    std::optional<parts::List> m_tallyPending;
};
