// A refusal that names a record (rules::Noun) takes its article and every word that agrees with
// it from the gender written beside the noun. These checks read every noun the program names
// that way against the nouns' genders, and find no refusal that writes the agreeing words by hand.
#include "tests/tree/SourceText.h"

#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

using sourcetext::programFolders;
using sourcetext::stringLiterals;

namespace {

// Every noun a refusal of the program names, by its first word, with the gender Portuguese gives it.
const QHash<QString, bool>& feminineByNoun() {
    static const QHash<QString, bool> nouns = {
        {QStringLiteral("TAREFA"), true},     {QStringLiteral("COMPRA"), true},   {QStringLiteral("MENSAGEM"), true},
        {QStringLiteral("OS"), true},         {QStringLiteral("UNIDADE"), true},  {QStringLiteral("SOLICITAÇÃO"), true},
        {QStringLiteral("FICHA"), true},      {QStringLiteral("RCFI"), false},    {QStringLiteral("RME"), false},
        {QStringLiteral("RMR"), false},       {QStringLiteral("ENVIO"), false},   {QStringLiteral("ITEM"), false},
        {QStringLiteral("PEDIDO"), false},    {QStringLiteral("CONTATO"), false}, {QStringLiteral("PROTOCOLO"), false},
        {QStringLiteral("ERRO"), false},      {QStringLiteral("REGISTRO"), false},
    };
    return nouns;
}

struct Named {
    QString where;   // file:line
    bool feminine;
    QString words;   // the first text of the noun; empty when the call names it by no text of its own
};

// Every rules::Noun the source makes, with the first text its words start with.
QList<Named> nounsOf(const QString& src, const QString& file) {
    static const QRegularExpression call(QStringLiteral(R"(Noun::(feminine|masculine)\()"));
    static const QRegularExpression firstText(QStringLiteral(R"re(^[^");]*"((?:[^"\\]|\\.)*)")re"));
    QList<Named> out;
    for (auto m = call.globalMatch(src); m.hasNext();) {
        const QRegularExpressionMatch c = m.next();
        const QRegularExpressionMatch t = firstText.match(src.mid(c.capturedEnd()));
        out << Named{file + QLatin1Char(':') + QString::number(src.left(c.capturedStart()).count(QLatin1Char('\n')) + 1),
                     c.captured(1) == QLatin1String("feminine"), t.hasMatch() ? t.captured(1) : QString()};
    }
    return out;
}

// What is wrong with one noun: nothing, or the sentence a reader is told.
QString misnamed(const Named& n) {
    const QString first = n.words.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (first.isEmpty()) return n.where + QStringLiteral(": the noun's words start with no text of the call, so its gender cannot be checked");
    if (!feminineByNoun().contains(first))
        return n.where + QStringLiteral(": \"") + first + QStringLiteral("\" is a noun this check does not know: add it to feminineByNoun()");
    if (feminineByNoun().value(first) != n.feminine)
        return n.where + QStringLiteral(": \"") + first + QStringLiteral("\" is ") + (n.feminine ? QStringLiteral("masculine") : QStringLiteral("feminine")) +
               QStringLiteral(", written as ") + (n.feminine ? QStringLiteral("feminine") : QStringLiteral("masculine"));
    return {};
}

// A text that says a record changed or was read in words of its own rather than through its
// noun; or one that puts a feminine article before a masculine "FOI ALTERADO".
QString handWritten(const QString& text) {
    static const QRegularExpression phrase(QStringLiteral(R"(FOI ALTERAD[OA] POR OUTRA ESTAÇÃO|DESDE QUE FOI CONSULTAD[OA] -)"));
    static const QRegularExpression feminineThenMasculine(QStringLiteral(R"(^(A|ESTA|ESSA) \S.*\bFOI (ALTERADO|CONSULTADO)\b)"));
    if (phrase.match(text).hasMatch()) return QStringLiteral("writes the words of a changed record by hand");
    if (feminineThenMasculine.match(text).hasMatch()) return QStringLiteral("says a feminine noun \"FOI ALTERADO\"");
    return {};
}

struct Found {
    QStringList wrong;
    int nouns = 0, sources = 0;
};

Found readProgram() {
    const QString root = QStringLiteral(TESRON_SOURCE_DIR);
    Found f;
    for (const QString& folder : programFolders()) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = path.mid(root.size() + 1);
            QFile src(path);
            if (!src.open(QIODevice::ReadOnly)) continue;
            ++f.sources;
            const QString text = QString::fromUtf8(src.readAll());
            for (const Named& n : nounsOf(text, file)) {
                ++f.nouns;
                if (const QString why = misnamed(n); !why.isEmpty()) f.wrong << why;
            }
            for (const sourcetext::Literal& l : stringLiterals(text))
                if (const QString why = handWritten(l.text); !why.isEmpty())
                    f.wrong << file + QLatin1Char(':') + QString::number(l.line) + QStringLiteral(": \"") + l.text + QStringLiteral("\" ") + why;
        }
    }
    return f;
}

} // namespace

TEST(RefusalWordsTest, TheReaderFindsEachNounAndItsFirstWords) {
    const QString src = QStringLiteral(
        "a(rules::Noun::feminine(QStringLiteral(\"TAREFA \") + QString::number(nr)));\n"
        "const rules::Noun d = rules::Noun::masculine(what(\"ENVIO \", n));\n"
        "b(rules::Noun::feminine(words));\n");
    const QList<Named> found = nounsOf(src, QStringLiteral("x.cpp"));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].words, QStringLiteral("TAREFA "));
    EXPECT_TRUE(found[0].feminine);
    EXPECT_EQ(found[1].words, QStringLiteral("ENVIO "));
    EXPECT_FALSE(found[1].feminine);
    EXPECT_EQ(found[2].where, QStringLiteral("x.cpp:3"));
    EXPECT_FALSE(misnamed(found[2]).isEmpty()) << "a noun named by no text of its own passed unchecked";
    EXPECT_FALSE(misnamed(Named{QStringLiteral("x.cpp:9"), false, QStringLiteral("COMPRA 37501")}).isEmpty());
    EXPECT_FALSE(handWritten(QStringLiteral("A COMPRA 37501 FOI ALTERADO")).isEmpty());
    EXPECT_FALSE(handWritten(QStringLiteral(" FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE")).isEmpty());
    EXPECT_TRUE(handWritten(QStringLiteral("A AUDITORIA DESTA OS NÃO FOI GRAVADA - NADA FOI GRAVADO")).isEmpty());
}

TEST(RefusalWordsTest, EveryRefusalAgreesWithTheNounItNames) {
    const Found f = readProgram();
    EXPECT_GT(f.sources, 500) << "the program's sources were not read";
    EXPECT_GT(f.nouns, 15) << "the program's nouns were not found";
    EXPECT_TRUE(f.wrong.isEmpty()) << "Refusals that misname their record:\n"
                                   << f.wrong.join(QLatin1Char('\n')).toStdString()
                                   << "\nName the record with rules::Noun::feminine or ::masculine (common/ChangedElsewhere.h), its words "
                                      "starting with a text of the call, and build the refusal from it (changedElsewhere, "
                                      "movedRefusal, goneRefusal).";
}
