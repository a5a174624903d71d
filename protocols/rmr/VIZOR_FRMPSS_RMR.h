#pragma once
#include "forms/Frame.h"
#include "db/Sql.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/ProductPanel.h"
#include "panels/ReceivedNfeFilter.h"
#include "panels/SearchHost.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/PopupMenu.h"
#include "platform/TabStrip.h"
#include "protocols/rmr/RmrRecord.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

// The material receipt protocol screen ("RMR RECBTO", form 144). Receiving sends the items of
// an RMR to the departments its type requires; each department lists the dispatches waiting
// for it; a read-only detail mode shows an RMR with its dispatch history. Which view it gives
// is its procedure (LBLPRC), what the user does its step (LBLPKE), how far the user came its
// state (LBLPROCESSO). An open record lives in the screen's labels; record() hands it to the
// steps that check, compute and write it, through the record's table (rmrLabels()).
class VIZOR_FRMPSS_RMR : public FormFrame, public SearchHosted {
    Q_OBJECT
public:
    VIZOR_FRMPSS_RMR();

    // The record on screen as the steps read it (refused, naming the value, when a text does not
    // read), and their results shown back.
    step::Result<RmrRecord> record() const;
    void takeBack(const RmrRecord& r);
    // What the control of a name of the record's table holds.
    QString controlText(const QString& name) const;

    PartySelector* party;
    PeriodPanel* period;
    ProductPanel* product;
    ReceivedNfeFilter* nfe;

    ui::Frame* FRAOPCAO;
    ui::Label* LBLCMER;
    ui::Label* LBLMSELECAO;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLSTATUS_VANTORIS;
    ui::Label* LBLITENSELECIONADOS;

    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABPRENOTA;
    ui::TabStrip* TABFISCAL;
    ui::Frame* FRAPRENOTA_RMR;
    ui::Frame* FRAPRENOTA_RMERC;
    ui::Frame* FRAPRENOTA_PRENOTAFISCAL;
    ui::Frame* FRAPRENOTA_NFE;
    ui::Frame* FRAPRENOTA_ENTRADAXML;
    ui::Frame* FRAPRENOTA_REGNFE;
    ui::Frame* FRAPRENOTA_ESCRITAFISCAL;
    ui::Frame* FRAPRENOTA_TRANSPORTE;
    ui::Frame* FRADESTINATARIO;
    ui::Frame* FRADADOSPRODUTO;
    ui::Frame* FRAENVIO_DETALHE;
    ui::Frame* FRAENVIO;
    ui::Frame* FRAPRENOTA_DESTINO;
    ui::Frame* FRARECUSA;
    ui::Frame* FRARECUSA_RECEBE;
    ui::Frame* FRAPESQUISA;
    ui::Frame* FRATIPO_RMR;
    ui::Frame* FRASETOR;
    ui::Frame* FRAOPCOES_CONSULTA;
    ui::Frame* FRACONTROLE;
    ui::Frame* FRAESTORNAR;
    ui::Frame* FRARESULTADO;
    ui::Frame* FRARELESTOQUE;
    ui::Frame* FRADevMerc;
    ui::Frame* FRADADOS;

    ui::FlexGrid* GRIDDADOS;
    ui::FlexGrid* GRIDRELDADOS;
    ui::FlexGrid* GRIDPOSICAO;
    ui::FlexGrid* GRIDRELESTOQUE;

    ui::TextBox* TXTNUMERO;
    ui::ComboBox* CMBTIPO_RMR;
    ui::ComboBox* CMBNOME_SETOR_CSTA;
    ui::Label* LBLMSETOR;
    ui::ComboBox* CMBORDENAR;
    ui::Label* LBLGRIDSEL;
    ui::Label* LBLQTDE_REG;
    ui::Label* LBLT_QTDE_REG;

