// The support console's error register on the demo book, as a user of the support level: the
// list by each filter (closed errors never), one error with its occurrences, a correction filed
// from an error with its sheet, the listing "CONSULTA DE ERROS" and the reprint of a protocol.
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "tests/support/DbTest.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SheetPages.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/support/RcfiPrintouts.h"
#include "tools/support/SIS_FRMBREQ.h"

#include <QStackedWidget>
#include <functional>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS"), D = QStringLiteral("VANTORIS_DOC");

class BreqErrorsTest : public ScreenTest {
protected:
    void prepare() override { signIn(3, today()).userName = QStringLiteral("SUPORTE"); }
    SIS_FRMBREQ& screen() { return ui::Forms::get<SIS_FRMBREQ>(); }
    static int rowOf(const ui::FlexGrid& g, const QString& nr) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == nr) return r;
        return -1;
    }
    QString row(const QString& query) { return one(D, query).toString(); }
    QStringList printed() {
        QStringList texts;
        for (const ui::PrintJob& j : ui->printing.jobs)
            for (const ui::PrintedPage& p : j.pages) texts += p.texts();
        return texts;
    }
};

TEST_F(BreqErrorsTest, TheRegisterListsTheErrorsNotClosedByEachFilter) {
    SIS_FRMBREQ& f = screen();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5451));
    ASSERT_EQ(f.state(), QStringLiteral("PESQUISAR"));
    EXPECT_FALSE(shown(f, f.BTPESQUISAR));
    EXPECT_EQ(f.CMBORDENAR->Text(), QStringLiteral("DATA EMISSAO"));
    const QString form = row(QStringLiteral("SELECT C.FORMULARIO FROM vantoris_doc_pke_processo D JOIN vantoris_doc_ast_procedimento E ON E.PRC = D.PRC "
                                            "JOIN VANTORIS18_FORMULARIO C ON C.CFS = E.CFS WHERE D.PKE = 1187"));
    ASSERT_FALSE(form.isEmpty());
    const QString day2 = today().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    struct Case {
        const char* what;
        std::function<void(SIS_FRMBREQ&)> choose;
        QStringList errors;   // empty: nothing found
    };
    const QList<Case> cases = {
        {"module", [](SIS_FRMBREQ& s) { s.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR")); }, {"1", "3", "2"}},
        {"other module", [](SIS_FRMBREQ& s) { s.CMBMODULOVANTORIS->pick(QStringLiteral("MORVAN")); }, {"5"}},
        {"form", [&](SIS_FRMBREQ& s) { s.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR")); s.CMBFORMULARIO->pick(form); }, {"1"}},
        {"user", [](SIS_FRMBREQ& s) { s.CMBUSUARIO->pick(QStringLiteral("TESTE DA QUALIDADE")); }, {"1", "3"}},
        {"user and text", [](SIS_FRMBREQ& s) {
             s.CMBUSUARIO->pick(QStringLiteral("TESTE DA QUALIDADE"));
             s.TXTCODIGOERRO->setText_(QStringLiteral("CARREGAR_GRIDLOTE"));
         }, {"1"}},
        {"date", [&](SIS_FRMBREQ& s) {
             s.CMBUSUARIO->pick(QStringLiteral("SUPORTE"));
             s.MSKDATAEMISSAO->setText(day2);
         }, {"2"}},
        {"text with a quote", [](SIS_FRMBREQ& s) {
             s.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR"));
             s.TXTCODIGOERRO->setText_(QStringLiteral("GRAVAR_'MOVIMENTO"));
         }, {}},
        {"no filter but a tree choice", [](SIS_FRMBREQ& s) { s.ATUALIZAR_PESQUISA(); }, {"1", "3", "2", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.BTAPAGADOR_Click();
        f.MSKDATAEMISSAO->setText(QStringLiteral("__/__/____"));
        c.choose(f);
        EXPECT_TRUE(shown(f, f.BTPESQUISAR));
        ui->clear();
        f.BTPESQUISAR_Click();
        const QStringList& want = c.errors;
        if (want.isEmpty()) {
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_EQ(ui->last().text, SIS_FRMBREQ::kSemSelecao);
            EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
            EXPECT_EQ(f.GRIDERRO->Rows(), 1);
            EXPECT_TRUE(shown(f, f.BTPESQUISAR));
            EXPECT_FALSE(shown(f, f.BTIMPRIMIR));
            continue;
        }
        EXPECT_TRUE(ui->messages.isEmpty());
        // Ordered by the first day of each error, oldest first; the closed error 4 never.
        EXPECT_EQ(column(*f.GRIDERRO, 0), want);
        EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMBREQ::kTabErros);
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> %1 Items").arg(want.size()));
        EXPECT_FALSE(shown(f, f.BTPESQUISAR));
        EXPECT_TRUE(shown(f, f.BTIMPRIMIR));
    }

    // The row of error 1 with its place in the tree and its status.
    const int r1 = rowOf(*f.GRIDERRO, QStringLiteral("1"));
    ASSERT_GT(r1, 0);
    EXPECT_EQ(f.GRIDERRO->TextMatrix(r1, 1), QStringLiteral("Q-0152-00044"));
    EXPECT_EQ(f.GRIDERRO->TextMatrix(r1, 6), QStringLiteral("VIZOR"));
    EXPECT_EQ(f.GRIDERRO->TextMatrix(r1, 7), form);
    EXPECT_TRUE(f.GRIDERRO->TextMatrix(r1, 8).startsWith(QStringLiteral("1187-"))) << f.GRIDERRO->TextMatrix(r1, 8).toStdString();
    EXPECT_TRUE(f.GRIDERRO->TextMatrix(r1, 9).startsWith(QStringLiteral("14001-")));
    EXPECT_EQ(f.GRIDERRO->TextMatrix(r1, 3), today().addDays(-6).toString(QStringLiteral("dd/MM/yyyy")));
    // An undocumented step of one digit: no place, the module and status still shown.
    const int r5 = rowOf(*f.GRIDERRO, QStringLiteral("5"));
    ASSERT_GT(r5, 0);
    EXPECT_TRUE(f.GRIDERRO->TextMatrix(r5, 8).isEmpty());
    EXPECT_EQ(f.GRIDERRO->TextMatrix(r5, 6), QStringLiteral("MORVAN"));

    // Ordered by the user's name.
    f.CMBORDENAR->setText_(QStringLiteral("USUARIO"));
    f.ATUALIZAR_PESQUISA();
    f.BTPESQUISAR_Click();
    QStringList names;
    for (const QString& nr : column(*f.GRIDERRO, 0))
        names << one(V, QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ") +
                            row(QStringLiteral("SELECT CUS FROM VANTORIS_ERRO WHERE NR_ERRO = ") + nr)).toString();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(names.size(), 4);

    // A date typed in part or impossible searches nothing and is typed again.
    for (const char* bad : {"12/__/____", "31/02/2026"}) {
        f.ATUALIZAR_PESQUISA();
        f.MSKDATAEMISSAO->setText(QString::fromLatin1(bad));
        ui->clear();
        f.BTPESQUISAR_Click();
        ASSERT_EQ(ui->messages.size(), 1) << bad;
        EXPECT_EQ(f.MSKDATAEMISSAO->Text(), QStringLiteral("__/__/____"));
        EXPECT_FALSE(f.TABGERAL->isTabVisible(SIS_FRMBREQ::kTabErros));
    }

    // A module name without a row sets no module and offers every form.
    f.CMBMODULOVANTORIS->setText_(QStringLiteral("MODULO QUE NÃO EXISTE"));
    f.CMBMODULOVANTORIS_Click();
    EXPECT_TRUE(f.LBLCODCMS->Caption().isEmpty());
    EXPECT_EQ(f.CMBFORMULARIO->ListCount(), count(D, QStringLiteral("VANTORIS18_FORMULARIO"), QStringLiteral("SIT_REG = 'E'")));

    // The RCFI option of step 5454 lists nothing and says nothing.
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5454));
    EXPECT_EQ(f.LBLIDtBREQ->Caption(), QStringLiteral("1"));
    f.CMBOPCAO->pick(QStringLiteral("RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA"));
    EXPECT_EQ(f.LBLIDtBREQ->Caption(), QStringLiteral("2"));
    f.ATUALIZAR_PESQUISA();
    ui->clear();
    f.BTPESQUISAR_Click();
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_FALSE(f.TABGERAL->isTabVisible(SIS_FRMBREQ::kTabErros));
}

TEST_F(BreqErrorsTest, AnErrorOpensWithItsOccurrences) {
    SIS_FRMBREQ& f = screen();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5451));
    f.ATUALIZAR_PESQUISA();
    f.BTPESQUISAR_Click();
    const int r = rowOf(*f.GRIDERRO, QStringLiteral("1"));
    ASSERT_GT(r, 0);
    f.GRIDERRO->clickCell(r, 2);
    EXPECT_EQ(f.state(), QStringLiteral("SEL_ERRO"));
    EXPECT_EQ(f.LBLNR_ERRO->Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMBREQ::kTabCes);
    EXPECT_EQ(f.LBLCOD_ERRO->Caption(), QStringLiteral("Q-0152-00044"));
    EXPECT_EQ(f.LBLERRO->Caption(), QStringLiteral("CARREGAR_GRIDLOTE"));
    EXPECT_EQ(f.LBLQTDE->Caption(), QStringLiteral("3"));
    EXPECT_EQ(f.LBLPKE_CSTA->Caption(), QStringLiteral("1187"));
    EXPECT_EQ(f.MSKDATAEMISSAO->Text(), today().addDays(-6).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(f.LBLFCEMISSAO->Caption(), QStringLiteral("TESTE DA QUALIDADE-") + f.MSKDATAEMISSAO->Text() + QStringLiteral("-08:15:00"));
    EXPECT_FALSE(f.LBLSTATUS_ERRO->Caption().isEmpty());
    // One row per occurrence, who met it and where.
    const ui::FlexGrid& g = *f.GRIDDETALHE_ERRO;
    ASSERT_EQ(g.Rows(), 4);
    ASSERT_EQ(g.Cols(), 13);
    EXPECT_EQ(g.TextMatrix(0, 6), QStringLiteral("USUARIO"));
    EXPECT_EQ(column(g, 6), (QStringList{"1-TESTE", "1-TESTE", "3-SUPORTE"}));
    EXPECT_EQ(column(g, 7), (QStringList{"ESTACAO01", "ESTACAO01", "ESTACAO02"}));
    EXPECT_EQ(g.TextMatrix(1, 5), QStringLiteral("Q-0152-00044"));
    EXPECT_TRUE(g.TextMatrix(1, 9).startsWith(QStringLiteral("14001-")));
    EXPECT_TRUE(g.Enabled());
    // The step list is closed until "CANCELAR"; the other module's screen rests, named.
    EXPECT_FALSE(f.FRAOPCAO->isEnabled());
    EXPECT_FALSE(f.BTESTCAD->isEnabled());
    EXPECT_TRUE(f.BTESTCAD->toolTip().contains(QStringLiteral("CADASTROS")));
}

TEST_F(BreqErrorsTest, ACorrectionFromAnErrorIsFiledWithTheErrorsModuleAndPrinted) {
    SIS_FRMBREQ& f = screen();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5454));
    f.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR"));
    f.BTPESQUISAR_Click();
    EXPECT_FALSE(shown(f, f.BTIMPRIMIR));
    const int r = rowOf(*f.GRIDERRO, QStringLiteral("1"));
    ASSERT_GT(r, 0);
    // The search panel is left on another module: the correction still takes the error's own.
    f.CMBMODULOVANTORIS->setText_(QStringLiteral("MORVAN"));
    f.LBLCODCMS->setCaption(QStringLiteral("7"));
    f.GRIDERRO->clickCell(r, 0);
    ASSERT_EQ(f.state(), QStringLiteral("SEL_ERRO"));
    EXPECT_EQ(f.LBLNR_BREQ->Caption(), QStringLiteral("NOVO"));
    EXPECT_EQ(f.TXTTITULO->Text(), QStringLiteral("Q-0152-00044-CARREGAR_GRIDLOTE"));
    EXPECT_TRUE(shown(f, f.BTSALVAR));
    f.TXTDETALHE_BREQ->setText_(QStringLiteral("O lote 'P190001' repete a etiqueta"));
    ui->printing.jobs.clear();
    ui->clear();
    f.BTSALVAR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    const QString nr = row(QStringLiteral("SELECT NR_BREQ FROM VANTORIS_ERRO WHERE NR_ERRO = 1"));
    ASSERT_FALSE(nr.isEmpty());
    EXPECT_EQ(row(QStringLiteral("SELECT SPK FROM VANTORIS_ERRO WHERE NR_ERRO = 1")), QStringLiteral("976"));
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', IDtBREQ, CMS, PKE, TITULO_BREQ, DESCRICAO_BREQ, SPK) FROM VANTORIS_BREQ WHERE NR_BREQ = ") + nr),
              QStringLiteral("1|15|1187|Q-0152-00044-CARREGAR_GRIDLOTE|O lote 'P190001' repete a etiqueta|946"));

    // The sheet: one portrait page with the error, the place and the details.
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(ui->printing.jobs[0].orientation, 1);
    EXPECT_EQ(ui->printing.jobs[0].pages.size(), 1);
    const QStringList t = printed();
    for (const QString& want : {QStringLiteral("BREQ-SISTEMA VANTORIS18 "), nr, QStringLiteral("CORREÇOES DE ERROS DO SISTEMA VANTORIS - NR ERRO >> 1"),
                                QStringLiteral("ERRO >> CARREGAR_GRIDLOTE"), QStringLiteral("PRIORIDADE-> BAIXA"),
                                QStringLiteral("MODULO DO SISTEMA .:15-VIZOR"), QStringLiteral("DETALHES DO ERRO  "),
                                QStringLiteral("O lote 'P190001' repete a etiqueta"), QStringLiteral("PROCESSO .:1187-CQ-AUDITAR LOTE")})
        EXPECT_TRUE(t.contains(want)) << want.toStdString() << "\n" << t.join(QLatin1Char('\n')).toStdString();

    // The error is taken: it is still listed, and a second correction from it is refused by name.
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5452));
    ui::sendKeys(f.TXTNUMERO, nr + QStringLiteral("\r"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLNR_ERRO->Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.LBLCOD_ERRO->Caption(), QStringLiteral("Q-0152-00044"));
    EXPECT_EQ(f.GRIDDETALHE_ERRO->Rows(), 4);
}

