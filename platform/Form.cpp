#include "platform/Form.h"
#include "platform/AccessibleControls.h"
#include "platform/Captions.h"
#include "platform/FormNames.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QRadioButton>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include "platform/Controls.h"
#include "platform/Guards.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QHash>
#include <QSet>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <stdexcept>

namespace ui {
namespace {

// Held in a function so a handler installed from another file's static
// initializer is not wiped by this file's own initialization.
ErrorHandler& errorHandler() {
    static ErrorHandler h;
    return h;
}
QString g_failure;
int g_trapDepth = 0;
QList<QPointer<Form>> g_running;
// Traps open in the event loop running now.
int g_levelDepth = 0;

OutsideFailures& outsideFailures() {
    static OutsideFailures h;
    return h;
}

struct Registry {
    QHash<QString, QPointer<Form>> loaded;
    QHash<QString, Forms::Factory> factories;
    // The forms on show, in the order they were shown; a form shown modally once per Show
    // that has not returned yet.
    struct Shown {
        QPointer<Form> form;
        bool modal = false;
    };
    QList<Shown> shown;
};
Registry& registry() {
    static Registry r;
    return r;
}

// Passes a key through the key preview of the control's form and the control's KeyPress;
// false when the control is on no form.
bool routeKey(QWidget* w, int& key) {
    Form* form = nullptr;
    KeyPressTarget* target = nullptr;
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (!target) target = dynamic_cast<KeyPressTarget*>(p);
        if ((form = qobject_cast<Form*>(p))) break;
    }
    if (!form) return false;
    if (form->keyPreview()) form->Form_KeyPress(key);
    if (key && target && target->KeyPress) target->KeyPress(key);
    return true;
}

std::function<void()>& activityHandler() {
    static std::function<void()> h;
    return h;
}

// Routes typed characters through the form's key preview and the control's KeyPress.
// The router delivers each routed key itself, so a key a control ignores and
// Qt hands on to the parents (Enter in a line edit) is not routed again.
class KeyRouter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if ((ev->type() == QEvent::KeyPress || ev->type() == QEvent::MouseButtonPress) && obj->isWidgetType() && activityHandler())
            activityHandler()();
        if (ev->type() != QEvent::KeyPress || delivering.contains(ev)) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w) return false;
        auto* ke = static_cast<QKeyEvent*>(ev);
        int key = 0;
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) key = 13;
        else if (ke->key() == Qt::Key_Backspace) key = 8;
        else if (!ke->text().isEmpty() && ke->text().at(0).isPrint()) key = ke->text().at(0).unicode();
        if (!key) return false;
        const int original = key;
        if (!routeKey(w, key)) return false;
        if (key == 0) {
            ev->accept();
            return true;
        }
        QKeyEvent copy(QEvent::KeyPress, ke->key(), ke->modifiers(), key == original ? ke->text() : QString(QChar(key)),
                       ke->isAutoRepeat(), ke->count());
        delivering.append(&copy);
        QApplication::sendEvent(obj, &copy);
        delivering.removeOne(&copy);
        ev->accept();   // the copy went through the parents already
        return true;
    }
    QList<const QEvent*> delivering;
};

void installKeyRouter() {
    static KeyRouter* router = nullptr;
    if (!router && qApp) {
        router = new KeyRouter;
        qApp->installEventFilter(router);
    }
}

} // namespace

int filterTyped(QWidget* target, int key) {
    routeKey(target, key);
    return key;
}

void setErrorHandler(ErrorHandler h) { errorHandler() = std::move(h); }
void onUserActivity(std::function<void()> fn) {
    installKeyRouter();
    activityHandler() = std::move(fn);
}
QString currentFailure() { return g_failure; }

void setOutsideFailures(OutsideFailures handlers) { outsideFailures() = std::move(handlers); }

bool isOutsideFailure(const std::exception& e) {
    const OutsideFailures& h = outsideFailures();
    return h.recognise && h.tell && h.recognise(e);
}

