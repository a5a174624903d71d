// The purchase screens.
#include "tests/layout/ScreenWalks.h"

#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA_CMER.h"
#include "db/Connection.h"
#include "db/Sql.h"

namespace layoutwalk {
namespace {

// Screens only opened.
[[maybe_unused]] const bool statusAdded = add({"COMPRA_FRMSTATUSCOMPRA", [] { return single("COMPRA_FRMSTATUSCOMPRA"); }});

// The helpers build on one another: on gives a clean screen at a step, loaded opens request 37001
// there, and saved writes a new request. Each step runs its chain from the start, so none relies
// on the state the step before it left on the screen.
QList<Step> purchaseRequestWalk() {
    using Request = COMPRA_FRMSOLICITACOMPRA;
    auto screen = [] { return ui::Forms::byNameAs<Request>(QStringLiteral("COMPRA_FRMSOLICITACOMPRA")); };
    const QString supervisor = QStringLiteral("SCPRA-POSICIONAR SOLICITAÇÃO (SUPERVISOR)"), entry = QStringLiteral("SCPRA-SOLICITAR COMPRA");
    // Afresh under a caller's context, then a step chosen.
    auto on = [screen](const QString& context, const QString& step) {
        Request* f = screen();
        // The caption is set before the cancel because the cancel puts the screen back to its
        // start, and that start has to be the new context's. The other way round it would be reset
        // under the previous one.
        f->LBLOUTROFORM->setCaption(context);
        f->BTCANCELAR_Click();
        if (!step.isEmpty()) f->CMBSEL->pick(step);
        return f;
    };
    auto item = [](Request* f, int row) {
        // Row numbers count the heading as 0, so row 2 needs at least three rows. With a shorter
        // grid no cell is clicked and the form is returned as it is.
        if (row < f->GRIDPEDIDO->Rows()) f->GRIDPEDIDO->clickCell(row, 1);
        return static_cast<ui::Form*>(f);
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [screen] {
                      // Set before the form is fetched, so that a first load finds it. Later steps
                      // hand over their context through the LBLOUTROFORM caption instead.
                      g::CONTEXTO_CHAMADOR = QStringLiteral("VELDO");
                      return static_cast<ui::Form*>(screen());
                  }};
    steps << Step{QStringLiteral("INFORMAR"), [on, supervisor] { return static_cast<ui::Form*>(on(QStringLiteral("VELDO"), supervisor)); }};
    steps << refused(QStringLiteral("INFORMAR recusado"), [on, supervisor] { return static_cast<ui::Form*>(on(QStringLiteral("VELDO"), supervisor)); },
                     typed("TXTNUMERO", QStringLiteral("37004")));
    auto loaded = [on, supervisor] {
        // Request 37001 is the one the positioning steps below judge; the concurrent change
        // further down names the same number in its SQL, so the two must be changed together.
        Request* f = on(QStringLiteral("VELDO"), supervisor);
        ui::sendKeys(f->TXTNUMERO, QStringLiteral("37001\r"));
        return f;
    };
    steps << Step{QStringLiteral("SEL 706"), [loaded] { return static_cast<ui::Form*>(loaded()); }};
    steps << Step{QStringLiteral("SEL cabecalho"), [loaded] {
                      Request* f = loaded();
                      f->TABGERAL->setTab(0);
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("POSICIONAR"), [loaded, item] { return item(loaded(), 2); }};
    steps << Step{QStringLiteral("POSICIONAR aprovado"), [loaded, item] {
                      Request* f = loaded();
                      // The item has to be chosen before BTAPROVAR_Click, which takes no argument
                      // and so can only go by what the screen has selected.
                      item(f, 2);
                      f->BTAPROVAR_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("POSICIONAR alterado em outra estacao"), [loaded, item] {
                      Request* f = loaded();
                      // The order makes the case: the form reads item 3 and has it selected, and
                      // only then does the row change in the database. Were the update made before
                      // the load, the screen would simply show the approved item and there would
                      // be no conflict.
                      item(f, 3);
                      // Another supervisor judges the same item meanwhile: nothing is written, the items are read again.
                      db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                      db::Execute(QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 190002, SPK = 151 "
                                                 "WHERE NR_SCPRA = 37001 AND ITEM = 3"));
                      f->BtReprovar_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("NOVO"), [on, entry] { return static_cast<ui::Form*>(on(QStringLiteral("SCPRA"), entry)); }};
    // Runs a real save each time it is called, so "INCLUIR", "REPARO" and "ALTERAR" each work on a
    // request of their own instead of sharing one.
    auto saved = [on, entry] {
        Request* f = on(QStringLiteral("SCPRA"), entry);
        f->TXTJUSTIFICATIVA->setText_(QStringLiteral("PAPEL PARA AS ETIQUETAS DA EXPEDIÇÃO E FITAS PARA A IMPRESSORA TERMICA"));
        // Saving comes before the items because they are filed under the request's number, which
        // is read from the LBLnScpra caption.
        f->BTSALVAR_Click();
        {
            // The braces end the connection's scope before the grid is read again. The caption is
            // passed twice because the statement has one placeholder for the number in each of its
            // two rows: item 1 with quantity 2, item 2 with 12.5.
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            db::Execute(QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SIT_REG) VALUES (?, 1, 4, 2, 'E'), "
                                       "(?, 2, 240003, 12.5, 'E')"),
                        {f->LBLnScpra->Caption(), f->LBLnScpra->Caption()});
        }
        // The items were written past the form, straight into the table, so the grid knows nothing
        // of them until it is loaded again.
        f->CARREGAR_GRIDSCPRA_ARQPEDIDO();
        f->TABGERAL->setTab(1);
        return f;
    };
    steps << Step{QStringLiteral("INCLUIR"), [saved] { return static_cast<ui::Form*>(saved()); }};
    steps << Step{QStringLiteral("REPARO"), [saved, item] { return item(saved(), 1); }};
    steps << Step{QStringLiteral("ALTERAR"), [saved, item] {
                      Request* f = saved();
                      item(f, 1);
                      f->BtAlterar_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("SUPERVISOR"), [on, supervisor] {
                      // The supervisor's list is the purchase context's: its step filed under that procedure.
                      auto doc = [](const char* sql) {
                          db::ConnectionScope conn(QStringLiteral("VANTORIS_DOC"));
                          db::Execute(QString::fromLatin1(sql));
                      };
                      doc("UPDATE vantoris_doc_pke_processo SET PRC = 8101, CMER = NULL WHERE PKE = 706");
                      Request* f = on(QStringLiteral("SCPRA"), supervisor);
                      // Puts process 706 back to the values the VELDO steps count on. The list was
                      // read by on() just before, so the screen keeps showing the step although
                      // the row has changed again.
                      doc("UPDATE vantoris_doc_pke_processo SET PRC = 8199, CMER = 'VELDO' WHERE PKE = 706");
                      return static_cast<ui::Form*>(f);
                  }};
    return steps;
}
[[maybe_unused]] const bool purchaseRequestWalkAdded = add({"COMPRA_FRMSOLICITACOMPRA", purchaseRequestWalk});

QList<Step> purchaseOrderWalk() {
    using Order = COMPRA_FRMSOLICITACOMPRA_CMER;
    auto screen = [] {
        // Written at each call and not just once, because the global is shared with the other
        // walks and may hold another screen's caller by now.
        g::CONTEXTO_CHAMADOR = QStringLiteral("CMER_COMPRA_DIRETA");
        return ui::Forms::byNameAs<Order>(QStringLiteral("COMPRA_FRMSOLICITACOMPRA_CMER"));
    };
    // Afresh, a step chosen and, when given, an order typed by its number.
    auto on = [screen](const char* step, const char* kind = nullptr, const char* number = nullptr) {
        Order* f = screen();
        f->BTCANCELAR_Click();
        // Steps are read as UTF-8 since "MANUTENÇÃO" has accented letters; the kinds and numbers
        // below are plain ASCII, for which Latin-1 gives the same text.
        f->CMBSEL->pick(QString::fromUtf8(step));
        // The kind says which number the field will take, so it is picked before typing: 38101
        // goes with "NR OCF", 38002 with "NR PCFOR" and 37004 with "NR SCPRA".
        if (kind) f->CMBOPCAO->pick(QString::fromLatin1(kind));
        if (number) ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(number) + QStringLiteral("\r"));
        return f;
    };
    auto form = [](Order* f) { return static_cast<ui::Form*>(f); };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [screen, form] { return form(screen()); }};
    steps << Step{QStringLiteral("INFORMAR"), [on, form] { return form(on("CD05-ALTERAR ORDEM DE COMPRA")); }};
    steps << refused(QStringLiteral("INFORMAR recusado"), [on, form] { return form(on("CD05-ALTERAR ORDEM DE COMPRA", "NR PCFOR")); },
                     typed("TXTNUMERO", QStringLiteral("99999")));
    steps << Step{QStringLiteral("SEL alterar"), [on, form] { return form(on("CD05-ALTERAR ORDEM DE COMPRA", "NR OCF", "38101")); }};
    steps << Step{QStringLiteral("SEL reimprimir"), [on, form] { return form(on("CD06-REIMPRIMIR ORDEM DE COMPRA", "NR PCFOR", "38002")); }};
    steps << Step{QStringLiteral("SEL reimprimir pedido"), [on, form] {
                      Order* f = on("CD06-REIMPRIMIR ORDEM DE COMPRA", "NR PCFOR", "38002");
                      f->BTREIMPRIMIR_Click();
                      return form(f);
                  }};
    steps << Step{QStringLiteral("SEL estornar"), [on, form] {
                      Order* f = on("CD04-ESTORNAR ORDEM DE COMPRA", "NR SCPRA", "37004");
                      f->CMBJUSTIFICATIVA->pick(QStringLiteral("ORDEM DE COMPRA EMITIDA POR ENGANO"));
                      f->TXTJUSTIFICATIVA->setText_(QStringLiteral("O FORNECEDOR CANCELOU O PEDIDO PF-2026-0381 E EMITIU OUTRO NA MESMA DATA"));
                      f->CHKESTORNO->setValue(1);
                      return form(f);
                  }};
    // Brings an order into editing: it is shown first under "MANUTENÇÃO", then BtAlterar_Click
    // acts on the one shown.
    auto changing = [on](const char* number) {
        Order* f = on("MANUTENÇÃO", "NR OCF", number);
        f->BtAlterar_Click();
        return f;
    };
    steps << Step{QStringLiteral("ALTERAR"), [changing, form] { return form(changing("38101")); }};
    steps << Step{QStringLiteral("ALTERAR item"), [changing, form] {
                      Order* f = changing("38101");
                      f->TABGERAL->setTab(3);
                      f->GRIDRELDADOS->clickCell(2, 3);
                      return form(f);
                  }};
    // The purchase received again elsewhere after it was shown: the item's deletion is refused
    // and the order and its purchase shown again as they now stand, no item chosen.
    steps << Step{QStringLiteral("ALTERAR item recusado, mostrado de novo"), [changing, form] {
                      Order* f = changing("38101");
                      f->TABGERAL->setTab(3);
                      // The item is found by its code in column 3, so the step does not depend on
                      // where the grid lists it. There is no break, so with repeated codes the
                      // last match would stay chosen.
                      for (int r = 1; r < f->GRIDRELDADOS->Rows(); ++r)
                          if (f->GRIDRELDADOS->TextMatrix(r, 3) == QLatin1String("PM-3001")) f->GRIDRELDADOS->clickCell(r, 3);
                      const auto receipt = [](int rmr) {
                          db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                          db::Execute(QStringLiteral("UPDATE ESTOQUE_CPRA SET RMR = ? WHERE nCPRA = 37501"), {rmr});
                      };
                      // Changed only after the form has shown the purchase, so that what it holds
                      // is out of date when the deletion is asked for.
                      receipt(38302);
                      // The reply is queued before the click, because the question comes up inside
                      // BTEXCLUIR_Click and there is no chance to answer it afterwards.
                      static_cast<ui::ScriptedUi&>(ui::seam()).answer(ui::vbYes);
                      f->BTEXCLUIR_Click();
                      // Restores the receipt once the refusal is on screen, so that the next step,
                      // which deletes the same item, does not meet the change made here.
                      receipt(38301);
                      return form(f);
                  }};
    steps << Step{QStringLiteral("ALTERAR item excluido"), [changing, form] {
                      Order* f = changing("38101");
                      f->TABGERAL->setTab(3);
                      for (int r = 1; r < f->GRIDRELDADOS->Rows(); ++r)
                          if (f->GRIDRELDADOS->TextMatrix(r, 3) == QLatin1String("PM-3001")) f->GRIDRELDADOS->clickCell(r, 3);
                      static_cast<ui::ScriptedUi&>(ui::seam()).answer(ui::vbYes);
                      f->BTEXCLUIR_Click();
                      return form(f);
                  }};
    steps << Step{QStringLiteral("INCLUIR"), [on, form] {
                      Order* f = on("CD05-ALTERAR ORDEM DE COMPRA", "NR OCF", "38101");
                      f->BTINCLUIR_Click();
                      // Values are typed in the Brazilian form, with a comma for decimals and a
                      // dot for thousands: "12,5" is 12.5 and "1.234,41" is 1234.41.
                      f->TXTQTDE->setText_(QStringLiteral("12,5"));
                      f->TXTVALOR->setText_(QStringLiteral("1.234,41"));
                      f->TXTIPI->setText_(QStringLiteral("10"));
                      f->TXTICM->setText_(QStringLiteral("SP"));
                      // Called by hand after the fields are filled, so that the calculation works
                      // on the complete set and not on a half-entered line.
                      f->CALCULAR_VALOR();
                      return form(f);
                  }};
    return steps;
}
[[maybe_unused]] const bool purchaseOrderWalkAdded = add({"COMPRA_FRMSOLICITACOMPRA_CMER", purchaseOrderWalk});

} // namespace

} // namespace layoutwalk
