// The NF-e record viewers opened as the fiscal-document search opens them: the pages each
// document shows on each side of every threshold the tab plan tests, the labels against the
// rows, the grids loaded, the item selection and the detail screens it opens with their labels,
// two documents in a row, bad keys. Nothing is written.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/step/Parse.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "fiscal/FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "panels/viewer/HandOver.h"
#include "platform/Controls.h"
#include "platform/Printer.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SheetPages.h"
#include "tests/support/SignIn.h"

#include <QLabel>
#include <functional>
#include <iostream>

using namespace testing_support;

namespace {

// The first argument of every sql() and one() call below, so the fixture rows, the changes a case
// makes and the user name read back all go through the same name.
const QString V = QStringLiteral("VANTORIS");
// Each viewer's name serves twice: ui->onShow() hooks it and viewer::registry::open() opens it.
// The two must agree, or the hook never runs and the helper's EXPECT_TRUE(shown) fails.
const QString kOut = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA");
const QString kThird = QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO");
using Out = FISCAL_SUBFRMNFe_PROPRIO_SAIDA;
using Third = FISCAL_SUBFRMNFe_TERCEIRO;
using In = FISCAL_SUBFRMNFe_PROPRIO_ENTRADA;
const QString kIn = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA");

// An own outgoing document with every link the viewer follows: NF-e, RMX 7201 (type 1), a
// transport with two volumes and an exit control of kind 3, the customer's order, a billing
// with its receivable paid in instalments, an industry pre-note (7), a book entry.
const char* kDocument = R"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDsitdf, OFE, PRNF, IDtPRNF, CNOP, SPK, tpEmis,
  tpAmb, procEmi, indFinal, refnfe, nAEF, vTotProd, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (429001, 123, 0, 1, 55, 1, 2002, 2001, 0, '5916', 7, 1, 280001, 572, 1, 2, 4, 1, 'S', 429001, 1234.5, 1, '2026-12-01', '10:11:12', 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, HR_EM, CUS, CF_LNF, SIT_REG) VALUES (429001, 123, '2026-12-02', '08:09:10', 1, 1, 'E');
INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (429001, 7201, 'E');
INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, SIT_REG) VALUES (429001, 429001, 0, 'E');
INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDvolume, IDTransp, IDtEMB, QTD_VOL, SIT_REG) VALUES (429002, 429001, 1, 7, 'E'), (429001, 429001, 2, 3, 'E');
INSERT INTO fiscal_arqlf_transp_ctrls (IDTransp, IDtCTRLS, TTCM, SIT_REG) VALUES (429001, 3, 1, 'E');
INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, ORDEM_COMPRA, ITEM, SIT_REG) VALUES (429001, 'OC-9', 7, 'E');
INSERT INTO fatlog_fatfiscal (NR_FAT, IDtFat, NR_FISCAL, SIT_REG) VALUES (429001, 1, 429001, 'E');
INSERT INTO FATLOG_FATURAMENTO_RELFAT (nFat, NR_FAT, SIT_REG) VALUES (429001, 429001, 'E');
INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, IDbxOCC, SIT_REG) VALUES (429001, 429001, 0, 'E');
INSERT INTO FIN_RECEITA (NR_RECEITA, nFAT, vRECEITA, fOPFI, SIT_REG) VALUES (429001, 429001, 1530.5, 429001, 'E');
INSERT INTO FINZTR_OPFI_FORMA (fOPFI, tOPFI, FORMA_OPFI, SIT_REG) VALUES (429001, 429001, 'EM 3 VEZES', 'E');
INSERT INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SIT_REG) VALUES (429001, 'PARCELADO', 'E');
)";

// A received document from supplier GAMA (3001) under RMR 429101 (kind 8): its NF-e with a
// seven-digit number and key, the goods receipt of order 429101, a write-off of kind 0, the
// expense 429101 paid in instalments with its book entry, and the XML entry by a user with no date.
const char* kReceived = R"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDsitdf, OFE, PRNF, CNOP, SPK, tpEmis, tpAmb,
  procEmi, vTotNF, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (429101, 7777777, 1, 1, 55, 4, 3001, 3001, 0, '20', 1, 1602, 550, 1, 1, 0, 100, 1, '2026-12-03', '11:12:13', 'E');
INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, IDdDFe, NR_DF, DT_DF, SIT_REG) VALUES (429101, 429101, 7777777, '2026-12-02', 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV, cNF, SIT_REG) VALUES (429101, '35261203001000000155550010077777771000777777', 7, '77777', 'E');
INSERT INTO FISCAL_ARQLF_ARQENTRADA (NR_FISCAL, RMR, SIT_REG) VALUES (429101, 429101, 'E');
INSERT INTO VIZOR_RMR (RMR, IDtRMR, IDtPSS, SPK, CUS, SIT_REG) VALUES (429101, 8, 1, 550, 1, 'E');
INSERT INTO COMPRA (RMR, NR_DESPESA, SIT_REG) VALUES (429101, 429101, 'E');
INSERT INTO compra_rmerc (RMR, NR_OCF, SIT_REG) VALUES (429101, 429101, 'E');
INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (429101, 'OCF-GAMA-1', 'E');
INSERT INTO compra_rmerc_bxocf (RMR, IDbxOCF, SIT_REG) VALUES (429101, 0, 'E');
INSERT INTO FIN_DESPESA (NR_DESPESA, nLDesp, vDESPESA, fOPFI, SIT_REG) VALUES (429101, 429101, 2500.75, 429001, 'E');
INSERT INTO fin_despesa_arqldesp (nLDesp, vTotLDesp, SIT_REG) VALUES (429101, 2600.5, 'E');
INSERT INTO FISCAL_ARQXML_ENTRADA (RMR, VNRXML, CUS, SIT_REG) VALUES (429101, 55, 1, 'E');
)";

