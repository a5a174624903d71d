// Folders use only the folders below them: base <- db <- common <- rules/<area> (the engine),
// base <- platform <- forms (the widgets the screens share), then panels <- screen folders <-
// app; screen folders never use each other, and an area's rules use only the areas they name,
// never in a circle. The engine uses only the engine and includes no header of a Qt module that
// draws. The engine's tests (and the fixtures they take) include only the engine and its
// fixtures, and no header of a Qt module that draws. Every form of include counts: a path from the
// root, one relative to the including file ("../../platform/Ui.h"), a module's path
// (<QtWidgets/QWidget>) or a Qt class header (<QWidget>). Inside one folder, its sub-folders
// (protocols/rmx, protocols/invoice, ...) include each other one way only. An include whose
// header is not written after it (a macro, a comment between) could reach anything: it is
// refused, in every file, as the build refuses it in the tests. The folders and what each uses
// come from the build's declarations (layers.txt).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Layers {
    QMap<QString, QStringList> uses;   // folder (or rules/<area>) -> the folders it names
    QStringList screens;               // the screen folders
    QStringList engine;                // the folders below the screens that link no widgets
    QStringList engineTests;           // the folders of tests/ whose programs test the engine alone
};

Layers readLayers(const QString& path) {
    Layers l;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return l;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString key = line.section(QLatin1Char(':'), 0, 0).trimmed();
        const QStringList values = line.section(QLatin1Char(':'), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (key == QLatin1String("screens")) l.screens = values;
        else if (key == QLatin1String("engine")) l.engine = values;
        else if (key == QLatin1String("engine-tests")) l.engineTests = values;
        else l.uses.insert(key, values);
    }
    return l;
}

bool isRules(const QString& folder) { return folder.startsWith(QLatin1String("rules/")) && folder.count(QLatin1Char('/')) == 1; }

// The layer of a folder: higher layers may use lower ones; -1 for a folder outside the order.
// The database and the platform stand side by side, and so do the rules and the forms.
int rank(const Layers& l, const QString& folder) {
    static const QMap<QString, int> order = {{QStringLiteral("base"), 0}, {QStringLiteral("db"), 1}, {QStringLiteral("platform"), 1},
                                             {QStringLiteral("common"), 2}, {QStringLiteral("forms"), 3}};
    if (order.contains(folder)) return order.value(folder);
    if (isRules(folder)) return 3;
    if (folder == QLatin1String("panels")) return 4;
    if (l.screens.contains(folder)) return 5;
    if (folder == QLatin1String("app")) return 6;
    return -1;
}

// The folders that must stand in the engine: the database, what the rules share and every
// area's rules.
bool belowTheScreens(const QString& folder) {
    return folder == QLatin1String("base") || folder == QLatin1String("db") || folder == QLatin1String("common") || isRules(folder);
}

// Whether an include names a header of a Qt module that draws: the widgets, painting or printing.
bool drawingHeader(const QString& header) {
    static const QStringList modules = {QStringLiteral("QtWidgets"), QStringLiteral("QtGui"),       QStringLiteral("QtPrintSupport"),
                                        QStringLiteral("QtOpenGL"),  QStringLiteral("QtOpenGLWidgets"), QStringLiteral("QtSvg"),
                                        QStringLiteral("QtSvgWidgets")};
    if (header.contains(QLatin1Char('/'))) return modules.contains(header.section(QLatin1Char('/'), 0, 0));
    if (modules.contains(header)) return true;
    static const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    for (const QString& m : modules)
        if (QFile::exists(headers + QLatin1Char('/') + m + QLatin1Char('/') + header)) return true;
    return false;
}

// Whether a folder reaches itself through the areas' uses of each other.
bool inCircle(const Layers& l, const QString& folder) {
    QSet<QString> seen;
    QStringList todo = l.uses.value(folder);
    while (!todo.isEmpty()) {
        const QString next = todo.takeFirst();
        if (next == folder) return true;
        if (!isRules(next) || seen.contains(next)) continue;   // a use up is told as such
        seen.insert(next);
        todo << l.uses.value(next);
    }
    return false;
}

