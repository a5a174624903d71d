#pragma once
#include "forms/Frame.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/ProductPanel.h"
#include "panels/ReceivedNfeFilter.h"
#include "panels/SearchHost.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/PopupMenu.h"
#include "platform/TabStrip.h"
#include "protocols/rme/RmeLists.h"
#include "protocols/rme/RmeStep.h"
#include "protocols/rme/RmeSteps.h"
#include "protocols/rme/RmeWriters.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QGridLayout;

// The internal dispatch protocol screen ("PROTOCOLO RME", form 141, title "VIZOR-RME"). The
// department that opens it decides its procedure (LBLPRC), the procedure its steps, the step
// (LBLPKE) what it lists: the RMEs waiting for that step, or the units a new RME may carry.
// A picked RME is shown with its route, stages and items; marked units become the items of
// a new RME, prepared up to its release. The state (LBLPROCESSO) says how far the user came.
// What a step records is handed to its writers as one typed value (step()), taken from the
// controls through the record's table.
class VIZOR_FRMPSS_RME : public FormFrame, public SearchHosted {
    Q_OBJECT
public:
    VIZOR_FRMPSS_RME();

    // The screen as a step records it (refused for a control whose text does not read as its
    // value), and the writers' results shown back.
    step::Result<RmeStep> step() const;
    void takeBack(const RmeStep& s);
    // The department, the step and a code label, as values.
    rme::Dept dept() const;
    int stepCode() const;
    std::optional<qint64> codeIn(const QString& label) const;

    PartySelector* party;
    ProductPanel* product;
    PeriodPanel* period;
    ReceivedNfeFilter* nfe;

    // Outside the tabs: the step and type, the status of the RME shown.
    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBTIPO_RME;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLSTATUS_VANTORIS;

    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABPASSAGEM;
    // Tab 0 " RME", 1 "Envio", 2 "Depto/Setor", 3 "Produto(s)".
    ui::Frame* FRAPRENOTA_RME;
    ui::Frame* FRAENVIO_DETALHE;
    ui::Label* LBLMSG_ENVIO;
    ui::ComboBox* CMBTIPO_ENTREGA;
    ui::ComboBox* CMBTIPO_ENVIO;
    ui::ComboBox* CMBDESTINO_PSS;
    ui::ComboBox* CMBNOME_DEPTO;
    ui::ComboBox* CMBNOME_SETOR;
    ui::TextBox* TXTOBS_ENVIO;
    ui::Frame* FRADEPTO_SETOR;
    ui::Frame* FRAPRODUTOS;
    ui::FlexGrid* GRIDRELDADOS;
    ui::Label* LBLITEMS;
    ui::Label* LBLQTDEITEMS;
    // Tab 4 "Recusa".
    ui::Frame* FRARECUSA;
    ui::Frame* FRARECUSA_NC;
    ui::Frame* FRARECUSA_RECEBE;
    ui::ComboBox* CMBRECUSA;
    ui::TextBox* TXTOBS_RNCP;
    ui::ComboBox* CMBPOSICAO_PSS_RNCP;
    // Tab 5 "Passagem": receipt at the passage and its hand-on.
    ui::Frame* FRAPRENOTA_PASSAGEM;
    ui::ComboBox* CMBPOSICAO_RPP;
    ui::TextBox* TXTOBS_RPP;
    ui::Frame* FRAPRENOTA_PASSAGEM_RECEBER_OK;
    ui::TextBox* TXTOBS_EPP;
    ui::CheckBox* CHKOK;
    // Tab 6 "Destino".
    ui::Frame* FRAPRENOTA_DESTINO;
    ui::ComboBox* CMBPOSICAO_LDP;
    ui::TextBox* TXTOBS_LDP;
    // Tab 7 "Resultado": the result grid; the reversal.
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::CommandButton* BTMARCAR;
    ui::Label* LBLITENSELECIONADOS;
    ui::Frame* FRAESTORNAR;
    ui::CheckBox* CHKESTORNO;
    ui::ComboBox* CMBJUSTIFICATIVA;
    ui::TextBox* TXTJUSTIFICATIVA;
    // Tab 8 "Pesquisa".
    ui::Frame* FRAPESQUISA;
    ui::Label* LBLMSELECAO;
    ui::TextBox* TXTNUMERO;
    ui::Frame* FRASETOR_CSTA;
    ui::Label* LBLMSETOR;
    ui::ComboBox* CMBNOME_SETOR_CSTA;
    ui::Frame* FRAORDENAR;
    ui::ComboBox* CMBORDENAR;

    // Action buttons.
    ui::CommandButton* BTCONFIRMAR;
    ui::CommandButton* BTLIBERAR;
    ui::CommandButton* BtAbortar;
    ui::CommandButton* BTRECUSAR;
    ui::CommandButton* BTABORTAR2;
    ui::CommandButton* BTCSTAR_RME;
    ui::CommandButton* BTETIQUETA;
    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTREIMPRIMIR;
    ui::CommandButton* BTESTORNAR;
    QList<ui::CommandButton*> departmentButtons;   // BTEXPEDICAO, BTESTOQUE, BTLABORATORIO, BTGARVO, BTVELDO, BTFERRAMENTARIA

    ui::PopupMenu MNU_RME_EB;

    // Rows the last unit or queue loader added, and the queue's quantity total.
    qint64 CONTADOR_ITENS = 0;
    qint64 TOTAL_QTDE = 0;

