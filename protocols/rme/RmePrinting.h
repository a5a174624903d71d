#pragma once
#include "protocols/rme/RmeStep.h"

#include <QString>
#include <optional>

// What the internal dispatch screen prints for a step: decided from the department's procedure
// code, the step and the RME type alone, so the choice is read without a screen.
namespace rme {

struct PrintPlan {
    bool labels = false;            // the label question, then one stock label per item row
    QString sheet;                  // the protocol printed after them; empty: none
    bool protocolQuestion = false;  // the sheet only on Yes to the protocol question
    bool reprinted = false;         // "Documento Reimpresso Com Sucesso !!!" once it is out
};

PrintPlan printPlan(Dept prc, int pke, std::optional<qint64> rmeType);

} // namespace rme
