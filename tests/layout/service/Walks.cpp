// The service viewers.
#include "tests/layout/ScreenWalks.h"

#include "service/ctrlepf/CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "service/fichaentrada/ZIVEZUVA_FRMCSTA_FICHAENTRADA.h"
#include "service/laudotecnico/ZIVEZUVA_FRMLAUDO_TECNICO.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"

namespace layoutwalk {
namespace {

// Each entry is a closure that takes the form to one view and hands it back. The helpers nest:
// `viewer` fetches the form, `listed` searches the order, and `shown` picks a line and a tab. They
// are captured by value because the closures run after this function has returned, when a
// reference to a local would dangle.
QList<Step> outsourcingViewerWalk() {
    using Viewer = CTRLEPROD_FRMCTRLEPF_DETALHE;
    auto viewer = [] { return ui::Forms::byNameAs<Viewer>(QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE")); };
    // The list of order 210001, and one of its lines shown with a tab in front.
    auto listed = [viewer] {
        // The form may still hold what an earlier step did, so the search is cancelled before the
        // option is picked and the number typed. The closing "\r" is the Enter that submits the
        // number.
        Viewer* f = viewer();
        f->BTCANCELAR_Click();
        f->CMBOPCAO->pick(QStringLiteral("CONTROLE INTERNO"));
        ui::sendKeys(f->TXTNUMERO, QStringLiteral("210001\r"));
        return f;
    };
    // With `strip` null the inner tabs stay as they are and `page` is ignored. Otherwise the outer
    // tab is brought forward first, then the named strip inside it.
    auto shown = [listed](int line, int tab, const char* strip = nullptr, int page = 0) {
        Viewer* f = listed();
        f->GRIDDADOS->clickCell(line, 0);
        f->TABGERAL->setTab(tab);
        // The strip is looked up by object name and used without a null check, so a name in the
        // table below has to match a TabStrip somewhere under the form.
        if (strip) f->findChild<ui::TabStrip*>(QString::fromLatin1(strip))->setTab(page);
        return static_cast<ui::Form*>(f);
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INFORMAR"), [viewer] { return static_cast<ui::Form*>(viewer()); }};
    steps << Step{QStringLiteral("SEL lista"), [listed] { return static_cast<ui::Form*>(listed()); }};
    const struct {
        const char* name;
        int line, tab;
        const char* strip;
        int page;
    } views[] = {{"retornado OS", 1, 0, nullptr, 0},          {"retornado CTRLEPF", 1, 1, nullptr, 0},
                 {"retornado Envio", 1, 2, nullptr, 0},       {"retornado Remessa RMX", 1, 3, "TABREMESSA", 0},
                 {"retornado Remessa nota", 1, 3, "TABREMESSA", 1}, {"retornado Remessa CTRLS", 1, 3, "TABREMESSA", 2},
                 {"retornado Remessa ERM", 1, 3, "TABREMESSA", 3},  {"retornado Retorno", 1, 5, nullptr, 0},
                 {"fornecedor Posicao", 2, 4, "TABFORNECEDOR", 0},  {"fornecedor Orcamento", 2, 4, "TABFORNECEDOR", 1},
                 {"fornecedor Descricao", 2, 4, "TABFORNECEDOR", 2}, {"fornecedor Despesas", 2, 4, "TABFORNECEDOR", 3},
                 {"fornecedor Posicao cliente", 2, 4, "TABFORNECEDOR", 4}, {"fornecedor Prev For", 2, 7, nullptr, 0}};
    // `v` is captured by copy, which keeps the row after the local array is gone. Its `const
    // char*` members point to string literals, which live as long as the program.
    for (const auto& v : views)
        steps << Step{QStringLiteral("SEL ") + QString::fromLatin1(v.name), [shown, v] { return shown(v.line, v.tab, v.strip, v.page); }};
    // `shown` returns the base pointer, so it is cast back to reach GRIDPREVFOR. The cast holds
    // because `listed` produced a Viewer.
    steps << Step{QStringLiteral("SEL previsao selecionada"), [shown] {
                      auto* f = static_cast<Viewer*>(shown(2, 7));
                      f->GRIDPREVFOR->clickCell(1, 1);
                      return static_cast<ui::Form*>(f);
                  }};
    // The same line is clicked again here instead of relying on the step before, since `shown`
    // cancels and searches anew. The click has to come before BTDETALHAR, which acts on the form
    // as the click left it.
    steps << Step{QStringLiteral("SEL previsao detalhe"), [shown] {
                      auto* f = static_cast<Viewer*>(shown(2, 7));
                      f->GRIDPREVFOR->clickCell(1, 1);
                      f->BTDETALHAR->click();
                      return static_cast<ui::Form*>(f);
                  }};
    // The preparation repeats the start of `listed` but stops short of the number. The typing is
    // handed over separately, so the form is ready before the key 999999 goes in.
    steps << refused(QStringLiteral("RECUSADO"), [viewer] {
                         Viewer* f = viewer();
                         f->BTCANCELAR_Click();
                         f->CMBOPCAO->pick(QStringLiteral("CONTROLE INTERNO"));
                         return static_cast<ui::Form*>(f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}
// The constant exists for the side effect of its initializer: `add` runs during static
// initialization and registers the walk. The function itself is passed, not its list, and
// `maybe_unused` silences the warning about a value that is not read.
[[maybe_unused]] const bool outsourcingViewerWalkAdded = add({"CTRLEPROD_FRMCTRLEPF_DETALHE", outsourcingViewerWalk, 3, true});

// The helpers form a chain in which `informar` starts the correction step, `shown` searches an
// order and `correcting` opens it for change. Steps that go through `informar` begin with a
// cancel, so they don't depend on where the previous one stopped. Only INICIAR takes the form as
// it stands.
QList<Step> entrySheetWalk() {
    using Sheet = ZIVEZUVA_FRMCSTA_FICHAENTRADA;
    auto sheet = [] { return ui::Forms::byNameAs<Sheet>(Sheet::registeredName()); };
    auto informar = [sheet] {
        Sheet* f = sheet();
        f->BTCANCELAR_Click();
        f->CMBSEL->pick(QStringLiteral("FE-CORRIGIR A FICHA DE ENTRADA DA OS"));
        return f;
    };
    // An order shown, with the entry-sheet tab in front when `sheetTab` (its inner tabs walked too).
    auto shown = [informar](const char* order, bool sheetTab) {
        Sheet* f = informar();
        // The kind of number is chosen before the number is typed, because Enter submits the box
        // at once. The handler takes the option's name as text and is called directly.
        f->OPTION_Click(QStringLiteral("OPTOS"));
        ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(order) + QStringLiteral("\r"));
        if (sheetTab) f->TABGERAL->setTab(1);
        return f;
    };
    // The sheet tab is left alone here, and the callers that need a certain tab set it after
    // BtAlterar_Click.
    auto correcting = [shown](const char* order) {
        Sheet* f = shown(order, false);
        f->BtAlterar_Click();
        return f;
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [sheet] { return static_cast<ui::Form*>(sheet()); }};
    steps << Step{QStringLiteral("INFORMAR"), [informar] { return static_cast<ui::Form*>(informar()); }};
    // Tab 3 is shown without an order: `informar` has picked the step but typed nothing.
    steps << Step{QStringLiteral("INFORMAR fila"), [informar] {
                      Sheet* f = informar();
                      f->TABGERAL->setTab(3);
                      return static_cast<ui::Form*>(f);
                  }};
    const struct {
        const char* name;
        const char* order;
    } orders[] = {{"IBM", "200001"}, {"sem ficha", "200002"}, {"ITAUTEC DIEBOLD", "200003"}};
    // Each order yields three steps. For 200001 they are "SEL IBM", "SEL ficha IBM" with tab 1 in
    // front, and "ALTERAR IBM", so the three orders give nine. `o` is copied into each closure, as
    // it would otherwise refer to the local array.
    for (const auto& o : orders) {
        steps << Step{QStringLiteral("SEL ") + QString::fromLatin1(o.name), [shown, o] { return static_cast<ui::Form*>(shown(o.order, false)); }};
        steps << Step{QStringLiteral("SEL ficha ") + QString::fromLatin1(o.name), [shown, o] { return static_cast<ui::Form*>(shown(o.order, true)); }};
        steps << Step{QStringLiteral("ALTERAR ") + QString::fromLatin1(o.name), [correcting, o] { return static_cast<ui::Form*>(correcting(o.order)); }};
    }
    // The service type must be AGENDADO before BTAGENDADO is clicked, and both come after the
    // order is open for change.
    steps << Step{QStringLiteral("ALTERAR agendamento"), [correcting] {
                      Sheet* f = correcting("200002");
                      f->TABOS->setTab(5);
                      f->CMBTIPOSERV->pick(QStringLiteral("AGENDADO"));
                      f->BTAGENDADO->click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("ALTERAR defeito da lista"), [correcting] {
                      Sheet* f = correcting("200002");
                      f->TABOS->setTab(0);
                      f->BTDEF->click();
                      return static_cast<ui::Form*>(f);
                  }};
    // The monitor's accessories are not answered.
    steps << refused(QStringLiteral("ENCERRAR recusado"), [correcting] { return static_cast<ui::Form*>(correcting("200002")); },
                     [](ui::Form* f) { static_cast<Sheet*>(f)->BTSALVAR->click(); });
    // Order and number kind are prepared as in `shown`, but the unknown number is left to the
    // refused action.
    steps << refused(QStringLiteral("RECUSADO"), [informar] {
                         Sheet* f = informar();
                         f->OPTION_Click(QStringLiteral("OPTOS"));
                         return static_cast<ui::Form*>(f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}
[[maybe_unused]] const bool entrySheetWalkAdded = add({"ZIVEZUVA_FRMCSTA_FICHAENTRADA", entrySheetWalk, 1, true});

// Every search goes through one helper that takes the kind and the key, so a step differs only in
// those two and in the tabs it brings forward afterwards.
QList<Step> orderViewerWalk() {
    using Viewer = ZIVEZUVA_FRMORDEMSERVICO;
    auto viewer = [] { return ui::Forms::byNameAs<Viewer>(Viewer::registeredName()); };
    // A search kind, a key and Enter, from a fresh search.
    auto search = [viewer](const QString& kind, const QString& key) {
        Viewer* f = viewer();
        f->BTCANCELAR_Click();
        f->CMBOPCAO->pick(kind);
        // The form has two key boxes, and the kind just picked decides which is showing, so this
        // test has to follow the pick. `isVisibleTo` ignores whether the form itself is on screen,
        // which lets the choice work while the window is still hidden.
        ui::TextBox* box = f->TXT52S->isVisibleTo(f) ? f->TXT52S : f->TXTNUMERO;
        // An empty key sends nothing, not even Enter, and leaves the form waiting for input.
        // "INFORMAR serial do cliente" and the refused steps rely on this.
        if (!key.isEmpty()) ui::sendKeys(box, key + QStringLiteral("\r"));
        return f;
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INFORMAR"), [viewer] { return static_cast<ui::Form*>(viewer()); }};
    steps << Step{QStringLiteral("INFORMAR serial"), [search] { return static_cast<ui::Form*>(search(QStringLiteral("NUMERO DE SERIE"), QStringLiteral("LT60-TRIPLO"))); }};
    steps << Step{QStringLiteral("INFORMAR serial do cliente"), [search] { return static_cast<ui::Form*>(search(QStringLiteral("SERIAL DO CLIENTE"), QString())); }};
    steps << Step{QStringLiteral("INFORMAR 52S saida"),
                  [search] { return static_cast<ui::Form*>(search(QStringLiteral("IBM 52S SAIDA"), QStringLiteral("52SPNLT052BRCE2551A007"))); }};
    for (const char* os : {"190001", "190013", "190020"})
        steps << Step{QStringLiteral("SEL ") + QString::fromLatin1(os), [search, os] {
                          Viewer* f = search(QStringLiteral("OS"), QString::fromLatin1(os));
                          // Rows() counts row 0 too, so a count of 1 means there is no line to
                          // click. When lines are listed, the first is opened.
                          if (f->GRIDDADOS->Rows() > 1) f->GRIDDADOS->clickCell(1, 0);
                          return static_cast<ui::Form*>(f);
                      }};
    // The inner tabs of the full order, each in front.
    const struct {
        const char* name;
        int general;
        const char* strip;
        int inner;
    } inner[] = {{"laboratorio pedido", 1, "TABLABORATORIO", 1}, {"restricao IBM", 2, "TABPROTOCOLO", 3},
                 {"saida nota fiscal", 7, "TABSAIDA", 1},      {"saida CTRLS", 7, "TABSAIDA", 2},
                 {"saida ERM", 7, "TABSAIDA", 3},              {"saida OS disponivel", 7, "TABSAIDA", 5},
                 {"detalhes RME", 8, "TABDETALHE", 1}};
    for (const auto& t : inner)
        steps << Step{QStringLiteral("SEL 190001 ") + QString::fromLatin1(t.name), [search, t] {
                          Viewer* f = search(QStringLiteral("OS"), QStringLiteral("190001"));
                          f->GRIDDADOS->clickCell(1, 0);
                          f->TABGERAL->setTab(t.general);
                          f->findChild<ui::TabStrip*>(QString::fromLatin1(t.strip))->setTab(t.inner);
                          return static_cast<ui::Form*>(f);
                      }};
    // Three levels of tabs are set from the outside in: TABGERAL 2, TABPROTOCOLO 3, then TABIBM 0,
    // 1 or 2. `i` is copied, so each closure keeps its own page.
    for (int i = 0; i < 3; ++i)
        steps << Step{QStringLiteral("SEL 190001 IBM ") + QString::number(i), [search, i] {
                          Viewer* f = search(QStringLiteral("OS"), QStringLiteral("190001"));
                          f->GRIDDADOS->clickCell(1, 0);
                          f->TABGERAL->setTab(2);
                          f->TABPROTOCOLO->setTab(3);
                          f->TABIBM->setTab(i);
                          return static_cast<ui::Form*>(f);
                      }};
    // Keys no order has, of each kind of box.
    const std::pair<const char*, const char*> unknown[] = {{"OS", "999999"}, {"IBM 52S SAIDA", "52SPNXX999BRCE2551A999"}};
    // The preparation searches with an empty key, which only picks the kind, and the action then
    // types the unknown key. The action receives just the form, so it works out the visible box
    // again.
    for (const auto& [kind, key] : unknown)
        steps << refused(QStringLiteral("RECUSADO ") + QString::fromLatin1(kind), [search, kind] {
                             return static_cast<ui::Form*>(search(QString::fromLatin1(kind), QString()));
                         }, [key](ui::Form* f) {
                             auto* v = static_cast<ZIVEZUVA_FRMORDEMSERVICO*>(f);
                             ui::sendKeys(v->TXT52S->isVisibleTo(v) ? v->TXT52S : v->TXTNUMERO, QString::fromLatin1(key) + QStringLiteral("\r"));
                         });
    return steps;
}
[[maybe_unused]] const bool orderViewerWalkAdded = add({"ZIVEZUVA_FRMORDEMSERVICO", orderViewerWalk, 3, true});

// A single helper, `on`, serves all the steps that go beyond the opening screen. The step texts in
// `consult` and `print` are captured by value, since they are locals too.
QList<Step> technicalReportWalk() {
    using Report = ZIVEZUVA_FRMLAUDO_TECNICO;
    auto screen = [] { return ui::Forms::byNameAs<Report>(QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO")); };
    // A step chosen afresh, then a key kind, a key and Enter when given, a tab in front.
    auto on = [screen](const QString& step, const char* kind, const QString& key, int tab = -1) {
        Report* f = screen();
        f->BTCANCELAR_Click();
        f->CMBSEL->pick(step);
        // The comparison goes through QLatin1String because `==` on two `const char*` would
        // compare addresses. A kind that is neither "OS" nor "SERIE", such as "CTRLI", clicks no
        // option and keeps the one the form has after the step is picked.
        if (QLatin1String(kind) == QLatin1String("OS")) f->OPTOS->click();
        else if (QLatin1String(kind) == QLatin1String("SERIE")) f->OPTSERIE->click();
        if (!key.isEmpty()) ui::sendKeys(f->TXTNUMERO, key + QStringLiteral("\r"));
        if (tab >= 0) f->TABGERAL->setTab(tab);
        return static_cast<ui::Form*>(f);
    };
    const QString consult = QStringLiteral("LT02-CONSULTAR LAUDO TECNICO"), print = QStringLiteral("LT03-IMPRIMIR LAUDO SEM CONSERTO");
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [screen] { return static_cast<ui::Form*>(screen()); }};
    steps << Step{QStringLiteral("INFORMAR"), [on, print] { return on(print, "CTRLI", QString()); }};
    steps << Step{QStringLiteral("INFORMAR serie"), [on, print] { return on(print, "SERIE", QString()); }};
    // The form is prepared with an empty key, so 205004 is entered only by the refused action,
    // under the print step.
    steps << refused(QStringLiteral("INFORMAR recusado"), [on, print] { return on(print, "OS", QString()); }, typed("TXTNUMERO", QStringLiteral("205004")));
    steps << Step{QStringLiteral("SEL imprimir"), [on, print] { return on(print, "OS", QStringLiteral("205001")); }};
    steps << Step{QStringLiteral("SEL consultar"), [on, consult] { return on(consult, "OS", QStringLiteral("205003")); }};
    steps << Step{QStringLiteral("SEL sem nota"), [on, consult] { return on(consult, "OS", QStringLiteral("205005")); }};
    return steps;
}
[[maybe_unused]] const bool technicalReportWalkAdded = add({"ZIVEZUVA_FRMLAUDO_TECNICO", technicalReportWalk, 1, true});

} // namespace

} // namespace layoutwalk
