/*
 * Answers, from a NumberSearch's data alone, which typed keys to keep and which record key a typed
 * number confirms; a refusal comes back as 0, null or no value.
 */
#include "panels/viewer/NumberSearch.h"
#include "common/step/Parse.h"

#include <limits>

namespace viewer {

const SearchStep* NumberSearch::step(const QString& text) const {
    for (const SearchStep& s : steps)
        if (s.text == text) return &s;
    return nullptr;
}

int searchKey(const NumberSearch& s, const QString& stepText, int key) {
    // Only the capital "P" passes here; a small "p" needs a free-text step.
    if (key == 8 || key == 'P' || (key >= '0' && key <= '9')) return key;
    if (key == ',' || key == '.') return 0;
    const SearchStep* st = s.step(stepText);
    return st && st->freeText ? key : 0;
}

std::optional<qint32> searchNumber(const QString& typed) { return parse::whole32(typed); }

std::optional<qint64> confirmedDocument(const NumberSearch& s, const QString& origin, const QString& typed, const QString& direction) {
    const auto n = searchNumber(typed);
    // Calling an empty std::function would throw, so a search without a find confirms nothing.
    if (!n || !s.find) return std::nullopt;
    return s.find(origin, direction, *n);
}

} // namespace viewer
