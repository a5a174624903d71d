#pragma once

#include <QString>

class QImage;

// Writes a screen's picture as PNG quickly: the library's default packing spent most of a
// screen's walk on its pictures, and flat screen areas pack well with a plain row filter.
bool writePicture(const QImage& image, const QString& path);

// The folder the layout check writes its pictures to: TESRON_LAYOUT_PICTURES, else
// layout-pictures beside the test program; made when missing.
QString picturesDir();
