// The commerce verdict writers without the screen: one item, one transaction; the units of a
// batch; two workstations on one item; the lettered continuation of the label sequence.
#include "quality/Checklist52S.h"
#include "quality/CommerceVerdict.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbTest.h"

#include <atomic>
#include <thread>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
constexpr CommerceItem::Verdict V_APROVAR = CommerceItem::Verdict::Aprovar, V_TESTAR = CommerceItem::Verdict::Testar,
                                V_REPROVAR = CommerceItem::Verdict::Reprovar;

class CommerceWritersTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // RMR 700 with a single unit (item 1), a batch of the product 9 (item 2) and an item
        // without a stock unit (item 3); six units of product 9 at 128, one of them item 2's own.
        sql(V, QStringLiteral(
            "INSERT INTO VIZOR_RMR (RMR, IDtRMERC, SPK, SIT_REG) VALUES (700, 8, 440, 'E');"
            "INSERT INTO VIZOR_RMR_RELDADOS (idRELRMR, RMR, ITEM, CODPROD, IDPROD, QTDE, SPK, SIT_REG) VALUES"
            " (71, 700, 1, 5, 501, 1, 440, 'E'), (72, 700, 2, 9, NULL, 3, 440, 'E'), (73, 700, 3, NULL, NULL, 1, NULL, 'E');"
            "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, RMR, CTRL_INTERNO, SERIE_PECA, SPK, SIT_REG) VALUES"
            " (501, 5, 700, '501', 'SN-501', 128, 'E'), (511, 9, 700, NULL, 'B-1', 128, 'E'), (512, 9, 700, NULL, 'B-2', 130, 'E'),"
            " (513, 9, 700, NULL, 'B-3', 128, 'E'), (514, 9, 700, NULL, 'B-4', 128, 'E'), (515, 9, 700, NULL, 'B-5', 128, 'E'),"
            " (516, 9, 701, NULL, 'B-6', 128, 'E'), (517, 9, 700, NULL, 'B-7', 128, 'E');"));
    }
    static CommerceItem item(CommerceItem::Verdict verdict, qint64 key) {
        CommerceItem it;
        it.cus = 7;
        it.verdict = verdict;
        it.rmr = 700;
        it.idRelRmr = key;
        if (key == 71) {
            it.item = 1; it.codProd = 5; it.qtde = 1; it.idProd = 501;
            it.ctrlInterno = QStringLiteral("501"); it.seriePeca = QStringLiteral("SN-501"); it.garantia = QStringLiteral("SERVICO");
        } else if (key == 72) {
            it.item = 2; it.codProd = 9; it.qtde = 3; it.garantia = QStringLiteral("FABRICACAO");
        } else {
            it.item = 3; it.qtde = 1;
        }
        it.observacao = QStringLiteral("OBS DO ITEM ") + QString::number(*it.item);
        return it;
    }
    static QString icq(const CommerceItem& it) { return QString::number(it.nrIcq.value_or(0)); }
    QString one_(const QString& q) { return one(V, q).toString(); }
    QString unitsAt(int spk) {
        return one_(QStringLiteral("SELECT GROUP_CONCAT(IDPROD ORDER BY IDPROD) FROM FISCAL_LFRELESTQVDA WHERE SPK = %1").arg(spk));
    }
    int rows(const QString& table) { return count(V, table); }
};

