// The process query opened from the hub over the demo's documented steps: its start and its
// filter state, the search by each filter (a deeper level left from an earlier choice never
// filters), the status statistics (null, unknown and no active step), the grouping key and the
// listing each combination prints on the recording back end, copies, cancel, and the export.
#include "tests/support/XlsxReader.h"
#include "tests/tools/help/HelpFixture.h"
#include "tools/help/SIS_FRMAJUDA.h"
#include "tools/help/SIS_FRMAJUDA_CSTA_PKEPRC.h"

#include "platform/Printer.h"

#include <QSet>
#include <algorithm>

using namespace testing_support;

namespace {

using Query = SIS_FRMAJUDA_CSTA_PKEPRC;
// Also the name under which the hub test registers its onShow handler, so it has to equal the
// form's class name.
const QString kQuery = QStringLiteral("SIS_FRMAJUDA_CSTA_PKEPRC");
const QString DOC = QStringLiteral("VANTORIS_DOC");
const QString kStep = QStringLiteral("CP01-CONSULTAR OS PROCESSOS DOCUMENTADOS");
// The digits in these names are codes in the demo data: the grid test expects 6 beside this
// subject and 9 beside the topic, and 11 is the IDPKE value behind the status. A change of a name
// in the demo data has to be followed here, because the combos are picked by their full text.
const QString kSubject6 = QStringLiteral("ROTINAS DOS OUTROS MODULOS");
const QString kTopic9 = QStringLiteral("ESTOQUE, FINANCEIRO E FISCAL");
const QString kStatus11 = QStringLiteral("100%-HD-HOMOLOGADO-DOCUMENTADO-OK");

// Shared helpers for driving the form through its own controls. A test that uses the form calls
// start() first; rows it inserts go into the database before that, so the lists and counts the
// form loads already include them.
class ProcessQueryTest : public HelpTest {
protected:
    Query& query() { return ui::Forms::get<Query>(); }
    // isVisibleTo asks whether the widget would show if the form did, so a control can be checked
    // even while the form itself is not on screen. A control on a hidden parent, such as a tab
    // control that is not shown, counts as not shown.
    static bool shows(const QWidget& f, const QWidget* w) { return w->isVisibleTo(&f); }
    // Brings the form from INICIAR to INFORMAR by choosing the step, the state in which filters
    // can be picked. The case loops call it again for each case after leaving the form.
    Query& informar() {
        Query& f = query();
        f.CMBSEL->pick(kStep);
        return f;
    }
    // The PKE column of the grid, in its order.
    static QStringList listed(const Query& f) {
        // Row 0 holds the headings, so the data begins at row 1. Only rows already in the grid are
        // returned: for a long result that is the first 100 until more are fetched.
        QStringList l;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) l << f.GRIDDADOS->TextMatrix(r, 0);
        return l;
    }
    // The grid scrolled to its end until no rows are left to come: the whole result.
    static QStringList scrolledToEnd(Query& f) {
        // The fetch in the condition does the work, so the body stays empty. The guard ends the
        // loop after 100,000 fetches if fetchMoreRows never returns false, which turns an endless
        // fetch into a failed comparison rather than a test that hangs.
        for (int guard = 0; guard < 100000 && f.GRIDDADOS->fetchMoreRows(); ++guard) {}
        return listed(f);
    }
    // The suffix picks the statistic: "1" to "11" for a status, "SS" for steps with none of these,
    // "PKE" for the total.
    QString count(const Query& f, const QString& suffix) { return f.statistic(QStringLiteral("LBLTOTAL_") + suffix)->Caption(); }
    // Takes the same status suffixes as count() and gives the percentage as text with a decimal
    // comma, such as "25,00".
    QString share(const Query& f, const QString& suffix) { return f.statistic(QStringLiteral("LBLPER_") + suffix)->Caption(); }
    // Empties the messages and jobs first, so whatever a test then finds there comes from this
    // print alone. The dialog's answer has to be set before the click, which runs the whole print;
    // the first value accepts the dialog, and false there cancels it.
    void print(Query& f, int copies = 1) {
        ui->clear();
        ui->printing.jobs.clear();
        ui->setPrintDialog({true, copies, QString()});
        f.BtImp->click();
    }
};

