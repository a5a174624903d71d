// What a user sees of the built screens, walked through every state and tab: no control
// covering another, none reaching past its container, no caption or value cut off, every
// window within 800 x 600. Each state and tab is also written as a picture to look at
// (folder TESRON_LAYOUT_PICTURES, else layout-pictures beside the test program). Each folder's
// layout program checks the screens its folder walks (tests/layout/<folder>/Walks.cpp).
#include "tests/layout/ScreenWalks.h"
#include "tests/layout/KeyboardReach.h"
#include "tests/layout/Picture.h"
#include "tests/layout/TextFit.h"

#include "forms/Frame.h"
#include "common/Globals.h"
#include "tests/support/SignIn.h"
#include "platform/Captions.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/TabStrip.h"
#include "platform/Ui.h"
#include "tests/support/DbTest.h"
#include "tests/support/Heard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

QString where(const QWidget* w) {
    QStringList path;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) path.prepend(p->objectName());
    return path.join(QLatin1Char('/'));
}

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// Record labels of a free text filled with the longest value of its column: one longer than the
// label may end in "…" (whole in its tool tip).
QSet<const QWidget*> mayElide;

// A text that needs more room than its control has, as textfit measures it; a record label
// holding a free text may end in "…".
QString cutOff(const QWidget* w) {
    auto* own = qobject_cast<const ui::Label*>(w);
    return textfit::cut(w, own && own->elides() && (mayElide.contains(own) || own->longText()));
}

// A value shown whole in a framed box (a code, number or date) keeps a little room between its last
// character and the frame: a box exactly as wide as its text draws the text against its edge.
bool touchesItsFrame(const QLabel* l) {
    if (!l->isVisible() || l->frameShape() == QFrame::NoFrame || l->wordWrap() || l->textFormat() == Qt::RichText || l->text().isEmpty()) return false;
    auto* own = qobject_cast<const ui::Label*>(l);
    if (mayElide.contains(l) || (own && own->longText()) || l->text().contains(QLatin1Char('\n')) || !(l->alignment() & Qt::AlignLeft)) return false;
    return QFontMetrics(l->font()).horizontalAdvance(l->text()) + 2 > textfit::labelRoom(l).width();
}

// The longest entry of a selection list, shown in the box once picked, fits the box as its
// current text must: the box is as wide as the longest value its list holds.
QString longestEntryCut(const QWidget* w) {
    auto* c = qobject_cast<const QComboBox*>(w);
    if (!c) return QString();
    const QFontMetrics fm(c->font());
    for (int i = 0; i < c->count(); ++i)
        if (fm.horizontalAdvance(c->itemText(i)) > textfit::comboRoom(c)) return c->itemText(i);
    return QString();
}

// A button showing only a picture tells a mouse user by its tool tip and a screen
// reader by its accessible name what it does.
bool unnamedPicture(const QWidget* w) {
    auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && plain(b->text()).trimmed().isEmpty() && (b->accessibleName().isEmpty() || b->toolTip().isEmpty());
}

// An input a user types into or picks from, as an assistive tool hears it: the input itself, or
// the line that a box of the program's own types into; nullptr for any other widget.
const QWidget* heardInput(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w))
        return w;
    if (qobject_cast<const QLineEdit*>(w))
        return qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ? nullptr : w;
    const QWidget* proxy = w->focusProxy();
    return proxy && w->isAncestorOf(proxy) && qobject_cast<const QLineEdit*>(proxy) ? proxy : nullptr;
}

QString heardName(const QWidget* heard) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(heard));
    return face ? plain(face->text(QAccessible::Name)).simplified() : QString();
}

