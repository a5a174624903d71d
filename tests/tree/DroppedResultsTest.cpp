// What a step gives back (step::Result) is marked [[nodiscard]], and a cast to void silences
// that: a refusal the step gave would vanish, nothing shown and nothing passed on. No source of
// the program or of its benchmarks casts away the result of a function that gives back a step's
// result (a benchmark that drops one would time a refused run as a good one).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The text with its comments and what its literals hold blanked (line breaks kept), so a mention
// in a comment or a text is no cast and every line keeps its number.
QString codeOnly(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == QLatin1Char('"') && i > 0 && out[i - 1] == QLatin1Char('R')) {   // a raw string: to its )delimiter"
            const qsizetype open = out.indexOf(QLatin1Char('('), i);
            if (open < 0) break;
            const QString close = QLatin1Char(')') + out.mid(i + 1, open - i - 1) + QLatin1Char('"');
            const qsizetype end = out.indexOf(close, open);
            if (end < 0) break;
            for (qsizetype k = open + 1; k < end; ++k)
                if (out[k] != QLatin1Char('\n')) out[k] = QLatin1Char(' ');
            i = end + close.size() - 1;
        } else if (out[i] == QLatin1Char('"') || (out[i] == QLatin1Char('\'') && out.indexOf(QLatin1Char('\''), i + 1) > i &&
                                                   out.indexOf(QLatin1Char('\''), i + 1) - i <= 3)) {
            // A string or character literal: skipped whole.
            const QChar quote = out[i];
            for (++i; i < out.size() && out[i] != quote && out[i] != QLatin1Char('\n'); ++i) {
                if (out[i] == QLatin1Char('\\') && i + 1 < out.size()) out[i++] = QLatin1Char(' ');
                out[i] = QLatin1Char(' ');
            }
        } else if (out[i] == QLatin1Char('/') && out[i + 1] == QLatin1Char('/')) {
            for (; i < out.size() && out[i] != QLatin1Char('\n'); ++i) out[i] = QLatin1Char(' ');
        } else if (out[i] == QLatin1Char('/') && out[i + 1] == QLatin1Char('*')) {
            for (; i + 1 < out.size() && !(out[i] == QLatin1Char('*') && out[i + 1] == QLatin1Char('/')); ++i)
                if (out[i] != QLatin1Char('\n')) out[i] = QLatin1Char(' ');
            if (i + 1 < out.size()) out[i] = out[i + 1] = QLatin1Char(' ');
        }
    }
    return out;
}

// The names of the functions the sources declare giving back a step's result.
QSet<QString> resultFunctions(const QStringList& texts) {
    static const QRegularExpression declared(
        QStringLiteral(R"(\b(?:step::)?Result<[^;{}()]*>\s+(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*\()"));
    QSet<QString> names;
    for (const QString& text : texts)
        for (auto m = declared.globalMatch(codeOnly(text)); m.hasNext();) names.insert(m.next().captured(1));
    return names;
}

// Each cast to void (or assignment to std::ignore) of a call to one of `names` whose result is
// what is thrown away, as "line: what it casts"; a cast of what is read from the result
// (`(void)f().value()`) is not one.
QStringList droppedResults(const QString& source, const QSet<QString>& names) {
    static const QRegularExpression cast(QStringLiteral(R"(\(\s*void\s*\)|\bstatic_cast\s*<\s*void\s*>\s*\(|\bstd::ignore\s*=)"));
    static const QRegularExpression callee(QStringLiteral(R"(\G\s*((?:(?:::)?[A-Za-z_]\w*(?:\s*(?:::|\.|->)\s*)?)+)\s*\()"));
    const QString text = codeOnly(source);
    QStringList out;
    for (auto m = cast.globalMatch(text); m.hasNext();) {
        const auto c = m.next();
        const auto call = callee.match(text, c.capturedEnd(), QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!call.hasMatch()) continue;
        // The call's own closing bracket, then what follows it.
        int depth = 1;
        qsizetype i = call.capturedEnd();
        for (; i < text.size() && depth > 0; ++i) {
            if (text[i] == QLatin1Char('(')) ++depth;
            else if (text[i] == QLatin1Char(')')) --depth;
        }
        while (i < text.size() && text[i].isSpace()) ++i;
        const QString rest = text.mid(i, 2);
        if (rest.startsWith(QLatin1Char('.')) || rest == QLatin1String("->") || rest.startsWith(QLatin1Char('['))) continue;
        const QString chain = call.captured(1).simplified();
        static const QRegularExpression last(QStringLiteral(R"(([A-Za-z_]\w*)\s*$)"));
        if (!names.contains(last.match(chain).captured(1))) continue;
        const qsizetype line = text.left(c.capturedStart()).count(QLatin1Char('\n')) + 1;
        out << QStringLiteral("%1: %2 %3(...)").arg(line).arg(c.captured(0).simplified(), chain);
    }
    return out;
}

