// The expedition protocol screen in the mode the main window opens it: step choice, work
// queue, protocol queue, and every tab of a loaded RMX for each kind of RMX in the demo.
#include "app/ABERTURA.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"
#include "protocols/rmx/RmxDisplay.h"
#include "protocols/rmx/RmxQueue.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QCoreApplication>
#include <QDate>
#include <QLayout>
#include <QStackedWidget>

using namespace testing_support;

namespace {

using Screen = ::VIZOR_FRMPSS_RMX;
// The schema that holds the RMX, fiscal, contract and product tables read here. The company's
// fiscal profile sits in another one, so the two tests that change it pass PELUMA by name.
const QString V = QStringLiteral("VANTORIS");
// Picking this step takes the screen from INICIAR to SEL. Cancelar goes back to INICIAR, so a test
// that loads a second RMX has to pick it again before typing the number.
const QString kStep = QStringLiteral("CQ01-CONSULTAR PROTOCOLOS RMX");
// The one answer for a number that is not registered and for text that is no usable number at all.
// It is compared whole, so the blank before the comma and the one at the end count.
const QString kNotFound = QStringLiteral(
    "RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,"
    "OU SE O MESMO NÃO FOI EXCLUIDO ");

// Expected dates are counted from the scripted today, as the demo rows are: day(-12) is the date
// of an entry invoice twelve days old, day(28) the due date of a 28-day payment.
QString day(int offset = 0) { return ui::ScriptedUi::today().addDays(offset).toString(QStringLiteral("dd/MM/yyyy")); }

// The helpers stack up: screen() gets the form, queue() picks the step on it, loaded() types a
// number into that queue. None of them checks its outcome, so a test that depends on a load
// asserts the messages, the state or a caption first.
class RmxScreenTest : public ScreenTest {
protected:
    // The caller context has to be in place before the form is first asked for, because the form
    // takes its mode from it. Tests for another mode overwrite it before their first call to
    // screen().
    void prepare() override {
        LoginContext& who = login::edit();
        who.userName = QStringLiteral("TESTE DA QUALIDADE");
        who.companyCode = QStringLiteral("1");
        g::CONTEXTO_CHAMADOR = QStringLiteral("VELDO");
    }
    // Gives the loaded form, or a new one after BtSair has closed it. The test of the modes relies
    // on this: each pass leaves through BtSair so that the next call reads the context afresh.
    Screen& screen() { return ui::Forms::get<Screen>(); }
    // The screen with a step chosen: the protocol queue.
    Screen& queue() {
        Screen& s = screen();
        s.CMBSEL->pick(kStep);
        return s;
    }
    // The carriage return is what starts the load; digits alone just fill the box. The form is
    // returned even when the number was refused.
    Screen& loaded(const QString& rmx) {
        Screen& s = queue();
        ui::sendKeys(s.TXTRMX, rmx + QStringLiteral("\r"));
        return s;
    }
    // The text of the newest box, empty when there was none. Streamed into assertions, it makes a
    // failed load report the reason the screen gave.
    QString why() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

// A label name the screen does not have is a run-time error, never a label made up on the spot
// whose caption nobody else reads.
TEST_F(RmxScreenTest, AnUnknownLabelNameIsAnError) {
    Screen& s = screen();
    // The same pointer both times means that the lookup finds the form's own label rather than
    // building one for each call.
    EXPECT_EQ(s.L(QStringLiteral("LBLRMX")), s.L(QStringLiteral("LBLRMX")));
    EXPECT_NO_THROW(s.cap(QStringLiteral("LBLCODPROD")));
    // One character too many is enough to fail: the name has to match whole, with no nearest or
    // prefix match.
    EXPECT_THROW(s.cap(QStringLiteral("LBLRMX_")), ui::RuntimeError);
    EXPECT_THROW(s.L(QStringLiteral("LBLNAOEXISTE")), ui::RuntimeError);
}

// Exit and cancel as each state offers them; a state the screen's table does not know (a step
// being closed or refused) offers neither, and help stays on the screen.
TEST_F(RmxScreenTest, ExitAndCancelShowAsTheStateOffersThem) {
    Screen& s = screen();
    const struct {
        const char* state;
        bool exit, cancel;
    } cases[] = {{"INICIAR", true, false}, {"INFORMAR", true, true}, {"SEL", true, true},
                 {"CONCLUIR", false, false}, {"FECHAR FISCAL", false, false}, {"RECUSAR", false, false}};
    for (const auto& c : cases) {
        // The state is set by hand and MOSTRAR_BOTOES applies it, so the button table is checked
        // without running a step or touching the database.
        s.setState(QString::fromLatin1(c.state));
        s.MOSTRAR_BOTOES();
        // isVisibleTo asks whether the button would show if the form did. The form itself is not
        // on display in this test, so isVisible would be false for each button and prove nothing.
        EXPECT_EQ(s.BtSair->isVisibleTo(&s), c.exit) << c.state;
        EXPECT_EQ(s.BTCANCELAR->isVisibleTo(&s), c.cancel) << c.state;
        EXPECT_TRUE(s.BTAJUDA->isVisibleTo(&s)) << c.state;
        // Concluir stays hidden in all six states, the one called CONCLUIR included, because the
        // state alone does not bring it up.
        EXPECT_FALSE(s.BtConcluir->isVisibleTo(&s)) << c.state;
    }
}

// The checks live in a callback that runs while the menu click has the form open. `walked` is
// tested at the end because a form that did not open would otherwise skip them all and still pass.
TEST_F(RmxScreenTest, TheMainWindowOpensTheQualityControlModeOnTheWorkQueue) {
    auto& main = ui::Forms::get<ABERTURA>();
    ui->clear();
    bool walked = false;
    ui->onShow(QStringLiteral("VIZOR_FRMPSS_RMX"), [&](ui::Form* f) {
        // The cast is unchecked; it holds because the callback is registered under this very
        // form's name.
        auto& s = *static_cast<Screen*>(f);
        walked = true;
        EXPECT_EQ(s.LBLPRC->Caption(), QStringLiteral("97705"));
        EXPECT_EQ(s.LBLFORMULARIO->Caption(), QStringLiteral("RMX-EXPEDICAO"));
        EXPECT_EQ(s.LBLSELECAO->Caption(), QStringLiteral("RMX - CONTROLE DE QUALIDADE DA EXPEDIÇÃO"));
        EXPECT_EQ(s.windowTitle(), QStringLiteral("PROTOCOLO RMX "));
        EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
        ASSERT_EQ(s.CMBSEL->ListCount(), 2);
        // The work queue: the rows waiting for the RMX steps 218 to 220, whatever the document.
        EXPECT_TRUE(s.GRIDDADOS->isVisibleTo(&s));
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 6), QStringLiteral("DADOS DA EMISSÃO "));
        // Columns 2 and 5 are read side by side: 280001 waits for step 219, 280002 for 220, 280003
        // for 218 and 280006 for 219 again.
        EXPECT_EQ(column(s.GRIDDADOS, 2), (QStringList{"280001", "280002", "280003", "280006"}));
        EXPECT_EQ(column(s.GRIDDADOS, 5), (QStringList{"219", "220", "218", "219"}));
        // User, date and time are joined by plain hyphens. A row with no user leaves the cell
        // empty, while a user who cannot be found leaves just the name out, so that cell begins
        // with the hyphen.
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(1, 6), QStringLiteral("TESTE DA QUALIDADE-") + day() + QStringLiteral("-08:30"));
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(3, 6), QString());                                       // no user
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(4, 6), QStringLiteral("-") + day() + QStringLiteral("-09:10"));   // a user no longer registered
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(1, 7), QStringLiteral("501-RMX NA EXPEDIÇÃO"));
        EXPECT_EQ(s.LBLAJUDA->Caption(), QStringLiteral("SELECIONE UMA DAS OPÇOES"));
        EXPECT_FALSE(s.BTCANCELAR->isVisibleTo(&s));
        // A click on the work queue opens nothing in this mode.
        s.GRIDDADOS->clickCell(1, 0);
        EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));

        s.CMBSEL->pick(kStep);
        EXPECT_EQ(s.LBLPKE->Caption(), QStringLiteral("28001"));
        EXPECT_EQ(s.state(), QStringLiteral("SEL"));   // the queue is shown with the state already at "SEL"
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 1), QStringLiteral("EMISSÃO"));
        EXPECT_EQ(s.GRIDDADOS->Rows(), 1 + count(V, QStringLiteral("VIZOR_RMX"), QStringLiteral("SIT_REG = 'E'")));   // every active RMX, whatever its status
        EXPECT_TRUE(s.BTCANCELAR->isVisibleTo(&s));

        ui::sendKeys(s.TXTRMX, QStringLiteral("280001\r"));
        EXPECT_EQ(s.cap(QStringLiteral("LBLRMX")), QStringLiteral("280001")) << why().toStdString();
        EXPECT_EQ(s.TABGERAL->Tab(), 1);
        EXPECT_FALSE(s.BtConcluir->isVisibleTo(&s));
        s.BTCANCELAR->click();
        EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
        // Still two steps: a list filled again on the way back without being emptied first would
        // hold four.
        EXPECT_EQ(s.CMBSEL->ListCount(), 2);
        EXPECT_EQ(s.cap(QStringLiteral("LBLRMX")), QString());
        // Leaving from inside the callback lets MNU_RMX_Click come back, after which the form must
        // be unloaded and not merely hidden.
        s.BtSair->click();
    });
    main.MNU_RMX_Click();
    EXPECT_TRUE(walked);
    EXPECT_EQ(ui->shownForms, QStringList{QStringLiteral("VIZOR_FRMPSS_RMX")});
    EXPECT_FALSE(ui::Forms::isLoaded<Screen>());
}

