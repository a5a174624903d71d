#pragma once
#include "forms/Frame.h"

// Password change: the user proves the current login name and password, then gives
// a new login name and password; both rows are written and the program ends.
class SIS_FRMATUALIZA_SENHA : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMATUALIZA_SENHA();

    ui::Frame* FRAOPCAO;
    ui::Frame* FRASENHATUAL;
    ui::Frame* FRASENHA;
    ui::Label* LBLSEL;
    ui::Label* LBLcMS;
    ui::Label* LBLOUTROFORM;
    ui::TextBox* TXTUSUARIO;
    ui::TextBox* TXTSENHA;
    ui::CommandButton* BtOK;
    ui::CommandButton* BTCancel;
    ui::TextBox* TXTUSUARIO_NOVO;
    ui::TextBox* TXTSENHA_NOVA;
    ui::TextBox* TXTCONFIRMA;
    ui::Label* LBLNOME_USUARIO;
    ui::CommandButton* BTATUALIZAR;
    ui::Label* LBLCUS;

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void ATUALIZAR_STATUS_VANTORIS() override;
    void BTCANCELAR_Click() override;
    void BtSair_Click() override;
    void BtOK_Click();
    void BTCancel_Click();
    void BTATUALIZAR_Click();

    // Weak passwords refused whatever else holds.
    static const QStringList kWeakPasswords;
    static const QString kLoginTaken;

protected:
    // Closing by the window's frame is "Cancelar": the program ends, as the launcher closed
    // the user's access-log row before opening this form.
    void closeEvent(QCloseEvent* e) override;

private:
    step::InputCheck validate() override;
    // Writes the sign-in record and the user record together; false when the name was taken
    // on another workstation since the check (said so, nothing written).
    bool GRAVAR();
};

// Checks the new credentials of step 2033; shows its own refusal and returns false.
bool VALIDAR_CADASTRO_SENHA(int step, const QString& password, const QString& login, qint64 cus, int accessLevel);
