#include "platform/Form.h"
#include "platform/Printer.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "tests/support/PdfWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>
#include <zint.h>

using ui::Comma;
using ui::Semi;
using ui::Tab;

namespace {

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        seam.printing.installed = {QStringLiteral("Laser_Expedicao"), QStringLiteral("ZEBRA_ETQ"), QStringLiteral("laser_expedicao")};
        seam.printing.defaultPrinter = QStringLiteral("Laser_Expedicao");
    }
    const ui::PrintJob& onlyJob() {
        EXPECT_EQ(seam.printing.jobs.size(), 1);
        return seam.printing.jobs.front();
    }
    ui::ScriptedUi seam;
    ui::Printer& p = ui::printer();
};

TEST_F(PrinterTest, TabColumnsAndKeptPositions) {
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    const int avg = p.averageCharWidth();
    const int lh = p.lineHeight();
    p.print("RELATORIO", Tab(135), "VANTORIS18", Tab(150), "19/12/2026", Semi);
    p.print("  09:30:00");
    p.print(Tab(0), "A", Tab(5), "B");
    p.print("LONGO LONGO LONGO", Tab(3), "C");   // column passed: next line
    p.EndDoc();
    const auto& items = onlyJob().pages.at(0).items;
    ASSERT_EQ(items.size(), 8);
    struct { int x, y; const char* text; } want[] = {
        {0, 0, "RELATORIO"}, {134 * avg, 0, "VANTORIS18"}, {149 * avg, 0, "19/12/2026"}, {-1, 0, "  09:30:00"},
        {0, lh, "A"}, {4 * avg, lh, "B"}, {0, 2 * lh, "LONGO LONGO LONGO"}, {2 * avg, 3 * lh, "C"},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        if (want[i].x >= 0) EXPECT_EQ(items[i].x, want[i].x);
        EXPECT_EQ(items[i].y, want[i].y);
        EXPECT_EQ(items[i].text, QString::fromLatin1(want[i].text));
        EXPECT_EQ(items[i].font, QStringLiteral("Arial"));
        EXPECT_EQ(items[i].size, 8);
    }
    // ";" kept the line open: the time follows the date.
    EXPECT_EQ(items[3].x, 149 * avg + p.TextWidth(QStringLiteral("19/12/2026")));
}

TEST_F(PrinterTest, ZonesNumbersAndEmptyStatements) {
    p.setFontSize(10);
    const int zone = 14 * p.averageCharWidth();
    const int lh = p.lineHeight();
    p.print("A", Comma, "B", Comma);
    p.print("C");
    p.print(QString(45, QLatin1Char('W')), Comma, "D");
    p.print();
    p.print();
    p.print(5, Semi, -3, Semi, 2.5, 1234567);
    p.EndDoc();
    const auto& items = onlyJob().pages.at(0).items;
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(items[1].x, zone);
    EXPECT_EQ(items[2].x, 2 * zone);    // "," at the end kept the line
    EXPECT_EQ(items[2].y, 0);
    const int wide = p.TextWidth(QString(45, QLatin1Char('W')));
    EXPECT_EQ(items[4].x, (wide / zone + 1) * zone);
    EXPECT_EQ(items[4].y, lh);
    EXPECT_EQ(items[5].text, QStringLiteral(" 5 "));
    EXPECT_EQ(items[6].text, QStringLiteral("-3 "));
    EXPECT_EQ(items[7].text, QStringLiteral(" 2,5 "));
    EXPECT_EQ(items[8].text, QStringLiteral(" 1234567 "));
    EXPECT_EQ(items[5].y, 4 * lh);      // each empty statement leaves an empty line
    EXPECT_EQ(items[6].x, p.TextWidth(QStringLiteral(" 5 ")));
}

// Whole numbers print every digit, at both ends of 64 bits and past the signed range;
// a number too large for any integer prints in exponent form.
TEST_F(PrinterTest, WholeNumbersPrintExactlyAtAndBeyondTheSignedRange) {
    p.print(std::numeric_limits<unsigned long long>::max(), Semi, std::numeric_limits<long long>::min(), Semi,
            std::numeric_limits<long long>::max(), Semi, 9007199254740993LL, Semi, 1e20, Semi, -2.5e19);
    p.EndDoc();
    const auto& items = onlyJob().pages.at(0).items;
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0].text, QStringLiteral(" 18446744073709551615 "));
    EXPECT_EQ(items[1].text, QStringLiteral("-9223372036854775808 "));
    EXPECT_EQ(items[2].text, QStringLiteral(" 9223372036854775807 "));
    EXPECT_EQ(items[3].text, QStringLiteral(" 9007199254740993 "));
    EXPECT_EQ(items[4].text, QStringLiteral(" 1E+20 "));
    EXPECT_EQ(items[5].text, QStringLiteral("-2,5E+19 "));
}

