#pragma once
// Two workstations, each on a connection of its own, running their step at the same moment:
// what each step gave back, in the workstations' order. A failure inside either fails the test.
#include "db/Connection.h"
#include "db/Sql.h"

#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace testing_support {

template <class R>
std::array<R, 2> atOnce(const QString& purpose, const std::function<R(int)>& step) {
    std::atomic<int> ready{0};
    std::array<R, 2> results;
    auto workstation = [&](int i) {
        try {
            db::ABRIR_CONEXAO(purpose);
            ++ready;
            while (ready < 2) std::this_thread::yield();
            results[i] = step(i);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        db::rollbackAll();
        db::resetConnections();
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    return results;
}

} // namespace testing_support
