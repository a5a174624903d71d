// What a user sees of the built screens: no control covering another, none reaching
// past its container, no caption cut off, and every window within 800 x 600.
#include "common/Globals.h"
#include "tests/support/SignIn.h"
#include "platform/Form.h"
#include "platform/TabStrip.h"
#include "tests/support/DbTest.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QStringList>

using namespace testing_support;

namespace {

QString where(const QWidget* w) {
    QStringList path;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) path.prepend(p->objectName());
    return path.join(QLatin1Char('/'));
}

// A text that needs more room than its control has: a plain label or button caption wider
// than the control, or a wrapping label taller than it.
bool cutOff(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty()) return false;
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) return l->heightForWidth(l->width()) > l->height() + 2;
        QString text = l->text();
        if (l->textFormat() == Qt::RichText) return false;
        return fm.horizontalAdvance(text.remove(QLatin1Char('&'))) > l->width() - 2 * l->margin();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty() || b->findChild<QLabel*>(b->objectName() + QStringLiteral("_FACE"))) return false;
        QString text = b->text();
        return b->sizeHint().width() > b->width() + 8 && QFontMetrics(b->font()).horizontalAdvance(text.remove(QLatin1Char('&'))) > b->width() - 8;
    }
    return false;
}

// The named controls shown on a parent, each checked against its shown siblings and the parent.
void checkChildren(QWidget* parent, QWidget* form, QStringList& faults) {
    QList<QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        shown << w;
    }
    const bool managed = parent->layout() || qobject_cast<QStackedWidget*>(parent) || qobject_cast<QTabWidget*>(parent);
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* a = shown[i];
        if (cutOff(a)) faults << QStringLiteral("cut off: ") + where(a);
        if (!managed && !parent->rect().contains(a->geometry()))
            faults << QStringLiteral("outside its container: ") + where(a);
        for (int j = i + 1; j < shown.size() && !managed; ++j)
            if (a->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("overlap: ") + where(a) + QStringLiteral(" / ") + where(shown[j]);
        checkChildren(a, form, faults);
    }
}

QStringList layoutFaults(ui::Form* form) {
    QStringList faults;
    if (form->width() > 800 || form->height() > 600)
        faults << QStringLiteral("window %1 x %2 larger than 800 x 600").arg(form->width()).arg(form->height());
    // Every tab on offer, so the captions of all its pages are looked at.
    const QList<ui::TabStrip*> tabs = form->findChildren<ui::TabStrip*>();
    checkChildren(form, form, faults);
    for (ui::TabStrip* t : tabs)
        for (int i = 0; i < t->Tabs(); ++i)
            if (t->TabVisible(i)) checkChildren(t->page(i), form, faults);
    faults.removeDuplicates();
    return faults;
}

class LayoutTest : public DbTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
        signIn();
    }
};

TEST_P(LayoutTest, NothingCoveredCutOffOrOutside) {
    ui::Form* form = ui::Forms::byName(QString::fromLatin1(GetParam()));
    ASSERT_NE(form, nullptr);
    form->QWidget::show();   // tab pages take their size when the window is laid out
    QCoreApplication::processEvents();
    const QStringList faults = layoutFaults(form);
    form->QWidget::hide();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values("ABERTURA_SENHA", "ABERTURA", "MORVAN_FRMFORMULARIO", "MORVAN_FRMINFO", "SIS_FRMATUALIZA_SENHA",
                                           "SIS_SUBFRMFILIAL", "SIS_FRMACESSO_CSTPRODUTO"));

} // namespace
