// The schema's steps on a real server: a fresh install, the schema files, and every earlier
// state brought forward come out with one structure; a step interrupted half-way runs again;
// a database a newer version brought forward is left alone; the pending steps print for a
// server's administrator over a connection that may only read.
#include "db/Accounts.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/SqlError.h"
#include "tests/support/DbSets.h"
#include "tests/support/DbFixture.h"
#include "tests/support/EarlierStates.h"
#include "tests/support/SchemaListing.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <unistd.h>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
const QString DOC = QStringLiteral("VANTORIS_DOC");
const QString LOG = QStringLiteral("VANTORIS_LOG");

QSqlDatabase admin() { return TestDatabase::admin(); }

QSqlQuery run(const QString& sql) {
    QSqlQuery q(admin());
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + QStringLiteral(" [") + sql.left(300) + QLatin1Char(']')).toStdString());
    return q;
}

QVariant value(const QString& sql) {
    QSqlQuery q = run(sql);
    return q.next() ? q.value(0) : QVariant();
}

// Four databases of the test's own, one per purpose, dropped when it ends.
struct Scratch {
    explicit Scratch(const QString& tag) {
        for (const QString& p : db::setupPurposes()) {
            const QString name = QStringLiteral("mig%1_%2_").arg(::getpid()).arg(tag) + db::defaultDatabaseName(p);
            dropDatabase(name);
            run(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(name));
            dbs.insert(p, name);
        }
    }
    ~Scratch() {
        for (const QString& d : dbs) QSqlQuery(admin()).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(d));
    }
    QString operator[](const QString& purpose) const { return dbs.value(purpose); }
    QStringList listing() const {
        QStringList all;
        for (const QString& p : db::setupPurposes())
            for (const QString& l : structureListing(admin(), dbs.value(p))) all << p + QStringLiteral(": ") + l;
        return all;
    }
    QHash<QString, QString> dbs;
};

// A state of the past, from the structure its schema files made.
void buildState(const Scratch& s, const QString& fixture) { buildRecordedState(s.dbs, fixture, false); }

// The steps up to and including `last` of each database.
db::StepLists upTo(int last) {
    db::StepLists out = db::sourceSteps();
    for (auto& steps : out) steps.resize(std::min<qsizetype>(steps.size(), last));
    return out;
}

void insertProducts(const Scratch& s) {
    run(QStringLiteral("INSERT INTO `%1`.SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES"
                       " (11, 'NB-200', 'NOTEBOOK NB-200 PRATA', 'E', 'E'), (12, 'MON-24', 'MONITOR 24 POLEGADAS', 'E', 'E'),"
                       " (13, 'CB', 'CABO', 'E', 'E'), (14, NULL, NULL, 'E', 'E')")
            .arg(s[V]));
}

// Parties of the registers whose names have pieces, and of one whose names have none.
void insertParties(const Scratch& s) {
    for (const char* rows : {"SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (21, 'OFICINA SÃO JOÃO LTDA', 'E'), (22, NULL, 'E'), (23, 'AB', 'E')",
                             "SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (21, 'PEÇAS DO NORTE', 'E')",
                             "SIS_RS_INDUSTRIA (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (5, 'FÁBRICA', 'X')",
                             "SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (7, 'TRANSPORTES', 'E')"})
        run(QStringLiteral("INSERT INTO `%1`.").arg(s[V]) + QString::fromUtf8(rows));
}

// Documented steps and forms, active and not, in modules and not; with a status and a revision
// where the state has those columns.
void insertStepsAndForms(const Scratch& s, bool withStatus) {
    run(QStringLiteral("INSERT INTO `%1`.vantoris_doc_pke_processo (PKE, SEL, SIT_REG) VALUES (1, 'A', 'E'), (2, 'B', 'E'), (3, 'C', 'E'),"
                       " (4, 'D', 'X'), (5, 'E', 'E')")
            .arg(s[DOC]));
    run(QStringLiteral("INSERT INTO `%1`.VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES (1, 'F1', 2, 'E'), (2, 'F2', 2, 'E'),"
                       " (3, 'F3', 2, 'E'), (4, 'F4', NULL, 'E'), (5, 'F5', 7, 'X'), (6, 'F6', 9, 'E')")
            .arg(s[DOC]));
    if (!withStatus) return;
    run(QStringLiteral("UPDATE `%1`.vantoris_doc_pke_processo SET IDPKE = ELT(PKE, 3, 3, NULL, 11, 11)").arg(s[DOC]));
    run(QStringLiteral("UPDATE `%1`.VANTORIS18_FORMULARIO SET REV19 = ELT(CFS, 'OK', NULL, 'ok', 'OK', 'OK', NULL)").arg(s[DOC]));
}

