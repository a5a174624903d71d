// What a step gives back (step::Result) is marked [[nodiscard]] and warn_unused, and the build
// makes both warnings errors: a result left unused, or stored in a variable never used, stops the
// build. A cast to void silences the first ((void)f(), void(f()), static_cast<void>(f()), or
// std::ignore = f()) and [[maybe_unused]] the second, and a variable read only by such a cast
// passes both: a refusal the step gave would vanish, nothing shown and nothing passed on. The
// suite's run ends on any result dropped unread, however it was dropped (common/step/Result.h),
// but only on the roads its tests take; this check reads every source for the casts, on the roads
// none takes. No source of the program or of its benchmarks throws away so the result of a
// function that gives back a step's result (a benchmark that drops one would time a refused run
// as a good one).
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

// What throws a value away: a cast to void in any spelling, or an assignment to std::ignore.
// Anchored at the end of the text before what it throws away (its brackets left out).
const QRegularExpression& castBefore() {
    static const QRegularExpression cast(QStringLiteral(
        R"((\(\s*void\s*\)|\bvoid\s*\(|\bstatic_cast\s*<\s*void\s*>\s*\(|\bstd\s*::\s*ignore\s*=|\bQ_UNUSED\s*\()[\s(]*$)"));
    return cast;
}

// What follows a value once its closing brackets are passed: the first character that is not a
// bracket or a space ("->" as ">"-less "-"), and where it stands.
std::pair<QChar, qsizetype> after(const QString& text, qsizetype i) {
    while (i < text.size() && (text[i].isSpace() || text[i] == QLatin1Char(')') || text[i] == QLatin1Char('}'))) ++i;
    return {i < text.size() ? text[i] : QChar(), i};
}

// Whether what follows a value reads from it (`.value()`, `->size()`, `[0]`).
bool readFrom(const QString& text, qsizetype i) {
    const auto [c, at] = after(text, i);
    return c == QLatin1Char('.') || c == QLatin1Char('[') || (c == QLatin1Char('-') && text.mid(at, 2) == QLatin1String("->"));
}

// Where the chain a call is made through starts (`m_staging->`, `step::`, `rows.at(1).`), the
// call's name starting at `name`.
qsizetype chainStart(const QString& text, qsizetype name) {
    qsizetype i = name;
    for (;;) {
        qsizetype j = i;
        while (j > 0 && text[j - 1].isSpace()) --j;
        const bool scope = j >= 2 && text.mid(j - 2, 2) == QLatin1String("::");
        if (scope || (j >= 2 && text.mid(j - 2, 2) == QLatin1String("->"))) j -= 2;
        else if (j >= 1 && text[j - 1] == QLatin1Char('.')) j -= 1;
        else return i;
        while (j > 0 && text[j - 1].isSpace()) --j;
        if (!scope && j > 0 && (text[j - 1] == QLatin1Char(')') || text[j - 1] == QLatin1Char(']'))) {   // through a call or an index
            int depth = 0;
            for (--j; j >= 0; --j) {
                if (text[j] == QLatin1Char(')') || text[j] == QLatin1Char(']')) ++depth;
                else if ((text[j] == QLatin1Char('(') || text[j] == QLatin1Char('[')) && --depth == 0) break;
            }
            if (j < 0) return i;
        }
        while (j > 0 && (text[j - 1].isLetterOrNumber() || text[j - 1] == QLatin1Char('_'))) --j;
        i = j;
    }
}

// The end of the block a position stands in: its closing bracket, or the end of the text.
qsizetype blockEnd(const QString& text, qsizetype i) {
    int depth = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) ++depth;
        else if (text[i] == QLatin1Char('}') && --depth < 0) return i;
    }
    return i;
}

// Whether `name` is read between `from` and `to`: a use that is no cast to void of it.
bool readBetween(const QString& text, const QString& name, qsizetype from, qsizetype to) {
    const QRegularExpression use(QStringLiteral(R"((?<![\w.>:])%1\b)").arg(name));
    for (auto m = use.globalMatch(text.left(to), from); m.hasNext();) {
        const auto u = m.next();
        const bool cast = castBefore().match(text.left(u.capturedStart())).hasMatch() && after(text, u.capturedEnd()).first == QLatin1Char(';');
        if (!cast) return true;
    }
    return false;
}