// What an assistive tool calls an input: a screen reader says it as the focus lands there, so it
// must be the caption the user reads beside the input. Empty says nothing; its current entry or
// text is what the reader says next anyway. Its frame's title, left to Qt (no name of its own and
// no caption for a buddy), is the caption of an input the frame holds with no other, but not when
// another input of the frame is heard by it too, nor when the frame shows a caption that no input
// of it is heard by (the one this input should have). Empty when the name is fine or w is no input.
QString misnamedInput(const QWidget* w) {
    const QWidget* heard = heardInput(w);
    if (!heard) return QString();
    const QString name = heardName(heard);
    if (name.isEmpty()) return QStringLiteral("no name");
    QString current;
    if (auto* c = qobject_cast<const QComboBox*>(w)) current = c->currentText();
    else if (auto* e = qobject_cast<const QLineEdit*>(heard); e && e->echoMode() == QLineEdit::Normal) current = e->text();
    else if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) current = p->toPlainText();
    else if (auto* t = qobject_cast<const QTextEdit*>(w)) current = t->toPlainText();
    if (!current.simplified().isEmpty() && name == plain(current).simplified()) return QStringLiteral("named by its current entry \"") + name + QLatin1Char('"');
    const QGroupBox* frame = nullptr;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow() && !frame; p = p->parentWidget()) frame = qobject_cast<const QGroupBox*>(p);
    if (!frame || name != plain(frame->title()).simplified()) return QString();
    bool buddied = false;
    for (const QLabel* l : heard->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) buddied = buddied || l->buddy() == heard;
    const bool leftToQt = heard->accessibleName().isEmpty() && !buddied;
    QStringList heardNames, captions;
    bool sameName = false;
    for (const QWidget* other : frame->findChildren<QWidget*>()) {
        if (other == w || w->isAncestorOf(other) || !other->isVisibleTo(w->window())) continue;
        if (const QWidget* o = heardInput(other); o && o != heard) {
            heardNames << heardName(o);
            sameName = sameName || heardNames.last() == name;
        }
        // A caption has words; a number or a code shown without a box is a value.
        auto* caption = qobject_cast<const QLabel*>(other);
        const QString text = caption ? caption->text() : QString();
        if (caption && caption->frameShape() == QFrame::NoFrame && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            captions << plain(text).simplified();
    }
    bool unheardCaption = false;
    for (const QString& c : captions) unheardCaption = unheardCaption || !heardNames.contains(c);
    if (sameName || (leftToQt && unheardCaption)) return QStringLiteral("named by its frame's title \"") + name + QLatin1Char('"');
    return QString();
}

// As a reader of the screen tells them apart: a caption is words on no box; a value is a box,
// shown empty or filled, or a number, a code or a date on no box.
bool seenAsCaption(const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->frameShape() != QFrame::NoFrame || !l->pixmap().isNull()) return false;
    const QString text = l->text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool seenAsValue(const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    if (!l || !l->pixmap().isNull()) return false;
    const QString text = plain(l->text()).simplified();
    return l->frameShape() != QFrame::NoFrame || (!text.isEmpty() && !seenAsCaption(l));
}

