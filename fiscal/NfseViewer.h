#pragma once
#include "common/Frame.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/TabPlan.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

#include <QStringList>
#include <optional>
#include <utility>

// The frame of the service-invoice (NFS-e) viewers: one document a viewer, read from the
// search screen's key label. Loading runs the whole sequence at once (key, record, tabs and
// grids); "&Cancelar" reads the same document again; nothing is written. What the members
// differ in is their row of the identity table; their record and tab plan are data.
class NfseViewer : public FormFrame, public viewer::TakesHandOver {
    Q_OBJECT
public:
    struct Member {
        QString name;                  // the registered form
        QString title;                 // FORMULARIO_ATUAL, LBLFORMULARIO
        int formCode = 0;
        QString prc;                   // LBLPRC; empty: none
        QString keyLabel;              // where the key is kept
        QString searchLabel;           // the search screen's label it is copied from
        QStringList emptied;           // LIMPAR_CAMPOS
        QStringList mainTabs;          // TABGERAL's captions
        int notaTab = 0;               // the page holding TABNOTASERV
        int partyTab = 0;              // the page holding FRADESTINATARIO
        QString partyCaption;          // its second tab caption of the party rows
        bool help = false;             // "AJUDA" shown (it does nothing)
        bool gridReloads = false;      // a click on GRIDDADOS reads the document again
        struct Trap {
            const char* procedure;
            const char* code;
            const char* name = nullptr;   // the stored name; empty: the procedure's
        };
        QList<Trap> codes;
    };
    static const Member& issued();
    static const Member& received();

    explicit NfseViewer(const Member& m);

    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLSTATUS_VANTORIS;
    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABNOTASERV;
    ui::FlexGrid* GRIDDADOS;

    QString cap(const QString& name) const { return memberText(name); }
    void setCap(const QString& name, const QString& text) { setMemberText(name, text); }
    QWidget* widget(const QString& name) const { return qobject_cast<QWidget*>(member(name)); }
    ui::FlexGrid* grid(const QString& name) const { return findChild<ui::FlexGrid*>(name); }
    const Member& profile() const { return m_member; }

    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void BTCANCELAR_Click() override;
    void BtSair_Click() override;
    void BTAJUDA_Click() override;
    void GRIDDADOS_Click();
    void takeHandOver(const viewer::HandOver& h) override;

protected:
    // The key as the statements bind it: none when empty, not a number or out of range.
    std::optional<qint64> key() const;
    // The record read by the key: every control it owns emptied first; false when not found
    // (or no key). An empty key reads nothing.
    bool loadRecord(const viewer::Record& r);
    // The tab plan and what stays hidden whatever the record, set by the member.
    void setPlan(viewer::TabPlan plan, QList<QWidget*> alwaysHidden) {
        m_plan = std::move(plan);
        m_alwaysHidden = std::move(alwaysHidden);
    }
    // The tabs the member selects after each load.
    virtual void selectTabs() = 0;
    ui::TabStrip* strip(const QString& name) const { return findChild<ui::TabStrip*>(name); }
    // The payment frames (operation, due date, instalments) and the amounts row both viewers show.
    static QList<Control> paymentControls(const QString& operation, const QString& dueDate, const QString& instalments);
    static QList<Control> amountControls(const QString& frame, const QString& number, const QString& numberCaption);
    // A grid as designed: two rows, two columns, one fixed of each.
    static ui::FlexGrid* addGrid(const char* name, QWidget* parent, int left, int top, int width, int height);

private:
    void buildNota();
    void buildParty();
    Member m_member;
    QString m_searchKey;
    viewer::TabPlan m_plan;
    QList<QWidget*> m_alwaysHidden;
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
