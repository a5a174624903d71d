// The NF-e detail screens on the demo book, opened through stand-in viewers bearing the viewers'
// titles and through the expedition screen: the caller switch of each (and its near misses), the
// item annex's tabs, frames and pairs per situation code with its masks, the transport record,
// the party detail per kind with its lights and address tabs. Nothing is written.
#include "common/Globals.h"
#include "fiscal/CallerSwitch.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE.h"
#include "fiscal/FISCAL_SUBFRMDETALHE_RAZAO.h"
#include "panels/StageStrip.h"
#include "panels/viewer/HandOver.h"
#include "platform/Controls.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <functional>
#include <iostream>

using namespace testing_support;

namespace {

// Passed as the first argument of each direct sql() call below, which prepare or change rows
// before a screen is opened.
const QString V = QStringLiteral("VANTORIS");
// One string serves three uses that must agree: the key under which onShow waits for the screen,
// the name given to the registry to open it, and the name asked of Forms::loaded after closing.
const QString kItem = QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS"), kTransport = QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE"),
              kParty = QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO");
using Item = FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS;
using Transport = FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE;
using Party = FISCAL_SUBFRMDETALHE_RAZAO;

// A viewer's stand-in: holds the labels a viewer holds and opens a detail screen as its buttons do.
class StandIn : public ui::Form {
public:
    // The six names are the ones the tests fill through set(), so a test that needs a further
    // label must add it here first. Each label is parented to the form, which therefore deletes
    // it.
    StandIn() {
        for (const char* n : {"LBLIDpRNF", "LBLNR_FISCAL", "LBLNR_DF", "LBLPKE", "LBLCRS", "LBLIDtRS"})
            new ui::Label(QString::fromLatin1(n), this);
    }
    // The map's keys are member names, so a test writes the captions as name and value pairs and
    // leaves out the labels its caller does not fill.
    void set(const QMap<QString, QString>& labels) {
        for (auto it = labels.begin(); it != labels.end(); ++it) setMemberText(it.key(), it.value());
    }
    // The detail button: the caller context and the document's detail read from the labels, as
    // one value.
    void open(const QString& screen, const QString& context) {
        // The key is worked out from the captions at this moment, so set() has to run before
        // open(); a caption changed afterwards would not reach the detail screen. The context
        // travels beside the key and is passed on exactly as given, which lets the near-miss tests
        // hand over a trailing blank or another case.
        viewer::HandOver h;
        h.caller = context;
        h.key = viewer::RecordKey(callerswitch::detailOf(*this));
        viewer::registry::open(screen, h);
    }
};

// Inherits a pointer named ui, while the form types live in a namespace of the same name. Both can
// stand side by side because a name before :: is looked up among namespaces and types only, so
// ui->onShow and ui::Form do not collide.
class NfeDetailTest : public ScreenTest {
protected:
    // The party tests count on this code: where the party is the own company they expect LBLCRS to
    // read "1", the value signed in here and not one of the viewer's labels.
    void prepare() override { login::edit().companyCode = QStringLiteral("1"); }
    // Opens a detail screen from a stand-in viewer and runs `check` on it while it is shown; "Sair" then closes it.
    template <class F>
    void openFrom(const QString& screen, const QString& context, const QMap<QString, QString>& labels, const std::function<void(F&)>& check) {
        StandIn viewer;
        viewer.set(labels);
        bool shown = false;
        // The hook has to be set before the screen opens. It captures locals by reference, which
        // holds only because opening, checking and closing all end before this function returns.
        // An ASSERT that fails inside check leaves just check, so "Sair" is still clicked; the
        // cast's own ASSERT leaves the hook before the click.
        ui->onShow(screen, [&](ui::Form* f) {
            shown = true;
            auto* s = dynamic_cast<F*>(f);
            ASSERT_NE(s, nullptr);
            check(*s);
            s->BtSair->click();
        });
        viewer.open(screen, context);
        // Without this the test would pass when the screen never appeared, since all expectations
        // of check sit inside the hook.
        EXPECT_TRUE(shown) << context.toStdString();
        // Tests open the same screen many times in a loop, and a form still loaded would carry
        // captions and tab states of one turn into the next.
        EXPECT_FALSE(ui::Forms::loaded(screen)) << "closing unloads it";
    }
    // isVisibleTo asks whether the widget would be seen if the form were, so it takes into account
    // hidden parents in between, a tab page in the back among them. A name that is no widget of
    // the form counts as not visible.
    static bool visible(ui::Form& f, const QString& name) {
        auto* w = qobject_cast<QWidget*>(f.member(name));
        return w && w->isVisibleTo(&f);
    }
    // Reads the background from the palette and turns it into the number form in which the
    // stagestrip constants are kept, so the two compare directly. The name must belong to a
    // widget: the cast's result is used at once.
    static qint64 colour(ui::Form& f, const QString& name) {
        return ui::toBgr(qobject_cast<QWidget*>(f.member(name))->palette().color(QPalette::Window));
    }
};

// ---- Item annex ----

TEST_F(NfeDetailTest, TheItemAnnexTakesItsItemFromEachViewerAndNothingFromANearMiss) {
    // The count is taken before the first opening and compared after the last, so a write by any
    // opening in between, near misses included, fails the test.
    const qint64 before = writes();
    const QMap<QString, QString> labels = {{"LBLIDpRNF", "411001"}, {"LBLNR_FISCAL", "410101"}, {"LBLNR_DF", "41101"}};
    // All three contexts get the same labels and must end in the same screen; only LBLENTRFORM
    // tells them apart.
    for (const char* ctx : {"DETALHE NFe PROPRIO-SAIDA", "DETALHE NFe PROPRIO-ENTRADA", "DETALHE NFe TERCEIRO"}) {
        openFrom<Item>(kItem, QString::fromLatin1(ctx), labels, [&](Item& a) {
            EXPECT_EQ(a.cap("LBLENTRFORM"), QString::fromLatin1(ctx));
            EXPECT_EQ(a.cap("LBLFORMULARIO"), QStringLiteral("DETALHE-NFe-PRODUTOS"));
            EXPECT_EQ(a.cap("LBLPRC"), QStringLiteral("70401"));
            // The viewer hands over 41101, five digits, and the annex shows nine, so four zeros go
            // in front.
            EXPECT_EQ(a.cap("LBLNR_DF"), QStringLiteral("000041101"));
            EXPECT_TRUE(visible(a, "LBLMNOTAFISCAL"));
            EXPECT_EQ(a.cap("LBLxProd"), QStringLiteral("NOTEBOOK NB-100"));   // the register's name, not the item's
            EXPECT_TRUE(a.TABTRIBUTOS->TabVisible(0));
            EXPECT_EQ(a.TABPRODUTO->Tab(), 0);
        });
    }
    // A context differing by case or a trailing blank copies nothing and loads nothing.
    for (const char* ctx : {"DETALHE NFE PROPRIO-SAIDA", "DETALHE NFe PROPRIO-SAIDA ", "NFe-EMISSÃO"}) {
        // The labels are the valid ones of the loop above, so an empty screen can only come from
        // the context. The third context is a different one altogether and has letters outside
        // ASCII, hence fromUtf8 here where the first loop does with fromLatin1.
        openFrom<Item>(kItem, QString::fromUtf8(ctx), labels, [&](Item& a) {
            EXPECT_TRUE(a.cap("LBLIDpRNF").isEmpty()) << ctx;
            EXPECT_TRUE(a.cap("LBLxProd").isEmpty()) << ctx;
            EXPECT_FALSE(visible(a, "LBLMNOTAFISCAL")) << ctx;
            for (int t = 0; t < 8; ++t) EXPECT_FALSE(a.TABTRIBUTOS->TabVisible(t)) << ctx << " tab " << t;
        });
    }
    EXPECT_EQ(g::CONTEXTO_ANTERIOR, QString()) << "the annex leaves the previous context alone";
    EXPECT_EQ(writes(), before);
}

