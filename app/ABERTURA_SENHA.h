#pragma once
#include "platform/Controls.h"
#include "platform/Form.h"

#include <functional>

// The sign-in dialog: the program's first window. On "OK" it checks user and
// password, the workstation, the module version, the access log and the password's
// age, then closes itself and shows the main window modally.
class ABERTURA_SENHA : public ui::Form {
    Q_OBJECT
public:
    ABERTURA_SENHA();

    ui::Label* LBLMUSUARIO;
    ui::TextBox* TXTUSUARIO;
    ui::Label* LBLMSENHA;
    ui::TextBox* TXTSENHA;
    ui::Label* LBLSENHA;
    ui::CommandButton* BtOK;
    ui::CommandButton* BTCANCELAR;
    ui::Label* LBLMAJOR;
    ui::Label* LBLMINOR;
    ui::Label* LBLREVISION;
    ui::Label* Picture1;

    // State labels (hidden).
    ui::Label* LBLPRC;
    ui::Label* LBLPKE;
    ui::Label* LBLCFS;
    ui::Label* LBLcMS;
    ui::Label* LBLcRSS;
    ui::Label* LBLCOMPUTADOR;
    ui::Label* LBLcCUVNT;
    ui::Label* LBLCUS;
    ui::Label* LBLUSUARIO;
    ui::Label* LBLSETOR;
    ui::Label* LBLDOE;
    ui::Label* LBLDTVAL;
    ui::Label* LBLDIAS;
    ui::Label* LBLNVACESSO;
    ui::Label* LBLHORA;

    void Form_Load() override;
    void BtOK_Click();
    void BTCANCELAR_Click();
    void LBLMUSUARIO_Click();
    void LBLMSENHA_Click();
    void TXTUSUARIO_KeyPress(int& key);
    void TXTSENHA_KeyPress(int& key);

    // The names the forms are registered under that take over when the password must be
    // changed, and when the user's access is still open on this computer (opened by their class
    // and by screens::SessionRelease); without one the sign-in says so.
    static const QString kFormSenha;       // "SIS_FRMATUALIZA_SENHA"
    static const QString kFormLiberacao;   // "SIS_FRMRCFI_LOG"

private:
    // Runs a procedure in its trap, under the code the folder's catalogue gives it.
    void proc(const QString& procedure, const std::function<void()>& fn);
    void IDENTIFICAR_FORMULARIO();
    void GRAVAR_VANTORIS18_MODULO_ATVERSAO_AD();
    void iniciarAtualizacao();
    // The password-age step: true when the sign-in goes on to the main window.
    bool verificarPrazoSenha();
    void abrirFormSenha();
    void recusar();
};
