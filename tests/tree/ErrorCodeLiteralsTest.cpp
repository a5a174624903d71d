// An error code lives in one place: its screen folder's catalogue (TrapCodes.tsv, read by
// common/TrapCodes.h). A handler runs under its procedure's name and the catalogue gives the code
// the error register stores; a code written into a source would be a second table, one the
// duplicate-code check never reads.
#include "tests/tree/SourceText.h"

#include <QFile>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using sourcetext::Literal;
using sourcetext::programFolders;
using sourcetext::stringLiterals;

namespace {

// A literal that is an error code or the start of one: a letter and at least three digits, with
// the register's dashed groups ("Q-0152-00007", "S145005", "K-0151-", "Q-0078-%1").
bool isErrorCode(const QString& text) {
    static const QRegularExpression code(QStringLiteral(R"(^[A-Z]-?\d{3,}(-\d*)?(%\d+)?$)"));
    return code.match(text).hasMatch();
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