// The caption a sighted reader reads a value (or an input) by, from where the controls stand on
// its parent (a label showing nothing is not seen): the caption just before it on its row; else,
// after an input, the input's caption (a list and its code); else, after a value read by the
// caption beside it, that caption (a code and its name); else the nearest caption over it that
// reaches over its start. nullptr when no caption stands so. `beside`: the caption stands on its row.
const QLabel* captionSeen(const QWidget* w, bool* beside = nullptr, int depth = 0) {
    const QWidget* parent = w->parentWidget();
    if (!parent || depth > 4) return nullptr;
    const QRect g = w->geometry();
    const QWidget *left = nullptr, *over = nullptr;
    int leftGap = 0, overGap = 0;
    for (const QObject* o : parent->children()) {
        auto* s = qobject_cast<const QWidget*>(o);
        if (!s || s == w || s->isWindow() || s->isHidden()) continue;
        if (auto* l = qobject_cast<const QLabel*>(s); l && l->frameShape() == QFrame::NoFrame && l->pixmap().isNull() && plain(l->text()).trimmed().isEmpty())
            continue;
        const QRect r = s->geometry();
        const bool level = (r.center().y() >= g.top() && r.center().y() <= g.bottom()) || (g.center().y() >= r.top() && g.center().y() <= r.bottom());
        if (const int gap = g.left() - r.right() - 1; level && gap >= -2 && gap <= 24 && (!left || gap < leftGap)) {
            left = s;
            leftGap = gap;
        }
        if (const int gap = g.top() - r.bottom() - 1;
            seenAsCaption(s) && gap >= -2 && gap <= 24 && r.left() <= g.left() + 8 && r.right() > g.left() + 8 && (!over || gap < overGap)) {
            over = s;
            overGap = gap;
        }
    }
    if (beside) *beside = true;
    if (seenAsCaption(left)) return static_cast<const QLabel*>(left);
    if (left && heardInput(left))
        if (const QLabel* c = captionSeen(left, nullptr, depth + 1)) return c;
    if (left && seenAsValue(left)) {
        bool itsOwnBeside = false;
        const QLabel* c = captionSeen(left, &itsOwnBeside, depth + 1);
        if (c && itsOwnBeside) return c;
    }
    if (beside) *beside = false;
    return static_cast<const QLabel*>(over);
}

// While the check fills the labels with the longest values of their columns, a value may read
// as words: the ties are judged on the screen's own texts.
bool filledLongest = false;

// A label is heard by what it shows, nothing while it shows nothing: never by the title of its
// frame, which Qt gives a label with neither and which names another control, nor by its caption
// again. A value that stands by a caption (beside it, under it, or after the list or code the
// caption names) is tied to a caption, and a value's tie holds both ways, as a screen reader moving
// by object reads it: the value labelled by one caption, that caption the label for the value; so
// the caption is heard once, then the value. Empty when the label is heard so or w is no label.
QString misheardLabel(const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    if (!l) return QString();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(l));
    if (!face) return QString();
    const QString name = heardName(l), shown = plain(l->text()).simplified();
    const QLabel* tied = ui::valueCaption(l);
    if (name != shown && l->accessibleName().isEmpty()) {
        if (tied && name == plain(tied->text()).simplified()) return QStringLiteral("heard as its caption \"") + name + QStringLiteral("\" again");
        const QGroupBox* frame = nullptr;
        for (const QWidget* p = w->parentWidget(); p && !p->isWindow() && !frame; p = p->parentWidget()) frame = qobject_cast<const QGroupBox*>(p);
        if (frame && !name.isEmpty() && name == plain(frame->title()).simplified())
            return QStringLiteral("named by its frame's title \"") + name + QLatin1Char('"');
    }
    if (filledLongest || !seenAsValue(l)) return QString();
    QStringList labels;
    QList<QAccessibleInterface*> labelling;
    for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
        labels << plain(other->text(QAccessible::Name)).simplified();
        labelling << other;
    }
    const QString value = shown.isEmpty() ? QStringLiteral("the empty value") : QStringLiteral("the value \"") + shown + QLatin1Char('"');
    if (labels.size() > 1) return value + QStringLiteral(" is labelled by \"") + labels.join(QStringLiteral("\", \"")) + QStringLiteral("\": heard after each");
    // Tied one way only: the caption that labels it is no label for it.
    for (QAccessibleInterface* other : labelling) {
        bool labelFor = false;
        for (const auto& [target, relation] : other->relations(QAccessible::Labelled)) labelFor = labelFor || target == face;
        if (!labelFor) return QStringLiteral("its caption \"") + labels.front() + QStringLiteral("\" is no label for ") + value;
    }
    const QLabel* caption = captionSeen(l);
    if (!caption || !labels.isEmpty()) return QString();
    const QString heard = shown.isEmpty() ? QStringLiteral("nothing") : QStringLiteral("a bare \"") + shown + QLatin1Char('"');
    return value + QStringLiteral(" is not tied to its caption \"") + plain(caption->text()).simplified() +
           QStringLiteral("\": a screen reader moving to it hears ") + heard;
}

