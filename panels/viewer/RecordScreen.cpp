#include "panels/viewer/RecordScreen.h"
#include "common/Globals.h"
#include "panels/viewer/HandOver.h"
#include "platform/TabStrip.h"

namespace viewer {

namespace {

FormFrame::Options optionsOf(const Member& m) {
    FormFrame::Options o;
    o.title = m.title;
    o.formCode = m.formCode;
    o.stopsIdle = true;
    o.stepList = false;
    o.hasHelp = false;
    o.helpLine = false;
    return o;
}

} // namespace

RecordScreen::RecordScreen(const Member& m) : FormFrame(optionsOf(m)), m_member(m) {
    setObjectName(m.name);
    setWindowTitle(m.caption);
    QHash<QString, QString> names;
    for (const auto& [procedure, name] : m.trapNames) names.insert(QString::fromLatin1(procedure), QString::fromLatin1(name));
    QHash<QString, TrapCode> traps;
    for (const auto& [procedure, code] : m.codes) {
        const QString p = QString::fromLatin1(procedure);
        traps.insert(p, {QString::fromLatin1(code), names.value(p, p)});
    }
    setTrapCodes(traps);
    CMBSEL->setVisible(false);
    BTCANCELAR->setVisible(false);
    for (const ScreenButton& b : m.buttons) {
        ui::CommandButton* w = b.name == QLatin1String("BtSair")       ? BtSair
                               : b.name == QLatin1String("BTAJUDA")    ? BTAJUDA
                               : b.name == QLatin1String("BTCANCELAR") ? BTCANCELAR
                                                                       : new ui::CommandButton(b.name, this, b.caption);
        w->setText(b.caption);
        ui::placeTwips(w, b.left, b.top, b.width, b.height);
        w->setToolTip(b.tip);
        // A button its screen has no action for rests, saying why.
        if (!b.restsWith.isEmpty()) ui::rest(w, b.restsWith);
        m_buttonWidgets.insert(b.name, w);
    }
}

void RecordScreen::setPlan(TabPlan plan, QList<QWidget*> alwaysHidden, QList<ui::TabStrip*> strips) {
    m_plan = std::move(plan);
    m_hidden = std::move(alwaysHidden);
    m_strips = std::move(strips);
}

void RecordScreen::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QString::number(m_member.formCode));
        for (const auto& [label, text] : m_member.presets) setCap(label, text);
        LBLPRC->setCaption(m_member.prc);
        // Opened by another screen: the record's keys come from its hand-over.
        if (g::FORMULARIO_ATUAL != g::CONTEXTO_ANTERIOR) {
            setState(QStringLiteral("SEL"));
            // The keys arriving now, or (read again) those handed over when it opened.
            if (!arriving().keys.isEmpty()) m_handed = arriving();
            if (g::CONTEXTO_ANTERIOR == m_member.context) {
                for (const QString& k : m_member.keys) setCap(k, m_handed.key(k));
                for (const auto& [own, from] : m_member.keysFrom) setCap(own, m_handed.key(from));
            }
            if (!m_member.pke.isEmpty()) LBLPKE->setCaption(m_member.pke);
        } else {
            setState(QStringLiteral("INICIAR"));
        }
    });
}

void RecordScreen::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        for (const QString& l : m_member.cleared) setCap(l, QString());
    });
}

void RecordScreen::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        const bool record = state() == QLatin1String("SEL");
        const bool process = !m_member.pke.isEmpty() && LBLPKE->Caption() == m_member.pke;
        for (const ScreenButton& b : m_member.buttons) {
            bool on = true;
            if (b.shows == ScreenButton::Shows::Record) on = record;
            if (b.shows == ScreenButton::Shows::RecordWithProcess) on = record && process;
            m_buttonWidgets.value(b.name)->setVisible(on);
        }
    });
}

void RecordScreen::MOSTRAR_OBJETOS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : m_recordFrames) w->setVisible(false);
        for (QWidget* w : m_hidden) w->setVisible(false);
        hideAll(m_plan);
        if (state() != QLatin1String("SEL")) {
            // Nothing loaded: the strips show no page at all.
            for (const TabRow& r : m_plan)
                if (r.strip->TabVisible(r.page)) r.strip->setTabVisible_(r.page, false);
            return;
        }
        for (QWidget* w : m_recordFrames) w->setVisible(true);
        beforePlan();
        showRecord(m_plan);
        afterPlan();
        for (ui::TabStrip* s : m_strips) s->setTab(0);
    });
}

void RecordScreen::takeHandOver(const HandOver& h) {
    if (!m_member.rereads || h.keys == m_handed.keys) return;
    m_handed = h;
    // As a fresh opening: the caller context taken again, the record read from the start.
    Form_Load();
}

void RecordScreen::openWith(const QString& form, const QString& context, const QStringList& labels) {
    HandOver h;
    h.caller = context;
    for (const QString& l : labels) h.keys.insert(l, cap(l));
    open(form, h, vbModal);
}

} // namespace viewer
