#pragma once
// The checks over the form registry run in the test program of every folder that registers
// screens, each over what that program links; the build names the folder (TESRON_TEST_FOLDER)
// and the number of its error-code tables (TESRON_TEST_TABLES). A check takes the folder as its
// parameter, so its name says which program it ran in.
#include <QString>

#include <ostream>

namespace registrycheck {

struct Folder {
    const char* name;
};

inline void PrintTo(const Folder& f, std::ostream* os) { *os << f.name; }

inline Folder thisFolder() { return {TESRON_TEST_FOLDER}; }

// The folder's own: a screen or key it provides.
inline bool ofThisFolder(const char* folder) { return QLatin1String(folder) == QLatin1String(TESRON_TEST_FOLDER); }

} // namespace registrycheck
