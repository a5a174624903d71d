#pragma once
#include <QString>
#include <QVariant>

// The caption of a stage of a protocol: who did it and when, as the user's name, the date
// "dd/mm/yyyy" and the time "hh:mm:ss" joined by a separator. Without a name the stamp is
// empty; without a date it is the name alone; without a time, the name and the date.
//
//     stageStamp(name, date, time)            // "ANA - 05/03/2024 - 14:07:09"
//     newStageStamp()                         // the signed-in user, the working date, now
//
// Values are what a recordset gives: null or invalid counts as absent; dates and times may
// be QDate/QTime/QDateTime or their ISO text.
QString stageStamp(const QVariant& name, const QVariant& date, const QVariant& time, const QString& separator = QStringLiteral(" - "));
// A stage being entered now: the signed-in user's name, the working date and the clock.
QString newStageStamp();

// A stored date as "dd/mm/yyyy", a stored time as "hh:mm:ss"; empty when absent or unreadable.
QString stampDate(const QVariant& date);
QString stampTime(const QVariant& time);