void tellOutsideFailure(Form* form, const std::exception& e) {
    if (isOutsideFailure(e)) outsideFailures().tell(form, e);
}

EventLevel::EventLevel() : m_saved(g_levelDepth) { g_levelDepth = 0; }
EventLevel::~EventLevel() { g_levelDepth = m_saved; }

namespace {
// The wait cursor while a step runs, so a slow or waiting server never looks like a frozen
// window; off again before the error reporter speaks. A box or form the step shows puts the
// arrow above it for as long as it asks (the desktop seam).
class WaitCursor {
public:
    WaitCursor() : m_on(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { off(); }
    void off() {
        if (m_on) QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }
private:
    bool m_on;
};
} // namespace

QList<Form*> runningForms() {
    QList<Form*> out;
    for (const QPointer<Form>& f : g_running)
        if (f) out << f.data();
    return out;
}

void runTrapped(Form* form, const QString& code, const QString& name, const std::function<void()>& fn) {
    WaitCursor waiting;
    g_running.append(QPointer<Form>(form));
    struct Leave { ~Leave() { g_running.removeLast(); } } leave;
    struct Level {
        Level() { ++g_levelDepth; }
        ~Level() { --g_levelDepth; }
    };
    try {
        const Level level;
        ++g_trapDepth;
        fn();
        --g_trapDepth;
    } catch (const ProgramEnded&) {
        --g_trapDepth;
        throw;
    } catch (const PrintRefused&) {
        // Already told: the action that printed ends here, saying nothing was printed.
        if (--g_trapDepth > 0) throw;
    } catch (const std::exception& e) {
        --g_trapDepth;
        if (isOutsideFailure(e)) {
            // The action ends at its outermost trap, which tells the user once.
            if (g_levelDepth > 0) throw;
            waiting.off();
            outsideFailures().tell(form, e);
            return;
        }
        waiting.off();
        g_failure = QString::fromUtf8(e.what());
        if (!errorHandler()) throw;
        errorHandler()(form, code, name);
        // The reporter ends the program; if it came back, nothing more runs here.
        End(QStringLiteral("erro"), kExitFailure);
    }
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    installAccessibleControls();
    installKeyRouter();
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A modeless form is on show until it is hidden or unloaded.
    connect(this, &Form::hiddenOrUnloaded, this, [this] {
        registry().shown.removeIf([this](const Registry::Shown& s) { return !s.form || (s.form == this && !s.modal); });
    });
}

Form::~Form() { Forms::forget(this); }

QString Form::trapPKE() const { return memberText(QStringLiteral("LBLPKE")); }
QString Form::trapPRC() const { return memberText(QStringLiteral("LBLPRC")); }

void Form::Show(int modal) {
    auto& shown = registry().shown;
    shown.append({this, modal == vbModal});
    if (modal != vbModal) {
        seam().showModeless(this);
        return;
    }
    // On show until the wait returns, however it ends.
    struct Closed {
        QPointer<Form> form;
        ~Closed() {
            auto& shown = registry().shown;
            for (qsizetype i = shown.size() - 1; i >= 0; --i)
                if (shown[i].modal && shown[i].form == form) {
                    shown.removeAt(i);
                    break;
                }
            shown.removeIf([](const Registry::Shown& s) { return !s.form; });
        }
    } closed{this};
    const EventLevel nested;
    seam().showModal(this);
}

bool Form::holdsTypedText() const {
    for (const QLineEdit* l : findChildren<QLineEdit*>())
        if (l->isModified() && !l->isReadOnly() && !l->text().isEmpty()) return true;
    for (const QPlainTextEdit* t : findChildren<QPlainTextEdit*>())
        if (t->document()->isModified() && !t->isReadOnly() && !t->document()->isEmpty()) return true;
    return false;
}

void Form::Hide() {
    hide();
    emit hiddenOrUnloaded();
}

void Form::Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    Form_Unload();
    Forms::forget(this);
    hide();
    emit hiddenOrUnloaded();
    deleteLater();
}