// The expectations on the open form sit in a handler that runs when the form is shown. Were it
// never called they would be skipped without a failure, which is why `seen` is checked at the end.
TEST_F(ProcessQueryTest, TheHubOpensTheQueryAtItsStepListWithOnlyLeave) {
    start();
    // A value set before the query opens, to show that opening and leaving it does not change the
    // caller's context; it is compared again after the click.
    g::CONTEXTO_ANTERIOR = QStringLiteral("VIZOR");
    bool seen = false;
    // Registered before the hub's button is clicked, since the form is shown during that click.
    ui->onShow(kQuery, [&](ui::Form* form) {
        auto& f = *static_cast<Query*>(form);
        seen = true;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("CONSULTA DOS PROCESSOS -SISTEMA VANTORIS"));
        EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("AJUDA - CONSULTA RAPIDA DE PROCESSOS"));
        EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("67901"));
        EXPECT_EQ(items(f.CMBSEL), (QStringList{kStep, QStringLiteral("CP02-LISTAR OS PROCESSOS POR STATUS")}));
        EXPECT_EQ(f.LBLAJUDA->Caption(), Query::kAjuda);
        EXPECT_TRUE(shows(f, f.FRADADOS));
        EXPECT_FALSE(shows(f, f.TABGERAL));
        for (QWidget* w : std::initializer_list<QWidget*>{f.BTCANCELAR, f.BTPESQUISAR, f.BTEXCEL, f.BtImp}) EXPECT_FALSE(shows(f, w));
        EXPECT_TRUE(shows(f, f.BtSair));
        EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
        f.BtSair_Click();
    });
    ui::Forms::get<SIS_FRMAJUDA>().BTMANUALCONSULTARAPIDA_Click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(g::CONTEXTO_ANTERIOR, QStringLiteral("VIZOR"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

// Most expected counts are read from the database with the same conditions the form should apply,
// so they follow the demo data. The exception is status 11, fixed at 4, on which the share further
// down depends.
TEST_F(ProcessQueryTest, AStepChoiceShowsTheFiltersAndCountsEveryActiveStep) {
    start();
    Query& f = informar();
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("9986"));
    EXPECT_TRUE(f.TABGERAL->TabVisible(0));
    EXPECT_TRUE(f.TABGERAL->TabVisible(1));
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_EQ(f.TABGERAL->Tab(), 0);
    EXPECT_TRUE(shows(f, f.BTCANCELAR));
    EXPECT_FALSE(shows(f, f.BTPESQUISAR));   // no filter chosen yet
    EXPECT_FALSE(shows(f, f.FRATOPICO));
    EXPECT_TRUE(items(f.CMBDOC_AST).contains(kSubject6));
    EXPECT_EQ(items(f.CMBSTATUS_PROCESSO).size(), 11);
    EXPECT_EQ(items(f.CMBRELATORIO), (QStringList{QStringLiteral("PADRÃO"), QStringLiteral("ESTATISTICA")}));
    EXPECT_EQ(f.CMBRELATORIO->Text(), QStringLiteral("PADRÃO"));
    EXPECT_EQ(f.CMBORDENAR->Text(), QStringLiteral("CODIGO"));

    // Every active step, by status; 0, 12 and null have none.
    const qint64 total = one(DOC, QStringLiteral("SELECT COUNT(*) FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E'")).toLongLong();
    EXPECT_EQ(f.statistic(QStringLiteral("LBLTOTAL_PKE"))->Caption(), QString::number(total));
    const qint64 done = one(DOC, QStringLiteral("SELECT COUNT(*) FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E' AND IDPKE = 11")).toLongLong();
    EXPECT_EQ(count(f, QStringLiteral("11")), QString::number(done));
    EXPECT_EQ(done, 4);   // the inactive one is not counted
    // NULL needs its own condition: in SQL, NULL NOT BETWEEN 1 AND 11 yields NULL, not true, so
    // the second condition alone would leave those rows out and the expected count would be too
    // low.
    const qint64 none = one(DOC, QStringLiteral("SELECT COUNT(*) FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E'"
                                                " AND (IDPKE IS NULL OR IDPKE NOT BETWEEN 1 AND 11)"))
                            .toLongLong();
    EXPECT_EQ(count(f, QStringLiteral("SS")), QString::number(none));
    // The 400.0 is the 4 steps of status 11 times 100. With a total of 16, for example, the
    // caption would be 400 / 16 = "25,00", the comma coming from the Brazilian locale.
    EXPECT_EQ(share(f, QStringLiteral("11")), QLocale(QLocale::Portuguese, QLocale::Brazil).toString(400.0 / double(total), 'f', 2));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpTOTALFORN"))->Caption(), QStringLiteral("100 %"));
}

TEST_F(ProcessQueryTest, WithNoActiveStepTheSharesAreZero) {
    // Done before start(), so the form finds no active step when it loads its list.
    sql(DOC, QStringLiteral("UPDATE vantoris_doc_pke_processo SET SIT_REG = 'X'"));
    start();
    Query& f = query();
    // No step of the screen: the loader says so and the screen stays at its start.
    EXPECT_TRUE(items(f.CMBSEL).isEmpty());
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    // A step taken all the same: counts 0, shares 0,00, nothing divided by zero.
    f.CMBSEL->AddItem(kStep);
    f.CMBSEL->pick(kStep);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLTOTAL_PKE"))->Caption(), QStringLiteral("0"));
    for (const char* s : {"1", "5", "11", "SS"}) {
        EXPECT_EQ(count(f, QString::fromLatin1(s)), QStringLiteral("0"));
        EXPECT_EQ(share(f, QString::fromLatin1(s)), QStringLiteral("0,00"));
    }
    EXPECT_FALSE(ui->ended);
}

// The tally is used here without a form or database. Slot 0 collects whatever is not a status from
// 1 to 11, and the optional second argument says how many rows the value stands for. Here null, 0
// and -1 add one each and 12 adds two, which makes 5 in slot 0; with the single 11 the total is 6.
TEST_F(ProcessQueryTest, TheTallyCountsNullAndUnknownStatusesAsNone) {
    Query::Tally t;
    t.add(QVariant(11));
    t.add(QVariant());
    t.add(QVariant(0));
    t.add(QVariant(12), 2);
    t.add(QVariant(-1));
    EXPECT_EQ(t.total, 6);
    EXPECT_EQ(t.counts[11], 1);
    EXPECT_EQ(t.counts[0], 5);
}

// Each filter against the demo's rows; the order by code or by name.
TEST_F(ProcessQueryTest, TheSearchFiltersByEachChoice) {
    start();
    // `choose` makes the picks on a form that already has its step, `pkes` is the exact list
    // expected in grid order, and `name` labels the failure messages.
    struct Case {
        const char* name;
        std::function<void(Query&)> choose;
        QStringList pkes;
    };
    // Picks go from the subject downwards, because the topic list holds just the topics of the
    // chosen subject. A topic picked first would not find its entry there.
    const QList<Case> cases{
        {"subject", [](Query& f) { f.CMBDOC_AST->pick(kSubject6); }, {"9981", "9982", "9983", "9984"}},
        {"subject by name",
         [](Query& f) {
             f.CMBDOC_AST->pick(kSubject6);
             // The names run against the codes here: 9984 is a DP02 step and 9983 a DP03 step, so
             // ordering by name puts 9984 first. A search that ignored the order would return the
             // list of the case above.
             f.CMBORDENAR->setText_(QStringLiteral("NOME"));
         },
         {"9984", "9983", "9982", "9981"}},
        {"topic",
         [](Query& f) {
             f.CMBDOC_AST->pick(QStringLiteral("DOCUMENTAÇÃO DO SISTEMA"));
             // This subject has eight steps, as the last case shows; the topic narrows them to
             // one.
             f.CMBDOC_TOPICO->pick(QStringLiteral("PRODUTOS"));
         },
         {"9993"}},
        {"procedure",
         [](Query& f) {
             f.CMBDOC_AST->pick(kSubject6);
             f.CMBDOC_TOPICO->pick(kTopic9);
             f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE"));
         },
         {"9983", "9984"}},
        {"process",
         [](Query& f) {
             f.CMBDOC_AST->pick(kSubject6);
             f.CMBDOC_TOPICO->pick(kTopic9);
             f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE"));
             // The procedure alone gives 9983 and 9984, so the single row left shows that the
             // process filter works on top of it.
             f.CMBPROCESSOS->pick(QStringLiteral("DP03-DOCUMENTAR O INVENTARIO"));
         },
         {"9983"}},
        {"module", [](Query& f) { f.CMBMODULOVANTORIS->pick(QStringLiteral("ESTOQUE")); }, {"9983", "9984"}},
        {"form",
         [](Query& f) {
             f.CMBMODULOVANTORIS->pick(QStringLiteral("FINANCEIRO"));
             f.CMBFORMULARIO->pick(QStringLiteral("FIN_FRMRECEITA"));
         },
         {"9982"}},
        {"status", [](Query& f) { f.CMBSTATUS_PROCESSO->pick(kStatus11); }, {"2020", "2021", "9981", "9989"}},
        {"subject and status",
         [](Query& f) {
             f.CMBDOC_AST->pick(kSubject6);
             // Status 11 alone finds four steps and the subject alone finds four; 9981 is the one
             // they share, so the two filters must be joined with AND.
             f.CMBSTATUS_PROCESSO->pick(kStatus11);
         },
         {"9981"}},
        // The deeper levels of an earlier subject never filter a new one.
        {"deeper level left over",
         [](Query& f) {
             f.CMBDOC_AST->pick(kSubject6);
             f.CMBDOC_TOPICO->pick(kTopic9);
             f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE"));
             f.CMBPROCESSOS->pick(QStringLiteral("DP03-DOCUMENTAR O INVENTARIO"));
             // The new subject does not contain process 9983. If any of the three deeper choices
             // still filtered, the search would come back empty instead of listing all eight
             // steps.
             f.CMBDOC_AST->pick(QStringLiteral("DOCUMENTAÇÃO DO SISTEMA"));
         },
         {"9985", "9986", "9988", "9989", "9990", "9991", "9992", "9993"}},
    };
    for (const Case& c : cases) {
        // Each round begins by choosing the step and ends by leaving the form, so the picks of one
        // case are not meant to reach the next.
        Query& f = informar();
        c.choose(f);
        EXPECT_TRUE(shows(f, f.BTPESQUISAR)) << c.name;
        f.BTPESQUISAR->click();
        EXPECT_EQ(listed(f), c.pkes) << c.name;
        EXPECT_TRUE(f.TABGERAL->TabVisible(2)) << c.name;
        EXPECT_EQ(f.TABGERAL->Tab(), 2) << c.name;
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> %1 Items").arg(c.pkes.size())) << c.name;
        EXPECT_TRUE(shows(f, f.BtImp)) << c.name;
        EXPECT_TRUE(shows(f, f.BTEXCEL)) << c.name;
        f.BtSair_Click();
    }
    // Messages are not cleared between the cases, so one check here covers them all; their texts
    // are printed if it fails.
    EXPECT_TRUE(ui->messages.isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
}

// A row's cells, a search without rows, and the statistics of what was listed.
TEST_F(ProcessQueryTest, TheGridShowsEveryColumnAndTheListedRowsAreCounted) {
    start();
    Query& f = informar();
    f.CMBDOC_AST->pick(kSubject6);
    f.BTPESQUISAR->click();
    ASSERT_EQ(f.GRIDDADOS->Cols(), 16);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 15), QStringLiteral("STATUS DO PROCESSO"));
    // 9984: procedure 14503 of form 9103 (ESTOQUE), status 2, protocol 103.
    const int r = int(listed(f).indexOf(QStringLiteral("9984"))) + 1;
    // In column order: step, procedure, topic and subject, each as code and name; then the form's
    // code, name and revision date, the module's code and name, the status code, the protocol and
    // the status name. The 2 in column 11 is the module and the 2 in column 13 is the status.
    const QStringList want{"9984", "DP02-DOCUMENTAR O MOVIMENTO DE ESTOQUE", "14503", "DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE", "9",
                           kTopic9, "6", kSubject6, "9103", "ESTOQUE_FRMMOVIMENTO", "02/06/2025", "2", "ESTOQUE", "2", "103",
                           "10%-IP-PROCESSO IMPLANTADO PARCIAL"};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, c), want[c]) << c;
    // 9982: no status; 9981's form has no revision date.
    const int r2 = int(listed(f).indexOf(QStringLiteral("9982"))) + 1;
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r2, 13), QString());
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r2, 15), QString());
    // Changed after the first search, so the second click has to read the rows again to show the
    // empty date. Ordered by code, 9981 is row 1, and 9108 is its form.
    sql(DOC, QStringLiteral("UPDATE VANTORIS18_FORMULARIO SET DATA_REVISAO = NULL WHERE CFS = 9108"));
    f.BTPESQUISAR->click();
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 10), QString());
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 9), QStringLiteral("FISCAL_FRMLIVRO"));
    // Statuses 2, 4, 11 and none, a quarter each.
    EXPECT_EQ(f.statistic(QStringLiteral("LBLTOTAL_PKE"))->Caption(), QStringLiteral("4"));
    // One row of four is 100 / 4 = 25,00.
    for (const char* s : {"2", "4", "11", "SS"}) EXPECT_EQ(share(f, QString::fromLatin1(s)), QStringLiteral("25,00")) << s;
    EXPECT_EQ(share(f, QStringLiteral("1")), QStringLiteral("0,00"));

    // Nothing found: the message, the result withdrawn, the statistics kept.
    // A status choice changes the listing's key: the old rows no longer print.
    f.CMBSTATUS_PROCESSO->pick(QStringLiteral("00%-IT-PROCESSO NOVO-AGUARDA IMPLANTAR"));
    // The pick alone hides the print button, before any new search: the grid still holds rows
    // found without this status. The subject also remains chosen, so the next search combines
    // both.
    EXPECT_FALSE(shows(f, f.BtImp));
    EXPECT_TRUE(shows(f, f.BTPESQUISAR));
    f.BTPESQUISAR->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"));
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
    // One row is the heading row by itself, so the grid is empty.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_FALSE(shows(f, f.BtImp));
    EXPECT_FALSE(shows(f, f.BTEXCEL));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLTOTAL_PKE"))->Caption(), QStringLiteral("4"));
}