// One row of the decision table: what the item stores for the four taxes, and which frames and
// labels must then be seen or not. Each case becomes one inserted item and one opening of the
// annex.
struct TaxCase {
    // An empty code and "-" are different things: "" points to a list row whose code is empty and
    // leaves the group on, "-" stores NULL with the group's flag at 'N'. For icms only codes are
    // used, since the insert always sets OP_ICMS to 'S'.
    QString icms, ipi, pis, cofins;   // situation codes ("" an empty code; "-" the tax's group off)
    // Written into the list row of code 10 whatever icms says, so it has a meaning only in cases
    // of that code.
    QString name;                     // the ICMS code's name, where a rule reads it
    QString relief;                   // a relief code (its text "9-OUTROS")
    bool fcp;
    // A name is tested for visibility only while the tab whose code frame holds it is in front;
    // for the other tabs just its existence is checked.
    QStringList shown, hidden;        // frames and labels
};

TEST_F(NfeDetailTest, TheTaxTabsFramesAndPairsFollowEachSituationCode) {
    // Codes by the ids of the demo's lists.
    const QHash<QString, int> icmsId = {{"00", 411000}, {"10", 411011}, {"20", 411020}, {"30", 411030}, {"40", 411040}, {"41", 411041},
                                        {"51", 411051}, {"60", 411060}, {"70", 411070}, {"90", 411090}, {"101", 411101}, {"", 411102}};
    // A code used in a case must be listed in its table: QHash::value answers 0 for a key it does
    // not have, and the item would be stored with that id.
    const QHash<QString, int> ipiId = {{"00", 411100}, {"50", 411150}, {"99", 411199}};
    const QHash<QString, int> pisId = {{"01", 411201}, {"02", 411202}, {"03", 411203}, {"04", 411204}, {"49", 411249}, {"99", 411299}};
    const QHash<QString, int> cofinsId = {{"01", 411301}, {"02", 411302}, {"03", 411303}, {"09", 411309}, {"49", 411349}, {"99", 411399}};
    // The long name is one side of a rule on code 10: with it LBLPMVAST is shown, with "OUTRO
    // NOME" the same code hides it, while LBLpRedBC_ICMS and FRAICMSST are shown both times.
    const QString r3 = QStringLiteral("10-TRIBUTADA COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTARIA (COM PARTILHA DO ICMS ENTRE UFS)");
    // Neighbouring cases differ where a rule turns. ICMS 30 without relief hides FRAICMS; relief 9
    // brings it back with LBLMOTIVO_DesonICMS but still without rate and value. Code 41 stays
    // hidden even with relief, and code 60 shows no FCP frame although fcp is true. PIS and COFINS
    // do not share one rule: 03 shows FRAPIS but hides FRACOFINS, and 99 does the reverse.
    const QList<TaxCase> cases = {
        {"00", "00", "01", "01", {}, {}, true,
         {"FRAICMS", "LBLMICMS_0", "LBLMODALIDADE_BC", "LBLpIcms", "LBLvBC_ICMS", "LBLvICMS", "FRAICMS_FCP", "LBLvFCP", "FRAIPI", "FRAPIS",
          "LBLvBC_PIS", "LBLpPis", "LBLvPIS", "FRACOFINS", "LBLvBC_COFINS", "LBLpCofins", "LBLvCOFINS"},
         {"LBLpRedBC_ICMS", "FRAICMSST", "LBLmodBC", "LBLvIPI", "FRAIPI_PERCENTUAL", "FRAIPI_VALOR", "LBLCALC_PIS", "LBLCALC_Cofins", "FRAPISST",
          "FRACOFINSST"}},
        // The substitution frames of both taxes stay out of sight with their captions.
        {"00", "50", "03", "03", {}, {}, false,
         {"FRAICMS", "FRAPIS", "LBLCALC_PIS", "LBLvBC_PIS", "LBLpPis", "LBLvPIS", "FRACST_IPI", "FRACST_COFINS"},
         {"FRAICMS_FCP", "FRAIPI", "FRACOFINS", "LBLvCOFINS", "LBLCALC_Cofins", "FRAPISST", "FRACOFINSST"}},
        {"10", "-", "99", "99", r3, {}, false,
         {"FRAICMS", "LBLpRedBC_ICMS", "LBLPMVAST", "FRAICMSST", "LBLmodBC_IST", "LBLpIST", "LBLpRedBC_IST", "LBLPMVASTST", "LBLUF_ST",
          "FRACOFINS", "LBLCALC_Cofins"},
         {"FRAPIS", "LBLvBC_COFINS", "LBLMOTIVO_DesonICMS", "FRACOFINSST"}},
        {"10", "-", "49", "49", QStringLiteral("OUTRO NOME"), {}, false, {"FRAICMS", "LBLpRedBC_ICMS", "FRAICMSST", "LBLUF_ST", "LBLCALC_Cofins"},
         {"LBLPMVAST", "FRAPIS"}},
        {"20", "-", "02", "02", {}, QStringLiteral("9"), false, {"FRAICMS", "LBLpRedBC_ICMS", "LBLMOTIVO_DesonICMS", "LBLMICMS_9", "FRAPIS", "FRACOFINS"},
         {"FRAICMSST", "LBLUF_ST", "LBLpDiferimento"}},
        {"30", "-", "04", "09", {}, {}, false, {"FRAICMSST", "LBLpIST"}, {"FRAICMS", "LBLpIcms", "FRAPIS", "FRACOFINS", "LBLCALC_Cofins"}},
        {"30", "-", "-", "-", {}, QStringLiteral("9"), false, {"FRAICMS", "LBLMOTIVO_DesonICMS", "FRAICMSST"}, {"LBLpIcms", "LBLvICMS"}},
        {"40", "-", "-", "-", {}, {}, false, {}, {"FRAICMS", "FRAICMSST"}},
        {"41", "-", "-", "-", {}, QStringLiteral("9"), false, {}, {"FRAICMS", "LBLMOTDESICMS", "LBLMICMS_9"}},
        {"51", "-", "-", "-", {}, {}, false, {"FRAICMS", "LBLpDiferimento", "LBLMICMS_3", "LBLpRedBC_ICMS"}, {"FRAICMSST"}},
        {"70", "-", "-", "-", {}, {}, false, {"FRAICMS", "LBLpRedBC_ICMS", "FRAICMSST"}, {"LBLUF_ST"}},
        {"90", "-", "-", "-", {}, {}, false, {"FRAICMS", "FRAICMSST", "LBLpRedBC_ICMS", "LBLpRedBC_IST", "LBLUF_ST"}, {"LBLPMVAST"}},
        {"60", "99", "-", "-", {}, {}, true, {"FRACST_ICMS", "FRACST_IPI"}, {"FRAICMS", "FRAICMS_FCP", "FRAICMSST", "FRAIPI"}},
        {"101", "-", "-", "-", {}, {}, false, {"FRACST_ICMS"},
         {"FRAICMS", "FRAICMSST", "LBLpCredSN", "LBLvCredIcmsSN", "LBLvBC_IST", "LBLpST", "LBLpBCOp", "LBLvIcmsOp"}},
        {"", "-", "-", "-", {}, {}, false, {"FRACST_ICMS", "LBLCST_ICMS"}, {"FRAICMS", "LBLpRedBC_ICMS"}},
    };
    int n = 0;
    for (const TaxCase& c : cases) {
        // The fifteen cases take the ids 411900 to 411914. ITEM is the id less 411700, so the
        // items run from 200 to 214 and stay distinct within the one document, 411401.
        const int id = 411900 + n++;
        // Gives SQL text, not a number, so that NULL and an id can fill the same place in the
        // statement.
        auto code = [](const QHash<QString, int>& ids, const QString& k) { return k == QLatin1String("-") ? QStringLiteral("NULL") : QString::number(ids.value(k)); };
        auto on = [](const QString& k) { return k == QLatin1String("-") ? QStringLiteral("'N'") : QStringLiteral("'S'"); };
        // The new name stays in the list for the cases that follow. That does no harm here, as the
        // only two cases with code 10 each set their own name before opening.
        if (!c.name.isEmpty())
            sql(V, QStringLiteral("UPDATE fiscalztr_cst_icms SET NOME_CSTICMS = '%1' WHERE IDcstICMS = 411011").arg(c.name));
        // Single arg() calls fill %1 to %5, always the lowest place still open; the last call
        // fills %6 to %11 in one step. Its arguments must keep the order of the columns, flag
        // before code for each tax: for PIS "-" this gives 'N', NULL.
        sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, ITEM, CODPROD, OP_ICMS, IDcstICMS, FCP, motDesonICMS, OP_IPI, IDcstIPI,"
                              " OP_PIS, IDcstPIS, OP_COFINS, IDcstCOFINS, SIT_REG) VALUES (%1, 411401, %2, 6001, 'S', %3, %4, %5, %6, %7, %8, %9, %10, %11, 'E')")
                   .arg(id).arg(id - 411700).arg(icmsId.value(c.icms)).arg(c.fcp ? QStringLiteral("'S'") : QStringLiteral("NULL"))
                   .arg(c.relief.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(c.relief))
                   .arg(on(c.ipi), code(ipiId, c.ipi), on(c.pis), code(pisId, c.pis), on(c.cofins), code(cofinsId, c.cofins)));
        const QString what = QStringLiteral("ICMS %1 IPI %2 PIS %3 COFINS %4").arg(c.icms, c.ipi, c.pis, c.cofins);
        openFrom<Item>(kItem, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), {{"LBLIDpRNF", QString::number(id)}}, [&](Item& a) {
            EXPECT_TRUE(a.TABTRIBUTOS->TabVisible(0)) << what.toStdString();
            // The tab follows the group's flag and not the code: IPI 50 hides FRAIPI, yet its tab
            // is there.
            EXPECT_EQ(a.TABTRIBUTOS->TabVisible(1), c.ipi != QLatin1String("-")) << what.toStdString();
            EXPECT_EQ(a.TABTRIBUTOS->TabVisible(2), c.pis != QLatin1String("-")) << what.toStdString();
            EXPECT_EQ(a.TABTRIBUTOS->TabVisible(3), c.cofins != QLatin1String("-")) << what.toStdString();
            for (int t = 4; t < 8; ++t) EXPECT_FALSE(a.TABTRIBUTOS->TabVisible(t)) << what.toStdString();
            // The front tabs are checked before the loop below turns them, since afterwards they
            // would show the test's own choice.
            EXPECT_EQ(a.TABTRIBUTOS->Tab(), 0) << what.toStdString();
            EXPECT_EQ(a.TABPRODUTO->Tab(), 0) << what.toStdString();
            // What a tab shows is visible once its tab is in front.
            for (int t = 0; t < 4; ++t) {
                if (!a.TABTRIBUTOS->TabVisible(t)) continue;
                // Two levels have to be turned: first the outer page of the product tabs, then the
                // tax tab within it.
                a.TABPRODUTO->setTab(1);
                a.TABTRIBUTOS->setTab(t);
                // Indexed by tab number, so the order must be that of the tabs: 0 ICMS, 1 IPI, 2
                // PIS, 3 COFINS.
                const QString frame = QStringList{"FRACST_ICMS", "FRACST_IPI", "FRACST_PIS", "FRACST_COFINS"}[t];
                auto* page = a.widget(frame);
                // The loops below pass over a name that is not on the present tab, for instance
                // FRAPIS while ICMS is in front. A misspelt name would be passed over on every tab
                // and prove nothing, so each one must first be found on the form.
                for (const QString& s : c.shown + c.hidden) EXPECT_NE(a.widget(s), nullptr) << s.toStdString();
                // The code frame itself is the tab's; what it holds is seen relative to it.
                for (const QString& s : c.shown) {
                    if (s == frame) EXPECT_FALSE(page->isHidden()) << what.toStdString();
                    else if (page->isAncestorOf(a.widget(s))) EXPECT_TRUE(a.widget(s)->isVisibleTo(page)) << what.toStdString() << " shows " << s.toStdString();
                }
                // Visibility is asked relative to the code frame, so a label counts as hidden also
                // when only the frame around it inside the tab is hidden.
                for (const QString& s : c.hidden)
                    if (s != frame && page->isAncestorOf(a.widget(s)))
                        EXPECT_FALSE(a.widget(s)->isVisibleTo(page)) << what.toStdString() << " hides " << s.toStdString();
            }
        });
    }
}

