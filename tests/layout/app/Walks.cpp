// The sign-in, the main window, the launcher and what they open of their own.
#include "tests/layout/ScreenWalks.h"

#include <QMetaObject>

namespace layoutwalk {
namespace {

// Screens only opened.
[[maybe_unused]] const bool signInAdded = add({"ABERTURA_SENHA", [] { return single("ABERTURA_SENHA"); }});
// The flag exists so that add runs while the program's static objects are being set up; nothing
// reads its value, hence maybe_unused.
[[maybe_unused]] const bool mainWindowAdded = add({"ABERTURA", [] { return single("ABERTURA"); }});
[[maybe_unused]] const bool launcherAdded = add({"MORVAN_FRMFORMULARIO", [] { return single("MORVAN_FRMFORMULARIO"); }});
[[maybe_unused]] const bool infoAdded = add({"MORVAN_FRMINFO", [] { return single("MORVAN_FRMINFO"); }});

// The second step looks the form up again, types the user before the password, ends each with a
// return character as Enter, and returns that form.
QList<Step> passwordWalk() {
    return {{QStringLiteral("INICIAR"), [] { return byName("SIS_FRMATUALIZA_SENHA"); }},
            {QStringLiteral("senha atual aceita"), []() -> ui::Form* {
                 ui::Form* f = byName("SIS_FRMATUALIZA_SENHA");
                 ui::sendKeys(child(f, "TXTUSUARIO"), QStringLiteral("TESTE\r"));
                 ui::sendKeys(child(f, "TXTSENHA"), QStringLiteral("1234\r"));
                 return f;
             }}};
}
[[maybe_unused]] const bool passwordWalkAdded = add({"SIS_FRMATUALIZA_SENHA", passwordWalk});

QList<Step> progressWalk() {
    return {{QStringLiteral("INICIAR"), [] { return byName("MORVAN_FRMPROGRESSBAR"); }},
            {QStringLiteral("mensagem de lote"), [] {
                 ui::Form* f = byName("MORVAN_FRMPROGRESSBAR");
                 // The method is found by name at run time, so ATUALIZAR_PROGRESSO has to be
                 // invokable with a QString and an int; the compiler checks neither. The text says
                 // 90% and the number is 90, so both arguments tell the same progress.
                 QMetaObject::invokeMethod(f, "ATUALIZAR_PROGRESSO", Q_ARG(QString, QStringLiteral("90%-Finalizando a Auditoria da OS.: 123456 Item-Total 12/12")),
                                           Q_ARG(int, 90));
                 return f;
             }}};
}
[[maybe_unused]] const bool progressWalkAdded = add({"MORVAN_FRMPROGRESSBAR", progressWalk});

} // namespace

} // namespace layoutwalk
