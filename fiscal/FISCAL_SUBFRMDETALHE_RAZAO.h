#pragma once
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The party detail ("DADOS DA RAZAO SOCIAL", form 346): the register row of an NF-e's issuer or
// recipient, chosen by its kind, with its documents, addresses, contacts and status lights.
// Reads only.
class FISCAL_SUBFRMDETALHE_RAZAO : public viewer::RecordScreen {
    Q_OBJECT
public:
    FISCAL_SUBFRMDETALHE_RAZAO();

    ui::Frame* FRAMOSTRA;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABCADENDERECO;
    ui::TabStrip* TABINFO;
    ui::TabStrip* TABCONTATO;
    ui::TabStrip* TABOUTROS;
    ui::CheckBox* CHKEND_ENTREGAIGUAL;
    ui::CheckBox* CHKEND_FATIGUAL;

    // The bindings every register's row fills (the statement is the kind's).
    static const viewer::Record& display();
    // The statement of a kind's register over the bound party code; empty for a kind with none.
    static QString statement(const QString& kind);

    void MOSTRAR_DADOS() override;
    void MOSTRAR_STATUS();
    void CHKEND_ENTREGAIGUAL_Click();
    void CHKEND_FATIGUAL_Click();

private:
    void showRow(const db::Recordset& row);
};
