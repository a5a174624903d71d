#include "tests/layout/TextFit.h"

#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace textfit {
namespace {

// The style option a control paints with: each control fills its own, which its class keeps
// protected; the member is named through a class that makes it public.
template <class Widget, class Option>
Option optionOf(const Widget* w) {
    struct Open : Widget {
        using Widget::initStyleOption;
    };
    Option opt;
    (w->*(&Open::initStyleOption))(&opt);
    return opt;
}

QString quoted(const QString& text) { return QStringLiteral(" \"") + QString(text).remove(QLatin1Char('&')).left(40) + QLatin1Char('"'); }

// A one-line text as a label, button or list draws it: a "&" marks the next letter.
int advance(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.size(Qt::TextShowMnemonic, line).width());
    return widest;
}

bool richText(const QLabel* l) {
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

QString labelCut(const QLabel* l, bool mayElide) {
    if (l->text().isEmpty()) return QString();
    const QRect room = labelRoom(l);
    if (richText(l)) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        // As the label sets its document: words wrap whole, or lines break only where the text does.
        QTextOption option(l->alignment());
        option.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        doc.setDefaultTextOption(option);
        doc.setHtml(l->text());
        if (l->wordWrap()) doc.setTextWidth(room.width());
        if (doc.idealWidth() > room.width() + 0.5) return QStringLiteral("wider than its room");
        if (doc.size().height() > room.height() + 2) return QStringLiteral("taller than its room");
        return QString();
    }
    const QFontMetrics fm(l->font());
    const QString text = l->text();
    if (l->wordWrap()) {
        // As the label lays its text out: a word wider than the room runs past its edge.
        const QRect needs = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), int(l->alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        if (needs.width() > room.width()) return QStringLiteral("a word wider than its room");
        if (needs.height() > room.height() + 2) return QStringLiteral("more lines than its height holds");
        return QString();
    }
    const QRect needs = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
    if (needs.width() > room.width() && !mayElide) return QStringLiteral("wider than its room");
    if (needs.height() > room.height() + 2) return QStringLiteral("taller than its room");
    return QString();
}

QString pushButtonCut(const QPushButton* b) {
    // A caption drawn by a label of its own on the button is measured as that label.
    if (b->text().isEmpty() || b->findChild<QLabel*>(b->objectName() + QStringLiteral("_FACE"))) return QString();
    const QStyleOptionButton opt = optionOf<QPushButton, QStyleOptionButton>(b);
    const QStyle* s = b->style();
    // What the style's own size for the caption adds round it: the button's margin and frame.
    int chrome = s->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) + 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
    if (opt.features & QStyleOptionButton::AutoDefaultButton) chrome += 2 * s->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &opt, b);
    if (!b->icon().isNull()) chrome += b->iconSize().width() + 4;
    if (b->menu()) chrome += s->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
    return advance(QFontMetrics(b->font()), b->text()) > b->width() - chrome ? QStringLiteral("caption wider than the button") : QString();
}

QString indicatorButtonCut(const QAbstractButton* b) {
    if (b->text().isEmpty()) return QString();
    QRect room;
    if (auto* c = qobject_cast<const QCheckBox*>(b)) {
        const QStyleOptionButton opt = optionOf<QCheckBox, QStyleOptionButton>(c);
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    } else if (auto* r = qobject_cast<const QRadioButton*>(b)) {
        const QStyleOptionButton opt = optionOf<QRadioButton, QStyleOptionButton>(r);
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    } else {
        return QString();
    }
    int width = room.width();
    if (!b->icon().isNull()) width -= b->iconSize().width() + 4;
    return advance(QFontMetrics(b->font()), b->text()) > width ? QStringLiteral("caption wider than its room beside the indicator") : QString();
}

// The width a text box shows its text in: inside its frame and text margins, less the two
// pixels the box keeps on each side of the text.
int editRoom(const QLineEdit* e) {
    const QStyleOptionFrame opt = optionOf<QLineEdit, QStyleOptionFrame>(e);
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    return r.width() - 2 * 2;
}

QChar widestDigit(const QFontMetrics& fm) {
    QChar widest = QLatin1Char('0');
    for (char d = '0'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest)) widest = QLatin1Char(d);
    return widest;
}

// A code or number box declares the length it takes: up to this many characters a box shows
// them whole; a longer text (a name, a note) scrolls in its box as it is typed.
constexpr int kWholeLength = 20;

