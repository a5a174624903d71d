#pragma once
// The entry of received goods into central stock, one writer for the receipt protocol's
// released dispatches and the internal dispatch protocol's documents. What differs by caller
// (entry code, controlling document kind, link column, whether the party's branch and which
// status are written) is a row of the callers' table.
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace stock {

// Whose goods enter: the receipt protocol (RMR) or the internal dispatch protocol (RME).
enum class Source { Rmr, Rme };

struct Caller {
    QString CTRL;                  // kind of document stored in the entry
    QHash<int, int> cMIOEByType;   // entry code by the document's type; a type not listed: cMIOEOther
    QVariant cMIOEOther;           // null: no code
    bool writesCMZ = true;         // the party's head-office or branch code
    int SPK = 0;                   // status of the entry; 0: the caller gives its own
    QString linkColumn;            // column of estoque_central_entrada that names the document
};
// The caller's row.
const Caller& caller(Source source);

// What the caller knows of the document whose goods enter; an absent code is stored as null.
// The entry's company (CE) is the installation's.
struct Entry {
    Source source = Source::Rmr;
    std::optional<qint64> type;   // the document's type (RMR type)
    std::optional<qint64> NR_FISCAL, TE, IDtRS, cRS, cMZ, CUS;
    qint64 NR_CTRL = 0;     // the controlling document (the released dispatch, the RME)
    qint64 document = 0;    // the linked document (the RMR, the RME)
    int SPK = 0;            // when the caller's row leaves the status to the caller; 0: none (null)
};

// Inserts the entry on the open connection, inside the caller's transaction, and answers the
// key generated for this very insert.
qint64 GRAVAR_ESTOQUE_CENTRAL(const Entry& e);
// Inserts the link from the entry to its document, on the open connection.
void GRAVAR_ESTOQUE_CENTRAL_SAIDA(const Entry& e, qint64 idestq);

} // namespace stock