// A declared use that points up, sideways between screen folders or panels, out of the
// order, or round a circle of areas' rules.
QStringList badDeclarations(const Layers& l) {
    QStringList bad;
    for (auto it = l.uses.begin(); it != l.uses.end(); ++it) {
        const int own = rank(l, it.key());
        if (own < 0) bad << it.key() + QStringLiteral(": no layer");
        for (const QString& used : it.value()) {
            const bool areaToArea = isRules(it.key()) && isRules(used) && used != it.key();
            if (rank(l, used) < 0 || (rank(l, used) >= own && !areaToArea)) bad << it.key() + QStringLiteral(" uses ") + used;
        }
        if (isRules(it.key()) && inCircle(l, it.key())) bad << it.key() + QStringLiteral(": uses itself in a circle");
        if (belowTheScreens(it.key()) && !l.engine.contains(it.key())) bad << it.key() + QStringLiteral(": not of the engine");
        if (l.engine.contains(it.key()))
            for (const QString& used : it.value())
                if (!l.engine.contains(used)) bad << it.key() + QStringLiteral(" uses ") + used + QStringLiteral(", which draws");
    }
    return bad;
}

// The declared folder a path lies in: rules/<area> for an area's rules, else its top folder;
// empty when none is declared.
QString folderOf(const Layers& l, const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > 2 && parts[0] == QLatin1String("rules")) {
        const QString area = parts[0] + QLatin1Char('/') + parts[1];
        return l.uses.contains(area) ? area : QString();
    }
    return parts.size() > 1 && l.uses.contains(parts[0]) ? parts[0] : QString();
}

// The folders a folder may include from: itself and everything it uses, directly or not.
QSet<QString> reachable(const Layers& l, const QString& folder) {
    QSet<QString> seen{folder};
    QStringList todo{folder};
    while (!todo.isEmpty()) {
        for (const QString& used : l.uses.value(todo.takeFirst()))
            if (!seen.contains(used)) {
                seen.insert(used);
                todo << used;
            }
    }
    return seen;
}

// Whether a file of the tree (a path from the root) is there.
using Exists = std::function<bool(const QString&)>;

// One include of a file: as written, and the path from the root of what it names (empty for one
// outside the tree). A quoted include is looked for beside the including file first, as the
// compiler does, then from the root; a relative one ("../x/Y.h") is resolved against the file.
// A directive continued on the next line is read whole, as the compiler reads it. One whose
// header is not written right after it (through a macro, behind a comment, or spelled
// %:include, #include_next, #import) is unreadable: the checks cannot tell what it reaches.
struct Include {
    QString line, spelled, path;
    bool inTree = false;       // names a file of the tree
    bool unreadable = false;   // names no header a check can read
};

QList<Include> includesOf(const QString& path, const QString& text, const Exists& exists) {
    static const QRegularExpression continued(QStringLiteral(R"(\\\r?\n)"));
    static const QRegularExpression directive(QStringLiteral(R"(^[ \t]*(?:#|%:)[ \t]*(?:include|import)\w*.*$)"),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*(["<])([^">]+)[">])"));
    const QString dir = path.section(QLatin1Char('/'), 0, -2);
    QList<Include> out;
    const QString joined = QString(text).replace(continued, QString());
    for (auto m = directive.globalMatch(joined); m.hasNext();) {
        const QString line = m.next().captured(0).trimmed();
        const auto match = include.match(line);
        if (!match.hasMatch()) {
            Include i{line, line, QString()};
            i.unreadable = true;
            out << i;
            continue;
        }
        Include i{match.captured(0).trimmed(), match.captured(2).trimmed(), QString()};
        const bool quoted = match.captured(1) == QLatin1String("\"");
        const QString beside = QDir::cleanPath(dir.isEmpty() ? i.spelled : dir + QLatin1Char('/') + i.spelled);
        if (quoted && (i.spelled.startsWith(QLatin1String("../")) || i.spelled.startsWith(QLatin1String("./")))) {
            i.path = beside.startsWith(QLatin1String("../")) ? QString() : beside;
            i.inTree = !i.path.isEmpty();
        } else if (quoted && exists(beside)) {
            i.path = beside;
            i.inTree = true;
        } else {
            i.path = QDir::cleanPath(i.spelled);
            i.inTree = exists(i.path);
        }
        out << i;
    }
    return out;
}

