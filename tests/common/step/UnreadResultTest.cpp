// A step's result must be read: dropped with none of its reading members answered, however it
// was dropped, it ends the process at once naming where it was made; read by any of them, in any
// copy, it goes quietly. The suite's builds check it (TESRON_CHECKED_RESULTS), so a drop on any
// road a test takes fails that test.
#include "common/step/Step.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr int kFiledAt = __LINE__ + 3;   // where filed() makes its result
// A step of the test's own: refused with its text, or writing its key.
step::Result<qint64> filed(bool refuses) {
    return step::run([&]() -> qint64 {
        if (refuses) step::refuse(QStringLiteral("PEDIDO JÁ FATURADO"));
        return 4711;
    });
}

struct Record {
    QString LBLSPK_NEW;
};

// What a reader of the build's output is told: the file and line where the result was made.
std::string madeAt(int line) { return "tests/common/step/UnreadResultTest.cpp:" + std::to_string(line) + ": a step's result was never read"; }

#define DROP(x) (void)(x)

TEST(UnreadResultTest, TheSuitesBuildChecksThatResultsAreRead) {
#ifndef TESRON_CHECKED_RESULTS
    FAIL() << "this build does not end the process on a step's result dropped unread: configure with -DTESRON_CHECK_RESULTS=ON";
#endif
}

#ifdef TESRON_CHECKED_RESULTS
TEST(UnreadResultTest, AResultDroppedInAnySpellingEndsTheProcessNamingWhereItWasMade) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* how;
        int line;   // where the dropped result was made
        std::function<void()> drop;
    };
    const Case cases[] = {
        {"cast to void", __LINE__, [] { (void)step::run([] {}); }},
        {"cast to void through a lambda's call", __LINE__, [] { (void)[] { return step::run([] {}); }(); }},
        {"through a std::function", __LINE__ + 1, [] {
             const std::function<step::Result<>()> f = [] { return step::run([] {}); };
             (void)f();
         }},
        {"stored [[maybe_unused]]", __LINE__, [] { [[maybe_unused]] const step::Result<> r = step::run([] {}); }},
        {"stored as decltype(auto)", __LINE__, [] { [[maybe_unused]] decltype(auto) r = step::run([] { return 1; }); }},
        {"named alone", __LINE__ + 1, [] {
             const step::Result<> r = step::run([] {});
             r;
         }},
        {"its answer thrown away", __LINE__, [] { (void)step::run([] {}).ok(); }},
        {"its refusal's answer thrown away", __LINE__, [] { static_cast<void>(step::run([] {}).refused()); }},
        {"its answer negated and thrown away", __LINE__, [] { (void)!step::run([] {}).ok(); }},
        {"its answer negated twice and thrown away", __LINE__, [] { (void)!!step::run([] {}).moved(); }},
        {"its answer compared and thrown away", __LINE__, [] { (void)(step::run([] {}).refused() == false); }},
        {"its answer kept and thrown away", __LINE__ + 1, [] {
             const auto answer = !step::run([] {}).ok();
             (void)answer;
         }},
        {"through a macro", __LINE__, [] { DROP(step::run([] {})); }},
        {"assigned over", __LINE__ + 1, [] {
             step::Result<> r = step::run([] {});
             r = step::run([] {});
             EXPECT_TRUE(r.ok());
         }},
        {"passed on by the runner over a record", __LINE__ + 2, [] {
             Record rec;
             (void)step::run(rec, [&] { rec.LBLSPK_NEW = QStringLiteral("1"); });
         }},
        {"every copy dropped", __LINE__ + 1, [] {
             const step::Result<> r = step::run([] {});
             const step::Result<> copy = r;
             DROP(copy);
         }},
    };
    for (const Case& c : cases) EXPECT_DEATH(c.drop(), madeAt(c.line)) << c.how;
    // A result made by a step's function names that function.
    EXPECT_DEATH((void)filed(true), madeAt(kFiledAt) + ": made in step::Result<long long int> \\{anonymous\\}::filed\\(bool\\)");
}

TEST(UnreadResultTest, AResultReadByAnyOfItsMembersOrCopiesGoesQuietly) {
    const std::function<void()> reads[] = {
        [] { EXPECT_TRUE(step::run([] {}).ok()); },
        [] { EXPECT_TRUE(filed(true).refused()); },
        [] { EXPECT_FALSE(filed(true).moved()); },
        [] { EXPECT_TRUE(!filed(false).refused()); },
        [] {
            const bool shown = filed(true).ok() == false;
            EXPECT_TRUE(shown);
        },
        [] { EXPECT_EQ(filed(false).value(), 4711); },
        [] { EXPECT_EQ(filed(true).refusal().text, QStringLiteral("PEDIDO JÁ FATURADO")); },
        [] { EXPECT_TRUE(filed(true).refusedAs<int>().refused()); },
        [] {
            // The answer kept and used later, after the result itself is gone.
            const auto ok = filed(false).ok();
            EXPECT_TRUE(ok);
        },
        [] {
            // One copy read is the result read; a moved one is the result.
            step::Result<qint64> r = filed(false);
            { [[maybe_unused]] const step::Result<qint64> copy = r; }
            const step::Result<qint64> moved = std::move(r);
            EXPECT_EQ(moved.value(), 4711);
        },
        [] {
            // Held until made, never a placeholder.
            std::optional<step::Result<qint64>> later;
            later = filed(true);
            EXPECT_TRUE(later->refused());
        },
        [] {
            // One left behind by an exception on its way out was not dropped.
            try {
                [[maybe_unused]] const step::Result<> r = step::run([] {});
                throw std::runtime_error("the screen failed");
            } catch (const std::runtime_error&) {
            }
        },
    };
    for (const auto& read : reads) read();
}
#endif

} // namespace
