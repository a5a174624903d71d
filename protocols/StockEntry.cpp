/*
 * Builds the central stock row and its link row from an Entry, with the differences between the
 * two sources read from a constant Caller. GRAVAR_ESTOQUE_CENTRAL goes first, because the key it
 * returns is what GRAVAR_ESTOQUE_CENTRAL_SAIDA stores in IDestq. Both look up the same Caller
 * through e.source, so one Entry should serve both calls.
 */
#include "protocols/StockEntry.h"
#include "common/LoginContext.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "protocols/StepWrites.h"

#include <stdexcept>

namespace stock {

namespace {

QVariant orNull(const std::optional<qint64>& n) { return n ? QVariant(*n) : QVariant(); }

// The installation's company code (none before the company is known); a code that is no number
// is a fault of the installation, not of the step.
QVariant company() {
    const QString code = login::context().companyCode;
    if (parse::blank(code)) return QVariant();
    const auto n = parse::whole(code);
    if (!n) throw std::runtime_error("ESTOQUE_CENTRAL: valor nao numerico: " + code.trimmed().toStdString());
    return *n;
}

} // namespace

const Caller& caller(Source source) {
    static const Caller rmr = [] {
        Caller c;
        c.CTRL = QStringLiteral("ENVIO");
        // Type 8 gives entry code 7 and type 12 gives 32; another type, or none, falls to
        // cMIOEOther, which stays null for this caller.
        c.cMIOEByType = {{8, 7}, {12, 32}};
        c.writesCMZ = true;
        c.SPK = 104;
        c.linkColumn = QStringLiteral("RMR");
        return c;
    }();
    static const Caller rme = [] {
        Caller c;
        c.CTRL = QStringLiteral("RME");
        // With no types listed, this caller gets entry code 7 whatever the document's type.
        c.cMIOEOther = 7;
        c.writesCMZ = false;
        // Zero hands the status over to Entry::SPK.
        c.SPK = 0;
        c.linkColumn = QStringLiteral("RME");
        return c;
    }();
    return source == Source::Rmr ? rmr : rme;
}

qint64 GRAVAR_ESTOQUE_CENTRAL(const Entry& e) {
    const Caller& c = caller(e.source);
    const QVariant cMIOE = e.type && c.cMIOEByType.contains(int(*e.type)) ? QVariant(c.cMIOEByType.value(int(*e.type))) : c.cMIOEOther;
    db::NewRow row(QStringLiteral("ESTOQUE_CENTRAL"));
    // In SPK the caller's status wins: an RMR entry stores 104 even if e.SPK is 5, while an RME
    // entry stores that 5, or null when it is 0.
    row.set(QStringLiteral("cMIOE"), cMIOE)
        .set(QStringLiteral("NR_FISCAL"), orNull(e.NR_FISCAL))
        .set(QStringLiteral("TE"), orNull(e.TE))
        .set(QStringLiteral("CE"), company())
        .set(QStringLiteral("IDtRS"), orNull(e.IDtRS))
        .set(QStringLiteral("cRS"), orNull(e.cRS))
        .set(QStringLiteral("CTRL"), c.CTRL)
        .set(QStringLiteral("NR_CTRL"), e.NR_CTRL)
        .set(QStringLiteral("PEDIDO_CLIENTE"), QVariant())
        .set(QStringLiteral("CF_CPRA"), QVariant())
        .set(QStringLiteral("CUS"), orNull(e.CUS))
        .set(QStringLiteral("DT_EM"), stepwrite::today())
        .set(QStringLiteral("HR_EM"), stepwrite::now())
        .set(QStringLiteral("SPK"), c.SPK != 0 ? QVariant(c.SPK) : e.SPK != 0 ? QVariant(e.SPK) : QVariant())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    // For RME the column is left out of the insert altogether, rather than set to null.
    if (c.writesCMZ) row.set(QStringLiteral("cMZ"), orNull(e.cMZ));
    return row.Update();
}

void GRAVAR_ESTOQUE_CENTRAL_SAIDA(const Entry& e, qint64 idestq) {
    db::NewRow(QStringLiteral("estoque_central_entrada"))
        .set(QStringLiteral("IDestq"), idestq)
        .set(caller(e.source).linkColumn, e.document)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

} // namespace stock