// An input a user works with takes the focus from the Tab key, not only from the mouse.
bool keyboardReaches(const QWidget* w) {
    const bool input = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                       qobject_cast<const QAbstractItemView*>(w);
    if (!input || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus)) return true;
    // Of a group of options the Tab key stops at one (Qt keeps it on the checked one) and the
    // arrow keys move among them.
    auto* option = qobject_cast<const QRadioButton*>(w);
    if (!option || !option->autoExclusive() || !w->parentWidget()) return false;
    for (const QRadioButton* other : w->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && !other->isHidden() && other->isEnabled() && (other->focusPolicy() & Qt::TabFocus)) return true;
    return false;
}

bool named(const QWidget* w) { return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")); }

// The controls shown on a parent, each checked against its shown siblings and the parent.
// A container without a name of ours (a tab strip's pages and their stack) is looked
// through: the controls on it are checked against each other and against it.
void checkChildren(QWidget* parent, QStringList& faults) {
    QList<QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden()) continue;
        if (named(w)) shown << w;
        else checkChildren(w, faults);
    }
    const bool stacked = qobject_cast<QStackedWidget*>(parent) || qobject_cast<QTabWidget*>(parent);
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* a = shown[i];
        if (!keyboardReaches(a)) faults << QStringLiteral("not reached by the Tab key: ") + where(a);
        if (unnamedPicture(a)) faults << QStringLiteral("picture button without an accessible name and a tool tip: ") + where(a);
        if (const QString why = misnamedInput(a); !why.isEmpty()) faults << QStringLiteral("input not named by its caption (") + why + QStringLiteral("): ") + where(a);
        if (const QString why = misheardLabel(a); !why.isEmpty()) faults << QStringLiteral("label not heard as it reads (") + why + QStringLiteral("): ") + where(a);
        if (const QString why = cutOff(a); !why.isEmpty())
            faults << QStringLiteral("cut off: ") + where(a) + QStringLiteral(" \"") + plain(ui::textOf(a)).left(40) + QStringLiteral("\" (") + why + QLatin1Char(')');
        if (auto* l = qobject_cast<QLabel*>(a)) {
            if (const QString why = textfit::stranded(l); !why.isEmpty()) faults << QStringLiteral("wrapped caption: ") + where(a) + QLatin1Char(' ') + why;
            if (const QString why = textfit::spacedHeading(l, shown); !why.isEmpty()) faults << QStringLiteral("heading: ") + where(a) + QLatin1Char(' ') + why;
        }
        if (auto* grid = qobject_cast<QAbstractItemView*>(a))
            for (const QString& why : textfit::gridFaults(grid)) faults << QStringLiteral("grid: ") + where(a) + QLatin1Char(' ') + why;
        if (const QString entry = longestEntryCut(a); !entry.isEmpty())
            faults << QStringLiteral("list entry cut off: ") + where(a) + QStringLiteral(" \"") + entry.left(40) + QLatin1Char('"');
        if (!stacked && !parent->rect().contains(a->geometry()))
            faults << QStringLiteral("outside its container: ") + where(a);
        for (int j = i + 1; j < shown.size() && !stacked; ++j)
            if (a->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("overlap: ") + where(a) + QStringLiteral(" / ") + where(shown[j]);
        checkChildren(a, faults);
    }
}

QStringList layoutFaults(ui::Form* form) {
    QStringList faults;
    if (form->width() > 800 || form->height() > 600)
        faults << QStringLiteral("window %1 x %2 larger than 800 x 600").arg(form->width()).arg(form->height());
    checkChildren(form, faults);
    faults.removeDuplicates();
    return faults;
}

QString fileSafe(QString s) {
    for (QChar& c : s)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-')) c = QLatin1Char('_');
    return s;
}

