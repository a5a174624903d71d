// The purchase-request writers over values, without the screen: the status rules, the work
// queue, the print staging, the status search and what two workstations at once get.
#include "common/ChangedElsewhere.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "panels/WorkQueues.h"
#include "platform/FlexGrid.h"
#include "purchasing/RequestGrids.h"
#include "purchasing/RequestWriters.h"
#include "purchasing/StatusSearch.h"
#include "common/step/Parse.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/StepResult.h"
#include "tests/support/TestDay.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

using namespace testing_support;

namespace {

// The database name handed to each query helper and connection scope in these tests, so the checks
// read the same tables the writers change.
const QString V = QStringLiteral("VANTORIS");

// The fixture plays the part of the screen. request() builds what the user typed, shown() adds
// what the screen last read from the database, and the writers under test compare that reading
// with the rows as they are now. Where a step is reused after the data has changed, the writer is
// expected to answer moved(). cols() and queueDisagrees() then read the outcome straight from the
// tables rather than from the step the writer was given.
class RequestWritersTest : public ScreenTest {
protected:
    // The company name is read back as NOME_EMPRESA in the print test, so changing it here changes
    // what that test must expect.
    void prepare() override {
        LoginContext& who = login::edit();
        who.companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
        who.workstation = 1;
    }
    // A bare step with nothing read from the database: it carries no status and no item versions
    // until shown() fills them. Several fixed values come back in expectations: 10:15 as the queue
    // row's HR_EM, and the context VELDO, which has no queue comment of its own at step 706 and so
    // gives OUTROS.
    RequestStep request(qint64 nr, qint64 pke = 706) const {
        RequestStep s;
        s.nScpra = nr;
        s.pke = pke;
        s.cfs = 30;
        s.justificativa = QStringLiteral("CONCLUIDA");
        s.cus = 1;
        s.date = today();
        s.time = QTime(10, 15, 0);
        s.formTitle = QStringLiteral("SOLICITA COMPRA");
        s.previousContext = QStringLiteral("VELDO");
        return s;
    }
    // Reads columns of one row as a single text such as 706|150|E. CONCAT_WS skips NULL arguments,
    // which would shift the later columns to the left, so each column is cast and a NULL is
    // spelled out. The list is split at each comma, so a column expression with a comma of its own
    // can't be passed. LIMIT 1 has no order behind it: the condition has to single out one row.
    // When no row matches, the text is empty.
    QString cols(const QString& table, const QString& columns, const QString& where) {
        QStringList parts;
        for (const QString& c : columns.split(QLatin1Char(','))) parts << QStringLiteral("IFNULL(CAST(%1 AS CHAR), 'NULL')").arg(c.trimmed());
        return one(V, QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2 WHERE %3 LIMIT 1").arg(parts.join(QLatin1Char(',')), table, where))
            .toString();
    }
    // What a screen that loads the request now shows of it: its status and its items'
    // versions; with an item, that item on the panel.
    RequestStep shown(RequestStep s, std::optional<int> item = std::nullopt) {
        // The step needs a request number by now; a step meant for a new request, with its number
        // reset, must not be passed here.
        const qint64 nr = *s.nScpra;
        // A NULL status goes to the parser as empty text, which is how the closing test gets a
        // step for a request that has no status at all.
        s.spk = parse::whole(one(V, QStringLiteral("SELECT IFNULL(CAST(SPK AS CHAR), '') FROM COMPRA_SCPRA WHERE NR_SCPRA = %1").arg(nr)).toString());
        // The grid is only a target for the loader and is dropped on return. Going through
        // loadItems gives the step the versions a real load would give, instead of versions worked
        // out separately by the test.
        ui::FlexGrid grid(QStringLiteral("GRIDPEDIDO"), nullptr);
        const gridtable::Load items = scpra::loadItems(&grid, nr);
        s.itemsShown = scpra::versionsOf(items);
        for (const gridtable::DataRow& r : items.rows)
            if (item && r.number(QStringLiteral("ITEM")) == *item) {
                // An item number that isn't among the loaded rows leaves the step's item, product
                // and version as they were, without an error.
                s.item = *item;
                s.codprod = r.number(QStringLiteral("CODPROD"));
                s.itemShown = r.text(QStringLiteral("VERSAO"));
            }
        return s;
    }
    // A request of this module with `items` items (products 1, 2, ...), each approved when
    // `positioned`, and its queue row waiting for the supervisor.
    qint64 newRequest(int items, bool positioned) {
        // NewRow and Execute below name no database, so this scope must stay open until the last
        // of the inserts.
        db::ConnectionScope conn(V);
        // Update() hands back the number of the new request, which ties the items and the queue
        // row below to it. The status starts at 150, the same as the queue row's, so
        // queueDisagrees() has nothing to report before a test acts.
        const qint64 nr = db::NewRow(QStringLiteral("COMPRA_SCPRA"))
                              .set(QStringLiteral("TE"), 2).set(QStringLiteral("IDtSCPRA"), 17).set(QStringLiteral("CUS"), 1)
                              .set(QStringLiteral("DT_EM"), today()).set(QStringLiteral("SPK"), 150)
                              .set(QStringLiteral("JUSTIFICATIVA"), QStringLiteral("DUAS ESTAÇÕES")).set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                              .Update();
        // The item number doubles as the product code. Both quantities start at 4, which is why
        // the race test reads 4.0000 wherever the quantity change lost. Without a position the
        // item gets typed nulls and status 150; with one it gets APROVADA, employee 1 and 151.
        for (int i = 1; i <= items; ++i)
            db::Execute(QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, POSICAO_SCPRA, CF_PSCPRA, "
                                       "SPK, SIT_REG) VALUES (?, ?, ?, 4, 4, ?, ?, ?, 'E')"),
                        {nr, i, i, positioned ? QVariant(QStringLiteral("APROVADA")) : QVariant(QMetaType(QMetaType::QString)),
                         positioned ? QVariant(1) : QVariant(QMetaType(QMetaType::Int)), positioned ? 151 : 150});
        db::Execute(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CF_FLX, CFS, COMENTARIO, STATUS_FLX, PKE, CUS, SPK, SIT_REG) "
                                   "VALUES ('SCPRA', ?, 9, 0, 30, 'SCPRA - AGUARDA SUPERVISOR - POSICIONAR', 'NORMAL', 706, 1, 150, 'E')"),
                    {nr});
        return nr;
    }
    // Where the request's queue row disagrees with the request: its status, record state or
    // step; empty when it agrees or the request has no row.
    QString queueDisagrees(qint64 nr) {
        // Both sides are read in the same column order, so status and record state can be compared
        // as one text, for example 151|E against 151|E.
        const QString req = cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("SPK, SIT_REG"), QStringLiteral("NR_SCPRA = %1").arg(nr));
        const QString row = cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("SPK, SIT_REG"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = %1").arg(nr));
        // A missing row counts as agreement, so a test that needs the row to exist has to check it
        // separately with count() or cols().
        if (row.isEmpty()) return QString();
        if (row != req) return QStringLiteral("request %1, queue row %2").arg(req, row);
        // The outer IFNULL turns both an unknown status and a status without a next step into 0,
        // the same step the queue row gets when such a request is closed.
        const QString next = one(V, QStringLiteral("SELECT IFNULL(MAX(OUT_PKE), 0) FROM ztr_status WHERE SPK = (SELECT SPK FROM COMPRA_SCPRA WHERE NR_SCPRA = %1)").arg(nr)).toString();
        const QString pke = cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = %1").arg(nr));
        // The step is compared only while the request is active. An annulled request keeps the
        // step it was waiting at: a row reading 706|150|X is right although nobody is to act on
        // it.
        if (req.endsWith(QLatin1String("|E")) && pke != next) return QStringLiteral("step %1, next of the status %2").arg(pke, next);
        return QString();
    }
    // Changes the items behind the screen's back, so it has to run before shown(); a step read
    // earlier would hold the state from before the update.
    void positionAll(qint64 nr, const QString& position, int spk) {
        sql(V, QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = '%1', SPK = %2 WHERE NR_SCPRA = %3").arg(position).arg(spk).arg(nr));
    }
};

