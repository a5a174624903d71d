/*
 * Fills a detail screen according to which screen opened it: a table keyed by detail screen and
 * caller's context says which key fields to copy, which labels to show or hide, and how to pad the
 * number. member builds the screen's description and hangs apply on it as takeKeys, so the table
 * is consulted when a hand-over arrives with its context and key. detailOf goes the other way,
 * reading a document from the opener's labels. The table is built once and only read afterwards.
 */
#include "fiscal/CallerSwitch.h"
#include "common/LoginContext.h"
#include "fiscal/DetailControls.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace callerswitch {

namespace {

// These names are matched exactly by find, so a screen must be registered through member under the
// same text.
const QString kItem = QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS");
const QString kTransport = QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE");
const QString kParty = QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO");
const QString kOut = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), kIn = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"),
              kThird = QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO");

QList<Row> build() {
    using D = fiscalkeys::Document;
    // Flags joined into a mask, which apply passes to fiscalkeys::write to choose the key's
    // fields.
    const unsigned itemKeys = D::ItemLine | D::Record | D::Number;
    const QStringList header = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF"), QStringLiteral("LBLMNOTAFISCAL")};
    const unsigned transportKeys = D::Process | D::Record | D::Number;
    const unsigned partyKeys = D::Party | D::PartyType | D::Record | D::Number;
    const QStringList numbers = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF")};
    // For the rows whose party is the company itself: they leave Party and PartyType out because
    // apply fills the party from the login. So on PROPRIO-SAIDA the EMITENTE row uses this mask,
    // and the DESTINATARIO row takes its party from the key.
    const unsigned ownKeys = D::Record | D::Number;
    // The party detail shows the number as the viewers do; the annexes under their mask.
    QList<Row> t = {
        {kItem, QStringLiteral("DETALHE NFe PROPRIO-ENTRADA"), kIn, itemKeys, header, {}, {}, false, 9},
        {kItem, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), kOut, itemKeys, header, {}, {}, false, 9},
        {kItem, QStringLiteral("DETALHE NFe TERCEIRO"), kThird, itemKeys, header, {}, {}, false, 9},
        {kTransport, QStringLiteral("DETALHE NFe PROPRIO-SAIDA"), kOut, transportKeys, header, {}, QStringLiteral("NR FISCAL"), false, 9},
        {kTransport, QStringLiteral("DETALHE NFe PROPRIO-ENTRADA"), kIn, transportKeys, header, {}, QStringLiteral("NR FISCAL"), false, 9},
        {kTransport, QStringLiteral("RMX-EXPEDICAO"), QStringLiteral("VIZOR_FRMPSS_RMX"), D::Transport | D::Record,
         {QStringLiteral("LBLNR_FISCAL")}, {QStringLiteral("LBLNR_DF"), QStringLiteral("LBLMNOTAFISCAL")}, {}, false, 0},
        {kParty, QStringLiteral("DESTINATARIO-NFe PROPRIO-SAIDA"), kOut, partyKeys, numbers, {}, {}, false, 6},
        {kParty, QStringLiteral("EMITENTE-NFe PROPRIO-SAIDA"), kOut, ownKeys, numbers, {}, {}, true, 6},
        {kParty, QStringLiteral("DESTINATARIO-NFe PROPRIO-ENTRADA"), kIn, ownKeys, numbers, {}, {}, true, 6},
        {kParty, QStringLiteral("EMITENTE-NFe PROPRIO-ENTRADA"), kIn, partyKeys, numbers, {}, {}, false, 6},
        {kParty, QStringLiteral("DESTINATARIO-NFe TERCEIRO-DESTINATARIO"), kThird, ownKeys, numbers, {}, {}, true, 6},
        {kParty, QStringLiteral("EMITENTE-NFe TERCEIRO-EMITENTE"), kThird, partyKeys, numbers, {}, {}, false, 6},
    };
    return t;
}

// Does nothing when the form has no such member or the member is not a widget.
void setVisible(ui::Form* f, const QString& name, bool on) {
    if (auto* w = qobject_cast<QWidget*>(f->member(name))) w->setVisible(on);
}

} // namespace

