#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

class QGridLayout;

namespace ui {

// Colours are stored as integers: R + 256*G + 65536*B.
QColor bgr(qint64 value);
qint64 toBgr(const QColor& c);

// A control that takes the character after the form's key preview; 0 swallows it.
struct KeyPressTarget {
    std::function<void(int& key)> KeyPress;
    virtual ~KeyPressTarget() = default;
};

// Types text into a control as a user would: each character passes the form's
// key preview and the control's KeyPress. "\r" is Enter.
void sendKeys(QWidget* target, const QString& text);

// Places a control by its design rectangle in twips.
void placeTwips(QWidget* w, int left, int top, int width, int height);

// A control whose screen is not in this program stays visible but rests, its tool tip in
// one wording: the module that has the screen, or that the screen is still to come.
inline const QString kNotYetAvailable = QStringLiteral("TELA AINDA NÃO DISPONÍVEL");
inline QString otherModule(const QString& module) { return QStringLiteral("DISPONÍVEL EM OUTRO MÓDULO: ") + module; }
void rest(QWidget* w, const QString& tip);

// The rectangle a label draws its text in: inside its frame and margin, less the indent a
// framed label keeps on its aligned side.
QRect textRoom(const QLabel* l);

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& name, QWidget* parent, const QString& caption = QString(), bool visible = true);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    void setBackColor(qint64 bgrValue);
    // A one-line text wider than the label ends in "…", whole in its tool tip (and to assistive
    // tools, which read the text); a wrapping label wraps instead.
    bool elides() const;
    // The label shows a text that may be longer than any box its window can give it (the
    // official description of a code): on the screen it ends in "…" by design.
    void setLongText(bool on) { m_longText = on; }
    bool longText() const { return m_longText; }
    std::function<void()> Click;
    std::function<void()> DblClick;
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
private:
    QRect textRoom() const;
    bool m_longText = false;
};

class TextBox : public QLineEdit, public KeyPressTarget {
    Q_OBJECT
public:
    TextBox(const QString& name, QWidget* parent);
    QString Text() const { return text(); }
    void setText_(const QString& t) { setText(t); }
    void setPasswordChar(bool on) { setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }
    // The characters the box holds, as its column counts them (a pair of surrogates is one, where
    // QLineEdit's own limit counts two), however they arrive: typed, pasted or set by code (which
    // keeps the first ones).
    int maxLength() const { return m_most; }
    void setMaxLength(int n);
    // A check of its own a screen adds for what is typed (digits, an amount); the box's limit and
    // its refusal of a NUL hold beside it.
    void setValidator(const QValidator* check);
    const QValidator* typedCheck() const { return m_check; }
    std::function<void()> LostFocus;
protected:
    void focusOutEvent(QFocusEvent* e) override;
private:
    int m_most = 32767;
    QPointer<const QValidator> m_check;
};

class ComboBox : public QComboBox, public KeyPressTarget {
    Q_OBJECT
public:
    // Selection lists take no typing unless told otherwise.
    ComboBox(const QString& name, QWidget* parent, bool typing = false);
    void Clear() { clear(); setEditText(QString()); }
    void AddItem(const QString& t) { addItem(t); setCurrentIndex(-1); }
    QString Text() const { return currentText(); }
    void setText_(const QString& t);
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    // A user's pick: sets the text and raises Click.
    void pick(const QString& t);
    std::function<void()> Click;
private:
    void widenFor(const QString& text);
};

// An access key (Alt and the underlined letter) presses a button, an option or a check box
// as a click does: the focus moves to it first, so the box the user leaves runs its LostFocus
// before the control acts.
bool accessKey(QAbstractButton* b, QEvent* e);

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& name, QWidget* parent, const QString& caption = QString());
    std::function<void()> Click;
protected:
    bool event(QEvent* e) override { return accessKey(this, e) || QPushButton::event(e); }
};

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& name, QWidget* parent, const QString& caption = QString());
    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& name, QWidget* parent, const QString& caption = QString());
    bool Value() const { return isChecked(); }
    void setValue(bool v);   // quiet: code never raises Click
    std::function<void()> Click;
protected:
    bool event(QEvent* e) override { return accessKey(this, e) || QRadioButton::event(e); }
private:
    void takeTabStop();
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& name, QWidget* parent, const QString& caption = QString());
    int Value() const;   // 0, 1 or 2 (grey counts as not ticked)
    void setValue(int v);       // raises Click when the value changes
    void setValueQuiet(int v);
    std::function<void()> Click;
protected:
    bool event(QEvent* e) override { return accessKey(this, e) || QCheckBox::event(e); }
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(const QString& name, QWidget* parent);
    void Clear() { clear(); }
    void AddItem(const QString& t) { addItem(t); }
    int ListCount() const { return count(); }
    QString List(int i) const { return item(i) ? item(i)->text() : QString(); }
};

// Runs on the user-interface loop, also under modal screens. Under the scripted
// seam it never runs by itself: tests call fire().
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(const QString& name, QObject* parent, int intervalMs, bool enabled = true);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    // The next tick a whole interval from now.
    void restart() { sync(); }
    void fire();
    std::function<void()> onTimer;
private:
    void sync();
    QTimer m_timer;
    int m_interval;
    bool m_enabled;
};

// A caption and the value label it names, side by side on a grid row: the caption is named
// "LBLT_" and the value's name without its "LBL"; the value is framed, `span` columns wide.
struct CaptionedValue {
    Label* caption;
    Label* value;
};
CaptionedValue captionedValue(QGridLayout* grid, int row, int col, const QString& name, const QString& caption, int span = 1,
                              int minWidthTwips = 600);

} // namespace ui