TEST_F(PrinterTest, LineHeightsAreRealFontHeightsAndFullPagesBreak) {
    p.setFontSize(10);
    const int lh10 = p.lineHeight();
    EXPECT_GT(lh10, 200);   // 10 pt = 200 twips of em, plus leading
    EXPECT_LT(lh10, 300);
    p.setFontSize(38);
    EXPECT_GT(p.lineHeight(), 3 * lh10);
    p.setFontSize(10);
    const int perPage = p.ScaleHeight() / lh10;
    for (int i = 0; i < perPage; ++i) p.print(Tab(10), QString::number(i));
    EXPECT_EQ(p.Page(), 1);
    p.print(Tab(10), "next");
    EXPECT_EQ(p.Page(), 2);
    p.print("embedded\nbreak");
    p.EndDoc();
    const auto& job = onlyJob();
    ASSERT_EQ(job.pages.size(), 2);
    EXPECT_EQ(job.pages[0].items.size(), perPage);
    EXPECT_LE(job.pages[0].items.last().y + lh10, p.ScaleHeight());
    const auto& second = job.pages[1].items;
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second[0].text, QStringLiteral("next"));
    EXPECT_EQ(second[0].y, 0);
    EXPECT_EQ(second[0].x, 9 * p.averageCharWidth());
    EXPECT_EQ(second[1].y, lh10);
    EXPECT_EQ(second[2].text, QStringLiteral("break"));
    EXPECT_EQ(second[2].x, 0);
    EXPECT_EQ(second[2].y, 2 * lh10);
}

TEST_F(PrinterTest, PageSetUpStaysForLaterJobsAndNewPageRestartsAtTheTop) {
    EXPECT_EQ(p.ScaleWidth(), 11906 - 720);
    p.setOrientation(2);
    p.setPaperSize(9);
    EXPECT_GT(p.ScaleWidth(), p.ScaleHeight());
    p.print("landscape");
    p.NewPage();
    EXPECT_EQ(p.CurrentY(), 0);
    p.print("page 2");
    p.EndDoc();
    p.print("inherits");   // a sheet that sets nothing inherits the last orientation
    p.EndDoc();
    ASSERT_EQ(seam.printing.jobs.size(), 2);
    EXPECT_EQ(seam.printing.jobs[0].pages.size(), 2);
    EXPECT_EQ(seam.printing.jobs[1].orientation, 2);
    EXPECT_THROW(p.setOrientation(3), ui::RuntimeError);
    EXPECT_THROW(p.setPaperSize(8), ui::RuntimeError);
    p.EndDoc();   // nothing open: no job
    EXPECT_EQ(seam.printing.jobs.size(), 2);
}

TEST_F(PrinterTest, PrinterChoiceByUpperCasedName) {
    EXPECT_EQ(ui::Printers().size(), 3);
    EXPECT_TRUE(ui::selectPrinter(QStringLiteral("zebra_etq")));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("ZEBRA_ETQ"));
    EXPECT_FALSE(ui::selectPrinter(QStringLiteral("INDISPONIVEL")));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("ZEBRA_ETQ"));
    EXPECT_TRUE(ui::selectPrinter(QStringLiteral("LASER_EXPEDICAO")));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("Laser_Expedicao"));   // the first in system order
    p.print("x");
    p.EndDoc();
    EXPECT_EQ(onlyJob().device, QStringLiteral("Laser_Expedicao"));
}

TEST_F(PrinterTest, EndingTheProgramDiscardsTheOpenJob) {
    p.print("half a report");
    EXPECT_THROW(ui::End(), ui::ProgramEnded);
    EXPECT_TRUE(seam.printing.jobs.isEmpty());
    ASSERT_EQ(seam.printing.discarded.size(), 1);
    EXPECT_FALSE(p.jobOpen());
}

