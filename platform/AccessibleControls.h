#pragma once

namespace ui {
// What assistive tools see of the program's own controls and of its menus' entries: installed
// once, before the first window or control is made.
void installAccessibleControls();
} // namespace ui
