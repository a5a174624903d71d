#pragma once
#include "forms/Frame.h"
#include "platform/FlexGrid.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"
#include "purchasing/OrderDeletion.h"
#include "purchasing/OrderTotals.h"

// The direct-purchase screen over one supplier purchase order (FIN_OCF) and the supplier order
// linked to it: a step is chosen, an order found by its number (request, supplier order or
// order), and the order shown on six tabs; by step it is changed, reprinted or reversed with
// a justification. The states are the frame's table; the order loads from one statement; the
// grids, totals, deletions and the reversal are the functions of OrderGrids, OrderTotals,
// OrderDeletion and OrderReversal.
class COMPRA_FRMSOLICITACOMPRA_CMER : public FormFrame {
    Q_OBJECT
public:
    COMPRA_FRMSOLICITACOMPRA_CMER();

    // Identity and the number search.
    ui::Label* LBLENTRFORN;
    ui::Label* LBLNATUREZAOP;
    ui::Label* LBLRECEBIMENTO;
    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRADADOS;
    ui::Label* LBLMOSTRAR;
    ui::TextBox* TXTNUMERO;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLSTATUS_VANTORIS;
    ui::FlexGrid* GRIDDADOS;
    ui::TabStrip* TABGERAL;
    // Tab 0: the supplier.
    ui::Frame* FRARAZAOSOCIAL;
    ui::Label* LBLRAZAOSOCIAL;
    ui::Label* LBLCLASSE;
    // Tab 1: the order.
    ui::Frame* FRAOCF;
    ui::Label* LBLNROCF;
    ui::Label* LBLORDEMCOMPRA;
    ui::Label* LBLTIPOPAGAMENTO;
    ui::Label* LBLFORMAPAGAMENTO;
    ui::Label* LBLPAGAMENTO;
    ui::Label* LBLMPRAZOOPFI;
    ui::Label* LBLPRAZOOPFI;
    ui::Label* LBLTPAR;
    ui::Label* LBLVALOROC;
    ui::FlexGrid* GRIDPCX;
    ui::FlexGrid* GRIDDUPLICATA;
    // Tab 2: the supplier order.
    ui::Frame* FRAPCFOR;
    ui::Label* LBLNRPCFOR;
    ui::Label* LBLPCFOR_EMITOPOR;
    ui::Label* LBLVENDEDOR;
    ui::Label* LBLTIPOCOMPRA;
    ui::Label* LBLPRAZO;
    ui::Label* LBLPRAZOVAL;
    ui::Label* LBLDATAVALIDADE;
    // Tab 3: the items, the order's purchase currency and the line-entry panel.
    ui::Frame* FRAPRODUTOS;
    ui::FlexGrid* GRIDRELDADOS;
    ui::Label* LBLTOTALITEMS;
    ui::Label* LBLTOTALSUBITEMS;
    ui::Label* LBLMOEDA;
    ui::Label* LBLCFMO;
    ui::Frame* FRAITEM;
    ui::TextBox* TXTQTDE;
    ui::TextBox* TXTVALOR;
    ui::TextBox* TXTIPI;
    ui::TextBox* TXTICM;
    ui::TextBox* TXTBASEICM;
    ui::TextBox* TXTFRETE;
    ui::CheckBox* CHKPERCENTUAL;
    ui::TextBox* TXTPERCENTUAL;
    ui::OptionButton* OPTDESCONTO;
    ui::OptionButton* OPTACRESCIMO;
    ui::TextBox* TXTDESCONTO;
    ui::TextBox* TXTACRESCIMO;
    // Tab 4: the supplier change panel, shown by no state.
    ui::Frame* FRAMANUTENCAO;
    ui::ComboBox* CMBTIPORAZAO;
    // Tab 5: the reversal.
    ui::Frame* FRAESTORNAR;
    ui::ComboBox* CMBJUSTIFICATIVA;
    ui::MultiLineTextBox* TXTJUSTIFICATIVA;
    ui::CheckBox* CHKESTORNO;
    ui::Label* LBLCES;
    ui::Label* LBLREGESTORNO;
    // The purchase booked against the supplier order, and the item chosen in its grid.
    ui::Label* LBLnCPRA;
    ui::Label* LBLRMR;
    ui::Label* LBLC_PECA;

    ui::CommandButton* BTPECA;
    ui::CommandButton* BtVoltar;
    ui::CommandButton* BTINCLUIR;
    ui::CommandButton* BtVer;
    ui::CommandButton* BtConcluir;
    ui::CommandButton* BTSALVAR;
    ui::CommandButton* BtAlterar;
    ui::CommandButton* BTCARREGARRAZAO;
    ui::CommandButton* BTEXCLUIR;
    ui::CommandButton* BTLIBERAR;
    ui::CommandButton* BTENCERRARPEDIDO;
    ui::CommandButton* BTESTORNAR;
    ui::CommandButton* BTREIMPRIMIR;
    ui::CommandButton* BtAbortar;

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void ATUALIZAR_STATUS_VANTORIS() override {}

    // Public operations of the form.
    void TOTALIZAR_PEDIDO();
    void IMPRESSAO();
    ordertotals::NoteTotals TOTALIZAR_NOTA();
    void CARREGAR_GRIDFLUXO_TRABALHO();

    // The computing side, with what its last run left.
    void CALCULAR_VALOR();
    void CARREGAR_GRIDFATURA();
    void VERIFICAR_ESTATISTICA();
    const ordertotals::OrderTotals& orderTotals() const { return m_totals; }
    const ordertotals::LineValues& lineValues() const { return m_line; }
    struct Statistics {
        QString tpd, cCC, cGD;
    };
    const Statistics& statistics() const { return m_statistics; }

    // Actions.
    void BtAlterar_Click();
    void BTSALVAR_Click();
    void BtConcluir_Click();
    void BTEXCLUIR_Click();
    void BtAbortar_Click();
    void BTVOLTAR_Click();
    void BTESTORNAR_Click();
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    void CMBJUSTIFICATIVA_KeyPress(int& key);
    void CMBOPCAO_Click();
    void BTREIMPRIMIR_Click();
    void BTINCLUIR_Click();
    void BTENCERRARPEDIDO_Click();
    void GRIDDADOS_Click();
    void GRIDRELDADOS_Click();
    void TXTNUMERO_KeyPress(int& key);

protected:
    step::InputCheck validate() override;

private:
    void buildControls();
    void declareStates();
    void CARREGAR_GRIDRELDADOS();
    void CARREGAR_GRIDFIN_OCF_PREVISAO();
    // The number typed, resolved to an order by its kind; false after the refusal's message.
    bool resolveNumber();
    // The deletion's kind is the button's caption: the whole purchase or the item chosen.
    void excluirComo(const QString& caption);
    // The grids' "nothing found" is said once per display.
    bool m_nothingSaid = false;
    // The purchase on screen as read with the order (its number and receipt), for its deletion.
    std::optional<orderdeletion::Purchase> m_purchase;
    void saidIfNothing(qint64 rows);
    ordertotals::OrderTotals m_totals;
    ordertotals::LineValues m_line;
    Statistics m_statistics;
    Money m_freight;
    template <class T>
    T* c(const char* name) const { return control<T>(QString::fromUtf8(name)); }
};