// Calls the rule directly with no database rows involved. An empty optional means that the
// combination yields no status, which is different from a status of 0.
TEST_F(RequestWritersTest, TheNextStatusByStepStateAndAccessLevel) {
    struct Case { qint64 pke; const char* state; int level; bool rejected; std::optional<int> spk; };
    // The access level matters for a new request at step 705: level 2 gives 150 while level 3 goes
    // straight to 151. The rejected flag turns a conclusion into 990 at step 706, but leaves 150
    // at 705. Step 707 yields nothing even with the flag set.
    const Case cases[] = {
        {705, "NOVO", 2, false, 150},      {705, "NOVO", 3, false, 151},      {705, "CONCLUIR", 0, true, 150},
        {706, "APROVAR", 0, false, 151},   {706, "REPROVAR", 5, false, 163},  {706, "CONCLUIR", 0, false, 151},
        {706, "CONCLUIR", 0, true, 990},   {706, "SEL", 0, false, std::nullopt}, {707, "CONCLUIR", 3, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scpra::nextStatus(c.pke, requestStateOf(QString::fromLatin1(c.state)), c.level, c.rejected), c.spk)
            << c.pke << " " << c.state << " " << c.level;
}

TEST_F(RequestWritersTest, TheQueueCommentByStepAndContext) {
    struct Case { qint64 pke; const char* title; const char* context; const char* comment; };
    // At step 706 the form title is looked at as well as the context: with both reading VIZOR the
    // comment is the plain supervisor one, while the same context under SOLICITA COMPRA names
    // VIZOR. The match is case-sensitive, so vizor falls to OUTROS. Step 707 ignores the context,
    // and step 0 gives OUTROS even for TECNICO, which 706 knows.
    const Case cases[] = {
        {706, "VIZOR", "VIZOR", "SCPRA - AGUARDA SUPERVISOR - POSICIONAR"},
        {706, "SOLICITA COMPRA", "TECNICO", "SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"},
        {706, "SOLICITA COMPRA", "VIZOR", "SCPRA - AGUARDA SUPERVISOR VIZOR - POSICIONAR"},
        {706, "SOLICITA COMPRA", "CONTROLE GERAL", "SCPRA - AGUARDA SUPERVISOR ADM - POSICIONAR"},
        {706, "SOLICITA COMPRA", "S.TECNICO", "SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"},
        {706, "SOLICITA COMPRA", "CENTRAL COMPRAS", "SCPRA - AGUARDA SUPERVISOR COMPRA - POSICIONAR"},
        {706, "SOLICITA COMPRA", "VELDO", "OUTROS"},
        {706, "SOLICITA COMPRA", "vizor", "OUTROS"},
        {707, "SOLICITA COMPRA", "VELDO", "SCPRA - AGUARDA POSIÇÃO DE COMPRA -ANALISE SCPRA"},
        {0, "SOLICITA COMPRA", "TECNICO", "OUTROS"},
    };
    // The titles, contexts and comments are decoded as UTF-8 because some hold accented letters;
    // read as Latin-1 they would not compare equal.
    for (const Case& c : cases)
        EXPECT_EQ(scpra::queueComment(c.pke, QString::fromUtf8(c.title), QString::fromUtf8(c.context)), QString::fromUtf8(c.comment))
            << c.pke << " " << c.context;
}

TEST_F(RequestWritersTest, ClosingEntersTheQueueOnceAndClosingAgainMovesTheRow) {
    // Takes the next step away from status 163 so that the second closing below has to fall back
    // to 0.
    sql(V, QStringLiteral("UPDATE ztr_status SET OUT_PKE = NULL WHERE SPK = 163"));
    // Closing is done from the requester's step, 705, while the queue row it creates stands at
    // 706, where the request waits next.
    RequestStep s = shown(request(37005, 705));
    s.spkNew = 150;
    ASSERT_TRUE(scpra::encerrar(s).ok());
    EXPECT_EQ(s.pke, 705);   // the screen's step stays
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK, COMENTARIO, DT_EM, HR_EM"),
                   QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37005")),
              QStringLiteral("706|150|OUTROS|%1|10:15:00").arg(today().toString(QStringLiteral("yyyy-MM-dd"))));
    // The request's own status, as shown; a status with no next step gives 0.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA SET SPK = 163 WHERE NR_SCPRA = 37005"));
    // Read afresh because the status has just been changed in the table; the first step still
    // holds the old one and would be refused as out of date.
    RequestStep again = shown(request(37005, 705));
    ASSERT_TRUE(scpra::encerrar(again).ok());
    // The row count is checked as well as the contents: a second insert could leave a
    // correct-looking row beside the old one.
    EXPECT_EQ(count(V, QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37005")), 1);
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37005")),
              QStringLiteral("0|163"));
    // A request without any status is refused with a message, and nothing is written.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA SET SPK = NULL WHERE NR_SCPRA = 37002"));
    RequestStep none = shown(request(37002, 705));
    const step::Result<> o = scpra::encerrar(none);
    EXPECT_TRUE(o.refused());
    EXPECT_TRUE(refusalText(o).startsWith(QStringLiteral("A SOLICITAÇÃO DE COMPRA NÃO TEM STATUS DEFINIDO"))) << refusalText(o).toStdString();
    // The row the request already had in the queue must come through the refusal unchanged.
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37002")),
              QStringLiteral("706|150"));
}

