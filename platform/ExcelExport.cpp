#include "platform/ExcelExport.h"
#include "platform/FlexGrid.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace ui {
namespace {

QString cellText(const QString& t) {
    if (t.size() == 1 && t.at(0).unicode() == 252) return QStringLiteral("Sim");
    if (t.size() == 1 && t.at(0).unicode() == 253) return QStringLiteral("Cancelado");
    return t;
}

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

constexpr int kMaxCellText = 32767;   // what a spreadsheet cell holds

// A zip package written as it goes: each part deflated at the fastest level (a workbook of
// 100,000 rows is mostly markup, which that level packs nearly as well as the default in a
// fraction of the time), its sizes after it. Offsets stay within 32 bits: a larger package is
// refused, never written corrupt.
class ZipWriter {
public:
    explicit ZipWriter(const QString& path) : m_file(path) {}
    ~ZipWriter() {
        if (m_deflating) deflateEnd(&m_stream);
    }
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    bool open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate); }
    QString errorString() const { return m_why.isEmpty() ? m_file.errorString() : m_why; }

    bool begin(const char* name) {
        Entry e;
        e.name = name;
        e.offset = m_written;
        std::string h;
        le32(h, 0x04034b50);
        le16(h, 20);
        le16(h, 0x0808);   // sizes after the data; names in UTF-8
        le16(h, 8);        // deflate
        le16(h, 0);        // time and date: 1980-01-01 00:00, no clock involved
        le16(h, 0x21);
        le32(h, 0);
        le32(h, 0);
        le32(h, 0);
        le16(h, uint16_t(e.name.size()));
        le16(h, 0);
        h += e.name;
        m_entries.push_back(e);
        m_stream = z_stream{};
        if (deflateInit2(&m_stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return failed("compressão");
        m_deflating = true;
        return put(h.data(), h.size());
    }
    bool write(const std::string& data) {
        Entry& e = m_entries.back();
        e.crc = uint32_t(crc32(e.crc, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
        e.size += data.size();
        return deflateSome(data.data(), data.size(), Z_NO_FLUSH);
    }
    bool end() {
        if (!deflateSome(nullptr, 0, Z_FINISH)) return false;
        deflateEnd(&m_stream);
        m_deflating = false;
        Entry& e = m_entries.back();
        e.packed = m_written - e.offset - 30 - e.name.size();
        if (e.size > UINT32_MAX || m_written > UINT32_MAX) return failed("planilha grande demais");
        std::string d;
        le32(d, 0x08074b50);
        le32(d, e.crc);
        le32(d, uint32_t(e.packed));
        le32(d, uint32_t(e.size));
        return put(d.data(), d.size());
    }
    // A package given up: the file is closed as it stands, for the caller to remove.
    void discard() { m_file.close(); }
    bool close() {
        const uint64_t start = m_written;
        std::string c;
        for (const Entry& e : m_entries) {
            le32(c, 0x02014b50);
            le16(c, 20);
            le16(c, 20);
            le16(c, 0x0808);
            le16(c, 8);
            le16(c, 0);
            le16(c, 0x21);
            le32(c, e.crc);
            le32(c, uint32_t(e.packed));
            le32(c, uint32_t(e.size));
            le16(c, uint16_t(e.name.size()));
            le16(c, 0);
            le16(c, 0);
            le16(c, 0);
            le16(c, 0);
            le32(c, 0);
            le32(c, uint32_t(e.offset));
            c += e.name;
        }
        const auto dirSize = uint32_t(c.size());
        le32(c, 0x06054b50);
        le16(c, 0);
        le16(c, 0);
        le16(c, uint16_t(m_entries.size()));
        le16(c, uint16_t(m_entries.size()));
        le32(c, dirSize);
        le32(c, uint32_t(start));
        le16(c, 0);
        if (start + c.size() > UINT32_MAX) return failed("planilha grande demais");
        if (!put(c.data(), c.size())) return false;
        if (!m_file.flush()) return failed(nullptr);
        m_file.close();
        return m_file.error() == QFileDevice::NoError;
    }

private:
    struct Entry {
        std::string name;
        uint64_t offset = 0, size = 0, packed = 0;
        uint32_t crc = 0;
    };
    static void le16(std::string& s, uint16_t v) {
        s += char(v & 0xff);
        s += char(v >> 8);
    }
    static void le32(std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xff);
    }
    bool failed(const char* why) {
        if (why && m_why.isEmpty()) m_why = QString::fromUtf8(why);
        return false;
    }
    bool put(const char* data, size_t n) {
        if (m_file.write(data, qint64(n)) != qint64(n)) return failed(nullptr);
        m_written += n;
        return true;
    }
    bool deflateSome(const char* data, size_t n, int flush) {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_stream.avail_in = uInt(n);
        char out[1 << 16];
        int rc;
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(out);
            m_stream.avail_out = sizeof out;
            rc = deflate(&m_stream, flush);
            if (rc == Z_STREAM_ERROR) return failed("compressão");
            if (!put(out, sizeof out - m_stream.avail_out)) return false;
        } while (m_stream.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        return true;
    }

    QFile m_file;
    QString m_why;
    z_stream m_stream{};
    bool m_deflating = false;
    std::vector<Entry> m_entries;
    uint64_t m_written = 0;
};

// Cell reference of a 0-based row and column ("B3").
void cellRef(std::string& s, int row, int col) {
    char letters[4];
    int n = 0;
    for (int c = col + 1; c > 0; c = (c - 1) / 26) letters[n++] = char('A' + (c - 1) % 26);
    while (n) s += letters[--n];
    s += std::to_string(row + 1);
}

// Text as markup: the three markup characters escaped; a control character, which XML cannot
// carry, as the spreadsheet's own "_xHHHH_" form.
void escaped(std::string& s, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    for (char ch : utf8) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '&') s += "&amp;";
        else if (ch == '<') s += "&lt;";
        else if (ch == '>') s += "&gt;";
        else if (u < 0x20 && ch != '\t' && ch != '\n') {
            static const char hex[] = "0123456789ABCDEF";
            s += "_x00";
            s += hex[u >> 4];
            s += hex[u & 15];
            s += '_';
        } else s += ch;
    }
}

