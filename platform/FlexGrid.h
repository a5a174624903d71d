#pragma once
#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <vector>

namespace ui {

class FlexGrid;

// The grid's cells as the view sees them. Row 0 and column 0 of the grid are
// shown by the view's headers (so they stay in view when scrolling); the model
// holds rows 1.. and columns 1... Writes only mark the model dirty; the view is
// told once, after the handler that wrote returns.
class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FlexGridModel(FlexGrid* grid);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The view asks for the grid's next rows as the user scrolls to its end.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Publishes the pending shape and content changes to the view.
    void publish();
    bool shapeChanged() const { return m_shownRows != m_pendingRows || m_shownCols != m_pendingCols; }
    void setPendingShape(int rows, int cols) { m_pendingRows = rows; m_pendingCols = cols; }
    // Rows added at the end reach the view as rows inserted (it keeps its place), not as a new grid.
    void setAppending(bool on) { m_appending = on; }

private:
    QVariant cellData(int r, int c, int role) const;
    FlexGrid* m_grid;
    int m_shownRows = 1, m_shownCols = 1;      // grid size the view knows
    int m_pendingRows = 1, m_pendingCols = 1;
    bool m_appending = false;
};

// The data grid: one fixed row (headers) and one fixed column, cells of plain
// text, per-cell back colour and alignment.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // Alignment codes, as the screens and stored layouts number them; General is "unset".
    enum Alignment { LeftTop = 0, LeftCenter = 1, LeftBottom = 2, CenterTop = 3, CenterCenter = 4,
                     CenterBottom = 5, RightTop = 6, RightCenter = 7, RightBottom = 8, General = 9 };
    static constexpr int kDefaultColWidth = 960;   // twips

    FlexGrid(const QString& name, QWidget* parent, int rows = 2, int cols = 2);
    ~FlexGrid() override;

    int Rows() const { return m_rows; }
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return 1; }
    int FixedCols() const { return 1; }

    // Current cell; moving it by code fires nothing.
    int Row() const { return m_row; }
    void setRow(int r);
    int Col() const { return m_col; }
    void setCol(int c);

    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }

    // Twips; 0 hides the column; a negative value shows it at the default width
    // and reads back as written (the export leaves such a column empty).
    int ColWidth(int c) const;
    void setColWidth(int c, int twips);
    int ColAlignment(int c) const;
    void setColAlignment(int c, int code);
    // Current cell formats.
    int CellAlignment() const;
    void setCellAlignment(int code);
    qint64 CellBackColor() const;
    void setCellBackColor(qint64 bgrValue);

    qint64 BackColor() const { return m_backColor; }
    void setBackColor(qint64 v);
    qint64 ForeColor() const { return m_foreColor; }
    void setForeColor(qint64 v);
    qint64 BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(qint64 v);

    // Texts and cell formats go; size, widths and column alignments stay.
    void Clear();

    bool Enabled() const { return isEnabled(); }
    void setEnabled_(bool on) { setEnabled(on); }
    bool Visible() const { return !isHidden(); }
    void setVisible_(bool on) { setVisible(on); }
    void setTwips(int left, int top, int width, int height);

    // Fired on a user click, with Row/Col already on the clicked cell.
    std::function<void()> Click;
    std::function<void()> DblClick;
    // What a user's click does (tests use these; a disabled grid takes none).
    void clickCell(int r, int c);
    void dblClickCell(int r, int c);

    // Sends pending changes to the view now (normally done on the next event loop turn).
    void refreshNow();

    // Rows fetched as the user scrolls to the end of the grid: `more` appends the next rows
    // (setRows, setTextMatrix) and returns whether any remain after them. Clear() drops it,
    // and so does emptying the grid down to its fixed rows.
    void setMoreRows(std::function<bool()> more) { m_more = std::move(more); }
    // A grid that shows a long result a screen of this many rows at a time, the rest as the user
    // scrolls to its end (0: whole, the default). The writer of its rows reads it.
    int screenRows() const { return m_screenRows; }
    void setScreenRows(int rows) { m_screenRows = std::max(0, rows); }
    // Every row still to come, fetched now (a reader of every cell, such as a print, first).
    void fetchAllRows() { while (fetchMoreRows()) {} }
    bool hasMoreRows() const { return bool(m_more); }
    // What scrolling to the last row does: the next rows, when there are any (tests use it).
    // Returns whether more remain.
    bool fetchMoreRows();

    // Raw access for readers that walk every cell (listings, export).
    const QString& cell(int r, int c) const { return m_cells[size_t(r) * size_t(m_cols) + size_t(c)]; }

protected:
    // Enter or the space bar on the current cell is the keyboard's click.
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class FlexGridModel;
    struct Style {
        qint64 back = -1;
        int align = -1;
    };
    static quint64 key(int r, int c) { return (quint64(quint32(r)) << 32) | quint32(c); }
    void checkCell(int r, int c, const char* what) const;
    void checkCol(int c, const char* what) const;
    void markDirty(bool shape);
    void applyColumns(bool reset);
    void userClick(int r, int c, bool dbl);
    void resizeCells(int rows, int cols);
    QString m_name;
    int m_rows = 0, m_cols = 0;
    int m_row = 1, m_col = 1;
    std::vector<QString> m_cells;
    QHash<quint64, Style> m_styles;
    std::vector<int> m_colWidth;
    std::vector<int> m_colAlign;
    qint64 m_backColor = 0xFFFFFF;
    qint64 m_foreColor = 0;
    qint64 m_backColorBkg = 0x808080;
    FlexGridModel* m_model;
    bool m_pending = false;
    bool m_columnsDirty = true;
    bool m_syncing = false;
    bool m_scrollHome = false;
    std::function<bool()> m_more;
    int m_screenRows = 0;
};

} // namespace ui
