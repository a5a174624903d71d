#include "platform/Printer.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QMap>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cups/cups.h>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>

namespace ui {
namespace {

constexpr int kMarginTwips = 360;   // a quarter inch all round, as printers' printable areas go
constexpr double kSmallestPoints = 7;   // the smallest type a sheet made smaller to fit is drawn in
constexpr double kMetricDpi = 1200;

PrintRecorder* recorder() {
    if (auto* s = dynamic_cast<ScriptedUi*>(&seam())) return &s->printing;
    return nullptr;
}

bool isCode39(const QString& family) { return family.compare(kCode39Font, Qt::CaseInsensitive) == 0; }

QFont makeFont(const QString& family, double size, bool bold) {
    QFont f(isCode39(family) ? QStringLiteral("Arial") : family);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setKerning(false);
    return f;
}

// Metrics at printer resolution, so line heights are the font's real height on paper.
const QFontMetricsF& metrics(const QFont& f) {
    static QImage device = [] {
        QImage img(8, 8, QImage::Format_Mono);
        const int dpm = int(std::lround(kMetricDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    const QString key = f.key();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, std::make_shared<QFontMetricsF>(f, &device));
    return **it;
}

int toTwips(double px) { return int(std::lround(px * 1440.0 / kMetricDpi)); }

} // namespace

// A font of the print model with what measuring and drawing it takes, made once per font.
struct FontInfo {
    QFont font;
    const QFontMetricsF* metrics = nullptr;
    int lineHeight = 0;
    int ascent = 0;
    int average = -1;
    QVector<double> advances;   // per character of the Latin planes, -1 until measured
};

namespace {

// The end of the Latin planes whose letters are measured one by one (Latin-1 and Latin Extended-A).
constexpr char16_t kLatinEnd = 0x180;

const FontInfo& fontInfo(const QString& family, double size, bool bold) {
    static const FontInfo* last = nullptr;
    static QString lastFamily;
    static double lastSize = 0;
    static bool lastBold = false;
    if (last && size == lastSize && bold == lastBold && family == lastFamily) return *last;
    static QHash<QString, std::shared_ptr<FontInfo>> all;
    const QString key = family + QLatin1Char('|') + QString::number(size, 'g', 17) + (bold ? QLatin1String("|b") : QLatin1String("|"));
    std::shared_ptr<FontInfo>& info = all[key];
    if (!info) {
        info = std::make_shared<FontInfo>();
        info->font = makeFont(family, size, bold);
        info->metrics = &metrics(info->font);
        info->lineHeight = toTwips(info->metrics->lineSpacing());
        info->ascent = toTwips(info->metrics->ascent());
        info->advances = QVector<double>(kLatinEnd, -1.0);
    }
    last = info.get();
    lastFamily = family;
    lastSize = size;
    lastBold = bold;
    return *last;
}

// Latin text without kerning is as wide as its letters added up, each measured once per font;
// anything else is shaped.
int widthOf(const FontInfo& f, const QString& text) {
    double sum = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0xad || u >= kLatinEnd) return toTwips(f.metrics->horizontalAdvance(text));
        double& a = const_cast<FontInfo&>(f).advances[u];
        if (a < 0) a = f.metrics->horizontalAdvance(ch);
        sum += a;
    }
    return toTwips(sum);
}

QString numberText(const PrintItem& it) {
    QString s;
    const double v = it.number;
    bool negative = v < 0;
    if (it.integral) {
        s = QString::number(it.magnitude);
        negative = it.negative;
    } else if (std::floor(v) == v && std::fabs(v) < 1e15) {
        s = QString::number(qint64(std::fabs(v)));
    } else {
        s = QString::number(std::fabs(v), 'g', 15);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        s.replace(QLatin1String("e+"), QLatin1String("E+"));
        s.replace(QLatin1String("e-"), QLatin1String("E-"));
    }
    // Sign place in front, one blank behind.
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + s + QLatin1Char(' ');
}

// The collectors of written files open now, the innermost last.
QList<WrittenFiles*>& collectors() {
    static QList<WrittenFiles*> open;
    return open;
}

// What a job to no queue wrote (a file, or a print run's folder) goes to the program the desktop
// names for it, where it names one; and the user is told where it is at once by its full path,
// unless a message of the caller's will say it: a file nobody is told of is lost to its user.
void showWritten(const QString& shown, const QStringList& files) {
    seam().openFile(shown);
    if (!collectors().isEmpty()) return;
    MsgBox(whereWritten(files), vbOKOnly | vbInformation, QStringLiteral("IMPRESSÃO"));
}

// The print run open, with the folder its PDF files go into and the files written so far.
struct RunState {
    int depth = 0;
    QString folder;
    QStringList files;
    int next = 0;
};
RunState& printRun() {
    static RunState r;
    return r;
}

// A text's lines; most print items hold one, and need no pattern to find that out.
QStringList linesOf(const QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return {text};
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// The folder the PDF files of jobs to no queue go into.
QDir reportsDir() {
    QString base = qEnvironmentVariable("KELBO_DIR");
    if (base.isEmpty()) base = QDir::tempPath();
    QDir dir(base + QStringLiteral("/relatorios"));
    if (!dir.mkpath(QStringLiteral("."))) throw RuntimeError(QStringLiteral("Impressora: pasta inacessível: ") + dir.path());
    return dir;
}

QSizeF paperTwips(int paper) {
    if (paper == 1) return QSizeF(12240, 15840);   // Letter
    return QSizeF(11906, 16838);                   // A4
}

} // namespace

QStringList PrintedPage::texts() const {
    QStringList l;
    for (const auto& i : items) l << i.text;
    return l;
}

bool code39Pattern(QChar ch, bool wide[9]) {
    static const char* const kChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
    static const char* const kPatterns[] = {
        "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000",
        "000100101", "100100100", "001100100", "100001001", "001001001", "101001000", "000011001",
        "100011000", "001011000", "000001101", "100001100", "001001100", "000011100", "100000011",
        "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
        "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000",
        "011010000", "010000101", "110000100", "011000100", "010101000", "010100010", "010001010",
        "000101010", "010010100",
    };
    ushort u = ch.unicode();
    if (u >= 'a' && u <= 'z') u = ushort(u - 'a' + 'A');
    if (u == 0 || u > 127) return false;
    const char* p = std::strchr(kChars, char(u));
    if (!p) return false;
    const char* pat = kPatterns[p - kChars];
    for (int i = 0; i < 9; ++i) wide[i] = pat[i] == '1';
    return true;
}

namespace {

// The system's print queues, in its order, and its default one.
QStringList systemQueues(QString* defaultQueue = nullptr) {
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < n; ++i) {
        if (dests[i].instance) continue;
        names << QString::fromUtf8(dests[i].name);
        if (defaultQueue && dests[i].is_default) *defaultQueue = names.last();
    }
    cupsFreeDests(n, dests);
    return names;
}

// How tall a drawn text or bar code stands, twips.
int itemHeight(const PrintedText& t) {
    if (!t.bars.isEmpty()) return t.barHeight;
    return fontInfo(t.font, t.size, t.bold).lineHeight;
}

} // namespace

// One open job. Its pages are kept as drawn in the model and go to paper when the job ends:
// fitted to the printable area, into a PDF file, which is the document itself in file mode and
// what goes to the queue otherwise.
class PrintSink {
public:
    PrintSink(const QString& device, const QString& title, int orientation, bool orientationChosen, int paper, bool ownPages,
              PrintRecorder* rec, bool real, const QString& file)
        : m_rec(rec), m_real(real), m_ownPages(ownPages), m_orientationChosen(orientationChosen), m_file(file) {
        m_job.device = device;
        m_job.title = title;
        m_job.orientation = orientation;
        m_job.paperSize = paper;
        m_job.pages.append(PrintedPage{});
        // A queue that is gone fails at the first line, as a printer driver does.
        if (real && !device.isEmpty() && !queueExists(device)) throw RuntimeError(QStringLiteral("Impressora indisponível: ") + device);
    }

