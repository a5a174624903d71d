// Folders use only the folders below them: base <- db <- common <- rules/<area> (the engine),
// base <- platform <- forms (the widgets the screens share), then panels <- screen folders <-
// app; screen folders never use each other, and an area's rules use only the areas they name,
// never in a circle. The engine uses only the engine and includes no header of a library that
// draws or prints. The engine's tests and their fixtures include only the engine; every other
// test program and benchmark only the folders it links. Inside one folder, its sub-folders
// (protocols/rmx, protocols/invoice, ...) include each other one way only.
//
// Each object of the build is judged by what the compiler read to make it: the dependency list
// ninja keeps of it, whatever the include's spelling (a macro, a comment inside the directive, a
// relative path, a Qt module's path). Every header of a folder is compiled on its own too
// (CMakeLists.txt), so what a header includes is judged as its folder's even where no source of
// the folder includes it. A fault is told with the line that brings the header in, read from the
// object's preprocessed text. The folders, what each uses and what each program is judged as or
// links come from the build's declarations (layers.txt).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Layers {
    QMap<QString, QStringList> uses;    // folder (or rules/<area>) -> the folders it names
    QStringList screens;                // the screen folders
    QStringList engine;                 // the folders below the screens that link no widgets
    QStringList engineTests;            // the folders of tests/ whose programs test the engine alone
    QMap<QString, QString> programs;    // target -> the folder its objects are judged as
    QMap<QString, QStringList> links;   // test program or benchmark -> the folders it links
    QStringList engineFixtures;         // targets of the fixtures the engine's tests take
    QStringList fixtures;               // targets of the screens' fixtures, held to no folder's list
};

Layers readLayers(const QString& path) {
    Layers l;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return l;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString key = line.section(QLatin1Char(':'), 0, 0).trimmed();
        const auto values = [](const QString& text) { return text.split(QLatin1Char(';'), Qt::SkipEmptyParts); };
        if (key == QLatin1String("screens")) l.screens = values(line.section(QLatin1Char(':'), 1));
        else if (key == QLatin1String("engine")) l.engine = values(line.section(QLatin1Char(':'), 1));
        else if (key == QLatin1String("engine-tests")) l.engineTests = values(line.section(QLatin1Char(':'), 1));
        else if (key == QLatin1String("engine-fixtures")) l.engineFixtures = values(line.section(QLatin1Char(':'), 1));
        else if (key == QLatin1String("fixtures")) l.fixtures = values(line.section(QLatin1Char(':'), 1));
        else if (key == QLatin1String("program")) l.programs.insert(line.section(QLatin1Char(':'), 1, 1), line.section(QLatin1Char(':'), 2));
        else if (key == QLatin1String("links")) l.links.insert(line.section(QLatin1Char(':'), 1, 1), values(line.section(QLatin1Char(':'), 2)));
        else l.uses.insert(key, values(line.section(QLatin1Char(':'), 1)));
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

// The declared folder a path of the tree lies in: rules/<area> for an area's rules, else its top
// folder; empty when none is declared.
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

// The library that draws or prints a header outside the tree belongs to (Qt's widgets, painting,
// printing, OpenGL or SVG modules, the print server's, the bar codes', OpenGL's), empty for any
// other. `qtHeaders` is where Qt's modules keep their headers.
QString drawingLibrary(const QString& header, const QString& qtHeaders) {
    static const QStringList modules = {QStringLiteral("QtWidgets"), QStringLiteral("QtGui"),          QStringLiteral("QtPrintSupport"),
                                        QStringLiteral("QtOpenGL"),  QStringLiteral("QtOpenGLWidgets"), QStringLiteral("QtSvg"),
                                        QStringLiteral("QtSvgWidgets")};
    if (header.startsWith(qtHeaders + QLatin1Char('/'))) {
        const QString module = header.mid(qtHeaders.size() + 1).section(QLatin1Char('/'), 0, 0);
        return modules.contains(module) ? QStringLiteral("Qt's ") + module : QString();
    }
    if (header.contains(QLatin1String("/cups/"))) return QStringLiteral("the print server's (cups)");
    if (header.endsWith(QLatin1String("/zint.h"))) return QStringLiteral("the bar codes' (zint)");
    if (header.contains(QLatin1String("/GL/"))) return QStringLiteral("OpenGL");
    return {};
}

// One object of the build, as its dependency list tells it.
struct Object {
    QString path;            // the object, in the build folder
    QString target;          // the target it is built for
    QString file;            // what it is made from: a path from the root (a header for one compiled alone)
    QStringList headers;     // what the compiler read besides: paths from the root for the tree's, absolute for others
};

// The target an object is built for, from its path (CMakeFiles/<target>.dir/...).
QString targetOf(const QString& object) {
    static const QRegularExpression dir(QStringLiteral(R"((?:^|/)CMakeFiles/([^/]+)\.dir/)"));
    return dir.match(object).captured(1);
}

// Paths as the compiler gave them (relative to the build folder, or absolute) turned into paths
// from the root for the tree's files, absolute ones for others, with links resolved; the build
// folder's own files (generated: the moc's, a header's source of its own) as "build:<path>".
class Paths {
public:
    Paths(QString root, QString build) : m_root(canonical(root)), m_build(canonical(build)), m_base(build) {}
    QString operator()(const QString& given) {
        auto it = m_seen.find(given);
        if (it != m_seen.end()) return *it;
        QString p = canonical(QDir::cleanPath(QDir(m_base).absoluteFilePath(given)));
        if (p.startsWith(m_build + QLatin1Char('/'))) p = QStringLiteral("build:") + p.mid(m_build.size() + 1);
        else if (p.startsWith(m_root + QLatin1Char('/'))) p = p.mid(m_root.size() + 1);
        m_seen.insert(given, p);
        return p;
    }

private:
    static QString canonical(const QString& p) {
        const QString c = QFileInfo(p).canonicalFilePath();
        return c.isEmpty() ? QDir::cleanPath(p) : c;
    }
    QString m_root, m_build, m_base;
    QHash<QString, QString> m_seen;
};

// The file an object is made from, as a path from the root: a header compiled alone stands for
// the header (build:headers/<path>.cpp), the moc's and other generated sources for themselves.
QString madeFrom(const QString& source) {
    if (source.startsWith(QLatin1String("build:headers/")) && source.endsWith(QLatin1String(".h.cpp")))
        return source.mid(int(qstrlen("build:headers/")), source.size() - int(qstrlen("build:headers/")) - 4);
    return source;
}

// The objects of `ninja -t deps` output: for each, what it was made from and every file the
// compiler read besides, the build folder's own left out. A record ninja marks STALE (the object
// changed after its list was written) is returned with no file, to be told.
QList<Object> parseDeps(const QString& text, Paths& paths, QStringList* stale = nullptr) {
    QList<Object> out;
    static const QRegularExpression head(QStringLiteral(R"(^(\S.*\.o): #deps \d+, deps mtime \d+ \((VALID|STALE)\)$)"));
    bool skip = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty()) continue;
        if (!line.front().isSpace()) {
            const auto m = head.match(line);
            skip = !m.hasMatch();
            if (skip) continue;
            if (m.captured(2) == QLatin1String("STALE")) {
                if (stale) *stale << m.captured(1);
                skip = true;
                continue;
            }
            out.append(Object{m.captured(1), targetOf(m.captured(1)), QString(), {}});
            continue;
        }
        if (skip || out.isEmpty()) continue;
        const QString p = paths(line.trimmed());
        Object& o = out.last();
        if (o.file.isEmpty()) o.file = madeFrom(p);
        else if (!p.startsWith(QLatin1String("build:"))) o.headers << p;
    }
    return out;
}

