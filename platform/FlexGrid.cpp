#include "platform/FlexGrid.h"

#include <QFontMetrics>
#include "platform/Controls.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTimer>
#include <QtDebug>

namespace ui {
namespace {

Qt::Alignment toQt(int code, const QString& text) {
    switch (code) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: break;
    }
    // General: numbers to the right, everything else to the left.
    bool digit = false;
    for (QChar ch : text) {
        if (ch.isDigit()) digit = true;
        else if (ch != QLatin1Char('.') && ch != QLatin1Char(',') && ch != QLatin1Char('-') && ch != QLatin1Char(' '))
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
    return (digit ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Paints the corner (cell 0, 0) as a header section with its text and colour.
class CornerPainter : public QObject {
public:
    CornerPainter(FlexGrid* grid) : QObject(grid), m_grid(grid) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* w = static_cast<QWidget*>(o);
        QStyleOptionHeader opt;
        opt.initFrom(w);
        opt.rect = w->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (m_grid->Rows() > 0 && m_grid->Cols() > 0) {
            opt.text = m_grid->cell(0, 0);
            const QVariant bg = m_grid->model()->property("cornerBack");
            if (bg.isValid()) opt.palette.setBrush(QPalette::Button, bg.value<QColor>());
        }
        QPainter p(w);
        w->style()->drawControl(QStyle::CE_Header, &opt, &p, w);
        return true;
    }
private:
    FlexGrid* m_grid;
};

// The second click of a double click whose first click fell elsewhere (on a control that
// click hid or replaced by this grid) picks nothing here: nobody chose the row under it.
class SecondClickGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            m_pressed = true;
            m_lastPress = static_cast<QMouseEvent*>(e)->timestamp();
            return false;
        case QEvent::MouseButtonDblClick: {
            const quint64 at = static_cast<QMouseEvent*>(e)->timestamp();
            if (m_pressed && at - m_lastPress <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())) return false;
            m_swallowRelease = true;
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!m_swallowRelease) return false;
            m_swallowRelease = false;
            return true;
        default: return false;
        }
    }

private:
    bool m_pressed = false;
    bool m_swallowRelease = false;
    quint64 m_lastPress = 0;
};

// A grid's header that tells the room it needs without measuring the text of every section
// each time the grid changes shape: a section's height depends only on the lines of its text
// (the grid's sections share one font and carry no icons), so one section of each kind is
// measured, as the header itself would measure it. The row header has the fixed width the
// grid gives it.
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation o, QWidget* parent) : QHeaderView(o, parent) {}
    QSize sizeHint() const override {
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth()) return QSize(maximumWidth(), defaultSectionSize());
        if (orientation() == Qt::Vertical || !model()) return QHeaderView::sizeHint();
        // The sections the header measures: the first and the last hundred shown.
        QSize hint(0, 0);
        QList<qsizetype> kinds;   // lines of the text, or 0 for an empty one
        const int n = count();
        auto look = [&](int i) {
            const QString text = model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            const qsizetype kind = text.isEmpty() ? 0 : text.count(QLatin1Char('\n')) + 1;
            if (kinds.contains(kind)) return;
            kinds << kind;
            hint = hint.expandedTo(sectionSizeFromContents(i));
        };
        int i = 0;
        for (int checked = 0; checked < 100 && i < n; ++i) {
            if (isSectionHidden(i)) continue;
            ++checked;
            look(i);
        }
        for (int j = n - 1, checked = 0; j >= std::max(i, n - 100) && checked < 100; --j) {
            if (isSectionHidden(j)) continue;
            ++checked;
            look(j);
        }
        return hint;
    }
};

} // namespace

FlexGridModel::FlexGridModel(FlexGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

int FlexGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shownRows - 1; }
int FlexGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shownCols - 1; }

Qt::ItemFlags FlexGridModel::flags(const QModelIndex&) const { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

bool FlexGridModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && m_grid->hasMoreRows(); }

void FlexGridModel::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid()) m_grid->fetchMoreRows();
}

