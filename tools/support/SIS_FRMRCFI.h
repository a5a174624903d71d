#pragma once
#include "forms/Frame.h"
#include "common/GridTable.h"
#include "panels/SearchHost.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"
#include "tools/support/ProcessTree.h"

#include <QList>
#include <optional>

class PartySelector;
class PeriodPanel;

// The RCFI screen: a user files a report of a failure, a request for guidance or an idea on
// the process step where it arose (step 2020), anybody looks reports up by number or by
// search (2021), and the support side lists the open reports and answers them (2022).
class SIS_FRMRCFI : public FormFrame, public ProcessTreeFrames {
    Q_OBJECT
public:
    SIS_FRMRCFI();

    enum Tab { kTabRcfi = 0, kTabDiagnostico, kTabSolucao, kTabPosicaoUs, kTabDesenvolv, kTabEstatistica, kTabPesquisa, kTabResultado,
               kTabInformacao };

    ui::Frame* FRAOPCAO;
    ui::Frame* FRAMOSTRA;
    ui::Label* LBLSTATUSVANTORIS;
    ui::ComboBox* CMBOPCAO;
    ui::Label* LBLSHNA;
    ui::Label* LBLRCFI;
    ui::Label* LBLIDtRCFI;
    ui::Label* LBLcMS_RCFI;
    ui::Label* LBLCFS_RCFI;          // the form that filed the report on screen
    ui::Label* LBLTPPAST;
    ui::Label* LBLPKE_RCFI;
    ui::Label* LBLFC_DT_HR_EM_RCFI;
    ui::Label* LBLpTecSis;
    ui::Label* LBLsTecSis;
    ui::Label* LBLjRCFI;

    ui::TabStrip* TABGERAL;
    // Tab "RCFI".
    ui::Frame* FRARCFI;
    ui::ComboBox* CMBTIPO_RCFI;
    ui::ComboBox* CMBMODULO;
    ui::Frame* FRAPESQUISA_RCFI;
    // (the tree's four frames, lists and code boxes: ProcessTreeFrames)
    // Tab "Diagnostico".
    ui::Frame* FRASOLICITA;
    ui::TextBox* TXTTITULO_RCFI;
    ui::MultiLineTextBox* TXTDETALHE_RCFI;
    ui::Frame* FRAPRIORIDADE;
    ui::OptionButton* OPTPRI_SUPERALTA;
    ui::OptionButton* OPTPRI_ALTA;
    ui::OptionButton* OPTPRI_MEDIA;
    ui::OptionButton* OPTPRI_BAIXA;
    ui::CheckBox* CHKCORREIO_SUPERVISOR;
    // Tab "Solução".
    ui::Frame* FRASOLUCAO;
    ui::ComboBox* CMBPOSICAO_TEC;
    ui::ComboBox* CMBSOLUCAO_TECNICA;
    ui::ComboBox* CMBJUSTIFICATIVA_RCFI;
    ui::MaskEdBox* MSKDT_FIM;
    ui::MultiLineTextBox* TXTSOLUCAO;
    ui::CheckBox* CHKCORREIO_USUARIO;
    // Tabs never shown.
    ui::Frame* FRAPOSICAO_USUARIO;
    ui::Frame* FRAPOSICAO_USUARIO_SELECIONADA;
    ui::Frame* FRAPOSICAO_DESENVOLVEDOR;
    ui::MultiLineTextBox* TXTDESENVOLVEDOR;
    ui::Frame* FRAESTATISTICA;
    // Tab "Pesquisa".
    ui::Frame* FRAPESQUISA;
    ui::TextBox* TXTNUMERO;
    ui::Label* LBLMSPK;
    ui::ComboBox* CMBSTATUS;
    // Tab "Resultado".
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLITENSELECIONADOS;
    ui::OptionButton* OPTTODOS;
    ui::OptionButton* OPTUSUARIO;
    ui::OptionButton* OPTCES;
    ui::Frame* FRARESULTADO_SELECIONADO;
    ui::OptionButton* OPTUSUARIO_CORRIGIR;
    ui::OptionButton* OPTUSUARIO_IMPLEMENTAR;
    ui::OptionButton* Option3;
    ui::OptionButton* OPTUSUARIO_TODOS;
    // Tab "Informação".
    ui::Frame* FRADADOS;

    ui::CommandButton* BTCONFIRMAR;
    ui::CommandButton* BtConcluir;
    ui::CommandButton* BTSOLICITAR;
    ui::CommandButton* BTCSTA;
    ui::CommandButton* BTPOSICAO;
    ui::CommandButton* BTRCFIOFF;
    ui::CommandButton* BTPESQUISAR;

    SearchHost host;
    PartySelector* party;
    PeriodPanel* period;

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void CMBSEL_Click() override;

    void BTSOLICITAR_Click();
    void BTCSTA_Click();
    void BTPOSICAO_Click();
    void BTCONFIRMAR_Click();
    void BtConcluir_Click();
    void BTRCFIOFF_Click();
    void BTPESQUISAR_Click();
    void TXTNUMERO_KeyPress(int& key);
    void TXTTITULO_RCFI_KeyPress(int& key);
    void TXTDETALHE_RCFI_KeyPress(int& key);
    void CMBTIPO_RCFI_Click();
    void CMBMODULO_Click();
    void CMBPOSICAO_TEC_Click();
    void CMBSOLUCAO_TECNICA_Click();
    void CMBJUSTIFICATIVA_RCFI_Click();
    void MSKDT_FIM_LostFocus();
    void GRIDDADOS_Click();
    void OPCAO_LISTA_Click();
    void CMBSTATUS_Click();
    void LBLMSPK_Click();
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void ATUALIZAR_PESQUISA();

    // Whether the signed-in user is of the support level that answers reports.
    bool isSupport() const;
    // The rows the work list shows, as data.
    const QList<gridtable::DataRow>& listed() const { return m_listed; }

    static const QString kTituloAgradecimento;
    static const QString kSoSuporte;

protected:
    step::InputCheck validate() override;
    QString stateForStep(qint64 pke) const override;
    bool isRecordState(const QString& s) const override;

private:
    QString prioridade() const;
    bool GRAVAR_RCFI();   // false when the writer refused (its box shown)
    void limitedKey(int& key, int typed, int most, const QString& what);
    ProcessTree m_tree;
    QList<gridtable::DataRow> m_listed;
    // The change count the report on screen was read with: its answer expects it.
    std::optional<qint64> m_versao;
};
