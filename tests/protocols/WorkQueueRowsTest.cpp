// Every step that moves a controlled document (an order's position, an RMX, an RME, an RMR) moves
// its work-queue row in the same step: after each step of the table below, every active row of
// FLUXO_TRABALHO carries the status of its document, and the row of a document annulled or
// deleted is no longer active. Each step runs on the demo book, where first every document is
// given a row at its status.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Sql.h"
#include "platform/Ui.h"
#include "protocols/rme/RmeWriters.h"
#include "protocols/rmr/RmrWriters.h"
#include "protocols/rmx/RmxClosing.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "quality/CommerceVerdict.h"
#include "quality/MORVAN_FRMANALISEFALHA.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "tests/protocols/StepRecords.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QSet>
#include <functional>

using namespace testing_support;

namespace {

// Connection name for the statements below, except where a step passes another one, as the
// reversal step does with PELUMA.
const QString V = QStringLiteral("VANTORIS");

// The documents a row follows: its kind, the document's table and key, and whether the
// document says itself whether it is active (an order is followed by its active position).
struct Kind {
    const char* ctrl;
    const char* table;
    const char* key;
    // When true, a queue row whose document is missing or inactive counts as a disagreement. When
    // false, only a position still active is compared, so a row whose order has none is passed
    // over.
    bool ownState;
};
// SetUp seeds from this table and disagreements() checks from it, so a kind added here is covered
// by both. The names go into the SQL as they stand.
const Kind kKinds[] = {
    {"OS", "OS_ARQUIVO_POSICAO", "NR_OS", false},
    {"RMX", "VIZOR_RMX", "RMX", true},
    {"RME", "VIZOR_RME", "RME", true},
    {"RMR", "VIZOR_RMR", "RMR", true},
};

// Declared ahead because Step's function takes the fixture, while the fixture takes Step as its
// parameter type.
class WorkQueueRowsTest;

struct Step {
    const char* name;
    std::function<void(WorkQueueRowsTest&)> run;   // fails the test when the step itself is refused
    // Entries must be spelled as in Kind::ctrl, since checkpoint() compares them with the first
    // word of a disagreement. They excuse the whole kind, not one document.
    QSet<QString> unfollowed = {};                   // kinds whose rows this step keeps by rules of its own
};

// GoogleTest finds this overload by argument type and prints the step's name for the parameter
// instead of its raw bytes.
void PrintTo(const Step& s, std::ostream* os) { *os << s.name; }

// SetUp brings queue and documents into agreement and keeps a snapshot of both, the parameter's
// step then runs, and checkpoint() compares the new state with the snapshot. The members are
// public because the steps are lambdas outside the class and reach the database and the scripted
// screen through them.
class WorkQueueRowsTest : public DbTest, public ::testing::WithParamInterface<Step> {
public:
    // Chosen in the constructor, so that it is in place before the base's SetUp runs.
    WorkQueueRowsTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
        signIn(1, ui::ScriptedUi::today()).userName = QStringLiteral("TESTE DA QUALIDADE");
        // Every active document has an active row at its status.
        for (const Kind& k : kKinds) {
            const QString ctrl = QString::fromLatin1(k.ctrl), t = QString::fromLatin1(k.table), key = QString::fromLatin1(k.key);
            // Two statements per kind. The first adds a row for an active document that has none
            // in the queue, and the second puts active rows that were already there at their
            // active document's status. Rows whose document is inactive or missing are not touched
            // and end up in the baseline below.
            sql(V, QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, SPK, SIT_REG) SELECT '%1', D.%3, 'NA FILA', D.SPK, 'E'"
                                  " FROM %2 D WHERE D.SIT_REG = 'E' AND NOT EXISTS (SELECT 1 FROM FLUXO_TRABALHO F WHERE F.CTRL = '%1' AND F.NR_CTRL = D.%3);"
                                  "UPDATE FLUXO_TRABALHO F JOIN %2 D ON D.%3 = F.NR_CTRL SET F.SPK = D.SPK"
                                  " WHERE F.CTRL = '%1' AND F.SIT_REG = 'E' AND D.SIT_REG = 'E'")
                           .arg(ctrl, t, key));
        }
        // Both snapshots must come after the seeding. Taken earlier, they would count the seeding
        // itself as movement and hold disagreements that it has since removed.
        before = disagreements();
        rowsBefore = rows();
        ui->clear();
    }
    // The steps open forms through ui::Forms and set the caller context in g, so both are cleared
    // before the base is torn down and the next step does not inherit them.
    void TearDown() override {
        ui::Forms::unloadAll();
        g::resetAll();
        DbTest::TearDown();
    }

    // "kind number: row ... document ..." for every active row that disagrees with its document.
    QSet<QString> disagreements() {
        QSet<QString> out;
        for (const Kind& k : kKinds) {
            const QString ctrl = QString::fromLatin1(k.ctrl), t = QString::fromLatin1(k.table), key = QString::fromLatin1(k.key);
            // The left join keeps a queue row even when its document does not exist, so that the
            // condition below can report it. The inner join for orders drops a row without an
            // active position.
            const QString join = k.ownState ? QStringLiteral("LEFT JOIN %1 D ON D.%2 = F.NR_CTRL").arg(t, key)
                                            : QStringLiteral("JOIN %1 D ON D.%2 = F.NR_CTRL AND D.SIT_REG = 'E'").arg(t, key);
            // The null-safe <=> matters here: two null statuses agree, and null against 400
            // disagrees. With a plain <> the second case would give null and the row would go
            // unreported.
            const QString differs = k.ownState ? QStringLiteral("D.%1 IS NULL OR D.SIT_REG <> 'E' OR NOT (F.SPK <=> D.SPK)").arg(key)
                                               : QStringLiteral("NOT (F.SPK <=> D.SPK)");
            // One text holds the disagreements of a kind, separated by bars. A row at 49 whose
            // document is at 176 and active reads "RMR 260010: FILA 49, DOCUMENTO 176/E", and a
            // missing document ends in "-/AUSENTE".
            const QVariant list = one(V, QStringLiteral("SELECT GROUP_CONCAT(CONCAT(F.CTRL, ' ', F.NR_CTRL, ': FILA ', IFNULL(F.SPK, '-'), ', DOCUMENTO ',"
                                                        " IFNULL(D.SPK, '-'), '/', IFNULL(D.SIT_REG, 'AUSENTE')) SEPARATOR '|')"
                                                        " FROM FLUXO_TRABALHO F %1 WHERE F.CTRL = '%2' AND F.SIT_REG = 'E' AND (%3)")
                                                         .arg(join, ctrl, differs));
            // GROUP_CONCAT over no rows gives null, meaning this kind agrees. Splitting the empty
            // text would put an empty entry in the set.
            if (list.isNull()) continue;
            for (const QString& row : list.toString().split(QLatin1Char('|'))) out.insert(row);
        }
        return out;
    }
    // The step so far moved the rows of the documents it moved, and some moved: then the
    // rows as they now stand are the next part's starting point.
    void checkpoint() {
        // Without this check a step that did nothing would pass, because the agreement made in
        // SetUp would still hold.
        EXPECT_NE(rows(), rowsBefore) << "nenhuma linha da fila mudou";
        QStringList moved;
        for (const QString& d : disagreements()) {
            if (before.contains(d)) continue;   // a row of a document the book does not hold
            // The text up to the first blank is the kind, so "RMR 160003: FILA ..." gives "RMR".
            if (GetParam().unfollowed.contains(d.section(QLatin1Char(' '), 0, 0))) continue;
            moved << d;
        }
        // A QSet has no fixed order; sorting keeps the failure message the same from run to run.
        moved.sort();
        EXPECT_TRUE(moved.isEmpty()) << moved.join(QLatin1Char('\n')).toStdString();
        // Whatever still disagrees, excused or already reported, joins the baseline, so a later
        // checkpoint reports only what the next part causes. The entries contain the statuses, so
        // an old disagreement whose status changes counts as a new one.
        before = disagreements();
        rowsBefore = rows();
    }
    // Every queue row as "number:status/state".
    QString rows() { return text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NR_FLUXO, ':', IFNULL(SPK, '-'), '/', SIT_REG) ORDER BY NR_FLUXO) FROM FLUXO_TRABALHO")); }
    QString text(const QString& q) { return one(V, q).toString(); }
    ui::ScriptedUi& seam() { return *ui; }
    // Takes the statements first and the connection second, the reverse of sql(), so that the
    // usual connection can be left out.
    void run(const QString& statements, const QString& purpose = V) { sql(purpose, statements); }
    // The steps driven through a form return no result, so the last message shown is what explains
    // a failure. With no message it gives an empty text and does not call last().
    QString why() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }

    QSet<QString> before;
    QString rowsBefore;
};

