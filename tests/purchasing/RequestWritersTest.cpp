// The purchase-request writers over values, without the screen: the status rules, the work
// queue, the print staging, the status search and what two workstations at once get.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "panels/WorkQueueGrid.h"
#include "platform/FlexGrid.h"
#include "purchasing/RequestWriters.h"
#include "purchasing/StatusSearch.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <atomic>
#include <thread>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class RequestWritersTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
        LoginContext& who = signIn(1, today());
        who.companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
        who.workstation = 1;
        ui->clear();
    }
    RequestStep request(qint64 nr, const QString& pke = QStringLiteral("706")) const {
        RequestStep s;
        s.LBLnScpra = QString::number(nr);
        s.LBLPKE = pke;
        s.LBLCFS = QStringLiteral("30");
        s.TXTJUSTIFICATIVA = QStringLiteral("CONCLUIDA");
        s.cus = 1;
        s.date = today();
        s.time = QTime(10, 15, 0);
        s.formTitle = QStringLiteral("SOLICITA COMPRA");
        s.previousContext = QStringLiteral("VELDO");
        return s;
    }
    QString cols(const QString& table, const QString& columns, const QString& where) {
        QStringList parts;
        for (const QString& c : columns.split(QLatin1Char(','))) parts << QStringLiteral("IFNULL(CAST(%1 AS CHAR), 'NULL')").arg(c.trimmed());
        return one(V, QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2 WHERE %3 LIMIT 1").arg(parts.join(QLatin1Char(',')), table, where))
            .toString();
    }
    void positionAll(qint64 nr, const QString& position, int spk) {
        sql(V, QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = '%1', SPK = %2 WHERE NR_SCPRA = %3").arg(position).arg(spk).arg(nr));
    }
};

TEST_F(RequestWritersTest, TheNextStatusByStepStateAndAccessLevel) {
    struct Case { const char* pke; const char* state; int level; bool rejected; std::optional<int> spk; };
    const Case cases[] = {
        {"705", "NOVO", 2, false, 150},      {"705", "NOVO", 3, false, 151},      {"705", "CONCLUIR", 0, true, 150},
        {"706", "APROVAR", 0, false, 151},   {"706", "REPROVAR", 5, false, 163},  {"706", "CONCLUIR", 0, false, 151},
        {"706", "CONCLUIR", 0, true, 990},   {"706", "SEL", 0, false, std::nullopt}, {"707", "CONCLUIR", 3, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scpra::nextStatus(QString::fromLatin1(c.pke), QString::fromLatin1(c.state), c.level, c.rejected), c.spk)
            << c.pke << " " << c.state << " " << c.level;
}

TEST_F(RequestWritersTest, TheQueueCommentByStepAndContext) {
    struct Case { qint64 pke; const char* title; const char* context; const char* comment; };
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
    for (const Case& c : cases)
        EXPECT_EQ(scpra::queueComment(c.pke, QString::fromUtf8(c.title), QString::fromUtf8(c.context)), QString::fromUtf8(c.comment))
            << c.pke << " " << c.context;
}

TEST_F(RequestWritersTest, ClosingEntersTheQueueOnceAndClosingAgainMovesTheRow) {
    sql(V, QStringLiteral("UPDATE ztr_status SET OUT_PKE = NULL WHERE SPK = 163"));
    RequestStep s = request(37005, QStringLiteral("705"));
    s.LBLSPK_NEW = QStringLiteral("150");
    ASSERT_TRUE(scpra::encerrar(s).ok);
    EXPECT_EQ(s.LBLPKE, QStringLiteral("705"));   // the screen's step stays
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK, COMENTARIO, DT_EM, HR_EM"),
                   QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37005")),
              QStringLiteral("706|150|OUTROS|%1|10:15:00").arg(today().toString(QStringLiteral("yyyy-MM-dd"))));
    // Without a status of the screen's, the request's own; a status with no next step gives 0.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA SET SPK = 163 WHERE NR_SCPRA = 37005"));
    RequestStep again = request(37005, QStringLiteral("705"));
    ASSERT_TRUE(scpra::encerrar(again).ok);
    EXPECT_EQ(count(V, QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37005")), 1);
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37005")),
              QStringLiteral("0|163"));
    // A request without any status is refused with a message, and nothing is written.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA SET SPK = NULL WHERE NR_SCPRA = 37002"));
    RequestStep none = request(37002, QStringLiteral("705"));
    const step::Outcome o = scpra::encerrar(none);
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.text.startsWith(QStringLiteral("A SOLICITAÇÃO DE COMPRA NÃO TEM STATUS DEFINIDO"))) << o.text.toStdString();
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37002")),
              QStringLiteral("706|150"));
}

