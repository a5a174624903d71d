#pragma once
#include <QString>

// The party of a fiscal document as the NF-e viewers name it: from the register of its kind
// (customers 1, suppliers 4, companies of the group 10, foreign suppliers 28; the register
// table of common/PartyRegisters), with the text of its kind and of its registration kind.
// A branch ("FILIAL") is named by its branch name, any other party by its legal name.
namespace parties {

struct Named {
    enum class Status { NoRegister, Missing, Found } status = Status::NoRegister;
    QString kindText;        // TIPO_RS
    QString registration;    // CADASTRO
    QString legalName;       // RAZAO_SOCIAL (empty when null)
    QString branchName;      // NOME_FILIAL
    bool legalNameNull = true;
    // NOME_FILIAL for a branch, else RAZAO_SOCIAL.
    QString name() const { return registration == QLatin1String("FILIAL") ? branchName : legalName; }
};

// Whether the viewers name a party of this kind ("1", "4", "10", "28", compared as text).
bool namedByViewers(const QString& kindText);
// One statement over the kind's register, the code bound; a kind the viewers do not name, or a
// code that is no key, reads nothing (NoRegister); a code without its row is Missing.
Named nameOf(const QString& kindText, const QString& code);

} // namespace parties
