#pragma once

namespace db {

// The warnings the server gave the last statement of this thread, once its rows were read
// (a statement stopped by its bound on the rows it may examine gives one).
unsigned lastWarnings();

} // namespace db
