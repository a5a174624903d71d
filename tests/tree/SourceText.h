#pragma once
// What the tree's checks read of the program's sources: the string literals of a source outside
// its comments, and the program's folders as the build declares them.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace sourcetext {

struct Literal {
    int line = 0;
    QString text;
};

// The string literals of a C++ source outside its comments, raw strings included, each with the
// line it starts on.
inline QList<Literal> stringLiterals(const QString& src) {
    QList<Literal> out;
    int line = 1;
    const int n = src.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = src[i];
        if (c == QLatin1Char('\n')) {
            ++line;
        } else if (c == QLatin1Char('/') && i + 1 < n && src[i + 1] == QLatin1Char('/')) {
            while (i < n && src[i] != QLatin1Char('\n')) ++i;
            --i;
        } else if (c == QLatin1Char('/') && i + 1 < n && src[i + 1] == QLatin1Char('*')) {
            for (i += 2; i + 1 < n && !(src[i] == QLatin1Char('*') && src[i + 1] == QLatin1Char('/')); ++i)
                if (src[i] == QLatin1Char('\n')) ++line;
            ++i;
        } else if (c == QLatin1Char('\'')) {
            // A character literal; a digit separator (1'000) is no literal at all.
            if (i > 0 && src[i - 1].isLetterOrNumber()) continue;
            for (++i; i < n && src[i] != QLatin1Char('\''); ++i)
                if (src[i] == QLatin1Char('\\')) ++i;
        } else if (c == QLatin1Char('"')) {
            const bool raw = i > 0 && src[i - 1] == QLatin1Char('R');
            Literal l{line, {}};
            if (raw) {
                const int open = src.indexOf(QLatin1Char('('), i);
                const QString close = QLatin1Char(')') + src.mid(i + 1, open - i - 1) + QLatin1Char('"');
                const int end = src.indexOf(close, open);
                l.text = src.mid(open + 1, end - open - 1);
                line += l.text.count(QLatin1Char('\n'));
                i = end + int(close.size()) - 1;
            } else {
                for (++i; i < n && src[i] != QLatin1Char('"') && src[i] != QLatin1Char('\n'); ++i) {
                    if (src[i] == QLatin1Char('\\')) ++i;
                    l.text += src[i];
                }
            }
            out << l;
        }
    }
    return out;
}

// The program's folders, as the build declares them (layers.txt): every one but the tests.
inline QStringList programFolders() {
    QStringList folders;
    QFile f(QStringLiteral(TESRON_LAYERS_FILE));
    if (!f.open(QIODevice::ReadOnly)) return folders;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The lines of a folder hold two parts; the build's other lines (screens, engine,
        // program, links, fixtures) a key of their own.
        static const QStringList others = {QStringLiteral("screens"), QStringLiteral("engine"),          QStringLiteral("engine-tests"),
                                           QStringLiteral("program"), QStringLiteral("links"),           QStringLiteral("engine-fixtures"),
                                           QStringLiteral("fixtures")};
        const QString key = line.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!others.contains(key)) folders << key;
    }
    return folders;
}

} // namespace sourcetext