TEST_F(RequestWritersTest, AConclusionNeedsEveryActiveItemPositionedAndWritesNothingOtherwise) {
    RequestStep first = request(37001);
    const step::Outcome o = scpra::concluir(first);
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.text.startsWith(QStringLiteral("EXISTEM ITEMS DA SOLICITAÇÃO SEM A POSIÇÃO DO SUPERVISOR"))) << o.text.toStdString();
    EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("SPK, JUSTIFICATIVA"), QStringLiteral("NR_SCPRA = 37001")),
              QStringLiteral("150|REPOSIÇÃO DOS CABOS DA BANCADA DE TESTE"));
    // An annulled item needs no position; a request with no items concludes at 151.
    sql(V, QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_SCPRA = 37001 AND ITEM IN (2, 3)"));
    RequestStep s = request(37001);
    ASSERT_TRUE(scpra::concluir(s).ok);
    EXPECT_EQ(s.LBLSPK_NEW, QStringLiteral("151"));
    sql(V, QStringLiteral("DELETE FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 37002"));
    RequestStep empty = request(37002);
    ASSERT_TRUE(scpra::concluir(empty).ok);
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM COMPRA_SCPRA WHERE NR_SCPRA = 37002")).toInt(), 151);
}

TEST_F(RequestWritersTest, TwoSupervisorsConcludingOneRequestConcludeItOnceAndTheSecondIsTold) {
    positionAll(37002, QStringLiteral("APROVADA"), 151);
    std::atomic<int> ready{0}, done{0}, told{0}, failed{0};
    auto station = [&] {
        RequestStep s = request(37002);
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            const step::Outcome o = scpra::concluir(s);
            if (o.ok) ++done;
            else if (o.moved && o.text.startsWith(QStringLiteral("ESTA SOLICITAÇÃO DE COMPRA JA FOI CONCLUIDA"))) ++told;
        } catch (...) {
            ++failed;
        }
        db::resetConnections();
    };
    std::thread a(station), b(station);
    a.join();
    b.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(done.load(), 1);
    EXPECT_EQ(told.load(), 1);
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM COMPRA_SCPRA WHERE NR_SCPRA = 37002")).toInt(), 151);
    EXPECT_EQ(count(V, QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37002")), 1);
    EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = 37002")),
              QStringLiteral("707|151"));
    // A position on the concluded request is refused too.
    RequestStep late = request(37002);
    late.LBLPROCESSO = QStringLiteral("REPROVAR");
    late.LBLCODPROD = QStringLiteral("5");
    late.LBLITEM = QStringLiteral("1");
    late.LBLSPK_NEW = QStringLiteral("163");
    EXPECT_TRUE(scpra::gravarItem(late).moved);
    EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("POSICAO_SCPRA, SPK"), QStringLiteral("NR_SCPRA = 37002 AND ITEM = 1")),
              QStringLiteral("APROVADA|151"));
}

TEST_F(RequestWritersTest, TwoRequestersSavingAtOnceGetTheirOwnNumbersItemsAndQueueRows) {
    std::atomic<int> ready{0}, failed{0};
    qint64 numbers[2] = {0, 0};
    auto station = [&](int k) {
        RequestStep s = request(0, QStringLiteral("705"));
        s.LBLnScpra = QStringLiteral("NOVO");
        s.LBLPROCESSO = QStringLiteral("NOVO");
        s.LBLIDtSCPRA = QStringLiteral("17");
        s.LBLCODESTQ = QStringLiteral("2");
        s.LBLDOE = QStringLiteral("13");
        s.CMBSTATUSSCPRA = QStringLiteral("NORMAL");
        s.TXTJUSTIFICATIVA = QStringLiteral("POSTO %1").arg(k);
        s.cus = k + 1;
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            for (int i = 0; i < 20 && !failed; ++i) {
                s.LBLnScpra = QStringLiteral("NOVO");
                if (!scpra::salvar(s).ok) ++failed;
            }
            numbers[k] = s.LBLnScpra.toLongLong();
            // The last one's items, as the stock module adds them, and its queue row.
            db::ConnectionScope conn(V);
            db::Execute(QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SIT_REG) VALUES (?, 1, ?, 1, 'E')"),
                        {numbers[k], k + 1});
            s.LBLPROCESSO = QStringLiteral("ENCERRAR");
            if (!scpra::encerrar(s).ok) ++failed;
        } catch (...) {
            ++failed;
        }
        db::resetConnections();
    };
    std::thread a(station, 0), b(station, 1);
    a.join();
    b.join();
    ASSERT_EQ(failed.load(), 0);
    EXPECT_NE(numbers[0], numbers[1]);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("CUS, JUSTIFICATIVA"), QStringLiteral("NR_SCPRA = %1").arg(numbers[k])),
                  QStringLiteral("%1|POSTO %2").arg(k + 1).arg(k));
        EXPECT_EQ(cols(QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("CODPROD"), QStringLiteral("NR_SCPRA = %1").arg(numbers[k])),
                  QString::number(k + 1));
        EXPECT_EQ(cols(QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("CUS, PKE, SPK"), QStringLiteral("CTRL = 'SCPRA' AND NR_CTRL = %1").arg(numbers[k])),
                  QStringLiteral("%1|706|150").arg(k + 1));
    }
    EXPECT_EQ(count(V, QStringLiteral("COMPRA_SCPRA"), QStringLiteral("JUSTIFICATIVA LIKE 'POSTO %'")), 40);
}