void Form::setTwips(int left, int top, int width, int height) {
    setGeometry(twips(left), twips(top), twips(width), twips(height));
}

namespace {

// Every named descendant, each name to the object findChild would answer for it: a parent's
// children before their own, in order, the first of a name kept.
void indexMembers(const QObject* parent, QHash<QString, QPointer<QObject>>& index) {
    const QObjectList& children = parent->children();
    for (QObject* c : children) {
        const QString n = c->objectName();
        if (!n.isEmpty() && !index.contains(n)) index.insert(n, c);
    }
    for (QObject* c : children) indexMembers(c, index);
}

} // namespace

QObject* Form::member(const QString& name) const {
    if (objectName() == name) return const_cast<Form*>(this);
    // One found before, while it still has that name and is still one of this form's.
    if (const auto it = m_members.constFind(name); it != m_members.constEnd()) {
        QObject* o = it->data();
        QObject* p = o && o->objectName() == name ? o->parent() : nullptr;
        while (p && p != this) p = p->parent();
        if (p) return o;
        m_members.erase(it);
    }
    if (!m_membersIndexed) {
        m_membersIndexed = true;
        indexMembers(this, m_members);
        if (const auto it = m_members.constFind(name); it != m_members.constEnd()) return it->data();
    }
    // Made after the walk, renamed, or none by that name.
    QObject* o = findChild<QObject*>(name);
    if (o) m_members.insert(name, o);
    return o;
}

QString Form::memberText(const QString& name) const {
    QObject* o = member(name);
    return o ? textOf(o) : QString();
}

void Form::setMemberText(const QString& name, const QString& text) {
    QObject* o = member(name);
    if (!o) throw RuntimeError(QStringLiteral("membro inexistente: ") + name);
    setTextOf(o, text);
}

namespace {

// Where a widget stands in a layout, nested layouts included: its (row, column) in a grid,
// its index in a box, each followed by its place inside the nested layout that holds it.
bool placeInLayout(QLayout* l, QWidget* w, std::vector<int>& place) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        std::vector<int> here;
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            int r = 0, c = 0, rs = 0, cs = 0;
            g->getItemPosition(i, &r, &c, &rs, &cs);
            here = {r, c};
        } else {
            here = {i, 0};
        }
        if (item->widget() == w) {
            place.insert(place.end(), here.begin(), here.end());
            return true;
        }
        if (QLayout* inner = item->layout()) {
            std::vector<int> rest;
            if (placeInLayout(inner, w, rest)) {
                place.insert(place.end(), here.begin(), here.end());
                place.insert(place.end(), rest.begin(), rest.end());
                return true;
            }
        }
    }
    return false;
}

// A sibling's place for reading: its place in its parent's layout, else its position.
std::vector<int> readingPlace(QWidget* parent, QWidget* w) {
    std::vector<int> place;
    if (QLayout* l = parent->layout(); l && placeInLayout(l, w, place)) return place;
    return {w->y() + 100000, w->x()};
}

void collectFocusable(QWidget* parent, QList<QWidget*>& out) {
    QList<QWidget*> kids;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) kids << w;
    std::stable_sort(kids.begin(), kids.end(), [parent](QWidget* a, QWidget* b) { return readingPlace(parent, a) < readingPlace(parent, b); });
    for (QWidget* w : kids) {
        // A composite control keeps its own inner order.
        const bool composite = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QAbstractSpinBox*>(w);
        // A container whose focus goes to one of its children (a tab strip to its tab bar) is
        // reached through that child: chaining both closes the chain into a loop that never
        // comes back to the controls after the container.
        QWidget* proxy = w->focusProxy();
        const bool reachedThroughChild = !composite && proxy && w->isAncestorOf(proxy);
        // Every option of a group takes its place, though only the checked one stops the Tab key.
        const bool option = qobject_cast<QRadioButton*>(w) && static_cast<QRadioButton*>(w)->autoExclusive();
        if (((w->focusPolicy() & Qt::TabFocus) || option) && !reachedThroughChild) out << w;
        if (composite) continue;
        collectFocusable(w, out);
    }
}