// Request 37001 has three items, and deactivating items 2 and 3 is enough to let it conclude, so
// item 1 already has its position. The refusal is tried first, while the data is untouched.
TEST_F(RequestWritersTest, AConclusionNeedsEveryActiveItemPositionedAndWritesNothingOtherwise) {
    RequestStep first = shown(request(37001));
    const step::Result<> o = scpra::concluir(first);
    EXPECT_TRUE(o.refused());
    EXPECT_TRUE(refusalText(o).startsWith(QStringLiteral("EXISTEM ITEMS DA SOLICITAÇÃO SEM A POSIÇÃO DO SUPERVISOR"))) << refusalText(o).toStdString();
    // The step carries CONCLUIDA as its justification, which a conclusion would store. Finding the
    // old text next to status 150 shows that neither column was written.
    EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("SPK, JUSTIFICATIVA"), QStringLiteral("NR_SCPRA = 37001")),
              QStringLiteral("150|REPOSIÇÃO DOS CABOS DA BANCADA DE TESTE"));
    // An annulled item needs no position; a request with no items concludes at 151.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_SCPRA = 37001 AND ITEM IN (2, 3)"));
    // The items have changed since the first reading, so the step is built again to carry their
    // present versions.
    RequestStep s = shown(request(37001));
    ASSERT_TRUE(scpra::concluir(s).ok());
    // The writer puts the status it chose into the step, where the caller can read it without
    // another query.
    EXPECT_EQ(s.spkNew, 151);
    sql(V, QStringLiteral("DELETE FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 37002"));
    RequestStep empty = shown(request(37002));
    ASSERT_TRUE(scpra::concluir(empty).ok());
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM COMPRA_SCPRA WHERE NR_SCPRA = 37002")).toInt(), 151);
}

