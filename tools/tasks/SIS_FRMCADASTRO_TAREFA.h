#pragma once
#include "forms/Frame.h"
#include "platform/FlexGrid.h"

// The register of task kinds: lists them, lets the user pick one, change its name on the
// screen or delete it; "&Sair" hands the names back to the service-task screen's task list.
class SIS_FRMCADASTRO_TAREFA : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_TAREFA();

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRACADASTRO;
    ui::TextBox* TXTNOME;
    ui::Label* LBLCODIGO;
    ui::FlexGrid* GRIDCADASTRO;
    ui::Frame* FRAGRID;
    ui::CommandButton* BTCancel;
    ui::CommandButton* BtImp;
    ui::CommandButton* BtAlterar;
    ui::CommandButton* BtSalvar;
    ui::CommandButton* BtExcluir;

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void CMBSEL_Click() override;
    void BTCANCELAR_Click() override;
    void BtSair_Click() override;
    void BTAJUDA_Click() override;

    void AJUSTAR_GRIDCADASTRO();
    void CARREGAR_GRIDCADASTRO();
    void GRIDCADASTRO_Click();
    void BtAlterar_Click();
    void BTSALVAR_Click();
    void BTEXCLUIR_Click();

    static const QString kNadaSelecionado;
    static const QString kNaoGrava;

protected:
    step::InputCheck validate() override;

private:
    QString m_nomeMostrado;   // the picked kind's name as the register showed it
};