// Each test drives a viewer from inside a hook: an open helper registers the hook, opens the
// viewer with a hand-over, and the hook runs the test's expectations and clicks "Sair". The rows
// come from prepare(); a test that runs SQL of its own afterwards takes writesBefore again before
// it opens anything.
class NfeViewersTest : public ScreenTest {
protected:
    // With writesNothing set, a test's own statements must stay out of the count of writes. That
    // is why each sql() call made in a test body is followed by writesBefore = writes() before the
    // viewer opens.
    NfeViewersTest() : ScreenTest({.writesNothing = true}) {}
    void prepare() override {
        // Both fixtures go in for each test because they lean on each other: the expense in
        // kReceived names fOPFI 429001, whose form and type rows are inserted by kDocument.
        // Without the outgoing fixture the received document would have no "PARCELADO" to show.
        sql(V, QString::fromLatin1(kDocument));
        sql(V, QString::fromLatin1(kReceived));
        // The party tests compare the code handed to the detail screen with
        // login::context().companyCode, so the own company has to be set before a viewer opens.
        login::edit().companyCode = QStringLiteral("1");
    }
    // The viewer as the search opens it: its context and the document it hands over, read from
    // the texts of its labels as the search reads them; `check` runs while it is shown, then
    // "Sair" closes it.
    void openOut(const QString& nrFiscal, const std::function<void(Out&)>& check, const QString& tpNF = QStringLiteral("1")) {
        // Set by the hook and read once open() has returned. All the expectations live in the
        // hook, so without this flag a viewer that did not open would leave them unrun and the
        // test would still pass.
        bool shown = false;
        ui->onShow(kOut, [&](ui::Form* f) {
            shown = true;
            auto* v = dynamic_cast<Out*>(f);
            ASSERT_NE(v, nullptr);
            // A fatal assertion inside `check` returns from `check` alone, so the click below
            // still closes the viewer and the test goes on after the open call.
            check(*v);
            v->BtSair->click();
        });
        viewer::HandOver h;
        h.caller = QStringLiteral("DETALHE NFe-NFe PROPRIA");
        // The key starts as text and goes through parse::whole(), so the bad-key test can push
        // "abc" or "1 OR 1=1" down the same path as a real number. The direction comes from tpNF,
        // whose default "1" matches the tpNF of kDocument; it is part of the key, separate from
        // the tpNF column that the labels show.
        h.key = viewer::RecordKey(fiscalkeys::Document{.record = parse::whole(nrFiscal), .direction = fiscalkeys::direction(tpNF)});
        viewer::registry::open(kOut, h);
        EXPECT_TRUE(shown);
        // Checked after open() returns, since the click on BtSair happens while the viewer is
        // still being shown. A viewer left loaded could carry its labels into the next opening,
        // which the tests that open two documents in a row rely on not happening.
        EXPECT_FALSE(ui::Forms::loaded(kOut)) << "closing unloads it";
    }
    // The received viewer as the search opens it.
    void openThird(const QString& nrFiscal, const std::function<void(Third&)>& check, const QString& model = QStringLiteral("55")) {
        // Same course as openOut(): the hook must be in place before open(), and the flag proves
        // that it ran.
        bool shown = false;
        ui->onShow(kThird, [&](ui::Form* f) {
            shown = true;
            auto* v = dynamic_cast<Third*>(f);
            ASSERT_NE(v, nullptr);
            check(*v);
            v->BtSair->click();
        });
        viewer::HandOver h;
        h.caller = QStringLiteral("DETALHE NFe-NFe TERCEIRO");
        // A received document is keyed by record and model and gives no direction. The default
        // "55" equals the IDmDF of the fixture row; the bad-key test passes other models to show
        // that the record number alone does not find the document.
        h.key = viewer::RecordKey(fiscalkeys::Document{.record = parse::whole(nrFiscal), .model = parse::whole(model)});
        viewer::registry::open(kThird, h);
        EXPECT_TRUE(shown);
    }
    // The own incoming viewer as the search opens it.
    void openIn(const QString& nrDf, const QString& nrFiscal, const std::function<void(In&)>& check) {
        // As in the other helpers, the expectations run only inside the hook, so the flag is what
        // tells a viewer that opened from one that did not.
        bool shown = false;
        ui->onShow(kIn, [&](ui::Form* f) {
            shown = true;
            auto* v = dynamic_cast<In*>(f);
            ASSERT_NE(v, nullptr);
            check(*v);
            v->BtSair->click();
        });
        viewer::HandOver h;
        h.caller = QStringLiteral("DETALHE NFe-NFe PROPRIA");
        // The direction is fixed to Entry, and both the record and the NF-e number are handed
        // over. A test may leave nrFiscal empty: the viewer then finds the record by its number,
        // as 55501 leads to 429201.
        h.key = viewer::RecordKey(fiscalkeys::Document{
            .record = parse::whole(nrFiscal), .number = parse::whole(nrDf), .direction = fiscalkeys::Direction::Entry});
        viewer::registry::open(kIn, h);
        EXPECT_TRUE(shown);
    }
    // Tells whether a control is switched on by itself. isHidden() ignores the state of the
    // parents, so a frame on a tab page that is not in front still counts as shown, which
    // isVisible() would deny. A name that yields no widget counts as not shown.
    static bool on(ui::Form& f, const char* name) {
        auto* w = qobject_cast<QWidget*>(f.member(QString::fromLatin1(name)));
        return w && !w->isHidden();
    }
};

// One row of the outgoing tab plan: a change to the full fixture and what must then be seen. The
// rows are filled by position, so a new field has to go at the end or every row needs editing.
struct PlanCase {
    const char* name;
    // An empty string means the fixture is used as it stands; the loop tests the first character
    // before it runs anything.
    const char* change;   // statements run on the fixture first
    // In order: the reference page and its frame, page 4 of TABPRENOTA, the finance page 5, the
    // instalment frame, the industry page 6, the control page 9, the carrier frame, the collection
    // frame, and the red status style.
    bool ref, arqsf, fin, parcela, industry, control, carrier, collection, red;
};

TEST_F(NfeViewersTest, OwnOutgoingPagesFollowTheRecordOnEachSideOfItsThresholds) {
    // Each row moves the full fixture across a threshold. Status 572 shows the control page, while
    // 571 or no status hides it; 699 and 6999 are red but 700 is not. The second row changes three
    // columns at once: 571 drops `control`, the null refnfe drops `ref` and the null nAEF drops
    // `arqsf`. Without a billing both `fin` and `parcela` fall, since the instalments hang on the
    // receivable.
    const PlanCase cases[] = {
        {"every page", "", true, true, true, true, true, true, true, true, false},
        {"status 571, no reference flag, no book entry", "UPDATE FISCAL_ARQLF SET SPK = 571, refnfe = NULL, nAEF = NULL WHERE NR_FISCAL = 429001",
         false, false, true, true, true, false, true, true, false},
        {"reference flag N, no status", "UPDATE FISCAL_ARQLF SET SPK = NULL, refnfe = 'N' WHERE NR_FISCAL = 429001", false, true, true, true,
         true, false, true, true, false},
        {"status 699 red", "UPDATE FISCAL_ARQLF SET SPK = 699 WHERE NR_FISCAL = 429001", true, true, true, true, true, true, true, true, true},
        {"status 6999 red", "UPDATE FISCAL_ARQLF SET SPK = 6999 WHERE NR_FISCAL = 429001", true, true, true, true, true, true, true, true, true},
        {"status 700 not red", "UPDATE FISCAL_ARQLF SET SPK = 700 WHERE NR_FISCAL = 429001", true, true, true, true, true, true, true, true, false},
        {"no billing", "DELETE FROM FATLOG_FATURAMENTO_RELFAT WHERE NR_FAT = 429001", true, true, false, false, true, true, true, true, false},
        {"paid at once", "UPDATE FINZTR_OPFI_TIPO SET TIPO_OPFI = 'A VISTA' WHERE tOPFI = 429001", true, true, true, false, true, true, true,
         true, false},
        {"no industry pre-note", "UPDATE FISCAL_ARQLF SET PRNF = 1 WHERE NR_FISCAL = 429001", true, true, true, true, false, true, true, true,
         false},
        {"freight mode 9", "UPDATE FISCAL_ARQLF_TRANSP SET ModFrete = 9 WHERE IDTransp = 429001", true, true, true, true, true, true, false,
         true, false},
        {"no freight mode reads 0", "UPDATE FISCAL_ARQLF_TRANSP SET ModFrete = NULL WHERE IDTransp = 429001", true, true, true, true, true,
         true, true, true, false},
        {"exit kind 1", "UPDATE fiscal_arqlf_transp_ctrls SET IDtCTRLS = 1 WHERE IDTransp = 429001", true, true, true, true, true, true, true,
         false, false},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back whatever the previous case updated or deleted. prepare() has already inserted
        // these rows, so a plain INSERT would collide with their keys; REPLACE overwrites them and
        // also brings back the billing link that the "no billing" case deletes.
        sql(V, QString::fromLatin1(kDocument).replace(QStringLiteral("INSERT INTO"), QStringLiteral("REPLACE INTO")));
        if (*c.change) sql(V, QString::fromLatin1(c.change));
        // Taken after the restore and the change, so that only writes made while the viewer is
        // open can count.
        writesBefore = writes();
        openOut(QStringLiteral("429001"), [&](Out& v) {
            EXPECT_EQ(v.state(), QStringLiteral("SEL"));
            // These pages stay whatever the case changes; 5, 6 and 9 are the ones that depend on
            // the record and are compared with the row below.
            for (int t : {0, 1, 2, 3, 4, 7, 8}) EXPECT_TRUE(v.TABGERAL->TabVisible(t)) << t;
            EXPECT_EQ(v.TABGERAL->TabVisible(5), c.fin);
            EXPECT_EQ(v.TABGERAL->TabVisible(6), c.industry);
            EXPECT_EQ(v.TABGERAL->TabVisible(9), c.control);
            EXPECT_EQ(v.TABDADOS->TabVisible(1), c.ref);
            EXPECT_EQ(on(v, "FRADADOSNFe_REF"), c.ref);
            EXPECT_FALSE(v.TABDADOS->TabVisible(3)) << "CCe is never shown";
            EXPECT_EQ(v.TABPRENOTA->TabVisible(4), c.arqsf);
            EXPECT_EQ(on(v, "FRAOPFI_PARCELA"), c.parcela);
            // The two payment frames exclude each other within the finance page: "paid at once"
            // shows this one and hides the instalments, while "no billing" hides both, because
            // `fin` is false.
            EXPECT_EQ(on(v, "FRAOPFI_VENCTO"), c.fin && !c.parcela);
            EXPECT_EQ(on(v, "FRATRANSPORTADORA"), c.carrier);
            EXPECT_EQ(on(v, "FRACOLETA"), c.collection);
            EXPECT_FALSE(on(v, "FRAFIN_OCC"));
            // The selection frame waits for a click on an item, so a document just opened must not
            // show it.
            EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
            // The colour is looked for as text in the style sheet, so the spacing of "255, 0, 0"
            // matters: the same red written another way would count as not red.
            EXPECT_EQ(v.control<QWidget>(QStringLiteral("FRADADOSNFe_NFe"))->styleSheet().contains(QStringLiteral("255, 0, 0")), c.red);
            EXPECT_EQ(v.TABGERAL->Tab(), 0);
            // With no billing row the billing number reads "0", not an empty text.
            if (!c.fin) EXPECT_EQ(v.cap(QStringLiteral("LBLnFat")), QStringLiteral("0"));
            // The buttons of a loaded document.
            for (const char* b : {"BtSair", "BTFFD", "BTDANFE", "BTXML", "BTPDF", "BTRPROD", "BTFEF"}) EXPECT_TRUE(on(v, b)) << b;
        });
    }
}

