#pragma once
#include "common/RuleEngine.h"

#include <QString>
#include <optional>

// The check of a justification at the human-resources desk, as a function of what was
// entered: the first refusal, and the field the user is to fix.
namespace hrdesk {

struct Entry {
    QString type, typeId;       // the list's text and its identifier
    QString date;               // "dd/mm/yyyy", "__/__/____" when untyped
    QString motive, motiveId;
};

enum class Field { Type, Date, Motive };

struct Refused {
    rules::Refusal refusal;
    Field field;
};

std::optional<Refused> check(const Entry& e);

// "Concluir" after a passing check: nothing keeps justifications, and the desk says so.
extern const QString kNaoGravada;

} // namespace hrdesk
