#pragma once

class QPrintDialog;

namespace ui {

// Qt's own dialogs and controls in Brazilian Portuguese: its translations and the pt_BR locale.
void installLanguage();

// The print dialog offers the installed queues only: a file of its own would never be written.
void offerPrinters(QPrintDialog& dialog);

} // namespace ui
