// What a step needs before its first statement, weighed by the account that runs it: the rights
// its statements use, and no trigger of a name it makes that is not one of the program's. One
// query serves both roads: the set-up runs it, the printed script runs it at its head and stops.
//
// The statements are read as the server reads them (words, names, texts, marks), by the forms
// listed below. A statement of any other form is one the check cannot weigh: the step files'
// test refuses it, and a run refuses it before anything changes, so that no step passes the
// check and then stops half-way for a right nobody weighed.
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/SqlError.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

// The account is kept in SQL's own quoting, so it goes into a statement as it stands (DEFINER =
// 'user'@'host') and must not pass through textLiteral, which would quote it a second time.
// makesTriggerAccount looks for this same spelling, quotes included.
const QString kTriggerAccount = QStringLiteral("'tesron_gatilhos'@'localhost'");

// Doubles backslashes and single quotes, then encloses the text: it's becomes 'it''s' and a\b
// becomes 'a\\b'. The doubled backslash counts on a session where a backslash escapes, that is,
// without NO_BACKSLASH_ESCAPES; lex reads texts by the same rule. Database, table and step names
// and trigger bodies reach the query through here.
QString textLiteral(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

namespace {

const auto kCi = QRegularExpression::CaseInsensitiveOption;


// ---- a statement as the server reads it ----

struct Token {
    // Word is a bare run of letters and digits, so numbers are Words too. Name is what stands in
    // backquotes, Text what stands in single or double quotes, Mark one other character. Keywords
    // are looked for among Words, so a column named `select` in backquotes is never taken for the
    // start of a query.
    enum Kind { Word, Name, Text, Mark } kind = Mark;
    QString text;   // a name's or a text's without its quotes
    // The offset lets a reader cut the statement's own text from a token on, with its spacing and
    // quotes intact. A trigger's name and body are cut this way, since joining the tokens again
    // would lose both.
    int at = 0;     // where it starts in the statement
};

// The flags do not stop the lexer. read looks at them before any token and refuses the statement
// if one is set, because the tokens after such a place may not be what the server would see.
struct Lexed {
    QVector<Token> tokens;
    bool comment = false;      // a comment inside the statement
    bool runComment = false;   // one the server runs: /*! ... */ or /*M! ... */
    bool unclosed = false;     // a text, name or comment that never closes
};

// One pass from left to right. Each turn of the loop takes at least one character and settles what
// it begins: white space, a comment, something quoted, a word, or a mark. Quoted parts are taken
// whole, so a ; or a ( inside a text never becomes a Mark.
Lexed lex(const QString& s) {
    Lexed out;
    const int n = int(s.size());
    // The dot is no word character, so db.t comes out as Word, Mark, Word, and so do 1.5 and each
    // dot of a bare 127.0.0.1. Reader::object and Reader::account put such pieces together again.
    auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() > 0x7F; };
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Two dashes open a comment when white space, a control character or the end follows them.
        // In 5--3 they are two minus marks, as the server has it.
        if (c == QLatin1Char('#') ||
            (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-') && (i + 2 >= n || s[i + 2].isSpace() || s[i + 2].unicode() < 32))) {
            out.comment = true;
            while (i < n && s[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            out.comment = true;
            // Either spelling sets runComment beside comment. The two are told apart because the
            // server executes what such a comment holds, while the lexer drops it and yields no
            // token for it.
            if (s.mid(i + 2, 1) == QLatin1String("!") || s.mid(i + 2, 2).compare(QLatin1String("M!"), Qt::CaseInsensitive) == 0) out.runComment = true;
            const int end = int(s.indexOf(QLatin1String("*/"), i + 2));
            out.unclosed = out.unclosed || end < 0;
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            Token t{c == QLatin1Char('`') ? Token::Name : Token::Text, QString(), i};
            ++i;
            bool closed = false;
            while (i < n) {
                // This test comes before the ones for the quote: in 'a\'b' the second quote
                // belongs to the text and must not close it. Between backquotes a backslash is an
                // ordinary character, hence the exception.
                if (s[i] == QLatin1Char('\\') && c != QLatin1Char('`') && i + 1 < n) {
                    // The backslash and the character after it are both kept as written, so 'a\'b'
                    // gives a\'b. A doubled quote, by contrast, is folded to one below: 'a''b'
                    // gives a'b.
                    t.text += s[i];
                    t.text += s[i + 1];
                    i += 2;
                } else if (s[i] == c && i + 1 < n && s[i + 1] == c) {
                    t.text += c;
                    i += 2;
                } else if (s[i] == c) {
                    ++i;
                    closed = true;
                    break;
                } else {
                    t.text += s[i++];
                }
            }
            // The loop also ends when the input runs out. The token is still added, but the flag
            // tells read that everything from the opening quote on was swallowed.
            out.unclosed = out.unclosed || !closed;
            out.tokens << t;
            continue;
        }
        if (wordChar(c)) {
            const int from = i;
            while (i < n && wordChar(s[i])) ++i;
            out.tokens << Token{Token::Word, s.mid(from, i - from), from};
            continue;
        }
        out.tokens << Token{Token::Mark, QString(c), i};
        ++i;
    }
    return out;
}

struct Object {
    QString database;   // empty: the step's own
    QString name;
};

// A cursor over the tokens. The is... methods look without moving; word, mark, words and oneOf
// move on a match and stay where they are otherwise, so they can be tried one after another.
// object and account may have moved before they give nullopt: a caller then gives the statement or
// the list up instead of trying another form from there. Copies and second Readers on the same
// tokens move independently.
class Reader {
public:
    explicit Reader(const QVector<Token>& t, int from = 0) : m_t(t), m_i(from) {}
    bool atEnd() const { return m_i >= m_t.size(); }
    int at() const { return m_i; }
    // Null past the end, which is how the methods below treat a statement that breaks off: they
    // find no match instead of reading beyond the vector.
    const Token* peek(int ahead = 0) const { return m_i + ahead < m_t.size() ? &m_t[m_i + ahead] : nullptr; }
    void skip() { ++m_i; }
    bool isWord(const char* w, int ahead = 0) const {
        const Token* t = peek(ahead);
        return t && t->kind == Token::Word && t->text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool isMark(char c, int ahead = 0) const {
        const Token* t = peek(ahead);
        return t && t->kind == Token::Mark && t->text == QLatin1Char(c);
    }
    // The comma expression moves the cursor when the word matched and yields true; on a mismatch
    // && stops before it, and the cursor stays.
    bool word(const char* w) { return isWord(w) && (++m_i, true); }
    bool mark(char c) { return isMark(c) && (++m_i, true); }
    // All or nothing: k looks ahead word by word and the cursor moves after the last one matched.
    // With IF EXISTS ahead, asking for IF NOT EXISTS fails at the second word and leaves IF
    // unread.
    bool words(std::initializer_list<const char*> ws) {
        int k = 0;
        for (const char* w : ws)
            if (!isWord(w, k++)) return false;
        m_i += k;
        return true;
    }
    // One of the words, upper case; empty when none.
    QString oneOf(std::initializer_list<const char*> ws) {
        for (const char* w : ws)
            if (word(w)) return QString::fromLatin1(w);
        return QString();
    }
    // Any Word will do, keywords and numbers included, so a caller must try the keywords that may
    // stand here before it asks for a name. A Text is not accepted.
    std::optional<QString> name() {
        const Token* t = peek();
        if (!t || (t->kind != Token::Word && t->kind != Token::Name)) return std::nullopt;
        ++m_i;
        return t->text;
    }
    // Reads t or db.t. A dot with no name after it gives nullopt, not the first part alone.
    std::optional<Object> object() {
        const auto a = name();
        if (!a) return std::nullopt;
        if (!mark('.')) return Object{QString(), *a};
        const auto b = name();
        if (!b) return std::nullopt;
        return Object{*a, *b};
    }
    // An account as the server writes it back (user@host); empty for CURRENT_USER.
    std::optional<QString> account() {
        // The empty string is a valid answer and differs from nullopt, which means unreadable.
        // runsAs asks for no right on it, and a GRANT to it needs no account made beforehand. The
        // parentheses of CURRENT_USER() are optional, but once opened they must close.
        if (word("CURRENT_USER")) {
            if (mark('(') && !mark(')')) return std::nullopt;
            return QString();
        }
        const Token* u = peek();
        if (!u || u->kind == Token::Mark) return std::nullopt;
        skip();
        // An account written without a host is one for any host: 'app' is read as app@%.
        QString host = QStringLiteral("%");
        if (mark('@')) {
            const Token* h = peek();
            if (!h || h->kind == Token::Mark) return std::nullopt;
            skip();
            host = h->text;
            // An address written bare: 127.0.0.1
            while (isMark('.') && peek(1) && peek(1)->kind == Token::Word) {
                host += QLatin1Char('.') + peek(1)->text;
                m_i += 2;
            }
        }
        // The quotes are gone and the spelling is kept: 'app'@'localhost' becomes app@localhost.
        // That is the form CURRENT_USER() returns, so stepCheckQuery can compare the two directly,
        // and CREATE USER and GRANT agree on an account however each quotes it.
        return u->text + QLatin1Char('@') + host;
    }

private:
    // A reference, not a copy: the vector must outlive the Reader and must not change meanwhile.
    // In read it belongs to the local Lexed.
    const QVector<Token>& m_t;
    int m_i = 0;
};

// ---- what a statement needs ----

enum class Level { Server, Database, Table };

// One right at one place. Needs are built by position ({right, level, database, table, definer,
// made, since}), so a new field belongs at the end or each of those lists must be changed. Where
// definer is set, the right is tested in another way: stepCheckQuery also accepts SUPER, or that
// the running account is the definer itself.
struct Need {
    QString right;
    Level level = Level::Database;
    QString database;   // empty: the step's own
    QString table;
    QString definer;    // SET USER: what the statement makes runs as this account
    QString made;       // "a trigger", "a view", ...: what runs as it
    QString since;      // a server version that has the right ("11.3"); empty: every one
};

// A trigger taken apart into what information_schema.TRIGGERS holds of it, so that one found on
// the server can be compared column by column. An empty database means the step's own, and body is
// the text after FOR EACH ROW and any FOLLOWS or PRECEDES clause.
struct Made {
    QString database, name, table, timing, event, body, definer;
    int nameAt = 0;   // where the trigger's name starts in its statement
};

// What read returns. Either unweighed gives a reason and needs is empty, or needs is the whole
// list. A statement that needs nothing does not come out as an empty list with no reason: each
// form read accepts adds at least one need.
struct Reading {
    QVector<Need> needs;
    QString unweighed;   // why the check cannot weigh the statement
    std::optional<Made> trigger;
    QString droppedTrigger;
    // stepCheckQuery combines this over a step's statements: if all of them are statements of
    // rows, the tables named in insertedInto also need ALTER.
    bool rows = false;                 // INSERT, REPLACE, UPDATE or DELETE
    std::optional<Object> insertedInto;
};

// The rights ALL grants on a database, and on a table; each is needed to grant it.
const char* const kDatabaseAll[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "CREATE", "DROP", "REFERENCES", "INDEX", "ALTER",
                                    "CREATE TEMPORARY TABLES", "LOCK TABLES", "EXECUTE", "CREATE VIEW", "SHOW VIEW", "CREATE ROUTINE",
                                    "ALTER ROUTINE", "EVENT", "TRIGGER", "DELETE HISTORY"};
const char* const kTableAll[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "CREATE", "DROP", "REFERENCES", "INDEX",
                                 "ALTER", "CREATE VIEW", "SHOW VIEW", "TRIGGER", "DELETE HISTORY"};
// Rights of the server only.
const char* const kServerOnly[] = {"CREATE USER", "FILE", "PROCESS", "RELOAD", "SHUTDOWN", "SUPER", "SET USER", "SHOW DATABASES",
                                   "CREATE TABLESPACE", "REPLICATION SLAVE", "REPLICATION CLIENT", "BINLOG ADMIN", "BINLOG MONITOR",
                                   "BINLOG REPLAY", "CONNECTION ADMIN", "FEDERATED ADMIN", "READ_ONLY ADMIN",
                                   "REPLICATION MASTER ADMIN", "REPLICATION SLAVE ADMIN", "SLAVE MONITOR"};
// A database's right a newer server has, and ALL grants there.
const char* const kShowCreateRoutine = "SHOW CREATE ROUTINE";

// The comparison is exact, so the right must come in upper case with single blanks, as the GRANT
// branch builds it. The array's length is deduced from the argument, and a list can grow without a
// count to keep in step.
template <std::size_t N>
bool listed(const char* const (&list)[N], const QString& right) {
    return std::any_of(std::begin(list), std::end(list), [&](const char* r) { return right == QLatin1String(r); });
}

// Words after which a name in a list of tables is no alias.
bool clauseWord(const Token* t) {
    static const QSet<QString> words{QStringLiteral("WHERE"),  QStringLiteral("GROUP"),     QStringLiteral("ORDER"),   QStringLiteral("HAVING"),
                                     QStringLiteral("LIMIT"),  QStringLiteral("UNION"),     QStringLiteral("EXCEPT"),  QStringLiteral("INTERSECT"),
                                     QStringLiteral("WINDOW"), QStringLiteral("ON"),        QStringLiteral("USING"),   QStringLiteral("SET"),
                                     QStringLiteral("FOR"),    QStringLiteral("LOCK"),      QStringLiteral("INTO"),    QStringLiteral("JOIN"),
                                     QStringLiteral("INNER"),  QStringLiteral("LEFT"),      QStringLiteral("RIGHT"),   QStringLiteral("CROSS"),
                                     QStringLiteral("NATURAL"), QStringLiteral("STRAIGHT_JOIN"), QStringLiteral("FULL"), QStringLiteral("OUTER"),
                                     QStringLiteral("RETURNING"), QStringLiteral("PARTITION"), QStringLiteral("USE"),  QStringLiteral("IGNORE"),
                                     QStringLiteral("FORCE"),  QStringLiteral("VALUES"),    QStringLiteral("SELECT")};
    // The end of the statement and anything that is not a Word count as clause words too, so a
    // caller takes no alias there. A backquoted name would fall under this as well, which is why
    // callers test for Token::Name first.
    return !t || t->kind != Token::Word || words.contains(t->text.toUpper());
}

// A table a statement names in its list of tables, with its alias (empty: none).
struct Ref {
    Object object;
    QString alias;
};

// After an open parenthesis: on past the one that closes it.
void skipParenthesised(Reader& r) {
    // The opening parenthesis must already be consumed, hence the depth of 1 at the start. The
    // skip in the loop's step also runs after the closing one, so the cursor ends just behind it;
    // without a closing one it ends at the end of the statement.
    for (int depth = 1; !r.atEnd() && depth > 0; r.skip()) {
        if (r.isMark('(')) ++depth;
        if (r.isMark(')')) --depth;
    }
}

// The words of a join that starts here (JOIN, LEFT OUTER JOIN, NATURAL JOIN, STRAIGHT_JOIN, ...):
// how many; 0 where none starts (LEFT( is a function).
int joinAhead(const Reader& r) {
    // Looks ahead without moving; the caller skips as many words as are returned. For NATURAL LEFT
    // OUTER JOIN, k goes 1, 2, 3 and the result is 4. For LEFT(a, 2), k is 1 but no JOIN follows,
    // so the result is 0 and the word stays part of the expression.
    if (r.isWord("JOIN") || r.isWord("STRAIGHT_JOIN")) return 1;
    int k = r.isWord("NATURAL") ? 1 : 0;
    if (r.isWord("INNER", k) || r.isWord("CROSS", k)) {
        ++k;
    } else if (r.isWord("LEFT", k) || r.isWord("RIGHT", k) || r.isWord("FULL", k)) {
        ++k;
        if (r.isWord("OUTER", k)) ++k;
    }
    return k > 0 && r.isWord("JOIN", k) ? k + 1 : 0;
}

// Words that end a condition or a value at its own depth.
bool endsExpression(const Reader& r) {
    static const char* const words[] = {"SET", "WHERE", "ORDER", "LIMIT", "GROUP", "HAVING", "RETURNING", "UNION", "EXCEPT", "INTERSECT", "WINDOW", "USING"};
    // A closing parenthesis met here belongs to an outer list, such as (a JOIN b ON a.x = b.x),
    // because skipExpression jumps over the pairs opened within the expression. It is left unread
    // for whoever opened it.
    if (r.isMark(',') || r.isMark(')') || joinAhead(r) > 0) return true;
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return r.isWord(w); });
}

// On past a condition (ON ...) or a value (SET a = ...), its parentheses whole.
void skipExpression(Reader& r) {
    while (!r.atEnd() && !endsExpression(r)) {
        // Noted before the skip, since afterwards the cursor is on the next token. In SET a =
        // IF(x, 1, 2), b = 3 the commas of IF( ) are jumped over and reading stops at the one
        // before b.
        const bool open = r.isMark('(');
        r.skip();
        if (open) skipParenthesised(r);
    }
}

// One table of a list: a table with its partitions, alias and index hints, a list of joins in
// parentheses, or a query in parentheses (whose reads readsOf weighs). False where it is none.
bool tableRefs(Reader& r, QVector<Ref>& out);
// Calls tableRefs for a list in parentheses and is called by it for each table, so the nesting may
// go as deep as the statement does. On false, out may already hold the tables read so far; readsOf
// makes use of those.
bool tableFactor(Reader& r, QVector<Ref>& out) {
    if (r.mark('(')) {
        // A query in parentheses adds no Ref, though its alias is read past. An UPDATE that sets a
        // column under that alias, or a DELETE that names it, therefore finds no table in refNamed
        // and is refused.
        if (r.isWord("SELECT") || r.isWord("WITH") || r.isWord("VALUES")) {
            skipParenthesised(r);
            if (r.word("AS")) return bool(r.name());
            if (r.peek() && (r.peek()->kind == Token::Name || !clauseWord(r.peek()))) r.name();
            return true;
        }
        return tableRefs(r, out) && r.mark(')');
    }
    const auto o = r.object();
    if (!o) return false;
    Ref ref{*o, QString()};
    // Must come before the alias: PARTITION (p0) is part of the table, and any alias follows it.
    if (r.word("PARTITION")) {
        if (!r.mark('(')) return false;
        skipParenthesised(r);
    }
    if (r.word("AS")) {
        const auto a = r.name();
        if (!a) return false;
        ref.alias = *a;
    } else if (r.peek() && (r.peek()->kind == Token::Name || !clauseWord(r.peek()))) {
        // The condition above lets through a Name or a Word, so name() has a value here.
        ref.alias = *r.name();
    }
    // Two words are looked at because each of the first may also be something else in a statement;
    // only with INDEX or KEY behind it is it a hint. The form is USE INDEX [FOR JOIN | ORDER BY |
    // GROUP BY] (names), and it may be repeated.
    while ((r.isWord("USE") || r.isWord("IGNORE") || r.isWord("FORCE")) && (r.isWord("INDEX", 1) || r.isWord("KEY", 1))) {
        r.skip();
        r.skip();
        if (r.word("FOR")) {
            r.oneOf({"JOIN", "ORDER", "GROUP"});
            r.word("BY");
        }
        if (!r.mark('(')) return false;
        skipParenthesised(r);
    }
    out << ref;
    return true;
}

// A list of tables as FROM, UPDATE and DELETE ... USING name them: tables at its commas, and the
// tables each joins, with their conditions.
bool tableRefs(Reader& r, QVector<Ref>& out) {
    // For a x, b JOIN c ON b.i = c.i WHERE ..., out receives a with the alias x, then b, then c,
    // and the cursor stops at WHERE. What follows the list is not judged here: the caller checks
    // for its own SET or leaves the rest to readsOf.
    do {
        if (!tableFactor(r, out)) return false;
        // joinAhead gives 0 where no join starts, which ends the loop. Since skipExpression stops
        // at the next join, the conditions in a chain of joins are each passed on their own.
        while (const int k = joinAhead(r)) {
            for (int j = 0; j < k; ++j) r.skip();
            if (!tableFactor(r, out)) return false;
            if (r.word("ON")) {
                skipExpression(r);
            } else if (r.word("USING")) {
                if (!r.mark('(')) return false;
                skipParenthesised(r);
            }
        }
    } while (r.mark(','));
    return true;
}

// The table of a list that a statement names by `qualifier` (an alias, or a table's name where
// it has none, with its database when `database` is given): its index, or -1.
int refNamed(const QVector<Ref>& refs, const QString& database, const QString& qualifier) {
    const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    // An alias hides the table's name, as on the server: in a list with orders o, the name o finds
    // the table and orders does not. A qualifier with a database matches tables without an alias
    // that were written with that same database. The first match wins.
    for (int i = 0; i < refs.size(); ++i) {
        const Ref& f = refs[i];
        if (database.isEmpty() && !f.alias.isEmpty() && same(f.alias, qualifier)) return i;
        if (f.alias.isEmpty() && same(f.object.name, qualifier) && (database.isEmpty() || same(f.object.database, database))) return i;
    }
    return -1;
}

// The rows a statement reads: SELECT on its own database where it selects, and on each table of
// another database its FROM and JOIN lists name (a FROM inside a function's parentheses,
// EXTRACT(YEAR FROM d), names no table).
void readsOf(const QVector<Token>& t, int from, Reading& out) {
    // The bottom entry stands for the statement itself and counts as a query. Each ( pushes an
    // entry and each ) removes one, so the last entry always describes the innermost open
    // parenthesis.
    QVector<bool> query{true};   // each open parenthesis: whether it holds a query
    bool selects = false;
    for (int i = from; i < t.size(); ++i) {
        const Token& k = t[i];
        if (k.kind == Token::Mark && k.text == QLatin1String("(")) {
            const Token* next = i + 1 < t.size() ? &t[i + 1] : nullptr;
            query << (next && next->kind == Token::Word &&
                      (next->text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0 ||
                       next->text.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0));
            continue;
        }
        if (k.kind == Token::Mark && k.text == QLatin1String(")")) {
            // The bottom entry is never removed. A closing parenthesis without its partner does
            // occur: after CREATE TABLE a (LIKE b) the reading starts just before the last ).
            if (query.size() > 1) query.removeLast();
            continue;
        }
        if (k.kind != Token::Word) continue;
        if (k.text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0) selects = true;
        const bool list = k.text.compare(QLatin1String("FROM"), Qt::CaseInsensitive) == 0;
        // A JOIN in the parentheses of a joined list, FROM (a JOIN b ON ...), is passed over here
        // because those parentheses hold no query; tableRefs has already read the whole list from
        // the FROM before it.
        if (!query.last() || (!list && k.text.compare(QLatin1String("JOIN"), Qt::CaseInsensitive) != 0)) continue;
        // A separate cursor, so that i goes on token by token through the list just read. That is
        // what finds queries inside its parentheses. A joined table may be met twice, once in the
        // list and once at its JOIN, and stepCheckQuery keeps equal needs once.
        Reader r(t, i + 1);
        QVector<Ref> refs;
        if (list) {
            tableRefs(r, refs);   // as far as it reads: a table it cannot place is left to the tokens after it
        } else if (const auto o = r.object()) {
            refs << Ref{*o, QString()};
        }
        // Tables without a database are left out on purpose: the single SELECT need after the loop
        // covers the step's own database.
        for (const Ref& f : refs)
            if (!f.object.database.isEmpty()) out.needs.push_back({QStringLiteral("SELECT"), Level::Database, f.object.database, {}, {}, {}, {}});
    }
    if (selects) out.needs.push_back({QStringLiteral("SELECT"), Level::Database, {}, {}, {}, {}, {}});
}

const QString kKnownForms = QStringLiteral(
    "a form the check does not read: it reads CREATE, ALTER and DROP of tables, indexes, views, sequences, triggers, routines, events, "
    "users and roles, RENAME TABLE, TRUNCATE, GRANT, and INSERT, REPLACE, UPDATE and DELETE");

// Decides by the first word, then reads as much of the statement as it takes to know the rights.
// accountsMade is both input and output: CREATE USER adds to it and a later GRANT looks there, so
// a step's statements must be read in order with the same set. Whatever is not recognised ends in
// refuse, never in a shorter list of needs.
Reading read(const QString& statement, QSet<QString>& accountsMade) {
    Reading out;
    const Lexed l = lex(statement);
    auto refuse = [&](const QString& why) {
        // Needs gathered before the refusal are dropped, so a half-read statement cannot pass for
        // one with few needs.
        out.needs.clear();
        out.unweighed = why;
        return out;
    };
    // Asked before the plain comment because lex sets both flags for this kind, and the reason
    // given should be the more exact one.
    if (l.runComment) return refuse(QStringLiteral("a comment the server runs (/*! ... */): the check reads no statement inside one"));
    if (l.comment)
        return refuse(QStringLiteral("a comment inside the statement: write it on a line of its own before the statement, starting with -- "));
    if (l.unclosed) return refuse(QStringLiteral("a text, name or comment that never closes: what follows it is no part of the statement the check reads"));
    const QVector<Token>& t = l.tokens;
    // This holds inside bodies too: a trigger, routine or event whose body is BEGIN ... END with
    // statements ended by ; is refused, so the bodies that pass have no ; outside their texts and
    // names.
    if (std::any_of(t.begin(), t.end(), [](const Token& k) { return k.kind == Token::Mark && k.text == QLatin1String(";"); }))
        return refuse(QStringLiteral("a ';' outside texts, names and comments: two statements in one, of which the check would weigh the first"));
    Reader r(t);
    auto need = [&](const char* right, Level level, const QString& database = QString(), const QString& table = QString()) {
        out.needs.push_back({QString::fromLatin1(right), level, database, table, {}, {}, {}});
    };
    // Weighed on the database of the object it names: one condition a right and database, however
    // many tables a step makes (a fresh install's baseline makes hundreds). A trigger's is weighed
    // on its table too.
    auto onDatabase = [&](const char* right, const Object& o) { need(right, Level::Database, o.database); };
    // No definer, or CURRENT_USER, arrives here as the empty string: the object then runs as the
    // account that makes it, and no further right is needed.
    auto runsAs = [&](const QString& definer, const char* what) {
        if (!definer.isEmpty()) out.needs.push_back({QStringLiteral("SET USER"), Level::Server, {}, {}, definer, QString::fromLatin1(what), {}});
    };
    const QString verb = r.oneOf({"CREATE", "ALTER", "DROP", "RENAME", "TRUNCATE", "GRANT", "REVOKE", "INSERT", "REPLACE", "UPDATE", "DELETE"});
    if (verb.isEmpty()) return refuse(kKnownForms);

    if (verb == QLatin1String("CREATE") || verb == QLatin1String("ALTER")) {
        const bool create = verb == QLatin1String("CREATE");
        const bool orReplace = create && r.words({"OR", "REPLACE"});
        bool temporary = false;
        QString definer;
        // The words that may stand between the verb and the kind of object, taken until one is
        // none of them. Some need no right of their own and are only passed over; TEMPORARY and
        // DEFINER are remembered because they change the needs further down.
        while (true) {
            if (r.word("ALGORITHM")) {
                if (!r.mark('=') || !r.name()) return refuse(kKnownForms);
            } else if (r.word("DEFINER")) {
                const auto a = r.mark('=') ? r.account() : std::nullopt;
                if (!a) return refuse(QStringLiteral("a DEFINER the check does not read: write it 'user'@'host'"));
                definer = *a;
            } else if (r.words({"SQL", "SECURITY"})) {
                if (r.oneOf({"DEFINER", "INVOKER"}).isEmpty()) return refuse(kKnownForms);
            } else if (create && r.word("TEMPORARY")) {
                temporary = true;
            } else if (create && !r.oneOf({"UNIQUE", "FULLTEXT", "SPATIAL", "AGGREGATE"}).isEmpty()) {
            } else if (!create && r.word("ONLINE")) {
            } else if (!create && r.word("IGNORE")) {
                return refuse(QStringLiteral("ALTER IGNORE TABLE drops the rows a new unique key would refuse and cuts values without a word: "
                                             "a step leaves the values to the checks that weigh them"));
            } else {
                break;
            }
        }
        const QString kind = r.oneOf({"TABLE", "SEQUENCE", "INDEX", "VIEW", "TRIGGER", "PROCEDURE", "FUNCTION", "EVENT", "USER", "ROLE"});
        if (kind.isEmpty()) return refuse(kKnownForms);
        if (create) r.words({"IF", "NOT", "EXISTS"});
        else r.words({"IF", "EXISTS"});
        if (kind == QLatin1String("USER") || kind == QLatin1String("ROLE")) {
            // Weighed once for the statement, however many accounts it lists. A role's name is not
            // added to accountsMade, which holds accounts in the form user@host.
            need("CREATE USER", Level::Server);
            if (kind == QLatin1String("USER"))
                do {
                    const auto a = r.account();
                    if (!a) return refuse(QStringLiteral("an account the check does not read: write it 'user'@'host'"));
                    // The list goes on while a comma follows directly after an account. After
                    // 'a'@'h' IDENTIFIED BY ... the reading ends, so an account a GRANT relies on
                    // should have a CREATE USER of its own or stand before any such clause.
                    if (create) accountsMade.insert(*a);
                } while (r.mark(','));
            return out;
        }
        if (kind == QLatin1String("INDEX")) {
            if (!create || !r.name() || !r.word("ON")) return refuse(kKnownForms);
            const auto o = r.object();
            if (!o) return refuse(kKnownForms);
            onDatabase("INDEX", *o);
            return out;
        }
        if (kind == QLatin1String("TRIGGER")) {
            if (!create) return refuse(kKnownForms);
            // Taken before the name is read. triggerAccountStatements keeps the statement from
            // this place on and puts another CREATE ... TRIGGER head in front, so a DEFINER or IF
            // NOT EXISTS written before the name falls away there.
            const int nameAt = r.peek() ? r.peek()->at : 0;
            const auto name = r.object();
            const QString timing = r.oneOf({"BEFORE", "AFTER"});
            const QString event = r.oneOf({"INSERT", "UPDATE", "DELETE"});
            if (!name || timing.isEmpty() || event.isEmpty() || !r.word("ON"))
                return refuse(QStringLiteral("a trigger the check does not read: CREATE TRIGGER name BEFORE|AFTER INSERT|UPDATE|DELETE ON table ..."));
            const auto table = r.object();
            if (!table || !r.words({"FOR", "EACH", "ROW"})) return refuse(kKnownForms);
            if (!r.oneOf({"FOLLOWS", "PRECEDES"}).isEmpty() && !r.name()) return refuse(kKnownForms);
            // The server takes a trigger's database from its name (else the current one), and its table's from it.
            if (name->database.isEmpty() && !table->database.isEmpty())
                return refuse(QStringLiteral("a trigger on a table named with its database, the trigger's own name without it: the server takes a "
                                             "trigger's database from its name; name both with it"));
            if (!table->database.isEmpty() && name->database.compare(table->database, Qt::CaseInsensitive) != 0)
                return refuse(QStringLiteral("a trigger named in one database on a table of another: a trigger lives in its table's database"));
            // A trigger must have a body, and the peek()->at below needs a token to point to.
            if (r.atEnd()) return refuse(kKnownForms);
            const QString database = name->database;
            need("TRIGGER", Level::Table, database, table->name);
            runsAs(definer, "a trigger");
            // For CREATE TRIGGER a BEFORE INSERT ON b FOR EACH ROW SET NEW.c = 1 the body is SET
            // NEW.c = 1, which is the part the server shows as ACTION_STATEMENT.
            out.trigger = Made{database, name->name, table->name, timing, event, statement.mid(r.peek()->at).trimmed(), definer, nameAt};
            return out;
        }
        const auto o = r.object();
        if (!o) return refuse(kKnownForms);
        if (kind == QLatin1String("TABLE") && create) {
            onDatabase(temporary ? "CREATE TEMPORARY TABLES" : "CREATE", *o);
            if (orReplace) onDatabase("DROP", *o);
            // Two spellings: t LIKE s, where LIKE is now consumed, and t (LIKE s), where the
            // cursor is still on the parenthesis. The line below brings the second to the same
            // place, just before the source table.
            const bool like = r.word("LIKE") || (r.isMark('(') && r.isWord("LIKE", 1));
            if (like && r.mark('(')) r.skip();
            if (like) {
                const auto source = r.object();
                if (!source) return refuse(kKnownForms);
                onDatabase("SELECT", *source);
            }
            // Catches CREATE TABLE ... SELECT. Column definitions alone hold no SELECT, FROM or
            // JOIN as a word and so add nothing.
            readsOf(t, r.at(), out);
            return out;
        }
        if (kind == QLatin1String("TABLE")) {
            if (!o->database.isEmpty())
                return refuse(QStringLiteral("ALTER TABLE of a table named with its database: the value checks read the step's own database's tables"));
            onDatabase("ALTER", *o);
            // Its clauses, at the commas outside parentheses.
            int depth = 0;
            bool head = true;
            // A second cursor walks the rest token by token. In ADD a DECIMAL(10,2), DROP KEY k
            // the comma in 10,2 lies at depth 1 and starts no clause; the one after the
            // parenthesis does, so ADD and DROP are the words checked.
            for (Reader c(t, r.at()); !c.atEnd();) {
                const Token& k = *c.peek();
                if (k.kind == Token::Mark && k.text == QLatin1String("(")) ++depth;
                if (k.kind == Token::Mark && k.text == QLatin1String(")")) --depth;
                if (depth == 0 && k.kind == Token::Mark && k.text == QLatin1String(",")) {
                    head = true;
                    c.skip();
                    continue;
                }
                // Looked for at each token, not just at the head of a clause, since ADD PARTITION
                // and DROP PARTITION begin with words that are otherwise accepted.
                if (k.kind == Token::Word && k.text.compare(QLatin1String("PARTITION"), Qt::CaseInsensitive) == 0)
                    return refuse(QStringLiteral("a clause of partitions, which the check does not read"));
                if (!head) {
                    c.skip();
                    continue;
                }
                head = false;
                const QString clause = c.oneOf({"ADD", "DROP", "MODIFY", "CHANGE", "ALTER", "RENAME", "CONVERT", "ENGINE", "DEFAULT", "CHARACTER", "CHARSET",
                                                "COLLATE", "COMMENT", "AUTO_INCREMENT", "ROW_FORMAT", "ORDER", "FORCE", "ALGORITHM", "LOCK", "ENABLE",
                                                "DISABLE"});
                if (clause.isEmpty()) return refuse(QStringLiteral("an ALTER TABLE clause the check does not read: ") + k.text);
                // Clauses other than RENAME are covered by the ALTER need above, and so is the
                // renaming of a column or an index. The rest of such a clause is passed over with
                // head false until the next comma outside parentheses.
                if (clause != QLatin1String("RENAME") || !c.oneOf({"COLUMN", "INDEX", "KEY"}).isEmpty()) continue;
                // The table takes another name: its rows move to a table of that name.
                if (c.oneOf({"TO", "AS"}).isEmpty()) c.mark('=');
                const auto to = c.object();
                if (!to) return refuse(kKnownForms);
                // The same rights as RENAME TABLE asks for: ALTER (already added) and DROP on the
                // old name, CREATE and INSERT on the new one.
                onDatabase("DROP", *o);
                onDatabase("CREATE", *to);
                onDatabase("INSERT", *to);
            }
            return out;
        }
        if (kind == QLatin1String("SEQUENCE")) {
            onDatabase(create ? "CREATE" : "ALTER", *o);
            if (orReplace) onDatabase("DROP", *o);
            return out;
        }
        if (kind == QLatin1String("VIEW")) {
            onDatabase("CREATE VIEW", *o);
            // Replacing a view, by CREATE OR REPLACE or by ALTER, removes the old one, so DROP is
            // needed beside CREATE VIEW.
            if (orReplace || !create) onDatabase("DROP", *o);
            runsAs(definer, "a view");
            readsOf(t, r.at(), out);
            // Asked for even where the view's query reads another database alone or readsOf found
            // no SELECT. If readsOf added the same need, stepCheckQuery drops the repetition.
            need("SELECT", Level::Database);
            return out;
        }
        if (kind == QLatin1String("PROCEDURE") || kind == QLatin1String("FUNCTION")) {
            if (std::any_of(t.begin(), t.end(), [](const Token& k) { return k.kind == Token::Word && k.text.compare(QLatin1String("SONAME"), Qt::CaseInsensitive) == 0; }))
                return refuse(QStringLiteral("a function of a library (SONAME), which the check does not weigh"));
            if (create) onDatabase("CREATE ROUTINE", *o);
            if (orReplace || !create) onDatabase("ALTER ROUTINE", *o);
            runsAs(definer, "a routine");
            return out;
        }
        if (kind == QLatin1String("EVENT")) {
            onDatabase("EVENT", *o);
            runsAs(definer, "an event");
            return out;
        }
        return refuse(kKnownForms);
    }

    if (verb == QLatin1String("DROP")) {
        const QString kind = r.oneOf({"TABLE", "VIEW", "SEQUENCE", "INDEX", "TRIGGER", "PROCEDURE", "FUNCTION", "EVENT", "USER", "ROLE"});
        if (kind.isEmpty()) return refuse(kKnownForms);
        r.words({"IF", "EXISTS"});
        if (kind == QLatin1String("USER") || kind == QLatin1String("ROLE")) {
            need("CREATE USER", Level::Server);
            return out;
        }
        if (kind == QLatin1String("INDEX")) {
            if (!r.name() || !r.word("ON")) return refuse(kKnownForms);
            const auto o = r.object();
            if (!o) return refuse(kKnownForms);
            onDatabase("INDEX", *o);
            return out;
        }
        do {
            const auto o = r.object();
            if (!o) return refuse(kKnownForms);
            if (kind == QLatin1String("TRIGGER")) {
                // DROP TRIGGER does not say which table the trigger is on, so the right is weighed
                // on the database. CREATE TRIGGER names its table and is weighed there.
                onDatabase("TRIGGER", *o);
                out.droppedTrigger = o->name;
            } else if (kind == QLatin1String("PROCEDURE") || kind == QLatin1String("FUNCTION")) {
                onDatabase("ALTER ROUTINE", *o);
            } else if (kind == QLatin1String("EVENT")) {
                onDatabase("EVENT", *o);
            } else {
                onDatabase("DROP", *o);
            }
        } while (r.mark(','));
        return out;
    }

    if (verb == QLatin1String("TRUNCATE")) {
        r.word("TABLE");
        const auto o = r.object();
        if (!o) return refuse(kKnownForms);
        // The server treats emptying a table this way as dropping it and making it again, and asks
        // for DROP, not DELETE.
        onDatabase("DROP", *o);
        return out;
    }

    if (verb == QLatin1String("RENAME")) {
        if (r.word("USER")) {
            need("CREATE USER", Level::Server);
            return out;
        }
        if (!r.word("TABLE")) return refuse(kKnownForms);
        do {
            const auto from = r.object();
            const auto to = r.word("TO") ? r.object() : std::nullopt;
            if (!from || !to) return refuse(kKnownForms);
            onDatabase("ALTER", *from);
            onDatabase("DROP", *from);
            onDatabase("CREATE", *to);
            onDatabase("INSERT", *to);
        } while (r.mark(','));
        return out;
    }

    if (verb == QLatin1String("REVOKE"))
        return refuse(QStringLiteral("a REVOKE fails where its account does not hold the right, as when its step runs again, and the check cannot see "
                                     "another account's rights"));

    if (verb == QLatin1String("GRANT")) {
        if (r.word("PROXY")) return refuse(QStringLiteral("GRANT PROXY, which the check does not weigh"));
        struct Right {
            QString name;
            bool columns = false;
        };
        QVector<Right> rights;
        // One turn for each right between the commas. Words are joined up to a parenthesis, comma,
        // ON or TO, so CREATE TEMPORARY TABLES is one right. A column list is passed whole, and in
        // SELECT (a, b), UPDATE the comma between a and b divides nothing.
        do {
            Right one;
            QStringList words;
            while (r.peek() && r.peek()->kind == Token::Word && !r.isWord("ON") && !r.isWord("TO")) {
                words << r.peek()->text.toUpper();
                r.skip();
            }
            if (r.mark('(')) {
                one.columns = true;
                while (!r.atEnd() && !r.mark(')')) r.skip();
            }
            one.name = words.join(QLatin1Char(' '));
            if (one.name == QLatin1String("ALL PRIVILEGES")) one.name = QStringLiteral("ALL");
            rights << one;
        } while (r.mark(','));
        if (!r.word("ON")) return refuse(QStringLiteral("a GRANT of a role, which the check does not weigh"));
        const QString objectKind = r.oneOf({"TABLE", "PROCEDURE", "FUNCTION", "PACKAGE"});
        if (objectKind == QLatin1String("PACKAGE")) return refuse(QStringLiteral("a GRANT on a package, which the check does not weigh"));
        const bool routine = objectKind == QLatin1String("PROCEDURE") || objectKind == QLatin1String("FUNCTION");
        Level level = Level::Table;
        Object on;
        // Forms of the object: * is the step's own database, *.* the server, db.* a database, t
        // and db.t a table. The first name is taken for a table until a dot shows that it was the
        // database.
        if (r.mark('*')) {
            level = Level::Database;
            if (r.mark('.')) {
                if (!r.mark('*')) return refuse(kKnownForms);
                level = Level::Server;
            }
        } else {
            const auto a = r.name();
            if (!a) return refuse(kKnownForms);
            on.name = *a;
            if (r.mark('.')) {
                on.database = *a;
                on.name.clear();
                if (r.mark('*')) level = Level::Database;
                else if (const auto b = r.name()) on.name = *b;
                else return refuse(kKnownForms);
            }
        }
        // A routine's rights are weighed on its database.
        if (routine) level = Level::Database;
        if (!r.word("TO")) return refuse(kKnownForms);
        do {
            const auto a = r.account();
            if (!a) return refuse(QStringLiteral("an account the check does not read: write it 'user'@'host'"));
            if (!a->isEmpty() && !accountsMade.contains(*a))
                return refuse(QStringLiteral("a GRANT to %1, which its step does not make first (CREATE USER IF NOT EXISTS): a GRANT makes an account "
                                             "that is missing, which needs a right the check cannot weigh without knowing whether it is")
                                  .arg(*a));
        } while (r.mark(','));
        // Used once level and on have their final values. Below table level the name is left out,
        // so grants on several objects of one database become equal needs and are tested once.
        auto at = [&](const QString& right) {
            out.needs.push_back({right, level, on.database, level == Level::Table ? on.name : QString(), {}, {}, {}});
        };
        // To pass a right on, an account needs the right itself and GRANT OPTION. This covers the
        // second half for the whole statement; the loop adds each right granted.
        at(QStringLiteral("GRANT OPTION"));
        for (const Right& one : rights) {
            // USAGE stands for no right at all, so there is nothing to hold beforehand.
            if (one.name == QLatin1String("USAGE")) continue;
            if (one.name == QLatin1String("ALL")) {
                if (level == Level::Server) return refuse(QStringLiteral("GRANT ALL ON *.*, every right of the server: a step grants the rights it needs by name"));
                if (routine) {
                    at(QStringLiteral("EXECUTE"));
                    at(QStringLiteral("ALTER ROUTINE"));
                } else if (level == Level::Database) {
                    for (const char* each : kDatabaseAll) at(QString::fromLatin1(each));
                    at(QString::fromLatin1(kShowCreateRoutine));
                    // Applies to the need just added, so this line must directly follow the at()
                    // for that right. On servers before 11.3 the condition then counts as met.
                    out.needs.last().since = QStringLiteral("11.3");
                } else {
                    for (const char* each : kTableAll) at(QString::fromLatin1(each));
                }
                continue;
            }
            const bool ofColumns = one.name == QLatin1String("SELECT") || one.name == QLatin1String("INSERT") || one.name == QLatin1String("UPDATE") ||
                                   one.name == QLatin1String("REFERENCES");
            // Whether the right can be granted at this level. With a column list it must be one of
            // the four above, on a table. On the server, a database's rights are accepted beside
            // the server's own. An empty name, as from a stray comma, is in no list and is refused
            // as (none).
            const bool fits = one.columns                 ? level == Level::Table && ofColumns
                              : level == Level::Server   ? listed(kDatabaseAll, one.name) || listed(kServerOnly, one.name) || one.name == QLatin1String(kShowCreateRoutine)
                              : level == Level::Database ? listed(kDatabaseAll, one.name) || one.name == QLatin1String(kShowCreateRoutine)
                                                         : listed(kTableAll, one.name);
            if (!fits)
                return refuse(QStringLiteral("the right %1 granted %2, which the check does not know")
                                  .arg(one.name.isEmpty() ? QStringLiteral("(none)") : one.name,
                                       one.columns ? QStringLiteral("on columns") : QStringLiteral("there")));
            at(one.name);
        }
        return out;
    }

    // Rows.
    if (verb == QLatin1String("INSERT") || verb == QLatin1String("REPLACE")) {
        r.oneOf({"LOW_PRIORITY", "DELAYED", "HIGH_PRIORITY"});
        if (verb == QLatin1String("INSERT")) r.word("IGNORE");
        r.word("INTO");
        const auto o = r.object();
        if (!o) return refuse(kKnownForms);
        onDatabase("INSERT", *o);
        // REPLACE deletes the rows that stand in the way of a unique key before it inserts.
        if (verb == QLatin1String("REPLACE")) onDatabase("DELETE", *o);
        out.rows = true;
        out.insertedInto = *o;
        // Searched to the end, because VALUES lists or a whole SELECT may stand before the clause.
        // The same words inside a text are one Text token and do not match.
        for (Reader k(t, r.at()); !k.atEnd(); k.skip())
            if (k.isWord("ON") && k.isWord("DUPLICATE", 1) && k.isWord("KEY", 2) && k.isWord("UPDATE", 3)) {
                onDatabase("UPDATE", *o);
                break;
            }
        readsOf(t, r.at(), out);
        return out;
    }
    if (verb == QLatin1String("UPDATE")) {
        r.word("LOW_PRIORITY");
        r.word("IGNORE");
        QVector<Ref> refs;
        if (!tableRefs(r, refs) || !r.word("SET")) return refuse(QStringLiteral("an UPDATE whose tables the check does not read: UPDATE t1 [, t2 | JOIN t2 ON ...] SET ..."));
        // The tables it changes: the one it names, or each its SET names a column of (a column
        // named alone may be any table's).
        QVector<bool> changed(refs.size(), refs.size() == 1);
        do {
            QStringList column;
            do {
                const auto part = r.name();
                if (!part) return refuse(QStringLiteral("an UPDATE's SET the check does not read: SET [table.]column = value, ..."));
                column << *part;
            } while (r.mark('.'));
            if (!r.mark('=') || column.size() > 3) return refuse(QStringLiteral("an UPDATE's SET the check does not read: SET [table.]column = value, ..."));
            // Stops at the comma before the next assignment, or at WHERE, ORDER or LIMIT, where
            // the outer loop ends. Queries in the value's parentheses are passed over here and
            // weighed by readsOf.
            skipExpression(r);
            if (column.size() == 1) {
                changed.fill(true);
                continue;
            }
            // The last part is the column and the one before it the table or alias: in d.t.c,
            // column[0] is d and column[1] is t; in o.c there is no database and column[0] is o.
            const int at = refNamed(refs, column.size() == 3 ? column[0] : QString(), column[column.size() - 2]);
            if (at < 0) return refuse(QStringLiteral("an UPDATE that sets a column of %1, a table its list does not name").arg(column.mid(0, column.size() - 1).join(QLatin1Char('.'))));
            changed[at] = true;
        } while (r.mark(','));
        // Each table on its own database: read, and changed where SET writes it.
        for (int i = 0; i < refs.size(); ++i) {
            if (changed[i]) onDatabase("UPDATE", refs[i].object);
            onDatabase("SELECT", refs[i].object);
        }
        // From token 1, just after the verb, so that queries within the table list count as well
        // as those in SET and WHERE.
        readsOf(t, 1, out);
        out.rows = true;
        return out;
    }
    // DELETE: from one table, or from the tables of a list it names before FROM (or after it,
    // before USING), each by its alias.
    while (!r.oneOf({"LOW_PRIORITY", "QUICK", "IGNORE"}).isEmpty()) {
    }
    // Reads t, db.t, t.* and db.t.*, separated by commas, without aliases. A dot followed by a
    // star ends the name and is dropped; any other dot must be followed by a second part.
    const auto targets = [&]() -> std::optional<QVector<Object>> {
        QVector<Object> list;
        do {
            const auto a = r.name();
            if (!a) return std::nullopt;
            Object o{QString(), *a};
            if (r.isMark('.') && !r.isMark('*', 1)) {
                r.skip();
                const auto b = r.name();
                if (!b) return std::nullopt;
                o = Object{*a, *b};
            }
            if (r.isMark('.') && r.isMark('*', 1)) {
                r.skip();
                r.skip();
            }
            list << o;
        } while (r.mark(','));
        return list;
    };
    const QString unread = QStringLiteral("a DELETE whose tables the check does not read: DELETE FROM t ..., DELETE t1[, t2] FROM list ..., "
                                          "or DELETE FROM t1[, t2] USING list ...");
    // FROM directly after the verb means either a single table or the USING form; without it the
    // names come first and FROM must follow them. The names are therefore read before the form is
    // known, and the next word decides.
    const bool from = r.word("FROM");
    const auto deleted = targets();
    if (!deleted) return refuse(unread);
    QVector<Ref> refs;
    if (from && !r.word("USING")) {
        // One table.
        if (deleted->size() != 1) return refuse(unread);
        onDatabase("DELETE", deleted->first());
        onDatabase("SELECT", deleted->first());
        readsOf(t, r.at(), out);
        out.rows = true;
        return out;
    }
    if (!from && !r.word("FROM")) return refuse(unread);
    if (!tableRefs(r, refs)) return refuse(unread);
    for (const Object& d : *deleted) {
        const int at = refNamed(refs, d.database, d.name);
        if (at < 0)
            return refuse(QStringLiteral("a DELETE from %1, a table its list does not name")
                              .arg(d.database.isEmpty() ? d.name : d.database + QLatin1Char('.') + d.name));
        // The right is asked for on the table behind the name: DELETE o FROM db2.orders o needs
        // DELETE on db2, not on a database or table called o.
        onDatabase("DELETE", refs[at].object);
    }
    for (const Ref& f : refs) onDatabase("SELECT", f.object);
    readsOf(t, 1, out);
    out.rows = true;
    return out;
}

// For callers that want the trigger and not the verdict. With the empty set given here, a GRANT to
// a named account is refused, so this form must not be used to judge a step's statements.
Reading read(const QString& statement) {
    QSet<QString> made;
    return read(statement, made);
}

std::optional<Made> triggerOf(const QString& statement) {
    // Most statements make no trigger: not read word by word for it.
    if (!statement.contains(QLatin1String("TRIGGER"), Qt::CaseInsensitive)) return std::nullopt;
    return read(statement).trigger;
}

// A body as the check compares it: its white space folded, on both sides.
QString folded(const QString& column) { return QStringLiteral("REGEXP_REPLACE(TRIM(%1), '[[:space:]]+', ' ')").arg(column); }

// The account running the check, and its role, as the server's privilege tables name grantees.
const QString kGrantees = QStringLiteral(
    "(CONCAT('''', SUBSTRING_INDEX(CURRENT_USER(), '@', 1), '''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), ''''), "
    "CONCAT('''', CURRENT_ROLE(), ''''))");

// True where the account holds `right` at the need's level or above it: on the server, on the
// database (a pattern that matches it), on the table.
QString held(const QString& right, Level level, const QString& database, const QString& table) {
    // GRANT OPTION is no PRIVILEGE_TYPE in these tables: it shows as IS_GRANTABLE on the rows of
    // the rights held.
    const QString what = right == QLatin1String("GRANT OPTION") ? QStringLiteral("IS_GRANTABLE = 'YES'")
                                                                : QStringLiteral("PRIVILEGE_TYPE = %1").arg(textLiteral(right));
    QString out = QStringLiteral("EXISTS (SELECT 1 FROM information_schema.USER_PRIVILEGES WHERE GRANTEE IN %1 AND %2)").arg(kGrantees, what);
    if (level == Level::Server) return out;
    // The database stands on the left of LIKE and the granted name on the right, since the grant
    // is the pattern: one on app% covers app_log. All values go in by a single arg call, so a %
    // with a digit inside a name is not taken for a placeholder.
    out += QStringLiteral(" OR EXISTS (SELECT 1 FROM information_schema.SCHEMA_PRIVILEGES WHERE GRANTEE IN %1 AND %2 AND %3 LIKE TABLE_SCHEMA)")
               .arg(kGrantees, what, textLiteral(database));
    if (level == Level::Table)
        out += QStringLiteral(" OR EXISTS (SELECT 1 FROM information_schema.TABLE_PRIVILEGES WHERE GRANTEE IN %1 AND %2 AND TABLE_SCHEMA = %3"
                              " AND TABLE_NAME = %4)")
                   .arg(kGrantees, what, textLiteral(database), textLiteral(table));
    // The alternatives are joined by OR with no parentheses around them. A caller may add more
    // with OR, but must enclose the whole before NOT or AND, as stepCheckQuery does.
    return out;
}

// The server's version as a number: 10.11 is 1011.
const QString kServerVersion = QStringLiteral(
    "(CAST(SUBSTRING_INDEX(VERSION(), '.', 1) AS UNSIGNED) * 100 + CAST(SUBSTRING_INDEX(SUBSTRING_INDEX(VERSION(), '.', 2), '.', -1) AS UNSIGNED))");

} // namespace

QStringList triggerAccountStatements(const QVector<Step>& steps, const Step& step) {
    // The triggers the steps before it leave, each by its last making, in the order they were
    // made: made again in that order, each table's triggers fire in the order a fresh install has.
    QStringList order;
    QHash<QString, QString> last;   // lower-case name -> its statement
    for (const Step& s : steps) {
        // Relies on steps being sorted by ascending number: reading ends at the first one not
        // below the given step.
        if (s.number >= step.number) break;
        for (const QString& st : s.statements) {
            if (!st.contains(QLatin1String("TRIGGER"), Qt::CaseInsensitive)) continue;
            const Reading r = read(st);
            // A dropped trigger loses its place and its statement, so that it is not brought back.
            // If a later step makes it again, it goes to the end of the order.
            if (!r.droppedTrigger.isEmpty()) {
                order.removeAll(r.droppedTrigger.toLower());
                last.remove(r.droppedTrigger.toLower());
            } else if (r.trigger) {
                const QString key = r.trigger->name.toLower();
                order.removeAll(key);
                order << key;
                // CREATE OR REPLACE, because the trigger normally exists already under its former
                // definer. From CREATE TRIGGER a BEFORE ... the part from a on is kept and the
                // trigger account becomes the definer.
                last.insert(key, QStringLiteral("CREATE OR REPLACE DEFINER = %1 TRIGGER ").arg(kTriggerAccount) + st.mid(r.trigger->nameAt));
            }
        }
    }
    // The step's own statements come first, since they make the account that the added triggers
    // name as their definer.
    QStringList out = step.statements;
    for (const QString& key : order) out << last.value(key);
    return out;
}

bool makesTriggerAccount(const Step& s) {
    // Anchored at the start of the statement and tied to the quoted spelling in kTriggerAccount:
    // the account written without quotes does not count. Letter case and the amount of white space
    // do not matter.
    static const QRegularExpression re(QStringLiteral(R"(^\s*CREATE\s+USER\s+IF\s+NOT\s+EXISTS\s+)") + QRegularExpression::escape(kTriggerAccount), kCi);
    return std::any_of(s.statements.begin(), s.statements.end(), [](const QString& st) { return re.match(st).hasMatch(); });
}

// Gives one line for each statement read refuses, over the steps of all set-up purposes; an empty
// list means that each can be weighed. It needs no database, and stepCheckQuery refuses the same
// statements by throwing.
QStringList unweighedStatements(const StepLists& steps) {
    QStringList out;
    for (const QString& p : setupPurposes()) {
        const QVector<Step> list = steps.value(p);
        for (const Step& s : list) {
            // As a run makes them.
            const QStringList statements = makesTriggerAccount(s) ? triggerAccountStatements(list, s) : s.statements;
            // A new set for each step, as in stepCheckQuery: a GRANT must find its CREATE USER in
            // its own step, because an earlier step may have run long before.
            QSet<QString> made;
            for (int i = 0; i < statements.size(); ++i)
                if (const QString why = read(statements[i], made).unweighed; !why.isEmpty())
                    out << QStringLiteral("%1/%2, statement %3: %4 [%5]").arg(folderOfPurpose(p), s.name).arg(i + 1).arg(why, statements[i].simplified().left(160));
        }
    }
    return out;
}

// Builds one query with one row and one column: NULL when the pending steps may start, otherwise
// the refusal to show. steps are the program's steps for this database, pending those still to
// run; the makings of the pending triggers must be among steps. Nothing is sent to the server
// here, but a statement that cannot be weighed throws SqlError.
QString stepCheckQuery(const QString& database, const QVector<Step>& steps, const QVector<PendingStatements>& pending) {
    if (pending.isEmpty()) return QString();
    // The rights, each once, with the first step that needs it; every step writes its record.
    QVector<std::pair<Need, QString>> needs;
    // Keeps the first step that needs a right, since pending is gone through in order. Databases
    // and tables are compared without regard to letter case.
    auto add = [&](const Need& n, const QString& step) {
        for (const auto& [have, _] : needs)
            if (have.right == n.right && have.level == n.level && have.database.compare(n.database, Qt::CaseInsensitive) == 0 &&
                have.table.compare(n.table, Qt::CaseInsensitive) == 0 && have.definer == n.definer && have.made == n.made)
                return;
        needs.push_back({n, step});
    };
    // Added first and under the first pending step, so they are tested even if no statement of the
    // steps needs them.
    add({QStringLiteral("CREATE"), Level::Database, {}, {}, {}, {}, {}}, pending.first().step);
    add({QStringLiteral("INSERT"), Level::Database, {}, {}, {}, {}, {}}, pending.first().step);
    QVector<std::pair<Made, QString>> made;   // the triggers the pending steps make, with their step
    for (const PendingStatements& p : pending) {
        QSet<QString> accounts;
        // Starts true and stays so while each statement is one of rows. A step without statements
        // keeps it true as well, but then inserted is empty and nothing is added.
        bool rows = true;
        QVector<Object> inserted;
        for (int i = 0; i < p.statements.size(); ++i) {
            const Reading r = read(p.statements[i], accounts);
            rows = rows && r.rows;
            if (r.insertedInto) inserted << *r.insertedInto;
            if (!r.unweighed.isEmpty())
                throw SqlError(QStringLiteral("%1: step %2's statement %3 is of a form the check of what a step needs cannot weigh (%4): %5. "
                                              "Nothing was changed.")
                                   .arg(database, p.step)
                                   .arg(i + 1)
                                   .arg(r.unweighed, p.statements[i].simplified().left(200)));
            for (const Need& n : r.needs) add(n, p.step);
            if (r.trigger && !p.baseline) made.push_back({*r.trigger, p.step});   // the baseline weighs every trigger against its own
        }
        // A step of rows first sets the counters of the tables it inserts into back (migrate).
        if (rows)
            for (const Object& o : inserted) add({QStringLiteral("ALTER"), Level::Database, o.database, {}, {}, {}, {}}, p.step);
    }
    QStringList lacking;
    for (const auto& [n, step] : needs) {
        // An empty database in a Need means the step's own, which is filled in here, where it is
        // known.
        const QString db = n.database.isEmpty() ? database : n.database;
        QString right = n.right, place;
        bool serverWide = n.level == Level::Server;
        QString condition = held(n.right, n.level, db, n.table);
        if (!n.definer.isEmpty()) {
            // What runs as another account: SET USER, or SUPER as before it had a name.
            right = QStringLiteral("SET USER (or SUPER)");
            place = QStringLiteral(", to make %1 run as %2").arg(n.made, n.definer);
            // SET USER is not needed where the account is itself the definer. n.definer has the
            // form user@host without quotes, which is what CURRENT_USER() gives.
            condition = QStringLiteral("CURRENT_USER() = %1 OR %2 OR %3")
                            .arg(textLiteral(n.definer), held(QStringLiteral("SET USER"), Level::Server, db, QString()),
                                 held(QStringLiteral("SUPER"), Level::Server, db, QString()));
        } else if (!serverWide) {
            place = n.level == Level::Table ? QStringLiteral("%1.%2").arg(db, n.table) : db;
        }
        // Holds where the server is too old to know the right, or where the account has it. 11.3
        // becomes 11 * 100 + 3 = 1103; a 10.11 server counts as 1011, is below it and passes.
        if (!n.since.isEmpty())
            condition = QStringLiteral("%1 < %2 OR %3")
                            .arg(kServerVersion,
                                 QString::number(n.since.section(QLatin1Char('.'), 0, 0).toInt() * 100 + n.since.section(QLatin1Char('.'), 1, 1).toInt()),
                                 condition);
        // Gives a row when the right is lacking and none when it is held. These rows, joined by
        // UNION ALL, are what the text below groups by right.
        lacking << QStringLiteral("SELECT %1 AS r, %2 AS wide, %3 AS place, %4 AS step FROM DUAL WHERE NOT (%5)")
                       .arg(textLiteral(right), serverWide ? QStringLiteral("1") : QStringLiteral("0"), textLiteral(place), textLiteral(step), condition);
    }
    // Each right once, with the places it is needed on (or server-wide) and the first step that needs it.
    const QString rights = QStringLiteral("(SELECT CONCAT(%1, ': the account ', CURRENT_USER(), ' lacks rights the steps need: ', "
                                          "GROUP_CONCAT(said ORDER BY first, said SEPARATOR '; '), '. Grant them (docs/operations.md names every right the "
                                          "set-up needs), then run again.') FROM (SELECT CONCAT(r, IF(wide, CONCAT(' server-wide', "
                                          "GROUP_CONCAT(place ORDER BY step SEPARATOR '')), CONCAT(' on ', GROUP_CONCAT(place ORDER BY step SEPARATOR ', '))), "
                                          "' (from step ', MIN(step), ')') AS said, MIN(step) AS first FROM (%2) lacking GROUP BY r, wide) rights HAVING COUNT(*) > 0)")
                               .arg(textLiteral(database), lacking.join(QStringLiteral(" UNION ALL ")));
    // Each trigger a later step makes: one of that name must be a making of the program's.
    QHash<QString, QStringList> ours;   // lower-case name -> conditions a trigger of the program's meets
    // Goes through all steps, not the pending ones alone, and collects each making of a name: the
    // server may still hold the one from an earlier step. The definer is not compared, so a
    // trigger remade under another account still counts as the program's. Bodies are compared with
    // white space folded on both sides.
    for (const Step& s : steps)
        for (const QString& st : s.statements)
            if (const auto t = triggerOf(st))
                ours[t->name.toLower()] << QStringLiteral("(EVENT_OBJECT_TABLE = %1 AND ACTION_TIMING = %2 AND EVENT_MANIPULATION = %3 AND %4 = %5)")
                                               .arg(textLiteral(t->table), textLiteral(t->timing), textLiteral(t->event), folded(QStringLiteral("ACTION_STATEMENT")),
                                                    textLiteral(t->body.simplified()));
    // A QMap, so databases come in a fixed order and the same steps give the same query text. Keys
    // are lower case; schemaOf keeps the spelling first met for the query itself.
    QMap<QString, QStringList> clash;   // lower-case database -> the names it may not hold otherwise
    QHash<QString, QString> schemaOf;
    QSet<QString> names;
    for (const auto& [t, step] : made) {
        const QString db = t.database.isEmpty() ? database : t.database;
        const QString key = db.toLower() + QLatin1Char('.') + t.name.toLower();
        // A trigger made by several pending steps is tested once: ours already holds the
        // conditions of all its makings.
        if (names.contains(key)) continue;
        names.insert(key);
        schemaOf.insert(db.toLower(), db);
        clash[db.toLower()] << QStringLiteral("(TRIGGER_NAME = %1 AND NOT (%2))").arg(textLiteral(t.name), ours.value(t.name.toLower()).join(QStringLiteral(" OR ")));
    }
    // Stands in the final query as the word NULL when no trigger is to be tested, which reads
    // there as nothing to report.
    QString triggers = QStringLiteral("NULL");
    if (!clash.isEmpty()) {
        // One database's triggers at a time: the server then reads that database's folder alone.
        QStringList found;
        for (auto it = clash.begin(); it != clash.end(); ++it)
            found << QStringLiteral("SELECT TRIGGER_NAME, IF(TRIGGER_SCHEMA = %1, EVENT_OBJECT_TABLE, CONCAT(TRIGGER_SCHEMA, '.', EVENT_OBJECT_TABLE)) AS t, "
                                    "ACTION_TIMING, EVENT_MANIPULATION FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = %2 AND (%3)")
                         .arg(textLiteral(database), textLiteral(schemaOf.value(it.key())), it.value().join(QStringLiteral(" OR ")));
        // HAVING COUNT(*) > 0 leaves no row where no clash was found, and a subquery without a row
        // gives NULL; without it, CONCAT would still return one row.
        triggers = QStringLiteral("(SELECT CONCAT(%1, ': a trigger that is not the program''s bears the name of one the steps make: ', "
                                  "GROUP_CONCAT(CONCAT(TRIGGER_NAME, ' on the table ', t, ' (', ACTION_TIMING, ' ', EVENT_MANIPULATION, ')') "
                                  "SEPARATOR ', '), '. Give it another name (its logic is the site''s: keep its text) or drop it, then run again.') "
                                  "FROM (%2) found HAVING COUNT(*) > 0)")
                       .arg(textLiteral(database), found.join(QStringLiteral(" UNION ALL ")));
    }
    // CONCAT_WS skips the parts that are NULL, so with neither part it gives ''. NULLIF turns that
    // into NULL, and CONCAT with a NULL is NULL: the answer for steps that may start. With one or
    // both parts, the closing sentence is added once. Both go in by a single arg call, since their
    // text may itself contain a % and a digit.
    return QStringLiteral("SELECT CONCAT(NULLIF(CONCAT_WS(' ', %1, %2), ''), ' Nothing was changed.')").arg(rights, triggers);
}

// Runs the query on the given connection and returns quietly if it gives NULL. A query that fails
// or brings no row throws too, with the server's number, so an unanswered check never counts as
// passed. A refusal carries the number 0.
void refuseStepChecks(QSqlDatabase c, const QString& query) {
    if (query.isEmpty()) return;
    QSqlQuery q(c);
    // A long list of places is not cut, whatever the server's default.
    if (!q.exec(QStringLiteral("SET STATEMENT group_concat_max_len = 1048576 FOR ") + query) || !q.next())
        throw SqlError(serverWords(q.lastError()) + QStringLiteral(" [the steps' checks]"), q.lastError().nativeErrorCode().toInt());
    if (!q.value(0).isNull()) throw SqlError(q.value(0).toString());
}

// Wraps the same query in a block for the command-line client. The block has ; inside, so
// DELIMITER changes the client's end mark around it. The SIGNAL makes the refusal an error, at
// which the client stops by default and the steps printed after it do not run. The session's
// group_concat_max_len is put back before the refusal is judged.
QString stepCheckScript(const QString& query) {
    if (query.isEmpty()) return QString();
    // The server's condition holds 512 characters: a longer refusal is shown whole before it.
    return QStringLiteral("DELIMITER $$\nBEGIN NOT ATOMIC\n  DECLARE refusal TEXT;\n"
                          "  DECLARE kept BIGINT UNSIGNED DEFAULT @@SESSION.group_concat_max_len;\n"
                          "  SET SESSION group_concat_max_len = 1048576;\n"
                          "  SET refusal = (%1);\n"
                          "  SET SESSION group_concat_max_len = kept;\n"
                          "  IF CHAR_LENGTH(refusal) > 512 THEN\n"
                          "    SELECT refusal AS `The steps cannot start`;\n"
                          "    SET refusal = 'The steps cannot start: the reason is printed above, whole. Nothing was changed.';\n"
                          "  END IF;\n"
                          "  IF refusal IS NOT NULL THEN\n"
                          "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = refusal;\n"
                          "  END IF;\nEND$$\nDELIMITER ;\n")
        .arg(query);
}

} // namespace db