// The counts the help's statistics read, as kept and as the registers give them.
QString countsOf(const Scratch& s) {
    return value(QStringLiteral("SELECT CONCAT((SELECT IFNULL(GROUP_CONCAT(CONCAT(IF(SEM_IDPKE = 1, 'null', IDPKE), '=', QTDE) ORDER BY SEM_IDPKE,"
                                " IDPKE), '') FROM `%1`.vantoris_doc_pke_processo_contagem WHERE QTDE <> 0), ' ',"
                                " (SELECT IFNULL(GROUP_CONCAT(CONCAT(CMS, '=', QTDE, '/', REVISADOS) ORDER BY CMS), '')"
                                " FROM `%1`.vantoris18_formulario_contagem WHERE QTDE <> 0))")
                     .arg(s[DOC]))
        .toString();
}
QString countedOf(const Scratch& s) {
    return value(QStringLiteral("SELECT CONCAT((SELECT IFNULL(GROUP_CONCAT(CONCAT(IFNULL(IDPKE, 'null'), '=', N) ORDER BY IDPKE IS NULL, IDPKE), '')"
                                " FROM (SELECT IDPKE, COUNT(*) AS N FROM `%1`.vantoris_doc_pke_processo WHERE SIT_REG = 'E' GROUP BY IDPKE) G), ' ',"
                                " (SELECT IFNULL(GROUP_CONCAT(CONCAT(CMS, '=', F, '/', R) ORDER BY CMS), '') FROM (SELECT CMS, COUNT(*) AS F,"
                                " IFNULL(SUM(REV19 LIKE BINARY 'OK'), 0) AS R FROM `%1`.VANTORIS18_FORMULARIO WHERE SIT_REG = 'E' AND CMS IS NOT NULL"
                                " GROUP BY CMS) G))")
                     .arg(s[DOC]))
        .toString();
}

// Rows an older register held: products (their names' pieces come with the upgrade) and, in the
// first shapes, purchase requests whose TE was still a text (a number in it, or none) and mail
// numbered by its first column.
void olderRows(const Scratch& s, bool firstShapes) {
    insertProducts(s);
    insertParties(s);
    insertStepsAndForms(s, !firstShapes);
    if (!firstShapes) return;
    run(QStringLiteral("INSERT INTO `%1`.COMPRA_SCPRA (NR_SCPRA, TE, IDtSCPRA, JUSTIFICATIVA, SIT_REG) VALUES"
                       " (1, NULL, 1, 'REPOSIÇÃO DE MATERIAL DE BANCADA', 'E'), (2, '7', 1, 'TECLADOS', 'E')")
            .arg(s[V]));
    run(QStringLiteral("INSERT INTO `%1`.SIS_CORREIO (ID_CORREIO, cUS_Dest, SPK, SIT_REG) VALUES (5, 1, 1, 'E'), (9, 2, 1, 'E')").arg(s[V]));
}

// The products' rows by the columns every version had: their number and digest.
QString productRows(const Scratch& s) {
    return value(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', MD5(GROUP_CONCAT(CONCAT_WS('|', CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
                                " ORDER BY CODPROD))) FROM `%1`.SIS_PRODUTO")
                     .arg(s[V]))
        .toString();
}

// The rows of each table of the product names' pieces and endings the database has, in the
// tables' order.
QString piecesOf(const Scratch& s) {
    QStringList counts;
    for (const char* table : {"SIS_PRODUTO_NOME_PEDACO", "SIS_PRODUTO_NOME_PEDACO_CURTO", "SIS_PRODUTO_NOME_PEDACO_LONGO", "SIS_PRODUTO_NOME_FIM"})
        if (value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' AND TABLE_NAME = '%2'")
                      .arg(s[V], QString::fromLatin1(table).toLower()))
                .toInt() > 0)
            counts << value(QStringLiteral("SELECT COUNT(*) FROM `%1`.%2").arg(s[V], QLatin1String(table))).toString();
    return counts.join(QLatin1Char(' '));
}

// The pieces of the party names, every row.
QString partyPiecesOf(const Scratch& s) {
    return value(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', MD5(GROUP_CONCAT(CONCAT_WS('|', CADASTRO, CHAVE, NOME, CRS) ORDER BY CADASTRO, CHAVE,"
                                " NOME, CRS))) FROM `%1`.SIS_RS_NOME_PEDACO")
                     .arg(s[V]))
        .toString();
}

// A fresh install's structure, and the pieces the registers' triggers write there for the same
// products and parties: one install serves both (the rows change no structure).
struct Fresh {
    QStringList listing;
    QString pieces, partyPieces;
};

const Fresh& fresh() {
    static const Fresh f = [] {
        Scratch s(QStringLiteral("fresh"));
        db::migrate(admin(), s.dbs, db::sourceSteps());
        Fresh out;
        out.listing = s.listing();
        insertProducts(s);
        out.pieces = piecesOf(s);
        insertParties(s);
        out.partyPieces = partyPiecesOf(s);
        return out;
    }();
    return f;
}

const QStringList& freshListing() { return fresh().listing; }
const QString& expectedPieces() { return fresh().pieces; }
const QString& expectedPartyPieces() { return fresh().partyPieces; }

QStringList namesOf(const std::optional<QVector<db::AppliedStep>>& applied) {
    QStringList out;
    if (applied)
        for (const db::AppliedStep& a : *applied) out << a.name;
    return out;
}

QStringList allNames(const QString& purpose) {
    QStringList out;
    for (const db::Step& s : db::sourceSteps().value(purpose)) out << s.name;
    return out;
}

void expectAtEveryStep(const Scratch& s) {
    for (const QString& p : db::setupPurposes()) EXPECT_EQ(namesOf(db::appliedSteps(admin(), s[p])), allNames(p)) << p.toStdString();
}

