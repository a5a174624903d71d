// The fiscal screens: the document search, the stock ledger, the pre-invoice query and the
// document viewers with their annexes.
#include "tests/layout/ScreenWalks.h"

#include "fiscal/DocumentKeys.h"
#include "fiscal/ESTOQUE_FRMCSTA_RELESTOQUE.h"
#include "fiscal/FISCAL_FRMCCe_DETALHE.h"
#include "fiscal/FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE.h"
#include "fiscal/FISCAL_SUBFRMDETALHE_RAZAO.h"
#include "fiscal/FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"
#include "fiscal/VIZOR_FRMCSTAR_PRENOTAFISCAL.h"
#include "panels/viewer/HandOver.h"

namespace layoutwalk {
namespace {

// Builds the steps without touching the screen: each lambda looks the form up, works it and
// returns it when the step is run. Most steps begin with BTCANCELAR_Click, directly or through
// searched, so that they do not depend on the fields an earlier one filled.
QList<Step> stockLedgerWalk() {
    using Ledger = ESTOQUE_FRMCSTA_RELESTOQUE;
    // The form is asked for by name at each call and no pointer is kept between steps. The lambda
    // is copied into the steps, which outlive this function.
    auto screen = [] { return ui::Forms::byNameAs<Ledger>(QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE")); };
    // Afresh, a product by code (with its longest name) and the search.
    auto searched = [screen](const char* code, bool search) {
        Ledger* f = screen();
        f->BTCANCELAR_Click();
        // The search by code is chosen before anything is typed, because the return character at
        // the end of the text already acts as Enter in TXTCODPECA. With search false the helper
        // stops there, and the caller can fill the other filters.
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
    // This step does not cancel first. It changes only CMBDATA, so the other fields show whatever
    // the form already holds, and its place in the list matters.
    steps << Step{QStringLiteral("INFORMAR data"), [screen] {
                      Ledger* f = screen();
                      f->period->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("INFORMAR resultado"), [searched] { return static_cast<ui::Form*>(searched("CX-4901", true)); }};
    steps << Step{QStringLiteral("SEL unidade"), [searched] {
                      Ledger* f = searched("MON-4902", true);
                      // The row is set before the handler is called, since GRIDDADOS_Click takes
                      // no argument that could tell it which line was chosen.
                      f->GRIDDADOS->setRow(1);
                      f->GRIDDADOS_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("INFORMAR resultado agrupado"), [screen] {
                      Ledger* f = screen();
                      f->BTCANCELAR_Click();
                      // No product is typed on this path. The step makes the search button visible
                      // itself and then clicks it, so the search runs with the fields as
                      // BTCANCELAR_Click leaves them.
                      f->BTPESQUISAR->setVisible(true);
                      f->BTPESQUISAR->click();
                      return static_cast<ui::Form*>(f);
                  }};
    return steps;
}
// Registration is a side effect of initialising this constant. No other code can name it, so if
// this source is put in a static library, the linker has to be told to keep its object file or the
// walk is never added. The function is passed, not called, so no step is built on this line.
[[maybe_unused]] const bool stockLedgerWalkAdded = add({"ESTOQUE_FRMCSTA_RELESTOQUE", stockLedgerWalk});

// All but the first step go through on, which brings the query to a known point: cancel, choose
// the step in CMBSEL, then the option, then the key. The order follows the way a user narrows the
// query, with the typed key last because its Enter acts on the choices made before it.
QList<Step> preInvoiceWalk() {
    using Query = VIZOR_FRMCSTAR_PRENOTAFISCAL;
    auto screen = [] { return ui::Forms::byNameAs<Query>(QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL")); };
    // Afresh, a step, an option and a key typed with Enter.
    auto on = [screen](const char* step, const char* option, const char* box, const QString& key) {
        Query* f = screen();
        f->BTCANCELAR_Click();
        // Matching by part of the text lets callers pass plain ASCII, such as ORDEM DE SERVI,
        // which stops short of an accented letter that fromLatin1 would misread from UTF-8 source.
        // The loop does not stop at a match: with several, the last one picked stays, and with
        // none the selection is left as it was.
        for (int i = 0; i < f->CMBSEL->ListCount(); ++i)
            if (f->CMBSEL->List(i).contains(QString::fromLatin1(step))) f->CMBSEL->pick(f->CMBSEL->List(i));
        if (option) f->CMBOPCAO->pick(QString::fromLatin1(option));
        // The box name counts only when there is a key, so callers without a key may pass a null
        // box. With a key, the name has to belong to a widget of this form, because findChild
        // gives null for an unknown one.
        if (!key.isEmpty()) ui::sendKeys(f->findChild<QWidget*>(QString::fromLatin1(box)), key + QStringLiteral("\r"));
        return static_cast<ui::Form*>(f);
    };
    QList<Step> steps;
    steps << Step{QStringLiteral("INICIAR"), [screen] { return static_cast<ui::Form*>(screen()); }};
    steps << Step{QStringLiteral("INFORMAR"), [on] { return on("PRENOTA OU RMX", nullptr, nullptr, QString()); }};
    steps << Step{QStringLiteral("INFORMAR lista"), [on, screen] {
                      on("PRENOTA OU RMX", nullptr, nullptr, QString());
                      // The list is loaded by a direct call, after on has chosen the step and
                      // without any option or number.
                      screen()->CARREGAR_GRIDFISCAL();
                      return static_cast<ui::Form*>(screen());
                  }};
    steps << Step{QStringLiteral("RELACIONAR"), [on] { return on("ORDEM DE SERVI", nullptr, nullptr, QString()); }};
    // The preparation and the typing are handed over apart: on chooses RMX but gets no box and an
    // empty key, and the number 49999 goes into TXTPREFISCAL through typed.
    steps << refused(QStringLiteral("INFORMAR recusado"), [on] { return on("PRENOTA OU RMX", "RMX", nullptr, QString()); },
                     typed("TXTPREFISCAL", QStringLiteral("49999")));
    steps << Step{QStringLiteral("SEL prenota"), [on] { return on("PRENOTA OU RMX", "NR FISCAL", "TXTPREFISCAL", QStringLiteral("490001")); }};
    steps << Step{QStringLiteral("SEL rmx aguarda separacao"), [on] { return on("PRENOTA OU RMX", "RMX", "TXTPREFISCAL", QStringLiteral("49002")); }};
    steps << Step{QStringLiteral("SEL ordem de servico"), [on, screen] {
                      on("ORDEM DE SERVI", nullptr, nullptr, QString());
                      // The serial option has to be chosen before the text is sent, because
                      // TXTNUMERO takes the Enter at once and the text is a serial, not an order
                      // number.
                      screen()->OPTSERIE->click();
                      ui::sendKeys(screen()->TXTNUMERO, QStringLiteral("SN-LUMEN-0001\r"));
                      return static_cast<ui::Form*>(screen());
                  }};
    return steps;
}
[[maybe_unused]] const bool preInvoiceWalkAdded = add({"VIZOR_FRMCSTAR_PRENOTAFISCAL", preInvoiceWalk});

// Each step but the first starts from on, which returns the typed form so that the step can go on
// to filters, tabs or the search button. Work on those must come after on, since its
// BTCANCELAR_Click begins the search again.
QList<Step> fiscalSearchWalk() {
    using Search = FISCAL_FRMDETALHE_DOCFISCAL;
    auto screen = [] { return ui::Forms::byNameAs<Search>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL")); };
    // A fresh search on a model and issuer, a direction, a kind and a number typed with Enter.
    auto on = [screen](const QString& model, const QString& issuer, const QString& direction = QString(), const QString& kind = QString(),
                       const QString& number = QString()) {
        // Model and issuer are always picked; an empty direction, kind or number leaves its
        // control alone. The kind is picked before the number is typed with Enter. For example,
        // the direction 1-Saida, the kind NR DF and the number 41101 give two more picks and then
        // 41101 with a return in TXTNUMERO.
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
        // Length is counted in characters, not in drawn width. The strict comparison keeps the
        // first of several equally long texts, and an empty list ends in a pick of the empty text.
        QString l;
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i).size() > l.size()) l = c->List(i);
        c->pick(l);
    };
    // These texts hold accented letters, so they are QString literals and not the char texts
    // passed through fromLatin1 elsewhere. The steps capture them by value, as they run after this
    // function has returned.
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
                      // The kind is chosen through on with no number, which leaves TXTNUMERO
                      // untouched. The 44 digits then go into their own box without a return, so
                      // the step shows the key typed but not entered.
                      ui::sendKeys(f->TXTCHAVE_PESQUISA, QStringLiteral("35261201000000000101550010000411011000411011"));
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("SEL sem tela de detalhe"), [on, nfe, own] {
                      return static_cast<ui::Form*>(on(nfe, own, QStringLiteral("1-Saida"), QStringLiteral("NR DF"), QStringLiteral("41101")));
                  }};
    steps << Step{QStringLiteral("INFORMAR filtros mais longos"), [on, nfe, own, longest] {
                      Search* f = on(nfe, own);
                      // The lists are reached by name through codes, so one loop serves all nine;
                      // a name that codes does not know would break the step. Tab 1 is turned to
                      // at the end, once the filters are filled.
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
                      // Runs the search with only the model and the issuer chosen, no number and
                      // no period.
                      f->BTPESQUISAR_Click();
                      return static_cast<ui::Form*>(f);
                  }};
    steps << Step{QStringLiteral("DETALHADO+1"), [on, nfe, third] {
                      return static_cast<ui::Form*>(on(nfe, third, QString(), QStringLiteral("NR DF"), QStringLiteral("41501")));
                  }};
    // Two incoming documents of the company that carry one number, of two series: the list offers both.
    steps << Step{QStringLiteral("DETALHADO+1 NFe propria de duas series"), [on, nfe, own] {
                      {
                          // The inner block ends the connection scope before the screen is opened
                          // and searches, so the rows are in place by then and the screen does not
                          // work inside this step's connection.
                          db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                          // INSERT IGNORE skips a row whose unique key is already there, so the
                          // step can run again on the same database. The two rows share number
                          // 47613 and differ in NR_FISCAL (476007 and 476010), in series (1 and 3)
                          // and in totals (30 and 40). CURDATE gives them the day of the run.
                          db::Execute(QStringLiteral(
                              "INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDsitdf, OFE, PRNF, CNOP,"
                              " SPK, tpEmis, idDest, finNFe, serie, vTotProd, vTotNF, CUS, DT_EM, DT_NFE, SIT_REG) VALUES"
                              " (476007, 47613, 0, 0, 55, 4, 3001, 3001, 0, '20', 1, 1602, 550, 1, 1, 1, 1, 30, 30, 1, CURDATE(), CURDATE(), 'E'),"
                              " (476010, 47613, 0, 0, 55, 4, 3001, 3001, 0, '20', 1, 1602, 550, 1, 1, 1, 3, 40, 40, 1, CURDATE(), CURDATE(), 'E')"));
                          // The company's own NF-e table gets the same two NR_FISCAL values with
                          // the same number. Change a key in one statement and it has to change in
                          // the other.
                          db::Execute(QStringLiteral("INSERT IGNORE INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES"
                                                     " (476007, 47613, CURDATE(), CURDATE(), 'E'), (476010, 47613, CURDATE(), CURDATE(), 'E')"));
                      }
                      // The entry direction matches the tpNF 0 of the rows above, and the typed
                      // number is their shared NR_DF, so this search meets both.
                      return static_cast<ui::Form*>(on(nfe, own, QStringLiteral("0-Entrada"), QStringLiteral("NR DF"), QStringLiteral("47613")));
                  }};
    return steps;
}
[[maybe_unused]] const bool fiscalSearchWalkAdded = add({"FISCAL_FRMDETALHE_DOCFISCAL", fiscalSearchWalk});

// A screen opened afresh by its opener: its caller context and the key it hands over.
ui::Form* handedOver(const char* screen, const char* context, const viewer::RecordKey& key) {
    // An open copy is unloaded first, so that no tab, field or record of the step before survives
    // into this one. When none is loaded the pointer is null and nothing needs closing.
    if (ui::Form* f = ui::Forms::loaded(QString::fromLatin1(screen))) f->Unload();
    viewer::HandOver h;
    h.caller = QString::fromLatin1(context);
    h.key = key;
    // Callers cast the result with static_cast and use it at once. The screen name therefore has
    // to be one the registry can open, and its form has to be of the type the caller casts to;
    // neither is checked at run time.
    return viewer::registry::handOver(QString::fromLatin1(screen), h);
}
using fiscalkeys::Document;
// Taking a Document lets callers write a brace list that names only the fields they need, while
// the others keep their defaults. The names have to follow the order in which Document declares
// them.
viewer::RecordKey doc(const Document& d) { return viewer::RecordKey(d); }

QList<Step> itemAnnexWalk() {
    using Item = FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS;
    // product, tax and page are pages of TABPRODUTO, TABTRIBUTOS and TABDETPROD; -1 for tax or
    // page leaves that strip alone. For instance 2, -1, 3 turns to product page 2 and its detail
    // page 3 and does not touch the taxes.
    auto item = [](const char* context, std::optional<qint64> key, int product, int tax, int page) {
        // The arguments are copied into the step because it runs after item has returned. For
        // context only the pointer is copied, so it has to be a string literal or something else
        // that lives as long.
        return [=] {
            auto* f = static_cast<Item*>(handedOver("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS", context,
                                                    doc({.record = 410101, .number = 41101, .itemLine = key})));
            f->TABPRODUTO->setTab(product);
            if (tax >= 0) f->TABTRIBUTOS->setTab(tax);
            if (page >= 0) f->TABDETPROD->setTab(page);
            return static_cast<ui::Form*>(f);
        };
    };
    // Record 410101 and number 41101 stay the same throughout; the caller, the item line and the
    // pages vary. Items differ because the same page shows different contents for them: detail
    // page 4 is opened for 411002 as medicine and for 411003 as fuel. The first step has neither a
    // caller nor an item line.
    return {
        {QStringLiteral("INICIAR sem chamador"), item("", std::nullopt, 0, -1, -1)},
        {QStringLiteral("INICIAR saida DADOS"), item("DETALHE NFe PROPRIO-SAIDA", 411001, 0, -1, -1)},
        {QStringLiteral("INICIAR entrada ICMS 00 FCP"), item("DETALHE NFe PROPRIO-ENTRADA", 411001, 1, 0, -1)},
        {QStringLiteral("INICIAR terceiro IPI 00"), item("DETALHE NFe TERCEIRO", 411001, 1, 1, -1)},
        {QStringLiteral("INICIAR PIS 01"), item("DETALHE NFe TERCEIRO", 411001, 1, 2, -1)},
        {QStringLiteral("INICIAR COFINS 01"), item("DETALHE NFe TERCEIRO", 411001, 1, 3, -1)},
        {QStringLiteral("INICIAR ICMS 10 ST"), item("DETALHE NFe TERCEIRO", 411002, 1, 0, -1)},
        {QStringLiteral("INICIAR PIS 03"), item("DETALHE NFe TERCEIRO", 411002, 1, 2, -1)},
        {QStringLiteral("INICIAR ICMS 90 motivo"), item("DETALHE NFe TERCEIRO", 411004, 1, 0, -1)},
        {QStringLiteral("INICIAR dados adicionais"), item("DETALHE NFe PROPRIO-SAIDA", 411001, 2, -1, 0)},
        {QStringLiteral("INICIAR rastreabilidade"), item("DETALHE NFe PROPRIO-SAIDA", 411002, 2, -1, 3)},
        {QStringLiteral("INICIAR medicamento"), item("DETALHE NFe PROPRIO-SAIDA", 411002, 2, -1, 4)},
        {QStringLiteral("INICIAR combustivel"), item("DETALHE NFe PROPRIO-SAIDA", 411003, 2, -1, 4)},
    };
}
[[maybe_unused]] const bool itemAnnexWalkAdded = add({"FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS", itemAnnexWalk});

QList<Step> transportAnnexWalk() {
    using Transport = FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE;
    // modal is meant for page 2 of TABGERAL, the only one given a value of 0 or more here. The
    // outer page is set before the inner strip so that the strip lies on the page in view.
    auto open = [](const char* context, const viewer::RecordKey& key, int tab, int modal) {
        return [=] {
            auto* f = static_cast<Transport*>(handedOver("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE", context, key));
            f->TABGERAL->setTab(tab);
            if (modal >= 0) f->TABMODAL->setTab(modal);
            return static_cast<ui::Form*>(f);
        };
    };
    // The first two keys differ in record and number and share process 879. The third has the same
    // record as the first but carries a transport instead of a number, for the dispatch caller.
    // Each key goes with its own caller text, so change the two together.
    const viewer::RecordKey out = doc({.record = 411401, .number = 41101, .process = 879});
    const viewer::RecordKey in = doc({.record = 411402, .number = 41201, .process = 879});
    const viewer::RecordKey rmx = doc({.record = 411401, .transport = 411101});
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
[[maybe_unused]] const bool transportAnnexWalkAdded = add({"FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE", transportAnnexWalk});

QList<Step> issuedServiceInvoiceWalk() {
    using Issued = FISCAL_SUBFRMNFSe_PROPRIO_DETALHE;
    // inner is read only for page 0, the service note, and page 5, the financial strip; elsewhere
    // the steps pass -1 and it is ignored. The key is text turned into a number by toLongLong,
    // which gives 0 for text that is not a number.
    auto open = [](const char* key, int tab, int inner) {
        return [=] {
            auto* f = static_cast<Issued*>(
                handedOver("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", "DETALHE NFe-NFSe PROPRIA", doc({.ownServiceNote = QByteArray(key).toLongLong()})));
            f->TABGERAL->setTab(tab);
            if (tab == 0) f->TABNOTASERV->setTab(inner);
            if (tab == 5) f->TABFIN->setTab(inner);
            return static_cast<ui::Form*>(f);
        };
    };
    // Note 410501 is taken through every page listed, 450502 only shows the single instalment, and
    // 999999 stands for a note that is not found. The last still gets its tabs set, so the form
    // has to open and keep its strips without a record.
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
[[maybe_unused]] const bool issuedServiceInvoiceWalkAdded = add({"FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", issuedServiceInvoiceWalk});

QList<Step> receivedServiceInvoiceWalk() {
    using Received = FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE;
    // Works like the issued invoice walk, but the inner strip of the finances sits on page 3 here,
    // not 5. Copying a step from one walk to the other without changing the page would leave inner
    // unused.
    auto open = [](const char* key, int tab, int inner) {
        return [=] {
            auto* f = static_cast<Received*>(
                handedOver("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", "DETALHE NFe-NFSe TERCEIRO", doc({.receivedServiceNote = QByteArray(key).toLongLong()})));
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
[[maybe_unused]] const bool receivedServiceInvoiceWalkAdded = add({"FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", receivedServiceInvoiceWalk});

QList<Step> correctionLetterWalk() {
    using Cce = FISCAL_FRMCCe_DETALHE;
    // Opened on its own search; with a number, the NF-e step, the origin, the number and Enter.
    auto at = [](const char* number, int tab, int inner, bool step = true, bool received = false) {
        return [=] {
            auto* f = static_cast<Cce*>(handedOver("FISCAL_FRMCCe_DETALHE", "DETALHE CCe", {}));
            // The step and the origin have to be chosen before the number, because the return
            // after it starts the lookup with whatever is selected then.
            if (step) f->CMBSEL->pick(QStringLiteral("NFe"));
            if (received) f->CMBOPCAO->pick(QStringLiteral("EMISSÃO TERCEIRO"));
            if (number) ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(number) + QStringLiteral("\r"));
            if (tab >= 0) f->TABGERAL->setTab(tab);
            // Pages 0, 1, 2 and 4 each have their own inner strip, and inner applies to the one on
            // the chosen page. For any other page it has no effect.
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
    // The loop above has already opened each main page with inner -1, showing the inner strips as
    // they first stand, so these loops begin at 1 and add only the further pages.
    for (int inner : {1}) steps << Step{QStringLiteral("SEL 68701 nota %1").arg(inner), at("68701", 0, inner)};
    for (int inner : {1, 2}) steps << Step{QStringLiteral("SEL 68701 prenota %1").arg(inner), at("68701", 1, inner)};
    for (int inner : {1, 2, 3, 4}) steps << Step{QStringLiteral("SEL 68701 carta %1").arg(inner), at("68701", 2, inner)};
    for (int inner : {1, 2}) steps << Step{QStringLiteral("SEL 68701 faturamento %1").arg(inner), at("68701", 4, inner)};
    for (int tab : {3, 5, 7}) steps << Step{QStringLiteral("SEL 68702 venda aba %1").arg(tab), at("68702", tab, -1)};
    // The origin is the last parameter, so step has to be spelled out as true to reach it. Only
    // this document is looked up with the origin set to EMISSÃO TERCEIRO.
    for (int tab : {0, 3, 5, 7}) steps << Step{QStringLiteral("SEL 68703 recebida aba %1").arg(tab), at("68703", tab, -1, true, true)};
    return steps;
}
[[maybe_unused]] const bool correctionLetterWalkAdded = add({"FISCAL_FRMCCe_DETALHE", correctionLetterWalk, 4});

// A document a viewer walk opens: its key, the pages of the main strip whose inner strip is
// looked at too, and whether an item of its products page is picked.
struct NfeDocument {
    QString name;
    Document key;
    // Page 0 need not be listed, as every document gets a step on it anyway. Pages {1, 3} with
    // pick true give four steps: the opened document, page 1, page 3 and the picked item.
    QList<int> pages = {};
    bool pick = false;
};

// A viewer as the search opens it, on each page of its main strip, and on each page holding an
// inner strip of its own (the pre-note, products, financial and purchase strips).
QList<Step> nfeViewerWalk(const char* screen, const char* context, const QList<NfeDocument>& documents) {
    // The steps keep screen and context as bare pointers and run after this function has returned,
    // so callers have to pass string literals. This first step opens the viewer with an empty
    // caller and an empty key.
    QList<Step> steps = {{QStringLiteral("INICIAR sem chamador"), [=] { return handedOver(screen, "", {}); }}};
    auto on = [=](const Document& key, int page) {
        ui::Form* f = handedOver(screen, context, doc(key));
        // The strip is found by name because the viewers have different classes and are handled
        // here as plain forms. Each screen given pages above 0 has to own a TABGERAL; page 0
        // leaves the strip where the viewer opens it.
        if (page > 0) f->findChild<ui::TabStrip*>(QStringLiteral("TABGERAL"))->setTab(page);
        return f;
    };
    // Though d is a reference, capturing it with [=] copies the document itself, so the steps stay
    // valid once the list is gone.
    for (const NfeDocument& d : documents) {
        steps << Step{QStringLiteral("SEL ") + d.name, [=] { return on(d.key, 0); }};
        // The name is filled in first and the page second, by two arg calls. A name must not hold
        // a marker such as %1, or the page number would land inside it.
        for (int page : d.pages) steps << Step{QStringLiteral("SEL %1 aba %2").arg(d.name).arg(page), [=] { return on(d.key, page); }};
        if (d.pick)
            steps << Step{QStringLiteral("SEL ") + d.name + QStringLiteral(" item escolhido"), [=] {
                              // The item is picked on page 3 whether or not pages lists it.
                              // Setting pick therefore requires a viewer with a grid named
                              // GRIDPEDIDO that has a cell at row 1, column 1.
                              ui::Form* f = on(d.key, 3);
                              f->findChild<ui::FlexGrid*>(QStringLiteral("GRIDPEDIDO"))->clickCell(1, 1);
                              return f;
                          }};
    }
    // The print buttons by their rule: all hidden without a record, and on a record of another
    // process step only those that need no step.
    if (!documents.isEmpty()) {
        // front needs a list that is not empty, hence the test around it. The copy is what the
        // steps capture, so the first document in a caller's list decides which record both button
        // steps use.
        const NfeDocument first = documents.front();
        auto buttons = [=](bool record, const char* pke) {
            return [=] {
                // The cast asks that each viewer walked here derive from FormFrame, where the
                // state, LBLPKE and MOSTRAR_BOTOES are reached. State and caption are set first
                // and the buttons worked out last, because changing them later would not redo the
                // buttons. With false and null only the state goes back to INICIAR; with true and
                // 0 the record stays and only the caption changes.
                auto* f = static_cast<FormFrame*>(on(first.key, 0));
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
    // Opens the viewer afresh with its caller but no key, so the record has to be found by typing,
    // as found does.
    auto start = [=] { return static_cast<Cte*>(handedOver(screen, "DETALHE CTe PROPRIO", {})); };
    auto found = [=](const char* number, int page, int inner) {
        return [=] {
            Cte* f = start();
            f->CMBSEL->pick(QStringLiteral("NFe"));
            ui::sendKeys(f->TXTNUMERO, QString::fromLatin1(number) + QStringLiteral("\r"));
            f->TABGERAL->setTab(page);
            // The array is indexed by page, so its order has to follow the pages of TABGERAL and
            // page has to lie between 0 and 7. A null marks a page without an inner strip, and the
            // test below skips it even if inner is given.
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
    // Counts the inner pages per main page and has to agree with the strips in found: a count
    // above 0 needs a strip at the same index. Pages 2, 3, 4 and 6 give one step each and the
    // others 5, 3, 3 and 3, so 46801 gets 18 steps, titled from aba 0.0 to aba 7.2.
    const int inners[] = {5, 3, 0, 0, 0, 3, 0, 3};
    for (int page = 0; page < 8; ++page) {
        if (inners[page] == 0) steps << Step{QStringLiteral("SEL 46801 aba %1").arg(page), found("46801", page, -1)};
        for (int inner = 0; inner < inners[page]; ++inner)
            steps << Step{QStringLiteral("SEL 46801 aba %1.%2").arg(page).arg(inner), found("46801", page, inner)};
    }
    steps << Step{QStringLiteral("SEL 46802 venda produtos"), found("46802", 2, -1)};
    steps << Step{QStringLiteral("SEL 46803 entrada prenota"), [=] {
                      // This step goes round start and the typed number: the key carries the
                      // number and the caller text is that of the fiscal search, so the viewer
                      // gets its record on opening.
                      auto* f = static_cast<Cte*>(handedOver(screen, "DETALHE NFe-NFe PROPRIA", doc({.number = 46803})));
                      f->TABNOTA->setTab(1);
                      return static_cast<ui::Form*>(f);
                  }};
    return steps;
}
[[maybe_unused]] const bool cteViewerWalkAdded = add({"FISCAL_FRMCTe_PROPRIO_DETALHE", cteViewerWalk, 3});

QList<Step> partyWalk() {
    using Party = FISCAL_SUBFRMDETALHE_RAZAO;
    // For page 2, inner packs two strips into one number: the tens choose the page of TABINFO and
    // the units the page of the strip inside it. So 11 means TABINFO 1 and TABOUTROS 1, while 2
    // means TABINFO 0 and TABCONTATO 2. The test for 0 or more keeps -1 out of this arithmetic,
    // where its remainder would be -1.
    auto open = [](const char* context, const viewer::RecordKey& key, int tab, int inner) {
        return [=] {
            auto* f = static_cast<Party*>(handedOver("FISCAL_SUBFRMDETALHE_RAZAO", context, key));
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
    // The customer and the supplier name their party and its type outright. The third key gives
    // only the document and goes with callers for which no party is passed, so the screen has to
    // work it out from the caller and the document.
    const viewer::RecordKey customer = doc({.record = 410101, .number = 41101, .party = 411201, .partyType = 1});
    const viewer::RecordKey supplier = doc({.record = 410201, .number = 41201, .party = 411203, .partyType = 4});
    const viewer::RecordKey keys = doc({.record = 410101, .number = 41101});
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
[[maybe_unused]] const bool partyWalkAdded = add({"FISCAL_SUBFRMDETALHE_RAZAO", partyWalk});

// The own outgoing NF-e viewer on each kind of document it shows.
QList<Step> ownOutgoingWalk() {
    // The key is the record, not the number in the title: 41101 is opened by record 410101. The
    // direction is set to Exit for each document, and the number keeps its default.
    auto out = [](qint64 nr) { return Document{.record = nr, .direction = fiscalkeys::Direction::Exit}; };
    // Entries without pages or pick take the defaults and give one step. The list makes 26 steps:
    // one without a caller, ten documents, twelve pages, one picked item and two for the print
    // buttons.
    return nfeViewerWalk("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "DETALHE NFe-NFe PROPRIA",
                         {{QStringLiteral("41101 retorno"), out(410101), {1, 3}, true},
                          {QStringLiteral("41102 venda"), out(410102), {3}},
                          {QStringLiteral("28001 expedicao"), out(280001), {1, 5}},
                          {QStringLiteral("29007 industrializacao"), out(290007), {1}},
                          {QStringLiteral("44101 sem frete 571"), out(440101)},
                          {QStringLiteral("44102 controle 572"), out(440102), {1, 3, 5}},
                          {QStringLiteral("44103 cancelada 699"), out(440103)},
                          {QStringLiteral("44104 cancelada 6999"), out(440104)},
                          {QStringLiteral("44105 parcelada 700"), out(440105), {5}},
                          {QStringLiteral("44511 fichas impressas"), out(445101), {3, 5}}});
}
[[maybe_unused]] const bool ownOutgoingWalkAdded = add({"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", ownOutgoingWalk, 4});

QList<Step> receivedCteWalk() {
    // These documents are found by number, with no record given. The last one, 999999, is the case
    // of a document that is not found, so it lists no pages.
    auto nr = [](qint64 df) { return Document{.number = df}; };
    return nfeViewerWalk("FISCAL_SUBFRMCTe_TERCERO_DETALHE", "DETALHE NFe-CTe TERCEIRO",
                         {{QStringLiteral("68701 retorno"), nr(68701), {1, 2, 3, 4, 5, 8}},
                          {QStringLiteral("68702 venda"), nr(68702), {3}},
                          {QStringLiteral("nao localizada"), nr(999999)}});
}
[[maybe_unused]] const bool receivedCteWalkAdded = add({"FISCAL_SUBFRMCTe_TERCERO_DETALHE", receivedCteWalk});

QList<Step> receivedNfeWalk() {
    // Record and model 55 together make the key. The step added below uses the same helper, so
    // that its document is opened like the listed ones.
    auto third = [](qint64 nr) { return Document{.record = nr, .model = 55}; };
    QList<Step> steps = nfeViewerWalk("FISCAL_SUBFRMNFe_TERCEIRO", "DETALHE NFe-NFe TERCEIRO",
                                      {{QStringLiteral("41502 recebida"), third(410304), {1, 3}, true},
                                       {QStringLiteral("41501 filial"), third(410302)},
                                       {QStringLiteral("44301 554"), third(440301), {1}},
                                       {QStringLiteral("44302 servico"), third(440302), {3}},
                                       {QStringLiteral("44303 importada"), third(440303), {1, 5}},
                                       {QStringLiteral("44531 fichas impressas"), third(445301)}});
    // A supplier the register does not hold: the company still stands as the recipient.
    steps << Step{QStringLiteral("SEL fornecedor fora do cadastro"), [third] {
                      {
                          db::ConnectionScope conn(QStringLiteral("VANTORIS"));
                          // The row names 999999 in both CRS and CMZ, a code the register is not
                          // to hold; adding such a party would defeat the step. INSERT IGNORE lets
                          // the step run again without a duplicate error.
                          db::Execute(QStringLiteral("INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, SPK, SIT_REG)"
                                                     " VALUES (476101, 47651, 1, 1, 55, 4, 999999, 999999, 550, 'E')"));
                          db::Execute(QStringLiteral("INSERT IGNORE INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, IDdDFe, NR_DF, DT_DF, SIT_REG)"
                                                     " VALUES (476101, 476101, 47651, CURDATE(), 'E')"));
                      }
                      // Opened only after the connection scope has closed. 476101 has to be the
                      // same in both inserts and in this key, or the viewer would be sent to
                      // another record.
                      return handedOver("FISCAL_SUBFRMNFe_TERCEIRO", "DETALHE NFe-NFe TERCEIRO", doc(third(476101)));
                  }};
    return steps;
}
[[maybe_unused]] const bool receivedNfeWalkAdded = add({"FISCAL_SUBFRMNFe_TERCEIRO", receivedNfeWalk, 2});

QList<Step> ownIncomingWalk() {
    // The number comes first and the record second, unlike the order in Document. Both are qint64,
    // so a swap would still compile: in(41201, 410201) means number 41201 and record 410201.
    auto in = [](qint64 df, qint64 nr) { return Document{.record = nr, .number = df, .direction = fiscalkeys::Direction::Entry}; };
    return nfeViewerWalk("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "DETALHE NFe-NFe PROPRIA",
                         {{QStringLiteral("41201 entrada"), in(41201, 410201), {1, 3, 5, 6}, true},
                          {QStringLiteral("44201 revenda 572"), in(44201, 440201), {1, 3, 5, 6}},
                          {QStringLiteral("44202 coleta 571"), in(44202, 440202)},
                          {QStringLiteral("44521 fichas impressas"), in(44521, 445201)}});
}
[[maybe_unused]] const bool ownIncomingWalkAdded = add({"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", ownIncomingWalk, 3});

QList<Step> ownNfceWalk() {
    // The keys hold only the number, written straight into the braces. 46101 gets five steps of
    // its own, with page 3 opened twice: once as it stands and once with an item picked.
    return nfeViewerWalk("FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "DETALHE NFe-NFCe PROPRIA",
                         {{QStringLiteral("46101 servico"), {.number = 46101}, {1, 3, 5}, true},
                          {QStringLiteral("46102 venda"), {.number = 46102}, {3}}});
}
[[maybe_unused]] const bool ownNfceWalkAdded = add({"FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", ownNfceWalk});

QList<Step> receivedNfceWalk() {
    // Here the key is the record alone, 460201, while the title shows the number 46201. As the
    // only document, it also serves the two print button steps.
    return nfeViewerWalk("FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "DETALHE NFe-NFCe TERCEIRO",
                         {{QStringLiteral("46201 recebida"), {.record = 460201}, {1, 3, 5}, true}});
}
[[maybe_unused]] const bool receivedNfceWalkAdded = add({"FISCAL_SUBFRMNFCe_TERCERO_DETALHE", receivedNfceWalk});

} // namespace

} // namespace layoutwalk