// The window as a screen reader moving by object meets it: every object of its accessibility tree
// in order, each shown value read as the tool says it (its labels, then its own name). A value
// met before the caption it stands by is heard before it is named: a fault. The reading is
// written beside the pictures.
QStringList readByObject(ui::Form* form, const QString& view) {
    QList<const QObject*> met;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
        if (!face || met.size() > 100000) return;
        met << face->object();
        for (int i = 0; i < face->childCount(); ++i) walk(face->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(form));
    QStringList faults, reading;
    for (const QObject* o : met) {
        auto* l = qobject_cast<const QLabel*>(o);
        if (!l || !l->isVisibleTo(form) || !seenAsValue(l)) continue;
        reading << where(l) + QStringLiteral(": ") + heard(const_cast<QLabel*>(l));
        const QLabel* caption = ui::valueCaption(l);
        if (caption && met.indexOf(caption) > met.indexOf(l))
            faults << QStringLiteral("the value \"") + plain(l->text()).simplified() + QStringLiteral("\" is met before its caption \"") +
                          plain(caption->text()).simplified() + QStringLiteral("\" by a screen reader moving by object: ") + where(l);
    }
    QFile file(picturesDir() + QStringLiteral("/reading-") + fileSafe(view) + QStringLiteral(".txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write((reading.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return faults;
}

// Where the next key goes, drawn on the picture as a red frame round the control that
// holds the focus (a window not yet active still knows which control that will be).
QString markFocus(ui::Form* form, QPixmap& picture) {
    QWidget* f = form->focusWidget();
    if (!f) return QStringLiteral("(nothing)");
    if (!f->isVisibleTo(form)) return QStringLiteral("(hidden) ") + where(f);
    QPainter p(&picture);
    p.setPen(QPen(Qt::red, 2));
    p.drawRect(QRect(f->mapTo(form, QPoint(0, 0)), f->size()).adjusted(-2, -2, 1, 1));
    return where(f);
}

// The longest value a column holds in the demo's rows, as a label shows it, by the column's name
// (upper case): a label named "LBL" and a column's name (or that name without its underscores)
// shows that column, and is filled with a value as long as the longest one of that name in any
// table. Numbers, dates, money and texts of up to kWholeText characters (codes, serials, part
// numbers) show whole; a longer text (a name, a description) may end in "…", whole in its tool tip.
struct Longest {
    QString value;
    bool whole = true;
};
constexpr int kWholeText = 20;

QString longestOfType(const QString& type, int held, int scale) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (type == QLatin1String("char") || type == QLatin1String("varchar")) {
        // A code is one run of characters; a longer free text is words, as a name or a note is.
        QString v;
        while (v.size() < held) v += held <= kWholeText ? letters : letters.left(9) + QLatin1Char(' ');
        return v.left(held);
    }
    if (type.endsWith(QLatin1String("int"))) return QString(held, QLatin1Char('9'));
    if (type == QLatin1String("decimal")) {
        // Grouped by thousands, as money and quantities show.
        QString whole(std::max(1, held - (scale > 0 ? scale + 1 : 0)), QLatin1Char('9'));
        for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char('.'));
        return scale > 0 ? whole + QLatin1Char(',') + QString(scale, QLatin1Char('9')) : whole;
    }
    if (type == QLatin1String("date")) return QStringLiteral("31/12/2026");
    if (type == QLatin1String("datetime") || type == QLatin1String("timestamp")) return QStringLiteral("31/12/2026 23:59:59");
    if (type == QLatin1String("time")) return QStringLiteral("23:59:59");
    return QString();
}