TEST_F(CommerceWritersTest, ABatchTakesItsOwnQuantityOfTheProtocolsUnitsStillWaiting) {
    CommerceItem it = item(V_APROVAR, 72);
    const step::Result<qint64> recorded = veldo::CONFIRMAR_ITEM(it);
    ASSERT_TRUE(recorded.ok()) << recorded.refusal().text.toStdString();
    EXPECT_EQ(recorded.value(), *it.nrIcq);
    // Three of the product's units of this RMR at 128, in unit order; 512 waits elsewhere, 516 is another RMR's.
    EXPECT_EQ(unitsAt(125), QStringLiteral("511,513,514"));
    EXPECT_EQ(unitsAt(128), QStringLiteral("501,515,516,517"));
    EXPECT_EQ(one_(QStringLiteral("SELECT CONCAT_WS('|', TIPO_ICQ, QTDE, SPK) FROM MORVAN_ARQUIVO_VELDO WHERE NR_ICQ = ") + icq(it)),
              QStringLiteral("LOTE|3|441"));
    EXPECT_EQ(one_(QStringLiteral("SELECT CONCAT_WS('|', ITEM, QTDE, PICQ, IFNULL(IDPROD, 'NULL')) FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_ICQ = ") + icq(it)),
              QStringLiteral("2|3|A|NULL"));

    // A batch item naming its own unit can move that unit only, and only from 128.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 440 WHERE idRELRMR = 72"));
    CommerceItem own = item(V_REPROVAR, 72);
    own.idProd = 512;
    ASSERT_TRUE(veldo::CONFIRMAR_ITEM(own).ok());
    EXPECT_EQ(unitsAt(447), QString());
    own.idProd = 515;
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 440 WHERE idRELRMR = 72"));
    ASSERT_TRUE(veldo::CONFIRMAR_ITEM(own).ok());
    EXPECT_EQ(unitsAt(447), QStringLiteral("515"));

    // Without a quantity: the header's is null, the line's 1, and no unit moves.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 440 WHERE idRELRMR = 72"));
    CommerceItem none = item(V_TESTAR, 72);
    none.qtde.reset();
    ASSERT_TRUE(veldo::CONFIRMAR_ITEM(none).ok());
    EXPECT_EQ(one_(QStringLiteral("SELECT CONCAT_WS('|', TIPO_ICQ, IFNULL(QTDE, 'NULL')) FROM MORVAN_ARQUIVO_VELDO WHERE NR_ICQ = ") + icq(none)),
              QStringLiteral("LOTE|NULL"));
    EXPECT_EQ(one_(QStringLiteral("SELECT QTDE FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_ICQ = ") + icq(none)), QStringLiteral("1"));
    EXPECT_EQ(unitsAt(124), QString());
    // The tested batch still gets its order and the order's link, without a unit.
    EXPECT_EQ(one_(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(IDPROD, 'NULL'), QTDE, SPK) FROM FISCAL_LFRELESTQVDA_OS WHERE NR_OS = ") + QString::number(none.os.value_or(0))),
              QStringLiteral("NULL|1|443"));
}

TEST_F(CommerceWritersTest, AnItemWithoutAStockUnitIsJudgedWithoutAStockUpdate) {
    CommerceItem it = item(V_REPROVAR, 73);
    ASSERT_TRUE(veldo::CONFIRMAR_ITEM(it).ok());
    EXPECT_EQ(one_(QStringLiteral("SELECT SPK FROM VIZOR_RMR_RELDADOS WHERE idRELRMR = 73")), QStringLiteral("999"));
    EXPECT_EQ(one_(QStringLiteral("SELECT CONCAT_WS('|', TIPO_ICQ, QTDE, SPK) FROM MORVAN_ARQUIVO_VELDO WHERE NR_ICQ = ") + icq(it)),
              QStringLiteral("INDIVIDUAL|1|447"));
    EXPECT_EQ(unitsAt(447), QString());
    EXPECT_EQ(unitsAt(128).count(QLatin1Char(',')) + 1, 7);
}

