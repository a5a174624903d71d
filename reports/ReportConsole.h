#pragma once
#include "forms/Frame.h"
#include "panels/FiscalDocFilter.h"
#include "panels/OccFilter.h"
#include "panels/OsKeyFilters.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/ProductPanel.h"
#include "panels/SearchHost.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "reports/PendencySearch.h"

#include <functional>
#include <initializer_list>

// What tells one report console from another; the rest is the family's. The consoles' rows are
// one table (consoleTraits).
struct ConsoleTraits {
    int formCode;
    const char* title;          // the form's name
    const char* windowTitle;
    Host host;
    bool readsCallerContext;
    bool stopsIdle;
    int resultTab;              // the page of TABGERAL that shows the result
    QList<const char*> hiddenLabels;   // the host's labels the console reads, made first
};
// The row of the console of a form code.
const ConsoleTraits& consoleTraits(int formCode);

// A report console: a step of its procedure, the filters of the shared panels on the pages of a
// tab strip, one search of the return ledger, its result grid, its printed listing and its
// export. The consoles differ in their traits, their pages and what their search reads.
class ReportConsole : public FormFrame {
    Q_OBJECT
public:
    SearchHost host;
    PartySelector* party;
    ProductPanel* product;
    PeriodPanel* period;
    FiscalDocFilter* fiscal;
    OccFilter* occ;
    OsKeyFilters* osKeys;

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::TabStrip* TABGERAL;
    ui::Frame* FRAPESQUISA_FISCAL;
    ui::Frame* FRADADOS;
    ui::Frame* FRARELATORIO;
    ui::ComboBox* CMBGRID;
    ui::ComboBox* CMBRELATORIO;
    ui::ComboBox* CMBORDENAR;
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLITENSELECIONADOS;
    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTEXCEL;

    ui::Label* L(const QString& name) const { return host.label(name); }
    QString cap(const QString& name) const { return host.caption(name); }

    // The help button has no screen of its own on a console.
    void BTAJUDA_Click() override;
    // The dispatch: the check, then the step's search; the button goes unless the search says
    // it stays offered.
    void BTPESQUISAR_Click();

protected:
    explicit ReportConsole(int formCode);

    // Runs the search of the step at hand; true when the search button stays offered.
    virtual bool search() = 0;

    // The legend of the consult kinds, one wrapped label a line, `pitch` twips apart in `frame`.
    QStringList addLegend(QList<Control>& into, const QString& frame, const QString& stem, int pitch, int width);
    void wrapLegend(const QStringList& lines);
    // The tab strip, placed under the option frame; a panel switches its tabs off through it.
    void makeTabs(const QStringList& captions, const QList<Control>& pages);
    // The result page's grid and its count line, in the frame named.
    QList<Control> resultPage(const QString& frame);
    // The help line, then the buttons left to right from `left`, 60 twips apart.
    struct Button {
        Kind kind;
        Name name;
        const char* caption;
        int width;
    };
    static QList<Control> buttonRow(int helpWidth, int left, std::initializer_list<Button> buttons);
    // The controls the family holds, once the lists that make them are set.
    void bindResult(ui::CommandButton* print);

    // A search that found nothing says `text`, hides the result and its actions (and `count`),
    // then lays the grid out again.
    void nothingFound(const QString& text, QWidget* count, const std::function<void()>& layOutAgain);
    // A search that found rows shows them and their actions on the result page.
    void showFound();
    // What both searches read of the period and the party, as the start of their filter.
    pendency::Filter searchEcho() const;

    ui::CommandButton* printButton;

private:
    explicit ReportConsole(const ConsoleTraits& traits);
    int m_resultTab;
};
