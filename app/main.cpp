#include "app/ABERTURA.h"
#include "app/ABERTURA_SENHA.h"
#include "app/SignInChecks.h"
#include "db/Connection.h"
#include "db/SqlError.h"
#include "platform/Desktop.h"
#include "platform/EndSignals.h"
#include "platform/Form.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <exception>

namespace {

// The program lives while one of its windows is on screen: closing the main window
// lets the sign-in's "OK" return, and with no window left the program ends.
class LastWindowWatcher : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            QTimer::singleShot(0, qApp, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible()) return;
                QCoreApplication::quit();
            });
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VANTORIS 18.0"));
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installLanguage();
    ui::onEndSignals(&ABERTURA::endBySignal);
    LastWindowWatcher watcher;
    app.installEventFilter(&watcher);
    int rc = 0;
    try {
        ui::Forms::get<ABERTURA_SENHA>().Show(ui::Form::vbModeless);
        rc = app.exec();
    } catch (const db::ConnectionLost& e) {
        // The sign-in could not start: the database did not answer or its connection was lost,
        // and the program ends.
        signin::AVISAR_INICIO_CONEXAO_PERDIDA(e);
    } catch (const std::exception& e) {
        // A failure that no trap could report any more (the error register itself failed).
        ui::MsgBox(QStringLiteral("Erro em tempo de execução: ") + QString::fromUtf8(e.what()), ui::vbCritical);
        rc = 1;
    }
    // The kept connections and their statements go while the database driver is still there.
    ui::Forms::unloadAll();
    db::resetConnections();
    return rc;
}
