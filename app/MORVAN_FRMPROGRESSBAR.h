#pragma once
#include "platform/Controls.h"
#include "panels/viewer/HandOver.h"
#include "platform/Form.h"

#include <QProgressBar>

// "Please wait" window of a long process: the opener writes a text and a position;
// the window closes itself a fixed time after it was loaded.
class MORVAN_FRMPROGRESSBAR : public ui::Form, public viewer::TakesHandOver {
    Q_OBJECT
public:
    MORVAN_FRMPROGRESSBAR();

    QProgressBar* ProgressBar1;
    ui::Label* LBLMSGAJUDA;
    ui::Label* LBLMSG;
    ui::Timer* Timer1;

    void Timer1_Timer();

    // Writes the progress text and the bar position (0 to 100) and shows the window
    // without waiting. A batch calls it once per unit and goes on working: the window
    // never holds the caller up. Screens hand it over (viewer::progress).
    Q_INVOKABLE void ATUALIZAR_PROGRESSO(const QString& texto, int valor);
    void takeHandOver(const viewer::HandOver& h) override {
        if (h.progressValue >= 0) ATUALIZAR_PROGRESSO(h.progressText, h.progressValue);
    }
    // The same on the window's instance, loading it again when it has closed itself.
    static void MOSTRAR_PROGRESSO(const QString& texto, int valor);
    bool exibida() const { return m_exibida; }

private:
    bool m_exibida = false;
};
