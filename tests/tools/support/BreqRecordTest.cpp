// The support console's protocols as stored: a correction filed from an error links it, a
// position closes the protocol with its errors and sets the process's documentation status,
// a process in development gets one protocol however many consoles ask, and a command writes
// all of its rows or none.
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/AtOnce.h"
#include "tests/support/DbTest.h"
#include "tests/support/StepResult.h"
#include "tools/support/BreqRecord.h"

#include <array>
#include <functional>

using namespace testing_support;

namespace {

const QString D = QStringLiteral("VANTORIS_DOC");

class BreqRecordTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        sql(D, QStringLiteral("INSERT INTO VANTORIS_ERRO (NR_ERRO, COD_ERRO, ERRO, QTDE, CUS, CMS, PKE, PRC, SPK, SIT_REG) VALUES "
                              "(41, 'Q-0152-00007', 'CONSISTE', 3, 1, 15, '1186', '14001', 975, 'E'), "
                              "(42, 'S-0224-00012', 'MOSTRAR_DADOS', 1, 2, 15, '2021', '22401', 976, 'E'); "
                              "INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, IDPKE, SIT_REG) VALUES "
                              "(1186, 'AUDITAR OS', 14001, 1, 'E'), (2021, 'RCFI-CONSULTAR PROTOCOLO', 22401, 1, 'E')"));
    }
    static breq::Stamp stamp() { return {7, QDate(2026, 3, 9), QTime(14, 5, 30)}; }
    // A correction from error 41, as the console fills it from the error and the search panel.
    static breq::Protocol correction() {
        breq::Protocol p;
        p.nr = breq::kNovo;
        p.tipo = QStringLiteral("1");
        p.pke = QStringLiteral("1186");
        p.prc = QStringLiteral("14001");
        p.cms = QStringLiteral("15");
        p.titulo = QStringLiteral("Q-0152-00007-CONSISTE");
        p.detalhe = QStringLiteral("O 'CONSISTE' da aprovação falha: \"ção\"");
        p.prioridade = QStringLiteral("ALTA");
        p.nrErro = QStringLiteral("41");
        p.modulo = QStringLiteral("VIZOR");
        p.formulario = QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO");
        return p;
    }
    static breq::Position closing() {
        return {breq::kEncerrar, QStringLiteral("CORRIGIDO NA VERSÃO 18.0.4 - 'OK'"), QStringLiteral("11"),
                QStringLiteral("100%-HD-HOMOLOGADO-DOCUMENTADO-OK")};
    }
    QString row(const QString& query) { return one(D, query).toString(); }
    int protocols() { return count(D, QStringLiteral("VANTORIS_BREQ")); }
    int positions() { return count(D, QStringLiteral("vantoris_breq_pds_arqposicao")); }
    QString erro(int nr) { return row(QStringLiteral("SELECT CONCAT_WS('/', SPK, NR_BREQ) FROM VANTORIS_ERRO WHERE NR_ERRO = %1").arg(nr)); }
    // A correction filed, as a console then shows it.
    static breq::Protocol stored() {
        const step::Result<qint64> filed = breq::salvar(correction(), stamp());
        EXPECT_FALSE(filed.refused());
        breq::Protocol p = correction();
        p.nr = QString::number(filed.value());
        p.versionShown = 0;
        return p;
    }
    // Two consoles, each on a connection of its own, running their command at the same moment.
    static std::array<step::Result<qint64>, 2> atOnce(const std::function<step::Result<qint64>(int)>& command) {
        return testing_support::atOnce<step::Result<qint64>>(D, command);
    }
};