// The viewer's states are its frame's table: its row without a record hides the status frame
// and every page of the plan; the record's row shows them again as the record says.
TEST_F(NfeViewersTest, OwnOutgoingShowsEachStateOfItsTable) {
    openOut(QStringLiteral("429001"), [&](Out& v) {
        // The table's order matters to this test: row 0 is the state without a record, row 1 the
        // state of a loaded document.
        const QList<FormFrame::StateView> table = v.stateTable();
        ASSERT_EQ(table.size(), 2);
        EXPECT_EQ(table[0].state, QStringLiteral("INICIAR"));
        EXPECT_EQ(table[1].state, QStringLiteral("SEL"));
        // Applied to a viewer that already shows its document, so the pages have something to
        // lose. Going back to the second row afterwards proves that the row itself turns them on
        // and that they are not just left over from the opening.
        v.showState(table[0]);
        EXPECT_FALSE(on(v, "FRASTATUS_VANTORIS"));
        // Runs over every tab the control has, not only those of the plan, so a page added later
        // has to be hidden in this state too.
        for (int t = 0; t < v.TABGERAL->Tabs(); ++t) EXPECT_FALSE(v.TABGERAL->TabVisible(t)) << t;
        v.showState(table[1]);
        EXPECT_TRUE(on(v, "FRASTATUS_VANTORIS"));
        for (int t : {0, 1, 2, 3, 4, 7, 8}) EXPECT_TRUE(v.TABGERAL->TabVisible(t)) << t;
        // Hiding every page can move the front tab; the record's row has to bring the first page
        // back to the front.
        EXPECT_EQ(v.TABGERAL->Tab(), 0);
    });
}

TEST_F(NfeViewersTest, OwnOutgoingLabelsFollowTheRowsAndTheirRules) {
    // Read from the table so that the test does not depend on the name user 1 has there.
    const QString user = one(V, QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = 1")).toString();
    openOut(QStringLiteral("429001"), [&](Out& v) {
        // Several texts are derived. Number 123 is padded to six digits, and order item 7 to
        // three. The value 1530.5 comes from the receivable and reads "1.530,50", while vTotNF,
        // which the fixture leaves out, reads "0,00". LBLvDesc and LBLvTroco keep a point, "0.00",
        // unlike the other amounts. LBLNFe_EMITIDAPOR takes 02/12/2026 08:09:10 from the
        // fiscal_arqlf_nfe_proprio row, not the 2026-12-01 of the document row.
        const QList<std::pair<const char*, QString>> expected = {
            {"LBLNR_FISCAL", "429001"},
            {"LBLNR_DF", "000123"},
            {"LBLtpNF", "1"},
            {"LBLTIPO_NF", "1-Saida"},
            {"LBLtpAmb", "2"},
            {"LBLAMBIENTE", " 2-HOMOLOGAÇÃO"},
            {"LBLprocEmi", "4"},
            {"LBLPROCESSOEMISSNFE", ""},
            {"LBLINDICA_FINAL", "1-CONSUMIDOR FINAL"},
            {"LBLIDENTIFICA_EMITENTE", "0- Emissão própria"},
            {"LBLvTotNF", "0,00"},
            {"LBLvTotPROD", "1.234,50"},
            {"LBLvTotValor", "1.530,50"},
            {"LBLvLiq", "1.530,50"},
            {"LBLvDesc", "0.00"},
            {"LBLvTroco", "0.00"},
            {"LBLvPag", ""},
            {"LBLCFMO", ""},
            {"LBLnFat", "429001"},
            {"LBLNR_RECEITA", "429001"},
            {"LBLNR_FAT", "429001"},
            {"LBLFORMA_OPFI", "EM 3 VEZES"},
            {"LBLTIPO_OPFI", "PARCELADO"},
            {"LBLORDEMCOMPRA", "OC-9 - ITEM 007"},
            {"LBLRMX", "7201"},
            {"LBLIDtRMX", "1"},
            {"LBLQTD_VOL", "3"},
            {"LBLMODFRETE", "0"},
            {"LBLMTIPOCTRL", "TIPO SAIDA.:"},
            {"LBLIDtCTRLS", "3"},
            {"LBLSPK", "572"},
            {"LBLNFe_EMITIDAPOR", user + "-02/12/2026-08:09:10"},
            {"LBLNFe_LIBERADAPOR", user},
            {"LBLNFe_REGISTRADAPOR", ""},
            {"LBLCRS", "2002"},
            {"LBLIDtRS", "1"},
            {"LBLTIPO_RS_Dest", "CLIENTE"},
            {"LBLDESTINATARIO", "ALFA - FILIAL CAMPINAS"},
            {"LBLTIPO_RS_EMIT", "EMPRESA"},
            {"LBLEMITENTE", login::context().companyName},
        };
        // Every label is checked even after one fails, and the label's name goes into the message,
        // since the texts alone would not tell which one was wrong.
        for (const auto& [label, text] : expected) EXPECT_EQ(v.cap(QString::fromLatin1(label)), text) << label;
        EXPECT_EQ(v.FLAG_REFNFE, QStringLiteral("S"));
        EXPECT_EQ(v.ID_TRANSPORTE, 429001);
        // Volume 429002 (type 1, quantity 7) is inserted before 429001 (type 2, quantity 3). Type
        // 2 here and "3" in LBLQTD_VOL show that the lowest key decides and not the order of
        // insertion.
        EXPECT_EQ(v.TIPO_EMBALAGEM, 2) << "the first volume by key";
        EXPECT_EQ(v.LBLPKE->Caption(), QStringLiteral("879"));
        EXPECT_EQ(v.LBLPRC->Caption(), QStringLiteral("93010"));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA -SAIDA"));
    });
    // A written-off order (kind 3) shows no order; a party kind no register names, no names.
    sql(V, QStringLiteral("UPDATE fatlog_faturamento SET IDbxOCC = 3 WHERE nFat = 429001;"
                          "UPDATE FISCAL_ARQLF SET IDtRS = 7, tpNF = NULL WHERE NR_FISCAL = 429001"));
    // The update above is the test's own write, so the count starts again before the second
    // opening.
    writesBefore = writes();
    openOut(QStringLiteral("429001"), [&](Out& v) {
        EXPECT_EQ(v.cap(QStringLiteral("LBLORDEMCOMPRA")), QString());
        EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), QString());
        // The column is now null, so the type text is empty, although the hand-over still gives
        // direction "1". The exit caption checked next stays as it was.
        EXPECT_EQ(v.cap(QStringLiteral("LBLTIPO_NF")), QString());
        EXPECT_EQ(v.cap(QStringLiteral("LBLMTIPOCTRL")), QStringLiteral("TIPO SAIDA.:"));
        // A party kind of 7 leaves the names empty without a message. The received viewer behaves
        // the same for such a kind, and speaks up only when a known kind has a code with no row.
        EXPECT_TRUE(ui->messages.isEmpty());
    });
}

