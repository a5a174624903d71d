#include "tests/layout/ScreenWalks.h"
#include "tests/support/AccessKey.h"

#include <QDate>

#include "common/DocLookups.h"
#include "common/Globals.h"
#include "panels/ProductPanel.h"
#include "panels/PartySelector.h"
#include "panels/SIS_FRMACESSO_CSTPRODUTO.h"
#include "panels/SIS_SUBFRMFILIAL.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "platform/Ui.h"
#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX_DETALHE.h"
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "quality/MORVAN_FRMANALISEFALHA.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "quality/MORVAN_FRMVELDO_VENDA.h"
#include "quality/MORVAN_FRMCSTRELESTATISTICA.h"
#include "service/ctrlepf/CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "service/fichaentrada/ZIVEZUVA_FRMCSTA_FICHAENTRADA.h"
#include "service/laudotecnico/ZIVEZUVA_FRMLAUDO_TECNICO.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"
#include "fiscal/ESTOQUE_FRMCSTA_RELESTOQUE.h"
#include "fiscal/FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal/VIZOR_FRMCSTAR_PRENOTAFISCAL.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE.h"
#include "fiscal/FISCAL_SUBFRMDETALHE_RAZAO.h"
#include "fiscal/FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_FRMCCe_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"
#include "common/Frame.h"
#include "panels/viewer/HandOver.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA_CMER.h"
#include "reports/VIZOR_FRMGERENCIAFISCAL.h"
#include "reports/VIZOR_FRMRELATORIOS.h"
#include "tools/help/SIS_FRMAJUDA.h"
#include "tools/help/SIS_FRMAJUDA_CSTA_PKEPRC.h"
#include "tools/help/SIS_FRMAJUDA_MANUAL_PROCESSO.h"
#include "tools/support/SIS_FRMBREQ.h"
#include "tools/support/SIS_FRMRCFI.h"
#include "tools/support/SIS_FRMRCFI_LOG.h"
#include "tools/desk/ADM_FRMRH_CENTRAL.h"
#include "tools/desk/SIS_FRMCALCULADORA.h"
#include "tools/desk/SIS_FRMAGENDA.h"
#include "tools/mail/SIS_FRMCORREIO.h"
#include "tools/tasks/SIS_FRMCADASTRO_TAREFA.h"
#include "tools/tasks/SIS_FRMGERSERV.h"
#include "tools/desk/SIS_FRMCALENDARIO.h"

#include <QDate>
#include <QMetaObject>