fiscalkeys::Document detailOf(const ui::Form& opener) {
    return fiscalkeys::read([&opener](const QString& label) { return opener.memberText(label); });
}

// find hands out pointers into this list, so it must stay static and unchanged.
const QList<Row>& rows() {
    static const QList<Row> t = build();
    return t;
}

// Both values are needed: "DETALHE NFe PROPRIO-SAIDA" occurs under the item and the transport
// screens, with different keys. The first match wins, so a repeated pair would never be reached.
const Row* find(const QString& screen, const QString& context) {
    for (const Row& r : rows())
        if (r.screen == screen && r.context == context) return &r;
    return nullptr;
}

// Only a number made wholly of digits is padded: "1234" at width 9 gives "000001234", while an
// empty text or "12A" comes back as it is. A number longer than the width is not cut.
QString padded(const QString& number, int width) {
    bool digits = !number.isEmpty();
    for (const QChar c : number) digits = digits && c.isDigit();
    if (!digits) return number;
    return number.rightJustified(width, QLatin1Char('0'));
}

// Returns false, with the screen untouched, when the table has no row for this pair.
bool apply(ui::Form* screen, const QString& screenName, const QString& context, const viewer::HandOver& h) {
    const Row* r = find(screenName, context);
    if (!r) return false;
    if (r->ownCompany) {
        screen->setMemberText(QStringLiteral("LBLCRS"), login::context().companyCode);
        screen->setMemberText(QStringLiteral("LBLIDtRS"), QStringLiteral("10"));
    }
    const fiscalkeys::Document k = viewer::readKey<fiscalkeys::Document>(h.key);
    fiscalkeys::write([screen](const QString& label, const QString& text) { screen->setMemberText(label, text); }, k, r->copied);
    if (!r->caption.isEmpty()) screen->setMemberText(QStringLiteral("LBLmNFVXML"), r->caption);
    for (const QString& l : r->shown) setVisible(screen, l, true);
    for (const QString& l : r->hidden) setVisible(screen, l, false);
    // Must follow the write above, so that the padded number is the text left in the label. A
    // width of 0 skips it, as in the RMX-EXPEDICAO row, which also hides this label.
    if (r->digits) screen->setMemberText(QStringLiteral("LBLNR_DF"), padded(viewer::keyText(k.number), r->digits));
    return true;
}

viewer::Member member(const QString& screenName, const QString& title, int formCode, const QString& caption, bool fullScreen) {
    using detailcontrols::K;
    const QString o = QStringLiteral("FRAOPCAO");
    viewer::Annex a;
    // Each box starts 20 units after its label ends: 120 + 1300 = 1420, then 1440; 3000 + 1500 =
    // 4500, then 4520.
    a.controls = {
        {K::Label, QStringLiteral("LBLmNFVXML"), o, 120, 600, 1300, 300, QStringLiteral("NR FISCAL .:")},
        {K::Box, QStringLiteral("LBLNR_FISCAL"), o, 1440, 600, 1400, 300, {}},
        {K::Label, QStringLiteral("LBLMNOTAFISCAL"), o, 3000, 600, 1500, 300, QStringLiteral("NOTA FISCAL .:")},
        {K::Box, QStringLiteral("LBLNR_DF"), o, 4520, 600, 1400, 300, {}},
    };
    // The row's shown list brings back the ones its context needs.
    a.hidden = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLNR_DF"), QStringLiteral("LBLMNOTAFISCAL")};
    // Captures the name by value because the function is called after member has returned. apply's
    // result is dropped, so an unknown context leaves the screen as it was built.
    a.takeKeys = [screenName](viewer::RecordScreen& s, const QString& context, const viewer::HandOver& h) { apply(&s, screenName, context, h); };
    a.fullScreen = fullScreen;
    viewer::Member m;
    m.name = screenName;
    m.caption = caption;
    m.title = title;
    m.formCode = formCode;
    m.annex = std::move(a);
    return m;
}

} // namespace callerswitch
