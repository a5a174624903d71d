#pragma once

// A test that needs a real X server, where nothing is done for a window that the program does
// not do itself: the offscreen platform the suite runs on activates every window it shows, so
// there a test of the keyboard's focus cannot fail. The test starts with
//
//     if (!testing_support::onRealDisplay()) return testing_support::runOnRealDisplay();
//
// which runs the same test again in a program of its own, on a private X server (Xvfb, on a free
// display of its own, with no window manager), and fails with what that run reported.
namespace testing_support {

// Whether this is that run: the xcb platform, on the private server.
bool onRealDisplay();
// Starts the private server, runs the current test there and reports its failures as this test's.
void runOnRealDisplay();

} // namespace testing_support
