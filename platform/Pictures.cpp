/*
 * Paints the button pictures in code and dresses buttons with them or with a wrapped caption.
 * pictureButton goes through picture() to draw(), while wrapCaption works alone with a label.
 */
#include "platform/Pictures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui {
namespace {

// The shapes below use fixed coordinates on this 64-unit square, so changing the side alone does
// not scale them.
constexpr int kSide = 64;

QPixmap draw(Picture p) {
    QPixmap pix(kSide, kSide);
    // A new pixmap's content is undefined until filled.
    pix.fill(Qt::transparent);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    switch (p) {
    case Picture::Search: {
        g.setPen(QPen(QColor(40, 70, 120), 7, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(QColor(200, 225, 250));
        g.drawEllipse(QPointF(26, 26), 17, 17);
        // The handle starts about 19.8 from the lens centre, inside the ring's outer edge at 20.5,
        // so no gap shows.
        g.setPen(QPen(QColor(90, 60, 30), 10, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(40, 40), QPointF(56, 56));
        break;
    }
    case Picture::Clear: {
        // An eraser lying across the square.
        g.translate(32, 32);
        // Follows the translate, so the turn is about the centre. The two halves meet at x = 4 and
        // together span -26 to 26.
        g.rotate(-40);
        g.setPen(QPen(QColor(70, 70, 70), 2.5));
        g.setBrush(QColor(235, 120, 130));
        g.drawRoundedRect(QRectF(-26, -12, 30, 24), 4, 4);
        g.setBrush(QColor(90, 130, 200));
        g.drawRoundedRect(QRectF(4, -12, 22, 24), 4, 4);
        break;
    }
    case Picture::Confirm: {
        QPainterPath tick;
        tick.moveTo(10, 34);
        tick.lineTo(26, 50);
        tick.lineTo(55, 14);
        g.setPen(QPen(QColor(40, 130, 50), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // No brush is set, so only the stroke is painted; a brush would fill the open path.
        g.drawPath(tick);
        break;
    }
    case Picture::Cancel:
        g.setPen(QPen(QColor(190, 40, 40), 10, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(14, 14), QPointF(50, 50));
        g.drawLine(QPointF(50, 14), QPointF(14, 50));
        break;
    }
    return pix;
}

} // namespace

QIcon picture(Picture p) {
    QIcon icon(draw(p));
    return icon;
}

void pictureButton(QAbstractButton* b, Picture p, const QString& name, const QString& tip) {
    b->setText(QString());
    b->setIcon(picture(p));
    // Read from the button's present size, so size it first: 80 by 30 gives 18, and 24 by 24 gives
    // the minimum of 16.
    const int side = std::max(16, std::min(b->width(), b->height()) - 12);
    b->setIconSize(QSize(side, side));
    b->setAccessibleName(name);
    b->setToolTip(tip);
}

void wrapCaption(QPushButton* b) {
    QString shown = b->text().toHtmlEscaped();
    const int amp = shown.indexOf(QLatin1String("&amp;"));
    // "&Salvar" is escaped to "&amp;Salvar" and becomes "<u>S</u>alvar"; the 5 is the length of
    // "&amp;".
    if (amp >= 0 && amp + 5 < shown.size())
        shown = shown.left(amp) + QStringLiteral("<u>") + shown.mid(amp + 5, 1) + QStringLiteral("</u>") + shown.mid(amp + 6);
    auto* face = new QLabel(shown, b);
    face->setObjectName(b->objectName() + QStringLiteral("_FACE"));
    face->setTextFormat(Qt::RichText);
    face->setWordWrap(true);
    face->setAlignment(Qt::AlignCenter);
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    face->setGeometry(b->rect().adjusted(4, 4, -4, -4));
    // Hides the button's own text without clearing it. The selector does not match the QLabel,
    // which keeps its colour.
    b->setStyleSheet(QStringLiteral("QPushButton { color: transparent; }"));
}

} // namespace ui
