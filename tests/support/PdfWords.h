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
// area (margin points in from each edge), and, for a sheet that numbers its pages, footers whose
// numbers, read sheet of paper after sheet of paper, are not 1, 2, 3 ... with at most one on a
// sheet and one on the last (a page too tall for its paper goes on on the next sheet, and carries
// its number where it ends). Empty when nothing is.
QStringList sheetFaults(const QList<PdfPage>& pages, double margin, bool numbered);