QVariant FlexGridModel::cellData(int r, int c, int role) const {
    const FlexGrid& g = *m_grid;
    if (r >= g.m_rows || c >= g.m_cols) return {};   // dropped since the view last looked
    const bool fixed = r == 0 || c == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return g.cell(r, c);
    case Qt::TextAlignmentRole: {
        int code = g.m_colAlign[size_t(c)];
        auto it = g.m_styles.constFind(FlexGrid::key(r, c));
        if (it != g.m_styles.constEnd() && it->align >= 0) code = it->align;
        if (r == 0 && code == FlexGrid::General) code = FlexGrid::LeftCenter;
        return QVariant::fromValue(toQt(code, g.cell(r, c)));
    }
    case Qt::BackgroundRole: {
        auto it = g.m_styles.constFind(FlexGrid::key(r, c));
        if (it != g.m_styles.constEnd() && it->back >= 0) return QBrush(bgr(it->back));
        if (fixed) return {};
        return QBrush(bgr(g.m_backColor));
    }
    case Qt::ForegroundRole:
        if (fixed) return {};
        return QBrush(bgr(g.m_foreColor));
    default:
        return {};
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return cellData(index.row() + 1, index.column() + 1, role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal) return cellData(0, section + 1, role);
    return cellData(section + 1, 0, role);
}

void FlexGridModel::publish() {
    if (m_appending && m_pendingCols == m_shownCols && m_pendingRows > m_shownRows) {
        const int first = m_shownRows - 1;
        beginInsertRows(QModelIndex(), first, m_pendingRows - 2);
        m_shownRows = m_pendingRows;
        endInsertRows();
        if (first > 0 && m_shownCols > 1) emit dataChanged(index(0, 0), index(first - 1, m_shownCols - 2));
        return;
    }
    if (shapeChanged()) {
        beginResetModel();
        m_shownRows = m_pendingRows;
        m_shownCols = m_pendingCols;
        endResetModel();
        return;
    }
    if (m_shownRows > 1 && m_shownCols > 1)
        emit dataChanged(index(0, 0), index(m_shownRows - 2, m_shownCols - 2));
    if (m_shownCols > 1) emit headerDataChanged(Qt::Horizontal, 0, m_shownCols - 2);
    if (m_shownRows > 1) emit headerDataChanged(Qt::Vertical, 0, m_shownRows - 2);
}

