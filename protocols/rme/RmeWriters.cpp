#include "protocols/rme/RmeWriters.h"
#include "common/step/ReversalRegister.h"
#include "common/step/WorkQueue.h"
#include "common/LoginContext.h"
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
#include <functional>
#include <optional>
#include <vector>

namespace rme {

namespace {

const QString kNovo = QStringLiteral("Novo");
const QString kConcluir = QStringLiteral("CONCLUIR"), kEspecifico = QStringLiteral("AT.ESPECIFICO"), kEncerrar = QStringLiteral("ENCERRAR"),
              kAtEstoque = QStringLiteral("AT.ESTOQUE"), kEstornar = QStringLiteral("ESTORNAR");
const QString kOS = QStringLiteral("OS"), kIDPROD = QStringLiteral("IDPROD");

using stepwrite::codeOrNull;
using stepwrite::kNada;
using stepwrite::key;
using stepwrite::moved;
using stepwrite::now;
using stepwrite::refuse;
using stepwrite::textOrNull;
using stepwrite::today;
void fits(const QString& text, const QString& field, int max = kObsMax) { stepwrite::fits(text, field, max); }

// A quantity: a whole number, none below zero.
qint64 quantity(const QString& text, const QString& field) {
    const auto n = parse::whole(text);
    if (!n || *n < 0 || *n > 2147483647)
        refuse(QStringLiteral("O CAMPO ") + field + QStringLiteral(" NÃO TRAZ UMA QUANTIDADE VÁLIDA (\"") + text.left(20) + QStringLiteral("\")"));
    return *n;
}
// The type compared as a number; an empty or non-numeric caption is no number.
std::optional<qint64> typeNumber(const QString& type) { return parse::whole(type); }
bool typeIs(const QString& type, qint64 n) { return typeNumber(type) == n; }

// The RME on screen, refused when LBLRME holds no RME number.
qint64 rmeOf(const RmeStep& s) { return stepwrite::key(s.rme, s.LBLRME, QStringLiteral("RME")); }

// The status the step's rules give in the state; empty when none (writers then leave statuses as they are).
QVariant statusIn(RmeStep& s, const QString& state) {
    s.LBLPROCESSO = state;
    ATUALIZAR_STATUS_VANTORIS(s);
    return s.LBLSPK_NEW.isEmpty() ? QVariant() : QVariant(s.LBLSPK_NEW.toLongLong());
}
QVariant currentStatus(const RmeStep& s) { return s.LBLSPK_NEW.isEmpty() ? QVariant() : QVariant(s.LBLSPK_NEW.toLongLong()); }


// ---- the decision table ----

// A type test: "" any; "6" the caption as text; "#6" the caption as a whole number.
struct WriterRow {
    const char *prc, *steps, *type, *recusa;
    QList<Op> ops;
};

bool stepIn(const char* steps, const QString& pke) {
    const QString list = QString::fromLatin1(steps);
    return list.isEmpty() || list.split(QLatin1Char('|')).contains(pke);
}
bool typeMatches(const char* test, const QString& type) {
    const QString t = QString::fromLatin1(test);
    if (t.isEmpty()) return true;
    if (t.startsWith(QLatin1Char('#'))) return typeIs(type, t.mid(1).toLongLong());
    return t == type;
}

const std::vector<WriterRow>& writerRows() {
    using enum Op;
    static const std::vector<WriterRow> t = {
        // Production control.
        {"97601", "207|208|209|210|211", "", "", {Posicao, Imprimir}},
        {"97601", "", "", "", {Posicao}},
        {"97602", "", "", "", {}},
        {"97603", "", "", "", {}},
        // Stock.
        {"97604", "221", "7", "", {EstoqueCentral, Posicao, Lfrelestqvda}},
        {"97604", "221", "6", "", {EstoqueCentral, Lfrelestqvda}},
        {"97604", "221", "", "", {EstoqueCentral}},
        {"97604", "", "", "", {}},
        // Quality control, with its closing part (type "6": the stock book; then printing).
        {"97605", "5952|5954", "6", "", {Encerrar, VeldoDetalhe, AtEstoque, Lfrelestqvda, Imprimir}},
        {"97605", "5952|5954", "", "", {Encerrar, VeldoDetalhe, Imprimir}},
        {"97605", "5951|5955", "6", "", {LfrelestqvdaOs, AtEstoque, Lfrelestqvda, Imprimir}},
        {"97605", "5951|5955", "", "", {LfrelestqvdaOs, Imprimir}},
        {"97605", "5956", "6", "", {Posicao, AtEstoque, Lfrelestqvda, Imprimir}},
        {"97605", "5956", "", "", {Posicao, Imprimir}},
        {"97605", "", "6", "", {AtEstoque, Lfrelestqvda, Imprimir}},
        {"97605", "", "", "", {Imprimir}},
        // Laboratory, tool room.
        {"97606", "226|227|228|229", "", "", {Posicao, Imprimir}},
        {"97606", "", "", "", {Posicao}},
        {"97607", "", "", "", {}},
        // Any other opener.
        {"*", "217|218", "#4", "RECEBER NÃO CONFORME", {EstornarRemessa}},
        {"*", "217|218", "#1", "REENVIAR - ESTA OK", {Abortar}},
        {"*", "217|218", "", "", {}},
        {"*", "", "1", "", {Posicao, Disponivel}},
        {"*", "", "#6", "", {Lfrelestqvda, LfrelestqvdaOs}},
        {"*", "", "#7", "", {Posicao, Disponivel, Lfrelestqvda}},
        {"*", "", "", "", {}},
    };
    return t;
}

// ---- the units ----

struct Unit {
    QString ctrl;   // "OS", "IDPROD" or empty
    qint64 key = 0;
};

QString unitName(const Unit& u) { return (u.ctrl.isEmpty() ? QStringLiteral("ITEM") : u.ctrl) + QLatin1Char(' ') + QString::number(u.key); }

// The kind of unit an item of a new RME records: the unit list's own kind; else by the type, as
// the department's rule gives it (quality control's type "2" records none).
QString kindOfNewItem(const RmeStep& s, const QStringList& row) {
    const QString kind = row.value(RmeStep::kKind).trimmed();
    const bool qc = s.LBLPRC == kQualidade;
    if (qc && s.tipoRme == 2) return QString();
    if (kind == kOS || kind == kIDPROD) return kind;
    if (s.tipoRme == 14 || (qc && s.tipoRme == 6)) return kIDPROD;
    return kOS;
}

// The units of an existing RME, read under its header's lock: its active items.
QList<Unit> unitsOf(qint64 rme) {
    QList<Unit> out;
    db::Recordset rs(QStringLiteral("SELECT CTRL, NR_CTRL FROM VIZOR_RME_RELDADOS WHERE RME = ? AND SIT_REG = 'E' ORDER BY ITEM, ID"), {rme});
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs["NR_CTRL"].isNull()) continue;
        out << Unit{rs["CTRL"].toString(), rs["NR_CTRL"].toLong()};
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

// The header, locked for the whole step; it must still be active and at the status the step
// picked it by (its queue's status, else the status the screen showed).
void lockHeader(const RmeStep& s, qint64 rme) {
    db::Recordset rs(QStringLiteral("SELECT SPK FROM VIZOR_RME WHERE RME = ? AND SIT_REG = 'E' FOR UPDATE"), {rme});
    const QString what = QStringLiteral("O RME ") + QString::number(rme);
    if (rs.EOF_()) moved(what);
    std::optional<qint64> expected;
    if (const auto q = queueStatusOf(s.LBLPRC, s.LBLPKE)) expected = *q;
    else expected = s.spk;
    if (expected && (rs["SPK"].isNull() || rs["SPK"].toLong() != *expected)) moved(what);
}

// GRAVAR_VIZOR_RME: a new RME's header (its number is the insert's own key), or the status of
// the RME on screen.
void GRAVAR_VIZOR_RME(RmeStep& s, Release& r) {
    if (!r.isNew) {
        if (!s.LBLSPK_NEW.isEmpty()) {
            db::Execute(QStringLiteral("UPDATE VIZOR_RME SET SPK = ? WHERE RME = ? AND SIT_REG = 'E'"), {currentStatus(s), r.rme});
            step::follow(step::Document::Rme, r.rme);
        }
        return;
    }
    r.rme = db::NewRow(QStringLiteral("VIZOR_RME"))
                .set(QStringLiteral("IDtRME"), codeOrNull(s.LBLIDtRME, QStringLiteral("TIPO DE RME")))
                .set(QStringLiteral("IDtPSS"), codeOrNull(s.LBLIDtPSS, QStringLiteral("TIPO DE PROTOCOLO")))
                .set(QStringLiteral("IDtENVIO"), codeOrNull(s.LBLIDtENVIO, QStringLiteral("TIPO DE ENVIO")))
                .set(QStringLiteral("IDtENTREGA"), codeOrNull(s.LBLIDtENTREGA, QStringLiteral("TIPO DE ENTREGA")))
                .set(QStringLiteral("QTDE"), s.LBLQTDEITEMS.trimmed().isEmpty() ? QVariant() : QVariant(quantity(s.LBLQTDEITEMS, QStringLiteral("QUANTIDADE"))))
                .set(QStringLiteral("OBSERVACAO"), textOrNull(s.TXTOBS_ENVIO))
                .set(QStringLiteral("CUS"), codeOrNull(s.LBLCUS, QStringLiteral("USUARIO")))
                .set(QStringLiteral("DT_EM"), today())
                .set(QStringLiteral("HR_EM"), now())
                .set(QStringLiteral("SPK"), currentStatus(s))
                .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                .Update();
    s.LBLRME = QString::number(r.rme);
    s.rme = r.rme;
}

// GRAVAR_VIZOR_RME_RELDADOS: a new RME's items, numbered 1 to n in grid order inside the
// transaction that made their header; or the status of the active items of the RME on screen.
void GRAVAR_VIZOR_RME_RELDADOS(RmeStep& s, Release& r) {
    if (!r.isNew) {
        if (!s.LBLSPK_NEW.isEmpty())
            db::Execute(QStringLiteral("UPDATE VIZOR_RME_RELDADOS SET SPK = ? WHERE RME = ? AND SIT_REG = 'E'"), {currentStatus(s), r.rme});
        r.units = unitsOf(r.rme);
        return;
    }
    qint64 item = 0;
    db::NewRows items(QStringLiteral("VIZOR_RME_RELDADOS"));
    for (const QStringList& row : s.items) {
        const QString kind = kindOfNewItem(s, row);
        const QString unit = row.value(RmeStep::kKey);
        const QVariant nrCtrl = kind.isEmpty() ? QVariant() : codeOrNull(unit, QStringLiteral("NR CTRL DO ITEM ") + QString::number(item + 1));
        const QString qtde = row.value(RmeStep::kQuantity).trimmed();
        items.row()
            .set(QStringLiteral("RME"), r.rme)
            .set(QStringLiteral("ITEM"), ++item)
            .set(QStringLiteral("NR_DF"), QVariant())
            .set(QStringLiteral("CTRL"), textOrNull(kind))
            .set(QStringLiteral("NR_CTRL"), nrCtrl)
            .set(QStringLiteral("QTDE"), qtde.isEmpty() ? 1 : quantity(qtde, QStringLiteral("QUANTIDADE DO ITEM ") + QString::number(item)))
            .set(QStringLiteral("CODPROD"), codeOrNull(row.value(RmeStep::kProduct), QStringLiteral("CODPROD DO ITEM ") + QString::number(item)))
            .set(QStringLiteral("PN_CLIENTE"), textOrNull(row.value(RmeStep::kPartNumber)))
            .set(QStringLiteral("CTRL_INTERNO"), textOrNull(row.value(RmeStep::kControlLabel)))
            .set(QStringLiteral("SERIE_PECA"), textOrNull(row.value(RmeStep::kSerial)))
            .set(QStringLiteral("QTD_VOL"), QVariant())
            .set(QStringLiteral("SIT_ITEM"), QVariant())
            .set(QStringLiteral("SPK"), currentStatus(s))
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
        if (!nrCtrl.isNull()) r.units << Unit{kind, nrCtrl.toLongLong()};
    }
    items.Update();
}

// The stage an existing RME's step records on its stage row.
enum class Stage { None, Passage, HandOn, Refusal, Release };
Stage stageOf(const RmeStep& s) {
    const QString& prc = s.LBLPRC;
    if (prc == kProducao) return s.pke == 206 ? Stage::Release : Stage::None;
    if (prc == kEmbalagem) {
        if (s.pke == 212) return s.LBLSIT_RPP == QLatin1String("1") ? Stage::Passage : Stage::None;
        if (s.pke == 213 || s.pke == 214) return Stage::HandOn;
        if (s.pke == 216 || s.pke == 217) return Stage::Refusal;
        return Stage::None;
    }
    if (prc == kExpedicao || prc == kEstoque || prc == kQualidade || prc == kLaboratorio || prc == kFerramentaria) return Stage::Release;
    return Stage::None;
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
    void stamp(const RmeStep& s, const QString& stage, const QString& note, const QString& position = QString(), const QString& positionLabel = QString()) {
        add(QStringLiteral("DT_") + stage, today());
        add(QStringLiteral("HR_") + stage, now());
        add(QStringLiteral("CF_") + stage, codeOrNull(s.LBLCUS, QStringLiteral("USUARIO")));
        add(QStringLiteral("OBS_") + stage, note);
        if (!position.isEmpty()) add(QStringLiteral("SIT_") + stage, codeOrNull(positionLabel, QStringLiteral("POSIÇÃO")));
    }
};

// GRAVAR_VIZOR_RME_POSICAO: a new RME's stage row with its send stage, or the stage of the step
// on the RME on screen with its status.
void GRAVAR_VIZOR_RME_POSICAO(RmeStep& s, const Release& r) {
    if (r.isNew) {
        db::NewRow(QStringLiteral("VIZOR_RME_POSICAO"))
            .set(QStringLiteral("RME"), r.rme)
            .set(QStringLiteral("IDtENTREGA"), codeOrNull(s.LBLIDtENTREGA, QStringLiteral("TIPO DE ENTREGA")))
            .set(QStringLiteral("IDtENVIO"), codeOrNull(s.LBLIDtENVIO, QStringLiteral("TIPO DE ENVIO")))
            .set(QStringLiteral("dPSS"), codeOrNull(s.LBLdPSS, QStringLiteral("DESTINO")))
            .set(QStringLiteral("cDepto"), codeOrNull(s.LBLcDepto, QStringLiteral("DEPARTAMENTO")))
            .set(QStringLiteral("cSetor"), codeOrNull(s.LBLcSetor, QStringLiteral("SETOR")))
            .set(QStringLiteral("CF_EVP"), codeOrNull(s.LBLCUS, QStringLiteral("USUARIO")))
            .set(QStringLiteral("DT_EVP"), today())
            .set(QStringLiteral("HR_EVP"), now())
            .set(QStringLiteral("OBS_EVP"), textOrNull(s.TXTOBS_ENVIO))
            .set(QStringLiteral("SPK"), currentStatus(s))
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .Update();
        return;
    }
    StageSets st;
    switch (stageOf(s)) {
    case Stage::Passage: st.stamp(s, QStringLiteral("RPP"), s.TXTOBS_RPP, QStringLiteral("RPP"), s.LBLSIT_RPP); break;
    case Stage::HandOn: st.stamp(s, QStringLiteral("EPP"), s.TXTOBS_EPP); break;
    case Stage::Refusal: st.stamp(s, QStringLiteral("RNCP"), s.TXTOBS_RNCP, QStringLiteral("RNCP"), s.LBLSIT_RNCP); break;
    // The destination position chosen is kept with the release.
    case Stage::Release: st.stamp(s, QStringLiteral("LDP"), s.TXTOBS_LDP, QStringLiteral("LDP"), s.LBLSIT_LDP); break;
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
        moved(QStringLiteral("O RME ") + QString::number(r.rme));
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
        if (u.ctrl == kOS) keys << u.key;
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
    return unitStatusOf(s.LBLPRC, s.LBLPKE, s.LBLIDtRME);
}

// GRAVAR_OS_ARQUIVO_POSICAO: each service-order unit's active position (and its outsourcing
// control for type "25") takes the new status; no status, no statement.
void GRAVAR_OS_ARQUIVO_POSICAO(RmeStep& s, const Release& r) {
    if (s.LBLSPK_NEW.isEmpty()) return;
    QList<Keyed> orders;
    for (const Unit& u : r.units)
        if (u.ctrl == kOS) orders << Keyed{u.key, u};
    setUnitStatus(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), currentStatus(s), listedOrderStatus(s, r), orders);
    if (s.tipoRme == 25)
        db::ExecuteIn(QStringLiteral("UPDATE OS_CTRLEPF SET SPK = ? WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {currentStatus(s)}, keysOf(orders));
}

// GRAVAR_OS_DISPONIVEL: the dispatch flags of each unit's active release-to-shipping row, by
// step and the passage position chosen.
void GRAVAR_OS_DISPONIVEL(const RmeStep& s, const Release& r) {
    QString sets;
    if (s.pke == 212 && s.CMBPOSICAO_RPP == QLatin1String("OK-LIBERADO")) sets = QStringLiteral("SRE = 'F', SEXP = 'E'");
    else if (s.pke == 213 && s.CMBPOSICAO_RPP == QLatin1String("OK-LIBERAR")) sets = QStringLiteral("SRE = 'F', SEXP = 'F'");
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
    if (s.LBLSPK_NEW.isEmpty()) return;
    const bool orders = m.orderBranch && s.LBLPRC != kQualidade && s.tipoRme == 7;
    std::optional<int> listed;
    if (r.isNew && s.LBLPRC == kQualidade) {
        const StockUnits src = stockUnitsOf(s.LBLPKE);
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
            if (u.ctrl != kOS) continue;
            k = linked.value(u.key, 0);
        } else if (u.ctrl == kOS) {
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
    e.caller = QStringLiteral("RME");
    e.type = s.LBLIDtRME;
    e.TE = QStringLiteral("1");
    e.CE = login::context().companyCode;
    e.IDtRS = s.LBLIDtRS;
    e.cRS = s.LBLCRS;
    e.CUS = s.LBLCUS;
    e.NR_CTRL = r.rme;
    e.document = r.rme;
    e.SPK = s.LBLSPK_NEW.isEmpty() ? 0 : int(s.LBLSPK_NEW.toLongLong());
    codeOrNull(e.IDtRS, QStringLiteral("TIPO DA RAZÃO SOCIAL"));
    codeOrNull(e.cRS, QStringLiteral("RAZÃO SOCIAL"));
    const qint64 idestq = stock::GRAVAR_ESTOQUE_CENTRAL(e);
    if (idestq <= 0) refuse(QStringLiteral("A ENTRADA NO ESTOQUE CENTRAL NÃO RECEBEU CHAVE"));
    stock::GRAVAR_ESTOQUE_CENTRAL_SAIDA(e, idestq);
    s.LBLIDEstq = QString::number(idestq);
}

// ABORTAR_RME: the RME's units of type 1 go back to 360 (every active row of each), then its
// header and items are deleted; the stage row stays.
void ABORTAR_RME(RmeStep& s, qint64 rme) {
    const QVariant type = db::scalar(QStringLiteral("SELECT IDtRME FROM VIZOR_RME WHERE RME = ? LIMIT 1 FOR UPDATE"), {rme});
    if (!type.isNull()) {
        s.LBLIDtRME = type.toString();
        s.tipoRme = parse::whole(s.LBLIDtRME);
    }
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
    ESTORNAR_RMT_CTRLEPF(rmt.toLongLong(), rme);
    db::openOrFail(QStringLiteral("VANTORIS"));   // the shared routine lets the connection go
}

// ---- the actions ----

void checkNotes(const RmeStep& s) {
    fits(s.TXTOBS_ENVIO, QStringLiteral("OBSERVAÇÃO DO ENVIO"));
    fits(s.TXTOBS_RPP, QStringLiteral("OBSERVAÇÃO DO RECEBIMENTO"));
    fits(s.TXTOBS_EPP, QStringLiteral("OBSERVAÇÃO DA LIBERAÇÃO DA PASSAGEM"));
    fits(s.TXTOBS_LDP, QStringLiteral("OBSERVAÇÃO DO DESTINATARIO"));
    fits(s.TXTOBS_RNCP, QStringLiteral("OBSERVAÇÃO DA RECUSA"));
}

// Every code, key and quantity the release binds, checked before its first statement: a label
// or cell that is no number is refused with nothing sent.
void checkCodes(const RmeStep& s, bool isNew) {
    codeOrNull(s.LBLCUS, QStringLiteral("USUARIO"));
    if (!isNew) {
        const Stage st = stageOf(s);
        if (st == Stage::Passage) codeOrNull(s.LBLSIT_RPP, QStringLiteral("POSIÇÃO"));
        if (st == Stage::Refusal) codeOrNull(s.LBLSIT_RNCP, QStringLiteral("POSIÇÃO"));
        if (st == Stage::Release) codeOrNull(s.LBLSIT_LDP, QStringLiteral("POSIÇÃO"));
        return;
    }
    codeOrNull(s.LBLIDtRME, QStringLiteral("TIPO DE RME"));
    codeOrNull(s.LBLIDtPSS, QStringLiteral("TIPO DE PROTOCOLO"));
    codeOrNull(s.LBLIDtENVIO, QStringLiteral("TIPO DE ENVIO"));
    codeOrNull(s.LBLIDtENTREGA, QStringLiteral("TIPO DE ENTREGA"));
    codeOrNull(s.LBLdPSS, QStringLiteral("DESTINO"));
    codeOrNull(s.LBLcDepto, QStringLiteral("DEPARTAMENTO"));
    codeOrNull(s.LBLcSetor, QStringLiteral("SETOR"));
    if (!s.LBLQTDEITEMS.trimmed().isEmpty()) quantity(s.LBLQTDEITEMS, QStringLiteral("QUANTIDADE"));
    int item = 0;
    for (const QStringList& row : s.items) {
        const QString n = QString::number(++item);
        if (!kindOfNewItem(s, row).isEmpty()) codeOrNull(row.value(RmeStep::kKey), QStringLiteral("NR CTRL DO ITEM ") + n);
        const QString qtde = row.value(RmeStep::kQuantity).trimmed();
        if (!qtde.isEmpty()) quantity(qtde, QStringLiteral("QUANTIDADE DO ITEM ") + n);
        codeOrNull(row.value(RmeStep::kProduct), QStringLiteral("CODPROD DO ITEM ") + n);
    }
}

bool release(RmeStep& s) {
    Release r;
    r.isNew = isNew(s);
    if (!r.isNew) r.rme = rmeOf(s);
    checkNotes(s);
    checkCodes(s, r.isNew);
    const QList<Op> ops = releaseWriters(s.LBLPRC, s.LBLPKE, s.LBLIDtRME, s.CMBRECUSA);

    step::Transaction tx;
    if (!r.isNew) lockHeader(s, r.rme);
    statusIn(s, kConcluir);
    GRAVAR_VIZOR_RME(s, r);
    GRAVAR_VIZOR_RME_RELDADOS(s, r);
    GRAVAR_VIZOR_RME_POSICAO(s, r);
    statusIn(s, kEspecifico);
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
        case Op::Encerrar: statusIn(s, kEncerrar); break;
        case Op::AtEstoque: statusIn(s, kAtEstoque); break;
        case Op::Imprimir: print = true; break;
        }
    }
    tx.commit();
    return print;
}

void refusal(RmeStep& s) {
    const qint64 rme = rmeOf(s);
    key(s.LBLsRNCP, QStringLiteral("MOTIVO DA RECUSA"));
    checkNotes(s);

    step::Transaction tx;
    lockHeader(s, rme);
    StageSets st;
    st.stamp(s, QStringLiteral("RNCP"), s.TXTOBS_RNCP, QStringLiteral("RNCP"), s.LBLSIT_RNCP);
    st.add(QStringLiteral("sRNCP"), codeOrNull(s.LBLsRNCP, QStringLiteral("MOTIVO DA RECUSA")));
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
        moved(QStringLiteral("O RME ") + QString::number(rme));
    }
    tx.commit();
}

void reversal(RmeStep& s) {
    const qint64 rme = rmeOf(s);
    fits(s.TXTJUSTIFICATIVA, QStringLiteral("JUSTIFICATIVA DO ESTORNO"), 16383);
    const QVariant ces = s.LBLCES.trimmed().isEmpty() ? QVariant(0) : QVariant(key(s.LBLCES, QStringLiteral("MOTIVO DO ESTORNO")));

    step::Transaction tx;
    lockHeader(s, rme);
    const QList<Unit> units = unitsOf(rme);
    const QVariant spk = statusIn(s, kEstornar);
    bool orders = false;
    for (const Unit& u : units) orders = orders || u.ctrl == kOS;
    if (orders && spk.isNull())
        refuse(QStringLiteral("O TIPO DE RME ") + s.LBLIDtRME + QStringLiteral(" NÃO TEM STATUS DE ESTORNO PARA AS ORDENS DE SERVIÇO DO RME ") +
               QString::number(rme));
    QList<step::ReversalDetail> details;
    for (const Unit& u : units)
        details << step::ReversalDetail{QStringLiteral("VIZOR_RME_RELDADOS"), u.ctrl.isEmpty() ? QStringLiteral("NR_CTRL") : u.ctrl, QString::number(u.key)};
    step::registerReversal({codeOrNull(s.LBLPKE, QStringLiteral("PROCESSO")), QStringLiteral("RME"), rme, ces, textOrNull(s.TXTJUSTIFICATIVA),
                            textOrNull(s.LBLCUS), today(), now()},
                           details);
    db::ExecuteIn(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = ? WHERE NR_OS IN (%1) AND SIT_REG = 'E'"), {spk}, orderKeys(units));
    db::Execute(QStringLiteral("UPDATE VIZOR_RME SET SIT_REG = 'X', SPK = 900 WHERE RME = ?"), {rme});
    db::Execute(QStringLiteral("UPDATE VIZOR_RME_RELDADOS SET SIT_REG = 'X', SPK = 900 WHERE RME = ?"), {rme});
    QList<qint64> reversed;
    for (const Unit& u : units)
        if (u.ctrl == kOS) reversed << u.key;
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
        const QString what = QStringLiteral("O RME ") + QString::number(rme);
        if (rs.EOF_()) moved(what);
        if (s.spk && (rs["SPK"].isNull() || rs["SPK"].toLong() != *s.spk)) moved(what);
    }
    ABORTAR_RME(s, rme);
    tx.commit();
}


} // namespace

QList<Op> releaseWriters(const QString& prc, const QString& pke, const QString& type, const QString& recusa) {
    static const QStringList own = {kProducao, kEmbalagem, kExpedicao, kEstoque, kQualidade, kLaboratorio, kFerramentaria};
    const QString group = own.contains(prc) ? prc : QStringLiteral("*");
    for (const WriterRow& w : writerRows()) {
        if (QLatin1String(w.prc) != group || !stepIn(w.steps, pke) || !typeMatches(w.type, type)) continue;
        if (*w.recusa && QString::fromUtf8(w.recusa) != recusa) continue;
        return w.ops;
    }
    return {};
}

bool isNew(const RmeStep& s) { return s.LBLRME.trimmed() == kNovo; }

// The step's numbers are read from its labels once; the new status is the action's own.
Outcome act(RmeStep& s, const std::function<void()>& action) {
    step::typeAll(s, rmeLabels());
    s.LBLSPK_NEW.clear();
    return stepwrite::act(s, action);
}

Outcome LIBERAR(RmeStep& s) {
    bool print = false;
    Outcome o = act(s, [&] { print = release(s); });
    o.print = o.ok && print;
    return o;
}

Outcome RECUSAR(RmeStep& s) { return act(s, [&] { refusal(s); }); }

Outcome ESTORNAR(RmeStep& s) { return act(s, [&] { reversal(s); }); }

Outcome ABORTAR(RmeStep& s) { return act(s, [&] { abandon(s); }); }

} // namespace rme
