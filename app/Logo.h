#pragma once
#include <QPixmap>

class QLabel;

// The program's mark, drawn to the size of the place it fills: a seal with the quality tick
// and the name beside it (a wide place) or under it (a square one).
QPixmap drawLogo(const QSize& size);
// Puts the mark on a picture label, named for a screen reader.
void showLogo(QLabel* place);