// A header's fault in one object: the header, and why, as a sentence's end.
struct Fault {
    QString header;
    QString why;
};

// The headers of one object that it may not include, each told once per folder or library it
// reaches: a file of a folder (or a header compiled alone) may include its folder and what that
// uses; the engine's no library that draws; the engine's tests and fixtures the engine alone; a
// test program or benchmark the folders it links.
QList<Fault> faultsOf(const Layers& l, const Object& o, const QString& qtHeaders) {
    QList<Fault> out;
    QSet<QString> told;
    const auto add = [&](const QString& key, const QString& header, const QString& why) {
        if (told.contains(key)) return;
        told.insert(key);
        out.append({header, why});
    };
    const QString testFolder = o.target.startsWith(QLatin1String("test_")) ? o.target.mid(5) : QString();
    const bool engineTest = l.engineTests.contains(testFolder) || l.engineFixtures.contains(o.target);
    const bool program = l.programs.contains(o.target);
    if (!program && !engineTest && !l.links.contains(o.target) && !l.fixtures.contains(o.target)) {
        add(QString(), QString(),
            QStringLiteral("an object of %1, which the layer check does not know: CMakeLists.txt writes to layers.txt what each "
                           "target's objects are judged as (program, links, fixtures)")
                .arg(o.target));
        return out;
    }
    const QString own = l.programs.value(o.target);
    const QSet<QString> allowed = reachable(l, own);
    const bool engine = engineTest || l.engine.contains(own);
    for (const QString& h : o.headers) {
        if (h.startsWith(QLatin1Char('/'))) {
            const QString drawing = drawingLibrary(h, qtHeaders);
            if (engine && !drawing.isEmpty())
                add(QStringLiteral("drawing"), h,
                    QStringLiteral("a header of %1, a library that draws or prints, and the engine%2 nothing")
                        .arg(drawing, engineTest ? QStringLiteral("'s tests draw") : QStringLiteral(" draws")));
            continue;
        }
        const QString folder = folderOf(l, h);
        if (program) {
            if (h.startsWith(QLatin1String("tests/")) || h.startsWith(QLatin1String("bench/")))
                add(h, h, QStringLiteral("a file of the tests or the benchmarks, which no folder of the program may include"));
            else if (folder.isEmpty())
                add(h, h, QStringLiteral("which lies in no folder the build declares"));
            else if (!allowed.contains(folder))
                add(folder, h,
                    QStringLiteral("of %1/, which %2 does not use%3")
                        .arg(folder, own, l.engine.contains(own) ? QStringLiteral(" (the engine uses only the engine)") : QString()));
            continue;
        }
        if (folder.isEmpty()) continue;
        if (engineTest && !l.engine.contains(folder))
            add(folder, h,
                QStringLiteral("of %1/, which is not of the engine: a test that needs it belongs to the tests of a folder that links it")
                    .arg(folder));
        else if (l.links.contains(o.target) && !l.links.value(o.target).contains(folder))
            add(folder, h,
                QStringLiteral("of %1/, which %2 does not link: the build links the folders a program's sources name after "
                               "#include (\"%1/...\"), so a change there would not relink it")
                    .arg(folder, o.target));
    }
    return out;
}