// Whether a file is a test of the engine: tests/<folder>/... of an engine test program.
bool engineTest(const Layers& l, const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.size() > 2 && parts[0] == QLatin1String("tests") && l.engineTests.contains(parts[1]);
}

// The includes of one file that name a folder it may not use, and in the engine, those of a Qt
// module that draws; each told as a sentence. A file of a folder may use what its folder uses; a
// test of the engine, or a fixture one takes (`engineFixture`), the engine alone. The screens'
// tests are left to the build.
QStringList badIncludes(const Layers& l, const QString& path, const QString& text, const Exists& exists, bool engineFixture = false) {
    const bool test = path.startsWith(QLatin1String("tests/"));
    QStringList bad;
    for (const Include& i : includesOf(path, text, exists))
        if (i.unreadable)
            bad << i.line + QStringLiteral(": the header is not written after the include (a macro, a comment or another spelling "
                                           "of the directive), so neither the build nor this check can tell which folder it reaches. "
                                           "Write its name right after #include: \"folder/Header.h\" or <Header>");
    if (test && !engineTest(l, path) && !engineFixture) return bad;
    const QString own = test ? QString() : folderOf(l, path);
    const QSet<QString> allowed = test ? QSet<QString>(l.engine.begin(), l.engine.end()) : reachable(l, own);
    const bool engine = test || l.engine.contains(own);
    for (const Include& i : includesOf(path, text, exists)) {
        if (i.unreadable) continue;
        const QString target = folderOf(l, i.path);
        const QString named = i.path == i.spelled ? QString() : QStringLiteral(" (") + i.path + QLatin1Char(')');
        if (!target.isEmpty() && !allowed.contains(target)) {
            if (test)
                bad << i.line + named + QStringLiteral(" reaches ") + target +
                           QStringLiteral("/, which is not of the engine: a test that needs it belongs to the tests of a folder that links it");
            else
                bad << i.line + named + QStringLiteral(" reaches ") + target + QStringLiteral("/, which ") + own +
                           QStringLiteral(" does not use") + (engine ? QStringLiteral(" (the engine uses only the engine)") : QString());
        } else if (engine && !i.inTree && drawingHeader(i.spelled)) {
            bad << i.line + QStringLiteral(" is a header of a Qt module that draws, and the engine") +
                       (test ? QStringLiteral("'s tests draw") : QStringLiteral(" draws")) + QStringLiteral(" nothing");
        }
    }
    return bad;
}

// The fixtures of tests/support the engine's tests take, at any depth, each with the file that
// takes it first: `files` maps the paths of tests/ to their texts. A fixture's header and its
// source go together.
QMap<QString, QString> engineFixtures(const Layers& l, const QMap<QString, QString>& files, const Exists& exists) {
    QMap<QString, QString> taken;
    QStringList todo;
    for (auto it = files.begin(); it != files.end(); ++it)
        if (engineTest(l, it.key())) todo << it.key();
    while (!todo.isEmpty()) {
        const QString from = todo.takeFirst();
        for (const Include& i : includesOf(from, files.value(from), exists)) {
            if (!i.path.startsWith(QLatin1String("tests/support/"))) continue;
            const QString stem = i.path.section(QLatin1Char('.'), 0, 0);
            for (const QString& p : {stem + QStringLiteral(".h"), stem + QStringLiteral(".cpp")})
                if (files.contains(p) && !taken.contains(p) && !engineTest(l, p)) {
                    taken.insert(p, engineTest(l, from) ? from : taken.value(from));
                    todo << p;
                }
        }
    }
    return taken;
}

// The sub-folder of a library a path lies in (protocols/rmx for protocols/rmx/RmxSteps.h),
// empty for the library's own files.
QString subfolderOf(const QString& library, const QString& path) {
    const QStringList rest = path.mid(library.size() + 1).split(QLatin1Char('/'));
    return rest.size() > 1 ? library + QLatin1Char('/') + rest.first() : QString();
}