// Each place a call to one of `names` throws its result away, as "line: how": cast to void
// (any spelling) or given to std::ignore, or stored in a name never read after (a cast of that
// name to void is no reading). What is read from the result (`(void)f().value()`) is another
// matter: reading a refused value is caught where it runs. A call on its own, its result
// unused, is the compiler's to refuse: it knows which function is called where a name is
// shared (the result is [[nodiscard]] and the build makes that warning an error).
QStringList droppedResults(const QString& source, const QSet<QString>& names) {
    if (names.isEmpty()) return {};
    const QString text = codeOnly(source);
    QStringList alternatives(names.begin(), names.end());
    alternatives.sort();
    const QRegularExpression call(QStringLiteral(R"(\b(%1)\s*(?:<[^;{}()]*>\s*)?\()").arg(alternatives.join(QLatin1Char('|'))));
    static const QRegularExpression stored(
        QStringLiteral(R"((?:^|[;{}]|\b(?:if|switch)\s*\()\s*(?:\[\[[^\]]*\]\]\s*)?(?:(?:const|static|constexpr)\s+)*)"
                       R"((?:auto|(?:::)?(?:step\s*::\s*)?Result\s*<[^;{}()]*>)\s*&{0,2}\s*([A-Za-z_]\w*)\s*[={(]\s*$)"));
    QStringList out;
    for (auto m = call.globalMatch(text); m.hasNext();) {
        const auto c = m.next();
        // The call's own closing bracket.
        int depth = 1;
        qsizetype close = c.capturedEnd();
        for (; close < text.size() && depth > 0; ++close) {
            if (text[close] == QLatin1Char('(')) ++depth;
            else if (text[close] == QLatin1Char(')')) --depth;
        }
        if (readFrom(text, close)) continue;
        const qsizetype start = chainStart(text, c.capturedStart(1));
        const QString chain = text.mid(start, c.capturedEnd(1) - start).simplified();
        const QString before = text.left(start);
        const qsizetype line = before.count(QLatin1Char('\n')) + 1;
        if (const auto cast = castBefore().match(before); cast.hasMatch()) {
            out << QStringLiteral("%1: %2 %3(...)").arg(line).arg(cast.captured(1).simplified(), chain);
        } else if (const auto kept = stored.match(before); kept.hasMatch()) {
            const auto [end, at] = after(text, close);
            if (end == QLatin1Char(';') && !readBetween(text, kept.captured(1), at, blockEnd(text, at)))
                out << QStringLiteral("%1: %2 = %3(...), never read").arg(line).arg(kept.captured(1), chain);
        }
    }
    return out;
}

// Each place an answer of a result (ok(), refused(), moved()) is thrown away by a cast to void in
// any spelling, negated or compared or not, as "line: how": the result is then never read. What
// the operand hands to a call (`(void)show(r.ok())`) is the call's to read.
QStringList droppedAnswers(const QString& source) {
    const QString text = codeOnly(source);
    static const QRegularExpression cast(
        QStringLiteral(R"(\(\s*void\s*\)|\bvoid\s*\(|\bstatic_cast\s*<\s*void\s*>\s*\(|\bstd\s*::\s*ignore\s*=|\bQ_UNUSED\s*\()"));
    static const QRegularExpression answer(QStringLiteral(R"((?:\.|->)\s*(ok|refused|moved)\s*\(\s*\))"));
    QStringList out;
    for (auto m = cast.globalMatch(text); m.hasNext();) {
        const auto c = m.next();
        // The operand to the end of its statement, with what stands inside a call's brackets left out.
        QString top;
        int call = 0;   // brackets of a call the operand makes, to the outermost
        int depth = c.captured(0).endsWith(QLatin1Char('(')) ? 1 : 0;
        for (qsizetype i = c.capturedEnd(); i < text.size(); ++i) {
            const QChar ch = text[i];
            if (call == 0 && (ch == QLatin1Char(';') || ch == QLatin1Char('{'))) break;
            if (ch == QLatin1Char('(')) {
                qsizetype j = i;
                while (j > 0 && text[j - 1].isSpace()) --j;
                qsizetype k = j;
                while (k > 0 && (text[k - 1].isLetterOrNumber() || text[k - 1] == QLatin1Char('_'))) --k;
                const QString name = text.mid(k, j - k);
                const bool asks = name == QLatin1String("ok") || name == QLatin1String("refused") || name == QLatin1String("moved");
                const bool named = !name.isEmpty() || (j > 0 && (text[j - 1] == QLatin1Char('>') || text[j - 1] == QLatin1Char(']')));
                if (call > 0 || (named && !asks)) {
                    ++call;
                    continue;
                }
                ++depth;
            } else if (ch == QLatin1Char(')')) {
                if (call > 0) {
                    --call;
                    continue;
                }
                if (--depth < 0) break;
            } else if (call > 0) {
                continue;
            }
            top += ch;
        }
        if (const auto a = answer.match(top); a.hasMatch())
            out << QStringLiteral("%1: %2 ...%3(), its answer never read")
                       .arg(text.left(c.capturedStart()).count(QLatin1Char('\n')) + 1)
                       .arg(c.captured(0).simplified(), a.captured(1));
    }
    return out;
}

