#pragma once
#include <QHash>
#include <QString>
#include <QWidget>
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
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* e) override;

private:
    bool m_keyPreview = false;
    bool m_unloaded = false;
    bool m_resending = false;
    bool m_tabsOrdered = false;
};

class Forms {
public:
    template <class F>
    static F& get() {
        const QString name = QString::fromLatin1(F::staticMetaObject.className()).section(QLatin1String("::"), -1);
        if (Form* f = loaded(name)) return *static_cast<F*>(f);
        F* f = new F();
        adopt(name, f);
        f->Form_Load();
        return *f;
    }
    template <class F>
    static bool isLoaded() {
        return loaded(QString::fromLatin1(F::staticMetaObject.className()).section(QLatin1String("::"), -1)) != nullptr;
    }
    static Form* loaded(const QString& name);
    // A loaded form, or a new one from its registered factory; nullptr for a name
    // that this program has no screen for.
    static Form* byName(const QString& name);
    static bool registerFactory(const QString& name, std::function<Form*()> make);
    static bool hasFactory(const QString& name);
    static void unloadAll();
    static void forget(Form* f);

private:
    static void adopt(const QString& name, Form* f);
};

// Generic caption/text of any control.
QString textOf(const QObject* o);
void setTextOf(QObject* o, const QString& text);

} // namespace ui

#define TESRON_REGISTER_FORM(Class) \
    static const bool Class##_registered = ui::Forms::registerFactory(QStringLiteral(#Class), [] { return static_cast<ui::Form*>(new Class()); });
