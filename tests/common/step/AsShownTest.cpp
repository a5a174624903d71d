// A write of a shared row as its screen showed it, against the real server: the record's and
// the shown conditions both hold or nothing is written, an OR in either reaches no other row,
// and what was not as shown is told apart: gone, or changed since it was read.
#include "common/ChangedElsewhere.h"
#include "common/step/AsShown.h"
#include "common/step/Step.h"
#include "db/Sql.h"
#include "tests/support/DbFixture.h"

#include <functional>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class AsShownTest : public DbFixture {
protected:
    // Two owners' contacts, as each case starts: 5901 and 5902 of owner 1, 5903 of owner 2.
    void contactsOfTwoOwners() {
        sql(V, QStringLiteral("DELETE FROM SIS_AGENDA; INSERT INTO SIS_AGENDA (NR_CONTATO, CF, APELIDO, VERSAO) VALUES "
                              "(5901, 1, 'ANA', 3), (5902, 1, 'BIA', 0), (5903, 2, 'CAIO', 0)"));
    }
    QString rows() {
        return one(V, QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', NR_CONTATO, APELIDO, VERSAO) ORDER BY NR_CONTATO) FROM SIS_AGENDA")).toString();
    }
    static step::AsShown contact(const QString& record, const db::Params& recordValues, const QString& shown, const db::Params& shownValues) {
        return {QStringLiteral("SIS_AGENDA"), record, recordValues, shown, shownValues, step::Refusal{QStringLiteral("SUMIU")},
                step::Refusal{QStringLiteral("MUDOU")}};
    }
    // The write as a step of its own: empty when it wrote, else the refusal's text.
    static QString run(const std::function<void()>& write) {
        const step::Result<> r = step::run([&] {
            step::Transaction tx;
            write();
            tx.commit();
        });
        return r.ok() ? QString() : r.refusal().text;
    }
};

// Change, delete and lock of one contact: written only as shown; gone and changed told apart.
TEST_F(AsShownTest, AWriteHappensOnlyOnTheRecordAsShownAndSaysWhyNot) {
    const auto change = [](const step::AsShown& row) { step::changeAsShown(row, QStringLiteral("APELIDO = 'NOVO', VERSAO = VERSAO + 1"), {}); };
    const auto remove = [](const step::AsShown& row) { step::removeAsShown(row); };
    // The lock writes nothing itself: the step's own update follows it.
    const auto lock = [](const step::AsShown& row) {
        step::lockAsShown(row);
        db::Execute(QStringLiteral("UPDATE SIS_AGENDA SET APELIDO = 'NOVO', VERSAO = VERSAO + 1 WHERE NR_CONTATO = ?"), row.recordValues.mid(0, 1));
    };
    struct Case {
        const char* what;
        std::function<void(const step::AsShown&)> write;
        qint64 number, owner, version;
        const char* told;    // empty: written
        const char* left;
    };
    const char* untouched = "5901:ANA:3,5902:BIA:0,5903:CAIO:0";
    const Case cases[] = {
        {"changed as shown", change, 5901, 1, 3, "", "5901:NOVO:4,5902:BIA:0,5903:CAIO:0"},
        {"changed after a later rewrite", change, 5901, 1, 2, "MUDOU", untouched},
        {"changed under another owner", change, 5901, 2, 3, "SUMIU", untouched},
        {"changed when gone", change, 5999, 1, 0, "SUMIU", untouched},
        {"deleted as shown", remove, 5901, 1, 3, "", "5902:BIA:0,5903:CAIO:0"},
        {"deleted after a later rewrite", remove, 5901, 1, 4, "MUDOU", untouched},
        {"deleted when gone", remove, 5999, 1, 0, "SUMIU", untouched},
        {"locked as shown", lock, 5901, 1, 3, "", "5901:NOVO:4,5902:BIA:0,5903:CAIO:0"},
        {"locked after a later rewrite", lock, 5901, 1, 2, "MUDOU", untouched},
        {"locked when gone", lock, 5999, 1, 0, "SUMIU", untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contactsOfTwoOwners();
        const step::AsShown row = contact(QStringLiteral("NR_CONTATO = ? AND CF = ?"), {c.number, c.owner}, rules::asshown::kCountIs, {c.version});
        EXPECT_EQ(run([&] { c.write(row); }), QString::fromLatin1(c.told));
        EXPECT_EQ(rows(), QString::fromLatin1(c.left));
    }
}

// Conditions written with an OR, in the record's part or the shown part: each part holds as a
// whole, so neither widens the write to a row the other excludes.
TEST_F(AsShownTest, AnOrInEitherConditionReachesNoOtherRow) {
    struct Case {
        const char* what;
        const char* record;
        db::Params recordValues;
        const char* shown;
        db::Params shownValues;
    };
    const Case cases[] = {
        // Without its parentheses, "... OR CF = 2 AND VERSAO = 9" would take every contact of owner 1.
        {"an OR in the record", "CF = ? OR CF = ?", {1, 2}, "VERSAO = ?", {9}},
        // Without them, "NR_CONTATO = 5901 AND VERSAO = 9 OR APELIDO = 'BIA'" would take 5902.
        {"an OR in what was shown", "NR_CONTATO = ?", {5901}, "VERSAO = ? OR APELIDO = ?", {9, QStringLiteral("BIA")}},
    };
    const QString untouched = QStringLiteral("5901:ANA:3,5902:BIA:0,5903:CAIO:0");
    contactsOfTwoOwners();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const step::AsShown row = contact(QString::fromLatin1(c.record), c.recordValues, QString::fromLatin1(c.shown), c.shownValues);
        EXPECT_EQ(run([&] { step::changeAsShown(row, QStringLiteral("APELIDO = 'ERRADO'"), {}); }), QStringLiteral("MUDOU"));
        EXPECT_EQ(run([&] { step::removeAsShown(row); }), QStringLiteral("MUDOU"));
        EXPECT_EQ(run([&] { step::lockAsShown(row); }), QStringLiteral("MUDOU"));
        EXPECT_EQ(rows(), untouched) << "the write reached rows its conditions exclude";
    }
}

// The words of a refusal agree with the gender written beside its noun, whatever the noun.
TEST(ChangedElsewhereTest, ARefusalAgreesWithItsNoun) {
    struct Case {
        rules::Noun noun;
        QString notDone;
        const char* moved;
        const char* gone;
    };
    const Case cases[] = {
        {rules::Noun::feminine(QStringLiteral("TAREFA 570005")), QStringLiteral("A TAREFA NÃO FOI ARQUIVADA"),
         "A TAREFA 570005 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - A TAREFA NÃO FOI ARQUIVADA",
         "A TAREFA 570005 JÁ FOI EXCLUÍDA POR OUTRA ESTAÇÃO - A TAREFA NÃO FOI ARQUIVADA"},
        {rules::Noun::masculine(QStringLiteral("RCFI 540002")), rules::kNadaGravado,
         "O RCFI 540002 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO",
         "O RCFI 540002 JÁ FOI EXCLUÍDO POR OUTRA ESTAÇÃO - NADA FOI GRAVADO"},
    };
    for (const Case& c : cases) {
        const rules::Refusal moved = rules::movedRefusal(c.noun, 48, c.notDone), gone = rules::goneRefusal(c.noun, 48, c.notDone);
        EXPECT_EQ(moved.text, QString::fromUtf8(c.moved));
        EXPECT_EQ(gone.text, QString::fromUtf8(c.gone));
        // Either way the screen reads the record again.
        EXPECT_TRUE(moved.moved && gone.moved);
        EXPECT_EQ(moved.style, 48);
    }
}

} // namespace
