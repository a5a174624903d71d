#pragma once
#include "platform/Controls.h"

#include <QPlainTextEdit>

namespace ui {

// A multi-line text box: plain text, wrapped at the box's width, at most MaxLength
// characters however they arrive (typed or pasted), none of them a NUL; a paste keeps only what a
// text of many lines holds, and the user is told what it left out (platform/Paste.h).
class TextArea : public QPlainTextEdit, public KeyPressTarget {
    Q_OBJECT
public:
    TextArea(const QString& name, QWidget* parent, int maxLength = 0);
    QString text() const { return toPlainText(); }
    QString Text() const { return toPlainText(); }
    void setText(const QString& t);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n);
protected:
    void insertFromMimeData(const QMimeData* source) override;
private:
    void cap();
    int m_maxLength = 0;
};

} // namespace ui
