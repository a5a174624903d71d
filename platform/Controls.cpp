#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/AccessibleControls.h"
#include "platform/Captions.h"
#include "platform/Guards.h"
#include "platform/Paste.h"
#include "platform/Ui.h"

#include <QLineEdit>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QAction>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>
#include <algorithm>
#include <mutex>

namespace ui {
namespace {

// What an assistive tool sees of a button, an option or a check box, and what its actions do:
// the same as a click (Qt's own toggles an option without the click a user's handler hangs on,
// and presses a button under a message box).
class AccessibleButton : public QAccessibleWidget {
public:
    AccessibleButton(QAbstractButton* b, QAccessible::Role role) : QAccessibleWidget(b, role) {}
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            QString name = button()->accessibleName();
            if (name.isEmpty()) name = button()->text().remove(QLatin1Char('&'));
            if (name.isEmpty()) name = button()->toolTip();
            return name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        QAbstractButton* b = button();
        if (b->isCheckable()) {
            s.checkable = true;
            auto* c = qobject_cast<QCheckBox*>(b);
            if (c && c->checkState() == Qt::PartiallyChecked) s.checkStateMixed = true;
            else s.checked = b->isChecked();
        }
        if (b->isDown()) s.pressed = true;
        if (auto* p = qobject_cast<QPushButton*>(b); p && p->isDefault()) s.defaultButton = true;
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            if (button()->isCheckable()) names << toggleAction();
            names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // After the tool's call has returned: a handler may open a modal window.
        QTimer::singleShot(0, button(), [b = QPointer<QAbstractButton>(button())] {
            if (b && b->isEnabled() && b->isVisible() && mayAct(b)) b->click();
        });
    }
};

// What an assistive tool sees of a list: on this platform Qt names a list by its current entry,
// whatever name it was given, so a reader hears "TODOS" where the user reads "DEPTO". Here the
// list is named as every other input is (its name, else its caption) and its entry is its value;
// its pop-up list and the line it types into are its children, as Qt's own gives them.
class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return list()->isEditable() && list()->lineEdit() ? list()->lineEdit()->text() : list()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return list()->isEditable() && list()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable() && list()->lineEdit()) return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c) return -1;
        if (c->object() == list()->view()) return 0;
        if (list()->isEditable() && c->object() == list()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* line = list()->isEditable() ? list()->lineEdit() : nullptr;
        if (line && QRect(line->mapToGlobal(QPoint(0, 0)), line->size()).contains(x, y)) return child(1);
        return nullptr;
    }
    // The list takes the focus for the line it types into.
    QAccessibleInterface* focusChild() const override { return list()->isEditable() && list()->lineEdit() ? child(1) : nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (list()->view()->isVisible()) list()->hidePopup();
        else list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// What an assistive tool hears of a label: what it shows, nothing while it shows nothing (never
// its frame's title, as Qt would name or label it, which tells of another control). A value's box
// is labelled by its caption, and the caption is the label of the box and of the input it names,
// so a screen reader says the caption once, then the value.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!label()->accessibleName().isEmpty()) return label()->accessibleName();
        return label()->text();
    }
    QAccessible::Role role() const override { return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        auto add = [&rels](QWidget* w, QAccessible::Relation r) {
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
                if (std::none_of(rels.begin(), rels.end(), [&](const auto& p) { return p.first == i && p.second == r; })) rels.append({i, r});
        };
        if (match & QAccessible::Label) {
            // A label's frame holds it and names none of it: a value's box is labelled by its caption.
            rels.removeIf([](const auto& p) { return p.second == QAccessible::Label && qobject_cast<QGroupBox*>(p.first->object()); });
            if (QLabel* caption = valueCaption(label())) add(caption, QAccessible::Label);
        }
        if (match & QAccessible::Labelled) {
            if (QWidget* buddy = label()->buddy()) add(buddy, QAccessible::Labelled);
            for (QLabel* box : captionedValues(label()))
                if (!box->isHidden()) add(box, QAccessible::Labelled);
        }
        return rels;
    }
};