TEST_F(PrinterTest, Code39TableMatchesTheStandardEncoder) {
    const QString set = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    for (QChar ch : set) {
        zint_symbol* s = ZBarcode_Create();
        s->symbology = BARCODE_CODE39;
        const QByteArray data(1, char(ch.unicode()));
        ASSERT_LT(ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.constData()), 1), ZINT_ERROR);
        QString zint;
        for (int i = 0; i < s->width; ++i) zint += ((s->encoded_data[0][i >> 3] >> (i & 7)) & 1) ? '1' : '0';
        ZBarcode_Delete(s);
        QString ours;
        for (QChar c : {QChar('*'), ch, QChar('*')}) {
            bool wide[9];
            ASSERT_TRUE(ui::code39Pattern(c, wide));
            if (!ours.isEmpty()) ours += '0';
            for (int e = 0; e < 9; ++e) ours += QString(wide[e] ? 2 : 1, e % 2 == 0 ? '1' : '0');
        }
        EXPECT_EQ(ours, zint) << "character " << ch.toLatin1();
    }
    bool wide[9];
    EXPECT_TRUE(ui::code39Pattern('a', wide));
    EXPECT_FALSE(ui::code39Pattern(QChar(0xE7), wide));
    EXPECT_FALSE(ui::code39Pattern('_', wide));
}

TEST_F(PrinterTest, Code39FontDrawsBarsOtherCharactersAsText) {
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(30);
    p.print("P1", Semi);
    p.setFontName(ui::kCode39Font);
    p.setFontSize(38);
    p.setFontBold(false);
    const int start = p.CurrentX();
    p.print("*idprod12*", Semi);
    const int afterCode = p.CurrentX();
    p.print("*A\u00E7_1*");
    p.EndDoc();
    const auto& items = onlyJob().pages.at(0).items;
    ASSERT_EQ(items.size(), 6);
    const auto& bc = items[1];
    EXPECT_EQ(bc.font, ui::kCode39Font);
    EXPECT_EQ(bc.text, QStringLiteral("*IDPROD12*"));   // lower case takes the capitals' bars
    EXPECT_EQ(bc.x, start);
    EXPECT_EQ(bc.y, 0);                                  // same line as the Arial 30 code
    EXPECT_EQ(bc.bars.size(), 10 * 5);
    EXPECT_EQ(afterCode - start, 10 * 13 * 20);          // 13 modules of 20 twips a character
    EXPECT_GT(bc.barHeight, 38 * 20 * 7 / 10);           // the height of 38 pt text
    for (int i = 1; i < bc.bars.size(); ++i) EXPECT_GT(bc.bars[i].first, bc.bars[i - 1].first);
    // Characters outside the code print as themselves in the text face, in their place.
    EXPECT_EQ(items[2].text, QStringLiteral("*A"));
    EXPECT_EQ(items[3].text, QStringLiteral("\u00E7"));
    EXPECT_TRUE(items[3].bars.isEmpty());
    EXPECT_EQ(items[3].x, afterCode + 2 * 13 * 20);
    EXPECT_EQ(items[4].text, QStringLiteral("_"));
    EXPECT_EQ(items[5].text, QStringLiteral("1*"));
    EXPECT_GT(items[5].x, items[4].x);
}

TEST_F(PrinterTest, PdfBackEndWritesAndOpensAFile) {
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    p.setDeviceName(QString());
    p.setFontSize(12);
    p.print("PAGINA 1", Tab(40), 12.5);
    p.setFontName(ui::kCode39Font);
    p.setFontSize(38);
    p.print("*123*");
    p.NewPage();
    p.setFontName(QStringLiteral("Arial"));
    p.print("PAGINA 2");
    p.EndDoc();
    ASSERT_EQ(seam.openedFiles.size(), 1);
    const QString file = seam.openedFiles[0];
    EXPECT_TRUE(file.startsWith(dir.path() + QStringLiteral("/relatorios/")));
    EXPECT_EQ(onlyJob().file, file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));
    // A second job never overwrites the first.
    p.print("again");
    p.EndDoc();
    ASSERT_EQ(seam.openedFiles.size(), 2);
    EXPECT_NE(seam.openedFiles[1], file);
    // Ending with a job open leaves no file behind.
    p.print("lost");
    EXPECT_THROW(ui::End(), ui::ProgramEnded);
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/relatorios")).entryList(QDir::Files).size(), 2);
}

