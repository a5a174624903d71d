/*
 * Paints the program's mark into a transparent pixmap and can put it on a label. The proportions
 * of the size asked for pick one of two layouts, and nearly all lengths are fractions of that
 * size, so the same code serves small and large places. The seal is placed first because the text
 * is positioned from its edges; each line of text then gets a font shrunk until it fits its width.
 */
#include "app/Logo.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(22, 52, 96);
const QColor kSeal(34, 86, 150);
const QColor kTick(250, 196, 40);

void drawSeal(QPainter& g, const QRectF& r) {
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, kSeal.lighter(135));
    fill.setColorAt(1, kSeal.darker(120));
    // The outline grows with the seal but never gets thinner than 1.5 pixels: a seal 90 wide gets
    // 3, one 30 wide gets 1.5 instead of 1.
    g.setPen(QPen(kInk, std::max(1.5, r.width() / 30)));
    g.setBrush(fill);
    g.drawEllipse(r);
    const qreal w = r.width();
    QPainterPath tick;
    // The tick's points use the width for both axes, which holds because both layouts pass a
    // square.
    tick.moveTo(r.left() + w * 0.26, r.top() + w * 0.52);
    tick.lineTo(r.left() + w * 0.44, r.top() + w * 0.70);
    tick.lineTo(r.left() + w * 0.76, r.top() + w * 0.32);
    g.setPen(QPen(kTick, w / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    g.drawPath(tick);
}

// The largest font of the family that writes the text within the width.
QFont fitted(QFont f, const QString& text, qreal width, qreal maxHeight) {
    // Starts at the height limit and goes down a pixel at a time, so a text that already fits
    // keeps the full height. At 6 pixels the search stops, and a text still too wide then runs
    // over.
    f.setPixelSize(std::max(6, int(maxHeight)));
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > width) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

} // namespace

QPixmap drawLogo(const QSize& size) {
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all = QRectF(pix.rect()).adjusted(2, 2, -2, -2);
    const QString name = QStringLiteral("VANTORIS 18");
    const QString module = QStringLiteral("TESSIRONDO");
    const QString line = QStringLiteral("CONTROLE DE QUALIDADE");
    QFont bold = g.font();
    bold.setBold(true);
    QFont plain = g.font();
    // A place of 300 by 100 leaves 296 by 96 inside the margin, and 296 > 144 puts the text beside
    // the seal; one of 100 by 100 leaves 96 by 96 and puts it underneath.
    if (all.width() > all.height() * 1.5) {
        const qreal side = all.height() * 0.7;
        const QRectF seal(all.left() + all.width() * 0.08, all.center().y() - side / 2, side, side);
        drawSeal(g, seal);
        const qreal textLeft = seal.right() + side * 0.2;
        const qreal textWidth = all.right() - textLeft - all.width() * 0.04;
        const QFont big = fitted(bold, name, textWidth, side * 0.34);
        const QFont mid = fitted(bold, module, textWidth, side * 0.2);
        const QFont small = fitted(plain, line, textWidth, side * 0.12);
        qreal y = seal.top() + side * 0.08;
        g.setPen(kInk);
        for (const auto& [text, font] : {std::pair{name, big}, {module, mid}, {line, small}}) {
            g.setFont(font);
            const QFontMetricsF fm(font);
            // Drawing at a point sets the baseline, so the ascent is added to keep y as the top of
            // the line.
            g.drawText(QPointF(textLeft, y + fm.ascent()), text);
            y += fm.height() + side * 0.06;
        }
    } else {
        // In a square place the seal ends at 4 + 62 = 66% of the height and the text starts at
        // 70%.
        const qreal side = std::min(all.width(), all.height()) * 0.62;
        const QRectF seal(all.center().x() - side / 2, all.top() + all.height() * 0.04, side, side);
        drawSeal(g, seal);
        const QFont big = fitted(bold, name, all.width(), all.height() * 0.16);
        const QFont small = fitted(plain, module, all.width(), all.height() * 0.11);
        g.setPen(kInk);
        g.setFont(big);
        qreal y = seal.bottom() + all.height() * 0.04;
        g.drawText(QRectF(all.left(), y, all.width(), QFontMetricsF(big).height()), Qt::AlignHCenter | Qt::AlignTop, name);
        y += QFontMetricsF(big).height();
        g.setFont(small);
        g.drawText(QRectF(all.left(), y, all.width(), QFontMetricsF(small).height()), Qt::AlignHCenter | Qt::AlignTop, module);
    }
    return pix;
}

void showLogo(QLabel* place) {
    place->setText(QString());
    place->setFrameShape(QFrame::NoFrame);
    place->setAlignment(Qt::AlignCenter);
    // The drawing is made for the label's size at this moment and is not redone on a later resize,
    // so the label needs its final size before the call.
    place->setPixmap(drawLogo(place->size()));
    place->setAccessibleName(QStringLiteral("VANTORIS 18 - TESSIRONDO"));
}
