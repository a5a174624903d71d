#pragma once
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

#include <QStringList>
#include <optional>
#include <utility>

// What the service-invoice (NFS-e) viewers add to the viewer kit's record screen: one
// document a viewer, read from the key label the search screen hands over; the whole sequence
// (key, record, tabs and grids) runs at once; "&Cancelar" reads the same document again;
// nothing is written. Each viewer is a row of the identity table; records and tab plans are data.
class NfseViewer : public viewer::RecordScreen {
    Q_OBJECT
public:
    struct Profile {
        viewer::Member screen;         // form, titles, codes, the key and its opener's label
        QString keyLabel;              // where the key is kept
        QStringList mainTabs;          // TABGERAL's captions
        int notaTab = 0;               // the page holding TABNOTASERV
        int partyTab = 0;              // the page holding FRADESTINATARIO
        bool gridReloads = false;      // a click on GRIDDADOS reads the document again
    };
    static const Profile& issued();
    static const Profile& received();

    explicit NfseViewer(const Profile& p);

    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLSTATUS_VANTORIS;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABNOTASERV;
    ui::FlexGrid* GRIDDADOS;

    ui::FlexGrid* grid(const QString& name) const { return findChild<ui::FlexGrid*>(name); }
    const Profile& profile() const { return m_profile; }

    void GRIDDADOS_Click();

protected:
    // The key as the statements bind it: none when empty, not a number or out of range.
    std::optional<qint64> key() const;
    // The record read by the key: every control it owns emptied first; false when not found
    // (or no key). An empty key reads nothing.
    bool loadRecord(const viewer::Record& r);
    ui::TabStrip* strip(const QString& name) const { return findChild<ui::TabStrip*>(name); }
    // The payment frames (operation, due date, instalments) and the amounts row both viewers show.
    static QList<Control> paymentControls(const QString& operation, const QString& dueDate, const QString& instalments);
    static QList<Control> amountControls(const QString& frame, const QString& number, const QString& numberCaption);
    // A grid as designed: two rows, two columns, one fixed of each.
    static ui::FlexGrid* addGrid(const char* name, QWidget* parent, int left, int top, int width, int height);

private:
    void buildNota();
    void buildParty();
    Profile m_profile;
};

namespace nfseviewer {

// The value pages both viewers share ("NFSe", "Descrição do Serviço", "VL.Serviço"), the
// party rows and the status: the bindings of their labels, under each viewer's column names.
struct ServiceValue {
    const char* control;
    const char* column;
};
// "###,##0.00", "0,00" when null.
QList<viewer::Binding> serviceValues(const QList<ServiceValue>& values);
// An amount as "###,###,##0.00" with its null text.
viewer::Binding amount(const char* control, const char* column, const char* nullText = "");
viewer::Binding plain(const char* control, const char* column, viewer::Format f = viewer::Format::Plain, const char* nullText = "");
// The NFS-e page: number, date, series, RPS, RPS type and service nature (codes and texts),
// the construction-site boxes emptied, the description.
QList<viewer::Binding> notaPage();
// The amounts, currency and payment of the receivable or expense: its discount and net value
// columns, and the instalment count's text when null.
QList<viewer::Binding> paymentBlock(const char* discount, const char* net, const char* instalmentsNull);
// The receivable's or expense's (alias C) payment columns and joins: means, form, type,
// currency and term.
QString paymentColumns();
QString paymentJoins();
// The RPS (alias A1, of `rpsTable` joined on `rpsKey`) with its type, the service nature, the
// user who entered the invoice and its status.
QString notaJoins(const QString& rpsTable, const QString& rpsKey);
// The controls the viewers never fill but empty with every record (construction-site boxes).
QStringList constructionSite();

} // namespace nfseviewer
