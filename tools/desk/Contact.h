#pragma once
#include <QDate>
#include <QString>
#include <optional>

// A contact of the address book (SIS_AGENDA), as the screen's fields hold it, and its
// writers: each one statement in a transaction of its own, the owner in every condition.
namespace contacts {

struct Contact {
    QString razaoSocial, apelido, tipoContato, endereco, cep, bairro, cidade, estado, ddd, fax, telefone, celular, bip, email;
};

// The kinds: stored code and shown word.
QString kindWord(const QString& code);   // "F" -> "FAMILIAR"; empty for an unknown code
QString kindCode(const QString& word);   // "FAMILIAR" -> "F"; empty for an unknown word
const QStringList& kindWords();

constexpr int kBip = 15;   // the pager column's length
// The lengths of the name, nickname and e-mail columns.
constexpr int kNome = 120, kApelido = 60, kEmail = 120;

// Adds the owner's contact; returns the number the database gave it.
qint64 add(const Contact& c, qint64 owner, const QDate& day);

enum class Outcome { Written, Gone, Moved };
// Rewrites the owner's contact as its screen read it (`version`, the change count read with
// it); Gone when no contact of that number is the owner's (any more), Moved when another
// workstation rewrote it since it was read (nothing written). Columns written only when
// filled keep their stored values otherwise.
Outcome rewrite(qint64 number, qint64 owner, const Contact& c, const QDate& day, std::optional<qint64> version);
// Deletes the owner's contact; false when none of that number was the owner's.
bool remove(qint64 number, qint64 owner);

} // namespace contacts
