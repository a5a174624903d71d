#include "panels/viewer/KeyBox.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "rules/serviceorder/ServiceOrderKeys.h"
#include "platform/Controls.h"
#include "platform/Ui.h"

namespace viewer {

namespace {

constexpr qint64 kLightYellow = 12648447, kLightCyan = 16777152, kLightGreen = 12648384;

KeyKind kind(const char* code, const QString& label, qint64 colour) {
    KeyKind k;
    k.code = QString::fromLatin1(code);
    k.label = label;
    k.colour = colour;
    k.emptyMessage = emptyServiceOrderKeyMessage(label);
    return k;
}

} // namespace

const QList<KeyKind>& serviceOrderKinds() {
    static const QList<KeyKind> kinds = [] {
        KeyKind os = kind("OS", QStringLiteral("ORDEM DE SERVIÇO"), kLightYellow);
        KeyKind ctrli = kind("CTRLI", QStringLiteral("CONTROLE INTERNO"), kLightGreen);
        ctrli.labelLetter = ctrli.completesLabel = ctrli.refusesLetterAlone = true;
        KeyKind serie = kind("SERIE", QStringLiteral("NUMERO DE SERIE"), kLightCyan);
        serie.freeText = serie.labelLetter = serie.keepsKeyOnChoice = true;
        KeyKind serial = kind("SERIAL", QStringLiteral("S.CL"), 0);
        serial.freeText = serial.labelLetter = true;
        serial.emptyMessage = QStringLiteral("FAVOR INFORMAR O NUMERO DO SERIAL DO CLIENTE");
        serial.notFound = QStringLiteral("NÃO FOI LOCALIZADO ORDEM DE SERVIÇO COM O SERIAL INFORMADO");
        KeyKind label52 = kind("52S", QStringLiteral("52S"), 0);
        label52.freeText = label52.labelLetter = true;
        label52.emptyMessage = QStringLiteral("FAVOR INFORMAR O NUMERO DA ETIQUETA 52S");
        return QList<KeyKind>{os, ctrli, serie, serial, label52};
    }();
    return kinds;
}

const KeyKind* serviceOrderKind(const QString& codeOrLabel) {
    for (const KeyKind& k : serviceOrderKinds())
        if (k.code == codeOrLabel || k.label == codeOrLabel) return &k;
    return nullptr;
}

int filterKey(const KeyKind& kind, int key, int* typedP) {
    const int kept = serviceOrderKey(key, kind.freeText, typedP);
    // The letter still counts under a kind that does not take it, but never gets in.
    return key == 'P' && !kind.labelLetter ? 0 : kept;
}

std::optional<QString> enterStop(const KeyKind& kind, const QString& typed) {
    if (typed.isEmpty()) return kind.emptyMessage;
    return serviceOrderKeyStop(kind.label, typed, kind.refusesLetterAlone);
}

QString leftKey(const KeyKind& kind, const QString& typed) { return kind.completesLabel ? internalControlLabel(typed) : typed; }

KeyBox::KeyBox(ui::TextBox* box, ui::Label* kindLabel, QList<KeyKind> kinds, bool countsLetter)
    : m_box(box), m_label(kindLabel), m_kinds(std::move(kinds)), m_countsLetter(countsLetter) {}

const KeyKind& KeyBox::kind() const {
    for (const KeyKind& k : m_kinds)
        if (k.label == m_label->Caption()) return k;
    return m_kinds.first();
}

void KeyBox::choose(const QString& code, bool focus) {
    for (const KeyKind& k : m_kinds) {
        if (k.code != code) continue;
        m_label->setCaption(k.label);
        if (k.colour) m_label->setBackColor(k.colour);
        m_box->setVisible(true);
        if (!k.keepsKeyOnChoice) m_box->clear();
        if (focus) m_box->setFocus();
        return;
    }
}

int KeyBox::keyPress(int key) { return filterKey(kind(), key, m_countsLetter ? &m_typedP : nullptr); }

bool KeyBox::enterStops() const {
    const auto stop = enterStop(kind(), m_box->text());
    if (!stop) return false;
    if (!stop->isEmpty()) ui::MsgBox(*stop, ui::vbOKOnly);
    return true;
}

void KeyBox::leave() {
    if (kind().completesLabel) m_box->setText(leftKey(kind(), m_box->text()));
}

} // namespace viewer
