#pragma once
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeViewers.h"
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

#include <functional>
#include <initializer_list>

namespace db { class Recordset; }

// The NF-e viewers: one NF-e of the fiscal book on up to ten pages (the document, the pre-note
// and what lies behind it, the parties, the items, the totals, the money, the purchase, the
// transport, the additional data, the exit control), read by one statement. The own outgoing,
// own incoming and received viewers are the rows of one table of differences; each keeps in its
// own file its statement and bindings, its pages' contents, the plan of its pages and the
// values it reads off the record. They read only.
class NfeViewer : public viewer::RecordScreen {
    Q_OBJECT
public:
    // The three viewers: the rows of the family's table of differences (their pages, grids and
    // the way their buttons behave).
    enum class Kind { OwnOutgoing, OwnIncoming, Received };
    // What a viewer's own file gives besides its plan and loaders.
    struct Profile {
        Kind kind;
        viewer::Member screen;
        QList<FormFrame::Control> controls;    // what the pages show
        QString (*statement)();                // the record's row over the viewer's keys
        QList<viewer::Binding> (*bindings)();
    };

    // The button row: the print buttons show with the record by `printing` (the FFD sheet with
    // the record alone), the XML button where it has one.
    static QList<viewer::ScreenButton> buttons(viewer::ScreenButton::Shows printing, bool xml);
    explicit NfeViewer(const Profile& p);

    Kind kind() const { return m_kind; }
    // The record statement and its bindings, one per viewer; the party rows are the viewer's
    // own to fill.
    const viewer::Record& record() const;

    ui::TabStrip *TABGERAL = nullptr, *TABDADOS = nullptr, *TABPRENOTA = nullptr, *TABPRODUTO = nullptr, *TABFIN = nullptr,
                 *TABCOMPRA = nullptr;
    // The pages' grids; those a viewer has not stay null.
    ui::FlexGrid *GRIDPEDIDO = nullptr, *GRIDRELDADOS = nullptr, *GRIDRELNOTA = nullptr, *GRIDRefDF = nullptr, *GRIDCCe = nullptr,
                 *GRIDRMERC = nullptr, *GRIDRELFAT = nullptr, *GRIDRELNOTA_ARQSF = nullptr, *GRIDPAGAMENTO = nullptr,
                 *GRIDINFOPag = nullptr, *GRIDOCF = nullptr, *GRIDRELPCFOR = nullptr, *GRIDMAODEOBRA = nullptr, *GRIDINSUMO = nullptr,
                 *GRIDESPECIEVOL = nullptr;

    void GRIDPEDIDO_Click();
    void BTANULARSEL_Click();
    void BTDETALHAR_Click();
    void BTTRANSPORTE_Click();
    void BTDESTINATARIO_Click();
    void BTEMITENTE_Click();

protected:
    // The plan of the pages over the strips every viewer has; `alwaysHidden` as the kit's.
    void planPages(viewer::TabPlan rows, QList<QWidget*> alwaysHidden);
    void beforePlan() override;
    void afterPlan() override;
    // The emission-kind combo, open to a choice until a record names its kind.
    void unlockEmission();
    // The record's row over the keys, bound in this order (by `sql`, the record's own statement
    // when empty), written into the labels by the record's bindings; the emission kind locked
    // where the row names it, then `took` given the row. False when no row came.
    bool readRecord(const QList<qint64>& keys, const std::function<void(const db::Recordset&)>& took, const QString& sql = {});

private:
    Kind m_kind;
    QString (*m_statement)();
    QList<viewer::Binding> (*m_bindings)();
};

// The statement parts the NF-e viewers' records share, each a run over the book row A.
namespace nfesql {

enum Part {
    Totals,           // the book row's totals, A.vTotPROD to A.vTotTRIB
    Book,             // FROM the book row, its import totals (AI), first bookkeeping line (SF) and month (AE)
    OwnNfe,           // the first own NF-e row by key (B), its access key (B2), the users of its stages (BU, BUL, BUR)
    EntryLink,        // the first active entry link (A1)
    AdditionalData,   // A2
    OrderReference,   // the first order reference by key (A3)
    Transport,        // the first active transport row (T)
    Volume,           // the first active volume of T (T1)
    NfeCodes,         // the texts of presence, purpose, destination, DANFE format and emission kind (T7 to T11)
    Packaging,        // the packaging of T1 (T12)
    Purchase,         // the first active purchase (FD) and goods receipt (FR) of A1's RMR
    OrderWriteOff,    // the first active order write-off of FD (FC)
    Expense,          // the expense of FD (D) and its entry (D1)
    ExpensePayment,   // the currency (DM) and payment chain (OF0 to OF3) of D
    BookCodes,        // the specific operation and its kind (B1, B1A), the model (M), the situation (MS)
    PreNote,          // the pre-note (P) and its kind (P1)
    Nature,           // the nature of operation (V), book kind (V1) and bookkeeping kind (V2)
    Freight,          // T's freight mode (F1), freight account (F2) and carrier (K)
    Receipt,          // A1's RMR (L), its kind (L1), protocol kind (L2), goods-receipt situation (L3) and kind (L4)
    Status,           // Z
};
// The parts in the order given, joined.
QString parts(std::initializer_list<Part> list);

} // namespace nfesql
