/*
 * Builds the purchase-order search controls and turns what is typed in them into labels of the
 * host screen. The host's profile picks one of two forms at construction: a single number box, or
 * a frame with type, code and item. Apart from the key filter of the single box, the handlers run
 * inside m_host.run under their own name, and those that search call ATUALIZAR_PESQUISA. Key
 * handlers only filter or start the search; the order itself is looked up when its box loses the
 * focus, and LBLNR_OCC changes only then or when the search label is clicked.
 */
#include "panels/OccFilter.h"
#include "forms/Handlers.h"
#include "rules/billing/PurchaseOrderLines.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "platform/Ui.h"

// The host is kept by reference and must outlive this object, which belongs to container through
// Qt's parent link.
OccFilter::OccFilter(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    host.label(QStringLiteral("LBLNR_OCC"));
    // The single-box form returns early, so FRAOCC and the controls in it stay nullptr; in the
    // framed form TXTORDEMCOMPRA does. Code that reaches these public members has to know which
    // form it is on.
    if (host.profile().occ.orderNumberOnly) {
        TXTORDEMCOMPRA = new ui::TextBox(QStringLiteral("TXTORDEMCOMPRA"), container);
        ui::placeTwips(TXTORDEMCOMPRA, 120, 1700, 1800, 315);
        TESRON_ON(KeyPress, TXTORDEMCOMPRA);
        TESRON_ON(LostFocus, TXTORDEMCOMPRA);
        return;
    }
    host.label(QStringLiteral("LBLDT_VAL"));
    FRAOCC = new ui::Frame(QStringLiteral("FRAOCC"), container, QStringLiteral("Ordem de Compra"));
    ui::placeTwips(FRAOCC, 120, 1700, 7000, 1300);
    LBLMTIPO_OCC = new ui::Label(QStringLiteral("LBLMTIPO_OCC"), FRAOCC, QStringLiteral("TIPO DE OCC .:"));
    CMBTIPO_OCC = new ui::ComboBox(QStringLiteral("CMBTIPO_OCC"), FRAOCC);
    OPTOCC = new ui::OptionButton(QStringLiteral("OPTOCC"), FRAOCC, QStringLiteral("OCC"));
    OPTNR_OCC = new ui::OptionButton(QStringLiteral("OPTNR_OCC"), FRAOCC, QStringLiteral("NR OCC"));
    LBLMPESQUISA_OCC = new ui::Label(QStringLiteral("LBLMPESQUISA_OCC"), FRAOCC, QStringLiteral("OCC:"));
    TXTOCC = new ui::TextBox(QStringLiteral("TXTOCC"), FRAOCC);
    LBLmItemOCC = new ui::Label(QStringLiteral("LBLmItemOCC"), FRAOCC, QStringLiteral("Item:"));
    TXTItemOCC = new ui::TextBox(QStringLiteral("TXTItemOCC"), FRAOCC);
    ui::placeTwips(LBLMTIPO_OCC, 120, 240, 1500, 255);
    ui::placeTwips(CMBTIPO_OCC, 120, 500, 1800, 315);
    ui::placeTwips(OPTOCC, 2040, 240, 900, 255);
    ui::placeTwips(OPTNR_OCC, 3000, 240, 1100, 255);
    ui::placeTwips(LBLMPESQUISA_OCC, 2040, 560, 1000, 255);
    ui::placeTwips(TXTOCC, 3060, 560, 1800, 315);
    ui::placeTwips(LBLmItemOCC, 5000, 560, 600, 255);
    ui::placeTwips(TXTItemOCC, 5640, 560, 900, 315);
    TESRON_ON(Click, CMBTIPO_OCC, LBLMTIPO_OCC, OPTOCC, OPTNR_OCC, LBLMPESQUISA_OCC, LBLmItemOCC);
    TESRON_ON(KeyPress, TXTOCC, TXTItemOCC);
    TESRON_ON(LostFocus, TXTOCC, TXTItemOCC);
}