QHash<QString, Longest> longestByColumn(const QHash<QString, QString>& databases) {
    struct Column {
        QString name, type;
        int scale;
    };
    QMap<QString, QList<Column>> tables;
    QSqlQuery q(TestDatabase::admin());
    // One database at a time: for a list of them the server reads every database's folder.
    q.prepare(QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, COLUMN_NAME, DATA_TYPE, COALESCE(NUMERIC_SCALE, 0) FROM information_schema.COLUMNS"
                             " WHERE TABLE_SCHEMA = ? AND DATA_TYPE IN ('char','varchar','tinyint','smallint','mediumint','int','bigint','decimal',"
                             "'date','datetime','timestamp','time') ORDER BY TABLE_NAME, ORDINAL_POSITION"));
    for (const QString& db : databases) {
        q.addBindValue(db);
        q.exec();
        while (q.next())
            tables[QLatin1Char('`') + q.value(0).toString() + QStringLiteral("`.`") + q.value(1).toString() + QLatin1Char('`')]
                << Column{q.value(2).toString(), q.value(3).toString().toLower(), q.value(4).toInt()};
    }
    QHash<QString, Longest> out;
    auto keep = [&out](const QString& name, const Longest& l) {
        auto it = out.find(name);
        if (it == out.end()) out.insert(name, l);
        else if (l.value.size() > it->value.size()) *it = l;
    };
    for (auto t = tables.constBegin(); t != tables.constEnd(); ++t) {
        QStringList lengths;
        for (const Column& c : *t) lengths << QStringLiteral("MAX(CHAR_LENGTH(`") + c.name + QStringLiteral("`))");
        QSqlQuery held(TestDatabase::admin());
        if (!held.exec(QStringLiteral("SELECT ") + lengths.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + t.key()) || !held.next()) continue;
        for (int i = 0; i < t->size(); ++i) {
            if (held.value(i).isNull()) continue;   // the column holds nothing
            const Column& c = (*t)[i];
            const QString v = longestOfType(c.type, held.value(i).toInt(), c.scale);
            if (v.isEmpty()) continue;
            const Longest l{v, !(c.type == QLatin1String("char") || c.type == QLatin1String("varchar")) || v.size() <= kWholeText};
            keep(c.name.toUpper(), l);
            keep(c.name.toUpper().remove(QLatin1Char('_')), l);
        }
    }
    return out;
}

const Longest* columnOf(const QHash<QString, Longest>& columns, const QWidget* control) {
    // A record label "LBL<column>", a value box "TXT<column>".
    const QString name = control->objectName().toUpper();
    if (!(name.startsWith(QLatin1String("LBL")) || name.startsWith(QLatin1String("TXT"))) || name.size() <= 3) return nullptr;
    const QString column = name.mid(3);
    auto it = columns.constFind(column);
    if (it == columns.constEnd()) it = columns.constFind(QString(column).remove(QLatin1Char('_')));
    return it == columns.constEnd() ? nullptr : &*it;
}

// Every shown record label whose column holds free text longer than kWholeText may end in "…".
void allowEllipsis(ui::Form* form, const QHash<QString, Longest>& columns) {
    mayElide.clear();
    for (QLabel* l : form->findChildren<QLabel*>())
        if (const Longest* c = columnOf(columns, l); c && !c->whole) mayElide.insert(l);
}