// The jobs of one print run are files of one folder, opened once when the outermost run ends:
// the file of a run that wrote one, the folder of a run that wrote more.
TEST_F(PrinterTest, APrintRunOpensItsFilesOnceAtItsEnd) {
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    p.setDeviceName(QString());
    {
        ui::PrintRun run;
        for (int i = 0; i < 3; ++i) {
            ui::PrintRun inner;
            p.print(QStringLiteral("ETIQUETA %1").arg(i));
            p.EndDoc();
        }
        EXPECT_TRUE(seam.openedFiles.isEmpty());
    }
    ASSERT_EQ(seam.openedFiles.size(), 1);
    const QString folder = seam.openedFiles.front();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{QFileInfo(seam.printing.jobs[0].file).fileName(),
                                                                QFileInfo(seam.printing.jobs[1].file).fileName(),
                                                                QFileInfo(seam.printing.jobs[2].file).fileName()}));
    {
        ui::PrintRun run;
        p.print(QStringLiteral("PROTOCOLO"));
        p.EndDoc();
    }
    ASSERT_EQ(seam.openedFiles.size(), 2);
    EXPECT_EQ(seam.openedFiles[1], seam.printing.jobs[3].file);
    EXPECT_NE(QFileInfo(seam.openedFiles[1]).absolutePath(), QFileInfo(folder).absoluteFilePath());
    // A run that sent nothing opens nothing; outside a run each job opens its own file.
    { ui::PrintRun run; }
    p.print(QStringLiteral("AVULSO"));
    p.EndDoc();
    ASSERT_EQ(seam.openedFiles.size(), 3);
    EXPECT_EQ(seam.openedFiles[2], seam.printing.jobs[4].file);
}

// A PDF written without a dialog is said by its full path, whether the desktop shows it or not:
// at once when no message of the screen's follows, else in that message, which names the folder
// of several; a job that went to a queue adds nothing to it.
TEST_F(PrinterTest, APdfIsToldByItsPathWhetherTheDesktopShowsItOrNot) {
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    p.setDeviceName(QString());
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        seam.setOpenFileResult(shown);
        seam.clear();
        seam.printing.jobs.clear();
        p.print(QStringLiteral("AVULSO"));
        p.EndDoc();
        const QString alone = onlyJob().file;
        ASSERT_TRUE(QFileInfo(alone).isFile());
        EXPECT_EQ(seam.openedFiles, QStringList{alone});
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.last().text, QStringLiteral("O DOCUMENTO FOI GRAVADO NO ARQUIVO PDF ") + QDir::toNativeSeparators(alone));
        EXPECT_TRUE(seam.last().text.contains(dir.path() + QStringLiteral("/relatorios/")));
    }
    seam.setOpenFileResult(false);
    seam.clear();
    seam.printing.jobs.clear();
    {
        const ui::WrittenFiles written;
        for (int copy = 0; copy < 2; ++copy) {
            p.print(QStringLiteral("COPIA"));
            p.EndDoc();
        }
        EXPECT_TRUE(seam.messages.isEmpty());
        ASSERT_EQ(seam.printing.jobs.size(), 2);
        EXPECT_EQ(written.files(), (QStringList{seam.printing.jobs[0].file, seam.printing.jobs[1].file}));
        EXPECT_EQ(written.told(QStringLiteral("IMPRESSO")),
                  QStringLiteral("IMPRESSO\nOS 2 DOCUMENTOS FORAM GRAVADOS EM ARQUIVOS PDF NA PASTA ") + QDir::toNativeSeparators(dir.path() + QStringLiteral("/relatorios")));
    }
    const ui::WrittenFiles toQueue;
    seam.printing.realOutput = false;   // the fake queue takes the job as it is
    p.setDeviceName(QStringLiteral("ZEBRA_ETQ"));
    p.print(QStringLiteral("ETIQUETA"));
    p.EndDoc();
    EXPECT_EQ(toQueue.told(QStringLiteral("IMPRESSO")), QStringLiteral("IMPRESSO"));
    EXPECT_TRUE(seam.messages.isEmpty());
}

// Tab columns are the driver's average width: Arial's lower-case letters and blank weighted by
// their frequency, 904/2048 of the size, so 140 columns of 8 points fit a portrait A4 page.
TEST_F(PrinterTest, TabColumnsAreTheDriversAverageWidth) {
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    EXPECT_NEAR(p.averageCharWidth(), 10 * 20 * 904.0 / 2048, 2);
    p.setFontSize(8);
    p.setFontBold(true);
    EXPECT_NEAR(p.averageCharWidth(), 8 * 20 * 983.0 / 2048, 2);
    EXPECT_LT(139 * p.averageCharWidth() + p.TextWidth(QStringLiteral("------")), p.ScaleWidth());
}


