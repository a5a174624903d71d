#pragma once
// How a failing check prints the values it compared: a text as its words, a list as its texts, a
// variant as its type and value, a date as a date, a typed key as its struct and fields. Without
// these the test framework takes a QString for a container and prints its characters as bytes.
// Every test program's sources see them first (tests/CMakeLists.txt puts them ahead of each file),
// so every program prints one way.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <gtest/gtest-printers.h>

void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QStringList& l, std::ostream* os);
void PrintTo(const QByteArray& b, std::ostream* os);
void PrintTo(const QVariant& v, std::ostream* os);
void PrintTo(const QDate& d, std::ostream* os);
void PrintTo(const QTime& t, std::ostream* os);
void PrintTo(const QDateTime& t, std::ostream* os);

namespace testing_support {

// The name of a type as its source writes it ("fiscalkeys::Document").
std::string typeName(const std::type_info& t);

namespace detail {
// Stands for any field when counting an aggregate's fields; never called.
struct AnyField {
    template <class T>
    operator T() const;
};
template <class K, std::size_t... I>
constexpr bool makesWith(std::index_sequence<I...>) {
    return requires { K{(void(I), AnyField{})...}; };
}
} // namespace detail

// The number of fields of an aggregate key struct (up to 16).
template <class K, std::size_t N = 0>
constexpr std::size_t fieldCount() {
    if constexpr (N >= 16 || !detail::makesWith<K>(std::make_index_sequence<N + 1>{})) return N;
    else return fieldCount<K, N + 1>();
}

// A typed key: a struct of plain fields that compares by them.
template <class K>
concept KeyStruct = std::is_class_v<K> && std::is_aggregate_v<K> && std::equality_comparable<K> && (fieldCount<K>() < 16);

// "fiscalkeys::Document{460101, (nullopt), ...}": the struct's name and each field in order.
template <KeyStruct K>
void printKey(const K& k, std::ostream* os) {
    *os << typeName(typeid(K)) << '{';
    const auto fields = [os](const auto&... f) {
        const char* sep = "";
        ((*os << sep, ::testing::internal::UniversalPrint(f, os), sep = ", "), ...);
    };
    constexpr std::size_t n = fieldCount<K>();
    if constexpr (n == 1) { const auto& [a] = k; fields(a); }
    else if constexpr (n == 2) { const auto& [a, b] = k; fields(a, b); }
    else if constexpr (n == 3) { const auto& [a, b, c] = k; fields(a, b, c); }
    else if constexpr (n == 4) { const auto& [a, b, c, d] = k; fields(a, b, c, d); }
    else if constexpr (n == 5) { const auto& [a, b, c, d, e] = k; fields(a, b, c, d, e); }
    else if constexpr (n == 6) { const auto& [a, b, c, d, e, f] = k; fields(a, b, c, d, e, f); }
    else if constexpr (n == 7) { const auto& [a, b, c, d, e, f, g] = k; fields(a, b, c, d, e, f, g); }
    else if constexpr (n == 8) { const auto& [a, b, c, d, e, f, g, h] = k; fields(a, b, c, d, e, f, g, h); }
    else if constexpr (n == 9) { const auto& [a, b, c, d, e, f, g, h, i] = k; fields(a, b, c, d, e, f, g, h, i); }
    else if constexpr (n == 10) { const auto& [a, b, c, d, e, f, g, h, i, j] = k; fields(a, b, c, d, e, f, g, h, i, j); }
    else if constexpr (n == 11) { const auto& [a, b, c, d, e, f, g, h, i, j, l] = k; fields(a, b, c, d, e, f, g, h, i, j, l); }
    else if constexpr (n == 12) { const auto& [a, b, c, d, e, f, g, h, i, j, l, m] = k; fields(a, b, c, d, e, f, g, h, i, j, l, m); }
    else if constexpr (n == 13) { const auto& [a, b, c, d, e, f, g, h, i, j, l, m, o] = k; fields(a, b, c, d, e, f, g, h, i, j, l, m, o); }
    else if constexpr (n == 14) { const auto& [a, b, c, d, e, f, g, h, i, j, l, m, o, p] = k; fields(a, b, c, d, e, f, g, h, i, j, l, m, o, p); }
    else if constexpr (n == 15) { const auto& [a, b, c, d, e, f, g, h, i, j, l, m, o, p, q] = k; fields(a, b, c, d, e, f, g, h, i, j, l, m, o, p, q); }
    *os << '}';
}

} // namespace testing_support

// The typed keys live in these namespaces: the screens' openers' keys and the documents' keys;
// a check finds their printer through the key's own namespace.
namespace screens {
template <testing_support::KeyStruct K>
void PrintTo(const K& k, std::ostream* os) { testing_support::printKey(k, os); }
} // namespace screens
namespace fiscalkeys {
template <testing_support::KeyStruct K>
void PrintTo(const K& k, std::ostream* os) { testing_support::printKey(k, os); }
} // namespace fiscalkeys
// The hand-over's key prints the name of the struct it holds (tests/support/KeyPrinter.cpp, in the
// programs that link the screens' frame); a check of its fields reads the struct back.
namespace viewer {
class RecordKey;
void PrintTo(const RecordKey& k, std::ostream* os);
} // namespace viewer