// A justification longer than the 255 characters the entry takes is refused with nothing
// written, unless it is a request's own that an earlier version stored longer, taken back at
// that length or shorter. The characters are counted as the column counts them.
TEST_F(RequestWritersTest, AJustificationPastTheEntrysLimitIsTakenOnlyAsLongAsTheOneStored) {
    // The limit named in the message is not fixed: it is 255, or the stored length when that is
    // greater.
    const auto tooLong = [](int most) { return QStringLiteral("A JUSTIFICATIVA DA SOLICITAÇÃO TEM NO MAXIMO %1 CARACTERES - NADA FOI GRAVADO").arg(most); };
    // One character outside the basic plane: two UTF-16 units in a QString and four bytes in
    // UTF-8, but a single character to the column.
    const QString astral = QString::fromUcs4(U"\U0001F4E6");
    struct Case { int stored; QString given; bool taken; };
    // The lengths sit on both sides of each limit. With 400 stored, 400 and 300 are taken and 401
    // is refused. The accented letter takes two bytes in UTF-8, so a count in bytes would wrongly
    // refuse it at 400. The last case is 510 UTF-16 units but 255 characters, so a plain
    // QString::size() check would refuse it.
    const Case cases[] = {
        {38, QString(256, QChar(0x00C7)), false},
        {400, QString(400, QChar(0x00C7)), true},
        {400, QString(300, QLatin1Char('J')), true},
        {400, QString(401, QLatin1Char('J')), false},
        {0, QString(255, QLatin1Char('J')), true},
        {0, astral.repeated(255), true},
    };
    for (const Case& c : cases) {
        // Converting to UCS-4 counts code points, so the trace shows 255 for the last case where
        // size() would say 510.
        SCOPED_TRACE(std::to_string(c.stored) + " stored, " + std::to_string(c.given.toUcs4().size()) + " given");
        const QString before = QString(c.stored, QLatin1Char('S'));
        // NULLIF makes the cases with nothing stored a real NULL instead of an empty text.
        sql(V, QStringLiteral("UPDATE COMPRA_SCPRA SET JUSTIFICATIVA = NULLIF('%1', '') WHERE NR_SCPRA = 37001").arg(before));
        // Step 705 is used because a conclusion at 706 is refused for this request's unpositioned
        // items, which would hide the answer about the length. The step is read again for each
        // case, after the update above.
        RequestStep s = shown(request(37001, 705));
        s.justificativa = c.given;
        const step::Result<> o = scpra::concluir(s);
        EXPECT_EQ(o.ok(), c.taken) << refusalText(o).toStdString();
        // For 38 stored the message must name 255, and for 400 stored it must name 400.
        if (!c.taken) EXPECT_EQ(refusalText(o), tooLong(std::max(255, c.stored)));
        EXPECT_EQ(one(V, QStringLiteral("SELECT IFNULL(JUSTIFICATIVA, '') FROM COMPRA_SCPRA WHERE NR_SCPRA = 37001")).toString(),
                  c.taken ? c.given : before);
    }
    // A new request's is held to the entry's limit.
    const int requests = count(V, QStringLiteral("COMPRA_SCPRA"));
    RequestStep fresh = request(0, 705);
    // Having no number is what makes this a new request; a number of 0 would still be a number.
    fresh.nScpra.reset();
    fresh.justificativa = QString(256, QLatin1Char('J'));
    EXPECT_EQ(refusalText(scpra::salvar(fresh)), tooLong(255));
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA")), requests);
}

TEST_F(RequestWritersTest, TwoSupervisorsConcludingOneRequestConcludeItOnceAndTheSecondIsTold) {
    // Each item is positioned beforehand, so the only reason left to refuse a conclusion is the
    // other station's.
    positionAll(37002, QStringLiteral("APROVADA"), 151);
    // Read once and copied into each thread, so both stations hold the very same reading however
    // the threads are scheduled.
    const RequestStep base = shown(request(37002));
    // Also read before the race, and kept for the end, where it stands for a screen left open on
    // item 1.
    RequestStep late = shown(request(37002), 1);
    std::atomic<int> ready{0}, done{0}, told{0}, failed{0};
    auto station = [&] {
        RequestStep s = base;
        // A start gate: each thread counts itself in and yields until both have arrived, so that
        // neither has finished before the other begins.
        ++ready;
        while (ready < 2) std::this_thread::yield();
        // An exception leaving a thread function ends the whole program, so it is counted here and
        // checked after the join.
        try {
            const step::Result<> o = scpra::concluir(s);
            // A refusal with another reason or another text raises neither counter, and the check
            // on told then fails.
            if (o.ok()) ++done;
            else if (o.moved() && o.refusal().text == QStringLiteral("O PEDIDO DE SOLICITAÇÃO DE COMPRA 37002 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO")) ++told;
        } catch (...) {
            ++failed;
        }
        // Reached after a success, a refusal or an exception alike, since the catch above lets
        // nothing through.
        db::resetConnections();
    };
    std::thread a(station), b(station);
    a.join();
    b.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(done.load(), 1);
    EXPECT_EQ(told.load(), 1);
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM COMPRA_SCPRA WHERE NR_SCPRA = 37002")).toInt(), 151);
    // The conclusion has to move the existing row from 706 to 707, not add another one for the
    // next step.
    EXPECT_EQ(count(V, QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37002")), 1);
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37002")),
              QStringLiteral("707|151"));
    // A position on the concluded request, taken on the screen shown before, is refused too.
    late.state = RequestState::Reprovar;
    // 163 is the rejection's status. If it got through, item 1 would read REPROVADA under a
    // request already concluded at 151.
    late.spkNew = 163;
    EXPECT_TRUE(scpra::gravarItem(late).moved());
    EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("POSICAO_SCPRA, SPK"), QStringLiteral("NR_SCPRA = 37002 AND ITEM = 1")),
              QStringLiteral("APROVADA|151"));
}

