/*
 * Turns the texts of the dispatch screen into one typed RmeStep and refuses the first text that
 * does not read. One table ties each control name to its field, and both the single-control take
 * and the whole-record read go through it. The record read fills the labelled fields first,
 * because the grid rows are read only when those labels showed a new RME. Refusals come back as
 * results carrying a message, never as a half-filled record.
 */
#include "protocols/rme/RmeStep.h"
#include "protocols/StepWrites.h"

#include <QHash>
#include <utility>

namespace rme {

namespace {

using stepwrite::notANumber;

// A cell's number: none for a blank cell; false for one that is no number.
bool cellNumber(const QString& text, std::optional<qint64>& into) {
    // A blank cell must be sorted out before parsing: it is a valid "none", while a failed parse
    // also leaves none but has to be refused. The return value is what tells the two apart.
    if (parse::blank(text)) {
        into.reset();
        return true;
    }
    into = parse::whole(text);
    return into.has_value();
}

} // namespace

// Exact, case-sensitive match, so callers trim first as itemOf does. Any other text becomes None
// without a refusal.
UnitKind unitKind(const QString& ctrl) {
    if (ctrl == QLatin1String("OS")) return UnitKind::Os;
    if (ctrl == QLatin1String("IDPROD")) return UnitKind::Product;
    return UnitKind::None;
}

QString ctrlOf(UnitKind k) {
    switch (k) {
    case UnitKind::Os: return QStringLiteral("OS");
    case UnitKind::Product: return QStringLiteral("IDPROD");
    case UnitKind::None: break;
    }
    return QString();
}

} // namespace rme

// The first text holds a non-ASCII letter, so it needs QStringLiteral; QLatin1String would read
// its UTF-8 bytes as separate characters and never match. An empty or unlisted choice is Other.
rme::Recusa RmeStep::refusalHandling() const {
    if (recusa == QStringLiteral("RECEBER NÃO CONFORME")) return rme::Recusa::ReceberNaoConforme;
    if (recusa == QLatin1String("REENVIAR - ESTA OK")) return rme::Recusa::ReenviarOk;
    return rme::Recusa::Other;
}

namespace {

using R = RmeStep;
// What the RME's number shows while the screen prepares a new one.
const QString kNew = QStringLiteral("Novo");

} // namespace

// The third entry names the value in a refusal. The rows without one are the text fields and the
// state; a new numeric row needs it, or its refusal would name nothing.
const step::Fields<RmeStep>& rmeLabels() {
    static const step::Fields<R> table = {
        {"LBLPRC", stepwrite::codeField<R, rme::Dept, &R::prc>(), "PROCEDIMENTO"},
        {"LBLPKE", &R::pke, "PROCESSO"},
        {"LBLPROCESSO", stepwrite::namedField<R, rme::State, &R::state, rme::nameOf, rme::stateNamed>()},
        {"LBLRME", stepwrite::numberOrNewField<R, &R::rme, &R::fresh, kNew>(), "RME"},
        {"LBLSPK", &R::spk, "STATUS"},
        {"LBLSPK_NEW", &R::spkNew, "STATUS NOVO"},
        {"LBLIDtRME", &R::tipoRme, "TIPO DE RME"},
        {"LBLIDtPSS", &R::tipoPss, "TIPO DE PROTOCOLO"},
        {"LBLIDtENVIO", &R::tipoEnvio, "TIPO DE ENVIO"},
        {"LBLIDtENTREGA", &R::tipoEntrega, "TIPO DE ENTREGA"},
        {"LBLdPSS", &R::destino, "DESTINO"},
        {"LBLcDepto", &R::depto, "DEPARTAMENTO"},
        {"LBLcSetor", &R::setor, "SETOR"},
        {"LBLQTDEITEMS", &R::quantity, "QUANTIDADE"},
        {"TXTOBS_ENVIO", &R::obsEnvio},
        {"LBLSIT_RPP", &R::sitRpp, "POSIÇÃO"},
        {"TXTOBS_RPP", &R::obsRpp},
        {"TXTOBS_EPP", &R::obsEpp},
        {"LBLSIT_LDP", &R::sitLdp, "POSIÇÃO"},
        {"TXTOBS_LDP", &R::obsLdp},
        {"CMBRECUSA", &R::recusa},
        {"LBLsRNCP", &R::motivoRecusa, "MOTIVO DA RECUSA"},
        {"LBLSIT_RNCP", &R::sitRncp, "POSIÇÃO"},
        {"TXTOBS_RNCP", &R::obsRncp},
        {"LBLRSTR_RI", &R::rstrRi},
        {"LBLGAR", &R::gar},
        {"LBLSITITEM", &R::sitItem},
        {"LBLCES", &R::motivoEstorno, "MOTIVO DO ESTORNO"},
        {"TXTJUSTIFICATIVA", &R::justificativa},
        {"LBLIDtRS", &R::partyKind, "TIPO DA RAZÃO SOCIAL"},
        {"LBLCRS", &R::party, "RAZÃO SOCIAL"},
        {"LBLIDcRS", &R::partyClass, "CLASSE DA RAZÃO SOCIAL"},
        {"LBLIDEstq", &R::idEstq, "ENTRADA NO ESTOQUE CENTRAL"},
    };
    return table;
}

