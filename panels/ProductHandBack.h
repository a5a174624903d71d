#pragma once
#include "forms/HandOver.h"

#include <QString>
#include <QVector>

class QObject;
namespace ui {
class Form;
}

// Who opened the product picker, and how the chosen product goes back to it.
// Both are ordered tables of literals compared exactly, first match wins. Rows
// whose calling form belongs to another module of the product name no form here
// (empty form name) and touch nothing.
namespace picker {

// ---- Calling-form identification ----

enum class OptionRule { CopyLock, Copy, CommerceLock, ServiceLock, None };
enum class StockTypeRule { Default, Service, CopyCaller };   // "1", "3", the caller's LBLTE

struct CallerRow {
    int row;
    QString title;          // CONTEXTO_CHAMADOR tested
    bool setsOperation;
    QString operation;      // LBLOPERACAO written
    StockTypeRule stockType;
    OptionRule rule;
    QString form;           // calling form in this program; empty for another module's form
};
const QVector<CallerRow>& callerTable();   // 59 rows
const CallerRow* findCaller(const QString& title);

// What the identification sets on the picker.
struct CallerSetup {
    QString operation;       // LBLOPERACAO
    QString stockType;       // LBLTE
    enum Kind { Keep, Comercio, Servico } kind = Keep;
    bool lock = false;       // FRACOMSERV disabled
};
// What the screen opening the picker hands it (its key): whether it deals in commerce, and
// its stock type's code (a type of the stock types' table, or "TP" for every part).
struct OpenerKey {
    bool commerce = false;
    QString stockType;
    bool operator==(const OpenerKey&) const = default;
};
// Takes the calling form's commerce option and stock type from what it handed over; a rule that
// needs a form of another module, or values its opener did not hand, leaves the options as they are.
CallerSetup identifyCaller(const QString& title, const viewer::HandOver& opener = {});

// What a screen hands the picker: its title (LBLFORMULARIO) as the caller context, the start
// state, and its commerce option and stock type, read from its own controls.
viewer::HandOver handOverFrom(const ui::Form& opener);

// The name shown in LBLESTOQUE for the stock type in the label and the kind chosen.
QString stockTypeName(QObject* stockTypeLabel, bool comercio);

// ---- Hand-back ----

enum class Pattern { A, S, C, T, V, N, R, P, M, F, O, L, Z, SF };

struct HandBackRow {
    int row;
    bool testsContext;      // row 50 and the rows of this program's own screens test CONTEXTO_CHAMADOR
    QString test;
    Pattern pattern;
    QString form;           // calling form in this program; empty for another module's form
};
const QVector<HandBackRow>& handBackTable();          // 57 rows
// Screens of this program that open the picker from their product panel but have no
// row above: they take the product the way the report consoles do.
const QVector<HandBackRow>& ownScreensHandBackTable();
const HandBackRow* findHandBack(const QString& operation, const QString& callerContext);

// The chosen product as the picker's labels hold it.
struct PickedProduct {
    QString codprod, codigo, produto, pnCliente, cPartn, qtdAtual, ncm, uCom, uTrib, situacao, spe, cFamProd;
};

// One write of a pattern into the calling form.
struct Write {
    enum Op { Copy, Show, Hide, Set, Run, Caption } op;
    QString target;         // member of the calling form
    QString source;         // picker value (Copy, Caption) or fixed text (Set)
};
QVector<Write> writesOf(Pattern p);

// Writes the product into the row's calling form, when it is loaded; returns whether it wrote.
bool handBack(const HandBackRow& row, const PickedProduct& product);

} // namespace picker