TEST(MigrationsTest, TheSchemaFilesDeclareWhatTheStepsMake) {
    Scratch schema(QStringLiteral("schema"));
    db::applyScript(admin(), db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema"))), schema.dbs);
    const QString diff = listingDifference(freshListing(), schema.listing());
    EXPECT_TRUE(diff.isEmpty()) << "the steps (-) and db/schema (+) differ; a change of db/schema is also a new step in "
                                   "db/migrations (see its README):\n"
                                << diff.toStdString();
}

// Each earlier state is its own test, so the states are brought forward side by side.
struct EarlierState {
    const char* name;
    std::function<void(const Scratch&)> make;
    bool unversioned;
    bool firstShapes;   // TE a text, the mail numbered by ID_CORREIO
};

const EarlierState kEarlierStates[] = {
    {"BaselineWithItsStepsRecorded", [](const Scratch& s) { db::migrate(admin(), s.dbs, upTo(1)); }, false, false},
    {"BaselineMadeBeforeTheVersions",
     [](const Scratch& s) {
         db::migrate(admin(), s.dbs, upTo(1));
         for (const QString& d : s.dbs) run(QStringLiteral("DROP TABLE `%1`.`%2`").arg(d, db::kStepTable));
     },
     true, false},
    {"SchemaOf_c7e6dbc", [](const Scratch& s) { buildState(s, QStringLiteral("c7e6dbc")); }, true, true},
    {"SchemaOf_f6d1e27", [](const Scratch& s) { buildState(s, QStringLiteral("f6d1e27")); }, true, false},
};

class EveryEarlierState : public ::testing::TestWithParam<EarlierState> {};

TEST_P(EveryEarlierState, ComesOutAsAFreshInstall) {
    const EarlierState& c = GetParam();
    Scratch s(QStringLiteral("state"));
    c.make(s);
    olderRows(s, c.firstShapes);
    const QString products = productRows(s);

    const db::MigrateReport report = db::migrate(admin(), s.dbs, db::sourceSteps());
    const QString diff = listingDifference(freshListing(), s.listing());
    EXPECT_TRUE(diff.isEmpty()) << "fresh (-) and brought forward (+) differ:\n" << diff.toStdString();
    expectAtEveryStep(s);
    EXPECT_EQ(report.unversioned.contains(s[V]), c.unversioned);
    const QString line = report.line(s.dbs);
    EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
    EXPECT_TRUE(line.contains(s[V])) << line.toStdString();
    if (c.unversioned) EXPECT_TRUE(line.contains(QStringLiteral("made before the schema had versions"))) << line.toStdString();

    // Not a row lost; the names' pieces written for the products and parties already there, the
    // steps and forms already there counted.
    EXPECT_EQ(productRows(s), products);
    EXPECT_EQ(piecesOf(s), expectedPieces());
    EXPECT_EQ(partyPiecesOf(s), expectedPartyPieces());
    EXPECT_EQ(countsOf(s), countedOf(s));
    EXPECT_NE(countsOf(s), QStringLiteral(" "));
    if (c.firstShapes) {
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NR_SCPRA, '=', IFNULL(TE, '-')) ORDER BY NR_SCPRA) FROM `%1`.COMPRA_SCPRA")
                            .arg(s[V])),
                  QStringLiteral("1=-,2=7"));
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(NR_MSG ORDER BY NR_MSG) FROM `%1`.SIS_CORREIO").arg(s[V])), QStringLiteral("5,9"));
    }

    // A second run finds nothing to do.
    EXPECT_FALSE(db::migrate(admin(), s.dbs, db::sourceSteps()).changed());
}

INSTANTIATE_TEST_SUITE_P(States, EveryEarlierState, ::testing::ValuesIn(kEarlierStates),
                         [](const ::testing::TestParamInfo<EarlierState>& i) { return std::string(i.param.name); });

// The tables the steps write rows in, with each one's key: its primary key, or its columns but
// the counter and the record state where the key is a counter.
QHash<QString, QHash<QString, QStringList>> referenceKeys(const Scratch& f) {
    static const QRegularExpression target(QStringLiteral(R"(^\s*(?:INSERT\s+INTO|UPDATE|DELETE\s+FROM)\s+`?([A-Za-z0-9_]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    QHash<QString, QHash<QString, QStringList>> out;   // purpose -> table -> key columns
    for (auto it = stepRowsScript().statements.begin(); it != stepRowsScript().statements.end(); ++it)
        for (const QString& st : it.value()) {
            const auto m = target.match(st);
            if (!m.hasMatch() || out[it.key()].contains(m.captured(1).toLower())) continue;
            QSqlQuery q = run(QStringLiteral("SELECT COLUMN_NAME, COLUMN_KEY = 'PRI' AND EXTRA NOT LIKE '%auto_increment%', EXTRA LIKE '%auto_increment%'"
                                             " FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '%1' AND TABLE_NAME = '%2' ORDER BY ORDINAL_POSITION")
                                  .arg(f[it.key()], m.captured(1).toLower()));
            QStringList primary, others;
            while (q.next()) {
                if (q.value(1).toBool()) primary << q.value(0).toString();
                else if (!q.value(2).toBool() && q.value(0).toString() != QLatin1String("SIT_REG")) others << q.value(0).toString();
            }
            out[it.key()].insert(m.captured(1).toLower(), primary.isEmpty() ? others : primary);
        }
    return out;
}

// A fresh install without the demo.
struct FreshRows : Scratch {
    FreshRows() : Scratch(QStringLiteral("freshrows")) { db::migrate(admin(), dbs, db::sourceSteps()); }
};

// "table: n" for each reference table where keys the fresh install holds are missing.
QStringList missingReferenceKeys(const Scratch& fresh, const Scratch& s) {
    QStringList out;
    const auto keys = referenceKeys(fresh);
    for (auto p = keys.begin(); p != keys.end(); ++p)
        for (auto t = p->begin(); t != p->end(); ++t) {
            QStringList same;
            for (const QString& c : t.value()) same << QStringLiteral("u.`%1` <=> f.`%1`").arg(c);
            // A table the state lacks lacks every key.
            const bool held = value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' AND TABLE_NAME = '%2'")
                                        .arg(s[p.key()], t.key()))
                                  .toInt() > 0;
            const QString missing = held ? QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM `%1`.`%2` u WHERE %3)")
                                               .arg(s[p.key()], t.key(), same.join(QStringLiteral(" AND ")))
                                         : QString();
            const int n = value(QStringLiteral("SELECT COUNT(*) FROM `%1`.`%2` f").arg(fresh[p.key()], t.key()) + missing).toInt();
            if (n) out << QStringLiteral("%1: %2").arg(t.key()).arg(n);
        }
    return out;
}

