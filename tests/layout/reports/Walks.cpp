// The report consoles.
#include "tests/layout/ScreenWalks.h"

#include "reports/VIZOR_FRMGERENCIAFISCAL.h"
#include "reports/VIZOR_FRMRELATORIOS.h"
#include "tests/support/AccessKey.h"

namespace layoutwalk {
namespace {

// The fiscal-pendency console: the step, the report, both views searched, a chosen product.
QList<Step> pendencyWalk() {
    using Pendency = VIZOR_FRMRELATORIOS;
    // The return type is written out because a deduced one would drop the reference and ask for a
    // copy of the form. The lambda captures nothing, so the steps hold their own copies of it
    // after this function returns.
    auto on = [](const char* report) -> Pendency& {
        Pendency& f = ui::Forms::get<Pendency>();
        f.BTCANCELAR_Click();
        f.CMBSEL->pick(QStringLiteral("VZ-PENDENCIA FISCAL DE SERVIÇO"));
        // A null report stops at the chosen step, before a report is picked; INFORMAR uses this.
        if (report) f.CMBOPCAO->pick(QString::fromUtf8(report));
        return f;
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&ui::Forms::get<Pendency>()); }};
    steps << Step{QStringLiteral("INFORMAR"), [on] { return static_cast<ui::Form*>(&on(nullptr)); }};
    steps << Step{QStringLiteral("RELATORIO 45"), [on] { return static_cast<ui::Form*>(&on("45-PENDENCIA DE REPARO")); }};
    steps << Step{QStringLiteral("PESQUISADO ANALITICO"), [on] {
                      Pendency& f = on("48-PENDENCIA FISCAL GERAL");
                      f.CMBGRID->setText_(QStringLiteral("DETALHADA"));
                      // The product's code is written straight to its label, without a product
                      // search. This report is refused when it has no filter at all, so the code
                      // must be there before BTPESQUISAR_Click.
                      f.host.setCaption(QStringLiteral("LBLCODPROD"), QStringLiteral("6001"));
                      f.BTPESQUISAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("PESQUISADO SINTETICO"), [on] {
                      Pendency& f = on("46-PENDENCIA FISCAL");
                      // The summary view is chosen first and its groupings ticked afterwards, so
                      // that the choice of view cannot undo them. CHKAGRP is indexed by the number
                      // of each Box value, so the array and the enumeration have to keep the same
                      // order.
                      f.OPTSINTETICO_Click();
                      for (grouping::Box b : {grouping::Box::Data, grouping::Box::Razao, grouping::Box::Produto, grouping::Box::Status})
                          f.CHKAGRP[int(b)]->setValue(1);
                      f.BTPESQUISAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("PESQUISADO por Alt+P no item da OCC"), [on] {
                      Pendency& f = on("47-PENDENCIA FISCAL DE SAIDA");
                      f.nfe->TXTNR_NFE->setText(QStringLiteral("14701"));
                      f.host.ATUALIZAR_PESQUISA();
                      // The form is really shown here because a widget can hold the keyboard focus
                      // and receive an access key when it is visible. The page is turned before
                      // the focus is given for the same reason. The form is hidden again before it
                      // is returned.
                      f.QWidget::show();
                      f.TABGERAL->setTab(0);
                      f.occ->TXTItemOCC->setFocus();
                      testing_support::pressAccessKey(&f, Qt::Key_P);
                      f.QWidget::hide();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("produto escolhido"), [on] {
                      Pendency& f = on("46-PENDENCIA FISCAL");
                      // Turns to the page with the product panel first. The code is then typed
                      // with Enter, so the product comes from the screen's own search and not from
                      // labels set by hand.
                      f.TABGERAL->setTab(2);
                      f.product->OPTBUSCA_CODIGO_Click();
                      ui::sendKeys(f.product->TXTCODPECA, QStringLiteral("NB-100\r"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // The general report searched with no customer, product or document.
    steps << refused(QStringLiteral("RECUSADO 48 sem filtro"), [on] { return static_cast<ui::Form*>(&on("48-PENDENCIA FISCAL GERAL")); },
                     [](ui::Form* f) { static_cast<Pendency*>(f)->BTPESQUISAR_Click(); });
    return steps;
}
[[maybe_unused]] const bool pendencyWalkAdded = add({"VIZOR_FRMRELATORIOS", pendencyWalk, 1, true});

// The fiscal management console: the procedure and step lists, the report help, both filter
// pages, the result page after a search, a chosen product and party.
QList<Step> gerenciaWalk() {
    using Gerencia = VIZOR_FRMGERENCIAFISCAL;
    // Starts the form over and picks the procedure before the step, as the step list belongs to
    // the procedure. With a null step it stops at the procedure, which is the state SELECAO shows.
    auto on = [](const char* step) -> Gerencia& {
        Gerencia& f = ui::Forms::get<Gerencia>();
        f.BTCANCELAR_Click();
        f.CMBSELECAO->pick(QStringLiteral("GERENCIA FISCAL - PENDENCIA FISCAL DE SERVIÇO"));
        if (step) f.CMBSEL->pick(QString::fromUtf8(step));
        return f;
    };
    // The product as the picker hands it back.
    auto chosen = [](Gerencia& f) -> Gerencia& {
        // Fills the labels and swaps the search panel for the chosen one without running a search.
        // It has to be applied after on(), whose cancel starts the form over, and it returns the
        // same form so that the two calls can be nested.
        f.product->LBLCODPROD->setCaption(QStringLiteral("14031"));
        f.product->LBLCODIGO->setCaption(QStringLiteral("GF-310"));
        f.product->LBLPNCLIENTE->setCaption(QStringLiteral("PN-GF-310-A"));
        f.product->LBLPRODUTO->setCaption(QStringLiteral("MONITOR DE VIDEO GF-310"));
        f.product->FRAPRODUTO->setVisible(false);
        f.product->FRAPRODUTO_SELECIONADO->setVisible(true);
        return f;
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&ui::Forms::get<Gerencia>()); }};
    steps << Step{QStringLiteral("SELECAO"), [on] { return static_cast<ui::Form*>(&on(nullptr)); }};
    steps << Step{QStringLiteral("RELATORIO"), [on] { return static_cast<ui::Form*>(&on("RELATORIOS")); }};
    steps << Step{QStringLiteral("CONSULTAR"), [on] { return static_cast<ui::Form*>(&on("GF-CONSULTAR PENDENCIA FISCAL")); }};
    steps << Step{QStringLiteral("CONSULTAR detalhes"), [on] {
                      Gerencia& f = on("GF-CONSULTAR PENDENCIA FISCAL");
                      // Turns to the second filter page, as pages count from 0; the step before
                      // shows the one the form opens on.
                      f.TABGERAL->setTab(1);
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("PESQUISADO"), [on, chosen] {
                      Gerencia& f = chosen(on("GF-CONSULTAR PENDENCIA FISCAL"));
                      f.BTPESQUISAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("produto escolhido"), [on] {
                      Gerencia& f = on("GF-CONSULTAR PENDENCIA FISCAL");
                      f.product->OPTBUSCA_CODIGO_Click();
                      // This product is typed and searched for, while chosen() sets its labels
                      // directly, so the two ways to a chosen product are both walked.
                      ui::sendKeys(f.product->TXTCODPECA, QStringLiteral("GF-320\r"));
                      f.period->CMBDATA->pick(QStringLiteral("MES/ANO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // A filter changed after a search: Pesquisar again, and nothing to print or export yet.
    steps << Step{QStringLiteral("PESQUISADO filtro mudado"), [on, chosen] {
                      Gerencia& f = chosen(on("GF-CONSULTAR PENDENCIA FISCAL"));
                      f.BTPESQUISAR_Click();
                      // The filter is changed after the search on purpose. Picked before it, the
                      // change would be part of the search and the step would look like the plain
                      // PESQUISADO.
                      f.CMBSETOR->pick(QStringLiteral("TODOS"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // A half-typed start of the period: refused, and the box is empty again.
    steps << refused(QStringLiteral("RECUSADO data"), [on, chosen] {
                         Gerencia& f = chosen(on("GF-CONSULTAR PENDENCIA FISCAL"));
                         f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
                         // Only the end of the period is filled in; the start stays empty and gets
                         // the focus, ready for the half-typed date.
                         f.period->MSKDATAFIM->setText(QStringLiteral("31/12/2026"));
                         f.period->MSKDATAINICIO->setFocus();
                         return static_cast<ui::Form*>(&f);
                     },
                     [](ui::Form* form) {
                         auto* f = static_cast<Gerencia*>(form);
                         // Three digits of an eight-digit date: 12 for the day and the 0 of a
                         // month. The search is then asked for through the button itself, which
                         // has to be enabled for the refusal to come up.
                         ui::sendKeys(f->period->MSKDATAINICIO, QStringLiteral("120"));
                         f->BTPESQUISAR->click();
                     });
    return steps;
}
[[maybe_unused]] const bool gerenciaWalkAdded = add({"VIZOR_FRMGERENCIAFISCAL", gerenciaWalk});

} // namespace

} // namespace layoutwalk
