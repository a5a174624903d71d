#pragma once
#include "forms/Frame.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "platform/TextArea.h"
#include "quality/CommerceVerdict.h"

#include <QHash>

class QGridLayout;

// The inspector's workstation for goods received for sale ("VELDO-VDA", form 201): the
// receipt protocols (RMR) waiting at 440, the chosen RMR with its entry document and items,
// the verdict of the marked items (approve, send to test, reject) and the closing of the RMR.
class MORVAN_FRMVELDO_VENDA : public FormFrame {
    Q_OBJECT
public:
    MORVAN_FRMVELDO_VENDA();

    // The item of a row of the chosen-items grid as the verdict writers read it (refused,
    // naming the value, for a cell that does not read as its kind).
    step::Result<CommerceItem> item(int row) const;

    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABDADOS;
    ui::TabStrip* TABPRENOTA;

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLSTATUS_VANTORIS;

    // Tab 0 "Nota Fiscal", tab 1 "PreNota", tab 2 "Dest-Emit".
    ui::Frame* FRADADOSNFe_NFe;
    ui::Frame* FRADADOSNFe_REF;
    ui::FlexGrid* GRIDRefDF;
    ui::ComboBox* CMBTIPODE_EMISSAONFe;
    ui::Frame* FRAPRENOTA_PRENOTAFISCAL;
    ui::Frame* FRAPRENOTA_RMR;
    ui::Frame* FRAPRENOTA_RMERC;
    ui::FlexGrid* GRIDRMERC;
    ui::Frame* FRAPRENOTA_ARQLF;
    ui::Frame* FRAPRENOTA_RMX;
    ui::Frame* FRAPRENOTA_PEDIDO;
    ui::Frame* FRADESTINATARIO;

    // Tab 3 "Produto(s)": the item grid.
    ui::Frame* FRAPRODUTOS;
    ui::FlexGrid* GRIDRELDADOS;
    ui::CommandButton* BTMARCAR;
    ui::Label* LBLQTDEITEM;
    ui::Label* LBLTOTAL_ITEMS;

    // Tab 4 "Produtos(S)": the chosen items and the single-item panel.
    ui::Frame* FRAGRIDAUDITAR;
    ui::FlexGrid* GRIDAUDITAR;
    ui::Label* LBLITENSELECIONADOS;
    ui::Frame* FRAAUDITAR;

    // Tab 5 "Auditoria": the three verdict panels.
    ui::Frame* FRACONTROLE_APROVAR;
    ui::ComboBox* CMBEMBALAGEM;
    ui::CheckBox* Check1;
    ui::TextArea* TXTOBS_VELDO;
    ui::Frame* FRACONTROLE_TESTAR;
    ui::CheckBox* CHKVELDO1;
    ui::CheckBox* Check2;
    ui::TextArea* TXTOBS_CTRL_TESTE;
    ui::Frame* FRACONTROLE_RECUSA;
    ui::ComboBox* CMBACAO;
    ui::TextArea* Text2;

    // Tab 6 "Pesquisar": the lookup and the list filters; the photo frame.
    ui::Frame* FRAPESQUISA;
    ui::Frame* FRACONTROLE;
    ui::Label* LBLMSELECAO;
    ui::TextBox* TXTNUMERO;
    ui::Frame* FRARAZAOSOCIAL;
    ui::ComboBox* CMBRAZAOSOCIAL;
    ui::Frame* FRANOTAENTRADA;
    ui::TextBox* TXTNR_NFE;
    ui::Frame* FRAMOSTRARRS;
    ui::Frame* FRANOTAENTRADA_SELECIONADA;
    ui::Frame* FRADATAS;
    ui::Frame* FRAOPCAO_CSTA;
    ui::Frame* FRAFOTO;

    // Tab 7 "Resultado": the RMR list; tab 8: the start panel.
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLITENSELECIONADOS_1;
    ui::Frame* FRADADOS;
    ui::Frame* FRAESTORNAR;

    ui::CommandButton* BTAPROVAR;
    ui::CommandButton* BTTESTAR;
    ui::CommandButton* BtReprovar;
    ui::CommandButton* BTCONFIRMAR;
    ui::CommandButton* BtConcluir;
    ui::CommandButton* BTRELVELDO;
    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTIMPRESSAO;
    ui::CommandButton* BTANULARSEL;

    // Form-level values.
    QString FLAG_REFNFE = QStringLiteral("N");
    int CONTADOR = 0;

    // A label of the form by name (the panel, item and hidden working labels).
    ui::Label* L(const QString& name) const;
    QString cap(const QString& name) const { return L(name)->Caption(); }
    void setCap(const QString& name, const QString& text) const { L(name)->setCaption(text); }

    // Frame procedures.
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    step::InputCheck validate() override;
    void ATUALIZAR_STATUS_VANTORIS() override;
    void BtSair_Click() override;

    // Step, option and lookup.
    void CMBOPCAO_Click();
    void TXTNUMERO_KeyPress(int& key);
    void GRIDDADOS_Click();
    void AJUSTAR_GRIDRMR();
    void CARREGAR_GRIDRMR();

    // Items.
    void AJUSTAR_GRIDRELDADOS();
    void CARREGAR_GRIDRELDADOS();
    void GRIDRELDADOS_Click();
    void MOSTRAR_ITEM();
    void BTMARCAR_Click();
    void AJUSTAR_GRIDAUDITAR();
    void CARREGAR_GRIDAUDITAR();

    // Verdicts and closing.
    void BTAPROVAR_Click();
    void BTTESTAR_Click();
    void BtReprovar_Click();
    void CMBACAO_Click() {}
    void CARREGAR_AUDITOR() {}
    void BTCONFIRMAR_Click();
    void BTANULARSEL_Click();
    void BtConcluir_Click();
    void BTRELVELDO_Click();

    // Items judged and refused by the last "Confirmar".
    int lastRecorded = 0, lastRefused = 0;

private:
    ui::Frame* page(ui::TabStrip* tabs, int index, const QString& name, const QString& caption);
    ui::Label* field(QGridLayout* grid, int row, int col, const QString& name, const QString& caption, int span = 1);
    void clearPanel();
    void clearItemLabels();
    void showParty(const QString& kind, const QString& code);
    void focusLookup();
    void lookup();
    bool m_singleItem = false;
    mutable QHash<QString, ui::Label*> m_labels;
    QStringList m_panelLabels;    // cleared before each RMR is shown
};