// ---- the steps ----

using namespace step_records;

// Serves both outcomes of the expedition: position and code decide between release and refusal,
// and the reason is filled in either way.
rmxsteps::Step expedition(const char* position, int code) {
    rmxsteps::Step st = rmxRelease(position, code);
    st.motivo = QStringLiteral("ETIQUETA-COLADA ERRADA");
    return st;
}

// Goes through the real form, so the record handed to the step is the one the screen loaded from
// the book at that moment.
RmxRecord rmxShown(const char* context, const char* stepCaption, const char* rmx) { return rmxOpened(context, stepCaption, rmx).record(); }

template <class T>
void expectDone(const step::Result<T>& r) {
    EXPECT_TRUE(r.ok()) << (r.refused() ? r.refusal().text.toStdString() : std::string());
}

// Fills the form in the order a user would: caller context, step, then the number ended by a
// carriage return. The reference is to the form kept by ui::Forms, which TearDown unloads.
MORVAN_FRMVELDO_ORDEMSERVICO& orderShown(const char* os) {
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    auto& f = ui::Forms::get<MORVAN_FRMVELDO_ORDEMSERVICO>();
    f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
    ui::sendKeys(f.TXTNUMERO, QString::fromLatin1(os) + QStringLiteral("\r"));
    return f;
}