TEST_F(BreqRecordTest, ACorrectionFromAnErrorIsStoredAsTypedAndTakesTheError) {
    const step::Result<qint64> r = breq::salvar(correction(), stamp());
    ASSERT_FALSE(r.refused()) << refusalText(r).toStdString();
    ASSERT_GT(r.value(), 0);
    const QString nr = QString::number(r.value());
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', IDtBREQ, PKE, PRC, CMS, TITULO_BREQ, DESCRICAO_BREQ, CUS, DT_EM, HR_EM, SPK, SIT_REG) "
                                 "FROM VANTORIS_BREQ WHERE NR_BREQ = ") + nr),
              QStringLiteral("1|1186|14001|15|Q-0152-00007-CONSISTE|O 'CONSISTE' da aprovação falha: \"ção\"|7|2026-03-09|14:05:30|948|E"));
    EXPECT_EQ(erro(41), QStringLiteral("976/") + nr);
    EXPECT_EQ(positions(), 0);

    // Found again by its number; anything but digits of a key names none, without a statement.
    const step::Result<breq::Found> found = breq::localizar(nr);
    EXPECT_FALSE(found.refused());
    EXPECT_EQ(found->nr, r.value());
    EXPECT_EQ(found->tipo, 1);
    for (const char* typed : {"", "0", "4294967297", "2147483648", "1 OR 1=1", "12a", "-5"}) {
        const step::Result<breq::Found> no = breq::localizar(QString::fromLatin1(typed));
        ASSERT_TRUE(no.refused()) << typed;
        EXPECT_EQ(no.refusal().text, breq::kNaoLocalizado);
    }
}

TEST_F(BreqRecordTest, ARefusedProtocolWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(breq::Protocol&)> change;
        const char* message;
    };
    const QList<Case> cases = {
        {"no module", [](breq::Protocol& p) { p.modulo.clear(); }, "POR FAVOR INFORME O MODULO DO SISTEMA VANTORIS"},
        {"no form", [](breq::Protocol& p) { p.formulario.clear(); }, "POR FAVOR INFORME O FORMULARIO DO SISTEMA VANTORIS"},
        {"no detail", [](breq::Protocol& p) { p.detalhe.clear(); }, "POR FAVOR INFORME O DETALHE DA BREQ"},
        {"title too long", [](breq::Protocol& p) { p.titulo = QString(61, QLatin1Char('T')); },
         "O TITULO DO BREQ TEM NO MAXIMO 60 CARACTERES - NADA FOI GRAVADO"},
        {"detail too long", [](breq::Protocol& p) { p.detalhe = QString(256, QChar(0xE7)); },
         "O DETALHE DO BREQ TEM NO MAXIMO 255 CARACTERES - NADA FOI GRAVADO"},
        {"no error", [](breq::Protocol& p) { p.nrErro.clear(); }, "O PROTOCOLO DE CORREÇÃO NÃO TEM O ERRO DE ORIGEM - NADA FOI GRAVADO"},
        // Taken into another protocol by another workstation since it was listed.
        {"error taken", [](breq::Protocol& p) { p.nrErro = QStringLiteral("42"); },
         "O ERRO 42 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"},
    };
    for (const Case& c : cases) {
        breq::Protocol p = correction();
        c.change(p);
        const step::Result<qint64> r = breq::salvar(p, stamp());
        ASSERT_TRUE(r.refused()) << c.what;
        EXPECT_EQ(r.refusal().text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(protocols(), 0) << c.what;
    }
    EXPECT_EQ(erro(41), QStringLiteral("975"));
    EXPECT_EQ(erro(42), QStringLiteral("976"));

    // The title and detail at their columns' sizes are kept whole.
    breq::Protocol full = correction();
    full.titulo = QString(60, QChar(0xC7));
    full.detalhe = QString(255, QLatin1Char('\''));
    const step::Result<qint64> r = breq::salvar(full, stamp());
    ASSERT_FALSE(r.refused());
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT(TITULO_BREQ, DESCRICAO_BREQ) FROM VANTORIS_BREQ")), full.titulo + full.detalhe);
}