FlexGrid::FlexGrid(const QString& name, QWidget* parent, int rows, int cols) : QTableView(parent), m_name(name) {
    setObjectName(name);
    m_model = new FlexGridModel(this);
    resizeCells(rows, cols);
    m_model->setPendingShape(m_rows, m_cols);
    m_model->publish();
    // Headers made before the model, as the view makes its own.
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        auto* h = new GridHeader(o, this);
        h->setSectionsClickable(true);
        h->setHighlightSections(true);
        if (o == Qt::Horizontal) setHorizontalHeader(h);
        else setVerticalHeader(h);
    }
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // Tab leaves the grid for the next control; the arrows move between cells.
    setTabKeyNavigation(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionsClickable(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackColorBkg(m_backColorBkg);

    auto guarded = [this](int r, int c, bool dbl) {
        // Handlers trap their own failures; nothing may reach the event loop.
        try {
            userClick(r, c, dbl);
        } catch (const std::exception& e) {
            qWarning("FlexGrid %s: %s", qPrintable(m_name), e.what());
        }
    };
    connect(this, &QAbstractItemView::clicked, this,
            [guarded](const QModelIndex& i) { guarded(i.row() + 1, i.column() + 1, false); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [guarded](const QModelIndex& i) { guarded(i.row() + 1, i.column() + 1, true); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [guarded](int s) { guarded(0, s + 1, false); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [guarded](int s) { guarded(0, s + 1, true); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [guarded](int s) { guarded(s + 1, 0, false); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [guarded](int s) { guarded(s + 1, 0, true); });
    // Arrow keys move the current cell as clicks do, without firing Click.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (m_syncing || !i.isValid() || i.row() + 1 >= m_rows || i.column() + 1 >= m_cols) return;
        m_row = i.row() + 1;
        m_col = i.column() + 1;
    });
    viewport()->installEventFilter(new SecondClickGuard(this));
    if (auto* corner = findChild<QAbstractButton*>()) {
        corner->installEventFilter(new CornerPainter(this));
        corner->disconnect();
        connect(corner, &QAbstractButton::clicked, this, [guarded] { guarded(0, 0, false); });
    }
    applyColumns(true);
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::checkCell(int r, int c, const char* what) const {
    if (r < 0 || r >= m_rows || c < 0 || c >= m_cols)
        throw RuntimeError(QStringLiteral("%1.%2: índice fora dos limites (linha %3, coluna %4; grade %5 x %6)")
                               .arg(m_name, QLatin1String(what)).arg(r).arg(c).arg(m_rows).arg(m_cols));
}

void FlexGrid::checkCol(int c, const char* what) const {
    if (c < 0 || c >= m_cols)
        throw RuntimeError(QStringLiteral("%1.%2: coluna %3 fora dos limites (%4 colunas)")
                               .arg(m_name, QLatin1String(what)).arg(c).arg(m_cols));
}

void FlexGrid::resizeCells(int rows, int cols) {
    // Far beyond any layout (32,767 x 139); refuse instead of exhausting memory.
    constexpr qint64 kMaxCells = 20'000'000;
    if (qint64(rows) * qint64(cols) > kMaxCells)
        throw RuntimeError(QStringLiteral("%1: grade grande demais (%2 x %3)").arg(m_name).arg(rows).arg(cols));
    if (cols != m_cols && m_rows > 0 && m_cols > 0) {
        std::vector<QString> next(size_t(rows) * size_t(cols));
        const int keepRows = std::min(rows, m_rows), keepCols = std::min(cols, m_cols);
        for (int r = 0; r < keepRows; ++r)
            for (int c = 0; c < keepCols; ++c)
                next[size_t(r) * size_t(cols) + size_t(c)] = std::move(m_cells[size_t(r) * size_t(m_cols) + size_t(c)]);
        m_cells.swap(next);
    } else {
        m_cells.resize(size_t(rows) * size_t(cols));
    }
    if ((rows < m_rows || cols < m_cols) && !m_styles.isEmpty()) {
        for (auto it = m_styles.begin(); it != m_styles.end();) {
            const int r = int(it.key() >> 32), c = int(it.key() & 0xFFFFFFFF);
            if (r >= rows || c >= cols) it = m_styles.erase(it);
            else ++it;
        }
    }
    m_colWidth.resize(size_t(cols), kDefaultColWidth);
    m_colAlign.resize(size_t(cols), General);
    if (cols != m_cols) m_columnsDirty = true;
    m_rows = rows;
    m_cols = cols;
    if (m_row >= rows) m_row = rows - 1;
    if (m_col >= cols) m_col = cols - 1;
}

void FlexGrid::setRows(int rows) {
    if (rows < FixedRows())
        throw RuntimeError(QStringLiteral("%1.Rows: valor inválido (%2)").arg(m_name).arg(rows));
    if (rows <= FixedRows()) m_more = nullptr;   // emptied down to its titles: nothing more to fetch
    if (rows == m_rows) return;
    resizeCells(rows, m_cols);
    markDirty(true);
}

void FlexGrid::setCols(int cols) {
    if (cols < FixedCols())
        throw RuntimeError(QStringLiteral("%1.Cols: valor inválido (%2)").arg(m_name).arg(cols));
    if (cols == m_cols) return;
    resizeCells(m_rows, cols);
    markDirty(true);
}

void FlexGrid::setRow(int r) {
    if (r < 0 || r >= m_rows) throw RuntimeError(QStringLiteral("%1.Row: linha %2 fora dos limites (%3 linhas)").arg(m_name).arg(r).arg(m_rows));
    m_row = r;
    markDirty(false);   // the view's current cell follows later
}

void FlexGrid::setCol(int c) {
    checkCol(c, "Col");
    m_col = c;
    markDirty(false);
}

QString FlexGrid::TextMatrix(int r, int c) const {
    checkCell(r, c, "TextMatrix");
    return cell(r, c);
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text) {
    checkCell(r, c, "TextMatrix");
    m_cells[size_t(r) * size_t(m_cols) + size_t(c)] = text;
    markDirty(false);
}

int FlexGrid::ColWidth(int c) const {
    checkCol(c, "ColWidth");
    return m_colWidth[size_t(c)];
}

void FlexGrid::setColWidth(int c, int tw) {
    checkCol(c, "ColWidth");
    m_colWidth[size_t(c)] = tw < 0 ? -1 : tw;
    m_columnsDirty = true;
    markDirty(false);
}

int FlexGrid::ColAlignment(int c) const {
    checkCol(c, "ColAlignment");
    return m_colAlign[size_t(c)];
}

void FlexGrid::setColAlignment(int c, int code) {
    checkCol(c, "ColAlignment");
    if (code < 0 || code > General) throw RuntimeError(QStringLiteral("%1.ColAlignment: valor inválido (%2)").arg(m_name).arg(code));
    m_colAlign[size_t(c)] = code;
    markDirty(false);
}

int FlexGrid::CellAlignment() const {
    checkCell(m_row, m_col, "CellAlignment");
    auto it = m_styles.constFind(key(m_row, m_col));
    return it != m_styles.constEnd() && it->align >= 0 ? it->align : m_colAlign[size_t(m_col)];
}

void FlexGrid::setCellAlignment(int code) {
    checkCell(m_row, m_col, "CellAlignment");
    if (code < 0 || code > General) throw RuntimeError(QStringLiteral("%1.CellAlignment: valor inválido (%2)").arg(m_name).arg(code));
    m_styles[key(m_row, m_col)].align = code;
    markDirty(false);
}

qint64 FlexGrid::CellBackColor() const {
    checkCell(m_row, m_col, "CellBackColor");
    auto it = m_styles.constFind(key(m_row, m_col));
    return it != m_styles.constEnd() && it->back >= 0 ? it->back : 0;   // 0: not set
}

void FlexGrid::setCellBackColor(qint64 v) {
    checkCell(m_row, m_col, "CellBackColor");
    m_styles[key(m_row, m_col)].back = v;
    markDirty(false);
}

void FlexGrid::setBackColor(qint64 v) {
    m_backColor = v;
    markDirty(false);
}

void FlexGrid::setForeColor(qint64 v) {
    m_foreColor = v;
    markDirty(false);
}

void FlexGrid::setBackColorBkg(qint64 v) {
    m_backColorBkg = v;
    QPalette p = palette();
    p.setColor(QPalette::Base, bgr(v));
    setPalette(p);
}

void FlexGrid::Clear() {
    for (auto& s : m_cells) s = QString();
    m_styles.clear();
    m_more = nullptr;
    // The texts that come next are shown from the grid's start, not where the last ones were scrolled to.
    m_scrollHome = true;
    markDirty(false);
}

namespace {
// While fetched rows are being shown: the first of them. Their columns only grow to fit them,
// and rows the first measuring passed over are never measured again.
thread_local int t_appendedFrom = -1;
} // namespace

bool FlexGrid::fetchMoreRows() {
    if (!m_more) return false;
    const std::function<bool()> more = m_more;
    const int before = m_rows;
    const bool left = more();
    if (!left) m_more = nullptr;
    m_model->setAppending(true);
    t_appendedFrom = before;
    refreshNow();
    t_appendedFrom = -1;
    m_model->setAppending(false);
    return left;
}

void FlexGrid::setTwips(int left, int top, int width, int height) { placeTwips(this, left, top, width, height); }

void FlexGrid::markDirty(bool shape) {
    if (shape) m_model->setPendingShape(m_rows, m_cols);
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { refreshNow(); });
}

void FlexGrid::refreshNow() {
    if (!m_pending) return;
    m_pending = false;
    const bool shape = m_model->shapeChanged() && t_appendedFrom < 0;
    m_model->publish();
    applyColumns(shape || m_columnsDirty);
    auto it = m_styles.constFind(key(0, 0));
    m_model->setProperty("cornerBack", it != m_styles.constEnd() && it->back >= 0 ? QVariant(bgr(it->back)) : QVariant());
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
    if (m_scrollHome) {
        m_scrollHome = false;
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
    if (m_row >= 1 && m_col >= 1 && m_row < m_rows && m_col < m_cols && selectionModel()) {
        // A current cell set by code does not scroll the grid: only the user's moves do.
        m_syncing = true;
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(m_model->index(m_row - 1, m_col - 1), QItemSelectionModel::ClearAndSelect);
        setAutoScroll(scrolls);
        m_syncing = false;
    }
}

// A column is shown at least as wide as its width says, and wider where its header or one
// of its first rows needs more room on this desktop's font, so no value is cut. Between
// changes of shape or width a column only grows, keeping what the user dragged it to.
void FlexGrid::applyColumns(bool reset) {
    m_columnsDirty = false;
    constexpr int kMeasuredRows = 500, kPadding = 10;
    const QFontMetrics fm(font());
    auto px = [](int tw) { return (tw < 0 ? kDefaultColWidth : tw) / 15; };
    // A text that repeats down the grid (a unit, a code, a zero amount) is measured once. A
    // column whose first texts hardly repeat (numbers, names) is measured straight: keeping its
    // texts would cost more than it saves.
    QHash<QString, int> widths;
    auto needed = [&](int c) {
        constexpr int kTried = 32;
        int widest = 0, looked = 0, found = 0;
        for (int r = reset ? 0 : std::max(0, t_appendedFrom); r < m_rows && r <= kMeasuredRows; ++r) {
            const QString& t = cell(r, c);
            if (t.isEmpty()) continue;
            int w;
            if (looked < kTried || found * 4 >= looked) {
                ++looked;
                auto it = widths.constFind(t);
                if (it != widths.constEnd()) ++found;
                else it = widths.insert(t, fm.horizontalAdvance(t));
                w = *it;
            } else {
                w = fm.horizontalAdvance(t);
            }
            widest = std::max(widest, w);
        }
        return widest == 0 ? 0 : widest + kPadding;
    };
    for (int c = 1; c < m_cols; ++c) {
        const int w = m_colWidth[size_t(c)];
        setColumnHidden(c - 1, w == 0);
        if (w == 0) continue;
        const int target = std::max(px(w), needed(c));
        if (reset || columnWidth(c - 1) < target) setColumnWidth(c - 1, target);
    }
    const int w0 = m_cols > 0 ? m_colWidth[0] : 0;
    verticalHeader()->setVisible(w0 != 0);
    if (w0 != 0 && (reset || verticalHeader()->width() < std::max(px(w0), needed(0))))
        verticalHeader()->setFixedWidth(std::max(px(w0), needed(0)));
}

void FlexGrid::userClick(int r, int c, bool dbl) {
    if (!isEnabled()) return;
    if (r < 0 || r >= m_rows || c < 0 || c >= m_cols) return;
    m_row = r;
    m_col = c;
    if (dbl) {
        if (DblClick) DblClick();
    } else if (Click) {
        Click();
    }
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        e->accept();
        if (m_row >= 1 && m_row < m_rows) {
            try {
                userClick(m_row, m_col, false);
            } catch (const std::exception& ex) {
                qWarning("FlexGrid %s: %s", qPrintable(m_name), ex.what());
            }
        }
        return;
    }
    QTableView::keyPressEvent(e);
}

void FlexGrid::clickCell(int r, int c) {
    checkCell(r, c, "click");
    userClick(r, c, false);
}

void FlexGrid::dblClickCell(int r, int c) {
    checkCell(r, c, "click");
    userClick(r, c, true);
}

} // namespace ui
