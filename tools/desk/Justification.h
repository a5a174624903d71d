#pragma once
#include "common/RuleEngine.h"

#include <QString>
#include <optional>

// The check of a justification at the human-resources desk, as a function of what was
// entered: the first field the user is to fix, and its refusal.
namespace hrdesk {

struct Entry {
    QString type, typeId;       // the list's text and its identifier
    QString date;               // "dd/mm/yyyy", "__/__/____" when untyped
    QString motive, motiveId;
};

enum class Field { Type, Date, Motive };

// The first field that is missing or wrong; none when the entry passes.
std::optional<Field> wrongField(const Entry& e);
// What the desk says of that field.
rules::Refusal refusalOf(const Entry& e, Field f);

// "Concluir" after a passing check: nothing keeps justifications, and the desk says so.
extern const QString kNaoGravada;

} // namespace hrdesk