// The orientation a job asks for is the PDF's, its name the document's title; a sheet that breaks
// its own pages gets each of them on one sheet of paper, smaller when it is too tall for it.
TEST_F(PrinterTest, APdfHasTheJobsOrientationNameAndPages) {
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    p.setDeviceName(QString());
    for (const int orientation : {2, 1}) {
        SCOPED_TRACE(orientation);
        seam.printing.jobs.clear();
        p.setOrientation(orientation);
        p.setDocumentName(QStringLiteral("RME - ESTOQUE >> 250301"));
        p.setFontSize(10);
        const int lines = p.ScaleHeight() * 5 / 4 / p.lineHeight();
        p.ownPages([&] {
            for (int i = 1; i <= lines; ++i) p.print(QStringLiteral("LINHA %1").arg(i));
            p.NewPage();
            p.print(QString(200, QLatin1Char('*')));
            p.EndDoc();
        });
        const ui::PrintJob& job = onlyJob();
        EXPECT_EQ(job.title, QStringLiteral("RME - ESTOQUE >> 250301"));
        EXPECT_LT(job.scale, 0.85);
        const QList<PdfPage> pages = pdfWords(job.file);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_EQ(pages[0].width > pages[0].height, orientation == 2);
        EXPECT_EQ(pages[0].words.size(), lines * 2);
        EXPECT_EQ(pages[0].words.last().text, QString::number(lines));
        EXPECT_LE(pages[0].words.last().yMax, pages[0].height - 18 + 0.5);
        ASSERT_EQ(pages[1].words.size(), 1);
        EXPECT_LE(pages[1].words[0].xMax, pages[1].width - 18 + 0.5);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {job.file});
        ASSERT_TRUE(info.waitForFinished());
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("RME - ESTOQUE >> 250301")));
    }
    // The name and the fitting are the job's: the next one starts without them.
    p.print(QStringLiteral("AVULSO"));
    p.EndDoc();
    EXPECT_EQ(seam.printing.jobs.last().title, ui::kAppTitle);
    EXPECT_EQ(seam.printing.jobs.last().scale, 1);
}

