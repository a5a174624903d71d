// The NFC-e viewers opened from the fiscal-document search on the demo book: an own invoice of a
// service expedition and one of a sale, a received invoice, every tab's labels against the rows,
// the roles of issuer and recipient, the item and unit grids, a missing party, a protocol without
// units, two documents in a row, "&Cancelar", the annex, bad keys; nothing is written.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "common/step/Parse.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal/FISCAL_SUBFRMNFCe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFCe_TERCERO_DETALHE.h"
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
using Own = FISCAL_SUBFRMNFCe_PROPRIO_DETALHE;
using Received = FISCAL_SUBFRMNFCe_TERCERO_DETALHE;
const QString V = QStringLiteral("VANTORIS");
// These names serve as lookup keys for the form list and the registry, and as the expected entries
// of the list of shown forms, so they must match the registered names exactly.
const QString kOwn = QStringLiteral("FISCAL_SUBFRMNFCe_PROPRIO_DETALHE"), kReceived = QStringLiteral("FISCAL_SUBFRMNFCe_TERCERO_DETALHE");
const QString kNoUnits = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
const QString kCompany = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");

// Reaches a viewer by two routes: find() walks through the launcher and the search as a user does,
// open() hands over a key directly. Tests use open() where the key itself matters or where the
// book was changed and the search adds nothing.
class NfceViewersTest : public ScreenTest {
protected:
    // The fixture is told that the screens write nothing; change() is the one place where a test
    // may alter the book, because it renews the count of writes afterwards.
    NfceViewersTest() : ScreenTest({.writesNothing = true}) {}
    void prepare() override { login::edit().companyCode = QStringLiteral("1"); }
    // Changes to the book made by the test itself, before the viewer reads it.
    void change(const QString& statement) {
        sql(V, statement);
        // Taken after the statement, so that the test's own write is part of the baseline. Taken
        // before it, the statement would count as a write made by the viewer.
        writesBefore = writes();
    }
    // From the launcher's button, the NFC-e of the issuer by its number.
    template <class Viewer>
    Viewer& find(bool own, const QString& number) {
        // Suits only a number that leads straight to one record: the viewer is expected as the
        // last form shown once the number is entered. A number with two records stops at the
        // search's list instead.
        auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
        launcher.button(QStringLiteral("BTNOTAFISCAL"))->click();
        Search& f = *ui::Forms::byNameAs<Search>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
        f.CMBIDENTIFICAO_EMISSOR->pick(own ? QStringLiteral("EMISSÃO PROPRIA") : QStringLiteral("EMISSÃO DE TERCEIROS"));
        f.CMBMODELOFISCAL->pick(QStringLiteral("Nota Fiscal Consumidor Eletrônica-NFCe"));
        f.CMBTIPODOC->pick(QStringLiteral("NR DF"));
        // The search form can be reused within a test, so a number left from the previous search
        // must go before the new one is typed.
        f.TXTNUMERO->clear();
        // The carriage return ends the entry and starts the search; no button is pressed after it.
        ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r"));
        const QString name = own ? kOwn : kReceived;
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void and this one
        // returns the viewer. The last message is added to the failure text, as it may tell why
        // the search opened nothing.
        EXPECT_EQ(ui->shownForms.value(ui->shownForms.size() - 1), name) << number.toStdString() << ": " << last().toStdString();
        return *ui::Forms::byNameAs<Viewer>(name);
    }
    // The viewer as the search opens it, handed this document.
    template <class Viewer>
    Viewer& open(const fiscalkeys::Document& key) {
        // Decides the form name and the caller text together; any Viewer other than Own counts as
        // the received one.
        const bool own = std::is_same_v<Viewer, Own>;
        // A viewer still loaded from an earlier opening is unloaded first, so that what the test
        // sees comes from this key. Take the reference anew from each call instead of keeping the
        // one before.
        if (ui::Form* f = ui::Forms::loaded(own ? kOwn : kReceived)) f->Unload();
        viewer::HandOver h;
        h.caller = own ? QStringLiteral("DETALHE NFe-NFCe PROPRIA") : QStringLiteral("DETALHE NFe-NFCe TERCEIRO");
        h.key = viewer::RecordKey(key);
        // The cast is unchecked. It holds because the name is chosen from the same Viewer type
        // that is cast to.
        return *static_cast<Viewer*>(viewer::registry::open(own ? kOwn : kReceived, h, ui::Form::vbModal));
    }
    // Captions in the order of the strip, without the hidden tabs, so one comparison covers which
    // tabs show and their order.
    static QStringList visibleTabs(const ui::TabStrip* s) {
        QStringList out;
        for (int i = 0; i < s->Tabs(); ++i)
            if (s->TabVisible(i)) out << s->TabCaption(i);
        return out;
    }
    // isHidden() looks at the control's own flag, not at its parents. A control on a tab page that
    // is not in front therefore still counts as on, which isVisible() would deny.
    static bool on(const NfceViewer& v, const char* name) { return !v.widget(QString::fromLatin1(name))->isHidden(); }
    // Checks only the labels named in the map, and goes on after a mismatch so that one run
    // reports every wrong label by name.
    static void expectLabels(const NfceViewer& v, const QMap<QString, QString>& expected) {
        for (auto it = expected.begin(); it != expected.end(); ++it) EXPECT_EQ(v.cap(it.key()), it.value()) << it.key().toStdString();
    }
    // Used in failure texts too, where there may be no message at all; the empty text avoids
    // asking for the last entry of an empty list.
    QString last() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

// ---- the own viewer ------------------------------------------------------------------------

TEST_F(NfceViewersTest, AnOwnInvoiceOfAServiceExpeditionShowsEveryTab) {
    Own& v = find<Own>(true, QStringLiteral("46101"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("CONSULTA - NOTA FISCAL"));
    EXPECT_EQ(v.LBLFORMULARIO->Caption(), QStringLiteral("DETALHE NFCe PROPRIO"));
    EXPECT_EQ(v.LBLPRC->Caption(), QStringLiteral("68201"));
    EXPECT_EQ(v.state(), QStringLiteral("SEL"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(visibleTabs(v.TABGERAL), (QStringList{"Nota Fiscal", "PreNota", "Consumidor", "Produto(s)", "Total Fiscal", "Financeiro",
                                                    "Pedido", "Transporte", "Dados AD"}));
    EXPECT_EQ(v.TABGERAL->Tab(), 0);
    // The values hang together: 179,80 of goods plus 10,00 of freight less 0,00 of discount gives
    // the 189,80 of LBLvTotNF, which LBLvRECEITA repeats. The access key ends in the LBLcNF and
    // LBLcDV shown beside it, 00046101 and 1. LBLNR_DF pads the number 46101 to six digits, while
    // LBLNR_FISCAL is the record's own key, 460101.
    expectLabels(v, {
        // Identification.
        {"LBLNR_DF", "046101"}, {"LBLDT_DF", brDay(-6)}, {"LBLOFE", "20"}, {"LBLtpNF", "1"}, {"LBLIDF_EM", "0"},
        {"LBLIDENTIFICA_EMITENTE", "0- Emissão própria"}, {"LBLIDmDF", "65"}, {"LBLMDF", "65"},
        {"LBLMODELO_FISCAL", "Nota Fiscal Consumidor Eletrônica-NFCe"}, {"LBLIDsitdf", "0"}, {"LBLSERIE", "1"}, {"LBLdhEmi", brDay(-6)},
        {"LBLdSaiEnt", brDay(-6)}, {"LBLhSaiEnt", "10:15:00"}, {"LBLDT_LDF", brDay(-6)}, {"LBLDT_VDF", ""}, {"LBLtpImp", "4"},
        {"LBLTIPO_IMPRESSAO", "4-DANFE NFCe"},
        // Emission data and access key.
        {"LBLtpEmis", "1"}, {"CMBTIPODE_EMISSAONFe", "1-normal"}, {"LBLtpAmb", "1"}, {"LBLAMBIENTE", " 1-PRODUÇÃO"}, {"LBLfinNFe", "1"},
        {"LBLNOME_FINNFe", "1-NF-e NORMAL"}, {"LBLindFinal", "1"}, {"LBLINDICA_FINAL", "1-CONSUMIDOR FINAL"}, {"LBLindPres", "1"},
        {"LBLINDICADOR_PRESENCA", "1-OPERAÇÃO PRESENCIAL"}, {"LBLprocEmi", "0"},
        {"LBLPROCESSOEMISSNFE", "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"}, {"LBLVERSAO", "18.0.1"},
        {"LBLCHAVE", "35261201000000000101650010000461011000461011"}, {"LBLcDV", "1"}, {"LBLcNF", "00046101"},
        // Pre-invoice and stages.
        {"LBLNR_FISCAL", "460101"}, {"LBLPRNF", "1"}, {"LBLNOME_PRENOTA", "PRENOTA DE SERVIÇO"}, {"LBLTIPO_PRENOTA", ""},
        {"LBLFC_DT_HR_NFe", "TESTE DA QUALIDADE-" + brDay(-6) + "-10:10:00"}, {"LBLFC_DT_HR_PRNF", "TESTE DA QUALIDADE-" + brDay(-6) + "-10:05:00"},
        {"LBLFC_DT_HR_SPRNF", "TESTE DA QUALIDADE-" + brDay(-6) + "-09:45:00"}, {"LBLFC_DT_HR_LNF", "TESTE DA QUALIDADE-" + brDay(-6) + "-10:12:00"},
        {"LBLFC_DT_HR_RNF", "TESTE DA QUALIDADE-" + brDay(-6)},
        // Protocol, parties, totals and receivable.
        {"LBLRMX", "460001"}, {"LBLIDtRMX", "1"}, {"LBLTIPO_RMX", "RMX-SERVIÇO"},
        {"LBLFC_DT_HR_EM_RMX", "TESTE DA QUALIDADE-" + brDay(-6) + "-10:05:00"}, {"LBLIDtRS", "1"}, {"LBLCRS", "2001"}, {"LBLCMZ", "2001"},
        {"LBLvTotPROD", "179,80"}, {"LBLvTotNF", "189,80"}, {"LBLvTotVda", "179,80"}, {"LBLvTotFRETE", "10,00"}, {"LBLvTotDESC", "0,00"},
        {"LBLvTotICMS", "32,36"}, {"LBLvTotTRIB", "45,10"}, {"LBLvTotIIMPORT", "0,00"}, {"LBLvRECEITA", "189,80"},
        // Transport, collection, additional data and status.
        {"LBLMODFRETE", "0"}, {"LBLMODALIDADE_FRETE", "POR CONTA DO EMITENTE"}, {"LBLcFRETE", "1"}, {"LBLNOME_FRETE", "ENTREGA C/FRETE-INCLUSO N.FISCAL"},
        {"LBLIDtCTRLS", "2"}, {"LBLTIPO_CTRLS", "RETIRA NO LOCAL"}, {"LBLcTP", ""}, {"LBLTIPO_COLETA", "COLETA AGENDADA PELO CLIENTE"},
        {"LBLQTD_VOL", "1"}, {"LBLinfAdFisco", "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL"},
        {"LBLinfAdCpl", "REPARO DE 2 CABOS USB-C - RMX 460001"}, {"LBLSTATUS_VANTORIS", "700-NFe ENCERRADA"}, {"LBLSPK", "700"},
        // The company issues, the customer receives.
        {"LBLTIPO_RS_EMIT", "EMPRESA"}, {"LBLEMITENTE", kCompany}, {"LBLTIPO_RS_Dest", "CLIENTE"},
        {"LBLDESTINATARIO", "ALFA COMERCIO DE EQUIPAMENTOS LTDA"},
    });
    // An outgoing document shows its expedition; the own viewer never its carrier frames.
    EXPECT_TRUE(on(v, "FRAPRENOTA_RMX"));
    EXPECT_FALSE(on(v, "FRATRANSPORTADORA"));
    EXPECT_FALSE(on(v, "FRACOLETA"));
    EXPECT_FALSE(on(v, "FRASTATUS_VANTORIS"));
    EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
    // No step fills the volume grid: the transport page shows no empty stub of it.
    EXPECT_FALSE(on(v, "GRIDESPECIEVOL"));
    EXPECT_TRUE(on(v, "BTCANCELAR"));
    for (const char* b : {"BTDANFE", "BTXML", "BTPDF"}) EXPECT_FALSE(on(v, b)) << b;
    // One item for the cable of two part numbers: its first by key.
    ASSERT_EQ(v.GRIDPEDIDO->Rows(), 2);
    // Columns count from 0, so the last is 24; the annex test compares that one with LBLIDpRNF.
    EXPECT_EQ(v.GRIDPEDIDO->Cols(), 25);
    // Only the first twelve of the 25 columns are compared. The unit price has four decimals and
    // the total two: 2 x 89,9000 = 179,80.
    EXPECT_EQ(row(v.GRIDPEDIDO, 1).section(QLatin1Char('|'), 0, 11), QStringLiteral("1|CB-1002|CABO USB TIPO C|ALF-USBC|2|UN|2|UN|85444200|89,9000|89,9000|179,80"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLITEM")), QStringLiteral("1"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLQTDEITEM")), QStringLiteral("2"));
    // The service units, each with its second order's label and serial.
    ASSERT_EQ(v.GRIDRELDADOS->Rows(), 3);
    // The column layout follows the kind of protocol: 17 columns for this service one (LBLIDtRMX
    // 1), 8 for the stock sale (LBLIDtRMX 5).
    EXPECT_EQ(v.GRIDRELDADOS->Cols(), 17);
    // Cells are joined by bars, so an empty cell shows as two bars in a row: after 89,90 come
    // columns 14 and 15, both empty, and then REPARADO in column 16.
    EXPECT_EQ(row(v.GRIDRELDADOS, 1), QStringLiteral("1|1|2|CABO USB TIPO C|ALF-USBC|460011|P460011|SN-46-0011|460013|P460013|SN-46-0013|46101|") +
                                          brDay(-6) + QStringLiteral("|89,90|||REPARADO"));
    // Column 9 is the label of the second order: P460013 in the first row, P460012 here.
    EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(2, 9), QStringLiteral("P460012"));
}

TEST_F(NfceViewersTest, AnOwnInvoiceOfASaleListsTheGoodsAndShowsItsNullsEmptyOrZero) {
    Own& v = find<Own>(true, QStringLiteral("46102"));
    // Absent values take two forms: amounts read 0,00, while texts, codes and the names derived
    // from them stay empty. A stage label without an hour is expected to end after the date, with
    // no dash left over, as LBLFC_DT_HR_EM_RMX does; a stage with nothing recorded gives an empty
    // label.
    expectLabels(v, {
        {"LBLNR_DF", "046102"}, {"LBLdSaiEnt", ""}, {"LBLhSaiEnt", ""}, {"LBLtpImp", "5"}, {"LBLTIPO_IMPRESSAO", "5-DANFE NFCe C/MSG ELETRONICA"},
        {"CMBTIPODE_EMISSAONFe", "2-contigencia"}, {"LBLAMBIENTE", " 2-HOMOLOGAÇÃO"}, {"LBLINDICADOR_PRESENCA", "2-OPERAÇÃO NÃO PRESENCIAL, PELA INTERNET"},
        {"LBLFC_DT_HR_EM_RMX", "TESTE DA QUALIDADE-" + brDay(-5)}, {"LBLFC_DT_HR_LNF", ""}, {"LBLFC_DT_HR_SPRNF", ""},
        {"LBLIDtRMX", "5"}, {"LBLTIPO_RMX", "RMX-VENDA ESTOQUE"}, {"LBLvTotFRETE", "0,00"}, {"LBLvTotDESC", "0,00"}, {"LBLvTotICMS", "0,00"},
        {"LBLvRECEITA", "1.234,50"}, {"LBLMODALIDADE_FRETE", "SEM FRETE"}, {"LBLcFRETE", ""}, {"LBLNOME_FRETE", ""}, {"LBLIDtCTRLS", ""},
        {"LBLTIPO_COLETA", ""}, {"LBLQTD_VOL", ""}, {"LBLinfAdFisco", ""}, {"LBLDESTINATARIO", "BETA SERVICOS INDUSTRIAIS S/A"},
    });
    ASSERT_EQ(v.GRIDRELDADOS->Rows(), 3);
    EXPECT_EQ(v.GRIDRELDADOS->Cols(), 8);
    // The first two columns are left out and the remaining six compared; the empty field between
    // the bars is column 4.
    EXPECT_EQ(row(v.GRIDRELDADOS, 1).section(QLatin1Char('|'), 2, 7), QStringLiteral("1|CABO HDMI 2 METROS||460091|HD-46-0001|C460001"));
    EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(2, 7), QStringLiteral("C460002"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLQTDEITEM")), QStringLiteral("10"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
}

TEST_F(NfceViewersTest, TwoDocumentsInARowKeepNothingOfTheFirst) {
    Own& first = find<Own>(true, QStringLiteral("46101"));
    // Choosing an item fills the selection frame and its labels, which gives the second document
    // something of the first to clear.
    first.GRIDPEDIDO->clickCell(1, 1);
    // Without the frame open, the later check that it is hidden would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(on(first, "FRAPRODUTOSEL"));
    first.BtSair_Click();
    Own& v = find<Own>(true, QStringLiteral("46102"));
    // Apart from LBLCRS, these labels had a text for 46101 or from the chosen item, so an empty
    // one shows that it was cleared and not merely never set. LBLCRS 2003 shows that the second
    // record was really read.
    expectLabels(v, {{"LBLTIPO_COLETA", ""}, {"LBLFC_DT_HR_SPRNF", ""}, {"LBLFC_DT_HR_RNF", ""}, {"LBLinfAdFisco", ""}, {"LBLcFRETE", ""},
                     {"LBLITEMSEL", ""}, {"LBLIDpRNF", ""}, {"LBLCRS", "2003"}});
    EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
    // The grid had 17 columns for the service document, so it must be laid out anew and not just
    // refilled.
    EXPECT_EQ(v.GRIDRELDADOS->Cols(), 8);
    // A key that finds nothing empties every label and grid of the one before.
    Own& none = open<Own>({.number = 99999});
    for (const char* l : {"LBLNR_FISCAL", "LBLRMX", "LBLDESTINATARIO", "LBLEMITENTE", "LBLTIPO_RS_EMIT", "LBLvTotNF", "LBLITEM", "LBLSTATUS_VANTORIS"})
        EXPECT_EQ(none.cap(QString::fromLatin1(l)), QString()) << l;
    // Row 0 is the heading and counts in Rows(), so 1 means that there is no data row.
    EXPECT_EQ(none.GRIDPEDIDO->Rows(), 1);
    EXPECT_EQ(none.GRIDRELDADOS->Rows(), 1);
    // A key without a record is passed over silently, unlike a missing party, which brings a
    // message.
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
}

TEST_F(NfceViewersTest, CancelShowsTheSameRecordAgain) {
    Own& v = find<Own>(true, QStringLiteral("46101"));
    // Opens the selection frame, so that its being hidden after the cancel is a real change.
    v.GRIDPEDIDO->clickCell(1, 1);
    v.BTCANCELAR->click();
    // Cancelling reads the record again and returns to the state reached on opening, not to the
    // empty start state.
    EXPECT_EQ(v.state(), QStringLiteral("SEL"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_DF")), QStringLiteral("046101"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    EXPECT_EQ(v.GRIDRELDADOS->Rows(), 3);
    EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
}

// Each series numbers its own invoices: 46101 also names an outgoing invoice of series 2 to
// another customer, later by every key. The search lists both, and the viewer shows the one picked,
// also after "&Cancelar".
TEST_F(NfceViewersTest, ANumberOfTwoRecordsShowsTheRecordTheSearchResolved) {
    // The document needs a row in both tables, tied by NR_FISCAL 460109. Series, customer, total
    // and date differ from those of 460101, so a label taken from the wrong record shows up.
    change(QStringLiteral(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDsitdf, OFE, PRNF, SPK, serie, tpEmis, vTotProd,"
        " vTotNF, CUS, DT_EM, HR_EM, SIT_REG) VALUES (460109, 46101, 0, 1, 65, 1, 2003, 2003, 0, '20', 1, 700, 2, 1, 55.00, 55.00, 1,"
        " CURDATE(), '09:00:00', 'E');"
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES (460109, 46101, CURDATE(), 'E');"));
    // The steps of find() are written out here because the search must stop at its list, where
    // find() would already expect the viewer.
    auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    launcher.button(QStringLiteral("BTNOTAFISCAL"))->click();
    Search& f = *ui::Forms::byNameAs<Search>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
    f.CMBIDENTIFICAO_EMISSOR->pick(QStringLiteral("EMISSÃO PROPRIA"));
    f.CMBMODELOFISCAL->pick(QStringLiteral("Nota Fiscal Consumidor Eletrônica-NFCe"));
    f.CMBTIPODOC->pick(QStringLiteral("NR DF"));
    f.TXTNUMERO->clear();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("46101\r"));
    // The state in which the search lists several records and waits for a pick. The row clicks
    // below depend on it, hence ASSERT.
    ASSERT_EQ(f.state(), QStringLiteral("DETALHADO+1")) << last().toStdString();
    // The heading and the two records; column 0 holds NR_FISCAL, in ascending order.
    ASSERT_EQ(f.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("460101"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(2, 0), QStringLiteral("460109"));
    f.GRIDDADOS->clickCell(2, 0);
    ASSERT_EQ(ui->shownForms.value(ui->shownForms.size() - 1), kOwn) << last().toStdString();
    Own& v = *ui::Forms::byNameAs<Own>(kOwn);
    // Kept in a variable because the same values must hold before and after the cancel. LBLNR_DF
    // is the one value that both records share; the others tell them apart.
    const QMap<QString, QString> picked = {{"LBLNR_FISCAL", "460109"}, {"LBLNR_DF", "046101"}, {"LBLSERIE", "2"}, {"LBLvTotNF", "55,00"},
                                           {"LBLDESTINATARIO", "BETA SERVICOS INDUSTRIAIS S/A"}};
    expectLabels(v, picked);
    // Rereading by number alone would fit both records, so the cancel has to go by the record that
    // was picked.
    v.BTCANCELAR->click();
    expectLabels(v, picked);
    // The other record of the number, picked from the same list.
    v.BtSair_Click();
    // The search is filled in again from the launcher, on the same form object as before. Row 1
    // must now bring 460101 although the viewer last showed 460109.
    launcher.button(QStringLiteral("BTNOTAFISCAL"))->click();
    f.CMBIDENTIFICAO_EMISSOR->pick(QStringLiteral("EMISSÃO PROPRIA"));
    f.CMBMODELOFISCAL->pick(QStringLiteral("Nota Fiscal Consumidor Eletrônica-NFCe"));
    f.CMBTIPODOC->pick(QStringLiteral("NR DF"));
    f.TXTNUMERO->clear();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("46101\r"));
    f.GRIDDADOS->clickCell(1, 0);
    expectLabels(*ui::Forms::byNameAs<Own>(kOwn), {{"LBLNR_FISCAL", "460101"}, {"LBLSERIE", "1"}, {"LBLDESTINATARIO", "ALFA COMERCIO DE EQUIPAMENTOS LTDA"}});
}

TEST_F(NfceViewersTest, TheItemAnnexOpensForTheChosenItemWithItsOwnContext) {
    Own& v = find<Own>(true, QStringLiteral("46101"));
    // A click on the heading row chooses no item, so the selection frame stays hidden.
    v.GRIDPEDIDO->clickCell(0, 1);
    EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
    v.GRIDPEDIDO->clickCell(1, 1);
    ASSERT_TRUE(on(v, "FRAPRODUTOSEL"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLITEMSEL")), QStringLiteral("1"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLCODIGOSEL")), QStringLiteral("CB-1002"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLIDpRNF")), v.GRIDPEDIDO->TextMatrix(1, 24));
    // A start value that differs from the expected empty text: if the annex never opened, the
    // comparison below would fail instead of passing by accident.
    QString annexItem = QStringLiteral("unset");
    // Registered before the click, since the annex is shown and closed while the click is handled.
    // The label is read before the form is unloaded.
    ui->onShow(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS"), [&](ui::Form* a) {
        annexItem = a->memberText(QStringLiteral("LBLIDpRNF"));
        a->Unload();
    });
    v.control<ui::CommandButton>(QStringLiteral("BTDETALHAR"))->click();
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("NFe-DETALHE"));
    // The annex starts with its own LBLIDpRNF empty, although the viewer's label of the same name
    // is filled at that moment.
    EXPECT_EQ(annexItem, QString());
    v.control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->click();
    EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLITEMSEL")), QString());
    // Undoing the choice empties LBLITEMSEL and hides the frame but leaves LBLIDpRNF as it was;
    // only opening another document is shown to clear it.
    EXPECT_FALSE(v.cap(QStringLiteral("LBLIDpRNF")).isEmpty());
}

// ---- the received viewer -------------------------------------------------------------------

TEST_F(NfceViewersTest, AReceivedInvoiceShowsItsIssuerAndNothingOfTheOwnDocument) {
    // The number typed, 46201, does not appear in LBLNR_DF, which stays empty for a received
    // invoice; the record is recognised by LBLNR_FISCAL 460201.
    Received& v = find<Received>(false, QStringLiteral("46201"));
    EXPECT_EQ(v.LBLFORMULARIO->Caption(), QStringLiteral("DETALHE NFCe TERCEIRO"));
    EXPECT_EQ(v.LBLPRC->Caption(), QStringLiteral("68301"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // The same tabs as in the own viewer, except "Pedido".
    EXPECT_EQ(visibleTabs(v.TABGERAL), (QStringList{"Nota Fiscal", "PreNota", "Consumidor", "Produto(s)", "Total Fiscal", "Financeiro",
                                                    "Transporte", "Dados AD"}));
    expectLabels(v, {
        {"LBLNR_FISCAL", "460201"}, {"LBLNR_DF", ""}, {"LBLDT_DF", ""}, {"LBLCHAVE", ""}, {"LBLFC_DT_HR_NFe", ""}, {"LBLIDF_EM", "1"},
        {"LBLIDENTIFICA_EMITENTE", "1- Terceiros"}, {"LBLVERSAO", "2.1.0"}, {"LBLSERIE", "3"}, {"LBLvTotNF", "89,90"},
        {"LBLvRECEITA", ""}, {"LBLPRNF", ""}, {"LBLTIPO_PRENOTA", ""}, {"LBLRMX", ""}, {"LBLIDtRMX", ""},
        {"LBLFC_DT_HR_PRNF", "TESTE DA QUALIDADE-" + brDay(-3) + "-08:30:00"}, {"LBLMODALIDADE_FRETE", "POR CONTA DO DESTINATARIO"},
        {"LBLTIPO_COLETA", "COLETA AGENDADA PELO CLIENTE"}, {"LBLinfAdCpl", "COMPRA DE CABO USB-C NO BALCAO DO FORNECEDOR"},
        // The supplier issues, the company receives.
        {"LBLTIPO_RS_EMIT", "FORNECEDOR"}, {"LBLEMITENTE", "GAMA PECAS E COMPONENTES LTDA"}, {"LBLTIPO_RS_Dest", "EMPRESA"},
        {"LBLDESTINATARIO", kCompany},
    });
    // The received viewer shows its expedition frame and its carrier frames whatever the record.
    EXPECT_TRUE(on(v, "FRAPRENOTA_RMX"));
    EXPECT_TRUE(on(v, "FRATRANSPORTADORA"));
    EXPECT_TRUE(on(v, "FRACOLETA"));
    EXPECT_FALSE(on(v, "GRIDESPECIEVOL"));
    ASSERT_EQ(v.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(v.GRIDPEDIDO->TextMatrix(1, 3), QStringLiteral("ALF-USBC"));
    // No expedition: no unit grid, and no empty stub of it.
    EXPECT_EQ(v.GRIDRELDADOS->Rows(), 1);
    // Not even the heading is laid out here. A service protocol without units differs: its grid
    // keeps all 17 columns and a message is shown.
    EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(0, 0), QString());
    EXPECT_FALSE(on(v, "GRIDRELDADOS"));
}

// ---- parties, units and keys ---------------------------------------------------------------

TEST_F(NfceViewersTest, IssuerAndRecipientByIssuerIdentificationAndDirection) {
    using R = NfceViewer::PartyRole;
    // The role is that of the record's party; the company takes the other side. Identification "1"
    // makes the party the issuer whatever the direction, even an empty one. Identification "0"
    // needs the direction: "1" makes it the recipient, "0" the issuer, anything else gives none.
    // The codes are compared as exact text, so " 0" and "00" are not "0".
    const struct {
        const char *idfEm, *tpNf;
        R role;
    } cases[] = {
        {"0", "1", R::Recipient}, {"0", "0", R::Issuer}, {"1", "0", R::Issuer}, {"1", "1", R::Issuer}, {"1", "", R::Issuer},
        {"0", "", R::None},       {"0", "2", R::None},   {"", "1", R::None},    {"2", "1", R::None},   {" 0", "1", R::None},
        {"00", "1", R::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NfceViewer::roleOf(QString::fromLatin1(c.idfEm), QString::fromLatin1(c.tpNf)), c.role) << c.idfEm << "/" << c.tpNf;
    // On the screen: an own incoming document names the party as issuer and the company as recipient.
    change(QStringLiteral("UPDATE FISCAL_ARQLF SET tpNF = 0 WHERE NR_FISCAL = 460101"));
    Own& v = open<Own>({.number = 46101});
    // The mirror image of the outgoing case: customer and company change places, and LBLvRECEITA,
    // 189,80 before, is empty.
    expectLabels(v, {{"LBLTIPO_RS_EMIT", "CLIENTE"}, {"LBLEMITENTE", "ALFA COMERCIO DE EQUIPAMENTOS LTDA"}, {"LBLTIPO_RS_Dest", "EMPRESA"},
                     {"LBLDESTINATARIO", kCompany}, {"LBLvRECEITA", ""}});
    EXPECT_FALSE(on(v, "FRAPRENOTA_RMX"));
}

TEST_F(NfceViewersTest, AMissingPartyIsToldAndAKindWithoutRegisterShowsNone) {
    change(QStringLiteral("UPDATE FISCAL_ARQLF SET CRS = 2999 WHERE NR_FISCAL = 460101"));
    // Customer 2999 is not in the register. The message comes once, and the company's side is
    // still filled.
    Own& v = open<Own>({.number = 46101});
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(last(), QStringLiteral("NAO HA DADOS NA TABELA !"));
    expectLabels(v, {{"LBLTIPO_RS_Dest", ""}, {"LBLDESTINATARIO", ""}, {"LBLTIPO_RS_EMIT", "EMPRESA"}, {"LBLEMITENTE", kCompany}});
    ui->clear();
    // CRS goes back to 2001, a customer that exists, so the empty recipient can only come from
    // kind 7, which has no register to look in.
    change(QStringLiteral("UPDATE FISCAL_ARQLF SET IDtRS = 7, CRS = 2001 WHERE NR_FISCAL = 460101"));
    Own& w = open<Own>({.number = 46101});
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    expectLabels(w, {{"LBLDESTINATARIO", ""}, {"LBLEMITENTE", kCompany}});
}

TEST_F(NfceViewersTest, AServiceProtocolWithoutUnitsSaysSoOnce) {
    change(QStringLiteral("DELETE FROM VIZOR_RMX_RELDADOS WHERE RMX = 460001"));
    Own& v = open<Own>({.number = 46101});
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(last(), kNoUnits);
    EXPECT_EQ(v.GRIDRELDADOS->Rows(), 1);
    // The service layout is set up even when there is no unit to list.
    EXPECT_EQ(v.GRIDRELDADOS->Cols(), 17);
    // Kind "2" lists the units as "1" does; "3" none.
    ui->clear();
    // The units were deleted above, so one is put back: with kind 2 the grid must have the heading
    // and this one row.
    change(QStringLiteral("INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, OS_ADECLI, SIT_REG) VALUES (460001, 1, 1, 2, 460011, 'E');"
                          "UPDATE VIZOR_RMX SET IDtRMX = 2 WHERE RMX = 460001"));
    EXPECT_EQ(open<Own>({.number = 46101}).GRIDRELDADOS->Rows(), 2);
    // The unit stays in the table, so the empty grid that follows is due to kind 3 and not to a
    // lack of rows.
    change(QStringLiteral("UPDATE VIZOR_RMX SET IDtRMX = 3 WHERE RMX = 460001"));
    Own& w = open<Own>({.number = 46101});
    EXPECT_EQ(w.GRIDRELDADOS->Rows(), 1);
    // The messages were last cleared before the opening with kind 2, so this covers both kinds.
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
}

TEST_F(NfceViewersTest, BadKeysReadNothing) {
    // 4294967296 is 2 to the power of 32: cut down to 32 bits it would become 0, and so would its
    // thousandfold. The last key begins with a valid number, which must not be read on its own.
    for (const char* key : {"", "ABC", "-46101", "0", "4294967296", "4294967296000", "46101;DROP"}) {
        // The number as the search reads it from its label: a text that is no number hands none.
        const std::optional<qint64> number = parse::whole(QString::fromLatin1(key));
        // The own viewer gets the key as a document number, the received one below as a record. An
        // optional without a value is a valid key here and finds nothing.
        Own& v = open<Own>({.number = number});
        EXPECT_EQ(v.state(), QStringLiteral("SEL")) << key;
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QString()) << key;
        EXPECT_EQ(v.GRIDPEDIDO->Rows(), 1) << key;
        Received& r = open<Received>({.record = number});
        EXPECT_EQ(r.cap(QStringLiteral("LBLVERSAO")), QString()) << key;
    }
    // Checked once after the loop, so it holds for every key in both viewers.
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
}

TEST_F(NfceViewersTest, OpenedUnderItsOwnTitleItStaysInTheStartState) {
    // The caller context is set to the viewer's own title, and the form is shown without any
    // hand-over of a key.
    g::CONTEXTO_CHAMADOR = QStringLiteral("DETALHE NFCe PROPRIO");
    auto* v = ui::Forms::byNameAs<Own>(kOwn);
    v->Show(ui::Form::vbModal);
    EXPECT_EQ(v->state(), QStringLiteral("INICIAR"));
    // In the start state the tabs are hidden and the way out stays; with no record read there is
    // nothing to cancel.
    EXPECT_TRUE(v->TABGERAL->isHidden());
    EXPECT_TRUE(on(*v, "BtSair"));
    EXPECT_FALSE(on(*v, "BTCANCELAR"));
    EXPECT_EQ(v->cap(QStringLiteral("LBLNR_FISCAL")), QString());
}

} // namespace
