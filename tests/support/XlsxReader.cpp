#include "tests/support/XlsxReader.h"

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

namespace testing_support {

QByteArray unzipPart(const QString& file, const QString& part) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, part});
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

QHash<QString, QString> readSheet(const QString& file) {
    QStringList shared;
    {
        QXmlStreamReader x(unzipPart(file, QStringLiteral("xl/sharedStrings.xml")));
        QString cur;
        bool in = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) { in = true; cur.clear(); }
            else if (x.isStartElement() && x.name() == QLatin1String("t") && in) cur += x.readElementText();
            else if (x.isEndElement() && x.name() == QLatin1String("si")) { shared << cur; in = false; }
        }
    }
    QHash<QString, QString> cells;
    QXmlStreamReader x(unzipPart(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type, text;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
            text.clear();
        } else if (x.isStartElement() && x.name() == QLatin1String("t")) {
            text += x.readElementText();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            text = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            cells.insert(ref, text);
        }
    }
    return cells;
}

} // namespace testing_support
