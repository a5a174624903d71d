// The service-invoice viewers opened from the fiscal-document search on the demo book: the
// issued invoice by each of its number kinds and the received one by each of its kinds, every
// tab's values against the rows, the grids, one instalment against three, "&Cancelar" and a
// key that finds nothing, bad keys; nothing is written.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "common/step/Parse.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal/FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"
#include "panels/viewer/HandOver.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QDate>
#include <iostream>

using namespace testing_support;

namespace {

using Search = FISCAL_FRMDETALHE_DOCFISCAL;
using Issued = FISCAL_SUBFRMNFSe_PROPRIO_DETALHE;
using Received = FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE;
const QString V = QStringLiteral("VANTORIS");
const QString kIssued = QStringLiteral("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE"), kReceived = QStringLiteral("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE");
const QString kNotFound = QStringLiteral("NÃO FOI LOCALIZADA A NOTA DE SERVIÇO ");
const QString kNoRows = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");

class NfseViewersTest : public ScreenTest {
protected:
    // From the launcher's button, a service invoice of the issuer found by a kind of number.
    template <class Viewer>
    Viewer& find(bool own, const QString& kind, const QString& number) {
        auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
        launcher.button(QStringLiteral("BTNOTAFISCAL"))->click();
        Search& f = *ui::Forms::byNameAs<Search>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
        f.CMBMODELOFISCAL->pick(QStringLiteral("Nota Fiscal de Serviço-NFSe"));
        f.CMBIDENTIFICAO_EMISSOR->pick(own ? QStringLiteral("EMISSÃO PROPRIA") : QStringLiteral("EMISSÃO DE TERCEIROS"));
        f.CMBTIPODOC->pick(kind);
        f.TXTNUMERO->clear();
        ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r"));
        const QString name = own ? kIssued : kReceived;
        EXPECT_EQ(ui->shownForms.value(ui->shownForms.size() - 1), name) << kind.toStdString();
        return *ui::Forms::byNameAs<Viewer>(name);
    }
    // The viewer opened as the search opens it, handed a key read from its label's text as the
    // search reads it.
    template <class Viewer>
    Viewer& open(const QString& key) {
        viewer::HandOver h;
        const bool own = std::is_same_v<Viewer, Issued>;
        h.caller = own ? QStringLiteral("DETALHE NFe-NFSe PROPRIA") : QStringLiteral("DETALHE NFe-NFSe TERCEIRO");
        fiscalkeys::Document d;
        (own ? d.ownServiceNote : d.receivedServiceNote) = parse::whole(key);
        h.key = viewer::RecordKey(d);
        return *static_cast<Viewer*>(viewer::registry::open(own ? kIssued : kReceived, h, ui::Form::vbModal));
    }
    static QStringList visibleTabs(const ui::TabStrip* s) {
        QStringList out;
        for (int i = 0; i < s->Tabs(); ++i)
            if (s->TabVisible(i)) out << s->TabCaption(i);
        return out;
    }
    QString last() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

// ---- the issued viewer ---------------------------------------------------------------------

TEST_F(NfseViewersTest, AnIssuedInvoiceOpensByEachOfItsKinds) {
    for (const auto& [kind, number] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NR NFSe", "41601"}, {"NR PRNFSE", "410501"}, {"NR RECEITA", "410701"}}) {
        ui->clear();
        Issued& v = find<Issued>(true, QString::fromLatin1(kind), QString::fromLatin1(number));
        EXPECT_EQ(v.cap(QStringLiteral("LBLPR_NFSe")), QStringLiteral("410501")) << kind;
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_NFSe")), QStringLiteral("41601")) << kind;
        EXPECT_EQ(g::CONTEXTO_ANTERIOR, QStringLiteral("DETALHE NFe-NFSe PROPRIA"));
        EXPECT_TRUE(ui->messages.isEmpty()) << kind << ": " << last().toStdString();
        v.BtSair_Click();
    }
    EXPECT_EQ(writes(), writesBefore);
}

TEST_F(NfseViewersTest, TheIssuedViewerShowsEveryTabOfItsInvoice) {
    Issued& v = find<Issued>(true, QStringLiteral("NR PRNFSE"), QStringLiteral("410501"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("CONSULTA - NOTA FISCAL"));
    EXPECT_EQ(v.LBLFORMULARIO->Caption(), QStringLiteral("DETALHE NFSe PROPRIO"));
    EXPECT_EQ(v.LBLPRC->Caption(), QStringLiteral("93010"));
    EXPECT_TRUE(v.LBLPKE->Caption().isEmpty());
    EXPECT_EQ(v.state(), QStringLiteral("SEL"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_EQ(visibleTabs(v.TABGERAL), (QStringList{"Nota Fiscal ", "PRNFSe", "Dest-Emi", "Detalhe nFat", "Fat-Fiscal", "Financeiro"}));
    EXPECT_EQ(visibleTabs(v.TABFIN), (QStringList{"Faturamento", "Receita/Fatura", "Detalhe Pagamento", "info"}));
    // The grid at the foot that no step fills stands nowhere as an empty stub.
    EXPECT_TRUE(v.GRIDDADOS->isHidden());
    EXPECT_EQ(v.TABGERAL->Tab(), 0);
    EXPECT_EQ(v.TABNOTASERV->Tab(), 0);
    EXPECT_EQ(v.TABFIN->Tab(), 0);
    EXPECT_TRUE(v.BTAJUDA->isVisibleTo(&v));
    EXPECT_TRUE(v.BTCANCELAR->isVisibleTo(&v));
    EXPECT_TRUE(v.FRASTATUS_VANTORIS->isVisibleTo(&v));
    const QMap<QString, QString> expected = {
        // Status, pre-note and its invoice.
        {"LBLSTATUS_VANTORIS", "512-NFSe AGUARDA EMISSÃO"},
        {"LBLFC_DT_HR_EM", "MARIA APARECIDA DOS SANTOS FATURAMENTO - " + brDay(-7) + " - 09:15:00"},
        {"LBLNR_NFFAT", "000041601"}, {"LBLDT_NFFAT", brDay(-7)},
        // Recipient: the receivable's customer, from the customer register.
        {"LBLIDtRS", "1"}, {"LBLCRS", "2003"}, {"LBLCMZ", "2003"}, {"LBLDESTINATARIO", "BETA SERVICOS INDUSTRIAIS S/A"},
        {"LBLEMITENTE", ""},
        // Fiscal billing: the billing's first active one.
        {"LBLNR_FAT", "450401"}, {"LBLIDtFAT", "7"}, {"LBLTIPO_FAT", "FATURAMENTO DE SERVIÇO"},
        // The NFS-e page.
        {"LBLNR_NFSe", "41601"}, {"LBLDT_NFSe", brDay(-7)}, {"LBLSERIE", "A1"}, {"LBLRPS", "450101"}, {"LBLIDtRPS", "1"},
        {"CMBTIPO_RPS", "1-RECIBO PROVISORIO DE SERVIÇOS"}, {"LBLcNopServ", "1401"}, {"CMBOBRA", ""}, {"CMBARTE", ""}, {"LBLcOBRA", ""},
        // Values: the service is the billing's total, the net value the receivable's.
        {"LBLvSERVICO", "1.250,00"}, {"LBLvRETENCAOFEDERAL", "58,13"}, {"LBLvTotDescInCond", "25,00"}, {"LBLvTotDescCond", "0,00"},
        {"LBLvTotISSRet", "0,00"}, {"LBLvLIQUIDO", "1.191,87"}, {"LBLvTotIss", "62,50"}, {"LBLvTotCSLL", "12,50"}, {"LBLpCSLL", "1,00"},
        {"LBLvTotRetCSLL", "12,50"}, {"LBLvTotRetPis", "8,13"}, {"LBLpPis", "0,65"}, {"LBLvTotRetCofins", "37,50"}, {"LBLpCofins", "3,00"},
        {"LBLvTotBC_IRRF", "1.250,00"}, {"LBLvTotIRRF", "18,75"}, {"LBLvTotBC_RetPrev", "1.250,00"}, {"LBLvTotRetPrev", "137,50"},
        // Billing.
        {"LBLnFat", "410701"}, {"LBLvTotFat", "1.250,00"}, {"LBLvTotServ", "1.250,00"}, {"LBLvTotVda", "0,00"}, {"LBLvTotDESC", "25,00"},
        {"LBLvTotReceita", "1.191,87"}, {"LBLvTotFRETE", "0,00"}, {"LBLcMO", "1"}, {"LBLMOEDA_ORIGINAL", "REAL"}, {"LBLSIGLA_VDA", "R$"},
        {"LBLSIGLA_SERV", "R$"}, {"LBLCFMO", "1"},
        // Receivable.
        {"LBLNR_RECEITA", "410701"}, {"LBLvOrig", ""}, {"LBLvDesc", "0.00"}, {"LBLvLiq", "1.191,87"}, {"LBLvPag", "397,29"},
        {"LBLvTroco", "0.00"}, {"LBLTPAR", "3"}, {"LBLpOPFI", "30"}, {"LBLPRAZO_OPFI", "30 DIAS"}, {"LBLDT_VCTO", brDay(23)},
        {"LBLfOpfi", "450001"}, {"LBLFORMA_OPFI", "A PRAZO EM TRES PARCELAS"}, {"LBLTOpfi", "450001"},
        {"LBLTIPO_OPFI", "PAGAMENTO PARCELADO COM VENCIMENTOS MENSAIS"}, {"LBLOpfi", "450001"},
        {"LBLOPERACAO_FINANCEIRA", "TRANSFERENCIA BANCARIA - TED/DOC/PIX"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) EXPECT_EQ(v.cap(it.key()), it.value()) << it.key().toStdString();
    EXPECT_TRUE(v.cap(QStringLiteral("TXTDESCRICAO_SERVICO")).startsWith(QStringLiteral("MANUTENÇÃO CORRETIVA")));
    // Three instalments: their form, not the one due date.
    EXPECT_TRUE(v.widget(QStringLiteral("FRAOPFI_PARCELA"))->isVisibleTo(v.TABFIN->page(1)));
    EXPECT_FALSE(v.widget(QStringLiteral("FRAOPFI_VENCTO"))->isVisibleTo(v.TABFIN->page(1)));
    // The fiscal billings: the first under two exit controls, so two rows; the annulled relation left out.
    const ui::FlexGrid* fat = v.grid(QStringLiteral("GRIDFATURAMENTO"));
    ASSERT_EQ(fat->Rows(), 4);
    EXPECT_EQ(fat->Cols(), 27);
    EXPECT_EQ(fat->TextMatrix(0, 26), QStringLiteral("STATUS DO PROCESSO"));
    EXPECT_EQ(row(fat, 1).section(QLatin1Char('|'), 0, 7), QStringLiteral("1|450401|") + brDay(-7) + QStringLiteral("|ALFA COMERCIO DE EQUIPAMENTOS LTDA|000041101|") + brDay(-5) +
                                                                 QStringLiteral("|519|OC-ALFA-2801"));
    EXPECT_EQ(fat->TextMatrix(1, 9), QStringLiteral("850,00"));
    EXPECT_EQ(fat->TextMatrix(1, 21), QStringLiteral("CONTROLE DE SAIDA - EXPEDIÇÃO"));
    EXPECT_EQ(fat->TextMatrix(1, 22), QStringLiteral("450601"));
    EXPECT_EQ(fat->TextMatrix(2, 22), QStringLiteral("450602"));
    EXPECT_EQ(fat->TextMatrix(2, 24), brDay(-4));
    EXPECT_EQ(fat->TextMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(fat->TextMatrix(3, 1), QStringLiteral("450402"));
    EXPECT_EQ(fat->TextMatrix(3, 15), QStringLiteral("25,00"));
    EXPECT_EQ(fat->TextMatrix(3, 25), QStringLiteral("1"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLITENSELECIONADOS_fat")), QStringLiteral("Foram selecionados >> 3 Items"));
    // The billed service orders of the fiscal billing shown.
    const ui::FlexGrid* rel = v.grid(QStringLiteral("GRIDRELDADOS"));
    ASSERT_EQ(rel->Rows(), 3);
    EXPECT_EQ(rel->TextMatrix(1, 0), QStringLiteral("450501"));
    EXPECT_EQ(rel->TextMatrix(2, 0), QStringLiteral("450502"));
    EXPECT_EQ(rel->TextMatrix(1, 16), QStringLiteral("450401"));
    // The receivable's instalments in order, the second paid by card, values in the point form.
    const ui::FlexGrid* inst = v.grid(QStringLiteral("GRIDFATURA"));
    ASSERT_EQ(inst->Rows(), 4);
    EXPECT_EQ(inst->Cols(), 13);
    EXPECT_EQ(inst->ColWidth(2), 1200);
    EXPECT_EQ(row(inst, 1), QStringLiteral("001|1/3|41601/1|") + ui::ScriptedUi::today().addDays(23).toString(Qt::ISODate) +
                                QStringLiteral("|397.29|TRANSFERENCIA BANCARIA - TED/DOC/PIX|450201|1|18||||"));
    EXPECT_EQ(row(inst, 2).section(QLatin1Char('|'), 8), QStringLiteral("03|1|01425787000104|02|AUT-450202-77"));
    EXPECT_EQ(inst->TextMatrix(3, 0), QStringLiteral("003"));
    // How each was paid.
    const ui::FlexGrid* pay = v.grid(QStringLiteral("GRIDINFOPag"));
    ASSERT_EQ(pay->Rows(), 4);
    EXPECT_EQ(row(pay, 0), QStringLiteral("MEIO DE PAGAMENTO|VALOR DO PAGAMENTO|FORMA DO PAGAMENTO|VALOR DO TROCO"));
    EXPECT_EQ(row(pay, 1), QStringLiteral("18|397,29|1|0,00"));
    EXPECT_EQ(row(pay, 2), QStringLiteral("03|400,00|1|2,71"));
    EXPECT_EQ(row(pay, 3), QStringLiteral("18||1|"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(writes(), writesBefore);
}

TEST_F(NfseViewersTest, OneInstalmentShowsItsDueDateAndABillingWithoutFiscalBillingsSaysSo) {
    Issued& v = find<Issued>(true, QStringLiteral("NR NFSe"), QStringLiteral("41602"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLPR_NFSe")), QStringLiteral("450502"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, kNoRows);
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLTPAR")), QStringLiteral("1"));
    EXPECT_FALSE(v.widget(QStringLiteral("FRAOPFI_PARCELA"))->isVisibleTo(v.TABFIN->page(1)));
    EXPECT_TRUE(v.widget(QStringLiteral("FRAOPFI_VENCTO"))->isVisibleTo(v.TABFIN->page(1)));
    EXPECT_EQ(v.cap(QStringLiteral("LBLDT_VCTO")), brDay(28));
    EXPECT_EQ(v.grid(QStringLiteral("GRIDFATURA"))->Rows(), 2);
    EXPECT_EQ(v.grid(QStringLiteral("GRIDFATURAMENTO"))->Rows(), 1);
    EXPECT_FALSE(v.widget(QStringLiteral("LBLITENSELECIONADOS_fat"))->isVisibleTo(&v));
    EXPECT_EQ(v.grid(QStringLiteral("GRIDRELDADOS"))->Rows(), 1);
    // Another currency, its own symbol; the customer is the receivable's.
    EXPECT_EQ(v.cap(QStringLiteral("LBLSIGLA_VDA")), QStringLiteral("US$"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    // No discount, no change: their point texts; no fiscal billing, no number.
    EXPECT_EQ(v.cap(QStringLiteral("LBLvDesc")), QStringLiteral("0.00"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLvTroco")), QStringLiteral("0.00"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLvPag")), QString());
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FAT")), QString());
}

TEST_F(NfseViewersTest, CancelReadsTheSameDocumentAgainAndAKeyThatFindsNothingShowsNothingOfTheLast) {
    Issued& v = find<Issued>(true, QStringLiteral("NR PRNFSE"), QStringLiteral("410501"));
    // Another pre-note row of the same invoice, a second NFS-e and a second customer name: the
    // first by key stays.
    sql(V, QStringLiteral("INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES (410501, 49999, CURDATE(), 'E')"));
    v.TABGERAL->setTab(5);
    v.TABFIN->setTab(2);
    ui->clear();
    v.BTCANCELAR->click();
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_NFSe")), QStringLiteral("41601"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLPR_NFSe")), QStringLiteral("410501"));
    EXPECT_EQ(v.TABGERAL->Tab(), 0);
    EXPECT_EQ(v.TABFIN->Tab(), 0);
    EXPECT_EQ(v.grid(QStringLiteral("GRIDFATURA"))->Rows(), 4);
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // The grid strip at the foot reads it again too.
    v.GRIDDADOS->Click();
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_NFSe")), QStringLiteral("41601"));
    // Annulled now: not found, and nothing of the invoice stays on any tab or grid.
    sql(V, QStringLiteral("UPDATE fiscal_arqlf_nfse SET SIT_REG = 'X' WHERE PR_NFSe = 410501"));
    v.BTCANCELAR->click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, kNotFound);
    EXPECT_EQ(v.cap(QStringLiteral("LBLPR_NFSe")), QStringLiteral("0"));
    for (const char* l : {"LBLNR_NFSe", "LBLvSERVICO", "LBLNR_RECEITA", "LBLnFat", "LBLNR_FAT", "LBLDESTINATARIO", "LBLSTATUS_VANTORIS",
                          "LBLTPAR", "LBLSIGLA_VDA", "LBLTOpfi", "TXTDESCRICAO_SERVICO", "CMBTIPO_RPS"})
        EXPECT_TRUE(v.cap(QString::fromLatin1(l)).isEmpty()) << l;
    for (const char* g : {"GRIDFATURAMENTO", "GRIDRELDADOS", "GRIDFATURA", "GRIDINFOPag"}) EXPECT_EQ(v.grid(QString::fromLatin1(g))->Rows(), 1) << g;
    EXPECT_TRUE(v.widget(QStringLiteral("FRAOPFI_VENCTO"))->isVisibleTo(v.TABFIN->page(1)));
    EXPECT_EQ(visibleTabs(v.TABGERAL).size(), 6);
    EXPECT_EQ(writes(), writesBefore + 2);
}

TEST_F(NfseViewersTest, BadKeysOpenAnEmptyViewer) {
    // A document first, so an empty viewer shows nothing of it.
    open<Issued>(QStringLiteral("410501"));
    open<Received>(QStringLiteral("410601"));
    struct Case {
        const char* key;
        bool says;
    };
    // A text that is no number hands no key at all: the viewer opens empty as when none came;
    // a number that is no record is said.
    for (const Case& c : {Case{"", false}, Case{"ABC", false}, Case{"0", true}, Case{"-410501", true}, Case{"4295377797", true},
                          Case{"99999999999999999999", false}, Case{"410501 OR 1=1", false}}) {
        ui->clear();
        Issued& v = open<Issued>(QString::fromLatin1(c.key));
        EXPECT_EQ(ui->messages.size(), c.says ? 1 : 0) << c.key;
        if (c.says) {
            EXPECT_EQ(last(), kNotFound) << c.key;
            EXPECT_EQ(v.cap(QStringLiteral("LBLPR_NFSe")), QStringLiteral("0")) << c.key;
        }
        EXPECT_TRUE(v.cap(QStringLiteral("LBLNR_NFSe")).isEmpty()) << c.key;
        EXPECT_EQ(v.grid(QStringLiteral("GRIDFATURA"))->Rows(), 1) << c.key;
        ui->clear();
        Received& r = open<Received>(QString::fromLatin1(c.key));
        EXPECT_TRUE(ui->messages.isEmpty()) << c.key;
        EXPECT_TRUE(r.cap(QStringLiteral("LBLNR_NFSe")).isEmpty()) << c.key;
        EXPECT_TRUE(r.cap(QStringLiteral("LBLNR_DESPESA")).isEmpty()) << c.key;
        EXPECT_EQ(r.grid(QStringLiteral("GRIDINFOPag"))->Rows(), 1) << c.key;
    }
    EXPECT_EQ(writes(), writesBefore);
}

// ---- the received viewer -------------------------------------------------------------------

TEST_F(NfseViewersTest, AReceivedInvoiceOpensByEachOfItsKindsOnItsFinanceTab) {
    for (const auto& [kind, number] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NR NFSe", "41701"}, {"NR LCDF", "410601"}, {"NR DESPESA", "41801"}}) {
        ui->clear();
        Received& v = find<Received>(false, QString::fromLatin1(kind), QString::fromLatin1(number));
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_LCDF")), QStringLiteral("410601")) << kind;
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_DESPESA")), QStringLiteral("41801")) << kind;
        EXPECT_EQ(v.TABGERAL->Tab(), 3) << kind;
        EXPECT_TRUE(ui->messages.isEmpty()) << kind << ": " << last().toStdString();
        v.BtSair_Click();
    }
    EXPECT_EQ(writes(), writesBefore);
}

TEST_F(NfseViewersTest, TheReceivedViewerShowsItsSupplierExpenseAndPayments) {
    Received& v = find<Received>(false, QStringLiteral("NR LCDF"), QStringLiteral("410601"));
    EXPECT_EQ(v.LBLFORMULARIO->Caption(), QStringLiteral("DETALHE NFSe TERCEIRO"));
    EXPECT_TRUE(v.LBLPRC->Caption().isEmpty());
    EXPECT_EQ(visibleTabs(v.TABGERAL), (QStringList{"Nota Fiscal", "Emit-Dest", "Detalhe nLDesp", "Financeiro"}));
    EXPECT_EQ(visibleTabs(v.TABFIN_DESPESA), (QStringList{"Lançamento de Despesa", "Despesa/Duplicata", "Detalhe Pagamento"}));
    EXPECT_FALSE(v.BTAJUDA->isVisibleTo(&v));
    EXPECT_TRUE(v.GRIDDADOS->isHidden());
    EXPECT_FALSE(v.widget(QStringLiteral("FRADADOSDETALHADO"))->isVisibleTo(v.TABGERAL->page(5)));
    EXPECT_FALSE(v.grid(QStringLiteral("GRIDDUPLICATA"))->isVisibleTo(v.TABFIN_DESPESA->page(1)));
    const QMap<QString, QString> expected = {
        {"LBLSTATUS_VANTORIS", "512-NFSe AGUARDA EMISSÃO"},
        {"LBLFCDTHR_EMISSAO", "MARIA APARECIDA DOS SANTOS FATURAMENTO - " + brDay(-7) + "-10:20:30"},
        {"LBLOCF", "OCF-GAMA-45/2026"}, {"LBLCCSP", "450001"}, {"LBLNOME_CCSP", "MANUTENÇÃO PREDIAL E DE EQUIPAMENTOS DO LABORATORIO"},
        // The supplier, from the supplier register, on the issuer's row.
        {"LBLIDtRS", "4"}, {"LBLTIPO_RS_EMIT", "FORNECEDOR"}, {"LBLCRS", "3001"}, {"LBLEMITENTE", "GAMA PECAS E COMPONENTES LTDA"},
        {"LBLDESTINATARIO", ""}, {"LBLCMZ", "3001"},
        // The expense.
        {"LBLNR_DESPESA", "41801"}, {"LBLvOrig", ""}, {"LBLvDesc", "0.00"}, {"LBLvLiq", "1.867,50"}, {"LBLvPag", "625,00"},
        {"LBLvTroco", "5.00"}, {"LBLvDESPESA", "1.867,50"}, {"LBLMOEDA_ORIGINAL", "REAL"}, {"LBLTPAR", "3"},
        {"LBLPRAZO_OPFI", "30 DIAS"}, {"LBLDT_VCTO", brDay(22)}, {"LBLFORMA_OPFI", "A PRAZO EM TRES PARCELAS"},
        {"LBLOPERACAO_FINANCEIRA", "TRANSFERENCIA BANCARIA - TED/DOC/PIX"},
        // The invoice itself: its values as stored.
        {"LBLNR_NFSe", "41701"}, {"LBLDT_NFSe", brDay(-8)}, {"LBLSERIE", "B7"}, {"LBLRPS", "RPS-GAMA-9001"},
        {"CMBTIPO_RPS", "1-RECIBO PROVISORIO DE SERVIÇOS"}, {"LBLvSERVICO", "2.500,00"}, {"LBLvRETENCAOFEDERAL", "116,25"},
        {"LBLvTotISSRet", "50,00"}, {"LBLvLIQUIDO", "1.867,50"}, {"LBLvTotBC_Iss", "2.500,00"}, {"LBLpISS", "2,00"},
        {"LBLvTotRetCofins", "75,00"}, {"LBLvTotRetPrev", "275,00"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) EXPECT_EQ(v.cap(it.key()), it.value()) << it.key().toStdString();
    // The active duplicates in order, one row each.
    const ui::FlexGrid* pay = v.grid(QStringLiteral("GRIDINFOPag"));
    ASSERT_EQ(pay->Rows(), 4);
    EXPECT_EQ(row(pay, 1), QStringLiteral("18|622,50|1|0,00"));
    EXPECT_EQ(row(pay, 2), QStringLiteral("03|627,50|1|5,00"));
    EXPECT_EQ(row(pay, 3), QStringLiteral("18||1|"));
    // A reload keeps the finance page the user chose and goes back to the finance tab.
    v.TABFIN_DESPESA->setTab(2);
    v.TABGERAL->setTab(0);
    v.BTCANCELAR->click();
    EXPECT_EQ(v.TABGERAL->Tab(), 3);
    EXPECT_EQ(v.TABFIN_DESPESA->Tab(), 2);
    // The foot grid does nothing here.
    v.TABGERAL->setTab(1);
    v.GRIDDADOS->Click();
    EXPECT_EQ(v.TABGERAL->Tab(), 1);
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(writes(), writesBefore);
}

TEST_F(NfseViewersTest, AReceivedInvoiceIsOneRecordWhateverItsExpensesAndOrders) {
    // A second expense on the same book entry, a second order on the expense, the invoice
    // entered by a user code no one has, and another kind on the expense.
    sql(V, QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, vDESPESA, nLDesp, SIT_REG) VALUES (41899, 1, 2001, 5.00, 450901, 'E');"
                          "INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (451299, 'OCF-OUTRA', 'E');"
                          "INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF, SIT_REG) VALUES (41801, 451299, 'E');"
                          "UPDATE fiscal_arqlf_nfseter_terceiro SET CF_EM = 987654 WHERE NR_LCDF = 410601"));
    Received& v = open<Received>(QStringLiteral("410601"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLOCF")), QStringLiteral("OCF-GAMA-45/2026"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLvDESPESA")), QStringLiteral("1.867,50"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLFCDTHR_EMISSAO")), QStringLiteral(" - ") + brDay(-7) + QStringLiteral("-10:20:30"));
    // The supplier named from the register of its own kind: a customer code is a customer's name.
    sql(V, QStringLiteral("UPDATE FIN_DESPESA SET IDtRS = 1, cRS = 2001 WHERE NR_DESPESA = 41801"));
    v.BTCANCELAR->click();
    EXPECT_EQ(v.cap(QStringLiteral("LBLTIPO_RS_EMIT")), QStringLiteral("CLIENTE"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    // Without its expense-book entry: no expense, the invoice's own values still shown.
    sql(V, QStringLiteral("UPDATE fiscal_arqlf_nfseter_terceiro SET nLDesp = NULL WHERE NR_LCDF = 410601"));
    v.BTCANCELAR->click();
    EXPECT_EQ(v.cap(QStringLiteral("LBLvDESPESA")), QStringLiteral("0,00"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLvDesc")), QStringLiteral("0.00"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLvTroco")), QStringLiteral("0.00"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLvOrig")), QString());
    EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString());
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_DESPESA")), QStringLiteral("41801"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLvSERVICO")), QStringLiteral("2.500,00"));
    EXPECT_EQ(v.grid(QStringLiteral("GRIDINFOPag"))->Rows(), 4);
}

} // namespace
