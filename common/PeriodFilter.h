#pragma once
#include "common/SqlText.h"

#include <QDate>
#include <QString>

// Appends the date conditions of a report screen's period panel to a query whose
// WHERE clause is already open: each condition starts with " AND " and binds its
// values. Nothing is appended for an empty kind, an untyped field, an unknown kind
// or a column choice the kind does not offer.
//   column  - the text of the date-column list ("RECEBIMENTO", "NF ENTRADA", ...)
//   kind    - the text of the kind list ("MES/ANO", "PERIODO", ...)
//   field   - the single masked field (its mask follows the kind)
//   from/to - the period bounds, dd/mm/yyyy
//   year    - the year list's text; part - the part list's text ("1" to "6")
// The conditions compare the bare column with day bounds (col >= ? AND col < ?),
// so an index on it serves them; "DIA" and "DIA/MES" alone test the day of the date.
// Reads the working date (login::workingDate) for "MES ATUAL" and "A VENCER". Returns 0.
int MONTAR_FILTRO_PERIODO(SqlText& sql, const QString& column, const QString& kind, const QString& field,
                          const QString& from, const QString& to, const QString& year, const QString& part);
// Same, on the shared buffer TEXTO_SQL.
int MONTAR_FILTRO_PERIODO(const QString& column, const QString& kind, const QString& field, const QString& from,
                          const QString& to, const QString& year, const QString& part);

namespace periodfilter {
// The same conditions on a column the caller names (its own code, never typed text), for a
// screen whose date-column list names columns of its own statement.
int onColumn(SqlText& sql, const QString& column, const QString& kind, const QString& field, const QString& from,
             const QString& to, const QString& year, const QString& part);
// The span of part n of a year for "BIMESTRE" (1-6), "TRIMESTRE" (1-4), "SEMESTRE" (1-2);
// false for another part.
bool span(const QString& kind, int year, int part, QDate& first, QDate& last);
} // namespace periodfilter