// What an assistive tool sees of an entry of a menu bar or of a menu, and what its press does:
// Qt's own runs the entry's handler inside the tool's call, so a screen that entry opens as a
// modal window keeps the call from returning until the screen closes (the tool, waiting, gives
// up and may click where the entry was, now inside the new screen). Here the press acts after
// the call has returned, as a click on a button does.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuEntry(QWidget* owner, QAction* action) : m_owner(owner), m_action(action) {}
    bool isValid() const override { return m_owner && m_action; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && isValid() && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int childCount() const override { return isValid() && m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* c) const override { return c && isValid() && m_action->menu() && c->object() == m_action->menu() ? 0 : -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return QString();
        QString name = m_action->text();
        name.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        name.remove(QLatin1Char('&'));
        return name.replace(QChar(1), QLatin1Char('&'));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return QRect();
        QRect r;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data())) r = bar->actionGeometry(m_action);
        else if (auto* menu = qobject_cast<QMenu*>(m_owner.data())) r = menu->actionGeometry(m_action);
        return r.isValid() ? QRect(m_owner->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    QAccessible::Role role() const override { return isValid() && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        if (!m_owner->isVisible() || !m_action->isVisible()) s.invisible = true;
        if (!m_action->isEnabled()) s.disabled = true;
        QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data())) active = bar->activeAction();
        else if (auto* menu = qobject_cast<QMenu*>(m_owner.data())) active = menu->activeAction();
        s.focusable = true;
        if (active == m_action) s.focused = true;
        if (m_action->menu()) s.hasPopup = true;
        if (m_action->isCheckable()) {
            s.checkable = true;
            s.checked = m_action->isChecked();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        if (!isValid() || !m_action->isEnabled()) return {};
        return m_action->menu() ? QStringList{pressAction(), showMenuAction()} : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() && name != showMenuAction()) return;
        QTimer::singleShot(0, m_action.data(), [owner = m_owner, action = m_action] {
            if (!owner || !action || !action->isEnabled()) return;
            if (!action->menu()) {
                action->trigger();
                return;
            }
            if (auto* bar = qobject_cast<QMenuBar*>(owner.data())) bar->setActiveAction(action);
            else if (auto* menu = qobject_cast<QMenu*>(owner.data())) menu->setActiveAction(action);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> m_owner;
    QPointer<QAction> m_action;
};

// The menu bar or menu an entry stands in.
QWidget* menuOf(QAction* action) {
    for (QObject* o : action->associatedObjects())
        if (qobject_cast<QMenuBar*>(o) || qobject_cast<QMenu*>(o)) return static_cast<QWidget*>(o);
    return nullptr;
}

QAccessibleInterface* accessibleControl(const QString& className, QObject* o) {
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(o);
        QWidget* owner = menuOf(action);
        return owner ? new AccessibleMenuEntry(owner, action) : nullptr;
    }
    if (className == QLatin1String("ui::Label")) return new AccessibleLabel(static_cast<QLabel*>(o));
    if (className == QLatin1String("ui::ComboBox")) return new AccessibleList(static_cast<QComboBox*>(o));
    if (className == QLatin1String("ui::CommandButton")) return new AccessibleButton(static_cast<QAbstractButton*>(o), QAccessible::Button);
    if (className == QLatin1String("ui::OptionButton")) return new AccessibleButton(static_cast<QAbstractButton*>(o), QAccessible::RadioButton);
    if (className == QLatin1String("ui::CheckBox")) return new AccessibleButton(static_cast<QAbstractButton*>(o), QAccessible::CheckBox);
    return nullptr;
}

