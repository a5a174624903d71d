/*
 * Writes Qt values into the test framework's failure messages so that values which look alike can
 * be told apart, such as a null text from an empty one or an invalid variant from a null one.
 * Texts, byte arrays and list entries share one quoting helper.
 */
#include "tests/support/Printers.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace {

void quoted(const QString& s, std::ostream* os) {
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : s) {
        // Escaping keeps a value on one line with its end in plain sight: a"b prints as "a\"b".
        if (c == QLatin1Char('\n')) out += QLatin1String("\\n");
        else {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
            out += c;
        }
    }
    out += QLatin1Char('"');
    *os << out.toStdString();
}

} // namespace

void PrintTo(const QString& s, std::ostream* os) {
    // Qt compares a null and an empty string as equal, so the mark shows a difference == does not.
    if (s.isNull()) *os << "null ";
    quoted(s, os);
}

void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i) *os << ", ";
        quoted(l[i], os);
    }
    *os << '}';
}

void PrintTo(const QByteArray& b, std::ostream* os) {
    if (b.isNull()) *os << "null ";
    quoted(QString::fromUtf8(b), os);
}

void PrintTo(const QVariant& v, std::ostream* os) {
    if (!v.isValid()) {
        *os << "QVariant(invalid)";
        return;
    }
    *os << "QVariant(" << v.typeName() << ", ";
    // Tested before the conversion, which would make a null look like an ordinary value.
    if (v.isNull()) *os << "null";
    else if (v.canConvert<QString>()) quoted(v.toString(), os);
    else *os << "?";
    *os << ')';
}

void PrintTo(const QDate& d, std::ostream* os) {
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("no date"));
}

void PrintTo(const QTime& t, std::ostream* os) {
    *os << (t.isValid() ? t.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString() : std::string("no time"));
}

void PrintTo(const QDateTime& t, std::ostream* os) {
    *os << (t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString() : std::string("no date and time"));
}

namespace testing_support {

std::string typeName(const std::type_info& t) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter; if demangling fails,
    // the raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}

} // namespace testing_support
