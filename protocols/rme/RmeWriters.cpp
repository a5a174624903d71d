#include "protocols/rme/RmeWriters.h"
#include "common/step/ReversalRegister.h"
#include "common/step/WorkQueue.h"
#include "rules/dispatch/ProcessRulesRemittance.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "protocols/StepWrites.h"
#include "protocols/StockEntry.h"
#include "protocols/rme/RmeStatusRules.h"
#include "protocols/rme/RmeSteps.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QTime>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace rme {

namespace {

using stepwrite::code;
using stepwrite::kNada;
using stepwrite::moved;
using stepwrite::now;
using stepwrite::refuse;
using stepwrite::required;
using stepwrite::textOrNull;
using stepwrite::today;
using enum Dept;

// The notes the screen takes in its boxes of one line.
const step::TextField kObsEnvio = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DO ENVIO"));
const step::TextField kObsRecebimento = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DO RECEBIMENTO"));
const step::TextField kObsPassagem = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DA LIBERAÇÃO DA PASSAGEM"));
const step::TextField kObsDestinatario = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DO DESTINATARIO"));
const step::TextField kObsRecusa = stepwrite::note(QStringLiteral("A OBSERVAÇÃO DA RECUSA"));

// A quantity: none below zero, none beyond an INT column.
qint64 quantity(qint64 n, const QString& field) {
    if (n < 0 || n > 2147483647)
        refuse(QStringLiteral("O CAMPO ") + field + QStringLiteral(" NÃO TRAZ UMA QUANTIDADE VÁLIDA (\"") + QString::number(n).left(20) + QStringLiteral("\")"));
    return n;
}

// The RME on screen, refused when the step names no RME number.
qint64 rmeOf(const RmeStep& s) { return required(s.rme, QStringLiteral("RME")); }

// The status the step's rules give; none (a null) when they give none, and writers then leave
// statuses as they are.
QVariant currentStatus(const RmeStep& s) { return s.spkNew ? QVariant(*s.spkNew) : QVariant(); }
// The status the rules give in the phase.
QVariant statusIn(RmeStep& s, State state) {
    s.state = state;
    ATUALIZAR_STATUS_VANTORIS(s);
    return currentStatus(s);
}

// ---- the decision table ----

// One row: the department (None: any other opener), the steps (none: any), the RME type (none:
// any) and the refusal handling (none: any).
struct WriterRow {
    Dept prc;
    std::vector<int> steps;
    std::optional<qint64> type;
    std::optional<Recusa> recusa;
    QList<Op> ops;
};

const std::vector<WriterRow>& writerRows() {
    using enum Op;
    using enum Recusa;
    const std::optional<qint64> any;
    static const std::vector<WriterRow> t = {
        // Production control.
        {Producao, {207, 208, 209, 210, 211}, any, {}, {Posicao, Imprimir}},
        {Producao, {}, any, {}, {Posicao}},
        {Embalagem, {}, any, {}, {}},
        {Expedicao, {}, any, {}, {}},
        // Stock.
        {Estoque, {221}, 7, {}, {EstoqueCentral, Posicao, Lfrelestqvda}},
        {Estoque, {221}, 6, {}, {EstoqueCentral, Lfrelestqvda}},
        {Estoque, {221}, any, {}, {EstoqueCentral}},
        {Estoque, {}, any, {}, {}},
        // Quality control, with its closing part (type 6: the stock book; then printing).
        {Qualidade, {5952, 5954}, 6, {}, {Encerrar, VeldoDetalhe, AtEstoque, Lfrelestqvda, Imprimir}},
        {Qualidade, {5952, 5954}, any, {}, {Encerrar, VeldoDetalhe, Imprimir}},
        {Qualidade, {5951, 5955}, 6, {}, {LfrelestqvdaOs, AtEstoque, Lfrelestqvda, Imprimir}},
        {Qualidade, {5951, 5955}, any, {}, {LfrelestqvdaOs, Imprimir}},
        {Qualidade, {5956}, 6, {}, {Posicao, AtEstoque, Lfrelestqvda, Imprimir}},
        {Qualidade, {5956}, any, {}, {Posicao, Imprimir}},
        {Qualidade, {}, 6, {}, {AtEstoque, Lfrelestqvda, Imprimir}},
        {Qualidade, {}, any, {}, {Imprimir}},
        // Laboratory, tool room.
        {Laboratorio, {226, 227, 228, 229}, any, {}, {Posicao, Imprimir}},
        {Laboratorio, {}, any, {}, {Posicao}},
        {Ferramentaria, {}, any, {}, {}},
        // Any other opener.
        {None, {217, 218}, 4, ReceberNaoConforme, {EstornarRemessa}},
        {None, {217, 218}, 1, ReenviarOk, {Abortar}},
        {None, {217, 218}, any, {}, {}},
        {None, {}, 1, {}, {Posicao, Disponivel}},
        {None, {}, 6, {}, {Lfrelestqvda, LfrelestqvdaOs}},
        {None, {}, 7, {}, {Posicao, Disponivel, Lfrelestqvda}},
        {None, {}, any, {}, {}},
    };
    return t;
}

// ---- the units ----

struct Unit {
    UnitKind kind = UnitKind::None;
    QString ctrl;   // as the item row names it ("OS", "IDPROD"; empty for none)
    qint64 key = 0;
    bool order() const { return kind == UnitKind::Os; }
};

QString unitName(const Unit& u) { return (u.ctrl.isEmpty() ? QStringLiteral("ITEM") : u.ctrl) + QLatin1Char(' ') + QString::number(u.key); }

// The kind of unit an item of a new RME records: the unit list's own kind; else by the type, as
// the department's rule gives it (quality control's type "2" records none).
UnitKind kindOfNewItem(const RmeStep& s, const RmeStep::Item& item) {
    const bool qc = s.prc == Qualidade;
    if (qc && s.tipoRme == 2) return UnitKind::None;
    if (item.kind != UnitKind::None) return item.kind;
    if (s.tipoRme == 14 || (qc && s.tipoRme == 6)) return UnitKind::Product;
    return UnitKind::Os;
}

// The units of an existing RME, read under its header's lock: its active items.
QList<Unit> unitsOf(qint64 rme) {
    QList<Unit> out;
    db::Recordset rs(QStringLiteral("SELECT CTRL, NR_CTRL FROM VIZOR_RME_RELDADOS WHERE RME = ? AND SIT_REG = 'E' ORDER BY ITEM, ID"), {rme});
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs["NR_CTRL"].isNull()) continue;
        const QString ctrl = rs["CTRL"].toString();
        out << Unit{unitKind(ctrl), ctrl, rs["NR_CTRL"].toLong()};
    }
    return out;
}