// An observation is a value: quotes and statement words are stored as typed, as many characters
// as its columns hold (a character outside the basic plane counts once); one character more is
// refused naming the field and its limit, and nothing of the item is written.
TEST_F(CommerceWritersTest, ObservationsAreValuesAndOneLongerThanItsColumnsIsRefused) {
    QString text = QStringLiteral("O'BRIEN \"ASPAS\" ; DROP TABLE OS; -- ");
    while (text.size() < 253) text += QStringLiteral("ÇÃÉ漢字Ωж");
    text = text.left(253) + QChar(0xD83D) + QChar(0xDE00) + QLatin1Char('Z');   // 255 characters in 256 UTF-16 units
    CommerceItem it = item(V_APROVAR, 71);
    it.observacao = text + QLatin1Char('Z');
    const int before = rows(QStringLiteral("MORVAN_ARQUIVO_VELDO"));
    const step::Result<qint64> refused = veldo::CONFIRMAR_ITEM(it);
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(refused.refusal().text, QStringLiteral("A OBSERVAÇÃO DO ITEM TEM NO MAXIMO 255 CARACTERES - NADA FOI GRAVADO"));
    EXPECT_EQ(rows(QStringLiteral("MORVAN_ARQUIVO_VELDO")), before);
    it.observacao = text;
    ASSERT_TRUE(veldo::CONFIRMAR_ITEM(it).ok());
    const QString stored = one_(QStringLiteral("SELECT OBSERVACAO FROM MORVAN_ARQUIVO_VELDO WHERE NR_ICQ = ") + icq(it));
    EXPECT_EQ(stored, text);
    EXPECT_EQ(one_(QStringLiteral("SELECT OBS FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_ICQ = ") + icq(it)), stored);
}