// A sheet that breaks its own pages and chooses no orientation keeps the device's, as the last
// job left it, unless its pages are too tall for it: then it goes the way of the paper they fit
// largest. A sheet that chooses its orientation keeps it; a short one keeps the device's.
TEST_F(PrinterTest, ASheetKeepingTheDevicesOrientationTurnsWhenItsPagesFitLargerTheOtherWay) {
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    p.setDeviceName(QString());
    auto sheet = [&](int lines, bool chooses) {
        seam.printing.jobs.clear();
        // The last job was a landscape listing.
        p.setOrientation(2);
        p.print(QStringLiteral("LISTAGEM"));
        p.EndDoc();
        seam.printing.jobs.clear();
        if (chooses) p.setOrientation(2);
        p.ownPages([&] {
            p.setFontSize(8);
            for (int i = 1; i <= lines; ++i) p.print(QStringLiteral("ITEM %1").arg(i));
            p.EndDoc();
        });
        return onlyJob();
    };
    const ui::PrintJob tall = sheet(90, false);
    EXPECT_EQ(tall.orientation, 1);
    EXPECT_GE(tall.scale * 8, 7.0);
    const QList<PdfPage> pages = pdfWords(tall.file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_LT(pages[0].width, pages[0].height);
    // Kept landscape, the page holds what fits it at 7 points and no more: the lines that do not
    // fit go on, in order, on the next page, each page one sheet of paper.
    const ui::PrintJob chosen = sheet(90, true);
    EXPECT_EQ(chosen.orientation, 2);
    EXPECT_GE(chosen.scale * 8, 7.0);
    EXPECT_LT(chosen.scale * 8, 7.2);   // the page is full to a line at 7 points
    const QList<PdfPage> papers = pdfWords(chosen.file);
    ASSERT_EQ(papers.size(), 2);
    EXPECT_EQ(chosen.pages.size(), 2);
    EXPECT_EQ(chosen.sheets, 2);
    QStringList items;
    for (const PdfPage& paper : papers) {
        EXPECT_GT(paper.width, paper.height);
        EXPECT_LE(paper.words.last().yMax, paper.height - 18 + 0.5);
        for (int i = 1; i < paper.words.size(); i += 2) items << paper.words[i].text;
    }
    QStringList expected;
    for (int i = 1; i <= 90; ++i) expected << QString::number(i);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(sheet(20, false).orientation, 2);
}

// A sheet with a page frame: a row it keeps whole goes to the next page when it and the footer
// would not fit the paper at 7 points, running text breaks by itself the same way, and every page
// closes with the frame's footer and its own number, in the footer's type, the next opening under
// the headings in the body's type. The last footer goes on the last page, or on one of its own
// after a break when the page has no room left for it.
TEST_F(PrinterTest, AFramedSheetClosesEachPageUnderItsFooterAndOpensTheNextUnderItsHeadings) {
    auto sheet = [&](int rows, int textLines, int lastLines) {
        seam.printing.jobs.clear();
        p.setOrientation(2);
        p.ownPages([&] {
            p.setFontSize(8);
            ui::FramedPages frame({[&](int page) {
                                       p.setFontSize(12);
                                       p.print(QStringLiteral("RODAPE"), Semi, Tab(40), QStringLiteral("PAG %1").arg(page));
                                   },
                                   [&] { p.print(QStringLiteral("CABECALHO")); }});
            p.print(QStringLiteral("TITULO"));
            for (int r = 1; r <= rows; ++r) {
                const auto row = [&] { p.print(Tab(1), QStringLiteral("LINHA %1").arg(r), Tab(30), QStringLiteral("VALOR")); };
                const int x = p.CurrentX(), y = p.CurrentY();
                if (!p.roomFor(row)) p.breakPage();
                else EXPECT_TRUE(x == p.CurrentX() && y == p.CurrentY() && p.FontSize() == 8) << "a measure moved the print position";
                row();
            }
            QStringList text;
            for (int i = 1; i <= textLines; ++i) text << QStringLiteral("TEXTO %1").arg(i);
            if (textLines > 0) p.print(text.join(QLatin1Char('\n')));
            p.lastPage([&] {
                for (int i = 1; i < lastLines; ++i) p.print();
                p.setFontSize(12);
                p.print(QStringLiteral("FIM"), Semi, Tab(40), QStringLiteral("PAG %1").arg(p.Page()));
            });
            p.EndDoc();
        });
        return onlyJob();
    };
    p.setFontSize(8);
    const int row = p.lineHeight();
    p.setFontSize(12);
    const int foot = p.lineHeight();
    const double room = (11906 - 720) * 8.0 / 7.0;   // landscape A4 at 7 points
    for (const auto& [rows, textLines, lastLines] : {std::tuple{200, 0, 1}, std::tuple{10, 150, 1}, std::tuple{60, 0, 12}}) {
        SCOPED_TRACE(QStringLiteral("%1 rows, %2 lines of text, a closing of %3 lines").arg(rows).arg(textLines).arg(lastLines).toStdString());
        const ui::PrintJob job = sheet(rows, textLines, lastLines);
        ASSERT_GT(job.pages.size(), 1);
        QStringList body;
        for (int n = 0; n < job.pages.size(); ++n) {
            SCOPED_TRACE("page " + std::to_string(n + 1));
            const QList<ui::PrintedText>& items = job.pages[n].items;
            ASSERT_GE(items.size(), 3);
            EXPECT_EQ(items.front().text, n == 0 ? QStringLiteral("TITULO") : QStringLiteral("CABECALHO"));
            EXPECT_EQ(items.front().y, 0);
            const bool last = n + 1 == job.pages.size();
            EXPECT_EQ(items[items.size() - 2].text, last ? QStringLiteral("FIM") : QStringLiteral("RODAPE"));
            EXPECT_EQ(items.last().text, QStringLiteral("PAG %1").arg(n + 1));
            EXPECT_EQ(items.last().size, 12);
            EXPECT_LE(items.last().y + foot, room);
            int bottom = 0;   // the body's lowest line: one more and the footer would not fit
            for (const ui::PrintedText& t : items) {
                if (t.size != 8) continue;
                if (t.text != QLatin1String("VALOR") && t.text != QLatin1String("TITULO") && t.text != QLatin1String("CABECALHO")) body << t.text;
                bottom = std::max(bottom, t.y + row);
            }
            // A page the body ends is full; the closing that does not fit leaves its page as it is.
            if (!last && lastLines == 1) EXPECT_GT(bottom + row + foot, room) << "the page ends with room for a line more";
        }
        if (lastLines > 1) {
            ASSERT_EQ(job.pages.size(), 2);
            EXPECT_EQ(job.pages.last().texts(), (QStringList{QStringLiteral("CABECALHO"), QStringLiteral("FIM"), QStringLiteral("PAG 2")}));
        }
        QStringList expected;
        for (int r = 1; r <= rows; ++r) expected << QStringLiteral("LINHA %1").arg(r);
        for (int i = 1; i <= textLines; ++i) expected << QStringLiteral("TEXTO %1").arg(i);
        EXPECT_EQ(body, expected);
    }
}

// A sheet whose least type comes only after its first page ended (its closing block, or a row
// further down) is cut for the scale its whole job prints at: the job laid out for the type it
// reached first is thrown away unsent and the sheet laid out again for its least, so each of its
// pages is one sheet of paper carrying its own number, and its type stays at 7 points or more.
// A sheet that meets no smaller type is laid out once.
TEST_F(PrinterTest, ASheetWhoseLeastTypeComesAfterItsFirstBreakHasASheetOfPaperPerPage) {
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    p.setDeviceName(QString());
    struct Case {
        const char* what;
        int smallRow;        // the row printed at 8 points (0: none)
        double closingType;  // the closing block's type
        int layouts;
    };
    for (const Case& c : {Case{"a closing block at 8 points", 0, 8, 2}, Case{"row 120 at 8 points", 120, 10, 2},
                          Case{"a closing block at 6 points", 0, 6, 2}, Case{"a closing block at 12 points", 0, 12, 1}}) {
        SCOPED_TRACE(c.what);
        seam.printing.jobs.clear();
        seam.printing.discarded.clear();
        p.setOrientation(2);
        int layouts = 0;
        const auto footer = [&](int page) { p.print(QStringLiteral("RODAPE"), Tab(40), QStringLiteral("Pág .:"), Semi, page); };
        const int pages = p.ownPages([&] {
            ++layouts;
            p.setFontSize(10);
            ui::FramedPages frame({footer, [&] { p.print(QStringLiteral("CABECALHO")); }});
            for (int r = 1; r <= 160; ++r) {
                p.setFontSize(r == c.smallRow ? 8 : 10);
                const auto row = [&] { p.print(QStringLiteral("LINHA %1").arg(r)); };
                if (!p.roomFor(row)) p.breakPage();
                row();
            }
            p.lastPage([&] {
                p.setFontSize(c.closingType);
                p.print(QStringLiteral("FIM"));
                footer(p.Page());
            });
            const int n = p.Page();
            p.EndDoc();
            return n;
        });
        EXPECT_EQ(layouts, c.layouts);
        ASSERT_EQ(seam.printing.jobs.size(), 1) << "a job laid out again was sent";
        EXPECT_TRUE(seam.printing.discarded.isEmpty());
        const ui::PrintJob& job = seam.printing.jobs.front();
        EXPECT_GT(job.pages.size(), 1);
        EXPECT_EQ(pages, job.pages.size());
        EXPECT_EQ(job.sheets, job.pages.size()) << "pages " << job.pages.size() << ", sheets of paper " << job.sheets;
        QString error;
        const QList<PdfPage> paper = pdfWords(job.file, &error);
        ASSERT_EQ(paper.size(), job.pages.size()) << error.toStdString();
        const QStringList faults = sheetFaults(paper, 18, true);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        const double least = std::min({10.0, c.smallRow > 0 ? 8.0 : 10.0, c.closingType});
        EXPECT_GE(job.scale * least, std::min(7.0, least) - 1e-9);
    }
}

// A PDF file chosen for the jobs to no queue: the first job writes it, the next ones beside it,
// until another device is chosen.
TEST_F(PrinterTest, AChosenPdfFileTakesTheJobsToNoQueue) {
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    p.setDeviceName(QString());
    const QString file = dir.filePath(QStringLiteral("escolhido/pendencias.pdf"));
    p.setOutputFile(file);
    for (int copy = 0; copy < 2; ++copy) {
        p.print(QStringLiteral("COPIA"));
        p.EndDoc();
    }
    ASSERT_EQ(seam.printing.jobs.size(), 2);
    EXPECT_EQ(seam.printing.jobs[0].file, file);
    EXPECT_EQ(seam.printing.jobs[1].file, dir.filePath(QStringLiteral("escolhido/pendencias-2.pdf")));
    EXPECT_TRUE(QFileInfo(file).isFile());
    p.setDeviceName(QString());
    p.print(QStringLiteral("OUTRA"));
    p.EndDoc();
    EXPECT_EQ(QFileInfo(seam.printing.jobs.last().file).dir().dirName(), QStringLiteral("relatorios"));
}

// A printer the workstation names and no queue has: nothing goes anywhere, and the user is
// told which printer was missing. "PDF" without a queue of that name means files; with one,
// that queue.
TEST_F(PrinterTest, APrinterNoQueueHasRefusesItsJobsNamingItAndPdfIsAQueueWhenThereIsOne) {
    ASSERT_TRUE(ui::selectPrinter(QStringLiteral("ZEBRA_ETQ")));
    EXPECT_FALSE(ui::selectPrinter(QStringLiteral("LASER_SUMIDA")));
    EXPECT_THROW(p.print("x"), ui::PrintRefused);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.last().text, ui::refusalText(QStringLiteral("LASER_SUMIDA"), QStringLiteral("NÃO FOI ENCONTRADA NESTA ESTAÇÃO")));
    EXPECT_TRUE(seam.last().text.contains(QStringLiteral("LASER_SUMIDA")));
    EXPECT_TRUE(seam.last().text.contains(QStringLiteral("NADA FOI IMPRESSO")));
    EXPECT_FALSE(p.jobOpen());
    EXPECT_TRUE(seam.printing.jobs.isEmpty());
    // Still missing for the next sheet, until a printer is chosen.
    EXPECT_THROW(p.print("y"), ui::PrintRefused);
    EXPECT_FALSE(ui::selectPrinter(QStringLiteral("pdf")));
    p.print("arquivo");
    p.EndDoc();
    EXPECT_EQ(onlyJob().device, QString());
    seam.printing.installed << QStringLiteral("PDF");
    EXPECT_TRUE(ui::selectPrinter(QStringLiteral("pdf")));
    p.print("fila");
    p.EndDoc();
    ASSERT_EQ(seam.printing.jobs.size(), 2);
    EXPECT_EQ(seam.printing.jobs[1].device, QStringLiteral("PDF"));
}