// Two workstations act on one request, each on the screen as it showed the request: one
// wins and the other is told that nothing was written, whichever goes first and when both go
// at once; the request, its items and its queue row hold the winner's work.
TEST_F(RequestWritersTest, TwoStationsOnOneRequestOneWinsAndTheOtherWritesNothing) {
    using Screen = std::function<RequestStep(qint64 nr)>;
    using Act = step::Result<> (*)(RequestStep&);
    // Gives back a function rather than a step, because the request number is known only inside
    // the loop and the reading must be taken from that fresh request. The arguments are captured
    // by value: references to them would dangle once this call returns.
    auto onItem = [this](qint64 pke, const char* state, int item, const char* qty, std::optional<qint64> spkNew, qint64 cus) -> Screen {
        return [=, this](qint64 nr) {
            RequestStep s = shown(request(nr, pke), item);
            s.state = requestStateOf(QString::fromLatin1(state));
            s.qtde = parse::decimal(QString::fromLatin1(qty));
            s.spkNew = spkNew;
            // True when the quantity text isn't empty. The item's status goes along only with a
            // quantity, so the rejection and the deletions carry neither.
            if (*qty) s.statusItem = QStringLiteral("URGENTE");
            s.cus = cus;
            return s;
        };
    };
    auto onRequest = [this](qint64 pke) -> Screen { return [=, this](qint64 nr) { return shown(request(nr, pke)); }; };
    auto item1 = [this](qint64 nr, const char* columns) {
        return cols(QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QString::fromLatin1(columns), QStringLiteral("NR_SCPRA = %1 AND ITEM = 1").arg(nr));
    };
    auto header = [this](qint64 nr) { return cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("SPK, SIT_REG"), QStringLiteral("NR_SCPRA = %1").arg(nr)); };
    auto queue = [this](qint64 nr) {
        return cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK, SIT_REG"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = %1").arg(nr));
    };
    auto requestTold = [](qint64 nr) { return QStringLiteral("O PEDIDO DE SOLICITAÇÃO DE COMPRA %1 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO").arg(nr); };
    auto itemTold = [](qint64 nr) { return QStringLiteral("O ITEM 1 DA SOLICITAÇÃO DE COMPRA %1 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO").arg(nr); };
    // One pair of competing actions. Act is a plain function pointer, so it fits only writers that
    // take the step by reference and return an empty result; salvar, which returns a number,
    // doesn't fit.
    struct Case {
        const char* name;
        int items;
        bool positioned;
        Screen screenA, screenB;
        Act a, b;
        // The message the loser must get. Two actions on one item name the item; once the whole
        // request is involved, as with a conclusion against a quantity change, the request is
        // named whichever side lost.
        std::function<QString(qint64)> told;
        // What the request, its item 1 and its queue row read when A won, and when B won.
        std::function<QString(qint64)> read;
        // Compared with read() according to the winner. They are equal for the two deletions,
        // since either winner leaves two of three items and no item 1.
        QString aWon, bWon;
    };
    // In the first case an approval leaves quantity 5 by employee 1 at 151, while a rejection
    // leaves the original 4 by employee 2 at 163. In the last one a winning conclusion keeps 4 and
    // moves the queue to 707; a winning change puts 99 in both quantities and the request stays at
    // 150 and 706, because the conclusion was prepared on the old item.
    const Case cases[] = {
        {"one supervisor approves, another rejects, the same item", 2, false, onItem(706, "APROVAR", 1, "5", 151, 1),
         onItem(706, "REPROVAR", 1, "", 163, 2), scpra::gravarItem, scpra::gravarItem, itemTold,
         [&](qint64 nr) { return item1(nr, "POSICAO_SCPRA, QTDE_SCPRA, CF_PSCPRA, SPK"); }, QStringLiteral("APROVADA|5.0000|1|151"),
         QStringLiteral("REPROVADA|4.0000|2|163")},
        {"the same item deleted from two stations", 3, false, onItem(705, "REPARO", 1, "", std::nullopt, 1), onItem(705, "REPARO", 1, "", std::nullopt, 2),
         scpra::excluirItem, scpra::excluirItem, itemTold,
         [&](qint64 nr) { return QString::number(count(V, QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("NR_SCPRA = %1").arg(nr))) + QLatin1Char('|') + item1(nr, "ITEM"); },
         QStringLiteral("2|"), QStringLiteral("2|")},
        {"concluded on one station, annulled on another", 2, true, onRequest(706), onRequest(705), scpra::concluir, scpra::anular,
         requestTold, [&](qint64 nr) { return header(nr) + QLatin1Char('/') + queue(nr); }, QStringLiteral("151|E/707|151|E"),
         QStringLiteral("150|X/706|150|X")},
        {"concluded while another station changes an item's quantity", 2, true, onRequest(706), onItem(705, "ALTERAR", 1, "99", std::nullopt, 1),
         scpra::concluir, scpra::gravarItem, requestTold,
         [&](qint64 nr) { return header(nr) + QLatin1Char('/') + item1(nr, "QTDE_SOL, QTDE_SCPRA") + QLatin1Char('/') + queue(nr); },
         QStringLiteral("151|E/4.0000|4.0000/707|151|E"), QStringLiteral("150|E/99.0000|99.0000/706|150|E")},
    };
    // The two fixed orders give a certain winner on every run. The third lets the database decide,
    // so there only the rule of exactly one winner can be expected.
    enum Order { AFirst, BFirst, AtOnce };
    for (const Case& c : cases)
        for (Order order : {AFirst, BFirst, AtOnce}) {
            // A new request for each of the twelve runs, so nothing a previous order wrote can
            // decide this one.
            const qint64 nr = newRequest(c.items, c.positioned);
            // Both screens are read before either acts. If the second were read after the first
            // had written, it would hold the new state and have no reason to be refused.
            RequestStep a = c.screenA(nr), b = c.screenB(nr);
            // Empty until the action has returned, which keeps an action that threw apart from one
            // that was refused.
            std::optional<step::Result<>> oa, ob;
            std::atomic<int> failed{0};
            if (order == AFirst) {
                oa = c.a(a);
                ob = c.b(b);
            } else if (order == BFirst) {
                ob = c.b(b);
                oa = c.a(a);
            } else {
                std::atomic<int> ready{0};
                auto station = [&](Act act, RequestStep& s, std::optional<step::Result<>>& o) {
                    ++ready;
                    while (ready < 2) std::this_thread::yield();
                    try {
                        o = act(s);
                    } catch (...) {
                        ++failed;
                    }
                    db::resetConnections();
                };
                // std::thread copies its arguments, so the step and the result have to be wrapped
                // in std::ref for the lambda's reference parameters to reach these variables. Each
                // thread gets its own pair, so they share only the counters.
                std::thread ta(station, c.a, std::ref(a), std::ref(oa)), tb(station, c.b, std::ref(b), std::ref(ob));
                ta.join();
                tb.join();
            }
            const std::string why = std::string(c.name) + (order == AFirst ? ", A first" : order == BFirst ? ", B first" : ", at once");
            ASSERT_EQ(failed.load(), 0) << why;
            // Has to stop the test on failure, because the lines below dereference both results.
            ASSERT_TRUE(oa && ob) << why;
            // Unequal means exactly one succeeded. Both winning would be a lost update and both
            // losing would block the users; either way there would be no single loser to pick
            // below.
            ASSERT_NE(oa->ok(), ob->ok()) << why << ": " << refusalText(*oa).toStdString() << " / " << refusalText(*ob).toStdString();
            const step::Result<>& lost = oa->ok() ? *ob : *oa;
            EXPECT_TRUE(lost.moved()) << why;
            EXPECT_EQ(lost.refusal().text, c.told(nr)) << why;
            // Without a race the earlier action has nothing to conflict with, so it must be the
            // one that wins.
            if (order == AFirst) EXPECT_TRUE(oa->ok()) << why;
            if (order == BFirst) EXPECT_TRUE(ob->ok()) << why;
            EXPECT_EQ(c.read(nr), oa->ok() ? c.aWon : c.bWon) << why;
            // Checked apart from the expected text, so the cases that read only the item also have
            // their queue row compared with the request.
            EXPECT_EQ(queueDisagrees(nr), QString()) << why;
        }
}