// "Cancelar" brings the screen's own procedure code back; it never filters a later search.
TEST_F(ProcessQueryTest, CancelLeavesNoChoiceBehindAsAFilter) {
    start();
    Query& f = informar();
    // Choices are made on several levels, down to procedure and form, so that any of them
    // surviving the cancel would shorten the list at the end.
    f.CMBDOC_AST->pick(kSubject6);
    f.CMBDOC_TOPICO->pick(kTopic9);
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE"));
    f.CMBMODULOVANTORIS->pick(QStringLiteral("ESTOQUE"));
    f.CMBFORMULARIO->pick(QStringLiteral("ESTOQUE_FRMMOVIMENTO"));
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("67901"));
    f.CMBSEL->pick(kStep);
    f.CMBSTATUS_PROCESSO->pick(kStatus11);
    // Picking a status brings up the search button, and erasing it removes the filter but leaves
    // the button. This is how the test reaches a search with no filter at all after a cancel.
    f.BTAPAGASTUSPKE->click();
    ASSERT_TRUE(shows(f, f.BTPESQUISAR));
    f.BTPESQUISAR->click();
    const qint64 total = one(DOC, QStringLiteral("SELECT COUNT(*) FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E'")).toLongLong();
    // The result may be longer than the first screen, so it is scrolled to its end before its size
    // is compared with the count of active steps.
    EXPECT_EQ(scrolledToEnd(f).size(), total);
}