// The sub-folders that include one another round a circle, each once, sorted: files maps
// a path to its text. A library's own files may be included from its sub-folders.
QStringList subfolderCircles(const Layers& l, const QMap<QString, QString>& files) {
    const Exists inFiles = [&](const QString& p) { return files.contains(p); };
    QMap<QString, QSet<QString>> edges;
    for (auto f = files.begin(); f != files.end(); ++f) {
        const QString library = folderOf(l, f.key());
        const QString from = library.isEmpty() ? QString() : subfolderOf(library, f.key());
        if (from.isEmpty()) continue;
        for (const Include& i : includesOf(f.key(), f.value(), inFiles)) {
            const QString target = i.path;
            if (folderOf(l, target) != library) continue;
            const QString to = subfolderOf(library, target);
            if (!to.isEmpty() && to != from) edges[from].insert(to);
        }
    }
    QStringList circles;
    for (auto it = edges.begin(); it != edges.end(); ++it) {
        QSet<QString> seen;
        QStringList todo(it.value().begin(), it.value().end());
        while (!todo.isEmpty()) {
            const QString next = todo.takeFirst();
            if (next == it.key()) {
                circles << it.key();
                break;
            }
            if (seen.contains(next)) continue;
            seen.insert(next);
            const QSet<QString> more = edges.value(next);
            todo << QStringList(more.begin(), more.end());
        }
    }
    return circles;
}

Layers intended() {
    Layers l;
    l.screens = QStringList{QStringLiteral("quality"), QStringLiteral("protocols"), QStringLiteral("reports")};
    l.engine = QStringList{QStringLiteral("base"), QStringLiteral("db"), QStringLiteral("common"), QStringLiteral("rules/billing"),
                           QStringLiteral("rules/fiscal"), QStringLiteral("rules/serviceorder")};
    l.uses = {{QStringLiteral("base"), {}},
              {QStringLiteral("platform"), {QStringLiteral("base")}},
              {QStringLiteral("db"), {QStringLiteral("base")}},
              {QStringLiteral("common"), {QStringLiteral("db")}},
              {QStringLiteral("rules/billing"), {QStringLiteral("common")}},
              {QStringLiteral("rules/fiscal"), {QStringLiteral("common")}},
              {QStringLiteral("rules/serviceorder"), {QStringLiteral("rules/billing")}},
              {QStringLiteral("forms"), {QStringLiteral("common"), QStringLiteral("platform")}},
              {QStringLiteral("panels"), {QStringLiteral("forms"), QStringLiteral("rules/serviceorder"), QStringLiteral("rules/fiscal")}},
              {QStringLiteral("quality"), {QStringLiteral("panels")}},
              {QStringLiteral("protocols"), {QStringLiteral("panels")}},
              {QStringLiteral("reports"), {QStringLiteral("panels")}},
              {QStringLiteral("app"), {QStringLiteral("quality"), QStringLiteral("protocols"), QStringLiteral("reports"), QStringLiteral("panels")}}};
    l.engineTests = QStringList{QStringLiteral("base"), QStringLiteral("db"), QStringLiteral("common"), QStringLiteral("rules")};
    return l;
}

