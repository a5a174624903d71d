#include "protocols/StockEntry.h"
#include "db/Sql.h"
#include "protocols/StepWrites.h"

#include <stdexcept>

namespace stock {

namespace {

QVariant orNull(const QString& s) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return QVariant();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok) throw std::runtime_error("ESTOQUE_CENTRAL: valor nao numerico: " + t.toStdString());
    return n;
}

} // namespace

const Caller* caller(const QString& name) {
    static const QHash<QString, Caller> t = [] {
        QHash<QString, Caller> h;
        Caller rmr;
        rmr.name = QStringLiteral("RMR");
        rmr.CTRL = QStringLiteral("ENVIO");
        rmr.cMIOEByType = {{8, 7}, {12, 32}};
        rmr.writesCMZ = true;
        rmr.SPK = 104;
        rmr.linkColumn = QStringLiteral("RMR");
        h.insert(rmr.name, rmr);
        Caller rme;
        rme.name = QStringLiteral("RME");
        rme.CTRL = QStringLiteral("RME");
        rme.cMIOEOther = 7;
        rme.writesCMZ = false;
        rme.SPK = 0;
        rme.linkColumn = QStringLiteral("RME");
        h.insert(rme.name, rme);
        return h;
    }();
    const auto it = t.constFind(name);
    return it == t.constEnd() ? nullptr : &*it;
}

qint64 GRAVAR_ESTOQUE_CENTRAL(const Entry& e) {
    const Caller* c = caller(e.caller);
    if (!c) throw std::runtime_error("ESTOQUE_CENTRAL: origem desconhecida: " + e.caller.toStdString());
    bool typed = false;
    const int type = e.type.toInt(&typed);
    const QVariant cMIOE = typed && c->cMIOEByType.contains(type) ? QVariant(c->cMIOEByType.value(type)) : c->cMIOEOther;
    db::NewRow row(QStringLiteral("ESTOQUE_CENTRAL"));
    row.set(QStringLiteral("cMIOE"), cMIOE)
        .set(QStringLiteral("NR_FISCAL"), orNull(e.NR_FISCAL))
        .set(QStringLiteral("TE"), orNull(e.TE))
        .set(QStringLiteral("CE"), orNull(e.CE))
        .set(QStringLiteral("IDtRS"), orNull(e.IDtRS))
        .set(QStringLiteral("cRS"), orNull(e.cRS))
        .set(QStringLiteral("CTRL"), c->CTRL)
        .set(QStringLiteral("NR_CTRL"), e.NR_CTRL)
        .set(QStringLiteral("PEDIDO_CLIENTE"), QVariant())
        .set(QStringLiteral("CF_CPRA"), QVariant())
        .set(QStringLiteral("CUS"), orNull(e.CUS))
        .set(QStringLiteral("DT_EM"), stepwrite::today())
        .set(QStringLiteral("HR_EM"), stepwrite::now())
        .set(QStringLiteral("SPK"), c->SPK != 0 ? QVariant(c->SPK) : e.SPK != 0 ? QVariant(e.SPK) : QVariant())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    if (c->writesCMZ) row.set(QStringLiteral("cMZ"), orNull(e.cMZ));
    return row.Update();
}

void GRAVAR_ESTOQUE_CENTRAL_SAIDA(const Entry& e, qint64 idestq) {
    const Caller* c = caller(e.caller);
    if (!c) throw std::runtime_error("ESTOQUE_CENTRAL: origem desconhecida: " + e.caller.toStdString());
    db::NewRow(QStringLiteral("estoque_central_entrada"))
        .set(QStringLiteral("IDestq"), idestq)
        .set(c->linkColumn, e.document)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

} // namespace stock
