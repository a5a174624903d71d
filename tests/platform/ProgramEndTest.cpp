#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// The desktop seam ends the process itself: its exit status is what a shell or a
// supervisor sees.
TEST(ProgramEndDeathTest, TheProcessExitsWithTheStatusItWasEndedWith) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ui::setSeam(nullptr);
    EXPECT_EXIT(ui::End(QStringLiteral("erro"), ui::kExitFailure), ::testing::ExitedWithCode(ui::kExitFailure), "");
    EXPECT_EXIT(ui::End(QStringLiteral("sair")), ::testing::ExitedWithCode(0), "");
}

// A failure that reaches a trap ends the program with a failure status, even when
// the installed reporter returns instead of ending it.
TEST(ProgramEndTest, AFailureInATrapEndsWithAFailureStatus) {
    ui::ScriptedUi seam;
    int reported = 0;
    ui::setErrorHandler([&](ui::Form*, const QString&, const QString&) { ++reported; });
    ui::Form form;
    try {
        form.trap(QStringLiteral("T-1"), QStringLiteral("PASSO"), [] { throw ui::RuntimeError(QStringLiteral("falha")); });
        ADD_FAILURE() << "the program went on";
    } catch (const ui::ProgramEnded& e) {
        EXPECT_EQ(e.exitStatus, ui::kExitFailure);
    }
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(seam.ended);
    EXPECT_EQ(seam.exitStatus, ui::kExitFailure);
    ui::setErrorHandler({});
}

TEST(ProgramEndTest, AnEndTheUserAskedForHasStatusZero) {
    ui::ScriptedUi seam;
    EXPECT_THROW(ui::End(QStringLiteral("sair")), ui::ProgramEnded);
    EXPECT_EQ(seam.exitStatus, 0);
}

} // namespace

namespace {

Qt::CursorShape cursorNow() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// A step shows the wait cursor while it runs, a step inside it too, and nothing after; a
// failure has it off before the reporter speaks.
TEST(StepCursorTest, TheWaitCursorIsOnWhileAStepRunsAndOffForTheReporter) {
    ui::ScriptedUi seam;
    ui::Form form;
    Qt::CursorShape during = Qt::ArrowCursor, inner = Qt::ArrowCursor, reporting = Qt::WaitCursor;
    form.trap(QStringLiteral("T-1"), QStringLiteral("PASSO"), [&] {
        during = cursorNow();
        form.trap(QStringLiteral("T-2"), QStringLiteral("DENTRO"), [&] { inner = cursorNow(); });
    });
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(inner, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    ui::setErrorHandler([&](ui::Form*, const QString&, const QString&) { reporting = cursorNow(); });
    EXPECT_THROW(form.trap(QStringLiteral("T-3"), QStringLiteral("PASSO"), [] { throw ui::RuntimeError(QStringLiteral("falha")); }),
                 ui::ProgramEnded);
    ui::setErrorHandler({});
    EXPECT_EQ(reporting, Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
