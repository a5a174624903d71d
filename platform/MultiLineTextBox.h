#pragma once
#include "platform/Controls.h"

#include <QPlainTextEdit>

namespace ui {

// A text box of several lines with its vertical scroll bar. It keeps at most
// MaxLength characters: a key past the limit is refused, a paste is cut to fit and the user
// told so; a NUL is dropped however it arrives, and a paste keeps only what a text of many
// lines holds (platform/Paste.h).
class MultiLineTextBox : public QPlainTextEdit, public KeyPressTarget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText_)
public:
    MultiLineTextBox(const QString& name, QWidget* parent);
    QString Text() const { return toPlainText(); }
    void setText_(const QString& t);
    // A text read back from the database: kept whole even past the limit, which holds for what a
    // person types or pastes; such a text can be shortened, never lengthened.
    void setStoredText(const QString& t);
    int MaxLength() const { return m_max; }
    void setMaxLength(int n) { m_max = n; }
    // Raised on every change of the text, typed or written by code.
    std::function<void()> Change;
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
private:
    int room() const;
    int m_max = 0;    // 0: no limit
    int m_kept = 0;   // a stored text's length past the limit, as far as it was shortened since
};

} // namespace ui