QString editCut(const QLineEdit* e, const QString& mask = QString()) {
    if (e->echoMode() != QLineEdit::Normal) return QString();
    const QFontMetrics fm(e->font());
    const int room = editRoom(e);
    const QString shown = e->text().isEmpty() ? e->placeholderText() : e->text();
    if (fm.horizontalAdvance(shown) > room) return QStringLiteral("text wider than the box") + quoted(shown);
    QString widest;
    if (mask.contains(QLatin1Char('#'))) widest = QString(mask).replace(QLatin1Char('#'), widestDigit(fm));
    else if (mask.isEmpty() && lengthOf(e) <= kWholeLength) widest = QString(lengthOf(e), widestDigit(fm));
    if (fm.horizontalAdvance(widest) > room)
        return QStringLiteral("the %1 characters it takes wider than the box").arg(widest.size()) + quoted(widest);
    return QString();
}

QString comboCut(const QComboBox* c) {
    if (c->currentText().isEmpty()) return QString();
    return QFontMetrics(c->font()).horizontalAdvance(c->currentText()) > comboRoom(c) ? QStringLiteral("choice wider than the list's box") : QString();
}

QString groupCut(const QGroupBox* g) {
    if (g->title().isEmpty()) return QString();
    const QStyleOptionGroupBox opt = optionOf<QGroupBox, QStyleOptionGroupBox>(g);
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    return g->rect().contains(title) ? QString() : QStringLiteral("title wider than the frame");
}

bool holds(const QLayout* layout, const QWidget* w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && holds(item->layout(), w))) return true;
    }
    return false;
}

bool laidOut(const QWidget* w) { return w->parentWidget() && w->parentWidget()->layout() && holds(w->parentWidget()->layout(), w); }

} // namespace

int lengthOf(const QLineEdit* e) {
    const auto* box = qobject_cast<const ui::TextBox*>(e);
    return box ? box->maxLength() : e->maxLength();
}

QRect labelRoom(const QLabel* l) { return ui::textRoom(l); }

int comboRoom(const QComboBox* c) {
    const QStyleOptionComboBox opt = optionOf<QComboBox, QStyleOptionComboBox>(c);
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    // A typing list shows its text in a frameless text box there; a plain one draws it a pixel in.
    return c->isEditable() && c->lineEdit() ? field.width() - 2 * 2 : field.width() - 2;
}

QString cut(const QWidget* w, bool mayElide) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return labelCut(l, mayElide);
    if (auto* b = qobject_cast<const QPushButton*>(w)) return pushButtonCut(b);
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return indicatorButtonCut(b);
    if (auto* m = qobject_cast<const ui::MaskEdBox*>(w)) return editCut(m->line(), m->Mask());
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return editCut(e);
    if (auto* c = qobject_cast<const QComboBox*>(w)) return comboCut(c);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return groupCut(g);
    return QString();
}

QString stranded(const QLabel* l) {
    // Captions are the unframed labels; a framed box's value may wrap where it must. A label
    // placed with the height of several lines is meant to wrap; one a layout sizes takes the
    // lines its width leaves it.
    if (!l->wordWrap() || richText(l) || l->frameShape() != QFrame::NoFrame || l->text().isEmpty() || !laidOut(l)) return QString();
    QString text = QString(l->text()).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, l->font());
    QTextOption option(l->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(labelRoom(l).width());
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.size() < 2 || text.contains(QChar::LineSeparator)) return QString();
    auto words = [](const QString& s) {
        int n = 0;
        for (const QString& token : s.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetterOrNumber(); })) ++n;
        return n;
    };
    const QString& last = lines.last();
    if (words(last) == 0) return QStringLiteral("\"") + last + QStringLiteral("\" alone on its last line");
    constexpr int kCaptionWords = 4;   // a caption of a few words is meant for one line
    if (words(last) == 1 && words(text) <= kCaptionWords) return QStringLiteral("\"") + last + QStringLiteral("\" alone on its last line");
    return QString();
}

