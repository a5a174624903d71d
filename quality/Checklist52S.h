#pragma once
#include "quality/VerdictUnit.h"

#include <QDate>

// Checklist of an approved IBM unit and the sequence of its 52S label.
namespace veldo {

// Week of the 52S label: ISO 8601 week of the date and the last two digits of its week-year.
struct LabelWeek { QString ano; QString wek; };
LabelWeek labelWeek(const QDate& d);

// Sequence text after the last stored one: "001".."999", then "A00".."A99", "B00", ...
// in the letter order A to V, X, W, Z; with its ordering counter (SQC). False when exhausted.
bool nextSequence(const QString& last, bool lastIsNull, QString* seq, int* sqc);

void GRAVAR_CHKLIST(VerdictUnit& u);
// Sets the unit's sequence (seqYear, seqOrder, seqText, seqLetter) for its week under the lock of
// the part number and week (inside the unit's transaction).
void GERAR_SEQSTR(VerdictUnit& u);
void GRAVAR_CHKLIST_DETALHE(VerdictUnit& u);
// Print prompt of the checklist; the system keeps no checklist printout, so nothing is printed.
void IMPRESSAO_CHECKLIST();

} // namespace veldo