TEST_F(BreqErrorsTest, TheListingPrintsTheLoadedGridOnce) {
    SIS_FRMBREQ& f = screen();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5451));
    f.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR"));
    f.BTPESQUISAR_Click();
    ASSERT_TRUE(shown(f, f.BTIMPRIMIR));
    ui->printing.jobs.clear();
    ui->clear();
    f.BTIMPRIMIR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!"));
    EXPECT_FALSE(shown(f, f.BTIMPRIMIR));
    EXPECT_EQ(f.CHAVE_RELATORIO, QStringLiteral("+MODULO"));
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(ui->printing.jobs[0].orientation, 2);
    const QStringList t = printed();
    for (const QString& want : {QStringLiteral("CONSULTA DE ERROS -SISTEMA VANTORIS"), QStringLiteral("VIZOR"),
                                QStringLiteral("Foram selecionados >> 3 Items"), QStringLiteral("Nr"), QStringLiteral("PROCESSO"),
                                QStringLiteral("Q-0152-00044"), QStringLiteral("0051-RDPDFISCALRSNF"), QStringLiteral("CARREGAR_GRIDLOTE")})
        EXPECT_TRUE(t.contains(want)) << want.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Q-0152-00031")));   // closed
}

// A module with many open errors: the first screen is the start of the list by day (errors of
// one day by number), the grid scrolled to its end holds the whole list, counted "more than" the
// bound until then; the listing prints every one of them, counted.
TEST_F(BreqErrorsTest, ALongListComesAScreenAtATimeAndPrintsWhole) {
    sql(D, QStringLiteral("INSERT INTO VANTORIS_ERRO (NR_ERRO, COD_ERRO, PKE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
                          " SELECT 1000 + seq, CONCAT('T-', seq), '1187', '14001', 15, CONCAT('PROC_', seq % 7), 1, 1,"
                          " CURDATE() - INTERVAL seq % 40 DAY, '10:00:00', IF(seq % 6 = 0, 999, 975), 'E' FROM seq_1_to_1400"));
    QStringList want;
    {
        db::ConnectionScope c(D);
        for (db::Recordset rs(QStringLiteral("SELECT NR_ERRO FROM VANTORIS_ERRO WHERE SIT_REG = 'E' AND SPK <> 999 AND CMS = 15"
                                             " ORDER BY DT_EM, NR_ERRO"));
             !rs.EOF_(); rs.MoveNext())
            want << rs[0].toString();
    }
    ASSERT_GT(want.size(), 1000);
    SIS_FRMBREQ& f = screen();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5451));
    f.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR"));
    f.BTPESQUISAR_Click();
    EXPECT_EQ(column(*f.GRIDERRO, 0), want.mid(0, 100));
    EXPECT_EQ(f.LINHA_GRID, 100);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> mais de 1000 Items"));
    for (int i = 0; i < 3 && f.GRIDERRO->fetchMoreRows(); ++i) {}
    EXPECT_EQ(column(*f.GRIDERRO, 0), want.mid(0, 400));
    EXPECT_EQ(f.LINHA_GRID, 400);
    ui->printing.jobs.clear();
    f.BTIMPRIMIR_Click();
    EXPECT_EQ(column(*f.GRIDERRO, 0), want);
    EXPECT_EQ(f.LINHA_GRID, want.size());
    const QString count = QStringLiteral("Foram selecionados >> %1 Items").arg(want.size());
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), count);
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const QStringList t = printed();
    EXPECT_TRUE(t.contains(count));
    EXPECT_TRUE(t.contains(QStringLiteral("T-%1").arg(want.last().toLongLong() - 1000)));
}

