/*
 * Moves codes and their texts between data rows and screen controls. showPair writes a code with
 * its texts, takeChoice goes from a chosen text back to the code, and presetNewSending fills both
 * sides with fixed values.
 */
#include "protocols/ProtocolChoices.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "platform/Form.h"

namespace protocol {

namespace {

bool isNull(const QVariant& v) { return v.isNull() || !v.isValid(); }

void show(QObject* control, const QString& text) {
    if (auto* combo = qobject_cast<ui::ComboBox*>(control)) combo->setText_(text);
    else ui::setTextOf(control, text);
}

} // namespace

void showPair(QObject* codeLabel, const QVariant& code, const QString& whenNull, const QList<PairText>& texts) {
    const bool none = isNull(code);
    show(codeLabel, none ? whenNull : code.toString());
    for (const PairText& t : texts) show(t.control, none || isNull(t.value) ? QString() : t.value.toString());
}

bool takeChoice(ui::ComboBox* list, ui::Label* codeLabel, const QString& table, const QString& textColumn, const QString& codeColumn) {
    if (list->Text().isEmpty()) return false;
    const qint64 code = OBTER_CODIGO(list, table, textColumn, codeColumn);
    // Code 0 counts as not found, so the label is emptied rather than left with the code of an
    // earlier choice.
    codeLabel->setCaption(code == 0 ? QString() : QString::number(code));
    return code != 0;
}

void presetNewSending(const std::function<void(const QString& label, const QString& text)>& setCaption, ui::ComboBox* delivery,
                      ui::ComboBox* kind, const QString& stamp) {
    setCaption(QStringLiteral("LBLIDtENTREGA"), QStringLiteral("2"));
    // No lookup runs here: the text and the code in the label above are written separately and
    // must be changed together.
    delivery->setText_(QStringLiteral("2-ELEVADOR"));
    setCaption(QStringLiteral("LBLIDtENVIO"), QStringLiteral("1"));
    kind->setText_(QStringLiteral("1-NORMAL"));
    setCaption(QStringLiteral("LBLnENVIO"), QStringLiteral("NOVO"));
    setCaption(QStringLiteral("LBLFC_DT_HR_ENVIO"), stamp);
}

} // namespace protocol
