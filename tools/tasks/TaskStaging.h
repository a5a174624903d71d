#pragma once
#include "common/step/Step.h"

#include <QList>
#include <QString>
#include <QVariant>

// IMPRCORREIO: the service tasks staged for printing, by workstation. A staging empties the
// workstation's own rows and writes its new ones in one step; no other workstation's rows are
// touched. Nothing in this program prints them.
namespace gerserv {

// One staged row; an empty text leaves its column unwritten.
struct StagedTask {
    QString nrMsg, status, nomeEmitente, dtEm, hora, assunto, sitServ, nomeRedator, cf, texto, nomeUsuario;
};

// The row of a work-list line (its eight cells, as the list shows them).
StagedTask fromListRow(const QStringList& cells);

// Replaces the workstation's staged rows by these (none: it is left empty); refused, nothing
// of it is written.
step::Result<> stage(qint64 workstation, const QList<StagedTask>& rows);

} // namespace gerserv
