#include "protocols/ProtocolChoices.h"
#include "common/Lookups.h"
#include "platform/Form.h"

namespace protocol {

namespace {

bool absent(const QVariant& v) { return !v.isValid() || v.isNull(); }

void put(QObject* control, const QString& text) {
    if (auto* list = qobject_cast<ui::ComboBox*>(control)) list->setText_(text);   // a plain display: no click
    else ui::setTextOf(control, text);
}

} // namespace

void showPair(QObject* codeLabel, const QVariant& code, const QString& whenNull, const QList<PairText>& texts) {
    const bool none = absent(code);
    put(codeLabel, none ? whenNull : code.toString());
    for (const PairText& t : texts) put(t.control, none || absent(t.value) ? QString() : t.value.toString());
}

bool takeChoice(ui::ComboBox* list, ui::Label* codeLabel, const QString& table, const QString& textColumn, const QString& codeColumn) {
    if (list->Text().isEmpty()) return false;
    const qint64 code = OBTER_CODIGO(list, table, textColumn, codeColumn);
    codeLabel->setCaption(code == 0 ? QString() : QString::number(code));
    return code != 0;
}

} // namespace protocol
