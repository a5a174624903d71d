#pragma once
#include <QMap>
#include <QProcess>
#include <QString>

namespace testing_support {

// Starts the current test again in a program of its own (this test program, run on this test
// alone) with `env` added to its environment (a null value takes its variable out); the program
// is killed should this process end first. The caller reads what it says and waits for it.
// False, with the failure added, when it did not start.
bool startAgain(QProcess& run, const QMap<QString, QString>& env);

} // namespace testing_support
