#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

// Names found by a text anywhere in them through their pieces: a register's triggers keep, in a
// table of its own, a row for each piece of a few characters of every name (the piece's key, the
// name, the row's key), ordered by key and name. A search reads the rows of the rarest piece of
// the typed text in name order and tests the whole text on each name there, so it reads about as
// many rows as the piece has, not the register.
namespace namepieces {

// A piece's key from a bound text ("?"), as the triggers compute it from a name's piece: the
// same for every piece the collation compares equal.
extern const QString kKey;

// The pieces of `length` characters of a typed text: at most eight, spread over it (first and
// last among them); the statement still tests the whole name, so any of them finds the same
// rows. Empty for a shorter text.
QStringList of(const QString& typed, int length = 3);

// The rarest of the pieces in a piece table (on the current connection): the one the server
// expects the fewest rows of, estimated from its index without reading them. `where` narrows the
// table's rows (" AND CADASTRO = ?") with its values.
QString rarest(const QString& table, const QStringList& pieces, const QString& where = {}, const QVariantList& values = {});

} // namespace namepieces