// The caption a reader of the screen takes for an input: the plain caption (no box around it,
// as a value's label has) that stands just before it on its row, or just over it (over its left
// part, or a caption over a row of inputs that reaches over this one); the nearer of the two.
// Only controls placed where they stand are compared: one a layout places has no place of its
// own until the layout first shows it.
QLabel* captionOf(const QWidget* input, const QList<QLabel*>& captions, const QList<QWidget*>& inputs) {
    const QRect g = input->geometry();
    // Another input between a caption and this one has the caption for its own.
    auto between = [&](const QRect& c) {
        for (const QWidget* o : inputs) {
            const QRect r = o->geometry();
            if (o != input && r.top() >= c.bottom() - 2 && r.bottom() <= g.top() + 2 && r.right() > g.left() && r.left() < g.right()) return true;
        }
        return false;
    };
    QLabel* best = nullptr;
    int nearest = 0;
    for (QLabel* l : captions) {
        const QRect c = l->geometry();
        // Level with it: the middle of either lies within the other's height.
        const bool level = (c.center().y() >= g.top() && c.center().y() <= g.bottom()) || (g.center().y() >= c.top() && g.center().y() <= c.bottom());
        int gap = -1;
        if (level && c.right() <= g.left() + 2 && g.left() - c.right() <= 24) {
            gap = g.left() - c.right();
        } else if (c.bottom() <= g.top() + 2 && g.top() - c.bottom() <= 24) {
            const bool overItsStart = c.left() >= g.left() - 8 && c.left() < g.left() + std::max(16, g.width() / 2);
            const bool reachesOver = c.left() < g.left() && c.right() > g.left() + 8;
            // A caption over the row reaches the later inputs of it from further away.
            if (between(c)) gap = -1;
            else if (overItsStart) gap = g.top() - c.bottom();
            else if (reachesOver) gap = g.top() - c.bottom() + 16;
        }
        if (gap >= 0 && (!best || gap < nearest)) {
            best = l;
            nearest = gap;
        }
    }
    return best;
}

// A plain caption: a label with words and no box around it (a value's label has one).
// One the screen has hidden is none: where two captions take turns at one place (as a search
// mode changes), the one shown is read.
QLabel* asCaption(QWidget* w) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || l->isHidden() || l->frameShape() != QFrame::NoFrame) return nullptr;
    // A number or a code shown without a box is a value, not a caption.
    const QString t = l->text();
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }) ? l : nullptr;
}

// What an assistive tool hears of an input a user types into or picks from: the input itself,
// or the line that a box of the program's own types into; nullptr for any other widget.
QWidget* heardInput(QWidget* w) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QTextEdit*>(w))
        return w;
    QWidget* proxy = w->focusProxy();
    return proxy && w->isAncestorOf(proxy) && qobject_cast<QLineEdit*>(proxy) ? proxy : nullptr;
}

// The caption an input was paired with, kept on the input.
const char* const kCaption = "tesron_caption";

QLabel* pairedCaption(const QWidget* input) { return qobject_cast<QLabel*>(input->property(kCaption).value<QObject*>()); }

// The input is heard by its caption's text as it reads now: the caption's buddy (a sibling) is
// named by Qt from the caption itself, whatever a state writes there; any other input is given
// the text, again each time the screen is named (a caption that names two inputs, a box heard
// through the line it holds).
void nameBy(QWidget* input, QLabel* caption) {
    input->setProperty(kCaption, QVariant::fromValue<QObject*>(caption));
    QWidget* heard = heardInput(input);
    if (heard == input && (!caption->buddy() || caption->buddy() == input) && caption->parentWidget() == input->parentWidget()) {
        input->setAccessibleName(QString());   // a name an earlier caption gave would hide the buddy's
        caption->setBuddy(input);
        return;
    }
    const QString name = caption->text().remove(QLatin1Char('&')).simplified();
    input->setAccessibleName(name);
    if (heard && heard != input) heard->setAccessibleName(name);
}