    ui::ComboBox* CMBDESTINO_PSS;
    ui::ComboBox* CMBNOME_DEPTO;
    ui::ComboBox* CMBNOME_SETOR;
    ui::ComboBox* CMBTIPO_ENTREGA;
    ui::ComboBox* CMBTIPO_ENVIO;
    ui::TextBox* TXTOBS_ENVIO;
    ui::ComboBox* CMBPOSICAO_LDP;
    ui::TextBox* TXTOBS_LDP;
    ui::ComboBox* CMBRECUSA;
    ui::TextBox* TXTOBS_RNCP;
    ui::ComboBox* CMBPOSICAO_PSS_RNCP;
    ui::TextBox* TXTOBS_LRCNP;
    ui::ComboBox* CMBJUSTIFICATIVA;
    ui::TextBox* TXTJUSTIFICATIVA;
    ui::CheckBox* CHKESTORNO;
    ui::TextBox* TXTPARTNUMBER;
    ui::Label* LBLMFILTROPNCLIENTE;

    ui::CommandButton* BtConcluir;
    ui::CommandButton* BTLIBERAR;
    ui::CommandButton* BTRECUSAR;
    ui::CommandButton* BTESTORNAR;
    ui::CommandButton* BTCSTAR_RMR;
    ui::CommandButton* BTFECHAR;
    ui::CommandButton* BTIMPRIMIR;
    ui::CommandButton* BTREIMPRIMIR;
    ui::CommandButton* BTIMPRELEST;
    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTDESMARCAR;
    ui::CommandButton* BtAbortar;
    ui::CommandButton* BTEMITENTE;
    ui::CommandButton* BTDESTINATARIO;

    ui::PopupMenu MNU_RMR;

    // Rows the grid being filled received, the quantity total of the dispatch list, the rows of
    // the stock grid; wide enough for any list.
    qint64 QTDE_REGISTROS = 0;
    qint64 QTDE_TOTAL = 0;
    qint64 QTDE_LINHAS = 0;

    // The RMR on screen as a number; 0 when LBLRMR holds none.
    qint64 shownRmr() const;
    // The procedure, the step (0 for none) and a code label of the screen (none when it holds none).
    rmr::Proc prc() const;
    int stepCode() const;
    std::optional<qint64> codeIn(const QString& label) const;

    // Frame procedures.
    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    step::InputCheck validate() override;
    void BTCANCELAR_Click() override;
    void BtSair_Click() override;
    void Form_MouseUp(int button);
    // What the search and the record states show beyond the table.
    void showSearchStep();
    void showStepRecord();
    void showClosingRecord();
    void showRegisterTab();
    void showItemsAndStock(std::optional<qint64> type, bool inSel);

    // Work lists and the record lookup.
    void AJUSTAR_GRIDRMR();
    void CARREGAR_GRIDRMR();
    void AJUSTAR_GRIDENVIO_RMR();
    void CARREGAR_GRIDENVIO_RMR();
    void GRIDDADOS_Click();
    void TXTNUMERO_KeyPress(int& key);
    void BTPESQUISAR_Click();
    void CMBORDENAR_KeyPress(int& key);
    void CMBORDENAR_Click() {}

    // Item grid, its filters and marks; the search panel's type and sector filters.
    void AJUSTAR_GRIDRELRMR();
    void CARREGAR_GRIDRELRMR();
    void GRIDRELDADOS_Click();
    void BTDESMARCAR_Click();
    void LBLGRIDSEL_Click();
    void TXTPARTNUMBER_KeyPress(int& key);
    void LBLMFILTROPNCLIENTE_Click();
    void CMBTIPO_RMR_Click();
    void CMBNOME_SETOR_CSTA_Click();
    void LBLMSETOR_Click();
    void LBL_Click(int index);

    // Destination, department, sector, delivery and dispatch kind of a send.
    void CMBDESTINO_PSS_Click();
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void CMBTIPO_ENTREGA_Click();
    void CMBTIPO_ENVIO_Click();
    void VERIFICAR_RMR();

    // Panels of the record.
    void MOSTRAR_DADOS_EMITDEST();
    void MOSTRAR_DADOS_DEVMERC();
    void AJUSTAR_GRIDRMR_POSICAO();
    void CARREGAR_GRIDRMR_POSICAO();
    void AJUSTAR_GRIDLFPEDIDO();
    void CARREGAR_GRIDLFPEDIDO();
    void AJUSTAR_GRIDRELESTOQUE();
    void CARREGAR_GRIDRELESTOQUE();
    void GRIDRELESTOQUE_Click();
    void BTFECHAR_Click();
    void BTCSTAR_RMR_Click();

