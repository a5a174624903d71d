/*
 * With checked results on, reports on stderr the place where an unread step result was made, then
 * ends the process; otherwise it compiles to nothing.
 */
#include "common/step/Result.h"

#ifdef TESRON_CHECKED_RESULTS
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace step::detail {

void unread(const std::source_location& where) noexcept {
    // The file as the build named it, from the program's own folders.
    const char* file = where.file_name();
    const std::size_t root = std::strlen(TESRON_SOURCE_DIR);
    // The slash test keeps a sibling folder whose name merely begins like the root from being cut:
    // with root /a/src, /a/src2/x.cpp stays whole.
    if (std::strncmp(file, TESRON_SOURCE_DIR, root) == 0 && file[root] == '/') file += root + 1;
    while (std::strncmp(file, "../", 3) == 0) file += 3;
    std::fprintf(stderr,
                 "%s:%u: a step's result was never read: made in %s, then dropped (destroyed or assigned over) with none of "
                 "ok(), refused(), moved(), value() or refusal() answered, so a refusal there would vanish, nothing shown. Show "
                 "it (step::show), pass it on to the step under way (step::refuse(r.refusal())) or give it to the caller.\n",
                 file, static_cast<unsigned>(where.line()), where.function_name());
#if defined(__SANITIZE_ADDRESS__)
    std::fputs("Where it was dropped:\n", stderr);
    __sanitizer_print_stack_trace();
#endif
    // abort need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace step::detail
#endif
