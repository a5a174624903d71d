#pragma once
// The address book as a test types into it: the demo's contact "MAE" of user 1 found, opened for a
// change and changed on screen, and what its entry shows.
#include "platform/Form.h"
#include "platform/Ui.h"
#include "tools/desk/SIS_FRMAGENDA.h"

#include <QStringList>

namespace testing_support {

inline void changeMothersContact(const QString& street) {
    SIS_FRMAGENDA& f = ui::Forms::get<SIS_FRMAGENDA>();
    f.CMBSEL->pick(QStringLiteral("AGENDA-CONSULTAR CONTATOS"));
    f.TXTPESQUISA->setText_(QStringLiteral("MAE"));
    ui::sendKeys(f.TXTPESQUISA, QStringLiteral("\r"));
    f.GRIDDADOS->clickCell(1, SIS_FRMAGENDA::kColApelido);
    f.BtAlterar->click();
    f.TXTAPELIDO->setText_(QStringLiteral("MAMAE"));
    f.TXTENDERECO->setText_(street);
}

inline QStringList agendaShown() {
    const SIS_FRMAGENDA& f = ui::Forms::get<SIS_FRMAGENDA>();
    return {f.CMBOPCONTATO->Text(), f.TXTAPELIDO->Text(), f.TXTNOMECLIENTE->Text(), f.TXTENDERECO->Text(), f.TXTBAIRRO->Text(),
            f.TXTCIDADE->Text(),    f.MSKTELEFONE->Text(), f.TXTEMAIL->Text()};
}

} // namespace testing_support
