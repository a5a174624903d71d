#pragma once
#include "forms/Frame.h"
#include "platform/TabStrip.h"

// The help hub: a help line by the context of the form that asked for help, the buttons
// that open the process manual, the process query and the support screens, and the
// status-code lookup (step 9989, state "SPK") over the status catalogue. Writes nothing.
class SIS_FRMAJUDA : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMAJUDA();

    // Button bar.
    ui::CommandButton* BTMANUALOPERACAO;
    ui::CommandButton* BTMANUALCONSULTARAPIDA;
    ui::CommandButton* BTSUPORTETECNICO;
    ui::CommandButton* BTBREQ;
    ui::CommandButton* BTSUGESTAO;
    ui::CommandButton* BTOQISTO;
    ui::CommandButton* BTFALECONOSCO;

    ui::Frame* FRAOPCAO;
    ui::Label* LBLSHNA;     // the user's access level
    ui::TabStrip* TABGERAL;
    ui::Frame* FRADADOS;    // the information tab

    // The status lookup (tab 0).
    ui::Frame* FRASTATUS;
    ui::ComboBox* CMBTIPODESPK;
    ui::TextBox* TXTNUMERO;
    ui::ComboBox* CMBSTATUS;
    ui::Label* LBLIDspk;
    ui::Frame* FRASPK;
    ui::Label* LBLSTATUS;
    ui::Label* LBLDETALHE;
    ui::Label* LBLOUTPKE;
    ui::Label* LBLPROCESSOPKE;
    ui::Frame* FRAMOSTRAR;  // the legend of status areas

    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES() override;
    void MOSTRAR_DADOS() override;
    void BTCANCELAR_Click() override;
    void BTMANUALOPERACAO_Click();
    void BTMANUALCONSULTARAPIDA_Click();
    void BTSUPORTETECNICO_Click();
    void BTBREQ_Click();
    void CMBTIPODESPK_Click();
    void CMBSTATUS_Click();
    void TXTNUMERO_KeyPress(int& key);

    // The tab strip's pages the hub uses.
    enum { kTabStatus = 0, kTabInformacao = 8 };
    static const QString kAjudaPadrao;
    static const QString kAjudaStatus;

protected:
    QString stateForStep(qint64 pke) const override;
    bool isRecordState(const QString&) const override { return false; }

private:
    // Shows the status whose code LBLSPK holds.
    void showStatus();
    // Empties the status frame: nothing of an earlier status stays beside a refusal.
    void clearStatus();
    // The screen of one of the hub's buttons, shown.
    void open(ui::CommandButton* SIS_FRMAJUDA::*button, const QString& procedure);
    bool m_found = false;   // the last MOSTRAR_DADOS found its status
};
