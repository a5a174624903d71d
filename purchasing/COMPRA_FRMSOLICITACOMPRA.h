#pragma once
#include "forms/Frame.h"
#include "common/GridTable.h"
#include "common/step/Result.h"
#include "platform/FlexGrid.h"
#include "platform/MultiLineTextBox.h"
#include "platform/PopupMenu.h"
#include "platform/TabStrip.h"
#include "purchasing/RequestStep.h"

#include <QMouseEvent>

// The purchase-request screen: a department enters a request (type, urgency, justification),
// adjusts and removes its items and closes it into the work queue; a supervisor lists or
// types a request, takes a position on each item and concludes it. The procedure and the
// request type come from the caller and the running module (tables in RequestTypes), the
// states from the frame's table; the writers are the steps of RequestWriters.
class COMPRA_FRMSOLICITACOMPRA : public FormFrame {
    Q_OBJECT
public:
    COMPRA_FRMSOLICITACOMPRA();

    // Identity and request codes.
    ui::Label* LBLOUTROFORM;
    ui::Label* LBLIDtSCPRA;
    ui::Label* LBLDOE;
    ui::Label* LBLCODESTQ;
    ui::Label* LBLCFSCPRA;
    ui::Label* LBLMDADOS;
    ui::Label* LBLnScpra;
    ui::Label* LBLOPERACAO;
    ui::Label* LBLNIVELATUAL;
    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRASTATUS_VANTORIS;

    ui::TabStrip* TABGERAL;
    // Tab 0: the request header.
    ui::Frame* FRAPEDIDOCPRA;
    ui::Label* LBLFC_DT_HR_EM_SCPRA;
    ui::Label* LBLCOMPRADOR;
    ui::Label* LBLTIPOSCPRA;
    ui::ComboBox* CMBTIPOSCPRA;
    ui::ComboBox* CMBSTATUSSCPRA;
    ui::Label* LBLDEPARTAMENTO;
    ui::Label* LBLTIPODEESTOQUE;
    ui::MultiLineTextBox* TXTJUSTIFICATIVA;
    ui::Frame* FRASUPERVISOR;
    ui::Label* LBLPOSICAO_SUPERVISOR;
    ui::Label* LBLSUPERVISOR;
    ui::Label* LBLDATA_SUP;
    ui::Label* LBLHR_SUP;
    ui::Label* LBLCF_GER;
    // Tab 1: the items and the item panel of the entry.
    ui::Frame* FRAPRODUTOS;
    ui::FlexGrid* GRIDPEDIDO;
    ui::Label* LBLQTDEITEM;
    ui::Label* LBLITEMS;
    ui::Frame* FRAREPARO;
    ui::Label* LBLITEM;
    ui::Label* LBLCODIGO;
    ui::Label* LBLCODPROD;
    ui::Label* LBLNOMEPRODUTO;
    ui::Label* LBLQTDE;
    ui::Frame* FRAALTERAR;
    ui::ComboBox* CMBSTATUS_ITEM;
    ui::TextBox* TXTQTDENOVA;
    // Tab 2: the supervisor's position on an item.
    ui::Frame* FRAPOSICAO_COMPRAS;
    ui::Label* LBLITEMSEL;
    ui::Label* LBLCODIGOPECA;
    ui::Label* LBLNOMEPECA;
    ui::Label* LBLQTDSCPRA;
    ui::Frame* FRASOLITACPRA;
    ui::TextBox* TXTQTDE;
    ui::ComboBox* CMBSTATUS;
    ui::CommandButton* BTCSTESTOQUE;
    // Tabs 3 to 5: purchase, receipt and stock panels.
    ui::TabStrip* TABCOMPRA;
    ui::TabStrip* TABPRENOTA;
    ui::Frame* FRAESTOQUE;
    // Tab 6: the number search.
    ui::TabStrip* TABPESQUISA;
    ui::Frame* FRAPESQUISA;
    ui::Frame* FRACONTROLE;
    ui::TextBox* TXTNUMERO;
    // Tab 7: the request list.
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    // Tab 8: the start page.
    ui::Frame* FRADADOS;
    ui::Frame* FRAESTORNAR;

    ui::CommandButton* BtAbortar;
    ui::CommandButton* BTESTOQUE;
    ui::CommandButton* BTSTATUSCOMPRA;
    ui::CommandButton* BtReprovar;
    ui::CommandButton* BtAlterar;
    ui::CommandButton* BTAPROVAR;
    ui::CommandButton* BTENCERRARPEDIDO;
    ui::CommandButton* BTANULAR;
    ui::CommandButton* BTCONFIRMAR;
    ui::CommandButton* BTSALVAR;
    ui::CommandButton* BTEXCLUIR;
    ui::CommandButton* BTIMPRIMIR;
    ui::CommandButton* BtConcluir;
    ui::PopupMenu MNU_SCPRA;

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void CMBSEL_Click() override;
    // The next status of the step in the state, in LBLSPK_NEW; left as it is for any other.
    void ATUALIZAR_STATUS_VANTORIS() override;
    void Form_KeyPress(int& key) override;
    void Form_MouseUp(int button);

    // Public operations of the form.
    void CARREGAR_GRIDSCPRA();
    void CARREGAR_GRIDSCPRA_ARQPEDIDO();
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void IMPRESSAO();

    // Actions.
    void BTSALVAR_Click();
    void BtAlterar_Click();
    void BTCONFIRMAR_Click();
    void BTEXCLUIR_Click();
    void BTANULAR_Click();
    void BtConcluir_Click();
    void BTENCERRARPEDIDO_Click();
    void BTAPROVAR_Click();
    void BtReprovar_Click();
    void BtAbortar_Click();
    void BTIMPRIMIR_Click();
    void BTSTATUSCOMPRA_Click();
    void GRIDPEDIDO_Click();
    void GRIDDADOS_Click();
    void CMBTIPOSCPRA_Click();
    void TXTNUMERO_KeyPress(int& key);
    void MNU_SCPRA_ESTORNAR_Click();
    void MNU_SCPRA_REIMPRIMIR_Click();
    void MNU_SCPRA_REPARO_Click();

    // What an action hands to its writer, from the screen as it stands.
    RequestStep step() const;

protected:
    step::InputCheck validate() override;
    QString stateForStep(qint64 pke) const override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void buildControls();
    void declareStates();
    void showItem(std::initializer_list<ui::Label*> labels, ui::ComboBox* status);
    void showNewRequest();
    void IDENTIFICAR_OUTROFORMULARIO();
    // Whether the action went through; a refused one's message is shown, and a request changed
    // elsewhere brings the start back.
    template <class T>
    bool shown(const step::Result<T>& r) {
        if (r.ok()) return true;
        refused(r.refusal());
        return false;
    }
    void refused(const step::Refusal& r);
    void takeBack(const RequestStep& s);
    // The text of the control of that name, as step() takes it.
    QString text(const QString& name) const;
    void restart(const QString& mode, const QString& procedure);
    template <class T>
    T* c(const char* name) const { return control<T>(QString::fromUtf8(name)); }
    // The last item load, and the version of the item the panel shows.
    gridtable::Load m_items;
    QString m_itemShown;
};