// Only opens the form; the caller picks the menu entry and the step.
MORVAN_FRMANALISEFALHA& failureAnalysis() {
    g::CONTEXTO_CHAMADOR = QStringLiteral("ANALISE");
    return ui::Forms::get<MORVAN_FRMANALISEFALHA>();
}

// The first field becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores. Steps may reuse a document, as the first two do with RMX 280001, because
// SetUp runs again for each of them.
const Step kSteps[] = {
    {"RmxRefusedAtTheExpedition",
     [](WorkQueueRowsTest&) {
         expectDone(rmxclose::recusar(rmxShown("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "280001"), expedition("NÃO CONFORME", 2)));
     }},
    {"RmxReleasedByTheExpedition",
     [](WorkQueueRowsTest&) {
         expectDone(rmxclose::concluir(rmxShown("EXPEDIÇÃO", "E01-LIBERAR RMX P/DESTINO", "280001"), expedition("OK-LIBERAR", 1)));
     }},
    {"RmxPackedWithItsUnits",
     [](WorkQueueRowsTest& t) {
         // Must run before the form opens, so that the record is loaded at 470. The queue row was
         // seeded at the earlier status, so the step itself has to bring it into line.
         t.run(QStringLiteral("UPDATE VIZOR_RMX SET SPK = 470 WHERE RMX = 290001"));
         rmxsteps::Step st;
         st.prc = rmxsteps::kEmbalagem;
         st.pke = 1226;
         st.posicaoRpp = QStringLiteral("OK-LIBERADO");
         st.codeRpp = 1;
         expectDone(rmxclose::concluir(rmxShown("VELDO", "CQ01-CONSULTAR PROTOCOLOS RMX", "290001"), st));
     }},
    {"RmeReceivedByQualityControl",
     [](WorkQueueRowsTest&) {
         RmeStep s = rmeShown("97605", "5950", 270101, "2", "439");
         s.sitLdp = 1;
         expectDone(rme::LIBERAR(s));
     }},
    {"RmeReceivedByProductionControlWithItsUnits",
     [](WorkQueueRowsTest& t) {
         // Type 9 and status 350 are repeated in the record below, which has to describe the
         // document as the book now holds it.
         t.run(QStringLiteral("UPDATE VIZOR_RME SET SPK = 350, IDtRME = 9 WHERE RME = 270101"));
         RmeStep s = rmeShown("97601", "206", 270101, "9", "350");
         s.sitLdp = 1;
         expectDone(rme::LIBERAR(s));
     }},
    {"RmeSentAgainAbandonsItAndItsUnits",
     [](WorkQueueRowsTest&) {
         RmeStep s = rmeShown("97699", "218", 270112, "1", "289");
         // This step and the next set recusa where the two receipts above set sitLdp, yet they go
         // through the same LIBERAR.
         s.recusa = QStringLiteral("REENVIAR - ESTA OK");
         expectDone(rme::LIBERAR(s));
     }},
    {"RmeReceivedNotConformingUndoesItsRemittance",
     [](WorkQueueRowsTest&) {
         RmeStep s = rmeShown("97699", "217", 270121, "4", "289");
         s.recusa = QStringLiteral("RECEBER NÃO CONFORME");
         expectDone(rme::LIBERAR(s));
     }},
    {"RmeAbandoned",
     [](WorkQueueRowsTest&) {
         RmeStep s = rmeShown("97605", "5950", 270111, "27", "289");
         expectDone(rme::ABORTAR(s));
     }},
    {"RmeReversedWithItsOrders",
     [](WorkQueueRowsTest&) {
         RmeStep s = rmeShown("97699", "9421", 270111, "27", "289");
         s.motivoEstorno = 2;
         s.justificativa = QStringLiteral("UNIDADES TROCADAS");
         expectDone(rme::ESTORNAR(s));
     }},
    {"RmrSentWithItsUnits",
     [](WorkQueueRowsTest&) {
         // rmrSend looks up the last dispatch in the book while building the record; 49 is the
         // status the screen is taken to have loaded.
         RmrRecord r = rmrSend("176", 260010, 1, 49, 10, 230041);
         rmrItems(r, {{260210, true}, {260211, true}});
         expectDone(rmr::CONCLUIR(r));
     }},
    {"RmrReleasedWithItsUnits",
     [](WorkQueueRowsTest&) {
         RmrRecord r = rmrAtDestination("97504", "189", 260001, 2, 260501, 421);
         rmrItems(r, {{260201, true}});
         expectDone(rmr::LIBERAR(r));
     }},
    {"RmrRefusedWithItsUnits",
     [](WorkQueueRowsTest& t) {
         // Puts RMR 260010 on dispatch 260530, both at 200 and with DT_LDP and SIT_LDP empty. It
         // comes before rmrAtDestination, which reads the dispatch's change count and is given the
         // same 200.
         t.run(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET nENVIO = 260530, SPK = 200 WHERE RMR = 260010;"
                              "UPDATE VIZOR_RMR_POSICAO SET RMR = 260010, SPK = 200, DT_LDP = NULL, SIT_LDP = NULL WHERE nENVIO = 260530"));
         RmrRecord r = rmrAtDestination("97505", "186", 260010, 1, 260530, 200);
         // rmrAtDestination prepares a release, with state LIBERAR and sitLdp 1, so both are
         // replaced for the refusal.
         r.state = rmr::State::Recusar;
         r.sitLdp = 2;
         rmrItems(r, {{260210, true}, {260211, true}});
         r.motivoRecusa = 1;
         expectDone(rmr::RECUSAR(r));
     }},
    {"OrderApprovedAtTheWorkstation",
     [](WorkQueueRowsTest& t) {
         auto& f = orderShown("123");
         f.BTAPROVAR_Click();
         f.BtConcluir->click();
         // The form's buttons give back no result, so the status reached is what proves that the
         // approval went through.
         EXPECT_EQ(t.text(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 123")), QStringLiteral("454")) << t.why().toStdString();
     }},
    {"OrderBlockedForWantOfAPurchaseOrderLine",
     [](WorkQueueRowsTest& t) {
         auto& f = orderShown("141");
         f.BTAPROVAR_Click();
         f.BtConcluir->click();
         // The clicks are the same as for order 123; ending at 449 instead of 454 is what shows
         // the block.
         EXPECT_EQ(t.text(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 141")), QStringLiteral("449"));
     }},
    {"OrderInspectedAgainInTheMaintenance",
     [](WorkQueueRowsTest& t) {
         auto& f = failureAnalysis();
         // The menu choice is scripted before the mouse event, because the handler runs to its end
         // inside that call.
         t.seam().pickMenu(QStringLiteral("MANUTENÇÃO ANALISE FALHA"));
         f.Form_MouseUp(2);
         f.CMBSEL->pick(QStringLiteral("CMER-REFAZER A INSPEÇÃO VISUAL DA OS"));
         ui::sendKeys(f.TXTNUMERO, QStringLiteral("170031\r"));
         f.CMBINSPECAO->pick(QStringLiteral("NÃO"));
         f.CMBMOTIVODEV->pick(QStringLiteral("DEVOLVER DIVERGENTE(DIV)"));
         f.CMBRESTRICAO->pick(QStringLiteral("ETIQUETA DO CLIENTE DIVERGENTE"));
         f.TXTOBSINSP->setText(QStringLiteral("ETIQUETA TROCADA"));
         f.BTVISTO_Click();
         EXPECT_EQ(t.text(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 170031")), QStringLiteral("300")) << t.why().toStdString();
     },
     // The receipt protocol's row carries what its inspected unit waits for.
     {QStringLiteral("RMR")}},
    {"OrderApprovedThenItsVerdictReversed",
     [](WorkQueueRowsTest& t) {
         t.run(QStringLiteral("UPDATE PELUMA_GERAL SET RME = 'S' WHERE cRSS = 1"), QStringLiteral("PELUMA"));
         auto& f = orderShown("123");
         f.BTAPROVAR_Click();
         f.BtConcluir->click();
         // Checks the approval on its own. With a single check at the end, the reversal could hide
         // a row the approval failed to move, or put the rows back where they began and look like
         // no movement.
         t.checkpoint();
         f.Form_MouseUp(2);
         f.MNU_VELDO_ESTORNAR_Click();
         f.CMBSEL->pick(QStringLiteral("ESTORNAR AUDITORIA VELDO"));
         ui::sendKeys(f.TXTNUMERO, QStringLiteral("123\r"));
         f.CHKESTORNO->setValue(1);
         f.CMBJUSTIFICATIVA->pick(QStringLiteral("ORDEM DE SERVIÇO ERRADA"));
         f.TXTJUSTIFICATIVA->setText(QStringLiteral("NOVA INSPEÇÃO"));
         // The answer has to be waiting before the click, since the question comes up while the
         // handler runs.
         t.seam().answer(ui::vbYes);
         f.BTESTORNAR->click();
         EXPECT_EQ(t.text(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 123")), QStringLiteral("400")) << t.why().toStdString();
     }},
    {"CommerceProtocolClosed",
     [](WorkQueueRowsTest& t) {
         t.run(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 999 WHERE RMR = 160003"));
         // Called directly with the protocol's number, without form or record, after its RELDADOS
         // rows were put at 999.
         const step::Result<> closed = veldo::GRAVAR_VIZOR_RMR(160003);
         EXPECT_TRUE(closed.ok()) << closed.refusal().text.toStdString();
     }},
};

// A step's failed expectations do not stop it, so the queue is still compared afterwards. For a
// step that calls checkpoint() itself, this one judges only the part that followed.
TEST_P(WorkQueueRowsTest, TheStepMovesTheQueueRowsOfTheDocumentsItMoves) {
    GetParam().run(*this);
    checkpoint();
}

INSTANTIATE_TEST_SUITE_P(Steps, WorkQueueRowsTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<Step>& i) { return std::string(i.param.name); });

} // namespace