TEST_F(BreqRecordTest, AClosingPositionOnANewCorrectionStoresEveryRowAndClosesTheError) {
    // The position is checked before anything is filed.
    breq::Position empty = closing();
    empty.detalhe.clear();
    step::Result<qint64> r = breq::concluir(correction(), empty, stamp());
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().text, QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO BREQ"));
    breq::Position untyped = closing();
    untyped.tipo.clear();
    r = breq::concluir(correction(), untyped, stamp());
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().text, QStringLiteral("POR FAVOR INFORME O TIPO DE POSIÇÃO DO BREQ"));
    EXPECT_EQ(protocols(), 0);
    EXPECT_EQ(erro(41), QStringLiteral("975"));

    r = breq::concluir(correction(), closing(), stamp());
    ASSERT_FALSE(r.refused()) << refusalText(r).toStdString();
    const QString nr = QString::number(r.value());
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', SPK, SIT_REG) FROM VANTORIS_BREQ WHERE NR_BREQ = ") + nr), QStringLiteral("999|E"));
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', NR_BREQ, POSICAO_BREQ, CUS, DT_EM, HR_EM, SIT_REG) FROM vantoris_breq_pds_arqposicao")),
              nr + QStringLiteral("|CORRIGIDO NA VERSÃO 18.0.4 - 'OK'|7|2026-03-09|14:05:30|E"));
    EXPECT_EQ(erro(41), QStringLiteral("999/") + nr);
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', IDPKE, DATA) FROM vantoris_doc_pke_processo WHERE PKE = 1186")),
              QStringLiteral("11|09/03/2026"));
    EXPECT_EQ(row(QStringLiteral("SELECT IDPKE FROM vantoris_doc_pke_processo WHERE PKE = 2021")), QStringLiteral("1"));
}