// The widget a layout item holds, or the only widget a nested layout holds.
QWidget* widgetOf(QLayoutItem* item) {
    if (!item) return nullptr;
    if (QWidget* w = item->widget()) return w;
    QLayout* inner = item->layout();
    if (!inner || inner->count() != 1) return nullptr;
    return widgetOf(inner->itemAt(0));
}

// A value's label: one with a box round it, or a plain one showing no word (a number, a code, a
// date, or nothing yet); a picture is none.
QLabel* asValue(QWidget* w) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || !l->pixmap().isNull()) return nullptr;
    if (l->frameShape() != QFrame::NoFrame) return l;
    const QString t = l->text();
    return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }) ? l : nullptr;
}

// What a value reads by: the caption that names it, or the input or value just before it on its
// row, whose caption it shares (a list's code, a code's name).
struct ValueReading {
    QLabel* value;
    QLabel* caption = nullptr;
    QWidget* follows = nullptr;
};

// The captions of a layout's inputs and values, by where the layout puts them: in a grid the
// caption of the cell just before the control on its row, else of the cell just over it; in a
// row or a column the caption just before it. A value with neither follows the input or value
// just before it. Nested layouts are read the same way; `placed` gathers what the layouts place.
void captionsInLayout(QLayout* layout, QList<std::pair<QWidget*, QLabel*>>& out, QList<ValueReading>& values, QSet<QWidget*>& placed) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        auto at = [grid](int row, int column, int* start = nullptr) -> QLayoutItem* {
            if (row < 0 || column < 0) return nullptr;
            for (int i = 0; i < grid->count(); ++i) {
                int r, c, rs, cs;
                grid->getItemPosition(i, &r, &c, &rs, &cs);
                if (row >= r && row < r + rs && column >= c && column < c + cs) {
                    if (start) *start = c;
                    return grid->itemAt(i);
                }
            }
            return nullptr;
        };
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem* item = grid->itemAt(i);
            if (QLayout* inner = item->layout()) captionsInLayout(inner, out, values, placed);
            QWidget* w = item->widget();
            if (!w) continue;
            placed.insert(w);
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            if (heardInput(w)) {
                if (QLabel* before = asCaption(widgetOf(at(r, c - 1)))) out.append({w, before});
                else if (QLabel* over = asCaption(widgetOf(at(r - 1, c)))) out.append({w, over});
            } else if (QLabel* value = asValue(w)) {
                // A caption over a value starts where it does: one over a wider stretch heads the row.
                int overStart = -1;
                QLayoutItem* prior = nullptr;   // the nearest cell before it that holds something
                for (int k = c - 1; k >= 0 && !prior; --k) prior = at(r, k);
                QWidget* before = widgetOf(prior);
                if (QLabel* caption = asCaption(before)) values.append(ValueReading{value, caption});
                else if (QLabel* over = asCaption(widgetOf(at(r - 1, c, &overStart))); over && overStart == c) values.append(ValueReading{value, over});
                else if (before && (heardInput(before) || asValue(before))) values.append(ValueReading{value, nullptr, before});
                else values.append(ValueReading{value});
            }
        }
        return;
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout()) captionsInLayout(inner, out, values, placed);
        QWidget* w = item->widget();
        if (!w) continue;
        placed.insert(w);
        QLabel* value = heardInput(w) ? nullptr : asValue(w);
        if (!value && !heardInput(w)) continue;
        if (value) values.append(ValueReading{value});   // read by nothing unless found below
        for (int k = i - 1; k >= 0; --k) {
            QLayoutItem* before = layout->itemAt(k);
            if (before->spacerItem()) continue;   // a stretch or a gap between the two
            QWidget* prior = widgetOf(before);
            QLabel* caption = asCaption(prior);
            if (!value && caption) out.append({w, caption});
            else if (value && caption) values.last().caption = caption;
            else if (value && prior && (heardInput(prior) || asValue(prior))) values.last().follows = prior;
            break;
        }
    }
}

