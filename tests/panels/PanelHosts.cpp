/*
 * Builds a host screen in one constructor, where the Host value decides which panels are placed on
 * the page and the two hooks record what the panels ask for.
 */
#include "tests/panels/PanelHosts.h"

namespace panels_test {

PanelHostBase::PanelHostBase(const QString& title, Host h) : FormFrame(Options{title, 9001, false}), host(this, h) {
    page = new QWidget(this);
    page->setGeometry(0, 40, 780, 460);
    BTIMPRIMIR = new ui::CommandButton(QStringLiteral("BTIMPRIMIR"), this, QStringLiteral("Imprimir"));
    BTEXCEL = new ui::CommandButton(QStringLiteral("BTEXCEL"), this, QStringLiteral("&Exportar"));
    // No pointer is kept to these boxes: the form owns them, and they can be reached by object
    // name.
    for (const char* c : {"CHKAGRP_PRODUTO", "CHKAGRP_OCC", "CHKAGRP_STATUS", "CHKAGRP_SETOR", "CHKAGRP_CCSP", "CHKAGRP_SITITEM"})
        new ui::CheckBox(QString::fromLatin1(c), this, QString::fromLatin1(c));
    host.switchTabOff = [this](int t) { tabsOff << t; };
    host.extraRearm = [this] { ++rearms; };
    party = new PartySelector(host, page);
    product = new ProductPanel(host, page);
    const bool vizor = h == Host::RelatorioVizor;
    // Party and product are on each host, the rest by kind. GerenciaFiscal adds period, fiscal,
    // osKeys and occ; VizorRme adds period alone. A panel not placed stays null.
    if (h != Host::VeldoOs) period = new PeriodPanel(host, page);
    if (vizor || h == Host::GerenciaFiscal || h == Host::RelatorioVeldo) fiscal = new FiscalDocFilter(host, page);
    if (vizor || h == Host::AnaliseFalha || h == Host::RmrRecbto || h == Host::RelatorioVeldo) nfe = new ReceivedNfeFilter(host, page);
    if (vizor || h == Host::GerenciaFiscal) {
        osKeys = new OsKeyFilters(host, page);
        occ = new OccFilter(host, page);
    }
    if (vizor) cascade = new ClassificationCascade(host, page);
    if (vizor || h == Host::AnaliseFalha) codes = new CodeListFilters(host, page);
}

} // namespace panels_test
