#pragma once
#include <QString>
#include <QVariant>

// The caption of a stage (who did it and when): the user's name, the date "dd/mm/yyyy"
// and the time "hh:mm:ss", joined by a separator. The name decides: without one the
// stamp is empty; without a date it is the name alone; without a time, name and date.
//
//     stageStamp(name, date, time)            // "ANA - 05/03/2024 - 14:07:09"
//     stageStamp(name, date, time, "-")       // "ANA-05/03/2024-14:07:09"
//     newStageStamp()                         // the signed-in user, the working date, now
//
// Values are what a recordset gives: a null or invalid value counts as absent; dates and
// times may come as QDate/QTime/QDateTime or as their ISO text.
QString stageStamp(const QVariant& name, const QVariant& date, const QVariant& time, const QString& separator = QStringLiteral(" - "));
// The stamp of a stage happening now: the signed-in user's name, the working date and the clock.
QString newStageStamp();

// A stored date as "dd/mm/yyyy", a stored time as "hh:mm:ss"; empty when absent or unreadable.
QString stampDate(const QVariant& date);
QString stampTime(const QVariant& time);