namespace layoutwalk {
namespace {

ui::Form* byName(const char* name) { return ui::Forms::byName(QString::fromLatin1(name)); }

template <class T>
T* child(ui::Form* f, const char* name) {
    return f->findChild<T*>(QString::fromLatin1(name));
}

// A refused step: the screen brought to where the input is given, then the input it refuses.
Step refused(const QString& name, std::function<ui::Form*()> before, std::function<void(ui::Form*)> give) {
    return Step{name, [before, give] {
                    ui::Form* f = before();
                    give(f);
                    return f;
                }, before};
}

// A key typed into a box of the screen and Enter.
std::function<void(ui::Form*)> typed(const char* box, const QString& key) {
    return [box, key](ui::Form* f) { ui::sendKeys(child<QWidget>(f, box), key + QStringLiteral("\r")); };
}

QList<Step> single(const char* screen) {
    return {{QStringLiteral("INICIAR"), [screen] { return byName(screen); }}};
}

using Workstation = MORVAN_FRMVELDO_ORDEMSERVICO;

Workstation& workstation() { return ui::Forms::get<Workstation>(); }

// Every order a process lists, each shown in turn: the header panel with every demo
// value a user meets.
void eachListedOrder(QList<Step>& steps, const QString& process) {
    steps << Step{QStringLiteral("AUDITAR_OS ") + process, [process] {
                      Workstation& f = workstation();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(process);
                      return static_cast<ui::Form*>(&f);
                  }};
    // The orders are read when the step runs: the list is the demo's.
    for (int row = 1; row <= 12; ++row)
        steps << Step{QStringLiteral("SEL ") + process + QLatin1Char(' ') + QString::number(row), [process, row]() -> ui::Form* {
                          Workstation& f = workstation();
                          f.BTCANCELAR_Click();
                          f.CMBSEL->pick(process);
                          if (row >= f.GRIDDADOS->Rows()) return &f;   // fewer orders: the list again
                          ui::sendKeys(f.TXTNUMERO, f.GRIDDADOS->TextMatrix(row, 0) + QStringLiteral("\r"));
                          return &f;
                      }};
}

QList<Step> workstationWalk() {
    const QString one = QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO");
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&workstation()); }};
    steps << Step{QStringLiteral("INICIAR todos os processos"), [] {
                      Workstation& f = workstation();
                      f.CMBSEL->showPopup();
                      f.CMBSEL->hidePopup();
                      return static_cast<ui::Form*>(&f);
                  }};
    eachListedOrder(steps, one);
    eachListedOrder(steps, QStringLiteral("CQ-AUDITAR TERCEIRIZADO"));
    steps << Step{QStringLiteral("APROVAR"), [one] {
                      Workstation& f = workstation();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(one);
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("123\r"));
                      f.BTAPROVAR_Click();
                      f.TXTOBSVELDO->setText(QStringLiteral("EMBALAGEM ORIGINAL, ACESSORIOS CONFERIDOS"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("REPROVAR"), [one] {
                      Workstation& f = workstation();
                      f.BTCANCELAR_Click();
                      f.CMBSEL->pick(one);
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("124\r"));
                      f.BtReprovar_Click();
                      if (f.CMBMOTIVOREPROVA->ListCount() > 0) f.CMBMOTIVOREPROVA->pick(f.CMBMOTIVOREPROVA->List(0));
                      f.TXTOBSERVREPROVADO->setText(QStringLiteral("RISCO NA TAMPA"));
                      return static_cast<ui::Form*>(&f);
                  }};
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
                      f.product->OPTBUSCA_CODIGO_Click();
                      ui::sendKeys(f.product->TXTCODPECA, QStringLiteral("NB-5001\r"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("AUDITAR LOTE marcado"), [lot] {
                      Workstation& f = *lot();
                      for (int r = 1; r < f.GRIDPRODUTOS->Rows() && r <= 3; ++r) f.GRIDPRODUTOS->clickCell(r, 1);
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("CONFIRMAR"), [] {
                      Workstation& f = workstation();
                      f.party->CMBRAZAOSOCIAL->setEditText(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
                      f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
                      f.setCap(QStringLiteral("LBLCMZ"), QStringLiteral("2001"));
                      f.setCap(QStringLiteral("LBLCODPROD"), QStringLiteral("8"));
                      f.BTCONFIRMAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("APROVAR LOTE"), [] {
                      Workstation& f = workstation();
                      f.BTAPROVAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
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
                          static_cast<ui::ScriptedUi&>(ui::seam()).pickMenu(QString::fromUtf8(entry));
                          f.Form_MouseUp(2);
                          return static_cast<ui::Form*>(&f);
                      }};
    steps << Step{QStringLiteral("INFORMAR estorno"), [] {
                      Workstation& f = workstation();
                      f.BTCANCELAR_Click();
                      static_cast<ui::ScriptedUi&>(ui::seam()).pickMenu(QStringLiteral("ESTORNAR PROCESSO"));
                      f.Form_MouseUp(2);
                      if (f.CMBSEL->ListCount() > 0) f.CMBSEL->pick(f.CMBSEL->List(0));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("SEL estorno"), [] {
                      Workstation& f = workstation();
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("1002\r"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // A number no order has, for each kind of key.
    for (const char* process : {"CQ-AUDITAR ORDEM DE SERVIÇO", "CQ-AUDITAR TERCEIRIZADO"})
        steps << refused(QStringLiteral("RECUSADO ") + QString::fromUtf8(process), [process] {
                             Workstation& f = workstation();
                             f.BTCANCELAR_Click();
                             f.CMBSEL->pick(QString::fromUtf8(process));
                             return static_cast<ui::Form*>(&f);
                         }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}

using Commerce = MORVAN_FRMVELDO_VENDA;

Commerce& commerce() { return ui::Forms::get<Commerce>(); }

// The commerce screen on one demo RMR of the list, its marked rows given.
Commerce& commerceOn(const QString& rmr, std::initializer_list<int> marked = {}) {
    Commerce& f = commerce();
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR MERCADORIA DO RMR"));
    ui::sendKeys(f.TXTNUMERO, rmr + QStringLiteral("\r"));
    for (int r : marked) f.GRIDRELDADOS->clickCell(r, 0);
    return f;
}

QList<Step> commerceWalk() {
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&commerce()); }};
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
                      Commerce& f = commerceOn(QStringLiteral("160001"), {1, 2});
                      f.BTAPROVAR_Click();
                      f.TXTOBS_VELDO->setText(QStringLiteral("EMBALAGEM ORIGINAL LACRADA, ACESSORIOS CONFERIDOS E FOTO DE ACORDO COM O CADASTRO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("TESTAR"), [] {
                      Commerce& f = commerceOn(QStringLiteral("160001"), {3});
                      f.BTTESTAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("REPROVAR"), [] {
                      Commerce& f = commerceOn(QStringLiteral("160002"), {1});
                      f.BtReprovar_Click();
                      f.CMBACAO->pick(f.CMBACAO->List(1));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("CONFIRMADO"), [] {
                      Commerce& f = commerce();
                      f.Text2->setText(QStringLiteral("CAIXA AMASSADA"));
                      f.BTCONFIRMAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    for (const char* process : {"CQ-AUDITAR MERCADORIA DO RMR", "CQ-AUDITAR MERCADORIA DE VENDA"})
        steps << refused(QStringLiteral("RECUSADO ") + QString::fromUtf8(process), [process] {
                             Commerce& f = commerce();
                             f.BTCANCELAR_Click();
                             f.CMBSEL->pick(QString::fromUtf8(process));
                             return static_cast<ui::Form*>(&f);
                         }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}

using Failure = MORVAN_FRMANALISEFALHA;

// The failure analysis from the main window's menu entry.
Failure& failure() {
    g::CONTEXTO_CHAMADOR = QStringLiteral("ANALISE");
    return ui::Forms::get<Failure>();
}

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
    if (const int r = gridRow(f.GRIDDADOS, 0, rmr); r > 0) f.GRIDDADOS->dblClickCell(r, 0);
    return f;
}

// One unit of a demo note picked for its verdict.
Failure& failureUnit(const QString& rmr, const QString& os) {
    Failure& f = failureNote(rmr);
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
    steps << Step{QStringLiteral("SEL OK-LIBERADO"), [] {
                      Failure& f = failureUnit(QStringLiteral("170001"), QStringLiteral("170016"));
                      f.CMBINSPECAO->pick(QStringLiteral("OK-LIBERADO"));
                      f.TXTOBSINSP->setText(QStringLiteral("EMBALAGEM ORIGINAL, LACRE DE GARANTIA INTACTO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("SEL GARANTIA DE VENDA"), [] {
                      Failure& f = failureUnit(QStringLiteral("170001"), QStringLiteral("170012"));
                      f.CMBINSPECAO->pick(QStringLiteral("OK-LIBERADO"));
                      f.CMBACAO->pick(QStringLiteral("DAR GARANTIA-ENCAMINHAR TESTES TECNICO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("SEL DIVERGENTE"), [] {
                      Failure& f = failureUnit(QStringLiteral("170001"), QStringLiteral("170015"));
                      f.CMBINSPECAO->pick(QStringLiteral("NÃO"));
                      f.CMBMOTIVODEV->pick(QStringLiteral("DEVOLVER DIVERGENTE(DIV)"));
                      f.CMBRESTRICAO->pick(QStringLiteral("PRODUTO INFORMADO # RECEBIDO"));
                      f.TXTPNCORRETO->setText(QStringLiteral("PN-IMP200-B"));
                      return static_cast<ui::Form*>(&f);
                  }};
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
                      for (const char* os : {"170022", "170023"}) {
                          if (const int r = gridRow(f.GRIDNOTA, 1, QLatin1String(os)); r > 0) f.GRIDNOTA->clickCell(r, 1);
                          f.CMBINSPECAO->pick(QStringLiteral("OK-LIBERADO"));
                          if (f.CMBACAO->ListCount() > 0) f.CMBACAO->pick(QStringLiteral("Trocar a Mercadoria-Enviar outra"));
                          f.BTVISTO_Click();
                      }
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
                      f.MNU_REPARO_Click();
                      f.CMBSEL->pick(QStringLiteral("CMER-REFAZER A INSPEÇÃO VISUAL DA OS"));
                      return static_cast<ui::Form*>(&f);
                  }};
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

QList<Step> passwordWalk() {
    return {{QStringLiteral("INICIAR"), [] { return byName("SIS_FRMATUALIZA_SENHA"); }},
            {QStringLiteral("senha atual aceita"), []() -> ui::Form* {
                 ui::Form* f = byName("SIS_FRMATUALIZA_SENHA");
                 ui::sendKeys(child<QWidget>(f, "TXTUSUARIO"), QStringLiteral("TESTE\r"));
                 ui::sendKeys(child<QWidget>(f, "TXTSENHA"), QStringLiteral("1234\r"));
                 return f;
             }}};
}

// Opened as a user opens it: the workstation's lot search, a head office with branches.
QList<Step> chooserWalk() {
    auto chooser = [] { return byName("SIS_SUBFRMFILIAL"); };
    return {{QStringLiteral("filiais da matriz"), [chooser] {
                 Workstation& f = workstation();
                 f.BTCANCELAR_Click();
                 f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR LOTE"));
                 f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
                 return chooser();
             }},
            {QStringLiteral("filial escolhida"), [chooser] {
                 auto* c = static_cast<SIS_SUBFRMFILIAL*>(chooser());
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
                 if (c->OPTMATRIZFILIAL->isVisibleTo(c)) c->OPTMATRIZFILIAL->click();
                 return static_cast<ui::Form*>(c);
             }}};
}

QList<Step> progressWalk() {
    return {{QStringLiteral("INICIAR"), [] { return byName("MORVAN_FRMPROGRESSBAR"); }},
            {QStringLiteral("mensagem de lote"), [] {
                 ui::Form* f = byName("MORVAN_FRMPROGRESSBAR");
                 QMetaObject::invokeMethod(f, "ATUALIZAR_PROGRESSO", Q_ARG(QString, QStringLiteral("90%-Finalizando a Auditoria da OS.: 123456 Item-Total 12/12")),
                                           Q_ARG(int, 90));
                 return f;
             }}};
}

// The report forced at sign-in, as the sign-in dialog opens it, then down its process tree.
// The calculator calculating with a long tape and the widest numbers, then its total shown.
QList<Step> calculatorWalk() {
    auto typed = [](SIS_FRMCALCULADORA& f, const QString& keys) {
        for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (k.size() > 1 && k[0].isDigit())
                for (const QChar d : k) f.press(QString(d));
            else
                f.press(k);
        }
    };
    return {{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&ui::Forms::get<SIS_FRMCALCULADORA>()); }},
            {QStringLiteral("calculando"), [typed] {
                 auto& f = ui::Forms::get<SIS_FRMCALCULADORA>();
                 typed(f, QStringLiteral("LIMPA 123456789012 + 987654321098 X 3 / 7 + 4444444444444"));
                 return static_cast<ui::Form*>(&f);
             }},
            {QStringLiteral("total"), [typed] {
                 auto& f = ui::Forms::get<SIS_FRMCALCULADORA>();
                 typed(f, QStringLiteral("LIMPA 1 X 3 / 123456789 + 1 / 7 ="));
                 return static_cast<ui::Form*>(&f);
             }},
            {QStringLiteral("total de divisao por zero"), [typed] {
                 auto& f = ui::Forms::get<SIS_FRMCALCULADORA>();
                 typed(f, QStringLiteral("LIMPA 8 / 0 ="));
                 return static_cast<ui::Form*>(&f);
             }}};
}

// The calendar in each state, its grid holding a month that reaches a sixth week.
QList<Step> calendarWalk() {
    auto form = [] { return &ui::Forms::get<SIS_FRMCALENDARIO>(); };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("SEL"), [form] {
                 SIS_FRMCALENDARIO* f = form();
                 f->CMBSEL->pick(QStringLiteral("CALENDARIO-DATA ATUAL"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("INFORMAR"), [form] {
                 SIS_FRMCALENDARIO* f = form();
                 f->CMBSEL->pick(QStringLiteral("CALENDARIO-CONSULTAR MES"));
                 f->CMBMES->pick(QStringLiteral("SETEMBRO"));
                 f->CMBANO->pick(QStringLiteral("2030"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("INFORMAR sexta semana"), [form] {
                 SIS_FRMCALENDARIO* f = form();
                 f->CMBMES->pick(QStringLiteral("DEZEMBRO"));
                 f->CMBANO->pick(QStringLiteral("2029"));
                 return static_cast<ui::Form*>(f);
             }}};
}

// The address book: empty, listing, a contact shown, a new one with its postal code found,
// the same with the code's help frame, and its information tab.
QList<Step> addressBookWalk() {
    auto form = [] { return &ui::Forms::get<SIS_FRMAGENDA>(); };
    auto listing = [form] {
        SIS_FRMAGENDA* f = form();
        if (f->state() != QLatin1String("INFORMAR")) f->CMBSEL->pick(QStringLiteral("AGENDA-CONSULTAR CONTATOS"));
        f->TXTPESQUISA->setText_(QStringLiteral("A"));
        ui::sendKeys(f->TXTPESQUISA, QStringLiteral("\r"));
        return f;
    };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("INFORMAR"), [listing] { return static_cast<ui::Form*>(listing()); }},
            {QStringLiteral("INFORMAR nada encontrado"), [listing] {
                 SIS_FRMAGENDA* f = listing();
                 f->TXTPESQUISA->setText_(QStringLiteral("NINGUEM"));
                 ui::sendKeys(f->TXTPESQUISA, QStringLiteral("\r"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("CONSULTAR"), [listing] {
                 SIS_FRMAGENDA* f = listing();
                 f->GRIDDADOS->clickCell(2, 0);
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("INCLUIR ajuda do CEP"), [form] {
                 SIS_FRMAGENDA* f = form();
                 f->BTCANCELAR->click();
                 f->BTNOVO->click();
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("INCLUIR CEP encontrado"), [form] {
                 SIS_FRMAGENDA* f = form();
                 f->MSKCEP->setText(QStringLiteral("04101-300"));
                 ui::sendKeys(f->MSKCEP, QStringLiteral("\r"));
                 return static_cast<ui::Form*>(f);
             }},
            // A code whose district lies in a region: the region shows too.
            {QStringLiteral("INCLUIR CEP com regiao"), [form] {
                 SIS_FRMAGENDA* f = form();
                 f->MSKCEP->setText(QStringLiteral("01310-100"));
                 ui::sendKeys(f->MSKCEP, QStringLiteral("\r"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("INCLUIR informações"), [form] {
                 SIS_FRMAGENDA* f = form();
                 f->TABGERAL->setTab(SIS_FRMAGENDA::kTabInformacoes);
                 f->BTPESSOAL->click();
                 return static_cast<ui::Form*>(f);
             }}};
}

// The service tasks: the work list, a task written about a supplier, one picked, one read
// with its party and one with its contact; the task register with a kind picked and edited.
QList<Step> serviceTaskWalk() {
    auto form = [] { return &ui::Forms::get<SIS_FRMGERSERV>(); };
    auto read = [form](const QString& option, const QString& nr) {
        SIS_FRMGERSERV* f = form();
        f->BTCANCELAR->click();
        f->CMBOPCAO->pick(option);
        for (int r = 1; r < f->GRIDGERSERV->Rows(); ++r)
            if (f->GRIDGERSERV->TextMatrix(r, 7) == nr) f->GRIDGERSERV->dblClickCell(r, 1);
        return f;
    };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("SEL resumo"), [read] { return static_cast<ui::Form*>(read(QStringLiteral("SERVIÇO PENDENTE"), QStringLiteral("570001"))); }},
            {QStringLiteral("ANOTAR fornecedor"), [form] {
                 SIS_FRMGERSERV* f = form();
                 f->BTCANCELAR->click();
                 f->BTANOTAR->click();
                 f->CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
                 f->CMBTIPOSERVICO->pick(QStringLiteral("EXTERNO"));
                 f->CMBACAO->pick(QStringLiteral("RETIRAR PEDIDO DE COMPRA"));
                 f->CMBSERVSEL->pick(QStringLiteral("FORNECEDOR"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("ANOTAR pedido"), [form] {
                 SIS_FRMGERSERV* f = form();
                 f->CMBSERVSEL->pick(QStringLiteral("PEDIDO COMPRA"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("ANOTAR interno"), [form] {
                 SIS_FRMGERSERV* f = form();
                 f->CMBTIPOSERVICO->pick(QStringLiteral("INTERNO"));
                 f->CMBACAO->pick(QStringLiteral("SERVIÇO INTERNO"));
                 f->TXTASSUNTO->setText_(QStringLiteral("CONFERIR O LOTE DE INSPEÇÃO 12 E SEPARAR AS UNIDADES REPROVADAS PARA A BANCADA"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("LER cliente"), [read] {
                 SIS_FRMGERSERV* f = read(QStringLiteral("SERVIÇO PENDENTE"), QStringLiteral("570002"));
                 f->BTLER->click();
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("LER contato"), [read] {
                 SIS_FRMGERSERV* f = read(QStringLiteral("SERVIÇO ARQUIVADO"), QStringLiteral("570003"));
                 f->BTLER->click();
                 return static_cast<ui::Form*>(f);
             }}};
}

QList<Step> taskRegisterWalk() {
    auto form = [] { return &ui::Forms::get<SIS_FRMCADASTRO_TAREFA>(); };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("INICIAR tarefa escolhida"), [form] {
                 SIS_FRMCADASTRO_TAREFA* f = form();
                 f->GRIDCADASTRO->clickCell(1, 1);
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("ALTERAR"), [form] {
                 SIS_FRMCADASTRO_TAREFA* f = form();
                 f->BtAlterar->click();
                 return static_cast<ui::Form*>(f);
             }}};
}

// The internal mail: the folders, a message with its party chosen and read, a new message
// before and after its recipient, its sender a user, a party searched and chosen, a new contact.
QList<Step> mailWalk() {
    auto form = [] { return &ui::Forms::get<SIS_FRMCORREIO>(); };
    auto composing = [form](const QString& kind) {
        SIS_FRMCORREIO* f = form();
        f->BTCANCELAR->click();
        f->CMBSEL->pick(QStringLiteral("CORREIO-NOVA MENSAGEM"));
        f->CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
        f->CMBTIPO_REMETENTE->pick(kind);
        return f;
    };
    auto at = [](const char* name, std::function<ui::Form*()> go) { return Step{QString::fromUtf8(name), std::move(go)}; };
    return {at("CONSULTAR", [form] { return form(); }),
            at("SEL com razao social", [form] {
                SIS_FRMCORREIO* f = form();
                f->GRIDCORREIO->dblClickCell(1, 0);
                return f;
            }),
            at("LER", [form] {
                SIS_FRMCORREIO* f = form();
                f->BTLER->click();
                return f;
            }),
            at("SEL de contato novo", [form] {
                SIS_FRMCORREIO* f = form();
                f->BTCANCELAR->click();
                f->CMBSEL->pick(QStringLiteral("CORREIO-CONSULTAR MENSAGENS"));
                f->CMBOPCAO->pick(QStringLiteral("MENSAGEM LIDAS"));
                for (int r = 1; r < f->GRIDCORREIO->Rows(); ++r)
                    if (f->GRIDCORREIO->TextMatrix(r, SIS_FRMCORREIO::kColMsg) == QLatin1String("561003")) f->GRIDCORREIO->dblClickCell(r, 0);
                return f;
            }),
            at("ANOTAR", [form] {
                SIS_FRMCORREIO* f = form();
                f->BTCANCELAR->click();
                f->CMBSEL->pick(QStringLiteral("CORREIO-NOVA MENSAGEM"));
                return f;
            }),
            at("ANOTAR usuario", [composing] { return composing(mail::kRemetenteUsuario); }),
            at("ANOTAR pesquisa de razao", [composing] {
                SIS_FRMCORREIO* f = composing(mail::kRemetenteRazao);
                f->CMBTIPORAZAO->pick(QStringLiteral("CLIENTE"));
                f->OPTPESQ_NOME->click();
                f->OPTQQPARTE->setValue(true);
                f->TXTPESQUISA->setText_(QStringLiteral("A"));
                ui::sendKeys(f->TXTPESQUISA, QStringLiteral("\r"));
                return f;
            }),
            at("ANOTAR documento", [form] {
                SIS_FRMCORREIO* f = form();
                f->OPTPESQ_DOCUMENTO->click();
                return f;
            }),
            at("ANOTAR razao escolhida", [form] {
                SIS_FRMCORREIO* f = form();
                f->OPTPESQ_NOME->click();
                f->TXTPESQUISA->setText_(QStringLiteral("A"));
                ui::sendKeys(f->TXTPESQUISA, QStringLiteral("\r"));
                f->GRIDRAZAO->clickCell(1, 1);
                return f;
            }),
            at("ANOTAR contato novo", [composing] { return composing(mail::kRemetenteContato); })};
}

// The human-resources desk at its start and with a justification filled in.
QList<Step> hrDeskWalk() {
    auto form = [] { return &ui::Forms::get<ADM_FRMRH_CENTRAL>(); };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("JUSTIFICAR"), [form] {
                 ADM_FRMRH_CENTRAL* f = form();
                 f->BTJUSTIFICATIVA->click();
                 f->CMBTIPO_JUSTIFICATIVA->pick(QStringLiteral("FALTA"));
                 f->CMBMOTIVO->pick(QStringLiteral("CONSULTA MEDICA COM ATESTADO"));
                 f->CMBCOMPROVANTE->pick(QStringLiteral("SIM"));
                 return static_cast<ui::Form*>(f);
             }}};
}

QList<Step> forcedReportWalk() {
    auto report = []() -> SIS_FRMRCFI_LOG& {
        auto& f = ui::Forms::get<SIS_FRMRCFI_LOG>();
        if (f.LBLcMS->Caption().isEmpty()) {
            f.LBLCUS->setCaption(QStringLiteral("1"));
            f.LBLcMS->setCaption(QStringLiteral("15"));
            f.INICIAR_TELA();
        }
        return f;
    };
    return {{QStringLiteral("INICIAR"), [report] { return static_cast<ui::Form*>(&report()); }},
            {QStringLiteral("passo escolhido"), [report] {
                 SIS_FRMRCFI_LOG& f = report();
                 f.CMBDOC_AST->pick(QStringLiteral("CONTROLE DE QUALIDADE"));
                 f.CMBDOC_TOPICO->pick(QStringLiteral("INSPEÇÃO DE SERVIÇO"));
                 f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("VELDO - CONTROLE DE QUALIDADE DE ORDEM DE SERVIÇO"));
                 f.CMBPROCESSOS->pick(QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
                 return static_cast<ui::Form*>(&f);
             }},
            {QStringLiteral("detalhe e declaracao"), [report] {
                 SIS_FRMRCFI_LOG& f = report();
                 ui::sendKeys(f.TXTDETALHE_ASSUNTO, QStringLiteral("Queda de energia durante a auditoria do lote. ").repeated(5));
                 f.CHKVER->click();
                 return static_cast<ui::Form*>(&f);
             }}};
}

// The help hub: its information tab, then the status lookup through its three stages with
// the longest demo status.
QList<Step> hubWalk() {
    auto hub = [] { return &ui::Forms::get<SIS_FRMAJUDA>(); };
    auto lookup = [hub] {
        SIS_FRMAJUDA* f = hub();
        if (f->state() != QLatin1String("SPK")) f->CMBSEL->pick(QStringLiteral("AJ01-CONSULTAR STATUS DO PROCESSO-SPK"));
        return f;
    };
    return {{QStringLiteral("INICIAR"), [hub] { return static_cast<ui::Form*>(hub()); }},
            {QStringLiteral("SPK"), [lookup] { return static_cast<ui::Form*>(lookup()); }},
            {QStringLiteral("SPK legenda"), [lookup] {
                 SIS_FRMAJUDA* f = lookup();
                 f->CMBTIPODESPK->pick(QStringLiteral("PROCESSO"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("SPK resultado"), [lookup] {
                 SIS_FRMAJUDA* f = lookup();
                 f->CMBTIPODESPK->pick(QStringLiteral("PROCESSO"));
                 f->CMBSTATUS->pick(QStringLiteral("400-AGUARDANDO CONTROLE DE QUALIDADE"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("SPK numero"), [lookup] {
                 SIS_FRMAJUDA* f = lookup();
                 f->TXTNUMERO->clear();
                 ui::sendKeys(f->TXTNUMERO, QStringLiteral("970\r"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("SPK numero recusado"), [lookup] {
                 SIS_FRMAJUDA* f = lookup();
                 f->TXTNUMERO->clear();
                 ui::sendKeys(f->TXTNUMERO, QStringLiteral("1500\r"));
                 return static_cast<ui::Form*>(f);
             }}};
}

// The process manual: the start with its grid, the tree down to a step with reports and
// print layouts (RPS), the statistics pages and the labels tab.
QList<Step> manualWalk() {
    using Manual = SIS_FRMAJUDA_MANUAL_PROCESSO;
    auto manual = [] { return &ui::Forms::get<Manual>(); };
    auto step = [manual](const char* sel) {
        Manual* f = manual();
        f->CMBSEL->pick(QString::fromUtf8(sel));
        return f;
    };
    return {{QStringLiteral("INICIAR"), [manual] { return static_cast<ui::Form*>(manual()); }},
            {QStringLiteral("IDENTIFICAR"), [step] { return static_cast<ui::Form*>(step("MP01-ARVORE DOS PROCESSOS")); }},
            {QStringLiteral("IDENTIFICAR relatorios"), [step] {
                 Manual* f = step("MP01-ARVORE DOS PROCESSOS");
                 f->CMBDOC_AST->pick(QStringLiteral("DOCUMENTAÇÃO DO SISTEMA"));
                 f->CMBDOC_TOPICO->pick(QStringLiteral("AJUDA DO SISTEMA"));
                 f->CMBDOC_PROCEDIMENTO->pick(QStringLiteral("AJUDA - MANUAL DE PROCESSOS VANTORIS"));
                 f->CMBPROCESSOS->pick(QStringLiteral("MP01-ARVORE DOS PROCESSOS"));
                 f->CMBRELATORIO->pick(QStringLiteral("CAPA DO MANUAL DE PROCESSOS"));
                 f->CMBRPS->pick(QStringLiteral("RPS-001"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("VERVNT18"), [step] { return static_cast<ui::Form*>(step("MP02-FORMULARIOS DO VANTORIS 18")); }},
            {QStringLiteral("SUPORTE"), [step] { return static_cast<ui::Form*>(step("MP03-ETIQUETAS DE PASTA E ASF")); }}};
}

// The process query: the start panel, the filters with the tree down to a step and a module
// and form chosen (both filter tabs), and the result tab with its rows, a long result's first
// screen among them.
QList<Step> processQueryWalk() {
    using Query = SIS_FRMAJUDA_CSTA_PKEPRC;
    auto query = [] { return &ui::Forms::get<Query>(); };
    auto chosen = [query] {
        Query* f = query();
        f->CMBSEL->pick(QStringLiteral("CP01-CONSULTAR OS PROCESSOS DOCUMENTADOS"));
        f->CMBDOC_AST->pick(QStringLiteral("ROTINAS DOS OUTROS MODULOS"));
        f->CMBDOC_TOPICO->pick(QStringLiteral("ESTOQUE, FINANCEIRO E FISCAL"));
        f->CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE"));
        f->CMBPROCESSOS->pick(QStringLiteral("DP02-DOCUMENTAR O MOVIMENTO DE ESTOQUE"));
        f->CMBMODULOVANTORIS->pick(QStringLiteral("ESTOQUE"));
        f->CMBFORMULARIO->pick(QStringLiteral("ESTOQUE_FRMMOVIMENTO"));
        return f;
    };
    return {{QStringLiteral("INICIAR"), [query] { return static_cast<ui::Form*>(query()); }},
            {QStringLiteral("INFORMAR"), [chosen] { return static_cast<ui::Form*>(chosen()); }},
            {QStringLiteral("INFORMAR resultado"), [query] {
                 Query* f = query();
                 f->CMBSEL->pick(QStringLiteral("CP01-CONSULTAR OS PROCESSOS DOCUMENTADOS"));
                 f->CMBSTATUS_PROCESSO->pick(QStringLiteral("100%-HD-HOMOLOGADO-DOCUMENTADO-OK"));
                 f->BTAPAGASTUSPKE_Click();
                 f->BTPESQUISAR_Click();
                 return static_cast<ui::Form*>(f);
             }},
            // A result longer than the count's bound: its first screen, counted as "more than".
            {QStringLiteral("INFORMAR resultado longo"), [query] {
                 {
                     db::ConnectionScope conn(QStringLiteral("VANTORIS_DOC"));
                     db::Execute(QStringLiteral("INSERT IGNORE INTO vantoris_doc_pke_processo (PKE, SEL, PRC, IDPKE, SIT_REG)"
                                                " SELECT 900000 + seq, CONCAT('PASSO DE LISTA LONGA ', seq), 14504, 11, 'E' FROM seq_1_to_1200"));
                 }
                 Query* f = query();
                 f->CMBSEL->pick(QStringLiteral("CP01-CONSULTAR OS PROCESSOS DOCUMENTADOS"));
                 f->BTAPAGASTUSPKE_Click();
                 f->BTPESQUISAR_Click();
                 return static_cast<ui::Form*>(f);
             }}};
}

// The RCFI screen through its steps: a new report down to its step, the search with its
// filters and its list, a report found by number, the support side's list and one answer.
QList<Step> rcfiWalk() {
    auto rcfi = [] { return &ui::Forms::get<SIS_FRMRCFI>(); };
    auto at = [rcfi](const char* name, std::function<void(SIS_FRMRCFI&)> go) {
        return Step{QString::fromLatin1(name), [rcfi, go]() -> ui::Form* {
                        SIS_FRMRCFI* f = rcfi();
                        f->BTCANCELAR_Click();
                        go(*f);
                        return f;
                    }};
    };
    return {at("INICIAR", [](SIS_FRMRCFI&) {}),
            at("SOLICITAR", [](SIS_FRMRCFI& f) { f.BTSOLICITAR_Click(); }),
            at("SOLICITAR passo escolhido", [](SIS_FRMRCFI& f) {
                f.BTSOLICITAR_Click();
                f.CMBTIPO_RCFI->pick(QStringLiteral("CORRIGIR"));
                f.CMBDOC_AST->pick(QStringLiteral("CONTROLE DE QUALIDADE"));
                f.CMBDOC_TOPICO->pick(QStringLiteral("INSPEÇÃO DE SERVIÇO"));
                f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("VELDO - CONTROLE DE QUALIDADE DE ORDEM DE SERVIÇO"));
                f.CMBPROCESSOS->pick(QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
                ui::sendKeys(f.TXTTITULO_RCFI, QStringLiteral("Erro ao concluir a auditoria do lote de monitores da ALFA"));
                ui::sendKeys(f.TXTDETALHE_RCFI, QStringLiteral("A tela fechou ao concluir a aprovação. ").repeated(6));
            }),
            at("INFORMAR", [](SIS_FRMRCFI& f) {
                f.BTCSTA_Click();
                f.CMBTIPO_RCFI->pick(QStringLiteral("ORIENTAR"));
                f.TABGERAL->setTab(SIS_FRMRCFI::kTabPesquisa);
                f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
            }),
            at("PESQUISAR", [](SIS_FRMRCFI& f) {
                f.BTCSTA_Click();
                f.BTPESQUISAR_Click();
            }),
            at("SEL", [](SIS_FRMRCFI& f) {
                f.BTCSTA_Click();
                ui::sendKeys(f.TXTNUMERO, QStringLiteral("540005\r"));
            }),
            at("POSICIONAR", [](SIS_FRMRCFI& f) {
                f.BTPOSICAO_Click();
                f.OPTTODOS->click();
            }),
            at("SEL_POSICAO", [](SIS_FRMRCFI& f) {
                f.BTPOSICAO_Click();
                f.OPTTODOS->click();
                f.GRIDDADOS->setRow(1);
                f.GRIDDADOS_Click();
                f.CMBPOSICAO_TEC->pick(QStringLiteral("RESOLVIDO - PROTOCOLO ENCERRADO"));
                f.CMBSOLUCAO_TECNICA->pick(QStringLiteral("CORREÇÃO APLICADA NO SISTEMA"));
                f.CMBJUSTIFICATIVA_RCFI->pick(QStringLiteral("FALHA DE PROGRAMA CORRIGIDA"));
            })};
}

// The support console through its steps: the legend, the number entry, the error register's
// search, a process in development down to its new protocol, a protocol found by number and a
// correction with its error and the position entry open.
QList<Step> breqWalk() {
    auto at = [](const char* name, std::function<void(SIS_FRMBREQ&)> go) {
        return Step{QString::fromUtf8(name), [go]() -> ui::Form* {
                        SIS_FRMBREQ* f = &ui::Forms::get<SIS_FRMBREQ>();
                        f->BTCANCELAR_Click();
                        go(*f);
                        return f;
                    }};
    };
    auto step = [](SIS_FRMBREQ& f, qint64 pke) { f.CMBSEL->pick(OBTER_SEL_PROCESSO(pke)); };
    return {at("INICIAR", [](SIS_FRMBREQ&) {}),
            at("INFORMAR", [step](SIS_FRMBREQ& f) { step(f, 5452); }),
            at("PESQUISAR", [step](SIS_FRMBREQ& f) { step(f, 5451); }),
            at("PESQUISAR gerar", [step](SIS_FRMBREQ& f) { step(f, 5454); }),
            at("PESQUISAR erros", [step](SIS_FRMBREQ& f) {
                step(f, 5451);
                f.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR"));
                f.BTPESQUISAR_Click();
            }),
            at("SEL_ERRO", [step](SIS_FRMBREQ& f) {
                step(f, 5451);
                f.ATUALIZAR_PESQUISA();
                f.BTPESQUISAR_Click();
                f.GRIDERRO->clickCell(1, 0);
            }),
            at("SEL_ERRO gerar", [step](SIS_FRMBREQ& f) {
                step(f, 5454);
                f.ATUALIZAR_PESQUISA();
                f.BTPESQUISAR_Click();
                f.GRIDERRO->clickCell(1, 0);
            }),
            at("PDS", [](SIS_FRMBREQ& f) {
                f.BTGERARBREQ_Click();
                f.CMBDOC_AST->pick(QStringLiteral("SUPORTE AO USUARIO"));
                f.CMBDOC_TOPICO->pick(QStringLiteral("RCFI"));
                f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("RCFI - RELATORIO DE COMUNICAÇÃO COM O SUPORTE"));
                f.CMBPROCESSOS->pick(QStringLiteral("RCFI-CONSULTAR PROTOCOLO"));
                f.CMBPOSICAO_PDS->pick(QStringLiteral("100%-HD-HOMOLOGADO-DOCUMENTADO-OK"));
            }),
            at("SEL", [step](SIS_FRMBREQ& f) {
                step(f, 5452);
                ui::sendKeys(f.TXTNUMERO, QStringLiteral("101\r"));
            }),
            at("SEL correção", [step](SIS_FRMBREQ& f) {
                step(f, 5453);
                ui::sendKeys(f.TXTNUMERO, QStringLiteral("103\r"));
                f.TXTDETALHE_BREQ->setText_(f.TXTDETALHE_BREQ->Text() + QStringLiteral(" - REVISTO"));
                f.CHKFIN->click();
                f.CMBPOSICAO_BREQ->pick(breq::kEncerrar);
                ui::sendKeys(f.TXTPOSICAO_BREQ, QStringLiteral("Corrigido na versão 18.0.4, testado nas estações 1 e 2. ").repeated(4));
            })};
}

// The expedition screen opened by the given caller: a fresh instance in its start state.
VIZOR_FRMPSS_RMX& rmxScreen(const QString& context) {
    if (ui::Form* f = ui::Forms::loaded(QStringLiteral("VIZOR_FRMPSS_RMX"))) {
        if (g::CONTEXTO_ANTERIOR == context) return *static_cast<VIZOR_FRMPSS_RMX*>(f);
        f->Unload();
    }
    g::CONTEXTO_CHAMADOR = context;
    return ui::Forms::get<VIZOR_FRMPSS_RMX>();
}

// An RMX loaded in a mode's step, with a tab of the screen in front so its inner tabs are looked at.
Step rmxLoaded(const QString& name, const QString& context, const QString& step, const QString& rmx, int generalTab = -1) {
    return Step{name, [=]() -> ui::Form* {
                    VIZOR_FRMPSS_RMX& f = rmxScreen(context);
                    f.BTCANCELAR_Click();
                    f.CMBSEL->pick(step);
                    ui::sendKeys(f.TXTRMX, rmx + QStringLiteral("\r"));
                    if (generalTab >= 0) f.TABGERAL->setTab(generalTab);
                    return &f;
                }};
}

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
    steps << rmxLoaded(QStringLiteral("SEL 280001 financeiro"), veldo, step, QStringLiteral("280001"), 5);
    steps << rmxLoaded(QStringLiteral("SEL 280002 financeiro"), veldo, step, QStringLiteral("280002"), 5);
    // An industrialisation with labour and input lines and a carrier (every tab is walked).
    steps << rmxLoaded(QStringLiteral("SEL 290004"), veldo, step, QStringLiteral("290004"));
    steps << rmxLoaded(QStringLiteral("EXPEDICAO SEL 280001"), QStringLiteral("EXPEDICAO"), QStringLiteral("E01-LIBERAR RMX P/DESTINO"),
                       QStringLiteral("280001"));
    steps << rmxLoaded(QStringLiteral("EMBALAGEM SEL 280003"), QStringLiteral("EMBALAGEM"), QStringLiteral("EB01-RECEBER RMX NA EMBALAGEM"),
                       QStringLiteral("280003"));
    steps << rmxLoaded(QStringLiteral("EMBALAGEM SEL 280005"), QStringLiteral("EMBALAGEM"), QStringLiteral("EB02-ENTREGAR RMX A EXPEDIÇÃO"),
                       QStringLiteral("280005"));
    // The passage positions chosen: "Concluir" or the refusal panel with "Recusar".
    for (const char* position : {"OK-LIBERAR", "NÃO CONFORME"}) {
        const Step loaded = rmxLoaded(QString(), QStringLiteral("EXPEDICAO"), QStringLiteral("E01-LIBERAR RMX P/DESTINO"), QStringLiteral("280001"));
        steps << Step{QStringLiteral("EXPEDICAO SEL 280001 ") + QString::fromUtf8(position), [loaded, position]() -> ui::Form* {
                          auto* f = static_cast<VIZOR_FRMPSS_RMX*>(loaded.go());
                          f->CMBPOSICAO_LDP->pick(QString::fromUtf8(position));
                          return f;
                      }};
    }
    steps << Step{QStringLiteral("EMBALAGEM SEL 280003 OK-LIBERADO"), [] {
                      auto* f = static_cast<VIZOR_FRMPSS_RMX*>(rmxLoaded(QString(), QStringLiteral("EMBALAGEM"), QStringLiteral("EB01-RECEBER RMX NA EMBALAGEM"),
                                                                         QStringLiteral("280003"))
                                                                   .go());
                      f->CMBPOSICAO_RPP->pick(QStringLiteral("OK-LIBERADO"));
                      return static_cast<ui::Form*>(f);
                  }};
    steps << refused(QStringLiteral("RECUSADO"), [veldo, step] {
                         VIZOR_FRMPSS_RMX& f = rmxScreen(veldo);
                         f.BTCANCELAR_Click();
                         f.CMBSEL->pick(step);
                         return static_cast<ui::Form*>(&f);
                     }, typed("TXTRMX", QStringLiteral("999999")));
    return steps;
}

// The receipt protocol screen as the department its module is registered as sees it.
VIZOR_FRMPSS_RMR& rmrScreen(int prc) {
    if (ui::Form* f = ui::Forms::loaded(QStringLiteral("VIZOR_FRMPSS_RMR"))) {
        if (static_cast<VIZOR_FRMPSS_RMR*>(f)->LBLPRC->Caption() == QString::number(prc)) return *static_cast<VIZOR_FRMPSS_RMR*>(f);
        f->Unload();
    }
    g::CONTEXTO_CHAMADOR.clear();
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
    db::Execute(QStringLiteral("UPDATE vantoris_doc_ast_procedimento SET CMS = CASE WHEN PRC = ? THEN 15 ELSE 7 END"
                               " WHERE CFS = 144 AND PRC BETWEEN 97501 AND 97506"),
                {prc});
    db::FECHAR_CONEXAO();
    return ui::Forms::get<VIZOR_FRMPSS_RMR>();
}

// A record opened at a department's step, with a tab in front so its inner tabs are looked at.
Step rmrOpened(const QString& name, int prc, const QString& step, const QString& number, int tab = -1) {
    return Step{name, [=]() -> ui::Form* {
                    VIZOR_FRMPSS_RMR& f = rmrScreen(prc);
                    f.BTCANCELAR_Click();
                    f.CMBSEL->pick(step);
                    if (!number.isEmpty()) ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r"));
                    if (tab >= 0) f.TABGERAL->setTab(tab);
                    return &f;
                }};
}

QList<Step> rmrWalk() {
    const QString s176 = QStringLiteral("RC04-ENVIAR MATERIAL P/LABORATORIO"), s177 = QStringLiteral("RC02-ENVIAR MATERIAL ESTOQUE"),
                  s178 = QStringLiteral("RC03-ENVIAR MATERIAL P/TESSIRONDO"), s179 = QStringLiteral("RC01-ENVIAR MATERIAL P/GARVO"),
                  s180 = QStringLiteral("RC05-ENVIAR MATERIAL P/FERRAMENTARIA"), s181 = QStringLiteral("RC06-IMPRIMIR CAPA DO RMR"),
                  s182 = QStringLiteral("RC07-RECEBER ENVIO RECUSADO"), s189 = QStringLiteral("TS01-TESSIRONDO LIBERAR MATERIAL"),
                  s190 = QStringLiteral("ES01-ESTOQUE LIBERAR MATERIAL");
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&rmrScreen(97504)); }};
    steps << rmrOpened(QStringLiteral("INFORMAR 189"), 97504, s189, QString());
    steps << rmrOpened(QStringLiteral("INFORMAR 189 resultado"), 97504, s189, QString(), 7);
    steps << rmrOpened(QStringLiteral("LIBERAR 189 230504"), 97504, s189, QStringLiteral("230504"));
    steps << rmrOpened(QStringLiteral("LIBERAR 189 230507"), 97504, s189, QStringLiteral("230507"));
    steps << rmrOpened(QStringLiteral("INFORMAR 176"), 97501, s176, QString(), 7);
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230001"), 97501, s176, QStringLiteral("230001"));
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230002"), 97501, s176, QStringLiteral("230002"));
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230009"), 97501, s176, QStringLiteral("230009"));
    // The pre-invoice tabs in front: a third party's document, an own one, a goods return.
    steps << rmrOpened(QStringLiteral("ENVIAR 176 230001 prenota"), 97501, s176, QStringLiteral("230001"), 0);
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
        const Step opened = rmrOpened(name, prc, step, number);
        return Step{name, [opened, choose]() -> ui::Form* {
                        auto* f = static_cast<VIZOR_FRMPSS_RMR*>(opened.go());
                        choose(*f);
                        return f;
                    }};
    };
    steps << chosen(QStringLiteral("LIBERAR 189 260501 conforme"), 97504, s189, QStringLiteral("260501"),
                    [](VIZOR_FRMPSS_RMR& f) { f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR")); });
    steps << chosen(QStringLiteral("LIBERAR 189 260503 nao conforme"), 97504, s189, QStringLiteral("260503"), [](VIZOR_FRMPSS_RMR& f) {
        f.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
        f.CMBRECUSA->pick(QStringLiteral("MATERIAL AVARIADO"));
    });
    steps << chosen(QStringLiteral("LIBERAR RECUSA 182 260520 reenviar"), 97501, s182, QStringLiteral("260520"),
                    [](VIZOR_FRMPSS_RMR& f) { f.CMBPOSICAO_PSS_RNCP->pick(QStringLiteral("REENVIAR AO DESTINO")); });
    steps << Step{QStringLiteral("REIMPRIMIR SEL 9410 230501"), [] {
                      VIZOR_FRMPSS_RMR& f = rmrScreen(97504);
                      f.BTCANCELAR_Click();
                      static_cast<ui::ScriptedUi&>(ui::seam()).pickMenu(QStringLiteral("REIMPRIMIR"));
                      f.Form_MouseUp(2);
                      f.CMBSEL->pick(QStringLiteral("RI01-REIMPRIMIR ENVIO DE RMR"));
                      ui::sendKeys(f.TXTNUMERO, QStringLiteral("230501\r"));
                      return static_cast<ui::Form*>(&f);
                  }};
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
    steps << refused(QStringLiteral("RECUSADO 176"), [s176] {
                         VIZOR_FRMPSS_RMR& f = rmrScreen(97501);
                         f.BTCANCELAR_Click();
                         f.CMBSEL->pick(s176);
                         return static_cast<ui::Form*>(&f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}

// The internal dispatch screen opened by the given caller: a fresh instance in its start state.
VIZOR_FRMPSS_RME& rmeScreen(const QString& context) {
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
    auto open = [](const char* rme) {
        return [rme](VIZOR_FRMPSS_RME& f) { ui::sendKeys(f.TXTNUMERO, QString::fromLatin1(rme) + QStringLiteral("\r")); };
    };
    // The demo's units with their labels in order: a flagged customer's unit without one refuses.
    auto markAndConfirm = [](VIZOR_FRMPSS_RME& f) {
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r)
            if (QStringList{"240001", "240003", "240011", "240012"}.contains(f.GRIDDADOS->TextMatrix(r, 7))) f.GRIDDADOS->clickCell(r, 0);
        f.BTCONFIRMAR->click();
    };
    QList<Step> steps;
    steps << rmeStep(QStringLiteral("INICIAR"), cq, QString());
    steps << rmeStep(QStringLiteral("INFORMAR fila"), cq, receive);
    steps << rmeStep(QStringLiteral("INFORMAR pesquisa"), cq, receive, {}, 8);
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
    steps << rmeStep(QStringLiteral("SEL 240002 destino"), cq, receive, [open](VIZOR_FRMPSS_RME& f) {
        open("240002")(f);
        f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    }, 6);
    steps << rmeStep(QStringLiteral("SEL 240001 recusa"), cq, receive, [open](VIZOR_FRMPSS_RME& f) {
        open("240001")(f);
        f.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
        if (f.CMBRECUSA->ListCount() > 0) f.CMBRECUSA->pick(f.CMBRECUSA->List(0));
    }, 4);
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

QList<Step> rmxQueryWalk() {
    auto query = [] { return &ui::Forms::get<VIZOR_FRMPSS_RMX_DETALHE>(); };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [query] { return static_cast<ui::Form*>(query()); }};
    for (const char* rmx : {"280001", "280006", "7205"})
        steps << Step{QStringLiteral("SEL ") + QString::fromLatin1(rmx), [query, rmx] {
                          VIZOR_FRMPSS_RMX_DETALHE* f = query();
                          f->BTCANCELAR_Click();
                          ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(rmx) + QStringLiteral("\r"));
                          return static_cast<ui::Form*>(f);
                      }};
    steps << Step{QStringLiteral("SEL 280001 estoque"), [query] {
                      VIZOR_FRMPSS_RMX_DETALHE* f = query();
                      f->BTCANCELAR_Click();
                      ui::sendKeys(f->TXTNUMERO, QStringLiteral("280001\r"));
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

QList<Step> outsourcingViewerWalk() {
    using Viewer = CTRLEPROD_FRMCTRLEPF_DETALHE;
    auto viewer = [] { return ui::Forms::byNameAs<Viewer>(QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE")); };
    // The list of order 210001, and one of its lines shown with a tab in front.
    auto listed = [viewer] {
        Viewer* f = viewer();
        f->BTCANCELAR_Click();
        f->CMBOPCAO->pick(QStringLiteral("CONTROLE INTERNO"));
        ui::sendKeys(f->TXTNUMERO, QStringLiteral("210001\r"));
        return f;
    };
    auto shown = [listed](int line, int tab, const char* strip = nullptr, int page = 0) {
        Viewer* f = listed();
        f->GRIDDADOS->clickCell(line, 0);
        f->TABGERAL->setTab(tab);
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
    for (const auto& v : views)
        steps << Step{QStringLiteral("SEL ") + QString::fromLatin1(v.name), [shown, v] { return shown(v.line, v.tab, v.strip, v.page); }};
    steps << Step{QStringLiteral("SEL previsao selecionada"), [shown] {
                      auto* f = static_cast<Viewer*>(shown(2, 7));
                      f->GRIDPREVFOR->clickCell(1, 1);
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("SEL previsao detalhe"), [shown] {
                      auto* f = static_cast<Viewer*>(shown(2, 7));
                      f->GRIDPREVFOR->clickCell(1, 1);
                      f->BTDETALHAR->click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << refused(QStringLiteral("RECUSADO"), [viewer] {
                         Viewer* f = viewer();
                         f->BTCANCELAR_Click();
                         f->CMBOPCAO->pick(QStringLiteral("CONTROLE INTERNO"));
                         return static_cast<ui::Form*>(f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}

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
        f->OPTION_Click(QStringLiteral("OPTOS"));
        ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(order) + QStringLiteral("\r"));
        if (sheetTab) f->TABGERAL->setTab(1);
        return f;
    };
    auto correcting = [shown](const char* order) {
        Sheet* f = shown(order, false);
        f->BtAlterar_Click();
        return f;
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [sheet] { return static_cast<ui::Form*>(sheet()); }};
    steps << Step{QStringLiteral("INFORMAR"), [informar] { return static_cast<ui::Form*>(informar()); }};
    steps << Step{QStringLiteral("INFORMAR fila"), [informar] {
                      Sheet* f = informar();
                      f->TABGERAL->setTab(3);
                      return static_cast<ui::Form*>(f);
                  }};
    const struct {
        const char* name;
        const char* order;
    } orders[] = {{"IBM", "200001"}, {"sem ficha", "200002"}, {"ITAUTEC DIEBOLD", "200003"}};
    for (const auto& o : orders) {
        steps << Step{QStringLiteral("SEL ") + QString::fromLatin1(o.name), [shown, o] { return static_cast<ui::Form*>(shown(o.order, false)); }};
        steps << Step{QStringLiteral("SEL ficha ") + QString::fromLatin1(o.name), [shown, o] { return static_cast<ui::Form*>(shown(o.order, true)); }};
        steps << Step{QStringLiteral("ALTERAR ") + QString::fromLatin1(o.name), [correcting, o] { return static_cast<ui::Form*>(correcting(o.order)); }};
    }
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
    steps << refused(QStringLiteral("RECUSADO"), [informar] {
                         Sheet* f = informar();
                         f->OPTION_Click(QStringLiteral("OPTOS"));
                         return static_cast<ui::Form*>(f);
                     }, typed("TXTNUMERO", QStringLiteral("999999")));
    return steps;
}

using Console = MORVAN_FRMCSTRELESTATISTICA;

Console& console() { return ui::Forms::get<Console>(); }

// The console on a report of a step, its period the demo's months, searched when asked.
Console& consoleOn(const QString& step, const QString& report, bool search) {
    Console& f = console();
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(step);
    f.CMBOPCAO->pick(report);
    f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
    f.period->MSKDATAINICIO->setText(ui::ScriptedUi::today().addDays(-120).toString(QStringLiteral("dd/MM/yyyy")));
    f.period->MSKDATAFIM->setText(ui::ScriptedUi::today().toString(QStringLiteral("dd/MM/yyyy")));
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
                f.TABGERAL->setTab(0);
                f.product->OPTBUSCA_CODIGO_Click();
                ui::sendKeys(f.product->TXTCODPECA, QStringLiteral("NB-5001\r"));
                return static_cast<ui::Form*>(&f);
            }};
}

QList<Step> consoleWalk() {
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
                      Console& f = consoleOn(QStringLiteral("CQ-RELATORIO GARANTIA DE SERVIÇO"), QStringLiteral("GARANTIA DE SERVIÇO - TODAS AS CONTAS"), false);
                      f.BTPESQUISAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    // The yield report searched without its customer.
    steps << refused(QStringLiteral("RECUSADO sem cliente"), [] {
                         return static_cast<ui::Form*>(&consoleOn(QStringLiteral("CQ-RELATORIOS DE QUALIDADE"), QStringLiteral("02-YIELD DO REPARO"), false));
                     }, [](ui::Form* f) { static_cast<Console*>(f)->BTPESQUISAR_Click(); });
    return steps;
}

// The fiscal-pendency console: the step, the report, both views searched, a chosen product.
QList<Step> pendencyWalk() {
    using Pendency = VIZOR_FRMRELATORIOS;
    auto on = [](const char* report) -> Pendency& {
        Pendency& f = ui::Forms::get<Pendency>();
        f.BTCANCELAR_Click();
        f.CMBSEL->pick(QStringLiteral("VZ-PENDENCIA FISCAL DE SERVIÇO"));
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
                      f.host.setCaption(QStringLiteral("LBLCODPROD"), QStringLiteral("6001"));
                      f.BTPESQUISAR_Click();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("PESQUISADO SINTETICO"), [on] {
                      Pendency& f = on("46-PENDENCIA FISCAL");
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
                      f.QWidget::show();
                      f.TABGERAL->setTab(0);
                      f.occ->TXTItemOCC->setFocus();
                      testing_support::pressAccessKey(&f, Qt::Key_P);
                      f.QWidget::hide();
                      return static_cast<ui::Form*>(&f);
                  }};
    steps << Step{QStringLiteral("produto escolhido"), [on] {
                      Pendency& f = on("46-PENDENCIA FISCAL");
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

// The fiscal management console: the procedure and step lists, the report help, both filter
// pages, the result page after a search, a chosen product and party.
QList<Step> gerenciaWalk() {
    using Gerencia = VIZOR_FRMGERENCIAFISCAL;
    auto on = [](const char* step) -> Gerencia& {
        Gerencia& f = ui::Forms::get<Gerencia>();
        f.BTCANCELAR_Click();
        f.CMBSELECAO->pick(QStringLiteral("GERENCIA FISCAL - PENDENCIA FISCAL DE SERVIÇO"));
        if (step) f.CMBSEL->pick(QString::fromUtf8(step));
        return f;
    };
    // The product as the picker hands it back.
    auto chosen = [](Gerencia& f) -> Gerencia& {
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
                      ui::sendKeys(f.product->TXTCODPECA, QStringLiteral("GF-320\r"));
                      f.period->CMBDATA->pick(QStringLiteral("MES/ANO"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // A filter changed after a search: Pesquisar again, and nothing to print or export yet.
    steps << Step{QStringLiteral("PESQUISADO filtro mudado"), [on, chosen] {
                      Gerencia& f = chosen(on("GF-CONSULTAR PENDENCIA FISCAL"));
                      f.BTPESQUISAR_Click();
                      f.CMBSETOR->pick(QStringLiteral("TODOS"));
                      return static_cast<ui::Form*>(&f);
                  }};
    // A half-typed start of the period: refused, and the box is empty again.
    steps << refused(QStringLiteral("RECUSADO data"), [on, chosen] {
                         Gerencia& f = chosen(on("GF-CONSULTAR PENDENCIA FISCAL"));
                         f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
                         f.period->MSKDATAFIM->setText(QStringLiteral("31/12/2026"));
                         f.period->MSKDATAINICIO->setFocus();
                         return static_cast<ui::Form*>(&f);
                     },
                     [](ui::Form* form) {
                         auto* f = static_cast<Gerencia*>(form);
                         ui::sendKeys(f->period->MSKDATAINICIO, QStringLiteral("120"));
                         f->BTPESQUISAR->click();
                     });
    return steps;
}

QList<Step> orderViewerWalk() {
    using Viewer = ZIVEZUVA_FRMORDEMSERVICO;
    auto viewer = [] { return ui::Forms::byNameAs<Viewer>(Viewer::registeredName()); };
    // A search kind, a key and Enter, from a fresh search.
    auto search = [viewer](const QString& kind, const QString& key) {
        Viewer* f = viewer();
        f->BTCANCELAR_Click();
        f->CMBOPCAO->pick(kind);
        ui::TextBox* box = f->TXT52S->isVisibleTo(f) ? f->TXT52S : f->TXTNUMERO;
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
    for (const auto& [kind, key] : unknown)
        steps << refused(QStringLiteral("RECUSADO ") + QString::fromLatin1(kind), [search, kind] {
                             return static_cast<ui::Form*>(search(QString::fromLatin1(kind), QString()));
                         }, [key](ui::Form* f) {
                             auto* v = static_cast<ZIVEZUVA_FRMORDEMSERVICO*>(f);
                             ui::sendKeys(v->TXT52S->isVisibleTo(v) ? v->TXT52S : v->TXTNUMERO, QString::fromLatin1(key) + QStringLiteral("\r"));
                         });
    return steps;
}

QList<Step> technicalReportWalk() {
    using Report = ZIVEZUVA_FRMLAUDO_TECNICO;
    auto screen = [] { return ui::Forms::byNameAs<Report>(QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO")); };
    // A step chosen afresh, then a key kind, a key and Enter when given, a tab in front.
    auto on = [screen](const QString& step, const char* kind, const QString& key, int tab = -1) {
        Report* f = screen();
        f->BTCANCELAR_Click();
        f->CMBSEL->pick(step);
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
    steps << refused(QStringLiteral("INFORMAR recusado"), [on, print] { return on(print, "OS", QString()); }, typed("TXTNUMERO", QStringLiteral("205004")));
    steps << Step{QStringLiteral("SEL imprimir"), [on, print] { return on(print, "OS", QStringLiteral("205001")); }};
    steps << Step{QStringLiteral("SEL consultar"), [on, consult] { return on(consult, "OS", QStringLiteral("205003")); }};
    steps << Step{QStringLiteral("SEL sem nota"), [on, consult] { return on(consult, "OS", QStringLiteral("205005")); }};
    return steps;
}


QList<Step> stockLedgerWalk() {
    using Ledger = ESTOQUE_FRMCSTA_RELESTOQUE;
    auto screen = [] { return ui::Forms::byNameAs<Ledger>(QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE")); };
    // Afresh, a product by code (with its longest name) and the search.
    auto searched = [screen](const char* code, bool search) {
        Ledger* f = screen();
        f->BTCANCELAR_Click();
        f->product->OPTBUSCA_CODIGO->click();
        ui::sendKeys(f->product->TXTCODPECA, QString::fromLatin1(code) + QStringLiteral("\r"));
        if (search) f->BTPESQUISAR->click();
        return f;
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INFORMAR"), [screen] { return static_cast<ui::Form*>(screen()); }};
    steps << Step{QStringLiteral("INFORMAR produto e periodo"), [searched] {
                      Ledger* f = searched("MON-4902", false);
                      f->period->CMBDATA->pick(QStringLiteral("PERIODO"));
                      f->CMBSTATUS->pick(QStringLiteral("106-ESTOQUE RESERVADO"));
                      f->CMBLOCALESTOQUE->pick(QStringLiteral("DEPOSITO CENTRAL"));
                      f->CMBLOCAL->pick(QStringLiteral("ESTOQUE DE DEVOLUCAO"));
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("INFORMAR data"), [screen] {
                      Ledger* f = screen();
                      f->period->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("INFORMAR resultado"), [searched] { return static_cast<ui::Form*>(searched("CX-4901", true)); }};
    steps << Step{QStringLiteral("SEL unidade"), [searched] {
                      Ledger* f = searched("MON-4902", true);
                      f->GRIDDADOS->setRow(1);
                      f->GRIDDADOS_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("INFORMAR resultado agrupado"), [screen] {
                      Ledger* f = screen();
                      f->BTCANCELAR_Click();
                      f->BTPESQUISAR->setVisible(true);
                      f->BTPESQUISAR->click();
                      return static_cast<ui::Form*>(f);
                  }};
    return steps;
}

QList<Step> preInvoiceWalk() {
    using Query = VIZOR_FRMCSTAR_PRENOTAFISCAL;
    auto screen = [] { return ui::Forms::byNameAs<Query>(QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL")); };
    // Afresh, a step, an option and a key typed with Enter.
    auto on = [screen](const char* step, const char* option, const char* box, const QString& key) {
        Query* f = screen();
        f->BTCANCELAR_Click();
        for (int i = 0; i < f->CMBSEL->ListCount(); ++i)
            if (f->CMBSEL->List(i).contains(QString::fromLatin1(step))) f->CMBSEL->pick(f->CMBSEL->List(i));
        if (option) f->CMBOPCAO->pick(QString::fromLatin1(option));
        if (!key.isEmpty()) ui::sendKeys(f->findChild<QWidget*>(QString::fromLatin1(box)), key + QStringLiteral("\r"));
        return static_cast<ui::Form*>(f);
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [screen] { return static_cast<ui::Form*>(screen()); }};
    steps << Step{QStringLiteral("INFORMAR"), [on] { return on("PRENOTA OU RMX", nullptr, nullptr, QString()); }};
    steps << Step{QStringLiteral("INFORMAR lista"), [on, screen] {
                      on("PRENOTA OU RMX", nullptr, nullptr, QString());
                      screen()->CARREGAR_GRIDFISCAL();
                      return static_cast<ui::Form*>(screen());
                  }};
    steps << Step{QStringLiteral("RELACIONAR"), [on] { return on("ORDEM DE SERVI", nullptr, nullptr, QString()); }};
    steps << refused(QStringLiteral("INFORMAR recusado"), [on] { return on("PRENOTA OU RMX", "RMX", nullptr, QString()); },
                     typed("TXTPREFISCAL", QStringLiteral("49999")));
    steps << Step{QStringLiteral("SEL prenota"), [on] { return on("PRENOTA OU RMX", "NR FISCAL", "TXTPREFISCAL", QStringLiteral("490001")); }};
    steps << Step{QStringLiteral("SEL rmx aguarda separacao"), [on] { return on("PRENOTA OU RMX", "RMX", "TXTPREFISCAL", QStringLiteral("49002")); }};
    steps << Step{QStringLiteral("SEL ordem de servico"), [on, screen] {
                      on("ORDEM DE SERVI", nullptr, nullptr, QString());
                      screen()->OPTSERIE->click();
                      ui::sendKeys(screen()->TXTNUMERO, QStringLiteral("SN-LUMEN-0001\r"));
                      return static_cast<ui::Form*>(screen());
                  }};
    return steps;
}

QList<Step> fiscalSearchWalk() {
    using Search = FISCAL_FRMDETALHE_DOCFISCAL;
    auto screen = [] { return ui::Forms::byNameAs<Search>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL")); };
    // A fresh search on a model and issuer, a direction, a kind and a number typed with Enter.
    auto on = [screen](const QString& model, const QString& issuer, const QString& direction = QString(), const QString& kind = QString(),
                       const QString& number = QString()) {
        Search* f = screen();
        f->BTCANCELAR_Click();
        f->CMBMODELOFISCAL->pick(model);
        f->CMBIDENTIFICAO_EMISSOR->pick(issuer);
        if (!direction.isEmpty()) f->CMBTIPO_NF->pick(direction);
        if (!kind.isEmpty()) f->CMBTIPODOC->pick(kind);
        if (!number.isEmpty()) ui::sendKeys(f->TXTNUMERO, number + QStringLiteral("\r"));
        return f;
    };
    // Every list shows its longest text.
    auto longest = [](ui::ComboBox* c) {
        QString l;
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i).size() > l.size()) l = c->List(i);
        c->pick(l);
    };
    const QString nfe = QStringLiteral("Nota Fiscal Eletrônica-Nfe"), nfse = QStringLiteral("Nota Fiscal de Serviço-NFSe");
    const QString own = QStringLiteral("EMISSÃO PROPRIA"), third = QStringLiteral("EMISSÃO DE TERCEIROS");
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [screen] { return static_cast<ui::Form*>(screen()); }};
    steps << Step{QStringLiteral("INFORMAR NFe terceiro"), [on, nfe, third] { return static_cast<ui::Form*>(on(nfe, third)); }};
    steps << Step{QStringLiteral("INFORMAR modelo 3 entrada"), [on, own] {
                      return static_cast<ui::Form*>(on(QStringLiteral("Nota Fiscal Avulsa-Modelo 3"), own, QStringLiteral("0-Entrada")));
                  }};
    steps << Step{QStringLiteral("INFORMAR NFSe propria"), [on, nfse, own] { return static_cast<ui::Form*>(on(nfse, own)); }};
    steps << Step{QStringLiteral("INFORMAR NFSe terceiro"), [on, nfse, third] { return static_cast<ui::Form*>(on(nfse, third)); }};
    steps << Step{QStringLiteral("INFORMAR NFCe"), [on, own] {
                      return static_cast<ui::Form*>(on(QStringLiteral("Nota Fiscal Consumidor Eletrônica-NFCe"), own));
                  }};
    steps << Step{QStringLiteral("INFORMAR chave de acesso"), [on, nfe, own] {
                      Search* f = on(nfe, own, QString(), QStringLiteral("Chave Acesso"));
                      ui::sendKeys(f->TXTCHAVE_PESQUISA, QStringLiteral("35261201000000000101550010000411011000411011"));
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("SEL sem tela de detalhe"), [on, nfe, own] {
                      return static_cast<ui::Form*>(on(nfe, own, QStringLiteral("1-Saida"), QStringLiteral("NR DF"), QStringLiteral("41101")));
                  }};
    steps << Step{QStringLiteral("INFORMAR filtros mais longos"), [on, nfe, own, longest] {
                      Search* f = on(nfe, own);
                      for (const char* c : {"CMBTIPODE_EMISSAONFe", "CMBDESTINO_OPERACAO", "CMBFINALIDADE", "CMBNOME_PRENOTA", "CMBTIPO_OPFE",
                                            "CMBOPERACAO_ESPECIFICA", "CMBSITUACAO_DF", "CMBNATUREZA_OPERACAO", "CMBSTATUS_VANTORIS"})
                          longest(f->codes->list(QString::fromLatin1(c)));
                      f->period->CMBFILTRO->pick(QStringLiteral("Data Emissão"));
                      f->period->CMBDATA->pick(QStringLiteral("PERIODO"));
                      longest(f->CMBORDENAR);
                      f->TABGERAL->setTab(1);
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("INFORMAR data unica e razao escolhida"), [on, nfe, own] {
                      Search* f = on(nfe, own);
                      f->period->CMBFILTRO->pick(QStringLiteral("Data NFE"));
                      f->period->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
                      f->party->CMBRAZAOSOCIAL->pick(QStringLiteral("BETA SERVICOS INDUSTRIAIS S/A"));
                      f->TABGERAL->setTab(1);
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("SEL_PESQUISA"), [on, nfe, own] {
                      Search* f = on(nfe, own);
                      f->BTPESQUISAR_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("DETALHADO+1"), [on, nfe, third] {
                      return static_cast<ui::Form*>(on(nfe, third, QString(), QStringLiteral("NR DF"), QStringLiteral("41501")));
                  }};
    // Two incoming documents of the company that carry one number, of two series: the list offers both.
    steps << Step{QStringLiteral("DETALHADO+1 NFe propria de duas series"), [on, nfe, own] {
                      {
                          db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                          db::Execute(QStringLiteral(
                              "INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDsitdf, OFE, PRNF, CNOP,"
                              " SPK, tpEmis, idDest, finNFe, serie, vTotProd, vTotNF, CUS, DT_EM, DT_NFE, SIT_REG) VALUES"
                              " (476007, 47613, 0, 0, 55, 4, 3001, 3001, 0, '20', 1, 1602, 550, 1, 1, 1, 1, 30, 30, 1, CURDATE(), CURDATE(), 'E'),"
                              " (476010, 47613, 0, 0, 55, 4, 3001, 3001, 0, '20', 1, 1602, 550, 1, 1, 1, 3, 40, 40, 1, CURDATE(), CURDATE(), 'E')"));
                          db::Execute(QStringLiteral("INSERT IGNORE INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES"
                                                     " (476007, 47613, CURDATE(), CURDATE(), 'E'), (476010, 47613, CURDATE(), CURDATE(), 'E')"));
                      }
                      return static_cast<ui::Form*>(on(nfe, own, QStringLiteral("0-Entrada"), QStringLiteral("NR DF"), QStringLiteral("47613")));
                  }};
    return steps;
}


// A detail screen opened afresh by a viewer: its caller context and the keys it hands over.
ui::Form* handedOver(const char* screen, const char* context, const QMap<QString, QString>& keys) {
    if (ui::Form* f = ui::Forms::loaded(QString::fromLatin1(screen))) f->Unload();
    viewer::HandOver h;
    h.caller = QString::fromLatin1(context);
    h.keys = keys;
    return viewer::handOver(QString::fromLatin1(screen), h);
}

QList<Step> itemAnnexWalk() {
    using Item = FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS;
    auto item = [](const char* context, const char* key, int product, int tax, int detail) {
        return [=] {
            auto* f = static_cast<Item*>(handedOver("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS", context,
                                                    {{"LBLIDpRNF", key}, {"LBLNR_FISCAL", "410101"}, {"LBLNR_DF", "41101"}}));
            f->TABPRODUTO->setTab(product);
            if (tax >= 0) f->TABTRIBUTOS->setTab(tax);
            if (detail >= 0) f->TABDETPROD->setTab(detail);
            return static_cast<ui::Form*>(f);
        };
    };
    return {
        {QStringLiteral("INICIAR sem chamador"), item("", "", 0, -1, -1)},
        {QStringLiteral("INICIAR saida DADOS"), item("DETALHE NFe PROPRIO-SAIDA", "411001", 0, -1, -1)},
        {QStringLiteral("INICIAR entrada ICMS 00 FCP"), item("DETALHE NFe PROPRIO-ENTRADA", "411001", 1, 0, -1)},
        {QStringLiteral("INICIAR terceiro IPI 00"), item("DETALHE NFe TERCEIRO", "411001", 1, 1, -1)},
        {QStringLiteral("INICIAR PIS 01"), item("DETALHE NFe TERCEIRO", "411001", 1, 2, -1)},
        {QStringLiteral("INICIAR COFINS 01"), item("DETALHE NFe TERCEIRO", "411001", 1, 3, -1)},
        {QStringLiteral("INICIAR ICMS 10 ST"), item("DETALHE NFe TERCEIRO", "411002", 1, 0, -1)},
        {QStringLiteral("INICIAR PIS 03"), item("DETALHE NFe TERCEIRO", "411002", 1, 2, -1)},
        {QStringLiteral("INICIAR ICMS 90 motivo"), item("DETALHE NFe TERCEIRO", "411004", 1, 0, -1)},
        {QStringLiteral("INICIAR dados adicionais"), item("DETALHE NFe PROPRIO-SAIDA", "411001", 2, -1, 0)},
        {QStringLiteral("INICIAR rastreabilidade"), item("DETALHE NFe PROPRIO-SAIDA", "411002", 2, -1, 3)},
        {QStringLiteral("INICIAR medicamento"), item("DETALHE NFe PROPRIO-SAIDA", "411002", 2, -1, 4)},
        {QStringLiteral("INICIAR combustivel"), item("DETALHE NFe PROPRIO-SAIDA", "411003", 2, -1, 4)},
    };
}

QList<Step> transportAnnexWalk() {
    using Transport = FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE;
    auto open = [](const char* context, const QMap<QString, QString>& keys, int tab, int modal) {
        return [=] {
            auto* f = static_cast<Transport*>(handedOver("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE", context, keys));
            f->TABGERAL->setTab(tab);
            if (modal >= 0) f->TABMODAL->setTab(modal);
            return static_cast<ui::Form*>(f);
        };
    };
    const QMap<QString, QString> out = {{"LBLPKE", "879"}, {"LBLNR_FISCAL", "411401"}, {"LBLNR_DF", "41101"}};
    const QMap<QString, QString> in = {{"LBLPKE", "879"}, {"LBLNR_FISCAL", "411402"}, {"LBLNR_DF", "41201"}};
    const QMap<QString, QString> rmx = {{"LBLIDtransp", "411101"}, {"LBLNR_FISCAL", "411401"}};
    return {
        {QStringLiteral("INICIAR sem chamador"), open("", {}, 0, -1)},
        {QStringLiteral("INICIAR saida transportador"), open("DETALHE NFe PROPRIO-SAIDA", out, 0, -1)},
        {QStringLiteral("INICIAR saida retencao"), open("DETALHE NFe PROPRIO-SAIDA", out, 1, -1)},
        {QStringLiteral("INICIAR saida veiculo"), open("DETALHE NFe PROPRIO-SAIDA", out, 2, 0)},
        {QStringLiteral("INICIAR saida aquaviario"), open("DETALHE NFe PROPRIO-SAIDA", out, 2, 1)},
        {QStringLiteral("INICIAR saida ferroviario"), open("DETALHE NFe PROPRIO-SAIDA", out, 2, 2)},
        {QStringLiteral("INICIAR saida volume"), open("DETALHE NFe PROPRIO-SAIDA", out, 3, -1)},
        {QStringLiteral("INICIAR entrada CPF"), open("DETALHE NFe PROPRIO-ENTRADA", in, 0, -1)},
        {QStringLiteral("INICIAR expedicao"), open("RMX-EXPEDICAO", rmx, 0, -1)},
    };
}

QList<Step> issuedServiceInvoiceWalk() {
    using Issued = FISCAL_SUBFRMNFSe_PROPRIO_DETALHE;
    auto open = [](const char* key, int tab, int inner) {
        return [=] {
            auto* f = static_cast<Issued*>(handedOver("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", "DETALHE NFe-NFSe PROPRIA", {{"LBLNR_PRNFSe", key}}));
            f->TABGERAL->setTab(tab);
            if (tab == 0) f->TABNOTASERV->setTab(inner);
            if (tab == 5) f->TABFIN->setTab(inner);
            return static_cast<ui::Form*>(f);
        };
    };
    return {
        {QStringLiteral("SEL NFSe"), open("410501", 0, 0)},
        {QStringLiteral("SEL descricao do servico"), open("410501", 0, 1)},
        {QStringLiteral("SEL valores do servico"), open("410501", 0, 2)},
        {QStringLiteral("SEL prenota"), open("410501", 1, -1)},
        {QStringLiteral("SEL destinatario"), open("410501", 2, -1)},
        {QStringLiteral("SEL detalhe nFat"), open("410501", 3, -1)},
        {QStringLiteral("SEL faturamento fiscal"), open("410501", 4, -1)},
        {QStringLiteral("SEL faturamento"), open("410501", 5, 0)},
        {QStringLiteral("SEL receita parcelada"), open("410501", 5, 1)},
        {QStringLiteral("SEL detalhe pagamento"), open("410501", 5, 2)},
        {QStringLiteral("SEL info"), open("410501", 5, 3)},
        {QStringLiteral("SEL receita parcela unica"), open("450502", 5, 1)},
        {QStringLiteral("SEL nota nao localizada"), open("999999", 0, 0)},
    };
}

QList<Step> receivedServiceInvoiceWalk() {
    using Received = FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE;
    auto open = [](const char* key, int tab, int inner) {
        return [=] {
            auto* f = static_cast<Received*>(handedOver("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", "DETALHE NFe-NFSe TERCEIRO", {{"LBLNR_LCDF", key}}));
            f->TABGERAL->setTab(tab);
            if (tab == 0) f->TABNOTASERV->setTab(inner);
            if (tab == 3) f->TABFIN_DESPESA->setTab(inner);
            return static_cast<ui::Form*>(f);
        };
    };
    return {
        {QStringLiteral("SEL lancamento de despesa"), open("410601", 3, 0)},
        {QStringLiteral("SEL despesa duplicata"), open("410601", 3, 1)},
        {QStringLiteral("SEL detalhe pagamento"), open("410601", 3, 2)},
        {QStringLiteral("SEL NFSe"), open("410601", 0, 0)},
        {QStringLiteral("SEL descricao do servico"), open("410601", 0, 1)},
        {QStringLiteral("SEL valores do servico"), open("410601", 0, 2)},
        {QStringLiteral("SEL emitente"), open("410601", 1, -1)},
        {QStringLiteral("SEL detalhe nLDesp"), open("410601", 2, -1)},
        {QStringLiteral("SEL nota nao localizada"), open("999999", 3, 0)},
    };
}

QList<Step> correctionLetterWalk() {
    using Cce = FISCAL_FRMCCe_DETALHE;
    // Opened on its own search; with a number, the NF-e step, the origin, the number and Enter.
    auto at = [](const char* number, int tab, int inner, bool step = true, bool received = false) {
        return [=] {
            auto* f = static_cast<Cce*>(handedOver("FISCAL_FRMCCe_DETALHE", "DETALHE CCe", {}));
            if (step) f->CMBSEL->pick(QStringLiteral("NFe"));
            if (received) f->CMBOPCAO->pick(QStringLiteral("EMISSÃO TERCEIRO"));
            if (number) ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(number) + QStringLiteral("\r"));
            if (tab >= 0) f->TABGERAL->setTab(tab);
            if (tab == 0 && inner >= 0) f->TABDADOS->setTab(inner);
            if (tab == 1 && inner >= 0) f->TABPRENOTA->setTab(inner);
            if (tab == 2 && inner >= 0) f->TABCARTA->setTab(inner);
            if (tab == 4 && inner >= 0) f->TABFIN->setTab(inner);
            return static_cast<ui::Form*>(f);
        };
    };
    QList<Step> steps{{QStringLiteral("INICIAR"), at(nullptr, -1, -1, false)}, {QStringLiteral("INFORMAR"), at(nullptr, -1, -1)}};
    // 68701: a repair return of seventy units; 68702: a sale of two items; 68703: received.
    for (int tab = 0; tab < 9; ++tab) steps << Step{QStringLiteral("SEL 68701 aba %1").arg(tab), at("68701", tab, -1)};
    for (int inner : {1}) steps << Step{QStringLiteral("SEL 68701 nota %1").arg(inner), at("68701", 0, inner)};
    for (int inner : {1, 2}) steps << Step{QStringLiteral("SEL 68701 prenota %1").arg(inner), at("68701", 1, inner)};
    for (int inner : {1, 2, 3, 4}) steps << Step{QStringLiteral("SEL 68701 carta %1").arg(inner), at("68701", 2, inner)};
    for (int inner : {1, 2}) steps << Step{QStringLiteral("SEL 68701 faturamento %1").arg(inner), at("68701", 4, inner)};
    for (int tab : {3, 5, 7}) steps << Step{QStringLiteral("SEL 68702 venda aba %1").arg(tab), at("68702", tab, -1)};
    for (int tab : {0, 3, 5, 7}) steps << Step{QStringLiteral("SEL 68703 recebida aba %1").arg(tab), at("68703", tab, -1, true, true)};
    return steps;
}

// A document a viewer walk opens: its keys, the pages of the main strip whose inner strip is
// looked at too, and whether an item of its products page is picked.
struct NfeDocument {
    QString name;
    QMap<QString, QString> keys;
    QList<int> pages = {};
    bool pick = false;
};

// A viewer as the search opens it, on each page of its main strip, and on each page holding an
// inner strip of its own (the pre-note, products, financial and purchase strips).
QList<Step> nfeViewerWalk(const char* screen, const char* context, const QList<NfeDocument>& documents) {
    QList<Step> steps = {{QStringLiteral("INICIAR sem chamador"), [=] { return handedOver(screen, "", {}); }}};
    auto on = [=](const QMap<QString, QString>& keys, int page) {
        ui::Form* f = handedOver(screen, context, keys);
        if (page > 0) f->findChild<ui::TabStrip*>(QStringLiteral("TABGERAL"))->setTab(page);
        return f;
    };
    for (const NfeDocument& d : documents) {
        steps << Step{QStringLiteral("SEL ") + d.name, [=] { return on(d.keys, 0); }};
        for (int page : d.pages) steps << Step{QStringLiteral("SEL %1 aba %2").arg(d.name).arg(page), [=] { return on(d.keys, page); }};
        if (d.pick)
            steps << Step{QStringLiteral("SEL ") + d.name + QStringLiteral(" item escolhido"), [=] {
                              ui::Form* f = on(d.keys, 3);
                              f->findChild<ui::FlexGrid*>(QStringLiteral("GRIDPEDIDO"))->clickCell(1, 1);
                              return f;
                          }};
    }
    // The print buttons by their rule: all hidden without a record, and on a record of another
    // process step only those that need no step.
    if (!documents.isEmpty()) {
        const NfeDocument first = documents.front();
        auto buttons = [=](bool record, const char* pke) {
            return [=] {
                auto* f = static_cast<FormFrame*>(on(first.keys, 0));
                if (!record) f->setState(QStringLiteral("INICIAR"));
                if (pke) f->LBLPKE->setCaption(QString::fromLatin1(pke));
                f->MOSTRAR_BOTOES();
                return static_cast<ui::Form*>(f);
            };
        };
        steps << Step{QStringLiteral("INICIAR botoes de impressao ocultos"), buttons(false, nullptr)}
              << Step{QStringLiteral("SEL ") + first.name + QStringLiteral(" outro processo"), buttons(true, "0")};
    }
    return steps;
}

// The own CT-e viewer on its own search: the steps, the number box, and the records it finds on
// every page of every strip; the entry document as the fiscal-document search hands it over.
QList<Step> cteViewerWalk() {
    using Cte = FISCAL_FRMCTe_PROPRIO_DETALHE;
    const char* screen = "FISCAL_FRMCTe_PROPRIO_DETALHE";
    auto start = [=] { return static_cast<Cte*>(handedOver(screen, "DETALHE CTe PROPRIO", {})); };
    auto found = [=](const char* number, int page, int inner) {
        return [=] {
            Cte* f = start();
            f->CMBSEL->pick(QStringLiteral("NFe"));
            ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(number) + QStringLiteral("\r"));
            f->TABGERAL->setTab(page);
            ui::TabStrip* strips[] = {f->TABNOTA, f->TABCTRL, nullptr, nullptr, nullptr, f->TABFATFIN, nullptr, f->TABDETALHES};
            if (inner >= 0 && strips[page]) strips[page]->setTab(inner);
            return static_cast<ui::Form*>(f);
        };
    };
    QList<Step> steps{{QStringLiteral("INICIAR"), [=] { return static_cast<ui::Form*>(start()); }},
                      {QStringLiteral("INFORMAR NFe"), [=] {
                           Cte* f = start();
                           f->CMBSEL->pick(QStringLiteral("NFe"));
                           return static_cast<ui::Form*>(f);
                       }}};
    const int inners[] = {5, 3, 0, 0, 0, 3, 0, 3};
    for (int page = 0; page < 8; ++page) {
        if (inners[page] == 0) steps << Step{QStringLiteral("SEL 46801 aba %1").arg(page), found("46801", page, -1)};
        for (int inner = 0; inner < inners[page]; ++inner)
            steps << Step{QStringLiteral("SEL 46801 aba %1.%2").arg(page).arg(inner), found("46801", page, inner)};
    }
    steps << Step{QStringLiteral("SEL 46802 venda produtos"), found("46802", 2, -1)};
    steps << Step{QStringLiteral("SEL 46803 entrada prenota"), [=] {
                      auto* f = static_cast<Cte*>(handedOver(screen, "DETALHE NFe-NFe PROPRIA", {{"LBLNR_DF", "46803"}}));
                      f->TABNOTA->setTab(1);
                      return static_cast<ui::Form*>(f);
                  }};
    return steps;
}

QList<Step> partyWalk() {
    using Party = FISCAL_SUBFRMDETALHE_RAZAO;
    auto open = [](const char* context, const QMap<QString, QString>& keys, int tab, int inner) {
        return [=] {
            auto* f = static_cast<Party*>(handedOver("FISCAL_SUBFRMDETALHE_RAZAO", context, keys));
            f->TABGERAL->setTab(tab);
            if (tab == 1 && inner >= 0) f->TABCADENDERECO->setTab(inner);
            if (tab == 2 && inner >= 0) {
                f->TABINFO->setTab(inner / 10);
                if (inner / 10 == 1) f->TABOUTROS->setTab(inner % 10);
                else f->TABCONTATO->setTab(inner % 10);
            }
            return static_cast<ui::Form*>(f);
        };
    };
    const QMap<QString, QString> customer = {{"LBLCRS", "411201"}, {"LBLIDtRS", "1"}, {"LBLNR_FISCAL", "410101"}, {"LBLNR_DF", "041101"}};
    const QMap<QString, QString> supplier = {{"LBLCRS", "411203"}, {"LBLIDtRS", "4"}, {"LBLNR_FISCAL", "410201"}, {"LBLNR_DF", "041201"}};
    const QMap<QString, QString> keys = {{"LBLNR_FISCAL", "410101"}, {"LBLNR_DF", "041101"}};
    return {
        {QStringLiteral("INICIAR sem chamador"), open("", {}, 0, -1)},
        {QStringLiteral("INICIAR cliente pessoa fisica"), open("DESTINATARIO-NFe PROPRIO-SAIDA", customer, 0, -1)},
        {QStringLiteral("INICIAR empresa propria"), open("EMITENTE-NFe PROPRIO-SAIDA", keys, 0, -1)},
        {QStringLiteral("INICIAR fornecedor juridico"), open("EMITENTE-NFe PROPRIO-ENTRADA", supplier, 0, -1)},
        {QStringLiteral("INICIAR endereco principal"), open("DESTINATARIO-NFe PROPRIO-SAIDA", customer, 1, 0)},
        {QStringLiteral("INICIAR endereco entrega"), open("DESTINATARIO-NFe PROPRIO-ENTRADA", keys, 1, 1)},
        {QStringLiteral("INICIAR endereco faturamento"), open("DESTINATARIO-NFe TERCEIRO-DESTINATARIO", keys, 1, 2)},
        {QStringLiteral("INICIAR contatos"), open("DESTINATARIO-NFe PROPRIO-SAIDA", customer, 2, 0)},
        {QStringLiteral("INICIAR telefones"), open("DESTINATARIO-NFe PROPRIO-SAIDA", customer, 2, 1)},
        {QStringLiteral("INICIAR outros meios"), open("DESTINATARIO-NFe PROPRIO-SAIDA", customer, 2, 2)},
        {QStringLiteral("INICIAR marketing"), open("DESTINATARIO-NFe PROPRIO-SAIDA", customer, 2, 10)},
        {QStringLiteral("INICIAR status"), open("EMITENTE-NFe TERCEIRO-EMITENTE", supplier, 2, 11)},
    };
}

} // namespace

void signIn() {
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    ui::Forms::byName(QStringLiteral("ABERTURA"));
}

QList<Step> purchaseRequestWalk() {
    using Request = COMPRA_FRMSOLICITACOMPRA;
    auto screen = [] { return ui::Forms::byNameAs<Request>(QStringLiteral("COMPRA_FRMSOLICITACOMPRA")); };
    const QString supervisor = QStringLiteral("SCPRA-POSICIONAR SOLICITAÇÃO (SUPERVISOR)"), entry = QStringLiteral("SCPRA-SOLICITAR COMPRA");
    // Afresh under a caller's context, then a step chosen.
    auto on = [screen](const QString& context, const QString& step) {
        Request* f = screen();
        f->LBLOUTROFORM->setCaption(context);
        f->BTCANCELAR_Click();
        if (!step.isEmpty()) f->CMBSEL->pick(step);
        return f;
    };
    auto item = [](Request* f, int row) {
        if (row < f->GRIDPEDIDO->Rows()) f->GRIDPEDIDO->clickCell(row, 1);
        return static_cast<ui::Form*>(f);
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [screen] {
                      g::CONTEXTO_CHAMADOR = QStringLiteral("VELDO");
                      return static_cast<ui::Form*>(screen());
                  }};
    steps << Step{QStringLiteral("INFORMAR"), [on, supervisor] { return static_cast<ui::Form*>(on(QStringLiteral("VELDO"), supervisor)); }};
    steps << refused(QStringLiteral("INFORMAR recusado"), [on, supervisor] { return static_cast<ui::Form*>(on(QStringLiteral("VELDO"), supervisor)); },
                     typed("TXTNUMERO", QStringLiteral("37004")));
    auto loaded = [on, supervisor] {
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
                      item(f, 2);
                      f->BTAPROVAR_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("POSICIONAR alterado em outra estacao"), [loaded, item] {
                      Request* f = loaded();
                      item(f, 3);
                      // Another supervisor judges the same item meanwhile: nothing is written, the items are read again.
                      db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                      db::Execute(QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 190002, SPK = 151 "
                                                 "WHERE NR_SCPRA = 37001 AND ITEM = 3"));
                      f->BtReprovar_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("NOVO"), [on, entry] { return static_cast<ui::Form*>(on(QStringLiteral("SCPRA"), entry)); }};
    auto saved = [on, entry] {
        Request* f = on(QStringLiteral("SCPRA"), entry);
        f->TXTJUSTIFICATIVA->setText_(QStringLiteral("PAPEL PARA AS ETIQUETAS DA EXPEDIÇÃO E FITAS PARA A IMPRESSORA TERMICA"));
        f->BTSALVAR_Click();
        {
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            db::Execute(QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SIT_REG) VALUES (?, 1, 4, 2, 'E'), "
                                       "(?, 2, 240003, 12.5, 'E')"),
                        {f->LBLnScpra->Caption(), f->LBLnScpra->Caption()});
        }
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
                      doc("UPDATE vantoris_doc_pke_processo SET PRC = 8199, CMER = 'VELDO' WHERE PKE = 706");
                      return static_cast<ui::Form*>(f);
                  }};
    return steps;
}

QList<Step> purchaseOrderWalk() {
    using Order = COMPRA_FRMSOLICITACOMPRA_CMER;
    auto screen = [] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("CMER_COMPRA_DIRETA");
        return ui::Forms::byNameAs<Order>(QStringLiteral("COMPRA_FRMSOLICITACOMPRA_CMER"));
    };
    // Afresh, a step chosen and, when given, an order typed by its number.
    auto on = [screen](const char* step, const char* kind = nullptr, const char* number = nullptr) {
        Order* f = screen();
        f->BTCANCELAR_Click();
        f->CMBSEL->pick(QString::fromUtf8(step));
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
                      f->TXTQTDE->setText_(QStringLiteral("12,5"));
                      f->TXTVALOR->setText_(QStringLiteral("1.234,41"));
                      f->TXTIPI->setText_(QStringLiteral("10"));
                      f->TXTICM->setText_(QStringLiteral("SP"));
                      f->CALCULAR_VALOR();
                      return form(f);
                  }};
    return steps;
}

QList<Step> walk(const QString& screen) {
    if (screen == QLatin1String("MORVAN_FRMVELDO_ORDEMSERVICO")) return workstationWalk();
    if (screen == QLatin1String("MORVAN_FRMVELDO_VENDA")) return commerceWalk();
    if (screen == QLatin1String("MORVAN_FRMCSTRELESTATISTICA")) return consoleWalk();
    if (screen == QLatin1String("VIZOR_FRMRELATORIOS")) return pendencyWalk();
    if (screen == QLatin1String("VIZOR_FRMGERENCIAFISCAL")) return gerenciaWalk();
    if (screen == QLatin1String("MORVAN_FRMANALISEFALHA")) return failureWalk();
    if (screen == QLatin1String("SIS_FRMACESSO_CSTPRODUTO")) return pickerWalk();
    if (screen == QLatin1String("SIS_FRMATUALIZA_SENHA")) return passwordWalk();
    if (screen == QLatin1String("SIS_SUBFRMFILIAL")) return chooserWalk();
    if (screen == QLatin1String("MORVAN_FRMPROGRESSBAR")) return progressWalk();
    if (screen == QLatin1String("SIS_FRMRCFI_LOG")) return forcedReportWalk();
    if (screen == QLatin1String("SIS_FRMAJUDA")) return hubWalk();
    if (screen == QLatin1String("SIS_FRMAJUDA_MANUAL_PROCESSO")) return manualWalk();
    if (screen == QLatin1String("SIS_FRMAJUDA_CSTA_PKEPRC")) return processQueryWalk();
    if (screen == QLatin1String("SIS_FRMRCFI")) return rcfiWalk();
    if (screen == QLatin1String("SIS_FRMBREQ")) return breqWalk();
    if (screen == QLatin1String("SIS_FRMCALCULADORA")) return calculatorWalk();
    if (screen == QLatin1String("SIS_FRMCALENDARIO")) return calendarWalk();
    if (screen == QLatin1String("ADM_FRMRH_CENTRAL")) return hrDeskWalk();
    if (screen == QLatin1String("SIS_FRMAGENDA")) return addressBookWalk();
    if (screen == QLatin1String("SIS_FRMCORREIO")) return mailWalk();
    if (screen == QLatin1String("SIS_FRMGERSERV")) return serviceTaskWalk();
    if (screen == QLatin1String("SIS_FRMCADASTRO_TAREFA")) return taskRegisterWalk();
    if (screen == QLatin1String("SIS_FRMDIARIO")) return single("SIS_FRMDIARIO");
    if (screen == QLatin1String("ABERTURA_SENHA")) return single("ABERTURA_SENHA");
    if (screen == QLatin1String("ABERTURA")) return single("ABERTURA");
    if (screen == QLatin1String("MORVAN_FRMFORMULARIO")) return single("MORVAN_FRMFORMULARIO");
    if (screen == QLatin1String("MORVAN_FRMINFO")) return single("MORVAN_FRMINFO");
    if (screen == QLatin1String("VIZOR_FRMPSS_RME")) return rmeWalk();
    if (screen == QLatin1String("VIZOR_FRMPSS_RMX")) return rmxWalk();
    if (screen == QLatin1String("VIZOR_FRMPSS_RMX_DETALHE")) return rmxQueryWalk();
    if (screen == QLatin1String("ZIVEZUVA_FRMORDEMSERVICO")) return orderViewerWalk();
    if (screen == QLatin1String("CTRLEPROD_FRMCTRLEPF_DETALHE")) return outsourcingViewerWalk();
    if (screen == QLatin1String("ZIVEZUVA_FRMLAUDO_TECNICO")) return technicalReportWalk();
    if (screen == QLatin1String("VIZOR_FRMPSS_RMR")) return rmrWalk();
    if (screen == QLatin1String("ZIVEZUVA_FRMCSTA_FICHAENTRADA")) return entrySheetWalk();
    if (screen == QLatin1String("FISCAL_FRMDETALHE_DOCFISCAL")) return fiscalSearchWalk();
    if (screen == QLatin1String("ESTOQUE_FRMCSTA_RELESTOQUE")) return stockLedgerWalk();
    if (screen == QLatin1String("VIZOR_FRMCSTAR_PRENOTAFISCAL")) return preInvoiceWalk();
    if (screen == QLatin1String("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS")) return itemAnnexWalk();
    if (screen == QLatin1String("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE")) return transportAnnexWalk();
    if (screen == QLatin1String("FISCAL_SUBFRMDETALHE_RAZAO")) return partyWalk();
    if (screen == QLatin1String("FISCAL_FRMCTe_PROPRIO_DETALHE")) return cteViewerWalk();
    if (screen == QLatin1String("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE")) return issuedServiceInvoiceWalk();
    if (screen == QLatin1String("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE")) return receivedServiceInvoiceWalk();
    if (screen == QLatin1String("FISCAL_SUBFRMNFe_PROPRIO_SAIDA")) {
        auto out = [](const char* nr) { return QMap<QString, QString>{{"LBLtpNF", "1"}, {"LBLNR_FISCAL", QString::fromLatin1(nr)}}; };
        return nfeViewerWalk("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "DETALHE NFe-NFe PROPRIA",
                             {{QStringLiteral("41101 retorno"), out("410101"), {1, 3}, true},
                              {QStringLiteral("41102 venda"), out("410102"), {3}},
                              {QStringLiteral("28001 expedicao"), out("280001"), {1, 5}},
                              {QStringLiteral("29007 industrializacao"), out("290007"), {1}},
                              {QStringLiteral("44101 sem frete 571"), out("440101")},
                              {QStringLiteral("44102 controle 572"), out("440102"), {1, 3, 5}},
                              {QStringLiteral("44103 cancelada 699"), out("440103")},
                              {QStringLiteral("44104 cancelada 6999"), out("440104")},
                              {QStringLiteral("44105 parcelada 700"), out("440105"), {5}},
                              {QStringLiteral("44511 fichas impressas"), out("445101"), {3, 5}}});
    }
    if (screen == QLatin1String("FISCAL_FRMCCe_DETALHE")) return correctionLetterWalk();
    if (screen == QLatin1String("FISCAL_SUBFRMCTe_TERCERO_DETALHE")) {
        auto nr = [](const char* df) { return QMap<QString, QString>{{"LBLNR_DF", QString::fromLatin1(df)}}; };
        return nfeViewerWalk("FISCAL_SUBFRMCTe_TERCERO_DETALHE", "DETALHE NFe-CTe TERCEIRO",
                             {{QStringLiteral("68701 retorno"), nr("68701"), {1, 2, 3, 4, 5, 8}},
                              {QStringLiteral("68702 venda"), nr("68702"), {3}},
                              {QStringLiteral("nao localizada"), nr("999999")}});
    }
    if (screen == QLatin1String("FISCAL_SUBFRMNFe_TERCEIRO")) {
        auto third = [](const char* nr) { return QMap<QString, QString>{{"LBLNR_FISCAL", QString::fromLatin1(nr)}, {"LBLIDmDF", "55"}}; };
        QList<Step> steps = nfeViewerWalk("FISCAL_SUBFRMNFe_TERCEIRO", "DETALHE NFe-NFe TERCEIRO",
                                          {{QStringLiteral("41502 recebida"), third("410304"), {1, 3}, true},
                                           {QStringLiteral("41501 filial"), third("410302")},
                                           {QStringLiteral("44301 554"), third("440301"), {1}},
                                           {QStringLiteral("44302 servico"), third("440302"), {3}},
                                           {QStringLiteral("44303 importada"), third("440303"), {1, 5}},
                                           {QStringLiteral("44531 fichas impressas"), third("445301")}});
        // A supplier the register does not hold: the company still stands as the recipient.
        steps << Step{QStringLiteral("SEL fornecedor fora do cadastro"), [third] {
                          {
                              db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                              db::Execute(QStringLiteral("INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, SPK, SIT_REG)"
                                                         " VALUES (476101, 47651, 1, 1, 55, 4, 999999, 999999, 550, 'E')"));
                              db::Execute(QStringLiteral("INSERT IGNORE INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, IDdDFe, NR_DF, DT_DF, SIT_REG)"
                                                         " VALUES (476101, 476101, 47651, CURDATE(), 'E')"));
                          }
                          return handedOver("FISCAL_SUBFRMNFe_TERCEIRO", "DETALHE NFe-NFe TERCEIRO", third("476101"));
                      }};
        return steps;
    }
    if (screen == QLatin1String("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA")) {
        auto in = [](const char* df, const char* nr) {
            return QMap<QString, QString>{{"LBLNR_DF", QString::fromLatin1(df)}, {"LBLtpNF", "0"}, {"LBLNR_FISCAL", QString::fromLatin1(nr)}};
        };
        return nfeViewerWalk("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "DETALHE NFe-NFe PROPRIA",
                             {{QStringLiteral("41201 entrada"), in("41201", "410201"), {1, 3, 5, 6}, true},
                              {QStringLiteral("44201 revenda 572"), in("44201", "440201"), {1, 3, 5, 6}},
                              {QStringLiteral("44202 coleta 571"), in("44202", "440202")},
                              {QStringLiteral("44521 fichas impressas"), in("44521", "445201")}});
    }
    if (screen == QLatin1String("FISCAL_SUBFRMNFCe_PROPRIO_DETALHE"))
        return nfeViewerWalk("FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "DETALHE NFe-NFCe PROPRIA",
                             {{QStringLiteral("46101 servico"), {{"LBLNR_DF", "46101"}}, {1, 3, 5}, true},
                              {QStringLiteral("46102 venda"), {{"LBLNR_DF", "46102"}}, {3}}});
    if (screen == QLatin1String("FISCAL_SUBFRMNFCe_TERCERO_DETALHE"))
        return nfeViewerWalk("FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "DETALHE NFe-NFCe TERCEIRO",
                             {{QStringLiteral("46201 recebida"), {{"LBLNR_FISCAL", "460201"}}, {1, 3, 5}, true}});
    if (screen == QLatin1String("COMPRA_FRMSOLICITACOMPRA")) return purchaseRequestWalk();
    if (screen == QLatin1String("COMPRA_FRMSTATUSCOMPRA")) return single("COMPRA_FRMSTATUSCOMPRA");
    if (screen == QLatin1String("COMPRA_FRMSOLICITACOMPRA_CMER")) return purchaseOrderWalk();
    return {};
}

} // namespace layoutwalk
