#pragma once
#include "forms/Frame.h"
#include "panels/viewer/KeyBox.h"
#include "panels/viewer/TabPlan.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

#include <memory>

// The pre-invoice query ("CSTAR PRENOTA", form 545, steps 6490 and 6491): one pre-invoice of an
// expedition protocol, found by its number, by its RMX or through a service order, with its
// fiscal header, the issuer settings of the registered company and the items of the RMX
// behind it. Reads only.
class VIZOR_FRMCSTAR_PRENOTAFISCAL : public FormFrame {
    Q_OBJECT
public:
    VIZOR_FRMCSTAR_PRENOTAFISCAL();

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRAOS;
    ui::TextBox* TXTPREFISCAL;
    ui::Label* LBLMSGCANCELAR;
    ui::Frame* FRAITEMS;
    ui::Label* LBLITG;
    ui::Label* LBLITEM_PRNF;
    ui::Frame* FRACONTROLE;
    ui::TextBox* TXTNUMERO;
    ui::OptionButton* OPTOS;
    ui::OptionButton* OPTCTRLI;
    ui::OptionButton* OPTSERIE;
    ui::Label* LBLMSGAJUDAOS;
    ui::Label* LBLMOSTRAOS;
    ui::FlexGrid* GRIDDADOS;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABDADOS;
    ui::TabStrip* TABDEREC;
    ui::TabStrip* TABEXP;
    ui::TabStrip* TABESTOQUE;
    ui::Frame* FRAPRODUTO_CSTA;
    ui::FlexGrid* GRIDPEDIDO;
    ui::Label* LBLTOTALITEMS;
    ui::Label* LBLQTDEITEMS;
    ui::Frame* FRAEMBALAGEM;
    ui::Frame* FRAEXP_SEPARARPRNF;
    ui::Frame* FRAEXP_REGISTRO;
    ui::Frame* FRAAGRUPAMENTO;
    ui::FlexGrid* GRIDGERAL;
    // Holders: the service order found, the pre-invoice in view and its RMX.
    ui::Label* LBLOS;
    ui::Label* LBLNR_FISCAL;
    ui::Label* LBLRMX;

    // The "P" typed into the key box since the last Backspace (or the last clearing).
    int typedP = 0;
    // The party's next seal number, from the header.
    qint64 nextSeal = 0;

    // Any label of the screen by name.
    QString cap(const QString& name) const;

    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void BTAJUDA_Click() override;

    void MOSTRAR_DADOS_FISCAIS();
    void CMBOPCAO_Click();
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void TXTNUMERO_KeyPress(int& key);
    void TXTPREFISCAL_KeyPress(int& key);
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDCSTA_PRODUTO();
    void AJUSTAR_GRIDFISCAL();
    // The list of pre-invoices of the step (no step of the screen runs it).
    void CARREGAR_GRIDFISCAL();
    void GRIDDADOS_Click();
    void GRIDGERAL_Click();

private:
    step::InputCheck validate() override;
    QString stateForStep(qint64 pke) const override;
    bool isRecordState(const QString& s) const override { return s == QLatin1String("SEL"); }
    void placeControls();
    // The header's status (0 when empty) above the step's threshold.
    bool pastThreshold() const;
    void emptiedAfterRefusal();
    std::unique_ptr<viewer::KeyBox> m_key;
    viewer::TabPlan m_plan;
    int m_listed = 0;
    qint64 m_listedItems = 0;
};
