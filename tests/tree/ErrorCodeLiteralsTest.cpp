// An error code lives in one place: its screen folder's catalogue (TrapCodes.tsv, read by
// common/TrapCodes.h). A handler runs under its procedure's name and the catalogue gives the code
// the error register stores; a code written into a source would be a second table, one the
// duplicate-code check never reads.
#include <QFile>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Literal {
    int line = 0;
    QString text;
};

// The string literals of a C++ source outside its comments, raw strings included, each with the
// line it starts on.
QList<Literal> stringLiterals(const QString& src) {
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

// A literal that is an error code or the start of one: a letter and at least three digits, with
// the register's dashed groups ("Q-0152-00007", "S145005", "K-0151-", "Q-0078-%1").
bool isErrorCode(const QString& text) {
    static const QRegularExpression code(QStringLiteral(R"(^[A-Z]-?\d{3,}(-\d*)?(%\d+)?$)"));
    return code.match(text).hasMatch();
}

// The program's folders, as the build declares them (layers.txt): every one but the tests.
QStringList programFolders() {
    QStringList folders;
    QFile f(QStringLiteral(TESRON_LAYERS_FILE));
    if (!f.open(QIODevice::ReadOnly)) return folders;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString key = line.section(QLatin1Char(':'), 0, 0).trimmed();
        if (key != QLatin1String("screens") && key != QLatin1String("engine")) folders << key;
    }
    return folders;
}

} // namespace

TEST(ErrorCodeLiterals, TheReaderFindsCodesOutsideCommentsOnly) {
    const QString src = QStringLiteral(
        "// \"Q-0152-00001\" in a comment\n"
        "/* \"S145005\"\n   still a comment */\n"
        "int n = 1'000; char c = '\"';\n"
        "f(QStringLiteral(\"D-0147-%1\").arg(7), \"CQ140-VELDO\", \"X05-CPF\");\n"
        "g(R\"sql(SELECT \"T686044\" )sql\", \"K-0151-\");\n");
    QStringList codes;
    for (const Literal& l : stringLiterals(src))
        if (isErrorCode(l.text)) codes << QString::number(l.line) + QLatin1Char(':') + l.text;
    EXPECT_EQ(codes, (QStringList{QStringLiteral("5:D-0147-%1"), QStringLiteral("6:K-0151-")}));
}

TEST(ErrorCodeLiterals, NoSourceOfTheProgramWritesAnErrorCode) {
    const QString root = QStringLiteral(TESRON_SOURCE_DIR);
    const QStringList folders = programFolders();
    ASSERT_TRUE(folders.contains(QStringLiteral("fiscal"))) << "the build's folder list was not read";
    QStringList found;
    int sources = 0;
    for (const QString& folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            ++sources;
            for (const Literal& l : stringLiterals(QString::fromUtf8(f.readAll())))
                if (isErrorCode(l.text)) found << path.mid(root.size() + 1) + QLatin1Char(':') + QString::number(l.line) + QStringLiteral(": \"") + l.text + QLatin1Char('"');
        }
    }
    EXPECT_GT(sources, 500);
    EXPECT_TRUE(found.isEmpty()) << "Error codes written into the sources:\n"
                                 << found.join(QLatin1Char('\n')).toStdString()
                                 << "\nDelete the code from the source. Give the handler a row in the TrapCodes.tsv of the folder of the "
                                    "screen it runs on (tab-separated: form, procedure, code and, where the register records another "
                                    "name, that name; common/TrapCodes.h), and run it by its procedure's name: proc(\"NAME\", ...) on "
                                    "the screen, hostProc(host, \"NAME\", ...) or SearchHost::run for a shared panel, grid or sheet "
                                    "(its row goes under each host screen's form). The frame takes the code from the row.";
}