TEST(DroppedResultsTest, AnAnswerOfAStepsResultThrownAwayIsFound) {
    struct Case {
        const char* text;
        const char* found;   // "line: cast ...answer(), its answer never read", empty for none
    };
    const Case cases[] = {
        {"(void)r.ok();", "1: (void) ...ok(), its answer never read"},
        {"(void)!r.ok();", "1: (void) ...ok(), its answer never read"},
        {"x();\n(void)!!step::run([] { f(); }).moved();", "2: (void) ...moved(), its answer never read"},
        {"(void)(r.refused() == false);", "1: (void) ...refused(), its answer never read"},
        {"static_cast<void>(!m_staging->file(3).ok());", "1: static_cast<void>( ...ok(), its answer never read"},
        {"void(!r.refused());", "1: void( ...refused(), its answer never read"},
        {"std::ignore = !r.ok();", "1: std::ignore = ...ok(), its answer never read"},
        {"Q_UNUSED(r->ok())", "1: Q_UNUSED( ...ok(), its answer never read"},
        // Handed to a call, read, or no answer at all.
        {"(void)show(r.ok());\n(void)!::write(fd, &b, 1);\n(void)stage(1, rows).value();", ""},
        {"if (!r.ok()) return;\nconst bool shown = r.refused();\n(void)shown;", ""},
        {"// (void)!r.ok();\nQStringLiteral(\"(void)r.ok();\");", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(droppedAnswers(QString::fromUtf8(c.text)).join(QLatin1Char('|')).toStdString(), c.found) << c.text;
}

TEST(DroppedResultsTest, AStepsResultThrownAwayInAnySpellingIsFound) {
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
        // Every spelling of the cast, the result in brackets or not.
        {"(void)(step::run([&] { f(); }));", "1: (void) step::run(...)"},
        {"(void)::step::run([&] { f(); });", "1: (void) ::step::run(...)"},
        {"void(step::run([&] { f(); }));", "1: void( step::run(...)"},
        {"void ( ( stage(1, rows) ) );", "1: void ( stage(...)"},
        {"static_cast<void>((rows.at(1).stage(1, rows)));", "1: static_cast<void>( rows.at(1).stage(...)"},
        {"Q_UNUSED(m_staging->file(3))", "1: Q_UNUSED( m_staging->file(...)"},
        {"std :: ignore = (m_staging.file(3));", "1: std :: ignore = m_staging.file(...)"},
        // Stored and never read, or read only by a cast to void.
        {"auto r = step::run([&] { f(); });\nnext();", "1: r = step::run(...), never read"},
        {"[[maybe_unused]] const step::Result<> staged = stage(1, rows);", "1: staged = stage(...), never read"},
        {"step::Result<qint64> n(m_staging->file(2));\nreturn 0;", "1: n = m_staging->file(...), never read"},
        {"auto&& r{stage(1, rows)};", "1: r = stage(...), never read"},
        {"const auto r = stage(1, rows);\n(void)r;\nQ_UNUSED(r);\nstd::ignore = r;", "1: r = stage(...), never read"},
        {"if (a) {\n    auto r = stage(1, rows);\n}\nr.refused();", "2: r = stage(...), never read"},
        {"const auto r = stage(1, rows);\nm_other.r = 1;\nns::r();", "1: r = stage(...), never read"},
        // What is read from the result is another matter: reading a refused value is caught where it runs.
        {"(void)stage(1, rows).value();", ""},
        {"(void)step::run(r, [&] { f(); })->size();", ""},
        {"(void)(stage(1, rows)).value();", ""},
        {"auto n = stage(1, rows).value();\nconst qint64 k = m_staging->file(3)->size();", ""},
        {"(void)m_sink.release();\n(void)readable;\n(void)!::write(fd, &b, 1);", ""},
        {"const auto staged = stage(1, rows);\nif (staged.refused()) step::show(staged.refusal());", ""},
        {"auto r = stage(1, rows);\nreturn r;", ""},
        {"if (auto r = stage(1, rows); r.refused()) return;", ""},
        {"step::Result<> r(stage(1, rows));\nshow(r);", ""},
        {"return stage(1, rows);\nshow(stage(1, rows));\nx = step::run([&] { f(); });\nconst bool ok = stage(1, rows).ok();", ""},
        {"(void)show(stage(1, rows));\nstd::function<void(int)> done;\nvoid (X::*click)();", ""},
        {"step::Result<> stage(qint64 workstation);\nstep::Result<qint64> gerserv::Staging::file(int n) {\nvoid run(int);", ""},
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
        for (const QString& cast : droppedResults(it.value(), names) + droppedAnswers(it.value()))
            ADD_FAILURE() << it.key().toStdString() << ":" << cast.toStdString()
                          << ": this throws away what a step gives back, and a refusal there would vanish, nothing shown. Show it "
                             "(step::show), pass it on to the step under way (step::refuse(r.refusal())) or give it to the caller.";
}

} // namespace
