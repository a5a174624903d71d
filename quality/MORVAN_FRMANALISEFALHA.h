#pragma once
#include "forms/Frame.h"
#include "panels/CodeListFilters.h"
#include "panels/PartySelector.h"
#include "panels/ProductPanel.h"
#include "panels/SearchHost.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/PopupMenu.h"
#include "platform/TabStrip.h"
#include "platform/TextArea.h"
#include "quality/FailureVerdict.h"

class QGridLayout;

// The warranty failure analysis ("ANALISE FALHA", form 161): the received notes whose
// warranty returns wait for the visual inspection, the items of the chosen note, the
// inspection of one unit with its verdict, the closing of the note; and, from the pop-up
// menu, the maintenance of one order's analysis.
class MORVAN_FRMANALISEFALHA : public FormFrame, public SearchHosted {
    Q_OBJECT
public:
    MORVAN_FRMANALISEFALHA();

    // The statement of the note list before its filters and order (one "?": the working date).
    static QString notesStatement();

    // The unit on screen as the verdict writers read it (refused, naming the value, for a label
    // that does not read as its kind); the closing of the note on screen.
    step::Result<FailureUnit> unit() const;
    FailureClosing closing() const;

    PartySelector* party;
    ProductPanel* product;
    CodeListFilters* sectors;

    ui::Label* LBLOUTROFORM;
    ui::Label* LBLMDADOS;
    ui::Label* LBLFC_DT_HR_INSP;

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLSTATUS_VANTORIS;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABPRENOTA;

    // Page 0: the order.
    ui::Frame* FRAORDEMSERVICO;
    ui::Label* LBLSITITEM;
    ui::Label* LBLMOSTRARPNCORRETO;
    ui::Label* LBLPNCORRETO;
    // Page 1: the inspection and its verdict.
    ui::Frame* FRAINSPECAO;
    ui::ComboBox* CMBINSPECAO;
    ui::TextArea* TXTOBSINSP;
    ui::Frame* FRAINSPECAO_AJUDA;
    ui::Frame* FRAINSPECAO_LAUDO;
    ui::ComboBox* CMBMOTIVODEV;
    ui::ComboBox* CMBRESTRICAO;   // "CMBRESTRIÇÃO"
    ui::Label* LBLMPNCORRETO;
    ui::TextBox* TXTPNCORRETO;
    ui::Frame* FRAGVDA;
    ui::ComboBox* CMBACAO;
    ui::Frame* FRAIBM;
    ui::TextBox* TXTRMA;
    // Page 2: the note's items.
    ui::Frame* FRAPRODUTOS_INSPECIONADO;
    ui::FlexGrid* GRIDNOTA;
    // Pages 3 and 4, which no state opens.
    ui::Frame* FRAFICHAVERDE;
    ui::Frame* FRAGRIDFICHAVERDE;
    ui::Frame* FRALAUDO;
    ui::TextArea* TXTLAUDO;
    // Page 5: the receipt tabs.
    ui::Frame* FRAPRENOTA_PRENOTAFISCAL;
    ui::Frame* FRAPRENOTA_RMR;
    ui::Frame* FRAPRENOTA_RMERC;
    // Page 6: the search and the IBM backing.
    ui::Frame* FRAPESQUISA;
    ui::TextBox* TXTNUMERO;
    ui::ComboBox* CMBORDENAR;
    ui::Frame* FRALASTROIBM;
    ui::ComboBox* CMBRMA;
    ui::MaskEdBox* TXTSPGIBM;
    ui::CheckBox* CHKDOA;
    // Page 7: the notes; page 8: the start panel and the reversal frame.
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::Frame* FRADADOS;
    ui::Frame* FRAESTORNAR;
    ui::ComboBox* CMBJUSTIFICATIVA;
    ui::TextBox* TXTJUSTIFICATIVA;
    ui::CheckBox* CHKESTORNO;

    ui::CommandButton* BTVISTO;
    ui::CommandButton* BTENCERRARPEDIDO;
    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTRELVELDO;
    ui::CommandButton* BTRCSTAAF;
    ui::CommandButton* BTINICIAR;
    ui::CommandButton* BTESTORNAR;

    ui::PopupMenu MNU_ANALISE;

    // Frame procedures.
    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    step::InputCheck validate() override;
    void ATUALIZAR_PESQUISA() {}

    // Lookup and grids.
    void TXTNUMERO_KeyPress(int& key);
    void BTPESQUISAR_Click();
    void AJUSTAR_GRIDNFE();
    void CARREGAR_GRIDNFE();
    void AJUSTAR_GRIDINSPECAO();
    void CARREGAR_GRIDINSPECAO();
    void COLORIRGRID();
    void GRIDDADOS_Click();
    void GRIDNOTA_Click();

    // The verdict panel, the verdict and the closing.
    void CMBINSPECAO_Click();
    void CMBMOTIVODEV_Click();
    void CMBRESTRICAO_Click();
    void CMBRMA_Click();
    void CMBACAO_Click() {}
    void LIMPAR_LAUDO();
    void BTVISTO_Click();
    void BTENCERRARPEDIDO_Click();
    void BTESTORNAR_Click();

    // Other screens and the menu.
    void BTRELVELDO_Click();
    void BTRCSTAAF_Click();
    void BTINICIAR_Click();
    void MNU_REPARO_Click();
    void Form_MouseUp(int button);
    void BTCANCELAR_Click() override;

protected:
    QString stateForStep(qint64 pke) const override;
    bool isRecordState(const QString& s) const override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void buildOrderPage();
    void buildInspectionPage();
    void buildReceiptPages();
    void buildSearchPage();
    void showPage(int index, bool on);
    void tail();
    void clearVerdictPanel();
    // The item list again after a verdict or a click on an inspected item.
    void closingTest();
    // Sets the state and runs the check; on a refusal puts the state back and returns false.
    bool admitted(const QString& state);
    // The procedure on screen; whether the order is of the sale-warranty account.
    std::optional<qint64> procedure() const;
    bool saleWarranty() const;
    bool m_orderLoaded = false;
    std::optional<qint64> m_shownStatus;   // the position's status when the order was shown
    std::optional<qint64> m_shownCount;    // and its change count, read with it
    QString m_openedAs;      // the caller context the screen opened with
};
