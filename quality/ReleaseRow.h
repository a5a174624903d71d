#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

// The row that releases a service order to shipping (OS_DISPONIVEL). Each screen that
// releases fills the values from what it shows; one writer adds the row.
namespace veldo {

struct ReleaseRow {
    qint64 NR_OS = 0;
    // Null values stay null in the row (QVariant of the column's type, or invalid).
    QVariant RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, OCC, CS, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO, SERIE_PECA, IBM_52S;
    QDate DT_DISPO;
    QString HR_DISPO;                  // "HH:MM:SS"
    QString SDISP = QStringLiteral("E");
    QVariant SIT_OS, DM, SIT_ITEM;
    QString PE, S_EMB, SE, SRE, SEXP;
    QVariant OS_AS;
    QString SIT_FAT, PPS;
    QVariant PKE;
};

// Adds the row unless the order already has an active release: the unique key on the order's
// active row makes the release happen once, even when two workstations release the same order
// at the same moment. Runs on the open main connection, inside the caller's transaction.
void GRAVAR_OS_DISPONIVEL(const ReleaseRow& row);

} // namespace veldo
