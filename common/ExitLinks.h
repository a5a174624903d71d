#pragma once
#include <QString>

// An RMX may have several rows in its exit book (FISCAL_ARQLF_ARQSAIDA), and a fiscal
// record several RMXs there. The screens show one: the active link with the lowest key.
// These joins bring that one row in under the alias given, so no statement repeats rows.

// Joins the link of the RMX bound to the one "?" of the fragment.
QString exitLinkOfRmx(const QString& alias);
// Joins the link of the fiscal record in `nrFiscalColumn` (a column of the statement).
QString exitLinkOfFiscalRecord(const QString& alias, const QString& nrFiscalColumn);
