/*
 * Runs pdftotext, pdfinfo and ghostscript on a PDF and turns what they print into placed words, a
 * page count and sized runs of text. Two checks stand on these readers: sheetFaults judges pages
 * already read, while rowPageFaults asks for the page count and then reads the sheets one at a
 * time. A reader waits for its tool up to a time limit and shows failure by an empty or zero
 * result, with the reason in the caller's string if one was passed.
 */
#include "PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

QString PdfPage::text() const {
    QStringList l;
    for (const PdfWord& w : words) l << w.text;
    return l.join(QLatin1Char(' '));
}

namespace {

QString unescape(QString s) {
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and decoding it first would
    // carry on to "<".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

} // namespace

namespace {

// The pages and words of pdftotext's -bbox output.
QList<PdfPage> parseWords(const QString& out) {
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    // Coordinates may have a minus sign, as a word can start beyond the top or left edge of the
    // page.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">(.*?)</word>)re"));
    QList<PdfPage> pages;
    // Page tags and words each come on a line of their own, so a word belongs to the page opened
    // last.
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (const auto m = page.match(line); m.hasMatch()) {
            PdfPage pg;
            pg.width = m.captured(1).toDouble();
            pg.height = m.captured(2).toDouble();
            pages << pg;
        } else if (const auto w = word.match(line); w.hasMatch() && !pages.isEmpty()) {
            pages.last().words << PdfWord{w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                                          w.captured(4).toDouble(), unescape(w.captured(5))};
        }
    }
    return pages;
}

} // namespace

QList<PdfPage> pdfWords(const QString& file, QString* error) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // A tool that could not be started ends up here too, since waitForFinished returns false for
    // it; one that runs over the minute is killed when p goes out of scope.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QStringLiteral("pdftotext: ") + p.errorString() + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    const QList<PdfPage> pages = parseWords(QString::fromUtf8(p.readAllStandardOutput()));
    if (pages.isEmpty() && error) *error = QStringLiteral("no page in ") + file;
    return pages;
}

namespace {

// The page numbers a page's footers print ("Pág" ".:" N), and the line of the first.
QStringList pageNumbers(const PdfPage& page, double* lineBottom = nullptr) {
    QStringList numbers;
    // Three words in a row make a footer: "Pág", ".:", "3" gives the number "3". The bound keeps i
    // + 2 inside the list.
    for (int i = 0; i + 2 < page.words.size(); ++i) {
        if (page.words[i].text != QStringLiteral("Pág") || page.words[i + 1].text != QLatin1String(".:")) continue;
        // Only the first footer sets the line, at the lowest edge of its three words (y grows
        // downward). Without a footer the caller's value stays as it was.
        if (numbers.isEmpty() && lineBottom) *lineBottom = std::max({page.words[i].yMax, page.words[i + 1].yMax, page.words[i + 2].yMax});
        numbers << page.words[i + 2].text;
    }
    return numbers;
}

QString pageNumberFault(const PdfPage& page, int n) {
    const QStringList numbers = pageNumbers(page);
    // The whole list is compared, so for sheet 2 only [2] passes; an empty list, [1] and [2,2] are
    // faults.
    if (numbers == QStringList{QString::number(n)}) return QString();
    // The first arg fills both places of %1, which leaves %2 for the list.
    return QStringLiteral("sheet of paper %1 carries the page numbers [%2], not its own number %1 once").arg(n).arg(numbers.join(QLatin1Char(',')));
}

} // namespace

QStringList sheetFaults(const QList<PdfPage>& pages, double margin, bool numbered) {
    // Glyph boxes are the font's, a hair taller and wider than the advances the layout measures.
    constexpr double kTolerance = 0.5;
    QStringList faults;
    for (int n = 0; n < pages.size(); ++n) {
        const PdfPage& page = pages[n];
        const QString where = QStringLiteral("page %1: ").arg(n + 1);
        for (const PdfWord& w : page.words) {
            // With a margin of 20 on a page 600 wide, a word may reach from 19.5 to 580.5.
            if (w.xMin < margin - kTolerance || w.xMax > page.width - margin + kTolerance || w.yMin < margin - kTolerance ||
                w.yMax > page.height - margin + kTolerance)
                faults << where + QStringLiteral("\"%1\" at %2,%3-%4,%5 of %6 x %7")
                                      .arg(w.text.left(40))
                                      .arg(w.xMin)
                                      .arg(w.yMin)
                                      .arg(w.xMax)
                                      .arg(w.yMax)
                                      .arg(page.width)
                                      .arg(page.height);
        }
        if (!numbered) continue;
        if (const QString fault = pageNumberFault(page, n + 1); !fault.isEmpty()) faults << fault;
    }
    return faults;
}

int pdfPageCount(const QString& file, QString* error) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QStringLiteral("pdfinfo: ") + p.errorString() + QString::fromUtf8(p.readAllStandardError());
        return 0;
    }
    // The count is one line of a longer report, so ^ and $ have to match at line ends, not just at
    // the ends of the text.
    static const QRegularExpression pages(QStringLiteral(R"re(^Pages:\s+(\d+)\s*$)re"), QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch() && error) *error = QStringLiteral("pdfinfo gives no page count for ") + file;
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

PdfPage pdfPage(const QString& file, int n, QString* error) {
    QProcess p;
    // The same number as first and last page limits the output to that page.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n), QStringLiteral("-bbox"), file,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QStringLiteral("pdftotext: ") + p.errorString() + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    const QList<PdfPage> pages = parseWords(QString::fromUtf8(p.readAllStandardOutput()));
    // Any count but one is a failure, and the caller gets a page of zero size without words.
    if (pages.size() != 1) {
        if (error) *error = QStringLiteral("pdftotext read %1 pages for page %2 of %3").arg(pages.size()).arg(n).arg(file);
        return {};
    }
    return pages.front();
}

