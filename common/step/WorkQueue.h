#pragma once
#include <QList>
#include <QString>

// The work queue (FLUXO_TRABALHO) holds a row per controlled document, saying what it waits
// for. A step that moves a document moves its row in the same transaction: after the step's
// status writes it calls follow() for the documents it moved, and each of their active rows
// takes the document's status as it now stands; the row of a document that is no longer
// active (annulled, or deleted) is finished.
namespace step {

// The documents a queue row follows, by its kind (CTRL): each is read from its own table.
enum class Document {
    Os,    // "OS": the service order's active position (OS_ARQUIVO_POSICAO)
    Rmx,   // "RMX": VIZOR_RMX
    Rme,   // "RME": VIZOR_RME
    Rmr,   // "RMR": VIZOR_RMR
    Scpra, // "SCPRA": the purchase request, COMPRA_SCPRA
};

// The kind a queue row names the document by ("OS", "RMX", ...).
QString queueKind(Document d);

// The active queue rows of the documents take their documents' status; runs on the step's
// open connection, inside its transaction. Numbers of no document, or none, change nothing.
void follow(Document d, const QList<qint64>& numbers);
inline void follow(Document d, qint64 number) { follow(d, QList<qint64>{number}); }

} // namespace step