QStringList gridFaults(const QAbstractItemView* grid) {
    QStringList faults;
    auto* table = qobject_cast<const QTableView*>(grid);
    if (!table) return faults;
    const QHeaderView* header = table->horizontalHeader();
    const QAbstractItemModel* model = table->model();
    if (header->isVisible() && model) {
        const QFontMetrics fm(header->font());
        QStyleOptionHeader opt;
        opt.initFrom(header);
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, header);
        for (int s = 0; s < header->count(); ++s) {
            if (header->isSectionHidden(s) || header->sectionSize(s) == 0) continue;
            const QString heading = model->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
            if (heading.isEmpty()) continue;
            int needs = advance(fm, heading) + margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == s)
                needs += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, &opt, header);
            if (needs > header->sectionSize(s)) faults << QStringLiteral("heading narrower than its text") + quoted(heading);
        }
    }
    const QScrollBar* across = table->horizontalScrollBar();
    if (across->value() != across->minimum()) faults << QStringLiteral("shown scrolled away from its left edge");
    if (across->isVisible()) {
        // The columns as the screen gave them, each at least as wide as its heading (as the grid
        // widens it), before any grew to a value.
        int given = table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0;
        if (auto* flex = qobject_cast<const ui::FlexGrid*>(table)) {
            const QFontMetrics fm(flex->font());
            for (int c = 1; c < flex->Cols(); ++c) {
                if (flex->ColWidth(c) == 0) continue;
                const int heading = flex->Rows() > 0 && !flex->TextMatrix(0, c).isEmpty() ? fm.horizontalAdvance(flex->TextMatrix(0, c)) + 10 : 0;
                given += std::max((flex->ColWidth(c) < 0 ? ui::FlexGrid::kDefaultColWidth : flex->ColWidth(c)) / 15, heading);
            }
        } else {
            given += header->length();
        }
        if (given <= table->width()) faults << QStringLiteral("scrolls sideways though the columns it was given fit its width");
    }
    return faults;
}

QString spacedHeading(const QLabel* heading, const QList<QWidget*>& siblings) {
    static const QRegularExpression blanks(QStringLiteral(" {3,}"));
    const QString text = heading->text();
    if (heading->wordWrap() || richText(heading) || text.contains(QLatin1Char('\n')) || !text.contains(blanks)) return QString();
    // The parts of the heading and where each is drawn, across the heading's parent.
    struct Part {
        QString text;
        int left, right;
    };
    const QFontMetrics fm(heading->font());
    const QRect room = labelRoom(heading);
    const int whole = fm.horizontalAdvance(text);
    const Qt::Alignment a = QStyle::visualAlignment(heading->layoutDirection(), heading->alignment());
    const int start = heading->x() + room.left() + ((a & Qt::AlignRight) ? room.width() - whole : (a & Qt::AlignHCenter) ? (room.width() - whole) / 2 : 0);
    QList<Part> parts;
    int from = 0;
    while (from < text.size()) {
        const QRegularExpressionMatch gap = blanks.match(text, from);
        const int end = gap.hasMatch() ? int(gap.capturedStart()) : int(text.size());
        const QString part = text.mid(from, end - from).trimmed();
        if (!part.isEmpty()) {
            const int lead = int(text.mid(from, end - from).indexOf(part));
            const int x = start + fm.horizontalAdvance(text.left(from + lead));
            parts.append({part, x, x + fm.horizontalAdvance(part)});
        }
        if (!gap.hasMatch()) break;
        from = int(gap.capturedEnd());
    }
    // The boxes of the row right beneath the heading, across its width.
    const QRect h = heading->geometry();
    QList<QRect> boxes;
    for (const QWidget* w : siblings) {
        if (w == heading) continue;
        if (auto* l = qobject_cast<const QLabel*>(w); l && l->frameShape() == QFrame::NoFrame) continue;
        const QRect g = w->geometry();
        if (g.top() < h.center().y() || g.top() > h.bottom() + fm.height() || g.right() < h.left() || g.left() > h.right()) continue;
        boxes << g;
    }
    if (boxes.size() < 2) return QString();
    std::sort(boxes.begin(), boxes.end(), [](const QRect& x, const QRect& y) { return x.left() < y.left(); });
    if (parts.size() != boxes.size())
        return QStringLiteral("%1 headings spaced by blanks over %2 boxes").arg(parts.size()).arg(boxes.size()) + quoted(text);
    for (int i = 0; i < parts.size(); ++i) {
        const int middle = (parts[i].left + parts[i].right) / 2;
        if (middle < boxes[i].left() || middle > boxes[i].right())
            return QStringLiteral("heading \"") + parts[i].text + QStringLiteral("\" not over its box");
    }
    return QString();
}

} // namespace textfit
