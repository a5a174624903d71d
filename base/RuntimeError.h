#pragma once
#include <QString>
#include <stdexcept>

namespace ui {

// A failure that the form's error trap takes to the error reporter.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// A fault of the program itself, not of its data, its database or its user: a call that the value
// it was made on refuses (the value of a refused step, the refusal of an admitted one). Every
// build raises it, and like any failure the form's error trap takes it to the error reporter.
class ProgramError : public std::logic_error {
public:
    explicit ProgramError(const QString& what) : std::logic_error(what.toStdString()) {}
};

// A print job that did not reach its printer: the user has been told which printer and why.
// Each trap hands it on to the outermost one, which ends the user's action there, quietly.
struct PrintRefused {
    QString printer;
    QString reason;
};

// Thrown by the scripted seam when the program would end; never caught by a trap.
struct ProgramEnded {
    QString why;
    int exitStatus = 0;
};

} // namespace ui