// A recorded state with the rows of its time (its demo, reference rows as they stood then
// included), brought forward: the structure of a fresh install, every reference key a fresh
// install holds, and a reference row the site changed as the site left it.
class EveryEarlierStateWithItsRows : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryEarlierStateWithItsRows, HoldsEveryReferenceKeyOfAFreshInstallAndKeepsTheSitesOwnRows) {
    const QString commit = QString::fromLatin1(GetParam());
    const FreshRows fresh;
    Scratch s(QStringLiteral("rows"));
    buildRecordedState(s.dbs, commit, true);
    mendRefusedValues(admin(), s.dbs, commit);
    ASSERT_FALSE(missingReferenceKeys(fresh, s).isEmpty()) << "the state holds every reference key already: it tests nothing";
    run(QStringLiteral("UPDATE `%1`.ztr_status SET STATUS = 'TEXTO DO SITE' WHERE SPK = 400").arg(s[V]));
    run(QStringLiteral("UPDATE `%1`.VANTORIS18_FORMULARIO SET FORMULARIO = 'TELA DO SITE' WHERE CFS = 152").arg(s[DOC]));

    db::migrate(admin(), s.dbs, db::sourceSteps());
    const QString diff = listingDifference(freshListing(), s.listing());
    EXPECT_TRUE(diff.isEmpty()) << "fresh (-) and brought forward (+) differ:\n" << diff.toStdString();
    expectAtEveryStep(s);
    EXPECT_EQ(missingReferenceKeys(fresh, s).join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_EQ(value(QStringLiteral("SELECT STATUS FROM `%1`.ztr_status WHERE SPK = 400").arg(s[V])).toString(), QStringLiteral("TEXTO DO SITE"));
    EXPECT_EQ(value(QStringLiteral("SELECT FORMULARIO FROM `%1`.VANTORIS18_FORMULARIO WHERE CFS = 152").arg(s[DOC])).toString(),
              QStringLiteral("TELA DO SITE"));
    // The models the fiscal-document search offers are selectable, the site's own rows beside them as they were.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(IDmDF ORDER BY IDmDF) FROM `%1`.FISCALZTR_MODELODOCFISCAL WHERE SEL = 'S'").arg(s[V])).toString(),
              QStringLiteral("3,55,57,65,99"));
    EXPECT_FALSE(db::migrate(admin(), s.dbs, db::sourceSteps()).changed());
}

INSTANTIATE_TEST_SUITE_P(States, EveryEarlierStateWithItsRows, ::testing::ValuesIn(kRecordedStates),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string("RowsOf_") + i.param; });

// A rows step run again (as after an interruption) inserts only what is missing: a row the site
// changed stays, one it lacks comes back.
TEST(MigrationsTest, ARowsStepRunAgainLeavesTheSitesRowsAsTheSiteLeftThem) {
    const FreshRows fresh;
    Scratch s(QStringLiteral("again"));
    db::migrate(admin(), s.dbs, db::sourceSteps());
    run(QStringLiteral("UPDATE `%1`.vantoris_doc_ast_procedimento SET NOME_PROCEDIMENTO = 'NOME DO SITE' WHERE PRC = 16601").arg(s[DOC]));
    run(QStringLiteral("DELETE FROM `%1`.vantoris_doc_pke_processo WHERE PKE = 6270").arg(s[DOC]));
    run(QStringLiteral("DELETE FROM `%1`.vantoris18_modulo_ast WHERE AST = 3").arg(s[DOC]));
    const int links = value(QStringLiteral("SELECT COUNT(*) FROM `%1`.vantoris18_modulo_ast").arg(s[DOC])).toInt();
    run(QStringLiteral("DELETE FROM `%1`.`%2` WHERE NOME = '0003-reference-rows'").arg(s[DOC], db::kStepTable));
    db::migrate(admin(), s.dbs, db::sourceSteps());
    EXPECT_EQ(value(QStringLiteral("SELECT NOME_PROCEDIMENTO FROM `%1`.vantoris_doc_ast_procedimento WHERE PRC = 16601").arg(s[DOC])).toString(),
              QStringLiteral("NOME DO SITE"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM `%1`.vantoris_doc_pke_processo WHERE PKE = 6270").arg(s[DOC])).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM `%1`.vantoris18_modulo_ast").arg(s[DOC])).toInt(), links + 1);
    EXPECT_TRUE(missingReferenceKeys(fresh, s).isEmpty());
}

