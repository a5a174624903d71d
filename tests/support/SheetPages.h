#pragma once
#include "platform/Printer.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <functional>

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

// Whether page n of a job that breaks its own pages is full: its lowest line and `lines` lines
// more of that type would pass the printable height of its paper (A4 or Letter, in the job's
// orientation) as far as the job may be made smaller, to 7-point type.
inline bool pageFull(const ui::PrintJob& job, int n, const QString& font, double size, bool bold, int lines = 1) {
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
    return bottom <= room && bottom + lines * heightOf(font, size, bold) > room;
}

// How the rows of a sheet that breaks its pages by a count take the places of that count.
enum class RowPlaces {
    // Each row is one line, one line below the one before it.
    OneLine,
    // A row takes a place for each line it prints on (a field wider than its room goes on on the
    // lines below).
    EachLine,
    // A row takes one place however many lines it prints on: a piece placed at a column the row's
    // line has already passed (an item number of four digits before the next column) goes on on
    // the next line. The paper may end a page of such rows before the count does.
    OneEach,
};

// What is wrong with the rows of a job whose sheet breaks its pages by a count, as a sentence;
// empty when nothing is. `isRow(t, r)` tells whether the piece t names row r (1 to rows), at the
// left margin. Every row is printed once, in order, and takes the places `places` says; a row of
// several lines is whole lines down to the next piece at its margin, each of them holding some of
// it (an empty one is a gap). The first page holds `first` places and every further page
// `further`, or fewer where the next row would not fit them or the paper (pageFull, in the rows'
// type); the page of the last row and any after it (a closing block) hold what is left.
inline QString rowsPerPageFault(const ui::PrintJob& job, int rows, int first, int further,
                                const std::function<bool(const ui::PrintedText&, int)>& isRow, RowPlaces places = RowPlaces::OneLine) {
    ui::Printer& p = ui::printer();
    // The distance from a piece down to the next piece at its margin; -1 when none is below it.
    const auto pitchOf = [](const QList<ui::PrintedText>& items, int i) {
        int below = -1;
        for (const ui::PrintedText& t : items)
            if (t.x == items[i].x && t.y > items[i].y && (below < 0 || t.y < below)) below = t.y;
        return below < 0 ? -1 : below - items[i].y;
    };
    const bool oneLine = places == RowPlaces::OneLine;
    int next = 1;
    for (int n = 0; n < job.pages.size() && next <= rows; ++n) {
        const QList<ui::PrintedText>& items = job.pages[n].items;
        QList<int> at;   // the row pieces' places among the page's items
        for (int i = 0; i < items.size(); ++i)
            if (next + at.size() <= rows && isRow(items[i], next + int(at.size()))) at << i;
        const QString page = QStringLiteral("page %1 of %2").arg(n + 1).arg(job.pages.size());
        if (at.isEmpty()) return page + QStringLiteral(" holds no row; row %1 was next").arg(next);
        const ui::PrintedText& firstRow = items[at.front()];
        p.setFontName(firstRow.font);
        p.setFontSize(firstRow.size);
        p.setFontBold(firstRow.bold);
        const int line = p.lineHeight();
        // Each row's places: its lines down to the next piece at the left margin, or one.
        QList<int> lines;
        for (int k = 0; k < at.size(); ++k) {
            const int below = pitchOf(items, at[k]), pitch = below < 0 ? line : below;
            const bool notLast = k + 1 < at.size();
            if (pitch % line != 0 || (oneLine && notLast && pitch != line))
                return page + QStringLiteral(": row %1 stands %2 twips above the next line at its margin, not %3 of %4")
                                  .arg(next + k)
                                  .arg(pitch)
                                  .arg(oneLine ? QStringLiteral("one line") : QStringLiteral("whole lines"))
                                  .arg(line);
            // The lines a row goes on on hold some of it; below the last row of a page may come
            // the page's own blank line.
            const int y = items[at[k]].y;
            for (int l = 1; notLast && l < pitch / line; ++l)
                if (std::none_of(items.begin(), items.end(), [&](const ui::PrintedText& t) { return t.y == y + l * line; }))
                    return page + QStringLiteral(": row %1 leaves its line %2 of %3 empty").arg(next + k).arg(l + 1).arg(pitch / line);
            lines << (places == RowPlaces::EachLine ? pitch / line : 1);
        }
        next += int(at.size());
        if (next > rows) break;
        // A further page's count starts at the second line of the row that opened it.
        int taken = 0;
        for (int k = 0; k < lines.size(); ++k) taken += k == 0 && n > 0 ? lines[k] - 1 : lines[k];
        const int count = n == 0 ? first : further - 1;
        if (taken > count) return page + QStringLiteral(" holds rows of %1 places, more than its count of %2").arg(taken).arg(count + (n > 0));
        // The row that opens the next page: its places, its lines, and whether it would have
        // fitted this one.
        int nextLines = 1;
        if (!oneLine && n + 1 < job.pages.size())
            for (int i = 0; i < job.pages[n + 1].items.size(); ++i)
                if (isRow(job.pages[n + 1].items[i], next)) {
                    nextLines = std::max(1, pitchOf(job.pages[n + 1].items, i) / line);
                    break;
                }
        const int nextPlaces = places == RowPlaces::EachLine ? nextLines : 1;
        if (taken + nextPlaces <= count && !pageFull(job, n, firstRow.font, firstRow.size, firstRow.bold, nextLines))
            return page + QStringLiteral(" holds %1 rows (%2 places) where its count gives %3 and the paper holds more")
                              .arg(at.size())
                              .arg(taken + (n > 0))
                              .arg(count + (n > 0));
    }
    if (next <= rows) return QStringLiteral("row %1 of %2 is on no page after the rows before it").arg(next).arg(rows);
    return QString();
}

} // namespace testing_support
