// The protocol screens (RMX, RMR, RME) and the expedition query.
#include "tests/layout/ScreenWalks.h"

#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX_DETALHE.h"

namespace layoutwalk {
namespace {

// The expedition screen opened by the given caller: a fresh instance in its start state.
VIZOR_FRMPSS_RMX& rmxScreen(const QString& context) {
    // Reuse hangs on CONTEXTO_ANTERIOR, which this function reads but never writes; it writes
    // CONTEXTO_CHAMADOR. A reused screen comes back just as the last step left it, so callers that
    // need a clean start run BTCANCELAR_Click themselves.
    if (ui::Form* f = ui::Forms::loaded(QStringLiteral("VIZOR_FRMPSS_RMX"))) {
        if (g::CONTEXTO_ANTERIOR == context) return *static_cast<VIZOR_FRMPSS_RMX*>(f);
        // The old instance goes before the caller changes, so that the get below builds a new one
        // instead of finding the one opened for another context.
        f->Unload();
    }
    // The caller has to be in place before the form is built, since loading is the moment the
    // screen can take its context from the global.
    g::CONTEXTO_CHAMADOR = context;
    return ui::Forms::get<VIZOR_FRMPSS_RMX>();
}

// An RMX loaded in a mode's step, with a tab of the screen in front so its inner tabs are looked at.
Step rmxLoaded(const QString& name, const QString& context, const QString& step, const QString& rmx, int generalTab = -1) {
    // Everything is captured by value because the step runs long after the arguments of this call
    // are gone. The order inside is fixed: clean screen, mode's step, number, and the tab last, so
    // that nothing the load does to the tabs can undo the choice.
    return Step{name, [=]() -> ui::Form* {
                    VIZOR_FRMPSS_RMX& f = rmxScreen(context);
                    // The instance may be the one the previous step used, with its record still
                    // shown, so it is cancelled before a new step is picked.
                    f.BTCANCELAR_Click();
                    f.CMBSEL->pick(step);
                    // The trailing carriage return plays the Enter key after the digits: "280001"
                    // is sent as the six digits and then Enter, in the way a user would finish the
                    // number.
                    ui::sendKeys(f.TXTRMX, rmx + QStringLiteral("\r"));
                    // Tab 0 is a real tab, so "leave the tab alone" is the default -1 and the test
                    // is >= 0 rather than a plain truth test.
                    if (generalTab >= 0) f.TABGERAL->setTab(generalTab);
                    return &f;
                }};
}

// Only builds the list; no screen is opened until a step's function is run. That is why the
// lambdas copy veldo and step, which are locals of this function.
QList<Step> rmxWalk() {
    const QString veldo = QStringLiteral("VELDO"), step = QStringLiteral("CQ01-CONSULTAR PROTOCOLOS RMX");
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [veldo] { return static_cast<ui::Form*>(&rmxScreen(veldo)); }};
    steps << Step{QStringLiteral("INFORMAR"), [veldo, step] {
                      VIZOR_FRMPSS_RMX& f = rmxScreen(veldo);
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(step);
                      return static_cast<ui::Form*>(&f);
                  }};
    // Every demo RMX, each kind and shape, with the pre-invoice tabs in front, then the
    // financial and transport tabs of the fullest ones.
    for (const char* rmx : {"280001", "280002", "280003", "280005", "280006", "7201", "7203", "7205"})
        steps << rmxLoaded(QStringLiteral("SEL ") + QString::fromLatin1(rmx), veldo, step, QString::fromLatin1(rmx));
    // The same record is loaded as in the loop above, but with 5 as generalTab, so setTab(5) runs
    // after the number has been entered. The distinct name keeps the two looks at one RMX apart.
    steps << rmxLoaded(QStringLiteral("SEL 280001 financeiro"), veldo, step, QStringLiteral("280001"), 5);
    steps << rmxLoaded(QStringLiteral("SEL 280002 financeiro"), veldo, step, QStringLiteral("280002"), 5);
    // An industrialisation with labour and input lines and a carrier (every tab is walked).
    steps << rmxLoaded(QStringLiteral("SEL 290004"), veldo, step, QStringLiteral("290004"));
    // From here the caller is no longer VELDO, so rmxScreen replaces the screen when
    // CONTEXTO_ANTERIOR still holds the former one. The step picked has to belong to the context
    // given beside it.
    steps << rmxLoaded(QStringLiteral("EXPEDICAO SEL 280001"), QStringLiteral("EXPEDICAO"), QStringLiteral("E01-LIBERAR RMX P/DESTINO"),
                       QStringLiteral("280001"));
    steps << rmxLoaded(QStringLiteral("EMBALAGEM SEL 280003"), QStringLiteral("EMBALAGEM"), QStringLiteral("EB01-RECEBER RMX NA EMBALAGEM"),
                       QStringLiteral("280003"));
    steps << rmxLoaded(QStringLiteral("EMBALAGEM SEL 280005"), QStringLiteral("EMBALAGEM"), QStringLiteral("EB02-ENTREGAR RMX A EXPEDIÇÃO"),
                       QStringLiteral("280005"));
    // The passage positions chosen: "Concluir" or the refusal panel with "Recusar".
    for (const char* position : {"OK-LIBERAR", "NÃO CONFORME"}) {
        // The inner step gets an empty name because only its go function is used; the step that
        // wraps it carries the name the list shows.
        const Step loaded = rmxLoaded(QString(), QStringLiteral("EXPEDICAO"), QStringLiteral("E01-LIBERAR RMX P/DESTINO"), QStringLiteral("280001"));
        // Copying position copies just a pointer, which stays valid because it points to a string
        // literal. The downcast holds because rmxLoaded returns the VIZOR_FRMPSS_RMX it opened.
        steps << Step{QStringLiteral("EXPEDICAO SEL 280001 ") + QString::fromUtf8(position), [loaded, position]() -> ui::Form* {
                          auto* f = static_cast<VIZOR_FRMPSS_RMX*>(loaded.go());
                          // Decoded as UTF-8 because of the "Ã" in "NÃO CONFORME": read as Latin-1
                          // its two bytes would become two characters and the text would no longer
                          // match the entry in the list.
                          f->CMBPOSICAO_LDP->pick(QString::fromUtf8(position));
                          return f;
                      }};
    }
    // Here the loading step is built and run on the spot inside the lambda, then the position is
    // picked on the record it left open. This position goes to CMBPOSICAO_RPP, while the
    // expedition steps above use CMBPOSICAO_LDP.
    steps << Step{QStringLiteral("EMBALAGEM SEL 280003 OK-LIBERADO"), [] {
                      auto* f = static_cast<VIZOR_FRMPSS_RMX*>(rmxLoaded(QString(), QStringLiteral("EMBALAGEM"), QStringLiteral("EB01-RECEBER RMX NA EMBALAGEM"),
                                                                         QStringLiteral("280003"))
                                                                   .go());
                      f->CMBPOSICAO_RPP->pick(QStringLiteral("OK-LIBERADO"));
                      return static_cast<ui::Form*>(f);
                  }};
    // The setup stops with the step chosen and the number field untouched; the number that is to
    // be refused is given separately through typed, so it must not be entered here as well.
    steps << refused(QStringLiteral("RECUSADO"), [veldo, step] {
                         VIZOR_FRMPSS_RMX& f = rmxScreen(veldo);
                         f.BTCANCELAR_Click();
                         f.CMBSEL->pick(step);
                         return static_cast<ui::Form*>(&f);
                     }, typed("TXTRMX", QStringLiteral("999999")));
    return steps;
}
// The initializer is what matters: calling add while the program's statics are set up registers
// the walk without anyone naming it. The bool is never read, hence maybe_unused.
[[maybe_unused]] const bool rmxWalkAdded = add({"VIZOR_FRMPSS_RMX", rmxWalk, 4, true});

// The receipt protocol screen as the department its module is registered as sees it.
VIZOR_FRMPSS_RMR& rmrScreen(int prc) {
    // The screen shows in LBLPRC which procedure it was loaded for, and that caption decides on
    // reuse. With the same prc the instance is returned at once and the database is left
    // untouched.
    if (ui::Form* f = ui::Forms::loaded(QStringLiteral("VIZOR_FRMPSS_RMR"))) {
        if (static_cast<VIZOR_FRMPSS_RMR*>(f)->LBLPRC->Caption() == QString::number(prc)) return *static_cast<VIZOR_FRMPSS_RMR*>(f);
        f->Unload();
    }
    g::CONTEXTO_CHAMADOR.clear();
    // The registration is changed before the form is built, because a form already loaded would
    // have read the old one. The connection is closed again before the form starts its own work.
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
    // One statement both sets the chosen procedure and resets the others, so two can't hold 15 at
    // once. With prc 97504, the row of 97504 gets 15 and those of 97501 to 97503, 97505 and 97506
    // get 7. A prc outside that range would leave them all at 7.
    db::Execute(QStringLiteral("UPDATE vantoris_doc_ast_procedimento SET CMS = CASE WHEN PRC = ? THEN 15 ELSE 7 END"
                               " WHERE CFS = 144 AND PRC BETWEEN 97501 AND 97506"),
                {prc});
    db::FECHAR_CONEXAO();
    return ui::Forms::get<VIZOR_FRMPSS_RMR>();
}

// A record opened at a department's step, with a tab in front so its inner tabs are looked at.
Step rmrOpened(const QString& name, int prc, const QString& step, const QString& number, int tab = -1) {
    // An empty number stops after the step is picked, which gives the "INFORMAR" looks, and tab -1
    // leaves the front tab as the screen has it. The prc must be one under which the step is
    // listed, or the pick has nothing to choose.
    return Step{name, [=]() -> ui::Form* {
                    VIZOR_FRMPSS_RMR& f = rmrScreen(prc);
                    f.BTCANCELAR_Click();
                    f.CMBSEL->pick(step);
                    if (!number.isEmpty()) ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r"));
                    if (tab >= 0) f.TABGERAL->setTab(tab);
                    return &f;
                }};
}

// Neighbouring steps mostly share a prc, which lets rmrScreen keep its instance. A change, such as
// 97501 to 97503, costs an unload, an update and a new form.
QList<Step> rmrWalk() {
    const QString s176 = QStringLiteral("RC04-ENVIAR MATERIAL P/LABORATORIO"), s177 = QStringLiteral("RC02-ENVIAR MATERIAL ESTOQUE"),
                  s178 = QStringLiteral("RC03-ENVIAR MATERIAL P/TESSIRONDO"), s179 = QStringLiteral("RC01-ENVIAR MATERIAL P/GARVO"),
                  s180 = QStringLiteral("RC05-ENVIAR MATERIAL P/FERRAMENTARIA"), s181 = QStringLiteral("RC06-IMPRIMIR CAPA DO RMR"),
                  s182 = QStringLiteral("RC07-RECEBER ENVIO RECUSADO"), s189 = QStringLiteral("TS01-TESSIRONDO LIBERAR MATERIAL"),
                  s190 = QStringLiteral("ES01-ESTOQUE LIBERAR MATERIAL");
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&rmrScreen(97504)); }};
    steps << rmrOpened(QStringLiteral("INFORMAR 189"), 97504, s189, QString());
    // No number is typed, so tab 7 is seen as the bare step leaves it, before a record fills it.
    steps << rmrOpened(QStringLiteral("INFORMAR 189 resultado"), 97504, s189, QString(), 7);
    steps << rmrOpened(QStringLiteral("LIBERAR 189 230504"), 97504, s189, QStringLiteral("230504"));
    steps << rmrOpened(QStringLiteral("LIBERAR 189 230507"), 97504, s189, QStringLiteral("230507"));
    steps << rmrOpened(QStringLiteral("INFORMAR 176"), 97501, s176, QString(), 7);
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230001"), 97501, s176, QStringLiteral("230001"));
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230002"), 97501, s176, QStringLiteral("230002"));
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230009"), 97501, s176, QStringLiteral("230009"));
    // The pre-invoice tabs in front: a third party's document, an own one, a goods return.
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230001 prenota"), 97501, s176, QStringLiteral("230001"), 0);
    // The 0 is passed on as a real tab: it meets the >= 0 test in rmrOpened and is brought to the
    // front after the record has loaded.
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230009 prenota"), 97501, s176, QStringLiteral("230009"), 0);
    steps << rmrOpened(QStringLiteral("ENVIAR 177 230007 prenota"), 97501, s177, QStringLiteral("230007"), 0);
    steps << rmrOpened(QStringLiteral("ENVIAR 177 230006"), 97501, s177, QStringLiteral("230006"));
    steps << rmrOpened(QStringLiteral("ENVIAR 177 230007"), 97501, s177, QStringLiteral("230007"));
    steps << rmrOpened(QStringLiteral("ENVIAR 178 230005"), 97501, s178, QStringLiteral("230005"));
    steps << rmrOpened(QStringLiteral("ENVIAR 179 230001"), 97501, s179, QStringLiteral("230001"));
    steps << rmrOpened(QStringLiteral("ENVIAR 180 230002"), 97501, s180, QStringLiteral("230002"));
    steps << rmrOpened(QStringLiteral("SEL 181 230001"), 97501, s181, QStringLiteral("230001"));
    steps << rmrOpened(QStringLiteral("LIBERAR RECUSA 182 230506"), 97501, s182, QStringLiteral("230506"));
    steps << rmrOpened(QStringLiteral("LIBERAR 190 230505"), 97503, s190, QStringLiteral("230505"));
    // The choices that bring the actions: a position at the destination, a refusal reason, the
    // position of a refusal taken back.
    auto chosen = [&](const QString& name, int prc, const QString& step, const QString& number, std::function<void(VIZOR_FRMPSS_RMR&)> choose) {
        // The record is opened by the ordinary step and the choice made on top of it. The new step
        // keeps its own copies of opened and choose, since both locals end when this helper
        // returns.
        const Step opened = rmrOpened(name, prc, step, number);
        return Step{name, [opened, choose]() -> ui::Form* {
                        auto* f = static_cast<VIZOR_FRMPSS_RMR*>(opened.go());
                        choose(*f);
                        return f;
                    }};
    };
    steps << chosen(QStringLiteral("LIBERAR 189 260501 conforme"), 97504, s189, QStringLiteral("260501"),
                    [](VIZOR_FRMPSS_RMR& f) { f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR")); });
    // The position is picked first and the reason second, because the refusal reason only has a
    // meaning once the position says the material does not conform.
    steps << chosen(QStringLiteral("LIBERAR 189 260503 nao conforme"), 97504, s189, QStringLiteral("260503"), [](VIZOR_FRMPSS_RMR& f) {
        f.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
        f.CMBRECUSA->pick(QStringLiteral("MATERIAL AVARIADO"));
    });
    steps << chosen(QStringLiteral("LIBERAR RECUSA 182 260520 reenviar"), 97501, s182, QStringLiteral("260520"),
                    [](VIZOR_FRMPSS_RMR& f) { f.CMBPOSICAO_PSS_RNCP->pick(QStringLiteral("REENVIAR AO DESTINO")); });
    // A record opened at a step of the pop-up menu's mode, then what the user does on it.
    auto inMode = [](const QString& name, const QString& entry, const QString& step, const QString& number,
                     std::function<void(VIZOR_FRMPSS_RMR&)> then) {
        // Copies its arguments for the same reason as chosen. The mode has to be entered before
        // the step is picked, because the steps named by the callers are those of the menu entry,
        // not of the start state.
        return Step{name, [=]() -> ui::Form* {
                        VIZOR_FRMPSS_RMR& f = rmrScreen(97504);
                        f.BTCANCELAR_Click();
                        // The answer is given to the scripted UI in advance, since the pop-up is
                        // asked for within Form_MouseUp and needs its choice by then. The cast
                        // requires that the scripted UI is the one installed as the seam.
                        static_cast<ui::ScriptedUi&>(ui::seam()).pickMenu(entry);
                        f.Form_MouseUp(2);
                        f.CMBSEL->pick(step);
                        ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r"));
                        // Callers with nothing more to do pass nullptr, which makes an empty
                        // std::function; calling that without the test would throw
                        // std::bad_function_call.
                        if (then) then(f);
                        return &f;
                    }};
    };
    steps << inMode(QStringLiteral("REIMPRIMIR SEL 9410 230501"), QStringLiteral("REIMPRIMIR"), QStringLiteral("RI01-REIMPRIMIR ENVIO DE RMR"),
                    QStringLiteral("230501"), nullptr);
    // The reversal of a release: the reason, justification and terms in front, the terms ticked.
    steps << inMode(QStringLiteral("ESTORNAR SEL 9407 260530"), QStringLiteral("ESTORNAR"), QStringLiteral("ES98-ESTORNAR LIBERAÇÃO DO LABORATORIO"),
                    QStringLiteral("260530"), [](VIZOR_FRMPSS_RMR& f) {
                        // The record is already open when these run, because inMode calls this
                        // function last. Reason, text and tick are only filled in; the reversal
                        // itself is not triggered by this step.
                        f.CMBJUSTIFICATIVA->pick(QStringLiteral("LIBERAÇÃO DO LABORATORIO POR ENGANO"));
                        f.TXTJUSTIFICATIVA->setText(QStringLiteral("LIBERADO SEM TESTE"));
                        f.CHKESTORNO->setValue(1);
                    });
    // Three states come from one path: (false, false) stops at the entry to the detail query,
    // (true, false) shows 230011, and (true, true) shows it and then closes it. The cancel comes
    // first so that BTCSTAR_RMR_Click starts from a clean screen.
    auto detail = [](bool open, bool close) {
        VIZOR_FRMPSS_RMR& f = rmrScreen(97504);
        f.BTCANCELAR_Click();
        f.BTCSTAR_RMR_Click();
        if (open) {
            f.CMBSEL->pick(QStringLiteral("DT01-DETALHAR PROTOCOLO RMR"));
            ui::sendKeys(f.TXTNUMERO, QStringLiteral("230011\r"));
        }
        if (close) f.BTFECHAR_Click();
        return static_cast<ui::Form*>(&f);
    };
    steps << Step{QStringLiteral("DETALHE INICIAR"), [detail] { return detail(false, false); }};
    steps << Step{QStringLiteral("SEL_DET 230011"), [detail] { return detail(true, false); }};
    steps << Step{QStringLiteral("FECHAR 230011"), [detail] { return detail(true, true); }};
    // Uses 97501 because s176 is used with that procedure throughout this walk. As in the RMX
    // walk, the setup leaves the number to typed.
    steps << refused(QStringLiteral("RECUSADO 176"), [s176] {
                         VIZOR_FRMPSS_RMR& f = rmrScreen(97501);
                         f.BTCANCELAR_Click();
                         f.CMBSEL->pick(s176);
                         return static_cast<ui::Form*>(&f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}
[[maybe_unused]] const bool rmrWalkAdded = add({"VIZOR_FRMPSS_RMR", rmrWalk, 3, true});

// The internal dispatch screen opened by the given caller: a fresh instance in its start state.
VIZOR_FRMPSS_RME& rmeScreen(const QString& context) {
    // Both globals must match here. Other walks also write CONTEXTO_CHAMADOR, and rmrScreen clears
    // it, so a loaded form whose caller has since been overwritten is replaced rather than reused.
    if (ui::Form* f = ui::Forms::loaded(QStringLiteral("VIZOR_FRMPSS_RME"))) {
        if (g::CONTEXTO_ANTERIOR == context && g::CONTEXTO_CHAMADOR == context) return *static_cast<VIZOR_FRMPSS_RME*>(f);
        f->Unload();
    }
    g::CONTEXTO_CHAMADOR = context;
    return ui::Forms::get<VIZOR_FRMPSS_RME>();
}

// A step chosen afresh, then what the user does on it; the tab to look at in front.
Step rmeStep(const QString& name, const QString& context, const QString& step, std::function<void(VIZOR_FRMPSS_RME&)> then = {},
             int tab = -1) {
    // The user's actions run between the step and the tab: they need the step's lists, and the tab
    // comes last so that it stays in front whatever those actions bring up. An empty step skips
    // the pick, as for "DETALHAR", and an empty then is not called.
    return Step{name, [=]() -> ui::Form* {
                    VIZOR_FRMPSS_RME& f = rmeScreen(context);
                    f.BTCANCELAR_Click();
                    if (!step.isEmpty()) f.CMBSEL->pick(step);
                    if (then) then(f);
                    if (tab >= 0) f.TABGERAL->setTab(tab);
                    return &f;
                }};
}

QList<Step> rmeWalk() {
    const QString cq = QStringLiteral("TESSIRONDO"), receive = QStringLiteral("CQ01-RECEBER RME NA QUALIDADE"),
                  toLab = QStringLiteral("CQ07-ENVIAR OS GARANTIA P/LABORATORIO"), toStock = QStringLiteral("CQ05-ENVIAR ESTOQUE AUDITADO P/ESTOQUE");
    // Returns a function fitting the then argument of rmeStep. It keeps the bare pointer, so it
    // has to be given a string literal or something else that outlives the walk.
    auto open = [](const char* rme) {
        return [rme](VIZOR_FRMPSS_RME& f) { ui::sendKeys(f.TXTNUMERO, QString::fromLatin1(rme) + QStringLiteral("\r")); };
    };
    // The demo's units with their labels in order: a flagged customer's unit without one refuses.
    auto markAndConfirm = [](VIZOR_FRMPSS_RME& f) {
        // Row 0 is the heading, so the search starts at 1. A unit is recognised by its number in
        // column 7 and marked by a click in column 0, in the grid's order and not in that of the
        // list. Numbers that are not in the grid are passed over.
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r)
            if (QStringList{"240001", "240003", "240011", "240012"}.contains(f.GRIDDADOS->TextMatrix(r, 7))) f.GRIDDADOS->clickCell(r, 0);
        f.BTCONFIRMAR->click();
    };
    QList<Step> steps;
    steps << rmeStep(QStringLiteral("INICIAR"), cq, QString());
    steps << rmeStep(QStringLiteral("INFORMAR fila"), cq, receive);
    steps << rmeStep(QStringLiteral("INFORMAR pesquisa"), cq, receive, {}, 8);
    // Marks the first unit and stops before BTCONFIRMAR, unlike markAndConfirm, so the unit list
    // is still what the step shows.
    steps << rmeStep(QStringLiteral("INFORMAR unidades"), cq, toLab, [](VIZOR_FRMPSS_RME& f) { f.GRIDDADOS->clickCell(1, 0); });
    steps << rmeStep(QStringLiteral("INFORMAR estoque"), cq, toStock);
    steps << rmeStep(QStringLiteral("ENVIAR unidades"), cq, toLab, markAndConfirm);
    steps << rmeStep(QStringLiteral("ENVIAR unidades envio"), cq, toLab, markAndConfirm, 1);
    steps << rmeStep(QStringLiteral("ENVIAR unidades itens"), cq, toLab, markAndConfirm, 3);
    steps << rmeStep(QStringLiteral("ENVIAR estoque itens"), cq, toStock, markAndConfirm, 3);
    steps << rmeStep(QStringLiteral("SEL 240002"), cq, receive, open("240002"));
    steps << rmeStep(QStringLiteral("SEL 240002 envio"), cq, receive, open("240002"), 1);
    steps << rmeStep(QStringLiteral("SEL 240002 rota"), cq, receive, open("240002"), 2);
    steps << rmeStep(QStringLiteral("SEL 240002 itens"), cq, receive, open("240002"), 3);
    steps << rmeStep(QStringLiteral("SEL 240001 itens"), cq, receive, open("240001"), 3);
    // Opening is repeated inside the action because rmeStep takes a single function:
    // open("240002") makes it and (f) runs it at once, and the position is then picked on the
    // loaded record.
    steps << rmeStep(QStringLiteral("SEL 240002 destino"), cq, receive, [open](VIZOR_FRMPSS_RME& f) {
        open("240002")(f);
        f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    }, 6);
    steps << rmeStep(QStringLiteral("SEL 240001 recusa"), cq, receive, [open](VIZOR_FRMPSS_RME& f) {
        open("240001")(f);
        f.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
        // Takes whichever reason stands first instead of naming one, and the count is tested
        // because List(0) has no entry to give when the list is empty.
        if (f.CMBRECUSA->ListCount() > 0) f.CMBRECUSA->pick(f.CMBRECUSA->List(0));
    }, 4);
    // The context alone decides this mode, so no step is picked; the number can be typed straight
    // away, as the next entry does.
    steps << rmeStep(QStringLiteral("DETALHAR"), QStringLiteral("DETALHAR"), QString());
    steps << rmeStep(QStringLiteral("DETALHAR SEL 240003"), QStringLiteral("DETALHAR"), QString(), open("240003"));
    steps << rmeStep(QStringLiteral("ESTORNAR SEL 240003"), QStringLiteral("ESTORNAR"), QStringLiteral("ES01-ESTORNAR RME"), open("240003"), 7);
    steps << rmeStep(QStringLiteral("REIMPRIMIR SEL 240003"), QStringLiteral("REIMPRIMIR"), QStringLiteral("RI01-REIMPRIMIR RME"), open("240003"));
    steps << refused(QStringLiteral("RECUSADO"), [cq, receive] {
                         VIZOR_FRMPSS_RME& f = rmeScreen(cq);
                         f.BTCANCELAR_Click();
                         f.CMBSEL->pick(receive);
                         return static_cast<ui::Form*>(&f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}
[[maybe_unused]] const bool rmeWalkAdded = add({"VIZOR_FRMPSS_RME", rmeWalk, 2, true});

// This screen has no caller context and no step to choose, so a number is typed directly. Nothing
// here unloads the form, which is why the steps that show a record cancel first.
QList<Step> rmxQueryWalk() {
    auto query = [] { return &ui::Forms::get<VIZOR_FRMPSS_RMX_DETALHE>(); };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [query] { return static_cast<ui::Form*>(query()); }};
    for (const char* rmx : {"280001", "280006", "7205"})
        steps << Step{QStringLiteral("SEL ") + QString::fromLatin1(rmx), [query, rmx] {
                          // The form is fetched when the step runs and not when the list is built,
                          // so no pointer is held that an unload in between would leave dangling.
                          VIZOR_FRMPSS_RMX_DETALHE* f = query();
                          f->BTCANCELAR_Click();
                          ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(rmx) + QStringLiteral("\r"));
                          return static_cast<ui::Form*>(f);
                      }};
    steps << Step{QStringLiteral("SEL 280001 estoque"), [query] {
                      VIZOR_FRMPSS_RMX_DETALHE* f = query();
                      f->BTCANCELAR_Click();
                      ui::sendKeys(f->TXTNUMERO, QStringLiteral("280001\r"));
                      // Set after the number is entered, for the tab should be seen with the
                      // record's data in it.
                      f->TABGERAL->setTab(3);
                      return static_cast<ui::Form*>(f);
                  }};
    steps << refused(QStringLiteral("RECUSADO"), [query] {
                         VIZOR_FRMPSS_RMX_DETALHE* f = query();
                         f->BTCANCELAR_Click();
                         return static_cast<ui::Form*>(f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}
[[maybe_unused]] const bool rmxQueryWalkAdded = add({"VIZOR_FRMPSS_RMX_DETALHE", rmxQueryWalk, 1, true});

} // namespace

} // namespace layoutwalk
