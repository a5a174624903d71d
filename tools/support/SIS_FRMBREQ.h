#pragma once
#include "forms/Frame.h"
#include "panels/viewer/ResultList.h"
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
class SIS_FRMBREQ : public FormFrame, public ProcessTreeFrames {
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
    ui::Label* LBLSTATUSBREQ;     // SPK of the protocol shown
    ui::Label* LBLCMS_ERRO;       // the module of the error shown, which a correction from it takes
    ui::Label* LBLMODULO_ERRO;

    ui::TabStrip* TABGERAL;
    // Tab 0: the error register's filters.
    ui::Frame* FRAPESQUISA;
    ui::ComboBox* CMBMODULOVANTORIS;
    ui::ComboBox* CMBFORMULARIO;
    ui::ComboBox* CMBUSUARIO;
    ui::ComboBox* CMBCOMPUTADOR;
    ui::ComboBox* CMBORDENAR;
    ui::ComboBox* CMBSTATUS;
    ui::TextBox* TXTCODIGOERRO;
    ui::Label* LBLMMODVANTORIS;
    ui::Label* LBLMFORMULARIOVANTO;
    ui::Label* LBLMUSSUARIO;
    ui::CommandButton* BTAPAGADOR;
    ui::MaskEdBox* MSKDATAEMISSAO;
    ui::Label* LBLOPERACAO;
    ui::Label* LBLMENSAGEM;
    // Tab 1: the process tree.
    ui::Frame* FRADADOS_GERAIS;
    // (its four frames, lists and code boxes: ProcessTreeFrames)
    ui::CheckBox* CHECKBREQ;
    // Tab 2: the error list.
    ui::Frame* FRAERROS;
    ui::FlexGrid* GRIDERRO;
    ui::Label* LBLITENSELECIONADOS;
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
    ui::Label* LBLQTDE;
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

    void BTGERARBREQ_Click();
    void BTSALVAR_Click();
    void BtConcluir_Click();
    void BTPDS_Click();
    void TXTNUMERO_KeyPress(int& key);
    void TXTDETALHE_BREQ_Change();
    void CHKFIN_Click();
    void CMBPOSICAO_PDS_Click();

    // The error register's filters and list, one error and its occurrences.
    void CMBMODULOVANTORIS_Click();
    void CARREGAR_FORMULARIO();
    void CMBFORMULARIO_Click();
    void CMBUSUARIO_Click();
    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void BTAPAGADOR_Click();
    void AJUSTAR_GRIDERRO();
    void CARREGAR_GRIDERRO();
    void GRIDERRO_Click();
    void LBLMMODVANTORIS_Click();
    void LBLMFORMULARIOVANTO_Click();
    void LBLMUSSUARIO_Click();
    void MOSTRAR_DADOS_ERRO();
    void AJUSTAR_GRIDDETALHE_ERRO();
    void CARREGAR_GRIDDETALHE_ERRO();

    // The printouts.
    void BTIMPRIMIR_Click();
    void BTREIMPRIMIR_Click();
    void IDENTIFICAR_RELATORIO();
    // The sheet of the protocol as it was filed (or, for a reprint, as shown).
    void RELATORIO_BREQ(const breq::Protocol& p);
    void RELATORIO_CONSULTA_ERROS();

    // The rows the last load of the register listed (LINHA_GRID), and the listing's key.
    qint64 LINHA_GRID = 0;
    QString CHAVE_RELATORIO;

    static const QString kSoSuporte;
    static const QString kSemSelecao;   // "Não ocorreu Seleção de Dados !"

protected:
    step::InputCheck validate() override;
    QString stateForStep(qint64 pke) const override;
    bool isRecordState(const QString& s) const override;

private:
    breq::Protocol protocol() const;
    breq::Position position() const;
    breq::Stamp stamp() const;
    QString prioridade() const;
    // A command's refusal shown once its transaction has ended; true when it was refused.
    bool refused(const step::Result<qint64>& r);
    // LBLFCEMISSAO: the issuer's name, the date and the time of the record shown.
    void issuerLine();
    ProcessTree m_tree;
    // The register's list in GRIDERRO, read a screen at a time.
    viewer::ResultList m_errors{nullptr, nullptr};
    // The change count the protocol on screen was read with: a position expects it.
    std::optional<qint64> m_versao;
};
