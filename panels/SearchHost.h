#pragma once
#include "forms/Frame.h"
#include "panels/HostProfile.h"
#include "platform/Controls.h"

#include <QString>
#include <QStringList>
#include <functional>

// The host side of the panels' contract: the form, its profile, its search button,
// its result labels by name and its search re-arm hook. A host screen keeps one,
// made after its own BTPESQUISAR (one is made when the screen has none), then
// places the panels it carries on its search tab pages:
//     SearchHost host{this, Host::RmrRecbto};          // one of the seven known hosts
//     SearchHost host{this, myProfile};                // any other: its own HostProfile
//     PartySelector party{host, page};  ProductPanel product{host, page}; ...
// and reads the result labels by name (host.caption("LBLCRS")) when it searches.
class SearchHost {
public:
    SearchHost(FormFrame* form, Host host);
    SearchHost(FormFrame* form, HostProfile profile);

    FormFrame* form() const { return m_form; }
    const HostProfile& profile() const { return m_profile; }
    Host host() const { return m_profile.host; }
    bool is(Host h) const { return m_profile.host == h; }

    ui::CommandButton* BTPESQUISAR() const { return m_search; }
    // A result label of the host, created hidden on the form the first time a
    // panel names it; one label per name, shared by every panel of the host.
    ui::Label* label(const QString& name) const;
    QString caption(const QString& name) const { return label(name)->Caption(); }
    void setCaption(const QString& name, const QString& text) const { label(name)->setCaption(text); }

    // The search re-arm hook ATUALIZAR_PESQUISA, per host; the host may add work
    // of its own after it (setExtraRearm).
    void ATUALIZAR_PESQUISA();
    // Shows the search button, withdrawing the last result's actions: the re-arm a panel does
    // by itself.
    void showSearch() const;
    // A choice that changes what the search would find withdraws the last result whole: through
    // the hook where the hook shows the search (its result's buttons, tab and help line go with
    // it), else by showing the search button.
    void rearm();
    // The host switches a tab of TABGERAL off with this (its tab strip is its own).
    std::function<void(int tab)> switchTabOff;
    std::function<void()> extraRearm;

    // Runs a panel handler inside the host's error trap, under the host's catalogue row for it.
    void run(const QString& procedure, const std::function<void()>& fn) const;

private:
    void hide(const QStringList& buttons) const;
    FormFrame* m_form;
    HostProfile m_profile;
    ui::CommandButton* m_search;
};

// A screen that carries the search panels: its host, and the host's labels by name (one per
// name, shared with the panels). The screen derives from it beside its frame:
//     class MY_SCREEN : public FormFrame, public SearchHosted { ... };
//     MY_SCREEN::MY_SCREEN() : FormFrame(options()), SearchHosted(this, Host::VeldoOs) { ... }
class SearchHosted {
public:
    SearchHosted(FormFrame* form, Host h) : host(form, h) {}

    SearchHost host;
    ui::Label* L(const QString& name) const { return host.label(name); }
    QString cap(const QString& name) const { return host.caption(name); }
    void setCap(const QString& name, const QString& text) const { host.setCaption(name, text); }
};

// Empty text of a mask: every digit position shows the prompt character.
QString emptyMaskText(const QString& mask);

// Shared key rules of the panels' fields.
namespace keys {
constexpr int Enter = 13, Backspace = 8, Comma = 44, FullStop = 46;
inline bool isDigit(int k) { return k >= '0' && k <= '9'; }
}
