#include "tools/desk/Contact.h"
#include "common/ChangedElsewhere.h"
#include "common/step/Step.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QStringList>

namespace contacts {

namespace {

const QString kTable = QStringLiteral("SIS_AGENDA");
const QString kMain = QStringLiteral("VANTORIS");

const char* const kKinds[][2] = {{"F", "FAMILIAR"}, {"P", "PESSOAL"}, {"T", "PROFISSIONAL"}};

// An empty field is stored as empty text, never as null (the name, street and kind columns
// take no null).
QString text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// The columns written on every save, then those written only when their field is filled.
QList<std::pair<QString, QString>> always(const Contact& c) {
    return {{QStringLiteral("RAZAO_SOCIAL"), text(c.razaoSocial)}, {QStringLiteral("APELIDO"), text(c.apelido)},
            {QStringLiteral("TIPO_CONTATO"), text(c.tipoContato)}, {QStringLiteral("ENDERECO"), text(c.endereco)},
            {QStringLiteral("BAIRRO"), text(c.bairro)},           {QStringLiteral("CIDADE"), text(c.cidade)},
            {QStringLiteral("ESTADO"), text(c.estado)},           {QStringLiteral("FAX"), text(c.fax)},
            {QStringLiteral("teleFONE"), text(c.telefone)},       {QStringLiteral("CELULAR"), text(c.celular)}};
}

QList<std::pair<QString, QString>> whenFilled(const Contact& c) {
    QList<std::pair<QString, QString>> out;
    if (!c.cep.isEmpty()) out.append({QStringLiteral("CEP"), c.cep});
    if (!c.ddd.isEmpty()) out.append({QStringLiteral("DDD"), c.ddd});
    if (!c.bip.isEmpty()) out.append({QStringLiteral("BIP"), c.bip.left(kBip)});
    if (!c.email.isEmpty()) out.append({QStringLiteral("EMAIL"), c.email});
    return out;
}

step::Refusal gone() { return step::Refusal{kAusente, ui::vbOKOnly | ui::vbExclamation}; }

} // namespace

const QString kAusente = QStringLiteral("ESTE CONTATO NÃO ESTÁ MAIS NA SUA AGENDA: FOI EXCLUÍDO EM OUTRA ESTAÇÃO. NADA FOI GRAVADO");

QString kindWord(const QString& code) {
    for (const auto& k : kKinds)
        if (code == QLatin1String(k[0])) return QString::fromLatin1(k[1]);
    return {};
}

QString kindCode(const QString& word) {
    for (const auto& k : kKinds)
        if (word == QLatin1String(k[1])) return QString::fromLatin1(k[0]);
    return {};
}

const QStringList& kindWords() {
    static const QStringList words = [] {
        QStringList w;
        for (const auto& k : kKinds) w << QString::fromLatin1(k[1]);
        return w;
    }();
    return words;
}

step::Result<qint64> add(const Contact& c, qint64 owner, const QDate& day) {
    return step::run([&] {
        step::Transaction tx(kMain);
        db::NewRow row(kTable);
        row.set(QStringLiteral("CF"), owner).set(QStringLiteral("DT_CADE"), day);
        for (const auto& [col, v] : always(c)) row.set(col, v);
        for (const auto& [col, v] : whenFilled(c)) row.set(col, v);
        const qint64 number = row.Update();
        tx.commit();
        return number;
    });
}

step::Result<> rewrite(qint64 number, qint64 owner, const Contact& c, const QDate& day, std::optional<qint64> version) {
    QStringList sets{QStringLiteral("DT_ATUALIZACAO = ?")};
    db::Params params{day};
    for (const auto& list : {always(c), whenFilled(c)})
        for (const auto& [col, v] : list) {
            sets << col + QStringLiteral(" = ?");
            params << v;
        }
    const QString where = QStringLiteral(" WHERE NR_CONTATO = ? AND CF = ?");
    params << number << owner << rules::asshown::countRead(version);
    return step::run([&] {
        step::Transaction tx(kMain);
        // Only the contact as its screen read it is rewritten: a rewrite made meanwhile
        // elsewhere is never lost under this one.
        const qint64 rows = db::Execute(QStringLiteral("UPDATE SIS_AGENDA SET ") + sets.join(QStringLiteral(", ")) +
                                            rules::asshown::kCountsOneMore + where + rules::asshown::kAsRead,
                                        params);
        if (rows > 0) {
            tx.commit();
            return;
        }
        if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM SIS_AGENDA") + where, {number, owner}).toLongLong() == 0) step::refuse(gone());
        step::Refusal moved{rules::changedElsewhere(QStringLiteral("O CONTATO ") + QString::number(number)), ui::vbOKOnly | ui::vbExclamation};
        moved.moved = true;
        step::refuse(moved);
    });
}

step::Result<> remove(qint64 number, qint64 owner) {
    return step::run([&] {
        step::Transaction tx(kMain);
        if (db::Execute(QStringLiteral("DELETE FROM SIS_AGENDA WHERE NR_CONTATO = ? AND CF = ?"), {number, owner}) == 0) step::refuse(gone());
        tx.commit();
    });
}

} // namespace contacts