// The queue is compared with the demo rows first, then a duplicate link is added, then the type
// filter is moved. The order matters, as the later filter checks also prove that the duplicate
// repeats nothing.
TEST_F(RmxScreenTest, TheProtocolQueueListsEachRmxOnceWithItsCountersAndNarrowsByType) {
    Screen& s = queue();
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // The entry for all types is the last of the list and the one selected on arrival, so the
    // queue starts unfiltered.
    EXPECT_EQ(s.CMBOPCAO->List(s.CMBOPCAO->ListCount() - 1), QStringLiteral("TODOS OS TIPOS DE RMX"));
    EXPECT_EQ(s.CMBOPCAO->Text(), QStringLiteral("TODOS OS TIPOS DE RMX"));
    const QStringList rmx = column(s.GRIDDADOS, 0);
    // The order is by number and not by text: 7001 comes before 49001 and 49001 before 280001,
    // whereas sorted as text 280001 would lead.
    EXPECT_EQ(rmx, (QStringList{"7001", "7002", "7003", "7004", "7201", "7203", "7205", "49001", "49002", "280001", "280002", "280003", "280005",
                                "280006", "290001", "290002", "290004", "290007", "290011", "300001", "300002"}));
    // Row 0 of the grid is its heading, so the position in the list is raised by one. A missing
    // number would give -1 + 1 = 0 and make the checks below read the headings.
    const int r = int(rmx.indexOf(QStringLiteral("280001"))) + 1;
    // Unlike in the work queue, the parts here are spaced around the hyphen, the date comes first
    // and the time keeps its seconds.
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r, 1), day() + QStringLiteral(" - 08:30:00 - TESTE DA QUALIDADE"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r, 2), QStringLiteral("RMX-SERVIÇO"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r, 3), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r, 4), QStringLiteral("2"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r, 5), QStringLiteral("ENTREGA PELA TRANSPORTADORA"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r, 6), QStringLiteral("NFE"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r, 7), QStringLiteral("501-RMX NA EXPEDIÇÃO"));
    const int r6 = int(rmx.indexOf(QStringLiteral("280006"))) + 1;
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r6, 1), QString());        // no issuing user
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r6, 3), QString());        // no fiscal record
    // An RMX with nothing in it counts "0", while the customer and the issuing user it lacks leave
    // their cells empty.
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r6, 4), QStringLiteral("0"));
    const int r3 = int(rmx.indexOf(QStringLiteral("280003"))) + 1;
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r3, 3), QStringLiteral("GAMA PECAS E COMPONENTES LTDA"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(r3, 6), QString());
    // The second counter adds up the quantities of the RMXs, not their rows, so it is computed
    // from the table while the first is the 21 numbers listed above.
    const qint64 total = one(V, QStringLiteral("SELECT SUM(QTD_TotI) FROM VIZOR_RMX WHERE SIT_REG = 'E'")).toLongLong();
    EXPECT_EQ(s.cap(QStringLiteral("LBLITENSELECIONADOS_1")), QStringLiteral("Foram selecionados >> 21 Items"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLQTDE_REG")), QStringLiteral("Qtde Total de Registros >> ") + QString::number(total));

    // A second link in the exit book repeats no row.
    sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (280002, 280001, 'E')"));
    s.CMBOPCAO->pick(QStringLiteral("RMX-REMESSA P/CONSERTO"));
    // The counters follow the filter: two rows are left of the 21, and the caption below says 2.
    EXPECT_EQ(column(s.GRIDDADOS, 0), (QStringList{"7203", "280003"}));
    EXPECT_EQ(s.cap(QStringLiteral("LBLITENSELECIONADOS_1")), QStringLiteral("Foram selecionados >> 2 Items"));
    s.CMBOPCAO->pick(QStringLiteral("RMX-SERVIÇO"));
    EXPECT_EQ(column(s.GRIDDADOS, 0).count(QStringLiteral("280001")), 1);
    // The customer must still be that of the first link, not whatever the note 280002 added above
    // would bring.
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(column(s.GRIDDADOS, 0).indexOf(QStringLiteral("280001")) + 1, 3),
              QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    s.CMBOPCAO->pick(QStringLiteral("TODOS OS TIPOS DE RMX"));
    EXPECT_EQ(s.GRIDDADOS->Rows(), 1 + count(V, QStringLiteral("VIZOR_RMX"), QStringLiteral("SIT_REG = 'E'")));
    // A type without RMXs: an empty queue says so and hides the counters.
    s.CMBOPCAO->pick(QStringLiteral("RMX-GARANTIA"));
    // One row is the heading alone.
    EXPECT_EQ(s.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(why(), QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    EXPECT_FALSE(s.L(QStringLiteral("LBLITENSELECIONADOS_1"))->isVisibleTo(&s));
}

// The queue a screen at a time: the screens together are the whole queue's rows, cell for
// cell and in its order, for every filter and screen size; the counters are the whole queue's.
TEST_F(RmxScreenTest, TheProtocolQueueComesAScreenAtATimeWithTheWholeQueuesCounters) {
    // An RMX without a quantity must count as a row and add nothing to the sum, in the first
    // screen as well as in the whole queue.
    sql(V, QStringLiteral("UPDATE VIZOR_RMX SET QTD_TotI = NULL WHERE RMX = 7002"));
    // Flattens the rows below the heading, row by row. Comparing two such lists checks content and
    // order at once, since one row out of place shifts the cells after it.
    const auto cells = [](const ui::FlexGrid& g) {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) out << g.TextMatrix(r, c);
        return out;
    };
    // Status and type are tried apart, together and not at all. The last filter asks for status
    // 999; when no row matches, SUM gives NULL, which is why the quantity query below wraps it in
    // COALESCE.
    const rmxqueue::Filter filters[] = {{}, {501, std::nullopt}, {std::nullopt, 1}, {501, 1}, {999, std::nullopt}};
    for (const rmxqueue::Filter& f : filters) {
        ui::FlexGrid whole(QStringLiteral("GRIDDADOS"), nullptr);
        // A screen of 1000 is larger than the demo queue of 21 rows, so a single fetch brings
        // everything. That grid is the reference the paged ones are compared with.
        const rmxqueue::Loaded loaded = rmxqueue::CARREGAR_GRIDRMX(&whole, f, 1000);
        EXPECT_FALSE(loaded.more);
        const rmxqueue::Counters all = loaded.count();
        EXPECT_TRUE(all.exact);
        EXPECT_EQ(all.rows, whole.Rows() - 1);
        QString where = QStringLiteral(" WHERE SIT_REG = 'E'");
        if (f.status) where += QStringLiteral(" AND SPK = %1").arg(*f.status);
        if (f.type) where += QStringLiteral(" AND IDtRMX = %1").arg(*f.type);
        // The counters are checked against a plain query on the table without the queue's joins,
        // so a join that drops or repeats an RMX shows up here.
        EXPECT_EQ(all.rows, one(V, QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX") + where).toInt());
        EXPECT_EQ(all.quantity, one(V, QStringLiteral("SELECT COALESCE(SUM(QTD_TotI), 0) FROM VIZOR_RMX") + where).toLongLong());
        // With the 21 unfiltered rows, a screen of 1 gives single-row fetches, 4 leaves one row
        // over after five full screens, and 19 leaves two for the second.
        for (int screen : {1, 4, 19}) {
            const std::string at = where.toStdString() + " / " + std::to_string(screen);
            ui::FlexGrid paged(QStringLiteral("GRIDDADOS"), nullptr);
            const rmxqueue::Loaded first = rmxqueue::CARREGAR_GRIDRMX(&paged, f, screen);
            EXPECT_EQ(paged.Rows() - 1, std::min(screen, all.rows)) << at;
            // The counters are asked for before the other screens are fetched, and must already be
            // those of the whole queue.
            EXPECT_EQ(first.count().rows, all.rows) << at;
            EXPECT_EQ(first.count().quantity, all.quantity) << at;
            EXPECT_TRUE(first.count().exact) << at;
            // `more` is set just when rows are left over: 21 rows on a screen of 19 leave it set,
            // and a queue that fits leaves it empty, in which case it must not be called.
            EXPECT_EQ(bool(first.more), all.rows > screen) << at;
            int screens = 1;
            if (first.more)
                while (first.more()) ++screens;
            // Bounds the number of fetches, so paging cannot crawl on with short screens: 21 rows
            // by 4 allow 21 / 4 + 1 = 6. An exact multiple still has room for one fetch that finds
            // nothing more.
            EXPECT_LE(screens, all.rows / screen + 1) << at;
            EXPECT_EQ(cells(paged), cells(whole)) << at;
        }
    }
}

// On the screen: the first hundred RMXs, the counters of all, the rest as the grid is
// scrolled; another list on the same grid fetches nothing of the queue.
TEST_F(RmxScreenTest, TheScreensQueueShowsAHundredRowsAndFetchesTheRestOnScroll) {
    // Adds the RMXs 400001 to 400150 from the server's sequence table. They have to be there
    // before queue() loads the list, and bring it to 21 + 150 = 171.
    sql(V, QStringLiteral("INSERT INTO VIZOR_RMX (RMX, IDtRMX, QTD_TotI, SPK, SIT_REG) SELECT 400000 + seq, 1, 3, 501, 'E' FROM seq_1_to_150"));
    Screen& s = queue();
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // The heading and the first hundred rows, although the caption below already counts 171.
    EXPECT_EQ(s.GRIDDADOS->Rows(), 101);
    EXPECT_EQ(s.cap(QStringLiteral("LBLITENSELECIONADOS_1")), QStringLiteral("Foram selecionados >> 171 Items"));
    const qint64 total = one(V, QStringLiteral("SELECT SUM(QTD_TotI) FROM VIZOR_RMX WHERE SIT_REG = 'E'")).toLongLong();
    EXPECT_EQ(s.cap(QStringLiteral("LBLQTDE_REG")), QStringLiteral("Qtde Total de Registros >> ") + QString::number(total));
    ASSERT_TRUE(s.GRIDDADOS->hasMoreRows());
    while (s.GRIDDADOS->fetchMoreRows()) {}
    const QStringList rmx = column(s.GRIDDADOS, 0);
    EXPECT_EQ(rmx.size(), 171);
    // The fetched rows are compared in order with the database's own sorted list, so a row skipped
    // or repeated where two screens meet fails here.
    EXPECT_EQ(rmx.join(QLatin1Char(',')),
              one(V, QStringLiteral("SELECT GROUP_CONCAT(RMX ORDER BY RMX) FROM VIZOR_RMX WHERE SIT_REG = 'E'")).toString());
    // The last row came with a later fetch and must have its status text filled in like those of
    // the first screen.
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(171, 7), QStringLiteral("501-RMX NA EXPEDIÇÃO"));

    // The 150 rows added are of this type, so the narrowed queue is still longer than one screen
    // and has a fetch pending when Cancelar is clicked.
    s.CMBOPCAO->pick(QStringLiteral("RMX-SERVIÇO"));
    EXPECT_TRUE(s.GRIDDADOS->hasMoreRows());
    s.BTCANCELAR->click();
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 6), QStringLiteral("DADOS DA EMISSÃO "));   // the work queue
    // The grid is shared with the work queue, so the pending fetch has to go with the old list;
    // left in place, scrolling the work queue would append RMX rows to it.
    EXPECT_FALSE(s.GRIDDADOS->hasMoreRows());
}

// A queue longer than its count's bound says "mais de" the RMXs counted and their quantity,
// then the rows shown and theirs once more are shown, and its own counters at its last screen.
TEST_F(RmxScreenTest, AQueueLongerThanItsCountSaysMaisDeUntilItsLastScreen) {
    // Quantities run from 0 to 6 and each ninth row has none: the row for 9 holds NULL, the one
    // for 10 holds 10 % 7 = 3. The uneven sums make a counter that covers the wrong rows visible.
    sql(V, QStringLiteral("INSERT INTO VIZOR_RMX (RMX, IDtRMX, QTD_TotI, SPK, SIT_REG)"
                          " SELECT 400000 + seq, 1, IF(seq % 9 = 0, NULL, seq % 7), 501, 'E' FROM seq_1_to_1150"));
    // Sums the quantities of the first n RMXs by number. The LIMIT has to sit in the inner query,
    // since on the outer one it would apply to the single row of the sum and cut nothing.
    const auto firstOnes = [&](int n) {
        return one(V, QStringLiteral("SELECT SUM(Q) FROM (SELECT COALESCE(QTD_TotI, 0) AS Q FROM VIZOR_RMX WHERE SIT_REG = 'E'"
                                     " ORDER BY RMX LIMIT %1) AS F").arg(n))
            .toString();
    };
    Screen& s = queue();
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(s.GRIDDADOS->Rows(), 101);
    // 21 + 1150 = 1171 RMXs pass the count's bound of 1000, so the caption gives the bound with
    // "mais de", and the quantity covers those same first 1000.
    EXPECT_EQ(s.cap(QStringLiteral("LBLITENSELECIONADOS_1")), QStringLiteral("Foram selecionados >> mais de 1000 Items"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLQTDE_REG")), QStringLiteral("Qtde Total de Registros >> mais de ") + firstOnes(1000));
    // Ten fetches of a hundred on top of the first hundred show 1100 rows. That is past the 1000
    // counted, so the captions switch to the rows on show.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(s.GRIDDADOS->fetchMoreRows());
    EXPECT_EQ(s.GRIDDADOS->Rows(), 1101);
    EXPECT_EQ(s.cap(QStringLiteral("LBLITENSELECIONADOS_1")), QStringLiteral("Foram selecionados >> mais de 1100 Items"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLQTDE_REG")), QStringLiteral("Qtde Total de Registros >> mais de ") + firstOnes(1100));
    while (s.GRIDDADOS->fetchMoreRows()) {}
    // The last 71 rows are in: 1171 and the heading. The total is now known, so "mais de" goes
    // from both captions.
    EXPECT_EQ(s.GRIDDADOS->Rows(), 1172);
    EXPECT_EQ(s.cap(QStringLiteral("LBLITENSELECIONADOS_1")), QStringLiteral("Foram selecionados >> 1171 Items"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLQTDE_REG")),
              QStringLiteral("Qtde Total de Registros >> ") + one(V, QStringLiteral("SELECT SUM(QTD_TotI) FROM VIZOR_RMX WHERE SIT_REG = 'E'")).toString());
}

// Cancelar from the protocol queue or a loaded RMX: the work queue of steps, without the
// protocol queue's counters or the number typed.
TEST_F(RmxScreenTest, CancelarShowsTheStepsWithoutTheQueuesCountersOrTheNumberTyped) {
    // The form stays open between the two passes, so the second one also proves that a cancelled
    // queue can be opened again and loaded from.
    for (bool load : {false, true}) {
        Screen& s = load ? loaded(QStringLiteral("280001")) : queue();
        // The counters must be filled before Cancelar, or finding them empty afterwards would
        // prove nothing.
        ASSERT_EQ(s.cap(QStringLiteral("LBLITENSELECIONADOS_1")), QStringLiteral("Foram selecionados >> 21 Items"));
        s.BTCANCELAR->click();
        EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 6), QStringLiteral("DADOS DA EMISSÃO ")) << load;   // the work queue
        for (const char* counter : {"LBLITENSELECIONADOS_1", "LBLQTDE_REG"}) {
            EXPECT_FALSE(s.L(QString::fromLatin1(counter))->isVisibleTo(&s)) << counter << ' ' << load;
            // Hidden is not enough: a caption left in place would show the old count as soon as
            // the label is shown again.
            EXPECT_EQ(s.cap(QString::fromLatin1(counter)), QString()) << counter << ' ' << load;
        }
        EXPECT_EQ(s.TXTRMX->text(), QString()) << load;
    }
}

// One fully filled RMX is followed through each tab: first the label texts, then record values
// that have no label in the table, then which tabs and frames the record opens.
TEST_F(RmxScreenTest, AServiceRmxOfAFlaggedCustomerFillsEveryTab) {
    Screen& s = loaded(QStringLiteral("280001"));
    ASSERT_EQ(s.state(), QStringLiteral("SEL"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    const RmxRecord& r = s.record();
    // The amounts hang together: two units at 850,00 make 1.700,00, and freight of 30,00 and
    // insurance of 5,00 bring the note to 1.735,00. PIS is 0,65 % of 1.700,00 = 11,05 and COFINS 3
    // % = 51,00. Change the demo order and several of these rows move together.
    const QList<std::pair<const char*, QString>> expected = {
        {"LBLNR_FISCAL", "280001"}, {"LBLPRNF", "1"}, {"LBLNOME_PRENOTA", "PRENOTA DE SERVIÇO"}, {"LBLIDtPRNF", "1"},
        {"LBLCNOP", "280001"}, {"LBLNATUREZA_OPERACAO", "RETORNO DE MERCADORIA REPARADA"}, {"LBLOFE", "5916"},
        {"LBLIDtRMX", "1"}, {"LBLTIPO_RMX", "RMX-SERVIÇO"}, {"LBLPROTOCOLO", "PROTOCOLO DE EXPEDIÇÃO"},
        {"LBLFC_DT_HR_EM_RMX", "TESTE DA QUALIDADE - " + day() + " - 08:30:00"}, {"LBLNR_FAT", "280001"},
        {"LBLFC_DT_HR_EM_RPP", "TESTE DA QUALIDADE - " + day() + " - 09:15:00"},
        {"LBLFC_DT_HR_EM_EPP", "TESTE DA QUALIDADE - " + day() + " - 10:05:00"},
        {"LBLSTATUS_VANTORIS", "501-RMX NA EXPEDIÇÃO"}, {"LBLIBM", "S"}, {"LBLIDtRS", "1"}, {"LBLTIPO_RS_Dest", "CLIENTE"},
        {"LBLCRS", "2001"}, {"LBLCMZ", "2001"}, {"LBLcPART", "10"},
        // The first unit: its entry invoice, order, restriction, IBM backing and customer order.
        {"LBLCTRL", "NFE"}, {"LBLNR_CTRL", "000028101-" + day(-12)}, {"LBLNR_OCC", "280001"}, {"LBLOCC", "OC-ALFA-2801"},
        {"LBLITEM_OCC", "001"}, {"LBLvOCC", "850,00"}, {"LBLvVDA", "0,00"}, {"LBLvSERV", "850,00"}, {"LBLRSTR", "ETIQUETA RASURADA"},
        {"LBLPARTNDIVERGE", "PN-NB100-ALT"}, {"LBLVEMIBM", "SIM-LOTE 28"}, {"LBLCCSP", "519"}, {"LBLStDev", "1"},
        {"LBLPSIBM", "REPARO EM GARANTIA ESTENDIDA"}, {"LBLCP_IBM", "280001"}, {"LBLPNCLIENTE", "PN-NB100"},
        {"LBLCODPROD", "6001"}, {"LBLCODIGO", "NB-100"}, {"LBLNCM", "84713012"}, {"LBLORIG", "0"},
        // Emitter and recipient.
        {"LBLTIPO_RS_EMIT", "EMPRESA"}, {"LBLEMITENTE", "TESSIRONDO INDUSTRIA E COMERCIO LTDA"}, {"LBLCNPJ_EMIT", "11.222.333/0001-81"},
        {"LBLcUF_Emit", "35"}, {"LBLcMunFG", "3550308"}, {"LBLCCM", "3.456.789-0"},
        {"LBLDESTINATARIO", "ALFA COMERCIO DE EQUIPAMENTOS LTDA"}, {"LBLCLASSE", "J"}, {"LBLCNPJCPF_Dest", "22.333.444/0001-05"},
        {"LBLIERG_Dest", "244.123.456.117"}, {"LBLUF_Dest", "SP"}, {"LBLPAIS", "BRASIL"}, {"LBLPARTCOD", "S"},
        {"LBLMFC", "FATURAMENTO POR SERVIÇO"}, {"LBLTFC", "FFC"}, {"LBLOpfi", "1"}, {"LBLOPERACAO_FINANCEIRA", "BOLETO BANCARIO"},
        {"LBLFORMA_OPFI", "28 DIAS"}, {"LBLTIPO_OPFI", "A VISTA"}, {"LBLTPAR", "1"}, {"LBLDT_VCTO", day(28)},
        // The company's simplified-regime profile and the CFOP inside the state.
        {"LBLcRT_Emit", "1"}, {"LBLcTF", "1"}, {"LBLUF_Orig", "SP"}, {"LBLTFA_SN", "1"}, {"LBLpIcms", "1,25"}, {"LBLpPis", "0,65"},
        {"LBLpCofins", "3,00"}, {"LBLCFOPS", "5916"},
        // Billing: a service pre-invoice with a billing type makes a receivable and its invoice.
        {"LBLGERAR_RECEITA", "SIM"}, {"LBLGERAR_FATURA", "SIM"}, {"LBLcMO", "1"}, {"LBLCFMO", "1,00"}, {"LBLSIGLATOTPEDIDO", "R$"},
        {"LBLnFat", "NOVO"}, {"LBLNR_RECEITA", "NOVA"}, {"LBLvRECEITA", "1.735,00"}, {"LBLvOrig", "1.735,00"}, {"LBLvDesc", "0,00"},
        {"LBLvLiq", "1.735,00"}, {"LBLvPag", "1.735,00"}, {"LBLvTroco", "0,00"}, {"LBLvTotFat", "1.700,00"}, {"LBLvTotServ", "1.700,00"},
        // Totals from the order lines; import from the fiscal record.
        {"LBLvTotPROD", "1.700,00"}, {"LBLvTotNF", "1.735,00"}, {"LBLvTotFRETE", "30,00"}, {"LBLvTotSEGURO", "5,00"},
        {"LBLvTotICMS", "20,40"}, {"LBLvTotPIS", "11,05"}, {"LBLvTotCOFINS", "51,00"}, {"LBLvTotIIMPORT", "0,00"},
        {"LBLQTDEDEITEMS", "2"}, {"LBLTOTALDEITEMS", "1"},
        // Transport: carrier, first volume and the exit control with its collection.
        {"LBLIDtransp", "280001"}, {"LBLMODFRETE", "1"}, {"LBLMODALIDADE_FRETE", "POR CONTA DO DESTINATARIO"}, {"LBLcFRETE", "2"},
        {"LBLNOME_FRETE", "ENTREGA C/FRETE-TRANSPORTADORA"}, {"LBLcTP", "280001"}, {"LBLTRANSPORTADORA", "DELTA TRANSPORTES E LOGISTICA LTDA"},
        {"LBLMTIPOCTRL", "TIPO SAIDA.:"}, {"LBLIDtCTRLS", "3"}, {"LBLTIPO_CTRLS", "COLETA PELO CLIENTE"}, {"LBLTTCM", "1"},
        {"LBLTIPO_COLETA", "COLETA AGENDADA PELO CLIENTE"}, {"LBLTIPO_EMB", "CAIXA DE PAPELÃO"}, {"LBLQTD_VOL", "2"},
    };
    for (const auto& [label, value] : expected) {
        const QString name = QString::fromLatin1(label);
        // Each text is checked on the screen and in the record, so a label that the screen fills
        // by itself, or forgets to repaint from the record, is caught.
        EXPECT_EQ(s.cap(name), value) << label;
        EXPECT_EQ(r.caption(name), value) << label;
    }
    EXPECT_EQ(r.spgIbm, QStringLiteral("SPG-28001"));
    EXPECT_EQ(r.sels, QStringLiteral("S"));
    EXPECT_EQ(r.serialProd, QStringLiteral("S"));
    EXPECT_EQ(r.spk, 501);
    // Two units on a single order line: units and lines are counted apart, which is why
    // LBLQTDEDEITEMS says 2 and LBLTOTALDEITEMS 1.
    EXPECT_EQ(r.units.numbers(QStringLiteral("OS_ADECLI")), (QList<qint64>{280011, 280012}));
    EXPECT_EQ(r.orderLines.count, 1);
    EXPECT_EQ(*r.vReceita, Money::fromUnits(1735));

    // The layout of a service pre-invoice with receivable and invoice.
    EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(visibleTabs(s.TABPRENOTA), (QList<int>{0, 1, 2, 3, 5, 6}));   // the IBM tab, no entry-note tab
    EXPECT_EQ(s.TABGERAL->Tab(), 1);
    EXPECT_EQ(s.TABPRENOTA->Tab(), 0);
    EXPECT_FALSE(shown(s.FRAVEN));
    EXPECT_TRUE(shown(s.FRAPRENOTA_PASSAGEM_RECEBER_OK));
    // In this mode the hand-over data can be read but not changed: the frame is shown and
    // disabled. It takes input at the packaging step EB02.
    EXPECT_FALSE(s.FRAPRENOTA_PASSAGEM_RECEBER_OK->isEnabled());
    EXPECT_EQ(visibleTabs(s.TABFIN), (QList<int>{0, 1, 2, 3}));
    // The due-date frame and the instalment frame stand in for each other. This payment is A
    // VISTA, so the due date shows; 280002 is PARCELADO and shows the instalments instead.
    EXPECT_TRUE(shown(s.FRAOPFI_VENCTO));
    EXPECT_FALSE(shown(s.FRAOPFI_PARCELA));
    EXPECT_TRUE(shown(s.FRATRANSPORTADORA));
    EXPECT_TRUE(shown(s.FRACOLETA));
    // The heading and two volume lines; an RMX without volumes leaves the heading alone, one row.
    EXPECT_EQ(s.GRIDESPECIEVOL->Rows(), 3);
    EXPECT_EQ(s.GRIDRELDADOS->Rows(), 3);
    // The order grid's height depends on its neighbour: 1575 / 15 = 105 while GRIDRELDADOS is
    // shown, 4335 / 15 = 289 for the sale 280005, which hides that grid.
    EXPECT_EQ(s.GRIDPEDIDO->height(), 1575 / 15);
    EXPECT_TRUE(shown(s.GRIDRELDADOS));
    EXPECT_FALSE(s.BtConcluir->isVisibleTo(&s));
    EXPECT_FALSE(s.FRAPESQUISA_NUMERO->isVisibleTo(&s));
    EXPECT_TRUE(s.FRASTATUS_VANTORIS->isVisibleTo(&s));
}

// The counterpart of 280001: paid in instalments, free of the IBM mark, delivered to another state
// and collected by the customer. Most of the layout choices checked there fall the other way here.
TEST_F(RmxScreenTest, AnInvoicedOrderPaysByItsOrderAndShowsItsIndustrialisation) {
    Screen& s = loaded(QStringLiteral("280002"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    const RmxRecord& r = s.record();
    EXPECT_EQ(r.tfc, QStringLiteral("FOC"));
    EXPECT_EQ(r.prnf, 4);
    // The order's own payment replaces the customer's profile.
    EXPECT_EQ(r.formaOpfi, QStringLiteral("30 DIAS"));
    EXPECT_EQ(r.fOpfi, 280002);
    EXPECT_EQ(r.tOpfi, 3);
    EXPECT_EQ(r.tipoOpfi, QStringLiteral("PARCELADO"));
    // Two instalments, and the due date below is thirty days from today, in line with the order's
    // "30 DIAS".
    EXPECT_EQ(r.tpar, 2);
    EXPECT_EQ(r.dtVcto, ui::ScriptedUi::today().addDays(30));
    EXPECT_EQ(r.geraReceita, QStringLiteral("SIM"));
    EXPECT_EQ(r.geraFatura, QStringLiteral("SIM"));
    EXPECT_EQ(r.stDev, 7);
    EXPECT_EQ(r.operacaoFiscalContrato, 3);
    EXPECT_EQ(r.ufDest, QStringLiteral("RJ"));
    EXPECT_EQ(r.cfops, QStringLiteral("6902"));   // between states
    EXPECT_EQ(r.ibmMark, QStringLiteral("N"));
    EXPECT_EQ(r.nrFat, 280002);
    EXPECT_EQ(r.caption(QStringLiteral("LBLnFat")), QStringLiteral("NOVO"));
    // Tab 6 is what this RMX has over 280001. Its labour grid holds one line below the heading,
    // which the order's contract accounts for: without that contract the grid is empty.
    EXPECT_EQ(visibleTabs(s.TABGERAL), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(visibleTabs(s.TABPRENOTA).contains(3));   // no IBM tab
    EXPECT_EQ(s.GRIDMAODEOBRA->Rows(), 2);
    EXPECT_TRUE(shown(s.FRAOPFI_PARCELA));
    EXPECT_FALSE(shown(s.FRAOPFI_VENCTO));
    // Freight mode 9: the customer collects; no carrier, freight or insurance.
    EXPECT_EQ(r.transportadora, QStringLiteral("RETIRA NO LOCAL"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLvTotFRETE")), QStringLiteral("0,00"));
    EXPECT_FALSE(shown(s.FRATRANSPORTADORA));
    // The carrier's name label still shows, outside the hidden carrier frame, because it now
    // carries the text that the customer collects.
    EXPECT_TRUE(shown(s.L(QStringLiteral("LBLTRANSPORTADORA"))));
    EXPECT_FALSE(shown(s.L(QStringLiteral("LBLcTP"))));
}

// An order whose contract is gone: the screen says so, in the box the lookup's refusal gives,
// and the record carries no fiscal operation and no industrialisation.
TEST_F(RmxScreenTest, AnOrderWithoutItsContractSaysSo) {
    // The contract row stays in the table but is no longer active, as active rows are marked 'E'.
    // The lookup must treat it as missing.
    sql(V, QStringLiteral("UPDATE adm_contrato SET SIT_REG = 'X' WHERE NR_CTRATO = 280002"));
    Screen& s = loaded(QStringLiteral("280002"));
    // The whole list of texts is compared, so one box and no second one: the load goes on after it
    // without further complaints.
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("NÃO FOI LOCALIZADO INFORMAÇÃO SOBRE O CADASTRO IDtOpFiscal NO CADASTRO DE CONTRATO "
                                                      "atraves do Numero da Ordem de Compra informada 280002")});
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_EQ(ui->last().style, ui::vbOKOnly);
    EXPECT_EQ(ui->last().title, ui::kAppTitle);
    EXPECT_EQ(s.record().operacaoFiscalContrato, 0);
    EXPECT_EQ(s.GRIDMAODEOBRA->Rows(), 1);
}

// The fiscal totals and the billing values keep every caption and value whole with amounts in
// the tens of thousands to four places (as stored), and no two of them overlap.
TEST_F(RmxScreenTest, TheTotalsTabsShowEveryCaptionWholeWithLongAmounts) {
    Screen& s = loaded(QStringLiteral("280001"));
    ASSERT_EQ(s.state(), QStringLiteral("SEL"));
    // The qualified name calls Qt's own show whatever the form class declares under that name. The
    // window must really be shown, as the sizes and the isVisible check below depend on it.
    s.QWidget::show();
    const struct {
        ui::Frame* frame;
        // `inner` is the tab of TABFIN to open as well, -1 where the frame does not sit in it.
        // `labels` counts captions and values together, two for each amount: 44 in the first
        // frame, 40 in the second.
        int tab, inner;
        int labels;
    } cases[] = {{s.FRAFISCAL, 4, -1, 2 * 22}, {s.FRAFIN_VALORES, 5, 1, 2 * 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame->objectName().toStdString());
        s.TABGERAL->setTab(c.tab);
        if (c.inner >= 0) s.TABFIN->setTab(c.inner);
        QList<ui::Label*> labels;
        // Direct children alone: labels of a frame nested in this one lie inside that frame and
        // would upset both the count and the overlap check.
        for (ui::Label* l : c.frame->findChildren<ui::Label*>(Qt::FindDirectChildrenOnly)) {
            if (!l->isVisibleTo(&s)) continue;
            // Labels named LBLM... are the captions and keep their own text; the others are values
            // and get the widest amount to be fitted, five digits and four decimals.
            if (!l->objectName().startsWith(QLatin1String("LBLM"))) l->setText(QStringLiteral("99.999,9999"));
            labels << l;
        }
        // Qt lays out lazily, so the new texts have not moved anything yet. Activating the layouts
        // and then delivering the pending events makes the geometry read below the final one.
        for (QLayout* l : s.findChildren<QLayout*>()) l->activate();
        QCoreApplication::processEvents();
        ASSERT_TRUE(c.frame->isVisible());
        // Guards the loops below: without the exact count, a frame whose labels were hidden or
        // renamed would pass with little or nothing checked.
        ASSERT_EQ(labels.size(), c.labels);
        // Frame and labels are all mapped to the form's coordinates, so their rectangles can be
        // compared with one another.
        const QRect room(c.frame->mapTo(&s, QPoint(0, 0)), c.frame->size());
        for (const ui::Label* l : labels) {
            const std::string what = (l->objectName() + QStringLiteral(" \"") + l->text() + QLatin1Char('"')).toStdString();
            // A label cuts off a text wider than its contents rectangle without any error, so the
            // text's width in the label's own font is measured against it.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << what;
            const QRect r(l->mapTo(&s, QPoint(0, 0)), l->size());
            EXPECT_TRUE(room.contains(r)) << what;
            // Touching edges are allowed: QRect::intersects is true just when two rectangles share
            // at least one pixel.
            for (const ui::Label* o : labels)
                if (o != l) EXPECT_FALSE(r.intersects(QRect(o->mapTo(&s, QPoint(0, 0)), o->size()))) << what << " / " << o->objectName().toStdString();
        }
    }
    s.QWidget::hide();
}

// Two loads of one RMX: the first under another tax regime with its product classified, the second
// after the product's NCM is taken away.
TEST_F(RmxScreenTest, TheNormalRegimeReadsItsRatesAndAProductWithoutNcmIsTold) {
    // The regime is changed before the load because the rates are read while the RMX loads and
    // then kept in the record.
    sql(QStringLiteral("PELUMA"), QStringLiteral("UPDATE PELUMA_FISCAL SET cRT = 3"));
    Screen& s = loaded(QStringLiteral("280002"));
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(s.record().tfaSn, 0);
    EXPECT_EQ(s.record().pPis.text, QStringLiteral("1,65"));
    EXPECT_EQ(s.record().pCofins.text, QStringLiteral("7,6"));
    EXPECT_EQ(s.record().pIcms.text, QStringLiteral("0"));   // no rule between the two states for this NCM
    s.BTCANCELAR->click();
    sql(V, QStringLiteral("UPDATE SIS_PRODUTO SET NCM = NULL WHERE CODPROD = 6004"));
    s.CMBSEL->pick(kStep);
    ui::sendKeys(s.TXTRMX, QStringLiteral("280002\r"));
    EXPECT_EQ(why(), rmxdisplay::kSemNcm);
    EXPECT_EQ(s.state(), QStringLiteral("SEL"));
    // Empty, where the first load gave "0": without an NCM no rate is looked up, which is not the
    // same as looking and finding no rule.
    EXPECT_EQ(s.record().pIcms.text, QString());
    EXPECT_EQ(s.record().nrFiscal, 280002);   // the load went on
}

// Two RMXs without a billing definition, loaded one after the other in the same form; LBLNR_CTRL
// takes its number from a different source for each.
TEST_F(RmxScreenTest, ARemittanceShowsItsNumberAndASaleItsSaleWithoutBillingDefinition) {
    Screen& s = loaded(QStringLiteral("280003"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // A copy and not a reference, because the same variable is filled again from the second RMX
    // further down.
    RmxRecord r = s.record();
    EXPECT_EQ(r.ctrl, QStringLiteral("NR REMESSA"));
    EXPECT_EQ(r.nrCtrl, 280003);
    EXPECT_EQ(r.destinatario, QStringLiteral("GAMA PECAS E COMPONENTES LTDA"));
    EXPECT_EQ(r.tipoRsDest, QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(r.ibmMark, QStringLiteral("N"));
    // The CFOP shows its point here, while 280001 and 280002 show theirs without one: the text is
    // not brought to a common form, so comparing codes as text has to allow for both.
    EXPECT_EQ(r.cfops, QStringLiteral("5.915"));
    EXPECT_EQ(r.geraReceita, QString());
    EXPECT_FALSE(r.dtVcto);
    EXPECT_EQ(r.stampRpp, QString());   // not yet received at packaging
    EXPECT_EQ(s.GRIDRELDADOS->Rows(), 2);
    EXPECT_FALSE(visibleTabs(s.TABGERAL).contains(5));   // pre-invoice type 3: no financial tab

    s.BTCANCELAR->click();
    s.CMBSEL->pick(kStep);
    ui::sendKeys(s.TXTRMX, QStringLiteral("280005\r"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    r = s.record();
    EXPECT_EQ(r.ctrl, QStringLiteral("VDA"));
    EXPECT_EQ(r.nrCtrl, 280005);
    EXPECT_EQ(r.prnf, 20);
    EXPECT_FALSE(r.crtEmit);   // a sale runs no fiscal profile
    // The commerce pre-invoice reads the customer's commerce profile.
    EXPECT_EQ(r.tfc, QStringLiteral("FFC"));
    EXPECT_EQ(r.operacaoFinanceira, QStringLiteral("DINHEIRO"));
    EXPECT_EQ(r.geraReceita, QString());
    EXPECT_EQ(s.GRIDPEDIDO->height(), 4335 / 15);
    EXPECT_FALSE(shown(s.GRIDRELDADOS));
    EXPECT_EQ(r.units.count, 2);
}

// 280006 has no fiscal record, so few of its lookups write anything. That makes it the RMX on
// which a caption left over from the previous one would show.
TEST_F(RmxScreenTest, AnRmxWithoutOutgoingRecordShowsEmptyLabelsAndNothingOfTheRmxBefore) {
    // The labels of 280006 shown first on a fresh screen...
    Screen& s = loaded(QStringLiteral("280006"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    QHash<QString, QString> alone;
    // The snapshot runs over the record's own list of labels, so a label added to that list is
    // covered here without touching the test.
    for (const QString& name : RmxRecord::labels()) alone.insert(name, s.cap(name));
    EXPECT_EQ(alone.value(QStringLiteral("LBLNR_FISCAL")), QString());
    EXPECT_EQ(alone.value(QStringLiteral("LBLPRNF")), QString());
    EXPECT_EQ(alone.value(QStringLiteral("LBLvTotNF")), QStringLiteral("420,00"));   // its order line's
    EXPECT_EQ(alone.value(QStringLiteral("LBLvTotFCP")), QStringLiteral("0,00"));
    EXPECT_EQ(alone.value(QStringLiteral("LBLTTCM")), QStringLiteral("0"));
    EXPECT_EQ(alone.value(QStringLiteral("LBLIBM")), QStringLiteral("N"));
    EXPECT_EQ(alone.value(QStringLiteral("LBLFC_DT_HR_EM_RMX")), QString());
    EXPECT_EQ(alone.value(QStringLiteral("LBLPROTOCOLO")), QString());
    // The number is padded to nine digits, 28106 becoming 000028106, and the invoice's date
    // follows the hyphen.
    EXPECT_EQ(alone.value(QStringLiteral("LBLNR_CTRL")), QStringLiteral("000028106-") + day(-3));
    // A bare "0" stands for an order value that was not found; a zero that was read shows with
    // decimals, as LBLvTotFCP does above.
    EXPECT_EQ(alone.value(QStringLiteral("LBLvOCC")), QStringLiteral("0"));
    EXPECT_EQ(alone.value(QStringLiteral("LBLGERAR_RECEITA")), QStringLiteral("NAO"));
    EXPECT_EQ(alone.value(QStringLiteral("LBLDT_VCTO")), day());
    EXPECT_FALSE(visibleTabs(s.TABGERAL).contains(5));
    EXPECT_TRUE(shown(s.GRIDRELDADOS));
    // ... are exactly those it shows after a fully filled RMX.
    s.BTCANCELAR->click();
    s.CMBSEL->pick(kStep);
    ui::sendKeys(s.TXTRMX, QStringLiteral("280001\r"));
    // Proves that the full RMX really was on the screen in between; had its load failed, the
    // comparison below would pass without testing anything.
    ASSERT_EQ(s.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    s.BTCANCELAR->click();
    s.CMBSEL->pick(kStep);
    ui::sendKeys(s.TXTRMX, QStringLiteral("280006\r"));
    // LBLNR_FISCAL is one that would fail: it was empty the first time, and 280001 has just filled
    // it with its own number.
    for (const QString& name : RmxRecord::labels()) EXPECT_EQ(s.cap(name), alone.value(name)) << name.toStdString();
    EXPECT_EQ(s.GRIDESPECIEVOL->Rows(), 1);
    EXPECT_FALSE(shown(s.FRACOLETA));
}

// Two defences are checked: the box drops unwanted keys as they are typed, and the gate refuses
// whatever reaches it by another way.
TEST_F(RmxScreenTest, ANumberTheGateRefusesLeavesTheQueueAndNumbersTakeDigitsOnly) {
    Screen& s = queue();
    // Number and status of each RMX in one text. Compared again at the end, it shows that no
    // refused number changed a status or added or removed a row.
    const QString before = one(V, QStringLiteral("SELECT GROUP_CONCAT(CONCAT(RMX, ':', SPK) ORDER BY RMX) FROM VIZOR_RMX")).toString();
    ui::sendKeys(s.TXTRMX, QStringLiteral("999999\r"));
    EXPECT_EQ(why(), kNotFound);
    EXPECT_TRUE(s.lastCheck().refused());
    EXPECT_EQ(s.state(), QStringLiteral("SEL"));
    // The refused number stays on LBLRMX, so the caption alone does not tell that an RMX is
    // loaded; lastCheck() and the empty fiscal number do.
    EXPECT_EQ(s.cap(QStringLiteral("LBLRMX")), QStringLiteral("999999"));
    // The search box stays open for another try, whereas a successful load hides it.
    EXPECT_TRUE(s.FRAPESQUISA_NUMERO->isVisibleTo(&s));
    EXPECT_EQ(s.GRIDDADOS->Rows(), 1 + count(V, QStringLiteral("VIZOR_RMX"), QStringLiteral("SIT_REG = 'E'")));
    EXPECT_EQ(s.cap(QStringLiteral("LBLNR_FISCAL")), QString());

    s.TXTRMX->clear();
    // The two letters, the comma and the point are dropped key by key, which leaves the six digits
    // 280001.
    ui::sendKeys(s.TXTRMX, QStringLiteral("28a,0.0x01"));
    EXPECT_EQ(s.TXTRMX->text(), QStringLiteral("280001"));
    // Pasted text, an empty box and a number past 32 bits are the gate's not-found, never a crash.
    for (const QString& typed : {QStringLiteral("28OO01"), QString(), QStringLiteral("9999999999"), QStringLiteral("-1")}) {
        // Each pass expects the same text, so the box of the previous one must be cleared or it
        // would answer for a pass that showed none.
        ui->clear();
        // setText puts the text in without key presses, as pasting does, and so goes past the
        // filter on keys. The Enter sent next hands it to the gate as it stands.
        s.TXTRMX->setText(typed);
        ui::sendKeys(s.TXTRMX, QStringLiteral("\r"));
        EXPECT_EQ(why(), kNotFound) << typed.toStdString();
        EXPECT_EQ(s.cap(QStringLiteral("LBLNR_FISCAL")), QString());
    }
    EXPECT_EQ(one(V, QStringLiteral("SELECT GROUP_CONCAT(CONCAT(RMX, ':', SPK) ORDER BY RMX) FROM VIZOR_RMX")).toString(), before);
    EXPECT_FALSE(ui->ended);
}

TEST_F(RmxScreenTest, EachRepeatedJoinShowsItsFirstRow) {
    // Each insert gives a join of the two RMXs a second active row, so the status mark cannot tell
    // the rows apart. The values differ on purpose: 9 volumes against 2, freight mode 9 against 1,
    // a service total of 1 against 1.700.
    sql(V, QStringLiteral(
        "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDTransp, IDtEMB, QTD_VOL, SIT_REG) VALUES (280001, NULL, 9, 'E');"
        "INSERT INTO fiscal_arqlf_transp_ctrls (IDTransp, IDtCTRLS, TTCM, SIT_REG) VALUES (280001, 1, NULL, 'E');"
        "INSERT INTO FISCAL_ARQLF_TRANSP (NR_FISCAL, ModFrete, SIT_REG) VALUES (280001, 9, 'E');"
        "INSERT INTO FATLOG_FATFISCAL (IDtFat, NR_FISCAL, vTotServ, vTotVda, SIT_REG) VALUES (7, 280001, 1, 1, 'E');"
        "INSERT INTO FATLOG_FATURAMENTO_RELFAT (nFat, NR_FAT, SIT_REG) VALUES (280099, 280001, 'E');"
        "INSERT INTO FIN_RECEITA (NR_RECEITA, nFAT, vRECEITA, SIT_REG) VALUES (280099, 280001, 1.00, 'E');"
        "INSERT INTO VIZOR_RMX_COM (RMX, nVDA, SIT_REG) VALUES (280005, 280099, 'E');"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (6001, 'PN-NB100-NOVO', 'E');"));
    Screen& s = loaded(QStringLiteral("280001"));
    const RmxRecord& r = s.record();
    EXPECT_EQ(r.qtdVol, 2);
    EXPECT_EQ(r.idtCtrls, 3);
    EXPECT_EQ(r.modFrete, 1);
    EXPECT_EQ(r.nrFat, 280001);
    EXPECT_EQ(r.pnCliente, QStringLiteral("PN-NB100"));
    EXPECT_EQ(r.vTotServ, Money::fromUnits(1700));
    s.BTCANCELAR->click();
    s.CMBSEL->pick(kStep);
    ui::sendKeys(s.TXTRMX, QStringLiteral("280005\r"));
    // 280005 and not the 280099 inserted above: the sale's number also comes from its first row.
    EXPECT_EQ(s.record().nrCtrl, 280005);
}

// The missing profile is reported, but the load goes on; what does not depend on the profile must
// still be filled.
TEST_F(RmxScreenTest, ACompanyWithoutFiscalProfileIsToldAndItsLabelsStayEmpty) {
    sql(QStringLiteral("PELUMA"), QStringLiteral("DELETE FROM PELUMA_FISCAL"));
    Screen& s = loaded(QStringLiteral("280001"));
    EXPECT_EQ(why(), rmxdisplay::kSemPerfilFiscal);
    EXPECT_FALSE(ui->ended);
    for (const char* label : {"LBLcRT_Emit", "LBLcTF", "LBLTFA_SN", "LBLpIcms", "LBLpPis", "LBLpCofins"})
        EXPECT_EQ(s.cap(QString::fromLatin1(label)), QString()) << label;
    EXPECT_EQ(s.cap(QStringLiteral("LBLUF_Orig")), QStringLiteral("SP"));   // the emitter's own state stays
    EXPECT_EQ(s.cap(QStringLiteral("LBLCFOPS")), QStringLiteral("5916"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
}

// Known contexts are tried first, then unknown ones, and last the packaging mode is carried on to
// a loaded RMX.
TEST_F(RmxScreenTest, ModesComeFromTheCallerContextAndAnUnknownOneLoadsNothing) {
    struct Case {
        const char* context;
        const char* prc;
    };
    // The accented and the plain spelling of EXPEDIÇÃO lead to the same procedure, but lower case
    // does not. An empty `prc` marks a context that no mode answers to.
    const Case cases[] = {{"EXPEDIÇÃO", "97703"}, {"EXPEDICAO", "97703"}, {"EMBALAGEM", "97704"}, {"VELDO", "97705"},
                          {"expedição", ""},       {"OUTRO", ""},         {"", ""}};
    for (const Case& c : cases) {
        ui->clear();
        // fromUtf8 is needed for the accented contexts; read as Latin-1, each accented letter
        // would become two characters and match no mode.
        g::CONTEXTO_CHAMADOR = QString::fromUtf8(c.context);
        Screen& s = screen();
        EXPECT_EQ(s.LBLPRC->Caption(), QString::fromLatin1(c.prc)) << c.context;
        // Tests the first character: an empty text stands for the unknown mode, which has no steps
        // to offer and shows one message, yet keeps the exit button.
        if (*c.prc) {
            EXPECT_GT(s.CMBSEL->ListCount(), 0) << c.context;
            EXPECT_TRUE(ui->messages.isEmpty()) << c.context;
        } else {
            EXPECT_EQ(s.CMBSEL->ListCount(), 0) << c.context;
            ASSERT_EQ(ui->messages.size(), 1) << c.context;
            EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("TELA DE PROTOCOLO RMX ABERTA SEM UM PROCEDIMENTO"))) << c.context;
            EXPECT_TRUE(s.BtSair->isVisibleTo(&s));
        }
        EXPECT_FALSE(ui->ended);
        s.BtSair->click();
    }
    // Packaging lists its receipt queue by status, and its position list once a number is in.
    g::CONTEXTO_CHAMADOR = QStringLiteral("EMBALAGEM");
    Screen& s = screen();
    s.CMBSEL->pick(QStringLiteral("EB01-RECEBER RMX NA EMBALAGEM"));
    EXPECT_EQ(column(s.GRIDDADOS, 0), (QStringList{"7003", "280003"}));
    ui::sendKeys(s.TXTRMX, QStringLiteral("280003\r"));
    ASSERT_EQ(s.cap(QStringLiteral("LBLNR_CTRL")), QStringLiteral("280003")) << why().toStdString();
    // The positions are counted after the number is entered, since the list is filled by the load
    // and not by picking the step.
    EXPECT_EQ(s.CMBPOSICAO_RPP->ListCount(), 3);
    EXPECT_TRUE(s.FRAPRENOTA_PASSAGEM->isEnabled());
    EXPECT_EQ(s.TABPRENOTA->Tab(), 6);
    EXPECT_EQ(s.TABPASSAGEM->Tab(), 0);
    // The quality control mode shows no receipt stamp for this RMX. Here it is filled in with the
    // session's user and working date while the receipt is still to be concluded.
    EXPECT_EQ(s.cap(QStringLiteral("LBLFC_DT_HR_EM_RPP")),
              QStringLiteral("TESTE DA QUALIDADE - ") + login::workingDateText() + QStringLiteral(" - 09:30:00"));
    // "Concluir" waits until a receipt position is chosen.
    EXPECT_FALSE(s.BtConcluir->isVisibleTo(&s));
}

// The receipt frame takes input only at the receipt step, the hand-over frame only at the
// hand-over step: a packaging step after another finds neither left open by the one before.
TEST_F(RmxScreenTest, EachPackagingStepOpensOnlyItsOwnPassageFrame) {
    g::CONTEXTO_CHAMADOR = QStringLiteral("EMBALAGEM");
    Screen& s = screen();
    // The order of the cases is the test: EB03, which opens neither frame, comes once after the
    // receipt step and once after the hand-over step.
    const struct {
        const char* step;
        const char* rmx;
        bool receipt, handOver;
    } cases[] = {{"EB01-RECEBER RMX NA EMBALAGEM", "280003", true, false},
                 {"EB03-ENCERRAR RMX RECUSADO", "280006", false, false},
                 {"EB01-RECEBER RMX NA EMBALAGEM", "280003", true, false},
                 {"EB02-ENTREGAR RMX A EXPEDIÇÃO", "280005", false, true},
                 {"EB03-ENCERRAR RMX RECUSADO", "280006", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        s.CMBSEL->pick(QString::fromUtf8(c.step));
        ui::sendKeys(s.TXTRMX, QString::fromLatin1(c.rmx) + QStringLiteral("\r"));
        ASSERT_EQ(s.cap(QStringLiteral("LBLRMX")), QString::fromLatin1(c.rmx)) << why().toStdString();
        ASSERT_EQ(s.state(), QStringLiteral("SEL"));
        EXPECT_EQ(s.FRAPRENOTA_PASSAGEM->isEnabled(), c.receipt);
        // Enabled and shown are asked together because the hand-over frame can be on display while
        // disabled, as it is for a consulted RMX.
        EXPECT_EQ(s.FRAPRENOTA_PASSAGEM_RECEBER_OK->isEnabled() && shown(s.FRAPRENOTA_PASSAGEM_RECEBER_OK), c.handOver);
        // Cancelar keeps the form loaded, so a frame that the step left enabled would still be so
        // in the next case.
        s.BTCANCELAR->click();
    }
}

// The menu entries are listed but at rest, so even a choice made for the user in advance must run
// nothing.
TEST_F(RmxScreenTest, ThePopupMenuShowsTheOtherModulesEntriesRestingAndTheSwitchToggles) {
    Screen& s = loaded(QStringLiteral("280001"));
    // The choice is queued before the menu opens, for the scripted interface to answer with.
    ui->pickMenu(QStringLiteral("ESTORNAR"));
    // Button 1 is the left one and 2 the right one; the left click comes first so that the empty
    // list of menus is proof.
    s.Form_MouseUp(1);
    EXPECT_TRUE(ui->menus.isEmpty());   // a left click opens nothing
    s.Form_MouseUp(2);
    ASSERT_EQ(ui->menuItems.size(), 1);
    const QList<ui::MenuItem>& items = ui->menuItems[0];
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(ui->menus[0], (QStringList{"ESTORNAR", "MANUTENÇÃO", "REIMPRIMIR"}));
    for (const ui::MenuItem& i : items) {
        EXPECT_FALSE(i.enabled) << i.caption.toStdString();
        EXPECT_EQ(i.toolTip, QStringLiteral("DISPONÍVEL EM OUTRO MÓDULO: EXPEDIÇÃO"));
    }
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("VELDO"));   // nothing ran
    EXPECT_TRUE(ui->shownForms.isEmpty());
    // The progress switch starts red and turns green and back with each click.
    auto colour = [&] { return ui::toBgr(s.LBLCOLORVIEW->palette().color(QPalette::Window)); };
    EXPECT_EQ(colour(), 255);
    s.LBLCOLORVIEW_Click();
    EXPECT_EQ(colour(), 65280);
    s.LBLCOLORVIEW_Click();
    EXPECT_EQ(colour(), 255);
}

} // namespace
