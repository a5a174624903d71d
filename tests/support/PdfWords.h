#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The words of a PDF as poppler's text extraction places them, in points from the top left of
// each page: what a reader of the paper sees, and where.
struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};
struct PdfPage {
    double width = 0, height = 0;
    QList<PdfWord> words;
    QString text() const;   // the words joined by blanks
};

// Empty when the file cannot be read (the reason in *error).
QList<PdfPage> pdfWords(const QString& file, QString* error = nullptr);
// The number of pages of a PDF (pdfinfo); 0 when it cannot be read (the reason in *error).
int pdfPageCount(const QString& file, QString* error = nullptr);
// Page n of a PDF (from 1), read by itself (pdftotext -f n -l n); no words when it cannot be read.
PdfPage pdfPage(const QString& file, int n, QString* error = nullptr);

// A run of text as ghostscript reads it from a PDF: the size its glyphs are drawn at on the page,
// in points, whatever the document asked for before it went to paper.
struct PdfSpan {
    int page = 0;   // from 1
    double size = 0;
    QString text;
};
// Empty when the file cannot be read (the reason in *error).
QList<PdfSpan> pdfSpans(const QString& file, QString* error = nullptr);

// What a reader of the paper would find wrong with a sheet's PDF: a word outside the printable
// area (margin points in from each edge), and, for a sheet that numbers its pages, a sheet of
// paper that does not carry exactly one page number ("Pág .: N"), its own: 1 on the first, 2 on
// the second ... Empty when nothing is.
QStringList sheetFaults(const QList<PdfPage>& pages, double margin, bool numbered);

// What a reader finds wrong with the rows of a numbered sheet, each sheet of paper of the PDF read
// by itself. A row is told by the words of its cells, which start with rowMark and its number in
// three digits ("R007C5" for row 7 under the mark "R"). Faults: a sheet of paper whose page number
// is not its own or not there exactly once, a word under the page number's line (a row left under
// a footer), a row missing, on two sheets or out of order (rows 1 to rows), and, when heading
// names the words of a column heading, a sheet after the first whose rows start under no such
// heading. Empty when nothing is.
QStringList rowPageFaults(const QString& file, const QString& rowMark, int rows, const QStringList& heading = {});