    // A button of the screen by name.
    ui::CommandButton* button(const QString& name) const;

    // Frame.
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void BTCANCELAR_Click() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    step::InputCheck validate() override;
    void BTAJUDA_Click() override;
    void MOSTRAR_DEPTO_SETOR();
    void departmentButton_Click(int step);
    void Form_MouseUp(int button);

    // Lists and the row click.
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDRME();
    void CARREGAR_GRIDRME_RELDADOS();
    void CARREGAR_GRIDMATERIAL();
    void CARREGAR_GRIDMATERIAL_ESTOQUE();
    void CARREGAR_GRIDRELDADOS();
    void CARREGAR_GRIDSERVICO_SELECIONADO();
    void GRIDDADOS_Click();
    void TXTNUMERO_KeyPress(int& key);
    void BTPESQUISAR_Click();
    void LBL_Click(int index);

    // Entry choices.
    void CMBTIPO_RME_Click();
    void CMBTIPO_ENTREGA_Click();
    void CMBTIPO_ENVIO_Click();
    void CMBPOSICAO_RPP_Click();
    void CMBPOSICAO_LDP_Click();
    void CMBDESTINO_PSS_Click();
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void CMBRECUSA_Click();
    void CMBPOSICAO_PSS_RNCP_Click();
    void BTCSTAR_RME_Click();
    void MNU_ESTORNAR_Click();
    void MNU_REPARO_Click();
    void MNU_REIMPRIMIR_Click();

    // Actions that write nothing.
    void BTCONFIRMAR_Click();
    void BTMARCAR_Click();
    void BtAbortar_Click();
    void CMBNOME_SETOR_CSTA_Click();
    void LBLMSETOR_Click();
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();

    // The actions that record a step: each asks its question first, writes in one transaction
    // and prints after the commit.
    void BTLIBERAR_Click();
    void BTRECUSAR_Click();
    void BTESTORNAR_Click();
    void BTABORTAR2_Click();
    void BTREIMPRIMIR_Click();
    // The release's printing, called after a release's commit: IMPRESSAO unless a test sets
    // another; nothing prints while it is unset.
    static std::function<void(VIZOR_FRMPSS_RME&)> printRelease;

    // The paper of the step on the screen: by procedure, step and RME type, the stock labels and
    // then the protocol or the stock sheet, each on the workstation's device for it, chosen
    // before the question that names it. Never inside a transaction; writes nothing.
    void IMPRESSAO();
    // "TODOS OS ITEMS FORAM CERTIFICADOS": ticked shows "&Liberar ", cleared hides it.
    void CHKOK_Click();
    // The printed protocols and the stock label of the item row in g::CONTADOR.
    void RELATORIO_REL_RME_ENVIO();
    void RELATORIO_REL_RME_ENVIO_ESTOQUE();
    void RELATORIO_REL_RME_ENVIO_PRODUCAO();
    void IMPRIMIR_ETIQUETA_ESTOQUE();

    // The caption row click set by a caption label (read by nothing).
    QString captionClicked() const { return m_captionClicked; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void buildTabs();
    void buildSearchTab(QWidget* page);
    void placeButtons();
    // A record field (caption and value box) and an input (caption and list or box) in grid
    // cells; setFieldControls makes such rows and readies their fields and inputs.
    QList<Control> fieldCells(const QString& frame, int row, int col, const QString& name, const QString& caption, int span = 1);
    QList<Control> inputCells(Kind kind, const QString& frame, int row, const Name& name, const QString& caption, bool listedCaption = false);
    void setFieldControls(const QList<Control>& rows);
    Control pageCell(const QString& strip, int tab, const Name& name, const QString& caption) const;
    void clearShown();
    void showTab(int tab, std::initializer_list<QWidget*> frames);
    void declareStates();
    void positionRule(ui::ComboBox* list, const QString& table, const QString& textColumn, const QString& codeColumn, const QString& label);
    void presetDepartment(int code);
    void showRoute(const rme::Route& r);
    void lookUp(const std::function<bool()>& admitted);
    void layoutInformar();
    void layoutSel();
    void layoutConfirmar();
    void showUnitResult(int rows);
    void showChosen(const rme::Chosen& c);
    // A control's text by name, as the record's table names it.
    QString controlText(const QString& name) const;
    // An action over the screen's step, its results shown back; refused with nothing written
    // when the screen's texts do not read.
    template <class T, class Action>
    step::Result<T> record(Action&& action);
    // An action's result, once its transaction ended; false when it was refused (shown).
    template <class T>
    bool shownDone(const step::Result<T>& r);
    QString signature() const;
    // The context the screen identifies itself by: the caller's, unless it is the screen's own title.
    QString openerContext();

    QList<QObject*> m_shown;          // every control the display fills, emptied before an RME loads
    bool m_releasedShown = false, m_refusedShown = false;   // the stage row's decisions as the RME was shown
    QList<ui::Label*> m_captions;     // caption labels of the fields (the LBL array)
    // Of the field rows not yet made: field captions, list captions, values and inputs.
    QStringList m_pendingCaptions, m_listedCaptions, m_pendingValues, m_pendingInputs;
    QString m_captionClicked;
    QString m_opener;                 // the last caller context that named a mode
    QString m_openedAs;               // the mode the screen was opened in
    QString m_identifiedAs;           // the mode of the last start
};