    void draw(const PrintedText& t) { m_job.pages.last().items.append(t); }
    void newPage() { m_job.pages.append(PrintedPage{}); }

    void finish() {
        if (m_ownPages && !m_orientationChosen) turnToTheLongerFit();
        const bool queue = !m_job.device.isEmpty();
        if (m_real) {
            const QString file = queue ? spoolFile() : pdfFile();
            render(file);
            if (queue) {
                const QString reason = submit(file);
                QFile::remove(file);
                if (!reason.isEmpty()) refuse(reason);
            } else {
                m_job.file = file;
                for (WrittenFiles* c : collectors()) c->add(file);
                if (printRun().depth > 0) printRun().files << file;
                else showWritten(file, {file});
            }
        } else if (queue && m_rec && m_rec->refusing.contains(m_job.device, Qt::CaseInsensitive)) {
            refuse(QStringLiteral("a fila não aceita trabalhos"));
        }
        if (m_rec) m_rec->jobs.append(m_job);
    }
    void discard() {
        if (m_rec) m_rec->discarded.append(m_job);
    }

private:
    [[noreturn]] void refuse(const QString& reason) {
        if (m_rec) m_rec->refused.append(m_job);
        MsgBox(refusalText(m_job.device, reason), vbOKOnly | vbExclamation, QStringLiteral("ATENÇÃO"));
        throw PrintRefused{m_job.device, reason};
    }

    // Real output goes to the system's queues only: a test's fake ones are not there.
    static bool queueExists(const QString& device) { return systemQueues().contains(device); }