// A step that would change a stored value: refused before anything changes, on a session whose
// own mode would let the server cut or convert it, by the set-up and by the script it prints,
// naming the table, the column, the rows and their values; once the operator has mended the
// row, the same steps go through.
struct Refusal {
    const char* name;
    std::function<db::StepLists(const Scratch&)> make;   // the state, and the steps to take
    const char* row;     // the value refused, read back
    const char* value;   // what it holds
    QStringList said;
    const char* mend;    // what the operator sets
};

// The program's steps, and the main database's next one as its developer would write it.
db::StepLists withNextStep(const QString& statement) {
    db::StepLists steps = db::sourceSteps();
    db::Step next;
    next.number = steps[V].size() + 1;
    next.name = QStringLiteral("%1-next").arg(next.number, 4, 10, QLatin1Char('0'));
    next.checksum = QStringLiteral("0");
    next.statements << statement;
    steps[V] << next;
    return steps;
}

// A fresh install whose main database holds `rows` (statements), and the steps with `next`.
db::StepLists freshHolding(const Scratch& s, const QStringList& rows, const QString& next) {
    db::migrate(admin(), s.dbs, db::sourceSteps());
    for (const QString& r : rows) run(r.arg(s[V]));
    return withNextStep(next);
}

const Refusal kRefusals[] = {
    {"ATextNarrowerThanItsValue",
     [](const Scratch& s) {
         db::StepLists steps = freshHolding(s, {QStringLiteral("INSERT INTO `%1`.COMPRA_SCPRA (NR_SCPRA, JUSTIFICATIVA, SIT_REG) VALUES (7, '%2', 'E')")
                                                    .arg(QStringLiteral("%1"), QString(400, QLatin1Char('J')))},
                                            QStringLiteral("ALTER TABLE COMPRA_SCPRA MODIFY COLUMN JUSTIFICATIVA VARCHAR(255) NULL"));
         // Another database has a step to take: the refusal leaves it as it is.
         run(QStringLiteral("DELETE FROM `%1`.`%2` WHERE PASSO = 3").arg(s[DOC], db::kStepTable));
         return steps;
     },
     "SELECT CHAR_LENGTH(JUSTIFICATIVA) FROM `%1`.COMPRA_SCPRA WHERE NR_SCPRA = 7", "400",
     {QStringLiteral("compra_scpra.JUSTIFICATIVA varchar(255)"), QStringLiteral("1 row holds"), QStringLiteral("400 characters"),
      QStringLiteral("NR_SCPRA 7 holds 'JJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJ...'")},
     "UPDATE `%1`.COMPRA_SCPRA SET JUSTIFICATIVA = LEFT(JUSTIFICATIVA, 200) WHERE NR_SCPRA = 7"},
    // The purchase request's TE was a text before it was a stock type's code: one that is no
    // number is the operator's to decide, never emptied by the baseline.
    {"APurchaseRequestsTextTeThatIsNoNumber",
     [](const Scratch& s) {
         buildState(s, QStringLiteral("c7e6dbc"));
         run(QStringLiteral("INSERT INTO `%1`.COMPRA_SCPRA (NR_SCPRA, TE, JUSTIFICATIVA, SIT_REG) VALUES (6, '3', 'A', 'E'),"
                            " (7, 'NAO E NUMERO', 'TECLADOS', 'E'), (9, 'SCPRA', 'MOUSES', 'E')")
                 .arg(s[V]));
         return db::sourceSteps();
     },
     "SELECT CONCAT_WS('|', TE, JUSTIFICATIVA, SIT_REG) FROM `%1`.COMPRA_SCPRA WHERE NR_SCPRA = 7", "NAO E NUMERO|TECLADOS|E",
     {QStringLiteral("compra_scpra.TE int(11) (it is varchar(20))"), QStringLiteral("2 rows hold"),
      QStringLiteral("NR_SCPRA 7 holds 'NAO E NUMERO', NR_SCPRA 9 holds 'SCPRA'")},
     "UPDATE `%1`.COMPRA_SCPRA SET TE = NULL WHERE NR_SCPRA IN (7, 9)"},
    // A column in its table's set, which the server does not name, given a set of its own.
    {"ACharacterSetOnlyTheStepNames",
     [](const Scratch& s) {
         return freshHolding(s, {QStringLiteral("INSERT INTO `%1`.COMPRA_SCPRA (NR_SCPRA, STATUS_PEDIDO, SIT_REG) VALUES (7, 'CAFÉ ☕😀', 'E')")},
                             QStringLiteral("ALTER TABLE COMPRA_SCPRA MODIFY STATUS_PEDIDO varchar(60) CHARACTER SET latin1"));
     },
     "SELECT STATUS_PEDIDO FROM `%1`.COMPRA_SCPRA WHERE NR_SCPRA = 7", "CAFÉ ☕😀",
     {QStringLiteral("compra_scpra.STATUS_PEDIDO varchar(60) character set latin1 (it is varchar(60) character set utf8mb4)"),
      QStringLiteral("1 row holds"), QStringLiteral("NR_SCPRA 7 holds 'CAFÉ ☕😀'")},
     "UPDATE `%1`.COMPRA_SCPRA SET STATUS_PEDIDO = 'CAFE' WHERE NR_SCPRA = 7"},
    // A column whose own set is not its table's, defined again without one: it takes the table's.
    {"ACharacterSetOnlyTheColumnNames",
     [](const Scratch& s) {
         return freshHolding(s,
                             {QStringLiteral("ALTER TABLE `%1`.COMPRA_SCPRA DEFAULT CHARSET=latin1"),
                              QStringLiteral("INSERT INTO `%1`.COMPRA_SCPRA (NR_SCPRA, STATUS_PEDIDO, SIT_REG) VALUES (7, 'Ω', 'E')")},
                             QStringLiteral("ALTER TABLE COMPRA_SCPRA MODIFY COLUMN STATUS_PEDIDO varchar(60) DEFAULT NULL"));
     },
     "SELECT STATUS_PEDIDO FROM `%1`.COMPRA_SCPRA WHERE NR_SCPRA = 7", "Ω",
     {QStringLiteral("compra_scpra.STATUS_PEDIDO varchar(60) character set latin1 (it is varchar(60) character set utf8mb4)"),
      QStringLiteral("NR_SCPRA 7 holds 'Ω'")},
     "UPDATE `%1`.COMPRA_SCPRA SET STATUS_PEDIDO = 'O' WHERE NR_SCPRA = 7"},
    {"ATableConvertedToAnotherSet",
     [](const Scratch& s) {
         return freshHolding(s,
                             {QStringLiteral("INSERT INTO `%1`.COMPRA_SCPRA (NR_SCPRA, STATUS_PEDIDO, JUSTIFICATIVA, SIT_REG) VALUES"
                                             " (6, 'ABERTO', 'MESAS', 'E'), (7, 'ABERTO', 'CAFÉ ☕😀', 'E')")},
                             QStringLiteral("ALTER TABLE COMPRA_SCPRA CONVERT TO CHARACTER SET latin1"));
     },
     "SELECT JUSTIFICATIVA FROM `%1`.COMPRA_SCPRA WHERE NR_SCPRA = 7", "CAFÉ ☕😀",
     {QStringLiteral("compra_scpra.JUSTIFICATIVA varchar(500) character set latin1 (it is varchar(500) character set utf8mb4)"),
      QStringLiteral("1 row holds"), QStringLiteral("NR_SCPRA 7 holds 'CAFÉ ☕😀'")},
     "UPDATE `%1`.COMPRA_SCPRA SET JUSTIFICATIVA = 'CAFE' WHERE NR_SCPRA = 7"},
    // DEFAULT is the database's set.
    {"ATableConvertedToItsDatabasesSet",
     [](const Scratch& s) {
         return freshHolding(s,
                             {QStringLiteral("ALTER DATABASE `%1` CHARACTER SET latin1"),
                              QStringLiteral("INSERT INTO `%1`.COMPRA_SCPRA (NR_SCPRA, STATUS_PEDIDO, SIT_REG) VALUES (7, 'Ω', 'E')")},
                             QStringLiteral("ALTER TABLE COMPRA_SCPRA CONVERT TO CHARACTER SET DEFAULT"));
     },
     "SELECT STATUS_PEDIDO FROM `%1`.COMPRA_SCPRA WHERE NR_SCPRA = 7", "Ω",
     {QStringLiteral("compra_scpra.STATUS_PEDIDO varchar(60) character set latin1 (it is varchar(60) character set utf8mb4)"),
      QStringLiteral("NR_SCPRA 7 holds 'Ω'")},
     "UPDATE `%1`.COMPRA_SCPRA SET STATUS_PEDIDO = 'O' WHERE NR_SCPRA = 7"},
    // Converted to its own set without a collation, a table takes the set's default, in which
    // 'ß' is an 's': two keys the table held apart would be one.
    {"AKeyAConversionWouldTakeForAnother",
     [](const Scratch& s) {
         return freshHolding(s,
                             {QStringLiteral("INSERT INTO `%1`.chklist_seq_trava (PN_CLIENTE, ANO, WEK, QT_USO) VALUES"
                                             " ('MASA', '26', '01', 1), ('MAßA', '26', '01', 2), ('RUA', '26', '01', 3)")},
                             QStringLiteral("ALTER TABLE chklist_seq_trava CONVERT TO CHARACTER SET utf8mb4"));
     },
     "SELECT GROUP_CONCAT(PN_CLIENTE ORDER BY QT_USO) FROM `%1`.chklist_seq_trava", "MASA,MAßA,RUA",
     {QStringLiteral("chklist_seq_trava.PN_CLIENTE varchar(60) collate utf8mb4_general_ci (it is varchar(60) collate utf8mb4_unicode_ci)"),
      QStringLiteral("2 rows would then hold one value of its unique key PRIMARY (PN_CLIENTE, ANO, WEK)"),
      QStringLiteral("PN_CLIENTE ANO WEK MASA 26 01 holds 'MASA', PN_CLIENTE ANO WEK MAßA 26 01 holds 'MAßA'")},
     "UPDATE `%1`.chklist_seq_trava SET PN_CLIENTE = 'MASSA' WHERE QT_USO = 2"},
    // CHAR reads a value back without its trailing spaces.
    {"ATextBecomingCharOverTrailingSpaces",
     [](const Scratch& s) {
         return freshHolding(s, {QStringLiteral("INSERT INTO `%1`.COMPRA_SCPRA (NR_SCPRA, STATUS_PEDIDO, SIT_REG) VALUES (6, 'ABERTO', 'E'), (7, 'ABERTO   ', 'E')")},
                             QStringLiteral("ALTER TABLE COMPRA_SCPRA MODIFY COLUMN STATUS_PEDIDO char(60) DEFAULT NULL"));
     },
     "SELECT CONCAT('[', STATUS_PEDIDO, ']') FROM `%1`.COMPRA_SCPRA WHERE NR_SCPRA = 7", "[ABERTO   ]",
     {QStringLiteral("compra_scpra.STATUS_PEDIDO char(60) (it is varchar(60))"), QStringLiteral("1 row holds"),
      QStringLiteral("NR_SCPRA 7 holds 'ABERTO   '")},
     "UPDATE `%1`.COMPRA_SCPRA SET STATUS_PEDIDO = 'ABERTO' WHERE NR_SCPRA = 7"},
};

