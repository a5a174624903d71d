#pragma once
#include "panels/SearchHost.h"
#include "platform/MaskEdBox.h"

#include <QObject>

// The received NF-e filter: number and date of an NF-e issued by another party,
// checked against the fiscal records when the number is left. The host reads
// TXTNR_NFE and MSKDT_NFE when it searches.
class ReceivedNfeFilter : public QObject {
    Q_OBJECT
public:
    ReceivedNfeFilter(SearchHost& host, QWidget* container);

    ui::Frame* FRANOTAENTRADA;
    ui::TextBox* TXTNR_NFE;
    ui::MaskEdBox* MSKDT_NFE;
    ui::Label* LBLMDOCTERCEIRO;

    void TXTNR_NFE_KeyPress(int& key);
    void TXTNR_NFE_LostFocus();
    void LBLMDOCTERCEIRO_Click();
    void MSKDT_NFE_KeyPress(int& key);
    void MSKDT_NFE_LostFocus();

private:
    void keysOf(int& key);
    SearchHost& m_host;
};
