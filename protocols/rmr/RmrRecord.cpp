/*
 * Moves an RMR record between the screen's controls and typed fields through one static table that
 * pairs each control name with a field. The table serves both directions, for the whole record or
 * for a single control by name. Filling a whole record runs the table first, because the RMR type
 * it yields decides which grid columns hold an item's key and texts. Text that a field rejects
 * comes back as a refusal value, while a control name the table lacks throws std::logic_error.
 */
#include "protocols/rmr/RmrRecord.h"
#include "protocols/StepWrites.h"

#include <stdexcept>
#include <utility>

namespace rmr {

namespace {

// A cell's number: none for a blank cell or one that is no number.
std::optional<qint64> cellNumber(const QString& text) { return parse::blank(text) ? std::nullopt : parse::whole(text); }

} // namespace

// None gives a null string. The LBLMSELECAO row compares the screen's text with these same names,
// so a name changed here changes in both directions at once.
QString nameOf(Selection s) {
    switch (s) {
    case Selection::Rmr: return QStringLiteral("RMR");
    case Selection::Envio: return QStringLiteral("ENVIO");
    case Selection::None: break;
    }
    return QString();
}

} // namespace rmr

namespace {

using R = RmrRecord;
using F = step::Field<R>;
// What the dispatch number shows while a send prepares it.
const QString kNew = QStringLiteral("NOVO");

} // namespace

// Built on the first call and shared afterwards, so the row pointers that the lookups below hold
// stay valid.
const step::Fields<RmrRecord>& rmrLabels() {
    static const step::Fields<R> table = {
        {"LBLPRC", stepwrite::codeField<R, rmr::Proc, &R::prc>(), "PROCEDIMENTO"},
        {"LBLPKE", &R::pke, "PROCESSO"},
        {"LBLPROCESSO", stepwrite::namedField<R, rmr::State, &R::state, rmr::nameOf, rmr::stateNamed>()},
        {"LBLMSELECAO", F::Made{[](const R& r) { return rmr::nameOf(r.selection); },
                                [](R& r, const QString& text) {
                                    // Text other than the two names, an empty caption included,
                                    // becomes None and still counts as read, so this row never
                                    // refuses a record.
                                    r.selection = text == rmr::nameOf(rmr::Selection::Envio) ? rmr::Selection::Envio
                                                  : text == rmr::nameOf(rmr::Selection::Rmr) ? rmr::Selection::Rmr
                                                                                               : rmr::Selection::None;
                                    return true;
                                }}},
        {"LBLRMR", &R::rmr, "RMR"},
        {"LBLIDtRMR", &R::tipoRmr, "TIPO DE RMR"},
        {"LBLSPK", &R::spk, "STATUS"},
        {"LBLSPK_NEW", &R::spkNew, "STATUS NOVO"},
        {"LBLQTDEITENS", &R::qtdeItens, "QUANTIDADE DE ITENS"},
        {"LBLQTDEITENS_SEL", &R::qtdeItensSel, "ITENS SELECIONADOS"},
        {"LBLNR_FISCAL", &R::nrFiscal, "NR FISCAL"},
        {"LBLIDF_EM", &R::idfEm, "EMISSOR"},
        {"LBLNR_NFE", &R::nrNfe, "NOTA FISCAL", "", 2, 9},
        {"LBLDT_NFE", &R::dtNfe, "DATA DA NOTA"},
        {"LBLIDtRS", &R::partyKind, "TIPO DA RAZÃO SOCIAL"},
        {"LBLCRS", &R::party, "RAZÃO SOCIAL"},
        {"LBLCMZ", &R::headOffice, "MATRIZ"},
        {"LBLTE", &R::te, "TIPO DE ESTOQUE"},
        {"LBLnDevMerc", &R::nDevMerc, "DEVMERC"},
        {"LBLnENVIO", stepwrite::numberOrNewField<R, &R::nEnvio, &R::freshDispatch, kNew>(), "ENVIO"},
        {"LBLdPSS", &R::destino, "DESTINO"},
        {"LBLcDepto", &R::depto, "DEPARTAMENTO"},
        {"LBLcSetor", &R::setor, "SETOR"},
        {"CMBNOME_SETOR", &R::sectorName},
        {"LBLIDtENTREGA", &R::tipoEntrega, "TIPO DE ENTREGA"},
        {"LBLIDtENVIO", &R::tipoEnvio, "TIPO DE ENVIO"},
        {"TXTOBS_ENVIO", &R::obsEnvio},
        {"LBLSIT_LDP", &R::sitLdp, "POSIÇÃO DO MATERIAL"},
        {"TXTOBS_LDP", &R::obsLdp},
        {"LBLsRNCP", &R::motivoRecusa, "MOTIVO DA RECUSA"},
        {"TXTOBS_RNCP", &R::obsRncp},
        {"LBLSIT_RNCP", &R::sitRncp, "POSIÇÃO DO RECEBIMENTO"},
        {"TXTOBS_LRCNP", &R::obsLncp},
        {"CMBJUSTIFICATIVA", &R::motivoEstorno},
        {"TXTJUSTIFICATIVA", &R::justificativa},
    };
    return table;
}

