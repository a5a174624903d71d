#include "base/Machine.h"

#include <QSysInfo>

namespace ui {

namespace {
MachineSeam* g_machine = nullptr;
} // namespace

QDateTime MachineSeam::now() { return QDateTime::currentDateTime(); }
QString MachineSeam::rawHostName() { return QSysInfo::machineHostName(); }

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
