#pragma once
// The tables the purchase-request form reads its identity from: the procedure of a calling
// context, the request type a module or a context gives, and the type a list takes from the
// screen the user came from. Data only; the form reads them with one loop each.
#include <QString>
#include <optional>

namespace scpra {

struct Procedure {
    QString prc;
    QString title;              // LBLMDADOS; "CMER-SPRA" marks the steps filed under the caller's name
    bool byCaller() const { return title == QLatin1String("CMER-SPRA"); }
};
// The procedure of the calling context (first match: a "SCPRA..." context, "ANALISE SCPRA",
// "STATUS COMPRA", anything else).
Procedure procedureFor(const QString& context);

struct RequestType {
    QString caption;            // the window's caption
    int type = 0, department = 0, stock = 0;   // IDtSCPRA, DOE, TE
    bool chosen = false;        // the user picks the type from the type list
};
// The type of the running module or the caller's context, in the table's order; nothing when
// no row matches (the screen keeps what it had).
std::optional<RequestType> typeFor(int module, const QString& context);
// The two types the technical supervisor picks between.
inline const char* const kTiposSupervisor[] = {"DEPTO - SERVIÇO/ TECNICO", "DEPTO - SERVIÇO/ADM"};

// The type of the requests a list shows for the screen the user came from; nothing when the
// context names none.
std::optional<int> listTypeFor(const QString& previousContext);

} // namespace scpra