    // The job's PDF: the file chosen for it, else one in the reports folder (in the run's folder
    // while a print run is open).
    QString pdfFile() {
        if (!m_file.isEmpty()) {
            if (!QFileInfo(m_file).absoluteDir().mkpath(QStringLiteral(".")))
                throw RuntimeError(QStringLiteral("Impressora: pasta inacessível: ") + QFileInfo(m_file).absolutePath());
            return m_file;
        }
        const QDir dir = reportsDir();
        const QString stamp = Now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
        RunState& run = printRun();
        if (run.depth > 0) {
            // The jobs of one run share a folder, numbered in the order they were sent.
            if (run.folder.isEmpty()) {
                QString folder = dir.filePath(stamp);
                for (int n = 2; QFileInfo::exists(folder); ++n) folder = dir.filePath(QStringLiteral("%1_%2").arg(stamp).arg(n));
                if (!dir.mkpath(folder)) throw RuntimeError(QStringLiteral("Impressora: pasta inacessível: ") + folder);
                run.folder = folder;
            }
            return QDir(run.folder).filePath(QStringLiteral("%1_%2.pdf").arg(stamp).arg(++run.next, 3, 10, QLatin1Char('0')));
        }
        return newReportFile();
    }

    // A private file the document is written to before it goes to the queue.
    static QString spoolFile() {
        QTemporaryFile f(QDir::tempPath() + QStringLiteral("/tesron-XXXXXX.pdf"));
        f.setAutoRemove(false);
        if (!f.open()) throw RuntimeError(QStringLiteral("Impressora: pasta inacessível: ") + QDir::tempPath());
        return f.fileName();
    }

    // Hands the document to the queue; empty when the queue took it, else the queue's reason.
    QString submit(const QString& file) {
        cups_option_t* options = nullptr;
        // The pages carry their orientation themselves: the queue turns a landscape page onto the paper.
        const int count = cupsAddOption("media", m_job.paperSize == 1 ? "Letter" : "A4", 0, &options);
        const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, m_job.device.toUtf8().constData(), QFile::encodeName(file).constData(),
                                      m_job.title.toUtf8().constData(), count, options);
        cupsFreeOptions(count, options);
        if (id > 0) return QString();
        const QString why = QString::fromUtf8(cupsLastErrorString());
        return why.isEmpty() ? QStringLiteral("a fila não aceitou o trabalho") : why;
    }

    // A line of a page: its items, left to right, and how it is condensed to fit the width.
    struct LineFit {
        QList<int> items;
        int first = 0;        // the first item condensed
        double origin = 0;    // condensed toward this x
        double factor = 1;
    };

    static int itemWidth(const PrintedText& t) {
        if (!t.bars.isEmpty()) return t.bars.last().first + t.bars.last().second - t.x;
        return widthOf(fontInfo(t.font, t.size, t.bold), t.text);
    }

    // A line that runs past the right margin is condensed from its first item that does, so the
    // columns before it stay where they are; when that item starts too far right for that, the
    // whole line is.
    static QList<LineFit> fitLines(const PrintedPage& page, double limit) {
        QMap<int, QList<int>> byY;
        for (int i = 0; i < page.items.size(); ++i) byY[page.items[i].y].append(i);
        QList<LineFit> out;
        for (auto it = byY.begin(); it != byY.end(); ++it) {
            LineFit l;
            l.items = it.value();
            std::stable_sort(l.items.begin(), l.items.end(), [&](int a, int b) { return page.items[a].x < page.items[b].x; });
            double right = 0;
            int first = -1;
            for (int k = 0; k < l.items.size(); ++k) {
                const PrintedText& t = page.items[l.items[k]];
                const double r = t.x + itemWidth(t);
                right = std::max(right, r);
                if (first < 0 && r > limit) first = k;
            }
            l.first = int(l.items.size());
            if (first >= 0) {
                const double x0 = page.items[l.items[first]].x;
                const double f = (limit - x0) / (right - x0);
                if (x0 < limit && f >= 0.5) {
                    l.first = first;
                    l.origin = x0;
                    l.factor = f;
                } else {
                    l.first = 0;
                    l.origin = 0;
                    l.factor = limit / right;
                }
            }
            out << l;
        }
        return out;
    }

