/*
 * Declares one base form that owns the SearchHost, the page and the panel pointers, and the thin
 * subclasses that only hand it a title and a Host value. Tests reach the panels through the public
 * members.
 */
#pragma once
// Small host screens bearing the real hosts' names and titles, each placing the
// panels its real counterpart carries. They are not registered: only the tests
// load them, and the chooser finds them by title among the loaded forms.
#include "forms/Frame.h"
#include "panels/ClassificationCascade.h"
#include "panels/CodeListFilters.h"
#include "panels/OccFilter.h"
#include "panels/OsKeyFilters.h"
#include "panels/PartySelector.h"
#include "panels/ProductPanel.h"
#include "panels/SearchHost.h"
#include "panels/FiscalDocFilter.h"
#include "panels/PeriodPanel.h"
#include "panels/ReceivedNfeFilter.h"

#include <QList>

namespace panels_test {

class PanelHostBase : public FormFrame {
public:
    // The title and the Host value must belong together: the title names the form, the value
    // selects its panels.
    PanelHostBase(const QString& title, Host h);
    void IDENTIFICAR_FORMULARIO() override {}

    SearchHost host;
    QWidget* page;
    PartySelector* party = nullptr;
    ProductPanel* product = nullptr;
    // From here on a panel may be null, as the constructor places it only for some hosts; a test
    // must use a host that has it.
    OsKeyFilters* osKeys = nullptr;
    OccFilter* occ = nullptr;
    ClassificationCascade* cascade = nullptr;
    CodeListFilters* codes = nullptr;
    PeriodPanel* period = nullptr;
    FiscalDocFilter* fiscal = nullptr;
    ReceivedNfeFilter* nfe = nullptr;
    ui::CommandButton* BTIMPRIMIR;
    ui::CommandButton* BTEXCEL;
    // Tab numbers in the order in which the panels switched them off, repeats included.
    QList<int> tabsOff;
    int rearms = 0;
    QString caption(const QString& label) const { return host.caption(label); }
};

// Q_OBJECT gives each subclass its own class name in Qt's meta-object; without it the name would
// be that of a base class. The constructor takes no arguments because ui::Forms::get is called
// with the type alone.
class MORVAN_FRMVELDO_ORDEMSERVICO : public PanelHostBase {
    Q_OBJECT
public:
    MORVAN_FRMVELDO_ORDEMSERVICO() : PanelHostBase(QStringLiteral("VELDO-OS"), Host::VeldoOs) {}
};
class MORVAN_FRMCSTRELESTATISTICA : public PanelHostBase {
    Q_OBJECT
public:
    MORVAN_FRMCSTRELESTATISTICA() : PanelHostBase(QStringLiteral("RELATORIO VELDO"), Host::RelatorioVeldo) {}
};
class VIZOR_FRMGERENCIAFISCAL : public PanelHostBase {
    Q_OBJECT
public:
    VIZOR_FRMGERENCIAFISCAL() : PanelHostBase(QStringLiteral("GERENCIA FISCAL"), Host::GerenciaFiscal) {}
};
class VIZOR_FRMRELATORIOS : public PanelHostBase {
    Q_OBJECT
public:
    VIZOR_FRMRELATORIOS() : PanelHostBase(QStringLiteral("RELATORIO VIZOR"), Host::RelatorioVizor) {}
};
class MORVAN_FRMANALISEFALHA : public PanelHostBase {
    Q_OBJECT
public:
    MORVAN_FRMANALISEFALHA() : PanelHostBase(QStringLiteral("ANALISE FALHA"), Host::AnaliseFalha) {}
};
class VIZOR_FRMPSS_RMR : public PanelHostBase {
    Q_OBJECT
public:
    VIZOR_FRMPSS_RMR() : PanelHostBase(QStringLiteral("RMR RECBTO"), Host::RmrRecbto) {}
};
class VIZOR_FRMPSS_RME : public PanelHostBase {
    Q_OBJECT
public:
    VIZOR_FRMPSS_RME() : PanelHostBase(QStringLiteral("VIZOR-RME"), Host::VizorRme) {}
};

} // namespace panels_test
