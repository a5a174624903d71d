#pragma once
#include "common/GridTable.h"
#include "common/ListParts.h"
#include "common/SqlText.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace parties { struct Register; }

// The party search of the mail screen: a party of one kind's register (the party register table
// of common/PartyRegisters), found by name (anywhere, at the start or at the end, typed
// characters matched literally), by a document as the register stores it (CNPJ and CPF masked,
// RG and IE as typed) or by phone, a screen at a time; the result grid as a column table, and
// the one statement that reads the party chosen again by its code.
namespace partysearch {

enum class Mode { None, Name, Document, Phone };
enum class Match { None, Anywhere, Start, End };

struct Query {
    Mode mode = Mode::None;
    Match match = Match::None;
    QString text;               // the name, the document or the phone typed
    QString document;           // "CNPJ", "CPF", "RG", "IE"
};

// The columns a search and a display read of every register; one a register does not give
// (common/PartyRegisters) is read as null.
const QStringList& partyColumns();

// The search over the register in the order of the names (parties of one name by code), read a
// part at a time, or nothing when the query cannot find a row there (a document kind it does not
// know, a column the register lacks). A name containing or ending with a text of three
// characters or more is looked up through the pieces of the register's names, where it keeps
// them (the text's rarest piece, of six characters for a text that long, chosen by the server's
// estimate); a name starting with it is a range of the names' index.
std::optional<parts::List> search(const parties::Register& r, const Query& q);
// The party by its code (one "?"), active or not.
QString display(const parties::Register& r);

// GRIDRAZAO's columns: code, name (a branch's own), kind, phone, contact, city and district,
// state, documents.
const gridtable::Columns& columns();

// The name a party shows: its branch name for a branch, else its legal name.
QString shownName(const QString& cadastro, const QString& razaoSocial, const QString& nomeFilial);

} // namespace partysearch
