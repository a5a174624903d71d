/*
 * Declares the human-resources desk form as a FormFrame subclass: the base's virtual hooks for
 * loading, clearing, filling lists, showing buttons and validating are overridden here, beside
 * handlers of the form's own for two buttons, two lists and the masked date. The controls are
 * public members that those methods share.
 */
#pragma once
#include "forms/Frame.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"

// The human-resources desk: the signed-in employee fills in the justification of an
// occurrence (type, motive, date, text, voucher) and has it checked.
class ADM_FRMRH_CENTRAL : public FormFrame {
    Q_OBJECT
public:
    ADM_FRMRH_CENTRAL();

    // Values count up from 0 in the order written, so kTabPesquisar is 6; inserting or reordering
    // a name renumbers every later tab.
    enum Tab { kTabJustificativa = 0, kTabPosicao, kTabLiberacao, kTabArquivo, kTab4, kTab5, kTabPesquisar, kTabResultado, kTabInformacao };

    // None of these control pointers has an initialiser here, so each must be assigned before a
    // handler uses it.
    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::TabStrip* TABGERAL;
    ui::Frame* FRAJUSTIFICATIVA;
    ui::Label* LBLnJRH;
    ui::Label* LBLFC_DT_HR_EM;
    ui::Label* LBLCF;
    ui::Label* LBLFUNCIONARIO;
    ui::ComboBox* CMBTIPO_JUSTIFICATIVA;
    ui::Label* LBLIDtJRH;
    ui::MaskEdBox* MSKDT_OJRH;
    ui::ComboBox* CMBMOTIVO;
    ui::Label* LBLMotJRH;
    ui::MultiLineTextBox* TXTJUSTIFICATIVA;
    ui::ComboBox* CMBCOMPROVANTE;
    ui::Frame* FRAPOSICAO;
    ui::Frame* FRALIBERACAO;
    ui::Frame* FRAARQUIVO;
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::CommandButton* BTJUSTIFICATIVA;
    ui::CommandButton* BtConcluir;

    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES() override;
    // The empty body overrides the base handler, so the help button does nothing on this form.
    void BTAJUDA_Click() override {}
    void BTJUSTIFICATIVA_Click();
    void BtConcluir_Click();
    void CMBTIPO_JUSTIFICATIVA_Click();
    void CMBMOTIVO_Click();
    // The key comes by reference, so the handler can change what its caller sees.
    void MSKDT_OJRH_KeyPress(int& key);
    void MSKDT_OJRH_LostFocus();

    static const QString kMascara;

protected:
    step::InputCheck validate() override;
    QString stateForStep(qint64 pke) const override;

private:
    void novaJustificativa();
    void lerFuncionario();
};
