/*
 * Creates the value boxes, tab-page frames and footer rows that service screens have in common. A
 * page frame can be made in one step, or described as a control-list row first and put into its
 * page's layout once it exists. Both ways share one vertical layout per page, made on first use.
 */
#include "panels/ScreenParts.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "platform/TabStrip.h"

#include <QFrame>
#include <QVBoxLayout>

namespace screenparts {

ui::Label* valueLabel(const QString& name, QWidget* parent, bool visible, bool elide) {
    constexpr qint64 kWhite = 16777215;
    auto* l = new ui::Label(name, parent, QString(), visible);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setBackColor(kWhite);
    l->setMinimumHeight(ui::twips(285));
    l->setSizePolicy(elide ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

// A missing name throws instead of returning null, so callers use the pointer unchecked.
ui::Label* labelOf(const QObject* form, const QString& name) {
    if (auto* l = form->findChild<ui::Label*>(name)) return l;
    throw ui::RuntimeError(QStringLiteral("membro inexistente: ") + name);
}

QVBoxLayout* pageLayout(QWidget* page) {
    if (auto* v = qobject_cast<QVBoxLayout*>(page->layout())) return v;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    return v;
}

// Strip TABGERAL with index 2 gives the parent "TABGERAL/2". The four zeros leave the geometry to
// the page layout that fillPage adds the frame to.
FormFrame::Control pageRow(const QString& strip, int index, const QString& name, const QString& title) {
    return {FormFrame::Kind::Frame, name, strip + QLatin1Char('/') + QString::number(index), 0, 0, 0, 0, title};
}

// The frame must already have its page as parent.
ui::Frame* fillPage(ui::Frame* frame) {
    pageLayout(frame->parentWidget())->addWidget(frame);
    return frame;
}

ui::Frame* pageFrame(ui::TabStrip* strip, int index, const QString& name, const QString& title) {
    auto* f = new ui::Frame(name, strip->page(index), title);
    pageLayout(strip->page(index))->addWidget(f);
    return f;
}

QList<FormFrame::Control> viewerFoot() {
    using K = FormFrame::Kind;
    return {
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 120, 8370, 7680, 480},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 7920, 8370, 1200, 480},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9240, 8370, 1200, 480},
        {K::Existing, QStringLiteral("BtSair"), {}, 10560, 8370, 1200, 480},
    };
}

} // namespace screenparts
