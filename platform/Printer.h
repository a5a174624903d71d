#pragma once
#include <QFont>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>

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
    QString device;   // the queue; empty: a PDF file
    QString title;    // the document name the queue lists and the PDF carries
    int orientation = 1;
    int paperSize = 9;
    QList<PrintedPage> pages;
    QString file;     // the PDF written, when one was
    double scale = 1; // how much smaller than the model it went to paper
    int sheets = 0;   // the sheets of paper its pages took (real output only)
};

// What the scripted seam keeps of printing: fake installed printers and the jobs.
class PrintRecorder {
public:
    QStringList installed;      // in system order
    QString defaultPrinter;     // current device before any choice; empty = PDF
    QStringList refusing;       // fake queues that refuse every job
    QList<PrintJob> jobs;       // sent with EndDoc and accepted
    QList<PrintJob> refused;    // sent with EndDoc and refused by the queue
    QList<PrintJob> discarded;  // open when the program ended
    bool realOutput = false;    // also draw on the real back end (PDF file or printer)
    bool systemQueues = false;  // the system's print queues instead of the fake ones (real output only)
};

class PrintSink;
struct FontInfo;

// What a sheet draws at the foot of each of its pages and at the head of each page after the
// first. With a frame, a page ends where the next line would not fit above its footer.
struct PageFrame {
    // The footer of a page, given the page's number; it starts on a line of its own, under what
    // the page holds.
    std::function<void(int page)> foot;
    // What a following page starts with: the headings the sheet repeats (none when empty).
    std::function<void()> head;
};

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
    void setCurrentY(int twips) {
        m_y = twips;
        m_lineDrawn = false;
    }
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text = QString()) const { return lineHeight() * std::max<int>(1, int(text.count(QLatin1Char('\n'))) + 1); }
    int ScaleWidth() const;
    int ScaleHeight() const;

    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name) {
        m_fontName = name;
        m_fontInfo = nullptr;
    }
    double FontSize() const { return m_fontSize; }
    void setFontSize(double pt);
    bool FontBold() const { return m_bold; }
    void setFontBold(bool on) {
        m_bold = on;
        m_fontInfo = nullptr;
    }

    int Orientation() const { return m_orientation; }   // 1 portrait, 2 landscape
    // The job's own orientation.
    void setOrientation(int o);
    // The device's orientation, which a job that chooses none keeps (as the last job left it).
    void setDeviceOrientation(int o);
    int PaperSize() const { return m_paperSize; }       // 9 = A4
    void setPaperSize(int p);
    int Page() const { return m_page; }

    // The name of the job about to start, as the queue lists it and the PDF carries it.
    void setDocumentName(const QString& title) { m_title = title; }
    // Prints a sheet that breaks its own pages: `statements` print it and end it (EndDoc), and
    // what they give back is given back. A page taller than the paper goes to paper smaller, so
    // every page of the sheet is one sheet of paper, but never smaller than keeps its type at 7
    // points: a page ends where a line would not fit the paper at that size (pageRoom). The scale
    // is the whole job's: when type drawn after a page was cut leaves that page taller than the
    // job's least type lets the paper hold, the job is thrown away unsent and the statements run
    // again from the printer's state before them, that type known from the first page on.
    template <class F>
    auto ownPages(F&& statements) {
        using R = decltype(statements());
        if constexpr (std::is_void_v<R>) {
            runOwnPages([&] { statements(); });
        } else {
            std::optional<R> result;
            runOwnPages([&] { result.emplace(statements()); });
            return std::move(*result);
        }
    }
    // The page frame of the open job or the one about to start, until the job ends.
    void setPageFrame(PageFrame frame);
    // Closes the page under the frame's footer (a line left open ended first) and starts the next
    // under the frame's headings; the type, its size and weight stay as they were.
    void breakPage();
    // Whether what the statements of `block` would print goes on this page: it fits the page, with
    // the frame's footer after it when `thenFooter`, or the page holds nothing under its headings
    // yet that moving it would spare. Nothing is printed and the print state is left as it was.
    bool roomFor(const std::function<void()>& block, bool thenFooter = true);
    // Prints what ends the sheet, its last footer with it: on this page when it fits, else on the
    // next, after the frame's break. No page ends under the frame after it.
    void lastPage(const std::function<void()>& block);
    // How tall a page may be drawn, twips: the printable height; for a sheet that breaks its own
    // pages, that height at the least the type drawn so far (or known from an earlier layout of
    // the sheet) may be made smaller (7 points), the longer way of the paper when the sheet keeps
    // the device's orientation.
    int pageRoom() const;

    void NewPage();
    // Sends the job. A failure of the device is a run-time error.
    void EndDoc();
    // Throws the open job away unprinted.
    void KillDoc();
    bool jobOpen() const { return m_sink != nullptr; }

    // Current device: a print queue by name; empty writes a PDF file and opens it.
    QString DeviceName() const;
    void setDeviceName(const QString& name) {
        m_device = name;
        m_deviceSet = true;
        m_missing.clear();
        m_file.clear();
    }
    // Back to the system's default printer, as before any choice.
    void useDefaultDevice() {
        m_device.clear();
        m_deviceSet = false;
        m_missing.clear();
        m_file.clear();
    }
    // The PDF file the next jobs to no queue write, instead of a new one of the reports folder
    // (a job after the first gets "-2", "-3" before ".pdf"); until another device is chosen.
    void setOutputFile(const QString& path) {
        m_file = path;
        m_fileJobs = 0;
    }
    // A printer asked for that no queue has: every job refuses to start, naming it, until
    // another printer is chosen.
    QString missingDevice() const { return m_missing; }
    void setMissingDevice(const QString& name) { m_missing = name; }

    // Back to the state of a fresh run (tests).
    void reset();

    // Average character width and line height of the current font, twips.
    int averageCharWidth() const;
    int lineHeight() const;