// A queue that refuses the job: one message naming it, the job not among those printed, and the
// action that printed ends at its outermost trap without the error reporter.
TEST_F(PrinterTest, ARefusedJobEndsTheActionAfterOneMessage) {
    seam.printing.refusing = {QStringLiteral("ZEBRA_ETQ")};
    int reported = 0;
    ui::setErrorHandler([&](ui::Form*, const QString&, const QString&) { ++reported; });
    ui::Form form;
    bool said = false;
    ASSERT_TRUE(ui::selectPrinter(QStringLiteral("zebra_etq")));
    form.trap(QStringLiteral("1"), QStringLiteral("BtImp_Click"), [&] {
        for (int copy = 0; copy < 2; ++copy)
            form.trap(QStringLiteral("2"), QStringLiteral("RELATORIO"), [&] {
                p.print("etiqueta");
                p.EndDoc();
            });
        said = true;
    });
    ui::setErrorHandler(nullptr);
    EXPECT_FALSE(said);
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(seam.ended);
    EXPECT_TRUE(seam.printing.jobs.isEmpty());
    EXPECT_EQ(seam.printing.refused.size(), 1);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_TRUE(seam.last().text.contains(QStringLiteral("ZEBRA_ETQ")));
    EXPECT_EQ(seam.last().icon(), ui::vbExclamation);

    // Printing that follows recorded work ends alone: the action goes on.
    bool wentOn = false, printed = true;
    form.trap(QStringLiteral("3"), QStringLiteral("BTLIBERAR_Click"), [&] {
        printed = ui::printThenGoOn([&] {
            form.trap(QStringLiteral("4"), QStringLiteral("IMPRESSAO"), [&] {
                p.print("protocolo");
                p.EndDoc();
            });
        });
        wentOn = true;
    });
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(printed);
    EXPECT_FALSE(p.jobOpen());
    EXPECT_EQ(seam.messages.size(), 2);
}

} // namespace
