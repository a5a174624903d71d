// Printing through real print queues: a print server of the test's own, whose queues keep what
// they receive. A job reaches its queue under its sheet's name, in the orientation it asked for;
// a queue named "PDF" is a queue like any other; a queue that refuses jobs gets none, and the
// user is told once, by the printer's name.
#include "platform/Printer.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "tests/support/PdfWords.h"
#include "tests/support/PrivateCups.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PrintQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cups.running()) << cups.error().toStdString();
        ASSERT_TRUE(cups.addQueue(QStringLiteral("PDF"))) << cups.error().toStdString();
        ASSERT_TRUE(cups.addQueue(QStringLiteral("Laser_Relatorio"))) << cups.error().toStdString();
        ui::printer().reset();
        seam.printing.realOutput = true;
        seam.printing.systemQueues = true;
    }
    void TearDown() override { ui::printer().reset(); }
    PrivateCups cups;
    ui::ScriptedUi seam;
    ui::Printer& p = ui::printer();
};

TEST_F(PrintQueueTest, AJobReachesItsQueueUnderItsNameInItsOrientation) {
    EXPECT_EQ(ui::Printers(), (QStringList{QStringLiteral("Laser_Relatorio"), QStringLiteral("PDF")}));
    ASSERT_TRUE(cups.setDefault(QStringLiteral("Laser_Relatorio")));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("Laser_Relatorio"));   // a fresh session: the system's default
    ASSERT_TRUE(ui::selectPrinter(QStringLiteral("pdf")));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("PDF"));
    p.setDocumentName(QStringLiteral("RMR - PRODUTOS - ESTOQUE >>>>>> 250003"));
    p.setOrientation(2);
    p.print(QStringLiteral("PAISAGEM"));
    p.EndDoc();
    ASSERT_TRUE(ui::selectPrinter(QStringLiteral("LASER_RELATORIO")));
    p.setDocumentName(QStringLiteral("LAUDO TÉCNICO - SEM CONSERTO > 205001"));
    p.setOrientation(1);
    p.print(QStringLiteral("RETRATO"));
    p.EndDoc();
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_TRUE(seam.openedFiles.isEmpty());   // nothing went to a file
    ASSERT_EQ(seam.printing.jobs.size(), 2);
    const QList<PrivateCups::Job> got = cups.received(2);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].title, QStringLiteral("RMR - PRODUTOS - ESTOQUE >>>>>> 250003"));
    EXPECT_EQ(got[1].title, QStringLiteral("LAUDO TÉCNICO - SEM CONSERTO > 205001"));
    const QList<PdfPage> landscape = pdfWords(got[0].file), portrait = pdfWords(got[1].file);
    ASSERT_EQ(landscape.size(), 1);
    ASSERT_EQ(portrait.size(), 1);
    EXPECT_GT(landscape[0].width, landscape[0].height);
    EXPECT_EQ(landscape[0].text(), QStringLiteral("PAISAGEM"));
    EXPECT_LT(portrait[0].width, portrait[0].height);
    EXPECT_EQ(portrait[0].text(), QStringLiteral("RETRATO"));
}

TEST_F(PrintQueueTest, AQueueThatRefusesJobsGetsNoneAndTheUserIsToldOnce) {
    ASSERT_TRUE(cups.rejectJobs(QStringLiteral("Laser_Relatorio"))) << cups.error().toStdString();
    ASSERT_TRUE(ui::selectPrinter(QStringLiteral("Laser_Relatorio")));
    p.print(QStringLiteral("RECUSADO"));
    EXPECT_THROW(p.EndDoc(), ui::PrintRefused);
    EXPECT_TRUE(seam.printing.jobs.isEmpty());
    EXPECT_EQ(seam.printing.refused.size(), 1);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_TRUE(seam.last().text.startsWith(QStringLiteral("A IMPRESSORA Laser_Relatorio "))) << seam.last().text.toStdString();
    EXPECT_TRUE(seam.last().text.endsWith(QStringLiteral("NADA FOI IMPRESSO")));
    // The other queue still takes jobs, and the refused one left nothing behind.
    ASSERT_TRUE(ui::selectPrinter(QStringLiteral("PDF")));
    p.print(QStringLiteral("ACEITO"));
    p.EndDoc();
    const QList<PrivateCups::Job> got = cups.received(1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(pdfWords(got[0].file).value(0).text(), QStringLiteral("ACEITO"));
}

} // namespace
