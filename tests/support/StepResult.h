#pragma once
#include "common/step/Result.h"

#include <QString>

namespace testing_support {

// What a refused step said; empty for one that went through.
template <class T>
QString refusalText(const step::Result<T>& r) {
    return r.refused() ? r.refusal().text : QString();
}

} // namespace testing_support