TEST_F(RequestWritersTest, APrintStagesTheRequestAndItsItemsForThisWorkstationOnly) {
    RequestStep s = request(37001);
    s.LBLTIPOSCPRA = QStringLiteral("TESSIRONDO - CONSUMO DA QUALIDADE");
    s.LBLCOMPRADOR = QStringLiteral("TESTE DA QUALIDADE");
    s.LBLCODESTQ = QStringLiteral("2");
    s.CMBSTATUSSCPRA = QStringLiteral("URGENTE");
    s.TXTJUSTIFICATIVA.clear();
    s.workstation = 1;
    // Another workstation's staged print stays.
    sql(V, QStringLiteral("INSERT INTO ESTOQUEIMPR_SCPRA (cCUVNT, NR_CTRLE) VALUES (2, 37002);"
                          "INSERT INTO ESTOQUEIMPR_SCPRA_DETALHES (cCUVNT, NR_CTRLE, ITEM) VALUES (2, 37002, '1')"));
    ASSERT_TRUE(scpra::imprimir(s).ok);
    ASSERT_TRUE(scpra::imprimir(s).ok);   // printing twice leaves one print
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUEIMPR_SCPRA"), QStringLiteral("cCUVNT = 1")), 1);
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
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUEIMPR_SCPRA"), QStringLiteral("cCUVNT = 2")), 1);
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUEIMPR_SCPRA_DETALHES"), QStringLiteral("cCUVNT = 2")), 1);
}

TEST_F(RequestWritersTest, TheStatusSearchListsTheActiveQuotationRowsWithTheirSituations) {
    ui::FlexGrid grid(QStringLiteral("GRIDESTOQUE_CCPRA"), nullptr);
    sql(V, QStringLiteral("INSERT INTO ESTOQUE_CCPRA (NR_CCPRA, ITEM, C_PECA, NOME_PECA, QTD_COTADA, vCOTACAO, vTCOTACAO, SIT_REG) "
                          "VALUES (37101, 9, 'XX', 'ENCERRADA', 1, 1, 1, 'F')"));
    gridtable::Load all = statuscompra::search(&grid, QString(), QString());
    EXPECT_EQ(all.count, 3);
    EXPECT_EQ(grid.Cols(), 41);
    EXPECT_EQ(grid.Rows(), 4);
    // Row 1: the first quotation's first item, every stage the demo gives it.
    const QStringList expected = {
        QStringLiteral("PENDENTE"), QStringLiteral("37004"), QStringLiteral("37101"), QStringLiteral("CONSUMO"), QStringLiteral("1"),
        QStringLiteral("FT-2001"), QStringLiteral("FONTE 12V 5A"), QStringLiteral("PS-12-5"), QStringLiteral("5"), QStringLiteral("48,90"),
        QStringLiteral("244,50"), QStringLiteral("REAL"), QString(), QStringLiteral("90 DIAS")};
    for (int c = 0; c < expected.size(); ++c) EXPECT_EQ(grid.TextMatrix(1, c), expected[c]) << c;
    EXPECT_EQ(grid.TextMatrix(1, 23), QStringLiteral("COTAÇÃO RESPONDIDA"));
    EXPECT_EQ(grid.TextMatrix(1, 28), QStringLiteral("COTAÇÃO EM ANDAMENTO"));
    EXPECT_EQ(grid.TextMatrix(1, 30), QStringLiteral("OCF EMITIDA"));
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
    EXPECT_EQ(statuscompra::search(&grid, QString(), QStringLiteral("CB-1002")).count, 1);
    EXPECT_EQ(statuscompra::search(&grid, QStringLiteral("37101"), QStringLiteral("CB-1002")).count, 0);
    EXPECT_EQ(statuscompra::search(&grid, QStringLiteral("X1"), QString()).count, 0);
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_F(RequestWritersTest, TheQueueGridOfTheRequestStepsListsTheirOpenRows) {
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr);
    EXPECT_EQ(workqueue::loadFlowSteps(&grid, 706, 707, true), 3);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("37001"));
    EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("706-SCPRA-POSICIONAR SOLICITAÇÃO (SUPERVISOR)"));
    EXPECT_EQ(grid.TextMatrix(3, 7), QStringLiteral("151-SOLICITAÇÃO APROVADA"));
}

} // namespace
