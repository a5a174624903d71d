#pragma once
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
class QLabel;
#include <exception>
#include <functional>

namespace ui {

class Form;

// Called by a trap with the failing procedure's literals; installed by the
// error reporter. Without one, the failure is rethrown.
using ErrorHandler = std::function<void(Form* form, const QString& code, const QString& name)>;
void setErrorHandler(ErrorHandler h);
// Runs fn inside the error trap of a form procedure.
void runTrapped(Form* form, const QString& code, const QString& name, const std::function<void()>& fn);
// The message of the failure being handled, for logs only (never shown).
QString currentFailure();
// The forms whose procedures are running, the innermost last: what a box says belongs to them.
QList<Form*> runningForms();

// Failures that are no fault of the program (a database server that did not answer, a connection
// lost): the
// outermost trap of the event being handled tells the user and ends the user's action there,
// and the program goes on; inner traps hand them on. Installed by the error reporter.
struct OutsideFailures {
    std::function<bool(const std::exception&)> recognise;
    std::function<void(Form* form, const std::exception&)> tell;
};
void setOutsideFailures(OutsideFailures handlers);
bool isOutsideFailure(const std::exception& e);
// Tells one as the outermost trap does (for a failure that reached no trap).
void tellOutsideFailure(Form* form, const std::exception& e);

// While it lives, a nested event loop runs (a modal form, a message box): the traps of the
// events it handles count as outermost, since no failure may leave an event through Qt.
class EventLevel {
public:
    EventLevel();
    ~EventLevel();
    EventLevel(const EventLevel&) = delete;
    EventLevel& operator=(const EventLevel&) = delete;
private:
    int m_saved;
};

// Called on every key and mouse button pressed in any window of the program (empty: none).
void onUserActivity(std::function<void()> fn);

// Twips to pixels at 15 twips per pixel.
constexpr int twips(int t) { return t / 15; }

// A screen: one process-wide instance per class, created and loaded on first touch.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString formName() const { return objectName(); }

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // Key preview: sees each typed character before the control; 0 swallows it.
    virtual void Form_KeyPress(int& key) { Q_UNUSED(key); }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }

    // Text a user typed into one of its boxes that nothing has saved or cleared since (a box
    // the program writes counts as untyped again).
    virtual bool holdsTypedText() const;

    // Texts of the labels the error reporter reads; empty when the form has none.
    virtual QString trapPKE() const;
    virtual QString trapPRC() const;

    enum { vbModeless = 0, vbModal = 1 };
    void Show(int modal = vbModal);
    void Hide();
    void Unload();
    bool isUnloaded() const { return m_unloaded; }

    void setTwips(int left, int top, int width, int height);

    // Members by name, for screens that write into their caller.
    QObject* member(const QString& name) const;
    QString memberText(const QString& name) const;
    void setMemberText(const QString& name, const QString& text);

    // The tab order as the screen reads: each container's controls by their row and column
    // (their place in its layout, else their position), containers in the same order.
    void orderTabs();

    template <class Fn>
    void trap(const QString& code, const QString& name, Fn&& fn) { runTrapped(this, code, name, std::forward<Fn>(fn)); }

signals:
    void hiddenOrUnloaded();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* e) override;

private:
    bool m_keyPreview = false;
    // The members found by name so far: a screen reads and writes its labels by name many
    // times over, and a search of every child each time grows with the screen.
    mutable QHash<QString, QPointer<QObject>> m_members;
    // Filled from one walk of the tree at the first lookup, so a screen that opens and reads
    // its many names once each walks its children once, not once a name.
    mutable bool m_membersIndexed = false;
    bool m_unloaded = false;
    bool m_resending = false;
    bool m_tabsOrdered = false;
};

// Names each input within the scope for assistive tools by the caption the user reads beside it
// (the caption just before it or just over it, where its layout or its place puts it), unless the
// screen named it itself; the name follows what the caption reads. Every show of a form runs it.
void nameInputs(QWidget* scope);
// The same for the inputs beside a caption the screen shows or hides, once its window is up.
void nameInputsBeside(QLabel* caption);

// The form registry: one factory per form name, each with the class it makes.
class Forms {
public:
    // The process-wide form of class F, made and loaded on first touch. A form of
    // another class loaded under F's name is a run-time error.
    template <class F>
    static F& get() {
        const QString name = nameOf(F::staticMetaObject);
        if (Form* f = loaded(name)) return *checked<F>(f, name);
        F* f = new F();
        adopt(name, f);
        load(f);
        return *f;
    }
    template <class F>
    static bool isLoaded() {
        return loaded(nameOf(F::staticMetaObject)) != nullptr;
    }
    static Form* loaded(const QString& name);
    // A loaded form, or a new one from its registered factory; nullptr for a name
    // that this program has no screen for. A factory that makes a form of another
    // class than it was registered with is a run-time error.
    static Form* byName(const QString& name);
    // The same, as the class the caller expects: a form of another class is a
    // run-time error.
    template <class F>
    static F* byNameAs(const QString& name) {
        Form* f = byName(name);
        return f ? checked<F>(f, name) : nullptr;
    }
    // Registers the factory of a name; a second factory for one name is refused
    // (std::logic_error: two screens claim one name, seen when the program starts).
    static bool registerFactory(const QString& name, std::function<Form*()> make,
                                const QMetaObject* type = &Form::staticMetaObject);
    static bool hasFactory(const QString& name);
    // A form other than this one on show: a modal one until its Show returns, a modeless one
    // until it is hidden or unloaded.
    static bool shownBesides(const Form* form);
    // A loaded form holds text typed and not saved.
    static bool anyHoldsTypedText();
    static void unloadAll();
    static void forget(Form* f);

    struct Factory {
        std::function<Form*()> make;
        const QMetaObject* type = &Form::staticMetaObject;
    };
    // Puts a factory under a name for the life of the object, or takes the name's
    // factory away when make is empty; the earlier one comes back afterwards. Tests
    // use it to open a screen of their own under a real name, or to run without one.
    class Replacement {
    public:
        Replacement(const QString& name, std::function<Form*()> make, const QMetaObject* type = &Form::staticMetaObject);
        ~Replacement();
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        QString m_name;
        bool m_had = false;
        Factory m_before;
    };

private:
    static QString nameOf(const QMetaObject& type) {
        return QString::fromLatin1(type.className()).section(QLatin1String("::"), -1);
    }
    template <class F>
    static F* checked(Form* f, const QString& name) {
        if (F* typed = qobject_cast<F*>(f)) return typed;
        wrongType(f, name, F::staticMetaObject);
    }
    [[noreturn]] static void wrongType(Form* f, const QString& name, const QMetaObject& expected);
    static void adopt(const QString& name, Form* f);
    // Runs the start-up as part of the action that touched the form. A failure outside the
    // program unloads the half-started form (the next touch starts it afresh) and reaches the
    // action's trap.
    static void load(Form* f);
};

// Generic caption/text of any control.
QString textOf(const QObject* o);
void setTextOf(QObject* o, const QString& text);

} // namespace ui

#define TESRON_REGISTER_FORM(Class) \
    static const bool Class##_registered = ui::Forms::registerFactory( \
        QStringLiteral(#Class), [] { return static_cast<ui::Form*>(new Class()); }, &Class::staticMetaObject);