// The grouping check box is not built here but found by object name in the host's form. findChild
// gives nullptr when the form has none, so callers test the result.
ui::CheckBox* OccFilter::grouping() const { return m_host.form()->findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_OCC")); }

void OccFilter::CMBTIPO_OCC_Click() {
    m_host.run(QStringLiteral("CMBTIPO_OCC_Click"), [this] {
        if (CMBTIPO_OCC->Text().isEmpty()) return;
        // The search runs first and TXTOCC is emptied afterwards, so during the search the box
        // still holds its earlier text. The two option handlers keep the same order.
        m_host.ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        TXTOCC->setFocus();
    });
}

void OccFilter::LBLMTIPO_OCC_Click() {
    m_host.run(QStringLiteral("LBLMTIPO_OCC_Click"), [this] {
        CMBTIPO_OCC->setText_(QString());
        CMBTIPO_OCC->setFocus();
    });
}

void OccFilter::OPTOCC_Click() {
    m_host.run(QStringLiteral("OPTOCC_Click"), [this] {
        OPTOCC->setValue(true);
        LBLMPESQUISA_OCC->setCaption(QStringLiteral("OCC .:"));
        m_host.ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        TXTOCC->setFocus();
    });
}

void OccFilter::OPTNR_OCC_Click() {
    m_host.run(QStringLiteral("OPTNR_OCC_Click"), [this] {
        OPTNR_OCC->setValue(true);
        LBLMPESQUISA_OCC->setCaption(QStringLiteral("NR OCC .:"));
        m_host.ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        TXTOCC->setFocus();
    });
}

// Setting key to 0 drops the character. Enter starts the search, digits and Backspace pass, and
// comma and full stop are dropped. Other keys depend on the option: the letter A passes while
// OPTNR_OCC is off and becomes 0 while it is on.
void OccFilter::orderKeys(int& key) {
    if (key == keys::Enter) m_host.ATUALIZAR_PESQUISA();
    else if (key == keys::Backspace || keys::isDigit(key)) return;
    else if (key == keys::Comma || key == keys::FullStop || OPTNR_OCC->Value()) key = 0;
}

void OccFilter::TXTOCC_KeyPress(int& key) {
    m_host.run(QStringLiteral("TXTOCC_KeyPress"), [&] { orderKeys(key); });
}

void OccFilter::TXTItemOCC_KeyPress(int& key) {
    m_host.run(QStringLiteral("TXTItemOCC_KeyPress"), [&] { orderKeys(key); });
}

void OccFilter::TXTOCC_LostFocus() {
    m_host.run(QStringLiteral("TXTOCC_LostFocus"), [this] {
        // This is also the way out after a failed lookup: the code below empties the box and takes
        // the focus back, and leaving the empty box then ends here.
        if (TXTOCC->Text().isEmpty()) return;
        const qint64 nr = OBTER_NR_OCC(TXTOCC->Text());
        m_host.setCaption(QStringLiteral("LBLNR_OCC"), QString::number(nr));
        if (nr != 0) {
            m_host.setCaption(QStringLiteral("LBLDT_VAL"), OBTER_PRAZO_OCC(nr));
            // A found order hides and unticks the grouping box; LBLMPESQUISA_OCC_Click shows it
            // again.
            if (auto* chk = grouping()) {
                chk->setVisible(false);
                chk->setValueQuiet(0);
            }
            return;
        }
        // No validity of an earlier order stays behind for the listings.
        m_host.setCaption(QStringLiteral("LBLDT_VAL"), QString());
        TXTOCC->clear();
        TXTOCC->setFocus();
    });
}

void OccFilter::LBLMPESQUISA_OCC_Click() {
    m_host.run(QStringLiteral("LBLMPESQUISA_OCC_Click"), [this] {
        TXTOCC->clear();
        m_host.setCaption(QStringLiteral("LBLNR_OCC"), QString());
        if (auto* chk = grouping()) {
            chk->setVisible(true);
            chk->setValueQuiet(0);
        }
    });
}

void OccFilter::TXTItemOCC_LostFocus() {
    m_host.run(QStringLiteral("TXTItemOCC_LostFocus"), [this] { m_host.ATUALIZAR_PESQUISA(); });
}

void OccFilter::LBLmItemOCC_Click() {
    m_host.run(QStringLiteral("LBLmItemOCC_Click"), [this] { TXTItemOCC->clear(); });
}

void OccFilter::TXTORDEMCOMPRA_KeyPress(int& key) {
    // Unlike in orderKeys, Enter merely passes here and starts no search.
    if (!keys::isDigit(key) && key != keys::Backspace && key != keys::Enter) key = 0;
}

void OccFilter::TXTORDEMCOMPRA_LostFocus() {
    m_host.run(QStringLiteral("TXTORDEMCOMPRA_LostFocus"), [this] {
        if (TXTORDEMCOMPRA->Text().isEmpty()) return;
        const qint64 nr = OBTER_CODIGO(TXTORDEMCOMPRA, QStringLiteral("FIN_OCC"), QStringLiteral("OCC"), QStringLiteral("NR_OCC"));
        m_host.setCaption(QStringLiteral("LBLNR_OCC"), QString::number(nr));
        // Zero means the order was not found. The label then reads 0 and the box is emptied, but
        // the focus is not pulled back as it is in TXTOCC_LostFocus.
        if (nr != 0) return;
        ui::MsgBox(QStringLiteral("ORDEM DE COMPRA NÃO LOCALIZADA NO SISTEMA"));
        TXTORDEMCOMPRA->clear();
    });
}
