#pragma once
#include <QString>

// What the internal dispatch screen prints for a step: decided from the department's procedure
// code, the step and the RME type alone, so the choice is read without a screen.
namespace rme {

struct PrintPlan {
    bool labels = false;            // the label question, then one stock label per item row
    QString sheet;                  // the protocol printed after them; empty: none
    bool protocolQuestion = false;  // the sheet only on Yes to the protocol question
    bool reprinted = false;         // "Documento Reimpresso Com Sucesso !!!" once it is out
};

PrintPlan printPlan(const QString& prc, const QString& pke, const QString& rmeType);

} // namespace rme