    // The tallest page of the job and its widest line, twips.
    QSizeF extent() const {
        double tallest = 0, widest = 0;
        for (const PrintedPage& page : m_job.pages)
            for (const PrintedText& t : page.items) {
                tallest = std::max<double>(tallest, t.y + itemHeight(t));
                widest = std::max<double>(widest, t.x + itemWidth(t));
            }
        return {widest, tallest};
    }
    // How much smaller than the model a page goes to paper in an orientation: as much as its
    // tallest page needs to fit.
    double scaleIn(int orientation) const {
        const QSizeF paper = paperTwips(m_job.paperSize);
        const double height = (orientation == 2 ? paper.width() : paper.height()) - 2 * kMarginTwips;
        const double tallest = extent().height();
        return tallest > height ? height / tallest : 1.0;
    }
    // The least a job may be made smaller: its smallest type stays at kSmallestPoints (type drawn
    // smaller than that to begin with is not made smaller at all).
    double smallestScale() const {
        double smallest = 0;
        for (const PrintedPage& page : m_job.pages)
            for (const PrintedText& t : page.items)
                if (t.bars.isEmpty() && t.size > 0 && (smallest == 0 || t.size < smallest)) smallest = t.size;
        return smallest > 0 ? std::min(1.0, kSmallestPoints / smallest) : 1.0;
    }
    // A sheet that breaks its own pages and keeps the device's orientation goes the way of the
    // paper its pages fit largest: the longer way for a tall page, the device's on a tie.
    void turnToTheLongerFit() {
        const int other = m_job.orientation == 2 ? 1 : 2;
        if (scaleIn(other) > scaleIn(m_job.orientation) + 1e-9) m_job.orientation = other;
    }

    void render(const QString& file) {
        const QPageSize size(m_job.paperSize == 1 ? QPageSize::Letter : QPageSize::A4);
        const double mm = kMarginTwips / 1440.0 * 25.4;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setDocName(m_job.title);
        printer.setCreator(kAppTitle);
        printer.setFullPage(false);
        if (!printer.setPageLayout(QPageLayout(size, m_job.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                               QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter)))
            throw RuntimeError(QStringLiteral("Impressora: página não aceita: ") + file);
        const QSizeF paper = paperTwips(m_job.paperSize);
        const double width = (m_job.orientation == 2 ? paper.height() : paper.width()) - 2 * kMarginTwips;
        const double height = (m_job.orientation == 2 ? paper.width() : paper.height()) - 2 * kMarginTwips;
        // A sheet that breaks its own pages is made as much smaller as its tallest page needs, but
        // never to type too small to read. Its pages end where they fit at that size (pageRoom), the
        // sheet laid out again where its least type came after a page ended; a page drawn taller
        // still goes on, from the line that does not fit, on a sheet of paper of its own.
        const double scale = m_ownPages ? std::max(scaleIn(m_job.orientation), smallestScale()) : 1.0;
        m_job.scale = scale;
        m_job.sheets = 0;
        const double room = height / scale;
        QPainter painter;
        if (!painter.begin(&printer)) throw RuntimeError(QStringLiteral("Impressora: falha ao abrir ") + file);
        const double k = printer.resolution() / 1440.0 * scale;
        // A little short of the margin: the glyphs drawn come out up to a few tenths of a percent
        // wider than their measured advances add up to.
        const double limit = width / scale * 0.995;
        const FontInfo* drawnFrom = nullptr;   // the font the painter holds
        QFont drawn;
        auto sheetOfPaper = [&] {
            if (m_job.sheets++ > 0 && !printer.newPage()) throw RuntimeError(QStringLiteral("Impressora: falha ao iniciar nova página"));
            drawnFrom = nullptr;
        };
        for (int n = 0; n < m_job.pages.size(); ++n) {
            sheetOfPaper();
            const PrintedPage& page = m_job.pages[n];
            double top = 0;   // where the page's part on this sheet of paper starts, model twips
            for (const LineFit& line : fitLines(page, limit)) {
                const double y = page.items[line.items.front()].y;
                double bottom = y;
                for (int i : line.items) bottom = std::max<double>(bottom, y + itemHeight(page.items[i]));
                if (y > top && bottom - top > room) {
                    sheetOfPaper();
                    top = y;
                }
                for (int i = 0; i < line.items.size(); ++i) {
                    const PrintedText& t = page.items[line.items[i]];
                    const double f = i >= line.first ? line.factor : 1.0;
                    const double o = i >= line.first ? line.origin : 0.0;
                    auto xOf = [&](double x) { return (o + (x - o) * f) * k; };
                    if (!t.bars.isEmpty()) {
                        for (const auto& b : t.bars)
                            painter.fillRect(QRectF(xOf(b.first), (t.y - top) * k, b.second * f * k, t.barHeight * k), Qt::black);
                        continue;
                    }
                    const FontInfo& font = fontInfo(t.font, t.size, t.bold);
                    if (&font != drawnFrom) {
                        drawn = font.font;
                        drawn.setPointSizeF(t.size * scale);
                        painter.setFont(drawn);
                        drawnFrom = &font;
                    }
                    painter.save();
                    painter.translate(xOf(t.x), (t.y - top + font.ascent) * k);
                    painter.scale(f, 1);
                    painter.drawText(QPointF(0, 0), t.text);
                    painter.restore();
                }
            }
        }
        if (!painter.end()) throw RuntimeError(QStringLiteral("Impressora: falha ao enviar o documento"));
        if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0) throw RuntimeError(QStringLiteral("Impressora: arquivo não gravado: ") + file);
    }

    PrintRecorder* m_rec;
    bool m_real;
    bool m_ownPages;
    bool m_orientationChosen;
    QString m_file;
    PrintJob m_job;
};