TEST_F(NfeDetailTest, TheItemShowsItsMasksDetailsAndAnItemNotFoundAfterOneFoundShowsNoTaxTab) {
    const qint64 before = writes();
    openFrom<Item>(kItem, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), {{"LBLIDpRNF", "411001"}}, [](Item& a) {
        // Each field has its own number of decimals, with comma for decimals and dot for
        // thousands: four for the quantity, ten for the unit price, two for the total. The figures
        // agree: 3 times 500,1234 is 1500,3702, shown as 1.500,37.
        EXPECT_EQ(a.cap("LBLqCom"), QStringLiteral("3,0000"));
        EXPECT_EQ(a.cap("LBLvUnCom"), QStringLiteral("500,1234000000"));
        EXPECT_EQ(a.cap("LBLvProd"), QStringLiteral("1.500,37"));
        EXPECT_EQ(a.cap("LBLpIcms"), QStringLiteral("18,00"));
        EXPECT_EQ(a.cap("LBLCST_ICMS"), QStringLiteral("00"));
        EXPECT_EQ(a.cap("LBLORIGEM_MERCADORIA"), QStringLiteral("0-NACIONAL"));
        EXPECT_EQ(a.cap("LBLMODALIDADE_BC"), QStringLiteral("3-VALOR DA OPERAÇÃO"));
        EXPECT_EQ(a.cap("LBLCALC_PIS"), QStringLiteral("PERCENTUAL"));
        EXPECT_EQ(a.cap("LBLvTrib"), QStringLiteral("370,00"));
        EXPECT_TRUE(a.cap("LBLvBC_IImport").isEmpty()) << "no import row";
        EXPECT_TRUE(a.TABTRIBUTOS->TabVisible(0) && a.TABTRIBUTOS->TabVisible(1) && a.TABTRIBUTOS->TabVisible(2) && a.TABTRIBUTOS->TabVisible(3));
        EXPECT_FALSE(a.TABDETPROD->TabVisible(3));
        EXPECT_FALSE(a.TABDETPROD->TabVisible(4)) << "EnfAMCV NAO";
    });
    // A traced medicine: traceability and the medicine frames; its import row; the IPI tab off without an IPI group.
    openFrom<Item>(kItem, QStringLiteral("DETALHE NFe TERCEIRO"), {{"LBLIDpRNF", "411002"}}, [](Item& a) {
        // The item before had neither of these two tabs, so they depend on the item's data and are
        // not fixed by the design.
        EXPECT_TRUE(a.TABDETPROD->TabVisible(3));
        EXPECT_TRUE(a.TABDETPROD->TabVisible(4));
        // Visibility is asked here relative to the whole form, so both levels of tabs must be in
        // front first; otherwise even the medicine frame would count as hidden.
        a.TABPRODUTO->setTab(2);
        a.TABDETPROD->setTab(4);
        EXPECT_TRUE(a.widget("FRAESPECIFICO_MEDICAMENTO")->isVisibleTo(&a));
        EXPECT_FALSE(a.widget("FRAESPECIFICO_COMBUSTIVEL")->isVisibleTo(&a));
        EXPECT_FALSE(a.widget("FRAESPECIFICO_ARMA")->isVisibleTo(&a));
        EXPECT_FALSE(a.TABTRIBUTOS->TabVisible(1));
        EXPECT_EQ(a.cap("LBLvIimport"), QStringLiteral("10,20"));
        EXPECT_EQ(a.cap("LBLMODALIDADE_BCST"), QStringLiteral("4-MARGEM VALOR AGREGADO (%)"));
        EXPECT_EQ(a.cap("LBLPMVAST"), QStringLiteral("40")) << "as stored";
    });
    // The fuel item shows the fuel frames; then an annulled item, an empty key and a letter: no tax tab, nothing filled.
    openFrom<Item>(kItem, QStringLiteral("DETALHE NFe TERCEIRO"), {{"LBLIDpRNF", "411003"}}, [](Item& a) {
        a.TABPRODUTO->setTab(2);
        a.TABDETPROD->setTab(4);
        EXPECT_TRUE(a.widget("FRAESPECIFICO_COMBUSTIVEL_ANP")->isVisibleTo(&a));
        EXPECT_FALSE(a.widget("FRAESPECIFICO_MEDICAMENTO")->isVisibleTo(&a));
    });
    // Each key fails in its own way: an annulled item, no key, a letter, a negative number, a
    // number beyond 32 bits (9999999999 against 4294967295) and a well-formed number that finds no
    // item. The screen must look the same for all six.
    for (const char* key : {"411005", "", "41A", "-5", "9999999999", "999999"}) {
        openFrom<Item>(kItem, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), {{"LBLIDpRNF", key}}, [&](Item& a) {
            for (int t = 0; t < 8; ++t) EXPECT_FALSE(a.TABTRIBUTOS->TabVisible(t)) << key;
            EXPECT_TRUE(a.cap("LBLxProd").isEmpty()) << key;
            // Only the tax tabs vanish without an item; the three product tabs stay, so the annex
            // opens as an empty form and not as a bare one.
            EXPECT_TRUE(a.TABPRODUTO->TabVisible(0) && a.TABPRODUTO->TabVisible(1) && a.TABPRODUTO->TabVisible(2)) << key;
        });
    }
    EXPECT_EQ(writes(), before);
}