// The input or value a control placed where it stands follows on its row: the nearest that ends
// just before it, level with it.
QWidget* justBefore(const QWidget* w, const QList<QWidget*>& candidates) {
    const QRect g = w->geometry();
    QWidget* best = nullptr;
    int nearest = 0;
    for (QWidget* o : candidates) {
        const QRect r = o->geometry();
        if (o == w || !o->testAttribute(Qt::WA_Moved)) continue;
        const bool level = (r.center().y() >= g.top() && r.center().y() <= g.bottom()) || (g.center().y() >= r.top() && g.center().y() <= r.bottom());
        const int gap = g.left() - r.right();
        if (level && gap >= -2 && gap <= 24 && (!best || gap < nearest)) {
            best = o;
            nearest = gap;
        }
    }
    return best;
}

// An input an assistive tool reaches is named by its caption, as a reader of the screen names
// it; left to Qt it would bear the title of its frame, the same for every input there, or (a
// list) its current entry. Inputs a screen named itself keep their names.
void nameByCaptions(QWidget* parent, bool deep = true) {
    QList<QLabel*> captions;
    QList<QWidget*> inputs;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (asCaption(l) && l->testAttribute(Qt::WA_Moved)) captions << l;
            continue;
        }
        if (heardInput(w)) inputs << w;
        else if (deep) nameByCaptions(w);
    }
    QList<std::pair<QWidget*, QLabel*>> pairs;
    QList<ValueReading> values;
    QSet<QWidget*> placed;
    QLayout* layout = parent->layout();
    if (layout) captionsInLayout(layout, pairs, values, placed);
    // What no layout places stands where it was put.
    for (QWidget* w : inputs) {
        if (!w->testAttribute(Qt::WA_Moved) || placed.contains(w)) continue;
        if (QLabel* caption = captionOf(w, captions, inputs)) pairs.append({w, caption});
    }
    // A value's label is heard by its caption, through the label-for relation, then by what it
    // shows (left to Qt, by its frame's title); it is paired by its place as an input is, or shares
    // the caption of the input or value it follows on its row.
    QList<QWidget*> row = inputs;
    QList<QLabel*> standing;
    for (QObject* o : parent->children())
        if (QLabel* value = asValue(qobject_cast<QWidget*>(o)); value && !value->isWindow() && value->testAttribute(Qt::WA_Moved) && !placed.contains(value))
            standing << value;
    row.append(QList<QWidget*>(standing.begin(), standing.end()));
    QList<QWidget*> rowAndCaptions = row;
    rowAndCaptions.append(QList<QWidget*>(captions.begin(), captions.end()));
    for (QLabel* value : standing) {
        // The caption on its row first: one over it heads a column the row's caption does not.
        if (QLabel* beside = asCaption(justBefore(value, rowAndCaptions))) values.append(ValueReading{value, beside});
        else if (QLabel* caption = captionOf(value, captions, inputs)) values.append(ValueReading{value, caption});
        else values.append(ValueReading{value, nullptr, justBefore(value, row)});
    }
    QHash<QWidget*, QLabel*> read;
    for (const auto& [input, caption] : pairs) read.insert(input, caption);
    for (const ValueReading& v : values)
        if (v.caption) read.insert(v.value, v.caption);
    // A chain of codes and names along a row takes its caption from its start.
    for (int pass = 0; pass < 4; ++pass)
        for (const ValueReading& v : values)
            if (!v.caption && v.follows && read.value(v.follows) && !read.contains(v.value)) read.insert(v.value, read.value(v.follows));
    for (const ValueReading& v : values) v.value->setProperty(kCaption, QVariant::fromValue<QObject*>(read.value(v.value)));
    // A screen reader moving by object meets the parent's controls in the order they were made:
    // a caption made after its value comes just before it, so the caption is heard first.
    const QObjectList made = parent->children();
    for (QObject* o : made)
        if (auto* value = qobject_cast<QLabel*>(o))
            if (QLabel* caption = read.value(value); caption && parent->children().indexOf(caption) > parent->children().indexOf(value))
                caption->stackUnder(value);
    // A name a screen gave a box it types through reaches the line an assistive tool hears.
    for (QWidget* w : inputs)
        if (QWidget* heard = heardInput(w); heard != w && !w->accessibleName().isEmpty()) heard->setAccessibleName(w->accessibleName());
    for (const auto& [input, caption] : pairs) {
        // A caption the screen has hidden since gives way to the one shown now.
        if (QLabel* paired = pairedCaption(input); paired && paired != caption) {
            if (!paired->isHidden()) continue;
            if (paired->buddy() == input) paired->setBuddy(nullptr);
        }
        // A name the screen gave stays; one the pairing gave follows the caption.
        const bool ours = pairedCaption(input) != nullptr;
        QWidget* heard = heardInput(input);
        if (!ours && (!input->accessibleName().isEmpty() || (heard && !heard->accessibleName().isEmpty()))) continue;
        if (!ours) {
            bool buddied = false;
            for (QObject* o : parent->children())
                if (auto* l = qobject_cast<QLabel*>(o); l && l != caption && l->buddy() == input) buddied = true;
            if (buddied) continue;
        }
        nameBy(input, caption);
    }
}

} // namespace

