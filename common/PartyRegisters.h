#pragma once
#include <QString>
#include <QStringList>

// The party registers by party kind (IDtRS 1 to 49): the table each kind's parties are kept in,
// its species table, and the column groups a party's detail reads of it. Table names come only
// from here; a kind outside the list has no register. The name lists of the party selectors
// keep their own (older) list, which differs at kinds 7, 12, 33, 48 and 49.
namespace parties {

struct Register {
    int kind = 0;
    QString table;             // as the statement writes it (the database compares names without case)
    QString species;           // the register's name followed by "_ESPECIE"
    QStringList columns;       // the kind's own columns beyond those every register gives
    bool speciesColumns = true;   // kinds 11 and 26 join their species and select none of it
    bool fiscal = false;       // kinds 1 and 4: fiscal data, tax regime and part numbers
    QString fiscalTable;       // the fiscal-data table of kinds 1 and 4
    QStringList fiscalColumns;
    // The register's number among the pieces of party names (SIS_RS_NOME_PEDACO), which its
    // triggers keep: the lowest kind kept in it; 0 for a register whose names have none.
    int pieces = 0;
};

// The register of a kind given as the decimal text "1" to "49" (no blanks, no leading zeros);
// nullptr for any other text.
const Register* byKindText(const QString& kind);
const Register* byKind(int kind);

// The columns every register gives (A.), in their statement order.
const QStringList& commonColumns();

} // namespace parties
