/*
 * Builds the caption telling who did a stage and when. Date and time are first turned into display
 * text, empty when absent or unreadable, and the rule then decides what an empty part does to the
 * caption.
 */
#include "common/StageStamp.h"
#include "common/LoginContext.h"
#include "base/Machine.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

bool absent(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

} // namespace

QString stampDate(const QVariant& v) {
    if (absent(v)) return QString();
    QDate d;
    // Text is read by its first ten characters: "2024-03-05 14:07:09" gives "05/03/2024", while
    // "05/03/2024" is not ISO and gives an empty text.
    if (v.typeId() == QMetaType::QDate) d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
    else d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString stampTime(const QVariant& v) {
    if (absent(v)) return QString();
    QTime t;
    if (v.typeId() == QMetaType::QTime) t = v.toTime();
    else if (v.typeId() == QMetaType::QDateTime) t = v.toDateTime().time();
    else t = QTime::fromString(v.toString().left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString stageStamp(const QVariant& name, const QVariant& date, const QVariant& time, const StampRule& rule, const QVariant& tested) {
    const QString d = stampDate(date), t = stampTime(time);
    const QString n = absent(name) ? QString() : name.toString();
    // Cases that break share the full join at the end. UpToMissing drops a known time when the
    // date is missing.
    switch (rule.shows) {
    case StampRule::Shows::UpToMissing:
        if (n.isEmpty()) return QString();
        if (d.isEmpty()) return n;
        if (t.isEmpty()) return n + rule.beforeDate + d;
        break;
    case StampRule::Shows::WithBlanks:
        if (n.isEmpty()) return QString();
        break;
    case StampRule::Shows::OnlyComplete: {
        // Without a `tested` argument this rule gives an empty caption, even when the name is
        // known.
        if (absent(tested) || d.isEmpty() || t.isEmpty()) return QString();
        break;
    }
    }
    return n + rule.beforeDate + d + rule.beforeTime + t;
}

// Three-argument calls land here, as the other overload has no default rule.
QString stageStamp(const QVariant& name, const QVariant& date, const QVariant& time, const QString& separator) {
    return stageStamp(name, date, time, StampRule{separator, separator, StampRule::Shows::UpToMissing});
}

// Joins directly, without a StampRule, so an empty user name still leaves the separators.
QString newStageStamp() {
    return login::context().userName + QStringLiteral(" - ") + login::workingDateText() + QStringLiteral(" - ")
        + ui::Now().time().toString(QStringLiteral("HH:mm:ss"));
}
