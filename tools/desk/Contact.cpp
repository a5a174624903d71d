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

// The columns, each a text of one line as long as its column: those written on every save, then
// those written only when their field is filled.
struct Column {
    const char* name;
    QString Contact::*text;
    step::TextField field;
    bool always;
    bool cut = false;   // stored as its first characters, never refused as too long
};
const Column kColumns[] = {
    {"RAZAO_SOCIAL", &Contact::razaoSocial, {QStringLiteral("O NOME DO CONTATO"), kNome}, true},
    {"APELIDO", &Contact::apelido, {QStringLiteral("O APELIDO DO CONTATO"), kApelido}, true},
    {"TIPO_CONTATO", &Contact::tipoContato, {QStringLiteral("O TIPO DO CONTATO"), 1}, true},
    {"ENDERECO", &Contact::endereco, {QStringLiteral("O ENDEREÇO DO CONTATO"), 150}, true},
    {"BAIRRO", &Contact::bairro, {QStringLiteral("O BAIRRO DO CONTATO"), 120}, true},
    {"CIDADE", &Contact::cidade, {QStringLiteral("A CIDADE DO CONTATO"), 120}, true},
    {"ESTADO", &Contact::estado, {QStringLiteral("O ESTADO DO CONTATO"), 2}, true},
    {"FAX", &Contact::fax, {QStringLiteral("O FAX DO CONTATO"), 9}, true},
    {"teleFONE", &Contact::telefone, {QStringLiteral("O TELEFONE DO CONTATO"), 9}, true},
    {"CELULAR", &Contact::celular, {QStringLiteral("O CELULAR DO CONTATO"), 9}, true},
    {"CEP", &Contact::cep, {QStringLiteral("O CEP DO CONTATO"), 9}, false},
    {"DDD", &Contact::ddd, {QStringLiteral("O DDD DO CONTATO"), 4}, false},
    {"BIP", &Contact::bip, {QStringLiteral("O BIP DO CONTATO"), kBip}, false, true},
    {"EMAIL", &Contact::email, {QStringLiteral("O EMAIL DO CONTATO"), kEmail}, false},
};

// What a save writes to the column: none for a column written only when its field is filled.
// An empty field is stored as empty text, never as null (the name, street and kind columns take
// no null).
std::optional<QString> stored(const Column& col, const Contact& c) {
    QString v = c.*col.text;
    if (!col.always && v.isEmpty()) return std::nullopt;
    if (col.cut) v = v.left(col.field.chars);
    return v.isNull() ? QStringLiteral("") : v;
}

QList<std::pair<QString, QString>> written(const Contact& c) {
    QList<std::pair<QString, QString>> out;
    for (const Column& col : kColumns)
        if (const std::optional<QString> v = stored(col, c)) out.append({QString::fromLatin1(col.name), *v});
    return out;
}

// A field its column cannot hold as written is refused, and nothing is written.
void requireStorable(const Contact& c) {
    for (const Column& col : kColumns)
        if (const std::optional<QString> v = stored(col, c)) step::require(*v, col.field);
}

QString absent(const QString& notDone) {
    return QStringLiteral("ESTE CONTATO NÃO ESTÁ MAIS NA SUA AGENDA: FOI EXCLUÍDO EM OUTRA ESTAÇÃO. ") + notDone;
}

// The owner's contact as its screen read it (`version`, the change count read with it); the
// refusals say what was not done (`notDone`).
step::AsShown asRead(qint64 number, qint64 owner, std::optional<qint64> version, const QString& notDone) {
    return {kTable,
            QStringLiteral("NR_CONTATO = ? AND CF = ?"),
            {number, owner},
            rules::asshown::kCountIs,
            {rules::asshown::countRead(version)},
            step::Refusal{absent(notDone), ui::vbOKOnly | ui::vbExclamation},
            rules::movedRefusal(rules::Noun::masculine(QStringLiteral("CONTATO ") + QString::number(number)), ui::vbOKOnly | ui::vbExclamation,
                                notDone)};
}

} // namespace

const QString kAusente = absent(rules::kNadaGravado);
const QString kAusenteExclusao = absent(rules::kNadaExcluido);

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
        requireStorable(c);
        step::Transaction tx(kMain);
        db::NewRow row(kTable);
        row.set(QStringLiteral("CF"), owner).set(QStringLiteral("DT_CADE"), day);
        for (const auto& [col, v] : written(c)) row.set(col, v);
        const qint64 number = row.Update();
        tx.commit();
        return number;
    });
}

step::Result<> rewrite(qint64 number, qint64 owner, const Contact& c, const QDate& day, std::optional<qint64> version) {
    QStringList sets{QStringLiteral("DT_ATUALIZACAO = ?")};
    db::Params values{day};
    for (const auto& [col, v] : written(c)) {
        sets << col + QStringLiteral(" = ?");
        values << v;
    }
    return step::run([&] {
        requireStorable(c);
        step::Transaction tx(kMain);
        // Only the contact as its screen read it is rewritten: a rewrite made meanwhile
        // elsewhere is never lost under this one.
        step::changeAsShown(asRead(number, owner, version, rules::kNadaGravado), sets.join(QStringLiteral(", ")) + rules::asshown::kCountsOneMore, values);
        tx.commit();
    });
}

step::Result<> remove(qint64 number, qint64 owner, std::optional<qint64> version) {
    return step::run([&] {
        step::Transaction tx(kMain);
        // Only the contact as its screen read it is deleted: one rewritten elsewhere meanwhile
        // is left for the user to see again.
        step::removeAsShown(asRead(number, owner, version, rules::kNadaExcluido));
        tx.commit();
    });
}

} // namespace contacts