Printer::Printer() = default;
// A job still open when the process goes is never finished (and Qt may be gone).
Printer::~Printer() { (void)m_sink.release(); }

Printer& printer() {
    static Printer p;
    return p;
}



QString newReportFile() {
    const QDir dir = reportsDir();
    const QString stamp = Now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString file = dir.filePath(stamp + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(file); ++n) file = dir.filePath(QStringLiteral("%1_%2.pdf").arg(stamp).arg(n));
    return file;
}

QStringList Printers() {
    if (PrintRecorder* r = recorder(); r && !r->systemQueues) return r->installed;
    return systemQueues();
}

bool selectPrinter(const QString& device) {
    const QString want = device.toUpper();
    for (const QString& name : Printers()) {
        if (name.toUpper() == want) {
            printer().setDeviceName(name);
            return true;
        }
    }
    if (want.trimmed().isEmpty() || want.trimmed() == QLatin1String("PDF")) printer().setDeviceName(QString());
    else printer().setMissingDevice(device);
    return false;
}

QString refusalText(const QString& printer, const QString& reason) {
    const QString name = printer.isEmpty() ? QStringLiteral("PDF") : printer;
    return QStringLiteral("A IMPRESSORA ") + name + QStringLiteral(" ") + reason.toUpper() + QStringLiteral(" - NADA FOI IMPRESSO");
}

void discardOpenPrintJob() { printer().KillDoc(); }

bool printThenGoOn(const std::function<void()>& print) {
    try {
        print();
        return true;
    } catch (const PrintRefused&) {
        printer().KillDoc();
        return false;
    }
}

PrintRun::PrintRun() { ++printRun().depth; }

PrintRun::~PrintRun() {
    RunState& run = printRun();
    if (--run.depth > 0) return;
    const QStringList files = std::exchange(run.files, {});
    const QString folder = std::exchange(run.folder, {});
    run.next = 0;
    if (files.size() == 1) showWritten(files.front(), files);
    else if (files.size() > 1) showWritten(folder, files);
}

WrittenFiles::WrittenFiles() { collectors() << this; }
WrittenFiles::~WrittenFiles() { collectors().removeOne(this); }

QString WrittenFiles::told(const QString& text) const { return m_files.isEmpty() ? text : text + QLatin1Char('\n') + whereWritten(m_files); }

QString whereWritten(const QStringList& files) {
    if (files.size() == 1) return QStringLiteral("O DOCUMENTO FOI GRAVADO NO ARQUIVO PDF ") + QDir::toNativeSeparators(files.front());
    QString folder = QFileInfo(files.front()).absolutePath();
    for (const QString& f : files)
        if (QFileInfo(f).absolutePath() != folder) folder.clear();
    if (!folder.isEmpty())
        return QStringLiteral("OS %1 DOCUMENTOS FORAM GRAVADOS EM ARQUIVOS PDF NA PASTA ").arg(files.size()) + QDir::toNativeSeparators(folder);
    QStringList shown;
    for (const QString& f : files) shown << QDir::toNativeSeparators(f);
    return QStringLiteral("OS DOCUMENTOS FORAM GRAVADOS NOS ARQUIVOS PDF ") + shown.join(QStringLiteral(", "));
}

QString Printer::DeviceName() const {
    if (m_deviceSet) return m_device;
    if (PrintRecorder* r = recorder(); r && !r->systemQueues) return r->defaultPrinter;
    QString queue;
    systemQueues(&queue);
    return queue;
}

void Printer::reset() {
    KillDoc();
    m_fontName = QStringLiteral("Arial");
    m_fontSize = 10;
    m_bold = false;
    m_fontInfo = nullptr;
    m_orientation = 1;
    m_orientationChosen = false;
    m_paperSize = 9;
    m_device.clear();
    m_deviceSet = false;
    m_missing.clear();
    m_title.clear();
    m_file.clear();
    m_fileJobs = 0;
    m_ownPages = false;
}

const FontInfo& Printer::currentInfo() const {
    if (!m_fontInfo) m_fontInfo = &fontInfo(m_fontName, m_fontSize, m_bold);
    return *m_fontInfo;
}

const QFont& Printer::currentFont() const { return currentInfo().font; }