// The key names the filters set. The first page holds 60 rows, every further one 76 or as many
// as the paper holds above the footer where that is fewer, each on a sheet of paper of its own with
// its footer and own number; every row is one line at 6 points, its procedure, topic and subject
// printed by their codes (the grid shows them with their names); a row without a code counts but
// prints nothing; the module's own key lays it out apart.
TEST_F(BreqErrorsTest, TheListingBreaksItsPagesByTheRowCount) {
    using support::chaveRelatorio;
    EXPECT_EQ(chaveRelatorio(false, false, false), QStringLiteral("GERAL"));
    EXPECT_EQ(chaveRelatorio(true, false, true), QStringLiteral("+MODULO+USUARIO"));
    EXPECT_EQ(chaveRelatorio(true, true, true), QStringLiteral("+MODULO+FORMULARIO+USUARIO"));
    EXPECT_EQ(chaveRelatorio(false, true, false), QStringLiteral("+FORMULARIO"));
    ui->printing.realOutput = true;
    ui::printer().setDeviceName(QString());
    struct Case { int rows; int pages; };
    for (const Case& c : {Case{60, 1}, Case{61, 2}, Case{74, 2}, Case{200, 0}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        // The cells as the error register's load fills them.
        ui::FlexGrid grid(QStringLiteral("GRIDERRO"), nullptr, c.rows + 1, 13);
        for (int r = 1; r <= c.rows; ++r) {
            const QStringList cells = {QString::number(r), r == 2 ? QString() : QStringLiteral("C-%1").arg(r), QString(40, QLatin1Char('E')),
                                       QStringLiteral("19/12/2026"), QStringLiteral("10:00:00"), QStringLiteral("3"), QStringLiteral("VIZOR"),
                                       QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), QStringLiteral("1187-CQ-AUDITAR LOTE"),
                                       QStringLiteral("14001-VELDO - CONTROLE DE QUALIDADE DE ORDEM DE SERVIÇO"),
                                       QStringLiteral("0001-INSPEÇÃO DE SERVIÇO"), QStringLiteral("0003-CONTROLE DE QUALIDADE")};
            for (int k = 0; k < cells.size(); ++k) grid.setTextMatrix(r, k, cells[k]);
        }
        ui->printing.jobs.clear();
        listing::Controls ctl;
        ctl.title = QStringLiteral("CONSULTA DE ERROS -SISTEMA VANTORIS");
        const listing::Outcome out = RELATORIO_CONSULTA_ERROS(QStringLiteral("GERAL"), ctl, grid);
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const ui::PrintJob& job = ui->printing.jobs[0];
        if (c.pages > 0) EXPECT_EQ(job.pages.size(), c.pages);
        EXPECT_EQ(out.pages, job.pages.size());
        EXPECT_EQ(job.sheets, job.pages.size()) << "a page of the listing went on on a sheet of paper of its own";
        for (int p = 0; p < job.pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const QStringList page = job.pages[p].texts();
            EXPECT_EQ(page.count(QStringLiteral("0051-RDPDFISCALRSNF")), 1);
            EXPECT_TRUE(page.contains(QStringLiteral(" %1 ").arg(p + 1)));
        }
        // The rows printed (all but row 2, 59 of them on the first page), each by its code.
        const QString fault = testing_support::rowsPerPageFault(job, c.rows - 1, 59, 76, [](const ui::PrintedText& t, int k) {
            return t.text == QStringLiteral("C-%1").arg(k == 1 ? 1 : k + 1);
        });
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        const QStringList t = printed();
        EXPECT_FALSE(t.contains(QStringLiteral("C-2")));
        EXPECT_TRUE(t.contains(QString(40, QLatin1Char('E'))));   // whole, past the 30 characters of its design
        for (const char* code : {"14001", "0001", "0003"}) EXPECT_TRUE(t.contains(QLatin1String(code))) << code;
        for (const char* name : {"QUALIDADE", "INSPEÇÃO"}) EXPECT_FALSE(t.join(QLatin1Char(' ')).contains(QString::fromUtf8(name))) << name;
        // As a reader of the paper counts them: 60 rows on the first sheet, the rest on the next ones.
        QString error;
        const QList<PdfPage> paper = pdfWords(job.file, &error);
        ASSERT_EQ(paper.size(), job.pages.size()) << error.toStdString();
        int first = 0;
        for (const PdfWord& w : paper[0].words) first += w.text.startsWith(QStringLiteral("C-"));
        EXPECT_EQ(first, std::min(c.rows, 60) - (c.rows >= 2 ? 1 : 0));
        const QStringList faults = sheetFaults(paper, 18, true);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
    // Layout A, of the module's key alone: the dates stand further right, the step wider.
    const listing::Member a = support::consultaErros(QStringLiteral("+MODULO")), b = support::consultaErros(QStringLiteral("+MODULO+USUARIO"));
    EXPECT_EQ(a.columns[3].tab, 100);
    EXPECT_EQ(b.columns[3].tab, 90);
    EXPECT_EQ(a.columns[7].cut, 40);
    EXPECT_EQ(b.columns[7].cut, 60);
}

TEST_F(BreqErrorsTest, AProtocolIsReprintedAndAProcessInDevelopmentPrintsUnlessTold) {
    SIS_FRMBREQ& f = screen();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5456));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("101\r"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    ASSERT_TRUE(shown(f, f.BTREIMPRIMIR));
    ui->printing.jobs.clear();
    ui->clear();
    f.BTREIMPRIMIR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const QStringList t = printed();
    EXPECT_TRUE(t.contains(QStringLiteral("101")));
    EXPECT_TRUE(t.contains(QStringLiteral("PRIORIDADE-> BAIXA")));
    // A type 2 protocol's sheet: neither the type block nor the details.
    const QString tipo = row(QStringLiteral("SELECT IDtBREQ FROM VANTORIS_BREQ WHERE NR_BREQ = 101"));
    if (tipo == QLatin1String("2")) EXPECT_FALSE(t.contains(QStringLiteral("DETALHES DO ERRO  ")));

    // A queue that refuses the sheet: it says so by name, and no success is told.
    ui->printing.installed = {QStringLiteral("LASER_SUPORTE")};
    ui->printing.refusing = {QStringLiteral("LASER_SUPORTE")};
    ASSERT_TRUE(ui::selectPrinter(QStringLiteral("LASER_SUPORTE")));
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5456));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("101\r"));
    ui->clear();
    f.BTREIMPRIMIR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("LASER_SUPORTE"))) << ui->last().text.toStdString();
    EXPECT_EQ(ui->printing.refused.size(), 1);
    ui::printer().useDefaultDevice();
    ui->printing.refusing.clear();
    f.BTCANCELAR_Click();

    // "PDS" with the printing turned off files without a sheet.
    f.BTGERARBREQ_Click();
    f.CMBDOC_AST->pick(QStringLiteral("SUPORTE AO USUARIO"));
    f.CMBDOC_TOPICO->pick(QStringLiteral("RCFI"));
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("RCFI - RELATORIO DE COMUNICAÇÃO COM O SUPORTE"));
    f.CMBPROCESSOS->pick(QStringLiteral("RCFI-CONSULTAR PROTOCOLO"));
    f.CMBPOSICAO_PDS->pick(QStringLiteral("40%-IK-AGUARDA TESTES"));
    f.CHECKBREQ->setValue(1);
    ui->printing.jobs.clear();
    ui->clear();
    f.BTPDS_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!"));
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_BREQ"), QStringLiteral("PKE = 2021")), 1);
}

} // namespace
