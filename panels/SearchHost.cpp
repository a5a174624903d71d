/*
 * Connects the search panels to the screen that carries them, through button and label names
 * looked up on the form. When a panel changes the search, rearm brings the search button back and
 * hides the last result's buttons, by way of the profile's hook or directly.
 */
#include "panels/SearchHost.h"

#include <QPushButton>

SearchHost::SearchHost(FormFrame* form, Host host) : SearchHost(form, hostProfile(host)) {}

SearchHost::SearchHost(FormFrame* form, HostProfile profile) : m_form(form), m_profile(std::move(profile)) {
    m_search = form->findChild<ui::CommandButton*>(QStringLiteral("BTPESQUISAR"));
    if (!m_search) m_search = new ui::CommandButton(QStringLiteral("BTPESQUISAR"), form, QStringLiteral("&Pesquisar"));
}

ui::Label* SearchHost::label(const QString& name) const {
    if (auto* l = m_form->findChild<ui::Label*>(name)) return l;
    return new ui::Label(name, m_form, QString(), false);
}

void SearchHost::showSearch() const {
    m_search->setVisible(true);
    hide(m_profile.resultActions);
}

// Names the form does not have are skipped.
void SearchHost::hide(const QStringList& buttons) const {
    for (const QString& b : buttons)
        if (auto* w = m_form->findChild<QPushButton*>(b)) w->setVisible(false);
}

void SearchHost::ATUALIZAR_PESQUISA() {
    if (!m_profile.hasHook) return;
    run(QStringLiteral("ATUALIZAR_PESQUISA"), [this] {
        if (m_profile.hookShowsSearch) showSearch();
        hide(m_profile.hookHides);
        // Still needed when the hook does not show the search, since showSearch then never hid
        // these buttons.
        hide(m_profile.resultActions);
        // A negative tab means none, and an unset callback would throw if called.
        if (m_profile.hookTabOff >= 0 && switchTabOff) switchTabOff(m_profile.hookTabOff);
        if (extraRearm) extraRearm();
    });
}

void SearchHost::rearm() {
    if (m_profile.hasHook && m_profile.hookShowsSearch) ATUALIZAR_PESQUISA();
    else showSearch();
}

void SearchHost::run(const QString& procedure, const std::function<void()>& fn) const { hostProc(*m_form, procedure, fn); }

// For example, "##/##/####" becomes "__/__/____".
QString emptyMaskText(const QString& mask) {
    QString t = mask;
    t.replace(QLatin1Char('#'), QLatin1Char('_'));
    return t;
}