// What one release carries between its writers.
struct Release {
    qint64 rme = 0;
    bool isNew = false;
    QList<Unit> units;
};

// ---- the RME's own rows ----

rules::Noun rmeNamed(qint64 rme) { return rules::Noun::masculine(QStringLiteral("RME ") + QString::number(rme)); }

// The header, locked for the whole step; it must still be active and at the status the step
// picked it by (its queue's status, else the status the screen showed).
void lockHeader(const RmeStep& s, qint64 rme) {
    db::Recordset rs(QStringLiteral("SELECT SPK FROM VIZOR_RME WHERE RME = ? AND SIT_REG = 'E' FOR UPDATE"), {rme});
    const rules::Noun what = rmeNamed(rme);
    if (rs.EOF_()) moved(what);
    std::optional<qint64> expected;
    if (const auto q = queueStatusOf(s.prc, s.stepCode())) expected = *q;
    else expected = s.spk;
    if (expected && (rs["SPK"].isNull() || rs["SPK"].toLong() != *expected)) moved(what);
}

// GRAVAR_VIZOR_RME: a new RME's header (its number is the insert's own key), or the status of
// the RME on screen.
void GRAVAR_VIZOR_RME(RmeStep& s, Release& r) {
    if (!r.isNew) {
        if (s.spkNew) {
            db::Execute(QStringLiteral("UPDATE VIZOR_RME SET SPK = ? WHERE RME = ? AND SIT_REG = 'E'"), {currentStatus(s), r.rme});
            step::follow(step::Document::Rme, r.rme);
        }
        return;
    }
    r.rme = db::NewRow(QStringLiteral("VIZOR_RME"))
                .set(QStringLiteral("IDtRME"), code(s.tipoRme, QStringLiteral("TIPO DE RME")))
                .set(QStringLiteral("IDtPSS"), code(s.tipoPss, QStringLiteral("TIPO DE PROTOCOLO")))
                .set(QStringLiteral("IDtENVIO"), code(s.tipoEnvio, QStringLiteral("TIPO DE ENVIO")))
                .set(QStringLiteral("IDtENTREGA"), code(s.tipoEntrega, QStringLiteral("TIPO DE ENTREGA")))
                .set(QStringLiteral("QTDE"), s.quantity ? QVariant(quantity(*s.quantity, QStringLiteral("QUANTIDADE"))) : QVariant())
                .set(QStringLiteral("OBSERVACAO"), textOrNull(s.obsEnvio))
                .set(QStringLiteral("CUS"), code(s.user, QStringLiteral("USUARIO")))
                .set(QStringLiteral("DT_EM"), today())
                .set(QStringLiteral("HR_EM"), now())
                .set(QStringLiteral("SPK"), currentStatus(s))
                .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                .Update();
    s.rme = r.rme;
    s.fresh = false;
}

