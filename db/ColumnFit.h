#pragma once
#include <QString>
#include <QStringList>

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
    QString charset;      // lower case, as the definition names it; empty when it names none (the table's)
    QString text;         // the type as written: "varchar(500)", "enum('A','B')"
    bool valid() const { return !family.isEmpty(); }
};

// A column definition after its name ("varchar(255) DEFAULT NULL", "INT NOT NULL ...",
// "enum('A','B') CHARACTER SET latin1 ...").
ColumnType parseColumnType(const QString& definition);

// True for a type that holds text in a character set: CHAR, VARCHAR, the TEXT types, ENUM, SET.
bool holdsText(const ColumnType& t);

// True when every value of `from` fits `to` unchanged.
bool holdsEvery(const ColumnType& to, const ColumnType& from);

// True when `a` is of the type of `b` and holds more: the wider one a site's rows may rely on.
bool wider(const ColumnType& a, const ColumnType& b);

// A condition on `column` (a quoted name) true for the rows whose value `to` cannot hold
// unchanged; empty when `to` holds every value of `from`. A value is unchanged when it reads
// back as it was: the same characters, the same number, the same member.
QString misfitCondition(const QString& column, const ColumnType& to, const ColumnType& from);

} // namespace db