namespace {

// Walks a text in the Code 39 face: bars for the characters the code has, the
// character itself in the fallback face for any other. Returns the advance.
int layoutCode39(const QString& text, double size, bool bold, int x, int y, const QFont& fallback,
                 const std::function<void(const PrintedText&)>& out) {
    const double module = size * 20.0 / 38.0;   // 38 pt: 20 twips, a 0.35 mm bar
    const int barHeight = toTwips(metrics(fallback).ascent());
    double pos = x;
    PrintedText run;
    auto flush = [&] {
        if (!run.text.isEmpty() && out) out(run);
        run = PrintedText{};
    };
    for (QChar ch : text) {
        bool wide[9];
        if (code39Pattern(ch, wide)) {
            if (run.text.isEmpty()) {
                run.x = int(std::lround(pos));
                run.y = y;
                run.font = kCode39Font;
                run.size = size;
                run.bold = bold;
                run.barHeight = barHeight;
            }
            run.text += ch.toUpper();
            for (int e = 0; e < 9; ++e) {
                const double w = (wide[e] ? 2 : 1) * module;
                if (e % 2 == 0) run.bars.append({int(std::lround(pos)), int(std::lround(pos + w)) - int(std::lround(pos))});
                pos += w;
            }
            pos += module;   // gap between characters
        } else {
            flush();
            PrintedText t;
            t.x = int(std::lround(pos));
            t.y = y;
            t.text = QString(ch);
            t.font = fallback.family();
            t.size = size;
            t.bold = bold;
            if (out) out(t);
            pos += toTwips(metrics(fallback).horizontalAdvance(ch));
        }
    }
    flush();
    return int(std::lround(pos)) - x;
}

} // namespace


int Printer::TextWidth(const QString& text) const {
    const auto width = [this](const QString& line) {
        return isCode39(m_fontName) ? layoutCode39(line, m_fontSize, m_bold, 0, 0, currentFont(), nullptr) : widthOf(currentInfo(), line);
    };
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return width(text);
    int widest = 0;
    for (const QString& line : linesOf(text)) widest = std::max(widest, width(line));
    return widest;
}

int Printer::averageCharWidth() const {
    if (isCode39(m_fontName)) return int(std::lround(m_fontSize * 20.0 / 38.0 * 13));
    // The tab unit is the font's average width as the printer driver reports it: the lower-case
    // letters and the blank weighted by their frequency in text. (The average over every glyph
    // that newer fonts report is a quarter wider and pushes a 140-column sheet off the page.)
    static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2, 166};
    const FontInfo& f = currentInfo();
    if (f.average >= 0) return f.average;
    double sum = 0;
    for (int i = 0; i < 27; ++i) sum += kWeights[i] * f.metrics->horizontalAdvance(i < 26 ? QChar(u'a' + i) : QChar(u' '));
    return const_cast<FontInfo&>(f).average = toTwips(sum / 1000.0);
}

int Printer::lineHeight() const { return currentInfo().lineHeight; }

int Printer::ScaleWidth() const {
    const QSizeF p = paperTwips(m_paperSize);
    return int(m_orientation == 2 ? p.height() : p.width()) - 2 * kMarginTwips;
}

int Printer::ScaleHeight() const {
    const QSizeF p = paperTwips(m_paperSize);
    return int(m_orientation == 2 ? p.width() : p.height()) - 2 * kMarginTwips;
}

void Printer::setFontSize(double pt) {
    if (!(pt > 0) || pt > 2160) throw RuntimeError(QStringLiteral("Impressora: tamanho de fonte inválido (%1)").arg(pt));
    m_fontSize = pt;
    m_fontInfo = nullptr;
}

void Printer::setOrientation(int o) {
    setDeviceOrientation(o);
    m_orientationChosen = true;
}

void Printer::setDeviceOrientation(int o) {
    if (o != 1 && o != 2) throw RuntimeError(QStringLiteral("Impressora: orientação inválida (%1)").arg(o));
    m_orientation = o;
    m_orientationChosen = false;
}

void Printer::setPaperSize(int p) {
    if (p != 9 && p != 1) throw RuntimeError(QStringLiteral("Impressora: tamanho de papel não suportado (%1)").arg(p));
    m_paperSize = p;
}

void Printer::ensureJob() {
    if (m_sink) return;
    if (!m_missing.isEmpty()) {
        const QString reason = QStringLiteral("NÃO FOI ENCONTRADA NESTA ESTAÇÃO");
        m_title.clear();
        m_ownPages = false;
        MsgBox(refusalText(m_missing, reason), vbOKOnly | vbExclamation, QStringLiteral("ATENÇÃO"));
        throw PrintRefused{m_missing, reason};
    }
    PrintRecorder* rec = recorder();
    const QString device = DeviceName();
    QString file;
    if (device.isEmpty() && !m_file.isEmpty()) {
        file = m_file;
        if (++m_fileJobs > 1) {
            const QFileInfo f(m_file);
            file = f.dir().filePath(f.completeBaseName() + QStringLiteral("-%1.").arg(m_fileJobs) + (f.suffix().isEmpty() ? QStringLiteral("pdf") : f.suffix()));
        }
    }
    m_sink = std::make_unique<PrintSink>(device, m_title.isEmpty() ? kAppTitle : m_title, m_orientation, m_orientationChosen, m_paperSize,
                                         m_ownPages, rec, !rec || rec->realOutput, file);
    m_page = 1;
    m_smallest = 0;
    m_tallest = 0;
    m_pageHasBody = false;
}