TEST_F(NfeViewersTest, OwnOutgoingGridsLoadAndAnItemOpensItsAnnex) {
    // The search's own outgoing document: items, references, bookkeeping lines, receivable.
    openOut(QStringLiteral("410101"), [&](Out& v) {
        // Row 0 is the header, so more than one row means at least one item. Neither fixture here
        // inserts document 410101, so the test compares labels with the grid instead of expecting
        // fixed counts.
        EXPECT_GT(v.GRIDPEDIDO->Rows(), 1);
        // The counter holds the items without the header row, hence the minus one.
        EXPECT_EQ(v.cap(QStringLiteral("LBLITEM")), QString::number(v.GRIDPEDIDO->Rows() - 1));
        EXPECT_GT(v.GRIDRELNOTA->Rows(), 1);
        EXPECT_GT(v.GRIDRELNOTA_ARQSF->Rows(), 1);
        // A click on the header row selects nothing.
        v.GRIDPEDIDO->clickCell(0, 1);
        EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
        // Row 1 is the first item. Its column 1 holds the item's key and column 0 its number in
        // the document; the click copies them to LBLIDpRNF and LBLITEMSEL, which the next
        // expectations compare with the grid.
        v.GRIDPEDIDO->clickCell(1, 1);
        ASSERT_TRUE(on(v, "FRAPRODUTOSEL"));
        const QString item = v.cap(QStringLiteral("LBLIDpRNF"));
        EXPECT_EQ(item, v.GRIDPEDIDO->TextMatrix(1, 1));
        EXPECT_EQ(v.cap(QStringLiteral("LBLITEMSEL")), v.GRIDPEDIDO->TextMatrix(1, 0));
        QString annexItem, annexRecord;
        // The hook is set before the button is clicked, because the annex is read while it is
        // shown. It copies the two labels and unloads the annex, so that control comes back to the
        // viewer; both strings stay empty if the annex does not open.
        ui->onShow(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS"), [&](ui::Form* a) {
            annexItem = a->memberText(QStringLiteral("LBLIDpRNF"));
            annexRecord = a->memberText(QStringLiteral("LBLNR_FISCAL"));
            a->Unload();
        });
        v.control<ui::CommandButton>(QStringLiteral("BTDETALHAR"))->click();
        EXPECT_EQ(annexItem, item);
        EXPECT_EQ(annexRecord, QStringLiteral("410101"));
        // "Anular" drops the visible selection; the key stays.
        v.control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->click();
        EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLITEMSEL")), QString());
        EXPECT_EQ(v.cap(QStringLiteral("LBLIDpRNF")), item);
        // The party buttons: the recipient's code and kind, or the own company.
        QMap<QString, QString> party;
        // Registered anew before each of the two party clicks. It takes the code and the kind from
        // the detail screen while it is up, then unloads it.
        const auto watchParty = [&] {
            ui->onShow(QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO"), [&](ui::Form* p) {
                party = {{"LBLCRS", p->memberText(QStringLiteral("LBLCRS"))}, {"LBLIDtRS", p->memberText(QStringLiteral("LBLIDtRS"))}};
                p->Unload();
            });
        };
        watchParty();
        v.control<ui::CommandButton>(QStringLiteral("BTDESTINATARIO"))->click();
        EXPECT_EQ(party.value("LBLCRS"), v.cap(QStringLiteral("LBLCRS")));
        EXPECT_EQ(party.value("LBLIDtRS"), v.cap(QStringLiteral("LBLIDtRS")));
        watchParty();
        v.control<ui::CommandButton>(QStringLiteral("BTEMITENTE"))->click();
        // For an outgoing document the issuer is the own company, so the detail gets the login's
        // code "1" set in prepare() and kind 10, not the recipient's values held in LBLCRS and
        // LBLIDtRS.
        EXPECT_EQ(party.value("LBLCRS"), login::context().companyCode);
        EXPECT_EQ(party.value("LBLIDtRS"), QStringLiteral("10"));
        QString transportRecord;
        // The transport annex is told only which document to look at as far as this check goes:
        // its record label must carry the number the viewer was opened with.
        ui->onShow(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE"), [&](ui::Form* t) {
            transportRecord = t->memberText(QStringLiteral("LBLNR_FISCAL"));
            t->Unload();
        });
        v.control<ui::CommandButton>(QStringLiteral("BTTRANSPORTE"))->click();
        EXPECT_EQ(transportRecord, QStringLiteral("410101"));
    });
}

