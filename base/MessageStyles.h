#pragma once
#include <QString>

namespace ui {

// Message box styles and results, by the numbers the screens combine (buttons + icon). A
// refusal carries its icon by these numbers; the screen's message box shows it.
enum MsgStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbYesNo = 4,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
};
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// The program's own title, of a box that names none.
inline const QString kAppTitle = QStringLiteral("VANTORIS 18.0");

} // namespace ui
