// The quality screens, and the branch chooser as the workstation opens it.
#include "tests/layout/ScreenWalks.h"

#include "panels/PartySelector.h"
#include "panels/ProductPanel.h"
#include "panels/SIS_SUBFRMFILIAL.h"
#include "quality/MORVAN_FRMANALISEFALHA.h"
#include "quality/MORVAN_FRMCSTRELESTATISTICA.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "quality/MORVAN_FRMVELDO_VENDA.h"
#include "db/Connection.h"
#include "db/Sql.h"

namespace layoutwalk {
namespace {

// For each process of the screen, afresh, a number no record has: refused.
template <class F>
void refusedNumbers(QList<Step>& steps, F& (*screen)(), std::initializer_list<const char*> processes) {
    // The steps keep each process as the bare pointer taken from the list, and they run after this
    // call has returned. The names therefore have to be string literals, which live as long as the
    // program; a pointer into a temporary QString would dangle by then.
    for (const char* process : processes)
        steps << refused(QStringLiteral("RECUSADO ") + QString::fromUtf8(process), [screen, process] {
                             // The screen is fetched through the function pointer when the step
                             // runs, not while the list is built. BTCANCELAR_Click comes before
                             // the pick so that a number or choice left by the step before is not
                             // carried into this refusal. The typing of 999999 is a separate
                             // argument, kept apart from this preparation.
                             F& f = screen();
                             f.BTCANCELAR_Click();
                             f.CMBSEL->pick(QString::fromUtf8(process));
                             return static_cast<ui::Form*>(&f);
                         }, typed("TXTNUMERO", QStringLiteral("999999")));
}

using Workstation = MORVAN_FRMVELDO_ORDEMSERVICO;

// A plain function rather than a lambda, because refusedNumbers deduces its screen type from a
// function pointer, which a lambda would not match. Steps that skip BTCANCELAR_Click count on
// getting back the same form, in the state the step before left it.
Workstation& workstation() { return ui::Forms::get<Workstation>(); }

// Every order a process lists, each shown in turn: the header panel with every demo
// value a user meets.
void eachListedOrder(QList<Step>& steps, const QString& process) {
    // Adds thirteen steps for the process: this one, which stops at the list, and then one for
    // each row number from 1 to 12. The process name is captured by value because the caller's
    // string may be gone when the step runs.
    steps << Step{QStringLiteral("AUDITAR_OS ") + process, [process] {
                      Workstation& f = workstation();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(process);
                      return static_cast<ui::Form*>(&f);
                  }};
    // The orders are read when the step runs: the list is the demo's.
    for (int row = 1; row <= 12; ++row)
        steps << Step{QStringLiteral("SEL ") + process + QLatin1Char(' ') + QString::number(row), [process, row]() -> ui::Form* {
                          // Cancelling and picking the process again fills the list anew, so row
                          // numbers refer to a fresh list and not to the screen the previous order
                          // left.
                          Workstation& f = workstation();
                          f.BTCANCELAR_Click();
                          f.CMBSEL->pick(process);
                          // Row 0 is passed over as the heading, and Rows() counts it. With Rows()
                          // at 6, rows 1 to 5 are typed, while steps 6 to 12 return here with the
                          // bare list. A thirteenth order would not be walked unless the loop's
                          // limit is raised.
                          if (row >= f.GRIDDADOS->Rows()) return &f;   // fewer orders: the list again
                          // The number is read from column 0 of the list and typed with a closing
                          // carriage return, which stands for Enter. If the list's columns are
                          // reordered, this column has to follow.
                          ui::sendKeys(f.TXTNUMERO, f.GRIDDADOS->TextMatrix(row, 0) + QStringLiteral("\r"));
                          return &f;
                      }};
}

// The order of the steps matters from the lot onwards: several of them continue on the screen the
// step before left, so a step put between them must not cancel or pick another process.
QList<Step> workstationWalk() {
    const QString one = QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO");
    QList<Step> steps;
    // No BTCANCELAR_Click here, so the form is returned just as Forms::get hands it over. That
    // makes this the place for the opening state, and it has to stay first.
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&workstation()); }};
    steps << Step{QStringLiteral("INICIAR todos os processos"), [] {
                      Workstation& f = workstation();
                      // The list is opened and closed within the step, so that the form is not
                      // returned with a popup still open over it.
                      f.CMBSEL->showPopup();
                      f.CMBSEL->hidePopup();
                      return static_cast<ui::Form*>(&f);
                  }};
    eachListedOrder(steps, one);
    eachListedOrder(steps, QStringLiteral("CQ-AUDITAR TERCEIRIZADO"));
    // Stops once the observation is written: BTCONFIRMAR_Click is not called, so this step does
    // not go on to confirm the approval of order 123.
    steps << Step{QStringLiteral("APROVAR"), [one] {
                      Workstation& f = workstation();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(one);
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("123\r"));
                      f.BTAPROVAR_Click();
                      // Written after BTAPROVAR_Click, so that whatever the handler does to the
                      // box cannot replace this text before the form is returned.
                      f.TXTOBSVELDO->setText(QStringLiteral("EMBALAGEM ORIGINAL, ACESSORIOS CONFERIDOS"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("REPROVAR"), [one] {
                      Workstation& f = workstation();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(one);
                      // A different order from the approval's 123, so the two verdict steps do not
                      // lean on one another's record.
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("124\r"));
                      f.BtReprovar_Click();
                      // The reasons are read after BtReprovar_Click and the first one is taken by
                      // position, so the step does not depend on its wording. With an empty list
                      // nothing is picked and the step still goes on to the remark.
                      if (f.CMBMOTIVOREPROVA->ListCount() > 0) f.CMBMOTIVOREPROVA->pick(f.CMBMOTIVOREPROVA->List(0));
                      f.TXTOBSERVREPROVADO->setText(QStringLiteral("RISCO NA TAMPA"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Returns a pointer because the lambda's return type is deduced: returning f itself would
    // deduce Workstation and ask for a copy of the form. It captures nothing, so the steps can
    // hold their own copy of it after this function ends.
    auto lot = [] {
        Workstation& f = workstation();
        f.BTCANCELAR_Click();
        f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR LOTE"));
        return &f;
    };
    steps << Step{QStringLiteral("AUDITAR LOTE"), [lot] { return static_cast<ui::Form*>(lot()); }};
    // The product panel's other keys and its chosen face.
    steps << Step{QStringLiteral("AUDITAR LOTE nome do produto"), [lot] {
                      Workstation& f = *lot();
                      // Runs the option's handler directly, on a lot search that lot() has just
                      // started over. The choice of key made here therefore does not reach the
                      // next step, which calls lot() again.
                      f.product->OPTBUSCA_NOME_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("AUDITAR LOTE codigo do produto"), [lot] {
                      Workstation& f = *lot();
                      f.product->OPTBUSCA_CODIGO_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("AUDITAR LOTE produto escolhido"), [lot] {
                      Workstation& f = *lot();
                      // The search by code is chosen before the code is typed, since TXTCODPECA is
                      // the box of that key. The carriage return ends the entry and sets off the
                      // search in the same call.
                      f.product->OPTBUSCA_CODIGO_Click();
                      ui::sendKeys(f.product->TXTCODPECA, QStringLiteral("NB-5001\r"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("AUDITAR LOTE marcado"), [lot] {
                      Workstation& f = *lot();
                      // Marks at most three products, starting below the heading. With Rows() at 3
                      // it clicks rows 1 and 2; with 10 it clicks 1, 2 and 3; with the heading
                      // alone it clicks nothing and the step shows the unmarked lot.
                      for (int r = 1; r < f.GRIDPRODUTOS->Rows() && r <= 3; ++r) f.GRIDPRODUTOS->clickCell(r, 1);
                      return static_cast<ui::Form*>(&f);
                  }};
    // Carries on from the marked lot without cancelling: a call to lot() here would start the
    // search over and drop the marks. The approval and rejection steps that follow depend on this
    // one in turn.
    steps << Step{QStringLiteral("CONFIRMAR"), [] {
                      Workstation& f = workstation();
                      f.party->CMBRAZAOSOCIAL->setEditText(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
                      // setEditText changes what the combo shows without choosing an entry, so the
                      // codes that a real choice would bring are written to the labels by hand.
                      // They have to be in place before BTCONFIRMAR_Click runs.
                      f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
                      f.setCap(QStringLiteral("LBLCMZ"), QStringLiteral("2001"));
                      f.setCap(QStringLiteral("LBLCODPROD"), QStringLiteral("8"));
                      f.BTCONFIRMAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    // Takes the lot as the confirmation left it, with no number or process entered here.
    steps << Step{QStringLiteral("APROVAR LOTE"), [] {
                      Workstation& f = workstation();
                      f.BTAPROVAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    // Runs on the form right after the lot's approval was pressed, again without cancelling, so it
    // also shows the change from one verdict to the other.
    steps << Step{QStringLiteral("REPROVAR LOTE"), [] {
                      Workstation& f = workstation();
                      f.BtReprovar_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    // The second identity, through the right-click menu: the reversal's search and frame.
    for (const char* entry : {"ESTORNAR PROCESSO", "MANUTENÇÃO DE PROCESSOS", "REIMPRIMIR"})
        steps << Step{QStringLiteral("MENU ") + QString::fromUtf8(entry), [entry] {
                          Workstation& f = workstation();
                          f.BTCANCELAR_Click();
                          // The menu entry is scripted before the mouse event, because the choice
                          // is needed while Form_MouseUp is still running. The cast is unchecked:
                          // it requires that the seam in place is the ScriptedUi. Argument 2 is
                          // the right button.
                          static_cast<ui::ScriptedUi&>(ui::seam()).pickMenu(QString::fromUtf8(entry));
                          f.Form_MouseUp(2);
                          return static_cast<ui::Form*>(&f);
                      }};
    steps << Step{QStringLiteral("INFORMAR estorno"), [] {
                      Workstation& f = workstation();
                      // Enters the reversal again from the start, because the menu loop ended on
                      // another entry, REIMPRIMIR.
                      f.BTCANCELAR_Click();
                      static_cast<ui::ScriptedUi&>(ui::seam()).pickMenu(QStringLiteral("ESTORNAR PROCESSO"));
                      f.Form_MouseUp(2);
                      // The process list is read after the menu choice, so its first entry belongs
                      // to the reversal. It is taken by position, and an empty list leaves the
                      // process unpicked.
                      if (f.CMBSEL->ListCount() > 0) f.CMBSEL->pick(f.CMBSEL->List(0));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Types the order into the reversal that the step before opened. Cancelling here would leave
    // that identity's chosen process behind.
    steps << Step{QStringLiteral("SEL estorno"), [] {
                      Workstation& f = workstation();
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("1002\r"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Changed elsewhere after it was shown (its status gone and come back): the reversal is
    // refused and the order shown again, as the user typed its reason and justification.
    steps << Step{QStringLiteral("SEL estorno mostrado de novo"), [] {
                      Workstation& f = workstation();
                      {
                          // The inner braces end the connection scope before BTESTORNAR is
                          // clicked, so the form does its own database work outside it.
                          db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                          // Order 1002 is already on the screen when its row is changed. A status
                          // of 7 becomes -7 here and 7 again in the next statement, so the value
                          // shown still matches the table and a comparison of the status alone
                          // would see no change.
                          db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = -SPK WHERE NR_OS = 1002"));
                          // Both updates must stay as a pair. With one of them gone, the order
                          // would keep the opposite sign in the demo data and the steps that read
                          // it afterwards would meet another status.
                          db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = -SPK WHERE NR_OS = 1002"));
                      }
                      f.CHKESTORNO->setValue(1);
                      if (f.CMBJUSTIFICATIVA->ListCount() > 0) f.CMBJUSTIFICATIVA->pick(f.CMBJUSTIFICATIVA->List(0));
                      f.TXTJUSTIFICATIVA->setText(QStringLiteral("AUDITORIA REGISTRADA NA OS ERRADA"));
                      // The answer is lined up before the click, since the question comes up while
                      // the click is being handled. Set afterwards, it would arrive too late for
                      // this question and wait for a later one.
                      static_cast<ui::ScriptedUi&>(ui::seam()).answer(ui::vbYes);
                      // Goes through the button and not straight to its handler, so the button has
                      // to be enabled for anything to happen. That makes the tick, the reason and
                      // the text above part of what is tested.
                      f.BTESTORNAR->click();
                      return static_cast<ui::Form*>(&f);
                  }};
    // A number no order has, for each kind of key.
    refusedNumbers(steps, workstation, {"CQ-AUDITAR ORDEM DE SERVIÇO", "CQ-AUDITAR TERCEIRIZADO"});
    return steps;
}
// The walk registers itself: initialising this constant calls add while the program's static
// objects are set up, so there is no central list to edit. Nothing reads the value, hence
// maybe_unused.
[[maybe_unused]] const bool workstationWalkAdded = add({"MORVAN_FRMVELDO_ORDEMSERVICO", workstationWalk, 2, true});

using Commerce = MORVAN_FRMVELDO_VENDA;

// A named function for the same reason as workstation(): refusedNumbers takes it as a function
// pointer.
Commerce& commerce() { return ui::Forms::get<Commerce>(); }

// The commerce screen on one demo RMR of the list, its marked rows given.
Commerce& commerceOn(const QString& rmr, std::initializer_list<int> marked = {}) {
    // Starts over on each call, so marks from an earlier step do not add to those asked for here.
    // The returned reference is to the shared form, and the caller goes on from it.
    Commerce& f = commerce();
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR MERCADORIA DO RMR"));
    ui::sendKeys(f.TXTNUMERO, rmr + QStringLiteral("\r"));
    // The numbers are grid rows, with the first item at 1, and they are clicked after Enter has
    // brought the items in. They are passed on without a comparison with Rows(), so a caller has
    // to name rows that the demo RMR really has.
    for (int r : marked) f.GRIDRELDADOS->clickCell(r, 0);
    return f;
}

QList<Step> commerceWalk() {
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&commerce()); }};
    // Stops before a number is typed, which shows the state in which the screen waits for one. The
    // next step does the same for a sale.
    steps << Step{QStringLiteral("INFORMAR RMR"), [] {
                      Commerce& f = commerce();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR MERCADORIA DO RMR"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("INFORMAR VENDA"), [] {
                      Commerce& f = commerce();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR MERCADORIA DE VENDA"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Each demo RMR: a supplier's, a customer's with referenced documents, a branch's partly judged.
    for (const char* rmr : {"160001", "160002", "160003"})
        steps << Step{QStringLiteral("SEL ") + QLatin1String(rmr), [rmr] { return static_cast<ui::Form*>(&commerceOn(QLatin1String(rmr), {1})); }};
    steps << Step{QStringLiteral("APROVAR"), [] {
                      // Two rows are marked, so the approval is shown for several items at once.
                      // The observation that follows is deliberately left unconfirmed within this
                      // step: BTCONFIRMAR_Click is not called.
                      Commerce& f = commerceOn(QStringLiteral("160001"), {1, 2});
                      f.BTAPROVAR_Click();
                      f.TXTOBS_VELDO->setText(QStringLiteral("EMBALAGEM ORIGINAL LACRADA, ACESSORIOS CONFERIDOS E FOTO DE ACORDO COM O CADASTRO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("TESTAR"), [] {
                      // Marks row 3 of the same RMR, a row the approval step does not use.
                      Commerce& f = commerceOn(QStringLiteral("160001"), {3});
                      f.BTTESTAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("REPROVAR"), [] {
                      Commerce& f = commerceOn(QStringLiteral("160002"), {1});
                      f.BtReprovar_Click();
                      // Takes the second action, since List counts from 0. The pick follows
                      // BtReprovar_Click and needs at least two entries in the list at that point.
                      f.CMBACAO->pick(f.CMBACAO->List(1));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Finishes the rejection begun in the step before, on its marked row and chosen action. It
    // uses commerce() and not commerceOn(), which would cancel and lose both; the text goes in
    // before the confirmation so that it is there when the handler runs.
    steps << Step{QStringLiteral("CONFIRMADO"), [] {
                      Commerce& f = commerce();
                      f.Text2->setText(QStringLiteral("CAIXA AMASSADA"));
                      f.BTCONFIRMAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    refusedNumbers(steps, commerce, {"CQ-AUDITAR MERCADORIA DO RMR", "CQ-AUDITAR MERCADORIA DE VENDA"});
    return steps;
}
[[maybe_unused]] const bool commerceWalkAdded = add({"MORVAN_FRMVELDO_VENDA", commerceWalk, 2, true});

using Failure = MORVAN_FRMANALISEFALHA;

// The failure analysis from the main window's menu entry.
Failure& failure() {
    // Set before the form is fetched, so that a form created by this very call already finds it.
    // It is written again on each call because the global is shared: consoleWalk gives it another
    // value.
    g::CONTEXTO_CHAMADOR = QStringLiteral("ANALISE");
    return ui::Forms::get<Failure>();
}

// Returns the first row below the heading whose cell equals the text exactly, including case, or
// -1 if there is none. With 170001 in row 1 and 170002 in row 2, asking for 170002 gives 2. Since
// a match is at least 1, callers can test for r > 0.
int gridRow(ui::FlexGrid* g, int col, const QString& text) {
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, col) == text) return r;
    return -1;
}

// The items of a demo note, from the list of notes.
Failure& failureNote(const QString& rmr) {
    Failure& f = failure();
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(QStringLiteral("AF-INSPEÇÃO VISUAL DA NOTA FISCAL"));
    // The double click opens the note. A note that is not listed is passed over, and the caller
    // then gets the screen still on its list.
    if (const int r = gridRow(f.GRIDDADOS, 0, rmr); r > 0) f.GRIDDADOS->dblClickCell(r, 0);
    return f;
}

// One unit of a demo note picked for its verdict.
Failure& failureUnit(const QString& rmr, const QString& os) {
    Failure& f = failureNote(rmr);
    // The unit is found by the order number in column 1, so its position in the note does not
    // matter. If it is absent, the note comes back with no unit chosen, and picks made by the
    // caller have no unit behind them.
    if (const int r = gridRow(f.GRIDNOTA, 1, os); r > 0) f.GRIDNOTA->clickCell(r, 1);
    return f;
}

QList<Step> failureWalk() {
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&failure()); }};
    steps << Step{QStringLiteral("INSPECAO"), [] {
                      Failure& f = failure();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(QStringLiteral("AF-INSPEÇÃO VISUAL DA NOTA FISCAL"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("ANALISE"), [] { return static_cast<ui::Form*>(&failureNote(QStringLiteral("170001"))); }};
    steps << Step{QStringLiteral("SEL"), [] { return static_cast<ui::Form*>(&failureUnit(QStringLiteral("170001"), QStringLiteral("170011"))); }};
    // The verdict is filled in but BTVISTO_Click is not called, which leaves unit 170016 unjudged
    // for the step after this one.
    steps << Step{QStringLiteral("SEL OK-LIBERADO"), [] {
                      Failure& f = failureUnit(QStringLiteral("170001"), QStringLiteral("170016"));
                      f.CMBINSPECAO->pick(QStringLiteral("OK-LIBERADO"));
                      f.TXTOBSINSP->setText(QStringLiteral("EMBALAGEM ORIGINAL, LACRE DE GARANTIA INTACTO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Changed elsewhere after it was shown (its status gone and come back): the verdict is
    // refused and the note's units shown again as they now stand, none chosen.
    steps << Step{QStringLiteral("VISTO recusado, nota mostrada de novo"), [] {
                      Failure& f = failureUnit(QStringLiteral("170001"), QStringLiteral("170016"));
                      f.CMBINSPECAO->pick(QStringLiteral("OK-LIBERADO"));
                      f.TXTOBSINSP->setText(QStringLiteral("EMBALAGEM ORIGINAL, LACRE DE GARANTIA INTACTO"));
                      {
                          // The unit is chosen and its verdict filled in before the row is
                          // touched, so the form holds what it read earlier. The scope closes
                          // again before BTVISTO_Click.
                          db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                          // The sign is turned and turned back, as in 9, -9, 9. The refusal
                          // therefore has to come from noticing that the row was written, not from
                          // a different status.
                          db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = -SPK WHERE NR_OS = 170016"));
                          db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = -SPK WHERE NR_OS = 170016"));
                      }
                      f.BTVISTO_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("SEL GARANTIA DE VENDA"), [] {
                      Failure& f = failureUnit(QStringLiteral("170001"), QStringLiteral("170012"));
                      // The result of the inspection is picked first and the action after it, the
                      // order used throughout this walk. The action is picked by its full text, so
                      // a change of wording in the list has to be repeated here.
                      f.CMBINSPECAO->pick(QStringLiteral("OK-LIBERADO"));
                      f.CMBACAO->pick(QStringLiteral("DAR GARANTIA-ENCAMINHAR TESTES TECNICO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("SEL DIVERGENTE"), [] {
                      Failure& f = failureUnit(QStringLiteral("170001"), QStringLiteral("170015"));
                      // A negative result takes another path than an approval: the reason for
                      // return, then the restriction, and no action from CMBACAO. The correct part
                      // number is filled in last, for this case of a product that is not the one
                      // declared.
                      f.CMBINSPECAO->pick(QStringLiteral("NÃO"));
                      f.CMBMOTIVODEV->pick(QStringLiteral("DEVOLVER DIVERGENTE(DIV)"));
                      f.CMBRESTRICAO->pick(QStringLiteral("PRODUTO INFORMADO # RECEBIDO"));
                      f.TXTPNCORRETO->setText(QStringLiteral("PN-IMP200-B"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Fills in the same verdict that the closing step uses, but leaves it ungiven. Calling
    // BTVISTO_Click here would judge unit 170021 before that step needs it.
    steps << Step{QStringLiteral("SEL IBM"), [] {
                      Failure& f = failureUnit(QStringLiteral("170002"), QStringLiteral("170021"));
                      f.CMBINSPECAO->pick(QStringLiteral("NÃO"));
                      f.CMBMOTIVODEV->pick(QStringLiteral("DEVOLVER S/CONSERTO(BAD)"));
                      f.CMBRESTRICAO->pick(QStringLiteral("PRODUTO SEM CONSERTO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Every unit of the IBM customer's note inspected: the closing.
    steps << Step{QStringLiteral("ENCERRAR"), [] {
                      Failure& f = failureUnit(QStringLiteral("170002"), QStringLiteral("170021"));
                      f.CMBINSPECAO->pick(QStringLiteral("NÃO"));
                      f.CMBMOTIVODEV->pick(QStringLiteral("DEVOLVER S/CONSERTO(BAD)"));
                      f.CMBRESTRICAO->pick(QStringLiteral("PRODUTO SEM CONSERTO"));
                      f.BTVISTO_Click();
                      // The two other units are judged on the note already open. Going through
                      // failureUnit again would cancel and reopen it, and the closing that follows
                      // the last verdict is what this step is after.
                      for (const char* os : {"170022", "170023"}) {
                          // The row is looked up again for each unit, because the verdict just
                          // given may have changed the grid.
                          if (const int r = gridRow(f.GRIDNOTA, 1, QLatin1String(os)); r > 0) f.GRIDNOTA->clickCell(r, 1);
                          f.CMBINSPECAO->pick(QStringLiteral("OK-LIBERADO"));
                          // The action is picked if the list offers one; with an empty list the
                          // unit is judged on its inspection result alone.
                          if (f.CMBACAO->ListCount() > 0) f.CMBACAO->pick(QStringLiteral("Trocar a Mercadoria-Enviar outra"));
                          f.BTVISTO_Click();
                      }
                      // Comes after the third verdict, since this field belongs to the closing and
                      // not to a single unit.
                      f.TXTSPGIBM->setText(QStringLiteral("51/26"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << refused(QStringLiteral("RECUSADO nota"), [] {
                         Failure& f = failure();
                         f.BTCANCELAR_Click();
                         f.CMBSEL->pick(QStringLiteral("AF-INSPEÇÃO VISUAL DA NOTA FISCAL"));
                         return static_cast<ui::Form*>(&f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    steps << Step{QStringLiteral("INFORMAR"), [] {
                      Failure& f = failure();
                      f.BTCANCELAR_Click();
                      // The maintenance menu comes before the pick, because the process chosen
                      // next belongs to it. The cancel must precede both, or it would undo the
                      // switch.
                      f.MNU_REPARO_Click();
                      f.CMBSEL->pick(QStringLiteral("CMER-REFAZER A INSPEÇÃO VISUAL DA OS"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // Relies on the maintenance process picked in the step before; failure() returns the form
    // without starting it over.
    steps << Step{QStringLiteral("SEL MANUTENÇÃO"), [] {
                      Failure& f = failure();
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("170031\r"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // A maintenance verdict: the screen is back as it opened, the analysis with its steps.
    steps << Step{QStringLiteral("VISTO manutenção"), [] {
                      Failure& f = failure();
                      f.BTCANCELAR_Click();
                      f.MNU_REPARO_Click();
                      f.CMBSEL->pick(QStringLiteral("CMER-REFAZER A INSPEÇÃO VISUAL DA OS"));
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("170031\r"));
                      f.CMBINSPECAO->pick(QStringLiteral("OK-LIBERADO"));
                      // The action is put in as text and not picked from the list, so the step
                      // does not need an entry with exactly this wording.
                      f.CMBACAO->setEditText(QStringLiteral("DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE"));
                      f.BTVISTO_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << refused(QStringLiteral("RECUSADO manutenção"), [] {
                         Failure& f = failure();
                         f.BTCANCELAR_Click();
                         f.MNU_REPARO_Click();
                         f.CMBSEL->pick(QStringLiteral("CMER-REFAZER A INSPEÇÃO VISUAL DA OS"));
                         return static_cast<ui::Form*>(&f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}
[[maybe_unused]] const bool failureWalkAdded = add({"MORVAN_FRMANALISEFALHA", failureWalk, 1, true});

// Opened as a user opens it: the workstation's lot search, a head office with branches.
QList<Step> chooserWalk() {
    // Looks the chooser up by name when a step runs. It is not fetched through Forms::get like the
    // other screens, because here the workstation is what brings it up.
    auto chooser = [] { return byName("SIS_SUBFRMFILIAL"); };
    return {{QStringLiteral("filiais da matriz"), [chooser] {
                 Workstation& f = workstation();
                 f.BTCANCELAR_Click();
                 f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR LOTE"));
                 // An entry is picked, unlike the lot confirmation, which merely sets the text:
                 // choosing this head office is what opens the chooser. The steps after this one
                 // work on that chooser and cannot run before it.
                 f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
                 return chooser();
             }},
            {QStringLiteral("filial escolhida"), [chooser] {
                 auto* c = static_cast<SIS_SUBFRMFILIAL*>(chooser());
                 // Takes the last branch: with three entries, index 2. The check on ListCount
                 // keeps an empty list from asking for index -1.
                 if (c->CMBRAZAO->ListCount() > 0) c->CMBRAZAO->pick(c->CMBRAZAO->List(c->CMBRAZAO->ListCount() - 1));
                 return static_cast<ui::Form*>(c);
             }},
            {QStringLiteral("matriz"), [chooser] {
                 auto* c = static_cast<SIS_SUBFRMFILIAL*>(chooser());
                 c->OPTMATRIZ->click();
                 return static_cast<ui::Form*>(c);
             }},
            {QStringLiteral("matriz e filiais"), [chooser] {
                 auto* c = static_cast<SIS_SUBFRMFILIAL*>(chooser());
                 // isVisibleTo asks whether the option would show if the chooser were shown, so it
                 // can be true while the chooser itself is off the screen, where isVisible would
                 // be false. If the option is hidden, the chooser is returned as it stands.
                 if (c->OPTMATRIZFILIAL->isVisibleTo(c)) c->OPTMATRIZFILIAL->click();
                 return static_cast<ui::Form*>(c);
             }}};
}
[[maybe_unused]] const bool chooserWalkAdded = add({"SIS_SUBFRMFILIAL", chooserWalk});

using Console = MORVAN_FRMCSTRELESTATISTICA;

Console& console() { return ui::Forms::get<Console>(); }

// The console on a report of a step, its period the demo's months, searched when asked.
Console& consoleOn(const QString& step, const QString& report, bool search) {
    // The choices are made from the outside in: step, report, then period. Cancelling first keeps
    // the filters of an earlier report from reaching this one.
    Console& f = console();
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(step);
    f.CMBOPCAO->pick(report);
    f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
    // Both dates come from the scripted today, not from the machine's clock, so the period moves
    // with the scripted date. If that is 30/06/2026, the period runs from 02/03/2026, 120 days
    // earlier, to 30/06/2026.
    f.period->MSKDATAINICIO->setText(ui::ScriptedUi::today().addDays(-120).toString(QStringLiteral("dd/MM/yyyy")));
    f.period->MSKDATAFIM->setText(ui::ScriptedUi::today().toString(QStringLiteral("dd/MM/yyyy")));
    // Without the search the customer is left out as well. Callers use that to show the filters
    // alone, to search by themselves, or to provoke the refusal for a missing customer.
    if (search) {
        f.host.setCaption(QStringLiteral("LBLCRS"), QStringLiteral("2003"));
        f.party->CMBRAZAOSOCIAL->setText_(QStringLiteral("BETA SERVICOS INDUSTRIAIS S/A"));
        f.BTPESQUISAR_Click();
    }
    return f;
}

// The console with a product chosen: the panel shares the tab with the other filters.
Step consoleChosenProductStep() {
    return {QStringLiteral("produto escolhido"), [] {
                Console& f = consoleOn(QStringLiteral("CQ-RELATORIOS DE QUALIDADE"), QStringLiteral("01-NIVEL DE SERVIÇO (SLA)"), false);
                // The tab is chosen before the product is searched, so that the form is returned
                // on the page that shows the panel.
                f.TABGERAL->setTab(0);
                f.product->OPTBUSCA_CODIGO_Click();
                ui::sendKeys(f.product->TXTCODPECA, QStringLiteral("NB-5001\r"));
                return static_cast<ui::Form*>(&f);
            }};
}

QList<Step> consoleWalk() {
    // Runs when the list is built, before its steps first ask for the form. The steps do not set
    // it again, so it holds for them as long as nothing else, such as failure(), writes the global
    // in between.
    g::CONTEXTO_CHAMADOR = QStringLiteral("RELATORIO-VELDO");
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&console()); }};
    steps << Step{QStringLiteral("INFORMAR"), [] {
                      Console& f = console();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(QStringLiteral("CQ-RELATORIOS DE QUALIDADE"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("RELATORIO 05"), [] {
                      return static_cast<ui::Form*>(&consoleOn(QStringLiteral("CQ-RELATORIOS DE QUALIDADE"), QStringLiteral("05-INDICE DE QUALIDADE INTERNO"), false));
                  }};
    const std::pair<const char*, const char*> reports[] = {
        {"01", "01-NIVEL DE SERVIÇO (SLA)"}, {"02", "02-YIELD DO REPARO"}, {"03", "03-INDICE DE QUALIDADE EXTERNO"},
        {"05", "05-INDICE DE QUALIDADE INTERNO"}, {"14", "14-RELATORIO DE SERVIÇO GARANTIA 23"}};
    for (const auto& [n, name] : reports)
        steps << Step{QStringLiteral("PESQUISADO ") + QLatin1String(n), [name] {
                          return static_cast<ui::Form*>(&consoleOn(QStringLiteral("CQ-RELATORIOS DE QUALIDADE"), QString::fromUtf8(name), true));
                      }};
    steps << consoleChosenProductStep();
    steps << Step{QStringLiteral("GARANTIA"), [] {
                      return static_cast<ui::Form*>(&consoleOn(QStringLiteral("CQ-RELATORIO GARANTIA DE SERVIÇO"), QStringLiteral("GARANTIA DE SERVIÇO - TODAS AS CONTAS"), false));
                  }};
    steps << Step{QStringLiteral("GARANTIA PESQUISADO"), [] {
                      // Passes false and presses the search itself, so that this report is
                      // searched over the period with no customer set. Passing true would fill in
                      // the customer first.
                      Console& f = consoleOn(QStringLiteral("CQ-RELATORIO GARANTIA DE SERVIÇO"), QStringLiteral("GARANTIA DE SERVIÇO - TODAS AS CONTAS"), false);
                      f.BTPESQUISAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    // The yield report searched without its customer.
    steps << refused(QStringLiteral("RECUSADO sem cliente"), [] {
                         // Prepares the report without searching; the search is left to the second
                         // function, so that the refusal is met there and not during the
                         // preparation.
                         return static_cast<ui::Form*>(&consoleOn(QStringLiteral("CQ-RELATORIOS DE QUALIDADE"), QStringLiteral("02-YIELD DO REPARO"), false));
                     }, [](ui::Form* f) { static_cast<Console*>(f)->BTPESQUISAR_Click(); });
    return steps;
}
[[maybe_unused]] const bool consoleWalkAdded = add({"MORVAN_FRMCSTRELESTATISTICA", consoleWalk, 1, true});

} // namespace

} // namespace layoutwalk
