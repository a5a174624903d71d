// The sources are UTF-8, while QLatin1String reads its bytes as Latin-1: an accented text in
// one never equals the same text the program holds, so a comparison with it silently fails.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "file:line" of every QLatin1String or QLatin1Char literal with a byte beyond ASCII.
QStringList latin1LiteralsBeyondAscii(const QString& root) {
    static const QRegularExpression literal(QStringLiteral(R"(QLatin1(String|Char)\s*\(\s*("([^"\\]|\\.)*"|'([^'\\]|\\.)*'))"));
    QStringList found;
    for (const char* folder : {"platform", "db", "common", "rules", "panels", "quality", "protocols", "service", "fiscal",
                               "reports", "purchasing", "tools", "app", "tests", "bench"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                auto m = literal.globalMatch(lines[i]);
                while (m.hasNext()) {
                    const QString text = m.next().captured(2);
                    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7f; }))
                        found << path.mid(root.size() + 1) + QLatin1Char(':') + QString::number(i + 1);
                }
            }
        }
    }
    return found;
}

} // namespace

TEST(TextLiteralsTest, NoLatin1LiteralHoldsAnAccentedText) {
    const QStringList found = latin1LiteralsBeyondAscii(QStringLiteral(TESRON_SOURCE_DIR));
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
