#pragma once
#include "panels/SearchHost.h"

#include <QObject>

// The code-list filters: a list of names per filter; a pick writes the name's code
// into a hidden label, removes the matching grouping option and re-arms the search;
// the marker label clears the filter. The fiscal-pendency console carries twelve,
// the warranty failure analysis the department and sector pair; a host with rows of
// its own in its profile carries those.
class CodeListFilters : public QObject {
    Q_OBJECT
public:
    struct Filter : CodeListRow {
        ui::ComboBox* list = nullptr;
        ui::Label* label = nullptr;
    };

    CodeListFilters(SearchHost& host, QWidget* container);

    ui::Frame* frame() const { return m_frame; }
    // The host's list loader part for the report state.
    void loadLists();
    ui::ComboBox* list(const QString& combo) const;
    ui::Label* marker(const QString& combo) const;
    void choose(const QString& combo);
    void clear(const QString& combo);
    // Every filter back to no choice, as a new screen has them; nothing re-armed.
    void clearAll();
    // The natures of the direction and purpose labels; with no purpose, every nature of the direction.
    void reloadNatures(const QString& combo);

private:
    Filter* find(const QString& combo);
    const Filter* find(const QString& combo) const;
    SearchHost& m_host;
    QList<Filter> m_filters;
    ui::Frame* m_frame = nullptr;
};