namespace rmr {

step::Result<> take(RmrRecord& r, const QString& name, const QString& text) {
    const step::Field<RmrRecord>* f = step::row(rmrLabels(), name);
    // A wrong name is a mistake in the calling code, not in what the user typed, so it throws
    // instead of returning a refusal.
    if (!f) throw std::logic_error("rmr::take: no control " + name.toStdString());
    if (step::take(r, *f, text)) return step::Done{};
    return stepwrite::notANumber(QString::fromUtf8(f->what), text);
}

QString shown(const RmrRecord& r, const QString& name) {
    const step::Field<RmrRecord>* f = step::row(rmrLabels(), name);
    if (!f) throw std::logic_error("rmr::shown: no control " + name.toStdString());
    return step::shown(r, *f);
}

step::Result<RmrRecord> taken(const std::function<QString(const QString&)>& read, const QList<QStringList>& rows) {
    RmrRecord r;
    // A row comes back only when its text did not go into the field. The control is then read a
    // second time to quote that text, so `read` has to answer the same both times.
    if (const step::Field<RmrRecord>* f = step::takeAll(r, rmrLabels(), read))
        return stepwrite::notANumber(QString::fromUtf8(f->what), read(QString::fromLatin1(f->name)));
    // The fiscal document's lines of a type 8 RMR carry their product in column 1; the units of
    // a goods return are stock units.
    const bool fiscalLines = r.tipoRmr == 8;
    // Used only in the refusal message; it does not affect which column is read.
    const QString keyName = r.tipoRmr == 4 || r.tipoRmr == 12 ? QStringLiteral("IDPROD") : QStringLiteral("OS");
    for (const QStringList& cells : rows) {
        RmrRecord::Item i;
        // QList::value gives an empty string for a column the row lacks, so a short row reads as
        // unmarked or blank instead of going out of range.
        i.marked = cells.value(0) == QLatin1String("SIM");
        const QString key = cells.value(fiscalLines ? 1 : 3);
        i.key = cellNumber(key);
        // A marked row with key "12A" refuses the whole record. The same text in an unmarked row,
        // or a blank key in a marked one, is let through as an item without a key.
        if (i.marked && !i.key && !parse::blank(key)) return stepwrite::notANumber(keyName, key);
        if (fiscalLines) {
            i.produto = cells.value(4);
            i.pnCliente = cells.value(5);
        } else {
            // Item and subitem numbers that do not read are left empty and never refuse the
            // record.
            i.item = cellNumber(cells.value(1));
            i.subitem = cellNumber(cells.value(2));
            i.ctrlInterno = cells.value(4);
            i.serie = cells.value(5);
            i.situacao = cells.value(7);
            i.pnCliente = cells.value(8);
            i.produto = cells.value(10);
            i.serialCliente = cells.value(12);
        }
        // Unmarked rows are kept too, so the list matches the grid row for row; markedKeys() does
        // the filtering.
        r.items << i;
    }
    return r;
}

} // namespace rmr
