#pragma once
#include "common/step/Step.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The rules of the entry sheet of a service order: the accessory checklist of the product
// classes, the IBM label checks, the photo paths and the correction's one transaction.
// They take values and return refusals as values; the screen shows them.
namespace entrysheet {

// ---- Accessory checklist -------------------------------------------------------------

// What the checklist shows for a product class code (exact text: "1" to "8", "10" to "14").
struct AccessoryLayout {
    bool namesClass = true;   // false for "11" to "13": the class name shown stays as it was
    QString className;
    QStringList rows;         // accessory names of rows 1.. shown
};
AccessoryLayout accessoryLayout(const QString& classCode);

// The first asked accessory without an answer (rows counted from 1), with its question;
// none when every asked row is answered or the class asks nothing. `answers` holds the
// eight answer texts, an empty text being no answer.
struct Unanswered {
    int row = 0;
    QString question;
};
std::optional<Unanswered> firstUnansweredAccessory(const QString& classCode, const QStringList& answers);

// ---- IBM labels ----------------------------------------------------------------------

// The situation of the 52S label the user marked.
enum class LabelSituation { Ok, Missing, OtherSupplier, PartNumberOnInvoice };

// The 52S label read by the barcode reader: part number at positions 4-10, country "BR" at
// 11-12 (not asked of another supplier's label), letter C, D, M or L at 19.
struct LabelCheck {
    QString partNumber;    // positions 4-10, as far as the label reaches
    QString refusal;       // empty: accepted
    bool emptiesLabel = false;   // the refused reading is thrown away
};
LabelCheck check52S(const QString& label, LabelSituation situation);

// The yellow label of the parts-return control: the first empty field (0 REF, 1 FIL,
// 2 MATRICULA, 3 DEFEITO) and its message; none when all four hold text.
struct YellowGap {
    int field = 0;
    QString message;
};
std::optional<YellowGap> firstYellowGap(const QString& ref, const QString& fil, const QString& registration, const QString& defect);

// Whether a reading came as fast as a barcode reader types: 99 accepted (at most one second
// apart), 0 refused, -1 refused with the reading's result kept (another minute).
int readingTime(const QString& start, const QString& end);

// ---- Product photo -------------------------------------------------------------------

// The folder the product photos live under: the company's setting DIR_FOTO_PRODUTO; a
// relative folder is taken from the program's own tree. Empty without a setting.
QString photoFolder(qint64 company);
// The photo file name the product register holds for a product code; empty without one.
QString photoName(const QString& productCode);
// The main and the second photo path of a file name under the folder; none for an empty
// folder or a name that is not a plain file name (a separator, "..", a drive).
std::optional<QPair<QString, QString>> photoPaths(const QString& folder, const QString& name);

// ---- Correction ----------------------------------------------------------------------

struct IbmBlock {
    QString label52S;
    bool good = false;          // "Boa" selected: CDI_TIPO "BOA", else "RUIM"
    QString ref, fil, registration, defect;
    bool fromStock = false;     // "Recebida do estoque com defeito"
    bool divergent = false;
    QString bornOn, lastCharge; // "####/##" as typed, empty when the box shows its mask
};

// The order's active entry sheet and its IBM block as stored, as one text (empty when the
// order has none), on the current connection; `lock` holds both rows for the transaction.
QString storedSheet(qint64 nrOs, bool lock = false);

struct Correction {
    qint64 nrOs = 0;
    QString loadedSheet;        // storedSheet() as the screen showed the order
    QString rmr;                // the order's receipt protocol, as shown
    QString serial;             // the new serial; empty: no serial correction
    QString shownSerial;        // the serial the order showed
    QString observation;
    QString serviceType;        // "NORMAL", "AGENDADO" or empty
    QDate delivery;             // invalid: none
    QString mentionedDefect;
    QString defectKind;         // "S" solid, "I" intermittent, empty: none chosen
    QString defectCode;         // cDEF of the listed defect, as text; empty: none chosen
    QString party;              // the customer's party code, as shown
    QString branchItautec, customerItautec;
    QStringList accessories;    // the eight answers; an empty text is no answer
    bool ibm = false;
    IbmBlock ibmBlock;
};

// An open order (active, status under 600) other than `nrOs` carrying the serial: the
// refusal naming it; empty when none. Reads on the current connection.
QString duplicateSerial(qint64 nrOs, const QString& serial);

// Saves the correction in one transaction: the serial of the order and of its return-ledger
// rows (when a new one is given, under the serial's lock row, refused when an open order
// took it meanwhile), the active entry sheet (updated, or inserted with everything filled)
// and, for an IBM customer, the sheet's IBM block. Refused when another workstation saved
// the sheet or the serial since the order was shown. Nothing is written on a refusal. Gives
// back the entry sheet written.
step::Result<qint64> save(const Correction& c);

} // namespace entrysheet
