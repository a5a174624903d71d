#pragma once
#include "panels/OsHeaderPanel.h"
#include "panels/viewer/RecordScreen.h"
#include "panels/viewer/TabPlan.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/TabStrip.h"

#include <optional>

// The service-order detail viewer ("DETALHE SERVIÇO", form 23, registered as
// ZIVEZUVA_FRMORDEMSERVIÇO): finds one order by its number, internal control label,
// serial, customer serial or 52S label, and shows its whole history read-only: header,
// process stages, laboratory, restriction, outsourcing, quality control, packing, exit
// and the grids of each. It opens empty whoever opens it and writes nothing.
class ZIVEZUVA_FRMORDEMSERVICO : public viewer::RecordScreen {
    Q_OBJECT
public:
    ZIVEZUVA_FRMORDEMSERVICO();
    static QString registeredName() { return QStringLiteral("ZIVEZUVA_FRMORDEMSERVIÇO"); }

    // Search panel (the key box and the lists are the kit's).
    ui::Frame* FRAOPCAO;
    ui::Frame* FRASITREG;
    ui::OptionButton* OPTTODOS;
    ui::OptionButton* OPTPENDENTE;
    ui::Frame* FRACONTROLE;
    ui::OptionButton* OPTCTRLI;
    ui::OptionButton* OPTSERIE;
    ui::OptionButton* OPTOS;
    ui::Label* LBLMOSTRARNR;
    ui::Frame* FRAIBM52S;
    ui::TextBox* TXT52S;
    ui::Label* LBLMOSTRAOS;
    ui::Label* LBLOS;

    // Detail area.
    ui::Frame* FRAMOSTRA;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABLABORATORIO;
    ui::TabStrip* TABPROTOCOLO;
    ui::TabStrip* TABIBM;
    ui::TabStrip* TABSAIDA;
    ui::TabStrip* TABDETALHE;
    ui::Frame* FRASAIDA_DETALHES;
    ui::Frame* FRADETALHE_OCC;
    ui::Frame* FRAIBM_LASTRO;
    ui::Frame* FRAIBM_52S_SAIDA;
    ui::FlexGrid* GRIDFICHATEC;
    ui::FlexGrid* GRIDRELSERVICO;
    ui::FlexGrid* GRIDPEDIDO;
    ui::FlexGrid* GRIDVELDO;
    ui::FlexGrid* GRIDOSDISPONIVEL;
    ui::FlexGrid* GRIDRME;
    ui::TextBox* TXTPROTOCOLOVEM;
    ui::TextBox* TXTLACRE;
    ui::MaskEdBox* MSKDATAPOSICAO;

    // Related screens and the buttons that stay hidden.
    ui::CommandButton* BTDETALHE_FICHAENTRADA;
    ui::CommandButton* BTDETALHE_CTRLEPF;
    ui::CommandButton* BTCSTAR_RMX;
    ui::CommandButton* BTCSTAR_RME;
    ui::CommandButton* BTCSTAR_RMR;
    ui::CommandButton* BTLAUDOTECNICO;
    ui::CommandButton* BTCHK;

    // Tab flags: "S" shows the tab.
    QString FLAG_ABA[8];
    QString FLAG_DETALHE, FLAG_PEDIDO, FLAG_OS_DISPONIVEL;
    QString FLAG_ABA_SAIDA[5];   // 1 to 4
    // Parts of a typed 52S exit label.
    QString ETIQUETA_PN, ETIQUETA_ANO, ETIQUETA_WEK, ETIQUETA_SEQ;

    // Any label of the screen by name (value, hidden code or caption).
    ui::Label* L(const QString& name) const;
    QString cap(const QString& name) const { return L(name)->Caption(); }

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    // The orders the key finds, listed once it is admitted.
    void keyAdmitted() override { CARREGAR_GRIDCONSULTA(); }

    void CMBOPCAO_Click();
    void TXT52S_KeyPress(int& key);
    void GRIDDADOS_Click();
    void CONSULTAR_52S();
    void CONSULTAR_SERIAL_CLIENTE();

    // The lists of GRIDDADOS.
    void AJUSTAR_GRIDFLUXOTRABALHO();
    void CARREGAR_GRIDCONSULTA();
    void AJUSTAR_GRID52S();
    void CARREGAR_GRID52S();

    // The order's tabs.
    void MOSTRAR_STATUS();
    void MOSTRAR_DADOS_LABORATORIO();
    void MOSTRAR_DADOS_RESTRICAO();
    void MOSTRAR_DADOS_CTRLEPF();
    void MOSTRAR_DADOS_VELDO();
    void MOSTRAR_DADOS_EMBALAGEM();
    void MOSTRAR_DADOS_SAIDA();
    void MOSTRAR_DADOS_DETALHE();
    void GERAR_IBM52S();
    void CARREGAR_GRIDVELDO();
    void CARREGAR_GRIDOSDISPONIVEL();
    void CARREGAR_GRIDRME_OS();
    void CARREGAR_GRIDOSVDA_PEDIDO();

private:
    void buildDetail();
    void buildButtons();
    // A value label of the detail tabs: emptied before each order loads.
    ui::Label* value(const QString& name, QWidget* parent, bool visible = true);
    std::optional<qint64> orderNumber() const;
    // A stage of the position row (CQA, EMB) stamped into the label; false without the row.
    bool positionStage(const QString& stage, const QString& label);
    QList<ui::Label*> m_values;
    // The order as the kit loads it, every value of the tabs owned.
    osheader::Profile m_order;
    // The box of a 52S label or a customer serial, beside the kit's order key box.
    std::optional<viewer::KeyBox> m_labelKey;
    viewer::TabPlan m_tabs;
    static bool shown(const QString& flag) { return flag == QLatin1String("S"); }
    QList<QPair<ui::CommandButton*, bool (*)()>> m_related;   // button and whether its screen is here
};
