#pragma once
#include "protocols/RmxRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the expedition screen reads when it shows an RMX, as functions over the database
// that fill an RmxRecord: the header with everything joined to it, the first unit, the
// remittance, the emitter and recipient panel, the company's fiscal profile and the billing
// definition. They show nothing: the messages a load gives come back as values, in order.
// The item grids are the screen's (rmxgrids); MOSTRAR_DADOS calls both.
namespace rmxdisplay {

// The header statement: one row per RMX whatever its joins (the exit-book link, transport,
// volume, exit control, billing log and receivable each by its lowest active key). False
// when there is no active RMX of that number; the record is then left as it was.
bool readHeader(qint64 rmx, RmxRecord& r);
// The first active unit of a type-1 RMX (lowest item) with its order, restriction, IBM
// backing and customer order: control number, order, unit and product labels. Nothing when
// the RMX has no active unit.
void readFirstUnit(qint64 rmx, RmxRecord& r);
// "NR REMESSA" and the lowest active remittance that carries the RMX ("0" when none).
void readRemittance(qint64 rmx, RmxRecord& r);

// The emitter (the company of `companyCode`) and the recipient of the fiscal record
// (customer, supplier or company), with a customer's billing profile (the commerce one for
// pre-invoice type 20), flags and fiscal settings; for types other than 3 and 5 the due
// date and the participant code. A party that is not found leaves its labels as they are.
void MOSTRAR_DADOS_EMITDEST(RmxRecord& r, const QString& companyCode, const QDate& workingDate);

// The company's fiscal profile (regime, tax code, state), its PIS, COFINS and ICMS rates and
// the document's CFOP. Returns the messages to show: a company without an active profile,
// a product without NCM where the ICMS rate needs it.
QStringList MOSTRAR_DADOS_FISCAIS(RmxRecord& r, qint64 registeredCompany);

// Whether the closing makes a receivable and instalments, an invoiced customer order's
// payment labels, the due date and the currency labels.
void DEFINIR_FATURAMENTO(RmxRecord& r, const QDate& workingDate);

extern const QString kSemPerfilFiscal;
extern const QString kSemNcm;

} // namespace rmxdisplay