TEST_F(NfeDetailTest, TheImportAndMedicineGridsListTheDocumentsRows) {
    // Opened with no labels at all, so no item is loaded and the grids hold only what the direct
    // calls below put there.
    openFrom<Item>(kItem, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), {}, [](Item& a) {
        a.CARREGAR_GRIDIMPORTACAO(411301, QStringLiteral("999999"), QString());
        // Row 0 is the heading, so three rows mean two import entries. An ASSERT and not an
        // EXPECT, because the lines after it read cells that need those rows.
        ASSERT_EQ(a.GRIDIMPORTA->Rows(), 3);
        EXPECT_EQ(a.GRIDIMPORTA->Cols(), 12);
        EXPECT_EQ(a.GRIDIMPORTA->TextMatrix(0, 4), QStringLiteral("cDesemb"));
        EXPECT_TRUE(a.GRIDIMPORTA->TextMatrix(1, 4).isEmpty());
        // The second and third arguments narrow the list: "IMP-200" leaves the entry DI411301B,
        // and "1" as third argument, with "999999" kept as second, puts DI411301A first.
        a.CARREGAR_GRIDIMPORTACAO(411301, QStringLiteral("IMP-200"), QString());
        ASSERT_EQ(a.GRIDIMPORTA->Rows(), 2);
        EXPECT_EQ(a.GRIDIMPORTA->TextMatrix(1, 0), QStringLiteral("DI411301B"));
        a.CARREGAR_GRIDIMPORTACAO(411301, QStringLiteral("999999"), QStringLiteral("1"));
        EXPECT_EQ(a.GRIDIMPORTA->TextMatrix(1, 0), QStringLiteral("DI411301A"));
        // A document without import rows leaves just the heading. It also shows that a call
        // replaces what the grid held, since entries were listed a moment ago.
        a.CARREGAR_GRIDIMPORTACAO(1, QStringLiteral("999999"), QString());
        EXPECT_EQ(a.GRIDIMPORTA->Rows(), 1);
        a.CARREGAR_GRIDMEDICAMENTO(411301);
        ASSERT_EQ(a.GRIDMEDICAMENTO->Rows(), 3);
        EXPECT_EQ(a.GRIDMEDICAMENTO->TextMatrix(0, 4), QStringLiteral("VALIDADE"));
        // Both cells are collected and searched, so the test does not depend on the order in which
        // the two medicine rows arrive.
        QStringList validity = {a.GRIDMEDICAMENTO->TextMatrix(1, 4), a.GRIDMEDICAMENTO->TextMatrix(2, 4)};
        EXPECT_TRUE(validity.contains(QString())) << "a null expiry is an empty cell";
        // The import tab stays hidden: nothing shows these grids yet.
        EXPECT_FALSE(a.TABDETPROD->TabVisible(1));
    });
}

