#include "fiscal/CallerSwitch.h"
#include "common/LoginContext.h"
#include "fiscal/DetailControls.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace callerswitch {

namespace {

const QString kItem = QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS");
const QString kTransport = QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE");
const QString kParty = QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO");
const QString kOut = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), kIn = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"),
              kThird = QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO");

QList<Row> build() {
    const QStringList itemKeys = {QStringLiteral("LBLIDpRNF"), QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF")};
    const QStringList header = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF"), QStringLiteral("LBLMNOTAFISCAL")};
    const QStringList transportKeys = {QStringLiteral("LBLPKE"), QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF")};
    const QStringList partyKeys = {QStringLiteral("LBLCRS"), QStringLiteral("LBLIDtRS"), QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF")};
    const QStringList numbers = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF")};
    const QStringList ownKeys = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF")};
    QList<Row> t = {
        {kItem, QStringLiteral("DETALHE NFe PROPRIO-ENTRADA"), kIn, itemKeys, header, {}, {}, false, true},
        {kItem, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), kOut, itemKeys, header, {}, {}, false, true},
        {kItem, QStringLiteral("DETALHE NFe TERCEIRO"), kThird, itemKeys, header, {}, {}, false, true},
        {kTransport, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), kOut, transportKeys, header, {}, QStringLiteral("NR FISCAL"), false, true},
        {kTransport, QStringLiteral("DETALHE NFe PROPRIO-ENTRADA"), kIn, transportKeys, header, {}, QStringLiteral("NR FISCAL"), false, true},
        {kTransport, QStringLiteral("RMX-EXPEDICAO"), QStringLiteral("VIZOR_FRMPSS_RMX"), {QStringLiteral("LBLIDtransp"), QStringLiteral("LBLNR_FISCAL")},
         {QStringLiteral("LBLNR_FISCAL")}, {QStringLiteral("LBLNR_DF"), QStringLiteral("LBLMNOTAFISCAL")}, {}, false, false},
        {kParty, QStringLiteral("DESTINATARIO-NFe PROPRIO-SAIDA"), kOut, partyKeys, numbers, {}, {}, false, false},
        {kParty, QStringLiteral("EMITENTE-NFe PROPRIO-SAIDA"), kOut, ownKeys, numbers, {}, {}, true, false},
        {kParty, QStringLiteral("DESTINATARIO-NFe PROPRIO-ENTRADA"), kIn, ownKeys, numbers, {}, {}, true, false},
        {kParty, QStringLiteral("EMITENTE-NFe PROPRIO-ENTRADA"), kIn, partyKeys, numbers, {}, {}, false, false},
        {kParty, QStringLiteral("DESTINATARIO-NFe TERCEIRO-DESTINATARIO"), kThird, ownKeys, numbers, {}, {}, true, false},
        {kParty, QStringLiteral("EMITENTE-NFe TERCEIRO-EMITENTE"), kThird, partyKeys, numbers, {}, {}, false, false},
    };
    return t;
}

void setVisible(ui::Form* f, const QString& name, bool on) {
    if (auto* w = qobject_cast<QWidget*>(f->member(name))) w->setVisible(on);
}

} // namespace

const QList<Row>& rows() {
    static const QList<Row> t = build();
    return t;
}

const Row* find(const QString& screen, const QString& context) {
    for (const Row& r : rows())
        if (r.screen == screen && r.context == context) return &r;
    return nullptr;
}

QString nineDigits(const QString& number) {
    bool digits = !number.isEmpty();
    for (const QChar c : number) digits = digits && c.isDigit();
    if (!digits) return number;
    return number.size() >= 9 ? number : QString(9 - number.size(), QLatin1Char('0')) + number;
}

bool apply(ui::Form* screen, const QString& screenName, const QString& context, const viewer::HandOver& h) {
    const Row* r = find(screenName, context);
    if (!r) return false;
    if (r->ownCompany) {
        screen->setMemberText(QStringLiteral("LBLCRS"), login::context().companyCode);
        screen->setMemberText(QStringLiteral("LBLIDtRS"), QStringLiteral("10"));
    }
    for (const QString& l : r->copied) screen->setMemberText(l, h.key(l));
    if (!r->caption.isEmpty()) screen->setMemberText(QStringLiteral("LBLmNFVXML"), r->caption);
    for (const QString& l : r->shown) setVisible(screen, l, true);
    for (const QString& l : r->hidden) setVisible(screen, l, false);
    if (r->nineDigits) screen->setMemberText(QStringLiteral("LBLNR_DF"), nineDigits(h.key(QStringLiteral("LBLNR_DF"))));
    return true;
}

viewer::Member member(const QString& screenName, const QString& title, int formCode, const QString& caption,
                      const QList<std::pair<const char*, const char*>>& codes, bool fullScreen) {
    using detailcontrols::K;
    const QString o = QStringLiteral("FRAOPCAO");
    viewer::Annex a;
    a.controls = {
        {K::Label, QStringLiteral("LBLmNFVXML"), o, 120, 600, 1300, 300, QStringLiteral("NR FISCAL .:")},
        {K::Box, QStringLiteral("LBLNR_FISCAL"), o, 1440, 600, 1400, 300, {}},
        {K::Label, QStringLiteral("LBLMNOTAFISCAL"), o, 3000, 600, 1500, 300, QStringLiteral("NOTA FISCAL .:")},
        {K::Box, QStringLiteral("LBLNR_DF"), o, 4520, 600, 1400, 300, {}},
    };
    a.hidden = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF"), QStringLiteral("LBLMNOTAFISCAL")};
    a.takeKeys = [screenName](viewer::RecordScreen& s, const QString& context, const viewer::HandOver& h) { apply(&s, screenName, context, h); };
    a.fullScreen = fullScreen;
    viewer::Member m;
    m.name = screenName;
    m.caption = caption;
    m.title = title;
    m.formCode = formCode;
    m.codes = codes;
    m.annex = std::move(a);
    return m;
}

} // namespace callerswitch
