/*
 * Describes the keys by which a service order can be named and runs the gate that turns a typed
 * key into an order number. The list of kinds is built once and shared; a screen either uses it as
 * it is or takes its own copy of chosen rows. A typed key then goes through admitted, which shows
 * the refusal and gives a number, or through admit, which also writes that number to a label and
 * answers a step check.
 */
#include "panels/OrderKeys.h"
#include "forms/Refusals.h"
#include "platform/Controls.h"
#include "platform/Ui.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "rules/serviceorder/ServiceOrderKeys.h"

namespace orderkey {

namespace {

// The red part is in the lowest byte: 12648447 is hex C0FFFF, so red and green are 255 and blue is
// 192, a light yellow.
constexpr qint64 kLightYellow = 12648447, kLightCyan = 16777152, kLightGreen = 12648384;

// Gives a kind the rules common to all of them. The empty-key message is derived from the label,
// so a kind with its own wording has to overwrite it afterwards, as SERIAL and 52S do.
viewer::KeyKind kind(const char* code, const QString& label, qint64 colour) {
    viewer::KeyKind k;
    k.code = QString::fromLatin1(code);
    k.label = label;
    k.colour = colour;
    k.emptyMessage = emptyServiceOrderKeyMessage(label);
    k.keeps = [](int key, bool freeText, int* typedP) { return serviceOrderKey(key, freeText, typedP); };
    k.stops = [](const QString& label, const QString& typed, bool refusesLetterAlone) {
        return serviceOrderKeyStop(label, typed, refusesLetterAlone);
    };
    k.completes = [](const QString& typed) { return internalControlLabel(typed); };
    return k;
}

} // namespace

const QList<viewer::KeyKind>& kinds() {
    static const QList<viewer::KeyKind> all = [] {
        viewer::KeyKind os = kind("OS", QStringLiteral("ORDEM DE SERVIÇO"), kLightYellow);
        viewer::KeyKind ctrli = kind("CTRLI", QStringLiteral("CONTROLE INTERNO"), kLightGreen);
        ctrli.labelLetter = ctrli.completesLabel = ctrli.refusesLetterAlone = true;
        viewer::KeyKind serie = kind("SERIE", QStringLiteral("NUMERO DE SERIE"), kLightCyan);
        serie.freeText = serie.labelLetter = serie.keepsKeyOnChoice = true;
        viewer::KeyKind serial = kind("SERIAL", QStringLiteral("S.CL"), 0);
        serial.freeText = serial.labelLetter = true;
        serial.emptyMessage = QStringLiteral("FAVOR INFORMAR O NUMERO DO SERIAL DO CLIENTE");
        serial.notFound = QStringLiteral("NÃO FOI LOCALIZADO ORDEM DE SERVIÇO COM O SERIAL INFORMADO");
        viewer::KeyKind label52 = kind("52S", QStringLiteral("52S"), 0);
        label52.freeText = label52.labelLetter = true;
        label52.emptyMessage = QStringLiteral("FAVOR INFORMAR O NUMERO DA ETIQUETA 52S");
        return QList<viewer::KeyKind>{os, ctrli, serie, serial, label52};
    }();
    return all;
}

const viewer::KeyKind* kind(const QString& codeOrLabel) { return viewer::kindIn(kinds(), codeOrLabel); }

QList<viewer::KeyKind> kinds(std::initializer_list<const char*> codes) {
    QList<viewer::KeyKind> out;
    // A code that matches no kind is left out without notice, so the result can be shorter than
    // the list asked for. The rows are copies and can be changed freely.
    for (const char* c : codes)
        if (const viewer::KeyKind* k = kind(QString::fromLatin1(c))) out << *k;
    return out;
}

qint64 admitted(qint64 pke, const QString& kind, const QString& typed) {
    const OsAdmission found = VALIDAR_PROCESSO_OS(pke, kind, typed);
    rules::showRefusal(found.ruling);
    // A zero or negative number becomes 0, so callers need only one test for refusal.
    return found.nrOs > 0 ? found.nrOs : 0;
}

step::InputCheck admit(ui::Label* order, qint64 pke, const QString& kind, const QString& typed) {
    // The label is emptied before the gate runs, so no earlier order stands there while a refusal
    // is being shown.
    order->setCaption(QString());
    const qint64 nr = admitted(pke, kind, typed);
    order->setCaption(QString::number(nr));
    return nr > 0 ? step::InputCheck::admit() : step::InputCheck::refuse();
}

} // namespace orderkey