// The grouping key from the choices, the listing it prints for each report kind, its
// headings at their tabs, its echo lines and footer.
TEST_F(ProcessQueryTest, EachCombinationPrintsItsListing) {
    start();
    struct Case {
        const char* name;
        std::function<void(Query&)> choose;
        // The key joins the chosen levels with "+". Without a subject it starts with the sign: a
        // module alone gives "+CMS", a subject and a module give "AST+CMS".
        const char* key;
        const char* kind;
        // 0 means the combination has no listing for that report kind; the headings, size and
        // footer are then not looked at.
        int jobs;
        QStringList headings;   // in print order
        // The size of the body text. It also serves to find the heading line on the page, so it
        // must match the layout exactly.
        double size;
        const char* footer;
        QStringList echoes;
    };
    // Each of these builds on the one before, so the levels are always picked from the top down.
    auto subject = [](Query& f) { f.CMBDOC_AST->pick(kSubject6); };
    auto topic = [](Query& f) {
        f.CMBDOC_AST->pick(kSubject6);
        f.CMBDOC_TOPICO->pick(kTopic9);
    };
    auto procedure = [topic](Query& f) {
        topic(f);
        f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE"));
    };
    auto process = [procedure](Query& f) {
        procedure(f);
        f.CMBPROCESSOS->pick(QStringLiteral("DP02-DOCUMENTAR O MOVIMENTO DE ESTOQUE"));
    };
    const QStringList layoutA{"PKE", "PROCESSO", "PRC", "PROCEDIMENTO", "TOP", "CFS", "REVISAO", "CMS", "SPKE", "BREQ"};
    // The listing for a single module differs from the one for a single subject in one column: AST
    // takes the place of CMS, since the module is already named in the echo line.
    QStringList layoutB = layoutA;
    layoutB[7] = QStringLiteral("AST");
    const QStringList layoutG2{"PKE", "PROCESSO", "PRC", "PROCEDIMENTO", "TOP", "TOPICO", "AST", "ASSUNTO",
                               "CFS", "FORMULARIO", "REVISAO", "CMS", "MODULO", "SPKE", "STATUS PROCESSO"};
    const QStringList layoutG1{"PKE", "PROCESSO", "PRC", "PROCEDIMENTO", "TOP", "AST", "CFS", "FORMULARIO", "REVISAO", "BREQ"};
    // Listings with the footer RELPKE echo subject, topic, procedure, process and module as code
    // and name, such as "MODULO .:2-ESTOQUE". Those with CSTAPRC echo the name alone, "MODULO
    // .:ESTOQUE". The kind ESTATISTICA prints nothing for the key "AST" but does print for
    // "+CMS+CFS".
    const QList<Case> cases{
        {"nothing chosen", [](Query&) {}, "", "PADRÃO", 1, layoutG2, 8, "CSTAPRC", {}},
        {"subject", subject, "AST", "PADRÃO", 1, layoutA, 6, "RELPKE", {"ASSUNTO .:6-" + kSubject6}},
        {"subject, statistics", subject, "AST", "ESTATISTICA", 0, {}, 0, "", {}},
        {"subject and status",
         [subject](Query& f) {
             subject(f);
             f.CMBSTATUS_PROCESSO->pick(kStatus11);
         },
         "AST+SPKE", "PADRÃO", 1, {"CFS", "FORMULARIO", "CMS", "MODULO", "REVISAO", "PKE", "BREQ"}, 6, "RELPKE",
         {"ASSUNTO .:6-" + kSubject6, "STATUS PKE .:" + kStatus11}},
        {"module", [](Query& f) { f.CMBMODULOVANTORIS->pick(QStringLiteral("ESTOQUE")); }, "+CMS", "PADRÃO", 1, layoutB, 6, "RELPKE",
         {"MODULO .:2-ESTOQUE"}},
        {"topic", topic, "AST+TOP", "PADRÃO", 1, {"PKE", "PROCESSO", "PRC", "PROCEDIMENTO", "CFS", "REVISAO", "CMS", "SPKE"}, 8, "RELPKE",
         {"ASSUNTO .:6-" + kSubject6, "TOPICO .:9-" + kTopic9}},
        {"procedure", procedure, "AST+TOP+PRC", "PADRÃO", 1, {"PKE", "PROCESSO", "CFS", "REVISAO", "CMS", "SPKE"}, 8, "RELPKE",
         {"TOPICO .:9-" + kTopic9, "PROCEDIMENTO .:14503-DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE"}},
        {"process", process, "AST+TOP+PRC+PKE", "PADRÃO", 1, {"CFS", "FORMULARIO", "CMS", "MODULO", "REVISAO", "SPKE"}, 8, "RELPKE",
         {"PROCESSO .:9984-DP02-DOCUMENTAR O MOVIMENTO DE ESTOQUE"}},
        {"module and status",
         [](Query& f) {
             f.CMBMODULOVANTORIS->pick(QStringLiteral("ESTOQUE"));
             f.CMBSTATUS_PROCESSO->pick(QStringLiteral("10%-IP-PROCESSO IMPLANTADO PARCIAL"));
         },
         "+CMS+SPKE", "PADRÃO", 1, layoutG1, 6, "CSTAPRC", {"MODULO .:ESTOQUE", "STATUS DO PROCESSO .:10%-IP-PROCESSO IMPLANTADO PARCIAL"}},
        {"module, form, statistics",
         [](Query& f) {
             f.CMBMODULOVANTORIS->pick(QStringLiteral("ESTOQUE"));
             f.CMBFORMULARIO->pick(QStringLiteral("ESTOQUE_FRMMOVIMENTO"));
         },
         "+CMS+CFS", "ESTATISTICA", 1, layoutG2, 8, "CSTAPRC", {"MODULO .:ESTOQUE", "FORMULARIO .:ESTOQUE_FRMMOVIMENTO"}},
        {"subject and module",
         [subject](Query& f) {
             subject(f);
             f.CMBMODULOVANTORIS->pick(QStringLiteral("ESTOQUE"));
         },
         "AST+CMS", "PADRÃO", 1, layoutG2, 8, "CSTAPRC", {"ASSUNTO .:" + kSubject6, "MODULO .:ESTOQUE"}},
    };
    ui::Printer& p = ui::printer();
    for (const Case& c : cases) {
        Query& f = informar();
        c.choose(f);
        // For "nothing chosen" the search button has not been shown yet. The case clicks it all
        // the same and expects a result that can be printed.
        f.BTPESQUISAR->click();
        ASSERT_TRUE(shows(f, f.BtImp)) << c.name;
        // The literal is UTF-8 and the Ã of "PADRÃO" takes two bytes in it; read as Latin-1 it
        // would become two characters and match no report kind.
        f.CMBRELATORIO->setText_(QString::fromUtf8(c.kind));
        print(f);
        EXPECT_EQ(f.AGRUPAR_POR(), QString::fromLatin1(c.key)) << c.name;
        ASSERT_EQ(ui->printing.jobs.size(), c.jobs) << c.name;
        ASSERT_EQ(ui->messages.size(), 1u) << c.name;
        // When nothing was printed the print button stays, so the user can choose another kind and
        // try again. After a successful print it is withdrawn, as checked below.
        if (c.jobs == 0) {
            EXPECT_EQ(ui->last().text, Query::kNadaImpresso) << c.name;
            EXPECT_TRUE(shows(f, f.BtImp)) << c.name;
            f.BtSair_Click();
            continue;
        }
        EXPECT_EQ(ui->last().text, QStringLiteral("Relatorios Impressos Com Sucesso !!!!")) << c.name;
        EXPECT_FALSE(shows(f, f.BtImp)) << c.name;
        const ui::PrintJob& job = ui->printing.jobs.front();
        EXPECT_EQ(job.orientation, 2);
        ASSERT_GE(job.pages.size(), 1) << c.name;
        const ui::PrintedPage& page = job.pages.front();
        // contains() on this list compares whole printed items, not parts of them, so echoes,
        // report line and footer must each be printed as one text with exactly this spelling.
        const QStringList texts = page.texts();
        for (const QString& e : c.echoes) EXPECT_TRUE(texts.contains(e)) << c.name << " " << e.toStdString();
        // With key "AST+TOP" the middle reads "PADRÃO-AST+TOP - Ordenadas Por .: CODIGO"; with an
        // empty key the two dashes follow each other, "PADRÃO- - Ordenadas Por".
        const QString report = kStep + QStringLiteral("    Relatorio .: ") + QString::fromUtf8(c.kind) + QStringLiteral("-") +
                               QString::fromLatin1(c.key) + QStringLiteral(" - Ordenadas Por .: CODIGO");
        EXPECT_TRUE(texts.contains(report)) << c.name;
        EXPECT_TRUE(texts.contains(QString::fromLatin1(c.footer))) << c.name;
        EXPECT_TRUE(texts.contains(QStringLiteral("Pág .:"))) << c.name;
        // The heading block: each heading at its place, left to right, in the body's size.
        int y = -1;
        // The first item with the first heading's text in the body size gives the line's height.
        // The test y < 0 keeps that first hit, and -1 left over means the heading was not found.
        for (const ui::PrintedText& t : page.items)
            if (t.text == c.headings.front() && t.size == c.size && y < 0) y = t.y;
        ASSERT_GE(y, 0) << c.name;
        QStringList line;
        QList<int> xs;
        // Items are taken in the order they were printed, not sorted by position, so the check on
        // xs below really tests left to right.
        for (const ui::PrintedText& t : page.items)
            if (t.y == y && t.size == c.size) {
                line << t.text;
                xs << t.x;
            }
        // Each heading at its tab, cut where the next column begins.
        ASSERT_EQ(line.size(), c.headings.size()) << c.name;
        // A heading may be cut, "REVISAO" to "REVISA" for example, so a prefix is enough. The
        // empty text has to be ruled out separately because every string starts with it.
        for (int i = 0; i < line.size(); ++i)
            EXPECT_TRUE(!line[i].isEmpty() && c.headings[i].startsWith(line[i])) << c.name << " " << line[i].toStdString();
        // is_sorted accepts equal neighbours; the set in the next check drops duplicates. Together
        // they require each heading to stand strictly to the right of the one before.
        EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end())) << c.name;
        EXPECT_EQ(QSet<int>(xs.begin(), xs.end()).size(), xs.size()) << c.name;
        f.BtSair_Click();
    }
    (void)p;
}