// ---- Transport annex ----

TEST_F(NfeDetailTest, TheTransportAnnexShowsTheRecordOfEachCallerAndNothingForANearMiss) {
    // Besides the callers, the keys are tried at their limits further down: 4294967296 is one more
    // than an unsigned 32-bit number can hold and would become 0 if it were cut to that size.
    const qint64 before = writes();
    openFrom<Transport>(kTransport, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"),
                        {{"LBLPKE", "879"}, {"LBLNR_FISCAL", "411401"}, {"LBLNR_DF", "041101"}}, [](Transport& t) {
                            EXPECT_EQ(t.cap("LBLPKE"), QStringLiteral("879"));
                            EXPECT_EQ(t.cap("LBLmNFVXML"), QStringLiteral("NR FISCAL"));
                            // The viewer's number has six digits, 041101, and is widened to the
                            // annex's nine: three more zeros in front, the one it had is kept.
                            EXPECT_EQ(t.cap("LBLNR_DF"), QStringLiteral("000041101"));
                            EXPECT_TRUE(visible(t, "LBLMNOTAFISCAL") && visible(t, "LBLNR_DF") && visible(t, "LBLNR_FISCAL"));
                            EXPECT_EQ(t.cap("LBLIDtransp"), QStringLiteral("411101"));
                            EXPECT_EQ(t.cap("LBLCNPJ_CPF"), QStringLiteral("33.444.555/0001-66"));
                            EXPECT_EQ(t.cap("LBLTRANSPORTADORA"), QStringLiteral("EPSILON CARGAS E ENCOMENDAS LTDA"));
                            EXPECT_EQ(t.cap("LBLMODALIDADE_FRETE").isEmpty(), false);
                            EXPECT_EQ(t.cap("LBLMODAL_TRANSPORTE"), QStringLiteral("1-RODOVIARIO"));
                            EXPECT_EQ(t.cap("LBLUF_TRANSP"), QStringLiteral("SP"));
                            EXPECT_EQ(t.cap("LBLUF_RET"), QStringLiteral("SP"));
                            EXPECT_EQ(t.cap("LBLUF_PLACA"), QStringLiteral("SP"));
                            EXPECT_EQ(t.cap("LBLpICMSRet"), QStringLiteral("12")) << "as the database gives it";
                            EXPECT_EQ(t.cap("LBLPLACA_VEICULO"), QStringLiteral("ABC1D23"));
                            EXPECT_TRUE(t.cap("LBLVAGAO").isEmpty());
                            // Every tab but the selected volume; the vehicle offers all three means.
                            for (int i = 0; i < 4; ++i) EXPECT_TRUE(t.TABGERAL->TabVisible(i)) << i;
                            EXPECT_FALSE(t.TABGERAL->TabVisible(4));
                            for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.TABMODAL->TabVisible(i)) << i;
                            EXPECT_EQ(t.TABGERAL->Tab(), 0);
                            EXPECT_EQ(t.GRIDESPECIEVOL->Rows(), 2) << "the volume grid as designed";
                        });
    // The incoming viewer: a carrier with a CPF shows the CPF; a freight kind without its name shows the code alone.
    openFrom<Transport>(kTransport, QStringLiteral("DETALHE NFe PROPRIO-ENTRADA"), {{"LBLNR_FISCAL", "411402"}, {"LBLNR_DF", ""}}, [](Transport& t) {
        EXPECT_EQ(t.cap("LBLCNPJ_CPF"), QStringLiteral("123.456.789-09"));
        EXPECT_EQ(t.cap("LBLcFRETE"), QStringLiteral("99"));
        EXPECT_TRUE(t.cap("LBLNOME_FRETE").isEmpty());
        EXPECT_TRUE(t.cap("LBLcMTransp").isEmpty() && t.cap("LBLMODAL_TRANSPORTE").isEmpty());
        EXPECT_TRUE(t.cap("LBLNR_DF").isEmpty()) << "an empty number stays empty under the mask";
    });
    // The third context is no misspelling: the item annex accepts it, but the caller switch has no
    // row for it under the transport screen, as the last test of all confirms.
    for (const char* ctx : {"detalhe NFe PROPRIO-SAIDA", "DETALHE NFe PROPRIO-SAIDA ", "DETALHE NFe TERCEIRO"}) {
        openFrom<Transport>(kTransport, QString::fromLatin1(ctx), {{"LBLNR_FISCAL", "411401"}}, [&](Transport& t) {
            EXPECT_TRUE(t.cap("LBLNR_FISCAL").isEmpty()) << ctx;
            EXPECT_TRUE(t.cap("LBLTRANSPORTADORA").isEmpty()) << ctx;
            EXPECT_FALSE(visible(t, "LBLNR_FISCAL")) << ctx;
            // The general tabs remain without a record, unlike the tax tabs of the item annex,
            // which go when no item is loaded.
            EXPECT_TRUE(t.TABGERAL->TabVisible(3)) << ctx;
        });
    }
    // Keys that are no record number reach no statement and load nothing.
    for (const char* key : {"", "X1", "-3", "4294967296"})
        openFrom<Transport>(kTransport, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), {{"LBLNR_FISCAL", key}},
                            [&](Transport& t) { EXPECT_TRUE(t.cap("LBLIDtransp").isEmpty()) << key; });
    EXPECT_EQ(writes(), before);
}

