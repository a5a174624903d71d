/*
 * Writes a QImage to disk as an 8-bit RGB PNG through libpng, dropping any alpha, and picks the
 * folder such pictures go to.
 */
#include "tests/layout/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSysInfo>

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

// Closes the file on each return path of writePicture; a failed fopen leaves f null, which fclose
// must not get.
struct Closer {
    FILE* f;
    ~Closer() {
        if (f) std::fclose(f);
    }
};

} // namespace

bool writePicture(const QImage& image, const QString& path) {
    // Rows go out as they are (blue, green, red, filler in memory): Qt's own conversion of a
    // whole screen runs on a thread pool, which costs more than it saves with tests in parallel.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                        image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage rgb = direct ? image : image.convertToFormat(QImage::Format_RGB32);
    Closer out{std::fopen(QFile::encodeName(path).constData(), "wb")};
    if (!out.f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error in the calls below jumps back here with a nonzero value, so out and rgb are
    // built before this point and still get destroyed on return.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, out.f);
    // Sub stores each byte minus the same channel one pixel left, so a flat row turns to zeros
    // after its first pixel, which run-length matching packs cheaply.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // A 0xffRRGGBB pixel lies in memory as BB GG RR ff on little-endian machines, as ff RR GG BB
    // on big-endian ones.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < rgb.height(); ++y) png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

QString picturesDir() {
    QString dir = qEnvironmentVariable("TESRON_LAYOUT_PICTURES");
    // A variable set but empty counts as unset.
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/layout-pictures");
    QDir().mkpath(dir);
    return dir;
}