// Layout G2 past its page limit: the row past the page's lines opens page 2; each copy is a job of its own,
// numbered from page 1; a cancelled dialog prints and says nothing.
TEST_F(ProcessQueryTest, ThePageBreaksAtTheLimitAndEachCopyIsAJob) {
    QString rows;
    // Builds the VALUES list: i = 0 gives "(960000, 'DP90-PASSO 960000', 14505, 'E')" and later
    // rows begin with a comma. Both %2 are filled by the one arg() call. No IDPKE is given, so
    // these steps have no status and take one line each in print.
    for (int i = 0; i < 45; ++i)
        rows += QStringLiteral("%1(%2, 'DP90-PASSO %2', 14505, 'E')").arg(i ? QStringLiteral(", ") : QString()).arg(960000 + i);
    sql(DOC, QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES ") + rows);
    start();
    Query& f = informar();
    f.CMBDOC_AST->pick(kSubject6);
    f.CMBMODULOVANTORIS->pick(QStringLiteral("FISCAL"));
    f.BTPESQUISAR->click();
    // The 45 new steps and the demo's 9981, which comes first because its code is the lowest. It
    // is also the one row whose status text needs a second line.
    ASSERT_EQ(f.GRIDDADOS->Rows() - 1, 46);
    ui->clear();
    ui->printing.jobs.clear();
    // The first value cancels the dialog. The result must stay ready to print, since the accepted
    // print below works on the same search.
    ui->setPrintDialog({false, 1, QString()});
    f.BtImp->click();
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(shows(f, f.BtImp));

    print(f, 2);
    ASSERT_EQ(ui->printing.jobs.size(), 2);
    ASSERT_EQ(ui->messages.size(), 1u);
    for (const ui::PrintJob& job : ui->printing.jobs) {
        // Page 1 takes 39 of the 46 rows, page 2 the other 7.
        ASSERT_EQ(job.pages.size(), 2);
        const QStringList first = job.pages[0].texts(), second = job.pages[1].texts();
        // Page 1 holds grid rows 1 to 39 (the first row's status, longer than its column, goes on
        // to a second line of its own), page 2 the rest, under the heading block again.
        EXPECT_TRUE(first.contains(QStringLiteral("100%-HD-HOMOLOGADO-")));
        // Rows 39 and 40 are the two sides of the break. Row 40 must be missing from page 1 and
        // present on page 2, so a row lost or printed twice there is noticed.
        EXPECT_TRUE(first.contains(f.GRIDDADOS->TextMatrix(39, 1)));
        EXPECT_FALSE(first.contains(f.GRIDDADOS->TextMatrix(40, 1)));
        EXPECT_TRUE(second.contains(f.GRIDDADOS->TextMatrix(40, 1)));
        EXPECT_TRUE(second.contains(QStringLiteral("REVISAO").left(6)) || second.contains(QStringLiteral("REVISAO")));
        EXPECT_FALSE(second.contains(kStep));
        for (const QStringList& page : {first, second}) {
            EXPECT_TRUE(page.contains(QStringLiteral("CSTAPRC")));
            EXPECT_TRUE(page.contains(QStringLiteral("Versão.:1.01")));
        }
        // The page number is the last text printed on a page. The check runs for both jobs, so the
        // second copy has to start again at 1.
        EXPECT_EQ(first.last().trimmed(), QStringLiteral("1"));
        EXPECT_EQ(second.last().trimmed(), QStringLiteral("2"));
    }
}

// The subject eraser and every other choice withdraw print and export until the next search.
TEST_F(ProcessQueryTest, AChangeWithdrawsPrintAndExport) {
    start();
    Query& f = informar();
    f.CMBDOC_AST->pick(kSubject6);
    f.BTPESQUISAR->click();
    ASSERT_TRUE(shows(f, f.BtImp));
    f.BTAPAGAR_AST->click();
    EXPECT_FALSE(shows(f, f.BtImp));
    EXPECT_FALSE(shows(f, f.BTEXCEL));
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_TRUE(f.LBLLAST->Caption().isEmpty());
    EXPECT_TRUE(f.CMBDOC_AST->Text().isEmpty());
    // The subject was erased, so this search runs without a filter; it brings the print button
    // back so that the second eraser has something to withdraw.
    f.BTPESQUISAR->click();
    ASSERT_TRUE(shows(f, f.BtImp));
    f.BTAPAGADOR->click();
    EXPECT_FALSE(shows(f, f.BtImp));
    EXPECT_TRUE(shows(f, f.CMBFORMULARIO));
}

TEST_F(ProcessQueryTest, TheExportedWorkbookHoldsTheGrid) {
    start();
    Query& f = informar();
    f.CMBDOC_AST->pick(kSubject6);
    f.BTPESQUISAR->click();
    f.BTEXCEL->click();
    ASSERT_EQ(ui->openedFiles.size(), 1u);
    const QHash<QString, QString> cells = readSheet(ui->openedFiles.front());
    EXPECT_EQ(cells.value(QStringLiteral("B1")), QStringLiteral("RELATORIO VIZOR"));
    EXPECT_EQ(cells.value(QStringLiteral("A3")), QStringLiteral("PKE"));
    EXPECT_EQ(cells.value(QStringLiteral("P3")), QStringLiteral("STATUS DO PROCESSO"));
    // The title is in row 1, the headings in row 3 and the data from row 4 on. The four steps 9981
    // to 9984 therefore fill rows 4 to 7, which puts the name of 9984 in B7.
    EXPECT_EQ(cells.value(QStringLiteral("A4")), QStringLiteral("9981"));
    EXPECT_EQ(cells.value(QStringLiteral("B7")), QStringLiteral("DP02-DOCUMENTAR O MOVIMENTO DE ESTOQUE"));
    // Exporting withdraws its own button but leaves print available for the same result.
    EXPECT_FALSE(shows(f, f.BTEXCEL));
    EXPECT_TRUE(shows(f, f.BtImp));
}

} // namespace