// The sub-folder of a library a path lies in (protocols/rmx for protocols/rmx/RmxSteps.h),
// empty for the library's own files.
QString subfolderOf(const QString& library, const QString& path) {
    if (!path.startsWith(library + QLatin1Char('/'))) return {};
    const QStringList rest = path.mid(library.size() + 1).split(QLatin1Char('/'));
    return rest.size() > 1 ? library + QLatin1Char('/') + rest.first() : QString();
}

// The sub-folders that include one another round a circle, each once, sorted, with what shows
// each of its uses ("protocols/rmx/RmxSteps.cpp includes protocols/invoice/ItemRows.h"): every
// object of a folder made from a file of a sub-folder uses the sub-folders of what it read.
QStringList subfolderCircles(const Layers& l, const QList<Object>& objects) {
    QMap<QString, QMap<QString, QString>> edges;   // from -> to -> what shows it
    for (const Object& o : objects) {
        const QString library = l.programs.value(o.target);
        if (library.isEmpty()) continue;
        const QString from = subfolderOf(library, o.file);
        if (from.isEmpty()) continue;
        for (const QString& h : o.headers) {
            const QString to = subfolderOf(library, h);
            if (!to.isEmpty() && to != from && !edges[from].contains(to)) edges[from].insert(to, o.file + QStringLiteral(" includes ") + h);
        }
    }
    QStringList circles;
    for (auto it = edges.begin(); it != edges.end(); ++it) {
        // A way back to it, with what shows each step.
        QMap<QString, QStringList> way;
        QStringList todo;
        for (auto e = it.value().begin(); e != it.value().end(); ++e) {
            way.insert(e.key(), {e.value()});
            todo << e.key();
        }
        while (!todo.isEmpty()) {
            const QString next = todo.takeFirst();
            if (next == it.key()) {
                circles << it.key() + QStringLiteral(" (") + way.value(next).join(QStringLiteral(", ")) + QLatin1Char(')');
                break;
            }
            const QMap<QString, QString> more = edges.value(next);
            for (auto e = more.begin(); e != more.end(); ++e)
                if (!way.contains(e.key())) {
                    way.insert(e.key(), way.value(next) + QStringList{e.value()});
                    todo << e.key();
                }
        }
    }
    return circles;
}

