/*
 * Feeds tables of literal texts to the failure rules and compares the answers with expected texts.
 * In the parameterised suites a row is a plain struct; the test body turns its texts into typed
 * values with parse::whole, inspectionOf, actionOf and situationOf, then calls one rule:
 * nextStatus, remappedAccount or plan. A PrintTo beside each row struct makes a failing row
 * readable in the GoogleTest output. Rows share no state, so their order carries no meaning, but
 * the order inside an expected write list does. Two closing groups check the return reasons and
 * the marks a unit takes from its texts.
 */
#include "quality/FailureRules.h"
#include "quality/FailureVerdict.h"
#include "common/step/Parse.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace falha;

namespace {

// The verdict that counts as released must match this text exactly. NAO stands for a rejection,
// and so does "ok-liberado" in the table below.
const QString OK = QStringLiteral("OK-LIBERADO");
const QString NAO = QStringLiteral("NÃO");

// One row holds six inputs followed by the expected status. Numbers stay as text so that a row can
// also hold an empty, non-numeric or zero-padded value, such as "", "X" or "0204".
struct StatusCase {
    const char* step;
    QString verdict;
    const char* account;
    const char* action;
    const char* ibm;
    const char* situation;
    const char* status;   // "" : no status follows
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StatusCase. The expected status is left out because a failed EXPECT_EQ already prints both
// sides.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.step << " " << c.verdict.toStdString() << " " << c.account << " " << c.action << " " << c.ibm << " " << c.situation;
}

class NextStatus : public ::testing::TestWithParam<StatusCase> {};

// Both sides go through the same parser, so the test compares values and not spellings. The ibm
// flag is true for "S" alone; any other text counts as no.
TEST_P(NextStatus, FollowsTheStepsTableFirstMatchingRowWins) {
    const StatusCase& c = GetParam();
    // The values as the screen reads them from what it shows.
    const StatusInput in{parse::whole(QString::fromLatin1(c.step)), inspectionOf(c.verdict), parse::whole(QString::fromLatin1(c.account)),
                         actionOf(QString::fromUtf8(c.action)), QString::fromLatin1(c.ibm) == QLatin1String("S"),
                         situationOf(QString::fromUtf8(c.situation))};
    // An empty expected text parses to no value, so it matches an answer of "no status" and not a
    // status of zero.
    EXPECT_EQ(nextStatus(in), parse::whole(QString::fromLatin1(c.status)));
}

// Neighbouring rows mostly differ in one column, which pins down the input that decides. With step
// 204, a rejection, account 11 and DIVERGENTE, ibm "S" gives 450 and "N" gives 300. The spacing of
// an action text matters too: "DAR GARANTIA-DAR CREDITO" gives 450 in step 204 and nothing in
// 9305. Account 37 needs an action, while account 16 reaches 431 without one.
INSTANTIATE_TEST_SUITE_P(
    Steps, NextStatus,
    ::testing::Values(
        // The inspection of a note (204).
        StatusCase{"204", OK, "16", "", "N", "OK", "431"},
        StatusCase{"204", OK, "16", "", "S", "OK", "431"},
        StatusCase{"204", OK, "37", "DAR GARANTIA-DAR CREDITO", "N", "OK", "450"},
        StatusCase{"204", OK, "37", "DAR GARANTIA-ENCAMINHAR O PRODUTO RMA", "N", "OK", "248"},
        StatusCase{"204", OK, "37", "DAR GARANTIA-ENCAMINHAR TESTES TECNICO", "N", "OK", "431"},
        StatusCase{"204", OK, "37", "Trocar a Mercadoria-Enviar outra", "N", "OK", "450"},
        StatusCase{"204", OK, "37", "DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE", "N", "OK", ""},
        StatusCase{"204", OK, "37", "", "N", "OK", ""},
        StatusCase{"204", NAO, "11", "", "S", "S/CONSERTO", "450"},
        StatusCase{"204", NAO, "11", "", "S", "DIVERGENTE", "450"},
        StatusCase{"204", NAO, "11", "", "N", "DIVERGENTE", "300"},
        StatusCase{"204", NAO, "12", "", "N", "S/C REPARO", "302"},
        StatusCase{"204", NAO, "16", "", "N", "S/CONSERTO", "308"},
        StatusCase{"204", NAO, "16", "", "N", "SEM REPARO", ""},
        // Letter case counts: anything but the exact verdict is a rejection.
        StatusCase{"204", QStringLiteral("ok-liberado"), "16", "", "N", "S/CONSERTO", "308"},
        StatusCase{"0204", OK, "16", "", "N", "OK", "431"},   // the step is compared by value
        // The maintenance step (9305): its action texts carry blanks around the dash.
        StatusCase{"9305", OK, "16", "", "N", "OK", "201"},
        StatusCase{"9305", OK, "37", "DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE", "N", "OK", "450"},
        StatusCase{"9305", OK, "37", "DAR GARANTIA - ENCAMINHAR O PRODUTO RMA", "N", "OK", "248"},
        StatusCase{"9305", OK, "37", "DAR GARANTIA - ENCAMINHAR TESTES TECNICO", "N", "OK", "201"},
        StatusCase{"9305", OK, "37", "DAR GARANTIA-DAR CREDITO", "N", "OK", ""},
        StatusCase{"9305", NAO, "11", "", "S", "S/CONSERTO", "450"},
        StatusCase{"9305", NAO, "11", "", "S", "S/C REPARO", "450"},
        StatusCase{"9305", NAO, "11", "", "S", "DIVERGENTE", ""},
        StatusCase{"9305", NAO, "11", "", "N", "S/C REPARO", "302"},
        StatusCase{"9305", NAO, "11", "", "N", "DIVERGENTE", "300"},
        StatusCase{"9305", NAO, "11", "", "N", "S/CONSERTO", "308"},
        StatusCase{"09305", OK, "16", "", "N", "OK", "201"},   // so is the maintenance step
        // Any other step (the reversal 1079 among them) has no table.
        StatusCase{"1079", NAO, "11", "", "N", "S/CONSERTO", ""},
        StatusCase{"", OK, "16", "", "N", "OK", ""},
        StatusCase{"X", OK, "16", "", "N", "OK", ""}));

// The remapped column repeats the account where the rule must leave it alone, and is empty where
// no account came in.
struct RemapCase {
    const char* situation;
    const char* account;
    const char* remapped;
};

void PrintTo(const RemapCase& c, std::ostream* os) { *os << c.situation << " " << c.account; }

class Remap : public ::testing::TestWithParam<RemapCase> {};

// Applying the rule again to its own result must change nothing. Under S/C REPARO account 11
// becomes 311, and 311 stays 311, so a caller may repeat the call without moving the account
// twice.
TEST_P(Remap, MovesAReturnedUnitsAccountOnce) {
    const RemapCase& c = GetParam();
    const Situation situation = situationOf(QString::fromUtf8(c.situation));
    const std::optional<qint64> once = remappedAccount(situation, parse::whole(QString::fromLatin1(c.account)));
    EXPECT_EQ(once, parse::whole(QString::fromLatin1(c.remapped)));
    // A second pass finds the new account in no list and keeps it.
    EXPECT_EQ(remappedAccount(situation, once), once);
}

// The new number can't be computed from the old one by a single offset: under S/C REPARO 11
// becomes 311 but 16 becomes 816, while 12 and 37 stay. Under S/CONSERTO 12 does move, to 512.
// DIVERGENTE and OK keep the accounts tried here.
INSTANTIATE_TEST_SUITE_P(
    Accounts, Remap,
    ::testing::Values(RemapCase{"S/C REPARO", "11", "311"}, RemapCase{"S/C REPARO", "12", "12"}, RemapCase{"S/C REPARO", "15", "315"},
                      RemapCase{"S/C REPARO", "16", "816"}, RemapCase{"S/C REPARO", "17", "317"}, RemapCase{"S/C REPARO", "19", "319"},
                      RemapCase{"S/C REPARO", "37", "37"}, RemapCase{"S/CONSERTO", "11", "511"}, RemapCase{"S/CONSERTO", "12", "512"},
                      RemapCase{"S/CONSERTO", "15", "515"}, RemapCase{"S/CONSERTO", "16", "516"}, RemapCase{"S/CONSERTO", "17", "517"},
                      RemapCase{"S/CONSERTO", "19", "519"}, RemapCase{"S/CONSERTO", "", ""}, RemapCase{"DIVERGENTE", "11", "11"},
                      RemapCase{"OK", "16", "16"}));

using W = Write;

// The writes column is the exact sequence expected; QList equality checks length and order as well
// as content.
struct PlanCase {
    const char* procedure;
    const char* account;
    QString verdict;
    const char* action;
    const char* status;
    QList<Write> writes;
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.procedure << " " << c.account << " " << c.verdict.toStdString() << " " << c.action << " " << c.status;
}

class Plan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(Plan, WritesTheRowsOfItsDecisionTableInOrder) {
    const PlanCase& c = GetParam();
    // The braces fill the argument of plan by position: procedure, account, verdict, action,
    // status. Here the account comes before the verdict, the reverse of StatusInput above.
    EXPECT_EQ(plan({parse::whole(QString::fromLatin1(c.procedure)), parse::whole(QString::fromLatin1(c.account)), inspectionOf(c.verdict),
                    actionOf(QString::fromUtf8(c.action)), parse::whole(QString::fromLatin1(c.status))}),
              c.writes);
}

// The status selects the writes along with the procedure and verdict. In table A a released unit
// of account 37 gets Disponivel with 450, not with 431, and stops after Analise with 248. In table
// B LimparManutencao has to precede Restricao and Disponivel, since clearing afterwards would take
// away what the same plan had just recorded.
INSTANTIATE_TEST_SUITE_P(
    Tables, Plan,
    ::testing::Values(
        // Table A: the analysis of a note.
        PlanCase{"14201", "37", OK, "DAR GARANTIA-DAR CREDITO", "450", {W::Analise, W::Disponivel, W::Posicao, W::Retorno}},
        PlanCase{"14201", "37", OK, "Trocar a Mercadoria-Enviar outra", "450", {W::Analise, W::Disponivel, W::Posicao, W::Retorno}},
        PlanCase{"14201", "37", OK, "DAR GARANTIA-ENCAMINHAR TESTES TECNICO", "431", {W::Analise, W::Posicao, W::Retorno}},
        PlanCase{"14201", "37", OK, "DAR GARANTIA-ENCAMINHAR O PRODUTO RMA", "248", {W::Analise}},
        PlanCase{"14201", "16", NAO, "", "308",
                 {W::Analise, W::Posicao, W::Retorno, W::Restricao, W::RestricaoPosicao, W::Os, W::FluxoTrabalho}},
        PlanCase{"14201", "16", OK, "", "431", {W::Analise, W::Posicao, W::Retorno}},
        // Table B: the maintenance clears the order's restriction and release first.
        PlanCase{"15899", "37", NAO, "", "300",
                 {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Restricao, W::RestricaoPosicao, W::FluxoTrabalho}},
        PlanCase{"15899", "16", NAO, "", "450",
                 {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Restricao, W::RestricaoPosicao, W::Disponivel,
                  W::FluxoTrabalho}},
        PlanCase{"15899", "37", OK, "DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE", "450",
                 {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Disponivel}},
        PlanCase{"15899", "37", OK, "DAR GARANTIA-DAR CREDITO", "", {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao}},
        PlanCase{"15899", "16", OK, "", "201", {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao}},
        // Another procedure records nothing.
        PlanCase{"14001", "16", OK, "", "431", {}}));

TEST(ReturnReasons, GiveTheSituationTheRestrictionKindsAndTheVerdictCode) {
    ASSERT_EQ(returnReasons().size(), 3);
    const ReturnReason* bad = returnReason(reasonOf(QStringLiteral("DEVOLVER S/CONSERTO(BAD)")));
    const ReturnReason* div = returnReason(reasonOf(QStringLiteral("DEVOLVER DIVERGENTE(DIV)")));
    const ReturnReason* scrap = returnReason(reasonOf(QStringLiteral("DEVOLVER S/C REPARO(SCRAP)")));
    // The lambda below dereferences these pointers, so a reason without a row must end the test
    // here.
    ASSERT_TRUE(bad && div && scrap);
    // Flattens a reason into one list of texts, so that a mismatch shows the three values
    // together.
    auto shown = [](const ReturnReason* r) { return QStringList{situationText(r->situation), QString::number(r->idsitem), QString::number(r->pafg)}; };
    EXPECT_EQ(shown(bad), (QStringList{"S/CONSERTO", "4", "2"}));
    EXPECT_EQ(shown(div), (QStringList{"DIVERGENTE", "2", "3"}));
    EXPECT_EQ(shown(scrap), (QStringList{"S/C REPARO", "3", "4"}));
    // The reason text is matched with its letter case. A text that isn't known leads to a null
    // pointer, which a caller has to test before use.
    EXPECT_EQ(returnReason(reasonOf(QStringLiteral("devolver s/conserto(bad)"))), nullptr);
}

// The marks of a unit that only a text tells, accents and all.
TEST(FailureUnitMarks, TheStepThatBlocksTheReturnIsKnownByItsText) {
    FailureUnit u;
    u.stepText = QStringLiteral("02-BLOQUEAR DEVOLUÇÃO P/TEMPO-DEVOLVER MESMO MATERIAL");
    EXPECT_TRUE(u.blocksReturn());
    // Only the accents differ from the text above, and that is enough for the unit not to block
    // the return.
    u.stepText = QStringLiteral("02-BLOQUEAR DEVOLUCAO P/TEMPO-DEVOLVER MESMO MATERIAL");
    EXPECT_FALSE(u.blocksReturn());
    // An "X" in dm means held without meaning returned; the two marks are told apart.
    u.dm = QStringLiteral("X");
    EXPECT_TRUE(u.dmHeld());
    EXPECT_FALSE(u.dmReturned());
}

} // namespace