namespace {

// Names with quotes and wildcards match only themselves; a long step name prints cut where
// the layout cuts it. The screen writes nothing (its connections are read only).
TEST_F(ProcessQueryTest, NamesMatchLiterallyAndPrintCut) {
    // 25 characters and 170 more make 195, far wider than any printed column.
    const QString longName = QStringLiteral("PASSO 'COM' ASPAS E 100% ") + QString(170, QLatin1Char('X'));
    // Two separate chains: subject 70 leads to step 700001 and subject 71 to step 710001. Read as
    // a LIKE pattern, "TOPICO %" would also match "TOPICO X", and a match across the chains would
    // bring 710001 into play. Quotes inside the SQL strings are doubled; a single one would end
    // the string early.
    sql(DOC, QStringLiteral("INSERT INTO vantoris_doc_ast (AST, ASSUNTO) VALUES (70, 'ASSUNTO ''A'' 100%'), (71, 'ASSUNTO _A_ 1000');"
                            "INSERT INTO vantoris_doc_ast_topico (TOP, AST, NOME_TOPICO) VALUES (70, 70, 'TOPICO %'), (71, 71, 'TOPICO X');"
                            "INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, TOP, SIT_REG) VALUES"
                            " (7001, 'PROC ''%''', 70, 'E'), (7101, 'PROC X', 71, 'E');"
                            "INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES (700001, '") +
                 QString(longName).replace(QStringLiteral("'"), QStringLiteral("''")) +
                 QStringLiteral("', 7001, 'E'), (710001, 'PASSO X', 7101, 'E');"));
    start();
    Query& f = informar();
    f.CMBDOC_AST->pick(QStringLiteral("ASSUNTO 'A' 100%"));
    // The label shows the code found for the chosen name, so the name with its quotes and percent
    // sign was resolved to subject 70.
    EXPECT_EQ(f.LBLLAST->Caption(), QStringLiteral("70"));
    EXPECT_EQ(items(f.CMBDOC_TOPICO), QStringList{QStringLiteral("TOPICO %")});
    f.BTPESQUISAR->click();
    EXPECT_EQ(listed(f), QStringList{QStringLiteral("700001")});
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 1), longName);
    print(f);
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const QStringList texts = ui->printing.jobs.front().pages.front().texts();
    EXPECT_FALSE(texts.contains(longName));
    bool cut = false;
    // The printed cell must be a beginning of the name between 21 and 49 characters long. The
    // lower limit stops a short fragment from passing as the cut name.
    for (const QString& t : texts) cut = cut || (t.size() <= 49 && !t.isEmpty() && longName.startsWith(t) && t.size() > 20);
    EXPECT_TRUE(cut);
}