// A document of 250 items: each item grid shows its first screen, the counters every item; the
// rest comes as the user scrolls, in item order on both grids, and a print takes every item
// whether or not the user scrolled to it.
TEST_F(NfeViewersTest, OwnOutgoingItemGridsShowAScreenAtATimeAndCountEveryItem) {
    // One insert makes the 250 items from MariaDB's sequence table. Each has quantity 2, so the
    // sum is 500, and an NCM text of its own, N0000001 to N0000250, by which the print check below
    // can recognise the last item.
    sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, cProd, xProd, NCM, qCom, uCOM, vUnCom, vProd, SPK, SIT_REG)"
                          " SELECT 429001, seq, 1, CONCAT('CP-', seq), CONCAT('ITEM ', seq), CONCAT('N', LPAD(seq, 7, '0')), 2, 'UN', 1, 2, 502, 'E'"
                          " FROM seq_1_to_250;"));
    writesBefore = writes();
    // Collects one column from the rows loaded so far, leaving out the header. It does not fetch,
    // so the result also shows how far the grid has been filled.
    const auto column = [](const ui::FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
        return out;
    };
    QStringList items;
    for (int i = 1; i <= 250; ++i) items << QString::number(i);
    openOut(QStringLiteral("429001"), [&](Out& v) {
        for (ui::FlexGrid* g : {v.GRIDPEDIDO, v.GRIDRELNOTA}) {
            // A screen is 100 items, and the header makes 101 rows. More rows must still be
            // waiting on both grids.
            EXPECT_EQ(g->Rows(), 101) << g->objectName().toStdString();
            EXPECT_TRUE(g->hasMoreRows()) << g->objectName().toStdString();
        }
        // The counters cover the whole document and not the loaded rows: counted from the grid,
        // the first screen would give only 100 items and a quantity of 200.
        EXPECT_EQ(v.cap(QStringLiteral("LBLITEM")), QStringLiteral("250"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLQTDEITEM")), QStringLiteral("500"));
        // The return value says whether rows remain, not whether any were added. The first fetch
        // brings items 101 to 200 and returns true; the second brings the last 50 and returns
        // false, and the column check below finds all 250.
        EXPECT_TRUE(v.GRIDPEDIDO->fetchMoreRows());
        EXPECT_EQ(v.GRIDPEDIDO->Rows(), 201);
        EXPECT_FALSE(v.GRIDPEDIDO->fetchMoreRows());
        v.GRIDRELNOTA->fetchAllRows();
        EXPECT_EQ(column(v.GRIDPEDIDO, 0), items);
        EXPECT_EQ(column(v.GRIDRELNOTA, 0), items);
        // With the header at row 0, the row index equals the item number, so row 250 is the last
        // item.
        EXPECT_EQ(v.GRIDRELNOTA->TextMatrix(250, 2), QStringLiteral("CP-250"));
        // A row scrolled to is chosen as any other.
        v.GRIDPEDIDO->clickCell(250, 1);
        EXPECT_EQ(v.cap(QStringLiteral("LBLITEMSEL")), QStringLiteral("250"));
    });
    // Clears the printer's state and installs one printer, also as the default, so that the print
    // has a target and its job can be read from ui->printing.jobs.
    ui::printer().reset();
    ui->printing.installed = {QStringLiteral("LASER_RELATORIO")};
    ui->printing.defaultPrinter = QStringLiteral("LASER_RELATORIO");
    openOut(QStringLiteral("429001"), [&](Out& v) {
        // The print must start from a grid that was not scrolled, or the check after it would
        // prove nothing.
        ASSERT_EQ(v.GRIDPEDIDO->Rows(), 101);
        v.findChild<ui::CommandButton*>(QStringLiteral("BTFFD"))->click();
        // Printing fetched the other 150 items first: 250 and the header. Had it used the rows at
        // hand, the sheet would have ended at item 100.
        EXPECT_EQ(v.GRIDPEDIDO->Rows(), 251);
    });
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    bool last = false;
    // The text may fall on any page of the sheet, so all of them are searched. N0000250 belongs to
    // item 250 alone.
    for (const QList<ui::PrintedText>& page : testing_support::sheetPages(ui->printing.jobs.front()))
        for (const ui::PrintedText& t : page) last = last || t.text.contains(QStringLiteral("N0000250"));
    EXPECT_TRUE(last) << "the last item is printed";
}

TEST_F(NfeViewersTest, OwnOutgoingKeepsNothingOfTheDocumentBeforeAndBadKeysOpenEmpty) {
    // The first document leaves packaging type 2, an order and a volume quantity behind. The
    // second opening must show none of them.
    openOut(QStringLiteral("429001"), [&](Out& v) { EXPECT_EQ(v.TIPO_EMBALAGEM, 2); });
    openOut(QStringLiteral("410102"), [&](Out& v) {
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("410102"));
        // A sale's RMX lists no units: its grid stands as no empty stub, and the items grid stays.
        EXPECT_FALSE(on(v, "GRIDRELDADOS"));
        EXPECT_TRUE(on(v, "GRIDPEDIDO"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLORDEMCOMPRA")), QString());
        EXPECT_EQ(v.cap(QStringLiteral("LBLQTD_VOL")), QString());
        // Compared with the value of the document before, not with a fixed one: what matters is
        // that type 2 was not carried over.
        EXPECT_NE(v.TIPO_EMBALAGEM, 2);
    });
    // No text, letters, a negative number, a number beyond 32 bits, and digits followed by other
    // text. None of them may match a document: the labels stay empty and the grid keeps only its
    // header row.
    for (const char* key : {"", "abc", "-5", "99999999999", "1 OR 1=1"}) {
        openOut(QString::fromLatin1(key), [&](Out& v) {
            EXPECT_EQ(v.cap(QStringLiteral("LBLNR_DF")), QString()) << key;
            EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString()) << key;
            EXPECT_EQ(v.GRIDPEDIDO->Rows(), 1) << key;
        });
    }
    // A bad key opens an empty viewer quietly; across all these openings no message may have come
    // up.
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(NfeViewersTest, TheSearchOpensTheOwnOutgoingViewerOnItsDocument) {
    auto& search = *ui::Forms::byNameAs<FISCAL_FRMDETALHE_DOCFISCAL>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
    search.show();
    QString shownRecord;
    // The hook has to exist before the number is typed, since the Enter at the end of the keys
    // opens the viewer during that call.
    ui->onShow(kOut, [&](ui::Form* f) {
        shownRecord = f->memberText(QStringLiteral("LBLNR_FISCAL"));
        dynamic_cast<Out*>(f)->BtSair->click();
    });
    // The model, the issuer and the kind of number are chosen before the number is typed, because
    // together they tell the search which viewer to open and how to read what was typed.
    search.CMBMODELOFISCAL->pick(QStringLiteral("Nota Fiscal Eletrônica-Nfe"));
    search.CMBIDENTIFICAO_EMISSOR->pick(QStringLiteral("EMISSÃO PROPRIA"));
    search.CMBTIPODOC->pick(QStringLiteral("NR FISCAL"));
    // The "\r" is the Enter key that starts the search; without it the number would only stand in
    // the box.
    ui::sendKeys(search.TXTNUMERO, QStringLiteral("410101\r"));
    EXPECT_EQ(shownRecord, QStringLiteral("410101"));
}

// One row of the received tab plan, filled by position. `other` covers the pages that depend on
// the status, and `finance` is expected false whenever `other` is. The order grid and the
// selected-order frame are each checked together with `finance`.
struct ReceivedCase {
    const char* name;
    const char* change;
    bool other, finance, parcela, orderGrid;
};

// Every viewer with an items grid reads its two counters alike: the number of item lines under
// "TOTAL DE ITEMS", the quantity they add up to under "QTDE ITEMS".
TEST_F(NfeViewersTest, EveryViewerCaptionsItsItemCountersAlike) {
    // The caption standing right over a box, or right before it on its row.
    const auto captionOf = [](QWidget* box) -> QString {
        QString best;
        // Larger than any distance on a form, so the first fitting label is taken, and a label
        // that fits neither way cannot win.
        int distance = 1 << 20;
        const QRect b = box->geometry();
        // Only children of the same parent are compared, because geometry() is relative to the
        // parent and positions from different frames could not be measured against each other.
        for (QObject* o : box->parentWidget()->children()) {
            auto* l = qobject_cast<QLabel*>(o);
            if (!l || l == box || l->text().isEmpty()) continue;
            const QRect r = l->geometry();
            // Two pixels of overlap are allowed. A label with its bottom at 98 over a box with its
            // top at 100 fits at distance 2, provided they share some width; `before` does the
            // same sideways for labels on the box's row.
            const bool over = r.bottom() <= b.top() + 2 && r.left() < b.right() && r.right() > b.left();
            const bool before = r.right() <= b.left() + 2 && r.top() < b.bottom() && r.bottom() > b.top();
            // A label that fits both ways is measured as standing over the box. The nearest one
            // wins, so a caption further up the form is not taken for this box's own.
            const int d = over ? b.top() - r.bottom() : before ? b.left() - r.right() : 1 << 20;
            if ((over || before) && d < distance) {
                distance = d;
                best = l->text();
            }
        }
        return best;
    };
    for (const char* name : {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "FISCAL_SUBFRMNFe_TERCEIRO",
                             "FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "FISCAL_FRMCCe_DETALHE",
                             "FISCAL_SUBFRMCTe_TERCERO_DETALHE", "FISCAL_FRMCTe_PROPRIO_DETALHE"}) {
        // No record is handed over: the captions belong to the form's layout, so having the form
        // loaded is enough.
        ui::Form* v = ui::Forms::byName(QString::fromLatin1(name));
        ASSERT_NE(v, nullptr) << name;
        auto* count = v->findChild<QLabel*>(QStringLiteral("LBLITEM"));
        auto* quantity = v->findChild<QLabel*>(QStringLiteral("LBLQTDEITEM"));
        // Fatal, because captionOf() reads the geometry of both boxes and cannot take a null
        // pointer.
        ASSERT_TRUE(count && quantity) << name;
        EXPECT_EQ(captionOf(count), QStringLiteral("TOTAL DE ITEMS")) << name;
        EXPECT_EQ(captionOf(quantity), QStringLiteral("QTDE ITEMS")) << name;
        // The form was fetched by name and not opened through a helper, so nothing else here
        // closes it; unloading keeps it from staying behind for the next test.
        v->Unload();
    }
}

TEST_F(NfeViewersTest, ReceivedPagesFollowTheStatusTheExpenseAndTheWriteOff) {
    // Status 550 and 553 show the dependent pages, and 554 hides them together with the finance
    // frames. Clearing nLDesp removes only the finance part. A null fOPFI keeps the finance part
    // but swaps the instalment frame for the due-date one. Write-off kind 3 swaps the selected
    // order for the order grid.
    const ReceivedCase cases[] = {
        {"every page", "", true, true, true, false},
        {"status 554", "UPDATE FISCAL_ARQLF SET SPK = 554 WHERE NR_FISCAL = 429101", false, false, false, false},
        {"status 553", "UPDATE FISCAL_ARQLF SET SPK = 553 WHERE NR_FISCAL = 429101", true, true, true, false},
        {"no expense", "UPDATE FIN_DESPESA SET nLDesp = NULL WHERE NR_DESPESA = 429101", true, false, false, false},
        {"paid at once", "UPDATE FIN_DESPESA SET fOPFI = NULL WHERE NR_DESPESA = 429101", true, true, false, false},
        {"order written off", "UPDATE compra_rmerc_bxocf SET IDbxOCF = 3 WHERE RMR = 429101", true, true, true, true},
    };
    for (const ReceivedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes stay in the tables from one case to the next, so each round first sets back
        // the four columns the cases touch. A new case that changes another column must have it
        // reset here as well.
        sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET SPK = 550 WHERE NR_FISCAL = 429101; UPDATE FIN_DESPESA SET nLDesp = 429101, fOPFI = 429001"
                              " WHERE NR_DESPESA = 429101; UPDATE compra_rmerc_bxocf SET IDbxOCF = 0 WHERE RMR = 429101"));
        if (*c.change) sql(V, QString::fromLatin1(c.change));
        writesBefore = writes();
        openThird(QStringLiteral("429101"), [&](Third& v) {
            EXPECT_EQ(v.state(), QStringLiteral("SEL"));
            for (int t : {0, 1, 2}) EXPECT_TRUE(v.TABGERAL->TabVisible(t)) << t;
            // These pages stand or fall together with the status, as do the TABDADOS and
            // TABPRENOTA pages checked below.
            for (int t : {3, 4, 5, 7, 8}) EXPECT_EQ(v.TABGERAL->TabVisible(t), c.other) << t;
            EXPECT_FALSE(v.TABGERAL->TabVisible(6)) << "Compra never shows";
            EXPECT_EQ(v.TABDADOS->TabVisible(2), c.other);
            for (int t : {3, 4, 5}) EXPECT_EQ(v.TABPRENOTA->TabVisible(t), c.other) << t;
            EXPECT_EQ(on(v, "TABFIN"), c.finance);
            // The instalment and due-date frames are opposites within the finance part, and so are
            // the two order frames. With `finance` false all four must be hidden, whatever the
            // other columns say.
            EXPECT_EQ(on(v, "FRAOPFI_PARCELA"), c.finance && c.parcela);
            EXPECT_EQ(on(v, "FRAOPFI_VENCTO"), c.finance && !c.parcela);
            EXPECT_EQ(on(v, "FRAFIN_OCF"), c.finance && c.orderGrid);
            EXPECT_EQ(on(v, "FRAFIN_OCF_SEL"), c.finance && !c.orderGrid);
            // The fixture gives this document no transport row, so no case can bring up the
            // carrier frame.
            EXPECT_FALSE(on(v, "FRATRANSPORTADORA"));
            EXPECT_EQ(v.GRIDRELDADOS->Rows() > 0 && v.GRIDRELDADOS->Cols() > 2, c.other) << "the RMR grid is laid out only on its page";
            for (const char* b : {"BtSair", "BTDANFE", "BTPDF", "BTRPROD", "BTFFD", "BTFEF"}) EXPECT_TRUE(on(v, b)) << b;
        });
    }
}