TEST_F(BreqRecordTest, APositionOnAStoredProtocolFollowsItAsShown) {
    breq::Protocol p = stored();
    p.detalhe.clear();
    p.prioridade = QStringLiteral("BAIXA");
    breq::Position add{breq::kAdicionar, QStringLiteral("EM ANÁLISE"), {}, {}};

    // An added position: the priority on screen, the detail kept, the error still taken.
    step::Result<qint64> r = breq::concluir(p, add, stamp());
    ASSERT_FALSE(r.refused()) << refusalText(r).toStdString();
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', SPK, DESCRICAO_BREQ) FROM VANTORIS_BREQ")),
              QStringLiteral("946|O 'CONSISTE' da aprovação falha: \"ção\""));
    EXPECT_EQ(erro(41), QStringLiteral("976/") + p.nr);

    // Shown before that position: refused, nothing written.
    r = breq::concluir(p, closing(), stamp());
    ASSERT_TRUE(r.refused());
    EXPECT_TRUE(r.moved());
    EXPECT_EQ(r.refusal().text, QStringLiteral("O PROTOCOLO BREQ ") + p.nr +
                                   QStringLiteral(" FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
    EXPECT_EQ(positions(), 1);
    EXPECT_EQ(erro(41), QStringLiteral("976/") + p.nr);

    // Shown as it stands: closed with its error; a later added position reopens the protocol only.
    p.versionShown = 1;
    ASSERT_FALSE(breq::concluir(p, closing(), stamp()).refused());
    EXPECT_EQ(row(QStringLiteral("SELECT SPK FROM VANTORIS_BREQ")), QStringLiteral("999"));
    EXPECT_EQ(erro(41), QStringLiteral("999/") + p.nr);
    p.versionShown = 2;
    p.prioridade = QStringLiteral("SUPER ALTA");
    ASSERT_FALSE(breq::concluir(p, add, stamp()).refused());
    EXPECT_EQ(row(QStringLiteral("SELECT SPK FROM VANTORIS_BREQ")), QStringLiteral("949"));
    EXPECT_EQ(erro(41), QStringLiteral("999/") + p.nr);
    EXPECT_EQ(positions(), 3);
}

// A protocol annulled elsewhere since it was shown is told as gone, not as changed; one never
// read with its count is refused as changed. Neither writes its position.
TEST_F(BreqRecordTest, APositionOnAProtocolGoneOrNeverReadIsRefused) {
    breq::Protocol p = stored();
    p.versionShown.reset();
    step::Result<qint64> r = breq::concluir(p, closing(), stamp());
    ASSERT_TRUE(r.refused());
    EXPECT_TRUE(r.moved());
    EXPECT_EQ(r.refusal().text, QStringLiteral("O PROTOCOLO BREQ ") + p.nr +
                                   QStringLiteral(" FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
    p.versionShown = 0;
    sql(D, QStringLiteral("UPDATE VANTORIS_BREQ SET SIT_REG = 'X'"));
    r = breq::concluir(p, closing(), stamp());
    ASSERT_TRUE(r.refused());
    EXPECT_TRUE(r.moved());
    EXPECT_EQ(r.refusal().text, QStringLiteral("O PROTOCOLO BREQ ") + p.nr + QStringLiteral(" JÁ FOI EXCLUÍDO POR OUTRA ESTAÇÃO - NADA FOI GRAVADO"));
    EXPECT_EQ(positions(), 0);
    EXPECT_EQ(erro(41), QStringLiteral("976/") + p.nr);
}

// Two consoles showing one protocol both enter a position: the first is kept and the second is
// told that nothing of it was written, whether or not the first changed the status.
TEST_F(BreqRecordTest, OfTwoPositionsOnAProtocolAsBothShowedItTheSecondIsRefused) {
    struct Case {
        const char* what;
        breq::Position first, second;
        const char* spk;   // what the first left
    };
    const breq::Position add{breq::kAdicionar, QStringLiteral("PRIMEIRA ANÁLISE"), {}, {}};
    breq::Position addAgain = add;
    addAgain.detalhe = QStringLiteral("SEGUNDA ANÁLISE");
    const Case cases[] = {
        {"the priority unchanged", add, addAgain, "948"},
        {"closed, then added", closing(), addAgain, "999"},
        {"added, then closed", add, closing(), "948"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(D, QStringLiteral("DELETE FROM vantoris_breq_pds_arqposicao; DELETE FROM VANTORIS_BREQ; "
                              "UPDATE VANTORIS_ERRO SET SPK = 975, NR_BREQ = NULL WHERE NR_ERRO = 41"));
        const breq::Protocol shown = stored();
        breq::Protocol first = shown, second = shown;
        first.detalhe = QStringLiteral("DETALHE DA PRIMEIRA");
        second.detalhe = QStringLiteral("DETALHE DA SEGUNDA");

        ASSERT_FALSE(breq::concluir(first, c.first, stamp()).refused());
        db::resetConnections();
        const step::Result<qint64> late = breq::concluir(second, c.second, stamp());
        ASSERT_TRUE(late.refused());
        EXPECT_TRUE(late.moved());
        EXPECT_EQ(late.refusal().text, QStringLiteral("O PROTOCOLO BREQ ") + shown.nr +
                                          QStringLiteral(" FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
        EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', SPK, DESCRICAO_BREQ) FROM VANTORIS_BREQ")),
                  QString::fromLatin1(c.spk) + QStringLiteral("|DETALHE DA PRIMEIRA"));
        EXPECT_EQ(row(QStringLiteral("SELECT GROUP_CONCAT(POSICAO_BREQ) FROM vantoris_breq_pds_arqposicao")), c.first.detalhe);
    }
}

// The same at once, from two connections: one position is kept, the other console is told.
TEST_F(BreqRecordTest, TwoConsolesEnteringAPositionAtOnceKeepOne) {
    const breq::Protocol shown = stored();
    const auto results = atOnce([&](int i) {
        breq::Protocol p = shown;
        p.detalhe = QStringLiteral("DETALHE %1").arg(i);
        return breq::concluir(p, {breq::kAdicionar, QStringLiteral("POSIÇÃO %1").arg(i), {}, {}}, stamp());
    });
    const int winner = results[0].refused() ? 1 : 0;
    ASSERT_FALSE(results[winner].refused());
    ASSERT_TRUE(results[1 - winner].refused());
    EXPECT_TRUE(results[1 - winner].moved());
    EXPECT_EQ(positions(), 1);
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', DESCRICAO_BREQ, VERSAO) FROM VANTORIS_BREQ")),
              QStringLiteral("DETALHE %1|1").arg(winner));
    EXPECT_EQ(row(QStringLiteral("SELECT POSICAO_BREQ FROM vantoris_breq_pds_arqposicao")), QStringLiteral("POSIÇÃO %1").arg(winner));
}

TEST_F(BreqRecordTest, AFailureMidwayLeavesNoRowOfTheCommand) {
    sql(D, QStringLiteral("RENAME TABLE vantoris_breq_pds_arqposicao TO vantoris_breq_pds_arqposicao_fora"));
    EXPECT_ANY_THROW(breq::concluir(correction(), closing(), stamp()));
    sql(D, QStringLiteral("RENAME TABLE vantoris_breq_pds_arqposicao_fora TO vantoris_breq_pds_arqposicao"));
    EXPECT_EQ(protocols(), 0);
    EXPECT_EQ(erro(41), QStringLiteral("975"));
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', IDPKE, DATA) FROM vantoris_doc_pke_processo WHERE PKE = 1186")), QStringLiteral("1"));
}

breq::Protocol pds() {
    breq::Protocol p;
    p.nr = breq::kNovo;
    p.tipo = QStringLiteral("3");
    p.pke = QStringLiteral("2021");
    p.prc = QStringLiteral("22401");
    p.titulo = QStringLiteral("RCFI-CONSULTAR PROTOCOLO");
    return p;
}
const breq::Position kEmTestes{{}, {}, QStringLiteral("5"), QStringLiteral("40%-IK-AGUARDA TESTES")};

TEST_F(BreqRecordTest, AProcessInDevelopmentGetsOneProtocolAndItsStatus) {
    breq::Protocol none = pds();
    none.pke.clear();
    step::Result<qint64> r = breq::gerarPds(none, kEmTestes, stamp());
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().text, QStringLiteral("POR FAVOR INFORME O PROCESSO"));
    r = breq::gerarPds(pds(), breq::Position{}, stamp());
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().text, QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO PROCESSO BREQ"));
    EXPECT_EQ(protocols(), 0);

    r = breq::gerarPds(pds(), kEmTestes, stamp());
    ASSERT_FALSE(r.refused()) << refusalText(r).toStdString();
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', IDtBREQ, PKE, PRC, CMS, TITULO_BREQ, DESCRICAO_BREQ, SPK) FROM VANTORIS_BREQ")),
              QStringLiteral("3|2021|22401|RCFI-CONSULTAR PROTOCOLO|946"));
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', IDPKE, DATA) FROM vantoris_doc_pke_processo WHERE PKE = 2021")),
              QStringLiteral("5|09/03/2026"));
    // Closed or open, the process has its protocol: the next is refused with its number.
    sql(D, QStringLiteral("UPDATE VANTORIS_BREQ SET SPK = 999"));
    const step::Result<qint64> again = breq::gerarPds(pds(), kEmTestes, stamp());
    ASSERT_TRUE(again.refused());
    EXPECT_EQ(again.refusal().text, QStringLiteral(" PROTOCOLO BREQ JA EXITE  NR_BREQ >>> ") + QString::number(r.value()));
    EXPECT_EQ(protocols(), 1);
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO"), QStringLiteral("SPK = 975")), 1);
}

TEST_F(BreqRecordTest, TwoConsolesAskingForTheSameProcessAtOnceFileOneProtocol) {
    const auto results = atOnce([&](int) { return breq::gerarPds(pds(), kEmTestes, stamp()); });
    EXPECT_EQ(protocols(), 1);
    const int winner = results[0].refused() ? 1 : 0;
    ASSERT_FALSE(results[winner].refused());
    ASSERT_TRUE(results[1 - winner].refused());
    EXPECT_EQ(results[1 - winner].refusal().text, QStringLiteral(" PROTOCOLO BREQ JA EXITE  NR_BREQ >>> ") + QString::number(results[winner].value()));
}

} // namespace
