#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// Whether a column's new definition holds every value its old one may hold, and where it does
// not, the rows whose values it would cut or change: the schema's steps look before they narrow.
namespace db {

struct ColumnType {
    QString family;    // lower case: "varchar", "int", "decimal", "text", "enum", ...
    qint64 length = -1;   // characters (bytes for binary and text types), digits of a decimal; -1 when none
    int scale = 0;        // a decimal's digits after the point
    bool isUnsigned = false;
    bool notNull = false;
    QStringList members;  // an ENUM's or SET's, as written
    QString charset;      // lower case, as the definition names it (or its collation); empty when it names none
    QString collation;    // lower case, as the definition names it; empty when it names none
    QString text;         // the type as written: "varchar(500)", "enum('A','B')"
    bool valid() const { return !family.isEmpty(); }
};

// A column definition after its name ("varchar(255) DEFAULT NULL", "INT NOT NULL ...",
// "enum('A','B') CHARACTER SET latin1 ...").
ColumnType parseColumnType(const QString& definition);

// True for a type that holds text in a character set: CHAR, VARCHAR, the TEXT types, ENUM, SET.
bool holdsText(const ColumnType& t);

// What the server gives a text column that names no character set or collation of its own.
struct TextDefaults {
    QString charset, collation;                   // the column's table's
    QHash<QString, QString> collationOfCharset;   // a set named alone takes its default collation
    QHash<QString, int> bytesPerCharacter;        // each set's, at most
};
// The server's character sets, each with its default collation and its longest character.
TextDefaults serverTextDefaults(QSqlDatabase c);
// The table's set and collation from its options ("... DEFAULT CHARSET=utf8mb4 COLLATE=...").
TextDefaults tableTextDefaults(const TextDefaults& server, const QString& tableOptions);
// A table's once a statement names its set, its collation or both (empty: not named): a set
// named alone takes its default collation, a collation named alone its set.
TextDefaults retabled(TextDefaults table, const QString& charset, const QString& collation);

// A type as the server keeps it in a table: a text in its own set and collation, else in the
// table's; a set named alone takes its default collation, a collation named alone its set.
ColumnType inTable(ColumnType t, const TextDefaults& table);
// A column as ALTER TABLE ... CONVERT TO CHARACTER SET leaves it: a text in the new set and
// collation (the set's default when none is named), a TEXT type made larger where the new set's
// characters take more bytes, so that it holds as many; any other type as it was.
ColumnType converted(ColumnType t, const QString& charset, const QString& collation, const TextDefaults& server);

// True when every value of `from` fits `to` unchanged. A text type's set is weighed as named:
// pass both as the table keeps them (inTable, converted).
bool holdsEvery(const ColumnType& to, const ColumnType& from);

// True when `a` is of the type of `b` and holds more: the wider one a site's rows may rely on.
bool wider(const ColumnType& a, const ColumnType& b);

// A condition on `column` (a quoted name) true for the rows whose value `to` cannot hold
// unchanged; empty when `to` holds every value of `from`. A value is unchanged when it reads
// back as it was: the same characters (trailing spaces and bytes included), the same number,
// the same member.
QString misfitCondition(const QString& column, const ColumnType& to, const ColumnType& from);

// A column of a unique key, before and after a change; `prefix` characters of it when the key
// takes only those.
struct KeyPart {
    QString column;   // quoted
    ColumnType from, to;
    int prefix = 0;
};
// True when the key compares a part otherwise after the change: a text in another collation or
// set may take two values the key held apart for one.
bool comparesOtherwise(const QVector<KeyPart>& parts);
// A condition on `table` (quoted, with its database) true for the rows whose key, its parts read
// as `to`, another row would hold too; empty when no part compares otherwise.
QString keyClashCondition(const QString& table, const QVector<KeyPart>& parts);

} // namespace db
