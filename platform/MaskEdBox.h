#pragma once
#include "platform/Controls.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWidget>
#include <functional>

namespace ui {

class MaskEdBox;

// The line the user types into; every key goes to the mask engine.
class MaskLine : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskLine(MaskEdBox* box);
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override { e->ignore(); }
private:
    MaskEdBox* m_box;
};

// Masked edit: "#" is a digit place shown as "_" until filled; any other mask
// character is a literal. Text() is always the whole display text
// ("__/__/____", "1_/05/2024"). A mask without "#" is free entry: its empty
// text is the mask itself and any text fits.
class MaskEdBox : public QWidget, public KeyPressTarget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
public:
    MaskEdBox(const QString& name, QWidget* parent, const QString& mask = QString());

    QString Mask() const { return m_mask; }
    // A new mask empties the box.
    void setMask(const QString& mask);
    QString Text() const { return m_line->text(); }
    // The empty text, or a text that fits the mask place by place ("_" for an
    // open place); anything else is a run-time error.
    void setText(const QString& text);
    // The text the box shows when empty.
    QString emptyText() const;
    bool isEmpty() const { return Text() == emptyText(); }
    // Only the typed digits.
    QString ClipText() const;
    bool fits(const QString& text) const;

    void setTwips(int left, int top, int width, int height) { placeTwips(this, left, top, width, height); }
    QLineEdit* line() const { return m_line; }

    std::function<void()> LostFocus;
    // Raised when a key the user typed changed the text (never by setText).
    std::function<void()> Change;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class MaskLine;
    bool isPlace(int i) const { return i < m_mask.size() && m_mask.at(i) == QLatin1Char('#'); }
    bool freeEntry() const { return !m_mask.contains(QLatin1Char('#')); }
    void typed(QKeyEvent* e);
    void apply(QKeyEvent* e);
    void show(const QString& text, int cursor);
    QString m_mask;
    MaskLine* m_line;
};

} // namespace ui
