/*
 * Gives the program its clock and host name through one replaceable source: Now, Date and
 * computerName all ask machine(), which answers with the installed seam or, with none, the real
 * machine.
 */
#include "base/Machine.h"

#include <QSysInfo>

namespace ui {

namespace {
MachineSeam* g_machine = nullptr;
} // namespace

QDateTime MachineSeam::now() { return QDateTime::currentDateTime(); }
QString MachineSeam::rawHostName() { return QSysInfo::machineHostName(); }

QDateTime ScriptedMachine::startTime() {
    // Worked out on the first call and kept for the whole process, so later changes to the
    // variable have no effect.
    static const QDate day = [] {
        const QDate d = QDate::fromString(QString::fromLatin1(qgetenv("TESRON_TEST_TODAY")), Qt::ISODate);
        return d.isValid() ? d : QDate(2026, 12, 19);
    }();
    return QDateTime(day, QTime(9, 30, 0));
}

ScriptedMachine::ScriptedMachine() { setMachine(this); }

ScriptedMachine::~ScriptedMachine() {
    // A seam installed later stays in place.
    if (g_machine == this) setMachine(nullptr);
}

MachineSeam& machine() {
    static MachineSeam own;
    return g_machine ? *g_machine : own;
}
void setMachine(MachineSeam* m) { g_machine = m; }

QDateTime Now() { return machine().now(); }
QDate Date() { return machine().now().date(); }

QString computerName() {
    QString h = machine().rawHostName().section(QLatin1Char('.'), 0, 0);
    return h.left(15).toUpper();
}

} // namespace ui
