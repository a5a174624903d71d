#pragma once
#include "fiscal/NfeGoodsGrids.h"
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

#include <optional>

// The consumer-invoice (NFC-e, model 65) viewers: one fiscal record of the book on nine pages,
// read by one statement, with its parties, items and the units of the expedition behind it.
// The own and the received viewer are rows of the variant table below; they read only.
class NfceViewer : public viewer::RecordScreen {
    Q_OBJECT
public:
    struct Profile {
        viewer::Member screen;
        bool own = true;                 // own emission: the own NF-e row, its key and stages, the receivable
        QString keyLabel;                // the label holding the record's key
        QString preNoteName;             // where the pre-invoice kind's name shows
        bool showsOrderPage = true;      // page 6 "Pedido"
        bool hidesTransport = true;      // the RMX frame only for an outgoing document; no carrier frames
        int statusTop = 1200;            // the status frame's top, twips
        const items::Member* items = nullptr;
    };
    static const Profile& own();         // FISCAL_SUBFRMNFCe_PROPRIO_DETALHE, 682
    static const Profile& received();    // FISCAL_SUBFRMNFCe_TERCERO_DETALHE, 683

    // Who the record's party is: the issuer, the recipient, or neither (the own company then
    // takes the other row), by the issuer identification and the direction, compared as text.
    enum class PartyRole { Issuer, Recipient, None };
    static PartyRole roleOf(const QString& idfEm, const QString& tpNf);

    explicit NfceViewer(const Profile& p);

    const Profile& profile() const { return m_profile; }
    // The record statement and its bindings, one per viewer.
    const viewer::Record& record() const;

    ui::TabStrip *TABGERAL, *TABDADOS, *TABPRENOTA, *TABPRODUTO, *TABFIN;
    ui::FlexGrid *GRIDPEDIDO, *GRIDRELDADOS, *GRIDRELNOTA, *GRIDESPECIEVOL, *GRIDFATURA, *GRIDINFOPag;

    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_BOTOES() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void CARREGAR_GRIDPEDIDO();
    // GRIDRELDADOS by the expedition's kind: service units for "1" and "2", sale goods for "5",
    // and for any other kind an empty grid.
    void CARREGAR_GRIDRELDADOS();
    void GRIDPEDIDO_Click();
    void BTDETALHAR_Click();
    void BTANULARSEL_Click();

private:
    Profile m_profile;
};
