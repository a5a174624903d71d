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

MachineSeam& machine();
void setMachine(MachineSeam* m);   // takes no ownership; nullptr restores the machine's own

QDateTime Now();
QDate Date();
// Host name up to the first ".", at most 15 characters, upper case.
QString computerName();

} // namespace ui
