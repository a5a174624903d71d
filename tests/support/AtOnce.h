#pragma once
// Workstations (two unless said), each on a connection of its own, running their step at the
// same moment: what each step gave back, in the workstations' order. A failure inside any
// fails the test.
#include "db/Connection.h"
#include "db/Sql.h"

#include <QString>
#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <utility>

namespace testing_support {

template <class R, std::size_t N = 2>
std::array<R, N> atOnce(const QString& purpose, const std::function<R(int)>& step) {
    std::atomic<int> ready{0};
    // Each made where its step returns: a step's result is never a placeholder assigned over.
    std::array<std::optional<R>, N> results;
    auto workstation = [&](int i) {
        try {
            db::ABRIR_CONEXAO(purpose);
            ++ready;
            while (ready < int(N)) std::this_thread::yield();
            results[i].emplace(step(i));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        db::rollbackAll();
        db::resetConnections();
    };
    std::array<std::thread, N> stations;
    for (std::size_t i = 0; i < N; ++i) stations[i] = std::thread(workstation, int(i));
    for (std::thread& t : stations) t.join();
    // A station that failed (told above) gives back an empty answer.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<R, N>{(results[I] ? std::move(*results[I]) : R{})...};
    }(std::make_index_sequence<N>{});
}

} // namespace testing_support
