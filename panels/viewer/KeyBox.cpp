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

const KeyKind* kindIn(const QList<KeyKind>& kinds, const QString& codeOrLabel) {
    for (const KeyKind& k : kinds)
        if (k.code == codeOrLabel || k.label == codeOrLabel) return &k;
    return nullptr;
}

const KeyKind* serviceOrderKind(const QString& codeOrLabel) { return kindIn(serviceOrderKinds(), codeOrLabel); }

QList<KeyKind> serviceOrderKinds(std::initializer_list<const char*> codes) {
    QList<KeyKind> out;
    for (const char* c : codes)
        if (const KeyKind* k = serviceOrderKind(QString::fromLatin1(c))) out << *k;
    return out;
}

int filterKey(const KeyKind& kind, int key, int* typedP) {
    const int kept = serviceOrderKey(key, kind.freeText, typedP);
    // The letter still counts under a kind that does not take it, but never gets in.
    if (key == 'P' && !kind.labelLetter) return 0;
    if (!kept || !kind.freeText || kind.freeSigns.isEmpty()) return kept;
    const bool letterOrDigit = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
    return letterOrDigit || key == 8 || key == 13 || kind.freeSigns.contains(QChar(key)) ? kept : 0;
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

const KeyKind& KeyBox::filterKind() const {
    if (!m_option) return kind();
    const KeyKind* k = kindIn(m_kinds, m_option->Text());
    return k ? *k : m_kinds.first();
}

const KeyKind* KeyBox::mark(const QString& code) {
    for (const KeyKind& k : m_kinds) {
        if (k.code != code) continue;
        m_label->setCaption(k.label);
        if (k.colour) m_label->setBackColor(k.colour);
        return &k;
    }
    return nullptr;
}

const KeyKind* KeyBox::choose(const QString& code, bool focus) {
    const KeyKind* k = mark(code);
    if (!k) return nullptr;
    m_box->setVisible(true);
    if (!k->keepsKeyOnChoice) m_box->clear();
    if (focus) m_box->setFocus();
    return k;
}

int KeyBox::keyPress(int key) { return filterKey(filterKind(), key, m_countsLetter ? counter() : nullptr); }

bool KeyBox::enterStops() const {
    const auto stop = enterStop(kind(), m_box->text());
    if (!stop) return false;
    if (!stop->isEmpty()) ui::MsgBox(*stop, ui::vbOKOnly);
    return true;
}

void KeyBox::press(int& key, const std::function<void()>& lookUp) {
    if (key != 13) {
        key = keyPress(key);
        return;
    }
    key = 0;
    if (!enterStops()) lookUp();
}

void KeyBox::leave() {
    if (kind().completesLabel) m_box->setText(leftKey(kind(), m_box->text()));
}

qint64 admittedOrder(qint64 pke, const QString& kind, const QString& typed) {
    const OsAdmission found = VALIDAR_PROCESSO_OS(pke, kind, typed);
    rules::showRefusal(found.verdict);
    return found.nrOs > 0 ? found.nrOs : 0;
}

step::Verdict admitOrder(ui::Label* order, qint64 pke, const QString& kind, const QString& typed) {
    order->setCaption(QString());
    const qint64 nr = admittedOrder(pke, kind, typed);
    order->setCaption(QString::number(nr));
    return nr > 0 ? step::Verdict::admit() : step::Verdict::refuse();
}

QList<FormFrame::Control> keyFrame(const QString& parent, int width, const QString& kindLabel, const QString& kindCaption,
                                   std::initializer_list<KeyOption> options) {
    using K = FormFrame::Kind;
    const QString frame = QStringLiteral("FRACONTROLE");
    QList<FormFrame::Control> rows{{K::Frame, frame, parent, 120, 720, width, 1680}};
    for (const KeyOption& o : options)
        rows << FormFrame::Control{K::Option, QString::fromLatin1(o.name), frame, o.left, 240, o.width, 285, QString::fromUtf8(o.caption)};
    rows << FormFrame::Control{K::Label, kindLabel, frame, 120, 660, width - 240, 330, kindCaption}
         << FormFrame::Control{K::TextBox, QStringLiteral("TXTNUMERO"), frame, 120, 1080, width - 240, 390, {}, 0, 60};
    return rows;
}

} // namespace viewer