TEST_F(NfeViewersTest, ReceivedLabelsPartiesAndItems) {
    const QString user = one(V, QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = 1")).toString();
    openThird(QStringLiteral("429101"), [&](Third& v) {
        // A number of seven digits stays whole. The value 2500.75 comes from the expense and
        // 2600.5 from its book entry, so LBLvTotValor and LBLvTotFat differ on purpose. The XML
        // entry has a user but no date, so its label is the name alone, while the RMR label adds
        // the 03/12/2026 and 11:12:13 of the document row.
        const QList<std::pair<const char*, QString>> expected = {
            {"LBLNR_DF", "7777777"},
            {"LBLCHAVE", "35261203001000000155550010077777771000777777"},
            {"LBLRMR", "429101"},
            {"LBLIDtRMR", "8"},
            {"LBLNR_DESPESA", "429101"},
            {"LBLnLDesp", "429101"},
            {"LBLvTotValor", "2.500,75"},
            {"LBLvLiq", "2.500,75"},
            {"LBLvTotFat", "2.600,50"},
            {"LBLvDesc", "0.00"},
            {"LBLvOrig", "0,00"},
            {"LBLvPag", ""},
            {"LBLTIPO_OPFI", "PARCELADO"},
            {"LBLNROCF", "429101"},
            {"LBLORDEMCOMPRA", "OCF-GAMA-1"},
            {"LBLVNRXML", "55"},
            {"LBLFC_DT_HR_XML", user},
            {"LBLFC_DT_HR_EM_RMR", user + " - 03/12/2026 - 11:12:13"},
            {"LBLIDF_EM", "1"},
            {"LBLIDENTIFICA_EMITENTE", "1- Terceiros"},
            {"LBLAMBIENTE", " 1-PRODUÇÃO"},
            {"LBLPROCESSOEMISSNFE", "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"},
            {"LBLCRS", "3001"},
            {"LBLTIPO_RS_EMIT", "FORNECEDOR"},
            {"LBLEMITENTE", "GAMA PECAS E COMPONENTES LTDA"},
            {"LBLTIPO_RS_Dest", "EMPRESA"},
            {"LBLDESTINATARIO", login::context().companyName},
        };
        for (const auto& [label, text] : expected) EXPECT_EQ(v.cap(QString::fromLatin1(label)), text) << label;
        EXPECT_EQ(v.SPK_NOTA, 550);
        EXPECT_EQ(v.IDbxOCF_NOTA, 0);
        // The outgoing and incoming fixtures give this label a text; here it has to stay empty.
        EXPECT_EQ(v.LBLPKE->Caption(), QString());
        // Its RMR holds no item: the receipt grid says so, as it does.
        EXPECT_EQ(ui->texts(), QStringList{"NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"});
    });
    // The search's received document: its items, a row click and the item annex.
    openThird(QStringLiteral("410304"), [&](Third& v) {
        // The row count is asserted first, since the clicks on row 1 below need an item. The
        // header click before them shows that row 0 selects nothing.
        ASSERT_GT(v.GRIDPEDIDO->Rows(), 1);
        v.GRIDPEDIDO->clickCell(0, 1);
        EXPECT_FALSE(on(v, "FRAPRODUTOSEL"));
        v.GRIDPEDIDO->clickCell(1, 1);
        ASSERT_TRUE(on(v, "FRAPRODUTOSEL"));
        const QString item = v.cap(QStringLiteral("LBLIDpRNF"));
        EXPECT_FALSE(item.isEmpty());
        QString annexItem;
        // The annex must be given the key of the clicked item; it is read while the annex is up,
        // and the annex is then unloaded.
        ui->onShow(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS"), [&](ui::Form* a) {
            annexItem = a->memberText(QStringLiteral("LBLIDpRNF"));
            a->Unload();
        });
        v.control<ui::CommandButton>(QStringLiteral("BTDETALHAR"))->click();
        EXPECT_EQ(annexItem, item);
        QString partyCode;
        ui->onShow(QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO"), [&](ui::Form* p) {
            partyCode = p->memberText(QStringLiteral("LBLCRS"));
            p->Unload();
        });
        v.control<ui::CommandButton>(QStringLiteral("BTEMITENTE"))->click();
        // On a received document LBLCRS is the supplier, so it is the issuer's button that hands
        // it over; on the outgoing viewer the same label belongs to the recipient.
        EXPECT_EQ(partyCode, v.cap(QStringLiteral("LBLCRS")));
    });
    // A supplier code without its row says so; a kind no register names says nothing. Either way
    // the company still stands as the recipient.
    const auto companyReceives = [](Third& v) {
        // Shared by both cases below: the issuer's name is missing while the recipient, which does
        // not come from the supplier's row, is still filled in.
        EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString());
        EXPECT_EQ(v.cap(QStringLiteral("LBLTIPO_RS_Dest")), QStringLiteral("EMPRESA"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), login::context().companyName);
    };
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET CRS = 999999 WHERE NR_FISCAL = 429101"));
    writesBefore = writes();
    // The answer is given before the opening, because the message comes up while the viewer loads
    // and the test has no chance to answer it then.
    ui->answer(ui::vbOK);
    openThird(QStringLiteral("429101"), companyReceives);
    EXPECT_EQ(ui->texts().count(QStringLiteral("NÃO FOI SELECIONADO OS DADOS DA TABELA DE RAZAO SOCIAL !")), 1);
    // Forgets the message of the first case; without this the count of 0 expected at the end would
    // find the earlier one.
    ui->clear();
    // The code 999999 stays in place and only the kind changes, so the silence that follows comes
    // from the unregistered kind and not from a supplier that is found again.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET IDtRS = 7 WHERE NR_FISCAL = 429101"));
    writesBefore = writes();
    openThird(QStringLiteral("429101"), companyReceives);
    EXPECT_EQ(ui->texts().count(QStringLiteral("NÃO FOI SELECIONADO OS DADOS DA TABELA DE RAZAO SOCIAL !")), 0);
}

