#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

namespace ui {

// What the program reads of the machine it runs on: its clock and its name. A test sets both
// through the seam it installs (the user-interface seam is one), so nothing reads the machine's
// own clock while a test runs.
class MachineSeam {
public:
    virtual ~MachineSeam() = default;
    virtual QDateTime now();
    virtual QString rawHostName();
};

// The machine a test sets: its clock stands where it was set, from 09:30 of TESRON_TEST_TODAY
// (yyyy-MM-dd) or of 19/12/2026, and its name is the one given. It is the machine while it lives,
// unless a seam installed after it takes its place.
class ScriptedMachine : public MachineSeam {
public:
    ScriptedMachine();
    ~ScriptedMachine() override;
    ScriptedMachine(const ScriptedMachine&) = delete;
    ScriptedMachine& operator=(const ScriptedMachine&) = delete;

    // Where the clock of a new scripted machine starts; the test databases' demo rows are dated
    // from the same day.
    static QDateTime startTime();
    static QDate today() { return startTime().date(); }

    void setNow(const QDateTime& t) { m_now = t; }
    void setHostName(const QString& h) { m_host = h; }
    QDateTime now() override { return m_now; }
    QString rawHostName() override { return m_host; }

private:
    QDateTime m_now = startTime();
    QString m_host = QStringLiteral("estacao01.local");
};

MachineSeam& machine();
void setMachine(MachineSeam* m);   // takes no ownership; nullptr restores the machine's own

QDateTime Now();
QDate Date();
// Host name up to the first ".", at most 15 characters, upper case.
QString computerName();

} // namespace ui