TEST(IncludeDirectionTest, AnIncludeUpOrSidewaysBetweenScreenFoldersIsCaught) {
    const Layers l = intended();
    struct Case {
        const char* folder;   // or a file's path
        const char* text;
        bool allowed;
    };
    const Case cases[] = {
        {"db", "#include \"base/RuntimeError.h\"", true},
        {"platform", "#include \"db/Sql.h\"", false},
        {"db", "#include \"common/Money.h\"", false},
        {"common", "#include \"panels/SearchHost.h\"", false},
        {"common", "#include \"base/Machine.h\"", true},   // two layers down
        // The engine draws nothing: neither the platform's widgets nor a Qt module that draws.
        {"db", "#include \"platform/Ui.h\"", false},
        {"common", "#include \"platform/FlexGrid.h\"", false},
        {"rules/fiscal", "#include \"forms/Refusals.h\"", false},
        {"common", "#include <QWidget>", false},
        {"rules/billing", "#include <QtWidgets/QLabel>", false},
        {"db", "#include <QtWidgets>", false},
        {"common", "#include <QFont>", false},   // painting
        {"rules/serviceorder", " # include <QPrinter>", false},
        {"common", "#include <QString>\n#include <QDate>\n#include <optional>", true},
        {"db", "#include <QSqlQuery>", true},
        {"forms", "#include <QWidget>\n#include \"platform/FlexGrid.h\"\n#include \"common/GridTable.h\"", true},
        {"forms", "#include \"rules/billing/BillingValues.h\"", false},   // beside the rules, not above them
        {"panels", "#include \"forms/Frame.h\"\n#include <QLabel>", true},
        {"panels", "#include \"quality/VerdictUnit.h\"", false},
        {"quality", "#include \"panels/OsHeaderPanel.h\"", true},
        {"quality", "#include \"protocols/Rmr.h\"", false},
        {"reports", "  #  include <quality/VerdictUnit.h>", false},
        {"quality", "#include \"app/ABERTURA.h\"", false},
        {"app", "#include \"quality/MORVAN_FRMVELDO_ORDEMSERVICO.h\"", true},
        {"app", "#include \"reports/X.h\"\n#include \"protocols/Y.h\"", true},
        {"quality", "#include \"quality/VerdictUnit.h\"\n#include <QString>\n#include \"FormTest.moc\"", true},
        {"common", "// #include \"panels/SearchHost.h\" in a comment\n", true},
        {"common", "#include \"rules/billing/BillingValues.h\"", false},
        {"rules/billing", "#include \"common/Money.h\"\n#include \"db/Sql.h\"", true},
        {"rules/billing", "#include \"rules/billing/BillingValues.h\"", true},
        {"rules/billing", "#include \"rules/serviceorder/StageLetters.h\"", false},   // an area it does not name
        {"rules/billing", "#include \"rules/fiscal/TaxRules.h\"", false},
        {"rules/serviceorder", "#include \"rules/billing/BillingValues.h\"", true},
        {"rules/fiscal", "#include \"panels/OccFilter.h\"", false},
        {"panels", "#include \"rules/billing/BillingValues.h\"", true},   // through the service order's rules
        {"quality", "#include \"rules/fiscal/TaxRules.h\"", true},
        {"app", "#include \"rules/serviceorder/StageLetters.h\"", true},
        // Every form of include, in the engine's sources and in its tests, told by the file's
        // path: relative paths resolved against the including file, a module's path, a Qt class
        // header, either quotes.
        {"db/sub/Conn.cpp", "#include \"../../platform/Ui.h\"", false},
        {"db/Conn.cpp", "#include \"./../platform/Ui.h\"", false},
        {"rules/fiscal/TaxRules.cpp", "#include \"../../forms/Refusals.h\"", false},
        {"rules/fiscal/TaxRules.cpp", "#include \"../billing/BillingValues.h\"", false},   // an area it does not name
        {"rules/serviceorder/Gate.cpp", "#include \"../billing/BillingValues.h\"", true},
        {"common/step/Step.cpp", "#include \"../Money.h\"\n#include \"./Result.h\"\n#include \"../../db/Sql.h\"", true},
        {"quality/Verdict.cpp", "#include \"../protocols/Rmr.h\"", false},
        {"db/Conn.cpp", "#include \"QtWidgets/QWidget\"", false},
        {"db/Conn.cpp", "#include \"../../../usr/include/x.h\"", true},   // outside the tree: not a folder of it
        {"tests/db/ConnTest.cpp", "#include <QtWidgets/QWidget>", false},
        {"tests/db/ConnTest.cpp", "#include <QWidget>", false},
        {"tests/common/step/StepTest.cpp", "#include \"../../../forms/Refusals.h\"", false},
        {"tests/rules/GateTest.cpp", "#include \"platform/Ui.h\"", false},
        {"tests/rules/GateTest.cpp",
         "#include \"tests/support/DbFixture.h\"\n#include \"../support/Rulings.h\"\n#include \"rules/fiscal/TaxRules.h\"\n"
         "#include \"panels/../db/Sql.h\"\n#include <QSqlQuery>\n#include <gtest/gtest.h>",
         true},
        // The screens' tests and fixtures are the build's to check.
        {"tests/forms/FrameTest.cpp", "#include <QWidget>\n#include \"platform/Ui.h\"", true},
        {"tests/support/ScreenTest.cpp", "#include \"platform/Ui.h\"", true},
        // A header the include does not name where it stands is refused wherever it points, in
        // every file; a directive continued on the next line is read whole.
        {"db", "#define H \"platform/Ui.h\"\n#include H", false},
        {"quality", "#define H \"quality/VerdictUnit.h\"\n#include H", false},
        {"db", "#define W(x) <Qt##x/QWidget>\n  #  include W(Widgets)", false},
        {"db", "#include /* the widgets */ \"platform/Ui.h\"", false},
        {"common", "%:include \"base/Machine.h\"", false},
        {"common", "#include_next <QString>", false},
        {"common", "#import \"base/Machine.h\"", false},
        {"tests/forms/FrameTest.cpp", "#define W <QWidget>\n#include W", false},
        {"db", "#include \\\n    \"platform/Ui.h\"", false},
        {"common", "#\\\ninclude \"base/Machine.h\"", true},
        {"common", "#define TEXT \"#include H\"\n#define LONG \\\n    1", true},
    };
    const Exists none = [](const QString&) { return false; };
    for (const Case& c : cases) {
        // A folder stands for a file of its own.
        const QString path = QString::fromUtf8(c.folder).contains(QLatin1Char('.')) ? QString::fromUtf8(c.folder)
                                                                                     : QString::fromUtf8(c.folder) + QStringLiteral("/X.cpp");
        EXPECT_EQ(badIncludes(l, path, QString::fromUtf8(c.text), none).isEmpty(), c.allowed) << c.folder << ": " << c.text;
    }
    const QStringList macro = badIncludes(l, QStringLiteral("quality/X.cpp"), QStringLiteral("#define H \"quality/Y.h\"\n#include H"), none);
    ASSERT_EQ(macro.size(), 1);
    EXPECT_TRUE(macro.first().startsWith(QLatin1String("#include H: the header is not written after the include"))) << macro.first().toStdString();
    // A quoted include is found beside its file before the root, as the compiler finds it.
    const Exists besideIt = [](const QString& p) { return p == QLatin1String("db/platform/Ui.h"); };
    EXPECT_TRUE(badIncludes(l, QStringLiteral("db/Conn.cpp"), QStringLiteral("#include \"platform/Ui.h\""), besideIt).isEmpty());
    EXPECT_FALSE(badIncludes(l, QStringLiteral("db/Conn.cpp"), QStringLiteral("#include <platform/Ui.h>"), besideIt).isEmpty());
    const Exists qtNamed = [](const QString& p) { return p == QLatin1String("db/QWidget"); };
    EXPECT_TRUE(badIncludes(l, QStringLiteral("db/Conn.cpp"), QStringLiteral("#include \"QWidget\""), qtNamed).isEmpty());

    // A fixture an engine test takes, at any depth, is held to the engine too; one only the
    // screens' tests take is not.
    const QMap<QString, QString> tests = {
        {QStringLiteral("tests/rules/GateTest.cpp"), QStringLiteral("#include \"tests/support/DbFixture.h\"\n#include \"../support/Rulings.h\"")},
        {QStringLiteral("tests/support/DbFixture.h"), QStringLiteral("#include \"tests/support/DbSets.h\"")},
        {QStringLiteral("tests/support/DbFixture.cpp"), QStringLiteral("#include \"tests/support/DbFixture.h\"")},
        {QStringLiteral("tests/support/DbSets.h"), QStringLiteral("#include \"db/Schema.h\"")},
        {QStringLiteral("tests/support/Rulings.h"), QStringLiteral("#include \"common/RuleEngine.h\"")},
        {QStringLiteral("tests/support/ScreenTest.h"), QStringLiteral("#include \"tests/support/DbFixture.h\"\n#include \"platform/Ui.h\"")},
        {QStringLiteral("tests/forms/FrameTest.cpp"), QStringLiteral("#include \"tests/support/ScreenTest.h\"")},
    };
    const Exists inTests = [&](const QString& p) { return tests.contains(p); };
    const QMap<QString, QString> taken = engineFixtures(l, tests, inTests);
    EXPECT_EQ(taken.keys(), (QStringList{QStringLiteral("tests/support/DbFixture.cpp"), QStringLiteral("tests/support/DbFixture.h"),
                                         QStringLiteral("tests/support/DbSets.h"), QStringLiteral("tests/support/Rulings.h")}));
    EXPECT_EQ(taken.value(QStringLiteral("tests/support/DbSets.h")), QStringLiteral("tests/rules/GateTest.cpp"));
    QMap<QString, QString> reaching = tests;
    reaching[QStringLiteral("tests/rules/GateTest.cpp")] += QStringLiteral("\n#include \"tests/support/ScreenTest.h\"");
    EXPECT_TRUE(engineFixtures(l, reaching, inTests).contains(QStringLiteral("tests/support/ScreenTest.h")));
    EXPECT_FALSE(badIncludes(l, QStringLiteral("tests/support/ScreenTest.h"), tests.value(QStringLiteral("tests/support/ScreenTest.h")), inTests, true).isEmpty());

    Layers sideways = l;
    sideways.uses[QStringLiteral("quality")] << QStringLiteral("protocols");
    EXPECT_EQ(badDeclarations(sideways), QStringList{QStringLiteral("quality uses protocols")});
    Layers up = l;
    up.uses[QStringLiteral("common")] << QStringLiteral("panels");
    EXPECT_EQ(badDeclarations(up), (QStringList{QStringLiteral("common uses panels"), QStringLiteral("common uses panels, which draws")}));
    Layers rulesUp = l;
    rulesUp.uses[QStringLiteral("rules/fiscal")] << QStringLiteral("panels");
    EXPECT_EQ(badDeclarations(rulesUp),
              (QStringList{QStringLiteral("rules/fiscal uses panels"), QStringLiteral("rules/fiscal uses panels, which draws")}));
    // The engine uses no widgets, however low they stand, and what the rules stand on stays in it.
    Layers drawing = l;
    drawing.uses[QStringLiteral("common")] << QStringLiteral("platform");
    EXPECT_EQ(badDeclarations(drawing), QStringList{QStringLiteral("common uses platform, which draws")});
    Layers unmarked = l;
    unmarked.engine.removeAll(QStringLiteral("rules/fiscal"));
    EXPECT_EQ(badDeclarations(unmarked), QStringList{QStringLiteral("rules/fiscal: not of the engine")});
    Layers dbDrawing = l;
    dbDrawing.uses[QStringLiteral("db")] = QStringList{QStringLiteral("platform")};
    EXPECT_EQ(badDeclarations(dbDrawing), (QStringList{QStringLiteral("db uses platform"), QStringLiteral("db uses platform, which draws")}));
    Layers circle = l;
    circle.uses[QStringLiteral("rules/billing")] << QStringLiteral("rules/serviceorder");
    EXPECT_EQ(badDeclarations(circle), (QStringList{QStringLiteral("rules/billing: uses itself in a circle"),
                                                    QStringLiteral("rules/serviceorder: uses itself in a circle")}));
    const QMap<QString, QString> oneWay = {
        {QStringLiteral("protocols/rmx/RmxClosing.cpp"), QStringLiteral("#include \"protocols/invoice/OutgoingInvoice.h\"\n#include \"protocols/RmxRecord.h\"")},
        {QStringLiteral("protocols/invoice/InvoiceWriting.h"), QStringLiteral("#include \"protocols/RmxRecord.h\"\n#include \"quality/X.h\"")},
        {QStringLiteral("protocols/RmxRecord.h"), QStringLiteral("#include \"protocols/RmxGrids.h\"")},
        {QStringLiteral("protocols/rme/RmeWriters.cpp"), QStringLiteral("#include \"protocols/rme/RmeSteps.h\"")},
    };
    EXPECT_TRUE(subfolderCircles(l, oneWay).isEmpty());
    QMap<QString, QString> bothWays = oneWay;
    bothWays[QStringLiteral("protocols/invoice/ComplementaryText.h")] = QStringLiteral("#include \"protocols/rmx/RmxRecord.h\"");
    EXPECT_EQ(subfolderCircles(l, bothWays), (QStringList{QStringLiteral("protocols/invoice"), QStringLiteral("protocols/rmx")}));
    QMap<QString, QString> roundThree = oneWay;
    roundThree[QStringLiteral("protocols/invoice/ItemRows.cpp")] = QStringLiteral("#include \"protocols/rme/RmeSteps.h\"");
    roundThree[QStringLiteral("protocols/rme/RmeSteps.h")] = QStringLiteral("// #include \"protocols/rmx/RmxSteps.h\"\n#include \"protocols/rmx/RmxSteps.h\"");
    EXPECT_EQ(subfolderCircles(l, roundThree),
              (QStringList{QStringLiteral("protocols/invoice"), QStringLiteral("protocols/rme"), QStringLiteral("protocols/rmx")}));

    Layers ownArea = l;
    ownArea.uses[QStringLiteral("rules/fiscal")] << QStringLiteral("rules/fiscal");
    EXPECT_FALSE(badDeclarations(ownArea).isEmpty());
    EXPECT_TRUE(badDeclarations(l).isEmpty());
}

