#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

namespace testing_support {

// One part of an .xlsx package, read with the unzip program.
QByteArray unzipPart(const QString& file, const QString& part);
// Cell reference ("B3") -> text of the first sheet, from inline or shared strings.
QHash<QString, QString> readSheet(const QString& file);

} // namespace testing_support