namespace rme {

// An unknown control name is a programming error and throws; a text that does not read is user
// input and returns a refusal.
step::Result<> take(RmeStep& s, const QString& name, const QString& text) {
    const step::Field<RmeStep>* f = step::row(rmeLabels(), name);
    if (!f) throw std::logic_error("rme::take: no control " + name.toStdString());
    if (step::take(s, *f, text)) return step::Done{};
    return notANumber(QString::fromUtf8(f->what), text);
}

// QStringList::value gives an empty text past the end, so a row shorter than 15 cells yields none
// for the missing columns instead of failing.
step::Result<RmeStep::Item> itemOf(const QStringList& cells, int n) {
    RmeStep::Item i;
    const QString item = QString::number(n);
    i.kind = unitKind(cells.value(RmeStep::kKind).trimmed());
    if (!cellNumber(cells.value(RmeStep::kKey), i.key)) return notANumber(QStringLiteral("NR CTRL DO ITEM ") + item, cells.value(RmeStep::kKey));
    if (!cellNumber(cells.value(RmeStep::kQuantity), i.count))
        return stepwrite::refusal(QStringLiteral("O CAMPO QUANTIDADE DO ITEM ") + item + QStringLiteral(" NÃO TRAZ UMA QUANTIDADE VÁLIDA (\"") +
                                  cells.value(RmeStep::kQuantity).trimmed().left(20) + QStringLiteral("\")"));
    if (!cellNumber(cells.value(RmeStep::kProduct), i.product))
        return notANumber(QStringLiteral("CODPROD DO ITEM ") + item, cells.value(RmeStep::kProduct));
    // These texts are kept as the grid holds them, blanks included; only the kind is trimmed.
    i.partNumber = cells.value(RmeStep::kPartNumber);
    i.serial = cells.value(RmeStep::kSerial);
    i.controlLabel = cells.value(RmeStep::kControlLabel);
    return i;
}

// The user and the two "when shown" marks have no row in the table, so they leave here at their
// defaults and the caller has to set them.
step::Result<RmeStep> taken(const std::function<QString(const QString&)>& read, const QList<QStringList>& rows) {
    RmeStep s;
    // takeAll hands back the field it stopped at, or null when all were read. The control is then
    // read again for the message, so `read` must give the same text twice.
    if (const step::Field<RmeStep>* f = step::takeAll(s, rmeLabels(), read)) return notANumber(QString::fromUtf8(f->what), read(QString::fromLatin1(f->name)));
    // An RME shown records its units from its own rows; only a new one carries the grid's.
    if (!s.fresh) return s;
    int n = 0;
    for (const QStringList& row : rows) {
        // Counted from 1, so a refusal in the third row says item 3. One bad row drops the whole
        // record, with the items already added.
        const step::Result<RmeStep::Item> i = itemOf(row, ++n);
        if (i.refused()) return i.refusedAs<RmeStep>();
        s.items << i.value();
    }
    return s;
}

} // namespace rme
