#pragma once
#include "panels/SearchHost.h"

#include <QObject>

// The customer purchase-order filter: on the fiscal-pendency console the order
// code typed in TXTOCC gives LBLNR_OCC and its validity LBLDT_VAL; on the fiscal
// management console TXTORDEMCOMPRA is checked for existence.
class OccFilter : public QObject {
    Q_OBJECT
public:
    OccFilter(SearchHost& host, QWidget* container);

    ui::Frame* FRAOCC = nullptr;
    ui::ComboBox* CMBTIPO_OCC = nullptr;
    ui::Label* LBLMTIPO_OCC = nullptr;
    ui::OptionButton* OPTOCC = nullptr;
    ui::OptionButton* OPTNR_OCC = nullptr;
    ui::Label* LBLMPESQUISA_OCC = nullptr;
    ui::TextBox* TXTOCC = nullptr;
    ui::TextBox* TXTItemOCC = nullptr;
    ui::Label* LBLmItemOCC = nullptr;
    ui::TextBox* TXTORDEMCOMPRA = nullptr;   // fiscal management console

    void CMBTIPO_OCC_Click();
    void LBLMTIPO_OCC_Click();
    void OPTOCC_Click();
    void OPTNR_OCC_Click();
    void TXTOCC_KeyPress(int& key);
    void TXTOCC_LostFocus();
    void LBLMPESQUISA_OCC_Click();
    void TXTItemOCC_KeyPress(int& key);
    void TXTItemOCC_LostFocus();
    void LBLmItemOCC_Click();
    void TXTORDEMCOMPRA_KeyPress(int& key);
    void TXTORDEMCOMPRA_LostFocus();

private:
    void orderKeys(int& key);
    ui::CheckBox* grouping() const;
    SearchHost& m_host;
};
