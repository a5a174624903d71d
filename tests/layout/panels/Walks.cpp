// The product picker the panels hold (the branch chooser is walked as the workstation opens it).
#include "tests/layout/ScreenWalks.h"

#include "panels/SIS_FRMACESSO_CSTPRODUTO.h"

namespace layoutwalk {
namespace {

QList<Step> pickerWalk() {
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return byName("SIS_FRMACESSO_CSTPRODUTO"); }};
    // Every kind of query the picker offers, each with its own panel.
    for (int kind = 0; kind < 19; ++kind)
        steps << Step{QStringLiteral("consulta ") + QString::number(kind), [kind]() -> ui::Form* {
                          auto* p = static_cast<SIS_FRMACESSO_CSTPRODUTO*>(byName("SIS_FRMACESSO_CSTPRODUTO"));
                          if (kind < p->CMBCSTESTOQUE->ListCount()) p->CMBCSTESTOQUE->pick(p->CMBCSTESTOQUE->List(kind));
                          return p;
                      }};
    steps << Step{QStringLiteral("produto escolhido"), []() -> ui::Form* {
                      auto* p = static_cast<SIS_FRMACESSO_CSTPRODUTO*>(byName("SIS_FRMACESSO_CSTPRODUTO"));
                      p->CMBCSTESTOQUE->pick(QStringLiteral("DIRETO GRID"));
                      ui::sendKeys(p->TXTPESQUISA, QStringLiteral("CABO\r"));
                      if (p->GRIDESTOQUE->Rows() > 1) p->GRIDESTOQUE->clickCell(1, 1);
                      return p;
                  }};
    return steps;
}
[[maybe_unused]] const bool pickerWalkAdded = add({"SIS_FRMACESSO_CSTPRODUTO", pickerWalk});

} // namespace

} // namespace layoutwalk
