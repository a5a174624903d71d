/*
 * Checks how a concluded unit gets its checklist header, its checklist line and its label
 * sequence, first through the plain functions nextSequence and labelWeek and then through the rows
 * that conclude leaves in the database. The database tests share one pattern: register orders,
 * build a unit, set its flags, conclude it and compare stored columns. Sequences continue from
 * rows already stored for the same part number and week, so the order in which units are concluded
 * decides the expected numbers. The last two tests run two threads against the same tables to show
 * that numbering and release hold up under concurrent writers.
 */
#include "VerdictFixture.h"
#include "tests/support/TestDay.h"

#include "quality/Checklist52S.h"
#include "db/Connection.h"
#include "db/Sql.h"

#include <QCoreApplication>
#include <atomic>
#include <thread>

using namespace veldo;
using testing_support::isoToday;
using testing_support::today;

// The text is three digits up to 999, then a letter with two digits, while sqc keeps counting in
// plain numbers. Each letter covers 100 values: A05 is followed by A06, which is 1000 + 0 * 100 +
// 6 = 1006, and A99 by B00, which is 1100. The letters are not in alphabetical order at the end: X
// has index 22 and comes before W at 23, so X00 is 3200 and W00 is 3300.
TEST(LabelSequence, ContinuesFromTheLastStoredSequence) {
    struct Case { const char* last; bool isNull; const char* seq; int sqc; };
    const Case cases[] = {
        {"001", false, "002", 2}, {"009", false, "010", 10}, {"099", false, "100", 100}, {"", true, "100", 100},
        {"999", false, "A00", 1000}, {"A05", false, "A06", 1006}, {"A99", false, "B00", 1100},
        {"V99", false, "X00", 1000 + 22 * 100}, {"X99", false, "W00", 1000 + 23 * 100},
    };
    for (const Case& c : cases) {
        QString seq;
        int sqc = 0;
        ASSERT_TRUE(nextSequence(c.last, c.isNull, &seq, &sqc)) << c.last;
        EXPECT_EQ(seq, c.seq) << c.last;
        EXPECT_EQ(sqc, c.sqc) << c.last;
    }
    QString seq;
    int sqc = 0;
    // Z99 has no successor, so the function must report failure instead of wrapping round to a
    // number already used.
    EXPECT_FALSE(nextSequence("Z99", false, &seq, &sqc));
}

// Year and week must come from the same ISO calendar. Taking the calendar year for 1 January 2027
// would label it 27 with week 53, a week that belongs to 2026. Week 7 also shows the zero padding
// to two digits.
TEST(LabelSequence, WeekIsTheIsoWeekOfTheDate) {
    EXPECT_EQ(labelWeek(QDate(2026, 12, 19)).wek, "51");
    EXPECT_EQ(labelWeek(QDate(2026, 12, 19)).ano, "26");
    EXPECT_EQ(labelWeek(QDate(2027, 1, 1)).wek, "53");   // still the last ISO week of 2026
    EXPECT_EQ(labelWeek(QDate(2027, 1, 1)).ano, "26");
    EXPECT_EQ(labelWeek(QDate(2024, 2, 14)).wek, "07");
}

