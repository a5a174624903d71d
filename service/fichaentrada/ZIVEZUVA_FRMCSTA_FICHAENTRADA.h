#pragma once
#include "panels/viewer/RecordScreen.h"
#include "panels/viewer/TabPlan.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"

#include <array>

// The entry sheet of a service order ("FICHA DE ENTRADA - ORDEM DE SERVIÇO", form 288): what
// was recorded when the unit came in (serial, observation, defects, service schedule, the
// customers' label data and the accessories) beside the order's header, found by order
// number, serial or internal control label, and corrected under step 486. It opens on the
// signed-in user's work queue, with no order, whoever opens it.
class ZIVEZUVA_FRMCSTA_FICHAENTRADA : public viewer::RecordScreen {
    Q_OBJECT
public:
    ZIVEZUVA_FRMCSTA_FICHAENTRADA();
    static QString registeredName() { return QStringLiteral("ZIVEZUVA_FRMCSTA_FICHAENTRADA"); }

    ui::Frame* FRAOPCAO;
    ui::Frame* FRAMOSTRA;
    ui::CommandButton* BtAlterar;
    ui::CommandButton* BTSALVAR;
    ui::CommandButton* BTMOSTRAR52S;
    ui::Label* LBLOS;
    ui::Label* LBLCTRL;

    ui::TabStrip* TABGERAL;
    ui::Frame* FRAORDEMSERVICO;
    ui::Frame* FRAPRODUTOSERV;
    ui::Frame* FRAFOTO;
    ui::Label* PCTPRODUTO;
    ui::Label* PCTPRODUTOA;
    ui::Frame* FRARESULTADO;   // the key search's list (GRIDDADOS) fills it
    ui::Frame* FRAPESQUISA;
    ui::Frame* FRACONTROLE;
    ui::OptionButton* OPTOS;
    ui::OptionButton* OPTSERIE;
    ui::OptionButton* OPTCTRLI;
    ui::Label* LBLMOSTRAOS;
    ui::Frame* FRARAZAOSOCIAL;

    ui::TabStrip* TABOS;
    // "Defeito Informado"
    ui::Frame* FRADEFEITO;
    ui::ComboBox* CMBDEFEITO;
    ui::Label* LBLCODIGODEFEITO;
    ui::CommandButton* BTDEF1;
    ui::Frame* FRADEFEITOMENCIONADO;
    ui::MultiLineTextBox* TXTDEFEITOMENCIONADO;
    ui::OptionButton* OPTINTERMITENTE;
    ui::OptionButton* OPTFIXO;
    ui::CommandButton* BTDEF;
    // "FICHA D0 PRODUTO"
    ui::Frame* FRAFICHAENTRADA;
    ui::TextBox* TXTSERIE;
    ui::Frame* FRAENTRADA;
    ui::Label* LBLCODCLASSPROD;
    ui::Label* LBLMENTRADA;
    std::array<ui::Label*, 8> LBLME{};
    std::array<ui::ComboBox*, 8> CMBE{};
    // "Etiqueta Cliente"
    ui::Frame* FRAITAUTEC;
    ui::TextBox* TXTFILIALITAUTEC;
    ui::TextBox* TXTCLIITAUTEC;
    ui::Frame* FRAPROCOMP;
    ui::CheckBox* CHKINTERMITENTE;
    ui::CheckBox* CHKSOLIDO;
    ui::Frame* FRAIBM;
    ui::Frame* FRAIBM52S;
    ui::TextBox* TXT52S;
    ui::OptionButton* OPTOK;
    ui::OptionButton* OPTAUSENTE;
    ui::OptionButton* OPTOUTROFOR;
    ui::OptionButton* OPTPNNF52S;
    ui::Label* LBLPNIBM;
    ui::Frame* FRACTRLDEVIBM;
    ui::TextBox* TXTREF;
    ui::TextBox* TXTFIL;
    ui::TextBox* TXTMATRICULAIBM;
    ui::TextBox* TXTDEFEITOIBM;
    ui::OptionButton* OPTBOA;
    ui::OptionButton* OPTRUIM;
    ui::CheckBox* CHKRECEBIDA;
    ui::CheckBox* CHKDIVERGENTE;
    ui::MaskEdBox* MSKBOD;
    ui::MaskEdBox* MSKLCD;
    ui::Frame* FRAETIQUETAIBMIN;
    // "Observação Entrada", " Informação", "Agendamento"
    ui::Frame* FRAOBSERVACAO_ENTRADA;
    ui::MultiLineTextBox* TXTOBSERVENTRADA;
    ui::Frame* FRAINFORMACAO;
    ui::Frame* Frame4;
    ui::ComboBox* CMBTIPOSERV;
    ui::CommandButton* BTAGENDADO;
    ui::MaskEdBox* MSKDATAENTREGA;
    ui::MonthView* CALEND;

    // The count of "P" typed into the key box since the last Backspace.
    int P_DIGITADOS = 0;

    // Any label of the screen by name.
    ui::Label* L(const QString& name) const;
    QString cap(const QString& name) const { return L(name)->Caption(); }

    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;

    void MSKBOD_KeyPress(int& key);
    void MSKLCD_KeyPress(int& key);
    void TXT52S_KeyPress(int& key);
    void TXT52S_LostFocus();
    step::InputCheck CONSISTE_ETIQUETAAMARELA();
    step::InputCheck CONSISTE_ENTRADA();
    void CARREGAR_CLASSEPRODUTO();
    void MOSTRAR_FOTO();

    void BtAlterar_Click();
    void BTSALVAR_Click();
    void BTAGENDADO_Click();
    void CALEND_DateClick(const QDate& d);
    void CMBTIPOSERV_Click();
    void CMBDEFEITO_Click();
    void BTDEF_Click();
    void BTDEF1_Click();
    void BTMOSTRAR52S_Click();

    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();

private:
    step::InputCheck validate() override;
    void buildTop();
    void buildOrderTab();
    void buildEntryTabs();
    void buildSearchTabs();
    ui::Label* value(const QString& name, QWidget* parent, bool visible = true);
    ui::Label* hidden(const QString& name, QWidget* parent);
    // Inputs of the entry sheet made editable or read-only together.
    void setSheetEditable(bool on);
    void showEntryInputs();
    void declareStates();
    // The entry-sheet tab `tab` in front, where a refusal sends the focus.
    void showEntryTab(int tab);
    QStringList accessoryAnswers() const;
    QList<ui::Label*> m_values;
    QString m_loadedSheet;   // the entry sheet as stored when the order was shown
    viewer::TabPlan m_tabs;
};
