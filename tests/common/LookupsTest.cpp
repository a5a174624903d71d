/*
 * Runs the status, settings, last-key, numbering and name lookups against rows that the tests
 * insert in the VANTORIS, PELUMA and VANTORIS_DOC databases. Lookups that manage their own
 * connection must leave none current, while OBTER_ULTIMO_CODIGO and PROXIMO_ITEM work on the
 * caller's connection and leave it open, so a test opens one before it expects a number from them.
 * The numbering tests start threads that act as further workstations, each opening its own
 * connection, to show that a document stays locked from reading a number until its line is
 * committed.
 */
#include "common/Lookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "base/RuntimeError.h"
#include "tests/support/DbFixture.h"

#include <QFile>
#include <atomic>
#include <thread>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
const QString P = QStringLiteral("PELUMA");

class LookupsTest : public DbFixture {};

TEST_F(LookupsTest, UserStatusAndAccessLevel) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (1, 'ANA', 'E'), (2, NULL, 'E'), (3, 'INATIVO', 'X');"
        "INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA) VALUES (1, 'ANA', 5), (2, 'NULO', NULL);"
        "INSERT INTO ztr_status (SPK, STATUS) VALUES (401, 'APROVADO'), (402, NULL);"
        "INSERT INTO SIS_SITSAIDA (SSP, STATUS) VALUES (401, 'SAIDA 401');"
        "INSERT INTO ZTR_STRME (STRME, STATUS, SIT_REG) VALUES (7, 'RME SETE', 'X');"));
    EXPECT_EQ(OBTER_NOME_USUARIO(1), QStringLiteral("ANA"));
    // A NULL name gives an empty string, while a missing user such as 99 gives the fixed text.
    // State X does not hide a user, so 3 still has its name.
    EXPECT_EQ(OBTER_NOME_USUARIO(2), QString());
    EXPECT_EQ(OBTER_NOME_USUARIO(3), QStringLiteral("INATIVO"));
    EXPECT_EQ(OBTER_NOME_USUARIO(99), QStringLiteral("NÃO IDENTIFICADO"));
    EXPECT_EQ(OBTER_NA_SHA(1), 5);
    // A NULL level and a missing user both come out as 0, so a caller cannot tell the two apart.
    EXPECT_EQ(OBTER_NA_SHA(2), 0);
    EXPECT_EQ(OBTER_NA_SHA(99), 0);

    // Code 401 exists for both VANTORIS and SAIDA with different texts, so the result shows which
    // table the kind selected. An invalid QVariant in expected means that no description is found.
    struct Case { const char* kind; qint64 code; QVariant expected; };
    const Case cases[] = {
        {"VANTORIS", 401, QStringLiteral("APROVADO")},
        {"VANTORIS", 402, QVariant()},
        {"VANTORIS", 403, QVariant()},
        {"SAIDA", 401, QStringLiteral("SAIDA 401")},
        {"RME", 7, QStringLiteral("RME SETE")},   // no record-state condition
        {"STATUS DE ENTRADA", 1, QVariant()},
        {"CTRLEPF", 1, QVariant()},
        {"vantoris", 401, QVariant()},            // kinds compare exactly
        {"DESCONHECIDO", 401, QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant v = OBTER_DESCRICAO_STATUS(QString::fromLatin1(c.kind), c.code);
        // Validity is compared first because an invalid QVariant also converts to an empty string,
        // which would hide the difference between no value and an empty one.
        EXPECT_EQ(v.isValid(), c.expected.isValid()) << c.kind << c.code;
        if (c.expected.isValid()) EXPECT_EQ(v.toString(), c.expected.toString()) << c.kind;
    }
    EXPECT_FALSE(db::hasCurrentConnection());
}

