#pragma once
#include "platform/Controls.h"

#include <QPlainTextEdit>

namespace ui {

// A multi-line text box: plain text, wrapped at the box's width, at most MaxLength
// characters however they arrive (typed or pasted), none of them a NUL.
class TextArea : public QPlainTextEdit, public KeyPressTarget {
    Q_OBJECT
public:
    TextArea(const QString& name, QWidget* parent, int maxLength = 0);
    QString text() const { return toPlainText(); }
    QString Text() const { return toPlainText(); }
    void setText(const QString& t);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n);
private:
    void cap();
    int m_maxLength = 0;
};

} // namespace ui