// GRAVAR_VIZOR_RME_RELDADOS: a new RME's items, numbered 1 to n in grid order inside the
// transaction that made their header; or the status of the active items of the RME on screen.
void GRAVAR_VIZOR_RME_RELDADOS(RmeStep& s, Release& r) {
    if (!r.isNew) {
        if (s.spkNew)
            db::Execute(QStringLiteral("UPDATE VIZOR_RME_RELDADOS SET SPK = ? WHERE RME = ? AND SIT_REG = 'E'"), {currentStatus(s), r.rme});
        r.units = unitsOf(r.rme);
        return;
    }
    qint64 item = 0;
    db::NewRows items(QStringLiteral("VIZOR_RME_RELDADOS"));
    for (const RmeStep::Item& i : s.items) {
        const QString n = QString::number(++item);
        const UnitKind kind = kindOfNewItem(s, i);
        const QVariant nrCtrl = kind == UnitKind::None ? QVariant() : code(i.key, QStringLiteral("NR CTRL DO ITEM ") + n);
        items.row()
            .set(QStringLiteral("RME"), r.rme)
            .set(QStringLiteral("ITEM"), item)
            .set(QStringLiteral("NR_DF"), QVariant())
            .set(QStringLiteral("CTRL"), textOrNull(ctrlOf(kind)))
            .set(QStringLiteral("NR_CTRL"), nrCtrl)
            .set(QStringLiteral("QTDE"), i.count ? quantity(*i.count, QStringLiteral("QUANTIDADE DO ITEM ") + n) : 1)
            .set(QStringLiteral("CODPROD"), code(i.product, QStringLiteral("CODPROD DO ITEM ") + n))
            .set(QStringLiteral("PN_CLIENTE"), textOrNull(i.partNumber))
            .set(QStringLiteral("CTRL_INTERNO"), textOrNull(i.controlLabel))
            .set(QStringLiteral("SERIE_PECA"), textOrNull(i.serial))
            .set(QStringLiteral("QTD_VOL"), QVariant())
            .set(QStringLiteral("SIT_ITEM"), QVariant())
            .set(QStringLiteral("SPK"), currentStatus(s))
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
        if (!nrCtrl.isNull()) r.units << Unit{kind, ctrlOf(kind), nrCtrl.toLongLong()};
    }
    items.Update();
}

// The stage an existing RME's step records on its stage row.
enum class Stage { None, Passage, HandOn, Refusal, Release };
Stage stageOf(const RmeStep& s) {
    switch (s.prc) {
    case Producao: return s.pke == 206 ? Stage::Release : Stage::None;
    case Embalagem:
        if (s.pke == 212) return s.sitRpp == 1 ? Stage::Passage : Stage::None;
        if (s.pke == 213 || s.pke == 214) return Stage::HandOn;
        if (s.pke == 216 || s.pke == 217) return Stage::Refusal;
        return Stage::None;
    case Expedicao:
    case Estoque:
    case Qualidade:
    case Laboratorio:
    case Ferramentaria: return Stage::Release;
    default: return Stage::None;
    }
}

// The columns of one stage: who, when, the note and the position; an empty source leaves its column.
struct StageSets {
    QString sets;
    db::Params p;
    void add(const QString& column, const QVariant& v) {
        if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) return;
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + column + QStringLiteral(" = ?");
        p << v;
    }
    void stamp(const RmeStep& s, const QString& stage, const QString& note) {
        add(QStringLiteral("DT_") + stage, today());
        add(QStringLiteral("HR_") + stage, now());
        add(QStringLiteral("CF_") + stage, code(s.user, QStringLiteral("USUARIO")));
        add(QStringLiteral("OBS_") + stage, note);
    }
    // A stage with a position: the position chosen, too.
    void stamp(const RmeStep& s, const QString& stage, const QString& note, const std::optional<qint64>& position) {
        stamp(s, stage, note);
        add(QStringLiteral("SIT_") + stage, code(position, QStringLiteral("POSIÇÃO")));
    }
};