// Styles: 1 the title (Verdana bold), 2 the header row (bold white on blue, thin borders),
// 3 and 4 the banded rows (thin borders).
const char kStyles[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"3\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Verdana\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"11\"/><color rgb=\"FFFFFFFF\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"5\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF4F81BD\"/><bgColor indexed=\"64\"/></patternFill></fill>"
    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFDCE6F1\"/><bgColor indexed=\"64\"/></patternFill></fill>"
    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFFFF\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>"
    "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
    "<border><left style=\"thin\"><color auto=\"1\"/></left><right style=\"thin\"><color auto=\"1\"/></right>"
    "<top style=\"thin\"><color auto=\"1\"/></top><bottom style=\"thin\"><color auto=\"1\"/></bottom><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"0\" fontId=\"2\" fillId=\"2\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\"/>"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"3\" borderId=\"1\" xfId=\"0\" applyFill=\"1\" applyBorder=\"1\"/>"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"4\" borderId=\"1\" xfId=\"0\" applyFill=\"1\" applyBorder=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

const char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";

const char kRootRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "</Relationships>";

const char kWorkbookRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "</Relationships>";

// Column width in characters as the sheet stores it (with the cell's padding).
std::string columnWidth(double chars) {
    const int pixels = int(chars * 7 + 0.5) + 5;
    return std::to_string(double(int(pixels / 7.0 * 256)) / 256);
}

} // namespace

