#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

// A statement under construction: its text with "?" placeholders and the values
// bound to them, in order. Listings build their queries in one of these so that
// no typed value is ever spliced into the text.
struct SqlText {
    QString text;
    QVariantList params;

    SqlText& operator<<(const QString& part) { text += part; return *this; }
    // Appends a fragment and the values of its placeholders.
    SqlText& add(const QString& part, const QVariantList& values = {}) {
        text += part;
        params += values;
        return *this;
    }
    void clear() { text.clear(); params.clear(); }
    bool isEmpty() const { return text.isEmpty(); }
};

namespace g {
// The shared statement buffer.
inline SqlText TEXTO_SQL;
} // namespace g