private:
    void runOwnPages(const std::function<void()>& statements);
    void ensureJob();
    void endJob();
    void newLine();
    void emitText(const QString& text);
    // Draws a piece on the job, or in a dry run only measures it.
    void put(const PrintedText& t);
    // The height of the frame's footer from a line of its own in the current font.
    int footHeight();
    struct DryRun;
    // The current font with its metrics and widths, looked up again only when the font changes.
    const FontInfo& currentInfo() const;
    const QFont& currentFont() const;
    mutable const FontInfo* m_fontInfo = nullptr;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 10;
    bool m_bold = false;
    int m_orientation = 1;
    bool m_orientationChosen = false;
    int m_paperSize = 9;
    int m_x = 0, m_y = 0;
    int m_page = 1;
    QString m_device;
    bool m_deviceSet = false;
    QString m_missing;
    QString m_title;
    QString m_file;
    int m_fileJobs = 0;
    bool m_ownPages = false;
    PageFrame m_frame;
    QHash<const FontInfo*, int> m_footHeights;   // the footer's height, by the font it starts in
    bool m_framing = false;       // a page's footer or headings are being drawn
    bool m_lineDrawn = false;     // something is drawn on the current line
    bool m_pageHasBody = false;   // something is drawn on the page under its headings
    double m_smallest = 0;        // the least type size of the job so far, points
    double m_knownSmallest = 0;   // the least type of the sheet, known from its earlier layout
    int m_tallest = 0;            // the lowest bottom of what the job drew on any of its pages
    bool m_layingOut = false;     // a sheet that breaks its own pages may be laid out again
    double m_layOutAgain = 0;     // its job was thrown away: the least type it reached
    bool m_dry = false;           // statements are measured, not drawn
    int m_dryBottom = 0;
    bool m_dryOverflow = false;
    std::unique_ptr<PrintSink> m_sink;
};

Printer& printer();

// The page frame of the printer's job while it lives (the frame's statements may use what the
// sheet holds only as long as the sheet runs).
class FramedPages {
public:
    explicit FramedPages(PageFrame frame) { printer().setPageFrame(std::move(frame)); }
    ~FramedPages() { printer().setPageFrame({}); }
    FramedPages(const FramedPages&) = delete;
    FramedPages& operator=(const FramedPages&) = delete;
};

// Installed printers, in system order.
QStringList Printers();
// A PDF file of the reports folder that no job has written yet.
QString newReportFile();
// The first installed printer whose upper-cased name equals the upper-cased device becomes
// current. No match: "PDF" (the workstation's word for no printer) writes PDF files, any other
// name is remembered as missing and the jobs sent to it are refused, naming it. True on a match.
bool selectPrinter(const QString& device);
// The text that tells the user a job went nowhere, and why.
QString refusalText(const QString& printer, const QString& reason);
// Called when the program ends: an open job is never finished.
void discardOpenPrintJob();
// Runs the printing that follows work already recorded: a refused job (the user has been told)
// ends the printing only, and the action goes on. False when a job was refused.
bool printThenGoOn(const std::function<void()>& print);

// One run of printing that sends several jobs (a label per unit, then the protocol). On the
// PDF back end each job is still a file of its own, but while a run is open the files go into
// one folder of the run, and when the outermost run ends the viewer opens once and the user is
// told once: the file when the run wrote one, the run's folder when it wrote more.
class PrintRun {
public:
    PrintRun();
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;
};

// The PDF files the jobs sent to no queue write while it lives, for the message that tells the
// user the printing went well: it then says where they went. While one is open, where a file
// went is left to that message; with none open, it is told at once, shown or not.
class WrittenFiles {
public:
    WrittenFiles();
    ~WrittenFiles();
    WrittenFiles(const WrittenFiles&) = delete;
    WrittenFiles& operator=(const WrittenFiles&) = delete;
    QStringList files() const { return m_files; }
    // The text followed by where the files went, their full paths; the text alone when none was written.
    QString told(const QString& text) const;
    void add(const QString& file) { m_files << file; }
private:
    QStringList m_files;
};
// Where PDF files went, as the user is told: the file's full path, or the folder of several.
QString whereWritten(const QStringList& files);

// Code 39 glyph of a character as 9 elements (bar, space, ..., bar), true = wide;
// false when the character has none. Lower case letters take their capitals.
bool code39Pattern(QChar ch, bool wide[9]);

} // namespace ui
