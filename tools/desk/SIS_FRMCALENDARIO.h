#pragma once
#include "forms/Frame.h"

// The calendar the address book opens: the working date digit by digit and, in its month
// step, a month and a year whose days fill the Monday-first grid.
class SIS_FRMCALENDARIO : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMCALENDARIO();

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBMES;
    ui::ComboBox* CMBANO;
    ui::Frame* FRADATA;
    ui::Label* LBLDIA0;
    ui::Label* LBLDIA1;
    ui::Label* LBLMES0;
    ui::Label* LBLMES1;
    ui::Label* LBLANO0;
    ui::Label* LBLANO1;
    ui::Label* LBLANO2;
    ui::Label* LBLANO3;
    ui::Frame* FRADADOS;
    ui::Label* LBLMES;
    ui::Label* LBLANO;
    ui::Label* LBLVCOD_MS;
    // The day cells, [row][weekday] with Monday first: LBLSE0 .. LBLDO4.
    ui::Label* cell[5][7];

    QString MES_SELECIONADO;
    QString ANO_SELECIONADO;

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void MOSTRAR_DATAATUAL();
    void CMBMES_Click();
    void CMBANO_Click();

    static const QStringList kMeses;
    static const QString kPassoMes;   // the step of the month and year lists

protected:
    QString stateForStep(qint64 pke) const override;
};
