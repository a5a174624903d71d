#pragma once
#include "platform/Controls.h"

#include "platform/Ui.h"

#include <QCalendarWidget>
#include <QDate>
#include <functional>

namespace ui {

// Month calendar. Weeks are numbered by ISO 8601 (weeks start on Monday; week 1
// holds the year's first Thursday), so 1 January may be in week 52 or 53 and
// 31 December in week 1.
class MonthView : public QCalendarWidget {
    Q_OBJECT
public:
    MonthView(const QString& name, QWidget* parent) : QCalendarWidget(parent) {
        setObjectName(name);
        setFirstDayOfWeek(Qt::Monday);
        // Qt starts on the machine's day; the program's day is the seam's.
        setSelectedDate(ui::Date());
        connect(this, &QCalendarWidget::clicked, this, [this](QDate d) { if (DateClick) DateClick(d); });
    }
    QDate Value() const { return selectedDate(); }
    // Code setting the value raises nothing.
    void setValue(const QDate& d) {
        const QSignalBlocker b(this);
        setSelectedDate(d);
    }
    // ISO 8601 week of the year, 1 to 53.
    int week() const { return isoWeek(selectedDate()); }
    static int isoWeek(const QDate& d) { return d.weekNumber(); }
    void setTwips(int left, int top, int width, int height) { placeTwips(this, left, top, width, height); }

    // A user's click on a date (tests).
    void clickDate(const QDate& d) {
        if (!isEnabled()) return;
        setValue(d);
        if (DateClick) DateClick(d);
    }
    std::function<void(const QDate&)> DateClick;
};

} // namespace ui