TEST(DroppedResultsTest, ACastThatThrowsAwayAStepsResultIsFound) {
    const QSet<QString> names = resultFunctions({QStringLiteral(
        "template <class Fn>\nResult<detail::Given<Fn>> run(Fn&& body, std::source_location where = {});\n"
        "step::Result<> stage(qint64 workstation, const QList<StagedTask>& rows);\n"
        "step::Result<qint64> gerserv::Staging::file(int n) {\n"
        "// step::Result<> mentioned(int) in a comment\n")});
    EXPECT_EQ(names, (QSet<QString>{QStringLiteral("run"), QStringLiteral("stage"), QStringLiteral("file")}));
    struct Case {
        const char* text;
        const char* found;   // "line: cast", empty for none
    };
    const Case cases[] = {
        {"(void)step::run([&] {\n    step::Transaction tx;\n});", "1: (void) step::run(...)"},
        {"x();\n    static_cast<void>(step::run([&] { body(); }));", "2: static_cast<void>( step::run(...)"},
        {"( void ) gerserv::stage(1, rows);", "1: ( void ) gerserv::stage(...)"},
        {"std::ignore = m_staging.file(3);", "1: std::ignore = m_staging.file(...)"},
        {"(void)m_staging->stage(1, {});", "1: (void) m_staging->stage(...)"},
        // What is read from the result is another matter: reading a refused value is caught where it runs.
        {"(void)stage(1, rows).value();", ""},
        {"(void)step::run(r, [&] { f(); })->size();", ""},
        {"(void)m_sink.release();\n(void)readable;\n(void)!::write(fd, &b, 1);", ""},
        {"const auto staged = stage(1, rows);\nif (staged.refused()) step::show(staged.refusal());", ""},
        {"// (void)step::run(...) would drop it\n/* (void)stage(1, rows); */", ""},
        {"QStringLiteral(\"(void)step::run(\");", ""},
        {"R\"x(\" (void)step::run( )x\"; const char q = '\"';\n// (void)stage(1)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(droppedResults(QString::fromUtf8(c.text), names).join(QLatin1Char('|')).toStdString(), c.found) << c.text;
}

TEST(DroppedResultsTest, TheProgramDropsNoStepsResult) {
    const QDir root(QStringLiteral(TESRON_SOURCE_DIR));
    QMap<QString, QString> texts;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder.startsWith(QLatin1Char('.')) || folder == QLatin1String("tests") ||
            folder == QLatin1String("scripts") || folder.startsWith(QLatin1String("build")))
            continue;
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            texts.insert(root.relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll()));
        }
    }
    const QSet<QString> names = resultFunctions(texts.values());
    for (const char* known : {"run", "file", "LIBERAR"}) ASSERT_TRUE(names.contains(QLatin1String(known))) << known;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        for (const QString& cast : droppedResults(it.value(), names))
            ADD_FAILURE() << it.key().toStdString() << ":" << cast.toStdString()
                          << " throws away what a step gives back: a refusal there would vanish, nothing shown. Show it "
                             "(step::show), pass it on to the step under way (step::refuse(r.refusal())) or give it to the caller.";
}

} // namespace
