#pragma once
// What a screen reader says of a control it comes to: the names of what labels it (its
// labelled-by relations), then its own name, each as often as the tool gives it.
#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace testing_support {

// The names of the controls that label w.
inline QStringList labelsOf(QWidget* w) {
    QStringList out;
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w))
        for (const auto& [other, relation] : face->relations(QAccessible::Label)) out << other->text(QAccessible::Name).remove(QLatin1Char('&')).simplified();
    return out;
}

// Whether `caption` is the label of w, as the caption's own relations say.
inline bool isLabelFor(QWidget* caption, QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(caption);
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(w);
    if (!face || !target) return false;
    for (const auto& [other, relation] : face->relations(QAccessible::Labelled))
        if (other == target) return true;
    return false;
}

inline QString heard(QWidget* w) {
    QStringList parts = labelsOf(w);
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w)) parts << face->text(QAccessible::Name).remove(QLatin1Char('&')).simplified();
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

} // namespace testing_support
