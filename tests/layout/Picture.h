#pragma once

#include <QString>

class QImage;

// Writes a screen's picture as PNG quickly: the library's default packing spent most of a
// screen's walk on its pictures, and flat screen areas pack well with a plain row filter.
bool writePicture(const QImage& image, const QString& path);
