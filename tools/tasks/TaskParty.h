#pragma once
#include "panels/viewer/RecordBinder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The party a service task concerns, read from the older registers: one row of a table per
// kind (its register and the column it is found by), the display as the viewer kit's record
// over that one key; and the employee and city look-ups of the task screen.
namespace gerserv {

struct PartyRegister {
    QString kind;        // the party kind's text ("CLIENTE", ...)
    QString table;
    QString key;         // the column the party is found by
    bool byCode;         // found by its code (else by its whole name)
    bool celular;        // the register keeps a mobile number
};
const QList<PartyRegister>& partyRegisters();
// The kinds the party list offers (a stored task may name a carrier too).
QStringList partyKinds();
// The register of a kind; nullptr for a kind outside the table (then nothing is searched).
const PartyRegister* partyRegister(const QString& kind);
// The display of a register's party: the labels it fills; a key without a row leaves them.
const viewer::Record& partyDisplay(const PartyRegister& r);
// The value the party is found by: its code (nothing for a code that is not one) or its name.
std::optional<QVariant> partyKey(const PartyRegister& r, const QString& code, const QString& name);

// The employee of that exact name, and his post.
std::optional<qint64> employeeNamed(const QString& name);
QString postOf(const QString& name);

// The first city of that name: its state and area code (empty when null or not found).
struct City {
    QString uf, ddd;
};
City cityNamed(const QString& name);

} // namespace gerserv
