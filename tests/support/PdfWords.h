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

// What a reader of the paper would find wrong with a sheet's PDF: a word outside the printable
// area (margin points in from each edge), and, for a sheet that numbers its pages, a sheet of
// paper whose footers do not carry its own number, once. Empty when nothing is.
QStringList sheetFaults(const QList<PdfPage>& pages, double margin, bool numbered);