void nameInputs(QWidget* scope) { nameByCaptions(scope); }

QLabel* valueCaption(const QWidget* box) {
    QLabel* c = qobject_cast<const QLabel*>(box) ? pairedCaption(box) : nullptr;
    return c && !c->isHidden() ? c : nullptr;
}

QList<QLabel*> captionedValues(const QLabel* caption) {
    QList<QLabel*> out;
    if (QWidget* parent = caption->parentWidget())
        for (QObject* o : parent->children())
            if (auto* box = qobject_cast<QLabel*>(o); box && box != caption && pairedCaption(box) == caption) out << box;
    return out;
}

void nameInputsBeside(QLabel* caption) {
    QWidget* parent = caption->parentWidget();
    if (parent && parent->window()->isVisible()) nameByCaptions(parent, false);
}

void Form::orderTabs() {
    QList<QWidget*> chain;
    collectFocusable(this, chain);
    for (int i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_tabsOrdered) {
        m_tabsOrdered = true;
        orderTabs();
    }
    nameInputs(this);
}

// The Tab key stops at the controls that take the focus themselves, each where it stands in the
// chain. Qt also stops at a container whose focus goes on to a child (a tab strip to its bar)
// where the container itself stands, and goes on from where that child stands: a round that
// skips every control between the two, never to come back to them.
bool Form::focusNextPrevChild(bool next) {
    QList<QWidget*> ring;
    for (QWidget* w = nextInFocusChain(); w && w != this && ring.size() < 100000; w = w->nextInFocusChain()) ring << w;
    auto stops = [this](const QWidget* w) {
        return !w->isWindow() && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this);
    };
    QWidget* from = focusWidget();
    const int at = from ? int(ring.indexOf(from)) : -1;
    const int n = int(ring.size());
    for (int k = 1; k <= n; ++k) {
        const int i = at < 0 ? (next ? k - 1 : n - k) : ((at + (next ? k : -k)) % n + n) % n;
        QWidget* w = ring[i];
        if (w == from) break;
        if (!stops(w)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit hiddenOrUnloaded();
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    trap(QStringLiteral("999999"), QStringLiteral("Form_Unload"), [this] { Unload(); });
}

bool Form::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }
void Form::childEvent(QChildEvent* e) { QWidget::childEvent(e); }

Form* Forms::loaded(const QString& name) {
    auto it = registry().loaded.find(name);
    if (it == registry().loaded.end() || it->isNull() || (*it)->isUnloaded()) return nullptr;
    return it->data();
}

