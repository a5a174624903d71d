#pragma once
#include "forms/Frame.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "tools/support/ProcessTree.h"

// The process manual: the documentation tree (subject, topic, procedure, step and the step's
// reports) with the cover sheets, tables and report sheets it prints (step 9991), the
// form-register statistics per module (9992) and the folder and ASF labels (9990).
// Reads the documentation database only.
class SIS_FRMAJUDA_MANUAL_PROCESSO : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMAJUDA_MANUAL_PROCESSO();

    ui::Frame* FRAOPCAO;
    ui::Label* LBLPRINT;   // the device of the last print
    ui::FlexGrid* GRIDDADOS;
    ui::TabStrip* TABGERAL;

    // The process tree (tab "PROCESSOS").
    ui::Frame* FRADADOS;
    ui::ComboBox* CMBDOC_AST;
    ui::Label* LBLLAST;
    ui::CommandButton* BTimprAST;
    ui::CommandButton* BTimprTABAST;
    ui::CommandButton* BTAFSD;
    ui::Frame* FRATOPICO;
    ui::ComboBox* CMBDOC_TOPICO;
    ui::Label* LBLTOP;
    ui::CommandButton* BTimprTOP;
    ui::CommandButton* BTimprTABTOP;
    ui::Frame* FRAPROCEDIMENTO;
    ui::ComboBox* CMBDOC_PROCEDIMENTO;
    ui::CommandButton* BTimprPRC;
    ui::CommandButton* BTimprTABPRC;
    ui::Frame* FRAPROCESSOS;
    ui::ComboBox* CMBPROCESSOS;
    ui::CommandButton* BTimprPKE;
    ui::CommandButton* BTimprTABPKE;
    ui::Frame* FRARELATORIO;
    ui::ComboBox* CMBRELATORIO;
    ui::Label* LBLcREL;
    ui::CommandButton* BTRELATORIO;
    ui::ComboBox* CMBRPS;
    ui::Label* LBLIDprint;
    ui::CommandButton* BTRPS;

    // The statistics (tab "FORMULARIOS").
    ui::TabStrip* TABFORMULARIO;
    ui::Frame* FRAFORMULARIO_STATUS;
    ui::Frame* FRAFORMULARIO_STATUS110;
    ui::Frame* FRAFORMULARIO_STATUS1120;

    // The labels (tab "CADASTRO").
    ui::Frame* FRACADASTRO;
    ui::ComboBox* CMBMODULO;
    ui::ComboBox* CMBFORMULARIO;
    ui::CommandButton* BTVANTORIS18REV18OK;
    ui::TextBox* TXTPASTA;
    ui::TextBox* TXTQTDPASTA;
    ui::OptionButton* OPTUNICA;
    ui::OptionButton* OPTQTDE;
    ui::CommandButton* BTETIQUETA;
    ui::TextBox* TXTASF;
    ui::TextBox* TXTNOME_ASF;
    ui::TextBox* TXTDETALHEAFS;
    ui::CommandButton* BTETQASF;

    // A value label of the statistics by its name ("LBLFORN_7", "LBLpTOTALREV18").
    ui::Label* statistic(const QString& name) const { return control<ui::Label>(name); }

    void CARREGAR_COMBO() override;
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void MOSTRAR_VANTORIS18();
    void CMBRELATORIO_Click();
    void CMBRPS_Click();
    void BTimprAST_Click();
    void BTimprTABAST_Click();
    void BTimprTOP_Click();
    void BTimprTABTOP_Click();
    void BTimprPRC_Click();
    void BTimprTABPRC_Click();
    void BTimprPKE_Click();
    void BTimprTABPKE_Click();
    void BTRELATORIO_Click();
    void BTRPS_Click();
    void BTAFSD_Click();
    void BTETIQUETA_Click();
    void BTETQASF_Click();

    enum { kTabProcessos = 0, kTabFormularios = 1, kTabCadastro = 2 };
    static const QString kAjuda;

protected:
    QString stateForStep(qint64 pke) const override;
    bool isRecordState(const QString&) const override { return false; }

private:
    void showStepReports();
    // Makes the workstation's printer of the purpose current, prints, then confirms.
    void printOn(const QString& procedure, const QString& purpose, const std::function<void()>& print, const QString& done);
    ProcessTree m_tree;
};