// A paste, a middle click or a drop goes into a text box as if typed: what a text of one line
// cannot hold, and what the box's key filter refuses, is dropped and the rest goes in; the user
// is told what was left out.
class PasteAsTyped : public QObject {
public:
    explicit PasteAsTyped(TextBox* box) : QObject(box), m_box(box) {}
    bool eventFilter(QObject*, QEvent* e) override {
        QClipboard* clip = QGuiApplication::clipboard();
        switch (e->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) return false;
            paste(clip->text());
            return true;
        case QEvent::ContextMenu: {
            QMenu* menu = m_box->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            for (QAction* a : menu->actions()) {
                if (a->objectName() != QLatin1String("edit-paste")) continue;
                QObject::disconnect(a, nullptr, m_box, nullptr);
                QObject::connect(a, &QAction::triggered, this, [this] { paste(QGuiApplication::clipboard()->text()); });
            }
            menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::MiddleButton || !clip->supportsSelection()) return false;
            m_box->setCursorPosition(m_box->cursorPositionAt(m->position().toPoint()));
            paste(clip->text(QClipboard::Selection));
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!d->mimeData()->hasText() || d->source() == m_box) return false;
            m_box->setCursorPosition(m_box->cursorPositionAt(d->position().toPoint()));
            paste(d->mimeData()->text());
            d->acceptProposedAction();
            return true;
        }
        default: return false;
        }
    }

private:
    void paste(const QString& text) {
        if (m_box->isReadOnly()) return;
        typed::Paste p = typed::pasted(text, typed::Lines::One);
        QString typed;
        for (qsizetype i = 0; i < p.kept.size(); ++i) {
            // A pair of surrogates is one character: the filter judges it by its first half.
            const bool pair = p.kept.at(i).isHighSurrogate() && i + 1 < p.kept.size();
            const int key = filterTyped(m_box, p.kept.at(i).unicode());
            if (key == 0) p.dropped << (pair ? QChar::surrogateToUcs4(p.kept.at(i), p.kept.at(i + 1)) : char32_t(p.kept.at(i).unicode()));
            else if (pair) typed += p.kept.mid(i, 2);
            else typed += QChar(key);
            if (pair) ++i;
        }
        const qsizetype room = m_box->maxLength() - typed::characters(m_box->text()) + typed::characters(m_box->selectedText());
        const QString kept = firstFitting(typed, room);
        if (!kept.isEmpty()) m_box->insert(kept);
        tellPaste(p.dropped, typed, kept, m_box->maxLength());
    }
    TextBox* m_box;
};

} // namespace

void installAccessibleControls() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(accessibleControl); });
}

// A control some layout of its parent places.
static bool inLayout(QWidget* w) {
    QWidget* p = w->parentWidget();
    if (!p || !p->layout()) return false;
    if (p->layout()->indexOf(w) >= 0) return true;
    for (QLayout* l : p->layout()->findChildren<QLayout*>())
        if (l->indexOf(w) >= 0) return true;
    return false;
}

bool mayAct(const QWidget* control) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return true;
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (w == modal) return true;
    return false;
}

QColor bgr(qint64 v) {
    if (v & 0x80000000LL) return QApplication::palette().color(QPalette::Mid);   // system colours
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint64 toBgr(const QColor& c) { return c.red() + 256LL * c.green() + 65536LL * c.blue(); }

void sendKeys(QWidget* target, const QString& text) {
    for (QChar ch : text) {
        int key = ch.unicode();
        Qt::Key qk = Qt::Key_unknown;
        QString t(ch);
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) { qk = Qt::Key_Return; t = QStringLiteral("\r"); }
        else if (ch == QChar(8)) { qk = Qt::Key_Backspace; t = QString(QChar(8)); }
        else if (ch.isLetterOrNumber()) qk = Qt::Key(ch.toUpper().unicode());
        else qk = Qt::Key(key);
        QKeyEvent press(QEvent::KeyPress, qk, Qt::NoModifier, t);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qk, Qt::NoModifier, t);
        QApplication::sendEvent(target, &release);
    }
}

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

Label::Label(const QString& name, QWidget* parent, const QString& caption, bool visible) : QLabel(caption, parent) {
    installAccessibleControls();
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    if (!visible) setVisible(false);
}

void Label::setBackColor(qint64 v) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, bgr(v));
    setPalette(p);
}

