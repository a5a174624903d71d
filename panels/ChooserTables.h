#pragma once
#include <QString>
#include <vector>

// The chooser's three caller tables: set-up on opening, hand-back on "Confirmar",
// emptying on "Cancelar". Each is keyed by the caller's exact title.
namespace chooser {

struct SetupRow {
    const char* title;
    const char* cmzFrom;      // caller member copied into LBLCMZ; nullptr: not copied
    const char* matrizFrom;   // caller member copied into LBLMATRIZ
    bool idtrs;               // LBLIDtRS from the caller's LBLIDtRS
    bool especie;             // LBLESPECIEMATRIZ from the caller's LBLESPECIE
    int optMatrizFilial;      // 1 shows OPTMATRIZFILIAL, -1 hides it, 0 leaves it
    const char* crsFrom;      // caller member copied into the chooser's LBLCRS
};

enum class Value { PartyCode, Especie, EspecieMatriz, Name, ScopeDefault, ScopeThree, ScopeTwo, No, Yes };
enum class Target { Text, Visible, Enabled, Checked, Caption };

struct Write {
    const char* member;
    Value value;
    Target target = Target::Text;
};

struct HandBackRow {
    std::vector<const char*> titles;
    std::vector<Write> writes;
    bool custom = false;      // written by code of its own (the customer register)
};

struct CancelRow {
    const char* title;
    std::vector<const char*> members;
};

const std::vector<SetupRow>& setupRows();
const std::vector<HandBackRow>& handBackRows();
const std::vector<CancelRow>& cancelRows();

} // namespace chooser