    // The steps that write: the destination's and the refusal's choices, the actions, the
    // reversal (held, shown by no state) and the dispatch sheet after a send.
    void CMBPOSICAO_LDP_Click();
    void CMBRECUSA_Click();
    void CMBPOSICAO_PSS_RNCP_Click();
    void BtConcluir_Click();
    void BTLIBERAR_Click();
    void BTRECUSAR_Click();
    void BTESTORNAR_Click();
    void CHKESTORNO_Click();
    void IMPRESSAO();
    // What IMPRESSAO prints, after a send's or resend's commit with the new dispatch in
    // LBLnENVIO, and at a reprint; unset, the dispatch sheet RELATORIO_REL_RMR_ENVIO_SERV.
    inline static std::function<void(VIZOR_FRMPSS_RMR&)> printDispatchSheet;

    // The printed protocols: the dispatch sheet and its cover, the stock-items list, and the
    // sheets of the family no command prints. Each reads the screen as it stands and writes nothing.
    void RELATORIO_REL_RMR_ENVIO_SERV();
    void RELATORIO_REL_RMR_ENVIO_SERV_ROSTO();
    void RELATORIO_REL_RMR_ENVIO_SERV_SIMPLES();
    void RELATORIO_REL_RMR_ENVIO_COM();
    void RELATORIO_REL_RMR_ENVIO_COM_ROSTO();
    void RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO();
    void RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ROSTO();
    void RELATORIO_REL_RMR_RETORNO_CTRLEPF();
    void RELATORIO_REL_RMR_RETORNO_CTRLEPF_ROSTO();
    void RELATORIO_REL_RMR_RELESTOQUE();
    // "&Imprimir" (the cover sheet, then back to "INICIAR"), "Reimprimir", "RELESTQ".
    void BTIMPRIMIR_Click();
    void BTREIMPRIMIR_Click();
    void BTIMPRELEST_Click();

    // Pop-up menu: the reversal and reprint modes.
    void MNU_ESTORNAR_Click();
    void MNU_REIMPRIMIR_Click();

    // The row colours of the item grid.
    static constexpr qint64 kColouringOff = 16777152, kMarked = 65280, kUnmarked = 12632319;
    // The record of the last opening could not be read; the layout stays as it was.
    bool recordMissing() const { return m_recordMissing; }

protected:
    bool isRecordState(const QString& s) const override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void buildTabs();
    void buildSearchTab();
    void buildDocumentTabs();
    void buildDispatchTab();
    void placeButtons();
    // A record field in a grid cell: its caption (when it has one) and the record's label beside
    // it, spanning `span` columns; setFieldControls makes such rows and readies their fields.
    QList<Control> fieldCells(const QString& frame, int row, int col, const QString& name, const QString& caption, int span = 1);
    void setFieldControls(const QList<Control>& rows);
    void clearRecordLabels();
    void showTab(int tab, std::initializer_list<QWidget*> frames);
    void declareStates();
    void loadWorkList(bool dispatches);
    void recolour();
    int countMarked() const;
    void sectorByName(const QString& name);
    void openRecord(bool byNumber);
    bool consisteAcao();
    bool shownRefusal(const step::Refusal& r);
    // A decision of the destination in the state it names (LIBERAR, RECUSAR): the record from the
    // screen, its access asked first where `askAccess`, written, given back, its state shown;
    // false when the check, the record, the access or the writer refused (each shown).
    bool decide(const QString& state, step::Result<> (*write)(RmrRecord&), bool askAccess);
    // Every label and control the display and its panels fill, emptied before a record loads.
    QList<QObject*> m_recordFields;
    QList<ui::Label*> m_captions;
    int m_captionRows = 0;               // caption labels the field rows have named
    QStringList m_pendingCaptions, m_pendingValues;   // of the field rows not yet made
    QString m_livre;              // set by a click on a caption label, read by nothing
    bool m_recordMissing = false;
    // The RMR's last dispatch read with the record on screen, by its RMR: a send expects it.
    struct LastDispatch {
        qint64 rmr = 0;
        std::optional<qint64> nEnvio;
    } m_lastDispatch;
    // The dispatch on screen and its change count read with it: its decision and its reversal
    // expect it.
    struct DispatchShown {
        qint64 nEnvio = 0;
        std::optional<qint64> count;
    } m_dispatchShown;
    bool m_colouring = false;     // the row colouring switch (LBLGRIDSEL)
};