// A result past 32,767 rows shows its first screen, counted as "more than" the bound; its
// statistics are counted when their tab is looked at; the print lists it whole, counted, to its
// last page.
TEST_F(ProcessQueryTest, AResultOfMoreThan32767RowsIsListedCountedAndPrinted) {
    // The seq_1_to_33000 table comes from MariaDB's sequence engine and yields one row per number,
    // here codes 800001 to 833000. All have status 11 and share procedure 14504 with one demo
    // step.
    sql(DOC, QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, IDPKE, SIT_REG)"
                            " SELECT 800000 + seq, CONCAT('PASSO ', seq), 14504, 11, 'E' FROM seq_1_to_33000"));
    start();
    Query& f = informar();
    f.CMBDOC_AST->pick(kSubject6);
    f.CMBDOC_TOPICO->pick(kTopic9);
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DAS RECEITAS"));
    f.BTPESQUISAR->click();
    ASSERT_EQ(f.GRIDDADOS->Rows() - 1, 100);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> mais de 1000 Items"));
    // Right after the search the statistics do not cover this result yet; clicking their tab is
    // what has them counted.
    EXPECT_NE(count(f, QStringLiteral("11")), QStringLiteral("33000"));
    f.TABGERAL->clickTab(Query::kTabModulos);
    EXPECT_EQ(count(f, QStringLiteral("11")), QStringLiteral("33000"));
    // The 33,000 new steps and the demo's one, which does not have status 11; hence the difference
    // of one between the two counts.
    EXPECT_EQ(count(f, QStringLiteral("PKE")), QStringLiteral("33001"));
    f.TABGERAL->clickTab(Query::kTabResultado);
    print(f);
    // Printing loads the rows still to come, so the grid goes from 100 rows to all 33,001 and the
    // caption changes from the bound to the exact number.
    ASSERT_EQ(f.GRIDDADOS->Rows() - 1, 33001);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 33001 Items"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(33001, 0), QStringLiteral("833000"));
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    // Layout D: 40 rows on the first page, 56 on each after it.
    const int pages = 1 + (33001 - 40 + 55) / 56;
    // After the 40 rows of page 1, 32,961 are left; at 56 a page they need 589 more pages, the
    // last holding 33 rows, so 590 in all. Adding 55 before the division rounds it up.
    EXPECT_EQ(ui->printing.jobs.front().pages.size(), pages);
    EXPECT_EQ(ui->printing.jobs.front().pages.last().texts().last().trimmed(), QString::number(pages));
}

} // namespace