TEST_F(CommerceWritersTest, AWriterFailingMidwayLeavesNoRowOfTheItem) {
    sql(V, QStringLiteral("DROP TABLE FISCAL_LFRELESTQVDA_OS"));   // the last write of a tested item fails
    CommerceItem it = item(V_TESTAR, 71);
    EXPECT_ANY_THROW((void)veldo::CONFIRMAR_ITEM(it));
    db::rollbackAll();
    db::resetConnections();
    EXPECT_EQ(one_(QStringLiteral("SELECT SPK FROM VIZOR_RMR_RELDADOS WHERE idRELRMR = 71")), QStringLiteral("440"));
    EXPECT_EQ(rows(QStringLiteral("MORVAN_ARQUIVO_VELDO")), 0);
    EXPECT_EQ(rows(QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE")), 0);
    EXPECT_EQ(rows(QStringLiteral("OS")), 0);
    EXPECT_EQ(rows(QStringLiteral("OS_ARQUIVO_POSICAO")), 0);
    EXPECT_EQ(one_(QStringLiteral("SELECT SPK FROM FISCAL_LFRELESTQVDA WHERE IDPROD = 501")), QStringLiteral("128"));
}

TEST_F(CommerceWritersTest, TwoWorkstationsConfirmingOneItemRecordItOnce) {
    QString refusal;
    for (int round = 0; round < 4; ++round) {
        sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 440 WHERE idRELRMR = 71"));
        const int before = rows(QStringLiteral("MORVAN_ARQUIVO_VELDO"));
        std::atomic<int> ready{0}, recorded{0}, refused{0};
        auto station = [&] {
            CommerceItem it = item(V_TESTAR, 71);
            ++ready;
            while (ready < 2) std::this_thread::yield();
            try {
                const step::Result<qint64> r = veldo::CONFIRMAR_ITEM(it);
                (r.ok() ? recorded : refused)++;
                if (r.refused()) refusal = r.refusal().text;
            } catch (const std::exception& e) {
                db::rollbackAll();
                ADD_FAILURE() << e.what();
            }
            db::resetConnections();
        };
        std::thread a(station), b(station);
        a.join();
        b.join();
        EXPECT_EQ(recorded.load(), 1);
        EXPECT_EQ(refused.load(), 1);
        EXPECT_EQ(rows(QStringLiteral("MORVAN_ARQUIVO_VELDO")), before + 1);
    }
    // One order, position row and link per round; the refusal says why.
    EXPECT_EQ(rows(QStringLiteral("OS")), 4);
    EXPECT_EQ(rows(QStringLiteral("OS_ARQUIVO_POSICAO")), 4);
    EXPECT_EQ(rows(QStringLiteral("FISCAL_LFRELESTQVDA_OS")), 4);
    EXPECT_EQ(one(V, QStringLiteral("SELECT COUNT(*) FROM OS_ARQUIVO_POSICAO P JOIN FISCAL_LFRELESTQVDA_OS L ON L.NR_OS = P.NR_OS")).toInt(), 4);
    EXPECT_EQ(refusal, QStringLiteral("O ITEM 1 DO RMR 700 JÁ FOI AUDITADO EM OUTRA ESTAÇÃO - A AUDITORIA DESTE ITEM NÃO FOI GRAVADA"));
}

TEST_F(CommerceWritersTest, StatusOfEachStepAndTheQuantityOfAnItemsRow) {
    struct Case { const char* state; std::optional<qint64> spk; };
    for (const Case& c : {Case{"APROVAR", 441}, {"TESTAR", 443}, {"REPROVAR", 447}, {"AT.RELESTOQUE-APROVADO", 125},
                          {"AT.RELESTOQUE-TESTAR", 124}, {"AT.SERV", 286}, {"ENCERRAR", 999}, {"SEL", std::nullopt}}) {
        std::optional<qint64> spk;
        for (const veldo::CommerceStatus& s : veldo::commerceStatuses())
            if (s.state == QLatin1String(c.state)) spk = s.spk;
        EXPECT_EQ(spk, c.spk) << c.state;
    }
    // Only the three verdicts are verdicts.
    EXPECT_EQ(veldo::commerceVerdictOf(QStringLiteral("TESTAR")), V_TESTAR);
    EXPECT_EQ(veldo::commerceVerdictOf(QStringLiteral("AT.SERV")), CommerceItem::Verdict::None);
    // A row of the chosen-items grid: the quantity is the number it begins with; a cell that
    // does not read as its number is refused, naming it.
    const step::Result<CommerceItem> row = takeCommerceItem({"2", "", "9", " 12 UN", "C-9", "PLACA", "", "", "", "FABRICACAO", "72"});
    ASSERT_TRUE(row.ok());
    EXPECT_EQ(row->qtde, 12);
    EXPECT_EQ(row->idRelRmr, 72);
    EXPECT_FALSE(row->idProd);
    EXPECT_TRUE(row->batch());
    EXPECT_FALSE(takeCommerceItem({"2", "", "9", "UN 12"}).value().qtde);
    const step::Result<CommerceItem> bad = takeCommerceItem({"2", "", "9X"});
    ASSERT_TRUE(bad.refused());
    EXPECT_EQ(bad.refusal().text, QStringLiteral("VALOR INVÁLIDO PARA PRODUTO: \"9X\" - A AUDITORIA DESTE ITEM NÃO FOI GRAVADA"));
}

// The lettered continuation of the label sequence past 999: letter, two digits, the letters
// in the order A to V, X, W, Z.
TEST(CommerceLabelSequence, LettersFollowOneAnother) {
    const QString order = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXWZ");
    QString seq;
    int sqc = 0;
    for (int i = 0; i + 1 < order.size(); ++i) {
        ASSERT_TRUE(veldo::nextSequence(order.at(i) + QStringLiteral("99"), false, &seq, &sqc)) << i;
        EXPECT_EQ(seq, order.at(i + 1) + QStringLiteral("00"));
    }
    struct Case { const char* last; const char* next; };
    for (const Case& c : {Case{"C08", "C09"}, {"C09", "C10"}, {"C99", "D00"}, {"X99", "W00"}, {"V99", "X00"}, {"A04", "A05"}, {"B41", "B42"},
                          {"999", "A00"}}) {
        ASSERT_TRUE(veldo::nextSequence(QString::fromLatin1(c.last), false, &seq, &sqc)) << c.last;
        EXPECT_EQ(seq, QString::fromLatin1(c.next)) << c.last;
    }
    // Past Z99 no label is free: the sequence refuses rather than repeat Z00.
    EXPECT_FALSE(veldo::nextSequence(QStringLiteral("Z99"), false, &seq, &sqc));
}

} // namespace
