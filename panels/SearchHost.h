#pragma once
#include "common/Frame.h"
#include "platform/Controls.h"

#include <QString>
#include <QStringList>
#include <functional>

// The seven screens that carry the search and filter panels on their search tabs.
enum class Host { VeldoOs, RelatorioVeldo, GerenciaFiscal, RelatorioVizor, AnaliseFalha, RmrRecbto, VizorRme };

// What differs between hosts in the search re-arm and identity; each panel keeps
// its own table of the per-host differences of its family.
struct HostProfile {
    Host host;
    QString formName;      // the host form's class name
    QString title;         // LBLFORMULARIO, passed to the picker and the chooser
    bool hasHook = true;   // ATUALIZAR_PESQUISA exists (it may do nothing)
    bool hookShowsSearch = false;
    QStringList hookHides;     // buttons the hook hides
    int hookTabOff = -1;       // tab of TABGERAL the hook switches off
    QString hookCode;          // error code of the hook
};

const HostProfile& hostProfile(Host h);
// The host whose title this is, or nullptr.
const HostProfile* hostProfileByTitle(const QString& title);

// The host side of the panels' contract: the form, its profile, its search button,
// its result labels by name and its search re-arm hook.
class SearchHost {
public:
    SearchHost(FormFrame* form, Host host);

    FormFrame* form() const { return m_form; }
    const HostProfile& profile() const { return *m_profile; }
    Host host() const { return m_profile->host; }
    bool is(Host h) const { return m_profile->host == h; }

    ui::CommandButton* BTPESQUISAR() const { return m_search; }
    // A result label of the host, created hidden on the form the first time a
    // panel names it; one label per name, shared by every panel of the host.
    ui::Label* label(const QString& name) const;
    QString caption(const QString& name) const { return label(name)->Caption(); }
    void setCaption(const QString& name, const QString& text) const { label(name)->setCaption(text); }

    // The search re-arm hook ATUALIZAR_PESQUISA, per host; the host may add work
    // of its own after it (setExtraRearm).
    void ATUALIZAR_PESQUISA();
    // Shows the search button: the re-arm a panel does by itself.
    void showSearch() const;
    // The host switches a tab of TABGERAL off with this (its tab strip is its own).
    std::function<void(int tab)> switchTabOff;
    std::function<void()> extraRearm;

    // Runs a panel handler inside the host's error trap.
    void run(const QString& code, const QString& name, const std::function<void()>& fn) const;

private:
    FormFrame* m_form;
    const HostProfile* m_profile;
    ui::CommandButton* m_search;
};

// Empty text of a mask: every digit position shows the prompt character.
QString emptyMaskText(const QString& mask);

// Shared key rules of the panels' fields.
namespace keys {
constexpr int Enter = 13, Backspace = 8, Comma = 44, FullStop = 46;
inline bool isDigit(int k) { return k >= '0' && k <= '9'; }
}
