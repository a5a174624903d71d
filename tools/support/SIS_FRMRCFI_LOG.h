#pragma once
#include "forms/Frame.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"
#include "tools/support/ProcessTree.h"

// The report a user must file at sign-in while an earlier access of this module on this
// computer is still open (the workstation left without closing it). Filing stores an RCFI
// of type 4 "LOG ABERTO", closes every open access-log row of the user and ends the
// program; Sair ends it without writing anything.
class SIS_FRMRCFI_LOG : public FormFrame, public ProcessTreeFrames {
    Q_OBJECT
public:
    SIS_FRMRCFI_LOG();
    // The sign-in that asks for the release hands over its user and workstation (screens::SessionRelease).
    ui::Label* LBLCUS;
    ui::Label* LBLcMS;

    ui::Frame* FRAOPCAO;
    ui::Label* LBLSEL;

    ui::TabStrip* TABGERAL;
    ui::Frame* FRADADOS;
    ui::Frame* FRAPESQUISA_RCFI;
    // (the tree's four frames, lists and code boxes: ProcessTreeFrames)
    ui::Label* LBLTPPAST;

    ui::Frame* FRASOLICITA;
    ui::Label* LBLRCFI;
    ui::MultiLineTextBox* TXTDETALHE_ASSUNTO;
    ui::Frame* FRAPRIORIDADE;
    ui::OptionButton* OPTPRI_SUPERALTA;
    ui::OptionButton* OPTPRI_MEDIA;
    ui::OptionButton* OPTPRI_ALTA;
    ui::OptionButton* OPTPRI_BAIXA;

    ui::Frame* FRASOLUCAO;
    ui::Label* LBLMSGSOLUCAO;
    ui::CheckBox* CHKVER;

    ui::CommandButton* BTCONFIRMAR;

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void BtSair_Click() override;
    void BTCONFIRMAR_Click();
    void CHKVER_Click();
    void TXTDETALHE_ASSUNTO_Change();

    static const QString kAjuda;
    static const QString kTituloAgradecimento;

protected:
    step::InputCheck validate() override;

private:
    bool GRAVAR_RCFI();   // false when the writer refused (its box shown)
    QString prioridade() const;
    ProcessTree m_tree;
};