// Each step that moves a request moves its queue row in the same transaction: entered at the
// step its status leads to, moved on with the conclusion, annulled with the request.
TEST_F(RequestWritersTest, EveryStepKeepsTheRequestsQueueRowWithTheRequest) {
    RequestStep s = request(0, 705);
    s.nScpra.reset();
    s.tipo = 17;
    s.statusPedido = QStringLiteral("NORMAL");
    // salvar returns the new number and also writes it, with status 150, into the step. That lets
    // the same step go on to encerrar without being read through shown().
    const step::Result<qint64> saved = scpra::salvar(s);
    ASSERT_TRUE(saved.ok());
    const qint64 nr = saved.value();
    EXPECT_EQ(s.nScpra, nr);
    EXPECT_EQ(s.spk, 150);
    // Saving alone doesn't put the request in the queue; the row appears with the closing.
    EXPECT_EQ(count(V, QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = %1").arg(nr)), 0);
    // Added behind the step, which is not read again: the closing below still succeeds on the
    // status that salvar left in it.
    sql(V, QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SPK, SIT_REG) VALUES (%1, 1, 1, 2, 150, 'E'), "
                          "(%1, 2, 2, 1, 150, 'E')").arg(nr));
    ASSERT_TRUE(scpra::encerrar(s).ok());
    EXPECT_EQ(queueDisagrees(nr), QString());
    const QString row = QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = %1").arg(nr);
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK, COMENTARIO, SIT_REG"), row), QStringLiteral("706|150|OUTROS|E"));

    // The supervisor's positions move items only; the conclusion moves the row on, who acts next with it.
    for (int it : {1, 2}) {
        // Read again for each item, so the second position starts from the state the first one
        // left.
        RequestStep p = shown(request(nr), it);
        p.state = RequestState::Aprovar;
        p.spkNew = 151;
        ASSERT_TRUE(scpra::gravarItem(p).ok()) << it;
        EXPECT_EQ(queueDisagrees(nr), QString()) << it;
    }
    // Both items have their position by now, which the conclusion at 706 requires; reading here
    // picks up their new versions.
    RequestStep done = shown(request(nr));
    ASSERT_TRUE(scpra::concluir(done).ok());
    EXPECT_EQ(queueDisagrees(nr), QString());
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK, COMENTARIO, SIT_REG"), row),
              QStringLiteral("707|151|SCPRA - AGUARDA POSIÇÃO DE COMPRA -ANALISE SCPRA|E"));

    // A request annulled while it waits for the supervisor takes its queue row with it.
    RequestStep waiting = shown(request(37002, 705));
    // Annulled from the requester's step, 705, although the queue row is waiting at 706.
    ASSERT_TRUE(scpra::anular(waiting).ok());
    EXPECT_EQ(queueDisagrees(37002), QString());
    EXPECT_EQ(count(V, QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37002 AND SIT_REG = 'E'")), 0);
    // Closing again on a screen from before the conclusion writes nothing.
    const step::Result<> stale = scpra::encerrar(s);
    // The step s still says 150 while the request has been at 151 since the conclusion. Had the
    // closing gone through, the row would be back at 706.
    EXPECT_TRUE(stale.moved());
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK"), row), QStringLiteral("707|151"));
}

TEST_F(RequestWritersTest, TwoRequestersSavingAtOnceGetTheirOwnNumbersItemsAndQueueRows) {
    std::atomic<int> ready{0}, failed{0};
    // Each thread writes only its own element, and the test reads them after the joins, so no lock
    // is needed.
    qint64 numbers[2] = {0, 0};
    auto station = [&](int k) {
        RequestStep s = request(0, 705);
        s.tipo = 17;
        s.estoque = 2;
        s.depto = 13;
        s.statusPedido = QStringLiteral("NORMAL");
        s.justificativa = QStringLiteral("POSTO %1").arg(k);
        s.cus = k + 1;
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            // Twenty saves per station make a clash over the next number likely to show. A failure
            // on either side stops both loops early.
            for (int i = 0; i < 20 && !failed; ++i) {
                // The previous pass left its number in the step; clearing it makes each pass save
                // a new request.
                s.nScpra.reset();
                const step::Result<qint64> saved = scpra::salvar(s);
                if (saved.ok()) numbers[k] = saved.value();
                else ++failed;
            }
            // The last one's items, as the stock module adds them, and its queue row.
            db::ConnectionScope conn(V);
            db::Execute(QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SIT_REG) VALUES (?, 1, ?, 1, 'E')"),
                        {numbers[k], k + 1});
            // The step still holds the number and status of the last save, so the closing acts on
            // that request and the earlier nineteen stay out of the queue.
            s.state = requestStateOf(QStringLiteral("ENCERRAR"));
            if (!scpra::encerrar(s).ok()) ++failed;
        } catch (...) {
            ++failed;
        }
        db::resetConnections();
    };
    std::thread a(station, 0), b(station, 1);
    a.join();
    b.join();
    // Stops here on failure, since the numbers may then still be 0 and the checks below would read
    // the wrong rows.
    ASSERT_EQ(failed.load(), 0);
    EXPECT_NE(numbers[0], numbers[1]);
    for (int k = 0; k < 2; ++k) {
        // Employee and justification are derived from the same k, so a mix-up between the stations
        // shows: station 0 must read 1|POSTO 0 and station 1 must read 2|POSTO 1.
        EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("CUS, JUSTIFICATIVA"), QStringLiteral("NR_SCPRA = %1").arg(numbers[k])),
                  QStringLiteral("%1|POSTO %2").arg(k + 1).arg(k));
        EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("CODPROD"), QStringLiteral("NR_SCPRA = %1").arg(numbers[k])),
                  QString::number(k + 1));
        EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CUS, PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = %1").arg(numbers[k])),
                  QStringLiteral("%1|706|150").arg(k + 1));
    }
    // Twenty requests from each of two stations; fewer would mean that a save reported success
    // without leaving its own row.
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA"), QStringLiteral("JUSTIFICATIVA LIKE 'POSTO %'")), 40);
}