// GRAVAR_VIZOR_RME_POSICAO: a new RME's stage row with its send stage, or the stage of the step
// on the RME on screen with its status.
void GRAVAR_VIZOR_RME_POSICAO(RmeStep& s, const Release& r) {
    if (r.isNew) {
        db::NewRow(QStringLiteral("VIZOR_RME_POSICAO"))
            .set(QStringLiteral("RME"), r.rme)
            .set(QStringLiteral("IDtENTREGA"), code(s.tipoEntrega, QStringLiteral("TIPO DE ENTREGA")))
            .set(QStringLiteral("IDtENVIO"), code(s.tipoEnvio, QStringLiteral("TIPO DE ENVIO")))
            .set(QStringLiteral("dPSS"), code(s.destino, QStringLiteral("DESTINO")))
            .set(QStringLiteral("cDepto"), code(s.depto, QStringLiteral("DEPARTAMENTO")))
            .set(QStringLiteral("cSetor"), code(s.setor, QStringLiteral("SETOR")))
            .set(QStringLiteral("CF_EVP"), code(s.user, QStringLiteral("USUARIO")))
            .set(QStringLiteral("DT_EVP"), today())
            .set(QStringLiteral("HR_EVP"), now())
            .set(QStringLiteral("OBS_EVP"), textOrNull(s.obsEnvio))
            .set(QStringLiteral("SPK"), currentStatus(s))
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .Update();
        return;
    }
    StageSets st;
    switch (stageOf(s)) {
    case Stage::Passage: st.stamp(s, QStringLiteral("RPP"), s.obsRpp, s.sitRpp); break;
    case Stage::HandOn: st.stamp(s, QStringLiteral("EPP"), s.obsEpp); break;
    case Stage::Refusal: st.stamp(s, QStringLiteral("RNCP"), s.obsRncp, s.sitRncp); break;
    // The destination position chosen is kept with the release.
    case Stage::Release: st.stamp(s, QStringLiteral("LDP"), s.obsLdp, s.sitLdp); break;
    case Stage::None: break;
    }
    st.add(QStringLiteral("SPK"), currentStatus(s));
    st.add(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    st.p << r.rme;
    // A refusal another workstation recorded since the RME was shown keeps it: no second decision.
    const QString unrefused = s.refusedWhenShown ? QString() : QStringLiteral(" AND DT_RNCP IS NULL");
    if (db::Execute(QStringLiteral("UPDATE VIZOR_RME_POSICAO SET ") + st.sets + QStringLiteral(" WHERE RME = ?") + unrefused, st.p) == 0 &&
        !unrefused.isEmpty() &&
        !db::scalar(QStringLiteral("SELECT 1 FROM VIZOR_RME_POSICAO WHERE RME = ? AND DT_RNCP IS NOT NULL LIMIT 1"), {r.rme}).isNull())
        moved(rmeNamed(r.rme));
}

// ---- the unit writers ----

// A unit another RME took since the list was read: the release rolls back naming it.
[[noreturn]] void taken(const Unit& u) {
    stepwrite::movedSaying(QStringLiteral("A UNIDADE ") + unitName(u) +
                           QStringLiteral(" NÃO ESTÁ MAIS NA SITUAÇÃO EM QUE FOI LISTADA (OUTRO RME OU OUTRA ESTAÇÃO A MOVEU)") + kNada +
                           QStringLiteral(", A LISTA FOI ATUALIZADA"));
}

// A unit and the key of its row in the table a writer sets.
struct Keyed {
    qint64 key;
    Unit unit;
};

QVariantList keysOf(const QList<Keyed>& units) {
    QVariantList keys;
    for (const Keyed& k : units) keys << k.key;
    return keys;
}

QVariantList orderKeys(const QList<Unit>& units) {
    QVariantList keys;
    for (const Unit& u : units)
        if (u.order()) keys << u.key;
    return keys;
}

// The status of the units' active rows of the table, in one statement for all of them. With the
// status they were listed at, each must still be at it: the first, in the step's order, that is
// not (or that comes again, as its first change moved it) was taken meanwhile.
void setUnitStatus(const QString& table, const QString& column, const QVariant& spk, std::optional<int> listed, const QList<Keyed>& units) {
    if (units.isEmpty()) return;
    const QVariantList keys = keysOf(units);
    const QString where = QStringLiteral(" WHERE ") + column + QStringLiteral(" IN (%1) AND SIT_REG = 'E'");
    if (listed) {
        QSet<qint64> there;
        for (const QVariantList& slice : db::slices(keys, 1)) {
            db::Recordset rs(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + where.arg(db::marks(int(slice.size()))) +
                                 QStringLiteral(" AND SPK = ? FOR UPDATE"),
                             slice + db::Params{*listed});
            for (; !rs.EOF_(); rs.MoveNext()) there.insert(rs[0].toLong());
        }
        // Setting the status a unit already holds changes no row: that unit is not where it was listed either.
        const bool changes = spk.toLongLong() != *listed;
        for (const Keyed& k : units)
            if (!changes || !there.remove(k.key)) taken(k.unit);
    }
    db::ExecuteIn(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET SPK = ?") + where, {spk}, keys);
    if (table == QLatin1String("OS_ARQUIVO_POSICAO")) {
        QList<qint64> orders;
        for (const Keyed& k : units) orders << k.key;
        step::follow(step::Document::Os, orders);
    }
}

// The status a new RME's service-order units were listed at.
std::optional<int> listedOrderStatus(const RmeStep& s, const Release& r) {
    if (!r.isNew) return std::nullopt;
    return unitStatusOf(s.prc, s.stepCode(), s.tipoRme);
}

// GRAVAR_OS_ARQUIVO_POSICAO: each service-order unit's active position (and its outsourcing
// control for type "25") takes the new status; no status, no statement.
void GRAVAR_OS_ARQUIVO_POSICAO(RmeStep& s, const Release& r) {
    if (!s.spkNew) return;
    QList<Keyed> orders;
    for (const Unit& u : r.units)
        if (u.order()) orders << Keyed{u.key, u};
    setUnitStatus(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), currentStatus(s), listedOrderStatus(s, r), orders);
    if (s.tipoRme == 25)
        db::ExecuteIn(QStringLiteral("UPDATE OS_CTRLEPF SET SPK = ? WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {currentStatus(s)}, keysOf(orders));
}

// GRAVAR_OS_DISPONIVEL: the dispatch flags of each unit's active release-to-shipping row, by
// step and the passage position chosen.
void GRAVAR_OS_DISPONIVEL(const RmeStep& s, const Release& r) {
    QString sets;
    if (s.pke == 212 && s.passageReleased()) sets = QStringLiteral("SRE = 'F', SEXP = 'E'");
    else if (s.pke == 213 && s.passageToRelease()) sets = QStringLiteral("SRE = 'F', SEXP = 'F'");
    else if (s.pke == 214) sets = QStringLiteral("SEXP = 'R'");
    if (sets.isEmpty()) return;
    db::ExecuteIn(QStringLiteral("UPDATE OS_DISPONIVEL SET ") + sets + QStringLiteral(" WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {}, orderKeys(r.units));
}

// The stock-unit writers: one family, one member per table. Each takes the unit from its own
// item; the order branch (outside quality control) reads the stock unit of a type "7" item
// through its order's first link. A new RME's units carry the status they were listed at in
// the table they were listed from.
struct StockMember {
    QString table;
    bool orderBranch;                 // outside quality control, type "7" items are orders
    StockUnits::Source listedFrom;    // a new RME's units were listed from this member's table
};
const StockMember kLivro{QStringLiteral("FISCAL_LFRELESTQVDA"), true, StockUnits::None};
const StockMember kVinculo{QStringLiteral("fiscal_lfrelestqvda_os"), true, StockUnits::OrderLinks};
const StockMember kInspecao{QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE"), false, StockUnits::Inspection};

void writeStockUnits(const StockMember& m, RmeStep& s, const Release& r) {
    if (!s.spkNew) return;
    const bool orders = m.orderBranch && s.prc != Qualidade && s.tipoRme == 7;
    std::optional<int> listed;
    if (r.isNew && s.prc == Qualidade) {
        const StockUnits src = stockUnitsOf(s.stepCode());
        if (src.source == m.listedFrom && m.listedFrom != StockUnits::None) listed = src.spk;
    }
    // An order's stock unit is the one of its first link.
    QHash<qint64, qint64> linked;
    if (orders) {
        for (const QVariantList& slice : db::slices(orderKeys(r.units), 0)) {
            db::Recordset rs(QStringLiteral("SELECT NR_OS, IDPROD FROM fiscal_lfrelestqvda_os WHERE NR_OS IN (") + db::marks(int(slice.size())) +
                                 QStringLiteral(") ORDER BY NR_OS, ID_LINK"),
                             slice);
            for (; !rs.EOF_(); rs.MoveNext())
                if (!linked.contains(rs["NR_OS"].toLong())) linked.insert(rs["NR_OS"].toLong(), rs["IDPROD"].toLong());
        }
    }
    QList<Keyed> units;
    for (const Unit& u : r.units) {
        qint64 k = u.key;
        if (orders) {
            if (!u.order()) continue;
            k = linked.value(u.key, 0);
        } else if (u.order()) {
            continue;   // an order is no stock unit: its number would name another unit
        }
        if (k != 0) units << Keyed{k, u};
    }
    setUnitStatus(m.table, QStringLiteral("IDPROD"), currentStatus(s), listed, units);
}
void GRAVAR_FISCAL_LFRELESTQVDA(RmeStep& s, const Release& r) { writeStockUnits(kLivro, s, r); }
void GRAVAR_FISCAL_LFRELESTQVDA_OS(RmeStep& s, const Release& r) { writeStockUnits(kVinculo, s, r); }
void GRAVAR_VELDO_ARQUIVO_VELDO_DETALHE(RmeStep& s, const Release& r) { writeStockUnits(kInspecao, s, r); }

// GRAVAR_ESTOQUE_CENTRAL and GRAVAR_ESTOQUE_CENTRAL_SAIDA: the RME's entry into central stock
// and its link; an RME enters once.
void GRAVAR_ESTOQUE_CENTRAL(RmeStep& s, const Release& r) {
    if (!db::scalar(QStringLiteral("SELECT IDestq FROM ESTOQUE_CENTRAL WHERE CTRL = 'RME' AND NR_CTRL = ? AND SIT_REG = 'E' LIMIT 1"), {r.rme}).isNull())
        refuse(QStringLiteral("O RME ") + QString::number(r.rme) + QStringLiteral(" JÁ DEU ENTRADA NO ESTOQUE CENTRAL"));
    stock::Entry e;
    e.source = stock::Source::Rme;
    code(s.partyKind, QStringLiteral("TIPO DA RAZÃO SOCIAL"));
    code(s.party, QStringLiteral("RAZÃO SOCIAL"));
    e.type = s.tipoRme;
    e.TE = 1;
    e.IDtRS = s.partyKind;
    e.cRS = s.party;
    e.CUS = s.user;
    e.NR_CTRL = r.rme;
    e.document = r.rme;
    e.SPK = s.spkNew ? int(*s.spkNew) : 0;
    const qint64 idestq = stock::GRAVAR_ESTOQUE_CENTRAL(e);
    if (idestq <= 0) refuse(QStringLiteral("A ENTRADA NO ESTOQUE CENTRAL NÃO RECEBEU CHAVE"));
    stock::GRAVAR_ESTOQUE_CENTRAL_SAIDA(e, idestq);
    s.idEstq = idestq;
}

// ABORTAR_RME: the RME's units of type 1 go back to 360 (every active row of each), then its
// header and items are deleted; the stage row stays.
void ABORTAR_RME(RmeStep& s, qint64 rme) {
    const QVariant type = db::scalar(QStringLiteral("SELECT IDtRME FROM VIZOR_RME WHERE RME = ? LIMIT 1 FOR UPDATE"), {rme});
    if (!type.isNull()) s.tipoRme = type.toLongLong();
    if (s.tipoRme == 1) {
        QList<qint64> orders;
        {
            db::Recordset rs(QStringLiteral("SELECT NR_CTRL FROM VIZOR_RME_RELDADOS WHERE RME = ? AND NR_CTRL IS NOT NULL ORDER BY ITEM, ID"), {rme});
            for (; !rs.EOF_(); rs.MoveNext()) orders << rs["NR_CTRL"].toLong();
        }
        QVariantList keys;
        for (qint64 os : orders) keys << os;
        for (const char* t : {"OS", "OS_ARQUIVO_POSICAO", "OS_ARQUIVO_SERVICO"})
            db::ExecuteIn(QStringLiteral("UPDATE ") + QLatin1String(t) + QStringLiteral(" SET SPK = 360 WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {}, keys);
        db::ExecuteIn(QStringLiteral("UPDATE OS_DISPONIVEL SET SPK = 360, SRE = 'S', RME = 0 WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {}, keys);
        step::follow(step::Document::Os, orders);
    }
    db::Execute(QStringLiteral("DELETE FROM VIZOR_RME WHERE RME = ?"), {rme});
    db::Execute(QStringLiteral("DELETE FROM VIZOR_RME_RELDADOS WHERE RME = ?"), {rme});
    step::follow(step::Document::Rme, rme);
}

// The outsourced-repair remittance the RME carries, undone with it.
void reverseRemittance(qint64 rme) {
    const QVariant rmt = db::scalar(QStringLiteral("SELECT NR_RMT FROM OS_CTRLEPF_RMT WHERE RME = ? AND SIT_REG = 'E' ORDER BY NR_RMT LIMIT 1"), {rme});
    if (rmt.isNull()) return;
    // Its refusal is the release's: nothing of either is written, and the screen shows it.
    if (const step::Result<> reversed = ESTORNAR_RMT_CTRLEPF(rmt.toLongLong(), rme); reversed.refused()) step::refuse(reversed.refusal());
    db::openOrFail(QStringLiteral("VANTORIS"));   // the shared routine lets the connection go
}

// ---- the actions ----

void checkNotes(const RmeStep& s) {
    stepwrite::requireTyped(s.obsEnvio, kObsEnvio);
    stepwrite::requireTyped(s.obsRpp, kObsRecebimento);
    stepwrite::requireTyped(s.obsEpp, kObsPassagem);
    stepwrite::requireTyped(s.obsLdp, kObsDestinatario);
    stepwrite::requireTyped(s.obsRncp, kObsRecusa);
}

// Every code, key and quantity the release binds, checked before its first statement: one that
// no INT column holds as a key is refused with nothing sent.
void checkCodes(const RmeStep& s, bool isNew) {
    code(s.user, QStringLiteral("USUARIO"));
    if (!isNew) {
        const Stage st = stageOf(s);
        if (st == Stage::Passage) code(s.sitRpp, QStringLiteral("POSIÇÃO"));
        if (st == Stage::Refusal) code(s.sitRncp, QStringLiteral("POSIÇÃO"));
        if (st == Stage::Release) code(s.sitLdp, QStringLiteral("POSIÇÃO"));
        return;
    }
    code(s.tipoRme, QStringLiteral("TIPO DE RME"));
    code(s.tipoPss, QStringLiteral("TIPO DE PROTOCOLO"));
    code(s.tipoEnvio, QStringLiteral("TIPO DE ENVIO"));
    code(s.tipoEntrega, QStringLiteral("TIPO DE ENTREGA"));
    code(s.destino, QStringLiteral("DESTINO"));
    code(s.depto, QStringLiteral("DEPARTAMENTO"));
    code(s.setor, QStringLiteral("SETOR"));
    if (s.quantity) quantity(*s.quantity, QStringLiteral("QUANTIDADE"));
    int item = 0;
    for (const RmeStep::Item& i : s.items) {
        const QString n = QString::number(++item);
        if (kindOfNewItem(s, i) != UnitKind::None) code(i.key, QStringLiteral("NR CTRL DO ITEM ") + n);
        if (i.count) quantity(*i.count, QStringLiteral("QUANTIDADE DO ITEM ") + n);
        code(i.product, QStringLiteral("CODPROD DO ITEM ") + n);
    }
}

bool release(RmeStep& s) {
    Release r;
    r.isNew = isNew(s);
    if (!r.isNew) r.rme = rmeOf(s);
    checkNotes(s);
    checkCodes(s, r.isNew);
    const QList<Op> ops = releaseWriters(s.prc, s.stepCode(), s.tipoRme, s.refusalHandling());

    step::Transaction tx;
    if (!r.isNew) lockHeader(s, r.rme);
    statusIn(s, State::Concluir);
    GRAVAR_VIZOR_RME(s, r);
    GRAVAR_VIZOR_RME_RELDADOS(s, r);
    GRAVAR_VIZOR_RME_POSICAO(s, r);
    statusIn(s, State::AtEspecifico);
    bool print = false;
    for (Op op : ops) {
        switch (op) {
        case Op::Posicao: GRAVAR_OS_ARQUIVO_POSICAO(s, r); break;
        case Op::Disponivel: GRAVAR_OS_DISPONIVEL(s, r); break;
        case Op::EstoqueCentral: GRAVAR_ESTOQUE_CENTRAL(s, r); break;
        case Op::Lfrelestqvda: GRAVAR_FISCAL_LFRELESTQVDA(s, r); break;
        case Op::LfrelestqvdaOs: GRAVAR_FISCAL_LFRELESTQVDA_OS(s, r); break;
        case Op::VeldoDetalhe: GRAVAR_VELDO_ARQUIVO_VELDO_DETALHE(s, r); break;
        case Op::Abortar: ABORTAR_RME(s, r.rme); break;
        case Op::EstornarRemessa: reverseRemittance(r.rme); break;
        case Op::Encerrar: statusIn(s, State::Encerrar); break;
        case Op::AtEstoque: statusIn(s, State::AtEstoque); break;
        case Op::Imprimir: print = true; break;
        }
    }
    tx.commit();
    return print;
}

void refusal(RmeStep& s) {
    const qint64 rme = rmeOf(s);
    required(s.motivoRecusa, QStringLiteral("MOTIVO DA RECUSA"));
    checkNotes(s);

    step::Transaction tx;
    lockHeader(s, rme);
    StageSets st;
    st.stamp(s, QStringLiteral("RNCP"), s.obsRncp, s.sitRncp);
    st.add(QStringLiteral("sRNCP"), code(s.motivoRecusa, QStringLiteral("MOTIVO DA RECUSA")));
    st.add(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    st.p << rme;
    // One refusal per RME: a second workstation's refusal finds the stage written. Nor is an
    // RME refused that another workstation received since it was shown (the header lock above
    // sees the status that release gave; this, a release that gave none).
    const QString unreleased = s.releasedWhenShown ? QString() : QStringLiteral(" AND DT_LDP IS NULL");
    if (db::Execute(QStringLiteral("UPDATE VIZOR_RME_POSICAO SET ") + st.sets + QStringLiteral(" WHERE RME = ? AND DT_RNCP IS NULL") + unreleased,
                    st.p) == 0) {
        db::Recordset now(QStringLiteral("SELECT DT_LDP, DT_RNCP FROM VIZOR_RME_POSICAO WHERE RME = ? LIMIT 1"), {rme});
        if (now.EOF_()) refuse(QStringLiteral("O RME ") + QString::number(rme) + QStringLiteral(" NÃO TEM REGISTRO DE POSIÇÃO PARA A RECUSA"));
        // The refusal keeps the RME's status, so it is still offered: say what happened to it.
        if (!now["DT_RNCP"].isNull()) refuse(QStringLiteral("O RME ") + QString::number(rme) + QStringLiteral(" JÁ FOI RECUSADO"));
        moved(rmeNamed(rme));
    }
    tx.commit();
}

void reversal(RmeStep& s) {
    const qint64 rme = rmeOf(s);
    stepwrite::requireTyped(s.justificativa, step::kJustificationOneLine);
    const QVariant ces = s.motivoEstorno ? QVariant(required(s.motivoEstorno, QStringLiteral("MOTIVO DO ESTORNO"))) : QVariant(0);

    step::Transaction tx;
    lockHeader(s, rme);
    const QList<Unit> units = unitsOf(rme);
    const QVariant spk = statusIn(s, State::Estornar);
    bool orders = false;
    for (const Unit& u : units) orders = orders || u.order();
    if (orders && spk.isNull())
        refuse(QStringLiteral("O TIPO DE RME ") + (s.tipoRme ? QString::number(*s.tipoRme) : QString()) +
               QStringLiteral(" NÃO TEM STATUS DE ESTORNO PARA AS ORDENS DE SERVIÇO DO RME ") + QString::number(rme));
    QList<step::ReversalDetail> details;
    for (const Unit& u : units)
        details << step::ReversalDetail{QStringLiteral("VIZOR_RME_RELDADOS"), u.ctrl.isEmpty() ? QStringLiteral("NR_CTRL") : u.ctrl, QString::number(u.key)};
    step::registerReversal({code(s.pke, QStringLiteral("PROCESSO")), QStringLiteral("RME"), rme, ces, textOrNull(s.justificativa),
                            s.user ? QVariant(*s.user) : QVariant(), today(), now()},
                           details);
    db::ExecuteIn(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = ? WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {spk}, orderKeys(units));
    db::Execute(QStringLiteral("UPDATE VIZOR_RME SET SIT_REG = 'X', SPK = 900 WHERE RME = ?"), {rme});
    db::Execute(QStringLiteral("UPDATE VIZOR_RME_RELDADOS SET SIT_REG = 'X', SPK = 900 WHERE RME = ?"), {rme});
    QList<qint64> reversed;
    for (const Unit& u : units)
        if (u.order()) reversed << u.key;
    step::follow(step::Document::Os, reversed);
    step::follow(step::Document::Rme, rme);
    tx.commit();
}

void abandon(RmeStep& s) {
    if (isNew(s)) return;   // nothing was written for it yet
    const qint64 rme = rmeOf(s);
    step::Transaction tx;
    // Only the RME as the screen shows it is abandoned: one another workstation moved meanwhile
    // is left as it now stands.
    {
        db::Recordset rs(QStringLiteral("SELECT SPK FROM VIZOR_RME WHERE RME = ? AND SIT_REG = 'E' FOR UPDATE"), {rme});
        const rules::Noun what = rmeNamed(rme);
        if (rs.EOF_()) moved(what);
        if (s.spk && (rs["SPK"].isNull() || rs["SPK"].toLong() != *s.spk)) moved(what);
    }
    ABORTAR_RME(s, rme);
    tx.commit();
}


} // namespace

QList<Op> releaseWriters(Dept prc, int pke, std::optional<qint64> type, Recusa recusa) {
    static const QList<Dept> own = {Producao, Embalagem, Expedicao, Estoque, Qualidade, Laboratorio, Ferramentaria};
    const Dept group = own.contains(prc) ? prc : None;
    for (const WriterRow& w : writerRows()) {
        if (w.prc != group) continue;
        if (!w.steps.empty() && std::find(w.steps.begin(), w.steps.end(), pke) == w.steps.end()) continue;
        if (w.type && w.type != type) continue;
        if (w.recusa && *w.recusa != recusa) continue;
        return w.ops;
    }
    return {};
}

namespace {

// A step as the screen hands it: the status is the action's own.
template <class Action>
auto act(RmeStep& s, Action&& action) {
    s.spkNew.reset();
    return stepwrite::run(s, std::forward<Action>(action));
}

} // namespace

step::Result<bool> LIBERAR(RmeStep& s) { return act(s, [&] { return release(s); }); }

step::Result<> RECUSAR(RmeStep& s) { return act(s, [&] { refusal(s); }); }

step::Result<> ESTORNAR(RmeStep& s) { return act(s, [&] { reversal(s); }); }

step::Result<> ABORTAR(RmeStep& s) { return act(s, [&] { abandon(s); }); }

} // namespace rme