// The view again with every shown record label holding the longest value of its column: what
// that cuts, covers or pushes out (beyond what the view shows with its own values); written as a
// picture of its own. The labels get their texts back.
void lookLongest(ui::Form* form, const QHash<QString, Longest>& columns, const QString& view, QStringList& faults) {
    QList<std::pair<QLabel*, QString>> filled;
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (!named(l) || !l->isVisibleTo(form) || l->textFormat() == Qt::RichText) continue;
        if (const Longest* c = columnOf(columns, l)) filled.append({l, c->value});
    }
    // A value box shows a code, number or date whole, as long as it may be typed; a free text
    // longer than its box scrolls in it as it is typed.
    QList<std::pair<QLineEdit*, QString>> typed;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        if (!named(e) || !e->isVisibleTo(form) || e->echoMode() != QLineEdit::Normal) continue;
        if (const Longest* c = columnOf(columns, e); c && c->whole) typed.append({e, c->value.left(textfit::lengthOf(e))});
    }
    if (filled.isEmpty() && typed.isEmpty()) return;
    auto relaid = [form] {
        for (QLayout* l : form->findChildren<QLayout*>()) l->activate();
        QCoreApplication::processEvents();
        return layoutFaults(form);
    };
    const QStringList own = relaid();
    for (auto& [l, text] : filled) {
        const QString shown = l->text();
        l->setText(text);
        text = shown;
    }
    for (auto& [e, text] : typed) {
        const QSignalBlocker quiet(e);   // the box's own handlers would look the value up
        const QString shown = e->text();
        e->setText(text);
        text = shown;
    }
    allowEllipsis(form, columns);
    filledLongest = true;
    QStringList longest = relaid();
    filledLongest = false;
    // A value as long as its column's longest, shown whole, keeps room between its last character and its box's frame.
    for (const auto& [l, text] : filled)
        if (touchesItsFrame(l)) longest << QStringLiteral("touches its frame: ") + where(l) + QStringLiteral(" \"") + l->text().left(40) + QLatin1Char('"');
    mayElide.clear();
    for (const QString& f : longest)
        if (!own.contains(f)) faults << view + QStringLiteral(" (valores mais longos): ") + f;
    writePicture(form->grab().toImage(), picturesDir() + QLatin1Char('/') + fileSafe(view) + QStringLiteral("-longest.png"));
    for (auto& [l, text] : filled) l->setText(text);
    for (auto& [e, text] : typed) {
        const QSignalBlocker quiet(e);
        e->setText(text);
    }
    relaid();
}

// The tab strips shown within `scope` that lie on no other strip within it.
QList<ui::TabStrip*> outermostStrips(QWidget* scope, ui::Form* form) {
    QList<ui::TabStrip*> out;
    for (ui::TabStrip* t : scope->findChildren<ui::TabStrip*>()) {
        if (!t->isVisibleTo(form)) continue;
        bool inner = false;
        for (QWidget* p = t->parentWidget(); p && p != scope && !inner; p = p->parentWidget()) inner = qobject_cast<ui::TabStrip*>(p) != nullptr;
        if (!inner) out << t;
    }
    return out;
}

// Checks the screen as it stands and on each of its tabs on offer, writing a picture of each.
void lookAt(ui::Form* form, const QString& screen, const QString& state, const QHash<QString, Longest>& columns, QStringList& faults,
            QStringList& focus) {
    QCoreApplication::processEvents();
    auto look = [&](const QString& view) {
        // What is drawn is what is checked: the picture first lays out every shown layout.
        QPixmap picture = form->grab();
        // The values the screen shows show whole: only a longer text than any the demo holds may end in "…".
        mayElide.clear();
        for (QLayout* l : form->findChildren<QLayout*>()) l->activate();
        QCoreApplication::processEvents();
        for (const QString& f : layoutFaults(form)) faults << view + QStringLiteral(": ") + f;
        focus << view + QStringLiteral(": ") + markFocus(form, picture);
        writePicture(picture.toImage(), picturesDir() + QLatin1Char('/') + fileSafe(view) + QStringLiteral(".png"));
        for (const QString& f : readByObject(form, view)) faults << view + QStringLiteral(": ") + f;
        lookLongest(form, columns, view, faults);
        // A user without a mouse reaches every control shown, and an assistive tool presses it.
        for (const QString& f : keyboardreach::unreachedByTab(form)) faults << view + QStringLiteral(": ") + f;
        for (const QString& f : keyboardreach::unpressable(form)) faults << view + QStringLiteral(": ") + f;
    };
    // Each tab on offer, and on its page each tab of the strips the page holds, down to a page
    // without strips: every page is looked at as it shows.
    std::function<void(QWidget*, const QString&)> walkStrips = [&](QWidget* scope, const QString& view) {
        const QList<ui::TabStrip*> strips = outermostStrips(scope, form);
        if (strips.isEmpty()) {
            look(view);
            return;
        }
        for (ui::TabStrip* t : strips) {
            const int current = t->Tab();
            for (int i = 0; i < t->Tabs(); ++i) {
                if (!t->TabVisible(i) || !t->TabEnabled(i)) continue;
                t->setTab(i);
                walkStrips(t->page(i), view + QLatin1Char('-') + QString::number(i) + QLatin1Char('-') + t->TabCaption(i));
            }
            t->setTab(current);
        }
    };
    walkStrips(form, screen + QLatin1Char('-') + state);
}

