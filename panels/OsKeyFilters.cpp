#include "panels/OsKeyFilters.h"
#include "forms/Refusals.h"
#include "common/step/Parse.h"
#include "common/Globals.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "platform/Ui.h"

OsKeyFilters::OsKeyFilters(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    const bool full = host.profile().osKeys.full;
    FRAPESQUISA_FILTRO_OS = new ui::Frame(QStringLiteral("FRAPESQUISA_FILTRO_OS"), container);
    ui::placeTwips(FRAPESQUISA_FILTRO_OS, 120, 120, 7000, 1400);
    auto field = [this](const QString& name, int x) {
        auto* t = new ui::TextBox(name, FRAPESQUISA_FILTRO_OS);
        ui::placeTwips(t, x, 600, 1600, 315);
        return t;
    };
    auto marker = [this](const QString& name, const QString& caption, int x) {
        auto* l = new ui::Label(name, FRAPESQUISA_FILTRO_OS, caption);
        ui::placeTwips(l, x, 300, 1600, 255);
        return l;
    };
    TXTNR_OS = field(QStringLiteral("TXTNR_OS"), 120);
    TXTCTRL_INTERNO = field(QStringLiteral("TXTCTRL_INTERNO"), 1800);
    TXTSERIE_PECA = field(QStringLiteral("TXTSERIE_PECA"), 3480);
    if (full) {
        TXTSERIAL_CLIENTE = field(QStringLiteral("TXTSERIAL_CLIENTE"), 5160);
        LBLMOS = marker(QStringLiteral("LBLMOS"), QStringLiteral("ORDEM DE SERVIÇO"), 120);
        LBLMCTRLI = marker(QStringLiteral("LBLMCTRLI"), QStringLiteral("CTRL INTERNO"), 1800);
        LBLMSERIE = marker(QStringLiteral("LBLMSERIE"), QStringLiteral("NUMERO DE SERIE"), 3480);
        LBLMSERIALCLI = marker(QStringLiteral("LBLMSERIALCLI"), QStringLiteral("SERIAL DO CLIENTE"), 5160);
        m_keys = {
            {QStringLiteral("OS"), TXTNR_OS, LBLMOS, QStringLiteral("LBLOS")},
            {QStringLiteral("CTRLI"), TXTCTRL_INTERNO, LBLMCTRLI, QStringLiteral("LBLCTRLI")},
            {QStringLiteral("SERIE"), TXTSERIE_PECA, LBLMSERIE, QStringLiteral("LBLSERIE")},
            {QStringLiteral("SERIAL"), TXTSERIAL_CLIENTE, LBLMSERIALCLI, QStringLiteral("LBLSERIAL")},
        };
    } else {
        m_keys = {
            {QStringLiteral("OS"), TXTNR_OS, nullptr, QString()},
            {QStringLiteral("CTRLI"), TXTCTRL_INTERNO, nullptr, QString()},
            {QStringLiteral("SERIE"), TXTSERIE_PECA, nullptr, QString()},
        };
    }
    for (const Key& k : m_keys) {
        const QString kind = k.kind;
        k.box->KeyPress = [this, kind](int& key) { keyPress(*this->key(kind), key); };
        if (!full) continue;
        host.label(k.result);
        k.box->LostFocus = [this, kind] { lostFocus(*this->key(kind)); };
        k.marker->Click = [this, kind] { markerClick(*this->key(kind)); };
    }
}

const OsKeyFilters::Key* OsKeyFilters::key(const QString& kind) const {
    for (const Key& k : m_keys)
        if (k.kind == kind) return &k;
    return nullptr;
}

void OsKeyFilters::keyPress(const Key& k, int& key) {
    const bool full = m_host.profile().osKeys.full;
    const QString name = k.box->objectName() + QStringLiteral("_KeyPress");
    m_host.run(name, [&] {
        const bool number = k.kind == QLatin1String("OS") || k.kind == QLatin1String("CTRLI");
        if (!full) {
            if (k.kind == QLatin1String("OS")) {
                // The console's own order-number filter: digits, Backspace and Enter.
                if (!keys::isDigit(key) && key != keys::Backspace && key != keys::Enter) key = 0;
            } else if (key == keys::Comma || key == keys::FullStop) {
                key = 0;
            }
            return;
        }
        if (key == keys::Enter) m_host.ATUALIZAR_PESQUISA();
        else if (key == keys::Comma) key = 0;
        else if (number && key != keys::Backspace && key != keys::FullStop && !keys::isDigit(key)) key = 0;
    });
}

void OsKeyFilters::lostFocus(const Key& k) {
    m_host.run(k.box->objectName() + QStringLiteral("_LostFocus"), [this, &k] {
        const QString text = k.box->Text();
        if (text.isEmpty()) return;
        m_host.setCaption(k.result, QString());
        const bool whole = k.kind != QLatin1String("OS") || parse::whole(text);
        // An order number with a decimal part names no order: looked up as none.
        const qint64 pke = parse::whole(m_host.form()->LBLPKE->Caption()).value_or(0);
        const OsAdmission found = VALIDAR_PROCESSO_OS(pke, k.kind, whole ? text : QStringLiteral("0"));
        rules::showRefusal(found.ruling);
        const qint64 nr = found.nrOs;
        m_host.setCaption(k.result, QString::number(nr));
    });
}

void OsKeyFilters::markerClick(const Key& k) {
    m_host.run(k.marker->objectName() + QStringLiteral("_Click"), [this, &k] {
        k.box->clear();
        m_host.setCaption(k.result, QString());
    });
}
