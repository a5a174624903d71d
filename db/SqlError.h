#pragma once
#include "platform/RuntimeError.h"

namespace db {
class SqlError : public ui::RuntimeError {
public:
    using ui::RuntimeError::RuntimeError;
};
} // namespace db
