/*
 * Maps each party kind to the table and column it is found by, and builds from that map the query
 * and label bindings of its display. A caller takes the register from partyRegister, the display
 * from partyDisplay and the value for its one placeholder from partyKey. The remaining functions
 * look up an employee or a city by exact name.
 */
#include "tools/tasks/TaskParty.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"


namespace gerserv {
namespace {
const QString kMain = QStringLiteral("VANTORIS");
} // namespace

const QList<PartyRegister>& partyRegisters() {
    // The last two values are byCode and celular. partyDisplay keeps its records in this same
    // order and picks them by position.
    static const QList<PartyRegister> t = {
        {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), QStringLiteral("CRS"), true, true},
        {QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDOR"), QStringLiteral("CRS"), true, true},
        {QStringLiteral("FABRICANTE"), QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("RAZAO_SOCIAL"), false, false},
        {QStringLiteral("FUNCIONARIO"), QStringLiteral("SIS_RS_FUNCIONARIO"), QStringLiteral("NOME_FUNCIONARIO"), false, true},
        {QStringLiteral("TRANSPORTADORA"), QStringLiteral("SIS_RS_TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"), false, true},
    };
    return t;
}

QStringList partyKinds() {
    return {QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE"), QStringLiteral("FUNCIONARIO")};
}

const PartyRegister* partyRegister(const QString& kind) {
    // The pointer is into the static list and stays valid; TRANSPORTADORA is found here although
    // partyKinds does not offer it.
    for (const PartyRegister& r : partyRegisters())
        if (r.kind == kind) return &r;
    return nullptr;
}

namespace {
viewer::Record displayOf(const PartyRegister& r) {
    viewer::Record rec;
    rec.keepsWhenMissing = true;
    QStringList columns;
    for (const auto& [control, column] :
         {std::pair{"LBLENDERECO", "ENDERECO"}, std::pair{"LBLNR", "NUMERO"}, std::pair{"LBLCOMPL", "COMPLEMENTO"},
          std::pair{"LBLBAIRRO", "BAIRRO"}, std::pair{"LBLFAX", "FAX"}, std::pair{"LBLCIDADE", "CIDADE"}, std::pair{"LBLFONE", "FONE"},
          std::pair{"LBLCELULAR", "CELULAR"}, std::pair{"LBLUF1", "UF"}, std::pair{"LBLEMAIL", "EMAIL"}, std::pair{"LBLddd", "DDD"},
          std::pair{"LBLCEP", "CEP"}}) {
        // A maker's mobile is never shown: the label keeps what it had.
        if (!r.celular && QLatin1String(column) == QLatin1String("CELULAR")) continue;
        // Binding and column are added together, so the SELECT holds just what the labels need:
        // twelve columns, or eleven for FABRICANTE, whose CELULAR is skipped above.
        rec.bindings << viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column)};
        columns << QString::fromLatin1(column);
    }
    // Table and key come from the fixed register list and not from input; the party's own value
    // goes in through the placeholder. FABRICANTE ends in "WHERE RAZAO_SOCIAL = ? LIMIT 1".
    rec.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1").arg(columns.join(QStringLiteral(", ")), r.table, r.key);
    return rec;
}
} // namespace

const viewer::Record& partyDisplay(const PartyRegister& r) {
    static const QList<viewer::Record> all = [] {
        QList<viewer::Record> t;
        for (const PartyRegister& p : partyRegisters()) t << displayOf(p);
        return t;
    }();
    const QList<PartyRegister>& regs = partyRegisters();
    for (int i = 0; i < regs.size(); ++i)
        if (regs.at(i).kind == r.kind) return all.at(i);
    // A register whose kind is not in the list gets the CLIENTE display, since a reference has to
    // refer to something.
    return all.first();
}

std::optional<QVariant> partyKey(const PartyRegister& r, const QString& code, const QString& name) {
    // A name is passed on unchecked, even when empty; only a code can give nothing.
    if (!r.byCode) return QVariant(name);
    if (const auto k = parse::key(code)) return QVariant(*k);
    return std::nullopt;
}

std::optional<qint64> employeeNamed(const QString& name) {
    shared::ConnectionScope c(kMain);
    const db::Field f = db::scalarField(QStringLiteral("SELECT CRS FROM SIS_RS_FUNCIONARIO WHERE NOME_FUNCIONARIO = ? LIMIT 1"), {name});
    if (f.isNull()) return std::nullopt;
    return f.toLong();
}

QString postOf(const QString& name) {
    shared::ConnectionScope c(kMain);
    return db::scalarField(QStringLiteral("SELECT CARGO FROM SIS_RS_FUNCIONARIO WHERE NOME_FUNCIONARIO = ? LIMIT 1"), {name}).toString();
}

City cityNamed(const QString& name) {
    shared::ConnectionScope c(kMain);
    const db::Recordset rs(QStringLiteral("SELECT UF, DDD FROM ZTR_CIDADE WHERE CIDADE = ? ORDER BY CIDADE LIMIT 1"), {name});
    City city;
    // Without a row both texts stay empty, the same answer as for a city whose columns are null.
    if (rs.EOF_()) return city;
    city.uf = rs[QStringLiteral("UF")].toString();
    city.ddd = rs[QStringLiteral("DDD")].toString();
    return city;
}

} // namespace gerserv
