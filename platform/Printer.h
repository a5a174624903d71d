#pragma once
#include <QFont>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <initializer_list>
#include <memory>

namespace ui {

// Print statement items: text or number, Tab(n), Semi (";" keeps the position),
// Comma ("," moves to the next 14-column zone).
struct Tab {
    explicit Tab(int column) : n(column) {}
    int n;
};
struct SemiItem {};
struct CommaItem {};
inline constexpr SemiItem Semi{};
inline constexpr CommaItem Comma{};

class PrintItem {
public:
    enum Kind { Text, Number, TabTo, KeepPosition, NextZone };
    PrintItem(const QString& t) : kind(Text), text(t) {}
    PrintItem(const char* t) : kind(Text), text(QString::fromUtf8(t)) {}
    PrintItem(QLatin1String t) : kind(Text), text(t) {}
    PrintItem(int v) : PrintItem(static_cast<long long>(v)) {}
    PrintItem(long v) : PrintItem(static_cast<long long>(v)) {}
    PrintItem(long long v)
        : kind(Number), number(double(v)), integral(true), negative(v < 0),
          magnitude(v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v)) {}
    PrintItem(unsigned v) : PrintItem(static_cast<unsigned long long>(v)) {}
    PrintItem(unsigned long v) : PrintItem(static_cast<unsigned long long>(v)) {}
    PrintItem(unsigned long long v) : kind(Number), number(double(v)), integral(true), magnitude(v) {}
    PrintItem(char) = delete;   // a character is text: pass a string
    PrintItem(bool) = delete;
    PrintItem(double v) : kind(Number), number(v) {}
    PrintItem(Tab t) : kind(TabTo), column(t.n) {}
    PrintItem(SemiItem) : kind(KeepPosition) {}
    PrintItem(CommaItem) : kind(NextZone) {}
    Kind kind;
    QString text;
    double number = 0;
    // A whole number keeps its exact digits: sign and magnitude, every 64-bit value included.
    bool integral = false;
    bool negative = false;
    unsigned long long magnitude = 0;
    int column = 0;
};

// The font family that prints Code 39 bars instead of glyphs.
inline const QString kCode39Font = QStringLiteral("C39HrP24DhTt");

// One drawn piece, positions in twips from the top left of the printable area.
struct PrintedText {
    int x = 0;
    int y = 0;
    QString text;
    QString font;
    double size = 0;
    bool bold = false;
    // Code 39 only: bars as (x, width) in twips, and their height.
    QVector<QPair<int, int>> bars;
    int barHeight = 0;
};
struct PrintedPage {
    QList<PrintedText> items;
    QStringList texts() const;
};
struct PrintJob {
    QString device;
    int orientation = 1;
    int paperSize = 9;
    QList<PrintedPage> pages;
    QString file;     // the PDF written, when one was
};

// What the scripted seam keeps of printing: fake installed printers and the jobs.
class PrintRecorder {
public:
    QStringList installed;      // in system order
    QString defaultPrinter;     // current device before any choice; empty = PDF
    QList<PrintJob> jobs;       // sent with EndDoc
    QList<PrintJob> discarded;  // open when the program ended
    bool realOutput = false;    // also draw on the real back end (PDF file or printer)
};

class PrintSink;

// The process-wide printer of the print model. Twips throughout; CurrentX/Y
// from the top left of the printable area.
class Printer {
public:
    Printer();
    ~Printer();

    // One print statement; an empty one ends the open line or leaves an empty one.
    void printItems(std::initializer_list<PrintItem> items);
    template <class... A>
    void print(A&&... items) { printItems({PrintItem(std::forward<A>(items))...}); }

    int CurrentX() const { return m_x; }
    void setCurrentX(int twips) { m_x = twips; }
    int CurrentY() const { return m_y; }
    void setCurrentY(int twips) { m_y = twips; }
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text = QString()) const { return lineHeight() * std::max<int>(1, int(text.count(QLatin1Char('\n'))) + 1); }
    int ScaleWidth() const;
    int ScaleHeight() const;

    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double FontSize() const { return m_fontSize; }
    void setFontSize(double pt);
    bool FontBold() const { return m_bold; }
    void setFontBold(bool on) { m_bold = on; }

    int Orientation() const { return m_orientation; }   // 1 portrait, 2 landscape
    void setOrientation(int o);
    int PaperSize() const { return m_paperSize; }       // 9 = A4
    void setPaperSize(int p);
    int Page() const { return m_page; }

    void NewPage();
    // Sends the job. A failure of the device is a run-time error.
    void EndDoc();
    // Throws the open job away unprinted.
    void KillDoc();
    bool jobOpen() const { return m_sink != nullptr; }

    // Current device; empty or "PDF" writes a PDF file and opens it.
    QString DeviceName() const;
    void setDeviceName(const QString& name) { m_device = name; m_deviceSet = true; }

    // Back to the state of a fresh run (tests).
    void reset();

    // Average character width and line height of the current font, twips.
    int averageCharWidth() const;
    int lineHeight() const;

private:
    void ensureJob();
    void newLine();
    void emitText(const QString& text);
    QFont currentFont() const;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 10;
    bool m_bold = false;
    int m_orientation = 1;
    int m_paperSize = 9;
    int m_x = 0, m_y = 0;
    int m_page = 1;
    QString m_device;
    bool m_deviceSet = false;
    std::unique_ptr<PrintSink> m_sink;
};

Printer& printer();
// Installed printers, in system order.
QStringList Printers();
// The first installed printer whose upper-cased name equals the upper-cased
// device becomes current; no match keeps the current one. True on a match.
bool selectPrinter(const QString& device);
// Called when the program ends: an open job is never finished.
void discardOpenPrintJob();

// One run of printing that sends several jobs (a label per unit, then the protocol). On the
// PDF back end each job is still a file of its own, but while a run is open the files go into
// one folder of the run, and when the outermost run ends the viewer opens once: the file when
// the run wrote one, the run's folder when it wrote more.
class PrintRun {
public:
    PrintRun();
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;
};

// Code 39 glyph of a character as 9 elements (bar, space, ..., bar), true = wide;
// false when the character has none. Lower case letters take their capitals.
bool code39Pattern(QChar ch, bool wide[9]);

} // namespace ui