void Printer::endJob() {
    m_x = 0;
    m_y = 0;
    m_page = 1;
    m_title.clear();
    m_ownPages = false;
    setPageFrame({});
    m_lineDrawn = false;
    m_pageHasBody = false;
    m_smallest = 0;
    m_tallest = 0;
    // The orientation stays the device's for the next job, which chooses its own or keeps it.
    m_orientationChosen = false;
}

void Printer::newLine() {
    m_x = 0;
    m_y += lineHeight();
    m_lineDrawn = false;
}

void Printer::emitText(const QString& text) {
    const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    const QStringList lines = oneLine ? QStringList() : linesOf(text);
    const int count = oneLine ? 1 : int(lines.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0) newLine();
        const QString& piece = oneLine ? text : lines.at(i);
        if (piece.isEmpty()) continue;
        if (!m_dry) {
            ensureJob();
            // A line that does not fit the page (above its footer, with a frame) goes to the next
            // one, under the frame's footer and headings.
            if (!m_framing && !m_lineDrawn && m_y > 0 && m_pageHasBody && m_y + lineHeight() + footHeight() > pageRoom()) {
                const int x = m_x;
                if (m_frame.foot || m_frame.head) {
                    breakPage();
                    if (m_lineDrawn) newLine();
                } else {
                    NewPage();
                }
                m_x = x;
            }
        }
        if (isCode39(m_fontName)) {
            m_x += layoutCode39(piece, m_fontSize, m_bold, m_x, m_y, currentFont(), [this](const PrintedText& t) { put(t); });
        } else {
            PrintedText t;
            t.x = m_x;
            t.y = m_y;
            t.text = piece;
            t.font = m_fontName;
            t.size = m_fontSize;
            t.bold = m_bold;
            put(t);
            m_x += TextWidth(piece);
        }
    }
}

void Printer::put(const PrintedText& t) {
    if (t.bars.isEmpty() && t.size > 0 && (m_smallest == 0 || t.size < m_smallest)) m_smallest = t.size;
    m_lineDrawn = true;
    if (m_dry) {
        m_dryBottom = std::max(m_dryBottom, t.y + itemHeight(t));
        return;
    }
    m_pageHasBody = true;
    m_tallest = std::max(m_tallest, t.y + itemHeight(t));
    m_sink->draw(t);
}

// Statements run to measure what they would print: nothing reaches the job, and the print state
// (position, type, page) is put back after them.
struct Printer::DryRun {
    explicit DryRun(Printer& printer)
        : p(printer), x(p.m_x), y(p.m_y), name(p.m_fontName), size(p.m_fontSize), bold(p.m_bold), lineDrawn(p.m_lineDrawn),
          page(p.m_page), dry(p.m_dry), bottom(p.m_dryBottom), overflow(p.m_dryOverflow) {
        p.m_dry = true;
        p.m_dryBottom = p.m_lineDrawn ? p.m_y + p.lineHeight() : p.m_y;
        p.m_dryOverflow = false;
    }
    ~DryRun() {
        p.m_x = x;
        p.m_y = y;
        p.m_fontName = name;
        p.m_fontSize = size;
        p.m_bold = bold;
        p.m_fontInfo = nullptr;
        p.m_lineDrawn = lineDrawn;
        p.m_page = page;
        p.m_dry = dry;
        p.m_dryBottom = bottom;
        p.m_dryOverflow = overflow;
    }
    DryRun(const DryRun&) = delete;
    DryRun& operator=(const DryRun&) = delete;
    Printer& p;
    int x, y;
    QString name;
    double size;
    bool bold, lineDrawn;
    int page;
    bool dry;
    int bottom;
    bool overflow;
};

int Printer::footHeight() {
    if (!m_frame.foot) return 0;
    const FontInfo* font = &currentInfo();
    if (const auto it = m_footHeights.constFind(font); it != m_footHeights.constEnd()) return *it;
    int height = 0;
    {
        DryRun run(*this);
        m_x = 0;
        m_y = 0;
        m_lineDrawn = false;
        m_dryBottom = 0;
        m_frame.foot(m_page);
        // A footer taller than a page leaves room for nothing.
        height = m_dryOverflow ? pageRoom() + 1 : m_dryBottom;
    }
    m_footHeights.insert(font, height);
    return height;
}

bool Printer::roomFor(const std::function<void()>& block, bool thenFooter) {
    if (!m_pageHasBody) return true;
    int bottom = 0;
    bool overflow = false;
    {
        DryRun run(*this);
        block();
        if (thenFooter && m_frame.foot) m_dryBottom = std::max(m_dryBottom, (m_lineDrawn ? m_y + lineHeight() : m_y) + footHeight());
        bottom = m_dryBottom;
        overflow = m_dryOverflow;
    }
    return !overflow && bottom <= pageRoom();
}