// The settings, status and last-key lookups refuse a table or column outside their lists (the
// lookups keyed by a control: tests/forms/ControlLookupsTest.cpp).
TEST_F(LookupsTest, LookupsRefuseNamesOutsideTheList) {
    EXPECT_THROW(OBTER_PELUMA_TEXTO(QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"), 1), ui::RuntimeError);
    // Column names cannot be bound as SQL parameters, so they must match the list exactly.
    // PELUMA_GERAL is a table other tests read with success, which leaves the column as the reason
    // for this throw.
    EXPECT_THROW(OBTER_PELUMA_NUMERO(QStringLiteral("PELUMA_GERAL"), QStringLiteral("cRSS) OR (1"), 1), ui::RuntimeError);
    EXPECT_THROW(ATUALIZAR_STATUS(QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("CUS"), 1, 999), ui::RuntimeError);
    EXPECT_THROW(OBTER_ULTIMO_CODIGO(QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("CUS")), ui::RuntimeError);
}

TEST_F(LookupsTest, CompanySettingsDefaultWhenMissingOrNull) {
    // Company 1 is active with one NULL setting, company 2 is filled in but inactive, and company
    // 3 is active with mostly NULL settings. Company 9, used below, has no row.
    sql(P, QStringLiteral(
        "INSERT INTO PELUMA_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (1, 'S', NULL, 90, 'E'), (2, 'S', 'S', 30, 'X'), (3, NULL, 'N', NULL, 'E');"
        "INSERT INTO PELUMA_GERAL (cRSS, RME, SIT_REG) VALUES (1, 'S', 'E');"
        "INSERT INTO PELUMA_VIZOR (cRSS, DIAS_NF, SIT_REG) VALUES (1, 15, 'E');"));
    const QString S = QStringLiteral("PELUMA_SEGURANCA");
    // A number of -1 marks a column that holds letters, for which the numeric lookup is not
    // called.
    struct Case { const char* column; qint64 cRSS; QString text; qint64 number; };
    // The defaults are N as text and 0 as a number. PRZ_VS of company 2 is stored as 30, but the
    // row is inactive, so it reads as N and 0 just like the absent company 9.
    const Case cases[] = {
        {"CTRL_PC", 1, QStringLiteral("S"), -1}, {"CTRL_VS", 1, QStringLiteral("N"), -1}, {"PRZ_VS", 1, QStringLiteral("90"), 90},
        {"PRZ_VS", 2, QStringLiteral("N"), 0}, {"CTRL_PC", 3, QStringLiteral("N"), -1}, {"PRZ_VS", 3, QStringLiteral("N"), 0},
        {"PRZ_VS", 9, QStringLiteral("N"), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OBTER_PELUMA_TEXTO(S, QString::fromLatin1(c.column), c.cRSS), c.text) << c.column << c.cRSS;
        if (c.number >= 0) EXPECT_EQ(OBTER_PELUMA_NUMERO(S, QString::fromLatin1(c.column), c.cRSS), c.number) << c.column << c.cRSS;
    }
    EXPECT_EQ(OBTER_PELUMA_TEXTO(QStringLiteral("PELUMA_GERAL"), QStringLiteral("RME"), 1), QStringLiteral("S"));
    EXPECT_EQ(OBTER_PELUMA_NUMERO(QStringLiteral("PELUMA_VIZOR"), QStringLiteral("DIAS_NF"), 1), 15);
    // The insert gives DIAS_RMX no value, and the lookup still has to return 0.
    EXPECT_EQ(OBTER_PELUMA_NUMERO(QStringLiteral("PELUMA_VIZOR"), QStringLiteral("DIAS_RMX"), 1), 0);
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(LookupsTest, NewMailOnlyForUnreadActiveMessagesOfTheUser) {
    // User 1 has active messages with other codes and a 925 that is inactive, so neither half of
    // the condition is enough alone. User 2 has code 925 and state E in one row.
    sql(V, QStringLiteral("INSERT INTO SIS_CORREIO (cUS_Dest, SPK, SIT_REG) VALUES (1, 926, 'E'), (1, 928, 'E'), (1, 925, 'X'), (2, 925, 'E');"));
    EXPECT_FALSE(VERIFICAR_CORREIO_NOVO(1));
    EXPECT_TRUE(VERIFICAR_CORREIO_NOVO(2));
    sql(V, QStringLiteral("INSERT INTO SIS_CORREIO (cUS_Dest, SPK, SIT_REG) VALUES (1, 925, 'E');"));
    EXPECT_TRUE(VERIFICAR_CORREIO_NOVO(1));
}

TEST_F(LookupsTest, LastKeyIsThisConnectionsOwnInsert) {
    // The last key belongs to the connection that made the insert, so the insert and the lookup
    // have to share this one.
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
    EXPECT_EQ(OBTER_ULTIMO_CODIGO(QStringLiteral("VANTORIS_ERRO"), QStringLiteral("NR_ERRO")), 0);   // nothing inserted yet
    const qint64 mine = db::NewRow(QStringLiteral("VANTORIS_ERRO")).set(QStringLiteral("COD_ERRO"), QStringLiteral("A")).Update();
    // Another workstation inserts a moment later.
    sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral("INSERT INTO VANTORIS_ERRO (COD_ERRO) VALUES ('B'), ('C')"));
    EXPECT_EQ(OBTER_ULTIMO_CODIGO(QStringLiteral("VANTORIS_ERRO"), QStringLiteral("NR_ERRO")), mine);
    EXPECT_TRUE(db::hasCurrentConnection());   // left open for the caller
    // Proves that the other rows really got higher keys. If mine is 1 and the others are 2 and 3,
    // a lookup built on MAX would return 3 and fail the check above.
    EXPECT_LT(mine, one(QStringLiteral("VANTORIS_DOC"), QStringLiteral("SELECT MAX(NR_ERRO) FROM VANTORIS_ERRO")).toLongLong());
    db::FECHAR_CONEXAO();
}

TEST_F(LookupsTest, NextItemIsHighestPlusOneOfTheDocument) {
    sql(V, QStringLiteral(
        "INSERT INTO CHKLIST_DETALHE (CHKLIST, ITEM, nItemPed, SIT_REG) VALUES (10, 1, 1, 'E'), (10, 2, 1, 'E'), (10, 5, 2, 'X'), (11, 9, NULL, 'E'),"
        " (12, NULL, NULL, 'E');"
        "INSERT INTO VENDA_PEDIDO (nVDA, ITEM, nItemPed) VALUES (10, 3, NULL);"));
    db::ABRIR_CONEXAO(V);
    struct Case { const char* kind; qint64 number; qint64 orderItem; qint64 expected; };
    // An orderItem of 0 numbers across the whole document: the highest item of 10 is 5, so 6
    // follows. With orderItem 1 only items 1 and 2 count, giving 3, and orderItem 3 has no lines,
    // giving 1. An unknown kind also gives 1 and raises no error.
    const Case cases[] = {
        {"CHK", 10, 0, 6},    // the inactive line still counts
        {"CHK", 10, 1, 3},
        {"CHK", 10, 2, 6},
        {"CHK", 10, 3, 1},
        {"CHK", 99, 0, 1},
        {"CHK", 12, 0, 1},    // a line without a number does not stop the count
        {"VDA", 10, 0, 4},
        {"VDA_PED", 10, 0, 4},
        {"SEM TIPO", 10, 0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(PROXIMO_ITEM(QString::fromLatin1(c.kind), c.number, c.orderItem), c.expected) << c.kind << c.number << c.orderItem;
    // The caller still has to write its line on this connection, so numbering must not close it.
    EXPECT_TRUE(db::hasCurrentConnection());
    db::FECHAR_CONEXAO();
}

TEST_F(LookupsTest, NextItemHoldsTheDocumentUntilTheLineIsWritten) {
    sql(V, QStringLiteral("INSERT INTO CHKLIST_DETALHE (CHKLIST, ITEM) VALUES (10, 1), (10, 2);"));
    // The transaction starts before the number is requested, because InnoDB row locks last only
    // until their transaction ends. Without it, the lock would be gone before the insert.
    db::Transaction tx(V);
    db::ABRIR_CONEXAO(V);
    const qint64 next = PROXIMO_ITEM(QStringLiteral("CHK"), 10, 0);
    EXPECT_EQ(next, 3);
    // A second workstation asking for the same document waits for this one.
    std::thread([] {
        db::ABRIR_CONEXAO(V);
        // Shortens the wait to one second, so the blocked request fails quickly instead of sitting
        // out the server's normal timeout.
        db::Execute(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        {
            // The inner block ends this transaction before resetConnections drops the connection
            // it runs on.
            db::Transaction other(V);
            EXPECT_THROW(PROXIMO_ITEM(QStringLiteral("CHK"), 10, 0), db::SqlError);
        }
        // The thread releases the connections it opened before it finishes. The join that follows
        // keeps the first transaction uncommitted for the whole time the thread is waiting.
        db::resetConnections();
    }).join();
    // Items 1 and 2 exist, so next is 3. It is written in the transaction that reserved it, and
    // the commit then lets other workstations number this document.
    db::Execute(QStringLiteral("INSERT INTO CHKLIST_DETALHE (CHKLIST, ITEM) VALUES (?, ?)"), {10, next});
    tx.commit();
    EXPECT_EQ(count(V, QStringLiteral("CHKLIST_DETALHE"), QStringLiteral("CHKLIST = 10 AND ITEM = 3")), 1);
}

TEST_F(LookupsTest, TwoWorkstationsNumberLinesApartAtBothIsolationLevels) {
    constexpr int kLines = 12;
    struct Case { const char* level; bool sameDocument; };
    // The same-document cases make both stations compete for one series of numbers. The others use
    // two neighbouring orders without lines, where locking a range that is still empty must not
    // make the stations fail each other.
    const Case cases[] = {
        {"READ COMMITTED", true}, {"REPEATABLE READ", true}, {"READ COMMITTED", false}, {"REPEATABLE READ", false},
    };
    // Each case uses the orders first to first + 2, and the step of 10 at the end keeps cases
    // apart: 500 to 502, then 510 to 512, and so on.
    qint64 first = 500;
    for (const auto& c : cases) {
        // One order with lines already, as another module writes them; new orders right after it.
        sql(V, QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM) VALUES (%1, 1), (%1, 2)").arg(first));
        std::atomic<int> ready{0};
        auto station = [&](qint64 os) {
            db::ABRIR_CONEXAO(V);
            db::Execute(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL ") + QLatin1String(c.level));
            // Neither station passes the wait below until both have their connection and isolation
            // level set, so that their loops overlap.
            ++ready;
            while (ready < 2) std::this_thread::yield();
            for (int i = 0; i < kLines; ++i) {
                // An exception that left a thread's function would terminate the whole test
                // program, so it is caught here and recorded as a failure.
                try {
                    db::Transaction tx(V);
                    // A reading first: under REPEATABLE READ the step's view of the lines is older.
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM OS_ARQUIVO_SERVICO_RELDETALHE WHERE NR_OS = ?"), {os});
                    // Reading the number and inserting the line share one transaction, so the
                    // other station gets its number only after this line is committed and counted.
                    const qint64 item = PROXIMO_ITEM(QStringLiteral("SERV_DETALHE"), os, 0);
                    db::Execute(QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM) VALUES (?, ?)"), {os, item});
                    tx.commit();
                } catch (const std::exception& e) {
                    // Clears what the failed round left open, so the next round starts with a new
                    // transaction.
                    db::rollbackAll();
                    ADD_FAILURE() << c.level << ": " << e.what();
                }
            }
            db::resetConnections();
        };
        // With the same document both stations write to first, which already has two lines.
        // Otherwise they write to first + 1 and first + 2, which start empty.
        const qint64 a = c.sameDocument ? first : first + 1, b = c.sameDocument ? first : first + 2;
        std::thread t1(station, a), t2(station, b);
        t1.join();
        t2.join();
        const QString where = QStringLiteral("NR_OS BETWEEN %1 AND %2").arg(first).arg(first + 2);
        const QString label = QString::fromLatin1(c.level) + (c.sameDocument ? QStringLiteral(" same") : QStringLiteral(" apart"));
        // The range covers all three orders, so the total is the same in each case: 2 existing
        // lines plus 2 times 12 new ones, 26.
        EXPECT_EQ(count(V, QStringLiteral("OS_ARQUIVO_SERVICO_RELDETALHE"), where), 2 + 2 * kLines) << label.toStdString();
        if (c.sameDocument) {
            // Each number is the highest plus one, so an item used twice would leave the maximum
            // below the 26 lines counted above.
            EXPECT_EQ(one(V, QStringLiteral("SELECT MAX(ITEM) FROM OS_ARQUIVO_SERVICO_RELDETALHE WHERE NR_OS = %1").arg(first)).toInt(), 2 + 2 * kLines)
                << label.toStdString();
        } else {
            // Each order must read 12/12: twelve different items with 12 as the highest, so the
            // series has neither gaps nor repeats.
            for (qint64 os : {first + 1, first + 2})
                EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT(COUNT(DISTINCT ITEM), '/', MAX(ITEM)) FROM OS_ARQUIVO_SERVICO_RELDETALHE WHERE NR_OS = %1").arg(os)).toString(),
                          QStringLiteral("%1/%1").arg(kLines)) << label.toStdString();
        }
        first += 10;
    }
}

TEST_F(LookupsTest, PartyNameByTypeAndRegistrationPattern) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES"
        " (1, 1, 3, 'MATRIZ LTDA', NULL, 'E'), (2, 1, 4, 'MATRIZ LTDA', 'FILIAL NORTE', 'X'), (3, 1, NULL, 'SEM CLASSE', NULL, 'E'),"
        " (4, 1, 4, 'FILIAL SEM NOME', NULL, 'E'), (5, 1, 3, NULL, 'X', 'E');"
        "INSERT INTO SIS_RS_RAZAOAUTO (CRS, IDcRS, RAZAO_SOCIAL) VALUES (1, 3, 'AUTO SA');"));
    const QString nf = QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO");
    // Class 3 takes RAZAO_SOCIAL and class 4 takes NOME_FILIAL, with no fallback between them:
    // party 4 has only the former, party 5 only the latter, and both are not found. Party 2 is
    // found despite its state X. Types 1 and 2 read the same table, type 12 reads
    // SIS_RS_RAZAOAUTO.
    struct Case { qint64 type, crs; QString expected; };
    const Case cases[] = {
        {1, 1, QStringLiteral("MATRIZ LTDA")}, {2, 1, QStringLiteral("MATRIZ LTDA")}, {1, 2, QStringLiteral("FILIAL NORTE")},
        {1, 3, nf}, {1, 4, nf}, {1, 5, nf}, {1, 99, nf}, {12, 1, QStringLiteral("AUTO SA")}, {77, 1, nf},
    };
    for (const auto& c : cases) EXPECT_EQ(OBTER_RAZAO_POR_TIPO(c.type, c.crs), c.expected) << c.type << "/" << c.crs;

    // The result is eight letters followed directly by the description, so the two are told apart
    // by position only: 832 divides into AEEEEEEE and EXCLUIDO. Codes without an entry, such as
    // 833, give eight E's and no description.
    struct Pattern { qint64 code; QString expected; };
    const Pattern patterns[] = {
        {820, QStringLiteral("ALEEEEEECADASTRO  NOVO")}, {822, QStringLiteral("LEEEEEEERESTRIÇÃO FISCAL")},
        {825, QStringLiteral("AAAAAAEECADASTRO ATIVO")}, {828, QStringLiteral("AAAAAAAESEM ATIVIDADE")}, {832, QStringLiteral("AEEEEEEEEXCLUIDO")},
        {0, QStringLiteral("EEEEEEEE")}, {833, QStringLiteral("EEEEEEEE")},
    };
    for (const auto& p : patterns) EXPECT_EQ(OBTER_SITUACAO_CADASTRO(p.code), p.expected) << p.code;
}

TEST_F(LookupsTest, StatusWriteSetsEveryRowOfTheKey) {
    sql(V, QStringLiteral("INSERT INTO VIZOR_RMX_RELDADOS (RMX, SPK, SIT_REG) VALUES (5, 500, 'E'), (5, 500, 'X'), (6, 500, 'E');"));
    ATUALIZAR_STATUS(QStringLiteral("VIZOR_RMX_RELDADOS"), QStringLiteral("RMX"), 5, 999);
    // The write looks at the key alone, not at the record state, so the inactive row of 5 changes
    // too.
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RMX_RELDADOS"), QStringLiteral("SPK = 999")), 2);
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RMX_RELDADOS"), QStringLiteral("RMX = 6 AND SPK = 500")), 1);
    ATUALIZAR_STATUS(QStringLiteral("VIZOR_RMX_RELDADOS"), QStringLiteral("RMX"), 77, 1);   // no row: no failure
    EXPECT_EQ(count(V, QStringLiteral("VIZOR_RMX_RELDADOS"), QStringLiteral("SPK = 1")), 0);
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(LookupsTest, AFailedConnectionNeverRunsOnTheEarlierOne) {
    // Leaves a working connection current, so that a lookup falling back to it would show up.
    db::ABRIR_CONEXAO(V);
    writeIni(QStringLiteral("VANTORIS18_PELUMA.INI"), "Servidor = /nada/mysqld.sock\nBanco = nada\n");
    EXPECT_THROW(OBTER_PELUMA_TEXTO(QStringLiteral("PELUMA_GERAL"), QStringLiteral("RME"), 1), ui::RuntimeError);
    EXPECT_FALSE(db::hasCurrentConnection());
    // Without its settings file the lookup fails instead of reading the main database.
    sql(V, QStringLiteral("CREATE TABLE PELUMA_GERAL (cRSS INT, RME CHAR(1), SIT_REG CHAR(1)); INSERT INTO PELUMA_GERAL VALUES (1, 'S', 'E')"));
    // The main database now has a matching table that would answer S. The removal is asserted
    // because the broken settings, if still there, would make the lookup throw for a different
    // reason.
    ASSERT_TRUE(QFile::remove(iniFolder() + QStringLiteral("/VANTORIS18_PELUMA.INI")));
    // Opened again because the failed lookup above left no connection current.
    db::ABRIR_CONEXAO(V);
    EXPECT_THROW(OBTER_PELUMA_TEXTO(QStringLiteral("PELUMA_GERAL"), QStringLiteral("RME"), 1), ui::RuntimeError);
    EXPECT_FALSE(db::hasCurrentConnection());
}

} // namespace
