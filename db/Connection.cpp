#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QStandardPaths>
#include <QThread>
#include <atomic>

namespace db {

thread_local int CONEXAO_ABERTA = 0;
thread_local QString LINHA_INI;

namespace {

struct IniValues {
    QString server, database, user, password;
};

struct CachedIni {
    QDateTime modified;
    qint64 size = -1;
    QList<QByteArray> lines;
};

struct ThreadState {
    IniValues values;                          // kept from the last call, of any purpose
    QHash<QString, CachedIni> iniCache;        // by file path
    QHash<QString, QString> pool;              // server|db|user|password -> connection name
    QString current;                           // connection name, empty when none
    quint64 statements = 0;
    ~ThreadState() {
        const auto names = pool.values();
        pool.clear();
        for (const auto& n : names) { dropStatementCache(n); QSqlDatabase::removeDatabase(n); }
    }
};

ThreadState& state() {
    thread_local ThreadState s;
    return s;
}

std::atomic<int> g_connSeq{0};

bool readIni(const QString& path, QList<QByteArray>& lines) {
    QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile()) return false;
    auto& cache = state().iniCache[path];
    if (cache.size == fi.size() && cache.modified == fi.lastModified() && cache.size >= 0) {
        lines = cache.lines;
        return true;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        state().iniCache.remove(path);
        return false;
    }
    const QByteArray all = f.readAll();
    QList<QByteArray> l = all.split('\n');
    if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
    for (auto& x : l)
        if (x.endsWith('\r')) x.chop(1);
    cache.lines = l;
    cache.size = fi.size();
    cache.modified = fi.lastModified();
    lines = l;
    return true;
}

// Trims blanks only: tabs and line feeds are part of the value.
QString trimBlanks(const QString& s) {
    int b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

// One line of a connection file; lines of other keys change nothing.
void readIniLine(const QString& line, IniValues& v) {
    if (line.left(5) == QLatin1String("Senha")) {
        QString t = trimBlanks(line.mid(7));
        v.password = EMBARALHAR_SENHA(t);
    } else if (line.left(7) == QLatin1String("usuario")) {
        v.user = trimBlanks(line.mid(8));
    } else if (line.left(5) == QLatin1String("Banco")) {
        v.database = trimBlanks(line.mid(7));
    } else if (line.left(8) == QLatin1String("Servidor")) {
        v.server = trimBlanks(line.mid(11));
    }
}

} // namespace

bool readConnectionFile(const QString& path, QString& server, QString& user, QString& password) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    IniValues v;
    for (QByteArray raw : f.readAll().split('\n')) {
        if (raw.endsWith('\r')) raw.chop(1);
        readIniLine(QString::fromLatin1(raw), v);
    }
    server = v.server;
    user = v.user;
    password = v.password;
    return true;
}

QString settingsFolder() {
    const QByteArray k = qgetenv("KELBO_DIR");
    if (!k.isEmpty()) return QString::fromLocal8Bit(k);
    const QByteArray x = qgetenv("XDG_CONFIG_HOME");
    if (!x.isEmpty()) return QString::fromLocal8Bit(x) + QStringLiteral("/kelbo");
    return QDir::homePath() + QStringLiteral("/.config/kelbo");
}

QString iniFileFor(const QString& p) {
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
    return settingsFolder() + QLatin1Char('/') + file;
}

void ABRIR_CONEXAO(const QString& purpose) {
    auto& st = state();
    const QString path = iniFileFor(purpose);
    QList<QByteArray> lines;
    if (path.isEmpty() || !readIni(path, lines)) {
        CONEXAO_ABERTA = 0;
        st.current.clear();   // never leave an earlier purpose's connection current
        return;
    }
    for (const QByteArray& raw : lines) {
        // INI files are in the workstation's ANSI code page.
        const QString line = QString::fromLatin1(raw);
        LINHA_INI = line;
        readIniLine(line, st.values);
    }
    const IniValues& v = st.values;
    const QString key = v.server + QChar(1) + v.database + QChar(1) + v.user + QChar(1) + v.password;
    auto it = st.pool.find(key);
    if (it != st.pool.end()) {
        QSqlDatabase d = QSqlDatabase::database(*it, false);
        if (d.isOpen()) {
            st.current = *it;
            CONEXAO_ABERTA = -1;
            return;
        }
        dropStatementCache(*it);
        QSqlDatabase::removeDatabase(*it);
        st.pool.erase(it);
    }
    const QString name = QStringLiteral("tesron-%1").arg(++g_connSeq);
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=60;MYSQL_OPT_WRITE_TIMEOUT=60");
        if (v.server.startsWith(QLatin1Char('/'))) {
            d.setHostName(QStringLiteral("localhost"));
            options += QStringLiteral(";UNIX_SOCKET=") + v.server;
        } else {
            d.setHostName(v.server);
        }
        d.setConnectOptions(options);
        d.setDatabaseName(v.database);
        d.setUserName(v.user);
        d.setPassword(v.password);
        st.current = name;
        if (!d.open()) {
            CONEXAO_ABERTA = 0;
            st.current.clear();
        } else {
            CONEXAO_ABERTA = -1;
        }
    }
    if (CONEXAO_ABERTA) st.pool.insert(key, name);
    else QSqlDatabase::removeDatabase(name);
}

bool hasCurrentConnection() { return !state().current.isEmpty(); }

QSqlDatabase CONEXAO_BANCO() {
    const QString& c = state().current;
    if (c.isEmpty()) throw ui::RuntimeError(QStringLiteral("Conexão com o banco de dados não está aberta"));
    return QSqlDatabase::database(c, false);
}

void FECHAR_CONEXAO() { state().current.clear(); }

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

void resetConnections() {
    auto& st = state();
    const auto names = st.pool.values();
    st.pool.clear();
    st.current.clear();
    st.iniCache.clear();
    st.values = IniValues{};
    for (const auto& n : names) { dropStatementCache(n); QSqlDatabase::removeDatabase(n); }
    CONEXAO_ABERTA = 0;
    LINHA_INI.clear();
}

quint64 statementCount() { return state().statements; }
void countStatement() { ++state().statements; }

} // namespace db
