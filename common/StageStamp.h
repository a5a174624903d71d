#pragma once
#include <QString>
#include <QVariant>

// The caption of a stage (who did it and when): the user's name, the date "dd/mm/yyyy"
// and the time "hh:mm:ss", joined by separators. Screens differ in the two separators
// and in what must be known for the stamp to show; each passes its rule.
//
//     stageStamp(name, date, time)                    // "ANA - 05/03/2024 - 14:07:09"
//     stageStamp(name, date, time, "-")               // "ANA-05/03/2024-14:07:09"
//     stageStamp(name, date, time, {"-", " - ", StampRule::Shows::WithBlanks})
//                                                     // "ANA-05/03/2024 - " without a time
//     stageStamp(name, date, time, {" - ", " - ", StampRule::Shows::OnlyComplete}, userCode)
//                                                     // " - 05/03/2024 - 14:07:09" for a code naming no user
//     newStageStamp()                                 // the signed-in user, the working date, now
//
// Values are what a recordset gives: a null or invalid value counts as absent; dates and
// times may come as QDate/QTime/QDateTime or as their ISO text.
struct StampRule {
    QString beforeDate = QStringLiteral(" - ");
    QString beforeTime = QStringLiteral(" - ");
    enum class Shows {
        UpToMissing,    // the name decides; a missing date ends the stamp at the name, a missing time at the date
        WithBlanks,     // the name decides; a missing date or time leaves its place empty between the separators
        OnlyComplete,   // the tested value (the stage's user code, or its name), the date and the time must all
                        // be known; a code that names no user gives the stamp without a name
    } shows = Shows::UpToMissing;
};

// `tested` is what an OnlyComplete rule tests for the user; the other rules test the name.
QString stageStamp(const QVariant& name, const QVariant& date, const QVariant& time, const StampRule& rule,
                   const QVariant& tested = QVariant());
// The name decides; without a date it is the name alone; without a time, name and date.
QString stageStamp(const QVariant& name, const QVariant& date, const QVariant& time, const QString& separator = QStringLiteral(" - "));
// The stamp of a stage happening now: the signed-in user's name, the working date and the clock.
QString newStageStamp();

// A stored date as "dd/mm/yyyy", a stored time as "hh:mm:ss"; empty when absent or unreadable.
QString stampDate(const QVariant& date);
QString stampTime(const QVariant& time);