class AStepThatWouldChangeAValue : public ::testing::TestWithParam<Refusal> {};

TEST_P(AStepThatWouldChangeAValue, IsRefusedOnANonStrictSessionWithTheRowWholeAndNothingChanged) {
    const Refusal& c = GetParam();
    Scratch s(QStringLiteral("refuse"));
    const db::StepLists steps = c.make(s);
    const QStringList before = s.listing();
    QStringList recorded;
    for (const QString& p : db::setupPurposes()) recorded << namesOf(db::appliedSteps(admin(), s[p]));
    run(QStringLiteral("SET SESSION sql_mode = 'NO_ENGINE_SUBSTITUTION'"));
    struct Restore {
        ~Restore() { QSqlQuery(admin()).exec(QStringLiteral("SET SESSION sql_mode = DEFAULT")); }
    } restore;
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road == 0 ? "tesron-setup" : "--print-sql");
        try {
            if (road == 0) db::migrate(admin(), s.dbs, steps);
            else db::pendingSteps(admin(), s[V], steps.value(V));
            ADD_FAILURE() << "the change was not refused";
        } catch (const db::SqlError& e) {
            const QString what = QString::fromUtf8(e.what());
            for (const QString& part : c.said + QStringList{s[V] + QStringLiteral(": the steps would make"), QStringLiteral("Nothing was changed")})
                EXPECT_TRUE(what.contains(part)) << what.toStdString() << "\n  lacks: " << part.toStdString();
        }
    }
    EXPECT_EQ(value(QString::fromLatin1(c.row).arg(s[V])).toString().toStdString(), c.value);
    EXPECT_TRUE(listingDifference(before, s.listing()).isEmpty()) << listingDifference(before, s.listing()).toStdString();
    QStringList after;
    for (const QString& p : db::setupPurposes()) after << namesOf(db::appliedSteps(admin(), s[p]));
    EXPECT_EQ(after.join(QLatin1Char(' ')).toStdString(), recorded.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(value(QStringLiteral("SELECT @@SESSION.sql_mode")).toString(), QStringLiteral("NO_ENGINE_SUBSTITUTION"));

    // The row mended, the same steps go through, in the steps' strict session.
    run(QString::fromLatin1(c.mend).arg(s[V]));
    db::migrate(admin(), s.dbs, steps);
    for (const QString& p : db::setupPurposes()) EXPECT_EQ(namesOf(db::appliedSteps(admin(), s[p])).size(), steps.value(p).size()) << p.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Values, AStepThatWouldChangeAValue, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

struct Interruption {
    const char* name;
    int step;
    QStringList stays;     // what the main database records after the failure
    bool rowsRolledBack;   // a step of rows is undone whole
};

const Interruption kInterruptions[] = {
    {"TheBaselineBringingAnOlderDatabaseForward", 1, {}, false},
    {"AStepOfRows", 2, {QStringLiteral("0001-baseline")}, true},
};

class AStepInterruptedHalfWay : public ::testing::TestWithParam<Interruption> {};

TEST_P(AStepInterruptedHalfWay, RunsAgainCleanly) {
    const Interruption& c = GetParam();
    const QString failing = QStringLiteral("SELECT * FROM tesron_passo_interrompido");
    Scratch s(QStringLiteral("cut"));
    buildState(s, QStringLiteral("c7e6dbc"));
    olderRows(s, true);
    const QString products = productRows(s);
    const db::Step& step = db::sourceSteps().value(V).at(c.step - 1);
    const int count = c.step == 1 ? db::bringForward(db::readStructure(admin(), s[V]), step).statements.size() : step.statements.size();
    ASSERT_GT(count, 1);
    db::MigrateOptions cut;
    cut.inject = db::MigrateOptions::Injection{V, c.step, count / 2, failing};
    try {
        db::migrate(admin(), s.dbs, db::sourceSteps(), cut);
        ADD_FAILURE() << "the step did not fail";
    } catch (const db::SqlError& e) {
        const QString what = QString::fromUtf8(e.what());
        EXPECT_TRUE(what.contains(step.name)) << what.toStdString();
        EXPECT_TRUE(what.contains(failing)) << what.toStdString();
        EXPECT_TRUE(what.contains(QStringLiteral("statement %1 of %2").arg(count / 2 + 1).arg(count))) << what.toStdString();
        // In the server's words, not the driver's.
        EXPECT_TRUE(what.contains(QStringLiteral(".tesron_passo_interrompido' doesn't exist\n"))) << what.toStdString();
        EXPECT_FALSE(what.contains(QStringLiteral("Unable to execute query"))) << what.toStdString();
    }
    EXPECT_EQ(namesOf(db::appliedSteps(admin(), s[V])), c.stays);
    if (c.rowsRolledBack) EXPECT_EQ(piecesOf(s), QStringLiteral("0 0 0"));

    db::migrate(admin(), s.dbs, db::sourceSteps());
    const QString diff = listingDifference(freshListing(), s.listing());
    EXPECT_TRUE(diff.isEmpty()) << "fresh (-) and brought forward (+) differ:\n" << diff.toStdString();
    expectAtEveryStep(s);
    EXPECT_EQ(productRows(s), products);
    EXPECT_EQ(piecesOf(s), expectedPieces());
}

INSTANTIATE_TEST_SUITE_P(Steps, AStepInterruptedHalfWay, ::testing::ValuesIn(kInterruptions),
                         [](const ::testing::TestParamInfo<Interruption>& i) { return std::string(i.param.name); });

struct NewerRecord {
    const char* name;
    QString statement;   // on the main database's step table
    QString said;
};

const NewerRecord kNewerRecords[] = {
    {"AStepThisVersionDoesNotKnow",
     QStringLiteral("INSERT INTO `%1`.`%2` (PASSO, NOME, CHECKSUM, APLICADO_EM) VALUES (99, '0099-from-a-newer-version', '', NOW())"),
     QStringLiteral("records step 0099-from-a-newer-version, which this version does not know")},
    {"AStepAppliedFromAnotherFile", QStringLiteral("UPDATE `%1`.`%2` SET CHECKSUM = 'abc' WHERE PASSO = 2"),
     QStringLiteral("records step 0002-product-name-pieces from a file other than this version's")},
};

class ADatabaseANewerVersionBroughtForward : public ::testing::TestWithParam<NewerRecord> {};

TEST_P(ADatabaseANewerVersionBroughtForward, IsRefusedAndNothingChanges) {
    const NewerRecord& c = GetParam();
    Scratch s(QStringLiteral("ahead"));
    db::migrate(admin(), s.dbs, db::sourceSteps());
    run(c.statement.arg(s[V], db::kStepTable));
    // Another database has a step to take: the refusal leaves it as it is.
    run(QStringLiteral("DELETE FROM `%1`.`%2`").arg(s[LOG], db::kStepTable));
    run(QStringLiteral("DROP TABLE `%1`.VANTORIS_LOG_FALHA").arg(s[LOG]));
    // The set-up and the script it prints for an administrator refuse it alike, in one message.
    QStringList said;
    for (int road = 0; road < 2; ++road) {
        try {
            if (road == 0) db::migrate(admin(), s.dbs, db::sourceSteps());
            else db::pendingSteps(admin(), s[V], db::sourceSteps().value(V));
            ADD_FAILURE() << "a newer database was not refused by " << (road == 0 ? "the set-up" : "the printed script");
        } catch (const db::SqlError& e) {
            const QString what = QString::fromUtf8(e.what());
            EXPECT_TRUE(what.contains(s[V] + QLatin1Char(' ') + c.said)) << what.toStdString();
            EXPECT_TRUE(what.contains(QStringLiteral("Nothing was changed"))) << what.toStdString();
            said << what;
        }
    }
    if (said.size() == 2) EXPECT_EQ(said[0], said[1]);
    EXPECT_TRUE(namesOf(db::appliedSteps(admin(), s[LOG])).isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' AND TABLE_NAME = 'vantoris_log_falha'")
                        .arg(s[LOG]))
                  .toInt(),
              0);
}

