#pragma once
#include "common/Frame.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"
#include "tools/support/BreqRecord.h"
#include "tools/support/ProcessTree.h"

// The support console ("SUPERVISOR GERAL"): the support side finds a BREQ protocol by its
// number and adds positions to it until it is closed (steps 5452 to 5456), opens one for a
// process in development with its documentation status (5457), and works from the error
// register (5450, 5451, 5454). Only users of access level 5 get in.
class SIS_FRMBREQ : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMBREQ();

    enum Tab { kTabPesquisar = 0, kTabArvore, kTabErros, kTabBreq, kTabCes, kTabRcfi, kTabPosicao, kTabResultado, kTabInformacao };

    ui::Frame* FRAOPCAO;
    ui::Frame* FRACONTROLE;
    ui::TextBox* TXTNUMERO;
    ui::ComboBox* CMBOPCAO;
    ui::Label* LBLNR_BREQ;
    ui::Label* LBLIDtBREQ;
    ui::Label* LBLNR_ERRO;
    ui::Label* LBLCOD_ERRO;
    ui::Label* LBLERRO;
    ui::Label* LBLPKE_CSTA;
    ui::Label* LBLPRC_CSTA;
    ui::Label* LBLCODCMS;
    ui::Label* LBLCODCFS;
    ui::Label* LBLCODUSUARIO;
    ui::Label* LBLIDPKE;
    ui::Label* LBLCUS;            // the issuer of the protocol shown
    ui::Label* LBLHREMISSAO;
    ui::Label* LBLSTATUSBREQ;     // SPK of the protocol shown, which a position expects

    ui::TabStrip* TABGERAL;
    // Tab 0: the error register's filters.
    ui::Frame* FRAPESQUISA;
    ui::ComboBox* CMBMODULOVANTORIS;
    ui::ComboBox* CMBFORMULARIO;
    ui::MaskEdBox* MSKDATAEMISSAO;
    ui::Label* LBLOPERACAO;
    ui::Label* LBLMENSAGEM;
    // Tab 1: the process tree.
    ui::Frame* FRADADOS_GERAIS;
    ui::Frame* FRAASSUNTO;
    ui::ComboBox* CMBDOC_AST;
    ui::Label* LBLAST;
    ui::Frame* FRATOPICO;
    ui::ComboBox* CMBDOC_TOPICO;
    ui::Label* LBLTOP;
    ui::Frame* FRAPROCEDIMENTO;
    ui::ComboBox* CMBDOC_PROCEDIMENTO;
    ui::Frame* FRAPROCESSOS;
    ui::ComboBox* CMBPROCESSOS;
    ui::CheckBox* CHECKBREQ;
    // Tab 2: the error list.
    ui::Frame* FRAERROS;
    // Tab 3: the protocol.
    ui::Frame* FRAPRC_BREQ;
    ui::TextBox* TXTTITULO;
    ui::MultiLineTextBox* TXTDETALHE_BREQ;
    ui::OptionButton* OPTPRI_BAIXA;
    ui::OptionButton* OPTPRI_MEDIA;
    ui::OptionButton* OPTPRI_ALTA;
    ui::OptionButton* OPTPRI_SUPERALTA;
    ui::Label* LBLFCEMDTHR_BREQ;
    ui::Frame* FRAPDS;
    ui::ComboBox* CMBPOSICAO_PDS;
    ui::CheckBox* CHKFIN;
    // Tab 4: one error.
    ui::Frame* FRACES;
    ui::Label* LBLSTATUS_ERRO;
    ui::Label* LBLFCEMISSAO;
    ui::FlexGrid* GRIDDETALHE_ERRO;
    // Tabs 5 and 7, which no state shows.
    ui::Frame* FRARCFI;
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    // Tab 6: a new position.
    ui::Frame* FRAPOSICAO;
    ui::ComboBox* CMBPOSICAO_BREQ;
    ui::MultiLineTextBox* TXTPOSICAO_BREQ;
    // Tab 8: the legend.
    ui::Frame* FRADADOS;

    ui::CommandButton* BTSALVAR;
    ui::CommandButton* BtConcluir;
    ui::CommandButton* BTPDS;
    ui::CommandButton* BTGERARBREQ;
    ui::CommandButton* BTREIMPRIMIR;
    ui::CommandButton* BTIMPRIMIR;
    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTESTCAD;

    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void MOSTRAR_OBJETOS() override;

    void BTGERARBREQ_Click();
    void BTSALVAR_Click();
    void BtConcluir_Click();
    void BTPDS_Click();
    void TXTNUMERO_KeyPress(int& key);
    void TXTDETALHE_BREQ_Change();
    void CHKFIN_Click();
    void CMBPOSICAO_PDS_Click();

    static const QString kSoSuporte;

protected:
    step::Verdict validate() override;
    QString stateForStep(qint64 pke) const override;
    bool isRecordState(const QString& s) const override;

private:
    breq::Protocol protocol() const;
    breq::Position position() const;
    breq::Stamp stamp() const;
    QString prioridade() const;
    // A command's refusal shown once its transaction has ended; true when it was refused.
    bool refused(const breq::Result& r);
    ProcessTree m_tree;
};
