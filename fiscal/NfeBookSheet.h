#pragma once
#include "forms/SheetFrame.h"

#include <QList>
#include <QString>

// The FAEF bookkeeping sheet of the NF-e viewers: the document's heading from the viewer's
// labels, then its totals, items and bookkeeping lines from the database (three statements by
// the document's key, whatever their length), the tax apportionment over the bookkeeping lines
// and the visa lines. It counts no lines and breaks no pages: its one footer, at its end, carries
// page 1. Reads only.
namespace nfesheets {

// What tells one viewer's sheet from another's.
struct BookSheet {
    QString viewer;
    protocol_sheet::Line title;
    protocol_sheet::Line entry;      // the fiscal-book or receipt line, under its conditions
    QString identification;          // the label of the issuer identification text
    QString month;                   // the bookkeeping month as the viewer keeps it
    bool blankBeforeLines = false;   // an empty line between the bookkeeping heading and its lines
    bool debitWhenOutgoing = true;   // "DEBITO" when LBLtpNF reads 1, else "CREDITO"; false: always "CREDITO"
    protocol_sheet::Line closing;    // who issued the document, or who entered its XML file
    QString footerCode;
};
const QList<BookSheet>& bookSheets();
// The viewer's variant; throws when it has none.
const BookSheet& bookSheet(const QString& viewer);

// The viewer's values the variant prints, by name.
QList<protocol_sheet::Line> bookLines(const BookSheet& sheet);

// Prints the sheet of the document `key` as one job on the current printer.
void DOCIMPR_AEF_DETALHADO(const BookSheet& sheet, const protocol_sheet::Inputs& inputs, qint64 key);

} // namespace nfesheets
