/*
 * Builds the sunken white value labels and finds them again by object name anywhere below a form,
 * throwing when none matches.
 */
#include "panels/ValueLabel.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/RuntimeError.h"

#include <QFrame>

namespace valuelabel {

ui::Label* make(const QString& name, QWidget* parent, bool visible, bool elide) {
    constexpr qint64 kWhite = 16777215;
    auto* l = new ui::Label(name, parent, QString(), visible);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setBackColor(kWhite);
    l->setMinimumHeight(ui::twips(285));
    // Ignored keeps a long text from widening its row; Preferred lets the label ask for the width
    // of its text.
    l->setSizePolicy(elide ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

ui::Label* of(const QObject* form, const QString& name) {
    if (auto* l = form->findChild<ui::Label*>(name)) return l;
    throw ui::RuntimeError(QStringLiteral("membro inexistente: ") + name);
}

} // namespace valuelabel