namespace {

// A long result comes a screen at a time, by code or by name (names repeated, some missing),
// with or without a filter: the first screen is the start of the whole list, the grid scrolled
// to its end holds the whole list in its order, and the count says "more than" the bound until
// then (a shorter list is counted whole); the statistics of the listed rows come from the grid
// once it holds them all.
TEST_F(ProcessQueryTest, ALongResultComesAScreenAtATimeInItsOrder) {
    // Every ninth step has no name and the others share 37 names, so ordering by name meets both
    // nulls and ties. Every fourth has status 11 and every fifteenth is inactive. For status 11
    // that makes 625 - 41 = 584 new steps, below the bound of 1000, while the unfiltered cases
    // exceed it.
    sql(DOC, QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, IDPKE, SIT_REG)"
                            " SELECT 800000 + seq, IF(seq % 9 = 0, NULL, CONCAT('PASSO ', seq % 37)), 14504, IF(seq % 4 = 0, 11, seq % 3),"
                            " IF(seq % 15 = 0, 'X', 'E') FROM seq_1_to_2500"));
    start();
    struct Case {
        const char* name;
        const char* order;
        bool byStatus;
    };
    for (const Case& c : {Case{"by code", "CODIGO", false}, Case{"by name", "NOME", false}, Case{"status by name", "NOME", true}}) {
        // Adds the case's name to every failure in this round, including those raised inside the
        // helpers.
        SCOPED_TRACE(c.name);
        Query& f = informar();
        if (c.byStatus) f.CMBSTATUS_PROCESSO->pick(kStatus11);
        f.CMBORDENAR->setText_(QString::fromLatin1(c.order));
        f.BTPESQUISAR->click();
        QStringList want;
        {
            // The block limits the life of the connection scope and the recordset, so both are
            // gone before the form's grid is asked for more rows.
            db::ConnectionScope scope(DOC);
            // The form's order is checked against the database's own. PKE as second key settles
            // the order of repeated names, and MariaDB sorts missing names first. Without that
            // tie-break, rows with equal names could change places between one screen and the
            // next.
            for (db::Recordset rs(QStringLiteral("SELECT PKE FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E'") +
                                      (c.byStatus ? QStringLiteral(" AND IDPKE = 11") : QString()) +
                                      (QLatin1String(c.order) == QLatin1String("NOME") ? QStringLiteral(" ORDER BY SEL, PKE")
                                                                                       : QStringLiteral(" ORDER BY PKE")));
                 !rs.EOF_(); rs.MoveNext())
                want << rs[0].toString();
        }
        // Makes sure that more than one screen is needed; with 100 rows or fewer the scrolling
        // below would prove nothing.
        ASSERT_GT(want.size(), 100);
        EXPECT_EQ(listed(f), want.mid(0, 100));
        // Counted up to the bound before the rest is read.
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), want.size() > 1000 ? QStringLiteral("Foram selecionados >> mais de 1000 Items")
                                                                        : QStringLiteral("Foram selecionados >> %1 Items").arg(want.size()));
        EXPECT_TRUE(shows(f, f.BtImp));
        // Comparing the whole list in order also shows a row skipped or repeated where one screen
        // joins the next, which a comparison of sizes could miss.
        EXPECT_EQ(scrolledToEnd(f), want);
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> %1 Items").arg(want.size()));
        EXPECT_EQ(count(f, QStringLiteral("PKE")), QString::number(want.size()));
        f.BtSair_Click();
    }
    EXPECT_TRUE(ui->messages.isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
}

} // namespace