INSTANTIATE_TEST_SUITE_P(Records, ADatabaseANewerVersionBroughtForward, ::testing::ValuesIn(kNewerRecords),
                         [](const ::testing::TestParamInfo<NewerRecord>& i) { return std::string(i.param.name); });

// A production server: the client's user may only read and write rows; the administrator runs
// what the setup prints, in the server's client.
TEST(MigrationsTest, ThePrintedStepsBringAServerForwardWhenItsAdministratorRunsThem) {
    Scratch s(QStringLiteral("print"));
    buildState(s, QStringLiteral("c7e6dbc"));
    olderRows(s, true);
    const QString user = QStringLiteral("mig%1").arg(::getpid());
    const QString password = db::newPassword();
    db::setUserPassword(admin(), user, password);
    db::grantClientRights(admin(), user, s.dbs.values());
    struct Client {
        QString name = QStringLiteral("mig-client");
        ~Client() { QSqlDatabase::removeDatabase(name); }
    } holder;
    QString script;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), holder.name);
        c.setHostName(QStringLiteral("localhost"));
        c.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + TestDatabase::socket());
        c.setUserName(user);
        c.setPassword(password);
        ASSERT_TRUE(c.open()) << c.lastError().text().toStdString();
        for (const QString& p : db::setupPurposes()) script += db::pendingSteps(c, s[p], db::sourceSteps().value(p));
        c.close();
    }
    db::dropUser(admin(), user);
    EXPECT_TRUE(script.contains(QStringLiteral("-- step 0002-product-name-pieces"))) << script.left(2000).toStdString();

    const auto [ran, said] = TestDatabase::runInClient(script);
    ASSERT_EQ(ran, 0) << said.toStdString();

    const QString diff = listingDifference(freshListing(), s.listing());
    EXPECT_TRUE(diff.isEmpty()) << "fresh (-) and brought forward (+) differ:\n" << diff.toStdString();
    expectAtEveryStep(s);
    EXPECT_EQ(piecesOf(s), expectedPieces());
    for (const QString& p : db::setupPurposes())
        EXPECT_TRUE(db::pendingSteps(admin(), s[p], db::sourceSteps().value(p)).contains(QStringLiteral(": up to date")));
}

} // namespace
