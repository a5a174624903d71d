/*
 * Writes the closing (concluir) or the refusal (recusar) of an RMX to the database as one unit of
 * work. Both entry points first check that the step has a status for its phase, then lock the
 * header row, run the table writers and stamp the new status before the commit. The record r
 * carries the state between writers: they stamp r.spkNew as it stands when they are called, and
 * the keys made by one insert (nrFat, nrReceita, nFat) feed the later ones. The phase must
 * therefore be resolved before its writers run, and the writers must keep their order. A refusal
 * anywhere leaves the unit before its commit.
 */
#include "protocols/rmx/RmxClosing.h"
#include "common/step/PlainText.h"
#include "common/LoginContext.h"
#include "common/step/WorkQueue.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"
#include "protocols/invoice/InvoiceWriting.h"
#include "protocols/invoice/OutgoingInvoice.h"
#include "protocols/rmx/RmxQueue.h"

#include <QDate>

namespace rmxclose {

using invoice::detail::refuse;
using rmxsteps::Step;

namespace {

// The time of day comes from ui::Now, while the date beside it in the DT_ columns is the login's
// working date, so the two need not describe the same day.
QString nowText() { return ui::Now().time().toString(QStringLiteral("HH:mm:ss")); }
QVariant user() { return login::context().userCode; }
QVariant today() { return login::workingDateSql(); }

// An empty text is stored as null, so the column does not hold a blank string.
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
QVariant orNull(std::optional<qint64> v) { return v ? QVariant(*v) : QVariant(); }
QVariant money(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }
// A key above 0, or null.
QVariant keyOrNull(std::optional<qint64> v) { return v && *v > 0 ? QVariant(*v) : QVariant(); }

QString shown(std::optional<qint64> v) { return v ? QString::number(*v) : QString(); }

// Gives the RMX number, or refuses when it is absent, zero or negative, so no statement below runs
// with a key of 0.
qint64 rmxOf(const RmxRecord& r) {
    const qint64 n = r.rmx.value_or(0);
    if (n <= 0) refuse(QStringLiteral("NENHUM RMX CARREGADO - NADA FOI GRAVADO"));
    return n;
}

// The status the step's writers stamp; a step whose rule gave none writes nothing.
qint64 newStatus(const RmxRecord& r) {
    // The check covers both an absent status and one of 0 or less; the dereference below relies on
    // refuse not returning.
    const auto spk = r.spkNew;
    if (!spk || *spk <= 0)
        refuse(QStringLiteral("O PASSO NÃO DEFINE UM NOVO STATUS PARA O RMX ") + shown(r.rmx) + QStringLiteral(" - NADA FOI GRAVADO"));
    return *spk;
}

// "?, ?, ?" for the units and their values appended to the parameters: one statement for
// all the units of the RMX.
QString unitList(const QList<qint64>& units, db::Params& p) {
    // The values join p in the order of the marks, so this must be called when p already holds the
    // values of all earlier marks in the statement and none of the later ones. No units would give
    // "IN ()", which the server rejects, so callers deal with an empty list first.
    QStringList marks;
    for (qint64 u : units) {
        marks << QStringLiteral("?");
        p << u;
    }
    return marks.join(QStringLiteral(", "));
}

QList<qint64> unitsOf(const RmxRecord& r) { return r.units.numbers(QStringLiteral("OS_ADECLI")); }

// Locks the RMX's header row and checks that it still waits at the step's status: a second
// workstation's closing of the same RMX then finds it moved on and writes nothing.
void lockRmx(const RmxRecord& r, const Step& s) {
    const qint64 rmx = rmxOf(r);
    const auto expected = rmxqueue::statusOfStep(s.prc, s.pke);
    // FOR UPDATE holds the row until the transaction ends, so a second closing waits here and then
    // reads the status the first one committed. It must stay the first database access of the
    // unit.
    db::Recordset rs(QStringLiteral("SELECT SPK FROM VIZOR_RMX WHERE RMX = ? AND SIT_REG = 'E' FOR UPDATE"), {rmx});
    if (rs.EOF_()) refuse(QStringLiteral("O RMX ") + shown(r.rmx) + QStringLiteral(" NÃO ESTA ATIVO - NADA FOI GRAVADO"));
    const db::Field spk = rs[QStringLiteral("SPK")];
    // A step without a known status, a row with a null status and a row at another status are all
    // refused; the message shows the status found.
    if (!expected || spk.isNull() || spk.toLong() != *expected)
        refuse(QStringLiteral("O STATUS DO RMX ") + shown(r.rmx) + QStringLiteral(" MUDOU PARA ") +
               (spk.isNull() ? QStringLiteral("(SEM STATUS)") : spk.toString()) +
               QStringLiteral(" - O PASSO JA FOI GRAVADO EM OUTRA ESTAÇÃO - NADA FOI GRAVADO"));
}

// The new status on the RMX (still at the step's status, locked above) and all its item rows.
void stampRmx(const RmxRecord& r, const Step& s) {
    // Both values are fetched before the first UPDATE, so a missing number or status refuses ahead
    // of any change here.
    const qint64 rmx = rmxOf(r), spk = newStatus(r);
    // The -1 covers a step without a status, a case lockRmx has already refused.
    const qint64 expected = rmxqueue::statusOfStep(s.prc, s.pke).value_or(-1);
    // The old status in the WHERE repeats the check of lockRmx at the moment of writing: unless
    // exactly one row is reported, the whole unit is refused.
    if (db::Execute(QStringLiteral("UPDATE VIZOR_RMX SET SPK = ? WHERE RMX = ? AND SIT_REG = 'E' AND SPK = ?"), {spk, rmx, expected}) != 1)
        refuse(QStringLiteral("O STATUS DO RMX ") + shown(r.rmx) + QStringLiteral(" MUDOU DURANTE A GRAVAÇÃO - NADA FOI GRAVADO"));
    // The item rows follow the header whatever status they had, since this update has no condition
    // on the old one.
    db::Execute(QStringLiteral("UPDATE VIZOR_RMX_RELDADOS SET SPK = ? WHERE RMX = ?"), {spk, rmx});
    step::follow(step::Document::Rmx, rmx);
}

// Runs a closing or refusal as one unit of work from a fresh copy of the record per try; the
// result is the caller's step.
step::Result<RmxRecord> runUnit(const RmxRecord& in, const std::function<void(RmxRecord&)>& body,
                                std::source_location where = std::source_location::current()) {
    return step::run(
        [&] {
            // The writers change r (totals, generated keys, flags), so the copy is made inside the
            // lambda: a repeated try must not start with the keys of rows that were never
            // committed.
            RmxRecord r = in;
            step::Transaction tx;
            body(r);
            // Reached only when body returns normally; a refusal inside body leaves the lambda
            // with nothing committed.
            tx.commit();
            return r;
        },
        where);
}

// Turns a refusal returned by the invoice functions into one raised here, so the rest of the
// closing does not go on after a failed part. The text alone is carried over.
void taken(const step::Result<int>& w) {
    if (w.refused()) refuse(w.refusal().text);
}

// The revenue lines (FATLOG_ARQRELFAT) of the RMX's units, as a condition on A.IDFat.
QString revenueLinesOf(const RmxRecord& r, db::Params& p) {
    const QList<qint64> units = unitsOf(r);
    // Without units the condition is false for each row. The SUM query in GRAVAR_FATLOG_FATFISCAL
    // still yields one row, with totals of 0, while the insert of its links adds none.
    if (units.isEmpty()) return QStringLiteral("A.IDFat IS NULL AND 1 = 0");
    // IN rather than a join keeps a revenue line single when several units share it: a line of
    // 100.00 covering two units of the RMX adds 100.00 to the sums, not 200.00.
    return QStringLiteral("A.SIT_REG = 'E' AND A.IDFat IN (SELECT S.IDFat FROM FATLOG_ARQRELFAT_SERV S WHERE S.SIT_REG = 'E' AND S.NR_OS IN (") +
           unitList(units, p) + QStringLiteral("))");
}

std::optional<Money> moneyOf(const db::Field& f) { return Money::fromField(f); }

// A missing or invalid date becomes null; a valid one goes out as ISO text, such as 2024-03-05.
QVariant dueDate(const RmxRecord& r) {
    return r.dtVcto && r.dtVcto->isValid() ? QVariant(r.dtVcto->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

} // namespace

// Adds up the totals and subtracts the discount. An absent total counts as zero, so a record
// without totals gives zero and not null. Billed 1000.00, IPI 50.00, freight 20.00 and discount
// 70.00 give 1000.00.
Money receivableOf(const RmxRecord& r) {
    auto v = [](const std::optional<Money>& m) { return m.value_or(Money()); };
    return v(r.vTotFat) + v(r.vTotIst) + v(r.vTotIpi) + v(r.vTotFrete) + v(r.vTotSeguro) + v(r.vTotOutros) -
           v(r.vTotDesc);
}

// Gives n values that add up to total exactly: the first n - 1 are the rounded share and the last
// takes what is left. 100.00 in 3 gives 33.33, 33.33 and 33.34. An n of 0 or less gives an empty
// list, so callers must check the count before indexing.
QList<Money> splitInstalments(Money total, int n) {
    QList<Money> out;
    if (n <= 0) return out;
    // Cents of total / n, half-to-even, in whole numbers of ten-thousandths.
    const qint64 unit = qint64(n) * 100;
    const qint64 raw = total.raw();
    // The sign is taken off first so that rounding works on the absolute value; a negative total
    // splits as the mirror image of the positive one.
    const qint64 sign = raw < 0 ? -1 : 1;
    const qint64 a = raw * sign;
    qint64 q = a / unit;
    const qint64 rem = a % unit;
    // Integer arithmetic decides the tie exactly. For 0.05 in 2, raw is 500 and unit 200, so q is
    // 2 and rem 100: a tie on an even q stays at 0.02 and the last value is 0.03. For 0.03 in 2, q
    // is 1, odd, and goes up to 0.02, leaving 0.01.
    if (2 * rem > unit || (2 * rem == unit && (q % 2) == 1)) ++q;
    const Money share = Money::fromRaw(sign * q * 100);
    Money sum;
    for (int i = 1; i < n; ++i) {
        out << share;
        sum += share;
    }
    // Subtracting the shares already given out puts both the rounding difference and any fraction
    // of a cent in the total on the last instalment.
    out << total - sum;
    return out;
}

namespace writers {

// Builds one UPDATE piece by piece: each entry added to set brings its values to p in the same
// order, so the marks and the parameters stay paired. The step and its release or refusal code
// choose which stage columns are stamped.
void GRAVAR_VIZOR_RMX_POSICAO(const RmxRecord& r, const Step& s) {
    const qint64 rmx = rmxOf(r);
    QStringList set;
    db::Params p;
    // Stamps date, time and user of one stage; the code LDP fills DT_LDP, HR_LDP and CF_LDP.
    auto stage = [&](const QString& code) {
        set << QStringLiteral("DT_%1 = ?").arg(code) << QStringLiteral("HR_%1 = ?").arg(code) << QStringLiteral("CF_%1 = ?").arg(code);
        p << today() << nowText() << user();
    };
    // The notes typed into the screen's one-line boxes and the reason picked, as their columns hold them.
    static const step::TextField obs{QStringLiteral("A OBSERVAÇÃO DO RMX"), 255};
    static const step::TextField reason{QStringLiteral("O MOTIVO DA RECUSA"), 120};
    auto note = [&](const QString& column, const QString& text, const step::TextField* field = nullptr) {
        // An empty note adds no column, so a text stored earlier stays instead of being blanked.
        if (text.isEmpty()) return;
        step::require(text, field ? *field : obs);
        set << column + QStringLiteral(" = ?");
        p << text;
    };
    if (s.prc == rmxsteps::kExpedicao) {
        if (s.pke == 1224 && s.codeLdp == rmxsteps::kLdpReleased) {
            stage(QStringLiteral("LDP"));
            note(QStringLiteral("OBS_LDP"), s.obsLdp);
        } else if (s.pke == 1224 && s.codeLdp == rmxsteps::kLdpRefused) {
            stage(QStringLiteral("RRNC"));
            note(QStringLiteral("RECUSA_EB"), s.motivo, &reason);
            note(QStringLiteral("OBS_RRNC"), s.obsLdp);
        }
        // The code is stored at each expedition step, even where neither branch above stamped a
        // stage.
        set << QStringLiteral("SIT_LDP = ?");
        p << s.codeLdp;
    } else if (s.prc == rmxsteps::kEmbalagem && s.pke == 1226) {
        if (s.codeRpp == rmxsteps::kRppReleased) {
            stage(QStringLiteral("RPP"));
            note(QStringLiteral("OBS_RPP"), s.obsRpp);
        } else if (s.codeRpp == rmxsteps::kRppRefused) {
            stage(QStringLiteral("RRNC"));
            note(QStringLiteral("RECUSA_EB"), s.motivo, &reason);
            note(QStringLiteral("OBS_RRNC"), s.obsRpp);
        }
        set << QStringLiteral("SIT_RPP = ?");
        p << s.codeRpp;
    } else if (s.prc == rmxsteps::kEmbalagem && s.pke == 1227) {
        stage(QStringLiteral("EPP"));
        note(QStringLiteral("OBS_EPP"), s.obsEpp);
    }
    // Always added, so the SET list is never empty and the statement stays valid for a step that
    // matched no branch above.
    set << QStringLiteral("SIT_REG = 'E'");
    // An RMX without its passage row gets one: the passage is never lost.
    db::Execute(QStringLiteral("INSERT IGNORE INTO VIZOR_RMX_POSICAO (RMX) VALUES (?)"), {rmx});
    // The key goes in last because its mark stands in the WHERE, after all the marks of the SET
    // list.
    p << rmx;
    db::Execute(QStringLiteral("UPDATE VIZOR_RMX_POSICAO SET ") + set.join(QStringLiteral(", ")) + QStringLiteral(" WHERE RMX = ?"), p);
}

// Moves the units to the new status; at the expedition they also take SIT_OS 9. The kVeldo step
// and an RMX without units leave before newStatus, so they need no status here.
void GRAVAR_OS_ARQUIVO_POSICAO(const RmxRecord& r, const Step& s) {
    const QList<qint64> units = unitsOf(r);
    if (units.isEmpty() || s.prc == rmxsteps::kVeldo) return;
    const qint64 spk = newStatus(r);
    db::Params p;
    QString sql;
    if (s.prc == rmxsteps::kExpedicao) {
        sql = QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SIT_OS = 9, SPK = ? WHERE SIT_REG = 'E' AND NR_OS IN (");
    } else {
        sql = QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = ? WHERE SIT_REG = 'E' AND NR_OS IN (");
    }
    p << spk;
    sql += unitList(units, p) + QStringLiteral(")");
    db::Execute(sql, p);
    step::follow(step::Document::Os, units);
}

// Applies at the expedition alone. The fiscal number is the first parameter, ahead of the units,
// and is null when the record has none above 0.
void GRAVAR_OS_DISPONIVEL(const RmxRecord& r, const Step& s) {
    const QList<qint64> units = unitsOf(r);
    if (units.isEmpty() || s.prc != rmxsteps::kExpedicao) return;
    db::Params p{keyOrNull(r.nrFiscal)};
    db::Execute(QStringLiteral("UPDATE OS_DISPONIVEL SET SDISP = 'F', SIT_OS = 9, NR_FISCAL = ?, SIT_FAT = 'F' WHERE SIT_REG = 'E' AND NR_OS IN (") +
                    unitList(units, p) + QStringLiteral(")"),
                p);
}

// Here nrCtrl is read as the sale's number; GRAVAR_OS_CTRLEPF_RMT reads the same field as the
// remittance's number, so the caller must choose between them by idtRmx.
void GRAVAR_VENDA(const RmxRecord& r) {
    // Without a sale number there is no sale to move (as the remittance writer).
    const qint64 nvda = r.nrCtrl.value_or(0);
    if (nvda <= 0) return;
    // The status is asked for only once there is a sale, so a record without one is not refused
    // for lacking a status. No matching active row is not treated as an error.
    db::Execute(QStringLiteral("UPDATE VENDA SET SPK = ? WHERE nVDA = ? AND SIT_REG = 'E'"), {newStatus(r), nvda});
}

void GRAVAR_OS_CTRLEPF_RMT(const RmxRecord& r) {
    const qint64 rmt = r.nrCtrl.value_or(0);
    if (rmt <= 0) return;
    db::Execute(QStringLiteral("UPDATE OS_CTRLEPF_RMT SET SPK = ? WHERE NR_RMT = ? AND SIT_REG = 'E'"), {newStatus(r), rmt});
}

// Closes the units of the RMX in the tables that track them, all with the status in force at the
// call. Without units it returns before newStatus and writes nothing.
void FECHAR_PRENOTA(const RmxRecord& r, const Step& s) {
    const QList<qint64> units = unitsOf(r);
    if (units.isEmpty()) return;
    const qint64 spk = newStatus(r);
    GRAVAR_OS_ARQUIVO_POSICAO(r, s);
    GRAVAR_OS_DISPONIVEL(r, s);
    const QVariant fiscal = keyOrNull(r.nrFiscal);
    {
        db::Params p{spk, fiscal};
        db::Execute(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET SPK = ?, NR_FISCAL = ?, SIT_FAT = 'F' WHERE SIT_REG = 'E' AND NR_OS IN (") +
                        unitList(units, p) + QStringLiteral(")"),
                    p);
    }
    const qint64 occ = r.nrOcc.value_or(0);
    // The order's detail rows are moved only for a record that is foc() and has an order number;
    // the units narrow the update to those leaving with this RMX.
    if (r.foc() && occ > 0) {
        db::Params p{spk, occ};
        db::Execute(QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET SPK = ? WHERE SIT_REG = 'E' AND NR_OCC = ? AND NR_OS IN (") +
                        unitList(units, p) + QStringLiteral(")"),
                    p);
    }
    if (r.ibm()) {
        // The order matters: the fiscal number fills the SET, the RMX fills the NOT EXISTS and the
        // units follow. The NOT EXISTS leaves out checklists whose unit is on this RMX with CCSP
        // 26.
        db::Params p{fiscal, rmxOf(r)};
        db::Execute(QStringLiteral("UPDATE CHKLIST_DETALHE D JOIN CHKLIST C ON C.CHKLIST = D.CHKLIST"
                                   " SET D.NR_FISCAL = ?"
                                   " WHERE C.SIT_REG = 'E' AND NOT EXISTS (SELECT 1 FROM VIZOR_RMX_RELDADOS X"
                                   "  WHERE X.RMX = ? AND X.OS_ADECLI = C.NR_OS AND X.CCSP = 26) AND C.NR_OS IN (") +
                        unitList(units, p) + QStringLiteral(")"),
                    p);
    }
}

// Creates the fiscal billing from the revenue lines of the units, links those lines to it and
// brings the totals back into r. It must run after the outgoing document is written, because it
// asks for that document's number.
void GRAVAR_FATLOG_FATFISCAL(RmxRecord& r) {
    const qint64 nrFiscal = invoice::detail::documentOf(r);
    const qint64 spk = newStatus(r);
    const qint64 occ = r.nrOcc.value_or(0);
    // These eleven values fill the marks of the SELECT list in order; revenueLinesOf then adds the
    // units for its WHERE.
    db::Params p{nrFiscal, occ > 0 ? QVariant(occ) : QVariant(), money(r.qtdeItens), money(r.vTotFrete), money(r.vTotSeguro),
                 money(r.vTotOutros), money(r.vTotDesc), user(), today(), nowText(), spk};
    db::Execute(QStringLiteral("INSERT INTO fatlog_fatfiscal (IDtFat, NR_FISCAL, NR_OCC, QTD_ITEM, vTotFrete, vTotSeguro, vTotOutros, vTotDesc,"
                               " CUS, DT_EM, HR_EM, SPK, SIT_REG, vTotServ, vTotVda, vTotFAT)"
                               " SELECT 7, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E', COALESCE(SUM(A.vSERV), 0), COALESCE(SUM(A.vVDA), 0),"
                               " COALESCE(SUM(A.vFat), 0) FROM FATLOG_ARQRELFAT A WHERE ") +
                    revenueLinesOf(r, p),
                p);
    // Read straight after the insert, since the next insert on the connection would replace the
    // value.
    const qint64 nrFat = db::lastInsertId();
    r.nrFat = nrFat;
    db::Params q{nrFat};
    db::Execute(QStringLiteral("INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) SELECT ?, A.IDFat, 'E' FROM FATLOG_ARQRELFAT A WHERE ") +
                    revenueLinesOf(r, q),
                q);
    // The server did the summing, so the stored totals are read back for the receivable. CAST AS
    // CHAR brings them as decimal text, without a detour through floating point.
    db::Recordset t(QStringLiteral("SELECT CAST(vTotServ AS CHAR) AS vTotServ, CAST(vTotVda AS CHAR) AS vTotVda, CAST(vTotFAT AS CHAR) AS vTotFAT"
                                   " FROM fatlog_fatfiscal WHERE NR_FAT = ?"),
                    {nrFat});
    r.vTotServ = moneyOf(t[QStringLiteral("vTotServ")]);
    r.vTotVda = moneyOf(t[QStringLiteral("vTotVda")]);
    r.vTotFat = moneyOf(t[QStringLiteral("vTotFAT")]);
    // The receivable once the fiscal billing exists.
    r.vReceita = receivableOf(r);
    db::Execute(QStringLiteral("UPDATE fatlog_fatfiscal SET vTotReceita = ? WHERE NR_FAT = ?"), {r.vReceita->toVariant(), nrFat});
    // With no receivable to follow, the revenue lines take their status now. Otherwise, for idtRmx
    // 1, concluir stamps them after resolving the FATCOBRA phase.
    if (!r.gerarReceita()) GRAVAR_FATLOG_ARQRELFAT(r);
}

void GRAVAR_FATLOG_ARQRELFAT(const RmxRecord& r) {
    const QList<qint64> units = unitsOf(r);
    if (units.isEmpty()) return;
    // Joined, not "IN (subquery)": the server runs a single-table update's subquery once per
    // row of the whole table.
    db::Params p;
    // Built before the status is added because the units' marks stand in the joined subquery,
    // ahead of the SET. Swapping these two lines would send the status as a unit number.
    const QString list = unitList(units, p);
    p << newStatus(r);
    db::Execute(QStringLiteral("UPDATE FATLOG_ARQRELFAT A JOIN (SELECT DISTINCT S.IDFat FROM FATLOG_ARQRELFAT_SERV S"
                               " WHERE S.SIT_REG = 'E' AND S.NR_OS IN (") +
                    list + QStringLiteral(")) L ON L.IDFat = A.IDFat SET A.SPK = ? WHERE A.SIT_REG = 'E'"),
                p);
}

// Inserts the receivable and keeps its key in r.nrReceita, which instalments and
// GRAVAR_FATLOG_FATURAMENTO need.
void GRAVAR_FIN_RECEITA(RmxRecord& r) {
    const qint64 spk = newStatus(r);
    const qint64 nrFiscal = invoice::detail::documentOf(r);
    // GRAVAR_FATLOG_FATFISCAL has already set the value for a billed type; otherwise it is worked
    // out here from the totals the record holds.
    if (!r.vReceita) r.vReceita = receivableOf(r);
    const qint64 nrFat = r.nrFat.value_or(0);
    const qint64 occ = r.nrOcc.value_or(0);
    db::NewRow row(QStringLiteral("FIN_RECEITA"));
    row.set(QStringLiteral("IDtRECEITA"), 7)
        .set(QStringLiteral("NR_FISCAL"), nrFiscal)
        .set(QStringLiteral("NR_FAT"), nrFat > 0 ? QVariant(nrFat) : QVariant())
        .set(QStringLiteral("NR_OCC"), occ > 0 ? QVariant(occ) : QVariant())
        .set(QStringLiteral("IDtRS"), orNull(r.idtRs))
        .set(QStringLiteral("CRS"), orNull(r.crs))
        .set(QStringLiteral("CMZ"), orNull(r.cmz))
        .set(QStringLiteral("vRECEITA"), r.vReceita->toVariant())
        .set(QStringLiteral("cMO"), orNull(r.cMo))
        .set(QStringLiteral("CFMO"), money(r.cfmo))
        .set(QStringLiteral("DT_VCTO"), dueDate(r))
        .set(QStringLiteral("fOPFI"), orNull(r.fOpfi))
        .set(QStringLiteral("OPFI"), orNull(r.opfi))
        .set(QStringLiteral("TPAR"), orNull(r.tpar))
        .set(QStringLiteral("CUS"), user())
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), nowText())
        .set(QStringLiteral("SPK"), spk)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    r.nrReceita = row.Update();
}

// Splits the receivable into instalment rows, then adds the follow-up rows its operation calls
// for. GRAVAR_FIN_RECEITA must have run first, as its key is the parent of them all.
void instalments(RmxRecord& r) {
    const qint64 receita = r.nrReceita.value_or(0);
    if (receita <= 0) refuse(QStringLiteral("A RECEITA NÃO FOI GERADA - NADA FOI GRAVADO"));
    // The receivable is divided only when tOpfi is 3; otherwise there is one instalment and tpar
    // is set to 1, whatever it held.
    const bool divided = r.tOpfi == 3;
    if (!r.tpar) r.tpar = 1;
    int count = 1;
    if (divided) {
        const qint64 n = *r.tpar;
        // The limit of 999 matches the three digits used in the instalment texts, and a count of
        // at least 1 guarantees that the list of values has an entry for each row.
        if (n <= 0 || n > 999) refuse(QStringLiteral("A QUANTIDADE DE PARCELAS \"") + QString::number(n) + QStringLiteral("\" NÃO É VALIDA - NADA FOI GRAVADO"));
        count = int(n);
    } else {
        r.tpar = 1;
    }
    const QList<Money> values = splitInstalments(r.vReceita.value_or(Money()), count);
    const qint64 spk = newStatus(r);
    const QVariant due = dueDate(r), currency = orNull(r.cMo), rate = money(r.cfmo), form = orNull(r.fOpfi), operation = orNull(r.opfi);
    const QString total = QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0'));
    // GRAVAR_FIN_RECEITA_FATURA: every instalment in one statement, one active row per
    // instalment of the receivable (a unique key on the active row backs it); their numbers
    // are the insert's own keys.
    QStringList rows;
    db::Params p;
    for (int i = 1; i <= count; ++i) {
        // For receivable 4711, the second of three instalments gets NR_PAR 002/003 and DUPLICATA
        // 4711-2-002/003.
        const QString text = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')) + QLatin1Char('/') + total;
        rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
        p << receita << text << QString::number(receita) + QLatin1Char('-') + QString::number(i) + QLatin1Char('-') + text << due << currency
          << rate << values[i - 1].toVariant() << form << operation << spk;
    }
    db::Execute(QStringLiteral("INSERT INTO fin_receita_fatura (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, cMO, CFMO, vFATURA, fOPFI, OPFI, SPK,"
                               " SIT_REG) VALUES ") +
                    rows.join(QStringLiteral(", ")),
                p);
    if (r.opfi == 15 || r.opfi == 3) {
        // GRAVAR_FIN_OPFI_BOLETO: one collection request per instalment.
        db::Execute(QStringLiteral("INSERT INTO fin_opfi_boleto (IDtBOLETO, NR_FATURA, PR_BOL, CUS, DT_EM, HR_EM, SIT_REG)"
                                   " SELECT 1, F.NR_FATURA, 'S', ?, ?, ?, 'E' FROM fin_receita_fatura F"
                                   " WHERE F.NR_RECEITA = ? AND F.SIT_REG = 'E' ORDER BY F.NR_FATURA"),
                    {user(), today(), nowText(), receita});
    } else if (r.opfi == 1) {
        // GRAVAR_FIN_AF_PDCIA: one pending item per instalment, its number the insert's own key.
        db::Execute(QStringLiteral("INSERT INTO FIN_AF_PDCIA (NR_FATURA, NR_FISCAL, NOME, DT_EM, DT_VCTO, vPDCIA, cMO, CFMO, ST_TITULO,"
                                   " CUS, HR_EM, SIT_REG) SELECT F.NR_FATURA, ?, ?, ?, F.DT_VCTO, F.vFATURA, F.cMO, F.CFMO, 'A', ?, ?, 'E'"
                                   " FROM fin_receita_fatura F WHERE F.NR_RECEITA = ? AND F.SIT_REG = 'E' ORDER BY F.NR_FATURA"),
                    {keyOrNull(r.nrFiscal), textOrNull(r.destinatario.left(120)), today(), user(), nowText(), receita});
    }
}

// Inserts the invoice billing and keeps its key in r.nFat for the link row. A missing receivable
// is stored as null.
void GRAVAR_FATLOG_FATURAMENTO(RmxRecord& r) {
    const qint64 receita = r.nrReceita.value_or(0);
    const qint64 occ = r.nrOcc.value_or(0);
    db::NewRow row(QStringLiteral("fatlog_faturamento"));
    row.set(QStringLiteral("IDtFAT"), 7)
        .set(QStringLiteral("NR_RECEITA"), receita > 0 ? QVariant(receita) : QVariant())
        .set(QStringLiteral("NR_OCC"), occ > 0 ? QVariant(occ) : QVariant())
        .set(QStringLiteral("vTotFAT"), money(r.vTotFat))
        .set(QStringLiteral("vTotServ"), money(r.vTotServ))
        .set(QStringLiteral("vTotVda"), money(r.vTotVda))
        .set(QStringLiteral("vRECEITA"), money(r.vReceita))
        .set(QStringLiteral("CUS"), user())
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), nowText())
        .set(QStringLiteral("SPK"), newStatus(r))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    const qint64 nFat = row.Update();
    r.nFat = nFat;
    // The receivable names its invoice billing (the display joins it).
    if (receita > 0) db::Execute(QStringLiteral("UPDATE FIN_RECEITA SET nFAT = ? WHERE NR_RECEITA = ?"), {nFat, receita});
}

void GRAVAR_FATLOG_FATURAMENTO_RELFAT(const RmxRecord& r) {
    const qint64 nFat = r.nFat.value_or(0);
    const qint64 nrFat = r.nrFat.value_or(0);
    // Both keys are needed for the link; r.nrFat is set by GRAVAR_FATLOG_FATFISCAL, which concluir
    // calls only for billed types.
    if (nFat <= 0 || nrFat <= 0) return;
    db::Execute(QStringLiteral("INSERT INTO FATLOG_FATURAMENTO_RELFAT (nFat, NR_FAT, SIT_REG) VALUES (?, ?, 'E')"), {nFat, nrFat});
}

// Updates the workflow row of the RMX. The two specific steps are tested before the general
// expedition case, so that branch never handles 219 or 220.
void GRAVAR_FLUXO_TRABALHO(const RmxRecord& r, const Step& s) {
    const qint64 rmx = rmxOf(r);
    if (s.pke == 219) {
        // Ends the row with SIT_REG 'F' and the fixed status 999, so this branch does not call
        // newStatus.
        db::Execute(QStringLiteral("UPDATE FLUXO_TRABALHO SET COMENTARIO = ?, CFS = 131, SIT_REG = 'F', SPK = 999 WHERE NR_CTRL = ? AND CTRL = 'RMX'"),
                    {QStringLiteral("RMX RECEBIDO PELA EXPEDIÇÃO"), rmx});
    } else if (s.pke == 220) {
        db::Execute(QStringLiteral("UPDATE FLUXO_TRABALHO SET COMENTARIO = ?, CFS = 208, SPK = ? WHERE NR_CTRL = ? AND CTRL = 'RMX'"),
                    {QStringLiteral("RMX-EXPEDIÇÃO PRONTO PARA RETIRAR"), newStatus(r), rmx});
    } else if (s.prc == rmxsteps::kExpedicao) {
        // Refused at the expedition: the row says so, at the status the RMX now holds.
        db::Execute(QStringLiteral("UPDATE FLUXO_TRABALHO SET COMENTARIO = ?, SPK = ? WHERE NR_CTRL = ? AND CTRL = 'RMX' AND SIT_REG = 'E'"),
                    {QStringLiteral("RMX RECUSADO NA EXPEDIÇÃO"), newStatus(r), rmx});
    }
}

} // namespace writers

// Runs the closing in phases: each sets s.processo, resolves it with ATUALIZAR_STATUS_VANTORIS and
// then lets its writers stamp the result. Moving a writer across a phase change would alter the
// status it stamps.
step::Result<RmxRecord> concluir(const RmxRecord& in, const Step& sIn, const Progress& progress) {
    auto stage = [&](const char* text, int value) {
        // The callback is optional; an empty one is skipped. If the unit is tried again, the
        // stages are reported again.
        if (progress) progress(QString::fromUtf8(text), value);
    };
    const QString finalPhase = sIn.prc == rmxsteps::kEmbalagem ? QStringLiteral("CONCLUIR") : QStringLiteral("FECHAR RMX");
    // Checked before any transaction opens, with the same phase name that gives the RMX its last
    // status below.
    if (!rmxsteps::stepHasStatus(sIn.prc, sIn.pke, finalPhase))
        return rules::Refusal{QStringLiteral("ESTE PASSO NÃO GRAVA O PROTOCOLO RMX NESTE MODO - NADA FOI GRAVADO"), ui::vbExclamation,
                              rules::kTituloProcesso};
    return runUnit(in, [&](RmxRecord& r) {
        Step s = sIn;
        using rmxsteps::ATUALIZAR_STATUS_VANTORIS;
        // Comes before any write, so a closing that lost the race stops before it creates a
        // document or a billing.
        lockRmx(r, s);
        s.processo = s.prc == rmxsteps::kEmbalagem ? QStringLiteral("CONCLUIR") : QStringLiteral("FECHAR FISCAL");
        ATUALIZAR_STATUS_VANTORIS(r, s);
        if (s.prc == rmxsteps::kEmbalagem) {
            s.processo = QStringLiteral("AT.ESPECIFICO");
            ATUALIZAR_STATUS_VANTORIS(r, s);
            // idtRmx chooses what moves along with the RMX: the units for 1, the remittance for 3,
            // the sale for 5. Other types move nothing here.
            if (r.idtRmx == 1) writers::GRAVAR_OS_ARQUIVO_POSICAO(r, s);
            else if (r.idtRmx == 3) writers::GRAVAR_OS_CTRLEPF_RMT(r);
            else if (r.idtRmx == 5) writers::GRAVAR_VENDA(r);
        } else {
            stage("30% - INICIANDO A GERAÇÃO DO ARQUIVO FISCAL", 30);
            newStatus(r);   // the document's rows take this status: none, nothing is written
            // Must precede the billing writers, which ask for the document's number; a refusal
            // from it ends the whole closing.
            taken(invoice::writeOutgoingDocument(r));
            if (r.idtRmx == 5) {
                writers::GRAVAR_VENDA(r);
            } else {
                stage("50% - GERANDO RELNOTA", 50);
                stage("60% - GERANDO AS INFORMAÇOES ACESSORIAS", 60);
                stage("70% - ATUALIZANDO OS ARQUIVOS DO SISTEMA", 70);
                if (r.billedType()) {
                    s.processo = QStringLiteral("FATFISCAL");
                    ATUALIZAR_STATUS_VANTORIS(r, s);
                    writers::GRAVAR_FATLOG_FATFISCAL(r);
                }
                // Resolved after the fiscal billing, so FECHAR_PRENOTA stamps the status of this
                // phase and not that of FATFISCAL.
                s.processo = QStringLiteral("ENCERRAR");
                ATUALIZAR_STATUS_VANTORIS(r, s);
                if (r.idtRmx == 1) {
                    stage("75% - FECHANDO A PRE-NOTA", 75);
                    writers::FECHAR_PRENOTA(r, s);
                    stage("80% - PRE-NOTA FECHADA", 80);
                    if (r.gerarReceita()) {
                        s.processo = QStringLiteral("FATCOBRA");
                        ATUALIZAR_STATUS_VANTORIS(r, s);
                        writers::GRAVAR_FATLOG_ARQRELFAT(r);
                        // The order below follows the keys: the receivable gives nrReceita to the
                        // instalments and the billing, and the billing gives nFat to the link row.
                        writers::GRAVAR_FIN_RECEITA(r);
                        // Has to stand before gerarFatura is asked: an ofe of 30 keeps its
                        // receivable but gets no instalments.
                        if (r.ofe == 30) r.geraFatura = QStringLiteral("NAO");
                        if (r.gerarFatura()) writers::instalments(r);
                        writers::GRAVAR_FATLOG_FATURAMENTO(r);
                        writers::GRAVAR_FATLOG_FATURAMENTO_RELFAT(r);
                    }
                }
            }
            // Cleared after their last use above, so the phases that follow and the record
            // returned to the caller no longer carry the two choices.
            r.geraReceita.clear();
            r.geraFatura.clear();
            s.processo = QStringLiteral("FECHAR FISCAL");
            ATUALIZAR_STATUS_VANTORIS(r, s);
            taken(invoice::storeItemTotals(r));
        }
        // The last phase resolved is the one stampRmx puts on the header and the item rows, so it
        // must come after all the other phases.
        s.processo = finalPhase;
        ATUALIZAR_STATUS_VANTORIS(r, s);
        stampRmx(r, s);
        writers::GRAVAR_VIZOR_RMX_POSICAO(r, s);
    });
}

// Refuses the RMX in the same frame as a closing: status check, lock, phase, stamp. It writes no
// document and no billing.
step::Result<RmxRecord> recusar(const RmxRecord& in, const Step& sIn) {
    if (!rmxsteps::stepHasStatus(sIn.prc, sIn.pke, QStringLiteral("RECUSAR")))
        return rules::Refusal{QStringLiteral("ESTE PASSO NÃO PERMITE RECUSAR O PROTOCOLO RMX NESTE MODO - NADA FOI GRAVADO"), ui::vbExclamation,
                              rules::kTituloProcesso};
    return runUnit(in, [&](RmxRecord& r) {
        Step s = sIn;
        s.processo = QStringLiteral("RECUSAR");
        lockRmx(r, s);
        rmxsteps::ATUALIZAR_STATUS_VANTORIS(r, s);
        stampRmx(r, s);
        // The refusal's non-conformity stage: who refused, when, with which position and reason.
        Step rrnc = s;
        // Forces the refusal code on a copy, so that at step 1224 of the expedition the passage
        // writer stamps the RRNC stage with the reason, while s keeps the caller's code for the
        // workflow writer.
        rrnc.codeLdp = rmxsteps::kLdpRefused;
        writers::GRAVAR_VIZOR_RMX_POSICAO(r, rrnc);
        writers::GRAVAR_FLUXO_TRABALHO(r, s);
    });
}

} // namespace rmxclose