QRect textRoom(const QLabel* l) {
    // Where QLabel itself draws: a framed label keeps half an "x" of indent on its aligned side.
    const int m = l->margin();
    QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    int in = l->indent();
    if (in < 0 && l->frameWidth() > 0) in = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (in > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft) room.setLeft(room.left() + in);
        if (a & Qt::AlignRight) room.setRight(room.right() - in);
        if (a & Qt::AlignTop) room.setTop(room.top() + in);
        if (a & Qt::AlignBottom) room.setBottom(room.bottom() - in);
    }
    return room;
}

QRect Label::textRoom() const { return ui::textRoom(this); }

bool Label::elides() const {
    if (wordWrap() || textFormat() != Qt::PlainText || text().contains(QLatin1Char('\n'))) return false;
    return fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

void Label::paintEvent(QPaintEvent* e) {
    if (!elides()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect room = textRoom();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&p, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

bool Label::event(QEvent* e) {
    // A caption shown or hidden (two taking turns at one place) changes what its input is heard by.
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) {
        const bool handled = QLabel::event(e);
        nameInputsBeside(this);
        return handled;
    }
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && elides()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && Click && mayAct(this)) Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (DblClick && mayAct(this)) DblClick();
}

namespace {
// No text box holds a NUL, however the text arrives (typed, pasted, dropped or set by code):
// the character is dropped and the rest kept, the cursor where it was. Nor more characters than
// it holds: a key or an input method's text that would pass them is refused, and a text set by
// code keeps its first ones (the cursor is at its end then), as QLineEdit's own limit does.
class TypedLimit : public QValidator {
public:
    explicit TypedLimit(TextBox* box) : QValidator(box), m_box(box) {}
    State validate(QString& input, int& pos) const override {
        if (input.contains(QChar(0))) {
            pos -= int(input.left(pos).count(QChar(0)));
            input.remove(QChar(0));
        }
        State s = Acceptable;
        if (const QValidator* check = m_box->typedCheck()) s = check->validate(input, pos);
        if (s == Invalid || typed::characters(input) <= m_box->maxLength()) return s;
        if (pos < input.size()) return Invalid;
        input = firstFitting(input, m_box->maxLength());
        pos = int(input.size());
        return s;
    }
    void fixup(QString& input) const override {
        if (const QValidator* check = m_box->typedCheck()) check->fixup(input);
    }
private:
    TextBox* m_box;
};
} // namespace

TextBox::TextBox(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    QLineEdit::setValidator(new TypedLimit(this));
    installEventFilter(new PasteAsTyped(this));
}

void TextBox::setMaxLength(int n) {
    m_most = n > 0 ? std::min(n, 32767) : 32767;
    // QLineEdit's own limit, in UTF-16 units, never cuts before the characters the box holds.
    QLineEdit::setMaxLength(int(std::min<qint64>(32767, 2LL * m_most)));
    if (typed::characters(text()) > m_most) setText(firstFitting(text(), m_most));
}

void TextBox::setValidator(const QValidator* check) { m_check = check; }

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Only a move to another control of the same form counts.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    if (LostFocus) LostFocus();
}

ComboBox::ComboBox(const QString& name, QWidget* parent, bool typing) : QComboBox(parent) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    installAccessibleControls();
    if (!typing) {
        KeyPress = [](int& k) { k = 0; };
        // Nor a paste: the text shown is the list's, or what the program sets.
        lineEdit()->setReadOnly(true);
    }
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) { if (Click && mayAct(this)) Click(); });
    // In a layout the box takes the width of the longest entry its list holds, not only of the
    // one shown; a box placed by hand keeps the place it was given.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (!inLayout(this)) return;
        int wanted = minimumWidth();
        for (int i = first; i <= last; ++i) wanted = std::max(wanted, fontMetrics().horizontalAdvance(itemText(i)) + 28);
        if (wanted > minimumWidth()) setMinimumWidth(wanted);
    });
    // And at least as wide as the text it shows, however that came (a list filled before the box
    // was laid out, a text set by the program).
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) { widenFor(text); });
}

void ComboBox::setText_(const QString& t) {
    const QSignalBlocker b(this);
    const int i = findText(t);
    setCurrentIndex(i);
    setEditText(t);
    widenFor(currentText());
}

