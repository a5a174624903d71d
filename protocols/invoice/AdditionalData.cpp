/*
 * Composes both additional texts of a fiscal document and inserts them as one row, unless an
 * active row is already there. The record's infAdFisco and infAdCpl serve as working space between
 * composing and inserting, and are cleared afterwards. The result is 1 for an inserted row and 0
 * for one that was kept.
 */
#include "protocols/invoice/AdditionalData.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "protocols/invoice/ComplementaryText.h"

namespace invoice {

namespace {

// Must match the index name in the database, since the duplicate is recognised by finding this
// name in the error message.
const char* const kUniqueKey = "uq_fiscal_arqlf_dadosad_ativo";

struct Composed {
    QString fisco;
    qint64 cDAF = 0;
};

// Regimes 1 and 2 leave cDAF at 0 and get a text only for operations 35 and 36. Other regimes read
// both from the catalogue; without an operation both stay empty.
Composed fiscoOf(const RmxRecord& r) {
    Composed out;
    if (r.crtEmit != 1 && r.crtEmit != 2) {
        if (!r.ofe) return out;
        // The left join keeps the operation's cDAF even when no catalogue text goes with it.
        db::Recordset rs(QStringLiteral("SELECT A.cDAF, B.DADOS_ADFISCO FROM FISCALZTR_OFE A"
                                        " LEFT JOIN fiscal_rf_dadosad_fisco B ON B.cDAF = A.cDAF"
                                        " WHERE A.SIT_REG = 'E' AND A.OFE = ? LIMIT 1"),
                         {*r.ofe});
        if (!rs.EOF_()) {
            out.fisco = rs[QStringLiteral("DADOS_ADFISCO")].toString();
            out.cDAF = rs[QStringLiteral("cDAF")].toLong();
        }
        return out;
    }
    if (r.ofe == 36 || r.ofe == 35) {
        // The credit rate of the company's band: the ICMS rate its fiscal profile shows.
        const Money rate = r.pIcms.value.value_or(Money());
        const Money total = detail::required(r.vTotNf, QStringLiteral("TOTAL DA NOTA (LBLvTotNF)"));
        out.fisco = simplesNacionalText(r.controlText(), total, rate);
    }
    return out;
}

} // namespace

step::Result<int> GRAVAR_FISCAL_ARQLF_DADOSAD(RmxRecord& r) {
    r.infAdFisco.clear();
    r.infAdCpl.clear();
    const step::Result<int> w = detail::run([&] {
        const qint64 nr = detail::documentOf(r);
        // Taken before the existence check below, so that stations locking the same document make
        // the check and the insert in turn.
        detail::lockDocument(nr);
        const Composed c = fiscoOf(r);
        r.infAdFisco = c.fisco;
        r.infAdCpl = infAdCplText(r);
        if (!db::Recordset(QStringLiteral("SELECT ID FROM fiscal_arqlf_dadosad WHERE NR_FISCAL = ? AND SIT_REG = 'E' LIMIT 1"), {nr}).EOF_())
            return 0;
        try {
            db::Execute(QStringLiteral("INSERT INTO fiscal_arqlf_dadosad (NR_FISCAL, cDAF, infAdFisco, infAdCpl, nDarRef, SIT_REG)"
                                       " VALUES (?, ?, ?, ?, ?, 'E')"),
                        {nr, c.cDAF, detail::textOrNull(r.infAdFisco), detail::textOrNull(r.infAdCpl), 0});
        } catch (const db::SqlError& e) {
            // Other database errors go on unchanged; this one becomes a refusal the user can
            // understand.
            if (!QString::fromStdString(e.what()).contains(QLatin1String(kUniqueKey))) throw;
            detail::refuse(QStringLiteral("OS DADOS ADICIONAIS DO DOCUMENTO FISCAL ") + QString::number(nr) +
                           QStringLiteral(" FORAM GRAVADOS POR OUTRA ESTAÇÃO - NADA FOI GRAVADO"));
        }
        return 1;
    });
    r.infAdFisco.clear();
    r.infAdCpl.clear();
    return w;
}

} // namespace invoice