TEST(IncludeDirectionTest, TheTreeKeepsItsLayers) {
    const Layers l = readLayers(QStringLiteral(TESRON_LAYERS_FILE));
    ASSERT_TRUE(l.uses.contains(QStringLiteral("platform"))) << "no layer declarations in " << TESRON_LAYERS_FILE;
    EXPECT_EQ(badDeclarations(l), QStringList());

    const QDir root(QStringLiteral(TESRON_SOURCE_DIR));
    const Exists exists = [&](const QString& p) { return QFileInfo::exists(root.filePath(p)); };
    int files = 0;
    QMap<QString, QString> texts, tests;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder.startsWith(QLatin1Char('.')) || folder == QLatin1String("bench") || folder == QLatin1String("scripts") ||
            folder.startsWith(QLatin1String("build")))
            continue;
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            const QString path = root.relativeFilePath(f.fileName());
            if (folder == QLatin1String("tests")) {
                ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
                tests.insert(path, QString::fromUtf8(f.readAll()));
                continue;
            }
            // A folder of sources has its library, declared with what it uses; under rules/, each area's folder.
            const QString own = folderOf(l, path);
            if (own.isEmpty()) {
                ADD_FAILURE() << path.toStdString() << ": its folder holds sources but declares no library";
                continue;
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            ++files;
            texts.insert(path, QString::fromUtf8(f.readAll()));
            for (const QString& bad : badIncludes(l, path, texts.value(path), exists))
                ADD_FAILURE() << path.toStdString() << ": " << bad.toStdString();
        }
    }
    // The engine's tests and the fixtures they take; the screens' tests are the build's.
    const QMap<QString, QString> fixtures = engineFixtures(l, tests, exists);
    int engineTests = 0;
    for (auto it = tests.begin(); it != tests.end(); ++it) {
        // Every test names its headers where it includes them; the engine's are held to the engine.
        const bool fixture = fixtures.contains(it.key());
        if (engineTest(l, it.key()) || fixture) ++engineTests;
        const QString taker = fixture ? QStringLiteral(" (taken by ") + fixtures.value(it.key()) + QLatin1Char(')') : QString();
        for (const QString& bad : badIncludes(l, it.key(), it.value(), exists, fixture))
            ADD_FAILURE() << it.key().toStdString() << taker.toStdString() << ": " << bad.toStdString();
    }
    EXPECT_GT(engineTests, 20) << "the engine's tests were not found (engine-tests in " << TESRON_LAYERS_FILE << ")";
    EXPECT_TRUE(fixtures.contains(QStringLiteral("tests/support/DbFixture.h")));
    EXPECT_GT(files, 100);
    EXPECT_EQ(subfolderCircles(l, texts), QStringList()) << "sub-folders that include each other";
}

} // namespace