void ComboBox::widenFor(const QString& text) {
    if (!inLayout(this)) return;
    const int wanted = fontMetrics().horizontalAdvance(text) + 28;
    if (wanted > minimumWidth()) setMinimumWidth(wanted);
}

void ComboBox::pick(const QString& t) {
    setText_(t);
    if (Click) Click();
}

bool accessKey(QAbstractButton* b, QEvent* e) {
    if (e->type() != QEvent::Shortcut) return false;
    const auto* se = static_cast<const QShortcutEvent*>(e);
    // A key several controls share moves the focus from one to the next, as Qt does.
    if (se->isAmbiguous() || se->key() != b->shortcut() || !b->isEnabled()) return false;
    if (b->focusPolicy() != Qt::NoFocus && !b->hasFocus()) b->setFocus(Qt::ShortcutFocusReason);
    // What the box left did may have taken the control away.
    if (b->isEnabled() && b->isVisible()) b->click();
    return true;
}

CommandButton::CommandButton(const QString& name, QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setObjectName(name);
    // Enter on the focused button presses it, as the space bar does.
    setAutoDefault(true);
    installAccessibleControls();
    connect(this, &QPushButton::clicked, this, [this] { if (Click && mayAct(this)) Click(); });
}

Frame::Frame(const QString& name, QWidget* parent, const QString& caption) : QGroupBox(caption, parent) { setObjectName(name); }

OptionButton::OptionButton(const QString& name, QWidget* parent, const QString& caption) : QRadioButton(caption, parent) {
    setObjectName(name);
    installAccessibleControls();
    connect(this, &QRadioButton::clicked, this, [this] { if (Click && mayAct(this)) Click(); });
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) takeTabStop();
    });
}

void OptionButton::setValue(bool v) {
    const QSignalBlocker b(this);
    setChecked(v);
    if (v) takeTabStop();
}

void OptionButton::takeTabStop() {
    // The Tab key enters a group of options at the one checked; the arrow keys move among them.
    if (!autoExclusive() || !parentWidget()) return;
    for (QRadioButton* o : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (!o->autoExclusive()) continue;
        o->setFocusPolicy(o == this ? Qt::FocusPolicy(o->focusPolicy() | Qt::TabFocus) : Qt::FocusPolicy(o->focusPolicy() & ~Qt::TabFocus));
    }
}

CheckBox::CheckBox(const QString& name, QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
    setObjectName(name);
    installAccessibleControls();
    connect(this, &QCheckBox::clicked, this, [this] { if (Click && mayAct(this)) Click(); });
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValueQuiet(int v) {
    const QSignalBlocker b(this);
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::setValue(int v) {
    const bool changed = v != Value();
    setValueQuiet(v);
    if (changed && Click) Click();
}

ListBox::ListBox(const QString& name, QWidget* parent) : QListWidget(parent) { setObjectName(name); }

Timer::Timer(const QString& name, QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), m_interval(intervalMs), m_enabled(enabled) {
    setObjectName(name);
    connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
    sync();
}

void Timer::setInterval(int ms) { m_interval = ms; sync(); }
void Timer::setEnabled(bool on) { m_enabled = on; sync(); }

void Timer::fire() {
    if (m_enabled && onTimer) onTimer();
}

void Timer::sync() {
    if (m_enabled && m_interval > 0 && !seam().isScripted()) m_timer.start(m_interval);
    else m_timer.stop();
}

} // namespace ui

void ui::rest(QWidget* w, const QString& tip) {
    w->setEnabled(false);
    w->setToolTip(tip);
}

ui::CaptionedValue ui::captionedValue(QGridLayout* grid, int row, int col, const QString& name, const QString& caption, int span, int minWidthTwips) {
    QWidget* parent = grid->parentWidget();
    auto* t = new Label(QStringLiteral("LBLT_") + name.mid(3), parent, caption);
    auto* v = new Label(name, parent);
    v->setFrameShape(QFrame::Panel);
    v->setMinimumWidth(twips(minWidthTwips));
    grid->addWidget(t, row, col);
    grid->addWidget(v, row, col + 1, 1, span);
    return {t, v};
}
