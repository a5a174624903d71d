#include "common/StageStamp.h"
#include "common/LoginContext.h"
#include "platform/Ui.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

bool missing(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

} // namespace

QString stampDate(const QVariant& v) {
    if (missing(v)) return QString();
    const int type = v.typeId();
    const QDate d = type == QMetaType::QDate ? v.toDate()
                    : type == QMetaType::QDateTime ? v.toDateTime().date()
                                                   : QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString stampTime(const QVariant& v) {
    if (missing(v)) return QString();
    const int type = v.typeId();
    const QTime t = type == QMetaType::QTime ? v.toTime()
                    : type == QMetaType::QDateTime ? v.toDateTime().time()
                                                   : QTime::fromString(v.toString().left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString stageStamp(const QVariant& name, const QVariant& date, const QVariant& time, const QString& separator) {
    if (missing(name)) return QString();
    QString s = name.toString();
    const QString d = stampDate(date);
    if (d.isEmpty()) return s;
    s += separator + d;
    const QString t = stampTime(time);
    return t.isEmpty() ? s : s + separator + t;
}

QString newStageStamp() {
    const QString sep = QStringLiteral(" - ");
    return login::context().userName + sep + login::workingDateText() + sep + ui::Now().time().toString(QStringLiteral("HH:mm:ss"));
}