Form* Forms::byName(const QString& name) {
    auto it = registry().factories.find(name);
    if (Form* f = loaded(name)) {
        if (it != registry().factories.end() && !f->metaObject()->inherits(it->type)) wrongType(f, name, *it->type);
        return f;
    }
    if (it == registry().factories.end()) return nullptr;
    const QMetaObject* type = it->type;
    Form* f = it->make();
    if (!f) return nullptr;
    if (!f->metaObject()->inherits(type)) {
        const QString made = QString::fromLatin1(f->metaObject()->className());
        delete f;
        throw RuntimeError(QStringLiteral("Formulário %1: esperado %2, criado %3").arg(name, QString::fromLatin1(type->className()), made));
    }
    adopt(name, f);
    load(f);
    return f;
}

void Forms::load(Form* f) {
    // The start-up's own traps hand such a failure to the action that touched the form.
    ++g_levelDepth;
    struct Back {
        ~Back() { --g_levelDepth; }
    } back;
    try {
        f->Form_Load();
    } catch (const std::exception& e) {
        if (isOutsideFailure(e)) {
            forget(f);
            delete f;
        }
        throw;
    }
}

bool Forms::registerFactory(const QString& name, std::function<Form*()> make, const QMetaObject* type) {
    if (registry().factories.contains(name))
        throw std::logic_error("two factories for the form " + name.toStdString());
    registry().factories.insert(name, Factory{std::move(make), type});
    return true;
}

bool Forms::hasFactory(const QString& name) { return registry().factories.contains(name); }

QStringList registeredNames() {
    QStringList out = registry().factories.keys();
    out.sort();
    return out;
}

bool Forms::shownBesides(const Form* form) {
    for (const Registry::Shown& s : registry().shown)
        if (s.form && s.form != form && !s.form->isUnloaded()) return true;
    return false;
}

bool Forms::anyHoldsTypedText() {
    for (const QPointer<Form>& f : registry().loaded)
        if (f && !f->isUnloaded() && f->holdsTypedText()) return true;
    return false;
}

void Forms::wrongType(Form* f, const QString& name, const QMetaObject& expected) {
    throw RuntimeError(QStringLiteral("Formulário %1: esperado %2, carregado %3")
                           .arg(name, QString::fromLatin1(expected.className()), QString::fromLatin1(f->metaObject()->className())));
}

Forms::Replacement::Replacement(const QString& name, std::function<Form*()> make, const QMetaObject* type) : m_name(name) {
    auto& factories = registry().factories;
    auto it = factories.find(name);
    if (it != factories.end()) {
        m_had = true;
        m_before = *it;
        factories.erase(it);
    }
    if (make) factories.insert(name, Factory{std::move(make), type});
}

Forms::Replacement::~Replacement() {
    auto& factories = registry().factories;
    factories.remove(m_name);
    if (m_had) factories.insert(m_name, m_before);
}

void Forms::adopt(const QString& name, Form* f) {
    f->setObjectName(name);
    registry().loaded.insert(name, f);
}

void Forms::forget(Form* f) {
    auto& l = registry().loaded;
    for (auto it = l.begin(); it != l.end();) {
        if (it->data() == f || it->isNull()) it = l.erase(it);
        else ++it;
    }
}

void Forms::unloadAll() {
    const auto forms = registry().loaded.values();
    registry().loaded.clear();
    for (const auto& f : forms)
        if (f) delete f.data();
}

QString textOf(const QObject* o) {
    if (!o) return QString();
    if (auto* l = qobject_cast<const QLabel*>(o)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(o)) return c->currentText();
    if (auto* t = qobject_cast<const QLineEdit*>(o)) return t->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o)) return g->title();
    if (auto* w = qobject_cast<const QWidget*>(o)) return w->property("Text").toString();
    return o->property("Text").toString();
}

void setTextOf(QObject* o, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(o)) l->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(o)) {
        if (c->isEditable()) c->setEditText(text);
        else {
            int i = c->findText(text);
            if (i < 0) { c->addItem(text); i = c->count() - 1; }
            c->setCurrentIndex(i);
        }
    } else if (auto* t = qobject_cast<QLineEdit*>(o)) t->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(text);
    else o->setProperty("Text", text);
}

} // namespace ui
