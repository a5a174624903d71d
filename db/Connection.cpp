#include "db/Connection.h"
#include "db/ClientDriver.h"
#include "db/Greeting.h"
#include "db/Link.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "base/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <errmsg.h>
#include <mutex>
#include <fcntl.h>
#include <mysql.h>
#include <mysqld_error.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace db {

thread_local int CONEXAO_ABERTA = 0;
thread_local QString LINHA_INI;

namespace detail {
// The INI file of a purpose in a settings folder; empty for a purpose the program does not know.
QString iniFileIn(const QString& folder, const QString& purpose);

namespace {

constexpr int kConnectTimeoutSeconds = 5;
// A stopped server holds a step this long at most, then the step fails with one message and
// nothing written: the window never stays frozen for longer.
constexpr int kStatementTimeoutSeconds = 15;
std::atomic<int> g_statementTimeout{kStatementTimeoutSeconds};
std::atomic<int> g_connSeq{0};

struct IniValues {
    QString server, database, user, password;
    // How the server is reached: its file's lines, taken with it by a file that names no server.
    QString port;
    QByteArray certificate;
};

// A line refused by the reader, as the user is told of it.
struct RefusedLine {
    OpenFailure::LineFault fault;
    QString name;     // the setting it names
    int number = 0;   // 1 for the first line; 0 for the file as a whole
    QString text;     // the line as written
};

// What one INI file says, kept until its size or time changes.
struct ParsedIni {
    qint64 size = -1;
    qint64 mtimeNs = 0;
    qint64 inode = 0;
    // Read long enough after its last change that a change within the same tick of the
    // file system's clock cannot hide behind an unchanged time.
    bool settled = false;
    std::optional<QString> server, database, user, password;
    // The file's own, never an earlier file's: a port or certificate belongs to the server its file names.
    QString port;
    QByteArray certificate;   // the line's bytes, as the path is written
    bool hasLines = false;
    // The first line the reader refuses: the file then opens nothing.
    std::optional<RefusedLine> refused;
    QString lastLine;
    QByteArray bytes;      // the file as read, to tell a re-read that found it unchanged
    QString key;           // when the file names all four values: the connection they make
};

// A purpose name's INI file, what it last said and the connection it last opened.
struct PurposeFile {
    QString path;
    QByteArray nativePath, nativeFolder;
    std::optional<ParsedIni> parsed;
    // Watched since before it was last read: what it said holds until a change is told.
    bool watched = false;
    Link* link = nullptr;
    quint64 linkGeneration = 0;
    QString unreadable;   // why it could not be read last time
};

// The changes of the settings files, told by the kernel as they are made (by any program): an
// opening asks the queue of changes, reading no file and no environment, and the files are read
// again only after a change. Where nothing can be watched, each opening looks at the file's status.
class SettingsWatch {
public:
    static SettingsWatch& instance() {
        static SettingsWatch w;
        return w;
    }
    // Watches a file (through its links) and its folder; false when they cannot be watched.
    bool watch(const QByteArray& file, const QByteArray& folder) {
        if (m_fd < 0) return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        const int dir = ::inotify_add_watch(m_fd, folder.constData(),
                                            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB |
                                                IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        if (dir < 0) return false;
        // A missing file is told by its folder when it comes.
        ::inotify_add_watch(m_fd, file.constData(), IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
        return true;
    }
    // How many changes were told so far (the queue emptied). Given a connection's socket, the
    // same call to the kernel tells whether the server closed it (`open`: it did not).
    quint64 changes(int socket = -1, std::optional<bool>* open = nullptr) {
        pollfd p[2] = {{m_fd, POLLIN, 0}, {socket, short(POLLIN | POLLRDHUP), 0}};   // a negative descriptor is skipped
        const int r = ::poll(p, 2, 0);
        if (socket >= 0 && open) *open = r >= 0 && !(p[1].revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
        if (m_fd < 0) return 0;
        if (r >= 0 && !(p[0].revents & POLLIN)) return m_changes.load();
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                if (counts(*e)) ++m_changes;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return m_changes.load();
    }

private:
    SettingsWatch() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    // Another file of the folder (a print written there) changes no setting.
    static bool counts(const inotify_event& e) {
        if (e.len == 0 || (e.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW))) return true;
        const QByteArray name(e.name);
        return name.toUpper().endsWith(".INI");
    }
    const int m_fd;
    std::mutex m_mutex;
    std::atomic<quint64> m_changes{0};
};

// Set when the thread's state is gone (its thread-local destructors ran): calls from later
// destructors (static objects at exit) find nothing left to release. A plain flag, so it
// outlives the state.
thread_local bool t_stateEnded = false;

struct ThreadState {
    IniValues values;                              // kept from the last call, of any purpose
    // The settings folder, taken from the environment at the first call since the start (or
    // the last reset): the files' paths are in it.
    std::optional<QString> folder;
    QHash<QString, PurposeFile> files;             // purpose name -> its file
    quint64 settingsChanges = 0;                   // the changes told when the files were last looked at
    QHash<QString, Link*> pool;                    // key -> connection
    std::vector<std::unique_ptr<Link>> links;
    Current current;
    std::vector<TxRecord> txs;
    QHash<QString, qint64> unresponsiveUntil;      // server -> monotonic ms
    // The purpose whose last open failed because its server did not answer; empty otherwise.
    QString unanswered;
    // The last openLink failed because the server did not answer.
    bool openUnanswered = false;
    // The last open failed to open again a pooled connection whose server could not be reached
    // (ended, restarting): the connection the purpose was using is lost.
    bool openLost = false;
    // The client library's error of the last openLink that failed (-1: not encrypted as named).
    int openErrorCode = 0;
    QString openErrorText, openErrorLine;
    QHash<QString, int> waitedOn;                  // server -> the seconds it was waited for, when it did not answer
    std::optional<OpenFailure> failure;
    quint64 statements = 0;
    qint64 statementNanos = 0;
    quint64 generation = 1;
    quint64 serial = 0;
    ~ThreadState() {
        clearPool();
        t_stateEnded = true;
    }
    void clearPool() {
        txs.clear();
        current = Current{};
        pool.clear();
        links.clear();
        ++generation;
    }
};

ThreadState& state() {
    if (t_stateEnded) qFatal("database connections used after their thread's state was released");
    thread_local ThreadState s;
    return s;
}

qint64 monotonicMs() {
    static QElapsedTimer clock = [] { QElapsedTimer t; t.start(); return t; }();
    return clock.elapsed();
}

// Trims blanks only: tabs and line feeds are part of the value.
QString trimBlanks(const QString& s) {
    int b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

// The file's bytes; false, with the system's reason, when it is not a regular file that can be
// read (a FIFO put in its place never holds the reader).
bool readWhole(const QString& path, QByteArray& out, QString* why = nullptr) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat sb {};
    if (fd < 0 || ::fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) {
        if (why) *why = fd < 0 ? qt_error_string(errno) : QStringLiteral("it is not a regular file");
        if (fd >= 0) ::close(fd);
        return false;
    }
    out.clear();
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (why) *why = qt_error_string(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, n);
    }
    ::close(fd);
    return true;
}

// The settings of how a connection file reaches its server, in the case they are read: a line
// that names one otherwise is refused, never passed over as another module's line.
const char* const kSettingNames[] = {"Servidor", "Porta", "Certificado"};

// The setting a line names in another spelling than the one read (another case, blanks or tabs
// before it, a tab or a ":" after it); nothing for a line of no setting ("Portaria = 5").
const char* namedOtherwise(const QByteArray& line) {
    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    for (const char* name : kSettingNames) {
        const qsizetype n = qstrlen(name);
        if (line.size() - i < n || qstrnicmp(line.constData() + i, name, n) != 0) continue;
        const qsizetype after = i + n;
        if (after == line.size() || line[after] == ' ' || line[after] == '\t' || line[after] == '=' || line[after] == ':') return name;
    }
    return nullptr;
}

// A `Porta` or `Certificado` line: its value after the `=` (blanks around it or not, no tab);
// nothing when the line is not written so.
std::optional<QByteArray> namedValue(const QByteArray& line, const char* name) {
    const qsizetype n = qstrlen(name);
    if (!line.startsWith(name)) return std::nullopt;
    qsizetype i = n;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size() || line[i] != '=') return std::nullopt;
    ++i;
    qsizetype e = line.size();
    while (i < e && line[i] == ' ') ++i;
    while (e > i && line[e - 1] == ' ') --e;
    return line.mid(i, e - i);
}

// Whether a `Servidor` line's columns 9 to 11, which its readers skip, hold its separator: blanks
// and one `=` ("Servidor = "). Any other character there would cut the value the line was meant
// to hold ("Servidor=192.168.1.5" read from column 12 is 2.168.1.5).
bool serverSeparator(const QByteArray& skipped) {
    return skipped.count('=') == 1 && skipped.count(' ') == skipped.size() - 1;
}

void parse(const QByteArray& all, ParsedIni& p) {
    QList<QByteArray> lines = all.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    p.server.reset(); p.database.reset(); p.user.reset(); p.password.reset();
    p.port.clear(); p.certificate.clear();
    p.refused.reset();
    p.hasLines = !lines.isEmpty();
    bool portLine = false, certificateLine = false;
    using F = OpenFailure::LineFault;
    auto refuse = [&](F fault, const char* name, int number, const QByteArray& raw) {
        if (p.refused) return;
        // The password's line is told by its name only: its value is the password, scrambled.
        const bool secret = raw.startsWith("Senha") || raw.startsWith("\xEF\xBB\xBFSenha");
        p.refused = RefusedLine{fault, QLatin1String(name), number, secret ? QStringLiteral("Senha …") : QString::fromLatin1(raw)};
    };
    // Notepad's UTF-8 puts its mark before the first line's setting: that line would not be read.
    if (all.startsWith("\xEF\xBB\xBF")) refuse(F::ByteOrderMark, "", 1, lines.value(0));
    int number = 0;
    for (QByteArray& raw : lines) {
        ++number;
        if (raw.endsWith('\r')) raw.chop(1);
        // A NUL ends a value where the library reads it, before where the file does.
        if (raw.contains('\0')) {
            const char* name = namedOtherwise(raw);
            for (const char* key : {"Senha", "usuario", "Banco", "Servidor"})
                if (raw.startsWith(key)) name = key;
            refuse(F::Nul, name ? name : "", number, QByteArray(raw).replace('\0', "\\0"));
            continue;
        }
        // INI files are in the workstation's ANSI code page.
        const QString line = QString::fromLatin1(raw);
        p.lastLine = line;
        if (line.left(5) == QLatin1String("Senha")) {
            QString v = trimBlanks(line.mid(7));
            p.password = EMBARALHAR_SENHA(v);
        } else if (line.left(7) == QLatin1String("usuario")) {
            p.user = trimBlanks(line.mid(8));
        } else if (line.left(5) == QLatin1String("Banco")) {
            p.database = trimBlanks(line.mid(7));
        } else if (line.left(8) == QLatin1String("Servidor")) {
            p.server = trimBlanks(line.mid(11));
            if (!serverSeparator(raw.mid(8, 3))) refuse(raw.size() <= 8 ? F::Empty : F::Unread, "Servidor", number, raw);
            else if (p.server->isEmpty()) refuse(F::Empty, "Servidor", number, raw);
        } else if (const auto port = namedValue(raw, "Porta")) {
            p.port = QString::fromLatin1(*port);
            portLine = true;
            if (port->isEmpty()) refuse(F::Empty, "Porta", number, raw);
        } else if (const auto certificate = namedValue(raw, "Certificado")) {
            // A path as the file's bytes: a name in UTF-8 (as a shell writes it) is opened as written.
            p.certificate = *certificate;
            certificateLine = true;
            if (certificate->isEmpty()) refuse(F::Empty, "Certificado", number, raw);
        } else if (const char* name = namedOtherwise(raw)) {
            // Passed over, the line would leave its setting to a default: a certificate line the
            // file meant would connect unencrypted.
            refuse(raw.trimmed() == name ? F::Empty : F::Unread, name, number, raw);
        }
    }
    // A port or certificate is its server's: one taken from an earlier file is reached as that file says.
    if (!p.server && (portLine || certificateLine)) refuse(F::WithoutServer, portLine ? "Porta" : "Certificado", 0, QByteArray());
}

// The parsed file: while it is watched, as last read; else read again when its size, time or
// identity changed (one file-status call per call).
const ParsedIni* readIni(PurposeFile& f) {
    if (f.watched && f.parsed) return &*f.parsed;
    // Watched before it is read: a change from then on is told.
    if (!f.watched) f.watched = SettingsWatch::instance().watch(f.nativePath, f.nativeFolder);
    struct stat sb;
    const bool found = ::stat(f.nativePath.constData(), &sb) == 0;
    if (!found || !S_ISREG(sb.st_mode)) {
        f.unreadable = found ? QStringLiteral("it is not a regular file") : qt_error_string(errno);
        f.parsed.reset();
        return nullptr;
    }
    const qint64 mtime = qint64(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec;
    const bool sameStatus = f.parsed && f.parsed->size == sb.st_size && f.parsed->mtimeNs == mtime && f.parsed->inode == qint64(sb.st_ino);
    if (sameStatus && f.parsed->settled) return &*f.parsed;
    auto settledAt = [mtime] {
        timespec now;
        ::clock_gettime(CLOCK_REALTIME, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec - mtime > 1000000000;
    };
    QByteArray all;
    if (sameStatus) {
        // Changed too lately to trust its status: read again, and parsed again only when it differs.
        const bool settled = settledAt();
        if (!readWhole(f.path, all, &f.unreadable)) {
            f.parsed.reset();
            f.link = nullptr;
            return nullptr;
        }
        if (all == f.parsed->bytes) {
            f.parsed->settled = settled;
            return &*f.parsed;
        }
    }
    f.parsed.reset();
    f.link = nullptr;
    if (!sameStatus && !readWhole(f.path, all, &f.unreadable)) return nullptr;
    ParsedIni p;
    parse(all, p);
    p.bytes = all;
    p.size = sb.st_size;
    p.mtimeNs = mtime;
    p.inode = qint64(sb.st_ino);
    p.settled = settledAt();
    if (p.server && p.database && p.user && p.password)
        p.key = *p.server + QChar(1) + *p.database + QChar(1) + *p.user + QChar(1) + *p.password + QChar(1) + p.port + QChar(1) +
                QString::fromLatin1(p.certificate);
    f.parsed = std::move(p);
    return &*f.parsed;
}

// The connection a purpose opened last, and whether the server had closed it when the settings'
// changes were asked for.
struct LastLink {
    Link* link = nullptr;
    std::optional<bool> open;
};

// The purpose name's file entry; null for a purpose the program does not know. A change told
// of any settings file has every file read again. `last` is told of the connection the purpose
// opened last (kept when no change was told).
PurposeFile* fileOf(const QString& purposeName, LastLink* last = nullptr) {
    auto& st = state();
    int socket = -1;
    if (last) {
        const auto known = st.files.constFind(purposeName);
        if (known != st.files.constEnd() && known->link && known->linkGeneration == st.generation && known->link->mysql)
            last->link = known->link, socket = int(mysql_get_socket(known->link->mysql));
    }
    if (const quint64 told = SettingsWatch::instance().changes(socket, last ? &last->open : nullptr); told != st.settingsChanges) {
        st.settingsChanges = told;
        for (PurposeFile& f : st.files) {
            f.parsed.reset();
            f.watched = false;
            f.link = nullptr;
        }
    }
    auto it = st.files.find(purposeName);
    if (it == st.files.end()) {
        if (!st.folder) st.folder = settingsFolder();
        PurposeFile f;
        f.path = iniFileIn(*st.folder, purposeName);
        f.nativePath = QFile::encodeName(f.path);
        f.nativeFolder = QFile::encodeName(*st.folder);
        it = st.files.insert(purposeName, std::move(f));
    }
    return it->path.isEmpty() ? nullptr : &*it;
}

// A connection the server closed (killed, timed out, restarted) has its socket readable
// while no statement is running; asking costs no round trip.
bool alive(const Link& l) {
    if (!l.mysql) return false;
    const my_socket fd = mysql_get_socket(l.mysql);
    if (fd < 0) return false;
    pollfd p{fd, short(POLLIN | POLLRDHUP), 0};
    const int r = ::poll(&p, 1, 0);
    if (r < 0) return false;
    return r == 0 || !(p.revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
}

bool unresponsive(const QString& server) {
    auto& st = state();
    auto it = st.unresponsiveUntil.find(server);
    if (it == st.unresponsiveUntil.end()) return false;
    if (*it > monotonicMs()) return true;
    st.unresponsiveUntil.erase(it);
    return false;
}

void closeQuietly(Link& l) { closeLink(l); }

// A server that let a statement or a connection wait out its time (`waited` seconds) is not asked
// again for as long: the error reporter and the next step fail at once instead of freezing.
void markUnresponsive(const QString& server, int waited) {
    auto& st = state();
    st.unresponsiveUntil.insert(server, monotonicMs() + qint64(g_statementTimeout.load()) * 1000);
    st.waitedOn.insert(server, waited);
    for (auto& l : st.links) {
        if (l->server != server) continue;
        if (transactionOn(l.get())) l->broken = true;
        closeQuietly(*l);
    }
}

std::once_flag g_libraryStarted;

// The program's own reasons a connection was not opened, beside the client library's codes.
constexpr int kCertificateUnreadable = -3;
constexpr int kBadLine = -4;
constexpr int kOptionRefused = -5;

struct Refusal {
    int code = 0;
    QString text;   // the library's words, or the program's
    QString line;   // for a bad line: its name
};

// Whether a `Servidor` value can name a server: a socket's path, or a host's name or address
// (letters, digits, dots, hyphens, underscores and an IPv6 address's colons); nothing is the
// library's default socket.
bool namesAServer(const QString& server) {
    if (server.startsWith(QLatin1Char('/'))) {
        for (const QChar c : server)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
        return true;
    }
    for (const QChar c : server) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' || u == '-' || u == '_' || u == ':'))
            return false;
    }
    return true;
}

// A host name's address, looked up within `seconds` (the library's own lookup knows no limit: a
// name server that does not answer would hold the start for as long as the resolver waits).
struct Lookup {
    bool found = false;
    QByteArray address;   // the first address found, as digits
    QString why;          // when none was found
    bool late = false;    // the name server did not answer in time
};

Lookup lookUp(const QByteArray& name, int seconds) {
    // The request belongs to the lookup until it ends: one still running when the time is out, and
    // that cannot be called off, keeps it (a few bytes), never freed under it.
    struct Request {
        gaicb cb{};
        addrinfo hints{};
        QByteArray name;
    };
    auto* q = new Request;
    q->name = name;
    q->hints.ai_socktype = SOCK_STREAM;
    q->cb.ar_name = q->name.constData();
    q->cb.ar_request = &q->hints;
    gaicb* list[] = {&q->cb};
    Lookup out;
    if (::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
        delete q;
        out.why = QStringLiteral("the name %1 could not be looked up").arg(QString::fromUtf8(name));
        return out;
    }
    timespec end;
    ::clock_gettime(CLOCK_MONOTONIC, &end);
    end.tv_sec += seconds;
    for (;;) {
        timespec now;
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 left = (qint64(end.tv_sec) - now.tv_sec) * 1000000000 + (end.tv_nsec - now.tv_nsec);
        if (::gai_error(&q->cb) != EAI_INPROGRESS || left <= 0) break;
        const timespec wait{time_t(left / 1000000000), long(left % 1000000000)};
        ::gai_suspend(list, 1, &wait);   // early on a signal: the loop waits the rest
    }
    const int e = ::gai_error(&q->cb);
    if (e == EAI_INPROGRESS) {
        if (::gai_cancel(&q->cb) == EAI_CANCELED) delete q;
        out.late = true;
        out.why = QStringLiteral("the name %1 was not looked up within %2 seconds").arg(QString::fromUtf8(name)).arg(seconds);
        return out;
    }
    if (e != 0) {
        out.why = QStringLiteral("the name %1 was not found: %2").arg(QString::fromUtf8(name), QString::fromLocal8Bit(::gai_strerror(e)));
    } else {
        char text[NI_MAXHOST] = {};
        const addrinfo* a = q->cb.ar_result;
        out.found = a && ::getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0;
        out.address = text;
        if (!out.found) out.why = QStringLiteral("the name %1 has no address").arg(QString::fromUtf8(name));
    }
    if (q->cb.ar_result) ::freeaddrinfo(q->cb.ar_result);
    delete q;
    return out;
}

// Whether a host is an address written in digits (IPv4 or IPv6): nothing to look up.
bool numericHost(const QByteArray& host) {
    in6_addr six;
    in_addr four;
    return ::inet_pton(AF_INET, host.constData(), &four) == 1 || ::inet_pton(AF_INET6, host.constData(), &six) == 1;
}

// Opens a connection to the address through the client library, as the program opens each of its
// own: nothing is written into an option text, so no value of a file adds an option. With a
// certificate the library encrypts, and checks the chain, the host's name and the encryption in the
// handshake, before it sends the user and password; without one a TCP connection is not encrypted
// (the library would load the system's list of authorities for a check it does not make).
MYSQL* connectClient(const ServerAddress& a, const QString& user, const QString& password, const QString& database, Refusal& r) {
    std::call_once(g_libraryStarted, [] { mysql_library_init(0, nullptr, nullptr); });
    r = Refusal{};
    if (!namesAServer(a.server)) {
        r.code = kBadLine;
        r.line = QStringLiteral("Servidor");
        r.text = a.server;
        return nullptr;
    }
    // A NUL would end the value the library reads before the value the file holds.
    const struct {
        const char* line;
        QString value;
    } values[] = {{"usuario", user}, {"Senha", password}, {"Banco", database}};
    for (const auto& v : values)
        if (v.value.contains(QChar(0))) {
            r.code = kBadLine;
            r.line = QLatin1String(v.line);
            return nullptr;
        }
    const bool tcp = !a.socket();
    // The certificate's file is opened here, and the library reads that very file: a FIFO, a
    // folder or a device is refused at once (a FIFO would hold the start until someone wrote to it).
    int caFd = -1;
    QByteArray caPath;
    if (tcp && !a.certificateFile.isEmpty()) {
        if (a.certificateFile.contains('\0')) {
            r.code = kBadLine;
            r.line = QStringLiteral("Certificado");
            r.text = a.certificate;
            return nullptr;
        }
        caFd = ::open(a.certificateFile.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        struct stat sb {};
        // A file of hundreds of megabytes would hold the start while the library parsed it.
        if (caFd < 0 || ::fstat(caFd, &sb) != 0 || !S_ISREG(sb.st_mode) || sb.st_size > kCertificateMaxBytes) {
            r.code = kCertificateUnreadable;
            r.text = caFd < 0 ? qt_error_string(errno)
                     : S_ISDIR(sb.st_mode) ? QStringLiteral("it is a folder")
                     : S_ISFIFO(sb.st_mode) ? QStringLiteral("it is a FIFO, not a file")
                     : !S_ISREG(sb.st_mode) ? QStringLiteral("it is not a regular file")
                                            : QStringLiteral("it holds %1 bytes, more than a certificate file holds (%2 at most)")
                                                  .arg(qint64(sb.st_size))
                                                  .arg(kCertificateMaxBytes);
            if (caFd >= 0) ::close(caFd);
            return nullptr;
        }
        caPath = "/proc/self/fd/" + QByteArray::number(caFd);
        if (::access(caPath.constData(), R_OK) != 0) caPath = a.certificateFile;   // no /proc: the path, checked a moment ago
    }
    struct CloseCa {
        int fd;
        ~CloseCa() {
            if (fd >= 0) ::close(fd);
        }
    } closeCa{caFd};
    QByteArray host = tcp ? a.host().toUtf8() : QByteArray("localhost");
    if (tcp && !numericHost(host)) {
        const Lookup found = lookUp(host, kConnectTimeoutSeconds);
        if (!found.found) {
            // Told as a server that did not answer when the time ran out (openLink reads the wait).
            r.code = CR_UNKNOWN_HOST;
            r.text = found.why;
            return nullptr;
        }
        // Without a certificate the name is checked against nothing: the library is given the
        // address, and looks up nothing again. With one it is given the name the certificate
        // must be made out to.
        if (caPath.isEmpty()) host = found.address;
    }
    MYSQL* m = mysql_init(nullptr);
    if (!m) {
        r.code = CR_OUT_OF_MEMORY;
        r.text = QStringLiteral("the client library could not make a connection");
        return nullptr;
    }
    const unsigned connectSeconds = kConnectTimeoutSeconds, statementSeconds = unsigned(g_statementTimeout.load()), noLocalFiles = 0;
    const unsigned protocol = tcp ? MYSQL_PROTOCOL_TCP : MYSQL_PROTOCOL_SOCKET;
    const my_bool on = 1;
    bool set = mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &connectSeconds) == 0 &&
               mysql_optionsv(m, MYSQL_OPT_READ_TIMEOUT, &statementSeconds) == 0 &&
               mysql_optionsv(m, MYSQL_OPT_WRITE_TIMEOUT, &statementSeconds) == 0 && mysql_optionsv(m, MYSQL_OPT_PROTOCOL, &protocol) == 0 &&
               // In the handshake: no SET NAMES after it.
               mysql_optionsv(m, MYSQL_SET_CHARSET_NAME, "utf8mb4") == 0 &&
               // The server never has the client send it a file of this computer.
               mysql_optionsv(m, MYSQL_OPT_LOCAL_INFILE, &noLocalFiles) == 0 &&
               // Nor the password in the clear: a server (or a go-between) that asks for another
               // sign-in than the accounts' is refused before the password is sent.
               mysql_optionsv(m, MARIADB_OPT_RESTRICTED_AUTH, kClientSignIn) == 0 &&
               // Begun that way whatever the greeting names: a server whose default is another
               // asks for the account's, which is this one.
               mysql_optionsv(m, MYSQL_DEFAULT_AUTH, kClientSignIn) == 0;
    if (set && !caPath.isEmpty())
        set = mysql_optionsv(m, MYSQL_OPT_SSL_CA, caPath.constData()) == 0 && mysql_optionsv(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on) == 0 &&
              mysql_optionsv(m, MYSQL_OPT_SSL_ENFORCE, &on) == 0;
    if (!set) {
        mysql_close(m);
        r.code = kOptionRefused;
        r.text = QStringLiteral("the client library refused an option of the connection (the sign-in it allows, or one that checks the "
                                "certificate, when the file names one)");
        return nullptr;
    }
    // A path as the file holds it (its lines are read as Latin-1).
    const QByteArray socketPath = a.server.startsWith(QLatin1Char('/')) ? a.server.toLatin1() : QByteArray();
    const QByteArray u = user.toUtf8(), pw = password.toUtf8(), d = database.toUtf8();
    if (!mysql_real_connect(m, host.constData(), u.constData(), pw.constData(), d.isEmpty() ? nullptr : d.constData(),
                            tcp ? unsigned(a.port ? a.port : MYSQL_PORT) : 0, socketPath.isEmpty() ? nullptr : socketPath.constData(), 0)) {
        r.code = int(mysql_errno(m));
        r.text = QString::fromUtf8(mysql_error(m));
        mysql_close(m);
        return nullptr;
    }
    // The library's socket is not closed on exec: a program the client starts never holds it.
    const my_socket fd = mysql_get_socket(m);
    if (fd >= 0) ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    return m;
}

bool openLink(Link& l) {
    auto& st = state();
    st.openUnanswered = unresponsive(l.server);
    st.openErrorCode = 0;
    st.openErrorText.clear();
    st.openErrorLine.clear();
    if (st.openUnanswered) return false;
    QElapsedTimer t;
    t.start();
    Refusal r;
    MYSQL* m = connectClient(l.address, l.user, l.password, l.database, r);
    if (!m) {
        st.openErrorCode = r.code;
        st.openErrorText = r.text;
        st.openErrorLine = r.line;
        // A refusal the server sent before encryption began comes wrapped ("... cannot be verified:
        // 1130 - Host ... is not allowed"): its own code is the reason.
        static const QRegularExpression wrapped(QStringLiteral("cannot be verified: (\\d+) - "));
        if (const auto w = wrapped.match(st.openErrorText); w.hasMatch()) st.openErrorCode = w.captured(1).toInt();
        if (r.code > 0 && t.elapsed() >= kConnectTimeoutSeconds * 1000 - 250) {
            markUnresponsive(l.server, kConnectTimeoutSeconds);
            st.openUnanswered = true;
        }
        return false;
    }
    l.mysql = m;
    l.driver->setConnection(m);
    l.broken = false;
    return true;
}

// Whether the server at the address offers encryption, as its greeting says; nothing when no
// greeting came. Asked only to tell why a server refused.
std::optional<bool> offersEncryption(const ServerAddress& a) {
    const auto greeting = greetingAt(a.host(), a.port ? a.port : MYSQL_PORT);
    if (!greeting) return std::nullopt;
    return (greeting->capabilities & CLIENT_SSL) != 0;
}

OpenFailure::Reason reasonOf(int code, const ServerAddress& a) {
    using R = OpenFailure::Reason;
    switch (code) {
    case kCertificateUnreadable: return R::CertificateUnreadable;
    case kBadLine: return R::BadLine;
    case CR_PLUGIN_NOT_ALLOWED: return R::UnsafeSignIn;
    case ER_HOST_NOT_PRIVILEGED: return R::HostNotAllowed;
    case ER_ACCESS_DENIED_ERROR: {
        // A server that requires encryption refuses a plain connection in the same words as a wrong
        // password. Only a TCP connection without a certificate line is plain.
        if (a.socket() || !a.certificate.isEmpty()) return R::PasswordRefused;
        const std::optional<bool> offered = offersEncryption(a);
        return !offered ? R::PasswordRefused : *offered ? R::PlainRefused : R::EncryptionRequired;
    }
    // Encryption was asked for (a certificate line): a server that offers none is refused before
    // the user is sent; else its certificate failed the check.
    case CR_SSL_CONNECTION_ERROR: return offersEncryption(a) == false ? R::NotEncrypted : R::CertificateRefused;
    case CR_CONNECTION_ERROR:
    case CR_CONN_HOST_ERROR:
    case CR_UNKNOWN_HOST:
    case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST:
    case CR_SERVER_LOST_EXTENDED: return R::Unreachable;
    default: return R::Refused;
    }
}

Link* newLink(const IniValues& v, const ServerAddress& address, const QString& key) {
    auto& st = state();
    auto l = std::make_unique<Link>();
    l->name = QStringLiteral("tesron-%1").arg(++g_connSeq);
    l->key = key;
    l->server = v.server;
    l->database = v.database;
    l->user = v.user;
    l->password = v.password;
    l->address = address;
    l->driver = new ClientDriver;
    l->db = QSqlDatabase::addDatabase(l->driver, l->name);
    l->db.setDatabaseName(v.database);
    l->db.setUserName(v.user);
    l->db.setHostName(address.shown());
    if (!openLink(*l)) return nullptr;   // the unique_ptr removes the Qt connection
    Link* raw = l.get();
    st.links.push_back(std::move(l));
    st.pool.insert(key, raw);
    return raw;
}

// `unanswered`: the purpose's server did not answer (a statement on it is then told so).
void failOpen(const QString& purposeName = QString(), bool unanswered = false) {
    CONEXAO_ABERTA = 0;
    auto& st = state();
    st.current = Current{};   // never leave an earlier purpose's connection current
    st.unanswered = unanswered ? purposeName : QString();
}

// A value as a box shows it: a value of a hundred kilobytes would take the box past the screen.
QString shownPart(const QString& text) {
    constexpr int kMost = 120;
    return text.size() <= kMost ? text : text.left(kMost) + QStringLiteral("…");
}

// Keeps why the purpose's opening failed, for the error reporter to tell.
void recordFailure(const QString& purposeName, const PurposeFile* f, OpenFailure::Reason reason, const ServerAddress& a = {},
                   const QString& user = {}, const QString& words = {}) {
    OpenFailure o;
    o.purpose = purposeName;
    o.file = f ? f->path : QString();
    o.user = user;
    o.address = a;
    o.address.server = shownPart(a.server);
    o.address.certificate = shownPart(a.certificate);
    o.reason = reason;
    o.words = shownPart(words);
    state().failure = std::move(o);
}

// A refused line in an administrator's words.
QString refusedWords(const RefusedLine& r) {
    using F = OpenFailure::LineFault;
    const QString line = QStringLiteral("its line %1 (\"%2\")").arg(r.number).arg(shownPart(r.text));
    switch (r.fault) {
    case F::ByteOrderMark: return line + QStringLiteral(" begins with a UTF-8 byte-order mark, which hides the setting it names: save the file without one");
    case F::Nul: return line + QStringLiteral(" holds a NUL, which no connection carries");
    case F::Unread:
        return line + QStringLiteral(" names the %1 setting but is not written as it is read: \"%1 = value\", the name at the line's start "
                                     "as written here, blanks and one \"=\" after it")
                          .arg(r.name);
    case F::Empty: return line + QStringLiteral(" names the %1 setting with no value").arg(r.name);
    case F::NoServer: return QStringLiteral("it names no server (no Servidor line), nor did a file read before it");
    case F::WithoutServer:
        return QStringLiteral("it has a %1 line but no Servidor line: a port or certificate goes with the server its file names").arg(r.name);
    case F::NamesNoServer: return QStringLiteral("its Servidor line holds what names no server (\"%1\")").arg(shownPart(r.text));
    }
    return QString();
}

// A server that asked for a sign-in the client does not use, in an administrator's words.
QString unsafeSignInWords(const ServerAddress& a, const QString& libraryWords) {
    return QStringLiteral("the server %1 asked for another sign-in than %2 (%3): it would have the password sent in the clear, so it "
                          "was not sent; a server that asks for it may be a go-between")
        .arg(a.shown(), QLatin1String(kClientSignIn), libraryWords);
}

ServerAddress addressOf(const QString& server, const QString& port, const QByteArray& certificate, const std::optional<RefusedLine>& refused = {}) {
    ServerAddress a;
    a.server = server;
    a.certificateFile = certificate;
    a.certificate = QFile::decodeName(certificate);
    if (!port.isEmpty()) {
        // Digits only: no sign, no blank or tab around them.
        bool digits = port.size() <= 5;
        for (const QChar c : port) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const int n = digits ? port.toInt() : 0;
        if (n > 0 && n < 65536) a.port = n;
        else a.badPort = true;
    }
    if (refused) a.refused = refusedWords(*refused);
    return a;
}

// The file's own address, read alone: a file without a server line names none.
ServerAddress addressOf(const ParsedIni& p) {
    std::optional<RefusedLine> refused = p.refused;
    if (!refused && !p.server) refused = RefusedLine{OpenFailure::LineFault::NoServer, QStringLiteral("Servidor"), 0, QString()};
    return addressOf(p.server.value_or(QString()), p.port, p.certificate, refused);
}

void failTo(const QString& purposeName, const PurposeFile* f, const ServerAddress& a, const QString& user) {
    auto& st = state();
    if (st.openUnanswered) {
        recordFailure(purposeName, f, OpenFailure::Reason::NoAnswer, a, user);
        st.failure->waited = st.waitedOn.value(a.server);
    } else {
        recordFailure(purposeName, f, reasonOf(st.openErrorCode, a), a, user, st.openErrorText);
        st.failure->line = st.openErrorLine;
    }
    failOpen(purposeName, st.openUnanswered);
}

// Opens the purpose; with `fresh` the pooled physical connection is replaced.
void open(const QString& purposeName, bool fresh) {
    auto& st = state();
    st.openLost = false;
    LastLink last;
    PurposeFile* f = fileOf(purposeName, &last);
    const ParsedIni* p = f ? readIni(*f) : nullptr;
    if (!p) {
        recordFailure(purposeName, f, OpenFailure::Reason::NoFile, {}, {}, f ? f->unreadable : QString());
        return failOpen();
    }
    if (p->hasLines) LINHA_INI = p->lastLine;
    // A line it does not read as written opens nothing, and leaves no value to a later file.
    std::optional<RefusedLine> refused = p->refused;
    if (!refused && !p->server && st.values.server.isEmpty())
        refused = RefusedLine{OpenFailure::LineFault::NoServer, QStringLiteral("Servidor"), 0, QString()};
    if (refused) {
        recordFailure(purposeName, f, OpenFailure::Reason::BadLine, addressOf(p->server.value_or(st.values.server), p->port, p->certificate),
                      p->user.value_or(st.values.user), refused->text);
        st.failure->line = refused->name;
        st.failure->fault = refused->fault;
        st.failure->lineNumber = refused->number;
        return failOpen();
    }
    if (p->server) {
        st.values.server = *p->server;
        st.values.port = p->port;
        st.values.certificate = p->certificate;
    }
    if (p->database) st.values.database = *p->database;
    if (p->user) st.values.user = *p->user;
    if (p->password) st.values.password = *p->password;
    // A file that names no user or no database is a file still being written: without
    // them the driver would sign in as the operating-system user, or stay on another
    // purpose's database.
    if (!p->user || p->user->isEmpty() || !p->database || p->database->isEmpty()) {
        recordFailure(purposeName, f, OpenFailure::Reason::Incomplete, addressOf(st.values.server, st.values.port, st.values.certificate));
        st.failure->line = !p->database || p->database->isEmpty() ? QStringLiteral("Banco") : QStringLiteral("usuario");
        return failOpen();
    }
    const IniValues& v = st.values;
    const ServerAddress address = addressOf(v.server, v.port, v.certificate);
    if (address.badPort) {
        recordFailure(purposeName, f, OpenFailure::Reason::BadPort, address, v.user, v.port);
        return failOpen();
    }
    if (!st.unresponsiveUntil.isEmpty() && unresponsive(v.server)) {
        recordFailure(purposeName, f, OpenFailure::Reason::NoAnswer, address, v.user);
        st.failure->waited = st.waitedOn.value(v.server);
        return failOpen(purposeName, true);
    }
    Link* l = nullptr;
    if (!p->key.isEmpty() && f->link && f->linkGeneration == st.generation) {
        l = f->link;   // the file names every value: the same connection as last time
    } else {
        const QString key = p->key.isEmpty() ? v.server + QChar(1) + v.database + QChar(1) + v.user + QChar(1) + v.password + QChar(1) +
                                                   v.port + QChar(1) + QString::fromLatin1(v.certificate)
                                             : p->key;
        l = st.pool.value(key);
        if (!l) {
            CONEXAO_ABERTA = -1;
            l = newLink(v, address, key);
            if (!l) return failTo(purposeName, f, address, v.user);
            fresh = false;   // new already
        }
        if (!p->key.isEmpty()) {
            f->link = l;
            f->linkGeneration = st.generation;
        }
    }
    CONEXAO_ABERTA = -1;
    st.unanswered.clear();
    st.failure.reset();
    if (transactionOn(l)) {
        // Inside its transaction a connection is never swapped: a lost one fails the step.
        st.current = Current{l, f->path};
        return;
    }
    // The connection opened last was asked about with the settings' changes: no second call.
    const bool up = l == last.link && last.open ? *last.open : alive(*l);
    if (fresh || !up) {
        closeQuietly(*l);
        if (!openLink(*l)) {
            const int code = st.openErrorCode;
            st.openLost = code == CR_CONNECTION_ERROR || code == CR_CONN_HOST_ERROR || isConnectionError(code);
            return failTo(purposeName, f, address, v.user);
        }
    }
    l->checked = true;
    st.current = Current{l, f->path};
}

} // namespace

QString purposeOf(const QString& purposeName) {
    const PurposeFile* f = fileOf(purposeName);
    return f ? f->path : QString();
}

QString purposeNameOf(const QString& iniPath) {
    const auto& files = state().files;
    for (auto it = files.begin(); it != files.end(); ++it)
        if (it->path == iniPath) return it.key();
    return iniPath;
}

QString unansweredPurpose() { return state().unanswered; }
bool lastOpenUnanswered() { return state().openUnanswered; }
bool lastOpenLost() { return state().openLost; }

const QString kLostUnopened = QStringLiteral(
    "A conexão com o banco de dados foi perdida e não pôde ser reaberta: nada desta operação foi gravado");

bool stateEnded() { return t_stateEnded; }
Current& current() { return state().current; }
quint64 generation() { return state().generation; }
std::vector<TxRecord>& transactions() { return state().txs; }
quint64 nextSerial() { return ++state().serial; }

TxRecord* transactionOn(const Link* link) {
    for (auto& t : state().txs)
        if (t.link == link) return &t;
    return nullptr;
}

TxRecord* transactionBySerial(quint64 serial) {
    for (auto& t : state().txs)
        if (t.serial == serial) return &t;
    return nullptr;
}

TxRecord* transactionForPurpose(const QString& purpose) {
    for (auto& t : state().txs)
        if (t.purposes.contains(purpose)) return &t;
    return nullptr;
}

Link& statementLink() {
    const Current& c = state().current;
    if (!c.link) {
        // The open that left nothing current found the server not answering: the statement is told so.
        if (const QString p = state().unanswered; !p.isEmpty())
            throw NoAnswer(p, false, QStringLiteral("O servidor do banco de dados da conexão %1 não respondeu").arg(p));
        throw ui::RuntimeError(QStringLiteral("Conexão com o banco de dados não está aberta"));
    }
    const TxRecord* t = transactionForPurpose(c.purpose);
    if (t && t->link != c.link)
        throw ui::RuntimeError(QStringLiteral("Instrução em outra conexão do banco de dados enquanto a transação do mesmo banco está aberta: "
                                              "ela ficaria fora da transação"));
    return *c.link;
}

int statementTimeoutSeconds() { return g_statementTimeout.load(); }

bool isConnectionError(int code) {
    return code == CR_SERVER_GONE_ERROR || code == CR_SERVER_LOST || code == CR_SERVER_LOST_EXTENDED || code == 1927 /* killed */ ||
           code == 1053 /* shutdown in progress */ || code == 4031 /* inactivity */;
}

namespace {
const QString kLostInTransaction = QStringLiteral(
    "A conexão com o banco de dados foi perdida durante a gravação: nada desta operação foi gravado");
}

void ensureUsable(Link& l) {
    if (transactionOn(&l)) {
        if (!l.broken && alive(l)) return;
        l.broken = true;
        closeQuietly(l);
        // Closed because its server stopped answering a statement of another connection.
        if (unresponsive(l.server)) throw NoAnswer(purposeNameOf(current().purpose), false, kLostInTransaction);
        throw ConnectionLost(purposeNameOf(current().purpose), false, kLostInTransaction);
    }
    if (!l.broken && (l.checked || alive(l))) return;
    // Dropped while idle: open it again, once, with an empty statement cache.
    if (!reopen(l)) {
        const QString message = QStringLiteral("A conexão com o banco de dados foi perdida e não pôde ser reaberta");
        if (state().openUnanswered) throw NoAnswer(purposeNameOf(current().purpose), false, message);
        throw ConnectionLost(purposeNameOf(current().purpose), false, message);
    }
}

bool reopen(Link& l) {
    closeQuietly(l);
    return openLink(l);
}

void closeLink(Link& l) {
    l.statements.clear();
    l.checked = false;
    if (l.driver) l.driver->setConnection(nullptr);
    if (l.mysql) mysql_close(l.mysql);
    l.mysql = nullptr;
}

QString connectionFailed(Link& l, bool timedOut) {
    const bool inTx = transactionOn(&l) != nullptr;
    if (inTx) l.broken = true;
    if (timedOut) markUnresponsive(l.server, g_statementTimeout.load());
    else closeQuietly(l);
    if (timedOut)
        return QStringLiteral("O servidor do banco de dados não respondeu em %1 segundos: a operação foi interrompida%2")
            .arg(g_statementTimeout.load())
            .arg(inTx ? QStringLiteral(" e nada dela foi gravado") : QString());
    if (inTx) return kLostInTransaction;
    return QStringLiteral("A conexão com o banco de dados foi perdida durante a instrução");
}

} // namespace detail

using namespace detail;

bool readConnectionFile(const QString& path, QString& server, QString& user, QString& password, QString* database, ServerAddress* address) {
    QByteArray all;
    if (!detail::readWhole(path, all)) return false;
    detail::ParsedIni p;
    detail::parse(all, p);
    server = p.server.value_or(QString());
    user = p.user.value_or(QString());
    password = p.password.value_or(QString());
    if (database) *database = p.database.value_or(QString());
    if (address) *address = addressOf(p);
    return true;
}

bool ServerAddress::socket() const {
    return server.startsWith(QLatin1Char('/')) || ((server.isEmpty() || server == QLatin1String("localhost")) && port == 0);
}

QString ServerAddress::host() const {
    if (socket()) return QString();
    return server.isEmpty() || server == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : server;
}

QString ServerAddress::shown() const {
    if (socket()) return server.isEmpty() ? QStringLiteral("localhost") : server;
    return server + QStringLiteral(", PORTA ") + QString::number(port ? port : MYSQL_PORT);
}

bool signsInAt(const ServerAddress& a, const QString& user, const QString& password, const QString& database, QString* why) {
    if (!a.refused.isEmpty()) {
        if (why) *why = a.refused;
        return false;
    }
    if (a.badPort) {
        if (why) *why = QStringLiteral("its port line holds no port");
        return false;
    }
    detail::Refusal r;
    MYSQL* m = detail::connectClient(a, user, password, database, r);
    if (!m) {
        if (why) {
            if (r.code == detail::kBadLine)
                *why = QStringLiteral("its %1 line holds what no connection can carry%2")
                           .arg(r.line, r.text.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(r.text));
            else if (r.code == detail::kCertificateUnreadable)
                *why = QStringLiteral("its certificate file %1 cannot be read: %2").arg(detail::shownPart(a.certificate), r.text);
            else if (r.code == CR_PLUGIN_NOT_ALLOWED)
                *why = detail::unsafeSignInWords(a, r.text);
            else
                *why = r.text;
        }
        return false;
    }
    mysql_close(m);
    return true;
}

int connectTimeout() { return detail::kConnectTimeoutSeconds; }

QString describe(const OpenFailure& f) {
    using R = OpenFailure::Reason;
    const QString server = QStringLiteral("the server ") + f.address.shown();
    switch (f.reason) {
    case R::NoFile: return QStringLiteral("it cannot be read: %1").arg(f.words);
    case R::Incomplete:
        return f.line == QLatin1String("usuario") ? QStringLiteral("its usuario line names no user") : QStringLiteral("its Banco line names no database");
    case R::BadPort: return QStringLiteral("its Porta line (\"%1\") holds no port from 1 to 65535").arg(f.words);
    case R::BadLine:
        if (f.lineNumber > 0 || f.fault == OpenFailure::LineFault::NoServer || f.fault == OpenFailure::LineFault::WithoutServer)
            return detail::refusedWords(detail::RefusedLine{f.fault, f.line, f.lineNumber, f.words});
        if (f.line == QLatin1String("Servidor")) return QStringLiteral("its Servidor line holds what names no server (\"%1\")").arg(f.words);
        return QStringLiteral("its %1 line holds a NUL, which no connection carries").arg(f.line);
    case R::NoAnswer: return server + QStringLiteral(" did not answer within %1 seconds").arg(f.waited > 0 ? f.waited : detail::kConnectTimeoutSeconds);
    case R::CertificateUnreadable: return QStringLiteral("its certificate file %1 cannot be read: %2").arg(f.address.certificate, f.words);
    case R::UnsafeSignIn: return detail::unsafeSignInWords(f.address, f.words);
    case R::PlainRefused:
        return server + QStringLiteral(" refused the user %1 on a connection without encryption, and it offers encryption%2. A server that "
                                       "requires it (require_secure_transport) refuses so: give the file a Certificado line naming the server's "
                                       "certificate (docs/operations.md, \"The server's address, its port and encryption\"); else the file's "
                                       "password is not the user's")
                            .arg(f.user, f.words.isEmpty() ? QString() : QStringLiteral(": \"%1\"").arg(f.words));
    case R::EncryptionRequired:
        return server + QStringLiteral(" refused the user %1 and offers no encryption%2. A server that requires encryption "
                                       "(require_secure_transport) without its certificate (ssl_cert, ssl_key) refuses so, as it refuses a wrong password")
                            .arg(f.user, f.words.isEmpty() ? QString() : QStringLiteral(": \"%1\"").arg(f.words));
    default: return server + QStringLiteral(": ") + f.words;
    }
}

const OpenFailure* lastOpenFailure() {
    const auto& f = state().failure;
    return f ? &*f : nullptr;
}

QString settingsFolder() {
    const QByteArray k = qgetenv("KELBO_DIR");
    if (!k.isEmpty()) return QString::fromLocal8Bit(k);
    const QByteArray x = qgetenv("XDG_CONFIG_HOME");
    if (!x.isEmpty()) return QString::fromLocal8Bit(x) + QStringLiteral("/kelbo");
    return QDir::homePath() + QStringLiteral("/.config/kelbo");
}

QString iniFileFor(const QString& p) { return detail::iniFileIn(settingsFolder(), p); }

namespace detail {
QString iniFileIn(const QString& folder, const QString& p) {
    QString file;
    if (p == QLatin1String("VANTORIS")) file = QStringLiteral("VANTORIS18.INI");
    else if (p == QLatin1String("VANTORIS_LOG")) file = QStringLiteral("VANTORIS18_LOG.INI");
    else if (p == QLatin1String("IMPRESSAO")) file = QStringLiteral("VANTORIS18_IMPR.INI");
    else if (p == QLatin1String("CEP") || p == QLatin1String("VANTORIS18_CEP")) file = QStringLiteral("VANTORIS18_CEP.INI");
    else if (p == QLatin1String("VANTORIS_DOC")) file = QStringLiteral("VANTORIS18_DOC.INI");
    else if (p == QLatin1String("VANTORIS_IMPR")) file = QStringLiteral("VANTORIS18_IMPR.INI");
    else if (p == QLatin1String("VANTORIS_PELUMA") || p == QLatin1String("PELUMA")) file = QStringLiteral("VANTORIS18_PELUMA.INI");
    else if (p == QLatin1String("VANTORIS_SPED")) file = QStringLiteral("VANTORIS18_SPED.INI");
    else if (p == QLatin1String("VANTORIS_ZTR")) file = QStringLiteral("VANTORIS18_ZTR.INI");
    else if (p == QLatin1String("FINANCEIRO")) file = QStringLiteral("FINANCEIRO.INI");
    else return QString();
    return folder + QLatin1Char('/') + file;
}
} // namespace detail

void ABRIR_CONEXAO(const QString& purpose) { detail::open(purpose, false); }

void openFresh(const QString& purpose) { detail::open(purpose, true); }

void openOrFail(const QString& purpose) {
    ABRIR_CONEXAO(purpose);
    if (!CONEXAO_ABERTA || !hasCurrentConnection()) {
        const QString message = QStringLiteral("Não foi possível abrir a conexão ") + purpose;
        if (!state().unanswered.isEmpty()) throw NoAnswer(purpose, false, message);
        if (state().openLost) throw ConnectionLost(purpose, false, kLostUnopened);
        throw ui::RuntimeError(message);
    }
}

ConnectionScope::ConnectionScope(const QString& purpose) : m_saved(Saved{current().link, current().purpose, generation()}) {
    // A purpose that cannot be opened leaves nothing current, as ABRIR_CONEXAO does:
    // the earlier connection is never mistaken for it.
    openOrFail(purpose);
}

ConnectionScope::~ConnectionScope() { restore(); }

void ConnectionScope::restore() {
    if (!m_saved) return;
    current() = m_saved->generation == generation() ? Current{m_saved->link, m_saved->purpose} : Current{};
    m_saved.reset();
}

bool hasCurrentConnection() { return current().link != nullptr; }

QString serverOf(const QString& purpose) {
    PurposeFile* f = fileOf(purpose);
    const ParsedIni* p = f ? readIni(*f) : nullptr;
    if (!p) return QString();
    return p->server ? *p->server : state().values.server;
}

ServerAddress serverAddressOf(const QString& purpose) {
    PurposeFile* f = fileOf(purpose);
    const ParsedIni* p = f ? readIni(*f) : nullptr;
    if (!p) return ServerAddress{};
    if (p->server || p->refused) return addressOf(*p);
    const IniValues& v = state().values;
    return addressOf(v.server, v.port, v.certificate);
}

QSqlDatabase CONEXAO_BANCO() {
    const Current& c = current();
    if (!c.link) throw ui::RuntimeError(QStringLiteral("Conexão com o banco de dados não está aberta"));
    return c.link->db;
}

void FECHAR_CONEXAO() {
    current() = Current{};
    state().unanswered.clear();
}

QString EMBARALHAR_SENHA(QString& text) {
    text = trimBlanks(text);
    QString out = text;
    // Printable characters other than the blank reflect inside 33..126 around a
    // point that moves with the position: the same call undoes itself.
    for (int i = 0; i < out.size(); ++i) {
        const int c = out.at(i).unicode();
        if (c < 33 || c > 126) continue;
        const int k = (i * 7 + 13) % 94;
        const int x = ((k - (c - 33)) % 94 + 94) % 94;
        out[i] = QChar(33 + x);
    }
    return out;
}

double CONVERTER_TEXTO_VALOR(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    // Leading-number read: blanks, tabs and line feeds are ignored wherever they stand.
    QString n;
    int i = 0;
    auto skip = [&] { while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t') || s[i] == QLatin1Char('\n') || s[i] == QLatin1Char('\r'))) ++i; };
    skip();
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) { n += s[i]; ++i; }
    bool digits = false, point = false;
    for (;; ++i) {
        skip();
        if (i >= s.size()) break;
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) { n += c; digits = true; }
        else if (c == QLatin1Char('.') && !point) { n += c; point = true; }
        else break;
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') || s[i] == QLatin1Char('D'))) {
        int j = i + 1;
        QString e = QStringLiteral("e");
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) e += s[j++];
        bool ed = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) { e += s[j++]; ed = true; }
        if (ed) n += e;
    }
    return n.toDouble();
}

void setStatementTimeout(int seconds) { g_statementTimeout = seconds > 0 ? seconds : kStatementTimeoutSeconds; }
int statementTimeout() { return g_statementTimeout.load(); }

void resetConnections() {
    if (detail::stateEnded()) return;   // the thread's connections were closed with it
    auto& st = state();
    st.clearPool();
    st.files.clear();
    st.folder.reset();
    st.values = IniValues{};
    st.unresponsiveUntil.clear();
    st.unanswered.clear();
    st.failure.reset();
    CONEXAO_ABERTA = 0;
    LINHA_INI.clear();
}

quint64 statementCount() { return state().statements; }
void countStatement() { ++state().statements; }
qint64 statementNanos() { return state().statementNanos; }

namespace {
qint64 nowNanos() { return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
} // namespace
StatementClock::StatementClock() : m_start(nowNanos()) {}
StatementClock::~StatementClock() {
    if (!detail::stateEnded()) state().statementNanos += nowNanos() - m_start;
}

} // namespace db
