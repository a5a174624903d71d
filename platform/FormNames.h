#pragma once
#include <QStringList>

namespace ui {

// Every name the form registry has a factory for, in order: what a check over every screen of
// the program walks.
QStringList registeredNames();

} // namespace ui
