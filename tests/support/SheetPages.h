#pragma once
#include "platform/Printer.h"

#include <QList>
#include <QString>
#include <algorithm>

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

// Whether page n of a job that breaks its own pages is full: its lowest line and one line more
// of that type would pass the printable height of its paper (A4 or Letter, in the job's
// orientation) as far as the job may be made smaller, to 7-point type.
inline bool pageFull(const ui::PrintJob& job, int n, const QString& font, double size, bool bold) {
    ui::Printer& p = ui::printer();
    const auto heightOf = [&p](const QString& f, double s, bool b) {
        p.setFontName(f);
        p.setFontSize(s);
        p.setFontBold(b);
        return p.lineHeight();
    };
    double smallest = 0;
    for (const ui::PrintedPage& page : job.pages)
        for (const ui::PrintedText& t : page.items)
            if (t.bars.isEmpty() && (smallest == 0 || t.size < smallest)) smallest = t.size;
    int bottom = 0;
    for (const ui::PrintedText& t : job.pages.at(n).items) bottom = std::max(bottom, t.y + heightOf(t.font, t.size, t.bold));
    const bool letter = job.paperSize == 1;
    const double paper = job.orientation == 2 ? (letter ? 12240 : 11906) : (letter ? 15840 : 16838);
    const double room = (paper - 720) * std::max(1.0, smallest / 7);
    return bottom <= room && bottom + heightOf(font, size, bold) > room;
}

} // namespace testing_support