// Goes through the sheets once, noting in two parallel lists each row and the sheet it was first
// met on, then compares the rows met with 1 to `rows`. Faults are gathered rather than ending the
// walk, so one call reports them together; only a failed page count returns early.
QStringList rowPageFaults(const QString& file, const QString& rowMark, int rows, const QStringList& heading) {
    QString error;
    const int count = pdfPageCount(file, &error);
    if (count == 0) return {error};
    // The mark is escaped to be taken literally, and exactly three digits are read after it, so
    // row numbers go up to 999.
    const QRegularExpression mark(QStringLiteral("^") + QRegularExpression::escape(rowMark) + QStringLiteral("(\\d{3})"));
    QStringList faults;
    QList<int> seen;       // the rows in the order the sheets of paper show them
    QList<int> sheetOf;    // the sheet of paper each of them is on
    for (int n = 1; n <= count; ++n) {
        const PdfPage page = pdfPage(file, n, &error);
        if (page.words.isEmpty()) {
            faults << QStringLiteral("sheet of paper %1 of %2 cannot be read: %3").arg(n).arg(count).arg(error);
            continue;
        }
        if (const QString fault = pageNumberFault(page, n); !fault.isEmpty()) faults << fault;
        // Stays -1 on a sheet without a page number, which switches off the check for words below
        // it.
        double footer = -1;
        pageNumbers(page, &footer);
        double firstRow = -1;
        for (const PdfWord& w : page.words) {
            // A word is under the footer only if its top is below the footer's bottom edge, so
            // other words on the footer's own line pass.
            if (footer >= 0 && w.yMin > footer)
                faults << QStringLiteral("sheet of paper %1 holds \"%2\" under its page number").arg(n).arg(w.text.left(40));
            const auto m = mark.match(w.text);
            if (!m.hasMatch()) continue;
            // Ends as the top of the highest row word on the sheet, in whatever order the words
            // were listed.
            if (firstRow < 0 || w.yMin < firstRow) firstRow = w.yMin;
            const int row = m.captured(1).toInt();
            const qsizetype at = seen.indexOf(row);
            // A row has a word for each cell, so repeats on one sheet are expected. The first
            // sheet is kept, and each further word of the row on another sheet adds a fault.
            if (at < 0) {
                seen << row;
                sheetOf << n;
            } else if (sheetOf[at] != n) {
                faults << QStringLiteral("row %1 is on sheets of paper %2 and %3").arg(row).arg(sheetOf[at]).arg(n);
            }
        }
        // The first sheet, a sheet without rows and a call without a heading have nothing to check
        // here.
        if (n == 1 || firstRow < 0 || heading.isEmpty()) continue;
        bool headed = false;
        // Looks for the heading's words one after another in the order read, the first of them
        // ending no lower than the top row begins. With ten words and a heading of two, i runs
        // from 0 to 8.
        for (int i = 0; !headed && i + heading.size() <= page.words.size(); ++i) {
            bool all = page.words[i].yMax <= firstRow;
            for (int k = 0; all && k < heading.size(); ++k) all = page.words[i + k].text == heading[k];
            headed = all;
        }
        if (!headed)
            faults << QStringLiteral("sheet of paper %1 starts its rows under no heading \"%2\"").arg(n).arg(heading.join(QLatin1Char(' ')));
    }
    QList<int> expected;
    for (int r = 1; r <= rows; ++r) expected << r;
    // Order counts as well as presence: for three rows, both 1, 3, 2 and 1, 3 are faults.
    if (seen != expected) {
        QStringList shown;
        for (int i = 0; i < seen.size(); ++i) shown << QStringLiteral("%1 (sheet %2)").arg(seen[i]).arg(sheetOf[i]);
        faults << QStringLiteral("the rows read, in order: %1; expected 1 to %2").arg(shown.join(QStringLiteral(", "))).arg(rows);
    }
    return faults;
}

QList<PdfSpan> pdfSpans(const QString& file, QString* error) {
    QProcess p;
    // TextFormat 0 makes txtwrite give markup with font sizes instead of plain text; "-" sends it
    // to standard output, and -q keeps the start-up messages out of it.
    p.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
                                   QStringLiteral("-sDEVICE=txtwrite"), QStringLiteral("-dTextFormat=0"), QStringLiteral("-sOutputFile=-"), file});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QStringLiteral("gs: ") + p.errorString() + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    static const QRegularExpression span(QStringLiteral(R"re(<span [^>]*size="([\d.]+)")re"));
    static const QRegularExpression glyph(QStringLiteral(R"re(<char [^>]*c="([^"]*)"/>)re"));
    QList<PdfSpan> spans;
    int page = 0;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // A page tag moves the counter, a span opens a run, and each glyph after it joins the last
        // run: size 9 followed by "A" and "b" becomes one span "Ab" of size 9.
        if (line.startsWith(QLatin1String("<page"))) ++page;
        else if (const auto m = span.match(line); m.hasMatch()) spans << PdfSpan{page, m.captured(1).toDouble(), QString()};
        else if (const auto c = glyph.match(line); c.hasMatch() && !spans.isEmpty()) spans.last().text += unescape(c.captured(1));
    }
    // A PDF holding only pictures gets here although ghostscript succeeded.
    if (spans.isEmpty() && error) *error = QStringLiteral("no text in ") + file;
    return spans;
}
