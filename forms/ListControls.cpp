/*
 * Lets the loaders treat a ui::ComboBox, a QComboBox and a QListWidget as one kind of list by
 * testing the control's type at run time; any other object throws.
 */
#include "forms/ListControls.h"
#include "base/RuntimeError.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QComboBox>
#include <QListWidget>

namespace shared {

std::optional<qint64> numericKey(const QObject* control) {
    return parse::whole(ui::textOf(control));
}

void clearList(QObject* list) {
    if (auto* c = qobject_cast<ui::ComboBox*>(list)) c->Clear();
    else if (auto* qc = qobject_cast<QComboBox*>(list)) { qc->clear(); qc->setEditText(QString()); }
    else if (auto* l = qobject_cast<QListWidget*>(list)) l->clear();
    else throw ui::RuntimeError(QStringLiteral("O controle não é uma lista"));
}

void addToList(QObject* list, const QString& text) {
    if (auto* c = qobject_cast<ui::ComboBox*>(list)) c->AddItem(text);
    else if (auto* qc = qobject_cast<QComboBox*>(list)) qc->addItem(text);
    else if (auto* l = qobject_cast<QListWidget*>(list)) l->addItem(text);
    else throw ui::RuntimeError(QStringLiteral("O controle não é uma lista"));
}

void setListText(QObject* list, const QString& text) {
    // A text not in the list clears a QComboBox's selection, since findText gives -1, but leaves a
    // list box's current item as it was.
    if (auto* c = qobject_cast<ui::ComboBox*>(list)) c->setText_(text);
    else if (auto* qc = qobject_cast<QComboBox*>(list)) qc->setCurrentIndex(qc->findText(text));
    else if (auto* l = qobject_cast<QListWidget*>(list)) {
        const auto found = l->findItems(text, Qt::MatchExactly);
        // Of several equal entries the last one is taken.
        if (!found.isEmpty()) l->setCurrentItem(found.back());
    } else throw ui::RuntimeError(QStringLiteral("O controle não é uma lista"));
}

// Neither clears the list nor opens a connection; the caller does both first. Rows A, null and B
// add two entries but return 3, so 0 means no row at all.
int fillList(QObject* list, const QString& sql, const QVariantList& params) {
    db::Recordset rs(sql, params);
    const int rows = rs.RecordCount();
    for (; !rs.EOF_(); rs.MoveNext()) {
        const db::Field f = rs[0];
        if (!f.isNull()) addToList(list, f.toString());
    }
    return rows;
}

} // namespace shared
