#include "tools/desk/Contact.h"
#include "common/ChangedElsewhere.h"
#include "common/step/AsShown.h"
#include "common/step/PlainText.h"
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

// Every field of the contact is a text of one line.
void requirePlain(const Contact& c) {
    const std::pair<const QString*, const char*> fields[] = {
        {&c.razaoSocial, "O NOME DO CONTATO"}, {&c.apelido, "O APELIDO DO CONTATO"}, {&c.tipoContato, "O TIPO DO CONTATO"},
        {&c.endereco, "O ENDEREÇO DO CONTATO"}, {&c.cep, "O CEP DO CONTATO"},         {&c.bairro, "O BAIRRO DO CONTATO"},
        {&c.cidade, "A CIDADE DO CONTATO"},      {&c.estado, "O ESTADO DO CONTATO"},   {&c.ddd, "O DDD DO CONTATO"},
        {&c.fax, "O FAX DO CONTATO"},            {&c.telefone, "O TELEFONE DO CONTATO"}, {&c.celular, "O CELULAR DO CONTATO"},
        {&c.bip, "O BIP DO CONTATO"},            {&c.email, "O EMAIL DO CONTATO"}};
    for (const auto& [text, what] : fields) step::requirePlain(*text, QString::fromUtf8(what));
}

// The owner's contact as its screen read it (`version`, the change count read with it).
step::AsShown asRead(qint64 number, qint64 owner, std::optional<qint64> version) {
    return {kTable,
            QStringLiteral("NR_CONTATO = ? AND CF = ?"),
            {number, owner},
            rules::asshown::kCountIs,
            {rules::asshown::countRead(version)},
            step::Refusal{kAusente, ui::vbOKOnly | ui::vbExclamation},
            rules::movedRefusal(QStringLiteral("O CONTATO ") + QString::number(number), ui::vbOKOnly | ui::vbExclamation)};
}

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
        requirePlain(c);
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
    db::Params values{day};
    for (const auto& list : {always(c), whenFilled(c)})
        for (const auto& [col, v] : list) {
            sets << col + QStringLiteral(" = ?");
            values << v;
        }
    return step::run([&] {
        requirePlain(c);
        step::Transaction tx(kMain);
        // Only the contact as its screen read it is rewritten: a rewrite made meanwhile
        // elsewhere is never lost under this one.
        step::changeAsShown(asRead(number, owner, version), sets.join(QStringLiteral(", ")) + rules::asshown::kCountsOneMore, values);
        tx.commit();
    });
}

step::Result<> remove(qint64 number, qint64 owner, std::optional<qint64> version) {
    return step::run([&] {
        step::Transaction tx(kMain);
        // Only the contact as its screen read it is deleted: one rewritten elsewhere meanwhile
        // is left for the user to see again.
        step::removeAsShown(asRead(number, owner, version));
        tx.commit();
    });
}

} // namespace contacts
