// The engine's programs load no library that draws. The program of the engine alone and the
// engine's own test programs link without --as-needed, so the libraries each needs (its NEEDED
// entries) are all those its link names: each must be one the engine may link, or the C and
// C++ run-time. What they load at run time, through those, holds no widget library either.
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The libraries an engine program may need: Qt's core and database modules, the password
// hashing, the database client (which checks the server's certificate itself, through the TLS
// library it loads), ICU's character data, and the run-time (with the sanitizers' when built with them).
const QRegularExpression kAllowed(QStringLiteral(
    R"(^(libQt6Core|libQt6Sql|libsodium|libmariadb|libicuuc|libicudata|libstdc\+\+|libm|libgcc_s|libc|libpthread|libdl|librt|libasan|libubsan|ld-linux-x86-64)\.so(\.[0-9]+)*$)"));
// The ones that draw or print, at any depth.
const QRegularExpression kDrawing(QStringLiteral(R"(^(libQt6(Widgets|Gui|PrintSupport|OpenGL\w*)|libzint|libcups|libGL\w*|libOpenGL)\.so)"));

// The NEEDED entries of `readelf -d` output.
QStringList neededOf(const QString& readelf) {
    static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    QStringList out;
    for (auto it = needed.globalMatch(readelf); it.hasNext();) out << it.next().captured(1);
    return out;
}

// The libraries `ldd` output says are loaded.
QStringList loadedOf(const QString& ldd) {
    QStringList out;
    for (const QString& line : ldd.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) out << line.trimmed().section(QLatin1Char(' '), 0, 0);
    return out;
}

// Sentences naming each library of `libs` the pattern refuses (kAllowed: any outside it).
QStringList refused(const QString& program, const QStringList& libs, bool onlyDrawing) {
    QStringList out;
    for (const QString& lib : libs) {
        if (onlyDrawing ? kDrawing.match(lib).hasMatch() : !kAllowed.match(lib).hasMatch())
            out << program + (onlyDrawing ? QStringLiteral(" loads ") : QStringLiteral(" links ")) + lib +
                       QStringLiteral(", which the engine may not: it links only Qt's core and database modules, libsodium, "
                                      "libmariadb, ICU");
    }
    return out;
}

QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("!") + tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

struct Program {
    QString name;
    QString path;
};

// The programs the build names (name=path, one after the other, split by '|').
std::vector<Program> programs() {
    std::vector<Program> out;
    for (const QString& one : QStringLiteral(TESRON_ENGINE_PROGRAMS).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        out.push_back({one.section(QLatin1Char('='), 0, 0), one.section(QLatin1Char('='), 1)});
    return out;
}

TEST(EngineLinksTest, AProgramThatLinksADrawingLibraryIsNamedWithIt) {
    const QString readelf = QStringLiteral(
        " 0x0000000000000001 (NEEDED)             Shared library: [libQt6Sql.so.6]\n"
        " 0x0000000000000001 (NEEDED)             Shared library: [libQt6Widgets.so.6]\n"
        " 0x0000000000000001 (NEEDED)             Shared library: [libQt6Core.so.6]\n"
        " 0x0000000000000001 (NEEDED)             Shared library: [libpng16.so.16]\n"
        " 0x0000000000000001 (NEEDED)             Shared library: [libstdc++.so.6]\n"
        " 0x000000000000000c (INIT)               0x5000\n");
    EXPECT_EQ(neededOf(readelf), (QStringList{QStringLiteral("libQt6Sql.so.6"), QStringLiteral("libQt6Widgets.so.6"), QStringLiteral("libQt6Core.so.6"),
                                              QStringLiteral("libpng16.so.16"), QStringLiteral("libstdc++.so.6")}));
    const QStringList r = refused(QStringLiteral("test_db"), neededOf(readelf), false);
    ASSERT_EQ(r.size(), 2) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("test_db links libQt6Widgets.so.6, which the engine may not"))) << r[0].toStdString();
    EXPECT_TRUE(r[1].startsWith(QStringLiteral("test_db links libpng16.so.16"))) << r[1].toStdString();

    const QString ldd = QStringLiteral(
        "\tlinux-vdso.so.1 (0x00007ffd)\n"
        "\tlibQt6Sql.so.6 => /usr/lib/x86_64-linux-gnu/libQt6Sql.so.6 (0x00007f)\n"
        "\tlibQt6Gui.so.6 => /usr/lib/x86_64-linux-gnu/libQt6Gui.so.6 (0x00007f)\n"
        "\tlibz.so.1 => /lib/x86_64-linux-gnu/libz.so.1 (0x00007f)\n");
    EXPECT_EQ(refused(QStringLiteral("test_db"), loadedOf(ldd), true),
              QStringList{QStringLiteral("test_db loads libQt6Gui.so.6, which the engine may not: it links only Qt's core and database "
                                         "modules, libsodium, libmariadb, ICU")});
}

TEST(EngineLinksTest, TheEnginesProgramsLinkOnlyTheEnginesLibraries) {
    const std::vector<Program> all = programs();
    ASSERT_GE(all.size(), 5u) << TESRON_ENGINE_PROGRAMS;
    for (const Program& p : all) {
        SCOPED_TRACE(p.name.toStdString());
        const QString dynamic = run(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral("--wide"), p.path});
        ASSERT_FALSE(dynamic.startsWith(QLatin1Char('!'))) << dynamic.toStdString();
        const QStringList needed = neededOf(dynamic);
        EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Core.so.6"))) << "no NEEDED entries read from " << p.path.toStdString();
        EXPECT_EQ(refused(p.name, needed, false), QStringList());
        const QString loaded = run(QStringLiteral("ldd"), {p.path});
        ASSERT_FALSE(loaded.startsWith(QLatin1Char('!'))) << loaded.toStdString();
        EXPECT_EQ(refused(p.name, loadedOf(loaded), true), QStringList());
    }
}

} // namespace