TEST_F(NfeDetailTest, TheExpeditionScreensTransportButtonOpensTheAnnexOnItsDocument) {
    auto& rmx = ui::Forms::get<VIZOR_FRMPSS_RMX>();
    rmx.L(QStringLiteral("LBLIDtransp"))->setCaption(QStringLiteral("411101"));
    rmx.L(QStringLiteral("LBLNR_FISCAL"))->setCaption(QStringLiteral("411401"));
    // The last line of the test expects no message at all, which can only be said of the button
    // once earlier messages are gone.
    ui->clear();   // what the expedition screen said on opening
    bool shown = false;
    ui->onShow(kTransport, [&](ui::Form* f) {
        shown = true;
        auto& t = *static_cast<Transport*>(f);
        EXPECT_EQ(t.cap("LBLENTRFORM"), QStringLiteral("RMX-EXPEDICAO"));
        EXPECT_EQ(t.cap("LBLNR_FISCAL"), QStringLiteral("411401"));
        EXPECT_TRUE(visible(t, "LBLNR_FISCAL"));
        // This caller differs from the NF-e viewers in what it shows: the fiscal number stays
        // visible, while the document number and its heading are hidden, and the caption reads "NR
        // FISCAL .:" where the viewers give "NR FISCAL".
        EXPECT_FALSE(visible(t, "LBLNR_DF"));
        EXPECT_FALSE(visible(t, "LBLMNOTAFISCAL"));
        EXPECT_EQ(t.cap("LBLmNFVXML"), QStringLiteral("NR FISCAL .:"));
        EXPECT_TRUE(t.cap("LBLPKE").isEmpty());
        EXPECT_EQ(t.cap("LBLTRANSPORTADORA"), QStringLiteral("EPSILON CARGAS E ENCOMENDAS LTDA"));
        t.BtSair->click();
    });
    // The handler is called directly, after the hook is in place, since the annex opens and closes
    // again within this call.
    rmx.BTTRANSPORTE_Click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui->messages.isEmpty());
}

// ---- Party detail ----

TEST_F(NfeDetailTest, ThePartyDetailTakesThePartyOfEachCallerAndTheOwnCompanyFromTheSignIn) {
    const qint64 before = writes();
    // The same labels go with every context, so party 411203 of kind 4 is on offer even where the
    // own company is expected. Those rows thereby prove that the viewer's party is passed over.
    const QMap<QString, QString> viewer = {{"LBLCRS", "411203"}, {"LBLIDtRS", "4"}, {"LBLNR_FISCAL", "410201"}, {"LBLNR_DF", "041201"}};
    struct Row {
        const char* context;
        // True where the party is the company signed in: the issuer of its own outgoing note, and
        // the recipient of an incoming note or of a third party's.
        bool own;
    };
    for (const Row& r : {Row{"DESTINATARIO-NFe PROPRIO-SAIDA", false}, Row{"EMITENTE-NFe PROPRIO-SAIDA", true},
                         Row{"DESTINATARIO-NFe PROPRIO-ENTRADA", true}, Row{"EMITENTE-NFe PROPRIO-ENTRADA", false},
                         Row{"DESTINATARIO-NFe TERCEIRO-DESTINATARIO", true}, Row{"EMITENTE-NFe TERCEIRO-EMITENTE", false}}) {
        openFrom<Party>(kParty, QString::fromLatin1(r.context), viewer, [&](Party& p) {
            EXPECT_EQ(p.cap("LBLCRS"), r.own ? QStringLiteral("1") : QStringLiteral("411203")) << r.context;
            // The kind changes together with the code: 10 for the own company, 4 for the viewer's
            // supplier. Taking one from the sign-in and the other from the labels would look up
            // the wrong register.
            EXPECT_EQ(p.cap("LBLIDtRS"), r.own ? QStringLiteral("10") : QStringLiteral("4")) << r.context;
            EXPECT_EQ(p.cap("LBLRAZAO_SOCIAL"), r.own ? QStringLiteral("TESSIRONDO - MATRIZ") : QStringLiteral("OMEGA COMPONENTES ELETRONICOS LTDA"))
                << r.context;
            // Six digits stay six: unlike the two annexes, this screen does not widen the number
            // to nine.
            EXPECT_EQ(p.cap("LBLNR_DF"), QStringLiteral("041201")) << "as the viewer shows it";
            EXPECT_TRUE(visible(p, "LBLNR_FISCAL") && visible(p, "LBLNR_DF")) << r.context;
            EXPECT_EQ(p.TABGERAL->Tab(), 0);
        });
    }
    // Near misses, and keys or kinds outside the list (as the viewer's labels read them: a
    // supplier's code under the customer kind, a negative kind): an empty screen, lights as
    // designed, never a crash.
    struct Miss {
        const char* context;
        const char* crs;
        const char* kind;
    };
    // The first two cases spoil only the context and keep a good key; the others keep the good
    // context and spoil code or kind. The same code 411203 finds its supplier under kind 4, but
    // nothing under 1, 6, 50, -4 or an empty kind.
    for (const Miss& m : {Miss{"emitente-NFe TERCEIRO-EMITENTE", "411203", "4"}, Miss{"EMITENTE-NFe TERCEIRO-EMITENTE ", "411203", "4"},
                          Miss{"EMITENTE-NFe TERCEIRO-EMITENTE", "", "4"}, Miss{"EMITENTE-NFe TERCEIRO-EMITENTE", "0", "4"},
                          Miss{"EMITENTE-NFe TERCEIRO-EMITENTE", "411203", "1"}, Miss{"EMITENTE-NFe TERCEIRO-EMITENTE", "411203", "-4"},
                          Miss{"EMITENTE-NFe TERCEIRO-EMITENTE", "411203", "50"}, Miss{"EMITENTE-NFe TERCEIRO-EMITENTE", "411203", ""},
                          Miss{"EMITENTE-NFe TERCEIRO-EMITENTE", "411202", "1"}, Miss{"EMITENTE-NFe TERCEIRO-EMITENTE", "411203", "6"}}) {
        openFrom<Party>(kParty, QString::fromLatin1(m.context), {{"LBLCRS", m.crs}, {"LBLIDtRS", m.kind}}, [&](Party& p) {
            const std::string what = std::string(m.context) + "/" + m.crs + "/" + m.kind;
            EXPECT_TRUE(p.cap("LBLRAZAO_SOCIAL").isEmpty()) << what;
            // No status is read for an empty screen, so each light must keep the colour of the
            // design; red would already claim a status.
            for (const stagestrip::Box& b : stagestrip::partyStatus().boxes) EXPECT_EQ(colour(p, b.name), stagestrip::kDrawn) << what;
            EXPECT_TRUE(p.cap("LBLSTATUSPARADO").isEmpty()) << what;
            EXPECT_TRUE(p.TABGERAL->isVisibleTo(&p)) << what;
        });
    }
    // An unknown party is met with an empty screen alone, without a message to the user.
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(writes(), before);
}

