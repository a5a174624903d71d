#include "common/StageStamp.h"
#include "common/LoginContext.h"
#include "platform/Ui.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

bool absent(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

} // namespace

QString stampDate(const QVariant& v) {
    if (absent(v)) return QString();
    QDate d;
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

QString stageStamp(const QVariant& name, const QVariant& date, const QVariant& time, const QString& separator) {
    if (absent(name)) return QString();
    const QString n = name.toString();
    const QString d = stampDate(date);
    if (d.isEmpty()) return n;
    const QString t = stampTime(time);
    if (t.isEmpty()) return n + separator + d;
    return n + separator + d + separator + t;
}

QString newStageStamp() {
    return login::context().userName + QStringLiteral(" - ") + login::workingDateText() + QStringLiteral(" - ")
        + ui::Now().time().toString(QStringLiteral("HH:mm:ss"));
}
