/*
 * Keeps one list of walks for the whole program, which add fills and walk searches by screen name,
 * and builds the closures that steps run later.
 */
#include "tests/layout/ScreenWalks.h"

namespace layoutwalk {
namespace {

// Made on the first call, so add can run from another file's static initialiser, whatever their
// order.
QList<Walk>& added() {
    static QList<Walk> all;
    return all;
}

} // namespace

const QList<Walk>& walks() { return added(); }

bool add(Walk walk) {
    added().append(std::move(walk));
    return true;
}

void signIn() {
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    ui::Forms::byName(QStringLiteral("ABERTURA"));
}

QList<Step> walk(const QString& screen) {
    // If two walks name the same screen, the first added wins.
    for (const Walk& w : walks())
        if (screen == QLatin1String(w.screen)) return w.steps();
    return {};
}

ui::Form* byName(const char* name) { return ui::Forms::byName(QString::fromLatin1(name)); }

QWidget* child(ui::Form* f, const char* name) { return f->findChild<QWidget*>(QString::fromLatin1(name)); }

Step refused(const QString& name, std::function<ui::Form*()> before, std::function<void(ui::Form*)> give) {
    return Step{name, [before, give] {
                    ui::Form* f = before();
                    give(f);
                    return f;
                }, before};
}

std::function<void(ui::Form*)> typed(const char* box, const QString& key) {
    // The closure keeps the pointer box, not its characters, so the name must outlive it, as a
    // literal does.
    return [box, key](ui::Form* f) { ui::sendKeys(child(f, box), key + QStringLiteral("\r")); };
}

QList<Step> single(const char* screen) {
    return {{QStringLiteral("INICIAR"), [screen] { return byName(screen); }}};
}

} // namespace layoutwalk