TEST_F(NfeDetailTest, EachKindShowsItsRegisterRowDocumentsAndAddresses) {
    // Goes through the one context for all kinds because it takes code and kind from the viewer's
    // labels, so any register can be reached by choosing the two.
    auto open = [&](const char* crs, const char* kind, const std::function<void(Party&)>& check) {
        openFrom<Party>(kParty, QStringLiteral("EMITENTE-NFe TERCEIRO-EMITENTE"), {{"LBLCRS", crs}, {"LBLIDtRS", kind}}, check);
    };
    // A customer of class F: CPF, RG, the indicator over the class's default, the address chain, both check boxes.
    open("411201", "1", [](Party& p) {
        EXPECT_EQ(p.cap("LBLTIPO_RS"), QStringLiteral("CLIENTE"));
        EXPECT_EQ(p.cap("CMBCLASSE"), QStringLiteral("PESSOA FISICA"));
        EXPECT_EQ(p.cap("LBLMCPFCNPJ"), QStringLiteral("CPF:"));
        EXPECT_EQ(p.cap("CMBINDICADORIE"), QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
        // The code box repeats the digit in front of the indicator's text, here the 9 of "9-NÃO
        // CONTRIBUINTE".
        EXPECT_EQ(p.cap("LBLCODIDIE"), QStringLiteral("9"));
        EXPECT_TRUE(visible(p, "MSKCPF") && !visible(p, "MSKCNPJ") && !visible(p, "OPTIE"));
        EXPECT_EQ(p.cap("TXTRG"), QStringLiteral("12.345.678-9"));
        EXPECT_EQ(p.cap("LBLENDERECO"), QStringLiteral("RUA DAS FLORES"));
        EXPECT_EQ(p.cap("LBLCIDADE"), QStringLiteral("SAO PAULO"));
        EXPECT_EQ(p.cap("LBLESTADO"), QStringLiteral("SÃO PAULO"));
        EXPECT_EQ(p.cap("LBLREGIAOCIDADE"), QStringLiteral("ZONA CENTRAL"));
        EXPECT_EQ(p.cap("CMBCOMPLEMENTO"), QStringLiteral("SALA"));
        EXPECT_EQ(p.cap("LBLCODCONDOMINIO"), QStringLiteral("7"));
        EXPECT_EQ(p.cap("MSKNIVER"), QStringLiteral("07/03/2001"));
        EXPECT_EQ(p.cap("LblDtCadastro"), QStringLiteral("04/05/2020"));
        EXPECT_EQ(p.cap("LBLCMZ"), QStringLiteral("411201"));
        // A ticked box means the address equals the main one, so the tabs for separate addresses
        // are hidden and only tab 0 remains.
        EXPECT_EQ(p.CHKEND_ENTREGAIGUAL->Value(), 1);
        EXPECT_EQ(p.CHKEND_FATIGUAL->Value(), 1);
        EXPECT_TRUE(p.TABCADENDERECO->TabVisible(0));
        EXPECT_FALSE(p.TABCADENDERECO->TabVisible(1));
        EXPECT_FALSE(p.TABCADENDERECO->TabVisible(2));
        // Unticking by hand brings the delivery tab back.
        p.CHKEND_ENTREGAIGUAL->setValue(0);
        EXPECT_TRUE(p.TABCADENDERECO->TabVisible(1));
    });
    // A supplier of class J, exempt, with an empty CNPJ and three part numbers: one row, the mask shown empty.
    open("411203", "4", [](Party& p) {
        EXPECT_EQ(p.cap("CMBCLASSE"), QStringLiteral("PESSOA JURIDICA"));
        // An empty masked box does not read as an empty string: its caption is the mask with
        // blanks as underscores, so a check with isEmpty() would fail.
        EXPECT_EQ(p.cap("MSKCNPJ"), QStringLiteral("__.___.___/____-__"));
        EXPECT_EQ(p.cap("TXTIE"), QStringLiteral("ISENTO"));
        EXPECT_TRUE(p.control<ui::OptionButton>(QStringLiteral("OPTISENTO"))->isChecked());
        EXPECT_EQ(p.cap("CMBINDICADORIE"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        // The blank at the end belongs to the expected text: the street kind keeps it although no
        // street name follows.
        EXPECT_EQ(p.cap("LBLENDERECO"), QStringLiteral("AVENIDA "));
    });
    // The carrier (kind 6): no indicator, no flags; the own company (kind 10) as a branch, its billing flag "N".
    open("290001", "6", [](Party& p) {
        EXPECT_EQ(p.cap("LBLRAZAO_SOCIAL"), QStringLiteral("EPSILON CARGAS E ENCOMENDAS LTDA"));
        EXPECT_EQ(p.cap("MSKCNPJ"), QStringLiteral("33.444.555/0001-66"));
        // A missing flag and the company's "N" below both leave the box unticked; the caption is
        // what tells them apart.
        EXPECT_TRUE(p.cap("LBLCADASTROFATURA").isEmpty());
        EXPECT_EQ(p.CHKEND_ENTREGAIGUAL->Value(), 0);
    });
    open("1", "10", [](Party& p) {
        EXPECT_EQ(p.cap("LBLRAZAO_SOCIAL"), QStringLiteral("TESSIRONDO - MATRIZ"));
        EXPECT_TRUE(p.cap("LBLCMZ").isEmpty()) << "a company keeps its head office box";
        EXPECT_EQ(p.cap("LBLCADASTROFATURA"), QStringLiteral("N"));
        EXPECT_EQ(p.CHKEND_FATIGUAL->Value(), 0);
        EXPECT_EQ(p.cap("LBLcMUN_EE"), QStringLiteral("0")) << "a delivery address of its own has no source";
        EXPECT_TRUE(p.cap("LBLENDERECO").isEmpty()) << "no street kind, no address";
        EXPECT_TRUE(p.TABCADENDERECO->TabVisible(1));
    });
    // A foreign supplier (kind 28) without a class: the document boxes hidden.
    open("411205", "28", [](Party& p) {
        EXPECT_EQ(p.cap("LBLRAZAO_SOCIAL"), QStringLiteral("SIGMA ELECTRONICS INC"));
        EXPECT_FALSE(visible(p, "MSKCPF") || visible(p, "MSKCNPJ") || visible(p, "LBLMCPFCNPJ"));
    });
}

TEST_F(NfeDetailTest, TheStatusLightsFollowEachRegistrationStatus) {
    // A registration status and the look it must give: the eight lights, the short text beside
    // them and that text's size.
    struct Light {
        QString spk;
        // The position in the string is the index of the box in stagestrip::partyStatus(), so each
        // string needs eight letters.
        QString letters;   // E red, A green, L orange, D the design colour
        QString text;
        double textPoints;
    };
    // Read 821 as three steps done (AAA), the fourth current (L) and four ahead (EEEE). A status
    // of 0 and a NULL one differ in a single place: 0 turns all eight red, NULL leaves the seventh
    // light in its design colour. The two blanks in "CADASTRO  NOVO" are part of the text.
    const QList<Light> cases = {
        {"820", "ALEEEEEE", "CADASTRO  NOVO", 9.75},   {"821", "AAALEEEE", "CADASTRO  NOVO", 9.75},
        {"822", "LEEEEEEE", "RESTRIÇÃO FISCAL", 8},   {"823", "AAAAEEEE", "CADASTRO FINANCEIRO", 8},
        {"824", "AAAAAAAA", "CADASTRO ATIVO", 9.75},   {"825", "AAAAAAEE", "CADASTRO ATIVO", 9.75},
        {"829", "AAAAAAAE", "SEM ATIVIDADE", 9.75},    {"832", "AEEEEEEE", "EXCLUIDO", 9.75},
        {"0", "EEEEEEEE", "", 9.75},                   {"", "EEEEEEDE", "", 9.75},
    };
    const QHash<QChar, qint64> colours = {{'E', stagestrip::kAhead}, {'A', stagestrip::kDone}, {'L', stagestrip::kCurrent}, {'D', stagestrip::kDrawn}};
    for (const Light& c : cases) {
        // The status must be stored before the screen opens, as the screen is opened anew for each
        // case. Every turn overwrites the same customer's row, so the cases do not depend on their
        // order.
        sql(V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET SPK = %1 WHERE CRS = 411201").arg(c.spk.isEmpty() ? QStringLiteral("NULL") : c.spk));
        openFrom<Party>(kParty, QStringLiteral("EMITENTE-NFe TERCEIRO-EMITENTE"), {{"LBLCRS", "411201"}, {"LBLIDtRS", "1"}}, [&](Party& p) {
            const auto& boxes = stagestrip::partyStatus().boxes;
            for (int i = 0; i < 8; ++i) EXPECT_EQ(colour(p, boxes[i].name), colours.value(c.letters[i])) << c.spk.toStdString() << " light " << i;
            EXPECT_EQ(p.cap("LBLSTATUSPARADO"), c.text) << c.spk.toStdString();
            // Comparing the sizes for exact equality works because 9.75 and 8 have exact binary
            // forms.
            EXPECT_EQ(p.widget("LBLSTATUSPARADO")->font().pointSizeF(), c.textPoints) << c.spk.toStdString();
            if (c.spk == QLatin1String("822")) EXPECT_EQ(p.cap("LBLSTATUSVANTORIS"), QStringLiteral("822-CADASTRO COM RESTRIÇÃO FISCAL"));
            if (c.spk.isEmpty()) EXPECT_TRUE(p.cap("LBLSTATUSVANTORIS").isEmpty());
        });
    }
    // A catalogue text of 55 characters or more takes the smaller type.
    sql(V, QStringLiteral("UPDATE SIS_RS_CLIENTE SET SPK = 827 WHERE CRS = 411201"));
    openFrom<Party>(kParty, QStringLiteral("EMITENTE-NFe TERCEIRO-EMITENTE"), {{"LBLCRS", "411201"}, {"LBLIDtRS", "1"}}, [](Party& p) {
        // Checks the premise first: were the catalogue text shorter than 55 characters, the
        // smaller type below would prove nothing about the limit.
        EXPECT_GE(p.cap("LBLSTATUSVANTORIS").size(), 55);
        EXPECT_EQ(p.widget("LBLSTATUSVANTORIS")->font().pointSizeF(), 8);
    });
}

// A plain TEST without the fixture, as it only calls functions of the caller switch and opens no
// screen.
TEST(NfeCallerSwitch, EveryRowNamesItsOpenerAndTheNineDigitMaskPadsNumbersOnly) {
    // Three digits in a width of nine get six zeros.
    EXPECT_EQ(callerswitch::padded(QStringLiteral("123"), 9), QStringLiteral("000000123"));
    EXPECT_EQ(callerswitch::padded(QStringLiteral("1234567"), 9), QStringLiteral("001234567"));
    EXPECT_EQ(callerswitch::padded(QStringLiteral("41201"), 6), QStringLiteral("041201"));
    // A number longer than the width comes back whole; cutting it to six digits would name another
    // document.
    EXPECT_EQ(callerswitch::padded(QStringLiteral("1234567"), 6), QStringLiteral("1234567"));
    // Empty must not become nine zeros, or a document without a number would seem to have one. The
    // transport annex relies on this for the incoming viewer.
    EXPECT_EQ(callerswitch::padded(QString(), 9), QString());
    EXPECT_EQ(callerswitch::padded(QStringLiteral("12A"), 9), QStringLiteral("12A"));
    // The twelve are those the tests above open: three for the item annex, three for the transport
    // annex with the expedition screen, six for the party detail. A new caller changes this number
    // and needs its own case there.
    EXPECT_EQ(callerswitch::rows().size(), 12);
    for (const callerswitch::Row& r : callerswitch::rows()) EXPECT_FALSE(r.opener.isEmpty()) << r.context.toStdString();
    EXPECT_EQ(callerswitch::find(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE"), QStringLiteral("DETALHE NFe TERCEIRO")), nullptr);
}

} // namespace
