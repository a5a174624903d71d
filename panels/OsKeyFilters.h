#pragma once
#include "panels/SearchHost.h"

#include <QObject>

// The service-order key filters: order number, internal control label, part
// serial and customer serial; on the fiscal-pendency console each key is looked
// up among the open orders into its result label (LBLOS, LBLCTRLI, LBLSERIE, LBLSERIAL).
class OsKeyFilters : public QObject {
    Q_OBJECT
public:
    OsKeyFilters(SearchHost& host, QWidget* container);

    ui::Frame* FRAPESQUISA_FILTRO_OS;
    ui::TextBox* TXTNR_OS;
    ui::TextBox* TXTCTRL_INTERNO;
    ui::TextBox* TXTSERIE_PECA;
    ui::TextBox* TXTSERIAL_CLIENTE = nullptr;   // fiscal-pendency console only
    ui::Label* LBLMOS = nullptr;
    ui::Label* LBLMCTRLI = nullptr;
    ui::Label* LBLMSERIE = nullptr;
    ui::Label* LBLMSERIALCLI = nullptr;

    struct Key {
        QString kind;            // "OS", "CTRLI", "SERIE", "SERIAL"
        ui::TextBox* box;
        ui::Label* marker;
        QString result;          // result label name
    };
    const QList<Key>& keys() const { return m_keys; }

    void keyPress(const Key& k, int& key);
    void lostFocus(const Key& k);
    void markerClick(const Key& k);
    const Key* key(const QString& kind) const;

private:
    SearchHost& m_host;
    QList<Key> m_keys;
};
