/*
 * Shows how far a long job has come in a small window. A caller's text and position go to the
 * label and the bar, the first such call opens the window modelessly, and a timer unloads it.
 */
#include "app/MORVAN_FRMPROGRESSBAR.h"
#include "forms/Handlers.h"

MORVAN_FRMPROGRESSBAR::MORVAN_FRMPROGRESSBAR() {
    setWindowTitle(QStringLiteral("BARRA DE TAREFA"));
    setTwips(3000, 3000, 6000, 1800);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ui::placeTwips(ProgressBar1, 240, 1020, 5400, 360);
    LBLMSGAJUDA = new ui::Label(QStringLiteral("LBLMSGAJUDA"), this, QStringLiteral("POR FAVOR AGUARDE O TERMINO DO PROCESSO"));
    ui::placeTwips(LBLMSGAJUDA, 240, 120, 5400, 300);
    LBLMSG = new ui::Label(QStringLiteral("LBLMSG"), this);
    // A batch's message names the order and the count: two lines if need be.
    LBLMSG->setWordWrap(true);
    ui::placeTwips(LBLMSG, 120, 435, 5760, 570);
    Timer1 = new ui::Timer(QStringLiteral("Timer1"), this, 6000);
    TESRON_ON(Timer, Timer1);
}

// The timer is stopped before the unload, so one load gives one closing.
void MORVAN_FRMPROGRESSBAR::Timer1_Timer() {
    Timer1->setEnabled(false);
    Unload();
}

// qBound keeps the bar within its range: 130 is drawn as 100 and -5 as 0. The first call also
// shows the window; later ones change just its contents.
void MORVAN_FRMPROGRESSBAR::ATUALIZAR_PROGRESSO(const QString& texto, int valor) {
    LBLMSG->setCaption(texto);
    ProgressBar1->setValue(qBound(0, valor, 100));
    if (!m_exibida) {
        m_exibida = true;
        Show(ui::Form::vbModeless);
    }
}

void MORVAN_FRMPROGRESSBAR::MOSTRAR_PROGRESSO(const QString& texto, int valor) {
    ui::Forms::get<MORVAN_FRMPROGRESSBAR>().ATUALIZAR_PROGRESSO(texto, valor);
}

TESRON_REGISTER_FORM(MORVAN_FRMPROGRESSBAR)