TEST_F(NfeViewersTest, ReceivedBadKeysAndAnotherModelOpenEmpty) {
    // The first two pairs give an existing record with the wrong model or none, so they fail by
    // the model alone. The next two fail by the record, and "5 5" is not a whole number even
    // though its digits make 55.
    for (const auto& [nr, model] : std::initializer_list<std::pair<const char*, const char*>>{
             {"429101", "99"}, {"429101", ""}, {"", "55"}, {"x", "55"}, {"429101", "5 5"}}) {
        openThird(QString::fromLatin1(nr), [&](Third& v) {
            EXPECT_EQ(v.cap(QStringLiteral("LBLNR_DF")), QString()) << nr << model;
            EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString()) << nr << model;
        }, QString::fromLatin1(model));
    }
}

// An own incoming document 55501 under the received fixture's RMR 429101, with its purchase,
// expense and goods receipt, a transport with a collection row of kind 5.
const char* kIncoming = R"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, CFOP, SPK, tpEmis, tpAmb, CUS, SIT_REG)
  VALUES (429201, 55501, 0, 0, 55, 4, 3002, 3001, '1.102', 572, 1, 1, 1, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, CUS, SIT_REG) VALUES (429201, 55501, '2026-12-04', 1, 'E');
INSERT INTO FISCAL_ARQLF_ARQENTRADA (NR_FISCAL, RMR, SIT_REG) VALUES (429201, 429101, 'E');
INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, SIT_REG) VALUES (429201, 429201, NULL, 'E');
INSERT INTO fiscal_arqlf_transp_ctrlr (IDTransp, IDtCTRLR, TTCM, SIT_REG) VALUES (429201, 5, 1, 'E');
)";

// One row of the own incoming tab plan, filled by position. `parcela` is compared as it stands,
// without joining it to `finance`, so a row with no finance must also say false there.
struct IncomingCase {
    const char* name;
    const char* change;
    bool finance, parcela, orderGrid, control, carrier, collection;
};

TEST_F(NfeViewersTest, OwnIncomingPagesFollowTheRecord) {
    // Inserted by the tests that need it and not in prepare(). It hangs on RMR 429101, so the
    // purchase, expense and write-off it shows are the rows of kReceived.
    sql(V, QString::fromLatin1(kIncoming));
    // The control page again turns on between 571 and 572. Freight differs from the outgoing
    // viewer: a null mode hides the carrier here, while there it reads as 0 and shows it. With
    // mode 9 the collection frame goes too, although its kind 5 row is still in place, so only the
    // mode 0 case shows both.
    const IncomingCase cases[] = {
        {"expense in instalments, status 572, no freight mode", "", true, true, false, true, false, false},
        {"status 571", "UPDATE FISCAL_ARQLF SET SPK = 571 WHERE NR_FISCAL = 429201", true, true, false, false, false, false},
        {"order written off", "UPDATE compra_rmerc_bxocf SET IDbxOCF = 3 WHERE RMR = 429101", true, true, true, true, false, false},
        {"freight mode 0, collection kind 5", "UPDATE FISCAL_ARQLF_TRANSP SET ModFrete = 0 WHERE IDTransp = 429201", true, true, false, true, true, true},
        {"freight mode 9", "UPDATE FISCAL_ARQLF_TRANSP SET ModFrete = 9 WHERE IDTransp = 429201", true, true, false, true, false, false},
        {"no expense entry", "UPDATE FIN_DESPESA SET nLDesp = NULL WHERE NR_DESPESA = 429101", false, false, false, true, false, false},
    };
    for (const IncomingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets back the status, the freight mode, the expense entry and the write-off kind, which
        // are the columns the cases change, so that no case inherits the one before it.
        sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET SPK = 572 WHERE NR_FISCAL = 429201; UPDATE FISCAL_ARQLF_TRANSP SET ModFrete = NULL"
                              " WHERE IDTransp = 429201; UPDATE FIN_DESPESA SET nLDesp = 429101 WHERE NR_DESPESA = 429101;"
                              " UPDATE compra_rmerc_bxocf SET IDbxOCF = 0 WHERE RMR = 429101"));
        if (*c.change) sql(V, QString::fromLatin1(c.change));
        writesBefore = writes();
        openIn(QStringLiteral("55501"), QStringLiteral("429201"), [&](In& v) {
            EXPECT_EQ(v.state(), QStringLiteral("SEL"));
            for (int t : {0, 1, 2, 3, 4, 6, 7, 8}) EXPECT_TRUE(v.TABGERAL->TabVisible(t)) << t;
            EXPECT_EQ(v.TABGERAL->TabVisible(5), c.finance);
            EXPECT_EQ(v.TABGERAL->TabVisible(9), c.control);
            // These two pages of TABDADOS stay hidden in all the cases, whatever the record holds.
            EXPECT_FALSE(v.TABDADOS->TabVisible(1));
            EXPECT_FALSE(v.TABDADOS->TabVisible(3));
            EXPECT_EQ(on(v, "FRAOPFI_PARCELA"), c.parcela);
            EXPECT_EQ(on(v, "FRAFIN_OCF"), c.orderGrid);
            EXPECT_EQ(on(v, "FRAFIN_OCF_SEL"), c.finance && !c.orderGrid);
            EXPECT_EQ(on(v, "FRATRANSPORTADORA"), c.carrier);
            EXPECT_EQ(on(v, "FRACOLETA"), c.collection);
            // The volume grid and the transport button go with the carrier frame, so without a
            // freight mode neither can be reached.
            EXPECT_EQ(on(v, "GRIDESPECIEVOL"), c.carrier);
            EXPECT_EQ(on(v, "BTTRANSPORTE"), c.carrier);
            for (const char* b : {"BtSair", "BTFFD", "BTDANFE", "BTPDF", "BTRPROD", "BTFEF"}) EXPECT_TRUE(on(v, b)) << b;
        });
    }
}

