#pragma once
#include "forms/Frame.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"

// The appointment diary the address book opens. Only its frame runs: it identifies itself,
// offers its steps and shows an empty list; nothing keeps appointments, so its entry panels
// stay hidden and its commands rest.
class SIS_FRMDIARIO : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMDIARIO();

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::TabStrip* TABGERAL;
    ui::FlexGrid* GRIDAGENDA;
    ui::MaskEdBox* MSKDATAPAGO;
    ui::MaskEdBox* MaskEdBox1;
    ui::MaskEdBox* MaskEdBox2;
    ui::MaskEdBox* MaskEdBox3;
    ui::MultiLineTextBox* TXTOBS_RESTQ;
    ui::MultiLineTextBox* Text1;
    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLVCOD_MS;
    ui::Label* LBLCODVDA;
    ui::CommandButton* BTENVIAR;
    ui::CommandButton* BTEXCLUIR;
    ui::CommandButton* BTLER;
    ui::CommandButton* BtAlterar;
    ui::CommandButton* BTANOTAR;
    ui::CommandButton* BtImp;
    ui::CommandButton* BTARQUIVAR;

    void MOSTRAR_BOTOES() override;
    void CMBSEL_Click() override {}   // the steps lead nowhere yet
    void BTAJUDA_Click() override {}

    static const QString kSemAgenda;
};