// How `header` came into the preprocessed text `text` of an object made from `file`: each file
// with the line of the include that brings in the next, "db/Sql.cpp:7 -> db/Conn.h:3 ->
// platform/Ui.h"; empty when the text does not show it. A line marker that returns to a file at
// line N follows the include on line N - 1 of it.
QString includeChain(const QString& text, const QString& file, const QString& header, Paths& paths) {
    static const QRegularExpression marker(QStringLiteral(R"re(^# (\d+) "([^"]*)"((?: \d)*)$)re"));
    QHash<QString, QPair<QString, int>> from;   // a file -> the file and line that first included it
    QStringList stack;
    for (qsizetype i = 0, end = 0; i < text.size(); i = end + 1) {
        end = text.indexOf(QLatin1Char('\n'), i);
        if (end < 0) end = text.size();
        if (text[i] != QLatin1Char('#')) continue;
        const auto m = marker.match(QStringView(text).mid(i, end - i));
        if (!m.hasMatch()) continue;
        const QString at = paths(m.captured(2));
        const QStringList flags = m.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (flags.contains(QLatin1String("1"))) {
            stack << at;
        } else if (flags.contains(QLatin1String("2"))) {
            if (!stack.isEmpty()) {
                const QString left = stack.takeLast();
                if (!from.contains(left)) from.insert(left, {at, m.captured(1).toInt() - 1});
            }
        } else if (stack.isEmpty()) {
            stack << at;
        }
    }
    QStringList chain{header};
    QString at = header;
    for (int depth = 0; from.contains(at) && depth < 100; ++depth) {
        const auto [parent, line] = from.value(at);
        if (!parent.startsWith(QLatin1String("build:"))) chain.prepend(madeFrom(parent) + QLatin1Char(':') + QString::number(line));
        if (madeFrom(parent) == file || parent.startsWith(QLatin1String("build:"))) return chain.join(QStringLiteral(" -> "));
        at = parent;
    }
    return {};
}

// A fault as a sentence: the file and line that bring the header in (through what, when not
// directly), then why, then the object's target.
QString told(const Object& o, const Fault& f, const QString& chain) {
    if (f.header.isEmpty()) return o.file + QStringLiteral(": ") + f.why;
    const QStringList steps = chain.split(QStringLiteral(" -> "), Qt::SkipEmptyParts);
    QString text = (steps.size() > 1 ? steps.first() : o.file) + QStringLiteral(" includes ") + f.header;
    if (steps.size() > 2) text += QStringLiteral(" (") + chain + QLatin1Char(')');
    return text + QStringLiteral(", ") + f.why + QStringLiteral("; an object of ") + o.target;
}

QString run(const QString& program, const QStringList& args, const QString& dir = {}) {
    QProcess p;
    if (!dir.isEmpty()) p.setWorkingDirectory(dir);
    p.start(program, args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("!") + program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(" failed: ") +
               QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The preprocessed text of an object: its own compile command, stopped after the preprocessor.
QString preprocessed(const QString& object) {
    const QString commands = run(QStringLiteral(TESRON_NINJA), {QStringLiteral("-t"), QStringLiteral("commands"), object},
                                 QStringLiteral(TESRON_BUILD_DIR));
    if (commands.startsWith(QLatin1Char('!'))) return {};
    QString command = commands.trimmed().section(QLatin1Char('\n'), -1);
    static const QRegularExpression launcher(QStringLiteral(R"(^\S*ccache\s+)"));
    static const QRegularExpression output(QStringLiteral(R"(\s-(?:MD|M[TF]\s+\S+|o\s+\S+)(?=\s|$))"));
    command.remove(launcher).remove(output);
    return run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command + QStringLiteral(" -E")}, QStringLiteral(TESRON_BUILD_DIR));
}

QString qtHeaders() {
    const QString p = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    const QString c = QFileInfo(p).canonicalFilePath();
    return c.isEmpty() ? p : c;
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
    for (auto it = l.uses.begin(); it != l.uses.end(); ++it) {
        QString target = QStringLiteral("tesron_") + it.key();
        l.programs.insert(target.replace(QLatin1Char('/'), QLatin1Char('_')), it.key());
        l.programs.insert(target + QStringLiteral("_headers"), it.key());
    }
    l.programs.insert(QStringLiteral("tesron-setup"), QStringLiteral("db"));
    l.engineTests = QStringList{QStringLiteral("base"), QStringLiteral("db"), QStringLiteral("common"), QStringLiteral("rules")};
    l.engineFixtures = QStringList{QStringLiteral("tesron_testsupport_engine")};
    l.fixtures = QStringList{QStringLiteral("tesron_testsupport")};
    l.links.insert(QStringLiteral("test_db"), {QStringLiteral("db"), QStringLiteral("base")});
    l.links.insert(QStringLiteral("test_rules"),
                   {QStringLiteral("rules/fiscal"), QStringLiteral("rules/serviceorder"), QStringLiteral("rules/billing"),
                    QStringLiteral("common"), QStringLiteral("db"), QStringLiteral("base")});
    l.links.insert(QStringLiteral("test_quality"), {QStringLiteral("quality"), QStringLiteral("panels"), QStringLiteral("forms"),
                                                    QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("db"),
                                                    QStringLiteral("base"), QStringLiteral("rules/fiscal")});
    l.links.insert(QStringLiteral("bench_verdict"), {QStringLiteral("quality"), QStringLiteral("panels"), QStringLiteral("forms"),
                                                     QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("db"),
                                                     QStringLiteral("base")});
    return l;
}

// An object of `target` made from `file` that read `headers` (space-separated; "qt:" stands for
// Qt's headers, "/usr/..." for another library's).
Object objectOf(const QString& target, const QString& file, const QString& headers) {
    Object o{QStringLiteral("CMakeFiles/") + target + QStringLiteral(".dir/x.o"), target, file, {}};
    for (const QString& h : headers.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        o.headers << (h.startsWith(QLatin1String("qt:")) ? qtHeaders() + QLatin1Char('/') + h.mid(3) : h);
    return o;
}

// Each object is judged by its target: a folder's (its sources, a header compiled alone, the
// moc's), a program judged as a folder, an engine test or fixture, a test program or benchmark by
// what it links; a target no line of layers.txt names is told.
TEST(IncludeDirectionTest, AnObjectIsJudgedByTheHeadersItRead) {
    const Layers l = intended();
    struct Case {
        const char* target;   // a folder stands for its library (tesron_<folder>)
        const char* file;
        const char* headers;
        const char* fault;    // how the first fault ends, empty for none
    };
    const Case cases[] = {
        {"db", "db/Sql.cpp", "db/Sql.h base/RuntimeError.h qt:QtCore/qstring.h /usr/include/c++/12/optional", ""},
        {"platform", "platform/Ui.cpp", "db/Sql.h", "of db/, which platform does not use"},
        {"db", "db/Sql.cpp", "common/Money.h", "of common/, which db does not use (the engine uses only the engine)"},
        {"common", "common/X.cpp", "panels/SearchHost.h", "of panels/, which common does not use (the engine uses only the engine)"},
        {"common", "common/X.cpp", "base/Machine.h", ""},   // two layers down
        // The engine draws nothing: neither the platform's widgets nor a library that draws or prints.
        {"db", "db/X.cpp", "platform/Ui.h qt:QtWidgets/QWidget", "of platform/, which db does not use (the engine uses only the engine)"},
        {"common", "common/X.cpp", "common/X.h qt:QtWidgets/qwidget.h", "a header of Qt's QtWidgets, a library that draws or prints, and the engine draws nothing"},
        {"common", "common/X.cpp", "qt:QtGui/qfont.h", "a header of Qt's QtGui, a library that draws or prints, and the engine draws nothing"},
        {"rules/serviceorder", "rules/serviceorder/X.cpp", "qt:QtPrintSupport/qprinter.h", "a header of Qt's QtPrintSupport, a library that draws or prints, and the engine draws nothing"},
        {"db", "db/X.cpp", "/usr/include/cups/cups.h", "a header of the print server's (cups), a library that draws or prints, and the engine draws nothing"},
        {"db", "db/X.cpp", "qt:QtSql/qsqlquery.h qt:QtCore/qdatetime.h", ""},
        {"forms", "forms/X.cpp", "qt:QtWidgets/qwidget.h platform/FlexGrid.h common/GridTable.h /usr/include/zint.h", ""},
        {"forms", "forms/X.cpp", "rules/billing/BillingValues.h", "of rules/billing/, which forms does not use"},   // beside the rules, not above them
        {"panels", "panels/X.cpp", "forms/Frame.h rules/billing/BillingValues.h", ""},   // through the service order's rules
        {"panels", "panels/X.cpp", "quality/VerdictUnit.h", "of quality/, which panels does not use"},
        {"quality", "quality/X.cpp", "panels/OsHeaderPanel.h rules/fiscal/TaxRules.h", ""},
        {"quality", "quality/X.cpp", "protocols/Rmr.h", "of protocols/, which quality does not use"},
        {"quality", "quality/X.cpp", "app/ABERTURA.h", "of app/, which quality does not use"},
        {"app", "app/X.cpp", "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h reports/X.h rules/serviceorder/StageLetters.h", ""},
        {"rules/billing", "rules/billing/X.cpp", "common/Money.h db/Sql.h rules/billing/BillingValues.h", ""},
        {"rules/billing", "rules/billing/X.cpp", "rules/serviceorder/StageLetters.h", "of rules/serviceorder/, which rules/billing does not use (the engine uses only the engine)"},
        {"rules/billing", "rules/billing/X.cpp", "rules/fiscal/TaxRules.h", "of rules/fiscal/, which rules/billing does not use (the engine uses only the engine)"},
        {"rules/fiscal", "rules/fiscal/X.cpp", "forms/Refusals.h", "of forms/, which rules/fiscal does not use (the engine uses only the engine)"},
        // What a header includes by itself, compiled alone, is its folder's.
        {"common_headers", "common/step/Result.h", "common/step/Result.h common/RuleEngine.h", ""},
        {"common_headers", "common/step/Result.h", "common/step/Result.h platform/Ui.h", "of platform/, which common does not use (the engine uses only the engine)"},
        // A program of a folder is judged as that folder; no folder of the program includes a test's file.
        {"tesron-setup", "db/tool/setup_main.cpp", "db/Migrations.h forms/Refusals.h", "of forms/, which db does not use (the engine uses only the engine)"},
        {"quality", "quality/X.cpp", "tests/support/DbTest.h", "a file of the tests or the benchmarks, which no folder of the program may include"},
        {"db", "db/X.cpp", "run/x.h", "which lies in no folder the build declares"},
        // The engine's tests and their fixtures: the engine alone, drawing nothing.
        {"test_db", "tests/db/ConnTest.cpp", "tests/support/DbFixture.h db/Connection.h qt:QtSql/qsqlquery.h /usr/include/gtest/gtest.h", ""},
        {"test_db", "tests/db/ConnTest.cpp", "qt:QtWidgets/QWidget", "a header of Qt's QtWidgets, a library that draws or prints, and the engine's tests draw nothing"},
        {"test_rules", "tests/rules/GateTest.cpp", "tests/support/ScreenTest.h platform/Ui.h", "of platform/, which is not of the engine: a test that needs it belongs to the tests of a folder that links it"},
        {"tesron_testsupport_engine", "tests/support/DbFixture.cpp", "forms/Refusals.h", "of forms/, which is not of the engine: a test that needs it belongs to the tests of a folder that links it"},
        // Every other test program and benchmark: the folders it links.
        {"test_quality", "tests/quality/VerdictTest.cpp", "quality/VerdictUnit.h tests/support/ScreenTest.h platform/Ui.h qt:QtWidgets/QWidget", ""},
        {"test_quality", "tests/quality/VerdictTest.cpp", "protocols/Rmr.h", "of protocols/, which test_quality does not link: the build links the folders a program's sources name after #include (\"protocols/...\"), so a change there would not relink it"},
        {"bench_verdict", "bench/bench_verdict.cpp", "bench/ScreenBench.h quality/VerdictUnit.h", ""},
        {"bench_verdict", "bench/bench_verdict.cpp", "reports/X.h", "of reports/, which bench_verdict does not link: the build links the folders a program's sources name after #include (\"reports/...\"), so a change there would not relink it"},
        {"tesron_testsupport", "tests/support/ScreenTest.cpp", "platform/Ui.h app/ABERTURA.h", ""},
        {"tesron_unknown", "x.cpp", "", "an object of tesron_unknown, which the layer check does not know: CMakeLists.txt writes to layers.txt what each target's objects are judged as (program, links, fixtures)"},
    };
    for (const Case& c : cases) {
        QString target = QString::fromUtf8(c.target);
        if (l.uses.contains(target) || l.uses.contains(target.section(QLatin1Char('_'), 0, 0)))
            target = QString(QStringLiteral("tesron_") + target).replace(QLatin1Char('/'), QLatin1Char('_'));
        const QList<Fault> faults = faultsOf(l, objectOf(target, QString::fromUtf8(c.file), QString::fromUtf8(c.headers)), qtHeaders());
        EXPECT_EQ(faults.isEmpty() ? std::string() : faults.first().why.toStdString(), c.fault) << c.target << " " << c.file << ": " << c.headers;
    }
    // One fault per folder or library reached, told with the first header of it the compiler read.
    const QList<Fault> many = faultsOf(l, objectOf(QStringLiteral("tesron_db"), QStringLiteral("db/X.cpp"),
                                                   QStringLiteral("platform/Ui.h platform/Grid.h qt:QtWidgets/QWidget qt:QtWidgets/qwidget.h forms/Frame.h")),
                                       qtHeaders());
    ASSERT_EQ(many.size(), 3);
    EXPECT_EQ(many[0].header, QStringLiteral("platform/Ui.h"));
    EXPECT_EQ(many[1].header, qtHeaders() + QStringLiteral("/QtWidgets/QWidget"));
    EXPECT_EQ(many[2].header, QStringLiteral("forms/Frame.h"));
}

// The declared uses: up, sideways, out of the engine, round a circle of areas.
TEST(IncludeDirectionTest, AUseDeclaredUpOrSidewaysIsCaught) {
    const Layers l = intended();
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
    Layers ownArea = l;
    ownArea.uses[QStringLiteral("rules/fiscal")] << QStringLiteral("rules/fiscal");
    EXPECT_FALSE(badDeclarations(ownArea).isEmpty());
    EXPECT_TRUE(badDeclarations(l).isEmpty());
}

// Sub-folders of one folder use each other one way, whatever brings one's header into the
// other's object (through the folder's own headers too).
TEST(IncludeDirectionTest, SubfoldersThatUseEachOtherAreCaught) {
    const Layers l = intended();
    const QList<Object> oneWay = {
        objectOf(QStringLiteral("tesron_protocols"), QStringLiteral("protocols/rmx/RmxClosing.cpp"),
                 QStringLiteral("protocols/invoice/OutgoingInvoice.h protocols/RmxRecord.h quality/X.h")),
        objectOf(QStringLiteral("tesron_protocols_headers"), QStringLiteral("protocols/invoice/InvoiceWriting.h"),
                 QStringLiteral("protocols/invoice/InvoiceWriting.h protocols/RmxRecord.h")),
        objectOf(QStringLiteral("tesron_protocols"), QStringLiteral("protocols/RmxRecord.cpp"), QStringLiteral("protocols/rmx/RmxGrids.h")),
        objectOf(QStringLiteral("tesron_protocols"), QStringLiteral("protocols/rme/RmeWriters.cpp"), QStringLiteral("protocols/rme/RmeSteps.h")),
        objectOf(QStringLiteral("test_protocols"), QStringLiteral("tests/protocols/rmx/X.cpp"), QStringLiteral("protocols/invoice/X.h")),
    };
    EXPECT_EQ(subfolderCircles(l, oneWay), QStringList());
    QList<Object> bothWays = oneWay;
    bothWays << objectOf(QStringLiteral("tesron_protocols_headers"), QStringLiteral("protocols/invoice/ComplementaryText.h"),
                         QStringLiteral("protocols/invoice/ComplementaryText.h protocols/RmxRecord.h protocols/rmx/RmxRecord.h"));
    EXPECT_EQ(subfolderCircles(l, bothWays),
              (QStringList{QStringLiteral("protocols/invoice (protocols/invoice/ComplementaryText.h includes protocols/rmx/RmxRecord.h, "
                                          "protocols/rmx/RmxClosing.cpp includes protocols/invoice/OutgoingInvoice.h)"),
                           QStringLiteral("protocols/rmx (protocols/rmx/RmxClosing.cpp includes protocols/invoice/OutgoingInvoice.h, "
                                          "protocols/invoice/ComplementaryText.h includes protocols/rmx/RmxRecord.h)")}));
    QList<Object> roundThree = oneWay;
    roundThree << objectOf(QStringLiteral("tesron_protocols"), QStringLiteral("protocols/invoice/ItemRows.cpp"), QStringLiteral("protocols/rme/RmeSteps.h"))
               << objectOf(QStringLiteral("tesron_protocols_headers"), QStringLiteral("protocols/rme/RmeSteps.h"),
                           QStringLiteral("protocols/rme/RmeSteps.h protocols/rmx/RmxSteps.h"));
    EXPECT_EQ(subfolderCircles(l, roundThree).size(), 3);
}

// ninja's list of an object, and the preprocessed text that tells which line brought a header in.
TEST(IncludeDirectionTest, TheDependencyLogAndTheIncludingLineAreRead) {
    Paths paths(QStringLiteral("/src"), QStringLiteral("/src/build"));
    QStringList stale;
    const QList<Object> objects = parseDeps(QStringLiteral("CMakeFiles/tesron_db.dir/db/Sql.cpp.o: #deps 4, deps mtime 17 (VALID)\n"
                                                           "    ../db/Sql.cpp\n"
                                                           "    /usr/include/stdc-predef.h\n"
                                                           "    ../db/../platform/Ui.h\n"
                                                           "    tesron_db_autogen/include/Sql.moc\n"
                                                           "\n"
                                                           "CMakeFiles/tesron_db_headers.dir/headers/db/Sql.h.cpp.o: #deps 2, deps mtime 17 (VALID)\n"
                                                           "    headers/db/Sql.h.cpp\n"
                                                           "    ../db/Sql.h\n"
                                                           "\n"
                                                           "tests/CMakeFiles/test_db.dir/db/ConnTest.cpp.o: #deps 1, deps mtime 9 (STALE)\n"
                                                           "    ../tests/db/ConnTest.cpp\n"),
                                            paths, &stale);
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0].target, QStringLiteral("tesron_db"));
    EXPECT_EQ(objects[0].file, QStringLiteral("db/Sql.cpp"));
    EXPECT_EQ(objects[0].headers, (QStringList{QStringLiteral("/usr/include/stdc-predef.h"), QStringLiteral("platform/Ui.h")}));
    EXPECT_EQ(objects[1].target, QStringLiteral("tesron_db_headers"));
    EXPECT_EQ(objects[1].file, QStringLiteral("db/Sql.h"));
    EXPECT_EQ(objects[1].headers, QStringList{QStringLiteral("db/Sql.h")});
    EXPECT_EQ(stale, QStringList{QStringLiteral("tests/CMakeFiles/test_db.dir/db/ConnTest.cpp.o")});

    const QString text = QStringLiteral("# 0 \"/src/db/Sql.cpp\"\n"
                                        "# 0 \"<built-in>\"\n"
                                        "# 0 \"<command-line>\"\n"
                                        "# 1 \"/src/db/Sql.cpp\"\n"
                                        "# 1 \"/src/db/Sql.h\" 1\n"
                                        "# 1 \"/usr/include/c++/12/optional\" 1 3\n"
                                        "int x;\n"
                                        "# 3 \"/src/db/Sql.h\" 2\n"
                                        "# 1 \"/src/db/Conn.h\" 1\n"
                                        "\n"
                                        "# 1 \"/src/db/../platform/Ui.h\" 1\n"
                                        "class Ui;\n"
                                        "# 6 \"/src/db/Conn.h\" 2\n"
                                        "# 4 \"/src/db/Sql.h\" 2\n"
                                        "# 8 \"/src/db/Sql.cpp\" 2\n"
                                        "# 1 \"/src/platform/Ui.h\" 1\n"
                                        "# 9 \"/src/db/Sql.cpp\" 2\n");
    EXPECT_EQ(includeChain(text, QStringLiteral("db/Sql.cpp"), QStringLiteral("platform/Ui.h"), paths),
              QStringLiteral("db/Sql.cpp:7 -> db/Sql.h:3 -> db/Conn.h:5 -> platform/Ui.h"));
    EXPECT_EQ(includeChain(text, QStringLiteral("db/Sql.cpp"), QStringLiteral("/usr/include/c++/12/optional"), paths),
              QStringLiteral("db/Sql.cpp:7 -> db/Sql.h:2 -> /usr/include/c++/12/optional"));
    EXPECT_EQ(includeChain(text, QStringLiteral("db/Sql.cpp"), QStringLiteral("forms/Frame.h"), paths), QString());
    // A header compiled alone starts its chain at the header.
    const QString alone = QStringLiteral("# 1 \"/src/build/headers/db/Sql.h.cpp\"\n"
                                         "# 1 \"/src/db/Sql.h\" 1\n"
                                         "# 1 \"/src/platform/Ui.h\" 1\n"
                                         "# 5 \"/src/db/Sql.h\" 2\n"
                                         "# 2 \"/src/build/headers/db/Sql.h.cpp\" 2\n");
    EXPECT_EQ(includeChain(alone, QStringLiteral("db/Sql.h"), QStringLiteral("platform/Ui.h"), paths), QStringLiteral("db/Sql.h:4 -> platform/Ui.h"));

    // Told with the line that brings the header in, and what it comes through.
    const Object sql{QString(), QStringLiteral("tesron_db"), QStringLiteral("db/Sql.cpp"), {}};
    const Fault widgets{QStringLiteral("platform/Ui.h"), QStringLiteral("of platform/, which db does not use")};
    EXPECT_EQ(told(sql, widgets, includeChain(text, QStringLiteral("db/Sql.cpp"), QStringLiteral("platform/Ui.h"), paths)),
              QStringLiteral("db/Sql.cpp:7 includes platform/Ui.h (db/Sql.cpp:7 -> db/Sql.h:3 -> db/Conn.h:5 -> platform/Ui.h), of "
                             "platform/, which db does not use; an object of tesron_db"));
    EXPECT_EQ(told(sql, widgets, QStringLiteral("db/Sql.cpp:9 -> platform/Ui.h")),
              QStringLiteral("db/Sql.cpp:9 includes platform/Ui.h, of platform/, which db does not use; an object of tesron_db"));
    EXPECT_EQ(told(sql, widgets, QString()), QStringLiteral("db/Sql.cpp includes platform/Ui.h, of platform/, which db does not use; an object of tesron_db"));
}

// Whatever its spelling, an include reaches the file the compiler opens, and that file is what
// the check judges: each spelling, read by the compiler itself in a file of db/, reaches the
// widgets or does not.
TEST(IncludeDirectionTest, EverySpellingOfAnIncludeIsJudgedByWhatTheCompilerOpened) {
    struct Case {
        const char* text;
        bool reachesWidgets;
    };
    const Case cases[] = {
        {"#include \"base/Machine.h\"\n#include <QString>\n#include <QtSql/QSqlQuery>\n#include <optional>", false},
        {"#include \"platform/Ui.h\"", true},
        {" # include <QWidget>", true},
        {"#include <QtWidgets/QLabel>", true},
        {"#include <QtWidgets>", true},
        {"#include <QFont>", true},   // painting
        {"#include \"../platform/Ui.h\"", true},
        {"#include \"./../platform/Ui.h\"", true},
        {"#include \"QtWidgets/QWidget\"", true},
        {"#define H \"platform/Ui.h\"\n#include H", true},
        {"#define W(x) <Qt##x/QWidget>\n  #  include W(Widgets)", true},
        {"#include /* the widgets */ \"platform/Ui.h\"", true},
        {"%:include \"platform/Ui.h\"", true},
        {"#include_next <QWidget>", true},
        {"#import \"platform/Ui.h\"", true},
        {"#include \\\n    \"platform/Ui.h\"", true},
        {"#\\\ninclude \"platform/Ui.h\"", true},
        {"#/*c*/include \"platform/Ui.h\"", true},
        {"/*c*/ #include \"platform/Ui.h\"", true},
        {"#\finclude \"platform/Ui.h\"", true},
        {"#include <QtCore/../QtWidgets/QWidget>", true},
        // What the compiler does not read reaches nothing.
        {"// #include \"platform/Ui.h\" in a comment\n/* #include <QWidget> */", false},
        {"#define TEXT \"#include <QWidget>\"\n#define LONG \\\n    1", false},
        {"#if 0\n#include \"platform/Ui.h\"\n#endif", false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("db")));
    // The probe stands in db/ beside the tree's platform/, so a relative include reaches it.
    ASSERT_TRUE(QFile::link(QStringLiteral(TESRON_SOURCE_DIR "/platform"), dir.filePath(QStringLiteral("platform"))));
    QStringList includes{QStringLiteral("-I") + QStringLiteral(TESRON_SOURCE_DIR)};
    // The widgets' include folders as the build gives them, without the compiler's own.
    QStringList widgetFolders = QStringLiteral(TESRON_WIDGET_INCLUDES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    widgetFolders.removeDuplicates();
    widgetFolders.removeAll(QStringLiteral("/usr/include"));
    widgetFolders.removeAll(QStringLiteral("/usr/local/include"));
    for (const QString& d : widgetFolders) includes << QStringLiteral("-isystem") << d;
    std::vector<std::unique_ptr<QProcess>> compilers;
    int n = 0;
    for (const Case& c : cases) {
        const QString probe = dir.filePath(QStringLiteral("db/Probe%1.cpp").arg(n++));
        QFile f(probe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(c.text) + "\nint probe;\n");
        f.close();
        auto& p = compilers.emplace_back(std::make_unique<QProcess>());
        p->setWorkingDirectory(dir.path());
        p->start(QStringLiteral(TESRON_CXX), QStringList{QStringLiteral("-std=c++20"), QStringLiteral("-M"), QStringLiteral("-w")} + includes + QStringList{probe});
    }
    for (auto& p : compilers) p->waitForFinished(120000);
    const Layers l = intended();
    Paths paths(QStringLiteral(TESRON_SOURCE_DIR), QStringLiteral(TESRON_BUILD_DIR));
    n = 0;
    for (const Case& c : cases) {
        QProcess& p = *compilers[std::size_t(n++)];
        if (p.state() != QProcess::NotRunning) p.kill();
        ASSERT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) << c.text << "\n" << p.readAllStandardError().toStdString();
        // The make rule -M writes: "Probe.o: Probe.cpp header header \ ...".
        QStringList files = QString::fromLocal8Bit(p.readAllStandardOutput()).replace(QStringLiteral("\\\n"), QStringLiteral(" ")).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
        ASSERT_GE(files.size(), 2) << c.text;
        Object o{QString(), QStringLiteral("tesron_db"), QStringLiteral("db/Probe.cpp"), {}};
        for (const QString& file : files.mid(2)) o.headers << paths(file);
        const QList<Fault> faults = faultsOf(l, o, qtHeaders());
        EXPECT_EQ(!faults.isEmpty(), c.reachesWidgets) << c.text << "\n" << o.headers.join(QLatin1Char('\n')).toStdString();
    }
}

// Every object of the build, judged by the dependency list ninja keeps of it.
TEST(IncludeDirectionTest, TheTreeKeepsItsLayers) {
    const Layers l = readLayers(QStringLiteral(TESRON_LAYERS_FILE));
    ASSERT_TRUE(l.uses.contains(QStringLiteral("platform"))) << "no layer declarations in " << TESRON_LAYERS_FILE;
    EXPECT_EQ(badDeclarations(l), QStringList());

    // The objects the build makes, and the lists of what each read.
    const QString targets = run(QStringLiteral(TESRON_NINJA), {QStringLiteral("-t"), QStringLiteral("targets"), QStringLiteral("all")},
                                QStringLiteral(TESRON_BUILD_DIR));
    ASSERT_FALSE(targets.startsWith(QLatin1Char('!'))) << targets.toStdString() << "\nthe layer check reads ninja's log: configure with -G Ninja";
    static const QRegularExpression compiled(QStringLiteral(R"(^(\S+\.o): C(?:XX)?_COMPILER__)"), QRegularExpression::MultilineOption);
    QSet<QString> built;
    for (auto m = compiled.globalMatch(targets); m.hasNext();) built.insert(m.next().captured(1));
    const QString log = run(QStringLiteral(TESRON_NINJA), {QStringLiteral("-t"), QStringLiteral("deps")}, QStringLiteral(TESRON_BUILD_DIR));
    ASSERT_FALSE(log.startsWith(QLatin1Char('!'))) << log.toStdString();
    Paths paths(QStringLiteral(TESRON_SOURCE_DIR), QStringLiteral(TESRON_BUILD_DIR));
    QStringList stale;
    QList<Object> objects;
    for (const Object& o : parseDeps(log, paths, &stale))
        if (built.contains(o.path)) objects << o;
    for (const Object& o : objects) built.remove(o.path);
    for (const QString& s : stale) built.remove(s);
    EXPECT_TRUE(built.isEmpty()) << "objects with no dependency list in the build's log (build everything first): "
                                 << QStringList(built.begin(), built.end()).join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "objects newer than their dependency lists (build again): " << stale.join(QStringLiteral(", ")).toStdString();

    const QString qt = qtHeaders();
    QMap<QString, int> judged;
    for (const Object& o : objects) {
        ++judged[l.programs.contains(o.target) ? QStringLiteral("program") : l.links.contains(o.target) ? QStringLiteral("links") : QStringLiteral("other")];
        const QList<Fault> faults = faultsOf(l, o, qt);
        if (faults.isEmpty()) continue;
        const QString text = preprocessed(o.path);
        for (const Fault& f : faults)
            ADD_FAILURE() << told(o, f, f.header.isEmpty() ? QString() : includeChain(text, o.file, f.header, paths)).toStdString();
    }
    // Every folder's sources and headers, the tests and the benchmarks were read.
    EXPECT_GT(judged.value(QStringLiteral("program")), 500) << "objects of the program's folders";
    EXPECT_GT(judged.value(QStringLiteral("links")), 200) << "objects of test programs and benchmarks";
    EXPECT_EQ(subfolderCircles(l, objects), QStringList()) << "sub-folders that include each other";
}

} // namespace
