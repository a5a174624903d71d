/*
 * Builds the common frame of the read-only detail screens and fixes the order of their load. The
 * constructor turns a profile into frame options, trap codes and header controls. INICIAR_TELA
 * then identifies the form, which ends in the caller switch writing the opener's keys into the
 * labels. Only after that does the derived loadRecord run, so it can rely on those labels, and
 * MOSTRAR_OBJETOS comes last.
 */
#include "fiscal/DetailScreen.h"
#include "fiscal/CallerSwitch.h"
#include "fiscal/DetailControls.h"
#include "panels/viewer/HandOver.h"

namespace {

// A free function, because the base class needs the options before any member of DetailScreen
// exists.
FormFrame::Options optionsOf(const DetailScreen::Profile& p) {
    FormFrame::Options o;
    o.title = p.title;
    o.formCode = p.formCode;
    o.fullScreen = p.fullScreen;
    o.contextToLabel = true;
    o.copiesContext = false;
    o.stepList = false;
    o.hasHelp = false;
    o.helpLine = false;
    return o;
}

} // namespace

DetailScreen::DetailScreen(const Profile& p) : FormFrame(optionsOf(p)), m_name(p.name) {
    setWindowTitle(p.caption);
    QHash<QString, TrapCode> traps;
    for (const auto& [procedure, code] : p.codes)
        traps.insert(QString::fromLatin1(procedure), {QString::fromLatin1(code), QString::fromLatin1(procedure)});
    setTrapCodes(traps);
    CMBSEL->setVisible(false);
    // Nothing to cancel: the screen only shows.
    BTCANCELAR->setVisible(false);
    FRAOPCAO = new ui::Frame(QStringLiteral("FRAOPCAO"), this);
    ui::placeTwips(FRAOPCAO, 120, 60, 11760, 1020);
    // The procedure's name across the top, on its light-green banner.
    LBLSELECAO->setParent(FRAOPCAO);
    LBLSELECAO->setVisible(true);
    LBLSELECAO->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
    ui::placeTwips(LBLSELECAO, 120, 180, 8800, 300);
    BtSair->setParent(FRAOPCAO);
    BtSair->setText(QStringLiteral("&Sair"));
    ui::placeTwips(BtSair, 10440, 180, 1200, 720);
    using detailcontrols::K;
    const QString o = QStringLiteral("FRAOPCAO");
    // The controls must exist before the loop below hides three of them: show() skips a name
    // without a widget, so hiding first would do nothing.
    setControls({
        {K::Label, QStringLiteral("LBLmNFVXML"), o, 120, 600, 1300, 300, QStringLiteral("NR FISCAL .:")},
        {K::Box, QStringLiteral("LBLNR_FISCAL"), o, 1440, 600, 1400, 300, {}},
        {K::Label, QStringLiteral("LBLMNOTAFISCAL"), o, 3000, 600, 1500, 300, QStringLiteral("NOTA FISCAL .:")},
        {K::Box, QStringLiteral("LBLNR_DF"), o, 4520, 600, 1400, 300, {}},
    });
    // The opener's numbers show only when the caller switch copies them.
    for (const char* n : {"LBLNR_FISCAL", "LBLNR_DF", "LBLMNOTAFISCAL"}) show(QString::fromLatin1(n), false);
}

// A name the screen has no widget for is skipped silently.
void DetailScreen::show(const QString& name, bool on) {
    if (QWidget* w = widget(name)) w->setVisible(on);
}

void DetailScreen::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        IDENTIFICAR_FORMULARIO();
        loadRecord();
        MOSTRAR_OBJETOS();
    });
}

void DetailScreen::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        FormFrame::IDENTIFICAR_FORMULARIO();
        IDENTIFICAR_OUTROFORMULARIO();
    });
}

// The context is taken from LBLENTRFORM, so the base identification has to run first. The result
// of apply is dropped: an unknown context raises no message.
void DetailScreen::IDENTIFICAR_OUTROFORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] { callerswitch::apply(this, m_name, LBLENTRFORM->Caption(), viewer::arriving()); });
}

void DetailScreen::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] { Unload(); });
}
