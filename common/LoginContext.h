#pragma once
// Who is signed in, at which workstation, for which company, on which working date:
// one object for the whole program.
//
// The sign-in dialog fills the workstation part (computer, workstation code, module,
// registered company) when it opens and the user code when the user is accepted; the
// main window fills the rest when it starts (user name and access level, the company
// settings, the working date, the access-log row). Every layer reads it from here;
// nothing reads the main window's labels for it. The main window's labels (LBLCUS,
// LBLUSUARIO, LBLCOMPUTADOR, LBLcCUVNT, LBLcMS, LBLcRSS, LBLEMPRESA, LBLCODEMPRESA,
// LBLNASHA, LBLNR_LOG) show the same values.
//
//     const LoginContext& who = login::context();
//     if (who.signedIn()) ... who.userCode ...
//     const QDate today = login::workingDate();
//
// Tests set it directly (tests/support/SignIn.h).
#include <QDate>
#include <QString>

struct LoginContext {
    // The user (sign-in dialog, then the main window).
    qint64 userCode = 0;           // CUS (LBLCUS, CUS_LOGADO); 0 while nobody is signed in
    QString userName;              // LBLUSUARIO
    int accessLevel = 0;           // NA_SHA (LBLNASHA)

    // The workstation (sign-in dialog).
    QString computer;              // LBLCOMPUTADOR, the machine's name
    qint64 workstation = 0;        // cCUVNT (LBLcCUVNT); 0 for a computer not registered
    int module = 0;                // CMS (LBLcMS), "15" for this program

    // The installation (main window, from VANTORIS_INFOSISTEMA and its company).
    qint64 registeredCompany = 0;  // cRSS (LBLcRSS), the key of the company settings
    QString companyName;           // EMPRESA (LBLEMPRESA, EMPRESA_REGISTRADA): titles, listing headers
    QString companyCode;           // CE, the company's party code (LBLCODEMPRESA, CODEMPRESA)
    QString country;               // PAIS
    QString currency;              // MOEDA (MOEDA_SISTEMA)
    QString language;              // IDIOMA
    bool messageActive = false;    // SIT_MESGER "S" (MENSAGEM_ATIVA)
    QString message;               // MENSAGER (MENSAGEM_SISTEMA)
    QString network = QStringLiteral("N");     // REDE (LBLREDE)
    QString multiStore = QStringLiteral("N");  // MS (LBLMS)

    // The session.
    qint64 accessLogRow = 0;       // NR_LOG of the "VANTORIS" access-log row (LBLNR_LOG)
    QDate workingDate;             // DATA_SISTEMA, set when the main window starts; invalid before

    bool signedIn() const { return userCode != 0; }
};

namespace login {

// The one login context of the program.
const LoginContext& context();
// For the sign-in dialog, the main window and tests: the context to fill.
LoginContext& edit();
// Back to nobody signed in (every field at its default).
void clear();

// The working date: the one the main window set, or the workstation clock's date
// before it has (a gate or a listing run without the main window).
QDate workingDate();
// The working date as the screens and messages write it, "dd/mm/yyyy" (DATA_SISTEMA).
QString workingDateText();
// The working date as statements write it, "yyyy-mm-dd" (DATA_SQL).
QString workingDateSql();
// The signed-in user's code as the writers' user columns take it (LBLCUS); empty before sign-in.
QString userCodeText();

// The registered company whose settings apply: the context's, or before the main window
// has set it, the installation's first active registration (what the main window sets).
qint64 registeredCompany();

} // namespace login