TEST_F(NfeViewersTest, OwnIncomingLabelsItemsAndKeys) {
    sql(V, QString::fromLatin1(kIncoming));
    // Two active instalments that add up to the expense, 1250.38 + 1250.37 = 2500.75, and a third
    // with SIT_REG 'X' that must not be listed. Only the second has change, 0.37.
    sql(V, QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, vDUPLICATA, vPAG, vTroco, SIT_REG) VALUES"
                          " (429111, 429101, 1, 1250.38, 1250.38, NULL, 'E'), (429112, 429101, 2, 1250.37, 1250.37, 0.37, 'E'),"
                          " (429113, 429101, 3, 99.00, 99.00, NULL, 'X')"));
    writesBefore = writes();
    openIn(QStringLiteral("55501"), QStringLiteral("429201"), [&](In& v) {
        // The document has its own party 3002, not the 3001 of the received row that shares its
        // RMR, while the expense figures do come from that RMR. 55501 is padded to "055501". The
        // freight mode is null and reads as an empty text, whereas LBLnCPRA and LBLNR_PCFOR read
        // "0".
        const QList<std::pair<const char*, QString>> expected = {
            {"LBLNR_DF", "055501"},
            {"LBLNR_FISCAL", "429201"},
            {"LBLRMR", "429101"},
            {"LBLIDENTIFICAO_EMISSOR", "0- Emissão própria"},
            {"LBLCRS", "3002"},
            {"LBLTIPO_RS_EMIT", "FORNECEDOR"},
            {"LBLEMITENTE", "GAMA - FILIAL JUNDIAI"},
            {"LBLTIPO_RS_Dest", "EMPRESA"},
            {"LBLDESTINATARIO", login::context().companyName},
            {"LBLnLDesp", "429101"},
            {"LBLvTotValor", "2.500,75"},
            {"LBLTIPO_OPFI", "PARCELADO"},
            {"LBLnCPRA", "0"},
            {"LBLNR_PCFOR", "0"},
            {"LBLIDtCTRLR", "5"},
            {"LBLMODFRETE", ""},
            {"LBLSPK", "572"},
        };
        for (const auto& [label, text] : expected) EXPECT_EQ(v.cap(QString::fromLatin1(label)), text) << label;
        // The payment detail lists how each active instalment of the expense was paid.
        ASSERT_EQ(v.GRIDINFOPag->Rows(), 3);
        // Three rows are the header and the two active instalments; the third, 99.00, would have
        // made a fourth. Column 1 holds the amount paid and column 3 the change.
        EXPECT_EQ(v.GRIDINFOPag->TextMatrix(1, 1), QStringLiteral("1.250,38"));
        EXPECT_EQ(v.GRIDINFOPag->TextMatrix(2, 1), QStringLiteral("1.250,37"));
        EXPECT_EQ(v.GRIDINFOPag->TextMatrix(2, 3), QStringLiteral("0,37"));
        EXPECT_EQ(v.CFOP_DOCUMENTO, QStringLiteral("1.102"));
        EXPECT_EQ(v.IDTRANSP_DOCUMENTO, 429201);
        EXPECT_EQ(v.LBLPKE->Caption(), QStringLiteral("879"));
    });
    // Without the record's own number the NF-e number finds it.
    openIn(QStringLiteral("55501"), QString(), [&](In& v) { EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("429201")); });
    // The search's own incoming document: its items, a row click and the item annex.
    openIn(QStringLiteral("41201"), QStringLiteral("410201"), [&](In& v) {
        // At least one item is needed before row 1 can be clicked; the header alone counts as one
        // row.
        ASSERT_GT(v.GRIDPEDIDO->Rows(), 1);
        v.GRIDPEDIDO->clickCell(1, 1);
        ASSERT_TRUE(on(v, "FRAPRODUTOSEL"));
        const QString item = v.cap(QStringLiteral("LBLIDpRNF"));
        QString annexItem;
        ui->onShow(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS"), [&](ui::Form* a) {
            annexItem = a->memberText(QStringLiteral("LBLIDpRNF"));
            a->Unload();
        });
        v.control<ui::CommandButton>(QStringLiteral("BTDETALHAR"))->click();
        EXPECT_EQ(annexItem, item);
    });
    // The bad text goes in as the NF-e number with the record left empty, the way of searching
    // that found 429201 just above, so an unreadable number must not fall back on some other
    // document.
    for (const char* key : {"", "abc", "-1"}) {
        openIn(QString::fromLatin1(key), QString(), [&](In& v) { EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString()) << key; });
    }
}

// Each viewer hands the party detail the contexts it names its issuer and recipient by, and the
// transport annex its title; the received viewer's transport button rests.
TEST_F(NfeViewersTest, EachViewerOpensThePartiesAndTheTransportUnderItsOwnContexts) {
    // The texts expected of one viewer. Each viewer must announce itself differently, since the
    // screens it opens are shared by all three.
    struct Case {
        const char* issuer;
        const char* recipient;
        const char* transport;   // the annex's caller context; null: the button rests
    };
    // Takes the viewers by their common type NfeViewer, so the same clicks run on all three and
    // only the texts differ.
    const auto check = [&](NfeViewer& v, const Case& c) {
        QString context;
        bool opened = false;
        // Clears what the previous click left before it sets the hook. Without this, a button that
        // opened nothing would be checked against the context of the screen before.
        const auto watch = [&](const char* form) {
            context.clear();
            opened = false;
            ui->onShow(QString::fromLatin1(form), [&](ui::Form* f) {
                opened = true;
                // The context is a global, so it is copied while the opened form is up, before
                // later steps can change it.
                context = g::CONTEXTO_CHAMADOR;
                f->Unload();
            });
        };
        watch("FISCAL_SUBFRMDETALHE_RAZAO");
        v.control<ui::CommandButton>(QStringLiteral("BTEMITENTE"))->click();
        EXPECT_EQ(context, QString::fromLatin1(c.issuer));
        watch("FISCAL_SUBFRMDETALHE_RAZAO");
        v.control<ui::CommandButton>(QStringLiteral("BTDESTINATARIO"))->click();
        EXPECT_EQ(context, QString::fromLatin1(c.recipient));
        watch("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE");
        auto* transport = v.control<ui::CommandButton>(QStringLiteral("BTTRANSPORTE"));
        transport->click();
        // Checks both ways: the annex must open where a context is expected and must stay closed
        // where there is none. A resting button has to say so in its tooltip.
        EXPECT_EQ(opened, c.transport != nullptr) << c.issuer;
        if (c.transport) EXPECT_EQ(context, QString::fromLatin1(c.transport));
        else EXPECT_EQ(transport->toolTip(), QStringLiteral("SEM AÇÃO NESTA TELA"));
    };
    openOut(QStringLiteral("410101"), [&](Out& v) {
        check(v, {"EMITENTE-NFe PROPRIO-SAIDA", "DESTINATARIO-NFe PROPRIO-SAIDA", "DETALHE NFe PROPRIO-SAIDA"});
    });
    openIn(QStringLiteral("41201"), QStringLiteral("410201"), [&](In& v) {
        check(v, {"EMITENTE-NFe PROPRIO-ENTRADA", "DESTINATARIO-NFe PROPRIO-ENTRADA", "DETALHE NFe PROPRIO-ENTRADA"});
    });
    // The null pointer marks the received viewer's transport button as one that opens nothing.
    openThird(QStringLiteral("410304"), [&](Third& v) { check(v, {"EMITENTE-NFe TERCEIRO-EMITENTE", "DESTINATARIO-NFe TERCEIRO-DESTINATARIO", nullptr}); });
}

} // namespace
