#pragma once
#include "panels/OsHeaderPanel.h"
#include "panels/viewer/RecordScreen.h"
#include "panels/viewer/TabPlan.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"

// The technical report screen ("LAUDO TÉCNICO", form 274): finds a service order by its
// number, internal control label or serial, shows it beside the technical report written for
// it when the unit goes back without repair, and prints that report. It writes nothing.
class ZIVEZUVA_FRMLAUDO_TECNICO : public viewer::RecordScreen {
    Q_OBJECT
public:
    ZIVEZUVA_FRMLAUDO_TECNICO();

    // Step and report kind, the lookup panel and the order list (the key box and the lists are
    // the kit's).
    ui::Frame* FRAOPCAO;
    ui::Label* LBLOPSELECIONADA;
    ui::Frame* FRACONTROLE;
    ui::OptionButton* OPTOS;
    ui::OptionButton* OPTSERIE;
    ui::OptionButton* OPTCTRLI;
    ui::Label* LBLMOSTRAOS;
    ui::Label* LBLOS;

    // The stage strip with the chosen step, and the tabs with the order and its report.
    ui::Frame* FRAMOSTRA;
    ui::Label* LBLOPCAO;
    ui::TabStrip* TABGERAL;
    ui::Frame* FRAORDEMSERVICO;
    ui::Frame* FRAPRODUTOSERV;
    ui::Frame* FRAINFORMACAO;
    ui::Frame* FRALAUDO;
    ui::ComboBox* CMBSEMCONSERTO;
    ui::MultiLineTextBox* TXTLAUDO;
    ui::CheckBox* CHK1;
    ui::CheckBox* CHK2;
    ui::CheckBox* CHK3;
    ui::CheckBox* CHK4;

    ui::CommandButton* BTCONFIRMAR;
    ui::CommandButton* BtImp;
    ui::CommandButton* BTEXCEL;

    // Any label of the screen by name.
    ui::Label* L(const QString& name) const;
    QString cap(const QString& name) const { return L(name)->Caption(); }

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;

    void CMBOPCAO_Click();
    void BTCONFIRMAR_Click();
    void BtImp_Click();
    void GRIDDADOS_Click();
    void AJUSTAR_GRIDOS();
    void MOSTRAR_STATUS();
    // One printed document of the report shown, from the screen's controls.
    void RELATORIO_LD_SEMCONSERTO();

private:
    step::InputCheck validate() override;
    void buildDetail();
    // A value label of the tabs: emptied before each order loads.
    ui::Label* value(const QString& name, QWidget* parent, bool visible = true);
    // Every control of the tabs back to empty, the situation's colour included.
    void clearOrder();
    // The title line of the printout for the report kind and the order's restriction; empty: none.
    QString reportTitle() const;
    QList<ui::Label*> m_values;
    // The order and its report as the kit loads them, every value label of the tabs owned.
    osheader::Profile m_order;
    viewer::TabPlan m_tabs;
};
