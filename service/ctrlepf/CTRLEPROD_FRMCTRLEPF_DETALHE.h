#pragma once
#include "panels/viewer/RecordScreen.h"
#include "panels/viewer/TabPlan.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/TabStrip.h"

// The outsourced-repair detail viewer ("CTRL EPF-DETALHE", form 303): finds the
// outsourcing records of a service order by its number, internal control label or serial,
// and shows the one picked: the order, the record, its sending, remittance, the supplier's
// position, quote and costs, the return and the supplier's repair forecasts. Read-only.
class CTRLEPROD_FRMCTRLEPF_DETALHE : public viewer::RecordScreen {
    Q_OBJECT
public:
    CTRLEPROD_FRMCTRLEPF_DETALHE();

    // Lookup panel (the key box and the lists are the kit's).
    ui::Frame* FRAOPCAO;
    ui::Frame* FRACONTROLE;
    ui::OptionButton* OPTOS;
    ui::OptionButton* OPTSERIE;
    ui::OptionButton* OPTCTRLI;
    ui::Label* LBLMOSTRARNR;
    ui::Frame* FRASITREG;
    ui::OptionButton* OPTPENDENTE;
    ui::OptionButton* OPTTODOS;
    ui::Frame* FRAIBM52S;
    ui::TextBox* TXT52S;
    ui::Label* LBLOS;

    // Status box and record tabs.
    ui::Frame* FRAMOSTRA;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABREMESSA;
    ui::TabStrip* TABFORNECEDOR;
    ui::TabStrip* TABRMA;
    ui::TabStrip* TABFIN_DESPESA;
    ui::Frame* FRAORDEMSERVICO;
    ui::Frame* FRACTRELPF_TERZ;
    ui::Frame* FRAENVIO;
    ui::Frame* FRACTRELPF_RETORNO;
    ui::Frame* FRAFORNECEDOR_POSICAO;
    ui::Frame* FRAFORNECEDOR_ORCA;
    ui::Frame* FRAFORNECEDOR_DESCRSERV;
    ui::Frame* FRAFORNECEDOR_DESPESASTERZ;
    ui::Frame* FRAPOSICAOCLIENTE;
    ui::FlexGrid* GRIDRELENVIO;

    // Supplier pages: the text boxes, combos and masked boxes.
    ui::ComboBox* CMBPOSICAO_REPARO;
    ui::TextBox* TXTFORNECEDOR_INFORMOU;
    ui::MaskEdBox* MSKDT_POS;
    ui::MaskEdBox* MSKHR_POS;
    ui::ComboBox* CMBPRAZO;
    ui::MaskEdBox* MSKDTPRAZO;
    ui::MaskEdBox* MSKDT_ORCA;
    ui::MaskEdBox* MSKHR_ORCA;
    ui::ComboBox* CMBPRAZOVAL;
    ui::MaskEdBox* MSKDTVALIDA;
    ui::TextBox* TXTOBSORCAMENTO;
    ui::TextBox* TXTDESCRICAO_SERVOFICINA;
    ui::TextBox* TXTvDESCONTO;
    ui::TextBox* TXTvFrete;
    ui::TextBox* TXTvOUTROS;
    ui::TextBox* TXTvDESC;
    ui::ComboBox* CMBSITUACAO_ORCA;
    ui::TextBox* TXTCLIENTEINFORMOU;
    ui::MaskEdBox* MSKDT_PCLI;
    ui::MaskEdBox* MSKHR_PCLI;
    ui::TextBox* TXTDOCUMENTO;

    // Supplier forecasts (tab "Prev For").
    ui::Frame* FRAPREVISAO_SEL;
    ui::Frame* FRAINFOSEL;
    ui::Frame* FRAPREVISAO;
    ui::FlexGrid* GRIDPREVFOR;
    ui::CommandButton* BTANULARSEL;
    ui::CommandButton* BTDETALHAR;
    ui::CommandButton* BTANULA_INFO;

    // Tab flags: "S" shows the tab.
    QString FLAG_RETORNO = QStringLiteral("N"), FLAG_RMA = QStringLiteral("N"), FLAG_PREVFOR = QStringLiteral("N"),
            FLAG_DESPESA = QStringLiteral("N");

    // Any label of the screen by name.
    ui::Label* L(const QString& name) const;
    QString cap(const QString& name) const { return L(name)->Caption(); }
    // The record shown: the clicked line's.
    QString chosenRecord() const { return m_chosenRecord; }

    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void LIMPAR_CAMPOS() override {}
    // The order's records, listed once its key is admitted.
    void keyAdmitted() override { CARREGAR_GRIDCONSULTA(); }

    void CMBOPCAO_Click();
    void GRIDDADOS_Click();
    void AJUSTAR_GRIDCONSULTA();
    void CARREGAR_GRIDCONSULTA();

    void MOSTRAR_DADOS_CTRLEPF();
    void AJUSTAR_GRIDENVIO();
    void CARREGAR_GRIDCTRLEPFENVIO_DETALHE();
    void MOSTRAR_DADOS_CTRLEPF_RETORNO();
    void AJUSTAR_GRIDPREVFOR();
    void CARREGAR_GRIDPREVFOR();
    void GRIDPREVFOR_Click();
    void BTANULARSEL_Click();
    void BTDETALHAR_Click();
    void BTANULA_INFO_Click();
    void MOSTRAR_DADOS_CTRLEPF_PREVFOR();

private:
    void buildTabs();
    void buildForecasts(QWidget* page);
    // A value label of the record tabs: emptied before each record loads.
    ui::Label* value(const QString& name, QWidget* parent, bool visible = true);
    // Every control of the record tabs back to empty (masked boxes to their mask).
    void clearRecord();
    QList<ui::Label*> m_values;
    QList<ui::TextBox*> m_texts;
    QList<ui::ComboBox*> m_combos;
    QList<ui::MaskEdBox*> m_masks;
    QString m_chosenRecord;
    bool m_orderMissing = false;
    viewer::TabPlan m_tabs;
};
