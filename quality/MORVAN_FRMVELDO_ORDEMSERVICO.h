#pragma once
#include "forms/Frame.h"
#include "panels/PartySelector.h"
#include "panels/ProductPanel.h"
#include "panels/SearchHost.h"
#include "panels/viewer/KeyBox.h"
#include "panels/viewer/ResultList.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/MonthView.h"
#include "platform/PopupMenu.h"
#include "platform/TabStrip.h"
#include "common/Money.h"
#include "db/Sql.h"
#include "quality/VerdictUnit.h"
#include "rules/serviceorder/PositionAsShown.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

// The inspector's workstation for repaired service orders ("VELDO-OS", form 152):
// process choice, the work list, the order lookup, the OS header panel, the batch
// audit, the verdict entry and its completion.
class MORVAN_FRMVELDO_ORDEMSERVICO : public FormFrame, public SearchHosted {
    Q_OBJECT
public:
    MORVAN_FRMVELDO_ORDEMSERVICO();

    // The unit on screen as the verdict recording reads it (refused, naming the value, for a
    // label that does not read), and its results taken back.
    step::Result<VerdictUnit> unit() const;
    void takeBack(const VerdictUnit& u);

    PartySelector* party;
    ProductPanel* product;

    ui::TabStrip* TABGERAL;
    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRAORDEMSERVICO;
    ui::Frame* FRAAUDITORIA;
    ui::Frame* FRAAPROVAR;
    ui::Frame* FRAREPROVACAO;   // "FRAREPROVAÇÃO"
    ui::Frame* FRACTRLSAIDA;
    ui::Frame* FRAFIM;
    ui::Frame* FRACHECKLIST_A;
    ui::Frame* FRACHKLIST;
    ui::Frame* FRALOTE_AUDITANDO;
    ui::Frame* FRALOTE;
    ui::Frame* FRARESULTADO;
    ui::Frame* FRAESTORNAR;
    ui::Frame* FRAPESQUISA;
    ui::Frame* FRAOS;
    ui::Frame* FRAPESQUISA_RMR;
    ui::Frame* FRASTATUS_VANTORIS;

    ui::FlexGrid* GRIDDADOS;
    ui::FlexGrid* GRIDPRODUTOS;
    ui::FlexGrid* GRIDAUDITAR;
    ui::FlexGrid* GRIDRELSERVICO;
    ui::FlexGrid* GRIDFICHATEC;
    ui::MonthView* CALEND;

    ui::OptionButton* OPTOS;
    ui::OptionButton* OPTCTRLI;
    ui::OptionButton* OPTSERIE;
    ui::TextBox* TXTNUMERO;
    ui::Label* LBLMOSTRAOS;
    ui::Label* LBLMSGOS;
    ui::TextBox* TXTRMR;
    ui::Label* LBLMSG;
    ui::Label* LBLITENSELECIONADOS;
    ui::Label* LBLITENSELECIONADOS_OS;
    ui::Label* LBLMOSTRARPNCORRETO;
    ui::Label* LBLSITITEM;
    ui::Label* LBLTDA;
    ui::Label* LBLSEMANA;

    ui::ComboBox* CMBEMBALAGEM;
    ui::TextBox* TXTOBSVELDO;
    ui::ComboBox* CMBMOTIVOREPROVA;
    ui::TextBox* TXTOBSERVREPROVADO;
    ui::ComboBox* CMBJUSTIFICATIVA;
    ui::TextBox* TXTJUSTIFICATIVA;
    ui::CheckBox* CHKESTORNO;
    ui::TextBox* TXTDEFEITOENCONTRADO;
    ui::TextBox* TXTOBS_CONCLUIR;

    ui::CommandButton* BTAPROVAR;
    ui::CommandButton* BtReprovar;
    ui::CommandButton* BtConcluir;
    ui::CommandButton* BTCONFIRMAR;
    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTOS;
    ui::CommandButton* BTRELVELDO;
    ui::CommandButton* BTRELATORIOSERV;
    ui::CommandButton* BTPDTEFISCAL;
    ui::CommandButton* BTAUDITOR;
    ui::CommandButton* BTCHECK;
    ui::CommandButton* BTESTORNAR;
    ui::CommandButton* BTREIMPRIMIR;

    ui::PopupMenu MNU_VELDO;