void Printer::lastPage(const std::function<void()>& block) {
    if (!roomFor(block, false)) breakPage();
    setPageFrame({});
    block();
}

int Printer::pageRoom() const {
    const QSizeF paper = paperTwips(m_paperSize);
    double height = (m_orientation == 2 ? paper.width() : paper.height()) - 2 * kMarginTwips;
    if (!m_ownPages) return int(height);
    // A sheet that keeps the device's orientation turns the longer way when its pages are tall.
    if (!m_orientationChosen) height = std::max(paper.width(), paper.height()) - 2 * kMarginTwips;
    double smallest = m_smallest;
    if (m_knownSmallest > 0 && (smallest == 0 || m_knownSmallest < smallest)) smallest = m_knownSmallest;
    const double larger = smallest > kSmallestPoints ? smallest / kSmallestPoints : 1.0;
    return int(std::floor(height * larger));
}

void Printer::setPageFrame(PageFrame frame) {
    m_frame = std::move(frame);
    m_footHeights.clear();
}

void Printer::breakPage() {
    if (m_dry) {
        NewPage();
        return;
    }
    ensureJob();
    const QString name = m_fontName;
    const double size = m_fontSize;
    const bool bold = m_bold;
    const auto sameType = [&] {
        m_fontName = name;
        m_fontSize = size;
        m_bold = bold;
        m_fontInfo = nullptr;
    };
    // The footer and the headings were given their room: they break nothing themselves.
    struct Framing {
        explicit Framing(bool& flag) : on(flag) { on = true; }
        ~Framing() { on = false; }
        bool& on;
    } framing(m_framing);
    if (m_lineDrawn) newLine();
    if (m_frame.foot) m_frame.foot(m_page);
    sameType();
    NewPage();
    if (m_frame.head) {
        m_frame.head();
        sameType();
    }
    m_pageHasBody = false;
}

void Printer::printItems(std::initializer_list<PrintItem> items) {
    bool keep = false;
    for (const PrintItem& it : items) {
        keep = false;
        switch (it.kind) {
        case PrintItem::Text: emitText(it.text); break;
        case PrintItem::Number: emitText(numberText(it)); break;
        case PrintItem::TabTo: {
            const int target = (std::max(1, it.column) - 1) * averageCharWidth();
            if (m_x > target) newLine();   // column already passed: same column, next line
            m_x = target;
            break;
        }
        case PrintItem::KeepPosition: keep = true; break;
        case PrintItem::NextZone: {
            const int zone = 14 * averageCharWidth();
            if (zone > 0) m_x = (m_x / zone + 1) * zone;
            keep = true;
            break;
        }
        }
    }
    if (!keep) newLine();
}

void Printer::NewPage() {
    m_x = 0;
    m_y = 0;
    m_lineDrawn = false;
    if (m_dry) {
        m_dryOverflow = true;
        return;
    }
    ensureJob();
    m_sink->newPage();
    ++m_page;
    m_pageHasBody = false;
}

void Printer::EndDoc() {
    std::unique_ptr<PrintSink> sink = std::move(m_sink);
    // A page drawn taller than the job's least type lets the paper hold would go on on a further
    // sheet of paper: the sheet is laid out again (runOwnPages), this job never sent.
    const bool again = sink && m_layingOut && m_tallest > pageRoom() && (m_knownSmallest == 0 || m_smallest < m_knownSmallest);
    if (again) m_layOutAgain = m_smallest;
    endJob();
    if (sink && !again) sink->finish();
}

void Printer::runOwnPages(const std::function<void()>& statements) {
    if (m_sink || m_layingOut) throw ProgramError(QStringLiteral("erro do programa: uma folha que quebra as próprias páginas começou com um trabalho de impressão aberto"));
    // What the statements start from, each time they run.
    const auto startState = [this] {
        return std::tie(m_fontName, m_fontSize, m_bold, m_orientation, m_orientationChosen, m_paperSize, m_title, m_x, m_y, m_fileJobs, m_frame);
    };
    const auto start = std::apply([](const auto&... v) { return std::make_tuple(v...); }, startState());
    struct Leave {
        Printer& p;
        ~Leave() {
            if (!p.m_sink) p.m_ownPages = false;
            p.m_layingOut = false;
            p.m_knownSmallest = 0;
            p.m_layOutAgain = 0;
        }
    } leave{*this};
    for (;;) {
        m_ownPages = true;
        m_layingOut = true;
        m_layOutAgain = 0;
        statements();
        // Each layout again knows a smaller type than the one before: they come to an end.
        if (m_layOutAgain <= 0) return;
        m_knownSmallest = m_layOutAgain;
        startState() = start;
        m_fontInfo = nullptr;
        m_lineDrawn = false;
        m_footHeights.clear();
    }
}

void Printer::KillDoc() {
    std::unique_ptr<PrintSink> sink = std::move(m_sink);
    endJob();
    if (sink) sink->discard();
}

} // namespace ui
