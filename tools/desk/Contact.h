#pragma once
#include "common/step/Result.h"

#include <QDate>
#include <QString>
#include <optional>

// A contact of the address book (SIS_AGENDA), as the screen's fields hold it, and its
// writers: each one statement as a step of its own (step::run), the owner in every condition.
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

// What the desk says of a contact that is no longer the owner's, deleted elsewhere: on a
// rewrite, and on a delete.
extern const QString kAusente, kAusenteExclusao;

// Every writer refuses, naming it, a field its column cannot hold (step::TextField: longer than
// the column, or a character no text of one line holds), with nothing written.
// Adds the owner's contact: the number the database gave it.
step::Result<qint64> add(const Contact& c, qint64 owner, const QDate& day);

// Rewrites the owner's contact as its screen read it (`version`, the change count read with
// it). Refused, with nothing written, when no contact of that number is the owner's (any
// more: kAusente), or, a moved refusal, when another workstation rewrote it since it was
// read. Columns written only when filled keep their stored values otherwise.
step::Result<> rewrite(qint64 number, qint64 owner, const Contact& c, const QDate& day, std::optional<qint64> version);
// Deletes the owner's contact as its screen read it (`version`, the change count read with it);
// refused, with nothing deleted, as the rewrite is: kAusenteExclusao, or moved when another workstation
// rewrote it since.
step::Result<> remove(qint64 number, qint64 owner, std::optional<qint64> version);

} // namespace contacts