TEST_F(RequestWritersTest, APrintStagesTheRequestAndItsItemsForThisWorkstationOnly) {
    RequestStep s = request(37001);
    s.tipoNome = QStringLiteral("TESSIRONDO - CONSUMO DA QUALIDADE");
    s.comprador = QStringLiteral("TESTE DA QUALIDADE");
    s.estoque = 2;
    s.statusPedido = QStringLiteral("URGENTE");
    // An emptied justification must reach the staging table as NULL, as the expected row below
    // shows. The department isn't set in the step, and its name is NULL as well.
    s.justificativa.clear();
    s.workstation = 1;
    // Another workstation's staged print stays.
    sql(V, QStringLiteral("INSERT INTO ESTOQUEIMPR_SCPRA (cCUVNT, NR_CTRLE) VALUES (2, 37002);"
                          "INSERT INTO ESTOQUEIMPR_SCPRA_DETALHES (cCUVNT, NR_CTRLE, ITEM) VALUES (2, 37002, '1')"));
    ASSERT_TRUE(scpra::imprimir(s).ok());
    ASSERT_TRUE(scpra::imprimir(s).ok());   // printing twice leaves one print
    // A second print that only added rows would give 2 here and 6 item rows further down.
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUEIMPR_SCPRA"), QStringLiteral("cCUVNT = 1")), 1);
    // The date and time are three days back and 08:15, not the step's own today and 10:15: the
    // print carries the request's date of issue, not the moment of printing.
    EXPECT_EQ(cols(QStringLiteral("ESTOQUEIMPR_SCPRA"),
                   QStringLiteral("NR_CTRLE, TIPO_SCPRA, CF_ESCPRA, STATUS_PEDIDO, TE, JUSTIFICATIVA, NOME_DEPTO, DT_ESCPRA, HR_ESCPRA, NOME_EMPRESA"),
                   QStringLiteral("cCUVNT = 1")),
              QStringLiteral("37001|TESSIRONDO - CONSUMO DA QUALIDADE|TESTE DA QUALIDADE|URGENTE|2|NULL|NULL|%1|08:15:00|"
                             "TESSIRONDO INDUSTRIA E COMERCIO LTDA")
                  .arg(today().addDays(-3).toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUEIMPR_SCPRA_DETALHES"), QStringLiteral("cCUVNT = 1")), 3);
    EXPECT_EQ(cols(QStringLiteral("ESTOQUEIMPR_SCPRA_DETALHES"), QStringLiteral("ITEM, C_PECA, NOME_PECA, QTD_CPRA, POSICAO_SCPRA, FUNCIONARIO_PSCPRA"),
                   QStringLiteral("cCUVNT = 1 AND ITEM = '1'")),
              QStringLiteral("1|CB-1001|CABO HDMI 2 METROS|8|APROVADA|TESTE DA QUALIDADE"));
    // The clearing before a new print has to be limited to the workstation; without that, the rows
    // staged above for workstation 2 would be gone.
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUEIMPR_SCPRA"), QStringLiteral("cCUVNT = 2")), 1);
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUEIMPR_SCPRA_DETALHES"), QStringLiteral("cCUVNT = 2")), 1);
}

TEST_F(RequestWritersTest, TheStatusSearchListsTheActiveQuotationRowsWithTheirSituations) {
    ui::FlexGrid grid(QStringLiteral("GRIDESTOQUE_CCPRA"), nullptr);
    sql(V, QStringLiteral("INSERT INTO ESTOQUE_CCPRA (NR_CCPRA, ITEM, C_PECA, NOME_PECA, QTD_COTADA, vCOTACAO, vTCOTACAO, SIT_REG) "
                          "VALUES (37101, 9, 'XX', 'ENCERRADA', 1, 1, 1, 'F')"));
    // Two empty filters mean no restriction. The row inserted above with record state F belongs to
    // quotation 37101 and must not be counted, neither here nor in the search by that number.
    gridtable::Load all = statuscompra::search(&grid, QString(), QString());
    EXPECT_EQ(all.count, 3);
    EXPECT_EQ(grid.Cols(), 41);
    // Three rows found plus the heading row, which is why the data starts at row 1.
    EXPECT_EQ(grid.Rows(), 4);
    // Row 1: the first quotation's first item, every stage the demo gives it.
    const QStringList expected = {
        QStringLiteral("PENDENTE"), QStringLiteral("37004"), QStringLiteral("37101"), QStringLiteral("CONSUMO"), QStringLiteral("1"),
        QStringLiteral("FT-2001"), QStringLiteral("FONTE 12V 5A"), QStringLiteral("PS-12-5"), QStringLiteral("5"), QStringLiteral("48,90"),
        QStringLiteral("244,50"), QStringLiteral("REAL"), QString(), QStringLiteral("90 DIAS")};
    // Covers the first 14 columns, 0 to 13. The null text at index 12 compares equal to an empty
    // cell: this row has no foreign amount, while row 2 shows one in the same column.
    for (int c = 0; c < expected.size(); ++c) EXPECT_EQ(grid.TextMatrix(1, c), expected[c]) << c;
    EXPECT_EQ(grid.TextMatrix(1, 23), QStringLiteral("COTAÇÃO RESPONDIDA"));
    EXPECT_EQ(grid.TextMatrix(1, 28), QStringLiteral("COTAÇÃO EM ANDAMENTO"));
    EXPECT_EQ(grid.TextMatrix(1, 30), QStringLiteral("OCF EMITIDA"));
    // Date and time share one cell, joined by a hyphen.
    EXPECT_EQ(grid.TextMatrix(1, 31), today().addDays(-4).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("-09:00:00"));
    EXPECT_EQ(grid.TextMatrix(1, 35), QString());
    EXPECT_EQ(grid.TextMatrix(1, 39), QStringLiteral("37501"));
    EXPECT_EQ(grid.TextMatrix(1, 40), QStringLiteral("COMPRA EM TRANSITO"));
    EXPECT_EQ(grid.TextMatrix(2, 12), QStringLiteral("6,19"));   // the foreign currency's amount
    // Row 3: no request (its item stands in) and no product key (no code shown).
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("3"));
    EXPECT_EQ(grid.TextMatrix(3, 5), QString());
    EXPECT_EQ(grid.TextMatrix(3, 23), QString());
    // Narrowed by quotation, by part, by both; a number that is none matches nothing.
    EXPECT_EQ(statuscompra::search(&grid, QStringLiteral("37101"), QString()).count, 2);
    // The part alone finds one row, and together with quotation 37101 none, so the two filters are
    // combined with AND.
    EXPECT_EQ(statuscompra::search(&grid, QString(), QStringLiteral("CB-1002")).count, 1);
    EXPECT_EQ(statuscompra::search(&grid, QStringLiteral("37101"), QStringLiteral("CB-1002")).count, 0);
    EXPECT_EQ(statuscompra::search(&grid, QStringLiteral("X1"), QString()).count, 0);
    // The same grid served each search, so this also shows that a search with no match clears the
    // earlier rows and leaves the heading.
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_F(RequestWritersTest, TheQueueGridOfTheRequestStepsListsTheirOpenRows) {
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr);
    // The two numbers are the first and last step to list, and the return value is the number of
    // rows loaded.
    EXPECT_EQ(workqueue::loadFlowSteps(&grid, 706, 707, true), 3);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("37001"));
    // Step and status are shown as the code, a hyphen and the description, so a change to either
    // description in the demo data changes these texts.
    EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("706-SCPRA-POSICIONAR SOLICITAÇÃO (SUPERVISOR)"));
    EXPECT_EQ(grid.TextMatrix(3, 7), QStringLiteral("151-SOLICITAÇÃO APROVADA"));
}

} // namespace
