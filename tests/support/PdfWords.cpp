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