    // Form-level values shared by the procedures and the verdict writers.
    qint64 CONTADOR_LOTE = 0;
    // The last MOSTRAR_DADOS found no row for its order: a unit of a batch that vanished.
    bool m_orderMissing = false;
    QString SEQUENCIAL_52S;
    // The rates of the company's fiscal profile, in percent (none until a profile row is read).
    std::optional<Money> ALIQUOTA_ICMS, ALIQUOTA_IPI, ALIQUOTA_ISS, ALIQUOTA_PIS, ALIQUOTA_COFINS, ALIQUOTA_IRPJ, ALIQUOTA_CSLL;

    // Frame procedures.
    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void CMBSEL_Click() override;
    void ATUALIZAR_STATUS_VANTORIS() override;
    void BTCANCELAR_Click() override;
    void BtSair_Click() override;
    void BTAJUDA_Click() override;

    // Lookup and lists.
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void TXTNUMERO_KeyPress(int& key);
    void GRIDDADOS_Click();
    void GRIDPRODUTOS_Click();
    void TXTRMR_KeyPress(int& key);
    void TXTRMR_LostFocus();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void AJUSTAR_GRIDPRODUTOS();
    void CARREGAR_GRIDOS_VELDO_LOTE();
    void AJUSTAR_GRIDAUDITAR();
    void CARREGAR_GRIDAUDITAR_LOTE();

    // Verdict.
    void BTAPROVAR_Click();
    void BtReprovar_Click();
    void CMBMOTIVOREPROVA_Click();
    void BtConcluir_Click();
    void BTCONFIRMAR_Click();

    // Side buttons and menu.
    void BTPDTEFISCAL_Click();
    void BTRELVELDO_Click();
    void BTRELATORIOSERV_Click();
    void BTOS_Click();
    void BTPESQUISAR_Click();
    void MNU_VELDO_ESTORNAR_Click();

    // Reversal frame (step 9310).
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    void BTESTORNAR_Click();
    void BTREIMPRIMIR_Click() {}
    void MNU_VELDO_REPARO_Click();
    void MNU_VELDO_REIMPR_Click();
    void Form_MouseUp(int button);

    // Fiscal data, totals and the link writers.
    void MOSTRAR_DADOS_FISCAIS();
    void TOTALIZAR_PEDIDO();
    void GRAVAR_fin_occ_arqpedido_detalhe();
    void GRAVAR_FISCAL_LFRELRETORNO_OCC();
    void GRAVAR_FISCAL_LFRELESTQVDA_OS();

    // The units a completion recorded in its last run (order numbers), for the report of a batch.
    QStringList recordedUnits;

protected:
    // The check of the step at hand (CONSISTE, check()).
    step::InputCheck validate() override;
    QString stateForStep(qint64 pke) const override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The order key box: its own filter (a serial takes letters, "-" and "/" only) and help line.
    std::optional<viewer::KeyBox> m_key;
    void restartIn(const QString& context);
    void clearVerdictInputs();
    // Where the next key goes after a step.
    void focusOn(QWidget* w);
    void declareStates();
    void showAudited();
    // The order on screen read again as it now stands, in its selected state: after a write
    // refused because another workstation changed it since it was shown.
    void showAgain();
    // Each unit of the lot as its position stood when the lot was confirmed (order number ->
    // status and change count).
    QHash<qint64, serviceorder::PositionShown> lotShown_;
    // The change count of the order shown, read with its status (MOSTRAR_DADOS).
    struct CountShown {
        qint64 os = 0;
        std::optional<qint64> count;
    } countShown_;
    // The work list, read a screen at a time.
    viewer::ResultList units_{nullptr, nullptr};
    // Units this screen blocked at 449 for want of a purchase-order line (order number -> the
    // position's change count its block left).
    QHash<qint64, std::optional<qint64>> blockedHere_;
    // The code of the reversal reason picked (CMBJUSTIFICATIVA; LBLCES shows it).
    std::optional<qint64> reversalCes_;
    // The step and whether the screen runs under the module's own procedure (LBLPKE, LBLPRC).
    std::optional<qint64> stepCode() const;
    bool ownProcedure() const;
    // The customer whose free purchase-order line the approval check found for this unit:
    // the verdict takes it inside its own transaction (0: no line to take).
    qint64 occCustomer_ = 0;
    void presetKeyKind();
    bool statusRuleFound_ = true;
    // The filters the work list and the batch list share: the customer and RMR on the queue row
    // `row`, and the product; the units of a status band, filtered.
    void queueFilters(SqlText& s, const QString& row) const;
    void productFilter(SqlText& s) const;
    parts::List units(qint64 low, qint64 high) const;
    void markBlocked(const QList<qint64>& orders);
    void linkWriter(const QString& procedure, void (*writer)(VerdictUnit&));
};
