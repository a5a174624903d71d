#include "protocols/rmr/RmrWriters.h"
#include "common/step/AsShown.h"
#include "common/step/ReversalRegister.h"
#include "common/step/WorkQueue.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"
#include "protocols/StepWrites.h"
#include "protocols/StockEntry.h"
#include "protocols/rmr/RmrQueries.h"
#include "protocols/rmr/RmrStatusRules.h"
#include "protocols/rmr/RmrSteps.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTime>
#include <climits>

namespace rmr {

namespace {

using stepwrite::code;
using stepwrite::moved;
using stepwrite::now;
using stepwrite::refuse;
using stepwrite::required;
using stepwrite::textOrNull;
using stepwrite::today;

// The notes the screen takes in its boxes of one line.
const step::TextField kObsEnvio = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DO ENVIO"));
const step::TextField kObsRecusaLiberada = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DE RECUSA"));
const step::TextField kObsLiberacao = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DA LIBERAÇÃO"));
const step::TextField kObsRecusa = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DA RECUSA"));
int typeOf(const RmrRecord& r) { return int(required(r.tipoRmr, QStringLiteral("TIPO DE RMR"))); }
qint64 rmrOf(const RmrRecord& r) { return required(r.rmr, QStringLiteral("RMR")); }
qint64 dispatchOf(const RmrRecord& r) { return required(r.nEnvio, QStringLiteral("ENVIO")); }
// The status the rules left (0 for none).
qint64 newStatus(const RmrRecord& r) { return r.spkNew.value_or(0); }
// The dispatch a step inserted.
void dispatchIs(RmrRecord& r, qint64 nEnvio) {
    r.nEnvio = nEnvio;
    r.freshDispatch = false;
}
bool oneOf(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }
QString what(const char* name, qint64 key) { return QString::fromLatin1(name) + QString::number(key); }
rules::Noun rmrNamed(qint64 rmr) { return rules::Noun::masculine(what("RMR ", rmr)); }
rules::Noun dispatchNamed(qint64 nEnvio) { return rules::Noun::masculine(what("ENVIO ", nEnvio)); }
// A code in a refusal's text (empty for none).
QString codeText(const std::optional<qint64>& n) { return n ? QString::number(*n) : QString(); }

// The status rules for the record in the given state; a step they give no status is refused.
qint64 statusIn(RmrRecord& r, State state) {
    r.state = state;
    if (!ATUALIZAR_STATUS_VANTORIS(r))
        refuse(QStringLiteral("NÃO HÁ REGRA DE STATUS PARA ESTE PROCESSO (PROCEDIMENTO ") + stepwrite::codeText(r.prc) +
               QStringLiteral(", PASSO ") + codeText(r.pke) + QStringLiteral(", ") + nameOf(state) + QStringLiteral(", TIPO DE RMR ") +
               codeText(r.tipoRmr) + QStringLiteral(")"));
    return newStatus(r);
}


// The header, locked for the whole step; its status now.
qint64 lockHeader(qint64 rmr) {
    db::Recordset rs(QStringLiteral("SELECT SPK FROM VIZOR_RMR WHERE RMR = ? AND SIT_REG <> 'X' FOR UPDATE"), {rmr});
    if (rs.EOF_()) moved(rmrNamed(rmr));
    return rs["SPK"].toLong();
}

struct DispatchRow {
    qint64 dPSS = 0;
    bool takenBack = false;
};
// The dispatch, locked as the screen showed it: still this RMR's, active, at the status and the
// change count the screen read with it. Its status comes back to one a screen showed (a release
// reversed waits at its destination again), its count never does.
DispatchRow lockDispatch(const RmrRecord& r, qint64 nEnvio, qint64 rmr, qint64 loaded) {
    const step::CountedBeside& counted = dispatchCounted();
    const step::Refusal changed = stepwrite::movedRefusal(dispatchNamed(nEnvio));
    step::lockAsShown({QStringLiteral("VIZOR_RMR_POSICAO"),
                       QStringLiteral("VIZOR_RMR_POSICAO.nENVIO = ? AND VIZOR_RMR_POSICAO.SIT_REG = 'E' AND VIZOR_RMR_POSICAO.RMR = ?"), {nEnvio, rmr},
                       QStringLiteral("VIZOR_RMR_POSICAO.SPK <=> ? AND ") + step::countBesideIs(counted),
                       {loaded, rules::asshown::countRead(r.dispatchCount)}, changed, changed, step::countBesideJoin(counted)});
    db::Recordset rs(QStringLiteral("SELECT dPSS, DT_LNCP FROM VIZOR_RMR_POSICAO WHERE nENVIO = ?"), {nEnvio});
    DispatchRow d;
    d.dPSS = rs["dPSS"].toLong();
    d.takenBack = !rs["DT_LNCP"].isNull();
    return d;
}

// Whether the dispatch's last decision is its destination's release, as the reversal list reads it.
bool releasedNow(qint64 nEnvio) {
    return !db::scalar(QStringLiteral("SELECT 1 FROM VIZOR_RMR_POSICAO P WHERE P.nENVIO = ? AND ") + released(QStringLiteral("P")), {nEnvio}).isNull();
}

void lockItems(qint64 rmr) {
    db::Recordset(QStringLiteral("SELECT idRELRMR FROM VIZOR_RMR_RELDADOS WHERE RMR = ? AND SIT_REG = 'E' FOR UPDATE"), {rmr});
}

// The dispatch's status as the screen loaded it (the gate admitted the step at it).
qint64 loadedDispatchStatus(const RmrRecord& r) {
    if (r.spk) return *r.spk;
    const int listed = step(r.stepCode()).listStatus;
    return listed > 0 ? listed : -1;
}

void setHeader(qint64 rmr, qint64 spk) {
    db::Execute(QStringLiteral("UPDATE VIZOR_RMR SET SPK = ? WHERE RMR = ?"), {spk, rmr});
    step::follow(step::Document::Rmr, rmr);
}

// Situation of a unit's service order after the step.
int situacaoOs(State state, int pke, int type) {
    if (state == State::Recusar) return 1;
    if (pke == 185) return 16;
    if (pke == 189) return type == 2 ? 6 : 7;
    if (pke == 186) return 3;
    return 1;
}

QVariantList listOf(const QList<qint64>& keys) {
    QVariantList out;
    for (qint64 k : keys) out << k;
    return out;
}

// GRAVAR_OS_ARQUIVO_POSICAO: the units' active service-order positions, one statement for every
// unit that takes the same situation and status.
class Positions {
public:
    void add(qint64 os, int sitOs, qint64 spk) { m_groups[{sitOs, spk}] << os; }
    void write() const {
        QList<qint64> orders;
        for (auto g = m_groups.cbegin(); g != m_groups.cend(); ++g) {
            db::ExecuteIn(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SIT_OS = ?, SPK = ?, SIT_REG = 'E' WHERE NR_OS IN (%1) AND SIT_REG = 'E'"),
                          {g.key().first, g.key().second}, g.value());
            for (const QVariant& os : g.value()) orders << os.toLongLong();
        }
        step::follow(step::Document::Os, orders);
    }
private:
    QMap<std::pair<int, qint64>, QVariantList> m_groups;
};

void GRAVAR_OS_ARQUIVO_POSICAO(const QList<qint64>& units, int sitOs, qint64 spk) {
    Positions p;
    for (qint64 os : units) p.add(os, sitOs, spk);
    p.write();
}

// GRAVAR_OS_CTRLEPF: closes each unit's open outsourced-repair rows (953 when the first is paid,
// else 952) and gives the repair position of its first one; a unit without an open row has 0.
QHash<qint64, int> GRAVAR_OS_CTRLEPF(const QList<qint64>& units) {
    QHash<qint64, int> srep, spk;
    for (const QVariantList& slice : db::slices(listOf(units), 0)) {
        db::Recordset rs(QStringLiteral("SELECT NR_OS, SIT_PAG, sREP FROM OS_CTRLEPF WHERE NR_OS IN (") + db::marks(int(slice.size())) +
                             QStringLiteral(") AND SIT_REG = 'E' ORDER BY NR_OS, NR_CTRLEPF FOR UPDATE"),
                         slice);
        for (; !rs.EOF_(); rs.MoveNext()) {
            const qint64 os = rs["NR_OS"].toLong();
            if (spk.contains(os)) continue;
            // The position is a text column: one that is no number (or none) is position 0.
            const auto position = parse::whole(rs["sREP"].toString());
            srep.insert(os, position && *position >= INT_MIN && *position <= INT_MAX ? int(*position) : 0);
            spk.insert(os, !rs["SIT_PAG"].isNull() && rs["SIT_PAG"].toLong() == 9 ? 953 : 952);
        }
    }
    QMap<int, QVariantList> closing;
    for (qint64 os : units)
        if (spk.contains(os)) closing[spk.value(os)] << os;
    for (auto c = closing.cbegin(); c != closing.cend(); ++c)
        db::ExecuteIn(QStringLiteral("UPDATE OS_CTRLEPF SET SPK = ?, SIT_REG = 'F' WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {c.key()}, c.value());
    return srep;
}

// The entry document of the RMR and its active items take a status.
void documentStatus(const std::optional<qint64>& nrFiscal, qint64 spk) {
    const QVariant nf = code(nrFiscal, QStringLiteral("NR FISCAL"));
    if (nf.isNull()) return;
    db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF SET SPK = ? WHERE NR_FISCAL = ? AND SIT_REG <> 'X'"), {spk, nf});
    db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET SPK = ? WHERE NR_FISCAL = ? AND SIT_REG <> 'X'"), {spk, nf});
}

// The step's status on the RMR's stock book of its stock type and on its entry document.
void stockBookStatus(qint64 rmr, int te, int pke, const std::optional<qint64>& nrFiscal) {
    struct S {
        int book, document, items;
        bool itemsOnlyResale;
    };
    static const QHash<int, S> steps = {{177, {110, 110, 110, false}}, {178, {421, 421, 421, true}}, {189, {440, 440, 440, false}},
                                           {190, {104, 104, 104, false}}};
    static const QHash<int, QString> books = {{1, QStringLiteral("FISCAL_LFRELESTQVDA")}, {2, QStringLiteral("fiscal_lfrelestqconsumo")},
                                              {3, QStringLiteral("fiscal_lfrelestqserv")}, {4, QStringLiteral("fiscal_lfrelestqativo")},
                                              {5, QStringLiteral("fiscal_lfrelestqmprima")}};
    const auto s = steps.constFind(pke);
    if (s == steps.constEnd()) return;   // a step outside the table leaves the statuses as they are
    if (books.contains(te))
        db::Execute(QStringLiteral("UPDATE ") + books.value(te) + QStringLiteral(" SET SPK = ? WHERE RMR = ? AND SIT_REG = 'E'"), {s->book, rmr});
    const QVariant nf = code(nrFiscal, QStringLiteral("NR FISCAL"));
    if (nf.isNull()) return;
    db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF SET SPK = ? WHERE NR_FISCAL = ? AND SIT_REG <> 'X'"), {s->document, nf});
    if (!s->itemsOnlyResale || te == 1)
        db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET SPK = ? WHERE NR_FISCAL = ? AND SIT_REG <> 'X'"), {s->items, nf});
}

// Whether every active item of the RMR stands at one of the statuses.
bool allItemsAt(qint64 rmr, const QString& statuses) {
    return db::scalar(QStringLiteral("SELECT 1 FROM VIZOR_RMR_RELDADOS WHERE RMR = ? AND SIT_REG = 'E' AND (SPK IS NULL OR SPK NOT IN (") + statuses +
                          QStringLiteral(")) LIMIT 1"),
                      {rmr})
        .isNull();
}

// GRAVAR_VIZOR_RMR_POSICAO, insert: a new dispatch at the status given; its own key.
qint64 insertDispatch(const RmrRecord& r, qint64 rmr, qint64 spk, qint64 qtde) {
    return db::NewRow(QStringLiteral("VIZOR_RMR_POSICAO"))
        .set(QStringLiteral("RMR"), rmr)
        .set(QStringLiteral("IDtENTREGA"), code(r.tipoEntrega, QStringLiteral("TIPO DE ENTREGA")))
        .set(QStringLiteral("IDtENVIO"), code(r.tipoEnvio, QStringLiteral("TIPO DE ENVIO")))
        .set(QStringLiteral("dPSS"), code(r.destino, QStringLiteral("DESTINO")))
        .set(QStringLiteral("cSetor"), code(r.setor, QStringLiteral("SETOR")))
        .set(QStringLiteral("DT_EVP"), today())
        .set(QStringLiteral("HR_EVP"), now())
        .set(QStringLiteral("CF_EVP"), code(r.user, QStringLiteral("USUARIO")))
        .set(QStringLiteral("OBS_EVP"), textOrNull(r.obsEnvio))
        .set(QStringLiteral("QTDE"), qtde)
        .set(QStringLiteral("SPK"), spk)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// The units an item update reaches: by stock unit for goods returns, else by service order.
bool byStockUnit(int type) { return type == 4 || type == 12; }

// The units of a send or resend: their service-order positions (types 1, 2) or their open
// outsourced-repair rows (type 3).
void unitsAtSend(int type, State state, int pke, const QList<qint64>& units, qint64 spk) {
    if (type == 1 || type == 2) GRAVAR_OS_ARQUIVO_POSICAO(units, situacaoOs(state, pke, type), spk);
    else if (type == 3) db::ExecuteIn(QStringLiteral("UPDATE OS_CTRLEPF SET SPK = ? WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {spk}, listOf(units));
}

// After a send or resend: the header, the purchase, the goods return and the entry document.
void afterSend(RmrRecord& r, qint64 rmr, int type, qint64 spk) {
    if (!oneOf(type, {5, 8, 12})) {
        if (allItemsAt(rmr, QStringLiteral("110, 200, 299, 300, 421, 999"))) setHeader(rmr, 999);
        return;
    }
    setHeader(rmr, 999);
    if (type == 5 || type == 8) db::Execute(QStringLiteral("UPDATE COMPRA SET SPK = ? WHERE RMR = ? AND SIT_REG <> 'X'"), {spk, rmr});
    if (type == 5) {
        r.te = 1;
        stockBookStatus(rmr, 1, r.stepCode(), r.nrFiscal);
    }
    if (type == 12) {
        const QVariant dev = code(r.nDevMerc, QStringLiteral("DEVMERC"));
        if (!dev.isNull()) db::Execute(QStringLiteral("UPDATE devmerc SET SPK = ? WHERE nDevMerc = ? AND SIT_REG = 'E'"), {spk, dev});
    }
}

// A send of the marked items (state "ENVIAR").
void send(RmrRecord& r) {
    const qint64 rmr = rmrOf(r);
    const int type = typeOf(r);
    stepwrite::requireTyped(r.obsEnvio, kObsEnvio);
    const bool writesItems = !oneOf(type, {8, 14});
    QList<qint64> keys;
    for (const std::optional<qint64>& k : r.markedKeys()) keys << required(k, byStockUnit(type) ? QStringLiteral("IDPROD") : QStringLiteral("OS"));
    if (writesItems && keys.isEmpty()) refuse(QStringLiteral("NENHUM ITEM FOI MARCADO PARA O ENVIO"));
    const qint64 spk = statusIn(r, State::Enviar);
    const qint64 loadedHeader = r.spk.value_or(-1);

    step::Transaction tx;
    lockHeader(rmr);
    // The header as the screen showed it: its status and the last dispatch read with it, so a
    // send refused and taken back meanwhile, the status come back to what is shown, is seen.
    // Read once the header is held: every dispatch a send made is committed by then.
    if (loadedHeader >= 0) {
        const step::Refusal changed = stepwrite::movedRefusal(rmrNamed(rmr));
        step::lockAsShown({QStringLiteral("VIZOR_RMR"), QStringLiteral("RMR = ? AND SIT_REG <> 'X'"), {rmr},
                           QStringLiteral("SPK <=> ? AND ") + lastDispatchOf(QStringLiteral("VIZOR_RMR")) + QStringLiteral(" = ?"),
                           {loadedHeader, rules::asshown::countRead(r.lastDispatch)}, changed, changed});
    }
    lockItems(rmr);
    qint64 qtde = keys.size();
    if (type == 5)
        qtde = db::scalar(QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMR_RELDADOS WHERE RMR = ? AND SIT_REG = 'E'"), {rmr}).toLongLong();
    else if (!writesItems && qtde == 0)
        qtde = r.qtdeItens.value_or(0);
    const qint64 nEnvio = insertDispatch(r, rmr, spk, qtde);
    if (type == 5) {
        // Every active item of a purchase goes with each dispatch, once.
        if (db::Execute(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET nENVIO = ?, SPK = ?, SIT_REG = 'E' WHERE RMR = ? AND SIT_REG = 'E'"
                                       " AND SPK BETWEEN 36 AND 49"),
                        {nEnvio, spk, rmr}) != qtde)
            moved(rmrNamed(rmr));
    } else if (writesItems) {
        const QString column = byStockUnit(type) ? QStringLiteral("IDProd") : QStringLiteral("NR_OS");
        const QString waiting = QStringLiteral(" WHERE RMR = ? AND SIT_REG = 'E' AND SPK BETWEEN 36 AND 49 AND ") + column + QStringLiteral(" IN (%1)");
        // Only items still waiting go: one another workstation sent meanwhile is not sent twice,
        // nor is an item marked twice (its first send moved it).
        QSet<qint64> there;
        for (const QVariantList& slice : db::slices(listOf(keys), 1)) {
            db::Recordset rs(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM VIZOR_RMR_RELDADOS") + waiting.arg(db::marks(int(slice.size()))),
                             db::Params{rmr} + slice);
            for (; !rs.EOF_(); rs.MoveNext()) there.insert(rs[0].toLong());
        }
        for (qint64 k : keys)
            if (!there.remove(k)) moved(rules::Noun::masculine(what("ITEM ", k) + what(" DO RMR ", rmr)));
        db::ExecuteIn(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET nENVIO = ?, SPK = ?, SIT_REG = 'E'") + waiting, {nEnvio, spk, rmr}, listOf(keys));
        unitsAtSend(type, State::Enviar, r.stepCode(), keys, spk);
        r.os = keys.back();
    }
    afterSend(r, rmr, type, spk);
    tx.commit();
    dispatchIs(r, nEnvio);
}

// The reception of a refused dispatch (step 182), and its resend or return to waiting.
bool takeBack(RmrRecord& r) {
    const qint64 rmr = rmrOf(r);
    const qint64 nEnvio = dispatchOf(r);
    const int type = typeOf(r);
    // Received back, the dispatch goes again (1) or its items return to waiting (2).
    const bool again = r.sitRncp == 1;
    if (!again && r.sitRncp != 2)
        refuse(QStringLiteral("POSIÇÃO DO RECEBIMENTO NÃO PREVISTA (\"") + codeText(r.sitRncp).left(10) + QStringLiteral("\")"));
    stepwrite::requireTyped(r.obsLncp, kObsRecusaLiberada);
    stepwrite::requireTyped(r.obsEnvio, kObsEnvio);
    const qint64 headerStatus = statusIn(r, State::LiberarRecusa);
    const qint64 received = statusIn(r, State::ReceberProtRecusado);
    const qint64 loaded = loadedDispatchStatus(r);

    step::Transaction tx;
    lockHeader(rmr);
    const DispatchRow d = lockDispatch(r, nEnvio, rmr, loaded);
    if (d.takenBack) moved(dispatchNamed(nEnvio));
    lockItems(rmr);
    setHeader(rmr, headerStatus);
    QString sets = QStringLiteral("CF_LNCP = ?, DT_LNCP = ?, HR_LNCP = ?");
    db::Params p = {code(r.user, QStringLiteral("USUARIO")), today(), now()};
    if (!r.obsLncp.isEmpty()) {
        sets += QStringLiteral(", OBS_LNCP = ?");
        p << r.obsLncp;
    }
    p << received << nEnvio;
    if (db::Execute(QStringLiteral("UPDATE VIZOR_RMR_POSICAO SET ") + sets + QStringLiteral(", SPK = ?, SIT_REG = 'E' WHERE nENVIO = ? AND SIT_REG = 'E' AND DT_LNCP IS NULL"),
                    p) != 1)
        moved(dispatchNamed(nEnvio));
    if (!again) {
        db::Execute(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 49 WHERE RMR = ? AND nENVIO = ? AND SIT_REG = 'E'"), {rmr, nEnvio});
        tx.commit();
        r.state = State::ReceberProtRecusado;
        return false;
    }
    // Sent again: a new dispatch to the refused one's destination, at the status that
    // destination's list waits for.
    r.state = State::Renviar;
    const qint64 spk = waitingAtDestination(d.dPSS);
    if (spk == 0) refuse(what("O DESTINO ", d.dPSS) + QStringLiteral(" DO ENVIO RECUSADO NÃO TEM LISTA DE ESPERA"));
    r.destino = d.dPSS;
    r.spkNew = spk;
    QList<qint64> units;
    {
        db::Recordset rs(QStringLiteral("SELECT NR_OS, IDProd FROM VIZOR_RMR_RELDADOS WHERE RMR = ? AND nENVIO = ? AND SIT_REG = 'E' ORDER BY ITEM, SUBITEM, idRELRMR"),
                         {rmr, nEnvio});
        for (; !rs.EOF_(); rs.MoveNext()) units << (byStockUnit(type) ? rs["IDProd"] : rs["NR_OS"]).toLong();
    }
    const qint64 next = insertDispatch(r, rmr, spk, units.size());
    db::Execute(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET nENVIO = ?, SPK = ?, SIT_REG = 'E' WHERE RMR = ? AND nENVIO = ? AND SIT_REG = 'E'"),
                {next, spk, rmr, nEnvio});
    units.removeIf([](qint64 k) { return k <= 0; });
    unitsAtSend(type, State::Renviar, r.stepCode(), units, spk);
    afterSend(r, rmr, type, spk);
    tx.commit();
    dispatchIs(r, next);
    return true;
}

// The destination's decision stage on the dispatch row (and the refusal stage when refused).
void decide(const RmrRecord& r, qint64 nEnvio, qint64 spk, bool refusal) {
    QString sets = QStringLiteral("CF_LDP = ?, DT_LDP = ?, HR_LDP = ?");
    db::Params p = {code(r.user, QStringLiteral("USUARIO")), today(), now()};
    auto optional = [&](const char* column, const QVariant& v) {
        if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) return;
        sets += QStringLiteral(", ") + QString::fromLatin1(column) + QStringLiteral(" = ?");
        p << v;
    };
    optional("OBS_LDP", r.obsLdp);
    optional("SIT_LDP", code(r.sitLdp, QStringLiteral("POSIÇÃO DO MATERIAL")));
    if (refusal) {
        optional("SIT_RNCP", code(r.sitRncp, QStringLiteral("POSIÇÃO DO RECEBIMENTO")));
        optional("sRNCP", code(r.motivoRecusa, QStringLiteral("MOTIVO DA RECUSA")));
        sets += QStringLiteral(", DT_RNCP = ?, HR_RNCP = ?");
        p << today() << now();
        optional("CF_RNCP", code(r.user, QStringLiteral("USUARIO")));
        optional("OBS_RNCP", r.obsRncp);
    }
    p << spk << nEnvio;
    // Held as shown since the lock: a decision reversed is decided again.
    if (db::Execute(QStringLiteral("UPDATE VIZOR_RMR_POSICAO SET ") + sets + QStringLiteral(", SPK = ?, SIT_REG = 'E' WHERE nENVIO = ? AND SIT_REG = 'E'"), p) != 1)
        moved(dispatchNamed(nEnvio));
}

// The destination's decision, with the header, the dispatch and the items locked in that order.
void decideLocked(const RmrRecord& r, qint64 rmr, qint64 nEnvio, qint64 loaded, qint64 spk, bool refusal) {
    lockHeader(rmr);
    lockDispatch(r, nEnvio, rmr, loaded);
    lockItems(rmr);
    decide(r, nEnvio, spk, refusal);
}

// The units the dispatch carries, read under the items' lock: a decision reaches every one of
// them, whatever the item grid on screen shows (a part-number filter hides rows).
QList<qint64> dispatchUnits(qint64 rmr, qint64 nEnvio, int type) {
    QList<qint64> out;
    db::Recordset rs(QStringLiteral("SELECT NR_OS, IDProd FROM VIZOR_RMR_RELDADOS WHERE RMR = ? AND nENVIO = ? AND SIT_REG = 'E' ORDER BY ITEM, SUBITEM, idRELRMR"),
                     {rmr, nEnvio});
    for (; !rs.EOF_(); rs.MoveNext()) {
        const db::Field k = byStockUnit(type) ? rs["IDProd"] : rs["NR_OS"];
        if (!k.isNull() && !out.contains(k.toLong())) out << k.toLong();
    }
    return out;
}

void release(RmrRecord& r) {
    const qint64 rmr = rmrOf(r);
    const qint64 nEnvio = dispatchOf(r);
    const int type = typeOf(r);
    if (r.sitLdp != 1)
        refuse(QStringLiteral("SÓ SE LIBERA MATERIAL NA POSIÇÃO 1 (CONFORME); MATERIAL NÃO CONFORME SE RECUSA PELO BOTÃO RECUSAR"));
    stepwrite::requireTyped(r.obsLdp, kObsLiberacao);
    const bool goods = oneOf(type, {5, 8, 12});
    const qint64 loaded = loadedDispatchStatus(r);
    r.spkNew.reset();
    const qint64 dispatchStatus = statusIn(r, State::Liberar);
    const int pke = r.stepCode();

    step::Transaction tx;
    decideLocked(r, rmr, nEnvio, loaded, dispatchStatus, false);
    r.state = State::AtEspecifico;
    if (goods) {
        r.spkNew = dispatchStatus;
        ATUALIZAR_STATUS_VANTORIS(r);
        const qint64 spk = newStatus(r);
        db::Execute(QStringLiteral("UPDATE COMPRA SET SPK = ? WHERE RMR = ? AND SIT_REG <> 'X'"), {spk, rmr});
        const QVariant dev = code(r.nDevMerc, QStringLiteral("DEVMERC"));
        if (type == 12 && !dev.isNull()) db::Execute(QStringLiteral("UPDATE devmerc SET SPK = ? WHERE nDevMerc = ? AND SIT_REG = 'E'"), {spk, dev});
        stockBookStatus(rmr, int(r.te.value_or(0)), pke, r.nrFiscal);
        if (type == 5) setHeader(rmr, 440);
        else if (type == 8) setHeader(rmr, 104);
        if (pke == 190) {
            stock::Entry e;
            e.source = stock::Source::Rmr;
            e.type = r.tipoRmr;
            e.NR_FISCAL = r.nrFiscal;
            e.TE = r.te;
            e.IDtRS = r.partyKind;
            e.cRS = r.party;
            e.cMZ = r.headOffice;
            e.CUS = r.user;
            e.NR_CTRL = nEnvio;
            e.document = rmr;
            const qint64 idestq = stock::GRAVAR_ESTOQUE_CENTRAL(e);
            stock::GRAVAR_ESTOQUE_CENTRAL_SAIDA(e, idestq);
            r.idEstq = idestq;
        }
    } else {
        const QString column = byStockUnit(type) ? QStringLiteral("IDProd") : QStringLiteral("NR_OS");
        const QList<qint64> units = dispatchUnits(rmr, nEnvio, type);
        const QVariantList keys = listOf(units);
        db::ExecuteIn(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 999 WHERE RMR = ? AND nENVIO = ? AND SIT_REG = 'E' AND ") + column +
                          QStringLiteral(" IN (%1)"),
                      {rmr, nEnvio}, keys);
        if (!units.isEmpty()) r.os = units.back();
        if (!byStockUnit(type) && !units.isEmpty()) {   // goods lines have no service order
            QHash<qint64, qint64> ccsp;
            if (type == 1 || type == 10) {
                for (const QVariantList& slice : db::slices(keys, 0)) {
                    db::Recordset rs(QStringLiteral("SELECT NR_OS, CCSP FROM OS WHERE NR_OS IN (") + db::marks(int(slice.size())) + QLatin1Char(')'), slice);
                    for (; !rs.EOF_(); rs.MoveNext()) ccsp.insert(rs["NR_OS"].toLong(), rs["CCSP"].toLong());
                }
            }
            const QHash<qint64, int> srep = type == 3 ? GRAVAR_OS_CTRLEPF(units) : QHash<qint64, int>();
            Positions positions;
            for (qint64 k : units) {
                r.ccsp.reset();
                if (type == 1 || type == 10) r.ccsp = ccsp.value(k, 0);
                if (type == 3) r.srep = srep.value(k, 0);
                // Each unit starts from the release's own status, never the previous unit's.
                r.spkNew = dispatchStatus;
                ATUALIZAR_STATUS_VANTORIS(r);
                positions.add(k, situacaoOs(State::AtEspecifico, pke, type), newStatus(r));
            }
            positions.write();
            db::ExecuteIn(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET SPK = ? WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {type == 2 ? 430 : 505}, keys);
        }
        if (allItemsAt(rmr, QStringLiteral("421, 999"))) {
            if (type == 1 || type == 3) documentStatus(r.nrFiscal, 505);
            else if (type == 2) documentStatus(r.nrFiscal, newStatus(r));
        }
    }
    tx.commit();
}

void refusal(RmrRecord& r) {
    const qint64 rmr = rmrOf(r);
    const qint64 nEnvio = dispatchOf(r);
    const int type = typeOf(r);
    required(r.motivoRecusa, QStringLiteral("MOTIVO DA RECUSA"));
    stepwrite::requireTyped(r.obsLdp, kObsLiberacao);
    stepwrite::requireTyped(r.obsRncp, kObsRecusa);
    const qint64 loaded = loadedDispatchStatus(r);
    r.spkNew.reset();
    const qint64 spk = statusIn(r, State::Recusar);

    step::Transaction tx;
    decideLocked(r, rmr, nEnvio, loaded, spk, true);
    const QList<qint64> units = byStockUnit(type) || oneOf(type, {5, 8}) ? QList<qint64>() : dispatchUnits(rmr, nEnvio, type);
    db::Execute(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = ? WHERE RMR = ? AND nENVIO = ? AND SIT_REG = 'E'"), {spk, rmr, nEnvio});
    if (!units.isEmpty()) {
        r.os = units.back();
        if (type == 1 || type == 2 || type == 10) GRAVAR_OS_ARQUIVO_POSICAO(units, situacaoOs(State::Recusar, r.stepCode(), type), spk);
        else if (type == 3) r.srep = GRAVAR_OS_CTRLEPF(units).value(units.back(), 0);
    }
    r.state = State::AtEspecifico;
    ATUALIZAR_STATUS_VANTORIS(r);   // no rule: the header takes the refusal's status
    setHeader(rmr, newStatus(r));
    tx.commit();
}

void reversal(RmrRecord& r) {
    const qint64 rmr = rmrOf(r);
    const bool ofRelease = r.pke == 9407;
    const qint64 nEnvio = ofRelease ? r.nEnvio.value_or(0) : 0;
    if (ofRelease && nEnvio <= 0)
        refuse(QStringLiteral("NENHUM ENVIO ESTÁ NA TELA PARA ESTORNAR A SUA LIBERAÇÃO"));
    stepwrite::requireTyped(r.justificativa, step::kJustificationOneLine);
    r.state = State::Concluir;

    step::Transaction tx;
    lockHeader(rmr);
    qint64 waiting = 0;
    if (ofRelease) {
        const DispatchRow d = lockDispatch(r, nEnvio, rmr, loadedDispatchStatus(r));
        // Only a release goes back: a refusal has already sent the RMR back to receiving.
        if (!releasedNow(nEnvio))
            refuse(dispatchNamed(nEnvio).named() + QStringLiteral(" NÃO ESTÁ ") + dispatchNamed(nEnvio).agreeing(QStringLiteral("LIBERAD")));
        waiting = waitingAtDestination(d.dPSS);
        if (waiting == 0) refuse(what("O DESTINO ", d.dPSS) + QStringLiteral(" DO ENVIO NÃO TEM LISTA DE ESPERA"));
    }
    QVariant ces = 0;
    if (!r.motivoEstorno.isEmpty()) {
        const QVariant c = db::scalar(QStringLiteral("SELECT CES FROM ZTR_ESTORNO WHERE STATUS = ? AND PKE = ? AND SIT_REG = 'E' LIMIT 1"),
                                      {r.motivoEstorno, code(r.pke, QStringLiteral("PROCESSO"))});
        if (!c.isNull()) ces = c;
    }
    QList<step::ReversalDetail> details;
    {
        db::Recordset rs(QStringLiteral("SELECT NR_OS FROM VIZOR_RMR_RELDADOS WHERE RMR = ? AND SIT_REG = 'E' AND NR_OS IS NOT NULL ORDER BY ITEM, SUBITEM, idRELRMR"),
                         {rmr});
        for (; !rs.EOF_(); rs.MoveNext())
            details << step::ReversalDetail{QStringLiteral("VIZOR_RMR_RELDADOS"), QStringLiteral("NR_OS"), QString::number(rs["NR_OS"].toLong())};
    }
    // The release the reversal clears stays in the register: who released, when, its note and
    // position.
    if (ofRelease) {
        static const char* const stage[] = {"CF_LDP", "DT_LDP", "HR_LDP", "OBS_LDP", "SIT_LDP"};
        db::Recordset rs(QStringLiteral("SELECT CF_LDP, DATE_FORMAT(DT_LDP, '%Y-%m-%d') AS DT_LDP, TIME_FORMAT(HR_LDP, '%H:%i:%s') AS HR_LDP, OBS_LDP, SIT_LDP"
                                        " FROM VIZOR_RMR_POSICAO WHERE nENVIO = ?"),
                         {nEnvio});
        for (const char* column : stage) {
            const db::Field v = rs[QString::fromLatin1(column)];
            if (!v.isNull()) details << step::ReversalDetail{QStringLiteral("VIZOR_RMR_POSICAO"), QString::fromLatin1(column), v.toString()};
        }
    }
    step::registerReversal({code(r.pke, QStringLiteral("PROCESSO")), QStringLiteral("RMR"), rmr, ces, textOrNull(r.justificativa),
                            r.user ? QVariant(*r.user) : QVariant(), today(), now()},
                           details);
    if (ofRelease) {
        // Back at its destination undecided: the release's stage goes with it, as the list and
        // the checks of a pending dispatch read it (DT_LDP empty).
        db::Execute(QStringLiteral("UPDATE VIZOR_RMR_POSICAO SET SPK = ?, CF_LDP = NULL, DT_LDP = NULL, HR_LDP = NULL, OBS_LDP = NULL, SIT_LDP = NULL"
                                   " WHERE nENVIO = ? AND SIT_REG = 'E'"),
                    {waiting, nEnvio});
        db::Execute(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = ? WHERE RMR = ? AND nENVIO = ? AND SIT_REG = 'E'"), {waiting, rmr, nEnvio});
        r.spkNew = waiting;
    }
    tx.commit();
}


} // namespace

step::Result<> CONSISTE_ACESSO(RmrRecord& r) {
    auto refusal = [](const char* text) { return step::Refusal{QString::fromUtf8(text), 0, ui::kAppTitle}; };
    // The sectors a restricted user's right is asked of by name.
    const QString qualityControl = QStringLiteral("TESSIRONDO"), productionControl = QStringLiteral("CTRL PRODUÇÃO");
    const qint64 cus = r.user.value_or(0);
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset acesso(QStringLiteral("SELECT NIVEL_ACESSO, P_LRMR, N_SUP FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E' ORDER BY ID_ACESSO LIMIT 1"),
                         {cus});
    const bool restricted = !acesso.EOF_() && acesso["NIVEL_ACESSO"].toString() == QLatin1String("RESTRITO");
    const bool mayRelease = !acesso.EOF_() && acesso["P_LRMR"].toString() == QLatin1String("S");
    if (r.sectorName == qualityControl) {
        if (!restricted) return step::Done{};
        if (!mayRelease) return refusal("USUARIO SEM PERMISSÃO PARA LIBERAR RMR");
        if (acesso["N_SUP"].toString() != QLatin1String("S")) return refusal("USUARIO SEM PERMISSÃO PARA LIBERAR RMR -VELDO QUALIDADE -GARANTIA");
        return step::Done{};
    }
    const QVariant setor = db::scalar(QStringLiteral("SELECT SETOR FROM sis_rs_empresa_diretoria_depto_setor WHERE NOME_SETOR = ? LIMIT 1"), {r.sectorName});
    if (!setor.isNull()) r.setor = setor.toLongLong();
    if (!acesso.EOF_() && !restricted) return step::Done{};
    if (restricted && !mayRelease) return refusal("USUARIO SEM PERMISSÃO PARA LIBERAR RMR");
    db::Recordset func(QStringLiteral("SELECT SETOR FROM SIS_FUNCIONARIO WHERE CF = ? AND SIT_REG = 'E' LIMIT 1"), {cus});
    if (func.EOF_() || r.sectorName == productionControl) return step::Done{};
    const std::optional<qint64> own = func["SETOR"].isNull() ? std::nullopt : std::optional<qint64>(func["SETOR"].toLong());
    if (own == r.setor) return step::Done{};
    return refusal("USUARIO NÃO TEM A PERMISSÃO PARA LIBERAR RMR - DESTE DEPARTAMENTO");
}

QString notReversible(qint64 nEnvio) {
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT DT_RNCP IS NOT NULL AS RECUSADO, ") + released(QStringLiteral("P")) +
                         QStringLiteral(" AS LIBERADO FROM VIZOR_RMR_POSICAO P WHERE P.nENVIO = ? AND P.SIT_REG = 'E'"),
                     {nEnvio});
    const QString named = dispatchNamed(nEnvio).named();
    if (rs.EOF_()) return named + QStringLiteral(" NÃO ESTÁ MAIS ATIVO - NÃO HÁ LIBERAÇÃO PARA ESTORNAR");
    if (rs["LIBERADO"].toLong() == 1) return QString();
    if (rs["RECUSADO"].toLong() == 1)
        return named + QStringLiteral(" FOI RECUSADO PELO DESTINO, NÃO LIBERADO - NÃO HÁ LIBERAÇÃO PARA ESTORNAR");
    return named + QStringLiteral(" AINDA NÃO FOI LIBERADO PELO DESTINO - NÃO HÁ LIBERAÇÃO PARA ESTORNAR");
}

step::Result<bool> CONCLUIR(RmrRecord& r) {
    const State state = r.state;
    return stepwrite::run(r, [&]() -> bool {
        r.spkNew.reset();
        if (state == State::LiberarRecusa) return takeBack(r);
        if (state != State::Enviar) refuse(QStringLiteral("NADA A CONCLUIR NO ESTADO ") + nameOf(state));
        send(r);
        return true;
    });
}

step::Result<> LIBERAR(RmrRecord& r) { return stepwrite::run(r, [&] { release(r); }); }

step::Result<> RECUSAR(RmrRecord& r) { return stepwrite::run(r, [&] { refusal(r); }); }

step::Result<> ESTORNAR(RmrRecord& r) { return stepwrite::run(r, [&] { reversal(r); }); }

} // namespace rmr
