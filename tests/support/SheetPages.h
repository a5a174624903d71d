#pragma once
#include "platform/Printer.h"

#include <QList>
#include <QString>

namespace testing_support {

// A sheet's pages as the sheet counts them: each ends with a footer ("Pág .:" and the number),
// whatever physical pages the printer needed for it.
inline QList<QList<ui::PrintedText>> sheetPages(const ui::PrintJob& job) {
    using Items = QList<ui::PrintedText>;
    QList<Items> out{Items{}};
    bool number = false;
    for (const ui::PrintedPage& page : job.pages)
        for (const ui::PrintedText& t : page.items) {
            out.last() << t;
            if (number) {
                out << Items{};
                number = false;
            } else if (t.text == QStringLiteral("Pág .:")) {
                number = true;
            }
        }
    if (out.last().isEmpty()) out.removeLast();
    return out;
}

} // namespace testing_support