bool writeGridXlsx(const FlexGrid& grid, const QString& path, const QString& title, const QString& legend, QString* error) {
    if (grid.Rows() <= 1) return fail(error, QStringLiteral("grade sem linhas de dados"));
    std::vector<int> cols;   // grid columns that reach the sheet, in order
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) != 0) cols.push_back(c);
    if (cols.empty()) return fail(error, QStringLiteral("grade sem colunas visíveis"));
    const int rows = grid.Rows();
    for (const QString* t : {&title, &legend})
        if (t->size() > kMaxCellText) return fail(error, QStringLiteral("texto longo demais no título ou na legenda"));

    const QString file = QFileInfo(path).absoluteFilePath();
    ZipWriter zip(file);
    if (!zip.open()) return fail(error, QStringLiteral("não foi possível criar ") + path);
    QString why;
    auto abandon = [&](const QString& reason) {
        zip.discard();
        QFile::remove(file);
        return fail(error, reason);
    };
    auto part = [&zip](const char* name, const std::string& text) { return zip.begin(name) && zip.write(text) && zip.end(); };

    // The filter's range: the header row and every data row.
    std::string range;
    cellRef(range, 2, 0);
    range += ':';
    cellRef(range, 2 + rows - 1, int(cols.size()) - 1);
    std::string absolute = "$";
    for (char ch : range) {
        if (ch >= '0' && ch <= '9' && absolute.back() >= 'A' && absolute.back() <= 'Z') absolute += '$';
        absolute += ch;
        if (ch == ':') absolute += '$';
    }

    std::string workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
        "<definedNames><definedName name=\"_xlnm._FilterDatabase\" localSheetId=\"0\" hidden=\"1\">Sheet1!" +
        absolute + "</definedName></definedNames></workbook>";
    if (!part("[Content_Types].xml", kContentTypes) || !part("_rels/.rels", kRootRels) || !part("xl/workbook.xml", workbook) ||
        !part("xl/_rels/workbook.xml.rels", kWorkbookRels) || !part("xl/styles.xml", kStyles))
        return abandon(QStringLiteral("gravação de %1: %2").arg(path, zip.errorString()));

    // The sheet, streamed: markup gathered a block at a time, so memory stays flat whatever
    // the grid's size.
    if (!zip.begin("xl/worksheets/sheet1.xml")) return abandon(QStringLiteral("gravação de %1: %2").arg(path, zip.errorString()));
    std::string s;
    s.reserve(1 << 18);
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><cols>";
    for (size_t i = 0; i < cols.size(); ++i) {
        const int tw = grid.ColWidth(cols[i]);
        const double chars = (tw < 0 ? FlexGrid::kDefaultColWidth : tw) / 15.0 / 7.0;
        const std::string n = std::to_string(i + 1);
        s += "<col min=\"" + n + "\" max=\"" + n + "\" width=\"" + columnWidth(std::max(chars, 2.0)) + "\" customWidth=\"1\"/>";
    }
    s += "</cols><sheetData>";
    auto text = [&](int row, int col, const QString& t, int style) {
        if (t.size() > kMaxCellText) {
            if (why.isEmpty()) why = QStringLiteral("texto longo demais na linha %1").arg(row + 1);
            return;
        }
        s += "<c r=\"";
        cellRef(s, row, col);
        if (style) s += "\" s=\"" + std::to_string(style);
        s += "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
        escaped(s, t);
        s += "</t></is></c>";
    };
    auto rowStart = [&s](int row) { s += "<row r=\"" + std::to_string(row + 1) + "\">"; };
    bool ok = true;
    auto flush = [&] {
        if (s.size() < (1 << 18)) return;
        ok = ok && zip.write(s);
        s.clear();
    };
    if (!title.isEmpty()) {
        rowStart(0);
        text(0, 1, title, 1);
        s += "</row>";
    }
    for (int r = 0; r < rows && why.isEmpty() && ok; ++r) {
        const int band = r == 0 ? 2 : (r % 2 == 0 ? 3 : 4);   // header, then blue and white bands
        rowStart(2 + r);
        for (size_t i = 0; i < cols.size(); ++i) {
            const QString& t = grid.ColWidth(cols[i]) > 0 ? grid.cell(r, cols[i]) : QString();
            if (t.isEmpty()) {
                s += "<c r=\"";
                cellRef(s, 2 + r, int(i));
                s += "\" s=\"" + std::to_string(band) + "\"/>";
            } else {
                text(2 + r, int(i), cellText(t), band);
            }
        }
        s += "</row>";
        flush();
    }
    if (!legend.isEmpty()) {
        rowStart(rows + 3);
        text(rows + 3, 0, legend, 0);
        s += "</row>";
    }
    s += "</sheetData><autoFilter ref=\"" + range + "\"/></worksheet>";
    if (!why.isEmpty()) return abandon(why);
    if (!ok || !zip.write(s) || !zip.end() || !zip.close())
        return abandon(QStringLiteral("gravação de %1: %2").arg(path, zip.errorString()));
    return true;
}

} // namespace ui
