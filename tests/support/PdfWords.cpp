#include "PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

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
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

} // namespace

QList<PdfPage> pdfWords(const QString& file, QString* error) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QStringLiteral("pdftotext: ") + p.errorString() + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">(.*?)</word>)re"));
    QList<PdfPage> pages;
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
    if (pages.isEmpty() && error) *error = QStringLiteral("no page in ") + file;
    return pages;
}

QStringList sheetFaults(const QList<PdfPage>& pages, double margin, bool numbered) {
    // Glyph boxes are the font's, a hair taller and wider than the advances the layout measures.
    constexpr double kTolerance = 0.5;
    QStringList faults;
    int counted = 0;   // the sheet's pages whose numbers have been read
    for (int n = 0; n < pages.size(); ++n) {
        const PdfPage& page = pages[n];
        const QString where = QStringLiteral("page %1: ").arg(n + 1);
        for (const PdfWord& w : page.words) {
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
        QStringList numbers;
        for (int i = 0; i + 2 < page.words.size(); ++i)
            if (page.words[i].text == QStringLiteral("Pág") && page.words[i + 1].text == QLatin1String(".:")) numbers << page.words[i + 2].text;
        const bool last = n + 1 == pages.size();
        const bool next = numbers.size() == 1 && numbers.front() == QString::number(counted + 1);
        if (numbers.size() > 1 || (!numbers.isEmpty() && !next) || (last && numbers.isEmpty()))
            faults << where + QStringLiteral("page numbers [%1] after page %2").arg(numbers.join(QLatin1Char(','))).arg(counted);
        if (next) ++counted;
    }
    return faults;
}

QList<PdfSpan> pdfSpans(const QString& file, QString* error) {
    QProcess p;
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
        if (line.startsWith(QLatin1String("<page"))) ++page;
        else if (const auto m = span.match(line); m.hasMatch()) spans << PdfSpan{page, m.captured(1).toDouble(), QString()};
        else if (const auto c = glyph.match(line); c.hasMatch() && !spans.isEmpty()) spans.last().text += unescape(c.captured(1));
    }
    if (spans.isEmpty() && error) *error = QStringLiteral("no text in ") + file;
    return spans;
}