// A long walk is looked at in parts, each its own test, so the suite's slowest test stays
// short: every part takes the whole road and looks at its share of the steps.
struct Walked {
    const char* screen;
    int part;
    int parts;
};

std::vector<Walked> walked() {
    std::vector<Walked> out;
    for (const layoutwalk::Walk& w : layoutwalk::walks())
        for (int part = 0; part < w.parts; ++part) out.push_back({w.screen, part, w.parts});
    return out;
}

// The test's name: the screen, and its part when it has several.
void PrintTo(const Walked& w, std::ostream* os) {
    *os << w.screen;
    if (w.parts > 1) *os << '_' << w.part + 1 << "of" << w.parts;
}

class LayoutTest : public DbTest, public ::testing::WithParamInterface<Walked> {
protected:
    LayoutTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
        signIn();
        layoutwalk::signIn();
    }
};

TEST_P(LayoutTest, EveryStateAndTabShowsEverythingUncutAndUncovered) {
    const Walked w = GetParam();
    const QString screen = QString::fromLatin1(w.screen);
    const QList<layoutwalk::Step> steps = layoutwalk::walk(screen);
    ASSERT_FALSE(steps.isEmpty()) << "no walk for " << w.screen;
    QStringList faults, seen, focus;
    const QHash<QString, Longest> columns = longestByColumn(m_db->databases());
    for (int i = 0; i < steps.size(); ++i) {
        const layoutwalk::Step& step = steps[i];
        ui::Form* form = step.go();
        ASSERT_NE(form, nullptr) << step.name.toStdString();
        seen << step.name;
        if (i % w.parts != w.part) continue;
        form->QWidget::show();   // tab pages take their size when the window is laid out
        lookAt(form, screen, step.name, columns, faults, focus);
        form->QWidget::hide();
    }
    // Then every state the screen's own table declares, each shown from the table alone on the
    // screen as its walk first opens it (not as the walk's last road left it).
    if (ui::Form* last = ui::Forms::loaded(screen); qobject_cast<FormFrame*>(last)) last->Unload();
    if (auto* frame = qobject_cast<FormFrame*>(steps.front().go())) {
        const QList<FormFrame::StateView> table = frame->stateTable();
        for (int k = 0; k < table.size(); ++k) {
            const FormFrame::StateView& v = table[k];
            const QString name = QStringLiteral("tabela ") + v.state + (v.pke.isEmpty() ? QString() : QLatin1Char(' ') + v.pke) +
                                 (v.prc.isEmpty() ? QString() : QStringLiteral(" PRC ") + v.prc);
            if ((steps.size() + k) % w.parts != w.part) continue;
            frame->showState(v);
            frame->QWidget::show();
            lookAt(frame, screen, name, columns, faults, focus);
            frame->QWidget::hide();
        }
    }
    // Where the focus stands in each view, to read beside the pictures.
    const QString part = w.parts > 1 ? QStringLiteral("-%1").arg(w.part + 1) : QString();
    QFile list(picturesDir() + QStringLiteral("/focus-") + screen + part + QStringLiteral(".txt"));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate)) list.write((focus.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(seen.size(), steps.size());
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(walked()));

} // namespace