TEST_F(VerdictTest, IbmApprovalWritesTheChecklistWithItsLabelSequence) {
    for (int os : {1001, 1002, 1003}) addOrder(os);
    VerdictUnit a = unit(1001, "9", "416");
    a.ibm = true;
    a.week = "07";   // the week shown at lookup is not the one written
    a.internalDebit = true;
    ASSERT_TRUE(conclude(a)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("CHKLIST", {"TP_CHK", "NR_OS", "CF_VELDO", "DT_VELDO", "HR_VELDO", "SPK", "SIT_REG"}, "CHKLIST = " + QString::number(*a.chkList)),
              (QStringList{"SERVIÇO", "1001", "1", isoToday(), "09:30:00", "990", "E"}));
    // The first label of a part number in a week is stored with SEQ 001 but SQC 0. From the second
    // label on the two agree, as the unit below shows with 002 and 2.
    EXPECT_EQ(row("CHKLIST_DETALHE",
                  {"CHKLIST", "ITEM", "SUBITEM", "QTDE", "CTRL", "NR_CTRL", "ANO", "WEK", "SQC", "SEQ", "CODPROD", "PN_CLIENTE", "PN_DIVERGE",
                   "TP", "CEI", "CHK1", "CTRL_INTERNO", "SERIE_PECA", "SPK", "SIT_REG"},
                  "NR_CTRL = 1001"),
              (QStringList{QString::number(*a.chkList), "1", "1", "1", "OS", "1001", labelWeek(today()).ano, labelWeek(today()).wek, "0", "001", "5001", "PN12345", "NULL", "C", "U", "NULL",
                           "CI-1001", "SN-1001", "990", "E"}));

    // This unit continues the sequence begun by the first one. Its different third argument
    // changes CEI from U to R but does not start a new count.
    VerdictUnit b = unit(1002, "9", "19");
    b.ibm = true;
    b.internalDebit = true;
    ASSERT_TRUE(conclude(b)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("CHKLIST_DETALHE", {"SQC", "SEQ", "TP", "CEI"}, "NR_CTRL = 1002"), (QStringList{"2", "002", "C", "R"}));

    // Flag "N": no checklist whatever the account.
    VerdictUnit c = unit(1003, "9", "416");
    c.internalDebit = true;
    // The verdict itself still succeeds without the ibm flag; the count stays at the two headers
    // written above.
    ASSERT_TRUE(conclude(c)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(rows("CHKLIST"), 2);
}

TEST_F(VerdictTest, ClassTenKeepsTheLabelTheUnitCarries) {
    for (int os : {1011, 1012, 1013}) addOrder(os);
    VerdictUnit a = unit(1011, "10", "18");
    a.ibm = true;
    // The stored fields are read from the carried label: 24 and 07 become year and week, and the
    // closing 015 becomes SEQ 015 and SQC 15. SEQ_GERADA stays null because no number was
    // generated.
    a.ibm52s = "52SPN12345BRCE2407D015";
    ASSERT_TRUE(conclude(a)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("CHKLIST_DETALHE", {"ANO", "WEK", "SQC", "SEQ", "TP", "CEI", "SEQ_GERADA"}, "NR_CTRL = 1011"),
              (QStringList{"24", "07", "15", "015", "D", "U", "NULL"}));
    // The same label again (a unit approved anew after a reversal) is not a duplicate sequence.
    VerdictUnit again = unit(1012, "10", "21");
    again.ibm = true;
    again.ibm52s = "52SPN12345BRCE2407D015";
    ASSERT_TRUE(conclude(again)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("CHKLIST_DETALHE", {"TP", "CEI"}, "NR_CTRL = 1012"), (QStringList{"C", "U"}));

    // Without a carried label the line takes today's year and week, but no sequence is generated:
    // SEQ stays null and SQC is 0.
    VerdictUnit empty = unit(1013, "10", "20");
    empty.ibm = true;
    ASSERT_TRUE(conclude(empty)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("CHKLIST_DETALHE", {"ANO", "WEK", "SQC", "SEQ"}, "NR_CTRL = 1013"), (QStringList{labelWeek(today()).ano, labelWeek(today()).wek, "0", "NULL"}));
}

TEST_F(VerdictTest, ALetteredSequenceDoesNotReachTheNextPartNumber) {
    // The seeded rows use today's label week because conclude numbers within that week; rows of
    // another week would not be continued.
    const auto week = labelWeek(today());
    // PNA is seeded at the last all-digit number and PNB at 5, both in the same week, so a lookup
    // that ignored the part number would give PNB a successor of PNA's number.
    sql("VANTORIS", QStringLiteral("INSERT INTO CHKLIST_DETALHE (CHKLIST, ITEM, CTRL, NR_CTRL, ANO, WEK, SQC, SEQ, SEQ_GERADA, PN_CLIENTE) VALUES"
                                   " (90001, 1, 'OS', 1, '%1', '%2', 999, '999', '999', 'PNA'), (90002, 1, 'OS', 2, '%1', '%2', 5, '005', '005', 'PNB');")
                        .arg(week.ano, week.wek));
    addOrder(1021);
    addOrder(1022);
    VerdictUnit a = unit(1021, "9", "416");
    a.ibm = true; a.pnCliente = "PNA"; a.internalDebit = true;
    ASSERT_TRUE(conclude(a)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("CHKLIST_DETALHE", {"SEQ", "SQC"}, "NR_CTRL = 1021"), (QStringList{"A00", "1000"}));
    VerdictUnit b = unit(1022, "9", "416");
    b.ibm = true; b.pnCliente = "PNB"; b.internalDebit = true;
    ASSERT_TRUE(conclude(b)) << ui->texts().join("\n").toStdString();
    EXPECT_EQ(row("CHKLIST_DETALHE", {"SEQ", "SQC"}, "NR_CTRL = 1022"), (QStringList{"006", "6"}));
}

// The stations take alternate orders: one gets 2000, 2002 up to 2014, the other 2001, 2003 up to
// 2015. They never conclude the same unit, but they compete for the same part number's next
// sequence.
TEST_F(VerdictTest, TwoWorkstationsNumberOnePartNumberWithoutGapsOrDuplicates) {
    constexpr int kPerStation = 8;
    for (int i = 0; i < 2 * kPerStation; ++i) addOrder(2000 + i);
    std::atomic<int> ok{0};
    std::atomic<bool> go{false};
    auto station = [&](int first) {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kPerStation; ++i) {
            VerdictUnit u = unit(first + 2 * i, "9", "416");
            u.ibm = true;
            u.internalDebit = true;
            try {
                if (conclude(u)) ++ok;
            } catch (const std::exception& e) {
                // An exception that left the thread function would end the process, so it is
                // turned into a test failure here. The rollback comes first so that the next unit
                // in the loop does not start inside the failed one's transaction.
                db::rollbackAll();
                ADD_FAILURE() << e.what();
            }
        }
        db::resetConnections();
    };
    std::thread t1(station, 2000), t2(station, 2001);
    go = true;
    t1.join();
    t2.join();
    EXPECT_EQ(ok.load(), 2 * kPerStation);
    EXPECT_EQ(rows("CHKLIST_DETALHE"), 2 * kPerStation);
    // Sixteen distinct values, with 001 as the lowest and 016 as the highest, leave no room for a
    // gap or a duplicate.
    EXPECT_EQ(one("VANTORIS", "SELECT COUNT(DISTINCT SEQ) FROM CHKLIST_DETALHE").toInt(), 2 * kPerStation);
    EXPECT_EQ(one("VANTORIS", "SELECT MIN(SEQ) FROM CHKLIST_DETALHE").toString(), "001");
    EXPECT_EQ(one("VANTORIS", "SELECT MAX(SEQ) FROM CHKLIST_DETALHE").toString(), QString("%1").arg(2 * kPerStation, 3, 10, QChar('0')));
    EXPECT_EQ(one("VANTORIS", "SELECT COUNT(DISTINCT CHKLIST) FROM CHKLIST_DETALHE").toInt(), 2 * kPerStation);
    // Every checklist line points at the header of its own unit.
    EXPECT_EQ(one("VANTORIS", "SELECT COUNT(*) FROM CHKLIST_DETALHE D JOIN CHKLIST C ON C.CHKLIST = D.CHKLIST AND C.NR_OS = D.NR_CTRL").toInt(),
              2 * kPerStation);
    // Both stations add to the same daily counter row, so a lost update would show as a total
    // below 16.
    EXPECT_EQ(row("ADM_ESTATISTICA_DIA_GERAL", {"QT_VELDO"}, "1"), QStringList{QString::number(2 * kPerStation)});
}

// Each round uses a fresh order number, so a row from an earlier round cannot satisfy or spoil the
// count.
TEST_F(VerdictTest, TwoWorkstationsReleasingOneOrderWriteOneRow) {
    for (int round = 0; round < 5; ++round) {
        const int os = 3000 + round;
        std::atomic<int> ready{0};
        auto station = [&]() {
            VerdictUnit u = unit(os, "1", "11");
            // The unit is built before the station reports ready, and neither goes on until both
            // have, so the two transactions start as close together as possible.
            ++ready;
            while (ready < 2) std::this_thread::yield();
            try {
                db::Transaction tx("VANTORIS");
                GRAVAR_OS_DISPONIVEL(u);
                tx.commit();
            } catch (...) {
                db::rollbackAll();
                ADD_FAILURE() << "release failed";
            }
            db::resetConnections();
        };
        std::thread t1(station), t2(station);
        t1.join();
        t2.join();
        // Both stations must finish without an exception, and the loser must notice the winner's
        // active row instead of adding a second one.
        EXPECT_EQ(rows("OS_DISPONIVEL", QStringLiteral("NR_OS = %1 AND SIT_REG = 'E'").arg(os)), 1);
    }
}
