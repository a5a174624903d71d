#include "panels/SearchHost.h"

#include <QPushButton>

namespace {

const HostProfile kProfiles[] = {
    {Host::VeldoOs, QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), QStringLiteral("VELDO-OS"), false, false, {}, -1, {}},
    {Host::RelatorioVeldo, QStringLiteral("MORVAN_FRMCSTRELESTATISTICA"), QStringLiteral("RELATORIO VELDO"), true, false, {}, -1, {}},
    {Host::GerenciaFiscal, QStringLiteral("VIZOR_FRMGERENCIAFISCAL"), QStringLiteral("GERENCIA FISCAL"), true, true,
     {QStringLiteral("BTEXCEL")}, 2, QStringLiteral("D147152")},
    {Host::RelatorioVizor, QStringLiteral("VIZOR_FRMRELATORIOS"), QStringLiteral("RELATORIO VIZOR"), true, true,
     {QStringLiteral("BTIMPRIMIR"), QStringLiteral("BTEXCEL")}, 7, QStringLiteral("D-0147-00503")},
    {Host::AnaliseFalha, QStringLiteral("MORVAN_FRMANALISEFALHA"), QStringLiteral("ANALISE FALHA"), true, false, {}, -1, {}},
    {Host::RmrRecbto, QStringLiteral("VIZOR_FRMPSS_RMR"), QStringLiteral("RMR RECBTO"), true, true, {}, -1, QStringLiteral("D-0147-00093")},
    {Host::VizorRme, QStringLiteral("VIZOR_FRMPSS_RME"), QStringLiteral("VIZOR-RME"), true, true, {}, -1, QStringLiteral("Q696017")},
};

} // namespace

const HostProfile& hostProfile(Host h) {
    for (const HostProfile& p : kProfiles)
        if (p.host == h) return p;
    return kProfiles[0];
}

const HostProfile* hostProfileByTitle(const QString& title) {
    for (const HostProfile& p : kProfiles)
        if (p.title == title) return &p;
    return nullptr;
}

SearchHost::SearchHost(FormFrame* form, Host host) : m_form(form), m_profile(&hostProfile(host)) {
    m_search = form->findChild<ui::CommandButton*>(QStringLiteral("BTPESQUISAR"));
    if (!m_search) m_search = new ui::CommandButton(QStringLiteral("BTPESQUISAR"), form, QStringLiteral("&Pesquisar"));
}

ui::Label* SearchHost::label(const QString& name) const {
    if (auto* l = m_form->findChild<ui::Label*>(name)) return l;
    return new ui::Label(name, m_form, QString(), false);
}

void SearchHost::showSearch() const { m_search->setVisible(true); }

void SearchHost::ATUALIZAR_PESQUISA() {
    if (!m_profile->hasHook) return;
    run(m_profile->hookCode, QStringLiteral("ATUALIZAR_PESQUISA"), [this] {
        if (m_profile->hookShowsSearch) showSearch();
        for (const QString& b : m_profile->hookHides)
            if (auto* w = m_form->findChild<QPushButton*>(b)) w->setVisible(false);
        if (m_profile->hookTabOff >= 0 && switchTabOff) switchTabOff(m_profile->hookTabOff);
        if (extraRearm) extraRearm();
    });
}

void SearchHost::run(const QString& code, const QString& name, const std::function<void()>& fn) const {
    m_form->trap(code, name, fn);
}

QString emptyMaskText(const QString& mask) {
    QString t = mask;
    t.replace(QLatin1Char('#'), QLatin1Char('_'));
    return t;
}
